/*
 * Empties the log file at creation and appends single lines to it, opening and closing the file in
 * each call so that no handle is kept in between. Failures are both shown and returned.
 */
#include "felulet/DebugNaplo.h"

#include <cstdio>

#include "felulet/Cp1250Fajl.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/RendesFajl.h"

namespace {

// The path is UTF-8 already; the message is built in UTF-8 and shown as is.
void Hiba(TFelulet& f, std::string_view minta, const std::string& utvonal) {
  f.Uzenet(uzHiba, Fmt(minta, utvonal));
}

}  // namespace

bool DebugNaploLetrehozas(TFelulet& f, const std::string& utvonal) {
  if (utvonal.empty()) return true;
  std::FILE* fajl = KimenetMegnyitas(utvonal, "wb");
  if (!fajl || std::fclose(fajl) != 0) {
    Hiba(f, "Nem sikerült a fájl (%s) létrehozása!", utvonal);
    return false;
  }
  return true;
}

bool DebugNaploIras(TFelulet& f, const std::string& utvonal, std::string_view belsoSor) {
  if (utvonal.empty()) return true;
  std::string bajtok;
  bajtok.reserve(belsoSor.size() + 2);
  // One internal code gives exactly one byte, so the reserved size, with two bytes for CR LF, is
  // exact.
  for (char c : belsoSor) bajtok.push_back(Cp1250Bajt(MegjelenitoKod(static_cast<unsigned char>(c))));
  bajtok += "\r\n";
  std::FILE* fajl = KimenetMegnyitas(utvonal, "ab");
  bool jo = fajl != nullptr;
  if (jo) jo = std::fwrite(bajtok.data(), 1, bajtok.size(), fajl) == bajtok.size();
  // Closing flushes the stdio buffer, so a full disk may show up only here.
  if (fajl && std::fclose(fajl) != 0) jo = false;
  if (!jo) Hiba(f, "Nem sikerült a fájl (%s) bővítése!", utvonal);
  return jo;
}
