#pragma once
// The message of an error line where the student looks: as a tooltip when
// the mouse rests on the line, and in the status bar while the caret is on
// it. The texts are the editor's line errors (TSzerkesztoKapcsolat::SorHiba),
// so they are those of "Hiba megtekintés", followed by the line's hint
// (TSzerkesztoKapcsolat::SorTipp) on a line of its own.
#include <QObject>
#include <QString>
#include <functional>

class QWidget;
class TSzerkeszto;

class THibaTipp : public QObject {
  Q_OBJECT

 public:
  // uzenet shows a status-bar text (empty: clears it).
  THibaTipp(TSzerkeszto* sz, std::function<void(const QString&)> uzenet);

  // The error text of a line, ready to show; empty when the line has none.
  QString SorSzoveg(int sor) const;
  // Shows or clears the caret line's text in the status bar.
  void KurzorFrissites();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  TSzerkeszto* sz_;
  QWidget* nezet_;  // the editor's viewport, which receives the tooltip events
  std::function<void(const QString&)> uzenet_;
  bool mutat_ = false;  // the status bar shows this editor's text
};
