// The type chooser's modes and the type dialog: choice handling, "...",
// and the "OK" checks.
#include "MegadTesztSegito.h"
#include "ide/RekMegad.h"
#include "ide/StrMegad.h"
#include "ide/TipFMegad.h"
#include "ide/TipMegad.h"
#include "ide/TombMegad.h"

namespace {
// Rows as the type table holds them: a name with its description, and after a record its indented
// fields. The six rows declare four types, SZAM, NEV, PONT and SZF; X and Y are fields of PONT and
// must not turn up in a chooser.
const std::vector<std::string> kTipusok = {"SZAM Egész", "NEV Sztring[10]", "PONT Rekord", "  X Egész",
                                           "  Y Egész", "SZF Szövegfájl"};

QStringList Elemek(QComboBox* cb) {
  QStringList l;
  for (int i = 0; i < cb->count(); ++i) l << cb->itemText(i);
  return l;
}
}  // namespace

// The tests create the dialogs directly, call OkKattintas and read result(), without exec(). The
// sub-dialogs behind "..." and the dialog that TipusUj opens are filled by a TDialogValaszolo, in
// the order of its list.
class MegadTipTeszt : public QObject {
  Q_OBJECT

 private slots:
  void valasztoModok_data() {
    QTest::addColumn<int>("mod");
    QTest::addColumn<QStringList>("elemek");
    const QStringList kesz{"Egész", "Valós", "Karakter", "Logikai", "Sztring", "Egészhalmaz", "Karakterhalmaz"};
    QTest::newRow("1 type") << 1
                            << kesz + QStringList{"Tömb", "Rekord", "Rövid sztring", "Szövegfájl", "Típusos fájl",
                                                  "SZAM", "NEV", "PONT", "SZF"};
    // An element is a simple type or a declared one that is no file: SZF is missing here, while
    // the record PONT and the string NEV stay. Row 5 expects the same list.
    QTest::newRow("2 element") << 2 << kesz + QStringList{"SZAM", "NEV", "PONT"};
    // A field or a variable gets a record through a declared type such as PONT; "Rekord" itself is
    // offered in mode 1 alone. Mode 4 is mode 3 plus the two file kinds and SZF.
    QTest::newRow("3 field") << 3 << kesz + QStringList{"Tömb", "Rövid sztring", "SZAM", "NEV", "PONT"};
    QTest::newRow("4 variable") << 4
                                << kesz + QStringList{"Tömb", "Rövid sztring", "Szövegfájl", "Típusos fájl", "SZAM",
                                                      "NEV", "PONT", "SZF"};
    QTest::newRow("5 file element") << 5 << kesz + QStringList{"SZAM", "NEV", "PONT"};
  }
  void valasztoModok() {
    QFETCH(int, mod);
    QFETCH(QStringList, elemek);
    TMegadKornyezet k;
    k.Deklaraciok({}, kTipusok);
    TTipusValaszto cb(k.P, mod);
    QCOMPARE(Elemek(&cb), elemek);
    // Composite: only the base names that need "...", never a declared type.
    for (int i = 0; i < cb.count(); ++i) {
      const QString s = cb.itemText(i);
      bool osszetett = s == "Tömb" || s == "Rekord" || s == "Rövid sztring" || s == "Típusos fájl";
      QCOMPARE(cb.Osszetett(i), osszetett);
    }
    // A declared type gives the number of the type beneath it: PONT is a record, so 9, and NEV is
    // Sztring[10], so 10. Both names are in each mode's list, so findText finds them.
    QCOMPARE(cb.TipSsz(cb.findText("PONT")), 9);
    QCOMPARE(cb.TipSsz(cb.findText("NEV")), 10);
  }

  void feliratok() {
    TMegadKornyezet k;
    const QStringList v{"Típus", "Tömb elemtípus", "Rekord mező", "Változó"};
    for (int mit = 1; mit <= 4; ++mit) QCOMPARE(TTipMegadForm(k.P, "", "", true, mit).windowTitle(), v[mit - 1]);
  }

  // One dialog goes through three choices, each starting from the state the last one left. A
  // simple type is its own description; a composite starts with an empty one, which "..." fills
  // once there is an identifier; a declared type is described by its name.
  void valasztasKezeles() {
    TMegadKornyezet k;
    k.Deklaraciok({}, kTipusok);
    TTipMegadForm d(k.P, "", "", true, 1);
    QCOMPARE(d.cbTipus->currentIndex(), 0);
    QCOMPARE(d.edTipusleiras->text(), QString("Egész"));
    QVERIFY(!d.btnTipus->isEnabled());
    QVERIFY(!d.edAzonosito->isReadOnly());
    Valaszt(d.cbTipus, "Tömb");
    QCOMPARE(d.TipSsz, 8);
    QVERIFY(d.edTipusleiras->text().isEmpty());
    QVERIFY(!d.btnTipus->isEnabled());  // no identifier yet
    QTest::keyClicks(d.edAzonosito, "t");
    QVERIFY(d.btnTipus->isEnabled());
    // The identifier is still there, so the button goes off because of the type alone: PONT is a
    // record, but already built, and "..." has nothing to ask.
    Valaszt(d.cbTipus, "PONT");
    QVERIFY(d.SajatTip);
    QCOMPARE(d.TipSsz, 9);
    QCOMPARE(d.edTipusleiras->text(), QString("PONT"));
    QVERIFY(!d.btnTipus->isEnabled());
  }

  void ok_data() {
    QTest::addColumn<QString>("azon");
    QTest::addColumn<QString>("tipus");
    // An empty uzenet means the dialog must accept. A closing "*" asks just for the beginning of
    // the message: "Hibás azonosító!*" takes whatever follows the exclamation mark. "*" alone
    // leaves an empty prefix, which fits any text, so that row checks the refusal and not the
    // wording.
    QTest::addColumn<QString>("uzenet");
    QTest::newRow("simple") << "T" << "Valós" << "";
    QTest::newRow("declared") << "T" << "PONT" << "";
    QTest::newRow("file") << "T" << "Szövegfájl" << "";
    QTest::newRow("no identifier") << "" << "Valós" << "Hibás azonosító!*";
    QTest::newRow("type exists") << "SZAM" << "Valós" << "*";
    QTest::newRow("composite not built") << "T" << "Tömb" << "A típusleírás üres!";
  }
  void ok() {
    QFETCH(QString, azon);
    QFETCH(QString, tipus);
    QFETCH(QString, uzenet);
    TMegadKornyezet k;
    k.Deklaraciok({}, kTipusok);
    TTipMegadForm d(k.P, "", "", true, 1);
    d.edAzonosito->setText(azon);
    Valaszt(d.cbTipus, tipus);
    d.OkKattintas();
    QCOMPARE(d.result() == QDialog::Accepted, uzenet.isEmpty());
    if (uzenet.isEmpty()) {
      QCOMPARE(k.UzenetDb(), 0);
      QCOMPARE(d.edTipusleiras->text(), tipus);
    } else {
      QString kapott = QString::fromStdString(k.UtolsoUzenet());
      if (uzenet.endsWith('*')) QVERIFY2(kapott.startsWith(uzenet.chopped(1)), qPrintable(kapott));
      else QCOMPARE(kapott, uzenet);
    }
  }

  // "..." opens the sub-dialog of the chosen composite; its "OK" fills the
  // description, a refusal there leaves it empty.
  void osszetettMegadas() {
    TMegadKornyezet k;
    k.Deklaraciok({"N 20"}, {});
    TTipMegadForm d(k.P, "", "", true, 1);
    d.edAzonosito->setText("T");
    Valaszt(d.cbTipus, "Tömb");
    {
      // Two answers for two presses of the button. In the size boxes index i stands for i + 1, so
      // 299 and 299 make 300 * 300 elements, at 8 bytes each 720000 bytes, over the limit of
      // 65536. The second answer has index 99, hence the [100] in the description below.
      TDialogValaszolo v({Kitolt<TTombMegadForm>([](TTombMegadForm& t) {
                            Valaszt(t.cbDimenzio, "Kétdimenziós");
                            t.cbMeret1->setCurrentIndex(299);
                            t.cbMeret2->setCurrentIndex(299);
                            Valaszt(t.cbElemtipus, "Valós");
                          }),
                          Kitolt<TTombMegadForm>([](TTombMegadForm& t) {
                            t.cbMeret1->setCurrentIndex(99);
                            Valaszt(t.cbElemtipus, "Egész");
                          })});
      d.btnTipus->click();
      QCOMPARE(QString::fromStdString(k.UtolsoUzenet()),
               QString("A típus helyigénye (720000) meghaladja a megengedett korlátot (65536)!"));
      QVERIFY(d.edTipusleiras->text().isEmpty());
      d.btnTipus->click();
      QVERIFY(v.MindValaszolt());
      QCOMPARE(v.Feliratok, QStringList({"Tömb típus", "Tömb típus"}));
    }
    QCOMPARE(d.edTipusleiras->text(), QString("Egydimenziós Egész típusú adatokból álló tömb[100]"));
    d.OkKattintas();
    QCOMPARE(d.result(), int(QDialog::Accepted));

    Valaszt(d.cbTipus, "Rövid sztring");
    {
      TDialogValaszolo v({Kitolt<TStrMegadForm>([](TStrMegadForm& s) {
        QCOMPARE(s.cbMeret->currentText(), QString("1"));  // "Sztring[1]" when there is none
        Valaszt(s.cbMeret, "N");
      })});
      d.btnTipus->click();
    }
    QCOMPARE(d.edTipusleiras->text(), QString("Sztring[N]"));

    Valaszt(d.cbTipus, "Típusos fájl");
    {
      TDialogValaszolo v({Kitolt<TTipFMegadForm>([](TTipFMegadForm& f) { Valaszt(f.cbElemtipus, "Valós"); })});
      d.btnTipus->click();
    }
    QCOMPARE(d.edTipusleiras->text(), QString("Valós típusú adatokból álló típusos fájl"));

    Valaszt(d.cbTipus, "Rekord");
    {
      TDialogValaszolo v({Kitolt<TRekMegadForm>([](TRekMegadForm&) {}, false)});
      d.btnTipus->click();
      QCOMPARE(v.Megnyitott, QStringList{"RekMegadForm"});
    }
    QVERIFY(d.edTipusleiras->text().isEmpty());
    QVERIFY(k.Felulet.BelsoHibak().empty());
  }

  void ujTipus() {
    TMegadKornyezet k;
    k.P.Program.Beall.Behuzas = 3;
    {
      TDialogValaszolo v({Kitolt<TTipMegadForm>([](TTipMegadForm& d) {
                            d.edAzonosito->setText("PONT");
                            Valaszt(d.cbTipus, "Rekord");
                            // Set after the choice, because choosing a composite type empties the
                            // description.
                            d.edTipusleiras->setText("PONT Rekord;X Egész;Y Valós");
                          }),
                          Kitolt<TTipMegadForm>([](TTipMegadForm& d) {
                            d.edAzonosito->setText("NEV");
                            Valaszt(d.cbTipus, "Sztring");
                          })});
      // A record's description carries its own name and has ";" between the rows: "PONT Rekord;X
      // Egész;Y Valós" becomes three rows, the fields indented by the three spaces of Behuzas. For
      // a simple type the description is just "Sztring", and the name is put before it.
      QCOMPARE(TipusUj(k.P), std::optional<std::vector<std::string>>({"PONT Rekord", "   X Egész", "   Y Valós"}));
      QCOMPARE(TipusUj(k.P), std::optional<std::vector<std::string>>({"NEV Sztring"}));
    }
    QCOMPARE(k.P.Program.Tipusok.Count(), 2);
    QVERIFY(k.P.Program.Tipusok.Keres("PONT"));
    QVERIFY(k.P.Forras.VoltMod);
  }

  void meglevoLeiras() {
    TMegadKornyezet k;
    k.Deklaraciok({}, kTipusok);
    // A record field's array description is not an entry: its base name is chosen.
    TTipMegadForm d(k.P, "A", "Egydimenziós Egész típusú adatokból álló tömb[5]", false, 3);
    QVERIFY(d.Hiba.empty());
    QCOMPARE(d.cbTipus->currentText(), QString("Tömb"));
    QCOMPARE(d.TipSsz, 8);
    QCOMPARE(d.edTipusleiras->text(), QString("Egydimenziós Egész típusú adatokból álló tömb[5]"));
    QVERIFY(d.edAzonosito->isReadOnly());

    TTipMegadForm nev(k.P, "A", "NEV", false, 3);
    QCOMPARE(nev.cbTipus->currentText(), QString("NEV"));

    // An unknown type is reported through Hiba, in the program's own encoding, and does not count
    // as an internal error.
    TTipMegadForm rossz(k.P, "A", "NINCS", false, 3);
    QCOMPARE(QString::fromStdString(BelsoToUtf8(rossz.Hiba)),
             QString("A korábban helyes, de jelenleg hibás típus hibája nem itt,\r"
                     "hanem a pszeudokód megfelelő helyén javítandó!!"));
    QVERIFY(k.Felulet.BelsoHibak().empty());

    // Mode 1 expects a new type, so opening it to modify one is recorded as an internal error.
    TTipMegadForm tipusModositas(k.P, "T", "Egész", false, 1);
    QCOMPARE(k.Felulet.BelsoHibak().size(), size_t(1));
  }
};

QTEST_MAIN(MegadTipTeszt)
#include "MegadTip_test.moc"
