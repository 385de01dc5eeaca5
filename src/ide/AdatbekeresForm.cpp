/*
 * Asks the user for one value and lets the dialog close with OK only when the core check accepts
 * the text. The type ordinal picks the label and the check, while the type description can limit
 * the field's length. AdatbekeresAblak hands back the typed text, whereas the text produced by the
 * check stays in erSt_.
 */
#include "ide/AdatbekeresForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "futtatas/Futtato.h"
#include "ide/Dialogusok.h"

TAdatMegadForm::TAdatMegadForm(int tip, const std::string& tipusLeiras, QWidget* szulo)
    : QDialog(szulo), tip_(tip) {
  setObjectName("AdatMegadForm");
  setWindowTitle(QStringLiteral("Adatmegadás"));
  lbTipus = new QLabel(QString::fromStdString(AdatMegadasFelirat(tip)), this);
  lbTipus->setObjectName("lbTipus");
  edAdat = new QLineEdit(this);
  edAdat->setObjectName("edAdat");
  // 0 means unlimited: the field keeps Qt's own maximum.
  const int hossz = AdatMegadasMezoHossz(tip, Utf8ToBelso(tipusLeiras));
  if (hossz > 0) edAdat->setMaxLength(hossz);
  edAdat->setMinimumWidth(240);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnMegse = new QPushButton(QStringLiteral("Mégse"), this);
  btnMegse->setObjectName("btnMegse");
  // The click must reach the overriding accept, since QDialog::accept would close the dialog
  // unchecked.
  connect(btnOK, &QPushButton::clicked, this, &TAdatMegadForm::accept);
  connect(btnMegse, &QPushButton::clicked, this, &QDialog::reject);

  auto* l = new QVBoxLayout(this);
  l->addWidget(lbTipus);
  l->addWidget(edAdat);
  auto* gombok = new QHBoxLayout;
  gombok->addStretch();
  gombok->addWidget(btnOK);
  gombok->addWidget(btnMegse);
  l->addLayout(gombok);
  // The size is frozen only after the layout holds every widget, because sizeHint depends on them.
  setFixedSize(sizeHint());
  edAdat->setFocus();
}

std::string TAdatMegadForm::Bevitel() const { return edAdat->text().toStdString(); }

// Fills erSt_ through the check; an empty message means acceptance. After a refusal the whole text
// is selected, so typing replaces it.
void TAdatMegadForm::accept() {
  // The same rule the console read applies to every interface's answer.
  const std::string uzenet = AdatMegadasEllenorzes(tip_, Bevitel(), erSt_);
  if (!uzenet.empty()) {
    UzenetAblak(QString::fromStdString(MegjelenitoSzoveg(uzenet)), uzHiba, this);
    edAdat->setFocus();
    edAdat->selectAll();
    return;
  }
  QDialog::accept();
}

std::optional<std::string> AdatbekeresAblak(int tip, const std::string& tipusLeiras, QWidget* szulo) {
  // A hook that is set answers instead, and no form is built.
  if (DialogusHorgok().Adatbekeres) return DialogusHorgok().Adatbekeres(tip, tipusLeiras);
  TAdatMegadForm f(tip, tipusLeiras, szulo);
  if (f.exec() != QDialog::Accepted) return std::nullopt;
  return f.Bevitel();
}
