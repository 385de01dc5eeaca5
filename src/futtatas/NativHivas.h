#pragma once
// Own-function calls run natively. In a continuous run, an expression whose
// calls reach only functions that the native statements can run whole
// (assignments to the function's own simple variables, conditions, loops,
// integer for loops, return; simple variables and input parameters only) is
// evaluated in one go: each call runs on the call stack of C++, the caller
// module's variables saved and restored around it as the interpreter's call
// stack would. Nothing outside the called modules changes, so the order of
// the calls cannot show. Whenever a statement would need the text path (an
// error, a breakpoint, the stack limit, a stop request, a long call while
// the IDE waits), the values of the called modules are put back as they
// were and the interpreter runs the expression the usual way, so every
// message and where it is reported stay as they are.
class TFuttato;
struct TKifRek;
struct TKifEredmenyRek;
class TEljarasHivasUtasitas;

// True with er filled (as the analyser fills it) when r was evaluated here.
bool NativHivasosKif(TFuttato& f, TKifRek& r, bool kifKelle, TKifEredmenyRek& er);

// A procedure called from the main program, run whole natively: its
// parameters bound as the text path binds them, its body as one compiled
// program. True when the call is done (nothing else to do for it); false,
// with nothing changed, when the text path must make it.
bool NativEljarasHivas(TFuttato& f, TEljarasHivasUtasitas& u);

// Forgets what was learnt about the modules (a new run, a changed program).
void NativHivasAlaphelyzet(TFuttato& f);
