#include "projekt/ProjektFajl.h"

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "projekt/Projekt.h"

bool Mentes(TProjekt&, const std::string&, bool) { return false; }

TValasz MentesKerdes(TProjekt& p) {
  if (!p.VoltMod || !p.Beall.Jelolo(jnMentesFigyelmeztetes)) return TValasz::Nem;
  TValasz v = KerdesMutat(p.Felulet, B("Mentsük az aktuális projektet?"));
  if (v == TValasz::Igen) Mentes(p, p.AktProjekt + ".txt", true);
  return v;
}
