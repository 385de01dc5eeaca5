#include "kifejezes/CelTarolas.h"

#include <cmath>

#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "kifejezes/KodKif.h"

namespace {

// The value e gives a target of kind f (integer, real, character, Boolean)
// as the text path's store would: an integer, character or Boolean in i, a
// real in r. False for a pair of kinds the text path handles.
inline bool EgyszeruCelErtek(TAdatFajta f, const TErtek& e, int64_t& i, double& r) {
  switch (f) {
    case TAdatFajta::Egesz:
      if (e.Tip == tsEgesz) {
        i = e.I;
        return true;
      }
      if (e.Tip == tsValos) {
        // A real is truncated; a result past the range is the text path's
        // overflow message.
        const double t = std::trunc(e.R);
        if (!(t >= -2147483647.0 && t <= 2147483647.0)) return false;
        i = static_cast<int32_t>(t);
        return true;
      }
      return false;
    case TAdatFajta::Valos:
      if (e.Tip == tsValos) r = e.R;
      else if (e.Tip == tsEgesz) r = static_cast<double>(e.I);
      else return false;
      return true;
    case TAdatFajta::Logikai:
      i = e.I != 0;
      return e.Tip == tsLogikai;
    case TAdatFajta::Karakter:
      i = e.I;
      return e.Tip == tsKarakter;
    default:
      return false;
  }
}

}  // namespace

bool NativTarolasAltalanos(TAdat* cel, const TErtek& e) {
  if (cel == nullptr) return false;
  const TAdatFajta f = cel->Fajta();
  if (f == TAdatFajta::Egesz && e.Tip == tsEgesz) {  // the common case first
    static_cast<TEgeszAdat*>(cel)->Beallit(static_cast<int32_t>(e.I));
    return true;
  }
  if (f == TAdatFajta::Sztring) {
    auto* sz = static_cast<TSztringAdat*>(cel);
    // A longer value is cut by the text path, which owns that case.
    if (e.Tip != tsSztring || sz->MaxHossz <= 0 || e.S.size() > static_cast<size_t>(sz->MaxHossz)) return false;
    sz->Beallit(e.S);
    return true;
  }
  if (f == TAdatFajta::Egeszhalmaz || f == TAdatFajta::Karakterhalmaz) {
    // An operation's result, as the text path stores its text (its canonical
    // one, made when asked for); a set as it stands keeps its own text,
    // which is the text path's to copy.
    const uint8_t fajta = f == TAdatFajta::Egeszhalmaz ? tsEgeszhalmaz : tsKarakterhalmaz;
    if (!HalmazErtek(e) || e.I == 0 || (e.Tip != fajta && e.Tip != tsUreshalmaz)) return false;
    if (f == TAdatFajta::Egeszhalmaz) static_cast<TEgeszhalmazAdat*>(cel)->Beallit(HalmazBitek(e));
    else static_cast<TKarakterhalmazAdat*>(cel)->Beallit(HalmazBitek(e));
    return true;
  }
  int64_t i = 0;
  double r = 0;
  if (!EgyszeruCelErtek(f, e, i, r)) return false;
  switch (f) {
    case TAdatFajta::Egesz: static_cast<TEgeszAdat*>(cel)->Beallit(static_cast<int32_t>(i)); break;
    case TAdatFajta::Valos: static_cast<TValosAdat*>(cel)->Beallit(r); break;
    case TAdatFajta::Logikai: static_cast<TLogikaiAdat*>(cel)->Beallit(i != 0); break;
    default: static_cast<TKarakterAdat*>(cel)->Beallit(static_cast<unsigned char>(i)); break;
  }
  return true;
}

bool NativTarolas(const THely& cel, const TErtek& e) {
  if (cel.A || !cel.T) return NativTarolas(cel.A, e);
  TElemTar& t = *cel.T;
  int64_t i = 0;
  double r = 0;
  if (!EgyszeruCelErtek(t.ElemFajta(), e, i, r)) return false;
  switch (t.ElemFajta()) {
    case TAdatFajta::Egesz: t.EgeszBeallit(cel.I, static_cast<int32_t>(i)); break;
    case TAdatFajta::Valos: t.ValosBeallit(cel.I, r); break;
    default: t.BajtBeallit(cel.I, static_cast<uint8_t>(i)); break;
  }
  return true;
}

bool NativTarolasAltalanos(TLokalis& cel, TAdatFajta fajta, int maxHossz, const TErtek& e) {
  if (fajta == TAdatFajta::Egesz && e.Tip == tsEgesz) {  // the common case first
    cel.Def = true;
    cel.E.Tip = tsEgesz;
    cel.E.I = static_cast<int32_t>(e.I);
    return true;
  }
  if (fajta == TAdatFajta::Sztring) {
    if (e.Tip != tsSztring || maxHossz <= 0 || e.S.size() > static_cast<size_t>(maxHossz)) return false;
    cel.Def = true;
    cel.E.Tip = tsSztring;
    cel.E.S = e.S;
    return true;
  }
  int64_t i = 0;
  double r = 0;
  if (!EgyszeruCelErtek(fajta, e, i, r)) return false;
  cel.Def = true;
  switch (fajta) {
    case TAdatFajta::Egesz: cel.E.Tip = tsEgesz; cel.E.I = static_cast<int32_t>(i); break;
    case TAdatFajta::Valos: cel.E.Tip = tsValos; cel.E.R = r; cel.Kerek = true; break;
    case TAdatFajta::Logikai: cel.E.Tip = tsLogikai; cel.E.I = i != 0; break;
    default: cel.E.Tip = tsKarakter; cel.E.I = static_cast<unsigned char>(i); break;
  }
  return true;
}

