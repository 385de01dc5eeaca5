// The statement compiler and the block-structure check through the project
// syntax check: the input is the main program's code (and, after a form
// feed, the body of the recursive function REK) over the small fixed
// project. A program that checks clean and opens no file is then run under a
// step cap, so endless loops end and every dispatcher path is reached.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzKozos.h"
#include "FuzzProjekt.h"
#include "futtatas/Futtato.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::TCsendesFelulet felulet;
  static TBelsoHibaCel cel(felulet);
  std::string_view s(reinterpret_cast<const char*>(data), size);
  size_t ff = s.find('\f');
  std::vector<std::string> fo = fuzz::Sorok(s.substr(0, ff));
  std::vector<std::string> rek;
  if (ff != std::string_view::npos) rek = fuzz::Sorok(s.substr(ff + 1));

  TProjekt p(felulet);
  p.Program.AktDir = fuzz::Mappa().string() + "/";
  fuzz::KisProjekt(p, std::move(fo), std::move(rek));
  fuzz::EllenorzesEsFutas(p, true);
  return 0;
}
