#pragma once
// Compiled expressions. An expression text that holds no own-function call is
// compiled once, for the module it runs in, into a typed postfix program over
// resolved variables and constants, and evaluated on native values: integers
// by the integer rules, reals rounded to 15 digits after every operation as
// the analyser's text forms round them, logical values. The forms handled are
// numbers, logical values, simple variables and constants, elements of one-
// and two-dimensional arrays, the arithmetic, logical and comparison
// operators, signs, brackets, and ABS, SQR, SQRT.
//
// Whenever the result could differ from the rewriting analyser's (any other
// form or type, an undefined value, an index out of range, overflow, division
// by zero, a value at the integer range's lower end) evaluation declines and
// the analyser runs as always, so every result and every message stays the
// analyser's.
#include <memory>
#include <string_view>

class TProjekt;
struct TKifEredmenyRek;
class TKodKif;

// Compiles kif (prepared text) for module kodIndex; null when the form is not
// handled. The program refers to the module's variables: it lives as long as
// the checked program it was compiled from.
std::shared_ptr<const TKodKif> KodKifForditas(const TProjekt& p, std::string_view kif, int kodIndex);

// Evaluates a compiled expression; true with er filled exactly as the
// analyser fills it, false when the analyser must answer. Without kifKelle
// only a single reference is taken, and its value object is the result.
bool KodKifKiertekeles(const TKodKif& k, const TProjekt& p, bool kifKelle, TKifEredmenyRek& er);
