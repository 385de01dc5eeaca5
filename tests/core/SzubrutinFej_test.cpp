// Subroutine headers: header lines and formal parameter lists, function
// detection and typing in dependency order, the parameter-mode rules and
// the variable copies.
#include "ellenorzes/SzubrutinFej.h"

#include <gtest/gtest.h>

#include <array>

#include "FakeFelulet.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "kifejezes/UKifKiert.h"
#include "nyelv/Azonosito.h"
#include "projekt/Projekt.h"

namespace {

using TSor = std::array<std::string, 4>;  // Funkció, Azonosító, Típus, Jelleg

class SzubrutinFejTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  // The stages are called here one by one, without SzintaktikaiEllenorzes, so the evaluator of
  // constant expressions is installed by hand. p is already complete when this body runs.
  SzubrutinFejTest() { KonstKifKiertekeloTelepites(p.Program); }

  // Appends subroutine azon with its code and table; returns its module.
  int Szubrutin(const std::string& azon, std::vector<std::string> kod, const std::vector<TSor>& sorok) {
    p.UjSzubrutin(azon);
    int m = p.ModulDb() - 1;
    p.Forras.Modulok[m].Kod = std::move(kod);
    Tablazat(m, sorok);
    return m;
  }
  void Tablazat(int m, const std::vector<TSor>& sorok) {
    TTablazat& t = p.Forras.Modulok[m].Tablazat;
    t.Alaphelyzet();
    // After the reset the table has the row above the variables and an empty closing row. The
    // closing row is taken off and added again after the variables, so the first variable gets
    // index 1, the index its message has in ValtHibak.
    t.Sorok.pop_back();
    for (const auto& s : sorok) t.Sorok.push_back({s[0], s[1], s[2], s[3], ""});
    t.Sorok.push_back({});
  }
  // The check's stages up to and including the three of the headers.
  void Ellenorzes() {
    KonstansokEllenorzese(p, j);
    TipusokEllenorzese(p, j);
    ValtozokEllenorzese(p, j);
    // The header stages write a message under the index of its source line, so both lists first
    // get one empty entry per line. The statements are cleared because a module that already holds
    // one is reported as an internal error by SzubFejekSzintEll.
    for (int m = 0; m < p.ModulDb(); ++m) {
      TModulProgram& modul = p.Program.Modulok[m];
      const size_t sorDb = p.Forras.Modulok[m].Kod.size();
      modul.Utasitasok.Clear();
      modul.UtHibak.assign(sorDb, {});
      modul.UtUzenetek.assign(sorDb, {});
    }
    // The order matters: typing a function changes the header statement made by the first of the
    // three, and the mode rules need to know which variable is a function's value.
    SzubFejekSzintEll(p, j);
    SajatFuggvenyekTipusMeghatarozasa(p, j);
    SzubValtJellegEllMind(p, j);
  }
  // The header is the first statement of its module. A refused header leaves no statement, and
  // then the result is nullptr.
  TSzubrutinFejUtasitas* Fej(int m) {
    auto& u = p.Program.Modulok[m].Utasitasok;
    return u.Ures() ? nullptr : Mint<TSzubrutinFejUtasitas>(u.Obj(0));
  }
  std::string UtHiba(int m, int sor) { return BelsoToUtf8(p.Program.Modulok[m].UtHibak.at(sor)); }
  std::string ValtHiba(int m, int sor) { return BelsoToUtf8(p.Program.Modulok[m].ValtHibak.at(sor)); }

  TProjekt p{Felulet};
  TSzintEllJelzok j;
};

// ---- header lines --------------------------------------------------------------

struct FejEset {
  std::string Sor;
  std::string Hiba;                       // UTF-8; empty: a header results
  std::vector<std::string> Parameterek;   // expected FormPar identifiers
  // In step with Parameterek: true for a variable whose mode contains O, so K with I,O counts as
  // an output.
  std::vector<bool> Kimenok;
};

FejEset Hibas(std::string sor, std::string hiba) { return {std::move(sor), std::move(hiba), {}, {}}; }

class FejsorTest : public SzubrutinFejTest, public ::testing::WithParamInterface<FejEset> {};

// The table holds a variable for each case of the list: an input, an output, a working variable,
// one with an unknown type and one of both modes. MAS exists so that a header can name a real
// subroutine in the wrong module, which gives another message than the unknown NINCS.
TEST_P(FejsorTest, Fejsor) {
  const FejEset& e = GetParam();
  int m = Szubrutin("ATLAG", {e.Sor, "Ki:1"},
                    {{"be", "A", "Egész", "I"},
                     {"ki", "B", "Valós", "O"},
                     {"munka", "X", "Egész", "M"},
                     {"hibás", "R", "Nincsilyen", "I"},
                     {"mindkettő", "K", "Egész", "I,O"}});
  Szubrutin("MAS", {"MAS"}, {});
  Ellenorzes();
  TSzubrutinFejUtasitas* fej = Fej(m);
  if (!e.Hiba.empty()) {
    EXPECT_EQ(UtHiba(m, 0), e.Hiba);
    EXPECT_EQ(fej, nullptr);
    EXPECT_TRUE(j.Hiba);
    return;
  }
  ASSERT_NE(fej, nullptr) << UtHiba(m, 0);
  EXPECT_EQ(fej->Sor, 0);
  EXPECT_EQ(fej->szAzon, "ATLAG");
  EXPECT_EQ(fej->SzubKodIndex, m);
  EXPECT_TRUE(fej->Eljaras);
  EXPECT_EQ(fej->FgvErtTip, 0);
  std::vector<std::string> azonok;
  for (TValtozo* v : fej->FormPar) {
    azonok.push_back(v->Azon);
    // FormPar points at the module's own variables, so addresses are compared and not just names.
    EXPECT_EQ(v, p.Program.Modulok[m].Valtozok.Keres(v->Azon));
  }
  EXPECT_EQ(azonok, e.Parameterek);
  EXPECT_EQ(fej->FormParOut, e.Kimenok);
  EXPECT_EQ(p.Program.Modulok[m].Utasitasok.Kulcs(0), "0");
}

// Blanks are allowed inside the brackets but not before them: ATLAG( A , B ) is accepted and ATLAG
// (A) refused. The name is matched whole, so ATLAGA is an unknown subroutine and not ATLAG with a
// bad list. A comment after the list is ignored.
INSTANTIATE_TEST_SUITE_P(
    Esetek, FejsorTest,
    ::testing::Values(
        FejEset{"ATLAG", "", {}, {}},
        FejEset{"ATLAG()", "", {}, {}},
        FejEset{"ATLAG(A,B)", "", {"A", "B"}, {false, true}},
        FejEset{"ATLAG( A , B )", "", {"A", "B"}, {false, true}},
        FejEset{"ATLAG(K,A) /* megjegyzés */", "", {"K", "A"}, {true, false}},
        Hibas("ATLAG (A)", "A szubrutin azonosítóját (ATLAG) nem megfelelő formális paraméterlista követi!"),
        Hibas("ATLAG[A]", "A szubrutin azonosítóját (ATLAG) nem megfelelő formális paraméterlista követi!"),
        Hibas("ATLAGA", "Nincs ilyen azonosítójú szubrutin!"),
        Hibas("ATLAG(A,A)", "A formális paraméterlistán egy változó (A) többször is szerepel!"),
        Hibas("ATLAG(A B)", "Hiányzó vessző!"),
        Hibas("ATLAG(A;B)", "Hiányzó vessző!"),
        Hibas("ATLAG(A,)", "Hiányzó változó azonosító!"),
        Hibas("ATLAG(,A)", "Egy formális paraméter (A) nem az azonosítóval kezdődik!"),
        Hibas("ATLAG(T[1])", "Nem megfelelő zárójelezés!"),
        Hibas("ATLAG(X)", "A változó (X) nem I vagy O jellegű!"),
        Hibas("ATLAG(Z)", "Nincs ilyen (Z) változója a szubrutinnak!"),
        Hibas("ATLAG(R)", "A változó (R) szintaktikailag hibás!"),
        Hibas("  ATLAG(A)", "Egy szubrutin fejsorának a sor elején kell kezdődnie!"),
        Hibas("MAS(A)", "A szubrutin azonosítója (MAS nem egyezik meg a moduljának az azonosítójával (ATLAG)!"),
        Hibas("NINCS", "Nincs ilyen azonosítójú szubrutin!"),
        Hibas("(A)", "A szubrutin fejsora nem a szubrutin azonosítójával kezdődik!"),
        Hibas("1", "Hiányzó szubrutin azonosító!"),
        Hibas("ATLAG(A", "Hiányzó csukózárójel!"),
        Hibas("ATLAG(\"A)", "Hiányzó macskaköröm!")));

TEST_F(SzubrutinFejTest, FejsorAzElsoNemUresSor) {
  int m = Szubrutin("ATLAG", {"", "/* leírás */", "ATLAG(A)", "Ki:A"}, {{"be", "A", "Egész", "I"}});
  Ellenorzes();
  ASSERT_NE(Fej(m), nullptr);
  EXPECT_EQ(Fej(m)->Sor, 2);
  EXPECT_EQ(p.Program.Modulok[m].Utasitasok.Kulcs(0), "2");
  EXPECT_EQ(FejsorKereses(p.Forras.Modulok[m].Kod, p.Program.Beall.Behuzas).Index, 2);
}

TEST_F(SzubrutinFejTest, UresSzubrutinFejsortKap) {
  int m = Szubrutin("ATLAG", {}, {});
  Ellenorzes();
  EXPECT_EQ(p.Forras.Modulok[m].Kod, std::vector<std::string>{"ATLAG()"});
  // The lists were sized for zero lines, so an entry in each shows that the header stage extends
  // them together with the code it adds.
  EXPECT_EQ(p.Program.Modulok[m].UtHibak.size(), 1u);
  EXPECT_EQ(p.Program.Modulok[m].UtUzenetek.size(), 1u);
  ASSERT_NE(Fej(m), nullptr);
  EXPECT_TRUE(Fej(m)->FormPar.empty());
  EXPECT_FALSE(j.Hiba);
}

TEST_F(SzubrutinFejTest, FoprogramValtozojavalUtkozo) {
  int m = Szubrutin("ATLAG", {"ATLAG"}, {});
  // A subroutine may not share its name with a variable of the main program: the variable stands
  // in the table of module 0, but the clash is reported in the header line of ATLAG.
  Tablazat(0, {{"ütköző", "ATLAG", "Egész", "M"}});
  Ellenorzes();
  EXPECT_EQ(UtHiba(m, 0), "Van már ilyen azonosítójú változó!");
  EXPECT_EQ(Fej(m), nullptr);
}

// ---- functions ------------------------------------------------------------------

TEST_F(SzubrutinFejTest, FuggvenyekFuggosegiSorrendben) {
  // F calls G and G is typed first, although F comes first in module order.
  int f = Szubrutin("F", {"F(X)", "Y<-1", "", "return G(X)+1", "  "},
                    {{"be", "X", "Egész", "I"}, {"munka", "Y", "Egész", "M"}});
  int g = Szubrutin("G", {"G(X)", "return 2.5*X"}, {{"be", "X", "Egész", "I"}});
  int e = Szubrutin("E", {"E(X)", "Ki:X"}, {{"be", "X", "Egész", "I"}});
  Ellenorzes();
  EXPECT_FALSE(j.Hiba) << UtHiba(f, 3) << UtHiba(g, 1);
  ASSERT_NE(Fej(f), nullptr);
  EXPECT_FALSE(Fej(g)->Eljaras);
  // FgvErtTip is 2 for the real 2.5*X. F adds the integer 1 to G(X), so it can get 2 only from a G
  // typed before it. E has no return, stays a procedure and keeps 0.
  EXPECT_EQ(Fej(g)->FgvErtTip, 2);
  EXPECT_FALSE(Fej(f)->Eljaras);
  EXPECT_EQ(Fej(f)->FgvErtTip, 2);
  EXPECT_TRUE(Fej(e)->Eljaras);
  EXPECT_EQ(Fej(e)->FgvErtTip, 0);
}

TEST_F(SzubrutinFejTest, KorkorosHivatkozas) {
  int f = Szubrutin("F", {"F(N)", "return F(N-1)*N"}, {{"be", "N", "Egész", "I"}});
  int g = Szubrutin("G", {"G(N)", "return 2"}, {{"be", "N", "Egész", "I"}});
  int h = Szubrutin("H", {"H(N)", "return G(N)+I(N)"}, {{"be", "N", "Egész", "I"}});
  int i = Szubrutin("I", {"I(N)", "return H(N)"}, {{"be", "N", "Egész", "I"}});
  Ellenorzes();
  EXPECT_EQ(UtHiba(f, 1), "Körkörös hivatkozás!");
  EXPECT_EQ(UtHiba(h, 1), "Körkörös hivatkozás!");
  EXPECT_EQ(UtHiba(i, 1), "Körkörös hivatkozás!");
  EXPECT_TRUE(Fej(f)->Eljaras);
  EXPECT_FALSE(Fej(g)->Eljaras);
  EXPECT_EQ(Fej(g)->FgvErtTip, 1);
  EXPECT_TRUE(j.Hiba);
}

TEST_F(SzubrutinFejTest, EgyetlenOnmagatHivoFuggvenyNemKorkoros) {
  // A lone function skips the dependency search and goes straight to the
  // analysis, where its own, not yet typed, header still reads as a procedure.
  int f = Szubrutin("F", {"F(N)", "return F(N-1)*N"}, {{"be", "N", "Egész", "I"}});
  Ellenorzes();
  EXPECT_EQ(UtHiba(f, 1), "A szubrutin (F) nem függvény!");
}

struct ReturnEset {
  std::vector<std::string> Kod;  // after the header line F(N)
  int HibaSor;                   // index of the line with the message, -1: none
  std::string Hiba;
  int FgvErtTip;  // 0: stays a procedure
};

class ReturnTest : public SzubrutinFejTest, public ::testing::WithParamInterface<ReturnEset> {};

TEST_P(ReturnTest, Return) {
  const ReturnEset& e = GetParam();
  std::vector<std::string> kod{"F(N)"};
  kod.insert(kod.end(), e.Kod.begin(), e.Kod.end());
  int f = Szubrutin("F", kod, {{"be", "N", "Egész", "I"}, {"tömb", "T", "Egydimenziós Egész típusú adatokból álló tömb[3]", "M"}});
  Ellenorzes();
  // All lines are looked at, so a message in a second place also fails the test.
  for (int s = 0; s < static_cast<int>(kod.size()); ++s)
    EXPECT_EQ(UtHiba(f, s), s == e.HibaSor ? e.Hiba : "") << "line " << s;
  ASSERT_NE(Fej(f), nullptr);
  EXPECT_EQ(Fej(f)->Eljaras, e.FgvErtTip == 0);
  EXPECT_EQ(Fej(f)->FgvErtTip, e.FgvErtTip);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, ReturnTest,
    ::testing::Values(
        ReturnEset{{"return N>0"}, -1, "", 4},
        ReturnEset{{"return \"ab\"", "", "/* vége */"}, -1, "", 5},
        ReturnEset{{"if N>0", "  return N", "return 1"}, 2, "Egy függvényben csak egy darab return utasítás lehet!", 1},
        ReturnEset{{"Ki:N return"}, 1, "Egy return utasítás csak a sor elején kezdődhet!", 0},
        ReturnEset{{"Ki:\"return\""}, -1, "", 0},
        ReturnEset{{"return T"}, 1, "Nem megengedett eredménytípus!", 0},
        ReturnEset{{"return 1 DIV 0"}, 1, "0-val való osztás!", 0},
        ReturnEset{{"return \"ab"}, 1, "Hiányzó macskaköröm!", 0},
        ReturnEset{{"return N", "Ki:N"}, -1, "", 0}));

// ---- parameter modes -----------------------------------------------------------------

TEST_F(SzubrutinFejTest, FuggvenyErtekeNemOJellegu) {
  int f = Szubrutin("F", {"F(R)", "return R"}, {{"be", "R", "Egész", "I"}});
  Ellenorzes();
  EXPECT_EQ(ValtHiba(f, 1), "A változó nem O jellegű de ez a függvény értéke!");
  EXPECT_TRUE(p.Forras.Modulok[f].Tablazat.HibaOszlop);
}

TEST_F(SzubrutinFejTest, JellegSzabalyok) {
  // Y is outside the parameter list but is the value returned, which is the one exception for an O
  // variable. W with mode M may stay outside. K has both modes and gets the message of I, not that
  // of O.
  int f = Szubrutin("F", {"F(A)", "Y<-A", "return Y"},
                    {{"be", "A", "Egész", "I"},
                     {"eredmény", "Y", "Egész", "O"},
                     {"munka", "W", "Egész", "M"},
                     {"bemenő", "B", "Egész", "I"},
                     {"mindkettő", "K", "Egész", "I,O"}});
  int g = Szubrutin("G", {"G(A)", "return A+1"},
                    {{"be", "A", "Egész", "I"}, {"ki", "Y", "Egész", "O"}, {"munka", "W", "Egész", "M"}});
  int e = Szubrutin("E", {"E(A)", "Ki:A"}, {{"be", "A", "Egész", "I"}, {"ki", "Y", "Egész", "O"}});
  Ellenorzes();
  const std::string kI = "A változó I jellegű, de nem szerepel a szubrutin formális paraméterlistáján!";
  const std::string kO = "A változó O jellegű, de nem szerepel a szubrutin formális paraméterlistáján!";
  EXPECT_EQ(ValtHiba(f, 1), "");
  EXPECT_EQ(ValtHiba(f, 2), "");  // the function's value
  EXPECT_EQ(ValtHiba(f, 3), "");
  EXPECT_EQ(ValtHiba(f, 4), kI);
  EXPECT_EQ(ValtHiba(f, 5), kI);
  // The result name "A+1" matches no variable, so every O outside the list is wrong.
  EXPECT_EQ(ValtHiba(g, 2), kO);
  EXPECT_EQ(ValtHiba(g, 3), "");
  EXPECT_EQ(ValtHiba(e, 2), kO);
  // The message is also written into the table itself, here into row 4, which belongs to B.
  EXPECT_FALSE(p.Forras.Modulok[f].Tablazat.Sorok[4][toHiba].empty());
}

TEST_F(SzubrutinFejTest, MJelleguFormalisParameter) {
  // The header stage never lets a working variable into the list; a header
  // built otherwise is still checked.
  int m = Szubrutin("F", {"F"}, {{"munka", "W", "Egész", "M"}, {"hibás", "R", "Nincsilyen", "I"}});
  Ellenorzes();
  TSzubrutinFejUtasitas fej(0, "F", m, {p.Program.Modulok[m].Valtozok.Keres("W")}, {false});
  // The type error of R has already set Hiba in j, so only fresh flags can show that the direct
  // call found something. R itself gets no mode message although it is an input outside the list.
  TSzintEllJelzok j2;
  SzubValtJellegEll(p, m, fej, j2);
  EXPECT_EQ(ValtHiba(m, 1), "A változó M jellegű de szerepel a szubrutin formális paraméterlistáján!");
  EXPECT_NE(ValtHiba(m, 2), "A változó I jellegű, de nem szerepel a szubrutin formális paraméterlistáján!");
  EXPECT_TRUE(j2.Hiba);
}

TEST_F(SzubrutinFejTest, BelsoHibak) {
  Szubrutin("F", {"F"}, {});
  Ellenorzes();
  TSzintEllJelzok j2;
  // Module 0 is the main program and has no header, so the mode check answers with an internal
  // error.
  SzubValtJellegEll(p, 0, *Fej(1), j2);
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! KodIndex=0 a SzubValtJellegEll-ban!");
  SzubFejekSzintEll(p, j2);  // the header statement is there already
  EXPECT_EQ(Felulet.BelsoHibak().back(), "Ejnye mi a szösz! Van már felvéve utasítás a szubrutin moduljában!");
}

// ---- variable copies ------------------------------------------------------------------

TEST_F(SzubrutinFejTest, ValtozoMasolatok) {
  int m = Szubrutin("F", {"F(A)"}, {{"be", "A", "Egész", "I"}, {"szöveg", "S", "Sztring[5]", "M"}});
  Ellenorzes();
  // Only A gets a value. Its copy has to be another object with the same content, while S has to
  // be undefined in its copy as well: whether a variable is defined is copied along with it.
  p.Program.Modulok[m].Valtozok.Keres("A")->Ertekadas("42");
  TLista<TValtozo> masolat = ValtozoMasolatok(p, m);
  ASSERT_EQ(masolat.Count(), 2);
  TValtozo* a = masolat.Keres("A");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, p.Program.Modulok[m].Valtozok.Keres("A"));
  EXPECT_EQ(a->Adat->AdatSt(), "42");
  EXPECT_TRUE(a->Adat->Definialt);
  EXPECT_EQ(masolat.Keres("S")->Tipus->TipusLeiras, "Sztring[5]");
  EXPECT_FALSE(masolat.Keres("S")->Adat->Definialt);
  EXPECT_EQ(ValtozoMasolatok(p, 0).Count(), 0);
}

TEST_F(SzubrutinFejTest, ACopyHasTheTypeAFreshDeclarationGets) {
  int m = Szubrutin("F", {"F(A,B,C)"},
                    {{"be", "A", "Egész", "I"}, {"be", "B", "Valós", "I"}, {"be", "C", "Karakterhalmaz", "I"}});
  Ellenorzes();
  TLista<TValtozo> masolat = ValtozoMasolatok(p, m);
  for (const char* nev : {"A", "B", "C"}) {
    const TValtozo& eredeti = *p.Program.Modulok[m].Valtozok.Keres(nev);
    // The yardstick is a variable declared anew from the same description. The copy's type has to
    // match it field by field, and the copy's value has to be of the same kind.
    TValtozo friss(p.Program, nev, eredeti.Tipus->TipusLeiras, true);
    const TTipus& t = *masolat.Keres(nev)->Tipus;
    EXPECT_EQ(t.Azon, friss.Tipus->Azon);
    EXPECT_EQ(t.MegadottTipusLeiras, friss.Tipus->MegadottTipusLeiras);
    EXPECT_EQ(t.TipusLeiras, friss.Tipus->TipusLeiras);
    EXPECT_EQ(t.AlapTipSsz, friss.Tipus->AlapTipSsz);
    EXPECT_EQ(t.Helyigeny, friss.Tipus->Helyigeny);
    EXPECT_EQ(masolat.Keres(nev)->Adat->Fajta(), friss.Adat->Fajta());
  }
}

}  // namespace
