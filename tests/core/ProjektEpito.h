#pragma once
// Building a project in a test the way a user fills it in: table rows and
// subroutine pages with their code.
#include <string>
#include <vector>

#include "projekt/Projekt.h"

// A variable row of module m, before the table's last (empty) row.
inline void TablazatSor(TProjekt& p, int m, const std::string& azon, const std::string& tipus,
                        const std::string& jelleg) {
  auto& sorok = p.Forras.Modulok[m].Tablazat.Sorok;
  sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", azon, tipus, jelleg, ""});
}

// A new subroutine page with its code; returns its module.
inline int SzubrutinLap(TProjekt& p, const std::string& azon, std::vector<std::string> kod) {
  p.UjSzubrutin(azon);
  p.Forras.Modulok.back().Kod = std::move(kod);
  return p.ModulDb() - 1;
}
