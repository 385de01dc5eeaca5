#pragma once
// The encodings of the text files the user brings (project files, data files a
// program reads, standard input): code page 1250 or UTF-8, with or without a
// byte order mark. A text that is valid UTF-8 and holds at least one
// multi-byte sequence, or starts with the mark, is UTF-8; anything else is
// code page 1250 (a pure ASCII text reads the same either way).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TKodolas : uint8_t { Cp1250 = 0, Utf8 = 1, Utf8Bom = 2 };

inline bool Utf8Kodolas(TKodolas k) { return k != TKodolas::Cp1250; }
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Length (1..4) of the valid UTF-8 sequence starting at s[i], its code point
// in cp; 0 when the bytes there are no valid sequence (a stray continuation
// byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF).
int Utf8Sorozat(std::string_view s, size_t i, char32_t& cp);

// Follows a text given in pieces (a file read block by block) and tells
// whether it is valid UTF-8 and whether it held a multi-byte sequence; a
// sequence may be split between two pieces.
class TUtf8Vizsgalo {
 public:
  void Hozzaad(std::string_view darab);
  // The text ended: a sequence still open makes it invalid.
  void Vege();
  bool Ervenyes() const { return ervenyes_; }
  bool TobbBajtos() const { return tobbBajtos_; }
  bool Bomos() const { return bom_; }
  // The encoding the rule gives the text seen so far (call after Vege).
  TKodolas Kodolas() const;

 private:
  std::string maradek_;  // the start of a sequence cut at the end of a piece
  bool elso_ = true;
  bool ervenyes_ = true;
  bool tobbBajtos_ = false;
  bool bom_ = false;
};

// The encoding of a file given as its lines (line ends never split a sequence).
TKodolas SorokKodolasa(const std::vector<std::string>& sorok);

// One line of a file of encoding k as code points; the first line of a file
// with the mark is given without it. A byte that is no valid UTF-8 in a UTF-8
// file becomes U+FFFD.
std::u32string SorUnicodeba(std::string_view sor, TKodolas k);

// A line of standard input (UTF-8 or code page 1250, the rule applied to
// the line alone) as UTF-8; elso: the first line, whose mark is dropped.
std::string BemenetiSorUtf8(std::string_view sor, bool elso);

// What a character the language lacks but a word processor puts in stands
// for (typographic quotes and dashes, the signs of <=, >=, <>, <-): the body
// of a hint in UTF-8, without "Tipp: "; empty for other characters.
std::string KarakterTipp(char32_t c);

// When lines read as encoding k look like another encoding, the hint that
// follows the invalid-character message ("Tipp: ...", internal-coded);
// empty otherwise.
std::string KodolasiTipp(const std::vector<std::string>& sorok, TKodolas k);
// The same for a data file whose reading stopped at a character: utf8 tells
// how it was read, tobbBajtos whether it held valid UTF-8 sequences.
std::string AdatfajlKodolasiTipp(bool utf8, bool tobbBajtos, bool bom, int kod);
