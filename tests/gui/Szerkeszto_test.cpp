// The editor: whole-line selection, block commands and their refusals, paste,
// breakpoints and marks, Insert mode and Enter, and the events-enabled flag.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <map>

#include "../core/FakeFelulet.h"
#include "ide/Kiemeles.h"
#include "ide/Szerkeszto.h"

using Sorok = std::vector<std::string>;
// Lets QVariant hold a list of lines, which addColumn<Sorok> and QFETCH need. The declaration has
// to stand at global scope, ahead of the first use of the type in a data table.
Q_DECLARE_METATYPE(Sorok)

namespace {

// QTextCursor::charFormat gives the format of the character before the cursor, hence the + 1:
// column 0 is read from position 1. The line must have a character at oszlop, otherwise the
// position falls beyond the line. Only formats stored in the document are seen, not those a
// QSyntaxHighlighter lays over it.
QTextCharFormat Formatum(const TSzerkeszto& e, int sor, int oszlop) {
  QTextCursor c(e.document());
  c.setPosition(e.SorPozicio(sor) + oszlop + 1);
  return c.charFormat();
}
// The colour of one character stands for its line in many checks. Where the line is indented or a
// keyword matters, the caller gives the column.
QColor Szin(const TSzerkeszto& e, int sor, int oszlop = 0) {
  return Formatum(e, sor, oszlop).foreground().color();
}
// Bold marks the keywords. It is checked apart from the colour, because a marked line changes its
// colour but keeps its keywords bold.
bool Felkover(const TSzerkeszto& e, int sor, int oszlop) {
  return Formatum(e, sor, oszlop).fontWeight() > QFont::Normal;
}

// The first setPosition places both anchor and caret, the second moves the caret alone, so the
// caret ends up behind the selection. A line break counts as one position: over "ab" and an empty
// line, start 0 and length 3 take "ab" with its break.
void Kijelol(TSzerkeszto& e, int kezd, int hossz) {
  QTextCursor c(e.document());
  c.setPosition(kezd);
  c.setPosition(kezd + hossz, QTextCursor::KeepAnchor);
  e.setTextCursor(c);
}
// The new cursor has no anchor of its own, so a selection made earlier is dropped as well.
void KurzorRa(TSzerkeszto& e, int sor, int oszlop) {
  QTextCursor c(e.document());
  c.setPosition(e.SorPozicio(sor) + oszlop);
  e.setTextCursor(c);
}

// A module's statements as the window would expose them: line -> breakpoint flag.
struct TUtasitasMinta {
  // A key means that a statement begins on that line; its value tells whether a breakpoint is set
  // there. A line without a key cannot take a breakpoint.
  std::map<int, bool> Torespontok;
  // Counts only the changes made through TorespontValtas. Flags given as true when the map is
  // filled are not included.
  int TorespontDb = 0;
  bool Rendben = true;  // checked without errors, no run-time error shown
  // -1 matches no line: no statement is about to be executed.
  int Vegrehajtando = -1;
  std::vector<std::string> Naplo;
  std::vector<std::string> Mutatott;

  // The functions capture this and read the fields at each call, so a test can change Rendben or
  // Vegrehajtando and the editor sees it at once. For the same reason the sample must outlive the
  // editor and must not be copied or moved after this call; the tests declare it first, so it is
  // destroyed last.
  TSzerkesztoKapcsolat Kapcsolat() {
    TSzerkesztoKapcsolat k;
    k.Szerkesztheto = [] { return true; };
    k.VoltSzintEll = [] { return true; };
    k.TorespontAllapot = [this] { return Rendben; };
    k.SorHiba = [](int sor) { return sor == 1 ? std::string("Hibás sor") : std::string(); };
    k.UtasitasKezdodik = [this](int sor) { return Torespontok.count(sor) > 0; };
    // count() comes first because operator[] would insert a missing line, and from then on
    // UtasitasKezdodik would take that line for the beginning of a statement.
    k.Torespont = [this](int sor) { return Torespontok.count(sor) > 0 && Torespontok[sor]; };
    // The result is the new state of the breakpoint, or nullopt where no statement begins; in that
    // case nothing is changed.
    k.TorespontValtas = [this](int sor) -> std::optional<bool> {
      auto it = Torespontok.find(sor);
      if (it == Torespontok.end()) return std::nullopt;
      it->second = !it->second;
      TorespontDb += it->second ? 1 : -1;
      return it->second;
    };
    k.Vegrehajtando = [this](int sor) { return sor == Vegrehajtando; };
    k.HibaMutat = [this](const std::string& h) { Mutatott.push_back(h); };
    k.Naplo = [this](const std::string& s) { Naplo.push_back(s); };
    return k;
  }
};

}  // namespace

// Each test builds its own editor from the same default settings in Beall and compares colours
// with those settings, not with fixed values. Functions ending in _data fill the table of the test
// with the same name, which Qt Test then runs once for each row.
class SzerkesztoTest : public QObject {
  Q_OBJECT

  TBeallRec Beall;
  // Turns a style index such as ssTorespont into the colour expected on the screen, through the
  // same KiemelesSzin function for all the checks.
  QColor SzinI(int i) const { return KiemelesSzin(Beall.Szinek[static_cast<size_t>(i)]); }

 private slots:
  void linesRoundTrip() {
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    // The spy is attached before the lines are loaded, otherwise the check that loading reports no
    // edit would prove nothing.
    QSignalSpy modosult(&e, &TSzerkeszto::Modosult);
    e.Sorok({"Be:A", "", "Ki:\"ő\""});
    QCOMPARE(e.Sorok(), (Sorok{"Be:A", "", "Ki:\"ő\""}));
    QCOMPARE(e.SorDb(), 3);
    // "Be:A" is 4 characters and a break, the empty line is a break alone: 5 + 1 = 6.
    QCOMPARE(e.SorPozicio(2), 6);
    QCOMPARE(modosult.count(), 0);  // loading is not an edit
    e.Sorok({});
    // A text document keeps one empty block even without text, so the editor has to tell "no
    // lines" from "one empty line" itself.
    QCOMPARE(e.SorDb(), 0);
    QVERIFY(e.Sorok().empty());
  }

  // Selection (start, length) over the lines "ab", "", "cde" (positions 0, 3, 4).
  void wholeLineSelection_data() {
    QTest::addColumn<int>("kezd");
    QTest::addColumn<int>("hossz");
    QTest::addColumn<int>("esor");  // -1: not whole lines
    QTest::addColumn<int>("usor");
    QTest::newRow("first line") << 0 << 3 << 0 << 0;
    QTest::newRow("first two lines") << 0 << 4 << 0 << 1;
    QTest::newRow("empty line alone") << 3 << 1 << 1 << 1;
    // The text is 2 + 1 + 0 + 1 + 3 = 7 positions long. The last line has no break that could be
    // selected, so reaching its end is enough.
    QTest::newRow("all, last line without its break") << 0 << 7 << 0 << 2;
    QTest::newRow("last line to the end") << 4 << 3 << 2 << 2;
    // For a line that has another after it the break must be selected too: 0 to 2 covers "ab" but
    // leaves its break out, and the selection does not count as a whole line.
    QTest::newRow("line without its break") << 0 << 2 << -1 << -1;
    QTest::newRow("starts inside a line") << 1 << 3 << -1 << -1;
    // Position 5 lies between the "c" and the "d" of the last line, so two complete lines before
    // it do not help: one partly selected line spoils the whole selection.
    QTest::newRow("ends inside a line") << 0 << 5 << -1 << -1;
    QTest::newRow("nothing selected") << 3 << 0 << -1 << -1;
  }
  void wholeLineSelection() {
    QFETCH(int, kezd);
    QFETCH(int, hossz);
    QFETCH(int, esor);
    QFETCH(int, usor);
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok({"ab", "", "cde"});
    Kijelol(e, kezd, hossz);
    int s = -1, u = -1;
    QCOMPARE(e.EgeszSorKijeloles(s, u), esor >= 0);
    // The two output values are looked at only after a true result; for a refused selection the
    // test expects nothing of them.
    if (esor >= 0) {
      QCOMPARE(s, esor);
      QCOMPARE(u, usor);
    }
  }

  void blockCommands_data() {
    // The command is kept in the table as an int, and blockCommands casts it back to
    // TBlokkParancs.
    QTest::addColumn<int>("parancs");
    QTest::addColumn<Sorok>("elotte");
    QTest::addColumn<int>("esor");
    QTest::addColumn<int>("usor");
    // Because an empty list stands for a refusal, no row can describe a command that should leave
    // the editor without lines.
    QTest::addColumn<Sorok>("utana");  // empty: refused
    using P = TBlokkParancs;
    // Indenting by block adds one blank to each line, whereas the Tab key in indentationKeys works
    // with two.
    QTest::newRow("indent two lines") << int(P::JobbraLeptet) << Sorok{"ab", "  cd", "ef"} << 0 << 1
                                      << Sorok{" ab", "   cd", "ef"};
    QTest::newRow("indent the last line") << int(P::JobbraLeptet) << Sorok{"ab", "cd"} << 1 << 1
                                          << Sorok{"ab", " cd"};
    QTest::newRow("outdent") << int(P::BalraLeptet) << Sorok{"x", "  a", " b"} << 1 << 2
                             << Sorok{"x", " a", "b"};
    // A command applies to all the selected lines or to none. The first line could lose its blank,
    // but the empty one cannot, so " a" must stay as it is.
    QTest::newRow("outdent refused: empty line") << int(P::BalraLeptet) << Sorok{" a", "", " b"} << 0 << 1
                                                 << Sorok{};
    QTest::newRow("outdent refused: no blank") << int(P::BalraLeptet) << Sorok{" a", "b"} << 0 << 1
                                               << Sorok{};
    QTest::newRow("comment") << int(P::Megjegyzesbe) << Sorok{"a", "", "c"} << 0 << 1
                             << Sorok{"/*a*/", "/**/", "c"};
    QTest::newRow("uncomment") << int(P::Megjegyzesbol) << Sorok{"/*a*/", "/**/", "x"} << 0 << 1
                               << Sorok{"a", "", "x"};
    QTest::newRow("uncomment refused: not closed") << int(P::Megjegyzesbol) << Sorok{"/*a*/", "/*b"} << 0 << 1
                                                   << Sorok{};
    QTest::newRow("uncomment refused: too short") << int(P::Megjegyzesbol) << Sorok{"/*/"} << 0 << 0
                                                  << Sorok{};
  }
  void blockCommands() {
    QFETCH(int, parancs);
    QFETCH(Sorok, elotte);
    QFETCH(int, esor);
    QFETCH(int, usor);
    QFETCH(Sorok, utana);
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok(elotte);
    QSignalSpy modosult(&e, &TSzerkeszto::Modosult);
    const int vege = usor + 1 < e.SorDb() ? e.SorPozicio(usor + 1) : e.SorPozicio(usor) + int(e.Sor(usor).size());
    Kijelol(e, e.SorPozicio(esor), vege - e.SorPozicio(esor));

    const auto p = static_cast<TBlokkParancs>(parancs);
    const bool vart = !utana.empty();
    // The query must agree with the command run below it: whatever it allows has to succeed, and
    // whatever it denies has to fail.
    QCOMPARE(e.BlokkParancsLehet(p), vart);
    bool sikerult = false;
    switch (p) {
      case TBlokkParancs::JobbraLeptet: sikerult = e.JobbraLeptet(); break;
      case TBlokkParancs::BalraLeptet: sikerult = e.BalraLeptet(); break;
      case TBlokkParancs::Megjegyzesbe: sikerult = e.Megjegyzesbe(); break;
      case TBlokkParancs::Megjegyzesbol: sikerult = e.Megjegyzesbol(); break;
    }
    QCOMPARE(sikerult, vart);
    QCOMPARE(e.Sorok(), vart ? utana : elotte);
    // However many lines a block has, the change is reported once; a refused command reports
    // nothing.
    QCOMPARE(modosult.count(), vart ? 1 : 0);
    // The selection still covers the same lines.
    int s = -1, u = -1;
    // Checked after a refusal too. Keeping the lines selected lets the user repeat a command on
    // the same block.
    QVERIFY(e.EgeszSorKijeloles(s, u));
    QCOMPARE(s, esor);
    QCOMPARE(u, usor);
  }

  void blockCommandsNeedWholeLines() {
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok({" /*a*/", " /*b*/"});
    Kijelol(e, 1, 12);  // from inside the first line to the end
    for (auto p : {TBlokkParancs::JobbraLeptet, TBlokkParancs::BalraLeptet, TBlokkParancs::Megjegyzesbe,
                   TBlokkParancs::Megjegyzesbol})
      QVERIFY(!e.BlokkParancsLehet(p));
    // The command is called in spite of the negative answer: it has to check the selection itself
    // and leave the text alone.
    QVERIFY(!e.JobbraLeptet());
    QCOMPARE(e.Sorok(), (Sorok{" /*a*/", " /*b*/"}));
  }

  void blockCommandsRefusedWhenReadOnly() {
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok({"a"});
    e.selectAll();
    // Qt's read-only flag stops the user's typing but not changes made through a QTextCursor, so
    // the command has to look at the flag itself.
    e.setReadOnly(true);
    QVERIFY(!e.Megjegyzesbe());
    QCOMPARE(e.Sorok(), Sorok{"a"});
  }

  void commentingHighlightsTheLines() {
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok({"while x", "y"});
    QVERIFY(Felkover(e, 0, 0));
    Kijelol(e, 0, 8);
    QVERIFY(e.Megjegyzesbe());
    QVERIFY(!Felkover(e, 0, 2));
    QVERIFY(Formatum(e, 0, 2).fontItalic());
    QCOMPARE(Szin(e, 0, 2), SzinI(ssMegjegyzes));
  }

  void paste_data() {
    QTest::addColumn<QString>("vagolap");
    QTest::addColumn<int>("oszlop");
    QTest::addColumn<Sorok>("utana");
    QTest::addColumn<int>("kurzorSor");
    QTest::addColumn<int>("kurzorOszlop");
    // Pasted text of several lines gets a break after its last line, so the rest of the split
    // line, "cd", moves to a line of its own. The caret stays where the paste began.
    QTest::newRow("three lines into the middle") << "X1\nX2\nX3" << 2 << Sorok{"abX1", "X2", "X3", "cd", "z"} << 0 << 2;
    // CR LF counts as one break, and a break at the end of the clipboard text adds no empty line:
    // the result is the same as in the row above.
    QTest::newRow("CR LF and a final break") << "X1\r\nX2\r\nX3\r\n" << 2 << Sorok{"abX1", "X2", "X3", "cd", "z"} << 0 << 2;
    QTest::newRow("lines at the line's start") << "X1\nX2" << 0 << Sorok{"X1", "X2", "abcd", "z"} << 0 << 0;
    // A single line goes into the text as it is, and here the caret moves behind it: 2 + 2 = 4.
    QTest::newRow("one line") << "XY" << 2 << Sorok{"abXYcd", "z"} << 0 << 4;
    // The break after a single line is dropped, so the line is not split.
    QTest::newRow("one line with its break") << "XY\n" << 4 << Sorok{"abcdXY", "z"} << 0 << 6;
    QTest::newRow("nothing") << "" << 2 << Sorok{"abcd", "z"} << 0 << 2;
  }
  void paste() {
    QFETCH(QString, vagolap);
    QFETCH(int, oszlop);
    QFETCH(Sorok, utana);
    QFETCH(int, kurzorSor);
    QFETCH(int, kurzorOszlop);
    // The fake interface collects the internal error reports while cel exists. Both are declared
    // before the editor, so they are still there when it is destroyed.
    TFakeFelulet felulet;
    TBelsoHibaCel cel(felulet);
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok({"abcd", "z"});
    KurzorRa(e, 0, oszlop);
    e.SzovegBeillesztes(vagolap);
    QCOMPARE(e.Sorok(), utana);
    QCOMPARE(e.KurzorSor(), kurzorSor);
    QCOMPARE(e.KurzorOszlop(), kurzorOszlop);
    QVERIFY(felulet.BelsoHibak().empty());
  }

  void pasteReplacesTheSelectionAndHighlights() {
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok({"abcd"});
    QSignalSpy modosult(&e, &TSzerkeszto::Modosult);
    Kijelol(e, 0, 4);
    QApplication::clipboard()->setText("if x\nwhile y /* c */");
    e.Beillesztes();
    // The third, empty line comes from the break added after a paste of several lines; nothing of
    // "abcd" is left behind it.
    QCOMPARE(e.Sorok(), (Sorok{"if x", "while y /* c */", ""}));
    QVERIFY(Felkover(e, 0, 0));
    QVERIFY(Felkover(e, 1, 4));
    QVERIFY(Formatum(e, 1, 9).fontItalic());
    // Removing the selection, inserting the text and colouring it count as one edit together.
    QCOMPARE(modosult.count(), 1);
  }

  void breakpointToggleAndMarks() {
    TFakeFelulet felulet;
    TBelsoHibaCel cel(felulet);
    TUtasitasMinta m;
    m.Torespontok = {{0, false}, {2, false}};
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Kapcsolat(m.Kapcsolat());
    e.Sorok({"while I<N", "", "  I<-I+1"});
    QSignalSpy valtozott(&e, &TSzerkeszto::TorespontValtozott);

    KurzorRa(e, 0, 3);
    QVERIFY(e.TorespontEngedelyezett());
    QVERIFY(e.TorespontValtas());
    QVERIFY(m.Torespontok[0]);
    QCOMPARE(m.TorespontDb, 1);
    QCOMPARE(Szin(e, 0, 0), SzinI(ssTorespont));
    // Column 8 is the last character of "while I<N". Checking both ends shows that the mark covers
    // the line and not just the word at the caret.
    QCOMPARE(Szin(e, 0, 8), SzinI(ssTorespont));
    QVERIFY(Felkover(e, 0, 0));
    QCOMPARE(valtozott.count(), 1);

    QVERIFY(e.TorespontValtas());
    QVERIFY(!m.Torespontok[0]);
    QCOMPARE(m.TorespontDb, 0);
    // Taking the breakpoint away brings back the normal colour, and the keyword is still bold:
    // marks change the colour without losing the highlighting.
    QCOMPARE(Szin(e, 0, 0), SzinI(ssNormal));
    QVERIFY(Felkover(e, 0, 0));

    // Not allowed: an empty line, a line where no statement begins, before a clean
    // check, or on the statement about to be executed.
    KurzorRa(e, 1, 0);
    QVERIFY(!e.TorespontEngedelyezett());
    QVERIFY(!e.TorespontValtas());
    // Asking whether a breakpoint is allowed is silent. Trying to set one where it is not allowed
    // leaves an internal error report, which is why the count is 1 after two calls.
    QCOMPARE(felulet.BelsoHibak().size(), size_t(1));
    KurzorRa(e, 2, 0);
    QVERIFY(e.TorespontEngedelyezett());
    m.Rendben = false;
    QVERIFY(!e.TorespontEngedelyezett());
    m.Rendben = true;
    m.Vegrehajtando = 2;
    QVERIFY(!e.TorespontEngedelyezett());
    e.SorJeloles(2, TSorJeloles::Nyomkovetes);
    QVERIFY(e.TorespontValtas());  // flag flips, the trace colour stays, a report
    QVERIFY(m.Torespontok[2]);
    QCOMPARE(Szin(e, 2, 2), SzinI(ssNyomkovetes));
    QCOMPARE(felulet.BelsoHibak().size(), size_t(2));
  }

  void removingBreakpointMarks() {
    TUtasitasMinta m;
    m.Torespontok = {{0, true}, {1, false}, {2, true}};
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Kapcsolat(m.Kapcsolat());
    e.Sorok({"if X>1", "  Ki:X", "else"});
    e.TorespontSzinezes();
    QCOMPARE(Szin(e, 0), SzinI(ssTorespont));
    QCOMPARE(Szin(e, 1, 2), SzinI(ssNormal));
    QCOMPARE(Szin(e, 2), SzinI(ssTorespont));
    e.TorespontJelolesekTorlese();
    for (int i = 0; i < 3; ++i) QCOMPARE(Szin(e, i, e.Sor(i).size() - 1), SzinI(ssNormal));
    QVERIFY(Felkover(e, 2, 0));
  }

  void runMarks() {
    TUtasitasMinta m;
    m.Torespontok = {{0, true}, {1, false}};
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Kapcsolat(m.Kapcsolat());
    e.Sorok({"Ki:1", "while x", "Ki:3"});
    // The selection runs over the first line and its break into the second, so there is something
    // for the trace mark to drop.
    Kijelol(e, 0, 6);
    e.SorJeloles(1, TSorJeloles::Nyomkovetes);
    QCOMPARE(Szin(e, 1, 3), SzinI(ssNyomkovetes));
    QVERIFY(Felkover(e, 1, 0));
    QCOMPARE(e.KijelolesHossz(), 0);  // the trace mark drops the selection
    e.SorJeloles(1, TSorJeloles::Normal);
    QCOMPARE(Szin(e, 1, 3), SzinI(ssNormal));
    QVERIFY(Felkover(e, 1, 0));
    e.SorJeloles(2, TSorJeloles::Hiba);
    QCOMPARE(Szin(e, 2), SzinI(ssHibasSor));
    e.SorJeloles(2, TSorJeloles::Torespont);
    QCOMPARE(Szin(e, 2), SzinI(ssTorespont));

    // Back to normal: the breakpoint colour where a breakpoint is set.
    e.SorJeloles(0, TSorJeloles::Hiba);
    e.SorNormalizalas(0);
    QCOMPARE(Szin(e, 0), SzinI(ssTorespont));
    e.SorNormalizalas(2);
    QCOMPARE(Szin(e, 2), SzinI(ssNormal));

    e.setReadOnly(true);
    e.HibakiemelesTorles();
    QVERIFY(!e.isReadOnly());
    QCOMPARE(Szin(e, 0), SzinI(ssNormal));
  }

  void codePopup() {
    TFakeFelulet felulet;
    TBelsoHibaCel cel(felulet);
    TUtasitasMinta m;
    m.Torespontok = {{0, false}};
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Kapcsolat(m.Kapcsolat());
    e.Sorok({"Ki:1", "Ki:2", ""});
    QMenu* menu = e.PopupMenu();
    QCOMPARE(menu->objectName(), QStringLiteral("pmKod"));
    // The actions are looked up once and used after later PopupMenu() calls: the menu keeps its
    // items, and each call brings their enabled state up to date with the caret's line.
    auto* hiba = menu->findChild<QAction*>("pmKodHiba");
    auto* torespont = menu->findChild<QAction*>("pmKodTorespont");
    QVERIFY(hiba && torespont);
    // The ampersand marks the mnemonic letter and is removed, so the test does not depend on which
    // letter was chosen.
    QCOMPARE(torespont->text().remove(QLatin1Char('&')), QStringLiteral("Töréspont"));
    QCOMPARE(hiba->text().remove(QLatin1Char('&')), QStringLiteral("Hiba megtekintés"));

    KurzorRa(e, 0, 0);
    e.PopupMenu();
    QVERIFY(torespont->isEnabled());
    QVERIFY(!hiba->isEnabled());  // line 0 has no error text
    torespont->trigger();
    QVERIFY(m.Torespontok[0]);
    // Choosing an item writes one entry with the item's object name to the log, before any other
    // item has been used here.
    QCOMPARE(m.Naplo, Sorok{"pmKodTorespont (mp:3)"});

    KurzorRa(e, 1, 0);
    e.PopupMenu();
    QVERIFY(hiba->isEnabled());
    QVERIFY(!torespont->isEnabled());
    hiba->trigger();
    QCOMPARE(m.Mutatott, Sorok{"Hibás sor"});

    KurzorRa(e, 2, 0);  // an empty line: a report, nothing happens
    hiba->trigger();
    QCOMPARE(m.Mutatott.size(), size_t(1));
    QCOMPARE(felulet.BelsoHibak().size(), size_t(1));
  }

  // A right click acts on the clicked line, wherever the caret was (also when
  // read-only during a run); a click inside the selection keeps it for
  // "Kifejezés lépései".
  void popupActsOnTheClickedLine() {
    TUtasitasMinta m;
    m.Torespontok = {{0, false}, {2, false}};
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Kapcsolat(m.Kapcsolat());
    e.Sorok({"Ki:1", "Ki:2", "Ki:3"});
    e.resize(300, 200);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.setReadOnly(true);
    auto kattint = [&](int sor, const char* nev) {
      QTextCursor c(e.document());
      // This cursor is a separate object used to find the place of the click; the editor's own
      // caret stays where the test put it.
      c.setPosition(e.SorPozicio(sor) + 1);
      const QPoint p = e.cursorRect(c).center();
      bool engedelyezett = false;
      // The open menu runs its own event loop inside sendEvent, so the choice has to be queued
      // before the event is sent. The lambda writes to locals of kattint by reference and
      // therefore must run before kattint returns.
      QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        auto* a = menu->findChild<QAction*>(nev);
        engedelyezett = a->isEnabled();
        if (engedelyezett) a->trigger();
        // Closing the menu ends its event loop; without it sendEvent would not return when the
        // item was disabled.
        menu->close();
      });
      // cursorRect works in viewport coordinates, so the event goes to the viewport with the same
      // point, and the global position is derived from it.
      QContextMenuEvent ev(QContextMenuEvent::Mouse, p, e.viewport()->mapToGlobal(p));
      QApplication::sendEvent(e.viewport(), &ev);
      return engedelyezett;
    };
    KurzorRa(e, 0, 0);
    QVERIFY(kattint(2, "pmKodTorespont"));
    QVERIFY(m.Torespontok[2]);
    QVERIFY(!m.Torespontok[0]);
    QCOMPARE(e.KurzorSor(), 2);
    KurzorRa(e, 0, 0);
    QVERIFY(kattint(1, "pmKodHiba"));
    QCOMPARE(m.Mutatott, Sorok{"Hibás sor"});

    Kijelol(e, e.SorPozicio(2), 4);
    // The result is ignored on purpose of the check: whether or not the item is enabled, the click
    // at column 1 lies within the selected "Ki:3" and must leave all 4 characters selected.
    kattint(2, "pmKodKifLepesei");
    QCOMPARE(e.KijelolesHossz(), 4);
  }

  // Tab indents by the unit (no tab character), Shift+Tab takes a unit off;
  // Enter keeps the line's indentation and adds one after a block opener.
  void indentationKeys_data() {
    QTest::addColumn<Sorok>("elotte");
    QTest::addColumn<int>("sor");
    QTest::addColumn<int>("oszlop");
    QTest::addColumn<int>("billentyu");
    QTest::addColumn<Sorok>("utana");
    QTest::addColumn<int>("ujOszlop");
    const int tab = Qt::Key_Tab, vissza = Qt::Key_Backtab, enter = Qt::Key_Return;
    QTest::newRow("tab") << Sorok{"Ki:1"} << 0 << 0 << tab << Sorok{"  Ki:1"} << 2;
    // One unit is two blanks, so three blanks become one and the caret moves from column 5 to 3
    // with the text.
    QTest::newRow("shift+tab") << Sorok{"   Ki:1"} << 0 << 5 << vissza << Sorok{" Ki:1"} << 3;
    QTest::newRow("enter keeps") << Sorok{"  Ki:1"} << 0 << 6 << enter << Sorok{"  Ki:1", "  "} << 2;
    QTest::newRow("after if") << Sorok{"if A > 1"} << 0 << 8 << enter << Sorok{"if A > 1", "  "} << 2;
    // The new line gets the old indentation plus one unit, 2 + 2 = 4. The opener is recognised
    // behind the leading blanks.
    QTest::newRow("after else if") << Sorok{"  else if A"} << 0 << 11 << enter << Sorok{"  else if A", "    "} << 4;
    QTest::newRow("after else") << Sorok{"else"} << 0 << 4 << enter << Sorok{"else", "  "} << 2;
    QTest::newRow("after while") << Sorok{"while I < 3"} << 0 << 11 << enter << Sorok{"while I < 3", "  "} << 2;
    QTest::newRow("after for") << Sorok{"for I <- 1, 3"} << 0 << 13 << enter << Sorok{"for I <- 1, 3", "  "} << 2;
    QTest::newRow("after repeat") << Sorok{"repeat"} << 0 << 6 << enter << Sorok{"repeat", "  "} << 2;
    // "until" ends its block, so the indentation is kept and not increased.
    QTest::newRow("after until") << Sorok{"  until I > 3"} << 0 << 13 << enter << Sorok{"  until I > 3", "  "} << 2;
    // The keyword must be a whole word: "iffy" starts with the letters of "if" but opens no block.
    QTest::newRow("not a keyword") << Sorok{"iffy"} << 0 << 4 << enter << Sorok{"iffy", ""} << 0;
    // Column 8 is right behind "1". The blank that followed it is dropped, otherwise the new line
    // would start with three blanks instead of two.
    QTest::newRow("split a line") << Sorok{"  A <- 1 Ki:A"} << 0 << 8 << enter << Sorok{"  A <- 1", "  Ki:A"} << 2;
    // With the caret in front of the indentation, the text moves down with its own blanks. Adding
    // the indentation again would double it.
    QTest::newRow("in the blanks") << Sorok{"  Ki:1"} << 0 << 0 << enter << Sorok{"", "  Ki:1"} << 0;
  }
  void indentationKeys() {
    QFETCH(Sorok, elotte);
    QFETCH(int, sor);
    QFETCH(int, oszlop);
    QFETCH(int, billentyu);
    QFETCH(Sorok, utana);
    QFETCH(int, ujOszlop);
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok(elotte);
    KurzorRa(e, sor, oszlop);
    QTest::keyClick(&e, static_cast<Qt::Key>(billentyu),
                    billentyu == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(e.Sorok(), utana);
    QCOMPARE(e.KurzorOszlop(), ujOszlop);
    QVERIFY(!e.toPlainText().contains(QLatin1Char('\t')));
    // One key, one undo step.
    QVERIFY(e.Visszavonas());
    // The inserted break and the blanks, or all the blanks of a Tab, have to be undone together; a
    // second step left over would show up as a different text.
    QCOMPARE(e.Sorok(), elotte);
  }

  // Error lines, breakpoints and the trace line get a sign in the column at
  // the left as well as their colour.
  void marksHaveSigns() {
    TUtasitasMinta m;
    // All flags are false, so the signs checked below come from the marks set by SorJeloles and
    // not from the breakpoints themselves.
    m.Torespontok = {{0, false}, {1, false}, {2, false}};
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Kapcsolat(m.Kapcsolat());
    e.Sorok({"Ki:1", "Ki:2", "Ki:3", "Ki:4"});
    e.resize(300, 200);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.SorJeloles(0, TSorJeloles::Nyomkovetes);
    e.SorJeloles(1, TSorJeloles::Hiba);
    e.SorJeloles(2, TSorJeloles::Torespont);
    QCOMPARE(e.SorJel(0), TSorJel::Nyomkovetes);
    QCOMPARE(e.SorJel(1), TSorJel::Hiba);
    QCOMPARE(e.SorJel(2), TSorJel::Torespont);
    QCOMPARE(e.SorJel(3), TSorJel::Nincs);

    // The column shows the error's colour on its line, nothing on a plain one.
    auto* sav = e.findChild<QWidget*>(QStringLiteral("JelSav"));
    QVERIFY(sav && sav->isVisible() && sav->width() > 8);
    const QImage kep = sav->grab().toImage();
    auto vanSzin = [&](int sor, const QColor& szin) {
      const QRect r = e.cursorRect(QTextCursor(e.document()->findBlockByNumber(sor)));
      // The line's centre is taken from viewport to column coordinates, then scaled to the
      // picture, which has more pixels than the widget on a high-density screen. At a ratio of 2,
      // height 30 becomes 60.
      const int y = (r.center().y() + e.viewport()->y() - sav->y()) * kep.height() / sav->height();
      // One row of pixels at the line's centre is searched for an exact match, so the sign needs
      // at least one unblended pixel there.
      for (int x = 0; x < kep.width(); ++x)
        if (kep.pixelColor(x, y) == szin) return true;
      return false;
    };
    QVERIFY(vanSzin(1, SzinI(ssHibasSor)));
    QVERIFY(vanSzin(2, SzinI(ssTorespont)));
    QVERIFY(!vanSzin(3, SzinI(ssHibasSor)));

    e.SorJeloles(1, TSorJeloles::Normal);
    e.SorJeloles(0, TSorJeloles::Normal);
    // The sign has to go together with the colour, for an error mark as well as for the trace
    // mark.
    QCOMPARE(e.SorJel(1), TSorJel::Nincs);
    QCOMPARE(e.SorJel(0), TSorJel::Nincs);

    // Scrolled down, the sign stays beside its line.
    Sorok sok;
    // Far more lines than fit into the 200 pixel high editor, so that there is something to
    // scroll.
    for (int i = 0; i < 100; ++i) sok.push_back("Ki:" + std::to_string(i));
    e.Sorok(sok);
    e.SorJeloles(90, TSorJeloles::Hiba);
    e.verticalScrollBar()->setValue(e.verticalScrollBar()->maximum());
    // Lets the pending repaint happen before the picture is taken.
    QApplication::processEvents();
    const QImage lent = sav->grab().toImage();
    // cursorRect follows the scroll position, so the same conversion as above gives the line's
    // present place in the column.
    const QRect r = e.cursorRect(QTextCursor(e.document()->findBlockByNumber(90)));
    const int y = (r.center().y() + e.viewport()->y() - sav->y()) * lent.height() / sav->height();
    bool van = false;
    for (int x = 0; x < lent.width(); ++x) van = van || lent.pixelColor(x, y) == SzinI(ssHibasSor);
    QVERIFY(van);
  }

  void textPopups() {
    // The constants and types editors share this behaviour and differ in the object names of the
    // menu and its items, so one body checks both.
    for (auto [mod, menuNev, uj, hibaNev] :
         {std::tuple{TSzerkesztoMod::Konstansok, "pmKonstansok", "pmKonstansokUj", "pmKonstansokHiba"},
          std::tuple{TSzerkesztoMod::Tipusok, "pmTipusok", "pmTipusokUj", "pmTipusokHiba"}}) {
      bool szerkesztheto = false;
      int ujDb = 0;
      TUtasitasMinta m;
      TSzerkesztoKapcsolat k = m.Kapcsolat();
      // Replaces the sample's fixed answer with one that reads a local flag, which can then be
      // flipped while the editor exists. The flag and the counter are declared before the editor,
      // which calls the functions holding references to them.
      k.Szerkesztheto = [&] { return szerkesztheto; };
      k.Uj = [&] { ++ujDb; };
      TSzerkeszto e(mod, Beall);
      e.Kapcsolat(k);
      e.Sorok({"A 1"});
      QMenu* menu = e.PopupMenu();
      QCOMPARE(menu->objectName(), QString(menuNev));
      auto* ujTetel = menu->findChild<QAction*>(uj);
      QVERIFY(ujTetel && menu->findChild<QAction*>(hibaNev));
      // Popup items carry a mnemonic.
      QCOMPARE(ujTetel->text().remove(QLatin1Char('&')), QStringLiteral("Új"));
      QVERIFY(!ujTetel->isEnabled());
      szerkesztheto = true;
      // The enabled state is brought up to date by this call, not at the moment the flag changes.
      e.PopupMenu();
      QVERIFY(ujTetel->isEnabled());
      ujTetel->trigger();
      QCOMPARE(ujDb, 1);
      QCOMPARE(m.Naplo, Sorok{std::string(uj) + " (mp:1)"});
    }
  }

  void insertMode() {
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok({"abc"});
    QSignalSpy mod(&e, &TSzerkeszto::BeszurasModValtozott);
    QCOMPARE(e.BeszurasMod(), 0);
    // Insert with Shift or Ctrl belongs to the clipboard shortcuts and must not switch the mode;
    // only the bare key does.
    QTest::keyClick(&e, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(&e, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(e.BeszurasMod(), 0);
    QCOMPARE(e.Sorok(), Sorok{"abc"});  // Shift+Insert pastes nothing
    QTest::keyClick(&e, Qt::Key_Insert);
    QCOMPARE(e.BeszurasMod(), 1);
    QCOMPARE(mod.count(), 1);
    KurzorRa(e, 0, 0);
    QTest::keyClicks(&e, "XY");
    // Mode 1 overwrites: "XY" replaces "ab". Back in mode 0, "Z" is put in front of the "c" and
    // nothing is lost.
    QCOMPARE(e.Sorok(), Sorok{"XYc"});
    QTest::keyClick(&e, Qt::Key_Insert);
    QCOMPARE(e.BeszurasMod(), 0);
    QTest::keyClicks(&e, "Z");
    QCOMPARE(e.Sorok(), Sorok{"XYZc"});
  }

  void typingHighlightsAndReportsEdits() {
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    QSignalSpy modosult(&e, &TSzerkeszto::Modosult);
    QTest::keyClicks(&e, "while x /* m */");
    QVERIFY(Felkover(e, 0, 0));
    QVERIFY(Formatum(e, 0, 10).fontItalic());
    // 15 characters give 15 signals. The colouring done after each key must not add any of its
    // own.
    QCOMPARE(modosult.count(), int(QString("while x /* m */").size()));
    QTest::keyClick(&e, Qt::Key_Return);
    // The flag is set by the line break and cleared by the next typing, so it tells whether the
    // line above is still waiting to be refreshed.
    QVERIFY(e.ElozoSortFrissit());
    QTest::keyClicks(&e, "Ki:x");
    QVERIFY(!e.ElozoSortFrissit());
    QCOMPARE(e.Sorok(), (Sorok{"while x /* m */", "  Ki:x"}));  // indented in the loop
    QVERIFY(!Felkover(e, 1, 2));  // typed after the bold keyword's line, not bold
    QVERIFY(!Formatum(e, 1, 2).fontItalic());

    // Shift+Enter breaks the line like Enter.
    QTest::keyClick(&e, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(e.SorDb(), 3);
  }

  // Undo walks the typing back to the loaded text (which is not undoable), and
  // redo brings it back highlighted; highlighting never blocks the history.
  void undoAndRedoWalkTheHistory() {
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok({"x"});
    QVERIFY(!e.VisszavonasLehet());
    KurzorRa(e, 0, 1);
    QTest::keyClicks(&e, " if");
    QTest::keyClick(&e, Qt::Key_Return);
    QTest::keyClicks(&e, "while y");
    QVERIFY(Felkover(e, 1, 0));
    // The loop ends when there is nothing left to undo. The limit of 100 turns a history that
    // never runs out into a failure instead of a test that hangs.
    for (int lepes = 0; e.VisszavonasLehet(); ++lepes) {
      QVERIFY(lepes < 100);
      QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(e.Sorok(), Sorok{"x"});
    // Redo brings the text back with its highlighting.
    for (int lepes = 0; e.UjraLehet() && lepes < 100; ++lepes)
      QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(e.Sorok(), (Sorok{"x if", "while y"}));
    QVERIFY(Felkover(e, 1, 0));
  }

  // One Ctrl+Z takes back one typed word, a run of deletions, a line break or
  // one command, as in every editor (not one character, nor half of one).
  void undoStepsAreWordsAndCommands() {
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    QSignalSpy modosult(&e, &TSzerkeszto::Modosult);
    e.Sorok({""});
    // The typing splits into the steps "Ki:A ", "+ " and "B": a blank belongs to the word before
    // it. The three undos below take them off from the end.
    QTest::keyClicks(&e, "Ki:A + B");
    auto vissza = [&e] { QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier); };
    vissza();
    QCOMPARE(e.Sor(0), QStringLiteral("Ki:A + "));
    vissza();
    QCOMPARE(e.Sor(0), QStringLiteral("Ki:A "));
    vissza();
    QCOMPARE(e.Sor(0), QString());
    QVERIFY(!e.VisszavonasLehet());
    QTest::keyClick(&e, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(e.Sor(0), QStringLiteral("Ki:A "));
    QVERIFY(modosult.count() > 0);  // the window takes the restored text

    // Backspaces in a row are one step; so is the line break.
    e.Sorok({"abcdef"});
    KurzorRa(e, 0, 6);
    // Three deletions and then a line break: the first undo must join only the lines, the second
    // must bring back "def" in one go.
    for (int i = 0; i < 3; ++i) QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClick(&e, Qt::Key_Return);
    QCOMPARE(e.Sorok(), (Sorok{"abc", ""}));
    vissza();
    QCOMPARE(e.Sorok(), Sorok{"abc"});
    vissza();
    QCOMPARE(e.Sorok(), Sorok{"abcdef"});

    // A block command and a paste are one step each.
    e.Sorok({"a", "b"});
    e.selectAll();
    QVERIFY(e.JobbraLeptet());
    // Puts the caret behind " b" and drops the selection, so the paste adds to the last line and
    // does not replace the block.
    e.moveCursor(QTextCursor::End);
    e.SzovegBeillesztes(QStringLiteral("x\ny"));
    // "x" joins the last line, "y" follows, and the empty line comes from the break added after a
    // paste of several lines.
    QCOMPARE(e.Sorok(), (Sorok{" a", " bx", "y", ""}));
    vissza();
    QCOMPARE(e.Sorok(), (Sorok{" a", " b"}));
    vissza();
    QCOMPARE(e.Sorok(), (Sorok{"a", "b"}));
  }

  void enterRemovesVerticalTabAbove() {
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok({std::string("ab\v")});
    // The character survives loading, so its absence after Enter is the work of the key and not of
    // Sorok.
    QCOMPARE(e.Sor(0), QString("ab\v"));
    KurzorRa(e, 0, 3);
    QTest::keyClick(&e, Qt::Key_Return);
    QCOMPARE(e.Sorok(), (Sorok{"ab", ""}));
  }

  // Programmatic changes and a cleared events flag report nothing; read-only
  // editors report no edits.
  void eventsEnabledFlag() {
    bool esemenyek = true;
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    // The editor keeps a pointer to the flag and changes it during its own operations, so the
    // variable has to live longer than the editor.
    e.EsemenyJelzo(&esemenyek);
    e.Sorok({"if x", "y"});
    QSignalSpy modosult(&e, &TSzerkeszto::Modosult);
    QSignalSpy kijeloles(&e, &TSzerkeszto::KijelolesValtozott);

    e.TeljesKiemeles();
    e.SorSzinez(0, ssHibasSor);
    QCOMPARE(modosult.count(), 0);
    QCOMPARE(kijeloles.count(), 0);
    // The flag is switched off while the editor recolours its text; left off, it would silence the
    // user's edits afterwards.
    QVERIFY(esemenyek);  // restored after each operation

    Kijelol(e, 0, 2);
    QVERIFY(kijeloles.count() > 0);

    esemenyek = false;
    // The count so far is kept because selecting may raise more than one signal; only the absence
    // of new ones matters.
    const int eddig = kijeloles.count();
    QTest::keyClicks(&e, "a");
    Kijelol(e, 0, 1);
    QCOMPARE(modosult.count(), 0);
    QCOMPARE(kijeloles.count(), eddig);

    esemenyek = true;
    e.setReadOnly(true);
    e.SzovegBeillesztes("q");
    QCOMPARE(modosult.count(), 0);
    e.setReadOnly(false);
    KurzorRa(e, 1, 1);
    // An ordinary edit at the end gives exactly one signal, which shows that the zeros above were
    // not due to a spy that hears nothing.
    QTest::keyClicks(&e, "b");
    QCOMPARE(modosult.count(), 1);
  }

  void caretToLine() {
    TSzerkeszto e(TSzerkesztoMod::Kod, Beall);
    e.Sorok({"a", "bc", "d"});
    Kijelol(e, 0, 3);
    e.KurzorSorra(1);
    QCOMPARE(e.KurzorSor(), 1);
    QCOMPARE(e.KurzorOszlop(), 0);
    QCOMPARE(e.KijelolesHossz(), 0);
  }
};

QTEST_MAIN(SzerkesztoTest)
#include "Szerkeszto_test.moc"
