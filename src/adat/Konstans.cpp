/*
 * Builds constant objects, each of which passes its name and two texts to the common base and owns
 * a data object made from the expression text. The simple kinds share one constructor pattern, and
 * a factory picks among them by type ordinal. One- and two-dimensional array constants have
 * constructors of their own, because they also need an element type, and the factory does not make
 * them.
 */
#include "adat/Konstans.h"

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/TipusLeiras.h"

// The data object is built from the base's KifErt, not from the parameter kifErt, which has been
// moved from by then. This works because the base is initialised before the members.
#define BREVIO_EGYSZERU_KONSTANS_CREATE(Osztaly, AdatOsztaly, Mezo)                     \
  Osztaly::Osztaly(std::string azon, std::string stErtek, std::string kifErt)           \
      : TKonstans(std::move(azon), std::move(stErtek), std::move(kifErt)),              \
        Mezo(std::make_unique<AdatOsztaly>(KifErt)) {}

BREVIO_EGYSZERU_KONSTANS_CREATE(TEgeszKonstans, TEgeszAdat, EgeszAdat)
BREVIO_EGYSZERU_KONSTANS_CREATE(TValosKonstans, TValosAdat, ValosAdat)
BREVIO_EGYSZERU_KONSTANS_CREATE(TKarakterKonstans, TKarakterAdat, KarakterAdat)
BREVIO_EGYSZERU_KONSTANS_CREATE(TLogikaiKonstans, TLogikaiAdat, LogikaiAdat)
BREVIO_EGYSZERU_KONSTANS_CREATE(TSztringKonstans, TSztringAdat, SztringAdat)
BREVIO_EGYSZERU_KONSTANS_CREATE(TEgeszhalmazKonstans, TEgeszhalmazAdat, EgeszhalmazAdat)
BREVIO_EGYSZERU_KONSTANS_CREATE(TKarakterhalmazKonstans, TKarakterhalmazAdat, KarakterhalmazAdat)
BREVIO_EGYSZERU_KONSTANS_CREATE(TUreshalmazKonstans, TUreshalmazAdat, UreshalmazAdat)
#undef BREVIO_EGYSZERU_KONSTANS_CREATE

namespace {

// Reports an element ordinal outside 1..7; gives the element type's name
// (empty when it has none).
std::string ElemTipusNev(int elemTip) {
  // The empty name lets the array constructors carry on after the report.
  if (!KeszTip(elemTip)) {
    static const std::string kUzenet = B("Nem jó tömbkonstans elemtípus (%d)!");
    Ejnye(Fmt(kUzenet, elemTip));
    return {};
  }
  return TipusNev(elemTip);
}

}  // namespace

// ElemTip keeps the ordinal as given, even a refused one; the description of the data object is
// then empty. The ordinal is checked before the array value is built from KifErt, so its report
// comes first.
TEgydimtombKonstans::TEgydimtombKonstans(std::string azon, std::string stErtek, std::string kifErt, int elemTip)
    : TKonstans(std::move(azon), std::move(stErtek), std::move(kifErt)), ElemTip(elemTip) {
  std::string nev = ElemTipusNev(elemTip);
  EgydimtombAdat = std::make_unique<TEgydimtombAdat>(KifErt);
  EgydimtombAdat->ElemTipusLeiras = std::move(nev);
}

// Follows the same steps as the one-dimensional constructor and must be kept in line with it.
TKetdimtombKonstans::TKetdimtombKonstans(std::string azon, std::string stErtek, std::string kifErt, int elemTip)
    : TKonstans(std::move(azon), std::move(stErtek), std::move(kifErt)), ElemTip(elemTip) {
  std::string nev = ElemTipusNev(elemTip);
  KetdimtombAdat = std::make_unique<TKetdimtombAdat>(KifErt);
  KetdimtombAdat->ElemTipusLeiras = std::move(nev);
}

// Accepts 1 to 7 and 67, the ordinal JoHalmazKonstans gives a set without members. Any other
// ordinal is reported and yields null, so callers must test the result before using it.
std::unique_ptr<TKonstans> KonstansLetrehozas(std::string azon, std::string stErtek, std::string kifErt,
                                              int tipSsz) {
  switch (tipSsz) {
    case 1: return std::make_unique<TEgeszKonstans>(std::move(azon), std::move(stErtek), std::move(kifErt));
    case 2: return std::make_unique<TValosKonstans>(std::move(azon), std::move(stErtek), std::move(kifErt));
    case 3: return std::make_unique<TKarakterKonstans>(std::move(azon), std::move(stErtek), std::move(kifErt));
    case 4: return std::make_unique<TLogikaiKonstans>(std::move(azon), std::move(stErtek), std::move(kifErt));
    case 5: return std::make_unique<TSztringKonstans>(std::move(azon), std::move(stErtek), std::move(kifErt));
    case 6:
      return std::make_unique<TEgeszhalmazKonstans>(std::move(azon), std::move(stErtek), std::move(kifErt));
    case 7:
      return std::make_unique<TKarakterhalmazKonstans>(std::move(azon), std::move(stErtek), std::move(kifErt));
    case 67:
      return std::make_unique<TUreshalmazKonstans>(std::move(azon), std::move(stErtek), std::move(kifErt));
    default: {
      static const std::string kUzenet = B("A konstans nem kész típusú (%d)!");
      Ejnye(Fmt(kUzenet, tipSsz));
      return nullptr;
    }
  }
}
