/*
 * Compares an expected program output with the received one, line by line, and builds a line diff
 * of the two. Both jobs split the texts into views of the caller's buffers and copy lines into
 * strings only for the result, so the inputs must live just until the call returns. The comparison
 * stops at the first differing line, and its mode decides which lines count and how they are
 * matched. The diff knows no mode: it matches whole lines exactly, so it can show differences that
 * the comparison accepts.
 */
#include "ertekeles/KimenetOsszevetes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "adat/PontosTizes.h"

namespace {

bool Ures(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The lines of a text; CR LF counts as LF and a final line end adds no line.
std::vector<std::string_view> Sorok(std::string_view s) {
  // An empty text gives no lines at all, while a lone line end gives one empty line.
  std::vector<std::string_view> sorok;
  size_t kezdet = 0;
  while (kezdet < s.size()) {
    size_t veg = s.find('\n', kezdet);
    if (veg == std::string_view::npos) veg = s.size();
    std::string_view sor = s.substr(kezdet, veg - kezdet);
    if (!sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
    sorok.push_back(sor);
    kezdet = veg + 1;
  }
  return sorok;
}

std::vector<std::string_view> Szavak(std::string_view sor) {
  std::vector<std::string_view> szavak;
  size_t i = 0;
  while (i < sor.size()) {
    while (i < sor.size() && Ures(sor[i])) ++i;
    size_t kezdet = i;
    while (i < sor.size() && !Ures(sor[i])) ++i;
    if (i > kezdet) szavak.push_back(sor.substr(kezdet, i - kezdet));
  }
  return szavak;
}

// A number as programs print it: a decimal point or a decimal comma.
bool Szam(std::string_view s, double& v) {
  std::string t(s);
  // Each comma becomes a point, so "1,234" is read as 1.234, not as a thousand.
  std::replace(t.begin(), t.end(), ',', '.');
  std::string_view szam(t);
  if (!szam.empty() && szam[0] == '+') szam.remove_prefix(1);
  return TizesSzamOlvas(szam, v);
}

bool SzoEgyezik(std::string_view e, std::string_view k, const TOsszevetes& o) {
  if (e == k) return true;
  if (o.Mod != TOsszevetesMod::Valos) return false;
  double a = 0, b = 0;
  // The tolerance is absolute up to an expected size of 1 and relative above it: with Tures 0.01,
  // an expected 0.5 allows 0.01 and an expected 200 allows 2.
  return Szam(e, a) && Szam(k, b) && std::fabs(b - a) <= o.Tures * std::max(1.0, std::fabs(a));
}

bool SorEgyezik(std::string_view e, std::string_view k, const TOsszevetes& o) {
  if (o.Mod == TOsszevetesMod::Pontos) return e == k;
  const auto se = Szavak(e), sk = Szavak(k);
  if (se.size() != sk.size()) return false;
  for (size_t i = 0; i < se.size(); ++i)
    if (!SzoEgyezik(se[i], sk[i], o)) return false;
  return true;
}

// The lines that take part: every line exactly, or the non-blank ones.
std::vector<std::string_view> Osszevetendo(std::string_view s, TOsszevetesMod mod) {
  std::vector<std::string_view> sorok = Sorok(s);
  if (mod != TOsszevetesMod::Pontos)
    std::erase_if(sorok, [](std::string_view sor) { return std::all_of(sor.begin(), sor.end(), Ures); });
  return sorok;
}

}  // namespace

bool OsszevetesModNevbol(std::string_view nev, TOsszevetesMod& mod) {
  for (TOsszevetesMod m : {TOsszevetesMod::Pontos, TOsszevetesMod::Szokozturo, TOsszevetesMod::Valos})
    if (nev == OsszevetesModNev(m)) {
      // Written only on a match; for an unknown name the caller's value stays as it was.
      mod = m;
      return true;
    }
  return false;
}

const char* OsszevetesModNev(TOsszevetesMod mod) {
  switch (mod) {
    case TOsszevetesMod::Pontos: return "pontos";
    case TOsszevetesMod::Szokozturo: return "szokoz";
    case TOsszevetesMod::Valos: return "valos";
  }
  return "szokoz";
}

TOsszevetesEredmeny KimenetOsszevetes(std::string_view elvart, std::string_view kapott, const TOsszevetes& o) {
  const auto e = Osszevetendo(elvart, o.Mod), k = Osszevetendo(kapott, o.Mod);
  TOsszevetesEredmeny r;
  const size_t n = std::max(e.size(), k.size());
  for (size_t i = 0; i < n; ++i) {
    std::string_view se = i < e.size() ? e[i] : std::string_view();
    std::string_view sk = i < k.size() ? k[i] : std::string_view();
    // Both lines must exist: a missing line is passed on as empty text and would otherwise equal a
    // real empty line in Pontos mode.
    if (i < e.size() && i < k.size() && SorEgyezik(se, sk, o)) continue;
    // Counted from 1 among the lines that take part, so outside Pontos mode blank lines are not
    // counted.
    r.Sor = static_cast<int>(i) + 1;
    r.Elvart = std::string(se);
    r.Kapott = std::string(sk);
    return r;
  }
  r.Egyezik = true;
  return r;
}

std::vector<TDiffSor> SorDiff(std::string_view elvart, std::string_view kapott, size_t maxSor, bool* csonkitva) {
  auto e = Sorok(elvart), k = Sorok(kapott);
  // The limit also bounds the table below, whose size grows with the product of the two line
  // counts.
  if (csonkitva) *csonkitva = e.size() > maxSor || k.size() > maxSor;
  if (e.size() > maxSor) e.resize(maxSor);
  if (k.size() > maxSor) k.resize(maxSor);
  // The common head and tail need no table; the rest is a longest common
  // subsequence table of the middle.
  size_t eleje = 0;
  while (eleje < e.size() && eleje < k.size() && e[eleje] == k[eleje]) ++eleje;
  // Counting only what the head left over keeps a line from being used twice, which would make n
  // or m wrap around.
  size_t vege = 0;
  while (vege < e.size() - eleje && vege < k.size() - eleje && e[e.size() - 1 - vege] == k[k.size() - 1 - vege]) ++vege;
  const size_t n = e.size() - eleje - vege, m = k.size() - eleje - vege;
  std::vector<uint32_t> t((n + 1) * (m + 1), 0);
  auto T = [&](size_t i, size_t j) -> uint32_t& { return t[i * (m + 1) + j]; };
  // T(i, j) is the longest common subsequence length of the middles from i and j on. Filling runs
  // backwards because a cell needs its later neighbours; the extra last row and column stay 0.
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      T(i, j) = e[eleje + i] == k[eleje + j] ? T(i + 1, j + 1) + 1 : std::max(T(i + 1, j), T(i, j + 1));
  std::vector<TDiffSor> d;
  for (size_t i = 0; i < eleje; ++i) d.push_back({TDiffSor::Azonos, std::string(e[i])});
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && e[eleje + i] == k[eleje + j]) {
      d.push_back({TDiffSor::Azonos, std::string(e[eleje + i])});
      ++i, ++j;
    } else if (i < n && (j == m || T(i + 1, j) >= T(i, j + 1))) {
      d.push_back({TDiffSor::Elvart, std::string(e[eleje + i++])});
    } else {
      d.push_back({TDiffSor::Kapott, std::string(k[eleje + j++])});
    }
  }
  for (size_t x = e.size() - vege; x < e.size(); ++x) d.push_back({TDiffSor::Azonos, std::string(e[x])});
  return d;
}
