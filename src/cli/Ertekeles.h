#pragma once
// brevio-cli grade FELADAT_MAPPA PROJEKT.txt...: every project is checked,
// then run on every test of the assignment (Feladat.h), each run in a child
// process on a fresh copy of the project's folder with the test's input and
// data files and the time limit; its output is compared with the expected
// one. The result is a table on standard output and, on request, CSV, JSON
// and HTML reports (ErtekelesJelentes.h).
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Feladat.h"
#include "cli/Koteg.h"
#include "cli/Parancssor.h"
#include "ertekeles/KimenetOsszevetes.h"

enum class TTesztAllapot { Jo, Rossz, FutasiHiba, Idokorlat, NemFutott };

struct TTesztEredmeny {
  TTesztAllapot Allapot = TTesztAllapot::NemFutott;
  double Pont = 0;
  std::string Kimenet;          // what the program printed (without the echo of input), at most kKimenetKorlat bytes
  long long KimenetBajt = 0;    // its whole length
  std::string Uzenet;           // the run-time error or why the test did not run
  std::vector<TCliHiba> Hibak;  // the run-time error with its module and line
  long long IdoMs = 0;          // wall-clock time of the run
  TOsszevetesEredmeny Elteres;  // the first differing line of a wrong output
};

struct TProjektErtekeles {
  TCliEredmeny Ellenorzes;      // the check: Projekt, counts, messages, errors
  bool EllenorzesMegszakadt = false;  // the check crashed or did not end
  std::vector<TTesztEredmeny> Tesztek;  // one per test of the assignment
  double Pont = 0;
};

struct TErtekeles {
  TFeladat Feladat;
  double IdoKorlat = 10;
  std::vector<TProjektErtekeles> Projektek;
};

// The machine-readable words of a result.
const char* TesztAllapotKulcs(TTesztAllapot a);
const char* EllenorzesKulcs(const TProjektErtekeles& p);

// The grade command. Exit status: 0 every project got every point, 1 some
// did not, 2 a usage error, an assignment that cannot be used or a report
// that cannot be written, 3 stopped by SIGINT or SIGTERM.
int CliErtekeles(const TCliOpciok& o, std::FILE* ki, std::FILE* hiba);
