#pragma once
// Hints for beginners. The messages stay exactly as they are; a hint follows
// a message and tells, in plain Hungarian, the likely cause and the fix
// ("Tipp: ..."), judged from the message, the line it belongs to and the
// program (its names, types and subroutine headers). For a run-time error the
// run passes the values it knew at the error (TTippErtekek).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TProjekt;

// What the run knew at an index error: the indexed array or string and, per
// index, the value given and the upper bound (the lower bound is always 1;
// for a string its current length).
struct TTippErtekek {
  std::string Nev;  // internal-coded
  bool Sztring = false;
  std::vector<int64_t> Indexek;
  std::vector<int64_t> Felso;
  // A data file's encoding hint (internal-coded) for an invalid character.
  std::string KodolasiTipp;
};

// Where a message stands.
enum class TTippHely { Kod, Tablazat, Konstans, Tipus };

struct TTippKerdes {
  std::string_view Uzenet;  // internal-coded; a leading "Futási hiba! " is allowed
  TTippHely Hely = TTippHely::Kod;
  int Modul = 0;
  int Sor = -1;  // 0-based line (Kod, Konstans, Tipus), grid row (Tablazat)
  const TTippErtekek* Ertekek = nullptr;
};

// The hint (internal-coded, starting "Tipp: "), empty when there is none.
std::string Tipp(TProjekt& p, const TTippKerdes& k);

// A message of the last check with its place and hint.
struct TTippBejegyzes {
  TTippHely Hely = TTippHely::Kod;
  int Modul = 0;
  int Sor = 0;
  std::string Uzenet;  // internal-coded
  std::string Tipp;    // internal-coded, may be empty
};

// Every message the project's lists hold (errors of the constants, the types,
// then per module its table and its code; then the warnings), each with its
// hint: the order in which the error overview and the batch report take them.
std::vector<TTippBejegyzes> ProjektTippek(TProjekt& p);

// The place of an entry as the hint lines of brevio-cli name it, UTF-8
// ("Főprogram, 2. sor", "Változók (F), 1. sor", "Konstansok, 3. sor").
std::string TippHelySzoveg(const TProjekt& p, const TTippBejegyzes& b);
