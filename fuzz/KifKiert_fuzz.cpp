// The expression analyser over the small fixed project, at check time and at
// run time (values set, a keyboard stub for BILLBE and JELBE). The option
// byte picks the mode, whether a value or a variable reference is wanted,
// constant-expression mode and the module; the rest is one expression as a
// user would type it, prepared as a statement's expression is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzKozos.h"
#include "FuzzProjekt.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "kifejezes/FuttatoSzolgaltatas.h"
#include "kifejezes/UKifKiert.h"
#include "nyelv/SorElokeszites.h"

namespace {

class TBillStub final : public TFuttatoSzolgaltatas {
 public:
  std::string BillKezFgvFuttatas(std::string_view, int, std::string&) override { return "#65"; }
};

struct TKornyezet {
  fuzz::TCsendesFelulet Felulet;
  TBelsoHibaCel Cel{Felulet};
  TProjekt P{Felulet};
  TBillStub Bill;

  TKornyezet() {
    fuzz::KisProjekt(P, {"Ki:I"});
    fuzz::TisztaEllenorzes(P);
    Ertek("I", "3");
    Ertek("J", "-4");
    Ertek("X", "1.5");
    Ertek("C", "#65");
    Ertek("L", "igaz");
    Ertek("S", "\1abc\1");
    Ertek("RS", "\1xy\1");
    Ertek("H", "[1..3,200]");
    Ertek("KH", "[#97..#99]");
    Ertek("T", "(10,20,30,40,50,60,70,80,90,100)");
    Ertek("M", "((1,2,3),(4,5,6),(7,8,9),(10,11,12),(13,14,15))");
    Ertek("P", "(7,8)");
    Ertek("SZT", "((1,2),(3,4),(5,6))");
    P.Modulok[1].Valtozok.Keres("A")->Ertekadas("5");
    P.Modulok[3].Valtozok.Keres("K")->Ertekadas("2");
  }
  void Ertek(const char* azon, const char* ert) {
    TValtozo* v = P.Fo().Valtozok.Keres(azon);
    if (!v) std::abort();
    v->Ertekadas(ert);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TKornyezet k;
  fuzz::TBemenet be(data, size);
  const uint8_t opc = be.Bajt();
  const bool szintEll = opc & 1;
  const bool kifKelle = !(opc & 2);
  const bool konstKif = opc & 4;
  const int modul = ((opc >> 3) & 3) == 3 ? -1 : (opc >> 3) & 3;
  TElokeszitettSor e = ForrasKodSorElokeszites(be.Maradek(), false, false, true, k.P.Beall.Behuzas);
  if (!e.Hiba.empty()) return 0;
  k.P.Futtato = szintEll ? nullptr : &k.Bill;
  TKifEredmenyRek er;
  (void)KifKiertFuttatas(k.P, e.Sor, konstKif, szintEll, er, modul, kifKelle);
  k.P.FValtHiv.Clear();
  k.P.Futtato = nullptr;
  return 0;
}
