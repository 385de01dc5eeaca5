#pragma once
// Statements done on native values: an assignment, a condition or an
// integer for loop's step whose expressions hold no own-function call and
// compile (see kifejezes/KodKif.h) runs in one go, with no value text made.
// Each function returns false, with nothing changed, whenever the text path
// must run the statement instead: every result and every message stays the
// analyser's.
#include <cstdint>

#include "kifejezes/CelTarolas.h"
#include "kifejezes/EgeszSzabaly.h"

class TFuttato;
class TErtekadoUtasitas;
class TFeltetelesUtasitas;
class TForUtasitas;
class TAdat;
struct THely;
struct TErtek;
struct TLokalis;
enum class TAdatFajta : uint8_t;
struct TKifRek;
class TKodKif;

// The compiled form of r for the current module (compiled at its first use);
// null when r holds own-function calls or does not compile.
const TKodKif* KifRekKod(TFuttato& f, TKifRek& r);


// A fresh execution of a one-target assignment.
bool NativErtekadas(TFuttato& f, TErtekadoUtasitas& u);
// A fresh execution of a condition (if, else-if, while, until).
bool NativFeltetel(TFuttato& f, TFeltetelesUtasitas& u);
// The integer for loop's test after entering, and its step and test, when
// the loop variable, the end and the step are integers: false when the text
// path must do them. A step past the range sets h and changes nothing.
bool EgeszFeltetel(TFuttato& f, TForUtasitas& u);
bool EgeszLeptetes(TFuttato& f, TForUtasitas& u, TEgeszHiba& h);
// The step and test of an integer for loop under way, without the jump: kov
// is where it goes on; false when the dispatcher must take it.
bool FolyoForLepes(TForUtasitas& u, int& kov);
// The step and test of an integer for loop under way.
bool NativForLepes(TFuttato& f, TForUtasitas& u);
