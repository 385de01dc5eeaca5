#pragma once
// Variables. (Placeholder: the value-object work replaces this.)
#include <string>

class TValtozo {
 public:
  explicit TValtozo(std::string azon) : Azon(std::move(azon)) {}
  virtual ~TValtozo() = default;
  std::string Azon;
};
