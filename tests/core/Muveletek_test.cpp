/*
 * Pins the operators that work on literals in text form. MuveletSzintek takes a text without
 * brackets and rewrites it in place, replacing one application after another by its result until a
 * single literal is left, with the comparisons done last. The other tests take the steps apart:
 * finding the next application of a level, telling a sign from an operator, checking operand
 * types, and computing one result with its type. Errors come back as the returned message, while
 * the truncation warning goes to the interface, where the fixture's fake one records it.
 */
#include <gtest/gtest.h>

#include "FakeFelulet.h"
#include "felulet/Kodolas.h"
#include "kifejezes/Muveletek.h"

namespace {

const std::string S1 = "\1";
// Puts a string between its delimiters, which adds two characters to its length.
std::string Sz(const std::string& s) { return S1 + s + S1; }

const std::string kNullaOsztas = "0-val való osztás!";
const std::string kEgeszTul = "Egész szám túlcsordulás!";
const std::string kHianyzo = "Hiányzó operandus!";
// The operator named in the message is the one whose operands were refused, so a row with several
// operators also pins where the evaluation stopped.
std::string TipusHiba(const std::string& m) { return "A művelet (" + m + ") operandusainak típusa nem megfelelő!"; }

struct TSzintEset {
  std::string Kif;       // a bracket-free text of literals, as the analyser hands it over
  std::string Eredmeny;  // the text left, or "" on error
  std::string Hiba;      // UTF-8
};

class MuveletekTest : public ::testing::Test, public TFakeKornyezet {};

// DIV and MOD cut towards zero, so -7 DIV 2 is -3 and the remainder -1 takes the sign of the
// dividend. A slash gives a real even for 6/3. The smallest integer divided by -1 would be
// 2147483648, which does not fit, and MOD reports the same overflow. In 7-3*4 the product is taken
// as -3*4, leaving 7-12, which is -5. In 7-3*-4 it is 12 without a sign; put back plainly it would
// read 712, so the expected 19 guards the joining plus.
TEST_F(MuveletekTest, LevelsRewriteTheTextToOneLiteral) {
  const TSzintEset esetek[] = {
      // integer arithmetic
      {"7 DIV 2", "3", ""},
      {"-7 DIV 2", "-3", ""},
      {"7 MOD-2", "1", ""},
      {"-7 MOD 2", "-1", ""},
      {"7//2", "3", ""},
      {"-7%2", "-1", ""},
      {"12 DIV 3 MOD 3", "1", ""},
      {"7/2", "3.50000000000000E+0000", ""},
      {"6/3", "2.00000000000000E+0000", ""},
      {"2147483647+1.0", "2.14748364800000E+0009", ""},
      // precedence, associativity, signs
      {"2+3*4", "14", ""},
      {"2*3+4", "10", ""},
      {"10-4-3", "3", ""},
      {"2*-3", "-6", ""},
      {"5--3", "8", ""},
      {"-3-2", "-5", ""},
      {"7-3*4", "-5", ""},
      {"7-3*-4", "19", ""},
      {"1.50000000000000E-0003+1", "1.00150000000000E+0000", ""},
      {"1.0*-2.5", "-2.50000000000000E+0000", ""},
      // logical level: NOT, then AND, then OR; looser than arithmetic, tighter than comparisons
      {"NOT hamis AND hamis", "hamis", ""},
      {"igaz OR hamis AND hamis", "igaz", ""},
      {"NOT igaz OR igaz", "igaz", ""},
      {"hamis OR NOT hamis", "igaz", ""},
      {"igaz AND igaz=hamis", "hamis", ""},
      // comparisons
      {"1=1.0", "igaz", ""},
      {"1<>1", "hamis", ""},
      {"1<=2", "igaz", ""},
      {"2>=1", "igaz", ""},
      {"1+1>1", "igaz", ""},
      {"#97=#97", "igaz", ""},
      {"#97<#98", "igaz", ""},
      {"#97=" + Sz("a"), "igaz", ""},
      {Sz("ab") + "<" + Sz("b"), "igaz", ""},
      {Sz("a") + "<" + Sz("ab"), "igaz", ""},          // a proper prefix is smaller
      {Sz("á") + ">" + Sz("z"), "igaz", ""},           // internal codes, unsigned
      {Sz("<=") + "=" + Sz("<="), "igaz", ""},         // operators inside strings are text
      {"hamis<igaz", "igaz", ""},
      // strings
      {"#97+#98", Sz("ab"), ""},
      {Sz("x") + "+" + Sz("") + "+#97", Sz("xa"), ""},
      // sets, the empty set among them
      {"[1..3]<=[1..5]", "igaz", ""},
      {"[1,2]*[2,3]", "[2]", ""},
      {"[1]-[1]", "[]", ""},
      {"[1..3]+[5]", "[1..3,5]", ""},
      {"[#97]+[#98]", "[#97..#98]", ""},
      {"['1']*['1']", "[#49]", ""},
      {"[1..5]>=[2]", "igaz", ""},
      {"[1]<>[1]", "hamis", ""},
      {"[]=[1]", "hamis", ""},
      {"[]<=[1]", "igaz", ""},
      {"[]>=[1]", "hamis", ""},
      {"[1]>=[]", "igaz", ""},
      {"[]<>[]", "hamis", ""},
      {"[]=[]", "igaz", ""},
      {"[]+[]", "[]", ""},
      {"[]+[3,2]", "[2..3]", ""},
      {"[]-[1]", "[]", ""},
      {"[1]-[]", "[1]", ""},
      {"[#97]*[]", "[]", ""},
      {"5 IN[1..10]", "igaz", ""},
      {"300 IN[1..10]", "hamis", ""},
      {"-1 IN[1..10]", "hamis", ""},
      {"#97 IN[#97..#122]", "igaz", ""},
      {"1 IN[]", "hamis", ""},
      {"#97 IN[]", "hamis", ""},
      // arithmetic errors
      {"7 DIV 0", "", kNullaOsztas},
      {"7 MOD 0", "", kNullaOsztas},
      {"7/0", "", kNullaOsztas},
      {"0/0", "", kNullaOsztas},
      {"1.5/0", "", kNullaOsztas},
      {"1/0.0", "", kNullaOsztas},
      {"2147483647+1", "", kEgeszTul},
      {"-2147483647-2", "", kEgeszTul},
      {"65536*65536", "", kEgeszTul},
      {"-2147483648 DIV-1", "", kEgeszTul},
      {"-2147483648 MOD-1", "", kEgeszTul},
      {"-2147483648//-1", "", kEgeszTul},
      {"1.00000000000000E+0308*10", "", "Valós szám túlcsordulás!"},
      {"-1.00000000000000E+0308-1.00000000000000E+0308", "", "Valós szám túlcsordulás!"},
      // type and operand errors
      {"5 DIV 2.0", "", TipusHiba("DIV")},
      {"[1]+[#97]", "", TipusHiba("+")},
      {"1+#97", "", TipusHiba("+")},
      {"[1]<[2]", "", TipusHiba("<")},
      {"1<2<3", "", TipusHiba("<")},
      {"1 IN[#97]", "", TipusHiba("IN")},
      {"1<2 AND 3<4", "", "Nem logikai típusú adat (2)!"},
      {"NOT 1", "", "Nem logikai típusú adat (1)!"},
      {"igaz AND igazx", "", "Ismeretlen típusú adat (igazx)!"},
      {"NOT", "", kHianyzo},
      {"igaz OR", "", kHianyzo},
      {"1+", "", kHianyzo},
      {"1+;", "", kHianyzo},
      {"*2", "", kHianyzo},
      {"1+2.5E3+1", "", "Ismeretlen típusú adat (2.5E3+1)!"},
      {"1+[1,#97]", "", "Nem megfelelő halmazelem (#97)!"},
      {"#1+" + Sz("a"), "", "A sztringhatároló karakterrel (CHR(1)) nem elvégezhető művelet!"},
      // nothing to apply
      {"5", "5", ""},
      {"-5", "-5", ""},
      {"1 2", "1 2", ""},
  };
  for (const auto& e : esetek) {
    std::string t = B(e.Kif);
    const std::string hiba = MuveletSzintek(t, &Felulet);
    EXPECT_EQ(hiba, B(e.Hiba)) << e.Kif;
    // The text left behind is compared only on success; what an error leaves is pinned for the
    // logical level in a later test.
    if (e.Hiba.empty()) {
      EXPECT_EQ(t, B(e.Eredmeny)) << e.Kif;
    }
  }
  // Errors are handed back to the caller and must not reach the interface as well.
  EXPECT_TRUE(Felulet.Uzenetek.empty());
}

// MuveletVegrehajtas gets a text with exactly one application and the name of its operator, which
// settles which minus of 5--3 is meant. A set result that turns out empty has type 67 whatever its
// operands were, while [#97]+[] takes type 7 from the operand that has elements.
TEST_F(MuveletekTest, ResultTypes) {
  struct TEset {
    std::string Alkalmazas, Muvelet, Eredmeny;
    int Tipus;
  };
  const TEset esetek[] = {
      {"6/3", "/", "2.00000000000000E+0000", 2},
      {"2*3", "*", "6", 1},
      {"[1]-[1]", "-", "[]", 67},
      {"[1]*[1]", "*", "[1]", 6},
      {"[#97]+[]", "+", "[#97]", 7},
      {"#97+#98", "+", Sz("ab"), 5},
      {"1<2", "<", "igaz", 4},
      {"-3-2", "-", "-5", 1},
      {"5--3", "-", "8", 1},
  };
  for (const auto& e : esetek) {
    std::string ki;
    // Zero is not the type of any expected result, so a type left unset is noticed.
    int tipus = 0;
    EXPECT_EQ(MuveletVegrehajtas(e.Alkalmazas, e.Muvelet, ki, tipus, nullptr), "") << e.Alkalmazas;
    EXPECT_EQ(ki, e.Eredmeny) << e.Alkalmazas;
    EXPECT_EQ(tipus, e.Tipus) << e.Alkalmazas;
  }
}

TEST_F(MuveletekTest, OverlongConcatenationWarnsOnceAndKeepsTheFirst255Characters) {
  const std::string a(200, 'a');
  const std::string b(200, 'b');
  // The joined string would have 400 characters; 200 of a and 55 of b are kept. Comparing it
  // within the same expression shows that the cut is made before the next operator sees the value.
  std::string t = Sz(a) + "+" + Sz(b) + "=" + Sz(a + std::string(55, 'b'));
  EXPECT_EQ(MuveletSzintek(t, &Felulet), "");
  EXPECT_EQ(t, "igaz");
  // A single entry, although the text was rewritten twice, once for the joining and once for the
  // comparison.
  ASSERT_EQ(Felulet.Uzenetek.size(), 1u);
  EXPECT_EQ(Felulet.Uzenetek[0].Fajta, uzFigy);
  EXPECT_EQ(Felulet.Uzenetek[0].Szoveg,
            "Az összefűzés eredménye hosszabb 255 db karakternél, ezért a vége csonkulni fog!");

  // Without an interface the warning is dropped; the result is the same.
  std::string ki;
  int tipus = 0;
  EXPECT_EQ(MuveletVegrehajtas(Sz(a) + "+" + Sz(b), "+", ki, tipus, nullptr), "");
  EXPECT_EQ(ki, Sz(a + std::string(55, 'b')));
  EXPECT_EQ(tipus, 5);

  // Exactly 255 characters is no overflow.
  t = Sz(a) + "+" + Sz(std::string(55, 'b'));
  EXPECT_EQ(MuveletSzintek(t, &Felulet), "");
  // The 255 characters and the two delimiters.
  EXPECT_EQ(t.size(), 257u);
  // The one message is still the warning from the first expression, as the list was not cleared.
  EXPECT_EQ(Felulet.Uzenetek.size(), 1u);
}

TEST_F(MuveletekTest, LevelSearchTakesTheLeftmostAndTheEarlierTableEntry) {
  struct TEset {
    std::string Kif;
    int Szint;  // 0 multiplicative, 1 additive, 2 relational
    std::string Muvelet;
    // Positions count from 1 and both ends belong to the application: in 7-3*4 it is characters 2
    // to 5, that is -3*4.
    int Tol, Ig;
  };
  // Where two operators start at the same place the longer has to win, or 8//2 would be read as a
  // division with a slash left over, and 1<=2 as a smaller-than. Between different places the
  // leftmost wins: 1=2<3 gives the equals sign. Operators inside string literals are passed over.
  const TEset esetek[] = {
      {"8//2/2", 0, "//", 1, 4},
      {"8/2//2", 0, "/", 1, 3},
      {"7-3*4", 0, "*", 2, 5},       // the left operand carries the sign
      {"1.50000000000000E-0003-2", 1, "-", 1, 24},  // the exponent's sign is no operator
      {"-3-2", 1, "-", 1, 4},
      {"1<=2", 2, "<=", 1, 4},
      {"1<>2", 2, "<>", 1, 4},
      {"2>=1", 2, ">=", 1, 4},
      {"1=2<3", 2, "=", 1, 3},
      {Sz("<") + "<" + Sz("=") + "=" + Sz("<"), 2, "<", 1, 7},
      {"5 IN[1]", 2, "IN", 1, 7},
  };
  for (const auto& e : esetek) {
    TMuveletAlkalmazas a;
    std::string hiba;
    bool van = e.Szint == 0 ? MultiplikativMuvelet(e.Kif, a, hiba)
               : e.Szint == 1 ? AdditivMuvelet(e.Kif, a, hiba)
                              : RelacioMuvelet(e.Kif, a, hiba);
    ASSERT_TRUE(van) << e.Kif;
    EXPECT_EQ(hiba, "") << e.Kif;
    EXPECT_EQ(a.Muvelet, e.Muvelet) << e.Kif;
    EXPECT_EQ(a.Tol, e.Tol) << e.Kif;
    EXPECT_EQ(a.Ig, e.Ig) << e.Kif;
  }
  TMuveletAlkalmazas a;
  std::string hiba;
  // None of these has an operator of the level searched: a leading sign, the sign of an exponent,
  // a star inside a string, and a plain literal.
  EXPECT_FALSE(AdditivMuvelet("-5", a, hiba));
  EXPECT_FALSE(AdditivMuvelet("1.50000000000000E+0003", a, hiba));
  EXPECT_FALSE(MultiplikativMuvelet(Sz("2*3"), a, hiba));
  EXPECT_FALSE(RelacioMuvelet("igaz", a, hiba));
}

// The second argument is a position counted from 1. A plus or minus is an operator only if a
// complete operand ends just before it: in 5--3 the first minus follows the 5, the second follows
// an operator and is a sign. In 1.5E+0003+1 the plus at 5 belongs to the exponent, the one at 10
// adds.
TEST_F(MuveletekTest, SignOrOperator) {
  EXPECT_TRUE(ElojelE("-3", 1));
  EXPECT_FALSE(ElojelE("5--3", 2));
  EXPECT_TRUE(ElojelE("5--3", 3));
  EXPECT_TRUE(ElojelE("1.5E+0003", 5));
  EXPECT_FALSE(ElojelE("1.5E+0003+1", 10));
  EXPECT_TRUE(ElojelE("[1,#97]+[1]", 8));  // a malformed set is no left operand
}

// The types are numbers: 1 integer, 2 real, 3 character, 4 logical, 5 string, 6 and 7 sets of
// integers and of characters, 67 the empty set, which goes with either kind. Sets may be compared
// with <= but not with <. NOT is refused even for logical values, since this check is for
// operators with two operands.
TEST_F(MuveletekTest, OperandTypeRules) {
  struct TEset {
    const char* Muvelet;
    int Bal, Jobb;
    bool Jo;
  };
  const TEset esetek[] = {
      {"*", 1, 2, true},   {"*", 6, 67, true},  {"*", 67, 7, true},  {"*", 6, 7, false},  {"*", 5, 5, false},
      {"/", 2, 1, true},   {"/", 6, 6, false},  {"DIV", 1, 1, true}, {"DIV", 1, 2, false}, {"%", 2, 2, false},
      {"+", 3, 5, true},   {"+", 7, 7, true},   {"+", 4, 4, false},  {"-", 5, 5, false},  {"-", 67, 67, true},
      {"AND", 4, 4, true}, {"OR", 4, 1, false}, {"=", 4, 4, true},   {"<=", 6, 6, true},  {"<", 6, 6, false},
      {">", 3, 5, true},   {"<>", 1, 5, false}, {"IN", 1, 6, true},  {"IN", 1, 67, true}, {"IN", 3, 7, true},
      {"IN", 3, 6, false}, {"IN", 2, 6, false}, {"NOT", 4, 4, false}, {"?", 1, 1, false},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(MuveletTipusEll(e.Muvelet, e.Bal, e.Jobb), e.Jo) << e.Muvelet << " " << e.Bal << " " << e.Jobb;
}

// The relation has a direction, from source to target: a character fits a string but not the
// reverse, and the empty set fits a set type while a set does not fit type 67. ValosEgeszre lets a
// real go into an integer and opens nothing else in these rows. Equal types are not enough by
// themselves: 0, 11 and 12 do not even match themselves.
TEST_F(MuveletekTest, TypeCompatibility) {
  struct TEset {
    int Cel, Forras;
    bool ValosEgeszre, Jo;
  };
  const TEset esetek[] = {
      {1, 1, false, true},   {7, 7, false, true},  {10, 10, false, true}, {53, 53, false, true},
      {67, 67, false, true}, {1, 2, false, false}, {1, 2, true, true},    {2, 1, false, true},
      {5, 3, false, true},   {5, 10, false, true}, {10, 3, false, true},  {10, 5, false, true},
      {3, 5, false, false},  {53, 3, false, true}, {53, 5, false, false}, {6, 67, false, true},
      {7, 67, false, true},  {67, 6, false, false}, {6, 7, false, false}, {9, 9, false, true},
      {11, 11, false, false}, {12, 12, true, false}, {0, 0, false, false}, {4, 1, true, false},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(TipusKompatibilis(e.Cel, e.Forras, e.ValosEgeszre), e.Jo) << e.Cel << " " << e.Forras;
  EXPECT_TRUE(Felulet.BelsoHibak().empty());

  // Asking about type 8 is refused and also logged as an internal error, so it stays out of the
  // table, after which the log must still be empty.
  EXPECT_FALSE(TipusKompatibilis(8, 8, true));
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! Tömbtípusú típuskompatibilitást vizsgálunk!");
}

TEST_F(MuveletekTest, LogicalLevelEmptiesTheTextOnError) {
  // The text is changed in place, so it is set anew before each call.
  std::string t = "igaz AND 1";
  EXPECT_EQ(LogikaiMuveletek(t), B("Nem logikai típusú adat (1)!"));
  EXPECT_EQ(t, "");
  t = "NOT NOT igaz";  // the inner NOT is no operand: it needs brackets
  EXPECT_EQ(LogikaiMuveletek(t), B(kHianyzo));
  t = "1<2 AND igaz";  // comparisons are left for the relational level
  EXPECT_EQ(LogikaiMuveletek(t), B("Nem logikai típusú adat (2)!"));
  // NOT binds to the literal after it and leaves the comparison standing. Whether 1 and igaz can
  // be compared is not this level's concern, so no error is returned.
  t = "1<NOT hamis";
  EXPECT_EQ(LogikaiMuveletek(t), "");
  EXPECT_EQ(t, "1<igaz");
}

}  // namespace
