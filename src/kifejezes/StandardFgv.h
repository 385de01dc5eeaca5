#pragma once
// The standard functions of the language: argument reading, type checks,
// the check-time example literal and the run-time value.
#include <string>
#include <string_view>
#include <vector>

class TKornyezet;

// The analysing context of a call.
struct TFgvKornyezet {
  TKornyezet& p;
  bool SzintEll;    // check time: only the types matter, results are example literals
  bool KonstKifIn;  // inside a constant expression: only some functions are allowed
  int KodIndex;     // module whose variables the arguments see
};

// Evaluates the call nev(...) whose "(" is at nyitoPoz and ")" at csukoPoz (1-based) in kif; the
// arguments contain no brackets any more. Gives the result literal and type, or returns the error text.
std::string StandardFuggvenyKiertekeles(const TFgvKornyezet& k, std::string_view kif, std::string_view nev,
                                        int nyitoPoz, int csukoPoz, std::string& ert, int& tip);

// Check-time test of BILLBE (fajta 1) or JELBE (fajta 2) arguments; returns the message.
std::string BillKezParameterEll(const TFgvKornyezet& k, int fajta, const std::vector<std::string>& parameterek);

// s padded on the right (JobbraTolt) or left (BalraTolt) with c up to hossz characters;
// a longer s is returned unchanged.
std::string JobbraTolt(std::string_view s, char c, int hossz);
std::string BalraTolt(std::string_view s, char c, int hossz);

// ROUND's rounding: half to even, independent of the floating-point rounding mode.
double KerekitesParosra(double x);
