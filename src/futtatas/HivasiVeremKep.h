#pragma once
// What the "Hívási verem" pane shows of a run, for every front end: the
// active calls from the innermost outward, each with its module, the line
// being executed or waiting for the call's return, and its parameters'
// values. Only read from the interpreter's state.
#include <string>
#include <vector>

class TFuttato;

// One active call (texts in UTF-8).
struct THivasAdat {
  int Modul = 0;
  int Sor = -1;             // 0-based code line, -1 when unknown
  std::string ModulNev;
  std::string Parameterek;  // "N: 3, M: 1"
};

// The active calls of a run, innermost first; empty when nothing runs.
std::vector<THivasAdat> HivasiVeremAdatai(const TFuttato& f);
