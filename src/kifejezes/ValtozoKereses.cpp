/*
 * Resolves a name to a variable, its type ordinal or its class. Variable look-ups try the
 * fictitious variables first, then the given module, then module 0, so a module's variable hides
 * the main program's; the classification adds constants, record fields and subroutines.
 */
#include "kifejezes/ValtozoKereses.h"

#include "adat/Tipus.h"
#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "kifejezes/Kornyezet.h"
#include "nyelv/Azonosito.h"

TValtozo* FiktivValtozo(const TKornyezet& p, std::string_view nev) {
  // Every fictitious name is longer than a declared identifier may be.
  if (nev.size() <= static_cast<size_t>(kAzonositoMaxHossz) || p.FValtHiv.Ures()) return nullptr;
  return p.FValtHiv.Keres(nev);
}

TValtozo* ValtozoKeresObj(const TKornyezet& p, std::string_view nev, int modul) {
  if (TValtozo* f = FiktivValtozo(p, nev)) return f;
  if (modul < 0 || modul >= p.ModulDb()) return nullptr;
  if (TValtozo* v = p.ModulValtozok(modul).Keres(nev)) return v;
  if (modul > 0) return p.ModulValtozok(0).Keres(nev);
  return nullptr;
}

int ValtozoTipSsz(const TValtozo& v) {
  // A base ordinal that is not positive falls through to the value; without a value the result is
  // 0.
  if (v.Tipus && v.Tipus->AlapTipSsz > 0) return v.Tipus->AlapTipSsz;
  const TAdat* a = v.Ertek();
  return a ? AdatTipSsz(a) : 0;
}

int ValtozoTipus(const TKornyezet& p, std::string_view nev, int modul, bool& fiktiv) {
  fiktiv = false;
  if (TValtozo* f = FiktivValtozo(p, nev)) {
    fiktiv = true;
    return ValtozoTipSsz(*f);
  }
  TValtozo* v = ValtozoKeresObj(p, nev, modul);
  return v ? ValtozoTipSsz(*v) : 0;
}

bool RekordMezoNev(const TKornyezet& p, std::string_view nev, bool ell) {
  for (const auto& e : p.Tipusok) {
    const TTipus* tp = e.Obj.get();
    if (!tp || tp->AlapTipSsz != tsRekord) continue;
    std::string_view d = tp->TipusLeiras;
    size_t pv = d.find(';');
    while (pv != std::string_view::npos) {
      size_t kov = d.find(';', pv + 1);
      // In "R;NEV T1;KOR T2" the separators are at 1 and 8, so six characters from 2 give "NEV
      // T1"; the last field runs to the end.
      std::string_view mezo = d.substr(pv + 1, kov == std::string_view::npos ? std::string_view::npos : kov - pv - 1);
      size_t sz = mezo.find(' ');
      std::string_view mnev = mezo.substr(0, sz);
      if (mnev == nev) {
        if (!ell) return true;
        std::string_view tipus = sz == std::string_view::npos ? std::string_view() : mezo.substr(sz + 1);
        int k = TipusSorszam(p, tipus);
        // Another type does not end the search: a different record may have an indexable field of
        // the same name.
        if (k == tsSztring || k == tsTomb || k == tsRovidSztring) return true;
      }
      pv = kov;
    }
  }
  return false;
}

int AzonositoBesorolas(const TKornyezet& p, std::string_view t, std::string_view i, int poz, int modul) {
  int db = 0, masik = 0;
  bool mezo = false;
  if (p.Konstansok.IndexOf(i) >= 0) {
    ++db;
    masik = 1;
  }
  bool fikt = false;
  // The second test also counts an existing variable whose type ordinal is 0.
  if (ValtozoTipus(p, i, modul, fikt) > 0 || ValtozoKeresObj(p, i, modul)) {
    ++db;
    masik = 2;
  }
  if (RekordMezoNev(p, i, false)) {
    ++db;
    mezo = true;
  }
  if (p.Szubrutinok.IndexOf(i) >= 0) {
    ++db;
    masik = 4;
  }
  if (db == 0) return 0;
  if (db == 1) return mezo ? 3 : masik;
  // In "A.NEV[1]" NEV has poz 3, so t[1] is the dot and the field wins; otherwise the other class
  // does.
  if (db == 2 && mezo) return (poz > 1 && static_cast<size_t>(poz) - 2 < t.size() && t[poz - 2] == '.') ? 3 : masik;
  return 5;
}
