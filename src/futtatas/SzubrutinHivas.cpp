#include "futtatas/SzubrutinHivas.h"

#include <utility>

#include "adat/FajlValtozo.h"
#include "adat/TipusLeiras.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "futtatas/NativHivas.h"
#include "futtatas/NativVegrehajtas.h"
#include "futtatas/Futtato.h"
#include "futtatas/UtasitasHaladas.h"
#include "futtatas/Verem.h"
#include "kifejezes/KodKif.h"
#include "kifejezes/KodKifProgram.h"
#include "kifejezes/SzovegesHivatkozas.h"
#include "kifejezes/Operandus.h"
#include "kifejezes/ValtozoHivatkozas.h"
#include "ellenorzes/SzubrutinFej.h"
#include "nyelv/USeged.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {


bool FajlTipus(int tip) { return tip == tsSzovFajl || tip == tsTipFajl; }

bool AzonositoKarakter(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u >= 0xC0;
}

// An internal-consistency report that also stops the run: going on would
// repeat the same statement for ever.
std::string BelsoHiba(const std::string& szoveg) {
  Ejnye(szoveg);
  return szoveg;
}

// The callee module of a call text: the identifier before its "(".
int HivottModul(const TProgram& p, std::string_view h, std::string_view& nev) {
  const size_t ny = h.find('(');
  nev = Trim(h.substr(0, ny == std::string_view::npos ? h.size() : ny));
  return p.Szubrutinok.IndexOf(nev) + 1;
}

// The actual-parameter texts of a call text "NAME(a,b,...)".
bool HivasParameterei(std::string_view h, std::vector<std::string>& aktualis) {
  aktualis.clear();
  const size_t ny = h.find('(');
  const std::string_view t = TrimRight(h);
  if (ny == std::string_view::npos || t.size() < ny + 2 || t.back() != ')') return false;
  bool zaroVesszo = false;
  return ListaFelbontas(t.substr(ny + 1, t.size() - ny - 2), false, zaroVesszo, aktualis).empty();
}

// Replaces the own-function call in kif (the innermost bracket group, as the
// analyser found it and left it in f, and the function name before it) by
// the result literal; f then says where the next analysis goes on. False
// when the call cannot be found there.
bool HivasBehelyettesites(std::string& kif, std::string_view fgvNev, std::string_view ert, int tip,
                          TKifFolytatas& f) {
  size_t kezd = 0, veg = 0;
  const bool ismert = f.Van && f.Zarojelek.Talalt(kezd, veg) && kezd < veg && veg < kif.size();
  if (!ismert && !f.Zarojelek.Kovetkezo(kif, kezd, veg)) return false;
  if (kif[kezd] != '(' || kezd < fgvNev.size()) return false;
  const size_t nevKezd = kezd - fgvNev.size();
  if (!AzonosKulcs(std::string_view(kif).substr(nevKezd, fgvNev.size()), fgvNev)) return false;
  if (nevKezd > 0 && AzonositoKarakter(kif[nevKezd - 1])) return false;
  const size_t hossz = kif.size();
  EredmenyBeiras(kif, static_cast<int>(nevKezd) + 1, static_cast<int>(veg) + 1, tip, ert);
  f.Zarojelek.Csere(kif, hossz);
  return true;
}

// One actual parameter after the first pass.
struct TAktualis {
  bool Hivatkozas = false;
  TAdat* Adat = nullptr;            // a reference: its value object
  std::unique_ptr<TAdat> Masolat;   // an input reference: its value as it was before the call
  std::string Ert;                  // a value: its value text
  TFajlValtozo* Fajl = nullptr;     // a file parameter: the caller's file variable
};

// Binds the callee's file parameter to the caller's file variable for the call.
void FajlParameterKotes(TProgram& p, int modul, const TValtozo& formalis, TFajlValtozo* idegen,
                        TVeremElem& e) {
  const TLista<TValtozo>& lista = p.Modulok[modul].Valtozok;
  const int i = lista.IndexOf(formalis.Azon);
  auto* par = i >= 0 ? dynamic_cast<TFajlValtozo*>(lista.Obj(i)) : nullptr;
  if (par == nullptr) {
    Ejnye(Fmt(B("A fájlparaméter (%s) nem található a hívott modulban!"), formalis.Azon));
    return;
  }
  TFajlParKotes k;
  k.Modul = modul;
  k.Index = i;
  k.Elozo = par->KulsoFajl();
  par->KulsoFajlBeallit(idegen);
  k.Kotott = par->KulsoFajl();
  e.FajlKotesek.push_back(k);
}

// The statement in hand of module c's latest activation: the current one
// when c is current, else the one a call on the stack returns to; -1 when c
// has no activation in progress.
int AktivUtasitas(const TFuttato& f, int c) {
  if (c == f.AktUtKodIndex) return f.AktUtIndex;
  for (int i = f.Verem->VeremMut; i >= 1; --i)
    if (f.Verem->Elemek[i] && f.Verem->Elemek[i]->HivoKodIndex == c) return f.Verem->Elemek[i]->HivoUtIndex;
  return -1;
}

}  // namespace

std::string ParameterAtadas(TProjekt& p, int hivo, const TSzubrutinFejRec& fej,
                            const std::vector<std::string>& aktualis, TVeremElem& e) {
  const size_t n = fej.FormPar.size();
  if (aktualis.size() != n) {
    return BelsoHiba(Fmt(B("A(z) %s hívásában az aktuális paraméterek száma (%d) eltér a formálisakétól (%d)!"),
                         fej.szAzon, static_cast<int>(aktualis.size()), static_cast<int>(n)));
  }
  std::vector<TAktualis> a(n);

  // Pass 1: every actual is evaluated in the caller's module before anything
  // of the callee changes (in a recursive call the two are the same module).
  for (size_t i = 0; i < n; ++i) {
    const TValtozo* formalis = fej.FormPar[i];
    if (formalis == nullptr) return BelsoHiba(Fmt(B("Hiányzó formális paraméter (%d. elem)!"), static_cast<int>(i) + 1));
    const bool out = i < fej.FormParOut.size() && fej.FormParOut[i];
    if (FajlTipus(ValtozoTipSsz(*formalis))) {
      TValtozo* v = ValtozoKeresObj(p.Program, Trim(aktualis[i]), hivo);
      a[i].Fajl = dynamic_cast<TFajlValtozo*>(v);
      if (a[i].Fajl == nullptr)
        return BelsoHiba(Fmt(B("Az aktuális paraméter (%s) nem fájlváltozó!"), aktualis[i]));
      continue;
    }
    std::string formaiHiba;
    const bool hivatkozas = EgyValtozoHivatkozas(p.Program, aktualis[i], hivo, formaiHiba);
    if (!formaiHiba.empty())
      Ejnye(Fmt(B("Formai hiba (%s) van egy paraméterben (%s) futtatáskor!"), formaiHiba, aktualis[i]));
    TKifEredmenyRek er;
    std::string hiba = KifKiertFuttatas(p.Program, aktualis[i], false, false, er, hivo, !hivatkozas);
    if (!hiba.empty()) return hiba;
    // One character of a string is handed over by value: it has no object.
    if (hivatkozas && !out && (er.erTipSsz == 53 || er.erAdat == nullptr)) {
      hiba = KifKiertFuttatas(p.Program, aktualis[i], false, false, er, hivo, true);
      if (!hiba.empty()) return hiba;
      a[i].Hivatkozas = false;
    } else {
      a[i].Hivatkozas = hivatkozas;
    }
    if (!er.erSajatFgvHivas.empty()) {
      return BelsoHiba(Fmt(B("Saját függvényhívás (%s) maradt egy paraméterben (%s) futtatáskor!"),
                           er.erSajatFgvHivas, aktualis[i]));
    }
    if (out && !a[i].Hivatkozas)
      return Fmt(B("Az aktuális paraméterlista %d. eleme nem változóhivatkozás!"), static_cast<int>(i) + 1);
    a[i].Adat = er.erAdat;
    a[i].Ert = std::move(er.erErt);
    // A value is converted as an assignment converts it: 2147483648 for an
    // integer parameter overflows, 0x5 for a real one is 5.
    if (!a[i].Hivatkozas) {
      hiba = SzamTarolas(ValtozoTipSsz(*formalis), er.erTipSsz, a[i].Ert);
      if (!hiba.empty()) return hiba;
    }
    // An input reference is copied now: a later parameter may name a variable
    // that an earlier one overwrites in pass 2 (P(N-1,Y,X) in a recursive P).
    if (a[i].Hivatkozas && !out && a[i].Adat != nullptr && formalis->Tipus != nullptr) {
      a[i].Masolat = AdatLetrehozas(p.Program, "", formalis->Tipus->TipusLeiras);
      if (a[i].Masolat) AdatAtrak(a[i].Adat, a[i].Masolat.get());
    }
  }

  // Pass 2.
  for (size_t i = 0; i < n; ++i) {
    TValtozo* formalis = fej.FormPar[i];
    const bool out = i < fej.FormParOut.size() && fej.FormParOut[i];
    if (a[i].Fajl != nullptr) {
      FajlParameterKotes(p.Program, fej.SzubKodIndex, *formalis, a[i].Fajl, e);
    } else if (out) {
      // The parameter is the actual's storage for the whole call.
      formalis->KulsoAdat = a[i].Adat;
    } else if (a[i].Hivatkozas) {
      AdatAtrak(a[i].Masolat ? a[i].Masolat.get() : a[i].Adat, formalis->Ertek());
    } else if (TAdat* cel = formalis->Ertek()) {
      cel->AdatBeallitas(a[i].Ert);
    }
  }
  return {};
}

std::string SzubrutinHivasKezdes(TFuttato& f, std::string_view h, TKifRek* r) {
  TProjekt& p = f.P;
  std::string_view nev;
  const int c = HivottModul(p.Program, h, nev);
  const TSzubrutinFejRec* fej = c > 0 ? SzubrutinFej(p.Program, c) : nullptr;
  if (fej == nullptr) return BelsoHiba(Fmt(B("A hívott szubrutin (%s) nem létezik!"), nev));

  const int k = f.AktUtKodIndex;
  auto e = std::make_unique<TVeremElem>(p, k, f.AktUtIndex, c, ValtozoMasolatok(p, k));
  if (k > 0) {
    const auto& valtozok = p.Program.Modulok[k].Valtozok;
    e->HivoKotesek.reserve(valtozok.Count());
    for (const auto& v : valtozok) e->HivoKotesek.push_back(v.Obj ? v.Obj->KulsoAdat : nullptr);
  }
  if (const int akt = AktivUtasitas(f, c); akt >= 0) {
    e->HivottAllapot = AktivAllapotMentes(p.Program.Modulok[c].Utasitasok, akt);
    e->HivottAllapotMentve = true;
  }
  if (e->SFgv) {
    TSFgvRec& s = e->SFgvRec;
    s.SajatFgvHivas = std::string(h);
    s.erTip = 0;
    s.erSt.clear();
    if (const auto* ea = Mint<TErtekadoUtasitas>(f.AktUtasitas())) {
      s.HivoAktIndex = ea->AktIndex;
      s.HivoVanJobbOldal = ea->VanJobbOldal;
    } else {
      s.HivoAktIndex = -1;
      s.HivoVanJobbOldal = false;
    }
    if (r) {
      // All of r but its text, which follows once the element is on the stack.
      std::string szoveg = std::move(r->AktKifejezes);
      r->AktKifejezes.clear();
      s.KifRek = *r;
      r->AktKifejezes = std::move(szoveg);
    }
  }
  TVeremElem* elem = e.get();
  std::string hiba = f.Verem->Push(std::move(e));
  if (!hiba.empty()) return hiba;
  const bool szovegVele = r && elem->SFgv;
  if (szovegVele) {
    // The text can be long and nothing reads it in r until the result is
    // back: it is moved, not copied.
    elem->SFgvRec.KifRek.AktKifejezes = std::move(r->AktKifejezes);
    r->AktKifejezes.clear();
    r->SzovegHivasban = true;
  }

  std::vector<std::string> aktualis;
  if (!HivasParameterei(h, aktualis))
    hiba = BelsoHiba(Fmt(B("A hívás (%s) paraméterei nem bonthatók fel!"), h));
  else
    hiba = ParameterAtadas(p, k, *fej, aktualis, *elem);
  if (!hiba.empty() && szovegVele) {
    // The call did not start: r is left as it was.
    r->AktKifejezes = elem->SFgvRec.KifRek.AktKifejezes;
    r->SzovegHivasban = false;
  }
  return hiba;
}

bool SajatFgvEredmeny(const TFuttato& f, std::string& erSt, int& erTip) {
  const TVeremElem* t = f.Verem ? f.Verem->Teteje() : nullptr;
  if (t != nullptr && t->SFgv && t->SFgvRec.erTip > 0) {
    erSt = t->SFgvRec.erSt;
    erTip = t->SFgvRec.erTip;
    return true;
  }
  erSt.clear();
  erTip = 0;
  return false;
}

std::string SzubrutinHivasBefejezes(TFuttato& f, bool popMindenkeppen) {
  TProjekt& p = f.P;
  if (!f.Fut) return BelsoHiba(B("Nincs futás a szubrutinhívás befejezésekor!"));
  TVeremElem* teteje = f.Verem->Teteje();
  if (teteje == nullptr) {
    // Nothing to return to: the run ends as at the end of the main program.
    f.AktUtKodIndex = 0;
    f.AktUtIndex = -1;
    return BelsoHiba(B("Üres a verem a szubrutinhívás befejezésekor!"));
  }
  std::unique_ptr<TVeremElem> kivett;
  TVeremElem* e = teteje;
  if (!teteje->SFgv || popMindenkeppen) {
    f.Verem->Pop(kivett);
    e = kivett.get();
  }
  f.AktUtKodIndex = e->HivoKodIndex;
  f.AktUtIndex = e->HivoUtIndex;
  // A function's element is seen twice: at the end of its module and when
  // the calling expression takes the result. The second time has nothing
  // left to do.
  if (e->Befejezett) return {};
  e->Befejezett = true;
  if (e->HivottAllapotMentve && e->HivottKodIndex >= 0 && e->HivottKodIndex < p.ModulDb())
    ModulAllapotVisszaallitas(p.Program.Modulok[e->HivottKodIndex].Utasitasok, e->HivottAllapot);

  const int k = e->HivoKodIndex;
  TUtasitas* hivoUt = f.AktUtasitas();
  if (e->SFgv) {
    if (auto* ea = Mint<TErtekadoUtasitas>(hivoUt)) {
      ea->AktIndex = e->SFgvRec.HivoAktIndex;
      ea->VanJobbOldal = e->SFgvRec.HivoVanJobbOldal;
    }
  } else {
    const int kov = hivoUt != nullptr ? hivoUt->KovUtSsz : -1;
    f.AktUtIndex = kov;
    if (kov != -1) f.ElsoVegrehajtasBeallit(k, kov, e->HivoUtIndex);
  }

  const TSzubrutinFejRec* fej = SzubrutinFej(p.Program, e->HivottKodIndex);
  if (k > 0 && k < p.ModulDb()) {
    // Output values must survive the restoring even when the actual is a
    // variable of the caller's own module: keep them aside first.
    std::vector<std::pair<TAdat*, std::unique_ptr<TAdat>>> kimenetek;
    if (fej != nullptr) {
      for (size_t i = 0; i < fej->FormPar.size(); ++i) {
        TValtozo* fp = fej->FormPar[i];
        if (fp == nullptr || i >= fej->FormParOut.size() || !fej->FormParOut[i] || fp->Tipus == nullptr) continue;
        if (FajlTipus(fp->Tipus->AlapTipSsz)) continue;
        TAdat* hely = fp->Ertek();
        auto masolat = AdatLetrehozas(p.Program, "", fp->Tipus->TipusLeiras);
        if (hely == nullptr || masolat == nullptr) continue;
        AdatAtrak(hely, masolat.get());
        kimenetek.emplace_back(hely, std::move(masolat));
      }
    }
    auto& valtozok = p.Program.Modulok[k].Valtozok;
    // A recursive activation rebinds the module's output parameters: the
    // caller's own bindings come back first.
    if (static_cast<int>(e->HivoKotesek.size()) == valtozok.Count()) {
      for (int i = 0; i < valtozok.Count(); ++i)
        if (TValtozo* v = valtozok.Obj(i)) v->KulsoAdat = e->HivoKotesek[i];
    }
    for (int i = 0; i < valtozok.Count(); ++i) {
      TValtozo* v = valtozok.Obj(i);
      // A bound output parameter's storage belongs to another activation.
      if (v == nullptr || v->KulsoAdat != nullptr || v->Adat == nullptr) continue;
      const TValtozo* mentett = i < e->HivoValtozok.Count() && AzonosKulcs(e->HivoValtozok.Kulcs(i), valtozok.Kulcs(i))
                                    ? e->HivoValtozok.Obj(i)
                                    : e->HivoValtozok.Keres(valtozok.Kulcs(i));
      if (mentett == nullptr || mentett->Adat == nullptr) continue;
      AdatAtrak(mentett->Adat.get(), v->Adat.get());
    }
    for (auto& [hely, masolat] : kimenetek) AdatAtrak(masolat.get(), hely);
  }

  e->FajlKotesekOldasa(p.Program);
  f.F.FigyeloFaFrissites(TFaFrissites::ValtFaFrissit);
  return {};
}

std::string EljarasHivasVegrehajtas(TFuttato& f, TEljarasHivasUtasitas& u) {
  TProjekt& p = f.P;
  const int c = p.Program.Szubrutinok.IndexOf(u.szAzon) + 1;
  const TSzubrutinFejRec* fej = c > 0 ? SzubrutinFej(p.Program, c) : nullptr;
  if (fej == nullptr) return BelsoHiba(Fmt(B("A hívott eljárás (%s) nem létezik!"), u.szAzon));
  const size_t n = u.AktPar.size();
  if (n != fej->FormPar.size()) {
    return BelsoHiba(Fmt(B("A(z) %s hívásában az aktuális paraméterek száma (%d) eltér a formálisakétól (%d)!"),
                         u.szAzon, static_cast<int>(n), static_cast<int>(fej->FormPar.size())));
  }
  if (Erkezes(u, u.AktPar, &u.AktIndex)) {
    for (auto& r : u.AktPar) {
      std::string formaiHiba;
      r.EgyValtHiv = EgyValtozoHivatkozas(p.Program, r.Kifejezes, f.AktUtKodIndex, formaiHiba);
    }
  }
  if (u.AktIndex >= 1 && u.AktIndex <= static_cast<int>(n)) {
    TKifRek& r = u.AktPar[u.AktIndex - 1];
    const TValtozo* formalis = fej->FormPar[u.AktIndex - 1];
    if (formalis != nullptr && FajlTipus(ValtozoTipSsz(*formalis))) {
      // A file variable is handed over by name, never evaluated.
      r.Kiertekelt = true;
      ++u.AktIndex;
      return {};
    }
    // A single variable reference is taken as a reference, anything else as a value.
    std::string hiba;
    RekordKiertekeles(f, u.AktPar, u.AktIndex, !r.EgyValtHiv, hiba);
    return hiba;
  }

  std::string h = u.szAzon;
  h += '(';
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) h += ',';
    const TKifRek& r = u.AktPar[i];
    const TValtozo* formalis = fej->FormPar[i];
    const bool nevSzerint = r.EgyValtHiv || (formalis != nullptr && FajlTipus(ValtozoTipSsz(*formalis)));
    h += nevSzerint ? r.AktKifejezes : r.KifejezesErt;
  }
  h += ')';
  std::string hiba = SzubrutinHivasKezdes(f, h, nullptr);
  if (!hiba.empty()) return hiba;
  f.ElsoVegrehajtasBeallit(f.AktUtKodIndex, u.KovUtSsz, f.AktUtIndex);
  f.AktUtKodIndex = c;
  f.AktUtIndex = 0;
  f.ElsoVegrehajtasBeallit(c, 0, -1);
  return {};
}

std::string ReturnVegrehajtas(TFuttato& f, TReturnUtasitas& u) {
  Erkezes(u, {&u.KifRek, 1});
  std::string hiba = f.KifRekKiertekeles(true, u.KifRek);
  if (!hiba.empty() || !u.KifRek.Kiertekelt) return hiba;
  TVeremElem* t = f.Verem->Teteje();
  if (t == nullptr || !t->SFgv) {
    Ejnye(B("A return utasításnak nincs függvényhívása a veremben!"));
  } else {
    t->SFgvRec.erSt = u.KifRek.KifejezesErt;
    t->SFgvRec.erTip = u.KifRek.KifejezesTip;
  }
  if (u.KovUtSsz != -1) Ejnye(B("A return utasítás nem a modul utolsó utasítása!"));
  f.Ugras(u.KovUtSsz);
  return {};
}

void VeremUrites(TFuttato& f) {
  if (f.Verem) f.Verem->Urites();
  NativHivasAlaphelyzet(f);
  // Output and file parameters bound by the last run go back to their own
  // storage.
  TProjekt& p = f.P;
  for (int m = 1; m < p.ModulDb(); ++m)
    for (const auto& v : p.Program.Modulok[m].Valtozok) {
      if (auto* fv = dynamic_cast<TFajlValtozo*>(v.Obj.get())) fv->KulsoFajlBeallit(nullptr);
      if (v.Obj) v.Obj->KulsoAdat = nullptr;
    }
}

std::string TFuttato::KifRekKiertekeles(bool kifKelle, TKifRek& r) {
  TKifEredmenyRek er;
  std::string hiba;
  if (r.SajatFgvDb <= 0) {
    const TKodKif* kod = KifRekKod(*this, r);
    if (!kod || !((!kifKelle && kod->Szoveges && SzovegesValtozoHivatkozas(*kod, er)) || KodKifKiertekeles(*kod, P.Program, kifKelle, er)))
      hiba = KifKiertFuttatas(P.Program, r.Kifejezes, false, false, er, AktUtKodIndex, kifKelle);
    if (!hiba.empty()) return hiba;
    if (!er.erSajatFgvHivas.empty())
      return BelsoHiba(Fmt(B("Nem számolt saját függvényhívás (%s) a kifejezésben (%s)!"), er.erSajatFgvHivas,
                           r.Kifejezes));
  } else if (NativHivasosKif(*this, r, kifKelle, er)) {
    // The calls ran natively: the expression is complete in this step.
    r.ElsoKiertekeles = false;
    r.Frissit = true;
  } else {
    if (r.ElsoKiertekeles) {
      r.ElsoKiertekeles = false;
    } else if (r.Frissit) {
      // A recursive activation has run this statement to its end meanwhile:
      // this activation's state is the one saved at its call.
      const TVeremElem* t = Verem->Teteje();
      if (t != nullptr && t->SFgv) {
        r = t->SFgvRec.KifRek;
      } else {
        Ejnye(Fmt(B("A kifejezés (%s) állapota nem állítható vissza!"), r.Kifejezes));
        KifRekAlaphelyzet(r);
        r.ElsoKiertekeles = false;
      }
    }
    std::string erSt;
    int erTip = 0;
    TVeremElem* t = Verem->Teteje();
    // Back from the call this text was stopped at: analysing the same text
    // again would only find the same call (it is the first group the bracket
    // loop meets), so the result goes in at once.
    bool vanEredmeny = SajatFgvEredmeny(*this, erSt, erTip) &&
                       (r.SzovegHivasban || t->SFgvRec.KifRek.AktKifejezes == r.AktKifejezes);
    if (!vanEredmeny) {
      const bool hivasraVar = r.KiertSajatFgvHivasDb < r.SajatFgvDb;
      hiba = KifKiertFuttatas(P.Program, r.AktKifejezes, false, false, er, AktUtKodIndex, kifKelle, hivasraVar, &r.Folytatas);
      if (!hiba.empty()) return hiba;
      if (!er.erSajatFgvHivas.empty()) {
        // Empty: the text stopped in is r's unchanged.
        if (!er.erModKif.empty()) r.AktKifejezes = std::move(er.erModKif);
        vanEredmeny = SajatFgvEredmeny(*this, erSt, erTip);
        if (!vanEredmeny) {
          if (t != nullptr && t->SFgv && t->Befejezett) {
            // A function that ended without a result would be called again for ever.
            std::unique_ptr<TVeremElem> kivett;
            Verem->Pop(kivett);
            return BelsoHiba(Fmt(B("A függvény (%s) eredmény nélkül ért véget!"), t->SFgvRec.SajatFgvHivas));
          }
          hiba = SzubrutinHivasKezdes(*this, er.erSajatFgvHivas, &r);
          if (!hiba.empty()) return hiba;
          const int c = Verem->Teteje()->HivottKodIndex;
          AktUtKodIndex = c;
          AktUtIndex = 0;
          ElsoVegrehajtasBeallit(c, 0, -1);
          return {};
        }
      }
    }
    if (vanEredmeny) {
      const int c = t->HivottKodIndex;
      const std::string_view fgvNev =
          c >= 1 && c <= P.Program.Szubrutinok.Count() ? std::string_view(P.Program.Szubrutinok.Kulcs(c - 1)) : std::string_view();
      // The element is popped below: its copy of the record is taken over.
      r = std::move(t->SFgvRec.KifRek);
      const std::string& hivas = t->SFgvRec.SajatFgvHivas;
      if (fgvNev.empty() || hivas.size() < fgvNev.size() ||
          !AzonosKulcs(std::string_view(hivas).substr(0, fgvNev.size()), fgvNev)) {
        Ejnye(Fmt(B("A függvényhívás (%s) nem a függvény (%s) nevével kezdődik!"), hivas, fgvNev));
      } else if (!HivasBehelyettesites(r.AktKifejezes, fgvNev, erSt, erTip, r.Folytatas)) {
        Ejnye(Fmt(B("A függvényhívás (%s) nem található a kifejezésben (%s)!"), hivas, r.AktKifejezes));
      }
      ++r.KiertSajatFgvHivasDb;
      return SzubrutinHivasBefejezes(*this, true);
    }
    if (r.KiertSajatFgvHivasDb != r.SajatFgvDb) {
      Ejnye(Fmt(B("A kiértékelt saját függvényhívások száma (%d) eltér a kifejezésben lévőkétől (%d)!"),
                r.KiertSajatFgvHivasDb, r.SajatFgvDb));
    }
    r.Frissit = true;
  }
  if (er.erTipSsz == tsNincs) Ejnye(Fmt(B("A kifejezés (%s) eredményének nincs típusa!"), r.Kifejezes));
  r.KifejezesErt = std::move(er.erErt);
  r.KifejezesTip = er.erTipSsz;
  r.KifejezesTipLeir = std::move(er.erTipLeir);
  r.VHivAdat = er.erAdat;
  r.KarInd = er.erKarInd;
  r.Kiertekelt = true;
  return {};
}
