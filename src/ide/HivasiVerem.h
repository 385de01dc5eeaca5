#pragma once
// The dockable pane "Hívási verem": while a program runs in step mode, the
// active calls from the innermost outward, each with its module, the line
// being executed or waiting for the call's return, and its parameters'
// values. A click shows that line. Only read from the interpreter's state.
#include <QDockWidget>
#include <QString>
#include <vector>

class QTreeWidget;
class TFuttato;

// One active call.
struct THivasKep {
  int Modul = 0;
  int Sor = -1;        // 0-based code line, -1 when unknown
  QString ModulNev;
  QString Parameterek; // "N: 3, M: 1"
};

// The active calls of a run, innermost first; empty when nothing runs.
std::vector<THivasKep> HivasiVeremKepe(const TFuttato& f);

class THivasiVerem : public QDockWidget {
  Q_OBJECT

 public:
  explicit THivasiVerem(QWidget* parent = nullptr);
  // Shows the calls of a paused step-mode run, or nothing.
  void Frissites(const TFuttato& f);
  const std::vector<THivasKep>& Kepek() const { return kepek_; }

  QTreeWidget* Lista;

 signals:
  void Ugras(int modul, int sor);

 private:
  std::vector<THivasKep> kepek_;
};
