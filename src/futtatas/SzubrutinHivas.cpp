#include "futtatas/SzubrutinHivas.h"

#include "futtatas/Futtato.h"
#include "futtatas/Verem.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

std::string SzubrutinHivasKezdes(TFuttato& f, std::string_view h, const TKifRek& r) {
  (void)f; (void)h; (void)r;
  return {};
}

std::string SzubrutinHivasBefejezes(TFuttato& f, bool popMindenkeppen) {
  (void)f; (void)popMindenkeppen;
  return {};
}

bool SajatFgvEredmeny(const TFuttato& f, std::string& erSt, int& erTip) {
  (void)f;
  erSt.clear();
  erTip = 0;
  return false;
}

std::string EljarasHivasVegrehajtas(TFuttato& f, TEljarasHivasUtasitas& u) {
  (void)f; (void)u;
  return {};
}

std::string ReturnVegrehajtas(TFuttato& f, TReturnUtasitas& u) {
  (void)f; (void)u;
  return {};
}

void VeremUrites(TFuttato& f) {
  if (f.Verem) f.Verem->Urites();
}

std::string ParameterAtadas(TProjekt& p, int hivo, const TSzubrutinFejUtasitas& fej,
                            const std::vector<std::string>& aktualis, TVeremElem& e) {
  (void)p; (void)hivo; (void)fej; (void)aktualis; (void)e;
  return {};
}

std::string TFuttato::KifRekKiertekeles(bool kifKelle, TKifRek& r) {
  TKifEredmenyRek er;
  std::string hiba = KifKiertFuttatas(P, r.AktKifejezes, false, false, er, AktUtKodIndex, kifKelle);
  if (!hiba.empty()) return hiba;
  r.KifejezesErt = er.erErt;
  r.KifejezesTip = er.erTipSsz;
  r.KifejezesTipLeir = er.erTipLeir;
  r.VHivAdat = er.erAdat;
  r.KarInd = er.erKarInd;
  r.Kiertekelt = true;
  return {};
}
