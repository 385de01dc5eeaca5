// The array, short string and typed file dialogs: reading a description
// back into their choices, rebuilding it, and their "OK" checks.
#include "MegadTesztSegito.h"
#include "ide/StrMegad.h"
#include "ide/TipFMegad.h"
#include "ide/TombMegad.h"

class MegadOsszetettTeszt : public QObject {
  Q_OBJECT

 private slots:
  void tombFeliratok() {
    TMegadKornyezet k;
    const QStringList v{"Tömb típus", "Tömb, mint elemtípus", "Tömb, mint rekordmező", "Tömb változó"};
    // mit selects the caption, with 1 to 4 matching list indexes 0 to 3. The value 7 further down
    // is outside that range and must record one internal error without a crash.
    for (int mit = 1; mit <= 4; ++mit) QCOMPARE(TTombMegadForm(k.P, "T", "", true, mit).windowTitle(), v[mit - 1]);
    QVERIFY(k.Felulet.BelsoHibak().empty());
    TTombMegadForm rossz(k.P, "T", "", true, 7);
    QCOMPARE(k.Felulet.BelsoHibak().size(), size_t(1));
  }

  void tombUj() {
    TMegadKornyezet k;
    // Only N can serve as a size: NAGY exceeds the limit of 300 and V is not an integer. The size
    // box thus holds 300 numbers and N, 301 entries in all.
    k.Deklaraciok({"N 12", "NAGY 301", "V 2.5"}, {"NEV Sztring[5]"});
    TTombMegadForm d(k.P, "T", "", true, 4);
    QVERIFY(d.edAzonosito->isReadOnly());
    QCOMPARE(d.cbDimenzio->currentText(), QString("Egydimenziós"));
    QVERIFY(!d.cbMeret2->isEnabled());
    // 1..300, then only the integer constants in range.
    QCOMPARE(d.cbMeret1->count(), 301);
    // The numbers 1 to 300 take indexes 0 to 299, so the first constant stands at 300.
    QCOMPARE(d.cbMeret1->itemText(300), QString("N"));
    QCOMPARE(d.cbElemtipus->itemText(d.cbElemtipus->count() - 1), QString("NEV"));
    // The description is already complete before any choice is made, built from the first
    // settings.
    QCOMPARE(d.edTipusleiras->text(), QString("Egydimenziós Egész típusú adatokból álló tömb[1]"));

    // Each choice from here on must update the description at once; OK is pressed only after the
    // text has been checked.
    Valaszt(d.cbDimenzio, "Kétdimenziós");
    QVERIFY(d.cbMeret2->isEnabled());
    Valaszt(d.cbMeret1, "N");
    // Index 2 is size 3, because the entries start at 1.
    d.cbMeret2->setCurrentIndex(2);
    Valaszt(d.cbElemtipus, "NEV");
    QCOMPARE(d.edTipusleiras->text(), QString("Kétdimenziós NEV típusú adatokból álló tömb[N,3]"));
    // A size chosen by constant keeps both the name and its value 12, and the description uses the
    // name. A size chosen as a number leaves the name empty.
    QCOMPARE(d.Meret1Azon, std::string("N"));
    QCOMPARE(d.Meret1, 12);
    QCOMPARE(d.Meret2, 3);
    QVERIFY(d.Meret2Azon.empty());
    d.OkKattintas();
    QCOMPARE(d.result(), int(QDialog::Accepted));
  }

  void tombMeretKorlat_data() {
    QTest::addColumn<int>("m1");
    QTest::addColumn<int>("m2");  // 0: one dimension
    QTest::addColumn<QString>("elem");
    QTest::addColumn<QString>("uzenet");
    QTest::newRow("100 integers") << 100 << 0 << "Egész" << "";
    // 300 * 300 is 90000 elements, which at 8 bytes each come to 720000 and pass the limit of
    // 65536.
    QTest::newRow("300x300 reals") << 300 << 300 << "Valós"
                                   << "A típus helyigénye (720000) meghaladja a megengedett korlátot (65536)!";
  }
  void tombMeretKorlat() {
    QFETCH(int, m1);
    QFETCH(int, m2);
    QFETCH(QString, elem);
    QFETCH(QString, uzenet);
    TMegadKornyezet k;
    TTombMegadForm d(k.P, "T", "", true, 1);
    // An m2 of 0 keeps the dialog at its initial single dimension.
    if (m2) Valaszt(d.cbDimenzio, "Kétdimenziós");
    d.cbMeret1->setCurrentIndex(m1 - 1);
    if (m2) d.cbMeret2->setCurrentIndex(m2 - 1);
    Valaszt(d.cbElemtipus, elem);
    d.OkKattintas();
    QCOMPARE(d.result() == QDialog::Accepted, uzenet.isEmpty());
    // This covers the accepted row too, where no message may have been left behind.
    QCOMPARE(QString::fromStdString(k.UtolsoUzenet()), uzenet);
  }

  void tombMeglevo() {
    TMegadKornyezet k;
    k.Deklaraciok({"N 12"}, {});
    // The false marks an existing type, so the description is parsed into the boxes. N must be
    // selected by name, not as its value 12, or the rebuilt text would differ from the one given.
    TTombMegadForm ket(k.P, "T", "Kétdimenziós Valós típusú adatokból álló tömb[N,7]", false, 3);
    QVERIFY(ket.Hiba.empty());
    QCOMPARE(ket.cbDimenzio->currentIndex(), 1);
    QCOMPARE(ket.cbMeret1->currentText(), QString("N"));
    QCOMPARE(ket.cbMeret2->currentText(), QString("7"));
    QCOMPARE(ket.cbElemtipus->currentText(), QString("Valós"));
    QCOMPARE(ket.edTipusleiras->text(), QString("Kétdimenziós Valós típusú adatokból álló tömb[N,7]"));

    TTombMegadForm egy(k.P, "T", "Egydimenziós Karakter típusú adatokból álló tömb[40]", false, 3);
    QCOMPARE(egy.cbMeret1->currentText(), QString("40"));
    // With one dimension the second size is disabled and stands at 300; the description has no say
    // in it.
    QCOMPARE(egy.cbMeret2->currentText(), QString("300"));
    QVERIFY(!egy.cbMeret2->isEnabled());
    // Both valid descriptions must load silently. This has to be checked before the faulty one
    // below adds its message.
    QCOMPARE(k.UzenetDb(), 0);

    // Size 0 is below the smallest entry. The user gets a message and the dialog starts over with
    // the choices of a new array.
    TTombMegadForm rossz(k.P, "T", "Egydimenziós Egész típusú adatokból álló tömb[0]", false, 4);
    QCOMPARE(QString::fromStdString(k.UtolsoUzenet()),
             QString("Egy hibás típusleírás nem módosítható! Adja meg a típust újra!"));
    QCOMPARE(rossz.edTipusleiras->text(), QString("Egydimenziós Egész típusú adatokból álló tömb[1]"));
  }

  void sztring_data() {
    QTest::addColumn<QString>("leiras");
    QTest::addColumn<bool>("uj");
    QTest::addColumn<QString>("valasztott");
    QTest::addColumn<int>("belsoHiba");
    // For a new string the description passed in is ignored: 9 is given, yet 1 is selected.
    QTest::newRow("new") << "Sztring[9]" << true << "1" << 0;
    QTest::newRow("number") << "Sztring[20]" << false << "20" << 0;
    QTest::newRow("constant") << "Sztring[N]" << false << "N" << 0;
    // A well-formed size naming an undeclared constant falls back to 1 without an internal error,
    // whereas a missing or unreadable size falls back and records one.
    QTest::newRow("constant gone") << "Sztring[M]" << false << "1" << 0;
    QTest::newRow("no size") << "Sztring[]" << false << "1" << 1;
    QTest::newRow("unreadable size") << "Sztring[2x]" << false << "1" << 1;
  }
  void sztring() {
    QFETCH(QString, leiras);
    QFETCH(bool, uj);
    QFETCH(QString, valasztott);
    QFETCH(int, belsoHiba);
    TMegadKornyezet k;
    k.Deklaraciok({"N 20", "HOSSZU 300"}, {});
    TStrMegadForm d(k.P, "S", leiras, uj);
    QCOMPARE(d.windowTitle(), QString("Rövid sztring"));
    // N and 255 other entries make 256.
    QCOMPARE(d.cbMeret->count(), 256);  // HOSSZU is out of range
    QCOMPARE(d.cbMeret->currentText(), valasztott);
    QCOMPARE(int(k.Felulet.BelsoHibak().size()), belsoHiba);
    d.OkKattintas();
    // The result is rebuilt from the selected entry, so a constant stays in it by name, as
    // "Sztring[N]".
    QCOMPARE(d.erTipusLeiras, "Sztring[" + valasztott + "]");
  }

  void tipusosFajl() {
    TMegadKornyezet k;
    k.Deklaraciok({}, {"PONT Rekord", "  X Egész", "SZF Szövegfájl"});
    TTipFMegadForm d(k.P, "F", "", true);
    QCOMPARE(d.windowTitle(), QString("Típusos fájl"));
    // A text file cannot be the element of a typed file, so SZF is missing from the choices
    // although it is a declared type.
    QVERIFY(d.cbElemtipus->findText("SZF") < 0);
    QCOMPARE(d.edTipusleiras->text(), QString("Egész típusú adatokból álló típusos fájl"));
    Valaszt(d.cbElemtipus, "PONT");
    QCOMPARE(d.edTipusleiras->text(), QString("PONT típusú adatokból álló típusos fájl"));
    d.OkKattintas();
    QCOMPARE(d.result(), int(QDialog::Accepted));

    // Reading back must work for both a declared type and a built-in one, and without any message.
    TTipFMegadForm m(k.P, "F", "PONT típusú adatokból álló típusos fájl", false);
    QCOMPARE(m.cbElemtipus->currentText(), QString("PONT"));
    TTipFMegadForm v(k.P, "F", "Valós típusú adatokból álló típusos fájl", false);
    QCOMPARE(v.cbElemtipus->currentText(), QString("Valós"));
    QCOMPARE(k.UzenetDb(), 0);

    // An unknown element type is handled like a faulty array description: a message, then the
    // default element type.
    TTipFMegadForm rossz(k.P, "F", "Semmi típusú adatokból álló típusos fájl", false);
    QCOMPARE(QString::fromStdString(k.UtolsoUzenet()),
             QString("Egy hibás típusleírás nem módosítható! Adja meg a típust újra!"));
    QCOMPARE(rossz.edTipusleiras->text(), QString("Egész típusú adatokból álló típusos fájl"));
  }
};

QTEST_MAIN(MegadOsszetettTeszt)
#include "MegadOsszetett_test.moc"
