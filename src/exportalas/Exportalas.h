#pragma once
// Code export: a correctly checked project as a Python 3 or C++ program a
// teacher would show. Subroutines become functions (output parameters as
// references in C++, returned values in Python), the main program becomes
// main, the comments of the code are carried over, arrays keep their
// 1-based indices, records become dataclasses or structs, and what the
// target language lacks comes from small helpers at the top of the file.
// The export reads the statements and prepared expressions of the last
// check; it never runs the program.
#include <string>

class TProjekt;

enum class TExportNyelv { Python, Cpp };

struct TExportEredmeny {
  std::string Kod;   // UTF-8 source text
  std::string Hiba;  // UTF-8: why the project cannot be exported; empty on success
};

// p must have been checked without errors.
TExportEredmeny KodExportalas(const TProjekt& p, TExportNyelv nyelv);
