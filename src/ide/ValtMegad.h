#pragma once
// The variable dialog: the four cells of a data structure table row
// ("Funkció", "Azonosító", "Típus" as a description, "Jelleg").
#include <string>

#include "ide/MegadKozos.h"

class TValtMegadForm : public TMegadAlap {
  Q_OBJECT
 public:
  // Hol: the module's number.
  TValtMegadForm(TProjekt& p, const QString& stFunkc, const QString& stAzon, const QString& stTipusleiras,
                 const QString& stJelleg, bool uj, int Hol, QWidget* parent = nullptr);

  QLineEdit* edFunkcio;
  QLineEdit* edAzonosito;
  TTipusValaszto* cbTipus;
  QPushButton* btnTipus;  // "..."
  QLineEdit* edTipusleiras;
  QLineEdit* edJelleg;

  int Hol;
  bool RosszHelyettUj = false;  // a broken description made a modification a new row
  int TipSsz = 0;
  bool SajatTip = false;
  std::string Hiba;

 public slots:
  void TipusValasztas();
  void OsszetettMegadas();

 protected:
  bool Ellenorzes() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool azonValtozott_ = false;
};
