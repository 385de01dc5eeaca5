#pragma once
// Variables: a module's variables, record fields, and the fictitious variables
// of the expression analyser. A variable owns its type object and its value.
#include <memory>
#include <string>
#include <string_view>

#include "adat/Tipus.h"
#include "adat/UType.h"

class TDeklaraciok;

class TValtozo {
 public:
  // The type object is named azon + "_TIPUS"; the value is created from the
  // resolved description when kellAdatLetrehozas (undefined at first).
  TValtozo(const TDeklaraciok& p, std::string azon, std::string_view megadottTipusLeiras, bool kellAdatLetrehozas);
  // A variable with neither type nor value yet (the caller sets them).
  explicit TValtozo(std::string azon) : Azon(std::move(azon)) {}
  virtual ~TValtozo();
  TValtozo(const TValtozo&) = delete;
  TValtozo& operator=(const TValtozo&) = delete;

  // The value's AdatBeallitas with an internal value text.
  void Ertekadas(std::string_view adatSt);

  std::string Azon;
  std::unique_ptr<TTipus> Tipus;
  std::unique_ptr<TAdat> Adat;
  // A fictitious variable of the expression analyser stands for another
  // object's value: set, it is that value (not owned) and Adat stays empty.
  TAdat* KulsoAdat = nullptr;
  // The value: KulsoAdat when set, otherwise the owned Adat.
  TAdat* Ertek() const { return KulsoAdat ? KulsoAdat : Adat.get(); }
};

// The value a variable of the resolved description gets: as AdatLetrehozas
// with the empty text, and a file value for the two file kinds.
std::unique_ptr<TAdat> ValtozoAdatLetrehozas(const TDeklaraciok& p, std::string_view tipusLeiras);
