#pragma once
// The checked program: what the syntax check builds from the source. The
// declarations (constants, types), per module the variables, the statements
// and the messages per table row and code line, the lists of the check's
// errors, and the flags that say whether a check ran and what it found. The
// derived lists hold internal character codes.
//
// It is the environment the analyser and the statement compiler work in
// (TKornyezet): code that only evaluates or compiles takes it as TKornyezet&
// or TProgram&. The check (ellenorzes) fills it, the run (futtatas) executes
// its statements; the project (Projekt.h) alone adds, deletes and reorders its
// modules, together with the source's.
#include <array>
#include <string>
#include <vector>

#include "felulet/Beallitas.h"
#include "kifejezes/Kornyezet.h"
#include "nyelv/TLista.h"

class TValtozo;
class TUtasitas;
class TSzubrutinFejUtasitas;

// What the check builds for one module (the main program or a subroutine).
// The five lists live together, so they always exist once per module.
struct TModulProgram {
  TLista<TValtozo> Valtozok;
  std::vector<std::string> ValtHibak;   // one per table row
  std::vector<std::string> UtHibak;     // one per code line
  std::vector<std::string> UtUzenetek;  // one per code line
  TLista<TUtasitas> Utasitasok;         // key: decimal code-line index

  TModulProgram();
  ~TModulProgram();
  TModulProgram(TModulProgram&&) noexcept;
  TModulProgram& operator=(TModulProgram&&) noexcept;
  void ListakTorlese();
};

// The 28 key-name constants that Konstansok always begins with.
struct TKulcsKonstans {
  const char* Azon;
  int Kod;
};
extern const std::array<TKulcsKonstans, 28> kKulcsKonstansok;
inline constexpr int kKulcsKonstansDb = 28;

class TProgram final : public TKornyezet {
 public:
  TProgram(TFelulet& felulet, TBeallRec beall);
  ~TProgram() override;
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // Modulok[0] is the main program; the project changes the count.
  std::vector<TModulProgram> Modulok;
  std::vector<std::string> KonstHibak;
  std::vector<std::string> TipusHibak;
  std::vector<std::vector<std::string>> ValtAzon;  // per module, after a clean check
  bool VoltSzintEll = false;  // checked since the last change
  bool VoltSzintHiba = false;
  bool VoltUzenet = false;

  int ModulDb() const override { return static_cast<int>(Modulok.size()); }
  TLista<TValtozo>& ModulValtozok(int m) override { return Modulok[m].Valtozok; }
  const TLista<TValtozo>& ModulValtozok(int m) const override { return Modulok[m].Valtozok; }
  std::vector<std::string>& ModulUtHibak(int m) override { return Modulok[m].UtHibak; }
  TSzubrutinFejRec* SzubrutinFejRec(int k) const override;
  // The header statement of subroutine module k after a check, or null.
  TSzubrutinFejUtasitas* SzubrutinFejUtasitas(int k) const;
  TModulProgram& Fo() { return Modulok[0]; }
  const TModulProgram& Fo() const { return Modulok[0]; }
  // Caption of module m's code page: "Főprogram" or the subroutine identifier.
  std::string ModulNev(int m) const;
  // A statement of module m begins on code line sor (after a check).
  bool UtasitasKezdodik(int m, int sor) const;

  void ModulListakTorlese();
  // Konstansok back to the 28 key-name constants.
  void KonstansokAlaphelyzet();
};
