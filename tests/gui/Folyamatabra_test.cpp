// The "Folyamatábra" pane: the structogram's twin beside it, drawing the
// module shown as a flowchart, lit in step mode, clickable and exportable.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>

#include "DiagramTeszt.h"
#include "KeretTeszt.h"
#include "felulet/Kodolas.h"
#include "ide/StruktogramPanel.h"
#include "struktogram/StruktogramElrendezes.h"

namespace {

QAction* Mutatas(TKeretForm& k) { return DiagramMutatas(k, "FolyamatabraMutatas"); }

QColor Kepont(TStruktogramPanel* s, double x, double y) { return DiagramKepont(s, x, y); }

// Finds the first shape of the given kind that belongs to the given source line, or null. The
// pointer leads into the layout's own list, so it is good only while that layout is unchanged.
const TAlakzat* Alak(const TElrendezes& e, TAlakFajta f, int sor) {
  for (const TAlakzat& a : e.Alakzatok)
    if (a.Fajta == f && a.Sor == sor) return &a;
  return nullptr;
}

}  // namespace

class FolyamatabraTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { TesztKornyezet(); }

  void opensBesideTheStructogramAndDrawsTheModuleShown() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Faktorialis(k);
    TStruktogramPanel* f = k.FolyamatabraPanel;
    QCOMPARE(f->Fajta(), TDiagramFajta::Folyamatabra);
    // isHidden tells whether the pane itself was hidden, whatever the state of its parents.
    QVERIFY(f->isHidden());
    QAction* a = Mutatas(k);
    QCOMPARE(a->text().remove('&'), QStringLiteral("Folyamatábra"));
    a->trigger();
    QVERIFY(!f->isHidden());
    QCOMPARE(f->Ok->text(), QStringLiteral("A folyamatábra a szintaktikai ellenőrzés után rajzolható meg."));
    // Both diagrams can be open: they share their place as tabs.
    k.findChild<QAction*>(QStringLiteral("StruktogramMutatas"))->trigger();
    QVERIFY(k.tabifiedDockWidgets(f).contains(k.StruktogramPanel));
    // The one asked for last comes to the front of the tabs.
    auto elol = [&](const QString& cim) {
      // The main window holds the tab bars of its docks as direct children; searching deeper would
      // also find tab bars inside the panes.
      for (QTabBar* t : k.findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (t->currentIndex() >= 0 && t->tabText(t->currentIndex()) == cim) return true;
      return false;
    };
    // The tab change may need the event loop, so the check is retried instead of made once.
    QTRY_VERIFY(elol(QStringLiteral("Struktogram")));
    a->trigger();
    a->trigger();
    QTRY_VERIFY(elol(QStringLiteral("Folyamatábra")));

    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(f->Ok->isHidden());
    // The pane follows the selected algorithm tab: index 1 there becomes module 1 in the diagram.
    k.Algoritmus->setCurrentIndex(1);
    QCOMPARE(f->Struktogram().Modul, 1);
    const TElrendezes& e = f->Elrendezes();
    QCOMPARE(QString::fromStdString(e.Fajta), QStringLiteral("Folyamatábra"));
    QVERIFY(Alak(e, TAlakFajta::Kezdet, 0));
    QVERIFY(Alak(e, TAlakFajta::Feltetel, 1));
    QVERIFY(Alak(e, TAlakFajta::Veg, 5));

    // A click on the diamond shows the if's line.
    f->raise();
    const TAlakzat* d = Alak(e, TAlakFajta::Feltetel, 1);
    // Layout units times the zoom give widget coordinates: X 100, W 60 and zoom 1.5 put the centre
    // at 195. Mouse positions are in logical pixels, so unlike in DiagramKepont the device pixel
    // ratio is left out.
    const QPoint kozep(static_cast<int>((d->R.X + d->R.W / 2) * f->Nagyitasi()),
                       static_cast<int>((d->R.Y + d->R.H / 2) * f->Nagyitasi()));
    QTest::mouseClick(f->Rajz, Qt::LeftButton, {}, kozep);
    QCOMPARE(k.Kod(1)->KurzorSor(), 1);
  }

  void followsTheTraceLineAndExports() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Faktorialis(k);
    Mutatas(k)->trigger();
    Indit(k, "mpSzintaktikaiEllenorzes");
    TStruktogramPanel* f = k.FolyamatabraPanel;
    Indit(k, "mpLepFuttatas");
    for (int i = 0; i < 50 && k.Futtato().Fut && !(f->Struktogram().Modul == 1 && f->KiemeltSor() == 2); ++i)
      Indit(k, "mpLepFuttatas");
    QCOMPARE(f->KiemeltSor(), 2);
    const auto lit = KiemeltTeruletek(f->Elrendezes(), 1, 2);
    QCOMPARE(lit.size(), size_t(1));
    // Sampled two units in from the corner, to fall inside the lit area and not on its edge.
    QCOMPARE(Kepont(f, lit[0].X + 2, lit[0].Y + 2), QColor(0xff, 0xe2, 0x7a));

    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("f.svg")), png = dir.filePath(QStringLiteral("f.png"));
    QVERIFY(f->SvgMentes(svg));
    QVERIFY(f->PngMentes(png));
    QFile fajl(svg);
    QVERIFY(fajl.open(QIODevice::ReadOnly));
    const QByteArray tartalom = fajl.readAll();
    QVERIFY(tartalom.contains("<title>Folyamatábra: F</title>"));
    QVERIFY(tartalom.contains("<polygon"));
    // QImage is null if the file cannot be decoded, so this proves more than that the file exists.
    QVERIFY(!QImage(png).isNull());
    // The run is still halted between two steps, so it is ended before the window is destroyed.
    Indit(k, "mpFutasLeallitasa");
  }
};

QTEST_MAIN(FolyamatabraTest)
#include "Folyamatabra_test.moc"
