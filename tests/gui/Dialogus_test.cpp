/*
 * Checks the message, question, list, ordering and progress windows in two ways. Some tests
 * construct a form directly and read its geometry, texts and button states without running it.
 * Others call the blocking functions that open a window and return its answer, so they must first
 * queue an action that answers the window from inside its own event loop. The last test goes
 * through TDialogusFelulet with hooks in place of the windows; those hooks are shared by all tests
 * and are cleared after each one.
 */
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "ide/Dialogusok.h"

namespace {

// Acts on the modal window the code under test opens next.
void ModalisAblakra(std::function<void(QWidget*)> tett) {
  // The zero-delay timer fires once an event loop runs, here that of the modal window, so this has
  // to be called before the blocking call. The action is captured by copy because this function
  // has returned by then.
  QTimer::singleShot(0, [tett] {
    QWidget* w = QApplication::activeModalWidget();
    // A failed check leaves just this lambda: the failure is recorded and the action is not run.
    QVERIFY(w);
    tett(w);
  });
}

void Kattint(QWidget* ablak, const char* gomb) {
  auto* b = ablak->findChild<QPushButton*>(gomb);
  QVERIFY(b);
  b->click();
}

QStringList Sorrend(const TSorrendForm& f) { return f.Sorrend(); }

}  // namespace

class DialogusTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after every test function. A hook may hold references to a test's local
  // variables, so none may outlive its test.
  void cleanup() { DialogusHorgok() = {}; }

  void messageBoxCaptionsByKind() {
    const struct {
      TUzenetFajta Fajta;
      const char* Cim;
    } esetek[] = {{uzFigy, "Figyelmeztetés"}, {uzHiba, "Hiba"}, {uzInf, "Információ"}};
    for (const auto& e : esetek) {
      TUzenForm f(QStringLiteral("x"), e.Fajta);
      QCOMPARE(f.windowTitle(), QString::fromUtf8(e.Cim));
    }
  }

  void oneLineMessageIsJustWideEnoughWithOkCentred() {
    TUzenForm f(QStringLiteral("A futás befejeződött!"), uzInf);
    QCOMPARE(f.lbUzenet->pos(), QPoint(64, 12));
    QVERIFY(f.lbUzenet->height() <= 40);
    // The label starts at x 64 and 22 pixels follow it: a label 150 wide gives a window 236 wide.
    QCOMPARE(f.width(), 64 + f.lbUzenet->width() + 22);
    QCOMPARE(f.btnOK->size(), QSize(65, 25));
    // Both halves are rounded down by integer division, hence the tolerance of one pixel.
    QVERIFY(qAbs(f.btnOK->x() + f.btnOK->width() / 2 - f.width() / 2) <= 1);
    QVERIFY(f.btnOK->y() >= f.lbUzenet->y() + f.lbUzenet->height());
  }

  void severalLinesMakeTheWindowTallerWithOkAboveTheBottom() {
    // The lines arrive separated by carriage returns, and the label has to hold line feeds
    // instead.
    TUzenForm f(QStringLiteral("Első sor\rMásodik sor\rHarmadik sor\rNegyedik sor"), uzHiba);
    QVERIFY(f.lbUzenet->height() > 40);
    // The 30 is split into 15 above and 15 below the button. With a label 60 high the window is
    // 127 high and the button spans 87 to 112.
    QCOMPARE(f.height(), 12 + f.lbUzenet->height() + 25 + 30);
    QCOMPARE(f.btnOK->y() + f.btnOK->height(), f.height() - 15);
    QVERIFY(f.lbUzenet->text().contains(QLatin1Char('\n')));
  }

  void stringDelimiterShowsAsDoubleQuote() {
    // Character code 1 is the string delimiter inside messages.
    TUzenForm f(QString(QChar(1)) + "abc" + QChar(1), uzFigy);
    QCOMPARE(f.lbUzenet->text(), QStringLiteral("\"abc\""));
  }

  void messageWaitsForOk() {
    // Shows that the window really opened; without it the checks in the callback could be skipped
    // unnoticed.
    bool volt = false;
    ModalisAblakra([&](QWidget* w) {
      volt = true;
      QCOMPARE(w->windowTitle(), QStringLiteral("Hiba"));
      Kattint(w, "btnOK");
    });
    UzenetAblak(QStringLiteral("Baj van!"), uzHiba);
    QVERIFY(volt);
  }

  void questionWidthFollowsButtonsOrLabel() {
    TJovahagyForm rovid(QStringLiteral("Mentsük?"));
    QCOMPARE(rovid.windowTitle(), QStringLiteral("Jóváhagyás"));
    // The minimum width, 267: the buttons start at 18, 99 and 180, and the last ends at 245.
    QCOMPARE(rovid.width(), 65 + 65 + 72 + 65);
    QCOMPARE(rovid.btnIgen->x(), 18);
    QCOMPARE(rovid.btnNem->x(), 18 + 65 + 16);
    QCOMPARE(rovid.btnMegse->x(), rovid.btnNem->x() + 65 + 16);

    TJovahagyForm hosszu(QString(QStringLiteral("Mentsük az aktuális projektet? ")).repeated(4));
    const int jobbSzel = hosszu.lbKerdes->x() + hosszu.lbKerdes->width();
    // Makes sure the text is long enough for the label, not the button row, to decide the width.
    QVERIFY(jobbSzel + 18 > 65 * 3 + 72);
    QCOMPARE(hosszu.width(), jobbSzel + 18);
    QCOMPARE(hosszu.btnIgen->x(), 18);
  }

  void questionAnswers() {
    const struct {
      std::function<void(QWidget*)> Tett;
      TValasz Valasz;
    } esetek[] = {
        {[](QWidget* w) { Kattint(w, "btnIgen"); }, TValasz::Igen},
        {[](QWidget* w) { Kattint(w, "btnNem"); }, TValasz::Nem},
        {[](QWidget* w) { Kattint(w, "btnMegse"); }, TValasz::Megse},
        {[](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, TValasz::Igen},
        {[](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, TValasz::Megse},
        {[](QWidget* w) { w->close(); }, TValasz::Megse},
    };
    for (const auto& e : esetek) {
      // Queued anew for each case, since one call answers one window. Enter counts as yes; Escape
      // and closing the window count as cancel.
      ModalisAblakra(e.Tett);
      QCOMPARE(JovahagyAblak(QStringLiteral("Mentsük az aktuális projektet?")), e.Valasz);
    }
  }

  void questionButtonsHaveMnemonics() {
    TJovahagyForm f(QStringLiteral("Mentsük az aktuális projektet?"));
    QCOMPARE(f.btnIgen->shortcut(), QKeySequence(Qt::ALT | Qt::Key_I));
    QCOMPARE(f.btnNem->shortcut(), QKeySequence(Qt::ALT | Qt::Key_N));
    QCOMPARE(f.btnMegse->shortcut(), QKeySequence(Qt::ALT | Qt::Key_M));
  }

  void choiceListSelectsFirstAndEmptyCannotBeConfirmed() {
    TValasztForm f({"egy", "kettő"}, QStringLiteral("Válasszon!"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Válasszon!"));
    QCOMPARE(f.lbValasztek->geometry(), QRect(16, 16, 165, 97));
    QCOMPARE(f.Valasztott(), 0);
    QVERIFY(f.btnOK->isEnabled());

    // With no entries there is no selection, so the index is -1 and OK stays disabled.
    TValasztForm ures({}, QStringLiteral("Üres"));
    QVERIFY(!ures.btnOK->isEnabled());
    QCOMPARE(ures.Valasztott(), -1);
  }

  void choiceResults() {
    ModalisAblakra([](QWidget* w) {
      w->findChild<QListWidget*>("lbValasztek")->setCurrentRow(2);
      Kattint(w, "btnOK");
    });
    QCOMPARE(ValasztAblak({"a", "b", "c"}, QStringLiteral("Lista")), 2);
    // Cancelling gives -1 even though the first entry is selected by default, the same result as
    // for an empty list.
    ModalisAblakra([](QWidget* w) { Kattint(w, "btnMegse"); });
    QCOMPARE(ValasztAblak({"a", "b", "c"}, QStringLiteral("Lista")), -1);
    ModalisAblakra([](QWidget* w) { Kattint(w, "btnMegse"); });
    QCOMPARE(ValasztAblak({}, QStringLiteral("Lista")), -1);
  }

  void orderingButtonsFollowTheSelection() {
    TSorrendForm f({"a", "b", "c", "d"}, QStringLiteral("Sorrend"));
    QCOMPARE(f.btnFel->geometry(), QRect(200, 31, 33, 25));
    QCOMPARE(f.btnLe->geometry(), QRect(200, 62, 33, 25));
    // The first entry is selected from the start, so it can move only down.
    QVERIFY(!f.btnFel->isEnabled());
    QVERIFY(f.btnLe->isEnabled());
    f.lbValasztek->setCurrentRow(3);
    QVERIFY(f.btnFel->isEnabled());
    QVERIFY(!f.btnLe->isEnabled());
    f.lbValasztek->setCurrentRow(1);
    QVERIFY(f.btnFel->isEnabled() && f.btnLe->isEnabled());
  }

  void orderingMoves() {
    TSorrendForm f({"a", "b", "c", "d"}, QStringLiteral("Sorrend"));
    f.lbValasztek->setCurrentRow(3);
    f.btnFel->click();
    f.btnFel->click();
    // The last entry moved up twice is third from the end, and stays selected.
    QCOMPARE(Sorrend(f), QStringList({"a", "d", "b", "c"}));
    QCOMPARE(f.lbValasztek->currentRow(), 1);
    f.btnFel->click();
    QCOMPARE(Sorrend(f), QStringList({"d", "a", "b", "c"}));
    QVERIFY(!f.btnFel->isEnabled());
    // Called directly because a click on the disabled button would do nothing; this tests the
    // method's own limit.
    f.Fel();  // at the top nothing moves
    QCOMPARE(Sorrend(f), QStringList({"d", "a", "b", "c"}));
    QCOMPARE(f.lbValasztek->currentRow(), 0);
    // Row 2 holds "b", which changes places with "c" and takes the selection along to row 3.
    f.lbValasztek->setCurrentRow(2);
    f.btnLe->click();
    QCOMPARE(Sorrend(f), QStringList({"d", "a", "c", "b"}));
    QCOMPARE(f.lbValasztek->currentRow(), 3);
    // The same limit at the bottom, again bypassing the disabled button.
    f.Le();
    QCOMPARE(Sorrend(f), QStringList({"d", "a", "c", "b"}));
    QCOMPARE(f.lbValasztek->currentRow(), 3);
  }

  void progressRunsFromZeroToMax() {
    THaladForm f(QStringLiteral("A változók fájának elkészítése"));
    QCOMPARE(f.size(), QSize(331, 17));
    f.Kezdes(10);
    QVERIFY(f.isVisible());
    QCOMPARE(f.pbHalad->minimum(), 0);
    QCOMPARE(f.pbHalad->maximum(), 10);
    QCOMPARE(f.pbHalad->value(), 0);
    // Steps are added to the current value, not set as a position: 3 and then 4 give 7.
    f.Lepes(3);
    f.Lepes(4);
    QCOMPARE(f.pbHalad->value(), 7);
    f.Elrejtes();
    QVERIFY(!f.isVisible());
  }

  void interfaceRoutesToTheWindowsAndHooks() {
    QList<QPair<TUzenetFajta, QString>> uzenetek;
    // The hooks answer in place of modal windows, which would otherwise wait for a click that
    // nobody has queued.
    DialogusHorgok().Uzenet = [&](TUzenetFajta f, const QString& s) { uzenetek.append({f, s}); };
    DialogusHorgok().Kerdes = [](const QString&) { return TValasz::Nem; };
    TDialogusFelulet f;
    f.Uzenet(uzFigy, std::string("\x01") + "x" + "\x01" + " nincs");
    QCOMPARE(uzenetek.size(), 1);
    QCOMPARE(uzenetek[0].first, uzFigy);
    // The delimiters have already become double quotes when the hook receives the text.
    QCOMPARE(uzenetek[0].second, QStringLiteral("\"x\" nincs"));
    QCOMPARE(f.Kerdes("Mentsük?"), TValasz::Nem);

    f.FolyamatKezdes("Fa", 5);
    // The progress window is looked up among the application's top-level widgets. The first match
    // is enough, as the form of the earlier test was a local and is gone.
    auto* halad = [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<THaladForm*>(w)) return h;
      return static_cast<THaladForm*>(nullptr);
    }();
    QVERIFY(halad && halad->isVisible());
    f.FolyamatLepes(4);
    QCOMPARE(halad->pbHalad->value(), 4);
    f.FolyamatVege();
    // The pointer is still used after the end of the process, so the window has to be hidden
    // there, not destroyed.
    QVERIFY(!halad->isVisible());
  }
};

QTEST_MAIN(DialogusTest)
#include "Dialogus_test.moc"
