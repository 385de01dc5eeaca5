/*
 * Asks for one identifier and accepts it only if the declaration check passes for the given kind
 * and module.
 */
#include "ide/AzMegad.h"

#include "ellenorzes/NevUtkozes.h"
#include "nyelv/Azonosito.h"

TAzMegadForm::TAzMegadForm(TProjekt& p, const QString& fejlec, int mit, int kodIndex, QWidget* parent)
    : TMegadAlap(p, fejlec.isEmpty() ? QString("Azonosító megadás") : fejlec, parent), Mit(mit), KodIndex(kodIndex) {
  setObjectName("AzMegadForm");
  edAzonosito = new QLineEdit(this);
  edAzonosito->setObjectName("edAzonosito");
  AzonositoMezo(edAzonosito);
  urlap_->addRow("Azonosító", edAzonosito);
}

bool TAzMegadForm::Ellenorzes() {
  QString azon = edAzonosito->text().trimmed();
  std::string hiba;
  if (!DeklaraltAzonositoEll(p_.Program, QBelso(azon), true, Mit, KodIndex, hiba)) {
    MegadHiba(p_, hiba);
    return false;
  }
  // The field receives the trimmed name only after it passed, so readers get exactly the text that
  // was checked.
  edAzonosito->setText(azon);
  return true;
}
