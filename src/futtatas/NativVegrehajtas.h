#pragma once
// Statements done on native values: an assignment, a condition or an
// integer for loop's step whose expressions hold no own-function call and
// compile (see kifejezes/KodKif.h) runs in one go, with no value text made.
// Each function returns false, with nothing changed, whenever the text path
// must run the statement instead: every result and every message stays the
// analyser's.
#include <cstdint>

#include "adat/Valtozo.h"
#include "kifejezes/CelTarolas.h"
#include "kifejezes/EgeszSzabaly.h"
#include "utasitas/Utasitas.h"

class TFuttato;
class TErtekadoUtasitas;
class TFeltetelesUtasitas;
class TForUtasitas;
class TAdat;
struct THely;
struct TErtek;
struct TLokalis;
enum class TAdatFajta : uint8_t;
struct TKifRek;
class TKodKif;

// The compiled form of r for the current module (compiled at its first use);
// null when r holds own-function calls or does not compile.
const TKodKif* KifRekKod(TFuttato& f, TKifRek& r);


// A fresh execution of a one-target assignment.
bool NativErtekadas(TFuttato& f, TErtekadoUtasitas& u);
// A fresh execution of a condition (if, else-if, while, until).
bool NativFeltetel(TFuttato& f, TFeltetelesUtasitas& u);
// The integer for loop's test after entering, and its step and test, when
// the loop variable, the end and the step are integers: false when the text
// path must do them. A step past the range sets h and changes nothing.
bool EgeszFeltetel(TFuttato& f, TForUtasitas& u);
bool EgeszLeptetes(TFuttato& f, TForUtasitas& u, TEgeszHiba& h);
// The integer loop's step and test without the analyser: the loop variable
// is an integer and so are the end and the step, so "I+le" and "I<=ve" give
// what the analyser would. A step past the integer range is the integer
// rules' overflow, downwards as upwards.
inline TEgeszAdat* EgeszCiklusValtozo(TForUtasitas& u) {
  if (u.Fajta != TUtFajta::ForEgesz) return nullptr;
  TAdat* a = u.cv->Ertek();
  if (!a || a->Fajta() != TAdatFajta::Egesz || !a->Definialt) return nullptr;
  return static_cast<TEgeszAdat*>(a);
}
// EgeszLeptetes without the jump: kov is where the loop goes on.
inline bool EgeszLepes(TForUtasitas& u, TEgeszHiba& h, int& kov) {
  TEgeszAdat* a = EgeszCiklusValtozo(u);
  if (!a || !u.EgeszHatarok) return false;
  int64_t uj = 0;
  h = EgeszSzamitas(TEgeszMuvelet::Plusz, a->Adat, u.leI, uj);
  if (h != TEgeszHiba::Nincs) return true;
  a->Beallit(static_cast<int32_t>(uj));
  kov = (u.Novekvo ? a->Adat <= u.veI : a->Adat >= u.veI) ? u.KovUtSsz : u.KovUtSszHamis;
  return true;
}
// The step and test of an integer for loop under way, without the jump: kov
// is where it goes on; false when the dispatcher must take it.
inline bool FolyoForLepes(TForUtasitas& u, int& kov) {
  // Only a loop under way: entering one takes the dispatcher's steps, and an
  // overflow (nothing changed then) is the dispatcher's to report.
  if (u.AktIndex <= 3 || u.Indul || !u.cv) return false;
  TEgeszHiba h = TEgeszHiba::Nincs;
  return EgeszLepes(u, h, kov) && h == TEgeszHiba::Nincs;
}

