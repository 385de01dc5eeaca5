#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "nyelv/HivasKereso.h"
#include "nyelv/USeged.h"

namespace {

// Names that hide in each other (F in FF, RT in SQRT), an accented letter
// in code page 1250 (\xC1) and texts with strings, character constants and
// brackets: the one-pass search finds what HivasDb finds name by name.
TEST(HivasKereso, FindsWhatHivasDbFindsForEachName) {
  const std::vector<std::string> nevek = {"F", "FF", "RT", "\xC1RT", "F_1", "G2", "ABC"};
  const THivasKereso k(nevek);
  static const char* const kDarabok[] = {"F(", "FF(", "RT(", "SQRT(", "\xC1RT(", "\xC1", "F_1(", "G2(", "xF(",
                                         "1", "+", ")", "(", "\1", "'", "'('", "\1F(\1", " ", "ABC(", "_", "2"};
  std::mt19937 r(7);
  for (int n = 0; n < 20000; ++n) {
    std::string t;
    for (int d = std::uniform_int_distribution<int>(0, 12)(r); d > 0; --d)
      t += kDarabok[std::uniform_int_distribution<size_t>(0, std::size(kDarabok) - 1)(r)];
    int db = 0;
    std::vector<int> vart;
    for (size_t i = 0; i < nevek.size(); ++i) {
      const int h = HivasDb(nevek[i], t);
      db += h;
      vart.insert(vart.end(), static_cast<size_t>(h), static_cast<int>(i));
    }
    ASSERT_EQ(k.Db(t), db) << t;
    std::vector<int> kapott = k.Hivottak(t);
    std::sort(kapott.begin(), kapott.end());
    ASSERT_EQ(kapott, vart) << t;
  }
}

TEST(HivasKereso, NamesWithQuotesOrBracketsAndEmptyNames) {
  EXPECT_EQ(THivasKereso(std::vector<std::string>{}).Db("F(1)"), 0);
  EXPECT_EQ(THivasKereso(std::vector<std::string>{"", "F"}).Db("F(1)+F(2)"), 2);
  // Not identifiers, but a caller may hand in anything: searched name by name.
  EXPECT_EQ(THivasKereso(std::vector<std::string>{"A'B", "F"}).Db("A'B(1)+F(2)"),
            HivasDb("A'B", "A'B(1)+F(2)") + HivasDb("F", "A'B(1)+F(2)"));
  EXPECT_EQ(THivasKereso(std::vector<std::string>{"F", "F"}).Hivottak("F(1)"), (std::vector<int>{0, 1}));
}

}  // namespace
