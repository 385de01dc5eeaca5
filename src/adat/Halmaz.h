#pragma once
// Set constants: "[" elements and intervals "]" over the codes 0..255, their
// reading and their internal text.
#include <bitset>
#include <string>
#include <string_view>

// A set value: bit k is set when the integer or character code k is a member.
using THalmaz = std::bitset<256>;

// Outputs of JoHalmazKonstans.
struct THalmazKonstans {
  std::string Hiba;          // the first message met, internal-coded; empty on success
  bool HalmazSzeru = false;  // the text has its brackets, so it looks like a set
  int Tipus = 0;             // 6 integer set, 7 character set, 67 "[]"; 0 on failure
  THalmaz KarHalmaz;         // filled for Tipus 7
  THalmaz EgeszHalmaz;       // filled for Tipus 6
};

// Reads a set constant (blanks anywhere are ignored). Success, or false with
// e.Hiba set (e.g. "Hiányzó szögletes zárójel!", "Nem megfelelő halmazelem (x)!").
bool JoHalmazKonstans(std::string_view s, THalmazKonstans& e);

// Succeed when JoHalmazKonstans gives 6 or 67 (resp. 7 or 67, exactly 67);
// pass on its message and looks-like-a-set flag, and give the map of their kind.
bool EgeszhalmazKonvertal(std::string_view s, THalmaz& h, std::string& hiba, bool& halmazSzeru);
bool KarakterhalmazKonvertal(std::string_view s, THalmaz& h, std::string& hiba, bool& halmazSzeru);
bool UreshalmazKonvertal(std::string_view s, std::string& hiba, bool& halmazSzeru);
// Short forms for callers that need only the map.
bool EgeszhalmazKonvertal(std::string_view s, THalmaz& h);
bool KarakterhalmazKonvertal(std::string_view s, THalmaz& h);

// Internal set texts: "[1..3,5]", "[#97..#99,#101]", "[]" for the empty set.
std::string EgeszhalmazToStr(const THalmaz& h);
std::string KarakterhalmazToStr(const THalmaz& h);
// One run of members: "lo," or "lo..hi,", written as "#code" when karakter.
// A negative bound or hi below lo is an internal-consistency report (gives "").
std::string HalmazelemSorozatToStr(int also, int felso, bool karakter);
