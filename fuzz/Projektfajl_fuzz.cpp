// The project file reader on any bytes: opening (Megnyitas) from a file in
// the private folder, then the syntax check of what was read and, when it is
// clean and opens no file, a run under a step cap.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzKozos.h"
#include "FuzzProjekt.h"
#include "futtatas/Futtato.h"
#include "projekt/ProjektFajl.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::TCsendesFelulet felulet;
  static TBelsoHibaCel cel(felulet);
  static const std::string ut = (fuzz::Mappa() / "projekt.txt").string();
  fuzz::FajlIras("projekt.txt", std::string_view(reinterpret_cast<const char*>(data), size));

  TProjekt p(felulet);
  if (!Megnyitas(p, ut)) return 0;
  std::vector<std::string> sorok;
  (void)ProjektSorokba(p.Forras, p.Program.Szubrutinok, sorok);
  fuzz::EllenorzesEsFutas(p);
  return 0;
}
