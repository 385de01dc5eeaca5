#include "kifejezes/SzovegesHivatkozas.h"

#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "kifejezes/KodKif.h"
#include "kifejezes/KodKifProgram.h"
#include "kifejezes/UKifKiert.h"
#include "kifejezes/ValtozoKereses.h"

// Kept out of the evaluator's file: its dispatch loop is inlined within the
// compiler's growth limits of that file.
bool SzovegesValtozoHivatkozas(const TKodKif& k, TKifEredmenyRek& er) {
  if (!k.EgyHiv || !k.Szoveges || KodKifLepesDb(k) != 1 || k.Lepesek[0].Op != TKOp::Valt || !k.Lepesek[0].V)
    return false;
  const TValtozo& v = *k.Lepesek[0].V;
  TAdat* a = v.Ertek();
  const int tip = ValtozoTipSsz(v);
  if (!a || (tip != tsKarakter && tip != tsSztring && tip != tsRovidSztring)) return false;
  // The analyser reports a value of another kind than its variable's type.
  if (tip != tsRovidSztring && AdatTipSsz(a) != tip) return false;
  KodKifKiertekelesSzamol();
  er = TKifEredmenyRek{};
  er.erEgyValtHiv = true;
  er.erAdat = a;
  er.erErt = a->AdatSt();
  er.erTipSsz = tip;
  er.erTipLeir = k.TipLeir;
  return true;
}
