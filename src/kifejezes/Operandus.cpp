#include "kifejezes/Operandus.h"

#include <algorithm>

#include "adat/Konstans.h"
#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/Halmaz.h"
#include "adat/Literal.h"
#include "nyelv/Azonosito.h"
#include "kifejezes/Kornyezet.h"

namespace {

constexpr char kStr = '\1';

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }
bool Kisbetu(char c) { return c >= 'a' && c <= 'z'; }

// Ordinal of a numeric candidate: an integer text that does not fit is a real.
int SzamTipus(std::string_view s, bool valosJelolt) {
  int32_t i = 0;
  double d = 0;
  if (!valosJelolt && EgeszKonvertal(s, i)) return 1;
  return ValosKonvertal(s, d) ? 2 : 0;
}

void Felismeres(std::string_view s, char elso, bool valosJelolt, bool karJelolt, TOperandus& o) {
  unsigned char k = 0;
  bool b = false;
  if (karJelolt) {
    o.Tipus = KarakterKonvertal(s, k) ? 3 : 0;
    return;
  }
  switch (elso) {
    case '#': o.Tipus = KarakterKonvertal(s, k) ? 3 : 0; return;
    case kStr: o.Tipus = SztringLiteral(s) ? 5 : 0; return;
    case '[': {
      THalmazKonstans h;
      if (JoHalmazKonstans(s, h)) o.Tipus = h.Tipus;
      else o.Hiba = std::move(h.Hiba);
      return;
    }
    default:
      if (Kisbetu(elso)) o.Tipus = LogikaiKonvertal(s, b) ? 4 : 0;
      else o.Tipus = SzamTipus(s, valosJelolt);
  }
}

// Right operand: [kezd, return) of kif, 0-based.
size_t JobbVege(std::string_view kif, size_t kezd, bool szokoz, bool szoOperator, bool& valos) {
  const size_t n = kif.size();
  char c = kif[kezd];
  size_t i = kezd;
  // A blank between a word operator and a sign is left where a value was put
  // after the operator ("7 MOD -2" from 7 MOD B): the sign belongs to the number.
  const bool elojeles =
      (c == '+' || c == '-') && (!szokoz || (szoOperator && kezd + 1 < n && Szamjegy(kif[kezd + 1])));
  if (Szamjegy(c) || elojeles) {
    ++i;
    bool pont = false;
    while (i < n) {
      char d = kif[i];
      if (Szamjegy(d)) {
        ++i;
      } else if (d == '.' && !pont) {
        pont = valos = true;
        ++i;
      } else if (d == 'E') {
        // The analyser's reals have exactly a sign and four digits after "E".
        valos = true;
        i = std::min(n, i + 6);
        break;
      } else {
        break;
      }
    }
    return i;
  }
  if (c == '#') {
    ++i;
    while (i < n && Szamjegy(kif[i])) ++i;
    return i;
  }
  if (Kisbetu(c)) {
    while (i < n && Kisbetu(kif[i])) ++i;
    return i;
  }
  if (c == kStr) {
    size_t z = kif.find(kStr, kezd + 1);
    return z == std::string_view::npos ? n : z + 1;
  }
  if (c == '[') {
    size_t z = kif.find(']', kezd + 1);
    return z == std::string_view::npos ? n : z + 1;
  }
  return kezd;
}

// Left operand ending at veg (0-based, inclusive): its first index, or veg + 1
// when nothing is taken.
size_t BalKezd(std::string_view kif, size_t veg, bool& valos, bool& kar) {
  char c = kif[veg];
  size_t i = veg;  // first index taken so far
  if (Szamjegy(c)) {
    bool pont = false;
    bool ebetu = false;
    while (i > 0) {
      char d = kif[i - 1];
      if (Szamjegy(d)) {
        --i;
      } else if (d == '.' && !pont) {
        pont = valos = true;
        --i;
      } else if (d == '#' && !pont) {
        kar = true;
        --i;
        break;
      } else if (d == 'E' && !ebetu) {
        ebetu = valos = true;
        --i;
        // "1.E+5" as the rightward scan and the literal reader take it.
        const bool pontElotte = !pont && i >= 2 && kif[i - 1] == '.' && Szamjegy(kif[i - 2]);
        // No number before the "E" (E+2+2 as the user wrote it): the
        // candidate then fails its conversion with the ordinary message.
        if (i == 0 || !(Szamjegy(kif[i - 1]) || pontElotte)) break;
      } else if (d == '+' || d == '-') {
        --i;
        // The sign of an exponent: the "E" left of it continues the number.
        if (!ebetu && i > 0 && kif[i - 1] == 'E') continue;
        break;
      } else {
        break;
      }
    }
    return i;
  }
  if (Kisbetu(c)) {
    while (i > 0 && Kisbetu(kif[i - 1])) --i;
    return i;
  }
  if (c == kStr) {
    size_t z = veg == 0 ? std::string_view::npos : kif.rfind(kStr, veg - 1);
    return z == std::string_view::npos ? 0 : z;
  }
  if (c == ']') {
    size_t z = veg == 0 ? std::string_view::npos : kif.rfind('[', veg - 1);
    return z == std::string_view::npos ? 0 : z;
  }
  return veg + 1;
}

}  // namespace

bool OperandusKiszed(std::string_view kif, int s, int e, bool jobbra, TOperandus& o) {
  static const std::string hianyzo = B("Hiányzó operandus!");
  o = TOperandus{};
  const long n = static_cast<long>(kif.size());
  bool valos = false;
  bool kar = false;
  long kezd = 0;  // 0-based, half-open [kezd, veg)
  long veg = 0;
  if (jobbra) {
    long i = e;  // 0-based index of the character after the operator
    if (i >= 0 && i < n && kif[i] == ' ') {
      o.Szokoz = true;
      ++i;
    }
    if (i >= 0 && i < n) {
      kezd = i;
      // Blanks survive beside the word operators and "%" (compaction keeps them).
      const char utolso = e >= 1 && e <= n ? kif[static_cast<size_t>(e) - 1] : ' ';
      const bool szoOperator = NagyBetuKar(utolso) || utolso == '%';
      veg = static_cast<long>(JobbVege(kif, static_cast<size_t>(i), o.Szokoz, szoOperator, valos));
    }
  } else {
    long i = s - 2;  // 0-based index of the character before the operator
    if (i >= 0 && i < n && kif[i] == ' ') {
      o.Szokoz = true;
      --i;
    }
    if (i >= 0 && i < n) {
      veg = i + 1;
      kezd = static_cast<long>(BalKezd(kif, static_cast<size_t>(i), valos, kar));
    }
  }
  if (veg <= kezd) {
    o.Hiba = hianyzo;
    return false;
  }
  o.Kezd = static_cast<int>(kezd) + 1;
  o.Veg = static_cast<int>(veg);
  o.Szoveg = kif.substr(static_cast<size_t>(kezd), static_cast<size_t>(veg - kezd));
  Felismeres(o.Szoveg, o.Szoveg.front(), valos, kar, o);
  return o.Hiba.empty();
}

int EredmenyBeiras(std::string& kif, int tol, int ig, int tipus, std::string_view eredmeny, bool fiktivValtozo) {
  if (!fiktivValtozo) {
    if (!(KeszTip(tipus) || tipus == tsRovidSztring || tipus == tsUreshalmaz))
      Ejnye(Fmt(B("Rossz eredménytípus (%d)!"), tipus));
    else if (tipus == tsKarakter && (eredmeny.empty() || eredmeny.front() != '#'))
      Ejnye(Fmt(B("A karakter típusú eredmény (%s) nem #-tel kezdődik!"), eredmeny));
  }
  const size_t n = kif.size();
  size_t eleje = tol < 1 ? 0 : std::min(n, static_cast<size_t>(tol) - 1);
  size_t vege = ig < 0 ? 0 : std::min(n, static_cast<size_t>(ig));
  if (vege < eleje) vege = eleje;

  std::string_view elotte(kif.data(), eleje);
  std::string_view ertek = eredmeny;
  bool plusz = false;
  if (tipus == tsEgesz || tipus == tsValos) {
    if (!ertek.empty() && ertek.front() == '-') {
      if (!elotte.empty() && (elotte.back() == '+' || elotte.back() == '-')) {
        bool minusz = elotte.back() == '-';
        elotte.remove_suffix(1);
        if (minusz) {
          ertek.remove_prefix(1);
          plusz = !elotte.empty();
        }
      }
    } else if (!elotte.empty() && Szamjegy(elotte.back())) {
      plusz = true;
    }
  }
  // A value written right after a word operator (1 DIV(I-5)) keeps a blank
  // between them, so the two never read as one identifier ("DIV0").
  const bool szokoz = !plusz && !elotte.empty() && !ertek.empty() && (NagyBetuKar(elotte.back()) || elotte.back() == '_') &&
                      (AzonKar(ertek.front()) || ertek.front() == '#');
  // Replaced in place: the text can be long and is rewritten once per step.
  std::string uj;
  uj.reserve(ertek.size() + 2);
  if (szokoz) uj.push_back(' ');
  if (plusz) uj.push_back('+');
  uj.append(ertek);
  const size_t kezd = elotte.size();  // one less when a sign before the span was dropped
  kif.replace(kezd, vege - kezd, uj);
  return static_cast<int>(kezd + (szokoz ? 1 : 0)) + 1;
}

bool KonstansBehelyettesites(const TKornyezet& p, std::string& kif) {
  static const std::string nincsErtek = B("A konstansnak (%s) van típusa, de nincs értéke!");
  size_t start = 0, kezd = 0, hossz = 0;
  while (KovetkezoAzonosito(kif, start, kezd, hossz)) {
    const std::string_view azon(kif.data() + kezd, hossz);
    const int poz = static_cast<int>(kezd) + 1;
    const int vege = poz + static_cast<int>(hossz);  // 1-based position after the identifier
    start = static_cast<size_t>(vege) - 1;
    // A field may share its identifier with a constant: P.N names the field.
    if (poz > 1 && kif[poz - 2] == '.') continue;
    const TKonstans* k = p.Konstansok.Keres(azon);
    if (!k || !k->Adat()) continue;
    const int tipus = k->TipSsz();
    const bool egyszeru = KeszTip(tipus) || tipus == tsUreshalmaz;
    if (!egyszeru) continue;
    if (tipus == tsSztring && static_cast<size_t>(vege) <= kif.size() && kif[vege - 1] == '[') continue;
    std::string ertek = AdatToStr(k->Adat(), 1);
    if (ertek.empty()) {
      Ejnye(Fmt(nincsErtek, azon));
      return false;
    }
    start = static_cast<size_t>(EredmenyBeiras(kif, poz, vege - 1, tipus, ertek)) - 1;
  }
  return true;
}
