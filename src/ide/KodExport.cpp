/*
 * Converts the project first and asks for a file only if that succeeded, so a failed conversion or
 * a cancelled dialog leaves the disk untouched.
 */
#include "ide/KodExport.h"

#include <QFile>
#include <QFileDialog>

#include "ide/Dialogusok.h"
#include "projekt/Projekt.h"

void KodExportMentes(QWidget* szulo, const TProjekt& p, TExportNyelv nyelv) {
  const TExportEredmeny e = KodExportalas(p, nyelv);
  if (!e.Hiba.empty()) {
    UzenetAblak(QString::fromStdString(e.Hiba), uzHiba, szulo);
    return;
  }
  const bool python = nyelv == TExportNyelv::Python;
  const QString alap = QString::fromStdString(p.Program.AktDir) + QString::fromStdString(p.Forras.AktProjekt) +
                       (python ? QStringLiteral(".py") : QStringLiteral(".cpp"));
  const QString ut = QFileDialog::getSaveFileName(
      szulo, python ? QStringLiteral("Exportálás Python 3 programként") : QStringLiteral("Exportálás C++ programként"),
      alap, python ? QStringLiteral("Python 3 program (*.py)") : QStringLiteral("C++ program (*.cpp)"));
  if (ut.isEmpty()) return;
  QFile f(ut);
  const QByteArray kod = QByteArray::fromStdString(e.Kod);
  // The tests run in order and stop at the first failure. A short write counts as an error, and
  // flush brings out errors that buffering would hide until closing.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(kod) != kod.size() || !f.flush())
    UzenetAblak(QStringLiteral("Fájl (%1) írási hiba!").arg(ut), uzHiba, szulo);
}
