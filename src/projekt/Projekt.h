#pragma once
// The project: the owner of the source (Forras.h, what the user edits and
// saves) and of the checked program (Program.h, what the check builds from
// it), with the project-level state the IDE keeps (breakpoints, the program's
// folder, the debug file).
//
// Module projekt, above utasitas: owns the source, the program and the
// project text file. Every change of the module count or order goes through
// the operations here, which change the source's and the program's module
// lists together, so Forras.Modulok[m] and Program.Modulok[m] always describe
// the same module. Code that only needs texts takes TForras&, code that only
// evaluates or compiles takes the program as TKornyezet&; ellenorzes fills the
// program, futtatas runs it.
#include <optional>
#include <string>
#include <vector>

#include "felulet/Beallitas.h"
#include "felulet/TFelulet.h"
#include "projekt/Forras.h"
#include "projekt/Program.h"
#include "projekt/Torespontok.h"

class TProjekt final {
 public:
  explicit TProjekt(TFelulet& felulet, TBeallRec beall = {});
  ~TProjekt();
  TProjekt(const TProjekt&) = delete;
  TProjekt& operator=(const TProjekt&) = delete;

  TFelulet& Felulet;
  TForras Forras;
  TProgram Program;

  std::string ExeDir;  // the program's folder, with trailing '/'
  std::string DebugFajl;
  // Breakpoints; a check and any change after one remove them (their lines
  // belong to the statements the check builds).
  TTorespontok Torespontok;

  int ModulDb() const { return Program.ModulDb(); }
  // Caption of module m's code page: "Főprogram" or the subroutine identifier.
  std::string ModulNev(int m) const { return Program.ModulNev(m); }

  // ---- operations -------------------------------------------------------
  void ProjektKezdes();
  void UjProjekt(bool kerdez);
  // Appends a subroutine module. From the dialog the code starts with azon + "()".
  void UjSzubrutin(const std::string& azon, bool dialogbol = false);
  void SzubrutinTorles(int k);
  // After ProjektKezdes: takes the texts of a project file, f's module m + 1
  // being subroutine szubrutinok[m].
  void ForrasAtvetel(TForras&& f, const std::vector<std::string>& szubrutinok);
  // Moves the subroutine pages into the given order of identifiers.
  void SzubrutinokSorrendje(const std::vector<std::string>& uj);
  void ModulokSzamaBeallit(int n, bool torol);
  void ModulTorles(int k, bool torol);
  // The source and the program have one module list each, of equal length.
  bool DinTombHosszEgyezes() const;
  void ModositasJelzes(bool modositott);
  // Removes the error highlighting state (the IDE also clears its marks).
  void HibakiemelesTorles();
  // "Hibakiemelések törlése" after a check that found errors or warnings.
  void EllenorzesKiemelesTorles();

  // ---- breakpoints ------------------------------------------------------------
  bool Torespont(int m, int sor) const { return Torespontok.Van(m, sor); }
  // Toggles the breakpoint of the statement beginning on line sor of module m.
  // Returns the new state; nullopt when no statement begins there.
  std::optional<bool> TorespontValtas(int m, int sor);
  // Every breakpoint goes, with the statements' flags.
  void TorespontokTorlese();
  // The statements' flags from the set (after the check built them).
  void TorespontokAlkalmazasa();

  // Reorders the program's variable lists from regi to uj (the reorder's second half).
  void ValtozokIgazit(const std::vector<std::string>& regi, const std::vector<std::string>& uj);
};

// The save question; on Igen saves to AktProjekt + ".txt" in AktDir.
TValasz MentesKerdes(TProjekt& p);
