/*
 * Builds the find dialog and, apart from it, moves a text pane to its next match. The dialog only
 * collects the text and the options and passes a click of its default button on as a signal; it
 * touches no pane. The search function gets the pane and the options as arguments and keeps no
 * state of its own, because the pane's selection marks where the next search begins.
 */
#include "ide/Kereses.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>

TKeresesForm::TKeresesForm(QWidget* parent) : QDialog(parent) {
  setObjectName("KeresesForm");
  setWindowTitle(QStringLiteral("Keresés"));
  auto* racs = new QGridLayout(this);
  racs->addWidget(new QLabel(QStringLiteral("Keresett szöveg:"), this), 0, 0);
  edSzoveg = new QLineEdit(this);
  edSzoveg->setObjectName("edSzoveg");
  racs->addWidget(edSzoveg, 0, 1, 1, 2);
  chbKisNagy = new QCheckBox(QStringLiteral("Kis- és nagybetű megkülönböztetése"), this);
  chbKisNagy->setObjectName("chbKisNagy");
  chbEgeszSzo = new QCheckBox(QStringLiteral("Csak teljes szó"), this);
  chbEgeszSzo->setObjectName("chbEgeszSzo");
  racs->addWidget(chbKisNagy, 1, 0, 1, 2);
  racs->addWidget(chbEgeszSzo, 2, 0, 1, 2);
  auto* irany = new QGroupBox(QStringLiteral("Irány"), this);
  auto* il = new QHBoxLayout(irany);
  rbFel = new QRadioButton(QStringLiteral("Fel"), irany);
  rbFel->setObjectName("rbFel");
  rbLe = new QRadioButton(QStringLiteral("Le"), irany);
  rbLe->setObjectName("rbLe");
  rbLe->setChecked(true);
  il->addWidget(rbFel);
  il->addWidget(rbLe);
  racs->addWidget(irany, 1, 2, 2, 1);
  btnKovetkezo = new QPushButton(QStringLiteral("Következő"), this);
  btnKovetkezo->setObjectName("btnKovetkezo");
  btnKovetkezo->setDefault(true);
  btnBezar = new QPushButton(QStringLiteral("Bezárás"), this);
  btnBezar->setObjectName("btnBezar");
  auto* gombok = new QHBoxLayout;
  gombok->addStretch();
  gombok->addWidget(btnKovetkezo);
  gombok->addWidget(btnBezar);
  racs->addLayout(gombok, 3, 0, 1, 3);
  // Signal to signal: the dialog needs no slot and stays open, so the button can be pressed again
  // for each further match.
  connect(btnKovetkezo, &QPushButton::clicked, this, &TKeresesForm::KovetkezoKeres);
  connect(btnBezar, &QPushButton::clicked, this, &QDialog::close);
}

QString TKeresesForm::Szoveg() const { return edSzoveg->text(); }
bool TKeresesForm::KisNagy() const { return chbKisNagy->isChecked(); }
bool TKeresesForm::EgeszSzo() const { return chbEgeszSzo->isChecked(); }
bool TKeresesForm::Lefele() const { return rbLe->isChecked(); }

bool KovetkezoTalalat(TSzovegPanel& pane, const QString& szoveg, bool kisNagy, bool egeszSzo) {
  // An empty text counts as not found and leaves selection and focus alone.
  if (szoveg.isEmpty()) return false;
  QTextDocument::FindFlags f;
  if (kisNagy) f |= QTextDocument::FindCaseSensitively;
  if (egeszSzo) f |= QTextDocument::FindWholeWords;
  QTextCursor kezd = pane.Kurzor();
  // Repeated calls move on without overlap: "aa" in "aaaa" is selected at positions 0 to 2, then
  // at 2 to 4, not at 1 to 3.
  kezd.setPosition(kezd.selectionEnd());
  QTextCursor t = pane.Dokumentum()->find(szoveg, kezd, f);
  // No wrap to the start of the text: a null cursor ends the search before focus or selection
  // change.
  if (t.isNull()) return false;
  pane.Fokusz();
  pane.KurzorBeallitas(t);
  return true;
}
