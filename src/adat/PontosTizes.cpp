#include "adat/PontosTizes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "adat/KiterjesztettMuvelet.h"

namespace {

// A non-negative integer of any size, in 32-bit limbs from the lowest.
class TNagy {
 public:
  explicit TNagy(uint64_t x = 0) {
    while (x != 0) {
      l_.push_back(static_cast<uint32_t>(x));
      x >>= 32;
    }
  }

  bool Nulla() const { return l_.empty(); }

  // this * m + a
  void SzorozAd(uint32_t m, uint32_t a) {
    uint64_t c = a;
    for (uint32_t& d : l_) {
      const uint64_t t = static_cast<uint64_t>(d) * m + c;
      d = static_cast<uint32_t>(t);
      c = t >> 32;
    }
    if (c != 0) l_.push_back(static_cast<uint32_t>(c));
  }

  void Szoroz5Hatvany(int n) {
    for (; n >= 13; n -= 13) SzorozAd(1220703125u, 0);  // 5^13
    uint32_t m = 1;
    for (; n > 0; --n) m *= 5;
    if (m != 1) SzorozAd(m, 0);
  }

  void Szoroz10Hatvany(int n) {
    for (; n >= 9; n -= 9) SzorozAd(1000000000u, 0);
    uint32_t m = 1;
    for (; n > 0; --n) m *= 10;
    if (m != 1) SzorozAd(m, 0);
  }

  void BalraTol(int n) {
    if (Nulla() || n == 0) return;
    const int szavak = n / 32, bitek = n % 32;
    if (bitek != 0) {
      uint32_t c = 0;
      for (uint32_t& d : l_) {
        const uint32_t uj = d >> (32 - bitek);
        d = (d << bitek) | c;
        c = uj;
      }
      if (c != 0) l_.push_back(c);
    }
    l_.insert(l_.begin(), static_cast<size_t>(szavak), 0u);
  }

  void JobbraEgyet() {
    for (size_t i = 0; i < l_.size(); ++i) {
      l_[i] >>= 1;
      if (i + 1 < l_.size()) l_[i] |= l_[i + 1] << 31;
    }
    Igazit();
  }

  // this / d, the remainder returned.
  uint32_t OsztKicsi(uint32_t d) {
    uint64_t r = 0;
    for (size_t i = l_.size(); i-- > 0;) {
      const uint64_t t = (r << 32) | l_[i];
      l_[i] = static_cast<uint32_t>(t / d);
      r = t % d;
    }
    Igazit();
    return static_cast<uint32_t>(r);
  }

  int Bitek() const {
    if (l_.empty()) return 0;
    return static_cast<int>(l_.size() * 32) - std::countl_zero(l_.back());
  }

  bool Bit(int i) const { return (l_[static_cast<size_t>(i / 32)] >> (i % 32)) & 1; }

  // Bits [tol, tol + 64) and whether any bit below tol is set.
  uint64_t Bitek64(int tol, bool& alatta) const {
    uint64_t v = 0;
    for (int i = 63; i >= 0; --i) {
      const int b = tol + i;
      v = (v << 1) | (b >= 0 && b < Bitek() && Bit(b) ? 1 : 0);
    }
    alatta = false;
    for (int i = 0; i < tol && !alatta; ++i) alatta = Bit(i);
    return v;
  }

  int Hasonlit(const TNagy& o) const {
    if (l_.size() != o.l_.size()) return l_.size() < o.l_.size() ? -1 : 1;
    for (size_t i = l_.size(); i-- > 0;)
      if (l_[i] != o.l_[i]) return l_[i] < o.l_[i] ? -1 : 1;
    return 0;
  }

  // this - o, with o not above this.
  void Kivon(const TNagy& o) {
    int64_t k = 0;
    for (size_t i = 0; i < l_.size(); ++i) {
      int64_t t = static_cast<int64_t>(l_[i]) - (i < o.l_.size() ? o.l_[i] : 0) - k;
      k = t < 0 ? 1 : 0;
      if (t < 0) t += int64_t{1} << 32;
      l_[i] = static_cast<uint32_t>(t);
    }
    Igazit();
  }

 private:
  void Igazit() {
    while (!l_.empty() && l_.back() == 0) l_.pop_back();
  }

  std::vector<uint32_t> l_;
};

// n * 2^e, and a little more when maradek (n not zero), to the nearest double.
TTizesOlvasas Duplaba(const TNagy& n, int e, bool maradek, double& v) {
  const int tol = std::max(0, n.Bitek() - 64);
  bool alatta = false;
  const uint64_t m = n.Bitek64(tol, alatta);
  if (!DuplaraKerekit(false, m, e + tol, maradek || alatta, v)) return TTizesOlvasas::Tul;
  return v == 0 ? TTizesOlvasas::Alul : TTizesOlvasas::Jo;
}

constexpr double kTiz[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// More significant digits than this never change the rounding (a halfway
// point between doubles has at most 767); the rest only tells whether any of
// them is not zero.
constexpr size_t kJegyMax = 800;

}  // namespace

void Jegyek18Pontosan(double ax, char d[18], int& e10) {
  uint64_t bitek = 0;
  std::memcpy(&bitek, &ax, sizeof bitek);
  const int kitevo = static_cast<int>(bitek >> 52);
  uint64_t m = bitek & ((1ULL << 52) - 1);
  int p2 = -1074;
  if (kitevo != 0) {
    m |= 1ULL << 52;
    p2 = kitevo - 1075;
  }
  const int nullak = std::countr_zero(m);
  m >>= nullak;
  p2 += nullak;
  // ax = m * 2^p2 = N * 10^min(p2, 0): N's decimal digits are ax's.
  TNagy n(m);
  if (p2 >= 0) n.BalraTol(p2);
  else n.Szoroz5Hatvany(-p2);
  std::string jegyek;  // from the last digit
  while (!n.Nulla()) {
    uint32_t darab = n.OsztKicsi(1000000000u);
    for (int i = 0; i < 9; ++i) {
      jegyek.push_back(static_cast<char>('0' + darab % 10));
      darab /= 10;
    }
  }
  while (jegyek.size() > 1 && jegyek.back() == '0') jegyek.pop_back();
  std::reverse(jegyek.begin(), jegyek.end());
  e10 = static_cast<int>(jegyek.size()) - 1 + std::min(p2, 0);
  const size_t db = std::min<size_t>(jegyek.size(), 18);
  std::memcpy(d, jegyek.data(), db);
  std::memset(d + db, '0', 18 - db);
  if (jegyek.size() > 18 && jegyek[18] >= '5') {
    int i = 17;
    while (i >= 0 && d[i] == '9') d[i--] = '0';
    if (i >= 0) {
      ++d[i];
    } else {  // all nines: 100...0, one place up
      d[0] = '1';
      ++e10;
    }
  }
}

TTizesOlvasas TizesOlvas(std::string_view s, double& v) {
  std::string jegyek;  // significant digits, without the leading zeros
  long long k = 0;     // the value is jegyek * 10^k
  bool tobbi = false;  // a non-zero digit beyond kJegyMax
  size_t i = 0;
  bool pont = false;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
    if (s[i] == '.') {
      pont = true;
      continue;
    }
    if (jegyek.empty() && s[i] == '0') {
      if (pont) --k;
      continue;
    }
    if (jegyek.size() < kJegyMax) {
      jegyek.push_back(s[i]);
      if (pont) --k;
    } else {
      if (s[i] != '0') tobbi = true;
      if (!pont) ++k;
    }
  }
  if (i < s.size()) {
    ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    long long e = 0;
    for (; i < s.size(); ++i) e = std::min(e * 10 + (s[i] - '0'), 100000000000LL);
    k += negativ ? -e : e;
  }
  while (!jegyek.empty() && jegyek.back() == '0') {
    jegyek.pop_back();
    ++k;
  }
  v = 0;
  if (jegyek.empty()) return tobbi ? TTizesOlvasas::Alul : TTizesOlvasas::Jo;
  if (tobbi) {  // stands for the digits dropped: strictly between the same doubles
    jegyek.push_back('1');
    --k;
  }
  const long long hely = static_cast<long long>(jegyek.size()) + k;  // value < 10^hely
  if (hely > 310) return TTizesOlvasas::Tul;
  if (hely < -324) return TTizesOlvasas::Alul;
  const int kk = static_cast<int>(k);
  if (jegyek.size() <= 15) {
    // Exact integer digits and an exact power of ten: one rounding.
    uint64_t d = 0;
    for (char c : jegyek) d = d * 10 + static_cast<uint64_t>(c - '0');
    const auto dd = static_cast<double>(d);
    if (kk >= 0 && kk <= 22) {
      v = dd * kTiz[kk];
      return TTizesOlvasas::Jo;
    }
    if (kk < 0 && kk >= -22) {
      v = dd / kTiz[-kk];
      return TTizesOlvasas::Jo;
    }
    if (kk > 22 && kk <= 22 + 15 - static_cast<int>(jegyek.size())) {
      v = (dd * kTiz[kk - 22]) * 1e22;
      return TTizesOlvasas::Jo;
    }
  }
  TNagy n;
  for (size_t j = 0; j < jegyek.size(); j += 9) {
    uint32_t darab = 0, szorzo = 1;
    for (size_t t = j; t < std::min(jegyek.size(), j + 9); ++t) {
      darab = darab * 10 + static_cast<uint32_t>(jegyek[t] - '0');
      szorzo *= 10;
    }
    n.SzorozAd(szorzo, darab);
  }
  if (kk >= 0) {
    n.Szoroz10Hatvany(kk);
    return Duplaba(n, 0, false, v);
  }
  // n / 10^K = (n / 5^K) * 2^-K: 68 or so bits of the quotient n * 2^s / 5^K,
  // one at a time, and whether a remainder is left.
  TNagy b(1);
  b.Szoroz5Hatvany(-kk);
  const int s2 = std::max(0, b.Bitek() - n.Bitek() + 67);
  n.BalraTol(s2);
  const int lepes = n.Bitek() - b.Bitek();
  TNagy q;
  if (lepes >= 0) {
    b.BalraTol(lepes);
    for (int j = lepes; j >= 0; --j) {
      const bool bit = n.Hasonlit(b) >= 0;
      if (bit) n.Kivon(b);
      q.SzorozAd(2, bit ? 1 : 0);
      if (j > 0) b.JobbraEgyet();
    }
  }
  return Duplaba(q, -s2 + kk, !n.Nulla(), v);
}

bool TizesSzamOlvas(std::string_view s, double& v) {
  const bool negativ = !s.empty() && s[0] == '-';
  if (negativ) s.remove_prefix(1);
  // Digits with at most one '.', at least one digit, then an optional
  // exponent with its own digits.
  size_t i = 0, jegy = 0;
  bool pont = false;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
    if (s[i] == '.' && !pont) pont = true;
    else if (s[i] >= '0' && s[i] <= '9') ++jegy;
    else return false;
  }
  if (jegy == 0) return false;
  if (i < s.size()) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j == s.size()) return false;
    for (; j < s.size(); ++j)
      if (s[j] < '0' || s[j] > '9') return false;
  }
  if (TizesOlvas(s, v) != TTizesOlvasas::Jo) return false;
  if (negativ) v = -v;
  return true;
}
