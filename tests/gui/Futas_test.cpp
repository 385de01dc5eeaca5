// Runs inside the IDE: console input through the input dialog, breakpoints,
// stepping into subroutines and back, stopping an endless loop while the
// window stays live, the 40x80 screen and the watch tree.
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTreeWidget>

#include "KeretTeszt.h"
#include "felulet/Beallitas.h"
#include "felulet/Kodolas.h"
#include "ide/Beallitasok.h"
#include "ide/FutasVezerlo.h"
#include "ide/Kepernyo4080.h"
#include "ide/Konzol.h"
#include "ide/MegfigyeloPanel.h"

namespace {

// Waits for the run to end (the slices run from the event loop). The bound
// only keeps a broken run from hanging the suite; it measures nothing.
bool Vegig(TKeretForm& k, int ms = 60000) {
  QElapsedTimer t;
  t.start();
  while (k.Futtato().Fut && !k.Futtato().LepesenkentFut && t.elapsed() < ms) QTest::qWait(5);
  return !k.Futtato().Fut;
}

// The window shown with the checked project of long native calls, the
// window called back at every chance while a call runs.
bool HosszuHivas(TKeretForm& k) {
  k.show();
  if (!ProjektMegnyitas(k, Fixture("hosszu_hivas.txt"))) return false;
  Indit(k, "mpSzintaktikaiEllenorzes");
  k.Futtato().NativEletjelIdokoz = std::chrono::steady_clock::duration::zero();
  return true;
}

// Counts the paint events of a widget.
class TFestesSzamlalo : public QObject {
 public:
  int Db = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Db;
    return false;
  }
};

}  // namespace

class FutasTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { TesztKornyezet(); }

  void consoleInputAndOutput() {
    TUzenetNaplo n;
    n.Bemenetek = {"x", "21"};
    TKeretForm k;
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"Be:A", "Ki:A*2"});
    k.P().Program.Beall.JeloloNegyzetek[jnAutoSzintEll - 1] = true;
    k.MenuBeallit();
    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    // Each "Ki:" ends its line, so an empty line follows.
    QCOMPARE(k.InpOut->Sorok(), QStringList({"21", "42", ""}));
    QVERIFY(n.Volt(QStringLiteral("A megadott adat nem alakítható egész számmá!")));
    QCOMPARE(n.Utolso(), QStringLiteral("A futás befejeződött!"));
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Projekt1"));
    QVERIFY(Eng(k, "mpFuttatas"));
    QVERIFY(!k.Kod(0)->isReadOnly());
  }

  void cancelledInputEndsTheRunWithAnErrorLine() {
    TUzenetNaplo n;
    TKeretForm k;
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"Ki:1", "Be:A"});
    k.P().Program.Beall.JeloloNegyzetek[jnAutoSzintEll - 1] = true;
    k.MenuBeallit();
    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    QCOMPARE(n.Utolso(), QStringLiteral("Futási hiba! Adatmegadás megszakítás!"));
    QCOMPARE(SorSzine(k.Kod(0), 1), SzinQ(k.P().Program.Beall.Szinek[ssHibasSor]));
    QCOMPARE(k.P().Program.Fo().UtHibak[1], B("Futási hiba! Adatmegadás megszakítás!"));
    QVERIFY(Eng(k, "mpHibakTorlese"));
  }

  // A breakpoint on the call, F8 into the function, through a nested call and back.
  void breakpointThenStepIntoSubroutinesAndBack() {
    TUzenetNaplo n;
    n.Bemenetek = {"5"};
    TKeretForm k;
    k.show();
    QVERIFY(ProjektMegnyitas(k, Fixture("fuggvenyek.txt")));
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(k.P().Program.VoltSzintEll && !k.P().Program.VoltSzintHiba);

    // Breakpoint on "Ki:F(A)".
    k.AktivVezerloBeallit(k.Kod(0));
    QTextCursor c(k.Kod(0)->document()->findBlockByNumber(1));
    k.Kod(0)->setTextCursor(c);
    k.MenuBeallit();
    QVERIFY(Eng(k, "mpTorespont"));
    Indit(k, "mpTorespont");
    QCOMPARE(k.P().Torespontok.Db(), 1);
    const TBeallRec& b = k.P().Program.Beall;
    QCOMPARE(SorSzine(k.Kod(0), 1), SzinQ(b.Szinek[ssTorespont]));

    Indit(k, "mpFuttatas");
    QTRY_VERIFY(k.Futtato().LepesenkentFut);
    QVERIFY(n.Volt(QStringLiteral("A futás törésponthoz ért! Átváltunk lépésenkénti futtatásba!")));
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Fuggvenyek - Lépésenkénti futtatás"));
    QCOMPARE(SorSzine(k.Kod(0), 1), SzinQ(b.Szinek[ssNyomkovetes]));
    QVERIFY(Eng(k, "mpLepFuttatas"));
    QVERIFY(!Eng(k, "mpFuttatas"));  // standing on a breakpoint

    // Into F: its header line is current and its page shown.
    Indit(k, "mpLepFuttatas");
    QCOMPARE(k.Futtato().AktUtKodIndex, 1);
    QCOMPARE(k.Algoritmus->currentIndex(), 1);
    QCOMPARE(SorSzine(k.Kod(1), 0), SzinQ(b.Szinek[ssNyomkovetes]));
    QCOMPARE(SorSzine(k.Kod(0), 1), SzinQ(b.Szinek[ssTorespont]));
    QVERIFY(Eng(k, "mpFuttatas"));
    // Onward until G is entered and left, and the main program is current again.
    bool gbe = false;
    for (int i = 0; i < 10 && k.Futtato().Fut && !(gbe && k.Futtato().AktUtKodIndex == 0); ++i) {
      Indit(k, "mpLepFuttatas");
      gbe |= k.Futtato().AktUtKodIndex == 2;
    }
    QVERIFY(gbe);
    QCOMPARE(k.Futtato().AktUtKodIndex, 0);
    QCOMPARE(k.Algoritmus->currentIndex(), 0);
    Indit(k, "mpLepFuttatas");
    QVERIFY(!k.Futtato().Fut);
    QCOMPARE(k.InpOut->Sorok(), QStringList({"5", "11", ""}));
  }

  // An endless loop printing: the console grows and the window repaints while it
  // runs; "Futás leállítása" ends it within a second.
  void stoppingAnEndlessLoopKeepsTheWindowLive() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- 0", "while 1 = 1", "  A <- A + 1", "  Ki:A"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    TFestesSzamlalo festes;
    k.InpOut->viewport()->installEventFilter(&festes);
    Indit(k, "mpFuttatas");
    QVERIFY(k.Futtato().Fut);
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Projekt1 - Futtatás"));
    QVERIFY(!Eng(k, "mpFuttatas"));
    QVERIFY(Eng(k, "mpFutasLeallitasa"));
    // Several slices pass, the console takes new lines between them (its
    // oldest go once it is full) and is painted.
    QTRY_VERIFY(k.Vezerlo().SzeletSzam() > 2);
    QVERIFY(k.InpOut->document()->blockCount() > 1);
    auto utolso = [&] {
      QTextBlock b = k.InpOut->document()->lastBlock();
      return b.text().isEmpty() ? b.previous().text() : b.text();
    };
    const QString elotte = utolso();
    QVERIFY(!elotte.isEmpty());
    QTRY_VERIFY(utolso() != elotte);
    QTRY_VERIFY(festes.Db > 0);
    QVERIFY(k.Futtato().Fut);

    Indit(k, "mpFutasLeallitasa");
    QVERIFY(Vegig(k));
    QVERIFY(n.Volt(QStringLiteral("A futás leállítása megtörtént!")));
    const int sor = k.Kod(0)->textCursor().blockNumber();
    QVERIFY(sor >= 1 && sor <= 3);
    QCOMPARE(SorSzine(k.Kod(0), sor), SzinQ(k.P().Program.Beall.Szinek[ssHibasSor]));
    QCOMPARE(k.P().Program.Fo().UtHibak[sor], B("Futás leállítás!"));
    QVERIFY(Eng(k, "mpHibakTorlese"));
  }

  void colouredScreenOutput() {
    TUzenetNaplo n;
    TKeretForm k;
    Foprogram(k, {}, {"KARSZIN(12)", "IR(\"Piros\", 3, 2)", "KARSZIN(9)", "IR(\"Kék\", 78, 40)"});
    k.P().Program.Beall.JeloloNegyzetek[jnAutoSzintEll - 1] = true;
    k.MenuBeallit();
    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    QCOMPARE(k.Output4080->document()->blockCount(), 40);
    QCOMPARE(k.Output4080->Sor(2), QStringLiteral("  Piros") + QString(73, ' '));
    QCOMPARE(k.Output4080->Sor(40).right(3), QStringLiteral("Kék"));
    QCOMPARE(k.Output4080->CellaSzin(2, 3), QColor(Qt::red));
    QCOMPARE(k.Output4080->CellaSzin(40, 80), QColor(Qt::blue));
    QCOMPARE(k.Output4080->CellaSzin(2, 1), QColor(Qt::black));
    QCOMPARE(k.IO->currentWidget(), static_cast<QWidget*>(k.Output4080));
    // Clearing takes the written cells; clearing again (nothing written
    // since) leaves the blank screen as it is.
    for (int i = 0; i < 2; ++i) {
      k.Output4080->Torles();
      QCOMPARE(k.Output4080->document()->blockCount(), 40);
      QCOMPARE(k.Output4080->Sor(2), QString(80, ' '));
      QCOMPARE(k.Output4080->CellaSzin(2, 3), QColor(Qt::black));
      QCOMPARE(k.Output4080->textCursor().position(), 0);
    }
  }

  // One native evaluation (a recursive function's calls) longer than the
  // caller may wait: the window keeps itself alive meanwhile, and the call
  // runs to its end natively instead of being made again by the interpreter.
  void aLongCallRunsNativelyWhileTheWindowStaysAlive() {
    TUzenetNaplo n;
    n.Bemenetek = {"1"};
    TKeretForm k;
    QVERIFY(HosszuHivas(k));
    TFuttato& f = k.Futtato();
    f.NativTurelem = std::chrono::steady_clock::duration::zero();
    int jelek = 0;
    const std::function<void()> eletjel = f.NativEletjel;
    QVERIFY(eletjel);
    f.NativEletjel = [&] {
      ++jelek;
      eletjel();
    };
    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    QCOMPARE(k.InpOut->Sorok(), QStringList({"1", "987 987", ""}));
    QVERIFY(jelek > 0);
    QCOMPARE(n.Utolso(), QStringLiteral("A futás befejeződött!"));
  }

  // Closing the window while such a call runs stops the run first; the
  // window closes when the slice has returned.
  void closingTheWindowInsideALongCallStopsTheRunFirst() {
    TUzenetNaplo n;
    n.Bemenetek = {"1"};
    TKeretForm k;
    QVERIFY(HosszuHivas(k));
    TFuttato& f = k.Futtato();
    const std::function<void()> eletjel = f.NativEletjel;
    bool bezarva = false;
    f.NativEletjel = [&] {
      if (!bezarva) {
        bezarva = true;
        k.close();
        QVERIFY(k.isVisible());
      }
      eletjel();
    };
    Indit(k, "mpFuttatas");
    QTRY_VERIFY(!k.isVisible());
    QVERIFY(bezarva);
    QVERIFY(!k.Futtato().Fut);
    QVERIFY(n.Volt(QStringLiteral("A futás leállítása megtörtént!")));
  }

  void watchTreeShowsValuesAfterSteps() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    if (!Pa(k, "mpWatch")->isChecked()) Indit(k, "mpWatch");
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- 7", "A <- A + 1", "Ki:A"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    QTreeWidget* fa = k.MegfigyPanel->ValtFa;
    QCOMPARE(fa->topLevelItemCount(), 1);
    QCOMPARE(fa->topLevelItem(0)->text(0), QStringLiteral("Főprogram"));
    Indit(k, "mpLepFuttatas");
    Indit(k, "mpLepFuttatas");
    QCOMPARE(fa->topLevelItem(0)->child(0)->text(0), QStringLiteral("A: 7"));
    Indit(k, "mpLepFuttatas");
    QCOMPARE(fa->topLevelItem(0)->child(0)->text(0), QStringLiteral("A: 8"));
    // The constants tree: "Standard" with the key names and an empty "Saját".
    QTreeWidget* kfa = k.MegfigyPanel->KonstFa;
    QCOMPARE(kfa->topLevelItemCount(), 2);
    QCOMPARE(kfa->topLevelItem(0)->childCount(), 28);
    QCOMPARE(kfa->topLevelItem(0)->child(0)->text(0), QStringLiteral("HOME: #36"));
  }
};

QTEST_MAIN(FutasTest)
#include "Futas_test.moc"
