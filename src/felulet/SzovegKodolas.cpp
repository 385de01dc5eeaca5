/*
 * Decides whether text is UTF-8 or code page 1250, decodes it accordingly and words the hints for
 * text that looks wrongly encoded. Everything rests on Utf8Sorozat, which checks one sequence at a
 * time; the callers step over valid sequences whole and either stop at a bad byte or move on by
 * one. TUtf8Vizsgalo applies the rule to a stream of pieces, SorokKodolasa to lines already in
 * memory. Without a mark, both need a multi-byte sequence and no bad byte before they answer
 * UTF-8.
 */
#include "felulet/SzovegKodolas.h"

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"

namespace {

// Bytes of the sequence a lead byte starts, 0 for a byte no sequence starts with.
int SorozatHossz(unsigned char c) {
  if (c < 0x80) return 1;
  // C0 and C1 could begin only overlong forms, and lead bytes from F5 up would pass U+10FFFF.
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

// substr stops at the end of a short text, which then simply compares unequal.
bool KezdBom(std::string_view s) { return s.substr(0, kUtf8Bom.size()) == kUtf8Bom; }

// The first byte of the lines that is not valid UTF-8 (line and byte, 0-based).
bool ElsoHibasBajt(const std::vector<std::string>& sorok, size_t& sor, size_t& bajt) {
  // The output parameters are the loop counters themselves, so they point at a byte only when the
  // result is true; otherwise sor ends as sorok.size().
  for (sor = 0; sor < sorok.size(); ++sor) {
    const std::string& s = sorok[sor];
    for (bajt = 0; bajt < s.size();) {
      char32_t cp = 0;
      const int n = Utf8Sorozat(s, bajt, cp);
      if (n == 0) return true;
      bajt += static_cast<size_t>(n);
    }
  }
  return false;
}

}  // namespace

// The caller must keep i below s.size(), as the first byte is read unchecked. On a 0 result cp may
// hold a partial value and is not to be used.
int Utf8Sorozat(std::string_view s, size_t i, char32_t& cp) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  const int n = SorozatHossz(c);
  if (n <= 1) {
    cp = c;
    return n;
  }
  if (i + static_cast<size_t>(n) > s.size()) return 0;
  // The mask keeps the lead byte's payload bits and each further byte adds six: for E2 82 AC, n =
  // 3 and the mask 0x0F leave 2, then come 0x82 and 0x20AC.
  cp = c & (0x7F >> n);
  for (int k = 1; k < n; ++k) {
    const unsigned char t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (t & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF are no UTF-8.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

void TUtf8Vizsgalo::Hozzaad(std::string_view darab) {
  if (darab.empty()) return;
  // The bytes held back from the last piece, three at most, go in front of the new one, so a split
  // sequence is checked as a whole.
  std::string s = std::move(maradek_);
  maradek_.clear();
  s += darab;
  size_t i = 0;
  if (elso_) {
    // A text that has so far given only EF or EF BB cannot be judged yet; elso_ stays true, so the
    // next piece is tested for the mark again.
    if (s.size() < kUtf8Bom.size() && kUtf8Bom.substr(0, s.size()) == s) {
      maradek_ = std::move(s);  // the mark may still be coming
      return;
    }
    elso_ = false;
    if (KezdBom(s)) {
      bom_ = true;
      i = kUtf8Bom.size();
    }
  }
  // Scanning goes on after an invalid byte: a valid multi-byte sequence
  // anywhere tells that the file was meant as UTF-8 (for the hint).
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    const int n = SorozatHossz(c);
    if (n > 1 && i + static_cast<size_t>(n) > s.size()) {
      maradek_ = s.substr(i);  // cut at the end of the piece: the next one decides
      return;
    }
    char32_t cp = 0;
    const int m = Utf8Sorozat(s, i, cp);
    if (m == 0) {
      ervenyes_ = false;
      ++i;
    } else {
      tobbBajtos_ = true;
      i += static_cast<size_t>(m);
    }
  }
}

void TUtf8Vizsgalo::Vege() {
  if (!maradek_.empty()) {
    // A cut sequence, or a text shorter than the mark holding high bytes.
    for (char c : maradek_)
      if (static_cast<unsigned char>(c) >= 0x80) ervenyes_ = false;
  }
  maradek_.clear();
  elso_ = false;
}

// The mark decides even when bad bytes were found. Pure ASCII is valid but has no multi-byte
// sequence, so it counts as code page 1250.
TKodolas TUtf8Vizsgalo::Kodolas() const {
  if (bom_) return TKodolas::Utf8Bom;
  return ervenyes_ && tobbBajtos_ ? TKodolas::Utf8 : TKodolas::Cp1250;
}

TKodolas SorokKodolasa(const std::vector<std::string>& sorok) {
  if (!sorok.empty() && KezdBom(sorok[0])) return TKodolas::Utf8Bom;
  bool tobbBajtos = false;
  for (const std::string& s : sorok) {
    for (size_t i = 0; i < s.size();) {
      if (static_cast<unsigned char>(s[i]) < 0x80) {
        ++i;
        continue;
      }
      char32_t cp = 0;
      const int n = Utf8Sorozat(s, i, cp);
      // One bad byte settles it for the whole file, whatever valid sequences came before;
      // KodolasiTipp looks for this case later.
      if (n == 0) return TKodolas::Cp1250;
      tobbBajtos = true;
      i += static_cast<size_t>(n);
    }
  }
  return tobbBajtos ? TKodolas::Utf8 : TKodolas::Cp1250;
}

std::u32string SorUnicodeba(std::string_view sor, TKodolas k) {
  std::u32string u;
  u.reserve(sor.size());
  if (!Utf8Kodolas(k)) {
    for (char b : sor) u.push_back(Cp1250ToUnicode(static_cast<unsigned char>(b)));
    return u;
  }
  for (size_t i = 0; i < sor.size();) {
    char32_t cp = 0;
    const int n = Utf8Sorozat(sor, i, cp);
    if (n == 0) {
      // Each bad byte gets its own replacement: E2 82 41 gives U+FFFD twice and then A.
      u.push_back(0xFFFD);
      ++i;
    } else {
      u.push_back(cp);
      i += static_cast<size_t>(n);
    }
  }
  return u;
}

// The mark is cut off before the check, so it has no say in the encoding. A single bad byte makes
// the whole line be converted from code page 1250; a pure ASCII line is returned unchanged.
std::string BemenetiSorUtf8(std::string_view sor, bool elso) {
  if (elso && KezdBom(sor)) sor.remove_prefix(kUtf8Bom.size());
  TUtf8Vizsgalo v;
  v.Hozzaad(sor);
  v.Vege();
  return v.Ervenyes() ? std::string(sor) : Cp1250ToUtf8(sor);
}

std::string KarakterTipp(char32_t c) {
  switch (c) {
    case 0x201E: case 0x201D: case 0x201C: case 0x201A: case 0x2018: case 0x2019:
      return "ez tipográfiai idézőjel, amilyet a szövegszerkesztők tesznek a szövegbe (bemásolt kódban gyakori). "
             "A programban egyenes idézőjel (\") kell, karakterkonstansnál aposztróf (').";
    case 0x2013: case 0x2014: case 0x2212:
      return "ez gondolatjel vagy tipográfiai mínuszjel: a kivonás jele a kötőjel (-).";
    case 0x2264: return "a kisebb vagy egyenlő jele a programban két karakter: <=.";
    case 0x2265: return "a nagyobb vagy egyenlő jele a programban két karakter: >=.";
    case 0x2260: return "a nem egyenlő jele a programban <>.";
    case 0x2190: return "az értékadás jele a programban két karakter: <-.";
    case 0x2026: return "ez a hárompont egyetlen karakter: írjon helyette három pontot, vagy törölje.";
    default: return {};
  }
}

std::string KodolasiTipp(const std::vector<std::string>& sorok, TKodolas k) {
  // This test comes first because FF and FE are never valid in UTF-8 and would otherwise be
  // reported below as an ordinary bad byte.
  if (!sorok.empty() && (sorok[0].substr(0, 2) == "\xFF\xFE" || sorok[0].substr(0, 2) == "\xFE\xFF"))
    return B("Tipp: a fájl UTF-16 kódolásúnak látszik. Mentse el UTF-8 vagy 1250-es (közép-európai Windows) "
             "kódlappal!");
  size_t sor = 0, bajt = 0;
  if (!ElsoHibasBajt(sorok, sor, bajt)) return {};
  // Through unsigned char the message shows 0 to 255, not a negative number.
  const int ertek = static_cast<unsigned char>(sorok[sor][bajt]);
  if (k == TKodolas::Utf8Bom)
    return Fmt(B("Tipp: a fájl UTF-8 jelöléssel (BOM) kezdődik, de a(z) %d. sorának %d. bájtja (%d) nem UTF-8: "
                 "a fájl egy része más kódolású, valószínűleg 1250-es kódlapú. Mentse el egyetlen kódolással!"),
               static_cast<int>(sor) + 1, static_cast<int>(bajt) + 1, ertek);
  // Code page 1250 was chosen for one bad byte in an otherwise UTF-8 file.
  bool tobbBajtos = false;
  for (const std::string& s : sorok)
    for (size_t i = 0; i < s.size() && !tobbBajtos; ++i) {
      char32_t cp = 0;
      tobbBajtos = static_cast<unsigned char>(s[i]) >= 0x80 && Utf8Sorozat(s, i, cp) > 1;
    }
  // With no valid sequence anywhere the file is taken as real code page 1250 text, and its high
  // bytes deserve no hint.
  if (!tobbBajtos) return {};
  return Fmt(B("Tipp: a fájl UTF-8 kódolásúnak látszik, de a(z) %d. sorának %d. bájtja (%d) nem érvényes UTF-8, "
               "ezért 1250-es kódlapúként lett beolvasva. Javítsa ki azt a helyet, vagy mentse el a fájlt "
               "újra UTF-8 kódolással!"),
             static_cast<int>(sor) + 1, static_cast<int>(bajt) + 1, ertek);
}

// Both hints need a sign that UTF-8 was meant, the mark or a multi-byte sequence; other stops give
// an empty text.
std::string AdatfajlKodolasiTipp(bool utf8, bool tobbBajtos, bool bom, int kod) {
  if (utf8 && kod == 0xFFFD && bom)
    return B("Tipp: az adatfájl UTF-8 jelöléssel (BOM) kezdődik, de van benne nem UTF-8 bájt: egy része más "
             "kódolású, valószínűleg 1250-es kódlapú. Mentse el egyetlen kódolással!");
  if (!utf8 && tobbBajtos)
    return B("Tipp: az adatfájl UTF-8 kódolásúnak látszik, de van benne érvénytelen bájt, ezért 1250-es "
             "kódlapúként lett beolvasva. Mentse el újra UTF-8 kódolással!");
  return {};
}
