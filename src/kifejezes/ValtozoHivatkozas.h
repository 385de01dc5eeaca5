#pragma once
// Variable references: a variable, an array element, a character of a
// string, a record field, or a chain of these (A[I+1,2].NEV[3]). The
// resolution itself runs inside the expression analyser (TKifKiert); these
// are the free-standing tests and look-ups it and the statement compiler use.
// Texts are internal-coded; positions in the interface are 1-based.
#include <string>
#include <string_view>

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

// A fictitious variable of that name, or null.
TValtozo* FiktivValtozo(const TKornyezet& p, std::string_view nev);
// A fictitious variable, else a variable of module modul, else (from a
// subroutine) of the main program; null when none.
TValtozo* ValtozoKeresObj(const TKornyezet& p, std::string_view nev, int modul);
// The type ordinal of a variable (from its type, else from its value).
int ValtozoTipSsz(const TValtozo& v);
// The type ordinal of nev as a fictitious variable (fiktiv set), or as a
// variable of the module or the main program; 0 when none.
int ValtozoTipus(const TKornyezet& p, std::string_view nev, int modul, bool& fiktiv);

// Some declared record type has a field of that name; with ell the field
// must also be of type 5, 8 or 10 (indexable).
bool RekordMezoNev(const TKornyezet& p, std::string_view nev, bool ell);

// Class of identifier i standing at poz of t, right before an index bracket:
// 0 unknown, 1 constant, 2 variable, 3 record field, 4 own subroutine, 5 ambiguous.
int AzonositoBesorolas(const TKornyezet& p, std::string_view t, std::string_view i, int poz, int modul);
