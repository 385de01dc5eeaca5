#pragma once
// What a statement keeps while it runs (its progress across dispatcher calls,
// a for loop's bounds and step) belongs to one activation of its module. The
// statement objects are shared by every activation, so a call that enters a
// module already active further down the stack (recursion, direct or through
// other subroutines) puts aside the progress of what that activation has in
// hand (its current statement and the for loops around it; nothing else of a
// module holds progress between its statements) and the end of the call
// brings it back: the caller's loops and half-done statements go on as if the
// inner activation had had statements of its own.
#include <string>
#include <utility>
#include <vector>

#include "kifejezes/UKifKiert.h"
#include "nyelv/TLista.h"

class TUtasitas;
class TAdat;

// The run-time fields of an expression record (its text and compiled form
// stay with the statement).
struct TKifRekAllapot {
  std::string AktKifejezes;
  bool ElsoKiertekeles = true;
  bool EgyValtHiv = false;
  int KarInd = 0;
  bool Kiertekelt = false;
  TAdat* VHivAdat = nullptr;
  std::string KifejezesErt;
  int KifejezesTip = 0;
  std::string KifejezesTipLeir;
  int KiertSajatFgvHivasDb = 0;
  bool Frissit = false;
  TKifFolytatas Folytatas;
  bool SzovegHivasban = false;
};

struct TUtasitasAllapot {
  bool ElsoVegrehajtas = false;
  int AktIndex = 0;
  bool VanJobbOldal = false;
  // for loops: start, end and step values, the built condition, direction
  std::string ke, ve, le, FeltKif;
  int32_t veI = 0, leI = 0;
  bool EgeszHatarok = false;
  bool Novekvo = false;
  bool Indul = false;
  std::vector<TKifRekAllapot> Rekek;  // every expression record, in KifRekekBejarasa order
};

// Statement indices with their progress.
using TModulAllapot = std::vector<std::pair<int, TUtasitasAllapot>>;

// The progress of statement akt of the list and of the for loops enclosing it.
TModulAllapot AktivAllapotMentes(const TLista<TUtasitas>& utasitasok, int akt);
// The list must be the one the state was taken from (same statements).
void ModulAllapotVisszaallitas(const TLista<TUtasitas>& utasitasok, TModulAllapot& allapot);
