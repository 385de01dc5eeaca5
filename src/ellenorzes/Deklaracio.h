#pragma once
// Declarations: the constants text into Konstansok, the types text into
// Tipusok, and each module's data structure table into its Valtozok, with
// the errors of every line and row in KonstHibak, TipusHibak and ValtHibak[m].
// The stages never stop at an error: each line or row is examined on its own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "projekt/Projekt.h"

// The two flags a syntax check accumulates over all its stages.
struct TSzintEllJelzok {
  bool Hiba = false;    // some error was recorded
  bool Uzenet = false;  // some warning was recorded
};

// Records hiba for entry k: the first error of a line or row stays, later
// ones are dropped; every recording sets the error flag. An index outside the
// list is an internal inconsistency.
void HibaRogzites(std::vector<std::string>& lista, int k, std::string_view hiba, TSzintEllJelzok& jelzok);
// Some entry is non-empty / how many are.
bool VanHiba(const std::vector<std::string>& lista);
int HibaDb(const std::vector<std::string>& lista);

// A declaration line split into its identifier and the rest.
struct TDeklaracioReszek {
  std::string Azon;
  std::string Maradek;       // trimmed
  bool Egyenloseg = false;   // split at "=" (an array constant or a misplaced "=")
};
// At the first space outside quoted text; failing that at the first "="
// outside quoted text; failing both the whole line is the identifier.
TDeklaracioReszek DeklaracioFelbontas(std::string_view sor);

// Creates the variable of a resolved description by its ordinal (11: text
// file, 12: typed file, otherwise a TValtozo with its value) and stores it in
// the list: appended when poz is -1 (or past the end), replacing entry poz
// otherwise. Returns it, or null when a typed-file description cannot be read.
TValtozo* ValtozoLetrehozas(const TProjekt& p, TLista<TValtozo>& lista, const std::string& azon,
                            std::string_view leiras, int poz, int tipSsz);

// Shows the "Hiba" column: "Hiba" in each row with an error, empty elsewhere.
void TablazatJeloles(TTablazat& t, const std::vector<std::string>& valtHibak);

// ---- the three stages, run in this order by the syntax check ----------------
// Konstansok back to the key-name constants, then one constant per line.
void KonstansokEllenorzese(TProjekt& p, TSzintEllJelzok& jelzok);
// Tipusok rebuilt; a record spans its header and the indented lines after it.
void TipusokEllenorzese(TProjekt& p, TSzintEllJelzok& jelzok);
// Every module's table in module order.
void ValtozokEllenorzese(TProjekt& p, TSzintEllJelzok& jelzok);
// One module's table: Valtozok[m] and ValtHibak[m] rebuilt, the table marked
// when a row is wrong.
void ModulValtozoinakEllenorzese(TProjekt& p, int m, TSzintEllJelzok& jelzok);

// Sum of the sizes of every variable of every module.
int64_t ValtozokHelyigenye(const TProgram& p);
