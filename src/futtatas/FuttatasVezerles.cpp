// Run control: starting a run, the continuous loop (driven in time slices by
// the IDE, in one go by the CLI), step mode, breakpoints, the stop request and
// the end of a run with its reports.
#include <algorithm>
#include <new>

#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "felulet/TFelulet.h"
#include "felulet/Uzenetek.h"
#include "futtatas/FajlUtasitas.h"
#include "futtatas/Futtato.h"
#include "futtatas/FutasiTipp.h"
#include "futtatas/NativSzakasz.h"
#include "futtatas/NativVegrehajtas.h"
#include "futtatas/SzubrutinHivas.h"
#include "futtatas/UCrt.h"
#include "futtatas/Verem.h"
#include "kifejezes/GyorsKif.h"
#include "projekt/Projekt.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "utasitas/Utasitas.h"

namespace {

// Every variable of every module becomes undefined.
void ValtozokTorlese(TProjekt& p) {
  // Objects stay in place and lose their defined state; the tree is refreshed once, after all
  // modules are done.
  for (auto& m : p.Program.Modulok)
    for (auto& e : m.Valtozok)
      if (e.Obj) DefinialtTorles(e.Obj->Ertek());
  p.Felulet.FigyeloFaFrissites(TFaFrissites::ValtFaFrissit);
}

}  // namespace

// Prepares a run and puts it on the first statement of the main module without executing it.
// During a run it returns true and changes nothing, lepesenkent included.
bool TFuttato::FuttatasKezdes(bool lepesenkent) {
  if (Fut) {
    if (!AktUtasitas()) Ejnye(B("Futás közben nincs aktuális utasítás!"));
    return true;
  }
  if (!P.Program.VoltSzintEll) {
    if (P.Program.Beall.Jelolo(jnAutoSzintEll)) SzintaktikaiEllenorzes(P, true);
    else Ejnye(B("Futtatás szintaktikai ellenőrzés nélkül (FuttatasKezdes)!"));
  }
  // Tested again because the check just made may have failed or left messages.
  if (!P.Program.VoltSzintEll || P.Program.VoltSzintHiba || P.Program.VoltUzenet) return false;
  // Compiled texts refer to the variables the check built: each run starts
  // with an empty cache. Without compiled code there is none, so the
  // analyser's entry answers every text itself.
  gyorsKif_ = KodoltKifejezesek ? std::make_unique<TGyorsKiertekelo>() : nullptr;
  LepesDb = 0;
  // An empty main module is turned away before Fut is set, so there is no run to end.
  if (P.Program.Fo().Utasitasok.Ures()) {
    UzenetMutat(F, uzInf, B("Nincs mit futtatni!"));
    return false;
  }

  Fut = true;
  LepesenkentFut = lepesenkent;
  FutasiHiba.clear();
  FutasiTipp.clear();
  Vege = TFutasVege::Nincs;
  FutHibaKodIndex = FutHibaUtIndex = -1;
  FutasLeallitasKell = false;
  // Values and stack left from earlier are dropped before the stack depth of the current settings
  // is applied.
  ValtozokTorlese(P);
  VeremUrites(*this);
  Verem->VeremMelysegBeallit(P.Program.Beall.VeremMelyseg);
  if (P.Program.Beall.Jelolo(jnIOTorles)) {
    F.KonzolTorles();
    Kepernyo->KepernyoBeallit(false);
  }
  Kepernyo->AktSzin = P.Program.Beall.Szinek[ssOutputNormal];
  P.Program.Futtato = this;

  AktUtKodIndex = 0;
  AktUtIndex = 0;
  // The first statement is not reached by a jump, so its arrival flag is set here; a flag left
  // false by an earlier run would make it resume with old indices.
  P.Program.Fo().Utasitasok.Obj(0)->ElsoVegrehajtas = true;
  P.Program.FValtHiv.Clear();
  F.AllapotValtozott();
  return true;
}

// Looks at the statement about to run, not the one just done. On a breakpoint it switches to step
// mode, which also ends the loop of FutasSzelet.
bool TFuttato::TorespontFigyeles() {
  const TUtasitas* u = AktUtasitas();
  if (!u || !u->Torespont) return false;
  F.SorJeloles(AktUtKodIndex, u->Sor, TSorJeloles::Nyomkovetes);
  F.AktualisUtasitas(AktUtKodIndex, u->Sor);
  LepesenkentFut = true;
  UzenetMutat(F, uzInf, B("A futás törésponthoz ért! Átváltunk lépésenkénti futtatásba!"));
  F.AllapotValtozott();
  return true;
}

// Starts a run, or turns a stepped one into a continuous one. True means that the caller should go
// on with FutasSzelet.
bool TFuttato::Futtatas() {
  if (!Fut) {
    if (!FuttatasKezdes(false)) return false;
  } else if (LepesenkentFut) {
    const TUtasitas* u = AktUtasitas();
    if (u && u->Torespont) Ejnye(B("Töréspontról folyamatos futtatás (Futtatas)!"));
    if (u) F.SorJeloles(AktUtKodIndex, u->Sor, TSorJeloles::Normal);
    LepesenkentFut = false;
    F.AllapotValtozott();
  }
  if (!Fut) return false;
  // FutasSzelet tests for breakpoints after a step, so one on the statement the run starts from
  // has to be caught here.
  TorespontFigyeles();
  return Fut && !LepesenkentFut;
}

void TFuttato::FutasiHibaJelzes(const std::string& hiba, bool lepesenkent) {
  FutasiHiba = hiba;
  // The hint needs the current statement and the variables' values, and FutasBefejezes wipes both,
  // so the order matters. FutasiHiba must also be set by then, because it is written to the faulty
  // line.
  FutasiTipp = FutasiHibaTipp(*this, hiba);
  static const std::string folyamatos = B("Futási hiba! ");
  static const std::string lepes = B("Futási hiba: ");
  UzenetMutat(F, uzHiba, (lepesenkent ? lepes : folyamatos) + hiba);
  if (!FutasiTipp.empty()) F.FutasiTipp(FutasiTipp);
  FutasBefejezes(true);
}

// Runs until the time or step limit, a breakpoint or the end. Hatarido leaves the run alive, to be
// continued by another call; maxLepes of 0 or less means no step limit.
TMegallas TFuttato::FutasSzelet(std::chrono::steady_clock::time_point hatarido, long maxLepes) {
  long lepes = 0;
  // Statements that run natively go in stretches, each counted as its step.
  const bool nativ = LepesFigyelok.empty() && KodoltKifejezesek;
  while (Fut && !LepesenkentFut) {
    long n = 0;
    if (nativ && AktUtIndex >= 0) {
      // A native stretch may go up to the next multiple of 64, so that the clock test below is not
      // jumped over. At 70 steps, 70 & 63 is 6 and the allowance 58, which leads to 128; with
      // maxLepes 100 it is cut to 30.
      long keret = 64 - (lepes & 63);
      if (maxLepes > 0) keret = std::min(keret, maxLepes - lepes);
      n = NativSzakasz(*this, keret);
    }
    // Nothing ran natively: one ordinary step is taken instead.
    if (n == 0) {
      ++LepesDb;
      std::string hiba = VedettLepes();
      if (!hiba.empty()) {
        // A request cut short by a stop (the command line's time limit, a
        // signal) is that stop, not the user's "Mégse".
        static const std::string megszakitas = B("Adatmegadás megszakítás!");
        if (hiba == megszakitas && F.LeallitasKerve()) FutasBefejezes(false);
        else FutasiHibaJelzes(hiba, false);
        break;
      }
      n = 1;
    }
    // A stop request waits in the flag until a step or a native stretch is complete.
    if (FutasLeallitasKell) {
      FutasBefejezes(false);
      break;
    }
    // Index -1 means the end of a module. It must be resolved before the breakpoint test, which
    // needs the statement the run returns to.
    if (AktUtIndex == -1) {
      ModulVegeKezeles();
      if (!Fut) break;
    }
    if (AktUtIndex >= 0) {
      const TUtasitas* u = AktUtasitas();
      if (u && u->Torespont && TorespontFigyeles()) break;
    }
    lepes += n;
    if (maxLepes > 0 && lepes >= maxLepes) return TMegallas::Hatarido;
    // The clock is read only now and then; a step is far shorter.
    if ((lepes & 63) == 0 && std::chrono::steady_clock::now() >= hatarido) {
      if (Fut) F.FigyeloFaFrissites(TFaFrissites::ValtFaFrissit);
      return TMegallas::Hatarido;
    }
  }
  // Both a finished run and a breakpoint leave the loop by break; Fut tells them apart.
  if (!Fut) return TMegallas::Befejezodott;
  F.FigyeloFaFrissites(TFaFrissites::ValtFaFrissit);
  return TMegallas::Lepesenkent;
}

TMegallas TFuttato::FolyamatosFutas(std::chrono::steady_clock::time_point hatarido) {
  // False from Futtatas with Fut still set means a breakpoint on the very first statement.
  if (!Futtatas()) return Fut ? TMegallas::Lepesenkent : TMegallas::Befejezodott;
  return FutasSzelet(hatarido);
}

// Executes one dispatcher call, through the observers if there are some. Running out of memory
// becomes an ordinary run error; other exceptions pass through.
std::string TFuttato::VedettLepes() {
  try {
    if (!LepesFigyelok.empty()) return FigyeltLepes();
    return UtasitasVegrehajtas();
  } catch (const std::bad_alloc&) {
    // The values the step was building are gone with the exception; the run
    // ends with an error and the program (and the IDE's project) stays.
    return B("Nincs elég memória a futás folytatásához!");
  }
}

// One step for the user. A statement may need several dispatcher calls, one for each parameter for
// example, so it is repeated until the position changes, the run ends or an error comes. The
// module is compared too, as a call can land on the same index in another module.
std::string TFuttato::EgyLepes() {
  const int modul = AktUtKodIndex, ut = AktUtIndex;
  for (;;) {
    ++LepesDb;
    std::string hiba = VedettLepes();
    if (!hiba.empty()) return hiba;
    if (!Fut || AktUtKodIndex != modul || AktUtIndex != ut) return {};
  }
}

void TFuttato::LepesenkentiFuttatas() {
  if (!Fut) {
    // The first request just starts the run and marks the first statement; the next one executes
    // it. A successful start guarantees that this statement exists, so u is not tested.
    if (!FuttatasKezdes(true)) return;
    const TUtasitas* u = AktUtasitas();
    F.SorJeloles(0, u->Sor, TSorJeloles::Nyomkovetes);
    F.AktualisUtasitas(0, u->Sor);
    F.FigyeloFaFrissites(TFaFrissites::ValtFaFrissit);
    return;
  }
  // The position is saved before the step, which moves it: the trace mark has to be taken off the
  // old line afterwards.
  const int modul = AktUtKodIndex;
  const TUtasitas* elozo = AktUtasitas();
  if (!elozo) {
    Ejnye(B("Futás közben nincs aktuális utasítás!"));
    return;
  }
  std::string hiba = EgyLepes();
  if (!hiba.empty()) {
    FutasiHibaJelzes(hiba, true);
    return;
  }
  if (FutasLeallitasKell) {
    FutasBefejezes(false);
    return;
  }
  // A line with a breakpoint gets its breakpoint mark back instead of becoming plain.
  F.SorJeloles(modul, elozo->Sor, elozo->Torespont ? TSorJeloles::Torespont : TSorJeloles::Normal);
  ModulVegeKezeles();
  // Handling the module end may have finished the run, and then there is no next line to mark.
  if (const TUtasitas* u = Fut ? AktUtasitas() : nullptr) {
    F.SorJeloles(AktUtKodIndex, u->Sor, TSorJeloles::Nyomkovetes);
    F.AktualisUtasitas(AktUtKodIndex, u->Sor);
    F.FigyeloFaFrissites(TFaFrissites::ValtFaFrissit);
    F.AllapotValtozott();
  }
}

// Forgets the last run error and returns its place, or a default TKodSor when no valid place is
// stored or sorBejegyzes is false.
TKodSor TFuttato::FutasiHibaTorles(bool sorBejegyzes) {
  TKodSor hely;
  // The indices are -1 when no faulty statement is recorded, and they are tested against the
  // present lists before use.
  const int m = FutHibaKodIndex, i = FutHibaUtIndex;
  if (sorBejegyzes && m >= 0 && m < P.ModulDb() && i >= 0 && i < P.Program.Modulok[m].Utasitasok.Count()) {
    const int sor = P.Program.Modulok[m].Utasitasok.Obj(i)->Sor;
    auto& hibak = P.Program.Modulok[m].UtHibak;
    if (sor >= 0 && sor < static_cast<int>(hibak.size())) hibak[sor].clear();
    hely = {m, sor};
  }
  FutasiHiba.clear();
  FutasiTipp.clear();
  FutHibaKodIndex = FutHibaUtIndex = -1;
  Vege = TFutasVege::Nincs;
  return hely;
}

void TFuttato::FutasLeallitas() {
  if (!Fut) return;
  // A stepped run rests between steps and can end at once. A continuous one may be in the middle
  // of a statement whose stack and variables the ending would clear, so it gets a flag that
  // FutasSzelet reads after the step.
  if (LepesenkentFut) FutasBefejezes(false);
  else FutasLeallitasKell = true;
}

void TFuttato::ModulVegeKezeles() {
  // A loop, because the caller returned to may itself be at the end of its module. Reaching the
  // end of module 0 ends the run.
  while (AktUtIndex == -1 && Fut) {
    if (AktUtKodIndex == 0) {
      FutasBefejezes(false);
      return;
    }
    // A subroutine without a header record is finished as a procedure.
    const TSzubrutinFejRec* fej = SzubrutinFej(P.Program, AktUtKodIndex);
    std::string hiba = SzubrutinHivasBefejezes(*this, fej ? fej->Eljaras : true);
    if (!hiba.empty()) Ejnye(hiba);
  }
}

// Ends the run in every case: normal end, error or stop. The outcome is settled while the position
// and the values still exist, and the state is cleared after that.
void TFuttato::FutasBefejezes(bool hibaval) {
  F.FigyeloFaFrissites(TFaFrissites::ValtFaVege);
  std::string zarasiHiba;
  std::string jelentes = NyitottFajlokZarasa(*this, &zarasiHiba);
  if (!jelentes.empty()) UzenetMutat(F, uzFigy, jelentes);

  bool leallitas = false;
  // A failed close replaces just a normal end; after an error or a stop the first reason stands.
  if (AktUtIndex == -1 && !hibaval && !zarasiHiba.empty()) {
    // Data the program wrote did not reach its file: the run did not succeed.
    FutasiHiba = zarasiHiba;
    Vege = TFutasVege::FutasiHiba;
    UzenetMutat(F, uzHiba, B("Futási hiba! ") + FutasiHiba);
  } else if (AktUtIndex == -1 && !hibaval) {
    Vege = TFutasVege::Rendben;
    if (P.Program.Beall.Jelolo(jnFutasVegeUzenet)) UzenetMutat(F, uzInf, B("A futás befejeződött!"));
  } else if (const TUtasitas* u = AktUtasitas()) {
    static const std::string futasiHiba = B("Futási hiba! ");
    F.SorJeloles(AktUtKodIndex, u->Sor, TSorJeloles::Hiba);
    F.AktualisUtasitas(AktUtKodIndex, u->Sor);
    auto& hibak = P.Program.Modulok[AktUtKodIndex].UtHibak;
    if (!hibaval) {
      // A stop is entered at its line like an error, but without the "Futási hiba!" prefix.
      FutasiHiba = B("Futás leállítás!");
      leallitas = true;
    }
    if (u->Sor >= 0 && u->Sor < static_cast<int>(hibak.size()))
      hibak[u->Sor] = hibaval ? futasiHiba + FutasiHiba : FutasiHiba;
    // Kept for FutasiHibaTorles, since the current position becomes -1 below.
    FutHibaKodIndex = AktUtKodIndex;
    FutHibaUtIndex = AktUtIndex;
    Vege = hibaval ? TFutasVege::FutasiHiba : TFutasVege::Leallitas;
  }

  Fut = false;
  LepesenkentFut = false;
  FutasLeallitasKell = false;
  AktUtKodIndex = AktUtIndex = -1;
  VeremUrites(*this);
  ValtozokTorlese(P);
  // The program may already be tied to another runner, whose link must stay.
  if (P.Program.Futtato == this) P.Program.Futtato = nullptr;
  F.AllapotValtozott();
  // Shown last, when the interface already sees the run as ended.
  if (leallitas) UzenetMutat(F, uzInf, B("A futás leállítása megtörtént!"));
}
