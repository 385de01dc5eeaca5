/*
 * Builds the program's constants, types and variables from the project's source texts and table
 * cells, storing each error under the index of its line or row. Each stage first empties or resets
 * what it fills, so a repeated check starts afresh, and then adds only the declarations that pass
 * their checks. Helpers return an error text, empty on success, and HibaRogzites stores it and
 * raises the shared flag; TipusDeklaracio records its own errors because a record spans several
 * lines. Later declarations are checked against a TProgram that already holds the earlier ones.
 */
#include "ellenorzes/Deklaracio.h"

#include <algorithm>

#include "adat/FajlValtozo.h"
#include "adat/Konstans.h"
#include "adat/Tipus.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/TombKonstans.h"
#include "kifejezes/UKifKiert.h"
#include "ellenorzes/NevUtkozes.h"
#include "nyelv/Azonosito.h"
#include "nyelv/Jelleg.h"
#include "adat/TipusLeiras.h"
#include "nyelv/USeged.h"

// ---- error lists --------------------------------------------------------------

void HibaRogzites(std::vector<std::string>& lista, int k, std::string_view hiba, TSzintEllJelzok& jelzok) {
  if (hiba.empty()) return;
  // Raised before the index is checked, so an error that has no place in the list still makes the
  // check fail.
  jelzok.Hiba = true;
  if (k < 0 || k >= static_cast<int>(lista.size())) {
    Ejnye(Fmt(B("A hibalista indexe (%d) kívül esik a listán (%d)!"), k, static_cast<int>(lista.size())));
    return;
  }
  if (lista[k].empty()) lista[k] = hiba;
}

bool VanHiba(const std::vector<std::string>& lista) {
  for (const auto& h : lista)
    if (!h.empty()) return true;
  return false;
}

int HibaDb(const std::vector<std::string>& lista) {
  int db = 0;
  for (const auto& h : lista)
    if (!h.empty()) ++db;
  return db;
}

// ---- split -----------------------------------------------------------------------

// The space search skips quoted text as the "=" search does, so an array
// constant may hold strings with spaces (the identifier never contains one).
TDeklaracioReszek DeklaracioFelbontas(std::string_view sor) {
  TDeklaracioReszek d;
  // Positions count from 1 and 0 means not found. "A -1" gives "A" and "-1"; "A=(1,2)" has no
  // space and gives "A" and "(1,2)" with Egyenloseg set. The space wins, so "A =5" gives "A" and
  // "=5" without the flag.
  if (int sz = PosKivul(" ", sor)) {
    d.Azon = sor.substr(0, sz - 1);
    d.Maradek = Trim(sor.substr(sz));
  } else if (int e = PosKivul("=", sor)) {
    d.Azon = sor.substr(0, e - 1);
    d.Maradek = Trim(sor.substr(e));
    d.Egyenloseg = true;
  } else {
    d.Azon = sor;
  }
  return d;
}

// ---- constants ------------------------------------------------------------------------

namespace {

// "(" + elements joined by "," + ")" for elements [tol, tol + db).
void ElemekHozzafuzese(std::string& s, const std::vector<std::string>& elemek, int tol, int db) {
  s += '(';
  for (int i = 0; i < db; ++i) {
    if (i > 0) s += ',';
    s += elemek[tol + i];
  }
  s += ')';
}

// Rebuilds the value text from the parsed elements and passes it on beside the text of the
// declaration. Elements 1, 2, 3, 4 become "(1,2,3,4)" in one dimension and "((1,2),(3,4))" as two
// rows of two.
std::unique_ptr<TKonstans> TombKonstansLetrehozas(const std::string& azon, const std::string& stErtek,
                                                  const TTombKonstans& t) {
  std::string kifErt;
  if (t.Dimenzio == 1) {
    ElemekHozzafuzese(kifErt, t.Elemek, 0, t.ElemDb);
    return std::make_unique<TEgydimtombKonstans>(azon, stErtek, std::move(kifErt), t.ElemTipus);
  }
  kifErt += '(';
  for (int r = 0; r < t.SorDb; ++r) {
    if (r > 0) kifErt += ',';
    // Elements lie row after row: with 3 columns, row 1 takes elements 3 to 5.
    ElemekHozzafuzese(kifErt, t.Elemek, r * t.OszlopDb, t.OszlopDb);
  }
  kifErt += ')';
  return std::make_unique<TKetdimtombKonstans>(azon, stErtek, std::move(kifErt), t.ElemTipus);
}

// One non-empty line of the constants text; on success the constant is
// appended to Konstansok. Returns the error text.
std::string KonstansSor(TProjekt& p, std::string_view nyers) {
  TElokeszitettSor e = ForrasKodSorElokeszites(nyers, false, true, false, p.Program.Beall.Behuzas);
  if (!e.Hiba.empty()) return e.Hiba;
  if (Ures(e.Sor)) return {};
  if (e.Szint != 0) return B("Egy konstans deklarálása nem lehet behúzva!");

  int poz = 0;
  std::string azon = ElsoAzonosito(e.Sor, 1, poz);
  if (azon.empty()) return B("Hiányzó azonosító!");
  if (poz != 1) return B("A deklaráció nem azonosítóval kezdődik!");

  // Compacting only the rest keeps the space in "A -1" that ends the identifier.
  std::string maradek = Tomorites(std::string_view(e.Sor).substr(azon.size()));
  if (maradek.empty()) return B("Hiányzó érték!");
  std::string sor = azon;
  // The space is put back only before a plain value. In "A =(1,2)" it would be found before the
  // "=", and the array would be taken for an expression.
  if (maradek.front() != '=') sor += ' ';
  sor += maradek;
  TDeklaracioReszek d = DeklaracioFelbontas(sor);

  std::string hiba;
  if (!DeklaraltAzonositoEll(p.Program, d.Azon, true, afKonstans, 0, hiba)) return hiba;

  std::unique_ptr<TKonstans> k;
  // The "=" alone decides the kind: with it the rest must be an array constant, without it an
  // expression that is evaluated at once, its result giving the constant's value and type.
  if (d.Egyenloseg) {
    TTombKonstans t;
    if (!TombKonstans(d.Maradek, t, p.Program.KonstKifKiert)) return t.Hiba.empty() ? B("Hibás tömbkonstans!") : t.Hiba;
    k = TombKonstansLetrehozas(d.Azon, d.Maradek, t);
  } else {
    TKifEredmenyRek er;
    hiba = KifKiertFuttatas(p.Program, d.Maradek, true, true, er, -1, true);
    if (!hiba.empty()) return hiba;
    k = KonstansLetrehozas(d.Azon, d.Maradek, er.erErt, er.erTipSsz);
  }
  if (k) p.Program.Konstansok.Add(d.Azon, std::move(k));
  return {};
}

}  // namespace

void KonstansokEllenorzese(TProjekt& p, TSzintEllJelzok& jelzok) {
  p.Program.KonstansokAlaphelyzet();
  // One entry per source line, empty lines included, so an error's index is its line's index.
  p.Program.KonstHibak.assign(p.Forras.KonstansSzoveg.size(), {});
  for (size_t i = 0; i < p.Forras.KonstansSzoveg.size(); ++i) {
    if (p.Forras.KonstansSzoveg[i].empty()) continue;
    std::string hiba = KonstansSor(p, p.Forras.KonstansSzoveg[i]);
    if (!hiba.empty()) HibaRogzites(p.Program.KonstHibak, static_cast<int>(i), hiba, jelzok);
  }
}

// ---- types ------------------------------------------------------------------------------

namespace {

TElokeszitettSor TipusSorElokeszites(const TProgram& p, std::string_view nyers) {
  return ForrasKodSorElokeszites(nyers, false, true, true, p.Beall.Behuzas);
}

// Looks at the raw line: an empty line ends a record, while a line of spaces belongs to it and is
// passed over as blank.
bool MezoSor(std::string_view nyers) { return !nyers.empty() && nyers.front() == ' '; }

// The declaration starting at line i. Errors are recorded as they are found;
// returns the index of the next line to examine.
size_t TipusDeklaracio(TProjekt& p, size_t i, TSzintEllJelzok& jelzok) {
  const std::vector<std::string>& szoveg = p.Forras.TipusSzoveg;
  auto rogzit = [&](size_t sor, std::string_view hiba) {
    HibaRogzites(p.Program.TipusHibak, static_cast<int>(sor), hiba, jelzok);
  };
  if (szoveg[i].empty()) return i + 1;
  TElokeszitettSor e = TipusSorElokeszites(p.Program, szoveg[i]);
  if (!e.Hiba.empty()) {
    rogzit(i, e.Hiba);
    return i + 1;
  }
  if (Ures(e.Sor)) return i + 1;
  if (e.Szint != 0) {
    rogzit(i, B("Egy típus deklarálása nem lehet behúzva!"));
    return i + 1;
  }

  TDeklaracioReszek d = DeklaracioFelbontas(e.Sor);
  // A wrong identifier is kept as the line's error, but a record's field lines
  // still belong to it and are passed over with it.
  std::string hiba;
  // The return value is not needed: hiba carries the outcome, and an error in the name takes
  // precedence over later ones on this line.
  DeklaraltAzonositoEll(p.Program, d.Azon, true, afTipus, 0, hiba);
  if (d.Egyenloseg) {
    rogzit(i, hiba.empty() ? Fmt(B("Az azonosítót (%s) nem típusleírás követi!"), d.Azon) : hiba);
    return i + 1;
  }

  // Anything that does not resolve to a record is complete on this one line. Its description is
  // examined only if the name was right, and the type is added only if both are.
  if (FeloldottTipusSorszam(d.Maradek) != tsRekord) {
    if (hiba.empty()) hiba = TipusLeirasEllenorzes(p.Program, d.Maradek, true, true).Hiba;
    if (hiba.empty())
      p.Program.Tipusok.Add(d.Azon, std::make_unique<TTipus>(p.Program, d.Azon, d.Maradek));
    else
      rogzit(i, hiba);
    return i + 1;
  }
  if (d.Maradek != "Rekord") {
    // The indented lines after it are then read as declarations of their own.
    rogzit(i, hiba.empty() ? Fmt(B("Az azonosítót (%s) nem a Rekord szó követi!"), d.Azon) : hiba);
    return i + 1;
  }

  // Record: the header's description grows by one ";"-part per field line.
  std::string leiras = d.Azon + " Rekord";
  // Stays on the header unless a field line turns out to be the cause, so errors in the name or in
  // the record as a whole are shown there.
  size_t hibaSor = i;
  std::vector<size_t> mezoSorok;  // the field lines that gave a field, in order
  size_t k = i + 1;
  for (; k < szoveg.size() && MezoSor(szoveg[k]); ++k) {
    // k must still move past the remaining field lines, or the caller would read them as
    // declarations and report each as wrongly indented.
    if (!hiba.empty()) continue;  // only the extent matters after an error
    TElokeszitettSor f = TipusSorElokeszites(p.Program, szoveg[k]);
    if (!f.Hiba.empty()) {
      hiba = std::move(f.Hiba);
      hibaSor = k;
    } else if (Ures(f.Sor)) {
      continue;
    } else if (f.Szint != 1) {
      hiba = B("A mező nem egy szinttel beljebb tagolt!");
      hibaSor = k;
    } else {
      leiras += ';';
      leiras += f.Sor;
      // A line holding ";" gives a field per part; each part points at it.
      mezoSorok.insert(mezoSorok.end(), static_cast<size_t>(std::count(f.Sor.begin(), f.Sor.end(), ';')) + 1, k);
    }
  }
  if (hiba.empty()) {
    TTipusEllenorzes te = TipusLeirasEllenorzes(p.Program, leiras, true, true);
    if (te.Jo()) {
      p.Program.Tipusok.Add(d.Azon, std::make_unique<TTipus>(p.Program, d.Azon, std::move(leiras)));
      return k;
    }
    hiba = std::move(te.Hiba);
    if (te.MezoIndex >= 1) {
      if (static_cast<size_t>(te.MezoIndex) <= mezoSorok.size()) hibaSor = mezoSorok[te.MezoIndex - 1];
      else Ejnye(B("Nincs meg a hibás sor a rekordtípusban!"));
    }
  }
  rogzit(hibaSor, hiba);
  // The first line after the record, also when it was wrong.
  return k;
}

}  // namespace

void TipusokEllenorzese(TProjekt& p, TSzintEllJelzok& jelzok) {
  p.Program.Tipusok.Clear();
  p.Program.TipusHibak.assign(p.Forras.TipusSzoveg.size(), {});
  // TipusDeklaracio chooses the next index, as a record takes several lines; it returns at least i
  // + 1, so the loop ends.
  for (size_t i = 0; i < p.Forras.TipusSzoveg.size();) i = TipusDeklaracio(p, i, jelzok);
}

// ---- variables ---------------------------------------------------------------------------

TValtozo* ValtozoLetrehozas(const TProjekt& p, TLista<TValtozo>& lista, const std::string& azon,
                            std::string_view leiras, int poz, int tipSsz) {
  std::unique_ptr<TValtozo> v;
  if (tipSsz == tsSzovFajl) {
    v = std::make_unique<TSzovFajlValtozo>(p.Program, azon);
  } else if (tipSsz == tsTipFajl) {
    std::string elemTipus;
    int elemTipSsz = 0;
    // The description is read again for its element type; a failure returns before the list is
    // touched.
    if (!TipFajlTipusElemzes(p.Program, leiras, elemTipus, elemTipSsz).empty()) {
      Ejnye(Fmt(B("Hibás típusos fájl leírás (%s)!"), leiras));
      return nullptr;
    }
    v = std::make_unique<TTipFajlValtozo>(p.Program, azon, leiras, elemTipus);
  } else {
    v = std::make_unique<TValtozo>(p.Program, azon, leiras, true);
  }
  // Taken before the move, since v is empty once the list owns the variable.
  TValtozo* eredmeny = v.get();
  if (poz < 0 || poz >= lista.Count()) {
    lista.Add(azon, std::move(v));
  } else {
    // Deleting and inserting at the same position leaves the other variables' indices as they
    // were.
    lista.Delete(poz);
    lista.Insert(poz, azon, std::move(v));
  }
  return eredmeny;
}

void TablazatJeloles(TTablazat& t, const std::vector<std::string>& valtHibak) {
  t.HibaOszlop = true;
  // Row 0 is the header. Rows beyond the end of valtHibak count as correct, and a correct row's
  // earlier mark is erased.
  for (int r = 1; r < t.RowCount(); ++r) {
    bool hibas = r < static_cast<int>(valtHibak.size()) && !valtHibak[r].empty();
    t.Cella(r, toHiba) = hibas ? "Hiba" : "";
  }
}

namespace {

// One filled row of module m's table; on success the variable is appended.
// Cells are used as typed, converted to internal codes.
std::string ValtozoSor(TProjekt& p, int m, const TTablazat::TSor& sor) {
  std::string azon = Utf8ToBelso(sor[toAzonosito]);
  std::string hiba;
  if (!DeklaraltAzonositoEll(p.Program, azon, true, afValtozo, m, hiba)) return hiba;
  // The resolved description is what gets checked and stored in the variable, not the type as
  // typed in the cell.
  std::string leiras = TipusFeloldas(p.Program, Utf8ToBelso(sor[toTipus]));
  TTipusEllenorzes te = TipusLeirasEllenorzes(p.Program, leiras, true, true);
  if (!te.Jo()) return te.Hiba;
  if (!JellegEll(sor[toJelleg])) return B("A jelleg adat nem megfelelő!");
  // Reached only when name, type and jelleg are all right, so Valtozok can be shorter than the
  // table: if row 2 of 3 is wrong, row 3's variable has index 1. Only ValtHibak follows the row
  // numbers.
  ValtozoLetrehozas(p, p.Program.Modulok[m].Valtozok, azon, leiras, -1, FeloldottTipusSorszam(leiras));
  return {};
}

}  // namespace

void ModulValtozoinakEllenorzese(TProjekt& p, int m, TSzintEllJelzok& jelzok) {
  if (m < 0 || m >= p.ModulDb()) {
    Ejnye(Fmt(B("Nem létező modul (%d)!"), m));
    return;
  }
  TModulProgram& modul = p.Program.Modulok[m];
  TModulForras& forras = p.Forras.Modulok[m];
  modul.Valtozok.Clear();
  const int sorDb = forras.Tablazat.RowCount();
  // The header row gets an entry too, which stays empty, so indices equal table rows.
  modul.ValtHibak.assign(sorDb, {});
  for (int r = 1; r < sorDb; ++r) {
    const TTablazat::TSor& sor = forras.Tablazat.Sorok[r];
    // An empty toFunkcio cell marks an unfilled row, expected only at the end of the table; it is
    // skipped without an error entry.
    if (sor[toFunkcio].empty()) {
      if (r != sorDb - 1) Ejnye(B("Üres a sor és nem az utolsó!"));
      continue;
    }
    std::string hiba = ValtozoSor(p, m, sor);
    if (!hiba.empty()) HibaRogzites(modul.ValtHibak, r, hiba, jelzok);
  }
  if (VanHiba(modul.ValtHibak)) {
    TablazatJeloles(forras.Tablazat, modul.ValtHibak);
    jelzok.Hiba = true;
  }
}

void ValtozokEllenorzese(TProjekt& p, TSzintEllJelzok& jelzok) {
  for (int m = 0; m < p.ModulDb(); ++m) ModulValtozoinakEllenorzese(p, m, jelzok);
}

int64_t ValtozokHelyigenye(const TProgram& p) {
  // Summed in 64 bits, as many large arrays together may exceed an int. Entries without an object
  // or a Tipus add nothing.
  int64_t osszeg = 0;
  for (const TModulProgram& m : p.Modulok)
    for (const auto& e : m.Valtozok)
      if (e.Obj && e.Obj->Tipus) osszeg += e.Obj->Tipus->Helyigeny;
  return osszeg;
}
