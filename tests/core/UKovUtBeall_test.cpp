/*
 * Checks the step that tests the indentation and pairing of a module's statements and then links
 * each to the one that follows it, with a second link for a false condition. Modul turns indented
 * lines into statement objects, Ellenorzes runs the check over them, and Kov and Hamis read the
 * links. Ut, Hibak and Uzenetek are indexed by the same line number and must have equal length.
 * The last test compares the results with a second implementation on generated modules.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <memory>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "KovUtBeallPeldaszeru.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "utasitas/UKovUtBeall.h"
#include "utasitas/Utasitas.h"

namespace {

// Kept apart from the values links can have: -1 is the end of the module and -2 the false link of
// an else.
constexpr int kNincs = -3;  // the statement has no false link

// A module written as its lines, two spaces a level. The first word decides
// the statement's class; the texts of expressions do not matter here except
// for assignment targets ("I<-...") and loop variables ("for I").
class KovUtBeallTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  // Appends to Ut and numbers from 0, so a test that builds several modules has to clear Ut before
  // each. A line needs at least one character that is not a blank.
  void Modul(const std::vector<std::string>& sorok) {
    int i = 0;
    for (const std::string& s : sorok) {
      size_t behuzas = s.find_first_not_of(' ');
      std::string t = s.substr(behuzas);
      std::unique_ptr<TUtasitas> u;
      // Gives the text after the keyword, or an empty string when the keyword stands alone; substr
      // would throw for a bare "return".
      auto utana = [&](size_t n) { return t.size() > n ? t.substr(n) : std::string(); };
      if (t.rfind("else if", 0) == 0) u = std::make_unique<TElseIfUtasitas>(i, utana(8));
      else if (t == "else") u = std::make_unique<TElseUtasitas>(i);
      else if (t.rfind("if", 0) == 0) u = std::make_unique<TIfUtasitas>(i, utana(3));
      else if (t.rfind("while", 0) == 0) u = std::make_unique<TWhileUtasitas>(i, utana(6));
      else if (t.rfind("until", 0) == 0) u = std::make_unique<TUntilUtasitas>(i, utana(6));
      else if (t == "repeat") u = std::make_unique<TRepeatUtasitas>(i);
      else if (t.rfind("for ", 0) == 0) u = std::make_unique<TForEgeszUtasitas>(i, "1", "N", "1", Valtozo(utana(4)));
      else if (t.rfind("return", 0) == 0) u = std::make_unique<TReturnUtasitas>(i, utana(7));
      else if (t == "FEJ") u = std::make_unique<TSzubrutinFejUtasitas>(i, "F", 1);
      else if (t.find("<-") != std::string::npos) {
        std::vector<std::string> celok;
        size_t kezdet = 0;
        // Takes the targets one by one and leaves kezdet at the value: "J<-I<-2" gives J and I,
        // with kezdet moving from 0 to 3 and then 6, where the 2 stands.
        for (size_t nyil; (nyil = t.find("<-", kezdet)) != std::string::npos; kezdet = nyil + 2)
          celok.push_back(t.substr(kezdet, nyil - kezdet));
        u = std::make_unique<TErtekadoUtasitas>(i, KifRekTombLetrehozas(celok), false, t.substr(kezdet), "");
      }
      else u = std::make_unique<TKiiroUtasitas>(i, std::vector<std::string>{t}, true);
      // Two blanks make one level, so four in front of a line mean depth 2.
      u->Melyseg = static_cast<int>(behuzas / 2);
      Ut.Add(std::to_string(i), std::move(u));
      ++i;
    }
    // Set anew for each module, so a message planted by a test has to be written after this call.
    Hibak.assign(sorok.size(), "");
    Uzenetek.assign(sorok.size(), "");
  }

  TValtozo* Valtozo(const std::string& azon) {
    Valtozok.push_back(std::make_unique<TValtozo>(azon));
    return Valtozok.back().get();
  }

  bool Ellenorzes() {
    // Both start as true, so a false afterwards was surely set by the check.
    bool vanhiba = true, vanuzenet = true;
    TKovUtBeall(Ut, Hibak, Uzenetek).Ellenorzes(vanhiba, vanuzenet);
    EXPECT_FALSE(vanuzenet);
    return vanhiba;
  }

  // The messages by line, as displayed.
  std::map<int, std::string> Uzenetei() const {
    std::map<int, std::string> m;
    for (size_t i = 0; i < Hibak.size(); ++i)
      if (!Hibak[i].empty()) m[static_cast<int>(i)] = BelsoToUtf8(Hibak[i]);
    return m;
  }

  int Kov(int i) const { return Ut.Obj(i)->KovUtSsz; }
  int Hamis(int i) const {
    const auto* f = Mint<TFeltetelesUtasitas>(Ut.Obj(i));
    return f ? f->KovUtSszHamis : kNincs;
  }

  // Declared before Ut and so destroyed after it: the for statements in Ut were given pointers to
  // these variables.
  std::vector<std::unique_ptr<TValtozo>> Valtozok;
  TLista<TUtasitas> Ut;
  std::vector<std::string> Hibak, Uzenetek;
};

struct LinkEset {
  const char* Nev;
  std::vector<std::string> Sorok;
  std::vector<int> Kov;
  std::vector<int> Hamis;  // kNincs for statements without a false link
};

TEST_F(KovUtBeallTest, Links) {
  const int X = kNincs;
  const LinkEset esetek[] = {
      {"worked example",
       {"Be:N", "I<-0", "while I<N", "  I<-I+1", "  if I=2", "    Ki:I", "  else", "    Ki:0", "Ki:N"},
       {1, 2, 3, 4, 5, 2, 7, 2, -1},
       {X, X, 8, X, 6, X, -2, X, X}},
      {"repeat loop", {"repeat", "  Be:X", "until X>0", "Ki:X"}, {1, 2, 3, -1}, {X, X, 1, X}},
      {"header only", {"FEJ"}, {-1}, {X}},
      {"if chain then a statement",
       {"if A", "  Ki:1", "else if B", "  Ki:2", "else if C", "  Ki:3", "else", "  Ki:4", "Ki:5"},
       {1, 8, 3, 8, 5, 8, 7, 8, -1},
       {2, X, 4, X, 6, X, -2, X, X}},
      {"if without else at the end", {"if A", "  Ki:1"}, {1, -1}, {-1, X}},
      {"nested loops climb out level by level",
       {"for I", "  while B", "    if C", "      Ki:1", "  Ki:2", "Ki:3"},
       {1, 2, 3, 1, 0, -1},
       {5, 4, 1, X, X, X}},
      {"loop as the last statement of a branch",
       {"if A", "  while B", "    Ki:1", "else", "  Ki:2", "Ki:3"},
       {1, 2, 1, 4, 5, -1},
       {3, 5, X, -2, X, X}},
      {"repeat inside while",
       {"while A", "  repeat", "    Ki:1", "  until B", "Ki:2"},
       {1, 2, 3, 0, -1},
       {4, X, X, 2, X}},
      {"statements beside a repeat body are passed over",
       {"repeat", "  Ki:1", "Ki:2", "until A", "Ki:3"},
       {1, 3, 3, 4, -1},
       {X, X, X, 1, X}},
      {"subroutine body beside the header", {"FEJ", "Ki:1", "return X"}, {1, 2, -1}, {X, X, X}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Nev);
    Ut.Clear();
    Modul(e.Sorok);
    // Stops at a faulty module, since no links are set there and the comparisons below would only
    // add noise.
    ASSERT_FALSE(Ellenorzes()) << ::testing::PrintToString(Uzenetei());
    for (int i = 0; i < Ut.Count(); ++i) {
      EXPECT_EQ(Kov(i), e.Kov[i]) << "statement " << i;
      EXPECT_EQ(Hamis(i), e.Hamis[i]) << "statement " << i;
    }
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Felulet.BelsoHibak()[0];
}

struct HibaEset {
  std::vector<std::string> Sorok;
  // Messages by line number counted from 0.
  std::map<int, std::string> Uzenetek;
};

TEST_F(KovUtBeallTest, RuleViolations) {
  const HibaEset esetek[] = {
      {{"  Ki:1"}, {{0, "Az első utasítás nem lehet beljebb!"}}},
      {{"Ki:1", "  Ki:2"}, {{1, "Az előző utasításhoz képest nem lehet beljebb!"}}},
      // Not an internal inconsistency: nothing contains a statement deeper than an until.
      {{"repeat", "  while A", "    Ki:1", "  Ki:2", "until A", "  Ki:3", "Ki:4"},
       {{5, "Az előző utasításhoz képest nem lehet beljebb!"}}},
      {{"while A"}, {{0, "Hiányzik a ciklusmag vagy hibás tagolás!"}}},
      {{"while A", "Ki:1"}, {{1, "Hiányzik a ciklusmag vagy hibás tagolás!"}}},
      {{"repeat", "until A"}, {{1, "Hiányzik a ciklusmag vagy hibás tagolás!"}}},
      {{"if A", "Ki:1"}, {{1, "Hiányzik a feltételhez tartozó ág vagy hibás tagolás!"}}},
      {{"if A", "  Ki:1", "else"}, {{2, "Hiányzik a feltételhez tartozó ág vagy hibás tagolás!"}}},
      // Both rules hold on line 1; the first recorded stays.
      {{"if A", "    Ki:1"}, {{1, "Túl nagy behúzás!"}}},
      {{"FEJ", "return X", "Ki:1"}, {{1, "A return utasítás csak az utolsó utasítás lehet!"}}},
      {{"FEJ", "if A", "  return X"}, {{2, "A return utasítás nem lehet beljebb!"}}},
      {{"if A", "  Ki:1", "else", "  Ki:2", "else", "  Ki:3"},
       {{4, "Egy if utasításnak nem lehet két else ága!"}}},
      {{"if A", "  Ki:1", "else", "  Ki:2", "else if B", "  Ki:3"}, {{4, "Van előtte else ág!"}}},
      {{"while A", "  else", "    Ki:1"}, {{1, "Nincs előtte if utasítás!"}}},
      {{"Ki:0", "else if A", "  Ki:1"}, {{1, "Nincs előtte if utasítás!"}}},
      // An if at another depth does not pair.
      {{"while A", "  if B", "    Ki:1", "else", "  Ki:2"}, {{3, "Nincs előtte if utasítás!"}}},
      {{"repeat", "  Ki:1"}, {{0, "Nincs meg a hozzá tartozó until utasítás!"}}},
      {{"repeat", "  Ki:1", "  until A"}, {{0, "Nincs meg a hozzá tartozó until utasítás!"},
                                           {2, "Nincs meg a hozzá tartozó repeat utasítás!"}}},
      {{"Ki:1", "until A"}, {{1, "Nincs meg a hozzá tartozó repeat utasítás!"}}},
      {{"for I", "  I<-I+1"}, {{1, "Egy for ciklus változója nem módosítható!"}}},
      {{"for I", "  if A", "    J<-I<-2", "  I<-1"}, {{2, "Egy for ciklus változója nem módosítható!"}, {3, "Egy for ciklus változója nem módosítható!"}}},
      {{"for I", "  for J", "    for I", "      Ki:I"}, {{2, "A ciklusváltozó egy másik for ciklus változója!"}}},
      // Several lines collect their messages in one module.
      {{"  Ki:1", "Ki:2", "    Ki:3", "while A"},
       {{0, "Az első utasítás nem lehet beljebb!"}, {2, "Túl nagy behúzás!"},
        {3, "Hiányzik a ciklusmag vagy hibás tagolás!"}}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(::testing::PrintToString(e.Sorok));
    Ut.Clear();
    Modul(e.Sorok);
    EXPECT_TRUE(Ellenorzes());
    // The whole map is compared, so a message on a line that should have none fails the case as
    // well.
    EXPECT_EQ(Uzenetei(), e.Uzenetek);
    // Nothing is linked in a module with errors.
    for (int i = 0; i < Ut.Count(); ++i) EXPECT_EQ(Kov(i), -1);
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(KovUtBeallTest, LoopVariableRulesAllowIndexedTargetsAndOtherVariables) {
  Modul({"for I", "  T[I]<-I", "  J<-I", "  for J", "    Ki:J", "for I", "  Ki:I"});
  EXPECT_FALSE(Ellenorzes()) << ::testing::PrintToString(Uzenetei());
}

TEST_F(KovUtBeallTest, ALineWithAnErrorKeepsIt) {
  Modul({"Ki:1", "  Ki:2", "    Ki:3"});
  // This line also breaks the depth rule, so a check that simply wrote its finding would replace
  // the text.
  Hibak[1] = B("Korábbi hiba!");
  EXPECT_TRUE(Ellenorzes());
  EXPECT_EQ(Uzenetei(), (std::map<int, std::string>{{1, "Korábbi hiba!"}, {2, "Az előző utasításhoz képest nem lehet beljebb!"}}));
}

TEST_F(KovUtBeallTest, WrongSizesAreReported) {
  Modul({"Ki:1", "Ki:2"});
  Hibak.resize(1);
  Uzenetek.resize(1);
  // The constructor alone makes the report; Ellenorzes is not called here.
  TKovUtBeall k(Ut, Hibak, Uzenetek);
  EXPECT_EQ(Felulet.BelsoHibak(), std::vector<std::string>{"Ejnye mi a szösz! Nem jó méretek (TKovUtBeall.Create)!"});
}

// Modules of nested loops, repeats and selection chains, some with a line
// moved or changed into another kind: the linear check gives the messages
// and links of the statement-by-statement reference on each.
class TBlokkGenerator {
 public:
  // A seed gives the same module again with the same standard library, so the number in a
  // failure's trace is enough to repeat it.
  explicit TBlokkGenerator(unsigned mag) : r_(mag) {}
  std::vector<std::string> Modul() {
    std::vector<std::string> sorok;
    Blokk(sorok, 0, Veletlen(1, 6));
    // About one module in four is disturbed, with one to three changes.
    const int hibak = Veletlen(0, 3) == 0 ? Veletlen(1, 3) : 0;
    for (int h = 0; h < hibak && !sorok.empty(); ++h) {
      std::string& s = sorok[static_cast<size_t>(Veletlen(0, static_cast<int>(sorok.size()) - 1))];
      static const char* const kMas[] = {"else", "else if L", "if L", "until L", "repeat", "for I", "Ki:1"};
      const size_t b = s.find_first_not_of(' ');
      // Half of the changes swap the statement's kind and keep its indentation; the others move it
      // by up to two levels, but not past the left edge. A change may leave the line as it was.
      if (Veletlen(0, 1) == 0) s = s.substr(0, b) + kMas[Veletlen(0, 6)];
      else s = std::string(static_cast<size_t>(std::max(0, static_cast<int>(b) + 2 * Veletlen(-2, 2))), ' ') + s.substr(b);
    }
    return sorok;
  }

 private:
  // Both ends are included.
  int Veletlen(int a, int b) { return std::uniform_int_distribution<int>(a, b)(r_); }
  // Writes db statements at depth d. Pairs and depths come out right, but an "I<-1" may fall
  // inside a "for I", so even an undisturbed module can have errors.
  void Blokk(std::vector<std::string>& sorok, int d, int db) {
    const std::string b(static_cast<size_t>(d) * 2, ' ');
    for (int k = 0; k < db; ++k) {
      // Mostly simple statements, so a module stays small; now and then a deep nest.
      const int fajta = d > 14 || Veletlen(0, 9) < 5 ? 0 : Veletlen(1, 5);
      // A body has one or two statements and is never empty. Below depth 14 only simple statements
      // are drawn, which ends the recursion.
      auto mag = [&] { Blokk(sorok, d + 1, Veletlen(1, 2)); };
      switch (fajta) {
        case 0: sorok.push_back(b + (Veletlen(0, 1) ? "I<-1" : "Ki:J")); break;
        case 1: sorok.push_back(b + "while L"); mag(); break;
        case 2: sorok.push_back(b + (Veletlen(0, 1) ? "for I" : "for J")); mag(); break;
        case 3: sorok.push_back(b + "repeat"); mag(); sorok.push_back(b + "until L"); break;
        // Takes both 4 and 5, so a selection is twice as likely as any one kind of loop.
        default: {
          sorok.push_back(b + "if L");
          mag();
          for (int e = Veletlen(0, 2); e > 0; --e) {
            sorok.push_back(b + "else if L");
            mag();
          }
          if (Veletlen(0, 1)) {
            sorok.push_back(b + "else");
            mag();
          }
        }
      }
    }
  }
  std::mt19937 r_;
};

TEST_F(KovUtBeallTest, AgreesWithTheStatementByStatementRules) {
  int hibatlan = 0;
  for (unsigned mag = 1; mag <= 3000; ++mag) {
    const std::vector<std::string> sorok = TBlokkGenerator(mag).Modul();
    SCOPED_TRACE("seed " + std::to_string(mag) + ":\n" + ::testing::PrintToString(sorok));
    Ut.Clear();
    Modul(sorok);
    const bool vanhiba = Ellenorzes();
    // Copied because the second Modul call clears Hibak for the reference.
    const std::vector<std::string> hibak = Hibak;
    std::vector<int> kov, hamis;
    for (int i = 0; i < Ut.Count(); ++i) kov.push_back(Kov(i)), hamis.push_back(Hamis(i));

    // The statements are built again, so the reference cannot be helped by links the first check
    // left in them.
    Ut.Clear();
    Modul(sorok);
    ASSERT_EQ(peldaszeru::TKovUtBeallPeldaszeru(Ut, Hibak).Ellenorzes(), vanhiba);
    ASSERT_EQ(Hibak, hibak);
    for (int i = 0; i < Ut.Count(); ++i) {
      ASSERT_EQ(Kov(i), kov[static_cast<size_t>(i)]) << i;
      ASSERT_EQ(Hamis(i), hamis[static_cast<size_t>(i)]) << i;
    }
    hibatlan += vanhiba ? 0 : 1;
    ASSERT_TRUE(Felulet.BelsoHibak().empty()) << Felulet.BelsoHibak().front();
  }
  // Both kinds of module are met often.
  EXPECT_GT(hibatlan, 700);
  EXPECT_LT(hibatlan, 2900);
}

}  // namespace
