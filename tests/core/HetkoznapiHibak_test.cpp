// Ordinary mistakes that once reached states the check took for impossible:
// each gets its ordinary message at its line and no internal report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "ProjektEpito.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "felulet/Kodolas.h"
#include "projekt/Projekt.h"

namespace {

struct TEset {
  const char* Nev;
  std::vector<std::string> Fo;        // the main program's code
  std::vector<std::string> Tipusok;   // the types text
  std::vector<std::string> FgvKod;    // function F(A) with result R, when not empty
  const char* Vart;                   // the overview's line for the faulty line
};

class HetkoznapiHibakTest : public ::testing::TestWithParam<TEset>, public TFakeKornyezet {
 protected:
  TProjekt P{Felulet};
};

TEST_P(HetkoznapiHibakTest, GetsItsOrdinaryMessage) {
  const TEset& e = GetParam();
  P.Forras.KonstansSzoveg = {"N 5", "SZO \"ab\""};
  P.Forras.TipusSzoveg = e.Tipusok.empty() ? std::vector<std::string>{"PONT Rekord", "  X Egész"} : e.Tipusok;
  TablazatSor(P, 0, "I", "Egész", "M");
  TablazatSor(P, 0, "X", "Valós", "M");
  TablazatSor(P, 0, "S", "Sztring", "M");
  TablazatSor(P, 0, "T", "Egydimenziós Egész típusú adatokból álló tömb[5]", "M");
  TablazatSor(P, 0, "PT", "Egydimenziós PONT típusú adatokból álló tömb[3]", "M");
  if (!e.FgvKod.empty()) {
    const int f = SzubrutinLap(P, "F", e.FgvKod);
    TablazatSor(P, f, "A", "Egész", "I");
    TablazatSor(P, f, "R", "Egész", "O");
  }
  P.Forras.Fo().Kod = e.Fo;
  SzintaktikaiEllenorzes(P, false);
  EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Felulet.BelsoHibak().front();
  EXPECT_TRUE(P.Program.VoltSzintHiba);
  EXPECT_NE(BelsoToUtf8(HibaAttekintes(P)).find(e.Vart), std::string::npos) << BelsoToUtf8(HibaAttekintes(P));
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, HetkoznapiHibakTest,
    ::testing::Values(
        TEset{"IndexedArrayElement", {"Ki:T[1][1]"}, {}, {}, "1. A változó (T[1]) nem indexelhető!"},
        TEset{"IndexedRecordElement", {"I<-0", "PT[1][2]<-I"}, {}, {}, "2. A változó (PT[1]) nem indexelhető!"},
        TEset{"IndexedCharacter", {"Ki:S[1][1]"}, {}, {}, "1. A változó (S[1]) nem indexelhető!"},
        TEset{"ConstantAsFieldOfAReal", {"X.N<-1"}, {}, {}, "1. A mezőképző pont operátor előtt nem rekordhivatkozás áll!"},
        TEset{"ConstantAsFieldOfNothing", {"Ki:S+.SZO"}, {}, {}, "1. A mezőképző pont operátor előtt nincs rekordhivatkozás!"},
        TEset{"ExponentWithoutNumber", {"Ki:E+2+2"}, {}, {}, "1. Ismeretlen típusú adat (E+2)!"},
        TEset{"ReturnWithoutBlank", {"I<-1"}, {}, {"F(A)", "R<-A", "return$R"},
              "3. Nem kulcsszóval és nem is azonosítóval kezdődő utasítás!"},
        TEset{"FieldLineWithSemicolons", {"Ki:1"}, {"REK Rekord", "  X Egész", "  N Egész;;;ring"}, {},
              "3. Hiányzó mezőazonosító és/vagy típusleírás!"}),
    [](const ::testing::TestParamInfo<TEset>& i) { return std::string(i.param.Nev); });

// The leftward operand scan reads "1.E+5" as the rightward one and the
// literal reader do, so the number works on either side of an operator.
TEST(HetkoznapiHibak, ARealWithPointBeforeTheExponentChecksOnBothSides) {
  TFakeKornyezet k;
  TProjekt p{k.Felulet};
  p.Forras.Fo().Kod = {"Ki:1.E+5*2", "Ki:2*1.E+5", "Ki:1.E+5+1"};
  SzintaktikaiEllenorzes(p, false);
  EXPECT_FALSE(p.Program.VoltSzintHiba) << BelsoToUtf8(HibaAttekintes(p));
  EXPECT_TRUE(k.Felulet.BelsoHibak().empty());
}

}  // namespace
