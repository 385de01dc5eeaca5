/*
 * Checks the comparison of a program's expected and received output, and the line diff between the
 * two. The comparison cases pass both texts with a mode and a tolerance, then read the verdict or
 * the first differing line. The diff cases flatten the returned rows into one string, so that
 * order and kind are checked together.
 */
#include <gtest/gtest.h>

#include <string>

#include "ertekeles/KimenetOsszevetes.h"

namespace {

TOsszevetes Mod(TOsszevetesMod m, double tures = 1e-6) { return {m, tures}; }

TEST(KimenetOsszevetesTest, EachModeDecidesAsItSays) {
  using M = TOsszevetesMod;
  // With the default tolerance of 1e-6, 3.3333333 and 3.33333334 differ by about 4e-8 and match.
  // 1e9 and 1000000000.5 differ by 0.5, which passes only in proportion to their size (5e-10).
  const struct {
    const char* Elvart;
    const char* Kapott;
    M Mod;
    bool Egyezik;
  } esetek[] = {
      {"Az összeg: 31\n", "Az összeg: 31\n", M::Pontos, true},
      {"Az összeg: 31\n", "Az összeg: 31", M::Pontos, true},          // a final line end aside
      {"Az összeg: 31\n", "Az összeg: 31\r\n", M::Pontos, true},      // CR LF
      {"Az összeg: 31\n", "Az összeg:  31\n", M::Pontos, false},
      {"Az összeg: 31\n", "Az összeg: 31 \n", M::Pontos, false},
      {"1\n2\n", "1\n\n2\n", M::Pontos, false},
      {"Az összeg: 31\n", "  Az   összeg:\t31  \n\n", M::Szokozturo, true},
      {"1 2\n3\n", "1\n2 3\n", M::Szokozturo, false},                  // lines still count
      {"Az összeg: 31\n", "Az összeg: 13\n", M::Szokozturo, false},
      {"x\n", "x\ny\n", M::Szokozturo, false},                         // more output is wrong
      {"3.14\n", "3.14\n", M::Szokozturo, true},
      {"3.14\n", "3.140\n", M::Szokozturo, false},
      {"Átlag: 3.3333333\n", "Átlag: 3.33333334\n", M::Valos, true},
      {"Átlag: 3.5\n", "Átlag: 3,5\n", M::Valos, true},                // a decimal comma
      {"Átlag: 3.5\n", "Átlag: 3.6\n", M::Valos, false},
      {"1e9\n", "1000000000.5\n", M::Valos, true},                    // relative for large numbers
      {"Átlag: 3.5\n", "Atlag: 3.5\n", M::Valos, false},               // words stay exact
      {"", "\n\n", M::Szokozturo, true},
      {"", "x", M::Szokozturo, false},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(KimenetOsszevetes(e.Elvart, e.Kapott, Mod(e.Mod)).Egyezik, e.Egyezik)
        << OsszevetesModNev(e.Mod) << ": " << e.Elvart << " / " << e.Kapott;
}

TEST(KimenetOsszevetesTest, TheToleranceIsTheAssignments) {
  // The differences are 0.04 and 0.06, one on each side of the 0.05 passed in.
  EXPECT_TRUE(KimenetOsszevetes("0.50\n", "0.54\n", Mod(TOsszevetesMod::Valos, 0.05)).Egyezik);
  EXPECT_FALSE(KimenetOsszevetes("0.50\n", "0.56\n", Mod(TOsszevetesMod::Valos, 0.05)).Egyezik);
}

TEST(KimenetOsszevetesTest, TheFirstDifferenceIsNamed) {
  const TOsszevetesEredmeny r =
      KimenetOsszevetes("a\n\nb\nc\n", "a\nb\nX\n", Mod(TOsszevetesMod::Szokozturo));
  EXPECT_FALSE(r.Egyezik);
  // Sor counts from 1 over the non-blank lines: a and b pair up, then c meets X as the third,
  // although c is the fourth line of the expected text.
  EXPECT_EQ(r.Sor, 3);  // blank lines do not count
  EXPECT_EQ(r.Elvart, "c");
  EXPECT_EQ(r.Kapott, "X");
  const TOsszevetesEredmeny hianyzik = KimenetOsszevetes("a\nb\n", "a\n", Mod(TOsszevetesMod::Pontos));
  // Output that ends early is reported at the first line it lacks, with Kapott left empty.
  EXPECT_EQ(hianyzik.Sor, 2);
  EXPECT_EQ(hianyzik.Elvart, "b");
  EXPECT_EQ(hianyzik.Kapott, "");
}

TEST(KimenetOsszevetesTest, ModeNames) {
  TOsszevetesMod m{};
  for (TOsszevetesMod x : {TOsszevetesMod::Pontos, TOsszevetesMod::Szokozturo, TOsszevetesMod::Valos}) {
    ASSERT_TRUE(OsszevetesModNevbol(OsszevetesModNev(x), m));
    EXPECT_EQ(m, x);
  }
  // The enumerator's spelling is not an accepted mode name.
  EXPECT_FALSE(OsszevetesModNevbol("Pontos", m));
}

// Each row becomes a mark and its text closed by "|": a blank for a common line, "-" for expected
// only, "+" for received only.
std::string DiffSzoveg(const std::string& e, const std::string& k, size_t max = 100, bool* cs = nullptr) {
  std::string s;
  for (const TDiffSor& d : SorDiff(e, k, max, cs))
    s += (d.Tipus == TDiffSor::Azonos ? " " : d.Tipus == TDiffSor::Elvart ? "-" : "+") + d.Szoveg + "|";
  return s;
}

TEST(KimenetOsszevetesTest, DiffIsShortestWithExpectedFirst) {
  EXPECT_EQ(DiffSzoveg("a\nb\nc\n", "a\nb\nc\n"), " a| b| c|");
  EXPECT_EQ(DiffSzoveg("a\nb\nc\nd\n", "a\nx\nc\nd\ne\n"), " a|-b|+x| c| d|+e|");
  EXPECT_EQ(DiffSzoveg("", "x\n"), "+x|");
  // Keeping 1 and 2 leaves two changed rows; keeping 3 would leave four.
  EXPECT_EQ(DiffSzoveg("1\n2\n3\n", "3\n1\n2\n"), "+3| 1| 2|-3|");
  bool csonka = false;
  // The limit of 2 rows cuts off the differing third line, so only the flag tells that the diff is
  // incomplete.
  EXPECT_EQ(DiffSzoveg("1\n2\n3\n", "1\n2\n4\n", 2, &csonka), " 1| 2|");
  EXPECT_TRUE(csonka);
}

}  // namespace
