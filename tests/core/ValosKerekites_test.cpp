// The numeric 15-digit rounding against the text round trip it stands for,
// with and without the fused multiply-add.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "adat/KiterjesztettMuvelet.h"
#include "adat/Literal.h"
#include "adat/ValosKerekites.h"

namespace {

void Egyezik(double x) {
  double a = 0, b = 0;
  const bool szam = Valos15(x, a);
  const bool szoveg = ValosKonvertal(ValosToStr(x), b);
  ASSERT_EQ(szam, szoveg) << "x=" << x << " text " << ValosToStr(x);
  if (szoveg) {
    ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "x=" << x << " text " << ValosToStr(x) << " numeric " << a;
  }
  // Without the processor's fused multiply-add: the same bits.
  double c = 0;
  ASSERT_EQ(Valos15Hordozhato(x, c), szam) << "x=" << x;
  if (szam) {
    ASSERT_EQ(std::memcmp(&a, &c, sizeof a), 0) << "x=" << x << " portable " << c;
  }
}

TEST(ValosKerekitesTest, SameAsTheTextRoundTrip) {
  const double esetek[] = {1.0,     -1.0,   0.1,     1.0 / 3,  2.0 / 3,         1e-8,   123456789012345.5,
                           0.5,     1.5,    2.5,     1e15,     999999999999999.5, 1e22, 1e36,
                           1e-300,  1e300,  5e-324,  1.7976931348623157e308, 4.35,  0.1 + 0.2,
                           1.0000000000000049, 1.0000000000000051, 9.9999999999999949, 9.9999999999999951};
  for (double x : esetek) {
    Egyezik(x);
    Egyezik(-x);
  }
  double y = 1;
  EXPECT_TRUE(Valos15(0.0, y));
  EXPECT_EQ(y, 0.0);
  EXPECT_FALSE(Valos15(1.7976931348623157e308, y));  // its 15 digits overflow when read
  EXPECT_FALSE(Valos15(INFINITY, y));
}

TEST(ValosKerekitesTest, RandomValuesOfEveryKind) {
  std::mt19937_64 r(20261215);
  for (int i = 0; i < 200000; ++i) {
    double x = 0;
    switch (i % 4) {
      case 0: {  // any finite bit pattern
        std::uint64_t b = r();
        std::memcpy(&x, &b, sizeof x);
        if (!std::isfinite(x)) continue;
        break;
      }
      case 1:  // quotients of small integers, as programs make them
        x = static_cast<double>(static_cast<int>(r() % 2000001) - 1000000) / static_cast<double>(r() % 9999 + 1);
        break;
      case 2:  // decimal literals with few digits
        x = static_cast<double>(r() % 100000) * std::pow(10.0, static_cast<int>(r() % 21) - 10);
        break;
      default:  // results of a few operations on such values
        x = (static_cast<double>(r() % 1000) / 7.0) * (static_cast<double>(r() % 1000) / 3.0) + 0.1;
        break;
    }
    Egyezik(x);
  }
}

// Magnitudes whose 15 digits are put back with a power of ten beyond 10^22
// (about 1e-23 to 1e-8 and 1e37 to 1e42), where the scaling is extended.
TEST(ValosKerekitesTest, ValuesBeyondTheExactPowersOfTen) {
  std::mt19937_64 r(151226);
  for (int i = 0; i < 100000; ++i) {
    const double m = 1.0 + static_cast<double>(r() % 9000000000000000ULL) / 1e15;
    const int e = i % 2 == 0 ? -static_cast<int>(r() % 16) - 8 : static_cast<int>(r() % 6) + 37;
    Egyezik(m * std::pow(10.0, e));
    Egyezik(1.0 / static_cast<double>(r() % 100000000 + 10000));  // 1/(I*I) and alike
  }
}

// Values close to the point where the 15th digit goes up, at the magnitudes
// programs mostly use and down to 1e-23.
TEST(ValosKerekitesTest, ValuesNearTheRoundingPoint) {
  std::mt19937_64 r(20261216);
  for (int i = 0; i < 100000; ++i) {
    const double d = static_cast<double>(r() % 900000000000000ULL + 100000000000000ULL);
    const double tort = 0.4995 + (static_cast<double>(r() % 2001) - 1000.0) * 1e-6;
    const int e = static_cast<int>(r() % 38) - 37;
    Egyezik((d + tort) * std::pow(10.0, e));
  }
}

// x op y in extended precision, stored as a double, then rounded: what
// Valos15Muvelet stands for.
bool Hivatkozas(TValosMuv op, double x, double y, double& z) {
  double r = 0;
  return KiterjesztettMuvelet(op, x, y, r) && Valos15(r, z);
}

void MuveletEgyezik(TValosMuv op, double x, double y) {
  if (op == TValosMuv::Per && y == 0) return;
  double a = 0, b = 0, c = 0;
  const bool vart = Hivatkozas(op, x, y, a);
  ASSERT_EQ(Valos15Muvelet(op, x, y, b), vart) << x << " op " << static_cast<int>(op) << " " << y;
  ASSERT_EQ(Valos15MuveletHordozhato(op, x, y, c), vart) << x << " op " << static_cast<int>(op) << " " << y;
  if (vart) {
    ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << " op " << static_cast<int>(op) << " " << y << ": " << b;
    ASSERT_EQ(std::memcmp(&a, &c, sizeof a), 0) << x << " op " << static_cast<int>(op) << " " << y << ": " << c;
  }
}

constexpr TValosMuv kMuveletek[] = {TValosMuv::Szor, TValosMuv::Per, TValosMuv::Plusz, TValosMuv::Minusz};

// Operands as programs make them, at the ends of the range and zeros.
TEST(ValosKerekitesTest, OperationsAsTheExtendedPrecisionComputesThem) {
  std::mt19937_64 r(20261216);
  const double szelek[] = {0.0, -0.0, 1.0, 0.1, 3.0, 1e-300, 1e300, 0x1p900, 0x1p-900, 5e-324, DBL_MAX, 1e15};
  for (double x : szelek)
    for (double y : szelek)
      for (TValosMuv op : kMuveletek) MuveletEgyezik(op, x, y);
  for (int i = 0; i < 200000; ++i) {
    double x = 0, y = 0;
    if (i % 2 == 0) {
      x = static_cast<double>(static_cast<int>(r() % 2000001) - 1000000) / static_cast<double>(r() % 9999 + 1);
      y = static_cast<double>(r() % 100000) * std::pow(10.0, static_cast<int>(r() % 21) - 10);
    } else {
      std::uint64_t b1 = r(), b2 = r();
      std::memcpy(&x, &b1, sizeof x);
      std::memcpy(&y, &b2, sizeof y);
      if (!std::isfinite(x) || !std::isfinite(y)) continue;
    }
    MuveletEgyezik(kMuveletek[i % 4], x, y);
  }
}

// Exact results near a halfway point between two doubles, where rounding to
// extended precision first can move the double: sums and products built to
// land there.
TEST(ValosKerekitesTest, OperationsNearAHalfwayPointBetweenDoubles) {
  std::mt19937_64 r(161226);
  for (int i = 0; i < 100000; ++i) {
    const double z = (1.0 + static_cast<double>(r() % (1ULL << 52)) * 0x1p-52) * std::pow(2.0, static_cast<int>(r() % 80) - 40);
    const double ulp = std::nextafter(z, INFINITY) - z;
    // Half a unit, moved by a few units of extended precision's last place.
    const double e = ulp / 2 * (1.0 + static_cast<double>(static_cast<int>(r() % 9) - 4) * 0x1p-12);
    MuveletEgyezik(TValosMuv::Plusz, z, i % 2 == 0 ? e : -e);
    MuveletEgyezik(TValosMuv::Minusz, z, i % 2 == 0 ? e : -e);
    // A product of two 27-bit halves lands on any 54-bit pattern.
    const double a = static_cast<double>(r() % (1ULL << 27) | (1ULL << 26) | 1);
    const double b = static_cast<double>(r() % (1ULL << 27) | (1ULL << 26) | 1);
    MuveletEgyezik(TValosMuv::Szor, a, b);
    MuveletEgyezik(TValosMuv::Per, a * b, z);
    MuveletEgyezik(TValosMuv::Per, z, a);
  }
}

}  // namespace
