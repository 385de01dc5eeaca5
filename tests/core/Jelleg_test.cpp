/*
 * Checks texts that list the letters I, M and O: which are valid, how valid ones are put in order,
 * and how a letter is looked up. A case table drives the first test, direct calls the second.
 */
#include <gtest/gtest.h>

#include "nyelv/Jelleg.h"

namespace {

struct JellegEset {
  const char* Szoveg;
  bool Jo;
  const char* Normalalak;  // when Jo
};

const JellegEset kJellegEsetek[] = {
    {"I", true, "I"},         {"M", true, "M"},         {"O", true, "O"},
    {"I,O", true, "I,O"},     {"O,I", true, "I,O"},     {"M,I", true, "I,M"},
    {"O,M", true, "M,O"},     {"I,M", true, "I,M"},     {"I,M,O", true, "I,M,O"},
    {"M,O,I", true, "I,M,O"}, {"O,I,M", true, "I,M,O"},
    {"", false, ""},          {"i", false, ""},         {"I,I", false, ""},
    {"I;O", false, ""},       {"IO", false, ""},        {"I,", false, ""},
    {",I", false, ""},        {"I,O,I", false, ""},     {"I,M,O,", false, ""},
    {"I, O", false, ""},      {"X", false, ""},         {"I,M,O,I", false, ""},
};

TEST(JellegTest, ValidityAndNormalForm) {
  for (const auto& e : kJellegEsetek) {
    SCOPED_TRACE(e.Szoveg);
    EXPECT_EQ(JellegEll(e.Szoveg), e.Jo);
    if (e.Jo) EXPECT_EQ(JellegNormalalak(e.Szoveg), e.Normalalak);
    else EXPECT_EQ(JellegNormalalak(e.Szoveg), e.Szoveg);  // invalid texts stay as they are
  }
}

TEST(JellegTest, LetterTestsLookOnlyAtLetterPositions) {
  EXPECT_TRUE(JellegInput("M,I"));
  EXPECT_FALSE(JellegOutput("M,I"));
  EXPECT_TRUE(JellegOutput("I,M,O"));
  EXPECT_FALSE(JellegInput(""));
  EXPECT_FALSE(JellegOutput(""));
  EXPECT_TRUE(JellegbenVan("M", 'M'));
  // The comma does occur in this text, so a plain character search would wrongly find it.
  EXPECT_FALSE(JellegbenVan("I,M", ','));
}

}  // namespace
