#pragma once
// Calls of the program's own subroutines: the procedure-call and return
// statements, the start of a call with its parameter transfer, the end of a
// call with the restoring of the caller's variables, and the evaluation step
// of a prepared expression (TFuttato::KifRekKiertekeles), which runs an
// own-function call as a subroutine and substitutes its result into the text.
//
// Each statement function returns the run-time error text (empty = fine) and
// moves the run on once the statement is complete.
#include <string>
#include <string_view>
#include <vector>

#include "kifejezes/UKifKiert.h"

class TFuttato;
class TProjekt;
class TVeremElem;
class TEljarasHivasUtasitas;
class TReturnUtasitas;
struct TSzubrutinFejRec;

// Starts the call h (the subroutine's name and its bracketed actual
// parameters) from the current statement: pushes the stack element (for a
// function with the state of the calling record r, null for a procedure)
// and transfers the parameters. r's text goes with the element rather than a
// copy of it (r.SzovegHivasban) and comes back with the result. The current
// statement is not changed: the caller then makes the callee's header
// current. Returns the run-time error.
std::string SzubrutinHivasKezdes(TFuttato& f, std::string_view h, TKifRek* r);

// Ends the call on the top of the stack and makes the caller current again.
// A procedure's element is always popped, a function's only with
// popMindenkeppen (otherwise it stays, holding the result for the calling
// expression). Returns an error text (only internal-consistency cases).
std::string SzubrutinHivasBefejezes(TFuttato& f, bool popMindenkeppen);

// The result of the finished function call on the top of the stack: true
// with its value text and type ordinal; false (empty, 0) when none waits.
bool SajatFgvEredmeny(const TFuttato& f, std::string& erSt, int& erTip);

// The procedure-call statement (TEljarasHivasUtasitas itself, not the file
// procedures derived from it).
std::string EljarasHivasVegrehajtas(TFuttato& f, TEljarasHivasUtasitas& u);
// The return statement: the function's result goes to the top element.
std::string ReturnVegrehajtas(TFuttato& f, TReturnUtasitas& u);

// Empties the call stack at the start and at the end of a run; output and
// file parameters are themselves again.
void VeremUrites(TFuttato& f);

// The parameter transfer of a call from module hivo: the actual-parameter
// texts against the header's formal parameters, in two passes. File
// parameters are bound to the caller's file variables, recorded in e.
// Returns the run-time error.
std::string ParameterAtadas(TProjekt& p, int hivo, const TSzubrutinFejRec& fej,
                            const std::vector<std::string>& aktualis, TVeremElem& e);
