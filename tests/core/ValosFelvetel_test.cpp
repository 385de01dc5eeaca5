// Every real text and every rounding of reals, compared with the results
// recorded once on x86-64 (with its 80-bit extended precision): a few hundred
// thousand cases made here deterministically, hashed in blocks, and the
// blocks' hashes kept in ValosFelvetel.inc. Inputs come only from integer
// arithmetic and single IEEE operations, so every platform makes the same.
//
// A changed block names its first cases; to record anew on x86-64:
//   BREVIO_VALOS_FELVETEL=tests/core/ValosFelvetel.inc brevio_core_tests --gtest_filter='ValosFelvetel*'
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "adat/KiterjesztettMuvelet.h"
#include "adat/Literal.h"
#include "adat/ValosKerekites.h"

namespace {

constexpr std::array<double, 23> kTiz = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double Bitekbol(uint64_t b) {
  double x = 0;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

uint64_t Bitek(double x) {
  uint64_t b = 0;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// m * 10^e by single correctly rounded operations (deterministic anywhere).
double Szoroz10(double m, int e) {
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

std::string Jegyek(std::mt19937_64& r, int db) {
  std::string s;
  for (int i = 0; i < db; ++i) s.push_back(static_cast<char>('0' + r() % 10));
  return s;
}

// The doubles: every kind of magnitude, the named edges and values near the
// points where the 15th or the 18th digit goes up.
std::vector<double> Valosak() {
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
  std::mt19937_64 r(20270105);
  for (int i = 0; i < 240000; ++i) {
    double x = 0;
    switch (i % 8) {
      case 0:  // any bit pattern
        x = Bitekbol(r());
        break;
      case 1:  // subnormals and the smallest normals
        x = Bitekbol(r() % (1ULL << (r() % 54)));
        break;
      case 2:  // quotients of small integers, as programs make them
        x = static_cast<double>(static_cast<int>(r() % 2000001) - 1000000) / static_cast<double>(r() % 9999 + 1);
        break;
      case 3:  // literals with few digits
        x = Szoroz10(static_cast<double>(r() % 100000), static_cast<int>(r() % 61) - 30);
        break;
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
        x = Szoroz10(d * 100 + 50 + static_cast<double>(static_cast<int>(r() % 3) - 1),
                     static_cast<int>(r() % 600) - 310);
        break;
      }
      default:  // results of a few operations on such values
        x = (static_cast<double>(r() % 1000) / 7.0) * (static_cast<double>(r() % 1000) / 3.0) + 0.1;
        break;
    }
    if (std::isfinite(x)) v.push_back(x);
  }
  return v;
}

// Real texts as programs and data files write them, and exact halfway points
// between doubles.
std::vector<std::string> Szovegek() {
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
std::vector<TMuveletEset> Muveletek() {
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
      case 0:
        x = static_cast<double>(static_cast<int>(r() % 2000001) - 1000000) / static_cast<double>(r() % 9999 + 1);
        y = Szoroz10(static_cast<double>(r() % 100000), static_cast<int>(r() % 21) - 10);
        break;
      case 1:
        x = Bitekbol(r());
        y = Bitekbol(r());
        break;
      case 2: {  // a sum half a unit off, moved by a few units of extended precision's last place
        x = std::ldexp(static_cast<double>((r() % (1ULL << 52)) | (1ULL << 52)), static_cast<int>(r() % 2000) - 1100);
        const double ulp = std::nextafter(x, INFINITY) - x;
        y = ulp / 2 * (1.0 + static_cast<double>(static_cast<int>(r() % 9) - 4) * 0x1p-12);
        if (r() % 2) y = -y;
        break;
      }
      case 3: {  // products of two 27-bit halves land on any 54-bit pattern, at any scale
        x = std::ldexp(static_cast<double>(r() % (1ULL << 27) | (1ULL << 26) | 1), static_cast<int>(r() % 1000) - 500);
        y = std::ldexp(static_cast<double>(r() % (1ULL << 27) | (1ULL << 26) | 1), static_cast<int>(r() % 1000) - 500);
        if (op == TValosMuv::Per) x *= y;
        break;
      }
      default:  // near overflow and underflow
        x = Bitekbol((r() % 2 ? 0x7FE0000000000000ULL : 0x0010000000000000ULL) | (r() % (1ULL << 52)));
        y = Bitekbol(((r() % 2 ? 0x3FE0000000000000ULL : 0x3F00000000000000ULL) ^ (r() % 8 << 52)) |
                     (r() % (1ULL << 52)));
        break;
    }
    if (!std::isfinite(x) || !std::isfinite(y) || (op == TValosMuv::Per && y == 0)) continue;
    v.push_back({op, x, y});
  }
  return v;
}

constexpr size_t kBlokk = 2000;

// FNV-1a over the results of each block of cases.
class THasito {
 public:
  void Bajtok(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001B3ULL;
  }
  void Szoveg(const std::string& s) { Bajtok(s.c_str(), s.size() + 1); }
  void Valos(bool ok, double x) {
    const unsigned char k = ok ? 1 : 0;
    Bajtok(&k, 1);
    uint64_t b = ok ? Bitek(x) : 0;
    unsigned char le[8];
    for (int i = 0; i < 8; ++i) le[i] = static_cast<unsigned char>(b >> (8 * i));
    Bajtok(le, 8);
  }
  uint64_t Ertek() const { return h_; }

 private:
  uint64_t h_ = 0xCBF29CE484222325ULL;
};

// The results of one kind of case, block by block.
template <typename TEset, typename TFgv>
std::vector<uint64_t> Blokkok(const std::vector<TEset>& esetek, TFgv eredmeny) {
  std::vector<uint64_t> ki;
  for (size_t tol = 0; tol < esetek.size(); tol += kBlokk) {
    THasito h;
    for (size_t i = tol; i < std::min(esetek.size(), tol + kBlokk); ++i) eredmeny(esetek[i], h);
    ki.push_back(h.Ertek());
  }
  return ki;
}

struct TFelvett {
  const char* Nev;
  std::vector<uint64_t> Blokkok;
};

const std::map<std::string, std::vector<uint64_t>>& Felvett() {
  static const std::map<std::string, std::vector<uint64_t>> m = [] {
    std::map<std::string, std::vector<uint64_t>> k;
    const TFelvett f[] = {
#include "ValosFelvetel.inc"
    };
    for (const auto& e : f) k[e.Nev] = e.Blokkok;
    return k;
  }();
  return m;
}

// Compares the blocks of one kind with the recorded ones, or records them.
template <typename TEset, typename TFgv>
void Osszevet(const char* nev, const std::vector<TEset>& esetek, TFgv eredmeny) {
  const std::vector<uint64_t> most = Blokkok(esetek, eredmeny);
  if (const char* cel = std::getenv("BREVIO_VALOS_FELVETEL")) {
    std::ofstream ki(cel, std::ios::app);
    ki << "    {\"" << nev << "\", {";
    for (size_t i = 0; i < most.size(); ++i) ki << (i % 4 == 0 ? "\n        " : " ") << "0x" << std::hex << most[i] << "ULL,";
    ki << "}},\n";
    return;
  }
  const auto it = Felvett().find(nev);
  ASSERT_NE(it, Felvett().end()) << nev << " is not recorded";
  ASSERT_EQ(it->second.size(), most.size()) << nev;
  for (size_t b = 0; b < most.size(); ++b)
    EXPECT_EQ(most[b], it->second[b]) << nev << ": a result changed among cases " << b * kBlokk << ".."
                                      << std::min(esetek.size(), (b + 1) * kBlokk) - 1;
}

std::string Hex(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

struct TNevesEset {
  const char* Szoveg;
  const char* Belso;        // ValosToStr of the value read
  const char* KetTizedes;   // that text with two decimals
  const char* TizenhatTizedes;  // the text read, with 16 decimals
  bool Kerekitheto;
  uint64_t Valos15;         // its 15-digit value, as bits
};

// The named edges, readable: halfway cases, powers of ten past 1e22, the
// largest and smallest magnitudes, subnormals, the fixed-point limit.
TEST(ValosFelvetel, NamedEdges) {
  const TNevesEset esetek[] = {
      {"0.5", "5.00000000000000E-0001", "0.50", "0.5000000000000000", true, 0x3fe0000000000000ULL},
      {"2.5", "2.50000000000000E+0000", "2.50", "2.5000000000000000", true, 0x4004000000000000ULL},
      {"1234567890123455", "1.23456789012346E+0015", "1234567890123460.00", "1234567890123455.0000000000000000", true, 0x43118b54f22aeb10ULL},
      {"123456789012345.5", "1.23456789012346E+0014", "123456789012346.00", "123456789012345.5000000000000000", true, 0x42dc12218377de80ULL},
      {"999999999999999.5", "1.00000000000000E+0015", "1000000000000000.00", "999999999999999.5000000000000000", true, 0x430c6bf526340000ULL},
      {"9999999999999995", "1.00000000000000E+0016", "10000000000000000.00", "9999999999999996.0000000000000000", true, 0x4341c37937e08000ULL},
      {"0.1", "1.00000000000000E-0001", "0.10", "0.1000000000000000", true, 0x3fb999999999999aULL},
      {"1e22", "1.00000000000000E+0022", "10000000000000000000000.00", "10000000000000000000000.0000000000000000", true, 0x4480f0cf064dd592ULL},
      {"1e23", "1.00000000000000E+0023", "99999999999999991600000.00", "99999999999999991600000.0000000000000000", true, 0x44b52d02c7e14af6ULL},
      {"1e24", "1.00000000000000E+0024", "999999999999999983000000.00", "999999999999999983000000.0000000000000000", true, 0x44ea784379d99db4ULL},
      {"1e25", "1.00000000000000E+0025", "10000000000000000900000000.00", "10000000000000000900000000.0000000000000000", true, 0x45208b2a2c280291ULL},
      {"1e30", "1.00000000000000E+0030", "1000000000000000020000000000000.00", "1000000000000000020000000000000.0000000000000000", true, 0x46293e5939a08ceaULL},
      {"1e37", "1.00000000000000E+0037", "1.00000000000000E+0037", "1.00000000000000E+0037", true, 0x479e17b84357691bULL},
      {"1e42", "1.00000000000000E+0042", "1.00000000000000E+0042", "1.00000000000000E+0042", true, 0x48a6f578c4e0a061ULL},
      {"1e100", "1.00000000000000E+0100", "1.00000000000000E+0100", "1.00000000000000E+0100", true, 0x54b249ad2594c37dULL},
      {"1e300", "1.00000000000000E+0300", "1.00000000000000E+0300", "1.00000000000000E+0300", true, 0x7e37e43c8800759cULL},
      {"1e308", "1.00000000000000E+0308", "1.00000000000000E+0308", "1.00000000000000E+0308", true, 0x7fe1ccf385ebc8a0ULL},
      {"2.2250738585072014e-308", "2.22507385850720E-0308", "0.00", "0.0000000000000000", true, 0x000ffffffffffffdULL},
      {"2.2250738585072009e-308", "2.22507385850720E-0308", "0.00", "0.0000000000000000", true, 0x000ffffffffffffdULL},
      {"4.9406564584124654e-324", "4.94065645841247E-0324", "0.00", "0.0000000000000000", true, 0x0000000000000001ULL},
      {"1e-310", "9.99999999999997E-0311", "0.00", "0.0000000000000000", true, 0x000012688b70e62bULL},
      {"1e-23", "1.00000000000000E-0023", "0.00", "0.0000000000000000", true, 0x3b282db34012b251ULL},
      {"1e-30", "1.00000000000000E-0030", "0.00", "0.0000000000000000", true, 0x39b4484bfeebc2a0ULL},
      {"1e-300", "1.00000000000000E-0300", "0.00", "0.0000000000000000", true, 0x01a56e1fc2f8f359ULL},
      {"9.999999999999995e22", "1.00000000000000E+0023", "99999999999999991600000.00", "99999999999999958100000.0000000000000000", true, 0x44b52d02c7e14af6ULL},
      {"1.00000000000000049", "1.00000000000000E+0000", "1.00", "1.0000000000000004", true, 0x3ff0000000000000ULL},
      {"1.0000000000000005", "1.00000000000000E+0000", "1.00", "1.0000000000000004", true, 0x3ff0000000000000ULL},
      {"0.30000000000000004", "3.00000000000000E-0001", "0.30", "0.3000000000000000", true, 0x3fd3333333333333ULL},
      {"4.35", "4.35000000000000E+0000", "4.35", "4.3499999999999996", true, 0x4011666666666666ULL},
      {"2.675", "2.67500000000000E+0000", "2.67", "2.6749999999999998", true, 0x4005666666666666ULL},
      {"1.45", "1.45000000000000E+0000", "1.45", "1.4500000000000000", true, 0x3ff7333333333333ULL},
      {"9.9999999999999949", "9.99999999999999E+0000", "10.00", "9.9999999999999947", true, 0x4023fffffffffffaULL},
      {"9.9999999999999951", "9.99999999999999E+0000", "10.00", "9.9999999999999947", true, 0x4023fffffffffffaULL},
      {"6.64613997892457936E35", "6.64613997892458E+0035", "664613997892457936000000000000000000.00", "664613997892457936000000000000000000.0000000000000000", true, 0x4760000000000000ULL},
      {"6.64613997892457937E35", "6.64613997892458E+0035", "664613997892457936000000000000000000.00", "664613997892457936000000000000000000.0000000000000000", true, 0x4760000000000000ULL},
  };
  for (const auto& e : esetek) {
    double x = 0, y = 0;
    ASSERT_TRUE(ValosKonvertal(e.Szoveg, x)) << e.Szoveg;
    EXPECT_EQ(ValosToStr(x), e.Belso) << e.Szoveg;
    EXPECT_EQ(ValosKiirasSzoveg(e.Belso, false, 2), e.KetTizedes) << e.Szoveg;
    EXPECT_EQ(ValosKiirasSzoveg(e.Szoveg, false, 16), e.TizenhatTizedes) << e.Szoveg;
    EXPECT_EQ(Valos15(x, y), e.Kerekitheto) << e.Szoveg;
    if (e.Kerekitheto) {
      EXPECT_EQ(Bitek(y), e.Valos15) << e.Szoveg;
    }
  }
  double x = 0, y = 0;
  ASSERT_TRUE(ValosKonvertal("1.7976931348623157e308", x));
  EXPECT_EQ(ValosToStr(x), "1.79769313486232E+0308");
  EXPECT_FALSE(Valos15(x, y));  // its 15 digits overflow when read
}

TEST(ValosFelvetel, TextsOfReals) {
  Osszevet("ValosToStr", Valosak(), [](double x, THasito& h) { h.Szoveg(ValosToStr(x)); });
}

TEST(ValosFelvetel, FifteenDigitRounding) {
  Osszevet("Valos15", Valosak(), [](double x, THasito& h) {
    double y = 0;
    const bool ok = Valos15(x, y);
    h.Valos(ok, y);
    double z = 0;
    EXPECT_EQ(Valos15Hordozhato(x, z), ok) << Hex(x);
    if (ok) {
      EXPECT_EQ(Bitek(z), Bitek(y)) << Hex(x);
    }
  });
}

TEST(ValosFelvetel, ReadingRealTexts) {
  Osszevet("ValosKonvertal", Szovegek(), [](const std::string& s, THasito& h) {
    double v = 0;
    std::string hiba;
    const bool ok = ValosKonvertal(s, v, hiba);
    h.Valos(ok, v);
    h.Szoveg(ok ? std::string() : hiba);
  });
}

TEST(ValosFelvetel, FixedPointTexts) {
  size_t i = 0;
  Osszevet("ValosKiirasSzoveg", Szovegek(), [&i](const std::string& s, THasito& h) {
    double v = 0;
    ++i;
    if (!ValosKonvertal(s, v)) return;
    h.Szoveg(ValosKiirasSzoveg(s, i % 19 == 0, static_cast<int>(i % 17)));
  });
}

TEST(ValosFelvetel, ExtendedPrecisionOperations) {
  Osszevet("KiterjesztettMuvelet", Muveletek(), [](const TMuveletEset& e, THasito& h) {
    double z = 0;
    const bool ok = KiterjesztettMuvelet(e.Op, e.X, e.Y, z);
    h.Valos(ok, z);
  });
}

TEST(ValosFelvetel, RoundedOperations) {
  Osszevet("Valos15Muvelet", Muveletek(), [](const TMuveletEset& e, THasito& h) {
    double z = 0;
    const bool ok = Valos15Muvelet(e.Op, e.X, e.Y, z);
    h.Valos(ok, z);
    double w = 0;
    EXPECT_EQ(Valos15MuveletHordozhato(e.Op, e.X, e.Y, w), ok) << Hex(e.X) << " " << Hex(e.Y);
    if (ok) {
      EXPECT_EQ(Bitek(w), Bitek(z)) << Hex(e.X) << " " << Hex(e.Y);
    }
  });
}

// Integer quotients, as "/" of two integers gives them.
TEST(ValosFelvetel, IntegerQuotients) {
  std::vector<std::pair<int32_t, int32_t>> esetek;
  std::mt19937_64 r(20270108);
  const int32_t szelek[] = {0, 1, -1, 2, 3, 7, 10, 2147483647, -2147483647 - 1, 1000000007, 46341};
  for (int32_t a : szelek)
    for (int32_t b : szelek)
      if (b != 0) esetek.emplace_back(a, b);
  for (int i = 0; i < 20000; ++i) {
    const auto a = static_cast<int32_t>(static_cast<uint32_t>(r()));
    auto b = static_cast<int32_t>(static_cast<uint32_t>(r()) >> (r() % 32));
    if (b == 0) b = 1;
    esetek.emplace_back(a, b);
  }
  Osszevet("EgeszHanyados", esetek, [](const std::pair<int32_t, int32_t>& e, THasito& h) {
    double z = 0;
    const bool ok = KiterjesztettMuvelet(TValosMuv::Per, e.first, e.second, z);
    h.Valos(ok, z);
    h.Szoveg(ValosToStr(z));
  });
}

}  // namespace
