#include "ellenorzes/HibaAttekintes.h"

#include <string_view>
#include <vector>

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "projekt/Projekt.h"

namespace {

int NemUresDb(const std::vector<std::string>& lista) {
  int db = 0;
  for (const auto& s : lista)
    if (!s.empty()) ++db;
  return db;
}

// One section: its title, then "%d. %s" per error with the index shifted by
// elsoSzam, then an empty line. Nothing when the list has no error.
void Szakasz(std::string& szoveg, const std::string& cim, const std::vector<std::string>& lista, int eltolas) {
  if (NemUresDb(lista) == 0) return;
  szoveg += cim;
  szoveg += '\r';
  for (size_t i = 0; i < lista.size(); ++i) {
    if (lista[i].empty()) continue;
    szoveg += Fmt("%d. %s", static_cast<int>(i) + eltolas, lista[i]);
    szoveg += '\r';
  }
  szoveg += '\r';
}

}  // namespace

TSzintEllEredmeny SzintEllEredmeny(const TProjekt& p, bool hiba, bool uzenet) {
  if (hiba) {
    int valtozok = 0;
    int sorok = NemUresDb(p.Program.KonstHibak) + NemUresDb(p.Program.TipusHibak);
    for (const TModulProgram& m : p.Program.Modulok) {
      valtozok += NemUresDb(m.ValtHibak);
      sorok += NemUresDb(m.UtHibak);
    }
    static const std::string kHibas = B("Szintaktikailag hibás a projekt!");
    static const std::string kValtozok = B("Hibás változók száma: %d");
    static const std::string kSorok = B("Hibás sorok száma: %d");
    return {uzHiba, kHibas + '\r' + Fmt(kValtozok, valtozok) + '\r' + Fmt(kSorok, sorok)};
  }
  if (uzenet) return {uzInf, B("Csak figyelmeztető üzenetek vannak a projektben!")};
  return {uzInf, B("Szintaktikailag helyes a projekt!")};
}

std::string HibaAttekintes(const TProjekt& p) {
  std::string szoveg;
  Szakasz(szoveg, B("Konstans hibák:"), p.Program.KonstHibak, 1);
  Szakasz(szoveg, B("Típus hibák:"), p.Program.TipusHibak, 1);
  // Variables are numbered by their table row, which is their index already
  // (row 0 is the header).
  for (int m = 0; m < p.ModulDb(); ++m) {
    std::string lap = m == 0 ? B("Változók") : p.Program.Szubrutinok.Kulcs(m - 1);
    Szakasz(szoveg, Fmt(B("Változó hibák (%s):"), lap), p.Program.Modulok[m].ValtHibak, 0);
  }
  for (int m = 0; m < p.ModulDb(); ++m) {
    std::string lap = m == 0 ? B("Főprogram") : p.Program.Szubrutinok.Kulcs(m - 1);
    Szakasz(szoveg, Fmt(B("Utasítás hibák (%s):"), lap), p.Program.Modulok[m].UtHibak, 1);
  }
  if (!szoveg.empty()) szoveg.pop_back();

  // At most the first lines, each ending with "\r"; "..." after a full count.
  std::string eredmeny;
  int db = 0;
  size_t kezdet = 0;
  while (kezdet < szoveg.size() && db < kAttekintesMaxSor) {
    size_t veg = szoveg.find('\r', kezdet);
    if (veg == std::string::npos) veg = szoveg.size();
    eredmeny.append(szoveg, kezdet, veg - kezdet);
    eredmeny += '\r';
    ++db;
    kezdet = veg + 1;
  }
  if (db == kAttekintesMaxSor) eredmeny += "...";
  return eredmeny;
}

void HibakMegtekintese(TProjekt& p) { UzenetMutat(p.Felulet, uzHiba, HibaAttekintes(p)); }
