// The teaching panes in the window: the expression steps of the current
// statement in step mode and of a selected expression, and the trace table
// with its marking from the data table and the watch tree, its clearing and
// its CSV file.
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "KeretTeszt.h"
#include "felulet/Beallitas.h"
#include "ide/HivasiVerem.h"
#include "ide/KifLepesekPanel.h"
#include "ide/Konzol.h"
#include "ide/MegfigyeloPanel.h"
#include "ide/NyomkovetesPanel.h"
#include "ide/ValtozokRacs.h"

namespace {

// The pane's rows: each expression, then its rows indented by two spaces.
QStringList Lepesek(TKeretForm& k) {
  QStringList l;
  QTreeWidget* fa = k.KifLepesekPanel->Fa;
  for (int i = 0; i < fa->topLevelItemCount(); ++i) {
    QTreeWidgetItem* e = fa->topLevelItem(i);
    l << e->text(0);
    for (int j = 0; j < e->childCount(); ++j) l << QStringLiteral("  ") + e->child(j)->text(0);
  }
  return l;
}

// Selects the first occurrence of szoveg in the editor.
void Kijeloles(TSzerkeszto* e, const QString& szoveg) {
  const int poz = e->toPlainText().indexOf(szoveg);
  QVERIFY(poz >= 0);
  QTextCursor c(e->document());
  c.setPosition(poz);
  c.setPosition(poz + static_cast<int>(szoveg.size()), QTextCursor::KeepAnchor);
  e->setTextCursor(c);
}

QAction* MenuPont(QMenu* m, const char* nev) {
  QAction* a = m->findChild<QAction*>(QString::fromLatin1(nev));
  if (!a) qFatal("no popup item %s", nev);
  return a;
}

bool Vegig(TKeretForm& k) {
  QElapsedTimer t;
  t.start();
  while (k.Futtato().Fut && !k.Futtato().LepesenkentFut && t.elapsed() < 60000) QTest::qWait(5);
  return !k.Futtato().Fut;
}

}  // namespace

class TanitoPanelekTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { TesztKornyezet(); }

  void stepModeShowsTheStepsOfTheCurrentStatement() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Foprogram(k, {{"a", "A", "Egész", "M"}, {"b", "B", "Egész", "M"}, {"x", "X", "Egész", "M"}},
              {"A <- 3", "B <- 4", "X <- A + B * 2", "Ki:X"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(k.KifLepesekPanel->isHidden());
    // Nothing to select from before a run pauses.
    Kijeloles(k.Kod(0), QStringLiteral("B * 2"));
    QVERIFY(!MenuPont(k.Kod(0)->PopupMenu(), "pmKodKifLepesei")->isEnabled());

    Indit(k, "mpLepFuttatas");
    QVERIFY(!k.KifLepesekPanel->isHidden());
    QCOMPARE(Lepesek(k), QStringList({"3"}));
    Indit(k, "mpLepFuttatas");
    Indit(k, "mpLepFuttatas");
    QCOMPARE(k.KifLepesekPanel->Cim->text(), QStringLiteral("Főprogram, 3. sor: X <- A + B * 2"));
    QCOMPARE(Lepesek(k), QStringList({"A+B*2", "  → 3+4*2", "  → 3+8", "  → 11"}));

    // The editor's popup: a selected expression with the current values.
    Kijeloles(k.Kod(0), QStringLiteral("B * 2"));
    QAction* a = MenuPont(k.Kod(0)->PopupMenu(), "pmKodKifLepesei");
    QVERIFY(a->isEnabled());
    a->trigger();
    QCOMPARE(k.KifLepesekPanel->Cim->text(), QStringLiteral("Kijelölt kifejezés (Főprogram)"));
    QCOMPARE(Lepesek(k), QStringList({"B*2", "  → 4*2", "  → 8"}));
    QCOMPARE(k.Futtato().AktUtIndex, 2);

    Indit(k, "mpLepFuttatas");
    Indit(k, "mpLepFuttatas");
    QVERIFY(!k.Futtato().Fut);
    QVERIFY(Lepesek(k).isEmpty());
    QVERIFY(n.Uzenetek.empty() || n.Utolso() == QStringLiteral("A futás befejeződött!"));
  }

  void traceTableFromTheDataTableAndTheWatchTree() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Foprogram(k, {{"a", "A", "Egész", "M"}, {"b", "B", "Egész", "M"}},
              {"A <- 1", "B <- 5", "while A < 3", "  A <- A + 1", "Ki:\"x,y\", A"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    TNyomkovetesPanel* panel = k.NyomkovetesPanel;
    QVERIFY(panel->isHidden());

    // The data table's popup marks the row's variable and shows the pane.
    auto* racs = k.findChild<TValtozokRacs*>(QStringLiteral("ValtozokRacs"));
    QVERIFY(racs);
    racs->AktSorBeallit(1);
    QMenu* m = racs->findChild<QMenu*>(QStringLiteral("pmValtozok"));
    QVERIFY(m);
    racs->MenuAllapotBeallit();
    QAction* jelol = MenuPont(m, "pmValtozokNyomkovetes");
    QVERIFY(jelol->isEnabled());
    jelol->trigger();
    QVERIFY(!panel->isHidden());

    // The watch tree's item of B names the same kind of thing.
    if (!Pa(k, "mpWatch")->isChecked()) Indit(k, "mpWatch");
    QTreeWidget* fa = k.MegfigyPanel->ValtFa;
    int modul = -1;
    std::string nev;
    QVERIFY(panel->FaElemValtozo(fa, fa->topLevelItem(0)->child(1), modul, nev));
    QCOMPARE(modul, 0);
    QCOMPARE(QString::fromStdString(nev), QStringLiteral("B"));
    QVERIFY(!panel->FaElemValtozo(fa, fa->topLevelItem(0), modul, nev));
    panel->JelolesValtas(modul, nev);
    QCOMPARE(panel->Jeloltek->text(), QStringLiteral("Megjelölt változók: A, B"));

    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    QAbstractItemModel* modell = panel->Nezet->model();
    QCOMPARE(modell->rowCount(), 8);
    QCOMPARE(modell->columnCount(), 6);
    QCOMPARE(modell->headerData(5, Qt::Horizontal).toString(), QStringLiteral("B"));
    QCOMPARE(modell->index(1, 3).data().toString(), QStringLiteral("B <- 5"));
    QCOMPARE(modell->index(1, 5).data().toString(), QStringLiteral("5"));
    QCOMPARE(modell->index(1, 4).data().toString(), QString());

    QTemporaryDir d;
    const QString fajl = d.filePath(QStringLiteral("nyom.csv"));
    QVERIFY(panel->Mentes(fajl, true));
    QFile f(fajl);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(f.readAll());
    QVERIFY(csv.startsWith(QStringLiteral("Lépés,Modul,Sor,Utasítás,A,B\r\n1,Főprogram,1,A <- 1,1,\r\n")));
    QVERIFY(csv.contains(QStringLiteral("\"Ki:\"\"x,y\"\", A\"")));

    // The grid's item shows the mark.
    racs->MenuAllapotBeallit();
    QVERIFY(jelol->isCheckable() && jelol->isChecked());
    racs->AktSorBeallit(2);
    panel->JelolesValtas(0, "B");
    racs->MenuAllapotBeallit();
    QVERIFY(!jelol->isChecked());
    panel->JelolesValtas(0, "B");

    panel->findChild<QToolButton*>(QStringLiteral("btnNyomkovetesTorles"))->click();
    QCOMPARE(modell->rowCount(), 0);
    // Unmarking both leaves the run unobserved.
    panel->JelolesValtas(0, "A");
    panel->JelolesValtas(0, "B");
    QVERIFY(k.Futtato().LepesFigyelok.empty());
  }

  // Another project starts clean: no marked variables, no console output;
  // a run clears the last confirmation in the status bar.
  void anotherProjectStartsClean() {
    TUzenetNaplo n;
    n.KerdesValasz = TValasz::Nem;
    TKeretForm k;
    k.show();
    Foprogram(k, {{"a", "A", "Egész", "M"}}, {"A <- 1", "Ki:A"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    k.NyomkovetesPanel->JelolesValtas(0, "A");
    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    QVERIFY(!k.InpOut->toPlainText().isEmpty());
    k.AllapotUzenetMutatas(QStringLiteral("A futás befejeződött!"));
    Indit(k, "mpFuttatas");
    QVERIFY(Vegig(k));
    QCOMPARE(k.AllapotUzenet->text(), QString());

    Indit(k, "mpUjProjekt");
    QVERIFY(k.NyomkovetesPanel->Tabla.NincsJelolt());
    QCOMPARE(k.NyomkovetesPanel->Nezet->model()->rowCount(), 0);
    QVERIFY(k.Futtato().LepesFigyelok.empty());
    QVERIFY(k.InpOut->toPlainText().isEmpty());
  }

  // While the breakpoint's box is open the step-mode panes show that moment.
  void stepPanesAreFreshUnderTheBreakpointBox() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    Foprogram(k, {{"a", "A", "Egész", "M"}}, {"A <- 1", "A <- A + 1", "Ki:A"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    k.AktivVezerloBeallit(k.Kod(0));
    k.Kod(0)->setTextCursor(QTextCursor(k.Kod(0)->document()->findBlockByNumber(1)));
    k.MenuBeallit();
    Indit(k, "mpTorespont");
    size_t hivasok = 0;
    QString cim;
    DialogusHorgok().Uzenet = [&](TUzenetFajta, const QString& s) {
      if (!s.contains(QStringLiteral("törésponthoz"))) return;
      hivasok = k.HivasiVeremPanel->Kepek().size();
      cim = k.KifLepesekPanel->Cim->text();
    };
    Indit(k, "mpFuttatas");
    QTRY_VERIFY(k.Futtato().LepesenkentFut);
    QCOMPARE(hivasok, size_t(1));
    QVERIFY2(cim.contains(QStringLiteral("2. sor")), qPrintable(cim));
    Indit(k, "mpFutasLeallitasa");
  }
};

QTEST_MAIN(TanitoPanelekTest)
#include "TanitoPanelek_test.moc"
