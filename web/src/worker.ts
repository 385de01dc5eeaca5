// The Web Worker that runs the core (brevio-web.js, WebAssembly). A running
// program never freezes the page: a continuous run goes in short slices with
// the worker's own event loop between them, where a stop gets in. A request
// that waits for the person (console input, a key, a question) suspends the
// WebAssembly run (Asyncify) until the page answers, so the site needs no
// cross-origin isolation and works from any static host.
import type { Allapot, Esemeny, Jelzes, Keres } from "./uzenetek";

declare const self: DedicatedWorkerGlobalScope;
declare function importScripts(...urls: string[]): void;
declare const BrevioModul: (opciok?: object) => Promise<Modul>;

interface Modul {
  ccall(nev: string, vissza: string | null, tipusok: string[], ertekek: unknown[], opciok?: { async: boolean }): any;
  FS: {
    mkdir(ut: string): void;
    writeFile(ut: string, adat: Uint8Array | string): void;
    readFile(ut: string): Uint8Array;
    readdir(ut: string): string[];
    stat(ut: string): { mode: number };
    isFile(mode: number): boolean;
    unlink(ut: string): void;
  };
}

const MAPPA = "/projekt/";
const SZELET_MS = 30;

let M: Modul;
let leallitas = false;
let fuggo: ((v: unknown) => void) | null = null;  // the waiting request's answer
let konzolSor: [number, string][] = [];
let kepernyoSor: [number, number, string, number][] = [];
let utolsoFa = 0;

function kuld(e: Esemeny): void {
  self.postMessage(e);
}

function urites(): void {
  if (konzolSor.length) {
    kuld({ t: "konzol", darabok: konzolSor });
    konzolSor = [];
  }
  if (kepernyoSor.length) {
    kuld({ t: "kepernyo", irasok: kepernyoSor });
    kepernyoSor = [];
  }
}

// Waits for the page's answer to a request; a stop answers it with null.
function varakozas<T>(e: Esemeny): Promise<T | null> {
  urites();
  kuld(e);
  return new Promise<T | null>((kesz) => {
    fuggo = (v) => {
      fuggo = null;
      kesz(v as T | null);
    };
  });
}

// What the core calls (src/web/WebFelulet.cpp).
(globalThis as any).BrevioWorker = {
  uzenet(fajta: number, szoveg: string) {
    urites();
    kuld({ t: "uzenet", fajta, szoveg });
  },
  konzol(mit: number, szoveg: string) {
    // Writes to one line go as one piece.
    const utolso = konzolSor[konzolSor.length - 1];
    if (mit === 0 && utolso && utolso[0] === 0) utolso[1] += szoveg;
    else konzolSor.push([mit, szoveg]);
    if (konzolSor.length > 2000 || (utolso && utolso[1].length > 1 << 20)) urites();
  },
  kepernyo(sor: number, oszlop: number, szoveg: string, szin: number) {
    kepernyoSor.push([sor, oszlop, szoveg, szin]);
    if (kepernyoSor.length > 2000) urites();
  },
  jeloles(_mit: number, _modul: number, _sor: number, _jel: number) {
    // The page asks for the state after each slice and step.
  },
  leallitasKerve(): boolean {
    return leallitas;
  },
  async adatbekeres(tip: number, kerdes: string): Promise<string | null> {
    if (leallitas) return null;
    const [felirat, hossz] = kerdes.split("\x1f");
    return varakozas<string>({ t: "adatkeres", tip, felirat, hossz: Number(hossz) || 0 });
  },
  async kerdes(szoveg: string): Promise<number> {
    if (leallitas) return 2;
    const v = await varakozas<number>({ t: "kerdes", szoveg });
    return v ?? 2;
  },
  async billentyu(fajta: number, felirat: string): Promise<number> {
    if (leallitas) return -1;
    const v = await varakozas<number>({ t: "billkeres", fajta, felirat });
    return v ?? -1;
  },
};

// One call into the core at a time: a request waits for the slice before it.
let lanc: Promise<unknown> = Promise.resolve();
function sorban<T>(f: () => T | Promise<T>): Promise<T> {
  const p = lanc.then(f);
  lanc = p.catch(() => undefined);
  return p;
}

const hivas = (nev: string, vissza: string | null, tipusok: string[] = [], ertekek: unknown[] = []) =>
  M.ccall(nev, vissza, tipusok, ertekek);
const aszinkron = (nev: string, vissza: string | null, tipusok: string[] = [], ertekek: unknown[] = []) =>
  Promise.resolve(M.ccall(nev, vissza, tipusok, ertekek, { async: true }));

function allapot(): Allapot {
  return JSON.parse(hivas("bw_allapot", "string"));
}
function valtozok(): [number, string][] {
  return JSON.parse(hivas("bw_valtozok", "string"));
}

function allapotKuldes(vege: boolean): void {
  urites();
  utolsoFa = Date.now();
  const a = allapot();
  // The call stack and the expression steps belong to a paused step-mode run.
  const lepes = a.fut && a.lepesenkent;
  kuld({
    t: vege ? "futas_vege" : "allapot",
    allapot: a,
    valtozok: valtozok(),
    verem: lepes ? JSON.parse(hivas("bw_hivasi_verem", "string")) : [],
    kifLepesek: lepes ? JSON.parse(hivas("bw_kif_lepesek", "string")) : { cim: "", kifejezesek: [] },
  });
}

async function futasHurok(): Promise<void> {
  for (;;) {
    const m: number = await sorban(() => aszinkron("bw_szelet", "number", ["number"], [SZELET_MS]));
    if (m !== 2) {
      await sorban(() => allapotKuldes(m === 0));
      return;
    }
    urites();
    // The watch tree follows a continuous run a few times a second.
    if (Date.now() - utolsoFa > 300) await sorban(() => allapotKuldes(false));
    await atadas();
  }
}

// Gives the worker's event loop its turn (a stop, an answer) and comes back
// at once: a message to itself, since nested timeouts wait 4 ms each.
const csatorna = new MessageChannel();
const varakozok: (() => void)[] = [];
csatorna.port1.onmessage = () => varakozok.shift()?.();
function atadas(): Promise<void> {
  return new Promise((r) => {
    varakozok.push(r);
    csatorna.port2.postMessage(0);
  });
}

function fajlLista(): { nev: string; meret: number }[] {
  return M.FS.readdir(MAPPA)
    .filter((n) => n !== "." && n !== ".." && M.FS.isFile(M.FS.stat(MAPPA + n).mode))
    .map((n) => ({ nev: n, meret: M.FS.readFile(MAPPA + n).length }));
}

function mappaUrites(): void {
  for (const f of fajlLista()) M.FS.unlink(MAPPA + f.nev);
}

// A name inside the folder, nothing else.
function biztosNev(nev: string): string {
  const n = nev.replace(/^.*[\\/]/, "");
  if (!n || n === "." || n === "..") throw new Error("Hibás fájlnév!");
  return n;
}

async function kereses(k: Keres): Promise<unknown> {
  switch (k.t) {
    case "megnyit": {
      // Each project has its own data files: the folder starts anew with it.
      mappaUrites();
      const ut = MAPPA + biztosNev(k.nev);
      M.FS.writeFile(ut, k.bajtok);
      for (const a of k.adatok ?? []) M.FS.writeFile(MAPPA + biztosNev(a.nev), a.bajtok);
      const ok = await aszinkron("bw_megnyitas", "number", ["string"], [ut]);
      return ok ? JSON.parse(hivas("bw_forras", "string")) : null;
    }
    case "forras":
      hivas("bw_forras_beallitas", null, ["string"], [k.szoveg]);
      return true;
    case "ellenoriz":
      return JSON.parse(await aszinkron("bw_ellenorzes", "string"));
    case "futtat": {
      leallitas = false;
      const folyamatos = await aszinkron("bw_futtatas", "number", ["number"], [k.lepesenkent ? 1 : 0]);
      if (folyamatos) void futasHurok();
      else allapotKuldes(!allapot().fut);
      return true;
    }
    case "torespont":
      return hivas("bw_torespont", "number", ["number", "number"], [k.modul, k.sor]);
    case "ment": {
      const ut = MAPPA + biztosNev(k.nev);
      const ok = await aszinkron("bw_mentes", "number", ["string"], [ut]);
      return ok ? M.FS.readFile(ut) : null;
    }
    case "abra":
      return hivas("bw_abra", "string", ["number", "number"], [k.modul, k.fajta]);
    case "fajlok":
      return fajlLista();
    case "fajl_be":
      M.FS.writeFile(MAPPA + biztosNev(k.nev), k.bajtok);
      return fajlLista();
    case "fajlok_torlese":
      mappaUrites();
      return true;
    case "fajl_ki":
      return M.FS.readFile(MAPPA + biztosNev(k.nev));
    case "beallitasok":
      hivas("bw_beallitasok", null, ["number", "number", "number", "number"],
        [k.b.behuzas, k.b.tizJegyek, k.b.normalalak ? 1 : 0, k.b.veremMelyseg]);
      return true;
    case "azonosito":
      return hivas("bw_szubrutin_azonosito", "string", ["string"], [k.azon]);
    case "kif_kijelolt":
      return JSON.parse(hivas("bw_kif_kijelolt", "string", ["number", "string"], [k.modul, k.kif]));
    case "hibak_torlese":
      hivas("bw_hibak_torlese", null);
      return true;
  }
}

function jelzes(j: Jelzes): void {
  switch (j.t) {
    case "leallit":
      leallitas = true;
      // A waiting request ends: the run stops as "Futás leállítása" does.
      if (fuggo) fuggo(null);
      void sorban(() => {
        hivas("bw_leallitas", null);
        allapotKuldes(!allapot().fut);
      });
      break;
    case "adat":
      if (fuggo) fuggo(j.ertek);
      break;
    case "kerdes_valasz":
      if (fuggo) fuggo(j.valasz);
      break;
    case "bill":
      if (fuggo) fuggo(j.kod);
      break;
  }
}

self.onmessage = (e: MessageEvent) => {
  const u = e.data as Keres | Jelzes;
  if (!("id" in u)) {
    jelzes(u);
    return;
  }
  sorban(() => kereses(u)).then(
    (ertek) => kuld({ t: "valasz", id: u.id, ertek }),
    (hiba) => {
      kuld({ t: "uzenet", fajta: 1, szoveg: String(hiba?.message ?? hiba) });
      kuld({ t: "valasz", id: u.id, ertek: null });
    },
  );
};

importScripts("brevio-web.js");
BrevioModul().then((m) => {
  M = m;
  try {
    M.FS.mkdir(MAPPA);
  } catch {
    // already there
  }
  kuld({ t: "kesz" });
});
