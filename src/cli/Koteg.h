#pragma once
// Batch use of brevio-cli: check or run several projects (a teacher's folder
// of student projects), one result line per project and a summary, or the same
// as JSON for grading scripts.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Parancssor.h"

class TProgram;
class TProjekt;

// One error of a project where it stands: a check error or warning, or the
// run-time error.
struct TCliHiba {
  std::string Fajta;   // "konstans", "tipus", "valtozo", "utasitas", "figyelmeztetes", "futasi"
  std::string Modul;   // "Főprogram" or the subroutine (UTF-8); empty for constants and types
  int Sor = 0;         // the code line (from 1), or the table row of a declaration
  std::string Uzenet;  // UTF-8
};

// What one project gave.
struct TCliEredmeny {
  std::string Projekt;     // the file as given
  int Kod = 0;             // its exit status as a single project would give
  bool Megnyitva = false;  // false: the project or settings could not be opened
  int Hibak = 0;           // faulty constants, types, variables and lines
  int Figyelmeztetesek = 0;
  bool Idokorlat = false;  // stopped by --time-limit
  std::string Uzenet;      // the first error (UTF-8), empty when none; the whole opening reason
  std::string Tipp;        // its hint (UTF-8, "Tipp: ..."), empty when none
  std::vector<TCliHiba> HibaLista;  // every error and warning, then the run-time error
  std::string Kimenet;     // the start of the project's standard output (at most kKimenetKorlat bytes)
  long long KimenetBajt = 0;  // the whole standard output's length in bytes
};

// The batch JSON carries at most this much of each project's output.
inline constexpr long long kKimenetKorlat = 64 * 1024;

// After the check: the project was opened; the counts and the first error or
// warning from the lists the check left in p.
void EllenorzesEredmeny(const TProjekt& p, TCliEredmeny& e);
// After the run with exit status kod: the run-time error, if any.
void FutasEredmeny(const TProgram& p, int kod, TCliEredmeny& e);

// The machine-readable result word ("helyes", "futasi_hiba", ...).
const char* EredmenyKulcs(const TCliEredmeny& e, TCliParancs parancs);

// The result of one project in words, as its line shows it.
std::string EredmenySzoveg(const TCliEredmeny& e, TCliParancs parancs);

// The JSON document of every result and the summary (KotegJson.cpp).
std::string KotegJson(const std::vector<TCliEredmeny>& eredmenyek, TCliParancs parancs);

// The opening error box of a captured standard error without its caption,
// all of its lines.
std::string MegnyitasiOk(std::string hibaSzoveg);

// The start of a captured stream (at most kKimenetKorlat bytes) into
// e.Kimenet, its length into e.KimenetBajt.
void KimenetBeolvasas(std::FILE* f, TCliEredmeny& e);

// Checks or runs every project of o in turn: the output of each goes nowhere,
// its input is --input (the same for each) or empty; a run without
// --time-limit gets kKotegIdokorlat. Writes the lines (or the JSON) to ki.
// Returns the largest exit status of the projects.
int CliKoteg(const TCliOpciok& o, std::FILE* ki, std::FILE* hiba);

// One student's endless loop must not stall a whole folder.
inline constexpr double kKotegIdokorlat = 10.0;
