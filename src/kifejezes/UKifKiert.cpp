#include "kifejezes/UKifKiert.h"

#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

void KifRekAlaphelyzet(TKifRek& r) {
  r.AktKifejezes = r.Kifejezes;
  r.ElsoKiertekeles = true;
  r.EgyValtHiv = false;
  r.VHivAdat = nullptr;
  r.KarInd = 0;
  r.Kiertekelt = false;
  r.KifejezesErt.clear();
  r.KifejezesTip = 0;
  r.KifejezesTipLeir.clear();
  r.KiertSajatFgvHivasDb = 0;
  r.Frissit = false;
}

TKifKiert::TKifKiert(TProjekt& p, std::string_view eredetiKif, bool konstKifIn, bool szintEll, bool kifKelle,
                     int kodIndex)
    : P(p), EredetiKif(eredetiKif), KonstKifIn(konstKifIn), SzintEll(szintEll), KodIndex(kodIndex),
      KifKelle(kifKelle) {}

void TKifKiert::Ellenorzes() {}

std::string KifKiertFuttatas(TProjekt&, std::string_view, bool, bool, TKifEredmenyRek& er, int, bool) {
  er = {};
  return "stub";
}

std::string ListaFelbontas(std::string_view, bool, bool& zaroVesszo, std::vector<std::string>& elemek) {
  zaroVesszo = false;
  elemek.clear();
  return {};
}

std::string AktualisParameterEll(TProjekt&, int, int, const std::vector<std::string>&,
                                 const TSzubrutinFejUtasitas&) {
  return {};
}

bool VanJoSzubFej(const TProjekt&, int) { return false; }
TSzubrutinFejUtasitas* SzubrutinFej(const TProjekt&, int) { return nullptr; }
std::string FiktivValtozoLetrehozas(TProjekt&, std::string_view, TAdat*) { return {}; }
void TKifKonstKiertekelo::KonstKifKiert(std::string_view, TKonstansFelismeres& e) { e = {}; }
void KonstKifKiertekeloTelepites(TProjekt&) {}
