/*
 * Collects an evaluation's rows in order, converting each text to its display form before storing
 * it.
 */
#include "kifejezes/KifLepesek.h"

#include "felulet/Uzenetek.h"

void TKifLepesek::Atiras(std::string_view belso) {
  std::string s = MegjelenitoSzoveg(belso);
  // Only a preceding rewrite row suppresses an equal text; after a call or message row it is added
  // again.
  if (!sorok_.empty() && sorok_.back().Fajta == TKifLepesFajta::Atiras && sorok_.back().Szoveg == s) return;
  sorok_.push_back({TKifLepesFajta::Atiras, std::move(s)});
}

void TKifLepesek::AtirasCsere(std::string_view belso, size_t db) {
  // After the removal Atiras compares with the row before, so an equal text leaves one row fewer.
  if (sorok_.size() > db && sorok_.back().Fajta == TKifLepesFajta::Atiras) sorok_.pop_back();
  Atiras(belso);
}

void TKifLepesek::Hivas(std::string_view belso) { sorok_.push_back({TKifLepesFajta::Hivas, MegjelenitoSzoveg(belso)}); }

void TKifLepesek::Hiba(std::string_view belso) { sorok_.push_back({TKifLepesFajta::Hiba, MegjelenitoSzoveg(belso)}); }
