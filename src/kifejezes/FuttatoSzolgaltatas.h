#pragma once
// What the expression analyser needs from the running interpreter at run
// time: the keyboard functions wait for the user. The interpreter implements
// this; without one (check time, tests) such a call is refused with an error.
#include <string>
#include <string_view>

class TFuttatoSzolgaltatas {
 public:
  virtual ~TFuttatoSzolgaltatas() = default;
  // Runs a BILLBE or JELBE call (the whole call text as written) for module
  // kodIndex. Returns the character literal ("#" and the code), or sets hiba.
  virtual std::string BillKezFgvFuttatas(std::string_view hivas, int kodIndex, std::string& hiba) = 0;
};
