// The browser version against brevio-cli: a loop of N*N iterations
// (bench/programs/ciklusok.txt, N = 3163: ten million) run natively, by the
// node front end (WebAssembly) and in the page in headless Chromium, wall
// time from the start of the run to its end; and the page's start-up time
// and the size of what it loads.
//   node bench/web_futas.mjs [N]        (after scripts/build and scripts/build-web)
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, existsSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, extname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const gyoker = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const puppeteer = createRequire(join(gyoker, "web/package.json"))("puppeteer-core");
const N = process.argv[2] ?? "3163";
const projekt = join(gyoker, "bench/programs/ciklusok.txt");
const site = join(gyoker, "build/web/site");

function ido(parancs, args) {
  const t = process.hrtime.bigint();
  execFileSync(parancs, args, { input: N + "\n", stdio: ["pipe", "ignore", "ignore"] });
  return Number(process.hrtime.bigint() - t) / 1e6;
}
const legjobb = (f) => Math.min(f(), f(), f());

const nativ = legjobb(() => ido(join(gyoker, "build/release/bin/brevio-cli"), ["run", projekt]));
const node = legjobb(() => ido("node", [join(gyoker, "build/web/brevio-cli.js"), "run", projekt]));

const TIPUS = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm", ".json": "application/json" };
const szerver = createServer((k, v) => {
  const ut = join(site, new URL(k.url, "http://x").pathname);
  if (!ut.startsWith(site) || !existsSync(ut) || !extname(ut)) return v.writeHead(404).end();
  v.writeHead(200, { "Content-Type": TIPUS[extname(ut)] ?? "application/octet-stream" }).end(readFileSync(ut));
});
await new Promise((r) => szerver.listen(0, "127.0.0.1", r));
const profil = mkdtempSync(join(tmpdir(), "brevio-bench-"));
const args = ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const b = await puppeteer.launch({ executablePath: execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(), headless: true, userDataDir: profil, args });
const lap = await b.newPage();
const t0 = Date.now();
await lap.goto(`http://127.0.0.1:${szerver.address().port}/index.html`);
await lap.waitForSelector("body[data-kesz]");
const indulas = Date.now() - t0;
const fajl = await lap.$("#fajlValaszto");
await fajl.uploadFile(projekt);
await lap.waitForFunction(() => document.querySelector("#allapot").textContent.startsWith("Megnyitva"));
await lap.click("#btnEllenorzes");
await lap.waitForFunction(() => document.querySelector("#eredmeny").textContent.includes("helyes"));
let lapIdo = Infinity;
for (let i = 0; i < 3; ++i) {
  await lap.click("#btnFuttatas");
  await lap.waitForFunction(() => window.brevio.adatKeresDb() > 0 && !document.querySelector("#bevitel").hidden);
  await lap.type("#bevitelMezo", N);
  const t = Date.now();
  await lap.keyboard.press("Enter");
  await lap.waitForFunction(() => !window.brevio.allapot()?.fut, { timeout: 120000, polling: 10 });
  lapIdo = Math.min(lapIdo, Date.now() - t);
}
await b.close();
szerver.close();
rmSync(profil, { recursive: true, force: true });

const meret = readdirSync(site).filter((f) => /\.(js|wasm)$/.test(f)).reduce((s, f) => s + statSync(join(site, f)).size, 0);
console.log(`N = ${N} (${Number(N) ** 2} iterations)`);
console.log(`brevio-cli, native     ${nativ.toFixed(0)} ms`);
console.log(`brevio-cli.js, node    ${node.toFixed(0)} ms  (${(node / nativ).toFixed(2)}x)`);
console.log(`the page, Chromium     ${lapIdo.toFixed(0)} ms  (${(lapIdo / nativ).toFixed(2)}x)`);
console.log(`the page usable after  ${indulas} ms`);
console.log(`wasm and JavaScript    ${(meret / 1048576).toFixed(2)} MB`);
