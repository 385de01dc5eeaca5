/*
 * Tests the text helpers of the language layer with tables of inputs and expected results.
 * Positions count from 1 and 0 means not found. The byte \x01 delimits strings in internal text,
 * and most searching helpers skip what stands between two of them. Helpers called against their
 * preconditions return a neutral value and report an internal error, which the tests read from
 * Felulet.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeFelulet.h"
#include "felulet/Kodolas.h"
#include "nyelv/USeged.h"

namespace {

class USegedTest : public ::testing::Test, public TFakeKornyezet {};

// Tabs stay in place, and a text of spaces alone counts as empty.
TEST_F(USegedTest, TrimmingRemovesOnlySpaces) {
  struct {
    const char* Be;
    const char* Jobb;
    const char* Bal;
    const char* Mind;
    int Vezeto;
  } esetek[] = {
      {"  a b  ", "  a b", "a b  ", "a b", 2},
      {"\ta\t", "\ta\t", "\ta\t", "\ta\t", 0},
      {"   ", "", "", "", 3},
      {"", "", "", "", 0},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Be);
    EXPECT_EQ(TrimRight(e.Be), e.Jobb);
    EXPECT_EQ(TrimLeft(e.Be), e.Bal);
    EXPECT_EQ(Trim(e.Be), e.Mind);
    EXPECT_EQ(VezetoSzokozok(e.Be), e.Vezeto);
    EXPECT_EQ(Ures(e.Be), std::string(e.Mind).empty());
  }
  // Spaces go even from inside the delimiters. The expected literal is split because c is a
  // hexadecimal digit and would otherwise become part of the \x01 escape.
  EXPECT_EQ(SzokozokTorlese(" a  b \x01 c\x01 "), "ab\x01" "c\x01");
}

TEST_F(USegedTest, PositionOutsideQuotedText) {
  struct {
    const char* Minta;
    const char* Szoveg;
    // Position to search from: 0 acts like 1, and a value beyond the end finds nothing. Quoting is
    // still followed from the beginning of the text, so starting at 2 in the text with two arrows
    // skips the quoted one and gives 5.
    int Start;
    int Poz;
  } esetek[] = {
      {",", "a,b", 1, 2},
      {",", "\x01,\x01,b", 1, 4},
      {",", "',',b", 1, 4},
      {",", "\x01'\x01,", 1, 4},     // an apostrophe inside a string opens nothing
      {",", "a,b,c", 3, 4},
      {",", "a,b", 3, 0},
      {",", "a,b", 9, 0},
      {",", "a,b", 0, 2},
      {"<-", "x<-1", 1, 2},
      {"<-", "\x01<-\x01<-", 2, 5},
      {"", "abc", 1, 0},
      {"abcd", "abc", 1, 0},
      // a pattern holding the delimiter is searched plainly, from the start
      {"\x01", "a\x01" "b\x01", 3, 2},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.Minta) + " in " + e.Szoveg);
    EXPECT_EQ(PosKivul(e.Minta, e.Szoveg, e.Start), e.Poz);
  }
}

// The search goes on after each match, so "aaaa" holds "aa" twice and "aaa" only once. An empty
// pattern gives 0.
TEST_F(USegedTest, OccurrenceCountIsNonOverlappingAndOutsideQuotedText) {
  struct {
    const char* Minta;
    const char* Szoveg;
    int Db;
  } esetek[] = {
      {"..", "[1..3,5..7]", 2},
      {"aa", "aaaa", 2},
      {"aa", "aaa", 1},
      {",", "\x01,,\x01,", 1},
      {"\x01", "\x01" "a\x01", 2},  // must end even though the search restarts at 1
      {"", "abc", 0},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.Minta) + " in " + e.Szoveg);
    EXPECT_EQ(ElofordulasDb(e.Minta, e.Szoveg), e.Db);
  }
}

// A call is the name with an opening bracket directly after it and no letter, digit or underscore
// before it. SQRT(16) is therefore no call of T, and "F (4)" with its space is not counted.
TEST_F(USegedTest, CallsAreCountedByWholeName) {
  struct {
    const char* Nev;
    const char* Szoveg;
    int Db;
  } esetek[] = {
      {"T", "SQRT(16)", 0},
      {"T", "T(1)+SQRT(T(2))", 2},
      {"F", "FF(1)+F(2)", 1},
      {"F", "F1(2)+_F(3)+F (4)", 0},
      {"F", "\x01" "F(\x01" "+'F'+F(1)", 1},
      {"F", "X-F(1)*[F(2)]", 2},
      {"F", "F", 0},
      {"", "F(1)", 0},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.Nev) + " in " + e.Szoveg);
    EXPECT_EQ(HivasDb(e.Nev, e.Szoveg), e.Db);
  }
}

// Either mark alone is enough, but its two characters must be adjacent.
TEST_F(USegedTest, CommentMarksCountOnlyOutsideQuotedText) {
  EXPECT_TRUE(VanMegjegyzesJel("a/*b"));
  EXPECT_TRUE(VanMegjegyzesJel("a*/"));
  EXPECT_FALSE(VanMegjegyzesJel("\x01/*\x01+\x01*/\x01"));
  EXPECT_FALSE(VanMegjegyzesJel("a/b*c"));
  EXPECT_FALSE(VanMegjegyzesJel(""));
}

TEST_F(USegedTest, BracketPartners) {
  EXPECT_EQ(CsukoPar('('), ')');
  EXPECT_EQ(CsukoPar('['), ']');
  EXPECT_EQ(NyitoPar(')'), '(');
  EXPECT_EQ(NyitoPar(']'), '[');
  // Checked before the wrong calls below, which must add exactly one report each.
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
  EXPECT_EQ(CsukoPar('x'), ' ');
  EXPECT_EQ(NyitoPar('('), ' ');
  EXPECT_EQ(Felulet.BelsoHibak().size(), 2u);
}

// Depth is counted for the first bracket's own kind: in "(a(b)c)" it rises to 2 at position 3,
// falls to 1 at 5 and reaches 0 at 7, the result. A bracket left open gives 0 without an internal
// error.
TEST_F(USegedTest, MatchingCloser) {
  struct {
    const char* Szoveg;
    int Poz;
  } esetek[] = {
      {"(a(b)c)", 7},
      {"(a[)]", 4},  // the other kind is ignored
      {"[1,[2]]+1", 7},
      {"(\x01)\x01)", 5},
      {"(ab", 0},
      {"(", 0},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Szoveg);
    EXPECT_EQ(ParosCsuko(e.Szoveg), e.Poz);
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

// These also give 0, but a text that does not start with an opening bracket is a caller's mistake
// and is reported.
TEST_F(USegedTest, MatchingCloserNeedsAnOpener) {
  EXPECT_EQ(ParosCsuko("x(a)"), 0);
  EXPECT_EQ(ParosCsuko(""), 0);
  ASSERT_EQ(Felulet.BelsoHibak().size(), 2u);
  EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! A sztring első karaktere nem nyitózárójel!");
}

TEST_F(USegedTest, BracketedPart) {
  int csuko = -1;
  EXPECT_EQ(SzogletesResz("A[1,B[2]]+1", 2, csuko), "[1,B[2]]");
  // The closing position refers to the whole text, not to the part returned.
  EXPECT_EQ(csuko, 9);
  EXPECT_EQ(SzogletesResz("A[1", 2, csuko), "");
  EXPECT_EQ(csuko, 0);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());

  // Position 1 holds a letter, while 0 and 12 lie outside the text; each gives an empty part, a
  // zero position and one report.
  for (int poz : {1, 0, 12}) {
    EXPECT_EQ(SzogletesResz("A[1]", poz, csuko), "");
    EXPECT_EQ(csuko, 0);
  }
  ASSERT_EQ(Felulet.BelsoHibak().size(), 3u);
  EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! Nincs szögletes nyitózárójel ott, ahol kéne!");
}

// The constants igaz and hamis are skipped only as whole words, so "igazi" is returned. A word
// begins at its first small letter, even after a capital, hence "tlag".
TEST_F(USegedTest, FirstLowerCaseWordSkipsStringsAndLogicalConstants) {
  struct {
    const char* Szoveg;
    const char* Szo;
  } esetek[] = {
      {"A<-igaz AND hamis OR xy", "xy"},
      {"\x01" "abc\x01+def", "def"},
      {"Atlag", "tlag"},
      {"igazi", "igazi"},
      {"A+B", ""},
      {"igaz", ""},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Szoveg);
    EXPECT_EQ(ElsoKisbetusSzo(e.Szoveg), e.Szo);
  }
}

TEST_F(USegedTest, HungarianLettersAndCaseMapping) {
  // The loop pairs the two strings by index, so their letters must keep the same order. Õ and Û
  // belong here because internal text uses their codes, 213 and 219, for Ő and Ű.
  const std::u32string nagy = U"ÁÉÍÓÖŐÚÜŰÕÛ";
  const std::u32string kis = U"áéíóöőúüűõû";
  for (size_t i = 0; i < nagy.size(); ++i) {
    EXPECT_TRUE(MagyarNagybetu(nagy[i]));
    EXPECT_FALSE(MagyarKisbetu(nagy[i]));
    EXPECT_TRUE(MagyarKisbetu(kis[i]));
    EXPECT_EQ(BetuAtalakitas(kis[i], true), nagy[i]);
    EXPECT_EQ(BetuAtalakitas(nagy[i], false), kis[i]);
    EXPECT_EQ(BetuAtalakitas(nagy[i], true), nagy[i]);
  }
  EXPECT_FALSE(MagyarBetu(U'a'));
  EXPECT_FALSE(MagyarBetu(U'ä'));
  EXPECT_EQ(BetuAtalakitas(U'a', true), U'a');
  // Internal codes of ő and ű map to those of Ő and Ű.
  EXPECT_EQ(BetuAtalakitas(245, true), 213u);
  EXPECT_EQ(BetuAtalakitas(219, false), 251u);
}

// From 32 to 126 the tested codes are printable; above that the tested codes pass only if they
// stand for a Hungarian letter, such as 225 for á.
TEST_F(USegedTest, Printable) {
  struct {
    int Kod;
    bool Nyomtathato;
  } esetek[] = {{1, false}, {31, false}, {32, true}, {126, true}, {127, false},
                {200, false}, {213, true}, {225, true}, {251, true}, {255, false}};
  for (const auto& e : esetek) EXPECT_EQ(Nyomtathato(e.Kod), e.Nyomtathato) << e.Kod;
}

TEST_F(USegedTest, Capitalising) {
  struct {
    const char* Be;
    const char* Ki;
  } esetek[] = {
      {"ÁRVÍZTŰRŐ", "Árvíztűrő"},
      {"proba", "Proba"},
      {"őSZI", "Őszi"},
      {"äBC", "äbc"},  // not Hungarian, not ASCII: unchanged
      {"1A", "1a"},
      {"", ""},
  };
  for (const auto& e : esetek) EXPECT_EQ(NagyKezdobetus(e.Be), e.Ki) << e.Be;
  // This variant works on internal codes, one byte a letter, while the one above takes display
  // text.
  EXPECT_EQ(NagyKezdobetusBelso(B("űRLAP")), B("Űrlap"));
}

TEST_F(USegedTest, InternalCodesAndBack) {
  EXPECT_EQ(BelsoKodokra(U"aŐŰőűá"), std::string("a\xd5\xdb\xf5\xfb\xe1"));
  EXPECT_EQ(MegjelenitoKodokra("a\xd5\xdb\xf5\xfb\xe1"), U"aŐŰőűá");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());

  // The euro sign has no place among the 256 internal codes, so it becomes a question mark and is
  // reported with its code.
  EXPECT_EQ(BelsoKodokra(U"a€"), "a?");
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_EQ(Felulet.BelsoHibak()[0],
            "Ejnye mi a szösz! A karakter (?) kódja (8364) nem [0..255]-beli, de nem problémás betű!");
}

// A character passes if it is in the set or in the extra string, which can also hold letters with
// codes above 255. The position counts characters, not bytes.
TEST_F(USegedTest, FirstDisallowedCharacter) {
  struct {
    std::u32string_view Szoveg;
    bool Projekt;  // project-file repertoire instead of the source-line one
    int Poz;
  } esetek[] = {
      {U"x <- \x01" U"ÁŐűõ\x01", false, 0},
      {U"a\tb", false, 2},
      {U"aä", false, 2},
      {U"a€", false, 2},
      {U"", false, 0},
      {U"\t\x7fä", true, 0},
      {U"Őa€", true, 3},
      {U"Õ\x0153", true, 2},  // œ is above 255 and not Hungarian
  };
  for (const auto& e : esetek) {
    const TKarakterHalmaz& h = e.Projekt ? ProjektFajlHalmaz() : ForrasSorHalmaz();
    std::u32string_view extra = e.Projekt ? kProjektFajlExtra : kForrasSorExtra;
    EXPECT_EQ(RosszKarakterPoz(e.Szoveg, h, extra), e.Poz);
    auto rossz = VanRosszKarakter(e.Szoveg, h, extra);
    // Asserted first, because the index Poz - 1 below is valid only when a position is expected.
    ASSERT_EQ(rossz.has_value(), e.Poz != 0);
    if (rossz) {
      EXPECT_EQ(*rossz, e.Szoveg[e.Poz - 1]);
    }
  }
  // Here c lies outside the range and is accepted through the extra string alone; d is in neither.
  EXPECT_EQ(VanRosszKarakter(U"abc", KarakterTartomany('a', 'b'), U"c"), std::nullopt);
  EXPECT_EQ(VanRosszKarakter(U"abcd", KarakterTartomany('a', 'b'), U"c"), U'd');
}

}  // namespace
