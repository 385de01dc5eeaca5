#pragma once
// The statement compiler: one prepared code line (indentation and compaction
// done, internal-coded) into one statement object or one error message.
// Subroutine header lines are not compiled here (see SzubrutinFej.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "utasitas/Utasitas.h"

class TKornyezet;

// Compiles line sor (0-based code-line index sorIndex) of module kodIndex
// (0: main program). Returns the error text; on success ut holds the new
// statement (its Melyseg is left for the caller). Empties p.FValtHiv first.
std::string UtSzintEll(TKornyezet& p, std::string_view sor, int kodIndex, int sorIndex,
                       std::unique_ptr<TUtasitas>& ut);

// A comma-separated list of whole variable references of module kodIndex.
// elemTipus: the element type description of a typed file (every reference
// must be of exactly that type), or empty (then only types 1, 2, 3, 5, 10 are
// accepted). zaroVesszoLehet: a trailing comma ends the list and sets
// zaroVesszo. Returns the error text.
std::string ValtHivListaEll(TKornyezet& p, std::string_view lista, int kodIndex, std::string_view elemTipus,
                            bool zaroVesszoLehet, TDinamikusKifRekTomb& valtHiv, bool& zaroVesszo);
