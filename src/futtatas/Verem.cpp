#include "futtatas/Verem.h"

#include "adat/FajlValtozo.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "futtatas/FajlUtasitas.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

void TSFgvRec::Alaphelyzet() {
  SajatFgvHivas.clear();
  KifRek = TKifRek{};
  erTip = 0;
  erSt.clear();
  HivoAktIndex = -1;
  HivoVanJobbOldal = false;
}

TVeremElem::TVeremElem(const TProjekt& p, int hivoKodIndex, int hivoUtIndex, int hivottKodIndex,
                       TLista<TValtozo> hivoValtozok)
    : HivoKodIndex(hivoKodIndex),
      HivoUtIndex(hivoUtIndex),
      HivottKodIndex(hivottKodIndex),
      HivoValtozok(std::move(hivoValtozok)),
      P(const_cast<TProjekt*>(&p)) {
  const TSzubrutinFejUtasitas* fej = SzubrutinFej(p, hivottKodIndex);
  SFgv = fej != nullptr && !fej->Eljaras;
}

TVeremElem::~TVeremElem() { FajlKotesekOldasa(); }

void TVeremElem::FajlKotesekOldasa() {
  // Latest binding first, so a name bound twice ends with its own object.
  for (auto it = FajlKotesek.rbegin(); it != FajlKotesek.rend(); ++it) {
    TFajlParKotes& k = *it;
    if (!k.Sajat && k.Elozo == nullptr) continue;
    if (k.Modul < 0 || k.Modul >= P->ModulDb()) {
      // The modules are gone; the parameter object has nowhere to return.
      k.Sajat.reset();
      continue;
    }
    TLista<TValtozo>& lista = P->Modulok[k.Modul].Valtozok;
    const int i = lista.IndexOf(k.Nev);
    if (i < 0 || lista.Obj(i) != k.Idegen) {
      static const std::string kUzenet = B("A fájlparaméter (%s) nem található a visszakötéskor!");
      Ejnye(Fmt(kUzenet, k.Nev));
      k.Sajat.reset();
      continue;
    }
    (void)lista.ObjKivesz(i).release();  // the caller's object: owned by the caller's list
    TValtozo* vissza = k.Sajat ? k.Sajat.get() : k.Elozo;
    lista.ObjBeallit(i, k.Sajat ? std::move(k.Sajat) : std::unique_ptr<TValtozo>(k.Elozo));
    FajlUtasitasKotes(*P, k.Modul, k.Nev, dynamic_cast<TFajlValtozo*>(vissza));
  }
  FajlKotesek.clear();
}

void TVerem::VeremMelysegBeallit(int veremMelyseg) {
  if (veremMelyseg > kMaxMelyseg) {
    Ejnye(B("A veremmélység meghaladja a megengedett korlátot!"));
    return;
  }
  VeremMelyseg = veremMelyseg;
}

std::string TVerem::Push(std::unique_ptr<TVeremElem> elem) {
  // ">=" also keeps a depth below 1 inside the array.
  if (VeremMut >= VeremMelyseg || VeremMut >= kMaxMelyseg) return B("Veremtúlcsordulás!");
  ++VeremMut;
  Elemek[VeremMut] = std::move(elem);
  return {};
}

std::string TVerem::Pop(std::unique_ptr<TVeremElem>& elem) {
  if (VeremMut <= 0) return B("Üres a verem!");
  elem = std::move(Elemek[VeremMut]);
  --VeremMut;
  return {};
}

void TVerem::Urites() {
  // Top down, so the file entries are given back in reverse order of lending.
  for (int i = kMaxMelyseg; i >= 1; --i) Elemek[i].reset();
  VeremMut = 0;
}
