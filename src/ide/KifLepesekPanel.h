#pragma once
// The dockable pane "Kifejezés lépései": while a run pauses in step mode, how
// the next step evaluates each expression of the current statement, one
// rewrite of the text per row; on request, the same for an expression selected
// in a code editor. The rows come from the core (LepesElonezet.h).
#include <QDockWidget>
#include <vector>

#include "kifejezes/KifLepesek.h"

class QLabel;
class QTreeWidget;
class TFuttato;

class TKifLepesekPanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit TKifLepesekPanel(QWidget* parent = nullptr);
  // The current statement's steps when the run is paused in step mode;
  // nothing otherwise.
  void Frissites(TFuttato& f);
  // The steps of a selected expression of module modul.
  void KijeloltMutatas(TFuttato& f, int modul, const QString& kifejezes);

  QLabel* Cim;
  QTreeWidget* Fa;

 private:
  void Feltoltes(const std::vector<TKifLepesSor>& sorok);
};
