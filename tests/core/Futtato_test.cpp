/*
 * Drives the interpreter's run object against a fake user interface and checks what a program
 * prints, which messages appear and where a run stops. Each program goes through the same path:
 * variables and code lines are put into the project, the syntax check builds the statements from
 * them, and only then can the run object execute them. A run goes straight to its end, one
 * statement per step, or in slices that return on a deadline, a breakpoint or a stop request. The
 * project, the run object and the fake interface are shared by the helpers and the test body, so
 * messages and console text accumulate within a test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "ProjektEpito.h"
#include "adat/UType.h"
#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "kifejezes/Veletlen.h"
#include "projekt/Projekt.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "utasitas/Utasitas.h"

namespace {

// Holds pointers only, so the texts must outlive the entry; the tests pass string literals.
struct TValt {
  const char* Azon;
  const char* Tipus;
};

class FuttatoTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  // Rows go in before the table's last row, so the table must already have one. They are added to
  // what is there: a second call in one test needs the table reset first. Subroutines have to
  // exist before the call, because the check made here builds the statements of the whole project.
  // A failed ASSERT leaves only this helper, not the calling test.
  void Program(const std::vector<TValt>& valtozok, std::vector<std::string> kod) {
    auto& sorok = P.Forras.Fo().Tablazat.Sorok;
    for (const auto& v : valtozok) sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", v.Azon, v.Tipus, "M", ""});
    P.Forras.Fo().Kod = std::move(kod);
    SzintaktikaiEllenorzes(P, false);
    ASSERT_FALSE(P.Program.VoltSzintHiba) << Uzenetek();
    // Messages of the check would otherwise count in the tests that index the list or expect it to
    // be empty.
    Felulet.Uzenetek.clear();
  }
  std::string Konzol() const {
    std::string s;
    // The newline stands between entries, not after them. An expected text ending in "\n"
    // therefore means that the last console entry is empty: {"ab", ""} gives "ab\n", while a line
    // left open by a trailing comma gives "ab".
    for (size_t i = 0; i < Felulet.Konzol.size(); ++i) s += (i ? "\n" : "") + Felulet.Konzol[i];
    return s;
  }
  std::string Uzenetek() const {
    std::string s;
    for (const auto& u : Felulet.Uzenetek) s += u.Szoveg + "|";
    return s;
  }
  // Indexed by source line, not by statement index. Callers holding a statement index must go
  // through the statement's Sor, as the two differ once the code has a blank line.
  std::string Hibak(int sor) { return BelsoToUtf8(P.Program.Fo().UtHibak[sor]); }

  // Must stay declared before F: members are initialised in declaration order and F is built on P.
  // P in turn uses Felulet, which comes from a base class and so exists already.
  TProjekt P{Felulet};
  TFuttato F{P};
};

// ---- whole programs through the dispatcher ----------------------------------------------

struct TProgramEset {
  const char* Nev;
  std::vector<TValt> Valtozok;
  std::vector<std::string> Kod;
  // Consumed in order by the reading statements. When none is left the read counts as cancelled,
  // which ReadCancelled relies on.
  std::vector<std::string> Bemenetek;
  std::string Konzol;   // lines joined by "\n"
  std::string Hiba;     // the run-time error, empty for a normal end
};

class ProgramTest : public FuttatoTest, public ::testing::WithParamInterface<TProgramEset> {};

TEST_P(ProgramTest, RunsToItsOutput) {
  const TProgramEset& e = GetParam();
  Program(e.Valtozok, e.Kod);
  for (const auto& b : e.Bemenetek) Felulet.Bemenetek.push_back(b);
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  EXPECT_FALSE(F.Fut);
  EXPECT_EQ(Konzol(), e.Konzol);
  EXPECT_EQ(BelsoToUtf8(F.FutasiHiba), e.Hiba);
  // The expected error text alone decides which kind of ending is required, so a case needs no
  // separate field for it.
  EXPECT_EQ(F.Vege, e.Hiba.empty() ? TFutasVege::Rendben : TFutasVege::FutasiHiba);
  if (e.Hiba.empty()) {
    EXPECT_EQ(Felulet.Utolso(), "A futás befejeződött!");
  } else {
    EXPECT_EQ(Felulet.Utolso(), "Futási hiba! " + e.Hiba);
    // The error has to show up twice, in the last message and at the source line of the failing
    // statement.
    EXPECT_EQ(Hibak(P.Program.Fo().Utasitasok.Obj(F.FutHibaUtIndex)->Sor), "Futási hiba! " + e.Hiba);
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Uzenetek();
}

// Some expected outputs follow from the loop rules. Counting 10,1,-3 prints 10, 7, 4, 1 and leaves
// the failed value -2 in I. In ForReenteredFromAboveRestarts the inner loop runs to J = 1, 2, 3
// and prints 1, 12, 123, joined to "112123". In ForStepPastTheIntegerRange both values are printed
// before the step beyond 2147483647 raises the error, so output and error are both expected.
// String positions start at 1: S[2] of "abc" is the b.
const TProgramEset kProgramok[] = {
    {"IntegersApartStringsTogether", {{"S", "Sztring"}}, {"S<-\"x\"", "Ki:1,2", "Ki:1,S,2"}, {}, "1 2\n1x2\n", ""},
    {"TrailingCommaKeepsTheLineOpen", {}, {"Ki:\"a\",", "Ki:\"b\""}, {}, "ab\n", ""},
    {"RealsWithTheSettingsDecimals", {{"X", "Valós"}}, {"X<-1/3", "Ki:X,2.5"}, {}, "0.33 2.50\n", ""},
    {"ForThatNeverEnters", {{"I", "Egész"}}, {"for I<-1,0", "  Ki:\"x\"", "Ki:I"}, {}, "1\n", ""},
    {"ForDownwardsKeepsTheFailedValue", {{"I", "Egész"}},
     {"for I<-10,1,-3", "  Ki:I,", "Ki:\"|\",I"}, {}, "10741|-2\n", ""},
    {"ForWithARealVariable", {{"X", "Valós"}}, {"for X<-0,1,0.5", "  Ki:X,\";\","}, {}, "0.00;0.50;1.00;", ""},
    {"ForZeroStepAtRunTime", {{"I", "Egész"}, {"N", "Egész"}}, {"N<-0", "for I<-1,5,N", "  Ki:I"}, {}, "",
     "A for ciklus lépésköze 0!"},
    {"ForStepPastTheIntegerRange", {{"I", "Egész"}}, {"for I<-2147483646,2147483647", "  Ki:I,"}, {},
     "21474836462147483647", "Egész szám túlcsordulás!"},
    {"ForReenteredFromAboveRestarts", {{"I", "Egész"}, {"J", "Egész"}},
     {"J<-0", "repeat", "  J<-J+1", "  for I<-1,J", "    Ki:I,", "until J=3"}, {}, "112123", ""},
    {"ChainedAssignmentTruncatesForTheInteger", {{"A", "Egész"}, {"B", "Valós"}},
     {"A<-B<-3.7", "Ki:A,\" \",B", "A<-B<--3.7", "Ki:A"}, {}, "3 3.70\n-3\n", ""},
    {"OneCharacterOfAString", {{"S", "Sztring"}}, {"S<-\"abc\"", "S[2]<-'X'", "Ki:S"}, {}, "aXc\n", ""},
    {"CharacterPastTheEnd", {{"S", "Sztring"}}, {"S<-\"abc\"", "S[5]<-'X'"}, {}, "", "Index túlcsordulás!"},
    {"IntegerOverflowFromAReal", {{"A", "Egész"}}, {"A<-3E10"}, {}, "", "Túlcsordulás!"},
    {"IfElseIfElse", {{"I", "Egész"}},
     {"for I<-1,3", "  if I=1", "    Ki:\"a\",", "  else if I=2", "    Ki:\"b\",", "  else", "    Ki:\"c\","}, {},
     "abc", ""},
    {"WhileAndRepeat", {{"I", "Egész"}},
     {"I<-0", "while I<3", "  I<-I+1", "repeat", "  I<-I-1", "until I<=0", "Ki:I"}, {}, "0\n", ""},
    {"ReadEchoesOnOneLine", {{"A", "Egész"}, {"B", "Valós"}}, {"Be:A,B", "Ki:A+B"}, {" 0x10 ", "2.5"},
     "16 2.5\n18.50\n", ""},
    {"ReadOfStringAndCharacter", {{"S", "Sztring"}, {"C", "Karakter"}}, {"Be:S", "Be:C", "Ki:S,C"}, {"árvíz", "ő"},
     "árvíz\nő\nárvíző\n", ""},
    {"ReadCancelled", {{"A", "Egész"}}, {"Be:A"}, {}, "", "Adatmegadás megszakítás!"},
    {"ReadAsksAgainAfterARefusal", {{"A", "Egész"}}, {"Be:A", "Ki:A*2"}, {"x", "21"}, "21\n42\n", ""},
};

// Nev becomes part of the test's name, so it must be unique in the table and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Futtato, ProgramTest, ::testing::ValuesIn(kProgramok),
                         [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(FuttatoTest, RefusedInputShowsTheDialogsMessage) {
  Program({{"A", "Egész"}}, {"Be:A"});
  // Two refusals followed by a valid number, so that the read can finish; each refusal asks again
  // and consumes the next entry.
  Felulet.Bemenetek = {"", "x", "5"};
  F.FolyamatosFutas();
  // Guards the two indexed accesses below. More messages may follow, such as the one at the end of
  // the run.
  ASSERT_GE(Felulet.Uzenetek.size(), 2u);
  EXPECT_EQ(Felulet.Uzenetek[0].Szoveg, "Nem adott meg adatot!");
  EXPECT_EQ(Felulet.Uzenetek[0].Fajta, uzHiba);
  EXPECT_EQ(Felulet.Uzenetek[1].Szoveg, "A megadott adat nem alakítható egész számmá!");
}

// Both draws follow the same seed, so they must be equal. The large range makes equality by mere
// chance unlikely.
TEST_F(FuttatoTest, RandomSeedRepeatsTheSequence) {
  Program({{"A", "Egész"}, {"B", "Egész"}},
          {"RANDOMSEED(7)", "A<-RANDOM(1000000)", "RANDOMSEED(7)", "B<-RANDOM(1000000)", "if A=B", "  Ki:\"igaz\""});
  F.FolyamatosFutas();
  EXPECT_EQ(Konzol(), "igaz\n");
}

// The window keeps one run object: its runs continue one random sequence,
// which RANDOMSEED alone restarts.
TEST_F(FuttatoTest, RunsOfOneRunObjectContinueOneRandomSequence) {
  Program({{"A", "Egész"}}, {"A<-RANDOM(1000000)", "Ki:A"});
  // A freshly built generator is the reference for the run object's own one. Its draws must use
  // the same bound and the same order as the program's, one draw per run.
  TVeletlen minta;
  const std::string elso = std::to_string(minta.Huzas(1000000));
  const std::string masodik = std::to_string(minta.Huzas(1000000));
  F.FolyamatosFutas();
  EXPECT_EQ(Konzol(), elso + "\n");
  F.FolyamatosFutas();
  EXPECT_EQ(Konzol(), masodik + "\n");
}

// The fast path's compiled texts refer to the variables a check built: a run
// after a new check, with other variables, must not reuse the earlier run's.
TEST_F(FuttatoTest, ARunAfterANewCheckFollowsTheNewVariableOrder) {
  // The text left after the own function returned ("2+J*10") takes the fast path.
  F.NativHivasEngedve = false;
  // The returned module index is what attaches the parameter N and the result ER to this
  // subroutine's own table.
  const int m = SzubrutinLap(P, "DUPLA", {"DUPLA(N)", "ER<-N*2", "return ER"});
  TablazatSor(P, m, "N", "Egész", "I");
  TablazatSor(P, m, "ER", "Egész", "O");
  const std::vector<std::string> kod = {"I<-1", "J<-3", "Ki:DUPLA(I)+J*10"};
  // I=1 and J=3 give 1*2 + 3*10 = 32.
  Program({{"I", "Egész"}, {"J", "Egész"}}, kod);
  F.FolyamatosFutas();
  EXPECT_EQ(Konzol(), "32\n");
  P.Forras.Fo().Tablazat.Alaphelyzet();
  P.ModositasJelzes(true);
  Program({{"X", "Egész"}, {"J", "Egész"}, {"I", "Egész"}}, kod);
  F.FolyamatosFutas();
  EXPECT_EQ(Konzol(), "32\n");
}

TEST_F(FuttatoTest, StoringPastTheEndOfAString) {
  // The literals are split because a hex escape takes every hex digit after it: "\x01abc" would be
  // read as one escape. The marks of CHR(1) belong to the stored form only; Adat holds the bare
  // characters.
  TSztringAdat s(B("\x01" "abc" "\x01"));
  // The third argument is the position. 5 lies beyond the three characters of "abc" and yields a
  // message, while 3 below replaces the last one. An empty return means the store succeeded.
  EXPECT_EQ(BelsoToUtf8(F.ErtekadasCelba(53, 3, 5, "#88", nullptr, &s)),
            "Index alul- vagy túlcsordulás! A sztringnek (abc) nincs ennyiedik (5) karaktere)!");
  EXPECT_TRUE(F.ErtekadasCelba(53, 3, 3, "#88", nullptr, &s).empty());
  EXPECT_EQ(s.Adat, "abX");
  EXPECT_EQ(s.AdatSt(), "\x01" "abX" "\x01");
}

// ---- the input dialog's rules ----------------------------------------------------------------

struct TBevitelEset {
  // 1 is an integer, 2 a real, 3 a character, 5 a string and 10 a string with a declared length.
  int Tip;
  const char* Bevitel;
  const char* Eredmeny;  // UTF-8 of the result text, CHR(1) as '"'
  // Empty when the input is accepted.
  const char* Uzenet;
};

// Integers come back normalised, 0x1F as 31, but reals keep their trimmed text, 2.5E3. A character
// comes back as # and its code in the internal character set, so Ő gives #213; € is refused and
// reported by its Unicode number. Empty input is refused for numbers and characters but is a valid
// string.
TEST(AdatMegadas, ValidatesAsTheDialogsOk) {
  const TBevitelEset esetek[] = {
      {1, " 42 ", "42", ""},
      {1, "0x1F", "31", ""},
      {1, "-7", "-7", ""},
      {1, "", "", "Nem adott meg adatot!"},
      {1, "4.5", "", "A megadott adat nem alakítható egész számmá!"},
      {1, "99999999999", "", "A megadott adat nem alakítható egész számmá!"},
      {2, " 2.5E3 ", "2.5E3", ""},
      {2, "7", "7", ""},
      {2, "x", "", "A megadott adat nem alakítható valós számmá!"},
      {3, "Ő", "#213", ""},
      {3, "~", "#126", ""},
      {3, "", "", "Nem adott meg adatot!"},
      {3, "€", "", "Nem megengedett karakter (#8364)!"},
      {5, "", "\"\"", ""},
      {5, "tűz ég", "\"tűz ég\"", ""},
      {10, "a\tb", "", "Nem megengedett karakter (#9)!"},
  };
  for (const auto& e : esetek) {
    std::string erSt;
    std::string uzenet = AdatMegadasEllenorzes(e.Tip, e.Bevitel, erSt);
    EXPECT_EQ(BelsoToUtf8(uzenet), e.Uzenet) << e.Tip << " " << e.Bevitel;
    // For a refused input only the message is compared, not the result text.
    if (!uzenet.empty()) continue;
    // Turns the string marks into the quotes used in the table, where a raw control character
    // would be hard to read.
    for (auto& c : erSt)
      if (c == '\x01') c = '"';
    EXPECT_EQ(BelsoToUtf8(erSt), e.Eredmeny) << e.Tip << " " << e.Bevitel;
  }
  EXPECT_EQ(AdatMegadasMezoHossz(3, "Karakter"), 1);
  // The length is taken from the type's text; a plain Sztring gets 255.
  EXPECT_EQ(AdatMegadasMezoHossz(10, "Sztring[12]"), 12);
  EXPECT_EQ(AdatMegadasMezoHossz(5, "Sztring"), 255);
  EXPECT_EQ(AdatMegadasMezoHossz(1, "Egész"), 0);
}

// ---- run control ---------------------------------------------------------------------------------

TEST_F(FuttatoTest, NothingToRun) {
  Program({}, {});
  EXPECT_FALSE(F.FuttatasKezdes(false));
  EXPECT_EQ(Felulet.Utolso(), "Nincs mit futtatni!");
  EXPECT_FALSE(F.Fut);
}

TEST_F(FuttatoTest, NoStartWithCheckErrors) {
  // Set up by hand, since Program would fail its own assertion on code with errors. The constant
  // zero divisor is already found by the check. Clearing the messages lets the last expectation
  // prove that the refusal adds none.
  P.Forras.Fo().Kod = {"Ki:1 DIV 0"};
  SzintaktikaiEllenorzes(P, false);
  Felulet.Uzenetek.clear();
  EXPECT_FALSE(F.FuttatasKezdes(false));
  EXPECT_TRUE(Felulet.Uzenetek.empty());
}

TEST_F(FuttatoTest, BreakpointOnTheFirstStatementStopsBeforeIt) {
  Program({}, {"Ki:1", "Ki:2"});
  ASSERT_EQ(P.TorespontValtas(0, 0), std::optional<bool>(true));
  // False here does not mean that the run was refused: it has started, but has switched to step
  // mode in front of the first statement. AktUtIndex names the statement to be executed next,
  // which is why the console is still empty.
  EXPECT_FALSE(F.Futtatas());
  EXPECT_TRUE(F.Fut);
  EXPECT_TRUE(F.LepesenkentFut);
  EXPECT_EQ(F.AktUtIndex, 0);
  EXPECT_EQ(Felulet.Utolso(), "A futás törésponthoz ért! Átváltunk lépésenkénti futtatásba!");
  EXPECT_TRUE(Felulet.Konzol.empty());
  F.LepesenkentiFuttatas();
  EXPECT_EQ(F.AktUtIndex, 1);
  EXPECT_EQ(Konzol(), "1\n");
  // F9 from step mode runs on to the end.
  EXPECT_TRUE(F.Futtatas());
  // Futtatas returning true leaves the run unfinished; the slice carries it on. The maximal time
  // point is a deadline that cannot be reached.
  EXPECT_EQ(F.FutasSzelet(std::chrono::steady_clock::time_point::max()), TMegallas::Befejezodott);
  EXPECT_EQ(Konzol(), "1\n2\n");
}

TEST_F(FuttatoTest, StepModeCompletesOneStatementPerStep) {
  Program({{"I", "Egész"}}, {"for I<-1,2", "  Ki:I,", "Ki:\"v\""});
  // The first call only takes up position before statement 0. Each later call executes one
  // statement.
  F.LepesenkentiFuttatas();
  ASSERT_TRUE(F.Fut);
  std::vector<int> utak{F.AktUtIndex};
  while (F.Fut) {
    F.LepesenkentiFuttatas();
    utak.push_back(F.AktUtIndex);
  }
  // The for statement is visited three times: it enters with I=1, again with I=2, and fails with
  // I=3, which leads on to statement 2. The final -1 marks that no statement is current.
  EXPECT_EQ(utak, (std::vector<int>{0, 1, 0, 1, 0, 2, -1}));
  EXPECT_EQ(Konzol(), "12v\n");
}

TEST_F(FuttatoTest, StepIntoAProcedureAndBack) {
  P.UjSzubrutin("ELJ");
  auto& sorok = P.Forras.Modulok[1].Tablazat.Sorok;
  sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", "X", "Egész", "I", ""});
  // The heading ELJ(X) is a statement of its own, so the body starts at index 1.
  P.Forras.Modulok[1].Kod = {"ELJ(X)", "Ki:X,"};
  Program({}, {"ELJ(1)", "Ki:2"});
  std::vector<std::pair<int, int>> helyek;
  F.LepesenkentiFuttatas();
  while (F.Fut) {
    helyek.emplace_back(F.AktUtKodIndex, F.AktUtIndex);
    F.LepesenkentiFuttatas();
  }
  // Pairs of module and statement. The call at (0,0) leads to the heading (1,0), then the body
  // (1,1), and the return lands on the statement after the call, (0,1).
  EXPECT_EQ(helyek, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  EXPECT_EQ(Konzol(), "12\n");
  EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Uzenetek();
}

TEST_F(FuttatoTest, StopIsHonouredAfterTheStep) {
  Program({{"I", "Egész"}}, {"I<-0", "while igaz", "  I<-I+1"});
  ASSERT_TRUE(F.Futtatas());
  // The loop has no end of its own, so the limit of 100 is what returns control. Hatarido leaves
  // the run alive and ready for another slice.
  EXPECT_EQ(F.FutasSzelet(std::chrono::steady_clock::time_point::max(), 100), TMegallas::Hatarido);
  EXPECT_TRUE(F.Fut);
  // Only a request while running freely: the next slice ends the run. That slice has no deadline
  // and no step limit, so the test would hang if the request were ignored.
  F.FutasLeallitas();
  EXPECT_EQ(F.FutasSzelet(std::chrono::steady_clock::time_point::max()), TMegallas::Befejezodott);
  // A stop is recorded the way an error is, with text, position and line mark; Vege tells the two
  // apart.
  EXPECT_EQ(BelsoToUtf8(F.FutasiHiba), "Futás leállítás!");
  EXPECT_EQ(F.Vege, TFutasVege::Leallitas);
  EXPECT_EQ(Hibak(P.Program.Fo().Utasitasok.Obj(F.FutHibaUtIndex)->Sor), "Futás leállítás!");
  EXPECT_EQ(Felulet.Utolso(), "A futás leállítása megtörtént!");
  EXPECT_EQ(F.AktUtIndex, -1);
}

TEST_F(FuttatoTest, StopInStepModeEndsAtOnce) {
  Program({}, {"Ki:1", "Ki:2"});
  F.LepesenkentiFuttatas();
  // In step mode no further slice or step is needed to end the run. Nothing was executed yet, so
  // the recorded position is statement 0.
  F.FutasLeallitas();
  EXPECT_FALSE(F.Fut);
  EXPECT_EQ(F.FutHibaUtIndex, 0);
  EXPECT_EQ(Felulet.Utolso(), "A futás leállítása megtörtént!");
}

TEST_F(FuttatoTest, StepModeErrorUsesTheColonForm) {
  // The divisor is a variable because a constant zero would already be refused by the check. The
  // three steps position the run, execute the assignment and fail on the division.
  Program({{"A", "Egész"}}, {"A<-0", "Ki:1 DIV A"});
  F.LepesenkentiFuttatas();
  F.LepesenkentiFuttatas();
  F.LepesenkentiFuttatas();
  EXPECT_FALSE(F.Fut);
  // Finding the text at position 0 makes this a prefix test. A free run writes "Futási hiba! "
  // instead.
  EXPECT_EQ(Felulet.Utolso().rfind("Futási hiba: ", 0), 0u) << Felulet.Utolso();
  EXPECT_EQ(F.FutHibaKodIndex, 0);
  EXPECT_EQ(F.FutHibaUtIndex, 1);
}

TEST_F(FuttatoTest, EndMessageFollowsTheSetting) {
  // The jn constants count from 1, the array from 0.
  P.Program.Beall.JeloloNegyzetek[jnFutasVegeUzenet - 1] = false;
  Program({}, {"Ki:1"});
  F.FolyamatosFutas();
  EXPECT_TRUE(Felulet.Uzenetek.empty()) << Uzenetek();
}

TEST_F(FuttatoTest, VariablesAreUndefinedAtEveryStart) {
  Program({{"A", "Egész"}, {"B", "Egész"}}, {"Be:B", "if B=1", "  A<-5", "Ki:A"});
  // One input per run. With 1 the program assigns A and prints it; with 2 it skips the assignment
  // and reaches statement 3 with A unset, though the first run left 5 in it.
  Felulet.Bemenetek = {"1", "2"};
  F.FolyamatosFutas();
  EXPECT_TRUE(F.FutasiHiba.empty());
  // The second run does not assign A and finds it undefined.
  F.FolyamatosFutas();
  EXPECT_EQ(BelsoToUtf8(F.FutasiHiba), "Definiálatlan értékű változó (A)!");
  EXPECT_EQ(F.FutHibaUtIndex, 3);
}

// ---- run state operations ------------------------------------------------------------

TEST_F(FuttatoTest, ClearingTheRunErrorFreesItsLineAndAllowsTheNextRun) {
  Program({{"A", "Egész"}}, {"A<-0", "", "Ki:1 DIV A", "Ki:2"});
  F.FolyamatosFutas();
  ASSERT_EQ(F.Vege, TFutasVege::FutasiHiba);
  ASSERT_FALSE(P.Program.Fo().UtHibak[2].empty());
  // Returns the place whose mark was removed, or a module of -1 when there was no error.
  const TKodSor hely = F.FutasiHibaTorles();
  EXPECT_EQ(hely.Modul, 0);
  EXPECT_EQ(hely.Sor, 2);
  EXPECT_TRUE(P.Program.Fo().UtHibak[2].empty());
  EXPECT_TRUE(F.FutasiHiba.empty());
  EXPECT_EQ(F.Vege, TFutasVege::Nincs);
  EXPECT_EQ(F.FutHibaKodIndex, -1);
  EXPECT_EQ(F.FutHibaUtIndex, -1);
  // Nothing left to clear the second time.
  EXPECT_EQ(F.FutasiHibaTorles().Modul, -1);
  F.FolyamatosFutas();
  EXPECT_EQ(F.Vege, TFutasVege::FutasiHiba);
  EXPECT_EQ(F.FutHibaUtIndex, 1);
}

TEST_F(FuttatoTest, BreakpointToggleKeepsTheSetAndTheStatementsInStep) {
  Program({}, {"Ki:1", "", "Ki:2"});
  // A toggle gives true when the breakpoint was set, false when it was removed, and nothing when
  // the place cannot hold one.
  EXPECT_EQ(P.TorespontValtas(0, 1), std::nullopt);  // no statement begins there
  EXPECT_EQ(P.TorespontValtas(0, 9), std::nullopt);
  EXPECT_EQ(P.TorespontValtas(3, 0), std::nullopt);
  EXPECT_EQ(P.TorespontValtas(0, 2), std::optional<bool>(true));
  EXPECT_TRUE(P.Torespont(0, 2));
  EXPECT_TRUE(P.Program.Fo().Utasitasok.Obj(1)->Torespont);
  EXPECT_EQ(P.Torespontok.Db(), 1);
  EXPECT_EQ(P.TorespontValtas(0, 2), std::optional<bool>(false));
  EXPECT_FALSE(P.Program.Fo().Utasitasok.Obj(1)->Torespont);
  EXPECT_TRUE(P.Torespontok.Ures());
  P.TorespontValtas(0, 2);
  P.TorespontokTorlese();
  EXPECT_TRUE(P.Torespontok.Ures());
  EXPECT_FALSE(P.Program.Fo().Utasitasok.Obj(1)->Torespont);
}

TEST_F(FuttatoTest, BreakpointInASubroutineStopsTheRunOnItsLine) {
  P.UjSzubrutin("ELJ");
  P.Forras.Modulok[1].Kod = {"ELJ()", "Ki:2,", "Ki:3,"};
  Program({}, {"ELJ()", "Ki:1"});
  ASSERT_EQ(P.TorespontValtas(1, 2), std::optional<bool>(true));
  ASSERT_TRUE(F.Futtatas());
  EXPECT_EQ(F.FutasSzelet(std::chrono::steady_clock::time_point::max()), TMegallas::Lepesenkent);
  EXPECT_EQ(F.AktUtKodIndex, 1);
  EXPECT_EQ(F.AktUtasitas()->Sor, 2);
  EXPECT_EQ(Konzol(), "2");
  // Deleting a subroutine renumbers the modules: the breakpoints go.
  F.FutasLeallitas();
  // The stop left an error position inside module 1; it is cleared before that module is deleted.
  F.FutasiHibaTorles();
  P.SzubrutinTorles(1);
  EXPECT_TRUE(P.Torespontok.Ures());
}

TEST_F(FuttatoTest, ClearingCheckHighlightsForgetsTheCheck) {
  P.Forras.Fo().Kod = {"Ki:1 DIV 0"};
  SzintaktikaiEllenorzes(P, false);
  ASSERT_TRUE(P.Program.VoltSzintHiba);
  // Set by hand, so that finding it false afterwards is the work of the clearing.
  P.Program.VoltUzenet = true;
  P.EllenorzesKiemelesTorles();
  EXPECT_FALSE(P.Program.VoltSzintEll);
  EXPECT_FALSE(P.Program.VoltSzintHiba);
  EXPECT_FALSE(P.Program.VoltUzenet);
  EXPECT_FALSE(P.Forras.Fo().Tablazat.HibaOszlop);
}

}  // namespace
