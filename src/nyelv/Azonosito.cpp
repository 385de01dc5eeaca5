/*
 * Checks the form of identifiers, classifies reserved words and scans texts for identifiers. The
 * word tests share one list and depend on its order, while both scans start outside a string,
 * toggle that state at each \1 character and stop at the first capital letter outside strings.
 */
#include "nyelv/Azonosito.h"

#include <array>

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"

namespace {

// One ordered list; the membership tests are ranges of it.
constexpr std::array<std::string_view, 46> kFoglaltSzavak = {
    // operators 1-6
    "NOT", "AND", "OR", "DIV", "MOD", "IN",
    // standard functions 7-31
    "ABS", "EXP", "LOG", "SIN", "COS", "SQR", "SQRT", "RANDOM", "ASC", "CHR", "STR", "VAL", "VSTR", "INT", "ROUND",
    "LENGTH", "COPY", "POS", "JOBBTOLT", "JOBBTOLTCH", "BALTOLT", "BALTOLTCH", "JELBE", "BILLBE", "FAJLVAN",
    // built-in procedures 32-42
    "KARSZIN", "RANDOMSEED", "INVERZIR", "NORMALIR", "IR", "KIIRAS", "KEPTORLES", "VARAKOZAS", "NYIT", "ZAR",
    "POZICIONAL",
    // file functions 43-45
    "FAJLVEGE", "FAJLMERET", "POZICIO",
    // exponent letter 46
    "E"};

// 1-based position in the list, 0 when absent.
int FoglaltIndex(std::string_view s) {
  for (size_t i = 0; i < kFoglaltSzavak.size(); ++i)
    if (kFoglaltSzavak[i] == s) return static_cast<int>(i) + 1;
  return 0;
}


}  // namespace

bool AzonositoEll(std::string_view s, bool hosszEll, std::string& hiba) {
  static const std::string kElotag = B("Hibás azonosító! ");
  hiba.clear();
  // Without hosszEll only the empty text fails here; that rejection also makes s[0] and substr(1)
  // valid below.
  if (s.empty() || (hosszEll && s.size() > static_cast<size_t>(kAzonositoMaxHossz))) {
    static const std::string uz = B("Nem megfelelő (1-%d) hossz!");
    hiba = kElotag + Fmt(uz, kAzonositoMaxHossz);
  } else if (!NagyBetuKar(s[0])) {
    static const std::string uz = B("Nem angol nagybetűvel kezdődik!");
    hiba = kElotag + uz;
  } else {
    // Stops at the first bad character, so the message names the leftmost one.
    for (char c : s.substr(1)) {
      if (AzonKar(c)) continue;
      static const std::string uz = B("Nem használható karakter (%s)!");
      hiba = kElotag + Fmt(uz, c);
      break;
    }
  }
  return hiba.empty();
}

bool OperatorSzo(std::string_view s) {
  // The operator words are the first six reserved words.
  for (size_t i = 0; i < 6; ++i)
    if (kFoglaltSzavak[i] == s) return true;
  return false;
}

bool StandardFgvNev(std::string_view s) {
  int i = FoglaltIndex(s);
  // Positions 32-42 are procedures and 46 is the exponent letter, so both are left out; inserting
  // a word in the list shifts these bounds.
  return (i >= 7 && i <= 31) || (i >= 43 && i <= 45);
}

bool FoglaltSzo(std::string_view s) { return FoglaltIndex(s) > 0; }

// A start below 1 means the beginning. Leading digits are skipped: "12AB+C" from 1 gives "AB" with
// poz 3. A start inside an identifier returns only its tail, so "ABC" from 2 gives "BC".
std::string ElsoAzonosito(std::string_view s, int start, int& poz) {
  poz = 0;
  bool sztring = false;
  size_t i = start < 1 ? 0 : static_cast<size_t>(start) - 1;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\1') sztring = !sztring;
    else if (!sztring && NagyBetuKar(c)) break;
  }
  if (i >= s.size()) return {};
  size_t j = i;
  while (j < s.size() && AzonKar(s[j])) ++j;
  poz = static_cast<int>(i) + 1;
  return std::string(s.substr(i, j - i));
}

std::string IsmeretlenAzonositoUzenet(std::string_view azon) {
  static const std::string uz = B("Ismeretlen azonosító (%s)!");
  return Fmt(uz, azon);
}

// Same scan as ElsoAzonosito but 0-based and without copying the name. Continuing from poz + hossz
// gives the next identifier; when there is none, poz and hossz keep their old values.
bool KovetkezoAzonosito(std::string_view t, size_t i, size_t& poz, size_t& hossz) {
  bool sztring = false;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (c == '\1') sztring = !sztring;
    else if (!sztring && NagyBetuKar(c)) break;
  }
  if (i >= t.size()) return false;
  size_t j = i;
  while (j < t.size() && AzonKar(t[j])) ++j;
  poz = i;
  hossz = j - i;
  return true;
}
