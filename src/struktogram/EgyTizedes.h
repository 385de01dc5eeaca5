#pragma once
#include <string>

// v with one decimal at most, rounded to the nearest tenth (ties to even, as
// the exact binary value decides), without a trailing ".0", "0" for -0;
// independent of the locale and of the platform's to_chars. Magnitudes from
// 10^14, far beyond any drawing, give "0".
std::string EgyTizedes(double v);
