/*
 * Builds a small modal dialog with the program's name, a one-line description and an OK button;
 * NevjegyAblak keeps it on the stack, so it is gone once exec returns.
 */
#include "ide/Nevjegy.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TNevjegyForm::TNevjegyForm(QWidget* szulo) : QDialog(szulo) {
  setWindowTitle(QStringLiteral("Névjegy"));
  auto* l = new QVBoxLayout(this);
  auto* cim = new QLabel(QStringLiteral("<b>Brevio</b>"), this);
  cim->setObjectName("lbNev");
  l->addWidget(cim);
  auto* leiras = new QLabel(QStringLiteral("Fejlesztőkörnyezet pszeudokódhoz"), this);
  leiras->setObjectName("lbLeiras");
  l->addWidget(leiras);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  l->addWidget(ok, 0, Qt::AlignHCenter);
  // Fixed after the last widget is added, because sizeHint measures the layout's contents.
  setFixedSize(sizeHint());
}

void NevjegyAblak(QWidget* szulo) {
  TNevjegyForm f(szulo);
  f.exec();
}
