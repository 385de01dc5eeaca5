/*
 * Sets up and resets the source's texts and tables, keeping a main module from construction on so
 * that Fo() can index it.
 */
#include "projekt/Forras.h"

// ---- TTablazat ---------------------------------------------------------------

TTablazat::TTablazat() { Alaphelyzet(); }

void TTablazat::Alaphelyzet() {
  Sorok.clear();
  Sorok.push_back({"Funkció", "Azonosító", "Típus", "Jelleg", "Hiba"});
  Sorok.push_back({});
  HibaOszlop = false;
}

// The Hiba column is left out, so a row that holds nothing but an error text still counts as
// empty.
bool TTablazat::UresSor(int sor) const {
  for (int o = toFunkcio; o <= toJelleg; ++o)
    if (!Sorok[sor][o].empty()) return false;
  return true;
}

void TTablazat::UresSorBiztositas() {
  if (Sorok.size() < 2 || !UresSor(RowCount() - 1)) Sorok.push_back({});
}

// ---- TForras -------------------------------------------------------------------

TForras::TForras() { Modulok.emplace_back(); }

void TForras::SzovegekTorlese() {
  KonstansSzoveg.clear();
  TipusSzoveg.clear();
  Fo().Kod.clear();
  Fo().Tablazat.Alaphelyzet();
}

void TForras::HibaOszlopokElrejtese() {
  for (auto& m : Modulok) m.Tablazat.HibaOszlop = false;
}
