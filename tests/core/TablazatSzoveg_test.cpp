/*
 * Checks the conversion of a variable table into lines of text and back again. Tables built by a
 * helper go through TablazatSzovegbe, which appends to a list of lines; written or hand-typed
 * lines go through TablazatSzovegbol, which starts at a given line and answers with an error text
 * and a line index. An empty error text means success. Columns are measured in characters while
 * the strings hold UTF-8, so widths are counted through Utf8ToUnicode.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "felulet/Kodolas.h"
#include "projekt/Projekt.h"
#include "projekt/TablazatSzoveg.h"

namespace {

using TSorok = std::vector<std::string>;
using TCellak = std::array<std::string, 4>;

// Row 0 precedes the data rows and an empty row closes the table, so one given row makes three.
// UresSorBiztositas has to come before back(): after a filled row it supplies the empty one that
// the next values go into.
TTablazat Tabla(const std::vector<TCellak>& sorok) {
  TTablazat t;
  for (const auto& r : sorok) {
    t.UresSorBiztositas();
    for (int k = 0; k < 4; ++k) t.Sorok.back()[k] = r[k];
  }
  t.UresSorBiztositas();
  return t;
}

std::string Sp(size_t n) { return std::string(n, ' '); }

// Character count of a UTF-8 line.
size_t Hossz(const std::string& s) { return Utf8ToUnicode(s).size(); }

// Minimum widths are 32, 14, 32 and 8, together 86. Padding counts characters, not bytes: "Bemenő
// adat" has 11 characters and gets 21 spaces.
TEST(TablazatSzovegTest, ShortCellsGiveTheMinimumWidthsByteForByte) {
  TSorok v;
  TablazatSzovegbe(Tabla({{"Bemenő adat", "N", "Egész", "I"}}), v);
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[0], "Funkció" + Sp(25) + "Azonosító" + Sp(5) + "Típus" + Sp(27) + "Jelleg" + Sp(2));
  EXPECT_EQ(v[1], std::string(86, '_'));
  EXPECT_EQ(v[2], "Bemenő adat" + Sp(21) + "N" + Sp(13) + "Egész" + Sp(27) + "I" + Sp(7));
  EXPECT_EQ(v[3], Sp(86));  // the empty last row
  EXPECT_EQ(v[4], "");
}

// The 50 characters of the type plus 2 give a width of 52. ELEMEK_SZAMA has 12, and 12 + 2 is just
// the minimum of 14, so that column does not grow.
TEST(TablazatSzovegTest, ALongCellWidensItsColumnByTwo) {
  const std::string tipus = "Egydimenziós Valós típusú adatokból álló tömb[100]";  // 50 characters
  TSorok v;
  TablazatSzovegbe(Tabla({{"x", "ELEMEK_SZAMA", tipus, "I,M,O"}, {"y", "B", "Egész", "M"}}), v);
  ASSERT_EQ(v.size(), 6u);
  // Widths 32, 14, 52, 8: every line is 106 characters; the header titles start
  // at 1, 33, 47 and 99.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Hossz(v[i]), 106u) << i;
  // Searching the decoded text gives character offsets from 0, one less than the positions counted
  // from 1.
  std::u32string h = Utf8ToUnicode(v[0]);
  EXPECT_EQ(h.find(U"Azonosító"), 32u);
  EXPECT_EQ(h.find(U"Típus"), 46u);
  EXPECT_EQ(h.find(U"Jelleg"), 98u);
  std::string vart = "x";
  vart += Sp(31) + "ELEMEK_SZAMA  " + tipus + "  I,M,O" + Sp(3);
  EXPECT_EQ(v[2], vart);
}

TEST(TablazatSzovegTest, ReadsBackWhatWasWrittenAndStopsAtTheBlankLine) {
  TTablazat eredeti = Tabla({{"Bemenő adat", "N", "Egész", "I"}, {"Összeg", "S", "Valós", "O"}});
  // The line already in the list must survive the writing, so the table starts at index 1 and its
  // two data rows are at 3 and 4.
  TSorok v = {"elotte"};
  TablazatSzovegbe(eredeti, v);
  v.push_back("Ki:S");
  // Without the fourth argument the reading replaces the old rows, so "régi" must be gone from the
  // result.
  TTablazat t = Tabla({{"régi", "R", "Egész", "M"}});
  TTablazatOlvasas r = TablazatSzovegbol(v, t, 1);
  EXPECT_EQ(r.Hiba, "");
  EXPECT_EQ(r.Index, 5);  // the line of spaces that the empty last row became
  EXPECT_EQ(t.Sorok, eredeti.Sorok);
}

TEST(TablazatSzovegTest, CellsAreCutAtTheHeaderPositionsAndJellegIsNormalised) {
  // Titles at characters 3, 13, 24 and 36; text before the first title is ignored.
  TSorok v = {"  Funkció   Azonosító  Típus       Jelleg", "_",
              "xx darab" + Sp(4) + "N" + Sp(10) + "Egész" + Sp(7) + "O,I  ",
              "  összeg" + Sp(4) + "S" + Sp(10) + "Sztring[100]M,O,I"};
  TTablazat t;
  TTablazatOlvasas r = TablazatSzovegbol(v, t, 0);
  EXPECT_EQ(r.Hiba, "");
  EXPECT_EQ(r.Index, 4);  // ran to the end
  ASSERT_EQ(t.RowCount(), 4);
  EXPECT_EQ(t.Sorok[1], (TTablazat::TSor{"darab", "N", "Egész", "I,O", ""}));
  EXPECT_EQ(t.Sorok[2], (TTablazat::TSor{"összeg", "S", "Sztring[100]", "I,M,O", ""}));
  EXPECT_TRUE(t.UresSor(3));
}

struct HibasTabla {
  const char* Nev;
  TSorok Sorok;
  int Index;
  const char* Hiba;
};

// A row under Fej(): the cells start at characters 1, 13, 24 and 33.
std::string Sor(const std::string& f, const std::string& a, const std::string& t, const std::string& j) {
  // The width is unsigned, so a cell text must not be longer than its column, or the subtraction
  // wraps around.
  auto cella = [](const std::string& s, size_t w) { return s + Sp(w - Hossz(s)); };
  return cella(f, 12) + cella(a, 11) + cella(t, 9) + j;
}

// Titles are looked for from left to right: with Azonosító placed before Funkció, Funkció is
// found, but no Azonosító follows it, so element 2 is blamed. Row messages count variables from 1
// while Index counts lines from 0, so the third variable is at index 4, after the two header
// lines.
TEST(TablazatSzovegTest, Errors) {
  const std::string fej = "Funkció     Azonosító  Típus    Jelleg";
  const HibasTabla esetek[] = {
      {"no header", {"Azonosító Típus Jelleg", "_"}, 0, "Hibás az adatszerkezeti táblázat fejlécsorának 1. eleme!"},
      {"Azonosító first", {"Azonosító Funkció Típus Jelleg", "_"}, 0,
       "Hibás az adatszerkezeti táblázat fejlécsorának 2. eleme!"},
      {"Típus before Azonosító", {"Funkció Típus Azonosító Jelleg", "_"}, 0,
       "Hibás az adatszerkezeti táblázat fejlécsorának 3. eleme!"},
      {"no Jelleg", {"Funkció Azonosító Típus", "_"}, 0, "Hibás az adatszerkezeti táblázat fejlécsorának 4. eleme!"},
      {"quoted title", {"Funkció \"Azonosító\" Típus Jelleg", "_"}, 0,
       "Hibás az adatszerkezeti táblázat fejlécsorának 2. eleme!"},
      {"header only", {fej}, 0, "Az adatszerkezeti táblázatnak csak a fejlécsora van meg!"},
      {"no underscores", {fej, "-----"}, 1, "A sor nem alulvonás karakterrel kezdődik!"},
      {"empty second line", {fej, ""}, 1, "A sor nem alulvonás karakterrel kezdődik!"},
      {"missing Jelleg in row 3",
       {fej, "___", Sor("a", "A", "Egész", "I"), Sor("b", "B", "Egész", "O"), Sor("c", "C", "Egész", "")},
       4, "A(z) 3. változónak nincs meg minden adata!"},
      {"missing Azonosító", {fej, "___", Sor("a", "", "Egész", "I")}, 2,
       "A(z) 1. változónak nincs meg minden adata!"},
      {"I,I", {fej, "___", Sor("a", "A", "Egész", "M"), Sor("b", "B", "Egész", "I,I")}, 3,
       "A(z) 2. változónak hibás a jelleg adata!"},
      {"lower case", {fej, "___", Sor("a", "A", "Egész", "i")}, 2, "A(z) 1. változónak hibás a jelleg adata!"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Nev);
    TTablazat t;
    TTablazatOlvasas r = TablazatSzovegbol(e.Sorok, t, 0);
    EXPECT_EQ(BelsoToUtf8(r.Hiba), e.Hiba);
    EXPECT_EQ(r.Index, e.Index);
  }
}

// The old row is already gone when the error turns up. What remains is row 0, the good row A and
// the empty last row, three in all.
TEST(TablazatSzovegTest, RowsReadBeforeAnErrorStay) {
  TSorok v = {"Funkció     Azonosító  Típus    Jelleg", "___", Sor("a", "A", "Egész", "M"),
              Sor("b", "B", "Egész", "Q")};
  TTablazat t = Tabla({{"régi", "R", "Egész", "M"}});
  EXPECT_FALSE(TablazatSzovegbol(v, t, 0).Hiba.empty());
  ASSERT_EQ(t.RowCount(), 3);
  EXPECT_EQ(t.Cella(1, toAzonosito), "A");
  EXPECT_TRUE(t.UresSor(2));
}

// With true as the fourth argument the new row goes directly after "régi". The empty row that
// closed the old table does not stay between them, hence four rows and not five.
TEST(TablazatSzovegTest, PastingAppendsToTheRowsThereAre) {
  TSorok v;
  TablazatSzovegbe(Tabla({{"új", "U", "Egész", "I"}}), v);
  TTablazat t = Tabla({{"régi", "R", "Egész", "M"}});
  EXPECT_EQ(TablazatSzovegbol(v, t, 0, true).Hiba, "");
  ASSERT_EQ(t.RowCount(), 4);
  EXPECT_EQ(t.Cella(1, toAzonosito), "R");
  EXPECT_EQ(t.Cella(2, toAzonosito), "U");
  EXPECT_TRUE(t.UresSor(3));
}

}  // namespace
