/*
 * Tests how bytes are recognised as UTF-8 or code page 1250 and then converted. One table of
 * samples goes both to the whole-line function and to the incremental TUtf8Vizsgalo, which must
 * agree; the later tests cover the hint flags, the conversion to code points and lines from
 * standard input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "felulet/SzovegKodolas.h"

namespace {

struct TFelismeres {
  const char* Nev;
  std::string Bajtok;
  TKodolas Vart;
};

// Plain ASCII counts as Cp1250, since no multi-byte sequence speaks for UTF-8. A leading mark
// decides for Utf8Bom even when the bytes after it are invalid.
const TFelismeres kFelismeresek[] = {
    {"Empty", "", TKodolas::Cp1250},
    {"AsciiOnly", "Ki:1\r\n", TKodolas::Cp1250},
    {"Utf8Letters", "Funkci\xC3\xB3", TKodolas::Utf8},
    {"FourByteSequence", "\xF0\x9F\x99\x82", TKodolas::Utf8},
    {"MarkAlone", "\xEF\xBB\xBF", TKodolas::Utf8Bom},
    {"MarkBeforeCodePage1250", "\xEF\xBB\xBF\xF5", TKodolas::Utf8Bom},
    {"Cp1250Letters", "Funkci\xF3", TKodolas::Cp1250},
    {"OneBadByteAmongUtf8", "\xC3\xB3\xF5", TKodolas::Cp1250},
    {"CutSequenceAtTheEnd", "a\xC3", TKodolas::Cp1250},
    {"OverlongForm", "\xC0\xAF", TKodolas::Cp1250},
    {"Surrogate", "\xED\xA0\x80", TKodolas::Cp1250},
    {"BeyondUnicode", "\xF4\x90\x80\x80", TKodolas::Cp1250},
    {"StrayContinuationByte", "\x80", TKodolas::Cp1250},
};

class FelismeresTest : public ::testing::TestWithParam<TFelismeres> {};

TEST_P(FelismeresTest, TheRuleOnLinesAndOnPieces) {
  const TFelismeres& e = GetParam();
  EXPECT_EQ(SorokKodolasa({e.Bajtok}), e.Vart);
  // Read in pieces of every size, a sequence or the mark may be split.
  for (size_t darab = 1; darab <= 4; ++darab) {
    TUtf8Vizsgalo v;
    for (size_t i = 0; i < e.Bajtok.size(); i += darab) v.Hozzaad(std::string_view(e.Bajtok).substr(i, darab));
    // Vege settles a sequence still open: that "a\xC3" is cut is known only once no more bytes
    // come.
    v.Vege();
    EXPECT_EQ(v.Kodolas(), e.Vart) << "pieces of " << darab;
  }
}

INSTANTIATE_TEST_SUITE_P(SzovegKodolas, FelismeresTest, ::testing::ValuesIn(kFelismeresek),
                         [](const auto& i) { return std::string(i.param.Nev); });

TEST(SzovegKodolas, AValidSequenceAnywhereIsSeenForTheHint) {
  TUtf8Vizsgalo v;
  v.Hozzaad("\xF5 and then \xC3\xB3");
  v.Vege();
  EXPECT_FALSE(v.Ervenyes());
  EXPECT_TRUE(v.TobbBajtos());
  EXPECT_EQ(v.Kodolas(), TKodolas::Cp1250);
}

// With a mark the line is taken as UTF-8, so an invalid byte becomes U+FFFD and there is no
// fallback to code page 1250.
TEST(SzovegKodolas, LinesOfEitherEncodingAsCodePoints) {
  EXPECT_EQ(SorUnicodeba("\xF5\xE1", TKodolas::Cp1250), U"\u0151\u00E1");
  EXPECT_EQ(SorUnicodeba("\xC5\x91\xC3\xA1", TKodolas::Utf8), U"\u0151\u00E1");
  EXPECT_EQ(SorUnicodeba("a\xF5" "b", TKodolas::Utf8Bom), U"a\uFFFDb");
}

TEST(SzovegKodolas, StandardInputLines) {
  EXPECT_EQ(BemenetiSorUtf8("\xEF\xBB\xBF" "21", true), "21");
  EXPECT_EQ(BemenetiSorUtf8("\xEF\xBB\xBF" "21", false), "\xEF\xBB\xBF" "21");  // only the first line's mark
  EXPECT_EQ(BemenetiSorUtf8("\xC5\x91r", false), "\xC5\x91r");
  EXPECT_EQ(BemenetiSorUtf8("\xF5r", false), "\xC5\x91r");  // code page 1250
  EXPECT_EQ(BemenetiSorUtf8("plain", false), "plain");
}

}  // namespace
