// Whole projects generated from the input through the whole pipeline: the
// input's bytes choose, one at a time, the declarations (constants, a record
// and a string type, variables of every simple and structured kind), the
// subroutines (functions and procedures with input and output parameters)
// and nested statements of every form over expressions built from those
// names; now and then a byte of the input lands in a line as it is, so
// mistakes sit next to correct text. The project is saved as a project
// file, opened from it, checked and, when clean and free of file
// statements, run under a step cap. With BREVIO_FUZZ_EJNYE=abort an
// internal-consistency report on any of this is a finding.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzKozos.h"
#include "FuzzProjekt.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "felulet/Kodolas.h"
#include "projekt/ProjektFajl.h"

namespace {

// szubok_[k] describes module k+1, since module 0 is the main program. A function has the header
// (A) and returns an Egész R; a procedure has (A,R), with R of the same type as A.
struct TSzub {
  std::string Nev;
  bool Fuggveny;
  std::string ParTipus;  // its single input parameter A
};

// Builds one project for each object: Projekt appends to szubok_ and uses up b_, so a second call
// would mix two projects. Blokk writes statements, Kif and Level write their expressions, Cel
// names variables, and Elront damages finished lines.
class TGeneralo {
 public:
  explicit TGeneralo(std::string_view bajtok) : b_(bajtok) {}

  // The input's next choice out of n (0 once it is used up).
  size_t Valaszt(size_t n) {
    // Spent input still has to end the generation: 0 makes Kif stop at a leaf and Blokk write a
    // plain assignment. A single byte is used, so results above 255 cannot occur, whatever n is.
    if (b_.empty() || n == 0) return 0;
    const auto c = static_cast<unsigned char>(b_.front());
    b_.remove_prefix(1);
    return c % n;
  }

  void Projekt(TProjekt& p) {
    hibazo_ = Valaszt(2) == 0;  // the other half of the projects is meant to check clean
    static const char* const kKonstansok[] = {"N 10", "PI 3.14", "SZO \"abc\"", "BETU 'q'", "KT=(1,2,3)",
                                              "KM=((1,2),(3,4))", "NEG -7", "URES \"\"", "H2 N*2+1"};
    for (const char* k : kKonstansok) p.Forras.KonstansSzoveg.push_back(Elront(k));
    p.Forras.TipusSzoveg = {"PONT Rekord", "  X Egész", "  Y Egész", "SZ Sztring[" + std::to_string(1 + Valaszt(20)) + "]"};
    for (const auto& [azon, tipus] : kValtozok) fuzz::TablaSor(p, 0, azon, tipus);
    for (int k = 0; k <= kMaxSzint; ++k) fuzz::TablaSor(p, 0, "K" + std::to_string(k), "Egész");

    // All headers are chosen before a body is written, so a body can call a later function or its
    // own. It also keeps szubok_ from growing while Cel holds a pointer into it.
    const size_t szubDb = Valaszt(4);
    for (size_t k = 0; k < szubDb; ++k) {
      static const char* const kParTipus[] = {"Egész", "Valós", "Sztring", "Karakter"};
      // A braced list is evaluated left to right, so the byte for the kind is taken before the
      // byte for the parameter's type.
      szubok_.push_back({"SZUB" + std::to_string(k), Valaszt(3) != 0, kParTipus[Valaszt(4)]});
    }
    for (const TSzub& s : szubok_) {
      p.UjSzubrutin(s.Nev);
      const int m = p.ModulDb() - 1;
      fuzz::TablaSor(p, m, "A", s.ParTipus, "I");
      // Kif uses calls as Egész expressions alone, which rests on this Egész result for functions.
      fuzz::TablaSor(p, m, "R", s.Fuggveny ? "Egész" : s.ParTipus, "O");
      fuzz::TablaSor(p, m, "W", "Egész");
      // One loop variable for each nesting level. A subroutine counts in its own W0, W1 and so on,
      // apart from the main program's K0, K1.
      for (int k = 0; k <= kMaxSzint; ++k) fuzz::TablaSor(p, m, "W" + std::to_string(k), "Egész");
      std::vector<std::string> kod = {s.Nev + (s.Fuggveny ? "(A)" : "(A,R)")};
      // Must be set before Blokk, because Cel, Level and Blokk pick the names that fit the module
      // from it.
      modul_ = m;
      Blokk(kod, 0, 1 + Valaszt(4));
      if (s.Fuggveny) kod.push_back(Elront("return R"));
      p.Forras.Modulok[static_cast<size_t>(m)].Kod = std::move(kod);
    }
    modul_ = 0;
    std::vector<std::string> fo;
    Blokk(fo, 0, 1 + Valaszt(8));
    p.Forras.Fo().Kod = std::move(fo);
  }

 private:
  // The names here are written out again in Cel, Level and Blokk, so a renamed or retyped row must
  // be changed there too. The type SZ of RS comes from the TipusSzoveg that Projekt fills.
  static constexpr std::pair<const char*, const char*> kValtozok[] = {
      {"I", "Egész"},        {"J", "Egész"},         {"X", "Valós"},
      {"C", "Karakter"},     {"L", "Logikai"},       {"S", "Sztring"},
      {"RS", "SZ"},          {"H", "Egészhalmaz"},   {"KH", "Karakterhalmaz"},
      {"T", "Egydimenziós Egész típusú adatokból álló tömb[5]"},
      {"M", "Kétdimenziós Egész típusú adatokból álló tömb[3,2]"},
      {"P", "PONT"},         {"PT", "Egydimenziós PONT típusú adatokból álló tömb[3]"}};

  // Now and then a byte of the input goes into the text as it is.
  std::string Elront(std::string s) {
    // When hibazo_ is off, no byte is used here. Otherwise a byte divisible by 24 (0, 24, ... 240)
    // leads to damage, and the test for spent input keeps the zeros that Valaszt then returns from
    // counting as such a byte.
    if (!hibazo_ || Valaszt(24) != 0 || b_.empty()) return s;
    const size_t hol = Valaszt(s.size() + 1);
    if (b_.empty()) return s;
    const auto c = static_cast<unsigned char>(b_.front());
    b_.remove_prefix(1);
    // A byte past ASCII would not be UTF-8 alone: a Hungarian letter instead.
    static const char* const kBetuk[] = {"á", "é", "ő", "Ű", "í"};
    // For example, byte 195 gives 195 % 5 = 0, so "á". Bytes below 128 go in unchanged, control
    // characters and line ends included.
    const std::string darab = c < 0x80 ? std::string(1, static_cast<char>(c)) : kBetuk[c % 5];
    // Replacing one byte cannot cut a letter in two, because the lines handed to this method are
    // plain ASCII.
    if (Valaszt(2) || hol == s.size()) s.insert(hol, darab);
    else s.replace(hol, 1, darab);
    return s;
  }

  // Expressions of each kind, so that most generated lines are correct.
  enum TFajta { kEgesz, kValos, kLogikai, kSztring, kKarakter, kFajtaDb };
  // Anything unknown counts as Egész. That suits the four parameter types Projekt chooses from,
  // but a Logikai parameter would need its own line here.
  static TFajta FajtaNev(std::string_view tipus) {
    if (tipus == "Valós") return kValos;
    if (tipus == "Sztring") return kSztring;
    if (tipus == "Karakter") return kKarakter;
    return kEgesz;
  }

  template <class T>
  T Valaszthato(std::initializer_list<T> l) {
    // The list must not be empty, since choice 0 reads its first item. With string literals T is
    // const char*, so a caller must join the result to a std::string, not to another literal.
    return *(l.begin() + Valaszt(l.size()));
  }

  // A variable of the kind, as an assignment's target or a reference.
  std::string Cel(TFajta f) {
    // Null in the main program. In a subroutine about a third of the picks try its own W or R
    // first; where the kind does not fit, the main program's names below are used.
    const TSzub* sz = modul_ > 0 ? &szubok_[static_cast<size_t>(modul_ - 1)] : nullptr;
    if (sz && Valaszt(3) == 0) {
      // A procedure's R may be of another type, so W stands in for it here.
      if (f == kEgesz) return Valaszt(2) ? "W" : (sz->Fuggveny ? "R" : "W");
      if (!sz->Fuggveny && FajtaNev(sz->ParTipus) == f) return "R";
    }
    switch (f) {
      case kEgesz: return Valaszthato({"I", "J", "T[I]", "M[1,J]", "P.X", "PT[2].Y", "T[J MOD 5+1]"});
      case kValos: return "X";
      case kLogikai: return "L";
      case kSztring: return Valaszthato({"S", "RS"});
      default: return Valaszthato({"C", "S[1]"});
    }
  }

  // Recursion ends because melyseg falls at each step. The calls with a fixed depth of 1 ask for
  // kEgesz, whose own calls go to melyseg - 1 or 0, so they cannot keep each other going.
  std::string Kif(TFajta f, int melyseg) {
    if (melyseg <= 0 || Valaszt(3) == 0) return Level(f);
    switch (f) {
      case kEgesz:
        switch (Valaszt(5)) {
          case 0: return Kif(kEgesz, melyseg - 1) + Valaszthato({"+", "-", "*", " DIV ", " MOD "}) + Kif(kEgesz, melyseg - 1);
          case 1: return "(" + Kif(kEgesz, melyseg - 1) + ")";
          case 2: return Valaszthato({"ABS(", "SQR("}) + Kif(kEgesz, melyseg - 1) + ")";
          case 3: return Valaszt(2) ? "LENGTH(" + Kif(kSztring, melyseg - 1) + ")" : "ASC(" + Kif(kKarakter, melyseg - 1) + ")";
          default:
            // Each function gets a coin toss in turn; if none is taken, or the input is spent, the
            // POS form below is used.
            for (const TSzub& s : szubok_)
              if (s.Fuggveny && Valaszt(2)) return s.Nev + "((" + Kif(FajtaNev(s.ParTipus), melyseg - 1) + "))";
            return "POS(" + Kif(kKarakter, 0) + "," + Kif(kSztring, melyseg - 1) + ")";
        }
      case kValos:
        switch (Valaszt(4)) {
          case 0: return Kif(kValos, melyseg - 1) + Valaszthato({"+", "-", "*", "/"}) + Kif(kValos, melyseg - 1);
          case 1: return "SQRT(ABS(" + Kif(kValos, melyseg - 1) + "))";
          case 2: return Kif(kEgesz, melyseg - 1) + "/" + Kif(kEgesz, melyseg - 1);
          default: return "(" + Kif(kValos, melyseg - 1) + ")";
        }
      case kLogikai:
        switch (Valaszt(5)) {
          case 0:
            return Kif(kEgesz, melyseg - 1) + Valaszthato({"=", "<", ">=", "<>", "<=", ">"}) + Kif(kEgesz, melyseg - 1);
          case 1: return "(" + Kif(kLogikai, melyseg - 1) + ")" + Valaszthato({" AND ", " OR "}) + "(" +
                         Kif(kLogikai, melyseg - 1) + ")";
          case 2: return "NOT (" + Kif(kLogikai, melyseg - 1) + ")";
          case 3: return "(" + Kif(kEgesz, melyseg - 1) + ") IN " + Valaszthato({"H", "[1..3,5]", "[]"});
          default: return "(" + Kif(kKarakter, melyseg - 1) + ") IN " + Valaszthato({"KH", "['a'..'c']"});
        }
      case kSztring:
        switch (Valaszt(3)) {
          case 0: return Kif(kSztring, melyseg - 1) + "+" + Kif(Valaszt(2) ? kSztring : kKarakter, melyseg - 1);
          case 1: return "COPY(" + Kif(kSztring, melyseg - 1) + "," + Kif(kEgesz, 1) + "," + Kif(kEgesz, 1) + ")";
          default: return "(" + Kif(kSztring, melyseg - 1) + ")";
        }
      default:
        return Valaszt(2) ? "CHR(" + Kif(kEgesz, melyseg - 1) + ")" : Cel(kSztring) + "[" + Kif(kEgesz, 1) + "]";
    }
  }

  std::string Level(TFajta f) {
    if (Valaszt(2)) {
      // A is an input parameter, so it is offered here as a value and not in Cel, whose names are
      // also assigned to.
      if (modul_ > 0 && Valaszt(3) == 0 && FajtaNev(szubok_[static_cast<size_t>(modul_ - 1)].ParTipus) == f) return "A";
      return Cel(f);
    }
    switch (f) {
      // The first item of each list is what spent input gives. 2147483647 is the largest 32-bit
      // signed value, so sums built on it go past that range.
      case kEgesz: return Valaszthato({"1", "0", "(-3)", "2147483647", "N", "NEG", "H2", "KT[2]", "KM[2,1]", "7"});
      case kValos: return Valaszthato({"1.5", "PI", "2.5", "(-0.25)", "X"});
      case kLogikai: return Valaszthato({"igaz", "hamis", "L"});
      case kSztring: return Valaszthato({"SZO", "\"xy\"", "\"\"", "URES"});
      default: return Valaszthato({"'a'", "BETU", "SZO[1]", "#65"});
    }
  }

  TFajta BarmilyenFajta() { return static_cast<TFajta>(Valaszt(kFajtaDb)); }
  // Leaves out kLogikai, so Ki: lines are not built from logical expressions.
  TFajta KiirhatoFajta() { return Valaszthato({kEgesz, kValos, kSztring, kKarakter}); }

  void Blokk(std::vector<std::string>& kod, int szint, size_t db) {
    const std::string b(static_cast<size_t>(szint) * 2, ' ');
    // The limit is tested before each statement, not each line: a body opened at 200 lines stays
    // empty, and closing lines such as until can still go past it.
    for (; db > 0 && kod.size() < 200; --db) {
      // Kinds 0 to 2 have no body, so nesting stops at kMaxSzint.
      const size_t fajta = szint >= kMaxSzint ? Valaszt(3) : Valaszt(10);
      auto mag = [&] { Blokk(kod, szint + 1, 1 + Valaszt(3)); };
      switch (fajta) {
        case 0: {
          const TFajta f = BarmilyenFajta();
          // An Egész target gets a Valós expression in about one case of four, even when hibazo_
          // is off. With spent input the main program's line is I<-1.5.
          kod.push_back(Elront(b + Cel(f) + "<-" + Kif(f == kEgesz && Valaszt(4) == 0 ? kValos : f, 3)));
          break;
        }
        case 1:
          kod.push_back(Elront(b + "Ki:" + Kif(KiirhatoFajta(), 3) + (Valaszt(2) ? "," + Kif(KiirhatoFajta(), 2) : "")));
          break;
        case 2: {
          std::vector<const TSzub*> eljarasok;
          // Procedures are called from the main program alone; in a subroutine the list stays
          // empty and the set statement is written instead.
          for (const TSzub& s : szubok_)
            if (!s.Fuggveny && modul_ == 0) eljarasok.push_back(&s);
          if (eljarasok.empty()) {
            kod.push_back(Elront(b + "H<-H+[" + std::to_string(Valaszt(256)) + "]"));
            break;
          }
          const TSzub& e = *eljarasok[Valaszt(eljarasok.size())];
          const TFajta f = FajtaNev(e.ParTipus);
          // Indexed by TFajta, so the order must follow the enum. For a Sztring parameter f is
          // kSztring and S receives the output.
          static const char* const kSajat[] = {"I", "X", "L", "S", "C"};
          kod.push_back(Elront(b + e.Nev + "((" + Kif(f, 2) + ")," + kSajat[f] + ")"));
          break;
        }
        case 3:
        case 4:
          kod.push_back(Elront(b + "if " + Kif(kLogikai, 3)));
          mag();
          for (size_t e = Valaszt(3); e > 0; --e) {
            kod.push_back(Elront(b + "else if " + Kif(kLogikai, 2)));
            mag();
          }
          if (Valaszt(2)) {
            kod.push_back(b + "else");
            mag();
          }
          break;
        case 5:
          // The condition can be the constant igaz, which makes the loop endless; the step cap in
          // EllenorzesEsFutas ends such a run.
          kod.push_back(Elront(b + "while " + Kif(kLogikai, 3)));
          mag();
          break;
        case 6:
          // A loop variable per level: nested loops never share one.
          kod.push_back(Elront(b + "for " + (modul_ > 0 ? "W" : "K") + std::to_string(szint) + "<-" + Kif(kEgesz, 1) + "," + Kif(kEgesz, 1) +
                               (Valaszt(3) == 0 ? std::string(",") + Valaszthato({"1", "-1", "2"}) : "")));
          mag();
          break;
        case 7:
          kod.push_back(b + "repeat");
          mag();
          kod.push_back(Elront(b + "until " + Kif(kLogikai, 3)));
          break;
        case 8: kod.push_back(Elront(b + "KH<-KH+['" + std::string(1, static_cast<char>('a' + Valaszt(26))) + "']")); break;
        default: kod.push_back(Elront(b + "Ki:" + Cel(KiirhatoFajta()))); break;
      }
    }
  }

  // Projekt declares the loop variables up to this level, so raising it here also adds the
  // variables that deeper loops need.
  static constexpr int kMaxSzint = 6;
  // A view of the fuzzer's buffer, not a copy; the buffer must outlive the generator.
  std::string_view b_;
  std::vector<TSzub> szubok_;
  int modul_ = 0;
  bool hibazo_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::TCsendesFelulet felulet;
  static TBelsoHibaCel cel(felulet);
  static const std::string ut = (fuzz::Mappa() / "generalt.txt").string();

  {
    TProjekt forras(felulet);
    forras.Program.AktDir = fuzz::Mappa().string() + "/";
    TGeneralo(std::string_view(reinterpret_cast<const char*>(data), size)).Projekt(forras);
    // Stops here because ut is the same for every input: after a failed save, Megnyitas could read
    // the file of an earlier one.
    if (!Mentes(forras, ut, false)) return 0;
  }
  // A fresh project, so that what is checked and run comes from the file alone.
  TProjekt p(felulet);
  if (!Megnyitas(p, ut)) return 0;
  fuzz::EllenorzesEsFutas(p);
  return 0;
}
