#pragma once
// brevio-cli structogram PROJEKT.txt [MODUL] --svg FÁJL: the structogram of
// one module (the main program by default) as an SVG file.
#include <cstdio>

class TProjekt;
struct TCliOpciok;

// p is open. Checks it (its errors go to hiba), draws module o.Modul and
// writes o.Svg. Returns 0 when the whole module was drawn from a correct
// project, 1 when the project has errors or the drawing is partial (what can
// be drawn is written), 2
// for an unknown module or a file that cannot be written.
int CliStruktogram(TProjekt& p, const TCliOpciok& o, std::FILE* hiba);
