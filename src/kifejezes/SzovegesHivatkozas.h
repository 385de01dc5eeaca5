#pragma once
// A plain character or string variable as a reference (the target of a
// read), answered from its compiled program as the analyser answers it.
class TKodKif;
struct TKifEredmenyRek;

// True with er filled (the object, its value text, the variable's type and
// resolved description, as the analyser gives them; the value is not read)
// when k is one character or string variable; false for every other form,
// which the analyser resolves. Counts as a compiled evaluation.
bool SzovegesValtozoHivatkozas(const TKodKif& k, TKifEredmenyRek& er);
