// Argument lists: splitting a list at its commas, and the check of the
// actual parameters of an own subroutine's call against its header.
#include "kifejezes/Parameterlista.h"

#include <array>

#include "adat/TipusLeiras.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "kifejezes/Muveletek.h"
#include "kifejezes/SzubrutinFejRec.h"
#include "kifejezes/UKifKiert.h"
#include "kifejezes/ValtozoHivatkozas.h"
#include "nyelv/USeged.h"

namespace {

// The values index the message array in Uz, so both must keep the same order; kPlUzDb stays last
// because it gives the array's size.
enum TPlUz : int { kHianyzoUtolsoElem, kHianyzoListaelem, kParameterszam, kPlUzDb };

const std::string& Uz(TPlUz i) {
  static const std::array<std::string, kPlUzDb> k = {
      B("Hiányzó elem a lista végén!"),
      B("Hiányzó listaelem!"),
      B("Az aktuális és formális paraméterek száma nem egyezik!"),
  };
  return k[i];
}

}  // namespace

// ---- list splitting -----------------------------------------------------------------------

std::string ListaFelbontas(std::string_view s, bool zaroVesszoLehet, bool& zaroVesszo,
                           std::vector<std::string>& elemek) {
  // Both outputs are reset first, so an empty or blank list returns no message, no elements and
  // zaroVesszo false.
  elemek.clear();
  zaroVesszo = false;
  std::string_view t = Trim(s);
  if (t.empty()) return {};
  if (t.back() == ',') {
    zaroVesszo = true;
    // zaroVesszo is already true here, even though the call fails.
    if (!zaroVesszoLehet) return Uz(kHianyzoUtolsoElem);
    t.remove_suffix(1);
  }
  int melyseg = 0;
  bool sztring = false;
  size_t kezd = 0;
  // The loop runs one step past the text and reads a comma there, so the last element is stored by
  // the same branch as the others. For "a,f(b,c)" the comma at depth 1 is skipped and the elements
  // are "a" and "f(b,c)".
  for (size_t i = 0; i <= t.size(); ++i) {
    char c = i < t.size() ? t[i] : ',';
    if (c == '\1') {
      sztring = !sztring;
      continue;
    }
    if (sztring && i < t.size()) continue;
    if (c == '(' || c == '[') {
      ++melyseg;
    } else if (c == ')' || c == ']') {
      // A surplus closing bracket leaves the depth at 0, so later commas still split.
      if (melyseg > 0) --melyseg;
    } else if (c == ',' && (melyseg == 0 || i == t.size())) {
      std::string_view e = Trim(t.substr(kezd, i - kezd));
      // Only one trailing comma was dropped, so "a,," fails here, and so does a lone "," when a
      // trailing comma is allowed.
      if (e.empty()) {
        elemek.clear();
        return Uz(kHianyzoListaelem);
      }
      elemek.emplace_back(e);
      kezd = i + 1;
    }
  }
  return {};
}

// ---- actual parameters of an own subroutine ---------------------------------------------

std::string AktualisParameterEll(TKornyezet& p, int modul, int szubrutin, const std::vector<std::string>& aktualis,
                                 const TSzubrutinFejRec& fej) {
  (void)szubrutin;
  // Messages stand in pairs: an even index has the numbered text, the next one the text for a
  // single parameter. uzenet relies on this and turns the 0-based n into a 1-based number.
  static const std::array<std::string, 8> k = {
      B("Az aktuális paraméterlista %d. eleme nem változóhivatkozás!"),
      B("Az aktuális paraméter nem változóhivatkozás!"),
      B("Az aktuális és formális paraméterlista %d. elemeinek típusa nem egyezik!"),
      B("Az aktuális és formális paraméter típusa nem egyezik!"),
      B("A formális paraméterlista %d. eleme output jellegű, így az aktuális paraméter csak karakter típusú lehet!"),
      B("A formális paraméter output jellegű, így az aktuális paraméter csak karakter típusú lehet!"),
      B("Az aktuális és formális paraméterlista %d. elemeinek típusa nem kompatibilis!"),
      B("Az aktuális és formális paraméter típusa nem kompatibilis!"),
  };
  // Equal sizes are needed before the loop, which indexes FormPar by the position in aktualis.
  if (aktualis.size() != fej.FormPar.size()) return Uz(kParameterszam);
  const bool tobb = aktualis.size() > 1;
  auto uzenet = [&](int i, size_t n) { return tobb ? Fmt(k[i], static_cast<int>(n) + 1) : k[i + 1]; };
  for (size_t n = 0; n < aktualis.size(); ++n) {
    const TValtozo* formalis = fej.FormPar[n];
    // A parameter beyond the end of FormParOut counts as not output.
    const bool out = n < fej.FormParOut.size() && fej.FormParOut[n];
    std::string h;
    const bool r = EgyValtozoHivatkozas(p, aktualis[n], modul, h);
    // An output parameter needs a variable reference, so an expression is refused before it is
    // analysed.
    if (!r && out) return uzenet(0, n);
    TKifEredmenyRek er;
    std::string uz = KifKiertFuttatas(p, aktualis[n], false, true, er, modul, !r);
    if (!uz.empty()) return uz;
    // Without a formal variable the argument is still analysed, but its type is not compared.
    if (!formalis) continue;
    if (r) {
      std::string formLeiras = formalis->Tipus ? formalis->Tipus->TipusLeiras : std::string();
      // A reference must have the very same type description; compatibility is enough only for
      // other expressions, in the branch below.
      if (er.erTipLeir != formLeiras) return uzenet(2, n);
      if (er.erTipSsz == 53 && out) return uzenet(4, n);
    } else if (!TipusKompatibilis(ValtozoTipSsz(*formalis), er.erTipSsz, true)) {
      return uzenet(6, n);
    }
  }
  return {};
}
