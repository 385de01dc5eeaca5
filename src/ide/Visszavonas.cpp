#include "ide/Visszavonas.h"

void TVisszavonasTar::Alaphelyzet(const QString& szoveg) {
  akt_ = {szoveg, 0};
  vissza_.clear();
  elore_.clear();
  fajta_ = elozoFajta_ = TSzerkesztesFajta::Egyeb;
  elozoVeg_ = -1;
}

void TVisszavonasTar::Elotte(TSzerkesztesFajta fajta, QChar jel, int kurzor) {
  fajta_ = fajta;
  jel_ = jel;
  akt_.Kurzor = kurzor;
}

void TVisszavonasTar::Valtozas(const QString& uj, int kurzor) {
  if (uj == akt_.Szoveg) return;
  // Typing and deleting go on in the same step while the caret stays where the
  // last change left it; a word begins a new step when it follows a blank.
  const bool folytatas = fajta_ == elozoFajta_ &&
                         (fajta_ == TSzerkesztesFajta::Gepeles || fajta_ == TSzerkesztesFajta::Torles) &&
                         akt_.Kurzor == elozoVeg_ &&
                         !(fajta_ == TSzerkesztesFajta::Gepeles && !jel_.isSpace() && elozoJel_.isSpace());
  if (!folytatas) {
    vissza_.push_back(akt_);
    if (vissza_.size() > kMaxLepes) vissza_.erase(vissza_.begin());
  }
  elore_.clear();
  akt_ = {uj, kurzor};
  elozoFajta_ = fajta_;
  elozoJel_ = jel_;
  elozoVeg_ = kurzor;
  fajta_ = TSzerkesztesFajta::Egyeb;
}

std::optional<TSzovegAllapot> TVisszavonasTar::Vissza() {
  if (vissza_.empty()) return std::nullopt;
  elore_.push_back(akt_);
  akt_ = vissza_.back();
  vissza_.pop_back();
  elozoFajta_ = fajta_ = TSzerkesztesFajta::Egyeb;
  return akt_;
}

std::optional<TSzovegAllapot> TVisszavonasTar::Elore() {
  if (elore_.empty()) return std::nullopt;
  vissza_.push_back(akt_);
  akt_ = elore_.back();
  elore_.pop_back();
  elozoFajta_ = fajta_ = TSzerkesztesFajta::Egyeb;
  return akt_;
}
