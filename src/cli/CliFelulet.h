#pragma once
// The command-line user interface: messages on standard error as
// "Caption: text", answers and input read from standard input.
#include <cstdio>
#include <string>

#include "felulet/TFelulet.h"

class TCliFelulet : public TFelulet {
 public:
  explicit TCliFelulet(std::FILE* hibaKimenet = stderr) : hiba_(hibaKimenet) {}
  void Uzenet(TUzenetFajta fajta, const std::string& szoveg) override;
  // Questions are not asked in batch use: the answer is "Nem".
  TValasz Kerdes(const std::string& szoveg) override;

  static const char* Felirat(TUzenetFajta fajta);

 private:
  std::FILE* hiba_;
};
