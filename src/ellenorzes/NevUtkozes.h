#pragma once
// The duplicate rule between the name classes: a declared identifier must not
// repeat a constant, type, variable or subroutine it could be confused with.
// Texts are internal-coded.
#include <string>
#include <string_view>

#include "kifejezes/Kornyezet.h"
#include "nyelv/Azonosito.h"

// fajta: 1 constant, 2 type, 3 variable, 4 subroutine. True when s clashes with
// an existing name; uzenet is then the specific message. With csakEzt only the
// list of that kind is searched.
bool MarLetezo(const TKornyezet& p, std::string_view s, int fajta, int m, bool csakEzt, std::string& uzenet);
// Identifier of a declaration: form, reserved words, then clashes.
bool DeklaraltAzonositoEll(const TKornyezet& p, std::string_view s, bool hosszEll, int fajta, int m,
                           std::string& hiba);
