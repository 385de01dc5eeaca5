#pragma once
// The helpers' texts, one table per target language, each entry a helper
// by the name the writer asks for (KodSegedek.h puts them together).
#include <vector>

struct TSeged {
  const char* Nev;
  const char* Kod;
};

extern const std::vector<TSeged> kPythonSegedek;
extern const std::vector<TSeged> kCppSegedek;
