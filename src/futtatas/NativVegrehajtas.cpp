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

const TKodKif* KifRekKod(TFuttato& f, TKifRek& r) {
  if (r.SajatFgvDb > 0 || !f.KodoltKifejezesek) return nullptr;
  if (!r.KodForditva) {
    r.Kod = KodKifForditas(f.P.Program, r.Kifejezes, f.AktUtKodIndex);
    r.KodForditva = true;
  }
  return r.Kod.get();
}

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

bool NativTarolas(TAdat* cel, const TErtek& e) {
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

bool NativErtekadas(TFuttato& f, TErtekadoUtasitas& u) {
  if (!u.ElsoVegrehajtas || u.RekordErtekadas || u.ValtHiv.size() != 1) return false;
  const TKodKif* bal = KifRekKod(f, u.ValtHiv[0]);
  if (bal == nullptr) return false;
  thread_local TErtek e;
  if (const TKodKif* jobb = KifRekKod(f, u.KifRek)) {
    if (!KodKifErtek(*jobb, e)) return false;
  } else if (f.KodoltKifejezesek && u.KifRek.SajatFgvDb <= 0 &&
             (u.KifRek.Kifejezes == "igaz" || u.KifRek.Kifejezes == "hamis")) {
    // A lone logical literal: the stored value's text is the same either way.
    e.Tip = tsLogikai;
    e.I = u.KifRek.Kifejezes == "igaz" ? 1 : 0;
  } else {
    return false;
  }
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
  const TKodKif* k = KifRekKod(f, u.FeltRek);
  if (k == nullptr) return false;
  thread_local TErtek e;
  if (!KodKifErtek(*k, e) || e.Tip != tsLogikai) return false;
  u.ElsoVegrehajtas = false;
  f.Ugras(e.I != 0 ? u.KovUtSsz : u.KovUtSszHamis);
  return true;
}

// The integer loop's step and test without the analyser: the loop variable
// is an integer and so are the end and the step, so "I+le" and "I<=ve" give
// what the analyser would. A step past the integer range is the integer
// rules' overflow, downwards as upwards.
namespace {

TEgeszAdat* EgeszCiklusValtozo(TForUtasitas& u) {
  if (u.Fajta != TUtFajta::ForEgesz) return nullptr;
  TAdat* a = u.cv->Ertek();
  if (!a || a->Fajta() != TAdatFajta::Egesz || !a->Definialt) return nullptr;
  return static_cast<TEgeszAdat*>(a);
}

}  // namespace

bool EgeszFeltetel(TFuttato& f, TForUtasitas& u) {
  TEgeszAdat* a = EgeszCiklusValtozo(u);
  if (!a || !u.EgeszHatarok) return false;
  f.Ugras((u.Novekvo ? a->Adat <= u.veI : a->Adat >= u.veI) ? u.KovUtSsz : u.KovUtSszHamis);
  return true;
}

// True when the step was taken here; h then tells its fault, if any.
bool EgeszLeptetes(TFuttato& f, TForUtasitas& u, TEgeszHiba& h) {
  TEgeszAdat* a = EgeszCiklusValtozo(u);
  if (!a || !u.EgeszHatarok) return false;
  int64_t uj = 0;
  h = EgeszSzamitas(TEgeszMuvelet::Plusz, a->Adat, u.leI, uj);
  if (h != TEgeszHiba::Nincs) return true;
  a->Beallit(static_cast<int32_t>(uj));
  f.Ugras((u.Novekvo ? a->Adat <= u.veI : a->Adat >= u.veI) ? u.KovUtSsz : u.KovUtSszHamis);
  return true;
}

bool NativForLepes(TFuttato& f, TForUtasitas& u) {
  // Only a loop under way: entering one takes the dispatcher's steps, and an
  // overflow (nothing changed then) is the dispatcher's to report.
  if (u.ElsoVegrehajtas || u.AktIndex <= 3 || u.Indul || !u.cv) return false;
  TEgeszHiba h = TEgeszHiba::Nincs;
  return EgeszLeptetes(f, u, h) && h == TEgeszHiba::Nincs;
}

long NativSzakasz(TFuttato& f, long maxLepes) {
  if (f.AktUtKodIndex < 0 || f.AktUtKodIndex >= f.P.ModulDb()) return 0;
  const auto& lista = f.P.Program.Modulok[static_cast<size_t>(f.AktUtKodIndex)].Utasitasok;
  long n = 0;
  while (n < maxLepes) {
    const int i = f.AktUtIndex;
    if (i < 0 || i >= lista.Count()) break;
    TUtasitas* u = lista.Obj(i);
    bool kesz = false;
    switch (u->Fajta) {
      case TUtFajta::Ertekado: kesz = NativErtekadas(f, static_cast<TErtekadoUtasitas&>(*u)); break;
      case TUtFajta::If:
      case TUtFajta::ElseIf:
      case TUtFajta::Else:
      case TUtFajta::While:
      case TUtFajta::Until: kesz = NativFeltetel(f, static_cast<TFeltetelesUtasitas&>(*u)); break;
      case TUtFajta::ForEgesz: kesz = NativForLepes(f, static_cast<TForUtasitas&>(*u)); break;
      case TUtFajta::Repeat:
        f.Ugras(u->KovUtSsz);
        kesz = true;
        break;
      default: break;
    }
    if (!kesz) break;
    ++n;
    ++f.LepesDb;
    // What the run loop does between steps is its own: a stop request, the
    // module's end, a breakpoint ahead.
    if (f.FutasLeallitasKell || f.AktUtIndex < 0 || f.AktUtIndex >= lista.Count() ||
        lista.Obj(f.AktUtIndex)->Torespont)
      break;
  }
  return n;
}
