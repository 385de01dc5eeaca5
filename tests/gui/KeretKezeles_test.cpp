// Handling the main window as a student does: dragging tabs, typing into a
// declaration dialog at once, the status bar, Qt's dialogs in Hungarian, long
// messages on a small screen, icons, mnemonics, and the errors where the
// student looks (tooltip, status bar, the "Hibák" list).
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QHeaderView>
#include <QTabBar>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>

#include "KeretTeszt.h"
#include "felulet/Beallitas.h"
#include "felulet/Kodolas.h"
#include "ide/AzMegad.h"
#include "ide/Forditas.h"
#include "ide/HibaLista.h"
#include "ide/HivasiVerem.h"
#include "ide/KifLepesekPanel.h"
#include "ide/KonstMegad.h"
#include "ide/MegfigyeloPanel.h"
#include "ide/MenuMegjelenes.h"
#include "ide/TipMegad.h"
#include "ide/ValtMegad.h"
#include "ide/ValtozokRacs.h"

namespace {

// A press on one tab, a drag with the left button to another, the release.
void Huzas(QTabBar* t, int honnan, int hova) {
  const QPoint a = t->tabRect(honnan).center();
  const QPoint b = t->tabRect(hova).center();
  auto kuld = [t](QEvent::Type tip, QPoint p, Qt::MouseButton gomb, Qt::MouseButtons gombok) {
    QMouseEvent e(tip, p, t->mapToGlobal(p), gomb, gombok, Qt::NoModifier);
    QApplication::sendEvent(t, &e);
  };
  kuld(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= 10; ++i) kuld(QEvent::MouseMove, a + (b - a) * i / 10, Qt::NoButton, Qt::LeftButton);
  kuld(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

void KetSzubrutin(TKeretForm& k) {
  Foprogram(k, {}, {"A()", "B()"});
  k.P().UjSzubrutin(B("A"), true);
  k.P().UjSzubrutin(B("B"), true);
  k.NezetFelepites();
}

}  // namespace

class KeretKezelesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { TesztKornyezet(); }

  // "Főprogram", "Konstansok", "Típusok" and "Változók" never start a drag;
  // subroutine tabs still reorder among themselves, and one dropped in front
  // of the fixed tabs goes back.
  void fixedTabsNeverMove() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    KetSzubrutin(k);
    QVERIFY(k.Algoritmus->isMovable());
    struct {
      QTabWidget* t;
      int honnan, hova;
    } const esetek[] = {{k.Algoritmus, 0, 2}, {k.Adatszerkezet, 2, 4}, {k.Adatszerkezet, 0, 3}};
    for (const auto& e : esetek) {
      QSignalSpy mozgott(e.t->tabBar(), &QTabBar::tabMoved);
      Huzas(e.t->tabBar(), e.honnan, e.hova);
      QCOMPARE(mozgott.count(), 0);
    }
    Huzas(k.Algoritmus->tabBar(), 1, 0);
    QTest::qWait(0);
    QCOMPARE(k.Algoritmus->tabText(0), QStringLiteral("Főprogram"));
    QCOMPARE(k.Adatszerkezet->tabText(2), QStringLiteral("Változók"));
    QCOMPARE(BelsoToUtf8(k.P().Program.Szubrutinok.Kulcs(0)), std::string("A"));

    QSignalSpy mozgott(k.Algoritmus->tabBar(), &QTabBar::tabMoved);
    Huzas(k.Algoritmus->tabBar(), 2, 1);
    QVERIFY(mozgott.count() > 0);
    QTRY_COMPARE(BelsoToUtf8(k.P().Program.Szubrutinok.Kulcs(0)), std::string("B"));
  }

  // Typing goes into the first field of every declaration dialog at once.
  void declarationDialogsFocusTheirFirstField() {
    TUzenetNaplo n;
    TKeretForm k;
    TProjekt& p = k.P();
    TKonstMegadForm konst(p, "", "", true);
    TTipMegadForm tip(p, "", "", true, 1);
    TValtMegadForm valt(p, "", "", "", "", true, 0);
    TAzMegadForm az(p, QStringLiteral("Új szubrutin"), 4, 0);
    const std::pair<QDialog*, QWidget*> esetek[] = {
        {&konst, konst.edAzonosito}, {&tip, tip.edAzonosito}, {&valt, valt.edFunkcio}, {&az, az.edAzonosito}};
    for (auto [d, elso] : esetek) {
      d->show();
      QVERIFY(QTest::qWaitForWindowExposed(d));
      QCOMPARE(d->focusWidget(), elso);
      QTest::keyClicks(d->focusWidget(), "X");
      QCOMPARE(qobject_cast<QLineEdit*>(elso)->text(), QStringLiteral("X"));
      d->reject();
    }
  }

  // Both status-bar panels hold their longest text whole.
  void statusBarTextsAreNotCut() {
    TKeretForm k;
    k.show();
    const QFontMetrics fm(k.AllapotPanel1->font());
    for (const char* s : {"Beszúrás", "Felülírás"})
      QVERIFY(k.AllapotPanel1->contentsRect().width() >= fm.horizontalAdvance(QString::fromUtf8(s)));
    QVERIFY(k.AllapotPanel0->contentsRect().width() >= fm.horizontalAdvance(QStringLiteral("99999:99999")));
  }

  // With the Debian translations installed, Qt's file dialogs speak Hungarian.
  void qtTextsInHungarian() {
    if (!QtForditasBetoltes(*QCoreApplication::instance()))
      QSKIP("the Hungarian Qt translations (qt6-translations-l10n) are not installed");
    QVERIFY(QCoreApplication::translate("QFileDialog", "&Open") != QStringLiteral("&Open"));
    QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QStringLiteral("Look in:"));
  }

  // A 50-line error overview fits a 768-pixel screen: a scrollable list.
  void longMessageIsAScrollableList() {
    QStringList sorok;
    for (int i = 1; i <= 50; ++i) sorok << QStringLiteral("%1. Hibás sor!").arg(i);
    TUzenForm f(sorok.join('\r'), uzHiba);
    QVERIFY(f.lbLista);
    QCOMPARE(f.lbLista->count(), 50);
    QVERIFY(f.height() < 600);
    QVERIFY(f.lbLista->verticalScrollBar()->maximum() > 0 || f.lbLista->sizeHintForRow(0) * 50 > f.lbLista->height());
    // A short message stays a label.
    TUzenForm rovid(QStringLiteral("Egy sor."), uzInf);
    QVERIFY(!rovid.lbLista);
  }

  // The choice and ordering dialogs are wide enough for their captions.
  void listDialogsShowTheirCaptions() {
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    const QString cim = QStringLiteral("Szubrutin választás");
    TValasztForm f({QStringLiteral("A")}, cim);
    QVERIFY(f.width() >= fm.horizontalAdvance(cim) + 100);
    const QString sorrend = QStringLiteral("Szubrutinok sorrendje");
    TSorrendForm s({QStringLiteral("A"), QStringLiteral("B")}, sorrend);
    QVERIFY(s.width() >= fm.horizontalAdvance(sorrend) + 100);
  }

  // Icons on the items and the buttons; box 6 switches them in the menus. At
  // the default size every run command is on the toolbar, not in "»".
  void iconsAndTheToolbarAtDefaultSize() {
    TKeretForm k;
    k.resize(720, 470);
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    auto* tb = k.findChild<QToolBar*>("Eszkoztar");
    QVERIFY(tb);
    for (QAction* a : tb->actions()) {
      if (a->isSeparator()) continue;
      QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
    }
    for (const char* nev : {"mpFuttatas", "mpLepFuttatas", "mpFutasLeallitasa", "mpSzintaktikaiEllenorzes"}) {
      QWidget* w = tb->widgetForAction(Pa(k, nev));
      QVERIFY2(w && w->isVisible(), nev);
      QVERIFY2(tb->rect().contains(w->geometry()), nev);
    }
    // The commands a student must see as enabled are drawn in colour.
    for (const char* nev : {"mpFuttatas", "mpHibakTorlese"}) {
      const QImage kep = Pa(k, nev)->icon().pixmap(22).toImage();
      bool szines = false;
      for (int y = 0; y < kep.height() && !szines; ++y)
        for (int x = 0; x < kep.width() && !szines; ++x) {
          const QColor c = kep.pixelColor(x, y);
          szines = c.alpha() > 128 && c.hsvSaturation() > 100;
        }
      QVERIFY2(szines, nev);
    }
    QVERIFY(Pa(k, "mpFuttatas")->isIconVisibleInMenu());
    MenuIkonok(k, false);
    QVERIFY(!Pa(k, "mpFuttatas")->isIconVisibleInMenu());
    QVERIFY(!Pa(k, "mpMentes")->isIconVisibleInMenu());

    // Boxes 6 and 7 saved off hold from the next start.
    const std::string fajl = k.Hely().AktBeallFajl.toStdString();
    TBeallRec r;
    QVERIFY(BeallitasOlvasas(fajl, nullptr, r));
    const TBeallRec eredeti = r;
    r.JeloloNegyzetek[jnMenuIkonok - 1] = false;
    r.JeloloNegyzetek[jnEszkoztar - 1] = false;
    QVERIFY(BeallitasIras(fajl, nullptr, r));
    {
      TKeretForm masik;
      masik.show();
      QVERIFY(masik.findChild<QToolBar*>("Eszkoztar")->isHidden());
      QVERIFY(!Pa(masik, "mpFuttatas")->isIconVisibleInMenu());
    }
    QVERIFY(BeallitasIras(fajl, nullptr, eredeti));
  }

  // Every menu and item has its own letter; Alt+letter opens a menu, F10 the bar.
  void mnemonicsOnEveryMenuAndItem() {
    TKeretForm k;
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    QString menuBetuk;
    for (QAction* ma : k.menuBar()->actions()) {
      const qsizetype i = ma->text().indexOf('&');
      QVERIFY2(i >= 0, qPrintable(ma->text()));
      QVERIFY2(!menuBetuk.contains(ma->text()[i + 1].toLower()), qPrintable(ma->text()));
      menuBetuk += ma->text()[i + 1].toLower();
      QString betuk;
      for (QAction* a : ma->menu()->actions()) {
        if (a->isSeparator()) continue;
        const qsizetype j = a->text().indexOf('&');
        QVERIFY2(j >= 0, qPrintable(a->text()));
        QVERIFY2(!betuk.contains(a->text()[j + 1].toLower()), qPrintable(a->text()));
        betuk += a->text()[j + 1].toLower();
      }
    }
    QCOMPARE(k.menuBar()->actions().first()->text(), QStringLiteral("&Fájl"));
    // The panes' popup menus too.
    for (QMenu* pm : k.findChildren<QMenu*>()) {
      if (!pm->objectName().startsWith(QStringLiteral("pm"))) continue;
      for (QAction* a : pm->actions())
        if (!a->isSeparator()) QVERIFY2(a->text().contains('&'), qPrintable(pm->objectName() + ": " + a->text()));
    }

    k.activateWindow();
    QTest::keyClick(&k, Qt::Key_F, Qt::AltModifier);
    QMenu* fajl = k.menuBar()->actions().first()->menu();
    QTRY_VERIFY(fajl->isVisible());
    fajl->close();
    QTest::keyClick(&k, Qt::Key_F10);
    QTRY_VERIFY(k.menuBar()->activeAction() != nullptr);
  }

  // After a check the message of an error line is a tooltip on the line and,
  // with the caret there, in the status bar; "Hibák" lists every error and a
  // click shows its line.
  void errorsWhereTheStudentLooks() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- 1", "Ki:1 DIV 0", "A <- 2", "Ki:B"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    const auto& hibak = k.P().Program.Fo().UtHibak;
    QVERIFY(!hibak[1].empty() && !hibak[3].empty() && hibak[2].empty());
    const QString elso = QString::fromStdString(BelsoToUtf8(hibak[1]));

    // The tooltip on line 2.
    TSzerkeszto* kod = k.Kod(0);
    const QRect r = kod->cursorRect(QTextCursor(kod->document()->findBlockByNumber(1)));
    QHelpEvent tipp(QEvent::ToolTip, r.center(), kod->viewport()->mapToGlobal(r.center()));
    QApplication::sendEvent(kod->viewport(), &tipp);
    // The hint follows the message on a line of its own.
    const QString tippSzoveg = QStringLiteral("Tipp: az osztó értéke 0");
    QTRY_VERIFY(QToolTip::text().startsWith(elso + QLatin1Char('\n') + tippSzoveg));

    // The status bar follows the caret.
    kod->setTextCursor(QTextCursor(kod->document()->findBlockByNumber(1)));
    QVERIFY(k.AllapotUzenet->text().startsWith(elso + QLatin1Char(' ') + tippSzoveg));
    kod->setTextCursor(QTextCursor(kod->document()->findBlockByNumber(2)));
    QCOMPARE(k.AllapotUzenet->text(), QString());

    // The list: both errors, a click on the second goes to line 4.
    THibaLista* l = k.HibaListaPanel;
    QVERIFY(!l->isHidden());
    QCOMPARE(l->windowTitle(), QStringLiteral("Hibák"));
    QCOMPARE(l->Db(), 2);
    QCOMPARE(l->Hely(0), (THibaHely{THibaHely::Kod, 0, 1}));
    QCOMPARE(l->Hely(1), (THibaHely{THibaHely::Kod, 0, 3}));
    QCOMPARE(l->Lista->topLevelItem(0)->text(2), elso);
    QCOMPARE(l->Lista->topLevelItem(1)->text(1), QStringLiteral("4"));
    // Each message has its hint in a row under it; a click on the hint goes to the line too.
    QCOMPARE(l->Lista->topLevelItem(0)->childCount(), 1);
    QVERIFY(l->Lista->topLevelItem(0)->child(0)->text(2).startsWith(tippSzoveg.left(10)));
    QVERIFY(l->Lista->topLevelItem(0)->isExpanded());
    QVERIFY(l->Tipp(1).startsWith(QStringLiteral("Tipp: a(z) B nincs deklarálva")));
    emit l->Lista->itemClicked(l->Lista->topLevelItem(1)->child(0), 0);
    QCOMPARE(k.Algoritmus->currentIndex(), 0);
    QCOMPARE(kod->KurzorSor(), 3);
    QVERIFY(k.AllapotUzenet->text().startsWith(QString::fromStdString(BelsoToUtf8(hibak[3])) + QStringLiteral(" Tipp: ")));

    // With hints off in the settings the messages stand alone.
    k.P().Program.Beall.Tippek = false;
    k.AllapotValtozas();
    QCOMPARE(l->Db(), 2);
    QCOMPARE(l->Lista->topLevelItem(0)->childCount(), 0);
    kod->setTextCursor(QTextCursor(kod->document()->findBlockByNumber(1)));
    QCOMPARE(k.AllapotUzenet->text(), elso);
    k.P().Program.Beall.Tippek = true;

    // Typing is refused while the errors are shown: the status bar says so
    // and names the way on.
    QCOMPARE(k.AllapotPanel1->text(), QStringLiteral("Csak olvasható"));
    QTest::keyClick(kod, Qt::Key_X);
    QCOMPARE(k.P().Forras.Fo().Kod[3], std::string("Ki:B"));
    QVERIFY2(k.AllapotUzenet->text().contains(QStringLiteral("„Hibakiemelések törlése” (Ctrl+F10)")),
             qPrintable(k.AllapotUzenet->text()));

    // Clearing the highlights keeps the list open with the check's entries
    // while they are mended; the next check refreshes it, and a list that
    // opened by itself closes once the errors are gone.
    Indit(k, "mpHibakTorlese");
    QVERIFY(!l->isHidden());
    QCOMPARE(l->Db(), 2);
    QCOMPARE(l->windowTitle(), QStringLiteral("Hibák (a legutóbbi ellenőrzésé)"));
    QCOMPARE(k.AllapotPanel1->text(), QStringLiteral("Beszúrás"));
    k.P().Forras.Fo().Kod = {"A <- 1", "Ki:1", "A <- 2", "Ki:A"};
    k.Kod(0)->Sorok(k.P().Forras.Fo().Kod);
    k.P().ModositasJelzes(true);
    Indit(k, "mpSzintaktikaiEllenorzes");
    QCOMPARE(l->Db(), 0);
    QVERIFY(l->isHidden());
    QCOMPARE(l->windowTitle(), QStringLiteral("Hibák"));
  }

  // At the default size the code stays the largest pane when the error list
  // opens, and the panes step mode opens by itself close when the run ends.
  void theCodeKeepsItsRoomAtTheDefaultSize() {
    TUzenetNaplo n;
    TKeretForm k;
    k.resize(720, 470);
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    auto kodLegnagyobb = [&k] {
      const QList<int> m = k.FoPanel->sizes();
      return m[1] >= m[0] && m[1] >= m[2];
    };
    QVERIFY(ProjektMegnyitas(k, Fixture("tobb_hiba.txt")));
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(!k.HibaListaPanel->isHidden());
    QTRY_VERIFY(kodLegnagyobb());
    QTRY_VERIFY2(k.Kod(0)->height() > 4 * k.Kod(0)->fontMetrics().height(), qPrintable(QString::number(k.Kod(0)->height()) + " " + QString::number(k.FoPanel->sizes()[0]) + " " + QString::number(k.FoPanel->sizes()[1]) + " " + QString::number(k.FoPanel->sizes()[2]) + " " + QString::number(k.HibaListaPanel->height())));
    Indit(k, "mpHibakTorlese");

    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- 1", "Ki:A"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    Indit(k, "mpLepFuttatas");
    QVERIFY(k.Futtato().Fut);
    QVERIFY(!k.HivasiVeremPanel->isHidden());
    QVERIFY(!k.KifLepesekPanel->isHidden());
    QVERIFY(k.HivasiVeremPanel->width() <= 230);
    for (int i = 0; i < 5 && k.Futtato().Fut; ++i) Indit(k, "mpLepFuttatas");
    QVERIFY(!k.Futtato().Fut);
    QVERIFY(k.HivasiVeremPanel->isHidden());
    QVERIFY(k.KifLepesekPanel->isHidden());
    QVERIFY(kodLegnagyobb());
  }

  // Narrow panes keep their captions whole: the watch panel's tabs and the
  // grid's headers.
  void captionsStayWholeInNarrowPanes() {
    TUzenetNaplo n;
    TKeretForm k;
    k.resize(720, 470);
    k.show();
    if (!Pa(k, "mpWatch")->isChecked()) Indit(k, "mpWatch");
    k.KozepSplitter->setSizes({10000, 1});
    QApplication::processEvents();
    QTabBar* fulek = k.MegfigyPanel->tabBar();
    for (int i = 0; i < fulek->count(); ++i)
      QVERIFY2(fulek->tabRect(i).width() >= fulek->fontMetrics().horizontalAdvance(fulek->tabText(i)),
               qPrintable(fulek->tabText(i)));
    TValtozokRacs* r = k.ValtozokRacs(0);
    r->resize(200, 150);
    for (int o = 0; o < r->columnCount(); ++o) {
      const QString fej = r->horizontalHeaderItem(o)->text();
      QVERIFY2(r->columnWidth(o) >= r->horizontalHeader()->fontMetrics().horizontalAdvance(fej), qPrintable(fej));
    }
  }

  // Entries of the constants text, the types text and a table go to their
  // line or row on the declaration pages.
  void errorListGoesToDeclarationsToo() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    QVERIFY(ProjektMegnyitas(k, Fixture("tobb_hiba.txt")));
    Indit(k, "mpSzintaktikaiEllenorzes");
    THibaLista* l = k.HibaListaPanel;
    int lattuk = 0;
    for (int i = 0; i < l->Db(); ++i) {
      const THibaHely h = l->Hely(i);
      emit l->Lista->itemClicked(l->Lista->topLevelItem(i), 0);
      switch (h.Fajta) {
        case THibaHely::Konstansok:
          QCOMPARE(k.Adatszerkezet->currentIndex(), 0);
          QCOMPARE(k.KonstansLeirasok->KurzorSor(), h.Sor);
          lattuk |= 1;
          break;
        case THibaHely::Tipusok:
          QCOMPARE(k.Adatszerkezet->currentIndex(), 1);
          QCOMPARE(k.TipusLeirasok->KurzorSor(), h.Sor);
          lattuk |= 2;
          break;
        case THibaHely::Racs:
          QCOMPARE(k.Adatszerkezet->currentIndex(), h.Modul + 2);
          QCOMPARE(k.ValtozokRacs(h.Modul)->currentRow(), h.Sor - 1);
          lattuk |= 4;
          break;
        case THibaHely::Kod:
          QCOMPARE(k.Algoritmus->currentIndex(), h.Modul);
          QCOMPARE(k.Kod(h.Modul)->KurzorSor(), h.Sor);
          lattuk |= 8;
          break;
      }
    }
    QCOMPARE(lattuk, 15);
  }
};

QTEST_MAIN(KeretKezelesTest)
#include "KeretKezeles_test.moc"
