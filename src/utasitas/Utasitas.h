#pragma once
// Compiled statements. (Placeholder until the statement compiler arrives.)

class TUtasitas {
 public:
  virtual ~TUtasitas() = default;
};
