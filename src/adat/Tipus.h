#pragma once
// Named types. (Placeholder: the type-description work replaces this.)
#include <string>

class TTipus {
 public:
  virtual ~TTipus() = default;
  std::string Azon;
};
