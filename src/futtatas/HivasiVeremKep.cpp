#include "futtatas/HivasiVeremKep.h"

#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "futtatas/FigyeloFa.h"
#include "futtatas/Futtato.h"
#include "futtatas/Verem.h"
#include "kifejezes/UKifKiert.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {

int UtasitasSora(const TProjekt& p, int modul, int ut) {
  if (modul < 0 || modul >= p.ModulDb()) return -1;
  const auto& l = p.Program.Modulok[modul].Utasitasok;
  return ut >= 0 && ut < l.Count() && l.Obj(ut) ? l.Obj(ut)->Sor : -1;
}

// "N: 3" as the watch tree writes a value (its first line for a structure).
std::string ErtekSzoveg(const std::string& azon, const TAdat* adat) {
  TFigyeloFa fa;
  int db = 0;
  AdatToFa(azon, adat, fa, db, {}, -1, 0, true);
  return fa.Ures() ? BelsoToUtf8(azon) : fa.Szoveg(0);
}

// The parameters of module m with the values of one activation: the live
// variables, or the copies an outer activation's call saved (mentett).
std::string Parameterek(const TProjekt& p, int m, const TLista<TValtozo>* mentett) {
  const TSzubrutinFejRec* fej = m > 0 ? SzubrutinFej(p.Program, m) : nullptr;
  if (!fej) return {};
  std::string l;
  for (const TValtozo* par : fej->FormPar) {
    if (!par) continue;
    const TValtozo* v = par;
    if (mentett)
      if (const TValtozo* s = mentett->Keres(par->Azon)) v = s;
    if (!l.empty()) l += ", ";
    l += ErtekSzoveg(par->Azon, v->Ertek());
  }
  return l;
}

}  // namespace

std::vector<THivasAdat> HivasiVeremAdatai(const TFuttato& f) {
  std::vector<THivasAdat> v;
  if (!f.Fut || !f.Verem) return v;
  const TProjekt& p = f.P;
  // Frames from the innermost: the current module, then each call's caller.
  struct TKeret {
    int Modul, Sor;
    const TLista<TValtozo>* Mentett;
  };
  std::vector<TKeret> keretek{{f.AktUtKodIndex, UtasitasSora(p, f.AktUtKodIndex, f.AktUtIndex), nullptr}};
  for (int i = f.Verem->VeremMut; i >= 1; --i) {
    const TVeremElem* e = f.Verem->Elemek[static_cast<size_t>(i)].get();
    // A finished call whose caller is current again adds no frame of its own.
    if (!e || e->Befejezett) continue;
    keretek.push_back({e->HivoKodIndex, UtasitasSora(p, e->HivoKodIndex, e->HivoUtIndex), &e->HivoValtozok});
  }
  for (size_t k = 0; k < keretek.size(); ++k) {
    const TKeret& kr = keretek[k];
    if (kr.Modul < 0 || kr.Modul >= p.ModulDb()) continue;
    // A module's variables are shared by its activations: the live values
    // belong to its innermost one, an outer one's were saved at its call.
    bool belsoAzonos = false;
    for (size_t j = 0; j < k; ++j) belsoAzonos |= keretek[j].Modul == kr.Modul;
    const TLista<TValtozo>* mentett = belsoAzonos ? kr.Mentett : nullptr;
    v.push_back({kr.Modul, kr.Sor, p.ModulNev(kr.Modul), Parameterek(p, kr.Modul, mentett)});
  }
  return v;
}
