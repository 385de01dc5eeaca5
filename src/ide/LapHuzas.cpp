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
      // A fixed tab never moves; a subroutine tab stops at the last fixed one.
      if (lenyomott_ < rogzitett_) return true;
      if (rogzitett_ > 0 && rogzitett_ <= lapok_->count()) {
        const QRect utolso = lapok_->tabRect(rogzitett_ - 1);
        if (m->position().toPoint().x() < utolso.right() + utolso.width() / 2) return true;
      }
      return false;
    }
    case QEvent::MouseButtonRelease:
      lenyomott_ = -1;
      return false;
    default:
      return false;
  }
}
