#include "adat/FajlValtozo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "felulet/Kodolas.h"
#include "adat/Literal.h"
#include "projekt/Projekt.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class TIdeiglenesMappa {
 public:
  TIdeiglenesMappa() {
    static int sorszam = 0;
    ut_ = fs::temp_directory_path() /
          ("brevio_fajl_" + std::to_string(::getpid()) + "_" + std::to_string(++sorszam));
    fs::create_directories(ut_);
  }
  ~TIdeiglenesMappa() {
    std::error_code ec;
    fs::remove_all(ut_, ec);
  }
  std::string Mappa() const { return ut_.string() + "/"; }
  void Ir(const std::string& nev, const std::string& bajtok) const {
    std::ofstream(ut_ / nev, std::ios::binary) << bajtok;
  }
  std::string Olvas(const std::string& nev) const {
    std::ifstream f(ut_ / nev, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

 private:
  fs::path ut_;
};

class FajlValtozoTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  std::unique_ptr<TSzovFajlValtozo> Szov() {
    auto v = std::make_unique<TSzovFajlValtozo>(P.Program, "F");
    v->AlapMappa = M.Mappa();
    return v;
  }
  std::unique_ptr<TTipFajlValtozo> Tip(const std::string& elem) {
    auto v = std::make_unique<TTipFajlValtozo>(P.Program, "G", B(elem + " típusú adatokból álló típusos fájl"), B(elem));
    v->AlapMappa = M.Mappa();
    return v;
  }
  static std::string Hiba(const TFajlValtozo& v) { return BelsoToUtf8(v.FajlRek()->FHiba); }

  TProjekt P{Felulet};
  TIdeiglenesMappa M;
};

std::string Sz(const std::string& utf8) { return SztringToStr(B(utf8)); }

TEST(NyitasiModIndex, TextsWithoutRegardToCase) {
  const std::pair<const char*, TFajlNyitasiMod> esetek[] = {
      {"I", fnymInput},       {"i", fnymInput},        {"O", fnymOutput}, {"a", fnymAppend},
      {"I+", fnymInputPlusz}, {"o+", fnymOutputPlusz}, {"", fnymNone},    {"X", fnymNone},
      {"I++", fnymNone},      {"+", fnymNone},         {" I", fnymNone},
  };
  for (const auto& [st, mod] : esetek) EXPECT_EQ(NyitasiModIndex(st), mod) << st;
}

// ---- text files -------------------------------------------------------------------------

TEST_F(FajlValtozoTest, TextFileOpenModes) {
  auto f = Szov();
  f->Nyitas("nincs.txt", fnymInput);
  EXPECT_EQ(Hiba(*f), "Fájl (nincs.txt) megnyitási hiba!");
  EXPECT_EQ(f->FajlRek()->FNyMod, fnymNone);
  for (TFajlNyitasiMod m : {fnymInputPlusz, fnymOutputPlusz}) {
    f->Nyitas("a.txt", m);
    EXPECT_EQ(Hiba(*f), "Nem megengedett nyitási mód (" + std::string(FajlNyitasiModSt(m)) + ")!");
  }
  fs::create_directory(M.Mappa() + "mappa");
  f->Nyitas("mappa", fnymInput);
  EXPECT_EQ(Hiba(*f), "Fájl (mappa) megnyitási hiba!");
  f->Nyitas("", fnymOutput);
  EXPECT_EQ(Hiba(*f), "Fájl () megnyitási hiba!");

  M.Ir("a.txt", "regi\r\n");
  f->Nyitas("a.txt", fnymAppend);
  ASSERT_EQ(Hiba(*f), "");
  EXPECT_EQ(f->FajlRek()->FajlSpec, "a.txt");
  EXPECT_EQ(f->FajlRek()->FNyMod, fnymAppend);
  f->FKi("uj", true);
  f->Zaras();
  EXPECT_EQ(M.Olvas("a.txt"), "regi\r\nuj\r\n");
  f->Nyitas("a.txt", fnymOutput);  // truncates
  f->Zaras();
  EXPECT_EQ(M.Olvas("a.txt"), "");
  f->Nyitas("b.txt", fnymAppend);  // created
  EXPECT_EQ(Hiba(*f), "");
  EXPECT_TRUE(fs::exists(M.Mappa() + "b.txt"));
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(FajlValtozoTest, AbsolutePathIgnoresTheBaseFolder) {
  auto f = Szov();
  f->AlapMappa = "/nincs/ilyen/mappa/";
  const std::string ut = M.Mappa() + "abs.txt";
  f->Nyitas(B(ut), fnymOutput);
  EXPECT_EQ(Hiba(*f), "");
  f->Nyitas("rel.txt", fnymOutput);
  EXPECT_EQ(Hiba(*f), "Fájl (rel.txt) megnyitási hiba!");
}

TEST_F(FajlValtozoTest, WritingGivesCodePage1250AndCrLf) {
  auto f = Szov();
  f->FKi("x", true);
  EXPECT_EQ(Hiba(*f), "A fájl nincs megnyitva!");
  f->Nyitas("ki.txt", fnymOutput);
  f->FKi(B("Őrző á"), false);
  f->FKi(B("ű"), true);
  f->FKi("", true);
  EXPECT_EQ(Hiba(*f), "");
  EXPECT_EQ(f->FajlRek()->FajlMut, 6 + 1 + 1 + 1);
  EXPECT_TRUE(f->FajlVege());
  f->Zaras();
  EXPECT_EQ(Hiba(*f), "");
  EXPECT_EQ(f->FajlRek()->FNyMod, fnymNone);
  EXPECT_EQ(f->FajlRek()->FajlSpec, "ki.txt");  // kept after closing
  EXPECT_EQ(M.Olvas("ki.txt"), "\xD5rz\xF5 \xE1\xFB\r\n\r\n");

  f->Nyitas("ki.txt", fnymInput);
  f->FKi("x", true);
  EXPECT_EQ(Hiba(*f), "A fájl (ki.txt) nem írható!");
  TSztringAdat s;
  f->FBe(&s, true);
  EXPECT_EQ(s.AdatSt(), Sz("Őrző áű"));  // round trip through the code page
}

TEST_F(FajlValtozoTest, AUtf8ProjectWritesUtf8) {
  auto f = Szov();
  f->Utf8Iras = true;
  f->Nyitas("ki.txt", fnymOutput);
  f->FKi(B("Őrző á"), true);
  f->Zaras();
  EXPECT_EQ(M.Olvas("ki.txt"), "\xC5\x90rz\xC5\x91 \xC3\xA1\r\n");
  EXPECT_EQ(f->FajlRek()->FajlMut, 6 + 1);
  f->Nyitas("ki.txt", fnymInput);
  TSztringAdat s;
  f->FBe(&s, true);
  EXPECT_EQ(s.AdatSt(), Sz("Őrző á"));
}

TEST_F(FajlValtozoTest, TheEncodingHintOfADataFile) {
  auto f = Szov();
  M.Ir("r.txt", "\xC3\xA1 \xE1");  // UTF-8 with one code page 1250 letter
  f->Nyitas("r.txt", fnymInput);
  EXPECT_NE(BelsoToUtf8(f->KodolasiTipp(258)).find("UTF-8 kódolásúnak látszik"), std::string::npos);
  M.Ir("j.txt", "\x8A");  // plain code page 1250
  f->Nyitas("j.txt", fnymInput);
  EXPECT_EQ(f->KodolasiTipp(352), "");
}

TEST_F(FajlValtozoTest, ReadingNeedsInputMode) {
  auto f = Szov();
  TEgeszAdat a;
  f->FBe(&a, true);
  EXPECT_EQ(Hiba(*f), "A fájl nincs megnyitva!");
  EXPECT_FALSE(f->FajlVege());
  EXPECT_EQ(Hiba(*f), "A fájl () nincs megnyitva!");
  for (TFajlNyitasiMod m : {fnymOutput, fnymAppend}) {
    f->Nyitas("k.txt", m);
    f->FBe(&a, true);
    EXPECT_EQ(Hiba(*f), "A fájl (k.txt) nem olvasható!");
    f->Zaras();
  }
  f->Zaras();
  EXPECT_EQ(Hiba(*f), "Fájl (k.txt) bezárási hiba!");
}

// One read: the target's kind (1, 2, 3, 5 or n for Sztring[n] as 100 + n),
// line mode or stream mode, and the value's internal text or the error.
struct TOlvasas {
  int Tip;
  bool Soremeles;
  std::string Ert;
  std::string Hiba = {};
};

struct TOlvasasEset {
  const char* Nev;
  std::string Tartalom;  // file bytes
  std::vector<TOlvasas> Olvasasok;
  int FajlMut = -1;   // after the reads; -1: not checked
  bool Vege = false;  // FajlVege after the reads
};

class SzovegOlvasasTest : public FajlValtozoTest, public ::testing::WithParamInterface<TOlvasasEset> {};

std::unique_ptr<TAdat> CelAdat(int tip) {
  switch (tip) {
    case 1: return std::make_unique<TEgeszAdat>();
    case 2: return std::make_unique<TValosAdat>();
    case 3: return std::make_unique<TKarakterAdat>();
    case 5: return std::make_unique<TSztringAdat>();
    default: return std::make_unique<TSztringAdat>("", tip - 100);
  }
}

void PrintTo(const TOlvasasEset& e, std::ostream* os) { *os << e.Nev; }

TEST_P(SzovegOlvasasTest, ReadsByTheRules) {
  const TOlvasasEset& e = GetParam();
  M.Ir("be.txt", e.Tartalom);
  auto f = Szov();
  f->Nyitas("be.txt", fnymInput);
  ASSERT_EQ(Hiba(*f), "");
  for (size_t i = 0; i < e.Olvasasok.size(); ++i) {
    const TOlvasas& o = e.Olvasasok[i];
    auto a = CelAdat(o.Tip);
    f->FBe(a.get(), o.Soremeles);
    EXPECT_EQ(Hiba(*f), o.Hiba) << "read " << i + 1;
    if (o.Hiba.empty()) {
      EXPECT_EQ(a->AdatSt(), o.Ert) << "read " << i + 1;
    }
  }
  if (e.FajlMut >= 0) {
    EXPECT_EQ(f->FajlRek()->FajlMut, e.FajlMut);
  }
  EXPECT_EQ(f->FajlVege(), e.Vege);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

const TOlvasasEset kOlvasasok[] = {
    {"LineModeNumberSkipsLinesWithoutDigits", "x\r\n\r\n12 abc\r\nw 7\n", {{1, true, "12"}, {1, true, "7"}}, 1 + 2 + 2 + 6 + 2 + 3 + 2, true},
    {"NumberAtTheEndIsZero", "  \r\n", {{1, true, "0"}, {2, false, ValosToStr(0)}}, 4, true},
    {"EmptyFileNumberIsZero", "", {{1, false, "0"}}, 0, true},
    {"LineModeOtherCharacterSpoilsTheNumber", "12a 5\r\n3", {{1, true, "", "Nem megfelelő egész adat (12a)!"}}},
    {"StreamModeNumbersOverLines", "1 2\r\n  -3\t4\r\n", {{1, false, "1"}, {1, false, "2"}, {1, false, "-3"}, {1, false, "4"}}, 11, false},
    {"StreamModeNonNumberIsTheTokenAlone", "  x12", {{1, false, "", "Nem megfelelő egész adat (x)!"}}},
    {"StreamModeAppendsTheCharacterThatEnds", "3x 4", {{1, false, "", "Nem megfelelő egész adat (3x)!"}}},
    {"StreamThenLineModeOnOneLine", "1 2 3\r\n4\r\n", {{1, false, "1"}, {1, true, "2"}, {1, true, "4"}}, 10, true},
    {"Reals", "3.5e1 -0.25\r\n1e400\r\n", {{2, false, ValosToStr(35)}, {2, true, ValosToStr(-0.25)}, {2, true, "", "Nem megfelelő valós adat (1e400)!"}}, -1, true},
    {"RealCharactersAreNotIntegerCharacters", "1.5\r\n", {{1, true, "", "Nem megfelelő egész adat (1.)!"}}, -1, true},
    {"IntegerOverflow", "99999999999\r\n", {{1, true, "", "Nem megfelelő egész adat (99999999999)!"}}, -1, true},
    {"LineModeCharacter", "ab\r\n\r\nc", {{3, true, "#97"}, {3, true, "#13"}, {3, true, "#99"}, {3, true, "#13"}}, 1 + 1 + 2 + 2 + 1, true},
    {"StreamModeCharacterIncludesLineEnds", "a\r\n", {{3, false, "#97"}, {3, false, "#13"}, {3, false, "#10"}, {3, false, "#13"}}, 3, true},
    {"LineModeStringIsCut", "abcdef\r\nxy", {{103, true, Sz("abc")}, {103, true, Sz("xy")}, {5, true, Sz("")}}, 6 + 2 + 2, true},
    {"StreamModeStringStopsAtMaxAndLineEnd", "abcdefg\r\nh", {{103, false, Sz("abc")}, {103, false, Sz("def")}, {103, false, Sz("g")}, {103, false, Sz("")}, {5, true, Sz("")}, {5, false, Sz("h")}}, 10, true},
    {"LfLineEnds", "ab\nc\n", {{5, true, Sz("ab")}, {5, true, Sz("c")}}, 2 + 2 + 1 + 2, true},
    {"LoneCrStaysInTheLine", "a\rb\r\n", {{5, true, Sz("a\rb")}}, 5, true},
    {"Cp1250Letters", "\xD5\xE1\xDB\xF5\r\n", {{5, true, Sz("ŐáŰő")}}, 6, true},
    {"CharacterWithoutInternalCode", "ab\x8A", {{5, true, "", "Nem megengedett karakter (#352)!"}}},
    {"SkippedCharactersAreCheckedToo", "\x8A 1\r\n", {{1, true, "", "Nem megengedett karakter (#352)!"}}},
    {"Chr1InAString", "a\x01" "b\r\n", {{5, true, "", "Egy sztring nam tartalmazhatja a CHR(1) karaktert!"}}, -1, true},
    // UTF-8 files: a character of several bytes counts as one.
    {"Utf8Letters", "\xC5\x90\xC3\xA1\xC5\xB0\xC5\x91\r\n", {{5, true, Sz("ŐáŰő")}}, 6, true},
    {"Utf8MarkIsSkipped", "\xEF\xBB\xBF" "ab\r\n12", {{5, true, Sz("ab")}, {1, true, "12"}}, 6, true},
    {"Utf8StreamCharacters", "\xC3\xA1x", {{3, false, "#225"}, {3, false, "#120"}}, 2, true},
    {"Utf8StringIsCutByCharacters", "\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\r\n", {{103, false, Sz("áéí")}, {103, true, Sz("ó")}}, 6, true},
    {"Utf8CharacterWithoutInternalCode", "\xC3\xA1\xC5\xA0", {{5, true, "", "Nem megengedett karakter (#352)!"}}},
    {"Utf8MarkThenAnInvalidByte", "\xEF\xBB\xBF" "a\xE1", {{5, true, "", "Nem megengedett karakter (#65533)!"}}},
    // One invalid sequence: the whole file is code page 1250 (Ă is no internal character).
    {"BrokenUtf8IsCodePage1250", "\xC3\xA1 \xE1", {{5, true, "", "Nem megengedett karakter (#258)!"}}},
};

INSTANTIATE_TEST_SUITE_P(FajlValtozo, SzovegOlvasasTest, ::testing::ValuesIn(kOlvasasok),
                         [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(FajlValtozoTest, ReadingAnotherKindIsAnInternalError) {
  M.Ir("be.txt", "igaz\r\n");
  auto f = Szov();
  f->Nyitas("be.txt", fnymInput);
  TLogikaiAdat a;
  f->FBe(&a, true);
  EXPECT_EQ(Felulet.BelsoHibak().size(), 1u);
}

// The line length bound counts within a line: many short lines read one
// character at a time (line ends included) are fine, one endless line is not.
TEST_F(FajlValtozoTest, TheLineLengthBoundIsPerLine) {
  std::string sorok;
  while (static_cast<int64_t>(sorok.size()) <= kMaxSzovegSor + 10) sorok += "abcdefgh\r\n";
  M.Ir("sorok.txt", sorok);
  auto f = Szov();
  f->Nyitas("sorok.txt", fnymInput);
  TKarakterAdat c;
  for (size_t i = 0; i < sorok.size(); ++i) {
    f->FBe(&c, false);
    ASSERT_EQ(Hiba(*f), "") << "character " << i + 1;
  }
  EXPECT_TRUE(f->FajlVege());

  M.Ir("vegtelen.txt", std::string(static_cast<size_t>(kMaxSzovegSor) + 1, ' '));
  auto g = Szov();
  g->Nyitas("vegtelen.txt", fnymInput);
  TEgeszAdat a;
  g->FBe(&a, true);
  EXPECT_EQ(Hiba(*g), "A fájl (vegtelen.txt) egyik sora túl hosszú (legfeljebb 1048576 karakter lehet)!");
}

TEST_F(FajlValtozoTest, LongFileReadsAcrossTheBuffer) {
  std::string tartalom;
  for (int i = 0; i < 30000; ++i) tartalom += std::to_string(i) + "\r\n";
  M.Ir("hosszu.txt", tartalom);
  auto f = Szov();
  f->Nyitas("hosszu.txt", fnymInput);
  long long osszeg = 0;
  int db = 0;
  while (!f->FajlVege()) {
    TEgeszAdat a;
    f->FBe(&a, true);
    ASSERT_EQ(Hiba(*f), "");
    osszeg += a.Adat;
    ++db;
  }
  EXPECT_EQ(db, 30000);
  EXPECT_EQ(osszeg, 30000LL * 29999 / 2);
}

// ---- typed files -------------------------------------------------------------------------

TEST_F(FajlValtozoTest, TypedFileRecordsPositionsAndSizes) {
  auto g = Tip("Egész");
  EXPECT_EQ(g->FajlMeret(), -1);
  EXPECT_EQ(Hiba(*g), "A fájl () nincs megnyitva!");
  EXPECT_EQ(g->Pozicio(), -1);
  g->Pozicional(0);
  EXPECT_EQ(Hiba(*g), "A fájl () nincs megnyitva!");

  g->Nyitas("t.dat", fnymOutput);
  ASSERT_EQ(Hiba(*g), "");
  for (int i = 1; i <= 5; ++i) {
    TEgeszAdat a(std::to_string(i * 100));
    g->FKi(&a, 4);
    ASSERT_EQ(Hiba(*g), "");
  }
  EXPECT_EQ(g->Pozicio(), 5);
  EXPECT_EQ(g->FajlMeret(), 5);
  TEgeszAdat b;
  g->FBe(&b, 4);
  EXPECT_EQ(Hiba(*g), "A fájl (t.dat) nem olvasható!");
  g->Zaras();
  const std::string bajtok = M.Olvas("t.dat");
  ASSERT_EQ(bajtok.size(), 20u);
  EXPECT_EQ(bajtok.substr(4, 4), std::string("\xC8\x00\x00\x00", 4));  // 200, least significant first

  g->Nyitas("t.dat", fnymInput);
  EXPECT_EQ(g->Pozicio(), 0);
  g->Pozicional(5);
  EXPECT_EQ(Hiba(*g), "Rossz (túl nagy) pozíció!");
  g->Pozicional(2);
  g->FBe(&b, 4);
  EXPECT_EQ(b.AdatSt(), "300");
  EXPECT_TRUE(b.Definialt);
  EXPECT_EQ(g->Pozicio(), 3);
  g->FKi(&b, 4);
  EXPECT_EQ(Hiba(*g), "A fájl (t.dat) nem írható!");
  g->Pozicional(4);
  g->FBe(&b, 4);
  EXPECT_TRUE(g->FajlVege());
  g->FBe(&b, 4);
  EXPECT_EQ(Hiba(*g), "Fájl I/O hiba!");
  g->Zaras();

  g->Nyitas("t.dat", fnymInputPlusz);
  g->Pozicional(5);  // at the end: allowed outside mode I
  EXPECT_EQ(Hiba(*g), "");
  TEgeszAdat c("-1");
  g->FKi(&c, 4);
  g->Pozicional(0);
  g->FBe(&b, 4);
  EXPECT_EQ(b.AdatSt(), "100");
  g->FKi(&c, 4);  // reading then writing in place
  EXPECT_EQ(g->FajlMeret(), 6);
  g->Zaras();
  EXPECT_EQ(M.Olvas("t.dat").substr(4, 4), std::string("\xFF\xFF\xFF\xFF", 4));

  g->Nyitas("t.dat", fnymAppend);
  EXPECT_EQ(g->Pozicio(), 6);
  g->FKi(&c, 4);
  EXPECT_EQ(g->FajlMeret(), 7);
  g->FBe(&b, 4);
  EXPECT_EQ(Hiba(*g), "A fájl (t.dat) nem olvasható!");
  g->Zaras();

  g->Nyitas("uj.dat", fnymAppend);
  EXPECT_EQ(Hiba(*g), "");
  EXPECT_EQ(g->Pozicio(), 0);
  g->Nyitas("t.dat", fnymOutputPlusz);  // reopening closes the previous file
  EXPECT_EQ(g->FajlMeret(), 0);
  g->FKi(&c, 4);
  g->Pozicional(0);
  g->FBe(&b, 4);
  EXPECT_EQ(b.AdatSt(), "-1");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(FajlValtozoTest, TypedFileOpenFailures) {
  auto g = Tip("Egész");
  for (TFajlNyitasiMod m : {fnymInput, fnymInputPlusz}) {
    g->Nyitas("nincs.dat", m);
    EXPECT_EQ(Hiba(*g), "Fájl (nincs.dat) megnyitási hiba!");
    EXPECT_FALSE(fs::exists(M.Mappa() + "nincs.dat"));
  }
  g->Nyitas("nincs/x.dat", fnymOutput);
  EXPECT_EQ(Hiba(*g), "Fájl (nincs/x.dat) megnyitási hiba!");
  g->Nyitas("x.dat", fnymNone);
  EXPECT_EQ(Felulet.BelsoHibak().size(), 1u);
}

TEST_F(FajlValtozoTest, StringRecordsOccupyTheirSpace) {
  auto g = Tip("Sztring");
  const int hossz = g->Elemtipus->Helyigeny;
  ASSERT_EQ(hossz, 256);
  g->Nyitas("s.dat", fnymOutput);
  TSztringAdat a(Sz("ab")), b(Sz("Ő"));
  g->FKi(&a, hossz);
  g->FKi(&b, hossz);
  g->Zaras();
  const std::string bajtok = M.Olvas("s.dat");
  ASSERT_EQ(bajtok.size(), 512u);
  EXPECT_EQ(bajtok.substr(0, 3), std::string("ab\0", 3));
  EXPECT_EQ(static_cast<unsigned char>(bajtok[256]), 213);

  g->Nyitas("s.dat", fnymInput);
  EXPECT_EQ(g->FajlMeret(), 2);
  TSztringAdat c;
  g->Pozicional(1);
  g->FBe(&c, hossz);
  EXPECT_EQ(c.AdatSt(), Sz("Ő"));
  EXPECT_TRUE(g->FajlVege());
}

TEST_F(FajlValtozoTest, SizeOfAFileThatIsNoWholeNumberOfRecords) {
  M.Ir("r.dat", std::string(10, 'x'));
  auto g = Tip("Egész");
  g->Nyitas("r.dat", fnymAppend);
  EXPECT_EQ(g->Pozicio(), 2);
  EXPECT_EQ(g->FajlMeret(), 2);
}

}  // namespace
