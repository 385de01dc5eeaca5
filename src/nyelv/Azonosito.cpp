#include "nyelv/Azonosito.h"
bool AzonositoEll(std::string_view, bool, std::string& hiba) { hiba.clear(); return true; }
bool OperatorSzo(std::string_view) { return false; }
bool StandardFgvNev(std::string_view) { return false; }
bool FoglaltSzo(std::string_view) { return false; }
bool MarLetezo(const TProjekt&, std::string_view, int, int, bool, std::string& uzenet) { uzenet.clear(); return false; }
bool DeklaraltAzonositoEll(const TProjekt&, std::string_view, bool, int, int, std::string& hiba) { hiba.clear(); return true; }
std::string ElsoAzonosito(std::string_view, int, int& poz) { poz = 0; return {}; }
std::string IsmeretlenAzonositoUzenet(std::string_view) { return {}; }
