/*
 * Converts the settings record to and from a fixed 112-byte image and moves that image between
 * memory and disk. Reading takes at most one record's worth of bytes, decodes them into the
 * caller's record and only then checks the ranges. Writing encodes the record and passes it to a
 * TBiztonsagosIras, which puts the new file in place of the old one as its last step. Both
 * directions report a failure through Jelez, as a detail text for the caller, a message for the
 * user, or both.
 */
#include "felulet/Beallitas.h"

#include <cstdio>

#include "felulet/Cp1250Fajl.h"
#include "felulet/Kodolas.h"
#include "felulet/RendesFajl.h"
#include "felulet/Uzenetek.h"

namespace {

// Overwrites four bytes in place, so b must already reach poz + 4. Shifting an unsigned copy gives
// negative values their two's complement bytes: -2 becomes FE FF FF FF.
void Int32Ir(std::string& b, size_t poz, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b[poz + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

int32_t Int32Olvas(std::string_view b, size_t poz) {
  uint32_t u = 0;
  // The cast to unsigned char comes first: where char is signed, a byte of 0x80 or more would
  // otherwise spread ones over the higher bytes.
  for (int i = 0; i < 4; ++i) u |= uint32_t(static_cast<unsigned char>(b[poz + i])) << (8 * i);
  return static_cast<int32_t>(u);
}

// Offsets of the fields in the 112-byte record.
enum : size_t {
  // Each offset must agree with the size of the field before it: seven colours of 4 bytes from 36
  // end at 64, ten check boxes from 76 end at 86. Bytes 31 and 97 to 99 belong to no field.
  oKarKeszlet = 0, oKarMeretInd = 32, oSzinek = 36, oBehuzas = 64, oTizJegyek = 68,
  oVeremMelyseg = 72, oJelolok = 76, oUjProjektUtf8 = 86, oTippekNelkul = 87, oKeretMeret = 88, oKeretMeretDefinialt = 96,
  oAdatszerkezetMagassag = 100, oIOMagassag = 104, oMegfigySzelesseg = 108
};

// The pane sizes are checked against the frame size of the same record, so a negative frame size
// fails too. The defaults pass with 163 <= 720 and 100 <= 470. Indentation, decimals, colours and
// the font name are not checked.
bool TartalomRendben(const TBeallRec& r) {
  return r.VeremMelyseg >= 1 && r.VeremMelyseg <= 25 && r.KarMeretInd >= 1 && r.KarMeretInd <= 5 &&
         r.MegfigySzelesseg >= 0 && r.MegfigySzelesseg <= r.KeretMeretX && r.IOMagassag >= 0 &&
         r.IOMagassag <= r.KeretMeretY && r.AdatszerkezetMagassag >= 0 &&
         r.AdatszerkezetMagassag <= r.KeretMeretY;
}

// The caller's text gets the detail alone, the message box the heading and the detail. The heading
// is UTF-8 and is converted here; the detail must already be in internal codes.
void Jelez(TFelulet* mutat, const char* fejlec, const std::string& reszlet, std::string* ki) {
  if (ki) *ki = reszlet;
  if (mutat) UzenetMutat(*mutat, uzHiba, B(fejlec) + "\r" + reszlet);
}

}  // namespace

std::string BeallRecBajtokba(const TBeallRec& r) {
  // Starting from zeros leaves the padding and the unused end of the font name at 0, so equal
  // records give equal images.
  std::string b(kBeallRecMeret, '\0');
  size_t n = std::min<size_t>(r.KarKeszlet.size(), 30);
  b[oKarKeszlet] = static_cast<char>(n);
  for (size_t i = 0; i < n; ++i) {
    // Goes from internal code through the code point to the file's code page. A character without
    // a byte there becomes '?', which keeps the stored length n correct.
    auto cp = UnicodeToCp1250(MegjelenitoKod(static_cast<unsigned char>(r.KarKeszlet[i])));
    b[oKarKeszlet + 1 + i] = static_cast<char>(cp ? *cp : '?');
  }
  Int32Ir(b, oKarMeretInd, r.KarMeretInd);
  for (size_t i = 0; i < r.Szinek.size(); ++i) Int32Ir(b, oSzinek + 4 * i, static_cast<int32_t>(r.Szinek[i]));
  Int32Ir(b, oBehuzas, r.Behuzas);
  Int32Ir(b, oTizJegyek, r.TizJegyek);
  Int32Ir(b, oVeremMelyseg, r.VeremMelyseg);
  for (size_t i = 0; i < r.JeloloNegyzetek.size(); ++i) b[oJelolok + i] = r.JeloloNegyzetek[i] ? 1 : 0;
  b[oUjProjektUtf8] = r.UjProjektUtf8 ? 1 : 0;
  // Stored inverted, so that the 0 found in older files means hints are on.
  b[oTippekNelkul] = r.Tippek ? 0 : 1;
  Int32Ir(b, oKeretMeret, r.KeretMeretX);
  Int32Ir(b, oKeretMeret + 4, r.KeretMeretY);
  b[oKeretMeretDefinialt] = r.KeretMeretDefinialt ? 1 : 0;
  Int32Ir(b, oAdatszerkezetMagassag, r.AdatszerkezetMagassag);
  Int32Ir(b, oIOMagassag, r.IOMagassag);
  Int32Ir(b, oMegfigySzelesseg, r.MegfigySzelesseg);
  return b;
}

// The image must hold all 112 bytes: nothing here checks its length, and BeallitasOlvasas does so
// before calling.
void BeallRecBajtokbol(std::string_view b, TBeallRec& r) {
  // A length byte above 30 cannot come from us; take what the field holds.
  size_t n = std::min<size_t>(static_cast<unsigned char>(b[oKarKeszlet]), 30);
  r.KarKeszlet.clear();
  for (size_t i = 0; i < n; ++i) {
    auto k = BelsoKod(Cp1250ToUnicode(static_cast<unsigned char>(b[oKarKeszlet + 1 + i])));
    r.KarKeszlet.push_back(static_cast<char>(k ? *k : '?'));
  }
  r.KarMeretInd = Int32Olvas(b, oKarMeretInd);
  for (size_t i = 0; i < r.Szinek.size(); ++i) r.Szinek[i] = static_cast<uint32_t>(Int32Olvas(b, oSzinek + 4 * i));
  r.Behuzas = Int32Olvas(b, oBehuzas);
  r.TizJegyek = Int32Olvas(b, oTizJegyek);
  r.VeremMelyseg = Int32Olvas(b, oVeremMelyseg);
  // A check box is set by any byte other than 0, unlike the two switches after it: a byte of 2
  // ticks a box but leaves both switches at their defaults.
  for (size_t i = 0; i < r.JeloloNegyzetek.size(); ++i) r.JeloloNegyzetek[i] = b[oJelolok + i] != 0;
  r.UjProjektUtf8 = b[oUjProjektUtf8] == 1;
  r.Tippek = b[oTippekNelkul] != 1;
  r.KeretMeretX = Int32Olvas(b, oKeretMeret);
  r.KeretMeretY = Int32Olvas(b, oKeretMeret + 4);
  r.KeretMeretDefinialt = b[oKeretMeretDefinialt] != 0;
  r.AdatszerkezetMagassag = Int32Olvas(b, oAdatszerkezetMagassag);
  r.IOMagassag = Int32Olvas(b, oIOMagassag);
  r.MegfigySzelesseg = Int32Olvas(b, oMegfigySzelesseg);
}

bool BeallitasOlvasas(const std::string& utvonal, TFelulet* mutat, TBeallRec& r, std::string* reszlet) {
  const char* fejlec = "A beállítások beolvasása sikertelen!";
  std::string nev = Utf8ToBelso(utvonal);
  // Only a regular file: a FIFO or a device would block or never end. A
  // settings file is one record: only that much is read.
  std::string b;
  // The last argument asks for the beginning only, so a file of 500 bytes yields its first 112 and
  // counts as read.
  switch (RendesFajlBeolvasas(utvonal, kBeallRecMeret, b, true)) {
    case TBeolvasas::Rendben:
      break;
    case TBeolvasas::NemNyithato:
    case TBeolvasas::NemRendes:
      Jelez(mutat, fejlec, B("Fájl (") + nev + B(") megnyitási hiba!"), reszlet);
      return false;
    case TBeolvasas::TulNagy:
      Jelez(mutat, fejlec, B("Hibás tartalmú fájl (") + nev + ")!", reszlet);
      return false;
    case TBeolvasas::OlvasasiHiba:
      Jelez(mutat, fejlec, B("Fáj (") + nev + B(") olvasási hiba!"), reszlet);
      return false;
  }
  // A short or empty file also comes back as Rendben, so its length has to be tested before the
  // decoder indexes into it.
  if (b.size() != kBeallRecMeret) {
    Jelez(mutat, fejlec, B("Fáj (") + nev + B(") olvasási hiba!"), reszlet);
    return false;
  }
  BeallRecBajtokbol(b, r);
  // Earlier failures leave r untouched, but by now it holds the decoded values. A caller that
  // wants its old settings after a refusal must keep a copy.
  if (!TartalomRendben(r)) {
    Jelez(mutat, fejlec, B("Hibás tartalmú fájl (") + nev + ")!", reszlet);
    return false;
  }
  return true;
}

bool BeallitasIras(const std::string& utvonal, TFelulet* mutat, const TBeallRec& r, std::string* reszlet) {
  const char* fejlec = "A beállítások mentése sikertelen!";
  std::string nev = Utf8ToBelso(utvonal);
  // A fresh, exclusively created temporary file: never through a name that
  // already exists (such as a planted link).
  TBiztonsagosIras iro(utvonal);
  if (!iro.Megnyitas()) {
    Jelez(mutat, fejlec, B("Fájl (") + nev + B(") megnyitási hiba!"), reszlet);
    return false;
  }
  // Iras returns nothing; a write error is remembered and comes out as the result of Befejezes.
  iro.Iras(BeallRecBajtokba(r));
  if (!iro.Befejezes()) {
    Jelez(mutat, fejlec, B("Fáj (") + nev + B(") írási hiba!"), reszlet);
    return false;
  }
  return true;
}
