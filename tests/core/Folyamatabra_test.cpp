/*
 * Checks flowcharts from program text to finished drawing. The fixture puts code into the main
 * program, runs the syntax check, builds a TStruktogram and lays it out as a TElrendezes, a list
 * of shapes with positions, lines and captions. The tests reduce that list to a short string of
 * node kinds, or take out edges and boxes and test their geometry. The SVG test starts from the
 * stored TStruktogram instead of the layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "ProjektEpito.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "felulet/Kodolas.h"
#include "projekt/Projekt.h"
#include "struktogram/Folyamatabra.h"
#include "struktogram/Struktogram.h"
#include "struktogram/StruktogramSvg.h"

namespace {

const TMertek kMertek{8, 16, 12};

// Edges, branch labels and notes are no nodes. The rest have a body that nothing may overlap or
// run through.
bool Csomopont(const TAlakzat& a) {
  return a.Fajta != TAlakFajta::El && a.Fajta != TAlakFajta::Cimke && a.Fajta != TAlakFajta::Megjegyzes;
}

// The nodes in drawing order, one letter each: ( start, ) end, / input or
// output, # statement, = own procedure call, <text> a condition, ~ missing.
std::string Vaz(const TElrendezes& e) {
  // Shapes that are no nodes add nothing to the string. A condition without a caption makes at(0)
  // throw, which fails the test.
  std::string v;
  for (const TAlakzat& a : e.Alakzatok) {
    switch (a.Fajta) {
      case TAlakFajta::Kezdet: v += '('; break;
      case TAlakFajta::Veg: v += ')'; break;
      case TAlakFajta::BeKi: v += '/'; break;
      case TAlakFajta::Utasitas: v += '#'; break;
      case TAlakFajta::Hivas: v += '='; break;
      case TAlakFajta::Feltetel: v += "<" + a.Feliratok.at(0).Szoveg + ">"; break;
      case TAlakFajta::Hiany: v += '~'; break;
      default: break;
    }
  }
  return v;
}

struct TSzakasz {
  TPont A, B;
};

// Segments stay grouped by edge, because crossings are looked for between different edges and not
// within one.
std::vector<std::vector<TSzakasz>> Elek(const TElrendezes& e) {
  std::vector<std::vector<TSzakasz>> v;
  for (const TAlakzat& a : e.Alakzatok) {
    if (a.Fajta != TAlakFajta::El) continue;
    v.emplace_back();
    for (const TVonal& l : a.Vonalak) v.back().push_back({{l.X1, l.Y1}, {l.X2, l.Y2}});
  }
  return v;
}

// The edges run only horizontally and vertically: two of them cross when a
// point lies strictly inside both (a join, where one ends on the other, is
// no crossing).
bool Keresztez(const TSzakasz& p, const TSzakasz& q) {
  // The margin keeps an end point lying on the other segment from counting as inside it. A
  // horizontal from (0,5) to (10,5) is crossed by a vertical from (4,0) to (4,9), but one starting
  // at (4,5) only joins it.
  auto belul = [](double v, double a, double b) { return v > std::min(a, b) + 1e-6 && v < std::max(a, b) - 1e-6; };
  const bool pf = p.A.Y == p.B.Y, qf = q.A.Y == q.B.Y;
  if (pf == qf) return false;  // parallel: they may only overlap at a join
  const TSzakasz& h = pf ? p : q;
  const TSzakasz& f = pf ? q : p;
  return belul(f.A.X, h.A.X, h.B.X) && belul(h.A.Y, f.A.Y, f.B.Y);
}

// A segment passes through the inside of r.
bool Atmegy(const TSzakasz& s, const TTeglalap& r) {
  const double x1 = std::min(s.A.X, s.B.X), x2 = std::max(s.A.X, s.B.X);
  const double y1 = std::min(s.A.Y, s.B.Y), y2 = std::max(s.A.Y, s.B.Y);
  // The box is narrowed by half a unit on each side, so an edge that ends on the border or runs
  // along it does not count as passing through.
  return x2 > r.X + 0.5 && x1 < r.Jobb() - 0.5 && y2 > r.Y + 0.5 && y1 < r.Also() - 0.5;
}

bool Atfed(const TTeglalap& a, const TTeglalap& b) {
  // Strict comparisons let two boxes share a border without overlapping.
  return a.X < b.Jobb() && b.X < a.Jobb() && a.Y < b.Also() && b.Y < a.Also();
}

// TFakeKornyezet is a base class, so its Felulet already exists when the member P is constructed
// with it.
class FolyamatabraTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  // The main program is module 0, the procedure P becomes 1 and the function F becomes 2. The
  // tests address them by these numbers, so the order of creation matters.
  FolyamatabraTest() {
    for (const char* v : {"A", "B", "I", "J"}) TablazatSor(P, 0, v, "Egész", "M");
    int m = SzubrutinLap(P, "P", {"P(X)", "Ki:X"});
    TablazatSor(P, m, "X", "Egész", "I");
    m = SzubrutinLap(P, "F", {"F(N)", "R <- N", "if N > 1", "  R <- N - 1", "return R"});
    TablazatSor(P, m, "N", "Egész", "I");
    TablazatSor(P, m, "R", "Egész", "O");
  }

  // Returns a layout even if the check found errors, so tests of correct programs must look at
  // VoltSzintHiba themselves. S is kept for the functions that need the structure and not the
  // layout.
  TElrendezes Fo(std::vector<std::string> kod) {
    P.Forras.Fo().Kod = std::move(kod);
    SzintaktikaiEllenorzes(P, true);
    S = StruktogramEpites(P, 0);
    return FolyamatabraElrendezes(S, kMertek);
  }

  TProjekt P{Felulet};
  TStruktogram S;
};

TEST_F(FolyamatabraTest, EveryStatementFormHasItsShape) {
  struct Eset {
    std::vector<std::string> Kod;
    const char* Vaz;
  };
  const Eset esetek[] = {
      {{"A <- 1", "Be:B", "Ki:A, B"}, "(#//)"},
      // Screen procedures are plain statements; own procedures have bars.
      {{"KEPTORLES", "IR(\"x\", 1, 1)", "P(A)"}, "(##=)"},
      {{"if A > 0", "  Ki:1", "else", "  Ki:2"}, "(<A > 0>//)"},
      {{"if A > 0", "  Ki:1", "else if A = 0", "  Ki:0", "else", "  Ki:2"}, "(<A > 0>/<A = 0>//)"},
      // A while's diamond holds its condition, a for's its header.
      {{"while A < 9", "  A <- A + 1"}, "(<A < 9>#)"},
      {{"for I <- 1, 3", "  Ki:I"}, "(<for I <- 1, 3>/)"},
      {{"repeat", "  A <- A + 1", "until A > 4", "Ki:A"}, "(#<A > 4>/)"},
  };
  for (const Eset& e : esetek) {
    const TElrendezes el = Fo(e.Kod);
    ASSERT_FALSE(P.Program.VoltSzintHiba) << e.Vaz << BelsoToUtf8(HibaAttekintes(P));
    EXPECT_EQ(Vaz(el), e.Vaz);
    EXPECT_EQ(el.Fajta, "Folyamatábra");
  }
  // A function starts with its header and ends at its return: no end of its own.
  const TElrendezes f = FolyamatabraElrendezes(StruktogramEpites(P, 2), kMertek);
  // The # signs are the two assignments to R, and the closing bracket is the return statement.
  EXPECT_EQ(Vaz(f), "(#<N > 1>#)");
  EXPECT_EQ(f.Alakzatok.front().Feliratok.at(0).Szoveg, "F(N)");
  // Searched from the back, since edges or labels may follow the last node in the list.
  const auto veg = std::find_if(f.Alakzatok.rbegin(), f.Alakzatok.rend(),
                                [](const TAlakzat& a) { return a.Fajta == TAlakFajta::Veg; });
  EXPECT_EQ(veg->Feliratok.at(0).Szoveg, "return R");
}

TEST_F(FolyamatabraTest, NestedProgramsAreDrawnWithoutCrossingsOrOverlaps) {
  const std::vector<std::vector<std::string>> programok = {
      {"Be:A", "while A > 0", "  if A DIV 2 * 2 = A", "    A <- A DIV 2", "  else if A = 3", "    repeat",
       "      A <- A - 1", "    until A < 2", "  else", "    for I <- 1, A", "      Ki:I", "    A <- A - 1", "Ki:A"},
      {"for I <- 1, 3", "  for J <- 1, I", "    if I = J", "      Ki:I", "  repeat", "    while A < I",
       "      A <- A + 1", "    P(A)", "  until A > 5", "if A > 1", "  if B > 1", "    Ki:B", "Ki:A"},
  };
  for (const auto& kod : programok) {
    const TElrendezes e = Fo(kod);
    ASSERT_FALSE(P.Program.VoltSzintHiba) << BelsoToUtf8(HibaAttekintes(P));
    const auto elek = Elek(e);
    // Guards the loops below: with hardly any edges they would pass without having tested
    // anything.
    ASSERT_GT(elek.size(), 10u);
    for (size_t i = 0; i < elek.size(); ++i)
      for (size_t j = i + 1; j < elek.size(); ++j)
        for (const TSzakasz& p : elek[i])
          for (const TSzakasz& q : elek[j]) EXPECT_FALSE(Keresztez(p, q)) << i << " x " << j;
    std::vector<TTeglalap> csucsok;
    for (const TAlakzat& a : e.Alakzatok) {
      if (!Csomopont(a)) continue;
      EXPECT_GE(a.R.X, 0);
      EXPECT_GE(a.R.Y, 0);
      EXPECT_LE(a.R.Jobb(), e.Szelesseg);
      EXPECT_LE(a.R.Also(), e.Magassag);
      // Comparing with the nodes collected so far covers each pair once. The edges are different:
      // each node is tested against all of them.
      for (const TTeglalap& r : csucsok) EXPECT_FALSE(Atfed(r, a.R));
      for (const auto& el : elek)
        for (const TSzakasz& s : el) EXPECT_FALSE(Atmegy(s, a.R)) << Vaz(e);
      csucsok.push_back(a.R);
    }
  }
}

TEST_F(FolyamatabraTest, BranchesAreLabelledAndLoopsGoBack) {
  const TElrendezes e = Fo({"while A < 9", "  A <- A + 1", "repeat", "  A <- A - 1", "until A < 0"});
  int igaz = 0, hamis = 0, vissza = 0;
  for (const TAlakzat& a : e.Alakzatok) {
    // Any label other than "igaz" is counted as false, so a wrong text would upset the second
    // count.
    if (a.Fajta == TAlakFajta::Cimke) (a.Feliratok.at(0).Szoveg == "igaz" ? igaz : hamis)++;
    // A back edge ends with an arrow pointing right, into the loop's entry.
    if (a.Fajta == TAlakFajta::El && !a.Nyilhegyek.empty() && a.Vonalak.back().X2 > a.Vonalak.back().X1) ++vissza;
  }
  // There are two loops, each with one condition that has both a true and a false branch, and each
  // with one edge leading back.
  EXPECT_EQ(igaz, 2);
  EXPECT_EQ(hamis, 2);
  EXPECT_EQ(vissza, 2);
}

TEST_F(FolyamatabraTest, TheCurrentLineLightsUpItsShape) {
  const TElrendezes e = Fo({"A <- 0", "while A < 3", "  A <- A + 1", "repeat", "  A <- A - 1", "until A < 0",
                            "if A = 0", "  Ki:0", "else", "  Ki:1"});
  auto alak = [&](int sor) {
    for (const TAlakzat& a : e.Alakzatok)
      if (a.Sor == sor) return a.Fajta;
    // A note is the answer for a line without a shape. None of the expected kinds is a note, so a
    // failed search cannot pass as a match.
    return TAlakFajta::Megjegyzes;
  };
  // The highlighted area must lie wholly within the bounding box of some shape of the expected
  // kind; the borders may coincide.
  auto benne = [&](const TTeglalap& r, TAlakFajta f) {
    return std::any_of(e.Alakzatok.begin(), e.Alakzatok.end(), [&](const TAlakzat& a) {
      return a.Fajta == f && r.X >= a.R.X && r.Jobb() <= a.R.Jobb() && r.Y >= a.R.Y && r.Also() <= a.R.Also();
    });
  };
  const std::pair<int, TAlakFajta> esetek[] = {{0, TAlakFajta::Utasitas}, {1, TAlakFajta::Feltetel},
                                                {3, TAlakFajta::El},       {5, TAlakFajta::Feltetel},
                                                {6, TAlakFajta::Feltetel}, {8, TAlakFajta::Cimke},
                                                {9, TAlakFajta::BeKi}};
  for (const auto& [sor, fajta] : esetek) {
    const auto r = KiemeltTeruletek(e, 0, sor);
    ASSERT_EQ(r.size(), 1u) << sor;
    EXPECT_TRUE(benne(r[0], fajta)) << sor;
  }
  // A click on a shape finds its line: the repeat's is its entry.
  EXPECT_EQ(alak(3), TAlakFajta::El);
  EXPECT_EQ(alak(5), TAlakFajta::Feltetel);
  // The layout belongs to module 0, so a current line in module 1 highlights nothing here.
  EXPECT_TRUE(KiemeltTeruletek(e, 1, 1).empty());
}

TEST_F(FolyamatabraTest, AFaultyProjectIsDrawnUpToItsFirstFaultyLine) {
  const TElrendezes e = Fo({"A <- 0", "while A < 3", "  A <- A + 1", "  Ki:1 DIV 0", "Ki:A"});
  ASSERT_TRUE(P.Program.VoltSzintHiba);
  // Nothing follows the missing part: no end oval.
  EXPECT_EQ(Vaz(e), "(#<A < 3>#~");
  // The faulty statement has index 3, but the message counts from 1 and says 4. The closing Ki:A
  // is not drawn either, although it is correct in itself.
  EXPECT_EQ(FolyamatabraOka(S), "A folyamatábra csak részben rajzolható meg: a(z) 4. sorban hiba van (0-val való osztás!).");
  EXPECT_EQ(e.Alakzatok.back().Fajta, TAlakFajta::Megjegyzes);
  EXPECT_EQ(e.Alakzatok.back().Feliratok.at(0).Szoveg, FolyamatabraOka(S));
}

TEST_F(FolyamatabraTest, SvgDrawsPolygonsOvalsAndArrows) {
  // Called only to fill S. The string contains the characters that would break the markup if they
  // were written unescaped.
  Fo({"Be:A", "if A > 0", "  Ki:\"<&>\""});
  const std::string svg = FolyamatabraSvg(S, "Főprogram");
  EXPECT_NE(svg.find("<title>Folyamatábra: Főprogram</title>"), std::string::npos);
  EXPECT_NE(svg.find("<polygon"), std::string::npos);
  // Rounded corners belong to the start and end ovals.
  EXPECT_NE(svg.find(" rx=\""), std::string::npos);
  EXPECT_NE(svg.find("Ki:&quot;&lt;&amp;&gt;&quot;"), std::string::npos);
  EXPECT_NE(svg.find(">igaz</text>"), std::string::npos);
  // The drawing is built from a TStruktogram, but the word must not appear in a flowchart's
  // output.
  EXPECT_EQ(svg.find("Struktogram"), std::string::npos);
}

}  // namespace
