#pragma once
// Lexical helpers shared by the whole front end and the analyser: trimming,
// searching outside quoted text, bracket matching, the character model
// (Hungarian letters, internal codes, printable characters) and case mapping.
//
// Unless noted otherwise, texts are internal-coded (one byte a character,
// CHR(1) delimits strings). Positions are 1-based, 0 meaning "none".
//
// Module nyelv, above felulet: owns the lexical level (source-line
// preparation, these helpers, identifiers and the reserved words, the kind
// letters) and the keyed lists (TLista). It knows no declared name; what a
// name means is decided higher up.
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

#include "nyelv/SorElokeszites.h"

// Quoted-text state while walking a text from its start: CHR(1) opens and
// closes a string unless a character constant is open, an apostrophe opens
// and closes a character constant unless a string is open.
struct TIdezetAllapot {
  bool Sztring = false;
  bool Karakter = false;
  bool Kivul() const { return !Sztring && !Karakter; }
  void Lep(char c) {
    if (c == '\1' && !Karakter) Sztring = !Sztring;
    else if (c == '\'' && !Sztring) Karakter = !Karakter;
  }
};

// ---- trimming and spaces ----------------------------------------------------
// Only the space character counts; tabs and other blanks are ordinary characters.
std::string_view TrimRight(std::string_view s);
std::string_view TrimLeft(std::string_view s);
std::string_view Trim(std::string_view s);
bool Ures(std::string_view s);
int VezetoSzokozok(std::string_view s);
size_t VezetoSzokozHossz(std::string_view s);
std::string SzokozokTorlese(std::string_view s);

// ---- searching outside quoted text ------------------------------------------
// Quoted text is a CHR(1) string or a 'x' character constant, tracked from the
// start of the text. A pattern containing CHR(1) is searched plainly from 1.
int PosKivul(std::string_view minta, std::string_view szoveg, int start = 1);
// Non-overlapping occurrences found by repeated PosKivul searches.
int ElofordulasDb(std::string_view minta, std::string_view szoveg);
// Calls of the subroutine named nev in szoveg: nev as a whole identifier (no
// identifier character before it) followed directly by "(", outside quoted
// text, so T is not found in SQRT(.
int HivasDb(std::string_view nev, std::string_view szoveg);
// True when "/*" or "*/" occurs outside quoted text.
bool VanMegjegyzesJel(std::string_view szoveg);

// ---- brackets -------------------------------------------------------------------
char CsukoPar(char nyito);  // '(' -> ')', '[' -> ']'; otherwise Ejnye and ' '
char NyitoPar(char csuko);  // ')' -> '(', ']' -> '['; otherwise Ejnye and ' '
// Brackets of both kinds nest at most this deep in any text the analyser
// takes: its parsers recurse per level, and no line may exhaust the stack.
inline constexpr int kMaxZarojelMelyseg = 100;
// The deepest nesting of '(' and '[' outside strings (unmatched closers are
// ignored here).
int ZarojelMelyseg(std::string_view szoveg);
// The check error for a text nested deeper than kMaxZarojelMelyseg.
const std::string& TulMelyZarojelezes();
// The longest source text (a code or constants line without its comments, a
// table cell) that is checked: the analyser rewrites its text once per
// operator and per own-function call, so its time grows with the square of
// the length; this keeps every line's check and run short.
inline constexpr int kMaxForrasSorHossz = 16384;
const std::string& TulHosszuSor();
// Position of the closer matching the first character ('(' or '['), strings
// skipped, brackets of the other kind ignored; 0 if unmatched.
int ParosCsuko(std::string_view szoveg);
// The text from the '[' at poz to its matching ']' inclusive; csukoPoz is the
// closer's position. Unmatched: empty and 0; no '[' at poz: Ejnye, empty and 0.
std::string SzogletesResz(std::string_view szoveg, int poz, int& csukoPoz);

// First run of 'a'..'z' outside strings that is not "igaz" or "hamis"; empty if none.
std::string ElsoKisbetusSzo(std::string_view szoveg);

// ---- character model --------------------------------------------------------------
// These take Unicode code points; since the internal codes of Ő Ű ő ű (213 219
// 245 251) are Hungarian letters too, they work on internal codes as well.
bool MagyarKisbetu(char32_t c);
bool MagyarNagybetu(char32_t c);
bool MagyarBetu(char32_t c);
// 32..126 or a Hungarian letter (internal codes 0..255).
bool Nyomtathato(int kod);
// The other-case partner of a Hungarian letter; every other character unchanged.
char32_t BetuAtalakitas(char32_t c, bool nagyra);
// First character upper case, the rest lower case (UTF-8 in and out).
std::string NagyKezdobetus(std::string_view utf8);
// Same on an internal-coded text.
std::string NagyKezdobetusBelso(std::string_view belso);

// Code points to internal codes. A code point above 255 other than Ő Ű ő ű is
// reported through Ejnye and replaced by '?' (it cannot be kept in one byte).
std::string BelsoKodokra(std::u32string_view s);
// Internal codes to code points (213 219 245 251 back to Ő Ű ő ű).
std::u32string MegjelenitoKodokra(std::string_view belso);

// ---- allowed characters -------------------------------------------------------------
// An allowed set is a bitset over code points 0..255 plus a list of extra code
// points (for the letters above 255). A code point above 255 is allowed only
// when it is among the extras.
using TKarakterHalmaz = std::bitset<256>;
TKarakterHalmaz KarakterTartomany(int tol, int ig);  // codes tol..ig inclusive
// Source lines: CHR(1) and 32..126, with the Hungarian letters as extras.
const TKarakterHalmaz& ForrasSorHalmaz();
inline constexpr std::u32string_view kForrasSorExtra = U"ÁÉÍÓÖŐÚÜŰÕÛáéíóöőúüűõûŐŰőű";
// Project files and saved texts: 0..255, with Ő Ű ő ű as extras.
const TKarakterHalmaz& ProjektFajlHalmaz();
inline constexpr std::u32string_view kProjektFajlExtra = U"ŐŰőű";

// First character that is neither in the set nor among the extras (VanRosszKarakter);
// nullopt when every character is allowed.
std::optional<char32_t> VanRosszKarakter(std::u32string_view s, const TKarakterHalmaz& halmaz,
                                         std::u32string_view extra);
// 1-based position of that character, 0 when every character is allowed.
int RosszKarakterPoz(std::u32string_view s, const TKarakterHalmaz& halmaz, std::u32string_view extra);
