#pragma once
// Keeps the fixed tabs of a tab set ("Konstansok", "Típusok", "Változók";
// "Főprogram") in place while subroutine tabs may be dragged: a press on a
// fixed tab never starts a drag. QTabBar knows only "all tabs movable or none".
#include <QObject>

class QTabBar;

class TLapHuzasSzuro : public QObject {
  Q_OBJECT

 public:
  // rogzitett: the number of fixed tabs at the front; the filter belongs to the bar.
  TLapHuzasSzuro(QTabBar* lapok, int rogzitett);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QTabBar* lapok_;
  int rogzitett_;
  int lenyomott_ = -1;  // the tab the left button went down on
};
