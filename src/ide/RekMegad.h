#pragma once
// The record dialog: a table of fields (name and type description) with its
// own popup menu and keys, giving "<identifier> Rekord;<field>;...".
#include <QTableWidget>

#include "ide/MegadKozos.h"

class QMenu;
class QAction;

class TRekMegadForm : public TMegadAlap {
  Q_OBJECT
 public:
  TRekMegadForm(TProjekt& p, const QString& stAzon, const QString& stTipusleiras, bool uj,
                QWidget* parent = nullptr);

  QLineEdit* edAzonosito;
  // Rows 0..rowCount()-1 (the header is the widget's); the last row is always empty.
  QTableWidget* sgMezok;
  QMenu* pmMezok;
  QAction* pmMezokUj;
  QAction* pmMezokModositas;
  QAction* pmMezokTorles;
  QAction* pmMezokFel;
  QAction* pmMezokLe;
  QString erTipusLeiras;  // the result after "OK"

  bool MezoVan(int sor) const;
  QString MezoNev(int sor) const;
  QString MezoTipus(int sor) const;
  void MenuAllapotBeallit();

 public slots:
  void Uj();
  void Modositas();
  void Torles();
  void Elorebb();
  void Hatrebb();

 protected:
  bool Ellenorzes() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void SorBeallit(int sor, const QString& nev, const QString& tipus);
  void UresSorHozzaadas();
  void SorCsere(int a, int b);
  int AktSor() const;
};
