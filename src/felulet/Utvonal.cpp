/*
 * Converts between the program's UTF-8 path texts and filesystem paths, and answers simple
 * questions about separators by each system's rules.
 */
#include "felulet/Utvonal.h"

namespace fs = std::filesystem;

#ifdef _WIN32
fs::path Utvonal(std::string_view szoveg) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(szoveg.data()), szoveg.size()));
}

std::string UtvonalSzoveg(const fs::path& p) {
  const std::u8string u = p.u8string();
  return std::string(reinterpret_cast<const char*>(u.data()), u.size());
}

// The colon counts too, so "C:a.txt" splits at index 1; without a separator the result is npos.
size_t UtolsoElvalaszto(std::string_view utvonal) { return utvonal.find_last_of("/\\:"); }

bool ElvalasztoraVegzodik(std::string_view utvonal) {
  return !utvonal.empty() && (utvonal.back() == '/' || utvonal.back() == '\\');
}

const char* NullEszkoz() { return "NUL"; }
#else
fs::path Utvonal(std::string_view szoveg) { return fs::path(szoveg); }

std::string UtvonalSzoveg(const fs::path& p) { return p.string(); }

size_t UtolsoElvalaszto(std::string_view utvonal) { return utvonal.rfind('/'); }

bool ElvalasztoraVegzodik(std::string_view utvonal) { return !utvonal.empty() && utvonal.back() == '/'; }

const char* NullEszkoz() { return "/dev/null"; }
#endif

std::string UtvonalHozza(const std::string& mappa, const std::string& nev) {
  const fs::path n = Utvonal(nev);
  // On Windows "C:x" and "\x" are not absolute, yet must not follow a folder.
  if (mappa.empty() || n.is_absolute() || n.has_root_name() || n.has_root_directory()) return nev;
  // No separator is added: mappa has to end with one, as in "a/" and "b".
  return mappa + nev;
}
