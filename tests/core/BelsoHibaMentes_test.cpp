// Property: no project, checked and run, ever makes the core report an
// internal inconsistency (programs from ProgramGenerator.h).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "ProgramGenerator.h"
#include "ProjektEpito.h"
#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "projekt/Projekt.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

namespace {

class BelsoHibaMentesTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  void Alap() { GeneraltProjektAlap(P); }
  std::string Uzenetek() const {
    std::string s;
    for (const auto& u : Felulet.Uzenetek) s += u.Szoveg + "\n";
    return s;
  }

  TProjekt P{Felulet};
  TFuttato F{P};
};

TEST_F(BelsoHibaMentesTest, GeneratedProgramsNeverReportAnInternalInconsistency) {
  Alap();
  int helyes = 0;
  constexpr int kDb = 500;
  for (unsigned mag = 1; mag <= kDb; ++mag) {
    TGenerator g(mag);
    P.Forras.Fo().Kod = g.Fo();
    std::string program;
    for (const auto& s : P.Forras.Fo().Kod) program += s + "\n";
    SCOPED_TRACE("seed " + std::to_string(mag) + ":\n" + program);
    P.HibakiemelesTorles();  // as the IDE does when the user edits after an error
    Felulet.Uzenetek.clear();
    SzintaktikaiEllenorzes(P, false);
    ASSERT_TRUE(Felulet.BelsoHibak().empty()) << Uzenetek();
    if (P.Program.VoltSzintHiba) continue;
    ++helyes;
    // A step limit keeps a long run short; the run is then stopped.
    if (F.FuttatasKezdes(false) &&
        F.FutasSzelet(std::chrono::steady_clock::time_point::max(), 200000) != TMegallas::Befejezodott) {
      F.FutasLeallitas();
      F.FutasSzelet(std::chrono::steady_clock::time_point::max(), 1);
    }
    ASSERT_TRUE(Felulet.BelsoHibak().empty()) << Uzenetek();
  }
  // Most generated programs pass the check, or the property says little.
  EXPECT_GT(helyes, kDb * 3 / 4);
}

}  // namespace
