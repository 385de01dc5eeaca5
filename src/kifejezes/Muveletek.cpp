#include "kifejezes/Muveletek.h"

// Placeholder bodies; the operators follow.
std::string MuveletSzintek(std::string&, TFelulet*) { return {}; }
bool MultiplikativMuvelet(std::string_view, TMuveletAlkalmazas&, std::string&) { return false; }
bool AdditivMuvelet(std::string_view, TMuveletAlkalmazas&, std::string&) { return false; }
bool RelacioMuvelet(std::string_view, TMuveletAlkalmazas&, std::string&) { return false; }
std::string LogikaiMuveletek(std::string&) { return {}; }
std::string MuveletVegrehajtas(const TMuveletAlkalmazas&, std::string&, int&, TFelulet*) { return {}; }
std::string MuveletVegrehajtas(std::string_view, std::string_view, std::string&, int&, TFelulet*) { return {}; }
bool MuveletTipusEll(std::string_view, int, int) { return false; }
bool TipusKompatibilis(int, int, bool) { return false; }
bool ElojelE(std::string_view, int) { return true; }
