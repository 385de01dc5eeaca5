#pragma once
// The expression analyser's messages and text pieces (UKifKiert.cpp), in
// the internal code.
#include <string>

namespace kifkiert {

// The analyser's messages and text pieces; each name says which it picks.
enum TKaUz : int {
  kaHianyzoKifejezes, kaNemEgyValtozohivatkozas, kaKonstKifbenValtozo, kaNemMegengedettKarsor,
  kaSzintaktikailagHibas, kaHibasFejsoruFgv, kaNemFuggveny, kaFgvIttNemHasznalhato,
  kaNemletezoFgv, kaDefinialatlanValtozo, kaFajlvaltozoEleje, kaFajlvaltozoVege,
  kaTombRekordHivatkozas, kaHianyzoHivasZarojel, kaNemMegfeleloKarakter, kaKifejezesSzo,
  kaValtozohivatkozasSzo, kaBillentyuzetNemErheto,
  kaSzintaktikailagHelyes, kaEkezetesBetuk, kaElteroTipusok,
  kaUzDb
};

const std::string& Uz(TKaUz i);

}  // namespace kifkiert
