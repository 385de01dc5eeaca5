#pragma once
// The small helpers an exported program begins with: what the pseudocode
// has and the target language does not (the output of reals with a fixed
// number of decimals and the blank between numbers, the echoing input,
// DIV and MOD truncating toward zero, COPY, POS and the padding functions,
// the 15-digit form of STR) and the ANSI-terminal stand-in of the 40x80
// screen. Each returns only the helpers the program uses.
#include <set>
#include <string>

// tizJegyek: the decimals of real output (the settings in force).
std::string PythonSegedek(const std::set<std::string>& kellenek, int tizJegyek, bool normalAlak);
std::string CppSegedek(const std::set<std::string>& kellenek, int tizJegyek, bool normalAlak);
