// The page of Brevio in the browser: the project's texts and tables, the
// commands, the console, the 40x80 screen, the error list, the watch tree and
// the diagrams. The core runs in the worker (worker.ts); the page keeps the
// project and stores every change in the browser, so a reload loses nothing.
import { defaultKeymap, history, historyKeymap, indentWithTab } from "@codemirror/commands";
import { syntaxHighlighting, HighlightStyle, indentService, indentUnit } from "@codemirror/language";
import { EditorState, Prec, RangeSetBuilder, StateEffect, StateField } from "@codemirror/state";
import {
  Decoration,
  type DecorationSet,
  EditorView,
  GutterMarker,
  gutter,
  keymap,
  lineNumbers,
} from "@codemirror/view";
import { tags } from "@lezer/highlight";

import { pszeudokod } from "./nyelv";
import type { Allapot, Beallitasok, Ellenorzes, Esemeny, Forras, Hiba, Hivas, KifLepesek } from "./uzenetek";

const TAROLO = "brevio.projekt";
const $ = <T extends HTMLElement = HTMLElement>(id: string) => document.getElementById(id) as T;

// ---- the project ------------------------------------------------------------------------

function ujForras(): Forras {
  return { nev: "Projekt1", kodolas: "cp1250", konstansok: [""], tipusok: [""], modulok: [{ nev: "Főprogram", tablazat: [], kod: [""] }] };
}

function betoltes(): Forras {
  try {
    const s = localStorage.getItem(TAROLO);
    if (s) {
      const f = JSON.parse(s) as Forras;
      if (f && Array.isArray(f.modulok) && f.modulok.length) return f;
    }
  } catch {
    // a damaged store starts a new project
  }
  return ujForras();
}

let forras = betoltes();
// The file the project came from, so that saving gives it back under its own name.
let fajlNev = localStorage.getItem(TAROLO + ".fajl") || forras.nev + ".txt";
let ellenorzott = false;  // the worker holds this source, checked without errors since
let forrasElkuldve = false;
let hibak: Hiba[] = [];
const torespontok = new Set<string>();  // "modul:sor"
let allapot: Allapot | null = null;

function tarolas(): void {
  try {
    localStorage.setItem(TAROLO, JSON.stringify(forras));
  } catch {
    allapotSzoveg("A böngésző tárhelye megtelt: a változás nem maradt meg!");
  }
}

function valtozott(): void {
  ellenorzott = false;
  forrasElkuldve = false;
  torespontok.clear();
  tarolas();
}

// The source in the worker's record format (src/web/WebApi.cpp).
function forrasSzoveg(f: Forras): string {
  const RS = "\x1e", US = "\x1f";
  let s = "P" + f.nev + US + f.kodolas + RS + "K" + f.konstansok.join("\n") + RS + "T" + f.tipusok.join("\n");
  f.modulok.forEach((m, i) => {
    s += RS + "M" + (i === 0 ? "" : m.nev);
    for (const r of m.tablazat) s += RS + "R" + r.join(US);
    s += RS + "C" + m.kod.join("\n");
  });
  return s;
}

// ---- settings ------------------------------------------------------------------------------

const BEALL_TAROLO = "brevio.beallitasok";
const ALAP_BEALL: Beallitasok = { behuzas: 2, tizJegyek: 2, normalalak: false, veremMelyseg: 25 };

function beallBetoltes(): Beallitasok {
  try {
    const b = { ...ALAP_BEALL, ...JSON.parse(localStorage.getItem(BEALL_TAROLO) || "{}") };
    const kozte = (v: unknown, a: number, f: number, alap: number) => (Number.isInteger(v) && (v as number) >= a && (v as number) <= f ? (v as number) : alap);
    return {
      behuzas: kozte(b.behuzas, 1, 4, 2),
      tizJegyek: kozte(b.tizJegyek, 1, 16, 2),
      normalalak: b.normalalak === true,
      veremMelyseg: kozte(b.veremMelyseg, 1, 25, 25),
    };
  } catch {
    return { ...ALAP_BEALL };
  }
}

let beall = beallBetoltes();

// ---- the worker -------------------------------------------------------------------------------

const worker = new Worker("worker.js");
let kovetkezoId = 1;
const varok = new Map<number, (v: any) => void>();
let keszVan: () => void;
const kesz = new Promise<void>((r) => (keszVan = r));

function keres<T = any>(k: Record<string, unknown>): Promise<T> {
  const id = kovetkezoId++;
  return new Promise<T>((r) => {
    varok.set(id, r);
    worker.postMessage({ ...k, id });
  });
}

async function forrasKuldes(): Promise<void> {
  if (forrasElkuldve) return;
  await keres({ t: "forras", szoveg: forrasSzoveg(forras) });
  forrasElkuldve = true;
}

worker.onmessage = (e: MessageEvent) => {
  const u = e.data as Esemeny;
  switch (u.t) {
    case "kesz": keszVan(); break;
    case "valasz": {
      const r = varok.get(u.id);
      varok.delete(u.id);
      r?.(u.ertek);
      break;
    }
    case "konzol": konzolIras(u.darabok); break;
    case "kepernyo": for (const [s, o, sz, c] of u.irasok) kepernyoIras(s, o, sz, c); kepernyoRajz(); break;
    case "uzenet": uzenet(u.fajta, u.szoveg); break;
    case "adatkeres": adatKeres(u.felirat, u.hossz); break;
    case "kerdes": kerdes(u.szoveg); break;
    case "billkeres": billKeres(u.felirat); break;
    case "allapot":
    case "futas_vege":
      futasAllapot(u.allapot, u.valtozok, u.t === "futas_vege");
      veremRajz(u.verem);
      kifLepesekRajz(u.kifLepesek);
      break;
  }
};

// ---- tabs and editors ----------------------------------------------------------------------------

// -2 the constants, -1 the types, 0.. the modules.
let aktLap = 0;
const allapotok = new Map<number, EditorState>();

const jelolesHatas = StateEffect.define<null>();

class TorespontJel extends GutterMarker {
  toDOM() {
    const d = document.createElement("span");
    d.className = "torespontJel";
    d.textContent = "●";
    d.title = "Töréspont";
    return d;
  }
}
class HibaJel extends GutterMarker {
  toDOM() {
    const d = document.createElement("span");
    d.className = "hibaJel";
    d.textContent = "✖";
    return d;
  }
}

// The marks of the lines: error, breakpoint, the trace line (recomputed on demand).
function sorJelolesek(state: EditorState): DecorationSet {
  const b = new RangeSetBuilder<Decoration>();
  const hibasSorok = new Set(lapHibak().map((h) => h.sor));
  for (let i = 1; i <= state.doc.lines; ++i) {
    const sor = i - 1;
    let osztaly = "";
    if (aktLap >= 0 && allapot?.fut && allapot.lepesenkent && allapot.modul === aktLap && allapot.sor === sor) osztaly = "nyomkovetes";
    else if (aktLap >= 0 && !allapot?.fut && allapot?.vege && allapot.vege >= 2 && allapot.hibaModul === aktLap && allapot.hibaSor === sor) osztaly = "hibasor";
    else if (hibasSorok.has(sor)) osztaly = "hibasor";
    else if (aktLap >= 0 && torespontok.has(aktLap + ":" + sor)) osztaly = "torespontsor";
    if (osztaly) {
      const l = state.doc.line(i);
      b.add(l.from, l.from, Decoration.line({ class: osztaly }));
    }
  }
  return b.finish();
}

const jelolesMezo = StateField.define<DecorationSet>({
  create: (s) => sorJelolesek(s),
  update: (d, tr) => (tr.docChanged || tr.effects.some((e) => e.is(jelolesHatas)) ? sorJelolesek(tr.state) : d),
  provide: (f) => EditorView.decorations.from(f),
});

function lapHibak(): Hiba[] {
  if (aktLap === -2) return hibak.filter((h) => h.hol === "konstansok");
  if (aktLap === -1) return hibak.filter((h) => h.hol === "tipusok");
  return hibak.filter((h) => h.hol === "kod" && h.modul === aktLap);
}

const jelGutter = gutter({
  class: "jelek",
  renderEmptyElements: true,
  lineMarker(view, line) {
    const sor = view.state.doc.lineAt(line.from).number - 1;
    if (lapHibak().some((h) => h.sor === sor)) return new HibaJel();
    if (aktLap >= 0 && torespontok.has(aktLap + ":" + sor)) return new TorespontJel();
    return null;
  },
  lineMarkerChange: (u) => u.transactions.some((t) => t.effects.some((e) => e.is(jelolesHatas))),
  domEventHandlers: {
    mousedown(view, line) {
      void torespontValtas(view.state.doc.lineAt(line.from).number - 1);
      return true;
    },
  },
});

// Enter keeps the indentation of the line above, one unit deeper after a
// line that opens a block, as the desktop editor does.
const BLOKKNYITO = /^\s*(if|else|while|for|repeat)(\s|$)/;
const behuzas = Prec.high(indentService.of((ctx, pos) => {
  let sor: string;
  if (ctx.simulatedBreak === pos) {
    // Enter: the line above is the text before the new break.
    sor = ctx.lineAt(pos, -1).text;
  } else {
    const n = ctx.state.doc.lineAt(pos).number;
    if (n < 2) return 0;
    sor = ctx.state.doc.line(n - 1).text;
  }
  const alap = sor.length - sor.trimStart().length;
  return BLOKKNYITO.test(sor) ? alap + beall.behuzas : alap;
}));

const stilus = HighlightStyle.define([
  { tag: tags.keyword, fontWeight: "bold" },
  { tag: tags.comment, fontStyle: "italic", color: "var(--megjegyzes)" },
  { tag: tags.string, color: "var(--szoveg-literal)" },
  { tag: tags.operatorKeyword, fontWeight: "bold", color: "var(--muvelet)" },
  { tag: tags.bool, color: "var(--szoveg-literal)" },
]);

function lapSzoveg(lap: number): string[] {
  if (lap === -2) return forras.konstansok;
  if (lap === -1) return forras.tipusok;
  return forras.modulok[lap].kod;
}

function allapotLap(lap: number): EditorState {
  let s = allapotok.get(lap);
  if (!s) {
    s = EditorState.create({
      doc: lapSzoveg(lap).join("\n"),
      extensions: [
        lineNumbers(),
        jelGutter,
        history(),
        indentUnit.of(" ".repeat(beall.behuzas)),
        behuzas,
        keymap.of([indentWithTab, ...defaultKeymap, ...historyKeymap]),
        pszeudokod,
        syntaxHighlighting(stilus),
        jelolesMezo,
        EditorView.updateListener.of((u) => {
          if (!u.docChanged) return;
          const sorok = u.state.doc.toString().split("\n");
          if (aktLap === -2) forras.konstansok = sorok;
          else if (aktLap === -1) forras.tipusok = sorok;
          else forras.modulok[aktLap].kod = sorok;
          valtozott();
          gombok();
        }),
        EditorView.contentAttributes.of({ "aria-label": "Kód", spellcheck: "false" }),
      ],
    });
    allapotok.set(lap, s);
  }
  return s;
}

const szerkeszto = new EditorView({ parent: $("szerkeszto"), state: allapotLap(0) });

function jelolesFrissites(): void {
  szerkeszto.dispatch({ effects: jelolesHatas.of(null) });
}

function lapNev(lap: number): string {
  if (lap === -2) return "Konstansok";
  if (lap === -1) return "Típusok";
  return forras.modulok[lap].nev;
}

function lapValtas(lap: number): void {
  allapotok.set(aktLap, szerkeszto.state);
  aktLap = lap;
  szerkeszto.setState(allapotLap(lap));
  jelolesFrissites();
  lapokRajz();
  tablazatRajz();
  void abraFrissites();
}

function lapokRajz(): void {
  const n = $("lapok");
  n.textContent = "";
  const lapok = [-2, -1, ...forras.modulok.map((_, i) => i)];
  for (const l of lapok) {
    const b = document.createElement("button");
    b.setAttribute("role", "tab");
    b.textContent = lapNev(l);
    b.setAttribute("aria-selected", String(l === aktLap));
    if (l === aktLap) b.classList.add("aktiv");
    if (hibak.some((h) => (l >= 0 ? h.modul === l && (h.hol === "kod" || h.hol === "tablazat") : h.hol === (l === -2 ? "konstansok" : "tipusok"))))
      b.classList.add("hibas");
    b.onclick = () => lapValtas(l);
    if (l > 0) {
      b.title = "Dupla kattintás: átnevezés";
      b.ondblclick = () => void szubrutinAtnevezes(l);
    }
    n.appendChild(b);
  }
  const uj = document.createElement("button");
  uj.textContent = "+";
  uj.title = "Új szubrutin";
  uj.setAttribute("aria-label", "Új szubrutin");
  uj.onclick = () => void ujSzubrutin();
  n.appendChild(uj);
  if (aktLap > 0) {
    const gomb = (felirat: string, cim: string, f: () => void, tiltva = false) => {
      const t = document.createElement("button");
      t.textContent = felirat;
      t.title = cim;
      t.setAttribute("aria-label", cim);
      t.disabled = tiltva;
      t.onclick = f;
      n.appendChild(t);
    };
    const l = aktLap;
    gomb("◀", "A szubrutin előrébb", () => szubrutinAthelyezes(l, -1), l === 1);
    gomb("▶", "A szubrutin hátrébb", () => szubrutinAthelyezes(l, 1), l === forras.modulok.length - 1);
    gomb("Átnevezés", "A szubrutin átnevezése", () => void szubrutinAtnevezes(l));
    gomb("Szubrutin törlése", "A szubrutin törlése", () => szubrutinTorles(l));
  }
}

// The identifier of a new or renamed subroutine, checked by the core as the
// desktop's identifier dialog checks it; null when refused (the message is shown).
async function szubrutinAzonosito(kerdes: string, regi = ""): Promise<string | null> {
  if (fut()) return null;  // the run holds the project
  const nev = prompt(kerdes, regi)?.trim().toUpperCase();
  if (!nev || nev === regi) return null;
  await forrasKuldes();
  const hiba = await keres<string>({ t: "azonosito", azon: nev });
  if (hiba) {
    uzenet(1, hiba);
    return null;
  }
  return nev;
}

async function ujSzubrutin(): Promise<void> {
  const nev = await szubrutinAzonosito("Új szubrutin – azonosító:");
  if (!nev) return;
  forras.modulok.push({ nev, tablazat: [], kod: [nev + "()"] });
  valtozott();
  lapValtas(forras.modulok.length - 1);
}

// The header line follows the new name, as the call lines must (they are the student's to change).
async function szubrutinAtnevezes(l: number): Promise<void> {
  const regi = forras.modulok[l].nev;
  const nev = await szubrutinAzonosito("A szubrutin új azonosítója:", regi);
  if (!nev) return;
  const m = forras.modulok[l];
  m.nev = nev;
  const i = m.kod.findIndex((s) => s.trim() && !/^\s*\/\*/.test(s));
  if (i >= 0 && new RegExp("^\\s*" + regi + "(?![A-Z0-9_])").test(m.kod[i])) {
    m.kod[i] = m.kod[i].replace(regi, nev);
    allapotok.delete(l);
    if (aktLap === l) szerkeszto.setState(allapotLap(l));
  }
  valtozott();
  lapokRajz();
}

function szubrutinTorles(l: number): void {
  if (fut()) return;  // the run holds the project
  if (!confirm(`Töröljük a szubrutint (${forras.modulok[l].nev})?`)) return;
  forras.modulok.splice(l, 1);
  allapotok.clear();
  valtozott();
  aktLap = 0;
  szerkeszto.setState(allapotLap(0));
  lapokRajz();
  tablazatRajz();
}

// "Szubrutinok sorrendje": the subroutine shown moves one place (irany -1 or 1).
function szubrutinAthelyezes(l: number, irany: number): void {
  if (fut()) return;  // the run holds the project
  const c = l + irany;
  if (l < 1 || c < 1 || c >= forras.modulok.length) return;
  allapotok.set(aktLap, szerkeszto.state);
  const m = forras.modulok;
  [m[l], m[c]] = [m[c], m[l]];
  const sl = allapotok.get(l), sc = allapotok.get(c);
  allapotok.delete(l);
  allapotok.delete(c);
  if (sl) allapotok.set(c, sl);
  if (sc) allapotok.set(l, sc);
  valtozott();
  aktLap = c;
  lapokRajz();
  jelolesFrissites();
}

// The data structure table of the module shown: rows of four cells and an
// empty last row, as the desktop grid keeps it.
function tablazatRajz(): void {
  const doboz = $("tablazatDoboz");
  doboz.hidden = aktLap < 0;
  if (aktLap < 0) return;
  const t = forras.modulok[aktLap].tablazat;
  const tb = $("tablazat").querySelector("tbody")!;
  tb.textContent = "";
  const hibasSorok = new Set(hibak.filter((h) => h.hol === "tablazat" && h.modul === aktLap).map((h) => h.sor));
  const sorok = [...t, ["", "", "", ""]];
  sorok.forEach((sor, i) => {
    const tr = document.createElement("tr");
    if (hibasSorok.has(i + 1)) tr.classList.add("hibasor");
    for (let o = 0; o < 4; ++o) {
      const td = document.createElement("td");
      const inp = document.createElement("input");
      inp.value = sor[o] ?? "";
      inp.setAttribute("aria-label", ["Funkció", "Azonosító", "Típus", "Jelleg"][o] + ` (${i + 1}. sor)`);
      inp.oninput = () => {
        const m = forras.modulok[aktLap];
        while (m.tablazat.length <= i) m.tablazat.push(["", "", "", ""]);
        m.tablazat[i][o] = o === 1 ? inp.value.toUpperCase() : o === 3 ? jellegBetuk(inp.value) : inp.value;
        if (o === 1 || o === 3) inp.value = m.tablazat[i][o];
        // Empty rows at the end go.
        while (m.tablazat.length && m.tablazat[m.tablazat.length - 1].every((c) => !c.trim())) m.tablazat.pop();
        valtozott();
        gombok();
        if (i === t.length - 1 || i >= m.tablazat.length - 1) {
          const fokusz = document.activeElement === inp;
          const pos = inp.selectionStart;
          tablazatRajz();
          if (fokusz) {
            const uj = $("tablazat").querySelectorAll("tbody tr")[i]?.querySelectorAll("input")[o] as HTMLInputElement | undefined;
            uj?.focus();
            if (uj && pos !== null) uj.setSelectionRange(pos, pos);
          }
        }
      };
      if (o === 3) {
        // The kind is written as the project file keeps it: I, M, O in this order.
        inp.onchange = () => {
          const m = forras.modulok[aktLap];
          const n = jellegNormalizalas(inp.value);
          if (i < m.tablazat.length && n !== m.tablazat[i][3]) {
            m.tablazat[i][3] = inp.value = n;
            valtozott();
          }
        };
      }
      td.appendChild(inp);
      tr.appendChild(td);
    }
    const td = document.createElement("td");
    if (i < t.length) {
      const b = document.createElement("button");
      b.className = "sorTorles";
      b.textContent = "×";
      b.title = "A változó törlése (Ctrl+Delete)";
      b.setAttribute("aria-label", `A(z) ${i + 1}. változó törlése`);
      b.onclick = () => valtozoTorles(i);
      td.appendChild(b);
      tr.onkeydown = (e) => {
        if (e.key === "Delete" && e.ctrlKey) {
          e.preventDefault();
          valtozoTorles(i);
        }
      };
    }
    tr.appendChild(td);
    tb.appendChild(tr);
  });
}

// Only the kind letters and their separators can be typed in "Jelleg".
function jellegBetuk(s: string): string {
  return s.toUpperCase().replace(/[^IMO,]/g, "");
}

// "O,I" is "I,O": the valid kinds in their order; anything else is left for the check to report.
function jellegNormalizalas(s: string): string {
  const v = jellegBetuk(s);
  const betuk = v.split(",");
  const jo = /^[IMO](,[IMO]){0,2}$/.test(v) && new Set(betuk).size === betuk.length;
  return jo ? ["I", "M", "O"].filter((b) => betuk.includes(b)).join(",") : v;
}

// The row goes after the desktop's question; the empty last row stays.
function valtozoTorles(i: number): void {
  if (fut() || !confirm("Töröljük a változót?")) return;
  forras.modulok[aktLap].tablazat.splice(i, 1);
  valtozott();
  tablazatRajz();
  gombok();
}

// ---- commands ------------------------------------------------------------------------------------

function fut(): boolean {
  return !!allapot?.fut;
}

function gombok(): void {
  const f = fut();
  ($("btnLeallitas") as HTMLButtonElement).disabled = !f;
  for (const id of ["btnUj", "btnMegnyitas", "btnPeldak", "btnEllenorzes"]) ($(id) as HTMLButtonElement).disabled = f;
  szerkeszto.contentDOM.contentEditable = String(!f);
}

function allapotSzoveg(s: string): void {
  $("allapot").textContent = s;
}

async function ellenorzes(mutat = true): Promise<boolean> {
  await forrasKuldes();
  const e = await keres<Ellenorzes>({ t: "ellenoriz" });
  hibak = e.hibak;
  ellenorzott = e.helyes;
  $("eredmeny").textContent = e.eredmeny;
  const lista = $("hibak");
  lista.textContent = "";
  for (const h of e.hibak) {
    const li = document.createElement("li");
    const hol = h.hol === "konstansok" ? "Konstansok" : h.hol === "tipusok" ? "Típusok" : forras.modulok[h.modul]?.nev + (h.hol === "tablazat" ? " (Változók)" : "");
    li.textContent = `${hol}, ${h.hol === "tablazat" ? h.sor : h.sor + 1}. sor: ${h.szoveg}`;
    if (h.figy) li.classList.add("figy");
    li.tabIndex = 0;
    li.onclick = () => hibaHelyre(h);
    const sugo = document.createElement("a");
    sugo.textContent = "Súgó";
    sugo.className = "sugoLink";
    sugo.title = "Súgó az üzenethez (F1)";
    sugo.href = "sugo/index.html";
    sugo.target = "_blank";
    sugo.rel = "noopener";
    sugo.onclick = (ev) => ev.stopPropagation();
    void uzenetSugo(h.szoveg).then((u) => (sugo.href = u));
    li.append(" ", sugo);
    li.onkeydown = (ev) => {
      if (ev.key === "F1") {
        ev.preventDefault();
        ev.stopPropagation();
        sugo.click();
      }
      if (ev.key === "Enter") hibaHelyre(h);
    };
    lista.appendChild(li);
  }
  lapokRajz();
  tablazatRajz();
  jelolesFrissites();
  if (mutat || !e.helyes) fulValtas(e.hibak.length ? "hibakDoboz" : "konzolDoboz");
  allapotSzoveg(e.eredmeny);
  void abraFrissites();
  return e.helyes;
}

// The help's entry of a message as the check or the run reported it: the
// entry whose title matches, "…" standing for a name or a number (as the
// desktop's help finds it); the help's start page when there is none.
let sugoBejegyzesek: Promise<[string, string, RegExp][]> | null = null;
async function uzenetSugo(szoveg: string): Promise<string> {
  sugoBejegyzesek ??= fetch("sugo/uzenetek.json")
    .then((v) => v.json() as Promise<[string, string, string][]>)
    .then((l) => l.map(([f, h, c]) => [f, h, new RegExp("^" + c.split("…").map((r) => r.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join(".*") + "$", "s")] as [string, string, RegExp]))
    .catch(() => []);
  let t = szoveg.replace(/\s+/g, " ").trim();
  if (t.startsWith("Futási hiba! ") && t.length > 13) t = t.slice(13);
  const b = t ? (await sugoBejegyzesek).find(([, , m]) => m.test(t)) : undefined;
  return b ? `sugo/${b[0]}#${b[1]}` : "sugo/index.html";
}

function hibaHelyre(h: Hiba): void {
  const lap = h.hol === "konstansok" ? -2 : h.hol === "tipusok" ? -1 : h.modul;
  lapValtas(lap);
  if (h.hol === "tablazat") {
    ($("tablazat").querySelectorAll("tbody tr")[h.sor - 1]?.querySelector("input") as HTMLInputElement | null)?.focus();
    return;
  }
  sorMutatas(h.sor);
}

function sorMutatas(sor: number): void {
  const d = szerkeszto.state.doc;
  if (sor < 0 || sor >= d.lines) return;
  const l = d.line(sor + 1);
  szerkeszto.dispatch({ selection: { anchor: l.from }, scrollIntoView: true });
  szerkeszto.focus();
}

async function futtatas(lepesenkent: boolean): Promise<void> {
  if (!fut()) {
    if (!ellenorzott && !(await ellenorzes(false))) return;
    konzolTorles();
  }
  fulValtas("konzolDoboz");
  allapot = { ...(allapot ?? ({} as Allapot)), fut: true };
  gombok();
  allapotSzoveg(lepesenkent ? "Lépésenkénti futtatás" : "Futás…");
  await keres({ t: "futtat", lepesenkent });
}

function leallitas(): void {
  worker.postMessage({ t: "leallit" });
  bevitelVege();
}

async function torespontValtas(sor: number): Promise<void> {
  if (aktLap < 0) return;
  if (!ellenorzott) {
    allapotSzoveg("Töréspontot az ellenőrzés után lehet beállítani.");
    return;
  }
  const v = await keres<number>({ t: "torespont", modul: aktLap, sor });
  const k = aktLap + ":" + sor;
  if (v === 1) torespontok.add(k);
  else if (v === 0) torespontok.delete(k);
  else allapotSzoveg(`A(z) ${sor + 1}. sorban nem kezdődik utasítás.`);
  jelolesFrissites();
}

function futasAllapot(a: Allapot, fa: [number, string][], vege: boolean): void {
  allapot = a;
  valtozokRajz(fa);
  gombok();
  if (a.fut && a.lepesenkent) {
    if (a.modul !== aktLap && a.modul >= 0) lapValtas(a.modul);
    else jelolesFrissites();
    sorMutatas(a.sor);
    allapotSzoveg(`Lépésenként: ${forras.modulok[a.modul]?.nev}, ${a.sor + 1}. sor`);
    void abraFrissites();
  } else if (!a.fut) {
    bevitelVege();
    billVege();
    jelolesFrissites();
    if (vege) {
      if (a.vege >= 2 && a.hibaModul >= 0) {
        if (a.hibaModul !== aktLap) lapValtas(a.hibaModul);
        sorMutatas(a.hibaSor);
      }
      allapotSzoveg(a.vege === 1 ? "A futás befejeződött." : a.hiba || "A futás leállt.");
    }
    void abraFrissites();
  }
}

function valtozokRajz(fa: [number, string][]): void {
  $("valtozok").textContent = fa.map(([szint, sz]) => "  ".repeat(szint) + sz).join("\n");
}

// "Hívási verem": the active calls, innermost first; a click shows the line.
function veremRajz(v: Hivas[]): void {
  const tb = $("verem").querySelector("tbody")!;
  tb.textContent = "";
  for (const h of v) {
    const tr = document.createElement("tr");
    for (const c of [h.nev, h.sor >= 0 ? String(h.sor + 1) : "", h.parameterek]) {
      const td = document.createElement("td");
      td.textContent = c;
      tr.appendChild(td);
    }
    tr.title = h.parameterek;
    tr.tabIndex = 0;
    const ugras = () => {
      if (h.sor < 0) return;
      if (h.modul !== aktLap) lapValtas(h.modul);
      sorMutatas(h.sor);
    };
    tr.onclick = ugras;
    tr.onkeydown = (e) => e.key === "Enter" && ugras();
    tb.appendChild(tr);
  }
}

// "Kifejezés lépései": each expression as written, then its rewrites.
function kifLepesekRajz(k: KifLepesek): void {
  $("kifCim").textContent = k.cim;
  const ul = $("kifLepesek");
  ul.textContent = "";
  for (const kif of k.kifejezesek) {
    const li = document.createElement("li");
    const fej = document.createElement("strong");
    fej.textContent = kif.lepesek[0]?.[1] ?? kif.kif;
    li.appendChild(fej);
    const al = document.createElement("ul");
    for (const [fajta, sz] of kif.lepesek.slice(1)) {
      const e = document.createElement("li");
      e.className = ["atiras", "hivas", "hiba"][fajta] ?? "";
      e.textContent = (["→ ", "↳ ", "Hiba: "][fajta] ?? "") + sz;
      al.appendChild(e);
    }
    li.appendChild(al);
    ul.appendChild(li);
  }
}

// The steps of the expression selected in the code editor.
async function kijeloltLepesek(): Promise<void> {
  const sel = szerkeszto.state.selection.main;
  const kif = szerkeszto.state.sliceDoc(sel.from, sel.to).trim();
  if (aktLap < 0 || !kif) {
    allapotSzoveg("Jelöljön ki egy kifejezést a kódban!");
    return;
  }
  // Between the slices of a continuous run it would see values in passing.
  if (fut() && !allapot?.lepesenkent) {
    allapotSzoveg("A kifejezés lépései csak megállított futás közben láthatók!");
    return;
  }
  if (!ellenorzott && !(await ellenorzes(false))) return;
  kifLepesekRajz(await keres<KifLepesek>({ t: "kif_kijelolt", modul: aktLap, kif }));
}

async function abraFrissites(): Promise<void> {
  const el = $("abra");
  if (aktLap < 0 || !ellenorzott || (fut() && !allapot?.lepesenkent)) {
    el.textContent = aktLap < 0 ? "" : "Az ábra a szintaktikai ellenőrzés után rajzolható meg.";
    return;
  }
  const fajta = Number((document.querySelector('input[name="abra"]:checked') as HTMLInputElement).value);
  el.innerHTML = await keres<string>({ t: "abra", modul: aktLap, fajta });
}

// ---- console, screen, messages -----------------------------------------------------------------

// The console keeps its last lines and characters, as many as a person can
// read back; a program printing without end does not fill the memory.
let konzolSorok: string[] = [];
const KONZOL_MAX_SOR = 100000;
const KONZOL_MAX_KAR = 1 << 20;
let konzolKar = 0;
let konzolRajzKell = false;

function konzolTorles(): void {
  konzolSorok = [];
  konzolKar = 0;
  $("konzol").textContent = "";
}

function konzolIras(d: [number, string][]): void {
  for (const [mit, sz] of d) {
    if (mit === 2) {
      konzolSorok = [];
      konzolKar = 0;
    } else if (mit === 1) {
      konzolSorok.push("");
    } else {
      if (!konzolSorok.length) konzolSorok.push("");
      konzolSorok[konzolSorok.length - 1] += sz;
      konzolKar += sz.length;
    }
  }
  if (konzolSorok.length > KONZOL_MAX_SOR) konzolSorok.splice(0, konzolSorok.length - KONZOL_MAX_SOR);
  while (konzolKar > KONZOL_MAX_KAR && konzolSorok.length) {
    const elso = konzolSorok[0];
    const tobb = konzolKar - KONZOL_MAX_KAR;
    if (konzolSorok.length > 1 && elso.length <= tobb) {
      konzolSorok.shift();
      konzolKar -= elso.length;
    } else {
      konzolSorok[0] = elso.slice(Math.min(tobb, elso.length));
      konzolKar -= Math.min(tobb, elso.length);
      break;
    }
  }
  // Drawn once a frame, however fast the program prints.
  if (!konzolRajzKell) {
    konzolRajzKell = true;
    requestAnimationFrame(() => {
      konzolRajzKell = false;
      const k = $("konzol");
      // The pane shows the end; "Másolás" of the whole is a later matter.
      const sz = konzolSorok.slice(-5000).join("\n");
      k.textContent = sz.length > 200000 ? sz.slice(-200000) : sz;
      k.scrollTop = k.scrollHeight;
    });
  }
}

let adatKeresDb = 0;

function adatKeres(felirat: string, hossz: number): void {
  ++adatKeresDb;
  fulValtas("konzolDoboz");
  const f = $<HTMLFormElement>("bevitel");
  f.hidden = false;
  $("bevitelFelirat").textContent = felirat + ":";
  const m = $<HTMLInputElement>("bevitelMezo");
  m.value = "";
  if (hossz > 0) m.maxLength = hossz;
  else m.removeAttribute("maxLength");
  m.focus();
}

function bevitelVege(): void {
  $<HTMLFormElement>("bevitel").hidden = true;
}

$<HTMLFormElement>("bevitel").onsubmit = (e) => {
  e.preventDefault();
  const v = $<HTMLInputElement>("bevitelMezo").value;
  bevitelVege();
  worker.postMessage({ t: "adat", ertek: v });
};
$("bevitelMegse").onclick = () => {
  bevitelVege();
  worker.postMessage({ t: "adat", ertek: null });
};
$("bevitelMezo").onkeydown = (e) => {
  if (e.key === "Escape") {
    bevitelVege();
    worker.postMessage({ t: "adat", ertek: null });
  }
};

const SOROK = 40, OSZLOPOK = 80;
const cellak: string[][] = Array.from({ length: SOROK }, () => Array(OSZLOPOK).fill(" "));
const szinek: number[][] = Array.from({ length: SOROK }, () => Array(OSZLOPOK).fill(0));

function kepernyoIras(sor: number, oszlop: number, sz: string, szin: number): void {
  if (sor === 0) {
    for (const r of cellak) r.fill(" ");
    for (const r of szinek) r.fill(0);
    return;
  }
  const k = [...sz];
  for (let i = 0; i < k.length && oszlop - 1 + i < OSZLOPOK; ++i) {
    cellak[sor - 1][oszlop - 1 + i] = k[i];
    szinek[sor - 1][oszlop - 1 + i] = szin;
  }
}

const hex = (bgr: number) => "#" + [bgr & 255, (bgr >> 8) & 255, (bgr >> 16) & 255].map((v) => v.toString(16).padStart(2, "0")).join("");

function kepernyoRajz(): void {
  const el = $("kepernyo");
  el.textContent = "";
  for (let s = 0; s < SOROK; ++s) {
    let o = 0;
    while (o < OSZLOPOK) {
      let v = o;
      while (v < OSZLOPOK && szinek[s][v] === szinek[s][o]) ++v;
      const span = document.createElement("span");
      span.style.color = hex(szinek[s][o]);
      span.textContent = cellak[s].slice(o, v).join("");
      el.appendChild(span);
      o = v;
    }
    el.appendChild(document.createTextNode("\n"));
  }
}

// Keys as the desktop reports them: Windows virtual-key codes, and the
// internal code of the character typed.
const VK: Record<string, number> = {
  Backspace: 8, Tab: 9, Enter: 13, Escape: 27, " ": 32, PageUp: 33, PageDown: 34, End: 35, Home: 36,
  ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Insert: 45, Delete: 46,
};
const KAR: Record<string, number> = { Backspace: 8, Tab: 9, Enter: 13, Escape: 27 };

function belsoKod(c: string): number {
  const k = c.codePointAt(0) ?? -1;
  const kulon: Record<number, number> = { 0x150: 213, 0x170: 219, 0x151: 245, 0x171: 251 };
  if (k in kulon) return kulon[k];
  return k >= 0 && k <= 255 ? k : -1;
}

let billVar = false;

function billKeres(felirat: string): void {
  fulValtas("kepernyoDoboz");
  const b = $("billKeres");
  b.hidden = false;
  b.textContent = felirat.split("\n").join(" — ");
  billVar = true;
  $("kepernyo").focus();
}

function billVege(): void {
  billVar = false;
  $("billKeres").hidden = true;
}

document.addEventListener("keydown", (e) => {
  if (billVar) {
    let vk = VK[e.key] ?? -1;
    if (/^F([1-9]|1[0-2])$/.test(e.key)) vk = 111 + Number(e.key.slice(1));
    else if (/^[a-z0-9]$/i.test(e.key)) vk = e.key.toUpperCase().charCodeAt(0);
    const kar = e.key.length === 1 ? belsoKod(e.key) : KAR[e.key] ?? -1;
    if (vk < 0 && kar < 0) return;
    e.preventDefault();
    // The worker keeps asking until the request accepts a key.
    worker.postMessage({ t: "bill", kod: (vk + 1) * 512 + (kar + 1) });
    billVege();
    return;
  }
  gyorsbillentyu(e);
}, true);

function gyorsbillentyu(e: KeyboardEvent): void {
  const parancs =
    (e.key === "F9" && e.ctrlKey) || (e.altKey && e.key.toLowerCase() === "e") ? "ellenorzes"
    : e.key === "F9" || (e.altKey && e.key.toLowerCase() === "r") ? "futtatas"
    : e.key === "F8" || (e.altKey && e.key.toLowerCase() === "l") ? "lepes"
    : (e.key === "F2" && e.ctrlKey) || (e.altKey && e.key.toLowerCase() === "s") ? "leallitas"
    : e.ctrlKey && e.key.toLowerCase() === "s" ? "mentes"
    : e.ctrlKey && e.key.toLowerCase() === "o" ? "megnyitas"
    : e.key === "F1" ? "sugo"
    : "";
  if (!parancs) return;
  e.preventDefault();
  ({
    ellenorzes: () => !fut() && void ellenorzes(),
    futtatas: () => void futtatas(false),
    lepes: () => void futtatas(true),
    leallitas: () => fut() && leallitas(),
    mentes: () => void mentes(),
    megnyitas: () => !fut() && $("fajlValaszto").click(),
    sugo: () => window.open("sugo/index.html", "_blank", "noopener"),
  } as Record<string, () => void>)[parancs]();
}

function uzenet(fajta: number, szoveg: string): void {
  const d = document.createElement("div");
  d.className = "uzenet " + ["figy", "hiba", "inf"][fajta];
  d.setAttribute("role", fajta === 1 ? "alert" : "status");
  const cim = ["Figyelmeztetés", "Hiba", "Információ"][fajta] ?? "";
  d.innerHTML = `<strong></strong> <span></span> <button aria-label="Bezárás">×</button>`;
  d.querySelector("strong")!.textContent = cim + ":";
  d.querySelector("span")!.textContent = szoveg;
  d.querySelector("button")!.onclick = () => d.remove();
  // A few at a time: older notes give way, the panes stay visible; a new
  // piece of information replaces the last one, it also stands in the status bar.
  const doboz = $("uzenetek");
  if (fajta === 2) {
    doboz.querySelectorAll(".uzenet.inf").forEach((e) => e.remove());
    allapotSzoveg(szoveg);
  }
  while (doboz.children.length >= 3) doboz.firstElementChild!.remove();
  doboz.appendChild(d);
  setTimeout(() => d.remove(), fajta === 1 ? 15000 : fajta === 2 ? 4000 : 6000);
}

function kerdes(szoveg: string): void {
  const a = $<HTMLDialogElement>("kerdesAblak");
  $("kerdesSzoveg").textContent = szoveg;
  a.querySelectorAll("button").forEach((b) => {
    b.onclick = () => {
      a.close();
      worker.postMessage({ t: "kerdes_valasz", valasz: Number(b.value) });
    };
  });
  a.onkeydown = (e) => {
    const k = e.key.toLowerCase();
    if (k === "i" || k === "n") (a.querySelectorAll("button")[k === "i" ? 0 : 1] as HTMLButtonElement).click();
  };
  a.oncancel = () => worker.postMessage({ t: "kerdes_valasz", valasz: 2 });
  a.showModal();
}

function fulValtas(id: string): void {
  document.querySelectorAll("#also .fulek button").forEach((b) => b.classList.toggle("aktiv", (b as HTMLElement).dataset.ful === id));
  document.querySelectorAll("#also .ful").forEach((f) => f.classList.toggle("aktiv", f.id === id));
  $("fo").classList.toggle("kepernyos", id === "kepernyoDoboz");
}
document.querySelectorAll<HTMLElement>("#also .fulek button").forEach((b) => (b.onclick = () => fulValtas(b.dataset.ful!)));

// ---- files ------------------------------------------------------------------------------------------

async function megnyitas(nev: string, bajtok: Uint8Array, adatok: { nev: string; bajtok: Uint8Array }[] = []): Promise<void> {
  const f = await keres<Forras | null>({ t: "megnyit", nev, bajtok, adatok });
  if (!f) return;
  forras = f;
  fajlNev = nev;
  localStorage.setItem(TAROLO + ".fajl", nev);
  forrasElkuldve = true;
  ellenorzott = false;
  hibak = [];
  torespontok.clear();
  allapotok.clear();
  tarolas();
  valtozokRajz([]);
  aktLap = 0;
  szerkeszto.setState(allapotLap(0));
  lapokRajz();
  tablazatRajz();
  $("hibak").textContent = "";
  $("eredmeny").textContent = "";
  konzolTorles();
  allapotSzoveg(`Megnyitva: ${nev}`);
  void abraFrissites();
}

async function mentes(): Promise<void> {
  await forrasKuldes();
  const bajtok = await keres<Uint8Array | null>({ t: "ment", nev: fajlNev });
  if (!bajtok) return;
  letoltes(fajlNev, bajtok);
  allapotSzoveg(`Mentve: ${fajlNev}`);
}

function letoltes(nev: string, bajtok: Uint8Array): void {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(new Blob([bajtok as BlobPart], { type: "text/plain" }));
  a.download = nev;
  document.body.appendChild(a);
  a.click();
  setTimeout(() => {
    URL.revokeObjectURL(a.href);
    a.remove();
  }, 1000);
}

$("btnUj").onclick = () => {
  if (!confirm("Új projektet kezdünk? A mostani projekt a böngészőből törlődik (előbb mentse, ha kell).")) return;
  void keres({ t: "fajlok_torlese" });
  forras = ujForras();
  fajlNev = forras.nev + ".txt";
  localStorage.removeItem(TAROLO + ".fajl");
  allapotok.clear();
  valtozott();
  aktLap = 0;
  szerkeszto.setState(allapotLap(0));
  hibak = [];
  valtozokRajz([]);
  $("hibak").textContent = "";
  $("eredmeny").textContent = "";
  lapokRajz();
  tablazatRajz();
};
$("btnMegnyitas").onclick = () => $("fajlValaszto").click();
$<HTMLInputElement>("fajlValaszto").onchange = async () => {
  const f = $<HTMLInputElement>("fajlValaszto").files?.[0];
  if (f) await megnyitas(f.name, new Uint8Array(await f.arrayBuffer()));
  $<HTMLInputElement>("fajlValaszto").value = "";
};
$("btnMentes").onclick = () => void mentes();
$("btnEllenorzes").onclick = () => void ellenorzes();
$("btnFuttatas").onclick = () => void futtatas(false);
$("btnLepes").onclick = () => void futtatas(true);
$("btnLeallitas").onclick = leallitas;
$("btnKijelolt").onclick = () => void kijeloltLepesek();

// "Beállítások": the ones the browser version honours, kept in the browser.
function beallitasokKuldes(): Promise<unknown> {
  return keres({ t: "beallitasok", b: beall });
}
function beallMezo(id: string): HTMLSelectElement | HTMLInputElement {
  return $(id) as HTMLSelectElement | HTMLInputElement;
}
$("btnBeallitasok").onclick = () => {
  const valaszto = (id: string, db: number, ertek: number) => {
    const s = $<HTMLSelectElement>(id);
    if (!s.options.length) for (let i = 1; i <= db; ++i) s.add(new Option(String(i), String(i)));
    s.value = String(ertek);
  };
  valaszto("beallBehuzas", 4, beall.behuzas);
  valaszto("beallTizedes", 16, beall.tizJegyek);
  valaszto("beallVerem", 25, beall.veremMelyseg);
  const n = $<HTMLInputElement>("beallNormalalak");
  n.checked = beall.normalalak;
  // As on the desktop: the decimals count only without the normal form.
  $<HTMLSelectElement>("beallTizedes").disabled = n.checked;
  n.onchange = () => ($<HTMLSelectElement>("beallTizedes").disabled = n.checked);
  $<HTMLDialogElement>("beallitasokAblak").showModal();
};
$("beallitasokOk").onclick = async () => {
  const uj: Beallitasok = {
    behuzas: Number(beallMezo("beallBehuzas").value),
    tizJegyek: Number(beallMezo("beallTizedes").value),
    normalalak: $<HTMLInputElement>("beallNormalalak").checked,
    veremMelyseg: Number(beallMezo("beallVerem").value),
  };
  $<HTMLDialogElement>("beallitasokAblak").close();
  const behuzasValtozott = uj.behuzas !== beall.behuzas;
  beall = uj;
  localStorage.setItem(BEALL_TAROLO, JSON.stringify(beall));
  await beallitasokKuldes();
  if (behuzasValtozott) {
    // The editors take the new unit (their texts are in the project already).
    allapotok.clear();
    szerkeszto.setState(allapotLap(aktLap));
    jelolesFrissites();
  }
};
$("beallitasokMegse").onclick = () => $<HTMLDialogElement>("beallitasokAblak").close();
document.querySelectorAll<HTMLInputElement>('input[name="abra"]').forEach((r) => (r.onchange = () => void abraFrissites()));

// The examples gallery (peldak/index.json, made when the site is built).
$("btnPeldak").onclick = async () => {
  const lista = $("peldaLista");
  lista.textContent = "";
  const csoportok: { csoport: string; peldak: { fajl: string; cim: string; leiras: string }[] }[] =
    await (await fetch("peldak/index.json")).json();
  for (const cs of csoportok) {
    const fej = document.createElement("li");
    fej.className = "csoport";
    fej.textContent = cs.csoport;
    lista.appendChild(fej);
    for (const p of cs.peldak) {
      const li = document.createElement("li");
      const b = document.createElement("button");
      b.textContent = p.cim;
      b.dataset.fajl = p.fajl;
      b.onclick = async () => {
        $<HTMLDialogElement>("peldakAblak").close();
        const bajtok = new Uint8Array(await (await fetch("peldak/" + p.fajl)).arrayBuffer());
        // The examples' data files come along, as they lie beside them on the desktop.
        const nevek: string[] = await (await fetch("peldak/adatfajlok.json")).json().catch(() => []);
        const adatok = await Promise.all(
          nevek.map(async (n) => ({ nev: n, bajtok: new Uint8Array(await (await fetch("peldak/" + n)).arrayBuffer()) })),
        );
        await megnyitas(p.fajl, bajtok, adatok);
      };
      const l = document.createElement("span");
      l.textContent = p.leiras;
      li.append(b, l);
      lista.appendChild(li);
    }
  }
  $<HTMLDialogElement>("peldakAblak").showModal();
};
$("peldakBezar").onclick = () => $<HTMLDialogElement>("peldakAblak").close();

async function fajlListaRajz(): Promise<void> {
  const fajlok = await keres<{ nev: string; meret: number }[]>({ t: "fajlok" });
  const ul = $("fajlLista");
  ul.textContent = "";
  if (!fajlok.length) ul.textContent = "Nincs adatfájl.";
  for (const f of fajlok) {
    const li = document.createElement("li");
    const b = document.createElement("button");
    b.textContent = "Letöltés";
    b.onclick = async () => letoltes(f.nev, await keres<Uint8Array>({ t: "fajl_ki", nev: f.nev }));
    li.append(`${f.nev} (${f.meret} bájt) `, b);
    ul.appendChild(li);
  }
}
$("btnFajlok").onclick = async () => {
  await fajlListaRajz();
  $<HTMLDialogElement>("fajlokAblak").showModal();
};
$("fajlokBezar").onclick = () => $<HTMLDialogElement>("fajlokAblak").close();
$("fajlFeltoltes").onclick = () => $("adatValaszto").click();
$<HTMLInputElement>("adatValaszto").onchange = async () => {
  for (const f of Array.from($<HTMLInputElement>("adatValaszto").files ?? []))
    await keres({ t: "fajl_be", nev: f.name, bajtok: new Uint8Array(await f.arrayBuffer()) });
  $<HTMLInputElement>("adatValaszto").value = "";
  await fajlListaRajz();
};

// ---- start ----------------------------------------------------------------------------------------

lapokRajz();
tablazatRajz();
kepernyoRajz();
gombok();
kesz.then(async () => {
  await beallitasokKuldes();
  allapotSzoveg("Kész.");
  document.body.dataset.kesz = "1";
});

// For the UI tests and the console of the browser's developer tools.
(window as any).brevio = {
  forras: () => forras,
  allapot: () => allapot,
  konzol: () => konzolSorok.join("\n"),
  adatKeresDb: () => adatKeresDb,
};
