#pragma once
// The files a command line names, looked at before any of them is opened:
// no output may overwrite an input (the project, the settings, --input) or
// another output, whatever spelling or link names it, and an output must be
// something a file can be written into (not a folder, not a FIFO that would
// block or lose the data). The --input file is opened without waiting.
#include <cstdio>
#include <string>

struct TCliOpciok;

// The reason (UTF-8) why the outputs of o cannot be written as named, empty
// when they can.
std::string KimenetekEllenorzese(const TCliOpciok& o);

// Opens --input for reading. A FIFO is opened without waiting for its
// writer (with none, the input is empty); a folder is refused. Null with the
// reason (UTF-8) in hiba.
std::FILE* BemenetMegnyitas(const std::string& utvonal, std::string& hiba);
