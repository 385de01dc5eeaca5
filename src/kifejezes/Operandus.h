#pragma once
// Operands in expression text: cutting the literal beside an operator out of
// the text, writing a result back in its place, and replacing named constants
// by their values. Texts are prepared, internal-coded expression texts.
#include <string>
#include <string_view>

class TKornyezet;

// Outputs of OperandusKiszed.
struct TOperandus {
  std::string_view Szoveg;  // the operand as taken (a view into the expression)
  int Kezd = 0;             // its first and last 1-based position; 0 when nothing was taken
  int Veg = 0;
  bool Szokoz = false;      // one blank stood between the operator and the operand
  int Tipus = 0;            // the literal's ordinal; 0 when taken but not recognised
  std::string Hiba;         // "Hiányzó operandus!" or a set constant's message
};

// Cuts out the operand to the right (jobbra) or to the left of the operator
// occupying the 1-based positions s..e of kif. Returns false when o.Hiba is
// set; a taken but unrecognised operand returns true with o.Tipus 0.
bool OperandusKiszed(std::string_view kif, int s, int e, bool jobbra, TOperandus& o);

// Replaces the 1-based span tol..ig of kif by the result literal eredmeny of
// ordinal tipus, repairing the signs of a numeric result against the text
// before it (7-3*4 becomes 7-12, 7-3*-4 becomes 7+12). fiktivValtozo: the
// result is a fictitious variable's name, not a literal. Returns the 1-based
// position where the result starts in the new text.
int EredmenyBeiras(std::string& kif, int tol, int ig, int tipus, std::string_view eredmeny,
                   bool fiktivValtozo = false);

// Replaces every identifier of kif that names a simple constant (1..7, 67; a
// string constant only when no "[" follows) by its value's internal text.
// Array constants stay. False after a constant with a type but no value
// (reported as an internal inconsistency).
bool KonstansBehelyettesites(const TKornyezet& p, std::string& kif);
