#pragma once
// Compiled expressions. An expression text that holds no own-function call is
// compiled once, for the module it runs in, into a typed postfix program over
// resolved variables and constants, and evaluated on native values: integers
// by the integer rules, reals rounded to 15 digits after every operation as
// the analyser's text forms round them, logical values. The forms handled are
// numbers, logical values, simple variables and constants, elements of one-
// and two-dimensional arrays, the arithmetic, logical and comparison
// operators, signs, brackets, and ABS, SQR, SQRT.
//
// Whenever the result could differ from the rewriting analyser's (any other
// form or type, an undefined value, an index out of range, overflow, division
// by zero, a value at the integer range's lower end) evaluation declines and
// the analyser runs as always, so every result and every message stays the
// analyser's.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adat/ElemTar.h"
#include "adat/Halmaz.h"

class TAdat;
class TKornyezet;
class TValtozo;
struct TKifEredmenyRek;
class TKodKif;

// A value on the evaluation stack: type ordinal 1 (I), 2 (R), 3 (I is the
// character code), 4 (I is 0 or 1), 5 (S is the content), or a set: 6
// (integers), 7 (characters) or 67 (empty), S its members' bits, I 1 when it
// is an operation's result (its text the one the analyser writes for it),
// 0 when read as it stands (whose text only the analyser knows); as an own
// function's argument also kTombHivatkozas (I is the array's TAdat*).
struct TErtek {
  uint8_t Tip = 0;
  int64_t I = 0;
  double R = 0;
  std::string S;
};

inline constexpr uint8_t kTombHivatkozas = 8;
// A procedure's argument for an output parameter: I is the storage's TAdat*.
inline constexpr uint8_t kKimenoHivatkozas = 9;
// A record or array on the way to a field or element: I is its TAdat*.
inline constexpr uint8_t kObjHivatkozas = 10;

// A variable's value in a native call's frame: what a value object of a
// simple kind holds (Kerek as TValosAdat's).
struct TLokalis {
  bool Def = false;
  bool Kerek = true;
  TErtek E;
};

// Compiles kif (prepared text) for module kodIndex; null when the form is not
// handled. The program refers to the module's variables: it lives as long as
// the checked program it was compiled from.
std::shared_ptr<const TKodKif> KodKifForditas(const TKornyezet& p, std::string_view kif, int kodIndex);
// The same with calls of the program's own functions compiled too; such a
// program evaluates only under a call handler (KodKifHivasKezelo).
std::shared_ptr<const TKodKif> KodKifForditasHivasokkal(const TKornyezet& p, std::string_view kif, int kodIndex);

// A whole record's reference (a record variable, an element of an array of
// records, a field that is a record) compiled to name its object; null
// when the form is not handled.
std::shared_ptr<const TKodKif> KodKifRekordForditas(const TKornyezet& p, std::string_view kif, int kodIndex);
// The record a KodKifRekordForditas program names; null when the analyser
// must answer (an index out of range, a value of another kind).
TAdat* KodKifRekord(const TKodKif& k);

// The program of k with every read of one of valtozok (its slot is its
// position there) taken from the current frame instead of its value object.
std::shared_ptr<const TKodKif> KodKifLokalisan(const TKodKif& k, const std::vector<const TValtozo*>& valtozok);
// Makes keret the current frame (the slots Lok steps read) on this thread;
// returns the previous one.
TLokalis* KodKifKeret(TLokalis* keret);

// The program is a lone variable (no index, no character of a string).
bool KodKifEgyValtozo(const TKodKif& k);
// The program is a single reference to an array element.
bool KodKifElemHivatkozas(const TKodKif& k);
// The program is a single reference to a record's field.
bool KodKifMezoHivatkozas(const TKodKif& k);
// The variable of a lone-variable program (KodKifEgyValtozo).
const TValtozo* KodKifValtozo(const TKodKif& k);
// The value program of a logical literal.
const TKodKif& KodKifLogikai(bool ertek);

// The own functions a compiled program calls (module indexes, repeats kept).
void KodKifHivottak(const TKodKif& k, std::vector<int>& modulok);
// The variables a compiled single reference or any program reads or names.
void KodKifValtozok(const TKodKif& k, std::vector<const TValtozo*>& valtozok);

// Evaluates a compiled expression; true with er filled exactly as the
// analyser fills it, false when the analyser must answer. Without kifKelle
// only a single reference is taken, and its value object is the result.
bool KodKifKiertekeles(const TKodKif& k, const TKornyezet& p, bool kifKelle, TKifEredmenyRek& er);

// The native value of a compiled expression; false when the analyser must
// answer (as for KodKifKiertekeles with kifKelle).
bool KodKifErtek(const TKodKif& k, TErtek& e);

// Where the value a compiled single variable reference names lives (defined
// or not), without reading it; empty when the analyser must answer (another
// form, a string's character, an index out of range or not computable here).
THely KodKifHivatkozas(const TKodKif& k);

// A call of an own function in progress: what its handler began
// (TKodKifHivo::Belepes) and keeps to end it.
struct TKodKifHivas {
  const TKodKif* Torzs = nullptr;  // the callee's body (KodTorzs.h)
  TLokalis* Keret = nullptr;       // the callee's slots
  // The handler's own record of the call: the caller's module, and for a
  // callee already active the slots and undo records it had before.
  int Hivo = 0;
  bool Ujra = false;
  TLokalis* ElozoSor = nullptr;
  size_t SorDarab = 0, SorHely = 0;
  uint32_t ElozoJel = 0, ElozoNaploJel = 0;
  size_t NaploAlap = 0, TarAlap = 0;
  size_t KotesAlap = 0;  // where the caller's output bindings were kept
};

// What a compiled program with own-function calls needs from the one who
// runs it: the calls themselves, and for a function's body (see KodTorzs.h)
// the element writes and a way to give up. The evaluator runs the callee's
// body itself, in the same loop as its caller's code.
class TKodKifHivo {
 public:
  virtual ~TKodKifHivo() = default;
  // Begins a call of own function modul on its argument values: its body
  // and slots into h (a record of an earlier call: every field the handler
  // reads back it sets here); false to give up the evaluation (nothing is
  // ended then: the whole evaluation is given up).
  virtual bool Belepes(int modul, const TErtek* argumentumok, int db, TKodKifHivas& h) = 0;
  // The call h returned its result.
  virtual void Kilepes(const TKodKifHivas& h) = 0;
  // Before a body writes the array element h.
  virtual void ElemIras(const THely& h) = 0;
  // Before a body writes storage an output parameter is bound to (kept only
  // to be put back if the evaluation gives up).
  virtual void KulsoIras(const THely& h) = 0;
  // A caller's variable v, held in slot s, as a procedure's output: its
  // value object gets the slot's value and is the storage (null: give up);
  // KimenoVissza takes the value back into the slot after the call.
  virtual TAdat* KimenoKotes(const TLokalis& s, const TValtozo* v) = 0;
  virtual void KimenoVissza(TLokalis& s, const TValtozo* v) = 0;
  // Asked every 1024 statements of the bodies: true to give up.
  virtual bool Megszakitas() = 0;
};

// While one lives, the evaluation in progress on this thread waits for the
// window (it keeps itself alive meanwhile): any evaluation started then
// declines, and the analyser answers it, so the waiting one's stack is left
// alone.
class KodKifVarakozas {
 public:
  KodKifVarakozas();
  ~KodKifVarakozas();
  KodKifVarakozas(const KodKifVarakozas&) = delete;
  KodKifVarakozas& operator=(const KodKifVarakozas&) = delete;
};

// The undo mark of the module whose body runs now (0: nothing is kept): a
// store already kept whole for it (TElemTar::TarJel) is written without
// asking TKodKifHivo::ElemIras.
void KodKifNaploJel(uint32_t jel);
// The same for storage bound to output parameters (TKodKifHivo::KulsoIras).
void KodKifKulsoJel(uint32_t jel);

// Installs h for the evaluations on this thread while it lives; the
// previous one comes back after.
class KodKifHivasKezelo {
 public:
  explicit KodKifHivasKezelo(TKodKifHivo* h);
  ~KodKifHivasKezelo();
  KodKifHivasKezelo(const KodKifHivasKezelo&) = delete;
  KodKifHivasKezelo& operator=(const KodKifHivasKezelo&) = delete;

 private:
  TKodKifHivo* elozo_;
};
// The handler installed on this thread (null: none).
TKodKifHivo* KodKifHivo();

// Compiled evaluations begun on this thread: every entry of the evaluator,
// and the native shortcuts that compute without it, count (they call
// KodKifKiertekelesSzamol). A run with compiled code off must leave it
// unchanged: that is what makes it the differential tests' reference.
uint64_t KodKifKiertekelesDb();
void KodKifKiertekelesSzamol();
// The bytes of one compiled instruction and of one value on the evaluation
// stack, which the benchmarks report.
size_t KodKifUtasitasMeret();
inline constexpr size_t kKodKifErtekMeret = sizeof(TErtek);

// The analyser's text of a native value.
std::string ErtekSzoveg(const TErtek& e);

// A set value (type ordinal 6, 7 or 67).
inline bool HalmazErtek(const TErtek& e) { return e.Tip == 6 || e.Tip == 7 || e.Tip == 67; }
// Values whose S is part of them.
inline bool SzovegesErtek(const TErtek& e) { return static_cast<uint8_t>(e.Tip - 5) <= 2 || e.Tip == 67; }
// A set value's members (none when S holds no set).
inline THalmaz HalmazBitek(const TErtek& e) {
  THalmaz h;
  if (e.S.size() == sizeof h) std::memcpy(&h, e.S.data(), sizeof h);
  return h;
}
// e becomes the set h of kind tip (6, 7, 67); muvelet: an operation's result.
inline void HalmazBeallitas(TErtek& e, uint8_t tip, const THalmaz& h, bool muvelet) {
  e.Tip = tip;
  e.I = muvelet ? 1 : 0;
  e.S.assign(reinterpret_cast<const char*>(&h), sizeof h);
}

// e becomes a reference of kind tip (kTombHivatkozas, kKimenoHivatkozas,
// kObjHivatkozas) naming a; HivatkozottAdat gives a back.
inline void HivatkozasBeallitas(TErtek& e, uint8_t tip, const TAdat* a) {
  e.Tip = tip;
  e.I = static_cast<int64_t>(reinterpret_cast<intptr_t>(a));
}
inline TAdat* HivatkozottAdat(const TErtek& e) { return reinterpret_cast<TAdat*>(static_cast<intptr_t>(e.I)); }
