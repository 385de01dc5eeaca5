#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "futtatas/LepesElonezet.h"
#include "futtatas/Verem.h"
#include "projekt/Projekt.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "utasitas/Utasitas.h"

namespace {

struct TSor {
  const char* Azon;
  const char* Tipus;
  const char* Jelleg;
};

struct TModulLeiras {
  std::vector<TSor> Tabla;
  std::vector<std::string> Kod;  // a subroutine's first line is its header
};

// Rows as one text: rewrites as they are, "> " before a call note, "! " before a message.
std::string Sorok(const TKifLepesek& l) {
  std::string s;
  for (const auto& r : l.Sorok()) {
    if (!s.empty()) s += " | ";
    if (r.Fajta == TKifLepesFajta::Hivas) s += "> ";
    if (r.Fajta == TKifLepesFajta::Hiba) s += "! ";
    s += r.Szoveg;
  }
  return s;
}

class KifLepesekTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  void Projekt(const std::vector<TModulLeiras>& modulok) {
    for (size_t m = 1; m < modulok.size(); ++m) {
      const std::string& fej = modulok[m].Kod.at(0);
      P.UjSzubrutin(fej.substr(0, fej.find('(')));
    }
    for (size_t m = 0; m < modulok.size(); ++m) {
      auto& sorok = P.Forras.Modulok[m].Tablazat.Sorok;
      for (const auto& s : modulok[m].Tabla)
        sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", s.Azon, s.Tipus, s.Jelleg, ""});
      P.Forras.Modulok[m].Kod = modulok[m].Kod;
    }
    SzintaktikaiEllenorzes(P, false);
    ASSERT_FALSE(P.Program.VoltSzintHiba) << BelsoToUtf8(HibaAttekintes(P));
    Felulet.Uzenetek.clear();
  }
  // Steps until the current statement is on code line sor (0-based) of modul.
  void LepesSorig(int modul, int sor) {
    if (!F.Fut) F.LepesenkentiFuttatas();
    for (int i = 0; i < 200 && F.Fut; ++i) {
      const TUtasitas* u = F.AktUtasitas();
      if (u && F.AktUtKodIndex == modul && u->Sor == sor) return;
      F.LepesenkentiFuttatas();
    }
    FAIL() << "line " << sor << " of module " << modul << " not reached";
  }
  std::vector<std::string> Aktualis() {
    std::vector<std::string> v;
    for (const auto& k : AktUtasitasKifLepesei(F)) v.push_back(Sorok(k.Lepesek));
    return v;
  }

  TProjekt P{Felulet};
  TFuttato F{P};
};

const TModulLeiras kFo = {{{"A", "Egész", "M"}, {"B", "Egész", "M"}, {"C", "Egész", "M"}, {"X", "Egész", "M"},
                           {"S", "Sztring", "M"}, {"L", "Logikai", "M"}},
                          {"A<-3", "B<-4", "X<-0", "Ki:X"}};

struct TAtirasEset {
  const char* Kod;     // one statement, run after A<-3, B<-4
  const char* Sorok;   // its steps
};

class AtirasTest : public KifLepesekTest, public ::testing::WithParamInterface<TAtirasEset> {};

TEST_P(AtirasTest, ShowsEveryRewriteOfTheText) {
  TModulLeiras fo = kFo;
  fo.Kod = {"A<-3", "B<-4", GetParam().Kod};
  Projekt({fo});
  LepesSorig(0, 2);
  EXPECT_EQ(Aktualis(), std::vector<std::string>{GetParam().Sorok});
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, AtirasTest,
    ::testing::Values(
        // The multiplicative level first, then the additive, leftmost first within a level.
        TAtirasEset{"X<-A+B*2", "A+B*2 | 3+4*2 | 3+8 | 11"}, TAtirasEset{"X<-10-A-B", "10-A-B | 10-3-4 | 7-4 | 3"},
        // The innermost bracket first; a reduced group loses its brackets in the same row.
        TAtirasEset{"X<-(A+1)*B", "(A+1)*B | (3+1)*B | 4*B | 4*4 | 16"},
        TAtirasEset{"X<-((A))", "((A)) | (3) | 3"},
        TAtirasEset{"X<-A*(B-(A-1))", "A*(B-(A-1)) | A*(B-(3-1)) | A*(B-2) | A*(4-2) | A*2 | 3*2 | 6"},
        // A sign meets a negative result.
        TAtirasEset{"X<-A-B*-2", "A-B*-2 | 3-4*-2 | 3+8 | 11"},
        // Logical and relational levels, strings shown with their quotes.
        TAtirasEset{"L<-(A<B) AND NOT (B=4)",
                    "(A<B) AND NOT (B=4) | (3<4) AND NOT (B=4) | igaz AND NOT (B=4) | igaz AND NOT (4=4) | "
                    "igaz AND NOT igaz | hamis"},
        TAtirasEset{"S<-\"x\"+\"y\"", "\"x\"+\"y\" | \"xy\""},
        // Errors mid-way end the rows with the message.
        TAtirasEset{"X<-A DIV (B-4)", "A DIV (B-4) | A DIV (4-4) | A DIV 0 | 3 DIV 0 | ! 0-val való osztás!"},
        TAtirasEset{"X<-C+1", "C+1 | ! Definiálatlan értékű változó (C)!"}));

// ---- own functions -------------------------------------------------------------------------

const TModulLeiras kDupla = {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}}, {"DUPLA(N)", "ER<-N*2", "return ER"}};

TEST_F(KifLepesekTest, OwnFunctionResultArrivesWhenTheStatementResumes) {
  Projekt({{{{"A", "Egész", "M"}, {"X", "Egész", "M"}}, {"A<-3", "X<-A+DUPLA(A-1)", "Ki:X"}}, kDupla});
  LepesSorig(0, 1);
  EXPECT_EQ(Aktualis(), std::vector<std::string>{
                            "A+DUPLA(A-1) | > DUPLA(A-1) hívása következik: a függvény lefutása után folytatódik a "
                            "kiértékelés."});
  F.LepesenkentiFuttatas();  // the call: the function's header is current
  ASSERT_EQ(F.AktUtKodIndex, 1);
  EXPECT_EQ(Aktualis(), std::vector<std::string>{});
  LepesSorig(1, 2);
  EXPECT_EQ(Aktualis(), std::vector<std::string>{"ER | 4"});
  LepesSorig(0, 1);
  EXPECT_EQ(Aktualis(), std::vector<std::string>{"A+DUPLA(A-1) | > DUPLA(A-1) eredménye: 4 | A+4 | 3+4 | 7"});
  F.LepesenkentiFuttatas();
  EXPECT_EQ(AdatToStr(P.Program.Fo().Valtozok.Keres("X")->Ertek(), 1), "7");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(KifLepesekTest, RecursiveCallResumesWithItsOwnSavedText) {
  const TModulLeiras fakt = {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}},
                             {"FAKT(N)", "if N<=1", "  ER<-1", "else", "  ER<-N*FAKT(N-1)", "return ER"}};
  Projekt({{{{"X", "Egész", "M"}}, {"X<-FAKT(3)", "Ki:X"}}, fakt});
  // Into FAKT(3), then FAKT(2); back in FAKT(3) its statement takes 2.
  LepesSorig(1, 4);
  LepesSorig(1, 0);
  LepesSorig(1, 4);
  std::vector<std::string> belso = Aktualis();
  ASSERT_EQ(belso.size(), 1u);
  EXPECT_EQ(belso[0].substr(0, 13), "N*FAKT(N-1) |");
  for (int i = 0; i < 200 && !(F.AktUtKodIndex == 1 && F.AktUtasitas()->Sor == 4 &&
                                Aktualis()[0].find("eredménye: 1") != std::string::npos); ++i)
    F.LepesenkentiFuttatas();
  EXPECT_EQ(Aktualis(), std::vector<std::string>{"N*FAKT(N-1) | > FAKT(N-1) eredménye: 1 | N*1 | 2*1 | 2"});
  for (int i = 0; i < 200 && F.Fut; ++i) F.LepesenkentiFuttatas();
  ASSERT_FALSE(Felulet.Konzol.empty());
  EXPECT_EQ(Felulet.Konzol[0], "6");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

// ---- every expression of a statement, and what the preview leaves alone --------------------

TEST_F(KifLepesekTest, ListsTheValueExpressionsOfTheStatement) {
  TModulLeiras fo = kFo;
  fo.Kod = {"A<-3", "B<-4", "Ki:A+1,\" \",B", "for X<-A,B*2", "  Ki:X", "X<-B<-A"};
  Projekt({fo});
  LepesSorig(0, 2);
  EXPECT_EQ(Aktualis(), (std::vector<std::string>{"A+1 | 3+1 | 4", "\" \"", "B | 4"}));
  LepesSorig(0, 3);
  EXPECT_EQ(Aktualis(), (std::vector<std::string>{"A | 3", "B*2 | 4*2 | 8", "1"}));
  LepesSorig(0, 4);
  LepesSorig(0, 3);
  // Past its entry the loop steps its variable, then tests it.
  EXPECT_EQ(Aktualis(), (std::vector<std::string>{"X+1 | 3+1 | 4", "X<=8 | 4<=8 | igaz"}));
  // The targets of an assignment only receive the value.
  LepesSorig(0, 5);
  EXPECT_EQ(Aktualis(), (std::vector<std::string>{"A | 3"}));
}

TEST_F(KifLepesekTest, PreviewDrawsNoRandomNumberAndWaitsForNoKey) {
  Projekt({{{{"X", "Egész", "M"}, {"C", "Karakter", "M"}}, {"X<-RANDOM(1000)", "C<-JELBE(['a'..'z'])", "Ki:X"}}});
  LepesSorig(0, 0);
  const std::vector<std::string> elonezet = Aktualis();
  ASSERT_EQ(elonezet.size(), 1u);
  EXPECT_EQ(Aktualis(), elonezet);
  // The run draws the number the preview showed.
  const std::string vart = elonezet[0].substr(elonezet[0].rfind(' ') + 1);
  F.LepesenkentiFuttatas();
  EXPECT_EQ(AdatToStr(P.Program.Fo().Valtozok.Keres("X")->Ertek(), 1), vart);
  // A keyboard function is refused rather than waited for (the analyser's text
  // holds character constants by their codes).
  EXPECT_EQ(Aktualis(), std::vector<std::string>{
                            "JELBE([#97..#122]) | ! A billentyűzet itt nem érhető el (JELBE([#97..#122]))!"});
  EXPECT_TRUE(Felulet.Uzenetek.empty());
}

struct TKijeloltEset {
  const char* Kif;
  const char* Sorok;
};

TEST_F(KifLepesekTest, SelectedExpressionWithTheCurrentValues) {
  Projekt({{{{"A", "Egész", "M"}, {"X", "Egész", "M"}}, {"A<-3", "X<-0", "Ki:X"}}, kDupla});
  EXPECT_EQ(Sorok(KijeloltKifLepesei(F, 0, "A + 1").Lepesek),
            "! A kifejezés lépései csak megállított futás közben láthatók!");
  LepesSorig(0, 1);
  const TKijeloltEset esetek[] = {
      {"A * (A + 1)", "A*(A+1) | A*(3+1) | A*4 | 3*4 | 12"},
      {"DUPLA(A)+1",
       "DUPLA(A)+1 | > DUPLA(A): a saját függvényt a megjelenítés kedvéért nem futtatjuk (változókat módosíthat, "
       "adatot kérhet be)."},
      {"A +", "A+ | ! Hiányzó operandus!"},
      {"Q+1", "Q+1 | ! Ismeretlen azonosító (Q)!"},
      {"X", "X | ! Definiálatlan értékű változó (X)!"},
  };
  for (const auto& e : esetek) EXPECT_EQ(Sorok(KijeloltKifLepesei(F, 0, e.Kif).Lepesek), e.Sorok) << e.Kif;
  // Whatever is selected ends with a message, never with an internal report.
  for (const char* rossz : {"", "   ", "X<-1", "((((A", "\"abc", "A[", "1/0", "Ki:A", "DUPLA", "DUPLA(1,2)", "A B", "ő"}) {
    const TKifLepesSor l = KijeloltKifLepesei(F, 0, rossz);
    EXPECT_TRUE(l.Lepesek.VanHiba()) << rossz << ": " << Sorok(l.Lepesek);
  }
  EXPECT_EQ(F.AktUtIndex, 1);
  EXPECT_EQ(F.Verem->VeremMut, 0);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

}  // namespace
