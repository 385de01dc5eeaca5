#pragma once
// The debug log: a code page 1250 text file with CR LF line ends, truncated
// when the program starts and appended one line per event. Each line is
// written by opening, appending and closing the file, so the log is complete
// up to the last event even if the program dies. An empty path means no log.
#include <string>
#include <string_view>

#include "felulet/TFelulet.h"

// Creates the file empty (truncating it). On failure the error box
// "Nem sikerült a fájl (%s) létrehozása!" is shown and false returned.
bool DebugNaploLetrehozas(TFelulet& f, const std::string& utvonal);

// Appends one internal-coded line. On failure the error box
// "Nem sikerült a fájl (%s) bővítése!" is shown and false returned.
bool DebugNaploIras(TFelulet& f, const std::string& utvonal, std::string_view belsoSor);
