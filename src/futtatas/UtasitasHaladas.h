#pragma once
// A statement's progress over its expression records, one dispatcher call at
// a time. Control arriving at a statement (ElsoVegrehajtas) resets its records
// and starts AktIndex at 1; a call evaluates record AktIndex, which takes
// several calls while own functions run; once its records are done the
// statement acts and jumps to its successor (TFuttato::Ugras). Statements
// differ only in when they act: in the call after the one that finished the
// last record (console and screen output, for), in that same call (the
// text-file write), or record by record within one call (input).
#include <span>
#include <string>

#include "kifejezes/UKifKiert.h"

class TFuttato;
class TUtasitas;

// On the first call after arrival: every record back to unevaluated and, if
// given, *aktIndex to 1. True on that call.
bool Erkezes(TUtasitas& u, std::span<TKifRek> rekordok, int* aktIndex = nullptr);

// Evaluates record aktIndex (1-based). True when it has its value (aktIndex
// then moved on); false when the statement must return hiba now (empty while
// an own function runs).
bool RekordKiertekeles(TFuttato& f, std::span<TKifRek> rekordok, int& aktIndex, bool kifKelle, std::string& hiba);
