/*
 * Adjusts the splitter's sizes in favour of the code pane, and remembers the sizes and the panes a
 * run opened so that both can be put back at its end.
 */
#include "ide/PanelElrendezes.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QSplitter>
#include <algorithm>
#include <numeric>

void TPanelElrendezes::KodElol() {
  QList<int> m = fo_.sizes();
  if (m.size() != 3) return;
  const int osszes = std::accumulate(m.begin(), m.end(), 0);
  if (osszes <= 0 || (m[1] >= m[0] && m[1] >= m[2] && m[1] * 2 >= osszes)) return;
  // Sizes 300, 100, 200 become 150, 300, 150: the total stays the same.
  const int negyed = osszes / 4;
  m[0] = std::min(m[0], negyed);
  m[2] = std::min(m[2], negyed);
  m[1] = osszes - m[0] - m[2];
  fo_.setSizes(m);
}

int TPanelElrendezes::OldalSzelesseg() const { return std::clamp(ablak_.width() / 4, 170, 230); }

void TPanelElrendezes::FutasNyitja(QDockWidget* d) {
  if (!d || !d->isHidden()) return;
  // Noted for the first pane only, as later ones would find sizes already changed by it.
  if (futasPanelei_.empty()) meretek_ = fo_.sizes();
  futasPanelei_.emplace_back(d);
}

void TPanelElrendezes::FutasVege() {
  if (futasPanelei_.empty()) return;
  // The QPointer is null if the pane was destroyed during the run.
  for (const QPointer<QDockWidget>& d : futasPanelei_)
    if (d) d->hide();
  futasPanelei_.clear();
  if (meretek_.size() == 3) fo_.setSizes(meretek_);
}
