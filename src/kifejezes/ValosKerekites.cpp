#include "kifejezes/ValosKerekites.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "kifejezes/Literal.h"

namespace {

// Exact powers of ten: in double up to 10^22, in long double (64-bit
// mantissa) up to 10^27.
constexpr std::array<double, 23> kHatvanyD = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

long double HatvanyL(int k) {
  long double p = 1;
  for (int i = 0; i < k; ++i) p *= 10;  // exact for k <= 27
  return p;
}

bool SzovegUtjan(double x, double& y) { return ValosKonvertal(ValosToStr(x), y); }

}  // namespace

bool Valos15(double x, double& y) {
  if (x == 0) {
    y = 0;
    return true;
  }
  if (!std::isfinite(x)) return false;
  const double ax = std::fabs(x);
  // Decimal exponent of the first digit; checked against the scaled value below.
  const int e10 = static_cast<int>(std::floor(std::log10(ax)));
  const int skala = 14 - e10;  // s = ax * 10^skala lies in [1e14, 1e15)
  const int k = -skala;        // the value is D * 10^k
  if (skala > 27 || skala < -27 || k > 22 || k < -22) return SzovegUtjan(x, y);
  const long double s = skala >= 0 ? static_cast<long double>(ax) * HatvanyL(skala)
                                   : static_cast<long double>(ax) / HatvanyL(-skala);
  if (s < 1e14L || s >= 1e15L) return SzovegUtjan(x, y);
  const long double egesz = std::floor(s);
  const long double tort = s - egesz;
  // The text form rounds to 18 digits first, then to 15, both half away from
  // zero: the 15th digit goes up exactly when the fraction is at least
  // 0.4995. The scaled value is known to about 1e-4, so near that point the
  // digits are taken from the text.
  if (std::fabs(tort - 0.4995L) < 2e-4L) return SzovegUtjan(x, y);
  auto d = static_cast<std::uint64_t>(egesz) + (tort >= 0.4995L ? 1 : 0);
  int kk = k;
  if (d == 1000000000000000ULL) {  // 999...9.5 carried into a new digit
    d = 100000000000000ULL;
    ++kk;
    if (kk > 22) return SzovegUtjan(x, y);
  }
  const double dd = static_cast<double>(d);  // below 2^53: exact
  const double v = kk >= 0 ? dd * kHatvanyD[static_cast<size_t>(kk)] : dd / kHatvanyD[static_cast<size_t>(-kk)];
  y = x < 0 ? -v : v;
  return true;
}
