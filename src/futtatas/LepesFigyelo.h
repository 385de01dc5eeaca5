#pragma once
// Observers of the interpreter's dispatcher calls (the trace table, the
// command line's expression steps). The interpreter calls them only when at
// least one is installed, so a run without them pays one emptiness test per
// step.
class TFuttato;

class TLepesFigyelo {
 public:
  virtual ~TLepesFigyelo() = default;
  // Before a dispatcher call for the current statement.
  virtual void Elotte(TFuttato& f) { (void)f; }
  // After it: modul and ut name the statement it worked on; hibas: the call
  // returned a run-time error.
  virtual void Utana(TFuttato& f, int modul, int ut, bool hibas) {
    (void)f;
    (void)modul;
    (void)ut;
    (void)hibas;
  }
};

// After a dispatcher call on statement ut of module modul: the statement is
// complete (control left it, or the run or module ended), rather than
// suspended at an own-function call whose function has just become current.
bool UtasitasBefejezodott(const TFuttato& f, int modul, int ut);
