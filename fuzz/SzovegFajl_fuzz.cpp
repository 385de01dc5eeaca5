// The text-file reads of a running program over a data file whose bytes come
// from the fuzzer. The option byte picks one of a few fixed programs (line
// and stream reads of every readable type, the end test, and a typed
// file read over the same bytes); the rest is the file. The programs only
// read, and their file lives in the private folder.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzKozos.h"
#include "FuzzProjekt.h"
#include "futtatas/Futtato.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

namespace {

using TKod = std::vector<std::string>;

TKod Ciklus(std::vector<std::string> torzs, const char* fajl = "F", const char* mod = "I",
            const char* nev = "adat.txt") {
  TKod k = {std::string("NYIT(") + fajl + ",\"" + nev + "\",\"" + mod + "\")",
            std::string("while NOT FAJLVEGE(") + fajl + ")"};
  for (auto& s : torzs) k.push_back("  " + s);
  k.push_back(std::string("ZAR(") + fajl + ")");
  return k;
}

const std::vector<TKod>& Programok() {
  static const std::vector<TKod> v = {
      Ciklus({"Be F:I", "Ki:I"}),
      Ciklus({"Be F:X", "Ki:X"}),
      Ciklus({"Be F:C,", "Ki:C,"}),
      Ciklus({"Be F:S", "Ki:S"}),
      Ciklus({"Be F:RS,", "Ki:RS"}),
      Ciklus({"Be F:I,X,", "Be F:C,S", "Ki:I,X,C,S"}),
      Ciklus({"Be F:I,", "Be F:RS", "Be F:X,C,"}),
      Ciklus({"Be F:C,", "Be F:I,", "Be F:S,", "Ki:C,I,S"}),
      Ciklus({"Be G:I", "Ki:I,POZICIO(G),FAJLMERET(G)"}, "G", "I", "adat.txt"),
      {"NYIT(G,\"adat.txt\",\"I\")", "Ki:FAJLMERET(G)", "POZICIONAL(G,FAJLMERET(G) DIV 2)", "Be G:I", "Ki:I",
       "ZAR(G)"},
  };
  return v;
}

}  // namespace

namespace {

// One checked project per program, run again for every input: a run start
// makes every variable undefined and the end of a run closes the files.
struct TFutas {
  TProjekt P;
  TFuttato F{P};
  TFutas(TFelulet& felulet, const TKod& kod) : P(felulet) {
    P.Program.AktDir = fuzz::Mappa().string() + "/";
    fuzz::KisProjekt(P, kod);
    fuzz::TisztaEllenorzes(P);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::TCsendesFelulet felulet;
  static TBelsoHibaCel cel(felulet);
  static std::vector<std::unique_ptr<TFutas>> futasok(Programok().size());
  fuzz::TBemenet be(data, size);
  const size_t program = be.Bajt() % Programok().size();
  fuzz::FajlIras("adat.txt", be.Maradek());
  if (!futasok[program]) futasok[program] = std::make_unique<TFutas>(felulet, Programok()[program]);

  TFuttato& f = futasok[program]->F;
  if (!f.Futtatas()) return 0;
  if (f.FutasSzelet(std::chrono::steady_clock::time_point::max(), 2000) == TMegallas::Hatarido && f.Fut)
    f.FutasBefejezes(false);
  return 0;
}
