#pragma once
// Identifiers: their form, the reserved words, the name classes, and the scan for the first identifier in a text. Texts are
// internal-coded.
#include <string>
#include <string_view>


// Identifier characters of prepared text.
inline bool NagyBetuKar(char c) { return c >= 'A' && c <= 'Z'; }
inline bool AzonKar(char c) { return NagyBetuKar(c) || (c >= '0' && c <= '9') || c == '_'; }

// The identifier characters ending right before position poz (0-based).
inline std::string_view ElozoAzonositoResz(std::string_view t, size_t poz) {
  size_t k = poz;
  while (k > 0 && AzonKar(t[k - 1])) --k;
  return t.substr(k, poz - k);
}

// Next identifier of t at or after i (0-based), outside strings; i is
// expected outside strings. False when none.
bool KovetkezoAzonosito(std::string_view t, size_t i, size_t& poz, size_t& hossz);

inline constexpr int kAzonositoMaxHossz = 12;

// Name classes of the duplicate check.
enum TAzonFajta { afKonstans = 1, afTipus = 2, afValtozo = 3, afSzubrutin = 4 };

// Form check; on failure hiba is "Hibás azonosító! " and the reason.
bool AzonositoEll(std::string_view s, bool hosszEll, std::string& hiba);

bool OperatorSzo(std::string_view s);     // NOT AND OR DIV MOD IN
bool StandardFgvNev(std::string_view s);  // standard and file functions
bool FoglaltSzo(std::string_view s);      // any of the 46 reserved words

// First identifier at or after start (1-based), outside strings; poz is its
// 1-based position, 0 (and an empty result) when there is none.
std::string ElsoAzonosito(std::string_view s, int start, int& poz);

// "Ismeretlen azonosító (%s)!"
std::string IsmeretlenAzonositoUzenet(std::string_view azon);
