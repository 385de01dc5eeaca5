#pragma once
// Compiled statements. The statement compiler fills in the family; the
// subroutine header is here already because the expression analyser needs
// it for calls of own functions.
#include <string>
#include <vector>

class TValtozo;

class TUtasitas {
 public:
  virtual ~TUtasitas() = default;
};

// The first statement of a subroutine module: its name, formal parameters
// (the module's variables, not owned) with their output flags, and whether
// it is a procedure or a function of result ordinal FgvErtTip.
class TSzubrutinFejUtasitas : public TUtasitas {
 public:
  std::string szAzon;
  int SzubKodIndex = 0;
  std::vector<TValtozo*> FormPar;
  std::vector<bool> FormParOut;
  bool Eljaras = true;  // true until the result type of a function is known
  int FgvErtTip = 0;
};
