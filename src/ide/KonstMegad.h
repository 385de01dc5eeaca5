#pragma once
// The constant dialog: an identifier and a value, evaluated as a constant
// expression; after "OK" KifErt and KifTipSsz hold the value and its type.
#include <string>

#include "ide/MegadKozos.h"

class TKonstMegadForm : public TMegadAlap {
  Q_OBJECT
 public:
  TKonstMegadForm(TProjekt& p, const QString& stAzon, const QString& stErtek, bool uj,
                  QWidget* parent = nullptr);

  QLineEdit* edAzonosito;
  QLineEdit* edErtek;

  std::string Hiba;
  std::string KifErt;  // internal value text
  int KifTipSsz = 0;

 protected:
  bool Ellenorzes() override;
};
