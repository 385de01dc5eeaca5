#pragma once
// The typed file dialog: an element type (mode 5) gives
// "<element> típusú adatokból álló típusos fájl".
#include <string>

#include "ide/MegadKozos.h"

class TTipFMegadForm : public TMegadAlap {
  Q_OBJECT
 public:
  TTipFMegadForm(TProjekt& p, const QString& stAzon, const QString& stTipusleiras, bool uj,
                 QWidget* parent = nullptr);

  QLineEdit* edAzonosito;
  TTipusValaszto* cbElemtipus;
  QLineEdit* edTipusleiras;  // the result
  std::string Hiba;          // set at creation when the description cannot be read

 protected:
  bool Ellenorzes() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void LeirasKeszites();
};
