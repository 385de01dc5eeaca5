#pragma once
// brevio-cli: the command line, and the commands behind it.
//   brevio-cli check PROJEKT.txt [--settings FILE.dta] [--debug-log FILE]
//   brevio-cli run   PROJEKT.txt [--settings FILE.dta] [--debug-log FILE]
//                                [--screen FILE] [--time-limit SECONDS]
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

class TProjekt;

enum class TCliParancs { Check, Run };

struct TCliOpciok {
  TCliParancs Parancs = TCliParancs::Check;
  std::string Projekt;      // the project file as given
  std::string Beallitasok;  // --settings, empty when not given
  std::string DebugLog;     // --debug-log
  std::string Kepernyo;     // --screen (run only)
  std::optional<double> IdoKorlat;  // --time-limit in seconds (run only)
  bool Sugo = false;        // -h / --help
};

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

// What was read: the project name, the sizes of the constants and types
// texts, and each module with its table rows and code lines (UTF-8).
std::string ProjektOsszegzes(const TProjekt& p);

// The whole of brevio-cli: standard output to ki, messages to hiba. Returns the
// exit status.
int CliFo(const std::vector<std::string>& args, std::FILE* ki, std::FILE* hiba);
