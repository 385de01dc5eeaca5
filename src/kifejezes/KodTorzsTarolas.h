#pragma once
// The stores of a body (KodTorzs.h) that the evaluator keeps out of its loop:
// a whole record copied, and an element store its inline path declines.
// Each keeps what it overwrites to undo first, through the call handler in
// charge (none in a stretch, where nothing is undone); false, with nothing
// written, where the analyser must answer.
#include <cstddef>

class TAdat;
struct TErtek;
struct TKLepes;

// Record f into record c (of the same type, simple fields); kulso: c is
// bound to an output parameter.
bool TorzsRekordMasolas(TAdat* f, TAdat* c, bool kulso);
// Into an element of l.V: the indexes (one or two) on top, the value under
// them; sp: the stack's height after the value and the indexes are popped.
[[gnu::noinline]] bool TorzsElemTarolas(const TKLepes& l, TErtek* verem, size_t sp, bool kulso);
