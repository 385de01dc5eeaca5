// Whole programs run with the analyser alone (the reference: it makes no
// compiled evaluation), with compiled expressions and native statements, and
// with own-function calls run natively too: the output, the messages and the
// final values must be the same, and without native calls even the number of
// dispatcher steps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "FakeFelulet.h"
#include "ProgramGenerator.h"
#include "ProjektEpito.h"
#include "futtatas/Futtato.h"
#include "kifejezes/KodKif.h"
#include "projekt/Projekt.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "felulet/Kodolas.h"

namespace {

struct TFutasKep {
  std::vector<std::string> Konzol;
  std::string Uzenetek;
  long long Lepesek = 0;
  uint64_t KodoltDb = 0;  // compiled evaluations the run made
  std::string Ertekek;    // the main program's variables at the end
  int HibaModul = -1, HibaUtasitas = -1;  // where the run-time error was reported
};

void Egyezik(const TFutasKep& a, const TFutasKep& referencia, bool lepesek) {
  EXPECT_EQ(a.Konzol, referencia.Konzol);
  EXPECT_EQ(a.Uzenetek, referencia.Uzenetek);
  EXPECT_EQ(a.Ertekek, referencia.Ertekek);
  EXPECT_EQ(a.HibaModul, referencia.HibaModul);
  EXPECT_EQ(a.HibaUtasitas, referencia.HibaUtasitas);
  if (lepesek) {
    EXPECT_EQ(a.Lepesek, referencia.Lepesek);
  }
}

class KodoltFuttatasTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  KodoltFuttatasTest() {
    static int sorszam = 0;
    mappa_ = std::filesystem::temp_directory_path() /
             ("brevio_kodolt_" + std::to_string(::getpid()) + "_" + std::to_string(++sorszam));
    std::filesystem::create_directories(mappa_);
    P.Program.AktDir = mappa_.string() + "/";
    // A native call is never given up for its length here: on a loaded
    // machine or under the sanitizers it may take longer than the default,
    // and what is compared must not depend on the clock.
    F.NativTurelem = std::chrono::hours(24);
  }
  ~KodoltFuttatasTest() override {
    std::error_code ec;
    std::filesystem::remove_all(mappa_, ec);
  }

  TFutasKep Futtatas(bool kodolt, bool nativHivas) {
    // Every run finds the folder as the first one did.
    for (const auto& e : std::filesystem::directory_iterator(mappa_)) std::filesystem::remove(e.path());
    Felulet.Uzenetek.clear();
    Felulet.Konzol.clear();
    F.KodoltKifejezesek = kodolt;
    F.NativHivasEngedve = nativHivas;
    TFutasKep k;
    const uint64_t kodoltElotte = KodKifKiertekelesDb();
    if (F.FuttatasKezdes(false) &&
        F.FutasSzelet(std::chrono::steady_clock::time_point::max(), 100000) != TMegallas::Befejezodott) {
      F.FutasLeallitas();
      F.FutasSzelet(std::chrono::steady_clock::time_point::max(), 1);
    }
    k.Lepesek = F.LepesDb;
    k.KodoltDb = KodKifKiertekelesDb() - kodoltElotte;
    // The reference is the analyser alone.
    if (!kodolt) {
      EXPECT_EQ(k.KodoltDb, 0u);
    }
    k.Konzol = Felulet.Konzol;
    for (const auto& u : Felulet.Uzenetek) k.Uzenetek += u.Szoveg + "\n";
    for (const auto& v : P.Program.ModulValtozok(0))
      if (v.Obj && v.Obj->Ertek()) k.Ertekek += v.Obj->Ertek()->AdatSt() + ";";
    k.HibaModul = F.FutHibaKodIndex;
    k.HibaUtasitas = F.FutHibaUtIndex;
    return k;
  }

  // kod as the main program, checked: its text (for the trace), empty when
  // the check finds a fault.
  std::string Ellenorzott(std::vector<std::string> kod) {
    P.Forras.Fo().Kod = std::move(kod);
    std::string program;
    for (const auto& s : P.Forras.Fo().Kod) program += s + "\n";
    P.HibakiemelesTorles();
    SzintaktikaiEllenorzes(P, false);
    return P.Program.VoltSzintHiba ? std::string() : program;
  }

  TProjekt P{Felulet};
  TFuttato F{P};
  std::filesystem::path mappa_;
};

TEST_F(KodoltFuttatasTest, GeneratedProgramsRunAlikeWithAndWithoutCompiledCode) {
  GeneraltProjektAlap(P);
  int futott = 0;
  for (unsigned mag = 1; mag <= 300; ++mag) {
    std::vector<std::string> kod = TGenerator(mag).Fo();
    // The final values, written out.
    kod.push_back("Ki:A,\" \",B,\" \",C,\" \",X,\" \",S,\" \",T[1],T[2],T[3],T[4],T[5]");
    const std::string program = Ellenorzott(std::move(kod));
    if (program.empty()) continue;
    SCOPED_TRACE("seed " + std::to_string(mag) + ":\n" + program);
    ++futott;
    const TFutasKep szoveges = Futtatas(false, false);
    Egyezik(Futtatas(true, false), szoveges, true);
    Egyezik(Futtatas(true, true), szoveges, false);
    if (HasFailure()) break;
  }
  EXPECT_GT(futott, 200);
}

// Programs of every kind (sets, files, records with an array field, output
// parameters, RANDOM, string functions, recursion, run-time errors): compiled
// code, and native calls too, against the analyser alone.
TEST_F(KodoltFuttatasTest, GeneratedProgramsOfEveryKindRunAlike) {
  BovitettProjektAlap(P);
  int futott = 0, hibas = 0;
  for (unsigned mag = 1; mag <= 5000; ++mag) {
    const std::string program = Ellenorzott(TGenerator(mag, true).Fo());
    if (program.empty()) continue;
    SCOPED_TRACE("seed " + std::to_string(mag) + ":\n" + program);
    ++futott;
    const TFutasKep szoveges = Futtatas(false, false);
    if (szoveges.HibaModul >= 0) ++hibas;
    Egyezik(Futtatas(true, false), szoveges, true);
    Egyezik(Futtatas(true, true), szoveges, false);
    EXPECT_TRUE(Felulet.BelsoHibak().empty()) << szoveges.Uzenetek;
    if (HasFailure()) break;
  }
  EXPECT_GE(futott, 5000 * 9 / 10);
  // Run-time errors are among them, and so are runs to the end.
  EXPECT_GT(hibas, futott / 20);
  EXPECT_LT(hibas, futott / 2);
}

// Sets and records in the main program: set operations, stores of their
// results and of sets as they stand, membership, fields, elements and whole
// records, alike compiled and by the analyser alone.
TEST_F(KodoltFuttatasTest, SetsAndRecordsRunAlike) {
  P.Forras.TipusSzoveg = {"PONT Rekord", "  X Egész", "  Y Egész", "PONTOK Egydimenziós PONT típusú adatokból álló tömb[3]"};
  for (const auto& [azon, tipus] : std::vector<std::pair<std::string, std::string>>{
           {"H", "Egészhalmaz"}, {"G", "Egészhalmaz"}, {"HM", "Egészhalmaz"}, {"K", "Karakterhalmaz"}, {"I", "Egész"}, {"S", "Egész"},
           {"P", "PONT"}, {"A", "PONTOK"}, {"L", "Logikai"}, {"M", "Logikai"}})
    TablazatSor(P, 0, azon, tipus, "M");
  P.Forras.Fo().Kod = {"H<-[3,1,2]", "HM<-H", "K<-[#97]", "S<-0", "for I<-1,6", "  H<-H+[7]", "  if I IN H", "    S<-S+I",
                       "  H<-H-[2]", "  K<-K+[#98..#99]", "  G<-H", "  G<-G*[3,7]", "P.X<-3", "P.Y<-0", "A[2]<-P",
                       "A[2].Y<-A[2].X*2", "A[1]<-A[2]", "A[1].X<-A[1].Y+S",
                       "L<-(H<=[1..9]) AND (H=[1,3,7]) AND (K=[#97..#99]) AND (G=[3,7])",
                       "M<-(H*[1]=[1]) AND (H-H=[]) AND (#98 IN K) AND (H>=[3])",
                       "Ki:S,\" \",A[1].X,A[2].Y", "if L AND M", "  Ki:\"igaz\""};
  SzintaktikaiEllenorzes(P, false);
  ASSERT_FALSE(P.Program.VoltSzintHiba) << BelsoToUtf8(HibaAttekintes(P));
  // The variables' final texts too: a stored set keeps the text the
  // analyser gives it.
  auto ertekek = [&] {
    std::string s;
    for (const auto& v : P.Program.ModulValtozok(0))
      if (v.Obj && v.Obj->Ertek()) s += v.Obj->Ertek()->AdatSt() + ";";
    return s;
  };
  const TFutasKep szoveges = Futtatas(false, false);
  const std::string szovegesErtekek = ertekek();
  const TFutasKep kodolt = Futtatas(true, false);
  EXPECT_EQ(kodolt.Konzol, szoveges.Konzol);
  EXPECT_EQ(kodolt.Uzenetek, szoveges.Uzenetek);
  EXPECT_EQ(kodolt.Lepesek, szoveges.Lepesek);
  EXPECT_EQ(ertekek(), szovegesErtekek);
  ASSERT_FALSE(szoveges.Konzol.empty());
  EXPECT_EQ(szoveges.Konzol, (std::vector<std::string>{"4 10 6", "igaz", ""}));
}

}  // namespace
