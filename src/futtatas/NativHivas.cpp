#include "futtatas/NativHivas.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "futtatas/Futtato.h"
#include "futtatas/NativSzakasz.h"
#include "futtatas/NativVegrehajtas.h"
#include "futtatas/Verem.h"
#include "kifejezes/KodKif.h"
#include "kifejezes/KodTorzs.h"
#include "kifejezes/UKifKiert.h"
#include "kifejezes/ValtozoHivatkozas.h"
#include "adat/TipusLeiras.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {

using Ora = std::chrono::steady_clock;

// A statement in the native form.
struct TNUt {
  TUtFajta Fajta = TUtFajta::Repeat;
  const TUtasitas* U = nullptr;
  std::shared_ptr<const TKodKif> Kif;     // value, condition, result
  std::shared_ptr<const TKodKif> Cel;     // assignment target
  std::shared_ptr<const TKodKif> Ke, Ve, Le;
  int CelHely = -1;                       // a simple target's slot
  const TValtozo* CelValt = nullptr;      // a procedure's simple output parameter as the target
  int CvHely = -1;                        // the for loop's variable's slot
  int Kov = -1, KovHamis = -1, Melyseg = 0;
  int ForIndex = -1;                      // the slot of a for loop's state
};

using TMentett = TLokalis;

// An array element's content before a write, to be put back.
struct TNaploBejegyzes {
  THely H;
  TMentett M;
};

// A store's contents before its first write since the mark was set.
struct TTarMentes {
  TElemTar* T = nullptr;
  std::vector<uint8_t> Ertek, Allapot;
};

struct TNModul {
  int Allapot = 0;  // 0 not examined, 1 being examined, 2 native, 3 not native
  bool Eljaras = false;                  // a procedure (called as a statement)
  std::vector<const TValtozo*> Kimenok;  // a procedure's output parameters: the caller's storage
  std::vector<TNUt> Ut;
  std::shared_ptr<const TKodKif> Torzs;  // the body, run by KodKifTorzsFuttatas
  std::vector<TAdat*> Valtozok;  // the simple variables' values
  std::vector<const TValtozo*> HelyValtozok;  // the same variables: slot i is HelyValtozok[i]'s
  std::vector<TAdatFajta> Fajtak;             // their kinds
  std::vector<int> MaxHosszak;                // a string's declared length
  std::vector<TLokalis> Sor;                  // the slots while an evaluation runs
  std::vector<char> Eleri;                    // module i can be called again from a call of this one
  std::vector<TAdat*> Tombok;    // the arrays (of simple elements), never parameters
  std::vector<int> Hivottak;     // the modules its expressions call
  std::vector<int> Parameterek;  // the formal parameters' slots, in order
  int ForDb = 0;
  // The array elements written since the module's innermost call in progress
  // (or since the start of the evaluation): the interpreter would give that
  // activation its own values back when the call returns.
  std::vector<TNaploBejegyzes> Naplo;
  // Native stores are kept whole, at their first write: a copy of a few
  // bytes per element instead of a record per element. The first TarDb
  // entries are in use; the buffers stay for the next ones.
  std::vector<TTarMentes> TarNaplo;
  size_t TarDb = 0;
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

// The slot of the variable whose value is a (-1: none).
int HelyKeres(const TNModul& m, const TAdat* a) {
  for (size_t i = 0; i < m.Valtozok.size(); ++i)
    if (m.Valtozok[i] == a) return static_cast<int>(i);
  return -1;
}

// A slot's copy without the string's buffer when it holds none.
inline void Masolas(const TLokalis& a, TLokalis& b) {
  b.Def = a.Def;
  b.Kerek = a.Kerek;
  b.E.Tip = a.E.Tip;
  b.E.I = a.E.I;
  b.E.R = a.E.R;
  if (a.E.Tip == tsSztring) b.E.S = a.E.S;
}

// The arrays written since the undo records' first entries naploAlap and
// tarAlap get their contents back; those records go.
void NaploVisszaallitas(TNModul& m, size_t naploAlap, size_t tarAlap) {
  // The whole stores first: the elements on record before hold older values.
  for (size_t i = m.TarDb; i > tarAlap; --i) {
    const TTarMentes& b = m.TarNaplo[i - 1];
    b.T->PillanatkepVissza(b.Ertek, b.Allapot);
  }
  m.TarDb = tarAlap;
  for (size_t i = m.Naplo.size(); i > naploAlap; --i) Visszaallitas(m.Naplo[i - 1].H, m.Naplo[i - 1].M);
  m.Naplo.resize(naploAlap);
}

// The marks of the undo records, unique in the process: a value keeps its
// mark from run to run.
thread_local uint32_t SzakaszSzamlalo = 0;

}  // namespace

// What the native calls know about the modules of the current run.
class TNativHivasok final : public TKodKifHivo {
 public:
  explicit TNativHivasok(TFuttato& f) : F(f), P(f.P.Program), Modulok(static_cast<size_t>(f.P.ModulDb())) {}

  bool Kiertekeles(const TKodKif& k, TErtek& e);
  bool EljarasHivas(TEljarasHivasUtasitas& u);
  bool Nativ(int c);

  bool Tiltva = false;  // a call ran too long for the IDE: the rest of the run goes the usual way

  bool Hivas(int modul, const TErtek* arg, int db, TErtek& er) override;
  void ElemIras(const THely& h) override { ElemIras(AktModul, h); }
  bool Megszakitas() override { return Idokorlat(); }

  // Before an array element of module c is written.
  void ElemIras(int c, const THely& h) {
    TNModul& m = Modulok[static_cast<size_t>(c)];
    if (m.Szakasz == 0) return;
    if (!h.A && h.T->Allapot(h.I) != TElemTar::kObjektum) {
      // A few elements each on record; beyond, the whole store at once.
      TElemTar& t = *h.T;
      if (t.TarJel != m.Szakasz) {
        t.TarJel = m.Szakasz;
        t.TarIrasDb = 0;
      } else if (t.TarIrasDb < 0) {
        return;
      }
      if (t.Jel(h.I) != m.Szakasz && ++t.TarIrasDb > std::max<int32_t>(8, static_cast<int32_t>(t.size() / 8))) {
        t.TarIrasDb = -1;
        if (m.TarNaplo.size() <= m.TarDb) m.TarNaplo.emplace_back();
        TTarMentes& b = m.TarNaplo[m.TarDb++];
        b.T = &t;
        t.Pillanatkep(b.Ertek, b.Allapot);
        return;
      }
    }
    uint32_t& jel = h.A ? h.A->NaploJel : h.T->Jel(h.I);
    if (jel == m.Szakasz) return;
    jel = m.Szakasz;
    TNaploBejegyzes& b = m.Naplo.emplace_back();
    b.H = h;
    Mentes(h, b.M);
  }

 private:
  bool Vizsgalat(int c);
  // The module's statements as one program (TNModul::Torzs).
  bool TorzsEpites(TNModul& m);
  // Every module the calls of k can reach (to be put back if the evaluation
  // gives up), once per program; null when one of them cannot run natively.
  const std::vector<int>* Erintettek(const TKodKif& k);
  bool UtasitasForditas(int c, TNModul& m, const TUtasitas& u, TNUt& n);
  bool SajatCel(const TNModul& m, const TKodKif& k) const;
  // The modules a call of c can reach (itself when it recurses), by index.
  const std::vector<char>& Eleri(int c) {
    const TNModul& m = Modulok[static_cast<size_t>(c)];
    return m.Eleri.empty() ? EleriSzamitas(c) : m.Eleri;
  }
  const std::vector<char>& EleriSzamitas(int c);
  bool Idokorlat();

  TFuttato& F;
  TProgram& P;
  std::vector<TNModul> Modulok;
  // The callers' values, call after call: the first MentesDb entries are in
  // use; the vector only grows, so a call constructs nothing.
  std::vector<TMentett> MentesVerem;
  size_t MentesDb = 0;
  std::unordered_map<const TKodKif*, std::optional<std::vector<int>>> ErintettTar;
  // A procedure call's actual parameters, compiled in the caller's module
  // (a reference for an output or a referenced input, else a value); null
  // when the call is the text path's.
  struct TAktualisok {
    int Modul = -1;
    std::vector<std::shared_ptr<const TKodKif>> Kod;  // null: the whole variable Valt
    std::vector<const TValtozo*> Valt;
    std::vector<char> Hivatkozas;
  };
  std::unordered_map<const TEljarasHivasUtasitas*, std::unique_ptr<TAktualisok>> AktualisTar;
  const TAktualisok* Aktualisok(TEljarasHivasUtasitas& u);
  // Loads the slots of module c and of every module its calls reach; marks
  // their array writes for undoing.
  bool Betoltes(const std::vector<int>& modulok);
  // Their end: the slots become the values (siker), or the arrays written
  // are put back.
  void Lezaras(const std::vector<int>& modulok, bool siker);
  int AktModul = 0;
  // AktModul, and the undo mark its body's element stores go by.
  void AktModulBeallit(int c) {
    AktModul = c;
    KodKifNaploJel(c > 0 && c < static_cast<int>(Modulok.size()) ? Modulok[static_cast<size_t>(c)].Szakasz : 0);
  }
  int Melyseg = 0;
  unsigned Szamlalo = 0;
  Ora::time_point Kezdet;
};

bool TNativHivasok::SajatCel(const TNModul& m, const TKodKif& k) const {
  std::vector<const TValtozo*> v;
  KodKifValtozok(k, v);
  if (v.empty()) return false;
  for (const TValtozo* k : m.Kimenok)
    if (k == v.back()) return true;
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
  auto helyi = [&](const std::shared_ptr<const TKodKif>& k) {
    return k ? KodKifLokalisan(*k, m.HelyValtozok) : nullptr;
  };
  auto kif = [&](const TKifRek& r) { return helyi(KodKifForditasHivasokkal(P, r.Kifejezes, c)); };
  switch (u.Fajta) {
    case TUtFajta::SzubrutinFej:
    case TUtFajta::Repeat:
    case TUtFajta::Else: return true;  // an else's condition is the literal true
    case TUtFajta::Ertekado: {
      const auto& e = static_cast<const TErtekadoUtasitas&>(u);
      if (e.RekordErtekadas || e.ValtHiv.size() != 1 || e.ValtHiv[0].SajatFgvDb > 0) return false;
      n.Kif = kif(e.KifRek);
      const std::shared_ptr<const TKodKif> cel = KodKifForditas(P, e.ValtHiv[0].Kifejezes, c);
      if (!n.Kif || !cel || !SajatCel(m, *cel)) return false;
      std::vector<const TValtozo*> v;
      KodKifValtozok(*cel, v);
      const TAdat* a = v.back()->Ertek();
      if (a->Fajta() == TAdatFajta::Egydimtomb || a->Fajta() == TAdatFajta::Ketdimtomb) {
        // An element; a whole array is the text path's.
        n.Cel = helyi(cel);
        return KodKifElemHivatkozas(*cel);
      }
      if (!KodKifEgyValtozo(*cel)) return false;
      n.CelHely = HelyKeres(m, a);
      if (n.CelHely < 0) n.CelValt = std::find(m.Kimenok.begin(), m.Kimenok.end(), v.back()) != m.Kimenok.end() ? v.back() : nullptr;
      return n.CelHely >= 0 || n.CelValt != nullptr;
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
      n.CvHely = HelyKeres(m, f.cv->Ertek());
      n.ForIndex = m.ForDb++;
      return n.Ke && n.Ve && n.Le && n.CvHely >= 0 &&
             m.Fajtak[static_cast<size_t>(n.CvHely)] == TAdatFajta::Egesz;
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
  const TSzubrutinFejRec* fej = VanJoSzubFej(P, c) ? SzubrutinFej(P, c) : nullptr;
  if (!fej) return false;
  m.Eljaras = fej->Eljaras;
  auto kimeno = [&](const TValtozo* v) {
    for (size_t i = 0; i < fej->FormPar.size(); ++i)
      if (fej->FormPar[i] == v && i < fej->FormParOut.size() && fej->FormParOut[i]) return true;
    return false;
  };
  for (const auto& v : P.Modulok[static_cast<size_t>(c)].Valtozok) {
    if (v.Obj && kimeno(v.Obj.get())) {
      // A function's output parameters are the text path's; a procedure's
      // stand for the caller's storage during each call.
      const TAdat* sajat = v.Obj->Adat.get();
      if (!m.Eljaras || !sajat || (!Egyszeru(sajat) && !EgyszeruTomb(sajat))) return false;
      m.Kimenok.push_back(v.Obj.get());
      continue;
    }
    TAdat* a = v.Obj ? v.Obj->Ertek() : nullptr;
    if (!a || v.Obj->KulsoAdat) return false;
    if (Egyszeru(a)) {
      m.Valtozok.push_back(a);
      m.HelyValtozok.push_back(v.Obj.get());
      m.Fajtak.push_back(a->Fajta());
      m.MaxHosszak.push_back(a->Fajta() == TAdatFajta::Sztring ? static_cast<TSztringAdat*>(a)->MaxHossz : 0);
      continue;
    }
    // A function's array parameter would be copied at every call: not here.
    bool parameter = false;
    for (const TValtozo* f : fej->FormPar) parameter = parameter || f == v.Obj.get();
    if ((parameter && !m.Eljaras) || !EgyszeruTomb(a)) return false;
    m.Tombok.push_back(a);
  }
  m.Sor.resize(m.Valtozok.size());
  // A procedure's parameters are handed over by its call (EljarasHivas).
  for (const TValtozo* f : fej->FormPar) {
    if (m.Eljaras) break;
    const int h = f ? HelyKeres(m, f->Ertek()) : -1;
    if (h < 0) return false;
    m.Parameterek.push_back(h);
  }
  const auto& lista = P.Modulok[static_cast<size_t>(c)].Utasitasok;
  m.Ut.resize(static_cast<size_t>(lista.Count()));
  for (int i = 0; i < lista.Count(); ++i) {
    if (!UtasitasForditas(c, m, *lista.Obj(i), m.Ut[static_cast<size_t>(i)])) return false;
    for (const auto* k : {m.Ut[i].Kif.get(), m.Ut[i].Ke.get(), m.Ut[i].Ve.get(), m.Ut[i].Le.get()})
      if (k) KodKifHivottak(*k, m.Hivottak);
  }
  if (!TorzsEpites(m)) return false;
  for (int h : m.Hivottak)
    if (!Nativ(h)) return false;
  return true;
}

bool TNativHivasok::TorzsEpites(TNModul& m) {
  const int n = static_cast<int>(m.Ut.size());
  TKodTorzsEpito b;
  b.Foglalas(m.ForDb);
  std::vector<int> kezdet(static_cast<size_t>(n), -1), folytatas(static_cast<size_t>(n), -1);
  struct TJavitas {
    int Lepes, Cel, Honnan;
  };
  std::vector<TJavitas> javitasok;
  auto ugras = [&](int lepes, int cel, int honnan) { javitasok.push_back({lepes, cel, honnan}); };
  for (int i = 0; i < n; ++i) {
    const TNUt& s = m.Ut[static_cast<size_t>(i)];
    kezdet[static_cast<size_t>(i)] = b.Hely();
    b.Pont(&s.U->Torespont);
    switch (s.Fajta) {
      case TUtFajta::Ertekado:
        b.Kifejezes(*s.Kif);
        if (s.CelHely >= 0) {
          const size_t h = static_cast<size_t>(s.CelHely);
          b.LokTarolas(s.CelHely, m.Fajtak[h], m.MaxHosszak[h]);
        } else if (s.CelValt) {
          b.Tarolas(s.CelValt);
        } else {
          b.ElemTarolas(*s.Cel);
        }
        break;
      case TUtFajta::If:
      case TUtFajta::ElseIf:
      case TUtFajta::While:
      case TUtFajta::Until:
        b.Kifejezes(*s.Kif);
        ugras(b.HamisUgras(), s.KovHamis, i);
        break;
      case TUtFajta::ForEgesz:
        b.Kifejezes(*s.Ke);
        b.Kifejezes(*s.Ve);
        b.Kifejezes(*s.Le);
        ugras(b.ForKezdes(s.CvHely, s.ForIndex), s.KovHamis, i);
        ugras(b.Ugras(), s.Kov, i);
        // Continued from the end of its own body.
        folytatas[static_cast<size_t>(i)] = b.Hely();
        b.Pont(&s.U->Torespont);
        ugras(b.ForLepes(s.CvHely, s.ForIndex), s.KovHamis, i);
        break;
      case TUtFajta::Return:
        b.Kifejezes(*s.Kif);
        b.Visszateres();
        continue;
      default:
        break;
    }
    // The next statement's code follows: no jump to it.
    if (s.Kov != i + 1) ugras(b.Ugras(), s.Kov, i);
  }
  // Past the last statement: a function ends with its return, a procedure
  // simply ends.
  const int vege = b.Hely();
  if (m.Eljaras) {
    b.Kifejezes(KodKifLogikai(true));
    b.Visszateres();
  } else {
    b.Feladas();
  }
  for (const TJavitas& j : javitasok) {
    int cel = vege;
    if (j.Cel >= 0 && j.Cel < n) {
      const TNUt& t = m.Ut[static_cast<size_t>(j.Cel)];
      cel = kezdet[static_cast<size_t>(j.Cel)];
      if (t.Fajta == TUtFajta::ForEgesz) {
        // As the interpreter decides: entered afresh, or continued from the
        // end of its own body.
        bool uj = j.Honnan < j.Cel;
        if (j.Honnan > j.Cel) uj = !(m.Ut[static_cast<size_t>(j.Honnan)].Melyseg > t.Melyseg);
        if (!uj) cel = folytatas[static_cast<size_t>(j.Cel)];
      }
    }
    b.Javitas(j.Lepes, cel);
  }
  m.Torzs = b.Kesz();
  return m.Torzs != nullptr;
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

const std::vector<char>& TNativHivasok::EleriSzamitas(int c) {
  TNModul& m = Modulok[static_cast<size_t>(c)];
  m.Eleri.assign(Modulok.size(), 0);
  std::vector<int> sor = m.Hivottak;
  while (!sor.empty()) {
    const int h = sor.back();
    sor.pop_back();
    if (m.Eleri[static_cast<size_t>(h)]) continue;
    m.Eleri[static_cast<size_t>(h)] = 1;
    for (int k : Modulok[static_cast<size_t>(h)].Hivottak) sor.push_back(k);
  }
  return m.Eleri;
}

bool TNativHivasok::Idokorlat() {
  if (F.FutasLeallitasKell) return true;
  return Ora::now() - Kezdet > F.NativTurelem;
}

bool TNativHivasok::Hivas(int c, const TErtek* arg, int db, TErtek& er) {
  if (c <= 0 || c >= static_cast<int>(Modulok.size()) || Modulok[static_cast<size_t>(c)].Allapot != 2) return false;
  // The interpreter's stack holds the calls in progress; native ones count too.
  if (F.Verem->VeremMut + Melyseg >= F.Verem->VeremMelyseg) return false;
  TNModul& cm = Modulok[static_cast<size_t>(c)];
  if (static_cast<int>(cm.Parameterek.size()) != db) return false;

  const int hivo = AktModul;
  const size_t alap = MentesDb;
  size_t naploAlap = 0, tarAlap = 0;
  uint32_t elozoSzakasz = 0;
  // The caller's row (and its arrays' contents) is saved only when the call
  // can come back to its module: nothing else writes them.
  const bool ment = hivo > 0 && Modulok[static_cast<size_t>(hivo)].Allapot == 2 && Eleri(c)[static_cast<size_t>(hivo)];
  // Sizes and buffers in locals: every slot written could alias them.
  TNModul* hm = ment ? &Modulok[static_cast<size_t>(hivo)] : nullptr;
  const size_t sorDb = hm ? hm->Sor.size() : 0;
  if (ment) {
    MentesDb = alap + sorDb;
    if (MentesVerem.size() < MentesDb) MentesVerem.resize(MentesDb);
    const TLokalis* sor = hm->Sor.data();
    TLokalis* mentes = MentesVerem.data() + alap;
    for (size_t i = 0; i < sorDb; ++i) Masolas(sor[i], mentes[i]);
    if (!hm->Tombok.empty()) {
      if (SzakaszSzamlalo == UINT32_MAX) return false;
      naploAlap = hm->Naplo.size();
      tarAlap = hm->TarDb;
      elozoSzakasz = hm->Szakasz;
      hm->Szakasz = ++SzakaszSzamlalo;
    }
  }
  TLokalis* keret = cm.Sor.data();
  const int* parameterek = cm.Parameterek.data();
  const TAdatFajta* fajtak = cm.Fajtak.data();
  const int* maxHosszak = cm.MaxHosszak.data();
  for (int i = 0; i < db; ++i) {
    const int h = parameterek[i];
    if (!NativTarolas(keret[h], fajtak[h], maxHosszak[h], arg[i])) return false;
  }
  ++Melyseg;
  AktModul = c;
  // The undo mark changes only where there are arrays to keep.
  const bool jelValtozik = cm.Szakasz != 0 || (hm && !hm->Tombok.empty());
  if (jelValtozik) KodKifNaploJel(cm.Szakasz);
  TLokalis* elozoKeret = KodKifKeret(keret);
  const bool ok = KodKifTorzsFuttatas(*cm.Torzs, er);
  KodKifKeret(elozoKeret);
  --Melyseg;
  if (!ok) {
    AktModulBeallit(hivo);
    return false;
  }
  if (ment) {
    // The calls inside may have moved the saved rows.
    TLokalis* sor = hm->Sor.data();
    const TLokalis* mentes = MentesVerem.data() + alap;
    for (size_t i = 0; i < sorDb; ++i) Masolas(mentes[i], sor[i]);
    MentesDb = alap;
    if (!hm->Tombok.empty()) {
      NaploVisszaallitas(*hm, naploAlap, tarAlap);
      hm->Szakasz = elozoSzakasz;
    }
  }
  AktModul = hivo;
  if (jelValtozik) AktModulBeallit(hivo);
  return true;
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

bool TNativHivasok::Betoltes(const std::vector<int>& modulok) {
  for (int c : modulok) {
    TNModul& m = Modulok[static_cast<size_t>(c)];
    for (size_t i = 0; i < m.Valtozok.size(); ++i) Mentes(m.Valtozok[i], m.Sor[i]);
    if (!m.Tombok.empty() || !m.Kimenok.empty()) {
      if (SzakaszSzamlalo == UINT32_MAX) return false;
      m.Szakasz = ++SzakaszSzamlalo;
      m.Naplo.clear();
      m.TarDb = 0;
    }
  }
  return true;
}

void TNativHivasok::Lezaras(const std::vector<int>& modulok, bool siker) {
  for (int c : modulok) {
    TNModul& m = Modulok[static_cast<size_t>(c)];
    // The rows become the values; an unchanged one keeps its text.
    if (siker)
      for (size_t i = 0; i < m.Valtozok.size(); ++i) Visszaallitas(m.Valtozok[i], m.Sor[i]);
    else
      NaploVisszaallitas(m, 0, 0);
    m.Naplo.clear();
    m.TarDb = 0;
    m.Szakasz = 0;
  }
}

bool TNativHivasok::Kiertekeles(const TKodKif& k, TErtek& e) {
  const std::vector<int>* erintettek = Erintettek(k);
  if (!erintettek) return false;
  const std::vector<int>& erintett = *erintettek;
  if (!Betoltes(erintett)) return false;

  AktModulBeallit(F.AktUtKodIndex);
  Melyseg = 0;
  MentesDb = 0;
  Kezdet = Ora::now();
  bool ok = false;
  {
    KodKifHivasKezelo kezelo(this);
    TLokalis* elozoKeret = KodKifKeret(nullptr);
    ok = KodKifErtek(k, e);
    KodKifKeret(elozoKeret);
  }
  KodKifNaploJel(0);
  Lezaras(erintett, ok);
  if (!ok && Idokorlat() && !F.FutasLeallitasKell) Tiltva = true;
  return ok;
}

const TNativHivasok::TAktualisok* TNativHivasok::Aktualisok(TEljarasHivasUtasitas& u) {
  auto [it, uj] = AktualisTar.try_emplace(&u);
  if (!uj) return it->second.get();
  const int c = P.Szubrutinok.IndexOf(u.szAzon) + 1;
  const TSzubrutinFejRec* fej = c > 0 && Nativ(c) && Modulok[static_cast<size_t>(c)].Eljaras ? SzubrutinFej(P, c) : nullptr;
  if (!fej || fej->FormPar.size() != u.AktPar.size()) return nullptr;
  auto a = std::make_unique<TAktualisok>();
  a->Modul = c;
  for (size_t i = 0; i < u.AktPar.size(); ++i) {
    const TKifRek& r = u.AktPar[i];
    const TValtozo* f = fej->FormPar[i];
    if (!f || !f->Adat || r.SajatFgvDb > 0) return nullptr;
    const bool ki = i < fej->FormParOut.size() && fej->FormParOut[i];
    std::string formaiHiba;
    const bool hivatkozas = EgyValtozoHivatkozas(P, r.Kifejezes, 0, formaiHiba);
    if (!formaiHiba.empty() || (ki && !hivatkozas)) return nullptr;
    auto kod = KodKifForditas(P, r.Kifejezes, 0);
    const TValtozo* valt = nullptr;
    if (!kod && hivatkozas) {
      // A whole array or record: the variable itself.
      const auto hely = P.ValtozoKeres(r.Kifejezes, 0);
      if (hely) valt = P.ModulValtozok(hely->Modul).Obj(hely->Index);
      if (!valt) return nullptr;
    }
    // A referenced input is copied, text and all; a string's character is
    // the text path's.
    if (!valt && (!kod || (hivatkozas && !KodKifEgyValtozo(*kod) && !KodKifElemHivatkozas(*kod)))) return nullptr;
    a->Kod.push_back(std::move(kod));
    a->Valt.push_back(valt);
    a->Hivatkozas.push_back(hivatkozas ? 1 : 0);
  }
  it->second = std::move(a);
  return it->second.get();
}

bool TNativHivasok::EljarasHivas(TEljarasHivasUtasitas& u) {
  if (Tiltva || F.AktUtKodIndex != 0 || !F.Verem || F.Verem->VeremMut + 1 > F.Verem->VeremMelyseg) return false;
  const TAktualisok* akt = Aktualisok(u);
  if (!akt) return false;
  const int c = akt->Modul;
  TNModul& m = Modulok[static_cast<size_t>(c)];
  const TSzubrutinFejRec& fej = *SzubrutinFej(P, c);
  const size_t n = fej.FormPar.size();
  // Every actual first, in the caller's module, as the text path does.
  thread_local std::vector<THely> helyek;
  thread_local std::vector<TErtek> ertekek;
  helyek.assign(n, THely{});
  if (ertekek.size() < n) ertekek.resize(n);
  for (size_t i = 0; i < n; ++i) {
    if (akt->Hivatkozas[i]) {
      helyek[i] = akt->Kod[i] ? KodKifHivatkozas(*akt->Kod[i]) : THely{akt->Valt[i]->Ertek(), nullptr, 0};
      if (helyek[i].Ures()) return false;
    } else if (!KodKifErtek(*akt->Kod[i], ertekek[i])) {
      return false;
    }
  }
  std::vector<int> modulok = {c};
  const std::vector<char>& eleri = Eleri(c);
  for (size_t h = 0; h < eleri.size(); ++h)
    if (eleri[h] && static_cast<int>(h) != c) modulok.push_back(static_cast<int>(h));
  // The parameters: an output stands for the actual's storage; an input
  // gets a copy of the referenced value, or the value's text.
  std::vector<TAdat*> kotesek(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    TValtozo* f = fej.FormPar[i];
    kotesek[i] = f->KulsoAdat;
    const bool ki = i < fej.FormParOut.size() && fej.FormParOut[i];
    if (ki) f->KulsoAdat = helyek[i].Objektum();
    else if (akt->Hivatkozas[i]) AdatAtrak(helyek[i].Objektum(), f->Ertek());
    else f->Ertek()->AdatBeallitas(ErtekSzoveg(ertekek[i]));
  }
  bool ok = Betoltes(modulok);
  if (ok) {
    AktModulBeallit(c);
    Melyseg = 1;
    MentesDb = 0;
    Kezdet = Ora::now();
    KodKifHivasKezelo kezelo(this);
    TLokalis* elozoKeret = KodKifKeret(m.Sor.data());
    TErtek e;
    ok = KodKifTorzsFuttatas(*m.Torzs, e);
    KodKifKeret(elozoKeret);
    KodKifNaploJel(0);
    Lezaras(modulok, ok);
  }
  if (!ok) {
    // The text path makes the call afresh.
    for (size_t i = 0; i < n; ++i) fej.FormPar[i]->KulsoAdat = kotesek[i];
    if (Idokorlat() && !F.FutasLeallitasKell) Tiltva = true;
  }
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

bool NativEljarasHivas(TFuttato& f, TEljarasHivasUtasitas& u) {
  if (!f.KodoltKifejezesek || !f.NativHivasEngedve || f.LepesenkentFut || !f.LepesFigyelok.empty()) return false;
  if (!f.NativHivasok) f.NativHivasok = std::make_shared<TNativHivasok>(f);
  return f.NativHivasok->EljarasHivas(u);
}

void NativHivasAlaphelyzet(TFuttato& f) {
  f.NativHivasok.reset();
  NativSzakaszAlaphelyzet(f);
}
