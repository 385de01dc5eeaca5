#include "adat/Literal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "adat/PontosTizes.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"

namespace {

constexpr char kStr = '\1';

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }

int HexErtek(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum TValosHiba { vhNincs, vhTulcsordulas, vhKonverzio };

// Reads a real text; the syntax is checked here so that from_chars never sees
// its own extras ("inf", "nan", a "+" sign).
TValosHiba ValosOlvas(std::string_view s, double& ertek) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && s[i] == ' ') ++i;
  bool negativ = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
  const size_t kezd = i;
  // Decimal magnitude of the first non-zero digit, to tell overflow from
  // underflow when from_chars reports the value out of range.
  long long nagysag = 0;
  bool nemNulla = false;
  size_t jegyDb = 0;
  while (i < n && Szamjegy(s[i])) {
    if (s[i] != '0' && !nemNulla) nemNulla = true;
    if (nemNulla) ++nagysag;
    ++i;
    ++jegyDb;
  }
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && Szamjegy(s[i])) {
      if (!nemNulla) {
        if (s[i] != '0') nemNulla = true;
        else --nagysag;
      }
      ++i;
      ++jegyDb;
    }
  }
  if (jegyDb == 0) return vhKonverzio;
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool kitevoNegativ = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) kitevoNegativ = s[i++] == '-';
    size_t kitevoKezd = i;
    long long kitevo = 0;
    while (i < n && Szamjegy(s[i])) {
      if (kitevo < 1000000000) kitevo = kitevo * 10 + (s[i] - '0');
      ++i;
    }
    if (i == kitevoKezd) return vhKonverzio;
    nagysag += kitevoNegativ ? -kitevo : kitevo;
  }
  if (i != n) return vhKonverzio;
  double v = 0;
#if defined(__cpp_lib_to_chars) && !defined(BREVIO_CSAK_HORDOZHATO)
  auto r = std::from_chars(s.data() + kezd, s.data() + n, v, std::chars_format::general);
  if (r.ptr != s.data() + n) return vhKonverzio;
  if (r.ec == std::errc::result_out_of_range) {
    if (nemNulla && nagysag > 0) return vhTulcsordulas;
    v = 0;  // below the smallest double: read as zero, as a wider read then narrowed would
  } else if (r.ec != std::errc()) {
    return vhKonverzio;
  }
#else
  switch (TizesOlvas(s.substr(kezd), v)) {
    case TTizesOlvasas::Jo: break;
    case TTizesOlvasas::Tul: return vhTulcsordulas;
    case TTizesOlvasas::Alul: v = 0; break;  // below the smallest double: read as zero
  }
#endif
  ertek = negativ ? -v : v;
  return vhNincs;
}

// Up to 36 decimal digits of an unsigned 128-bit integer; returns the count.
int Decimalis(unsigned __int128 x, char* ki) {
  char tmp[40];
  int n = 0;
  do {
    tmp[n++] = static_cast<char>('0' + static_cast<int>(x % 10));
    x /= 10;
  } while (x != 0);
  for (int i = 0; i < n; ++i) ki[i] = tmp[n - 1 - i];
  return n;
}

// Adds one unit at the last of the first db digits; true when it carried out
// of the first digit (all nines), leaving "100..0".
bool Novel(char* d, int db) {
  for (int i = db - 1; i >= 0; --i) {
    if (d[i] != '9') {
      ++d[i];
      return false;
    }
    d[i] = '0';
  }
  if (db > 0) d[0] = '1';
  return true;
}

// The first 18 significant digits of ax (finite, positive), rounded half away
// from zero, and the decimal exponent of the first digit.
void Jegyek18(double ax, char d[18], int& e10) {
  int binKitevo = 0;
  double f = std::frexp(ax, &binKitevo);
  auto m = static_cast<uint64_t>(std::ldexp(f, 53));
  int p2 = binKitevo - 53;
  while ((m & 1) == 0) {
    m >>= 1;
    ++p2;
  }
  // ax = m * 2^p2 exactly. With -27 <= p2 <= -1 the decimal expansion is
  // m * 5^-p2 * 10^p2 and fits in 128 bits: use it, so that a tie at the 18th
  // digit rounds away from zero. No other double is a tie at the 18th digit
  // (an integer would need an odd 19-digit multiple above 2^53; a finer
  // fraction has 20 or more digits ending in 5), so to_chars' correct
  // rounding gives the same digits there.
  if (p2 < 0 && p2 >= -27) {
    unsigned __int128 n = m;
    for (int i = 0; i < -p2; ++i) n *= 5;
    char jegyek[40];
    int db = Decimalis(n, jegyek);
    e10 = db - 1 + p2;
    if (db <= 18) {
      std::memcpy(d, jegyek, db);
      std::memset(d + db, '0', 18 - db);
    } else {
      std::memcpy(d, jegyek, 18);
      if (jegyek[18] >= '5' && Novel(d, 18)) ++e10;
    }
    return;
  }
#if defined(__cpp_lib_to_chars) && !defined(BREVIO_CSAK_HORDOZHATO)
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 17);
  // d.ddddddddddddddddde[+-]xx
  d[0] = buf[0];
  std::memcpy(d + 1, buf + 2, 17);
  int kitevo = 0;
  const char* e = buf + 19;  // 'e'
  std::from_chars(e + 2, r.ptr, kitevo);
  e10 = e[1] == '-' ? -kitevo : kitevo;
#else
  Jegyek18Pontosan(ax, d, e10);
#endif
}

void KitevoIras(std::string& ki, int e10) {
  ki.push_back('E');
  ki.push_back(e10 < 0 ? '-' : '+');
  int a = e10 < 0 ? -e10 : e10;
  char k[4] = {'0', '0', '0', '0'};
  for (int i = 3; i >= 0 && a > 0; --i) {
    k[i] = static_cast<char>('0' + a % 10);
    a /= 10;
  }
  ki.append(k, 4);
}

// The magnitude above which the fixed-point form gives way to the scientific one.
constexpr double kFixHatar = 6.64613997892457936E35;

}  // namespace

bool EgeszKonvertal(std::string_view s, int32_t& ertek) {
  const size_t n = s.size();
  if (n == 0) return false;
  if (s[0] == '$' || s[0] == 'x' || s[0] == 'X') return false;
  if (n > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    uint32_t v = 0;
    for (size_t i = 2; i < n; ++i) {
      int h = HexErtek(s[i]);
      if (h < 0) return false;
      v = v * 16 + static_cast<uint32_t>(h);
      if (v > 0x7FFFFFFFu) return false;
    }
    ertek = static_cast<int32_t>(v);
    return true;
  }
  size_t i = 0;
  while (i < n && s[i] == ' ') ++i;
  bool negativ = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
  if (i == n) return false;
  int64_t v = 0;
  for (; i < n; ++i) {
    if (!Szamjegy(s[i])) return false;
    v = v * 10 + (s[i] - '0');
    if (v > 2147483648LL) return false;
  }
  if (negativ) v = -v;
  if (v > std::numeric_limits<int32_t>::max()) return false;
  ertek = static_cast<int32_t>(v);
  return true;
}

bool BajtKonvertal(std::string_view s, int32_t& ertek) {
  int32_t v = 0;
  if (!EgeszKonvertal(s, v) || v < 0 || v > 255) return false;
  ertek = v;
  return true;
}

std::string EgeszToStr(int64_t x) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

bool ValosKonvertal(std::string_view s, double& ertek) { return ValosOlvas(s, ertek) == vhNincs; }

bool ValosKonvertal(std::string_view s, double& ertek, std::string& hiba) {
  static const std::string tulcsordulas = B("Valós szám túlcsordulás!");
  static const std::string konverzio = B("Valós szám konvertálási hiba!");
  switch (ValosOlvas(s, ertek)) {
    case vhNincs: return true;
    case vhTulcsordulas: hiba = tulcsordulas; return false;
    case vhKonverzio: break;
  }
  hiba = konverzio;
  return false;
}

std::string ValosToStr(double x) {
  if (std::isnan(x)) return "Nan";
  if (std::isinf(x)) return x > 0 ? "+Inf" : "-Inf";
  std::string ki;
  ki.reserve(24);
  if (x == 0) {
    ki = "0.00000000000000E+0000";
    return ki;
  }
  char d[18];
  int e10 = 0;
  Jegyek18(std::fabs(x), d, e10);
  if (d[15] >= '5' && Novel(d, 15)) ++e10;
  if (x < 0) ki.push_back('-');
  ki.push_back(d[0]);
  ki.push_back('.');
  ki.append(d + 1, 14);
  KitevoIras(ki, e10);
  return ki;
}

std::string ValosKiirasSzoveg(std::string_view valosSt, bool normalAlak, int tizJegyek) {
  while (!valosSt.empty() && valosSt.front() == ' ') valosSt.remove_prefix(1);
  while (!valosSt.empty() && valosSt.back() == ' ') valosSt.remove_suffix(1);
  if (valosSt == "+Inf" || valosSt == "-Inf" || valosSt == "Nan") return std::string(valosSt);
  double x = 0;
  if (!ValosKonvertal(valosSt, x)) {
    Ejnye(B("Nem jó valós szám!"));
    return std::string(valosSt);
  }
  if (normalAlak || std::fabs(x) > kFixHatar) return ValosToStr(x);
  const int t = tizJegyek < 0 ? 0 : (tizJegyek > 16 ? 16 : tizJegyek);
  char d[18];
  int e10 = 0;
  int db = 0;  // significant digits kept after rounding to t decimals
  if (x != 0) {
    Jegyek18(std::fabs(x), d, e10);
    db = e10 + 1 + t;
    if (db >= 18) {
      db = 18;
    } else if (db < 0) {
      db = 0;
    } else if (d[db] >= '5') {
      if (db == 0) {
        d[0] = '1';
        db = 1;
        e10 = -t;
      } else if (Novel(d, db)) {
        ++e10;
      }
    }
  }
  std::string ki;
  ki.reserve(static_cast<size_t>((e10 > 0 ? e10 : 0) + t + 4));
  if (x < 0 && db > 0) ki.push_back('-');
  // Digit at 10^p is d[e10 - p] while that index is among the kept digits.
  auto jegy = [&](int p) -> char {
    int k = e10 - p;
    return (db > 0 && k >= 0 && k < db) ? d[k] : '0';
  };
  for (int p = (db > 0 && e10 > 0) ? e10 : 0; p >= 0; --p) ki.push_back(jegy(p));
  if (t > 0) {
    ki.push_back('.');
    for (int p = -1; p >= -t; --p) ki.push_back(jegy(p));
  }
  return ki;
}

bool KarakterKonvertal(std::string_view s, unsigned char& kod) {
  const size_t n = s.size();
  if (n >= 2 && n <= 4 && s[0] == '#') {
    int32_t v = 0;
    if (!BajtKonvertal(s.substr(1), v)) return false;
    kod = static_cast<unsigned char>(v);
    return true;
  }
  if (n == 3 && s[0] == '\'' && s[2] == '\'') {
    kod = static_cast<unsigned char>(s[1]);
    return true;
  }
  return false;
}

std::string KarakterToStr(unsigned char kod) {
  char buf[5] = {'#'};
  auto r = std::to_chars(buf + 1, buf + sizeof buf, static_cast<int>(kod));
  return std::string(buf, r.ptr);
}

bool LogikaiKonvertal(std::string_view s, bool& ertek) {
  if (s == "igaz") {
    ertek = true;
    return true;
  }
  if (s == "hamis") {
    ertek = false;
    return true;
  }
  return false;
}

std::string_view LogikaiToStr(bool b) { return b ? "igaz" : "hamis"; }

bool SztringKonvertal(std::string_view s, std::string& tartalom) {
  const size_t n = s.size();
  if (n >= 2 && n <= 257 && s[0] == kStr && s[n - 1] == kStr &&
      s.substr(1, n - 2).find(kStr) == std::string_view::npos) {
    tartalom.assign(s.substr(1, n - 2));
    return true;
  }
  unsigned char kod = 0;
  if (KarakterKonvertal(s, kod)) {
    tartalom.assign(1, static_cast<char>(kod));
    return true;
  }
  return false;
}

bool SztringLiteral(std::string_view s) {
  const size_t n = s.size();
  if (n >= 2 && n <= 257 && s[0] == kStr && s[n - 1] == kStr && s.substr(1, n - 2).find(kStr) == std::string_view::npos)
    return true;
  unsigned char kod = 0;
  return KarakterKonvertal(s, kod);
}

std::string SztringToStr(std::string_view tartalom) {
  std::string ki;
  ki.reserve(tartalom.size() + 2);
  ki.push_back(kStr);
  ki.append(tartalom);
  ki.push_back(kStr);
  return ki;
}

std::string_view PeldaErtek(int tipus) {
  switch (tipus) {
    case ltEgesz: return "1";
    case ltValos: return "1.0";
    case ltKarakter: return "#97";
    case ltLogikai: return "igaz";
    case ltSztring:
    case ltRovidSztring: return "\1A\1";
    case ltEgeszhalmaz: return "[1]";
    case ltKarakterhalmaz: return "['1']";
    default: return {};
  }
}
