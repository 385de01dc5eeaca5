// The data structure grid: loading and reading back, the row rules, the popup
// menu's enabling and actions, the keys, the clipboard and the debug log.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>

#include "MegadTesztSegito.h"
#include "adat/Valtozo.h"
#include "ide/ValtMegad.h"
#include "ide/ValtozokRacs.h"
#include "projekt/TablazatSzoveg.h"

namespace {

// Builds a table the way the core keeps it: index 0 is a leading row that holds no variable, so
// the data starts at 1. The fifth cell, the error text, stays empty, and an empty row closes the
// table. Three variables thus give five entries in Sorok.
TTablazat Tabla(const std::vector<std::array<std::string, 4>>& sorok) {
  TTablazat t;
  t.Sorok.resize(1);
  for (const auto& s : sorok) t.Sorok.push_back({s[0], s[1], s[2], s[3], ""});
  t.UresSorBiztositas();
  return t;
}

// Shared by the tests and const: a test that needs a variant copies it first. The variables are
// rows 1 to 3, row 4 is the empty one.
const TTablazat kHarom = Tabla({{"első", "A", "Egész", "I"}, {"második", "B", "Valós", "M"},
                                 {"harmadik", "C", "Karakter", "O"}});

// Walks the 1-based rows up to and including the empty last one, so an expected list ends in "":
// two variables read as {"DB", "S", ""}.
QStringList Azonositok(const TValtozokRacs& r) {
  QStringList l;
  for (int s = 1; s <= r.rowCount(); ++s) l << r.Cella(s, toAzonosito);
  return l;
}

// The menu is not popped up here, so its state has to be refreshed by hand before the enabled
// flags are read. The names come in menu order, without their common prefix.
QStringList Engedelyezett(TValtozokRacs& r) {
  r.MenuAllapotBeallit();
  QStringList l;
  for (QAction* a : r.PopupMenu()->actions())
    if (a->isEnabled()) l << QString(a->objectName()).remove("pmValtozok");
  return l;
}

// QAction::trigger does nothing on a disabled action, so the enabled check comes first; otherwise
// a wrongly disabled entry would pass unnoticed. A failed check returns from this helper only, the
// calling test runs on.
void Menu(TValtozokRacs& r, const char* nev) {
  r.MenuAllapotBeallit();
  QAction* a = r.PopupMenu()->findChild<QAction*>(nev);
  QVERIFY(a && a->isEnabled());
  a->trigger();
}

// The base is built first, so the project P exists before the grid R takes it. The flag and the
// log are declared before R, because R's callbacks use them: they are destroyed after it.
struct TRacsKornyezet : TMegadKornyezet {
  bool szerkesztheto = true;
  std::vector<std::string> naplo;
  TValtozokRacs R{P, 0};
  TRacsKornyezet() {
    // The callbacks hold this, not copies: a test can flip szerkesztheto at any time and the grid
    // sees the new value at its next query.
    R.KornyezetBeallit({[this] { return szerkesztheto; }, [this](const std::string& s) { naplo.push_back(s); }, {}, {}});
  }
};

}  // namespace

// Each test builds its own project and grid. The clipboard is the one thing they share, as it
// belongs to the application, so a test that depends on its content sets it first.
class RacsTeszt : public QObject {
  Q_OBJECT

 private slots:
  // A grid with nothing loaded already has its one empty row and four columns; the fifth column
  // comes and goes with the table's HibaOszlop flag.
  void betoltesKiolvasas() {
    TRacsKornyezet k;
    QCOMPARE(k.R.rowCount(), 1);
    QCOMPARE(k.R.columnCount(), 4);
    TTablazat t = kHarom;
    t.HibaOszlop = true;
    t.Cella(2, toHiba) = "Hiba";
    k.R.Betoltes(t);
    QCOMPARE(k.R.columnCount(), 5);
    QCOMPARE(k.R.horizontalHeaderItem(4)->text(), QString("Hiba"));
    QCOMPARE(k.R.Cella(2, toHiba), QString("Hiba"));
    QCOMPARE(k.R.Cella(1, toFunkcio), QString("első"));
    QCOMPARE(k.R.rowCount(), 4);
    TTablazat vissza;
    k.R.Kiolvasas(vissza);
    // The whole of Sorok is compared, so the leading row and the closing empty row must survive
    // the round trip too, not just the variables.
    QCOMPARE(vissza.Sorok, t.Sorok);
    QVERIFY(vissza.HibaOszlop);
    k.R.HibaOszlopMutat(false);
    QCOMPARE(k.R.columnCount(), 4);

    // A table whose last row is filled gets its empty row.
    TTablazat teli = kHarom;
    // Takes off the empty row that Tabla added, leaving three filled ones; the grid must still
    // show 3 + 1 = 4 rows.
    teli.Sorok.pop_back();
    k.R.Betoltes(teli);
    QCOMPARE(k.R.rowCount(), 4);
    QVERIFY(k.R.UresSor(4));
  }

  // An entry is expected only where it has something to act on: no "Fel" on row 1, no "Le" on row
  // 3, since that would swap a variable with the empty row. "Hiba" appears for row 1 alone, which
  // is the one given an error. Without editing, looking at the error is all that remains.
  void menuEngedelyezes_data() {
    QTest::addColumn<int>("sor");
    QTest::addColumn<bool>("szerk");
    QTest::addColumn<QStringList>("elemek");
    QTest::newRow("first") << 1 << true << QStringList{"Uj", "Modositas", "Torles", "Hiba", "Le", "Copy", "Paste"};
    QTest::newRow("middle") << 2 << true << QStringList{"Uj", "Modositas", "Torles", "Fel", "Le", "Copy", "Paste"};
    QTest::newRow("last variable") << 3 << true << QStringList{"Uj", "Modositas", "Torles", "Fel", "Copy", "Paste"};
    QTest::newRow("empty row") << 4 << true << QStringList{"Uj", "Copy", "Paste"};
    QTest::newRow("not editable") << 1 << false << QStringList{"Hiba"};
    QTest::newRow("not editable, empty") << 4 << false << QStringList{};
  }
  void menuEngedelyezes() {
    QFETCH(int, sor);
    QFETCH(bool, szerk);
    QFETCH(QStringList, elemek);
    TRacsKornyezet k;
    k.R.Betoltes(kHarom);
    k.P.Program.VoltSzintEll = true;
    // The error list is indexed like the table's rows, entry 0 belonging to the leading row, so
    // this error is that of variable 1.
    k.P.Program.Fo().ValtHibak = {"", B("Rossz!"), "", "", ""};
    k.szerkesztheto = szerk;
    // Any text enables "Paste"; whether it is a table is decided when it is pasted. The clipboard
    // is emptied below to see the entry go out.
    QApplication::clipboard()->setText("x");
    k.R.AktSorBeallit(sor);
    QCOMPARE(Engedelyezett(k.R), elemek);
    QApplication::clipboard()->clear();
    if (szerk) QVERIFY(!Engedelyezett(k.R).contains("Paste"));
  }

  void feliratokEsNaplo() {
    TRacsKornyezet k;
    QStringList f;
    for (QAction* a : k.R.PopupMenu()->actions()) f << a->text().remove(QLatin1Char('&'));  // the captions, without their mnemonics
    QCOMPARE(f, QStringList({"Új", "Módosítás", "Törlés", "Hiba megtekintés", "Előrébb léptetés", "Hátrébb léptetés",
                             "A táblázat vágólapra másolása", "A vágólap tartalmának beillesztése", "Nyomkövetésbe"}));
    QCOMPARE(k.R.PopupMenu()->objectName(), QString("pmValtozok"));
    // With no answers queued the dialog opened by "Uj" is rejected at once instead of blocking the
    // test; the command is logged all the same.
    TDialogValaszolo v({});
    Menu(k.R, "pmValtozokUj");
    Menu(k.R, "pmValtozokCopy");
    // The number in the log is the entry's 1-based place in the menu: "Copy" is the seventh of the
    // captions listed above.
    QCOMPARE(k.naplo, std::vector<std::string>({"pmValtozokUj (mp:1)", "pmValtozokCopy (mp:7)"}));
  }

  // Four dialogs are answered in the order the commands open them: two new variables, a
  // modification, and a cancelled new one.
  void ujEsModositas() {
    TRacsKornyezet k;
    QSignalSpy jel(&k.R, &TValtozokRacs::Modosult);
    {
      TDialogValaszolo v({Kitolt<TValtMegadForm>([](TValtMegadForm& d) {
                            QVERIFY(!d.edAzonosito->isReadOnly());
                            d.edFunkcio->setText("darab");
                            d.edAzonosito->setText("DB");
                            d.edJelleg->setText("O,I");
                          }),
                          Kitolt<TValtMegadForm>([](TValtMegadForm& d) {
                            d.edFunkcio->setText("összeg");
                            d.edAzonosito->setText("S");
                            Valaszt(d.cbTipus, "Valós");
                            d.edJelleg->setText("M");
                          }),
                          Kitolt<TValtMegadForm>([](TValtMegadForm& d) {
                            // Modifying locks the identifier, while a new variable's can be typed;
                            // this is how the tests tell the two modes apart.
                            QVERIFY(d.edAzonosito->isReadOnly());
                            QCOMPARE(d.edFunkcio->text(), QString("darab"));
                            QCOMPARE(d.edJelleg->text(), QString("I,O"));
                            d.edFunkcio->setText("darabszám");
                            Valaszt(d.cbTipus, "Karakter");
                          }),
                          Kitolt<TValtMegadForm>([](TValtMegadForm&) {}, false)});
      Menu(k.R, "pmValtozokUj");
      k.R.AktSorBeallit(1);
      Menu(k.R, "pmValtozokUj");  // from a filled row: appended all the same
      k.R.AktSorBeallit(1);
      Menu(k.R, "pmValtozokModositas");
      Menu(k.R, "pmValtozokUj");  // cancelled: nothing changes
      QVERIFY(v.MindValaszolt());
    }
    QCOMPARE(Azonositok(k.R), QStringList({"DB", "S", ""}));
    QCOMPARE(k.R.Cella(1, toFunkcio), QString("darabszám"));
    QCOMPARE(k.R.Cella(1, toTipus), QString("Karakter"));
    // One signal for each accepted dialog, 2 additions + 1 modification; the cancelled one sends
    // none.
    QCOMPARE(jel.count(), 3);
    QVERIFY(k.P.Forras.VoltMod);
    // The project's table and the module's variables follow the grid.
    QCOMPARE(k.P.Forras.Fo().Tablazat.RowCount(), 4);
    // RowCount also counts the leading and the empty row: 2 + 2 variables = 4, with S at index 2.
    QCOMPARE(k.P.Forras.Fo().Tablazat.Cella(2, toAzonosito), std::string("S"));
    QCOMPARE(k.P.Program.Fo().Valtozok.Count(), 2);
    QVERIFY(k.P.Program.Fo().Valtozok.Keres("DB"));
  }

  void torles() {
    TRacsKornyezet k;
    k.R.Betoltes(Tabla({{"egy", "A", "Egész", "I"}}));
    // The answers are used up in order: the first attempt is refused and must leave the row, the
    // second deletes it.
    k.Felulet.Valaszok = {TValasz::Nem, TValasz::Igen};
    Menu(k.R, "pmValtozokTorles");
    QCOMPARE(Azonositok(k.R), QStringList({"A", ""}));
    Menu(k.R, "pmValtozokTorles");
    QCOMPARE(k.Felulet.Kerdesek, std::vector<std::string>(2, "Töröljük a változót?"));
    QCOMPARE(k.R.rowCount(), 1);  // one empty data row, not none
    QVERIFY(k.R.UresSor(1));

    k.R.Betoltes(kHarom);
    k.Felulet.Valaszok = {TValasz::Igen};
    k.R.AktSorBeallit(2);
    Menu(k.R, "pmValtozokTorles");
    QCOMPARE(Azonositok(k.R), QStringList({"A", "C", ""}));
    // The selection stays on row 2, where C has moved up into B's place.
    QCOMPARE(k.R.AktSor(), 2);
  }

  // A travels from row 1 to 3 and one step back. The steps follow each other without a new
  // selection, so they work only if the current row moves along with the variable.
  void leptetes() {
    TRacsKornyezet k;
    k.R.Betoltes(kHarom);
    k.R.AktSorBeallit(1);
    Menu(k.R, "pmValtozokLe");
    QCOMPARE(Azonositok(k.R), QStringList({"B", "A", "C", ""}));
    QCOMPARE(k.R.AktSor(), 2);
    Menu(k.R, "pmValtozokLe");
    QCOMPARE(Azonositok(k.R), QStringList({"B", "C", "A", ""}));
    Menu(k.R, "pmValtozokFel");
    QCOMPARE(Azonositok(k.R), QStringList({"B", "A", "C", ""}));
    QCOMPARE(k.R.Cella(2, toTipus), QString("Egész"));  // every cell moves with the row
    QVERIFY(k.P.Forras.VoltMod);
  }

  // The queue expects three dialogs: Return on a variable modifies it, Enter on the empty row adds
  // a new one, and a double click modifies the row under the mouse.
  void billentyuk() {
    TRacsKornyezet k;
    k.R.Betoltes(kHarom);
    TDialogValaszolo v({Kitolt<TValtMegadForm>([](TValtMegadForm& d) { QVERIFY(d.edAzonosito->isReadOnly()); }, false),
                        Kitolt<TValtMegadForm>([](TValtMegadForm& d) { QVERIFY(!d.edAzonosito->isReadOnly()); }, false),
                        Kitolt<TValtMegadForm>([](TValtMegadForm& d) {
                          QCOMPARE(d.edAzonosito->text(), QString("B"));
                        }, false)});
    k.R.AktSorBeallit(1);
    QTest::keyClick(&k.R, Qt::Key_Return);
    k.R.AktSorBeallit(4);
    QTest::keyClick(&k.R, Qt::Key_Enter);
    // Items are counted from 0, unlike AktSor: item(1, 0) is the second variable, B. The rectangle
    // is in viewport coordinates, hence the click goes to the viewport.
    QTest::mouseDClick(k.R.viewport(), Qt::LeftButton, {}, k.R.visualItemRect(k.R.item(1, 0)).center());
    QVERIFY(v.MindValaszolt());

    // Ctrl+Up: not from the first data row nor from the last (empty) row.
    k.R.AktSorBeallit(1);
    QTest::keyClick(&k.R, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(Azonositok(k.R), QStringList({"A", "B", "C", ""}));
    k.R.AktSorBeallit(4);
    QTest::keyClick(&k.R, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(Azonositok(k.R), QStringList({"A", "B", "C", ""}));
    k.R.AktSorBeallit(3);
    QTest::keyClick(&k.R, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(Azonositok(k.R), QStringList({"A", "C", "B", ""}));
    QCOMPARE(k.R.AktSor(), 2);
    // Ctrl+Down: never into the last row.
    k.R.AktSorBeallit(3);
    QTest::keyClick(&k.R, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(Azonositok(k.R), QStringList({"A", "C", "B", ""}));
    k.R.AktSorBeallit(1);
    QTest::keyClick(&k.R, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(Azonositok(k.R), QStringList({"C", "A", "B", ""}));

    k.Felulet.Valaszok = {TValasz::Igen};
    k.R.AktSorBeallit(4);
    // Delete acts on the key's release, so that is the event sent. On the empty row no question
    // may appear, which also leaves the queued "Igen" for the next deletion.
    QTest::keyRelease(&k.R, Qt::Key_Delete);
    QVERIFY(k.Felulet.Kerdesek.empty());
    k.R.AktSorBeallit(1);
    QTest::keyRelease(&k.R, Qt::Key_Delete);
    QCOMPARE(Azonositok(k.R), QStringList({"A", "B", ""}));

    // Not editable: the keys do nothing.
    k.szerkesztheto = false;
    k.R.AktSorBeallit(2);
    QTest::keyClick(&k.R, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(&k.R, Qt::Key_Return);
    QTest::keyRelease(&k.R, Qt::Key_Delete);
    QCOMPARE(Azonositok(k.R), QStringList({"A", "B", ""}));
    // Still the three dialogs from the start of the test: Return opened none while editing was
    // off.
    QCOMPARE(v.Megnyitott.size(), 3);
    QVERIFY(k.Felulet.BelsoHibak().empty());
  }

  void vagolap() {
    TRacsKornyezet k;
    k.R.Betoltes(kHarom);
    Menu(k.R, "pmValtozokCopy");
    std::vector<std::string> vart;
    TablazatSzovegbe(kHarom, vart);
    QStringList sorok = QApplication::clipboard()->text().split('\n');
    // The copied text ends its last line with a newline too, so splitting it gives one empty piece
    // more than there are lines.
    QCOMPARE(sorok.size(), int(vart.size()) + 1);
    for (size_t i = 0; i < vart.size(); ++i) QCOMPARE(sorok[int(i)].toStdString(), vart[i]);

    // A second grid without callbacks: it counts as editable, otherwise Menu would find "Paste"
    // disabled.
    TValtozokRacs masik(k.P, 0);
    Menu(masik, "pmValtozokPaste");
    TTablazat t;
    masik.Kiolvasas(t);
    // Pasted into a grid with just its empty row, the variables start at row 1; no blank row is
    // left in front of them.
    QCOMPARE(t.Sorok, kHarom.Sorok);
    // Pasting again appends the rows after those there are.
    Menu(masik, "pmValtozokPaste");
    QCOMPARE(Azonositok(masik), QStringList({"A", "B", "C", "A", "B", "C", ""}));
    QCOMPARE(k.UzenetDb(), 0);
  }

  // The data line has two of the four values, so the message names variable 1 and no part of the
  // table gets in.
  void vagolapHibas() {
    TRacsKornyezet k;
    QApplication::clipboard()->setText("Funkció Azonosító Típus Jelleg\n_______\nvalami  X\n");
    // Cleared so that the check at the end sees what the paste itself does to the flag.
    k.P.Forras.VoltMod = false;
    Menu(k.R, "pmValtozokPaste");
    QCOMPARE(QString::fromStdString(k.UtolsoUzenet()),
             QString("A vágólapon lévő adatszerkezeti táblázat nem illeszthető be!\r"
                     "A(z) 1. változónak nincs meg minden adata!"));
    QCOMPARE(k.R.rowCount(), 1);
    QVERIFY(k.P.Forras.VoltMod);
  }

  void hibaMegtekintes() {
    TRacsKornyezet k;
    k.R.Betoltes(kHarom);
    // The error list counts as current only after a check, so this flag is set together with the
    // list.
    k.P.Program.VoltSzintEll = true;
    k.P.Program.Fo().ValtHibak = {"", "", B("A típus hibás!"), "", ""};
    k.R.AktSorBeallit(2);
    Menu(k.R, "pmValtozokHiba");
    QCOMPARE(k.Felulet.Uzenetek.back().Fajta, uzHiba);
    QCOMPARE(QString::fromStdString(k.UtolsoUzenet()), QString("A típus hibás!"));
  }
};

QTEST_MAIN(RacsTeszt)
#include "Racs_test.moc"
