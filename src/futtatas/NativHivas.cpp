#include "futtatas/NativHivas.h"

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "futtatas/Futtato.h"
#include "futtatas/NativVegrehajtas.h"
#include "futtatas/Verem.h"
#include "kifejezes/KodKif.h"
#include "kifejezes/UKifKiert.h"
#include "adat/TipusLeiras.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {

using Ora = std::chrono::steady_clock;

// A statement in the native form.
struct TNUt {
  TUtFajta Fajta = TUtFajta::Repeat;
  bool CelElem = false;                   // the target is an array element
  const TUtasitas* U = nullptr;
  std::shared_ptr<const TKodKif> Kif;     // value, condition, result
  std::shared_ptr<const TKodKif> Cel;     // assignment target
  std::shared_ptr<const TKodKif> Ke, Ve, Le;
  TAdat* Cv = nullptr;                    // the for loop's variable
  int Kov = -1, KovHamis = -1, Melyseg = 0;
  int ForIndex = -1;                      // the slot of a for loop's state
};

struct TMentett {
  bool Def = false;
  bool Kerek = true;  // a real's: known to be rounded (TValosAdat::Kerek)
  TErtek E;
};

// An array element's content before a write, to be put back.
struct TNaploBejegyzes {
  THely H;
  TMentett M;
};

struct TNModul {
  int Allapot = 0;  // 0 not examined, 1 being examined, 2 native, 3 not native
  std::vector<TNUt> Ut;
  std::vector<TAdat*> Valtozok;  // the simple variables' values
  std::vector<TAdat*> Tombok;    // the arrays (of simple elements), never parameters
  std::vector<int> Hivottak;     // the modules its expressions call
  std::vector<TAdat*> Parameterek;  // the formal parameters' values, in order
  int ForDb = 0;
  // The array elements written since the module's innermost call in progress
  // (or since the start of the evaluation): the interpreter would give that
  // activation its own values back when the call returns.
  std::vector<TNaploBejegyzes> Naplo;
  uint32_t Szakasz = 0;  // the mark of that call; 0: nothing is recorded
};

// An array whose elements are all simple values.
bool EgyszeruTomb(const TAdat* a) {
  if (!a) return false;
  const TElemTar* t = nullptr;
  if (a->Fajta() == TAdatFajta::Egydimtomb) t = &static_cast<const TEgydimtombAdat*>(a)->Adat;
  else if (a->Fajta() == TAdatFajta::Ketdimtomb) t = &static_cast<const TKetdimtombAdat*>(a)->Adat;
  else return false;
  if (t->Nativ()) return true;
  for (size_t i = 0; i < t->size(); ++i) {
    const TAdat* e = t->Objektum(i);
    if (!e || e->Fajta() > TAdatFajta::Sztring) return false;
  }
  return true;
}

bool Egyszeru(const TAdat* a) {
  if (!a) return false;
  switch (a->Fajta()) {
    case TAdatFajta::Egesz: case TAdatFajta::Valos: case TAdatFajta::Karakter:
    case TAdatFajta::Logikai: case TAdatFajta::Sztring: return true;
    default: return false;
  }
}

void Mentes(const TAdat* a, TMentett& m) {
  m.Def = a->Definialt;
  switch (a->Fajta()) {
    case TAdatFajta::Egesz: m.E.Tip = tsEgesz; m.E.I = static_cast<const TEgeszAdat*>(a)->Adat; break;
    case TAdatFajta::Valos:
      m.E.Tip = tsValos;
      m.E.R = static_cast<const TValosAdat*>(a)->Adat;
      m.Kerek = static_cast<const TValosAdat*>(a)->Kerek;
      break;
    case TAdatFajta::Karakter: m.E.Tip = tsKarakter; m.E.I = static_cast<const TKarakterAdat*>(a)->Adat; break;
    case TAdatFajta::Logikai: m.E.Tip = tsLogikai; m.E.I = static_cast<const TLogikaiAdat*>(a)->Adat; break;
    default: m.E.Tip = tsSztring; m.E.S = static_cast<const TSztringAdat*>(a)->Adat; break;
  }
}

// The value as it was; an unchanged one keeps its text as it is.
void Visszaallitas(TAdat* a, const TMentett& m) {
  if (a->Definialt == m.Def) {
    if (!m.Def) return;
    switch (a->Fajta()) {
      case TAdatFajta::Egesz: if (static_cast<TEgeszAdat*>(a)->Adat == m.E.I) return; break;
      case TAdatFajta::Valos: if (static_cast<TValosAdat*>(a)->Adat == m.E.R) return; break;
      case TAdatFajta::Karakter: if (static_cast<TKarakterAdat*>(a)->Adat == m.E.I) return; break;
      case TAdatFajta::Logikai: if (static_cast<TLogikaiAdat*>(a)->Adat == (m.E.I != 0)) return; break;
      default: if (static_cast<TSztringAdat*>(a)->Adat == m.E.S) return; break;
    }
  }
  if (!m.Def) {
    a->Definialt = false;
    a->AdatStBeallit({});
    return;
  }
  switch (a->Fajta()) {
    case TAdatFajta::Egesz: static_cast<TEgeszAdat*>(a)->Beallit(static_cast<int32_t>(m.E.I)); break;
    case TAdatFajta::Valos:
      static_cast<TValosAdat*>(a)->Beallit(m.E.R);
      static_cast<TValosAdat*>(a)->Kerek = m.Kerek;
      break;
    case TAdatFajta::Karakter: static_cast<TKarakterAdat*>(a)->Beallit(static_cast<unsigned char>(m.E.I)); break;
    case TAdatFajta::Logikai: static_cast<TLogikaiAdat*>(a)->Beallit(m.E.I != 0); break;
    default: static_cast<TSztringAdat*>(a)->Beallit(m.E.S); break;
  }
}

// The same for a value where it lives.
void Mentes(const THely& h, TMentett& m) {
  if (h.A || h.T->Allapot(h.I) == TElemTar::kObjektum) return Mentes(h.Objektum(), m);
  const TElemTar& t = *h.T;
  m.Def = t.Allapot(h.I) == TElemTar::kErtek;
  switch (t.ElemFajta()) {
    case TAdatFajta::Egesz: m.E.Tip = tsEgesz; m.E.I = t.Egesz(h.I); break;
    case TAdatFajta::Valos: m.E.Tip = tsValos; m.E.R = t.Valos(h.I); m.Kerek = true; break;
    case TAdatFajta::Karakter: m.E.Tip = tsKarakter; m.E.I = t.Bajt(h.I); break;
    default: m.E.Tip = tsLogikai; m.E.I = t.Bajt(h.I); break;
  }
}

void Visszaallitas(const THely& h, const TMentett& m) {
  if (h.A || h.T->Allapot(h.I) == TElemTar::kObjektum) return Visszaallitas(h.Objektum(), m);
  TElemTar& t = *h.T;
  if (!m.Def) return t.Torles(h.I);
  switch (t.ElemFajta()) {
    case TAdatFajta::Egesz: t.EgeszBeallit(h.I, static_cast<int32_t>(m.E.I)); break;
    case TAdatFajta::Valos: t.ValosBeallit(h.I, m.E.R); break;
    default: t.BajtBeallit(h.I, static_cast<uint8_t>(m.E.I)); break;
  }
}

// The marks of the undo records, unique in the process: a value keeps its
// mark from run to run.
thread_local uint32_t SzakaszSzamlalo = 0;

struct TForAllapot {
  int32_t Ve = 0, Le = 0;
};

}  // namespace

// What the native calls know about the modules of the current run.
class TNativHivasok {
 public:
  explicit TNativHivasok(TFuttato& f) : F(f), P(f.P), Modulok(static_cast<size_t>(f.P.ModulDb())) {}

  bool Kiertekeles(const TKodKif& k, TErtek& e);
  bool Nativ(int c);

  bool Tiltva = false;  // a call ran too long for the IDE: the rest of the run goes the usual way

  // Before an array element of module c is written.
  void ElemIras(int c, const THely& h) {
    TNModul& m = Modulok[static_cast<size_t>(c)];
    if (m.Szakasz == 0) return;
    uint32_t& jel = h.A ? h.A->NaploJel : h.T->Jel(h.I);
    if (jel == m.Szakasz) return;
    jel = m.Szakasz;
    TNaploBejegyzes& b = m.Naplo.emplace_back();
    b.H = h;
    Mentes(h, b.M);
  }

 private:
  static bool Kezelo(void* kornyezet, int modul, const TErtek* arg, int db, TErtek& er) {
    return static_cast<TNativHivasok*>(kornyezet)->Hivas(modul, arg, db, er);
  }
  bool Hivas(int c, const TErtek* arg, int db, TErtek& er);
  bool Futas(int c, TErtek& er);
  bool Ertek(const std::shared_ptr<const TKodKif>& k, TErtek& e) { return k && KodKifErtek(*k, e); }
  bool Vizsgalat(int c);
  // Every module the calls of k can reach (to be put back if the evaluation
  // gives up), once per program; null when one of them cannot run natively.
  const std::vector<int>* Erintettek(const TKodKif& k);
  bool UtasitasForditas(int c, TNModul& m, const TUtasitas& u, TNUt& n);
  bool SajatCel(const TNModul& m, const TKodKif& k) const;
  bool Idokorlat();

  TFuttato& F;
  TProjekt& P;
  std::vector<TNModul> Modulok;
  // The callers' values, call after call: the first MentesDb entries are in
  // use; the vector only grows, so a call constructs nothing.
  std::vector<TMentett> MentesVerem;
  size_t MentesDb = 0;
  std::vector<TMentett> Mentesek;     // the reached modules' values at the start
  std::unordered_map<const TKodKif*, std::optional<std::vector<int>>> ErintettTar;
  int AktModul = 0;
  int Melyseg = 0;
  unsigned Szamlalo = 0;
  Ora::time_point Kezdet;
};

bool TNativHivasok::SajatCel(const TNModul& m, const TKodKif& k) const {
  std::vector<const TValtozo*> v;
  KodKifValtozok(k, v);
  if (v.empty()) return false;
  const TAdat* a = v.back()->Ertek();
  for (const TAdat* s : m.Valtozok)
    if (s == a) return true;
  for (const TAdat* s : m.Tombok)
    if (s == a) return true;
  return false;
}

bool TNativHivasok::UtasitasForditas(int c, TNModul& m, const TUtasitas& u, TNUt& n) {
  n.Fajta = u.Fajta;
  n.U = &u;
  n.Kov = u.KovUtSsz;
  n.Melyseg = u.Melyseg;
  auto kif = [&](const TKifRek& r) { return KodKifForditasHivasokkal(P.Program, r.Kifejezes, c); };
  switch (u.Fajta) {
    case TUtFajta::SzubrutinFej:
    case TUtFajta::Repeat:
    case TUtFajta::Else: return true;  // an else's condition is the literal true
    case TUtFajta::Ertekado: {
      const auto& e = static_cast<const TErtekadoUtasitas&>(u);
      if (e.RekordErtekadas || e.ValtHiv.size() != 1 || e.ValtHiv[0].SajatFgvDb > 0) return false;
      n.Kif = kif(e.KifRek);
      n.Cel = KodKifForditas(P.Program, e.ValtHiv[0].Kifejezes, c);
      if (!n.Kif || !n.Cel || !SajatCel(m, *n.Cel)) return false;
      std::vector<const TValtozo*> v;
      KodKifValtozok(*n.Cel, v);
      const TAdat* a = v.back()->Ertek();
      n.CelElem = a->Fajta() == TAdatFajta::Egydimtomb || a->Fajta() == TAdatFajta::Ketdimtomb;
      return true;
    }
    case TUtFajta::If:
    case TUtFajta::ElseIf:
    case TUtFajta::While:
    case TUtFajta::Until: {
      const auto& f = static_cast<const TFeltetelesUtasitas&>(u);
      n.KovHamis = f.KovUtSszHamis;
      n.Kif = kif(f.FeltRek);
      return n.Kif != nullptr;
    }
    case TUtFajta::ForEgesz: {
      const auto& f = static_cast<const TForUtasitas&>(u);
      n.KovHamis = f.KovUtSszHamis;
      if (f.KifRekTomb.size() != 3 || !f.cv) return false;
      n.Ke = kif(f.KifRekTomb[0]);
      n.Ve = kif(f.KifRekTomb[1]);
      n.Le = kif(f.KifRekTomb[2]);
      n.Cv = f.cv->Ertek();
      bool sajat = false;
      for (const TAdat* s : m.Valtozok) sajat = sajat || s == n.Cv;
      n.ForIndex = m.ForDb++;
      return n.Ke && n.Ve && n.Le && sajat && n.Cv->Fajta() == TAdatFajta::Egesz;
    }
    case TUtFajta::Return: {
      n.Kif = kif(static_cast<const TReturnUtasitas&>(u).KifRek);
      return n.Kif != nullptr && u.KovUtSsz == -1;
    }
    default: return false;
  }
}

bool TNativHivasok::Vizsgalat(int c) {
  TNModul& m = Modulok[static_cast<size_t>(c)];
  const TSzubrutinFejRec* fej = VanJoSzubFej(P.Program, c) ? SzubrutinFej(P.Program, c) : nullptr;
  if (!fej || fej->Eljaras) return false;
  for (size_t i = 0; i < fej->FormParOut.size(); ++i)
    if (fej->FormParOut[i]) return false;
  for (const auto& v : P.Program.Modulok[static_cast<size_t>(c)].Valtozok) {
    TAdat* a = v.Obj ? v.Obj->Ertek() : nullptr;
    if (!a || v.Obj->KulsoAdat) return false;
    if (Egyszeru(a)) {
      m.Valtozok.push_back(a);
      continue;
    }
    // An array parameter would be copied at every call: not here.
    bool parameter = false;
    for (const TValtozo* f : fej->FormPar) parameter = parameter || f == v.Obj.get();
    if (parameter || !EgyszeruTomb(a)) return false;
    m.Tombok.push_back(a);
  }
  for (const TValtozo* f : fej->FormPar) {
    if (!f || !f->Ertek()) return false;
    m.Parameterek.push_back(f->Ertek());
  }
  const auto& lista = P.Program.Modulok[static_cast<size_t>(c)].Utasitasok;
  m.Ut.resize(static_cast<size_t>(lista.Count()));
  for (int i = 0; i < lista.Count(); ++i) {
    if (!UtasitasForditas(c, m, *lista.Obj(i), m.Ut[static_cast<size_t>(i)])) return false;
    for (const auto* k : {m.Ut[i].Kif.get(), m.Ut[i].Ke.get(), m.Ut[i].Ve.get(), m.Ut[i].Le.get()})
      if (k) KodKifHivottak(*k, m.Hivottak);
  }
  for (int h : m.Hivottak)
    if (!Nativ(h)) return false;
  return true;
}

bool TNativHivasok::Nativ(int c) {
  if (c <= 0 || c >= static_cast<int>(Modulok.size())) return false;
  TNModul& m = Modulok[static_cast<size_t>(c)];
  if (m.Allapot == 0) {
    m.Allapot = 1;  // a recursive call is taken as native while its module is examined
    m.Allapot = Vizsgalat(c) ? 2 : 3;
  }
  return m.Allapot != 3;
}

bool TNativHivasok::Idokorlat() {
  if (F.FutasLeallitasKell) return true;
  return Ora::now() - Kezdet > F.NativTurelem;
}

bool TNativHivasok::Hivas(int c, const TErtek* arg, int db, TErtek& er) {
  if (c <= 0 || c >= static_cast<int>(Modulok.size()) || Modulok[static_cast<size_t>(c)].Allapot != 2) return false;
  // The interpreter's stack holds the calls in progress; native ones count too.
  if (F.Verem->VeremMut + Melyseg >= F.Verem->VeremMelyseg) return false;
  const std::vector<TAdat*>& parameterek = Modulok[static_cast<size_t>(c)].Parameterek;
  if (static_cast<int>(parameterek.size()) != db) return false;

  const int hivo = AktModul;
  const size_t alap = MentesDb;
  size_t naploAlap = 0;
  uint32_t elozoSzakasz = 0;
  if (hivo > 0) {
    TNModul& hm = Modulok[static_cast<size_t>(hivo)];
    const auto& v = hm.Valtozok;
    MentesDb = alap + v.size();
    if (MentesVerem.size() < MentesDb) MentesVerem.resize(MentesDb);
    for (size_t i = 0; i < v.size(); ++i) Mentes(v[i], MentesVerem[alap + i]);
    if (!hm.Tombok.empty()) {
      if (SzakaszSzamlalo == UINT32_MAX) return false;
      naploAlap = hm.Naplo.size();
      elozoSzakasz = hm.Szakasz;
      hm.Szakasz = ++SzakaszSzamlalo;
    }
  }
  for (int i = 0; i < db; ++i)
    if (!NativTarolas(parameterek[static_cast<size_t>(i)], arg[i])) return false;
  ++Melyseg;
  AktModul = c;
  const bool ok = Futas(c, er);
  AktModul = hivo;
  --Melyseg;
  if (!ok) return false;
  if (hivo > 0) {
    TNModul& hm = Modulok[static_cast<size_t>(hivo)];
    const auto& v = hm.Valtozok;
    for (size_t i = 0; i < v.size(); ++i) Visszaallitas(v[i], MentesVerem[alap + i]);
    MentesDb = alap;
    if (!hm.Tombok.empty()) {
      for (size_t i = hm.Naplo.size(); i > naploAlap; --i) Visszaallitas(hm.Naplo[i - 1].H, hm.Naplo[i - 1].M);
      hm.Naplo.resize(naploAlap);
      hm.Szakasz = elozoSzakasz;
    }
  }
  return true;
}

bool TNativHivasok::Futas(int c, TErtek& er) {
  const TNModul& m = Modulok[static_cast<size_t>(c)];
  const int n = static_cast<int>(m.Ut.size());
  TForAllapot kis[4];
  std::vector<TForAllapot> nagy;
  TForAllapot* forok = kis;
  if (m.ForDb > 4) {
    nagy.resize(static_cast<size_t>(m.ForDb));
    forok = nagy.data();
  }
  TErtek e;
  int pc = 0, honnan = -1;
  while (pc >= 0 && pc < n) {
    if ((++Szamlalo & 1023) == 0 && Idokorlat()) return false;
    const TNUt& s = m.Ut[static_cast<size_t>(pc)];
    if (s.U->Torespont) return false;
    int kov = s.Kov;
    switch (s.Fajta) {
      case TUtFajta::SzubrutinFej:
      case TUtFajta::Repeat:
      case TUtFajta::Else: break;
      case TUtFajta::Ertekado: {
        if (!Ertek(s.Kif, e)) return false;
        const THely cel = KodKifHivatkozas(*s.Cel);
        if (cel.Ures()) return false;
        if (s.CelElem) ElemIras(c, cel);
        if (!NativTarolas(cel, e)) return false;
        break;
      }
      case TUtFajta::If:
      case TUtFajta::ElseIf:
      case TUtFajta::While:
      case TUtFajta::Until:
        if (!Ertek(s.Kif, e) || e.Tip != tsLogikai) return false;
        if (e.I == 0) kov = s.KovHamis;
        break;
      case TUtFajta::ForEgesz: {
        // As the interpreter decides: entered afresh, or continued from the
        // end of its own body.
        bool uj = honnan < pc || honnan < 0;
        if (honnan > pc) uj = !(honnan < n && m.Ut[static_cast<size_t>(honnan)].Melyseg > s.Melyseg);
        TForAllapot& a = forok[s.ForIndex];
        auto* cv = static_cast<TEgeszAdat*>(s.Cv);
        int64_t ertek = 0;
        if (uj) {
          TErtek ke, ve, le;
          if (!Ertek(s.Ke, ke) || !Ertek(s.Ve, ve) || !Ertek(s.Le, le)) return false;
          if (ke.Tip != tsEgesz || ve.Tip != tsEgesz || le.Tip != tsEgesz || le.I == 0) return false;
          a.Ve = static_cast<int32_t>(ve.I);
          a.Le = static_cast<int32_t>(le.I);
          ertek = ke.I;
        } else {
          if (!cv->Definialt) return false;
          ertek = static_cast<int64_t>(cv->Adat) + a.Le;
          if (ertek < INT32_MIN || ertek > INT32_MAX) return false;
        }
        cv->Beallit(static_cast<int32_t>(ertek));
        const bool tovabb = a.Le > 0 ? ertek <= a.Ve : ertek >= a.Ve;
        if (!tovabb) kov = s.KovHamis;
        break;
      }
      case TUtFajta::Return:
        if (!Ertek(s.Kif, er)) return false;
        return true;
      default: return false;
    }
    honnan = pc;
    pc = kov;
  }
  return false;  // a function ends with its return
}

const std::vector<int>* TNativHivasok::Erintettek(const TKodKif& k) {
  auto [it, uj] = ErintettTar.try_emplace(&k);
  if (!uj) return it->second ? &*it->second : nullptr;
  std::vector<int> hivottak;
  KodKifHivottak(k, hivottak);
  for (int c : hivottak)
    if (!Nativ(c)) return nullptr;
  std::vector<int>& erintett = it->second.emplace();
  std::vector<char> latott(Modulok.size(), 0);
  while (!hivottak.empty()) {
    const int c = hivottak.back();
    hivottak.pop_back();
    if (latott[static_cast<size_t>(c)]) continue;
    latott[static_cast<size_t>(c)] = 1;
    erintett.push_back(c);
    for (int h : Modulok[static_cast<size_t>(c)].Hivottak) hivottak.push_back(h);
  }
  return &erintett;
}

bool TNativHivasok::Kiertekeles(const TKodKif& k, TErtek& e) {
  const std::vector<int>* erintettek = Erintettek(k);
  if (!erintettek) return false;
  const std::vector<int>& erintett = *erintettek;
  std::vector<TMentett>& mentes = Mentesek;
  mentes.clear();
  for (int c : erintett) {
    TNModul& m = Modulok[static_cast<size_t>(c)];
    for (const TAdat* a : m.Valtozok) Mentes(a, mentes.emplace_back());
    if (!m.Tombok.empty()) {
      if (SzakaszSzamlalo == UINT32_MAX) return false;
      m.Szakasz = ++SzakaszSzamlalo;
      m.Naplo.clear();
    }
  }

  AktModul = F.AktUtKodIndex;
  Melyseg = 0;
  MentesDb = 0;
  Kezdet = Ora::now();
  bool ok = false;
  {
    KodKifHivasKezelo kezelo(&TNativHivasok::Kezelo, this);
    ok = KodKifErtek(k, e);
  }
  size_t i = 0;
  for (int c : erintett) {
    TNModul& m = Modulok[static_cast<size_t>(c)];
    if (!ok) {
      for (TAdat* a : m.Valtozok) Visszaallitas(a, mentes[i++]);
      for (size_t j = m.Naplo.size(); j > 0; --j) Visszaallitas(m.Naplo[j - 1].H, m.Naplo[j - 1].M);
    }
    m.Naplo.clear();
    m.Szakasz = 0;
  }
  if (!ok && Idokorlat() && !F.FutasLeallitasKell) Tiltva = true;
  return ok;
}

bool NativHivasosKif(TFuttato& f, TKifRek& r, bool kifKelle, TKifEredmenyRek& er) {
  // An observer of the steps (the trace table, the expression steps) sees
  // every statement of the calls: they then run the usual way.
  if (!kifKelle || !f.KodoltKifejezesek || !f.NativHivasEngedve || f.LepesenkentFut || !f.LepesFigyelok.empty() || r.SajatFgvDb <= 0 || !r.ElsoKiertekeles ||
      r.KiertSajatFgvHivasDb != 0 || !f.Verem)
    return false;
  if (!f.NativHivasok) f.NativHivasok = std::make_shared<TNativHivasok>(f);
  TNativHivasok& n = *f.NativHivasok;
  if (n.Tiltva) return false;
  if (!r.KodHivasosForditva) {
    r.KodHivasos = KodKifForditasHivasokkal(f.P.Program, r.Kifejezes, f.AktUtKodIndex);
    r.KodHivasosForditva = true;
  }
  if (!r.KodHivasos) return false;
  TErtek e;
  if (!n.Kiertekeles(*r.KodHivasos, e)) return false;
  er = TKifEredmenyRek{};
  er.erErt = ErtekSzoveg(e);
  er.erTipSsz = e.Tip;
  er.erTipLeir = TipusNev(e.Tip);
  return true;
}

void NativHivasAlaphelyzet(TFuttato& f) { f.NativHivasok.reset(); }
