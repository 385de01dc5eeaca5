#pragma once
#include <cstdint>

// The value rule of reals without text: every real the analyser computes is
// written as 15 significant digits and read back. Valos15 gives that value
// numerically, bit for bit: a scaling in double-double arithmetic decides the
// digits and a power-of-ten product or quotient rebuilds the value; near a
// rounding tie, and for magnitudes outside that range, an x87 extended
// scaling (where there is one) or the text forms themselves decide.
//
// x must be finite; y is the double ValosKonvertal(ValosToStr(x)) gives.
// False when that read fails: the 15 digits of the largest doubles overflow.
bool Valos15(double x, double& y);
// The same without the processor's fused multiply-add and x87 extended
// precision, which Valos15 uses where there are; both give the same bits.
bool Valos15Hordozhato(double x, double& y);

enum class TValosMuv : uint8_t { Szor, Per, Plusz, Minusz };

// x op y as the analyser computes it (KiterjesztettMuvelet), then rounded as
// Valos15 rounds; false when that result is beyond
// the doubles or Valos15 fails. y is not zero for Per. Where the doubles'
// own arithmetic gives the same double it is used, with the same bits.
bool Valos15Muvelet(TValosMuv op, double x, double y, double& z);
// The same as Valos15Hordozhato computes.
bool Valos15MuveletHordozhato(TValosMuv op, double x, double y, double& z);
