#include "futtatas/FajlUtasitas.h"

// Placeholder bodies until the run-time file support lands.
std::string NyitVegrehajtas(TFuttato&, TNyitUtasitas&) { return {}; }
std::string ZarVegrehajtas(TFuttato&, TZarUtasitas&) { return {}; }
std::string PozicionalVegrehajtas(TFuttato&, TPozicionalUtasitas&) { return {}; }
std::string SzovFajlBeolvasas(TFuttato&, TSzovFajlBeolvasoUtasitas&) { return {}; }
std::string TipFajlBeolvasas(TFuttato&, TTipFajlBeolvasoUtasitas&) { return {}; }
std::string TipFajlKiiras(TFuttato&, TTipFajlKiiroUtasitas&) { return {}; }
std::string SzovFajlKiiras(TFuttato&, TSzovFajlKiiroUtasitas&) { return {}; }
void FajlUtasitasKotes(TProjekt&, int, std::string_view, TFajlValtozo*) {}
std::string NyitottFajlokZarasa(TProjekt&) { return {}; }
std::string NyitottFajlokZarasa(TFuttato&) { return {}; }
