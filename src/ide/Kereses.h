#pragma once
// The find dialog of "Keresés": the text, "Kis- és nagybetű" (match case),
// "Csak teljes szó" (whole word) and the direction. Each "Következő" asks the
// window to find the next match in the active text pane.
#include <QDialog>
#include <QTextDocument>

#include "ide/SzovegPanel.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class TKeresesForm : public QDialog {
  Q_OBJECT

 public:
  explicit TKeresesForm(QWidget* parent = nullptr);

  QString Szoveg() const;
  bool KisNagy() const;
  bool EgeszSzo() const;
  bool Lefele() const;

  QLineEdit* edSzoveg;
  QCheckBox* chbKisNagy;
  QCheckBox* chbEgeszSzo;
  QRadioButton* rbFel;
  QRadioButton* rbLe;
  QPushButton* btnKovetkezo;
  QPushButton* btnBezar;

 signals:
  void KovetkezoKeres();
};

// Searches pane from the end of its selection to the end of its text; a match
// is selected and focused. True when found.
bool KovetkezoTalalat(TSzovegPanel& pane, const QString& szoveg, bool kisNagy, bool egeszSzo);
