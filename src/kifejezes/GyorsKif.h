#pragma once
// The fast path for expression texts met at run time outside the statements'
// own records (the texts a for loop builds, a text reduced by own-function
// calls): each text is compiled once per module (KodKif) and kept here by its
// text, so it is evaluated on native values from then on. Whatever compiled
// code declines (see KodKif.h), the rewriting analyser answers as always, so
// results and messages stay exactly the analyser's.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TKornyezet;
class TKodKif;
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
  bool Kiertekeles(TKornyezet& p, std::string_view kif, int kodIndex, bool kifKelle, TKifEredmenyRek& er);
  // Forgets every compiled text; needed whenever the variable lists change.
  void Torles();

 private:
  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // A null program: the text is not compiled, the analyser answers.
  using TTar = std::unordered_map<std::string, std::shared_ptr<const TKodKif>, THash, std::equal_to<>>;
  const TKodKif* Program(TKornyezet& p, std::string_view kif, int kodIndex);

  std::vector<TTar> tar_;  // per module
  size_t db_ = 0;
  size_t bajt_ = 0;  // bytes of the stored texts
};
