#pragma once
// The interpreter: run state, run control (start, continuous and step mode,
// breakpoints, stop, end of run) and the statement dispatcher. It executes the
// statement objects of the checked project by following their next-statement
// links. The call stack, the character screen and the keyboard request are
// owned here but implemented in their own units;
// their classes are only declared, so this header does not depend on theirs.
//
// The run also owns the services the analyser reaches through the program's
// pointer to the current run (TFuttatoSzolgaltatas): the keyboard functions,
// RANDOM's generator and the integer fast path's cache.
//
// Module futtatas, above ellenorzes: owns the run (run control, the
// dispatcher and executors, call stack, screen and keyboard, files, watch
// trees, step previews and the trace table). It reads the checked project,
// checks it when asked, and talks to the user only through TFelulet.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kifejezes/FuttatoSzolgaltatas.h"
#include "kifejezes/UKifKiert.h"

class TProjekt;
class TFelulet;
class TAdat;
class TUtasitas;
class TVerem;
class TKepernyo;
class TLepesFigyelo;
struct TBillKezRec;

// Why a slice of a continuous run returned.
enum class TMegallas {
  Befejezodott,  // the run is over (normal end, error or stop); Fut is false
  Lepesenkent,   // the run is in step mode (a breakpoint was reached)
  Hatarido,      // the deadline or the step limit of the slice was reached
};

// How the last run ended.
enum class TFutasVege {
  Nincs,       // no run has ended since the start or since the error was cleared
  Rendben,     // the main program ended
  FutasiHiba,  // a run-time error (also data that did not reach its file)
  Leallitas,   // the stop command
};

// A code line of a module.
struct TKodSor {
  int Modul = -1;
  int Sor = -1;
};

class TNativHivasok;
class TNativSzakaszok;
class TGyorsKiertekelo;

class TFuttato : public TFuttatoSzolgaltatas {
 public:
  explicit TFuttato(TProjekt& p);
  ~TFuttato() override;
  TFuttato(const TFuttato&) = delete;
  TFuttato& operator=(const TFuttato&) = delete;

  TProjekt& P;
  TFelulet& F;

  // ---- run state -------------------------------------------------------------
  bool Fut = false;
  bool LepesenkentFut = false;
  bool FutasLeallitasKell = false;
  // Dispatcher calls of the current run (for the benchmarks' step rates).
  long long LepesDb = 0;
  // The run error, kept until it is cleared (a check, "Hibakiemelések
  // törlése" or the next run refuse or replace it); internal-coded,
  // "Futás leállítás!" after a stop.
  std::string FutasiHiba;
  // Its hint (internal-coded "Tipp: ...", maybe empty), formed at the error
  // while the values it names were still there.
  std::string FutasiTipp;
  TFutasVege Vege = TFutasVege::Nincs;
  int FutHibaKodIndex = -1;
  int FutHibaUtIndex = -1;
  int AktUtKodIndex = -1;
  int AktUtIndex = -1;  // -1: the module has ended
  // Compiled expressions and native statements; off, the analyser evaluates
  // everything (the differential tests compare the two).
  bool KodoltKifejezesek = true;
  // Own-function calls run natively (futtatas/NativHivas.h): what is known
  // of the modules in this run, and how long one such evaluation may keep
  // the caller waiting before it is given up for the rest of the run.
  bool NativHivasEngedve = true;
  std::shared_ptr<TNativHivasok> NativHivasok;
  // The modules' statements as native stretches run them (futtatas/NativSzakasz.h).
  std::shared_ptr<TNativSzakaszok> NativSzakaszok;
  std::chrono::steady_clock::duration NativTurelem = std::chrono::milliseconds(250);
  // Set by a window that runs the program on its own thread: called every
  // NativEletjelIdokoz while one native evaluation runs, so that the window
  // stays alive (it may ask for the run to stop). With it, no native
  // evaluation is given up for its length.
  std::function<void()> NativEletjel;
  std::chrono::steady_clock::duration NativEletjelIdokoz = std::chrono::milliseconds(40);

  // ---- parts owned here, implemented in their own units ----------------------
  std::unique_ptr<TVerem> Verem;
  std::unique_ptr<TKepernyo> Kepernyo;
  std::unique_ptr<TBillKezRec> BillKez;

  // ---- observers of every dispatcher call (LepesFigyelo.h); not owned ------
  std::vector<TLepesFigyelo*> LepesFigyelok;

  // ---- run control -----------------------------------------------------------
  // Starts a run (checking first when due). True when a run is in progress.
  bool FuttatasKezdes(bool lepesenkent);
  // F9: starts a run or leaves step mode, then tests the current statement's
  // breakpoint. True when the caller should now drive FutasSzelet.
  bool Futtatas();
  // The continuous loop for one time slice: dispatcher steps until the run
  // ends, a breakpoint switches to step mode, or the deadline / the step limit
  // (maxLepes > 0) is reached. The stop request is honoured after a step.
  TMegallas FutasSzelet(std::chrono::steady_clock::time_point hatarido, long maxLepes = 0);
  // F9 without an event loop: the whole continuous run (used by the CLI and the
  // tests). Returns as FutasSzelet does, never with Hatarido unless a limit is
  // given.
  TMegallas FolyamatosFutas(std::chrono::steady_clock::time_point hatarido =
                                std::chrono::steady_clock::time_point::max());
  // F8: starts a step-mode run, or performs one step.
  void LepesenkentiFuttatas();
  // "Futás leállítása": at once in step mode, after the current step otherwise.
  void FutasLeallitas();
  // Ends the run; hibaval: a run-time error (FutasiHiba) ended it.
  void FutasBefejezes(bool hibaval);
  void ModulVegeKezeles();
  // Switches to step mode when the current statement is a breakpoint.
  bool TorespontFigyeles();
  // "Hibakiemelések törlése" after a run that ended by an error or a stop:
  // the line's error entry (when sorBejegyzes), the text and the place go.
  // Returns the line that carried the entry, Modul -1 when none.
  TKodSor FutasiHibaTorles(bool sorBejegyzes = true);

  // ---- statements ------------------------------------------------------------
  // One dispatcher call for the current statement. Returns the run-time error.
  std::string UtasitasVegrehajtas();
  // One evaluation step of a prepared expression in run mode (body in the
  // subroutine-call unit, which handles own-function calls).
  std::string KifRekKiertekeles(bool kifKelle, TKifRek& r);
  // Sets ElsoVegrehajtas of statement ide of module modul, reached from
  // statement honnan (-1: none).
  void ElsoVegrehajtasBeallit(int modul, int ide, int honnan);
  // AktUtIndex := ide and ElsoVegrehajtasBeallit from the current statement.
  void Ugras(int ide);
  // Stores one value into one target value object.
  std::string ErtekadasCelba(int celTip, int forrasTip, int karInd, std::string_view forrasErt, TAdat* forrasAdat,
                             TAdat* celAdat);
  // The current statement, or null.
  TUtasitas* AktUtasitas() const;

  // ---- services to the expression analyser (while this run is the current one) ----
  // BILLBE and JELBE.
  std::string BillKezFgvFuttatas(std::string_view hivas, int kodIndex, std::string& hiba) override;
  // RANDOM's generator lives as long as the run object, so the runs of one
  // window continue one sequence; RANDOMSEED restarts it.
  TVeletlen& Veletlen() override { return veletlen_; }
  // The integer fast path; every run starts with an empty cache.
  TGyorsKiertekelo* GyorsKif() override { return gyorsKif_.get(); }

 private:
  // One step of F8 (dispatcher calls until the current statement changes).
  std::string EgyLepes();
  // UtasitasVegrehajtas; running out of memory is a run-time error.
  std::string VedettLepes();
  // UtasitasVegrehajtas between the observers' calls (LepesFigyelo.cpp).
  std::string FigyeltLepes();
  void FutasiHibaJelzes(const std::string& hiba, bool lepesenkent);

  TVeletlen veletlen_;
  std::unique_ptr<TGyorsKiertekelo> gyorsKif_;
};

// A number of one kind stored into a simple variable of the other: a real
// (also a real literal past the integer range) is cut towards zero for an
// integer target ("Túlcsordulás!" when it does not fit), an integer literal
// (also the whole-text 0x form) becomes its decimal value for a real target.
// Sets ert to the text to store; returns the run-time error.
std::string SzamTarolas(int celTip, int forrasTip, std::string& ert);

// The input dialog's "OK": validates the typed text (UTF-8) for type ordinal
// tip (1, 2, 3, 5, 10). Returns the refusal message (internal-coded, empty when
// accepted) and sets erSt to the result text. The console read asks
// TFelulet::Adatbekeres for the typed text and validates it here; a refused
// text is shown as an error box and asked for again, so an interface may
// return raw lines (the CLI) or validate in its own dialog first (the IDE).
std::string AdatMegadasEllenorzes(int tip, std::string_view bevitel, std::string& erSt);
// The number of characters the dialog's field holds for tip and the type
// description (0: unlimited).
int AdatMegadasMezoHossz(int tip, std::string_view tipLeir);
// The dialog's label for tip.
std::string AdatMegadasFelirat(int tip);
