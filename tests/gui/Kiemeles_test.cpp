// Keyword and comment highlighting: where the runs fall, and the formats the
// document's characters carry afterwards.
#include <QtTest>

#include <QTextBlock>
#include <QTextCursor>

#include "../core/FakeFelulet.h"
#include "ide/Kiemeles.h"
#include "ide/Szerkeszto.h"

namespace {

// The format of the character at column oszlop of line sor.
QTextCharFormat Formatum(const TSzerkeszto& e, int sor, int oszlop) {
  // A cursor of its own leaves the editor's visible cursor alone. charFormat() describes the
  // character before the cursor, so column 0 is read from one position past the line's start;
  // without the + 1, columns above 0 would report their left neighbour.
  QTextCursor c(e.document());
  c.setPosition(e.SorPozicio(sor) + oszlop + 1);  // the format left of the position
  return c.charFormat();
}

// Anything heavier than normal counts, so the tests do not depend on the exact weight the
// highlighter uses.
bool Felkover(const QTextCharFormat& f) { return f.fontWeight() > QFont::Normal; }

// Settings whose colours differ from the defaults, so a colour can only come from them.
TBeallRec SajatSzinek() {
  // The colour numbers hold red in the lowest byte and blue in the third: 0x00A010 must come out
  // as QColor(0x10, 0xA0, 0x00), which codeLineFormats checks directly.
  TBeallRec r;
  r.Szinek[ssNormal] = 0x102030;
  r.Szinek[ssHibasSor] = 0x0000F0;
  r.Szinek[ssNyomkovetes] = 0xF00000;
  r.Szinek[ssTorespont] = 0xA000A0;
  r.Szinek[ssMegjegyzes] = 0x00A010;
  return r;
}

}  // namespace

// The first two tests call the run finders on plain strings; the others build an editor and read
// the formats back from its document, one character at a time through Formatum.
class KiemelesTest : public QObject {
  Q_OBJECT

 private slots:
  // tol is the keyword's first column and hossz its length. A hossz of 0 means no keyword is
  // found, and tol is then not compared.
  void keywordPlaces_data() {
    QTest::addColumn<QString>("sor");
    QTest::addColumn<int>("tol");
    QTest::addColumn<int>("hossz");
    QTest::newRow("indented while") << "    while I<N" << 4 << 5;
    // A keyword counts only when a blank or the line's end follows it, which also rules out
    // "if(X>1)" and "if' ' x" below.
    QTest::newRow("whileX") << "whileX" << 0 << 0;
    QTest::newRow("keyword only in a comment") << "x <- 1 /* while */" << 0 << 0;
    // The two words form one run with the blank between them: 4 + 1 + 2 = 7.
    QTest::newRow("else if") << "else if X>1" << 0 << 7;
    QTest::newRow("else alone") << "else" << 0 << 4;
    QTest::newRow("else if alone") << "  else if" << 2 << 7;
    QTest::newRow("endif") << "endif" << 0 << 0;
    QTest::newRow("repeat") << "  repeat" << 2 << 6;
    QTest::newRow("until") << "  until I>5" << 2 << 5;
    QTest::newRow("for") << "for I<-1..N" << 0 << 3;
    QTest::newRow("return") << "return X+1" << 0 << 6;
    QTest::newRow("if with a bracket") << "if(X>1)" << 0 << 0;
    QTest::newRow("capital If") << "If X>1" << 0 << 0;
    QTest::newRow("blank inside a character constant") << "if' ' x" << 0 << 0;
    QTest::newRow("blanks only") << "    " << 0 << 0;
  }
  void keywordPlaces() {
    QFETCH(QString, sor);
    QFETCH(int, tol);
    QFETCH(int, hossz);
    const auto hely = KulcsszoHely(sor);
    // The length is compared first because it tells whether there is a keyword at all; the start
    // returned for "none" is left open.
    QCOMPARE(hely.second, hossz);
    if (hossz > 0) QCOMPARE(hely.first, tol);
  }

  void commentPlaces() {
    using H = std::vector<std::pair<int, int>>;
    const struct { QString sor; H helyek; } esetek[] = {
        {"/*a*/ b /*c*/", {{0, 5}, {8, 5}}},
        {"a /* b", {}},
        {"/**/", {{0, 4}}},
        {"/*/", {}},
        {"x /* 'a */ y */", {{2, 8}}},
        {"*/ a /* b */", {{5, 7}}},
    };
    for (const auto& e : esetek) QCOMPARE(MegjegyzesHelyek(e.sor), e.helyek);
  }

  // Bold keyword, italic comment in colour 4, everything else regular in colour 0.
  void codeLineFormats() {
    const TBeallRec beall = SajatSzinek();
    TSzerkeszto e(TSzerkesztoMod::Kod, beall);
    e.Sorok({"  while I<N /* ciklus */ x", "x <- 1 /* while */"});
    const QColor normal = KiemelesSzin(beall.Szinek[ssNormal]);
    const QColor megj = KiemelesSzin(beall.Szinek[ssMegjegyzes]);
    QCOMPARE(megj, QColor(0x10, 0xA0, 0x00));

    const QString sor0 = e.Sor(0);
    const int megjKezd = static_cast<int>(sor0.indexOf("/*"));
    // The + 2 steps over the closing mark, making megjVeg exclusive. Here the comment covers
    // columns 12 to 23, so megjKezd is 12 and megjVeg 24.
    const int megjVeg = static_cast<int>(sor0.indexOf("*/")) + 2;
    for (int i = 0; i < sor0.size(); ++i) {
      const QTextCharFormat f = Formatum(e, 0, i);
      // "while" fills columns 2 to 6 after the two leading blanks.
      const bool kulcs = i >= 2 && i < 7;
      const bool komment = i >= megjKezd && i < megjVeg;
      // The column number goes into the failure message, since the loop would otherwise not tell
      // which character was wrong.
      QVERIFY2(Felkover(f) == kulcs, qPrintable(QString("column %1").arg(i)));
      QVERIFY2(f.fontItalic() == komment, qPrintable(QString("column %1").arg(i)));
      QCOMPARE(f.foreground().color(), komment ? megj : normal);
    }
    for (int i = 0; i < e.Sor(1).size(); ++i) QVERIFY(!Felkover(Formatum(e, 1, i)));
    // Column 9 is the blank after the opening mark, column 5 the digit before the comment.
    QVERIFY(Formatum(e, 1, 9).fontItalic());
    QVERIFY(!Formatum(e, 1, 5).fontItalic());
  }

  void twoCommentsGetTwoItalicRuns() {
    TBeallRec beall;
    TSzerkeszto e(TSzerkesztoMod::Kod, beall);
    e.Sorok({"/*a*/ b /*c*/"});
    QString minta;
    // One letter per character makes the whole line comparable at once. The three dots prove that
    // the runs end separately; a single run from the first opening to the last closing mark would
    // give thirteen letters i.
    for (int i = 0; i < e.Sor(0).size(); ++i) minta += Formatum(e, 0, i).fontItalic() ? 'i' : '.';
    QCOMPARE(minta, QStringLiteral("iiiii...iiiii"));
  }

  // The constants and types texts colour comments only.
  void textPanesColourCommentsOnly() {
    TBeallRec beall;
    for (auto mod : {TSzerkesztoMod::Konstansok, TSzerkesztoMod::Tipusok}) {
      TSzerkeszto e(mod, beall);
      QCOMPARE(e.KiemelesHogy(), static_cast<int>(kmMegjegyzes));
      e.Sorok({"if 3 /* x */"});
      // The line begins with a keyword that the code editor would make bold, so a regular
      // character here shows that keywords are left out in these modes.
      QVERIFY(!Felkover(Formatum(e, 0, 0)));
      QVERIFY(Formatum(e, 0, 6).fontItalic());
    }
    TSzerkeszto kod(TSzerkesztoMod::Kod, beall);
    QCOMPARE(kod.KiemelesHogy(), static_cast<int>(kmMinden));
  }

  // Line colour keeps the style; line reset drops it; a new highlight restores it.
  void lineColourResetAndHighlight() {
    const TBeallRec beall = SajatSzinek();
    TSzerkeszto e(TSzerkesztoMod::Kod, beall);
    e.Sorok({"if X /* c */", "Ki:X"});
    e.SorSzinez(0, ssHibasSor);
    QCOMPARE(Formatum(e, 0, 0).foreground().color(), KiemelesSzin(beall.Szinek[ssHibasSor]));
    // Column 7 lies inside the comment, so the line colour must also replace the comment colour,
    // not just the normal one.
    QCOMPARE(Formatum(e, 0, 7).foreground().color(), KiemelesSzin(beall.Szinek[ssHibasSor]));
    QVERIFY(Felkover(Formatum(e, 0, 0)));
    QCOMPARE(Formatum(e, 1, 0).foreground().color(), KiemelesSzin(beall.Szinek[ssNormal]));

    e.SorAlaphelyzet(0);
    QVERIFY(!Felkover(Formatum(e, 0, 0)));
    QVERIFY(!Formatum(e, 0, 7).fontItalic());
    QCOMPARE(Formatum(e, 0, 7).foreground().color(), KiemelesSzin(beall.Szinek[ssNormal]));

    // Highlighting by keyword alone brings back the bold but not the italic; only kmMinden on the
    // next call restores both.
    e.SorKiemeles(0, kmKulcsszo);
    QVERIFY(Felkover(Formatum(e, 0, 0)));
    QVERIFY(!Formatum(e, 0, 7).fontItalic());
    e.SorKiemeles(0, kmMinden);
    QVERIFY(Formatum(e, 0, 7).fontItalic());
  }

  // Re-highlighting with changed settings takes the new colours.
  void coloursComeFromTheSettings() {
    TBeallRec beall;
    TSzerkeszto e(TSzerkesztoMod::Kod, beall);
    e.Sorok({"x /* y */"});
    QCOMPARE(Formatum(e, 0, 3).foreground().color(), QColor(0, 0x80, 0));
    // The editor was built before this change, yet must show the new colour, so it has to read the
    // caller's settings object and not a copy. That object must therefore outlive the editor.
    beall.Szinek[ssMegjegyzes] = 0x0000FF;
    e.TeljesKiemeles();
    QCOMPARE(Formatum(e, 0, 3).foreground().color(), QColor(0xFF, 0, 0));
  }

  void szinKiemelesColoursListedLinesAndLocks() {
    const TBeallRec beall = SajatSzinek();
    TFakeFelulet felulet;
    // Internal errors reach felulet through this object, which refers to felulet and so has to be
    // declared after it.
    TBelsoHibaCel cel(felulet);
    TSzerkeszto e(TSzerkesztoMod::Konstansok, beall);
    e.Sorok({"A 1", "B", "C 3"});
    QVERIFY(SzinKiemeles(e, {"", "hiba", ""}, ssHibasSor));
    QCOMPARE(Formatum(e, 1, 0).foreground().color(), KiemelesSzin(beall.Szinek[ssHibasSor]));
    QCOMPARE(Formatum(e, 0, 0).foreground().color(), KiemelesSzin(beall.Szinek[ssNormal]));
    QVERIFY(e.isReadOnly());
    QVERIFY(felulet.BelsoHibak().empty());
  }

  void szinKiemelesRefusesListsOfAnotherLength() {
    TBeallRec beall;
    TFakeFelulet felulet;
    TBelsoHibaCel cel(felulet);
    TSzerkeszto e(TSzerkesztoMod::Kod, beall);
    e.Sorok({"Ki:1", "Ki:2"});
    // One entry against two lines is refused before anything changes: the result is false, exactly
    // one internal error is recorded, the editor stays writable and the text keeps its default
    // black.
    QVERIFY(!SzinKiemeles(e, {"hiba"}, ssHibasSor));
    QCOMPARE(felulet.BelsoHibak(),
             std::vector<std::string>{"Ejnye mi a szösz! A két lista eltérő elemszámú (SzinKiemeles)!"});
    QVERIFY(!e.isReadOnly());
    QCOMPARE(Formatum(e, 0, 0).foreground().color(), QColor(0, 0, 0));
  }
};

// This supplies a main() with the application object that widgets need. The .moc include after it
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(KiemelesTest)
#include "Kiemeles_test.moc"
