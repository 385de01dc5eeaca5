#include <QtTest>

#include "ide/Keret.h"

class KeretTest : public QObject {
  Q_OBJECT

 private slots:
  void captionNamesTheStartProject() {
    TKeretForm keret;
    QCOMPARE(keret.windowTitle(), QStringLiteral("Brevio - Projekt1"));
  }
};

QTEST_MAIN(KeretTest)
#include "Keret_test.moc"
