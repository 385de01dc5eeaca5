// The syntax check's time against the project's size: projects of 1k to
// 16k code lines (subroutines of loops, selections and own-function calls,
// and a main program calling each), and single nests of loops 250 to 4,000
// levels deep. The "us/sor" column is the time per code line in
// microseconds; it stays flat (within a factor of 1.5) when the check is
// linear in the project's size. A nest's lines carry their indentation, so
// its text grows with the square of the depth; "us/kB" is the time per
// kilobyte of code text.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "felulet/TFelulet.h"
#include "felulet/Uzenetek.h"
#include "projekt/Projekt.h"

namespace {

class TCsendesFelulet : public TFelulet {
 public:
  void Uzenet(TUzenetFajta, const std::string&) override {}
  TValasz Kerdes(const std::string&) override { return TValasz::Megse; }
};

void TablaSor(TProjekt& p, int m, const std::string& azon, const std::string& tipus, const std::string& jelleg) {
  auto& sorok = p.Forras.Modulok[static_cast<size_t>(m)].Tablazat.Sorok;
  sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", azon, tipus, jelleg, ""});
}

struct TMeret {
  size_t Sorok = 0;
  size_t Bajtok = 0;
};

TMeret Meret(const TProjekt& p) {
  TMeret m;
  for (const auto& modul : p.Forras.Modulok)
    for (const std::string& s : modul.Kod) {
      ++m.Sorok;
      m.Bajtok += s.size() + 1;
    }
  return m;
}

// About `sorok` code lines: ten per function, one per call in the main program.
void Alkalmazas(TProjekt& p, int sorok) {
  TablaSor(p, 0, "X", "Egész", "M");
  std::vector<std::string> fo = {"X<-0"};
  for (int k = 0; k < sorok / 10; ++k) {
    const std::string nev = "SZ" + std::to_string(k);
    p.UjSzubrutin(nev);
    const int m = p.ModulDb() - 1;
    TablaSor(p, m, "A", "Egész", "I");
    TablaSor(p, m, "R", "Egész", "O");
    TablaSor(p, m, "I", "Egész", "M");
    p.Forras.Modulok.back().Kod = {nev + "(A)",        "R<-0",          "for I<-1,A",
                                   "  if I MOD 2=0",   "    R<-R+I",    "  else",
                                   "    R<-R-1",       "while R>100",   "  R<-R DIV 2",
                                   "return R"};
    fo.push_back("X<-X+" + nev + "(" + std::to_string(k % 7) + ")");
  }
  fo.push_back("Ki:X");
  p.Forras.Fo().Kod = std::move(fo);
}

void Feszek(TProjekt& p, int melyseg) {
  TablaSor(p, 0, "A", "Egész", "M");
  std::vector<std::string> kod;
  for (int d = 0; d < melyseg; ++d) kod.push_back(std::string(static_cast<size_t>(d) * 2, ' ') + "while A<9");
  kod.push_back(std::string(static_cast<size_t>(melyseg) * 2, ' ') + "A<-A+1");
  p.Forras.Fo().Kod = std::move(kod);
}

template <void (*Epito)(TProjekt&, int)>
void Ellenorzes(benchmark::State& state) {
  TCsendesFelulet felulet;
  TBelsoHibaCel cel(felulet);
  TProjekt p(felulet);
  Epito(p, static_cast<int>(state.range(0)));
  const TMeret m = Meret(p);
  for (auto _ : state) {
    SzintaktikaiEllenorzes(p, false);
    if (p.Program.VoltSzintHiba) state.SkipWithError("the project does not check clean");
  }
  state.counters["sorok"] = static_cast<double>(m.Sorok);
  state.counters["us/sor"] = benchmark::Counter(static_cast<double>(m.Sorok) * 1e-6,
                                                benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["us/kB"] = benchmark::Counter(static_cast<double>(m.Bajtok) * 1e-9,
                                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(Ellenorzes<Alkalmazas>)
    ->Name("Ellenorzes/sorok")
    ->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Ellenorzes<Feszek>)
    ->Name("Ellenorzes/melyseg")
    ->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
