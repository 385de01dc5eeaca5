/*
 * Tests the command line from parsing to exit code. ParancssorElemzes is called directly, filling
 * a TCliOpciok and returning a message when the line is wrong; CliFoTest runs whole commands
 * through CliFo, with temporary files in place of the three standard streams. The exit codes tell
 * the outcomes apart: 0 for success, 1 for a project with syntax errors, 2 for a usage, settings
 * or opening error, 3 for an error while running. Verdicts and program output belong on the output
 * stream, failures to open or run on the error stream.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "cli/CliFelulet.h"
#include "cli/Parancssor.h"

namespace fs = std::filesystem;

namespace {

using TArgs = std::vector<std::string>;

struct ElemzesEset {
  TArgs Args;
  const char* Hiba;  // empty when the line is correct
};

TEST(ParancssorTest, UsageErrors) {
  // A missing value and a blank one have different messages: --settings at the end of the line
  // against --debug-log= with nothing after it. The argument after a switch is its value even if
  // it starts with a dash, so --time-limit -1 is a bad limit, not an unknown switch. A repeated
  // switch is refused, also when the two spellings are mixed.
  const ElemzesEset esetek[] = {
      {{}, "Hiányzik a parancs (check, run, grade vagy structogram)."},
      {{"futtat", "p.txt"}, "Ismeretlen parancs (futtat)."},
      {{"check"}, "Hiányzik a projektfájl."},
      {{"run", "a.txt", "b.txt", "--screen", "s.txt"}, "A(z) --screen kapcsoló csak egy projekttel használható."},
      {{"check", "a.txt", "b.txt", "--debug-log=d.txt"}, "A(z) --debug-log kapcsoló csak egy projekttel használható."},
      {{"check", "a.txt", "--format", "xml"}, "Ismeretlen formátum (xml)."},
      {{"check", "a.txt", "--input", "be.txt"}, "A(z) --input kapcsoló csak a run paranccsal használható."},
      {{"check", "p.txt", "--verbose"}, "Ismeretlen kapcsoló (--verbose)."},
      {{"check", "p.txt", "-x"}, "Ismeretlen kapcsoló (-x)."},
      {{"check", "p.txt", "--settings"}, "Hiányzik a(z) --settings kapcsoló értéke."},
      {{"check", "p.txt", "--debug-log="}, "Üres a(z) --debug-log kapcsoló értéke."},
      {{"check", "p.txt", "--screen", "s.txt"}, "A(z) --screen kapcsoló csak a run paranccsal használható."},
      {{"check", "p.txt", "--time-limit", "5"}, "A(z) --time-limit kapcsoló csak a run és a grade paranccsal használható."},
      {{"grade"}, "Hiányzik a feladat mappája."},
      {{"grade", "feladat"}, "Hiányzik a projektfájl."},
      {{"grade", "feladat", "p.txt", "--input", "be.txt"}, "A(z) --input kapcsoló a grade paranccsal nem használható."},
      {{"grade", "feladat", "p.txt", "--debug-log", "n.txt"}, "A(z) --debug-log kapcsoló a grade paranccsal nem használható."},
      {{"grade", "feladat", "p.txt", "-j", "0"}, "Hibás párhuzamos futásszám (0)."},
      {{"grade", "feladat", "p.txt", "-j", "két"}, "Hibás párhuzamos futásszám (két)."},
      {{"run", "p.txt", "--csv", "e.csv"}, "A(z) --csv kapcsoló csak a grade paranccsal használható."},
      {{"check", "p.txt", "--visible-only"}, "A(z) --visible-only kapcsoló csak a grade paranccsal használható."},
      {{"run", "p.txt", "--time-limit", "soká"}, "Hibás időkorlát (soká)."},
      {{"run", "p.txt", "--time-limit=0"}, "Hibás időkorlát (0)."},
      {{"run", "p.txt", "--time-limit", "-1"}, "Hibás időkorlát (-1)."},
      {{"run", "p.txt", "--settings", "a.dta", "--settings=b.dta"}, "A(z) --settings kapcsoló többször szerepel."},
      {{"run", "p.txt", "--time-limit", "1", "--time-limit", "2"}, "A(z) --time-limit kapcsoló többször szerepel."},
      {{"structogram", "p.txt"}, "Hiányzik a(z) --svg kapcsoló."},
      {{"structogram", "p.txt", "F", "G", "--svg", "s.svg"}, "Felesleges argumentum (G)."},
      {{"structogram", "p.txt", "--svg", "s.svg", "--format", "json"},
       "A(z) --format kapcsoló a structogram paranccsal nem használható."},
      {{"structogram", "p.txt", "--svg", "s.svg", "--screen", "k.txt"},
       "A(z) --screen kapcsoló csak a run paranccsal használható."},
      {{"check", "p.txt", "--svg", "s.svg"},
       "A(z) --svg kapcsoló csak a structogram és a flowchart paranccsal használható."},
      {{"flowchart", "p.txt", "--svg", "s.svg", "--format", "json"},
       "A(z) --format kapcsoló a flowchart paranccsal nem használható."},
      {{"flowchart", "p.txt"}, "Hiányzik a(z) --svg kapcsoló."},
      {{"check", "p.txt", "--explain", "3"}, "A(z) --explain kapcsoló csak a run paranccsal használható."},
      {{"run", "a.txt", "b.txt", "--explain", "3"}, "A(z) --explain kapcsoló csak egy projekttel használható."},
      {{"run", "p.txt", "--trace", "A,B"}, "A(z) --trace és a(z) --trace-file kapcsoló csak együtt használható."},
      {{"run", "p.txt", "--trace-file", "t.csv"}, "A(z) --trace és a(z) --trace-file kapcsoló csak együtt használható."},
  };
  for (const auto& e : esetek) {
    TCliOpciok o;
    EXPECT_EQ(ParancssorElemzes(e.Args, o), e.Hiba) << ::testing::PrintToString(e.Args);
  }
}

TEST(ParancssorTest, StructogramTakesOneProjectAndAModule) {
  TCliOpciok o;
  // Switches may stand before the positional arguments, of which the first is the project and the
  // second the module.
  ASSERT_EQ(ParancssorElemzes({"structogram", "--svg", "k.svg", "p.txt", "HANOI"}, o), "");
  EXPECT_EQ(o.Parancs, TCliParancs::Struktogram);
  EXPECT_EQ(o.Projektek, TArgs{"p.txt"});
  EXPECT_EQ(o.Modul, "HANOI");
  EXPECT_EQ(o.Svg, "k.svg");
  EXPECT_FALSE(o.Koteg());
  // The same o is used again: Modul must be blank afterwards, not HANOI from the first line, so
  // parsing has to reset what the new line does not give.
  ASSERT_EQ(ParancssorElemzes({"structogram", "p.txt", "--svg=k.svg"}, o), "");
  EXPECT_EQ(o.Modul, "");
}

TEST(ParancssorTest, SeveralProjectsMakeABatch) {
  TCliOpciok o;
  // An option between two projects does not end the list, and a value may follow a blank or an
  // equals sign.
  ASSERT_EQ(ParancssorElemzes({"run", "a.txt", "--input", "be.txt", "b.txt", "--format=text"}, o), "");
  EXPECT_EQ(o.Projektek, (TArgs{"a.txt", "b.txt"}));
  EXPECT_EQ(o.Projekt, "a.txt");
  EXPECT_EQ(o.Bemenet, "be.txt");
  EXPECT_TRUE(o.Koteg());
  ASSERT_EQ(ParancssorElemzes({"check", "a.txt"}, o), "");
  EXPECT_FALSE(o.Koteg());
  // A single project counts as a batch as soon as --format is given.
  ASSERT_EQ(ParancssorElemzes({"check", "a.txt", "--format", "json"}, o), "");
  EXPECT_TRUE(o.Koteg());
  // Neither a command nor a project is needed here.
  ASSERT_EQ(ParancssorElemzes({"--version"}, o), "");
  EXPECT_TRUE(o.Verzio);
}

TEST(ParancssorTest, GradeTakesTheAssignmentThenTheProjects) {
  TCliOpciok o;
  // The first positional argument is the assignment folder and the rest are projects, even with
  // switches between them; the 3 belongs to -j and is not taken as a project.
  ASSERT_EQ(ParancssorElemzes({"grade", "feladat", "a.txt", "-j", "3", "b.txt", "--csv", "e.csv", "--json=e.json",
                               "--html", "e.html", "--time-limit", "2", "--visible-only"},
                              o),
            "");
  EXPECT_EQ(o.Parancs, TCliParancs::Grade);
  EXPECT_EQ(o.Feladat, "feladat");
  EXPECT_EQ(o.Projektek, (TArgs{"a.txt", "b.txt"}));
  EXPECT_EQ(o.Feladatok, 3);
  EXPECT_EQ(o.CsvFajl, "e.csv");
  EXPECT_EQ(o.JsonFajl, "e.json");
  EXPECT_EQ(o.HtmlFajl, "e.html");
  EXPECT_EQ(o.IdoKorlat, 2.0);
  EXPECT_TRUE(o.CsakLathato);
  EXPECT_FALSE(o.Ertekeles);  // only the runs inside grading are confined
}

TEST(ParancssorTest, TheOptionsOfRunInAnyOrder) {
  TCliOpciok o;
  ASSERT_EQ(ParancssorElemzes({"run", "--screen", "kep.txt", "proj.txt", "--time-limit=2.5", "--settings", "b.dta",
                               "--debug-log", "napló.txt"},
                              o),
            "");
  EXPECT_EQ(o.Parancs, TCliParancs::Run);
  EXPECT_EQ(o.Projekt, "proj.txt");
  EXPECT_EQ(o.Kepernyo, "kep.txt");
  EXPECT_EQ(o.Beallitasok, "b.dta");
  EXPECT_EQ(o.DebugLog, "napló.txt");
  ASSERT_TRUE(o.IdoKorlat.has_value());
  EXPECT_DOUBLE_EQ(*o.IdoKorlat, 2.5);

  // Parsing again into the same o must clear the limit and the settings of the first line.
  ASSERT_EQ(ParancssorElemzes({"check", "p.txt"}, o), "");
  EXPECT_EQ(o.Parancs, TCliParancs::Check);
  EXPECT_FALSE(o.IdoKorlat.has_value());
  EXPECT_TRUE(o.Beallitasok.empty());
}

// A NUL or an ESC from a data file neither cuts a message short nor reaches
// the terminal raw; a program's own console output keeps every byte.
TEST(CliSzovegTest, ControlCharactersAreShownAsSymbols) {
  // The length 13 is given because the text has a NUL inside, where a plain literal would end. The
  // carriage return turns into a line break, the tab stays, and a closing line break is added.
  EXPECT_EQ(CliSzoveg(std::string("a\0b\x1b[31m\rc\td\x7f", 13)), "a␀b␛[31m\nc\td␡\n");
  std::FILE* ki = std::tmpfile();
  std::FILE* hiba = std::tmpfile();
  // The error stream comes first here, while CliFo takes the output stream first.
  TCliFelulet f(hiba, ki, nullptr);
  f.Uzenet(uzHiba, std::string("x\0y\x1b]0;z\x07", 9));
  f.KonzolHozzafuz(std::string("p\0q", 3));
  std::string s(64, '\0');
  // Reading after writing on the same stream needs a repositioning in between; rewind also flushes
  // what was written.
  std::rewind(hiba);
  // The string is sized by the bytes read, not by a terminator, so a raw NUL would show up in the
  // comparison.
  s.resize(std::fread(s.data(), 1, s.size(), hiba));
  EXPECT_EQ(s, "Hiba: x␀y␛]0;z␇\n");
  std::rewind(ki);
  s.resize(64);
  s.resize(std::fread(s.data(), 1, s.size(), ki));
  EXPECT_EQ(s, std::string("p\0q", 3));
  std::fclose(ki);
  std::fclose(hiba);
}

class CliFoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random number keeps test processes that run at the same time out of each other's folder.
    std::random_device rd;
    Mappa = fs::temp_directory_path() / ("brevio_cli_" + std::to_string(rd()));
    fs::create_directories(Mappa);
    ki_ = std::tmpfile();
    hiba_ = std::tmpfile();
    be_ = std::tmpfile();
  }
  void TearDown() override {
    std::fclose(ki_);
    std::fclose(hiba_);
    std::fclose(be_);
    fs::remove_all(Mappa);
  }
  // Returns the stream from its start, so after several commands it would hold the output of all
  // of them.
  static std::string Tartalom(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
  }
  int Futtat(const TArgs& args) { return CliFo(args, ki_, hiba_, be_); }
  // Standard input of the next command.
  void Bemenet(const std::string& s) {
    // Rewound so that the command reads from the start. A test that skips this call gives its
    // command an empty input.
    std::fputs(s.c_str(), be_);
    std::rewind(be_);
  }
  std::string Ki() { return Tartalom(ki_); }
  std::string Hiba() { return Tartalom(hiba_); }
  std::string Ut(const std::string& nev) const { return (Mappa / nev).string(); }

  fs::path Mappa;
  std::FILE* ki_ = nullptr;
  std::FILE* hiba_ = nullptr;
  std::FILE* be_ = nullptr;
};

// A project in code page 1250: one constant, a main program and one subroutine.
const char kProjekt[] =
    "Konstans\r\n\r\nN 3\r\n\r\n"
    "Funkci\xF3  Azonos\xEDt\xF3  T\xEDpus  Jelleg\r\n___\r\n"
    "darab    DB         Eg\xE9sz  M\r\n\r\n"
    "Be:DB\r\nKi:DUPLA(DB)\r\n\r\n"
    "Funkci\xF3  Azonos\xEDt\xF3  T\xEDpus  Jelleg\r\n___\r\n"
    "be       X          Eg\xE9sz  I\r\n"
    "ki       Y          Eg\xE9sz  O\r\n\r\n"
    "DUPLA(X)\r\nY <- 2 * X\r\nreturn Y\r\n";

TEST_F(CliFoTest, ChecksTheProject) {
  // The temporary ofstream closes at the end of the statement, so the file is complete before
  // CliFo opens it. Binary mode keeps the line ends and the code page 1250 bytes as written.
  std::ofstream(Ut("dupla.txt"), std::ios::binary) << kProjekt;
  // The program begins with Be:DB, yet no input is set up, because check does not run it.
  EXPECT_EQ(Futtat({"check", Ut("dupla.txt")}), 0) << Hiba();
  EXPECT_EQ(Ki(), "Szintaktikailag helyes a projekt!\n");
  EXPECT_EQ(Hiba(), "");
}

TEST_F(CliFoTest, ErrorsGiveTheResultTheOverviewAndExit1) {
  std::ofstream(Ut("oszt.txt"), std::ios::binary)
      << "Funkci\xF3  Azonos\xEDt\xF3  T\xEDpus  Jelleg\r\n___\r\n\r\nKi:1 DIV 0\r\n";
  // The divisor is a constant, so the check already finds the division by zero. Syntax errors are
  // a result of check, not a failure of the command: the report goes to the output stream and the
  // error stream stays empty.
  EXPECT_EQ(Futtat({"check", Ut("oszt.txt")}), 1) << Hiba();
  EXPECT_EQ(Ki(),
            "Szintaktikailag hibás a projekt!\n"
            "Hibás változók száma: 0\n"
            "Hibás sorok száma: 1\n"
            "\n"
            "Utasítás hibák (Főprogram):\n"
            "1. 0-val való osztás!\n");
  EXPECT_EQ(Hiba(), "");
}

TEST_F(CliFoTest, RunChecksSilentlyFirst) {
  std::ofstream(Ut("oszt.txt"), std::ios::binary)
      << "Funkci\xF3  Azonos\xEDt\xF3  T\xEDpus  Jelleg\r\n___\r\n\r\nKi:1 DIV 0\r\n";
  EXPECT_EQ(Futtat({"run", Ut("oszt.txt")}), 1);
  // rfind from position 0 tests for a prefix: the verdict has to come before anything else.
  EXPECT_EQ(Ki().rfind("Szintaktikailag hibás a projekt!\n", 0), 0u) << Ki();
}

TEST_F(CliFoTest, TheDebugLogIsWrittenOnlyWhereAsked) {
  std::ofstream(Ut("dupla.txt"), std::ios::binary) << kProjekt;
  // An older log is put in place first. The first line read back must be the new one, so the file
  // is overwritten, not appended to.
  std::ofstream(Ut("naplo.txt"), std::ios::binary) << "régi tartalom\r\n";
  EXPECT_EQ(Futtat({"check", Ut("dupla.txt"), "--debug-log", Ut("naplo.txt")}), 0) << Hiba();
  std::ifstream be(Ut("naplo.txt"), std::ios::binary);
  std::string elso;
  std::getline(be, elso);
  // getline cuts only at the line feed and the file is read in binary mode, so the carriage return
  // is still there.
  EXPECT_EQ(elso, "SzintEll - Begin\r");
  EXPECT_EQ(fs::file_size(Ut("naplo.txt")) > 100, true);
}

TEST_F(CliFoTest, OpeningErrorsGoToStandardErrorWithExit2) {
  std::ofstream(Ut("hibas.txt"), std::ios::binary) << "Funkci\xF3 Azonos\xEDt\xF3 T\xEDpus\r\n___\r\n";
  // The header names three columns where a fourth is expected, so opening fails: exit code 2 and
  // no verdict.
  EXPECT_EQ(Futtat({"run", Ut("hibas.txt")}), 2);
  EXPECT_EQ(Ki(), "");
  EXPECT_EQ(Hiba(),
            "Hiba: A megnyitás sikertelen!\n"
            "A(z) 1. sor hibás! Hibás az adatszerkezeti táblázat fejlécsorának 4. eleme!\n");
}

TEST_F(CliFoTest, AMissingFile) {
  EXPECT_EQ(Futtat({"check", Ut("nincs.txt")}), 2);
  EXPECT_EQ(Hiba(), "Hiba: Nincs ilyen fájl (" + Ut("nincs.txt") + ")!\n");
}

TEST_F(CliFoTest, UsageErrorsPrintTheUsageAndExit2) {
  EXPECT_EQ(Futtat({"ellenoriz", "p.txt"}), 2);
  // The usage text follows the message on the error stream; when asked for with --help, it goes to
  // the output stream with exit code 0.
  EXPECT_EQ(Hiba(), std::string("brevio-cli: Ismeretlen parancs (ellenoriz).\n") + HasznalatSzoveg());
  EXPECT_EQ(Ki(), "");
}

TEST_F(CliFoTest, HelpGoesToStandardOutput) {
  EXPECT_EQ(Futtat({"--help"}), 0);
  EXPECT_EQ(Ki(), HasznalatSzoveg());
}

TEST_F(CliFoTest, AnUnreadableSettingsFileStopsBeforeOpening) {
  std::ofstream(Ut("dupla.txt"), std::ios::binary) << kProjekt;
  EXPECT_EQ(Futtat({"check", Ut("dupla.txt"), "--settings", Ut("nincs.dta")}), 2);
  // There is no verdict although the project is correct: the settings are read first.
  EXPECT_EQ(Ki(), "");
  EXPECT_EQ(Hiba().rfind("Hiba: ", 0), 0u) << Hiba();
}

TEST_F(CliFoTest, RunReadsLinesCutToTheFieldAndWritesTheScreen) {
  std::ofstream(Ut("kep.txt"), std::ios::binary)
      << "Funkci\xF3  Azonos\xEDt\xF3  T\xEDpus       Jelleg\r\n___\r\n"
         "sz\xF6veg   S          Sztring[3]  M\r\n\r\n"
         "Be:S\r\nIR(S,2,1)\r\nKi:S,\r\n";
  // The input must be ready before Futtat. Its five letters take seven bytes in UTF-8; the field
  // of three keeps three letters, which are four bytes, so the cut counts letters.
  Bemenet("\xC3\xA1rv\xC3\xADz\n");
  EXPECT_EQ(Futtat({"run", Ut("kep.txt"), "--screen", Ut("kep.out")}), 0) << Hiba();
  // The echo ends its line; the last write keeps its line open.
  EXPECT_EQ(Ki(), "\xC3\xA1rv\n\xC3\xA1rv");
  EXPECT_EQ(Hiba(), "Inform\xC3\xA1" "ci\xC3\xB3: A fut\xC3\xA1s befejez\xC5\x91" "d\xC3\xB6tt!\n");
  std::ifstream kep(Ut("kep.out"), std::ios::binary);
  std::string sor;
  std::vector<std::string> sorok;
  while (std::getline(kep, sor)) sorok.push_back(sor);
  ASSERT_EQ(sorok.size(), 40u);
  EXPECT_EQ(sorok[0], " \xC3\xA1rv" + std::string(76, ' '));
  EXPECT_EQ(sorok[39], std::string(80, ' '));
}

TEST_F(CliFoTest, RunErrorGivesTheOverviewOnStandardError) {
  std::ofstream(Ut("hiba.txt"), std::ios::binary)
      << "Funkci\xF3  Azonos\xEDt\xF3  T\xEDpus  Jelleg\r\n___\r\n"
         "a        A          Eg\xE9sz  M\r\n\r\n"
         "Be:A\r\nKi:10 DIV A\r\n";
  Bemenet("0\n");
  // A is known only once the input is read, so the check passes and the division fails while
  // running, which is exit code 3. The echoed 0 stays on the output stream; the message and the
  // overview, naming statement 2, go to the error stream.
  EXPECT_EQ(Futtat({"run", Ut("hiba.txt")}), 3);
  EXPECT_EQ(Ki(), "0\n");
  EXPECT_EQ(Hiba(),
            "Hiba: Fut\xC3\xA1si hiba! 0-val val\xC3\xB3 oszt\xC3\xA1s!\n"
            "Utas\xC3\xADt\xC3\xA1s hib\xC3\xA1k (F\xC5\x91program):\n"
            "2. Fut\xC3\xA1si hiba! 0-val val\xC3\xB3 oszt\xC3\xA1s!\n");
}

}  // namespace
