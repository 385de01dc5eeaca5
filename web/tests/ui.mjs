// The web IDE in headless Chromium, used as a student would: open an example
// from the gallery, check it, run it with console input, stop at a breakpoint
// and step while a watched variable changes, stop an endless loop, see the
// structogram, type a change and find it kept after a reload, and save the
// project with the same bytes the desktop writes.
//   node web/tests/ui.mjs [SITE_DIR] [SCREENSHOT_DIR]
// Chromium is found on PATH (or BREVIO_CHROMIUM); the site is served here.
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, extname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const web = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const gyoker = resolve(web, "..");
const site = resolve(process.argv[2] ?? join(gyoker, "build/web/site"));
const kepek = process.argv[3] ? resolve(process.argv[3]) : null;
if (kepek) mkdirSync(kepek, { recursive: true });

const TIPUS = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".json": "application/json", ".svg": "image/svg+xml", ".png": "image/png", ".txt": "text/plain" };
const szerver = createServer((k, v) => {
  const ut = join(site, decodeURIComponent(new URL(k.url, "http://x").pathname));
  if (!ut.startsWith(site) || !existsSync(ut) || !extname(ut)) {
    v.writeHead(404).end();
    return;
  }
  v.writeHead(200, { "Content-Type": TIPUS[extname(ut)] ?? "application/octet-stream" }).end(readFileSync(ut));
});
await new Promise((r) => szerver.listen(0, "127.0.0.1", r));
const cim = `http://127.0.0.1:${szerver.address().port}/index.html`;

function chromium() {
  if (process.env.BREVIO_CHROMIUM) return process.env.BREVIO_CHROMIUM;
  for (const n of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${n}`]).toString().trim();
    } catch {
      // next
    }
  }
  throw new Error("Chromium is not on PATH (or set BREVIO_CHROMIUM)");
}

const profil = mkdtempSync(join(tmpdir(), "brevio-ui-"));
const letoltes = mkdtempSync(join(tmpdir(), "brevio-le-"));
const args = ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
  "--disable-sync", "--disable-quic"];
// Root cannot run Chromium's sandbox; users are not root.
if (process.getuid?.() === 0) args.push("--no-sandbox");
const bongeszo = await puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profil, args });
const lap = await bongeszo.newPage();
const hibak = [];
lap.on("pageerror", (e) => hibak.push(e.message));
// Questions are answered yes; a prompt gets the text the test set.
let promptValasz = "";
lap.on("dialog", (d) => d.accept(d.type() === "prompt" ? promptValasz : undefined));
await lap.setViewport({ width: 1280, height: 800 });

let sikertelen = 0;
async function eset(nev, f) {
  const t = Date.now();
  try {
    await f();
    console.log(`ok   ${nev} (${Date.now() - t} ms)`);
  } catch (e) {
    ++sikertelen;
    console.log(`FAIL ${nev}: ${e.message}`);
    await lap.screenshot({ path: join(letoltes, nev + ".png") }).catch(() => {});
  }
}
const elvar = (felt, uzenet) => {
  if (!felt) throw new Error(uzenet);
};
const kep = (nev) => (kepek ? lap.screenshot({ path: join(kepek, nev) }) : Promise.resolve());
const szoveg = (sel) => lap.$eval(sel, (e) => e.textContent);
const varSzoveg = (sel, resz, ido = 10000) =>
  lap.waitForFunction((s, r) => document.querySelector(s)?.textContent.includes(r), { timeout: ido }, sel, resz);
const kattint = (sel) => lap.click(sel);

let galeriaKep = false;
async function pelda(nev) {
  await kattint("#btnPeldak");
  await lap.waitForSelector(`#peldaLista button[data-fajl="${nev}"]`);
  if (!galeriaKep) {
    galeriaKep = true;
    await kep("web_peldak.png");
  }
  await kattint(`#peldaLista button[data-fajl="${nev}"]`);
  await varSzoveg("#allapot", `Megnyitva: ${nev}`);
}

async function futasVege(ido = 10000) {
  await lap.waitForFunction(() => !window.brevio.allapot()?.fut, { timeout: ido });
}

// Answers the next console read (the n-th request of the page).
let valaszolt = 0;
async function bevitel(ertek) {
  const n = ++valaszolt;
  await lap.waitForFunction((n) => window.brevio.adatKeresDb() >= n, { timeout: 5000 }, n);
  await lap.type("#bevitelMezo", ertek);
  await lap.keyboard.press("Enter");
}

// The editor's line, 1-based.
async function sorKattintas(n) {
  const jelek = await lap.$$(".cm-gutter.jelek .cm-gutterElement");
  await jelek[n - 1].click();
}

// Types the code as a student would: the editor indents the lines itself.
async function kodBeiras(szoveg) {
  await kattint(".cm-content");
  await lap.keyboard.down("Control");
  await lap.keyboard.press("a");
  await lap.keyboard.up("Control");
  await lap.keyboard.press("Backspace");
  for (const [i, sor] of szoveg.split("\n").entries()) {
    if (i) await lap.keyboard.press("Enter");
    await lap.keyboard.type(sor.trimStart());
  }
}

const kezdes = Date.now();
await lap.goto(cim);
await lap.waitForSelector("body[data-kesz]", { timeout: 10000 });
console.log(`the page was usable after ${Date.now() - kezdes} ms`);

await eset("an example opens, checks and runs with console input", async () => {
  await pelda("atlag.txt");
  valaszolt = await lap.evaluate(() => window.brevio.adatKeresDb());
  const lapok = await lap.$$eval("#lapok button", (b) => b.map((x) => x.textContent));
  elvar(lapok.includes("ATLAG") && lapok.includes("EREDMENY"), "the subroutine tabs are missing: " + lapok);
  await kattint("#btnEllenorzes");
  await varSzoveg("#eredmeny", "Szintaktikailag helyes a projekt!");
  await kattint("#btnFuttatas");
  for (const v of ["0", "4", "2", "3", "5", "6"]) await bevitel(v);
  await futasVege();
  // The console is drawn once a frame: its last lines come with the next one.
  await varSzoveg("#konzol", "Az átlag: 4.00", 5000).catch(() => {});
  const k = await szoveg("#konzol");
  elvar(k.includes("Legalább 1, legfeljebb 100 legyen!") && k.includes("Az átlag: 4.00"), "console: " + k);
  await kep("web_futas.png");
});

await eset("an example reads its data file from the project's folder", async () => {
  await pelda("szovegstat.txt");
  await kattint("#btnFuttatas");
  await futasVege();
  await varSzoveg("#konzol", "Szavak: 24", 5000).catch(() => {});
  const k = await szoveg("#konzol");
  elvar(k.includes("Szavak: 24"), "console: " + k);
  await kattint("#btnFajlok");
  await lap.waitForFunction(() => document.querySelector("#fajlLista").textContent.includes("kozmondasok.dat"));
  await lap.evaluate(() => document.querySelector("#fajlokAblak").close());
});

await eset("the structogram and the flowchart are drawn after the check", async () => {
  await lap.waitForSelector("#abra svg", { timeout: 5000 });
  elvar((await szoveg("#abra svg title")).startsWith("Struktogram"), "no structogram");
  await kattint('input[name="abra"][value="1"]');
  await lap.waitForFunction(() => document.querySelector("#abra svg title")?.textContent.startsWith("Folyamatábra"));
});

await eset("a breakpoint stops the run and a step changes the watched variable", async () => {
  await pelda("faktorialis.txt");
  await kattint("#btnEllenorzes");
  await varSzoveg("#eredmeny", "Szintaktikailag helyes a projekt!");
  await kattint("#lapok button:nth-child(4)");  // FAKT
  await sorKattintas(4);  // F <- 1
  await lap.waitForSelector(".torespontJel");
  await kattint("#btnFuttatas");
  await lap.waitForFunction(() => window.brevio.allapot()?.lepesenkent, { timeout: 10000 });
  const elotte = await szoveg("#valtozok");
  elvar(/N: 0/.test(elotte), "the watch tree: " + elotte);
  await kattint('input[name="abra"][value="0"]');
  await lap.waitForSelector("#abra svg");
  await lap.keyboard.press("F8");
  await lap.waitForFunction((e) => document.querySelector("#valtozok").textContent !== e, { timeout: 5000 }, elotte);
  const utana = await szoveg("#valtozok");
  elvar(/F: 1/.test(utana), "F did not become 1: " + utana);
  await kep("web_lepesenkent.png");
  await kattint("#btnLeallitas");
  await futasVege();
});

await eset("step mode shows the call stack and the expression steps", async () => {
  await pelda("faktorialis.txt");
  await kattint("#btnEllenorzes");
  await varSzoveg("#eredmeny", "Szintaktikailag helyes a projekt!");
  await kattint("#lapok button:nth-child(4)");  // FAKT
  await sorKattintas(6);  // F <- N * FAKT(N - 1), first reached with N = 1
  await lap.waitForSelector(".torespontJel");
  await kattint("#btnFuttatas");
  await lap.waitForFunction(() => window.brevio.allapot()?.lepesenkent, { timeout: 10000 });
  const verem = () => lap.$$eval("#verem tbody tr", (s) => s.map((r) => [...r.cells].map((c) => c.textContent).join("|")));
  await lap.waitForFunction(() => document.querySelectorAll("#verem tbody tr").length === 2, { timeout: 5000 });
  let v = await verem();
  elvar(v[0] === "FAKT|6|N: 1" && v[1] === "Főprogram|3|", "the call stack: " + v.join("; "));
  const cim = await szoveg("#kifCim");
  elvar(cim.startsWith("FAKT, 6. sor: F <- N * FAKT(N - 1)"), "the title of the steps: " + cim);
  const lepesek = await lap.$$eval("#kifLepesek > li", (l) => l.map((x) => x.innerText));
  // The evaluation stops at the own function's call and goes on with its result.
  elvar(lepesek.length === 1 && lepesek[0].startsWith("N*FAKT(N-1)") && lepesek[0].includes("↳ FAKT(N-1) hívása következik"),
    "the expression steps: " + lepesek.join(" / "));
  await kep("web_verem.png");
  // A selected expression's steps with the current values (N = 1).
  // Dragged with the mouse over "N = 0" of line 3.
  const [x0, x1, y] = await lap.evaluate(() => {
    const sor = [...document.querySelectorAll(".cm-line")].find((l) => l.textContent === "if N = 0");
    const betu = sor.textContent.length;
    // The text's box (the line's is as wide as the editor); the font is monospaced.
    const r = document.createRange();
    r.selectNodeContents(sor);
    const t = r.getBoundingClientRect();
    const szel = (t.right - t.left) / betu;
    return [t.left + szel * 3.1, t.left + szel * betu + 1, (t.top + t.bottom) / 2];
  });
  await lap.mouse.move(x0, y);
  await lap.mouse.down();
  await lap.mouse.move(x1, y, { steps: 5 });
  await lap.mouse.up();
  await kattint("#btnKijelolt");
  await varSzoveg("#kifCim", "Kijelölt kifejezés (FAKT)", 5000);
  const kijelolt = await szoveg("#kifLepesek");
  elvar(kijelolt.includes("1=0") || kijelolt.includes("1 = 0"), "the selected expression's steps: " + kijelolt);
  elvar(kijelolt.includes("hamis"), "no result: " + kijelolt);
  // Into the recursive call: three frames, the innermost with N = 0.
  await lap.keyboard.press("F8");
  await lap.waitForFunction(() => document.querySelectorAll("#verem tbody tr").length === 3, { timeout: 5000 });
  v = await verem();
  elvar(v[0].startsWith("FAKT|") && v[0].endsWith("|N: 0") && v[1] === "FAKT|6|N: 1", "the call stack: " + v.join("; "));
  // A click on the caller's row shows its line.
  await kattint("#verem tbody tr:nth-child(3)");
  await lap.waitForFunction(() => document.querySelector("#lapok button.aktiv")?.textContent === "Főprogram");
  await kattint("#btnLeallitas");
  await futasVege();
  elvar(!(await verem()).length && !(await szoveg("#kifLepesek")), "the panes are not emptied after the run");
});

await eset("the 40x80 screen takes the keys of a game", async () => {
  await pelda("kincskereso.txt");
  await kattint("#btnFuttatas");
  const kulcs = async (k) => {
    await lap.waitForSelector("#billKeres:not([hidden])", { timeout: 10000 });
    await lap.keyboard.press(k);
  };
  // The player starts at (1, 1); the first treasure lies at (5, 3).
  for (const k of ["ArrowRight", "d", "ArrowRight", "ArrowRight", "ArrowDown", "s"]) await kulcs(k);
  await lap.waitForFunction(() => document.querySelector("#kepernyo").textContent.includes("Kincsek: 1"), { timeout: 5000 });
  const sorok = (await szoveg("#kepernyo")).split("\n");
  elvar(sorok.length >= 40 && sorok[0].startsWith("#".repeat(22) + " ") && sorok[0].length === 80, "the frame: " + sorok[0]);
  elvar(sorok[3][5] === "@" && sorok[8][15] === "$", "the player or a treasure: " + sorok.slice(1, 11).join("\n"));
  const szinek = await lap.$$eval("#kepernyo span", (s) => [
    s.find((x) => x.textContent.includes("$"))?.style.color, s.find((x) => x.textContent.includes("#"))?.style.color]);
  elvar(szinek[0] && szinek[0] !== szinek[1], "the treasures are not in their colour: " + szinek);
  await kep("web_kepernyo.png");
  await kulcs("q");
  await futasVege();
  // Both panes are drawn after the run's last event.
  await varSzoveg("#kepernyo", "Viszlát!", 5000);
  await varSzoveg("#konzol", "Megtalált kincsek: 1", 5000);
});

await eset("the table keeps the grid's rules and the subroutine tabs move", async () => {
  await kattint("#btnUj");
  const cella = (sor, o) => `#tablazat tbody tr:nth-child(${sor}) td:nth-child(${o}) input`;
  await lap.type(cella(1, 1), "Egy szám");
  await lap.type(cella(1, 2), "a");
  await lap.type(cella(1, 3), "Egész");
  await lap.type(cella(1, 4), "o,xm");
  await lap.keyboard.press("Tab");
  const sor = await lap.evaluate(() => window.brevio.forras().modulok[0].tablazat);
  elvar(JSON.stringify(sor) === JSON.stringify([["Egy szám", "A", "Egész", "M,O"]]), "the row: " + JSON.stringify(sor));
  elvar((await lap.$$("#tablazat tbody tr")).length === 2, "no empty last row");
  await lap.type(cella(2, 1), "Más");
  await lap.focus(cella(1, 1));
  await lap.keyboard.down("Control");
  await lap.keyboard.press("Delete");
  await lap.keyboard.up("Control");
  const maradt = await lap.evaluate(() => window.brevio.forras().modulok[0].tablazat.map((r) => r[0]));
  elvar(JSON.stringify(maradt) === '["Más"]', "after the deletion: " + maradt);
  const lapok = () => lap.$$eval("#lapok button[role=tab]", (b) => b.map((x) => x.textContent).join(","));
  for (const n of ["alfa", "beta"]) {
    promptValasz = n;
    await kattint('#lapok button[aria-label="Új szubrutin"]');
    await lap.waitForFunction((n) => document.querySelector("#lapok button.aktiv")?.textContent === n, { timeout: 5000 }, n.toUpperCase());
  }
  // A name taken is refused with the core's message.
  promptValasz = "ALFA";
  const uzenetDb = (await lap.$$(".uzenet.hiba")).length;
  await kattint('#lapok button[aria-label="Új szubrutin"]');
  await lap.waitForFunction((n) => document.querySelectorAll(".uzenet.hiba").length > n, { timeout: 5000 }, Math.min(uzenetDb, 2));
  elvar((await lapok()) === "Konstansok,Típusok,Főprogram,ALFA,BETA", "the tabs: " + (await lapok()));
  await kattint('#lapok button[aria-label="A szubrutin előrébb"]');
  elvar((await lapok()) === "Konstansok,Típusok,Főprogram,BETA,ALFA", "after the move: " + (await lapok()));
  promptValasz = "GAMMA";
  await kattint('#lapok button[aria-label="A szubrutin átnevezése"]');
  await lap.waitForFunction(() => document.querySelector("#lapok button.aktiv")?.textContent === "GAMMA", { timeout: 5000 });
  elvar((await szoveg(".cm-content")).startsWith("GAMMA()"), "the header line: " + (await szoveg(".cm-content")));
  await kattint('#lapok button[aria-label="A szubrutin törlése"]');
  elvar((await lapok()) === "Konstansok,Típusok,Főprogram,ALFA", "after the deletion: " + (await lapok()));
  await kep("web_tablazat.png");
});

await eset("the error list links each message to its entry in the help", async () => {
  await kattint("#btnUj");
  await kodBeiras('Ki:"x');
  await kattint("#btnEllenorzes");
  await lap.waitForSelector("#hibak li");
  const [uzenet, cel] = await lap.$eval("#hibak li", (li) => [li.textContent, li.querySelector("a.sugoLink")?.getAttribute("href")]);
  elvar(uzenet.includes("Hiányzó macskaköröm!"), "the error list: " + uzenet);
  await lap.waitForFunction(() => /#m-/.test(document.querySelector("#hibak li a.sugoLink").getAttribute("href")), { timeout: 5000 })
    .catch(() => elvar(false, "no entry of the message: " + cel));
  const [oldal, horgony] = (await lap.$eval("#hibak li a.sugoLink", (a) => a.getAttribute("href"))).split("#");
  const html = readFileSync(join(site, oldal), "utf8");
  elvar(new RegExp(`<a name="${horgony}"></a><span class="uzenet">Hiányzó macskaköröm!<`).test(html), "a wrong entry: " + oldal + "#" + horgony);
});

await eset("the settings give the decimals and the indentation unit", async () => {
  await kattint("#btnUj");
  const beallitas = async (behuzas, tizedes) => {
    await kattint("#btnBeallitasok");
    await lap.waitForSelector("#beallitasokAblak[open]");
    await lap.select("#beallBehuzas", behuzas);
    await lap.select("#beallTizedes", tizedes);
    await kattint("#beallitasokOk");
    await lap.waitForFunction((b) => JSON.parse(localStorage.getItem("brevio.beallitasok") || "{}").behuzas === b, {}, Number(behuzas));
  };
  await beallitas("4", "5");
  await kodBeiras("if 1 = 1\nKi:2/3");
  const kod = await lap.evaluate(() => window.brevio.forras().modulok[0].kod);
  elvar(kod[1] === "    Ki:2/3", "the indentation: " + JSON.stringify(kod));
  await kattint("#btnFuttatas");
  await futasVege();
  await varSzoveg("#konzol", "0.66667", 5000);
  await beallitas("2", "2");
});

await eset("an endless loop stops within a second", async () => {
  await kattint("#btnUj");
  await kodBeiras('while 1 = 1\n  Ki:"x",');
  await kattint("#btnFuttatas");
  await lap.waitForFunction(() => window.brevio.allapot()?.fut, { timeout: 10000 });
  await new Promise((r) => setTimeout(r, 700));
  const t = Date.now();
  await kattint("#btnLeallitas");
  await futasVege(5000);
  const ido = Date.now() - t;
  console.log(`     stopped after ${ido} ms`);
  elvar(ido < 1000, `the stop took ${ido} ms`);
});

await eset("a change is kept across a reload", async () => {
  await kodBeiras("Ki:42");
  await lap.reload();
  await lap.waitForSelector("body[data-kesz]", { timeout: 10000 });
  const kod = await szoveg(".cm-content");
  elvar(kod.includes("Ki:42"), "after the reload: " + kod);
});

await eset("saving writes the bytes a desktop save writes", async () => {
  const cdp = await lap.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: letoltes });
  await pelda("osszeg.txt");
  await kattint("#btnMentes");
  const ut = join(letoltes, "osszeg.txt");
  for (let i = 0; i < 50 && !existsSync(ut); ++i) await new Promise((r) => setTimeout(r, 100));
  elvar(existsSync(ut), "no download: " + readdirSync(letoltes));
  // The examples are written by Brevio itself: opened and saved, they come back unchanged.
  elvar(readFileSync(ut).equals(readFileSync(join(gyoker, "examples/osszeg.txt"))), "the saved bytes differ");
});

await eset("the page raised no error", async () => elvar(!hibak.length, hibak.join("; ")));

await bongeszo.close();
szerver.close();
rmSync(profil, { recursive: true, force: true });
if (!sikertelen) rmSync(letoltes, { recursive: true, force: true });
else console.log(`screenshots of the failures: ${letoltes}`);
process.exit(sikertelen ? 1 : 0);
