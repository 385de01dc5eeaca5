#include "nyelv/SorElokeszites.h"

#include <string_view>

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "nyelv/USeged.h"

namespace {

constexpr char32_t kStr = 1;

// Internal codes without reports: used for lines that already failed, which may
// still hold characters that have no internal code.
std::string BelsoCsendben(std::u32string_view u) {
  std::string out;
  out.reserve(u.size());
  for (char32_t c : u) {
    auto k = BelsoKod(c);
    out.push_back(k ? static_cast<char>(*k) : '?');
  }
  return out;
}

// Removes the comments in place; returns the error text (empty on success).
// On error the line is left as it was.
std::string MegjegyzesKiszures(std::u32string& u) {
  static const std::string kRosszKar = B("Rossz karakterkonstans!");
  static const std::string kKetKezdes = B("Két megjegyzés kezdés egymás után!");
  static const std::string kNincsKezdes = B("Megjegyzés befejezés előtt nincs megjegyzés kezdés!");
  static const std::string kHianyzoVeg = B("Hiányzó megjegyzés befejezés!");
  static const std::string kHianyzoMacska = B("Hiányzó macskaköröm!");
  static const std::string kHianyzoAposztrof = B("Hiányzó szimpla aposztróf");

  // The line without its comments is built alongside; u is replaced only on
  // success, so an error leaves the line as it was. Linear in the length,
  // however many comments the line holds.
  std::u32string ki;
  bool volt = false;  // a comment was removed
  bool megjegyzes = false, sztring = false, karakter = false;
  size_t karKezdet = 0;
  size_t i = 0;
  while (i < u.size()) {
    char32_t c = u[i];
    char32_t d = i + 1 < u.size() ? u[i + 1] : 0;
    if (c == kStr) {
      if (!megjegyzes && !karakter) sztring = !sztring;
      if (!megjegyzes) ki.push_back(c);
      ++i;
    } else if (c == '\'') {
      if (!megjegyzes && !sztring) {
        if (karakter) {
          karakter = false;
          if (i != karKezdet + 2) return kRosszKar;
        } else {
          karakter = true;
          karKezdet = i;
        }
      }
      if (!megjegyzes) ki.push_back(c);
      ++i;
    } else if (c == '/' && d == '*') {
      if (karakter) return kRosszKar;
      if (sztring) {
        ki.append(u, i, 2);
        i += 2;
      } else if (megjegyzes) {
        return kKetKezdes;
      } else {
        megjegyzes = true;
        i += 2;
      }
    } else if (c == '*' && d == '/') {
      if (karakter) return kRosszKar;
      if (sztring) {
        ki.append(u, i, 2);
        i += 2;
      } else if (megjegyzes) {
        megjegyzes = false;
        volt = true;
        i += 2;
      } else {
        return kNincsKezdes;
      }
    } else {
      if (!megjegyzes) ki.push_back(c);
      ++i;
    }
  }
  if (megjegyzes) return kHianyzoVeg;
  if (sztring) return kHianyzoMacska;
  if (karakter) return kHianyzoAposztrof;
  if (volt) u = std::move(ki);
  return {};
}

std::string ZarojelEll(std::u32string_view u) {
  static const std::string kCsuko = B("Egy csukózárójelnek nincs párja!");
  static const std::string kSzogletes = B("Egy szögletes csukózárójelnek nincs párja!");
  static const std::string kHianyzo = B("Hiányzó csukózárójel!");
  std::string verem;
  bool sztring = false, karakter = false;
  for (char32_t c : u) {
    if (c == kStr && !karakter) {
      sztring = !sztring;
    } else if (c == '\'' && !sztring) {
      karakter = !karakter;
    } else if (!sztring && !karakter) {
      if (c == '(' || c == '[') {
        verem.push_back(static_cast<char>(c));
        if (static_cast<int>(verem.size()) > kMaxZarojelMelyseg) return TulMelyZarojelezes();
      } else if (c == ')' || c == ']') {
        char nyito = c == ')' ? '(' : '[';
        if (verem.empty() || verem.back() != nyito) return c == ')' ? kCsuko : kSzogletes;
        verem.pop_back();
      }
    }
  }
  return verem.empty() ? std::string() : kHianyzo;
}

// 'x' outside strings becomes "#" and the internal code of x.
std::string KarakterKonstansok(const std::string& s) {
  if (s.find('\'') == std::string::npos) return s;
  std::string out;
  out.reserve(s.size() + 8);
  bool sztring = false;
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '\1') {
      sztring = !sztring;
    } else if (c == '\'' && !sztring && i + 2 < s.size() && s[i + 2] == '\'') {
      out.push_back('#');
      out += std::to_string(static_cast<unsigned char>(s[i + 1]));
      i += 3;
      continue;
    }
    out.push_back(c);
    ++i;
  }
  return out;
}

bool Elotte(char x) {
  static constexpr std::string_view kHalmaz = " (*+,-/:<=>[";
  return kHalmaz.find(x) != std::string_view::npos;
}
bool Utana(char y) {
  static constexpr std::string_view kHalmaz = " )*+,-/:<=>]";
  return kHalmaz.find(y) != std::string_view::npos;
}

}  // namespace

// Removes the spaces beside operators, outside quoted text. A removed space
// makes the next space's left neighbour the character before it, which is
// the last character written so far.
std::string Tomorites(std::string_view sor) {
  std::string_view s = Trim(sor);
  std::string out;
  out.reserve(s.size());
  bool sztring = false, karakter = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == ' ' && !sztring && !karakter && !out.empty() && i + 1 < s.size()) {
      char x = out.back();
      char y = s[i + 1];
      if ((Elotte(x) || Utana(y)) && !(x == '/' && y == '/')) continue;
    } else if (c == '\1' && !karakter) {
      sztring = !sztring;
    } else if (c == '\'' && !sztring) {
      karakter = !karakter;
    }
    out.push_back(c);
  }
  return out;
}

TElokeszitettSor ForrasKodSorElokeszites(std::string_view sor, bool megjegyzesMod, bool behuzas, bool tomorites,
                                        int behuzasEgyseg) {
  if (megjegyzesMod && (behuzas || tomorites)) {
    static const std::string uz = B("A ForrasKodSorElokeszites paraméterei rosszak!");
    Ejnye(uz);
  }
  TElokeszitettSor e;
  // The indentation, the longest part of a deeply nested line, passes every
  // step below unchanged (no comment, quote or bracket state is open at the
  // line's start): it is counted, left out and put back, not converted
  // character by character.
  size_t behuz = VezetoSzokozHossz(sor);
  std::u32string u = Utf8ToUnicode(sor.substr(behuz));
  size_t n = u.size();
  while (n > 0 && u[n - 1] == U' ') --n;
  u.resize(n);
  if (u.empty()) behuz = 0;  // spaces only: trimmed away
  auto behuzassal = [behuz](std::string s) { return s.insert(0, behuz, ' '); };

  if (u.find(kStr) != std::u32string::npos) {
    static const std::string uz = B("Egy pszeudokód sor nem tartalmazhatja a CHR(1) karaktert!");
    e.Hiba = uz;
    e.Sor = behuzassal(BelsoCsendben(u));
    return e;
  }
  for (char32_t& c : u)
    if (c == U'"') c = kStr;

  e.Hiba = MegjegyzesKiszures(u);
  if (!e.Hiba.empty()) {
    e.Sor = behuzassal(BelsoCsendben(u));
    return e;
  }
  if (u.find_first_not_of(U' ') == std::u32string::npos) return e;  // blank: empty line, level -1

  e.Hiba = behuz + u.size() > static_cast<size_t>(kMaxForrasSorHossz) ? TulHosszuSor() : ZarojelEll(u);
  if (e.Hiba.empty()) {
    if (int p = RosszKarakterPoz(u, ForrasSorHalmaz(), kForrasSorExtra)) {
      static const std::string uz = B("Nem megengedett karakter (#%d, pozíció:%d)!");
      e.Hiba = Fmt(uz, static_cast<long long>(u[p - 1]), p + static_cast<int>(behuz));
    }
  }
  if (!e.Hiba.empty() || megjegyzesMod) {
    // Every character is allowed unless there is an error, so this loses nothing
    // on success; comment mode leaves character constants as written.
    e.Sor = behuzassal(BelsoCsendben(u));
    return e;
  }

  std::string torzs = KarakterKonstansok(BelsoKodokra(u));
  if (behuzas) {
    // Removing a comment at the start may have left more spaces in front.
    int b = static_cast<int>(behuz) + VezetoSzokozok(torzs);
    int egyseg = behuzasEgyseg < 1 ? 1 : behuzasEgyseg;  // a broken setting must not divide by zero
    if (b % egyseg != 0) {
      static const std::string uz = B("Nem megfelelő behúzás!");
      e.Hiba = uz;
    } else {
      e.Szint = b / egyseg;
    }
  }
  // Compaction trims the line, indentation and all.
  e.Sor = tomorites ? Tomorites(torzs) : behuzassal(std::move(torzs));
  return e;
}
