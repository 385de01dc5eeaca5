#pragma once
// The teaching aids of "brevio-cli run": --explain prints the expression
// steps of a line's statement on standard error each time the statement is
// about to run, --trace with --trace-file writes the trace table of marked
// variables as CSV at the end of the run.
#include <cstdio>
#include <memory>
#include <string>

#include "futtatas/LepesFigyelo.h"

class TProjekt;
class TFuttato;
class TNyomkovetesiTabla;
struct TCliOpciok;

class TCliTanitas : public TLepesFigyelo {
 public:
  TCliTanitas(TProjekt& p, const TCliOpciok& o, std::FILE* hiba);
  ~TCliTanitas() override;
  TCliTanitas(const TCliTanitas&) = delete;
  TCliTanitas& operator=(const TCliTanitas&) = delete;

  // Resolves the option values against the checked project and installs the
  // observers into f. Returns the message (UTF-8) of a bad value.
  std::string Elokeszites(TFuttato& f);
  // Writes the trace file, if one was asked for; false when writing failed
  // (the message is on standard error).
  bool Befejezes();

  void Elotte(TFuttato& f) override;

 private:
  TProjekt& p_;
  const TCliOpciok& o_;
  std::FILE* hiba_;
  int modul_ = -1;  // --explain: module and 0-based code line; -1 when off
  int sor_ = -1;
  int elozoModul_ = -1, elozoUt_ = -1;  // the statement of the last dispatcher call
  std::unique_ptr<TNyomkovetesiTabla> tabla_;
};
