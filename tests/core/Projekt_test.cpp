/*
 * Exercises the project model without files: numbering of new projects, the save question, and
 * adding, removing and reordering subroutines. Module 0 is the main program and subroutine n is
 * module n, while its name sits at index n - 1 of Szubrutinok. Forras holds the texts and Program
 * the variable lists of the same modules, so an operation on one must be matched in the other. The
 * last test runs a chain of such operations and compares both sides after the steps.
 */
#include <gtest/gtest.h>

#include "FakeFelulet.h"
#include "adat/Valtozo.h"
#include "projekt/Projekt.h"

namespace {

// A new fixture is built for each test, so P starts as Projekt1 whichever tests ran before; the
// numbering belongs to the project object and not to the process.
class ProjektTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  TProjekt P{Felulet};
};

TEST_F(ProjektTest, StartsWithOneModuleAndTheKeyNameConstants) {
  EXPECT_EQ(P.ModulDb(), 1);
  EXPECT_EQ(P.Forras.AktProjekt, "Projekt1");
  ASSERT_EQ(P.Program.Konstansok.Count(), 28);
  EXPECT_EQ(P.Program.Konstansok.Kulcs(0), "HOME");
  EXPECT_EQ(P.Program.Konstansok.Kulcs(27), "F12");
  EXPECT_EQ(P.Program.Konstansok.IndexOf("kilep"), 9);
  // The header and the empty last row, with no variables yet.
  EXPECT_EQ(P.Forras.Fo().Tablazat.RowCount(), 2);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(ProjektTest, NewProjectsAreNumberedOnWithoutAsking) {
  // With false the save question is skipped, and the number goes up by one at each call.
  P.UjProjekt(false);
  EXPECT_EQ(P.Forras.AktProjekt, "Projekt2");
  P.UjProjekt(false);
  EXPECT_EQ(P.Forras.AktProjekt, "Projekt3");
}

TEST_F(ProjektTest, SwitchedOffSaveWarningDiscardsChangesWithoutAQuestion) {
  // The jn values count from 1 and the array from 0, hence the - 1.
  P.Program.Beall.JeloloNegyzetek[jnMentesFigyelmeztetes - 1] = false;
  P.Forras.KonstansSzoveg = {"N=1"};
  P.ModositasJelzes(true);
  // True would normally bring up the question for a modified project. With the setting off the
  // changes are dropped and the mark is cleared.
  P.UjProjekt(true);
  EXPECT_TRUE(Felulet.Kerdesek.empty());
  EXPECT_TRUE(P.Forras.KonstansSzoveg.empty());
  EXPECT_FALSE(P.Forras.VoltMod);
}

TEST_F(ProjektTest, CancelledSaveQuestionKeepsTheProject) {
  P.Forras.KonstansSzoveg = {"N=1"};
  P.ModositasJelzes(true);
  // Megse has to stop before anything is reset, so neither the text is emptied nor the project
  // number raised.
  Felulet.Valaszok = {TValasz::Megse};
  P.UjProjekt(true);
  ASSERT_EQ(Felulet.Kerdesek.size(), 1u);
  EXPECT_EQ(Felulet.Kerdesek[0], "Mentsük az aktuális projektet?");
  EXPECT_EQ(P.Forras.AktProjekt, "Projekt1");
  EXPECT_EQ(P.Forras.KonstansSzoveg.size(), 1u);
}

TEST_F(ProjektTest, SubroutineFromTheDialogStartsWithItsHeader) {
  // With true the code starts as the name and an empty pair of brackets; without it the code stays
  // empty for the caller to fill in.
  P.UjSzubrutin("ATLAG", true);
  P.UjSzubrutin("OSSZEG");
  ASSERT_EQ(P.ModulDb(), 3);
  EXPECT_EQ(P.Forras.Modulok[1].Kod, std::vector<std::string>{"ATLAG()"});
  EXPECT_TRUE(P.Forras.Modulok[2].Kod.empty());
  EXPECT_TRUE(P.Forras.VoltMod);
}

TEST_F(ProjektTest, RemovingTheMiddleSubroutineMovesTheLastUp) {
  for (const char* s : {"A", "B", "C"}) P.UjSzubrutin(s);
  P.Forras.Modulok[3].Kod = {"C()"};
  // The number counts subroutines from 1, so 2 is B. C then moves from module 3 to module 2 and
  // its name from index 2 to index 1, code included.
  P.SzubrutinTorles(2);
  ASSERT_EQ(P.Program.Szubrutinok.Count(), 2);
  EXPECT_EQ(P.Program.Szubrutinok.Kulcs(0), "A");
  EXPECT_EQ(P.Program.Szubrutinok.Kulcs(1), "C");
  EXPECT_EQ(P.Forras.Modulok[2].Kod, std::vector<std::string>{"C()"});
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(ProjektTest, RemovingASubroutineOutOfRangeRemovesNothing) {
  P.UjSzubrutin("A");
  // There is one subroutine, so 2 is just past the end: it is reported and both modules stay.
  P.SzubrutinTorles(2);
  EXPECT_EQ(P.ModulDb(), 2);
  EXPECT_EQ(Felulet.Utolso(), "Ejnye mi a szösz! Rossz a törlendő szubrutin sorszáma (2)!");
}

TEST_F(ProjektTest, ReorderingMovesTextsAndVariableLists) {
  for (const char* s : {"A", "B", "C"}) P.UjSzubrutin(s);
  for (int m = 0; m < 4; ++m) {
    P.Forras.Modulok[m].Kod = {std::string("kod") + char('0' + m)};
    P.Program.Modulok[m].Valtozok.Add(std::string("V") + char('0' + m));
  }
  // The names give the new order. C was module 3, so V3 and kod3 land in module 1, while A and B
  // shift to 2 and 3. The main program keeps its place.
  P.SzubrutinokSorrendje({"C", "A", "B"});
  EXPECT_EQ(P.Program.Szubrutinok.Kulcs(0), "C");
  EXPECT_EQ(P.Program.Modulok[0].Valtozok.Kulcs(0), "V0");
  EXPECT_EQ(P.Program.Modulok[1].Valtozok.Kulcs(0), "V3");
  EXPECT_EQ(P.Program.Modulok[2].Valtozok.Kulcs(0), "V1");
  EXPECT_EQ(P.Program.Modulok[3].Valtozok.Kulcs(0), "V2");
  EXPECT_EQ(P.Forras.Modulok[1].Kod[0], "kod3");
  EXPECT_EQ(P.Forras.Modulok[3].Kod[0], "kod2");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(ProjektTest, ReorderingWithWrongCountsIsReported) {
  P.UjSzubrutin("A");
  // One name cannot be paired with two, so the mismatch is reported with the counts.
  P.ValtozokIgazit({"A"}, {"A", "B"});
  EXPECT_EQ(Felulet.Utolso(), "Ejnye mi a szösz! A ValtozokIgazit-ban nem jók a darabszámok (1,2,2)!");
}

TEST_F(ProjektTest, VariableLookupPrefersTheSubroutinesOwnVariable) {
  P.UjSzubrutin("S");
  P.Program.Modulok[0].Valtozok.Add("I");
  P.Program.Modulok[0].Valtozok.Add("N");
  P.Program.Modulok[1].Valtozok.Add("I");
  auto i = P.Program.ValtozoKeres("I", 1);
  ASSERT_TRUE(i);
  EXPECT_EQ(i->Modul, 1);
  auto n = P.Program.ValtozoKeres("N", 1);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->Modul, 0);
  EXPECT_EQ(n->Index, 1);
  EXPECT_FALSE(P.Program.ValtozoKeres("X", 1));
}

// After every module operation the source and the program describe the same
// modules: module m's code and variable list carry the same name. Deleting a
// module empties the program's lists (the next check rebuilds them).
TEST_F(ProjektTest, SourceAndProgramModulesStayAlignedThroughReordersAndDeletes) {
  // Marks only what is still empty. Marks set earlier stay where the operations moved them, so a
  // misplaced module is not covered up by a fresh mark.
  auto jeloles = [&] {
    for (int m = 1; m < P.ModulDb(); ++m) {
      const std::string nev = P.Program.Szubrutinok.Kulcs(m - 1);
      if (P.Forras.Modulok[m].Kod.empty()) P.Forras.Modulok[m].Kod = {nev + "()"};
      if (P.Program.Modulok[m].Valtozok.Ures()) P.Program.Modulok[m].Valtozok.Add("V" + nev);
    }
  };
  // Pass false for valtozok after a deletion, when the lists must be empty. An ASSERT here leaves
  // just the lambda, and the test goes on with its next step.
  auto egyezik = [&](const std::vector<std::string>& vart, bool valtozok) {
    ASSERT_EQ(P.Forras.ModulDb(), static_cast<int>(vart.size()) + 1);
    ASSERT_EQ(P.Program.ModulDb(), static_cast<int>(vart.size()) + 1);
    ASSERT_TRUE(P.DinTombHosszEgyezes());
    for (int m = 1; m < P.ModulDb(); ++m) {
      const std::string& nev = vart[static_cast<size_t>(m - 1)];
      EXPECT_EQ(P.Program.Szubrutinok.Kulcs(m - 1), nev);
      EXPECT_EQ(P.Forras.Modulok[m].Kod, std::vector<std::string>{nev + "()"}) << m;
      if (!valtozok) {
        EXPECT_TRUE(P.Program.Modulok[m].Valtozok.Ures()) << m;
        continue;
      }
      ASSERT_EQ(P.Program.Modulok[m].Valtozok.Count(), 1) << m;
      EXPECT_EQ(P.Program.Modulok[m].Valtozok.Kulcs(0), "V" + nev) << m;
    }
  };
  for (const char* s : {"A", "B", "C", "D"}) P.UjSzubrutin(s);
  jeloles();
  P.SzubrutinokSorrendje({"D", "B", "A", "C"});
  egyezik({"D", "B", "A", "C"}, true);
  // Takes B out of D, B, A, C.
  P.SzubrutinTorles(2);
  egyezik({"D", "A", "C"}, false);
  P.UjSzubrutin("E");
  // The deletion emptied the variable lists, so they are marked again, along with the new module
  // E, before the next reorder.
  jeloles();
  P.SzubrutinokSorrendje({"E", "C", "D", "A"});
  egyezik({"E", "C", "D", "A"}, true);
  P.SzubrutinokSorrendje({"A", "D", "E", "C"});
  egyezik({"A", "D", "E", "C"}, true);
  // C at 4 goes first, then A at 1, which leaves D and E.
  P.SzubrutinTorles(4);
  P.SzubrutinTorles(1);
  egyezik({"D", "E"}, false);
  P.ProjektKezdes();
  // With no names expected, this checks that both sides are down to the main program.
  egyezik({}, false);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

}  // namespace
