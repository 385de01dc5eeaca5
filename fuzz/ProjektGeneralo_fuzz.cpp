// The whole check of a project built from the input, types included: the
// sections are separated by form feeds, in the order constants text, types
// text, the main program's table (a row per line: identifier, a space, the
// type description, and optionally a tab and the kind letter), the main
// program's code, then per subroutine its table and code separated by a
// vertical tab. Nested record types, oversized arrays, deep brackets and
// names of every kind meet here; a clean project is run under a step cap.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzKozos.h"
#include "FuzzProjekt.h"
#include "futtatas/Futtato.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

namespace {

std::vector<std::string_view> Darabok(std::string_view s, char elvalaszto) {
  std::vector<std::string_view> v;
  for (;;) {
    size_t p = s.find(elvalaszto);
    v.push_back(s.substr(0, p));
    if (p == std::string_view::npos) return v;
    s.remove_prefix(p + 1);
  }
}

void Tablazat(TProjekt& p, int m, std::string_view szoveg) {
  for (const std::string& sor : fuzz::Sorok(szoveg)) {
    if (sor.empty()) continue;
    std::string_view s = sor;
    std::string jelleg = "M";
    if (size_t t = s.find('\t'); t != std::string_view::npos) {
      jelleg = std::string(s.substr(t + 1));
      s = s.substr(0, t);
    }
    size_t sp = s.find(' ');
    std::string azon(s.substr(0, sp));
    std::string tipus(sp == std::string_view::npos ? std::string_view() : s.substr(sp + 1));
    fuzz::TablaSor(p, m, azon, tipus, jelleg);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::TCsendesFelulet felulet;
  static TBelsoHibaCel cel(felulet);
  std::vector<std::string_view> d = Darabok(std::string_view(reinterpret_cast<const char*>(data), size), '\f');
  TProjekt p(felulet);
  p.Program.AktDir = fuzz::Mappa().string() + "/";
  if (d.size() > 0) p.Forras.KonstansSzoveg = fuzz::Sorok(d[0]);
  if (d.size() > 1) p.Forras.TipusSzoveg = fuzz::Sorok(d[1]);
  if (d.size() > 2) Tablazat(p, 0, d[2]);
  if (d.size() > 3) p.Forras.Fo().Kod = fuzz::Sorok(d[3]);
  for (size_t i = 4; i < d.size() && i < 12; ++i) {
    std::vector<std::string_view> resz = Darabok(d[i], '\v');
    std::vector<std::string> kod = resz.size() > 1 ? fuzz::Sorok(resz[1]) : std::vector<std::string>{};
    // The subroutine's name is its header's first identifier, as the reader takes it.
    std::string nev = "SZUB" + std::to_string(i - 3);
    if (!kod.empty()) {
      size_t v = 0;
      while (v < kod[0].size() && ((kod[0][v] >= 'A' && kod[0][v] <= 'Z') || (kod[0][v] >= '0' && kod[0][v] <= '9')))
        ++v;
      if (v > 0) nev = kod[0].substr(0, v);
    }
    if (p.Program.Szubrutinok.Tartalmaz(nev)) continue;
    p.UjSzubrutin(nev);
    Tablazat(p, p.ModulDb() - 1, resz[0]);
    p.Forras.Modulok.back().Kod = std::move(kod);
  }
  fuzz::EllenorzesEsFutas(p);
  return 0;
}
