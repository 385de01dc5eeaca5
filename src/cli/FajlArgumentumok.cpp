/*
 * Compares the paths of a command line with each other before anything is written, and opens the
 * input file. Each named output is tested first against the file system, then against the inputs,
 * then against the outputs listed before it, and the first conflict is returned as text. Existing
 * files are compared by identity and missing ones by normalized path, because a file that does not
 * exist has no identity yet.
 */
#include "cli/FajlArgumentumok.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "cli/Parancssor.h"
#include "felulet/RendesFajl.h"
#include "felulet/Utvonal.h"

namespace {

namespace fs = std::filesystem;

// One of this process's own standard streams (/dev/stdout, /dev/fd/2): a
// pipe there is where the caller wants the output.
bool SajatKimenet(const std::string& utvonal) {
  // A path that cannot be identified does not count as an own stream, so the stricter rules apply
  // to it.
  TFajlAzonossag a;
  if (!FajlAzonossag(utvonal, a)) return false;
  for (int fd : {1, 2}) {
    TFajlAzonossag k;
    if (SzabvanyosAzonossag(fd, k) && k == a) return true;
  }
  return false;
}

// The same file, whatever link or spelling names it; false when either is missing.
bool Azonos(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(Utvonal(a), Utvonal(b), ec) && !ec;
}

// A path that does not exist yet, made comparable with another such one.
std::string Normalizalt(const std::string& utvonal) {
  // Links in the existing part of the path are resolved and the rest is tidied by text, so
  // a/../ki.csv and ki.csv come out equal. When that fails, the path is compared as it was typed.
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(Utvonal(utvonal), ec), ec);
  return ec ? utvonal : UtvonalSzoveg(p.lexically_normal());
}

struct TKimenet {
  const char* Kapcsolo;
  const std::string* Utvonal;
};

}  // namespace

std::string KimenetekEllenorzese(const TCliOpciok& o) {
  std::vector<std::pair<std::string, std::string>> bemenetek;  // what it is, path
  for (const auto& p : o.Projektek) bemenetek.emplace_back("projektfájl", p);
  if (!o.Beallitasok.empty()) bemenetek.emplace_back("beállításfájl", o.Beallitasok);
  if (!o.Bemenet.empty()) bemenetek.emplace_back("bemeneti fájl", o.Bemenet);

  const TKimenet kimenetek[] = {{"--debug-log", &o.DebugLog},
                                {"--screen", &o.Kepernyo},
                                {"--svg", &o.Svg},
                                {"--trace-file", &o.NyomkovetesFajl},
                                {"--csv", &o.CsvFajl},
                                {"--json", &o.JsonFajl},
                                {"--html", &o.HtmlFajl}};
  for (size_t i = 0; i < std::size(kimenetek); ++i) {
    const std::string& ki = *kimenetek[i].Utvonal;
    if (ki.empty()) continue;
    const std::string kapcsolo = kimenetek[i].Kapcsolo;
    std::error_code ec;
    const fs::file_status st = fs::status(Utvonal(ki), ec);
    const bool letezik = !ec && fs::exists(st);
    // An own stream is exempt from two rules: it may be a pipe or socket, and several switches may
    // name it.
    const bool sajat = letezik && SajatKimenet(ki);
    if (letezik) {
      if (fs::is_directory(st)) return "A(z) " + kapcsolo + " kapcsoló fájlja (" + ki + ") egy mappa!";
      if ((fs::is_fifo(st) || fs::is_socket(st)) && !sajat)
        return "A(z) " + kapcsolo + " kapcsoló fájlja (" + ki + ") nem közönséges fájl (FIFO vagy socket)!";
      for (const auto& [mi, be] : bemenetek)
        if (Azonos(ki, be))
          return "A(z) " + kapcsolo + " kapcsoló fájlja (" + ki + ") azonos a(z) " + be + " " + mi +
                 "lal; a bemenet nem írható felül!";
    }
    // Looking only at earlier entries tests each pair once and lets the message name the switches
    // in table order.
    for (size_t j = 0; j < i; ++j) {
      const std::string& masik = *kimenetek[j].Utvonal;
      if (masik.empty()) continue;
      const bool masikLetezik = fs::exists(Utvonal(masik), ec) && !ec;
      // When just one of the two exists they cannot be the same file, and both branches give
      // false.
      const bool azonos = letezik && masikLetezik ? Azonos(ki, masik) && !sajat
                          : !letezik && !masikLetezik && Normalizalt(ki) == Normalizalt(masik);
      if (azonos)
        return "A(z) " + std::string(kimenetek[j].Kapcsolo) + " és a(z) " + kapcsolo +
               " kapcsoló ugyanazt a fájlt (" + ki + ") nevezi meg!";
    }
  }
  return {};
}

std::FILE* BemenetMegnyitas(const std::string& utvonal, std::string& hiba) {
  bool mappa = false;
  // The flag tells a folder from other failures, which only changes the wording of the reason.
  std::FILE* f = OlvasasNemVarva(utvonal, mappa);
  if (!f)
    hiba = mappa ? "a bemeneti fájl (" + utvonal + ") egy mappa." : "a bemeneti fájl (" + utvonal + ") nem olvasható.";
  return f;
}
