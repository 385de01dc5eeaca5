// Property: no project, checked and run, ever makes the core report an
// internal inconsistency. The programs are generated from a fixed seed: integer
// and real arithmetic with negative values after the word operators, brackets
// glued to them, own functions whose names hide inside standard ones (RT in
// SQRT), recursion that swaps its parameters and loops inside recursion.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "ProjektEpito.h"
#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "projekt/Projekt.h"
#include "utasitas/SzintaktikaiEllenorzes.h"

namespace {

class TGenerator {
 public:
  explicit TGenerator(unsigned mag) : r_(mag) {}

  std::vector<std::string> Fo() {
    std::vector<std::string> kod = {"A<-3", "B<--2", "C<-" + Egesz(), "X<-1.5", "S<-\"ab\"",
                                    "for I<-1,5", "  T[I]<-I-3"};
    const int n = Veletlen(4, 14);
    for (int i = 0; i < n; ++i) Utasitas(kod, 0);
    return kod;
  }

 private:
  int Veletlen(int a, int b) { return std::uniform_int_distribution<int>(a, b)(r_); }
  bool Ermedobas(int szazalek) { return Veletlen(1, 100) <= szazalek; }

  std::string Egesz() {
    static const char* const kSzelso[] = {"2147483647", "0", "-1", "1000000", "65536"};
    if (Ermedobas(10)) return kSzelso[Veletlen(0, 4)];
    return std::to_string(Veletlen(-9, 9));
  }

  std::string EgeszKif(int melyseg) {
    if (melyseg <= 0 || Ermedobas(30)) {
      switch (Veletlen(0, 6)) {
        case 0: return Egesz();
        case 1: return "A";
        case 2: return "B";
        case 3: return "-C";
        case 4: return "T[(ABS(" + EgeszKif(melyseg - 1) + ") MOD 5)+1]";
        case 5: return "RT(" + EgeszKif(melyseg - 1) + ")";
        default: return "ABS(" + EgeszKif(melyseg - 1) + ")";
      }
    }
    static const char* const kMuv[] = {"+", "-", "*", " DIV ", " MOD ", " % ", " // "};
    std::string bal = EgeszKif(melyseg - 1);
    std::string jobb = EgeszKif(melyseg - 1);
    const std::string muv = kMuv[Veletlen(0, 6)];
    if (Ermedobas(30)) jobb = "(" + jobb + ")";
    // A word operator with its bracket glued to it: 7 DIV(B-1).
    if (muv.front() == ' ' && jobb.front() == '(' && Ermedobas(50)) return bal + muv.substr(0, muv.size() - 1) + jobb;
    return bal + muv + jobb;
  }

  std::string ValosKif(int melyseg) {
    switch (Veletlen(0, 3)) {
      case 0: return "(" + EgeszKif(melyseg) + ")/(" + EgeszKif(melyseg) + ")";
      case 1: return "SQRT(ABS(" + EgeszKif(melyseg) + "))";
      case 2: return "X*(" + EgeszKif(melyseg) + ")";
      default: return "(X-" + EgeszKif(melyseg) + ")/(X+" + EgeszKif(melyseg) + ")";
    }
  }

  void Utasitas(std::vector<std::string>& kod, int szint) {
    const std::string b(static_cast<size_t>(szint) * 2, ' ');
    static const char* const kCel[] = {"A", "B", "C"};
    switch (Veletlen(0, 8)) {
      case 0:
      case 1: kod.push_back(b + kCel[Veletlen(0, 2)] + "<-" + EgeszKif(3)); break;
      case 2: kod.push_back(b + "X<-" + ValosKif(2)); break;
      case 3: kod.push_back(b + "Ki:" + EgeszKif(3) + ",\" \"," + EgeszKif(2)); break;
      case 4:
        // "if -C" would read as the word "if-C": a condition starts unsigned.
        kod.push_back(b + "if 0+" + EgeszKif(2) + ">" + EgeszKif(2));
        Utasitas(kod, szint + 1);
        if (Ermedobas(40)) {
          kod.push_back(b + "else");
          Utasitas(kod, szint + 1);
        }
        break;
      case 5:
        if (szint > 0) {  // one loop variable: no nested loops
          kod.push_back(b + "S<-S+\"d\"");
          break;
        }
        kod.push_back(b + "for I<-" + std::to_string(Veletlen(-2, 2)) + "," + std::to_string(Veletlen(-3, 4)) +
                      (Ermedobas(30) ? ",-1" : ""));
        Utasitas(kod, szint + 1);
        break;
      case 6:
        kod.push_back(b + "CSERE(" + std::to_string(Veletlen(0, 4)) + "," + EgeszKif(2) + "," + EgeszKif(2) + ")");
        break;
      case 7: kod.push_back(b + "Ki:KOMP(" + std::to_string(Veletlen(-1, 5)) + ")," + EgeszKif(1)); break;
      default: kod.push_back(b + "S<-S+\"c\""); break;
    }
  }

  std::mt19937 r_;
};

class BelsoHibaMentesTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  void Sor(int m, const std::string& azon, const std::string& tipus, const std::string& jelleg) {
    TablazatSor(P, m, azon, tipus, jelleg);
  }
  int Szubrutin(const std::string& azon, std::vector<std::string> kod) { return SzubrutinLap(P, azon, std::move(kod)); }
  void Alap() {
    for (const char* v : {"A", "B", "C", "I"}) Sor(0, v, "Egész", "M");
    Sor(0, "X", "Valós", "M");
    Sor(0, "S", "Sztring", "M");
    Sor(0, "T", "Egydimenziós Egész típusú adatokból álló tömb[5]", "M");
    int rt = Szubrutin("RT", {"RT(K)", "R<-K*2-1", "return R"});
    Sor(rt, "K", "Egész", "I");
    Sor(rt, "R", "Egész", "O");
    int cs = Szubrutin("CSERE", {"CSERE(N,P,Q)", "Ki:P,\"/\",Q,\" \",", "for J<-1,N", "  if N>1", "    CSERE(N-1,Q,P)"});
    Sor(cs, "N", "Egész", "I");
    Sor(cs, "P", "Egész", "I");
    Sor(cs, "Q", "Egész", "I");
    Sor(cs, "J", "Egész", "M");
    int ko = Szubrutin("KOMP", {"KOMP(N)", "if N<=0", "  V<-1", "else", "  V<-0", "  for J<-1,N",
                                "    V<-V+KOMP(N-J)", "return V"});
    Sor(ko, "N", "Egész", "I");
    Sor(ko, "J", "Egész", "M");
    Sor(ko, "V", "Egész", "O");
  }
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
    P.Fo().Kod = g.Fo();
    std::string program;
    for (const auto& s : P.Fo().Kod) program += s + "\n";
    SCOPED_TRACE("seed " + std::to_string(mag) + ":\n" + program);
    P.HibakiemelesTorles();  // as the IDE does when the user edits after an error
    Felulet.Uzenetek.clear();
    SzintaktikaiEllenorzes(P, false);
    ASSERT_TRUE(Felulet.BelsoHibak().empty()) << Uzenetek();
    if (P.VoltSzintHiba) continue;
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
