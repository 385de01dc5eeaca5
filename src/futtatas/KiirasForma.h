#pragma once
// How Ki: writes a value, on the console and into a text file alike.
#include <string>

class TProjekt;

// Appends the written form of a value of type tip (internal codes): reals
// with the decimals of the settings, printable characters as themselves,
// the others as "#" and the code.
void KiirasForma(const TProjekt& p, int tip, const std::string& ert, std::string& ki);

// Two numbers written one after the other are kept apart by a blank.
inline bool SzamraVegzodik(const std::string& s) { return !s.empty() && s.back() >= '0' && s.back() <= '9'; }
