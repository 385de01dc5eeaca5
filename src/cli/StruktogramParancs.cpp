#include "cli/StruktogramParancs.h"

#include "cli/Parancssor.h"
#include "felulet/RendszerJelzes.h"
#include "projekt/Projekt.h"
#include "struktogram/Folyamatabra.h"
#include "struktogram/Struktogram.h"
#include "struktogram/StruktogramSvg.h"

int CliStruktogram(TProjekt& p, const TCliOpciok& o, std::FILE* hiba) {
  const int m = o.Modul.empty() ? 0 : StruktogramModul(p, o.Modul);
  if (m < 0) {
    std::fprintf(hiba, "Hiba: Nincs ilyen modul a projektben (%s)!\n", o.Modul.c_str());
    return kKilepesMegnyitas;
  }
  // As the run commands check: only errors are reported.
  const int kod = CliEllenorzes(p, true, hiba);
  const TStruktogram s = StruktogramEpites(p, m);
  const std::string svg = o.Folyamatabra ? FolyamatabraSvg(s, p.ModulNev(m)) : StruktogramSvg(s, p.ModulNev(m));
  bool irva = false;
  {
    // A write past a file size limit is a write error, not the end of the process.
    TFajlMeretJelzesNelkul meretJelzes;
    irva = SvgFajlIras(o.Svg, svg);
  }
  if (!irva) {
    std::fprintf(hiba, "Hiba: Fájl (%s) írási hiba!\n", o.Svg.c_str());
    return kKilepesMegnyitas;
  }
  if (!s.Teljes())
    std::fprintf(hiba, "Figyelmeztetés: %s\n", (o.Folyamatabra ? FolyamatabraOka(s) : s.Ok).c_str());
  std::fflush(hiba);
  return kod != kKilepesRendben || !s.Teljes() ? kKilepesSzintHiba : kKilepesRendben;
}
