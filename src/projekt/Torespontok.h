#pragma once
// Breakpoints as the project keeps them: a set of (module, code line). The
// statements' Torespont flag is only a cache that the project sets from this
// set, so the editors and the run read one truth.
#include <set>
#include <utility>

class TTorespontok {
 public:
  bool Van(int modul, int sor) const { return FElemek.count({modul, sor}) > 0; }
  int Db() const { return static_cast<int>(FElemek.size()); }
  bool Ures() const { return FElemek.empty(); }
  const std::set<std::pair<int, int>>& Elemek() const { return FElemek; }
  void Beallit(int modul, int sor, bool be) {
    if (be) FElemek.insert({modul, sor});
    else FElemek.erase({modul, sor});
  }
  void Torles() { FElemek.clear(); }

 private:
  std::set<std::pair<int, int>> FElemek;
};
