// The built-in help window and the examples command.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTabWidget>
#include <QTreeWidget>

#include "KeretTeszt.h"
#include "ide/HibaLista.h"
#include "ide/PeldakAblak.h"
#include "ide/SugoAblak.h"

namespace {

// Opens the help with F1 on the word at column oszlop of the main program's
// line sor; returns the page shown.
QString F1(TKeretForm& k, int sor, int oszlop) {
  // Kod(0) is the main program's editor. The caret has to be placed before the command runs,
  // because the help page is chosen from the word or the faulty line under it.
  TSzerkeszto* sz = k.Kod(0);
  QTextCursor c(sz->document()->findBlockByNumber(sor));
  // Right moves one character per step and would run on into the next line, so oszlop must not
  // exceed the length of line sor.
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, oszlop);
  sz->setTextCursor(c);
  sz->setFocus();
  k.AktivVezerloBeallit(sz);
  Indit(k, "mpSugo1");
  auto* a = k.findChild<TSugoAblak*>(QStringLiteral("SugoAblak"));
  // The help window is looked up by object name after the command. If there is none, the empty
  // string makes the caller's QCOMPARE fail with a readable difference instead of crashing on a
  // null pointer.
  return a ? a->Bongeszo->source().toString() : QString();
}

}  // namespace

// Qt Test runs each private slot as a separate test. Those that need the main window build their
// own TKeretForm, so programs and help windows do not carry over from one test to the next.
// TSugoTartalom::Peldany() is the one help content they all read.
class SugoTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls initTestCase once, before the first test function, so the environment is in
  // place before a window is built.
  void initTestCase() { TesztKornyezet(); }

  void contentsHoldEveryPageWithItsSections() {
    const TSugoTartalom& t = TSugoTartalom::Peldany();
    QVERIFY(t.Oldalak.size() >= 10);
    for (const auto& o : t.Oldalak) {
      QVERIFY2(!o.Cim.isEmpty(), qPrintable(o.Fajl));
      QVERIFY2(!o.Szoveg.isEmpty(), qPrintable(o.Fajl));
    }
    TSugoAblak a;
    // The contents tree has one top-level item per page, so a page missing from the tree or listed
    // twice shows up here as a wrong count.
    QCOMPARE(a.tvTartalom->topLevelItemCount(), static_cast<int>(t.Oldalak.size()));
    QVERIFY(a.lbTargymutato->count() > 100);
  }

  void helpIsAlwaysThereAndF1FollowsTheCaret() {
    TUzenetNaplo n;
    TKeretForm k;
    // Checked before Foprogram puts a program in the window: the help command must not depend on
    // there being one.
    QVERIFY(Eng(k, "mpSugo1"));
    Foprogram(k, {{"adat", "S", "Sztring", "M"}, {"ciklus", "I", "Egész", "M"}},
              {"for I <- 1, 3", "  S <- COPY(S, 1, 2)", "Ki:S"});
    // Sor and Oszlop count from 0. In "  S <- COPY(S, 1, 2)" the word COPY takes columns 7 to 10,
    // so 9 is inside it and 11 is the caret position right behind the Y. Column 0 of "Ki:S" is the
    // position in front of the word.
    const struct {
      int Sor, Oszlop;
      const char* Oldal;
    } esetek[] = {
        {0, 1, "qrc:/sugo/utasitasok.html#kw-for"},
        {1, 9, "qrc:/sugo/fuggvenyek.html#kw-copy"},
        {1, 11, "qrc:/sugo/fuggvenyek.html#kw-copy"},  // just after the word
        {2, 0, "qrc:/sugo/utasitasok.html#kw-ki"},
    };
    for (const auto& e : esetek) QCOMPARE(F1(k, e.Sor, e.Oszlop), QString::fromLatin1(e.Oldal));
    // One window; a word without a page leaves it where it was.
    QCOMPARE(F1(k, 0, 4), QStringLiteral("qrc:/sugo/utasitasok.html#kw-ki"));
    // Five F1 calls have been made by now, and still a single help window belongs to the form:
    // later calls reuse the first one.
    QCOMPARE(k.findChildren<TSugoAblak*>().size(), 1);
  }

  void f1OnAFaultyLineOpensItsMessage() {
    TUzenetNaplo n;
    TKeretForm k;
    // Each line has one fault: a division by the constant 0, and COPY with a single parameter.
    // Both carets below stand on words that have help pages of their own (Ki and COPY), so the
    // test also shows that the line's message goes before the word.
    Foprogram(k, {{"adat", "S", "Sztring", "M"}}, {"Ki:1 DIV 0", "Ki:COPY(S)"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    const QUrl osztas = TSugoTartalom::Peldany().Uzenet(QStringLiteral("0-val való osztás!"));
    QCOMPARE(osztas.fileName(), QStringLiteral("uzenetek_ellenorzes.html"));
    QCOMPARE(F1(k, 0, 1), osztas.toString());
    // The message as shown names the function in brackets. The lookup must still find its entry,
    // and the result is checked for being non-empty first, since two empty addresses would compare
    // equal on the next line.
    const QUrl copy = TSugoTartalom::Peldany().Uzenet(QStringLiteral("A függvénynek (COPY) kevesebb paramétere van a kelleténél!"));
    QVERIFY(!copy.isEmpty());
    QCOMPARE(F1(k, 1, 4), copy.toString());
    // The entry of a run-time error is its cause's.
    QCOMPARE(TSugoTartalom::Peldany().Uzenet(QStringLiteral("Futási hiba! 0-val való osztás!")), osztas);
    // An unknown text gives an empty QUrl, which is how a caller can tell that there is no entry.
    QVERIFY(TSugoTartalom::Peldany().Uzenet(QStringLiteral("nincs ilyen üzenet")).isEmpty());
  }

  void messagesAsShownFindTheirEntries() {
    // Names and numbers stand where the entry has "…"; the IDE's own
    // messages and questions have entries too.
    const struct {
      const char* Uzenet;
      const char* Oldal;
    } esetek[] = {
        {"Szintaktikailag hibás kifejezés!", "uzenetek_ellenorzes.html"},
        {"Szintaktikailag hibás kifejezés (1 2)!", "uzenetek_ellenorzes.html"},
        {"Szintaktikailag hibás változóhivatkozás!", "uzenetek_ellenorzes.html"},
        {"Típuskeveredés!", "uzenetek_ellenorzes.html"},
        {"Legalább egy mezőt meg kell adni!", "uzenetek_ide.html"},
        {"Hibás érték!", "uzenetek_ide.html"},
        {"Nem található a példák mappája!", "uzenetek_ide.html"},
        {"Töröljük a szubrutint (ATLAG)?", "uzenetek_ide.html"},
        {"Nem megengedett karakter (#9) a funkció leírásában!", "uzenetek_ide.html"},
        {"Mentsük az aktuális projektet?", "uzenetek_projekt.html"},
    };
    for (const auto& e : esetek) {
      const QUrl u = TSugoTartalom::Peldany().Uzenet(QString::fromUtf8(e.Uzenet));
      // The message itself is the failure text, so a failed run names the row. The first failing
      // row ends the test, and the rows after it are not tried.
      QVERIFY2(!u.isEmpty(), e.Uzenet);
      QCOMPARE(u.fileName(), QString::fromLatin1(e.Oldal));
    }
  }

  // The error list leads to the same entry: F1 (or its popup) on an entry.
  void errorListOpensTheMessagesHelp() {
    TUzenetNaplo n;
    TKeretForm k;
    Foprogram(k, {}, {"Ki:1", "Ki:1 DIV 0"});
    Indit(k, "mpSzintaktikaiEllenorzes");
    auto* lista = k.findChild<THibaLista*>(QStringLiteral("HibaLista"));
    // "Ki:1" is correct, so only the second line gives an entry. The pointer is tested first in
    // the same condition, so a missing list fails the test instead of being dereferenced.
    QVERIFY(lista && lista->Db() == 1);
    // The action is triggered from code, without a click or key that would choose a row, so the
    // entry is made current by hand.
    lista->Lista->setCurrentItem(lista->Lista->topLevelItem(0));
    auto* sugo = lista->Lista->findChild<QAction*>(QStringLiteral("HibaListaSugo"));
    QVERIFY(sugo);
    sugo->trigger();
    auto* a = k.findChild<TSugoAblak*>(QStringLiteral("SugoAblak"));
    QVERIFY(a);
    QCOMPARE(a->Bongeszo->source(), TSugoTartalom::Peldany().Uzenet(QStringLiteral("0-val való osztás!")));
  }

  void searchListsThePagesAndSelectsTheHit() {
    TSugoAblak a;
    a.Kereses(QStringLiteral("BILLBE"));
    QVERIFY(a.lbKereses->count() >= 2);
    // The rows begin with the page title and may go on after it, hence the match on the start of
    // the text. Exactly one row may belong to this page.
    const auto talalat = a.lbKereses->findItems(QStringLiteral("Karakteres képernyő"), Qt::MatchStartsWith);
    QCOMPARE(talalat.size(), 1);
    // Emitting the list's own signal takes the place of a mouse click, so the window needs neither
    // to be shown nor to know where the row is drawn.
    emit a.lbKereses->itemClicked(talalat.first());
    QCOMPARE(a.Bongeszo->source().fileName(), QStringLiteral("kepernyo.html"));
    QCOMPARE(a.Bongeszo->textCursor().selectedText(), QStringLiteral("BILLBE"));
    a.Kereses(QStringLiteral("xyzzy"));
    // A search without hits leaves one row holding a notice, so a count of 1 alone does not mean
    // that a page was found.
    QCOMPARE(a.lbKereses->count(), 1);
    QCOMPARE(a.lbKereses->item(0)->text(), QStringLiteral("Nincs találat."));
  }

  void indexFiltersItsEntries() {
    TSugoAblak a;
    a.edTargymutato->setText(QStringLiteral("0-val való osztás"));
    int lathato = 0;
    // Filtering hides rows and does not remove them: count() stays the same, and the visible rows
    // have to be counted one by one.
    for (int i = 0; i < a.lbTargymutato->count(); ++i)
      if (!a.lbTargymutato->item(i)->isHidden()) ++lathato;
    QCOMPARE(lathato, 1);
  }

  void examplesAreCopiedNeverOverwritten() {
    const QString mappa = PeldaMappa();
    QVERIFY(!mappa.isEmpty());
    QVERIFY(PeldaProjektek(mappa).contains(QStringLiteral("hanoi.txt")));
    QVERIFY(!PeldaLeiras(QDir(mappa).filePath(QStringLiteral("hanoi.txt"))).isEmpty());
    QTemporaryDir cel;
    // The target folder does not exist yet inside the temporary one, so the first copy also has to
    // create it.
    const QString c = cel.filePath(QStringLiteral("Brevio"));
    QCOMPARE(PeldaMasolas(mappa, QStringLiteral("szovegstat.txt"), c), c + QStringLiteral("/szovegstat.txt"));
    // The project's data file and its task files come along with it, while the course description
    // tananyag.json stays behind.
    QVERIFY(QFile::exists(c + QStringLiteral("/kozmondasok.dat")));
    QVERIFY(QFile::exists(c + QStringLiteral("/feladatok/szovegstat/01.ki")));
    QVERIFY(!QFile::exists(c + QStringLiteral("/tananyag.json")));
    // The name is taken by now, so the second copy gets "_2" before the extension, and the
    // returned path tells the caller which file to open.
    QCOMPARE(PeldaMasolas(mappa, QStringLiteral("szovegstat.txt"), c), c + QStringLiteral("/szovegstat_2.txt"));
    QFile eredeti(QDir(mappa).filePath(QStringLiteral("szovegstat.txt")));
    QFile masolat(c + QStringLiteral("/szovegstat.txt"));
    // Compared after the second copy was made, and as raw bytes: the first copy must be neither
    // overwritten nor converted on the way.
    QVERIFY(eredeti.open(QIODevice::ReadOnly) && masolat.open(QIODevice::ReadOnly));
    QCOMPARE(masolat.readAll(), eredeti.readAll());
  }

  // The description is the main program's first comment, all of its lines;
  // a subroutine's comment is not.
  void exampleDescriptions() {
    const QString mappa = PeldaMappa();
    const struct {
      const char* Fajl;
      const char* Leiras;
    } esetek[] = {
        {"atlag.txt", "Átlagszámítás: beolvas legfeljebb 100 valós számot, és egy függvénnyel kiszámítja az átlagukat; "
                      "az eredményt egy eljárás írja ki."},
        {"kincskereso.txt", "Kincskereső: a nyilakkal (vagy a w, a, s, d betűkkel) mozgó @ szedje össze a $ kincseket! "
                            "Kilépés: ESC vagy q."},
        {"osszeg.txt", "Beolvas N egész számot, és kiírja az összegüket."},
    };
    for (const auto& e : esetek)
      QCOMPARE(PeldaLeiras(QDir(mappa).filePath(QString::fromUtf8(e.Fajl))), QString::fromUtf8(e.Leiras));
    QTemporaryDir d;
    QFile f(d.filePath(QStringLiteral("p.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The accented letters are single bytes, as \xf3 for ó, and the lines end in CR LF. The
    // literal is split after \xf6 because a hex escape takes every hex digit that follows, and the
    // two letters b would become part of it. The line break and blanks inside the comment must
    // come out as one space, and the second comment must not appear.
    f.write("Funkci\xf3  Azonos\xedt\xf3  T\xedpus  Jelleg\r\nFunkci\xf3 le\xedr\xe1s  A  Eg\xe9sz  M\r\n\r\n/* Egy megjegyz\xe9s,\r\n   t\xf6" "bb sorban. */\r\nKi:1\r\n/* nem */\r\n");
    // Closing writes the buffered text out, so that PeldaLeiras, which opens the file by name,
    // finds all of it.
    f.close();
    QCOMPARE(PeldaLeiras(f.fileName()), QStringLiteral("Egy megjegyzés, több sorban."));
  }

  // The gallery is the course: headings that cannot be chosen, then the
  // examples in course order under their Hungarian titles.
  void theGalleryFollowsTheCourse() {
    TPeldakForm f(PeldaMappa());
    QCOMPARE(f.lbPeldak->item(0)->text(), QStringLiteral("Sorozatszámítás"));
    QCOMPARE(f.lbPeldak->item(0)->flags(), Qt::NoItemFlags);
    // Row 0 is a heading, so the form has to start on the first row that can be chosen, without
    // any call from the test.
    QCOMPARE(f.Valasztott(), QStringLiteral("osszeg.txt"));
    QCOMPARE(f.lbPeldak->currentItem()->text().trimmed(), QStringLiteral("Számok összege"));
    QStringList sorrend;
    // Headings are told from examples by their flags alone: a row with NoItemFlags is a heading.
    for (int i = 0; i < f.lbPeldak->count(); ++i)
      if (f.lbPeldak->item(i)->flags() == Qt::NoItemFlags) sorrend << f.lbPeldak->item(i)->text();
    QVERIFY(sorrend.indexOf(QStringLiteral("Rendezések")) < sorrend.indexOf(QStringLiteral("Rekurzió")));
    QVERIFY(!sorrend.contains(QStringLiteral("Egyéb")));
    QVERIFY(f.Kivalasztas(QStringLiteral("hanoi.txt")));
    QCOMPARE(f.lbPeldak->currentItem()->text().trimmed(), QStringLiteral("Hanoi tornyai"));
  }

  void theExamplesCommandOpensACopy() {
    QTemporaryDir otthon;
    const QByteArray regiHome = qgetenv("HOME");
    // Set before the form is built and the command runs, so that the copy lands in the temporary
    // folder and not in the documents of whoever runs the test.
    qputenv("HOME", otthon.path().toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    TUzenetNaplo n;
    TKeretForm k;
    // Indit does not return while a modal dialog waits, so the dialog is answered from this hook.
    // It returns true only for the examples dialog in which hanoi.txt could be chosen; for
    // anything else it reports the dialog as not handled.
    DialogusHorog() = [](QDialog* d) {
      auto* f = qobject_cast<TPeldakForm*>(d);
      if (!f) return false;
      if (!f->Kivalasztas(QStringLiteral("hanoi.txt"))) return false;
      f->accept();
      return true;
    };
    Indit(k, "mpPeldak");
    // The hook and HOME outlive this function. Both are put back before the first check, because a
    // failing QCOMPARE returns at once and would leave them changed for the tests after it.
    DialogusHorog() = {};
    qputenv("HOME", regiHome);
    QCOMPARE(QString::fromStdString(k.P().Forras.AktProjekt), QStringLiteral("Hanoi"));
    // Besides the project's name, its folder is checked: it must be the copy under the temporary
    // home, not the installed example.
    QVERIFY2(QString::fromStdString(k.P().Program.AktDir).startsWith(otthon.path()), k.P().Program.AktDir.c_str());
    QCOMPARE(k.P().Program.Szubrutinok.Count(), 1);
  }

  // With BREVIO_SCREENSHOT_DIR set (scripts/screenshots): the help window with
  // a page open and a search result, and the examples dialog.
  void screenshots() {
    const QString mappa = qEnvironmentVariable("BREVIO_SCREENSHOT_DIR");
    if (mappa.isEmpty()) QSKIP("no BREVIO_SCREENSHOT_DIR");
    TSugoAblak a;
    a.resize(1000, 640);
    a.show();
    a.Megnyitas(TSugoTartalom::Url(QStringLiteral("utasitasok.html"), QStringLiteral("kw-for")));
    a.findChild<QTabWidget*>(QStringLiteral("pcSugo"))->setCurrentIndex(2);
    a.Kereses(QStringLiteral("ciklus"));
    a.lbKereses->setCurrentRow(0);
    // The picture is taken only once the window is on the screen, so that its layout has its final
    // size.
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    QVERIFY(a.grab().save(QDir(mappa).filePath(QStringLiteral("09_sugo.png"))));
    TPeldakForm f(PeldaMappa());
    f.lbPeldak->setCurrentRow(f.lbPeldak->count() / 2);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(f.grab().save(QDir(mappa).filePath(QStringLiteral("10_peldak.png"))));
  }
};

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The .moc file is
// included because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SugoTest)
#include "Sugo_test.moc"
