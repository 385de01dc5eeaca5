// Accessibility: every pane and control of the main window that can take the
// focus has an accessible name; the structogram exposes its text.
#include <QAccessible>
#include <QDockWidget>
#include <QtTest>

#include "KeretTeszt.h"
#include "felulet/Kodolas.h"
#include "ide/Kepernyo4080.h"
#include "ide/StruktogramPanel.h"

namespace {

QString Nev(QWidget* w) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  return i ? i->text(QAccessible::Name) : QString();
}

}  // namespace

class AkadalymentesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { TesztKornyezet(); }

  void everyControlHasAName() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- 1", "Ki:A"});
    k.P().UjSzubrutin(B("F"));
    k.NezetFelepites();
    for (QDockWidget* d : k.findChildren<QDockWidget*>()) d->show();
    if (!Pa(k, "mpWatch")->isChecked()) Indit(k, "mpWatch");
    QStringList nevtelen;
    for (QWidget* w : k.findChildren<QWidget*>()) {
      if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&k)) continue;
      if (w->inherits("QScrollBar") || w->inherits("QMenu")) continue;
      if (Nev(w).trimmed().isEmpty()) nevtelen << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    QVERIFY2(nevtelen.isEmpty(), qPrintable(nevtelen.join(QStringLiteral(", "))));
    QCOMPARE(Nev(k.Kod(1)), QStringLiteral("F kódja"));

    // The 40x80 screen gives its text to a screen reader.
    k.Output4080->Iras(1, 1, QStringLiteral("Helló"), 7);
    k.Output4080->Kiiras();
    QAccessibleInterface* kepernyo = QAccessible::queryAccessibleInterface(k.Output4080);
    QVERIFY(kepernyo && kepernyo->textInterface());
    QVERIFY(kepernyo->textInterface()->text(0, 5) == QStringLiteral("Helló"));
  }

  void theStructogramExposesItsText() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- 1", "while A < 3", "  A <- A + 1", "Ki:A"});
    k.findChild<QAction*>(QStringLiteral("StruktogramMutatas"))->trigger();
    Indit(k, "mpSzintaktikaiEllenorzes");
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(k.StruktogramPanel->Rajz);
    QVERIFY(i);
    const QString leiras = i->text(QAccessible::Description);
    QVERIFY2(leiras.contains(QStringLiteral("while A < 3")) && leiras.contains(QStringLiteral("Ki:A")), qPrintable(leiras));
  }
};

QTEST_MAIN(AkadalymentesTest)
#include "Akadalymentes_test.moc"
