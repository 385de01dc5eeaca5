/*
 * Saves and opens project files in a temporary folder of the running test and checks the exact
 * bytes, the messages and the project's state afterwards. The fixture owns one project wired to a
 * fake user interface, which records messages and questions and gives prepared answers. Writing
 * tests fill the project in memory, save it and compare the file. Reading tests mostly build the
 * lines with Tabla and Osszefuz, encode them with Fajl or Utf8Fajl, store them with Ir and then
 * open them. Since Tabla calls the program's own table writer, the column layout itself is pinned
 * only by the first test, which spells out its bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "felulet/Kodolas.h"
#include "felulet/Utvonal.h"
#include "felulet/SzovegKodolas.h"
#include "projekt/Projekt.h"
#include "projekt/ProjektFajl.h"
#include "projekt/TablazatSzoveg.h"

namespace fs = std::filesystem;

namespace {

using TSorok = std::vector<std::string>;

class ProjektFajlTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  // A random number in the folder's name keeps tests that run at the same time out of each other's
  // files. AktDir must end in a slash, since file names without a folder are joined to it.
  void SetUp() override {
    std::random_device rd;
    Mappa = fs::temp_directory_path() / ("brevio_projektfajl_" + std::to_string(rd()));
    fs::create_directories(Mappa);
    P.Program.AktDir = Mappa.string() + "/";
  }
  void TearDown() override {
    // A read-only file would stay on Windows.
    std::error_code ec;
    // The ec overloads keep a failing step from throwing here. The add option leaves the other
    // permission bits alone, and nofollow keeps the change away from the target of a symbolic link
    // that a test left behind.
    for (const auto& e : fs::recursive_directory_iterator(Mappa, ec))
      fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow, ec);
    fs::remove_all(Mappa);
  }

  // Path texts as the program takes them (UTF-8 on Windows).
  std::string Ut(const std::string& nev) const { return UtvonalSzoveg(Mappa / Utvonal(nev)); }

  // Binary mode keeps CR LF and raw code page bytes as given. The stream is a temporary, so the
  // file is flushed and closed when the statement ends and can be opened by the next one.
  static void Ir(const std::string& ut, const std::string& bajtok) {
    std::ofstream(Utvonal(ut), std::ios::binary) << bajtok;
  }
  // A file that cannot be opened gives an empty string, so a comparison with non-empty text also
  // fails when the file is missing.
  static std::string Olvas(const std::string& ut) {
    std::ifstream f(Utvonal(ut), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  // The lines joined with CR LF, each converted to code page 1250.
  static std::string Fajl(const TSorok& sorok) {
    std::string s;
    for (const auto& l : sorok) {
      // The conversion result is dereferenced untested: the lines passed in may hold only
      // characters that have a code page 1250 byte. Raw bytes for the failure cases are written
      // with Ir instead.
      for (char32_t c : Utf8ToUnicode(l)) s.push_back(static_cast<char>(*UnicodeToCp1250(c)));
      s += "\r\n";
    }
    return s;
  }
  // Directory iteration has no defined order, so a caller that expects more than one name has to
  // sort the result.
  std::vector<std::string> MappaTartalma() const {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(Mappa)) v.push_back(e.path().filename().string());
    return v;
  }

  fs::path Mappa;
  // Felulet comes from a base class, and bases are constructed before members, so the reference
  // handed to the project is already valid here.
  TProjekt P{Felulet};
};

// The fifth cell of a row stays empty; the tests fill only the four columns that the file holds.
TTablazat::TSor Sor(const char* f, const char* a, const char* t, const char* j) { return {f, a, t, j, ""}; }

// Each round first makes sure there is an empty last row and then overwrites it; the final call
// puts the empty closing row back. With one variable the table ends up with three rows: the header
// at index 0, the variable at index 1 and the empty one.
void SorokatBeallit(TTablazat& t, const std::vector<TTablazat::TSor>& sorok) {
  t.Alaphelyzet();
  for (const auto& r : sorok) {
    t.UresSorBiztositas();
    t.Sorok.back() = r;
  }
  t.UresSorBiztositas();
}

// An empty list still gives four lines: header, underscores, the empty row and a blank closing
// line. Each variable adds one line, which the line numbers in the error tests depend on.
TSorok Tabla(const std::vector<TTablazat::TSor>& sorok) {
  TTablazat t;
  SorokatBeallit(t, sorok);
  TSorok v;
  TablazatSzovegbe(t, v);
  return v;
}

TSorok Osszefuz(std::initializer_list<TSorok> reszek) {
  TSorok v;
  for (const auto& r : reszek) v.insert(v.end(), r.begin(), r.end());
  return v;
}

// ---- writing ------------------------------------------------------------------

TEST_F(ProjektFajlTest, WritesTheLayoutInCodePage1250WithCrLf) {
  SorokatBeallit(P.Forras.Fo().Tablazat, {Sor("Bemenő adat", "N", "Egész", "I")});
  P.Forras.Fo().Kod = {"Be:N", "Ki:N*2"};
  P.ModositasJelzes(true);
  ASSERT_TRUE(Mentes(P, "proba.txt", true));
  // The columns are 32, 14, 32 and 8 characters wide, 86 together, the same as the underscore
  // line: "Funkció" is 7 letters plus 25 spaces, "Azonosító" 9 plus 5. Widths count characters,
  // which in code page 1250 are single bytes.
  const std::string fejlec = std::string("Funkci\xF3") + std::string(25, ' ') + "Azonos\xEDt\xF3" + std::string(5, ' ') +
                             "T\xEDpus" + std::string(27, ' ') + "Jelleg  \r\n";
  const std::string vart = fejlec + std::string(86, '_') + "\r\n" + "Bemen\xF5 adat" + std::string(21, ' ') + "N" +
                           std::string(13, ' ') + "Eg\xE9sz" + std::string(27, ' ') + "I" + std::string(7, ' ') +
                           "\r\n" + std::string(86, ' ') + "\r\n\r\nBe:N\r\nKi:N*2\r\n";
  EXPECT_EQ(Olvas(Ut("proba.txt")), vart);
  EXPECT_FALSE(P.Forras.VoltMod);
  EXPECT_EQ(Felulet.Utolso(), "A mentés megtörtént!");
  EXPECT_EQ(Felulet.Uzenetek.back().Fajta, uzInf);
}

TEST_F(ProjektFajlTest, SectionsAndSubroutineBlocksInOrder) {
  P.Forras.KonstansSzoveg = {"N 10"};
  P.Forras.TipusSzoveg = {"", "PONT Rekord", "  X Egész"};
  P.Forras.Fo().Kod = {"Ki:N"};
  P.UjSzubrutin("ATLAG");
  P.Forras.Modulok[1].Kod = {"ATLAG(X)", "  return X"};
  TSorok sorok;
  ASSERT_EQ(ProjektSorokba(P.Forras, P.Program.Szubrutinok, sorok), "");
  TSorok ures = Tabla({});
  // Blank lines at the start of a section are written out as they are; it is reading that trims
  // them. The list closes with an empty line, whereas the saved file in the test above ends
  // directly after the CR LF of its last code line.
  TSorok vart = Osszefuz({{"Konstans", "", "N 10", "", "Típus", "", "", "PONT Rekord", "  X Egész", ""},
                          ures, {"Ki:N", ""}, ures, {"ATLAG(X)", "  return X", ""}});
  EXPECT_EQ(sorok, vart);
}

TEST_F(ProjektFajlTest, BlankSectionsAreLeftOut) {
  P.Forras.KonstansSzoveg = {"", "   "};
  TSorok sorok;
  // With blank sections and no code, the result is the bare table: neither the section titles nor
  // a further blank line may appear.
  ASSERT_EQ(ProjektSorokba(P.Forras, P.Program.Szubrutinok, sorok), "");
  EXPECT_EQ(sorok, Tabla({}));
}

TEST_F(ProjektFajlTest, ANameWithoutFolderIsSavedInAktDirAndTheCheckStateIsKept) {
  P.Program.VoltSzintEll = true;
  P.ModositasJelzes(true);
  // Set again after ModositasJelzes, so that the flag is surely true when the save starts,
  // whatever marking the project as modified does to it.
  P.Program.VoltSzintEll = true;
  ASSERT_TRUE(Mentes(P, "csendes.txt", false));
  EXPECT_TRUE(fs::exists(Ut("csendes.txt")));
  EXPECT_TRUE(Felulet.Uzenetek.empty());
  EXPECT_FALSE(P.Forras.VoltMod);
  EXPECT_TRUE(P.Program.VoltSzintEll);
}

// One way of putting a character that cannot be saved into a part of the project. Beallit is a
// plain function pointer, so its lambdas cannot capture anything and must work on the project they
// receive.
struct RosszKarakter {
  const char* Nev;
  void (*Beallit)(TProjekt&);
  const char* Uzenet;
};

// The message gives the decimal code point, the part, and the line and position counted from 1 in
// characters, not bytes: in Ki:"Ő ő Š" the Š is the 9th character although two-byte letters stand
// before it. Comments are checked as well, as the types case shows.
TEST_F(ProjektFajlTest, AFailedSaveKeepsThePreviousFile) {
  const RosszKarakter esetek[] = {
      {"main code", [](TProjekt& p) { p.Forras.Fo().Kod = {"Ki:1", "Ki:\"€\""}; },
       "A mentés sikertelen!\rNem megengedett karakter (#8364, modul:Főprogram, sor:2, pozíció:5)!"},
      {"constants", [](TProjekt& p) { p.Forras.KonstansSzoveg = {"", "S \"Ŵ\""}; },
       "A mentés sikertelen!\rNem megengedett karakter (#372, modul:Konstans, sor:2, pozíció:4)!"},
      {"types", [](TProjekt& p) { p.Forras.TipusSzoveg = {"T Egész /* → */"}; },
       "A mentés sikertelen!\rNem megengedett karakter (#8594, modul:Típus, sor:1, pozíció:12)!"},
      {"subroutine", [](TProjekt& p) {
         p.UjSzubrutin("ATLAG");
         p.UjSzubrutin("MASIK");
         p.Forras.Modulok[2].Kod = {"MASIK()", "", "Ki:\"Ő ő Š\""};
       },
       "A mentés sikertelen!\rNem megengedett karakter (#352, modul:MASIK, sor:3, pozíció:9)!"},
  };
  const std::string regi = "a régi fájl\r\n";
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Nev);
    // Starts from an empty project, as the bad character of the previous case would otherwise
    // still be there and could be reported in place of the new one.
    P.ProjektKezdes();
    Felulet.Uzenetek.clear();
    Ir(Ut("p.txt"), regi);
    e.Beallit(P);
    P.ModositasJelzes(true);
    EXPECT_FALSE(Mentes(P, Ut("p.txt"), true));
    EXPECT_EQ(Olvas(Ut("p.txt")), regi);
    EXPECT_EQ(MappaTartalma(), std::vector<std::string>{"p.txt"});  // no temporary file left
    ASSERT_EQ(Felulet.Uzenetek.size(), 1u);
    EXPECT_EQ(Felulet.Uzenetek[0].Fajta, uzHiba);
    EXPECT_EQ(Felulet.Uzenetek[0].Szoveg, e.Uzenet);
    EXPECT_TRUE(P.Forras.VoltMod);
  }
}

// Two different causes, a missing folder and a directory that already has the name, give the same
// message. It names the file the user asked for, not a temporary one.
TEST_F(ProjektFajlTest, AFileThatCannotBeCreated) {
  P.ModositasJelzes(true);
  const std::string nincs = Ut("nincs/p.txt");
  EXPECT_FALSE(Mentes(P, nincs, true));
  EXPECT_EQ(Felulet.Utolso(), "A mentés sikertelen!\rFájl (" + nincs + ") megnyitási hiba!");
  fs::create_directory(Ut("mappa.txt"));
  EXPECT_FALSE(Mentes(P, Ut("mappa.txt"), true));
  EXPECT_EQ(Felulet.Utolso(), "A mentés sikertelen!\rFájl (" + Ut("mappa.txt") + ") megnyitási hiba!");
  EXPECT_TRUE(fs::is_directory(Ut("mappa.txt")));
  EXPECT_TRUE(P.Forras.VoltMod);
}

TEST_F(ProjektFajlTest, ReplacingAFileKeepsItsPermissions) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX permissions; on Windows ReplaceFileW keeps the file's attributes and rights";
#endif
  Ir(Ut("p.txt"), "regi\r\n");
  // Owner read and write plus group read differs from what a new file usually gets, so equality
  // afterwards shows that the old file's permissions were carried over. The changed content proves
  // that the file really was replaced.
  fs::permissions(Ut("p.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(Mentes(P, Ut("p.txt"), false));
  EXPECT_NE(Olvas(Ut("p.txt")), "regi\r\n");
  EXPECT_EQ(fs::status(Ut("p.txt")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// On POSIX, replacing a file by renaming needs write permission on the folder, not on the file, so
// a rename alone would overwrite a read-only project. The refusal therefore has to come from
// looking at the target itself, and it must leave no temporary file behind.
TEST_F(ProjektFajlTest, AReadOnlyProjectIsRefusedAndKept) {
  Ir(Ut("p.txt"), "regi\r\n");
  fs::permissions(Ut("p.txt"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  P.ModositasJelzes(true);
  EXPECT_FALSE(Mentes(P, Ut("p.txt"), true));
  EXPECT_EQ(Felulet.Utolso(), "A mentés sikertelen!\rFájl (" + Ut("p.txt") + ") megnyitási hiba!");
  EXPECT_EQ(Olvas(Ut("p.txt")), "regi\r\n");
  EXPECT_EQ(fs::status(Ut("p.txt")).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(MappaTartalma(), std::vector<std::string>{"p.txt"});
  EXPECT_TRUE(P.Forras.VoltMod);
}

// A left-over is recognised by a dot, the project file's full name, a dot, eight hexadecimal
// digits and .tmp. Seven digits, no digits at all or another project's name must not match, or
// saving would delete files that belong to something else.
TEST_F(ProjektFajlTest, SavingRemovesTheTemporaryFilesOfKilledSaves) {
  // Left-overs of earlier saves that never finished, and files that only
  // look alike, which stay.
  Ir(Ut(".p.txt.0badf00d.tmp"), "fel");
  Ir(Ut(".p.txt.12345678.tmp"), "fel");
  Ir(Ut(".p.txt.tmp"), "mas");
  Ir(Ut(".p.txt.1234567.tmp"), "mas");
  Ir(Ut(".q.txt.12345678.tmp"), "mas");
  ASSERT_TRUE(Mentes(P, Ut("p.txt"), false));
  std::vector<std::string> v = MappaTartalma();
  std::sort(v.begin(), v.end());
  EXPECT_EQ(v, (std::vector<std::string>{".p.txt.1234567.tmp", ".p.txt.tmp", ".q.txt.12345678.tmp", "p.txt"}));
}

TEST_F(ProjektFajlTest, ThePlannedTemporaryNameIsNeverTakenOver) {
  // Whatever name the writer picks, it creates the file itself: a link
  // planted under a temporary-looking name is left alone.
  Ir(Ut("cel"), "erintetlen");
  std::error_code ec;
  fs::create_symlink(Ut("cel"), Ut(".p.txt.tmp"), ec);
  // Creating a link can be refused, for example on Windows without the needed right; the test then
  // has nothing to check.
  if (ec) GTEST_SKIP() << "no symbolic links here";
  ASSERT_TRUE(Mentes(P, Ut("p.txt"), false));
  EXPECT_EQ(Olvas(Ut("cel")), "erintetlen");
  EXPECT_TRUE(fs::is_symlink(Ut(".p.txt.tmp")));
}

TEST_F(ProjektFajlTest, AnUnrepresentableLatinLetterIsWrittenAsItsInternalCode) {
  // Õ (U+00D5) has no code page 1250 byte; its internal code 213 is Ő's byte.
  P.Forras.Fo().Kod = {"Ki:\"Õ\""};
  ASSERT_TRUE(Mentes(P, "o.txt", false));
  EXPECT_NE(Olvas(Ut("o.txt")).find("Ki:\"\xD5\"\r\n"), std::string::npos);
  TProjekt q(Felulet);
  ASSERT_TRUE(Megnyitas(q, Ut("o.txt")));
  // Saving and opening is not the identity for this letter: byte 213 is read as code page 1250,
  // where it means Ő.
  EXPECT_EQ(q.Forras.Fo().Kod, TSorok{"Ki:\"Ő\""});
}

// ---- save as -------------------------------------------------------------------

TEST_F(ProjektFajlTest, SaveAsChecksTheExtensionAndTheFolder) {
  // The name "ptxt" ends in the right letters but has no dot, so the check must look at a real
  // extension. A refused save leaves the project's name unchanged and creates nothing in the
  // folder.
  EXPECT_FALSE(MentesMaskent(P, Ut("p.dat")));
  EXPECT_EQ(Felulet.Utolso(), "A kiterjesztés nem 'txt'!");
  EXPECT_FALSE(MentesMaskent(P, Ut("ptxt")));
  EXPECT_EQ(Felulet.Utolso(), "A kiterjesztés nem 'txt'!");
  EXPECT_FALSE(MentesMaskent(P, Ut("nincs/p.txt")));
  EXPECT_EQ(Felulet.Utolso(), "Nemlétező mappa (" + Ut("nincs") + ")!");
  EXPECT_EQ(P.Forras.AktProjekt, "Projekt1");
  EXPECT_TRUE(MappaTartalma().empty());
}

TEST_F(ProjektFajlTest, SaveAsTakesTheFoldersAndTheFilesName) {
  fs::create_directory(Ut("masik"));
  // A folder different from the target's makes the later check of AktDir meaningful. The extension
  // is accepted in capitals, and the project's name is the part before the first dot, "uj" from
  // "uj.v2.TXT", without the capital letter that opening would give it.
  P.Program.AktDir = "/";
  P.ModositasJelzes(true);
  ASSERT_TRUE(MentesMaskent(P, Ut("masik/uj.v2.TXT")));
  EXPECT_TRUE(fs::exists(Ut("masik/uj.v2.TXT")));
  EXPECT_EQ(P.Forras.AktProjekt, "uj");
  EXPECT_EQ(P.Program.AktDir, Ut("masik") + "/");
  EXPECT_FALSE(P.Forras.VoltMod);
  ASSERT_EQ(Felulet.Uzenetek.size(), 1u);
  EXPECT_EQ(Felulet.Utolso(), "A mentés megtörtént!");
}

TEST_F(ProjektFajlTest, TheSaveQuestionSavesOnIgen) {
  P.Forras.AktProjekt = "Kerdezett";
  P.ModositasJelzes(true);
  Felulet.Valaszok = {TValasz::Igen};
  EXPECT_EQ(MentesKerdes(P), TValasz::Igen);
  EXPECT_EQ(Felulet.Kerdesek, std::vector<std::string>{"Mentsük az aktuális projektet?"});
  EXPECT_TRUE(fs::exists(Ut("Kerdezett.txt")));
  EXPECT_EQ(Felulet.Utolso(), "A mentés megtörtént!");
}

// Returning Igen here would tell the caller that the changes are on disk, and it could go on to
// discard them. Megse stops it, and the project stays marked as modified.
TEST_F(ProjektFajlTest, AFailedSaveAfterTheQuestionCountsAsMegse) {
  P.Forras.AktProjekt = "Kerdezett";
  P.Program.AktDir = Ut("nincs/ilyen/mappa") + "/";
  P.ModositasJelzes(true);
  Felulet.Valaszok = {TValasz::Igen};
  EXPECT_EQ(MentesKerdes(P), TValasz::Megse);
  EXPECT_TRUE(P.Forras.VoltMod);
}

// ---- reading -------------------------------------------------------------------

TEST_F(ProjektFajlTest, SavedAndOpenedAgainGivesTheSameProject) {
  // Blank lines at both ends of sections and code are there to be trimmed on opening, including
  // one that holds only spaces. Blank lines in the middle and the spaces after "Ki:ATLAG(DB)" have
  // to survive.
  P.Forras.KonstansSzoveg = {"", "N 10", "", "NEV \"Árvíztűrő\" /* ő */", "  "};
  P.Forras.TipusSzoveg = {"PONT Rekord", "  X Egész", "  Y Egész", ""};
  SorokatBeallit(P.Forras.Fo().Tablazat, {Sor("Darabszám", "DB", "Egész", "M"), Sor("Pont", "P", "PONT", "M")});
  P.Forras.Fo().Kod = {"", "Be:DB", "Ki:ATLAG(DB)  ", "", "NOVEL(DB)", ""};
  P.UjSzubrutin("ATLAG");
  SorokatBeallit(P.Forras.Modulok[1].Tablazat, {Sor("Bemenet", "X", "Egész", "I"), Sor("Eredmény", "A", "Valós", "O")});
  P.Forras.Modulok[1].Kod = {"ATLAG(X)", "  A <- X / 2", "  return A"};
  P.UjSzubrutin("NOVEL");
  SorokatBeallit(P.Forras.Modulok[2].Tablazat, {Sor("Változó", "Y", "Egész", "I,O")});
  P.Forras.Modulok[2].Kod = {"/* növel */", "NOVEL(Y)", "  Y <- Y + 1", ""};
  ASSERT_TRUE(Mentes(P, "kor.txt", false));

  TFakeFelulet f2;
  TProjekt q(f2);
  // Marked as modified beforehand, so that the later check shows that opening clears the mark. The
  // separate fake interface keeps the messages of this project apart from those of the save.
  q.ModositasJelzes(true);
  ASSERT_TRUE(Megnyitas(q, Ut("kor.txt"))) << f2.Utolso();
  EXPECT_TRUE(f2.Uzenetek.empty());
  EXPECT_EQ(q.Forras.AktProjekt, "Kor");
  EXPECT_EQ(q.Program.AktDir, Mappa.string() + "/");
  EXPECT_FALSE(q.Forras.VoltMod);
  EXPECT_EQ(q.Forras.KonstansSzoveg, (TSorok{"N 10", "", "NEV \"Árvíztűrő\" /* ő */"}));
  EXPECT_EQ(q.Forras.TipusSzoveg, (TSorok{"PONT Rekord", "  X Egész", "  Y Egész"}));
  ASSERT_EQ(q.ModulDb(), 3);
  EXPECT_EQ(q.Program.Szubrutinok.Kulcs(0), "ATLAG");
  EXPECT_EQ(q.Program.Szubrutinok.Kulcs(1), "NOVEL");
  for (int m = 0; m < 3; ++m) EXPECT_EQ(q.Forras.Modulok[m].Tablazat.Sorok, P.Forras.Modulok[m].Tablazat.Sorok) << m;
  EXPECT_EQ(q.Forras.Fo().Kod, (TSorok{"Be:DB", "Ki:ATLAG(DB)  ", "", "NOVEL(DB)"}));
  EXPECT_EQ(q.Forras.Modulok[1].Kod, P.Forras.Modulok[1].Kod);
  EXPECT_EQ(q.Forras.Modulok[2].Kod, (TSorok{"/* növel */", "NOVEL(Y)", "  Y <- Y + 1"}));
}

TEST_F(ProjektFajlTest, ReadsLfLineEndsAndALastLineWithoutEnd) {
  TSorok sorok = Osszefuz({{"Típus", "", "T Egész", ""}, Tabla({Sor("a", "A", "T", "O,I")}), {"Ki:A"}});
  std::string s;
  for (const auto& l : sorok) s += Utf8ToBelso(l) + "\n";  // Latin-2 letters here share their bytes
  s.pop_back();
  Ir(Ut("lf.txt"), s);
  ASSERT_TRUE(Megnyitas(P, Ut("lf.txt"))) << Felulet.Utolso();
  EXPECT_TRUE(P.Forras.KonstansSzoveg.empty());
  EXPECT_EQ(P.Forras.TipusSzoveg, TSorok{"T Egész"});
  // The file says "O,I", and the reader stores it in the fixed order "I,O". Row 0 is the header,
  // so the first variable is row 1.
  EXPECT_EQ(P.Forras.Fo().Tablazat.Cella(1, toJelleg), "I,O");
  EXPECT_EQ(P.Forras.Fo().Kod, TSorok{"Ki:A"});
}

// The name is cut at the first dot and gets a capital first letter with the rest in small letters,
// accented letters included, so a conversion that knows only ASCII would fail here.
TEST_F(ProjektFajlTest, TheNameIsCapitalised) {
  Ir(Ut("ÁRVÍZTŰRŐ.minta.txt"), Fajl(Tabla({})));
  ASSERT_TRUE(Megnyitas(P, Ut("ÁRVÍZTŰRŐ.minta.txt")));
  EXPECT_EQ(P.Forras.AktProjekt, "Árvíztűrő");
}

TEST_F(ProjektFajlTest, SectionTitlesAfterTheFirstTableAreCode) {
  Ir(Ut("p.txt"), Fajl(Osszefuz({Tabla({}), {"Konstans", "", "N 1", "Típus"}})));
  ASSERT_TRUE(Megnyitas(P, Ut("p.txt")));
  EXPECT_TRUE(P.Forras.KonstansSzoveg.empty());
  EXPECT_EQ(P.Forras.Fo().Kod, (TSorok{"Konstans", "", "N 1", "Típus"}));
}

TEST_F(ProjektFajlTest, ATableRunningToTheEndLeavesNoCode) {
  TSorok t = Tabla({Sor("a", "A", "Egész", "M")});
  t.pop_back();  // the closing empty line
  t.pop_back();  // the empty last row
  Ir(Ut("p.txt"), Fajl(t));
  ASSERT_TRUE(Megnyitas(P, Ut("p.txt")));
  // The file holds just the header, the underscores and one variable. The reader adds the empty
  // closing row itself, which makes three rows.
  EXPECT_EQ(P.Forras.Fo().Tablazat.RowCount(), 3);
  EXPECT_TRUE(P.Forras.Fo().Kod.empty());
}

TEST_F(ProjektFajlTest, OpeningChecksTheExtensionAndThatTheFileExists) {
  P.Forras.Fo().Kod = {"Ki:1"};
  EXPECT_FALSE(Megnyitas(P, Ut("p.dat")));
  EXPECT_EQ(Felulet.Utolso(), "A kiterjesztés nem 'txt'!");
  EXPECT_FALSE(Megnyitas(P, Ut("nincs.txt")));
  EXPECT_EQ(Felulet.Utolso(), "Nincs ilyen fájl (" + Ut("nincs.txt") + ")!");
  fs::create_directory(Ut("mappa.txt"));
  EXPECT_FALSE(Megnyitas(P, Ut("mappa.txt")));
  EXPECT_EQ(Felulet.Utolso(), "A(z) " + Ut("mappa.txt") + " mappa, nem fájl!");
  EXPECT_EQ(P.Forras.Fo().Kod, TSorok{"Ki:1"});
}

// Characters are checked before the project is touched, so the old code, name and modified mark
// remain. Structural errors behave differently: there, what was read up to the error replaces the
// old project.
TEST_F(ProjektFajlTest, ADisallowedCharacterLeavesTheProjectUntouched) {
  Ir(Ut("p.txt"), "Konstans\r\nN \x80\r\n");  // 0x80 is the euro sign
  P.Forras.Fo().Kod = {"Ki:1"};
  P.ModositasJelzes(true);
  EXPECT_FALSE(Megnyitas(P, Ut("p.txt")));
  EXPECT_EQ(Felulet.Utolso(), "A megnyitás sikertelen!\rNem megengedett karakter (#8364, sor:2, pozíció:3)!");
  EXPECT_EQ(P.Forras.Fo().Kod, TSorok{"Ki:1"});
  EXPECT_EQ(P.Forras.AktProjekt, "Projekt1");
  EXPECT_TRUE(P.Forras.VoltMod);
}

// ---- UTF-8 project files ----------------------------------------------------------

// The lines joined with CR LF as UTF-8, with the mark when asked for.
std::string Utf8Fajl(const TSorok& sorok, bool bom) {
  std::string s = bom ? "\xEF\xBB\xBF" : "";
  for (const auto& l : sorok) s += l + "\r\n";
  return s;
}

// These lines are already in the form the writer produces, with no surplus blank lines, so opening
// and saving them has to give back the same bytes in either encoding. Accented letters stand both
// in a constant and in the table.
const TSorok kKicsi = Osszefuz({{"Konstans", "", "NEV \"Árvíztűrő\"", ""}, Tabla({Sor("Bemenő adat", "N", "Egész", "I")}),
                                {"Be:N", "Ki:NEV, N*2"}});

TEST_F(ProjektFajlTest, AUtf8ProjectOpensAndIsSavedInUtf8Again) {
  for (bool bom : {false, true}) {
    Ir(Ut("u.txt"), Utf8Fajl(kKicsi, bom));
    ASSERT_TRUE(Megnyitas(P, Ut("u.txt"))) << Felulet.Utolso();
    // The project remembers the encoding together with the presence of the mark, because saving
    // has to reproduce both.
    EXPECT_EQ(P.Forras.Kodolas, bom ? TKodolas::Utf8Bom : TKodolas::Utf8);
    EXPECT_EQ(P.Forras.KonstansSzoveg, TSorok{"NEV \"Árvíztűrő\""});
    EXPECT_EQ(P.Forras.Fo().Tablazat.Sorok[1][0], "Bemenő adat");
    P.Forras.Fo().Kod.push_back("Ki:\"ő\"");
    ASSERT_TRUE(Mentes(P, Ut("u.txt"), false));
    TSorok vart = kKicsi;
    vart.insert(vart.end(), "Ki:\"ő\"");
    EXPECT_EQ(Olvas(Ut("u.txt")), Utf8Fajl(vart, bom)) << bom;
  }
}

TEST_F(ProjektFajlTest, ACodePage1250ProjectStaysCodePage1250) {
  Ir(Ut("c.txt"), Fajl(kKicsi));
  ASSERT_TRUE(Megnyitas(P, Ut("c.txt")));
  EXPECT_EQ(P.Forras.Kodolas, TKodolas::Cp1250);
  ASSERT_TRUE(Mentes(P, Ut("c.txt"), false));
  EXPECT_EQ(Olvas(Ut("c.txt")), Fajl(kKicsi));
}

TEST_F(ProjektFajlTest, ANewProjectTakesTheEncodingOfTheSettings) {
  P.UjProjekt(false);
  EXPECT_EQ(P.Forras.Kodolas, TKodolas::Cp1250);
  P.Program.Beall.UjProjektUtf8 = true;
  P.UjProjekt(false);
  EXPECT_EQ(P.Forras.Kodolas, TKodolas::Utf8);
  P.Forras.Fo().Kod = {"Ki:\"ő\""};
  ASSERT_TRUE(Mentes(P, "uj.txt", false));
  // The two bytes C5 91 are ő in UTF-8; in code page 1250 it would be the single byte F5.
  EXPECT_NE(Olvas(Ut("uj.txt")).find("Ki:\"\xC5\x91\"\r\n"), std::string::npos);
  // ... and reads back as it was written.
  TFakeFelulet f2;
  TProjekt q(f2);
  ASSERT_TRUE(Megnyitas(q, Ut("uj.txt")));
  EXPECT_EQ(q.Forras.Kodolas, TKodolas::Utf8);
  EXPECT_EQ(q.Forras.Fo().Kod, TSorok{"Ki:\"ő\""});
  TBeallRec utf8;
  utf8.UjProjektUtf8 = true;
  // The settings are given to the constructor here, as the first project exists before any call of
  // UjProjekt could apply them.
  EXPECT_EQ(TProjekt(Felulet, utf8).Forras.Kodolas, TKodolas::Utf8);  // the first project of a session
  // Opening a code page 1250 file still keeps that file's encoding.
  Ir(Ut("c.txt"), Fajl(kKicsi));
  ASSERT_TRUE(Megnyitas(P, Ut("c.txt")));
  EXPECT_EQ(P.Forras.Kodolas, TKodolas::Cp1250);
}

// Positions count characters, not bytes; the mark counts for nothing.
TEST_F(ProjektFajlTest, AUtf8CharacterOutsideTheRepertoireWithItsPosition) {
  struct {
    std::string Bajtok;
    std::string Uzenet;
  } esetek[] = {
      {"Funkció\r\nŐű ł\r\n", "Nem megengedett karakter (#322, sor:2, pozíció:4)!"},
      {"\xEF\xBB\xBF€\r\n", "Nem megengedett karakter (#8364, sor:1, pozíció:1)!"},
      {"Ki:\"🙂\"\r\n", "Nem megengedett karakter (#128578, sor:1, pozíció:5)!"},
  };
  for (const auto& e : esetek) {
    Ir(Ut("p.txt"), e.Bajtok);
    EXPECT_FALSE(Megnyitas(P, Ut("p.txt")));
    EXPECT_EQ(Felulet.Utolso(), "A megnyitás sikertelen!\r" + e.Uzenet) << e.Bajtok;
  }
}

TEST_F(ProjektFajlTest, AFileInAnotherEncodingGetsAHint) {
  struct {
    std::string Bajtok;
    std::string Uzenet;
    std::string Tipp;  // a part of the hint; empty: no hint
  } esetek[] = {
      // UTF-8 with one code page 1250 letter: read as code page 1250.
      {"Funkció\r\nKi:\"\xF5\"\r\n", "Nem megengedett karakter (#258, sor:1, pozíció:7)!",
       "a fájl UTF-8 kódolásúnak látszik, de a(z) 2. sorának 5. bájtja (245) nem érvényes UTF-8"},
      // The mark, then code page 1250.
      {"\xEF\xBB\xBFKi:\"\xF5\"\r\n", "Nem megengedett karakter (#65533, sor:1, pozíció:5)!",
       "UTF-8 jelöléssel (BOM) kezdődik, de a(z) 1. sorának 8. bájtja (245)"},
      {"\xFF\xFEK\0i\0", "Nem megengedett karakter (#729, sor:1, pozíció:1)!", "UTF-16"},
      // A word processor's quotes in code page 1250.
      {"Ki:\x84szia\x94\r\n", "Nem megengedett karakter (#8222, sor:1, pozíció:4)!", "tipográfiai idézőjel"},
      // Plain code page 1250 with a letter the language lacks: no hint.
      {"Ki:\"\x8A\"\r\n", "Nem megengedett karakter (#352, sor:1, pozíció:5)!", ""},
  };
  for (const auto& e : esetek) {
    Ir(Ut("p.txt"), e.Bajtok);
    EXPECT_FALSE(Megnyitas(P, Ut("p.txt")));
    const std::string eleje = "A megnyitás sikertelen!\r" + e.Uzenet;
    const std::string u = Felulet.Utolso();
    EXPECT_EQ(u.substr(0, eleje.size()), eleje);
    if (e.Tipp.empty()) {
      EXPECT_EQ(u, eleje);
    } else {
      // The hint follows the message after a CR; "\rTipp: " is seven characters long. Without a
      // hint the whole message has to match, so a surplus one would fail as well.
      EXPECT_EQ(u.substr(eleje.size(), 7), "\rTipp: ") << u;
      EXPECT_NE(u.find(e.Tipp), std::string::npos) << u;
    }
  }
}

// The reading function reports by its return value, in the program's internal encoding, hence the
// conversion before comparing.
TEST_F(ProjektFajlTest, ProjektFajlOlvasasReportsAnUnreadableFile) {
  TSorok sorok;
  EXPECT_EQ(BelsoToUtf8(ProjektFajlOlvasas(Ut("nincs.txt"), sorok)), "Hibás fájl (" + Ut("nincs.txt") + ")!");
}

struct HibasFajl {
  const char* Nev;
  TSorok Sorok;
  const char* Uzenet;  // after "A megnyitás sikertelen!\r"
};

TEST_F(ProjektFajlTest, ReaderErrorsWithTheirLineNumbers) {
  const TSorok ures = Tabla({});                                           // 4 lines
  const TSorok egy = Tabla({Sor("Bemenet", "X", "Egész", "I")});           // 5 lines
  const TSorok harom = Tabla({Sor("a", "A", "Egész", "I"), Sor("b", "B", "Egész", "M"),
                              Sor("c", "C", "Egész", "")});                // third row lacks Jelleg
  const HibasFajl esetek[] = {
      {"no table", {"Konstans", "", "N 1"}, "Hiányzó Adatszerkezeti táblázat!"},
      {"Típus before Konstans", Osszefuz({{"Típus", "", "Konstans", ""}, ures}),
       "Konstans, Típus, Adatszerkezeti táblázat sorrend hiba!"},
      {"header lacks Jelleg", Osszefuz({{"Konstans", "", "N 1", ""}, {"Funkció Azonosító Típus", "___"}}),
       "A(z) 5. sor hibás! Hibás az adatszerkezeti táblázat fejlécsorának 4. eleme!"},
      {"main table header only", {"", "Funkció Azonosító Típus Jelleg"},
       "A(z) 2. sor hibás! Az adatszerkezeti táblázatnak csak a fejlécsora van meg!"},
      {"no underscores", {"Funkció Azonosító Típus Jelleg", "Ki:1"},
       "A(z) 2. sor hibás! A sor nem alulvonás karakterrel kezdődik!"},
      {"subroutine row without Jelleg", Osszefuz({ures, {"Ki:1", ""}, harom, {"ATLAG(A)"}}),
       "A(z) 11. sor hibás! A(z) 3. változónak nincs meg minden adata!"},
      {"bad Jelleg", Osszefuz({Tabla({Sor("a", "A", "Egész", "I,M,O,I")})}),
       "A(z) 3. sor hibás! A(z) 1. változónak hibás a jelleg adata!"},
      {"no header line", Osszefuz({ures, {"Ki:1", "", "", "/* csak megjegyzés */"}, egy, {"   ", "/* x */"}}),
       "A(z) 8. sor hibás! Egy (meglévő) adatszerkezeti táblázat után hiányzik a (hozzá tartozó) szubrutin "
       "fejsora!"},
      {"table without a blank line after it", Osszefuz({ures, {"Ki:1", "Funkció Azonosító Típus Jelleg", "___",
                                                                "x        X         Egész I"}}),
       "A(z) 5. sor hibás! Egy (meglévő) adatszerkezeti táblázat után hiányzik a (hozzá tartozó) szubrutin "
       "fejsora!"},
      {"header without identifier", Osszefuz({ures, egy, {"/* a */", "atlag(x)"}}),
       "A(z) 11. sor hibás! A szubrutinnak hiányzik az azonosítója!"},
      {"identifier not at the start", Osszefuz({ures, egy, {"  ATLAG(X)"}}),
       "A(z) 10. sor hibás! A szubrutin azonosítója nem a fejsor elején áll!"},
      {"comment error in the header", Osszefuz({ures, egy, {"ATLAG(X) /* nyitva"}}),
       "A(z) 10. sor hibás! Hiányzó megjegyzés befejezés!"},
      {"duplicate subroutine", Osszefuz({ures, egy, {"ATLAG(X)", ""}, egy, {"ATLAG (X)", "  return X"}}),
       "A(z) 17. sor hibás! Van már ilyen szubrutin (ATLAG)!"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Nev);
    Felulet.Uzenetek.clear();
    Ir(Ut("hibas.txt"), Fajl(e.Sorok));
    EXPECT_FALSE(Megnyitas(P, Ut("hibas.txt")));
    ASSERT_EQ(Felulet.Uzenetek.size(), 1u);
    EXPECT_EQ(Felulet.Uzenetek[0].Fajta, uzHiba);
    EXPECT_EQ(Felulet.Uzenetek[0].Szoveg, std::string("A megnyitás sikertelen!\r") + e.Uzenet);
    // What was read stays, named after the file and not modified.
    EXPECT_EQ(P.Forras.AktProjekt, "Hibas");
    EXPECT_FALSE(P.Forras.VoltMod);
    // The main program is module 0 and has no entry in the subroutine list, so the modules must
    // outnumber the entries by exactly one, even when reading stops halfway.
    EXPECT_EQ(P.ModulDb(), P.Program.Szubrutinok.Count() + 1);
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(ProjektFajlTest, APartlyReadProjectKeepsItsModules) {
  const TSorok egy = Tabla({Sor("Bemenet", "X", "Egész", "I")});
  Ir(Ut("p.txt"), Fajl(Osszefuz({{"Konstans", "", "N 1", ""}, egy, {"Ki:N", ""}, egy, {"ATLAG(X)", ""},
                                 Tabla({Sor("x", "X", "Egész", "Q")}), {"MASIK(X)"}})));
  EXPECT_FALSE(Megnyitas(P, Ut("p.txt")));
  EXPECT_EQ(P.Forras.KonstansSzoveg, TSorok{"N 1"});
  EXPECT_EQ(P.Forras.Fo().Kod, TSorok{"Ki:N"});
  ASSERT_EQ(P.ModulDb(), 3);
  EXPECT_EQ(P.Forras.Modulok[1].Kod, TSorok{"ATLAG(X)"});
  // The faulty table belongs to MASIK, whose header line comes after it in the file. That the name
  // is registered all the same shows that the header is looked up before an error in the rows ends
  // the reading.
  EXPECT_EQ(P.Program.Szubrutinok.Kulcs(1), "MASIK");
  EXPECT_EQ(P.Forras.Modulok[2].Tablazat.RowCount(), 2);
}

TEST_F(ProjektFajlTest, SzubrutinFejsorKeresFindsTheFirstLineWithMoreThanComments) {
  TSorok sorok = Osszefuz({Tabla({Sor("a", "A", "Egész", "I")}), {"", "  /* leírás */  ", "SZAMOL(A) /* x */"}});
  TFejsor h = SzubrutinFejsorKeres(sorok, 0);
  EXPECT_EQ(h.Hiba, "");
  EXPECT_EQ(h.Sor, 7);
  EXPECT_EQ(h.Azon, "SZAMOL");
  EXPECT_EQ(h.Poz, 1);
}

}  // namespace
