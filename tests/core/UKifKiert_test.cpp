/*
 * Feeds expression texts to the analyser in a prepared project and compares the value, the type
 * ordinal and the message that come back. Most tests go through Futtat, which converts the text,
 * makes the call and leaves the results in a record; Tabla runs rows of cases on top of it. Check
 * mode works with example values for variables and function results, while run mode uses the real
 * values and hands a call of the program's own function back to the caller. The last two tests
 * cover list splitting and the reset of a prepared expression.
 */
#include "kifejezes/UKifKiert.h"

#include <gtest/gtest.h>

#include "KifKiertFixture.h"
#include "kifejezes/FuttatoSzolgaltatas.h"

namespace {

enum TMod { Ell, Fut };

// One analysis: text, mode, expected literal (display form), type, message.
struct TEset {
  std::string Kif;
  TMod Mod;
  // Empty when the analysis fails, and the type is then 0.
  std::string Ert;
  int Tip;
  std::string Hiba;
};

class KifKiertTest : public ::testing::Test, public TKifKiertProjekt {
 protected:
  // With kifKelle false the text has to be a single variable reference, and records, arrays and
  // files are then accepted too. With konst true variables are refused. The module number tells
  // whose variables are seen, 0 being the main program.
  std::string Futtat(const std::string& kif, TMod mod, TKifEredmenyRek& er, bool kifKelle = true, int modul = 0,
                     bool konst = false) {
    return MegjelenitoSzoveg(KifKiertFuttatas(p.Program, Kod(kif), konst, mod == Ell, er, modul, kifKelle));
  }
  void Tabla(const std::vector<TEset>& esetek, int modul = 0) {
    for (const TEset& e : esetek) {
      // A fresh record for each row, so that nothing left by the previous one can pass for a
      // result.
      TKifEredmenyRek er;
      std::string hiba = Futtat(e.Kif, e.Mod, er, true, modul);
      SCOPED_TRACE(e.Kif + (e.Mod == Ell ? " (check)" : " (run)"));
      EXPECT_EQ(hiba, e.Hiba);
      EXPECT_EQ(MegjelenitoSzoveg(er.erErt), e.Ert);
      EXPECT_EQ(er.erTipSsz, e.Tip);
    }
    // The streamed text is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Felulet.BelsoHibak().front();
  }
};

TEST_F(KifKiertTest, OperatorsAndBrackets) {
  // Equal ranks go from left to right: 10-4-3 is 3 and not 9, and 12 DIV 3 MOD 3 is 4 MOD 3 = 1. A
  // sign may follow an operator, so 7-3*-4 is 7 - (-12) = 19. The elements of a set are put in
  // order and joined, which makes [3,1..2] into [1..3].
  Tabla({
      {"(1+2)*3", Fut, "9", 1, ""},
      {"2+3*4", Fut, "14", 1, ""},
      {"10-4-3", Fut, "3", 1, ""},
      {"12 DIV 3 MOD 3", Ell, "1", 1, ""},
      {"((5))", Fut, "5", 1, ""},
      {"7-3*-4", Fut, "19", 1, ""},
      {"-(2)", Fut, "-2", 1, ""},
      {"[3,1..2]", Ell, "[1..3]", 6, ""},
      {"NOT (1>2) AND (2.5>=1.5)", Fut, "igaz", 4, ""},
      {"\"ab\"+\"c\"", Fut, "\"abc\"", 5, ""},
  });
}

TEST_F(KifKiertTest, VariablesStandInByExampleAtCheckAndByValueAtRun) {
  Tabla({
      {"I+1", Ell, "2", 1, ""},
      {"I+1", Fut, "4", 1, ""},
      {"(I+1)*X", Ell, "2.00000000000000E+0000", 2, ""},
      {"(I+1)*X", Fut, "6.00000000000000E+0000", 2, ""},
      {"X+1", Ell, "2.00000000000000E+0000", 2, ""},
      {"S+I", Fut, "", 0, "A művelet (+) operandusainak típusa nem megfelelő!"},
      {"S+C", Fut, "\"abcA\"", 5, ""},
      {"RS+S", Ell, "\"AA\"", 5, ""},
      {"RS+S", Fut, "\"xyabc\"", 5, ""},
      {"NOT (I IN H) AND (X>=1.5)", Fut, "hamis", 4, ""},
      {"KH", Fut, "[#97]", 7, ""},
      {"L OR (U=1)", Ell, "igaz", 4, ""},
      {"U+1", Ell, "2", 1, ""},
      {"U+1", Fut, "", 0, "Definiálatlan értékű változó (U)!"},
      {"N*PI", Fut, "3.14000000000000E+0001", 2, ""},
  });
}

TEST_F(KifKiertTest, MessagesOfTheAnalyser) {
  // What is awaited decides the message: "1;2" complains of the character, but "1+;" of the
  // missing operand. VALOS(I) is refused while VALOS(I+0) passes in the next test, because a lone
  // variable must match the parameter's type and an expression need only be compatible with it.
  Tabla({
      {"", Ell, "", 0, "Hiányzó kifejezés!"},
      {"  ", Fut, "", 0, "Hiányzó kifejezés!"},
      {"FGV+1", Ell, "", 0, "Ismeretlen azonosító (FGV)!"},
      {"ISMERETLEN", Ell, "", 0, "Ismeretlen azonosító (ISMERETLEN)!"},
      {"1;2", Ell, "", 0, "Nem megfelelő karakter (;)!"},
      {"1,2", Fut, "", 0, "Nem megfelelő karakter (,)!"},
      {"1 2", Ell, "", 0, "Szintaktikailag hibás kifejezés!"},
      {"1+;", Ell, "", 0, "Hiányzó operandus!"},
      {"I+valami", Ell, "", 0, "Nem megengedett karaktersorozat (valami)!"},
      {"ELJ(1)", Ell, "", 0, "A szubrutin (ELJ) nem függvény!"},
      {"ROSSZ(1)", Ell, "", 0, "Egy hibás fejsorú függvény (ROSSZ) hívása nem értelmezhető!"},
      {"NINCS(1)", Ell, "", 0, "Nemlétező függvény (NINCS)!"},
      {"F+1", Ell, "", 0, "A fájlváltozó (F) nem megfelelő használata!"},
      {"P=Q", Ell, "", 0, "A kifejezésben tömb- vagy rekordtípusú változóhivatkozás szerepel!"},
      {"KT+1", Ell, "", 0, "A kifejezésben tömbkonstans szerepel!"},
      {"()", Ell, "", 0, "Szintaktikailag hibás kifejezés!"},
      {"FGV(1,)", Ell, "", 0, "Hiányzó elem a lista végén!"},
      {"FGV(,1)", Ell, "", 0, "Hiányzó listaelem!"},
      {"FGV(1,2)", Ell, "", 0, "Az aktuális és formális paraméterek száma nem egyezik!"},
      {"KI(3)", Ell, "", 0, "Az aktuális paraméter nem változóhivatkozás!"},
      {"VALOS(I)", Ell, "", 0, "Az aktuális és formális paraméter típusa nem egyezik!"},
      {"FGV(\"a\")", Ell, "", 0, "Az aktuális és formális paraméter típusa nem kompatibilis!"},
  });
}

TEST_F(KifKiertTest, OwnFunctionsAreStoodInAtCheckAndHandedBackAtRun) {
  // The functions are not run here; an example value of the result type takes their place, so
  // FGV(I)+1 is 1 + 1.
  Tabla({
      {"FGV(I)+1", Ell, "2", 1, ""},
      {"VALOS(I+0)", Ell, "1.0", 2, ""},
      {"KI(C)", Ell, "1", 1, ""},
  });
  TKifEredmenyRek er;
  // An empty message with type 0 and no value is no failure: it asks the caller to run the call in
  // erSajatFgvHivas, put its result into erModKif and analyse again.
  EXPECT_EQ(Futtat("FGV(I)+1", Fut, er), "");
  EXPECT_EQ(er.erSajatFgvHivas, "FGV(I)");
  EXPECT_EQ(er.erModKif, "FGV(I)+1");
  EXPECT_EQ(er.erTipSsz, 0);
  EXPECT_EQ(er.erErt, "");
  // After the function returned 5 the text is analysed again.
  EXPECT_EQ(Futtat("5+1", Fut, er), "");
  EXPECT_EQ(er.erErt, "6");
  // The inner call comes first, since the outer one needs its result as an argument.
  EXPECT_EQ(Futtat("FGV(FGV(2))", Fut, er), "");
  EXPECT_EQ(er.erSajatFgvHivas, "FGV(2)");
  EXPECT_EQ(er.erModKif, "FGV(FGV(2))");
  // An array element passed to a function with an output parameter travels
  // as a fictitious variable standing for the element itself.
  EXPECT_EQ(Futtat("KI(T[2])", Fut, er), "");
  ASSERT_EQ(p.Program.FValtHiv.Count(), 1);
  EXPECT_EQ(er.erSajatFgvHivas, "KI(VVVVVVVVVVVV1)");
  // The pointers are compared, not the values: the function has to write into the array itself.
  // T[2] is Elem(1), as elements are stored from 0.
  EXPECT_EQ(p.Program.FValtHiv.Obj(0)->Ertek(), static_cast<TEgydimtombAdat*>(V("T").Adat.get())->Adat.Elem(1));
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(KifKiertTest, SubroutineSeesItsOwnVariablesFirst) {
  // Module 1 has a real I; J comes from the main program.
  Tabla({
            {"I+J", Ell, "2.00000000000000E+0000", 2, ""},
            {"A+J", Fut, "", 0, "Definiálatlan értékű változó (A)!"},
        },
        1);
}

TEST_F(KifKiertTest, ConstantExpressions) {
  TKifEredmenyRek er;
  EXPECT_EQ(Futtat("N*2+1", Ell, er, true, -1, true), "");
  // N is 10, so the value is 10 * 2 + 1.
  EXPECT_EQ(er.erErt, "21");
  EXPECT_EQ(Futtat("I+1", Ell, er, true, 0, true), "Egy konstanskifejezésben nem lehet változó (I)!");
  // The elements of an array constant are known already at check, so a bad index is found there
  // and does not wait for a run.
  EXPECT_EQ(Futtat("KT[4]", Ell, er, true, 0, true), "Index túlcsordulás!");
  EXPECT_EQ(Futtat("KT[2]*N", Ell, er, true, 0, true), "");
  EXPECT_EQ(er.erErt, "20");
  EXPECT_EQ(Futtat("SZO[2]", Ell, er, true, 0, true), "");
  EXPECT_EQ(er.erErt, "#98");
  EXPECT_EQ(Futtat("P.X", Ell, er, true, 0, true), "Egy konstanskifejezésben nem lehet változó (P)!");
  std::string nev = FiktivValtozoLetrehozas(p.Program, B("Egész"), V("I").Adat.get());
  // A fictitious variable is refused as well, but its made-up name is left out of the message.
  EXPECT_EQ(Futtat(nev, Ell, er, true, 0, true), "A konstanskifejezésben nem lehet változó!");
  EXPECT_EQ(Futtat("RANDOM(3)", Ell, er, true, 0, true), "Ez a függvény (RANDOM) itt nem használható!");
  EXPECT_EQ(Futtat("JELBE(KH)", Ell, er, true, 0, true), "Ez a függvény (JELBE) itt nem használható!");

  // Every project evaluates constant expressions through the analyser.
  ASSERT_NE(p.Program.KonstKifKiert, nullptr);
  TKonstansFelismeres e;
  EXPECT_EQ(KonstansFelismeres("2*N", e, false, p.Program.KonstKifKiert), 1);
  EXPECT_EQ(e.Szoveg, "20");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(KifKiertTest, VariableReferencesGiveTheirObjects) {
  struct TRef {
    std::string Kif;
    TMod Mod;
    int Tip;
    std::string TipLeir;
    // Place of the character in its string, counted from 1, and 0 if the reference is not to a
    // character. Such a reference has type 53, not 3, because the data object returned is the
    // whole string.
    int KarInd;
    std::string Hiba;
  };
  const std::vector<TRef> esetek = {
      {"I", Fut, 1, "Egész", 0, ""},
      {"P", Ell, 9, "PONT Rekord;X Egész;Y Egész", 0, ""},
      {"P.Y", Fut, 1, "Egész", 0, ""},
      {"T[I]", Fut, 1, "Egész", 0, ""},
      {"M[2,3]", Fut, 1, "Egész", 0, ""},
      {"S[2]", Fut, 53, "Karakter", 2, ""},
      {"SZT[2].NEV[1]", Fut, 53, "Karakter", 1, ""},
      {"SZT[2]", Ell, 9, "SZEMELY Rekord;NEV Sztring;KOR Egész", 0, ""},
      {"RS", Ell, 10, "Sztring[5]", 0, ""},
      {"F", Ell, 11, "Szövegfájl", 0, ""},
      {"I+1", Ell, 0, "", 0, "Nem egyetlen változóhivatkozás (I+1)!"},
      {"N", Ell, 0, "", 0, "Nem egyetlen változóhivatkozás (N)!"},
      {"P.", Ell, 0, "", 0, "Nem egyetlen változóhivatkozás (P.)!"},
  };
  for (const TRef& e : esetek) {
    SCOPED_TRACE(e.Kif);
    TKifEredmenyRek er;
    EXPECT_EQ(Futtat(e.Kif, e.Mod, er, false), e.Hiba);
    EXPECT_EQ(er.erTipSsz, e.Tip);
    EXPECT_EQ(MegjelenitoSzoveg(er.erTipLeir), e.TipLeir);
    EXPECT_EQ(er.erKarInd, e.KarInd);
    // A reference is either found, with both its flag and its object, or refused with a message
    // and neither of them.
    EXPECT_EQ(er.erEgyValtHiv, e.Hiba.empty());
    EXPECT_EQ(er.erAdat != nullptr, e.Hiba.empty());
  }
  TKifEredmenyRek er;
  ASSERT_EQ(Futtat("M[2,3]", Fut, er, false), "");
  // Indexes in the language start from 1 and the stored ones from 0, so M[2,3] is Elem(1, 2).
  EXPECT_EQ(er.erAdat, static_cast<TKetdimtombAdat*>(V("M").Adat.get())->Elem(1, 2));
  EXPECT_EQ(er.erErt, "23");
  ASSERT_EQ(Futtat("P.Y", Fut, er, false), "");
  EXPECT_EQ(er.erAdat, static_cast<TRekordAdat*>(V("P").Adat.get())->Mezok[1]->Adat.get());
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(KifKiertTest, KeyboardFunctions) {
  // Stands in for the running program: it notes the call it was given and answers with the
  // character #66.
  struct TBill : TFuttatoSzolgaltatas {
    std::string Hivas;
    std::string BillKezFgvFuttatas(std::string_view h, int, std::string& hiba) override {
      Hivas = h;
      hiba.clear();
      return "#66";
    }
    TVeletlen Gen;
    TVeletlen& Veletlen() override { return Gen; }
  } bill;
  TKifEredmenyRek er;
  // No running program is set yet, so a keyboard function fails with a message even in run mode.
  EXPECT_EQ(Futtat("JELBE(KH)", Fut, er), "A billentyűzet itt nem érhető el (JELBE(KH))!");
  p.Program.Futtato = &bill;
  // Unset before bill goes, however the test ends.
  struct TVisszaallitas {
    // Refers to the program's pointer itself. Locals are destroyed in reverse order, so this
    // object must stay declared after bill.
    TFuttatoSzolgaltatas*& Mut;
    ~TVisszaallitas() { Mut = nullptr; }
  } visszaallitas{p.Program.Futtato};
  EXPECT_EQ(Futtat("ASC(JELBE(KH))+1", Fut, er), "");
  EXPECT_EQ(bill.Hivas, "JELBE(KH)");
  // The stub's #66 goes back into the expression, so ASC gives 66 and the sum is 67.
  EXPECT_EQ(er.erErt, "67");
}

TEST_F(KifKiertTest, ListSplitting) {
  struct TLista {
    std::string Szoveg;
    bool ZaroLehet;
    std::vector<std::string> Elemek;
    bool Zaro;
    std::string Hiba;
  };
  // Commas inside brackets, parentheses or quotes do not split. An empty text is an empty list and
  // no error, but a missing element empties the whole result, so "A,,B" does not give A. The
  // closing comma is reported even where it is not allowed.
  const std::vector<TLista> esetek = {
      {"", false, {}, false, ""},
      {"A,B[1,2],COPY(S,1,2),\",\"", false, {"A", "B[1,2]", "COPY(S,1,2)", "\",\""}, false, ""},
      {"A, B ", false, {"A", "B"}, false, ""},
      {"A,", false, {}, true, "Hiányzó elem a lista végén!"},
      {"A,", true, {"A"}, true, ""},
      {"A,,B", false, {}, false, "Hiányzó listaelem!"},
      {",", true, {}, true, "Hiányzó listaelem!"},
  };
  for (const TLista& e : esetek) {
    SCOPED_TRACE(e.Szoveg);
    bool zaro = false;
    std::vector<std::string> elemek;
    EXPECT_EQ(MegjelenitoSzoveg(ListaFelbontas(Kod(e.Szoveg), e.ZaroLehet, zaro, elemek)), e.Hiba);
    std::vector<std::string> vart;
    for (const auto& s : e.Elemek) vart.push_back(Kod(s));
    EXPECT_EQ(elemek, vart);
    EXPECT_EQ(zaro, e.Zaro);
  }
}

TEST_F(KifKiertTest, PreparedRecordReset) {
  TKifRek r;
  // Each field gets a value that differs from its reset state, or the checks below would prove
  // nothing.
  r.Kifejezes = "A+1";
  r.SajatFgvDb = 2;
  r.AktKifejezes = "5+1";
  r.ElsoKiertekeles = false;
  r.Kiertekelt = true;
  r.KifejezesErt = "6";
  r.KifejezesTip = 1;
  r.KiertSajatFgvHivasDb = 1;
  r.Frissit = true;
  r.KarInd = 3;
  KifRekAlaphelyzet(r);
  EXPECT_EQ(r.AktKifejezes, "A+1");
  EXPECT_TRUE(r.ElsoKiertekeles);
  EXPECT_FALSE(r.Kiertekelt);
  EXPECT_EQ(r.KifejezesErt, "");
  EXPECT_EQ(r.KifejezesTip, 0);
  EXPECT_EQ(r.KiertSajatFgvHivasDb, 0);
  EXPECT_FALSE(r.Frissit);
  EXPECT_EQ(r.KarInd, 0);
  // The number of own function calls belongs to the text and not to one evaluation of it, so the
  // reset leaves it alone.
  EXPECT_EQ(r.SajatFgvDb, 2);
}

}  // namespace
