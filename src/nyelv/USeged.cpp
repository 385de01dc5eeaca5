/*
 * Scans and converts text one character at a time for the line preparation and the code above it.
 * The searches step a TIdezetAllapot over the text from its first character, while the bracket and
 * word scans toggle a flag of their own at CHR(1) and give apostrophes no special meaning. Letter
 * case rests on two position-paired tables, which the Hungarian letter tests, the case mappings
 * and the printable test all consult. ForrasKodSorElokeszites checks a line with RosszKarakterPoz
 * before passing it to BelsoKodokra, so characters without an internal code are rejected there
 * first. No function keeps state between calls apart from constant texts and sets built on first
 * use.
 */
#include "nyelv/USeged.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"

namespace {

constexpr char kStr = '\1';

// The two Hungarian letter lists, paired by position. The last two of each
// are the forms Ő Ű ő ű take in internal codes.
constexpr std::array<char32_t, 11> kNagybetuk = {193, 201, 205, 211, 214, 336, 218, 220, 368, 213, 219};
// Index 5 pairs 336 with 337 and index 9 pairs 213 with 245, so an entry added to or moved in one
// list needs the same change in the other.
constexpr std::array<char32_t, 11> kKisbetuk = {225, 233, 237, 243, 246, 337, 250, 252, 369, 245, 251};

int BetuIndex(const std::array<char32_t, 11>& lista, char32_t c) {
  for (size_t i = 0; i < lista.size(); ++i)
    if (lista[i] == c) return static_cast<int>(i);
  return -1;
}


// minta must not be empty, since its first character is read; the callers return early for an
// empty pattern. The length test stands first so that szoveg[i] is read only when the whole
// pattern fits.
bool Illeszkedik(std::string_view minta, std::string_view szoveg, size_t i) {
  // The first character is compared inline: most positions fail there, and
  // the searches run over whole expression texts once per own-function call.
  return i + minta.size() <= szoveg.size() && szoveg[i] == minta[0] &&
         std::memcmp(szoveg.data() + i, minta.data(), minta.size()) == 0;
}

char32_t AsciiNagy(char32_t c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }
char32_t AsciiKis(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// The Hungarian test comes first because the ASCII helpers change only a..z and A..Z and would
// leave accented letters as they are.
char32_t KezdoNagy(char32_t c, bool elso) {
  if (elso) return MagyarKisbetu(c) ? BetuAtalakitas(c, true) : AsciiNagy(c);
  return MagyarNagybetu(c) ? BetuAtalakitas(c, false) : AsciiKis(c);
}

}  // namespace

// ---- trimming and spaces ----------------------------------------------------

std::string_view TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

size_t VezetoSzokozHossz(std::string_view s) {
  // In blocks: a deeply nested line is mostly its indentation.
  static const std::string kBlokk(64, ' ');
  constexpr uint64_t kSzokozok = 0x2020202020202020ull;
  size_t i = 0;
  while (i + 64 <= s.size() && std::memcmp(s.data() + i, kBlokk.data(), 64) == 0) i += 64;
  // Takes over where the 64-character blocks stop, and leaves fewer than eight spaces to the last
  // loop: 75 spaces are counted as 64 + 8 + 3. All eight bytes of the mask are equal, so byte
  // order does not matter.
  for (uint64_t w; i + 8 <= s.size(); i += 8) {
    // Copying the bytes avoids an unaligned read through a cast pointer.
    std::memcpy(&w, s.data() + i, 8);
    if (w != kSzokozok) break;
  }
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

// For a text of spaces only the count equals the size, and substr at the very end gives an empty
// view. The trimmed views point into the caller's text and must not outlive it.
std::string_view TrimLeft(std::string_view s) { return s.substr(VezetoSzokozHossz(s)); }

std::string_view Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

bool Ures(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

int VezetoSzokozok(std::string_view s) { return static_cast<int>(VezetoSzokozHossz(s)); }

std::string SzokozokTorlese(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != ' ') out.push_back(c);
  return out;
}

// ---- searching outside quoted text ------------------------------------------

int PosKivul(std::string_view minta, std::string_view szoveg, int start) {
  if (minta.empty()) return 0;
  if (minta.find(kStr) != std::string_view::npos) {
    // A pattern with a delimiter is looked for as it is, from the beginning.
    size_t p = szoveg.find(minta);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
  }
  size_t kezd = start < 1 ? 0 : static_cast<size_t>(start) - 1;
  // Also keeps the unsigned subtraction below from wrapping round when the pattern is the longer
  // one.
  if (kezd >= szoveg.size() || minta.size() > szoveg.size()) return 0;
  size_t utolso = szoveg.size() - minta.size();
  TIdezetAllapot a;
  // The walk begins at 0 even for a later start, because whether start lies inside a quote depends
  // on everything before it. With "+" in "a+b+c" and start 3, the hit at 2 is passed over and 4 is
  // returned.
  for (size_t i = 0; i <= utolso; ++i) {
    // The state is tested before this character is stepped, so a match is judged by what is open
    // just before it.
    if (i >= kezd && a.Kivul() && Illeszkedik(minta, szoveg, i)) return static_cast<int>(i) + 1;
    a.Lep(szoveg[i]);
  }
  return 0;
}

int ElofordulasDb(std::string_view minta, std::string_view szoveg) {
  if (minta.empty()) return 0;
  bool sima = minta.find(kStr) != std::string_view::npos;
  int db = 0;
  size_t kovetkezo = 0;  // an occurrence may not overlap the previous one
  TIdezetAllapot a;
  for (size_t i = 0; i < szoveg.size(); ++i) {
    // In "aaaa" the pattern "aa" is counted at indexes 0 and 2; index 1 is below kovetkezo. The
    // state still steps through the matched characters.
    if (i >= kovetkezo && (sima || a.Kivul()) && Illeszkedik(minta, szoveg, i)) {
      ++db;
      kovetkezo = i + minta.size();
    }
    a.Lep(szoveg[i]);
  }
  return db;
}

int HivasDb(std::string_view nev, std::string_view szoveg) {
  if (nev.empty()) return 0;
  auto azonKar = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
  int db = 0;
  TIdezetAllapot a;
  for (size_t i = 0; i < szoveg.size(); ++i) {
    // The strict length test guarantees a character after the name before it is compared with "(".
    if (a.Kivul() && Illeszkedik(nev, szoveg, i) && i + nev.size() < szoveg.size() && szoveg[i + nev.size()] == '(' &&
        (i == 0 || !azonKar(szoveg[i - 1]))) {
      ++db;
      // One less than the name's length, as the loop's own increment adds the last step. The
      // skipped characters do not reach the quote state, which relies on names holding no quote
      // characters.
      i += nev.size() - 1;  // the name cannot start again inside itself
      continue;
    }
    a.Lep(szoveg[i]);
  }
  return db;
}

bool VanMegjegyzesJel(std::string_view szoveg) {
  TIdezetAllapot a;
  for (size_t i = 0; i + 1 < szoveg.size(); ++i) {
    if (a.Kivul() && ((szoveg[i] == '/' && szoveg[i + 1] == '*') || (szoveg[i] == '*' && szoveg[i + 1] == '/')))
      return true;
    a.Lep(szoveg[i]);
  }
  return false;
}

// ---- brackets -------------------------------------------------------------------

char CsukoPar(char nyito) {
  switch (nyito) {
    case '(': return ')';
    case '[': return ']';
    default:
      Ejnye(Fmt(B("CsukoPar: a(z) %s nem nyitózárójel!"), nyito));
      return ' ';
  }
}

char NyitoPar(char csuko) {
  switch (csuko) {
    case ')': return '(';
    case ']': return '[';
    default:
      Ejnye(Fmt(B("NyitoPar: a(z) %s nem csukózárójel!"), csuko));
      return ' ';
  }
}

// "(a[1])(b)" gives 2: the maximum is kept while the running depth falls back to 0.
int ZarojelMelyseg(std::string_view szoveg) {
  int melyseg = 0, max = 0;
  bool sztring = false;
  for (char c : szoveg) {
    if (c == kStr) sztring = !sztring;
    else if (sztring) continue;
    else if (c == '(' || c == '[') max = std::max(max, ++melyseg);
    else if ((c == ')' || c == ']') && melyseg > 0) --melyseg;
  }
  return max;
}

const std::string& TulMelyZarojelezes() {
  static const std::string uz =
      Fmt(B("Túl mélyen egymásba ágyazott zárójelek (legfeljebb %d szint lehet)!"), kMaxZarojelMelyseg);
  return uz;
}

const std::string& TulHosszuSor() {
  static const std::string uz =
      Fmt(B("A sor túl hosszú (megjegyzések nélkül legfeljebb %d karakter lehet)!"), kMaxForrasSorHossz);
  return uz;
}

// In "(a[b)c]" the "[" is not counted, so the result is 5.
int ParosCsuko(std::string_view szoveg) {
  if (szoveg.empty() || (szoveg[0] != '(' && szoveg[0] != '[')) {
    static const std::string uz = B("A sztring első karaktere nem nyitózárójel!");
    Ejnye(uz);
    return 0;
  }
  const char nyito = szoveg[0];
  const char csuko = nyito == '(' ? ')' : ']';
  int melyseg = 1;
  bool sztring = false;
  for (size_t i = 1; i < szoveg.size(); ++i) {
    char c = szoveg[i];
    if (c == kStr) sztring = !sztring;
    else if (sztring) continue;
    else if (c == nyito) ++melyseg;
    else if (c == csuko && --melyseg == 0) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string SzogletesResz(std::string_view szoveg, int poz, int& csukoPoz) {
  // Cleared first, so both failure exits leave 0.
  csukoPoz = 0;
  if (poz < 1 || static_cast<size_t>(poz) > szoveg.size() || szoveg[poz - 1] != '[') {
    static const std::string uz = B("Nincs szögletes nyitózárójel ott, ahol kéne!");
    Ejnye(uz);
    return {};
  }
  std::string_view resz = szoveg.substr(poz - 1);
  int k = ParosCsuko(resz);
  if (k == 0) return {};
  // Converts a position within resz to one in szoveg: for "AB[1]" and poz 3, k is 3 and the closer
  // is at 5.
  csukoPoz = poz + k - 1;
  return std::string(resz.substr(0, k));
}

std::string ElsoKisbetusSzo(std::string_view szoveg) {
  bool sztring = false;
  size_t i = 0;
  while (i < szoveg.size()) {
    char c = szoveg[i];
    if (c == kStr) {
      sztring = !sztring;
      ++i;
    } else if (!sztring && c >= 'a' && c <= 'z') {
      size_t j = i;
      while (j < szoveg.size() && szoveg[j] >= 'a' && szoveg[j] <= 'z') ++j;
      std::string_view szo = szoveg.substr(i, j - i);
      // Whole runs are compared, so "igazan" is returned, while in "igaz1x" the digit ends the
      // first run and "x" is returned.
      if (szo != "igaz" && szo != "hamis") return std::string(szo);
      i = j;
    } else {
      ++i;
    }
  }
  return {};
}

// ---- character model --------------------------------------------------------------

bool MagyarKisbetu(char32_t c) { return BetuIndex(kKisbetuk, c) >= 0; }
bool MagyarNagybetu(char32_t c) { return BetuIndex(kNagybetuk, c) >= 0; }
bool MagyarBetu(char32_t c) { return MagyarKisbetu(c) || MagyarNagybetu(c); }

// The lower bound in the second half keeps negative codes from reaching the cast.
bool Nyomtathato(int kod) { return (kod >= 32 && kod <= 126) || (kod > 126 && MagyarBetu(static_cast<char32_t>(kod))); }

char32_t BetuAtalakitas(char32_t c, bool nagyra) {
  // Searches the list of the opposite case, so a letter already in the wanted case is not found
  // and comes back unchanged.
  int i = BetuIndex(nagyra ? kKisbetuk : kNagybetuk, c);
  if (i < 0) return c;
  return nagyra ? kNagybetuk[i] : kKisbetuk[i];
}

// Works on code points because the accented letters take more than one byte in UTF-8.
std::string NagyKezdobetus(std::string_view utf8) {
  std::u32string u = Utf8ToUnicode(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < u.size(); ++i) UnicodeHozzafuz(out, KezdoNagy(u[i], i == 0));
  return out;
}

std::string NagyKezdobetusBelso(std::string_view belso) {
  std::string out(belso);
  // Without the unsigned cast, a byte above 127 could turn negative and miss the tables. The
  // result fits a byte again, since 245 pairs with 213 and not with 336.
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(KezdoNagy(static_cast<unsigned char>(out[i]), i == 0));
  return out;
}

// Writes one byte for each code point, replaced ones included, so positions stay the same.
std::string BelsoKodokra(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    if (auto k = BelsoKod(c)) {
      out.push_back(static_cast<char>(*k));
      continue;
    }
    // The character itself has no internal code, so the report shows '?' for it.
    static const std::string uz = B("A karakter (%s) kódja (%d) nem [0..255]-beli, de nem problémás betű!");
    Ejnye(Fmt(uz, '?', static_cast<long long>(c)));
    out.push_back('?');
  }
  return out;
}

std::u32string MegjelenitoKodokra(std::string_view belso) {
  // A byte cannot exceed 255, so the conversion back never meets a foreign code.
  std::u32string out;
  out.reserve(belso.size());
  for (char c : belso) out.push_back(MegjelenitoKod(static_cast<unsigned char>(c)));
  return out;
}

// ---- allowed characters -------------------------------------------------------------

TKarakterHalmaz KarakterTartomany(int tol, int ig) {
  TKarakterHalmaz h;
  // Clamped to 0..255 because bitset::set throws outside its range; tol above ig gives an empty
  // set.
  for (int k = tol < 0 ? 0 : tol; k <= ig && k < 256; ++k) h.set(k);
  return h;
}

const TKarakterHalmaz& ForrasSorHalmaz() {
  static const TKarakterHalmaz h = [] {
    TKarakterHalmaz x = KarakterTartomany(32, 126);
    x.set(1);
    return x;
  }();
  return h;
}

const TKarakterHalmaz& ProjektFajlHalmaz() {
  static const TKarakterHalmaz h = KarakterTartomany(0, 255);
  return h;
}

int RosszKarakterPoz(std::u32string_view s, const TKarakterHalmaz& halmaz, std::u32string_view extra) {
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    // The range test must come first, as bitset::test throws for 256 and above.
    if (c < 256 && halmaz.test(c)) continue;
    if (extra.find(c) != std::u32string_view::npos) continue;
    return static_cast<int>(i) + 1;
  }
  return 0;
}

std::optional<char32_t> VanRosszKarakter(std::u32string_view s, const TKarakterHalmaz& halmaz,
                                         std::u32string_view extra) {
  int p = RosszKarakterPoz(s, halmaz, extra);
  if (p == 0) return std::nullopt;
  return s[p - 1];
}
