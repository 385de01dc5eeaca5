#pragma once
// brevio-cli: the command line, and the commands behind it.
//   brevio-cli check PROJEKT.txt [--settings FILE.dta] [--debug-log FILE]
//   brevio-cli run   PROJEKT.txt [--settings FILE.dta] [--debug-log FILE]
//                                [--screen FILE] [--time-limit SECONDS]
//                                [--explain [MODULE:]LINE] [--trace VAR[,VAR...] --trace-file FILE.csv]
//   brevio-cli structogram PROJEKT.txt [MODUL] --svg FÁJL [--settings FILE.dta]
//   brevio-cli export PROJEKT.txt --python FÁJL | --cpp FÁJL [--settings FILE.dta]
// check and run also take --hints.
// and, for several projects at once (see Koteg.h),
//   brevio-cli check|run PROJEKT.txt... [--format text|json] [--input FILE] ...
// and the grading of an assignment (see Ertekeles.h),
//   brevio-cli grade FELADAT_MAPPA PROJEKT.txt... [--time-limit SECONDS] [-j N]
//                    [--csv FILE] [--json FILE] [--html FILE] [--format text|json]
//
// Module cli, a front end on top of the core (beside ide, never including
// it): owns the brevio-cli commands and their TFelulet. It may call any core
// module; it sets the project's source and folders, and leaves check and run
// state to the core's operations.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TProjekt;

enum class TCliParancs { Check, Run, Struktogram, Grade, Export };

struct TCliOpciok {
  TCliParancs Parancs = TCliParancs::Check;
  std::string Projekt;      // the (first) project file as given
  std::vector<std::string> Projektek;  // every project file, in order
  bool Json = false;        // --format json
  std::string Bemenet;      // --input: standard input from this file (run only)
  std::string Beallitasok;  // --settings, empty when not given
  std::string DebugLog;     // --debug-log
  std::string Kepernyo;     // --screen (run only)
  std::optional<double> IdoKorlat;  // --time-limit in seconds (run only)
  std::string Modul;        // structogram: the module, empty for the main program
  std::string Svg;          // structogram: --svg
  bool Folyamatabra = false;  // flowchart: the structogram command drawing a flowchart
  std::string ExportPython, ExportCpp;  // export: --python, --cpp
  std::string Magyarazat;      // --explain [MODULE:]LINE (run only)
  std::string Nyomkovetes;     // --trace VAR[,VAR...] (run only, with --trace-file)
  std::string NyomkovetesFajl; // --trace-file FILE.csv
  // grade (see Ertekeles.h): the assignment folder, the reports, -j
  std::string Feladat;
  std::string CsvFajl, JsonFajl, HtmlFajl;
  int Feladatok = 0;        // -j: parallel runs, 0 for one per core
  bool CsakLathato = false; // --visible-only: the hidden tests are left out
  // A run of grading: the program's file names stay in the project's folder
  // and the console's echo of input is not written.
  bool Ertekeles = false;
  bool Tippek = false;      // --hints: a hint after each message that has one
  bool Sugo = false;        // -h / --help
  bool Verzio = false;      // --version

  // Several projects, or the JSON form: one result line per project.
  bool Koteg() const { return Projektek.size() > 1 || Json; }
};

struct TCliEredmeny;

// Exit statuses of brevio-cli.
inline constexpr int kKilepesRendben = 0;
inline constexpr int kKilepesSzintHiba = 1;
inline constexpr int kKilepesMegnyitas = 2;  // also a usage error
inline constexpr int kKilepesFutasiHiba = 3;

// Parses the arguments after the program name. Returns the reason of a usage
// error (UTF-8), empty when the command line is correct.
std::string ParancssorElemzes(const std::vector<std::string>& args, TCliOpciok& o);

// The short usage text.
const char* HasznalatSzoveg();

// A core text as brevio-cli writes it: UTF-8, CHR(1) shown as a double quote,
// every "\r" a line end, other control characters as their symbols, and a
// line end at the end.
std::string CliSzoveg(std::string_view belso);

// The syntax check as the menu command runs it (automatikus false) or as the
// run commands do (true). Standard output gets the result message when one is
// due and, with errors, an empty line and the error overview. Returns the exit
// status: 0 correct, 1 errors or warnings, 3 when ki could not be written.
int CliEllenorzes(TProjekt& p, bool automatikus, std::FILE* ki);

// Runs the checked, correct project p continuously, the console on ki, input
// from be. Returns the exit status: 0 normal end (or nothing to run), 3 a
// run-time error or a stop (the time limit).
int CliFuttatas(TProjekt& p, const TCliOpciok& o, std::FILE* ki, std::FILE* hiba);

// The whole of brevio-cli: standard output to ki, messages to hiba, input from
// be. Returns the exit status.
int CliFo(const std::vector<std::string>& args, std::FILE* ki, std::FILE* hiba, std::FILE* be = stdin);

// One project as the parsed options o say (o.Projekt), after the command line
// was accepted. When eredmeny is given, it receives the counts and the first
// error of the project. Returns the exit status.
int CliProjekt(const TCliOpciok& o, std::FILE* ki, std::FILE* hiba, std::FILE* be,
               TCliEredmeny* eredmeny = nullptr);

// "brevio-cli VERSION".
std::string VerzioSzoveg();
