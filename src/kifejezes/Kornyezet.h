#pragma once
// The environment the expression analyser and the statement compiler work
// in: the declarations, every module's variables and subroutine header, the
// fictitious variables an evaluation creates, the constant evaluator, and one
// non-owning pointer to the current run, through which the analyser reaches
// the run's services (keyboard functions, random generator, the integer fast
// path). The checked program provides it; this layer and the ones below never
// include the project.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adat/Deklaraciok.h"
#include "felulet/Beallitas.h"
#include "nyelv/TLista.h"

class TFelulet;
class TValtozo;
class TFuttatoSzolgaltatas;
struct TSzubrutinFejRec;

struct TValtozoHely {
  int Modul = -1;
  int Index = -1;
};

class TKornyezet : public TDeklaraciok {
 public:
  TKornyezet(TFelulet& felulet, TBeallRec beall);
  ~TKornyezet() override;

  TFelulet& Felulet;
  TBeallRec Beall;

  TSzovegLista Szubrutinok;  // entry k-1 names module k
  TLista<TValtozo> FValtHiv;
  // The analyser's constant-expression evaluator, owned here; KonstKifKiert
  // points at it from construction (KonstKifKiertekeloTelepites).
  std::unique_ptr<TKonstKifKiertekelo> KonstKifKiertTulaj;
  std::string AktDir;  // folder for opening and saving, with trailing '/'
  // The program's file names must stay inside AktDir (a graded submission
  // runs in a copy of its folder and may not reach the teacher's files).
  bool MappaKorlat = false;

  // The current run, set by the interpreter while it runs (null at check
  // time); a step preview points it at a stand-in.
  TFuttatoSzolgaltatas* Futtato = nullptr;

  virtual int ModulDb() const = 0;
  // Module m's variables (0 <= m < ModulDb()).
  virtual TLista<TValtozo>& ModulValtozok(int m) = 0;
  virtual const TLista<TValtozo>& ModulValtozok(int m) const = 0;
  // A variable of module m, else (from a subroutine) of the main program.
  std::optional<TValtozoHely> ValtozoKeres(std::string_view azon, int m) const;
  // The check's message list of module m's code lines (one per line).
  virtual std::vector<std::string>& ModulUtHibak(int m) = 0;
  // The header of subroutine module k as the check built it, or null.
  virtual TSzubrutinFejRec* SzubrutinFejRec(int k) const = 0;
};
