/*
 * Checks the simulated text screen, the keyboard dialog and the program statements that use them.
 * TKepFelulet takes the place of the real interface: it records what the screen sends out and
 * answers keyboard requests from a queue of events. The first tests call the screen and the dialog
 * functions directly. The later ones put a small program into a project, check and run it, then
 * look at the screen, the variables and the recorded requests. Rows and columns count from 1, on a
 * screen of 40 rows and 80 columns.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FakeFelulet.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Beallitas.h"
#include "felulet/Kodolas.h"
#include "futtatas/Billentyu.h"
#include "futtatas/Futtato.h"
#include "futtatas/UCrt.h"
#include "projekt/Projekt.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

namespace {

// One event of the keyboard dialog: a key down or a typed character.
struct TBillEsemeny {
  bool Lenyomas;
  int Kod;
};

// Records what the screen sends and answers keyboard requests by playing
// scripted events through the dialog's rules, as a real dialog would.
class TKepFelulet : public TFakeFelulet {
 public:
  struct TIras {
    int Sor, Oszlop;
    std::string Szoveg;
    unsigned Szin;
  };
  void KepernyoIras(int sor, int oszlop, const std::string& szoveg, unsigned szin) override {
    Irasok.push_back({sor, oszlop, szoveg, szin});
  }
  void KepernyoTorles() override { ++TorlesDb; }
  void KepernyoFokusz(int sor, int oszlop) override { Fokusz = {sor, oszlop}; }
  // Events that the dialog rules refuse are used up and lost; the first accepted one ends the
  // request, and those behind it wait for the next request. When the queue runs out, the answer is
  // the same as for a closed window, so a test with too few events ends in an interruption and
  // does not hang.
  std::optional<TBillValasz> Billentyuzet(const TBillKerdes& k) override {
    Kerdesek.push_back(k);
    TBillValasz v;
    while (!Esemenyek.empty()) {
      TBillEsemeny e = Esemenyek.front();
      Esemenyek.pop_front();
      if (e.Lenyomas ? BillKezBillentyuLenyomas(k, e.Kod, v) : BillKezKarakterLeutes(k, e.Kod, v)) return v;
    }
    return std::nullopt;  // the window was closed
  }

  std::vector<TIras> Irasok;
  int TorlesDb = 0;
  std::pair<int, int> Fokusz{0, 0};
  std::vector<TBillKerdes> Kerdesek;
  std::deque<TBillEsemeny> Esemenyek;
};

class UCrtTest : public ::testing::Test {
 protected:
  // The interface must be declared first, because the two members after it are built on it. Cel
  // directs internal error reports to this interface, also from functions that get no interface as
  // a parameter, such as KepernyoSzoveg.
  TKepFelulet Felulet;
  TBelsoHibaCel Cel{Felulet};
  TKepernyo K{Felulet};

  std::string SorUtf8(int sor) const { return BelsoToUtf8(K.Sor(sor)); }
};

const std::string kUres(80, ' ');

// ---- the screen model ---------------------------------------------------------------------

TEST_F(UCrtTest, StartsAndClearsAsFortyBlankBlackRows) {
  std::string vart;
  for (int i = 0; i < 40; ++i) vart += kUres + "\n";
  EXPECT_EQ(K.SzovegUtf8(), vart);

  // The arguments are text, row, colour, cursor and column. Writing at column 78 with cursor 3
  // puts the caret at 78 + 3 = 81, one past the last column, which is permitted.
  K.Kiiras("abc", 40, 0x0000FF, 3, 78);
  K.KepernyoBeallit(false);
  EXPECT_EQ(K.SzovegUtf8(), vart);
  EXPECT_EQ(K.Szin(40, 78), 0u);
  EXPECT_EQ(Felulet.TorlesDb, 1);
  EXPECT_EQ(Felulet.Fokusz, std::make_pair(40, 81));  // only the write focused

  // The parameter decides whether the caret also goes home; the clearing with false above left the
  // focus where the write had put it.
  K.KepernyoBeallit(true);
  EXPECT_EQ(Felulet.Fokusz, std::make_pair(1, 1));
  EXPECT_EQ(Felulet.BelsoHibak(), std::vector<std::string>{});
}

// The second write covers columns 3 and 4 only, so the neighbours keep their letters and their
// green. With cursor 1 the caret is at 3 + 1 = 4. Column 7 was never written and stays 0.
TEST_F(UCrtTest, WritesOverwriteAndColourOnlyTheCoveredCells) {
  K.Kiiras("xxxxxx", 2, 0x00FF00, 0, 1);
  K.Kiiras("ab", 2, 0x0000FF, 1, 3);
  EXPECT_EQ(SorUtf8(2), "xxabxx" + std::string(74, ' '));
  const std::vector<uint32_t> szinek = {0x00FF00, 0x00FF00, 0x0000FF, 0x0000FF, 0x00FF00, 0x00FF00, 0};
  for (int o = 1; o <= 7; ++o) EXPECT_EQ(K.Szin(2, o), szinek[o - 1]) << o;
  EXPECT_EQ(SorUtf8(1), kUres);
  EXPECT_EQ(K.Szin(1, 1), 0u);
  // The caret goes after the cursor-th written character.
  EXPECT_EQ(K.KurzorSor, 2);
  EXPECT_EQ(K.KurzorOszlop, 4);
  ASSERT_EQ(Felulet.Irasok.size(), 2u);
  EXPECT_EQ(Felulet.Irasok[1].Sor, 2);
  EXPECT_EQ(Felulet.Irasok[1].Oszlop, 3);
  EXPECT_EQ(Felulet.Irasok[1].Szoveg, "ab");
  EXPECT_EQ(Felulet.Irasok[1].Szin, 0x0000FFu);
}

// The model stores one byte per character, so a row is 80 long even with accented letters. The
// text is converted to UTF-8 when it leaves for the interface. Its 7 characters from column 74 end
// exactly at column 80.
TEST_F(UCrtTest, HungarianLettersReachTheInterfaceAndTheTextAsUtf8) {
  K.Kiiras(B("Őrült ű"), 1, 0, 0, 74);
  EXPECT_EQ(SorUtf8(1), std::string(73, ' ') + "Őrült ű");
  EXPECT_EQ(K.Sor(1).size(), 80u);
  EXPECT_EQ(Felulet.Irasok.back().Szoveg, "Őrült ű");
}

// Only two of the three characters fit at column 79, and the interface gets the shortened text as
// well. The caret stops at 81, not at 79 + 3 = 82.
TEST_F(UCrtTest, TextPastTheLastColumnIsDropped) {
  K.Kiiras("abc", 1, 0, 3, 79);
  EXPECT_EQ(SorUtf8(1), std::string(78, ' ') + "ab");
  EXPECT_EQ(K.KurzorOszlop, 81);
  EXPECT_EQ(Felulet.Irasok.back().Szoveg, "ab");
}

// Each case has one value just outside its range: the row 1 to 40, the column 1 to 80, the cursor
// 0 to the length of the text, which is 3 here. The whole write is refused then, not only the
// wrong part.
TEST_F(UCrtTest, WrongWriteArgumentsAreReportedAndWriteNothing) {
  const std::vector<std::tuple<int, int, int>> esetek = {
      {0, 1, 0}, {41, 1, 0}, {1, 0, 0}, {1, 81, 0}, {1, 1, -1}, {1, 1, 4}};
  for (auto [sor, oszlop, kurzor] : esetek) {
    // Messages collect in the interface, so they are emptied before each case; otherwise the count
    // of one would fail from the second case on.
    Felulet.Uzenetek.clear();
    K.Kiiras("abc", sor, 0xFF, kurzor, oszlop);
    ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
    EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! Rosszak a Kiiras paraméterei (" + std::to_string(sor) +
                                           ", " + std::to_string(oszlop) + ", " + std::to_string(kurzor) + ")");
  }
  EXPECT_TRUE(Felulet.Irasok.empty());
  for (int s = 1; s <= 40; ++s) EXPECT_EQ(SorUtf8(s), kUres);
}

TEST_F(UCrtTest, RepaintSendsOneRunPerColour) {
  K.Kiiras("ab", 3, 5, 0, 2);
  K.Kiiras("c", 3, 7, 0, 4);
  // The two writes above were sent out too; they are dropped here so that only the repaint is
  // counted.
  Felulet.Irasok.clear();
  K.SorSzinezes(3);
  ASSERT_EQ(Felulet.Irasok.size(), 4u);
  const std::vector<std::tuple<int, std::string, unsigned>> vart = {
      {1, " ", 0}, {2, "ab", 5}, {4, "c", 7}, {5, std::string(76, ' '), 0}};
  // The row splits where the colour changes: one blank, two cells of colour 5, one of colour 7 and
  // 76 blanks, 80 together. Blank cells are sent as well, with colour 0.
  for (size_t i = 0; i < vart.size(); ++i) {
    EXPECT_EQ(Felulet.Irasok[i].Oszlop, std::get<0>(vart[i]));
    EXPECT_EQ(Felulet.Irasok[i].Szoveg, std::get<1>(vart[i]));
    EXPECT_EQ(Felulet.Irasok[i].Szin, std::get<2>(vart[i]));
  }
  Felulet.Irasok.clear();
  K.KepernyoSzinezes();
  // The 39 untouched rows are one run each, and row 3 is sent in its four runs.
  EXPECT_EQ(Felulet.Irasok.size(), 39u + 4u);
}

TEST_F(UCrtTest, DisplayFormOfCharactersAndStrings) {
  // Only the outer marks of a string are removed; one inside it is content and appears as #1, like
  // other characters without a visible form. The literals are split after \x01 because a
  // hexadecimal escape would swallow the letters a and b as further digits.
  const std::vector<std::tuple<int, std::string, std::string>> esetek = {
      {3, "#97", "a"},
      {3, "#10", "#10"},
      {3, "#245", "ő"},
      {3, "#127", "#127"},
      {5, "\x01" "a\nb\x01", "a#10b"},
      {5, "\x01\x01", ""},
      {5, "\x01" "a\x01" "b\x01", "a#1b"},
      {10, "\x01" "\xC1rv\x01", "Árv"},
  };
  for (const auto& [tip, ert, vart] : esetek) {
    std::string s;
    ASSERT_TRUE(KepernyoSzoveg(tip, ert, s)) << ert;
    EXPECT_EQ(BelsoToUtf8(s), vart);
  }
  std::string s;
  // Other types give false and an internal error, since the caller should pass only characters and
  // strings.
  EXPECT_FALSE(KepernyoSzoveg(1, "12", s));
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! A képernyőre írandó érték nem karakter vagy sztring (1: 12)!");
}

// ---- the keyboard dialog ------------------------------------------------------------------------

TEST(BillKez, DialogRulesAcceptOnlyTheirSets) {
  TBillKerdes k;
  k.Fajta = 1;
  k.JoJelNormal.set('a');
  // Code 13 is put into both sets on purpose, to see which of its two events is accepted.
  k.JoJelNormal.set(13);
  k.JoJelDupla.set(112);
  k.JoJelDupla.set(13);
  struct TEset {
    bool Lenyomas;
    int Kod;
    bool Elfogadva;
  };
  // The sets hold codes below 256, so 300, 256 and -1 must be turned away before a set is asked
  // about them.
  const std::vector<TEset> esetek = {
      {true, 112, true},   // F1 is a key of the second set
      {false, 112, false}, // ...but not a character of the first
      {false, 'a', true},  {true, 'a', false}, {false, 'b', false},
      {true, 13, false},   // a key that types an accepted character is left to the character
      {false, 13, true},   {true, 300, false}, {false, -1, false}, {false, 256, false},
  };
  for (const TEset& e : esetek) {
    TBillValasz v{};
    const bool ok = e.Lenyomas ? BillKezBillentyuLenyomas(k, e.Kod, v) : BillKezKarakterLeutes(k, e.Kod, v);
    EXPECT_EQ(ok, e.Elfogadva) << e.Lenyomas << " " << e.Kod;
    // The answer is looked at only after acceptance. Duplae repeats the kind of event: true for a
    // key, false for a character.
    if (ok) {
      EXPECT_EQ(v.Duplae, e.Lenyomas);
      EXPECT_EQ(v.Kod, e.Kod);
    }
  }
  // Kind 0 means that no request is open, so both kinds of event are refused although the sets are
  // still filled.
  k.Fajta = 0;
  TBillValasz v;
  EXPECT_FALSE(BillKezBillentyuLenyomas(k, 112, v));
  EXPECT_FALSE(BillKezKarakterLeutes(k, 'a', v));
}

// The same sets are used for the three kinds, so the differences come from Fajta alone: kind 1
// shows both counts, kind 2 leaves out the function keys although one is set, and kind 3 only asks
// for the space key.
TEST(BillKez, DialogTextsByKind) {
  TBillKerdes k;
  k.JoJelNormal.set('0');
  k.JoJelNormal.set('1');
  k.JoJelDupla.set(112);
  const std::string elso = "Üssön le egy megfelelő billentyűt, vagy adjon meg egy megfelelő karaktert!";
  k.Fajta = 1;
  TBillKezFeliratok f = BillKezFeliratok(k);
  EXPECT_EQ(f.Cim, "BILLBE");
  EXPECT_EQ(f.Cimkek, (std::vector<std::string>{elso, "Az elfogadható karakterek száma:  2",
                                                "Az elfogadható funkcióbillentyűk száma:  1"}));
  EXPECT_EQ(f.Eltolas, 0);
  k.Fajta = 2;
  f = BillKezFeliratok(k);
  EXPECT_EQ(f.Cim, "JELBE");
  EXPECT_EQ(f.Cimkek, (std::vector<std::string>{elso, "Az elfogadható karakterek száma:  2"}));
  EXPECT_EQ(f.Eltolas, 18);
  k.Fajta = 3;
  f = BillKezFeliratok(k);
  EXPECT_EQ(f.Cim, "VARAKOZAS");
  EXPECT_EQ(f.Cimkek, (std::vector<std::string>{"A folytatáshoz üsse le a szóköz billentyűt!"}));
  EXPECT_EQ(f.Eltolas, 35);
}

TEST_F(UCrtTest, DialogAnswerFillsTheRequest) {
  TLogikaiAdat l;
  TBillKezRec r;
  r.Fajta = 1;
  r.JoJelNormal.set('x');
  r.JoJelDupla.set(38);
  // The request stores just a pointer to this variable and writes into it whether a key or a
  // character was the answer.
  r.DuplaeAdat = &l;

  // Key 40 is not in the set and is skipped; key 38 is accepted, which gives "#38" and sets the
  // logical variable to igaz.
  Felulet.Esemenyek = {{true, 40}, {true, 38}};
  ASSERT_TRUE(BillKezAblak(Felulet, r));
  EXPECT_EQ(r.EredmenyKarakter, "#38");
  EXPECT_TRUE(r.Duplae);
  EXPECT_TRUE(r.VanEredmeny);
  EXPECT_EQ(l.AdatSt(), "igaz");
  EXPECT_EQ(r.Fajta, 0);

  // Every request ends with Fajta set back to 0, so it has to be set again before the next one.
  r.Fajta = 1;
  Felulet.Esemenyek = {{false, 'y'}, {false, 'x'}};
  ASSERT_TRUE(BillKezAblak(Felulet, r));
  EXPECT_EQ(r.EredmenyKarakter, "#120");
  EXPECT_FALSE(r.Duplae);
  EXPECT_EQ(l.AdatSt(), "hamis");

  r.Fajta = 1;
  // With no events left the window counts as closed. The result of the previous request must be
  // erased, so that it cannot be taken for a new answer.
  ASSERT_FALSE(BillKezAblak(Felulet, r));  // closed
  EXPECT_FALSE(r.VanEredmeny);
  EXPECT_EQ(r.EredmenyKarakter, "");
  EXPECT_EQ(r.Fajta, 0);
  EXPECT_EQ(Felulet.BelsoHibak(), std::vector<std::string>{});
}

// An interface that answers outside the sets is refused, not trusted.
TEST_F(UCrtTest, AnswerOutsideTheSetsIsReported) {
  struct TRossz : TKepFelulet {
    std::optional<TBillValasz> Billentyuzet(const TBillKerdes&) override { return TBillValasz{false, 'q'}; }
  } rossz;
  // The fixture's target belongs to the other interface; this one directs the reports to rossz as
  // long as it exists.
  TBelsoHibaCel cel{rossz};
  TBillKezRec r;
  r.Fajta = 2;
  r.JoJelNormal.set('a');
  // The letter q, code 113, is not in the set, so the answer is refused with an internal error
  // even though the interface did give one.
  EXPECT_FALSE(BillKezAblak(rossz, r));
  ASSERT_EQ(rossz.BelsoHibak().size(), 1u);
  EXPECT_EQ(rossz.BelsoHibak()[0], "Ejnye mi a szösz! A billentyűzet-ablak el nem fogadható választ adott (113)!");
}

// ---- the statements in a run -----------------------------------------------------------------------

class UCrtFutasTest : public ::testing::Test {
 protected:
  // New rows go before the last one, since the empty row has to remain at the end of the table.
  // Without further arguments the variable belongs to the main program, module 0, with the kind M.
  void Valtozo(const std::string& azon, const std::string& tipus, int m = 0, const std::string& jelleg = "M") {
    auto& sorok = P.Forras.Modulok[m].Tablazat.Sorok;
    sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", azon, tipus, jelleg, ""});
  }
  // A function of one integer parameter K and result R of the given type.
  void Fuggveny(const std::string& azon, const std::string& tipus, const std::string& ertekadas) {
    // The new subroutine becomes the last module, so its index can be worked out only after it was
    // added. K is its input and R its output, matching the call header and the return line below.
    P.UjSzubrutin(azon);
    const int m = P.ModulDb() - 1;
    Valtozo("K", "Egész", m, "I");
    Valtozo("R", tipus, m, "O");
    P.Forras.Modulok[m].Kod = {azon + "(K)", ertekadas, "return R"};
  }
  // Checks and runs the main program; returns the run-time error (UTF-8).
  std::string Futtat(std::vector<std::string> kod) {
    // The program text is replaced, checked and run until it stops. An empty result means a run
    // without error. A failed check gives a text that starts with "hibás: ", so it cannot be
    // mistaken for a run-time message.
    P.Forras.Modulok[0].Kod = std::move(kod);
    P.HibakiemelesTorles();  // as the IDE does before a new check
    SzintaktikaiEllenorzes(P, true);
    if (P.Program.VoltSzintHiba) return "hibás: " + BelsoToUtf8(HibaAttekintes(P));
    // Each run gets a new TFuttato, so the screen seen through F belongs to the latest successful
    // check.
    F = std::make_unique<TFuttato>(P);
    if (!F->Futtatas()) return "nem indult";
    F->FolyamatosFutas();
    return BelsoToUtf8(F->FutasiHiba);
  }
  std::string SorUtf8(int sor) const { return BelsoToUtf8(F->Kepernyo->Sor(sor)); }
  // Looks only among the variables of the main program, and the name must be declared there,
  // because the result of the search is used directly.
  std::string Ertek(const std::string& azon) { return P.Program.Modulok[0].Valtozok.Keres(azon)->Ertek()->AdatSt(); }
  // Warnings do not stop a run, so they have to be looked up among the messages. Those of earlier
  // runs in the same test are found too.
  bool Figyelmeztetes(const std::string& szoveg) const {
    for (const auto& u : Felulet.Uzenetek)
      if (u.Fajta == uzFigy && u.Szoveg == szoveg) return true;
    return false;
  }

  TKepFelulet Felulet;
  TBelsoHibaCel Cel{Felulet};
  TProjekt P{Felulet};
  std::unique_ptr<TFuttato> F;
};

const std::string kCsonkulas = "A kiírandó szöveg hosszabb, mint amennyi kifér, ezért a vége csonkulni fog!";

// For IR the second parameter is the column, up to 80, and the third is the row, up to 40; KIIRAS
// takes the cursor as the fourth. At column 80 "abc" shrinks to one character, so cursor 2 is
// already too large.
TEST_F(UCrtFutasTest, ScreenWriteErrors) {
  const std::vector<std::pair<std::string, std::string>> esetek = {
      {"IR(\"abc\",0,1)", "A 2. paraméternek nem megfelelő az értéke!"},
      {"IR(\"abc\",81,1)", "A 2. paraméternek nem megfelelő az értéke!"},
      {"IR(\"abc\",1,41)", "A 3. paraméternek nem megfelelő az értéke!"},
      {"IR(\"abc\",1,0)", "A 3. paraméternek nem megfelelő az értéke!"},
      {"KIIRAS(\"abc\",1,1,4)", "A 4. paraméternek nem megfelelő az értéke!"},
      {"KIIRAS(\"abc\",1,1,-1)", "A 4. paraméternek nem megfelelő az értéke!"},
      // The cursor is measured against the shortened text.
      {"KIIRAS(\"abc\",80,1,2)", "A 4. paraméternek nem megfelelő az értéke!"},
      {"KARSZIN(15)", "A paraméternek nem megfelelő az értéke!"},
      {"KARSZIN(-1)", "A paraméternek nem megfelelő az értéke!"},
  };
  for (const auto& [sor, hiba] : esetek) {
    EXPECT_EQ(Futtat({sor}), hiba) << sor;
    // The values are checked before the writing, so a failed statement leaves the row blank.
    EXPECT_EQ(SorUtf8(1), kUres) << sor;
  }
  EXPECT_EQ(Felulet.BelsoHibak(), std::vector<std::string>{});
}

// At column 80 there is room for the letter a only. The warning does not end the program, as the
// second write still reaches row 2.
TEST_F(UCrtFutasTest, OverlongTextIsShortenedWithAWarning) {
  EXPECT_EQ(Futtat({"IR(\"abc\",80,1)", "KIIRAS(\"xyz\",1,2,0)"}), "");
  EXPECT_TRUE(Figyelmeztetes(kCsonkulas));
  EXPECT_EQ(SorUtf8(1), std::string(79, ' ') + "a");
  EXPECT_EQ(SorUtf8(2), "xyz" + std::string(77, ' '));
  // KIIRAS with cursor 0 leaves the caret on the first written character.
  EXPECT_EQ(F->Kepernyo->KurzorSor, 2);
  EXPECT_EQ(F->Kepernyo->KurzorOszlop, 1);
}

// A control character takes as many cells as its code form: CHR(9) becomes the two cells #9, so
// the text fills five cells and 75 blanks remain. The length of the display form counts, not that
// of the value.
TEST_F(UCrtFutasTest, ValuesAreWrittenInDisplayForm) {
  Valtozo("S", "Sztring");
  Valtozo("C", "Karakter");
  EXPECT_EQ(Futtat({"S<-\"ab\"+CHR(9)+\"ő\"", "C<-CHR(7)", "IR(S,1,1)", "IR(C,1,2)", "KIIRAS(C,1,40,1)"}), "");
  EXPECT_EQ(SorUtf8(1), "ab#9ő" + std::string(75, ' '));
  EXPECT_EQ(SorUtf8(2), "#7" + std::string(78, ' '));
  EXPECT_EQ(F->Kepernyo->KurzorOszlop, 2);
  EXPECT_FALSE(Figyelmeztetes(kCsonkulas));
}

TEST_F(UCrtFutasTest, ColoursOfTheWrites) {
  // The two output colours come from the settings, so recognisable values are put there before the
  // run.
  P.Program.Beall.Szinek[ssOutputNormal] = 0x111111;
  P.Program.Beall.Szinek[ssOutputInverz] = 0x222222;
  EXPECT_EQ(Futtat({"IR(\"n\",1,1)", "KARSZIN(12)", "IR(\"rr\",2,1)", "KARSZIN(3)", "IR(\"t\",4,1)",
                    "INVERZIR", "IR(\"i\",5,1)", "NORMALIR", "IR(\"n\",6,1)", "KARSZIN(0)", "IR(\"k\",7,1)"}),
            "");
  EXPECT_EQ(SorUtf8(1), "nrrtink" + std::string(73, ' '));
  // The writes lie side by side in row 1, so the column tells which statement set a colour; "rr"
  // covers columns 2 and 3. INVERZIR and NORMALIR replace the colour chosen by KARSZIN. Column 8
  // was not written and is 0, the same as the cell written after KARSZIN(0).
  const std::vector<uint32_t> vart = {0x111111, 0x0000FF, 0x0000FF, 0x808000, 0x222222, 0x111111, 0, 0};
  for (int o = 1; o <= 8; ++o) EXPECT_EQ(F->Kepernyo->Szin(1, o), vart[o - 1]) << o;
}

// Both the text and the cell colours are erased, but the colour chosen with KARSZIN(9) belongs to
// the later writes and stays in force.
TEST_F(UCrtFutasTest, ClearingTheScreen) {
  EXPECT_EQ(Futtat({"KARSZIN(9)", "IR(\"abc\",1,20)", "KEPTORLES", "IR(\"d\",2,2)"}), "");
  EXPECT_EQ(SorUtf8(20), kUres);
  EXPECT_EQ(F->Kepernyo->Szin(20, 1), 0u);
  EXPECT_EQ(SorUtf8(2), " d" + std::string(78, ' '));
  // The colour survives the clearing.
  EXPECT_EQ(F->Kepernyo->Szin(2, 2), 0xFF0000u);
}

// Own-function calls in the arguments suspend the statement, which resumes
// with the expressions already evaluated.
TEST_F(UCrtFutasTest, OwnFunctionsInTheArguments) {
  Fuggveny("SZ", "Sztring", "R<-COPY(\"abcdef\",1,K)");
  Fuggveny("KET", "Egész", "R<-2*K");
  // KET doubles its argument, so the colour is 12, "ab" goes to column 6 of row 2, and "abc" to
  // column 2 of row 4 with cursor 2, which puts the caret at 2 + 2 = 4. Mixed-up or repeated
  // arguments after a resumption would show in these positions.
  EXPECT_EQ(Futtat({"KARSZIN(KET(6))", "IR(SZ(2),KET(3),KET(1))", "KIIRAS(SZ(3),KET(1),KET(2),KET(1))"}), "");
  EXPECT_EQ(SorUtf8(2), std::string(5, ' ') + "ab" + std::string(73, ' '));
  EXPECT_EQ(SorUtf8(4), " abc" + std::string(76, ' '));
  EXPECT_EQ(F->Kepernyo->Szin(2, 6), 0x0000FFu);
  EXPECT_EQ(F->Kepernyo->KurzorSor, 4);
  EXPECT_EQ(F->Kepernyo->KurzorOszlop, 4);
  EXPECT_EQ(Felulet.BelsoHibak(), std::vector<std::string>{});
}

// Call texts the analyser never hands over still end in a clear error.
TEST_F(UCrtFutasTest, BrokenKeyboardCallsFail) {
  Valtozo("L", "Logikai");
  // A correct program is run first, because the direct calls below need a TFuttato and the
  // variables of a checked program.
  ASSERT_EQ(Futtat({"L<-igaz"}), "");
  const std::vector<std::pair<std::string, std::string>> esetek = {
      {"", ""},
      {"JELBE", ""},
      {"JELBE(['a']", ""},
      {"JELBE()", ""},
      {"BILLBE(['a'])", "Az aktuális paraméterek száma nem megfelelő!"},
      {"JELBE(['a'],['b'])", "Az aktuális paraméterek száma nem megfelelő!"},
      {"JELBE(['a'],)", ""},
      {"JELBE(NINCS)", ""},
      {"BILLBE(['a'],[],NINCS)", ""},
      {"jelbe([1])", "Adatmegadás megszakítás!"},  // not a character set: reported, nothing accepted
  };
  for (const auto& [hivas, uzenet] : esetek) {
    std::string hiba;
    // The function returns an empty value on failure and tells the reason in hiba, so both are
    // checked.
    EXPECT_EQ(BillKezFgvFuttatas(*F, B(hivas), 0, hiba), "") << hivas;
    EXPECT_FALSE(hiba.empty()) << hivas;
    // Where the table has no message, it is enough that there is some error; its wording is not
    // fixed here.
    if (!uzenet.empty()) {
      EXPECT_EQ(BelsoToUtf8(hiba), uzenet) << hivas;
    }
    // A failed call must not leave a request open.
    EXPECT_EQ(F->BillKez->Fajta, 0) << hivas;
  }
  EXPECT_FALSE(Felulet.BelsoHibak().empty());
}

TEST_F(UCrtFutasTest, WaitingForTheSpaceKey) {
  // The letter and the key 13 are skipped; only the typed space lets the program continue to the
  // IR statement.
  Felulet.Esemenyek = {{false, 'a'}, {true, 13}, {false, ' '}};
  EXPECT_EQ(Futtat({"VARAKOZAS", "IR(\"x\",1,1)"}), "");
  ASSERT_EQ(Felulet.Kerdesek.size(), 1u);
  EXPECT_EQ(Felulet.Kerdesek[0].Fajta, 3);
  EXPECT_EQ(Felulet.Kerdesek[0].JoJelNormal.count(), 1u);
  EXPECT_TRUE(Felulet.Kerdesek[0].JoJelNormal.test(' '));
  EXPECT_TRUE(Felulet.Kerdesek[0].JoJelDupla.none());
  EXPECT_EQ(SorUtf8(1).substr(0, 1), "x");

  // The queue is empty now, so the window counts as closed, and the run ends with an error.
  EXPECT_EQ(Futtat({"VARAKOZAS", "IR(\"x\",1,1)"}), "Adatmegadás megszakítás!");
}

TEST_F(UCrtFutasTest, KeyboardFunctions) {
  Valtozo("C", "Karakter");
  Valtozo("L", "Logikai");
  // The letter b is not among the accepted characters, but F1, key 112, is in the second set. C
  // then gets the key code, and L tells that it was a key and not a character.
  Felulet.Esemenyek = {{false, 'b'}, {true, 112}};
  EXPECT_EQ(Futtat({"C<-BILLBE(['a'],[F1,F2],L)"}), "");
  EXPECT_EQ(Ertek("C"), "#112");
  EXPECT_EQ(Ertek("L"), "igaz");
  ASSERT_EQ(Felulet.Kerdesek.size(), 1u);
  EXPECT_EQ(Felulet.Kerdesek[0].Fajta, 1);
  EXPECT_EQ(Felulet.Kerdesek[0].JoJelDupla.count(), 2u);

  // A typed letter gives its character code, 97, and sets L back to hamis, so the value from the
  // previous run does not remain.
  Felulet.Esemenyek = {{false, 'a'}};
  EXPECT_EQ(Futtat({"C<-BILLBE(['a'],[F1],L)"}), "");
  EXPECT_EQ(Ertek("C"), "#97");
  EXPECT_EQ(Ertek("L"), "hamis");

  // JELBE ignores letters until a digit comes.
  Felulet.Esemenyek = {{false, 'x'}, {true, 112}, {false, 'y'}, {false, '7'}};
  EXPECT_EQ(Futtat({"C<-JELBE(['0'..'9'])", "IR(C,1,1)"}), "");
  EXPECT_EQ(Ertek("C"), "#55");
  EXPECT_EQ(SorUtf8(1).substr(0, 1), "7");
  EXPECT_EQ(Felulet.Kerdesek.back().Fajta, 2);
  EXPECT_EQ(Felulet.Kerdesek.back().JoJelNormal.count(), 10u);

  // An interrupted request ends the run with an error and leaves no open request, and it does not
  // count as an internal error.
  EXPECT_EQ(Futtat({"C<-JELBE(['0'..'9'])"}), "Adatmegadás megszakítás!");
  EXPECT_EQ(F->BillKez->Fajta, 0);
  EXPECT_EQ(Felulet.BelsoHibak(), std::vector<std::string>{});
}

}  // namespace
