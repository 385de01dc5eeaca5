#include "futtatas/NativVegrehajtas.h"

#include <cmath>

#include "adat/UType.h"
#include "futtatas/Futtato.h"
#include "kifejezes/KodKif.h"
#include "kifejezes/UKifKiert.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

const TKodKif* KifRekKod(TFuttato& f, TKifRek& r) {
  if (r.SajatFgvDb > 0 || !f.KodoltKifejezesek) return nullptr;
  if (!r.KodForditva) {
    r.Kod = KodKifForditas(f.P, r.Kifejezes, f.AktUtKodIndex);
    r.KodForditva = true;
  }
  return r.Kod.get();
}

bool NativTarolas(TAdat* cel, const TErtek& e) {
  if (cel == nullptr) return false;
  switch (cel->Fajta()) {
    case TAdatFajta::Egesz:
      if (e.Tip == 1) {
        static_cast<TEgeszAdat*>(cel)->Beallit(static_cast<int32_t>(e.I));
        return true;
      }
      if (e.Tip == 2) {
        // A real is truncated; a result past the range is the text path's
        // overflow message.
        const double t = std::trunc(e.R);
        if (!(t >= -2147483647.0 && t <= 2147483647.0)) return false;
        static_cast<TEgeszAdat*>(cel)->Beallit(static_cast<int32_t>(t));
        return true;
      }
      return false;
    case TAdatFajta::Valos:
      if (e.Tip == 2) {
        static_cast<TValosAdat*>(cel)->Beallit(e.R);
        return true;
      }
      if (e.Tip == 1) {
        static_cast<TValosAdat*>(cel)->Beallit(static_cast<double>(e.I));
        return true;
      }
      return false;
    case TAdatFajta::Logikai:
      if (e.Tip != 4) return false;
      static_cast<TLogikaiAdat*>(cel)->Beallit(e.I != 0);
      return true;
    case TAdatFajta::Karakter:
      if (e.Tip != 3) return false;
      static_cast<TKarakterAdat*>(cel)->Beallit(static_cast<unsigned char>(e.I));
      return true;
    case TAdatFajta::Sztring: {
      auto* sz = static_cast<TSztringAdat*>(cel);
      // A longer value is cut by the text path, which owns that case.
      if (e.Tip != 5 || sz->MaxHossz <= 0 || e.S.size() > static_cast<size_t>(sz->MaxHossz)) return false;
      sz->Beallit(e.S);
      return true;
    }
    default:
      return false;
  }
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
    e.Tip = 4;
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
  if (!KodKifErtek(*k, e) || e.Tip != 4) return false;
  u.ElsoVegrehajtas = false;
  f.Ugras(e.I != 0 ? u.KovUtSsz : u.KovUtSszHamis);
  return true;
}
