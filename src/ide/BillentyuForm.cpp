#include "ide/BillentyuForm.h"

#include <QKeyEvent>
#include <QLabel>

#include "ide/Dialogusok.h"

int VirtualisKod(int qtKey, Qt::KeyboardModifiers mod) {
  (void)qtKey;
  (void)mod;
  return -1;
}

int BeirtKarakterKod(const QString& szoveg) {
  (void)szoveg;
  return -1;
}

TBillKezForm::TBillKezForm(const TBillKerdes& kerdes, QWidget* szulo) : QDialog(szulo), kerdes_(kerdes) {}

void TBillKezForm::keyPressEvent(QKeyEvent* e) { QDialog::keyPressEvent(e); }

std::optional<TBillValasz> BillentyuAblak(const TBillKerdes& kerdes, QWidget* szulo) {
  if (DialogusHorgok().Billentyuzet) return DialogusHorgok().Billentyuzet(kerdes);
  TBillKezForm f(kerdes, szulo);
  if (f.exec() != QDialog::Accepted) return std::nullopt;
  return f.Valasz();
}
