// What a run shows while it goes: the watch tree at every box and request,
// breakpoints set while a tight loop runs, the call stack pane in step mode,
// and confirmations in the status bar when the user asks for that.
#include <QElapsedTimer>
#include <QLabel>
#include <QTreeWidget>
#include <functional>

#include "KeretTeszt.h"
#include "felulet/Beallitas.h"
#include "felulet/Kodolas.h"
#include "ide/FutasVezerlo.h"
#include "ide/HivasiVerem.h"
#include "ide/IdeBeallitas.h"
#include "ide/Kepernyo4080.h"
#include "ide/Konzol.h"
#include "ide/MegfigyeloPanel.h"
#include "utasitas/Utasitas.h"

namespace {

bool Vegig(TKeretForm& k, int ms = 60000) {
  QElapsedTimer t;
  t.start();
  while (k.Futtato().Fut && !k.Futtato().LepesenkentFut && t.elapsed() < ms) QTest::qWait(5);
  return !k.Futtato().Fut;
}

// The text of a main-program variable in the variables tree ("I: 5").
QString FaErtek(TKeretForm& k, const QString& azon) {
  QTreeWidget* fa = k.MegfigyPanel->ValtFa;
  if (fa->topLevelItemCount() == 0) return {};
  QTreeWidgetItem* fo = fa->topLevelItem(0);
  for (int i = 0; i < fo->childCount(); ++i)
    if (fo->child(i)->text(0).startsWith(azon + ':')) return fo->child(i)->text(0);
  return {};
}

// Runs elotte whenever the run requests an input, then answers as before.
void KereskorIs(std::function<void()> elotte) {
  TDialogusHorgok& h = DialogusHorgok();
  auto bemenet = h.Adatbekeres;
  h.Adatbekeres = [elotte, bemenet](int t, const std::string& l) {
    elotte();
    return bemenet(t, l);
  };
}

void WatchLathato(TKeretForm& k) {
  if (!Pa(k, "mpWatch")->isChecked()) Indit(k, "mpWatch");
}


}  // namespace

class FutasLathatoTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { TesztKornyezet(); }
  void cleanup() { SikerUzenetAllapotsorbanBeallit(false); }

  // The input request and the run-time error box show the values of their
  // moment, not those of the last slice; after the error they stay.
  void watchTreeIsCurrentAtEveryRequestAndBox() {
    TUzenetNaplo n;
    n.Bemenetek = {"0"};
    TKeretForm k;
    k.show();
    WatchLathato(k);
    Foprogram(k, {{"szám", "I", "Egész", "M"}, {"szám", "A", "Egész", "M"}},
              {"I <- 0", "while I < 30000", "  I <- I + 1", "Be:A", "Ki:I DIV A"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(k.P().Program.VoltSzintEll && !k.P().Program.VoltSzintHiba);
    QStringList lattuk;
    KereskorIs([&] { lattuk << FaErtek(k, "I"); });
    TDialogusHorgok& h = DialogusHorgok();
    auto uzenet = h.Uzenet;
    h.Uzenet = [&](TUzenetFajta f, const QString& s) {
      lattuk << FaErtek(k, "I") + " " + FaErtek(k, "A");
      uzenet(f, s);
    };
    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    QCOMPARE(n.Utolso(), QStringLiteral("Futási hiba! 0-val való osztás!"));
    QCOMPARE(lattuk, QStringList({"I: 30000", "I: 30000 A: 0"}));
    QCOMPARE(FaErtek(k, "I"), QStringLiteral("I: 30000"));
  }

  // The console takes a slice's lines at once, but every request and box,
  // and the end of the run, find in it all that was printed before them.
  void consoleHoldsEveryLinePrintedBeforeARequestOrTheEnd() {
    TUzenetNaplo n;
    n.Bemenetek = {"5"};
    TKeretForm k;
    k.show();
    Foprogram(k, {{"szám", "I", "Egész", "M"}, {"szám", "A", "Egész", "M"}},
              {"for I <- 1, 700", "  Ki:I", "Be:A", "Ki:A*2"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(k.P().Program.VoltSzintEll && !k.P().Program.VoltSzintHiba);
    QString kerdeskor;
    KereskorIs([&] { kerdeskor = k.InpOut->document()->toPlainText(); });
    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    const QStringList elotte = kerdeskor.split(QLatin1Char('\n'));
    QVERIFY(elotte.size() >= 700);
    QCOMPARE(elotte.first(), QStringLiteral("1"));
    QVERIFY(elotte.contains(QStringLiteral("700")));
    const QStringList vegen = k.InpOut->document()->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(vegen.contains(QStringLiteral("10")));
    QCOMPARE(k.InpOut->Sorok(), vegen);
  }

  // The 40x80 pane too: a request finds in it what was drawn before it, the
  // end of the run all of it, in the colours it was drawn in.
  void screenPaneHoldsEveryWriteBeforeARequestOrTheEnd() {
    TUzenetNaplo n;
    n.Bemenetek = {"5"};
    TKeretForm k;
    k.show();
    Foprogram(k, {{"szám", "I", "Egész", "M"}, {"szám", "A", "Egész", "M"}},
              {"for I <- 1, 40", "  IR(\"*\", I, I)", "KARSZIN(12)", "IR(\"Egy\", 5, 1)", "Be:A", "IR(\"Ketto\", 1, 2)"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(k.P().Program.VoltSzintEll && !k.P().Program.VoltSzintHiba);
    auto blokk = [&](int i) { return k.Output4080->document()->findBlockByNumber(i).text(); };
    QString kerdeskor;
    KereskorIs([&] { kerdeskor = blokk(0); });
    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    QCOMPARE(kerdeskor, QStringLiteral("*   Egy") + QString(73, ' '));
    QCOMPARE(blokk(1), QStringLiteral("Ketto") + QString(75, ' '));
    QCOMPARE(blokk(39), QString(39, ' ') + QStringLiteral("*") + QString(40, ' '));
    QTextCursor c(k.Output4080->document()->findBlockByNumber(0));
    c.setPosition(c.block().position() + 6);
    QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::red));
    c.setPosition(c.block().position() + 1);
    QVERIFY(c.charFormat().foreground().color() != QColor(Qt::red));
  }

  // Text held back keeps its place among the lines written at once, is part
  // of the lines the pane reports, and goes with a clearing.
  void consoleTextHeldBackKeepsItsOrder() {
    TKonzol c;
    c.HozzafuzKesve(QStringLiteral("a"));
    c.UjSorKesve();
    c.HozzafuzKesve(QStringLiteral("b"));
    QCOMPARE(c.Sorok(), QStringList({"a", "b"}));
    QCOMPARE(c.document()->toPlainText(), QString());
    c.Hozzafuz(QStringLiteral("c"));
    QCOMPARE(c.document()->toPlainText(), QStringLiteral("a\nbc"));
    c.HozzafuzKesve(QStringLiteral("x"));
    c.Torles();
    QVERIFY(c.Sorok().isEmpty());
    QTest::qWait(0);
    QCOMPARE(c.document()->toPlainText(), QString());
    // Many lines go in without waiting for the event loop.
    for (int i = 0; i < 2000; ++i) {
      c.HozzafuzKesve(QString::number(i));
      c.UjSorKesve();
    }
    QVERIFY(c.document()->blockCount() > 1000);
    QCOMPARE(c.Sorok().size(), 2001);
    // Only the last lines stay.
    c.Torles();
    for (int i = 1; i <= TKonzol::kMaxSorok + 10; ++i) {
      c.HozzafuzKesve(QString::number(i));
      c.UjSorKesve();
    }
    c.Kiiras();
    const QStringList sorok = c.Sorok();
    QCOMPARE(sorok.size(), TKonzol::kMaxSorok);
    QCOMPARE(sorok.at(sorok.size() - 2), QString::number(TKonzol::kMaxSorok + 10));
  }

  // With no box at the end of the run, the tree still shows the values the
  // run ended with, not those of the last slice.
  void watchTreeShowsTheEndWithoutAnEndBox() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    WatchLathato(k);
    k.P().Program.Beall.JeloloNegyzetek[jnFutasVegeUzenet - 1] = false;
    Foprogram(k, {{"szám", "I", "Egész", "M"}}, {"I <- 0", "while I < 300000", "  I <- I + 1"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(k.P().Program.VoltSzintEll && !k.P().Program.VoltSzintHiba);
    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    QCOMPARE(FaErtek(k, "I"), QStringLiteral("I: 300000"));
  }

  // A tight loop's body is the current statement at every slice boundary; a
  // breakpoint on it can still be set, and the run stops there next time round.
  void breakpointOnTheCurrentLineOfAContinuousRun() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- 0", "while 1 = 1", "  A <- A + 1"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    Indit(k, "mpFuttatas");
    QTRY_VERIFY(k.Vezerlo().SzeletSzam() > 2);
    const TUtasitas* u = k.Futtato().AktUtasitas();
    QVERIFY(u);
    k.AktivVezerloBeallit(k.Kod(0));
    k.Kod(0)->setTextCursor(QTextCursor(k.Kod(0)->document()->findBlockByNumber(u->Sor)));
    k.MenuBeallit();
    QVERIFY(Eng(k, "mpTorespont"));
    Indit(k, "mpTorespont");
    QCOMPARE(k.P().Torespontok.Db(), 1);
    QTRY_VERIFY(k.Futtato().LepesenkentFut);
    QVERIFY(n.Volt(QStringLiteral("A futás törésponthoz ért! Átváltunk lépésenkénti futtatásba!")));
    QVERIFY(!n.Volt(QStringLiteral("Ejnye mi a szösz! A végrehajtandó utasítás töréspontja változott (TorespontValtas)!")));
    Indit(k, "mpFutasLeallitasa");
    QVERIFY(!k.Futtato().Fut);
  }

  // Step mode inside the recursion: the trace bar; the innermost call first, each with its
  // parameter's value; a click shows that call's line.
  void callStackPaneInStepMode() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Faktorialis(k);
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(k.P().Program.VoltSzintEll && !k.P().Program.VoltSzintHiba);
    Indit(k, "mpLepFuttatas");
    QVERIFY(!k.HivasiVeremPanel->isHidden());
    const auto& kepek = k.HivasiVeremPanel->Kepek();
    QCOMPARE(kepek.size(), size_t(1));
    QCOMPARE(kepek[0].ModulNev, QStringLiteral("Főprogram"));
    // The statement about to be executed has a bar across the editor.
    const auto sav = k.Kod(0)->extraSelections();
    QCOMPARE(sav.size(), 1);
    QVERIFY(sav[0].format.property(QTextFormat::FullWidthSelection).toBool());
    QCOMPARE(sav[0].cursor.blockNumber(), 0);
    for (int i = 0; i < 100 && k.Futtato().Fut && kepek.size() < 4; ++i) Indit(k, "mpLepFuttatas");
    QCOMPARE(kepek.size(), size_t(4));
    QStringList sorok;
    for (const THivasKep& h : kepek) sorok << h.ModulNev + " " + QString::number(h.Sor + 1) + " " + h.Parameterek;
    // F(1) on its header or first line; F(2) and F(3) wait on line 3; the main program on its line 1.
    QCOMPARE(sorok.mid(1), QStringList({"F 3 N: 2", "F 3 N: 3", "Főprogram 1 "}));
    QVERIFY(sorok[0].startsWith(QStringLiteral("F ")) && sorok[0].endsWith(QStringLiteral(" N: 1")));
    QCOMPARE(k.HivasiVeremPanel->Lista->topLevelItemCount(), 4);

    QTreeWidgetItem* fo = k.HivasiVeremPanel->Lista->topLevelItem(3);
    emit k.HivasiVeremPanel->Lista->itemClicked(fo, 0);
    QCOMPARE(k.Algoritmus->currentIndex(), 0);
    QCOMPARE(k.Kod(0)->KurzorSor(), 0);

    QVERIFY(k.Kod(1)->NyomkovetoSor() >= 0);
    Indit(k, "mpFutasLeallitasa");
    QCOMPARE(k.HivasiVeremPanel->Lista->topLevelItemCount(), 0);
    QCOMPARE(k.Kod(1)->NyomkovetoSor(), -1);
    QVERIFY(k.Kod(1)->extraSelections().isEmpty());
  }

  // With the setting on, "A futás befejeződött!" and "Szintaktikailag helyes
  // a projekt!" go to the status bar; errors still come in boxes.
  void confirmationsInTheStatusBar() {
    TUzenetNaplo n;
    TKeretForm k;
    Foprogram(k, {}, {"Ki:1"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    QCOMPARE(n.Utolso(), QStringLiteral("Szintaktikailag helyes a projekt!"));
    const size_t db = n.Uzenetek.size();

    SikerUzenetAllapotsorbanBeallit(true);
    Foprogram(k, {}, {"Ki:2"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    QCOMPARE(k.AllapotUzenet->text(), QStringLiteral("Szintaktikailag helyes a projekt!"));
    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    QCOMPARE(k.AllapotUzenet->text(), QStringLiteral("A futás befejeződött!"));
    QCOMPARE(n.Uzenetek.size(), db);
    Foprogram(k, {}, {"Ki:1 DIV 0"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    QCOMPARE(n.Uzenetek.size(), db + 1);
  }
};

QTEST_MAIN(FutasLathatoTest)
#include "FutasLathato_test.moc"
