#pragma once
// Named constants. (Placeholder: the value-object work replaces this with the
// full class family; keep the constructor signatures.)
#include <string>

class TKonstans {
 public:
  TKonstans(std::string azon, std::string stErtek) : Azon(std::move(azon)), stErtek(std::move(stErtek)) {}
  virtual ~TKonstans() = default;
  std::string Azon;
  std::string stErtek;
};

class TKarakterKonstans : public TKonstans {
 public:
  TKarakterKonstans(std::string azon, std::string stErtek, std::string kifErt)
      : TKonstans(std::move(azon), std::move(stErtek)), KifErt(std::move(kifErt)) {}
  std::string KifErt;
};
