// Whole programs run with the analyser alone, with compiled expressions and
// native statements, and with own-function calls run natively too: the
// output, the messages and the final values must be the same, and without
// native calls even the number of dispatcher steps.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "ProgramGenerator.h"
#include "futtatas/Futtato.h"
#include "projekt/Projekt.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

namespace {

struct TFutasKep {
  std::vector<std::string> Konzol;
  std::string Uzenetek;
  long long Lepesek = 0;
};

class KodoltFuttatasTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  TFutasKep Futtatas(bool kodolt, bool nativHivas) {
    Felulet.Uzenetek.clear();
    Felulet.Konzol.clear();
    F.KodoltKifejezesek = kodolt;
    F.NativHivasEngedve = nativHivas;
    TFutasKep k;
    if (F.FuttatasKezdes(false) &&
        F.FutasSzelet(std::chrono::steady_clock::time_point::max(), 100000) != TMegallas::Befejezodott) {
      F.FutasLeallitas();
      F.FutasSzelet(std::chrono::steady_clock::time_point::max(), 1);
    }
    k.Lepesek = F.LepesDb;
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

}  // namespace
