/*
 * Reduces a bracket-free text of literals to one result literal by rewriting it in place.
 * MuveletSzintek drives the levels: a search finds an application and cuts its operands, Szamolas
 * checks their types and hands them to the integer, real, text, set or membership routine, and the
 * result literal replaces the application in the text. Operands are views into that text, so each
 * computation must finish before the rewrite. Type ordinals travel beside the literals, and an
 * empty error string means success. The same type table also answers the compatibility questions
 * asked from outside.
 */
#include "kifejezes/Muveletek.h"

#include <array>
#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "adat/TipusLeiras.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "kifejezes/EgeszSzabaly.h"
#include "adat/Halmaz.h"
#include "adat/KiterjesztettMuvelet.h"
#include "adat/Literal.h"
#include "nyelv/USeged.h"

namespace {

// Delimiter at both ends of a string literal; Szovegresz strips it and SzovegMuvelet puts it back.
constexpr char kStr = '\1';

// The operator table; its order decides ties at equal positions.
enum TMuvIndex : int {
  // The values index kMuveletek, so both lists must keep the same order. Each level must stay a
  // contiguous run, because SzintKeres takes just its first and last entry. Longer operators
  // precede their own prefixes ("//" before "/", "<=" before "<"), otherwise the shorter one would
  // match first. miNincs stays last: it is both the entry count and the "no operator" value.
  miSzor, miPerPer, miPer, miDiv, miMod, miSzazalek,      // multiplicative
  miPlusz, miMinusz,                                      // additive
  miNot, miAnd, miOr,                                     // logical
  miNemEgyenlo, miKisebbEgyenlo, miNagyobbEgyenlo, miEgyenlo, miKisebb, miNagyobb, miIn,  // relational
  miNincs
};

constexpr std::array<std::string_view, miNincs> kMuveletek = {
    "*", "//", "/", "DIV", "MOD", "%", "+", "-", "NOT", "AND", "OR", "<>", "<=", ">=", "=", "<", ">", "IN"};

// Exact, case-sensitive match; an unknown text gives miNincs, which the callers turn into an error
// or a refusal.
int MuvIndex(std::string_view m) {
  for (int i = 0; i < miNincs; ++i)
    if (kMuveletek[i] == m) return i;
  return miNincs;
}

// Messages, converted to internal codes once.
struct TUzenetek {
  // Texts ending in "(" are completed by Zarojeles, those with %s or %d by Fmt. SzamolasiHiba
  // recognises arithmetic faults by comparing whole texts with NullaOsztas, EgeszTul, ValosTul and
  // Egyeb, so rewording one of these must keep it equal to what the computations return.
  std::string Hianyzo = B("Hiányzó operandus!");
  std::string Ismeretlen = B("Ismeretlen típusú adat (");
  std::string NemLogikai = B("Nem logikai típusú adat (");
  std::string TipusRossz = B("A művelet (%s) operandusainak típusa nem megfelelő!");
  std::string Sztringhatarolo = B("A sztringhatároló karakterrel (CHR(1)) nem elvégezhető művelet!");
  std::string Csonkul = B("Az összefűzés eredménye hosszabb %d db karakternél, ezért a vége csonkulni fog!");
  std::string EgeszTul = B("Egész szám túlcsordulás!");
  std::string NullaOsztas = B("0-val való osztás!");
  std::string ValosTul = B("Valós szám túlcsordulás!");
  std::string Egyeb = B("Egyéb számolási hiba!");
  std::string IsmeretlenHasonlitas = B("Ismeretlen hasonlítás (");
  std::string NemKezelt = B("Megengedett, de nem kezelt művelet (");
  std::string KarakterEredmeny = B("Karakter típusú művelet-eredmény (");
  std::string NincsTipus = B("Definiálatlan típusú művelet-eredmény (");
  std::string ElojelMuvelet = B("Az additív művelet a szöveg elején áll (");
  std::string VegtelenCiklus = B("A műveletek alkalmazása nem fogy el (");
  std::string TombKompatibilis = B("Tömbtípusú típuskompatibilitást vizsgálunk!");
};

// Built on the first call, so the conversions by B do not run during static initialisation.
const TUzenetek& U() {
  static const TUzenetek u;
  return u;
}

std::string Zarojeles(const std::string& eleje, std::string_view x) {
  std::string s;
  s.reserve(eleje.size() + x.size() + 2);
  s.append(eleje).append(x).append(")!");
  return s;
}

// Ordinals used below: 1 integer, 2 real, 3 character, 4 logical, 5 string, 6 integer set, 7
// character set, 67 empty set. The empty set has no element kind, so it passes as either kind of
// set.
bool Szam(int t) { return t == 1 || t == 2; }
bool KarSzov(int t) { return t == 3 || t == 5; }
bool EHalmaz(int t) { return t == 6 || t == 67; }
bool KHalmaz(int t) { return t == 7 || t == 67; }
bool Halmaz(int t) { return t == 6 || t == 7 || t == 67; }

// Decides by operator and both ordinals. An integer set pairs with an integer set or [], not with
// a character set. "<" and ">" refuse sets although "<=" and ">=" take them as subset tests. NOT
// lands in default, as it has no left operand.
bool TipusEll(int m, int b, int j) {
  const bool nn = Szam(b) && Szam(j);
  const bool cs = KarSzov(b) && KarSzov(j);
  const bool hh = (EHalmaz(b) && EHalmaz(j)) || (KHalmaz(b) && KHalmaz(j));
  const bool ll = b == 4 && j == 4;
  switch (m) {
    case miSzor: case miMinusz: return nn || hh;
    case miPer: return nn;
    case miPerPer: case miDiv: case miMod: case miSzazalek: return b == 1 && j == 1;
    case miPlusz: return nn || cs || hh;
    case miAnd: case miOr: return ll;
    case miNemEgyenlo: case miKisebbEgyenlo: case miNagyobbEgyenlo: case miEgyenlo: return nn || cs || ll || hh;
    case miKisebb: case miNagyobb: return nn || cs || ll;
    case miIn: return (b == 1 && EHalmaz(j)) || (b == 3 && KHalmaz(j));
    default: return false;
  }
}


// Leftmost operator of the table range elso..utolso outside quoted text, the
// earlier table entry winning at one position. Its 1-based position in poz.
// For each byte, the operators (bit m) whose text starts with it; the scan
// compares texts only where this mask meets the searched range.
struct TElsoKarMaszk {
  // One bit per table entry, so the table must stay within 32 operators. For '<' the bits of "<>",
  // "<=" and "<" are set.
  std::array<uint32_t, 256> M{};
  TElsoKarMaszk() {
    for (int m = 0; m < miNincs; ++m) M[static_cast<unsigned char>(kMuveletek[m][0])] |= 1u << m;
  }
};
const TElsoKarMaszk kElsoKar;

int ElsoMuvelet(std::string_view t, int elso, int utolso, int& poz) {
  // Bits elso..utolso inclusive: for 0..5 this is 63 with nothing removed, for 11..17 the low 18
  // bits less the low 11. The branch at 31 avoids shifting a 32-bit value by 32, which is
  // undefined.
  const uint32_t tartomany = ((utolso >= 31 ? ~0u : (1u << (utolso + 1)) - 1)) & ~((1u << elso) - 1);
  TIdezetAllapot q;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    // The quote state is asked before c is fed to it, so it describes the text preceding this
    // character.
    if (q.Kivul()) {
      // Lower bits first: the earlier table entry wins at one position.
      for (uint32_t jeloltek = kElsoKar.M[static_cast<unsigned char>(c)] & tartomany; jeloltek != 0;
           jeloltek &= jeloltek - 1) {
        const int m = std::countr_zero(jeloltek);
        std::string_view mv = kMuveletek[m];
        // The length test must come first: near the end of t, memcmp would otherwise read beyond
        // the view.
        if (t.size() - i >= mv.size() && std::memcmp(t.data() + i, mv.data(), mv.size()) == 0) {
          poz = static_cast<int>(i) + 1;
          return m;
        }
      }
    }
    q.Lep(c);
  }
  return miNincs;
}

// Cuts both operands of the operator m at poz; hiba gets a scan's message.
void OperandusokKiszed(std::string_view t, int m, int poz, TMuveletAlkalmazas& a, std::string& hiba) {
  // Last position of the operator: "DIV" at 3 gives 5. The left operand is sought before poz, the
  // right one after e.
  const int e = poz + static_cast<int>(kMuveletek[m].size()) - 1;
  a.Muvelet = kMuveletek[m];
  a.MuvPoz = poz;
  if (!OperandusKiszed(t, poz, e, false, a.Bal)) {
    hiba = a.Bal.Hiba;
    return;
  }
  if (!OperandusKiszed(t, poz, e, true, a.Jobb)) {
    hiba = a.Jobb.Hiba;
    return;
  }
  // Reached when both operands were cut; after a failure Tol and Ig keep their earlier values, so
  // callers must look at hiba before using the span.
  a.Tol = a.Bal.Kezd;
  a.Ig = a.Jobb.Veg;
}

// True means that an operator was found, even if its operands could not be cut; hiba tells the two
// cases apart. It is cleared first because OperandusokKiszed writes it just on failure.
bool SzintKeres(std::string_view t, int elso, int utolso, TMuveletAlkalmazas& a, std::string& hiba) {
  hiba.clear();
  int poz = 0;
  const int m = ElsoMuvelet(t, elso, utolso, poz);
  if (m == miNincs) return false;
  OperandusokKiszed(t, m, poz, a, hiba);
  return true;
}

// The first binary "+" or "-" of t from 0-based index tol; its left operand in bal.
// 0 when there is none.
int ElsoKetoperandusu(std::string_view t, size_t tol, char csak, TOperandus& bal) {
  // A sign is told from an operator by trying to cut a left operand: if that fails, the character
  // is a sign and the scan goes on. In "5--3" the first "-" has 5 on its left and is returned as
  // position 2; the second is left to the right operand. The scan starts at 0 even when tol is
  // larger, so that the quote state is right. csak 0 accepts both characters.
  TIdezetAllapot q;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (i >= tol && q.Kivul() && (c == '+' || c == '-') && (csak == 0 || c == csak)) {
      const int poz = static_cast<int>(i) + 1;
      if (OperandusKiszed(t, poz, poz, false, bal)) return poz;
    }
    q.Lep(c);
  }
  return 0;
}

void EgeszIr(std::string& ki, int64_t x) {
  // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, x);
  ki.assign(buf, r.ptr);
}

// c is the sign of a three-way comparison (negative, zero, positive), which lets numbers, texts
// and logical values share this mapping.
bool Hasonlit(int m, int c, std::string_view muvelet) {
  switch (m) {
    case miNemEgyenlo: return c != 0;
    case miKisebbEgyenlo: return c <= 0;
    case miNagyobbEgyenlo: return c >= 0;
    case miEgyenlo: return c == 0;
    case miKisebb: return c < 0;
    case miNagyobb: return c > 0;
    default:
      Ejnye(Zarojeles(U().IsmeretlenHasonlitas, muvelet));
      return false;
  }
}

void LogikaiIr(std::string& ki, int& tipus, bool b) {
  ki.assign(LogikaiToStr(b));
  tipus = 4;
}

// Integer operands: the integer rules, "/" giving a real.
std::string EgeszMuvelet(int m, int64_t a, int64_t b, std::string& ki, int& tipus) {
  // "/" leaves by its own branch and gives a real even when the division is exact, so 6/2 is of
  // type 2. Comparisons leave through default; the other operators set em and go on to
  // EgeszSzamitas, whose fault code becomes the message.
  TEgeszMuvelet em = TEgeszMuvelet::Szor;
  switch (m) {
    case miSzor: em = TEgeszMuvelet::Szor; break;
    case miPlusz: em = TEgeszMuvelet::Plusz; break;
    case miMinusz: em = TEgeszMuvelet::Minusz; break;
    case miPer:
      if (b == 0) return U().NullaOsztas;
      double q;
      KiterjesztettMuvelet(TValosMuv::Per, static_cast<double>(a), static_cast<double>(b), q);  // never beyond
      ki = ValosToStr(q);
      tipus = 2;
      return {};
    case miDiv: case miPerPer: em = TEgeszMuvelet::Div; break;
    case miMod: case miSzazalek: em = TEgeszMuvelet::Mod; break;
    default:
      // Compared rather than subtracted, so distant operands cannot overflow.
      LogikaiIr(ki, tipus, Hasonlit(m, a < b ? -1 : (a > b ? 1 : 0), kMuveletek[m]));
      return {};
  }
  int64_t r = 0;
  const TEgeszHiba h = EgeszSzamitas(em, a, b, r);
  if (h != TEgeszHiba::Nincs) return EgeszHibaUzenet(h);
  EgeszIr(ki, r);
  tipus = 1;
  return {};
}

// Real arithmetic in extended precision, stored as a double.
std::string ValosMuvelet(int m, double x, double y, std::string& ki, int& tipus) {
  TValosMuv op = TValosMuv::Szor;
  switch (m) {
    case miSzor: op = TValosMuv::Szor; break;
    case miPlusz: op = TValosMuv::Plusz; break;
    case miMinusz: op = TValosMuv::Minusz; break;
    case miPer:
      // Also catches negative zero, which compares equal to 0.
      if (y == 0) return U().NullaOsztas;
      op = TValosMuv::Per;
      break;
    default:
      // Exact comparison of the two doubles, with no tolerance.
      LogikaiIr(ki, tipus, Hasonlit(m, x < y ? -1 : (x > y ? 1 : 0), kMuveletek[m]));
      return {};
  }
  // The operands are finite (read from real texts), so no result is NaN.
  double r = 0;
  if (!KiterjesztettMuvelet(op, x, y, r)) return U().ValosTul;
  ki = ValosToStr(r);
  tipus = 2;
  return {};
}

std::string SzamMuvelet(int m, const TOperandus& bal, const TOperandus& jobb, std::string& ki, int& tipus) {
  // The integer rules apply only when both operands are integers; one real operand makes the whole
  // operation real, as in 7 + 0.5. An int32_t fits a double exactly, so the widening loses
  // nothing. The conversions' outcome is not looked at: Tipus must already agree with the text.
  if (bal.Tipus == tsEgesz && jobb.Tipus == tsEgesz) {
    int32_t a = 0, b = 0;
    EgeszKonvertal(bal.Szoveg, a);
    EgeszKonvertal(jobb.Szoveg, b);
    return EgeszMuvelet(m, a, b, ki, tipus);
  }
  double x = 0, y = 0;
  if (bal.Tipus == tsEgesz) {
    int32_t a = 0;
    EgeszKonvertal(bal.Szoveg, a);
    x = a;
  } else {
    ValosKonvertal(bal.Szoveg, x);
  }
  if (jobb.Tipus == tsEgesz) {
    int32_t b = 0;
    EgeszKonvertal(jobb.Szoveg, b);
    y = b;
  } else {
    ValosKonvertal(jobb.Szoveg, y);
  }
  return ValosMuvelet(m, x, y, ki, tipus);
}

// The text of a character or string operand; a character is kept in buf.
std::string_view Szovegresz(const TOperandus& o, char& buf, bool& hatarolo) {
  // For a character the view points into buf, so buf must outlive it; for a string it points into
  // the operand's own text. hatarolo reports character code 1, which inside a string literal would
  // look like the delimiter.
  if (o.Tipus == tsKarakter) {
    unsigned char k = 0;
    KarakterKonvertal(o.Szoveg, k);
    buf = static_cast<char>(k);
    hatarolo = k == 1;
    return {&buf, 1};
  }
  return o.Szoveg.substr(1, o.Szoveg.size() - 2);
}

std::string SzovegMuvelet(int m, const TOperandus& bal, const TOperandus& jobb, std::string& ki, int& tipus,
                          TFelulet* f) {
  // ba and bj back the views a and b for character operands, so they must live as long as the
  // views do.
  char ba = 0, bj = 0;
  bool ha = false, hj = false;
  const std::string_view a = Szovegresz(bal, ba, ha);
  const std::string_view b = Szovegresz(jobb, bj, hj);
  if (m != miPlusz) {
    const int c = a.compare(b);  // code unit by code unit, as unsigned internal codes
    LogikaiIr(ki, tipus, Hasonlit(m, c < 0 ? -1 : (c > 0 ? 1 : 0), kMuveletek[m]));
    return {};
  }
  // Placed after the comparison branch: CHR(1) may be compared, but joining it would put a
  // delimiter inside the result literal.
  if (ha || hj) return U().Sztringhatarolo;
  constexpr size_t kMax = 255;
  // Overlength is a warning, not an error. With 200 and 100 characters the sum is 300, so f (if
  // given) gets the message and 55 characters of b are kept.
  const bool tul = a.size() + b.size() > kMax;
  if (tul && f) UzenetMutat(*f, uzFigy, Fmt(U().Csonkul, static_cast<int>(kMax)));
  ki.clear();
  ki.push_back(kStr);
  ki.append(a);
  // The subtraction is unsigned: were a longer than 255, it would wrap and the limit would be
  // lost.
  ki.append(b.substr(0, kMax - a.size()));  // a holds at most 255 characters
  ki.push_back(kStr);
  // Two characters joined also give a string, not a character.
  tipus = 5;
  return {};
}

THalmaz HalmazErtek(const TOperandus& o) {
  THalmazKonstans h;
  JoHalmazKonstans(o.Szoveg, h);
  return o.Tipus == tsKarakterhalmaz ? h.KarHalmaz : h.EgeszHalmaz;
}

void HalmazIr(std::string& ki, int& tipus, const THalmaz& h, bool karakter) {
  // An empty result loses its element kind: [1]*[2] becomes "[]" of type 67 and may next meet a
  // character set. This also upholds the rule that types 6 and 7 mean a non-empty set, on which
  // HalmazMuvelet's shortcut rests.
  if (h.none()) {
    ki.assign("[]");
    tipus = 67;
  } else {
    ki = karakter ? KarakterhalmazToStr(h) : EgeszhalmazToStr(h);
    tipus = karakter ? 7 : 6;
  }
}

std::string HalmazMuvelet(int m, const TOperandus& bal, const TOperandus& jobb, std::string& ki, int& tipus) {
  const bool balUres = bal.Tipus == tsUreshalmaz;
  const bool jobbUres = jobb.Tipus == tsUreshalmaz;
  if (balUres || jobbUres) {
    // A set literal of kind 6 or 7 stands for a non-empty set, so these follow
    // from the operator alone; a set-valued result is the other operand.
    const TOperandus* s = nullptr;  // the result when it is the non-empty operand
    bool logikai = false;
    bool ertek = false;
    switch (m) {
      // The intersection with an empty set is empty: s stays null and "[]" is written below.
      case miSzor: break;
      case miPlusz: s = balUres ? (jobbUres ? nullptr : &jobb) : &bal; break;
      // [] minus anything is []; a set minus [] is the set itself.
      case miMinusz: s = balUres ? nullptr : &bal; break;
      case miEgyenlo: logikai = true; ertek = balUres && jobbUres; break;
      case miNemEgyenlo: logikai = true; ertek = !(balUres && jobbUres); break;
      // [] is a subset of every set, while a non-empty left operand cannot be a subset of [].
      case miKisebbEgyenlo: logikai = true; ertek = balUres; break;
      case miNagyobbEgyenlo: logikai = true; ertek = jobbUres; break;
      default:
        Ejnye(Zarojeles(U().NemKezelt, kMuveletek[m]));
        return {};
    }
    if (logikai) LogikaiIr(ki, tipus, ertek);
    else if (s) HalmazIr(ki, tipus, HalmazErtek(*s), s->Tipus == tsKarakterhalmaz);
    else HalmazIr(ki, tipus, THalmaz{}, false);
    return {};
  }
  const THalmaz a = HalmazErtek(bal);
  const THalmaz b = HalmazErtek(jobb);
  // TipusEll has already refused mixed kinds and neither side is empty here, so the left operand's
  // kind holds for both.
  const bool kar = bal.Tipus == tsKarakterhalmaz;
  switch (m) {
    case miSzor: HalmazIr(ki, tipus, a & b, kar); break;
    case miPlusz: HalmazIr(ki, tipus, a | b, kar); break;
    case miMinusz: HalmazIr(ki, tipus, a & ~b, kar); break;
    case miEgyenlo: LogikaiIr(ki, tipus, a == b); break;
    case miNemEgyenlo: LogikaiIr(ki, tipus, a != b); break;
    // Subset test: nothing of a may lie outside b. [1,2] <= [1,2,3] is true, since removing 1, 2
    // and 3 from a leaves nothing.
    case miKisebbEgyenlo: LogikaiIr(ki, tipus, (a & ~b).none()); break;
    case miNagyobbEgyenlo: LogikaiIr(ki, tipus, (b & ~a).none()); break;
    default: Ejnye(Zarojeles(U().NemKezelt, kMuveletek[m]));
  }
  return {};
}

std::string Eleme(const TOperandus& bal, const TOperandus& jobb, std::string& ki, int& tipus) {
  bool van = false;
  if (jobb.Tipus != tsUreshalmaz) {
    if (bal.Tipus == tsEgesz) {
      int32_t x = 0;
      EgeszKonvertal(bal.Szoveg, x);
      // The range test guards the index: 300 or -1 is simply not an element, and a negative value
      // is not cast to a huge size_t.
      van = x >= 0 && x <= 255 && HalmazErtek(jobb).test(static_cast<size_t>(x));
    } else {
      unsigned char k = 0;
      KarakterKonvertal(bal.Szoveg, k);
      van = HalmazErtek(jobb).test(k);
    }
  }
  LogikaiIr(ki, tipus, van);
  return {};
}

// Checks run from missing operand (Kezd 0) through unknown type to operand types that do not fit,
// and the routines called afterwards rely on them instead of checking again. On any error the
// result text is empty and its type 0.
std::string Szamolas(int m, const TOperandus& bal, const TOperandus& jobb, std::string& ki, int& tipus,
                     TFelulet* f) {
  ki.clear();
  tipus = 0;
  if (bal.Kezd == 0 || jobb.Kezd == 0) return U().Hianyzo;
  if (bal.Tipus == tsNincs) return Zarojeles(U().Ismeretlen, bal.Szoveg);
  if (jobb.Tipus == tsNincs) return Zarojeles(U().Ismeretlen, jobb.Szoveg);
  if (m == miNincs || !TipusEll(m, bal.Tipus, jobb.Tipus))
    return Fmt(U().TipusRossz, m == miNincs ? std::string_view() : kMuveletek[m]);
  std::string hiba;
  // Must precede the branches on the left type: the left operand of IN is a number or a character
  // and would otherwise go to the number or text routine.
  if (m == miIn) {
    hiba = Eleme(bal, jobb, ki, tipus);
  } else if (Szam(bal.Tipus)) {
    hiba = SzamMuvelet(m, bal, jobb, ki, tipus);
  } else if (KarSzov(bal.Tipus)) {
    hiba = SzovegMuvelet(m, bal, jobb, ki, tipus, f);
  } else if (bal.Tipus == tsLogikai) {
    bool a = false, b = false;
    LogikaiKonvertal(bal.Szoveg, a);
    LogikaiKonvertal(jobb.Szoveg, b);
    if (m == miAnd) LogikaiIr(ki, tipus, a && b);
    else if (m == miOr) LogikaiIr(ki, tipus, a || b);
    else LogikaiIr(ki, tipus, Hasonlit(m, static_cast<int>(a) - static_cast<int>(b), kMuveletek[m]));
  } else if (Halmaz(bal.Tipus)) {
    hiba = HalmazMuvelet(m, bal, jobb, ki, tipus);
  }
  if (!hiba.empty()) {
    ki.clear();
    tipus = 0;
    return hiba;
  }
  // No routine above should yield a character or leave the type unset, so either case is reported
  // as an internal inconsistency.
  if (tipus == tsKarakter) Ejnye(Zarojeles(U().KarakterEredmeny, kMuveletek[m]));
  else if (tipus == tsNincs) Ejnye(Zarojeles(U().NincsTipus, kMuveletek[m]));
  return {};
}

// The operand of a logical operator must be a logical literal.
std::string LogikaiOperandus(bool ok, const TOperandus& o, bool& ertek) {
  // The scan's own message comes first, then unknown type, then non-logical type; ertek is written
  // only when all three tests pass.
  if (!ok) return o.Hiba;
  if (o.Tipus == tsNincs) return Zarojeles(U().Ismeretlen, o.Szoveg);
  if (o.Tipus != tsLogikai) return Zarojeles(U().NemLogikai, o.Szoveg);
  LogikaiKonvertal(o.Szoveg, ertek);
  return {};
}

}  // namespace

bool MultiplikativMuvelet(std::string_view t, TMuveletAlkalmazas& a, std::string& hiba) {
  return SzintKeres(t, miSzor, miSzazalek, a, hiba);
}

bool RelacioMuvelet(std::string_view t, TMuveletAlkalmazas& a, std::string& hiba) {
  // The range ends at miIn, so IN ranks with the comparisons.
  return SzintKeres(t, miNemEgyenlo, miIn, a, hiba);
}

bool AdditivMuvelet(std::string_view t, TMuveletAlkalmazas& a, std::string& hiba) {
  hiba.clear();
  // A leading "+" or "-" is always a sign.
  const int poz = ElsoKetoperandusu(t, 1, 0, a.Bal);
  if (poz == 0) return false;
  const int m = t[static_cast<size_t>(poz) - 1] == '+' ? miPlusz : miMinusz;
  a.Muvelet = kMuveletek[m];
  a.MuvPoz = poz;
  if (!OperandusKiszed(t, poz, poz, true, a.Jobb)) {
    hiba = a.Jobb.Hiba;
    return true;
  }
  a.Tol = a.Bal.Kezd;
  a.Ig = a.Jobb.Veg;
  return true;
}

// Applies the same test as ElsoKetoperandusu: with no left operand to cut, the character is a
// sign.
bool ElojelE(std::string_view t, int poz) {
  if (poz <= 1) return true;
  TOperandus o;
  return !OperandusKiszed(t, poz, poz, false, o);
}

std::string LogikaiMuveletek(std::string& t) {
  static const std::string kNot(kMuveletek[miNot]);
  static const std::string kAnd(kMuveletek[miAnd]);
  static const std::string kOr(kMuveletek[miOr]);
  std::string hiba;
  TOperandus bal, jobb;
  // The search restarts after each rewrite because positions shift. p + 2 is the last letter of
  // NOT, and the span from NOT to the operand's end is replaced.
  for (int p = PosKivul(kNot, t); p > 0 && hiba.empty(); p = PosKivul(kNot, t)) {
    bool b = false;
    hiba = LogikaiOperandus(OperandusKiszed(t, p, p + 2, true, jobb), jobb, b);
    if (hiba.empty()) EredmenyBeiras(t, p, jobb.Veg, 4, LogikaiToStr(!b));
  }
  // AND is exhausted before OR starts, so TRUE OR FALSE AND FALSE first becomes TRUE OR FALSE,
  // then TRUE. An error in the AND pass makes the OR pass start with p = 0 and do nothing.
  for (const std::string* w : {&kAnd, &kOr}) {
    const bool es = w == &kAnd;
    const int e = static_cast<int>(w->size()) - 1;
    for (int p = hiba.empty() ? PosKivul(*w, t) : 0; p > 0; p = PosKivul(*w, t)) {
      bool a = false, b = false;
      hiba = LogikaiOperandus(OperandusKiszed(t, p, p + e, false, bal), bal, a);
      if (hiba.empty()) hiba = LogikaiOperandus(OperandusKiszed(t, p, p + e, true, jobb), jobb, b);
      if (!hiba.empty()) break;
      // The values were read into a and b beforehand, because this rewrite invalidates the
      // operands' views into t.
      EredmenyBeiras(t, bal.Kezd, jobb.Veg, 4, LogikaiToStr(es ? (a && b) : (a || b)));
    }
  }
  if (!hiba.empty()) t.clear();
  return hiba;
}

std::string MuveletVegrehajtas(const TMuveletAlkalmazas& a, std::string& eredmeny, int& tipus, TFelulet* f) {
  return Szamolas(MuvIndex(a.Muvelet), a.Bal, a.Jobb, eredmeny, tipus, f);
}

std::string MuveletVegrehajtas(std::string_view alkalmazas, std::string_view muvelet, std::string& eredmeny,
                               int& tipus, TFelulet* f) {
  eredmeny.clear();
  tipus = 0;
  const int m = MuvIndex(muvelet);
  TMuveletAlkalmazas a;
  int poz = 0;
  if (m == miPlusz || m == miMinusz) {
    // Starts at index 0 and accepts just the given sign, so "5--3" with "-" splits into 5 and -3.
    // An operator at position 1 would mean an operand before the text, hence the report.
    poz = ElsoKetoperandusu(alkalmazas, 0, muvelet[0], a.Bal);
    if (poz == 1) Ejnye(Zarojeles(U().ElojelMuvelet, alkalmazas));
  } else if (m != miNincs) {
    // Takes the first occurrence of the text outside quotes without looking for a longer operator
    // there, so muvelet must be the operator the application really contains.
    poz = PosKivul(muvelet, alkalmazas);
  }
  // Covers both an unknown operator and one that does not occur in the text.
  if (poz == 0) return Fmt(U().TipusRossz, muvelet);
  std::string hiba;
  OperandusokKiszed(alkalmazas, m, poz, a, hiba);
  if (!hiba.empty()) return hiba;
  return Szamolas(m, a.Bal, a.Jobb, eredmeny, tipus, f);
}

namespace {
// Separates faults caused by the operands' values from faults of form or type; only the former may
// be replaced by a representative value in MuveletSzintek.
bool SzamolasiHiba(const std::string& hiba) {
  return hiba == U().NullaOsztas || hiba == U().EgeszTul || hiba == U().ValosTul || hiba == U().Egyeb;
}
}  // namespace

// Relations come last, so 2+3*4<20 goes through 2+12<20 and 14<20 to a logical literal. It follows
// that 1<2 AND 2<3 without brackets is an error, since AND meets the number 2 as its operand.
std::string MuveletSzintek(std::string& t, TFelulet* f, bool peldaErtekes,
                           const std::function<void(const std::string&)>* lepes) {
  using TKeres = bool (*)(std::string_view, TMuveletAlkalmazas&, std::string&);
  TMuveletAlkalmazas a;
  std::string hiba;
  std::string eredmeny;
  int tipus = 0;
  // Runs one level until its search finds nothing. The search clears hiba on entry, so after a
  // normal end it is empty, and after false it holds the message.
  auto szint = [&](TKeres keres) {
    // Every application removes one operator of the level, so this bounds the loop.
    for (size_t korlat = t.size() + 1; keres(t, a, hiba); --korlat) {
      if (!hiba.empty()) return false;
      if (korlat == 0) {
        Ejnye(Zarojeles(U().VegtelenCiklus, t));
        hiba = U().Egyeb;
        return false;
      }
      hiba = MuveletVegrehajtas(a, eredmeny, tipus, f);
      if (!hiba.empty() && peldaErtekes && SzamolasiHiba(hiba)) {
        // Only numbers fail this way: integers give an integer unless divided by "/".
        tipus = a.Bal.Tipus == tsEgesz && a.Jobb.Tipus == tsEgesz && a.Muvelet != "/" ? tsEgesz : tsValos;
        eredmeny = PeldaErtek(tipus);
        hiba.clear();
      }
      if (!hiba.empty()) return false;
      // a's views into t are dead after this; the next search fills a again.
      EredmenyBeiras(t, a.Tol, a.Ig, tipus, eredmeny);
      if (lepes) (*lepes)(t);
    }
    return true;
  };
  // An error here leaves t partly reduced, whereas one in the logical level empties it.
  if (!szint(MultiplikativMuvelet) || !szint(AdditivMuvelet)) return hiba;
  hiba = LogikaiMuveletek(t);
  if (!hiba.empty()) return hiba;
  // Called once for the whole logical level, even if it changed nothing.
  if (lepes) (*lepes)(t);
  // The returned flag is not needed, as hiba carries the outcome.
  szint(RelacioMuvelet);
  return hiba;
}

bool MuveletTipusEll(std::string_view muvelet, int bal, int jobb) { return TipusEll(MuvIndex(muvelet), bal, jobb); }

// Widening goes one way: an integer is accepted for a real, a character for a string, [] for
// either set kind, but not the reverse. A real for an integer depends on valosEgeszre. Types 5 and
// 10 accept each other, while 53 takes just itself and a character. Two arrays (8) are not decided
// here: the call is reported and refused.
bool TipusKompatibilis(int cel, int forras, bool valosEgeszre) {
  if (cel == 8 && forras == 8) {
    Ejnye(U().TombKompatibilis);
    return false;
  }
  if (cel == forras && ((cel >= 1 && cel <= 7) || cel == 10 || cel == 53 || cel == 67)) return true;
  switch (cel) {
    case 1: return forras == 2 && valosEgeszre;
    case 2: return forras == 1;
    case 5: return forras == 3 || forras == 10;
    case 10: return forras == 3 || forras == 5;
    case 53: return forras == 3;
    case 6: case 7: return forras == 67;
    case 9: return forras == 9;
    default: return false;
  }
}
