#pragma once
// The constant dialog: an identifier and a value, evaluated as a constant
// expression; after "OK" KifErt and KifTipSsz hold the value and its type.
#include <optional>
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

// The constants text's "Új": runs the dialog for a new constant; on "OK" the
// constant joins the project's constants and the line to append to the
// constants text (identifier, a blank, the value as typed; UTF-8) is returned.
// The caller appends it and rebuilds the constants watch tree.
std::optional<std::string> KonstansUj(TProjekt& p, QWidget* parent = nullptr);
