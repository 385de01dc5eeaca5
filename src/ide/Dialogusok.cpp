#include "ide/Dialogusok.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "ide/AdatbekeresForm.h"
#include "ide/BillentyuForm.h"

QString UzenetFelirat(TUzenetFajta fajta) {
  switch (fajta) {
    case uzFigy: return QStringLiteral("Figyelmeztetés");
    case uzHiba: return QStringLiteral("Hiba");
    case uzInf: return QStringLiteral("Információ");
  }
  return QStringLiteral("Hiba");
}

TDialogusHorgok& DialogusHorgok() {
  static TDialogusHorgok h;
  return h;
}

void UzenetAblak(const QString& stUzen, TUzenetFajta fajta, QWidget* szulo) {
  if (DialogusHorgok().Uzenet) return DialogusHorgok().Uzenet(fajta, stUzen);
  TUzenForm f(stUzen, fajta, szulo);
  f.exec();
}

TValasz JovahagyAblak(const QString& stKerdes, QWidget* szulo) {
  if (DialogusHorgok().Kerdes) return DialogusHorgok().Kerdes(stKerdes);
  TJovahagyForm f(stKerdes, szulo);
  f.exec();
  return f.Valasz();
}

int ValasztAblak(const QStringList& valasztek, const QString& fejlec, QWidget* szulo) {
  if (DialogusHorgok().Valaszt) return DialogusHorgok().Valaszt(valasztek, fejlec);
  TValasztForm f(valasztek, fejlec, szulo);
  return f.exec() == QDialog::Accepted ? f.Valasztott() : -1;
}

TUzenForm::TUzenForm(const QString& stUzen, TUzenetFajta fajta, QWidget* szulo) : QDialog(szulo) {
  setWindowTitle(UzenetFelirat(fajta));
  lbUzenet = new QLabel(stUzen, this);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
}

TJovahagyForm::TJovahagyForm(const QString& stKerdes, QWidget* szulo) : QDialog(szulo) {
  lbKerdes = new QLabel(stKerdes, this);
  btnIgen = new QPushButton(QStringLiteral("Igen"), this);
  btnNem = new QPushButton(QStringLiteral("Nem"), this);
  btnMegse = new QPushButton(QStringLiteral("Mégse"), this);
}

void TJovahagyForm::reject() {
  valasz_ = TValasz::Megse;
  QDialog::reject();
}

TValasztForm::TValasztForm(const QStringList& valasztek, const QString& fejlec, QWidget* szulo) : QDialog(szulo) {
  setWindowTitle(fejlec);
  lbValasztek = new QListWidget(this);
  lbValasztek->addItems(valasztek);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnMegse = new QPushButton(QStringLiteral("Mégse"), this);
}

int TValasztForm::Valasztott() const { return lbValasztek->currentRow(); }

TSorrendForm::TSorrendForm(const QStringList& valasztek, const QString& fejlec, QWidget* szulo) : QDialog(szulo) {
  setWindowTitle(fejlec);
  lbValasztek = new QListWidget(this);
  lbValasztek->addItems(valasztek);
  btnFel = new QPushButton(this);
  btnLe = new QPushButton(this);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnMegse = new QPushButton(QStringLiteral("Mégse"), this);
}

QStringList TSorrendForm::Sorrend() const {
  QStringList l;
  for (int i = 0; i < lbValasztek->count(); ++i) l << lbValasztek->item(i)->text();
  return l;
}

void TSorrendForm::Fel() {}
void TSorrendForm::Le() {}
void TSorrendForm::GombAllapot() {}

THaladForm::THaladForm(const QString& fejlec, QWidget* szulo) : QDialog(szulo) {
  setWindowTitle(fejlec);
  pbHalad = new QProgressBar(this);
}

void THaladForm::Kezdes(int max) {
  pbHalad->setRange(0, max);
  pbHalad->setValue(0);
  show();
}
void THaladForm::Lepes(int delta) { pbHalad->setValue(pbHalad->value() + delta); }
void THaladForm::Pozicio(int poz) { pbHalad->setValue(poz); }
void THaladForm::Elrejtes() { hide(); }

TDialogusFelulet::~TDialogusFelulet() { delete halad_; }

void TDialogusFelulet::Uzenet(TUzenetFajta fajta, const std::string& szoveg) {
  UzenetAblak(QString::fromStdString(szoveg), fajta, szulo_);
}
TValasz TDialogusFelulet::Kerdes(const std::string& szoveg) {
  return JovahagyAblak(QString::fromStdString(szoveg), szulo_);
}
std::optional<std::string> TDialogusFelulet::Adatbekeres(int tipSsz, const std::string& tipusLeiras) {
  return AdatbekeresAblak(tipSsz, tipusLeiras, szulo_);
}
std::optional<TBillValasz> TDialogusFelulet::Billentyuzet(const TBillKerdes& kerdes) {
  return BillentyuAblak(kerdes, kerdes.Fajta == 3 ? nullptr : szulo_);
}
void TDialogusFelulet::FolyamatKezdes(const std::string& cim, int max) {
  if (!halad_) halad_ = new THaladForm(QString::fromStdString(cim), szulo_);
  halad_->setWindowTitle(QString::fromStdString(cim));
  halad_->Kezdes(max);
}
void TDialogusFelulet::FolyamatLepes(int pozicio) {
  if (halad_) halad_->Pozicio(pozicio);
}
void TDialogusFelulet::FolyamatVege() {
  if (halad_) halad_->Elrejtes();
}
