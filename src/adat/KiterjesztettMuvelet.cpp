#include "adat/KiterjesztettMuvelet.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

// In integer arithmetic, so that every platform gives the bits the x87 gives
// (long double is 80-bit there only): the exact result, or its leading bits
// and whether anything below them is non-zero, is rounded twice.
namespace {

using u128 = unsigned __int128;

struct TSzam {
  bool Negativ;
  uint64_t M;  // the value is M * 2^E
  int E;
};

TSzam Bontas(double x) {
  uint64_t b = 0;
  std::memcpy(&b, &x, sizeof b);
  const int kitevo = static_cast<int>((b >> 52) & 0x7FF);
  const uint64_t tort = b & ((1ULL << 52) - 1);
  if (kitevo == 0) return {(b >> 63) != 0, tort, -1074};  // subnormal
  return {(b >> 63) != 0, tort | (1ULL << 52), kitevo - 1075};
}

int Hossz(u128 x) {
  const auto felso = static_cast<uint64_t>(x >> 64);
  return felso != 0 ? 128 - std::countl_zero(felso) : 64 - std::countl_zero(static_cast<uint64_t>(x));
}

// S * 2^e, and a little more when maradek: rounded to a 64-bit significand,
// ties to even. S is not zero.
void Kerekit64(u128 s, int e, bool maradek, uint64_t& m, int& em) {
  const int n = Hossz(s);
  if (n <= 64) {
    // Only exact values come this short (a division gives 75 bits, a sum
    // with a remainder keeps more than 120).
    m = static_cast<uint64_t>(s);
    em = e;
    return;
  }
  const int lep = n - 64;
  auto q = static_cast<uint64_t>(s >> lep);
  const u128 tobb = s & ((static_cast<u128>(1) << lep) - 1);
  const u128 fel = static_cast<u128>(1) << (lep - 1);
  em = e + lep;
  if (tobb > fel || (tobb == fel && (maradek || (q & 1) != 0))) {
    if (++q == 0) {  // carried into a 65th bit
      q = 1ULL << 63;
      ++em;
    }
  }
  m = q;
}

}  // namespace

bool KiterjesztettMuvelet(TValosMuv op, double x, double y, double& z) {
  if (op == TValosMuv::Per && y == 0) return false;  // no double, as an infinity or NaN is none
  if (x == 0 || y == 0) {
    // Exact in doubles: a sum with a zero, a product or quotient that is zero.
    switch (op) {
      case TValosMuv::Szor: z = x * y; break;
      case TValosMuv::Plusz: z = x + y; break;
      case TValosMuv::Minusz: z = x - y; break;
      case TValosMuv::Per: z = x / y; break;
    }
    return true;
  }
  TSzam a = Bontas(x), b = Bontas(y);
  u128 s = 0;
  int e = 0;
  bool maradek = false;
  bool negativ = false;
  switch (op) {
    case TValosMuv::Szor:
      s = static_cast<u128>(a.M) * b.M;
      e = a.E + b.E;
      negativ = a.Negativ != b.Negativ;
      break;
    case TValosMuv::Per: {
      // a.M at bit 62, b.M at bit 52: a quotient of 75 or 76 bits.
      const int la = std::countl_zero(a.M) - 1, lb = std::countl_zero(b.M) - 11;
      const u128 szamlalo = static_cast<u128>(a.M << la) << 65;
      const uint64_t nevezo = b.M << lb;
      s = szamlalo / nevezo;
      maradek = szamlalo % nevezo != 0;
      e = (a.E - la - 65) - (b.E - lb);
      negativ = a.Negativ != b.Negativ;
      break;
    }
    case TValosMuv::Plusz:
    case TValosMuv::Minusz: {
      if (op == TValosMuv::Minusz) b.Negativ = !b.Negativ;
      if (std::fabs(x) < std::fabs(y)) std::swap(a, b);
      // The larger at bits 70..122, the smaller beside it; what falls below
      // bit 0 is kept as a one in bit 0, far under the rounding point.
      const int kozos = a.E - 70;
      u128 bb = 0;
      const int lep = b.E - kozos;
      if (lep >= 0) {
        bb = static_cast<u128>(b.M) << lep;
      } else if (lep > -64) {
        bb = b.M >> -lep;
        if ((b.M & ((1ULL << -lep) - 1)) != 0) bb |= 1;
      } else {
        bb = 1;
      }
      const u128 aa = static_cast<u128>(a.M) << 70;
      s = a.Negativ == b.Negativ ? aa + bb : aa - bb;
      if (s == 0) {
        z = 0;  // x - x is +0 when rounding to nearest
        return true;
      }
      e = kozos;
      negativ = a.Negativ;
      break;
    }
  }
  uint64_t m = 0;
  int em = 0;
  Kerekit64(s, e, maradek, m, em);
  // Beyond the largest double already in extended precision: false, though
  // rounding to a double might bring it back.
  const int nulla = std::countl_zero(m);
  constexpr uint64_t kMaxMinta = ((1ULL << 53) - 1) << 11;
  const int p = em - nulla + 63;
  if (p > 1023 || (p == 1023 && (m << nulla) > kMaxMinta)) return false;
  return DuplaraKerekit(negativ, m, em, false, z);
}

bool DuplaraKerekit(bool negativ, uint64_t m, int e, bool maradek, double& z) {
  const int nulla = std::countl_zero(m);
  m <<= nulla;
  e -= nulla;
  const int p = e + 63;  // the exponent of the leading bit
  if (p > 1023) return false;
  const int alsoKitevo = p - 52 > -1074 ? p - 52 : -1074;  // of the double's last bit
  const int lep = alsoKitevo - e;                          // 11 or more
  uint64_t q = 0;
  if (lep <= 64) {
    const u128 mm = m;
    q = static_cast<uint64_t>(mm >> lep);
    const u128 tobb = mm - (static_cast<u128>(q) << lep);
    const u128 fel = static_cast<u128>(1) << (lep - 1);
    if (tobb > fel || (tobb == fel && (maradek || (q & 1) != 0))) ++q;
  }
  // A normal double's bits are (exponent field - 1) * 2^52 + its 53-bit
  // significand; a subnormal's are its significand: one formula for both,
  // and a carry into the next binade lands right.
  const uint64_t bitek = (static_cast<uint64_t>(alsoKitevo + 1074) << 52) + q;
  if (bitek >= 0x7FF0000000000000ULL) return false;  // rounded up to an infinity
  const uint64_t elojeles = bitek | (negativ ? 1ULL << 63 : 0);
  std::memcpy(&z, &elojeles, sizeof z);
  return true;
}

