/*
 * Keeps the start folder, the recent projects and the success-message switch in one ini file. Each
 * access builds a temporary QSettings, so nothing is cached here and the file stays the single
 * source of the values. Folders are tested both when saved and when read back, since one may
 * vanish between two runs.
 */
#include "ide/IdeBeallitas.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString IniFajl() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("Brevio.ini"));
}

// QSettings can be neither copied nor moved: the direct return relies on C++17 copy elision, and a
// named local would not compile.
QSettings Ini() {
  QDir().mkpath(QFileInfo(IniFajl()).absolutePath());
  return QSettings(IniFajl(), QSettings::IniFormat);
}

const QString kUtolsoMappa = QStringLiteral("Mappak/Utolso");
const QString kSikerAllapotsor = QStringLiteral("Uzenetek/SikerAllapotsorban");
const QString kLegutobbi = QStringLiteral("Projektek/Legutobbi");

// An empty result stands for "no such folder", which lets KezdoMappa fall through its candidates.
QString Letezo(const QString& m) {
  return !m.isEmpty() && QFileInfo(m).isDir() ? QFileInfo(m).absoluteFilePath() : QString();
}

}  // namespace

QString KezdoMappa(const QString& elsoArg) {
  if (QString m = Letezo(elsoArg); !m.isEmpty()) return m;
  if (QString m = Letezo(Ini().value(kUtolsoMappa).toString()); !m.isEmpty()) return m;
  if (QString m = Letezo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)); !m.isEmpty()) return m;
  return QDir::homePath();
}

void UtolsoMappaMentes(const QString& mappa) {
  if (Letezo(mappa).isEmpty()) return;
  Ini().setValue(kUtolsoMappa, Letezo(mappa));
}

QStringList LegutobbiProjektek() { return Ini().value(kLegutobbi).toStringList().mid(0, kLegutobbiDb); }

void LegutobbiProjektHozzaadas(const QString& fajl) {
  if (fajl.isEmpty()) return;
  const QString ut = QFileInfo(fajl).absoluteFilePath();
  QStringList l = LegutobbiProjektek();
  // Removing before prepending moves a known project up without a duplicate: A, B, C with C added
  // becomes C, A, B.
  l.removeAll(ut);
  l.prepend(ut);
  Ini().setValue(kLegutobbi, l.mid(0, kLegutobbiDb));
}

void LegutobbiProjektTorles(const QString& fajl) {
  QStringList l = LegutobbiProjektek();
  if (l.removeAll(fajl) > 0) Ini().setValue(kLegutobbi, l);
}

bool SikerUzenetAllapotsorban() { return Ini().value(kSikerAllapotsor, false).toBool(); }

void SikerUzenetAllapotsorbanBeallit(bool be) { Ini().setValue(kSikerAllapotsor, be); }

bool SikerUzenet(const QString& szoveg) {
  return szoveg == QStringLiteral("Szintaktikailag helyes a projekt!") ||
         szoveg == QStringLiteral("A futás befejeződött!");
}
