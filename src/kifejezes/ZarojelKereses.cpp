#include "kifejezes/ZarojelKereses.h"

#include <algorithm>
#include <limits>

#include "nyelv/Azonosito.h"

bool LegbelsoZarojelesResz(std::string_view t, size_t& nyito, size_t& csuko) {
  TZarojelKereso k;
  return k.Kovetkezo(t, nyito, csuko);
}

bool TZarojelKereso::Kovetkezo(std::string_view t, size_t& nyito, size_t& csuko) {
  if (allapot_ == TAllapot::Folytathato) return Folytatas(t, nyito, csuko);
  return TeljesKereses(t, nyito, csuko);
}

bool TZarojelKereso::Talalt(size_t& nyito, size_t& csuko) const {
  if (allapot_ != TAllapot::Talalt) return false;
  nyito = nyito_;
  csuko = csuko_;
  return true;
}

namespace {

using TNyitott = TZarojelKereso::TNyitott;

bool Zarojel(char c) { return c == '(' || c == ')' || c == '[' || c == ']'; }

// Reads t from kezd, verem holding the open brackets there (outside strings)
// and melyseg the number of them that count. Brackets in strings and in a
// character literal 'x' do not count; a closer that does not match the
// innermost open bracket is ignored. lezart(nyito, csuko, melyseg) is told of
// every counting group closed, with verem as it was before its opener, and
// ends the reading by returning true. The reading also ends when the depth
// goes past korlat. True when lezart ended it.
template <class F>
bool Olvasas(std::string_view t, size_t kezd, std::vector<TNyitott>& verem, int melyseg, int korlat, F&& lezart) {
  bool sztring = false;
  for (size_t i = kezd; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\1') {
      sztring = !sztring;
      continue;
    }
    if (sztring) continue;
    if (c == '\'' && i + 2 < t.size() && t[i + 2] == '\'') {
      i += 2;
      continue;
    }
    if (c == '(' || c == '[') {
      const bool szamit = c == '(' || (i > 0 && AzonKar(t[i - 1]));
      verem.push_back({static_cast<uint32_t>(i), szamit});
      if (szamit && ++melyseg > korlat) return false;
    } else if ((c == ')' || c == ']') && !verem.empty()) {
      const TNyitott e = verem.back();
      if (t[e.Poz] != (c == ')' ? '(' : '[')) continue;
      verem.pop_back();
      if (!e.Szamit) continue;
      if (lezart(static_cast<size_t>(e.Poz), i, melyseg)) return true;
      --melyseg;
    }
  }
  return false;
}

}  // namespace

bool TZarojelKereso::TeljesKereses(std::string_view t, size_t& nyito, size_t& csuko) {
  munka_.clear();
  int legjobb = 0;
  Olvasas(t, 0, munka_, 0, std::numeric_limits<int>::max(), [&](size_t ny, size_t cs, int melyseg) {
    if (melyseg > legjobb) {
      legjobb = melyseg;
      nyito = ny;
      csuko = cs;
      kulso_ = munka_;  // the open brackets around it
    }
    return false;
  });
  if (legjobb == 0) {
    allapot_ = TAllapot::Ures;
    return false;
  }
  Rogzites(t, nyito, csuko, legjobb);
  return true;
}

// No group is deeper than the last one and none as deep starts before the
// resume point, whose reading state is kulso_ outside strings: the first group
// as deep closing after it is the leftmost of the deepest. A deeper one, or
// none as deep, sends the search over the whole text.
bool TZarojelKereso::Folytatas(std::string_view t, size_t& nyito, size_t& csuko) {
  munka_ = kulso_;
  const int melyseg =
      static_cast<int>(std::count_if(munka_.begin(), munka_.end(), [](const TNyitott& e) { return e.Szamit; }));
  const bool talalt = Olvasas(t, elotag_, munka_, melyseg, melyseg_, [&](size_t ny, size_t cs, int m) {
    if (m != melyseg_) return false;
    nyito = ny;
    csuko = cs;
    return true;
  });
  if (!talalt) return TeljesKereses(t, nyito, csuko);
  kulso_ = munka_;
  Rogzites(t, nyito, csuko, melyseg_);
  return true;
}

void TZarojelKereso::Rogzites(std::string_view t, size_t nyito, size_t csuko, int melyseg) {
  allapot_ = TAllapot::Talalt;
  melyseg_ = melyseg;
  nyito_ = nyito;
  csuko_ = csuko;
  // The word before the bracket (a function's name, a reference with its
  // fields) and a sign, which a replacement may take with it.
  size_t p = nyito;
  while (p > 0 && (AzonKar(t[p - 1]) || t[p - 1] == '.')) --p;
  if (p > 0 && (t[p - 1] == '+' || t[p - 1] == '-')) --p;
  elotag_ = p;
}

void TZarojelKereso::Csere(std::string_view t, size_t regiHossz) {
  const bool talalt = allapot_ == TAllapot::Talalt;
  allapot_ = TAllapot::Ures;
  if (!talalt || t.size() + csuko_ + 1 < regiHossz) return;
  // The replacement is t[elotag_, vege): before it the text is as it was,
  // after it the text after the group.
  const size_t vege = csuko_ + 1 + t.size() - regiHossz;
  if (vege < elotag_ || vege > t.size()) return;
  // What follows reads as before only when the literal holds no bracket and
  // no quote mark outside its strings, does not end inside a string, neither
  // it nor an index bracket right after it joins a neighbour ('x' is read
  // over three characters, "[" counts after a digit).
  if ((elotag_ >= 1 && t[elotag_ - 1] == '\'') || (elotag_ >= 2 && t[elotag_ - 2] == '\'')) return;
  bool sztring = false;
  for (size_t i = elotag_; i < vege; ++i) {
    const char c = t[i];
    if (c == '\1') sztring = !sztring;
    else if (!sztring && (Zarojel(c) || c == '\'')) return;
  }
  if (sztring || (vege < t.size() && t[vege] == '[')) return;
  allapot_ = TAllapot::Folytathato;
}
