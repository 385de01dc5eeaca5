#pragma once
// Whole programs of a main program and subroutines, built from their tables
// and code, checked and run: the fixture of the call tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "projekt/Projekt.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

// Each test file has its own copy.
namespace {

struct TSor {
  const char* Azon;
  const char* Tipus;
  const char* Jelleg;
};

struct TModulLeiras {
  std::vector<TSor> Tabla;
  std::vector<std::string> Kod;  // a subroutine's first line is its header
};

class TProgramFuttatas : public TFakeKornyezet {
 public:
  // modulok[0] is the main program; tipusok the types' text.
  void Projekt(const std::vector<TModulLeiras>& modulok, const std::vector<std::string>& tipusok = {}) {
    P.Forras.TipusSzoveg = tipusok;
    for (size_t m = 1; m < modulok.size(); ++m) {
      const std::string& fej = modulok[m].Kod.at(0);
      P.UjSzubrutin(fej.substr(0, fej.find('(')));
    }
    for (size_t m = 0; m < modulok.size(); ++m) {
      auto& sorok = P.Forras.Modulok[m].Tablazat.Sorok;
      for (const auto& s : modulok[m].Tabla)
        sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", s.Azon, s.Tipus, s.Jelleg, ""});
      P.Forras.Modulok[m].Kod = modulok[m].Kod;
    }
    SzintaktikaiEllenorzes(P, false);
    ASSERT_FALSE(P.Program.VoltSzintHiba) << BelsoToUtf8(HibaAttekintes(P));
    Felulet.Uzenetek.clear();
  }
  std::string Konzol() const {
    std::string s;
    for (size_t i = 0; i < Felulet.Konzol.size(); ++i) s += (i ? "\n" : "") + Felulet.Konzol[i];
    return s;
  }
  std::string Uzenetek() const {
    std::string s;
    for (const auto& u : Felulet.Uzenetek) s += u.Szoveg + "|";
    return s;
  }

  // The program run to its end, with own subroutines native or by the
  // interpreter alone: its output, run error and every variable's value.
  std::string Futas(bool nativ) {
    SzintaktikaiEllenorzes(P, false);
    Felulet.Konzol.clear();
    Felulet.Uzenetek.clear();
    F.NativHivasEngedve = nativ;
    F.FolyamatosFutas();
    Lepesek = F.LepesDb;
    std::string kep = Konzol() + "|" + BelsoToUtf8(F.FutasiHiba) + "|";
    for (int m = 0; m < P.ModulDb(); ++m)
      for (const auto& v : P.Program.ModulValtozok(m))
        if (v.Obj && v.Obj->Ertek()) kep += v.Obj->Ertek()->AdatSt() + ";";
    return kep;
  }
  long long Lepesek = 0;

  TProjekt P{Felulet};
  TFuttato F{P};
};

class SzubrutinHivasTest : public ::testing::Test, public TProgramFuttatas {};

}  // namespace
