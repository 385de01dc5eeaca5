#pragma once
// The main window's layout rules for a small screen: the code pane stays the
// largest of the three stacked panes when a pane opens below them (the error
// list, the trace table), and the panes a step-mode run opens by itself close
// when the run ends, giving the code its room back.
#include <QList>
#include <QPointer>
#include <vector>

class QDockWidget;
class QMainWindow;
class QSplitter;

class TPanelElrendezes {
 public:
  // fo: the splitter of the declarations, the code and the console (in this order).
  TPanelElrendezes(QMainWindow& ablak, QSplitter& fo) : ablak_(ablak), fo_(fo) {}

  // The code pane gets the room when it is not the largest: the other two
  // keep at most a quarter of the height each.
  void KodElol();
  // The width of a pane opened on a side: narrower in a small window.
  int OldalSzelesseg() const;
  // A run opens the pane d by itself (called before showing it): it closes
  // at the run's end. The first one also notes the splitter's sizes.
  void FutasNyitja(QDockWidget* d);
  // The run has ended: its panes close and the sizes return.
  void FutasVege();

 private:
  QMainWindow& ablak_;
  QSplitter& fo_;
  std::vector<QPointer<QDockWidget>> futasPanelei_;
  QList<int> meretek_;
};
