#pragma once
// The compiled form of an expression (see KodKif.h), shared by its compiler
// (KodKifForditas.cpp) and its evaluator (KodKif.cpp); nothing else includes it.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "kifejezes/KodKif.h"

class TAdat;
class TValtozo;

enum class TKOp : uint8_t {
  Ertek, Valt, Elem1, Elem2,               // operands
  SzKar,                                   // a character of a string
  Neg, Not, Abs, Sqr, Sqrt,                // one operand
  Chr, Asc, Length, Copy, Pos,             // string functions
  Szor, Per, Div, Mod, Plusz, Minusz,      // arithmetic
  And, Or,                                 // logical
  Egyenlo, NemEgyenlo, Kisebb, KisebbEgyenlo, Nagyobb, NagyobbEgyenlo,
  Hivas,                                   // an own function (Modul) of ArgDb arguments
  ValtKonst,                               // variable V, then integer constant E, then operator Op2
  Lok, LokKonst,                           // Valt, ValtKonst on slot Hely of the current frame
  // Fused steps of value programs (never of a single reference):
  ElemValt,                                // Valt V2, then Elem1 V
  MuvValt,                                 // Valt V, then the operator Op2
  MuvKonst,                                // Ertek E (not a string), then the operator Op2
  // A function's body (KodTorzs.h); Cel is a step index.
  Foglal,                                  // ArgDb stack entries for the for loops' bounds
  Pont,                                    // a statement begins (its breakpoint flag: Torespont)
  Elojel,                                  // the value on top must not be a zero (TKodKif::Elojeles)
  Ugrik, HamisUgrik,                       // jump; pop a logical value, jump when false
  LokTarol,                                // pop into slot Hely (a variable of kind Fajta, MaxHossz)
  ElemTarol1, ElemTarol2,                  // pop the indexes, then the value, into an element of V
  ForKezd,                                 // pop start, end, step: loop ArgDb on slot Hely, exit to Cel
  ForLep,                                  // step loop ArgDb on slot Hely, exit to Cel
  Vissza,                                  // the value on top is the function's result
  Felad,                                   // give up (the body ran off its end)
  // A stretch of statements (KodTorzs.h):
  SzPont,                                  // statement Hely begins (its breakpoint flag: Torespont)
  Kilep,                                   // the stretch ends, arriving at statement Hely
  Tarol,                                   // pop into the value object of V
  Kulso,                                   // Fgv(Adat): 0 give up, 1 go on, 2 jump to Cel
  TombRef,                                 // the array V as an own function's argument (kTombHivatkozas)
  LokElem, MuvLok,                         // ElemValt, MuvValt with the variable (V2, V) in slot Hely
  // A procedure's call in a body (its arguments, Hivas, Eldob):
  KimenoRef,                               // the value object of V as an output (kKimenoHivatkozas)
  LokKimeno,                               // slot Hely into the value object of its variable V, then KimenoRef
  LokVissza,                               // the value object of V back into slot Hely
  ElemRef1, ElemRef2,                      // pop the indexes: the element of V as an output
  Eldob,                                   // pop the value on top
  KElemTarol1, KElemTarol2,                // ElemTarol1, 2 into storage V is bound to (an output parameter)
  // A reference through records (kObjHivatkozas values: an object, not yet read):
  ObjValt,                                 // the object of V
  ObjElem1, ObjElem2,                      // pop the indexes: the element object of the array object on top
  ObjMezo,                                 // field Hely of the record object on top
  MezoOlvas,                               // the value of field Hely of the record object on top
  ObjElemOlvas1, ObjElemOlvas2,            // pop the indexes: the value of the element of the array object
  InValt,                                  // the value on top IN the set variable V (a relation)
  MezoTarol, KMezoTarol,                   // pop the record object, then the value, into field Hely
                                           // (KMezoTarol: the record is an output parameter's)
  Int, Round, Exp, Log, Sin, Cos,          // one operand
  RekordMasol,                             // pop the target record's object, then the source's: copy
                                           // it field by field (Fajta 1: the target is an output's)
  InKonst,                                 // the value on top IN the set constant E (Tip 6, 7 or 67,
                                           // S its members' bits)
  HalmazEpit,                              // pop ArgDb members (integers or characters): their set
  Str, Val,                                // string functions of one operand
  FajlVege,                                // FAJLVEGE of the file variable V (a TFajlValtozo)
  JobbTolt, BalTolt,                       // the padding functions of 2 operands
  JobbToltCh, BalToltCh,                   // and of 3
  // A comparison and the HamisUgrik it feeds (KodTorzs.h), the relation in Op2:
  LokKonstUgrik, ValtKonstUgrik,           // LokKonst, ValtKonst
  MuvLokUgrik, MuvValtUgrik, MuvKonstUgrik,  // MuvLok, MuvValt, MuvKonst
  RelUgrik,                                // the relation of the two values on top
  Vege,                                    // every finished program's last step: the evaluation ends
};

inline constexpr size_t kKOpDb = static_cast<size_t>(TKOp::Vege) + 1;

inline bool Relacio(TKOp op) { return op >= TKOp::Egyenlo && op <= TKOp::NagyobbEgyenlo; }
// A step that may go on at step Cel.
inline bool Ugro(TKOp op) {
  return op == TKOp::Ugrik || op == TKOp::HamisUgrik || op == TKOp::ForKezd || op == TKOp::ForLep ||
         op == TKOp::Kulso || (op >= TKOp::LokKonstUgrik && op <= TKOp::RelUgrik);
}
// An operator of two operands.
inline bool Binaris(TKOp op) { return (op >= TKOp::Szor && op <= TKOp::Or) || Relacio(op); }

struct TKLepes {
  TKOp Op = TKOp::Ertek;
  TKOp Op2 = TKOp::Ertek;       // ValtKonst: + - * or a relation
  TErtek E;                     // Ertek: the literal or constant
  const TValtozo* V = nullptr;  // Valt, Elem1, Elem2
  const TValtozo* V2 = nullptr; // ElemValt: the index
  int Modul = 0;                // Hivas
  int ArgDb = 0;                // Hivas
  int Hely = -1;                // Lok, LokKonst: the slot (V still names the variable)
  int Cel = -1;                 // jumps
  int MaxHossz = 0;             // LokTarol
  uint8_t Fajta = 0;            // LokTarol: TAdatFajta
  const bool* Torespont = nullptr;  // Pont, SzPont
  int (*Fgv)(void*) = nullptr;      // Kulso
  void* Adat = nullptr;             // Kulso
  const void* Cim = nullptr;        // the evaluator's handler of Op (KodKifCimek)
};

inline constexpr int64_t kLegkisebb = std::numeric_limits<int32_t>::min();
inline constexpr size_t kMaxVerem = 32;
inline constexpr size_t kSztringMax = 255;

class TKodKif {
 public:
  std::vector<TKLepes> Lepesek;
  bool EgyHiv = false;      // the text is one variable reference
  bool Elojeles = false;    // the text is a sign before an operand: a zero keeps its sign in the text
  bool Szoveges = false;    // a reference to a character or string (its object is the analyser's to give)
  std::string TipLeir;      // a reference's resolved type description
};

// Each step's Cim set to the evaluator's handler of its Op (after any change
// of the steps of a finished program).
void KodKifCimek(TKodKif& k);

// A finished program ends with a Vege step (KodKifLezaras), so the evaluator
// never asks whether it is past the end; the steps before it are the program.
inline void KodKifLezaras(TKodKif& k) {
  k.Lepesek.emplace_back().Op = TKOp::Vege;
  KodKifCimek(k);
}
inline size_t KodKifLepesDb(const TKodKif& k) { return k.Lepesek.empty() ? 0 : k.Lepesek.size() - 1; }

// Fusions of a compiled program's steps (KodKifAtiras.cpp): a variable,
// an integer constant and an operator into one step (Osszevonas); in a value
// program, reads feeding an index or an operator into the step they feed
// (Tomorites).
void Osszevonas(std::vector<TKLepes>& v);
void Tomorites(std::vector<TKLepes>& v);
