#include <gtest/gtest.h>

#include "felulet/Kodolas.h"
#include "adat/KonstansFelismeres.h"

namespace {

const std::string S1 = "\1";

struct TFelismeresEset {
  std::string Szoveg;
  int Tipus;
  std::string Normalt;  // the normalised text, or the message (UTF-8) when Tipus is 0
};

TEST(KonstansFelismeresTest, LiteralsInOrder) {
  const TFelismeresEset esetek[] = {
      {"12", 1, "12"},
      {"0x1F", 1, "0x1F"},
      {"12.0", 2, "12.0"},
      {"2147483648", 2, "2147483648"},
      {"#65", 3, "#65"},
      {"'a'", 3, "'a'"},  // a character literal is a character first, although also a string
      {"igaz", 4, "igaz"},
      {S1 + "ab" + S1, 5, S1 + "ab" + S1},
      {"[3,1..2]", 6, "[1..3]"},
      {"['a']", 7, "[#97]"},
      {"[5..3]", 67, "[]"},
      {"[ ]", 67, "[]"},
      {"[1,#97]", 0, "Nem megfelelő halmazelem (#97)!"},
      {"IGAZ", 0, ""},
      {"1+2", 0, ""},
      {"(1,2)", 0, ""},  // arrays only when allowed
      {"", 0, ""},
  };
  for (const auto& e : esetek) {
    TKonstansFelismeres f;
    EXPECT_EQ(KonstansFelismeres(e.Szoveg, f), e.Tipus) << e.Szoveg;
    EXPECT_EQ(f.Tipus, e.Tipus);
    if (e.Tipus == 0) {
      EXPECT_EQ(f.Hiba, B(e.Normalt)) << e.Szoveg;
    } else {
      EXPECT_EQ(f.Szoveg, e.Normalt) << e.Szoveg;
      EXPECT_EQ(f.Hiba, "");
    }
  }
}

TEST(KonstansFelismeresTest, ArraysWhenAllowed) {
  TKonstansFelismeres f;
  EXPECT_EQ(KonstansFelismeres("(1,2)", f, true), 8);
  EXPECT_EQ(f.Szoveg, "(1,2)");
  // An array constant's own messages are not passed on.
  EXPECT_EQ(KonstansFelismeres("(7)", f, true), 0);
  EXPECT_EQ(f.Hiba, "");
}

// Stands in for the analyser: evaluates "a+b" of two integers, anything else
// as a syntax error.
class TOsszeado : public TKonstKifKiertekelo {
 public:
  void KonstKifKiert(std::string_view kif, TKonstansFelismeres& e) override {
    ++Hivas;
    size_t p = kif.find('+');
    if (p == std::string_view::npos) {
      e.Tipus = 0;
      e.Hiba = "Szintaktikailag hibás kifejezés!";
      return;
    }
    e.Tipus = 1;
    e.Szoveg = std::to_string(std::stoi(std::string(kif.substr(0, p))) + std::stoi(std::string(kif.substr(p + 1))));
    e.Hiba.clear();
  }
  int Hivas = 0;
};

TEST(KonstansFelismeresTest, ConstantExpressionsGoToTheEvaluatorLast) {
  TOsszeado o;
  TKonstansFelismeres f;
  EXPECT_EQ(KonstansFelismeres("1+2", f, false, &o), 1);
  EXPECT_EQ(f.Szoveg, "3");
  EXPECT_EQ(KonstansFelismeres("X", f, false, &o), 0);
  EXPECT_EQ(f.Hiba, "Szintaktikailag hibás kifejezés!");
  EXPECT_EQ(o.Hivas, 2);
  // Literals and set messages never reach it.
  EXPECT_EQ(KonstansFelismeres("12", f, false, &o), 1);
  EXPECT_EQ(KonstansFelismeres("[1..]", f, false, &o), 0);
  EXPECT_EQ(f.Hiba, B("Hiányzó intervallumhatár!"));
  EXPECT_EQ(o.Hivas, 2);
}

}  // namespace
