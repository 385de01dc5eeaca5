#include "cli/FajlArgumentumok.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "cli/Parancssor.h"

namespace {

namespace fs = std::filesystem;

// One of this process's own standard streams (/dev/stdout, /dev/fd/2): a
// pipe there is where the caller wants the output.
bool SajatKimenet(const std::string& utvonal) {
  struct stat s {};
  if (::stat(utvonal.c_str(), &s) != 0) return false;
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat k {};
    if (::fstat(fd, &k) == 0 && k.st_dev == s.st_dev && k.st_ino == s.st_ino) return true;
  }
  return false;
}

// The same file, whatever link or spelling names it; false when either is missing.
bool Azonos(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

// A path that does not exist yet, made comparable with another such one.
std::string Normalizalt(const std::string& utvonal) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(utvonal, ec), ec);
  return ec ? utvonal : p.lexically_normal().string();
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
    const fs::file_status st = fs::status(ki, ec);
    const bool letezik = !ec && fs::exists(st);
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
    for (size_t j = 0; j < i; ++j) {
      const std::string& masik = *kimenetek[j].Utvonal;
      if (masik.empty()) continue;
      const bool masikLetezik = fs::exists(masik, ec) && !ec;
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
  // O_NONBLOCK: a FIFO opens at once, without waiting for a writer.
  int fd = ::open(utvonal.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    hiba = "a bemeneti fájl (" + utvonal + ") nem olvasható.";
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    hiba = S_ISDIR(st.st_mode) ? "a bemeneti fájl (" + utvonal + ") egy mappa."
                               : "a bemeneti fájl (" + utvonal + ") nem olvasható.";
    return nullptr;
  }
  // Reads wait as usual (a blocked one ends at the time limit or a signal).
  int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    hiba = "a bemeneti fájl (" + utvonal + ") nem olvasható.";
  }
  return f;
}
