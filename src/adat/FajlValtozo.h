#pragma once
// File variables: a variable of type "Szövegfájl" or of a typed-file type.
// Their value is the file record (TSzovFajlAdat, TTipFajlAdat). The platform
// file handles and the behaviour of the operations come with the run-time
// file support; for now the operations leave the file record as it is.
#include <memory>
#include <string>
#include <string_view>

#include "adat/Valtozo.h"

class TFajlValtozo : public TValtozo {
 public:
  using TValtozo::TValtozo;
  virtual void Nyitas(std::string_view fspec, TFajlNyitasiMod nym) = 0;
  virtual void Zaras() = 0;
  virtual bool FajlVege() = 0;

  // The value's file record (the value is always a TFajlAdat).
  TFajlRek* FajlRek() const;
};

class TSzovFajlValtozo : public TFajlValtozo {
 public:
  // A variable of declared type "Szövegfájl" with a fresh file record.
  TSzovFajlValtozo(const TProjekt& p, std::string azon);
  void Nyitas(std::string_view fspec, TFajlNyitasiMod nym) override;
  void Zaras() override;
  bool FajlVege() override;
};

class TTipFajlValtozo : public TFajlValtozo {
 public:
  // Elemtipus is named azon + "_TIPUS" and described by elemtipusSt.
  TTipFajlValtozo(const TProjekt& p, std::string azon, std::string_view megadottTipusLeiras,
                  std::string_view elemtipusSt);
  void Nyitas(std::string_view fspec, TFajlNyitasiMod nym) override;
  void Zaras() override;
  bool FajlVege() override;
  // Record count of the open file; not open: FHiba set and -1.
  int FajlMeret();
  // Index of the next record (0 = the first); not open: FHiba set and -1.
  int Pozicio();

  std::unique_ptr<TTipus> Elemtipus;
};
