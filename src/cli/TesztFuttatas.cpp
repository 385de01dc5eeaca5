/*
 * Carries out one grading job and hands its outcome over through files in the job's folder.
 * MunkaGyerekben limits the child process and calls MunkaHelyben, which lets Munka fill a
 * TCliEredmeny and then stores it with EredmenyIras. The program's output and error text go to the
 * files kimenet and hiba beside eredmeny.json. MunkaEredmenyOlvasas reads the folder back; a
 * missing or malformed eredmeny.json leaves Kesz false, which is how a job that ended early is
 * recognised.
 */
#include "cli/TesztFuttatas.h"

#include <csignal>
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/Feladat.h"
#include "cli/KotegJson.h"
#include "felulet/RendesFajl.h"
#include "felulet/Utvonal.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Bounds of a copy and of what one job may write: a student's folder or a
// runaway program must not fill the disk.
constexpr uintmax_t kMasolatKorlat = 256ull * 1024 * 1024;
// Folders and links count too, and the count starts anew with each call of Masolas.
constexpr int kMasolatElemKorlat = 20000;
constexpr uint64_t kIrasKorlat = 64ull * 1024 * 1024;

using TFajl = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Copies the regular files and folders of honnan into hova (links are not
// followed: they could lead out of the copy), leaving out the folders of
// kihagy. Returns the reason of a failure.
std::string Masolas(const fs::path& honnan, const fs::path& hova, const std::vector<fs::path>& kihagy) {
  std::error_code ec;
  uintmax_t bajt = 0;
  int db = 0;
  fs::recursive_directory_iterator it(honnan, fs::directory_options::skip_permission_denied, ec), vege;
  if (ec) return "A projekt mappája (" + UtvonalSzoveg(honnan) + ") nem olvasható.";
  for (; it != vege; it.increment(ec)) {
    if (ec) return "A projekt mappája (" + UtvonalSzoveg(honnan) + ") nem olvasható.";
    const fs::directory_entry& e = *it;
    // The status is that of the entry itself, so a link is neither a folder nor a regular file
    // here and falls through both branches.
    const fs::file_status st = e.symlink_status(ec);
    if (ec) continue;
    if (++db > kMasolatElemKorlat) return "A projekt mappájában túl sok fájl van az értékeléshez.";
    const fs::path cel = hova / fs::relative(e.path(), honnan, ec);
    if (fs::is_directory(st)) {
      bool kihagyva = false;
      // Compares the folders themselves, not their spelling, so a relative and an absolute path to
      // the same folder match.
      for (const fs::path& k : kihagy) kihagyva = kihagyva || fs::equivalent(e.path(), k, ec);
      if (kihagyva) {
        // Without this the walk would still descend into the folder after the continue.
        it.disable_recursion_pending();
        continue;
      }
      // The walk meets a folder before its contents, so the target folder is made before files are
      // copied into it.
      fs::create_directories(cel, ec);
    } else if (fs::is_regular_file(st)) {
      // Added before the copy, so the file that would pass the limit is not written.
      bajt += e.file_size(ec);
      if (bajt > kMasolatKorlat) return "A projekt mappája túl nagy az értékeléshez (több mint 256 MB).";
      fs::copy_file(e.path(), cel, fs::copy_options::overwrite_existing, ec);
      if (ec) return "A fájl (" + UtvonalSzoveg(e.path()) + ") nem másolható.";
    }
  }
  return {};
}

void EredmenyIras(const std::string& mappa, const TCliEredmeny& e) {
  json j;
  j["kod"] = e.Kod;
  j["megnyitva"] = e.Megnyitva;
  j["hibak"] = e.Hibak;
  j["figyelmeztetesek"] = e.Figyelmeztetesek;
  j["idokorlat"] = e.Idokorlat;
  j["uzenet"] = e.Uzenet;
  j["hibalista"] = json::array();
  // Each error is an array of four read back by position; the order must match
  // MunkaEredmenyOlvasas.
  for (const TCliHiba& h : e.HibaLista) j["hibalista"].push_back({h.Fajta, h.Modul, h.Sor, h.Uzenet});
  // Written whole, then renamed: a job killed while writing leaves no half result.
  const std::string ut = mappa + "eredmeny.json";
  if (std::FILE* f = RendesFajlMegnyitas(ut + ".tmp", "wb")) {
    // Invalid UTF-8 in a message is replaced; the default handler would throw and lose the result.
    const std::string s = j.dump(-1, ' ', false, json::error_handler_t::replace);
    const bool jo = std::fwrite(s.data(), 1, s.size(), f) == s.size();
    std::error_code ec;
    // fclose comes first so that the file is closed even after a short write, and because buffered
    // data may fail only there.
    if (std::fclose(f) == 0 && jo) fs::rename(Utvonal(ut + ".tmp"), Utvonal(ut), ec);
  }
}

std::string Beolvasas(const std::string& ut, long long max) {
  std::string s;
  RendesFajlBeolvasas(ut, max, s, true);
  return s;
}

int Munka(const TMunkaLeiras& m, TCliEredmeny& e) {
  TFajl ki(RendesFajlMegnyitas(m.Mappa + "kimenet", "wb"), std::fclose);
  TFajl hiba(RendesFajlMegnyitas(m.Mappa + "hiba", "wb"), std::fclose);
  if (!ki || !hiba) return kKilepesMegnyitas;
  TCliOpciok o;
  o.Beallitasok = m.Beallitasok;
  if (!m.Teszt) {
    o.Parancs = TCliParancs::Check;
    o.Projekt = m.Projekt;
    o.Projektek = {m.Projekt};
    TFajl be(std::fopen(NullEszkoz(), "rb"), std::fclose);
    e.Kod = CliProjekt(o, ki.get(), hiba.get(), be.get(), &e);
  } else {
    // Made absolute because a bare name such as "p.txt" has an empty parent path, leaving no
    // folder to copy.
    const fs::path projekt = fs::absolute(Utvonal(m.Projekt));
    const fs::path masolat = Utvonal(m.Mappa) / "mappa";
    std::error_code ec;
    fs::create_directories(masolat, ec);
    std::vector<fs::path> kihagy;
    for (const std::string& k : m.Kihagyando) kihagy.push_back(Utvonal(k));
    std::string baj = Masolas(projekt.parent_path(), masolat, kihagy);
    // The test's data files come over the submission's own.
    if (baj.empty() && !m.Teszt->AdatMappa.empty()) baj = Masolas(Utvonal(m.Teszt->AdatMappa), masolat, {});
    // A failed copy is a finished job with an error: the message is stored like any other result.
    if (!baj.empty()) {
      e.Megnyitva = true;
      e.Uzenet = baj;
      e.HibaLista.push_back({"futasi", "", 0, baj});
      return kKilepesFutasiHiba;
    }
    o.Parancs = TCliParancs::Run;
    o.Projekt = UtvonalSzoveg(masolat / projekt.filename());
    o.Projektek = {o.Projekt};
    o.IdoKorlat = m.IdoKorlat;
    o.Ertekeles = true;
    TFajl be(RendesFajlMegnyitas(m.Teszt->Bemenet, "rb"), std::fclose);
    if (!be) {
      e.Megnyitva = true;
      e.Uzenet = "A teszt bemenete (" + m.Teszt->Bemenet + ") nem olvasható.";
      return kKilepesMegnyitas;
    }
    e.Kod = CliProjekt(o, ki.get(), hiba.get(), be.get(), &e);
  }
  // The file is reopened by name below, which sees only what has left this buffer.
  std::fflush(hiba.get());
  if (!e.Megnyitva) e.Uzenet = MegnyitasiOk(Beolvasas(m.Mappa + "hiba", 64 * 1024));
  return e.Kod;
}

}  // namespace

bool MunkaHelyben(const TMunkaLeiras& m) {
  TCliEredmeny e;
  e.Projekt = m.Projekt;
  try {
    e.Kod = Munka(m, e);
  } catch (const std::exception&) {
    // Out of memory or a failed copy: the result says the job did not finish.
    return false;
  }
  EredmenyIras(m.Mappa, e);
  return true;
}

void MunkaGyerekben(const TMunkaLeiras& m) {
#ifdef _WIN32
  std::_Exit(MunkaHelyben(m) ? 0 : 125);
#else
  // With the signal ignored, a write past the limit fails with an error and the job can still
  // report it.
  signal(SIGXFSZ, SIG_IGN);
  rlimit r{static_cast<rlim_t>(kIrasKorlat), static_cast<rlim_t>(kIrasKorlat)};
  setrlimit(RLIMIT_FSIZE, &r);
  // _exit skips the exit handlers and stdio buffers inherited from the parent, which would
  // otherwise run or be written twice.
  _exit(MunkaHelyben(m) ? 0 : 125);
#endif
}

TMunkaEredmeny MunkaEredmenyOlvasas(const std::string& mappa, long long maxKimenet) {
  TMunkaEredmeny r;
  // Parsing without exceptions turns empty or broken text into a discarded value, which is not an
  // object.
  json j = json::parse(Beolvasas(mappa + "eredmeny.json", 16 * 1024 * 1024), nullptr, false);
  if (j.is_object()) {
    try {
      r.E.Kod = j.at("kod").get<int>();
      r.E.Megnyitva = j.at("megnyitva").get<bool>();
      r.E.Hibak = j.at("hibak").get<int>();
      r.E.Figyelmeztetesek = j.at("figyelmeztetesek").get<int>();
      r.E.Idokorlat = j.at("idokorlat").get<bool>();
      r.E.Uzenet = j.at("uzenet").get<std::string>();
      for (const json& h : j.at("hibalista"))
        r.E.HibaLista.push_back({h.at(0).get<std::string>(), h.at(1).get<std::string>(), h.at(2).get<int>(),
                                 h.at(3).get<std::string>()});
      // Set last, once every field has been read; a failure midway resets the whole result below.
      r.Kesz = true;
    } catch (const json::exception&) {
      r = TMunkaEredmeny();
    }
  }
  std::error_code ec;
  // The full size on disk, even when Kimenet is cut at maxKimenet; -1 when the size cannot be
  // read. Both are filled for an unfinished job too.
  r.E.KimenetBajt = static_cast<long long>(fs::file_size(Utvonal(mappa + "kimenet"), ec));
  r.E.Kimenet = Beolvasas(mappa + "kimenet", maxKimenet);
  return r;
}
