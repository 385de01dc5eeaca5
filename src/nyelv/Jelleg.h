#pragma once
// The variable kind ("jelleg") of a table row: one, two or all three of the
// letters I (input), M (working), O (output), separated by commas, none
// repeated. The cell text is ASCII when valid, so UTF-8 and internal-coded
// texts are handled alike.
#include <string>
#include <string_view>

// True for I, M, O, two of them in either order ("O,I") or all three in any order.
bool JellegEll(std::string_view s);
// The form a kind read from a table text takes: a descending pair is put in
// ascending order ("O,I" -> "I,O") and any three-letter kind becomes "I,M,O".
// Other texts are returned unchanged.
std::string JellegNormalalak(std::string_view s);
// True when betu stands at one of the letter positions (1st, 3rd, 5th character).
bool JellegbenVan(std::string_view s, char betu);
// The kind brings a value in (contains I) / takes a value out (contains O).
inline bool JellegInput(std::string_view s) { return JellegbenVan(s, 'I'); }
inline bool JellegOutput(std::string_view s) { return JellegbenVan(s, 'O'); }
