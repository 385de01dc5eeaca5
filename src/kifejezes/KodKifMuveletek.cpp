#include "kifejezes/KodKifMuveletek.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "adat/Halmaz.h"
#include "adat/Literal.h"
#include "adat/ValosKerekites.h"
#include "kifejezes/StandardFgv.h"

namespace {

// The text of a character or string operand.
std::string_view Szoveg(const TErtek& e, char& buf) {
  // The view points into e.S or into buf, so both must outlive it unchanged, and two operands need
  // a buffer each.
  if (e.Tip == tsSztring) return e.S;
  buf = static_cast<char>(e.I);
  return {&buf, 1};
}

}  // namespace

std::string ErtekSzoveg(const TErtek& e) {
  switch (e.Tip) {
    case tsEgesz: return EgeszToStr(e.I);
    case tsValos: return ValosToStr(e.R);
    case tsKarakter: return KarakterToStr(static_cast<unsigned char>(e.I));
    case tsSztring: return SztringToStr(e.S);
    case tsEgeszhalmaz:
    case tsKarakterhalmaz:
    case tsUreshalmaz: {
      const THalmaz h = HalmazBitek(e);
      // A set typed as integer or character but holding no members gets the same text as
      // tsUreshalmaz.
      if (e.Tip == tsUreshalmaz || h.none()) return "[]";
      return e.Tip == tsKarakterhalmaz ? KarakterhalmazToStr(h) : EgeszhalmazToStr(h);
    }
    default: return std::string(LogikaiToStr(e.I != 0));
  }
}

// x and y come by value, so ki may be the operand they were read from. Its kind changes only on
// success.
bool ValosMuvelet(TKOp op, double x, double y, TErtek& ki) {
  TValosMuv m = TValosMuv::Szor;
  switch (op) {
    case TKOp::Szor: m = TValosMuv::Szor; break;
    case TKOp::Plusz: m = TValosMuv::Plusz; break;
    case TKOp::Minusz: m = TValosMuv::Minusz; break;
    case TKOp::Per:
      if (y == 0) return false;
      m = TValosMuv::Per;
      break;
    default: return false;
  }
  if (!Valos15Muvelet(m, x, y, ki.R)) return false;
  ki.Tip = tsValos;
  return true;
}

// The result replaces a. A pair of integers with *, + or - would be computed as reals here (2 + 3
// leaves the real 5), so integer arithmetic has to be settled before this call.
bool NemEgeszMuvelet(TKOp op, TErtek& a, const TErtek& b) {
  // Two reals first: the common case of real arithmetic.
  if (a.Tip == tsValos && b.Tip == tsValos) {
    switch (op) {
      case TKOp::Szor:
      case TKOp::Per:
      case TKOp::Plusz:
      case TKOp::Minusz: return ValosMuvelet(op, a.R, b.R, a);
      default: break;
    }
  } else if (Szam(a) && Szam(b) && op >= TKOp::Szor && op <= TKOp::Minusz && op != TKOp::Div && op != TKOp::Mod) {
    // The range test depends on the order of TKOp's members. Div and Mod are left to
    // Ketoperandusu, which demands two integers; any other non-arithmetic operator within the
    // range is declined by ValosMuvelet.
    return ValosMuvelet(op, Valos(a), Valos(b), a);
  }
  return Ketoperandusu(op, a, b, a);
}

namespace {

// Two sets, as the analyser combines them: of integers both, or of
// characters both (an empty set goes with either). Union, intersection and
// difference give a set typed by its operands (empty: "[]"); =, <>, <= and
// >= compare them.
bool HalmazMuvelet(TKOp op, const TErtek& a, const TErtek& b, TErtek& ki) {
  const auto egesz = [](const TErtek& e) { return e.Tip == tsEgeszhalmaz || e.Tip == tsUreshalmaz; };
  const auto kar = [](const TErtek& e) { return e.Tip == tsKarakterhalmaz || e.Tip == tsUreshalmaz; };
  // The empty set passes both tests, so [] + ['a'] is accepted while [1] + ['a'] is not.
  if (!HalmazErtek(a) || !HalmazErtek(b) || !((egesz(a) && egesz(b)) || (kar(a) && kar(b)))) return false;
  // Both bit sets are copied out before ki is written, because ki may be a.
  const THalmaz x = HalmazBitek(a), y = HalmazBitek(b);
  THalmaz h;
  switch (op) {
    case TKOp::Szor: h = x & y; break;
    case TKOp::Plusz: h = x | y; break;
    case TKOp::Minusz: h = x & ~y; break;
    case TKOp::Egyenlo:
    case TKOp::NemEgyenlo:
    case TKOp::KisebbEgyenlo:
    case TKOp::NagyobbEgyenlo: {
      bool r = false;
      if (op == TKOp::Egyenlo) r = x == y;
      else if (op == TKOp::NemEgyenlo) r = x != y;
      else if (op == TKOp::KisebbEgyenlo) r = (x & ~y).none();
      else r = (y & ~x).none();
      ki.Tip = tsLogikai;
      ki.I = r ? 1 : 0;
      return true;
    }
    default: return false;
  }
  // The result's kind is its non-empty operand's.
  const uint8_t fajta = a.Tip != tsUreshalmaz ? a.Tip : b.Tip;
  // [1,2] - [1,2] has no members left and so becomes tsUreshalmaz, whatever its operands were.
  HalmazBeallitas(ki, h.none() ? static_cast<uint8_t>(tsUreshalmaz) : fajta, h, true);
  return true;
}

}  // namespace

// ki may be the same object as a, as NemEgeszMuvelet passes it: read what a branch needs from the
// operands before overwriting ki.
bool Ketoperandusu(TKOp op, const TErtek& a, const TErtek& b, TErtek& ki) {
  // Sets are tried last, where every other kind has declined: the common
  // kinds pay nothing for them.
  if (Relacio(op)) {
    // The sign of a three-way comparison, which Hasonlitas turns into the answer for op. Two
    // integers are compared exactly, a mixed pair as reals.
    int c = 0;
    if (a.Tip == tsEgesz && b.Tip == tsEgesz) c = a.I < b.I ? -1 : (a.I > b.I ? 1 : 0);
    else if (Szam(a) && Szam(b)) c = Valos(a) < Valos(b) ? -1 : (Valos(a) > Valos(b) ? 1 : 0);
    else if (a.Tip == tsLogikai && b.Tip == tsLogikai) c = static_cast<int>(a.I - b.I);
    else if (KarSzov(a) && KarSzov(b)) {
      char x = 0, y = 0;
      // Characters and strings compare freely, byte by byte as unsigned values; a prefix comes
      // first, so "ab" < "abc".
      const int h = Szoveg(a, x).compare(Szoveg(b, y));
      c = h < 0 ? -1 : (h > 0 ? 1 : 0);
    } else {
      return HalmazMuvelet(op, a, b, ki);
    }
    ki.Tip = tsLogikai;
    ki.I = Hasonlitas(op, c) ? 1 : 0;
    return true;
  }
  if (op == TKOp::And || op == TKOp::Or) {
    if (a.Tip != tsLogikai || b.Tip != tsLogikai) return false;
    ki.Tip = tsLogikai;
    // Logical values are held as 0 or 1, so the bitwise operators suffice. Both operands have
    // already been evaluated.
    ki.I = op == TKOp::And ? (a.I & b.I) : (a.I | b.I);
    return true;
  }
  if (op == TKOp::Plusz && KarSzov(a) && KarSzov(b)) {
    // Concatenation; the delimiter and an overlong result (with its warning)
    // are the analyser's.
    char x = 0, y = 0;
    const std::string_view sa = Szoveg(a, x), sb = Szoveg(b, y);
    if (sa.size() + sb.size() > kSztringMax || (a.Tip == tsKarakter && a.I == 1) || (b.Tip == tsKarakter && b.I == 1)) return false;
    if (&ki == &a && a.Tip == tsSztring) {
      // The left operand's own buffer grows in place.
      ki.S.append(sb);
      return true;
    }
    // Built apart from ki, since ki may be b, whose text sb still views.
    std::string uj;
    uj.reserve(sa.size() + sb.size());
    uj.append(sa).append(sb);
    ki.Tip = tsSztring;
    ki.S = std::move(uj);
    return true;
  }
  if (!Szam(a) || !Szam(b)) return HalmazMuvelet(op, a, b, ki);
  // Division gives a real even for two integers: 6 / 3 is the real 2.
  if (op == TKOp::Per) return ValosMuvelet(op, Valos(a), Valos(b), ki);
  if (op == TKOp::Div || op == TKOp::Mod) {
    if (a.Tip != tsEgesz || b.Tip != tsEgesz) return false;
  } else if (a.Tip != tsEgesz || b.Tip != tsEgesz) {
    return ValosMuvelet(op, Valos(a), Valos(b), ki);
  }
  TEgeszMuvelet m = TEgeszMuvelet::Szor;
  switch (op) {
    case TKOp::Szor: m = TEgeszMuvelet::Szor; break;
    case TKOp::Plusz: m = TEgeszMuvelet::Plusz; break;
    case TKOp::Minusz: m = TEgeszMuvelet::Minusz; break;
    case TKOp::Div: m = TEgeszMuvelet::Div; break;
    default: m = TEgeszMuvelet::Mod; break;
  }
  ki.Tip = tsEgesz;
  // The lower end of the integer range is refused as a result, just as KodKifOlvasas refuses it as
  // an input.
  return EgeszSzamitas(m, a.I, b.I, ki.I) == TEgeszHiba::Nincs && ki.I != kLegkisebb;
}

// As the analyser pads: the string (or character), the padding character (a
// blank without one), the length 0..255 (another is its message: declined).
bool Toltes(TKOp op, TErtek* args) {
  const bool ch = op == TKOp::JobbToltCh || op == TKOp::BalToltCh;
  TErtek& e = args[0];
  const TErtek& n = args[ch ? 2 : 1];
  if (!KarSzov(e) || (ch && args[1].Tip != tsKarakter) || n.Tip != tsEgesz || n.I < 0 ||
      n.I > static_cast<int64_t>(kSztringMax))
    return false;
  const char c = ch ? static_cast<char>(args[1].I) : ' ';
  char b = 0;
  const std::string_view s = Szoveg(e, b);
  if (s.size() < static_cast<size_t>(n.I)) {
    const bool jobbra = op == TKOp::JobbTolt || op == TKOp::JobbToltCh;
    e.S = jobbra ? JobbraTolt(s, c, static_cast<int>(n.I)) : BalraTolt(s, c, static_cast<int>(n.I));
  } else if (e.Tip == tsKarakter) {
    e.S.assign(s);
  }
  e.Tip = tsSztring;
  return true;
}

// STR and VAL, apart from the other string functions so that their switch
// stays as it was.
bool SzamSzoveg(TKOp op, TErtek& e) {
  if (op == TKOp::Str) {
    // The analyser's text of its argument: of an integer, its digits (a
    // zero may be "-0", a sign before a zero keeping its place in the
    // text; a real's text is the one it was written or computed with:
    // declined).
    if (e.Tip != tsEgesz || e.I == 0) return false;
    e.S = EgeszToStr(e.I);
    e.Tip = tsSztring;
    return true;
  }
  // VAL: an integer text; a real one gives a real formatted by the
  // analyser, any other its message: declined.
  if (!KarSzov(e)) return false;
  char b = 0;
  int32_t n = 0;
  if (!EgeszKonvertal(Szoveg(e, b), n)) return false;
  e.Tip = tsEgesz;
  e.I = n;
  return true;
}

// args[0] is both first argument and result. Copy also reads args[1] and args[2], and Pos reads
// args[1].
bool SztringFuggveny(TKOp op, TErtek* args) {
  TErtek& e = args[0];
  switch (op) {
    case TKOp::Chr:
      // The code stays in e.I and only the kind changes; 1 is refused as the strings' delimiter.
      if (e.Tip != tsEgesz || e.I < 0 || e.I > 255 || e.I == 1) return false;
      e.Tip = tsKarakter;
      return true;
    case TKOp::Asc:
      if (e.Tip != tsKarakter) return false;
      e.Tip = tsEgesz;
      return true;
    case TKOp::Length: {
      if (!KarSzov(e)) return false;
      const int64_t n = e.Tip == tsSztring ? static_cast<int64_t>(e.S.size()) : 1;
      e.Tip = tsEgesz;
      e.I = n;
      return true;
    }
    case TKOp::Copy: {
      const TErtek& n = args[1];
      const TErtek& m = args[2];
      if (!KarSzov(e) || n.Tip != tsEgesz || m.Tip != tsEgesz || n.I < 1 || m.I < 0) return false;
      const size_t tol = static_cast<size_t>(n.I) - 1;
      const size_t db = static_cast<size_t>(m.I);
      if (e.Tip == tsKarakter) {
        const char c = static_cast<char>(e.I);
        e.Tip = tsSztring;
        // A character yields a string of one or no characters: Copy('x', 1, 5) is "x", Copy('x',
        // 2, 1) is empty.
        e.S.assign(tol == 0 && db > 0 ? 1 : 0, c);
        return true;
      }
      // In place: the string's buffer stays for the next value.
      if (tol >= e.S.size()) {
        e.S.clear();
      } else {
        // Copy("abcdef", 3, 2) has tol = 2 and db = 2: erasing leaves "cdef", resizing "cd".
        // Comparing db with what remains lets a count past the end keep the whole rest.
        e.S.erase(0, tol);
        if (db < e.S.size()) e.S.resize(db);
      }
      return true;
    }
    case TKOp::Pos: {
      const TErtek& miben = args[1];
      if (!KarSzov(e) || !KarSzov(miben)) return false;
      char b1 = 0, b2 = 0;
      const std::string_view t = Szoveg(e, b1), s = Szoveg(miben, b2);
      // Searching for an empty text would succeed at offset 0; the guard makes Pos give 0 instead.
      // "cd" in "abcd" is found at offset 2, giving 3.
      const size_t hol = t.empty() ? std::string_view::npos : s.find(t);
      e.Tip = tsEgesz;
      e.I = hol == std::string_view::npos ? 0 : static_cast<int64_t>(hol) + 1;
      return true;
    }
    default:
      return false;
  }
}

bool Egyoperandusu(TKOp op, TErtek& e) {
  switch (op) {
    case TKOp::Not:
      if (e.Tip != tsLogikai) return false;
      e.I ^= 1;
      return true;
    case TKOp::Neg:
      if (e.Tip == tsEgesz) e.I = -e.I;
      else if (e.Tip == tsValos) e.R = -e.R;
      else return false;
      return true;
    case TKOp::Abs:
      if (e.Tip == tsEgesz) e.I = e.I < 0 ? -e.I : e.I;
      else if (e.Tip == tsValos) e.R = std::fabs(e.R);
      else return false;
      return true;
    case TKOp::Sqr:
      // For 50000 the product 2500000000 wraps to -1794967296.
      if (e.Tip == tsEgesz) {
        // The 32-bit product: only its low 32 bits are kept.
        e.I = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(e.I * e.I)));
        return e.I != kLegkisebb;
      }
      if (e.Tip != tsValos) return false;
      e.R = e.R * e.R;
      return std::isfinite(e.R) && Valos15(e.R, e.R);
    case TKOp::Sqrt: {
      if (!Szam(e)) return false;
      const double x = Valos(e);
      if (x < 0) return false;
      e.Tip = tsValos;
      return Valos15(std::sqrt(x), e.R);
    }
    case TKOp::Int:
    case TKOp::Round: {
      // An integer stays; a real's whole part (or nearest, half to even)
      // beyond 32 bits is written as a number the operators cannot take.
      if (e.Tip == tsEgesz) return true;
      if (e.Tip != tsValos) return false;
      const double r = op == TKOp::Int ? std::trunc(e.R) : KerekitesParosra(e.R);
      // Tested before the cast, which is undefined for a double out of range; the negated form
      // also refuses NaN.
      if (!(r > static_cast<double>(kLegkisebb) && r <= static_cast<double>(std::numeric_limits<int32_t>::max())))
        return false;
      e.Tip = tsEgesz;
      e.I = static_cast<int64_t>(r);
      return true;
    }
    case TKOp::Exp:
    case TKOp::Log:
    case TKOp::Sin:
    case TKOp::Cos: {
      if (!Szam(e)) return false;
      const double x = Valos(e);
      double y = 0;
      switch (op) {
        case TKOp::Exp: y = std::exp(x); break;
        case TKOp::Log:
          // Written as a negation so that NaN is refused along with zero and negatives.
          if (!(x > 0)) return false;
          y = std::log(x);
          break;
        case TKOp::Sin: y = std::sin(x); break;
        default: y = std::cos(x); break;
      }
      // Exp(1000) overflows to infinity and is declined here.
      if (!std::isfinite(y)) return false;
      e.Tip = tsValos;
      return Valos15(y, e.R);
    }
    default:
      return false;
  }
}
