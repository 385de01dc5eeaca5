#pragma once
// Named constants. Each subclass owns one value object created from the
// evaluated value text KifErt; stErtek is the value as written.
#include <memory>
#include <string>

#include "adat/UType.h"

class TKonstans {
 public:
  TKonstans(std::string azon, std::string stErtek, std::string kifErt = {})
      : Azon(std::move(azon)), stErtek(std::move(stErtek)), KifErt(std::move(kifErt)) {}
  virtual ~TKonstans() = default;
  TKonstans(const TKonstans&) = delete;
  TKonstans& operator=(const TKonstans&) = delete;

  // The owned value (whatever its class); null for a bare TKonstans.
  virtual TAdat* Adat() const { return nullptr; }
  // The constant's type ordinal: 1..7, 67, or 8 for the array constants.
  int TipSsz() const { return Adat() ? AdatTipSsz(Adat()) : 0; }

  std::string Azon;
  std::string stErtek;
  std::string KifErt;  // the evaluated value text the value was created from
};

// One constant class per simple kind, holding its value in the named field.
#define BREVIO_EGYSZERU_KONSTANS(Osztaly, AdatOsztaly, Mezo)                          \
  class Osztaly final : public TKonstans {                                             \
   public:                                                                             \
    Osztaly(std::string azon, std::string stErtek, std::string kifErt);                \
    TAdat* Adat() const override { return Mezo.get(); }                                \
    std::unique_ptr<AdatOsztaly> Mezo;                                                 \
  };

BREVIO_EGYSZERU_KONSTANS(TEgeszKonstans, TEgeszAdat, EgeszAdat)
BREVIO_EGYSZERU_KONSTANS(TValosKonstans, TValosAdat, ValosAdat)
BREVIO_EGYSZERU_KONSTANS(TKarakterKonstans, TKarakterAdat, KarakterAdat)
BREVIO_EGYSZERU_KONSTANS(TLogikaiKonstans, TLogikaiAdat, LogikaiAdat)
BREVIO_EGYSZERU_KONSTANS(TSztringKonstans, TSztringAdat, SztringAdat)
BREVIO_EGYSZERU_KONSTANS(TEgeszhalmazKonstans, TEgeszhalmazAdat, EgeszhalmazAdat)
BREVIO_EGYSZERU_KONSTANS(TKarakterhalmazKonstans, TKarakterhalmazAdat, KarakterhalmazAdat)
BREVIO_EGYSZERU_KONSTANS(TUreshalmazKonstans, TUreshalmazAdat, UreshalmazAdat)
#undef BREVIO_EGYSZERU_KONSTANS

// Array constants: ElemTip is the element ordinal (1..7; another is reported).
// The value is filled from KifErt and carries the element type's name.
class TEgydimtombKonstans final : public TKonstans {
 public:
  TEgydimtombKonstans(std::string azon, std::string stErtek, std::string kifErt, int elemTip);
  TAdat* Adat() const override { return EgydimtombAdat.get(); }
  std::unique_ptr<TEgydimtombAdat> EgydimtombAdat;
  int ElemTip = 0;
};

class TKetdimtombKonstans final : public TKonstans {
 public:
  TKetdimtombKonstans(std::string azon, std::string stErtek, std::string kifErt, int elemTip);
  TAdat* Adat() const override { return KetdimtombAdat.get(); }
  std::unique_ptr<TKetdimtombAdat> KetdimtombAdat;
  int ElemTip = 0;
};

// The constant of a simple result ordinal (1..7, 67); another ordinal is
// reported ("A konstans nem kész típusú (%d)!") and gives no constant.
std::unique_ptr<TKonstans> KonstansLetrehozas(std::string azon, std::string stErtek, std::string kifErt,
                                              int tipSsz);
