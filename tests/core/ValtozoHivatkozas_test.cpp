#include "kifejezes/ValtozoHivatkozas.h"

#include <gtest/gtest.h>

#include "KifKiertFixture.h"

namespace {

enum TMod { Ell, Fut };

struct TEset {
  std::string Kif;
  TMod Mod;
  std::string Ert;  // display form
  int Tip;
  std::string Hiba;
};

class ValtozoHivatkozasTest : public ::testing::Test, public TKifKiertProjekt {
 protected:
  void Tabla(const std::vector<TEset>& esetek) {
    for (const TEset& e : esetek) {
      SCOPED_TRACE(e.Kif + (e.Mod == Ell ? " (check)" : " (run)"));
      TKifEredmenyRek er;
      std::string hiba = MegjelenitoSzoveg(KifKiertFuttatas(p.Program, Kod(e.Kif), false, e.Mod == Ell, er, 0, true));
      EXPECT_EQ(hiba, e.Hiba);
      EXPECT_EQ(MegjelenitoSzoveg(er.erErt), e.Ert);
      EXPECT_EQ(er.erTipSsz, e.Tip);
    }
    EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Felulet.BelsoHibak().front();
  }
};

TEST_F(ValtozoHivatkozasTest, IndexingArraysAndStrings) {
  Tabla({
      {"T[I]", Fut, "30", 1, ""},
      {"T[I+1]", Fut, "40", 1, ""},
      {"T[I]<T[I+1]", Fut, "igaz", 4, ""},
      {"T[T[1] DIV 10]", Fut, "10", 1, ""},
      {"T[0]", Ell, "1", 1, ""},
      {"T[0]", Fut, "", 0, "Index alulcsordulás!"},
      {"T[11]", Ell, "1", 1, ""},
      {"T[11]", Fut, "", 0, "Index túlcsordulás!"},
      {"M[2,3]+M[5,1]", Fut, "74", 1, ""},
      {"M[6,1]", Fut, "", 0, "Index túlcsordulás (sorindex)!"},
      {"M[1,4]", Fut, "", 0, "Index túlcsordulás (oszlopindex)!"},
      {"M[2]", Ell, "", 0, "Az indexhivatkozás nem kétdimenziós!"},
      {"T[1,2]", Ell, "", 0, "Az indexhivatkozás nem egydimenziós!"},
      {"T[1,2,3]", Ell, "", 0, "Az indexkifejezés nem egy- vagy kétdimenziós!"},
      {"T[1.5]", Ell, "", 0, "Az indexkifejezés nem egész típusú!"},
      {"T[X]", Fut, "", 0, "Az indexkifejezés nem egész típusú!"},
      {"T[\"a\"]", Ell, "", 0, "Sztringkonstans van az indexkifejezésben!"},
      {"T[]", Ell, "", 0, "Hiányzó index(ek)!"},
      {"T[U]", Fut, "", 0, "Definiálatlan értékű változóhivatkozás (U)!"},
      {"S[2]", Fut, "#98", 3, ""},
      {"S[2]", Ell, "#97", 3, ""},
      {"S[4]", Fut, "", 0, "Index túlcsordulás!"},
      {"RS[1]+RS[2]", Fut, "\"xy\"", 5, ""},
      {"I[1]", Ell, "", 0, "A változó (I) nem indexelhető!"},
      {"FGV[1]", Ell, "", 0, "A szubrutin azonosítóját (FGV) szögletes zárójel követi!"},
      {"NINCS[1]", Ell, "", 0, "Ismeretlen azonosító (NINCS)!"},
      {"N[1]", Ell, "", 0, "Az indexkifejezés ([1]) előtt nem azonosító (10) áll!"},
      {"KH[1]", Ell, "", 0, "A változó (KH) nem indexelhető!"},
      {"2[1]", Ell, "", 0, "Az indexkifejezés ([1]) előtt nem azonosító (2) áll!"},
      {"X IN [1,2]", Ell, "", 0, "A művelet (IN) operandusainak típusa nem megfelelő!"},
  });
}

TEST_F(ValtozoHivatkozasTest, RecordFieldsAndChains) {
  Tabla({
      {"P.X+P.Y", Fut, "15", 1, ""},
      {"P.X+1", Ell, "2", 1, ""},
      {"SZT[2].KOR*2", Fut, "40", 1, ""},
      {"SZT[2].NEV[1]", Fut, "#66", 3, ""},
      {"SZT[2].NEV+\"!\"", Fut, "\"Bea!\"", 5, ""},
      {"SZT[1].KOR", Fut, "", 0, "Definiálatlan értékű változóhivatkozás!"},
      {"P.Z", Ell, "", 0, "A rekordnak nincs ilyen mezője (Z)!"},
      {"T[1].X", Ell, "", 0, "A mezőképző pont operátor előtt nem rekordhivatkozás áll!"},
      {"P.X[1]", Ell, "", 0, "A rekordmező (X) nem indexelhető!"},
  });
}

TEST_F(ValtozoHivatkozasTest, IndexedConstants) {
  Tabla({
      {"KT[2]", Fut, "2", 1, ""},
      {"KT[4]", Ell, "1", 1, ""},
      {"KT[I]", Ell, "1", 1, ""},
      {"KT[4]", Fut, "", 0, "Index túlcsordulás!"},
      {"KM[2,1]", Fut, "3", 1, ""},
      {"KM[3,1]", Fut, "", 0, "Index túlcsordulás (sorindex)!"},
      {"KM[1]", Fut, "", 0, "Az indexhivatkozás nem kétdimenziós!"},
      {"SZO[2]", Fut, "#98", 3, ""},
      {"SZO[2]", Ell, "#97", 3, ""},
      {"SZO[9]", Fut, "", 0, "Index túlcsordulás!"},
      {"KS[2]", Fut, "\"cd\"", 5, ""},
      {"KS[2][1]", Fut, "#99", 3, ""},
  });
}

TEST_F(ValtozoHivatkozasTest, OneVariableReference) {
  struct TEgy {
    std::string Kif;
    int Modul;
    bool Egy;
    std::string Hiba;
  };
  const std::vector<TEgy> esetek = {
      {"I", 0, true, ""},
      {"T[I+1]", 0, true, ""},
      {"SZT[2].NEV[1]", 0, true, ""},
      {"P.X", 0, true, ""},
      {"I+1", 0, false, ""},
      {"T[1]+1", 0, false, ""},
      {"1+I", 0, false, ""},
      {"N", 0, false, ""},
      {"A", 0, false, ""},
      {"A", 1, true, ""},
      {"J", 1, true, ""},
      {"P.", 0, false, "Hiányzó mezőazonosító!"},
      {"P.1", 0, false, "Hiányzó mezőazonosító!"},
  };
  for (const TEgy& e : esetek) {
    SCOPED_TRACE(e.Kif);
    std::string hiba;
    EXPECT_EQ(EgyValtozoHivatkozas(p.Program, Kod(e.Kif), e.Modul, hiba), e.Egy);
    EXPECT_EQ(MegjelenitoSzoveg(hiba), e.Hiba);
  }
  std::string_view hiv;
  int veg = 0;
  const std::string t = Kod("A[2].NEV[1]+1");
  EXPECT_EQ(ValtHivKiszed(t, "A", 1, hiv, veg), "");
  EXPECT_EQ(hiv, "A[2].NEV[1]");
  EXPECT_EQ(veg, 11);
}

TEST_F(ValtozoHivatkozasTest, IdentifierClasses) {
  Konstans("NEV", "\"abc\"", 5);
  EXPECT_TRUE(RekordMezoNev(p.Program, "NEV", true));
  EXPECT_FALSE(RekordMezoNev(p.Program, "KOR", true));
  EXPECT_TRUE(RekordMezoNev(p.Program, "KOR", false));
  EXPECT_FALSE(RekordMezoNev(p.Program, "Z", false));
  const std::string t = Kod("SZT[1].NEV[1]+NEV[1]+X[1]");
  EXPECT_EQ(AzonositoBesorolas(p.Program, t, "SZT", 1, 0), 2);
  EXPECT_EQ(AzonositoBesorolas(p.Program, t, "NEV", 8, 0), 3);   // after "."
  EXPECT_EQ(AzonositoBesorolas(p.Program, t, "NEV", 15, 0), 1);  // the string constant
  EXPECT_EQ(AzonositoBesorolas(p.Program, t, "FGV", 1, 0), 4);
  EXPECT_EQ(AzonositoBesorolas(p.Program, t, "Z", 1, 0), 0);
  bool fikt = true;
  EXPECT_EQ(ValtozoTipus(p.Program, "RS", 0, fikt), 10);
  EXPECT_FALSE(fikt);
  EXPECT_EQ(ValtozoTipus(p.Program, "I", 1, fikt), 2);
  EXPECT_EQ(ValtozoTipus(p.Program, "J", 1, fikt), 1);
  std::string nev = FiktivValtozoLetrehozas(p.Program, "PONT", V("P").Adat.get());
  EXPECT_EQ(nev, "VVVVVVVVVVVV1");
  EXPECT_EQ(ValtozoTipus(p.Program, nev, 0, fikt), 9);
  EXPECT_TRUE(fikt);
  EXPECT_EQ(V("P").Adat.get(), p.Program.FValtHiv.Obj(0)->Ertek());
}

TEST_F(ValtozoHivatkozasTest, ActualParameters) {
  const TSzubrutinFejRec& ki = *SzubrutinFej(p.Program, 3);
  const TSzubrutinFejRec& valos = *SzubrutinFej(p.Program, 5);
  EXPECT_EQ(MegjelenitoSzoveg(AktualisParameterEll(p.Program, 0, 3, {Kod("C")}, ki)), "");
  EXPECT_EQ(MegjelenitoSzoveg(AktualisParameterEll(p.Program, 0, 3, {Kod("S[1]")}, ki)),
            "A formális paraméter output jellegű, így az aktuális paraméter csak karakter típusú lehet!");
  EXPECT_EQ(MegjelenitoSzoveg(AktualisParameterEll(p.Program, 0, 3, {Kod("#65")}, ki)),
            "Az aktuális paraméter nem változóhivatkozás!");
  EXPECT_EQ(MegjelenitoSzoveg(AktualisParameterEll(p.Program, 0, 5, {Kod("I")}, valos)),
            "Az aktuális és formális paraméter típusa nem egyezik!");
  EXPECT_EQ(MegjelenitoSzoveg(AktualisParameterEll(p.Program, 0, 5, {Kod("I+0")}, valos)), "");
  EXPECT_EQ(MegjelenitoSzoveg(AktualisParameterEll(p.Program, 0, 5, {Kod("X"), Kod("X")}, valos)),
            "Az aktuális és formális paraméterek száma nem egyezik!");
  EXPECT_EQ(MegjelenitoSzoveg(AktualisParameterEll(p.Program, 0, 5, {Kod("NINCS")}, valos)),
            "Ismeretlen azonosító (NINCS)!");
  // Two parameters: the messages carry the number.
  TSzubrutinFejUtasitas ket;
  ket.FormPar = {&V("I"), &V("C")};
  ket.FormParOut = {false, true};
  ket.Eljaras = true;
  EXPECT_EQ(MegjelenitoSzoveg(AktualisParameterEll(p.Program, 0, 2, {Kod("1"), Kod("S[2]")}, ket)),
            "A formális paraméterlista 2. eleme output jellegű, így az aktuális paraméter csak karakter típusú lehet!");
  EXPECT_EQ(MegjelenitoSzoveg(AktualisParameterEll(p.Program, 0, 2, {Kod("X"), Kod("C")}, ket)),
            "Az aktuális és formális paraméterlista 1. elemeinek típusa nem egyezik!");
  EXPECT_EQ(MegjelenitoSzoveg(AktualisParameterEll(p.Program, 0, 2, {Kod("\"a\""), Kod("C")}, ket)),
            "Az aktuális és formális paraméterlista 1. elemeinek típusa nem kompatibilis!");
  EXPECT_EQ(MegjelenitoSzoveg(AktualisParameterEll(p.Program, 0, 2, {Kod("1"), Kod("2")}, ket)),
            "Az aktuális paraméterlista 2. eleme nem változóhivatkozás!");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

}  // namespace
