// The extended-precision operation in integers against the processor's own
// 80-bit extended precision, where the build has it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "adat/KiterjesztettMuvelet.h"

namespace {

// Comparing bits instead of values tells -0.0 from 0.0, which == would call equal.
uint64_t Bitek(double x) {
  uint64_t b = 0;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

double Bitekbol(uint64_t b) {
  double x = 0;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

TEST(KiterjesztettMuveletTest, RoundsTwiceAsTheExtendedFormatDoes) {
  struct TEset {
    TValosMuv Op;
    double X, Y;
    bool Jo;
    double Z;
  };
  const TEset esetek[] = {
      {TValosMuv::Plusz, 0.1, 0.2, true, 0.30000000000000004},
      {TValosMuv::Per, 1, 3, true, 1.0 / 3},
      {TValosMuv::Minusz, 5, 5, true, 0.0},
      {TValosMuv::Szor, DBL_MAX, 2, false, 0},
      {TValosMuv::Plusz, DBL_MAX, DBL_MAX, false, 0},
      // Beyond the largest double in extended precision, though a double
      // sum would round back to it.
      {TValosMuv::Plusz, DBL_MAX, 0x1p970, false, 0},
      {TValosMuv::Plusz, DBL_MAX, 0x1p958, true, DBL_MAX},
      {TValosMuv::Per, 5e-324, 2, true, 0.0},  // a tie, to even
      {TValosMuv::Per, 5e-324 * 3, 2, true, 1e-323},
      {TValosMuv::Szor, 1e-300, 1e-300, true, 0.0},
      // 1 + 2^-53 + 2^-64: rounded to 64 bits first it is a tie, then to even.
      {TValosMuv::Plusz, 1, 0x1p-53 + 0x1p-64, true, 1.0},
      {TValosMuv::Plusz, 1, 0x1p-53 + 0x1p-63, true, 1.0 + 0x1p-52},
  };
  for (const auto& e : esetek) {
    // Starts at a value no row expects, so a result left unwritten fails the comparison below.
    double z = -1;
    ASSERT_EQ(KiterjesztettMuvelet(e.Op, e.X, e.Y, z), e.Jo) << e.X << " " << static_cast<int>(e.Op) << " " << e.Y;
    if (e.Jo) {
      EXPECT_EQ(Bitek(z), Bitek(e.Z)) << e.X << " " << static_cast<int>(e.Op) << " " << e.Y << ": " << z;
    }
  }
}

#if LDBL_MANT_DIG == 64
// The exact result is rounded to 64 bits in r and again to 53 by the cast, the two roundings the
// integer code has to reproduce. On false z is left as it was.
bool Hivatkozas(TValosMuv op, double x, double y, double& z) {
  const long double a = x, b = y;
  long double r = 0;
  switch (op) {
    case TValosMuv::Szor: r = a * b; break;
    case TValosMuv::Plusz: r = a + b; break;
    case TValosMuv::Minusz: r = a - b; break;
    case TValosMuv::Per: r = a / b; break;
  }
  // Tested before the cast, so a value just above DBL_MAX is refused even where the cast would
  // round it back. The negated form refuses a NaN too.
  if (!(std::fabs(r) <= static_cast<long double>(DBL_MAX))) return false;
  z = static_cast<double>(r);
  return true;
}

TEST(KiterjesztettMuveletTest, SameAsTheProcessorsExtendedPrecision) {
  // The fixed seed gives the same operands in each run, so a failure can be repeated.
  std::mt19937_64 r(20270109);
  constexpr TValosMuv kOp[] = {TValosMuv::Szor, TValosMuv::Per, TValosMuv::Plusz, TValosMuv::Minusz};
  for (int i = 0; i < 2000000; ++i) {
    double x = 0, y = 0;
    switch (i % 5) {
      case 0:
        x = Bitekbol(r());
        y = Bitekbol(r());
        break;
      case 1: {  // close exponents, subnormals among them
        // 0 to 2046 leaves out 2047, the exponent of infinities and NaNs. The exponent of y is up
        // to 139 higher and wraps: 2000 + 100 becomes 53.
        const uint64_t ex = r() % 2047;
        x = Bitekbol((r() & 0x800FFFFFFFFFFFFFULL) | ex << 52);
        y = Bitekbol((r() & 0x800FFFFFFFFFFFFFULL) | ((ex + r() % 140) % 2047) << 52);
        break;
      }
      case 2: {  // near a halfway point
        x = std::ldexp(static_cast<double>((r() % (1ULL << 52)) | (1ULL << 52)), static_cast<int>(r() % 2100) - 1126);
        const double ulp = std::nextafter(x, INFINITY) - x;
        // With k from -4 to 4, y is half an ulp moved by k/4 of a 64-bit step. In x + y with a
        // normal x, k = 1 is lost in the first rounding and leaves an exact tie, while k = 4 stays
        // one step above it.
        y = ulp / 2 * (1.0 + static_cast<double>(static_cast<int>(r() % 9) - 4) * 0x1p-12);
        break;
      }
      case 3:  // 27-bit halves
        // Both integers are odd and at most 27 bits long, so their product is odd and at most 54
        // bits: it fits 64 bits exactly, and in the normal range a 54-bit one is a tie for a
        // double.
        x = std::ldexp(static_cast<double>(r() % (1ULL << 27) | 1), static_cast<int>(r() % 2100) - 1100);
        y = std::ldexp(static_cast<double>(r() % (1ULL << 27) | 1), static_cast<int>(r() % 2100) - 1100);
        break;
      default:
        x = static_cast<double>(static_cast<int>(r() % 2000001) - 1000000) / static_cast<double>(r() % 9999 + 1);
        y = static_cast<double>(r() % 100000) / 1e5;
        break;
    }
    const TValosMuv op = kOp[r() % 4];
    // Raw bits and scaling past the range can give infinities or NaNs; these and division by zero
    // are not compared.
    if (!std::isfinite(x) || !std::isfinite(y) || (op == TValosMuv::Per && y == 0)) continue;
    double z = 0, v = 0;
    const bool jo = Hivatkozas(op, x, y, v);
    ASSERT_EQ(KiterjesztettMuvelet(op, x, y, z), jo) << std::hexfloat << x << " " << static_cast<int>(op) << " " << y;
    if (jo) {
      ASSERT_EQ(Bitek(z), Bitek(v)) << std::hexfloat << x << " " << static_cast<int>(op) << " " << y << ": " << z << " vs " << v;
    }
  }
}
#endif

}  // namespace
