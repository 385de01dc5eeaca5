/*
 * Builds the description of a typed file from one chosen element type. The constructor either
 * starts a new description or takes an existing one apart to preselect its element. From then on a
 * change of the chooser rewrites the read-only description field through LeirasKeszites.
 * Ellenorzes refuses an empty field, and the caller reads the result from that same field.
 */
#include "ide/TipFMegad.h"

#include <QFocusEvent>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/TipusLeiras.h"

TTipFMegadForm::TTipFMegadForm(TProjekt& p, const QString& stAzon, const QString& stTipusleiras, bool uj,
                               QWidget* parent)
    : TMegadAlap(p, "Típusos fájl", parent) {
  setObjectName("TipFMegadForm");
  edAzonosito = new QLineEdit(stAzon, this);
  edAzonosito->setObjectName("edAzonosito");
  edAzonosito->setReadOnly(true);
  cbElemtipus = new TTipusValaszto(p, 5, this);
  cbElemtipus->setObjectName("cbElemtipus");
  edTipusleiras = new QLineEdit(this);
  edTipusleiras->setObjectName("edTipusleiras");
  edTipusleiras->setReadOnly(true);
  edTipusleiras->setMinimumWidth(320);
  urlap_->addRow("Azonosító", edAzonosito);
  urlap_->addRow("Elemtípus", cbElemtipus);
  urlap_->addRow("Típusleírás", edTipusleiras);

  std::string leiras = QBelso(stTipusleiras);
  // A description that fails the check is reported and then handled as a new one, so the user
  // chooses again from the first item.
  if (!uj && !TipusLeirasEllenorzes(p.Program, leiras, false, true).Jo()) {
    MegadHiba(p, B("Egy hibás típusleírás nem módosítható! Adja meg a típust újra!"));
    uj = true;
  }
  cbElemtipus->setCurrentIndex(0);
  if (!uj) {
    std::string elem;
    int elemTipSsz = 0;
    if (TipFajlTipusElemzes(p.Program, leiras, elem, elemTipSsz).empty()) {
      int i = KeszTip(elemTipSsz) ? cbElemtipus->AlapIndex(elemTipSsz) : cbElemtipus->Keres(elem);
      if (i < 0) Ejnye(B("TTipFMegadForm: az elemtípus (") + elem + B(") nem választható!"));
      cbElemtipus->setCurrentIndex(i < 0 ? 0 : i);
      edTipusleiras->setText(stTipusleiras);
    } else {
      Hiba = B("A korábban helyes, de jelenleg hibás típusos fájl hibája nem itt,\r"
               "hanem a pszeudokód megfelelő helyén javítandó!");
    }
  }
  // Connected only after the preselection: otherwise setting the index above would already run
  // LeirasKeszites over the loaded description.
  connect(cbElemtipus, &QComboBox::currentIndexChanged, this, &TTipFMegadForm::LeirasKeszites);
  cbElemtipus->installEventFilter(this);
  // A new description starts from the initial choices, so "OK" alone gives one.
  if (uj) LeirasKeszites();
}

void TTipFMegadForm::LeirasKeszites() {
  int i = cbElemtipus->currentIndex();
  int t = cbElemtipus->TipSsz(i);
  // Only type numbers 1 to 10 may be elements. For another number the field keeps its earlier
  // text.
  if (!(t >= 1 && t <= 10)) {
    Ejnye(B("TTipFMegadForm: nem megengedett elemtípus (") + cbElemtipus->Szoveg(i) + ")!");
    return;
  }
  // The item's text goes in front unchanged, so "Egész" gives "Egész típusú adatokból álló típusos
  // fájl".
  edTipusleiras->setText(cbElemtipus->currentText() + " típusú adatokból álló típusos fájl");
}

bool TTipFMegadForm::eventFilter(QObject* o, QEvent* e) {
  // Leaving the chooser before a description exists returns to it.
  if (o == cbElemtipus && e->type() == QEvent::FocusOut && edTipusleiras->text().isEmpty() &&
      ElhagyasFokusz(static_cast<QFocusEvent*>(e)))
    cbElemtipus->setFocus();
  return TMegadAlap::eventFilter(o, e);
}

bool TTipFMegadForm::Ellenorzes() {
  if (edTipusleiras->text().isEmpty()) {
    MegadHiba(p_, B("A típusleírás üres!"));
    return false;
  }
  return true;
}
