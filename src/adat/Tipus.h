#pragma once
// Named types: a declared type of the types text, or the own type of a
// variable, record field, array element or typed-file element.
#include <string>

class TDeklaraciok;

class TTipus {
 public:
  // Resolves the description through the declared types (TipusFeloldas) and
  // computes its ordinal and size. A size above the limit here is an
  // internal-consistency report: the validation refuses such types first.
  TTipus(const TDeklaraciok& p, std::string azon, std::string megadottTipusLeiras);
  virtual ~TTipus() = default;

  int Helyigeny = 0;                // size in bytes of TipusLeiras
  std::string Azon;                 // identifier; a variable's own type: azon + "_TIPUS"
  std::string MegadottTipusLeiras;  // as written
  std::string TipusLeiras;          // after TipusFeloldas
  int AlapTipSsz = -1;              // ordinal of TipusLeiras
};
