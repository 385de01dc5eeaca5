/*
 * Builds a named type: the written description is resolved first, then its ordinal and size come
 * from the resolved text, so that order matters. An oversized type is reported but still
 * constructed, its size clamped to INT_MAX.
 */
#include "adat/Tipus.h"

#include <climits>

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/TipusLeiras.h"

TTipus::TTipus(const TDeklaraciok& p, std::string azon, std::string megadottTipusLeiras)
    : Azon(std::move(azon)), MegadottTipusLeiras(std::move(megadottTipusLeiras)) {
  TipusLeiras = TipusFeloldas(p, MegadottTipusLeiras);
  AlapTipSsz = FeloldottTipusSorszam(TipusLeiras);
  int64_t h = ::Helyigeny(p, TipusLeiras);  // the member hides the free function
  if (h > kTipusMaxHelyigeny) {
    static const std::string kUzenet = B("A típus helyigénye (%d) meghaladja a megengedett korlátot (%d)!");
    Ejnye(Fmt(kUzenet, h, kTipusMaxHelyigeny));
  }
  this->Helyigeny = h > INT_MAX ? INT_MAX : static_cast<int>(h);
}
