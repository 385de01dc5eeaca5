/*
 * Grades projects by running jobs in child processes and collecting their results in one
 * TErtekeles. CliErtekeles loads the assignment, sizes the result vectors and creates a temporary
 * root folder, then TUtemezo queues one check per project and adds the tests of those that pass. A
 * child leaves its result in its job folder; the parent reads it after the child has ended, and
 * Eredmeny files it, so the shared results need no lock. The reports are made after the last job.
 */
#include "cli/Ertekeles.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <thread>

#include "cli/ErtekelesJelentes.h"
#include "cli/Jelzesek.h"
#include "cli/TesztFuttatas.h"
#include "felulet/RendszerMentes.h"
#include "felulet/Utvonal.h"

namespace fs = std::filesystem;
using Ora = std::chrono::steady_clock;

namespace {

// A check gets this long, a run this much past its own time limit (which
// stops it gently first), before the job is killed.
constexpr auto kEllenorzesHatar = std::chrono::seconds(120);
constexpr auto kFutasTurelem = std::chrono::seconds(5);

// A job refers to its project and test by index, so the vectors in TErtekeles must keep their
// order while the scheduler runs.
struct TMunka {
  size_t Projekt = 0;
  int Teszt = -1;  // -1: the check
};

#ifdef _WIN32
using pid_t = int;
#endif

// What the parent needs to collect a started child: Pid identifies it after waitpid, Mappa is
// where its result is read from, and Megolve later tells a timeout from a crash.
struct TFutoMunka {
  pid_t Pid = 0;
  TMunka M;
  std::string Mappa;
  Ora::time_point Kezdet, Hatar;
  bool Megolve = false;  // killed at its deadline
};

class TUtemezo {
 public:
  TUtemezo(TErtekeles& e, const TCliOpciok& o, std::string gyoker) : e_(e), o_(o), gyoker_(std::move(gyoker)) {}

  // Runs every job, at most parh at a time. False when a stop was asked for.
  bool Futtatas(int parh) {
    for (size_t p = 0; p < e_.Projektek.size(); ++p) varo_.push_back({p, -1});
    // A finished check can refill varo_ with tests, so an empty queue alone does not mean the end.
    while (!varo_.empty() || !futo_.empty()) {
      if (TJelzesKezeles::LeallitasKerve()) {
        Leallitas();
        return false;
      }
      // parh must be at least 1, otherwise no job would start and the loop would not finish.
      while (static_cast<int>(futo_.size()) < parh && !varo_.empty()) {
        Inditas(varo_.front());
        varo_.pop_front();
      }
#ifndef _WIN32
      int allapot = 0;
      // WNOHANG returns at once, which leaves the loop free to watch deadlines and stop requests.
      // After a collected child the loop restarts without sleeping, so its place is filled
      // immediately.
      const pid_t pid = waitpid(-1, &allapot, WNOHANG);
      if (pid > 0) {
        Befejezes(pid, allapot);
        continue;
      }
      const Ora::time_point most = Ora::now();
      for (TFutoMunka& f : futo_)
        if (!f.Megolve && most >= f.Hatar) {
          // The killed child stays in futo_ until waitpid reports it; the flag prevents a second
          // signal.
          kill(f.Pid, SIGKILL);
          f.Megolve = true;
        }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
#endif
    }
    return true;
  }

 private:
  void Inditas(const TMunka& m) {
    TMunkaLeiras l;
    l.Projekt = e_.Projektek[m.Projekt].Ellenorzes.Projekt;
    l.Teszt = m.Teszt >= 0 ? &e_.Feladat.Tesztek[static_cast<size_t>(m.Teszt)] : nullptr;
    // The names differ for every job, so parallel jobs do not share a folder: project 2 gets
    // "2-0/" for its check and "2-1/" for its first test.
    l.Mappa = gyoker_ + std::to_string(m.Projekt) + "-" + std::to_string(m.Teszt + 1) + "/";
    l.Kihagyando = {gyoker_, e_.Feladat.Mappa};
    l.IdoKorlat = e_.IdoKorlat;
    l.Beallitasok = o_.Beallitasok;
    std::error_code ec;
    fs::create_directories(Utvonal(l.Mappa), ec);
    // fork copies unwritten stdio buffers, and text left in them could be printed by both
    // processes.
    std::fflush(nullptr);
    TFutoMunka f;
    f.M = m;
    f.Mappa = l.Mappa;
    f.Kezdet = Ora::now();
    // With a time limit of 10 s a test is killed 15 s after its start, a check after 120 s.
    f.Hatar = f.Kezdet + (l.Teszt ? std::chrono::duration_cast<Ora::duration>(std::chrono::duration<double>(e_.IdoKorlat)) +
                                        kFutasTurelem
                                  : kEllenorzesHatar);
#ifdef _WIN32
    // No fork: the job runs here, one after the other; a run still stops
    // at its time limit, a check has none, and a crash ends the grading.
    Eredmeny(f, MunkaHelyben(l) ? MunkaEredmenyOlvasas(f.Mappa, kElvartKorlat + 1) : TMunkaEredmeny());
    return;
#else
    // MunkaGyerekben has to end the child itself, or the child would go on as a second scheduler.
    f.Pid = fork();
    if (f.Pid == 0) MunkaGyerekben(l);
#endif
    if (f.Pid < 0) {
      // No process: the job counts as not finished.
      Eredmeny(f, TMunkaEredmeny());
      return;
    }
    futo_.push_back(std::move(f));
  }

#ifndef _WIN32
  void Befejezes(pid_t pid, int allapot) {
    auto it = std::find_if(futo_.begin(), futo_.end(), [&](const TFutoMunka& f) { return f.Pid == pid; });
    if (it == futo_.end()) return;
    // The entry is moved out first because erase invalidates the iterator, while Eredmeny still
    // needs the folder, start time and kill flag.
    TFutoMunka f = std::move(*it);
    futo_.erase(it);
    TMunkaEredmeny r = MunkaEredmenyOlvasas(f.Mappa, kElvartKorlat + 1);
    // A readable result is not enough: a child ended by a signal or with a nonzero status counts
    // as unfinished.
    if (!(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0)) r.Kesz = false;
    Eredmeny(f, std::move(r));
  }
#endif

  void Eredmeny(const TFutoMunka& f, TMunkaEredmeny r) {
    TProjektErtekeles& p = e_.Projektek[f.M.Projekt];
    std::error_code ec;
    fs::remove_all(Utvonal(f.Mappa), ec);
    if (f.M.Teszt < 0) {
      // The child's result replaces the whole Ellenorzes, so the project path is saved here and
      // put back afterwards.
      const std::string nev = p.Ellenorzes.Projekt;
      if (!r.Kesz) {
        p.EllenorzesMegszakadt = true;
        p.Ellenorzes.Megnyitva = true;
        p.Ellenorzes.Kod = kKilepesSzintHiba;
        p.Ellenorzes.Uzenet = f.Megolve ? "Az ellenőrzés nem fejeződött be időben." : "Az ellenőrzés váratlanul megszakadt.";
        return;
      }
      p.Ellenorzes = std::move(r.E);
      p.Ellenorzes.Projekt = nev;
      // After any other code no test is queued, and the project's tests keep their initial
      // NemFutott and 0 points.
      if (p.Ellenorzes.Kod == kKilepesRendben)
        for (size_t t = 0; t < e_.Feladat.Tesztek.size(); ++t) varo_.push_back({f.M.Projekt, static_cast<int>(t)});
      return;
    }
    const TFeladatTeszt& teszt = e_.Feladat.Tesztek[static_cast<size_t>(f.M.Teszt)];
    TTesztEredmeny& t = p.Tesztek[static_cast<size_t>(f.M.Teszt)];
    // Includes starting the process and waiting for the next poll, not just the program's own run.
    t.IdoMs = std::chrono::duration_cast<std::chrono::milliseconds>(Ora::now() - f.Kezdet).count();
    t.KimenetBajt = r.E.KimenetBajt;
    if (!r.Kesz) {
      t.Allapot = f.Megolve ? TTesztAllapot::Idokorlat : TTesztAllapot::FutasiHiba;
      t.Uzenet = f.Megolve ? "A futás az időkorlát után sem állt le." : "A futás váratlanul megszakadt.";
    } else if (r.E.Kod == kKilepesRendben) {
      t.Elteres = KimenetOsszevetes(teszt.Elvart, r.E.Kimenet, teszt.Osszevetes);
      // Output past what is compared never matches.
      if (r.E.KimenetBajt > static_cast<long long>(r.E.Kimenet.size())) t.Elteres.Egyezik = false;
      t.Allapot = t.Elteres.Egyezik ? TTesztAllapot::Jo : TTesztAllapot::Rossz;
    } else {
      // Here the run finished by itself and reported its time limit; a child that had to be killed
      // is handled in the first branch.
      t.Allapot = r.E.Idokorlat ? TTesztAllapot::Idokorlat : TTesztAllapot::FutasiHiba;
      t.Uzenet = r.E.Uzenet;
      t.Hibak = std::move(r.E.HibaLista);
    }
    // A test gives all its points or none.
    t.Pont = t.Allapot == TTesztAllapot::Jo ? teszt.Pont : 0;
    p.Pont += t.Pont;
    t.Kimenet = std::move(r.E.Kimenet);
    // Cut only after the comparison, which needs the longer text; KimenetBajt keeps the full
    // length.
    if (static_cast<long long>(t.Kimenet.size()) > kKimenetKorlat) t.Kimenet.resize(static_cast<size_t>(kKimenetKorlat));
  }

  void Leallitas() {
#ifndef _WIN32
    // All are killed before the first wait, so they end side by side. The wait leaves no zombies
    // and no child still writing when the caller deletes the folders.
    for (TFutoMunka& f : futo_) kill(f.Pid, SIGKILL);
    for (TFutoMunka& f : futo_) waitpid(f.Pid, nullptr, 0);
#endif
    futo_.clear();
  }

  TErtekeles& e_;
  const TCliOpciok& o_;
  std::string gyoker_;
  std::deque<TMunka> varo_;
  std::vector<TFutoMunka> futo_;
};

// A report must not replace a file of the assignment (the other inputs and
// the reports among themselves are checked with every command's outputs).
std::string JelentesUtkozes(const TCliOpciok& o, const TFeladat& f) {
  std::vector<std::string> bemenetek = {f.Mappa + "feladat.json"};
  for (const auto& t : f.Tesztek) bemenetek.insert(bemenetek.end(), {t.Bemenet, f.Mappa + t.Nev + ".ki"});
  for (const std::string* j : {&o.CsvFajl, &o.JsonFajl, &o.HtmlFajl}) {
    // equivalent compares the files themselves, not the path texts, so another spelling or a link
    // is caught too. With ec, a report that does not exist yet gives false instead of an
    // exception.
    std::error_code ec;
    if (!j->empty())
      for (const std::string& b : bemenetek)
        if (fs::equivalent(Utvonal(*j), Utvonal(b), ec)) return "A jelentés fájlja (" + *j + ") a feladat egyik fájlja (" + b + ")!";
  }
  return {};
}

}  // namespace

// These words go into the JSON report unchanged, so altering one affects whatever reads it.
const char* TesztAllapotKulcs(TTesztAllapot a) {
  switch (a) {
    case TTesztAllapot::Jo: return "jo";
    case TTesztAllapot::Rossz: return "rossz_kimenet";
    case TTesztAllapot::FutasiHiba: return "futasi_hiba";
    case TTesztAllapot::Idokorlat: return "idokorlat";
    case TTesztAllapot::NemFutott: return "nem_futott";
  }
  return "nem_futott";
}

// The flag is tested first because an aborted check carries the ordinary code kKilepesSzintHiba,
// which does not show the abort.
const char* EllenorzesKulcs(const TProjektErtekeles& p) {
  if (p.EllenorzesMegszakadt) return "ellenorzes_megszakadt";
  return EredmenyKulcs(p.Ellenorzes, TCliParancs::Check);
}

int CliErtekeles(const TCliOpciok& o, std::FILE* ki, std::FILE* hiba) {
  TErtekeles e;
  if (std::string baj = FeladatBeolvasas(o.Feladat, e.Feladat); !baj.empty()) {
    std::fprintf(hiba, "brevio-cli: %s\n", baj.c_str());
    return kKilepesMegnyitas;
  }
  // Must come before the result vectors are sized, since results and tests are paired by index.
  if (o.CsakLathato) std::erase_if(e.Feladat.Tesztek, [](const TFeladatTeszt& t) { return t.Rejtett; });
  if (std::string baj = JelentesUtkozes(o, e.Feladat); !baj.empty()) {
    std::fprintf(hiba, "brevio-cli: %s\n", baj.c_str());
    return kKilepesMegnyitas;
  }
  // The command line wins over the assignment, and the assignment over the built-in default.
  e.IdoKorlat = o.IdoKorlat ? *o.IdoKorlat : e.Feladat.IdoKorlat ? *e.Feladat.IdoKorlat : kKotegIdokorlat;
  for (const std::string& p : o.Projektek) {
    TProjektErtekeles pe;
    pe.Ellenorzes.Projekt = p;
    pe.Tesztek.resize(e.Feladat.Tesztek.size());
    e.Projektek.push_back(std::move(pe));
  }

  std::error_code ec;
  std::string minta;
  if (!IdeiglenesMappa("brevio-grade-", minta)) {
    std::fprintf(hiba, "brevio-cli: nem hozható létre átmeneti mappa.\n");
    return kKilepesMegnyitas;
  }
  const std::string gyoker = minta + "/";
  // hardware_concurrency may return 0, hence the lower bound of 1.
  const int parh = o.Feladatok > 0 ? o.Feladatok : std::max(1u, std::thread::hardware_concurrency());
  bool vegig = false;
  {
    TJelzesKezeles jelzesek(Ora::time_point::max());
    TUtemezo u(e, o, gyoker);
    vegig = u.Futtatas(parh);
  }
  fs::remove_all(Utvonal(gyoker), ec);
  if (!vegig) {
    std::fprintf(hiba, "Hiba: Az értékelés megszakítva!\n");
    return kKilepesFutasiHiba;
  }
  return ErtekelesJelentesek(e, o, ki, hiba);
}
