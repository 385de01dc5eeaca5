#pragma once
// A bare identifier checked as of a given kind in a given module (a new
// subroutine's name, kind 4).
#include "ide/MegadKozos.h"

class TAzMegadForm : public TMegadAlap {
  Q_OBJECT
 public:
  // fejlec: the caption ("Azonosító megadás" when empty); Mit: the kind
  // (1 constant, 2 type, 3 variable, 4 subroutine); KodIndex: the module.
  TAzMegadForm(TProjekt& p, const QString& fejlec, int Mit, int KodIndex, QWidget* parent = nullptr);

  QLineEdit* edAzonosito;  // after "OK": the trimmed identifier
  int Mit;
  int KodIndex;

 protected:
  bool Ellenorzes() override;
};
