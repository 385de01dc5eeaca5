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
lap.on("dialog", (d) => d.accept());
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
  const k = await szoveg("#konzol");
  elvar(k.includes("Legalább 1, legfeljebb 100 legyen!") && k.includes("Az átlag: 4.00"), "console: " + k);
  await kep("web_futas.png");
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
