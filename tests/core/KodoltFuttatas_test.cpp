// Whole programs run with the analyser alone, with compiled expressions and
// native statements, and with own-function calls run natively too: the
// output, the messages and the final values must be the same, and without
// native calls even the number of dispatcher steps.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "FakeFelulet.h"
#include "ProgramGenerator.h"
#include "ProjektEpito.h"
#include "futtatas/Futtato.h"
#include "kifejezes/KodKif.h"
#include "projekt/Projekt.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "felulet/Kodolas.h"

namespace {

struct TFutasKep {
  std::vector<std::string> Konzol;
  std::string Uzenetek;
  long long Lepesek = 0;
  uint64_t KodoltDb = 0;  // compiled evaluations the run made
};

class KodoltFuttatasTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  TFutasKep Futtatas(bool kodolt, bool nativHivas) {
    Felulet.Uzenetek.clear();
    Felulet.Konzol.clear();
    F.KodoltKifejezesek = kodolt;
    F.NativHivasEngedve = nativHivas;
    TFutasKep k;
    const uint64_t kodoltElotte = KodKifKiertekelesDb();
    if (F.FuttatasKezdes(false) &&
        F.FutasSzelet(std::chrono::steady_clock::time_point::max(), 100000) != TMegallas::Befejezodott) {
      F.FutasLeallitas();
      F.FutasSzelet(std::chrono::steady_clock::time_point::max(), 1);
    }
    k.Lepesek = F.LepesDb;
    k.KodoltDb = KodKifKiertekelesDb() - kodoltElotte;
    // The reference is the analyser alone.
    if (!kodolt) {
      EXPECT_EQ(k.KodoltDb, 0u);
    }
    k.Konzol = Felulet.Konzol;
    for (const auto& u : Felulet.Uzenetek) k.Uzenetek += u.Szoveg + "\n";
    return k;
  }

  TProjekt P{Felulet};
  TFuttato F{P};
};

TEST_F(KodoltFuttatasTest, GeneratedProgramsRunAlikeWithAndWithoutCompiledCode) {
  GeneraltProjektAlap(P);
  int futott = 0;
  for (unsigned mag = 1; mag <= 300; ++mag) {
    TGenerator g(mag);
    P.Forras.Fo().Kod = g.Fo();
    // The final values, written out.
    P.Forras.Fo().Kod.push_back("Ki:A,\" \",B,\" \",C,\" \",X,\" \",S,\" \",T[1],T[2],T[3],T[4],T[5]");
    std::string program;
    for (const auto& s : P.Forras.Fo().Kod) program += s + "\n";
    SCOPED_TRACE("seed " + std::to_string(mag) + ":\n" + program);
    P.HibakiemelesTorles();
    SzintaktikaiEllenorzes(P, false);
    if (P.Program.VoltSzintHiba) continue;
    ++futott;
    const TFutasKep szoveges = Futtatas(false, false);
    const TFutasKep kodolt = Futtatas(true, false);
    const TFutasKep nativ = Futtatas(true, true);
    EXPECT_EQ(kodolt.Konzol, szoveges.Konzol);
    EXPECT_EQ(kodolt.Uzenetek, szoveges.Uzenetek);
    EXPECT_EQ(kodolt.Lepesek, szoveges.Lepesek);
    EXPECT_EQ(nativ.Konzol, szoveges.Konzol);
    EXPECT_EQ(nativ.Uzenetek, szoveges.Uzenetek);
    if (HasFailure()) break;
  }
  EXPECT_GT(futott, 200);
}

// Sets and records in the main program: set operations, stores of their
// results and of sets as they stand, membership, fields, elements and whole
// records, alike compiled and by the analyser alone.
TEST_F(KodoltFuttatasTest, SetsAndRecordsRunAlike) {
  P.Forras.TipusSzoveg = {"PONT Rekord", "  X Egész", "  Y Egész", "PONTOK Egydimenziós PONT típusú adatokból álló tömb[3]"};
  for (const auto& [azon, tipus] : std::vector<std::pair<std::string, std::string>>{
           {"H", "Egészhalmaz"}, {"G", "Egészhalmaz"}, {"HM", "Egészhalmaz"}, {"K", "Karakterhalmaz"}, {"I", "Egész"}, {"S", "Egész"},
           {"P", "PONT"}, {"A", "PONTOK"}, {"L", "Logikai"}, {"M", "Logikai"}})
    TablazatSor(P, 0, azon, tipus, "M");
  P.Forras.Fo().Kod = {"H<-[3,1,2]", "HM<-H", "K<-[#97]", "S<-0", "for I<-1,6", "  H<-H+[7]", "  if I IN H", "    S<-S+I",
                       "  H<-H-[2]", "  K<-K+[#98..#99]", "  G<-H", "  G<-G*[3,7]", "P.X<-3", "P.Y<-0", "A[2]<-P",
                       "A[2].Y<-A[2].X*2", "A[1]<-A[2]", "A[1].X<-A[1].Y+S",
                       "L<-(H<=[1..9]) AND (H=[1,3,7]) AND (K=[#97..#99]) AND (G=[3,7])",
                       "M<-(H*[1]=[1]) AND (H-H=[]) AND (#98 IN K) AND (H>=[3])",
                       "Ki:S,\" \",A[1].X,A[2].Y", "if L AND M", "  Ki:\"igaz\""};
  SzintaktikaiEllenorzes(P, false);
  ASSERT_FALSE(P.Program.VoltSzintHiba) << BelsoToUtf8(HibaAttekintes(P));
  // The variables' final texts too: a stored set keeps the text the
  // analyser gives it.
  auto ertekek = [&] {
    std::string s;
    for (const auto& v : P.Program.ModulValtozok(0))
      if (v.Obj && v.Obj->Ertek()) s += v.Obj->Ertek()->AdatSt() + ";";
    return s;
  };
  const TFutasKep szoveges = Futtatas(false, false);
  const std::string szovegesErtekek = ertekek();
  const TFutasKep kodolt = Futtatas(true, false);
  EXPECT_EQ(kodolt.Konzol, szoveges.Konzol);
  EXPECT_EQ(kodolt.Uzenetek, szoveges.Uzenetek);
  EXPECT_EQ(kodolt.Lepesek, szoveges.Lepesek);
  EXPECT_EQ(ertekek(), szovegesErtekek);
  ASSERT_FALSE(szoveges.Konzol.empty());
  EXPECT_EQ(szoveges.Konzol, (std::vector<std::string>{"4 10 6", "igaz", ""}));
}

}  // namespace
