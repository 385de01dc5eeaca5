#pragma once
// Expression steps for a paused run: how the next step of the current
// statement will evaluate its expressions, and how a selected expression
// evaluates with the current values. Both come from the rewriting analyser
// (KifKiertLepesekkel) and leave the run exactly as it was.
#include <string>
#include <string_view>
#include <vector>

#include "kifejezes/KifLepesek.h"

class TFuttato;

// The value expressions of the current statement in the order it evaluates
// them (variable references that only receive a value are left out), each
// with its steps. An expression already evaluated by this execution shows its
// text and value; one waiting for an own function's result continues with it
// when the result has arrived, otherwise its steps end at the call. Empty
// when no run is paused on a statement.
std::vector<TKifLepesSor> AktUtasitasKifLepesei(TFuttato& f);

// The steps of a selected expression (UTF-8, as in the editor) in module
// modul with the current values. The check's message, if the text is no
// correct expression there, is the only row.
TKifLepesSor KijeloltKifLepesei(TFuttato& f, int modul, std::string_view kifUtf8);
