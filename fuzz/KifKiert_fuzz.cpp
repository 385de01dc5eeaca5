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
  TVeletlen& Veletlen() override { return gen_; }

 private:
  TVeletlen gen_;
};

struct TFuzzKornyezet {
  fuzz::TCsendesFelulet Felulet;
  TBelsoHibaCel Cel{Felulet};
  TProjekt P{Felulet};
  TBillStub Bill;

  TFuzzKornyezet() {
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
    // Records take no value text: their fields are set one by one.
    Pont(P.Program.Fo().Valtozok.Keres("P")->Ertek(), 7, 8);
    auto* szt = static_cast<TEgydimtombAdat*>(P.Program.Fo().Valtozok.Keres("SZT")->Ertek());
    for (int i = 0; i < 3; ++i) Pont(szt->Adat.Elem(i), 2 * i + 1, 2 * i + 2);
    P.Program.Modulok[1].Valtozok.Keres("A")->Ertekadas("5");
    P.Program.Modulok[3].Valtozok.Keres("K")->Ertekadas("2");
  }
  static void Pont(TAdat* a, int x, int y) {
    auto* r = static_cast<TRekordAdat*>(a);
    r->Mezok[0]->Adat->AdatBeallitas(std::to_string(x));
    r->Mezok[1]->Adat->AdatBeallitas(std::to_string(y));
  }
  void Ertek(const char* azon, const char* ert) {
    TValtozo* v = P.Program.Fo().Valtozok.Keres(azon);
    if (!v) std::abort();
    v->Ertekadas(ert);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFuzzKornyezet k;
  fuzz::TBemenet be(data, size);
  const uint8_t opc = be.Bajt();
  const bool szintEll = opc & 1;
  const bool kifKelle = !(opc & 2);
  const bool konstKif = kifKelle && (opc & 4);  // a constant expression is never a reference
  const int modul = ((opc >> 3) & 3) == 3 ? -1 : (opc >> 3) & 3;
  TElokeszitettSor e = ForrasKodSorElokeszites(be.Maradek(), false, false, true, k.P.Program.Beall.Behuzas);
  if (!e.Hiba.empty()) return 0;
  TKifEredmenyRek er;
  // As in a statement, a text reaches the run-time analysis only once it
  // passed the check.
  const bool jo = KifKiertFuttatas(k.P.Program, e.Sor, konstKif, true, er, modul, kifKelle).empty();
  k.P.Program.FValtHiv.Clear();
  if (!szintEll && jo) {
    k.P.Program.Futtato = &k.Bill;
    (void)KifKiertFuttatas(k.P.Program, e.Sor, konstKif, false, er, modul, kifKelle);
  }
  k.P.Program.FValtHiv.Clear();
  k.P.Program.Futtato = nullptr;
  return 0;
}
