#pragma once
// The call stack of the interpreter. A pseudocode module has one set of
// variable objects shared by all of its activations, so every active call
// records here where to return, the caller module's values (for recursion)
// and, for a function, the state of the calling expression and the result.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "futtatas/UtasitasAllapot.h"
#include "kifejezes/UKifKiert.h"
#include "nyelv/TLista.h"

class TProgram;
class TProjekt;
class TValtozo;
class TFajlValtozo;
class TAdat;

// The function-call part of a stack element.
struct TSFgvRec {
  std::string SajatFgvHivas;  // the call text as found in the expression, e.g. F(X+1,2)
  TKifRek KifRek;             // the calling expression's state at the call
  int erTip = 0;              // the result's type ordinal; 0: no result yet
  std::string erSt;           // the result's internal value text
  int HivoAktIndex = -1;      // the calling assignment's AktIndex; -1: not an assignment
  bool HivoVanJobbOldal = false;

  void Alaphelyzet();
};

// A file parameter of the callee bound to the caller's file variable for the
// call, and what it stood for before (an outer activation of the same
// module); both are pointers that are compared or put back, never owned.
struct TFajlParKotes {
  int Modul = -1;                  // the callee module
  int Index = -1;                  // the parameter's position in its variable list
  TFajlValtozo* Kotott = nullptr;  // the file the call bound
  TFajlValtozo* Elozo = nullptr;   // the binding before the call
};

class TVeremElem {
 public:
  // SFgv follows the callee's header (a function when it is not a procedure).
  TVeremElem(const TProjekt& p, int hivoKodIndex, int hivoUtIndex, int hivottKodIndex,
             TLista<TValtozo> hivoValtozok);
  ~TVeremElem();
  TVeremElem(const TVeremElem&) = delete;
  TVeremElem& operator=(const TVeremElem&) = delete;

  // The callee's file parameters back to their binding before the call
  // (latest first). A parameter that no longer holds this call's binding
  // (the lists were rebuilt) is left alone.
  void FajlKotesekOldasa(TProgram& p);

  int HivoKodIndex = -1;
  int HivoUtIndex = -1;
  int HivottKodIndex = -1;
  TLista<TValtozo> HivoValtozok;  // copies of the caller module's variables; empty for the main program
  bool SFgv = false;
  TSFgvRec SFgvRec;
  // The callee's module has ended and the caller is current again (a
  // function's element then waits for the calling expression to take the result).
  bool Befejezett = false;

  // The caller module's output-parameter bindings at the call (KulsoAdat of
  // each variable in list order): a recursive activation rebinds them.
  std::vector<TAdat*> HivoKotesek;
  std::vector<TFajlParKotes> FajlKotesek;
  // The callee module was already active: its statements' progress at the
  // call, given back when the call ends.
  bool HivottAllapotMentve = false;
  TModulAllapot HivottAllapot;
};

class TVerem {
 public:
  static constexpr int kMaxMelyseg = 25;

  TVerem() = default;
  TVerem(const TVerem&) = delete;
  TVerem& operator=(const TVerem&) = delete;

  // A depth above 25 is reported and not taken.
  void VeremMelysegBeallit(int veremMelyseg);
  // "Veremtúlcsordulás!" when full (the element is then dropped).
  std::string Push(std::unique_ptr<TVeremElem> elem);
  // "Üres a verem!" when empty; otherwise the top element is handed over.
  std::string Pop(std::unique_ptr<TVeremElem>& elem);
  // The top element, or null.
  TVeremElem* Teteje() const { return VeremMut > 0 ? Elemek[VeremMut].get() : nullptr; }
  // Empties the stack (start and end of a run).
  void Urites();

  int VeremMut = 0;
  int VeremMelyseg = kMaxMelyseg;
  std::array<std::unique_ptr<TVeremElem>, kMaxMelyseg + 1> Elemek;  // 1 .. 25 used
};
