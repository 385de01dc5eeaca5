// The colours in a light and a dark theme: the settings' colours as they are
// in a light one; in a dark one the code, its marks and the help's examples
// stay readable on the dark background.
#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include "felulet/Beallitas.h"
#include "ide/Kiemeles.h"
#include "ide/Szerkeszto.h"
#include "ide/Tema.h"

namespace {

QPalette SotetPaletta() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(53, 53, 53));
  p.setColor(QPalette::Base, QColor(36, 36, 36));
  p.setColor(QPalette::Text, QColor(238, 238, 236));
  p.setColor(QPalette::WindowText, QColor(238, 238, 236));
  return p;
}

// WCAG contrast ratio of two colours.
double Kontraszt(const QColor& a, const QColor& b) {
  auto fenyesseg = [](const QColor& c) {
    auto csatorna = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * csatorna(c.redF()) + 0.7152 * csatorna(c.greenF()) + 0.0722 * csatorna(c.blueF());
  };
  const double x = fenyesseg(a), y = fenyesseg(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QColor Szin(TSzerkeszto& e, int sor, int oszlop) {
  QTextCursor c(e.document()->findBlockByNumber(sor));
  c.setPosition(c.block().position() + oszlop + 1);
  return c.charFormat().foreground().color();
}

}  // namespace

class TemaTest : public QObject {
  Q_OBJECT

  TBeallRec Beall;

 private slots:
  void cleanup() { QApplication::setPalette(QPalette()); }

  void lightThemeKeepsTheSettingsColours() {
    QVERIFY(!SotetTema());
    for (uint32_t szin : Beall.Szinek) {
      const QColor c(static_cast<int>(szin & 0xFF), static_cast<int>((szin >> 8) & 0xFF), static_cast<int>((szin >> 16) & 0xFF));
      QCOMPARE(KiemelesSzin(szin), c);
    }
    QVERIFY(SugoStilus(QPalette()).contains(QStringLiteral("#f3f3f3")));
  }

  void darkThemeKeepsTheCodeAndItsMarksReadable() {
    QApplication::setPalette(SotetPaletta());
    QVERIFY(SotetTema());
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok({"while I < 3 /* ciklus */", "  Ki:I"});
    const QColor hatter = e.palette().color(QPalette::Base);
    QVERIFY(Kontraszt(Szin(e, 1, 2), hatter) >= 7);    // the code
    QVERIFY(Kontraszt(Szin(e, 0, 14), hatter) >= 4.5);  // a comment
    for (TSorJeloles jel : {TSorJeloles::Hiba, TSorJeloles::Torespont, TSorJeloles::Nyomkovetes}) {
      e.SorJeloles(1, jel);
      QVERIFY2(Kontraszt(Szin(e, 1, 2), hatter) >= 4.5, qPrintable(Szin(e, 1, 2).name()));
    }
    // The trace bar stays dark, so its light text reads on it.
    QVERIFY(Kontraszt(Szin(e, 1, 2), TemaSavHatter(KiemelesSzin(Beall.Szinek[ssNyomkovetes]))) >= 4.5);
    // The help's examples: no light boxes behind light text.
    const QString stilus = SugoStilus(SotetPaletta());
    QVERIFY(!stilus.contains(QStringLiteral("#f3f3f3")));
  }
};

QTEST_MAIN(TemaTest)
#include "Tema_test.moc"
