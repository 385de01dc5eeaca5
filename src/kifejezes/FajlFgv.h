#pragma once
// The file functions FAJLVEGE, POZICIO and FAJLMERET: their argument is the
// name of a file variable of the current module, never an expression.
#include <string>
#include <string_view>

#include "kifejezes/StandardFgv.h"

class TFajlValtozo;

bool FajlFgvNev(std::string_view nev);

// The file variable named azon among the variables of module m only (a file
// parameter's entry holds the caller's object). Returns the message or empty.
std::string FajlValtozoKeres(const TKornyezet& p, std::string_view azon, int m, TFajlValtozo*& valt);

// The file-variable argument of the call nev(...) with "(" at nyitoPoz and
// ")" at csukoPoz (1-based). Returns the message or empty.
std::string FajlParameter(const TFgvKornyezet& k, std::string_view kif, std::string_view nev, int nyitoPoz,
                          int csukoPoz, TFajlValtozo*& valt);

// The whole call of a file function, as StandardFuggvenyKiertekeles.
std::string FajlFuggvenyKiertekeles(const TFgvKornyezet& k, std::string_view kif, std::string_view nev,
                                    int nyitoPoz, int csukoPoz, std::string& ert, int& tip);
