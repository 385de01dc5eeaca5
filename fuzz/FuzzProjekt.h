#pragma once
// The small fixed project the analyser, statement and text-file targets work
// over: constants, a record type, variables of every kind in the main program,
// an own function, a procedure with an output parameter and a recursive
// function.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <cstdio>
#include <cstdlib>

#include "FuzzKozos.h"
#include "felulet/Kodolas.h"
#include "ellenorzes/HibaAttekintes.h"
#include "projekt/Projekt.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "futtatas/Futtato.h"
#include "utasitas/Utasitas.h"

namespace fuzz {

inline const char* const kEgyTomb = "Egydimenziós Egész típusú adatokból álló tömb[10]";
inline const char* const kKetTomb = "Kétdimenziós Egész típusú adatokból álló tömb[5,3]";
inline const char* const kPontTomb = "Egydimenziós PONT típusú adatokból álló tömb[3]";

// Fills p; the main program's code is foKod, the recursive function's body
// (after its header) rekTorzs, or its default when empty.
inline void KisProjekt(TProjekt& p, std::vector<std::string> foKod, std::vector<std::string> rekTorzs = {}) {
  p.UjSzubrutin("FGV");
  p.UjSzubrutin("ELJ");
  p.UjSzubrutin("REK");
  p.Forras.KonstansSzoveg = {"N 10", "PI 3.14", "SZO \"abc\"", "KT=(1,2,3)", "KM=((1,2),(3,4))", "BETU 'q'"};
  p.Forras.TipusSzoveg = {"PONT Rekord", "  X Egész", "  Y Egész"};
  TablaSor(p, 0, "I", "Egész");
  TablaSor(p, 0, "J", "Egész");
  TablaSor(p, 0, "X", "Valós");
  TablaSor(p, 0, "C", "Karakter");
  TablaSor(p, 0, "L", "Logikai");
  TablaSor(p, 0, "S", "Sztring");
  TablaSor(p, 0, "RS", "Sztring[5]");
  TablaSor(p, 0, "H", "Egészhalmaz");
  TablaSor(p, 0, "KH", "Karakterhalmaz");
  TablaSor(p, 0, "T", kEgyTomb);
  TablaSor(p, 0, "M", kKetTomb);
  TablaSor(p, 0, "P", "PONT");
  TablaSor(p, 0, "SZT", kPontTomb);
  TablaSor(p, 0, "F", "Szövegfájl");
  TablaSor(p, 0, "G", "Egész típusú adatokból álló típusos fájl");
  p.Forras.Fo().Kod = std::move(foKod);

  TablaSor(p, 1, "A", "Egész", "I");
  p.Forras.Modulok[1].Kod = {"FGV(A)", "return A*2"};
  TablaSor(p, 2, "B", "Egész", "O");
  p.Forras.Modulok[2].Kod = {"ELJ(B)", "B<-7"};
  TablaSor(p, 3, "K", "Egész", "I");
  TablaSor(p, 3, "ER", "Egész", "O");
  if (rekTorzs.empty()) rekTorzs = {"if K<=0", "  ER<-0", "else", "  ER<-K+REK(K-1)", "return ER"};
  p.Forras.Modulok[3].Kod = {"REK(K)"};
  for (auto& s : rekTorzs) p.Forras.Modulok[3].Kod.push_back(std::move(s));
}

// Whether any module opens a file: such a program is not run, since its file
// names come from the fuzzer and could point anywhere.
inline bool VanNyitas(const TProjekt& p) {
  for (const auto& m : p.Program.Modulok)
    for (const auto& e : m.Utasitasok)
      if (dynamic_cast<const TNyitUtasitas*>(e.Obj.get())) return true;
  return false;
}

// A fixed program of a target must check clean; otherwise the target itself
// is wrong, so it stops with the error overview.
inline void TisztaEllenorzes(TProjekt& p) {
  SzintaktikaiEllenorzes(p, false);
  if (!p.Program.VoltSzintHiba) return;
  std::fprintf(stderr, "a fixed program of the fuzz target does not check clean:\n%s\n",
               BelsoToUtf8(HibaAttekintes(p)).c_str());
  std::abort();
}

// Checks p and, when the check is clean (warnings included unless
// uzenetLehet) and no module opens a file, runs it under a step cap, so that
// endless loops end.
inline void EllenorzesEsFutas(TProjekt& p, bool uzenetLehet = false) {
  SzintaktikaiEllenorzes(p, false);
  if (p.Program.VoltSzintHiba || (p.Program.VoltUzenet && !uzenetLehet) || VanNyitas(p)) return;
  TFuttato f(p);
  if (!f.Futtatas()) return;
  if (f.FutasSzelet(std::chrono::steady_clock::time_point::max(), 3000) == TMegallas::Hatarido && f.Fut)
    f.FutasBefejezes(false);
}

}  // namespace fuzz
