/*
 * Builds small faulty programs in a test project and compares the hint that belongs to each
 * mistake with the expected text. Tabla reads the cases from a text file, Epites puts one case
 * into the project, and the test body checks the syntax first and runs the program only if the
 * case asks for it. Further tests call Tipp directly with message records made by hand. The
 * project holds texts in its own encoding, so B converts on the way in and BelsoToUtf8 before a
 * comparison.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "ProjektEpito.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "ellenorzes/Tipp.h"
#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "projekt/Projekt.h"

namespace {

// One case of the hint table (tests/data/tippek.txt; its head describes the form).
struct TTippEset {
  std::string Nev;
  bool Futtat = false;
  std::vector<std::string> Konstans, Tipus;
  struct TModul {
    std::string Nev;
    std::vector<std::array<std::string, 3>> Valtozok;
    std::vector<std::string> Kod;
  };
  // Starts with one element, the main program, so that code and variable lines before the first
  // "modul" line have a place to go.
  std::vector<TModul> Modulok{1};
  std::string Uzenet, Tipp;
};

// Strips blanks only; tabs stay. A cell of nothing but blanks gives an empty string, since substr
// would throw on npos.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A "== " line opens a case and the key lines after it fill that case through v.back(), so the
// file has to name a case before its first key.
std::vector<TTippEset> Tabla() {
  std::vector<TTippEset> v;
  std::ifstream f(std::string(BREVIO_TEST_DATA) + "/tippek.txt");
  for (std::string sor; std::getline(f, sor);) {
    if (sor.empty() || sor[0] == '#') continue;
    if (sor.rfind("== ", 0) == 0) {
      v.emplace_back().Nev = sor.substr(3);
      continue;
    }
    const size_t k = sor.find(':');
    const std::string kulcs = sor.substr(0, k);
    // Drops one blank after the colon and keeps the rest, so "kod:   Ki:1" gives "  Ki:1" with its
    // indentation. With no colon k is npos and k + 1 wraps to 0, which still lets a bare "futtat"
    // count as a key.
    std::string ertek = k + 1 < sor.size() && sor[k + 1] == ' ' ? sor.substr(k + 2) : sor.substr(k + 1);
    TTippEset& e = v.back();
    // The "modul" branch may move the elements of Modulok, so m must not be used after it.
    auto& m = e.Modulok.back();
    if (kulcs == "futtat") e.Futtat = true;
    else if (kulcs == "modul") e.Modulok.push_back({ertek, {}, {}});
    else if (kulcs == "konstans") e.Konstans.push_back(ertek);
    else if (kulcs == "tipus") e.Tipus.push_back(ertek);
    else if (kulcs == "uzenet") e.Uzenet = ertek;
    else if (kulcs == "tipp") e.Tipp = ertek;
    else if (kulcs == "kod") {
      for (size_t p; (p = ertek.find("\\t")) != std::string::npos;) ertek.replace(p, 2, "\t");
      m.Kod.push_back(ertek);
    } else if (kulcs == "valtozo") {
      const size_t a = ertek.find('|'), b = ertek.find('|', a + 1);
      m.Valtozok.push_back({Trim(ertek.substr(0, a)), Trim(ertek.substr(a + 1, b - a - 1)), Trim(ertek.substr(b + 1))});
    }
  }
  return v;
}

void PrintTo(const TTippEset& e, std::ostream* os) { *os << e.Nev; }

class TippTablaTest : public ::testing::TestWithParam<TTippEset>, public TFakeKornyezet {
 protected:
  // The first module becomes the main program on page 0 and its name is not used; each later one
  // gets its own page, whose number places its variables.
  void Epites(const TTippEset& e) {
    P.Forras.KonstansSzoveg = e.Konstans;
    P.Forras.TipusSzoveg = e.Tipus;
    for (size_t i = 0; i < e.Modulok.size(); ++i) {
      const auto& m = e.Modulok[i];
      const int k = i == 0 ? 0 : SzubrutinLap(P, m.Nev, m.Kod);
      if (i == 0) P.Forras.Fo().Kod = m.Kod;
      for (const auto& r : m.Valtozok) TablazatSor(P, k, r[0], r[1], r[2]);
    }
  }
  TProjekt P{Felulet};
};

TEST_P(TippTablaTest, TheMistakeGetsItsHint) {
  const TTippEset& e = GetParam();
  Epites(e);
  SzintaktikaiEllenorzes(P, false);
  if (e.Futtat) {
    ASSERT_FALSE(P.Program.VoltSzintHiba);
    TFuttato f(P);
    EXPECT_EQ(f.FolyamatosFutas(), TMegallas::Befejezodott);
    EXPECT_EQ(BelsoToUtf8(f.FutasiHiba), e.Uzenet);
    EXPECT_EQ(BelsoToUtf8(f.FutasiTipp), e.Tipp);
  } else {
    bool talalt = false;
    for (const TTippBejegyzes& b : ProjektTippek(P)) {
      if (BelsoToUtf8(b.Uzenet) != e.Uzenet) continue;
      talalt = true;
      EXPECT_EQ(BelsoToUtf8(b.Tipp), e.Tipp);
      break;
    }
    // Without this a case whose message never turned up would pass with no hint compared.
    EXPECT_TRUE(talalt) << "no message " << e.Uzenet;
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Tipp, TippTablaTest, ::testing::ValuesIn(Tabla()),
                         [](const auto& i) { return i.param.Nev; });

// An unreadable table file gives an empty list, which this count turns into a failure.
TEST(TippTabla, HoldsAtLeastThirtyMistakes) { EXPECT_GE(Tabla().size(), 30u); }

// A message no rule knows gets no hint, and the message is never changed.
TEST(Tipp, AnUnknownMessageGetsNone) {
  TFakeFelulet fel;
  TBelsoHibaCel cel(fel);
  TProjekt p(fel);
  p.Forras.Fo().Kod = {"Ki:1"};
  EXPECT_EQ(Tipp(p, {B("Valami egészen más!"), TTippHely::Kod, 0, 0, nullptr}), "");
  EXPECT_EQ(Tipp(p, {B("Típuskeveredés!"), TTippHely::Kod, 0, 7, nullptr}), "");  // no such line
}

// Characters a word processor puts in, typed or pasted into the editor.
TEST(Tipp, AWordProcessorsCharacters) {
  TFakeFelulet fel;
  TBelsoHibaCel cel(fel);
  TProjekt p(fel);
  p.Forras.Fo().Kod = {"Ki: „szia”", "if N ≤ 5", "N <- 5 – 2"};
  SzintaktikaiEllenorzes(p, false);
  const std::vector<std::pair<int, std::string>> vart = {
      {0, "Tipp: ez tipográfiai idézőjel"}, {1, "Tipp: a kisebb vagy egyenlő jele a programban két karakter: <=."},
      {2, "Tipp: ez gondolatjel vagy tipográfiai mínuszjel"}};
  for (const auto& [sor, eleje] : vart) {
    const std::string& u = p.Program.Fo().UtHibak[static_cast<size_t>(sor)];
    ASSERT_EQ(BelsoToUtf8(u).rfind("Nem megengedett karakter (#", 0), 0u) << BelsoToUtf8(u);
    EXPECT_EQ(BelsoToUtf8(Tipp(p, {u, TTippHely::Kod, 0, sor, nullptr})).rfind(eleje, 0), 0u) << sor;
  }
}

// Without the run's values an index error still gets the general hint.
TEST(Tipp, AnIndexErrorWithoutValues) {
  TFakeFelulet fel;
  TBelsoHibaCel cel(fel);
  TProjekt p(fel);
  p.Forras.Fo().Kod = {"T[I] <- 1"};
  const std::string t = BelsoToUtf8(Tipp(p, {B("Futási hiba! Index túlcsordulás!"), TTippHely::Kod, 0, 0, nullptr}));
  EXPECT_EQ(t.rfind("Tipp: az index kívül esett a határokon", 0), 0u) << t;
  // Indexes 2 and 9 against sizes 3 and 4: the message speaks of the column, so the hint takes the
  // second of each pair.
  TTippErtekek e{B("T"), false, {2, 9}, {3, 4}, {}};
  EXPECT_EQ(BelsoToUtf8(Tipp(p, {B("Index túlcsordulás (oszlopindex)!"), TTippHely::Kod, 0, 0, &e})),
            "Tipp: a(z) T tömb oszlopindexe 9, de csak 1 és 4 között lehet. Nézze meg a ciklus határait vagy az "
            "index kiszámítását.");
}

}  // namespace
