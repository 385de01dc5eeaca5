#pragma once
// One job of the grading, done in a child process so that a crash, an
// endless check or a runaway program ends only that job: the check of a
// project, or one test run in a fresh copy of the project's folder (the
// submission itself is never written).
#include <string>
#include <vector>

#include "cli/Koteg.h"
#include "cli/Parancssor.h"

struct TFeladatTeszt;

struct TMunkaLeiras {
  std::string Projekt;       // the project file as given
  const TFeladatTeszt* Teszt = nullptr;  // null: the check
  std::string Mappa;         // the job's own empty folder (results, and the copy in it)
  std::vector<std::string> Kihagyando;  // folders not copied (the assignment, the jobs' root)
  double IdoKorlat = 10;     // seconds
  std::string Beallitasok;   // --settings
};

// What the parent reads back from a finished job's folder.
struct TMunkaEredmeny {
  TCliEredmeny E;            // E.Kimenet: the program's output, up to the compared size
  bool Kesz = false;         // the job wrote its result (else it crashed or was killed)
};

// Does the job in the calling (child) process and writes its results into
// m.Mappa. Never returns: ends the process.
[[noreturn]] void MunkaGyerekben(const TMunkaLeiras& m);

// The same in the calling process, where a system has no fork (Windows):
// writes the results and returns whether the job finished.
bool MunkaHelyben(const TMunkaLeiras& m);

// The job's results from its folder; the output is read up to maxKimenet bytes.
TMunkaEredmeny MunkaEredmenyOlvasas(const std::string& mappa, long long maxKimenet);
