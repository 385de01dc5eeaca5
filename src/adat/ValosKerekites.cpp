#include "adat/ValosKerekites.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "adat/KiterjesztettMuvelet.h"
#include "adat/Literal.h"

namespace {

// Exact powers of ten: in double up to 10^22, in long double (64-bit
// mantissa) up to 10^27.
constexpr std::array<double, 23> kHatvanyD = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool SzovegUtjan(double x, double& y) { return ValosKonvertal(ValosToStr(x), y); }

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

// The largest scaling the fast way takes: values from about 1e-23 up.
constexpr int kGyorsMax = 37;

// The first power of ten a value scaled by 10^skala reaches beyond 15
// digits: 10^(15 - skala), as the nearest double (a value within rounding
// of it is sorted either way, and the check on the scaled value catches it).
constexpr std::array<double, kGyorsMax + 1> kHatar = {
    1e15,  1e14,  1e13,  1e12,  1e11,  1e10,  1e9,   1e8,   1e7,   1e6,   1e5,   1e4,   1e3,
    1e2,   1e1,   1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,  1e-10,
    1e-11, 1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};

// 10^-k for k = 23..37 as the sum of two doubles: the nearest double and
// the nearest double to what it misses.
constexpr std::array<std::array<double, 2>, kGyorsMax - 22> kReciprok = {{
    {0x1.82db34012b251p-77, 0x1.13badb829e079p-131},    // 1e-23
    {0x1.357c299a88ea7p-80, 0x1.a96249354b394p-134},    // 1e-24
    {0x1.ef2d0f5da7dd9p-84, -0x1.5762be11213e0p-138},   // 1e-25
    {0x1.8c240c4aecb14p-87, -0x1.12b564da80fe7p-141},   // 1e-26
    {0x1.3ce9a36f23c10p-90, -0x1.b788a15d9b30bp-145},   // 1e-27
    {0x1.fb0f6be506019p-94, 0x1.06c5e54eb70c4p-148},    // 1e-28
    {0x1.95a5efea6b347p-97, 0x1.9f04b7722c09dp-151},    // 1e-29
    {0x1.4484bfeebc2a0p-100, -0x1.e72f6d3e432b6p-154},  // 1e-30
    {0x1.039d665896880p-103, -0x1.85bf8a9835bc4p-157},  // 1e-31
    {0x1.9f623d5a8a733p-107, -0x1.a2cc10f3892d4p-161},  // 1e-32
    {0x1.4c4e977ba1f5cp-110, -0x1.4f09a7293a8aap-164},  // 1e-33
    {0x1.09d8792fb4c49p-113, 0x1.5a5ead789df78p-167},   // 1e-34
    {0x1.a95a5b7f87a0fp-117, -0x1.e1aa86c4e6d2fp-174},  // 1e-35
    {0x1.54484932d2e72p-120, 0x1.696ef285e8eafp-174},   // 1e-36
    {0x1.1039d428a8b8fp-123, -0x1.4540d794df441p-177},  // 1e-37
}};

// Half a unit in the last place of the normal, positive v.
inline double FelEgyseg(double v) {
  uint64_t bitek;
  std::memcpy(&bitek, &v, sizeof bitek);
  bitek &= 0x7FF0000000000000ULL;
  double fel = 0;
  std::memcpy(&fel, &bitek, sizeof fel);
  return fel * 0x1p-53;
}

inline bool KettoHatvany(double v) {
  uint64_t bitek;
  std::memcpy(&bitek, &v, sizeof bitek);
  return (bitek & 0x000FFFFFFFFFFFFFULL) == 0;
}

// The double nearest to d / 10^skala (d whole, below 10^15; skala 23..37),
// as d * 10^-skala in about a hundred bits; false when the quotient lies too
// near a halfway point between two doubles to tell which is nearer.
template <bool Fma>
[[gnu::always_inline]] inline bool Visszaosztas(double d, int skala, double& v) {
  const auto& c = kReciprok[static_cast<size_t>(skala - 23)];
  double p = 0, pe = 0;
  Szorzat<Fma>(d, c[0], p, pe);
  double e = 0;
  if constexpr (Fma) e = __builtin_fma(d, c[1], pe);
  else e = d * c[1] + pe;
  v = p + e;
  const double r = (p - v) + e;  // what v misses of the quotient
  if (KettoHatvany(v)) return false;  // the halfway point below is nearer
  const double fel = FelEgyseg(v);
  return std::fabs(std::fabs(r) - fel) > fel * 0x1p-30;
}

// The 15 digits of ax (its decimal exponent estimated as 14 - skala, 0..37)
// without extended precision, as a whole number D in a double, and ax's
// 15-digit value D / 10^skala. ax * 10^skala exactly as hi + lo, rounded to
// a whole number, the rest says whether the 15th digit goes up. No branch
// depends on the digits themselves. False when the long way must decide (a
// value at the edge of the 15 digits or near a rounding point).
template <bool Fma>
[[gnu::always_inline]] inline bool GyorsJegyek(double ax, int skala, double& v) {
  skala -= ax >= kHatar[static_cast<size_t>(skala)] ? 1 : 0;
  if (skala < 0) return false;
  double hi = 0, lo = 0;
  if (skala <= 22) {
    Szorzat<Fma>(ax, kHatvanyD[static_cast<size_t>(skala)], hi, lo);
  } else {
    // In two exact steps: 10^22, then the rest (the second error term is
    // rounded, far below what decides the digits).
    double h1 = 0, l1 = 0;
    Szorzat<Fma>(ax, 1e22, h1, l1);
    const double p2 = kHatvanyD[static_cast<size_t>(skala - 22)];
    Szorzat<Fma>(h1, p2, hi, lo);
    lo += l1 * p2;
  }
  if (hi < 1e14 || hi >= 1e15) return false;
  // hi < 2^50: adding 2^52 rounds it to the nearest whole number.
  const double egesz = (hi + 0x1p52) - 0x1p52;
  const double t = (hi - egesz) + lo;  // in about -0.63..0.63
  // The text form rounds to 18 digits first, then to 15, both half away from
  // zero: the 15th digit goes up exactly when the fraction is at least
  // 0.4995 (t from 0.4995, or t from -0.5005 as the fraction of the whole
  // number below). The rest is known to about 1e-4 here.
  if (std::fabs(std::fabs(t + 0.0005) - 0.5) < 2e-4) return false;
  const double d = egesz + (t >= 0.4995 ? 1.0 : 0.0) - (t < -0.5005 ? 1.0 : 0.0);
  // 999...9.5 carried into a new digit is 10^15 / 10^skala all the same.
  if (skala <= 22) {
    v = d / kHatvanyD[static_cast<size_t>(skala)];
    return true;
  }
  return Visszaosztas<Fma>(d, skala, v);
}

// Where long double is the x87's 80-bit format (and its precision is the
// full 64 bits, as the C runtime leaves it outside Windows), one extended
// scaling decides the magnitudes the fast way leaves; elsewhere, and in the
// portable variant, the text forms do.
#if LDBL_MANT_DIG == 64 && defined(__x86_64__) && !defined(_WIN32) && !defined(BREVIO_CSAK_HORDOZHATO)
#define BREVIO_X87_SKALAZAS 1

// Exact in long double (64-bit mantissa) up to 10^27.
constexpr std::array<long double, 28> kHatvanyL = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

long double Skalazas(double ax, int skala) {
  return skala >= 0 ? static_cast<long double>(ax) * kHatvanyL[static_cast<size_t>(skala)]
                    : static_cast<long double>(ax) / kHatvanyL[static_cast<size_t>(-skala)];
}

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

// The 15 digits through a long-double scaling, for the magnitudes and the
// values near a rounding point that the fast way leaves.
[[gnu::noinline]] bool Valos15Kiterjesztve(double x, double ax, int skala, double& y) {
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

#endif

template <bool X87>
bool Valos15Hosszan(double x, [[maybe_unused]] double ax, [[maybe_unused]] int skala, double& y) {
#ifdef BREVIO_X87_SKALAZAS
  if constexpr (X87) return Valos15Kiterjesztve(x, ax, skala, y);
#endif
  return SzovegUtjan(x, y);
}

template <bool Fma, bool X87>
[[gnu::always_inline]] inline bool Valos15Torzs(double x, double& y) {
  if (x == 0) {
    y = 0;
    return true;
  }
  const double ax = std::fabs(x);
  // Decimal exponent of the first digit, estimated from the binary one
  // (log10(2) = 0.30103, as 78913 / 2^18): one less than it or right.
  uint64_t bitek;
  std::memcpy(&bitek, &ax, sizeof bitek);
  const int e2 = static_cast<int>(bitek >> 52) - 1023;
  if (e2 == 1024) return false;               // an infinity or NaN
  if (e2 == -1023) return SzovegUtjan(x, y);  // subnormal
  const int e10 = (e2 * 78913) >> 18;
  const int skala = 14 - e10;  // ax * 10^skala lies in [1e14, 1e16)
  if (skala >= 0 && skala <= kGyorsMax) {
    double v = 0;
    if (GyorsJegyek<Fma>(ax, skala, v)) {
      y = std::copysign(v, x);
      return true;
    }
  }
  return Valos15Hosszan<X87>(x, ax, skala, y);
}

// Moderate magnitudes, where the error terms below are exact.
inline bool Mersekelt(double v) { return std::fabs(v) < 0x1p900; }
inline bool MersekeltNemNulla(double v) { return std::fabs(v) < 0x1p900 && std::fabs(v) > 0x1p-900; }

// The same in doubles where that gives the same double. The exact result is
// z + e (for a quotient: x - z * y = r). The extended result differs from z
// only if it was rounded twice across a halfway point between doubles, so
// only when the exact result lies within a 2^-12 of a unit in the last place
// of such a point; the error term tells how far it lies. False: the extended
// way must decide.
template <bool Fma>
[[gnu::always_inline]] inline bool Duplan(TValosMuv op, double x, double y, double& z) {
  if (!Mersekelt(x) || !Mersekelt(y)) return false;
  double e = 0, meret = 1;  // the exact result is z + e / meret
  switch (op) {
    case TValosMuv::Szor: Szorzat<Fma>(x, y, z, e); break;
    case TValosMuv::Plusz:
    case TValosMuv::Minusz: {
      const double b = op == TValosMuv::Plusz ? y : -y;
      z = x + b;
      const double bz = z - x;
      e = (x - (z - bz)) + (b - bz);
      break;
    }
    case TValosMuv::Per: {
      z = x / y;
      double p = 0, q = 0;
      Szorzat<Fma>(z, y, p, q);
      e = (x - p) - q;  // the remainder, exact
      meret = std::fabs(y);
      break;
    }
  }
  if (!MersekeltNemNulla(z)) return false;
  if (e == 0) return true;
  if (KettoHatvany(z)) return false;  // the halfway point below is nearer
  const double fel = FelEgyseg(std::fabs(z)) * meret;
  return std::fabs(std::fabs(e) - fel) > fel * 0x1p-10;
}

template <bool Fma, bool X87>
[[gnu::always_inline]] inline bool MuveletTorzs(TValosMuv op, double x, double y, double& z) {
  double r = 0;
  if (!Duplan<Fma>(op, x, y, r) && !KiterjesztettMuvelet(op, x, y, r)) return false;
  return Valos15Torzs<Fma, X87>(r, z);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BREVIO_FMA_VALTOZAT 1
// The same with the fused multiply-add (the file is built without
// contracting anything else into one).
__attribute__((target("fma"))) bool Valos15Fma(double x, double& y) { return Valos15Torzs<true, true>(x, y); }
__attribute__((target("fma"))) bool MuveletFma(TValosMuv op, double x, double y, double& z) {
  return MuveletTorzs<true, true>(op, x, y, z);
}
#endif

}  // namespace

bool Valos15Hordozhato(double x, double& y) { return Valos15Torzs<false, false>(x, y); }
bool Valos15MuveletHordozhato(TValosMuv op, double x, double y, double& z) { return MuveletTorzs<false, false>(op, x, y, z); }

namespace {

[[maybe_unused]] bool VanFma() {
#ifdef BREVIO_FMA_VALTOZAT
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma");
#else
  return false;
#endif
}

// The variants for this processor, chosen at the first call (whoever calls
// first, even during static initialisation, finds the chooser in place).
using TValos15 = bool (*)(double, double&);
using TMuvelet = bool (*)(TValosMuv, double, double, double&);

bool Valos15Elso(double x, double& y);
bool MuveletElso(TValosMuv op, double x, double y, double& z);

std::atomic<TValos15> tValos15{Valos15Elso};
std::atomic<TMuvelet> tMuvelet{MuveletElso};

bool Valos15Elso(double x, double& y) {
  TValos15 v = Valos15Hordozhato;
#ifdef BREVIO_FMA_VALTOZAT
  if (VanFma()) v = Valos15Fma;
#endif
  tValos15.store(v, std::memory_order_relaxed);
  return v(x, y);
}

bool MuveletElso(TValosMuv op, double x, double y, double& z) {
  TMuvelet v = Valos15MuveletHordozhato;
#ifdef BREVIO_FMA_VALTOZAT
  if (VanFma()) v = MuveletFma;
#endif
  tMuvelet.store(v, std::memory_order_relaxed);
  return v(op, x, y, z);
}

}  // namespace

bool Valos15(double x, double& y) { return tValos15.load(std::memory_order_relaxed)(x, y); }

bool Valos15Muvelet(TValosMuv op, double x, double y, double& z) {
  return tMuvelet.load(std::memory_order_relaxed)(op, x, y, z);
}
