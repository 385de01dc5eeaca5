// The documentation pictures of the grid's popup menu and of the variable
// dialog with the array dialog open. With BREVIO_KEPEK_MAPPA set, the
// pictures are written into that folder and kept (the screenshot script's way
// of getting them); otherwise into a temporary folder.
#include <QImage>
#include <QTemporaryDir>

#include "MegadTesztSegito.h"
#include "ide/RacsKepek.h"

class RacsKepekTeszt : public QObject {
  Q_OBJECT

 private slots:
  void kepek() {
    TMegadKornyezet k;
    QTemporaryDir tmp;
    QString mappa = qEnvironmentVariable("BREVIO_KEPEK_MAPPA");
    if (mappa.isEmpty()) mappa = tmp.path();
    QStringList kesz = RacsKepekKeszitese(mappa, k.P);
    QCOMPARE(kesz.size(), 2);
    for (const QString& f : kesz) {
      QImage kep(f);
      QVERIFY2(!kep.isNull(), qPrintable(f));
      QVERIFY(kep.width() > 100 && kep.height() > 100);
    }
    QVERIFY(kesz[0].endsWith("pmValtozok.png"));
    QVERIFY(kesz[1].endsWith("ValtMegad_Tomb.png"));
    QVERIFY(!k.P.Forras.VoltMod);
    QCOMPARE(k.P.Forras.Fo().Tablazat.RowCount(), 2);
    QVERIFY(DialogusHorog() == nullptr);
  }
};

QTEST_MAIN(RacsKepekTeszt)
#include "RacsKepek_test.moc"
