#pragma once
// The interpreter's random generator (RANDOM, RANDOMSEED). Deterministic for
// a given seed, so runs can be repeated.
#include <cstdint>
#include <random>

class TVeletlen {
 public:
  void Mag(int64_t mag) { gen_.seed(static_cast<std::mt19937::result_type>(mag)); }
  // A uniformly drawn integer 0..n-1; n must be positive.
  int32_t Huzas(int32_t n) { return static_cast<int32_t>(gen_() % static_cast<uint32_t>(n)); }

 private:
  std::mt19937 gen_{5489u};
};
