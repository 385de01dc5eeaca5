// The student's work is never lost through the file commands: a save that
// fails after the save question keeps the project open, "Mentés" writes the
// file that was opened, and the dialogs start in the user's folders.
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>

#include "KeretTeszt.h"
#include "felulet/Beallitas.h"
#include "felulet/Kodolas.h"
#include "ide/IdeBeallitas.h"
#include "ide/MegadKozos.h"
#include "ide/PeldakAblak.h"

namespace {

// A folder no save can reach (the tests may run as root, where permissions
// would not stop a write).
const std::string kElerhetetlen = "/nincs/ilyen/mappa/";

QString FajlSzoveg(const QString& ut) {
  QFile f(ut);
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

}  // namespace

class MunkaMegorzesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { TesztKornyezet(); }
  void cleanup() {
    ProjektFajlHorog() = nullptr;
    DialogusHorog() = {};
  }

  // Every path that replaces the open project asks one save question: "Igen"
  // writes the file the project came from (lower case kept), and a failed
  // save stops the path with the work still open.
  void everyPathThatReplacesTheProjectSavesItsOwnFile_data() {
    QTest::addColumn<QString>("ut");
    QTest::addColumn<bool>("sikeres");
    for (const char* ut : {"mpUjProjekt", "mpMegnyitas", "mpPeldak", "legutobbi", "parancssor", "bezaras"}) {
      QTest::newRow((std::string(ut) + " ok").c_str()) << QString::fromLatin1(ut) << true;
      QTest::newRow((std::string(ut) + " failed").c_str()) << QString::fromLatin1(ut) << false;
    }
  }
  void everyPathThatReplacesTheProjectSavesItsOwnFile() {
    QFETCH(QString, ut);
    QFETCH(bool, sikeres);
    TUzenetNaplo n;
    n.KerdesValasz = TValasz::Igen;
    QTemporaryDir otthon, masik;
    const QByteArray regiHome = qgetenv("HOME");
    qputenv("HOME", otthon.path().toUtf8());
    auto dir = std::make_unique<QTemporaryDir>();
    const QString kicsi = dir->filePath("osszeg.txt");
    const QString masikFajl = masik.filePath("masik.txt");
    {
      TKeretForm k;
      Foprogram(k, {}, {"Ki:1"});
      ProjektFajlHorog() = [&](bool, const QString&, const QString&) { return kicsi; };
      Indit(k, "mpMentesMaskent");
      ProjektFajlHorog() = [&](bool, const QString&, const QString&) { return masikFajl; };
      Indit(k, "mpMentesMaskent");
    }
    TKeretForm k;
    k.P().Program.Beall.JeloloNegyzetek[jnMentesFigyelmeztetes - 1] = true;
    k.show();
    QVERIFY(ProjektMegnyitas(k, kicsi));
    k.P().Forras.Fo().Kod = {"Ki:2"};
    k.NezetFelepites();
    k.P().ModositasJelzes(true);
    // A folder that is gone takes no save.
    if (!sikeres) dir.reset();
    ProjektFajlHorog() = [&](bool, const QString&, const QString&) { return masikFajl; };
    DialogusHorog() = [](QDialog* d) {
      auto* f = qobject_cast<TPeldakForm*>(d);
      if (!f) return false;
      f->Kivalasztas(QStringLiteral("atlag.txt"));
      f->accept();
      return true;
    };
    bool bezart = false;
    if (ut == QLatin1String("parancssor"))
      ProjektCsere(k, masikFajl);
    else if (ut == QLatin1String("legutobbi"))
      LegutobbiMegnyitas(k, masikFajl);
    else if (ut == QLatin1String("bezaras"))
      bezart = k.close();
    else
      Indit(k, ut.toLatin1().constData());
    qputenv("HOME", regiHome);

    if (sikeres) {
      QVERIFY(FajlSzoveg(kicsi).contains(QStringLiteral("Ki:2")));
      QVERIFY(!QFileInfo::exists(QFileInfo(kicsi).dir().filePath("Osszeg.txt")));
      QVERIFY(bezart || k.P().Forras.AktProjekt != "Osszeg");
    } else {
      QVERIFY(n.Utolso().startsWith(QStringLiteral("A mentés sikertelen!")));
      QVERIFY(!bezart);
      QCOMPARE(k.P().Forras.AktProjekt, std::string("Osszeg"));
      QCOMPARE(k.Kod(0)->Sorok(), std::vector<std::string>{"Ki:2"});
      QVERIFY(k.P().Forras.VoltMod);
    }
  }

  // "Legutóbbi projektek" lists the files opened or saved, the last first;
  // one that is gone is said and leaves the list.
  void recentProjects() {
    TUzenetNaplo n;
    QTemporaryDir dir;
    const QString a = dir.filePath("a.txt"), b = dir.filePath("b.txt");
    TKeretForm k;
    Foprogram(k, {}, {"Ki:1"});
    for (const QString& f : {a, b}) {
      ProjektFajlHorog() = [f](bool, const QString&, const QString&) { return f; };
      Indit(k, "mpMentesMaskent");
    }
    QVERIFY(ProjektMegnyitas(k, a));
    QCOMPARE(LegutobbiProjektek().mid(0, 2), (QStringList{a, b}));
    auto* menu = k.findChild<QMenu*>(QStringLiteral("LegutobbiProjektek"));
    QVERIFY(menu);
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("&1 a.txt"));
    QCOMPARE(menu->actions().at(1)->toolTip(), b);
    menu->actions().at(1)->trigger();
    QCOMPARE(k.ProjektFajl, b);
    QFile::remove(a);
    QVERIFY(!LegutobbiMegnyitas(k, a));
    QCOMPARE(n.Utolso(), QStringLiteral("Nincs ilyen fájl (%1)!").arg(a));
    QVERIFY(!LegutobbiProjektek().contains(a));
    QCOMPARE(k.ProjektFajl, b);
  }

  // "Igen" to the save question, the save fails: closing, "Új projekt" and
  // "Megnyitás" stop, and the typed code is still there.
  void failedSaveKeepsTheProjectOpen() {
    TUzenetNaplo n;
    n.KerdesValasz = TValasz::Igen;
    TKeretForm k;
    k.P().Program.Beall.JeloloNegyzetek[jnMentesFigyelmeztetes - 1] = true;
    k.show();
    Foprogram(k, {}, {"Ki:1"});
    k.P().ModositasJelzes(true);
    k.P().Program.AktDir = kElerhetetlen;
    int parbeszed = 0;
    ProjektFajlHorog() = [&](bool, const QString&, const QString&) {
      ++parbeszed;
      return QString();
    };

    QVERIFY(!k.close());
    QVERIFY(k.isVisible());
    QVERIFY(n.Utolso().startsWith(QStringLiteral("A mentés sikertelen!")));
    Indit(k, "mpUjProjekt");
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Projekt1"));
    QCOMPARE(k.Kod(0)->Sorok(), std::vector<std::string>{"Ki:1"});
    Indit(k, "mpMegnyitas");
    QCOMPARE(parbeszed, 0);
    QVERIFY(k.P().Forras.VoltMod);

    // "Nem" still lets the user go on without saving.
    n.KerdesValasz = TValasz::Nem;
    Indit(k, "mpUjProjekt");
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Projekt2"));
  }

  // A successful save on "Igen" lets the command go on.
  void successfulSaveLetsTheCommandGoOn() {
    TUzenetNaplo n;
    n.KerdesValasz = TValasz::Igen;
    QTemporaryDir dir;
    TKeretForm k;
    k.P().Program.Beall.JeloloNegyzetek[jnMentesFigyelmeztetes - 1] = true;
    Foprogram(k, {}, {"Ki:1"});
    k.P().ModositasJelzes(true);
    k.P().Program.AktDir = dir.path().toStdString() + "/";
    Indit(k, "mpUjProjekt");
    QVERIFY(QFileInfo::exists(dir.filePath("Projekt1.txt")));
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Projekt2"));
  }

  // The project opened from "osszeg.txt" is called "Osszeg", but Ctrl+S
  // writes "osszeg.txt", not a new "Osszeg.txt" beside it.
  void saveWritesTheFileThatWasOpened() {
    TUzenetNaplo n;
    QTemporaryDir dir;
    const QString kicsi = dir.filePath("osszeg.txt");
    {
      TKeretForm k;
      Foprogram(k, {}, {"Ki:1"});
      ProjektFajlHorog() = [&](bool, const QString&, const QString&) { return kicsi; };
      Indit(k, "mpMentesMaskent");
    }
    TKeretForm k;
    QVERIFY(ProjektMegnyitas(k, kicsi));
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Osszeg"));
    k.P().Forras.Fo().Kod = {"Ki:2"};
    k.P().ModositasJelzes(true);
    Indit(k, "mpMentes");
    QCOMPARE(n.Utolso(), QStringLiteral("A mentés megtörtént!"));
    QVERIFY(!QFileInfo::exists(dir.filePath("Osszeg.txt")));
    QVERIFY(FajlSzoveg(kicsi).contains(QStringLiteral("Ki:2")));

    // A new project has no file yet: it is saved under its own name.
    n.KerdesValasz = TValasz::Nem;
    Indit(k, "mpUjProjekt");
    QCOMPARE(MentesiFajl(k), dir.filePath("Projekt2.txt"));
  }

  // The dialogs start in the folder used last, else in the documents folder,
  // never in the program's folder.
  void dialogsStartInTheUsersFolders() {
    TUzenetNaplo n;
    QTemporaryDir dir;
    {
      TKeretForm k;
      QVERIFY(k.P().Program.AktDir != k.P().ExeDir);
      Foprogram(k, {}, {"Ki:1"});
      ProjektFajlHorog() = [&](bool, const QString&, const QString&) { return dir.filePath("elso.txt"); };
      Indit(k, "mpMentesMaskent");
    }
    TKeretForm k;
    QCOMPARE(QString::fromStdString(k.P().Program.AktDir), dir.path() + "/");
    QString mappa;
    ProjektFajlHorog() = [&](bool, const QString& m, const QString&) {
      mappa = m;
      return QString();
    };
    Indit(k, "mpMegnyitas");
    QCOMPARE(mappa, dir.path() + "/");
  }
};

QTEST_MAIN(MunkaMegorzesTest)
#include "MunkaMegorzes_test.moc"
