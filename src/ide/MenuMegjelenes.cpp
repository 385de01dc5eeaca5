#include "ide/MenuMegjelenes.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

#include "ide/Ikonok.h"

namespace {

// The window's commands: the actions named after the menu items.
QList<QAction*> Parancsok(QMainWindow& w) {
  QList<QAction*> l;
  for (QAction* a : w.findChildren<QAction*>(Qt::FindDirectChildrenOnly))
    if (a->objectName().startsWith(QLatin1String("mp"))) l << a;
  return l;
}

bool Szabad(QChar c, const QString& foglalt) { return c.isLetterOrNumber() && !foglalt.contains(c.toLower()); }

}  // namespace

QString GyorsbetusFelirat(const QString& felirat, QString& foglalt) {
  if (const qsizetype van = felirat.indexOf(QLatin1Char('&')); van >= 0 && van + 1 < felirat.size()) {
    foglalt += felirat[van + 1].toLower();
    return felirat;
  }
  qsizetype hol = -1;
  // First the first letters of the words, then plain ASCII letters, then any letter.
  for (qsizetype i = 0; i < felirat.size() && hol < 0; ++i)
    if ((i == 0 || felirat[i - 1] == QLatin1Char(' ')) && felirat[i].unicode() < 128 && Szabad(felirat[i], foglalt))
      hol = i;
  for (qsizetype i = 0; i < felirat.size() && hol < 0; ++i)
    if (felirat[i].unicode() < 128 && Szabad(felirat[i], foglalt)) hol = i;
  for (qsizetype i = 0; i < felirat.size() && hol < 0; ++i)
    if (Szabad(felirat[i], foglalt)) hol = i;
  if (hol < 0) return felirat;
  foglalt += felirat[hol].toLower();
  QString s = felirat;
  s.insert(hol, QLatin1Char('&'));
  return s;
}

void GyorsbetukMenuben(QMenu& menu) {
  QString tetelek;
  for (QAction* a : menu.actions())
    if (!a->isSeparator()) a->setText(GyorsbetusFelirat(a->text(), tetelek));
}

void GyorsbetukBeallitasa(QMenuBar& sav) {
  QString menuk;
  for (QAction* ma : sav.actions()) {
    ma->setText(GyorsbetusFelirat(ma->text(), menuk));
    if (QMenu* m = ma->menu()) GyorsbetukMenuben(*m);
  }
}

void MenuIkonok(QMainWindow& w, bool legyenek) {
  for (QAction* a : Parancsok(w)) a->setIconVisibleInMenu(legyenek);
}

void MenuMegjelenesBeallitas(QMainWindow& w, QToolBar& eszkoztar, bool ikonokMenuben, bool eszkoztarLathato) {
  IkonTemaBeallitas();
  for (QAction* a : Parancsok(w)) a->setIcon(ParancsIkon(a->objectName(), w.style()));
  MenuIkonok(w, ikonokMenuben);
  // Icons only: at the default window size every button, the run commands
  // included, fits without the overflow menu; the hints name them.
  eszkoztar.setToolButtonStyle(Qt::ToolButtonIconOnly);
  eszkoztar.setIconSize(QSize(22, 22));
  eszkoztar.setVisible(eszkoztarLathato);
  GyorsbetukBeallitasa(*w.menuBar());
  // F10 opens the menu bar, as on the desktops students know.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &w);
  f10->setObjectName(QStringLiteral("F10Menu"));
  QObject::connect(f10, &QShortcut::activated, &w, [&w] {
    QMenuBar* sav = w.menuBar();
    if (sav->actions().isEmpty()) return;
    sav->setFocus(Qt::MenuBarFocusReason);
    sav->setActiveAction(sav->actions().first());
  });
}
