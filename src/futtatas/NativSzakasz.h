#pragma once
// Native stretches of a continuous run. The statements that run natively
// (futtatas/NativVegrehajtas.h: a one-target assignment, a condition, an
// else, a repeat, the step of an integer for loop under way) are prepared
// once per module into a compact table; a stretch then follows the
// statements' links through that table without the dispatcher, counting each
// as the step it is, and hands control back, with the statement it stops at
// arrived at exactly as the dispatcher's jump would leave it.
class TFuttato;

// Runs the current module's statements one after the other, at most maxLepes
// of them, while each runs natively; stops before any other statement, before
// one that declines at run time, at a stop request, at the module's end and
// before a breakpoint. Returns the steps taken. Only for a continuous run
// without step observers.
long NativSzakasz(TFuttato& f, long maxLepes);

// Forgets the prepared tables (a new run, a changed program).
void NativSzakaszAlaphelyzet(TFuttato& f);
