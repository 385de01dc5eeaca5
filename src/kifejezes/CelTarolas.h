#pragma once
// Native values stored into variables, array elements and native calls'
// slots as the text path's assignment would store them; each store returns
// false, with nothing changed, for any pair of kinds it leaves to the text
// path.
#include <cstdint>

#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "kifejezes/KodKif.h"

struct THely;

// The kinds of pairs not inlined below.
bool NativTarolasAltalanos(TAdat* cel, const TErtek& e);
bool NativTarolasAltalanos(TLokalis& cel, TAdatFajta fajta, int maxHossz, const TErtek& e);

inline bool NativTarolas(TAdat* cel, const TErtek& e) {
  if (cel != nullptr) {
    const TAdatFajta f = cel->Fajta();
    if (f == TAdatFajta::Egesz && e.Tip == tsEgesz) {
      static_cast<TEgeszAdat*>(cel)->Beallit(static_cast<int32_t>(e.I));
      return true;
    }
    if (f == TAdatFajta::Valos && e.Tip == tsValos) {
      static_cast<TValosAdat*>(cel)->Beallit(e.R);
      return true;
    }
  }
  return NativTarolasAltalanos(cel, e);
}
bool NativTarolas(const THely& cel, const TErtek& e);
// Into a native call's slot standing for a variable of kind fajta
// (maxHossz: a string's declared length).
inline bool NativTarolas(TLokalis& cel, TAdatFajta fajta, int maxHossz, const TErtek& e) {
  if (fajta == TAdatFajta::Egesz && e.Tip == tsEgesz) {
    cel.Def = true;
    cel.E.Tip = tsEgesz;
    cel.E.I = static_cast<int32_t>(e.I);
    return true;
  }
  if (fajta == TAdatFajta::Valos && e.Tip == tsValos) {
    cel.Def = true;
    cel.Kerek = true;
    cel.E.Tip = tsValos;
    cel.E.R = e.R;
    return true;
  }
  return NativTarolasAltalanos(cel, fajta, maxHossz, e);
}
