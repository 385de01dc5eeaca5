#include "kifejezes/StandardFgv.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/MappaKorlat.h"
#include "felulet/Uzenetek.h"
#include "felulet/Utvonal.h"
#include "kifejezes/FajlFgv.h"
#include "kifejezes/FuttatoSzolgaltatas.h"
#include "adat/Literal.h"
#include "kifejezes/Muveletek.h"
#include "kifejezes/UKifKiert.h"
#include "kifejezes/ValtozoKereses.h"
#include "kifejezes/Kornyezet.h"

namespace {

// Opens and closes a string inside expression text; the argument walk flips its state at each one.
constexpr char kStr = '\x01';

// A new function needs a value here, a row in kFgvek and a case in both Kiszamitas and
// PeldaEredmeny.
enum class TFgv {
  ABS, EXP, LOG, SIN, COS, SQR, SQRT, RANDOM, ASC, CHR, STR, VAL, VSTR, INT, ROUND, LENGTH, COPY, POS,
  JOBBTOLT, JOBBTOLTCH, BALTOLT, BALTOLTCH, FAJLVAN
};

// Only the first ParamDb entries of Param count; the rest are zero.
struct TFgvLeiras {
  std::string_view Nev;
  TFgv Fgv;
  int ParamDb;
  std::array<int, 3> Param;  // parameter type ordinals
};

// Ordinals as the results below use them: 1 integer, 2 real, 3 character, 4 logical, 5 string. The
// array size must follow the number of rows, since missing rows would become entries with an empty
// name.
constexpr std::array<TFgvLeiras, 23> kFgvek{{
    {"ABS", TFgv::ABS, 1, {2}},
    {"EXP", TFgv::EXP, 1, {2}},
    {"LOG", TFgv::LOG, 1, {2}},
    {"SIN", TFgv::SIN, 1, {2}},
    {"COS", TFgv::COS, 1, {2}},
    {"SQR", TFgv::SQR, 1, {2}},
    {"SQRT", TFgv::SQRT, 1, {2}},
    {"RANDOM", TFgv::RANDOM, 1, {1}},
    {"ASC", TFgv::ASC, 1, {3}},
    {"CHR", TFgv::CHR, 1, {1}},
    {"STR", TFgv::STR, 1, {2}},
    {"VAL", TFgv::VAL, 1, {5}},
    {"VSTR", TFgv::VSTR, 2, {2, 1}},
    {"INT", TFgv::INT, 1, {2}},
    {"ROUND", TFgv::ROUND, 1, {2}},
    {"LENGTH", TFgv::LENGTH, 1, {5}},
    {"COPY", TFgv::COPY, 3, {5, 1, 1}},
    {"POS", TFgv::POS, 2, {5, 5}},
    {"JOBBTOLT", TFgv::JOBBTOLT, 2, {5, 1}},
    {"JOBBTOLTCH", TFgv::JOBBTOLTCH, 3, {5, 3, 1}},
    {"BALTOLT", TFgv::BALTOLT, 2, {5, 1}},
    {"BALTOLTCH", TFgv::BALTOLTCH, 3, {5, 3, 1}},
    {"FAJLVAN", TFgv::FAJLVAN, 1, {5}},
}};

const TFgvLeiras* FgvLeiras(std::string_view nev) {
  // The match is exact, including case, so the name must arrive in capitals.
  for (const auto& f : kFgvek)
    if (f.Nev == nev) return &f;
  return nullptr;
}

// One argument after its analysis: its literal and type ordinal.
struct TParam {
  // The ordinal is the one the argument really has, not the one the table asks for: ABS of an
  // integer must still be seen as an integer.
  std::string Ert;
  int Tip = 0;
};

// Messages that name the parameter by number when the function has more than one.
std::string ParamUzenet(const TFgvLeiras& f, std::string_view szamos, std::string_view egyes, int i) {
  // The parameter number i is 1-based, and only the numbered text has a place for it.
  return f.ParamDb > 1 ? Fmt(B(szamos), f.Nev, i) : Fmt(B(egyes), f.Nev);
}
std::string ErtekHiba(const TFgvLeiras& f, int i) {
  return ParamUzenet(f, "A függvény (%s) %d. paraméterének nem megfelelő az értéke!",
                     "A függvény (%s) paraméterének nem megfelelő az értéke!", i);
}
std::string TipusHiba(const TFgvLeiras& f, int i) {
  return ParamUzenet(f, "A függvény (%s) %d. paraméterének nem megfelelő a típusa!",
                     "A függvény (%s) paraméterének nem megfelelő a típusa!", i);
}

// Reads and analyses the arguments of the call whose "(" is at nyitoPoz.
// Returns the message; on success par holds one entry per parameter.
// Commas inside square brackets (a set written into the text) do not split,
// as in the list splitting the analyser did before: the argument then fails
// on its type, which names the real fault.
std::string FuggvenyParameterek(const TFgvKornyezet& k, std::string_view kif, const TFgvLeiras& f,
                                int nyitoPoz, std::vector<TParam>& par, bool& rendben) {
  rendben = false;
  par.clear();
  const size_t n = kif.size();
  if (nyitoPoz < 1 || static_cast<size_t>(nyitoPoz) > n || kif[nyitoPoz - 1] != '(') {
    Ejnye(Fmt(B("A függvény (%s) neve után nem kerek nyitózárójel áll!"), f.Nev));
    return {};
  }
  // Find the argument spans first: one left-to-right walk.
  std::vector<std::string_view> argok;
  bool sztringben = false;
  int kerek = 0, szogletes = 0;
  size_t kezd = static_cast<size_t>(nyitoPoz);  // 0-based index after "("
  bool lezarva = false;
  for (size_t i = kezd; i < n; ++i) {
    const char c = kif[i];
    if (c == kStr) {
      sztringben = !sztringben;
      continue;
    }
    if (sztringben) continue;
    if (c == '(') {
      ++kerek;
    } else if (c == '[') {
      ++szogletes;
    } else if (c == ']') {
      if (szogletes > 0) --szogletes;
    } else if (c == ',' && kerek == 0 && szogletes == 0) {
      argok.push_back(kif.substr(kezd, i - kezd));
      kezd = i + 1;
    } else if (c == ')') {
      if (kerek == 0) {
        std::string_view utolso = kif.substr(kezd, i - kezd);
        // "()" has no argument at all; a blank-only last one is still an argument.
        if (!argok.empty() || utolso.find_first_not_of(' ') != std::string_view::npos) argok.push_back(utolso);
        lezarva = true;
        break;
      }
      --kerek;
    }
  }
  if (!lezarva) return Fmt(B("Nincs meg a függvény (%s) csukózárójele!"), f.Nev);

  const int db = static_cast<int>(argok.size());
  par.reserve(static_cast<size_t>(db));
  for (int i = 0; i < db; ++i) {
    TKifEredmenyRek er;
    std::string e = KifKiertFuttatas(k.p, argok[static_cast<size_t>(i)], k.KonstKifIn, k.SzintEll, er, k.KodIndex, true);
    if (!e.empty())
      return ParamUzenet(f, "A függvény (%s) %d. paramétere hibás! ", "A függvény (%s) paramétere hibás! ", i + 1) + e;
    if (i >= f.ParamDb) return Fmt(B("A függvénynek (%s) több paramétere van a kelleténél!"), f.Nev);
    // Beside a call of an own function with an output parameter, an element
    // or a field stands as a fictitious variable, whose name an own function's
    // argument takes; a standard function takes its value.
    if (er.erFiktValt && !k.SzintEll) {
      const TValtozo* v = FiktivValtozo(k.p, er.erErt);
      const TAdat* a = v ? v->Ertek() : nullptr;
      if (!a || !a->Definialt)
        return ParamUzenet(f, "A függvény (%s) %d. paramétere hibás! ", "A függvény (%s) paramétere hibás! ", i + 1) +
               B("Definiálatlan értékű változóhivatkozás!");
      er.erErt = AdatToStr(a, 1);
    }
    const int cel = f.Param[static_cast<size_t>(i)];
    // VSTR formats reals only: an integer is refused although a real parameter takes one elsewhere.
    const bool vstrEgesz = f.Fgv == TFgv::VSTR && i == 0 && er.erTipSsz == tsEgesz;
    if (vstrEgesz || !TipusKompatibilis(cel, er.erTipSsz, false)) return TipusHiba(f, i + 1);
    par.push_back({std::move(er.erErt), er.erTipSsz});
  }
  if (db < f.ParamDb) return Fmt(B("A függvénynek (%s) kevesebb paramétere van a kelleténél!"), f.Nev);
  rendben = true;
  return {};
}

// ---- argument conversions (the types are checked already) --------------------

bool EgeszParam(const TParam& a, int32_t& x) { return a.Tip == tsEgesz && EgeszKonvertal(a.Ert, x); }

// An integer literal is read as an integer and widened, so SQRT(4) works on 4.0.
bool ValosParam(const TParam& a, double& x) {
  if (a.Tip == tsEgesz) {
    int32_t i = 0;
    if (!EgeszKonvertal(a.Ert, i)) return false;
    x = i;
    return true;
  }
  return a.Tip == tsValos && ValosKonvertal(a.Ert, x);
}

bool KarakterParam(const TParam& a, unsigned char& c) { return a.Tip == tsKarakter && KarakterKonvertal(a.Ert, c); }

// A string parameter also takes a character (and a short string, should one arrive).
bool SztringParam(const TParam& a, std::string& s) {
  return (a.Tip == tsSztring || a.Tip == tsRovidSztring || a.Tip == tsKarakter) && SztringKonvertal(a.Ert, s);
}

// ---- results ------------------------------------------------------------------

const std::string& EgeszTulcsordulas() {
  static const std::string s = B("Egész szám túlcsordulás!");
  return s;
}
const std::string& ValosTulcsordulas() {
  static const std::string s = B("Valós szám túlcsordulás!");
  return s;
}

// A real result; one that leaves the double range is the arithmetic overflow
// of the operators.
std::string ValosEredmeny(double x, std::string& ert, int& tip) {
  // Catches infinities and not-a-number alike: EXP(1000) leaves the double range and ends here.
  if (!std::isfinite(x)) return ValosTulcsordulas();
  ert = ValosToStr(x);
  tip = 2;
  return {};
}

// Takes 64 bits because INT and ROUND may give values beyond the 32-bit range that EgeszParam
// reads.
void EgeszEredmeny(int64_t x, std::string& ert, int& tip) {
  ert = EgeszToStr(x);
  tip = 1;
}

// INT and ROUND give a 64-bit integer; a value beyond it (or not a number)
// is reported as integer overflow, as the operators do.
bool Egesz64(double x, int64_t& r) {
  // The upper bound is exclusive because 2^63 itself does not fit, and converting an out-of-range
  // double is undefined. The negated form also refuses not-a-number, for which both comparisons
  // are false.
  if (!(x >= -9223372036854775808.0 && x < 9223372036854775808.0)) return false;
  r = static_cast<int64_t>(x);
  return true;
}


// The padding functions: a result longer than a string may be is refused on
// the length parameter, rather than left for the literal recognition to fail on.
constexpr int kSztringMaxHossz = 255;

// RANDOM draws from the run's generator. Outside a run (an evaluation a test
// makes directly) it draws from a generator of its own, which no run shares.
TVeletlen& Generator(TKornyezet& p) {
  if (p.Futtato) return p.Futtato->Veletlen();
  thread_local TVeletlen futasNelkul;
  return futasNelkul;
}

std::string Kiszamitas(const TFgvKornyezet& k, const TFgvLeiras& f, const std::vector<TParam>& a,
                       std::string& ert, int& tip, bool& rosszParam) {
  rosszParam = false;
  double x = 0;
  int32_t n = 0, m = 0;
  unsigned char c = 0;
  std::string s, t;
  switch (f.Fgv) {
    case TFgv::ABS:
    case TFgv::SQR:
    case TFgv::INT:
    case TFgv::ROUND:
      if (a[0].Tip == tsEgesz) {
        if (!EgeszParam(a[0], n)) break;
        if (f.Fgv == TFgv::ABS) {
          if (n == INT32_MIN) return EgeszTulcsordulas();
          EgeszEredmeny(n < 0 ? -n : n, ert, tip);
        } else if (f.Fgv == TFgv::SQR) {
          // The 32-bit product: only its low 32 bits are kept.
          const int64_t negyzet = static_cast<int64_t>(n) * n;
          EgeszEredmeny(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(negyzet))), ert, tip);
        } else {
          EgeszEredmeny(n, ert, tip);
        }
        return {};
      }
      if (!ValosParam(a[0], x)) break;
      if (f.Fgv == TFgv::ABS) return ValosEredmeny(std::fabs(x), ert, tip);
      if (f.Fgv == TFgv::SQR) return ValosEredmeny(x * x, ert, tip);
      {
        int64_t r = 0;
        if (!Egesz64(f.Fgv == TFgv::INT ? std::trunc(x) : KerekitesParosra(x), r)) return EgeszTulcsordulas();
        EgeszEredmeny(r, ert, tip);
      }
      return {};
    case TFgv::EXP:
      if (!ValosParam(a[0], x)) break;
      return ValosEredmeny(std::exp(x), ert, tip);
    case TFgv::LOG:
      if (!ValosParam(a[0], x)) break;
      if (!(x > 0)) return ErtekHiba(f, 1);
      return ValosEredmeny(std::log(x), ert, tip);
    case TFgv::SIN:
      if (!ValosParam(a[0], x)) break;
      return ValosEredmeny(std::sin(x), ert, tip);
    case TFgv::COS:
      if (!ValosParam(a[0], x)) break;
      return ValosEredmeny(std::cos(x), ert, tip);
    case TFgv::SQRT:
      if (!ValosParam(a[0], x)) break;
      if (x < 0) return ErtekHiba(f, 1);
      return ValosEredmeny(std::sqrt(x), ert, tip);
    case TFgv::RANDOM:
      if (!EgeszParam(a[0], n)) break;
      if (n <= 0) return ErtekHiba(f, 1);
      EgeszEredmeny(Generator(k.p).Huzas(n), ert, tip);
      return {};
    case TFgv::CHR:
      if (!EgeszParam(a[0], n)) break;
      if (n < 0 || n > 255) return ErtekHiba(f, 1);
      ert = KarakterToStr(static_cast<unsigned char>(n));
      tip = 3;
      return {};
    case TFgv::ASC:
      if (!KarakterParam(a[0], c)) break;
      EgeszEredmeny(c, ert, tip);
      return {};
    case TFgv::STR:
      // The literal as it stands in the text, not a reformatted number.
      ert = SztringToStr(a[0].Ert);
      tip = 5;
      return {};
    case TFgv::VAL: {
      if (!SztringParam(a[0], s)) break;
      if (EgeszKonvertal(s, n)) {
        EgeszEredmeny(n, ert, tip);
        return {};
      }
      if (ValosKonvertal(s, x)) return ValosEredmeny(x, ert, tip);
      return ErtekHiba(f, 1);
    }
    case TFgv::VSTR:
      if (!ValosParam(a[0], x) || !EgeszParam(a[1], n)) break;
      if (n < 0 || n > 16) return Fmt(B("A függvény (%s) második paraméterének nem megfelelő az értéke!"), f.Nev);
      ert = SztringToStr(ValosKiirasSzoveg(a[0].Ert, false, n));
      tip = 5;
      return {};
    case TFgv::LENGTH:
      if (!SztringParam(a[0], s)) break;
      EgeszEredmeny(static_cast<int64_t>(s.size()), ert, tip);
      return {};
    case TFgv::COPY: {
      if (!SztringParam(a[0], s) || !EgeszParam(a[1], n) || !EgeszParam(a[2], m)) break;
      if (n < 1) return ErtekHiba(f, 2);
      if (m < 0) return ErtekHiba(f, 3);
      const size_t tol = static_cast<size_t>(n) - 1;
      ert = SztringToStr(tol < s.size() ? std::string_view(s).substr(tol, static_cast<size_t>(m)) : std::string_view());
      tip = 5;
      return {};
    }
    case TFgv::POS: {
      if (!SztringParam(a[0], t) || !SztringParam(a[1], s)) break;
      const size_t hol = t.empty() ? std::string::npos : s.find(t);
      EgeszEredmeny(hol == std::string::npos ? 0 : static_cast<int64_t>(hol) + 1, ert, tip);
      return {};
    }
    case TFgv::JOBBTOLT:
    case TFgv::BALTOLT:
    case TFgv::JOBBTOLTCH:
    case TFgv::BALTOLTCH: {
      const bool ch = f.Fgv == TFgv::JOBBTOLTCH || f.Fgv == TFgv::BALTOLTCH;
      const int hosszIndex = ch ? 2 : 1;
      c = ' ';
      if (!SztringParam(a[0], s) || (ch && !KarakterParam(a[1], c)) || !EgeszParam(a[static_cast<size_t>(hosszIndex)], n))
        break;
      if (n < 0 || n > kSztringMaxHossz) return ErtekHiba(f, hosszIndex + 1);
      if (static_cast<int>(s.size()) < n) {
        const bool jobbra = f.Fgv == TFgv::JOBBTOLT || f.Fgv == TFgv::JOBBTOLTCH;
        s = jobbra ? JobbraTolt(s, static_cast<char>(c), n) : BalraTolt(s, static_cast<char>(c), n);
      }
      ert = SztringToStr(s);
      tip = 5;
      return {};
    }
    case TFgv::FAJLVAN: {
      if (!SztringParam(a[0], s)) break;
      // As NYIT refuses it: the system would look at the name cut short.
      if (s.find('\0') != std::string::npos) return Fmt(B("A fájlnév (%s) CHR(0) karaktert tartalmaz!"), s);
      namespace fs = std::filesystem;
      std::error_code ec;
      bool van = false;
      if (!s.empty()) {
        // A relative name is taken in the project's folder, as NYIT takes it.
        std::string ut = BelsoToUtf8(s);
        if (k.p.MappaKorlat && !MappanBelul(ut, k.p.AktDir)) return MappanKivul(s);
        ut = UtvonalHozza(k.p.AktDir, ut);
        const fs::file_status st = fs::status(Utvonal(ut), ec);
        van = !ec && fs::exists(st) && !fs::is_directory(st);
      }
      ert = LogikaiToStr(van);
      tip = 4;
      return {};
    }
  }
  rosszParam = true;
  return {};
}

// The check-time result: the representative literal of the result type.
void PeldaEredmeny(const TFgvLeiras& f, const std::vector<TParam>& a, std::string& ert, int& tip) {
  // Only types are settled here. Value limits are not tested, so LOG of a negative number passes
  // the check and fails when it is run.
  switch (f.Fgv) {
    case TFgv::ABS:
    case TFgv::SQR:
      // These two follow their argument's type, as Kiszamitas does; the other functions have a
      // fixed type here.
      tip = a[0].Tip == tsEgesz ? tsEgesz : tsValos;
      break;
    case TFgv::EXP: case TFgv::LOG: case TFgv::SIN: case TFgv::COS: case TFgv::SQRT: case TFgv::VAL:
      tip = 2;
      break;
    case TFgv::RANDOM: case TFgv::ASC: case TFgv::LENGTH: case TFgv::POS: case TFgv::INT: case TFgv::ROUND:
      tip = 1;
      break;
    case TFgv::CHR:
      tip = 3;
      break;
    case TFgv::STR: case TFgv::VSTR: case TFgv::COPY: case TFgv::JOBBTOLT: case TFgv::JOBBTOLTCH:
    case TFgv::BALTOLT: case TFgv::BALTOLTCH:
      tip = 5;
      break;
    case TFgv::FAJLVAN:
      tip = 4;
      break;
  }
  ert = PeldaErtek(tip);
}

// BILLBE and JELBE reach here only when a caller hands them over like the
// other functions; the analyser normally treats them itself.
std::string BillKezFuggveny(const TFgvKornyezet& k, std::string_view kif, std::string_view nev, int nyitoPoz,
                            int csukoPoz, std::string& ert, int& tip) {
  if (k.KonstKifIn) return Fmt(B("Ez a függvény (%s) itt nem használható!"), nev);
  const int n = static_cast<int>(kif.size());
  // Both bracket positions must be valid before any substr below, which computes its start and
  // length from them.
  if (nyitoPoz < 1 || csukoPoz <= nyitoPoz || csukoPoz > n || kif[nyitoPoz - 1] != '(' || kif[csukoPoz - 1] != ')') {
    Ejnye(Fmt(B("A függvény (%s) neve után nem kerek nyitózárójel áll!"), nev));
    return {};
  }
  if (k.SzintEll) {
    bool zaroVesszo = false;
    std::vector<std::string> elemek;
    // For JELBE(h) the brackets are at 6 and 8, so substr(6, 1) gives "h". A trailing comma is an
    // error here.
    std::string hiba = ListaFelbontas(kif.substr(nyitoPoz, csukoPoz - nyitoPoz - 1), false, zaroVesszo, elemek);
    if (hiba.empty()) hiba = BillKezParameterEll(k, nev == "BILLBE" ? 1 : 2, elemek);
    if (!hiba.empty()) return hiba;
    ert = PeldaErtek(3);
    tip = 3;
    return {};
  }
  // Counts back from the bracket, so the name must stand directly before it with no blank between.
  const int nevPoz = nyitoPoz - static_cast<int>(nev.size());
  if (nevPoz < 1 || !k.p.Futtato || !k.p.Futtato->BillentyuzetElerheto()) {
    Ejnye(Fmt(B("A billentyűzetfüggvény (%s) nem futtatható!"), nev));
    return {};
  }
  std::string hiba;
  // The runner gets the whole call from the name to the closing bracket, not the separated
  // arguments: for JELBE(h) that is substr(0, 8).
  std::string lit = k.p.Futtato->BillKezFgvFuttatas(kif.substr(nevPoz - 1, csukoPoz - nevPoz + 1), k.KodIndex, hiba);
  if (!hiba.empty()) return hiba;
  ert = std::move(lit);
  tip = 3;
  return {};
}

}  // namespace

std::string StandardFuggvenyKiertekeles(const TFgvKornyezet& k, std::string_view kif, std::string_view nev,
                                        int nyitoPoz, int csukoPoz, std::string& ert, int& tip) {
  // Cleared before any branch, so the error paths that return early leave an empty literal and
  // type 0.
  ert.clear();
  tip = 0;
  // File and keyboard functions have no row in kFgvek, so they must be sorted out before the
  // lookup, which would report them as unknown.
  if (FajlFgvNev(nev)) return FajlFuggvenyKiertekeles(k, kif, nev, nyitoPoz, csukoPoz, ert, tip);
  if (nev == "BILLBE" || nev == "JELBE") return BillKezFuggveny(k, kif, nev, nyitoPoz, csukoPoz, ert, tip);
  const TFgvLeiras* f = FgvLeiras(nev);
  if (!f) {
    Ejnye(Fmt(B("Ismeretlen függvény (%s)!"), nev));
    return {};
  }
  // RANDOM would make a constant differ from run to run.
  if (f->Fgv == TFgv::RANDOM && k.KonstKifIn) return Fmt(B("Ez a függvény (%s) itt nem használható!"), nev);
  std::vector<TParam> par;
  bool rendben = false;
  std::string hiba = FuggvenyParameterek(k, kif, *f, nyitoPoz, par, rendben);
  // On an internal inconsistency hiba is empty, so testing it instead would carry on with missing
  // arguments.
  if (!rendben) return hiba;
  // FAJLVAN's arguments are checked first, so their faults are reported before this.
  if (f->Fgv == TFgv::FAJLVAN && k.KonstKifIn) return Fmt(B("Ez a függvény (%s) itt nem használható!"), nev);
  // A constant expression needs its real value even at check time, so it goes on to Kiszamitas,
  // where value limits apply as well.
  if (k.SzintEll && !k.KonstKifIn) {
    PeldaEredmeny(*f, par, ert, tip);
    return {};
  }
  bool rosszParam = false;
  hiba = Kiszamitas(k, *f, par, ert, tip, rosszParam);
  if (rosszParam) {
    // The message goes to Ejnye and hiba stays empty; the caller sees type 0 and no literal.
    Ejnye(Fmt(B("Rossz paraméterek (%s)!"), nev));
    ert.clear();
    tip = 0;
  } else if (!hiba.empty()) {
    ert.clear();
    tip = 0;
  }
  return hiba;
}

// Shared by the check-time branch of BillKezFuggveny and by callers that have already split the
// list. The arguments are analysed in order first and their types compared afterwards, so an error
// inside the third is reported before a wrong type of the first.
std::string BillKezParameterEll(const TFgvKornyezet& k, int fajta, const std::vector<std::string>& parameterek) {
  const std::string_view nev = fajta == 1 ? "BILLBE" : "JELBE";
  if (k.KonstKifIn) return Fmt(B("Ez a függvény (%s) itt nem használható!"), nev);
  const size_t kell = fajta == 1 ? 3 : 1;
  // Has to precede the loop, which reads exactly kell elements.
  if (parameterek.size() != kell) return B("Az aktuális paraméterek száma nem megfelelő!");
  std::array<int, 3> tipusok{};
  for (size_t i = 0; i < kell; ++i) {
    TKifEredmenyRek er;
    const bool hivatkozas = fajta == 1 && i == 2;  // BILLBE's third receives the Ctrl/Alt state
    // The last argument is false for a variable reference, as in the check of own subroutines'
    // parameters.
    std::string hiba = KifKiertFuttatas(k.p, parameterek[i], false, true, er, k.KodIndex, !hivatkozas);
    if (!hiba.empty()) return hiba;
    // Reported to Ejnye only; the argument's type is still recorded and tested.
    if (!er.erSajatFgvHivas.empty()) Ejnye(Fmt(B("Függvényhívás van egy paraméterben (%s)!"), parameterek[i]));
    tipusok[i] = er.erTipSsz;
  }
  auto halmaz = [](int t) { return t == 7 || t == 67; };
  if (fajta == 1) {
    for (int i = 0; i < 3; ++i) {
      // BILLBE needs ordinal 7 or 67 for its first two arguments and 4, logical, for the third.
      const bool jo = i < 2 ? halmaz(tipusok[static_cast<size_t>(i)]) : tipusok[2] == 4;
      if (!jo) return Fmt(B("Az aktuális paraméterlista %d. elemének típusa nem megfelelő!"), i + 1);
    }
  } else if (!halmaz(tipusok[0])) {
    return B("Az aktuális paraméter típusa nem megfelelő!");
  }
  return {};
}

// A text longer than hossz is cut to its first hossz characters, so "alma" with 2 gives "al"; a
// caller that wants it whole must compare lengths first. A negative hossz counts as 0 and gives an
// empty string.
std::string JobbraTolt(std::string_view s, char c, int hossz) {
  const size_t h = hossz > 0 ? static_cast<size_t>(hossz) : 0;
  std::string r(s.substr(0, h));
  r.append(h - r.size(), c);
  return r;
}

// Cuts like JobbraTolt, keeping the beginning of the text; only the fill goes in front, so "ab"
// with '*' and 4 gives "**ab".
std::string BalraTolt(std::string_view s, char c, int hossz) {
  const size_t h = hossz > 0 ? static_cast<size_t>(hossz) : 0;
  const std::string_view eleje = s.substr(0, h);
  std::string r(h - eleje.size(), c);
  r.append(eleje);
  return r;
}

// Works from the floor, so the fraction is never negative: -2.5 has floor -3 and fraction 0.5, and
// as -3 is odd the result is -2. For 2.5 the floor 2 is even and stays. Not-a-number and
// infinities come out unchanged, and Egesz64 refuses them afterwards.
double KerekitesParosra(double x) {
  double r = std::floor(x);
  const double tort = x - r;
  if (tort > 0.5 || (tort == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  return r;
}
