// The constant dialog and the identifier dialog: their "OK" checks.
#include "MegadTesztSegito.h"
#include "ide/AzMegad.h"
#include "adat/Konstans.h"
#include "ide/KonstMegad.h"
#include "adat/TipusLeiras.h"

// The dialogs are mostly driven without being shown: the tests fill the fields, call OkKattintas
// directly and then read result(), the messages and the stored values.
class MegadKonstTeszt : public QObject {
  Q_OBJECT

 private slots:
  // An uzenet ending in an asterisk is a prefix, so a lone asterisk accepts whatever message
  // comes. tipSsz is compared only for accepted rows; the 0 in the refused ones is a filler.
  void ok_data() {
    QTest::addColumn<QString>("azon");
    QTest::addColumn<QString>("ertek");
    QTest::addColumn<QString>("uzenet");  // empty: accepted
    QTest::addColumn<int>("tipSsz");
    QTest::newRow("sum") << "A" << " 1+2 " << "" << 1;
    // Comment marks inside a string constant are ordinary characters, unlike those in the
    // "comment" and "comment end" rows.
    QTest::newRow("string with comment marks") << "S" << "\"a /* b\"" << "" << 5;
    QTest::newRow("uses a constant") << "B" << "N*2" << "" << 1;
    QTest::newRow("array") << "T" << "(1,2,3)" << "Itt nem adható meg tömbkonstans!" << 0;
    QTest::newRow("comment") << "A" << "1 /* x */" << "Az Érték nem tartalmazhat megjegyzést!" << 0;
    QTest::newRow("comment end") << "A" << "1 */" << "Az Érték nem tartalmazhat megjegyzést!" << 0;
    QTest::newRow("empty") << "A" << "   " << "Az Érték adat üres!" << 0;
    QTest::newRow("taken") << "N" << "1" << "*" << 0;
    QTest::newRow("no identifier") << "" << "1" << "Hibás azonosító!*" << 0;
    QTest::newRow("bad value") << "A" << "1+" << "*" << 0;
  }
  void ok() {
    QFETCH(QString, azon);
    QFETCH(QString, ertek);
    QFETCH(QString, uzenet);
    QFETCH(int, tipSsz);
    TMegadKornyezet k;
    // N must exist beforehand: one row uses it in an expression, another tries to declare it
    // again.
    k.Deklaraciok({"N 10"}, {});
    TKonstMegadForm d(k.P, "", "", true);
    QCOMPARE(d.windowTitle(), QString("Konstans"));
    d.edAzonosito->setText(azon);
    d.edErtek->setText(ertek);
    d.OkKattintas();
    if (uzenet.isEmpty()) {
      QCOMPARE(d.result(), int(QDialog::Accepted));
      QCOMPARE(k.UzenetDb(), 0);
      QCOMPARE(d.KifTipSsz, tipSsz);
      // Accepting writes the trimmed text back into the field, so " 1+2 " becomes "1+2" but is not
      // replaced by its value.
      QCOMPARE(d.edErtek->text(), ertek.trimmed());
    } else {
      // A fresh dialog's result is already Rejected, so this shows that OK did not accept it; the
      // single message proves that the check ran.
      QCOMPARE(d.result(), int(QDialog::Rejected));
      QCOMPARE(k.UzenetDb(), 1);
      QCOMPARE(k.Felulet.Uzenetek[0].Fajta, uzHiba);
      QString kapott = QString::fromStdString(k.UtolsoUzenet());
      // chopped(1) removes the asterisk before the prefix is compared.
      if (uzenet.endsWith('*')) QVERIFY2(kapott.startsWith(uzenet.chopped(1)), qPrintable(kapott));
      else QCOMPARE(kapott, uzenet);
      QVERIFY(k.Felulet.BelsoHibak().empty());
    }
  }

  void ertekSzoveg() {
    TMegadKornyezet k;
    TKonstMegadForm d(k.P, "", "", true);
    d.edAzonosito->setText("A");
    d.edErtek->setText("1+2");
    d.OkKattintas();
    QCOMPARE(d.KifErt, std::string("3"));
  }

  void azonositoMezo() {
    TMegadKornyezet k;
    TKonstMegadForm d(k.P, "", "", true);
    // Thirteen letters are typed as key events; the field keeps twelve and turns them into
    // capitals.
    QTest::keyClicks(d.edAzonosito, "abcdefghijklm");
    QCOMPARE(d.edAzonosito->text(), QString("ABCDEFGHIJKL"));
    TKonstMegadForm m(k.P, "X", "1", false);
    QVERIFY(m.edAzonosito->isReadOnly());
  }

  void ujKonstans() {
    TMegadKornyezet k;
    // The count before the call is also the index at which the new constant must appear.
    const int db = k.P.Program.Konstansok.Count();
    {
      // The answers are used in order: the first call of KonstansUj gets a filled dialog and OK,
      // the second a cancelled one because of the false. The enclosing block matters, since the
      // destructor at its end removes the dialog hook.
      TDialogValaszolo v({Kitolt<TKonstMegadForm>([](TKonstMegadForm& d) {
                            d.edAzonosito->setText("MAX");
                            d.edErtek->setText(" 2*50 ");
                          }),
                          Kitolt<TKonstMegadForm>([](TKonstMegadForm&) {}, false)});
      // The returned line joins identifier and trimmed value as the user would have written them,
      // while the evaluated "100" is kept in the stored constant.
      QCOMPARE(KonstansUj(k.P), std::optional<std::string>("MAX 2*50"));
      QCOMPARE(KonstansUj(k.P), std::nullopt);
    }
    // The count rises by one after two calls, so the cancelled dialog added nothing.
    QCOMPARE(k.P.Program.Konstansok.Count(), db + 1);
    QCOMPARE(k.P.Program.Konstansok.Obj(db)->TipSsz(), 1);
    QCOMPARE(k.P.Program.Konstansok.Obj(db)->KifErt, std::string("100"));
  }

  void azonositoDialogus_data() {
    QTest::addColumn<QString>("felirat");
    QTest::addColumn<int>("mit");
    QTest::addColumn<QString>("azon");
    QTest::addColumn<bool>("jo");
    QTest::newRow("new subroutine") << "" << 4 << "  OSSZEG " << true;
    QTest::newRow("clash with a subroutine") << "Új szubrutin" << 4 << "F" << false;
    QTest::newRow("reserved word") << "" << 4 << "DIV" << false;
    QTest::newRow("empty") << "" << 4 << "  " << false;
  }
  void azonositoDialogus() {
    QFETCH(QString, felirat);
    QFETCH(int, mit);
    QFETCH(QString, azon);
    QFETCH(bool, jo);
    TMegadKornyezet k;
    // F is declared first so that the "clash with a subroutine" row has something to collide with.
    k.P.UjSzubrutin("F");
    TAzMegadForm d(k.P, felirat, mit, 0);
    // Without a caption of its own the dialog falls back to its standard title.
    QCOMPARE(d.windowTitle(), felirat.isEmpty() ? QString("Azonosító megadás") : felirat);
    d.edAzonosito->setText(azon);
    d.OkKattintas();
    QCOMPARE(d.result() == QDialog::Accepted, jo);
    // A refusal gives exactly one message, even for a blank identifier; acceptance gives none.
    QCOMPARE(k.UzenetDb(), jo ? 0 : 1);
    if (jo) QCOMPARE(d.edAzonosito->text(), azon.trimmed());
  }
};

QTEST_MAIN(MegadKonstTeszt)
#include "MegadKonst_test.moc"
