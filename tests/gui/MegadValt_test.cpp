// The variable dialog: its "OK" checks in order, "Jelleg" normalised,
// modifying a row, and its sub-dialogs.
#include "MegadTesztSegito.h"
#include "ide/StrMegad.h"
#include "ide/TipFMegad.h"
#include "ide/TombMegad.h"
#include "ide/ValtMegad.h"

// ok() drives the checks from a table; the other tests open the dialog for a new or an existing
// variable and go through its sub-dialogs. The constructor takes function, identifier, type and
// "Jelleg", then the flag for a new variable; with false the identifier cannot be edited.
class MegadValtTeszt : public QObject {
  Q_OBJECT

 private slots:
  void ok_data() {
    QTest::addColumn<QString>("funkcio");
    QTest::addColumn<QString>("azon");
    QTest::addColumn<QString>("tipus");
    QTest::addColumn<QString>("jelleg");
    QTest::addColumn<QString>("uzenet");   // empty: accepted
    QTest::addColumn<QString>("eredmeny");  // "Jelleg" after "OK"
    QTest::newRow("plain") << "számláló őr" << "DB" << "Egész" << "M" << "" << "M";
    // The letters come out in the fixed order I, M, O, and the space is dropped: "O, I" gives
    // "I,O", and "M,O,I" in the next row gives "I,M,O".
    QTest::newRow("pair reordered") << "x" << "DB" << "Egész" << "O, I" << "" << "I,O";
    QTest::newRow("three letters") << "x" << "DB" << "Egész" << "M,O,I" << "" << "I,M,O";
    QTest::newRow("declared record") << "x" << "P" << "PONT" << "I" << "" << "I";
    QTest::newRow("no function") << "" << "DB" << "Egész" << "M" << "A funkció leírás üres!" << "";
    QTest::newRow("blank function") << "   " << "DB" << "Egész" << "M" << "A funkció leírás üres!" << "";
    QTest::newRow("tab in function") << "a\tb" << "DB" << "Egész" << "M"
                                     << "Nem megengedett karakter (#9) a funkció leírásában!" << "";
    // The number is the code of the first refused character: ß is 223 in Latin-1, while the ö
    // before it passes as a Hungarian letter.
    QTest::newRow("foreign letter") << "größe" << "DB" << "Egész" << "M"
                                    << "Nem megengedett karakter (#223) a funkció leírásában!" << "";
    QTest::newRow("no identifier") << "x" << "" << "Egész" << "M" << "Hibás azonosító!*" << "";
    QTest::newRow("identifier taken") << "x" << "A" << "Egész" << "M" << "*" << "";
    QTest::newRow("repeated kind") << "x" << "DB" << "Egész" << "I,I" << "A jelleg adat nem megfelelő!" << "";
    QTest::newRow("empty kind") << "x" << "DB" << "Egész" << "" << "A jelleg adat nem megfelelő!" << "";
    QTest::newRow("bad kind") << "x" << "DB" << "Egész" << "X" << "A jelleg adat nem megfelelő!" << "";
    QTest::newRow("array not built") << "x" << "T" << "Tömb" << "M" << "A típusleírás üres!" << "";
  }
  void ok() {
    QFETCH(QString, funkcio);
    QFETCH(QString, azon);
    QFETCH(QString, tipus);
    QFETCH(QString, jelleg);
    QFETCH(QString, uzenet);
    QFETCH(QString, eredmeny);
    TMegadKornyezet k;
    k.Deklaraciok({}, {"PONT Rekord", "  X Egész"});
    // Sorok[0] is the heading, so the variable A goes in as the first data row.
    // ValtozokEllenorzese then processes the table, which gives the "identifier taken" row a name
    // to clash with; the check of j.Hiba makes sure that the setup itself holds.
    k.P.Forras.Fo().Tablazat.Sorok.insert(k.P.Forras.Fo().Tablazat.Sorok.begin() + 1, {"f", "A", "Egész", "M", ""});
    TSzintEllJelzok j;
    ValtozokEllenorzese(k.P, j);
    QVERIFY(!j.Hiba);
    TValtMegadForm d(k.P, "", "", "", "", true, 0);
    QCOMPARE(d.windowTitle(), QString("Változó"));
    d.edFunkcio->setText(funkcio);
    d.edAzonosito->setText(azon);
    Valaszt(d.cbTipus, tipus);
    d.edJelleg->setText(jelleg);
    d.OkKattintas();
    QCOMPARE(d.result() == QDialog::Accepted, uzenet.isEmpty());
    if (uzenet.isEmpty()) {
      QCOMPARE(k.UzenetDb(), 0);
      QCOMPARE(d.edJelleg->text(), eredmeny);
    } else {
      // A refused "OK" must speak once, not once per check.
      QCOMPARE(k.UzenetDb(), 1);
      QString kapott = QString::fromStdString(k.UtolsoUzenet());
      if (uzenet.endsWith('*')) QVERIFY2(kapott.startsWith(uzenet.chopped(1)), qPrintable(kapott));
      else QCOMPARE(kapott, uzenet);
    }
  }

  void nincsRekordValasztas() {
    TMegadKornyezet k;
    TValtMegadForm d(k.P, "", "", "", "", true, 0);
    QCOMPARE(d.cbTipus->findText("Rekord"), -1);
  }

  void jellegMezo() {
    TMegadKornyezet k;
    TValtMegadForm d(k.P, "", "", "", "", true, 0);
    // Key presses pass through the field's own filter: letters turn to capitals, and the third
    // comma and the x do not get in. ok() uses setText instead, which is how "X" reaches the check
    // there.
    QTest::keyClicks(d.edJelleg, "i,m,o,x");
    QCOMPARE(d.edJelleg->text(), QString("I,M,O"));
  }

  void modositas() {
    TMegadKornyezet k;
    k.Deklaraciok({"N 20"}, {});
    TValtMegadForm d(k.P, "név", "NEV", "Sztring[N]", "I", false, 0);
    QVERIFY(d.edAzonosito->isReadOnly());
    QVERIFY(!d.RosszHelyettUj);
    // "Sztring[N]" is no entry of the list, so its base name is chosen and the description keeps
    // the size. The identifier is given, so "..." is enabled at once.
    QCOMPARE(d.cbTipus->currentText(), QString("Rövid sztring"));
    QCOMPARE(d.TipSsz, 10);
    QCOMPARE(d.edTipusleiras->text(), QString("Sztring[N]"));
    QVERIFY(d.btnTipus->isEnabled());
    {
      TDialogValaszolo v({Kitolt<TStrMegadForm>([](TStrMegadForm& s) {
        QCOMPARE(s.cbMeret->currentText(), QString("N"));
        // Index 19 is the size 20. N is 20 too, but the description now holds the number and no
        // longer the constant.
        s.cbMeret->setCurrentIndex(19);
      })});
      d.btnTipus->click();
    }
    QCOMPARE(d.edTipusleiras->text(), QString("Sztring[20]"));
    d.OkKattintas();
    QCOMPARE(d.result(), int(QDialog::Accepted));

    // A simple type already in the list is chosen as it is.
    TValtMegadForm e(k.P, "x", "E", "Valós", "M", false, 0);
    QCOMPARE(e.cbTipus->currentText(), QString("Valós"));
    QCOMPARE(e.edTipusleiras->text(), QString("Valós"));
    QVERIFY(k.Felulet.BelsoHibak().empty());
  }

  void hibasTipusUjkent() {
    TMegadKornyezet k;
    // An unknown type makes the dialog give its message while it is being built, fall back to
    // "Egész" and set RosszHelyettUj. The identifier stays locked, so the type is what has to be
    // given anew.
    TValtMegadForm d(k.P, "x", "V", "NINCSTIPUS", "M", false, 0);
    QCOMPARE(k.UzenetDb(), 1);
    QCOMPARE(QString::fromStdString(k.UtolsoUzenet()),
             QString("A módosítandó változó típusa vagy hibás, vagy még nem történt meg a használatához "
                     "szükséges szintaktikai ellenőrzés!\rAdja meg a típust újra, vagy végezzen el egy "
                     "szintaktikai ellenőrzést!"));
    QVERIFY(d.RosszHelyettUj);
    QVERIFY(d.edAzonosito->isReadOnly());
    QCOMPARE(d.edAzonosito->text(), QString("V"));
    QCOMPARE(d.edTipusleiras->text(), QString("Egész"));
    d.OkKattintas();  // the identifier is not checked again: the row keeps it
    QCOMPARE(d.result(), int(QDialog::Accepted));
  }

  void tombEsFajl() {
    TMegadKornyezet k;
    TValtMegadForm d(k.P, "x", "", "", "M", true, 0);
    Valaszt(d.cbTipus, "Tömb");
    QVERIFY(!d.btnTipus->isEnabled());
    QTest::keyClicks(d.edAzonosito, "t");
    QVERIFY(d.btnTipus->isEnabled());
    {
      TDialogValaszolo v({Kitolt<TTombMegadForm>([](TTombMegadForm& t) {
        QCOMPARE(t.edAzonosito->text(), QString("T"));
        // Just the size is set: the array dialog starts with one dimension and "Egész", so index 9
        // gives tömb[10].
        t.cbMeret1->setCurrentIndex(9);
      })});
      d.btnTipus->click();
      // The caption depends on the opener: from the type dialog the same array dialog is called
      // "Tömb típus".
      QCOMPARE(v.Feliratok, QStringList{"Tömb változó"});
    }
    QCOMPARE(d.edTipusleiras->text(), QString("Egydimenziós Egész típusú adatokból álló tömb[10]"));
    d.OkKattintas();
    QCOMPARE(d.result(), int(QDialog::Accepted));

    Valaszt(d.cbTipus, "Típusos fájl");
    {
      TDialogValaszolo v({Kitolt<TTipFMegadForm>([](TTipFMegadForm&) {})});
      d.btnTipus->click();
    }
    QCOMPARE(d.edTipusleiras->text(), QString("Egész típusú adatokból álló típusos fájl"));
  }
};

QTEST_MAIN(MegadValtTeszt)
#include "MegadValt_test.moc"
