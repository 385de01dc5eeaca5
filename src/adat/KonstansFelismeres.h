#pragma once
// Recognising a literal: which kind a whole text is, and its normalised text.
#include <string>
#include <string_view>

// Result of recognising a literal (or of evaluating a constant expression).
struct TKonstansFelismeres {
  int Tipus = 0;       // type ordinal; 0 when not recognised
  std::string Szoveg;  // normalised text (sets in their internal form)
  std::string Hiba;    // message, internal-coded; empty when none
};

// Seam to the expression analyser: evaluates a constant expression at check
// time in the main program's context (value wanted) and fills e with the
// result's ordinal, text and message. The analyser provides the implementation;
// recognisers given no evaluator treat a non-literal as not recognised.
class TKonstKifKiertekelo {
 public:
  virtual ~TKonstKifKiertekelo() = default;
  virtual void KonstKifKiert(std::string_view kif, TKonstansFelismeres& e) = 0;
};

// Tries integer, real, character, logical, string, integer set, character
// set, empty set, then (tombLehet) an array constant, then (kiert given) a
// constant expression. Returns e.Tipus. A set-looking text that fails gives
// its message with ordinal 0.
int KonstansFelismeres(std::string_view st, TKonstansFelismeres& e, bool tombLehet = false,
                       TKonstKifKiertekelo* kiert = nullptr);
