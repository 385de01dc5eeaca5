// The "Struktogram" pane: opened from the menu, it draws the module shown,
// follows the run's current statement in step mode, zooms, and exports.
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>

#include "DiagramTeszt.h"
#include "KeretTeszt.h"
#include "felulet/Kodolas.h"
#include "ide/StruktogramPanel.h"
#include "struktogram/StruktogramElrendezes.h"

namespace {

// The action that shows the pane, found through the helper shared by the diagram tests.
QAction* Mutatas(TKeretForm& k) { return DiagramMutatas(k, "StruktogramMutatas"); }

QColor Kepont(TStruktogramPanel* s, double x, double y) { return DiagramKepont(s, x, y); }

}  // namespace

// Each test has its own main window and follows one order: load a program, show the pane, then run
// the syntax check, because before the check there is no drawing to examine.
class StruktogramTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { TesztKornyezet(); }

  void theMenuOpensThePaneOnTheModuleShown() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Faktorialis(k);
    TStruktogramPanel* s = k.StruktogramPanel;
    QVERIFY(s->isHidden());
    QAction* a = Mutatas(k);
    QVERIFY(a->text().remove('&') == QStringLiteral("Struktogram"));
    a->trigger();
    QVERIFY(!s->isHidden());
    // Unchecked: the pane says what it needs.
    QVERIFY(!s->Ok->isHidden());
    QCOMPARE(s->Ok->text(), QStringLiteral("A struktogram a szintaktikai ellenőrzés után rajzolható meg."));
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(s->Ok->isHidden());
    QCOMPARE(s->Struktogram().Modul, 0);
    QCOMPARE(s->Struktogram().Gyoker.Gyerekek.size(), size_t(2));
    // Changing the module tab redraws the pane from the check already done; no second check is
    // run.
    k.Algoritmus->setCurrentIndex(1);
    QCOMPARE(s->Struktogram().Modul, 1);
    QCOMPARE(QString::fromStdString(s->Struktogram().Gyoker.Gyerekek.at(0).Szoveg), QStringLiteral("F(N)"));
    QCOMPARE(s->Rajz->size(), s->Rajz->sizeHint());

    // A click on a block shows its line in the code; the nem-ág's box is the innermost there.
    const auto ag = KiemeltTeruletek(s->Elrendezes(), 1, 4);
    QCOMPARE(ag.size(), size_t(1));
    // Four pixels in from the corner, to land inside the box and not on its border.
    QTest::mouseClick(s->Rajz, Qt::LeftButton, {}, QPoint(static_cast<int>(ag[0].X + 4), static_cast<int>(ag[0].Y + 4)));
    QCOMPARE(k.Algoritmus->currentIndex(), 1);
    QCOMPARE(k.Kod(1)->KurzorSor(), 4);
    // The point (1, 1) lies in the margin around the drawing, where no line belongs: the answer is
    // -1.
    QCOMPARE(s->Rajz->SorItt(QPoint(1, 1)), -1);
  }

  // At the default window size every button of the pane is on screen and
  // inside the pane, none folded away.
  void everyButtonIsReachableAtTheDefaultSize() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    // The geometry means something only once the window is really on screen and, after the pane is
    // opened, the pending layout events have been handled.
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    Faktorialis(k);
    Mutatas(k)->trigger();
    TStruktogramPanel* s = k.StruktogramPanel;
    QApplication::processEvents();
    for (QToolButton* b : {s->btnNagyit, s->btnKicsinyit, s->btnEredeti, s->btnIgazit, s->btnSvg, s->btnPng,
                           s->btnNyomtat}) {
      QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
      // The button's place is converted to the pane's coordinates, since its parent may be a
      // widget inside the pane.
      const QRect r(b->mapTo(s, QPoint(0, 0)), b->size());
      QVERIFY2(s->rect().contains(r), qPrintable(b->objectName()));
      // Being inside is not enough: a button narrower than its size hint would have its face cut
      // off.
      QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    }
  }

  // Step mode: the block of the statement about to run is lit, in the module it runs in.
  void followsTheTraceLineInStepMode() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Faktorialis(k);
    Mutatas(k)->trigger();
    Indit(k, "mpSzintaktikaiEllenorzes");
    TStruktogramPanel* s = k.StruktogramPanel;
    // -1 means that no line is lit, the state before a run and again after it is stopped.
    QCOMPARE(s->KiemeltSor(), -1);
    Indit(k, "mpLepFuttatas");
    QCOMPARE(s->Struktogram().Modul, 0);
    QCOMPARE(s->KiemeltSor(), 0);
    for (int i = 0; i < 50 && k.Futtato().Fut && !(s->Struktogram().Modul == 1 && s->KiemeltSor() == 2); ++i)
      Indit(k, "mpLepFuttatas");
    QCOMPARE(s->Struktogram().Modul, 1);
    QCOMPARE(s->KiemeltSor(), 2);
    // The lit box is drawn in the highlight colour, another box is not.
    const auto lit = KiemeltTeruletek(s->Elrendezes(), 1, 2);
    QCOMPARE(lit.size(), size_t(1));
    // Three pixels inside the corner the colour is that of the box's fill, clear of its border
    // line.
    QCOMPARE(Kepont(s, lit[0].X + 3, lit[0].Y + 3), QColor(0xff, 0xe2, 0x7a));
    const auto masik = KiemeltTeruletek(s->Elrendezes(), 1, 4);
    QCOMPARE(masik.size(), size_t(1));
    QCOMPARE(Kepont(s, masik[0].X + 3, masik[0].Y + 3), QColor(Qt::white));
    Indit(k, "mpFutasLeallitasa");
    QCOMPARE(s->KiemeltSor(), -1);
  }

  void zoomsWithTheButtonsAndCtrlWheel() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Faktorialis(k);
    Mutatas(k)->trigger();
    Indit(k, "mpSzintaktikaiEllenorzes");
    TStruktogramPanel* s = k.StruktogramPanel;
    // The size at zoom 1.0; the last step of the test must return to exactly this.
    const QSize alap = s->Rajz->size();
    s->btnNagyit->click();
    QVERIFY(s->Rajz->width() > alap.width() && s->Rajz->height() > alap.height());
    // An angle delta of -120 is one wheel notch towards the user. It is sent twice, so that after
    // one enlarging click the zoom ends below 1.0.
    QWheelEvent le(QPointF(5, 5), s->Rajz->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(s->Rajz, &le);
    QApplication::sendEvent(s->Rajz, &le);
    QVERIFY(s->Nagyitasi() < 1.0);
    QVERIFY(s->Rajz->width() < alap.width());
    // Without Ctrl the wheel scrolls and the zoom stays.
    const double most = s->Nagyitasi();
    QWheelEvent gorget(QPointF(5, 5), s->Rajz->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(s->Rajz, &gorget);
    QCOMPARE(s->Nagyitasi(), most);
    s->btnEredeti->click();
    QCOMPARE(s->Nagyitasi(), 1.0);
    QCOMPARE(s->Rajz->size(), alap);
  }

  void fitsAWideDrawingToThePane() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    // Sixty letters in one statement make a box wider than the 300 pixel pane set below.
    Foprogram(k, {}, {"Ki:\"" + std::string(60, 'x') + "\""});
    Mutatas(k)->trigger();
    Indit(k, "mpSzintaktikaiEllenorzes");
    TStruktogramPanel* s = k.StruktogramPanel;
    // A docked pane gets its size from the main window's layout; floating, it can be resized
    // freely.
    s->setFloating(true);
    s->resize(300, 300);
    QApplication::processEvents();
    QWidget* ablak = s->findChild<QScrollArea*>()->viewport();
    // The starting condition: if the drawing already fitted, the button would have nothing to
    // prove.
    QVERIFY(s->Rajz->width() > ablak->width());
    s->btnIgazit->click();
    QVERIFY(s->Nagyitasi() < 1.0);
    QVERIFY(s->Rajz->width() <= ablak->width());
  }

  void exportsPngAndSvg() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Faktorialis(k);
    Mutatas(k)->trigger();
    Indit(k, "mpSzintaktikaiEllenorzes");
    k.Algoritmus->setCurrentIndex(1);
    TStruktogramPanel* s = k.StruktogramPanel;
    QTemporaryDir d;
    const QString png = d.filePath(QStringLiteral("f.png")), svg = d.filePath(QStringLiteral("f.svg"));
    QVERIFY(s->PngMentes(png));
    QImage kep(png);
    // At zoom 1.0 the picture is as large as the drawing asks to be, whatever part of it the pane
    // shows.
    QCOMPARE(kep.size(), s->Rajz->sizeHint());
    // Lines and text on white: the picture is not blank.
    QCOMPARE(kep.pixelColor(1, 1), QColor(Qt::white));
    const TAlakzat& cim = s->Elrendezes().Alakzatok.front();
    // Samples the left edge of the first shape at half its height, where its border runs: it must
    // be dark. For a shape at Y = 10 with H = 20 that is the pixel row 20.
    QCOMPARE(kep.pixelColor(static_cast<int>(cim.R.X), static_cast<int>(cim.R.Y + cim.R.H / 2)).lightness() < 100, true);
    QVERIFY(s->SvgMentes(svg));
    QFile f(svg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(f.readAll());
    QVERIFY(t.startsWith(QStringLiteral("<?xml")));
    QVERIFY(t.contains(QStringLiteral("<title>Struktogram: F</title>")));
    // The arrow's "<" has to be escaped in XML, so the assignment is looked for with "&lt;".
    QVERIFY(t.contains(QStringLiteral(">ER &lt;- N * F(N - 1)</text>")));
    // Printing draws the same on paper: here into a PDF file.
    QPrinter nyomtato;
    // The PDF format needs no printer on the machine that runs the test.
    nyomtato.setOutputFormat(QPrinter::PdfFormat);
    nyomtato.setOutputFileName(d.filePath(QStringLiteral("f.pdf")));
    QVERIFY(s->Nyomtatas(nyomtato));
    QFile pdf(d.filePath(QStringLiteral("f.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes, so this tells that a real document was written, not
    // just an empty file.
    QVERIFY(pdf.read(5) == "%PDF-");
    // The folder "nincs" does not exist in the temporary one: a file that cannot be written must
    // be reported by a false return value.
    QVERIFY(!s->PngMentes(d.filePath(QStringLiteral("nincs/f.png"))));
    QVERIFY(!s->SvgMentes(d.filePath(QStringLiteral("nincs/f.svg"))));
  }
};

QTEST_MAIN(StruktogramTest)
#include "Struktogram_test.moc"
