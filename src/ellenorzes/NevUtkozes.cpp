/*
 * Decides whether a new identifier may be declared. DeklaraltAzonositoEll tests form, then
 * reserved words, then clashes, and stops at the first failure; MarLetezo does the clash search
 * over the name lists of the environment.
 */
#include "ellenorzes/NevUtkozes.h"

#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"

namespace {

const std::string& KonstansUzenet() {
  static const std::string s = B("Van már ilyen azonosítójú konstans!");
  return s;
}
const std::string& TipusUzenet() {
  static const std::string s = B("Van már ilyen azonosítójú típus!");
  return s;
}
const std::string& ValtozoUzenet() {
  static const std::string s = B("Van már ilyen azonosítójú változó!");
  return s;
}
const std::string& SzubrutinUzenet() {
  static const std::string s = B("Van már ilyen azonosítójú szubrutin!");
  return s;
}

bool ValtozoLetezik(const TKornyezet& p, std::string_view s, int m) {
  // A bad module index is reported and counts as no clash, so the variable list is not looked up
  // with it.
  if (m < 0 || m >= p.ModulDb()) {
    Ejnye(Fmt(B("MarLetezo: nincs %d. modul!"), m));
    return false;
  }
  return p.ModulValtozok(m).IndexOf(s) >= 0;
}

}  // namespace

bool MarLetezo(const TKornyezet& p, std::string_view s, int fajta, int m, bool csakEzt, std::string& uzenet) {
  uzenet.clear();
  if (fajta < afKonstans || fajta > afSzubrutin) {
    Ejnye(Fmt(B("MarLetezo: ismeretlen fajta (%d)!"), fajta));
    return false;
  }
  // Without csakEzt the scopes accumulate: constants, types, variables,
  // subroutines, up to the kind being declared.
  auto vizsgal = [&](int f) { return csakEzt ? f == fajta : f <= fajta; };
  // With fajta 3 and no csakEzt, constants, types and module m's variables are searched but
  // subroutines are not; with csakEzt only the variables are. The first list holding s gives the
  // message.
  if (vizsgal(afKonstans) && p.Konstansok.IndexOf(s) >= 0) {
    uzenet = KonstansUzenet();
  } else if (vizsgal(afTipus) && p.Tipusok.IndexOf(s) >= 0) {
    uzenet = TipusUzenet();
  } else if (vizsgal(afValtozo) && ValtozoLetezik(p, s, fajta == afSzubrutin ? 0 : m)) {
    // A subroutine identifier is compared with the main program's variables.
    uzenet = ValtozoUzenet();
  } else if (vizsgal(afSzubrutin) && p.Szubrutinok.IndexOf(s) >= 0) {
    uzenet = SzubrutinUzenet();
  }
  // The text was cleared on entry, so a non-empty one means a clash.
  return !uzenet.empty();
}

bool DeklaraltAzonositoEll(const TKornyezet& p, std::string_view s, bool hosszEll, int fajta, int m,
                           std::string& hiba) {
  if (!AzonositoEll(s, hosszEll, hiba)) return false;
  if (FoglaltSzo(s)) {
    static const std::string uz = B("Foglalt azonosító (");
    hiba = uz;
    hiba += s;
    hiba += ")!";
    return false;
  }
  std::string uzenet;
  // The specific message is dropped here; hiba names the identifier instead.
  if (MarLetezo(p, s, fajta, m, false, uzenet)) {
    static const std::string uz = B("Már létező azonosító (");
    hiba = uz;
    hiba += s;
    hiba += ")!";
    return false;
  }
  return true;
}
