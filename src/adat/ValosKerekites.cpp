#include "adat/ValosKerekites.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "adat/Literal.h"

namespace {

// Exact powers of ten: in double up to 10^22, in long double (64-bit
// mantissa) up to 10^27.
constexpr std::array<double, 23> kHatvanyD = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Exact in long double (64-bit mantissa) up to 10^27.
constexpr std::array<long double, 28> kHatvanyL = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

long double Skalazas(double ax, int skala) {
  return skala >= 0 ? static_cast<long double>(ax) * kHatvanyL[static_cast<size_t>(skala)]
                    : static_cast<long double>(ax) / kHatvanyL[static_cast<size_t>(-skala)];
}

bool SzovegUtjan(double x, double& y) { return ValosKonvertal(ValosToStr(x), y); }

static_assert(std::numeric_limits<long double>::digits == 64, "the scaling needs an 80-bit long double");

// The double nearest to d * 10^k (d below 2^53), as reading its text gives:
// one exact operation in double while 10^k is exact there; beyond, one in
// long double, whose result rounds to the same double unless it lies within
// a unit of its last place of a halfway point (false then).
bool Osszerakas(uint64_t d, int k, double& v) {
  const double dd = static_cast<double>(d);
  if (k >= -22 && k <= 22) {
    v = k >= 0 ? dd * kHatvanyD[static_cast<size_t>(k)] : dd / kHatvanyD[static_cast<size_t>(-k)];
    return true;
  }
  if (k < -27 || k > 27) return false;
  const long double q = k >= 0 ? static_cast<long double>(d) * kHatvanyL[static_cast<size_t>(k)]
                               : static_cast<long double>(d) / kHatvanyL[static_cast<size_t>(-k)];
  uint64_t mantissza;
  std::memcpy(&mantissza, &q, sizeof mantissza);  // x86 extended: the 64-bit significand comes first
  const uint64_t alsok = mantissza & 0x7FF;        // the 11 bits a double does not keep
  if (alsok >= 0x3FF && alsok <= 0x401) return false;
  v = static_cast<double>(q);
  return std::isfinite(v);
}

// a * b exactly, as hi + lo: one fused multiply-add gives the error of the
// product where the processor has it (Fma), Dekker's product elsewhere (the
// build targets plain SSE2). Both are exact, so the two agree bit for bit.
template <bool Fma>
[[gnu::always_inline]] inline void Szorzat(double a, double b, double& hi, double& lo) {
  hi = a * b;
  if constexpr (Fma) {
    lo = __builtin_fma(a, b, -hi);
  } else {
    constexpr double kHasito = 134217729.0;  // 2^27 + 1
    double c = kHasito * a;
    const double ah = c - (c - a), al = a - ah;
    c = kHasito * b;
    const double bh = c - (c - b), bl = b - bh;
    lo = ((ah * bh - hi) + ah * bl + al * bh) + al * bl;
  }
}

// The 15 digits of ax (skala = 14 - its decimal exponent, 0..22) without
// extended precision: ax * 10^skala exactly as hi + lo, its whole part and
// fraction in doubles. False when the long way must decide (a value at the
// edge of the 15 digits or near a rounding point).
template <bool Fma>
[[gnu::always_inline]] inline bool GyorsJegyek(double ax, int skala, uint64_t& jegyek, int& k) {
  double hi = 0, lo = 0;
  Szorzat<Fma>(ax, kHatvanyD[static_cast<size_t>(skala)], hi, lo);
  if (hi >= 1e15 && skala > 0) Szorzat<Fma>(ax, kHatvanyD[static_cast<size_t>(--skala)], hi, lo);
  else if (hi < 1e14 && skala < 22) Szorzat<Fma>(ax, kHatvanyD[static_cast<size_t>(++skala)], hi, lo);
  if (hi <= 1e14 || hi >= 1e15) return false;
  // hi < 2^50: adding 2^52 rounds it to a whole number.
  double egesz = (hi + 0x1p52) - 0x1p52;
  if (egesz > hi) egesz -= 1;
  double tort = (hi - egesz) + lo;
  if (tort < 0) {
    egesz -= 1;
    tort += 1;
  }
  if (std::fabs(tort - 0.4995) < 2e-4) return false;
  jegyek = static_cast<uint64_t>(static_cast<int64_t>(egesz)) + (tort >= 0.4995 ? 1 : 0);
  k = -skala;
  return true;
}

// The 15 digits through a long-double scaling, for the magnitudes and the
// values near a rounding point that the fast way leaves.
[[gnu::noinline]] bool Valos15Hosszan(double x, double ax, int skala, double& y) {
  if (skala > 28 || skala < -28) return SzovegUtjan(x, y);
  skala = std::min(27, std::max(-27, skala));
  long double s = Skalazas(ax, skala);
  if (s >= 1e15L && skala > -27) s = Skalazas(ax, --skala);
  else if (s < 1e14L && skala < 27) s = Skalazas(ax, ++skala);
  const int k = -skala;  // the value is D * 10^k
  if (s < 1e14L || s >= 1e15L) return SzovegUtjan(x, y);
  // The whole part without the x87 rounding-mode switches that floor and
  // the integer conversion take (each stalls the pipeline): added to 2^63,
  // s is rounded to a whole number whose bits are the significand's.
  const long double eltolt = s + 9223372036854775808.0L;
  uint64_t jegyek;
  std::memcpy(&jegyek, &eltolt, sizeof jegyek);
  jegyek -= 1ULL << 63;
  if (static_cast<long double>(jegyek) > s) --jegyek;
  const long double tort = s - static_cast<long double>(jegyek);
  // The text form rounds to 18 digits first, then to 15, both half away from
  // zero: the 15th digit goes up exactly when the fraction is at least
  // 0.4995. The scaled value is known to about 1e-4, so near that point the
  // digits are taken from the text.
  if (std::fabs(tort - 0.4995L) < 2e-4L) return SzovegUtjan(x, y);
  auto d = jegyek + (tort >= 0.4995L ? 1 : 0);
  int kk = k;
  if (d == 1000000000000000ULL) {  // 999...9.5 carried into a new digit
    d = 100000000000000ULL;
    ++kk;
  }
  double v = 0;
  if (!Osszerakas(d, kk, v)) return SzovegUtjan(x, y);
  y = x < 0 ? -v : v;
  return true;
}

template <bool Fma>
[[gnu::always_inline]] inline bool Valos15Torzs(double x, double& y) {
  const double ax = std::fabs(x);
  // Whole numbers of at most 15 digits (zero too) are their own text.
  if (ax < 1e15 && ax == static_cast<double>(static_cast<int64_t>(ax))) {
    y = x == 0 ? 0 : x;
    return true;
  }
  // Decimal exponent of the first digit, estimated from the binary one
  // (log10(2) = 0.30103, as 78913 / 2^18) and corrected on the scaled value.
  uint64_t bitek;
  std::memcpy(&bitek, &ax, sizeof bitek);
  const int e2 = static_cast<int>(bitek >> 52) - 1023;
  if (e2 == 1024) return false;               // an infinity or NaN
  if (e2 == -1023) return SzovegUtjan(x, y);  // subnormal
  const int e10 = (e2 * 78913) >> 18;
  int skala = 14 - e10;  // s = ax * 10^skala lies in [1e14, 1e15)
  if (skala >= 0 && skala <= 22) {
    uint64_t d = 0;
    int k = 0;
    if (GyorsJegyek<Fma>(ax, skala, d, k)) {
      if (d == 1000000000000000ULL) {  // 999...9.5 carried into a new digit
        d = 100000000000000ULL;
        ++k;
      }
      double v = 0;
      if (Osszerakas(d, k, v)) {
        y = x < 0 ? -v : v;
        return true;
      }
    }
  }
  return Valos15Hosszan(x, ax, skala, y);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BREVIO_FMA_VALTOZAT 1
// The same with the fused multiply-add (the file is built without
// contracting anything else into one).
__attribute__((target("fma"))) bool Valos15Fma(double x, double& y) { return Valos15Torzs<true>(x, y); }
#endif

}  // namespace

bool Valos15Hordozhato(double x, double& y) { return Valos15Torzs<false>(x, y); }

namespace {

using TValos15 = bool (*)(double, double&);

bool Valos15Elso(double x, double& y);

// The variant for this processor, chosen at the first call (whoever calls
// first, even during static initialisation, finds the chooser in place).
std::atomic<TValos15> tValos15{Valos15Elso};

bool Valos15Elso(double x, double& y) {
  TValos15 v = Valos15Hordozhato;
#ifdef BREVIO_FMA_VALTOZAT
  __builtin_cpu_init();
  if (__builtin_cpu_supports("fma")) v = Valos15Fma;
#endif
  tValos15.store(v, std::memory_order_relaxed);
  return v(x, y);
}

}  // namespace

bool Valos15(double x, double& y) { return tValos15.load(std::memory_order_relaxed)(x, y); }
