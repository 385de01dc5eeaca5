/*
 * Loads the Hungarian catalogue from Qt's own translations folder; the application owns the
 * installed translator, and a failed load deletes it and leaves the texts unchanged.
 */
#include "ide/Forditas.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtForditasBetoltes(QCoreApplication& app) {
  // "qt_hu" bundles qtbase_hu and the other modules' files.
  auto* t = new QTranslator(&app);
  const QLocale hu(QLocale::Hungarian, QLocale::Hungary);
  if (!t->load(hu, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  return true;
}
