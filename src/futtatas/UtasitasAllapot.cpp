#include "futtatas/UtasitasAllapot.h"

#include "utasitas/Utasitas.h"

namespace {

int* AktIndexe(TUtasitas& u) {
  if (auto* e = Mint<TErtekadoUtasitas>(&u)) return &e->AktIndex;
  if (auto* b = Mint<TBeolvasoUtasitas>(&u)) return &b->AktIndex;
  if (auto* k = Mint<TKiiroUtasitas>(&u)) return &k->AktIndex;
  if (auto* f = Mint<TForUtasitas>(&u)) return &f->AktIndex;
  if (auto* h = Mint<TEljarasHivasUtasitas>(&u)) return &h->AktIndex;
  return nullptr;
}

TUtasitasAllapot Mentes(TUtasitas& u) {
  TUtasitasAllapot a;
  a.ElsoVegrehajtas = u.ElsoVegrehajtas;
  if (const int* i = AktIndexe(u)) a.AktIndex = *i;
  if (const auto* e = Mint<TErtekadoUtasitas>(&u)) a.VanJobbOldal = e->VanJobbOldal;
  if (const auto* f = Mint<TForUtasitas>(&u)) {
    a.ke = f->ke;
    a.ve = f->ve;
    a.le = f->le;
    a.FeltKif = f->FeltRek.Kifejezes;
    a.Novekvo = f->Novekvo;
    a.Indul = f->Indul;
  }
  KifRekekBejarasa(u, [&](TKifRek& r) {
    a.Rekek.push_back({r.AktKifejezes, r.ElsoKiertekeles, r.EgyValtHiv, r.KarInd, r.Kiertekelt, r.VHivAdat,
                       r.KifejezesErt, r.KifejezesTip, r.KifejezesTipLeir, r.KiertSajatFgvHivasDb, r.Frissit});
  });
  return a;
}

void Visszaallitas(TUtasitas& u, TUtasitasAllapot& a) {
  u.ElsoVegrehajtas = a.ElsoVegrehajtas;
  if (int* i = AktIndexe(u)) *i = a.AktIndex;
  if (auto* e = Mint<TErtekadoUtasitas>(&u)) e->VanJobbOldal = a.VanJobbOldal;
  if (auto* f = Mint<TForUtasitas>(&u)) {
    f->ke = std::move(a.ke);
    f->ve = std::move(a.ve);
    f->le = std::move(a.le);
    f->FeltRek.Kifejezes = std::move(a.FeltKif);
    f->Novekvo = a.Novekvo;
    f->Indul = a.Indul;
  }
  size_t k = 0;
  KifRekekBejarasa(u, [&](TKifRek& r) {
    if (k < a.Rekek.size()) {
      TKifRekAllapot& m = a.Rekek[k];
      r.AktKifejezes = std::move(m.AktKifejezes);
      r.ElsoKiertekeles = m.ElsoKiertekeles;
      r.EgyValtHiv = m.EgyValtHiv;
      r.KarInd = m.KarInd;
      r.Kiertekelt = m.Kiertekelt;
      r.VHivAdat = m.VHivAdat;
      r.KifejezesErt = std::move(m.KifejezesErt);
      r.KifejezesTip = m.KifejezesTip;
      r.KifejezesTipLeir = std::move(m.KifejezesTipLeir);
      r.KiertSajatFgvHivasDb = m.KiertSajatFgvHivasDb;
      r.Frissit = m.Frissit;
    }
    ++k;
  });
}

}  // namespace

TModulAllapot ModulAllapotMentes(const TLista<TUtasitas>& utasitasok) {
  TModulAllapot allapot;
  allapot.reserve(utasitasok.Count());
  for (int i = 0; i < utasitasok.Count(); ++i) {
    TUtasitas* u = utasitasok.Obj(i);
    allapot.push_back(u ? Mentes(*u) : TUtasitasAllapot{});
  }
  return allapot;
}

void ModulAllapotVisszaallitas(const TLista<TUtasitas>& utasitasok, TModulAllapot& allapot) {
  const int n = std::min(utasitasok.Count(), static_cast<int>(allapot.size()));
  for (int i = 0; i < n; ++i)
    if (TUtasitas* u = utasitasok.Obj(i)) Visszaallitas(*u, allapot[i]);
}
