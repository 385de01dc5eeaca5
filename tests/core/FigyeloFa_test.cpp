/*
 * Checks the watch tree in three layers: TFigyeloFa itself, a flat list of nodes in depth-first
 * order that tracks its own changes; the constants tree made by KonstFaKeszit; and the variables
 * tree made by ValtFaKeszit and updated by ValtFaFrissit. The fixture holds a project whose source
 * the tests edit; Ellenorzes must then run, since the trees are made from the checked program and
 * not from the source. Trees are compared as indented lines, and inconsistencies as messages
 * recorded by the fake interface. Tests of changes acknowledge the earlier ones first, so that
 * only their own remain listed.
 */
#include "futtatas/FigyeloFa.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "adat/Konstans.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "projekt/Projekt.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

namespace {

using TSorok = std::vector<std::string>;

// The tree as lines, two spaces of indentation a level.
TSorok Kirajzol(const TFigyeloFa& fa, int tol = 0, int ig = -1) {
  // A negative end means up to the last node; otherwise ig is exclusive. Kirajzol(fa, 0, 4) gives
  // nodes 0 to 3.
  if (ig < 0) ig = fa.Count();
  TSorok s;
  for (int i = tol; i < ig; ++i) s.push_back(std::string(2 * fa.Szint(i), ' ') + fa.Szoveg(i));
  return s;
}

// Records the progress window as well.
class TFolyamatFelulet : public TFakeFelulet {
 public:
  void FolyamatKezdes(const std::string& cim, int max) override {
    Cim = cim;
    Max = max;
    ++KezdesDb;
  }
  // Each position is kept, so a test can check the order and the number of steps as well as the
  // last one.
  void FolyamatLepes(int pozicio) override { Lepesek.push_back(pozicio); }
  void FolyamatVege() override { ++VegeDb; }

  std::string Cim;
  int Max = 0;
  int KezdesDb = 0;
  int VegeDb = 0;
  std::vector<int> Lepesek;
};

class FigyeloFaTest : public ::testing::Test {
 protected:
  void Sor(int m, const std::string& azon, const std::string& tipus, const std::string& jelleg) {
    // The new row goes in before the last one, which stays at the end. The table must therefore
    // already have a row, or end() - 1 would be invalid.
    auto& sorok = P.Forras.Modulok[m].Tablazat.Sorok;
    sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", azon, tipus, jelleg, ""});
  }
  // Returns the index of the new module. This relies on UjSzubrutin appending at the end: both
  // back() and ModulDb() - 1 must mean the module just made.
  int Szubrutin(const std::string& azon, TSorok kod) {
    P.UjSzubrutin(azon);
    P.Forras.Modulok.back().Kod = std::move(kod);
    return P.ModulDb() - 1;
  }
  // Carries the edited source over into P.Program. A failed ASSERT leaves only this helper, so the
  // calling test still runs on after it.
  void Ellenorzes() {
    SzintaktikaiEllenorzes(P, true);
    ASSERT_FALSE(P.Program.VoltSzintHiba) << BelsoToUtf8(HibaAttekintes(P));
  }
  // The result of the search is dereferenced unchecked: the name must be declared in module m and
  // Ellenorzes must have run before.
  TValtozo& Valtozo(int m, const std::string& azon) { return *P.Program.Modulok[m].Valtozok.Keres(azon); }
  // Finds a node by its drawn line, indentation included, so a root and a child with the same text
  // are told apart. The first match wins.
  int Index(const TFigyeloFa& fa, const std::string& sor) {
    TSorok s = Kirajzol(fa);
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i] == sor) return static_cast<int>(i);
    ADD_FAILURE() << "no node " << sor;
    return -1;
  }

  // The order of these members matters. Cel and P take Felulet in their initializers, so it must
  // be constructed before them and destroyed after them.
  TFolyamatFelulet Felulet;
  TBelsoHibaCel Cel{Felulet};
  TProjekt P{Felulet};
  TFigyeloFa Fa;
};

// ---- the tree model ---------------------------------------------------------------------------

TEST(FigyeloFaModell, AddsAsLastChildInDepthFirstOrder) {
  // Hozzaad returns the index where the new node lands, and the nodes behind it move up by one.
  // Indexes noted earlier can thus become stale: B starts as node 2 and is node 4 after A2 and A11
  // are added.
  TFigyeloFa fa;
  EXPECT_EQ(fa.Hozzaad(-1, "A"), 0);
  EXPECT_EQ(fa.Hozzaad(0, "A1"), 1);
  EXPECT_EQ(fa.Hozzaad(-1, "B"), 2);
  EXPECT_EQ(fa.Hozzaad(0, "A2"), 2);  // inserted before B's subtree
  EXPECT_EQ(fa.Hozzaad(3, "B1"), 4);
  EXPECT_EQ(fa.Hozzaad(1, "A11"), 2);
  EXPECT_EQ(fa.Hozzaad(5, "B2"), 6);  // under B1, B being node 4 now
  EXPECT_EQ(Kirajzol(fa), (TSorok{"A", "  A1", "    A11", "  A2", "B", "  B1", "    B2"}));
  // The tree has nodes 0 to 6, so 7 is no parent. -1 stands for the root level, but other negative
  // numbers are refused, and a refused call adds nothing.
  EXPECT_EQ(fa.Hozzaad(7, "x"), -1);
  EXPECT_EQ(fa.Hozzaad(-2, "x"), -1);
  EXPECT_EQ(fa.Szulo(0), -1);
  EXPECT_EQ(fa.Szulo(3), 0);
  EXPECT_EQ(fa.Szulo(6), 5);
  EXPECT_EQ(fa.Gyerekek(-1), (std::vector<int>{0, 4}));
  EXPECT_EQ(fa.Gyerekek(0), (std::vector<int>{1, 3}));
  // The end of a subtree is the index just past its last node. A covers nodes 0 to 3, which gives
  // 4, and B reaches the end of the tree, which gives 7.
  EXPECT_EQ(fa.ReszfaVege(0), 4);
  EXPECT_EQ(fa.ReszfaVege(4), 7);

  // Trimming keeps the first nodes; adding goes on under what is now last.
  fa.Csonkit(3);
  // A, A1 and A11 are left. A3 lands at 3, then A111 under A11 takes index 3 and pushes A3 to 4.
  EXPECT_EQ(fa.Hozzaad(0, "A3"), 3);
  EXPECT_EQ(fa.Hozzaad(2, "A111"), 3);
  EXPECT_EQ(Kirajzol(fa), (TSorok{"A", "  A1", "    A11", "      A111", "  A3"}));
}

TEST(FigyeloFaModell, ListsEachChangedTextOnceUntilAcknowledged) {
  TFigyeloFa fa;
  fa.Hozzaad(-1, "A");
  fa.Hozzaad(0, "x");
  EXPECT_TRUE(fa.SzerkezetValtozott());
  // The return value tells whether the text differed, even while a structure change is pending.
  // Only the listing is suppressed until the acknowledgement.
  EXPECT_TRUE(fa.SzovegBeallit(1, "y"));
  EXPECT_TRUE(fa.ValtozottSzovegek().empty());  // the view rebuilds anyway
  fa.ValtozasokNyugtazasa();
  EXPECT_FALSE(fa.SzerkezetValtozott());

  EXPECT_FALSE(fa.SzovegBeallit(1, "y"));
  EXPECT_TRUE(fa.SzovegBeallit(1, "z"));
  EXPECT_TRUE(fa.SzovegBeallit(0, "B"));
  EXPECT_TRUE(fa.SzovegBeallit(1, "w"));
  // There are only nodes 0 and 1. An index outside the tree changes nothing and returns false.
  EXPECT_FALSE(fa.SzovegBeallit(2, "w"));
  // The list follows the order of first change, not the order of the nodes. Node 1 changed twice,
  // to z and to w, but is listed once.
  EXPECT_EQ(fa.ValtozottSzovegek(), (std::vector<int>{1, 0}));
  fa.ValtozasokNyugtazasa();
  EXPECT_TRUE(fa.ValtozottSzovegek().empty());
  // The acknowledgement also clears the mark on each node; otherwise a node changed once could not
  // be listed again.
  EXPECT_TRUE(fa.SzovegBeallit(0, "C"));
  EXPECT_EQ(fa.ValtozottSzovegek(), (std::vector<int>{0}));

  // Node 0 is still listed here. Trimming empties the list because the structure change makes a
  // full rebuild necessary, which picks up the text C as well.
  fa.Csonkit(1);
  EXPECT_TRUE(fa.SzerkezetValtozott());
  EXPECT_TRUE(fa.ValtozottSzovegek().empty());
  EXPECT_EQ(Kirajzol(fa), TSorok{"C"});
}

// ---- the constants tree -------------------------------------------------------------------------

TEST_F(FigyeloFaTest, ConstantsTreeStartsWithTheKeysAndAnEmptyOwnNode) {
  // Mode 1 builds the fixed part: "Standard" at 0, its 28 constants at 1 to 28, and "Saját" at 29,
  // 30 nodes in all.
  KonstFaKeszit(P, Fa, 1);
  ASSERT_EQ(Fa.Count(), 30);
  EXPECT_EQ(Fa.Gyerekek(-1), (std::vector<int>{0, 29}));
  EXPECT_EQ(Kirajzol(Fa, 0, 4), (TSorok{"Standard", "  HOME: #36", "  END: #35", "  UP: #38"}));
  EXPECT_EQ(Kirajzol(Fa, 27, 30), (TSorok{"  F11: #122", "  F12: #123", "Saját"}));
  EXPECT_TRUE(Fa.Gyerekek(29).empty());
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(FigyeloFaTest, OwnConstantsInDisplayFormArraysAsSubtrees) {
  KonstFaKeszit(P, Fa, 1);
  P.Forras.KonstansSzoveg = {"N 3",         "C 'a'",     "O 'ő'",          "NL #10",  "S \"alma\"",
                      "R 2.5",       "L igaz",    "H [1..3,5]",     "U []",    "T=(1,2,3)",
                      "M=((1,2),(3,4))"};
  Ellenorzes();
  // Mode 2 adds all own constants and accepts only a tree cut back to its fixed part, so the trim
  // has to come before it. Otherwise the number of nodes is reported as wrong.
  Fa.Csonkit(kKonstFaAlapDb);
  KonstFaKeszit(P, Fa, 2);
  // Only arrays get child nodes, numbered from 1. A matrix has a heading for each row between
  // itself and the elements, while a set such as H stays a single line.
  EXPECT_EQ(Kirajzol(Fa, 29), (TSorok{"Saját",
                                      "  N: 3",
                                      "  C: 'a'",
                                      "  O: 'ő'",
                                      "  NL: #10",
                                      "  S: \"alma\"",
                                      "  R: 2.50000000000000E+0000",
                                      "  L: igaz",
                                      "  H: [1..3,5]",
                                      "  U: []",
                                      "  T: (1,2,3)",
                                      "    1: 1",
                                      "    2: 2",
                                      "    3: 3",
                                      "  M: ((1,2),(3,4))",
                                      "    1. sor",
                                      "      1: 1",
                                      "      2: 2",
                                      "    2. sor",
                                      "      1: 3",
                                      "      2: 4"}));

  // The "Új" command of the constants pane adds one at the end of the list.
  const std::string ertek = B("\1ár\1");
  // The \1 bytes around the value delimit a string internally and are displayed as quotation
  // marks. Mode 3 then adds only the last constant of the list and keeps the nodes already there.
  P.Program.Konstansok.Add("UJ", KonstansLetrehozas("UJ", ertek, ertek, 5));
  KonstFaKeszit(P, Fa, 3);
  EXPECT_EQ(Fa.Szoveg(Fa.Count() - 1), "UJ: \"ár\"");
  EXPECT_EQ(Fa.Szulo(Fa.Count() - 1), kSajatIndex);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(FigyeloFaTest, ConstantsTreeInconsistenciesAreReported) {
  // Elokeszites spoils a correctly built tree, except for mode 1, which starts from an empty one.
  // The node count afterwards shows the reaction: a build on a non-empty tree reports it and still
  // ends with the proper 30 nodes, while the other modes leave the tree as they found it.
  struct Eset {
    const char* Nev;
    int Hogy;
    void (*Elokeszites)(TFigyeloFa&);
    std::string Uzenet;
    int Csomopontok;  // after the call
  };
  const std::string e = "Ejnye mi a szösz! Hiba a KonstFaKeszit-ben! ";
  const Eset esetek[] = {
      {"not empty for a build", 1, [](TFigyeloFa& f) { f.Hozzaad(-1, "x"); },
       e + "A fa nem üres (Csomópontok: 1)", 30},
      {"an extra node", 2, [](TFigyeloFa& f) { f.Hozzaad(kSajatIndex, "X: 1"); },
       e + "A fa csomópontjainak száma nem 30 (Hogy: 2, Csomópontok: 31)", 31},
      {"no Saját", 2, [](TFigyeloFa& f) { f.SzovegBeallit(kSajatIndex, "Más"); },
       e + "Nincs \"Saját\" csomópont (Hogy: 2, Csomópontok: 30)", 30},
      {"adding to an empty tree", 3, [](TFigyeloFa& f) { f.Torles(); },
       e + "Nincs \"Saját\" csomópont (Hogy: 3, Csomópontok: 0)", 0},
      {"adding without own constants", 3, [](TFigyeloFa&) {},
       e + "Nincs saját konstans (Hogy: 3, Konstansok: 28)", 30},
      {"unknown mode", 4, [](TFigyeloFa&) {}, e + "Ismeretlen mód (Hogy: 4)", 30},
  };
  for (const Eset& c : esetek) {
    TFigyeloFa fa;
    if (c.Hogy != 1) KonstFaKeszit(P, fa, 1);
    c.Elokeszites(fa);
    // Messages accumulate in the fake, so they are cleared before the call under test. Each case
    // must give exactly one report.
    Felulet.Uzenetek.clear();
    KonstFaKeszit(P, fa, c.Hogy);
    EXPECT_EQ(Felulet.BelsoHibak(), TSorok{c.Uzenet}) << c.Nev;
    EXPECT_EQ(fa.Count(), c.Csomopontok) << c.Nev;
  }

  Felulet.Uzenetek.clear();
  TEgeszKonstans k("K", "1", "1");
  // An empty tree has no node 0 to serve as a parent, so the constant is reported and not added.
  EgyKonstFelvesz(k, Fa, 0);
  EXPECT_EQ(Felulet.BelsoHibak(),
            TSorok{e + "Érvénytelen csomópontindex (EgyKonstFelvesz: K, 0, 0)"});
  EXPECT_TRUE(Fa.Ures());
}

// ---- the variables tree ---------------------------------------------------------------------------

class ValtFaTest : public FigyeloFaTest {
 protected:
  // Declares a variable of each kind the tree draws differently: simple values, a vector, a
  // matrix, a record containing a vector, and a file. Types and rows must be in place before the
  // check, and the check must precede the build. The final acknowledgement gives the tests a tree
  // without pending changes.
  void SetUp() override {
    P.Forras.TipusSzoveg = {"PONT Rekord", "  X Egész", "  A Egydimenziós Logikai típusú adatokból álló tömb[2]"};
    Sor(0, "N", "Egész", "M");
    Sor(0, "C", "Karakter", "M");
    Sor(0, "S", "Sztring", "M");
    Sor(0, "T", "Egydimenziós Egész típusú adatokból álló tömb[3]", "M");
    Sor(0, "M", "Kétdimenziós Valós típusú adatokból álló tömb[2,3]", "M");
    Sor(0, "P", "PONT", "M");
    Sor(0, "F", "Szövegfájl", "M");
    P.Forras.Fo().Kod = {"N<-1"};
    int elj = Szubrutin("ELJ", {"ELJ(B)", "Ki:B"});
    Sor(elj, "B", "Egész", "I");
    Ellenorzes();
    ValtFaKeszit(P, Fa);
    Fa.ValtozasokNyugtazasa();
  }
};

TEST_F(ValtFaTest, OneRootPerModuleAndOneSubtreePerVariable) {
  // Variables without a value have an empty text, but arrays and records still show their full
  // structure. The main program takes nodes 0 to 22, so ELJ is node 23 of 25.
  EXPECT_EQ(Kirajzol(Fa), (TSorok{"Főprogram",
                                  "  N: ",
                                  "  C: ",
                                  "  S: ",
                                  "  T: (,,)",
                                  "    1: ",
                                  "    2: ",
                                  "    3: ",
                                  "  M: ((,,),(,,))",
                                  "    1. sor",
                                  "      1: ",
                                  "      2: ",
                                  "      3: ",
                                  "    2. sor",
                                  "      1: ",
                                  "      2: ",
                                  "      3: ",
                                  "  P: (,(,))",
                                  "    X: ",
                                  "    A: (,)",
                                  "      1: ",
                                  "      2: ",
                                  "  F: (\"\",\"\",0)",
                                  "ELJ",
                                  "  B: "}));
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
  EXPECT_EQ(Felulet.KezdesDb, 0);  // a few hundred bytes need no progress window
}

TEST_F(ValtFaTest, RefreshChangesExactlyTheTextsOfChangedValues) {
  Valtozo(0, "N").Ertekadas("5");
  Valtozo(0, "S").Ertekadas(B("\1körte\1"));
  // The casts rely on the types declared in SetUp. Elements are counted from 0 here but labelled
  // from 1: Elem(1) is the node "2", and Elem(1, 0) is element 1 of row 2.
  static_cast<TEgydimtombAdat*>(Valtozo(0, "T").Adat.get())->Adat.Elem(1)->AdatBeallitas("7");
  static_cast<TKetdimtombAdat*>(Valtozo(0, "M").Adat.get())->Elem(1, 0)->AdatBeallitas("0.5");
  auto* pont = static_cast<TRekordAdat*>(Valtozo(0, "P").Adat.get());
  static_cast<TEgydimtombAdat*>(pont->Mezok[1]->Adat.get())->Adat.Elem(0)->AdatBeallitas("igaz");
  Valtozo(1, "B").Ertekadas("-2");
  const TSorok elotte = Kirajzol(Fa);

  ValtFaFrissit(P, Fa);
  EXPECT_FALSE(Fa.SzerkezetValtozott());
  const TSorok utana = Kirajzol(Fa);
  ASSERT_EQ(utana.size(), elotte.size());
  // The expected indexes come from comparing the two drawings, so a text that changed unlisted
  // fails as surely as one listed without a change. They ascend, which means the refresh must list
  // nodes in tree order.
  std::vector<int> kulonbozo;
  for (size_t i = 0; i < utana.size(); ++i)
    if (utana[i] != elotte[i]) kulonbozo.push_back(static_cast<int>(i));
  EXPECT_EQ(Fa.ValtozottSzovegek(), kulonbozo);
  TSorok valtozott;
  for (int i : kulonbozo) valtozott.push_back(utana[i]);
  // A changed element also changes the text of each value containing it: the one element set in P
  // alters P, A and A's node 1. Row headings hold no values and stay the same.
  EXPECT_EQ(valtozott, (TSorok{"  N: 5", "  S: \"körte\"", "  T: (,7,)", "    2: 7",
                               "  M: ((,,),(5.00000000000000E-0001,,))", "      1: 5.00000000000000E-0001",
                               "  P: (,(igaz,))", "    A: (igaz,)", "      1: igaz", "  B: -2"}));

  // Nothing changed since: nothing is listed.
  Fa.ValtozasokNyugtazasa();
  ValtFaFrissit(P, Fa);
  EXPECT_TRUE(Fa.ValtozottSzovegek().empty());
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(ValtFaTest, FileVariableKeepsTheNameItsModuleDeclares) {
  // During a call the entry may hold the caller's file variable.
  auto hivo = std::make_unique<TValtozo>(P.Program, "G", B("Szövegfájl"), true);
  auto& rek = static_cast<TFajlAdat*>(hivo->Adat.get())->FajlRek;
  rek.FajlSpec = "adat.txt";
  rek.FNyMod = fnymInput;
  TLista<TValtozo>& v = P.Program.Fo().Valtozok;
  // Only the object of the entry is replaced and its key remains F. The label must therefore come
  // from the list, as the object itself is called G.
  v.ObjBeallit(v.IndexOf("F"), std::move(hivo));
  ValtFaFrissit(P, Fa);
  ASSERT_EQ(Fa.ValtozottSzovegek().size(), 1u);
  EXPECT_EQ(Fa.Szoveg(Fa.ValtozottSzovegek()[0]), "F: (\"adat.txt\",\"I\",0)");
}

TEST_F(ValtFaTest, RefreshOfATreeThatNoLongerFitsIsReported) {
  // Z is added after the tree was built, so the refresh looks for it right behind F, where the
  // root of ELJ stands. The mismatch is reported once and the text of that node is left alone.
  P.Program.Fo().Valtozok.Add("Z", std::make_unique<TValtozo>(P.Program, "Z", B("Egész"), true));
  const int elj = Index(Fa, "ELJ");
  ValtFaFrissit(P, Fa);
  EXPECT_EQ(Felulet.BelsoHibak(),
            TSorok{"Ejnye mi a szösz! Hiba az AdatToFa-ban! A fa szerkezete eltér az adatokétól. (Címke: Z, "
                   "Típus: Egész, Index: " +
                   std::to_string(elj) + ", Csomópontok: 25)"});
  EXPECT_EQ(Fa.Szoveg(elj), "ELJ");

  // A module root missing.
  P.Program.Fo().Valtozok.Delete(P.Program.Fo().Valtozok.Count() - 1);
  // With Z gone the main program fits its 23 nodes again. Cutting at ELJ's root leaves module 1
  // without a node at index 23.
  Fa.Csonkit(elj);
  Felulet.Uzenetek.clear();
  ValtFaFrissit(P, Fa);
  EXPECT_EQ(Felulet.BelsoHibak(),
            TSorok{"Ejnye mi a szösz! Hiba a ValtFaKeszit-ben! Hiányzó modulcsomópont (ValtFaFrissit, Modul: 1, "
                   "Index: 23, Csomópontok: 23)"});
}

TEST_F(ValtFaTest, AfterACheckWithErrorsTheTreeIsEmptyAndNotRefreshed) {
  // The type name lacks its accent, so the check fails and there are no variables fit to be shown.
  Sor(0, "H", "Egesz", "M");
  SzintaktikaiEllenorzes(P, true);
  ASSERT_TRUE(P.Program.VoltSzintHiba);
  ValtFaKeszit(P, Fa);
  EXPECT_TRUE(Fa.Ures());
  EXPECT_TRUE(Fa.SzerkezetValtozott());
  // An empty tree is the expected state after a failed check, so the refresh must not report a
  // missing module root.
  ValtFaFrissit(P, Fa);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(FigyeloFaTest, ValueWithoutObjectIsReported) {
  Fa.Hozzaad(-1, "R");
  // The odd start value shows that the call sets the counter to 0 even when it fails.
  int db = -1;
  AdatToFa("X", nullptr, Fa, db, B("Egész"), 0, 4, true);
  EXPECT_EQ(db, 0);
  EXPECT_EQ(Felulet.BelsoHibak(),
            TSorok{"Ejnye mi a szösz! Hiba az AdatToFa-ban! Nincs adat. (Címke: X, Típus: Egész, Index: 0, "
                   "Csomópontok: 1)"});
  EXPECT_EQ(Fa.Count(), 1);
}

TEST_F(FigyeloFaTest, AdatToFaCountsWhatItBuildsAndWalks) {
  const int gyoker = Fa.Hozzaad(-1, "R");
  Fa.Hozzaad(gyoker, "Y: 1");
  TKetdimtombAdat m(B("((1,2,3),(4,5,6))"));
  int db = 0;
  // With true the index is the parent and nodes are added under it; with false it is the value's
  // own node and the existing ones are walked. Both count 1 matrix + 2 rows + 6 elements = 9.
  AdatToFa("M", &m, Fa, db, "", gyoker, 0, true);
  EXPECT_EQ(db, 9);
  const int mInd = 2;
  EXPECT_EQ(Kirajzol(Fa, mInd, mInd + 2), (TSorok{"  M: ((1,2,3),(4,5,6))", "    1. sor"}));
  m.Elem(1, 2)->AdatBeallitas("60");
  Fa.ValtozasokNyugtazasa();
  db = 0;
  AdatToFa("M", &m, Fa, db, "", mInd, 0, false);
  EXPECT_EQ(db, 9);
  // From the matrix at offset 0, row 1 takes offsets 1 to 4 and row 2 has its heading at 5 and
  // elements at 6 to 8. Element 3 of row 2 is thus at mInd + 8.
  EXPECT_EQ(Fa.ValtozottSzovegek(), (std::vector<int>{mInd, mInd + 8}));
  EXPECT_EQ(Fa.Szoveg(mInd + 8), "3: 60");
}

// ---- large variables ----------------------------------------------------------------------------------

TEST_F(FigyeloFaTest, ProgressWindowFromThreeThousandSeventyThreeBytes) {
  struct Eset {
    bool Logikai;  // one more byte
    bool Ablak;
  };
  for (const Eset& e : {Eset{false, false}, Eset{true, true}}) {
    // Clears the previous round's rows, which would otherwise declare A twice.
    P.Forras.Fo().Tablazat.Alaphelyzet();
    Sor(0, "A", "Kétdimenziós Egész típusú adatokból álló tömb[24,32]", "M");  // 3072 bytes
    if (e.Logikai) Sor(0, "L", "Logikai", "M");
    Ellenorzes();
    // Assigning a fresh value resets the recorded calls, while the object stays where it is, so
    // the references held by Cel and P remain valid.
    Felulet = TFolyamatFelulet();
    ValtFaKeszit(P, Fa);
    // Main program, A, 24 row headings and 768 elements make 794 nodes, and 795 with L.
    EXPECT_EQ(Fa.Count(), 1 + 1 + 24 + 24 * 32 + (e.Logikai ? 1 : 0));
    EXPECT_EQ(Felulet.KezdesDb, e.Ablak ? 1 : 0);
    EXPECT_EQ(Felulet.VegeDb, e.Ablak ? 1 : 0);
    if (!e.Ablak) {
      EXPECT_TRUE(Felulet.Lepesek.empty());
      continue;
    }
    EXPECT_EQ(Felulet.Cim, "A változók fájának elkészítése");
    EXPECT_EQ(Felulet.Max, 3073);
    ASSERT_FALSE(Felulet.Lepesek.empty());
    EXPECT_EQ(Felulet.Lepesek.back(), 3073);
    // Positions must rise strictly and end at the maximum. At most 101 are allowed, so the window
    // is not updated for each of the 795 nodes.
    for (size_t i = 1; i < Felulet.Lepesek.size(); ++i) EXPECT_LT(Felulet.Lepesek[i - 1], Felulet.Lepesek[i]);
    EXPECT_LE(Felulet.Lepesek.size(), 101u);
  }
}

TEST_F(FigyeloFaTest, LargeArrayRefreshTouchesOnlyItsChangedNodes) {
  Sor(0, "M", "Kétdimenziós Egész típusú adatokból álló tömb[100,100]", "M");
  Ellenorzes();
  ValtFaKeszit(P, Fa);
  ASSERT_EQ(Fa.Count(), 1 + 1 + 100 + 100 * 100);
  auto* m = static_cast<TKetdimtombAdat*>(Valtozo(0, "M").Adat.get());
  // Six-digit values make the matrix's own text long enough to be shortened. This refresh is
  // acknowledged, so that only the single change below counts.
  for (size_t i = 0; i < m->Adat.size(); ++i) m->Adat.Elem(i)->AdatBeallitas("123456");
  ValtFaFrissit(P, Fa);
  Fa.ValtozasokNyugtazasa();

  m->Elem(49, 59)->AdatBeallitas("-1");
  ValtFaFrissit(P, Fa);
  // Each row takes 101 nodes, its heading and 100 elements. Past the root and the matrix, 49 whole
  // rows put the heading of row 50 at 2 + 4949 = 4951, and element 60 is at 4951 + 1 + 59 = 5011.
  const int elem = 1 + 1 + 49 * 101 + 1 + 59;
  // The array's own text shows only the start of the first row.
  EXPECT_EQ(Fa.ValtozottSzovegek(), (std::vector<int>{elem}));
  EXPECT_EQ(Fa.Szoveg(elem), "60: -1");
  EXPECT_EQ(Fa.Szoveg(elem - 60), "50. sor");
  // The name and its separator take 3 bytes and the value is cut to 128, dots included. That is
  // less than 20 elements, so a change in row 50 cannot show in it.
  EXPECT_EQ(Fa.Szoveg(1).size(), 3u + 128u);
  EXPECT_EQ(Fa.Szoveg(1).substr(Fa.Szoveg(1).size() - 3), "...");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

}  // namespace
