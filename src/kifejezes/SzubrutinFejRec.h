#pragma once
// What a subroutine's header says, as the check parsed it: the identifier,
// the module, the formal parameters (the module's variables, in order) with
// their output flags, and whether it is a function of which result type. The
// header statement carries it; the analyser reads it to call own functions.
#include <string>
#include <vector>

class TValtozo;

using TFormParTomb = std::vector<TValtozo*>;
using TDinamikusLogikaiTomb = std::vector<bool>;

struct TSzubrutinFejRec {
  std::string szAzon;
  int SzubKodIndex = 0;
  TFormParTomb FormPar;
  TDinamikusLogikaiTomb FormParOut;
  bool Eljaras = true;  // true until the result type of a function is known
  int FgvErtTip = 0;
};
