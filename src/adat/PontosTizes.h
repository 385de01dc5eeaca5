#pragma once
// Exact conversions between doubles and decimal digits, in integer arithmetic
// alone, for the platforms whose standard library has no floating-point
// to_chars/from_chars (and to check those that have against): the digits
// come from the exact decimal expansion, the reading is correctly rounded.
#include <cstdint>
#include <string_view>

// The first 18 significant digits of ax (finite, positive), rounded half away
// from zero, and the decimal exponent of the first digit.
void Jegyek18Pontosan(double ax, char d[18], int& e10);

enum class TTizesOlvasas : uint8_t { Jo, Tul, Alul };

// The double nearest to a decimal text without sign: digits with at most one
// '.' among them (at least one digit), then optionally 'e' or 'E', a sign and
// digits; ties to even. Tul: beyond the largest double; Alul: not zero, but
// nearer to zero than to the smallest subnormal (v is 0 then).
TTizesOlvasas TizesOlvas(std::string_view s, double& v);

// A whole text of an optional '-' and a decimal number as TizesOlvas reads
// it, into v (correctly rounded); false for any other text and for a value
// beyond the doubles or too near to zero, as std::from_chars refuses them.
bool TizesSzamOlvas(std::string_view s, double& v);
