// The help window from the keyboard: Enter in the index filter opens the
// entry found, Escape closes the window.
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>

#include "ide/SugoAblak.h"

class SugoBillentyuTest : public QObject {
  Q_OBJECT

 private slots:
  void enterOpensTheFilteredEntryAndEscapeCloses() {
    TSugoAblak a;
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    a.edTargymutato->setFocus();
    a.edTargymutato->setText(QStringLiteral("0-val való osztás"));
    QTest::keyClick(a.edTargymutato, Qt::Key_Return);
    QVERIFY2(a.Bongeszo->toPlainText().contains(QStringLiteral("0-val való osztás")),
             qPrintable(a.Bongeszo->source().toString()));
    QVERIFY(a.Bongeszo->source().isValid());
    QTest::keyClick(a.edTargymutato, Qt::Key_Escape);
    QVERIFY(!a.isVisible());
  }

  // With BREVIO_SCREENSHOT_DIR set (scripts/screenshots): the index filtered
  // and a page with examples, in the theme the program runs in
  // (BREVIO_SCREENSHOT_THEME names it in the file name).
  void screenshots() {
    const QString mappa = qEnvironmentVariable("BREVIO_SCREENSHOT_DIR");
    if (mappa.isEmpty()) QSKIP("no BREVIO_SCREENSHOT_DIR");
    const QString tema = qEnvironmentVariable("BREVIO_SCREENSHOT_THEME");
    TSugoAblak a;
    a.show();
    a.findChild<QTabWidget*>(QStringLiteral("pcSugo"))->setCurrentIndex(1);
    a.edTargymutato->setText(QStringLiteral("ciklus"));
    a.Megnyitas(TSugoTartalom::Url(QStringLiteral("utasitasok.html"), QStringLiteral("kw-for")));
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    QTest::qWait(100);
    const QString nev = tema.isEmpty() ? QStringLiteral("sugo_targymutato.png")
                                       : QStringLiteral("sugo_targymutato_%1.png").arg(tema);
    QVERIFY(a.grab().save(QDir(mappa).filePath(nev)));
  }
};

QTEST_MAIN(SugoBillentyuTest)
#include "SugoBillentyu_test.moc"
