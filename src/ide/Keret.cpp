#include "ide/Keret.h"

TKeretForm::TKeretForm(QWidget* parent) : QMainWindow(parent) {
  resize(720, 470);
  FeliratBeallit(QStringLiteral("Projekt1"));
}

void TKeretForm::FeliratBeallit(const QString& projekt, const QString& futas) {
  QString cim = QStringLiteral("Brevio - ") + projekt;
  if (!futas.isEmpty()) cim += QStringLiteral(" - ") + futas;
  setWindowTitle(cim);
}
