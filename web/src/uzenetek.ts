// The messages between the page and the worker that runs the core.

export interface Forras {
  nev: string;
  kodolas: string; // "cp1250", "utf8" or "utf8bom"
  konstansok: string[];
  tipusok: string[];
  modulok: { nev: string; tablazat: string[][]; kod: string[] }[];
}

export interface Hiba {
  hol: "konstansok" | "tipusok" | "tablazat" | "kod";
  modul: number;
  sor: number;
  szoveg: string;
  figy: boolean;
}

export interface Ellenorzes {
  helyes: boolean;
  eredmeny: string;
  attekintes: string;
  hibak: Hiba[];
}

export interface Allapot {
  fut: boolean;
  lepesenkent: boolean;
  modul: number;
  sor: number;
  vege: number; // 0 none, 1 normal end, 2 run-time error, 3 stop
  hiba: string;
  hibaModul: number;
  hibaSor: number;
  lepesek: number;
}

// One active call of the "Hívási verem", innermost first.
export interface Hivas {
  modul: number;
  nev: string;
  sor: number; // 0-based, -1 unknown
  parameterek: string;
}

// "Kifejezés lépései": each expression with its rows, fajta 0 a rewrite,
// 1 an own-function call, 2 the message that ended the evaluation.
export interface KifLepesek {
  cim: string;
  kifejezesek: { kif: string; lepesek: [number, string][] }[];
}

// The settings the browser version honours.
export interface Beallitasok {
  behuzas: number; // 1-4
  tizJegyek: number; // 1-16
  normalalak: boolean;
  veremMelyseg: number; // 1-25
}

// Page -> worker. Every request has an id; the worker answers with "valasz".
export type Keres =
  | { t: "megnyit"; id: number; nev: string; bajtok: Uint8Array; adatok?: { nev: string; bajtok: Uint8Array }[] }
  | { t: "fajlok_torlese"; id: number }
  | { t: "forras"; id: number; szoveg: string }
  | { t: "ellenoriz"; id: number }
  | { t: "futtat"; id: number; lepesenkent: boolean }
  | { t: "torespont"; id: number; modul: number; sor: number }
  | { t: "ment"; id: number; nev: string }
  | { t: "abra"; id: number; modul: number; fajta: number }
  | { t: "fajlok"; id: number }
  | { t: "fajl_be"; id: number; nev: string; bajtok: Uint8Array }
  | { t: "fajl_ki"; id: number; nev: string }
  | { t: "beallitasok"; id: number; b: Beallitasok }
  | { t: "azonosito"; id: number; azon: string }
  | { t: "kif_kijelolt"; id: number; modul: number; kif: string }
  | { t: "hibak_torlese"; id: number };

// Page -> worker without an answer.
export type Jelzes =
  | { t: "leallit" }
  | { t: "adat"; ertek: string | null }
  | { t: "kerdes_valasz"; valasz: number }
  | { t: "bill"; kod: number };

// Worker -> page.
export type Esemeny =
  | { t: "kesz" }
  | { t: "valasz"; id: number; ertek: unknown }
  | { t: "konzol"; darabok: [number, string][] }
  | { t: "kepernyo"; irasok: [number, number, string, number][] }
  | { t: "uzenet"; fajta: number; szoveg: string }
  | { t: "adatkeres"; tip: number; felirat: string; hossz: number }
  | { t: "kerdes"; szoveg: string }
  | { t: "billkeres"; fajta: number; felirat: string }
  | { t: "allapot" | "futas_vege"; allapot: Allapot; valtozok: [number, string][]; verem: Hivas[]; kifLepesek: KifLepesek };
