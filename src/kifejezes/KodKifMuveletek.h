#pragma once
// The operations of compiled expressions on native values, computed as the
// analyser computes them on its texts; each returns false wherever the
// analyser's result could differ (then the analyser answers). Shared by the
// evaluator (KodKif.cpp) alone.
#include <cstdint>
#include <limits>
#include <string_view>

#include "adat/TipusLeiras.h"
#include "kifejezes/EgeszSzabaly.h"
#include "kifejezes/KodKifProgram.h"

inline bool Szam(const TErtek& e) { return e.Tip == tsEgesz || e.Tip == tsValos; }
inline bool KarSzov(const TErtek& e) { return e.Tip == tsKarakter || e.Tip == tsSztring; }
inline double Valos(const TErtek& e) { return e.Tip == tsEgesz ? static_cast<double>(e.I) : e.R; }

// The relation op holds for a comparison whose sign is c.
[[gnu::always_inline]] inline bool Hasonlitas(TKOp op, int c) {
  switch (op) {
    case TKOp::Egyenlo: return c == 0;
    case TKOp::NemEgyenlo: return c != 0;
    case TKOp::Kisebb: return c < 0;
    case TKOp::KisebbEgyenlo: return c <= 0;
    case TKOp::Nagyobb: return c > 0;
    default: return c >= 0;
  }
}

// Real arithmetic in extended precision, stored as a double, then the
// 15-digit text form's value.
bool ValosMuvelet(TKOp op, double x, double y, TErtek& ki);
// a op b into ki (which may be a) for any kinds.
bool Ketoperandusu(TKOp op, const TErtek& a, const TErtek& b, TErtek& ki);
// a op b into a when they are not both integers: real arithmetic when a real
// is among them, else as Ketoperandusu.
bool NemEgeszMuvelet(TKOp op, TErtek& a, const TErtek& b);
// The string functions; args holds their arguments in order, the result
// replaces the first.
bool SztringFuggveny(TKOp op, TErtek* args);
// STR and VAL on e.
bool SzamSzoveg(TKOp op, TErtek& e);
// The padding functions on args[0..1] (..2 with the padding character).
bool Toltes(TKOp op, TErtek* args);
// NOT, the sign, ABS, SQR, SQRT, INT, ROUND, EXP, LOG, SIN and COS in place.
bool Egyoperandusu(TKOp op, TErtek& e);

// a op b into a: integers and reals inline, the rest as Ketoperandusu.
[[gnu::always_inline]] inline bool BinarisMuvelet(TKOp op, TErtek& a, const TErtek& b) {
  if (a.Tip == tsEgesz && b.Tip == tsEgesz) {
    if (op == TKOp::Plusz || op == TKOp::Minusz || op == TKOp::Szor) {
      // Operands of 32 bits: the 64-bit result is exact; the range's lower end is refused as below.
      const int64_t r = op == TKOp::Plusz ? a.I + b.I : (op == TKOp::Minusz ? a.I - b.I : a.I * b.I);
      if (r <= kLegkisebb || r > std::numeric_limits<int32_t>::max()) return false;
      a.I = r;
      return true;
    }
    if (Relacio(op)) {
      a.I = Hasonlitas(op, a.I < b.I ? -1 : (a.I > b.I ? 1 : 0)) ? 1 : 0;
      a.Tip = tsLogikai;
      return true;
    }
    if (op == TKOp::Div || op == TKOp::Mod) {
      const TEgeszMuvelet m = op == TKOp::Div ? TEgeszMuvelet::Div : TEgeszMuvelet::Mod;
      return EgeszSzamitas(m, a.I, b.I, a.I) == TEgeszHiba::Nincs && a.I != kLegkisebb;
    }
    if (op == TKOp::Per) return ValosMuvelet(op, static_cast<double>(a.I), static_cast<double>(b.I), a);
    return Ketoperandusu(op, a, b, a);
  }
  return NemEgeszMuvelet(op, a, b);
}
