#pragma once
// The short string dialog: a size 1..255 or the name of an integer constant.
#include <string>

#include "ide/MegadKozos.h"

class TStrMegadForm : public TMegadAlap {
  Q_OBJECT
 public:
  TStrMegadForm(TProjekt& p, const QString& stAzon, const QString& stTipusLeiras, bool uj,
                QWidget* parent = nullptr);

  QLineEdit* edAzonosito;
  TMeretValaszto* cbMeret;
  // After "OK": "Sztring[" + the chosen entry + "]".
  QString erTipusLeiras;

 protected:
  bool Ellenorzes() override;
};
