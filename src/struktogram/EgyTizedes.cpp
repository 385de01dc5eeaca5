#include "struktogram/EgyTizedes.h"

#include <cmath>
#include <cstdint>

std::string EgyTizedes(double v) {
  if (!(std::fabs(v) < 1e14)) return "0";
  // 10 * v exactly, as hi + lo (Dekker's product: no fused multiply-add
  // needed), then rounded to a whole number of tenths.
  const double hi = v * 10;
  constexpr double kHasito = 134217729.0;  // 2^27 + 1
  const double c = kHasito * v;
  const double vh = c - (c - v), vl = v - vh;
  const double lo = ((vh * 10 - hi) + vl * 10);
  const double also = std::floor(hi), fel = also + 0.5;
  double q = also;
  if (hi > fel || (hi == fel && (lo > 0 || (lo == 0 && std::fmod(also, 2) != 0)))) q = also + 1;
  const auto n = static_cast<int64_t>(q);
  if (n == 0) return "0";
  std::string s = n < 0 ? "-" : "";
  const uint64_t a = n < 0 ? static_cast<uint64_t>(-n) : static_cast<uint64_t>(n);
  s += std::to_string(a / 10);
  if (a % 10 != 0) {
    s.push_back('.');
    s.push_back(static_cast<char>('0' + a % 10));
  }
  return s;
}
