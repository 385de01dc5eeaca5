#pragma once
// A function's body compiled into one program: its statements' expressions
// (compiled as KodKif.h says, with the function's simple variables read from
// slots) and, between them, the statements themselves: stores into slots or
// array elements, procedure calls, jumps, integer for loops and the return. The interpreter's
// native calls (futtatas/NativHivas) build it and run it under their
// TKodKifHivo: a call's body runs in its caller's evaluation loop, with no
// function call per statement or per call. Like any compiled program it
// gives up, with nothing of its own to undo, wherever the analyser must
// answer; a breakpoint on a statement and TKodKifHivo::Megszakitas give up
// too.
#include <memory>
#include <cstdint>
#include <vector>

#include "kifejezes/KodKif.h"

enum class TAdatFajta : uint8_t;
class TValtozo;
struct TKLepes;
enum class TKOp : uint8_t;

class TKodTorzsEpito {
 public:
  TKodTorzsEpito();
  ~TKodTorzsEpito();

  // The index of the next step: where a statement's code begins.
  int Hely() const;
  // Reserves the bounds of forDb integer for loops; the first step.
  void Foglalas(int forDb);
  // A statement begins; its breakpoint flag is read whenever it is reached.
  void Pont(const bool* torespont);
  // The value of k on the stack (k: a value program of the body's module).
  void Kifejezes(const TKodKif& k);
  // Pops the value into slot hely, a variable of kind fajta.
  void LokTarolas(int hely, TAdatFajta fajta, int maxHossz);
  // Pops the value into the element or field cel (a single reference to an
  // array's element or a record's field) names; kulso: cel's array or record
  // is an output parameter's (TKodKifHivo::KulsoIras).
  void ElemTarolas(const TKodKif& cel, bool kulso = false);
  // A procedure's call: its arguments pushed in order, then Hivas and
  // Eldobas. An argument is a value (Kifejezes), an array (TombHivatkozas)
  // or an output: the storage v is bound to or v's own (KimenoHivatkozas),
  // a variable in slot hely (LokKimeno, and LokVissza after the call), an
  // element (ElemHivatkozas of a single element reference).
  void TombHivatkozas(const TValtozo* v);
  void KimenoHivatkozas(const TValtozo* v);
  void LokKimeno(int hely, const TValtozo* v);
  void ElemHivatkozas(const TKodKif& cel);
  void Hivas(int modul, int argDb);
  void Eldobas();
  void LokVissza(int hely, const TValtozo* v);
  // Pops the target record's object, then the source's (whole record
  // references, KodKifRekordForditas), and copies the source into the target;
  // kulso: the target is an output parameter's.
  void RekordMasolas(bool kulso);
  // Jumps; the target is set later (Javitas). Each returns its step's index.
  int Ugras();
  int HamisUgras();
  // Pops start, end and step (their values pushed in that order) and
  // begins loop forIndex on slot hely; ForLepes steps it. Both jump out when
  // the loop is over.
  int ForKezdes(int hely, int forIndex);
  int ForLepes(int hely, int forIndex);
  // The value on top is the result.
  void Visszateres();
  // The body gives up here.
  void Feladas();
  void Javitas(int lepes, int cel);

  // ---- stretches of statements (KodKifSzakaszFuttatas) ----
  // Statement utasitas begins.
  void SzakaszPont(int utasitas, const bool* torespont);
  // The stretch ends here, control arriving at statement utasitas (-1: the
  // module's end).
  void Kilepes(int utasitas);
  // Pops the value into the value object of v.
  void Tarolas(const TValtozo* v);
  // fgv(adat) decides: 0 give up, 1 go on, 2 jump (Javitas sets where).
  int Kulso(int (*fgv)(void*), void* adat);
  // The program; null when its evaluation stack would not fit.
  std::shared_ptr<const TKodKif> Kesz();

 private:
  void Lep(int hatas);
  // The steps of a single element reference but its last: the indexes.
  void Indexek(const TKodKif& cel);
  // A new step of kind op that changes the stack's height by hatas.
  TKLepes& Uj(TKOp op, int hatas = 0);
  std::shared_ptr<TKodKif> k_;
  int mely_ = 0;
  int foglalt_ = 0;
  int legmelyebb_ = 0;
};

// Where a stretch stopped. Db statements ran; Kilep >= -1: it stopped before
// statement Kilep (-1: the module's end), reached from statement Honnan;
// otherwise statement Akt declined, reached from Elozo (-1: it was the first).
struct TSzakaszAllapot {
  long Max = 0;                      // statements at most
  const bool* Leallitas = nullptr;   // a stop request ends the stretch after a statement
  long Db = 0;
  int Akt = -1, Elozo = -1;
  int Kilep = -2, Honnan = -1;
};

// Runs a stretch from step kezdet (a statement's beginning).
void KodKifSzakaszFuttatas(const TKodKif& program, int kezdet, TSzakaszAllapot& a);

// Runs a body to its return; true with its result, false when the analyser
// must answer. Only under a TKodKifHivo (a procedure's body, run by the
// handler itself; a function's body runs where its call is evaluated).
bool KodKifTorzsFuttatas(const TKodKif& torzs, TErtek& er);
