#pragma once
// A command-line program's start, by system: its arguments as texts in the
// paths' encoding (felulet/Utvonal.h) and its standard streams as bytes.
// On Windows the arguments come from the UTF-16 command line in UTF-8 (a
// name in any script survives, whatever the ANSI code page), the console
// reads and shows UTF-8, and the standard streams are binary, so that the
// output bytes are the same as on POSIX (a bare LF ends a line, as the
// console takes it) and a Ctrl+Z byte in a redirected input does not end it.
#include <string>
#include <vector>

std::vector<std::string> ProgramArgumentumok(int argc, char** argv);
void SzabvanyosAdatfolyamok();
