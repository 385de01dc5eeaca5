/*
 * Converts internal-coded text to UTF-8 one byte at a time before the interface sees it.
 * Consistency reports go to a per-thread target, and nested TBelsoHibaCel objects stack by
 * remembering the target they replaced.
 */
#include "felulet/Uzenetek.h"

#include <cstdio>

#include "felulet/Kodolas.h"

namespace {
thread_local TFelulet* gBelsoHibaCel = nullptr;
}

std::string MegjelenitoSzoveg(std::string_view belso) {
  std::string out;
  out.reserve(belso.size() + belso.size() / 4);
  for (char ch : belso) {
    unsigned char c = static_cast<unsigned char>(ch);
    UnicodeHozzafuz(out, c == 1 ? U'"' : MegjelenitoKod(c));
  }
  return out;
}

void UzenetMutat(TFelulet& f, TUzenetFajta fajta, std::string_view belso) {
  f.Uzenet(fajta, MegjelenitoSzoveg(belso));
}

TValasz KerdesMutat(TFelulet& f, std::string_view belso) {
  return f.Kerdes(MegjelenitoSzoveg(belso));
}

void Ejnye(std::string_view belsoSzoveg) {
  std::string szoveg(kEjnye);
  szoveg += MegjelenitoSzoveg(belsoSzoveg);
  if (gBelsoHibaCel) {
    gBelsoHibaCel->Uzenet(uzHiba, szoveg);
  } else {
    std::fprintf(stderr, "Hiba: %s\n", szoveg.c_str());
  }
}

// Nested objects must end in reverse order on their own thread, or a stale target comes back.
TBelsoHibaCel::TBelsoHibaCel(TFelulet& f) : elozo_(gBelsoHibaCel) { gBelsoHibaCel = &f; }
TBelsoHibaCel::~TBelsoHibaCel() { gBelsoHibaCel = elozo_; }
