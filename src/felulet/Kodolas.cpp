/*
 * Converts text between UTF-8, code points, internal codes and code page 1250. Code points are the
 * hub: each whole-text conversion decodes to them and encodes from them, so two byte encodings are
 * never mapped directly onto each other. Bad input does not stop a conversion: malformed UTF-8
 * turns into U+FFFD, and the single-character lookups return nullopt where a character has no
 * code.
 */
#include "felulet/Kodolas.h"

#include <array>

namespace {

// Code page 1250, bytes 0x80..0xFF. The five unassigned bytes map to the
// code point of the same value, as the platform's converter does.
constexpr std::array<char16_t, 128> kCp1250Felso = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

}  // namespace

// The lead byte gives the number n of continuation bytes and the first bits of the value; each
// continuation byte adds six more. For C5 90, n is 1 and cp starts at 5, so 5 * 64 + 16 gives
// 0x150 (Ő).
std::u32string Utf8ToUnicode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = 0;
    char32_t cp = 0;
    if (c < 0x80) { out.push_back(c); ++i; continue; }
    if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
    else { out.push_back(0xFFFD); ++i; continue; }
    // The sequence needs byte i + n, so this stops a truncated one from being read past the end.
    if (i + n >= s.size()) { out.push_back(0xFFFD); ++i; continue; }
    bool jo = true;
    for (int k = 1; k <= n; ++k) {
      unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) { jo = false; break; }
      cp = (cp << 6) | (t & 0x3F);
    }
    // Skips only the lead byte, so what follows is decoded afresh: C5 41 gives U+FFFD and then
    // 'A'.
    if (!jo) { out.push_back(0xFFFD); ++i; continue; }
    out.push_back(cp);
    i += n + 1;
  }
  return out;
}

void UnicodeHozzafuz(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // U+20AC is split into 2, 2 and 0x2C, which gives E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string UnicodeToUtf8(std::u32string_view u) {
  std::string out;
  out.reserve(u.size());
  for (char32_t c : u) UnicodeHozzafuz(out, c);
  return out;
}

// Not one-to-one: U+0150 and U+00D5 both give 213, and MegjelenitoKod turns 213 back into U+0150
// only. The same holds for the other three special codes.
std::optional<unsigned char> BelsoKod(char32_t c) {
  switch (c) {
    case 0x150: return 213;  // Ő
    case 0x170: return 219;  // Ű
    case 0x151: return 245;  // ő
    case 0x171: return 251;  // ű
    default: break;
  }
  if (c <= 255) return static_cast<unsigned char>(c);
  return std::nullopt;
}

char32_t MegjelenitoKod(unsigned char c) {
  switch (c) {
    case 213: return 0x150;
    case 219: return 0x170;
    case 245: return 0x151;
    case 251: return 0x171;
    default: return c;
  }
}

std::string Utf8ToBelso(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t c : Utf8ToUnicode(utf8)) {
    auto k = BelsoKod(c);
    // Writes one byte per code point, so the result is shorter than the input wherever that has
    // multi-byte characters. Malformed input arrives as U+FFFD and also ends as '?'.
    out.push_back(k ? static_cast<char>(*k) : '?');
  }
  return out;
}

std::string BelsoToUtf8(std::string_view belso) {
  std::string out;
  // Codes from 128 take two bytes in UTF-8. The extra quarter is only an estimate; the string
  // grows further if needed.
  out.reserve(belso.size() + belso.size() / 4);
  for (char ch : belso) UnicodeHozzafuz(out, MegjelenitoKod(static_cast<unsigned char>(ch)));
  return out;
}

char32_t Cp1250ToUnicode(unsigned char b) {
  return b < 0x80 ? char32_t(b) : char32_t(kCp1250Felso[b - 0x80]);
}

std::optional<unsigned char> UnicodeToCp1250(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  // Searches the decoding table backwards, so both directions agree by construction. U+0150 is
  // found at index 85, giving 0x80 + 85 = 213.
  for (size_t i = 0; i < kCp1250Felso.size(); ++i)
    if (kCp1250Felso[i] == c) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::string Cp1250ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char b : bytes) UnicodeHozzafuz(out, Cp1250ToUnicode(static_cast<unsigned char>(b)));
  return out;
}
