#pragma once
// Calls of a fixed set of subroutine names in texts: for each text, what
// HivasDb finds for every name of the set, in one pass over the text
// instead of one pass per name. The check counts the own-function calls of
// every expression with it, so its time grows with the project's size, not
// with the size times the number of functions.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class THivasKereso {
 public:
  explicit THivasKereso(std::vector<std::string> nevek = {});

  // The sum over the names of HivasDb(nev, szoveg).
  int Db(std::string_view szoveg) const;
  // The index in the name list of every call found, once per call (a name
  // listed twice is found twice).
  std::vector<int> Hivottak(std::string_view szoveg) const;

 private:
  template <class F>
  void Bejaras(std::string_view szoveg, F talalat) const;

  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<std::string> nevek_;
  std::unordered_map<std::string, std::vector<int>, THash, std::equal_to<>> helyek_;
  bool nevKar_[256] = {};
  size_t leghosszabb_ = 0;
  // A name holding a quote or a bracket is searched for by HivasDb itself.
  bool nevenkent_ = false;
};
