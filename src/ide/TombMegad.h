#pragma once
// The array dialog: dimension, one or two sizes (numbers or integer constant
// names) and an element type (mode 2) give the array description.
#include <string>

#include "ide/MegadKozos.h"

class TTombMegadForm : public TMegadAlap {
  Q_OBJECT
 public:
  // Mit: 1 type, 2 element type, 3 record field, 4 variable.
  TTombMegadForm(TProjekt& p, const QString& stAzon, const QString& stTipusleiras, bool uj, int Mit,
                 QWidget* parent = nullptr);

  QLineEdit* edAzonosito;
  QComboBox* cbDimenzio;
  TMeretValaszto* cbMeret1;
  TMeretValaszto* cbMeret2;
  TTipusValaszto* cbElemtipus;
  QLineEdit* edTipusleiras;  // the result

  int Mit;
  int Dimenzio = 1;
  int Meret1 = 1;
  int Meret2 = 1;
  std::string ElemTipusAzon;
  std::string Meret1Azon;  // the constant's name when the size was chosen by name
  std::string Meret2Azon;
  std::string Hiba;  // set at creation when the description cannot be read

 protected:
  bool Ellenorzes() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void LeirasKeszites();
};
