/*
 * Keeps the interpreter's active calls on a bounded stack and, for a finished call, puts back the
 * file variables that it had bound. Elements are owned by the array; Push takes ownership and Pop
 * gives it away. Slot 0 stays unused, so VeremMut is both the number of elements and the index of
 * the top one.
 */
#include "futtatas/Verem.h"

#include "adat/FajlValtozo.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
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
      HivoValtozok(std::move(hivoValtozok)) {
  // No header at hivottKodIndex leaves SFgv false, the same as for a procedure.
  const TSzubrutinFejRec* fej = SzubrutinFej(p.Program, hivottKodIndex);
  SFgv = fej != nullptr && !fej->Eljaras;
}

TVeremElem::~TVeremElem() = default;

void TVeremElem::FajlKotesekOldasa(TProgram& p) {
  // Reverse order matters when one parameter was bound twice: the oldest Elozo must be the last
  // one written.
  for (auto it = FajlKotesek.rbegin(); it != FajlKotesek.rend(); ++it) {
    if (it->Modul < 0 || it->Modul >= p.ModulDb()) continue;
    const TLista<TValtozo>& lista = p.Modulok[it->Modul].Valtozok;
    auto* v = it->Index >= 0 && it->Index < lista.Count() ? dynamic_cast<TFajlValtozo*>(lista.Obj(it->Index)) : nullptr;
    if (v && v->KulsoFajl() == it->Kotott) v->KulsoFajlBeallit(it->Elozo);
  }
  // Clearing the list makes a second call do nothing.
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
  // On an empty stack the caller's elem is left untouched.
  if (VeremMut <= 0) return B("Üres a verem!");
  elem = std::move(Elemek[VeremMut]);
  --VeremMut;
  return {};
}

void TVerem::Urites() {
  for (auto& e : Elemek) e.reset();
  VeremMut = 0;
}
