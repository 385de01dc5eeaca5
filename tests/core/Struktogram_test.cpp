/*
 * Follows a module's code on its way to a drawing: block tree, placed shapes, highlighted areas
 * and SVG text. Fo stores the lines in the main module, runs the syntax check and only then builds
 * the tree, because a build without a check yields just the title and a reason in Ok.
 * StruktogramElrendezes places the tree by a font metric, and both KiemeltTeruletek and
 * StruktogramSvg work from that layout. Line numbers in blocks and shapes count from 0, those in
 * messages from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "ProjektEpito.h"
#include "felulet/Kodolas.h"
#include "projekt/Projekt.h"
#include "struktogram/Struktogram.h"
#include "struktogram/StruktogramElrendezes.h"
#include "struktogram/StruktogramSvg.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

namespace {

// The tree in one line: "if(C){yes}{no}", "loop(H){body}", "repeat{body}(U)",
// "call(P)", "ret(E)", "#title", "..." where drawing stops; a sequence is its
// blocks joined by "; ".
std::string Vaz(const TBlokk& b) {
  // Puts braces round the children even when there are none, so an empty branch stays visible as
  // {}.
  auto sorozat = [](const TBlokk& s) {
    std::string v;
    for (const TBlokk& g : s.Gyerekek) v += (v.empty() ? "" : "; ") + Vaz(g);
    return "{" + v + "}";
  };
  switch (b.Fajta) {
    case TBlokkFajta::Sorozat: return sorozat(b);
    case TBlokkFajta::Fej: return "#" + b.Szoveg;
    case TBlokkFajta::Elagazas:
      // An if needs two children, the second one empty when the code has no else; at() throws if a
      // branch is missing, so a malformed tree cannot pass unnoticed.
      return "if(" + b.Szoveg + ")" + sorozat(b.Gyerekek.at(0)) + sorozat(b.Gyerekek.at(1));
    case TBlokkFajta::ElolTesztelo: return "loop(" + b.Szoveg + ")" + sorozat(b.Gyerekek.at(0));
    // A loop tested at its end keeps the condition in ZaroSzoveg, printed after the body as it
    // stands in the code.
    case TBlokkFajta::HatulTesztelo: return "repeat" + sorozat(b.Gyerekek.at(0)) + "(" + b.ZaroSzoveg + ")";
    case TBlokkFajta::Hivas: return "call(" + b.Szoveg + ")";
    case TBlokkFajta::Visszateres: return "ret(" + b.Szoveg + ")";
    case TBlokkFajta::Hiany: return "...";
    case TBlokkFajta::Utasitas: return b.Szoveg;
  }
  return "?";
}

class StruktogramTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  // The syntax check must know the variables that the test programs use, so they are declared once
  // as integers in module 0.
  StruktogramTest() {
    for (const char* v : {"A", "B", "I", "J"}) TablazatSor(P, 0, v, "Egész", "M");
  }

  // A procedure P(X) and a function F(N) beside the main program.
  void Szubrutinok() {
    // SzubrutinLap returns the new module's index, under which its variables are declared. P
    // becomes 1 and F becomes 2, and tests rely on these numbers.
    int m = SzubrutinLap(P, "P", {"P(X)", "Ki:X"});
    TablazatSor(P, m, "X", "Egész", "I");
    m = SzubrutinLap(P, "F", {"F(N)", "R <- N", "if N > 1", "  R <- N - 1", "return R"});
    TablazatSor(P, m, "N", "Egész", "I");
    TablazatSor(P, m, "R", "Egész", "O");
  }

  // Replaces the whole main program and checks the project again, so a test may call it
  // repeatedly; other changes to P, such as added subroutines, stay in force.
  TStruktogram Fo(std::vector<std::string> kod) {
    P.Forras.Fo().Kod = std::move(kod);
    SzintaktikaiEllenorzes(P, true);
    return StruktogramEpites(P, 0);
  }

  TProjekt P{Felulet};
};

TEST_F(StruktogramTest, EveryStatementFormNestsByIndentation) {
  struct Eset {
    std::vector<std::string> Kod;
    const char* Vaz;
  };
  // The last row separates three look-alikes: a procedure call gets its own block, while an
  // assignment that calls a function and the built-in KEPTORLES remain plain statements.
  const Eset esetek[] = {
      {{"A <- 1", "Be:B", "Ki:A, B"}, "{#Főprogram; A <- 1; Be:B; Ki:A, B}"},
      {{"if A > 0", "  Ki:1"}, "{#Főprogram; if(A > 0){Ki:1}{}}"},
      {{"if A > 0", "  Ki:1", "else", "  Ki:2", "  Ki:3"}, "{#Főprogram; if(A > 0){Ki:1}{Ki:2; Ki:3}}"},
      // An else-if chain is an if in the nem-ág of the one before.
      {{"if A > 0", "  Ki:1", "else if A = 0", "  Ki:0", "else if A = -1", "  Ki:2", "else", "  Ki:3"},
       "{#Főprogram; if(A > 0){Ki:1}{if(A = 0){Ki:0}{if(A = -1){Ki:2}{Ki:3}}}}"},
      {{"while A < 9", "  A <- A + 1", "Ki:A"}, "{#Főprogram; loop(while A < 9){A <- A + 1}; Ki:A}"},
      {{"for I <- 1, 3", "  for J <- I, 3", "    Ki:I * J"},
       "{#Főprogram; loop(for I <- 1, 3){loop(for J <- I, 3){Ki:I * J}}}"},
      {{"repeat", "  Be:A", "until A > 0", "Ki:A"}, "{#Főprogram; repeat{Be:A}(until A > 0); Ki:A}"},
      // Comments and the indentation are not part of the text.
      {{"while A < 9 /* feltétel */", "  if A = 3", "    repeat", "      A <- A + 2", "    until A > 4",
        "  else", "    A <- A + 1"},
       "{#Főprogram; loop(while A < 9){if(A = 3){repeat{A <- A + 2}(until A > 4)}{A <- A + 1}}}"},
      {{"P(A)", "A <- F(3)", "KEPTORLES"}, "{#Főprogram; call(P(A)); A <- F(3); KEPTORLES}"},
  };
  // Has to come before the first check, or P(A) and F(3) would be unknown names.
  Szubrutinok();
  for (const Eset& e : esetek) {
    TStruktogram s = Fo(e.Kod);
    EXPECT_FALSE(P.Program.VoltSzintHiba) << BelsoToUtf8(HibaAttekintes(P));
    EXPECT_TRUE(s.Teljes()) << s.Ok;
    EXPECT_EQ(Vaz(s.Gyoker), e.Vaz);
  }
  // A subroutine's header is its title, and return has its own block.
  EXPECT_EQ(Vaz(StruktogramEpites(P, 2).Gyoker), "{#F(N); R <- N; if(N > 1){R <- N - 1}{}; ret(return R)}");
}

TEST_F(StruktogramTest, BlocksKnowTheirLines) {
  TStruktogram s = Fo({"Be:A", "", "repeat", "  A <- A - 1", "until A < 0"});
  const TBlokk& r = s.Gyoker.Gyerekek.at(2);
  EXPECT_EQ(s.Gyoker.Gyerekek.at(1).Sor, 0);
  EXPECT_EQ(r.Sor, 2);
  EXPECT_EQ(r.ZaroSor, 4);
  EXPECT_EQ(r.Gyerekek.at(0).Gyerekek.at(0).Sor, 3);
}

TEST_F(StruktogramTest, AFaultyProjectIsDrawnUpToItsFirstFaultyLine) {
  // The faulty line 4 cuts the while's body; the drawing says why.
  TStruktogram s = Fo({"A <- 0", "while A < 3", "  A <- A + 1", "  Ki:1 DIV 0", "Ki:A"});
  ASSERT_TRUE(P.Program.VoltSzintHiba);
  // The "..." stands after the loop and not inside it: the body keeps what came before the fault,
  // and everything from there on, Ki:A included, is left out.
  EXPECT_EQ(Vaz(s.Gyoker), "{#Főprogram; A <- 0; loop(while A < 3){A <- A + 1}; ...}");
  EXPECT_EQ(s.Ok, "A struktogram csak részben rajzolható meg: a(z) 4. sorban hiba van (0-val való osztás!).");

  // An error elsewhere stops the block check: the drawing finds the bad indentation itself.
  P.Forras.KonstansSzoveg = {"K"};
  // The third line is indented by six spaces where two are due. The if is already open, so it
  // stays in the tree with both branches empty.
  s = Fo({"Ki:1", "if A > 0", "      Ki:2", "Ki:3"});
  ASSERT_TRUE(P.Program.VoltSzintHiba);
  EXPECT_EQ(Vaz(s.Gyoker), "{#Főprogram; Ki:1; if(A > 0){}{}; ...}");
  EXPECT_EQ(s.Ok, "A struktogram csak részben rajzolható meg: a(z) 3. sor tagolása hibás.");

  // An else with no if before it fails on the very first line, so only the title is left.
  s = Fo({"else", "  Ki:1"});
  EXPECT_EQ(Vaz(s.Gyoker), "{#Főprogram; ...}");
  EXPECT_EQ(s.Ok, "A struktogram csak részben rajzolható meg: a(z) 1. sor tagolása hibás.");
}

TEST_F(StruktogramTest, AVeryDeepNestingIsCutWithItsReason) {
  std::vector<std::string> kod;
  for (int d = 0; d < 70; ++d) kod.push_back(std::string(2 * d, ' ') + "while A < 9");
  kod.push_back(std::string(140, ' ') + "A <- A + 1");
  TStruktogram s = Fo(kod);
  ASSERT_FALSE(P.Program.VoltSzintHiba);
  EXPECT_EQ(s.Ok, "A struktogram csak részben rajzolható meg: a(z) 62. sornál túl mély a blokkok egymásba ágyazása.");
  const TElrendezes e = StruktogramElrendezes(s, {8, 16, 12});
  EXPECT_GT(e.Alakzatok.size(), 60u);

  // A long else-if chain nests as deep in the drawing.
  kod = {"if A = 0", "  Ki:0"};
  for (int i = 1; i < 100; ++i) kod.insert(kod.end(), {"else if A = " + std::to_string(i), "  Ki:1"});
  s = Fo(kod);
  ASSERT_FALSE(P.Program.VoltSzintHiba);
  EXPECT_EQ(s.Ok, "A struktogram csak részben rajzolható meg: a(z) 122. sornál túl mély a blokkok egymásba ágyazása.");
}

TEST_F(StruktogramTest, NothingIsDrawnBeforeACheck) {
  // The code is set without Fo so that no check has run.
  P.Forras.Fo().Kod = {"Ki:1"};
  TStruktogram s = StruktogramEpites(P, 0);
  EXPECT_EQ(Vaz(s.Gyoker), "{#Főprogram}");
  EXPECT_EQ(s.Ok, "A struktogram a szintaktikai ellenőrzés után rajzolható meg.");
}

TEST_F(StruktogramTest, ModulesByName) {
  Szubrutinok();
  // Names are matched regardless of case, "f" finding F, and -1 means that no module has the name.
  EXPECT_EQ(StruktogramModul(P, "Főprogram"), 0);
  EXPECT_EQ(StruktogramModul(P, "f"), 2);
  EXPECT_EQ(StruktogramModul(P, "P"), 1);
  EXPECT_EQ(StruktogramModul(P, "G"), -1);
}

// ---- layout --------------------------------------------------------------------------------------

bool Benne(const TTeglalap& kicsi, const TTeglalap& nagy) {
  // Edges are sums of doubles, so a tiny overlap from rounding must not count as sticking out.
  const double e = 1e-6;
  return kicsi.X >= nagy.X - e && kicsi.Y >= nagy.Y - e && kicsi.Jobb() <= nagy.Jobb() + e &&
         kicsi.Also() <= nagy.Also() + e;
}

// Gives the first shape of a code line, or null. The pointer leads into e and is good only while
// that layout exists unchanged.
const TAlakzat* Alak(const TElrendezes& e, int sor) {
  for (const TAlakzat& a : e.Alakzatok)
    if (a.Sor == sor) return &a;
  return nullptr;
}

TEST_F(StruktogramTest, LayoutNestsEveryShapeInsideItsBlockAndFillsTheWidth) {
  const TMertek m{8, 16, 12};
  // The lines looked up below are 1 for while, 2 for if, 3 for the igen branch, 5 for repeat, 6
  // for its body and 8 for the last statement.
  TStruktogram s = Fo({"A <- 0", "while A < 3", "  if A = 1", "    Ki:\"egy\"", "  else", "    repeat",
                       "      A <- A + 1", "    until A > 1", "Ki:A"});
  ASSERT_TRUE(s.Teljes()) << s.Ok;
  TElrendezes e = StruktogramElrendezes(s, m);
  const TAlakzat* ciklus = Alak(e, 1);
  const TAlakzat* elag = Alak(e, 2);
  const TAlakzat* hatul = Alak(e, 5);
  // Stops the test on a missing shape, since the pointers are followed right after this.
  ASSERT_TRUE(ciklus && elag && hatul);
  EXPECT_EQ(ciklus->Fajta, TAlakFajta::ElolTesztelo);
  EXPECT_EQ(hatul->Fajta, TAlakFajta::HatulTesztelo);
  // Nesting: each block lies inside the one that contains it, the body right of the loop's bar.
  EXPECT_TRUE(Benne(elag->R, ciklus->R));
  EXPECT_GT(elag->R.X, ciklus->R.X);
  EXPECT_TRUE(Benne(hatul->R, elag->R));
  EXPECT_TRUE(Benne(Alak(e, 6)->R, hatul->R));
  // Top-level blocks share the full width and follow one another.
  EXPECT_DOUBLE_EQ(Alak(e, 0)->R.W, Alak(e, 8)->R.W);
  // Neighbouring blocks must share an edge, leaving neither gap nor overlap between them.
  EXPECT_DOUBLE_EQ(Alak(e, 0)->R.Also(), ciklus->R.Y);
  EXPECT_DOUBLE_EQ(ciklus->R.Also(), Alak(e, 8)->R.Y);
  // The two branches of the if meet and together fill its width.
  const TAlakzat* igen = Alak(e, 3);
  EXPECT_DOUBLE_EQ(igen->R.X, elag->R.X);
  EXPECT_DOUBLE_EQ(igen->R.Jobb(), hatul->R.X);
  EXPECT_DOUBLE_EQ(hatul->R.Jobb(), elag->R.Jobb());
  for (const TAlakzat& a : e.Alakzatok)
    EXPECT_TRUE(Benne(a.R, {0, 0, e.Szelesseg, e.Magassag})) << a.Sor;
}

TEST_F(StruktogramTest, SizesGrowWithTheTextAndTheMetric) {
  const TMertek m{8, 16, 12};
  const TElrendezes rovid = StruktogramElrendezes(Fo({"Ki:1"}), m);
  const TElrendezes hosszu = StruktogramElrendezes(Fo({"Ki:1111111111111111111111111111111111111111"}), m);
  const TElrendezes ket = StruktogramElrendezes(Fo({"Ki:1", "Ki:2"}), m);
  // The bound is below the real difference in characters, which leaves room for a minimum width or
  // padding in the short drawing.
  EXPECT_GT(hosszu.Szelesseg, rovid.Szelesseg + 30 * m.KarSzel);
  EXPECT_DOUBLE_EQ(hosszu.Magassag, rovid.Magassag);
  EXPECT_GT(ket.Magassag, rovid.Magassag);
  // A longer condition widens its if; a larger font widens and heightens everything.
  const TElrendezes felt = StruktogramElrendezes(Fo({"if A + B + A + B + A + B + A + B > 0", "  Ki:1"}), m);
  EXPECT_GT(felt.Szelesseg, StruktogramElrendezes(Fo({"if A > 0", "  Ki:1"}), m).Szelesseg);
  // All three numbers of the metric are doubled for the same code as ket, so only the font can
  // explain the growth.
  const TElrendezes nagy = StruktogramElrendezes(Fo({"Ki:1", "Ki:2"}), {16, 32, 24});
  EXPECT_GT(nagy.Szelesseg, ket.Szelesseg);
  EXPECT_GT(nagy.Magassag, ket.Magassag);
}

TEST_F(StruktogramTest, TheCurrentLineLightsUpItsPartOfTheBlock) {
  const TMertek m{8, 16, 12};
  // Lines asked for below are 0 for while, 3 for else, 6 for until and 7 for the last statement.
  TStruktogram s = Fo({"while A < 3", "  if A = 1", "    Ki:1", "  else", "    repeat", "      A <- A + 1",
                       "    until A > 1", "  A <- A + 1"});
  TElrendezes e = StruktogramElrendezes(s, m);
  const TAlakzat* ciklus = Alak(e, 0);
  const TAlakzat* elag = Alak(e, 1);
  const TAlakzat* hatul = Alak(e, 4);
  // while: its header and its bar.
  auto t = KiemeltTeruletek(e, 0, 0);
  // The order counts as well: the header across the full width comes first, then the bar that runs
  // down to the loop's bottom edge.
  ASSERT_EQ(t.size(), 2u);
  EXPECT_DOUBLE_EQ(t[0].W, ciklus->R.W);
  EXPECT_DOUBLE_EQ(t[1].X, ciklus->R.X);
  EXPECT_DOUBLE_EQ(t[1].Also(), ciklus->R.Also());
  // else: the nem side of its if's triangle.
  t = KiemeltTeruletek(e, 0, 3);
  // An else line has no block of its own, so it lights the right-hand part of its if, which starts
  // inside the if and ends at its right edge.
  ASSERT_EQ(t.size(), 1u);
  EXPECT_DOUBLE_EQ(t[0].Jobb(), elag->R.Jobb());
  EXPECT_GT(t[0].X, elag->R.X);
  // until: the footer of its loop.
  t = KiemeltTeruletek(e, 0, 6);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_DOUBLE_EQ(t[0].Also(), hatul->R.Also());
  // A plain statement: its box; another module or no line: nothing.
  ASSERT_EQ(KiemeltTeruletek(e, 0, 7).size(), 1u);
  EXPECT_TRUE(KiemeltTeruletek(e, 1, 7).empty());
  EXPECT_TRUE(KiemeltTeruletek(e, 0, -1).empty());
}

// ---- SVG ------------------------------------------------------------------------------------------

TEST_F(StruktogramTest, SvgEscapesTextsAndMarksTheCurrentLine) {
  TStruktogram s = Fo({"if A < 1", "  Ki:\"<&>\"", "else", "  Ki:\"a'b\""});
  const TElrendezes e = StruktogramElrendezes(s, SvgMertek());
  const std::string svg = StruktogramSvg(e, "Fő & mellék");
  // Searching backwards from position 0 can match only at the start, so this tests how the file
  // begins.
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_NE(svg.find("<title>Struktogram: Fő &amp; mellék</title>"), std::string::npos);
  EXPECT_NE(svg.find(">A &lt; 1</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Ki:&quot;&lt;&amp;&gt;&quot;</text>"), std::string::npos);
  EXPECT_NE(svg.find(">igen</text>"), std::string::npos);
  EXPECT_NE(svg.find(">nem</text>"), std::string::npos);
  EXPECT_EQ(svg.find("<&>"), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  // The highlight is one more filled rectangle, only when asked for.
  EXPECT_EQ(svg.find("#ffe27a"), std::string::npos);
  EXPECT_NE(StruktogramSvg(e, "F", 0, 1).find("#ffe27a"), std::string::npos);
}

TEST(StruktogramSvgTest, XmlText) {
  // XML 1.0 does not allow the control character 1 even when escaped, so it becomes a space, while
  // the accented letter passes through unchanged.
  EXPECT_EQ(XmlSzoveg("a<b>&\"'\x01ő"), "a&lt;b&gt;&amp;&quot;&apos; ő");
}

}  // namespace
