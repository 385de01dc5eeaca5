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
#include "futtatas/NativHivasok.h"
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

[[gnu::noinline]] void SzovegMasolas(const std::string& a, std::string& b) { b = a; }

// A slot's copy without the string's buffer when it holds none.
inline void Masolas(const TLokalis& a, TLokalis& b) {
  b.Def = a.Def;
  b.Kerek = a.Kerek;
  b.E.Tip = a.E.Tip;
  b.E.I = a.E.I;
  b.E.R = a.E.R;
  if (a.E.Tip == tsSztring) SzovegMasolas(a.E.S, b.E.S);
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

void TNativHivasok::ElemIras(int c, const THely& h) { NaploIras(Modulok[static_cast<size_t>(c)], h); }

void TNativHivasok::NaploIras(TNModul& m, const THely& h) {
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
    // Copying a store costs about a third of an instruction per element, a
    // record some two hundred: beyond a few records, the copy is cheaper.
    if (t.Jel(h.I) != m.Szakasz && ++t.TarIrasDb > std::max<int32_t>(2, static_cast<int32_t>(t.size() / 256))) {
      TarMentes(m, t);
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

bool TNativHivasok::TarMentes(TNModul& m, TElemTar& t) {
  if (m.Szakasz == 0 || (t.TarJel == m.Szakasz && t.TarIrasDb < 0)) return false;
  t.TarJel = m.Szakasz;
  t.TarIrasDb = -1;
  if (m.TarNaplo.size() <= m.TarDb) m.TarNaplo.emplace_back();
  TTarMentes& b = m.TarNaplo[m.TarDb++];
  b.T = &t;
  t.Pillanatkep(b.Ertek, b.Allapot);
  return true;
}

bool TNativHivasok::TombAtadas(TNModul& m, TAdat* cel, const TErtek& e) {
  if (e.Tip != kTombHivatkozas || !cel) return false;
  const TAdat* forras = HivatkozottAdat(e);
  if (forras == cel) return true;  // the array itself (a recursive call): the copy changes nothing
  // Another array of the callee's own: the text path copies every argument
  // before it writes any parameter.
  if (!forras || std::find(m.Tombok.begin(), m.Tombok.end(), forras) != m.Tombok.end()) return false;
  if (forras->Fajta() != cel->Fajta()) return false;
  if (cel->Fajta() == TAdatFajta::Rekord) return RekordAtadas(m, static_cast<const TRekordAdat*>(forras), static_cast<TRekordAdat*>(cel));
  const TElemTar* f = nullptr;
  TElemTar* t = nullptr;
  if (cel->Fajta() == TAdatFajta::Egydimtomb) {
    const auto* fa = static_cast<const TEgydimtombAdat*>(forras);
    auto* ca = static_cast<TEgydimtombAdat*>(cel);
    if (fa->ElemTipusLeiras != ca->ElemTipusLeiras) return false;
    f = &fa->Adat;
    t = &ca->Adat;
  } else if (cel->Fajta() == TAdatFajta::Ketdimtomb) {
    const auto* fa = static_cast<const TKetdimtombAdat*>(forras);
    auto* ca = static_cast<TKetdimtombAdat*>(cel);
    if (fa->ElemTipusLeiras != ca->ElemTipusLeiras || fa->SorDb != ca->SorDb || fa->OszlopDb != ca->OszlopDb) return false;
    f = &fa->Adat;
    t = &ca->Adat;
  } else {
    return false;
  }
  // Shapes the text path would refuse are its own.
  if (f->size() != t->size() || !f->Nativ() || !t->Nativ() || f->ElemFajta() != t->ElemFajta()) return false;
  // The values are kept whole; the elements that are objects each on record.
  if (TarMentes(m, *t) && !t->CsakErtekek())
    for (size_t i = 0; i < t->size(); ++i)
      if (t->Allapot(i) == TElemTar::kObjektum) NaploIras(m, THely{t->Elem(i), nullptr, 0});
  t->Masolas(*f);
  return true;
}

bool TNativHivasok::RekordAtadas(TNModul& m, const TRekordAdat* forras, TRekordAdat* cel) {
  // A record of the same type, field by field, text and all; the fields it
  // overwrites are kept to be put back.
  if (forras->TipusLeiras != cel->TipusLeiras || forras->Mezok.size() != cel->Mezok.size()) return false;
  for (size_t i = 0; i < cel->Mezok.size(); ++i) {
    TAdat* c = cel->Mezok[i] ? cel->Mezok[i]->Ertek() : nullptr;
    const TAdat* f = forras->Mezok[i] ? forras->Mezok[i]->Ertek() : nullptr;
    if (!c || !f || c->Fajta() != f->Fajta()) return false;
  }
  for (size_t i = 0; i < cel->Mezok.size(); ++i) {
    TAdat* c = cel->Mezok[i]->Ertek();
    NaploIras(m, THely{c, nullptr, 0});
    AdatAtrak(forras->Mezok[i]->Ertek(), c);
  }
  return true;
}

TNativHivasok::TNativHivasok(TFuttato& f)
    : F(f), P(f.P.Program), Modulok(static_cast<size_t>(f.P.ModulDb())), ModulDb(Modulok.size()) {}

void TNativHivasok::MelysegKorlatBeallit() { MelysegKorlat = F.Verem->VeremMelyseg - F.Verem->VeremMut; }

bool TNativHivasok::Idokorlat() {
  if (F.FutasLeallitasKell) return true;
  const Ora::time_point most = Ora::now();
  if (!F.NativEletjel) return most - Kezdet > F.NativTurelem;
  if (most - UtolsoEletjel >= F.NativEletjelIdokoz) {
    UtolsoEletjel = most;
    KodKifVarakozas varakozas;
    F.NativEletjel();
  }
  return F.FutasLeallitasKell;
}

TLokalis* TSorVerem::UjBlokk(size_t n) {
  // The next block (this one, when nothing in it is taken); a block not in
  // use that is too small for the row is replaced.
  if (hely_ > 0) ++darab_;
  if (darab_ >= blokkok_.size()) blokkok_.resize(darab_ + 1);
  std::vector<TLokalis>& b = blokkok_[darab_];
  if (b.size() < n) b = std::vector<TLokalis>(std::max<size_t>(n, 1024));
  hely_ = n;
  Aktualis();
  return b.data();
}

bool TNativHivasok::Belepes(int c, const TErtek* arg, int db, TKodKifHivas& h) {
  // The main program (0) is never native.
  if (static_cast<size_t>(c) >= ModulDb) return false;
  TNModul& cm = Modulok[static_cast<size_t>(c)];
  if (cm.Allapot != 2 || cm.ParamDb != db || Melyseg >= MelysegKorlat) return false;

  // An activation of a function already active works on a row of its own,
  // begun as a copy of the innermost one: the interpreter gives the caller
  // its values back when the call returns. Its array writes are undone then.
  h.Ujra = cm.Aktiv > 0;
  TLokalis* keret = cm.AktSor;
  if (h.Ujra) {
    TLokalis* uj = Sorok.Foglalas(cm.SorDb, h.SorDarab, h.SorHely);
    for (const int i : cm.Orokolt) Masolas(keret[i], uj[i]);
    if (!cm.Tombok.empty() && !UjSzakasz(cm, h)) return false;
    h.ElozoSor = keret;
    keret = uj;
    cm.AktSor = uj;
  }
  // The caller's own output bindings come back when the call returns: a
  // call reaching its module again rebinds them.
  if (AktKimenoVan) HivoKotesMentes(h);
  else h.KotesAlap = kNincsKotes;
  if (!(cm.SzamParamok ? SzamParameterek(cm, keret, arg, db) : Parameterek(cm, keret, arg, db, 0))) return false;
  ++cm.Aktiv;
  ++Melyseg;
  h.Hivo = AktModul;
  AktModul = c;
  AktKimenoVan = cm.KimenoVan;
  // The undo mark changes only where there are arrays to keep.
  h.ElozoNaploJel = AktJel;
  if (cm.Szakasz != AktJel) NaploJelBeallit(cm.Szakasz);
  h.Torzs = cm.Torzs.get();
  h.Keret = keret;
  return true;
}

bool TNativHivasok::UjSzakasz(TNModul& cm, TKodKifHivas& h) {
  if (SzakaszSzamlalo == UINT32_MAX) return false;
  h.NaploAlap = cm.Naplo.size();
  h.TarAlap = cm.TarDb;
  h.ElozoJel = cm.Szakasz;
  cm.Szakasz = ++SzakaszSzamlalo;
  return true;
}

// Integers and reals of their parameters' own kinds go straight into the
// slots; the first argument that needs more goes the general way.
inline bool TNativHivasok::SzamParameterek(TNModul& cm, TLokalis* keret, const TErtek* arg, int db) {
  const int* parameterek = cm.Parameterek.data();
  const uint8_t* tipusok = cm.ParamTip.data();
  for (int i = 0; i < db; ++i) {
    const TErtek& a = arg[i];
    if (a.Tip != tipusok[i]) return Parameterek(cm, keret, arg, db, i);
    TLokalis& s = keret[parameterek[i]];
    s.Def = true;
    s.Kerek = true;  // read for a real only
    s.E.Tip = a.Tip;
    s.E.I = static_cast<int32_t>(a.I);
    s.E.R = a.R;
  }
  return true;
}

bool TNativHivasok::Parameterek(TNModul& cm, TLokalis* keret, const TErtek* arg, int db, int kezdo) {
  if (cm.Eljaras && cm.TombParam) return EljarasParameterek(cm, keret, arg, db);
  for (int i = kezdo; i < db; ++i) {
    const int p = cm.Parameterek[static_cast<size_t>(i)];
    const size_t ps = static_cast<size_t>(p);
    if (p < 0 ? !TombAtadas(cm, cm.TombParameterek[static_cast<size_t>(i)], arg[i])
              : !NativTarolas(keret[p], cm.Fajtak[ps], cm.MaxHosszak[ps], arg[i]))
      return false;
  }
  return true;
}

void TNativHivasok::HivoKotesMentes(TKodKifHivas& h) {
  h.KotesAlap = HivoKotesek.size();
  for (const TValtozo* v : Modulok[static_cast<size_t>(AktModul)].Kimenok) HivoKotesek.push_back(v->KulsoAdat);
}

void TNativHivasok::HivoKotesVissza(const TKodKifHivas& h) {
  const TNModul& hm = Modulok[static_cast<size_t>(h.Hivo)];
  for (size_t j = 0; j < hm.Kimenok.size(); ++j) hm.Kimenok[j]->KulsoAdat = HivoKotesek[h.KotesAlap + j];
  HivoKotesek.resize(h.KotesAlap);
}

bool TNativHivasok::EljarasParameterek(TNModul& cm, TLokalis* keret, const TErtek* arg, int db) {
  for (int i = 0; i < db; ++i) {
    const int p = cm.Parameterek[static_cast<size_t>(i)];
    if (p >= 0) {
      if (!NativTarolas(keret[p], cm.Fajtak[static_cast<size_t>(p)], cm.MaxHosszak[static_cast<size_t>(p)], arg[i]))
        return false;
    } else if (p == -1) {
      if (!TombAtadas(cm, cm.TombParameterek[static_cast<size_t>(i)], arg[i])) return false;
    } else {
      // An output stands for the actual's storage for the whole call.
      if (arg[i].Tip != kKimenoHivatkozas) return false;
      cm.KimenoParameterek[static_cast<size_t>(i)]->KulsoAdat = HivatkozottAdat(arg[i]);
    }
  }
  return true;
}

TAdat* TNativHivasok::KimenoKotes(const TLokalis& s, const TValtozo* v) {
  TAdat* a = v->Ertek();
  if (!a) return nullptr;
  KulsoIras(THely{a, nullptr, 0});
  Visszaallitas(a, s);
  return a;
}

void TNativHivasok::KimenoVissza(TLokalis& s, const TValtozo* v) { Mentes(v->Ertek(), s); }

void TNativHivasok::Kilepes(const TKodKifHivas& h) {
  AktKimenoVan = h.KotesAlap != kNincsKotes;
  if (AktKimenoVan) HivoKotesVissza(h);
  TNModul& cm = Modulok[static_cast<size_t>(AktModul)];
  --cm.Aktiv;
  --Melyseg;
  if (h.Ujra) {
    if (!cm.Tombok.empty()) {
      NaploVisszaallitas(cm, h.NaploAlap, h.TarAlap);
      cm.Szakasz = h.ElozoJel;
    }
    cm.AktSor = h.ElozoSor;
    Sorok.Visszaadas(h.SorDarab, h.SorHely);
  }
  AktModul = h.Hivo;
  if (AktJel != h.ElozoNaploJel) NaploJelBeallit(h.ElozoNaploJel);
}

bool TNativHivasok::Betoltes(const std::vector<int>& modulok) {
  if (SzakaszSzamlalo == UINT32_MAX) return false;
  Kulso.Szakasz = ++SzakaszSzamlalo;
  KodKifKulsoJel(Kulso.Szakasz);
  Kulso.Naplo.clear();
  Kulso.TarDb = 0;
  HivoKotesek.clear();
  for (int c : modulok) {
    TNModul& m = Modulok[static_cast<size_t>(c)];
    for (size_t i = 0; i < m.Valtozok.size(); ++i) Mentes(m.Valtozok[i], m.Sor[i]);
    m.KotesMentes.clear();
    for (const TValtozo* v : m.Kimenok) m.KotesMentes.push_back(v->KulsoAdat);
    m.AktSor = m.Sor.data();
    m.Aktiv = 0;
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
  // What was written through output parameters: their storage is no
  // module's of these.
  if (!siker) NaploVisszaallitas(Kulso, 0, 0);
  Kulso.Naplo.clear();
  Kulso.TarDb = 0;
  Kulso.Szakasz = 0;
  KodKifKulsoJel(0);
  HivoKotesek.clear();
  for (int c : modulok) {
    TNModul& m = Modulok[static_cast<size_t>(c)];
    // The rows become the values; an unchanged one keeps its text.
    if (siker) {
      for (size_t i = 0; i < m.Valtozok.size(); ++i) Visszaallitas(m.Valtozok[i], m.Sor[i]);
    } else {
      NaploVisszaallitas(m, 0, 0);
      for (size_t i = 0; i < m.Kimenok.size() && i < m.KotesMentes.size(); ++i) m.Kimenok[i]->KulsoAdat = m.KotesMentes[i];
    }
    m.Naplo.clear();
    m.TarDb = 0;
    m.Szakasz = 0;
    m.Aktiv = 0;
  }
  Sorok.Uritas();
}

bool TNativHivasok::Kiertekeles(const TKodKif& k, TErtek& e) {
  const std::vector<int>* erintettek = Erintettek(k);
  if (!erintettek) return false;
  const std::vector<int>& erintett = *erintettek;
  if (!Betoltes(erintett)) return false;

  AktModulBeallit(F.AktUtKodIndex);
  MelysegKorlatBeallit();
  // The module the expression belongs to is active: a call reaching it
  // again works on a row of its own.
  const int kornyezet = F.AktUtKodIndex;
  if (kornyezet > 0 && std::find(erintett.begin(), erintett.end(), kornyezet) != erintett.end())
    Modulok[static_cast<size_t>(kornyezet)].Aktiv = 1;
  Melyseg = 0;
  Kezdet = UtolsoEletjel = Ora::now();
  bool ok = false;
  {
    KodKifHivasKezelo kezelo(this);
    TLokalis* elozoKeret = KodKifKeret(nullptr);
    ok = KodKifErtek(k, e);
    KodKifKeret(elozoKeret);
  }
  NaploJelBeallit(0);
  Lezaras(erintett, ok);
  if (!ok && Idokorlat() && !F.FutasLeallitasKell) Tiltva = true;
  return ok;
}

bool TNativHivasok::EljarasHivas(TEljarasHivasUtasitas& u) {
  if (Tiltva || !F.Verem || F.Verem->VeremMut + 1 > F.Verem->VeremMelyseg) return false;
  const int hivo = F.AktUtKodIndex;
  const TAktualisok* akt = Aktualisok(u, hivo);
  if (!akt || !Ervenyes(akt->Modul)) return false;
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
  // A caller the call can reach again would see its own storage in two
  // places (its slots and its values); so would a referenced storage of a
  // module the call runs: the text path makes such calls.
  if (std::find(modulok.begin(), modulok.end(), hivo) != modulok.end()) return false;
  for (size_t i = 0; i < n; ++i)
    if (i < fej.FormParOut.size() && fej.FormParOut[i] && Betoltott(modulok, akt->Gyoker[i]->Ertek())) return false;
  // The parameters: an output stands for the actual's storage; an input
  // gets a copy of the referenced value, or the value's text.
  std::vector<TAdat*> kotesek(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    TValtozo* f = fej.FormPar[i];
    kotesek[i] = f->KulsoAdat;
    const bool ki = i < fej.FormParOut.size() && fej.FormParOut[i];
    if (ki) f->KulsoAdat = helyek[i].Objektum();
    else if (akt->Hivatkozas[i]) AdatAtrak(helyek[i].Objektum(), f->Ertek());
    else if (TAdat* a = f->Ertek(); a->Fajta() == TAdatFajta::Egesz && ertekek[i].Tip == tsEgesz)
      static_cast<TEgeszAdat*>(a)->Beallit(static_cast<int32_t>(ertekek[i].I));  // its text, made when asked for, is the same
    else a->AdatBeallitas(ErtekSzoveg(ertekek[i]));
  }
  bool ok = Betoltes(modulok);
  if (ok) {
    AktModulBeallit(c);
    Melyseg = 1;
    MelysegKorlatBeallit();
    m.Aktiv = 1;
    Kezdet = UtolsoEletjel = Ora::now();
    KodKifHivasKezelo kezelo(this);
    TLokalis* elozoKeret = KodKifKeret(m.Sor.data());
    TErtek e;
    ok = KodKifTorzsFuttatas(*m.Torzs, e);
    KodKifKeret(elozoKeret);
    NaploJelBeallit(0);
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
