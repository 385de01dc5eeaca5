#pragma once
// What a syntax check reports: the result message and the error overview
// ("Hibák megtekintése"). Both are read from the error lists the check left in
// the project; texts are internal-coded, lines separated by "\r".
#include <string>

#include "felulet/TFelulet.h"

class TProjekt;

// At most this many lines of the overview are shown.
inline constexpr int kAttekintesMaxSor = 50;

// The result message of a check: the error box with the counts of faulty
// variables and lines, or the information about warnings or success.
struct TSzintEllEredmeny {
  TUzenetFajta Fajta = uzInf;
  std::string Szoveg;
};
TSzintEllEredmeny SzintEllEredmeny(const TProjekt& p, bool hiba, bool uzenet);

// The overview of every recorded error: constants, types, each module's
// variables (by table row) and code lines (numbered from 1).
std::string HibaAttekintes(const TProjekt& p);

// "Hibák megtekintése": the overview in an error box.
void HibakMegtekintese(TProjekt& p);
