/*
 * Checks the rules for identifiers: their form, the reserved words, clashes with names already
 * declared, and finding the first identifier in an expression text. Most tests walk a table of
 * cases and name the failing row through SCOPED_TRACE. Messages come in the internal coding and
 * are turned to UTF-8 before they are compared. The clash tests share a small project built in
 * SetUp, where module 0 is the main program and module 1 the subroutine ELJ.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeFelulet.h"
#include "adat/Konstans.h"
#include "adat/Tipus.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "ellenorzes/NevUtkozes.h"
#include "nyelv/Azonosito.h"
#include "projekt/Projekt.h"

namespace {

// Base classes are constructed before members, so Felulet already exists when P is built on it.
class AzonositoTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  TProjekt P{Felulet};
};

// The limit is 12: the 13 letters of ABCDEFGHIJKLM fail with HosszEll set and pass without it,
// while an empty name fails even then. The first bad character is the one reported, so "A-B C"
// names the hyphen and not the space.
TEST_F(AzonositoTest, IdentifierForm) {
  struct {
    const char* Azon;  // UTF-8
    bool HosszEll;
    const char* Hiba;  // UTF-8, empty when valid
  } esetek[] = {
      {"ATLAG_2", true, ""},
      {"X", true, ""},
      {"ABCDEFGHIJKL", true, ""},
      {"ABCDEFGHIJKLM", true, "Hibás azonosító! Nem megfelelő (1-12) hossz!"},
      {"ABCDEFGHIJKLM", false, ""},
      {"", false, "Hibás azonosító! Nem megfelelő (1-12) hossz!"},
      {"Atlag", true, "Hibás azonosító! Nem használható karakter (t)!"},
      {"2X", true, "Hibás azonosító! Nem angol nagybetűvel kezdődik!"},
      {"_A", true, "Hibás azonosító! Nem angol nagybetűvel kezdődik!"},
      {"ÁB", true, "Hibás azonosító! Nem angol nagybetűvel kezdődik!"},
      {"AŐ", true, "Hibás azonosító! Nem használható karakter (Ő)!"},
      {"A-B C", true, "Hibás azonosító! Nem használható karakter (-)!"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Azon);
    // Starts with old text, so the valid rows also prove that the message is emptied on success.
    std::string hiba = "régi";
    bool jo = AzonositoEll(B(e.Azon), e.HosszEll, hiba);
    EXPECT_EQ(BelsoToUtf8(hiba), e.Hiba);
    EXPECT_EQ(jo, e.Hiba[0] == '\0');
  }
}

// In these rows each operator and standard function is reserved too, while KARSZIN and E are
// reserved without being either. Matching is case-sensitive: "not" and "Sin" belong to no group.
TEST_F(AzonositoTest, ReservedWordGroups) {
  struct {
    const char* Szo;
    bool Operator, StandardFgv, Foglalt;
  } esetek[] = {
      {"NOT", true, false, true},       {"IN", true, false, true},
      {"ABS", false, true, true},       {"FAJLVAN", false, true, true},
      {"KARSZIN", false, false, true},  {"POZICIONAL", false, false, true},
      {"FAJLVEGE", false, true, true},  {"POZICIO", false, true, true},
      {"E", false, false, true},        {"not", false, false, false},
      {"Sin", false, false, false},     {"X", false, false, false},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Szo);
    EXPECT_EQ(OperatorSzo(e.Szo), e.Operator);
    EXPECT_EQ(StandardFgvNev(e.Szo), e.StandardFgv);
    EXPECT_EQ(FoglaltSzo(e.Szo), e.Foglalt);
  }
}

// A project with a constant N, a type T, a main-program variable I, a
// subroutine ELJ with its own variable J.
class MarLetezoTest : public AzonositoTest {
 protected:
  // UjSzubrutin must come first for another reason as well: Modulok[1], which receives J, is the
  // module it creates.
  void SetUp() override {
    P.UjSzubrutin("ELJ");  // a structural change: empties the derived lists
    P.Program.Konstansok.Add("N");
    P.Program.Tipusok.Add("T");
    P.Program.Fo().Valtozok.Add("I");
    P.Program.Modulok[1].Valtozok.Add("J");
  }
};

// The search goes through constants, types, variables and subroutines, and stops after the kind
// being declared. So T is free as a constant but taken as a variable, and ELJ is free as a
// variable. CsakEzt limits it to the one kind: N as a type then gives no clash. The row "esc"
// matches a constant that SetUp does not add, and in lower case.
TEST_F(MarLetezoTest, ScopesAccumulateUpToTheDeclaredKind) {
  struct {
    const char* Azon;
    int Fajta, Modul;
    bool CsakEzt;
    const char* Uzenet;  // UTF-8, empty when there is no clash
  } esetek[] = {
      {"N", afKonstans, 0, false, "Van már ilyen azonosítójú konstans!"},
      {"esc", afKonstans, 0, false, "Van már ilyen azonosítójú konstans!"},
      {"T", afKonstans, 0, false, ""},  // types come after constants
      {"N", afTipus, 0, false, "Van már ilyen azonosítójú konstans!"},
      {"T", afTipus, 0, false, "Van már ilyen azonosítójú típus!"},
      {"T", afValtozo, 0, false, "Van már ilyen azonosítójú típus!"},
      {"I", afValtozo, 0, false, "Van már ilyen azonosítójú változó!"},
      {"I", afValtozo, 1, false, ""},  // modules may share variable identifiers
      {"J", afValtozo, 1, false, "Van már ilyen azonosítójú változó!"},
      {"J", afValtozo, 0, false, ""},
      {"ELJ", afValtozo, 0, false, ""},
      {"I", afSzubrutin, 1, false, "Van már ilyen azonosítójú változó!"},  // always the main program's
      {"J", afSzubrutin, 1, false, ""},
      {"ELJ", afSzubrutin, 0, false, "Van már ilyen azonosítójú szubrutin!"},
      {"N", afSzubrutin, 0, false, "Van már ilyen azonosítójú konstans!"},
      {"N", afTipus, 0, true, ""},
      {"N", afKonstans, 0, true, "Van már ilyen azonosítójú konstans!"},
      {"I", afValtozo, 0, true, "Van már ilyen azonosítójú változó!"},
      {"ELJ", afSzubrutin, 0, true, "Van már ilyen azonosítójú szubrutin!"},
      {"X", afSzubrutin, 0, false, ""},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.Azon) + " kind " + std::to_string(e.Fajta) + " module " + std::to_string(e.Modul) +
                 (e.CsakEzt ? " only" : ""));
    // Old text again: a row without a clash must leave the message empty.
    std::string uzenet = "régi";
    bool van = MarLetezo(P.Program, e.Azon, e.Fajta, e.Modul, e.CsakEzt, uzenet);
    EXPECT_EQ(BelsoToUtf8(uzenet), e.Uzenet);
    EXPECT_EQ(van, e.Uzenet[0] != '\0');
  }
  // None of the valid kind and module pairs above may be reported as an internal error.
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

// The project has modules 0 and 1, so 7 is out of range, and 5 is not a kind. Both calls answer
// false, and together they leave two internal errors.
TEST_F(MarLetezoTest, WrongModuleOrKindIsReportedNotCrashed) {
  std::string uzenet;
  EXPECT_FALSE(MarLetezo(P.Program, "I", afValtozo, 7, false, uzenet));
  EXPECT_FALSE(MarLetezo(P.Program, "N", 5, 0, false, uzenet));
  EXPECT_EQ(Felulet.BelsoHibak().size(), 2u);
}

TEST_F(MarLetezoTest, DeclaredIdentifierChecksFormThenReservedThenClash) {
  struct {
    const char* Azon;
    int Fajta, Modul;
    const char* Hiba;
  } esetek[] = {
      {"ESC", afKonstans, 0, "Már létező azonosító (ESC)!"},
      {"ENTER", afValtozo, 0, "Már létező azonosító (ENTER)!"},
      {"SIN", afKonstans, 0, "Foglalt azonosító (SIN)!"},
      {"E", afValtozo, 0, "Foglalt azonosító (E)!"},
      {"N", afTipus, 0, "Már létező azonosító (N)!"},
      {"I", afSzubrutin, 0, "Már létező azonosító (I)!"},
      {"Sin", afKonstans, 0, "Hibás azonosító! Nem használható karakter (i)!"},
      {"I", afValtozo, 1, ""},
      {"UJ", afSzubrutin, 0, ""},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Azon);
    std::string hiba;
    bool jo = DeklaraltAzonositoEll(P.Program, e.Azon, true, e.Fajta, e.Modul, hiba);
    EXPECT_EQ(BelsoToUtf8(hiba), e.Hiba);
    EXPECT_EQ(jo, e.Hiba[0] == '\0');
  }
}

// Positions are 1-based, and 0 means nothing found. Text between \x01 marks is skipped: ABC is
// passed over and D_1 is found at 7. Start 2 in X1 lands on a digit and finds nothing, and start 0
// works like 1. The literal is split after "\x01" because A, B and C are hex digits and would
// otherwise join the escape.
TEST_F(AzonositoTest, FirstIdentifier) {
  struct {
    const char* Szoveg;
    int Start;
    const char* Azon;
    int Poz;
  } esetek[] = {
      {"X1", 2, "", 0},
      {"2E5", 1, "E5", 2},
      {"\x01" "ABC\x01+D_1*2", 1, "D_1", 7},
      {"a+B", 1, "B", 3},
      {"A+B", 2, "B", 3},
      {"AB", 5, "", 0},
      {"abc", 1, "", 0},
      {"", 1, "", 0},
      {"AB", 0, "AB", 1},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Szoveg);
    // Starts at -1, which no row expects, so the function must set the position even when it finds
    // nothing.
    int poz = -1;
    EXPECT_EQ(ElsoAzonosito(e.Szoveg, e.Start, poz), e.Azon);
    EXPECT_EQ(poz, e.Poz);
  }
}

TEST_F(AzonositoTest, UnknownIdentifierMessage) {
  EXPECT_EQ(BelsoToUtf8(IsmeretlenAzonositoUzenet("XY")), "Ismeretlen azonosító (XY)!");
}

}  // namespace
