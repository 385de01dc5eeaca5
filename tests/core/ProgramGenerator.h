#pragma once
// Random main programs for the property tests, from a fixed seed: integer
// and real arithmetic with negative values after the word operators, brackets
// glued to them, own functions whose names hide inside standard ones (RT in
// SQRT), recursion that swaps its parameters and loops inside recursion. The
// project needs the variables and subroutines of GeneraltProjektAlap.
//
// With every kind on (BovitettProjektAlap's project), the programs also
// compute with sets (computed members, membership of set variables and of
// character-set constants), write and read text and typed files, store into
// records with an array field, call a procedure and a function with output
// parameters, draw from RANDOM after RANDOMSEED and use the string
// functions; members, indices, positions and divisors out of their range make
// run-time errors.
#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ProjektEpito.h"
#include "projekt/Projekt.h"

class TGenerator {
 public:
  explicit TGenerator(unsigned mag, bool mindenFajta = false) : r_(mag), mindenFajta_(mindenFajta) {}

  std::vector<std::string> Fo() {
    std::vector<std::string> kod = {"A<-3", "B<--2", "C<-" + Egesz(), "X<-1.5", "S<-\"ab\"",
                                    "for I<-1,5", "  T[I]<-I-3"};
    if (mindenFajta_) {
      // The run's generator goes on from run to run: each run starts it anew.
      kod.insert(kod.begin(), "RANDOMSEED(" + std::to_string(Veletlen(0, 99)) + ")");
      for (const char* s : {"H<-[1,3]", "K<-['a'..'c']", "CH<-'b'", "P.X<-1", "for I<-1,3", "  P.V[I]<-I", "Q<-P"})
        kod.push_back(s);
    }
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
    // Among the other kinds, fewer divisions, so that fewer runs end at a zero divisor.
    const std::string muv = kMuv[mindenFajta_ && Ermedobas(75) ? Veletlen(0, 2) : Veletlen(0, 6)];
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

  // A set member: now and then out of 0..255.
  std::string Tag() { return "(ABS(" + EgeszKif(1) + ") MOD " + (Ermedobas(10) ? "300" : "250") + ")"; }
  // An index of the record's array field [3]: now and then 4.
  std::string MezoIndex() { return "(ABS(" + EgeszKif(1) + ") MOD " + (Ermedobas(10) ? "4" : "3") + ")+1"; }
  std::string Betu() { return std::string(1, static_cast<char>('a' + Veletlen(0, 7))); }

  void MasFajta(std::vector<std::string>& kod, const std::string& b) {
    switch (Veletlen(0, 13)) {
      case 0: kod.push_back(b + "H<-H" + (Ermedobas(60) ? "+[" : "-[") + Tag() + "]"); break;
      case 1:
        kod.push_back(b + "if " + Tag() + " IN H");
        kod.push_back(b + "  A<-A+1");
        break;
      case 2: {
        const std::string a = Betu(), f = Betu();
        kod.push_back(b + "K<-K" + (Ermedobas(70) ? "+['" : "-['") + std::min(a, f) + "'..'" + std::max(a, f) + "']");
        break;
      }
      case 3:
        kod.push_back(b + "CH<-CHR(97+ABS(" + EgeszKif(1) + ") MOD 10)");
        kod.push_back(b + (Ermedobas(50) ? "if CH IN K" : "if CH IN ['a','c'..'e']"));
        kod.push_back(b + "  K<-K-[CH]");
        break;
      case 4: kod.push_back(b + "G<-H*[0.." + std::to_string(Veletlen(0, 20)) + "]+[" + Tag() + "]"); break;
      case 5: kod.push_back(b + "P.V[" + MezoIndex() + "]<-" + EgeszKif(2)); break;
      case 6:
        kod.push_back(b + "P.X<-P.V[" + MezoIndex() + "]+Q.X");
        if (Ermedobas(50)) kod.push_back(b + "Q<-P");
        break;
      case 7: kod.push_back(b + "OSZT(" + EgeszKif(2) + "," + EgeszKif(1) + ",A,B)"); break;
      case 8: kod.push_back(b + "C<-FO(" + EgeszKif(1) + ",B)+A"); break;
      case 9:
        if (Ermedobas(30)) kod.push_back(b + "RANDOMSEED(" + EgeszKif(1) + ")");
        kod.push_back(b + "A<-RANDOM(" + (Ermedobas(10) ? EgeszKif(1) : std::to_string(Veletlen(1, 1000))) + ")");
        break;
      case 10:
        // A text file written and read back; now and then read unopened.
        if (Ermedobas(90)) {
          kod.push_back(b + "NYIT(F,\"gen.txt\",\"O\")");
          kod.push_back(b + "Ki F:" + EgeszKif(2) + ",\" \"," + EgeszKif(1));
          kod.push_back(b + "Ki F:S");
          kod.push_back(b + "ZAR(F)");
        }
        kod.push_back(b + "NYIT(F,\"gen.txt\",\"I\")");
        kod.push_back(b + "Be F:A,B");
        if (Ermedobas(50)) {
          kod.push_back(b + "while NOT FAJLVEGE(F)");
          kod.push_back(b + "  Be F:S");
        } else if (Ermedobas(50)) {
          kod.push_back(b + "Be F:S");
        }
        // A character (stream mode) and a short string (line mode) as targets.
        if (Ermedobas(40)) kod.push_back(b + "Be F:CH,RS");
        kod.push_back(b + "ZAR(F)");
        break;
      case 11:
        kod.push_back(b + "NYIT(TF,\"gen.dat\",\"O+\")");
        // A typed file takes variables.
        kod.push_back(b + "C<-" + EgeszKif(1));
        kod.push_back(b + "Ki TF:A,C,B");
        kod.push_back(b + "POZICIONAL(TF,ABS(" + EgeszKif(1) + ") MOD 4)");
        kod.push_back(b + "Be TF:C");
        kod.push_back(b + "Ki:POZICIO(TF),FAJLMERET(TF)");
        kod.push_back(b + "ZAR(TF)");
        break;
      case 12:
        kod.push_back(b + "S<-COPY(STR(" + EgeszKif(1) + ")+S," + std::to_string(Ermedobas(10) ? 0 : Veletlen(1, 4)) + ",3)");
        kod.push_back(b + "A<-INT(VAL(STR(" + EgeszKif(1) + ")))");
        break;
      default:
        kod.push_back(b + "Ki:BALTOLT(S," + std::to_string(Veletlen(0, 6)) + "),JOBBTOLT(S," +
                      std::to_string(Veletlen(0, 6)) + "),VSTR(X," + std::to_string(Veletlen(0, 3)) + ")");
        break;
    }
  }

  void Utasitas(std::vector<std::string>& kod, int szint) {
    const std::string b(static_cast<size_t>(szint) * 2, ' ');
    static const char* const kCel[] = {"A", "B", "C"};
    if (mindenFajta_ && Ermedobas(45)) {
      MasFajta(kod, b);
      return;
    }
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
  bool mindenFajta_;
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

// GeneraltProjektAlap with what the programs of every kind use besides: sets
// H, G, K, the character CH and the short string RS, the files F (text) and
// TF (integers), the records P, Q whose field V is an array, the procedure
// OSZT and the function FO with output parameters.
inline void BovitettProjektAlap(TProjekt& p) {
  GeneraltProjektAlap(p);
  p.Forras.TipusSzoveg = {"PONT Rekord", "  X Egész", "  V Egydimenziós Egész típusú adatokból álló tömb[3]"};
  for (const auto& [azon, tipus] : std::vector<std::pair<std::string, std::string>>{
           {"H", "Egészhalmaz"}, {"G", "Egészhalmaz"}, {"K", "Karakterhalmaz"}, {"CH", "Karakter"}, {"RS", "Sztring[3]"},
           {"F", "Szövegfájl"}, {"TF", "Egész típusú adatokból álló típusos fájl"}, {"P", "PONT"}, {"Q", "PONT"}})
    TablazatSor(p, 0, azon, tipus, "M");
  int osz = SzubrutinLap(p, "OSZT", {"OSZT(X,Y,D,M)", "D<-X DIV Y", "M<-X MOD Y"});
  TablazatSor(p, osz, "X", "Egész", "I");
  TablazatSor(p, osz, "Y", "Egész", "I");
  TablazatSor(p, osz, "D", "Egész", "O");
  TablazatSor(p, osz, "M", "Egész", "O");
  int fo = SzubrutinLap(p, "FO", {"FO(N,M)", "M<-N*2", "if N>3", "  V<-FO(N DIV 2,M)+M", "else", "  V<-N+1", "return V"});
  TablazatSor(p, fo, "N", "Egész", "I");
  TablazatSor(p, fo, "M", "Egész", "O");
  TablazatSor(p, fo, "V", "Egész", "O");
}
