#pragma once
// A user interface that records everything the core shows and answers from
// scripted replies. Tests assert on what it recorded.
#include <deque>
#include <string>
#include <vector>

#include "felulet/TFelulet.h"
#include "felulet/Uzenetek.h"

struct TRogzitettUzenet {
  TUzenetFajta Fajta;
  std::string Szoveg;  // UTF-8, as displayed
};

class TFakeFelulet : public TFelulet {
 public:
  void Uzenet(TUzenetFajta fajta, const std::string& szoveg) override { Uzenetek.push_back({fajta, szoveg}); }
  TValasz Kerdes(const std::string& szoveg) override {
    Kerdesek.push_back(szoveg);
    if (Valaszok.empty()) return TValasz::Megse;
    TValasz v = Valaszok.front();
    Valaszok.pop_front();
    return v;
  }
  std::optional<std::string> Adatbekeres(int tipSsz, const std::string& tipusLeiras) override {
    (void)tipSsz;
    (void)tipusLeiras;
    if (Bemenetek.empty()) return std::nullopt;
    std::string s = Bemenetek.front();
    Bemenetek.pop_front();
    return s;
  }
  void KonzolHozzafuz(const std::string& s) override {
    if (Konzol.empty()) Konzol.emplace_back();
    Konzol.back() += s;
  }
  void KonzolUjSor() override { Konzol.emplace_back(); }
  void KonzolTorles() override { Konzol.clear(); }
  void AllapotValtozott() override { ++AllapotValtozottDb; }

  // Internal-consistency reports recorded so far.
  std::vector<std::string> BelsoHibak() const {
    std::vector<std::string> v;
    for (const auto& u : Uzenetek)
      if (u.Szoveg.rfind(std::string(kEjnye), 0) == 0) v.push_back(u.Szoveg);
    return v;
  }
  std::string Utolso() const { return Uzenetek.empty() ? std::string() : Uzenetek.back().Szoveg; }

  std::vector<TRogzitettUzenet> Uzenetek;
  std::vector<std::string> Kerdesek;
  std::deque<TValasz> Valaszok;
  std::deque<std::string> Bemenetek;
  std::vector<std::string> Konzol;
  int AllapotValtozottDb = 0;
};

// Test fixture base: a fake interface installed for internal-consistency reports.
class TFakeKornyezet {
 public:
  TFakeFelulet Felulet;
  TBelsoHibaCel Cel{Felulet};
};
