/*
 * Reads an assignment folder into a list of tests ready for grading. The descriptor file, if there
 * is one, is read first, because its general settings form the template that each test starts
 * from. The folder is then scanned for numbered inputs, each test takes a copy of the template,
 * loads its expected output and applies its own overrides. Functions that can fail return the
 * reason as text, and an empty string means success.
 */
#include "cli/Feladat.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "felulet/RendesFajl.h"
#include "felulet/Utvonal.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kLeiro = "feladat.json";

// Only plain ASCII digits pass, one to nine of them: 01 is a test name, while 1a and an empty name
// are not.
bool SzamNev(const std::string& s) {
  return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Olvasas(const std::string& ut, std::string& tartalom) {
  switch (RendesFajlBeolvasas(ut, kElvartKorlat, tartalom)) {
    case TBeolvasas::Rendben: return {};
    case TBeolvasas::TulNagy: return "A fájl (" + ut + ") túl nagy.";
    default: return "A fájl (" + ut + ") nem olvasható.";
  }
}

// The fields of a test or of the whole assignment that set how it is graded.
std::string Beallitasok(const json& j, const std::string& hol, TFeladatTeszt& t) {
  // Only the fields present are written to t, so a field left out keeps the value t came with.
  // This is how a test inherits the general settings.
  for (const auto& [kulcs, ertek] : j.items()) {
    if (kulcs == "pont") {
      if (!ertek.is_number() || !std::isfinite(ertek.get<double>()) || ertek.get<double>() < 0)
        return hol + ": a \"pont\" nem nemnegatív szám.";
      t.Pont = ertek.get<double>();
    } else if (kulcs == "rejtett") {
      if (!ertek.is_boolean()) return hol + ": a \"rejtett\" értéke true vagy false lehet.";
      t.Rejtett = ertek.get<bool>();
    } else if (kulcs == "osszevetes") {
      if (!ertek.is_string() || !OsszevetesModNevbol(ertek.get<std::string>(), t.Osszevetes.Mod))
        return hol + ": az \"osszevetes\" értéke \"pontos\", \"szokoz\" vagy \"valos\" lehet.";
    } else if (kulcs == "tures") {
      if (!ertek.is_number() || !std::isfinite(ertek.get<double>()) || ertek.get<double>() < 0)
        return hol + ": a \"tures\" nem nemnegatív szám.";
      // The tolerance is stored whatever the comparison mode is, so the order of the two fields in
      // the JSON does not matter.
      t.Osszevetes.Tures = ertek.get<double>();
    } else if (hol != kLeiro || (kulcs != "cim" && kulcs != "idokorlat" && kulcs != "tesztek")) {
      // hol is both the message prefix and the level. At the top it equals kLeiro and the three
      // general fields pass, to be checked by Leiro; for a test it reads like "feladat.json, 03",
      // so a cim there is refused as unknown.
      return hol + ": ismeretlen mező (" + kulcs + ").";
    }
  }
  return {};
}

std::string Leiro(const std::string& ut, TFeladat& f, TFeladatTeszt& alap, json& tesztek) {
  std::string szoveg;
  if (std::string hiba = Olvasas(ut, szoveg); !hiba.empty()) return hiba;
  // With exceptions turned off, a syntax error gives a discarded value, which the next line turns
  // into a reason.
  json j = json::parse(szoveg, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::string(kLeiro) + ": nem JSON objektum.";
  if (std::string hiba = Beallitasok(j, kLeiro, alap); !hiba.empty()) return hiba;
  if (j.contains("cim")) {
    if (!j["cim"].is_string()) return std::string(kLeiro) + ": a \"cim\" nem szöveg.";
    f.Cim = j["cim"].get<std::string>();
  }
  if (j.contains("idokorlat")) {
    const json& i = j["idokorlat"];
    if (!i.is_number() || !std::isfinite(i.get<double>()) || i.get<double>() <= 0)
      return std::string(kLeiro) + ": az \"idokorlat\" nem pozitív szám.";
    f.IdoKorlat = i.get<double>();
  }
  if (j.contains("tesztek")) {
    // The overrides are only handed back here, since the tests they belong to have not been
    // collected yet.
    tesztek = j["tesztek"];
    if (!tesztek.is_object()) return std::string(kLeiro) + ": a \"tesztek\" nem objektum.";
  }
  return {};
}

}  // namespace

double TFeladat::MaxPont() const {
  double s = 0;
  for (const auto& t : Tesztek) s += t.Pont;
  return s;
}

std::string FeladatBeolvasas(const std::string& mappa, TFeladat& f) {
  // Starting from an empty assignment keeps tests of an earlier call out of the result.
  f = TFeladat();
  std::error_code ec;
  if (!fs::is_directory(Utvonal(mappa), ec)) return "A feladat mappája (" + mappa + ") nem létezik.";
  f.Mappa = ElvalasztoraVegzodik(mappa) ? mappa : mappa + '/';
  // The ending separator makes parent_path drop just that: for x/osszeg/ the title becomes osszeg.
  // Leiro may replace it below.
  f.Cim = UtvonalSzoveg(Utvonal(f.Mappa).parent_path().filename());

  TFeladatTeszt alap;
  json tesztek = json::object();
  if (fs::exists(Utvonal(f.Mappa + kLeiro), ec))
    if (std::string hiba = Leiro(f.Mappa + kLeiro, f, alap, tesztek); !hiba.empty()) return hiba;

  // Test names in numeric order: 2 before 10.
  std::map<std::pair<size_t, std::string>, std::string> nevek;
  for (const auto& e : fs::directory_iterator(Utvonal(f.Mappa), ec)) {
    const fs::path& p = e.path();
    if (p.extension() != ".be" || !SzamNev(UtvonalSzoveg(p.stem()))) continue;
    const std::string nev = UtvonalSzoveg(p.stem());
    // Leading zeros are dropped but one digit is kept: 010 gives 10 and 000 gives 0.
    std::string szamjegyek = nev.substr(std::min(nev.find_first_not_of('0'), nev.size() - 1));
    // Without leading zeros a shorter number is a smaller one, so the length sorts first: 2 has
    // the key (1, "2/2") and 10 has (2, "10/10"). The full name at the end keeps 2 and 02 apart as
    // two tests.
    nevek[{szamjegyek.size(), szamjegyek + "/" + nev}] = nev;
  }
  if (ec) return "A feladat mappája (" + mappa + ") nem olvasható.";
  if (nevek.empty()) return "A feladat mappájában (" + mappa + ") nincs teszt (01.be, 01.ki, ...).";
  for (const auto& [kulcs, nev] : nevek) {
    TFeladatTeszt t = alap;
    t.Nev = nev;
    t.Bemenet = f.Mappa + nev + ".be";
    if (std::string hiba = Olvasas(f.Mappa + nev + ".ki", t.Elvart); !hiba.empty())
      return "A(z) " + nev + ". teszt elvárt kimenete (" + nev + ".ki) hiányzik vagy nem olvasható.";
    if (fs::is_directory(Utvonal(f.Mappa + nev), ec)) t.AdatMappa = f.Mappa + nev + "/";
    if (tesztek.contains(nev)) {
      const json& tj = tesztek[nev];
      if (!tj.is_object()) return std::string(kLeiro) + ": a(z) \"" + nev + "\" teszt leírása nem objektum.";
      if (std::string hiba = Beallitasok(tj, std::string(kLeiro) + ", " + nev, t); !hiba.empty()) return hiba;
    }
    f.Tesztek.push_back(std::move(t));
  }
  // Overrides match by exact name, so an entry "3" beside 03.be is reported instead of being
  // silently ignored.
  for (const auto& elem : tesztek.items()) {
    // Not a structured binding: clang before 16 cannot capture one.
    const std::string nev = elem.key();
    if (std::none_of(f.Tesztek.begin(), f.Tesztek.end(), [&](const TFeladatTeszt& t) { return t.Nev == nev; }))
      return std::string(kLeiro) + ": nincs ilyen teszt (" + nev + ".be).";
  }
  return {};
}
