#pragma once
// The project text file. (Being written; the reader and writer land here.)
#include <string>

class TProjekt;

// Saves the project; true when the file was written completely.
bool Mentes(TProjekt& p, const std::string& fajlnev, bool mutat);
