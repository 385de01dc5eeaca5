#pragma once
#include <cstdint>

#include "adat/ValosKerekites.h"

// x op y as the analyser's reals are computed: the exact result rounded to a
// 64-bit significand (the x87 extended format, whose exponent range no
// product or quotient of doubles leaves), then to the nearest double, ties
// to even both times. False when the extended result is beyond the largest
// double. y is not zero for Per.
bool KiterjesztettMuvelet(TValosMuv op, double x, double y, double& z);

// m * 2^e (m not zero), and a little more when maradek, to the nearest
// double, ties to even, subnormals included; false when that rounds to an
// infinity.
bool DuplaraKerekit(bool negativ, uint64_t m, int e, bool maradek, double& z);
