/*
 * Turns the text of a set constant into a 256-bit map and a map back into text. Reading runs in
 * two passes over a blank-free copy: intervals are cut out first, then single elements from the
 * front, until only "[]" is left. Both passes share one kind variable, which the first accepted
 * item fixes, and one bit map. The converters wrap that reader and filter on the kind it reports;
 * the writers scan a map for runs of neighbouring codes and join their texts.
 */
#include "adat/Halmaz.h"

#include "adat/TipusLeiras.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/Literal.h"

namespace {

// Rebuilds "lo..hi" from the two bounds, so the pattern needs just one placeholder.
std::string IntervallumUzenet(const std::string& minta, std::string_view also, std::string_view felso) {
  std::string intervallum(also);
  intervallum += "..";
  intervallum += felso;
  return Fmt(minta, intervallum);
}

// One bound or element: which of the two kinds it is and its code.
struct TElem {
  // At most one of the two flags is set; both stay false when the text reads as neither kind, and
  // Kod then means nothing.
  bool Egesz = false;
  bool Karakter = false;
  int Kod = 0;
};

// The integer reading is tried first, so a text that both conversions would accept counts as an
// integer.
TElem ElemOlvasas(std::string_view s) {
  TElem e;
  int32_t b = 0;
  unsigned char k = 0;
  if (BajtKonvertal(s, b)) {
    e.Egesz = true;
    e.Kod = b;
  } else if (KarakterKonvertal(s, k)) {
    e.Karakter = true;
    e.Kod = k;
  }
  return e;
}

// Every run text ends with a comma, and the last one is overwritten by the closing bracket:
// members 1, 2, 3 and 5 give "[1..3,5," and then "[1..3,5]". With no members only "[" is there, so
// the bracket is appended instead.
std::string HalmazToStr(const THalmaz& h, bool karakter) {
  std::string ki = "[";
  int k = 0;
  while (k < 256) {
    if (!h.test(k)) {
      ++k;
      continue;
    }
    int vege = k;
    while (vege + 1 < 256 && h.test(vege + 1)) ++vege;
    ki += HalmazelemSorozatToStr(k, vege, karakter);
    k = vege + 1;
  }
  if (ki.size() == 1) ki.push_back(']');
  else ki.back() = ']';
  return ki;
}

}  // namespace

// The text is worked on as a copy, intervals first, each item cut out with
// one adjoining comma, exactly in the order that decides which message a
// faulty constant gets.
bool JoHalmazKonstans(std::string_view s, THalmazKonstans& e) {
  static const std::string tulKeves = B("Túl kevés karakter!");
  static const std::string hianyzoZarojel = B("Hiányzó szögletes zárójel!");
  static const std::string hianyzoHatar = B("Hiányzó intervallumhatár!");
  static const std::string elteroTipusu = B("Az intervallum (%s) határai eltérő típusúak!");
  static const std::string rosszIntervallum = B("Nem megfelelő intervallum (%s)!");
  static const std::string rosszElem = B("Nem megfelelő halmazelem (%s)!");

  // Clears results left from an earlier call, since e may be reused; a failure further down
  // therefore leaves Tipus 0 and both maps empty.
  e.Hiba.clear();
  e.HalmazSzeru = false;
  e.Tipus = 0;
  e.KarHalmaz.reset();
  e.EgeszHalmaz.reset();

  std::string t;
  t.reserve(s.size());
  // Blanks vanish inside items too, so "[1 2]" is read as the one element 12.
  for (char c : s)
    if (c != ' ') t.push_back(c);
  if (t.size() <= 1) {
    e.Hiba = tulKeves;
    return false;
  }
  if (t.front() != '[' || t.back() != ']') {
    e.Hiba = hianyzoZarojel;
    return false;
  }
  // Stays true even if an item is refused later, which lets callers tell a faulty set from a text
  // that is no set at all.
  e.HalmazSzeru = true;
  if (t == "[]") {
    e.Tipus = 67;
    return true;
  }

  THalmaz jelzok;
  // An interval decides the kind even when an element stands before it: with a character element
  // followed by 1..3, the set is an integer set and the element is the one reported.
  int tipus = 0;

  // Intervals. The text always starts with "[" and ends with "]", so both
  // searches below stop inside it.
  for (size_t pont = t.find(".."); pont != std::string::npos; pont = t.find("..")) {
    // The bound starts after the nearest comma or bracket to the left. In "[..5]" that is the
    // position of the dots themselves, so the lower bound comes out empty and is refused below.
    size_t alsoKezd = t.find_last_of(",[", pont == 0 ? 0 : pont - 1) + 1;
    size_t felsoKezd = pont + 2;
    size_t felsoVeg = t.find_first_of(",]", felsoKezd);
    if (felsoVeg == std::string::npos) felsoVeg = t.size();  // cannot happen: t ends with "]"
    std::string_view also(t.data() + alsoKezd, pont - alsoKezd);
    std::string_view felso(t.data() + felsoKezd, felsoVeg - felsoKezd);
    if (also.empty() || felso.empty()) {
      e.Hiba = hianyzoHatar;
      return false;
    }
    TElem a = ElemOlvasas(also);
    TElem f = ElemOlvasas(felso);
    if (tipus == tsNincs) {
      if (a.Egesz && f.Egesz) tipus = 6;
      else if (a.Karakter && f.Karakter) tipus = 7;
      else if ((a.Egesz && f.Karakter) || (a.Karakter && f.Egesz)) {
        e.Hiba = IntervallumUzenet(elteroTipusu, also, felso);
        return false;
      } else {
        e.Hiba = IntervallumUzenet(rosszIntervallum, also, felso);
        return false;
      }
    } else {
      // Once the kind is fixed, bounds of differing kinds and bounds of the other kind get the
      // same message.
      bool jo = tipus == tsEgeszhalmaz ? (a.Egesz && f.Egesz) : (a.Karakter && f.Karakter);
      if (!jo) {
        e.Hiba = IntervallumUzenet(rosszIntervallum, also, felso);
        return false;
      }
    }
    // Runs zero times when the lower bound is the greater; overlapping intervals just set the same
    // bits again.
    for (int k = a.Kod; k <= f.Kod; ++k) jelzok.set(k);
    // Cut out the interval with the comma before it, or else the one after it.
    size_t tol = alsoKezd;
    size_t ig = felsoVeg;  // exclusive
    // Taking one comma keeps the rest well formed: "[5,1..3]" and "[1..3,5]" both become "[5]".
    // The index tol - 1 is at least 0 because t starts with "[". The views also and felso point
    // into t and must not be used after the erase.
    if (t[tol - 1] == ',') --tol;
    else if (ig < t.size() && t[ig] == ',') ++ig;
    t.erase(tol, ig - tol);
  }

  // Single elements, from the front.
  while (t != "[]") {
    size_t vesszo = t.find(',');
    // For "[5,7]" vege is 2, the element is "5" and the erase takes it with its comma, leaving
    // "[7]"; the last element ends before the bracket and leaves "[]".
    size_t vege = vesszo == std::string::npos ? t.size() - 1 : vesszo;
    std::string_view elem(t.data() + 1, vege - 1);
    TElem el = ElemOlvasas(elem);
    bool jo = tipus == tsNincs ? (el.Egesz || el.Karakter) : (tipus == tsEgeszhalmaz ? el.Egesz : el.Karakter);
    if (!jo) {
      e.Hiba = Fmt(rosszElem, elem);
      return false;
    }
    if (tipus == tsNincs) tipus = el.Egesz ? tsEgeszhalmaz : tsKarakterhalmaz;
    jelzok.set(el.Kod);
    t.erase(1, vesszo == std::string::npos ? vege - 1 : vege);
  }

  // "[]" has returned already, so at least one item was accepted by now and has fixed the kind.
  if (tipus == tsNincs) {
    Ejnye(B("JoHalmazKonstans: a halmazkonstans típusa nem dőlt el!"));
    return false;
  }
  // Intervals whose upper bound is below the lower one denote no element:
  // such a constant is the empty set, whatever kind its bounds are.
  if (jelzok.none()) {
    e.Tipus = 67;
    return true;
  }
  e.Tipus = tipus;
  if (tipus == tsEgeszhalmaz) e.EgeszHalmaz = jelzok;
  else e.KarHalmaz = jelzok;
  return true;
}

// The message and the flag are passed on in every case, but h is written only on success. A valid
// set of the other kind gives false with an empty message. For kind 67 the map copied is the
// cleared one.
bool EgeszhalmazKonvertal(std::string_view s, THalmaz& h, std::string& hiba, bool& halmazSzeru) {
  THalmazKonstans e;
  bool jo = JoHalmazKonstans(s, e);
  hiba = std::move(e.Hiba);
  halmazSzeru = e.HalmazSzeru;
  if (!jo || (e.Tipus != tsEgeszhalmaz && e.Tipus != tsUreshalmaz)) return false;
  h = e.EgeszHalmaz;
  return true;
}

bool KarakterhalmazKonvertal(std::string_view s, THalmaz& h, std::string& hiba, bool& halmazSzeru) {
  THalmazKonstans e;
  bool jo = JoHalmazKonstans(s, e);
  hiba = std::move(e.Hiba);
  halmazSzeru = e.HalmazSzeru;
  if (!jo || (e.Tipus != tsKarakterhalmaz && e.Tipus != tsUreshalmaz)) return false;
  h = e.KarHalmaz;
  return true;
}

bool UreshalmazKonvertal(std::string_view s, std::string& hiba, bool& halmazSzeru) {
  THalmazKonstans e;
  bool jo = JoHalmazKonstans(s, e);
  hiba = std::move(e.Hiba);
  halmazSzeru = e.HalmazSzeru;
  return jo && e.Tipus == tsUreshalmaz;
}

bool EgeszhalmazKonvertal(std::string_view s, THalmaz& h) {
  std::string hiba;
  bool halmazSzeru = false;
  return EgeszhalmazKonvertal(s, h, hiba, halmazSzeru);
}

bool KarakterhalmazKonvertal(std::string_view s, THalmaz& h) {
  std::string hiba;
  bool halmazSzeru = false;
  return KarakterhalmazKonvertal(s, h, hiba, halmazSzeru);
}

std::string EgeszhalmazToStr(const THalmaz& h) { return HalmazToStr(h, false); }

std::string KarakterhalmazToStr(const THalmaz& h) { return HalmazToStr(h, true); }

// The trailing comma is part of the result, and HalmazToStr relies on it. Bounds 97 and 99 as
// characters give "#97..#99,", while 5 and 5 as integers give "5,".
std::string HalmazelemSorozatToStr(int also, int felso, bool karakter) {
  if (also < 0 || felso < 0 || felso < also) {
    Ejnye(Fmt(B("HalmazelemSorozatToStr: hibás határok (%d..%d)!"), also, felso));
    return {};
  }
  std::string ki;
  if (karakter) ki.push_back('#');
  ki += EgeszToStr(also);
  if (felso != also) {
    ki += "..";
    if (karakter) ki.push_back('#');
    ki += EgeszToStr(felso);
  }
  ki.push_back(',');
  return ki;
}
