#include "nyelv/HivasKereso.h"

#include <algorithm>

#include "nyelv/USeged.h"

namespace {

// The characters HivasDb does not accept right before a call's name.
bool AzonKar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

THivasKereso::THivasKereso(std::vector<std::string> nevek) : nevek_(std::move(nevek)) {
  for (size_t k = 0; k < nevek_.size(); ++k) {
    const std::string& n = nevek_[k];
    if (n.empty()) continue;  // HivasDb finds nothing for it
    if (n.find_first_of("\1'(") != std::string::npos) nevenkent_ = true;
    helyek_[n].push_back(static_cast<int>(k));
    leghosszabb_ = std::max(leghosszabb_, n.size());
    for (char c : n) nevKar_[static_cast<unsigned char>(c)] = true;
  }
}

// A call is a name followed by "(" outside quoted text, with no identifier
// character before it. The name's own characters are never quotes, so the
// quote state at the "(" is the one at the name's start.
template <class F>
void THivasKereso::Bejaras(std::string_view szoveg, F talalat) const {
  if (helyek_.empty()) return;
  TIdezetAllapot a;
  for (size_t j = 0; j < szoveg.size(); ++j) {
    if (szoveg[j] == '(' && a.Kivul()) {
      for (size_t h = 1; h <= leghosszabb_ && h <= j; ++h) {
        const size_t i = j - h;
        if (!nevKar_[static_cast<unsigned char>(szoveg[i])]) break;
        if (i > 0 && AzonKar(szoveg[i - 1])) continue;
        if (auto it = helyek_.find(szoveg.substr(i, h)); it != helyek_.end())
          for (int k : it->second) talalat(k);
      }
    }
    a.Lep(szoveg[j]);
  }
}

int THivasKereso::Db(std::string_view szoveg) const {
  int db = 0;
  if (nevenkent_) {
    for (const std::string& n : nevek_) db += HivasDb(n, szoveg);
    return db;
  }
  Bejaras(szoveg, [&](int) { ++db; });
  return db;
}

std::vector<int> THivasKereso::Hivottak(std::string_view szoveg) const {
  std::vector<int> v;
  if (nevenkent_) {
    for (size_t k = 0; k < nevek_.size(); ++k)
      for (int d = HivasDb(nevek_[k], szoveg); d > 0; --d) v.push_back(static_cast<int>(k));
    return v;
  }
  Bejaras(szoveg, [&](int k) { v.push_back(k); });
  return v;
}
