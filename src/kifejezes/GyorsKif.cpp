#include "kifejezes/GyorsKif.h"

#include "kifejezes/KodKif.h"
#include "kifejezes/UKifKiert.h"
#include "kifejezes/Kornyezet.h"

namespace {

// More compiled texts than this (texts partly reduced by own-function calls
// are all different), or more bytes of them, and the store starts again, so
// one line of many calls cannot grow it without bound.
constexpr size_t kMaxProgram = 4096;
constexpr size_t kMaxTarBajt = size_t(8) << 20;

}  // namespace

TGyorsKiertekelo::TGyorsKiertekelo() = default;
TGyorsKiertekelo::~TGyorsKiertekelo() = default;

void TGyorsKiertekelo::Torles() {
  tar_.clear();
  db_ = 0;
  bajt_ = 0;
}

const TKodKif* TGyorsKiertekelo::Program(TKornyezet& p, std::string_view kif, int kodIndex) {
  if (tar_.size() != static_cast<size_t>(p.ModulDb())) Torles();
  if (tar_.empty()) tar_.resize(static_cast<size_t>(p.ModulDb()));
  TTar& tar = tar_[static_cast<size_t>(kodIndex)];
  if (auto it = tar.find(kif); it != tar.end()) return it->second.get();
  bajt_ += kif.size();
  if (++db_ > kMaxProgram || bajt_ > kMaxTarBajt) {
    for (TTar& t : tar_) t.clear();
    db_ = 1;
    bajt_ = kif.size();
  }
  return tar.emplace(std::string(kif), KodKifForditas(p, kif, kodIndex)).first->second.get();
}

bool TGyorsKiertekelo::Kiertekeles(TKornyezet& p, std::string_view kif, int kodIndex, bool kifKelle,
                                   TKifEredmenyRek& er) {
  if (kodIndex < 0 || kodIndex >= p.ModulDb()) return false;
  const TKodKif* k = Program(p, kif, kodIndex);
  return k != nullptr && KodKifKiertekeles(*k, p, kifKelle, er);
}
