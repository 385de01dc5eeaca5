#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "ProjektEpito.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "exportalas/Exportalas.h"
#include "projekt/Projekt.h"

// What the two programs print is the differential test's (export_diff.py);
// here: which projects are exported at all, and the forms a statement takes
// where the target language differs from the pseudocode.
namespace {

class ExportalasTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  ExportalasTest() {
    for (const char* v : {"A", "B", "I"}) TablazatSor(P, 0, v, "Egész", "M");
    TablazatSor(P, 0, "X", "Valós", "M");
    TablazatSor(P, 0, "L", "Logikai", "M");
    TablazatSor(P, 0, "H", "Egészhalmaz", "M");
    TablazatSor(P, 0, "S", "Sztring", "M");
    TablazatSor(P, 0, "T", "Egydimenziós Egész típusú adatokból álló tömb[5]", "M");
    const int m = SzubrutinLap(P, "CSERE", {"CSERE(U, V)", "W <- U", "U <- V", "V <- W"});
    TablazatSor(P, m, "U", "Egész", "O");
    TablazatSor(P, m, "V", "Egész", "O");
    TablazatSor(P, m, "W", "Egész", "M");
  }

  TExportEredmeny Export(std::vector<std::string> kod, TExportNyelv ny) {
    P.Forras.Fo().Kod = std::move(kod);
    SzintaktikaiEllenorzes(P, true);
    return KodExportalas(P, ny);
  }

  TProjekt P{Felulet};
};

TEST_F(ExportalasTest, EachStatementTakesTheTargetLanguagesForm) {
  struct TEset {
    const char* Pszeudokod;
    const char* Python;
    const char* Cpp;
  };
  const TEset esetek[] = {
      // Truncating division: Python's // floors, C++'s / truncates already.
      {"A <- -7 DIV 2", "a = div(-7, 2)", "a = -7 / 2;"},
      {"A <- B MOD 3", "a = mod(b, 3)", "a = b % 3;"},
      // The comparisons bind loosest in the pseudocode, the logical operators tighter.
      {"L <- (A < B) AND NOT (B = 0)", "l = a < b and not b == 0", "l = a < b && !(b == 0);"},
      // A set union is bracketed where C++ would compare first.
      {"L <- H + [1] = H", "l = h | {1} == h", "l = (h | halmaz({1})) == h;"},
      {"L <- 3 IN H", "l = 3 in h", "l = eleme(3, h);"},
      // 1-based indices stay; a real going into an integer is truncated.
      {"T[5] <- X", "t[5] = int(x)", "t[5] = static_cast<int>(x);"},
      {"X <- A / B", "x = a / b", "x = static_cast<double>(a) / b;"},
      // Output parameters: returned values in Python, references in C++.
      {"CSERE(A, B)", "a, b = csere(a, b)", "csere(a, b);"},
      // A character of a string.
      {"S[2] <- 'x'", "s = s[:1] + 'x' + s[2:]", "s[1] = 'x';"},
  };
  for (const TEset& e : esetek) {
    for (TExportNyelv ny : {TExportNyelv::Python, TExportNyelv::Cpp}) {
      const TExportEredmeny r = Export({e.Pszeudokod}, ny);
      ASSERT_TRUE(r.Hiba.empty()) << e.Pszeudokod << ": " << r.Hiba;
      const std::string vart = std::string("    ") + (ny == TExportNyelv::Python ? e.Python : e.Cpp) + "\n";
      EXPECT_NE(r.Kod.find(vart), std::string::npos) << e.Pszeudokod << " should give" << vart << r.Kod;
    }
  }
}

TEST_F(ExportalasTest, OnlyACorrectlyCheckedProjectIsExported) {
  P.Forras.Fo().Kod = {"A <- 1"};
  EXPECT_EQ(KodExportalas(P, TExportNyelv::Python).Hiba,
            "A projekt csak hibátlan szintaktikai ellenőrzés után exportálható.");
  const TExportEredmeny hibas = Export({"A <- "}, TExportNyelv::Cpp);
  EXPECT_EQ(hibas.Hiba, "A projekt csak hibátlan szintaktikai ellenőrzés után exportálható.");
  EXPECT_TRUE(hibas.Kod.empty());
}

TEST_F(ExportalasTest, AFormNotYetTranslatedIsNamedNotGuessed) {
  TablazatSor(P, 0, "F", "Egész típusú adatokból álló típusos fájl", "M");
  const TExportEredmeny r = Export({"NYIT(F, \"a.dat\", \"O\")", "Ki F:A", "ZAR(F)"}, TExportNyelv::Python);
  EXPECT_EQ(r.Hiba, "A projekt nem exportálható: a típusos fájlok exportálása még nem készült el.");
  EXPECT_TRUE(r.Kod.empty());
}

TEST_F(ExportalasTest, CommentsAndTheTablesDescriptionsAreCarriedOver) {
  P.Forras.Fo().Tablazat.Sorok[1][0] = "Az első szám";
  const TExportEredmeny r = Export({"/* Kezdőérték */", "A <- 1 /* egy */", "Ki:A"}, TExportNyelv::Cpp);
  ASSERT_TRUE(r.Hiba.empty()) << r.Hiba;
  EXPECT_NE(r.Kod.find("    int a = 0;  // Az első szám\n"), std::string::npos) << r.Kod;
  EXPECT_NE(r.Kod.find("    // Kezdőérték\n    // egy\n    a = 1;\n"), std::string::npos) << r.Kod;
}

}  // namespace
