// The expression analyser at run time: every statement re-analyses its
// expressions at each execution, so this is the interpreter's hot path.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "adat/Tipus.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "felulet/TFelulet.h"
#include "felulet/Uzenetek.h"
#include "kifejezes/UKifKiert.h"
#include "projekt/Projekt.h"

namespace {

// Times one expression analysis per iteration against a project whose main program holds preset
// variables. Each benchmark builds its own TMeroProjekt, runs the expression once untimed, then
// repeats it in the timed loop with the same result record. The silent interface keeps messages
// and questions from interrupting a run.
class TCsendesFelulet : public TFelulet {
 public:
  void Uzenet(TUzenetFajta, const std::string&) override {}
  TValasz Kerdes(const std::string&) override { return TValasz::Megse; }
};

// A main program with the variables the expressions use, holding values.
struct TMeroProjekt {
  // Must stay the first member: members are built in declaration order, and the two below take a
  // reference to it.
  TCsendesFelulet Felulet;
  TBelsoHibaCel Cel{Felulet};
  TProjekt P{Felulet};

  explicit TMeroProjekt(bool sztringS) {
    Valtozo("S", sztringS ? "Sztring" : "Egész", sztringS ? "\1abcdef\1" : "7");
    Valtozo("I", "Egész", "3");
    Valtozo("J", "Egész", "4");
    Valtozo("A", "Egész", "10");
    Valtozo("B", "Egész", "20");
    Valtozo("C", "Egész", "3");
    Valtozo("D", "Egész", "9");
    Valtozo("X", "Valós", "2.5");
    Valtozo("H", "Egészhalmaz", "[1..2,5]");
    Valtozo("T", "Egydimenziós Egész típusú adatokból álló tömb[10]", "");
    auto* t = static_cast<TEgydimtombAdat*>(P.Program.Modulok[0].Valtozok.Keres("T")->Adat.get());
    // Fills the array in descending order, 10 down to 1, so T[I]<T[I+1] compares unequal
    // neighbours.
    for (int i = 0; i < 10; ++i) t->Adat.Elem(static_cast<size_t>(i))->AdatBeallitas(std::to_string(10 - i));
  }
  void Valtozo(const std::string& azon, const std::string& leiras, const std::string& ertek) {
    auto v = std::make_unique<TValtozo>(P.Program, azon, B(leiras), true);
    // Empty text means no assignment; T is passed this way and gets its elements in the
    // constructor's loop.
    if (!ertek.empty()) v->Ertekadas(ertek);
    P.Program.Modulok[0].Valtozok.Add(azon, std::move(v));
  }
};

void Kiertekeles(benchmark::State& state, const std::string& kif, bool sztringS) {
  TMeroProjekt m(sztringS);
  TKifEredmenyRek er;
  // An untimed trial run, so a failing expression is reported as an error instead of being timed.
  std::string hiba = KifKiertFuttatas(m.P.Program, kif, false, false, er, 0, true);
  if (!hiba.empty()) {
    state.SkipWithError(hiba.c_str());
    return;
  }
  for (auto _ : state) {
    hiba = KifKiertFuttatas(m.P.Program, kif, false, false, er, 0, true);
    benchmark::DoNotOptimize(er.erErt.data());
  }
  state.SetLabel(er.erErt);
}

}  // namespace

BENCHMARK_CAPTURE(Kiertekeles, S_plus_I_szor_J, std::string("S+I*J"), false);
BENCHMARK_CAPTURE(Kiertekeles, T_I_kisebb_T_I1, std::string("T[I]<T[I+1]"), false);
// With A=10, B=20, C=3 and D=9 this is 30*3 - 4 = 86.
BENCHMARK_CAPTURE(Kiertekeles, zarojeles_DIV, std::string("(A+B)*C-D DIV 2"), false);
BENCHMARK_CAPTURE(Kiertekeles, COPY_osszefuzes, std::string("COPY(S,I,1)+\1x\1"), true);
BENCHMARK_CAPTURE(Kiertekeles, NOT_IN_AND, std::string("NOT (I IN H) AND (X>=1.5)"), false);
