// The exact decimal conversions in integers against the standard library's
// correctly rounded to_chars/from_chars, where the platform has them, on the
// recorded fixture's cases.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string>

#include "ValosEsetek.h"
#include "adat/Literal.h"
#include "adat/PontosTizes.h"

namespace {

using namespace valos_esetek;

TEST(PontosTizesTest, DigitsOfNamedValues) {
  struct TEset {
    double X;
    const char* Jegyek;
    int E10;
  };
  const TEset esetek[] = {
      {1.0, "100000000000000000", 0},
      {0.1, "100000000000000006", -1},  // 0.10000000000000000555...
      {5e-324, "494065645841246544", -324},
      {DBL_MAX, "179769313486231571", 308},
      {9.999999999999999e22, "999999999999999916", 22},
      {0.3, "299999999999999989", -1},
      {123456789012345.5, "123456789012345500", 14},
  };
  for (const auto& e : esetek) {
    char d[18];
    int e10 = 0;
    Jegyek18Pontosan(e.X, d, e10);
    EXPECT_EQ(std::string(d, 18), e.Jegyek) << e.X;
    EXPECT_EQ(e10, e.E10) << e.X;
  }
}

TEST(PontosTizesTest, ReadingNamedTexts) {
  struct TEset {
    const char* Szoveg;
    TTizesOlvasas Eredmeny;
    uint64_t Bitek;
  };
  const TEset esetek[] = {
      {"1", TTizesOlvasas::Jo, 0x3FF0000000000000ULL},
      {"1e23", TTizesOlvasas::Jo, 0x44B52D02C7E14AF6ULL},
      {"9007199254740993", TTizesOlvasas::Jo, 0x4340000000000000ULL},  // a tie, to even
      {"9007199254740993.00000000000000000000001", TTizesOlvasas::Jo, 0x4340000000000001ULL},
      {"2.4703282292062327e-324", TTizesOlvasas::Alul, 0},
      {"2.4703282292062328e-324", TTizesOlvasas::Jo, 1},
      {"1.7976931348623158e308", TTizesOlvasas::Jo, 0x7FEFFFFFFFFFFFFFULL},
      {"1.7976931348623159e308", TTizesOlvasas::Tul, 0},
      {"0.000e99999", TTizesOlvasas::Jo, 0},
      {"1e-99999", TTizesOlvasas::Alul, 0},
  };
  for (const auto& e : esetek) {
    double v = -1;
    EXPECT_EQ(TizesOlvas(e.Szoveg, v), e.Eredmeny) << e.Szoveg;
    if (e.Eredmeny != TTizesOlvasas::Tul) {
      EXPECT_EQ(Bitek(v), e.Bitek) << e.Szoveg;
    }
  }
}

#ifdef __cpp_lib_to_chars
// The real texts take these digits from an exact expansion of their own
// where a double has 1 to 27 binary places (m * 2^p2 with -27 <= p2 <= -1)
// and ties at the 18th digit go away from zero; everywhere else no double is
// such a tie, and to_chars rounds as correctly.
bool SajatKifejtes(double x) {
  int k = 0;
  auto m = static_cast<uint64_t>(std::ldexp(std::frexp(x, &k), 53));
  int p2 = k - 53;
  for (; m % 2 == 0; m /= 2) ++p2;
  return p2 >= -27 && p2 <= -1;
}

TEST(PontosTizesTest, DigitsAsToChars) {
  for (double x : Valosak()) {
    if (x <= 0 || SajatKifejtes(x)) continue;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, x, std::chars_format::scientific, 17);
    *r.ptr = 0;
    std::string vart(1, buf[0]);
    vart.append(buf + 2, 17);
    const int vartE = std::atoi(buf + 20);
    char d[18];
    int e10 = 0;
    Jegyek18Pontosan(x, d, e10);
    ASSERT_EQ(std::string(d, 18), vart) << std::string(buf, r.ptr);
    ASSERT_EQ(e10, vartE) << std::string(buf, r.ptr);
  }
}

TEST(PontosTizesTest, ReadingAsFromChars) {
  for (std::string s : Szovegek()) {
    double ellenor = 0;
    if (!ValosKonvertal(s, ellenor)) continue;  // its syntax only
    const size_t kezd = s.find_first_not_of(" +-");
    std::string_view t(s);
    t.remove_prefix(kezd);
    double v = 0, w = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), w);
    const TTizesOlvasas o = TizesOlvas(t, v);
    if (r.ec == std::errc::result_out_of_range) {
      ASSERT_NE(o, TTizesOlvasas::Jo) << s;
      ASSERT_EQ(o == TTizesOlvasas::Tul, t.find_first_of("123456789") != std::string_view::npos && std::strtod(s.c_str(), nullptr) != 0) << s;
    } else {
      ASSERT_EQ(o, TTizesOlvasas::Jo) << s;
      ASSERT_EQ(Bitek(v), Bitek(w)) << s;
    }
  }
}
#endif

}  // namespace
