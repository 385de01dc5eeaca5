// Builds the site into build/web/site/: the page and the worker bundled by
// esbuild, the core (brevio-web.js and .wasm, built before by emscripten),
// the examples with their gallery list, and the help pages.
//   node web/build.mjs [WEB_BUILD_DIR]      (default: build/web)
import { build } from "esbuild";
import { copyFileSync, cpSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const web = dirname(fileURLToPath(import.meta.url));
const gyoker = resolve(web, "..");
const kimenet = resolve(process.argv[2] ?? join(gyoker, "build", "web"));
const site = join(kimenet, "site");

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });

await build({
  entryPoints: { brevio: join(web, "src/main.ts"), worker: join(web, "src/worker.ts") },
  bundle: true,
  minify: true,
  format: "iife",
  target: "es2020",
  outdir: site,
  logLevel: "warning",
});

for (const f of ["index.html", "brevio.css"]) copyFileSync(join(web, f), join(site, f));
for (const f of ["brevio-web.js", "brevio-web.wasm"]) copyFileSync(join(kimenet, f), join(site, f));

// The gallery: each example with the title and description its first
// comment gives (the project files are in code page 1250 or UTF-8).
const peldak = join(site, "peldak");
mkdirSync(peldak);
const dekodolo = (b) => {
  try {
    return new TextDecoder("utf-8", { fatal: true }).decode(b);
  } catch {
    return new TextDecoder("windows-1250").decode(b);
  }
};
// In course order (examples/tananyag.json: groups of examples), each with the
// title of its assignment (feladatok/NAME/feladat.json) and its first comment.
const peldaMappa = join(gyoker, "examples");
const olvasJson = (ut) => {
  try {
    return JSON.parse(readFileSync(ut, "utf8"));
  } catch {
    return null;
  }
};
// The main program's first comment, all of its lines (the code after its table).
const leiras = (f) => {
  const sorok = dekodolo(readFileSync(join(peldaMappa, f))).replace(/^\uFEFF/, "").split(/\r?\n/);
  let i = sorok.findIndex((s) => /^_{5,}/.test(s));
  if (i < 0) return "";
  while (i < sorok.length && sorok[i].trim()) ++i;
  while (i < sorok.length && !sorok[i].trim()) ++i;
  const reszek = [];
  for (; i < sorok.length; ++i) {
    const m = /^\s*\/\*(.*)\*\/\s*$/.exec(sorok[i]);
    if (!m) break;
    reszek.push(m[1].trim());
  }
  return reszek.join(" ");
};
const fajlok = readdirSync(peldaMappa).filter((n) => n.endsWith(".txt")).sort();
for (const f of fajlok) copyFileSync(join(peldaMappa, f), join(peldak, f));
const tananyag = olvasJson(join(peldaMappa, "tananyag.json"))?.csoportok ?? [];
const besorolt = new Set();
const lista = [];
for (const cs of [...tananyag, { cim: "Egyéb", peldak: fajlok.map((f) => f.replace(/\.txt$/, "")) }]) {
  const elemek = [];
  for (const nev of cs.peldak) {
    const f = nev + ".txt";
    if (besorolt.has(f) || !fajlok.includes(f)) continue;
    besorolt.add(f);
    const feladat = olvasJson(join(peldaMappa, "feladatok", nev, "feladat.json"));
    elemek.push({ fajl: f, cim: feladat?.cim || nev, leiras: leiras(f) });
  }
  if (elemek.length) lista.push({ csoport: cs.cim, peldak: elemek });
}
writeFileSync(join(peldak, "index.json"), JSON.stringify(lista, null, 1));
// The data files the examples read (kozmondasok.dat), put beside an opened example.
const adatfajlok = readdirSync(peldaMappa, { withFileTypes: true })
  .filter((e) => e.isFile() && !e.name.endsWith(".txt") && !e.name.endsWith(".json") && !e.name.startsWith("."))
  .map((e) => e.name);
for (const f of adatfajlok) copyFileSync(join(peldaMappa, f), join(peldak, f));
writeFileSync(join(peldak, "adatfajlok.json"), JSON.stringify(adatfajlok));

cpSync(join(gyoker, "docs", "sugo"), join(site, "sugo"), { recursive: true });

// The messages' entries of the help (the third-level headings of the
// uzenetek pages), for the error list's "Súgó": [fajl, anchor, title] with
// "…" in the title where a name or a number stands.
const sima = (h) => h.replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"')
  .replace(/&#39;/g, "'").replace(/&amp;/g, "&").trim();
const bejegyzesek = [];
for (const f of readdirSync(join(gyoker, "docs", "sugo")).filter((n) => /^uzenetek.*\.html$/.test(n)).sort()) {
  const html = readFileSync(join(gyoker, "docs", "sugo", f), "utf8");
  for (const m of html.matchAll(/<h3>((?:<a name="[^"]+"><\/a>)+)(.*?)<\/h3>/gs))
    bejegyzesek.push([f, /<a name="([^"]+)">/.exec(m[1])[1], sima(m[2])]);
}
writeFileSync(join(site, "sugo", "uzenetek.json"), JSON.stringify(bejegyzesek));
console.log(site);
