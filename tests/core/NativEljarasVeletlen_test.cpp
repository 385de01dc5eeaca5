// Random programs of procedures that call each other and themselves with
// every kind of actual parameter (values, their own outputs, their locals,
// elements of their output arrays), run with the subroutines native and by
// the interpreter alone: the output, the run error and every variable's
// final value are the same.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SzubrutinProgram.h"

namespace {

constexpr const char* kTomb = "Egydimenziós Egész típusú adatokból álló tömb[4]";

class TGeneralo {
 public:
  explicit TGeneralo(unsigned mag) : r_(mag) {}

  std::vector<TModulLeiras> Program() {
    std::vector<TModulLeiras> m(4);
    m[0].Tabla = {{"X", "Egész", "M"}, {"Y", "Egész", "M"}, {"A", kTomb, "M"}};
    m[0].Kod = {"X<-" + Szam(), "Y<-" + Szam(), "A[1]<-1", "A[2]<-2", "A[3]<-3", "A[4]<-4"};
    for (int i = 0; i < 2; ++i) m[0].Kod.push_back(Nev(Egy(2)) + "(" + Szam() + "," + Egy({"X", "Y", "A[2]"}) + ",A)");
    m[0].Kod.push_back("Ki:X,\" \",Y,\" \",A[1],A[2],A[3],A[4]");
    for (int p = 1; p <= 2; ++p) {
      m[p].Tabla = {{"N", "Egész", "I"}, {"R", "Egész", "I,O"}, {"V", kTomb, "I,O"}, {"T", "Egész", "M"}, {"U", "Egész", "M"}};
      m[p].Kod = {Nev(p) + "(N,R,V)", "T<-N", "U<-1"};
      const int db = 2 + Egy(4);
      for (int i = 0; i < db; ++i) Utasitas(m[p].Kod, "");
    }
    // A leaf: its caller's locals may be its output.
    m[3].Tabla = {{"K", "Egész", "I"}, {"S", "Egész", "I,O"}};
    m[3].Kod = {"LEVEL(K,S)", "S<-S" + Egy({"+", "-", "*"}) + "K", "if S>" + Szam(), "  S<-K MOD 5"};
    return m;
  }

 private:
  static std::string Nev(int p) { return p == 1 ? "P" : "Q"; }
  int Egy(int n) { return static_cast<int>(r_() % static_cast<unsigned>(n)); }
  std::string Egy(std::initializer_list<const char*> v) { return *(v.begin() + Egy(static_cast<int>(v.size()))); }
  std::string Szam() { return std::to_string(Egy(5)); }
  std::string Index() { return Egy(2) == 0 ? std::to_string(1 + Egy(4)) : "N MOD 4+1"; }
  std::string Tag() {
    switch (Egy(6)) {
      case 0: return "N";
      case 1: return "T";
      case 2: return "U";
      case 3: return "R";
      case 4: return "V[" + Index() + "]";
      default: return Szam();
    }
  }
  std::string Kif() { return Tag() + Egy({"+", "-", "*", " MOD 7+"}) + Tag(); }
  std::string Kimeno(bool helyiIs) {
    switch (Egy(helyiIs ? 4 : 2)) {
      case 0: return "R";
      case 1: return "V[" + Index() + "]";
      case 2: return "T";
      default: return "U";
    }
  }

  void Utasitas(std::vector<std::string>& kod, const std::string& behuzas) {
    switch (Egy(6)) {
      case 0: kod.push_back(behuzas + Egy({"T", "U", "R"}) + "<-" + Kif()); break;
      case 1: kod.push_back(behuzas + "V[" + Index() + "]<-" + Kif()); break;
      case 2: kod.push_back(behuzas + "if " + Tag() + ">" + Szam()); Utasitas(kod, behuzas + "  "); break;
      case 3: kod.push_back(behuzas + "LEVEL(" + Kif() + "," + Kimeno(true) + ")"); break;
      default:
        // A call one level down: N decreases, so every run ends. A local
        // of the caller as the output now and then (the interpreter's then).
        kod.push_back(behuzas + "if N>0");
        kod.push_back(behuzas + "  " + Nev(1 + Egy(2)) + "(N-1," + Kimeno(Egy(8) == 0) + ",V)");
        break;
    }
  }

  std::mt19937 r_;
};

TEST(NativEljarasVeletlenTest, SameAsTheInterpreter) {
  TGeneralo g(20261216);
  int hibatlan = 0, nativ = 0;
  for (int i = 0; i < 300; ++i) {
    const std::vector<TModulLeiras> program = g.Program();
    SCOPED_TRACE(testing::Message() << "program " << i << ": " << ::testing::PrintToString(program[1].Kod)
                                    << ::testing::PrintToString(program[2].Kod) << ::testing::PrintToString(program[0].Kod));
    auto f = std::make_unique<TProgramFuttatas>();
    f->Projekt(program);
    const std::string szoveges = f->Futas(false);
    const long long lepesek = f->Lepesek;
    ASSERT_EQ(f->Futas(true), szoveges);
    if (f->F.FutasiHiba.empty()) ++hibatlan;
    if (f->Lepesek < lepesek) ++nativ;
  }
  // Most of them run to their end, many with their calls native: the calls
  // themselves are compared.
  EXPECT_GT(hibatlan, 150);
  EXPECT_GT(nativ, 200);
}

}  // namespace
