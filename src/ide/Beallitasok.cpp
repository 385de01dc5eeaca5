/*
 * Finds the places of the settings file and the debug log, loads the settings record at start-up,
 * and converts between that record and Qt's fonts, colours and sizes. BeallitasIndulas drives the
 * first part: it settles the paths, then reads the record or writes a default one, replacing a
 * font that is not installed. Texts in the record are in internal codes, so font names pass
 * through BelsobolQ or QBelsobe whenever they meet Qt. No state is kept here; results go into the
 * caller's objects or are returned.
 */
#include "ide/Beallitasok.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>
#include <algorithm>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "ide/IdeBeallitas.h"

QString AllapotMappa() {
  // Qt 6.4 has no StateLocation; the XDG rule: an absolute $XDG_STATE_HOME,
  // else ~/.local/state.
  QString alap = qEnvironmentVariable("XDG_STATE_HOME");
  if (alap.isEmpty() || QDir::isRelativePath(alap)) alap = QDir::home().filePath(QStringLiteral(".local/state"));
  // The application name must be set before this is called, otherwise the fixed name is used. The
  // folder is only named here, not created.
  const QString nev = QCoreApplication::applicationName();
  return QDir(alap).filePath(nev.isEmpty() ? QStringLiteral("Brevio") : nev);
}

QString ProgramMellettiFajl(const QString& exeDir, const QString& nev, QString hely) {
  const QDir exe(exeDir);
  const QFileInfo mappa(exe.absolutePath());
  // All three conditions are needed: a writable program folder without the file still leads to the
  // per-user folder, so a new file is not started beside the program.
  if (mappa.isDir() && mappa.isWritable() && QFileInfo::exists(exe.filePath(nev))) return exe.filePath(nev);
  if (hely.isEmpty()) hely = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  // Reached only when Qt can name no configuration folder; the program's folder is then the last
  // resort, whether writable or not.
  if (hely.isEmpty()) return exe.filePath(nev);
  QDir().mkpath(hely);
  return QDir(hely).filePath(nev);
}

std::string AlapBetu() {
  // "Courier New" is rarely installed on Linux: the first installed font of
  // the dialog's list takes its place, so the dialog shows what the editors use.
  if (BetuTelepitve(QStringLiteral("Courier New"))) return "Courier New";
  const QStringList l = KarakterkeszletJeloltek();
  // Never returns an empty name: with no candidate installed it is "Courier New" again, which
  // BeallitasIndulas relies on in its comparison.
  return l.isEmpty() ? std::string("Courier New") : QBelsobe(l.front());
}

void BeallitasIndulas(const QString& exeDir, const QString& elsoArg, TBeallitasHely& hely, TBeallRec& r) {
  hely.ExeDir = exeDir;
  hely.AktDir = KezdoMappa(elsoArg);
  hely.AktBeallFajl = ProgramMellettiFajl(exeDir, QString::fromLatin1(kAlapBeallitasFajl));
  hely.DebugNaplo = ProgramMellettiFajl(exeDir, QString::fromLatin1(kDebugNaploFajl), AllapotMappa());
  const std::string ut = hely.AktBeallFajl.toStdString();
  if (QFileInfo::exists(hely.AktBeallFajl)) {
    if (BeallitasOlvasas(ut, nullptr, r)) {
      hely.VanAktBeallFajl = true;
      // The second test prevents a pointless rewrite at every start: with no candidate font
      // installed, AlapBetu() returns "Courier New", and a record already holding that name is
      // left alone.
      if (!BetuTelepitve(BelsobolQ(r.KarKeszlet)) && r.KarKeszlet != AlapBetu()) {
        r.KarKeszlet = AlapBetu();
        r.KarMeretInd = 2;
        if (!BeallitasIras(ut, nullptr, r)) {
          Ejnye(B("Az alapértelmezett beállításfájl  betöltése ment, de az elmentése nem!"));
          // The replaced font stays in r for this run; only the file counts as unavailable.
          hely.VanAktBeallFajl = false;
        }
      }
    } else {
      // Defaults replace whatever the failed read may have left in r. The unreadable file itself
      // is not overwritten, unlike the missing one below, which is created at once.
      r = TBeallRec{};
      hely.VanAktBeallFajl = false;
    }
  } else {
    r = TBeallRec{};
    r.KarKeszlet = AlapBetu();
    hely.VanAktBeallFajl = BeallitasIras(ut, nullptr, r);
  }
}

// ---- fonts ------------------------------------------------------------------------------------

int KarMeretPont(int karMeretInd) { return 6 + 2 * std::clamp(karMeretInd, 1, 5); }

bool BetuTelepitve(const QString& csalad) {
  if (csalad.isEmpty()) return false;
  const QStringList csaladok = QFontDatabase::families();
  return csaladok.contains(csalad, Qt::CaseInsensitive);
}

QStringList KarakterkeszletJeloltek() {
  static const char* const jeloltek[] = {
      "Arial", "Calibri", "Consolas", "Courier New", "Franklin Gothic Medium", "Lucida Console",
      "Lucida Sans Unicode", "MS Reference Sans Serif", "Tahoma", "Verdana",
      // Common on Linux, where the Windows fonts above are usually missing.
      "DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono"};
  const QStringList csaladok = QFontDatabase::families();
  QStringList l;
  // The result follows the order of this table, not the system's, and AlapBetu takes its first
  // entry, so reordering the names changes the replacement font.
  for (const char* j : jeloltek) {
    const QString nev = QString::fromLatin1(j);
    if (nev.size() <= 30 && csaladok.contains(nev, Qt::CaseInsensitive)) l << nev;
  }
  return l;
}

QFont KarBeallBetu(const TBeallRec& r) {
  const QString csalad = BelsobolQ(r.KarKeszlet);
  // The fallback affects only the returned font; r keeps the missing family's name.
  QFont f = BetuTelepitve(csalad) ? QFont(csalad) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(KarMeretPont(r.KarMeretInd));
  return f;
}

int RacsSorMagassag(const TBeallRec& r) { return 2 * KarMeretPont(r.KarMeretInd); }

QString BelsobolQ(const std::string& belso) { return QString::fromStdString(BelsoToUtf8(belso)); }

std::string QBelsobe(const QString& s) { return Utf8ToBelso(s.toStdString()); }

// Red is in the lowest byte: 0x00FF0000 becomes pure blue.
QColor SzinQ(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The inverse of SzinQ. Alpha is dropped and the top byte stays 0.
uint32_t QSzin(const QColor& c) {
  return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
         static_cast<uint32_t>(c.blue()) << 16;
}

// ---- window and pane sizes --------------------------------------------------------------------

void MeretBeallitRekordba(const TMeretek& m, TBeallRec& r) {
  r.KeretMeretX = m.Keret.width();
  r.KeretMeretY = m.Keret.height();
  r.AdatszerkezetMagassag = m.AdatszerkezetMagassag;
  r.IOMagassag = m.IOMagassag;
  r.MegfigySzelesseg = m.MegfigySzelesseg;
}

// The sizes are copied even when they are not to be applied, so the caller must look at
// MeretekAlkalmazasa before using them.
TMeretAlkalmazas MeretBeallitRekordbol(const TBeallRec& r) {
  TMeretAlkalmazas a;
  a.MeretekAlkalmazasa = r.Jelolo(jnMeretMentes);
  a.Meretek.Keret = QSize(r.KeretMeretX, r.KeretMeretY);
  a.Meretek.AdatszerkezetMagassag = r.AdatszerkezetMagassag;
  a.Meretek.IOMagassag = r.IOMagassag;
  a.Meretek.MegfigySzelesseg = r.MegfigySzelesseg;
  a.MegfigyeloLathato = r.Jelolo(jnMegfigyeloIndulaskor);
  return a;
}
