#pragma once
// Preparation of one source line (constants, types, code) before any other
// analysis: comments, quotes, character constants, brackets, the character
// repertoire, internal codes, indentation level and compaction.
#include <string>
#include <string_view>

struct TElokeszitettSor {
  std::string Sor;   // internal-coded
  int Szint = -1;    // indentation level, -1 when not computed or wrong
  std::string Hiba;  // internal-coded, empty when the line is correct
};

// sor is the user's UTF-8 line. Comment mode (used to find header and return
// lines) only removes comments and turns double quotes into CHR(1); it may not
// be combined with indentation or compaction. behuzasEgyseg is the settings'
// indentation unit.
TElokeszitettSor ForrasKodSorElokeszites(std::string_view sor, bool megjegyzesMod, bool behuzas,
                                        bool tomorites, int behuzasEgyseg);

// The compaction step on its own (internal-coded text): trims, then removes the
// spaces beside operators outside quoted text. Declarations compact the part
// after the identifier separately, so "A -1" keeps the space that separates it.
std::string Tomorites(std::string_view sor);
