#include "kifejezes/KodKif.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "adat/FajlValtozo.h"
#include "adat/Halmaz.h"
#include "adat/Konstans.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "kifejezes/CelTarolas.h"
#include "kifejezes/EgeszSzabaly.h"
#include "kifejezes/KodTorzs.h"
#include "kifejezes/KodTorzsTarolas.h"
#include "kifejezes/KodKifHely.h"
#include "kifejezes/KodKifMuveletek.h"
#include "kifejezes/KodKifProgram.h"
#include "adat/Literal.h"
#include "kifejezes/UKifKiert.h"
#include "adat/ValosKerekites.h"
#include "kifejezes/ValtozoHivatkozas.h"
#include "nyelv/Azonosito.h"
#include "adat/TipusLeiras.h"
#include "kifejezes/Kornyezet.h"

using namespace kodkif;

namespace {

// Runs the steps [0, n) of k on the evaluation stack; false when the analyser
// must answer. sp is the stack height after them, utolso the last value
// object read.
// The evaluation stack. A call of an own function runs its callee's body in
// the caller's loop, on the stack above the caller's entries (from where
// its arguments were); the stack is sized once, so no stretch of it moves.
constexpr size_t kVeremHossz = kMaxVerem + 1;
constexpr size_t kVeremMeret = 64 * kVeremHossz;
thread_local std::vector<TErtek> tVeremTar(kVeremMeret);
// The calls in progress: where each caller goes on.
struct TVisszaCim {
  const TKLepes *Lep, *Ip;
  size_t Sp;
  TErtek* Verem;
  TLokalis* Keret;
  TKodKifHivas H;
};
// The first tCimDb are in use; the rest are kept for the next calls.
thread_local std::vector<TVisszaCim> tCimek;
thread_local size_t tCimDb = 0;
thread_local TKodKifHivo* tHivo = nullptr;
thread_local TLokalis* tKeret = nullptr;
thread_local TSzakaszAllapot* tSzakasz = nullptr;
thread_local uint32_t tNaploJel = 0;
thread_local uint32_t tKulsoJel = 0;
thread_local int tVarakozas = 0;  // KodKifVarakozas objects alive
thread_local uint64_t tKiertekelesDb = 0;  // see KodKifKiertekelesDb

// A slot read as KodKifOlvasas reads the value object it stands for.
inline bool LokOlvasas(const TLokalis& s, TErtek& e) {
  if (!s.Def) return false;
  e.Tip = s.E.Tip;
  if (s.E.Tip == tsEgesz) {  // the common case first
    e.I = s.E.I;
    return e.I != kLegkisebb;
  }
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
    case tsSztring: e.S = s.E.S; return std::memchr(e.S.data(), '\1', e.S.size()) == nullptr;
    default: return false;
  }
}

TErtek* Verem() { return tVeremTar.data(); }

// The calls an evaluation began and has not ended are dropped when it gives
// up, and the slots in use are its caller's again.
class TCimVisszaallitas {
 public:
  TCimVisszaallitas() : alap_(tCimDb), keret_(tKeret) {}
  ~TCimVisszaallitas() {
    if (tCimDb > alap_) {
      tCimDb = alap_;
      tKeret = keret_;
    }
  }
  size_t Alap() const { return alap_; }

 private:
  size_t alap_;
  TLokalis* keret_;
};

// The common cases inline: an integer, logical value or real into a native
// array of its own kind.
// Kulso: the array is bound to an output parameter (TKodKifHivo::KulsoIras,
// its own undo mark).
template <bool Kulso = false>
[[gnu::always_inline]] inline bool ElemTarolas(const TKLepes& l, TErtek* verem, size_t sp) {
  const TErtek& i1 = verem[sp + 1];
  const TErtek& e = verem[sp];
  TAdat* a = l.V->Ertek();
  constexpr TKOp kEgy = Kulso ? TKOp::KElemTarol1 : TKOp::ElemTarol1;
  if (l.Op == kEgy && i1.Tip == tsEgesz && a && a->Fajta() == TAdatFajta::Egydimtomb && i1.I >= 1) {
    TElemTar& t = static_cast<TEgydimtombAdat*>(a)->Adat;
    const size_t i = static_cast<size_t>(i1.I - 1);
    if (i < t.size() && t.Nativ() && t.Allapot(i) != TElemTar::kObjektum) {
      const TAdatFajta f = t.ElemFajta();
      auto naplo = [&] {
        const uint32_t jel = Kulso ? tKulsoJel : tNaploJel;
        if (tHivo && jel != 0 && !(t.TarJel == jel && t.TarIrasDb < 0)) {
          if constexpr (Kulso) tHivo->KulsoIras(THely{nullptr, &t, i});
          else tHivo->ElemIras(THely{nullptr, &t, i});
        }
      };
      if (f == TAdatFajta::Egesz && e.Tip == tsEgesz) {
        naplo();
        t.EgeszBeallit(i, static_cast<int32_t>(e.I));
        return true;
      }
      if (f == TAdatFajta::Logikai && e.Tip == tsLogikai) {
        naplo();
        t.BajtBeallit(i, e.I != 0 ? 1 : 0);
        return true;
      }
      if (f == TAdatFajta::Valos && e.Tip == tsValos) {
        naplo();
        t.ValosBeallit(i, e.R);
        return true;
      }
    }
  }
  return TorzsElemTarolas(l, verem, sp, Kulso);
}

// The integer for loop as the interpreter runs it; the bounds of loop
// l.ArgDb are the stack entries 2 * l.ArgDb (end) and 2 * l.ArgDb + 1 (step).
// 0: give up, 1: go on, 2: the loop is over (jump to l.Cel).
// sp: the stack's height (after ForKezd's start, end and step are popped).
int ForLepes(const TKLepes& l, TErtek* verem, size_t sp) {
  TErtek& ve = verem[2 * static_cast<size_t>(l.ArgDb)];
  TErtek& le = verem[2 * static_cast<size_t>(l.ArgDb) + 1];
  TLokalis& cv = tKeret[l.Hely];
  int64_t ertek = 0;
  if (l.Op == TKOp::ForKezd) {
    const TErtek& k = verem[sp];
    const TErtek& v = verem[sp + 1];
    const TErtek& s = verem[sp + 2];
    if (k.Tip != tsEgesz || v.Tip != tsEgesz || s.Tip != tsEgesz || s.I == 0) return 0;
    ve.I = static_cast<int32_t>(v.I);
    le.I = static_cast<int32_t>(s.I);
    ertek = k.I;
  } else {
    if (!cv.Def) return 0;
    ertek = cv.E.I + le.I;
    if (ertek < INT32_MIN || ertek > INT32_MAX) return 0;
  }
  cv.Def = true;
  cv.E.Tip = tsEgesz;
  cv.E.I = static_cast<int32_t>(ertek);
  return le.I > 0 ? (ertek <= ve.I ? 1 : 2) : (ertek >= ve.I ? 1 : 2);
}

// The rarer steps out of the evaluator's loop, which stays small enough for
// its common steps' helpers to be inlined.
[[gnu::noinline]] bool HalmazEpites(TErtek* tagok, int db) { return HalmazTagokbol(tagok, db, tagok[0]); }

// FAJLVEGE of file variable v into e. A file parameter stands for its
// caller's file; a failure (a file not open) is the analyser's to report,
// which asks again, as peeking does not move the file.
[[gnu::noinline]] bool FajlVegeOlvasas(const TValtozo* v, TErtek& e) {
  TFajlValtozo* f = static_cast<TFajlValtozo*>(const_cast<TValtozo*>(v))->Cel();
  const bool vege = f->FajlVege();
  if (const TFajlRek* r = f->FajlRek(); r && !r->FHiba.empty()) return false;
  e.Tip = tsLogikai;
  e.I = vege ? 1 : 0;
  return true;
}

// Variable v's value into e, as a Valt step reads it.
[[gnu::always_inline]] inline bool ValtOlvasas(const TValtozo* v, TErtek& e) {
  const TAdat* a = v->Ertek();
  if (a && a->Definialt) {
    if (a->Fajta() == TAdatFajta::Egesz) {
      e.Tip = tsEgesz;
      e.I = static_cast<const TEgeszAdat*>(a)->Adat;
      return e.I != kLegkisebb;
    }
    if (a->Fajta() == TAdatFajta::Valos && static_cast<const TValosAdat*>(a)->Kerek) {
      e.Tip = tsValos;
      e.R = static_cast<const TValosAdat*>(a)->Adat;
      return true;
    }
    if (a->Fajta() == TAdatFajta::Sztring) {
      e.Tip = tsSztring;
      e.S = static_cast<const TSztringAdat*>(a)->Adat;
      return std::memchr(e.S.data(), '\1', e.S.size()) == nullptr;
    }
  }
  return KodKifOlvasas(a, e);
}

// The index in e replaced by the element of array a, as an Elem1 step does.
template <bool HelyKell>
[[gnu::noinline]] bool Elem1Lassan(TAdat* a, TErtek& e, THely& utolso) {
  const THely h = Elem(a, e.I, 1, false);
  if constexpr (HelyKell) utolso = h;
  return HelyOlvasas(h, e);
}

template <bool HelyKell>
[[gnu::always_inline]] inline bool Elem1Olvasas(TAdat* a, TErtek& e, THely& utolso) {
  if (e.Tip != tsEgesz) return false;
  // The common cases inline: a defined element of a native integer,
  // logical or real array.
  if (a && a->Fajta() == TAdatFajta::Egydimtomb && e.I >= 1) {
    TElemTar& t = static_cast<TEgydimtombAdat*>(a)->Adat;
    const size_t i = static_cast<size_t>(e.I - 1);
    if (i < t.size() && t.Nativ() && t.Allapot(i) == TElemTar::kErtek) {
      const TAdatFajta f = t.ElemFajta();
      if (f == TAdatFajta::Egesz) {
        const int32_t x = t.Egesz(i);
        if (x == kLegkisebb) return false;
        if constexpr (HelyKell) utolso = THely{nullptr, &t, i};
        e.I = x;
        return true;
      }
      if (f == TAdatFajta::Logikai) {
        if constexpr (HelyKell) utolso = THely{nullptr, &t, i};
        e.Tip = tsLogikai;
        e.I = t.Bajt(i) ? 1 : 0;
        return true;
      }
      if (f == TAdatFajta::Valos) {  // native reals are kept rounded
        if constexpr (HelyKell) utolso = THely{nullptr, &t, i};
        e.Tip = tsValos;
        e.R = t.Valos(i);
        return true;
      }
    }
  }
  return Elem1Lassan<HelyKell>(a, e, utolso);
}

// The steps are dispatched through a table of their handlers' addresses:
// each handler jumps to the next step's own (a GNU extension both GCC and
// Clang have), which costs a few instructions per step instead of a switch.
// The common run (no result place asked for, a finished program) jumps to
// the address each step carries (KodKifCimek); the other kinds look it up.
#define KOVETKEZO()                                \
  do {                                             \
    if constexpr (VegEll) {                        \
      if (ip == veg) goto vege;                    \
    }                                              \
    l = ip++;                                      \
    if constexpr (!HelyKell && !VegEll) goto* l->Cim;  \
    else goto* kCimek[static_cast<uint8_t>(l->Op)]; \
  } while (0)
#define UGRAS(cel)             \
  do {                         \
    ip = lep + (cel);          \
    KOVETKEZO();               \
  } while (0)

// A finished program ends with its Vege step; VegEll runs only its first n
// steps (a reference without its last one).
template <bool HelyKell, bool VegEll = false>
bool Futtatas(const TKodKif& k, size_t n, TErtek* verem, size_t& spKi, THely& utolso, size_t kezdet = 0,
              const void* const** cimTabla = nullptr) {
  static const void* const kCimek[] = {
      &&Ertek, &&Valt, &&Elem1, &&Elem2, &&SzKar,
      &&Egyoperandusu, &&Egyoperandusu, &&Egyoperandusu, &&Egyoperandusu, &&Egyoperandusu,
      &&SztringEgy, &&SztringEgy, &&SztringEgy, &&Copy, &&Pos,
      &&Binaris, &&Binaris, &&Binaris, &&Binaris, &&Binaris, &&Binaris,
      &&Binaris, &&Binaris,
      &&Binaris, &&Binaris, &&Binaris, &&Binaris, &&Binaris, &&Binaris,
      &&Hivas, &&Valt, &&Lok, &&Lok, &&ElemValt, &&MuvValt, &&MuvKonst,
      &&Foglal, &&Pont, &&Elojel, &&Ugrik, &&HamisUgrik, &&LokTarol, &&ElemTarol, &&ElemTarol,
      &&For, &&For, &&Vissza, &&Felad,
      &&SzPont, &&Kilep, &&Tarol, &&Kulso, &&TombRef, &&LokElem, &&MuvLok,
      &&KimenoRef, &&LokKimeno, &&LokVissza, &&ElemRef, &&ElemRef, &&Eldob, &&KElemTarol, &&KElemTarol,
      &&ObjValt, &&ObjElem, &&ObjElem, &&ObjMezo, &&MezoOlvas, &&ObjElemOlvas, &&ObjElemOlvas, &&InValt,
      &&MezoTarol, &&MezoTarol,
      &&Egyoperandusu, &&Egyoperandusu, &&Egyoperandusu, &&Egyoperandusu, &&Egyoperandusu, &&Egyoperandusu,
      &&RekordMasol, &&InKonst, &&HalmazEpit, &&SzamSzovegL, &&SzamSzovegL, &&FajlVege,
      &&ToltesL, &&ToltesL, &&ToltesL, &&ToltesL,
      &&LokKonstUgrik, &&ValtKonstUgrik, &&MuvLokUgrik, &&MuvValtUgrik, &&MuvKonstUgrik, &&RelUgrik, &&vege};
  static_assert(sizeof kCimek / sizeof *kCimek == kKOpDb, "a handler for every step");
  if (cimTabla) {  // the handlers' addresses are asked for (KodKifCimek)
    *cimTabla = kCimek;
    return true;
  }
  // In locals: a store of a value's kind (a byte) could alias anything else.
  const TKLepes* lep = k.Lepesek.data();
  const TKLepes* ip = lep + kezdet;
  const TKLepes* veg = VegEll ? lep + n : nullptr;
  const TKLepes* l = nullptr;
  size_t sp = 0;
  unsigned pontDb = 0;  // statements of bodies, for TKodKifHivo::Megszakitas
  TCimVisszaallitas cimek;
  KOVETKEZO();

Ertek: {
  TErtek& e = verem[sp++];
  e.Tip = l->E.Tip;
  e.I = l->E.I;
  e.R = l->E.R;
  if (SzovegesErtek(l->E)) e.S = l->E.S;
  KOVETKEZO();
}
Valt: {  // Valt, ValtKonst
  if constexpr (HelyKell) utolso = THely{l->V->Ertek(), nullptr, 0};
  TErtek& e = verem[sp++];
  if (!ValtOlvasas(l->V, e)) return false;
  if (l->Op == TKOp::ValtKonst && !BinarisMuvelet(l->Op2, e, l->E)) return false;
  KOVETKEZO();
}
Lok: {  // Lok, LokKonst
  if constexpr (HelyKell) utolso = THely{};
  TErtek& e = verem[sp++];
  if (!LokOlvasas(tKeret[l->Hely], e)) return false;
  if (l->Op == TKOp::LokKonst && !BinarisMuvelet(l->Op2, e, l->E)) return false;
  KOVETKEZO();
}
Elem1:
  if (!Elem1Olvasas<HelyKell>(l->V->Ertek(), verem[sp - 1], utolso)) return false;
  KOVETKEZO();
// The fused steps appear only in value programs, where the last value
// object read is not asked for.
ElemValt: {
  TErtek& e = verem[sp++];
  if (!ValtOlvasas(l->V2, e) || !Elem1Olvasas<false>(l->V->Ertek(), e, utolso)) return false;
  KOVETKEZO();
}
MuvValt: {
  TErtek& b = verem[sp];
  if (!ValtOlvasas(l->V, b) || !BinarisMuvelet(l->Op2, verem[sp - 1], b)) return false;
  KOVETKEZO();
}
MuvKonst:
  if (!BinarisMuvelet(l->Op2, verem[sp - 1], l->E)) return false;
  KOVETKEZO();
LokElem: {
  TErtek& e = verem[sp++];
  if (!LokOlvasas(tKeret[l->Hely], e) || !Elem1Olvasas<false>(l->V->Ertek(), e, utolso)) return false;
  KOVETKEZO();
}
MuvLok: {
  TErtek& b = verem[sp];
  if (!LokOlvasas(tKeret[l->Hely], b) || !BinarisMuvelet(l->Op2, verem[sp - 1], b)) return false;
  KOVETKEZO();
}
Elem2: {
  --sp;
  if (verem[sp - 1].Tip != tsEgesz || verem[sp].Tip != tsEgesz) return false;
  const THely h = Elem(l->V->Ertek(), verem[sp - 1].I, verem[sp].I, true);
  if constexpr (HelyKell) utolso = h;
  if (!HelyOlvasas(h, verem[sp - 1])) return false;
  KOVETKEZO();
}
SzKar: {
  TErtek& i = verem[sp - 1];
  const TAdat* a = l->V->Ertek();
  if (i.Tip != tsEgesz || !a || !a->Definialt || a->Fajta() != TAdatFajta::Sztring) return false;
  const std::string& s = static_cast<const TSztringAdat*>(a)->Adat;
  if (i.I < 1 || static_cast<uint64_t>(i.I) > s.size() || s[static_cast<size_t>(i.I) - 1] == '\1') return false;
  i.Tip = tsKarakter;
  i.I = static_cast<unsigned char>(s[static_cast<size_t>(i.I) - 1]);
  KOVETKEZO();
}
ToltesL:  // JOBBTOLT, BALTOLT, JOBBTOLTCH, BALTOLTCH
  sp -= l->Op == TKOp::JobbToltCh || l->Op == TKOp::BalToltCh ? 2 : 1;
  if (!Toltes(l->Op, &verem[sp - 1])) return false;
  KOVETKEZO();
SzamSzovegL:  // STR, VAL
  if (!SzamSzoveg(l->Op, verem[sp - 1])) return false;
  KOVETKEZO();
SztringEgy:  // CHR, ASC, LENGTH
  if (!SztringFuggveny(l->Op, &verem[sp - 1])) return false;
  KOVETKEZO();
Pos:
  --sp;
  if (!SztringFuggveny(l->Op, &verem[sp - 1])) return false;
  KOVETKEZO();
Copy:
  sp -= 2;
  if (!SztringFuggveny(l->Op, &verem[sp - 1])) return false;
  KOVETKEZO();
Egyoperandusu:
  if (!::Egyoperandusu(l->Op, verem[sp - 1])) return false;
  KOVETKEZO();
Binaris:
  --sp;
  if (!BinarisMuvelet(l->Op, verem[sp - 1], verem[sp])) return false;
  KOVETKEZO();
Hivas: {
  // The callee's body goes on here, on the stack from its arguments up.
  if (tHivo == nullptr || sp < static_cast<size_t>(l->ArgDb)) return false;
  sp -= static_cast<size_t>(l->ArgDb);
  TErtek* uj = verem + sp;
  if (uj + kVeremHossz > tVeremTar.data() + tVeremTar.size()) return false;
  if (tCimDb == tCimek.size()) tCimek.emplace_back();
  TVisszaCim& c = tCimek[tCimDb++];
  if (!tHivo->Belepes(l->Modul, uj, l->ArgDb, c.H)) return false;
  c.Lep = lep;
  c.Ip = ip;
  c.Sp = sp;
  c.Verem = verem;
  c.Keret = tKeret;
  lep = c.H.Torzs->Lepesek.data();
  ip = lep;
  verem = uj;
  sp = 0;
  tKeret = c.H.Keret;
  KOVETKEZO();
}
Vissza: {
  if (tCimDb == cimek.Alap()) {
    spKi = sp;
    return true;
  }
  // The result takes its call's place: where the arguments were.
  TVisszaCim& c = tCimek[tCimDb - 1];
  tHivo->Kilepes(c.H);
  const TErtek& er = verem[sp - 1];
  TErtek& hely = verem[0];
  if (&hely != &er) {
    hely.Tip = er.Tip;
    hely.I = er.I;
    hely.R = er.R;
    if (er.Tip == tsSztring) hely.S = er.S;
  }
  lep = c.Lep;
  ip = c.Ip;
  sp = c.Sp + 1;
  verem = c.Verem;
  tKeret = c.Keret;
  --tCimDb;
  KOVETKEZO();
}
Foglal:
  sp += static_cast<size_t>(l->ArgDb);
  KOVETKEZO();
Pont:
  if (*l->Torespont) return false;
  if ((++pontDb & 1023) == 0 && tHivo->Megszakitas()) return false;
  KOVETKEZO();
Elojel: {
  const TErtek& e = verem[sp - 1];
  if ((e.Tip == tsEgesz && e.I == 0) || (e.Tip == tsValos && e.R == 0)) return false;
  KOVETKEZO();
}
Ugrik:
  UGRAS(l->Cel);
// The comparison's value is not kept: it decides the jump at once.
#define FELTETELES_UGRAS(e)                 \
  do {                                      \
    if ((e).Tip != tsLogikai) return false; \
    if ((e).I == 0) UGRAS(l->Cel);          \
    KOVETKEZO();                            \
  } while (0)
LokKonstUgrik: {
  if constexpr (HelyKell) utolso = THely{};
  TErtek& e = verem[sp];
  if (!LokOlvasas(tKeret[l->Hely], e) || !BinarisMuvelet(l->Op2, e, l->E)) return false;
  FELTETELES_UGRAS(e);
}
ValtKonstUgrik: {
  if constexpr (HelyKell) utolso = THely{l->V->Ertek(), nullptr, 0};
  TErtek& e = verem[sp];
  if (!ValtOlvasas(l->V, e) || !BinarisMuvelet(l->Op2, e, l->E)) return false;
  FELTETELES_UGRAS(e);
}
MuvLokUgrik: {
  TErtek& b = verem[sp--];
  if (!LokOlvasas(tKeret[l->Hely], b) || !BinarisMuvelet(l->Op2, verem[sp], b)) return false;
  FELTETELES_UGRAS(verem[sp]);
}
MuvValtUgrik: {
  TErtek& b = verem[sp--];
  if (!ValtOlvasas(l->V, b) || !BinarisMuvelet(l->Op2, verem[sp], b)) return false;
  FELTETELES_UGRAS(verem[sp]);
}
MuvKonstUgrik:
  --sp;
  if (!BinarisMuvelet(l->Op2, verem[sp], l->E)) return false;
  FELTETELES_UGRAS(verem[sp]);
RelUgrik:
  sp -= 2;
  if (!BinarisMuvelet(l->Op2, verem[sp], verem[sp + 1])) return false;
  FELTETELES_UGRAS(verem[sp]);
#undef FELTETELES_UGRAS
HamisUgrik: {
  const TErtek& e = verem[--sp];
  if (e.Tip != tsLogikai) return false;
  if (e.I == 0) UGRAS(l->Cel);
  KOVETKEZO();
}
LokTarol:
  --sp;
  if (!NativTarolas(tKeret[l->Hely], static_cast<TAdatFajta>(l->Fajta), l->MaxHossz, verem[sp])) return false;
  KOVETKEZO();
ElemTarol:
  sp -= l->Op == TKOp::ElemTarol2 ? 3 : 2;
  if (!ElemTarolas(*l, verem, sp)) return false;
  KOVETKEZO();
For:
  if (l->Op == TKOp::ForKezd) sp -= 3;
  switch (ForLepes(*l, verem, sp)) {
    case 0: return false;
    case 2: UGRAS(l->Cel);
    default: KOVETKEZO();
  }
Felad:
  return false;
SzPont: {
  TSzakaszAllapot& a = *tSzakasz;
  if (a.Akt >= 0) {
    ++a.Db;
    if (a.Db >= a.Max || *a.Leallitas || *l->Torespont) {
      a.Kilep = l->Hely;
      a.Honnan = a.Akt;
      return false;
    }
  }
  a.Elozo = a.Akt;
  a.Akt = l->Hely;
  KOVETKEZO();
}
Kilep: {
  TSzakaszAllapot& a = *tSzakasz;
  if (a.Akt >= 0) ++a.Db;
  a.Kilep = l->Hely;
  a.Honnan = a.Akt;
  return false;
}
Tarol: {
  --sp;
  TAdat* a = l->V->Ertek();
  if (tHivo) tHivo->KulsoIras(THely{a, nullptr, 0});  // an output's storage: kept to undo
  if (!NativTarolas(a, verem[sp])) return false;
  KOVETKEZO();
}
Kulso: {
  const int r = l->Fgv(l->Adat);
  if (r == 0) return false;
  if (r == 2) UGRAS(l->Cel);
  KOVETKEZO();
}
TombRef:
  HivatkozasBeallitas(verem[sp++], kTombHivatkozas, l->V->Ertek());
  KOVETKEZO();
KimenoRef:
  HivatkozasBeallitas(verem[sp++], kKimenoHivatkozas, l->V->Ertek());
  KOVETKEZO();
LokKimeno: {
  TAdat* a = tHivo ? tHivo->KimenoKotes(tKeret[l->Hely], l->V) : nullptr;
  if (!a) return false;
  HivatkozasBeallitas(verem[sp++], kKimenoHivatkozas, a);
  KOVETKEZO();
}
LokVissza:
  tHivo->KimenoVissza(tKeret[l->Hely], l->V);
  KOVETKEZO();
ElemRef: {
  const bool ketdim = l->Op == TKOp::ElemRef2;
  sp -= ketdim ? 2 : 1;
  const TErtek& i1 = verem[sp];
  const TErtek& i2 = ketdim ? verem[sp + 1] : i1;
  if (i1.Tip != tsEgesz || i2.Tip != tsEgesz) return false;
  const THely h = Elem(l->V->Ertek(), i1.I, ketdim ? i2.I : 1, ketdim);
  TAdat* a = h.Objektum();  // an element of a native store becomes an object, as the text path makes it
  if (!a) return false;
  HivatkozasBeallitas(verem[sp++], kKimenoHivatkozas, a);
  KOVETKEZO();
}
Eldob:
  --sp;
  KOVETKEZO();
KElemTarol:
  sp -= l->Op == TKOp::KElemTarol2 ? 3 : 2;
  if (!ElemTarolas<true>(*l, verem, sp)) return false;
  KOVETKEZO();
ObjValt:
  HivatkozasBeallitas(verem[sp++], kObjHivatkozas, l->V->Ertek());
  KOVETKEZO();
ObjElem: {  // ObjElem1, ObjElem2
  const bool ketdim = l->Op == TKOp::ObjElem2;
  sp -= ketdim ? 2 : 1;
  TErtek& o = verem[sp - 1];
  const THely h = ObjElemHely(o, verem + sp, ketdim);
  if (!h.A) return false;  // an element kept natively is a value, not a record or array
  HivatkozasBeallitas(o, kObjHivatkozas, h.A);
  KOVETKEZO();
}
ObjMezo: {
  TErtek& o = verem[sp - 1];
  TAdat* m = Mezo(o, l->Hely);
  if (!m) return false;
  HivatkozasBeallitas(o, kObjHivatkozas, m);
  KOVETKEZO();
}
MezoOlvas: {
  TErtek& o = verem[sp - 1];
  TAdat* m = Mezo(o, l->Hely);
  if constexpr (HelyKell) utolso = THely{m, nullptr, 0};
  if (!m || !KodKifOlvasas(m, o)) return false;
  KOVETKEZO();
}
ObjElemOlvas: {  // ObjElemOlvas1, ObjElemOlvas2
  const bool ketdim = l->Op == TKOp::ObjElemOlvas2;
  sp -= ketdim ? 2 : 1;
  TErtek& o = verem[sp - 1];
  const THely h = ObjElemHely(o, verem + sp, ketdim);
  if constexpr (HelyKell) utolso = h;
  if (h.Ures() || !HelyOlvasas(h, o)) return false;
  KOVETKEZO();
}
InValt:
  if (!Eleme(l->V->Ertek(), verem[sp - 1])) return false;
  KOVETKEZO();
InKonst:
  if (!KonstansEleme(l->E, verem[sp - 1])) return false;
  KOVETKEZO();
FajlVege:
  if (!FajlVegeOlvasas(l->V, verem[sp++])) return false;
  KOVETKEZO();
HalmazEpit:
  sp -= static_cast<size_t>(l->ArgDb);
  if (!HalmazEpites(verem + sp, l->ArgDb)) return false;
  ++sp;
  KOVETKEZO();
MezoTarol: {  // MezoTarol, KMezoTarol
  sp -= 2;
  TAdat* m = Mezo(verem[sp + 1], l->Hely);
  if (!m) return false;
  if (tHivo) {
    if (l->Op == TKOp::KMezoTarol) tHivo->KulsoIras(THely{m, nullptr, 0});
    else tHivo->ElemIras(THely{m, nullptr, 0});
  }
  if (!NativTarolas(m, verem[sp])) return false;
  KOVETKEZO();
}
RekordMasol:
  sp -= 2;
  if (!TorzsRekordMasolas(Obj(verem[sp]), Obj(verem[sp + 1]), l->Fajta == 1)) return false;
  KOVETKEZO();
vege:
  spKi = sp;
  return true;
}

#undef KOVETKEZO
#undef UGRAS

// The whole program: the single value left on the stack, or null.
template <bool HelyKell>
TErtek* Eredmeny(const TKodKif& k, THely& utolso) {
  ++tKiertekelesDb;
  size_t sp = 0;
  if (!Futtatas<HelyKell>(k, k.Lepesek.size(), Verem(), sp, utolso) || sp != 1) return nullptr;
  TErtek& e = Verem()[0];
  if (k.Elojeles && ((e.Tip == tsEgesz && e.I == 0) || (e.Tip == tsValos && e.R == 0))) return nullptr;
  // A set as it stands keeps the text it was written or read with.
  if (HalmazErtek(e) && e.I == 0) return nullptr;
  return &e;
}

}  // namespace



KodKifVarakozas::KodKifVarakozas() { ++tVarakozas; }
KodKifVarakozas::~KodKifVarakozas() { --tVarakozas; }

KodKifHivasKezelo::KodKifHivasKezelo(TKodKifHivo* h) : elozo_(tHivo) { tHivo = h; }

KodKifHivasKezelo::~KodKifHivasKezelo() { tHivo = elozo_; }

void KodKifSzakaszFuttatas(const TKodKif& program, int kezdet, TSzakaszAllapot& a) {
  ++tKiertekelesDb;
  TSzakaszAllapot* elozo = tSzakasz;
  tSzakasz = &a;
  size_t sp = 0;
  THely utolso;
  Futtatas<false>(program, program.Lepesek.size(), Verem(), sp, utolso, static_cast<size_t>(kezdet));
  tSzakasz = elozo;
}

bool KodKifTorzsFuttatas(const TKodKif& torzs, TErtek& er) {
  ++tKiertekelesDb;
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
void KodKifKulsoJel(uint32_t jel) { tKulsoJel = jel; }

void KodKifCimek(TKodKif& k) {
  static const void* const* const kCimek = [] {
    const void* const* c = nullptr;
    const TKodKif ures;
    size_t sp = 0;
    THely utolso;
    Futtatas<false>(ures, 0, nullptr, sp, utolso, 0, &c);
    return c;
  }();
  for (TKLepes& l : k.Lepesek) l.Cim = kCimek[static_cast<uint8_t>(l.Op)];
}

TKodKifHivo* KodKifHivo() { return tHivo; }

uint64_t KodKifKiertekelesDb() { return tKiertekelesDb; }
size_t KodKifUtasitasMeret() { return sizeof(TKLepes); }
void KodKifKiertekelesSzamol() { ++tKiertekelesDb; }

TLokalis* KodKifKeret(TLokalis* keret) {
  TLokalis* elozo = tKeret;
  tKeret = keret;
  return elozo;
}

bool KodKifErtek(const TKodKif& k, TErtek& e) {
  if (tVarakozas) return false;
  THely utolso;
  const TErtek* r = Eredmeny<false>(k, utolso);
  if (r == nullptr) return false;
  e.Tip = r->Tip;
  e.I = r->I;
  e.R = r->R;
  if (SzovegesErtek(*r)) e.S = r->S;
  return true;
}

TAdat* KodKifRekord(const TKodKif& k) {
  if (tVarakozas) return nullptr;
  ++tKiertekelesDb;
  size_t sp = 0;
  THely utolso;
  if (!Futtatas<false>(k, k.Lepesek.size(), Verem(), sp, utolso) || sp != 1) return nullptr;
  TAdat* a = Obj(Verem()[0]);
  return a && a->Fajta() == TAdatFajta::Rekord ? a : nullptr;
}

THely KodKifHivatkozas(const TKodKif& k) {
  if (tVarakozas) return {};
  ++tKiertekelesDb;
  const size_t db = KodKifLepesDb(k);
  if (!k.EgyHiv || db == 0) return {};
  if (db == 1 && k.Lepesek[0].Op == TKOp::Valt) return THely{k.Lepesek[0].V->Ertek(), nullptr, 0};
  // T[I], the most common target, without the evaluator.
  if (db == 2 && k.Lepesek[0].Op == TKOp::Valt && k.Lepesek[1].Op == TKOp::Elem1) {
    const TAdat* i = k.Lepesek[0].V->Ertek();
    if (i && i->Fajta() == TAdatFajta::Egesz && i->Definialt) {
      const int32_t x = static_cast<const TEgeszAdat*>(i)->Adat;
      return x == kLegkisebb ? THely{} : Elem(k.Lepesek[1].V->Ertek(), x, 1, false);
    }
  }
  size_t sp = 0;
  THely utolso;
  const size_t n = db - 1;
  if (!Futtatas<false, true>(k, n, Verem(), sp, utolso)) return {};
  const TErtek* v = Verem();
  const TKLepes& l = k.Lepesek[n];
  switch (l.Op) {
    case TKOp::MezoOlvas: {
      TAdat* m = sp == 1 ? Mezo(v[0], l.Hely) : nullptr;
      return m ? THely{m, nullptr, 0} : THely{};
    }
    case TKOp::ObjElemOlvas1: return sp == 2 ? ObjElemHely(v[0], v + 1, false) : THely{};
    case TKOp::ObjElemOlvas2: return sp == 3 ? ObjElemHely(v[0], v + 1, true) : THely{};
    case TKOp::Valt: return sp == 0 ? THely{l.V->Ertek(), nullptr, 0} : THely{};
    case TKOp::Elem1: return sp == 1 && v[0].Tip == tsEgesz ? Elem(l.V->Ertek(), v[0].I, 1, false) : THely{};
    case TKOp::Elem2:
      return sp == 2 && v[0].Tip == tsEgesz && v[1].Tip == tsEgesz ? Elem(l.V->Ertek(), v[0].I, v[1].I, true) : THely{};
    default: return {};
  }
}

bool KodKifKiertekeles(const TKodKif& k, const TKornyezet& p, bool kifKelle, TKifEredmenyRek& er) {
  (void)p;
  if (tVarakozas) return false;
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
