#pragma once
// Operators of expression texts: the four levels the analyser applies to a
// bracket-free text of literals, the operand-type rules, the computations and
// their result literals, and the type-compatibility rule of assignments and
// parameters. Texts are internal-coded; positions are 1-based.
#include <functional>
#include <string>
#include <string_view>

#include "kifejezes/Operandus.h"

class TFelulet;

// One application of a binary operator found in a text: its operands (views
// into the searched text, valid until that text changes) and its span.
struct TMuveletAlkalmazas {
  std::string_view Muvelet;  // the operator as in the table ("*", "DIV", "<=", ...)
  int MuvPoz = 0;            // first position of the operator
  int Tol = 0;               // span of the application: left operand .. right operand
  int Ig = 0;
  TOperandus Bal;
  TOperandus Jobb;
};

// Applies the operator levels (multiplicative, additive, logical, relational, in that order,
// leftmost first within a level) to a bracket-free text of literals, rewriting it in place.
// Returns the error text (empty = success). f receives the overlong-concatenation warning (may be null).
// peldaErtekes: the operands are check-time stand-ins for values known only at
// run time, so an arithmetic fault (division by zero, overflow) gives the
// representative literal of the operation's result type instead of an error.
// lepes (may be null) sees t after every application, for the expression-steps view.
std::string MuveletSzintek(std::string& t, TFelulet* f, bool peldaErtekes = false,
                           const std::function<void(const std::string&)>* lepes = nullptr);

// Find the leftmost application of an operator of the level ("//" before "/",
// "<>" "<=" ">=" before "=" "<" ">" at the same position). False when the
// level has no operator left; true with hiba set when an operand is missing
// or a set operand is malformed.
bool MultiplikativMuvelet(std::string_view t, TMuveletAlkalmazas& a, std::string& hiba);
bool AdditivMuvelet(std::string_view t, TMuveletAlkalmazas& a, std::string& hiba);
bool RelacioMuvelet(std::string_view t, TMuveletAlkalmazas& a, std::string& hiba);

// Applies every NOT, then every AND, then every OR of t. Returns the error
// text; on error t is emptied.
std::string LogikaiMuveletek(std::string& t);

// Computes an application found by a level search: the result literal and its
// type ordinal, or the error text. f receives the concatenation warning.
std::string MuveletVegrehajtas(const TMuveletAlkalmazas& a, std::string& eredmeny, int& tipus, TFelulet* f);
// Same from an application text alone ("7 DIV 2", "5--3").
std::string MuveletVegrehajtas(std::string_view alkalmazas, std::string_view muvelet, std::string& eredmeny,
                               int& tipus, TFelulet* f);

// Whether the operator accepts operands of these type ordinals.
bool MuveletTipusEll(std::string_view muvelet, int bal, int jobb);
// Whether a value of type forras may be given where cel is wanted.
// valosEgeszre: a real may stand for an integer (assignments, own subroutines).
bool TipusKompatibilis(int cel, int forras, bool valosEgeszre);
// Whether the "+" or "-" at poz is a sign rather than a binary operator.
bool ElojelE(std::string_view t, int poz);   // poz 1-based
