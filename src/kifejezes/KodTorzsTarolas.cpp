/*
 * Carries out the stores in the order check, note, write: whatever can be refused beforehand is
 * refused before the call handler hears of a place, and it hears of each place while the old value
 * is still there.
 */
#include "kifejezes/KodTorzsTarolas.h"

#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "kifejezes/CelTarolas.h"
#include "kifejezes/KodKif.h"
#include "kifejezes/KodKifHely.h"
#include "kifejezes/KodKifProgram.h"

namespace {

void Megjegyzes(bool kulso, const THely& h) {
  TKodKifHivo* hivo = KodKifHivo();
  if (!hivo) return;
  if (kulso) hivo->KulsoIras(h);
  else hivo->ElemIras(h);
}

}  // namespace

bool TorzsRekordMasolas(TAdat* f, TAdat* c, bool kulso) {
  if (!f || !c || f->Fajta() != TAdatFajta::Rekord || c->Fajta() != TAdatFajta::Rekord) return false;
  const auto* fr = static_cast<const TRekordAdat*>(f);
  auto* cr = static_cast<TRekordAdat*>(c);
  if (fr->TipusLeiras != cr->TipusLeiras || fr->Mezok.size() != cr->Mezok.size()) return false;
  // All fields are checked before the first is copied, so an unsuitable last field cannot leave
  // the record half overwritten.
  for (size_t i = 0; i < cr->Mezok.size(); ++i) {
    const TAdat* fm = fr->Mezok[i] ? fr->Mezok[i]->Ertek() : nullptr;
    const TAdat* cm = cr->Mezok[i] ? cr->Mezok[i]->Ertek() : nullptr;
    if (!fm || !cm || fm->Fajta() != cm->Fajta() || fm->Fajta() > TAdatFajta::Sztring) return false;
  }
  // A record copied onto itself succeeds with nothing noted, but only after the same checks.
  if (f == c) return true;
  for (size_t i = 0; i < cr->Mezok.size(); ++i) {
    TAdat* cm = cr->Mezok[i]->Ertek();
    Megjegyzes(kulso, THely{cm, nullptr, 0});
    AdatAtrak(fr->Mezok[i]->Ertek(), cm);
  }
  return true;
}

bool TorzsElemTarolas(const TKLepes& l, TErtek* verem, size_t sp, bool kulso) {
  const bool ketdim = l.Op == TKOp::ElemTarol2 || l.Op == TKOp::KElemTarol2;
  // With sp 4 the value is at 4 and the indexes at 5 and 6; with one index, i2 is i1 again, so the
  // type check below serves both cases.
  const TErtek& i2 = ketdim ? verem[sp + 2] : verem[sp + 1];
  const TErtek& i1 = verem[sp + 1];
  if (i1.Tip != tsEgesz || i2.Tip != tsEgesz) return false;
  const THely h = kodkif::Elem(l.V->Ertek(), i1.I, ketdim ? i2.I : 1, ketdim);
  if (h.Ures()) return false;
  Megjegyzes(kulso, h);
  return NativTarolas(h, verem[sp]);
}
