/*
 * Checks TSzovegLista lookups against a plain linear scan after each of many random edits, then
 * pins down by hand which index wins when keys differ only in case.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "nyelv/TLista.h"

namespace {

// The first entry whose key equals the text ignoring case, found by a plain
// scan: what every lookup must answer, short list or long.
int ElsoEgyezes(const TSzovegLista& l, std::string_view k) {
  for (int i = 0; i < l.Count(); ++i)
    if (AzonosKulcs(l.Kulcs(i), k)) return i;
  return -1;
}

TEST(TLista, LookupsFindTheFirstMatchIgnoringCaseThroughEveryChange) {
  std::mt19937 r(11);
  auto v = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); };
  auto kulcs = [&] {
    // Only 61 keys exist when case is ignored, so duplicates and hits are frequent.
    std::string s = std::to_string(v(0, 60));
    s.insert(s.begin(), v(0, 3) == 0 ? 'k' : 'K');
    return s;
  };
  TSzovegLista l;
  for (int lepes = 0; lepes < 20000; ++lepes) {
    switch (v(0, 9)) {
      // On an empty list the upper bound would be -1, below 0, which uniform_int_distribution does
      // not allow.
      case 0: if (l.Count() > 0) l.Delete(v(0, l.Count() - 1)); break;
      case 1: l.Insert(v(0, l.Count()), kulcs()); break;
      case 2: if (v(0, 20) == 0) l.Clear(); break;
      case 3: l.Csonkit(v(0, l.Count() + 1)); break;
      default: l.Add(kulcs()); break;
    }
    for (int q = 0; q < 3; ++q) {
      const std::string k = kulcs();
      ASSERT_EQ(l.IndexOf(k), ElsoEgyezes(l, k)) << k << " in a list of " << l.Count();
    }
  }
}

TEST(TLista, ALongListKeepsTheFirstOfEqualKeys) {
  TSzovegLista l;
  for (int i = 0; i < 100; ++i) l.Add(std::string(1, 'A').append(std::to_string(i)));
  EXPECT_EQ(l.IndexOf("a50"), 50);
  l.Add("a50");
  EXPECT_EQ(l.IndexOf("A50"), 50);
  // Removing the first match leaves the later a50, which moves down from index 100 to 99.
  l.Delete(50);
  EXPECT_EQ(l.IndexOf("A50"), 99);
  EXPECT_EQ(l.IndexOf("A100"), -1);
  EXPECT_FALSE(l.Tartalmaz(""));
}

}  // namespace
