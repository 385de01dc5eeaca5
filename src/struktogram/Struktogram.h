#pragma once
// The structogram (Nassi-Shneiderman diagram) of one module, built from the
// statements the syntax check compiled: their kinds and indentation levels
// give the blocks. Each block keeps the statement's text as the user wrote it
// and the (module, line) it comes from, so a view can follow the trace line.
//
// A module with faulty lines, or whose block structure the check did not get
// to examine, is drawn up to its first faulty line; Ok then says why the rest
// is missing.
//
// Module struktogram, the top of the core: owns the structogram model,
// its layout and its SVG form. It reads a checked project and is called by
// the front ends only.
#include <string>
#include <vector>

class TProjekt;

enum class TBlokkFajta {
  Sorozat,      // a sequence of blocks (a module, a branch, a loop body)
  Utasitas,     // a plain statement
  Fej,          // the title: the subroutine's header line, or "Főprogram"
  Elagazas,     // if / else if: Gyerekek = {igen-ág, nem-ág}
  ElolTesztelo, // while and for: Gyerekek = {mag}
  HatulTesztelo,// repeat ... until: Gyerekek = {mag}, ZaroSzoveg the until
  Hivas,        // a call of an own procedure
  Visszateres,  // return
  Hiany,        // where the part that cannot be drawn begins
};

struct TBlokk {
  TBlokkFajta Fajta = TBlokkFajta::Sorozat;
  std::string Szoveg;      // UTF-8: the statement (an if's condition only)
  std::string ZaroSzoveg;  // UTF-8: the until line of a post-test loop
  int Modul = 0;
  int Sor = -1;            // 0-based code line; -1 for a sequence
  // A second line drawn by this block: the until of a repeat, the else whose
  // branch is an if's nem-ág (an else branch sequence also carries it in Sor).
  int ZaroSor = -1;
  bool BeKi = false;       // a plain statement that reads or writes (console or file)
  std::vector<TBlokk> Gyerekek;
};

struct TStruktogram {
  int Modul = 0;
  TBlokk Gyoker;     // a Sorozat: the title, then the module's blocks
  std::string Ok;    // UTF-8: why the drawing is partial; empty when complete
  bool Teljes() const { return Ok.empty(); }
};

// The structogram of module m from the statements of the last check. Before
// any check (or after an edit) Ok says that a check is needed.
TStruktogram StruktogramEpites(const TProjekt& p, int m);

// The module whose name (a subroutine's identifier, or "Főprogram") is nev,
// letter case ignored; -1 when there is none.
int StruktogramModul(const TProjekt& p, const std::string& nev);

// The statement text of code line sor of module m as the user wrote it:
// comments and the indentation removed.
std::string UtasitasSzovege(const TProjekt& p, int m, int sor);
