/*
 * Turns a stored value's text into its written form by type and appends it, so ki may already hold
 * earlier output.
 */
#include "futtatas/KiirasForma.h"

#include "felulet/Beallitas.h"
#include "adat/Literal.h"
#include "nyelv/USeged.h"
#include "projekt/Projekt.h"

void KiirasForma(const TProjekt& p, int tip, const std::string& ert, std::string& ki) {
  switch (tip) {
    case 2:
      ki += ValosKiirasSzoveg(ert, p.Program.Beall.Jelolo(jnNormalalak), p.Program.Beall.TizJegyek);
      return;
    case 3: {
      unsigned char k = 0;
      if (!KarakterKonvertal(ert, k)) break;
      if (Nyomtathato(k)) ki += static_cast<char>(k);
      else ki += KarakterToStr(k);
      return;
    }
    case 5:
    case 10: {
      std::string tartalom;
      if (!SztringKonvertal(ert, tartalom)) break;
      for (char c : tartalom) {
        unsigned char k = static_cast<unsigned char>(c);
        if (Nyomtathato(k)) ki += c;
        else ki += KarakterToStr(k);
      }
      return;
    }
    default:
      break;
  }
  // Other types come here, and so does a literal that failed to convert: its text is written
  // unchanged instead of being lost.
  ki += ert;
}
