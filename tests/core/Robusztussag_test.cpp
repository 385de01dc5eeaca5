// Inputs the fuzzers found: each gets its message instead of an
// internal-consistency report, a crash or a hang.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "felulet/Kodolas.h"
#include "projekt/Projekt.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

namespace {

struct TSorEset {
  const char* Sor;
  const char* Hiba;  // the line's error after the check
};

class RobusztussagTest : public ::testing::TestWithParam<TSorEset>, public TFakeKornyezet {
 protected:
  RobusztussagTest() {
    auto& sorok = P.Forras.Fo().Tablazat.Sorok;
    sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", "I", "Egész", "M", ""});
    sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", "T", "Egydimenziós Egész típusú adatokból álló tömb[5]", "M", ""});
    sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", "M", "Kétdimenziós Egész típusú adatokból álló tömb[5,3]", "M", ""});
  }
  TProjekt P{Felulet};
};

// The assignment is cut at every "<-" outside literals, also inside
// brackets; a target left with unpaired brackets is no single reference
// (a bracket inside a string does not count).
TEST_P(RobusztussagTest, AssignmentPiecesWithUnpairedBrackets) {
  P.Forras.Fo().Kod = {GetParam().Sor};
  SzintaktikaiEllenorzes(P, false);
  EXPECT_TRUE(P.Program.VoltSzintHiba);
  EXPECT_EQ(BelsoToUtf8(P.Program.Fo().UtHibak[0]), GetParam().Hiba);
  EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Felulet.BelsoHibak().front();
}

INSTANTIATE_TEST_SUITE_P(Esetek, RobusztussagTest,
                         ::testing::Values(TSorEset{"M[1,[1,2]<-I]", "Nem egyetlen változóhivatkozás (M[1,[1,2])!"},
                                           TSorEset{"T[1]<-T[I<-2]", "Nem egyetlen változóhivatkozás (T[I)!"},
                                           TSorEset{"I<-T[T[1]<-2]", "Nem egyetlen változóhivatkozás (T[T[1])!"},
                                           TSorEset{"T[1]<-I<-T[1]\"]\"<-2", "Nem egyetlen változóhivatkozás (T[1]\x01]\x01)!"}));

}  // namespace
