#pragma once
// The flowchart (folyamatábra) of one module in the school notation, laid out
// top-down from the same block tree as the structogram: a start oval with the
// module's title, parallelograms for input and output, rectangles for other
// statements (with double side bars for own procedure calls), diamonds for
// conditions with "igaz"/"hamis" on their branches, loops with their back
// edge (tested on top for while and for, at the bottom for repeat), and an
// end oval for each return and for the module's end.
//
// Structured programs come out without crossing edges: a branch of an if
// keeps to its side of the diamond, a loop's back edge runs on its left and
// its exit on its right.
//
// The result is a TElrendezes, so the SVG writer and the IDE's pane draw a
// flowchart as they draw a structogram (same click and highlight rules).
#include "struktogram/StruktogramElrendezes.h"

TElrendezes FolyamatabraElrendezes(const TStruktogram& s, const TMertek& mertek);

// Why the flowchart of s is partial (s.Ok said of the flowchart); empty when complete.
std::string FolyamatabraOka(const TStruktogram& s);

// The caption of the end oval of a module that ends without a return.
inline constexpr const char* kFolyamatVege = "Vége";
