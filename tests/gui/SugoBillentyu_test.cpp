// The help window from the keyboard: Enter in the index filter opens the
// entry found, Escape closes the window.
#include <QLineEdit>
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
};

QTEST_MAIN(SugoBillentyuTest)
#include "SugoBillentyu_test.moc"
