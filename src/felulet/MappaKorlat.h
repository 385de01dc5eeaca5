#pragma once
// The folder a run may reach when it is confined (the grading of
// assignments runs each submission in a copy of its folder, and no file
// name of the program may lead out of that copy).
#include <string>
#include <string_view>

// Whether the UTF-8 path ut, taken in mappa when relative, stays inside the
// folder mappa (with trailing '/'): ".." and symbolic links are followed as
// the open would follow them. The folder itself counts as outside (no file
// can be opened as a folder anyway).
bool MappanBelul(const std::string& ut, const std::string& mappa);

// The run-time error for the internal-coded file name nev that leads out of
// the folder.
std::string MappanKivul(std::string_view nev);
