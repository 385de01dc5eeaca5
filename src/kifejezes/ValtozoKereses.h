#pragma once
// Looking up a name as the analyser sees it from one module: the fictitious
// variables an evaluation made, the module's variables, the main program's,
// and what an identifier before an index bracket denotes. Texts are
// internal-coded; positions are 1-based.
#include <string_view>

class TKornyezet;
class TValtozo;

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
// must also be of a string, array or short string type (indexable).
bool RekordMezoNev(const TKornyezet& p, std::string_view nev, bool ell);

// Class of identifier i standing at poz of t, right before an index bracket:
// 0 unknown, 1 constant, 2 variable, 3 record field, 4 own subroutine, 5 ambiguous.
int AzonositoBesorolas(const TKornyezet& p, std::string_view t, std::string_view i, int poz, int modul);
