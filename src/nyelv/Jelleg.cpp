#include "nyelv/Jelleg.h"

bool JellegEll(std::string_view s) {
  if (s.size() != 1 && s.size() != 3 && s.size() != 5) return false;
  bool volt[3] = {false, false, false};
  for (size_t i = 0; i < s.size(); ++i) {
    if (i % 2 == 1) {
      if (s[i] != ',') return false;
      continue;
    }
    int k = s[i] == 'I' ? 0 : s[i] == 'M' ? 1 : s[i] == 'O' ? 2 : -1;
    if (k < 0 || volt[k]) return false;
    volt[k] = true;
  }
  return true;
}

std::string JellegNormalalak(std::string_view s) {
  if (!JellegEll(s)) return std::string(s);
  if (s.size() == 5) return "I,M,O";
  // The letters I < M < O are in alphabetical order, so a plain comparison
  // tells a descending pair.
  if (s.size() == 3 && s[0] > s[2]) return std::string{s[2], ',', s[0]};
  return std::string(s);
}

bool JellegbenVan(std::string_view s, char betu) {
  for (size_t i = 0; i < s.size(); i += 2)
    if (s[i] == betu) return true;
  return false;
}
