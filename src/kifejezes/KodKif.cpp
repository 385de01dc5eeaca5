#include "kifejezes/KodKif.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "adat/Konstans.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "kifejezes/CelTarolas.h"
#include "kifejezes/EgeszSzabaly.h"
#include "kifejezes/KodTorzs.h"
#include "kifejezes/KodKifMuveletek.h"
#include "kifejezes/KodKifProgram.h"
#include "adat/Literal.h"
#include "kifejezes/UKifKiert.h"
#include "adat/ValosKerekites.h"
#include "kifejezes/ValtozoHivatkozas.h"
#include "nyelv/Azonosito.h"
#include "adat/TipusLeiras.h"
#include "kifejezes/Kornyezet.h"

// ---- reading values -----------------------------------------------------------------------

// The integer range's lower end is refused: its text reads back as a real
// once its sign is taken for an operator.
bool KodKifOlvasas(const TAdat* a, TErtek& e) {
  if (!a || !a->Definialt) return false;
  switch (a->Fajta()) {
    case TAdatFajta::Egesz:
      e.Tip = tsEgesz;
      e.I = static_cast<const TEgeszAdat*>(a)->Adat;
      return e.I != kLegkisebb;
    case TAdatFajta::Valos: {
      e.Tip = tsValos;
      const auto* v = static_cast<const TValosAdat*>(a);
      if (!v->Kerek) return Valos15(v->Adat, e.R);
      e.R = v->Adat;
      return true;
    }
    case TAdatFajta::Logikai:
      e.Tip = tsLogikai;
      e.I = static_cast<const TLogikaiAdat*>(a)->Adat ? 1 : 0;
      return true;
    // CHR(1) is the strings' delimiter in the analyser's texts: a value
    // holding it is the analyser's to handle.
    case TAdatFajta::Karakter:
      e.Tip = tsKarakter;
      e.I = static_cast<const TKarakterAdat*>(a)->Adat;
      return e.I <= 255 && e.I != 1;
    case TAdatFajta::Sztring:
      e.Tip = tsSztring;
      e.S = static_cast<const TSztringAdat*>(a)->Adat;
      return e.S.find('\1') == std::string::npos;
    default:
      return false;
  }
}

namespace {

// Where element i of a store lives.
THely Hely(TElemTar& t, size_t i) {
  if (t.Allapot(i) == TElemTar::kObjektum) return THely{t.Elem(i), nullptr, 0};
  return THely{nullptr, &t, i};
}

THely Elem(TAdat* a, int64_t i1, int64_t i2, bool ketdim) {
  if (!a || i1 < 1 || i2 < 1) return {};
  if (!ketdim) {
    if (a->Fajta() != TAdatFajta::Egydimtomb) return {};
    TElemTar& t = static_cast<TEgydimtombAdat*>(a)->Adat;
    return static_cast<uint64_t>(i1) <= t.size() ? Hely(t, static_cast<size_t>(i1 - 1)) : THely{};
  }
  if (a->Fajta() != TAdatFajta::Ketdimtomb) return {};
  auto* t = static_cast<TKetdimtombAdat*>(a);
  if (static_cast<uint64_t>(i1) > static_cast<uint64_t>(t->SorDb) ||
      static_cast<uint64_t>(i2) > static_cast<uint64_t>(t->OszlopDb))
    return {};
  return Hely(t->Adat, static_cast<size_t>(i1 - 1) * static_cast<size_t>(t->OszlopDb) + static_cast<size_t>(i2 - 1));
}

// Reads a value where it lives, as KodKifOlvasas reads an object.
bool HelyOlvasas(const THely& h, TErtek& e) {
  if (h.A || !h.T) return KodKifOlvasas(h.A, e);
  const TElemTar& t = *h.T;
  if (t.Allapot(h.I) != TElemTar::kErtek) return false;
  switch (t.ElemFajta()) {
    case TAdatFajta::Egesz:
      e.Tip = tsEgesz;
      e.I = t.Egesz(h.I);
      return e.I != kLegkisebb;
    case TAdatFajta::Valos:  // native reals are kept rounded
      e.Tip = tsValos;
      e.R = t.Valos(h.I);
      return true;
    case TAdatFajta::Logikai:
      e.Tip = tsLogikai;
      e.I = t.Bajt(h.I) ? 1 : 0;
      return true;
    default:
      e.Tip = tsKarakter;
      e.I = t.Bajt(h.I);
      return e.I != 1;
  }
}

}  // namespace

namespace {

// Runs the steps [0, n) of k on the evaluation stack; false when the analyser
// must answer. sp is the stack height after them, utolso the last value
// object read.
// The evaluation stacks: an own-function call's handler evaluates the
// callee's expressions while the caller's evaluation waits, each on its own
// stretch of one store that keeps its strings' buffers between evaluations.
constexpr size_t kVeremHossz = kMaxVerem + 1;
constexpr size_t kMaxSzint = 40;
// Sized once: the callers' stretches never move.
thread_local std::vector<TErtek> tVeremTar(kVeremHossz * kMaxSzint);
thread_local size_t tSzint = 0;
thread_local TKodKifHivo* tHivo = nullptr;
thread_local TLokalis* tKeret = nullptr;
thread_local unsigned tPontDb = 0;
thread_local TSzakaszAllapot* tSzakasz = nullptr;
thread_local uint32_t tNaploJel = 0;  // statements of bodies, for TKodKifHivo::Megszakitas

// A slot read as KodKifOlvasas reads the value object it stands for.
inline bool LokOlvasas(const TLokalis& s, TErtek& e) {
  if (!s.Def) return false;
  e.Tip = s.E.Tip;
  switch (s.E.Tip) {
    case tsEgesz:
      e.I = s.E.I;
      return e.I != kLegkisebb;
    case tsValos:
      if (!s.Kerek) return Valos15(s.E.R, e.R);
      e.R = s.E.R;
      return true;
    case tsLogikai: e.I = s.E.I; return true;
    case tsKarakter: e.I = s.E.I; return e.I <= 255 && e.I != 1;
    case tsSztring: e.S = s.E.S; return e.S.find('\1') == std::string::npos;
    default: return false;
  }
}

TErtek* Verem() { return tVeremTar.data() + tSzint * kVeremHossz; }

bool SajatHivas(const TKLepes& l, TErtek* verem, size_t& sp) {
  if (tHivo == nullptr || tSzint + 1 >= kMaxSzint || sp < static_cast<size_t>(l.ArgDb)) return false;
  sp -= static_cast<size_t>(l.ArgDb);
  struct TSzintLepes {  // back even when the handler throws
    TSzintLepes() { ++tSzint; }
    ~TSzintLepes() { --tSzint; }
  };
  TSzintLepes szint;
  // The result takes the first argument's place: the callee has read its
  // arguments before it has a result.
  if (!tHivo->Hivas(l.Modul, verem + sp, l.ArgDb, verem[sp])) return false;
  ++sp;
  return true;
}

// A body's store into an element of l.V: the indexes (one or two) on top,
// the value under them.
bool ElemTarolas(const TKLepes& l, TErtek* verem, size_t& sp) {
  const bool ketdim = l.Op == TKOp::ElemTarol2;
  const TErtek& i2 = verem[sp - 1];
  const TErtek& i1 = ketdim ? verem[sp - 2] : verem[sp - 1];
  sp -= ketdim ? 3 : 2;
  if (i1.Tip != tsEgesz || i2.Tip != tsEgesz) return false;
  TAdat* a = l.V->Ertek();
  const TErtek& e = verem[sp];
  // The common case inline: an integer into a native integer array.
  if (!ketdim && e.Tip == tsEgesz && a && a->Fajta() == TAdatFajta::Egydimtomb && i1.I >= 1) {
    TElemTar& t = static_cast<TEgydimtombAdat*>(a)->Adat;
    const size_t i = static_cast<size_t>(i1.I - 1);
    if (i < t.size() && t.Nativ() && t.ElemFajta() == TAdatFajta::Egesz && t.Allapot(i) != TElemTar::kObjektum) {
      if (tHivo && tNaploJel != 0 && !(t.TarJel == tNaploJel && t.TarIrasDb < 0)) tHivo->ElemIras(THely{nullptr, &t, i});
      t.EgeszBeallit(i, static_cast<int32_t>(e.I));
      return true;
    }
  }
  const THely h = Elem(a, i1.I, ketdim ? i2.I : 1, ketdim);
  if (h.Ures()) return false;
  if (tHivo) tHivo->ElemIras(h);  // a stretch has none: nothing is undone there
  return NativTarolas(h, verem[sp]);
}

// The integer for loop as the interpreter runs it; the bounds of loop
// l.ArgDb are the stack entries 2 * l.ArgDb (end) and 2 * l.ArgDb + 1 (step).
bool ForLepes(const TKLepes& l, TErtek* verem, size_t& sp, size_t& li) {
  TErtek& ve = verem[2 * static_cast<size_t>(l.ArgDb)];
  TErtek& le = verem[2 * static_cast<size_t>(l.ArgDb) + 1];
  TLokalis& cv = tKeret[l.Hely];
  int64_t ertek = 0;
  if (l.Op == TKOp::ForKezd) {
    sp -= 3;
    const TErtek& k = verem[sp];
    const TErtek& v = verem[sp + 1];
    const TErtek& s = verem[sp + 2];
    if (k.Tip != tsEgesz || v.Tip != tsEgesz || s.Tip != tsEgesz || s.I == 0) return false;
    ve.I = static_cast<int32_t>(v.I);
    le.I = static_cast<int32_t>(s.I);
    ertek = k.I;
  } else {
    if (!cv.Def) return false;
    ertek = cv.E.I + le.I;
    if (ertek < INT32_MIN || ertek > INT32_MAX) return false;
  }
  cv.Def = true;
  cv.E.Tip = tsEgesz;
  cv.E.I = static_cast<int32_t>(ertek);
  if (!(le.I > 0 ? ertek <= ve.I : ertek >= ve.I)) li = static_cast<size_t>(l.Cel);
  return true;
}

// Variable v's value into e, as a Valt step reads it.
inline bool ValtOlvasas(const TValtozo* v, TErtek& e) {
  const TAdat* a = v->Ertek();
  if (a && a->Fajta() == TAdatFajta::Egesz && a->Definialt) {
    e.Tip = tsEgesz;
    e.I = static_cast<const TEgeszAdat*>(a)->Adat;
    return e.I != kLegkisebb;
  }
  return KodKifOlvasas(a, e);
}

// The index in e replaced by the element of array a, as an Elem1 step does.
template <bool HelyKell>
inline bool Elem1Olvasas(TAdat* a, TErtek& e, THely& utolso) {
  if (e.Tip != tsEgesz) return false;
  // The common case inline: a defined element of a native integer array.
  if (a && a->Fajta() == TAdatFajta::Egydimtomb && e.I >= 1) {
    TElemTar& t = static_cast<TEgydimtombAdat*>(a)->Adat;
    const size_t i = static_cast<size_t>(e.I - 1);
    if (i < t.size() && t.Nativ() && t.ElemFajta() == TAdatFajta::Egesz && t.Allapot(i) == TElemTar::kErtek) {
      const int32_t x = t.Egesz(i);
      if (x == kLegkisebb) return false;
      if constexpr (HelyKell) utolso = THely{nullptr, &t, i};
      e.I = x;
      return true;
    }
  }
  const THely h = Elem(a, e.I, 1, false);
  if constexpr (HelyKell) utolso = h;
  return HelyOlvasas(h, e);
}

template <bool HelyKell>
bool Futtatas(const TKodKif& k, size_t n, TErtek* verem, size_t& sp, THely& utolso, size_t li = 0) {
  sp = 0;
  while (li < n) {
    const TKLepes& l = k.Lepesek[li++];
    switch (l.Op) {
      case TKOp::Ertek: {
        TErtek& e = verem[sp++];
        e.Tip = l.E.Tip;
        e.I = l.E.I;
        e.R = l.E.R;
        if (l.E.Tip == tsSztring) e.S = l.E.S;
        break;
      }
      case TKOp::Valt:
      case TKOp::ValtKonst: {
        if constexpr (HelyKell) utolso = THely{l.V->Ertek(), nullptr, 0};
        TErtek& e = verem[sp++];
        if (!ValtOlvasas(l.V, e)) return false;
        if (l.Op == TKOp::ValtKonst && !BinarisMuvelet(l.Op2, e, l.E)) return false;
        break;
      }
      case TKOp::Lok:
      case TKOp::LokKonst: {
        if constexpr (HelyKell) utolso = THely{};
        TErtek& e = verem[sp++];
        if (!LokOlvasas(tKeret[l.Hely], e)) return false;
        if (l.Op == TKOp::LokKonst && !BinarisMuvelet(l.Op2, e, l.E)) return false;
        break;
      }
      case TKOp::Elem1:
        if (!Elem1Olvasas<HelyKell>(l.V->Ertek(), verem[sp - 1], utolso)) return false;
        break;
      // The fused steps appear only in value programs, where the last value
      // object read is not asked for.
      case TKOp::ElemValt: {
        TErtek& e = verem[sp++];
        if (!ValtOlvasas(l.V2, e) || !Elem1Olvasas<false>(l.V->Ertek(), e, utolso)) return false;
        break;
      }
      case TKOp::MuvValt: {
        TErtek& b = verem[sp];
        if (!ValtOlvasas(l.V, b) || !BinarisMuvelet(l.Op2, verem[sp - 1], b)) return false;
        break;
      }
      case TKOp::MuvKonst:
        if (!BinarisMuvelet(l.Op2, verem[sp - 1], l.E)) return false;
        break;
      case TKOp::Elem2: {
        --sp;
        if (verem[sp - 1].Tip != tsEgesz || verem[sp].Tip != tsEgesz) return false;
        const THely h = Elem(l.V->Ertek(), verem[sp - 1].I, verem[sp].I, true);
        if constexpr (HelyKell) utolso = h;
        if (!HelyOlvasas(h, verem[sp - 1])) return false;
        break;
      }
      case TKOp::SzKar: {
        TErtek& i = verem[sp - 1];
        const TAdat* a = l.V->Ertek();
        if (i.Tip != tsEgesz || !a || !a->Definialt || a->Fajta() != TAdatFajta::Sztring) return false;
        const std::string& s = static_cast<const TSztringAdat*>(a)->Adat;
        if (i.I < 1 || static_cast<uint64_t>(i.I) > s.size() || s[static_cast<size_t>(i.I) - 1] == '\1') return false;
        i.Tip = tsKarakter;
        i.I = static_cast<unsigned char>(s[static_cast<size_t>(i.I) - 1]);
        break;
      }
      case TKOp::Chr:
      case TKOp::Asc:
      case TKOp::Length:
        if (!SztringFuggveny(l.Op, &verem[sp - 1])) return false;
        break;
      case TKOp::Pos:
        --sp;
        if (!SztringFuggveny(l.Op, &verem[sp - 1])) return false;
        break;
      case TKOp::Copy:
        sp -= 2;
        if (!SztringFuggveny(l.Op, &verem[sp - 1])) return false;
        break;
      case TKOp::Neg:
      case TKOp::Not:
      case TKOp::Abs:
      case TKOp::Sqr:
      case TKOp::Sqrt:
        if (!Egyoperandusu(l.Op, verem[sp - 1])) return false;
        break;
      case TKOp::Hivas:
        if (!SajatHivas(l, verem, sp)) return false;
        break;
      case TKOp::Foglal:
        sp += static_cast<size_t>(l.ArgDb);
        break;
      case TKOp::Pont:
        if (*l.Torespont) return false;
        if ((++tPontDb & 1023) == 0 && tHivo->Megszakitas()) return false;
        break;
      case TKOp::Elojel: {
        const TErtek& e = verem[sp - 1];
        if ((e.Tip == tsEgesz && e.I == 0) || (e.Tip == tsValos && e.R == 0)) return false;
        break;
      }
      case TKOp::Ugrik:
        li = static_cast<size_t>(l.Cel);
        break;
      case TKOp::HamisUgrik: {
        const TErtek& e = verem[--sp];
        if (e.Tip != tsLogikai) return false;
        if (e.I == 0) li = static_cast<size_t>(l.Cel);
        break;
      }
      case TKOp::LokTarol:
        --sp;
        if (!NativTarolas(tKeret[l.Hely], static_cast<TAdatFajta>(l.Fajta), l.MaxHossz, verem[sp])) return false;
        break;
      case TKOp::ElemTarol1:
      case TKOp::ElemTarol2:
        if (!ElemTarolas(l, verem, sp)) return false;
        break;
      case TKOp::ForKezd:
      case TKOp::ForLep:
        if (!ForLepes(l, verem, sp, li)) return false;
        break;
      case TKOp::Vissza:
        return true;
      case TKOp::Felad:
        return false;
      case TKOp::SzPont: {
        TSzakaszAllapot& a = *tSzakasz;
        if (a.Akt >= 0) {
          ++a.Db;
          if (a.Db >= a.Max || *a.Leallitas || *l.Torespont) {
            a.Kilep = l.Hely;
            a.Honnan = a.Akt;
            return false;
          }
        }
        a.Elozo = a.Akt;
        a.Akt = l.Hely;
        break;
      }
      case TKOp::Kilep: {
        TSzakaszAllapot& a = *tSzakasz;
        if (a.Akt >= 0) ++a.Db;
        a.Kilep = l.Hely;
        a.Honnan = a.Akt;
        return false;
      }
      case TKOp::Tarol: {
        --sp;
        TAdat* a = l.V->Ertek();
        if (tHivo) tHivo->ElemIras(THely{a, nullptr, 0});  // another activation's storage: kept to undo
        if (!NativTarolas(a, verem[sp])) return false;
        break;
      }
      case TKOp::Kulso: {
        const int r = l.Fgv(l.Adat);
        if (r == 0) return false;
        if (r == 2) li = static_cast<size_t>(l.Cel);
        break;
      }
      default:
        --sp;
        if (!BinarisMuvelet(l.Op, verem[sp - 1], verem[sp])) return false;
    }
  }
  return true;
}

// The whole program: the single value left on the stack, or null.
template <bool HelyKell>
TErtek* Eredmeny(const TKodKif& k, THely& utolso) {
  size_t sp = 0;
  if (!Futtatas<HelyKell>(k, k.Lepesek.size(), Verem(), sp, utolso) || sp != 1) return nullptr;
  TErtek& e = Verem()[0];
  if (k.Elojeles && ((e.Tip == tsEgesz && e.I == 0) || (e.Tip == tsValos && e.R == 0))) return nullptr;
  return &e;
}

}  // namespace

std::string ErtekSzoveg(const TErtek& e) {
  switch (e.Tip) {
    case tsEgesz: return EgeszToStr(e.I);
    case tsValos: return ValosToStr(e.R);
    case tsKarakter: return KarakterToStr(static_cast<unsigned char>(e.I));
    case tsSztring: return SztringToStr(e.S);
    default: return std::string(LogikaiToStr(e.I != 0));
  }
}


KodKifHivasKezelo::KodKifHivasKezelo(TKodKifHivo* h) : elozo_(tHivo) { tHivo = h; }

KodKifHivasKezelo::~KodKifHivasKezelo() { tHivo = elozo_; }

void KodKifSzakaszFuttatas(const TKodKif& program, int kezdet, TSzakaszAllapot& a) {
  TSzakaszAllapot* elozo = tSzakasz;
  tSzakasz = &a;
  size_t sp = 0;
  THely utolso;
  Futtatas<false>(program, program.Lepesek.size(), Verem(), sp, utolso, static_cast<size_t>(kezdet));
  tSzakasz = elozo;
}

bool KodKifTorzsFuttatas(const TKodKif& torzs, TErtek& er) {
  size_t sp = 0;
  THely utolso;
  TErtek* verem = Verem();
  if (!Futtatas<false>(torzs, torzs.Lepesek.size(), verem, sp, utolso) || sp == 0) return false;
  const TErtek& e = verem[sp - 1];
  er.Tip = e.Tip;
  er.I = e.I;
  er.R = e.R;
  if (e.Tip == tsSztring) er.S = e.S;
  return true;
}

void KodKifNaploJel(uint32_t jel) { tNaploJel = jel; }

TLokalis* KodKifKeret(TLokalis* keret) {
  TLokalis* elozo = tKeret;
  tKeret = keret;
  return elozo;
}

bool KodKifErtek(const TKodKif& k, TErtek& e) {
  THely utolso;
  const TErtek* r = Eredmeny<false>(k, utolso);
  if (r == nullptr) return false;
  e.Tip = r->Tip;
  e.I = r->I;
  e.R = r->R;
  if (r->Tip == tsSztring) e.S = r->S;
  return true;
}

THely KodKifHivatkozas(const TKodKif& k) {
  if (!k.EgyHiv || k.Lepesek.empty()) return {};
  if (k.Lepesek.size() == 1 && k.Lepesek[0].Op == TKOp::Valt) return THely{k.Lepesek[0].V->Ertek(), nullptr, 0};
  // T[I], the most common target, without the evaluator.
  if (k.Lepesek.size() == 2 && k.Lepesek[0].Op == TKOp::Valt && k.Lepesek[1].Op == TKOp::Elem1) {
    const TAdat* i = k.Lepesek[0].V->Ertek();
    if (i && i->Fajta() == TAdatFajta::Egesz && i->Definialt) {
      const int32_t x = static_cast<const TEgeszAdat*>(i)->Adat;
      return x == kLegkisebb ? THely{} : Elem(k.Lepesek[1].V->Ertek(), x, 1, false);
    }
  }
  size_t sp = 0;
  THely utolso;
  const size_t n = k.Lepesek.size() - 1;
  if (!Futtatas<false>(k, n, Verem(), sp, utolso)) return {};
  const TErtek* v = Verem();
  const TKLepes& l = k.Lepesek[n];
  switch (l.Op) {
    case TKOp::Valt: return sp == 0 ? THely{l.V->Ertek(), nullptr, 0} : THely{};
    case TKOp::Elem1: return sp == 1 && v[0].Tip == tsEgesz ? Elem(l.V->Ertek(), v[0].I, 1, false) : THely{};
    case TKOp::Elem2:
      return sp == 2 && v[0].Tip == tsEgesz && v[1].Tip == tsEgesz ? Elem(l.V->Ertek(), v[0].I, v[1].I, true) : THely{};
    default: return {};
  }
}

bool KodKifKiertekeles(const TKodKif& k, const TKornyezet& p, bool kifKelle, TKifEredmenyRek& er) {
  (void)p;
  if (!kifKelle && (!k.EgyHiv || k.Szoveges)) return false;
  THely utolso;  // where the last value read lives
  TErtek* e = Eredmeny<true>(k, utolso);
  if (e == nullptr) return false;
  const TErtek* verem = e;
  if (!kifKelle && verem[0].Tip != tsEgesz && verem[0].Tip != tsValos && verem[0].Tip != tsLogikai) return false;
  er = TKifEredmenyRek{};
  if (!kifKelle) {
    // The referenced object itself is the result.
    er.erEgyValtHiv = true;
    er.erAdat = utolso.Objektum();
    er.erErt = er.erAdat->AdatSt();
    er.erTipSsz = verem[0].Tip;
    er.erTipLeir = k.TipLeir;
    return true;
  }
  er.erEgyValtHiv = k.EgyHiv;
  er.erErt = ErtekSzoveg(verem[0]);
  er.erTipSsz = verem[0].Tip;
  er.erTipLeir = TipusNev(er.erTipSsz);
  return true;
}
