/*
 * Runs a list of projects one after another and reports on them as lines of text or as one JSON
 * document. Each project runs with its own input stream and with its output and messages caught in
 * temporary files, from which its result record is completed. The worst exit code of the projects
 * becomes that of the batch. The helpers above the loop turn the message lists of a checked or
 * executed program into counts, a first message and a list of errors, and choose the key and words
 * for the outcome.
 */
#include "cli/Koteg.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "cli/CliFelulet.h"
#include "cli/FajlArgumentumok.h"
#include "cli/Jelzesek.h"
#include "felulet/Kodolas.h"
#include "felulet/Utvonal.h"
#include "felulet/Uzenetek.h"
#include "projekt/Projekt.h"

namespace {

using TFajl = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The lists have an entry per row or statement, and an empty string there means nothing to report,
// so their size is not the number of errors.
int NemUresDb(const std::vector<std::string>& lista) {
  return static_cast<int>(std::count_if(lista.begin(), lista.end(), [](const std::string& s) { return !s.empty(); }));
}

// A message already found is kept, so a series of calls yields the first one in the order of the
// calls.
void ElsoHiba(const std::vector<std::string>& lista, std::string& uzenet) {
  if (!uzenet.empty()) return;
  for (const auto& s : lista)
    if (!s.empty()) {
      uzenet = s;
      return;
    }
}

// The beginning of a captured stream: only its first message is used, and
// a run may have written far more.
std::string Tartalom(std::FILE* f) {
  constexpr size_t kMaxBajt = 64 * 1024;
  std::string s(kMaxBajt, '\0');
  // The stream was just written and stands at its end; rewinding goes back to the start and also
  // permits the change from writing to reading.
  std::rewind(f);
  s.resize(std::fread(s.data(), 1, kMaxBajt, f));
  return s;
}

bool Rendben(const TCliEredmeny& e) { return e.Kod == kKilepesRendben; }

// Every non-empty entry of lista as an error of the given kind; sorEltolas
// turns the index into the number the overview shows.
void HibakFelvetele(const std::vector<std::string>& lista, const char* fajta, const std::string& modul, int sorEltolas,
                    std::vector<TCliHiba>& hibak) {
  // The index is the position in the program, so empty entries are skipped but still counted: with
  // an offset of 1, an error at index 4 is reported as 5.
  for (size_t i = 0; i < lista.size(); ++i)
    if (!lista[i].empty())
      hibak.push_back({fajta, modul, static_cast<int>(i) + sorEltolas, MegjelenitoSzoveg(lista[i])});
}

// Module 0 is the main program, and module m belongs to subroutine m - 1.
std::string ModulNev(const TProgram& p, size_t m) {
  return m == 0 ? std::string("Főprogram") : MegjelenitoSzoveg(p.Szubrutinok.Kulcs(static_cast<int>(m) - 1));
}

}  // namespace

// The order of the tests matters: a project that was not opened has no usable counts, and check
// errors must be told from warnings before the command is looked at. A syntax exit code with no
// errors counted means that warnings alone caused it.
const char* EredmenyKulcs(const TCliEredmeny& e, TCliParancs parancs) {
  if (!e.Megnyitva) return "megnyitasi_hiba";
  if (e.Kod == kKilepesSzintHiba) return e.Hibak > 0 ? "hibas" : "figyelmeztetes";
  if (parancs == TCliParancs::Check) return "helyes";
  if (e.Kod == kKilepesFutasiHiba) return e.Idokorlat ? "idokorlat" : "futasi_hiba";
  return "lefutott";
}

// Call it after the check and before a run, since it takes whatever the program's lists hold as
// check results and replaces the earlier list of e.
void EllenorzesEredmeny(const TProjekt& p, TCliEredmeny& e) {
  e.Megnyitva = true;
  e.Hibak = NemUresDb(p.Program.KonstHibak) + NemUresDb(p.Program.TipusHibak);
  e.Figyelmeztetesek = 0;
  std::string uzenet;
  ElsoHiba(p.Program.KonstHibak, uzenet);
  ElsoHiba(p.Program.TipusHibak, uzenet);
  for (const auto& m : p.Program.Modulok) {
    e.Hibak += NemUresDb(m.ValtHibak) + NemUresDb(m.UtHibak);
    e.Figyelmeztetesek += NemUresDb(m.UtUzenetek);
    ElsoHiba(m.ValtHibak, uzenet);
    ElsoHiba(m.UtHibak, uzenet);
  }
  // A second pass, so that a warning in the main program cannot hide an error in a later
  // subroutine.
  for (const auto& m : p.Program.Modulok) ElsoHiba(m.UtUzenetek, uzenet);
  e.Uzenet = MegjelenitoSzoveg(uzenet);
  // In the overview's order; declarations by table row, lines from 1.
  e.HibaLista.clear();
  HibakFelvetele(p.Program.KonstHibak, "konstans", "", 1, e.HibaLista);
  HibakFelvetele(p.Program.TipusHibak, "tipus", "", 1, e.HibaLista);
  for (size_t m = 0; m < p.Program.Modulok.size(); ++m)
    HibakFelvetele(p.Program.Modulok[m].ValtHibak, "valtozo", ModulNev(p.Program, m), 0, e.HibaLista);
  for (size_t m = 0; m < p.Program.Modulok.size(); ++m) {
    HibakFelvetele(p.Program.Modulok[m].UtHibak, "utasitas", ModulNev(p.Program, m), 1, e.HibaLista);
    HibakFelvetele(p.Program.Modulok[m].UtUzenetek, "figyelmeztetes", ModulNev(p.Program, m), 1, e.HibaLista);
  }
}

void FutasEredmeny(const TProgram& p, int kod, TCliEredmeny& e) {
  // For any other exit code the message and list from the check stay as they are.
  if (kod != kKilepesFutasiHiba) return;
  // The run-time error is recorded at its statement's line.
  std::string uzenet;
  for (const auto& m : p.Modulok) ElsoHiba(m.UtHibak, uzenet);
  e.Uzenet = MegjelenitoSzoveg(uzenet);
  // Appended without clearing, so warnings recorded by the check stay in front of the run-time
  // error.
  for (size_t m = 0; m < p.Modulok.size(); ++m) HibakFelvetele(p.Modulok[m].UtHibak, "futasi", ModulNev(p, m), 1, e.HibaLista);
  // A stop with no signal behind it came from the time limit.
  e.Idokorlat = uzenet == B("Futás leállítás!") && !TJelzesKezeles::LeallitasKerve();
}

std::string EredmenySzoveg(const TCliEredmeny& e, TCliParancs parancs) {
  std::string s;
  std::string kulcs = EredmenyKulcs(e, parancs);
  if (kulcs == "megnyitasi_hiba") s = "nem nyitható meg";
  else if (kulcs == "hibas") s = "szintaktikailag hibás, " + std::to_string(e.Hibak) + " hiba";
  else if (kulcs == "figyelmeztetes") s = "figyelmeztetés, " + std::to_string(e.Figyelmeztetesek) + " db";
  else if (kulcs == "helyes") s = "szintaktikailag helyes";
  else if (kulcs == "idokorlat") s = "leállítva (időkorlát)";
  else if (kulcs == "futasi_hiba") s = "futási hiba";
  else s = "lefutott";
  // A failed run reads, for example, "futási hiba, kilépési kód 3: " and then the reason. For
  // other commands the code appears only when the project could not be opened.
  if (parancs == TCliParancs::Run || !e.Megnyitva) s += ", kilépési kód " + std::to_string(e.Kod);
  if (!e.Uzenet.empty() && kulcs != "helyes" && kulcs != "lefutott") {
    // One line per project: a reason of several lines is joined.
    std::string uzenet = e.Uzenet;
    std::replace(uzenet.begin(), uzenet.end(), '\n', ' ');
    s += ": " + uzenet;
  }
  return s;
}

std::string MegnyitasiOk(std::string hibaSzoveg) {
  // Removes the leading label, so "Hiba: nincs ilyen" becomes "nincs ilyen". A colon after the
  // first line break belongs to the reason and is left alone; without a line break the second find
  // gives npos, which is larger than any position.
  size_t kettospont = hibaSzoveg.find(": ");
  if (kettospont != std::string::npos && kettospont < hibaSzoveg.find('\n')) hibaSzoveg.erase(0, kettospont + 2);
  while (!hibaSzoveg.empty() && hibaSzoveg.back() == '\n') hibaSzoveg.pop_back();
  return hibaSzoveg;
}

void KimenetBeolvasas(std::FILE* f, TCliEredmeny& e) {
  std::fflush(f);
  // The full size is recorded even when less is kept below, which lets a report tell that the text
  // was cut. A stream that cannot be positioned counts as empty.
  e.KimenetBajt = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : 0;
  std::rewind(f);
  e.Kimenet.resize(static_cast<size_t>(std::min(std::max(e.KimenetBajt, 0LL), kKimenetKorlat)));
  // The second resize cuts the text to the bytes really read, so a short read leaves no zero bytes
  // at the end.
  e.Kimenet.resize(std::fread(e.Kimenet.data(), 1, e.Kimenet.size(), f));
}

int CliKoteg(const TCliOpciok& o, std::FILE* ki, std::FILE* hiba) {
  std::vector<TCliEredmeny> eredmenyek;
  int legnagyobb = kKilepesRendben;
  // SIGINT and SIGTERM end the whole batch, also between two runs.
  TJelzesKezeles jelzesek(std::chrono::steady_clock::time_point::max());
  for (const std::string& projekt : o.Projektek) {
    // Each finished project has one result, so with five projects and two results three are
    // reported as left out. The report on the finished ones is still written after the loop.
    if (TJelzesKezeles::LeallitasKerve()) {
      std::fprintf(hiba, "brevio-cli: a feldolgozás leállítva, %d projekt kimaradt.\n",
                   static_cast<int>(o.Projektek.size() - eredmenyek.size()));
      legnagyobb = std::max(legnagyobb, kKilepesFutasiHiba);
      break;
    }
    // A copy with a single project, so neither the path nor the default time limit set here
    // carries over to the next round or changes o.
    TCliOpciok egy = o;
    egy.Projekt = projekt;
    egy.Projektek = {projekt};
    if (egy.Parancs == TCliParancs::Run && !egy.IdoKorlat) egy.IdoKorlat = kKotegIdokorlat;
    std::string bemenetHiba;
    // Opened anew for every project, so each reads the input from its beginning. Without --input
    // the null device gives an immediate end of file, and no project waits for the keyboard.
    TFajl be(o.Bemenet.empty() ? std::fopen(NullEszkoz(), "rb") : BemenetMegnyitas(o.Bemenet, bemenetHiba),
             std::fclose);
    if (!be) {
      std::fprintf(hiba, "brevio-cli: %s\n", bemenetHiba.c_str());
      return kKilepesMegnyitas;
    }
    // The project's own output is not part of the batch report.
    TFajl kimenet(std::tmpfile(), std::fclose), hibaKimenet(std::tmpfile(), std::fclose);
    if (!kimenet || !hibaKimenet) {
      std::fprintf(hiba, "brevio-cli: nem hozható létre átmeneti fájl.\n");
      return kKilepesMegnyitas;
    }
    TCliEredmeny e;
    e.Projekt = projekt;
    e.Kod = CliProjekt(egy, kimenet.get(), hibaKimenet.get(), be.get(), &e);
    std::string hibaSzoveg = Tartalom(hibaKimenet.get());
    // When opening fails, the reason is taken from the caught error stream.
    if (!e.Megnyitva) e.Uzenet = MegnyitasiOk(hibaSzoveg);
    KimenetBeolvasas(kimenet.get(), e);
    legnagyobb = std::max(legnagyobb, e.Kod);
    if (!o.Json)
      std::fprintf(ki, "%s: %s\n", projekt.c_str(), LathatoVezerlok(EredmenySzoveg(e, o.Parancs)).c_str());
    // Flushed after each project, so the lines of a long batch appear as it proceeds. JSON has to
    // wait for the end, being a single document.
    std::fflush(ki);
    eredmenyek.push_back(std::move(e));
  }
  if (o.Json) {
    std::fputs(KotegJson(eredmenyek, o.Parancs).c_str(), ki);
  } else {
    // Only exit code 0 counts as good. Projects left out after a stop are in neither number,
    // because the total is the number of results.
    int rendben = static_cast<int>(std::count_if(eredmenyek.begin(), eredmenyek.end(), Rendben));
    std::fprintf(ki, "Összesen: %d projekt, %d rendben, %d nem.\n", static_cast<int>(eredmenyek.size()), rendben,
                 static_cast<int>(eredmenyek.size()) - rendben);
  }
  // The report is the batch's result: not delivering it is a failure.
  if (std::fflush(ki) != 0 || std::ferror(ki)) {
    std::fprintf(hiba, "Hiba: A standard kimenet írása sikertelen!\n");
    // Taking the maximum can only raise the status, so a worse code from a project is not lost.
    legnagyobb = std::max(legnagyobb, kKilepesFutasiHiba);
  }
  return legnagyobb;
}
