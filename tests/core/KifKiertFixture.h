#pragma once
// A small project for the expression analyser's tests: constants, a record
// type, arrays, strings, sets, a text file, own functions and a procedure.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeFelulet.h"
#include "adat/Konstans.h"
#include "adat/Tipus.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "kifejezes/UKifKiert.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

// Every field of an analysis result, the analyser's (vart) against another
// evaluator's (kapott), for kif.
inline void EredmenyekEgyeznek(const TKifEredmenyRek& vart, const TKifEredmenyRek& kapott, const std::string& kif) {
  EXPECT_EQ(kapott.erErt, vart.erErt) << kif;
  EXPECT_EQ(kapott.erTipSsz, vart.erTipSsz) << kif;
  EXPECT_EQ(kapott.erTipLeir, vart.erTipLeir) << kif;
  EXPECT_EQ(kapott.erEgyValtHiv, vart.erEgyValtHiv) << kif;
  EXPECT_EQ(kapott.erAdat, vart.erAdat) << kif;
  EXPECT_EQ(kapott.erFiktValt, vart.erFiktValt) << kif;
  EXPECT_EQ(kapott.erKarInd, vart.erKarInd) << kif;
  EXPECT_EQ(kapott.erSajatFgvHivas, vart.erSajatFgvHivas) << kif;
}

// Test texts write a double quote for the string delimiter CHR(1).
inline std::string Kod(const std::string& utf8) {
  std::string s = B(utf8);
  for (char& c : s)
    if (c == '"') c = '\1';
  return s;
}

class TKifKiertProjekt : public TFakeKornyezet {
 public:
  inline static const std::string kEgy = "Egydimenziós ";
  inline static const std::string kKet = "Kétdimenziós ";
  inline static const std::string kTomb = " típusú adatokból álló tömb";

  TKifKiertProjekt() {
    Konstans("N", "10", 1);
    Konstans("PI", "3.14", 2);
    Konstans("SZO", "\"abc\"", 5);
    p.Program.Konstansok.Add("KT", std::make_unique<TEgydimtombKonstans>("KT", "(1,2,3)", "(1,2,3)", 1));
    p.Program.Konstansok.Add("KS", std::make_unique<TEgydimtombKonstans>("KS", "", Kod("(\"ab\",\"cd\")"), 5));
    p.Program.Konstansok.Add("KM", std::make_unique<TKetdimtombKonstans>("KM", "((1,2),(3,4))", "((1,2),(3,4))", 1));
    Tipus("PONT", "PONT Rekord;X Egész;Y Egész");
    Tipus("SZEMELY", "SZEMELY Rekord;NEV Sztring;KOR Egész");

    // Adding a module empties the derived lists, so the modules come first.
    p.UjSzubrutin("FGV");
    p.UjSzubrutin("ELJ");
    p.UjSzubrutin("KI");
    p.UjSzubrutin("ROSSZ");
    p.UjSzubrutin("VALOS");
    Valtozo(0, "I", "Egész");
    Valtozo(0, "J", "Egész");
    Valtozo(0, "X", "Valós");
    Valtozo(0, "C", "Karakter");
    Valtozo(0, "L", "Logikai");
    Valtozo(0, "S", "Sztring");
    Valtozo(0, "RS", "Sztring[5]");
    Valtozo(0, "H", "Egészhalmaz");
    Valtozo(0, "KH", "Karakterhalmaz");
    Valtozo(0, "T", kEgy + "Egész" + kTomb + "[10]");
    Valtozo(0, "M", kKet + "Egész" + kTomb + "[5,3]");
    Valtozo(0, "P", "PONT");
    Valtozo(0, "Q", "PONT");
    Valtozo(0, "SZT", kEgy + "SZEMELY" + kTomb + "[3]");
    Valtozo(0, "F", "Szövegfájl");
    Valtozo(0, "U", "Egész");  // stays undefined

    // Module 1: FGV(A) function of an integer input parameter.
    TValtozo* a = Valtozo(1, "A", "Egész");
    Fej(1, "FGV", {a}, {false}, false, 1);
    Valtozo(1, "I", "Valós");  // shadows the main program's I
    // Module 2: ELJ() procedure.
    Fej(2, "ELJ", {}, {}, true, 0);
    // Module 3: KI(K) function whose parameter is an output character.
    TValtozo* k = Valtozo(3, "K", "Karakter");
    Fej(3, "KI", {k}, {true}, false, 1);
    // Module 4: ROSSZ, its header line was faulty (no header statement).
    // Module 5: VALOS(R) function of a real input parameter, result Valós.
    TValtozo* r = Valtozo(5, "R", "Valós");
    Fej(5, "VALOS", {r}, {false}, false, 2);

    Ertek("I", "3");
    Ertek("J", "4");
    Ertek("X", "1.5");
    Ertek("C", "#65");
    Ertek("L", "igaz");
    Ertek("S", "\"abc\"");
    Ertek("RS", "\"xy\"");
    Ertek("H", "[1..3]");
    Ertek("KH", "[#97]");
    TAdat* t = V("T").Adat.get();
    for (int i = 0; i < 10; ++i)
      static_cast<TEgydimtombAdat*>(t)->Adat.Elem(i)->AdatBeallitas(std::to_string((i + 1) * 10));
    auto* m = static_cast<TKetdimtombAdat*>(V("M").Adat.get());
    for (int s = 0; s < 5; ++s)
      for (int o = 0; o < 3; ++o) m->Elem(s, o)->AdatBeallitas(std::to_string((s + 1) * 10 + o + 1));
    auto* pont = static_cast<TRekordAdat*>(V("P").Adat.get());
    pont->Mezok[0]->Adat->AdatBeallitas("7");
    pont->Mezok[1]->Adat->AdatBeallitas("8");
    auto* szt = static_cast<TEgydimtombAdat*>(V("SZT").Adat.get());
    auto* sz2 = static_cast<TRekordAdat*>(szt->Adat.Elem(1));
    sz2->Mezok[0]->Adat->AdatBeallitas(Kod("\"Bea\""));
    sz2->Mezok[1]->Adat->AdatBeallitas("20");
  }

  void Konstans(const std::string& azon, const std::string& ertek, int tipSsz) {
    p.Program.Konstansok.Add(azon, KonstansLetrehozas(azon, Kod(ertek), Kod(ertek), tipSsz));
  }
  void Tipus(const std::string& azon, const std::string& leiras) {
    p.Program.Tipusok.Add(azon, std::make_unique<TTipus>(p.Program, azon, B(leiras)));
  }
  TValtozo* Valtozo(int m, const std::string& azon, const std::string& leiras) {
    auto v = std::make_unique<TValtozo>(p.Program, azon, B(leiras), true);
    TValtozo* r = v.get();
    p.Program.Modulok[m].Valtozok.Add(azon, std::move(v));
    return r;
  }
  void Fej(int m, const std::string& nev, std::vector<TValtozo*> par, std::vector<bool> out, bool eljaras,
           int ertTip) {
    auto fej = std::make_unique<TSzubrutinFejUtasitas>();
    fej->szAzon = nev;
    fej->SzubKodIndex = m;
    fej->FormPar = std::move(par);
    fej->FormParOut = std::move(out);
    fej->Eljaras = eljaras;
    fej->FgvErtTip = ertTip;
    p.Program.Modulok[m].Utasitasok.Add("0", std::move(fej));
  }
  TValtozo& V(const std::string& azon, int m = 0) { return *p.Program.Modulok[m].Valtozok.Keres(azon); }
  void Ertek(const std::string& azon, const std::string& ertek) { V(azon).Ertekadas(Kod(ertek)); }

  TProjekt p{Felulet};
};
