/*
 * Copies the run-time fields of a module's active statements into a TModulAllapot and writes them
 * back later, so that an inner activation can use the same statement objects. AktivAllapotMentes
 * picks the current statement and the for loops around it, and Mentes copies each.
 * ModulAllapotVisszaallitas finds the statements again by index. Both directions rely on
 * KifRekekBejarasa visiting the records in the same order.
 */
#include "futtatas/UtasitasAllapot.h"

#include "utasitas/Utasitas.h"

namespace {

// Null for a statement kind without an AktIndex: the saved value then stays 0 and nothing is
// written back.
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
    a.veI = f->veI;
    a.leI = f->leI;
    a.EgeszHatarok = f->EgeszHatarok;
    // The condition text contains the end value, so an inner activation with another bound would
    // overwrite it.
    a.FeltKif = f->FeltRek.Kifejezes;
    a.Novekvo = f->Novekvo;
    a.Indul = f->Indul;
  }
  KifRekekBejarasa(u, [&](TKifRek& r) {
    // The values are matched by position: their order must be that of the fields in
    // TKifRekAllapot.
    a.Rekek.push_back({r.AktKifejezes, r.ElsoKiertekeles, r.EgyValtHiv, r.KarInd, r.Kiertekelt, r.VHivAdat,
                       r.KifejezesErt, r.KifejezesTip, r.KifejezesTipLeir, r.KiertSajatFgvHivasDb, r.Frissit,
                       r.Folytatas, r.SzovegHivasban});
  });
  return a;
}

// Moves the texts out of a, so a saved state can be put back only once.
void Visszaallitas(TUtasitas& u, TUtasitasAllapot& a) {
  u.ElsoVegrehajtas = a.ElsoVegrehajtas;
  if (int* i = AktIndexe(u)) *i = a.AktIndex;
  if (auto* e = Mint<TErtekadoUtasitas>(&u)) e->VanJobbOldal = a.VanJobbOldal;
  if (auto* f = Mint<TForUtasitas>(&u)) {
    f->ke = std::move(a.ke);
    f->ve = std::move(a.ve);
    f->le = std::move(a.le);
    f->veI = a.veI;
    f->leI = a.leI;
    f->EgeszHatarok = a.EgeszHatarok;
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
      r.Folytatas = std::move(m.Folytatas);
      r.SzovegHivasban = m.SzovegHivasban;
    }
    ++k;
  });
}

// A call from the right side of an assignment is resumed from the call
// stack's own record of it (the calling expression's state, AktIndex,
// VanJobbOldal), and its targets start afresh unless they hold calls
// themselves: nothing of it needs putting aside.
bool VeremMentiMeg(const TUtasitas& u) {
  const auto* e = Mint<TErtekadoUtasitas>(&u);
  if (!e || e->VanJobbOldal || e->RekordErtekadas) return false;
  for (const TKifRek& r : e->ValtHiv)
    if (r.SajatFgvDb > 0) return false;
  return true;
}

}  // namespace

TModulAllapot AktivAllapotMentes(const TLista<TUtasitas>& utasitasok, int akt) {
  TModulAllapot allapot;
  if (akt < 0 || akt >= utasitasok.Count() || !utasitasok.Obj(akt)) return allapot;
  if (!VeremMentiMeg(*utasitasok.Obj(akt))) allapot.emplace_back(akt, Mentes(*utasitasok.Obj(akt)));
  // The statements before it at a smaller depth head the blocks around it.
  int melyseg = utasitasok.Obj(akt)->Melyseg;
  // melyseg drops with each block head found. With a for at depth 0, an if and a for at depth 1
  // and the current statement at depth 2, the inner for is saved, the if is passed over as not
  // shallower than 1, and the outer for is saved and ends the walk.
  for (int i = akt - 1; i >= 0 && melyseg > 0; --i) {
    TUtasitas* u = utasitasok.Obj(i);
    if (!u || u->Melyseg >= melyseg) continue;
    melyseg = u->Melyseg;
    if (Ez<TForUtasitas>(u)) allapot.emplace_back(i, Mentes(*u));
  }
  return allapot;
}

void ModulAllapotVisszaallitas(const TLista<TUtasitas>& utasitasok, TModulAllapot& allapot) {
  for (auto& [i, a] : allapot)
    if (i >= 0 && i < utasitasok.Count() && utasitasok.Obj(i)) Visszaallitas(*utasitasok.Obj(i), a);
}
