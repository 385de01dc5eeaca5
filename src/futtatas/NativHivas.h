#pragma once
// Own subroutines run natively. In a continuous run, an expression whose
// calls reach only functions that the native statements can run whole
// (assignments, conditions, loops, integer for loops, return; simple
// variables, arrays of simple elements, input parameters) is evaluated in one
// go, and so is a procedure of that kind called by a statement of the main
// program or of a subroutine the interpreter runs (its array parameters and
// output parameters too): each call runs its body as one compiled program.
// The called modules' simple variables live in native slots while it runs,
// and the interpreter's rules hold (a callee keeps its values from call to
// call, a call gives its caller's values back when it can come back to its
// module). Nothing outside the called modules changes but through output
// parameters, so the order of the calls cannot show. Whenever a statement
// would need the text path (an error, a breakpoint, the stack limit, a stop
// request, a long call while the IDE waits), everything written is put back
// as it was and the interpreter does it the usual way, so every message and
// where it is reported stay as they are.
class TFuttato;
struct TKifRek;
struct TKifEredmenyRek;
class TEljarasHivasUtasitas;

// True with er filled (as the analyser fills it) when r was evaluated here.
bool NativHivasosKif(TFuttato& f, TKifRek& r, bool kifKelle, TKifEredmenyRek& er);

// A procedure called by a statement the interpreter runs (in the main
// program or a subroutine), run whole natively: its parameters bound as the
// text path binds them, its body as one compiled program. A call that can
// reach its caller's module again, or whose output is storage of a module it
// runs, is the text path's. True when the call is done (nothing else to do for it); false,
// with nothing changed, when the text path must make it.
bool NativEljarasHivas(TFuttato& f, TEljarasHivasUtasitas& u);

// Forgets what was learnt about the modules (a new run, a changed program).
void NativHivasAlaphelyzet(TFuttato& f);
