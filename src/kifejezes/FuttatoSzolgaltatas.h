#pragma once
// What the expression analyser needs from the running interpreter: the
// keyboard functions wait for the user, RANDOM and RANDOMSEED draw from the
// run's generator, and integer expressions may take the run's fast path. The
// run implements this and the environment points at it while it runs
// (TKornyezet::Futtato); without one (check time, tests) a keyboard call is
// refused with an error and there is no fast path.
#include <string>
#include <string_view>

#include "kifejezes/Veletlen.h"

class TGyorsKiertekelo;

class TFuttatoSzolgaltatas {
 public:
  virtual ~TFuttatoSzolgaltatas() = default;
  // Runs a BILLBE or JELBE call (the whole call text as written) for module
  // kodIndex. Returns the character literal ("#" and the code), or sets hiba.
  virtual std::string BillKezFgvFuttatas(std::string_view hivas, int kodIndex, std::string& hiba) = 0;
  // False where no key may be waited for (a step preview): the analyser then
  // refuses BILLBE and JELBE as it does without a run.
  virtual bool BillentyuzetElerheto() const { return true; }
  // The generator of RANDOM and RANDOMSEED.
  virtual TVeletlen& Veletlen() = 0;
  // The integer fast path with its cache, or null (off).
  virtual TGyorsKiertekelo* GyorsKif() { return nullptr; }
};
