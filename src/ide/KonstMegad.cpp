/*
 * Checks a constant typed into a dialog and, for a new one, adds it to the project. Ellenorzes
 * tests the text first, then evaluates it and leaves the result in KifErt and KifTipSsz.
 * KonstansUj builds the constant from those two fields after the dialog is accepted, so it depends
 * on Ellenorzes having filled them.
 */
#include "ide/KonstMegad.h"

#include "adat/Konstans.h"
#include "felulet/Kodolas.h"
#include "adat/TombKonstans.h"
#include "kifejezes/UKifKiert.h"
#include "ellenorzes/NevUtkozes.h"
#include "nyelv/Azonosito.h"
#include "nyelv/SorElokeszites.h"
#include "adat/TipusLeiras.h"

namespace {

// "/*" or "*/" outside double-quoted text.
bool MegjegyzesVan(const QString& s) {
  bool idezet = false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    QChar c = s[i];
    if (c == '"') idezet = !idezet;
    else if (!idezet && i + 1 < s.size() &&
             ((c == '/' && s[i + 1] == '*') || (c == '*' && s[i + 1] == '/')))
      return true;
  }
  return false;
}

}  // namespace

TKonstMegadForm::TKonstMegadForm(TProjekt& p, const QString& stAzon, const QString& stErtek, bool uj,
                                 QWidget* parent)
    : TMegadAlap(p, "Konstans", parent) {
  setObjectName("KonstMegadForm");
  edAzonosito = new QLineEdit(stAzon, this);
  edAzonosito->setObjectName("edAzonosito");
  AzonositoMezo(edAzonosito);
  edAzonosito->setReadOnly(!uj);
  edErtek = new QLineEdit(stErtek, this);
  edErtek->setObjectName("edErtek");
  edErtek->setMinimumWidth(300);
  urlap_->addRow("Azonosító", edAzonosito);
  urlap_->addRow("Érték", edErtek);
}

bool TKonstMegadForm::Ellenorzes() {
  // Results of an earlier attempt are dropped first, so a refused value can't leave an old text or
  // type behind.
  Hiba.clear();
  KifErt.clear();
  KifTipSsz = 0;
  // A read-only name means an existing constant is being edited; its name can't change, so it
  // isn't checked again.
  if (!edAzonosito->isReadOnly() &&
      !DeklaraltAzonositoEll(p_.Program, QBelso(edAzonosito->text().trimmed()), true, afKonstans, 0, Hiba)) {
    MegadHiba(p_, Hiba);
    return false;
  }
  QString ertek = edErtek->text().trimmed();
  if (ertek.isEmpty()) {
    MegadHiba(p_, B("Az Érték adat üres!"));
    return false;
  }
  if (MegjegyzesVan(ertek)) {
    MegadHiba(p_, B("Az Érték nem tartalmazhat megjegyzést!"));
    return false;
  }
  TElokeszitettSor e = ForrasKodSorElokeszites(ertek.toStdString(), false, false, true, p_.Program.Beall.Behuzas);
  Hiba = e.Hiba;
  // When the preparation reports an error, nothing is evaluated and KifTipSsz stays 0.
  if (Hiba.empty()) {
    TKifEredmenyRek er;
    Hiba = KifKiertFuttatas(p_.Program, e.Sor, true, true, er, -1, true);
    KifErt = er.erErt;
    KifTipSsz = er.erTipSsz;
    // An array written as a constant list is refused here even when the
    // analyser has its own word for it.
    TTombKonstans t;
    // Arrays are caught in two ways: by the evaluated type, or, when evaluation failed, by a text
    // that starts with "(" and that TombKonstans accepts. The contents of t are not used.
    if (KifTipSsz == tsTomb || (!Hiba.empty() && !e.Sor.empty() && e.Sor.front() == '(' &&
                                 TombKonstans(e.Sor, t, p_.Program.KonstKifKiert)))
      Hiba = B("Itt nem adható meg tömbkonstans!");
  }
  // A type of 0 or below counts as a failure even without a message, and then gets the general
  // one.
  if (KifTipSsz <= 0 || !Hiba.empty()) {
    if (Hiba.empty()) Hiba = B("Hibás érték!");
    MegadHiba(p_, Hiba);
    return false;
  }
  // The trimmed text goes back into the field, where KonstansUj reads it.
  edErtek->setText(ertek);
  return true;
}

std::optional<std::string> KonstansUj(TProjekt& p, QWidget* parent) {
  TKonstMegadForm d(p, {}, {}, true, parent);
  if (DialogusFuttatas(d) != QDialog::Accepted) return std::nullopt;
  std::string azon = QBelso(d.edAzonosito->text().trimmed());
  // Kept in UTF-8 for the returned line; only the copy given to the constant is converted to the
  // internal encoding.
  std::string ertek = d.edErtek->text().toStdString();
  if (auto k = KonstansLetrehozas(azon, Utf8ToBelso(ertek), d.KifErt, d.KifTipSsz))
    p.Program.Konstansok.Add(azon, std::move(k));
  return d.edAzonosito->text().trimmed().toStdString() + " " + ertek;
}
