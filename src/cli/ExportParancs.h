#pragma once
// brevio-cli export PROJEKT.txt --python FÁJL | --cpp FÁJL: the project as a
// Python 3 or C++ program.
#include <cstdio>

class TProjekt;
struct TCliOpciok;

// p is open. Checks it (its errors go to hiba, and nothing is written then),
// exports it and writes the file. Returns 0 when written, 1 when the project
// has errors or a part of it cannot be exported, 2 when the file cannot be
// written.
int CliExport(TProjekt& p, const TCliOpciok& o, std::FILE* hiba);
