#pragma once
// The real cases of the recorded fixture (ValosFelvetel_test.cpp), made from
// integer arithmetic and single IEEE operations only, so that every platform
// makes the same; other tests compare other ways of computing on them.
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "adat/ValosKerekites.h"

namespace valos_esetek {

constexpr std::array<double, 23> kTiz = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline double Bitekbol(uint64_t b) {
  double x = 0;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

inline uint64_t Bitek(double x) {
  uint64_t b = 0;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// m * 10^e by single correctly rounded operations (deterministic anywhere).
inline double Szoroz10(double m, int e) {
  while (e > 22) {
    m *= 1e22;
    e -= 22;
  }
  while (e < -22) {
    m /= 1e22;
    e += 22;
  }
  return e >= 0 ? m * kTiz[static_cast<size_t>(e)] : m / kTiz[static_cast<size_t>(-e)];
}

inline std::string Jegyek(std::mt19937_64& r, int db) {
  std::string s;
  for (int i = 0; i < db; ++i) s.push_back(static_cast<char>('0' + r() % 10));
  return s;
}

// The doubles: every kind of magnitude, the named edges and values near the
// points where the 15th or the 18th digit goes up.
inline std::vector<double> Valosak() {
  std::vector<double> v;
  auto tesz = [&](double x) {
    if (std::isfinite(x)) {
      v.push_back(x);
      v.push_back(-x);
    }
  };
  // Named edges.
  for (double x : {0.0, 5e-324, 1e-323, 2.2250738585072009e-308, 2.2250738585072014e-308, DBL_MAX,
                   std::nextafter(DBL_MAX, 0.0), 9.999999999999995e307, 9.99999999999999e307, 0.5, 1.5, 2.5,
                   123456789012345.5, 999999999999999.5, 99999999999999.95, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3})
    tesz(x);
  // Powers of ten, past 1e22 too, with their neighbours.
  for (int e = -323; e <= 308; ++e) {
    const double p = e >= -300 ? Szoroz10(1.0, e) : Szoroz10(1e-300, e + 300);
    tesz(p);
    tesz(std::nextafter(p, 0.0));
    tesz(std::nextafter(p, INFINITY));
    tesz(std::nextafter(std::nextafter(p, INFINITY), INFINITY));
  }
  // Powers of two and their neighbours, subnormals among them.
  for (int e = -1074; e <= 1023; ++e) {
    const double p = std::ldexp(1.0, e);
    tesz(p);
    tesz(std::nextafter(p, 0.0));
    tesz(std::nextafter(p, INFINITY));
  }
  // Every draw in a statement of its own: the order of two calls in one
  // expression is unspecified, and compilers order them differently.
  std::mt19937_64 r(20270105);
  for (int i = 0; i < 240000; ++i) {
    double x = 0;
    switch (i % 8) {
      case 0:  // any bit pattern
        x = Bitekbol(r());
        break;
      case 1: {  // subnormals and the smallest normals
        const uint64_t m = r();
        x = Bitekbol(m % (1ULL << (r() % 54)));
        break;
      }
      case 2: {  // quotients of small integers, as programs make them
        const int a = static_cast<int>(r() % 2000001) - 1000000;
        x = static_cast<double>(a) / static_cast<double>(r() % 9999 + 1);
        break;
      }
      case 3: {  // literals with few digits
        const double m = static_cast<double>(r() % 100000);
        x = Szoroz10(m, static_cast<int>(r() % 61) - 30);
        break;
      }
      case 4: {  // near where the 15th digit goes up (fraction 0.4995 of the 15-digit unit)
        const double d = static_cast<double>(r() % 900000000000000ULL + 100000000000000ULL);
        const double tort = 0.4995 + (static_cast<double>(r() % 2001) - 1000.0) * 1e-6;
        x = Szoroz10(d + tort, static_cast<int>(r() % 640) - 330);
        break;
      }
      case 5: {  // a 15-digit value and its neighbouring doubles
        const double d = static_cast<double>(r() % 900000000000000ULL + 100000000000000ULL);
        x = Szoroz10(d, static_cast<int>(r() % 620) - 320);
        const int lep = static_cast<int>(r() % 7) - 3;
        for (int k = 0; k < std::abs(lep); ++k) x = std::nextafter(x, lep < 0 ? 0.0 : INFINITY);
        break;
      }
      case 6: {  // near where the 18th digit goes up
        const double d = static_cast<double>(r() % 9000000000000000ULL + 1000000000000000ULL);
        const double m = d * 100 + 50 + static_cast<double>(static_cast<int>(r() % 3) - 1);
        x = Szoroz10(m, static_cast<int>(r() % 600) - 310);
        break;
      }
      default: {  // results of a few operations on such values
        const double a = static_cast<double>(r() % 1000) / 7.0;
        x = a * (static_cast<double>(r() % 1000) / 3.0) + 0.1;
        break;
      }
    }
    if (std::isfinite(x)) v.push_back(x);
  }
  return v;
}

// Real texts as programs and data files write them, and exact halfway points
// between doubles.
inline std::vector<std::string> Szovegek() {
  std::vector<std::string> v;
  for (const char* s :
       {"0", "-0", "0.0", "1", "1.", ".5", "-.5", " 1.5", "+2.5", "1e23", "1E23", "8.988465674311579e307",
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e309", "-1e309",
        "2.2250738585072011e-308", "2.2250738585072012e-308", "2.2250738585072014e-308", "4.9e-324", "5e-324",
        "2.4703282292062327e-324", "2.4703282292062328e-324", "3e-324", "2e-324", "1e-400", "-1e-400",
        "9007199254740993", "9007199254740993.0000000000000000000001", "9007199254740992.9999999999999999",
        "0.000000000000000000000000000000000000000000000000001e51", "1e-99999999999", "1e99999999999",
        "0e99999999999", "123456789012345678901234567890", "3.14159265358979", "3.14159265358979E+0000",
        "-5.00000000000000E-0002", "1.79769313486232E+0308", "1.", "1e", "e5", "1e+", "--1", "1.5.2", "1 ", "",
        " ", "+", ".", "1e5x", "inf", "nan", "0x10", "1,5"})
    v.emplace_back(s);
  std::mt19937_64 r(20270106);
  for (int i = 0; i < 60000; ++i) {
    std::string s;
    switch (i % 4) {
      case 0: {  // any digits, point and exponent
        if (r() % 4 == 0) s += r() % 2 ? "-" : "+";
        const int db = static_cast<int>(r() % 30) + 1;
        s += Jegyek(r, db);
        if (r() % 2) s.insert(s.size() - static_cast<size_t>(r() % static_cast<uint64_t>(db)), 1, '.');
        if (r() % 2) {
          s += r() % 2 ? "E" : "e";
          const int e = static_cast<int>(r() % 800) - 400;
          if (e < 0) s += '-';
          else if (r() % 2) s += '+';
          s += std::to_string(std::abs(e));
        }
        break;
      }
      case 1: {  // the analyser's own 15-digit form, at every exponent
        const int e = static_cast<int>(r() % 640) - 325;
        s = Jegyek(r, 1);
        if (s == "0") s = "1";
        s += '.';
        s += Jegyek(r, 14);
        s += e < 0 ? "E-" : "E+";
        const std::string k = std::to_string(std::abs(e));
        s.append(4 - k.size(), '0');
        s += k;
        break;
      }
      case 2: {  // an exact halfway point between two doubles (m + 1/2) * 2^k, and just beside it
        const uint64_t m = (r() % (1ULL << 52)) | (1ULL << 52);
        const int k = static_cast<int>(r() % 60) - 30;
        unsigned __int128 n = (static_cast<unsigned __int128>(m) << 1) | 1;  // (2m + 1) * 2^(k-1)
        int tizedes = 0;
        if (k - 1 >= 0) {
          n <<= (k - 1);
        } else {
          for (int j = 0; j < 1 - k; ++j) n *= 5;  // * 5^j / 10^j
          tizedes = 1 - k;
        }
        std::string jegyek;  // from the last digit
        while (n != 0) {
          jegyek.push_back(static_cast<char>('0' + static_cast<int>(n % 10)));
          n /= 10;
        }
        while (static_cast<int>(jegyek.size()) <= tizedes) jegyek.push_back('0');
        std::string d;
        for (size_t j = jegyek.size(); j-- > 0;) {
          d.push_back(jegyek[j]);
          if (static_cast<int>(j) == tizedes) d.push_back('.');
        }
        const uint64_t mod = r() % 3;
        if (mod == 1) d += "0000000000000000000001";
        if (mod == 2) {  // just below: the last non-zero digit one less, nines after
          size_t p = d.find_last_not_of("0.");
          d[p] = static_cast<char>(d[p] - 1);
          d += "99999999999999999999";
        }
        s = d;
        break;
      }
      default: {  // long digit strings near the ends of the range
        s = Jegyek(r, 1);
        s += '.';
        s += Jegyek(r, static_cast<int>(r() % 40));
        s += 'e';
        const int e = r() % 2 ? 308 - static_cast<int>(r() % 3) : -307 - static_cast<int>(r() % 20);
        s += std::to_string(e);
        break;
      }
    }
    v.push_back(s);
  }
  return v;
}

struct TMuveletEset {
  TValosMuv Op;
  double X, Y;
};

// Operand pairs as programs make them, at the ends of the range, and built so
// that the exact result lies near a halfway point between doubles.
inline std::vector<TMuveletEset> Muveletek() {
  std::vector<TMuveletEset> v;
  constexpr TValosMuv kOp[] = {TValosMuv::Szor, TValosMuv::Per, TValosMuv::Plusz, TValosMuv::Minusz};
  const double szelek[] = {0.0,      -0.0,     1.0,     0.1,     3.0,     1e-300,       1e300, 0x1p900,
                           0x1p-900, 5e-324,   DBL_MAX, 1e15,    -7.0,    0x1p-1022,    0x1p-1060,
                           0x1p1023, 1e-160,   1e160,   1e-170,  DBL_MAX / 3, 2.2250738585072009e-308};
  for (double x : szelek)
    for (double y : szelek)
      for (TValosMuv op : kOp) v.push_back({op, x, y});
  std::mt19937_64 r(20270107);
  for (int i = 0; i < 60000; ++i) {
    const TValosMuv op = kOp[i % 4];
    double x = 0, y = 0;
    switch ((i / 4) % 5) {
      case 0: {
        const int a = static_cast<int>(r() % 2000001) - 1000000;
        x = static_cast<double>(a) / static_cast<double>(r() % 9999 + 1);
        const double m = static_cast<double>(r() % 100000);
        y = Szoroz10(m, static_cast<int>(r() % 21) - 10);
        break;
      }
      case 1:
        x = Bitekbol(r());
        y = Bitekbol(r());
        break;
      case 2: {  // a sum half a unit off, moved by a few units of extended precision's last place
        const double m = static_cast<double>((r() % (1ULL << 52)) | (1ULL << 52));
        x = std::ldexp(m, static_cast<int>(r() % 2000) - 1100);
        const double ulp = std::nextafter(x, INFINITY) - x;
        y = ulp / 2 * (1.0 + static_cast<double>(static_cast<int>(r() % 9) - 4) * 0x1p-12);
        if (r() % 2) y = -y;
        break;
      }
      case 3: {  // products of two 27-bit halves land on any 54-bit pattern, at any scale
        const double a = static_cast<double>(r() % (1ULL << 27) | (1ULL << 26) | 1);
        x = std::ldexp(a, static_cast<int>(r() % 1000) - 500);
        const double b = static_cast<double>(r() % (1ULL << 27) | (1ULL << 26) | 1);
        y = std::ldexp(b, static_cast<int>(r() % 1000) - 500);
        if (op == TValosMuv::Per) x *= y;
        break;
      }
      default: {  // near overflow and underflow
        const uint64_t xk = r() % 2 ? 0x7FE0000000000000ULL : 0x0010000000000000ULL;
        x = Bitekbol(xk | (r() % (1ULL << 52)));
        const uint64_t yk = r() % 2 ? 0x3FE0000000000000ULL : 0x3F00000000000000ULL;
        const uint64_t yl = r() % 8 << 52;
        y = Bitekbol((yk ^ yl) | (r() % (1ULL << 52)));
        break;
      }
    }
    if (!std::isfinite(x) || !std::isfinite(y) || (op == TValosMuv::Per && y == 0)) continue;
    v.push_back({op, x, y});
  }
  return v;
}

}  // namespace valos_esetek
