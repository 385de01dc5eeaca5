/*
 * Tests the text-level steps of expression evaluation: cutting out the operand beside an operator,
 * writing a result back over what it was computed from, and replacing constants by their values.
 * The first two use 1-based inclusive positions. The steps meet at the signs: a minus taken along
 * with an operand must be made good when the result goes back. Felulet.BelsoHibak, where internal
 * errors collect, is read as well, to tell a user's mistake from a broken assumption.
 */
#include <gtest/gtest.h>

#include "FakeFelulet.h"
#include "adat/Konstans.h"
#include "felulet/Kodolas.h"
#include "kifejezes/Operandus.h"
#include "projekt/Projekt.h"

namespace {

// Delimits string literals in these expressions; a name or an operator between two of them is
// plain text.
const std::string S1 = "\1";

// S and E are the operator's first and last position, 6 and 8 for AND in "igaz AND hamis". In the
// rows, whole numbers have Tipus 1, reals 2, characters 3, logical values 4, strings 5, sets 6 or
// 7, the empty set 67, and 0 is text of no recognised type.
struct TOperandusEset {
  std::string Kif;
  int S, E;             // the operator's positions
  bool Jobbra;
  std::string Szoveg;   // the operand taken
  int Tipus;
  bool Szokoz;
  std::string Hiba;     // UTF-8
};

class OperandusTest : public ::testing::Test, public TFakeKornyezet {};

TEST_F(OperandusTest, OperandsBesideAnOperator) {
  const std::string hianyzo = "Hiányzó operandus!";
  const std::string r01 = "1.00000000000000E-0001";
  // In 7-3*4 the left operand of * is -3: the minus goes along as a sign. An exponent takes up to
  // five characters after the E, so 2.5E3+1 is swallowed whole and gets Tipus 0. 2147483648 is one
  // above the 32-bit range and counts as a real.
  const TOperandusEset esetek[] = {
      {"3*-2", 2, 2, true, "-2", 1, false, ""},
      {"7-3*4", 4, 4, false, "-3", 1, false, ""},
      {"7-3*4", 4, 4, true, "4", 1, false, ""},
      {"2*" + r01 + "+1", 2, 2, true, r01, 2, false, ""},  // exactly five characters after "E"
      {r01 + "*2", 23, 23, false, r01, 2, false, ""},
      {"1.5E+0003*2", 10, 10, false, "1.5E+0003", 2, false, ""},
      {"1+2.5E3+1", 2, 2, true, "2.5E3+1", 0, false, ""},
      {"2147483648*2", 11, 11, false, "2147483648", 2, false, ""},
      {"1*2147483648", 2, 2, true, "2147483648", 2, false, ""},
      {"1*1.2.3", 2, 2, true, "1.2", 2, false, ""},
      {"1*-", 2, 2, true, "-", 0, false, ""},
      {"#65=#66", 4, 4, false, "#65", 3, false, ""},
      {"#65=#66", 4, 4, true, "#66", 3, false, ""},
      {"#300=#66", 5, 5, false, "#300", 0, false, ""},
      {"igaz AND hamis", 6, 8, false, "igaz", 4, true, ""},
      {"igaz AND hamis", 6, 8, true, "hamis", 4, true, ""},
      {"igaz AND hamisx", 6, 8, true, "hamisx", 0, true, ""},
      {"1 DIV 2", 3, 5, false, "1", 1, true, ""},
      {S1 + "ab" + S1 + "+" + S1 + "c" + S1, 5, 5, false, S1 + "ab" + S1, 5, false, ""},
      {S1 + "ab" + S1 + "+" + S1 + "c" + S1, 5, 5, true, S1 + "c" + S1, 5, false, ""},
      {"[1..3]+[5]", 7, 7, false, "[1..3]", 6, false, ""},
      {"[1..3]+[#97]", 7, 7, true, "[#97]", 7, false, ""},
      {"[]+[5]", 3, 3, false, "[]", 67, false, ""},
      {"[1,#97]+[1]", 8, 8, false, "[1,#97]", 0, false, "Nem megfelelő halmazelem (#97)!"},
      {"1+[1..]", 2, 2, true, "[1..]", 0, false, "Hiányzó intervallumhatár!"},
      {"1+", 2, 2, true, "", 0, false, hianyzo},
      {"+1", 1, 1, false, "", 0, false, hianyzo},
      {"5--3", 3, 3, false, "", 0, false, hianyzo},  // so the second "-" is a sign
      {"5--3", 2, 2, true, "-3", 1, false, ""},
      {"5- -3", 2, 2, true, "", 0, true, hianyzo},  // a sign after a blank is no number
      {"7 MOD -2", 3, 5, true, "-2", 1, true, ""},   // except after a word operator
      {"7 DIV -", 3, 5, true, "", 0, true, hianyzo},
      {"7 % -2", 3, 3, true, "-2", 1, true, ""},
      {"X*2", 2, 2, false, "", 0, false, hianyzo},
      {"2*(3)", 2, 2, true, "", 0, false, hianyzo},
  };
  for (const auto& e : esetek) {
    TOperandus o;
    bool jo = OperandusKiszed(e.Kif, e.S, e.E, e.Jobbra, o);
    // Success means only that an operand was found: text of Tipus 0 passes too, as long as no
    // message is set.
    EXPECT_EQ(jo, e.Hiba.empty()) << e.Kif;
    EXPECT_EQ(o.Hiba, B(e.Hiba)) << e.Kif;
    EXPECT_EQ(std::string(o.Szoveg), e.Szoveg) << e.Kif;
    EXPECT_EQ(o.Tipus, e.Tipus) << e.Kif;
    EXPECT_EQ(o.Szokoz, e.Szokoz) << e.Kif;
    if (!e.Szoveg.empty()) {
      EXPECT_EQ(e.Kif.substr(o.Kezd - 1, o.Veg - o.Kezd + 1), e.Szoveg) << e.Kif;
    }
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

// A user's "E" with no number before it is an unknown operand, not a state
// the analyser cannot reach; "1.E+5" is a real on the left as on the right.
TEST_F(OperandusTest, ANonDigitLeftOfTheExponentIsAnUnknownOperand) {
  TOperandus o;
  // Going left from the * at 4, the operand stops before the X and leaves E5.
  OperandusKiszed("XE5*2", 4, 4, false, o);
  EXPECT_EQ(std::string(o.Szoveg), "E5");
  EXPECT_EQ(o.Tipus, 0);
  OperandusKiszed("1.E+5*2", 6, 6, false, o);
  EXPECT_EQ(std::string(o.Szoveg), "1.E+5");
  EXPECT_EQ(o.Tipus, 2);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

// Eredmeny replaces positions Tol to Ig of Kif, giving Vart; Poz is where the written part begins,
// its sign included.
struct TBeirasEset {
  std::string Kif;
  int Tol, Ig, Tipus;
  std::string Eredmeny;
  std::string Vart;
  int Poz;
};

TEST_F(OperandusTest, ResultsAreWrittenBackWithTheirSignsRepaired) {
  // For 7-3*4 the range 2 to 5 covers -3*4, and -12 gives 7-12. With -4 the result is 12, so a
  // plus is put in: 7+12. In 3-N the minus before the range meets -5 and the two become a plus, at
  // position 2.
  const TBeirasEset esetek[] = {
      {"7-3*4", 2, 5, 1, "-12", "7-12", 2},
      {"7-3*-4", 2, 6, 1, "12", "7+12", 2},
      {"3-N", 3, 3, 1, "-5", "3+5", 2},
      {"3+N", 3, 3, 1, "-5", "3-5", 2},
      {"-N", 2, 2, 1, "-5", "5", 1},
      {"N*2", 1, 1, 2, "-1.50000000000000E+0000", "-1.50000000000000E+0000*2", 1},
      {"A=N", 3, 3, 1, "-5", "A=-5", 3},
      {"(1+2)*3", 1, 5, 1, "3", "3*3", 1},
      {"1N", 2, 2, 1, "3", "1+3", 2},
      {"X+C", 3, 3, 3, "#65", "X+#65", 3},
      {"X-S", 3, 3, 5, S1 + "-" + S1, "X-" + S1 + "-" + S1, 3},  // only numbers get sign repair
  };
  for (const auto& e : esetek) {
    std::string kif = e.Kif;
    EXPECT_EQ(EredmenyBeiras(kif, e.Tol, e.Ig, e.Tipus, e.Eredmeny), e.Poz) << e.Kif;
    EXPECT_EQ(kif, e.Vart) << e.Kif;
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
  std::string kif = "A+B";
  // Each of these two results adds one internal error, the second being 65 without its # for type
  // 3. The later call, with true as its last argument, adds none.
  EredmenyBeiras(kif, 3, 3, 8, "(1,2)");
  EredmenyBeiras(kif, 1, 1, 3, "65");
  EXPECT_EQ(Felulet.BelsoHibak().size(), 2u);
  EredmenyBeiras(kif, 1, 1, 0, "FV1", true);
  EXPECT_EQ(Felulet.BelsoHibak().size(), 2u);
}

class KonstansBehelyettesitesTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  void Konstans(const std::string& azon, const std::string& ertek, int tipus) {
    P.Program.Konstansok.Add(azon, KonstansLetrehozas(azon, ertek, ertek, tipus));
  }
  TProjekt P{Felulet};
};

TEST_F(KonstansBehelyettesitesTest, SimpleConstantsBecomeTheirValues) {
  Konstans("N", "5", 1);
  Konstans("M", "-5", 1);
  Konstans("R", "1.5", 2);
  Konstans("C", "#65", 3);
  Konstans("L", "igaz", 4);
  Konstans("S", S1 + "ab" + S1, 5);
  Konstans("H", "[3,1..2]", 6);
  Konstans("U", "[]", 67);
  P.Program.Konstansok.Add("T", std::make_unique<TEgydimtombKonstans>("T", "(1,2)", "(1,2)", 1));
  // Building the constants must raise nothing, so that an error found at the end comes from the
  // substitution.
  ASSERT_TRUE(Felulet.BelsoHibak().empty());
  // Values go in normalised: 1.5 becomes 1.50000000000000E+0000 and [3,1..2] becomes [1..3]. Signs
  // are repaired as in EredmenyBeiras, so 3-M with M at -5 gives 3+5. Only whole names are
  // replaced, which leaves NN and N1 alone.
  const std::pair<std::string, std::string> esetek[] = {
      {"N+R*2", "5+1.50000000000000E+0000*2"},
      {"3-M", "3+5"},
      {"-M", "5"},
      {"N+C", "5+#65"},
      {"NOT L", "NOT igaz"},
      {"S+S[1]", S1 + "ab" + S1 + "+S[1]"},  // an indexed string constant stays
      {"H*U", "[1..3]*[]"},
      {"T[1]+N", "T[1]+5"},  // array constants stay
      {S1 + "N" + S1 + "+N", S1 + "N" + S1 + "+5"},  // nothing inside a string
      {"X+NN+N1", "X+NN+N1"},
      {"S+N", S1 + "ab" + S1 + "+5"},
  };
  for (const auto& [be, ki] : esetek) {
    std::string kif = be;
    EXPECT_TRUE(KonstansBehelyettesites(P.Program, kif)) << be;
    EXPECT_EQ(kif, ki) << be;
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(KonstansBehelyettesitesTest, AConstantWithoutAValueIsReported) {
  Konstans("N", "", 1);
  std::string kif = "N+1";
  // A typed constant with no value makes the call return false and leaves one internal error.
  EXPECT_FALSE(KonstansBehelyettesites(P.Program, kif));
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! A konstansnak (N) van típusa, de nincs értéke!");
}

}  // namespace
