// A highlighted program with a breakpoint line and comments, drawn as the user
// sees it. With BREVIO_SCREENSHOT_DIR set, the picture is saved there as
// szerkeszto.png (scripts/screenshots uses it).
#include <QtTest>

#include <QDir>
#include <QImage>

#include "ide/Kiemeles.h"
#include "ide/Szerkeszto.h"

class SzerkesztoKepTest : public QObject {
  Q_OBJECT

 private slots:
  void highlightedProgramWithBreakpoint() {
    TBeallRec beall;
    TSzerkesztoKapcsolat k;
    k.UtasitasKezdodik = [](int sor) { return sor == 4; };
    k.Torespont = [](int sor) { return sor == 4; };
    TSzerkeszto e(TSzerkesztoMod::Kod, beall);
    e.Kapcsolat(k);
    e.resize(560, 300);
    e.Sorok({"/* Az 1..N számok összege */",
             "Be:N",
             "S <- 0",
             "I <- 1",
             "while I<=N",
             "  S <- S+I  /* részösszeg */",
             "  I <- I+1",
             "if S>100",
             "  Ki:\"Nagy: \", S",
             "else",
             "  Ki:S"});
    e.TorespontSzinezes();
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    const QImage kep = e.viewport()->grab().toImage();
    QVERIFY(!kep.isNull());

    // Both the breakpoint and the comment colour reach the screen.
    auto van = [&](const QColor& szin) {
      for (int y = 0; y < kep.height(); ++y)
        for (int x = 0; x < kep.width(); ++x)
          if (kep.pixelColor(x, y) == szin) return true;
      return false;
    };
    QVERIFY(van(KiemelesSzin(beall.Szinek[ssTorespont])));
    QVERIFY(van(KiemelesSzin(beall.Szinek[ssMegjegyzes])));

    const QByteArray mappa = qgetenv("BREVIO_SCREENSHOT_DIR");
    if (!mappa.isEmpty())
      QVERIFY(e.grab().save(QDir(QString::fromLocal8Bit(mappa)).filePath("szerkeszto.png")));
  }
};

QTEST_MAIN(SzerkesztoKepTest)
#include "SzerkesztoKep_test.moc"
