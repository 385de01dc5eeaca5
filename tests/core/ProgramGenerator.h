#pragma once
// Random main programs for the property tests, from a fixed seed: integer
// and real arithmetic with negative values after the word operators, brackets
// glued to them, own functions whose names hide inside standard ones (RT in
// SQRT), recursion that swaps its parameters and loops inside recursion. The
// project needs the variables and subroutines of GeneraltProjektAlap.
#include <random>
#include <string>
#include <vector>

#include "ProjektEpito.h"
#include "projekt/Projekt.h"

class TGenerator {
 public:
  explicit TGenerator(unsigned mag) : r_(mag) {}

  std::vector<std::string> Fo() {
    std::vector<std::string> kod = {"A<-3", "B<--2", "C<-" + Egesz(), "X<-1.5", "S<-\"ab\"",
                                    "for I<-1,5", "  T[I]<-I-3"};
    const int n = Veletlen(4, 14);
    for (int i = 0; i < n; ++i) Utasitas(kod, 0);
    return kod;
  }

 private:
  int Veletlen(int a, int b) { return std::uniform_int_distribution<int>(a, b)(r_); }
  bool Ermedobas(int szazalek) { return Veletlen(1, 100) <= szazalek; }

  std::string Egesz() {
    static const char* const kSzelso[] = {"2147483647", "0", "-1", "1000000", "65536"};
    if (Ermedobas(10)) return kSzelso[Veletlen(0, 4)];
    return std::to_string(Veletlen(-9, 9));
  }

  std::string EgeszKif(int melyseg) {
    if (melyseg <= 0 || Ermedobas(30)) {
      switch (Veletlen(0, 6)) {
        case 0: return Egesz();
        case 1: return "A";
        case 2: return "B";
        case 3: return "-C";
        case 4: return "T[(ABS(" + EgeszKif(melyseg - 1) + ") MOD 5)+1]";
        case 5: return "RT(" + EgeszKif(melyseg - 1) + ")";
        default: return "ABS(" + EgeszKif(melyseg - 1) + ")";
      }
    }
    static const char* const kMuv[] = {"+", "-", "*", " DIV ", " MOD ", " % ", " // "};
    std::string bal = EgeszKif(melyseg - 1);
    std::string jobb = EgeszKif(melyseg - 1);
    const std::string muv = kMuv[Veletlen(0, 6)];
    if (Ermedobas(30)) jobb = "(" + jobb + ")";
    // A word operator with its bracket glued to it: 7 DIV(B-1).
    if (muv.front() == ' ' && jobb.front() == '(' && Ermedobas(50)) return bal + muv.substr(0, muv.size() - 1) + jobb;
    return bal + muv + jobb;
  }

  std::string ValosKif(int melyseg) {
    switch (Veletlen(0, 3)) {
      case 0: return "(" + EgeszKif(melyseg) + ")/(" + EgeszKif(melyseg) + ")";
      case 1: return "SQRT(ABS(" + EgeszKif(melyseg) + "))";
      case 2: return "X*(" + EgeszKif(melyseg) + ")";
      default: return "(X-" + EgeszKif(melyseg) + ")/(X+" + EgeszKif(melyseg) + ")";
    }
  }

  void Utasitas(std::vector<std::string>& kod, int szint) {
    const std::string b(static_cast<size_t>(szint) * 2, ' ');
    static const char* const kCel[] = {"A", "B", "C"};
    switch (Veletlen(0, 8)) {
      case 0:
      case 1: kod.push_back(b + kCel[Veletlen(0, 2)] + "<-" + EgeszKif(3)); break;
      case 2: kod.push_back(b + "X<-" + ValosKif(2)); break;
      case 3: kod.push_back(b + "Ki:" + EgeszKif(3) + ",\" \"," + EgeszKif(2)); break;
      case 4:
        // "if -C" would read as the word "if-C": a condition starts unsigned.
        kod.push_back(b + "if 0+" + EgeszKif(2) + ">" + EgeszKif(2));
        Utasitas(kod, szint + 1);
        if (Ermedobas(40)) {
          kod.push_back(b + "else");
          Utasitas(kod, szint + 1);
        }
        break;
      case 5:
        if (szint > 0) {  // one loop variable: no nested loops
          kod.push_back(b + "S<-S+\"d\"");
          break;
        }
        kod.push_back(b + "for I<-" + std::to_string(Veletlen(-2, 2)) + "," + std::to_string(Veletlen(-3, 4)) +
                      (Ermedobas(30) ? ",-1" : ""));
        Utasitas(kod, szint + 1);
        break;
      case 6:
        kod.push_back(b + "CSERE(" + std::to_string(Veletlen(0, 4)) + "," + EgeszKif(2) + "," + EgeszKif(2) + ")");
        break;
      case 7:
        if (Ermedobas(50)) kod.push_back(b + "Ki:KOMP(" + std::to_string(Veletlen(-1, 5)) + ")," + EgeszKif(1));
        else kod.push_back(b + "Ki:TA(" + std::to_string(Veletlen(-1, 9)) + ")+TA(" + EgeszKif(1) + " MOD 4)");
        break;
      default: kod.push_back(b + "S<-S+\"c\""); break;
    }
  }

  std::mt19937 r_;
};

// The main program's variables (A B C I X S T) and the subroutines RT, CSERE
// and KOMP that the generated programs use.
inline void GeneraltProjektAlap(TProjekt& p) {
  for (const char* v : {"A", "B", "C", "I"}) TablazatSor(p, 0, v, "Egész", "M");
  TablazatSor(p, 0, "X", "Valós", "M");
  TablazatSor(p, 0, "S", "Sztring", "M");
  TablazatSor(p, 0, "T", "Egydimenziós Egész típusú adatokból álló tömb[5]", "M");
  int rt = SzubrutinLap(p, "RT", {"RT(K)", "R<-K*2-1", "return R"});
  TablazatSor(p, rt, "K", "Egész", "I");
  TablazatSor(p, rt, "R", "Egész", "O");
  int cs = SzubrutinLap(p, "CSERE", {"CSERE(N,P,Q)", "Ki:P,\"/\",Q,\" \",", "for J<-1,N", "  if N>1", "    CSERE(N-1,Q,P)"});
  TablazatSor(p, cs, "N", "Egész", "I");
  TablazatSor(p, cs, "P", "Egész", "I");
  TablazatSor(p, cs, "Q", "Egész", "I");
  TablazatSor(p, cs, "J", "Egész", "M");
  int ko = SzubrutinLap(p, "KOMP", {"KOMP(N)", "if N<=0", "  V<-1", "else", "  V<-0", "  for J<-1,N",
                                    "    V<-V+KOMP(N-J)", "return V"});
  TablazatSor(p, ko, "N", "Egész", "I");
  TablazatSor(p, ko, "J", "Egész", "M");
  TablazatSor(p, ko, "V", "Egész", "O");
  // Recursion over an array the function owns: each activation sees its own.
  int ta = SzubrutinLap(p, "TA", {"TA(K)", "W[ABS(K)+1]<-K*3", "W[1]<-K", "if K<2",
                                  "  V<-W[ABS(K)+1]", "else", "  V<-TA(K-1)+W[1]-TA(K-2)+W[K+1]",
                                  "  W[K+1]<-V MOD 7", "  V<-V*2+W[K+1]", "return V"});
  TablazatSor(p, ta, "K", "Egész", "I");
  TablazatSor(p, ta, "W", "Egydimenziós Egész típusú adatokból álló tömb[12]", "M");
  TablazatSor(p, ta, "V", "Egész", "O");
}
