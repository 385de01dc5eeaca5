// The file statements through the whole pipeline: check, compile, run.
#include "futtatas/FajlUtasitas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "adat/FajlValtozo.h"
#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "futtatas/Verem.h"
#include "projekt/Projekt.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "utasitas/Utasitas.h"

namespace fs = std::filesystem;

namespace {

struct TValt {
  const char* Azon;
  const char* Tipus;
};

const char* const kSzov = "Szövegfájl";
const char* const kEgeszFajl = "Egész típusú adatokból álló típusos fájl";

// Program fills the main table and code and checks them, Futtatas runs the result, and Konzol,
// Uzenetek and Olvas show what it left. Input files and subroutines must be set up before these
// two calls.
class FajlUtasitasTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  FajlUtasitasTest() {
    static int sorszam = 0;
    // The process id and a counter that is shared by the tests of this process make the folder
    // unique, so tests running side by side do not meet in ki.txt or be.txt.
    mappa_ = fs::temp_directory_path() /
             ("brevio_fajlut_" + std::to_string(::getpid()) + "_" + std::to_string(++sorszam));
    fs::create_directories(mappa_);
    // Programs name their files without a folder, and this is where such names are looked up. The
    // closing "/" is part of the value.
    P.Program.AktDir = mappa_.string() + "/";
  }
  ~FajlUtasitasTest() override {
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the whole test process.
    fs::remove_all(mappa_, ec);
  }

  void Program(const std::vector<TValt>& valtozok, std::vector<std::string> kod) {
    auto& sorok = P.Forras.Fo().Tablazat.Sorok;
    // Inserting before the last row keeps the empty closing row at the end and the variables in
    // their given order. end() is asked for again in each round because an insertion may
    // invalidate iterators.
    for (const auto& v : valtozok) sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", v.Azon, v.Tipus, "M", ""});
    P.Forras.Fo().Kod = std::move(kod);
    SzintaktikaiEllenorzes(P, false);
    // A fatal failure returns from this helper alone; the calling test goes on to its next line.
    ASSERT_FALSE(P.Program.VoltSzintHiba) << BelsoToUtf8(HibaAttekintes(P));
    // Messages of the check are dropped so that index 0 afterwards is the first message of the
    // run.
    Felulet.Uzenetek.clear();
  }
  // Runs to the end; the run-time error (UTF-8), empty after a normal end.
  std::string Futtatas() {
    F.FolyamatosFutas();
    EXPECT_FALSE(F.Fut);
    return BelsoToUtf8(F.FutasiHiba);
  }
  // Entries are joined by newlines with none after the last. A finished output line leaves an
  // empty entry behind it, which is why expected texts end in "\n".
  std::string Konzol() const {
    std::string s;
    for (size_t i = 0; i < Felulet.Konzol.size(); ++i) s += (i ? "\n" : "") + Felulet.Konzol[i];
    return s;
  }
  std::string Uzenetek() const {
    std::string s;
    for (const auto& u : Felulet.Uzenetek) s += u.Szoveg + "|";
    return s;
  }
  // Binary mode keeps "\r\n" exactly as given. The temporary stream is closed at the end of the
  // statement, so the bytes are in the file before a program opens it.
  void Ir(const std::string& nev, const std::string& bajtok) const {
    std::ofstream(mappa_ / nev, std::ios::binary) << bajtok;
  }
  // A file that cannot be opened gives an empty string, the same as an empty file.
  std::string Olvas(const std::string& nev) const {
    std::ifstream f(mappa_ / nev, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  TProjekt P{Felulet};
  // Has to stay below P, since members are built in the order of declaration and this one is given
  // P.
  TFuttato F{P};
  fs::path mappa_;
};

// ---- whole programs ------------------------------------------------------------------------

struct TFajlProgram {
  const char* Nev;
  std::vector<TValt> Valtozok;
  std::vector<std::string> Kod;
  std::string Bemenet;  // the file be.txt, when not empty
  std::string Konzol;
  std::string Hiba;     // the run-time error
  std::string Kimenet;  // the file ki.txt afterwards, when not empty
};

// GoogleTest finds this overload by the argument's type and prints the case's name for a failed
// parameter instead of its raw bytes.
void PrintTo(const TFajlProgram& e, std::ostream* os) { *os << e.Nev; }

class FajlProgramTest : public FajlUtasitasTest, public ::testing::WithParamInterface<TFajlProgram> {};

TEST_P(FajlProgramTest, RunsToItsOutput) {
  const TFajlProgram& e = GetParam();
  // The input has to exist before the run. The error text comes from the call that runs the
  // program, so the console and the output file may be looked at only after it.
  if (!e.Bemenet.empty()) Ir("be.txt", e.Bemenet);
  Program(e.Valtozok, e.Kod);
  EXPECT_EQ(Futtatas(), e.Hiba);
  EXPECT_EQ(Konzol(), e.Konzol);
  if (!e.Kimenet.empty()) {
    EXPECT_EQ(Olvas("ki.txt"), e.Kimenet);
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Uzenetek();
}

// "<-" assigns, so "X<-2.5" stores 2.5 and "N<--1" stores -1. In the first case the literal is
// split after \xF5 because a hex escape would swallow the digit 2. Reading without a trailing
// comma drops the rest of the line: from "1 2 3" A and B take 1 and 2, and C gets 4 from the next
// line. Typed files count records from 0: after three writes position and size are 3, and moving
// to 1 reads 20 and leaves the position at 2.
const TFajlProgram kProgramok[] = {
    {"TextWriteAsTheConsoleWrites",
     {{"F", kSzov}, {"X", "Valós"}},
     {"X<-2.5", "NYIT(F,\"ki.txt\",\"O\")", "Ki F:1,2,\"ő\",X", "Ki F:\"a\",", "Ki F:'b'", "ZAR(F)"},
     "", "", "", "1 2\xF5" "2.50\r\nab\r\n"},
    {"ReadStreamThenLineMode",
     {{"F", kSzov}, {"A", "Egész"}, {"B", "Egész"}, {"C", "Egész"}},
     {"NYIT(F,\"be.txt\",'i')", "Be F:A,B", "Be F:C", "Ki:A,B,C", "ZAR(F)"},
     "1 2 3\r\n4\r\n", "1 2 4\n", "", ""},
    {"TrailingCommaLeavesTheFileAfterTheValue",
     {{"F", kSzov}, {"A", "Egész"}, {"S", "Sztring"}},
     {"NYIT(F,\"be.txt\",\"I\")", "Be F:A,", "Be F:S", "Ki:A,S", "ZAR(F)"},
     "7 rest\r\n", "7rest\n", "", ""},
    {"EndOfFileLoop",
     {{"F", kSzov}, {"S", "Sztring[3]"}, {"N", "Egész"}},
     {"N<-0", "NYIT(F,\"be.txt\",\"I\")", "while NOT FAJLVEGE(F)", "  Be F:S", "  N<-N+1", "  Ki:S,", "ZAR(F)",
      "Ki:N"},
     "abcdef\r\nxy\ng\r\n", "abcxyg3\n", "", ""},
    {"TypedFileRecords",
     {{"G", kEgeszFajl}, {"A", "Egész"}, {"B", "Egész"}},
     {"A<-10", "B<-20", "NYIT(G,\"t.dat\",\"O+\")", "Ki G:A,B,A", "Ki:POZICIO(G),FAJLMERET(G)", "POZICIONAL(G,1)",
      "Be G:A", "Ki:A,POZICIO(G)", "if NOT FAJLVEGE(G)", "  Ki:\"tovabb\"", "ZAR(G)", "NYIT(G,\"t.dat\",\"a\")",
      "Ki:POZICIO(G)", "ZAR(G)"},
     "", "3 3\n20 2\ntovabb\n3\n", "", ""},
    {"InvalidMode",
     {{"F", kSzov}},
     {"NYIT(F,\"ki.txt\",\"X\")"}, "", "", "Hibás nyitási mód (\"X\")!", ""},
    {"InvalidCharacterMode",
     {{"F", kSzov}},
     {"NYIT(F,\"ki.txt\",'x')"}, "", "", "Hibás nyitási mód ('x')!", ""},
    {"ReadWriteModeOnATextFile",
     {{"F", kSzov}},
     {"NYIT(F,\"ki.txt\",\"i+\")"}, "", "", "Szövegfájlokra nem megengedett nyitási mód (\"i+\")!", ""},
    {"MissingFile",
     {{"F", kSzov}},
     {"NYIT(F,\"nincs.txt\",\"I\")"}, "", "", "Fájl (nincs.txt) megnyitási hiba!", ""},
    {"NegativePosition",
     {{"G", kEgeszFajl}, {"N", "Egész"}},
     {"N<--1", "NYIT(G,\"t.dat\",\"O\")", "POZICIONAL(G,N)"}, "", "", "A pozíció nem lehet negatív!", ""},
    {"PositionOnATextFile",
     {{"F", kSzov}},
     {"NYIT(F,\"ki.txt\",\"O\")", "POZICIONAL(F,0)"}, "", "",
     "Ez a függvény (POZICIONAL) csak típusos fájlra értelmezett!", ""},
    {"PositionTooLargeInModeI",
     {{"G", kEgeszFajl}, {"A", "Egész"}},
     {"A<-1", "NYIT(G,\"t.dat\",\"O\")", "Ki G:A,A", "ZAR(G)", "NYIT(G,\"t.dat\",\"I\")", "POZICIONAL(G,2)"}, "", "",
     "Rossz (túl nagy) pozíció!", ""},
    {"WriteToAFileOpenForReading",
     {{"F", kSzov}},
     {"NYIT(F,\"be.txt\",\"I\")", "Ki F:1"}, "x", "", "A fájl (be.txt) nem írható!", ""},
    {"ReadFromAFileNeverOpened",
     {{"F", kSzov}, {"A", "Egész"}},
     {"Be F:A"}, "", "", "A fájl nincs megnyitva!", ""},
    {"CloseAFileNeverOpened",
     {{"F", kSzov}},
     {"ZAR(F)"}, "", "", "Fájl () bezárási hiba!", ""},
    {"BadIntegerInTheFile",
     {{"F", kSzov}, {"A", "Egész"}},
     {"NYIT(F,\"be.txt\",\"I\")", "Be F:A"}, "12x\r\n", "", "Nem megfelelő egész adat (12x)!", ""},
};

// The names become part of the test names, so each Nev must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(FajlUtasitas, FajlProgramTest, ::testing::ValuesIn(kProgramok),
                         [](const auto& i) { return std::string(i.param.Nev); });

// The system would take a name only up to its CHR(0), so another file.
TEST_F(FajlUtasitasTest, NamesWithChr0AreRefused) {
  using namespace std::string_literals;
  Ir("be.txt", "x");
  const std::pair<std::vector<std::string>, std::string> esetek[] = {
      {{"NYIT(F,\"ki\"+CHR(0)+\".txt\",\"O\")"}, "A fájlnév (ki\0.txt) CHR(0) karaktert tartalmaz!"s},
      {{"NYIT(F,\"be.txt\"+CHR(0),\"I\")"}, "A fájlnév (be.txt\0) CHR(0) karaktert tartalmaz!"s},
      {{"if FAJLVAN(\"be.txt\"+CHR(0))", "  Ki:1"}, "A fájlnév (be.txt\0) CHR(0) karaktert tartalmaz!"s},
  };
  for (const auto& [kod, hiba] : esetek) {
    Program({{"F", kSzov}}, kod);
    EXPECT_EQ(Futtatas(), hiba) << kod[0];
    EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Uzenetek();
    P.Forras.Fo().Tablazat.Sorok.erase(P.Forras.Fo().Tablazat.Sorok.end() - 2);
  }
  EXPECT_FALSE(fs::exists(mappa_ / "ki"));
  EXPECT_EQ(Konzol(), "");
}

TEST_F(FajlUtasitasTest, ZarResetsTheFileRecord) {
  Program({{"F", kSzov}}, {"NYIT(F,\"ki.txt\",\"O\")", "Ki F:\"abc\"", "ZAR(F)"});
  EXPECT_EQ(Futtatas(), "");
  // The variables outlive the run, so the record can still be inspected here. ZAR has put the
  // name, the mode and the handle back to their unopened values.
  auto* f = dynamic_cast<TFajlValtozo*>(P.Program.Fo().Valtozok.Obj(P.Program.Fo().Valtozok.IndexOf("F")));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->FajlRek()->FajlSpec, "");
  EXPECT_EQ(f->FajlRek()->FNyMod, fnymNone);
  EXPECT_EQ(f->FajlRek()->FajlMut, 0);
}

TEST_F(FajlUtasitasTest, FilesLeftOpenAreClosedAndReported) {
  // H is declared but not opened, so the report counts two files and not three. G has another file
  // type, which shows that the closing covers both kinds.
  Program({{"F", kSzov}, {"G", kEgeszFajl}, {"H", kSzov}},
          {"NYIT(F,\"ki.txt\",\"O\")", "NYIT(G,\"t.dat\",\"O\")", "Ki F:\"vege\""});
  EXPECT_EQ(Futtatas(), "");
  ASSERT_FALSE(Felulet.Uzenetek.empty());
  EXPECT_EQ(Felulet.Uzenetek[0].Fajta, uzFigy);
  // The two sentences are parts of one message, separated by "\r".
  EXPECT_EQ(Felulet.Uzenetek[0].Szoveg,
            "A nyitva maradt fájlok száma: 2\rA rendszer által sikeresen bezárt fájlok száma: 2");
  EXPECT_EQ(Olvas("ki.txt"), "vege\r\n");
  // Nothing open: no report.
  EXPECT_EQ(NyitottFajlokZarasa(P.Program), "");
}

TEST_F(FajlUtasitasTest, FileParameterUsesTheCallersFile) {
  // A procedure reading from its file parameter moves the caller's file on.
  P.UjSzubrutin("OLVAS");
  auto& sub = P.Forras.Modulok[1];
  sub.Tablazat.Sorok.insert(sub.Tablazat.Sorok.end() - 1, TTablazat::TSor{"fájl", "FP", kSzov, "I", ""});
  sub.Tablazat.Sorok.insert(sub.Tablazat.Sorok.end() - 1, TTablazat::TSor{"adat", "X", "Egész", "O", ""});
  // The first line is the procedure's header, which fixes the order of the parameters: F is passed
  // as FP and A receives X. The procedure reads 5 through FP, so the caller's next read gets 6 and
  // then stands at the end of the file.
  sub.Kod = {"OLVAS(FP,X)", "Be FP:X"};
  Ir("be.txt", "5\r\n6\r\n");
  Program({{"F", kSzov}, {"A", "Egész"}, {"B", "Egész"}},
          {"NYIT(F,\"be.txt\",\"I\")", "OLVAS(F,A)", "Be F:B", "Ki:A,B", "if FAJLVEGE(F)", "  Ki:\"vege\"", "ZAR(F)"});
  EXPECT_EQ(Futtatas(), "") << Uzenetek();
  EXPECT_EQ(Konzol(), "5 6\nvege\n");
  EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Uzenetek();
}

// A run paused inside a procedure that received a file parameter, and the
// project's lists rebuilt under it: the caller's file is never owned twice.
struct TUjraepites {
  const char* Nev;
  bool UjProjekt;  // else a new check
};

class FajlParameterUjraepitesTest : public FajlUtasitasTest, public ::testing::WithParamInterface<TUjraepites> {};

TEST_P(FajlParameterUjraepitesTest, PausedCallSurvivesTheRebuild) {
  P.UjSzubrutin("OLVAS");
  auto& sub = P.Forras.Modulok[1];
  sub.Tablazat.Sorok.insert(sub.Tablazat.Sorok.end() - 1, TTablazat::TSor{"fájl", "FP", kSzov, "I", ""});
  sub.Tablazat.Sorok.insert(sub.Tablazat.Sorok.end() - 1, TTablazat::TSor{"adat", "X", "Egész", "O", ""});
  sub.Kod = {"OLVAS(FP,X)", "Be FP:X", "Ki:X"};
  Ir("be.txt", "5\r\n");
  Program({{"F", kSzov}, {"A", "Egész"}}, {"NYIT(F,\"be.txt\",\"I\")", "OLVAS(F,A)", "ZAR(F)", "Ki:A"});
  // Five steps take the run through NYIT and the call to the third line of OLVAS. The fatal checks
  // below make sure it really is paused there, with the parameter's entries still on the stack.
  for (int i = 0; i < 5; ++i) F.LepesenkentiFuttatas();
  ASSERT_TRUE(F.Fut);
  ASSERT_EQ(F.AktUtKodIndex, 1);  // on "Ki:X", the file read through the parameter
  ASSERT_EQ(F.AktUtIndex, 2);

  if (GetParam().UjProjekt) {
    P.UjProjekt(false);
  } else {
    // The lists are emptied while the paused call still refers to the caller's file, and the check
    // then builds new variables under it.
    P.Program.ModulListakTorlese();
    SzintaktikaiEllenorzes(P, false);
    ASSERT_FALSE(P.Program.VoltSzintHiba);
  }
  // Stopping comes after the rebuild on purpose: it has to clear the stack of a call whose
  // variables have been replaced, and the stack pointer must end at 0.
  F.FutasLeallitas();
  EXPECT_FALSE(F.Fut);
  EXPECT_EQ(F.Verem->VeremMut, 0);
  EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Uzenetek();
  // A new project has no program left to run, so the second half applies to the new check alone.
  if (GetParam().UjProjekt) return;

  // The rebuilt program runs as before.
  F.FutasiHibaTorles();
  // Emptied so that the output compared below comes from the second run alone: one 5 from "Ki:X"
  // in the procedure and one from "Ki:A" in the main program.
  Felulet.Konzol.clear();
  EXPECT_EQ(Futtatas(), "") << Uzenetek();
  EXPECT_EQ(Konzol(), "5\n5\n");
}

INSTANTIATE_TEST_SUITE_P(Ujraepites, FajlParameterUjraepitesTest,
                         ::testing::Values(TUjraepites{"UjEllenorzes", false}, TUjraepites{"UjProjekt", true}),
                         [](const auto& i) { return std::string(i.param.Nev); });

}  // namespace
