#pragma once
// The in-memory project: the texts and tables the user edits (the source of
// truth), the modules, the lists the syntax check derives from them, and the
// project-level state. Editor texts and table cells are UTF-8 as typed; the
// derived lists hold internal character codes.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "felulet/Beallitas.h"
#include "felulet/TFelulet.h"
#include "futtatas/Veletlen.h"
#include "projekt/TLista.h"
#include "projekt/Torespontok.h"

class TKonstans;
class TTipus;
class TValtozo;
class TUtasitas;
class TFuttatoSzolgaltatas;
class TKonstKifKiertekelo;
class TGyorsKiertekelo;

// Columns of a data structure table.
enum TTablaOszlop { toFunkcio = 0, toAzonosito = 1, toTipus = 2, toJelleg = 3, toHiba = 4 };

// A data structure table: row 0 is the header, the last row is always empty.
class TTablazat {
 public:
  using TSor = std::array<std::string, 5>;

  TTablazat();
  // Header row and one empty row.
  void Alaphelyzet();
  int RowCount() const { return static_cast<int>(Sorok.size()); }
  std::string& Cella(int sor, int oszlop) { return Sorok[sor][oszlop]; }
  const std::string& Cella(int sor, int oszlop) const { return Sorok[sor][oszlop]; }
  bool UresSor(int sor) const;
  // Appends an empty row when the last row is not empty.
  void UresSorBiztositas();

  std::vector<TSor> Sorok;
  bool HibaOszlop = false;  // the "Hiba" column is shown
};

// One module: the main program (index 0) or a subroutine. Its texts and the
// five derived lists live together, so the lists always exist once per module.
struct TModul {
  TTablazat Tablazat;
  std::vector<std::string> Kod;  // code lines, UTF-8

  TLista<TValtozo> Valtozok;
  std::vector<std::string> ValtHibak;   // one per table row
  std::vector<std::string> UtHibak;     // one per code line
  std::vector<std::string> UtUzenetek;  // one per code line
  TLista<TUtasitas> Utasitasok;         // key: decimal code-line index

  TModul();
  ~TModul();
  TModul(TModul&&) noexcept;
  TModul& operator=(TModul&&) noexcept;
  void ListakTorlese();
};

struct TValtozoHely {
  int Modul = -1;
  int Index = -1;
};

// The 28 key-name constants that Konstansok always begins with.
struct TKulcsKonstans {
  const char* Azon;
  int Kod;
};
extern const std::array<TKulcsKonstans, 28> kKulcsKonstansok;
inline constexpr int kKulcsKonstansDb = 28;

class TProjekt {
 public:
  explicit TProjekt(TFelulet& felulet, TBeallRec beall = {});
  ~TProjekt();
  TProjekt(const TProjekt&) = delete;
  TProjekt& operator=(const TProjekt&) = delete;

  TFelulet& Felulet;
  TBeallRec Beall;

  // ---- editable parts -------------------------------------------------
  std::vector<std::string> KonstansSzoveg;  // UTF-8 lines
  std::vector<std::string> TipusSzoveg;     // UTF-8 lines
  std::vector<TModul> Modulok;              // Modulok[0] is the main program
  TSzovegLista Szubrutinok;                 // entry k-1 names module k

  // ---- derived lists ----------------------------------------------------
  TLista<TKonstans> Konstansok;
  TLista<TTipus> Tipusok;
  std::vector<std::string> KonstHibak;
  std::vector<std::string> TipusHibak;
  TLista<TValtozo> FValtHiv;
  // Evaluates constant expressions (array and string sizes in type
  // descriptions); installed by the expression analyser, null until then.
  TKonstKifKiertekelo* KonstKifKiert = nullptr;
  // The analyser's evaluator, owned here; KonstKifKiert points at it from
  // construction (KonstKifKiertekeloTelepites).
  std::unique_ptr<TKonstKifKiertekelo> KonstKifKiertTulaj;
  // The run-time fast path for integer expressions (null: off). Its compiled
  // texts refer to variable list positions, so it is emptied by every check
  // and at the start of every run.
  std::unique_ptr<TGyorsKiertekelo> GyorsKif;

  // ---- state --------------------------------------------------------------
  std::string AktProjekt = "Projekt1";  // UTF-8
  int ProjektDb = 1;
  bool VoltMod = false;
  std::string AktDir;   // folder for opening and saving, with trailing '/'
  std::string ExeDir;   // the program's folder, with trailing '/'
  std::string DebugFajl;
  bool VoltSzintEll = false;
  bool VoltSzintHiba = false;
  bool VoltUzenet = false;
  // Breakpoints; a check and any change after one remove them (their lines
  // belong to the statements the check builds).
  TTorespontok Torespontok;
  std::vector<std::vector<std::string>> ValtAzon;  // per module, after a clean check

  // ---- run time -------------------------------------------------------------
  TVeletlen Veletlen;                         // RANDOM, RANDOMSEED
  TFuttatoSzolgaltatas* Futtato = nullptr;    // set by the interpreter while it runs

  int ModulDb() const { return static_cast<int>(Modulok.size()); }
  TModul& Fo() { return Modulok[0]; }
  // Caption of module m's code page: "Főprogram" or the subroutine identifier.
  std::string ModulNev(int m) const;

  // ---- operations -------------------------------------------------------
  void ProjektKezdes();
  void UjProjekt(bool kerdez);
  // Appends a subroutine module. From the dialog the code starts with azon + "()".
  void UjSzubrutin(const std::string& azon, bool dialogbol = false);
  void SzubrutinTorles(int k);
  // Moves the subroutine pages into the given order of identifiers.
  void SzubrutinokSorrendje(const std::vector<std::string>& uj);
  void ValtozokIgazit(const std::vector<std::string>& regi, const std::vector<std::string>& uj);
  void ModulokSzamaBeallit(int n, bool torol);
  void ModulTorles(int k, bool torol);
  void ModulListakTorlese();
  bool DinTombHosszEgyezes() const;
  std::optional<TValtozoHely> ValtozoKeres(std::string_view azon, int m) const;
  void ModositasJelzes(bool modositott);
  // Removes the error highlighting state (the IDE also clears its marks).
  void HibakiemelesTorles();
  // "Hibakiemelések törlése" after a check that found errors or warnings.
  void EllenorzesKiemelesTorles();

  // ---- breakpoints ------------------------------------------------------------
  // A statement of module m begins on code line sor (after a check).
  bool UtasitasKezdodik(int m, int sor) const;
  bool Torespont(int m, int sor) const { return Torespontok.Van(m, sor); }
  // Toggles the breakpoint of the statement beginning on line sor of module m.
  // Returns the new state; nullopt when no statement begins there.
  std::optional<bool> TorespontValtas(int m, int sor);
  // Every breakpoint goes, with the statements' flags.
  void TorespontokTorlese();
  // The statements' flags from the set (after the check built them).
  void TorespontokAlkalmazasa();
  // Konstansok back to the 28 key-name constants.
  void KonstansokAlaphelyzet();
};

// The save question; on Igen saves to AktProjekt + ".txt" in AktDir.
TValasz MentesKerdes(TProjekt& p);
