// The main window: commands, enabling across the window's states, caption,
// status bar, the file commands, zoom and search.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>

#include "KeretTeszt.h"
#include "ide/Beallitasok.h"
#include "felulet/Beallitas.h"
#include "ide/Kepernyo4080.h"
#include "ide/Kereses.h"
#include "ide/Konzol.h"
#include "ide/AzMegad.h"
#include <QListWidget>
#include <QTabBar>
#include "ide/KonstMegad.h"
#include <QMenu>
#include <QTreeWidget>
#include <QMenuBar>
#include <functional>
#include "ide/MegfigyeloPanel.h"
#include "ide/ValtozokRacs.h"

// Drives a real main window through its command objects and checks what follows in the project
// data, the widgets and the recorded messages. A test builds its own window, and where a box can
// appear it first builds a TUzenetNaplo, which answers and records the boxes; being declared
// first, it outlives the window. File choices and dialogs are answered by two more global hooks,
// ProjektFajlHorog and DialogusHorog, which a test sets and puts back to null. Where a test
// changes data, selection or active pane directly, it usually calls MenuBeallit before reading
// which commands are enabled.
class KeretTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this slot once, ahead of the tests, so the throw-away home is in place before the
  // first window looks for its settings or log.
  void initTestCase() { TesztKornyezet(); }

  void commandsCarryNameCaptionShortcutAndHint() {
    TKeretForm k;
    struct {
      const char* nev;
      const char* felirat;
      const char* gyors;
      const char* masodik;  // the second shortcut, "" when none
    } const tabla[] = {
        {"mpUjProjekt", "Új projekt", "Ctrl+N", ""},
        {"mpMentesMaskent", "Mentés másként...", "Ctrl+Shift+S", ""},
        {"mpKilepes", "Kilépés", "Ctrl+Q", ""},
        {"mpVisszavonas", "Visszavonás", "Ctrl+Z", ""},
        {"mpMegis", "Mégis", "Ctrl+Y", "Ctrl+Shift+Z"},
        {"mpTorles", "Törlés", "Ctrl+Del", ""},
        {"mpKicsinyites", "Betűméret kicsinyítés", "Ctrl+K", "Ctrl+-"},
        {"mpSzintaktikaiEllenorzes", "Szintaktikai ellenőrzés", "Ctrl+F9", "Ctrl+Shift+E"},
        {"mpLepFuttatas", "Lépésenkénti futtatás", "F8", "Ctrl+Shift+L"},
        {"mpFutasLeallitasa", "Futás leállítása", "Ctrl+F2", "Ctrl+Shift+A"},
        {"mpWatch", "Megfigyelési ablak", "Ctrl+M", ""},
        {"mpNevjegy", "Névjegy", "", ""},
    };
    for (const auto& t : tabla) {
      QAction* a = Pa(k, t.nev);
      // The menus underline a letter (a mnemonic): '&' in the text.
      QCOMPARE(a->text().remove(QLatin1Char('&')), QString::fromUtf8(t.felirat));
      QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(t.gyors)));
      // The tooltip is the caption with the shortcuts in brackets: "Mégis (Ctrl+Y, Ctrl+Shift+Z)",
      // "Új projekt (Ctrl+N)", and plain "Névjegy" for a command that has no shortcut.
      QString hint = QString::fromUtf8(t.felirat);
      if (*t.masodik) {
        // value(1) gives an empty sequence when the list is too short, so a lost second shortcut
        // fails the comparison instead of reading past the end of the list.
        QCOMPARE(a->shortcuts().value(1), QKeySequence(QString::fromLatin1(t.masodik)));
        hint += QStringLiteral(" (%1, %2)").arg(QLatin1String(t.gyors), QLatin1String(t.masodik));
      } else if (*t.gyors) {
        hint += QStringLiteral(" (%1)").arg(QLatin1String(t.gyors));
      }
      QCOMPARE(a->toolTip(), hint);
    }
    // Every command of an F-key has a second shortcut without one, and no
    // shortcut belongs to two commands.
    QMap<QKeySequence, QString> foglalt;
    for (QAction* a : k.findChildren<QAction*>()) {
      if (!a->objectName().startsWith(QLatin1String("mp"))) continue;
      // A command with no shortcut starts with masik true and passes; the others must earn it with
      // a shortcut that is not on an F-key.
      bool fBillentyu = false, masik = a->shortcuts().isEmpty();
      for (const QKeySequence& s : a->shortcuts()) {
        // The lookup comes before the insert, so the message can still name the earlier owner. A
        // command that lists the same shortcut twice fails here too.
        QVERIFY2(!foglalt.contains(s), qPrintable(s.toString() + " " + a->objectName() + " " + foglalt.value(s)));
        foglalt.insert(s, a->objectName());
        // key() drops the modifiers, so Ctrl+F9 counts as an F-key just like F8, and Ctrl+Shift+E
        // is what satisfies the rule for the syntax check.
        const int kulcs = s[0].key();
        (kulcs >= Qt::Key_F1 && kulcs <= Qt::Key_F35 ? fBillentyu : masik) = true;
      }
      QVERIFY2(masik, qPrintable(a->objectName()));
    }
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Projekt1"));
  }

  // The enabling rules through the states of the window.
  void enablingFollowsTheState() {
    TUzenetNaplo n;
    TKeretForm k;
    // The jn constants are one higher than the array index, hence the -1. With the automatic check
    // off, the run commands have to wait for an explicit check; the next test covers the other
    // setting.
    k.P().Program.Beall.JeloloNegyzetek[jnAutoSzintEll - 1] = false;
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- 1", "Ki:A"});
    k.MenuBeallit();

    // Editing, unchecked: without automatic checking, no run yet.
    QVERIFY(Eng(k, "mpSzintaktikaiEllenorzes"));
    QVERIFY(!Eng(k, "mpFuttatas"));
    QVERIFY(!Eng(k, "mpLepFuttatas"));
    QVERIFY(!Eng(k, "mpHibakTorlese"));
    QVERIFY(Eng(k, "mpUjSzubrutin"));
    QVERIFY(!Eng(k, "mpFutasLeallitasa"));
    QVERIFY(!k.Kod(0)->isReadOnly());

    // Checked, clean.
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(n.Volt(QStringLiteral("Szintaktikailag helyes a projekt!")));
    // A project already checked and unchanged since cannot be checked again; the check and run
    // commands swap their states here.
    QVERIFY(!Eng(k, "mpSzintaktikaiEllenorzes"));
    QVERIFY(Eng(k, "mpFuttatas"));
    QVERIFY(Eng(k, "mpLepFuttatas"));
    QVERIFY(!Eng(k, "mpHibakTorlese"));
    QVERIFY(!k.Kod(0)->isReadOnly());

    // Stepping: F8 and F9 on, the file commands and the editors locked.
    Indit(k, "mpLepFuttatas");
    // A step returns control to the test with the run still in progress, so the locked state can
    // be examined between two steps.
    QVERIFY(k.Futtato().Fut && k.Futtato().LepesenkentFut);
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Projekt1 - Lépésenkénti futtatás"));
    QVERIFY(Eng(k, "mpLepFuttatas"));
    QVERIFY(Eng(k, "mpFuttatas"));
    QVERIFY(Eng(k, "mpFutasLeallitasa"));
    for (const char* c : {"mpUjProjekt", "mpMegnyitas", "mpMentesMaskent", "mpKilepes", "mpSzintaktikaiEllenorzes",
                          "mpUjSzubrutin", "mpBeallitasok", "mpNagyitas"})
      QVERIFY2(!Eng(k, c), c);
    QVERIFY(k.Kod(0)->isReadOnly());

    // Stopped: the run-time error shown; only the highlights can go.
    Indit(k, "mpFutasLeallitasa");
    QVERIFY(!k.Futtato().Fut);
    QVERIFY(n.Volt(QStringLiteral("A futás leállítása megtörtént!")));
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Projekt1"));
    QVERIFY(Eng(k, "mpHibakTorlese"));
    QVERIFY(!Eng(k, "mpFuttatas"));
    QVERIFY(!Eng(k, "mpUjSzubrutin"));
    QVERIFY(k.Kod(0)->isReadOnly());
    QCOMPARE(SorSzine(k.Kod(0), 0), SzinQ(k.P().Program.Beall.Szinek[ssHibasSor]));
    Indit(k, "mpHibakTorlese");
    QVERIFY(n.Volt(QStringLiteral("A hibakiemelések törlése megtörtént!")));
    QVERIFY(!Eng(k, "mpHibakTorlese"));
    // Clearing the highlights after a stopped run goes back to the checked state: running is
    // possible at once, without another check.
    QVERIFY(Eng(k, "mpFuttatas"));
    QVERIFY(!k.Kod(0)->isReadOnly());

    // Checked with errors: editors read-only, the highlight commands on.
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- ", "Ki:A"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(n.Utolso().startsWith(QStringLiteral("Szintaktikailag hibás a projekt!")));
    QVERIFY(Eng(k, "mpHibakTorlese"));
    QVERIFY(Eng(k, "mpHibakMegtekintese"));
    QVERIFY(!Eng(k, "mpFuttatas"));
    QVERIFY(!Eng(k, "mpSzintaktikaiEllenorzes"));
    QVERIFY(!Eng(k, "mpUjSzubrutin"));
    QVERIFY(k.Kod(0)->isReadOnly());
    QCOMPARE(SorSzine(k.Kod(0), 0), SzinQ(k.P().Program.Beall.Szinek[ssHibasSor]));
    Indit(k, "mpHibakTorlese");
    QVERIFY(!k.Kod(0)->isReadOnly());
    // After a failed check, clearing leads back to the unchecked state, where the check is offered
    // again, unlike the clearing after a stopped run above.
    QVERIFY(Eng(k, "mpSzintaktikaiEllenorzes"));
  }

  void automaticCheckEnablesTheRunCommandsOfAFreshProject() {
    TUzenetNaplo n;
    TKeretForm k;
    k.P().Program.Beall.JeloloNegyzetek[jnAutoSzintEll - 1] = true;
    k.MenuBeallit();
    // With the automatic check on, running is offered without a previous check. On an empty
    // project the command only reports that there is nothing to run.
    QVERIFY(Eng(k, "mpFuttatas"));
    Indit(k, "mpFuttatas");
    QVERIFY(n.Volt(QStringLiteral("Nincs mit futtatni!")));
  }

  void openingACheckWithErrorsColoursLinesAndShowsTheErrorColumn() {
    TUzenetNaplo n;
    TKeretForm k;
    QVERIFY(ProjektMegnyitas(k, Fixture("tobb_hiba.txt")));
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Tobb_hiba"));
    // Filling the editors while opening must not count as an edit by the user, or a project just
    // opened would already be marked as modified.
    QVERIFY(!k.P().Forras.VoltMod);
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(n.Utolso().startsWith(QStringLiteral("Szintaktikailag hibás a projekt!")));
    const QColor hibas = SzinQ(k.P().Program.Beall.Szinek[ssHibasSor]);
    // Every line with an error text carries the error colour, the others do not.
    const auto& hibak = k.P().Program.Fo().UtHibak;
    // Counts the faulty lines so that the loop cannot pass merely because no line had an error
    // text.
    int hibasSorok = 0;
    for (int i = 0; i < static_cast<int>(hibak.size()); ++i) {
      // SorSzine reads the format of a line's first character, and an empty line has none to read.
      if (k.P().Forras.Fo().Kod[i].empty()) continue;
      // Compares both ways: a faulty line without the colour fails, and so does a coloured line
      // without an error text.
      QCOMPARE(SorSzine(k.Kod(0), i) == hibas, !hibak[i].empty());
      hibasSorok += !hibak[i].empty();
    }
    QVERIFY(hibasSorok > 0);
    QVERIFY(k.KonstansLeirasok->isReadOnly());
    // The table with a faulty row shows "Hiba" in it.
    TValtozokRacs* r = k.ValtozokRacs(0);
    QVERIFY(r->HibaOszlopLathato());
    bool vanHiba = false;
    // Row 0 is the heading, so the data rows start at 1; column 4 is the error column, after the
    // four columns of the variable's own data.
    for (int s = 1; s < r->rowCount(); ++s) vanHiba |= r->Cella(s, 4) == QStringLiteral("Hiba");
    QVERIFY(vanHiba);
    Indit(k, "mpHibakMegtekintese");
    QVERIFY(n.Utolso().contains(QStringLiteral("Utasítás hibák (Főprogram):")));
    Indit(k, "mpHibakTorlese");
    QVERIFY(!r->HibaOszlopLathato());
    QVERIFY(!k.KonstansLeirasok->isReadOnly());
    QVERIFY(SorSzine(k.Kod(0), 0) != hibas);
  }

  void openingBuildsOnePagePerModule() {
    TUzenetNaplo n;
    TKeretForm k;
    QVERIFY(ProjektMegnyitas(k, Fixture("fuggvenyek.txt")));
    QCOMPARE(k.Algoritmus->count(), 3);
    // The data side has two pages more than the code side, and they stand in front: subroutine G
    // is code tab 2 but data tab 4. Three modules therefore give 3 code tabs and 5 data tabs.
    QCOMPARE(k.Adatszerkezet->count(), 5);
    QCOMPARE(k.Algoritmus->tabText(1), QStringLiteral("F"));
    QCOMPARE(k.Adatszerkezet->tabText(4), QStringLiteral("G"));
    QCOMPARE(k.Kod(2)->objectName(), QStringLiteral("Kod_G"));
    QCOMPARE(k.Kod(1)->Sor(0), QStringLiteral("F(X)"));
    // A new project drops them again and counts on.
    Indit(k, "mpUjProjekt");
    QCOMPARE(k.Algoritmus->count(), 1);
    // The numbering belongs to the new projects of this window: it began with Projekt1, and the
    // file opened in between did not use up a number.
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Projekt2"));
    Indit(k, "mpUjProjekt");
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - Projekt3"));
  }

  void saveAsThenOpenGivesTheSameTexts() {
    TUzenetNaplo n;
    QTemporaryDir dir;
    TKeretForm k;
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"Be:A", "  /* megjegyzés */", "Ki:A*2"});
    // Foprogram writes into the project directly, so the modification is flagged by hand; saving
    // is only offered for a modified project.
    k.P().ModositasJelzes(true);
    QVERIFY(Eng(k, "mpMentes"));
    QString valasztott = dir.filePath("proba.txt");
    QString javasoltNev;
    // The hook captures by reference, so a new value in valasztott answers the next file dialog,
    // and an empty one stands for Cancel. As it refers to locals of this test, it is reset to null
    // at the end.
    ProjektFajlHorog() = [&](bool, const QString&, const QString& javasolt) {
      javasoltNev = javasolt;
      return valasztott;
    };
    Indit(k, "mpMentesMaskent");
    QCOMPARE(javasoltNev, QStringLiteral("Projekt1.txt"));
    QVERIFY(n.Volt(QStringLiteral("A mentés megtörtént!")));
    QCOMPARE(k.windowTitle(), QStringLiteral("Brevio - proba"));
    QVERIFY(!Eng(k, "mpMentes"));

    // Any extension other than txt is refused with a message, even though the dialog itself
    // returned a name.
    valasztott = dir.filePath("proba.dat");
    Indit(k, "mpMentesMaskent");
    QCOMPARE(n.Utolso(), QStringLiteral("A kiterjesztés nem 'txt'!"));

    TKeretForm masik;
    valasztott = dir.filePath("proba.txt");
    Indit(masik, "mpMegnyitas");
    // Opening capitalises the first letter of the name in the caption, while saving kept "proba"
    // as it was typed.
    QCOMPARE(masik.windowTitle(), QStringLiteral("Brevio - Proba"));
    // The leading blanks and the comment line must come back unchanged, so the lines are compared
    // whole.
    QCOMPARE(masik.Kod(0)->Sorok(), k.P().Forras.Fo().Kod);
    QCOMPARE(masik.ValtozokRacs(0)->Cella(1, 1), QStringLiteral("A"));

    // A cancelled dialog changes nothing.
    valasztott.clear();
    Indit(masik, "mpMegnyitas");
    QCOMPARE(masik.windowTitle(), QStringLiteral("Brevio - Proba"));
    ProjektFajlHorog() = nullptr;
  }

  // The IDE saves a project in the encoding it was opened in.
  void aUtf8ProjectIsSavedInUtf8() {
    TUzenetNaplo n;
    QTemporaryDir dir;
    const QString ut = dir.filePath("u.txt");
    {
      // The inner block closes the file at its end, which writes out the buffered text before the
      // window opens it.
      QFile f(ut);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // The file is put together byte by byte: the UTF-8 byte order mark, the table heading, a
      // rule and an empty row of 86 characters, a blank line, then the code, with CR LF line ends.
      f.write(QByteArray("\xEF\xBB\xBF") +
              QStringLiteral("Funkció                         Azonosító     Típus                           Jelleg  \r\n"
                             "%1\r\n%2\r\n\r\nKi:\"árvíztűrő\"\r\n")
                  .arg(QString(86, QLatin1Char('_')), QString(86, QLatin1Char(' ')))
                  .toUtf8());
    }
    TKeretForm k;
    QVERIFY(ProjektMegnyitas(k, ut));
    QCOMPARE(k.Kod(0)->Sorok(), (std::vector<std::string>{"Ki:\"árvíztűrő\""}));
    k.P().ModositasJelzes(true);
    Indit(k, "mpMentes");
    QFile f(ut);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // The literal is split after \xBF because F is a hexadecimal digit: written together, the
    // escape would swallow the first letter of "Funkció".
    QVERIFY(b.startsWith("\xEF\xBB\xBF" "Funkci\xC3\xB3"));
    // The letters ű and ő are not in Latin-1, so they show whether the text really went out as
    // UTF-8. The CR LF line end has to survive as well.
    QVERIFY(b.contains("Ki:\"\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91\"\r\n"));
  }

  void editingCommandsFollowTheActivePane() {
    TUzenetNaplo n;
    TKeretForm k;
    Foprogram(k, {}, {"Ki:1", "Ki:2"});
    // Gives the paste command something to paste; without text on the clipboard its state would
    // depend on what was there before.
    QApplication::clipboard()->setText(QStringLiteral("x"));

    // The window is not shown in this test, so no focus events arrive and the active pane is set
    // by hand.
    k.AktivVezerloBeallit(k.Kod(0));
    k.Kod(0)->selectAll();
    k.MenuBeallit();
    for (const char* c : {"mpKereses", "mpMindentKijelol", "mpMasolas", "mpKivagas", "mpTorles", "mpBeillesztes",
                          "mpJobbraLeptet", "mpMegjegyzesbe"})
      QVERIFY2(Eng(k, c), c);
    // Neither line starts with a blank or is a comment, so there is nothing to shift left or to
    // uncomment, although the whole text is selected.
    QVERIFY(!Eng(k, "mpBalraLeptet"));
    QVERIFY(!Eng(k, "mpMegjegyzesbol"));

    k.InpOut->Hozzafuz(QStringLiteral("abc"));
    k.AktivVezerloBeallit(k.InpOut);
    k.MenuBeallit();
    QVERIFY(Eng(k, "mpKereses"));
    QVERIFY(!Eng(k, "mpMasolas"));
    k.InpOut->selectAll();
    k.MenuBeallit();
    QVERIFY(Eng(k, "mpMasolas"));
    // The console can be searched and copied from, but the commands that change text stay off
    // there even with a selection.
    for (const char* c : {"mpBeillesztes", "mpTorles", "mpJobbraLeptet", "mpBalraLeptet", "mpMegjegyzesbe",
                          "mpMegjegyzesbol"})
      QVERIFY2(!Eng(k, c), c);

    k.AktivVezerloBeallit(k.ValtozokRacs(0));
    k.MenuBeallit();
    QVERIFY(!Eng(k, "mpKereses"));
    QVERIFY(!Eng(k, "mpMasolas"));

    // The block commands act on the selected whole lines.
    k.AktivVezerloBeallit(k.Kod(0));
    QTextCursor c = k.Kod(0)->textCursor();
    c.setPosition(0);
    // The selection runs to the first position of the second line, so it holds the first line
    // together with its line break.
    c.setPosition(k.Kod(0)->document()->findBlockByNumber(1).position(), QTextCursor::KeepAnchor);
    k.Kod(0)->setTextCursor(c);
    k.MenuBeallit();
    Indit(k, "mpJobbraLeptet");
    QCOMPARE(k.P().Forras.Fo().Kod[0], std::string(" Ki:1"));
    QVERIFY(k.P().Forras.VoltMod);
    k.MenuBeallit();
    // Shifting right put one blank before "Ki:1", so there is now something to shift back.
    QVERIFY(Eng(k, "mpBalraLeptet"));
    QApplication::clipboard()->clear();
  }

  void statusBarShowsCaretOrSelection() {
    TKeretForm k;
    Foprogram(k, {}, {"Ki:1", "Ki:2", "Ki:\"abcdefghijklmnop\""});
    TSzerkeszto* sz = k.Kod(0);
    QTextCursor c = sz->textCursor();
    // Block 2 and offset 6 count from 0, while the status bar counts from 1 and pads both numbers
    // to five places: "    3:    7".
    c.setPosition(sz->document()->findBlockByNumber(2).position() + 6);
    sz->setTextCursor(c);
    k.AllapotSorFrissit(sz);
    QCOMPARE(k.AllapotPanel0->text(), QStringLiteral("    3:    7"));
    QCOMPARE(k.AllapotPanel1->text(), QStringLiteral("Beszúrás"));
    // The line has 21 characters and the caret stands at 6, so 12 more end at 18, still within the
    // line. With a selection the panel shows its length instead of the position.
    c.setPosition(c.position() + 12, QTextCursor::KeepAnchor);
    sz->setTextCursor(c);
    k.AllapotSorFrissit(sz);
    QCOMPARE(k.AllapotPanel0->text(), QStringLiteral("   12"));
    k.AllapotSorFrissit(k.InpOut);
    QCOMPARE(k.AllapotPanel1->text(), QString());
    k.AllapotSorFrissit(k.ValtozokRacs(0));
    QCOMPARE(k.AllapotPanel0->text(), QString());
  }

  void zoomStopsAtItsLimitsAndEmptiesTheConsole() {
    TUzenetNaplo n;
    TKeretForm k;
    // Starts one step below the largest size, so a single zoom reaches index 5, which is 16
    // points, and must then switch the command off.
    k.P().Program.Beall.KarMeretInd = 4;
    k.InpOut->Hozzafuz(QStringLiteral("valami"));
    k.MenuBeallit();
    Indit(k, "mpNagyitas");
    QCOMPARE(k.P().Program.Beall.KarMeretInd, 5);
    QVERIFY(k.InpOut->Sorok().isEmpty());
    QVERIFY(!Eng(k, "mpNagyitas"));
    QVERIFY(Eng(k, "mpKicsinyites"));
    QCOMPARE(k.Kod(0)->font().pointSize(), 16);
  }

  void searchHonoursDirectionAndActivePane() {
    TUzenetNaplo n;
    TKeretForm k;
    Foprogram(k, {}, {"Ki:\"alma\"", "Ki:\"Alma\""});
    k.AktivVezerloBeallit(k.Kod(0));
    k.MenuBeallit();
    Indit(k, "mpKereses");
    // The search window is not modal: the command returns while it is open, and it is found as a
    // child of the main window.
    auto* f = k.findChild<TKeresesForm*>();
    QVERIFY(f);
    f->edSzoveg->setText(QStringLiteral("Alma"));
    f->chbKisNagy->setChecked(true);
    f->btnKovetkezo->click();
    QCOMPARE(k.Kod(0)->textCursor().selectedText(), QStringLiteral("Alma"));
    QCOMPARE(k.Kod(0)->textCursor().blockNumber(), 1);
    // The search goes on from the match just selected and does not wrap round to the beginning, so
    // it finds nothing more.
    f->btnKovetkezo->click();
    QCOMPARE(n.Utolso(), QStringLiteral("Nincs találat!"));
    f->rbFel->setChecked(true);
    f->btnKovetkezo->click();
    QCOMPARE(n.Utolso(), QStringLiteral("Vissza irányban nem kereshetünk!"));
    f->rbLe->setChecked(true);
    // The active pane is changed while the search window stays open, so the target has to be
    // looked up at the click and not when the window was opened.
    k.AktivVezerloBeallit(k.ValtozokRacs(0));
    f->btnKovetkezo->click();
    QCOMPARE(n.Utolso(), QStringLiteral("Csak szövegszerkesztő vezérlőkben kereshetünk!"));
  }

  void unknownCommandIsReported() {
    TUzenetNaplo n;
    TKeretForm k;
    QAction a(QStringLiteral("x"));
    a.setObjectName("mpIsmeretlen");
    // The handler is called directly with an action the window does not own; it goes by the object
    // name, which also appears in the message.
    k.mpKezelo(&a);
    QCOMPARE(n.Uzenetek.back().first, uzInf);
    QCOMPARE(n.Utolso(), QStringLiteral("Ejnye mi a szösz! A funkció (mpIsmeretlen) még nincs megvalósítva!"));
  }

  void anOldHelpFileIsFoundBesideTheBuiltInHelp() {
    {
      TKeretForm k;
      QVERIFY(Eng(k, "mpSugo1"));  // the built-in help is always there
      QVERIFY(k.SugoFajl.isEmpty());
    }
    // The data folder contains the application name, which the window sets, so the path is asked
    // for after a window has been built.
    const QString adat = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(adat));
    const QString sugo = QDir(adat).filePath(QStringLiteral("Brevio.chm"));
    QFile f(sugo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // An empty file is enough here: it is looked for by name when the next window is built, and
    // its content plays no part.
    f.close();
    {
      TKeretForm k;
      QVERIFY(Eng(k, "mpSugo1"));
      QCOMPARE(k.SugoFajl, sugo);
    }
    QFile::remove(sugo);
  }

  void newConstantFromThePopupJoinsTextAndTree() {
    TUzenetNaplo n;
    TKeretForm k;
    // The hook answers only the dialog it knows and returns false for others; true means that the
    // dialog has been dealt with.
    DialogusHorog() = [](QDialog* d) {
      auto* f = qobject_cast<TKonstMegadForm*>(d);
      if (!f) return false;
      f->edAzonosito->setText(QStringLiteral("MAX"));
      f->edErtek->setText(QStringLiteral("100"));
      f->OkKattintas();
      return true;
    };
    QAction* uj = k.KonstansLeirasok->PopupMenu()->findChild<QAction*>("pmKonstansokUj");
    QVERIFY(uj);
    uj->trigger();
    DialogusHorog() = nullptr;
    QCOMPARE(k.P().Forras.KonstansSzoveg, std::vector<std::string>{"MAX 100"});
    QCOMPARE(k.KonstansLeirasok->Sor(0), QStringLiteral("MAX 100"));
    // The new constant has to reach three places: the project text and the editor as "MAX 100",
    // and the watch panel's tree as "MAX: 100".
    QCOMPARE(k.MegfigyPanel->KonstFa->topLevelItem(1)->child(0)->text(0), QStringLiteral("MAX: 100"));
    QVERIFY(k.P().Forras.VoltMod);
  }

  void newAndDeletedSubroutinesHaveTheirPages() {
    TUzenetNaplo n;
    TKeretForm k;
    QVERIFY(!Eng(k, "mpSzubrutintorlese"));
    for (const char* nev : {"ELSO", "MASODIK"}) {
      // A new hook is set in each round and captures the name by value, so the first dialog yields
      // ELSO and the second MASODIK.
      DialogusHorog() = [nev](QDialog* d) {
        auto* f = qobject_cast<TAzMegadForm*>(d);
        if (!f) return false;
        f->edAzonosito->setText(QString::fromLatin1(nev));
        f->OkKattintas();
        return true;
      };
      Indit(k, "mpUjSzubrutin");
    }
    DialogusHorog() = nullptr;
    QCOMPARE(k.Algoritmus->count(), 3);
    QCOMPARE(k.Adatszerkezet->tabText(4), QStringLiteral("MASODIK"));
    // The page of the subroutine just created becomes the current one.
    QCOMPARE(k.Algoritmus->currentIndex(), 2);
    QCOMPARE(k.Kod(2)->Sor(0), QStringLiteral("MASODIK()"));
    // Ordering needs at least two subroutines; once one has been deleted below, the command is off
    // again.
    QVERIFY(Eng(k, "mpSzubSorrend"));

    // Answers only the subroutine choice, recognised by its title, with the index of ELSO; other
    // choices get -1. The destructor of TUzenetNaplo resets this hook along with the rest.
    DialogusHorgok().Valaszt = [](const QStringList& l, const QString& fejlec) {
      return fejlec == QStringLiteral("Szubrutin választás") ? static_cast<int>(l.indexOf("ELSO")) : -1;
    };
    // The default answer is Nem, which would not confirm the deletion.
    n.KerdesValasz = TValasz::Igen;
    Indit(k, "mpSzubrutintorlese");
    QCOMPARE(k.Algoritmus->count(), 2);
    QCOMPARE(k.Algoritmus->tabText(1), QStringLiteral("MASODIK"));
    // MASODIK moves from index 2 to 1, and its tab text, its editor's object name and its code
    // must move together.
    QCOMPARE(k.Kod(1)->objectName(), QStringLiteral("Kod_MASODIK"));
    QCOMPARE(k.Kod(1)->Sor(0), QStringLiteral("MASODIK()"));
    QVERIFY(!Eng(k, "mpSzubSorrend"));
  }

  void reorderingSubroutinesMovesTheirPages() {
    TUzenetNaplo n;
    TKeretForm k;
    QVERIFY(ProjektMegnyitas(k, Fixture("fuggvenyek.txt")));
    DialogusHorog() = [](QDialog* d) {
      auto* f = qobject_cast<TSorrendForm*>(d);
      if (!f) return false;
      // Row 0 is F; moving it down one place turns the order F, G into G, F.
      f->lbValasztek->setCurrentRow(0);
      f->Le();
      f->accept();
      return true;
    };
    Indit(k, "mpSzubSorrend");
    DialogusHorog() = nullptr;
    QCOMPARE(k.Algoritmus->tabText(1), QStringLiteral("G"));
    QCOMPARE(k.Algoritmus->tabText(2), QStringLiteral("F"));
    QCOMPARE(k.Adatszerkezet->tabText(3), QStringLiteral("G"));
    QCOMPARE(k.Kod(2)->Sor(0), QStringLiteral("F(X)"));
    // Module 1 is now G, and its variable Y shows that the tables moved with the code and not just
    // the tab captions.
    QCOMPARE(k.ValtozokRacs(1)->Cella(1, 1), QStringLiteral("Y"));
    QVERIFY(k.P().Forras.VoltMod);
    Indit(k, "mpSzintaktikaiEllenorzes");
    QVERIFY(!k.P().Program.VoltSzintHiba);

    // Dragging the "F" code tab back to the front of the subroutines.
    Indit(k, "mpHibakTorlese");
    k.Algoritmus->tabBar()->moveTab(2, 1);
    // QTRY_COMPARE runs the event loop until the values agree, so the data tabs may follow the
    // dragged code tab with a delay.
    QTRY_COMPARE(k.Adatszerkezet->tabText(3), QStringLiteral("F"));
    QCOMPARE(k.Algoritmus->tabText(1), QStringLiteral("F"));
    QCOMPARE(k.Kod(1)->Sor(0), QStringLiteral("F(X)"));
    // The main program's tab cannot leave the front.
    k.Algoritmus->tabBar()->moveTab(0, 2);
    QTRY_COMPARE(k.Algoritmus->tabText(0), QStringLiteral("Főprogram"));
    QCOMPARE(k.Algoritmus->tabText(2), QStringLiteral("G"));
  }

  // After a check, typing one character re-enables the check and removes the
  // breakpoint colours.
  void typingAfterACheckRemovesBreakpoints() {
    TUzenetNaplo n;
    TKeretForm k;
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- 1", "Ki:A"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    k.AktivVezerloBeallit(k.Kod(0));
    k.Kod(0)->setTextCursor(QTextCursor(k.Kod(0)->document()->findBlockByNumber(1)));
    k.MenuBeallit();
    Indit(k, "mpTorespont");
    const QColor torespont = SzinQ(k.P().Program.Beall.Szinek[ssTorespont]);
    QCOMPARE(SorSzine(k.Kod(0), 1), torespont);
    // Setting a breakpoint is not an edit of the code, so the project still counts as checked.
    QVERIFY(!Eng(k, "mpSzintaktikaiEllenorzes"));
    k.Kod(0)->moveCursor(QTextCursor::End);
    // One typed character turns "Ki:A" into "Ki:A1". That outdates the check, and the breakpoints
    // disappear from the list as well as from the colours.
    QTest::keyClick(k.Kod(0), Qt::Key_1);
    QCOMPARE(k.P().Forras.Fo().Kod[1], std::string("Ki:A1"));
    QVERIFY(Eng(k, "mpSzintaktikaiEllenorzes"));
    QCOMPARE(k.P().Torespontok.Db(), 0);
    QVERIFY(SorSzine(k.Kod(0), 1) != torespont);
  }

  void watchPanelToggles() {
    TKeretForm k;
    // A child of a hidden window is never visible, so the window must be shown before the panel's
    // visibility means anything.
    k.show();
    // The test takes the panel's first state as it finds it and only expects two triggers to lead
    // back to it.
    const bool elotte = Pa(k, "mpWatch")->isChecked();
    Indit(k, "mpWatch");
    QCOMPARE(Pa(k, "mpWatch")->isChecked(), !elotte);
    QCOMPARE(k.MegfigyPanel->isVisible(), !elotte);
    Indit(k, "mpWatch");
    QCOMPARE(k.MegfigyPanel->isVisible(), elotte);
  }

  // The second shortcuts work from the keyboard: checking without Ctrl+F9,
  // zooming with Ctrl++ and Ctrl+-.
  void secondShortcutsWork() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    // Qt hands shortcuts only to the active window, so the key presses must wait until it is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&k));
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- 1", "Ki:A"});
    k.Kod(0)->setFocus();
    QTest::keyClick(k.Kod(0), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(k.P().Program.VoltSzintEll);
    Indit(k, "mpHibakTorlese");
    const int meret = k.P().Program.Beall.KarMeretInd;
    QTest::keyClick(k.Kod(0), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(k.P().Program.Beall.KarMeretInd, meret - 1);
    QTest::keyClick(k.Kod(0), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(k.P().Program.Beall.KarMeretInd, meret);

    // "Visszavonás" and "Mégis" of the Edit menu act on the editor.
    QVERIFY(!Eng(k, "mpVisszavonas"));
    k.Kod(0)->moveCursor(QTextCursor::End);
    QTest::keyClicks(k.Kod(0), "1");
    QVERIFY(Eng(k, "mpVisszavonas"));
    Indit(k, "mpVisszavonas");
    QCOMPARE(k.Kod(0)->Sorok(), (std::vector<std::string>{"A <- 1", "Ki:A"}));
    QVERIFY(Eng(k, "mpMegis"));
    Indit(k, "mpMegis");
    QCOMPARE(k.Kod(0)->Sorok(), (std::vector<std::string>{"A <- 1", "Ki:A1"}));
  }

  // A menu opened from the keyboard (F10, Alt+letter) acts on the pane that
  // had the focus: its edit and breakpoint items stay enabled.
  void menusOpenedFromTheKeyboardKeepThePanesCommands() {
    TUzenetNaplo n;
    TKeretForm k;
    k.show();
    QVERIFY(QTest::qWaitForWindowActive(&k));
    Foprogram(k, {{"szám", "A", "Egész", "M"}}, {"A <- 1", "Ki:A"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    k.Kod(0)->setFocus();
    QTextCursor c(k.Kod(0)->document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    k.Kod(0)->setTextCursor(c);
    // The focus change may still be on its way through the event loop, so the first look at the
    // enabling waits for it.
    QTRY_VERIFY(Eng(k, "mpTorespont"));
    QVERIFY(Eng(k, "mpMasolas"));
    // Two ways into the menu bar: F10 puts the focus on it, and Alt+V opens a menu by its
    // underlined letter.
    for (auto nyit : {std::function<void()>([&] { QTest::keyClick(&k, Qt::Key_F10); }),
                      std::function<void()>([&] { QTest::keyClick(k.focusWidget(), Qt::Key_V, Qt::AltModifier); })}) {
      nyit();
      QApplication::processEvents();
      QVERIFY(Eng(k, "mpTorespont"));
      QVERIFY(Eng(k, "mpMasolas"));
      QVERIFY(Eng(k, "mpMindentKijelol"));
      // An open menu is closed first, then Escape leaves the menu bar and the editor gets the
      // focus back, so the second way starts from the same state as the first.
      if (QWidget* p = QApplication::activePopupWidget()) p->close();
      QTest::keyClick(k.menuBar(), Qt::Key_Escape);
      k.Kod(0)->setFocus();
      QApplication::processEvents();
    }
  }

  // Files where the configuration and the state folder should be (a home
  // that cannot be written): the window starts, says once that it has no
  // log, and works without one.
  void startsWithoutAWritableConfigurationFolder() {
    const QStringList mappak{QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), AllapotMappa()};
    for (const QString& mappa : mappak) {
      // The folder is replaced by a plain file of the same name, so nothing can be created below
      // it. Taking away write permission would not stop a user with administrator rights.
      QDir(mappa).removeRecursively();
      QDir().mkpath(QFileInfo(mappa).absolutePath());
      QFile f(mappa);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    {
      TUzenetNaplo n;
      TKeretForm k;
      k.show();
      QTest::qWait(10);
      // Both folders are blocked, yet exactly one message may appear.
      QCOMPARE(n.Uzenetek.size(), size_t(1));
      QCOMPARE(n.Uzenetek[0].first, uzHiba);
      QVERIFY2(n.Uzenetek[0].second.contains(QStringLiteral("napló nélkül")), qPrintable(n.Uzenetek[0].second));
      Foprogram(k, {}, {"Ki:1"});
      Indit(k, "mpSzintaktikaiEllenorzes");
      QCOMPARE(n.Uzenetek.size(), size_t(2));  // only the check's own result
      QVERIFY(k.close());
    }
    // Removes the blocking files so that windows built later can create their folders again.
    for (const QString& mappa : mappak) QFile::remove(mappa);
  }

  void closingAsksTheSaveQuestionAndMegseKeepsTheWindow() {
    TUzenetNaplo n;
    TKeretForm k;
    // The question about saving is asked only with this setting on, so the test does not rely on
    // its default.
    k.P().Program.Beall.JeloloNegyzetek[jnMentesFigyelmeztetes - 1] = true;
    k.show();
    k.P().ModositasJelzes(true);
    n.KerdesValasz = TValasz::Megse;
    // close() returns false when the window refuses the close event, which is what the Megse
    // answer must lead to. Nem then closes it without saving.
    QVERIFY(!k.close());
    QVERIFY(k.isVisible());
    n.KerdesValasz = TValasz::Nem;
    QVERIFY(k.close());
  }
};

// Supplies main(): it creates the application object and runs the private slots in the order of
// their declaration. The moc output is included below because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(KeretTest)
#include "Keret_test.moc"
