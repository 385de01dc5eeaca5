// The record dialog: its field table, popup menu and keys, and its result.
#include <QMenu>

#include "MegadTesztSegito.h"
#include "ide/RekMegad.h"
#include "ide/StrMegad.h"
#include "ide/TipMegad.h"
#include "ide/TombMegad.h"

namespace {

// Builds the answer for a field dialog that opens later. The two strings are captured by value
// because the function runs only when the dialog appears, after this call has returned.
TDialogValaszolo::TValasz UjMezo(const QString& nev, const QString& tipus) {
  return Kitolt<TTipMegadForm>([nev, tipus](TTipMegadForm& t) {
    QCOMPARE(t.windowTitle(), QString("Rekord mező"));
    t.edAzonosito->setText(nev);
    Valaszt(t.cbTipus, tipus);
  });
}

// Lists the rows as "name type". The table keeps an empty row at its end, which shows up here as a
// single blank.
QStringList Mezok(const TRekMegadForm& d) {
  QStringList l;
  for (int s = 0; s < d.sgMezok->rowCount(); ++s) l << d.MezoNev(s) + " " + d.MezoTipus(s);
  return l;
}

// Enabled items of the field popup for the row selected.
QStringList Engedelyezett(TRekMegadForm& d, int sor) {
  // The row must be selected before the menu state is computed, because the enabled items depend
  // on it.
  d.sgMezok->setCurrentCell(sor, 0);
  d.MenuAllapotBeallit();
  QStringList l;
  for (QAction* a : d.pmMezok->actions())
    if (a->isEnabled()) l << a->objectName();
  return l;
}

}  // namespace

class MegadRekTeszt : public QObject {
  Q_OBJECT

 private slots:
  void ujMezokEsEredmeny() {
    TMegadKornyezet k;
    TRekMegadForm d(k.P, "PONT", "", true);
    QCOMPARE(d.windowTitle(), QString("Rekord"));
    QCOMPARE(d.sgMezok->rowCount(), 1);
    // Refusing an empty record leaves the dialog usable; the same object takes two fields
    // afterwards and is accepted.
    d.OkKattintas();
    QCOMPARE(QString::fromStdString(k.UtolsoUzenet()), QString("Legalább egy mezőt meg kell adni!"));
    {
      // One answer is queued for each of the two triggers. MindValaszolt then catches a command
      // that opened no dialog.
      TDialogValaszolo v({UjMezo("A", "Egész"), UjMezo("B", "Valós")});
      d.pmMezokUj->trigger();
      d.sgMezok->setCurrentCell(0, 0);  // "Új" on a filled row still appends
      d.pmMezokUj->trigger();
      QVERIFY(v.MindValaszolt());
    }
    QCOMPARE(Mezok(d), QStringList({"A Egész", "B Valós", " "}));
    // The field just added becomes the selected row.
    QCOMPARE(d.sgMezok->currentRow(), 1);
    d.OkKattintas();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The result is the header and the fields joined by semicolons; the empty last row is left
    // out.
    QCOMPARE(d.erTipusLeiras, QString("PONT Rekord;A Egész;B Valós"));
  }

  void azonosMezonevek() {
    TMegadKornyezet k;
    // Duplicate names are loaded as they stand and are refused only when OK is pressed.
    TRekMegadForm d(k.P, "PONT", "PONT Rekord;A Egész;A Valós", false);
    QCOMPARE(Mezok(d), QStringList({"A Egész", "A Valós", " "}));
    d.OkKattintas();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(QString::fromStdString(k.UtolsoUzenet()), QString("A mezőnevek nem különbözők!"));
  }

  void menuEngedelyezes() {
    TMegadKornyezet k;
    TRekMegadForm d(k.P, "R", "R Rekord;A Egész;B Valós;C Karakter", false);
    const QString uj = "pmMezokUj", mod = "pmMezokModositas", tor = "pmMezokTorles", fel = "pmMezokFel",
                  le = "pmMezokLe";
    // The first field cannot move up and the last filled one cannot move down. Row 3 is the empty
    // row, where only adding is possible; it does not count as a place to move to.
    QCOMPARE(Engedelyezett(d, 0), QStringList({uj, mod, tor, le}));
    QCOMPARE(Engedelyezett(d, 1), QStringList({uj, mod, tor, fel, le}));
    QCOMPARE(Engedelyezett(d, 2), QStringList({uj, mod, tor, fel}));
    QCOMPARE(Engedelyezett(d, 3), QStringList({uj}));
  }

  void leptetesEsTorles() {
    TMegadKornyezet k;
    TRekMegadForm d(k.P, "R", "R Rekord;A Egész;B Valós;C Karakter", false);
    d.sgMezok->setCurrentCell(0, 0);
    // Triggering an action in code does not open the popup, so the menu state is refreshed by
    // hand. This is repeated after each change of row, since a disabled action would ignore
    // trigger().
    d.MenuAllapotBeallit();
    d.pmMezokLe->trigger();
    QCOMPARE(Mezok(d), QStringList({"B Valós", "A Egész", "C Karakter", " "}));
    // The selection follows the moved field from row 0 to row 1, so moving up straight afterwards
    // restores the order.
    QCOMPARE(d.sgMezok->currentRow(), 1);
    d.MenuAllapotBeallit();
    d.pmMezokFel->trigger();
    QCOMPARE(Mezok(d).first(), QString("A Egész"));

    // The answers are given to the questions in order: the first deletion is declined, the second
    // confirmed.
    k.Felulet.Valaszok = {TValasz::Nem, TValasz::Igen};
    d.sgMezok->setCurrentCell(1, 0);
    d.MenuAllapotBeallit();
    d.pmMezokTorles->trigger();
    // Three fields and the empty row are still there after the refusal, and row 1 is still
    // selected for the second attempt, which removes B.
    QCOMPARE(Mezok(d).size(), 4);
    d.pmMezokTorles->trigger();
    QCOMPARE(Mezok(d), QStringList({"A Egész", "C Karakter", " "}));
    QCOMPARE(k.Felulet.Kerdesek, std::vector<std::string>(2, "Töröljük a mezőt?"));
  }

  // Enter or a double click: "Módosítás" on a filled row, "Új" on the empty
  // one; releasing Delete on a filled row: "Törlés".
  void billentyuk() {
    TMegadKornyezet k;
    k.Deklaraciok({}, {});
    // The three fields differ in kind because modifying opens a different dialog for each: the
    // general field dialog, the short string dialog and the array dialog.
    TRekMegadForm d(k.P, "R", "R Rekord;A Egész;S Sztring[9];T Egydimenziós Egész típusú adatokból álló tömb[3]",
                    false);
    // The queue must follow the order of the keys below, as each answer checks that it received
    // its own dialog type.
    TDialogValaszolo v({Kitolt<TTipMegadForm>([](TTipMegadForm& t) {
                          // When a field is modified its name is fixed and only the type can
                          // change.
                          QVERIFY(t.edAzonosito->isReadOnly());
                          Valaszt(t.cbTipus, "Valós");
                        }),
                        Kitolt<TStrMegadForm>([](TStrMegadForm& s) { s.cbMeret->setCurrentIndex(4); }),
                        Kitolt<TTombMegadForm>([](TTombMegadForm& t) { t.cbMeret1->setCurrentIndex(5); }),
                        UjMezo("U", "Logikai")});
    d.sgMezok->setCurrentCell(0, 0);
    QTest::keyClick(d.sgMezok, Qt::Key_Return);
    d.sgMezok->setCurrentCell(1, 0);
    QTest::keyClick(d.sgMezok, Qt::Key_Enter);
    // The signal is emitted directly, so no mouse position has to be worked out for the cell.
    emit d.sgMezok->cellDoubleClicked(2, 0);
    // Row 3 is the empty one, so the same key now adds a field, answered by the last entry of the
    // queue.
    d.sgMezok->setCurrentCell(3, 0);
    QTest::keyClick(d.sgMezok, Qt::Key_Return);
    QVERIFY(v.MindValaszolt());
    QCOMPARE(v.Feliratok, QStringList({"Rekord mező", "Rövid sztring", "Tömb, mint rekordmező", "Rekord mező"}));
    // Sizes start at 1 in both boxes, so index 4 gives Sztring[5] and index 5 gives an array of 6.
    QCOMPARE(Mezok(d), QStringList({"A Valós", "S Sztring[5]", "T Egydimenziós Egész típusú adatokból álló tömb[6]",
                                    "U Logikai", " "}));

    // A yes is ready before the key is sent to the empty row, so the deletion there is prevented
    // by the row itself and not by a missing answer.
    k.Felulet.Valaszok = {TValasz::Igen};
    d.sgMezok->setCurrentCell(4, 0);
    QTest::keyClick(d.sgMezok, Qt::Key_Delete);  // the empty row: nothing asked
    QVERIFY(k.Felulet.Kerdesek.empty());
    d.sgMezok->setCurrentCell(0, 0);
    QTest::keyClick(d.sgMezok, Qt::Key_Delete);
    // With A gone, S moves up to the first row.
    QCOMPARE(Mezok(d).first(), QString("S Sztring[5]"));
    QVERIFY(k.Felulet.BelsoHibak().empty());
  }
};

QTEST_MAIN(MegadRekTeszt)
#include "MegadRek_test.moc"
