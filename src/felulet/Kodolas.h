#pragma once
// Character encodings at the edges of the core: UTF-8 (the user's text and
// every display text), Unicode code points, code page 1250 (project files and
// program text files) and the internal character codes (one byte a character;
// Ő Ű ő ű at 213 219 245 251, every other character keeps its value <= 255).
#include <optional>
#include <string>
#include <string_view>

// UTF-8 to code points. Malformed bytes become U+FFFD, so nothing is lost silently.
std::u32string Utf8ToUnicode(std::string_view utf8);
std::string UnicodeToUtf8(std::u32string_view u);
void UnicodeHozzafuz(std::string& utf8, char32_t c);

// Internal code of a code point: the four Hungarian double-acute letters map to
// their code page 1250 positions; other code points up to 255 keep their value.
// nullopt for anything else.
std::optional<unsigned char> BelsoKod(char32_t c);
// Code point shown for an internal code.
char32_t MegjelenitoKod(unsigned char c);

// Whole-text conversions. Code points without an internal code become '?';
// callers that must refuse them check the text first.
std::string Utf8ToBelso(std::string_view utf8);
std::string BelsoToUtf8(std::string_view belso);

// Short form for internal-coded literals written in UTF-8 source text.
inline std::string B(std::string_view utf8) { return Utf8ToBelso(utf8); }

// Code page 1250.
char32_t Cp1250ToUnicode(unsigned char b);
// nullopt when the code point has no code page 1250 byte.
std::optional<unsigned char> UnicodeToCp1250(char32_t c);
std::string Cp1250ToUtf8(std::string_view bytes);
