/*
 * Decides whether a path stays inside a folder by resolving both and comparing them, and words the
 * error for one that does not. A path that cannot be resolved counts as outside.
 */
#include "felulet/MappaKorlat.h"

#include <filesystem>
#include <system_error>

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Utvonal.h"

bool MappanBelul(const std::string& ut, const std::string& mappa) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path gyoker = fs::canonical(Utvonal(mappa), ec);
  if (ec) return false;
  fs::path teljes = Utvonal(ut);
  if (teljes.is_relative()) teljes = gyoker / teljes;
  // Existing parts are resolved (links included), the rest lexically.
  const fs::path cel = fs::weakly_canonical(teljes, ec);
  if (ec) return false;
  // Compared part by part, not as text: "/a/bc" begins with "/a/b" but is not inside it.
  auto g = gyoker.begin();
  auto c = cel.begin();
  for (; g != gyoker.end(); ++g, ++c)
    if (c == cel.end() || *g != *c) return false;
  return c != cel.end() && !c->empty();
}

std::string MappanKivul(std::string_view nev) {
  return Fmt(B("A fájl (%s) a projekt mappáján kívül van: értékeléskor nem használható!"), nev);
}
