#include "futtatas/NativVegrehajtas.h"

#include <cmath>

#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "futtatas/Futtato.h"
#include "kifejezes/EgeszSzabaly.h"
#include "kifejezes/KodKif.h"
#include "kifejezes/UKifKiert.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

// The flag is separate from the pointer, so an expression that compiles to null is remembered and
// not compiled again at every step.
const TKodKif* KifRekKod(TFuttato& f, TKifRek& r) {
  if (r.SajatFgvDb > 0 || !f.KodoltKifejezesek) return nullptr;
  if (!r.KodForditva) {
    r.Kod = KodKifForditas(f.P.Program, r.Kifejezes, f.AktUtKodIndex);
    r.KodForditva = true;
  }
  return r.Kod.get();
}


namespace {

// KifRekKod once the record is compiled, inline.
inline const TKodKif* Kod(TFuttato& f, TKifRek& r) {
  if (!r.KodForditva) return KifRekKod(f, r);
  return r.SajatFgvDb > 0 || !f.KodoltKifejezesek ? nullptr : r.Kod.get();
}

}  // namespace

namespace {

const TKodKif* RekordKod(TFuttato& f, TKifRek& r) {
  if (!f.KodoltKifejezesek) return nullptr;
  if (!r.KodRekordForditva) {
    r.KodRekord = KodKifRekordForditas(f.P.Program, r.Kifejezes, f.AktUtKodIndex);
    r.KodRekordForditva = true;
  }
  return r.KodRekord.get();
}

// A whole record into another, as the text path copies it (field by field,
// of the same type).
bool RekordErtekadas(TFuttato& f, TErtekadoUtasitas& u) {
  const TKodKif* jobb = RekordKod(f, u.KifRek);
  const TKodKif* bal = jobb ? RekordKod(f, u.ValtHiv[0]) : nullptr;
  TAdat* forras = jobb ? KodKifRekord(*jobb) : nullptr;
  TAdat* cel = bal && forras ? KodKifRekord(*bal) : nullptr;
  // Type descriptions are compared by address, so two records with equal fields but separate
  // descriptions are declined.
  if (!cel || static_cast<TRekordAdat*>(forras)->TipusLeiras != static_cast<TRekordAdat*>(cel)->TipusLeiras) return false;
  AdatAtrak(forras, cel);
  return true;
}

}  // namespace

bool NativErtekadas(TFuttato& f, TErtekadoUtasitas& u) {
  if (!u.ElsoVegrehajtas || u.ValtHiv.size() != 1) return false;
  if (u.RekordErtekadas) {
    if (!RekordErtekadas(f, u)) return false;
    u.ElsoVegrehajtas = false;
    u.AktIndex = 2;
    u.VanJobbOldal = true;
    f.Ugras(u.KovUtSsz);
    return true;
  }
  const TKodKif* bal = Kod(f, u.ValtHiv[0]);
  if (bal == nullptr) return false;
  // Kept between calls, so the literal branch must set both type and value, or a previous result
  // would show through.
  thread_local TErtek e;
  if (const TKodKif* jobb = Kod(f, u.KifRek)) {
    if (!KodKifErtek(*jobb, e)) return false;
  } else if (f.KodoltKifejezesek && u.KifRek.SajatFgvDb <= 0 &&
             (u.KifRek.Kifejezes == "igaz" || u.KifRek.Kifejezes == "hamis")) {
    // A lone logical literal: the stored value's text is the same either way.
    e.Tip = tsLogikai;
    e.I = u.KifRek.Kifejezes == "igaz" ? 1 : 0;
  } else {
    return false;
  }
  // The store comes before the field updates: if it is refused, the statement still counts as
  // fresh.
  if (!NativTarolas(KodKifHivatkozas(*bal), e)) return false;
  // The statement's run-time fields as the text path leaves them.
  u.ElsoVegrehajtas = false;
  u.AktIndex = 2;
  u.VanJobbOldal = true;
  f.Ugras(u.KovUtSsz);
  return true;
}

bool NativFeltetel(TFuttato& f, TFeltetelesUtasitas& u) {
  if (!u.ElsoVegrehajtas) return false;
  if (u.Fajta == TUtFajta::Else && f.KodoltKifejezesek) {
    // Its condition is the literal true.
    u.ElsoVegrehajtas = false;
    f.Ugras(u.KovUtSsz);
    return true;
  }
  const TKodKif* k = Kod(f, u.FeltRek);
  if (k == nullptr) return false;
  thread_local TErtek e;
  // A result that is not logical is declined, not converted.
  if (!KodKifErtek(*k, e) || e.Tip != tsLogikai) return false;
  u.ElsoVegrehajtas = false;
  f.Ugras(e.I != 0 ? u.KovUtSsz : u.KovUtSszHamis);
  return true;
}

bool EgeszFeltetel(TFuttato& f, TForUtasitas& u) {
  TEgeszAdat* a = f.KodoltKifejezesek ? EgeszCiklusValtozo(u) : nullptr;
  if (!a || !u.EgeszHatarok) return false;
  KodKifKiertekelesSzamol();
  f.Ugras((u.Novekvo ? a->Adat <= u.veI : a->Adat >= u.veI) ? u.KovUtSsz : u.KovUtSszHamis);
  return true;
}

// True when the step was taken here; h then tells its fault, if any.
bool EgeszLeptetes(TFuttato& f, TForUtasitas& u, TEgeszHiba& h) {
  int kov = -1;
  if (!f.KodoltKifejezesek || !EgeszLepes(u, h, kov)) return false;
  KodKifKiertekelesSzamol();
  if (h == TEgeszHiba::Nincs) f.Ugras(kov);
  return true;
}
