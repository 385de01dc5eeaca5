#include "cli/CliFelulet.h"

const char* TCliFelulet::Felirat(TUzenetFajta fajta) {
  switch (fajta) {
    case uzFigy: return "Figyelmeztetés";
    case uzHiba: return "Hiba";
    case uzInf: return "Információ";
  }
  return "Hiba";
}

void TCliFelulet::Uzenet(TUzenetFajta fajta, const std::string& szoveg) {
  std::string s = szoveg;
  // A "\r" in a message is a line break.
  for (auto& c : s)
    if (c == '\r') c = '\n';
  std::fprintf(hiba_, "%s: %s\n", Felirat(fajta), s.c_str());
  std::fflush(hiba_);
}

TValasz TCliFelulet::Kerdes(const std::string& szoveg) {
  (void)szoveg;
  return TValasz::Nem;
}
