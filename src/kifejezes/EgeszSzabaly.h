#pragma once
// The integer rules of the language in one place: 32-bit signed values,
// results computed exactly and refused when they leave the range, division
// truncating toward zero, the remainder taking the dividend's sign. The
// operators of the analyser, its integer fast path and the for loop's step
// all compute through here, so they agree on every result and every fault.
#include <cstdint>
#include <limits>
#include <string>

enum class TEgeszMuvelet : std::uint8_t { Szor, Plusz, Minusz, Div, Mod };

enum class TEgeszHiba : std::uint8_t { Nincs, Tulcsordulas, NullaOsztas };

constexpr bool EgeszTartomanyban(std::int64_t r) {
  return r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max();
}

// a op b for 32-bit operands; r is valid when the result is Nincs.
[[gnu::always_inline]] constexpr TEgeszHiba EgeszSzamitas(TEgeszMuvelet m, std::int64_t a, std::int64_t b, std::int64_t& r) {
  switch (m) {
    case TEgeszMuvelet::Szor: r = a * b; break;
    case TEgeszMuvelet::Plusz: r = a + b; break;
    case TEgeszMuvelet::Minusz: r = a - b; break;
    case TEgeszMuvelet::Div:
    case TEgeszMuvelet::Mod:
      if (b == 0) return TEgeszHiba::NullaOsztas;
      // The smallest integer divided by -1 overflows, for the remainder too
      // (the division it is defined by overflows).
      if (a == std::numeric_limits<std::int32_t>::min() && b == -1) return TEgeszHiba::Tulcsordulas;
      r = m == TEgeszMuvelet::Div ? a / b : a % b;
      break;
  }
  return EgeszTartomanyban(r) ? TEgeszHiba::Nincs : TEgeszHiba::Tulcsordulas;
}

// The run-time and check-time message of a fault ("Egész szám túlcsordulás!",
// "0-val való osztás!"); empty for Nincs.
const std::string& EgeszHibaUzenet(TEgeszHiba h);
