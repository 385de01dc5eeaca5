#include "kifejezes/ZarojelKereses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kifejezes/Operandus.h"
#include "nyelv/Azonosito.h"

namespace {

// Strings are delimited by \1 in prepared text.
std::string Q(const std::string& s) {
  std::string t = s;
  for (char& c : t)
    if (c == '"') c = '\1';
  return t;
}

TEST(ZarojelKeresesTest, InnermostGroup) {
  struct TEset {
    std::string Kif;
    std::string Csoport;  // the group found; empty: none
  };
  const std::vector<TEset> esetek = {
      {"A+(B*(C+D))", "(C+D)"},
      {"F(1)+G(H(2))", "(2)"},        // the deepest wins
      {"F(1)+G(2)", "(1)"},           // then the leftmost
      {"[1,2]+X", ""},                // a set is no group
      {"X IN [1,(2)]", "(2)"},
      {"T[I]+(1)", "[I]"},            // an index is
      {"T[(1)]", "(1)"},
      {"\"(\"+(2)", "(2)"},           // brackets in strings do not count
      {"'('+(3)", "(3)"},             // nor in a character literal
      {")(1)", "(1)"},                // a stray closer is ignored
      {"(1]+(2)", "(2)"},             // so is one of the other kind
      {"((1)", "(1)"},
      {"", ""},
      {"\"(1)", ""},                  // an unclosed string hides the rest
  };
  for (const TEset& e : esetek) {
    const std::string t = Q(e.Kif);
    SCOPED_TRACE(e.Kif);
    size_t ny = 0, cs = 0;
    const bool van = LegbelsoZarojelesResz(t, ny, cs);
    EXPECT_EQ(van ? t.substr(ny, cs - ny + 1) : std::string(), Q(e.Csoport));
  }
}

// Reducing a text group by group, the kept search finds what a search of the
// whole text finds at every step, whatever the literal written in: one that
// reads as before lets it resume, one that joins its neighbours (a bracket
// outside a string, an index bracket after it) sends it over the whole text.
TEST(ZarojelKeresesTest, ResumedSearchAgreesWithAWholeSearch) {
  struct TEset {
    std::string Kif;
    std::string Ertek;  // what every group (with the name before it) becomes
    int Tipus;
  };
  const std::vector<TEset> esetek = {
      {"F(1)+F(2)+F(3)+F(4)", "7", 1},
      {"HOSSZUNEV(1)+F(2)+F(3)", "7", 1},               // the text after shifts left
      {"F(F(1))+G(F(2)+3)*2-(F(4)+F(F(F(5))))+LENGTH(S(6)+S(7))", "12", 1},
      {"1-F(2)+X-G(3)", "-5", 1},                       // a sign before the call goes with it
      {"LENGTH(S(1))+LENGTH(S(2))+POS(\"(\",S(3))", "\"a)(b\"", 5},
      {"X IN F(1)+F(2)", "[1,2]", 6},                   // IN[1,2]: a new index group
      {"F(1)[2]+F(3)[4]", "9", 1},                      // 9[2]: the bracket now counts
      {"F(1)[G(2)]+F(3)", "9", 1},                      // and G(2) is the deepest now
      {"T[F(1)]+R.A[F(2)]+(3)", "4", 1},
      {"((((1))))+(((2)))+((3))", "0", 1},
      {"'('+F(1)+')'+F(2)", "1", 1},
      {"F(1)+(2]+F(3)", "1", 1},
  };
  for (const TEset& e : esetek) {
    SCOPED_TRACE(e.Kif);
    std::string t = Q(e.Kif);
    const std::string ertek = Q(e.Ertek);
    TZarojelKereso k;
    for (int lepes = 0; lepes < 100; ++lepes) {
      size_t ny = 0, cs = 0, ny2 = 0, cs2 = 0;
      const bool van = k.Kovetkezo(t, ny, cs);
      ASSERT_EQ(van, LegbelsoZarojelesResz(t, ny2, cs2)) << t;
      if (!van) break;
      ASSERT_EQ(ny, ny2) << t;
      ASSERT_EQ(cs, cs2) << t;
      size_t talaltNy = 0, talaltCs = 0;
      ASSERT_TRUE(k.Talalt(talaltNy, talaltCs));
      EXPECT_EQ(talaltNy, ny);
      EXPECT_EQ(talaltCs, cs);
      const size_t nev = ElozoAzonositoResz(t, ny).size();
      const size_t hossz = t.size();
      EredmenyBeiras(t, static_cast<int>(ny - nev) + 1, static_cast<int>(cs) + 1, e.Tipus, ertek);
      k.Csere(t, hossz);
    }
    size_t ny = 0, cs = 0;
    EXPECT_FALSE(LegbelsoZarojelesResz(t, ny, cs)) << t;
  }
}

}  // namespace
