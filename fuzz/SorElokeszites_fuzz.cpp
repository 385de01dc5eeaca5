// Source-line preparation on any line: the option byte picks the mode
// (comment mode alone, or indentation and compaction) and the indentation unit.
#include <cstddef>
#include <cstdint>

#include "FuzzKozos.h"
#include "felulet/Kodolas.h"
#include "nyelv/SorElokeszites.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::TCsendesFelulet felulet;
  static TBelsoHibaCel cel(felulet);
  fuzz::TBemenet be(data, size);
  const uint8_t opc = be.Bajt();
  const bool megjegyzes = opc & 1;
  const bool behuzas = !megjegyzes && (opc & 2);
  const bool tomorites = !megjegyzes && (opc & 4);
  const int egyseg = 1 + ((opc >> 3) & 7);
  TElokeszitettSor e = ForrasKodSorElokeszites(be.Maradek(), megjegyzes, behuzas, tomorites, egyseg);
  if (e.Hiba.empty() && !megjegyzes) {
    // A prepared line goes through compaction again when declarations split it.
    (void)Tomorites(e.Sor);
  }
  (void)Tomorites(Utf8ToBelso(be.Maradek()));
  return 0;
}
