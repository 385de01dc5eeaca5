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
#include "kifejezes/EgeszSzabaly.h"
#include "kifejezes/Literal.h"
#include "kifejezes/UKifKiert.h"
#include "kifejezes/ValosKerekites.h"
#include "kifejezes/ValtozoHivatkozas.h"
#include "nyelv/Azonosito.h"
#include "nyelv/TipusLeiras.h"
#include "projekt/Projekt.h"

namespace {

enum class TKOp : uint8_t {
  Ertek, Valt, Elem1, Elem2,               // operands
  SzKar,                                   // a character of a string
  Neg, Not, Abs, Sqr, Sqrt,                // one operand
  Chr, Asc, Length, Copy, Pos,             // string functions
  Szor, Per, Div, Mod, Plusz, Minusz,      // arithmetic
  And, Or,                                 // logical
  Egyenlo, NemEgyenlo, Kisebb, KisebbEgyenlo, Nagyobb, NagyobbEgyenlo,
};

bool Relacio(TKOp op) { return op >= TKOp::Egyenlo; }

// A value on the evaluation stack: type ordinal 1 (I), 2 (R), 3 (I is the
// character code), 4 (I is 0 or 1) or 5 (S is the content).
struct TErtek {
  uint8_t Tip = 0;
  int64_t I = 0;
  double R = 0;
  std::string S;
};

struct TKLepes {
  TKOp Op = TKOp::Ertek;
  TErtek E;                     // Ertek: the literal or constant
  const TValtozo* V = nullptr;  // Valt, Elem1, Elem2
};

constexpr int64_t kLegkisebb = std::numeric_limits<int32_t>::min();
constexpr size_t kMaxVerem = 32;
constexpr size_t kSztringMax = 255;

}  // namespace

class TKodKif {
 public:
  std::vector<TKLepes> Lepesek;
  bool EgyHiv = false;      // the text is one variable reference
  bool Literal = false;     // the text is one integer literal
  bool Elojeles = false;    // the text is a sign before an operand: a zero keeps its sign in the text
  bool Szoveges = false;    // a reference to a character or string (its object is the analyser's to give)
  std::string TipLeir;      // a reference's resolved type description
};

namespace {

// ---- reading values -----------------------------------------------------------------------

// A simple value as the analyser would substitute it; false: undefined or of
// another kind, or the integer range's lower end (its text reads back as a
// real once its sign is taken for an operator).
bool Olvasas(const TAdat* a, TErtek& e) {
  if (!a || !a->Definialt) return false;
  switch (a->Fajta()) {
    case TAdatFajta::Egesz:
      e.Tip = 1;
      e.I = static_cast<const TEgeszAdat*>(a)->Adat;
      return e.I != kLegkisebb;
    case TAdatFajta::Valos:
      e.Tip = 2;
      return Valos15(static_cast<const TValosAdat*>(a)->Adat, e.R);
    case TAdatFajta::Logikai:
      e.Tip = 4;
      e.I = static_cast<const TLogikaiAdat*>(a)->Adat ? 1 : 0;
      return true;
    // CHR(1) is the strings' delimiter in the analyser's texts: a value
    // holding it is the analyser's to handle.
    case TAdatFajta::Karakter:
      e.Tip = 3;
      e.I = static_cast<const TKarakterAdat*>(a)->Adat;
      return e.I <= 255 && e.I != 1;
    case TAdatFajta::Sztring:
      e.Tip = 5;
      e.S = static_cast<const TSztringAdat*>(a)->Adat;
      return e.S.find('\1') == std::string::npos;
    default:
      return false;
  }
}

TAdat* Elem(TAdat* a, int64_t i1, int64_t i2, bool ketdim) {
  if (!a || i1 < 1 || i2 < 1) return nullptr;
  if (!ketdim) {
    if (a->Fajta() != TAdatFajta::Egydimtomb) return nullptr;
    const auto& t = static_cast<const TEgydimtombAdat*>(a)->Adat;
    return static_cast<uint64_t>(i1) <= t.size() ? t[static_cast<size_t>(i1 - 1)].get() : nullptr;
  }
  if (a->Fajta() != TAdatFajta::Ketdimtomb) return nullptr;
  const auto& t = static_cast<const TKetdimtombAdat*>(a)->Adat;
  if (static_cast<uint64_t>(i1) > t.size()) return nullptr;
  const auto& sor = t[static_cast<size_t>(i1 - 1)];
  return static_cast<uint64_t>(i2) <= sor.size() ? sor[static_cast<size_t>(i2 - 1)].get() : nullptr;
}

// ---- the operations, as the analyser computes them ------------------------------------------

bool Szam(const TErtek& e) { return e.Tip == 1 || e.Tip == 2; }
bool KarSzov(const TErtek& e) { return e.Tip == 3 || e.Tip == 5; }
// The text of a character or string operand.
std::string_view Szoveg(const TErtek& e, char& buf) {
  if (e.Tip == 5) return e.S;
  buf = static_cast<char>(e.I);
  return {&buf, 1};
}
double Valos(const TErtek& e) { return e.Tip == 1 ? static_cast<double>(e.I) : e.R; }

// Real arithmetic in extended precision, stored as a double, then the
// 15-digit text form's value.
bool ValosMuvelet(TKOp op, double x, double y, TErtek& ki) {
  const long double a = x, b = y;
  long double r = 0;
  switch (op) {
    case TKOp::Szor: r = a * b; break;
    case TKOp::Plusz: r = a + b; break;
    case TKOp::Minusz: r = a - b; break;
    case TKOp::Per:
      if (b == 0) return false;
      r = a / b;
      break;
    default: return false;
  }
  if (!std::isfinite(r) || std::fabs(r) > static_cast<long double>(DBL_MAX)) return false;
  ki.Tip = 2;
  return Valos15(static_cast<double>(r), ki.R);
}

bool Hasonlitas(TKOp op, int c) {
  switch (op) {
    case TKOp::Egyenlo: return c == 0;
    case TKOp::NemEgyenlo: return c != 0;
    case TKOp::Kisebb: return c < 0;
    case TKOp::KisebbEgyenlo: return c <= 0;
    case TKOp::Nagyobb: return c > 0;
    default: return c >= 0;
  }
}

bool Ketoperandusu(TKOp op, const TErtek& a, const TErtek& b, TErtek& ki) {
  if (Relacio(op)) {
    int c = 0;
    if (a.Tip == 1 && b.Tip == 1) c = a.I < b.I ? -1 : (a.I > b.I ? 1 : 0);
    else if (Szam(a) && Szam(b)) c = Valos(a) < Valos(b) ? -1 : (Valos(a) > Valos(b) ? 1 : 0);
    else if (a.Tip == 4 && b.Tip == 4) c = static_cast<int>(a.I - b.I);
    else if (KarSzov(a) && KarSzov(b)) {
      char x = 0, y = 0;
      const int h = Szoveg(a, x).compare(Szoveg(b, y));
      c = h < 0 ? -1 : (h > 0 ? 1 : 0);
    } else return false;
    ki.Tip = 4;
    ki.I = Hasonlitas(op, c) ? 1 : 0;
    return true;
  }
  if (op == TKOp::And || op == TKOp::Or) {
    if (a.Tip != 4 || b.Tip != 4) return false;
    ki.Tip = 4;
    ki.I = op == TKOp::And ? (a.I & b.I) : (a.I | b.I);
    return true;
  }
  if (op == TKOp::Plusz && KarSzov(a) && KarSzov(b)) {
    // Concatenation; the delimiter and an overlong result (with its warning)
    // are the analyser's.
    char x = 0, y = 0;
    const std::string_view sa = Szoveg(a, x), sb = Szoveg(b, y);
    if (sa.size() + sb.size() > kSztringMax || (a.Tip == 3 && a.I == 1) || (b.Tip == 3 && b.I == 1)) return false;
    std::string uj;
    uj.reserve(sa.size() + sb.size());
    uj.append(sa).append(sb);
    ki.Tip = 5;
    ki.S = std::move(uj);
    return true;
  }
  if (!Szam(a) || !Szam(b)) return false;
  if (op == TKOp::Per) return ValosMuvelet(op, Valos(a), Valos(b), ki);
  if (op == TKOp::Div || op == TKOp::Mod) {
    if (a.Tip != 1 || b.Tip != 1) return false;
  } else if (a.Tip != 1 || b.Tip != 1) {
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
  ki.Tip = 1;
  return EgeszSzamitas(m, a.I, b.I, ki.I) == TEgeszHiba::Nincs && ki.I != kLegkisebb;
}

// The string functions; args holds their arguments in order, the result
// replaces the first.
bool SztringFuggveny(TKOp op, TErtek* args) {
  TErtek& e = args[0];
  switch (op) {
    case TKOp::Chr:
      if (e.Tip != 1 || e.I < 0 || e.I > 255 || e.I == 1) return false;
      e.Tip = 3;
      return true;
    case TKOp::Asc:
      if (e.Tip != 3) return false;
      e.Tip = 1;
      return true;
    case TKOp::Length: {
      if (!KarSzov(e)) return false;
      const int64_t n = e.Tip == 5 ? static_cast<int64_t>(e.S.size()) : 1;
      e.Tip = 1;
      e.I = n;
      return true;
    }
    case TKOp::Copy: {
      const TErtek& n = args[1];
      const TErtek& m = args[2];
      if (!KarSzov(e) || n.Tip != 1 || m.Tip != 1 || n.I < 1 || m.I < 0) return false;
      char b = 0;
      const std::string_view s = Szoveg(e, b);
      const size_t tol = static_cast<size_t>(n.I) - 1;
      std::string uj(tol < s.size() ? s.substr(tol, static_cast<size_t>(m.I)) : std::string_view());
      e.Tip = 5;
      e.S = std::move(uj);
      return true;
    }
    case TKOp::Pos: {
      const TErtek& miben = args[1];
      if (!KarSzov(e) || !KarSzov(miben)) return false;
      char b1 = 0, b2 = 0;
      const std::string_view t = Szoveg(e, b1), s = Szoveg(miben, b2);
      const size_t hol = t.empty() ? std::string_view::npos : s.find(t);
      e.Tip = 1;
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
      if (e.Tip != 4) return false;
      e.I ^= 1;
      return true;
    case TKOp::Neg:
      if (e.Tip == 1) e.I = -e.I;
      else if (e.Tip == 2) e.R = -e.R;
      else return false;
      return true;
    case TKOp::Abs:
      if (e.Tip == 1) e.I = e.I < 0 ? -e.I : e.I;
      else if (e.Tip == 2) e.R = std::fabs(e.R);
      else return false;
      return true;
    case TKOp::Sqr:
      if (e.Tip == 1) {
        // The 32-bit product: only its low 32 bits are kept.
        e.I = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(e.I * e.I)));
        return e.I != kLegkisebb;
      }
      if (e.Tip != 2) return false;
      e.R = e.R * e.R;
      return std::isfinite(e.R) && Valos15(e.R, e.R);
    case TKOp::Sqrt: {
      if (!Szam(e)) return false;
      const double x = Valos(e);
      if (x < 0) return false;
      e.Tip = 2;
      return Valos15(std::sqrt(x), e.R);
    }
    default:
      return false;
  }
}

// ---- compiling ----------------------------------------------------------------------------

enum class TTok : uint8_t {
  Vege, Rossz, Egesz, Valos, Logikai, Sztring, Karakter, Azon, Muvelet, Nyito, Csuko, SzNyito, SzCsuko, Vesszo
};

struct TToken {
  TTok Fajta = TTok::Rossz;
  TKOp Op = TKOp::Ertek;
  TErtek E;
  std::string_view Nev;
};

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }
bool NagyBetu(char c) { return c >= 'A' && c <= 'Z'; }
bool AzonKarakter(char c) { return NagyBetu(c) || Szamjegy(c) || c == '_'; }

class TFordito {
 public:
  TFordito(const TProjekt& p, std::string_view t, int kod, TKodKif& ki) : p_(p), t_(t), kod_(kod), ki_(ki) { Lep(); }

  bool Forditas() {
    if (t_.empty() || t_.front() == ' ' || t_.back() == ' ') return false;
    int fajta = 0;
    if (!Relacios(fajta) || tok_.Fajta != TTok::Vege) return false;
    ki_.EgyHiv = fajta == 1;
    ki_.Literal = fajta == 2;
    ki_.Elojeles = fajta == 5;
    // A lone real or logical literal keeps the form it was written in.
    if (fajta == 3) return false;
    return melyseg_ <= kMaxVerem;
  }

 private:
  void Lep() { tok_ = Olvas(); }

  TToken Olvas() {
    if (i_ < t_.size() && t_[i_] == ' ') ++i_;  // one blank beside a word operator or "%"
    TToken k;
    if (i_ >= t_.size()) {
      k.Fajta = TTok::Vege;
      return k;
    }
    const char c = t_[i_];
    if (Szamjegy(c)) return SzamOlvas();
    if (NagyBetu(c)) return AzonOlvas();
    if (c >= 'a' && c <= 'z') return LogikaiOlvas();
    if (c == '\1') return SztringOlvas();
    if (c == '#') return KarakterOlvas();
    ++i_;
    const char d = i_ < t_.size() ? t_[i_] : '\0';
    k.Fajta = TTok::Muvelet;
    switch (c) {
      case '*': k.Op = TKOp::Szor; break;
      case '%': k.Op = TKOp::Mod; break;
      case '+': k.Op = TKOp::Plusz; break;
      case '-': k.Op = TKOp::Minusz; break;
      case '=': k.Op = TKOp::Egyenlo; break;
      case '/':
        if (d == '/') ++i_, k.Op = TKOp::Div;
        else k.Op = TKOp::Per;
        break;
      case '<':
        if (d == '>') ++i_, k.Op = TKOp::NemEgyenlo;
        else if (d == '=') ++i_, k.Op = TKOp::KisebbEgyenlo;
        else if (d == '-') return TToken{};  // the assignment arrow
        else k.Op = TKOp::Kisebb;
        break;
      case '>':
        if (d == '=') ++i_, k.Op = TKOp::NagyobbEgyenlo;
        else k.Op = TKOp::Nagyobb;
        break;
      case '(': k.Fajta = TTok::Nyito; break;
      case ')': k.Fajta = TTok::Csuko; break;
      case '[': k.Fajta = TTok::SzNyito; break;
      case ']': k.Fajta = TTok::SzCsuko; break;
      case ',': k.Fajta = TTok::Vesszo; break;
      default: return TToken{};
    }
    return k;
  }

  // Integers without leading zeros that fit in 32 bits (above the lower end);
  // reals of at most 15 significant digits, with "." and digits on both
  // sides and, optionally, "E", a sign and four digits. Anything else is left
  // to the analyser, whose operand scanner reads such texts its own way.
  TToken SzamOlvas() {
    const size_t kezd = i_;
    while (i_ < t_.size() && Szamjegy(t_[i_])) ++i_;
    bool valos = false;
    if (i_ < t_.size() && t_[i_] == '.') {
      valos = true;
      ++i_;
      const size_t tortKezd = i_;
      while (i_ < t_.size() && Szamjegy(t_[i_])) ++i_;
      if (i_ == tortKezd) return TToken{};
      if (i_ < t_.size() && t_[i_] == 'E') {
        if (i_ + 6 > t_.size() || (t_[i_ + 1] != '+' && t_[i_ + 1] != '-')) return TToken{};
        for (size_t j = i_ + 2; j < i_ + 6; ++j)
          if (!Szamjegy(t_[j])) return TToken{};
        i_ += 6;
      }
    }
    if (i_ < t_.size() && (AzonKarakter(t_[i_]) || t_[i_] == '.')) return TToken{};
    const std::string_view s = t_.substr(kezd, i_ - kezd);
    TToken k;
    if (!valos) {
      if (s.size() > 1 && s[0] == '0') return TToken{};
      int32_t v = 0;
      if (!EgeszKonvertal(s, v)) return TToken{};
      k.Fajta = TTok::Egesz;
      k.E.Tip = 1;
      k.E.I = v;
      return k;
    }
    int jegyek = 0;
    bool elso = false;
    for (size_t j = 0; j < s.size() && s[j] != 'E'; ++j) {
      if (!Szamjegy(s[j])) continue;
      if (s[j] != '0') elso = true;
      if (elso) ++jegyek;
    }
    double v = 0;
    if (jegyek > 15 || !ValosKonvertal(s, v)) return TToken{};
    k.Fajta = TTok::Valos;
    k.E.Tip = 2;
    k.E.R = v;
    return k;
  }

  TToken SztringOlvas() {
    const size_t vege = t_.find('\1', i_ + 1);
    if (vege == std::string_view::npos || vege - i_ - 1 > kSztringMax) return TToken{};
    TToken k;
    k.Fajta = TTok::Sztring;
    k.E.Tip = 5;
    k.E.S.assign(t_.substr(i_ + 1, vege - i_ - 1));
    i_ = vege + 1;
    return k;
  }

  TToken KarakterOlvas() {
    size_t j = i_ + 1;
    while (j < t_.size() && Szamjegy(t_[j])) ++j;
    const std::string_view s = t_.substr(i_, j - i_);
    unsigned char kod = 0;
    if (j == i_ + 1 || (j < t_.size() && AzonKarakter(t_[j])) || !KarakterKonvertal(s, kod) || kod == 1)
      return TToken{};
    i_ = j;
    TToken k;
    k.Fajta = TTok::Karakter;
    k.E.Tip = 3;
    k.E.I = kod;
    return k;
  }

  TToken AzonOlvas() {
    const size_t kezd = i_;
    while (i_ < t_.size() && AzonKarakter(t_[i_])) ++i_;
    TToken k;
    k.Nev = t_.substr(kezd, i_ - kezd);
    k.Fajta = TTok::Azon;
    if (k.Nev == "DIV") k.Fajta = TTok::Muvelet, k.Op = TKOp::Div;
    else if (k.Nev == "MOD") k.Fajta = TTok::Muvelet, k.Op = TKOp::Mod;
    else if (k.Nev == "AND") k.Fajta = TTok::Muvelet, k.Op = TKOp::And;
    else if (k.Nev == "OR") k.Fajta = TTok::Muvelet, k.Op = TKOp::Or;
    else if (k.Nev == "NOT") k.Fajta = TTok::Muvelet, k.Op = TKOp::Not;
    else if (k.Nev == "IN") return TToken{};
    return k;
  }

  TToken LogikaiOlvas() {
    const size_t kezd = i_;
    while (i_ < t_.size() && t_[i_] >= 'a' && t_[i_] <= 'z') ++i_;
    const std::string_view s = t_.substr(kezd, i_ - kezd);
    if (i_ < t_.size() && AzonKarakter(t_[i_])) return TToken{};
    TToken k;
    if (s != "igaz" && s != "hamis") return TToken{};
    k.E.Tip = 4;
    k.E.I = s == "igaz" ? 1 : 0;
    k.Fajta = TTok::Logikai;
    return k;
  }

  bool MuveletE(TKOp op) const { return tok_.Fajta == TTok::Muvelet && tok_.Op == op; }

  void Kiad(TKOp op, int hatas) {
    TKLepes l;
    l.Op = op;
    ki_.Lepesek.push_back(l);
    verem_ += hatas;
    melyseg_ = std::max(melyseg_, static_cast<size_t>(verem_ < 0 ? 0 : verem_));
  }
  void KiadErtek(const TErtek& e) {
    TKLepes l;
    l.E = e;
    ki_.Lepesek.push_back(l);
    ++verem_;
    melyseg_ = std::max(melyseg_, static_cast<size_t>(verem_));
  }

  // fajta: 1 one reference, 2 one integer literal, 3 one other literal (kept
  // as written), 5 a sign before an operand, 0 anything else.
  bool Relacios(int& fajta) {
    if (!Vagy(fajta)) return false;
    while (tok_.Fajta == TTok::Muvelet && Relacio(tok_.Op)) {
      const TKOp op = tok_.Op;
      Lep();
      int f = 0;
      if (!Vagy(f)) return false;
      Kiad(op, -1);
      fajta = 0;
    }
    return true;
  }
  bool Vagy(int& fajta) {
    if (!Es(fajta)) return false;
    while (MuveletE(TKOp::Or)) {
      Lep();
      int f = 0;
      if (!Es(f)) return false;
      Kiad(TKOp::Or, -1);
      fajta = 0;
    }
    return true;
  }
  bool Es(int& fajta) {
    if (!Nem(fajta)) return false;
    while (MuveletE(TKOp::And)) {
      Lep();
      int f = 0;
      if (!Nem(f)) return false;
      Kiad(TKOp::And, -1);
      fajta = 0;
    }
    return true;
  }
  bool Nem(int& fajta) {
    if (!MuveletE(TKOp::Not)) return Additiv(fajta);
    Lep();
    int f = 0;
    if (!Additiv(f)) return false;
    Kiad(TKOp::Not, 0);
    fajta = 0;
    return true;
  }
  bool Additiv(int& fajta) {
    if (!Multiplikativ(fajta)) return false;
    while (MuveletE(TKOp::Plusz) || MuveletE(TKOp::Minusz)) {
      const TKOp op = tok_.Op;
      Lep();
      int f = 0;
      if (!Multiplikativ(f)) return false;
      Kiad(op, -1);
      fajta = 0;
    }
    return true;
  }
  bool Multiplikativ(int& fajta) {
    if (!Elojeles(fajta)) return false;
    while (MuveletE(TKOp::Szor) || MuveletE(TKOp::Per) || MuveletE(TKOp::Div) || MuveletE(TKOp::Mod)) {
      const TKOp op = tok_.Op;
      Lep();
      int f = 0;
      if (!Elojeles(f)) return false;
      Kiad(op, -1);
      fajta = 0;
    }
    return true;
  }
  bool Elojeles(int& fajta) {
    if (!MuveletE(TKOp::Minusz)) return Tenyezo(fajta);
    Lep();
    if (tok_.Fajta == TTok::Muvelet) return false;  // a sign before a sign
    int f = 0;
    if (!Tenyezo(f)) return false;
    Kiad(TKOp::Neg, 0);
    // The sign stays in front of the operand's text: a real literal keeps
    // its written digits.
    fajta = f == 3 ? 3 : 5;
    return true;
  }

  bool Tenyezo(int& fajta) {
    fajta = 0;
    switch (tok_.Fajta) {
      case TTok::Egesz:
      case TTok::Valos:
      case TTok::Logikai:
      case TTok::Sztring:
      case TTok::Karakter:
        fajta = tok_.Fajta == TTok::Egesz ? 2 : 3;
        KiadErtek(tok_.E);
        Lep();
        return true;
      case TTok::Nyito: {
        Lep();
        int f = 0;
        if (!Relacios(f) || tok_.Fajta != TTok::Csuko) return false;
        Lep();
        // A bracket around a literal or a sign leaves its text as it was.
        fajta = f == 1 ? 0 : f;
        return true;
      }
      case TTok::Azon: return Nev(fajta);
      default: return false;
    }
  }

  // A standard function of db arguments; its result replaces them.
  bool Fuggveny(TKOp op, int db = 1) {
    Lep();
    if (tok_.Fajta != TTok::Nyito) return false;
    Lep();
    for (int i = 0; i < db; ++i) {
      if (i > 0) {
        if (tok_.Fajta != TTok::Vesszo) return false;
        Lep();
      }
      int f = 0;
      if (!Relacios(f)) return false;
    }
    if (tok_.Fajta != TTok::Csuko) return false;
    Lep();
    Kiad(op, 1 - db);
    return true;
  }

  bool Nev(int& fajta) {
    const std::string_view nev = tok_.Nev;
    if (nev == "ABS") return Fuggveny(TKOp::Abs);
    if (nev == "SQR") return Fuggveny(TKOp::Sqr);
    if (nev == "SQRT") return Fuggveny(TKOp::Sqrt);
    if (nev == "CHR") return Fuggveny(TKOp::Chr);
    if (nev == "ASC") return Fuggveny(TKOp::Asc);
    if (nev == "LENGTH") return Fuggveny(TKOp::Length);
    if (nev == "COPY") return Fuggveny(TKOp::Copy, 3);
    if (nev == "POS") return Fuggveny(TKOp::Pos, 2);
    if (nev.size() > 12 || nev == "E") return false;
    if (p_.Szubrutinok.IndexOf(nev) >= 0 || StandardFgvNev(nev)) return false;
    if (const TKonstans* k = p_.Konstansok.Keres(nev)) {
      TErtek e;
      if (!Olvasas(k->Adat(), e)) return false;
      KiadErtek(e);
      Lep();
      // Its text in the analyser is the value's own, the form computed values have.
      fajta = 0;
      return true;
    }
    const TValtozo* v = ValtozoKeresObj(p_, nev, kod_);
    if (!v || v->Azon.size() > 12) return false;
    Lep();
    const int vtip = ValtozoTipSsz(*v);
    if (tok_.Fajta == TTok::SzNyito && (vtip == 5 || vtip == 10)) {
      // One character of a string, as a value.
      Lep();
      int f = 0;
      if (!Relacios(f) || tok_.Fajta != TTok::SzCsuko) return false;
      Lep();
      TKLepes l;
      l.Op = TKOp::SzKar;
      l.V = v;
      ki_.Lepesek.push_back(l);
      fajta = 1;
      return true;
    }
    if (tok_.Fajta != TTok::SzNyito) {
      const int tip = vtip;
      if (tip != 1 && tip != 2 && tip != 3 && tip != 4 && tip != 5 && tip != 10) return false;
      TKLepes l;
      l.Op = TKOp::Valt;
      l.V = v;
      ki_.Lepesek.push_back(l);
      ++verem_;
      melyseg_ = std::max(melyseg_, static_cast<size_t>(verem_));
      fajta = 1;
      return true;
    }
    if (ValtozoTipSsz(*v) != 8) return false;
    Lep();
    int f = 0;
    if (!Relacios(f)) return false;
    bool ketdim = false;
    if (tok_.Fajta == TTok::Vesszo) {
      Lep();
      if (!Relacios(f)) return false;
      ketdim = true;
    }
    if (tok_.Fajta != TTok::SzCsuko) return false;
    Lep();
    TKLepes l;
    l.Op = ketdim ? TKOp::Elem2 : TKOp::Elem1;
    l.V = v;
    ki_.Lepesek.push_back(l);
    if (ketdim) --verem_;
    fajta = 1;
    return true;
  }

  const TProjekt& p_;
  std::string_view t_;
  int kod_;
  TKodKif& ki_;
  size_t i_ = 0;
  TToken tok_;
  int verem_ = 0;
  size_t melyseg_ = 0;
};

// The resolved type description of the referenced value (the element type's
// for an array element), as the analyser reports it.
std::string HivatkozasTipLeir(const TProjekt& p, const TKLepes& l) {
  if (!l.V) return {};
  if (l.Op == TKOp::Valt) return l.V->Tipus ? TipusFeloldas(p, l.V->Tipus->TipusLeiras) : std::string();
  const TAdat* a = l.V->Ertek();
  if (a && a->Fajta() == TAdatFajta::Egydimtomb)
    return TipusFeloldas(p, static_cast<const TEgydimtombAdat*>(a)->ElemTipusLeiras);
  if (a && a->Fajta() == TAdatFajta::Ketdimtomb)
    return TipusFeloldas(p, static_cast<const TKetdimtombAdat*>(a)->ElemTipusLeiras);
  return {};
}

std::string ErtekSzoveg(const TErtek& e) {
  switch (e.Tip) {
    case 1: return EgeszToStr(e.I);
    case 2: return ValosToStr(e.R);
    case 3: return KarakterToStr(static_cast<unsigned char>(e.I));
    case 5: return SztringToStr(e.S);
    default: return std::string(LogikaiToStr(e.I != 0));
  }
}

}  // namespace

std::shared_ptr<const TKodKif> KodKifForditas(const TProjekt& p, std::string_view kif, int kodIndex) {
  if (kodIndex < 0 || kodIndex >= p.ModulDb()) return nullptr;
  auto k = std::make_shared<TKodKif>();
  TFordito f(p, kif, kodIndex, *k);
  if (!f.Forditas()) return nullptr;
  if (k->EgyHiv) {
    k->TipLeir = HivatkozasTipLeir(p, k->Lepesek.back());
    const TKLepes& l = k->Lepesek.back();
    const int tip = l.V ? ValtozoTipSsz(*l.V) : 0;
    k->Szoveges = l.Op != TKOp::Valt || (tip != 1 && tip != 2 && tip != 4);
    if (l.Op == TKOp::Elem1 || l.Op == TKOp::Elem2) k->Szoveges = false;
  }
  return k;
}

bool KodKifKiertekeles(const TKodKif& k, const TProjekt& p, bool kifKelle, TKifEredmenyRek& er) {
  (void)p;
  if (!kifKelle && (!k.EgyHiv || k.Szoveges)) return false;
  // Reused from evaluation to evaluation: the strings keep their buffers.
  thread_local std::array<TErtek, kMaxVerem + 1> verem;
  size_t sp = 0;
  TAdat* utolso = nullptr;  // the last value object read
  for (const TKLepes& l : k.Lepesek) {
    switch (l.Op) {
      case TKOp::Ertek: {
        TErtek& e = verem[sp++];
        e.Tip = l.E.Tip;
        e.I = l.E.I;
        e.R = l.E.R;
        if (l.E.Tip == 5) e.S = l.E.S;
        break;
      }
      case TKOp::Valt:
        utolso = l.V->Ertek();
        if (!Olvasas(utolso, verem[sp])) return false;
        ++sp;
        break;
      case TKOp::Elem1:
        if (verem[sp - 1].Tip != 1) return false;
        utolso = Elem(l.V->Ertek(), verem[sp - 1].I, 1, false);
        if (!Olvasas(utolso, verem[sp - 1])) return false;
        break;
      case TKOp::Elem2:
        --sp;
        if (verem[sp - 1].Tip != 1 || verem[sp].Tip != 1) return false;
        utolso = Elem(l.V->Ertek(), verem[sp - 1].I, verem[sp].I, true);
        if (!Olvasas(utolso, verem[sp - 1])) return false;
        break;
      case TKOp::SzKar: {
        TErtek& i = verem[sp - 1];
        const TAdat* a = l.V->Ertek();
        if (i.Tip != 1 || !a || !a->Definialt || a->Fajta() != TAdatFajta::Sztring) return false;
        const std::string& s = static_cast<const TSztringAdat*>(a)->Adat;
        if (i.I < 1 || static_cast<uint64_t>(i.I) > s.size() || s[static_cast<size_t>(i.I) - 1] == '\1') return false;
        i.Tip = 3;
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
      default:
        --sp;
        if (!Ketoperandusu(l.Op, verem[sp - 1], verem[sp], verem[sp - 1])) return false;
    }
  }
  if (sp != 1) return false;
  if (!kifKelle && verem[0].Tip != 1 && verem[0].Tip != 2 && verem[0].Tip != 4) return false;
  if (k.Elojeles && ((verem[0].Tip == 1 && verem[0].I == 0) || (verem[0].Tip == 2 && verem[0].R == 0))) return false;
  er = TKifEredmenyRek{};
  if (!kifKelle) {
    // The referenced object itself is the result.
    er.erEgyValtHiv = true;
    er.erAdat = utolso;
    er.erErt = utolso->AdatSt;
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
