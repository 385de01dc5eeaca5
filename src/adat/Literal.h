#pragma once
// Literal forms of the simple values in expression text and their
// conversions. Texts are internal-coded (one byte a character, CHR(1) the
// string delimiter). These run at every step of the expression analyser, so
// they take views, allocate only for their results, and use no locale.
//
// Sets live in kifejezes/Halmaz.h, array constants in kifejezes/TombKonstans.h;
// both are included here so one include gives every literal form.
#include <cstdint>
#include <string>
#include <string_view>

// Type ordinals of the literal kinds.
enum TLiteralTipus : int {
  ltNincs = 0, ltEgesz = 1, ltValos = 2, ltKarakter = 3, ltLogikai = 4,
  ltSztring = 5, ltEgeszhalmaz = 6, ltKarakterhalmaz = 7, ltTomb = 8,
  ltRovidSztring = 10, ltUreshalmaz = 67
};

// Whole text to a 32-bit integer: optional leading blanks, sign, decimal
// digits, or "0x"/"0X" and hex digits; no "$"/"x"/"X" first, nothing left over.
bool EgeszKonvertal(std::string_view s, int32_t& ertek);
// As EgeszKonvertal, and the value must be 0..255.
bool BajtKonvertal(std::string_view s, int32_t& ertek);
// Decimal text of an integer, "-" when negative.
std::string EgeszToStr(int64_t x);

// Whole text to a double ("." separator, optional exponent); plain variant.
bool ValosKonvertal(std::string_view s, double& ertek);
// As above; on failure hiba is "Valós szám túlcsordulás!" or
// "Valós szám konvertálási hiba!" (internal-coded).
bool ValosKonvertal(std::string_view s, double& ertek, std::string& hiba);
// Internal real text: 15 significant digits, e.g. "3.14000000000000E+0000",
// "-5.00000000000000E-0002"; "+Inf", "-Inf", "Nan" for the special values.
std::string ValosToStr(double x);
// Output text of an internal real text: the ValosToStr form when normalAlak,
// otherwise fixed-point with tizJegyek (1..16) decimals, rounded half away
// from zero. A text that is not a real gives an internal-consistency report
// and is returned unchanged.
std::string ValosKiirasSzoveg(std::string_view valosSt, bool normalAlak, int tizJegyek);

// "#" and a code 0..255 (2..4 characters), or apostrophe, character,
// apostrophe; gives the internal character code.
bool KarakterKonvertal(std::string_view s, unsigned char& kod);
// "#" and the decimal code, e.g. "#65".
std::string KarakterToStr(unsigned char kod);

// Exactly "igaz" (true) or "hamis" (false), case-sensitive.
bool LogikaiKonvertal(std::string_view s, bool& ertek);
// "igaz" or "hamis".
std::string_view LogikaiToStr(bool b);

// CHR(1) content CHR(1) with at most 255 characters and no CHR(1) inside, or
// a character literal (its one character); gives the content.
bool SztringKonvertal(std::string_view s, std::string& tartalom);
// The test of SztringKonvertal alone, without building the content.
bool SztringLiteral(std::string_view s);
// CHR(1) + content + CHR(1).
std::string SztringToStr(std::string_view tartalom);

// Representative literal of a simple type ordinal (1..7; 10 counts as 5),
// stood in for values at check time. Empty for any other ordinal.
std::string_view PeldaErtek(int tipus);

#include "adat/Halmaz.h"
#include "adat/TombKonstans.h"
