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

#include "ValosEsetek.h"
#include "adat/KiterjesztettMuvelet.h"
#include "adat/Literal.h"
#include "adat/ValosKerekites.h"

namespace {

using namespace valos_esetek;

// Runs reals through conversion, rounding and arithmetic and folds the results into one 64-bit
// hash per block of kBlokk cases. A test hands Osszevet its cases and a lambda that feeds results
// to a THasito; Blokkok makes the hashes, and Osszevet compares them with the table from Felvett
// or appends them to a file when recording. The order of the cases, the block size and the bytes
// hashed are all part of the record, so a change to one of them calls for new hashes. NamedEdges
// stands apart, with its expected values written out.
constexpr size_t kBlokk = 2000;

// FNV-1a over the results of each block of cases.
class THasito {
 public:
  // Each byte is mixed into the state left by the bytes before it, so order counts. The product
  // wraps modulo 2^64, which is well defined for unsigned integers.
  void Bajtok(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001B3ULL;
  }
  // The closing zero byte is hashed too, so that "ab" then "c" differs from "a" then "bc".
  void Szoveg(const std::string& s) { Bajtok(s.c_str(), s.size() + 1); }
  // Adds nine bytes: the success flag and the eight bytes of the value. A failed result counts as
  // zero bits, so whatever the caller's variable holds then has no effect.
  void Valos(bool ok, double x) {
    const unsigned char k = ok ? 1 : 0;
    Bajtok(&k, 1);
    // Bits rather than the value, so 0.0 and -0.0 give different hashes.
    uint64_t b = ok ? Bitek(x) : 0;
    unsigned char le[8];
    // Shifting takes the lowest byte first on every machine, which keeps the hash independent of
    // the byte order in memory.
    for (int i = 0; i < 8; ++i) le[i] = static_cast<unsigned char>(b >> (8 * i));
    Bajtok(le, 8);
  }
  uint64_t Ertek() const { return h_; }

 private:
  // Each block starts again from this value, so a changed result leaves the hashes of the other
  // blocks as they were.
  uint64_t h_ = 0xCBF29CE484222325ULL;
};

// The results of one kind of case, block by block.
template <typename TEset, typename TFgv>
std::vector<uint64_t> Blokkok(const std::vector<TEset>& esetek, TFgv eredmeny) {
  std::vector<uint64_t> ki;
  // The last block may be short: 4500 cases give blocks of 2000, 2000 and 500. An empty list gives
  // no hashes.
  for (size_t tol = 0; tol < esetek.size(); tol += kBlokk) {
    THasito h;
    for (size_t i = tol; i < std::min(esetek.size(), tol + kBlokk); ++i) eredmeny(esetek[i], h);
    ki.push_back(h.Ertek());
  }
  return ki;
}

// One row of the included table, in the same shape as Osszevet writes it: a name, then the hashes
// of its blocks.
struct TFelvett {
  const char* Nev;
  std::vector<uint64_t> Blokkok;
};

// The table is built at the first call and kept until the program ends, so references and
// iterators into it stay valid.
const std::map<std::string, std::vector<uint64_t>>& Felvett() {
  static const std::map<std::string, std::vector<uint64_t>> m = [] {
    std::map<std::string, std::vector<uint64_t>> k;
    const TFelvett f[] = {
#include "ValosFelvetel.inc"
    };
    // If a name occurs twice the later row wins, which matters because recording appends.
    for (const auto& e : f) k[e.Nev] = e.Blokkok;
    return k;
  }();
  return m;
}

// Compares the blocks of one kind with the recorded ones, or records them.
template <typename TEset, typename TFgv>
void Osszevet(const char* nev, const std::vector<TEset>& esetek, TFgv eredmeny) {
  // Computed before the mode is chosen, so the checks inside the lambdas run while recording too.
  const std::vector<uint64_t> most = Blokkok(esetek, eredmeny);
  if (const char* cel = std::getenv("BREVIO_VALOS_FELVETEL")) {
    // Each recording test adds its own row, so the file is opened for appending; truncating it
    // would leave only the last row.
    std::ofstream ki(cel, std::ios::app);
    ki << "    {\"" << nev << "\", {";
    for (size_t i = 0; i < most.size(); ++i) ki << (i % 4 == 0 ? "\n        " : " ") << "0x" << std::hex << most[i] << "ULL,";
    ki << "}},\n";
    return;
  }
  const auto it = Felvett().find(nev);
  // Stops here because the next line dereferences the iterator. An ASSERT leaves only this
  // function, not the test that called it.
  ASSERT_NE(it, Felvett().end()) << nev << " is not recorded";
  // The loop below indexes both lists with the same b, so the lengths must agree first. A
  // different length means that the number of cases or kBlokk has changed.
  ASSERT_EQ(it->second.size(), most.size()) << nev;
  // Goes on after a mismatch, so that each changed block is reported. Block 3, for example, names
  // cases 6000..7999.
  for (size_t b = 0; b < most.size(); ++b)
    EXPECT_EQ(most[b], it->second[b]) << nev << ": a result changed among cases " << b * kBlokk << ".."
                                      << std::min(esetek.size(), (b + 1) * kBlokk) - 1;
}

// Hexadecimal floating point shows the value exactly, so a failing operand can be copied back bit
// for bit. The longest finite form takes about 24 characters, well within the buffer.
std::string Hex(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

// KetTizedes is made from Belso, already cut to 15 digits, while TizenhatTizedes is made from
// Szoveg itself. So "1234567890123455" gives 1234567890123460.00 in the first and keeps its final
// 55 in the second.
struct TNevesEset {
  const char* Szoveg;
  const char* Belso;        // ValosToStr of the value read
  const char* KetTizedes;   // that text with two decimals
  const char* TizenhatTizedes;  // the text read, with 16 decimals
  // The expected return value of Valos15; the bits below are compared only when it is true.
  bool Kerekitheto;
  uint64_t Valos15;         // its 15-digit value, as bits
};

// The named edges, readable: halfway cases, powers of ten past 1e22, the
// largest and smallest magnitudes, subnormals, the fixed-point limit.
TEST(ValosFelvetel, NamedEdges) {
  // "9999999999999995" lies halfway between two doubles, which are 2 apart there, and reads as the
  // even one, ending in 996. 1e30 is still written out in full, while 1e37 keeps its exponent
  // form.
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
    // The checks after this one use x, so a text that cannot be read ends the test.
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
  // Rounding to 15 digits goes upwards here: 1.79769313486232 is more than 1.7976931348623157, the
  // largest double at this exponent.
  ASSERT_TRUE(ValosKonvertal("1.7976931348623157e308", x));
  EXPECT_EQ(ValosToStr(x), "1.79769313486232E+0308");
  EXPECT_FALSE(Valos15(x, y));  // its 15 digits overflow when read
}

TEST(ValosFelvetel, TextsOfReals) {
  // The name is the key of the recorded row; after a rename Osszevet finds no row until the
  // results are recorded again.
  Osszevet("ValosToStr", Valosak(), [](double x, THasito& h) { h.Szoveg(ValosToStr(x)); });
}

TEST(ValosFelvetel, FifteenDigitRounding) {
  Osszevet("Valos15", Valosak(), [](double x, THasito& h) {
    double y = 0;
    const bool ok = Valos15(x, y);
    h.Valos(ok, y);
    double z = 0;
    // The second routine must agree with the first on success and on every bit. This check names
    // the exact operand, where a changed hash only narrows it down to a block.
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
    // The error text belongs to the record, so rewording a message changes the hash. After a
    // success an empty text is hashed, whatever hiba holds.
    h.Szoveg(ok ? std::string() : hiba);
  });
}

TEST(ValosFelvetel, FixedPointTexts) {
  size_t i = 0;
  // The counter is captured by reference because the lambda is passed on by value, and all copies
  // must share it.
  Osszevet("ValosKiirasSzoveg", Szovegek(), [&i](const std::string& s, THasito& h) {
    double v = 0;
    // Counted before unreadable texts drop out, so a text's format depends only on its place in
    // the list. The 38th text gets the flag, as 38 is twice 19, and 4 decimals, as 38 % 17 is 4.
    ++i;
    if (!ValosKonvertal(s, v)) return;
    h.Szoveg(ValosKiirasSzoveg(s, i % 19 == 0, static_cast<int>(i % 17)));
  });
}

TEST(ValosFelvetel, ExtendedPrecisionOperations) {
  // The edge pairs include division by 0.0 and -0.0, so what the function returns for those is
  // recorded as well.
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
    // Compared case by case as in FifteenDigitRounding, with both operands printed on a mismatch.
    EXPECT_EQ(Valos15MuveletHordozhato(e.Op, e.X, e.Y, w), ok) << Hex(e.X) << " " << Hex(e.Y);
    if (ok) {
      EXPECT_EQ(Bitek(w), Bitek(z)) << Hex(e.X) << " " << Hex(e.Y);
    }
  });
}

// Integer quotients, as "/" of two integers gives them.
TEST(ValosFelvetel, IntegerQuotients) {
  // The edges give 11 * 10 = 110 pairs without a zero divisor; with the 20000 random ones that
  // makes ten full blocks and one of 110.
  std::vector<std::pair<int32_t, int32_t>> esetek;
  std::mt19937_64 r(20270108);
  // The smallest value is written as a difference because 2147483648 does not fit an int. Divided
  // by -1 it gives 2147483648, which a real can hold and an int32_t cannot.
  const int32_t szelek[] = {0, 1, -1, 2, 3, 7, 10, 2147483647, -2147483647 - 1, 1000000007, 46341};
  for (int32_t a : szelek)
    for (int32_t b : szelek)
      if (b != 0) esetek.emplace_back(a, b);
  for (int i = 0; i < 20000; ++i) {
    const auto a = static_cast<int32_t>(static_cast<uint32_t>(r()));
    const auto bitek = static_cast<uint32_t>(r());
    // The shift of 0 to 31 bits spreads the divisors over all magnitudes. Only an unshifted one
    // can be negative, and small ones can become 0, as 5 >> 3 does, hence the next line.
    auto b = static_cast<int32_t>(bitek >> (r() % 32));
    if (b == 0) b = 1;
    esetek.emplace_back(a, b);
  }
  Osszevet("EgeszHanyados", esetek, [](const std::pair<int32_t, int32_t>& e, THasito& h) {
    double z = 0;
    // A double holds every int32_t exactly, so the operands bring no rounding of their own.
    const bool ok = KiterjesztettMuvelet(TValosMuv::Per, e.first, e.second, z);
    h.Valos(ok, z);
    h.Szoveg(ValosToStr(z));
  });
}

}  // namespace
