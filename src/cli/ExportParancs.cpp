/*
 * Checks an open project, translates it to Python or C++ and saves the result; the target is
 * opened only after both steps succeed, so a failed export leaves an existing file untouched.
 */
#include "cli/ExportParancs.h"

#include <fstream>

#include "cli/Parancssor.h"
#include "exportalas/Exportalas.h"
#include "projekt/Projekt.h"

int CliExport(TProjekt& p, const TCliOpciok& o, std::FILE* hiba) {
  // As the run commands check: only errors are reported.
  if (CliEllenorzes(p, true, hiba) != kKilepesRendben) return kKilepesSzintHiba;
  const bool python = !o.ExportPython.empty();
  const TExportEredmeny e = KodExportalas(p, python ? TExportNyelv::Python : TExportNyelv::Cpp);
  if (!e.Hiba.empty()) {
    std::fprintf(hiba, "Hiba: %s\n", e.Hiba.c_str());
    return kKilepesSzintHiba;
  }
  const std::string& nev = python ? o.ExportPython : o.ExportCpp;
  std::ofstream f(nev, std::ios::binary | std::ios::trunc);
  f << e.Kod;
  // Closing flushes the buffer, so the test below also sees a late write failure.
  f.close();
  if (!f) {
    std::fprintf(hiba, "Hiba: Fájl (%s) írási hiba!\n", nev.c_str());
    return kKilepesMegnyitas;
  }
  return kKilepesRendben;
}
