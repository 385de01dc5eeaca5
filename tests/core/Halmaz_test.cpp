/*
 * Checks how set constants are parsed into sets over 0..255 and written back as text. The parser
 * recognises the kind of a constant and fills the matching set or gives a message; the kind
 * converters accept their own kind and the empty set. Writing merges neighbouring elements into
 * intervals, so parsed constants are compared through their normalised text. Bad bounds handed to
 * the writer of a single run are reported as internal errors, which the fake environment collects.
 */
#include <gtest/gtest.h>

#include "FakeFelulet.h"
#include "felulet/Kodolas.h"
#include "adat/Halmaz.h"

namespace {

struct THalmazEset {
  const char* Szoveg;
  // 6 is an integer set, 7 a character set, and 67 the empty set, which fits both kinds.
  int Tipus;          // 0: refused
  const char* Vart;   // the set's internal text, or the message (UTF-8)
  // False when the text is too short or lacks an outer bracket. A bracketed text with bad elements
  // still counts as set-like.
  bool HalmazSzeru;
};

TEST(HalmazTest, SetConstants) {
  // Order, repetition and spaces disappear in the result: [3,1..2] becomes [1..3]. The kind is
  // fixed early and later items must follow it, so [1,#97] is refused for #97, but [#97..#99,1]
  // for 1.
  const THalmazEset esetek[] = {
      {"[1..3, 5]", 6, "[1..3,5]", true},
      {"[3,1..2]", 6, "[1..3]", true},
      {"[1,1,2]", 6, "[1..2]", true},
      {"[0..255]", 6, "[0..255]", true},
      {"[5..3]", 67, "[]", true},  // a reversed interval adds nothing: the empty set
      {"[#99..#97]", 67, "[]", true},
      {"[#97..#99]", 7, "[#97..#99]", true},
      {"['a','b',#99,#101]", 7, "[#97..#99,#101]", true},
      {"[1,]", 6, "[1]", true},  // the element is cut out with its comma
      {"[]", 67, "[]", true},
      {" [ ] ", 67, "[]", true},
      {"[1,#97]", 0, "Nem megfelelő halmazelem (#97)!", true},
      {"[256]", 0, "Nem megfelelő halmazelem (256)!", true},
      {"[1.5]", 0, "Nem megfelelő halmazelem (1.5)!", true},
      {"[,1]", 0, "Nem megfelelő halmazelem ()!", true},
      {"[#97..#99,1]", 0, "Nem megfelelő halmazelem (1)!", true},  // the interval decides the kind
      {"[1..#97]", 0, "Az intervallum (1..#97) határai eltérő típusúak!", true},
      {"[a..b]", 0, "Nem megfelelő intervallum (a..b)!", true},
      {"[1..2,#97..#98]", 0, "Nem megfelelő intervallum (#97..#98)!", true},
      {"[1..2..3]", 0, "Nem megfelelő intervallum (1..2..3)!", true},
      {"[1..]", 0, "Hiányzó intervallumhatár!", true},
      {"[..1]", 0, "Hiányzó intervallumhatár!", true},
      {"[", 0, "Túl kevés karakter!", false},
      {"", 0, "Túl kevés karakter!", false},
      {"1,2]", 0, "Hiányzó szögletes zárójel!", false},
      {"[1,2", 0, "Hiányzó szögletes zárójel!", false},
  };
  for (const auto& e : esetek) {
    THalmazKonstans h;
    bool jo = JoHalmazKonstans(e.Szoveg, h);
    EXPECT_EQ(jo, e.Tipus != 0) << e.Szoveg;
    EXPECT_EQ(h.Tipus, e.Tipus) << e.Szoveg;
    EXPECT_EQ(h.HalmazSzeru, e.HalmazSzeru) << e.Szoveg;
    if (!jo) {
      EXPECT_EQ(h.Hiba, B(e.Vart)) << e.Szoveg;
    } else {
      EXPECT_EQ(h.Hiba, "") << e.Szoveg;
      // The empty set has kind 67 and goes through the integer writer; both writers give "[]" for
      // it.
      std::string szoveg = e.Tipus == 7 ? KarakterhalmazToStr(h.KarHalmaz) : EgeszhalmazToStr(h.EgeszHalmaz);
      EXPECT_EQ(szoveg, e.Vart) << e.Szoveg;
    }
  }
}

TEST(HalmazTest, KindConvertersAcceptTheirKindAndTheEmptySet) {
  THalmaz h;
  std::string hiba;
  bool szeru = false;
  EXPECT_TRUE(EgeszhalmazKonvertal("[1,3]", h, hiba, szeru));
  EXPECT_TRUE(h.test(1) && h.test(3) && h.count() == 2);
  // A proper set of the other kind is refused without a message but with szeru true. A malformed
  // one, as in the last case of this test, fills hiba too.
  EXPECT_FALSE(EgeszhalmazKonvertal("[#97]", h, hiba, szeru));
  EXPECT_EQ(hiba, "");
  EXPECT_TRUE(szeru);
  EXPECT_TRUE(KarakterhalmazKonvertal("[#97]", h, hiba, szeru));
  EXPECT_TRUE(h.test(97) && h.count() == 1);
  EXPECT_FALSE(KarakterhalmazKonvertal("[1]", h));
  for (const char* ures : {"[]", "[ ]"}) {
    EXPECT_TRUE(EgeszhalmazKonvertal(ures, h));
    EXPECT_TRUE(h.none());
    EXPECT_TRUE(KarakterhalmazKonvertal(ures, h));
    EXPECT_TRUE(UreshalmazKonvertal(ures, hiba, szeru));
  }
  EXPECT_FALSE(UreshalmazKonvertal("[1]", hiba, szeru));
  // What counts is that no element results, not that the brackets are empty.
  EXPECT_TRUE(UreshalmazKonvertal("[5..3]", hiba, szeru));  // denotes no element
  EXPECT_FALSE(EgeszhalmazKonvertal("[1,#97]", h, hiba, szeru));
  EXPECT_EQ(hiba, B("Nem megfelelő halmazelem (#97)!"));
}

TEST(HalmazTest, SetTexts) {
  THalmaz h;
  EXPECT_EQ(EgeszhalmazToStr(h), "[]");
  EXPECT_EQ(KarakterhalmazToStr(h), "[]");
  h.set(1).set(2).set(3).set(5);
  EXPECT_EQ(EgeszhalmazToStr(h), "[1..3,5]");
  THalmaz k;
  k.set(97).set(98).set(99).set(101);
  EXPECT_EQ(KarakterhalmazToStr(k), "[#97..#99,#101]");
  // The two ends of the range, 0 and 255, must each come out as a single element.
  THalmaz szelek;
  szelek.set(0).set(255);
  EXPECT_EQ(EgeszhalmazToStr(szelek), "[0,255]");
  // This run reaches the last element, so it has to be closed without a missing element after it.
  EXPECT_EQ(EgeszhalmazToStr(THalmaz().set()), "[0..255]");
}

// The environment is needed only here, because the reports arrive in its Felulet.
class HalmazBelsoHibaTest : public ::testing::Test, public TFakeKornyezet {};

TEST_F(HalmazBelsoHibaTest, ARunWithBadBoundsIsReported) {
  // A run's text carries its own trailing comma, ready for the next one to be appended.
  EXPECT_EQ(HalmazelemSorozatToStr(4, 4, false), "4,");
  EXPECT_EQ(HalmazelemSorozatToStr(97, 99, true), "#97..#99,");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
  // A bound below 0 and a reversed pair each give an empty text and one report, hence two in all.
  EXPECT_EQ(HalmazelemSorozatToStr(-1, 2, false), "");
  EXPECT_EQ(HalmazelemSorozatToStr(3, 2, false), "");
  EXPECT_EQ(Felulet.BelsoHibak().size(), 2u);
}

}  // namespace
