#pragma once
// Type descriptions ("típusleírás"): the type ordinals and their names, the
// classification of a description, its validation with every message and
// limit, the parses of the array, short-string and typed-file forms, record
// fields, storage sizes, and the type lists the declaration dialogs offer.
//
// Texts are internal-coded. Functions that must know the declared types or
// the constants take the project; a size part that is a constant expression
// is evaluated through p.KonstKifKiert (installed by the expression analyser;
// without it only literal sizes and constant names are understood).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TDeklaraciok;

// Type ordinals ("típussorszám").
enum TTipSsz : int {
  tsNincs = 0, tsEgesz = 1, tsValos = 2, tsKarakter = 3, tsLogikai = 4, tsSztring = 5,
  tsEgeszhalmaz = 6, tsKarakterhalmaz = 7, tsTomb = 8, tsRekord = 9, tsRovidSztring = 10,
  tsSzovFajl = 11, tsTipFajl = 12, tsSztringElem = 53, tsUreshalmaz = 67
};

inline constexpr int64_t kTipusMaxHelyigeny = 65536;  // bytes per type
inline constexpr int kTombDimMax = 300;               // elements per array dimension
inline constexpr int kSztringMaxHossz = 255;

// The simple ("ready") types 1..7.
inline bool KeszTip(int t) { return t >= tsEgesz && t <= tsKarakterhalmaz; }
// Allowed result types of an own function: 1..7, 10, 67.
inline bool FgvErtTipus(int t) { return KeszTip(t) || t == tsRovidSztring || t == tsUreshalmaz; }

// The name of ordinal 1..12 as offered in lists ("Egész" ... "Típusos fájl");
// empty for any other ordinal.
const std::string& TipusNev(int tipSsz);
// Name to ordinal: 1..12, or -1. The Kesz variant knows the first seven only.
int TipusNevSorszam(std::string_view nev);
int KeszTipusNevSorszam(std::string_view nev);

// While the text is the name of a declared type, replace it by that type's
// TipusLeiras. A chain that would not end (which the declaration check never
// lets into the list) is reported and cut.
std::string TipusFeloldas(const TDeklaraciok& p, std::string_view leiras);
// The same without copying: a view of either the argument or a TipusLeiras
// held by the project, so it lives as long as the shorter of the two.
std::string_view TipusFeloldasNezet(const TDeklaraciok& p, std::string_view leiras);

// Classification of a description already resolved: 1..12, or -1.
int FeloldottTipusSorszam(std::string_view leiras);
// Classification after TipusFeloldas: 1..12, or -1.
int TipusSorszam(const TDeklaraciok& p, std::string_view leiras);

// Result of validating a description. MezoIndex is the 1-based offending
// field of a record (-1: the record as a whole), 0 otherwise.
struct TTipusEllenorzes {
  std::string Hiba;  // empty when valid
  int MezoIndex = 0;
  bool Jo() const { return Hiba.empty(); }
};
TTipusEllenorzes TipusLeirasEllenorzes(const TDeklaraciok& p, std::string_view leiras, bool rekordLehet,
                                       bool fajlLehet);
// The fields of a record description: "A mező ..." messages, field indices.
TTipusEllenorzes RekordEllenorzes(const TDeklaraciok& p, std::string_view leiras);

// A size part "[s]": s an integer constant's identifier or a constant
// expression; its value must be 1..korlat. Empty on success, with ertek set.
std::string MeretEllenorzes(const TDeklaraciok& p, std::string_view meretResz, int korlat, int& ertek);

// An array description read into its parts.
struct TTombLeiras {
  int Dimenzio = 0;        // 1 or 2 (known once the first word is read)
  std::string ElemTipus;   // the element word as written (maybe a declared name)
  int ElemTipSsz = 0;      // ordinal of the element type
  std::string MeretSt1;    // "[s1]" and, for two dimensions, "[s2]"
  std::string MeretSt2;
  int Meret1 = 0;
  int Meret2 = 0;
};
// Empty on success.
std::string TombTipusElemzes(const TDeklaraciok& p, std::string_view leiras, TTombLeiras& t);
// "Sztring" (255) or "Sztring[n]"; empty on success.
std::string SztringTipusElemzes(const TDeklaraciok& p, std::string_view leiras, int& maxHossz);
// E + " típusú adatokból álló típusos fájl"; empty on success.
std::string TipFajlTipusElemzes(const TDeklaraciok& p, std::string_view leiras, std::string& elemTipus,
                                int& elemTipSsz);

// The description split at ";": element 0 is the head (identifier and
// "Rekord"), every further element one field (identifier, a blank, type).
std::vector<std::string> RekordMezok(std::string_view leiras);

// Size in bytes ("helyigény"). Unparsable arrays and short strings (which the
// validation refuses first) are internal-consistency reports and count 0.
int64_t Helyigeny(const TDeklaraciok& p, std::string_view leiras);
// "A típus helyigénye (%d) meghaladja a megengedett korlátot (%d)!" or empty.
std::string HelyigenyEllenorzes(const TDeklaraciok& p, std::string_view leiras);

// Type choice lists of the dialogs; kornyezet 1 "Típus", 2 "Tömb elemtípus",
// 3 "Rekord mező", 4 "Változó", 5 "Típusos fájl". Built-in names first, in
// ordinal order, then the fitting declared types in list order.
std::vector<std::string> TipusValasztek(const TDeklaraciok& p, int kornyezet);

