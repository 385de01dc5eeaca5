/*
 * Fetches the project's hints once, gives the first to the batch result even if its text is empty,
 * then prints to hiba just the entries that carry a hint.
 */
#include "cli/CliTippek.h"

#include "cli/Koteg.h"
#include "ellenorzes/Tipp.h"
#include "felulet/Uzenetek.h"
#include "projekt/Projekt.h"

void CliTippek(TProjekt& p, std::FILE* hiba, TCliEredmeny* eredmeny) {
  const std::vector<TTippBejegyzes> tippek = ProjektTippek(p);
  if (eredmeny && !tippek.empty()) eredmeny->Tipp = MegjelenitoSzoveg(tippek.front().Tipp);
  if (!hiba) return;
  for (const TTippBejegyzes& b : tippek) {
    if (b.Tipp.empty()) continue;
    std::fprintf(hiba, "%s: %s\n%s\n", TippHelySzoveg(p, b).c_str(), MegjelenitoSzoveg(b.Uzenet).c_str(),
                 MegjelenitoSzoveg(b.Tipp).c_str());
  }
  std::fflush(hiba);
}
