/*
 * Splits text files into lines, turns UTF-8 into code page 1250 bytes, and writes files through a
 * buffered temporary that takes the target's place at the end. A write runs in the order
 * Megnyitas, then Iras or SorIras as often as needed, then Befejezes. The first write error is
 * kept in hiba_, which silences later writes and makes Befejezes fail, so the calls between need
 * no checks. Megnyitas may change cel_ to the file behind a link, and the later steps work with
 * that path.
 */
#include "felulet/Cp1250Fajl.h"

#include <filesystem>
#include <cctype>
#include <random>

#include "felulet/Kodolas.h"
#include "felulet/RendszerMentes.h"
#include "felulet/Utvonal.h"

namespace fs = std::filesystem;

bool FajlSorokOlvasasa(const std::string& utvonal, std::vector<std::string>& sorok, TBeolvasas* eredmeny) {
  sorok.clear();
  std::string tartalom;
  TBeolvasas e = RendesFajlBeolvasas(utvonal, kMaxBeolvasottFajl, tartalom);
  if (eredmeny) *eredmeny = e;
  if (e != TBeolvasas::Rendben) return false;
  size_t eleje = 0;
  // A line end closes a line and does not open another: "a\r\n\nb" gives "a", "" and "b", while
  // "a\n" gives just "a" and an empty file gives no lines.
  while (eleje < tartalom.size()) {
    size_t lf = tartalom.find('\n', eleje);
    if (lf == std::string::npos) {
      sorok.emplace_back(tartalom, eleje);
      break;
    }
    size_t vege = lf;
    // The first test matters when the file begins with LF: there is no byte before it to look at.
    if (vege > eleje && tartalom[vege - 1] == '\r') --vege;
    sorok.emplace_back(tartalom, eleje, vege - eleje);
    eleje = lf + 1;
  }
  return true;
}

char Cp1250Bajt(char32_t c) {
  if (auto b = UnicodeToCp1250(c)) return static_cast<char>(*b);
  if (c <= 255) return static_cast<char>(c);
  return '?';
}

std::string Utf8ToCp1250(std::string_view utf8) {
  std::string ki;
  ki.reserve(utf8.size());
  size_t i = 0;
  // ASCII runs are copied as they are; only multi-byte sequences are decoded.
  while (i < utf8.size()) {
    size_t j = i;
    while (j < utf8.size() && static_cast<unsigned char>(utf8[j]) < 0x80) ++j;
    ki.append(utf8, i, j - i);
    if (j == utf8.size()) break;
    // Starting at j + 1 guarantees progress even on a stray continuation byte. In "aű" the letter
    // a is copied, then j = 1 and k = 3, and the two bytes become the single byte 251.
    size_t k = j + 1;
    while (k < utf8.size() && (static_cast<unsigned char>(utf8[k]) & 0xC0) == 0x80) ++k;
    for (char32_t c : Utf8ToUnicode(utf8.substr(j, k - j))) ki.push_back(Cp1250Bajt(c));
    i = k;
  }
  return ki;
}

// ---- TBiztonsagosIras ---------------------------------------------------------

namespace {
constexpr size_t kPufferMeret = 1 << 16;
}

TBiztonsagosIras::TBiztonsagosIras(std::string utvonal) : cel_(std::move(utvonal)) {}

TBiztonsagosIras::~TBiztonsagosIras() { Elvetes(); }

bool TBiztonsagosIras::Megnyitas() {
  // An unfinished earlier write is dropped first; with f_ still set, the loop below would not
  // create a new file.
  Elvetes();
  hiba_ = false;
  std::error_code ec;
  fs::path cel = Utvonal(cel_);
  // Saving through a symbolic link replaces the file it points to, not the link.
  if (fs::is_symlink(cel, ec)) {
    fs::path valodi = fs::weakly_canonical(cel, ec);
    if (!ec) cel = valodi;
  }
  // A path without a file name, such as one ending in a slash, is refused because the temporary
  // name is built from it.
  if (fs::is_directory(cel, ec) || cel.filename().empty()) return false;
  cel_ = UtvonalSzoveg(cel);
  if (MentesCel(cel_) == TMentesCel::Tilos) return false;
  fs::path mappa = cel.parent_path();
  std::random_device rd;
  for (int proba = 0; proba < 16 && !f_; ++proba) {
    char utotag[32];
    std::snprintf(utotag, sizeof utotag, ".%08x.tmp", static_cast<unsigned>(rd()));
    std::string nev = ".";
    nev += UtvonalSzoveg(cel.filename());
    nev += utotag;
    // Placed in the target's own folder, so that the final rename stays within one file system.
    const std::string ideiglenes = UtvonalSzoveg(mappa / Utvonal(nev));
    bool letezik = false;
    f_ = KizarolagosLetrehozas(ideiglenes, letezik);
    if (f_) ideiglenes_ = ideiglenes;
    else if (!letezik) break;  // not a name clash: the folder is unusable
  }
  if (!f_) return false;
  puffer_.reserve(kPufferMeret);
  return true;
}

bool TBiztonsagosIras::Kiurites() {
  // Once a write has failed nothing more is written, since the file already has a gap.
  if (!f_ || hiba_) return false;
  if (!puffer_.empty() && std::fwrite(puffer_.data(), 1, puffer_.size(), f_) != puffer_.size()) hiba_ = true;
  puffer_.clear();
  return !hiba_;
}

void TBiztonsagosIras::Iras(std::string_view bajtok) {
  if (!f_ || hiba_) return;
  puffer_ += bajtok;
  if (puffer_.size() >= kPufferMeret) Kiurites();
}

void TBiztonsagosIras::SorIras(std::string_view bajtok) {
  Iras(bajtok);
  Iras("\r\n");
}

bool TBiztonsagosIras::Befejezes() {
  if (!f_) return false;
  bool jo = Kiurites();
  if (!MentesLezarasa(f_, cel_)) jo = false;
  // Cleared whatever the result was, so that Elvetes in the destructor does not close the file
  // again.
  f_ = nullptr;
  if (jo && !MentesCsere(ideiglenes_, cel_)) jo = false;
  std::error_code ec;
  if (!jo) fs::remove(Utvonal(ideiglenes_), ec);
  // By now our own temporary file has been renamed, so the sweep cannot meet it.
  if (jo) RegiIdeiglenesekTorlese();
  ideiglenes_.clear();
  puffer_.clear();
  return jo;
}

// For the target "a.txt" the prefix ".a.txt." has 7 characters, so only names of 7 + 12 = 19 can
// match, such as ".a.txt.0012ab9f.tmp". Errors are ignored because the save itself is already
// complete.
void TBiztonsagosIras::RegiIdeiglenesekTorlese() const {
  const fs::path cel = Utvonal(cel_);
  std::string elotag(1, '.');
  elotag += UtvonalSzoveg(cel.filename());
  elotag += '.';
  std::error_code ec;
  fs::path mappa = cel.parent_path();
  for (fs::directory_iterator it(mappa.empty() ? fs::path(".") : mappa, ec), vege; !ec && it != vege;
       it.increment(ec)) {
    const std::string nev = UtvonalSzoveg(it->path().filename());
    // Exactly our pattern: prefix, 8 hex digits, ".tmp".
    if (nev.size() != elotag.size() + 12 || nev.compare(0, elotag.size(), elotag) != 0 ||
        nev.compare(nev.size() - 4, 4, ".tmp") != 0)
      continue;
    bool hex = true;
    for (size_t i = elotag.size(); i < elotag.size() + 8; ++i)
      hex = hex && std::isxdigit(static_cast<unsigned char>(nev[i]));
    std::error_code ec2;
    if (hex && it->is_regular_file(ec2) && !it->is_symlink(ec2)) fs::remove(it->path(), ec2);
  }
}

// Closes before removing, as Windows normally refuses to delete an open file. With nothing open it
// changes nothing on the disk, so the destructor can call it after a finished save.
void TBiztonsagosIras::Elvetes() {
  if (f_) {
    std::fclose(f_);
    f_ = nullptr;
  }
  if (!ideiglenes_.empty()) {
    std::error_code ec;
    fs::remove(Utvonal(ideiglenes_), ec);
    ideiglenes_.clear();
  }
  puffer_.clear();
}

bool SorokIrasa(const std::string& utvonal, const std::vector<std::string>& sorok) {
  TBiztonsagosIras iro(utvonal);
  if (!iro.Megnyitas()) return false;
  for (const auto& s : sorok) iro.SorIras(s);
  return iro.Befejezes();
}
