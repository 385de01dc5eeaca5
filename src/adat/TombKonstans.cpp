/*
 * Reads the text of an array constant into a TTombKonstans. TombKonstans picks the one- or
 * two-dimensional reader by the opening characters; the two-dimensional reader splits off its rows
 * and hands each to the one-dimensional one, so the element rules are kept in one place. Both
 * clear the result first and fill in dimension, type and counts only after the last check. A
 * refusal returns false with the message in Hiba, and the other fields must not be used then.
 */
#include "adat/TombKonstans.h"

#include "adat/TipusLeiras.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "nyelv/USeged.h"

namespace {

// Calls f for each part of s between commas that stand outside strings,
// character constants ('x') and nested brackets, so that a set or a bracketed
// expression stays one element. Stops when f returns false.
template <class F>
bool VesszonkentiFelbontas(std::string_view s, F&& f) {
  // For "1,[2,3],4" f gets "1", "[2,3]" and "4". The last part is passed on after the loop, so an
  // empty text or a trailing comma yields an empty part, which the callers refuse as a missing
  // element.
  size_t kezd = 0;
  int melyseg = 0;
  bool sztring = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\1') {
      sztring = !sztring;
    } else if (sztring) {
      continue;
    } else if (c == '\'' && i + 2 < s.size() && s[i + 2] == '\'') {
      // Steps over the whole three-character constant, so that ',' or '(' neither splits nor
      // changes the depth.
      i += 2;
    } else if (c == '(' || c == '[') {
      ++melyseg;
    } else if (c == ')' || c == ']') {
      --melyseg;
    } else if (c == ',' && melyseg == 0) {
      if (!f(s.substr(kezd, i - kezd))) return false;
      kezd = i + 1;
    }
  }
  return f(s.substr(kezd));
}

// Whether an element of ordinal uj may follow elements of ordinal regi, and
// the ordinal of the array from then on.
bool ElemTipusEgyeztetes(int& regi, int uj) {
  // regi is widened in place: integers followed by a real turn the array from 1 to 2, characters
  // followed by a string turn it from 3 to 5. Order matters for 67: it may follow 6 or 7, but
  // after a leading 67 only further 67s are accepted.
  if (regi == uj) return true;
  if (regi == 2 && uj == 1) return true;
  if (regi == 1 && uj == 2) return (regi = 2), true;
  if ((regi == 6 || regi == 7) && uj == 67) return true;
  if (regi == 3 && uj == 5) return (regi = 5), true;
  if (regi == 5 && uj == 3) return true;
  return false;
}

const std::string& MeretUzenet() {
  static const std::string uz = Fmt(B("A tömb mérete meghaladja a megengedett korlátot (%d)!"), kTombMaxMeret);
  return uz;
}

void Uresites(TTombKonstans& e) {
  e.Hiba.clear();
  e.Dimenzio = 0;
  e.ElemTipus = 0;
  e.ElemDb = 0;
  e.SorDb = 0;
  e.OszlopDb = 0;
  e.Elemek.clear();
}

bool Hibas(TTombKonstans& e, std::string hiba) {
  e.Hiba = std::move(hiba);
  return false;
}

}  // namespace

bool TombKonstans(std::string_view st, TTombKonstans& e, TKonstKifKiertekelo* kiert, bool egyElemuLehet) {
  if (st.size() < 3) {
    Uresites(e);
    return Hibas(e, Fmt(B("A tömbkonstans csak %d db karaktert tartalmaz!"), st.size()));
  }
  if (st.starts_with("((")) return KetdimTombKonstans(st, e, kiert, egyElemuLehet);
  return EgydimTombKonstans(st, e, kiert, egyElemuLehet);
}

bool EgydimTombKonstans(std::string_view st, TTombKonstans& e, TKonstKifKiertekelo* kiert, bool egyElemuLehet) {
  Uresites(e);
  if (st.size() <= 2) return Hibas(e, B("Túl rövid az egydimenziós tömbkonstans!"));
  if (st.front() != '(') return Hibas(e, B("Hiányzik a tömbkonstans nyitózárójele!"));
  if (st.back() != ')') return Hibas(e, B("Hiányzik a tömbkonstans csukózárójele!"));

  TKonstansFelismeres f;
  int tipus = 0;
  bool jo = VesszonkentiFelbontas(st.substr(1, st.size() - 2), [&](std::string_view elem) {
    elem = Trim(elem);
    if (elem.empty()) return Hibas(e, B("Hiányzó tömbelem!"));
    KonstansFelismeres(elem, f, false, kiert);
    if (!f.Hiba.empty()) return Hibas(e, std::move(f.Hiba));
    if (f.Tipus == tsNincs) return Hibas(e, B("A tömb elemtípusa ismeretlen!"));
    if (!(KeszTip(f.Tipus) || f.Tipus == tsUreshalmaz)) return Hibas(e, B("A tömb elemtípusa nem megengedett!"));
    if (tipus == tsNincs) tipus = f.Tipus;
    else if (!ElemTipusEgyeztetes(tipus, f.Tipus)) return Hibas(e, B("A tömbelemek típusa nem kompatibilis!"));
    e.Elemek.push_back(std::move(f.Szoveg));
    return true;
  });
  if (!jo) {
    e.Elemek.clear();
    return false;
  }
  const int db = static_cast<int>(e.Elemek.size());
  if (db > kTombMaxMeret) return Hibas(e, MeretUzenet());
  // The ordinal is still 67 here only if no element told which kind of set the array holds.
  if (tipus == tsUreshalmaz) return Hibas(e, B("A tömb minden eleme az üreshalmaz!"));
  if (db == 1 && !egyElemuLehet) return Hibas(e, B("Az egydimenziós tömbkonstans elemeinek száma 1!"));
  e.Dimenzio = 1;
  e.ElemTipus = tipus;
  e.ElemDb = db;
  return true;
}

bool KetdimTombKonstans(std::string_view st, TTombKonstans& e, TKonstKifKiertekelo* kiert, bool egyElemuLehet) {
  Uresites(e);
  if (st.size() <= 4) return Hibas(e, B("Túl rövid a kétdimenziós tömbkonstans!"));
  if (st.front() != '(') return Hibas(e, B("Hiányzik a tömbkonstans nyitózárójele!"));
  if (st.back() != ')') return Hibas(e, B("Hiányzik a tömbkonstans csukózárójele!"));

  // One buffer serves all rows: EgydimTombKonstans empties it at its start, so its texts can be
  // moved out after each row.
  TTombKonstans sor;
  int tipus = 0;
  int oszlopDb = 0;
  int sorDb = 0;
  std::vector<std::string> elemek;
  bool jo = VesszonkentiFelbontas(st.substr(1, st.size() - 2), [&](std::string_view s) {
    s = Trim(s);
    if (s.empty()) return Hibas(e, B("Hiányzó tömbelem!"));
    if (!EgydimTombKonstans(s, sor, kiert, egyElemuLehet))
      return Hibas(e, B("Hibás kétdimenziós tömkonstans! ") + sor.Hiba);
    // The first row sets the type and the column count. Types are not widened across rows: a row
    // of integers followed by a row holding a real is refused (1 against 2), though the same mix
    // inside one row is accepted.
    if (sorDb == 0) {
      tipus = sor.ElemTipus;
      oszlopDb = sor.ElemDb;
    } else if (sor.ElemTipus != tipus) {
      return Hibas(e, B("Eltérő típusú tömbelemek!"));
    } else if (sor.ElemDb != oszlopDb) {
      return Hibas(e, B("Eltérő méretűek az egydimenziós tömbkonstansok!"));
    }
    ++sorDb;
    for (auto& x : sor.Elemek) elemek.push_back(std::move(x));
    return true;
  });
  if (!jo) return false;
  // Only the rows are counted here; EgydimTombKonstans has already applied the limit to the
  // columns.
  if (sorDb > kTombMaxMeret) return Hibas(e, MeretUzenet());
  if (sorDb == 1 && !egyElemuLehet) return Hibas(e, B("A kétdimenziós tömbkonstans sorainak száma 1!"));
  e.Dimenzio = 2;
  e.ElemTipus = tipus;
  e.SorDb = sorDb;
  e.OszlopDb = oszlopDb;
  e.Elemek = std::move(elemek);
  return true;
}
