/*
 * Runs single source lines through ForrasKodSorElokeszites and checks the prepared line, its
 * indentation level and the error text. The table covers the three parameter combinations, one
 * line per row; the tests after it cover unusual parameters and malformed input. Preparation
 * removes comments, turns quotes into CHR(1) and, outside comment mode, character constants into #
 * and a code. The last test tries every line of up to four characters from a small set, to show
 * that rules hold beyond the chosen examples.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeFelulet.h"
#include "felulet/Kodolas.h"
#include "nyelv/USeged.h"

namespace {

// Picks the flags in Elokeszit: Kod measures indentation and compacts spaces, Konstans measures
// without compacting, and Megjegyzes does neither.
enum TMod { Kod, Konstans, Megjegyzes };

// An empty Hiba means that the line must be accepted, and then Sor and Szint are compared. With an
// error text Sor is not looked at and the level must be -1.
struct TEset {
  const char* Forras;  // UTF-8
  TMod Mod;
  // Spaces that make up one level of indentation.
  int Egyseg;
  // Where a hex digit such as a follows \x01, the literal must be split in two, or the escape
  // would swallow the letter.
  const char* Sor;     // UTF-8, CHR(1) written as \x01
  int Szint;
  const char* Hiba;    // UTF-8
};

// The callers' parameter combinations: code lines, constants lines, header search.
TElokeszitettSor Elokeszit(const TEset& e) {
  switch (e.Mod) {
    case Kod: return ForrasKodSorElokeszites(e.Forras, false, true, true, e.Egyseg);
    case Konstans: return ForrasKodSorElokeszites(e.Forras, false, true, false, e.Egyseg);
    // Leaves the switch for the return below, so the function also ends in a return when no case
    // matches.
    case Megjegyzes: break;
  }
  return ForrasKodSorElokeszites(e.Forras, true, false, false, e.Egyseg);
}

// GoogleTest finds this through the namespace of TEset and shows the source line in a failure
// instead of the struct's bytes.
void PrintTo(const TEset& e, std::ostream* os) { *os << e.Forras; }

class SorElokeszitesTest : public ::testing::TestWithParam<TEset>, public TFakeKornyezet {};

TEST_P(SorElokeszitesTest, PreparesOrRefusesTheLine) {
  const TEset& e = GetParam();
  TElokeszitettSor r = Elokeszit(e);
  EXPECT_EQ(BelsoToUtf8(r.Hiba), e.Hiba);
  // The expected texts are UTF-8 and the results are in the internal code, hence the conversions
  // on both branches' data.
  if (e.Hiba[0] == '\0') {
    EXPECT_EQ(BelsoToUtf8(r.Sor), e.Sor);
    EXPECT_EQ(r.Szint, e.Szint);
  } else {
    EXPECT_EQ(r.Szint, -1);
  }
  // A bad source line is the user's error and belongs in Hiba; it must not show up as an internal
  // report.
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

const TEset kEsetek[] = {
    // comments
    {"a <- 1 /* megjegyzés */", Kod, 2, "a<-1", 0, ""},
    {"/* csak megjegyzés */", Kod, 2, "", -1, ""},
    {"   /* behúzott megjegyzés */", Kod, 2, "", -1, ""},
    {"a/* x */b", Kod, 2, "ab", 0, ""},
    {"a /* € és tab\t */ <- 1", Kod, 2, "a<-1", 0, ""},
    {"a /* x */ b /* y", Kod, 2, "", -1, "Hiányzó megjegyzés befejezés!"},
    {"a */", Kod, 2, "", -1, "Megjegyzés befejezés előtt nincs megjegyzés kezdés!"},
    {"/* a /* b */", Kod, 2, "", -1, "Két megjegyzés kezdés egymás után!"},
    {"Ki: \"/* nem megjegyzés */ (\"", Kod, 2, "Ki:\x01/* nem megjegyzés */ (\x01", 0, ""},
    {"Ki: \"*/\"", Kod, 2, "Ki:\x01*/\x01", 0, ""},
    // quotes and character constants
    {"Ki: \"abc", Kod, 2, "", -1, "Hiányzó macskaköröm!"},
    {"c <- 'ab'", Kod, 2, "", -1, "Rossz karakterkonstans!"},
    {"c <- ''", Kod, 2, "", -1, "Rossz karakterkonstans!"},
    {"c <- '''", Kod, 2, "", -1, "Rossz karakterkonstans!"},
    {"c <- '/*'", Kod, 2, "", -1, "Rossz karakterkonstans!"},
    {"c <- 'a", Kod, 2, "", -1, "Hiányzó szimpla aposztróf"},
    {"c <- 'a'", Kod, 2, "c<-#97", 0, ""},
    {"c <- 'Ő'", Kod, 2, "c<-#213", 0, ""},
    {"c <- '('", Kod, 2, "c<-#40", 0, ""},
    {"c <- '\"'", Kod, 2, "c<-#1", 0, ""},
    {"Ki: \"'a'\", 'b'", Kod, 2, "Ki:\x01'a'\x01,#98", 0, ""},
    {"Ki: \"ő\"", Kod, 2, "Ki:\x01ő\x01", 0, ""},
    {"a\x01", Kod, 2, "", -1, "Egy pszeudokód sor nem tartalmazhatja a CHR(1) karaktert!"},
    // brackets
    {"x <- (a + b", Kod, 2, "", -1, "Hiányzó csukózárójel!"},
    {"x <- a[1)", Kod, 2, "", -1, "Egy csukózárójelnek nincs párja!"},
    {"x <- a)", Kod, 2, "", -1, "Egy csukózárójelnek nincs párja!"},
    {"x <- a]", Kod, 2, "", -1, "Egy szögletes csukózárójelnek nincs párja!"},
    {"x <- (a]", Kod, 2, "", -1, "Egy szögletes csukózárójelnek nincs párja!"},
    {"Ki: \")\", ']'", Kod, 2, "Ki:\x01)\x01,#93", 0, ""},
    {"x <- (a[1] + (b))", Kod, 2, "x<-(a[1]+(b))", 0, ""},
    // character repertoire: code and position after comment removal
    {"\tx <- 1", Kod, 2, "", -1, "Nem megengedett karakter (#9, pozíció:1)!"},
    {"a /* xx */ <- €", Kod, 2, "", -1, "Nem megengedett karakter (#8364, pozíció:7)!"},
    {"Ki: \"ä\"", Kod, 2, "", -1, "Nem megengedett karakter (#228, pozíció:6)!"},
    {"Ki: \"ÁÉÍÓÖŐÚÜŰáéíóöőúüű\"", Kod, 2, "Ki:\x01ÁÉÍÓÖŐÚÜŰáéíóöőúüű\x01", 0, ""},
    // indentation
    {"   x <- 1", Kod, 2, "", -1, "Nem megfelelő behúzás!"},
    {"    x <- 1", Kod, 2, "x<-1", 2, ""},
    {"    x <- 1", Kod, 4, "x<-1", 1, ""},
    {"   x <- 1", Kod, 3, "x<-1", 1, ""},
    {"x <- 1   ", Kod, 2, "x<-1", 0, ""},
    // compaction
    {"x <- a + 1", Kod, 2, "x<-a+1", 0, ""},
    {"KI( A , B )", Kod, 2, "KI(A,B)", 0, ""},
    {"A DIV B", Kod, 2, "A DIV B", 0, ""},
    {"A / / B", Kod, 2, "A/ /B", 0, ""},
    {"if   a  AND  b", Kod, 2, "if a AND b", 0, ""},
    {"x <- T[ 1 , 2 ] * ( a - b )", Kod, 2, "x<-T[1,2]*(a-b)", 0, ""},
    {"Ki: \"a  +  b\" , c", Kod, 2, "Ki:\x01" "a  +  b\x01,c", 0, ""},
    // constants lines keep their spaces; only trailing ones go
    {"  N = 5  ", Konstans, 2, "  N = 5", 1, ""},
    {"N = 'a' /* x */", Konstans, 2, "N = #97 ", 0, ""},
    // comment mode: comments go, quotes become CHR(1), nothing else changes
    {"  ELJ(A, B) /* fej */", Megjegyzes, 2, "  ELJ(A, B) ", -1, ""},
    {"Ki: \"x\", 'a'", Megjegyzes, 2, "Ki: \x01x\x01, 'a'", -1, ""},
    {"   return /* x", Megjegyzes, 2, "", -1, "Hiányzó megjegyzés befejezés!"},
};

// Each row becomes a test of its own, numbered from 0 in the order of the table, so a new row
// needs no other change.
INSTANTIATE_TEST_SUITE_P(Esetek, SorElokeszitesTest, ::testing::ValuesIn(kEsetek));

class SorElokeszitesEgyebTest : public ::testing::Test, public TFakeKornyezet {};

TEST_F(SorElokeszitesEgyebTest, StringLiteralKeepsTheInternalCodeOfDoubleAcuteLetters) {
  TElokeszitettSor r = ForrasKodSorElokeszites("\"ő\"", false, true, true, 2);
  // Compared as raw bytes, because the table's conversion to UTF-8 would not show which internal
  // code ő has.
  EXPECT_EQ(r.Sor, std::string("\x01\xf5\x01", 3));
}

TEST_F(SorElokeszitesEgyebTest, CommentModeWithIndentationIsReportedAndStillPrepares) {
  // Comment mode and indentation exclude each other. The clash goes to the interface as an
  // internal report, while the result follows comment mode: the leading spaces stay and Hiba is
  // empty.
  TElokeszitettSor r = ForrasKodSorElokeszites("  x /* y */", true, true, false, 2);
  EXPECT_EQ(r.Sor, "  x ");
  EXPECT_TRUE(r.Hiba.empty());
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! A ForrasKodSorElokeszites paraméterei rosszak!");
}

TEST_F(SorElokeszitesEgyebTest, ZeroIndentationUnitDoesNotDivideByZero) {
  TElokeszitettSor r = ForrasKodSorElokeszites("   x", false, true, true, 0);
  EXPECT_TRUE(r.Hiba.empty());
  // A unit of 0 acts like 1, so three spaces give level 3.
  EXPECT_EQ(r.Szint, 3);
}

TEST_F(SorElokeszitesEgyebTest, MalformedUtf8IsRefusedNotCrashed) {
  TElokeszitettSor r = ForrasKodSorElokeszites("x <- \xff", false, true, true, 2);
  // The invalid byte is replaced by U+FFFD, 65533, and then refused like other characters outside
  // the repertoire. It is the sixth character of the line.
  EXPECT_EQ(BelsoToUtf8(r.Hiba), "Nem megengedett karakter (#65533, pozíció:6)!");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

// Every short line over the characters that drive the scans: the preparation
// either refuses it or yields a line whose brackets all match and, before
// compaction, whose comments are gone (compaction may join "/ *" into "/*"). It
// never reports an internal error.
TEST_F(SorElokeszitesEgyebTest, ShortLinesOverTheLexicalCharactersKeepTheInvariants) {
  const std::string abc = "()[]'\"/* a\x01";
  std::string sor;
  int elfogadott = 0;
  for (int hossz = 1; hossz <= 4; ++hossz) {
    int db = 1;
    // The set has 11 characters, so there are 11, 121, 1331 and 14641 lines of the four lengths,
    // 16104 in all.
    for (int k = 0; k < hossz; ++k) db *= static_cast<int>(abc.size());
    for (int n = 0; n < db; ++n) {
      sor.clear();
      // Reads n as a number in base 11, lowest digit first, so each n gives a different line. With
      // length 2, n = 12 has the digits 1 and 1 and gives "))".
      for (int k = 0, m = n; k < hossz; ++k, m /= static_cast<int>(abc.size())) sor.push_back(abc[m % abc.size()]);
      SCOPED_TRACE(sor);
      // The same line without and with compaction: whether a line is refused must not depend on
      // it.
      TElokeszitettSor r = ForrasKodSorElokeszites(sor, false, true, false, 2);
      TElokeszitettSor t = ForrasKodSorElokeszites(sor, false, true, true, 2);
      ASSERT_EQ(r.Hiba, t.Hiba);
      if (!r.Hiba.empty()) continue;
      ++elfogadott;
      EXPECT_FALSE(VanMegjegyzesJel(r.Sor));
      // PosKivul skips literals and returns a position from 1, or 0 when there is none left.
      // ParosCsuko gets the text from the bracket on, hence p - 1, and a positive result means
      // that the pair was found.
      for (int p = PosKivul("(", t.Sor); p > 0; p = PosKivul("(", t.Sor, p + 1))
        EXPECT_GT(ParosCsuko(std::string_view(t.Sor).substr(p - 1)), 0);
    }
  }
  // Guards against the checks above passing simply because nearly all lines were refused.
  EXPECT_GT(elfogadott, 100);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

}  // namespace
