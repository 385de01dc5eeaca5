#pragma once
// The whole-project syntax check: rebuilds the constants, types and
// variables, checks the subroutine headers and types the own functions,
// compiles every code line, links each module's statements into blocks,
// records every error against its line or table row and reports the outcome.
// It never stops early; every stage runs. Its progress goes to the debug log
// (p.DebugFajl).
//
// Module ellenorzes, above projekt: owns the syntax check and its stages
// (declarations, name clashes, subroutine headers, code lines, the error
// overview). It writes the project's derived lists and calls everything
// below; only the run and the front ends call it.
#include <optional>
#include <string>
#include <vector>

#include "ellenorzes/HibaAttekintes.h"

class TProjekt;
class TUtasitas;
class THivasKereso;

// automatikus: started by a run command (then only errors are reported).
// With eredmeny given, the result message that is due is stored there instead
// of being shown (the command-line front end prints it).
void SzintaktikaiEllenorzes(TProjekt& p, bool automatikus, std::optional<TSzintEllEredmeny>* eredmeny = nullptr);

// The names of every own function (a subroutine whose header says it is a
// function), whose calls are counted.
std::vector<std::string> SajatFgvMintak(const TProjekt& p);
// Sets SajatFgvDb in every expression record of the statement: the number of
// calls of the own functions (HivasDb over their names, SajatFgvMintak), so
// T is not counted in SQRT(.
void SajatFgvDbBeallitas(const THivasKereso& fgvek, TUtasitas& u);
