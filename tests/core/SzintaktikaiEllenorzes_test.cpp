/*
 * Runs the syntax check on small projects built in memory and compares the flags, error lists,
 * compiled statements and messages it leaves behind. One group of tests fills the error lists by
 * hand and tries the result message and the overview text without any check; the other writes
 * tables and source lines, calls SzintaktikaiEllenorzes and reads the outcome back from P and from
 * the message list of the fake surface. Message and overview texts are turned to UTF-8 before they
 * are compared with literals.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "ProjektEpito.h"
#include "felulet/Kodolas.h"
#include "projekt/Projekt.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "kifejezes/UKifKiert.h"
#include "utasitas/Utasitas.h"

namespace {

namespace fs = std::filesystem;

// P takes Felulet in its initialiser. That object comes from a base class, and bases are
// constructed before members, so it exists by the time P is built.
class SzintEllTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  // A variable row of module m, before the table's last (empty) row.
  void Sor(int m, const std::string& azon, const std::string& tipus, const std::string& jelleg) {
    TablazatSor(P, m, azon, tipus, jelleg);
  }
  // The returned number is the module's index: it addresses P.Program.Modulok and is the m that
  // Sor needs for the subroutine's own variables.
  int Szubrutin(const std::string& azon, std::vector<std::string> kod) { return SzubrutinLap(P, azon, std::move(kod)); }
  std::string Atlekintes() const { return BelsoToUtf8(HibaAttekintes(P)); }

  TProjekt P{Felulet};
};

// ---- the result message and the overview, from the error lists alone ----------------

TEST_F(SzintEllTest, ResultMessages) {
  // An empty entry means a line or row without an error. The others give the two counts below: v,
  // v and w make 3 faulty variables, while k, t and u make 3 faulty lines, so constant and type
  // errors are counted together with the statement errors.
  P.Program.KonstHibak = {"", B("k")};
  P.Program.TipusHibak = {B("t")};
  P.UjSzubrutin("F");
  P.Program.Modulok[0].ValtHibak = {"", B("v"), ""};
  P.Program.Modulok[1].ValtHibak = {"", B("v"), B("w")};
  P.Program.Modulok[1].UtHibak = {B("u"), ""};
  TSzintEllEredmeny e = SzintEllEredmeny(P, true, true);
  EXPECT_EQ(e.Fajta, uzHiba);
  EXPECT_EQ(BelsoToUtf8(e.Szoveg), "Szintaktikailag hibás a projekt!\rHibás változók száma: 3\rHibás sorok száma: 3");
  // The lists are still filled here, yet the text changes: the two flags choose the message, and
  // the lists only supply the counts.
  e = SzintEllEredmeny(P, false, true);
  EXPECT_EQ(e.Fajta, uzInf);
  EXPECT_EQ(BelsoToUtf8(e.Szoveg), "Csak figyelmeztető üzenetek vannak a projektben!");
  e = SzintEllEredmeny(P, false, false);
  EXPECT_EQ(e.Fajta, uzInf);
  EXPECT_EQ(BelsoToUtf8(e.Szoveg), "Szintaktikailag helyes a projekt!");
}

TEST_F(SzintEllTest, OverviewNumbersLinesFromOneAndVariablesByRow) {
  P.Program.KonstHibak = {"", B("Hiányzó érték!")};
  P.Program.TipusHibak = {B("Rossz típusleírás (T2)!"), ""};
  P.UjSzubrutin("ATLAG");
  P.Program.Modulok[0].ValtHibak = {"", ""};
  P.Program.Modulok[1].ValtHibak = {"", "", B("A jelleg adat nem megfelelő!")};
  P.Program.Modulok[0].UtHibak = {"", "", B("Hiányzó változólista!")};
  P.Program.Modulok[1].UtHibak = {B("Hiányzó vessző!")};
  EXPECT_EQ(Atlekintes(),
            "Konstans hibák:\r2. Hiányzó érték!\r\r"
            "Típus hibák:\r1. Rossz típusleírás (T2)!\r\r"
            "Változó hibák (ATLAG):\r2. A jelleg adat nem megfelelő!\r\r"
            "Utasítás hibák (Főprogram):\r3. Hiányzó változólista!\r\r"
            "Utasítás hibák (ATLAG):\r1. Hiányzó vessző!\r");
  P.Program.KonstHibak.clear();
  P.Program.TipusHibak.clear();
  P.Program.Modulok[0].ValtHibak = {"", B("Hiányzó azonosító!")};
  P.Program.Modulok[0].UtHibak.clear();
  EXPECT_EQ(Atlekintes(),
            "Változó hibák (Változók):\r1. Hiányzó azonosító!\r\r"
            "Változó hibák (ATLAG):\r2. A jelleg adat nem megfelelő!\r\r"
            "Utasítás hibák (ATLAG):\r1. Hiányzó vessző!\r");
}

TEST_F(SzintEllTest, OverviewKeepsFiftyLines) {
  struct Eset {
    int Hibak;         // code-line errors; with the title and the empty line
    int Sorok;         // lines expected before the ellipsis
    bool Harompont;
  };
  // n errors make n + 2 lines (title, errors, empty line), the last dropped.
  for (const Eset& e : {Eset{60, 50, true}, Eset{49, 50, true}, Eset{48, 49, false}}) {
    P.Program.Fo().UtHibak.assign(e.Hibak, B("Hiba!"));
    std::string s = Atlekintes();
    int sorok = 0;
    for (char c : s) sorok += c == '\r';
    EXPECT_EQ(sorok, e.Sorok) << e.Hibak;
    EXPECT_EQ(s.size() >= 3 && s.compare(s.size() - 3, 3, "...") == 0, e.Harompont) << e.Hibak;
  }
  P.Program.Fo().UtHibak.assign(60, B("Hiba!"));
  std::string s = Atlekintes();
  EXPECT_EQ(s.rfind("Utasítás hibák (Főprogram):\r1. Hiba!\r2. Hiba!\r", 0), 0u);
  EXPECT_EQ(s.substr(s.size() - 23), "48. Hiba!\r49. Hiba!\r...");
}

TEST_F(SzintEllTest, NoErrorsNoOverview) { EXPECT_EQ(Atlekintes(), ""); }

// ---- the whole check ---------------------------------------------------------------------------

TEST_F(SzintEllTest, ACorrectProjectIsLinkedAndItsVariablesCollected) {
  Sor(0, "N", "Egész", "M");
  Sor(0, "I", "Egész", "M");
  P.Forras.Fo().Kod = {"Be:N", "I<-0", "", "while I<N", "  I<-I+1", "  Ki:I", "Ki:N"};
  SzintaktikaiEllenorzes(P, false);
  EXPECT_TRUE(P.Program.VoltSzintEll);
  EXPECT_FALSE(P.Program.VoltSzintHiba);
  EXPECT_FALSE(P.Program.VoltUzenet);
  ASSERT_EQ(Felulet.Uzenetek.size(), 1u) << Felulet.Utolso();
  EXPECT_EQ(Felulet.Uzenetek[0].Fajta, uzInf);
  EXPECT_EQ(Felulet.Utolso(), "Szintaktikailag helyes a projekt!");
  ASSERT_EQ(P.Program.ValtAzon.size(), 1u);
  EXPECT_EQ(P.Program.ValtAzon[0], (std::vector<std::string>{"N", "I"}));

  // The empty line is skipped: statements are keyed by their line.
  const TLista<TUtasitas>& ut = P.Program.Fo().Utasitasok;
  ASSERT_EQ(ut.Count(), 6);
  EXPECT_EQ(ut.Kulcs(2), "3");
  EXPECT_EQ(ut.Obj(2)->Sor, 3);
  EXPECT_EQ(ut.Obj(3)->Melyseg, 1);
  // The successor of each statement by index: the last one of the loop body goes back to the while
  // at 2, whose false branch leads on to 5, and -1 marks the end of the program.
  const int kov[] = {1, 2, 3, 4, 2, -1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ut.Obj(i)->KovUtSsz, kov[i]) << i;
  EXPECT_EQ(Mint<TWhileUtasitas>(ut.Obj(2))->KovUtSszHamis, 5);
  EXPECT_GE(Felulet.AllapotValtozottDb, 1);
}

// A checked program's expressions are compiled once, by the check itself,
// each for its own module, those with own-function calls with their calls;
// a program with errors is not compiled.
TEST_F(SzintEllTest, APassedCheckCompilesTheExpressions) {
  Sor(0, "N", "Egész", "M");
  const int f = Szubrutin("F", {"F(A)", "return A+1"});
  Sor(f, "A", "Egész", "I");
  P.Forras.Fo().Kod = {"N<-2*3", "N<-F(N)", "Ki:N"};
  SzintaktikaiEllenorzes(P, false);
  ASSERT_FALSE(P.Program.VoltSzintHiba) << Atlekintes();
  const auto* ertekado = Mint<TErtekadoUtasitas>(P.Program.Fo().Utasitasok.Obj(0));
  ASSERT_NE(ertekado, nullptr);
  EXPECT_TRUE(ertekado->KifRek.KodForditva);
  EXPECT_NE(ertekado->KifRek.Kod, nullptr);
  const auto* hivas = Mint<TErtekadoUtasitas>(P.Program.Fo().Utasitasok.Obj(1));
  ASSERT_NE(hivas, nullptr);
  EXPECT_TRUE(hivas->KifRek.KodHivasosForditva);
  EXPECT_NE(hivas->KifRek.KodHivasos, nullptr);
  const auto* visszateres = Mint<TReturnUtasitas>(P.Program.Modulok[f].Utasitasok.Obj(1));
  ASSERT_NE(visszateres, nullptr);
  EXPECT_NE(visszateres->KifRek.Kod, nullptr);

  // The first line is unchanged and the second is incomplete. The assignment still becomes a
  // statement, but its expression stays uncompiled because the project as a whole failed the
  // check.
  P.Forras.Fo().Kod = {"N<-2*3", "Be:"};
  P.HibakiemelesTorles();
  SzintaktikaiEllenorzes(P, false);
  ASSERT_TRUE(P.Program.VoltSzintHiba);
  ertekado = Mint<TErtekadoUtasitas>(P.Program.Fo().Utasitasok.Obj(0));
  ASSERT_NE(ertekado, nullptr);
  EXPECT_FALSE(ertekado->KifRek.KodForditva);
}

TEST_F(SzintEllTest, TheSuccessMessageFollowsTheSettingAndTheWayOfStarting) {
  P.Forras.Fo().Kod = {"Ki:1"};
  struct Eset {
    bool Kapcsolo;
    bool Automatikus;
    bool Uzenet;
  };
  // A success message needs the switch on and a start that is not automatic. If either is missing
  // the check still runs and sets VoltSzintEll, but says nothing.
  for (const Eset& e : {Eset{true, false, true}, Eset{false, false, false}, Eset{true, true, false}}) {
    Felulet.Uzenetek.clear();
    // The constant counts from one, the array from zero.
    P.Program.Beall.JeloloNegyzetek[jnSzintEllUzenet - 1] = e.Kapcsolo;
    P.HibakiemelesTorles();
    SzintaktikaiEllenorzes(P, e.Automatikus);
    EXPECT_TRUE(P.Program.VoltSzintEll);
    EXPECT_EQ(Felulet.Uzenetek.size(), e.Uzenet ? 1u : 0u) << e.Kapcsolo << e.Automatikus;
  }
}

TEST_F(SzintEllTest, ErrorsAreAlwaysReportedAndKeepValtAzonEmpty) {
  // Both conditions that silence a success are set in this test, the switch off and an automatic
  // start, so the result below comes through because of the errors.
  P.Program.Beall.JeloloNegyzetek[jnSzintEllUzenet - 1] = false;
  Sor(0, "N", "Egész", "M");
  P.Forras.Fo().Kod = {"Ki:1 DIV 0", "Be:"};
  std::optional<TSzintEllEredmeny> eredmeny;
  SzintaktikaiEllenorzes(P, true, &eredmeny);
  EXPECT_TRUE(P.Program.VoltSzintHiba);
  EXPECT_TRUE(P.Program.ValtAzon.empty());
  EXPECT_TRUE(Felulet.Uzenetek.empty()) << Felulet.Utolso();  // handed back instead
  ASSERT_TRUE(eredmeny.has_value());
  EXPECT_EQ(eredmeny->Fajta, uzHiba);
  EXPECT_EQ(BelsoToUtf8(eredmeny->Szoveg), "Szintaktikailag hibás a projekt!\rHibás változók száma: 0\rHibás sorok száma: 2");
  EXPECT_EQ(Atlekintes(), "Utasítás hibák (Főprogram):\r1. 0-val való osztás!\r2. Hiányzó változólista!\r");
}

TEST_F(SzintEllTest, AConstantErrorStopsEveryBlockCheckButNoCompilation) {
  // "K" has no value, which puts an error at index 1 of the constant list. The main program's
  // second line is indented without cause and still gets no error, while "Be:" gives an error and
  // no statement, so three lines leave two statements. The two faulty lines in the message are "K"
  // and "Be:".
  P.Forras.KonstansSzoveg = {"N 10", "K"};
  int f = Szubrutin("F", {"F()", "  Ki:1"});  // would be "beljebb" in a block check
  P.Forras.Fo().Kod = {"Ki:N", "  Ki:2", "Be:"};
  SzintaktikaiEllenorzes(P, false);
  EXPECT_TRUE(P.Program.VoltSzintHiba);
  EXPECT_EQ(P.Program.KonstHibak[1], B("Hiányzó érték!"));
  // Every line was compiled; no block rule ran.
  EXPECT_EQ(P.Program.Fo().Utasitasok.Count(), 2);
  EXPECT_EQ(P.Program.Fo().UtHibak, (std::vector<std::string>{"", "", B("Hiányzó változólista!")}));
  EXPECT_EQ(P.Program.Modulok[f].Utasitasok.Count(), 2);
  EXPECT_EQ(P.Program.Modulok[f].UtHibak, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Felulet.Utolso(), "Szintaktikailag hibás a projekt!\rHibás változók száma: 0\rHibás sorok száma: 2");
}

TEST_F(SzintEllTest, BlockErrorsOfTheFirstFaultyModuleOnly) {
  // F and G carry the same wrong indentation, so the empty entry of G shows that the block check
  // ended with F.
  int f = Szubrutin("F", {"F()", "  Ki:1"});
  int g = Szubrutin("G", {"G()", "  Ki:2"});
  P.Forras.Fo().Kod = {"Ki:0"};
  SzintaktikaiEllenorzes(P, false);
  EXPECT_TRUE(P.Program.VoltSzintHiba);
  EXPECT_EQ(P.Program.Modulok[f].UtHibak[1], B("Az előző utasításhoz képest nem lehet beljebb!"));
  EXPECT_EQ(P.Program.Modulok[g].UtHibak[1], "");
  EXPECT_EQ(Atlekintes(), "Utasítás hibák (F):\r2. Az előző utasításhoz képest nem lehet beljebb!\r");
}

TEST_F(SzintEllTest, OwnFunctionCallsAreCountedByWholeName) {
  Sor(0, "X", "Egész", "M");
  int f = Szubrutin("F", {"F(A)", "return A+1"});
  Sor(f, "A", "Egész", "I");
  int ff = Szubrutin("FF", {"FF(B)", "return B*2"});
  Sor(ff, "B", "Egész", "I");
  Szubrutin("ELJ", {"ELJ()", "Ki:1"});
  // FF(1) has F(1) as its tail and the last item holds F( inside quotes; a plain text search for
  // F( would count both. The target X has a count of its own, apart from that of the expression.
  P.Forras.Fo().Kod = {"X<-FF(1)", "Ki:F(X)+F(2),\"F(\"", "if F(X)>0", "  ELJ"};
  SzintaktikaiEllenorzes(P, false);
  ASSERT_FALSE(P.Program.VoltSzintHiba) << Atlekintes();
  const TLista<TUtasitas>& ut = P.Program.Fo().Utasitasok;
  const auto* ertekado = Mint<TErtekadoUtasitas>(ut.Obj(0));
  ASSERT_NE(ertekado, nullptr);
  EXPECT_EQ(ertekado->KifRek.SajatFgvDb, 1);  // FF( is no call of F
  EXPECT_EQ(ertekado->ValtHiv[0].SajatFgvDb, 0);
  const auto* ki = Mint<TKiiroUtasitas>(ut.Obj(1));
  ASSERT_NE(ki, nullptr);
  ASSERT_EQ(ki->KifRekTomb.size(), 2u);
  EXPECT_EQ(ki->KifRekTomb[0].SajatFgvDb, 2);
  EXPECT_EQ(ki->KifRekTomb[1].SajatFgvDb, 0);  // quoted
  EXPECT_EQ(Mint<TIfUtasitas>(ut.Obj(2))->FeltRek.SajatFgvDb, 1);
}

TEST_F(SzintEllTest, BreakpointsAreGone) {
  P.Forras.Fo().Kod = {"Ki:1"};
  SzintaktikaiEllenorzes(P, false);
  // The second check has to clear the breakpoint in two places, the project's list and the flag on
  // the statement.
  ASSERT_EQ(P.TorespontValtas(0, 0), std::optional<bool>(true));
  SzintaktikaiEllenorzes(P, false);
  EXPECT_EQ(P.Torespontok.Db(), 0);
  ASSERT_EQ(P.Program.Fo().Utasitasok.Count(), 1);
  EXPECT_FALSE(P.Program.Fo().Utasitasok.Obj(0)->Torespont);
}

TEST_F(SzintEllTest, ChecksWithHighlightsShownAreReportedAndRunAnyway) {
  P.Forras.Fo().Kod = {"Ki:1"};
  // A flag already set at the start makes the check record one internal error; it then goes on and
  // sets the flag again from its own findings.
  P.Program.VoltSzintHiba = true;
  SzintaktikaiEllenorzes(P, false);
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_FALSE(P.Program.VoltSzintHiba);
  EXPECT_EQ(Felulet.Utolso(), "Szintaktikailag helyes a projekt!");
}

TEST_F(SzintEllTest, TheDebugLogGetsTheStageLines) {
  std::random_device rd;
  // The random part of the name keeps test processes that run at the same time from writing into
  // each other's log.
  fs::path fajl = fs::temp_directory_path() / ("brevio_naplo_" + std::to_string(rd()) + ".txt");
  P.DebugFajl = fajl.string();
  P.Forras.Fo().Kod = {"Ki:1"};
  SzintaktikaiEllenorzes(P, false);
  std::ifstream be(fajl, std::ios::binary);
  std::stringstream ss;
  ss << be.rdbuf();
  be.close();  // Windows keeps an open file
  fs::remove(fajl);
  // The literal is split after \xF3 because the d that follows is a hex digit and would be taken
  // into the escape.
  EXPECT_EQ(ss.str(),
            "SzintEll - Begin\r\n"
            "SzintEll - HibaKiemelesekLevetele k\xE9sz\r\n"
            "SzintEll - Konstansok ellen\xF5rz\xE9se k\xE9sz\r\n"
            "SzintEll - SzinKiemeles k\xE9sz\r\n"
            "SzintEll - KonstFaKeszit k\xE9sz\r\n"
            "SzintEll - T\xEDpusok ellen\xF5rz\xE9se k\xE9sz\r\n"
            "SzintEll - SzinKiemeles k\xE9sz\r\n"
            "SzintEll - V\xE1ltoz\xF3k ellen\xF5rz\xE9se k\xE9sz\r\n"
            "SzintEll - TorespontKiemLeveszMind k\xE9sz\r\n"
            "SzintEll - A list\xE1k kezd\xF5\xE9rt\xE9kei k\xE9sz\r\n"
            "SzintEll - SzubFejekSzintEll k\xE9sz\r\n"
            "SzintEll - SajatFuggvenyekTipusMeghatarozasa k\xE9sz\r\n"
            "SzintEll - SzubValtJellegEllMind k\xE9sz\r\n"
            "SzintEll - Forr\xE1sk\xF3" "dok ellen\xF5rz\xE9se k\xE9sz\r\n"
            "SzintEll - ValtAzonKigyujtMind k\xE9sz\r\n"
            "SzintEll - ValtFaKeszit k\xE9sz\r\n"
            "SzintEll - ModosithatosagBeallit k\xE9sz\r\n"
            "SzintEll - End\r\n");
}

TEST_F(SzintEllTest, AFailingDebugLogIsReportedPerLineAndTheCheckGoesOn) {
  P.DebugFajl = "/nincs/ilyen/mappa/napló.txt";
  P.Forras.Fo().Kod = {"Ki:1"};
  SzintaktikaiEllenorzes(P, false);
  // Each of the 18 log lines listed in the test above fails once and gives a message; the result
  // message makes it 19. That one sits at index 17, last but one, because the End line is logged
  // after the result has been shown.
  ASSERT_EQ(Felulet.Uzenetek.size(), 19u);
  EXPECT_EQ(Felulet.Uzenetek[0].Szoveg, "Nem sikerült a fájl (/nincs/ilyen/mappa/napló.txt) bővítése!");
  EXPECT_EQ(Felulet.Uzenetek[17].Szoveg, "Szintaktikailag helyes a projekt!");
  EXPECT_TRUE(P.Program.VoltSzintEll);
}

}  // namespace
