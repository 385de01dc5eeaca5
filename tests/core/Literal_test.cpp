/*
 * Pins the conversions between literal texts and values for integers, reals, characters, strings
 * and logical values, together with the fixed-point form used for printing reals. The tests are
 * mostly tables: a text goes through a converter, and the success flag, the value and, for reals,
 * the message are compared. Going back, a value must give one exact internal text, and for reals
 * that text must survive being read again. The last test ties the sample literals to the
 * recogniser, so a sample that no longer reads as its own type is noticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakeFelulet.h"
#include "felulet/Kodolas.h"
#include "adat/KonstansFelismeres.h"
#include "adat/Literal.h"

namespace {

// The character with code 1 delimits string literals in internal texts, so abc is written as code
// 1, abc, code 1.
const std::string S1 = "\1";

struct TEgeszEset {
  const char* Szoveg;
  bool Jo;
  // Compared only when Jo is true; the rows that fail carry a 0 that says nothing about the output
  // variable.
  int32_t Ertek;
};

TEST(LiteralTest, IntegerTexts) {
  const TEgeszEset esetek[] = {
      {"0", true, 0},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<int32_t>::min()},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"+5", true, 5},
      {"007", true, 7},
      {" 12", true, 12},  // leading blanks are read over
      {"12 ", false, 0},  // trailing ones are not
      {"0x1F", true, 31},
      {"0X7fffffff", true, 2147483647},
      {"0x80000000", false, 0},
      {"0x", false, 0},
      {"0xG", false, 0},
      {"$FF", false, 0},
      {"x1F", false, 0},
      {"X1F", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"1.0", false, 0},
      {"1E3", false, 0},
  };
  for (const auto& e : esetek) {
    // No row expects -99, so a converter that reports success without storing a value fails the
    // comparison below.
    int32_t v = -99;
    EXPECT_EQ(EgeszKonvertal(e.Szoveg, v), e.Jo) << e.Szoveg;
    if (e.Jo) {
      EXPECT_EQ(v, e.Ertek) << e.Szoveg;
    }
  }
  int32_t b = 0;
  // The result is an int32_t, but the accepted range is that of a byte: 255 passes, while 256 and
  // -1 are refused although both are good integers.
  EXPECT_TRUE(BajtKonvertal("255", b));
  EXPECT_EQ(b, 255);
  EXPECT_FALSE(BajtKonvertal("256", b));
  EXPECT_FALSE(BajtKonvertal("-1", b));
  EXPECT_EQ(EgeszToStr(-42), "-42");
}

struct TValosEset {
  const char* Szoveg;
  bool Jo;
  double Ertek;
  const char* Hiba;  // UTF-8, for failures
};

TEST(LiteralTest, RealTexts) {
  const char* konv = "Valós szám konvertálási hiba!";
  const char* tulcs = "Valós szám túlcsordulás!";
  const TValosEset esetek[] = {
      {"1.5", true, 1.5, ""},
      {"2147483648", true, 2147483648.0, ""},
      {"-0.05", true, -0.05, ""},
      {"+2.5E3", true, 2500, ""},
      {"1.5e-3", true, 0.0015, ""},
      {".5", true, 0.5, ""},
      {"5.", true, 5, ""},
      {" 2.5", true, 2.5, ""},
      {"1.00000000000000E-0001", true, 0.1, ""},
      {"1e-400", true, 0.0, ""},  // below the double range reads as zero
      {"1.7976931348623157E308", true, std::numeric_limits<double>::max(), ""},
      {"1e400", false, 0, tulcs},
      {"-1.8E308", false, 0, tulcs},
      {"2.5 ", false, 0, konv},
      {"1,5", false, 0, konv},
      {"1e", false, 0, konv},
      {"1E+", false, 0, konv},
      {"e5", false, 0, konv},
      {".", false, 0, konv},
      {"inf", false, 0, konv},
      {"nan", false, 0, konv},
      {"0x10", false, 0, konv},
      {"", false, 0, konv},
  };
  for (const auto& e : esetek) {
    double v = -99;
    std::string hiba;
    EXPECT_EQ(ValosKonvertal(e.Szoveg, v, hiba), e.Jo) << e.Szoveg;
    if (e.Jo) {
      // Exact equality is meant: the text must read as the same double that the compiler makes of
      // the literal in the table.
      EXPECT_EQ(v, e.Ertek) << e.Szoveg;
      EXPECT_EQ(hiba, "") << e.Szoveg;
    } else {
      EXPECT_EQ(hiba, B(e.Hiba)) << e.Szoveg;
    }
    // The overload without a message must accept and refuse the same texts.
    double w = -99;
    EXPECT_EQ(ValosKonvertal(e.Szoveg, w), e.Jo) << e.Szoveg;
  }
}

TEST(LiteralTest, RealInternalText) {
  const std::pair<double, const char*> esetek[] = {
      {1.5, "1.50000000000000E+0000"},
      {-0.05, "-5.00000000000000E-0002"},
      {0.1, "1.00000000000000E-0001"},
      {3.14, "3.14000000000000E+0000"},
      {0.0, "0.00000000000000E+0000"},
      {-0.0, "0.00000000000000E+0000"},
      {0.1 + 0.2, "3.00000000000000E-0001"},
      {1.0 / 3, "3.33333333333333E-0001"},
      {2.0 / 3, "6.66666666666667E-0001"},
      {-2.0 / 3, "-6.66666666666667E-0001"},
      {123456789012345678.0, "1.23456789012346E+0017"},
      {999999999999999.9, "1.00000000000000E+0015"},  // rounding carries into the exponent
      {1e308, "1.00000000000000E+0308"},
      {5e-324, "4.94065645841247E-0324"},
      {2147483648.0, "2.14748364800000E+0009"},
      {std::numeric_limits<double>::infinity(), "+Inf"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
      {std::numeric_limits<double>::quiet_NaN(), "Nan"},
  };
  for (const auto& [x, szoveg] : esetek) EXPECT_EQ(ValosToStr(x), szoveg) << x;
}

TEST(LiteralTest, RealInternalTextReadsBackToTheSameText) {
  // Fifteen digits do not identify a double, so y may differ from x in its last bits; only the
  // text has to be stable. 1e-310 lies below the normal range, where doubles hold fewer digits.
  for (double x : {1.0 / 7, -123.456e-200, 6.02214076e23, 1e-310}) {
    std::string s = ValosToStr(x);
    double y = 0;
    ASSERT_TRUE(ValosKonvertal(s, y)) << s;
    EXPECT_EQ(ValosToStr(y), s);
  }
}

struct TKiirasEset {
  const char* Szoveg;
  int TizJegyek;
  const char* Vart;
};

// The fake environment collects internal errors, which the tests below count.
class LiteralKiirasTest : public ::testing::Test, public TFakeKornyezet {};

TEST_F(LiteralKiirasTest, FixedPointRoundsHalfAwayOnEighteenDigits) {
  const TKiirasEset esetek[] = {
      {"1.50000000000000E+0000", 2, "1.50"},
      {"0.125", 2, "0.13"},    // exact tie, away from zero
      {"-0.125", 2, "-0.13"},
      {"2.675", 2, "2.67"},    // the double is 2.67499999999999982...
      {"999.995", 2, "1000.00"},  // 999.99500000000000454...: carries through every digit
      {"0.005", 2, "0.01"},    // rounding up from below the first kept digit
      {"-0.005", 2, "-0.01"},
      {"0.0049", 2, "0.00"},
      {"-0.001", 2, "0.00"},   // a value that rounds to zero has no sign
      {"0", 3, "0.000"},
      {"123", 1, "123.0"},
      {"-5.00000000000000E-0002", 4, "-0.0500"},
      {"3.33333333333333E-0001", 16, "0.3333333333333330"},
      {"1E20", 2, "100000000000000000000.00"},
      // (2^53-3)/8 has exactly 19 digits ending in 5: its 18th digit rounds away.
      {"1125899906842623.625", 3, "1125899906842623.630"},
      {"1E36", 2, "1.00000000000000E+0036"},  // beyond the fixed-point range
      {"  2.5  ", 1, "2.5"},
  };
  // The false asks for the fixed-point form. Blanks after the number are accepted here, as the
  // last row shows, while ValosKonvertal refuses them.
  for (const auto& e : esetek) EXPECT_EQ(ValosKiirasSzoveg(e.Szoveg, false, e.TizJegyek), e.Vart) << e.Szoveg;
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(LiteralKiirasTest, NormalFormAndBadText) {
  EXPECT_EQ(ValosKiirasSzoveg("1.5", true, 2), "1.50000000000000E+0000");
  // An infinity has no fixed-point form and goes out as it stands, without an internal error.
  EXPECT_EQ(ValosKiirasSzoveg("-Inf", false, 2), "-Inf");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
  // A text that is no number also comes back unchanged, but it is reported. The list of errors
  // only grows, so the check that it is empty has to come before this call.
  EXPECT_EQ(ValosKiirasSzoveg("abc", false, 2), "abc");
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! Nem jó valós szám!");
}

TEST(LiteralTest, CharacterTexts) {
  // A code of -1 marks a text that must be refused. Three apostrophes are the apostrophe itself,
  // code 39, but two enclose nothing and fail.
  const std::pair<const char*, int> esetek[] = {
      {"#0", 0},    {"#255", 255}, {"#65", 65},  {"'''", 39}, {"'a'", 97},
      {"#+5", 5},   // the code is read as an integer text
      {"#256", -1}, {"#-1", -1},   {"#", -1},    {"#1234", -1}, {"a", -1},
      {"''", -1},   {"'ab'", -1},  {"#$41", -1}, {"", -1},
  };
  for (const auto& [szoveg, kod] : esetek) {
    unsigned char k = 0;
    EXPECT_EQ(KarakterKonvertal(szoveg, k), kod >= 0) << szoveg;
    if (kod >= 0) {
      EXPECT_EQ(k, kod) << szoveg;
    }
  }
  EXPECT_EQ(KarakterToStr(213), "#213");
}

// A string holds at most 255 characters and no delimiter inside. Character literals count as
// strings of one character, so #97 gives a.
TEST(LiteralTest, StringTexts) {
  const std::string h255(255, 'x');
  const std::pair<std::string, const char*> jok[] = {
      {S1 + "abc" + S1, "abc"}, {S1 + S1, ""}, {"#97", "a"}, {"'x'", "x"}, {S1 + "'" + S1, "'"},
  };
  for (const auto& [szoveg, tartalom] : jok) {
    // The question mark shows that the empty literal really clears the output instead of leaving
    // it alone.
    std::string t = "?";
    EXPECT_TRUE(SztringKonvertal(szoveg, t)) << szoveg;
    EXPECT_TRUE(SztringLiteral(szoveg)) << szoveg;
    EXPECT_EQ(t, tartalom);
  }
  std::string t;
  EXPECT_TRUE(SztringKonvertal(S1 + h255 + S1, t));
  EXPECT_EQ(t, h255);
  // In order: 256 characters, a delimiter inside, a lone delimiter, none at all, an unclosed
  // string and an empty text.
  for (const std::string& rossz : {S1 + h255 + "x" + S1, S1 + "a" + S1 + "b" + S1, S1, std::string("abc"),
                                   S1 + "abc", std::string()}) {
    EXPECT_FALSE(SztringKonvertal(rossz, t)) << rossz;
    EXPECT_FALSE(SztringLiteral(rossz)) << rossz;
  }
  EXPECT_EQ(SztringToStr("ab"), S1 + "ab" + S1);
}

TEST(LiteralTest, LogicalTexts) {
  bool b = false;
  EXPECT_TRUE(LogikaiKonvertal("igaz", b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(LogikaiKonvertal("hamis", b));
  EXPECT_FALSE(b);
  // Only the exact lower-case words count; a blank or a letter after them is an error.
  for (const char* rossz : {"IGAZ", "Igaz", "igaz ", "hamisa", ""}) EXPECT_FALSE(LogikaiKonvertal(rossz, b)) << rossz;
  EXPECT_EQ(LogikaiToStr(true), "igaz");
  EXPECT_EQ(LogikaiToStr(false), "hamis");
}

TEST(LiteralTest, RepresentativeLiteralsAreRecognisedAsTheirType) {
  for (int tipus : {1, 2, 3, 4, 5, 6, 7, 10}) {
    TKonstansFelismeres e;
    // The sample for type 10 is written as an ordinary string literal, so it is recognised as type
    // 5.
    EXPECT_EQ(KonstansFelismeres(PeldaErtek(tipus), e), tipus == 10 ? 5 : tipus) << tipus;
    EXPECT_EQ(e.Hiba, "");
  }
  EXPECT_EQ(PeldaErtek(7), "['1']");
  EXPECT_EQ(PeldaErtek(5), S1 + "A" + S1);
  // Type 8, the array constant, has no sample and gives an empty text.
  EXPECT_EQ(PeldaErtek(8), "");
}

}  // namespace
