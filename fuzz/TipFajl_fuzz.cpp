// Typed-file reads of a running program over a data file whose bytes come
// from the fuzzer: the option byte picks a program reading records of one
// element type (integer, real, short string, a record of mixed fields, an
// array of reals, a set), sequentially, by position or in mode I+ with a
// write at the end; the rest is the file. Bytes that are no value of the type
// (NaN, CHR(1) in a string) must give a run-time error, never a report.
#include <chrono>
#include <cstddef>
#include <cstdint>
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

struct TElem {
  const char* Tipus;     // element type of the file
  const char* Valtozo;   // type of the variable read into
};

const std::vector<TElem>& Elemek() {
  static const std::vector<TElem> v = {
      {"Egész", "Egész"},
      {"Valós", "Valós"},
      {"Sztring[5]", "Sztring[5]"},
      {"REK", "REK"},
      {"VTOMB", "VTOMB"},
      {"Karakterhalmaz", "Karakterhalmaz"},
      {"Logikai", "Logikai"},
  };
  return v;
}

const std::vector<TKod>& Programok() {
  static const std::vector<TKod> v = {
      {"NYIT(G,\"adat.dat\",\"I\")", "while NOT FAJLVEGE(G)", "  Be G:V", "  Ki:POZICIO(G),", "ZAR(G)"},
      {"NYIT(G,\"adat.dat\",\"I\")", "N<-FAJLMERET(G)", "while N>0", "  N<-N-1", "  POZICIONAL(G,N)", "  Be G:V",
       "ZAR(G)"},
      {"NYIT(G,\"adat.dat\",\"I+\")", "if FAJLMERET(G)>0", "  Be G:V", "  POZICIONAL(G,FAJLMERET(G))",
       "  Ki G:V", "ZAR(G)"},
  };
  return v;
}

struct TFutas {
  TProjekt P;
  TFuttato F{P};
  TFutas(TFelulet& felulet, const TElem& e, const TKod& kod) : P(felulet) {
    P.Program.AktDir = fuzz::Mappa().string() + "/";
    P.Forras.TipusSzoveg = {"REK Rekord", "  A Valós", "  B Sztring[3]", "  C Karakterhalmaz", "  D Logikai",
                     "VTOMB Egydimenziós Valós típusú adatokból álló tömb[3]"};
    fuzz::TablaSor(P, 0, "G", std::string(e.Tipus) + " típusú adatokból álló típusos fájl");
    fuzz::TablaSor(P, 0, "V", e.Valtozo);
    fuzz::TablaSor(P, 0, "N", "Egész");
    P.Forras.Fo().Kod = kod;
    fuzz::TisztaEllenorzes(P);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::TCsendesFelulet felulet;
  static TBelsoHibaCel cel(felulet);
  const size_t n = Elemek().size() * Programok().size();
  static std::vector<std::unique_ptr<TFutas>> futasok(n);
  fuzz::TBemenet be(data, size);
  const size_t valasztas = be.Bajt() % n;
  fuzz::FajlIras("adat.dat", be.Maradek());
  if (!futasok[valasztas])
    futasok[valasztas] = std::make_unique<TFutas>(felulet, Elemek()[valasztas % Elemek().size()],
                                                  Programok()[valasztas / Elemek().size()]);
  TFuttato& f = futasok[valasztas]->F;
  if (!f.Futtatas()) return 0;
  if (f.FutasSzelet(std::chrono::steady_clock::time_point::max(), 3000) == TMegallas::Hatarido && f.Fut)
    f.FutasBefejezes(false);
  return 0;
}
