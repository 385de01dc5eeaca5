/*
 * Turns the command line into options, carries out the chosen command and returns its exit status.
 * CliFo parses the arguments, answers help and version, checks the output files, then hands over
 * to grading, to the batch or to CliProjekt. CliProjekt opens one project and draws, exports or
 * checks it; a run goes on to CliFuttatas only when the check returned kKilepesRendben.
 * CliFuttatas drives the runner in short slices, so that a time limit or a signal can stop it. The
 * check and the run leave their state in the project, from which the messages and the batch result
 * are then taken.
 */
#include "cli/Parancssor.h"

#include <algorithm>
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "cli/CliFelulet.h"
#include "cli/CliTanitas.h"
#include "cli/CliTippek.h"
#include "cli/FajlArgumentumok.h"
#include "cli/Ertekeles.h"
#include "cli/Jelzesek.h"
#include "cli/Koteg.h"
#include "cli/ExportParancs.h"
#include "cli/StruktogramParancs.h"
#include "felulet/Beallitas.h"
#include "felulet/DebugNaplo.h"
#include "felulet/Kodolas.h"
#include "felulet/RendesFajl.h"
#include "felulet/Utvonal.h"
#include "felulet/Uzenetek.h"
#include "futtatas/Futtato.h"
#include "futtatas/UCrt.h"
#include "kifejezes/KodKif.h"
#include "projekt/Projekt.h"
#include "projekt/ProjektFajl.h"
#include "adat/PontosTizes.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

namespace {

// Gives nothing for text that is not a number and for zero or less; ParancssorElemzes turns that
// into a usage error.
std::optional<double> Masodpercek(const std::string& s) {
  double v = 0;
  if (!TizesSzamOlvas(s, v) || v <= 0) return std::nullopt;
  return v;
}

// The clock's duration of a time limit; one past a year (1e10 seconds would
// overflow the clock) is a year, longer than any run is waited for.
std::chrono::steady_clock::duration IdoTartam(double masodperc) {
  // The cap is applied while the value is still a double, before the cast: the 1e300 that
  // CliFuttatas passes for "no limit" becomes 31536000 seconds.
  constexpr double kEv = 365.0 * 24 * 3600;
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(std::min(masodperc, kEv)));
}

// The character screen into its file; false when any part failed.
bool KepernyoIras(const std::string& utvonal, const std::string& szoveg) {
  std::FILE* k = KimenetMegnyitas(utvonal, "wb");
  if (!k) return false;
  bool jo = std::fwrite(szoveg.data(), 1, szoveg.size(), k) == szoveg.size();
  // The call stands left of && so that it runs even after a failed write; the same order below
  // makes sure the file is closed.
  jo = std::fflush(k) == 0 && jo;
  return std::fclose(k) == 0 && jo;
}

}  // namespace

const char* HasznalatSzoveg() {
  return "Használat:\n"
         "  brevio-cli check PROJEKT.txt [--settings FÁJL.dta] [--debug-log FÁJL]\n"
         "  brevio-cli run   PROJEKT.txt [--settings FÁJL.dta] [--debug-log FÁJL]\n"
         "                   [--screen FÁJL] [--time-limit MÁSODPERC]\n"
         "                   [--explain [MODUL:]SOR]\n"
         "                   [--trace VÁLTOZÓ[,VÁLTOZÓ...] --trace-file FÁJL.csv]\n"
         "  brevio-cli check|run PROJEKT.txt... [--format text|json]\n"
         "                   [--input FÁJL] [--time-limit MÁSODPERC]\n"
         "  brevio-cli grade FELADAT_MAPPA PROJEKT.txt... [--time-limit MÁSODPERC] [-j N]\n"
         "                   [--csv FÁJL] [--json FÁJL] [--html FÁJL] [--format text|json]\n"
         "                   [--visible-only]\n"
         "  brevio-cli structogram PROJEKT.txt [MODUL] --svg FÁJL [--settings FÁJL.dta]\n"
         "  brevio-cli flowchart   PROJEKT.txt [MODUL] --svg FÁJL [--settings FÁJL.dta]\n"
         "  brevio-cli export      PROJEKT.txt --python FÁJL | --cpp FÁJL [--settings FÁJL.dta]\n"
         "  brevio-cli --version\n"
         "A check és a run --hints kapcsolóval tippet is ír a hibaüzenetek után.\n"
         "A structogram és a flowchart kilépési kódja: 0 kész, 1 a projekt hibás vagy a rajz csak részleges\n"
         "(a rajzolható rész elkészül), 2 a projekt nem nyitható meg, nincs ilyen modul,\n"
         "vagy a fájl nem írható.\n";
}

std::string VerzioSzoveg() { return std::string("brevio-cli ") + BREVIO_VERSION; }

// Reads the arguments in one pass. Names and options may be mixed in any order, so the rules that
// depend on several of them wait until the loop has ended. On a usage error o keeps what was read
// so far.
std::string ParancssorElemzes(const std::vector<std::string>& args, TCliOpciok& o) {
  // Starting from the defaults matters: a repeated option is recognised by its field being filled
  // already.
  o = TCliOpciok();
  if (args.empty()) return "Hiányzik a parancs (check, run, grade vagy structogram).";
  if (args[0] == "-h" || args[0] == "--help") {
    o.Sugo = true;
    return {};
  }
  if (args[0] == "--version") {
    o.Verzio = true;
    return {};
  }
  if (args[0] == "check") o.Parancs = TCliParancs::Check;
  else if (args[0] == "run") o.Parancs = TCliParancs::Run;
  else if (args[0] == "structogram") o.Parancs = TCliParancs::Struktogram;
  else if (args[0] == "flowchart") {
    // The same drawing command, the other diagram.
    o.Parancs = TCliParancs::Struktogram;
    o.Folyamatabra = true;
  }
  else if (args[0] == "grade") o.Parancs = TCliParancs::Grade;
  else if (args[0] == "export") o.Parancs = TCliParancs::Export;
  else return "Ismeretlen parancs (" + args[0] + ").";

  // --time-limit has no text field that could show it was given, so it needs a flag of its own.
  bool vanProjekt = false, vanIdo = false;
  std::string formatum;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An empty argument or a single "-" counts as a name, not as an option.
    if (a.size() < 2 || a[0] != '-') {
      // grade: the assignment folder, then the projects.
      if (o.Parancs == TCliParancs::Grade && o.Feladat.empty()) {
        o.Feladat = a;
        continue;
      }
      // structogram: one project, then the module.
      if (o.Parancs == TCliParancs::Struktogram && vanProjekt) {
        // In "structogram a.txt M X" the module is already M, so X is refused.
        if (!o.Modul.empty()) return "Felesleges argumentum (" + a + ").";
        o.Modul = a;
        continue;
      }
      // Projekt keeps the first name, while Projektek collects them all.
      if (!vanProjekt) o.Projekt = a;
      o.Projektek.push_back(a);
      vanProjekt = true;
      continue;
    }
    // Takes no value, so it is handled before the value is looked for. With other commands, or
    // written as --hints=x, it falls through to the unknown option message.
    if (a == "--hints" && (o.Parancs == TCliParancs::Check || o.Parancs == TCliParancs::Run)) {
      o.Tippek = true;
      continue;
    }
    // Without "=" the position is npos, and substr then takes the whole argument as the name.
    size_t egyenlo = a.find('=');
    std::string nev = a.substr(0, egyenlo);
    // Where the value will be stored. After the chain below, a null cel means --time-limit, whose
    // value is parsed as a number.
    std::string* cel = nullptr;
    bool csakRun = false;
    // Never receives text: its address only marks -j and --jobs, whose value is parsed straight
    // into o.Feladatok.
    std::string feladatok;
    if (nev == "--visible-only" && egyenlo == std::string::npos) {
      if (o.Parancs != TCliParancs::Grade) return "A(z) --visible-only kapcsoló csak a grade paranccsal használható.";
      o.CsakLathato = true;
      continue;
    }
    if (nev == "--csv") cel = &o.CsvFajl;
    else if (nev == "--json") cel = &o.JsonFajl;
    else if (nev == "--html") cel = &o.HtmlFajl;
    else if (nev == "-j" || nev == "--jobs") cel = &feladatok;
    else
    if (nev == "--settings") cel = &o.Beallitasok;
    else if (nev == "--debug-log") cel = &o.DebugLog;
    else if (nev == "--screen") { cel = &o.Kepernyo; csakRun = true; }
    else if (nev == "--time-limit") csakRun = true;
    else if (nev == "--format") cel = &formatum;
    else if (nev == "--input") { cel = &o.Bemenet; csakRun = true; }
    else if (nev == "--svg") cel = &o.Svg;
    else if (nev == "--python" && o.Parancs == TCliParancs::Export) cel = &o.ExportPython;
    else if (nev == "--cpp" && o.Parancs == TCliParancs::Export) cel = &o.ExportCpp;
    else if (nev == "--explain") { cel = &o.Magyarazat; csakRun = true; }
    else if (nev == "--trace") { cel = &o.Nyomkovetes; csakRun = true; }
    else if (nev == "--trace-file") { cel = &o.NyomkovetesFajl; csakRun = true; }
    else return "Ismeretlen kapcsoló (" + nev + ").";
    // The target tells the options apart, so -j and --jobs, which share one, are covered together.
    const bool grade = cel == &o.CsvFajl || cel == &o.JsonFajl || cel == &o.HtmlFajl || cel == &feladatok;
    if (grade && o.Parancs != TCliParancs::Grade)
      return "A(z) " + nev + " kapcsoló csak a grade paranccsal használható.";
    // --time-limit is marked csakRun as well, but grade accepts it, hence the exception.
    if (o.Parancs == TCliParancs::Grade && (nev == "--debug-log" || (csakRun && nev != "--time-limit")))
      return "A(z) " + nev + " kapcsoló a grade paranccsal nem használható.";
    // Must stand before the general csakRun test, whose message would name run alone.
    if (nev == "--time-limit" && o.Parancs != TCliParancs::Run && o.Parancs != TCliParancs::Grade)
      return "A(z) --time-limit kapcsoló csak a run és a grade paranccsal használható.";
    if (csakRun && o.Parancs != TCliParancs::Run && o.Parancs != TCliParancs::Grade)
      return "A(z) " + nev + " kapcsoló csak a run paranccsal használható.";
    if (nev == "--svg" && o.Parancs != TCliParancs::Struktogram)
      return "A(z) --svg kapcsoló csak a structogram és a flowchart paranccsal használható.";
    // args[0] is the command as typed; Parancs could not tell flowchart from structogram here.
    if (nev == "--format" && o.Parancs == TCliParancs::Struktogram)
      return "A(z) --format kapcsoló a " + args[0] + " paranccsal nem használható.";
    std::string ertek;
    // Only the first "=" separates, so --screen=a=b.txt names the file a=b.txt.
    if (egyenlo != std::string::npos) {
      ertek = a.substr(egyenlo + 1);
    } else {
      if (i + 1 >= args.size()) return "Hiányzik a(z) " + nev + " kapcsoló értéke.";
      // The next argument is the value even when it begins with "-"; the ++i keeps the loop from
      // reading it again as an argument.
      ertek = args[++i];
    }
    // Empty fields mean "not given" in all the later tests, so an empty value cannot be accepted.
    if (ertek.empty()) return "Üres a(z) " + nev + " kapcsoló értéke.";
    if (cel == &feladatok) {
      int n = 0;
      auto [vege, ec] = std::from_chars(ertek.data(), ertek.data() + ertek.size(), n);
      // Accepted values are at least 1, so anything but 0 shows an earlier -j.
      if (o.Feladatok) return "A(z) " + nev + " kapcsoló többször szerepel.";
      // The whole text has to be used up: "4x" stops at the x and is refused. ec reports text
      // without a number and a value too large for int.
      if (ec != std::errc() || vege != ertek.data() + ertek.size() || n < 1 || n > 1024)
        return "Hibás párhuzamos futásszám (" + ertek + ").";
      o.Feladatok = n;
    } else if (cel) {
      // Stored values are never empty, so a filled field means the option was given before.
      if (!cel->empty()) return "A(z) " + nev + " kapcsoló többször szerepel.";
      *cel = ertek;
    } else {
      if (vanIdo) return "A(z) " + nev + " kapcsoló többször szerepel.";
      o.IdoKorlat = Masodpercek(ertek);
      if (!o.IdoKorlat) return "Hibás időkorlát (" + ertek + ").";
      vanIdo = true;
    }
  }
  if (o.Parancs == TCliParancs::Grade && o.Feladat.empty()) return "Hiányzik a feladat mappája.";
  // With grade the first name went into Feladat, so "grade mappa" alone ends here.
  if (!vanProjekt) return "Hiányzik a projektfájl.";
  if (o.Parancs == TCliParancs::Struktogram && o.Svg.empty()) return "Hiányzik a(z) --svg kapcsoló.";
  // Equal means none or both were given; exactly one makes the two sides differ.
  if (o.Parancs == TCliParancs::Export && o.ExportPython.empty() == o.ExportCpp.empty())
    return "Az export parancs pontosan egy --python vagy --cpp kapcsolót kér.";
  if (o.Parancs == TCliParancs::Export && o.Projektek.size() > 1) return "Az export parancs egy projektet kér.";
  if (!formatum.empty() && formatum != "text" && formatum != "json")
    return "Ismeretlen formátum (" + formatum + ").";
  o.Json = formatum == "json";
  if (o.Projektek.size() > 1) {
    // What names one file per run does not fit several projects.
    if (!o.Kepernyo.empty()) return "A(z) --screen kapcsoló csak egy projekttel használható.";
    if (!o.DebugLog.empty()) return "A(z) --debug-log kapcsoló csak egy projekttel használható.";
    if (!o.Magyarazat.empty()) return "A(z) --explain kapcsoló csak egy projekttel használható.";
    if (!o.Nyomkovetes.empty()) return "A(z) --trace kapcsoló csak egy projekttel használható.";
  }
  // The two differ only when one option was given without the other.
  if (o.Nyomkovetes.empty() != o.NyomkovetesFajl.empty())
    return "A(z) --trace és a(z) --trace-file kapcsoló csak együtt használható.";
  return {};
}

std::string CliSzoveg(std::string_view belso) {
  std::string s = MegjelenitoSzoveg(belso);
  // Done before LathatoVezerlok, so that it meets line ends and not "\r" characters.
  for (auto& c : s)
    if (c == '\r') c = '\n';
  // Empty text becomes a single line end, and text that already ends with one does not get a
  // second.
  if (s.empty() || s.back() != '\n') s += '\n';
  return LathatoVezerlok(s);
}

// The check leaves its findings in p.Program; the overview and the status are taken from there,
// while eredmeny is filled only when there is a result message to show.
int CliEllenorzes(TProjekt& p, bool automatikus, std::FILE* ki) {
  std::optional<TSzintEllEredmeny> eredmeny;
  SzintaktikaiEllenorzes(p, automatikus, &eredmeny);
  if (eredmeny) std::fputs(CliSzoveg(eredmeny->Szoveg).c_str(), ki);
  if (p.Program.VoltSzintHiba) {
    std::fputs("\n", ki);
    std::fputs(CliSzoveg(HibaAttekintes(p)).c_str(), ki);
  }
  // The result is the command's output: not delivering it (a full disk, a
  // closed pipe) is a failure, as it is for run.
  if (std::fflush(ki) != 0 || std::ferror(ki)) return kKilepesFutasiHiba;
  // A message without an error also gives 1, so CliProjekt does not run a project that has only
  // warnings.
  return p.Program.VoltSzintHiba || p.Program.VoltUzenet ? kKilepesSzintHiba : kKilepesRendben;
}

// Prepares the teaching options, drives the run slice by slice to its end, then delivers the
// remaining outputs. An output that could not be delivered gives status 3 even when the program
// itself ended normally.
int CliFuttatas(TProjekt& p, const TCliOpciok& o, std::FILE* ki, std::FILE* hiba) {
  TFuttato f(p);
  TCliTanitas tanitas(p, o, hiba);
  // Comes before the run starts, so a bad option ends the command without a single step executed.
  if (std::string uz = tanitas.Elokeszites(f); !uz.empty()) {
    std::fprintf(hiba, "brevio-cli: %s\n", uz.c_str());
    return kKilepesMegnyitas;
  }
  using Ora = std::chrono::steady_clock;
  // The largest time point stands for "no limit", so the comparisons below need no separate case.
  Ora::time_point hatarido = Ora::time_point::max();
  if (o.IdoKorlat) hatarido = Ora::now() + IdoTartam(*o.IdoKorlat);
  TJelzesKezeles jelzesek(hatarido);
  // No window waits on the run: a native call may take as long as the time
  // limit allows.
  f.NativTurelem = IdoTartam(o.IdoKorlat ? *o.IdoKorlat : 1e300);
  // The differential tests run the projects with the analyser alone this way
  // too; a compiled evaluation in such a run is an internal inconsistency.
  const bool referencia = std::getenv("BREVIO_REFERENCIA") != nullptr;
  if (referencia) f.KodoltKifejezesek = f.NativHivasEngedve = false;
  // The count is compared with its value after the run; in a reference run it must not have moved.
  const uint64_t kodoltElotte = KodKifKiertekelesDb();
  // Set once a stop was requested. From then on the slices have no deadline and the request is not
  // repeated.
  bool leallitva = false;
  // When the run does not start, the loop is skipped and the output checks below still decide the
  // status.
  if (f.Futtatas()) {
    for (;;) {
      // Short slices, so that SIGINT and SIGTERM are noticed soon.
      Ora::time_point szeletVege = std::min(hatarido, Ora::now() + std::chrono::milliseconds(50));
      // With a limit of 120 ms the slices end at about 50, 100 and 120 ms. After a stop request
      // the slice is open-ended, so that the runner can reach its end.
      TMegallas m = f.FutasSzelet(leallitva ? Ora::time_point::max() : szeletVege);
      if (m == TMegallas::Befejezodott) break;
      if (m == TMegallas::Hatarido) {
        // A slice that ran out before the limit and without a signal is no reason to stop; the
        // next one continues the run.
        if (leallitva || (Ora::now() < hatarido && !TJelzesKezeles::LeallitasKerve())) continue;
        // As "Futás leállítása": honoured after the step in progress.
        f.FutasLeallitas();
        leallitva = true;
      } else if (!f.Futtatas()) {
        // Step mode cannot be driven from here.
        if (f.Fut) f.FutasLeallitas();
        // Counts as a stop too, so the overview at the end is left out when Vege is Leallitas.
        leallitva = true;
        break;
      }
    }
  }
  if (referencia && KodKifKiertekelesDb() != kodoltElotte) Ejnye(B("Kódolt kiértékelés a referenciafutásban!"));
  // Collects delivery failures instead of returning at once, so the remaining outputs are still
  // attempted.
  bool hibas = false;
  // The console's output must have arrived (a full disk, a closed pipe).
  if (std::fflush(ki) != 0 || std::ferror(ki)) {
    std::fprintf(hiba, "Hiba: A standard kimenet írása sikertelen!\n");
    hibas = true;
  }
  // The benchmark script asks for the number of dispatcher calls this way;
  // the command line itself stays as documented.
  if (std::getenv("BREVIO_LEPESSZAM")) {
    std::fprintf(hiba, "Végrehajtott lépések: %lld\n", f.LepesDb);
    std::fprintf(hiba, "Utasítás: %zu bájt, érték: %zu bájt\n", KodKifUtasitasMeret(), kKodKifErtekMeret);
  }
  // Called whatever failed before it, and before FutasiHiba is looked at, so it also takes place
  // after a run-time error.
  if (!tanitas.Befejezes()) hibas = true;
  // The screen is written after a run-time error or a stop as well, since the status is decided
  // only below.
  if (!o.Kepernyo.empty() && !KepernyoIras(o.Kepernyo, f.Kepernyo->SzovegUtf8())) {
    std::fprintf(hiba, "Hiba: Fájl (%s) írási hiba!\n", o.Kepernyo.c_str());
    hibas = true;
  }
  if (f.FutasiHiba.empty()) return hibas ? kKilepesFutasiHiba : kKilepesRendben;
  // The overview is left out only when the run ended by the requested stop; an error that ended it
  // in another way after the request is still shown. The status is 3 in both cases.
  if (!(leallitva && f.Vege == TFutasVege::Leallitas)) std::fputs(CliSzoveg(HibaAttekintes(p)).c_str(), hiba);
  std::fflush(hiba);
  return kKilepesFutasiHiba;
}

int CliFo(const std::vector<std::string>& args, std::FILE* ki, std::FILE* hiba, std::FILE* be) {
  TCliOpciok o;
  std::string hasznalatHiba = ParancssorElemzes(args, o);
  if (o.Sugo) {
    std::fputs(HasznalatSzoveg(), ki);
    return kKilepesRendben;
  }
  if (o.Verzio) {
    std::fprintf(ki, "%s\n", VerzioSzoveg().c_str());
    return kKilepesRendben;
  }
  if (!hasznalatHiba.empty()) {
    std::fprintf(hiba, "brevio-cli: %s\n%s", hasznalatHiba.c_str(), HasznalatSzoveg());
    return kKilepesMegnyitas;
  }
  // Before anything is created or truncated: a mistyped option must not
  // destroy the project.
  if (std::string uz = KimenetekEllenorzese(o); !uz.empty()) {
    std::fprintf(hiba, "brevio-cli: %s\n", uz.c_str());
    return kKilepesMegnyitas;
  }
  // Must come before the Koteg() test, which is also true for grading several projects or with
  // --format json.
  if (o.Parancs == TCliParancs::Grade) return CliErtekeles(o, ki, hiba);
  if (o.Koteg()) return CliKoteg(o, ki, hiba);
  std::FILE* bemenet = be;
  if (!o.Bemenet.empty()) {
    std::string uz;
    bemenet = BemenetMegnyitas(o.Bemenet, uz);
    if (!bemenet) {
      std::fprintf(hiba, "brevio-cli: %s\n", uz.c_str());
      return kKilepesMegnyitas;
    }
  }
  int kod = CliProjekt(o, ki, hiba, bemenet);
  // Only a file opened here is closed; be belongs to the caller.
  if (bemenet != be) std::fclose(bemenet);
  return kod;
}

// Opens, checks and, for run, executes one project. Both the single command and callers that want
// a TCliEredmeny can use it; without eredmeny the same steps run and only the filling is skipped.
int CliProjekt(const TCliOpciok& o, std::FILE* ki, std::FILE* hiba, std::FILE* be, TCliEredmeny* eredmeny) {
  // Declared first and so destroyed last, because belsoHibak and p are built on it.
  TCliFelulet felulet(hiba, ki, be);
  felulet.VisszhangNelkul = o.Ertekeles;
  felulet.Tippek = o.Tippek;
  TBelsoHibaCel belsoHibak(felulet);
  TBeallRec beall;
  if (!o.Beallitasok.empty() && !BeallitasOlvasas(o.Beallitasok, &felulet, beall)) return kKilepesMegnyitas;

  TProjekt p(felulet, beall);
  std::error_code ec;
  std::string mappa = UtvonalSzoveg(std::filesystem::current_path(ec));
  // The folder is kept with a closing separator, so /munka becomes /munka/. When the current
  // folder cannot be read, both folders below stay empty.
  if (!ec && !mappa.empty() && !ElvalasztoraVegzodik(mappa)) mappa += '/';
  p.Program.AktDir = p.ExeDir = ec ? std::string() : mappa;
  if (!Megnyitas(p, o.Projekt)) return kKilepesMegnyitas;
  // Created empty, so it holds this command only; only once the inputs were
  // read, so that a log named like an input never empties it first (nothing
  // before the check writes to it).
  DebugNaploLetrehozas(felulet, o.DebugLog);
  p.DebugFajl = o.DebugLog;
  p.Program.MappaKorlat = o.Ertekeles;
  // Drawing and export leave before the check below, and eredmeny stays untouched.
  if (o.Parancs == TCliParancs::Struktogram) return CliStruktogram(p, o, hiba);
  if (o.Parancs == TCliParancs::Export) return CliExport(p, o, hiba);

  // A run checks first, silently when the project is correct.
  int kod = CliEllenorzes(p, o.Parancs == TCliParancs::Run, ki);
  // From CliEllenorzes this status means only that ki could not be written, not that the program
  // failed; nothing has run yet.
  if (kod == kKilepesFutasiHiba) {
    std::fprintf(hiba, "Hiba: A standard kimenet írása sikertelen!\n");
    return kod;
  }
  // Hints are printed only with --hints, but a result needs its hint regardless; the null stream
  // then asks for the result alone.
  if (kod != kKilepesRendben && (o.Tippek || eredmeny)) CliTippek(p, o.Tippek ? hiba : nullptr, eredmeny);
  // Filled from the check before any run, so that FutasEredmeny can add the run-time error to it.
  if (eredmeny) EllenorzesEredmeny(p, *eredmeny);
  if (o.Parancs == TCliParancs::Run && kod == kKilepesRendben) {
    kod = CliFuttatas(p, o, ki, hiba);
    if (eredmeny) FutasEredmeny(p.Program, kod, *eredmeny);
    // CliTippek was not called for a project that passed the check, so the hint of a run-time
    // error comes from the last one felulet kept.
    if (eredmeny && kod == kKilepesFutasiHiba) eredmeny->Tipp = MegjelenitoSzoveg(felulet.UtolsoTipp);
  }
  return kod;
}
