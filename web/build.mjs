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
const lista = [];
for (const f of readdirSync(join(gyoker, "examples")).filter((n) => n.endsWith(".txt")).sort()) {
  const bajtok = readFileSync(join(gyoker, "examples", f));
  copyFileSync(join(gyoker, "examples", f), join(peldak, f));
  const szoveg = dekodolo(bajtok).replace(/^\uFEFF/, "");
  const megjegyzes = /\/\*([\s\S]*?)\*\//.exec(szoveg.split(/\r?\n/).slice(szoveg.split(/\r?\n/).findIndex((s) => /^_{5,}/.test(s))).join("\n"));
  lista.push({ fajl: f, cim: f.replace(/\.txt$/, ""), leiras: megjegyzes ? megjegyzes[1].trim().replace(/\s+/g, " ") : "" });
}
writeFileSync(join(peldak, "index.json"), JSON.stringify(lista, null, 1));

cpSync(join(gyoker, "docs", "sugo"), join(site, "sugo"), { recursive: true });
console.log(site);
