// Drawing coordinates with one decimal, against to_chars where there is one.
#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

#include "struktogram/EgyTizedes.h"

namespace {

TEST(EgyTizedesTest, NamedValues) {
  const std::pair<double, const char*> esetek[] = {{0, "0"},       {-0.0, "0"},    {-0.04, "0"}, {-0.06, "-0.1"},
                                                   {0.25, "0.2"},  {0.75, "0.8"},  {0.15, "0.1"}, {0.05, "0.1"},
                                                   {12.0, "12"},   {-1.0, "-1"},   {99.95, "100"}, {1234.56, "1234.6"}};
  for (const auto& [v, vart] : esetek) EXPECT_EQ(EgyTizedes(v), vart) << v;
}

#ifdef __cpp_lib_to_chars
TEST(EgyTizedesTest, AsToChars) {
  std::mt19937_64 r(20270110);
  for (int i = 0; i < 200000; ++i) {
    const double v = i % 2 == 0 ? static_cast<double>(static_cast<int64_t>(r() % 2000000) - 1000000) / 20.0 +
                                      (static_cast<double>(r() % 3) - 1) * 1e-13
                                : static_cast<double>(static_cast<int64_t>(r() >> 20) - (1LL << 43)) / static_cast<double>(r() % 997 + 1);
    char buf[64];
    auto [vege, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    std::string s(buf, vege);
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    if (s == "-0") s = "0";
    ASSERT_EQ(EgyTizedes(v), s) << v;
  }
}
#endif

}  // namespace
