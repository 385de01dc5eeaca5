// The fast path (compiled expressions kept by their text) must give exactly
// what the rewriting analyser gives, or decline. Random expressions over the
// analyser fixture are evaluated both ways and every field of the result is
// compared.
#include <gtest/gtest.h>

#include <random>

#include "KifKiertFixture.h"
#include "kifejezes/GyorsKif.h"

namespace {

class GyorsKifTest : public ::testing::Test, public TKifKiertProjekt {
 protected:
  // The analyser alone (without a run there is no fast path).
  std::string Lassu(const std::string& kif, int modul, bool kifKelle, TKifEredmenyRek& er) {
    return KifKiertFuttatas(p.Program, kif, false, false, er, modul, kifKelle);
  }

  // Compares both ways; true when the fast path answered.
  bool Egyezik(const std::string& kif, int modul = 0, bool kifKelle = true) {
    TKifEredmenyRek lassu, gyors;
    const std::string hiba = Lassu(kif, modul, kifKelle, lassu);
    if (!gyorsKif.Kiertekeles(p.Program, kif, modul, kifKelle, gyors)) return false;
    EXPECT_EQ(hiba, "") << kif;
    EredmenyekEgyeznek(lassu, gyors, kif);
    return true;
  }

  TGyorsKiertekelo gyorsKif;
  std::mt19937 rnd{12345};
  int Vel(int n) { return static_cast<int>(rnd() % static_cast<unsigned>(n)); }

  std::string Atom(int melyseg) {
    // Mostly integers; now and then one the fast path must leave alone.
    static const char* atomok[] = {"0", "1", "2", "7", "13", "I", "J", "I", "J", "N", "2147483647", "100000", "U", "X", "PI"};
    switch (melyseg >= 2 ? 9 : Vel(7)) {
      case 1: return "T[" + Kif(melyseg + 1, false) + "]";
      case 2: return "M[" + Kif(melyseg + 1, false) + "," + Kif(melyseg + 1, false) + "]";
      case 3: return "(" + Kif(melyseg + 1, Vel(8) == 0) + ")";
      default: return atomok[Vel(Vel(4) == 0 ? 15 : 10)];
    }
  }

  std::string Kif(int melyseg, bool relacio) {
    static const char* muveletek[] = {"*", " DIV ", " MOD ", "%", "//", "+", "-", "+", "-", "*", "/"};
    static const char* relaciok[] = {"<", ">", "=", "<>", "<=", ">="};
    std::string s = Atom(melyseg);
    for (int n = Vel(melyseg > 0 ? 2 : 4); n > 0; --n) s += muveletek[Vel(Vel(8) == 0 ? 11 : 10)] + Atom(melyseg);
    if (relacio) s += std::string(relaciok[Vel(6)]) + Kif(melyseg + 1, false);
    return s;
  }
};

TEST_F(GyorsKifTest, AgreesWithTheAnalyserOnRandomIntegerExpressions) {
  int valaszolt = 0;
  for (int kor = 0; kor < 6000; ++kor) {
    // Negative values and values near the range's ends in turn.
    static const char* ertekek[] = {"3", "-7", "5", "12", "1", "-2", "0", "-2147483648", "46341"};
    Ertek("I", ertekek[Vel(Vel(6) == 0 ? 9 : 6)]);
    Ertek("J", ertekek[Vel(Vel(6) == 0 ? 9 : 6)]);
    const std::string kif = Kif(0, Vel(3) == 0);
    if (Egyezik(kif, Vel(4) == 0 ? 1 : 0)) ++valaszolt;
    // Single references, as values and as objects.
    const std::string hiv = Atom(1);
    if (Egyezik(hiv, 0, true)) ++valaszolt;
    if (Egyezik(hiv, Vel(4) == 0 ? 1 : 0, false)) ++valaszolt;
  }
  // Many texts above are within the fast path's reach.
  EXPECT_GT(valaszolt, 2000);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(GyorsKifTest, DeclinesWhatTheAnalyserMustAnswer) {
  struct TEset {
    const char* kif;
    bool gyors;
  };
  static const TEset esetek[] = {
      {"I+J", true},           {"T[I]-T[J+1]", true},  {"M[2,3]*N", true},     {"I<J", true},
      {"(I+1)*(J-1)", true},   {"I", true},             {"T[I]", true},         {"42", true},
      {"N", true},             {" 42", false},          {"(42)", true},        {"-I+J", true},
      {"I/J", true},          {"I+X", true},          {"U+1", false},         {"I+1<J<3", false},
      {"T[11]+1", false},      {"T[0]+1", false},       {"2147483647+1", false}, {"I DIV 0", false},
      {"FGV(I)+1", false},     {"I AND J", false},      {"(I<J)", true},       {"I+1.5", true},
      {"0x10+I", false},       {"I+C", false},          {"007+I", false},       {"S+I", false},
  };
  for (const TEset& e : esetek) {
    TKifEredmenyRek er;
    EXPECT_EQ(gyorsKif.Kiertekeles(p.Program, Kod(e.kif), 0, true, er), e.gyors) << e.kif;
    if (e.gyors) {
      EXPECT_TRUE(Egyezik(Kod(e.kif))) << e.kif;
    }
  }
}

TEST_F(GyorsKifTest, FollowsTheVariableListsAfterClearing) {
  TKifEredmenyRek er;
  ASSERT_TRUE(gyorsKif.Kiertekeles(p.Program, "I+J", 0, true, er));
  EXPECT_EQ(er.erErt, "7");
  Ertek("I", "10");
  ASSERT_TRUE(gyorsKif.Kiertekeles(p.Program, "I+J", 0, true, er));
  EXPECT_EQ(er.erErt, "14");
  // In the function's module I is its own real variable.
  EXPECT_FALSE(gyorsKif.Kiertekeles(p.Program, "I+J", 1, true, er));
}

}  // namespace
