#include "adat/KonstansFelismeres.h"

#include "adat/Halmaz.h"
#include "adat/Literal.h"
#include "adat/TipusLeiras.h"
#include "adat/TombKonstans.h"

namespace {

// Only a text whose first and last non-blank characters are the brackets can
// get past JoHalmazKonstans' bracket test, so other texts skip the set readers
// (their refusal carries no message that would be used).
bool SzogletesZarojeles(std::string_view s) {
  size_t eleje = s.find_first_not_of(' ');
  if (eleje == std::string_view::npos) return false;
  size_t vege = s.find_last_not_of(' ');
  return s[eleje] == '[' && s[vege] == ']';
}

}  // namespace

int KonstansFelismeres(std::string_view st, TKonstansFelismeres& e, bool tombLehet, TKonstKifKiertekelo* kiert) {
  e.Tipus = 0;
  e.Hiba.clear();
  e.Szoveg.assign(st);
  int32_t egesz = 0;
  double valos = 0;
  unsigned char kar = 0;
  bool logikai = false;
  if (EgeszKonvertal(st, egesz)) return e.Tipus = 1;
  if (ValosKonvertal(st, valos)) return e.Tipus = 2;
  if (KarakterKonvertal(st, kar)) return e.Tipus = 3;
  if (LogikaiKonvertal(st, logikai)) return e.Tipus = 4;
  if (SztringLiteral(st)) return e.Tipus = 5;
  if (SzogletesZarojeles(st)) {
    // One reading serves the integer-set, character-set and empty-set steps:
    // each accepts exactly the kinds named, and all three pass on the same message.
    THalmazKonstans h;
    if (JoHalmazKonstans(st, h)) {
      if (h.Tipus == tsEgeszhalmaz && h.EgeszHalmaz.any()) {
        e.Szoveg = EgeszhalmazToStr(h.EgeszHalmaz);
        return e.Tipus = 6;
      }
      if (h.Tipus == tsKarakterhalmaz && h.KarHalmaz.any()) {
        e.Szoveg = KarakterhalmazToStr(h.KarHalmaz);
        return e.Tipus = 7;
      }
      e.Szoveg = "[]";
      return e.Tipus = 67;
    }
    if (h.HalmazSzeru && !h.Hiba.empty()) {
      e.Hiba = std::move(h.Hiba);
      return e.Tipus = 0;
    }
  }
  if (tombLehet) {
    TTombKonstans t;
    if (TombKonstans(st, t, kiert)) return e.Tipus = 8;
  }
  if (kiert) {
    kiert->KonstKifKiert(st, e);
    return e.Tipus;
  }
  return e.Tipus = 0;
}
