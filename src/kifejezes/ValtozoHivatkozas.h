#pragma once
// Variable references: a variable, an array element, a character of a
// string, a record field, or a chain of these (A[I+1,2].NEV[3]). The
// resolution itself runs inside the expression analyser (TKifKiert); these
// are the free-standing tests it and the statement compiler use; the name
// look-ups they build on are in ValtozoKereses.h.
// Texts are internal-coded; positions in the interface are 1-based.
#include <string>
#include <string_view>

#include "kifejezes/ValtozoKereses.h"
#include "nyelv/Azonosito.h"

class TKornyezet;
class TValtozo;

// NOT AND OR DIV MOD IN, or the exponent letter E: words of an expression
// that are never names. Called for every identifier the analyser meets.
inline bool OperatorVagyE(std::string_view s) {
  switch (s.size()) {
    case 1: return s[0] == 'E';
    case 2: return s == "OR" || s == "IN";
    case 3: return s == "NOT" || s == "AND" || s == "DIV" || s == "MOD";
    default: return false;
  }
}

// The whole reference that starts with the identifier azon at poz: the
// identifier and every "[...]" and ".FIELD" after it. Returns the message
// ("Hiányzó mezőazonosító!") or empty; hivatkozas views into t and vegPoz is
// its last position.
std::string ValtHivKiszed(std::string_view t, std::string_view azon, int poz, std::string_view& hivatkozas,
                          int& vegPoz);

// The text is exactly one variable reference visible from module modul
// (a fictitious variable's name alone also counts). hiba gets the message of
// a reference that cannot even be cut out.
bool EgyValtozoHivatkozas(const TKornyezet& p, std::string_view t, int modul, std::string& hiba);
