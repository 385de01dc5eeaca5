/*
 * Builds a variable's type object from its description, then a matching value object when one is
 * wanted. The type is resolved first, and its sort number picks the value class, with string
 * lengths and array sizes parsed on the way. A description that cannot be used is reported through
 * Ejnye and gives a null value, so Adat can be empty even when a value was asked for.
 */
#include "adat/Valtozo.h"

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/TipusLeiras.h"

TValtozo::TValtozo(const TDeklaraciok& p, std::string azon, std::string_view megadottTipusLeiras,
                   bool kellAdatLetrehozas)
    : Azon(std::move(azon)) {
  // Reads the member Azon, because the parameter azon has already been moved from.
  Tipus = std::make_unique<TTipus>(p, Azon + "_TIPUS", std::string(megadottTipusLeiras));
  if (kellAdatLetrehozas) Adat = ValtozoAdatLetrehozas(p, Tipus->TipusLeiras);
}

TValtozo::~TValtozo() = default;

void TValtozo::Ertekadas(std::string_view adatSt) {
  // Through Ertek(): an output parameter bound to its actual writes the actual.
  TAdat* a = Ertek();
  // Null when KulsoAdat is not set and no value was created; the text is then dropped after the
  // message.
  if (!a) {
    Ejnye(Fmt(B("A változónak (%s) nincs adata az Ertekadas-ban!"), Azon));
    return;
  }
  a->AdatBeallitas(adatSt);
}

std::unique_ptr<TAdat> ValtozoAdatLetrehozas(const TDeklaraciok& p, std::string_view tipusLeiras) {
  std::string d = TipusFeloldas(p, tipusLeiras);
  int k = FeloldottTipusSorszam(d);
  switch (k) {
    case 1: case 2: case 3: case 4: case 6: case 7:
      return EgyszeruAdatLetrehozas({}, k);
    case tsSztring: case tsRovidSztring: {
      int n = 0;
      if (!SztringTipusElemzes(p, d, n).empty()) {
        Ejnye(B("Nem jó a sztringváltozó típusleírása (") + d + ")!");
        return nullptr;
      }
      return std::make_unique<TSztringAdat>(std::string_view(), n);
    }
    case tsTomb: {
      TTombLeiras t;
      if (!TombTipusElemzes(p, d, t).empty()) {
        // t.Dimenzio is also read after a failed parse, just to choose the message.
        if (t.Dimenzio == 1)
          Ejnye(B("Nem jó az egydimenziós tömbváltozó típusleírása (") + d + ")!");
        else
          Ejnye(B("Nem jó a tömbváltozó dimenziója és/vagy mérete(i) (") + d + ")!");
        return nullptr;
      }
      if (t.Dimenzio == 1) return std::make_unique<TEgydimtombAdat>(p, std::string_view(), t.ElemTipus, t.Meret1);
      return std::make_unique<TKetdimtombAdat>(p, std::string_view(), t.ElemTipus, t.Meret1, t.Meret2);
    }
    case tsRekord:
      return std::make_unique<TRekordAdat>(p, d, true);
    case tsSzovFajl:
      return std::make_unique<TSzovFajlAdat>();
    case tsTipFajl:
      return std::make_unique<TTipFajlAdat>();
    default:
      Ejnye(Fmt(B("A változó típusa nem beazonosított (TipSsz:%d)!"), k));
      return nullptr;
  }
}
