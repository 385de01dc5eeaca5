#pragma once
// Subroutine headers: the header line of every subroutine module becomes its
// TSzubrutinFejUtasitas with the formal parameters; a subroutine whose last
// line is a return is a function, typed in dependency order; the kinds of a
// subroutine's variables are checked against its parameter list. These run
// as three stages of the syntax check, after the tables and before the code
// lines. Prepared texts are internal-coded; code lines are the user's UTF-8.
#include <string>
#include <string_view>
#include <vector>

#include "ellenorzes/Deklaracio.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

// A code line found by a search, prepared with indentation and compaction.
struct TTalaltSor {
  int Index = -1;    // 0-based code-line index, -1 when there is none
  std::string Sor;   // prepared text
  int Szint = 0;     // indentation level
  std::string Hiba;  // preparation error (or the search's own message)
};

// The first line that prepares to a non-empty text or fails to prepare.
TTalaltSor FejsorKereses(const std::vector<std::string>& kod, int behuzasEgyseg);

// The formal parameter list of header text h after identifier x, for
// module m. Returns the error text.
std::string FormalisParameterLista(const TProjekt& p, std::string_view h, std::string_view x, int m,
                                   TFormParTomb& formPar, TDinamikusLogikaiTomb& formParOut);

// The return line of a function: the last line (from the end down to line 1)
// that prepares non-empty, when it begins with "return". Index -1: no return
// line. Hiba: the preparation error of the line where the walk stopped, or
// the message of a return that does not begin the line.
TTalaltSor UtolsoReturnSor(const std::vector<std::string>& kod, int behuzasEgyseg);

// The first line 1 .. utolso-1 that contains "return" outside quoted text
// (prepared in comment mode, lines that fail to prepare skipped); -1 if none.
int KorabbiReturnSor(const TProjekt& p, int m, int utolso);

// A formal parameter of that identifier is in the list.
bool FormalisParameter(std::string_view azon, const TFormParTomb& formPar);

// The three stages, in this order.
void SzubFejekSzintEll(TProjekt& p, TSzintEllJelzok& jelzok);
void SajatFuggvenyekTipusMeghatarozasa(TProjekt& p, TSzintEllJelzok& jelzok);
void SzubValtJellegEllMind(TProjekt& p, TSzintEllJelzok& jelzok);
// The kind rules of module m's table against its header.
void SzubValtJellegEll(TProjekt& p, int m, const TSzubrutinFejRec& fej, TSzintEllJelzok& jelzok);

// Fresh variables of module m with the same identifiers, type descriptions
// and values, in list order (a call's saved activation); empty for m = 0.
TLista<TValtozo> ValtozoMasolatok(const TProjekt& p, int m);
