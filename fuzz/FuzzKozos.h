#pragma once
// What every fuzz entry point shares: a silent user interface installed for
// internal-consistency reports, a private temporary folder, and a reader
// that takes option bytes off the front of the input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "felulet/TFelulet.h"
#include "felulet/Uzenetek.h"
#include "projekt/Projekt.h"

namespace fuzz {

// Answers every question with "Mégse", every input request with "cancelled"
// and swallows every message. With BREVIO_FUZZ_EJNYE=abort in the
// environment an internal-consistency report aborts, so the fuzzer keeps the
// input that reached a state the core thinks impossible.
class TCsendesFelulet final : public TFelulet {
 public:
  TCsendesFelulet() {
    const char* e = std::getenv("BREVIO_FUZZ_EJNYE");
    ejnyeMegszakit_ = e && std::string_view(e) == "abort";
  }
  void Uzenet(TUzenetFajta, const std::string& szoveg) override {
    if (ejnyeMegszakit_ && szoveg.rfind(std::string(kEjnye), 0) == 0) {
      std::fprintf(stderr, "%s\n", szoveg.c_str());
      std::abort();
    }
  }
  TValasz Kerdes(const std::string&) override { return TValasz::Megse; }

 private:
  bool ejnyeMegszakit_ = false;
};

// The process's own folder under the system's temporary folder, removed at
// exit. Entry points write only here.
inline const std::filesystem::path& Mappa() {
  struct TMappa {
    std::filesystem::path Ut;
    TMappa() {
      std::string minta = (std::filesystem::temp_directory_path() / "brevio_fuzz_XXXXXX").string();
      std::vector<char> buf(minta.begin(), minta.end());
      buf.push_back('\0');
      if (!::mkdtemp(buf.data())) std::abort();
      Ut = buf.data();
    }
    ~TMappa() {
      std::error_code ec;
      std::filesystem::remove_all(Ut, ec);
    }
  };
  static TMappa m;
  return m.Ut;
}

// Writes bytes to a file in the private folder; returns its path.
inline std::string FajlIras(const std::string& nev, std::string_view bajtok) {
  std::filesystem::path ut = Mappa() / nev;
  std::ofstream(ut, std::ios::binary | std::ios::trunc).write(bajtok.data(), static_cast<std::streamsize>(bajtok.size()));
  return ut.string();
}

// Option bytes first, the rest is the payload.
class TBemenet {
 public:
  TBemenet(const uint8_t* data, size_t size) : s_(reinterpret_cast<const char*>(data), size) {}
  uint8_t Bajt() {
    if (s_.empty()) return 0;
    uint8_t b = static_cast<uint8_t>(s_.front());
    s_.remove_prefix(1);
    return b;
  }
  std::string_view Maradek() const { return s_; }

 private:
  std::string_view s_;
};

// Splits at '\n' (a '\r' before it is dropped), as an editor holds lines.
inline std::vector<std::string> Sorok(std::string_view s) {
  std::vector<std::string> v;
  size_t kezd = 0;
  for (;;) {
    size_t veg = s.find('\n', kezd);
    std::string_view sor = s.substr(kezd, veg == std::string_view::npos ? std::string_view::npos : veg - kezd);
    if (!sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
    v.emplace_back(sor);
    if (veg == std::string_view::npos) break;
    kezd = veg + 1;
  }
  return v;
}

// Adds a row to module m's data structure table.
inline void TablaSor(TProjekt& p, int m, const std::string& azon, const std::string& tipus,
                     const std::string& jelleg = "M") {
  auto& sorok = p.Forras.Modulok[m].Tablazat.Sorok;
  sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", azon, tipus, jelleg, ""});
}

}  // namespace fuzz
