#include "ide/UBeallit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

QString BeallitasSzuro() { return QStringLiteral("Beállítás fájlok (*.dta *.DTA)"); }

TBeallitForm::TBeallitForm(TBeallRec& r, TBeallitasHely& hely, TBeallitKapcsolat kapcsolat, QWidget* szulo)
    : QDialog(szulo), r_(r), kezdBeallRec_(r), hely_(hely), kapcsolat_(std::move(kapcsolat)) {
  pcLapok = new QTabWidget(this);
  cbKarakterkeszlet = new QComboBox(this);
  cbMeret = new QComboBox(this);
  lbSzinek = new QListWidget(this);
  cbKarakterszin = new QComboBox(this);
  lbMinta = new QLabel(this);
  cbBehuzas = new QComboBox(this);
  cbTizedesjegyek = new QComboBox(this);
  cbVeremmelyseg = new QComboBox(this);
  for (auto*& c : chbJelolok) c = new QCheckBox(this);
  btnOK = new QPushButton(this);
  btnMegse = new QPushButton(this);
  btnBetoltes = new QPushButton(this);
  btnMentes = new QPushButton(this);
  btnMentesMaskent = new QPushButton(this);
  btnAlapbeallitasok = new QPushButton(this);
}

void TBeallitForm::VezerlokKitoltese() {}
void TBeallitForm::OK() { accept(); }
void TBeallitForm::Megse() { reject(); }
void TBeallitForm::Betoltes() {}
void TBeallitForm::Mentes() {}
void TBeallitForm::MentesMaskent() {}
void TBeallitForm::Alapbeallitasok() {}
void TBeallitForm::reject() {
  r_ = kezdBeallRec_;
  QDialog::reject();
}
void TBeallitForm::showEvent(QShowEvent* e) { QDialog::showEvent(e); }
void TBeallitForm::FeliratFrissites() {}
void TBeallitForm::MintaFrissites() {}
QString TBeallitForm::FajlValasztas(bool mentes) {
  (void)mentes;
  return {};
}

void BeallitasokAblak(TBeallRec& r, TBeallitasHely& hely, TBeallitKapcsolat kapcsolat, QWidget* szulo) {
  TBeallitForm f(r, hely, std::move(kapcsolat), szulo);
  f.exec();
}
