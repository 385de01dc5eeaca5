/*
 * Resolves a variable name by searching module m first and then, from a subroutine, module 0, so a
 * subroutine's own variable hides a main-program one of the same name.
 */
#include "kifejezes/Kornyezet.h"

#include "adat/Valtozo.h"
#include "adat/KonstansFelismeres.h"

TKornyezet::TKornyezet(TFelulet& felulet, TBeallRec beall) : Felulet(felulet), Beall(std::move(beall)) {}

TKornyezet::~TKornyezet() = default;

std::optional<TValtozoHely> TKornyezet::ValtozoKeres(std::string_view azon, int m) const {
  if (m < 0 || m >= ModulDb()) return std::nullopt;
  int i = ModulValtozok(m).IndexOf(azon);
  if (i >= 0) return TValtozoHely{m, i};
  if (m > 0) {
    i = ModulValtozok(0).IndexOf(azon);
    if (i >= 0) return TValtozoHely{0, i};
  }
  return std::nullopt;
}
