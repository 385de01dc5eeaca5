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
#include <string>
#include <string_view>
#include <vector>

#include "FuzzKozos.h"
#include "FuzzProjekt.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "felulet/Kodolas.h"
#include "projekt/ProjektFajl.h"

namespace {

struct TSzub {
  std::string Nev;
  bool Fuggveny;
  std::string ParTipus;  // its single input parameter A
};

class TGeneralo {
 public:
  explicit TGeneralo(std::string_view bajtok) : b_(bajtok) {}

  // The input's next choice out of n (0 once it is used up).
  size_t Valaszt(size_t n) {
    if (b_.empty() || n == 0) return 0;
    const auto c = static_cast<unsigned char>(b_.front());
    b_.remove_prefix(1);
    return c % n;
  }

  void Projekt(TProjekt& p) {
    static const char* const kKonstansok[] = {"N 10", "PI 3.14", "SZO \"abc\"", "BETU 'q'", "KT=(1,2,3)",
                                              "KM=((1,2),(3,4))", "NEG -7", "URES \"\"", "H2 N*2+1"};
    for (size_t k = Valaszt(5); k > 0; --k) p.Forras.KonstansSzoveg.push_back(Elront(kKonstansok[Valaszt(9)]));
    p.Forras.TipusSzoveg = {"PONT Rekord", "  X Egész", "  Y Egész", "SZ Sztring[" + std::to_string(1 + Valaszt(20)) + "]"};
    if (Valaszt(4) == 0) p.Forras.TipusSzoveg.push_back(Elront("R2 Rekord"));
    for (const auto& [azon, tipus] : kValtozok) fuzz::TablaSor(p, 0, azon, tipus);

    const size_t szubDb = Valaszt(4);
    for (size_t k = 0; k < szubDb; ++k) {
      static const char* const kParTipus[] = {"Egész", "Valós", "Sztring", "Karakter"};
      szubok_.push_back({"SZUB" + std::to_string(k), Valaszt(3) != 0, kParTipus[Valaszt(4)]});
    }
    for (const TSzub& s : szubok_) {
      p.UjSzubrutin(s.Nev);
      const int m = p.ModulDb() - 1;
      fuzz::TablaSor(p, m, "A", s.ParTipus, "I");
      fuzz::TablaSor(p, m, "R", s.Fuggveny ? "Egész" : s.ParTipus, "O");
      fuzz::TablaSor(p, m, "W", "Egész");
      std::vector<std::string> kod = {s.Nev + (s.Fuggveny ? "(A)" : "(A,R)")};
      modul_ = m;
      Blokk(kod, 0, 1 + Valaszt(4));
      if (s.Fuggveny) kod.push_back(Elront(Valaszt(4) ? "return R" : "return " + Kif(2)));
      p.Forras.Modulok[static_cast<size_t>(m)].Kod = std::move(kod);
    }
    modul_ = 0;
    std::vector<std::string> fo;
    Blokk(fo, 0, 1 + Valaszt(8));
    p.Forras.Fo().Kod = std::move(fo);
  }

 private:
  static constexpr std::pair<const char*, const char*> kValtozok[] = {
      {"I", "Egész"},        {"J", "Egész"},         {"X", "Valós"},
      {"C", "Karakter"},     {"L", "Logikai"},       {"S", "Sztring"},
      {"RS", "SZ"},          {"H", "Egészhalmaz"},   {"KH", "Karakterhalmaz"},
      {"T", "Egydimenziós Egész típusú adatokból álló tömb[5]"},
      {"M", "Kétdimenziós Egész típusú adatokból álló tömb[3,2]"},
      {"P", "PONT"},         {"PT", "Egydimenziós PONT típusú adatokból álló tömb[3]"}};

  // Now and then a byte of the input goes into the text as it is.
  std::string Elront(std::string s) {
    if (Valaszt(12) != 0 || b_.empty()) return s;
    const size_t hol = Valaszt(s.size() + 1);
    if (b_.empty()) return s;
    const auto c = static_cast<unsigned char>(b_.front());
    b_.remove_prefix(1);
    // A byte past ASCII would not be UTF-8 alone: a Hungarian letter instead.
    static const char* const kBetuk[] = {"á", "é", "ő", "Ű", "í"};
    const std::string darab = c < 0x80 ? std::string(1, static_cast<char>(c)) : kBetuk[c % 5];
    if (Valaszt(2) || hol == s.size()) s.insert(hol, darab);
    else s.replace(hol, 1, darab);
    return s;
  }

  std::string Valtozo() {
    static const char* const kCelok[] = {"I", "J", "X", "C", "L", "S", "RS", "H", "T[I]", "M[1,J]", "P.X",
                                         "PT[2].Y", "S[1]", "KH"};
    if (modul_ > 0 && Valaszt(3) == 0) return Valaszt(2) ? "W" : "R";
    return kCelok[Valaszt(14)];
  }

  std::string Kif(int melyseg) {
    if (melyseg <= 0 || Valaszt(3) == 0) {
      static const char* const kLevelek[] = {"1", "0", "-3", "2147483647", "1.5", "1E3", "'a'", "\"xy\"", "igaz",
                                             "hamis", "[1..3,5]", "['a'..'c']", "[]", "N", "PI", "SZO", "BETU",
                                             "KT[2]", "KM[1,2]", "SZO[1]", "NEG", "H2"};
      if (Valaszt(2)) return Valtozo();
      if (modul_ > 0 && Valaszt(4) == 0) return "A";
      return kLevelek[Valaszt(22)];
    }
    switch (Valaszt(6)) {
      case 0: {
        static const char* const kMuv[] = {"+", "-", "*", "/", " DIV ", " MOD ", " AND ", " OR ", "=", "<", ">=",
                                           "<>", " IN ", "%", "//"};
        return Kif(melyseg - 1) + kMuv[Valaszt(15)] + Kif(melyseg - 1);
      }
      case 1: return "(" + Kif(melyseg - 1) + ")";
      case 2: return "NOT " + Kif(melyseg - 1);
      case 3: {
        static const char* const kFgv[] = {"ABS(", "SQRT(", "LENGTH(", "CHR(", "ASC(", "ROUND(", "INT(", "SQR("};
        return kFgv[Valaszt(8)] + Kif(melyseg - 1) + ")";
      }
      case 4:
        if (Valaszt(2)) return "COPY(" + Kif(melyseg - 1) + "," + Kif(0) + "," + Kif(0) + ")";
        return "POS(" + Kif(melyseg - 1) + "," + Kif(0) + ")";
      default:
        for (const TSzub& s : szubok_)
          if (s.Fuggveny && Valaszt(2)) return s.Nev + "(" + Kif(melyseg - 1) + ")";
        return "-" + Kif(melyseg - 1);
    }
  }

  void Blokk(std::vector<std::string>& kod, int szint, size_t db) {
    const std::string b(static_cast<size_t>(szint) * 2, ' ');
    for (; db > 0 && kod.size() < 200; --db) {
      const size_t fajta = szint >= 6 ? Valaszt(3) : Valaszt(10);
      auto mag = [&] { Blokk(kod, szint + 1, 1 + Valaszt(3)); };
      switch (fajta) {
        case 0: kod.push_back(Elront(b + Valtozo() + "<-" + Kif(3))); break;
        case 1: kod.push_back(Elront(b + "Ki:" + Kif(3) + (Valaszt(2) ? "," + Kif(2) : ""))); break;
        case 2: {
          std::vector<const TSzub*> eljarasok;
          for (const TSzub& s : szubok_)
            if (!s.Fuggveny) eljarasok.push_back(&s);
          if (eljarasok.empty()) {
            kod.push_back(Elront(b + "Ki:" + Kif(2)));
            break;
          }
          kod.push_back(Elront(b + eljarasok[Valaszt(eljarasok.size())]->Nev + "(" + Kif(2) + "," + Valtozo() + ")"));
          break;
        }
        case 3:
        case 4:
          kod.push_back(Elront(b + "if " + Kif(3)));
          mag();
          for (size_t e = Valaszt(3); e > 0; --e) {
            kod.push_back(Elront(b + "else if " + Kif(2)));
            mag();
          }
          if (Valaszt(2)) {
            kod.push_back(b + "else");
            mag();
          }
          break;
        case 5:
          kod.push_back(Elront(b + "while " + Kif(3)));
          mag();
          break;
        case 6:
          kod.push_back(Elront(b + "for " + (modul_ > 0 ? "W" : "J") + "<-" + Kif(1) + "," + Kif(1) +
                               (Valaszt(3) == 0 ? "," + Kif(0) : "")));
          mag();
          break;
        case 7:
          kod.push_back(b + "repeat");
          mag();
          kod.push_back(Elront(b + "until " + Kif(3)));
          break;
        case 8: kod.push_back(Elront(b + "Ki:" + Valtozo() + "," + Kif(1))); break;
        default: kod.push_back(Elront(b + Valtozo() + "<-" + Valtozo())); break;
      }
    }
  }

  std::string_view b_;
  std::vector<TSzub> szubok_;
  int modul_ = 0;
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
    if (!Mentes(forras, ut, false)) return 0;
  }
  TProjekt p(felulet);
  if (!Megnyitas(p, ut)) return 0;
  fuzz::EllenorzesEsFutas(p);
  return 0;
}
