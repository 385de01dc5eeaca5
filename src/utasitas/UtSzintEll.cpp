#include "utasitas/UtSzintEll.h"

#include "adat/Valtozo.h"
#include "projekt/Projekt.h"

std::string UtSzintEll(TProjekt& p, std::string_view, int, int, std::unique_ptr<TUtasitas>& ut) {
  p.FValtHiv.Clear();
  ut.reset();
  return "stub";
}

std::string ValtHivListaEll(TProjekt&, std::string_view, int, std::string_view, bool, TDinamikusKifRekTomb& valtHiv,
                            bool& zaroVesszo) {
  valtHiv.clear();
  zaroVesszo = false;
  return "stub";
}
