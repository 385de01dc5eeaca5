#include "cli/FajlArgumentumok.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "cli/Parancssor.h"

namespace {

namespace fs = std::filesystem;

struct TAzonossag {
  dev_t Eszkoz = 0;
  ino_t Inode = 0;
  bool operator==(const TAzonossag&) const = default;
};

// The file a path names (links followed), when it exists.
std::optional<TAzonossag> Azonossag(const std::string& utvonal, struct stat* st = nullptr) {
  struct stat s {};
  if (::stat(utvonal.c_str(), &s) != 0) return std::nullopt;
  if (st) *st = s;
  return TAzonossag{s.st_dev, s.st_ino};
}

// One of this process's own standard streams (/dev/stdout, /dev/fd/2): a
// pipe there is where the caller wants the output.
bool SajatKimenet(const TAzonossag& a) {
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat s {};
    if (::fstat(fd, &s) == 0 && TAzonossag{s.st_dev, s.st_ino} == a) return true;
  }
  return false;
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
                                {"--trace-file", &o.NyomkovetesFajl}};
  for (size_t i = 0; i < std::size(kimenetek); ++i) {
    const std::string& ki = *kimenetek[i].Utvonal;
    if (ki.empty()) continue;
    const std::string kapcsolo = kimenetek[i].Kapcsolo;
    struct stat st {};
    std::optional<TAzonossag> a = Azonossag(ki, &st);
    if (a) {
      if (S_ISDIR(st.st_mode)) return "A(z) " + kapcsolo + " kapcsoló fájlja (" + ki + ") egy mappa!";
      if ((S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) && !SajatKimenet(*a))
        return "A(z) " + kapcsolo + " kapcsoló fájlja (" + ki + ") nem közönséges fájl (FIFO vagy socket)!";
      for (const auto& [mi, be] : bemenetek)
        if (Azonossag(be) == a)
          return "A(z) " + kapcsolo + " kapcsoló fájlja (" + ki + ") azonos a(z) " + be + " " + mi +
                 "lal; a bemenet nem írható felül!";
    }
    for (size_t j = 0; j < i; ++j) {
      const std::string& masik = *kimenetek[j].Utvonal;
      if (masik.empty()) continue;
      std::optional<TAzonossag> b = Azonossag(masik);
      const bool azonos = a && b ? *a == *b && !SajatKimenet(*a) : !a && !b && Normalizalt(ki) == Normalizalt(masik);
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
