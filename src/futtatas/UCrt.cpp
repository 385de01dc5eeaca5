/*
 * Keeps a running program's character screen as rows of internal-coded text with a colour per
 * cell, and executes the statements that act on it. A statement's evaluated records are turned
 * into display text and integers, checked against the screen's limits and only then written into
 * the model, from where the same characters go to TFelulet as UTF-8. Rows and columns are 1-based
 * and Ix shifts them for indexing. A statement that returns an error text has not called Ugras, so
 * the run still stands on it; the internal-consistency cases report, skip the action and move on.
 */
#include "futtatas/UCrt.h"

#include <algorithm>

#include "adat/TipusLeiras.h"
#include "felulet/Beallitas.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/TFelulet.h"
#include "felulet/Uzenetek.h"
#include "futtatas/Billentyu.h"
#include "futtatas/Futtato.h"
#include "futtatas/UtasitasHaladas.h"
#include "adat/Literal.h"
#include "nyelv/USeged.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {

// Builds and clears the rows; Sor also hands it out for a row number outside the screen, so its
// returned reference is valid even then.
const std::string kUresSor(KepMaxOszl, ' ');

size_t Ix(int k) { return static_cast<size_t>(k - 1); }

}  // namespace

// ---- the screen model ----------------------------------------------------------------

TKepernyo::TKepernyo(TFelulet& f) : F(f), Sorok(KepMaxSor, kUresSor) {}

// AktSzin is left alone, so text written after a KEPTORLES keeps the colour chosen before it.
void TKepernyo::KepernyoBeallit(bool fokusz) {
  if (!Sorok.empty() && Sorok.size() != static_cast<size_t>(KepMaxSor)) {
    Ejnye(Fmt(B("A KepernyoBeallit-ban a sorok száma: %d!"), Sorok.size()));
    Sorok.clear();
  }
  Sorok.assign(KepMaxSor, kUresSor);
  for (auto& sor : KepernyoSzinek) sor.fill(0);
  KurzorSor = 1;
  KurzorOszlop = 1;
  F.KepernyoTorles();
  if (fokusz) F.KepernyoFokusz(KurzorSor, KurzorOszlop);
}

void TKepernyo::Kiiras(std::string_view szoveg, int sor, uint32_t szin, int kurzor, int oszlop) {
  // kurzor < 0 has to be tested before the cast, which would turn a negative value into a huge
  // size_t. The caret is checked against the full text, before the cut at the edge.
  if (sor < 1 || sor > KepMaxSor || oszlop < 1 || oszlop > KepMaxOszl || kurzor < 0 ||
      static_cast<size_t>(kurzor) > szoveg.size()) {
    Ejnye(Fmt(B("Rosszak a Kiiras paraméterei (%d, %d, %d)"), sor, oszlop, kurzor));
    return;
  }
  // The row keeps its 80 characters: what would run past the edge is dropped.
  const std::string_view irt = szoveg.substr(0, static_cast<size_t>(KepMaxOszl - oszlop + 1));
  // Replacing irt.size() characters by as many keeps the row length. For oszlop 78 and a text of
  // 5, irt has 80 - 78 + 1 = 3 characters, filling columns 78 to 80.
  Sorok[Ix(sor)].replace(Ix(oszlop), irt.size(), irt);
  auto& szinek = KepernyoSzinek[Ix(sor)];
  std::fill_n(szinek.begin() + (oszlop - 1), irt.size(), szin);
  KurzorSor = sor;
  // The caret is limited to the part really written. After a text that ends in column 80 it may
  // stand at 81, one past the last cell: 78 + 3.
  KurzorOszlop = oszlop + std::min(kurzor, static_cast<int>(irt.size()));
  if (!irt.empty()) F.KepernyoIras(sor, oszlop, BelsoToUtf8(irt), szin);
  F.KepernyoFokusz(KurzorSor, KurzorOszlop);
}

void TKepernyo::SorSzinezes(int sor) {
  if (sor < 1 || sor > static_cast<int>(Sorok.size())) return;
  const std::string& s = Sorok[Ix(sor)];
  if (s.size() > static_cast<size_t>(KepMaxOszl)) {
    Ejnye(B("A 'karakteres képernyő' egy sora hosszabb, mint KepMaxOszl!"));
    return;
  }
  const auto& szinek = KepernyoSzinek[Ix(sor)];
  size_t kezd = 0;
  while (kezd < s.size()) {
    // veg runs on while the colour equals the one at kezd. If columns 1 and 2 share a colour and 3
    // to 80 share another, two calls go out: column 1 with 2 characters and column 3 with 78.
    size_t veg = kezd + 1;
    while (veg < s.size() && szinek[veg] == szinek[kezd]) ++veg;
    // The piece is cut in internal codes, one byte per cell, and converted afterwards; in UTF-8 a
    // character may take several bytes, so cutting later would miss the cell borders.
    F.KepernyoIras(sor, static_cast<int>(kezd) + 1, BelsoToUtf8(std::string_view(s).substr(kezd, veg - kezd)),
                   szinek[kezd]);
    kezd = veg;
  }
}

void TKepernyo::KepernyoSzinezes() {
  for (int sor = 1; sor <= KepMaxSor; ++sor) SorSzinezes(sor);
}

const std::string& TKepernyo::Sor(int sor) const {
  return sor >= 1 && sor <= static_cast<int>(Sorok.size()) ? Sorok[Ix(sor)] : kUresSor;
}

uint32_t TKepernyo::Szin(int sor, int oszlop) const {
  if (sor < 1 || sor > KepMaxSor || oszlop < 1 || oszlop > KepMaxOszl) return 0;
  return KepernyoSzinek[Ix(sor)][Ix(oszlop)];
}

std::string TKepernyo::SzovegUtf8() const {
  std::string s;
  s.reserve(static_cast<size_t>(KepMaxSor) * (KepMaxOszl + 1));
  for (int sor = 1; sor <= KepMaxSor; ++sor) {
    s += BelsoToUtf8(Sor(sor));
    s += '\n';
  }
  return s;
}

// ---- display form ------------------------------------------------------------------------

namespace {

void KarakterHozzafuz(std::string& s, unsigned char c) {
  if (Nyomtathato(c))
    s.push_back(static_cast<char>(c));
  else
    s += KarakterToStr(c);
}

}  // namespace

bool KepernyoSzoveg(int tip, std::string_view ert, std::string& szoveg) {
  szoveg.clear();
  if (tip == tsKarakter) {
    unsigned char kod = 0;
    // A failed conversion falls through to the report at the end, with szoveg left empty.
    if (KarakterKonvertal(ert, kod)) {
      KarakterHozzafuz(szoveg, kod);
      return true;
    }
  } else if (tip == tsSztring || tip == tsRovidSztring) {
    // Taken between the outer delimiters: a CHR(1) the program put inside
    // shows as #1 like any other unprintable character.
    if (ert.size() >= 2 && ert.front() == '\x01' && ert.back() == '\x01') {
      // Two characters are the minimum because a lone \x01 would count as both delimiters. An
      // unprintable character becomes several cells, so callers must measure szoveg and not the
      // value text.
      for (char c : ert.substr(1, ert.size() - 2)) KarakterHozzafuz(szoveg, static_cast<unsigned char>(c));
      return true;
    }
  }
  Ejnye(Fmt(B("A képernyőre írandó érték nem karakter vagy sztring (%d: %s)!"), tip, ert));
  return false;
}

// ---- statements ----------------------------------------------------------------------------

namespace {

// The value of a completed integer record; false (reported) when the text is
// not an integer, which the check excludes.
bool EgeszErtek(const TKifRek& r, int& ertek) {
  int32_t e = 0;
  if (r.KifejezesTip != tsEgesz || !EgeszKonvertal(r.KifejezesErt, e)) {
    Ejnye(Fmt(B("Egész számot vártam (%s)!"), r.KifejezesErt));
    return false;
  }
  ertek = e;
  return true;
}

bool VanKepernyo(TFuttato& f) {
  if (f.Kepernyo && f.BillKez) return true;
  Ejnye(B("Nincs karakteres képernyő!"));
  return false;
}

}  // namespace

// IR takes text, column and row and leaves the caret behind the text; KIIRAS has a fourth value
// for the caret.
std::string IrKiirasVegrehajtas(TFuttato& f, TKiiroUtasitas& u) {
  const bool kiiras = Ez<TKiirasUtasitas>(&u);
  const size_t kellDb = kiiras ? 4 : 3;
  if (!Ez<TIrUtasitas>(&u) && !kiiras) {
    Ejnye(B("Az IrKiirasVegrehajtas nem képernyőíró utasítást kapott!"));
    f.Ugras(u.KovUtSsz);
    return {};
  }
  // RekordKiertekeles indexes with AktIndex - 1, so a value below 1 is treated as a fresh arrival
  // and Erkezes sets it to 1.
  if (u.AktIndex < 1) u.ElsoVegrehajtas = true;
  Erkezes(u, u.KifRekTomb, &u.AktIndex);
  // One expression per call; the write comes in the call after the last.
  if (static_cast<size_t>(u.AktIndex) <= u.KifRekTomb.size()) {
    std::string hiba;
    RekordKiertekeles(f, u.KifRekTomb, u.AktIndex, true, hiba);
    return hiba;
  }
  if (u.KifRekTomb.size() != kellDb || !VanKepernyo(f)) {
    if (u.KifRekTomb.size() != kellDb) Ejnye(Fmt(B("A képernyőíró utasítás kifejezéseinek száma: %d!"), u.KifRekTomb.size()));
    f.Ugras(u.KovUtSsz);
    return {};
  }

  std::string szoveg;
  int oszlop = 0, sor = 0, kurzor = 0;
  if (!KepernyoSzoveg(u.KifRekTomb[0].KifejezesTip, u.KifRekTomb[0].KifejezesErt, szoveg) ||
      !EgeszErtek(u.KifRekTomb[1], oszlop)) {
    f.Ugras(u.KovUtSsz);
    return {};
  }
  if (oszlop < 1 || oszlop > KepMaxOszl) return B("A 2. paraméternek nem megfelelő az értéke!");
  // Column 78 with 5 characters would end at 78 + 5 - 1 = 82, so the text is cut to 80 + 1 - 78 =
  // 3. As the cut comes before the caret check, a KIIRAS caret of 4 is then an error.
  if (oszlop + static_cast<int>(szoveg.size()) - 1 > KepMaxOszl) {
    UzenetMutat(f.F, uzFigy, B("A kiírandó szöveg hosszabb, mint amennyi kifér, ezért a vége csonkulni fog!"));
    szoveg.resize(static_cast<size_t>(KepMaxOszl + 1 - oszlop));
  }
  if (!EgeszErtek(u.KifRekTomb[2], sor)) {
    f.Ugras(u.KovUtSsz);
    return {};
  }
  if (sor < 1 || sor > KepMaxSor) return B("A 3. paraméternek nem megfelelő az értéke!");
  if (kiiras) {
    if (!EgeszErtek(u.KifRekTomb[3], kurzor)) {
      f.Ugras(u.KovUtSsz);
      return {};
    }
    if (kurzor < 0 || kurzor > static_cast<int>(szoveg.size())) return B("A 4. paraméternek nem megfelelő az értéke!");
  } else {
    kurzor = static_cast<int>(szoveg.size());
  }
  f.Kepernyo->Kiiras(szoveg, sor, f.Kepernyo->AktSzin, kurzor, oszlop);
  f.Ugras(u.KovUtSsz);
  return {};
}

std::string BeepitettEljarasVegrehajtas(TFuttato& f, TUtasitas& u) {
  if (!VanKepernyo(f)) {
    f.Ugras(u.KovUtSsz);
    return {};
  }
  if (auto* k = Mint<TSzinIndexAllitoUtasitas>(&u)) {
    Erkezes(*k, {&k->KifRek, 1});
    std::string hiba = f.KifRekKiertekeles(true, k->KifRek);
    // No error but Kiertekelt still false means that an own function is running: the statement
    // stays current and is called again.
    if (!hiba.empty() || !k->KifRek.Kiertekelt) return hiba;
    int32_t index = -1;
    // The palette has 15 entries, so 0 to 14 are accepted.
    if (k->KifRek.KifejezesTip != tsEgesz || !EgeszKonvertal(k->KifRek.KifejezesErt, index) || index < 0 ||
        index >= static_cast<int32_t>(KarSzinPaletta.size()))
      return B("A paraméternek nem megfelelő az értéke!");
    f.Kepernyo->AktSzin = KarSzinPaletta[static_cast<size_t>(index)];
  } else if (auto* s = Mint<TSzinAllitoUtasitas>(&u)) {
    f.Kepernyo->AktSzin = f.P.Program.Beall.Szinek[s->Normal ? ssOutputNormal : ssOutputInverz];
  } else if (Ez<TKepernyoTorlesUtasitas>(&u)) {
    f.Kepernyo->KepernyoBeallit(true);
  } else if (Ez<TVarakozasUtasitas>(&u)) {
    // The key record is shared, so its accepted characters are set anew here: only the space
    // remains, and nothing is accepted as a double key.
    TBillKezRec& r = *f.BillKez;
    r.Fajta = 3;
    r.JoJelNormal.reset();
    r.JoJelNormal.set(' ');
    r.JoJelDupla.reset();
    r.DuplaeAdat = nullptr;
    if (!BillKezAblak(f.F, r)) return B("Adatmegadás megszakítás!");
  } else {
    Ejnye(B("A BeepitettEljarasVegrehajtas ismeretlen utasítást kapott!"));
  }
  f.Ugras(u.KovUtSsz);
  return {};
}
