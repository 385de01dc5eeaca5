#pragma once
// An expression of the checked program as a tree, for the code export. The
// statements keep their expressions as prepared texts (internal codes,
// CHR(1) around strings, "#" and the code for characters, no blanks beside
// operators); this reads such a text with the pseudocode's own operator
// levels (multiplicative, additive, NOT, AND, OR, then comparisons) and
// gives every node its type ordinal, so a writer can put the brackets and
// conversions the target language needs.
//
// Module exportalas, above the statement, project and check modules: it
// reads a checked project and is called by the front ends only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A type as the export sees it: the ordinal and the resolved description
// (arrays and records need it for their elements and fields).
class TDeklaraciok;

struct TExpTipus {
  int Ssz = 0;
  std::string Leiras;
};

enum class TExpFajta {
  Egesz,      // Szoveg: the digits
  Valos,      // Szoveg: the literal as written
  Karakter,   // Kod
  Logikai,    // Kod: 1 igaz
  Sztring,    // Szoveg: the contents (internal codes)
  Halmaz,     // Elemek: the members; Tartomanyok: pairs lo..hi (Gyerekek unused)
  HalmazKif,  // a set of computed members: Gyerekek the members and Tartomany nodes
  Tartomany,  // lo..hi in a HalmazKif: Gyerekek[0] and [1]
  Konstans,   // Szoveg: a named constant
  Valtozo,    // Szoveg: a variable; then selectors in Gyerekek via Index/Mezo
  Index,      // Gyerekek[0] the indexed, then one or two indexes
  Mezo,       // Gyerekek[0] the record, Szoveg the field
  Fuggveny,   // a standard function: Szoveg its name, Gyerekek the arguments
  SajatFgv,   // an own function: Szoveg its name, Gyerekek the arguments
  Elojel,     // Szoveg "-" or "+", Gyerekek[0]
  Nem,        // NOT, Gyerekek[0]
  Muvelet,    // Szoveg the operator ("*", "DIV", "=", "AND"...), two children
};

struct TExpKif {
  TExpFajta Fajta = TExpFajta::Egesz;
  std::string Szoveg;
  int Kod = 0;
  std::vector<int> Elemek;
  std::vector<std::pair<int, int>> Tartomanyok;
  std::vector<std::unique_ptr<TExpKif>> Gyerekek;
  TExpTipus Tipus;  // Ssz 53: one character of a string (as a target)
};

// What the parser asks about names.
struct TExpNevek {
  // A variable of the module (or of the main program), or nothing.
  std::function<std::optional<TExpTipus>(const std::string&)> Valtozo;
  // A named constant: its type.
  std::function<std::optional<TExpTipus>(const std::string&)> Konstans;
  // The value text of a simple named constant (for the members of set literals).
  std::function<std::string(const std::string&)> KonstansErtek;
  // The element type of an array constant.
  std::function<TExpTipus(const std::string&)> KonstansElem;
  // An own function: its result type.
  std::function<std::optional<TExpTipus>(const std::string&)> Fuggveny;
  // The declared constants and types (sizes and named types of descriptions).
  const TDeklaraciok* Dekl = nullptr;
};

// The element type of an array description and its dimension (0: not an array).
int TombElem(const TExpNevek& n, const std::string& leiras, TExpTipus& elem, int& meret1, int& meret2);
// The type of field mezo of a record description; Ssz 0 when there is none.
TExpTipus MezoTipus(const TExpNevek& n, const std::string& leiras, const std::string& mezo);
// The fields of a record description: (identifier, type) in order.
std::vector<std::pair<std::string, TExpTipus>> RekordMezoi(const TExpNevek& n, const std::string& leiras);
// A type of a description.
TExpTipus TipusLeirasbol(const TExpNevek& n, const std::string& leiras);

// Reads a prepared expression text; nullptr with hiba set when the text
// holds a form the export does not know.
std::unique_ptr<TExpKif> KifejezesOlvasas(const std::string& szoveg, const TExpNevek& n, std::string& hiba);

// Calls f for every node of k (k first).
void KifBejaras(const TExpKif& k, const std::function<void(const TExpKif&)>& f);
// The variable at the root of a reference (A of A[I].X), or empty.
std::string GyokerValtozo(const TExpKif& k);
