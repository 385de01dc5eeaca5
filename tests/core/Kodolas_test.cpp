/*
 * Checks text conversion among UTF-8, Unicode, the one-byte internal code and code page 1250, then
 * placeholder filling in messages. Conversions are mostly tested in both directions, since text
 * must survive the round trip.
 */
#include <gtest/gtest.h>

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"

namespace {

TEST(KodolasTest, HungarianDoubleAcuteLettersTakeTheirCodePagePositions) {
  std::string b = Utf8ToBelso("ŐŰőűáÉ");
  ASSERT_EQ(b.size(), 6u);
  const int vart[] = {213, 219, 245, 251, 225, 201};
  for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(static_cast<unsigned char>(b[i]), vart[i]);
  EXPECT_EQ(BelsoToUtf8(b), "ŐŰőűáÉ");
}

TEST(KodolasTest, CharactersWithoutAnInternalCodeBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToBelso("a€b"), "a?b");
  EXPECT_FALSE(BelsoKod(0x20AC));
}

TEST(KodolasTest, MalformedUtf8IsReplacedNotDropped) {
  // The literal is split because b is a hex digit and would join the \xC3 escape. The lone C3
  // gives one U+FFFD, the cut-off E2 82 two.
  std::u32string u = Utf8ToUnicode(std::string("a\xC3") + "b\xE2\x82");
  EXPECT_EQ(u, (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
}

TEST(KodolasTest, CodePage1250BothWays) {
  struct { unsigned char bajt; char32_t kod; } esetek[] = {
      {0x41, U'A'}, {0xD5, 0x150}, {0xDB, 0x170}, {0xF5, 0x151}, {0xFB, 0x171},
      {0xE1, 0xE1}, {0x80, 0x20AC}, {0x8A, 0x160}, {0x81, 0x81},
  };
  for (auto e : esetek) {
    EXPECT_EQ(Cp1250ToUnicode(e.bajt), e.kod);
    EXPECT_EQ(UnicodeToCp1250(e.kod), e.bajt);
  }
  // Byte 0xD5 already stands for U+0150, so this code point cannot map to its own number as 0x81
  // does.
  EXPECT_FALSE(UnicodeToCp1250(0xD5));  // Õ has no byte of its own
  EXPECT_EQ(Cp1250ToUtf8("\xF5r"), "őr");
}

TEST(KodolasTest, DisplayTextShowsTheStringDelimiterAsAQuote) {
  std::string s(1, '\1');
  s += B("ő");
  s += '\1';
  EXPECT_EQ(MegjelenitoSzoveg(s), "\"ő\"");
}

TEST(FormazasTest, PlaceholdersAreFilledInOrder) {
  EXPECT_EQ(Fmt("Nem megengedett karakter (#%d, pozíció:%d)!", 9, 3), "Nem megengedett karakter (#9, pozíció:3)!");
  EXPECT_EQ(Fmt("Ismeretlen azonosító (%s)!", std::string("X")), "Ismeretlen azonosító (X)!");
  EXPECT_EQ(Fmt("100%% (%s)", "a"), "100% (a)");
  // A placeholder without an argument becomes empty text.
  EXPECT_EQ(Fmt("nincs %d"), "nincs ");
}

}  // namespace
