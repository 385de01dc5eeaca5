#include "ide/LapHuzas.h"

#include <QMouseEvent>
#include <QTabBar>

TLapHuzasSzuro::TLapHuzasSzuro(QTabBar* lapok, int rogzitett)
    : QObject(lapok), lapok_(lapok), rogzitett_(rogzitett) {
  lapok->installEventFilter(this);
}

bool TLapHuzasSzuro::eventFilter(QObject* o, QEvent* e) {
  if (o != lapok_) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::LeftButton) lenyomott_ = lapok_->tabAt(m->position().toPoint());
      return false;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (!(m->buttons() & Qt::LeftButton) || lenyomott_ < 0) return false;
      // A press on a fixed tab never becomes a drag. (A subroutine tab dropped
      // among the fixed ones is refused by the window, which puts it back.)
      return lenyomott_ < rogzitett_;
    }
    case QEvent::MouseButtonRelease:
      lenyomott_ = -1;
      return false;
    default:
      return false;
  }
}
