#include "ide/AdatbekeresForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ide/Dialogusok.h"

TAdatMegadForm::TAdatMegadForm(int tip, const std::string& tipusLeiras, QWidget* szulo) : QDialog(szulo), tip_(tip) {
  (void)tipusLeiras;
  setWindowTitle(QStringLiteral("Adatmegadás"));
  lbTipus = new QLabel(this);
  edAdat = new QLineEdit(this);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnMegse = new QPushButton(QStringLiteral("Mégse"), this);
}

std::string TAdatMegadForm::Bevitel() const { return edAdat->text().toStdString(); }

void TAdatMegadForm::accept() { QDialog::accept(); }

std::optional<std::string> AdatbekeresAblak(int tip, const std::string& tipusLeiras, QWidget* szulo) {
  if (DialogusHorgok().Adatbekeres) return DialogusHorgok().Adatbekeres(tip, tipusLeiras);
  TAdatMegadForm f(tip, tipusLeiras, szulo);
  if (f.exec() != QDialog::Accepted) return std::nullopt;
  return f.Bevitel();
}
