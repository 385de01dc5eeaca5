/*
 * Keeps a tree of texts as one flat list in depth-first order and fills it with constants and
 * variables. Parents, children and subtrees are derived from the node depths. One walker both
 * builds and refreshes: it visits arrays and records in the same order each time, and the node
 * count it returns gives a refresh its next index. ValtFaFrissit therefore needs a tree that
 * ValtFaKeszit built from the same variables; a depth mismatch is reported and ends the walk.
 * Changed texts are collected until ValtozasokNyugtazasa, unless a structural change is already
 * pending.
 */
#include "futtatas/FigyeloFa.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>

#include "adat/Konstans.h"
#include "adat/Tipus.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "ellenorzes/Deklaracio.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/TFelulet.h"
#include "felulet/Uzenetek.h"
#include "adat/TipusLeiras.h"
#include "projekt/Projekt.h"

// ---- TFigyeloFa ------------------------------------------------------------------

int TFigyeloFa::Szulo(int i) const {
  // The parent is the nearest earlier node of smaller depth. With depths 0, 1, 2, 1 the parent of
  // node 3 is node 0. Roots and invalid indices give -1.
  if (!ErvenyesIndex(i)) return -1;
  const int sz = csomopontok_[i].Szint;
  for (int j = i - 1; j >= 0; --j)
    if (csomopontok_[j].Szint < sz) return j;
  return -1;
}

// Returns the index just past the subtree, so [i, result) is the node with all its descendants.
// With depths 0, 1, 2, 1 the subtree of node 1 ends at 3. An invalid index comes back unchanged.
int TFigyeloFa::ReszfaVege(int i) const {
  if (!ErvenyesIndex(i)) return i;
  const int sz = csomopontok_[i].Szint;
  int j = i + 1;
  while (j < Count() && csomopontok_[j].Szint > sz) ++j;
  return j;
}

// Index -1 stands for the invisible parent of the roots, so it lists the nodes of depth 0; other
// invalid indices give an empty list.
std::vector<int> TFigyeloFa::Gyerekek(int i) const {
  std::vector<int> v;
  if (i != -1 && !ErvenyesIndex(i)) return v;
  const int sz = i < 0 ? 0 : csomopontok_[i].Szint + 1;
  const int vege = i < 0 ? Count() : ReszfaVege(i);
  for (int j = i + 1; j < vege; ++j)
    if (csomopontok_[j].Szint == sz) v.push_back(j);
  return v;
}

// A pending structural change covers all single text changes, so their marks are dropped.
// Insertion would also shift the indices stored in valtozott_.
void TFigyeloFa::SzerkezetValtozas() {
  szerkezetValtozott_ = true;
  for (int i : valtozott_)
    if (ErvenyesIndex(i)) csomopontok_[i].Valtozott = false;
  valtozott_.clear();
}

// Rebuilds jobbAg_, where entry d is the node of depth d on the path to the last node. Depths 0,
// 1, 2, 1 give {0, 3}: node 2 is not on that path. Hozzaad relies on this to recognise an append.
void TFigyeloFa::JobbAgSzamitas() {
  jobbAg_.clear();
  if (csomopontok_.empty()) return;
  int i = Count() - 1;
  jobbAg_.resize(csomopontok_[i].Szint + 1);
  for (int d = csomopontok_[i].Szint; d >= 0; --d) {
    while (csomopontok_[i].Szint > d) --i;
    jobbAg_[d] = i;
  }
}

void TFigyeloFa::Torles() {
  csomopontok_.clear();
  jobbAg_.clear();
  SzerkezetValtozas();
}

// Cutting a depth-first list at any point leaves a valid tree, since parents stand before their
// children. A negative n empties the tree; an n not below Count() changes nothing and marks
// nothing.
void TFigyeloFa::Csonkit(int n) {
  if (n < 0) n = 0;
  if (n >= Count()) return;
  SzerkezetValtozas();
  csomopontok_.resize(n);
  JobbAgSzamitas();
}

int TFigyeloFa::Hozzaad(int szulo, std::string szoveg) {
  if (szulo != -1 && !ErvenyesIndex(szulo)) return -1;
  const int szint = szulo < 0 ? 0 : csomopontok_[szulo].Szint + 1;
  SzerkezetValtozas();
  // Builds add under the rightmost path, which is an append; the general
  // case inserts after the parent's subtree.
  if (szulo < 0 || (szint - 1 < static_cast<int>(jobbAg_.size()) && jobbAg_[szint - 1] == szulo)) {
    csomopontok_.push_back(TCsomopont{std::move(szoveg), szint, false});
    // Shrinking drops the deeper entries, whose nodes are no longer on the path to the last node.
    jobbAg_.resize(szint + 1);
    jobbAg_[szint] = Count() - 1;
    return Count() - 1;
  }
  const int hely = ReszfaVege(szulo);
  csomopontok_.insert(csomopontok_.begin() + hely, TCsomopont{std::move(szoveg), szint, false});
  JobbAgSzamitas();
  return hely;
}

// True means the text really changed. The Valtozott flag keeps an index from entering the list
// twice, and nothing is listed while a structural change is pending.
bool TFigyeloFa::SzovegBeallit(int i, std::string_view szoveg) {
  if (!ErvenyesIndex(i)) return false;
  TCsomopont& c = csomopontok_[i];
  if (c.Szoveg == szoveg) return false;
  c.Szoveg.assign(szoveg);
  if (!szerkezetValtozott_ && !c.Valtozott) {
    c.Valtozott = true;
    valtozott_.push_back(i);
  }
  return true;
}

// From here on text changes are listed one by one again.
void TFigyeloFa::ValtozasokNyugtazasa() {
  for (int i : valtozott_)
    if (ErvenyesIndex(i)) csomopontok_[i].Valtozott = false;
  valtozott_.clear();
  szerkezetValtozott_ = false;
}

// ---- TFolyamatJelzo --------------------------------------------------------------

TFolyamatJelzo::TFolyamatJelzo(TFelulet& f, int64_t max)
    : felulet_(f), max_(max), lepeskoz_(std::max<int64_t>(1, max / 100)) {}

// The step is one hundredth of max, at least 1: for max 250 it is 2, so sizes of 1 are reported at
// every second call. Reaching max_ is reported regardless of the step.
void TFolyamatJelzo::Lepes(int64_t meret) {
  if (meret <= 0) return;
  pozicio_ += meret;
  // A bar has at most a few hundred pixels; finer steps only cost repaints.
  if (pozicio_ - jelzett_ >= lepeskoz_ || pozicio_ >= max_) Vegallapot();
}

// Reports the position reached, unless it was already reported, so an extra call at the end costs
// nothing. The cap at INT_MAX matches the one ValtFaKeszit puts on the maximum.
void TFolyamatJelzo::Vegallapot() {
  if (pozicio_ == jelzett_) return;
  jelzett_ = pozicio_;
  felulet_.FolyamatLepes(static_cast<int>(std::min<int64_t>(pozicio_, INT_MAX)));
}

// ---- building and refreshing -------------------------------------------------------

namespace {

// Internal codes to display text onto the end of out (CHR(1) as a double quote,
// as MegjelenitoSzoveg), without a temporary.
void MegjelenitoHozzafuz(std::string& out, std::string_view belso) {
  for (char ch : belso) {
    const auto c = static_cast<unsigned char>(ch);
    // Codes below 0x80 are a single byte in UTF-8 and are copied directly; the rest go through the
    // conversion table.
    if (c < 0x80) out.push_back(c == 1 ? '"' : ch);
    else UnicodeHozzafuz(out, MegjelenitoKod(c));
  }
}

void SzamHozzafuz(std::string& out, int64_t n) {
  // An int64_t needs at most 20 characters with its sign, so the conversion cannot run out of
  // room.
  char puffer[24];
  auto [vege, hiba] = std::to_chars(puffer, puffer + sizeof puffer, n);
  (void)hiba;
  out.append(puffer, vege);
}

// One walk over a value's subtree, building or refreshing. The text buffer is
// reused from node to node, so a refresh that finds a text unchanged
// allocates nothing for it.
class TFaBejaro {
 public:
  TFaBejaro(TFigyeloFa& fa, bool felrak, TFolyamatJelzo* folyamat)
      : Fa(fa), Felrak(felrak), Folyamat(folyamat) {}

  // The subtree of a value labelled cimke (internal-coded) at depth szint:
  // built as the last child of ind, or refreshed from node ind itself.
  // Returns the nodes added or walked; a failure is reported once and stops
  // the walk (Hibatlan false).
  int Ertek(std::string_view cimke, const TAdat* adat, std::string_view tipleir, int ind, int szint,
            int64_t meret);

  // Once false it stays false for this walker, and later Ertek calls return 0 without touching the
  // tree.
  bool Hibatlan = true;

 private:
  int Csomopont(std::string_view cimke, std::string_view tipleir, int ind, int szint);
  int Sor(const TElemTar& elemek, size_t elso, size_t db, std::string_view elemTip, int sajat, int szint,
          int64_t meret);
  void Hiba(std::string_view cimke, std::string_view tipleir, int ind, std::string_view mi);

  TFigyeloFa& Fa;
  bool Felrak;
  TFolyamatJelzo* Folyamat;
  std::string Puffer;
};

void TFaBejaro::Hiba(std::string_view cimke, std::string_view tipleir, int ind, std::string_view mi) {
  if (!Hibatlan) return;  // one report a walk; whatever follows stems from it
  Hibatlan = false;
  Ejnye(Fmt(B("Hiba az AdatToFa-ban! %s (Címke: %s, Típus: %s, Index: %d, Csomópontok: %d)"), mi, cimke,
            tipleir, ind, Fa.Count()));
}

// Puts the text in Puffer at its node: the new last child of ind (build) or
// node ind itself (refresh). Returns the node's index, -1 on failure.
int TFaBejaro::Csomopont(std::string_view cimke, std::string_view tipleir, int ind, int szint) {
  if (Felrak) {
    // Hozzaad takes its text by value, so Puffer is copied and keeps its capacity for the next
    // node.
    const int uj = Fa.Hozzaad(ind, Puffer);
    if (uj < 0) Hiba(cimke, tipleir, ind, B("Nincs ilyen szülő csomópont."));
    return uj;
  }
  // The depth check catches a walk that has slipped out of step with the tree before it overwrites
  // another node's text.
  if (!Fa.ErvenyesIndex(ind) || Fa.Szint(ind) != szint) {
    Hiba(cimke, tipleir, ind, B("A fa szerkezete eltér az adatokétól."));
    return -1;
  }
  Fa.SzovegBeallit(ind, Puffer);
  return ind;
}

int TFaBejaro::Ertek(std::string_view cimke, const TAdat* adat, std::string_view tipleir, int ind, int szint,
                     int64_t meret) {
  if (!Hibatlan) return 0;
  if (!adat) {
    Hiba(cimke, tipleir, ind, B("Nincs adat."));
    return 0;
  }
  Puffer.clear();
  MegjelenitoHozzafuz(Puffer, cimke);
  Puffer += ": ";
  MegjelenitoHozzafuz(Puffer, AdatToStr(adat, 3));
  // The text must be in the tree before descending, because the children reuse Puffer.
  const int sajat = Csomopont(cimke, tipleir, ind, szint);
  if (sajat < 0) return 0;
  // db counts this node first and then its descendants; during a refresh sajat + db is therefore
  // the index of the next node to visit.
  int db = 1;
  switch (adat->Fajta()) {
    case TAdatFajta::Egydimtomb: {
      const auto* t = static_cast<const TEgydimtombAdat*>(adat);
      // The size is shared out evenly for the progress display: 20 over 5 elements gives 4 each.
      // An empty array avoids the division by zero.
      const int64_t elemMeret = t->Adat.empty() ? 0 : meret / static_cast<int64_t>(t->Adat.size());
      db += Sor(t->Adat, 0, t->Adat.size(), t->ElemTipusLeiras, sajat, szint + 1, elemMeret);
      break;
    }
    case TAdatFajta::Ketdimtomb: {
      const auto* t = static_cast<const TKetdimtombAdat*>(adat);
      const int64_t elemDb = static_cast<int64_t>(t->Adat.size());
      const int64_t elemMeret = elemDb == 0 ? 0 : meret / elemDb;
      const size_t oszlopDb = static_cast<size_t>(t->OszlopDb);
      for (size_t r = 0; r < static_cast<size_t>(t->SorDb) && Hibatlan; ++r) {
        // For a 2 by 3 array of simple values at node 10, the rows are nodes 11 and 15, since a
        // row takes one node and its three elements. db ends at 9.
        int sorInd = sajat + db;
        if (Felrak) {
          Puffer.clear();
          SzamHozzafuz(Puffer, static_cast<int64_t>(r) + 1);
          Puffer += ". sor";
          sorInd = Csomopont(cimke, tipleir, sajat, szint + 1);
          if (sorInd < 0) break;
        } else if (!Fa.ErvenyesIndex(sorInd) || Fa.Szint(sorInd) != szint + 1) {
          // A row node keeps its text; only its place is checked.
          Hiba(cimke, tipleir, sorInd, B("A fa szerkezete eltér az adatokétól."));
          break;
        }
        // The elements lie row after row in one store, so row r starts at r * oszlopDb.
        db += 1 + Sor(t->Adat, r * oszlopDb, oszlopDb, t->ElemTipusLeiras, sorInd, szint + 2, elemMeret);
      }
      break;
    }
    case TAdatFajta::Rekord: {
      const auto* rek = static_cast<const TRekordAdat*>(adat);
      for (const auto& mezo : rek->Mezok) {
        if (!Hibatlan) break;
        if (!mezo) {
          Hiba(cimke, tipleir, sajat, B("Hiányzó mező."));
          break;
        }
        const TTipus* mt = mezo->Tipus.get();
        // When building, a field is added under the record's node; when refreshing, it is looked
        // up at the next index.
        db += Ertek(mezo->Azon, mezo->Ertek(), mt ? std::string_view(mt->TipusLeiras) : std::string_view(),
                    Felrak ? sajat : sajat + db, szint + 1, mt ? mt->Helyigeny : 0);
      }
      break;
    }
    default:
      // Only simple values move the progress on; counting an array or record too would add the
      // same bytes twice.
      if (Folyamat) Folyamat->Lepes(meret);
      break;
  }
  return db;
}

// The elements of an array or of a row, labelled by their 1-based index,
// under node sajat.
int TFaBejaro::Sor(const TElemTar& elemek, size_t elso, size_t elemDb, std::string_view elemTip, int sajat,
                   int szint, int64_t meret) {
  int db = 0;
  char szam[24];
  for (size_t k = 0; k < elemDb && Hibatlan; ++k) {
    auto [vege, hiba] = std::to_chars(szam, szam + sizeof szam, k + 1);
    (void)hiba;
    // Declared outside the call so that a temporary element placed in it lives until Ertek has
    // finished with the pointer.
    std::unique_ptr<TAdat> ideiglenes;
    db += Ertek(std::string_view(szam, static_cast<size_t>(vege - szam)), elemek.Nezet(elso + k, ideiglenes),
                elemTip, Felrak ? sajat : sajat + 1 + db, szint, meret);
  }
  return db;
}

// The depth a new child of ind (build) or node ind itself (refresh) has.
int KezdoSzint(const TFigyeloFa& fa, int ind, bool felrak) {
  // Without a valid node the depth is 0, which for a build means a new root.
  if (felrak) return fa.ErvenyesIndex(ind) ? fa.Szint(ind) + 1 : 0;
  return fa.ErvenyesIndex(ind) ? fa.Szint(ind) : 0;
}

}  // namespace

void AdatToFa(std::string_view cimke, const TAdat* adat, TFigyeloFa& fa, int& db, std::string_view tipleir,
              int ind, int64_t AktMeret, bool felrak, TFolyamatJelzo* folyamat) {
  TFaBejaro b(fa, felrak, folyamat);
  // db receives the number of nodes added or walked, and 0 if the first node already failed.
  db = b.Ertek(cimke, adat, tipleir, ind, KezdoSzint(fa, ind, felrak), AktMeret);
}

// ---- constants tree ----------------------------------------------------------------

void EgyKonstFelvesz(const TKonstans& k, TFigyeloFa& fa, int sInd) {
  // Index -1 must be refused here, since Hozzaad would accept it and make the constant a root.
  if (!fa.ErvenyesIndex(sInd)) {
    Ejnye(Fmt(B("Hiba a KonstFaKeszit-ben! Érvénytelen csomópontindex (EgyKonstFelvesz: %s, %d, %d)"), k.Azon,
              sInd, fa.Count()));
    return;
  }
  const TAdat* a = k.Adat();
  if (a && (a->Fajta() == TAdatFajta::Egydimtomb || a->Fajta() == TAdatFajta::Ketdimtomb)) {
    int elemTip = 0;
    if (const auto* t = dynamic_cast<const TEgydimtombKonstans*>(&k)) elemTip = t->ElemTip;
    else if (const auto* t2 = dynamic_cast<const TKetdimtombKonstans*>(&k)) elemTip = t2->ElemTip;
    int db = 0;
    // The size is 0 because no progress is shown for constants.
    AdatToFa(k.Azon, a, fa, db, TipusNev(elemTip), sInd, 0, true);
    return;
  }
  // Simple constants show their value in display form: characters between
  // apostrophes, strings between quotes.
  std::string s;
  MegjelenitoHozzafuz(s, k.Azon);
  s += ": ";
  MegjelenitoHozzafuz(s, AdatToStr(a, 3));
  fa.Hozzaad(sInd, std::move(s));
}

// Mode 1 builds the fixed part and goes on to add the program's own constants, mode 2 adds these
// to a tree holding just the fixed part, and mode 3 adds only the newest constant.
void KonstFaKeszit(const TProjekt& p, TFigyeloFa& fa, int Hogy) {
  if (Hogy < 1 || Hogy > 3) {
    Ejnye(Fmt(B("Hiba a KonstFaKeszit-ben! Ismeretlen mód (Hogy: %d)"), Hogy));
    return;
  }
  if (Hogy == 1) {
    if (!fa.Ures()) {
      Ejnye(Fmt(B("Hiba a KonstFaKeszit-ben! A fa nem üres (Csomópontok: %d)"), fa.Count()));
      fa.Torles();
    }
    const int standard = fa.Hozzaad(-1, "Standard");
    for (const TKulcsKonstans& k : kKulcsKonstansok) fa.Hozzaad(standard, Fmt("%s: #%d", k.Azon, k.Kod));
    fa.Hozzaad(-1, "Saját");
  }
  const bool vanSajat = fa.Count() > kSajatIndex && fa.Szint(kSajatIndex) == 0 && fa.Szoveg(kSajatIndex) == "Saját";
  if (Hogy == 3) {
    if (!vanSajat) {
      Ejnye(Fmt(B("Hiba a KonstFaKeszit-ben! Nincs \"Saját\" csomópont (Hogy: 3, Csomópontok: %d)"), fa.Count()));
      return;
    }
    // The first kKulcsKonstansDb entries are the built-in key constants, so a larger count is
    // needed before the last entry can be an own one.
    if (p.Program.Konstansok.Count() <= kKulcsKonstansDb || !p.Program.Konstansok.Obj(p.Program.Konstansok.Count() - 1)) {
      Ejnye(Fmt(B("Hiba a KonstFaKeszit-ben! Nincs saját konstans (Hogy: 3, Konstansok: %d)"),
                p.Program.Konstansok.Count()));
      return;
    }
    EgyKonstFelvesz(*p.Program.Konstansok.Obj(p.Program.Konstansok.Count() - 1), fa, kSajatIndex);
    return;
  }
  // Modes 1 and 2 both pass here. Without the test, mode 2 on an already filled tree would list
  // the own constants twice.
  if (fa.Count() != kKonstFaAlapDb) {
    Ejnye(Fmt(B("Hiba a KonstFaKeszit-ben! A fa csomópontjainak száma nem %d (Hogy: %d, Csomópontok: %d)"),
              kKonstFaAlapDb, Hogy, fa.Count()));
    return;
  }
  if (!vanSajat) {
    Ejnye(Fmt(B("Hiba a KonstFaKeszit-ben! Nincs \"Saját\" csomópont (Hogy: %d, Csomópontok: %d)"), Hogy,
              fa.Count()));
    return;
  }
  for (int i = kKulcsKonstansDb; i < p.Program.Konstansok.Count(); ++i) {
    if (const TKonstans* k = p.Program.Konstansok.Obj(i)) EgyKonstFelvesz(*k, fa, kSajatIndex);
    else Ejnye(Fmt(B("Hiba a KonstFaKeszit-ben! Hiányzó konstans (%s, %d)"), p.Program.Konstansok.Kulcs(i), i));
  }
}

// ---- variables tree ----------------------------------------------------------------

namespace {

// A variable's label: the name its module declares it under, which a file
// parameter's entry keeps while it holds the caller's file variable.
const std::string& ValtozoCimke(const TProgram& p, int m, int i) {
  // Both indices are checked because the declared names may not cover every entry; the list's own
  // key then serves as label.
  if (m < static_cast<int>(p.ValtAzon.size()) && i < static_cast<int>(p.ValtAzon[m].size())) return p.ValtAzon[m][i];
  return p.Modulok[m].Valtozok.Kulcs(i);
}

}  // namespace

void ValtFaKeszit(const TProjekt& p, TFigyeloFa& fa) {
  // The tree is cleared before the error test, so after a declaration error it stays empty and
  // shows no old variables.
  fa.Torles();
  if (p.Program.VoltSzintHiba) return;

  const int64_t osszes = ValtozokHelyigenye(p.Program);
  const bool folyamatAblak = osszes >= kValtFaFolyamatKuszob;
  std::unique_ptr<TFolyamatJelzo> folyamat;
  if (folyamatAblak) {
    p.Felulet.FolyamatKezdes("A változók fájának elkészítése", static_cast<int>(std::min<int64_t>(osszes, INT_MAX)));
    folyamat = std::make_unique<TFolyamatJelzo>(p.Felulet, osszes);
  }

  // One walker serves all modules, so a failure in one variable also ends the outer loop.
  TFaBejaro b(fa, true, folyamat.get());
  for (int m = 0; m < p.ModulDb(); ++m) {
    const int modulInd = fa.Hozzaad(-1, p.ModulNev(m));
    const TModulProgram& modul = p.Program.Modulok[m];
    for (int i = 0; i < modul.Valtozok.Count(); ++i) {
      const TValtozo* v = modul.Valtozok.Obj(i);
      const TTipus* t = v ? v->Tipus.get() : nullptr;
      b.Ertek(ValtozoCimke(p.Program, m, i), v ? v->Ertek() : nullptr, t ? std::string_view(t->TipusLeiras) : "",
              modulInd, 1, t ? t->Helyigeny : 0);
      if (!b.Hibatlan) break;
    }
    // The failure was reported by the walk; the nodes built so far stay.
    if (!b.Hibatlan) break;
  }

  if (folyamatAblak) {
    // Brings the display to the position reached, as the last values may have been too small for a
    // step.
    folyamat->Vegallapot();
    p.Felulet.FolyamatVege();
  }
}

void ValtFaFrissit(const TProjekt& p, TFigyeloFa& fa) {
  if (!p.Program.VoltSzintEll || p.Program.VoltSzintHiba) return;
  TFaBejaro b(fa, false, nullptr);
  // ind runs through the tree in building order. A first module with two simple variables takes
  // nodes 0, 1 and 2, so the second module's node is expected at 3.
  int ind = 0;
  for (int m = 0; m < p.ModulDb(); ++m) {
    if (!fa.ErvenyesIndex(ind) || fa.Szint(ind) != 0) {
      Ejnye(Fmt(B("Hiba a ValtFaKeszit-ben! Hiányzó modulcsomópont (ValtFaFrissit, Modul: %d, Index: %d, "
                  "Csomópontok: %d)"),
                m, ind, fa.Count()));
      return;
    }
    ++ind;
    const TModulProgram& modul = p.Program.Modulok[m];
    for (int i = 0; i < modul.Valtozok.Count(); ++i) {
      const TValtozo* v = modul.Valtozok.Obj(i);
      const TTipus* t = v ? v->Tipus.get() : nullptr;
      ind += b.Ertek(ValtozoCimke(p.Program, m, i), v ? v->Ertek() : nullptr,
                     t ? std::string_view(t->TipusLeiras) : "", ind, 1, 0);
      // After a failure the returned count no longer leads to the next variable, so nothing
      // further is refreshed.
      if (!b.Hibatlan) return;
    }
  }
}
