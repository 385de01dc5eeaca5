// The settings file reader on any bytes. A record that is accepted must
// survive its own byte image and must be usable: its indentation unit
// prepares a line and the record can be written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzKozos.h"
#include "felulet/Beallitas.h"
#include "nyelv/SorElokeszites.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::TCsendesFelulet felulet;
  static TBelsoHibaCel cel(felulet);
  const std::string_view bajtok(reinterpret_cast<const char*>(data), size);
  static const std::string ut = (fuzz::Mappa() / "beall.dta").string();
  static const std::string ujra = (fuzz::Mappa() / "ujra.dta").string();
  fuzz::FajlIras("beall.dta", bajtok);

  TBeallRec r;
  std::string reszlet;
  if (!BeallitasOlvasas(ut, &felulet, r, &reszlet)) return 0;
  TBeallRec masolat;
  BeallRecBajtokbol(BeallRecBajtokba(r), masolat);
  if (!(masolat == r)) {
    std::fprintf(stderr, "an accepted settings record does not survive its byte image\n");
    std::abort();
  }
  (void)ForrasKodSorElokeszites("    Ki:1", false, true, true, r.Behuzas);
  if (BeallitasIras(ujra, &felulet, r)) {
    TBeallRec vissza;
    if (!BeallitasOlvasas(ujra, &felulet, vissza) || !(vissza == r)) {
      std::fprintf(stderr, "a written settings record does not read back\n");
      std::abort();
    }
  }
  return 0;
}
