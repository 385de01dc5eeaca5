#pragma once
// A fast path for the commonest run-time expressions: integer arithmetic
// (* // DIV MOD % + -) over integer literals, integer constants, integer
// variables and elements of integer arrays, with brackets and at most one
// comparison at the outer level, and single references to such variables
// and elements. Such a text is compiled once per module into
// a small postfix program and evaluated without rewriting text. Whenever the
// result could differ from the rewriting analyser's (another type, an
// undefined value, an index out of range, overflow, division by zero, any
// unusual form) the fast path declines and the analyser runs as always, so
// results and messages stay exactly the analyser's.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TProjekt;
struct TKifEredmenyRek;

class TGyorsKiertekelo {
 public:
  TGyorsKiertekelo();
  ~TGyorsKiertekelo();
  TGyorsKiertekelo(const TGyorsKiertekelo&) = delete;
  TGyorsKiertekelo& operator=(const TGyorsKiertekelo&) = delete;

  // Evaluates kif in module kodIndex; true with er filled as the analyser
  // fills it, false when the analyser must do it. Without kifKelle only a
  // single reference is taken, and its value object is the result.
  bool Kiertekeles(TProjekt& p, std::string_view kif, int kodIndex, bool kifKelle, TKifEredmenyRek& er);
  // Forgets every compiled text; needed whenever the variable lists change.
  void Torles();

  struct TProgram;

 private:
  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using TTar = std::unordered_map<std::string, std::unique_ptr<TProgram>, THash, std::equal_to<>>;
  const TProgram& Program(TProjekt& p, std::string_view kif, int kodIndex);

  std::vector<TTar> tar_;  // per module
  size_t db_ = 0;
  size_t bajt_ = 0;  // bytes of the stored texts
};
