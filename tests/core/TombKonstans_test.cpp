/*
 * Checks how the text of an array constant is split into elements and how wrong texts are refused.
 * A table of cases goes through TombKonstans, which fills a TTombKonstans with the dimension, the
 * element type, the counts and the element texts, row after row in one list. On refusal it returns
 * false and leaves a message in Hiba. The later tests use the two optional arguments, an evaluator
 * for constant expressions and a flag that permits arrays of a single element or row.
 */
#include <gtest/gtest.h>

#include "felulet/Kodolas.h"
#include "adat/TombKonstans.h"

namespace {

// Stands at both ends of a string literal in the texts below; a comma between two of them belongs
// to the string and does not split elements.
const std::string S1 = "\1";

// The separator depends on s being non-empty, so an empty first element would leave no trace in
// the result.
std::string Osszefuz(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += (s.empty() ? "" : "|") + x;
  return s;
}

// Repeats one element db times to reach the size limit: Lista(3, "1") is (1,1,1).
std::string Lista(int db, const char* elem) {
  std::string s = "(";
  for (int i = 0; i < db; ++i) {
    if (i) s += ',';
    s += elem;
  }
  return s + ")";
}

// Dimenzio decides how Elemek is read: for a refused text it is the expected message, otherwise
// the joined elements. An accepted case with empty Elemek has only its counts checked, which
// spares writing out 300 elements.
struct TTombEset {
  std::string Szoveg;
  int Dimenzio;       // 0: refused
  int ElemTipus;
  int SorDb;          // rows (two dimensions) or 1
  int OszlopDb;       // elements per row
  std::string Elemek;  // joined by "|", or the message (UTF-8)
};

// Integers and reals may be mixed within a one-dimensional constant and make it real, type 2, in
// either order; a character code beside a string makes it type 5. Rows of a two-dimensional
// constant are stricter: (1,2) and (1.5,2) have different types and are refused.
TEST(TombKonstansTest, ArrayConstants) {
  const TTombEset esetek[] = {
      {"(1,2.5,3)", 1, 2, 1, 3, "1|2.5|3"},  // element texts keep their own form
      {"(2.5,1)", 1, 2, 1, 2, "2.5|1"},
      {"(#97," + S1 + "ab" + S1 + ")", 1, 5, 1, 2, "#97|" + S1 + "ab" + S1},
      {"(" + S1 + "ab" + S1 + ",#97)", 1, 5, 1, 2, S1 + "ab" + S1 + "|#97"},
      {"([1],[])", 1, 6, 1, 2, "[1]|[]"},
      {"([1,2], [3])", 1, 6, 1, 2, "[1..2]|[3]"},  // sets are normalised; their commas do not split
      {"( igaz ,hamis)", 1, 4, 1, 2, "igaz|hamis"},
      {"(" + S1 + "a,b" + S1 + ",'x')", 1, 5, 1, 2, S1 + "a,b" + S1 + "|'x'"},
      {"(',',#1)", 1, 3, 1, 2, "','|#1"},
      {"((1,2),(3,4))", 2, 1, 2, 2, "1|2|3|4"},
      {"((1,2),(3,4),(5,6))", 2, 1, 3, 2, "1|2|3|4|5|6"},
      {"([],[1])", 0, 0, 0, 0, "A tömbelemek típusa nem kompatibilis!"},
      {"(1,igaz)", 0, 0, 0, 0, "A tömbelemek típusa nem kompatibilis!"},
      {"([],[])", 0, 0, 0, 0, "A tömb minden eleme az üreshalmaz!"},
      {"(7)", 0, 0, 0, 0, "Az egydimenziós tömbkonstans elemeinek száma 1!"},
      {"(1,,2)", 0, 0, 0, 0, "Hiányzó tömbelem!"},
      {"(1, )", 0, 0, 0, 0, "Hiányzó tömbelem!"},
      {"(1,X)", 0, 0, 0, 0, "A tömb elemtípusa ismeretlen!"},
      {"(1,(1,2))", 0, 0, 0, 0, "A tömb elemtípusa ismeretlen!"},
      {"(1,[1,#97])", 0, 0, 0, 0, "Nem megfelelő halmazelem (#97)!"},
      {"()", 0, 0, 0, 0, "A tömbkonstans csak 2 db karaktert tartalmaz!"},
      {"", 0, 0, 0, 0, "A tömbkonstans csak 0 db karaktert tartalmaz!"},
      {"1,2)", 0, 0, 0, 0, "Hiányzik a tömbkonstans nyitózárójele!"},
      {"(1,2", 0, 0, 0, 0, "Hiányzik a tömbkonstans csukózárójele!"},
      {"((1,2))", 0, 0, 0, 0, "A kétdimenziós tömbkonstans sorainak száma 1!"},
      {"((1,2),(3))", 0, 0, 0, 0, "Hibás kétdimenziós tömkonstans! Az egydimenziós tömbkonstans elemeinek száma 1!"},
      {"((1,2),3)", 0, 0, 0, 0, "Hibás kétdimenziós tömkonstans! Túl rövid az egydimenziós tömbkonstans!"},
      {"((1,2),(3,4,5))", 0, 0, 0, 0, "Eltérő méretűek az egydimenziós tömbkonstansok!"},
      {"((1,2),(1.5,2))", 0, 0, 0, 0, "Eltérő típusú tömbelemek!"},
      {"((1,2),)", 0, 0, 0, 0, "Hiányzó tömbelem!"},
      {"((1))", 0, 0, 0, 0, "Hibás kétdimenziós tömkonstans! Az egydimenziós tömbkonstans elemeinek száma 1!"},
      {"((1)", 0, 0, 0, 0, "Túl rövid a kétdimenziós tömbkonstans!"},
      {"((1,2)", 0, 0, 0, 0, "Hibás kétdimenziós tömkonstans! Hiányzik a tömbkonstans csukózárójele!"},
      {Lista(300, "1"), 1, 1, 1, 300, ""},
      {Lista(301, "1"), 0, 0, 0, 0, "A tömb mérete meghaladja a megengedett korlátot (300)!"},
      {"(" + Lista(301, "(1,2)").substr(1), 0, 0, 0, 0, "A tömb mérete meghaladja a megengedett korlátot (300)!"},
  };
  for (const auto& e : esetek) {
    TTombKonstans t;
    bool jo = TombKonstans(e.Szoveg, t);
    EXPECT_EQ(jo, e.Dimenzio != 0) << e.Szoveg;
    // After a refusal only the message is compared; the counts are not looked at.
    if (!jo) {
      EXPECT_EQ(t.Hiba, B(e.Elemek)) << e.Szoveg;
      continue;
    }
    EXPECT_EQ(t.Hiba, "");
    EXPECT_EQ(t.Dimenzio, e.Dimenzio) << e.Szoveg;
    EXPECT_EQ(t.ElemTipus, e.ElemTipus) << e.Szoveg;
    if (e.Dimenzio == 1) {
      EXPECT_EQ(t.ElemDb, e.OszlopDb) << e.Szoveg;
    } else {
      EXPECT_EQ(t.SorDb, e.SorDb) << e.Szoveg;
      EXPECT_EQ(t.OszlopDb, e.OszlopDb) << e.Szoveg;
    }
    // SorDb is 1 for one dimension, so the same product fits both forms: 3 rows of 2 make 6
    // elements.
    ASSERT_EQ(static_cast<int>(t.Elemek.size()), e.SorDb * e.OszlopDb) << e.Szoveg;
    if (!e.Elemek.empty()) {
      EXPECT_EQ(Osszefuz(t.Elemek), e.Elemek) << e.Szoveg;
    }
  }
}

// The fourth argument lifts the minimum of two elements and two rows. The same t is used again for
// each call, so earlier results must not remain in it.
TEST(TombKonstansTest, ArrayValuesMayHaveOneElementOrRow) {
  TTombKonstans t;
  EXPECT_TRUE(TombKonstans("(7)", t, nullptr, true));
  EXPECT_EQ(t.ElemDb, 1);
  EXPECT_TRUE(TombKonstans("((1,2))", t, nullptr, true));
  EXPECT_EQ(t.SorDb, 1);
  EXPECT_EQ(t.OszlopDb, 2);
  EXPECT_TRUE(TombKonstans("((1),(2))", t, nullptr, true));
  EXPECT_EQ(t.OszlopDb, 1);
  // The all-empty-sets rule still holds.
  EXPECT_FALSE(TombKonstans("([])", t, nullptr, true));
  EXPECT_EQ(t.Hiba, B("A tömb minden eleme az üreshalmaz!"));
}

// Stands in for the analyser: a text with "*" evaluates to its length.
class THosszKiertekelo : public TKonstKifKiertekelo {
 public:
  void KonstKifKiert(std::string_view kif, TKonstansFelismeres& e) override {
    if (kif.find('*') != std::string_view::npos) {
      e.Tipus = 1;
      e.Szoveg = std::to_string(kif.size());
    } else {
      e.Tipus = 0;
      e.Hiba = "rossz";
    }
  }
};

// The commas inside F(1,2) do not split the list, and the 8 characters of F(1,2)*1 give the value
// 8. The evaluator would refuse the plain 7, so it must be recognised before the evaluator is
// asked. For Y, which is no constant, the evaluator's message replaces the usual one.
TEST(TombKonstansTest, ElementsMayBeConstantExpressions) {
  THosszKiertekelo k;
  TTombKonstans t;
  ASSERT_TRUE(TombKonstans("(2*3,F(1,2)*1,7)", t, &k)) << t.Hiba;
  EXPECT_EQ(Osszefuz(t.Elemek), "3|8|7");
  EXPECT_FALSE(TombKonstans("(1,Y)", t, &k));
  EXPECT_EQ(t.Hiba, "rossz");
}

}  // namespace
