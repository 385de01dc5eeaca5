// "Feladat tesztelése": the current project on the visible tests of an
// assignment, through brevio-cli grade.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include "KeretTeszt.h"
#include "ide/FeladatTesztAblak.h"
#include "ide/PeldakAblak.h"

namespace {

void Iras(const QString& ut, const QByteArray& tartalom) {
  QDir().mkpath(QFileInfo(ut).absolutePath());
  QFile f(ut);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(tartalom);
}

bool Var(TFeladatTesztForm& f) { return QTest::qWaitFor([&] { return f.Kesz(); }, 60000); }

}  // namespace

class FeladatTesztTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { TesztKornyezet(); }

  // A copied example is tested on its own tests: the folder chooser starts
  // in them, and every test passes.
  void aCopiedExampleIsTestedOnItsOwnTests() {
    QTemporaryDir cel;
    const QString masolat = PeldaMasolas(PeldaMappa(), QStringLiteral("osszeg.txt"), cel.path());
    QVERIFY(!masolat.isEmpty());
    TUzenetNaplo n;
    TKeretForm k;
    QVERIFY(ProjektMegnyitas(k, masolat));
    QString kezdo;
    FeladatMappaHorog() = [&](const QString& k0) { return kezdo = k0; };
    int sorok = -1, jok = 0;
    QString osszegzes;
    DialogusHorog() = [&](QDialog* d) {
      auto* f = qobject_cast<TFeladatTesztForm*>(d);
      if (!f || !Var(*f)) return false;
      sorok = f->twTesztek->rowCount();
      for (int i = 0; i < sorok; ++i) jok += f->twTesztek->item(i, 1)->text() == QStringLiteral("jó");
      osszegzes = f->lbOsszegzes->text();
      f->reject();
      return true;
    };
    QVERIFY(Eng(k, "mpFeladatTesztelese"));
    Indit(k, "mpFeladatTesztelese");
    DialogusHorog() = {};
    FeladatMappaHorog() = {};
    QCOMPARE(QDir(kezdo).canonicalPath(), QDir(cel.filePath(QStringLiteral("feladatok/osszeg"))).canonicalPath());
    QCOMPARE(sorok, 2);
    QCOMPARE(jok, 2);
    QCOMPARE(osszegzes, QStringLiteral("Számok összege: 2 tesztből 2 sikeres, 3 / 3 pont."));
  }

  // A wrong answer: the expected and the actual output side by side and the
  // first difference; a hidden test is not run.
  void aWrongOutputIsShownBesideTheExpectedOne() {
    QTemporaryDir d;
    const QString feladat = d.filePath(QStringLiteral("feladat"));
    Iras(feladat + QStringLiteral("/01.be"), "2\n3\n4\n");
    Iras(feladat + QStringLiteral("/01.ki"), "5\n");
    Iras(feladat + QStringLiteral("/02.be"), "1\n1\n");
    Iras(feladat + QStringLiteral("/02.ki"), "2\n");
    Iras(feladat + QStringLiteral("/feladat.json"), R"({"cim": "Összeadás", "tesztek": {"02": {"rejtett": true}}})");
    QTemporaryDir otthon;
    const QString projekt = PeldaMasolas(PeldaMappa(), QStringLiteral("osszeg.txt"), otthon.path());
    // osszeg asks for a count and prompts for each number: not what this assignment wants.
    TFeladatTesztForm f(feladat, projekt);
    QVERIFY(Var(f));
    QCOMPARE(f.twTesztek->rowCount(), 1);
    QCOMPARE(f.twTesztek->item(0, 1)->text(), QStringLiteral("rossz kimenet"));
    QCOMPARE(f.edElvart->toPlainText(), QStringLiteral("5\n"));
    QVERIFY2(f.edKapott->toPlainText().startsWith(QStringLiteral("Hány számot adjunk össze?")),
             qPrintable(f.edKapott->toPlainText()));
    QVERIFY2(f.lbUzenet->text().startsWith(QStringLiteral("Az első eltérés a(z) 1. sorban")), qPrintable(f.lbUzenet->text()));
    QVERIFY(f.lbOsszegzes->text().startsWith(QStringLiteral("Összeadás: 1 tesztből 0 sikeres")));
  }

  void anUnusableAssignmentSaysWhy() {
    QTemporaryDir d;
    QTemporaryDir otthon;
    const QString projekt = PeldaMasolas(PeldaMappa(), QStringLiteral("osszeg.txt"), otthon.path());
    TFeladatTesztForm f(d.path(), projekt);
    QVERIFY(Var(f));
    QVERIFY2(f.lbOsszegzes->text().contains(QStringLiteral("nincs teszt")), qPrintable(f.lbOsszegzes->text()));
  }

  // With BREVIO_SCREENSHOT_DIR set (scripts/screenshots): the dialog at its
  // default size on an example with a failed test.
  void screenshot() {
    const QString mappa = qEnvironmentVariable("BREVIO_SCREENSHOT_DIR");
    if (mappa.isEmpty()) QSKIP("no BREVIO_SCREENSHOT_DIR");
    QTemporaryDir otthon;
    const QString projekt = PeldaMasolas(PeldaMappa(), QStringLiteral("osszeg.txt"), otthon.path());
    const QString feladat = otthon.filePath(QStringLiteral("feladatok/osszeg"));
    Iras(feladat + QStringLiteral("/04.be"), "2\n5\n6\n");
    Iras(feladat + QStringLiteral("/04.ki"), "Hány számot adjunk össze?\nA(z) 1. szám:\nA(z) 2. szám:\nAz összeg: 12\n");
    TFeladatTesztForm f(feladat, projekt);
    f.show();
    QVERIFY(Var(f));
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(f.grab().save(QDir(mappa).filePath(QStringLiteral("11_feladat_tesztelese.png"))));
  }
};

QTEST_MAIN(FeladatTesztTest)
#include "FeladatTeszt_test.moc"
