#pragma once
// The in-memory project: the texts and tables the user edits (the source of
// truth), the modules, the lists the syntax check derives from them, and the
// project-level state. Editor texts and table cells are UTF-8 as typed; the
// derived lists hold internal character codes.
//
// Module projekt, above utasitas: owns the project (the source texts and
// tables, the modules with their derived lists, the check's flags,
// breakpoints) and the project text file. It provides TKornyezet to the
// layers below and is filled by ellenorzes, run by futtatas.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "felulet/Beallitas.h"
#include "felulet/TFelulet.h"
#include "kifejezes/Kornyezet.h"
#include "nyelv/TLista.h"
#include "projekt/Torespontok.h"

class TValtozo;
class TUtasitas;
class TSzubrutinFejUtasitas;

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

// The 28 key-name constants that Konstansok always begins with.
struct TKulcsKonstans {
  const char* Azon;
  int Kod;
};
extern const std::array<TKulcsKonstans, 28> kKulcsKonstansok;
inline constexpr int kKulcsKonstansDb = 28;

// The project is the environment its own check and run work in: the analyser
// sees it as a TKornyezet, the value layer as TDeklaraciok.
class TProjekt final : public TKornyezet {
 public:
  explicit TProjekt(TFelulet& felulet, TBeallRec beall = {});
  ~TProjekt();
  TProjekt(const TProjekt&) = delete;
  TProjekt& operator=(const TProjekt&) = delete;

  // ---- editable parts -------------------------------------------------
  std::vector<std::string> KonstansSzoveg;  // UTF-8 lines
  std::vector<std::string> TipusSzoveg;     // UTF-8 lines
  std::vector<TModul> Modulok;              // Modulok[0] is the main program

  // ---- derived lists (Konstansok, Tipusok and FValtHiv are the environment's) ----
  std::vector<std::string> KonstHibak;
  std::vector<std::string> TipusHibak;

  // ---- state --------------------------------------------------------------
  std::string AktProjekt = "Projekt1";  // UTF-8
  int ProjektDb = 1;
  bool VoltMod = false;
  std::string ExeDir;   // the program's folder, with trailing '/'
  std::string DebugFajl;
  bool VoltSzintEll = false;
  bool VoltSzintHiba = false;
  bool VoltUzenet = false;
  // Breakpoints; a check and any change after one remove them (their lines
  // belong to the statements the check builds).
  TTorespontok Torespontok;
  std::vector<std::vector<std::string>> ValtAzon;  // per module, after a clean check

  int ModulDb() const override { return static_cast<int>(Modulok.size()); }
  TLista<TValtozo>& ModulValtozok(int m) override { return Modulok[m].Valtozok; }
  const TLista<TValtozo>& ModulValtozok(int m) const override { return Modulok[m].Valtozok; }
  std::vector<std::string>& ModulUtHibak(int m) override { return Modulok[m].UtHibak; }
  TSzubrutinFejRec* SzubrutinFejRec(int k) const override;
  // The header statement of subroutine module k after a check, or null.
  TSzubrutinFejUtasitas* SzubrutinFejUtasitas(int k) const;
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
