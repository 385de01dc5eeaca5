// Settings: where the files live, the start-up reading, fonts, sizes, and the
// settings dialog with every button.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "felulet/Kodolas.h"
#include "ide/Beallitasok.h"
#include "ide/IdeBeallitas.h"
#include "ide/Dialogusok.h"
#include "ide/UBeallit.h"

namespace {

std::string Ut(const QString& s) { return s.toStdString(); }

// A failed read only logs a warning and a record is still returned, so the caller's comparison
// with the expected values decides the test.
TBeallRec Olvas(const QString& ut) {
  TBeallRec r;
  if (!BeallitasOlvasas(Ut(ut), nullptr, r)) qWarning("cannot read %s", qPrintable(ut));
  return r;
}

// A record unlike the defaults in every field the dialog shows.
TBeallRec Egyedi() {
  // The values are picked to be traceable on screen: size index 4 is shown as 14 points, and the
  // flags are zero-based, so box 10 is element 9 (on) and box 9 is element 8 (off).
  TBeallRec r;
  r.KarKeszlet = "DejaVu Sans Mono";
  r.KarMeretInd = 4;
  // Colours are stored with red in the lowest byte: 0x808000 is blue 0x80, green 0x80 and red 0.
  r.Szinek[ssMegjegyzes] = 0x808000;
  r.Behuzas = 3;
  r.TizJegyek = 7;
  r.VeremMelyseg = 12;
  r.JeloloNegyzetek = {false, true, true, false, true, false, true, true, false, true};
  return r;
}

}  // namespace

class BeallitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(konfig_.isValid());
    // The per-user configuration folder of these tests.
    qputenv("XDG_CONFIG_HOME", konfig_.path().toLocal8Bit());
    QVERIFY(allapot_.isValid());
    qputenv("XDG_STATE_HOME", allapot_.path().toLocal8Bit());
  }
  void init() {
    uzenetek_.clear();
    DialogusHorgok().Uzenet = [this](TUzenetFajta, const QString& s) { uzenetek_ << s; };
  }
  void cleanup() {
    DialogusHorgok() = {};
    QFile::remove(ProgramMellettiFajl(QString(), QString::fromLatin1(kAlapBeallitasFajl)));
  }

  // ---- where the files live -------------------------------------------------------------------

  void filesBesideTheProgramOnlyWhenAlreadyThere() {
    QTemporaryDir exe;
    const QString nev = QString::fromLatin1(kAlapBeallitasFajl);
    const QString konfigUt = ProgramMellettiFajl(exe.path(), nev);
    QVERIFY(konfigUt.startsWith(konfig_.path()));
    QVERIFY(konfigUt.endsWith(QStringLiteral("/AlapBeallitasok.dta")));
    QFile f(exe.filePath(nev));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(ProgramMellettiFajl(exe.path(), nev), exe.filePath(nev));
    QVERIFY(ProgramMellettiFajl(exe.path(), QString::fromLatin1(kDebugNaploFajl)).startsWith(konfig_.path()));
    QVERIFY(ProgramMellettiFajl(exe.path(), QString::fromLatin1(kDebugNaploFajl), allapot_.path()).startsWith(allapot_.path()));
  }

  void firstStartWritesTheDefaults() {
    QTemporaryDir exe, munka;
    TBeallitasHely hely;
    TBeallRec r = Egyedi();
    BeallitasIndulas(exe.path(), munka.path(), hely, r);
    QCOMPARE(hely.ExeDir, exe.path());
    QCOMPARE(hely.AktDir, munka.path());
    QVERIFY(hely.AktBeallFajl.startsWith(konfig_.path()));
    QVERIFY(hely.DebugNaplo.endsWith(QStringLiteral("Brevio_debug.txt")));
    // The log is state: in the XDG state folder, never among the settings.
    QCOMPARE(hely.DebugNaplo, QDir(AllapotMappa()).filePath(QStringLiteral("Brevio_debug.txt")));
    QVERIFY(hely.DebugNaplo.startsWith(allapot_.path() + QLatin1Char('/')));
    QVERIFY(!hely.DebugNaplo.startsWith(konfig_.path()));
    QVERIFY(hely.VanAktBeallFajl);
    TBeallRec alap;
    alap.KarKeszlet = AlapBetu();  // "Courier New" unless it is missing here
    QCOMPARE(r, alap);
    QCOMPARE(QFileInfo(hely.AktBeallFajl).size(), qint64(kBeallRecMeret));
    QCOMPARE(Olvas(hely.AktBeallFajl), alap);

    // A first argument that is not a folder: the folder used last, else the
    // documents folder; never the program's (not writable once installed).
    BeallitasIndulas(exe.path(), exe.filePath("nincs"), hely, r);
    QVERIFY(hely.AktDir != exe.path());
    QCOMPARE(hely.AktDir, KezdoMappa(QString()));
  }

  void stateFolderFollowsTheXdgRule() {
    QVERIFY(AllapotMappa().startsWith(allapot_.path() + QLatin1Char('/')));
    // A relative $XDG_STATE_HOME is ignored, as the XDG rule asks.
    qputenv("XDG_STATE_HOME", "relativ/mappa");
    QCOMPARE(QDir(AllapotMappa()).absolutePath(),
             QDir::home().filePath(QStringLiteral(".local/state/") + QCoreApplication::applicationName()));
    qputenv("XDG_STATE_HOME", allapot_.path().toLocal8Bit());
  }

  void startUpReadsTheFileBesideTheProgram() {
    QTemporaryDir exe;
    const QString ut = exe.filePath(QString::fromLatin1(kAlapBeallitasFajl));
    TBeallRec irt = Egyedi();
    // A record naming a font that is not installed would be changed at start-up, as the next test
    // shows. Where DejaVu Sans Mono is missing, the first installed family takes its place so that
    // the record can come back unchanged.
    if (!BetuTelepitve(QStringLiteral("DejaVu Sans Mono"))) irt.KarKeszlet = Ut(QFontDatabase::families().value(0));
    QVERIFY(BeallitasIras(Ut(ut), nullptr, irt));
    TBeallitasHely hely;
    TBeallRec r;
    BeallitasIndulas(exe.path(), QString(), hely, r);
    // The file beside the program is used in place, and it is not copied to the configuration
    // folder.
    QCOMPARE(hely.AktBeallFajl, ut);
    QVERIFY(hely.VanAktBeallFajl);
    QCOMPARE(r, irt);
  }

  void missingFontIsRewrittenAsTheDefaultFont() {
    QTemporaryDir exe;
    const QString ut = exe.filePath(QString::fromLatin1(kAlapBeallitasFajl));
    TBeallRec irt = Egyedi();
    irt.KarKeszlet = "Nincs Ilyen Betu";
    QVERIFY(BeallitasIras(Ut(ut), nullptr, irt));
    TBeallitasHely hely;
    TBeallRec r;
    BeallitasIndulas(exe.path(), QString(), hely, r);
    // Only the font name and the size change: index 4 (14 points) drops to 2 (10 points). Colours,
    // indentation and flags stay as they were written, and the corrected record is found in the
    // file as well as in memory.
    TBeallRec vart = irt;
    vart.KarKeszlet = AlapBetu();
    vart.KarMeretInd = 2;
    QCOMPARE(r, vart);
    QCOMPARE(Olvas(ut), vart);
    QVERIFY(hely.VanAktBeallFajl);
    // The replacement is an installed font whenever the list offers one.
    if (!KarakterkeszletJeloltek().isEmpty()) QVERIFY(BetuTelepitve(BelsobolQ(AlapBetu())));
  }

  // Each case starts from valid bytes and spoils one thing: the length, the stack depth at byte
  // 72, or the size index at byte 32. A depth of 26 is one above the default of 25, and 0 lies
  // below the first size index, 1.
  void unreadableFileGivesTheDefaultsSilently() {
    const struct {
      const char* Nev;
      std::function<void(std::string&)> Ront;
    } esetek[] = {
        {"short", [](std::string& b) { b.resize(100); }},
        {"stack depth 26", [](std::string& b) { b[72] = 26; }},
        {"size index 0", [](std::string& b) { b[32] = 0; }},
    };
    for (const auto& e : esetek) {
      QTemporaryDir exe;
      const QString ut = exe.filePath(QString::fromLatin1(kAlapBeallitasFajl));
      std::string b = BeallRecBajtokba(Egyedi());
      e.Ront(b);
      QFile f(ut);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(b.data(), qint64(b.size()));
      f.close();
      TBeallitasHely hely;
      // A non-default record again, so that the comparison with the defaults shows the record was
      // reset and not merely left alone.
      TBeallRec r = Egyedi();
      BeallitasIndulas(exe.path(), QString(), hely, r);
      // Unlike a missing file, which is created with the defaults, a file that cannot be read
      // leaves this flag false. The record then equals the plain defaults, without the font
      // substitution of a first start.
      QVERIFY2(!hely.VanAktBeallFajl, e.Nev);
      QVERIFY2(r == TBeallRec{}, e.Nev);
      QVERIFY(uzenetek_.isEmpty());
    }
  }

  // ---- fonts, colours, sizes ------------------------------------------------------------------

  void fontFromTheRecordOrTheFixedPitchFont() {
    TBeallRec r;
    // The point size is 6 + 2 * index, so indexes 1 to 5 give 8, 10, 12, 14 and 16. The grid row
    // is twice that: index 3 gives 12 points and a row of 24.
    for (int ind = 1; ind <= 5; ++ind) {
      r.KarMeretInd = ind;
      QCOMPARE(KarBeallBetu(r).pointSize(), 6 + 2 * ind);
      QCOMPARE(RacsSorMagassag(r), 2 * (6 + 2 * ind));
    }
    r.KarKeszlet = "Nincs Ilyen Betu";
    // The record keeps the unknown name; the fallback happens only when the font is built from it.
    // The family is compared with what the system reports, because that name differs between
    // machines.
    QCOMPARE(KarBeallBetu(r).family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    if (BetuTelepitve(QStringLiteral("DejaVu Sans Mono"))) {
      r.KarKeszlet = "DejaVu Sans Mono";
      QCOMPARE(KarBeallBetu(r).family(), QStringLiteral("DejaVu Sans Mono"));
      QVERIFY(KarakterkeszletJeloltek().contains(QStringLiteral("DejaVu Sans Mono")));
    }
    for (const QString& j : KarakterkeszletJeloltek()) QVERIFY(BetuTelepitve(j));
  }

  void coloursAreWindowsBgr() {
    // The low byte is red, the reverse of the usual RRGGBB notation: 0x0000FF is pure red, and red
    // 0x12, green 0x34, blue 0x56 becomes 0x563412. The three unequal bytes would reveal a swapped
    // pair that pure colours could hide.
    QCOMPARE(SzinQ(0x0000FF), QColor(255, 0, 0));
    QCOMPARE(SzinQ(0xFF0000), QColor(0, 0, 255));
    QCOMPARE(QSzin(QColor(0x12, 0x34, 0x56)), 0x563412u);
    QCOMPARE(StilusSzin(TBeallRec{}, ssMegjegyzes), QColor(0, 128, 0));
  }

  void sizesToAndFromTheRecord() {
    TBeallRec r;
    // The order in the braces is window size, data structure height, input/output height, watch
    // panel width. The four values differ, so a mix-up between fields cannot pass.
    MeretBeallitRekordba({QSize(800, 600), 120, 90, 200}, r);
    QCOMPARE(r.KeretMeretX, 800);
    QCOMPARE(r.KeretMeretY, 600);
    QCOMPARE(r.AdatszerkezetMagassag, 120);
    QCOMPARE(r.IOMagassag, 90);
    QCOMPARE(r.MegfigySzelesseg, 200);
    // Sizes only with box 9; the watch panel always as box 8 says.
    for (bool meret : {false, true})
      for (bool figyelo : {false, true}) {
        // The jn constants are box numbers counted from 1, while the array starts at 0, hence the
        // subtraction.
        r.JeloloNegyzetek[jnMeretMentes - 1] = meret;
        r.JeloloNegyzetek[jnMegfigyeloIndulaskor - 1] = figyelo;
        // The stored sizes are returned in all four combinations; a separate flag says whether to
        // apply them. A caller therefore has to look at the flag and not at the sizes.
        const TMeretAlkalmazas a = MeretBeallitRekordbol(r);
        QCOMPARE(a.MeretekAlkalmazasa, meret);
        QCOMPARE(a.MegfigyeloLathato, figyelo);
        QCOMPARE(a.Meretek.Keret, QSize(800, 600));
        QCOMPARE(a.Meretek.MegfigySzelesseg, 200);
      }
  }

  // ---- the dialog ---------------------------------------------------------------------------

  void dialogShowsTheRecord() {
    TBeallRec r = Egyedi();
    TBeallitasHely hely = Hely();
    TBeallitForm f(r, hely, {});
    QCOMPARE(f.windowTitle(), QStringLiteral("Beállítások - AlapBeallitasok.dta"));
    QCOMPARE(f.pcLapok->tabText(0), QStringLiteral("Megjelenés"));
    QCOMPARE(f.pcLapok->tabText(1), QStringLiteral("Egyéb"));
    // The font can only be selected if it is installed, so this check depends on the machine; the
    // checks that follow hold everywhere.
    if (BetuTelepitve(QStringLiteral("DejaVu Sans Mono")))
      QCOMPARE(f.cbKarakterkeszlet->currentText(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(f.cbMeret->currentText(), QStringLiteral("14"));
    QCOMPARE(f.lbSzinek->count(), 7);
    QCOMPARE(f.lbSzinek->currentRow(), 0);
    QCOMPARE(f.lbSzinek->item(4)->text(), QStringLiteral("Megjegyzés"));
    // The colour is compared through the item's data, where the number from the record is kept,
    // and not through its visible text.
    QCOMPARE(f.cbKarakterszin->currentData().toUInt(), r.Szinek[0]);
    QCOMPARE(f.cbBehuzas->currentText(), QStringLiteral("3"));
    QCOMPARE(f.cbTizedesjegyek->currentText(), QStringLiteral("7"));
    QCOMPARE(f.cbVeremmelyseg->currentText(), QStringLiteral("12"));
    for (int k = 0; k < 10; ++k) QCOMPARE(f.chbJelolok[k]->isChecked(), r.JeloloNegyzetek[k]);
    QVERIFY(!f.cbTizedesjegyek->isEnabled());  // box 10 is on
    QCOMPARE(f.lbMinta->text(), QStringLiteral("áéíóöőüű"));
    QCOMPARE(f.lbMinta->font().pointSize(), 14);
    // Filling the controls did not change the record.
    QCOMPARE(r, Egyedi());
  }

  void controlsWriteIntoTheRecord() {
    TBeallRec r;
    TBeallitasHely hely = Hely();
    TBeallitForm f(r, hely, {});
    // The lists are zero-based while the record counts from 1: row 4 stores size index 5, which is
    // 6 + 2 * 5 = 16 points on the sample.
    f.cbMeret->setCurrentIndex(4);
    // The style has to be selected before the colour, because the colour box edits whichever row
    // is current. The check after it shows that the box has followed to the default green of
    // comments.
    f.lbSzinek->setCurrentRow(ssMegjegyzes);
    QCOMPARE(f.cbKarakterszin->currentData().toUInt(), 0x008000u);
    f.cbKarakterszin->setCurrentIndex(f.cbKarakterszin->findData(0xFF0000u));
    f.cbBehuzas->setCurrentIndex(0);
    // Row 15 stands for 16 decimals, and row 0 of the stack depth below stands for 1.
    f.cbTizedesjegyek->setCurrentIndex(15);
    f.cbVeremmelyseg->setCurrentIndex(0);
    f.chbJelolok[jnAutoSzintEll - 1]->setChecked(true);
    f.chbJelolok[jnNormalalak - 1]->setChecked(true);
    if (!KarakterkeszletJeloltek().isEmpty()) {
      f.cbKarakterkeszlet->setCurrentIndex(0);
      QCOMPARE(BelsobolQ(r.KarKeszlet), KarakterkeszletJeloltek().first());
    }
    QCOMPARE(r.KarMeretInd, 5);
    QCOMPARE(f.lbMinta->font().pointSize(), 16);
    QCOMPARE(r.Szinek[ssMegjegyzes], 0xFF0000u);
    // Another style keeps its black, so the colour went to the selected row alone.
    QCOMPARE(r.Szinek[ssNormal], 0x000000u);
    // The sample takes the colour at once, converted from the record's byte order: 0xFF0000 is
    // blue here.
    QCOMPARE(f.lbMinta->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(r.Behuzas, 1);
    QCOMPARE(r.TizJegyek, 16);
    QCOMPARE(r.VeremMelyseg, 1);
    QVERIFY(r.Jelolo(jnAutoSzintEll));
    QVERIFY(r.Jelolo(jnNormalalak));
    QVERIFY(!f.cbTizedesjegyek->isEnabled());
    // Clearing the box gives the decimals list back, so its enabled state follows the box in both
    // directions.
    f.chbJelolok[jnNormalalak - 1]->setChecked(false);
    QVERIFY(f.cbTizedesjegyek->isEnabled());
  }

  void roundTripThroughTheControls() {
    // Every field the dialog shows survives a refill from the record.
    TBeallRec r = Egyedi();
    // Seven different colours, one for each style, so that a value written to the wrong row would
    // show. 0x123456 checks that the box can also present an arbitrary colour.
    r.Szinek = {0x808080, 0x0000FF, 0x123456, 0xFF00FF, 0x008000, 0xFFFFFF, 0x00FFFF};
    // The dialog works on r itself, so the expected values need a copy taken before it is built.
    const TBeallRec eredeti = r;
    TBeallitasHely hely = Hely();
    TBeallitForm f(r, hely, {});
    // Walking through the rows changes the colour box each time. If that change were taken for a
    // user's choice, the colour of one row would leak into the next and the final comparison would
    // fail.
    for (int s = 0; s < 7; ++s) {
      f.lbSzinek->setCurrentRow(s);
      QCOMPARE(f.cbKarakterszin->currentData().toUInt(), eredeti.Szinek[s]);
    }
    f.VezerlokKitoltese();
    QCOMPARE(r, eredeti);
  }

  void cancelRestoresTheRecordEvenAfterLoading() {
    QTemporaryDir d;
    const QString masik = d.filePath("masik.dta");
    TBeallRec betoltendo = Egyedi();
    // Sets the file apart from the plain custom record, so the comparison after loading proves
    // that the values came from this file.
    betoltendo.Behuzas = 4;
    QVERIFY(BeallitasIras(Ut(masik), nullptr, betoltendo));
    TBeallRec r;
    TBeallitasHely hely = Hely();
    TBeallitasHely eredetiHely = hely;
    TBeallitKapcsolat k;
    // Replaces the file chooser and returns the prepared path at once, so the click below finishes
    // without a window.
    k.FajlValasztas = [&](bool, const QString&, const QString&) { return masik; };
    TBeallitForm f(r, hely, k);
    f.btnBetoltes->click();
    QCOMPARE(r, betoltendo);
    // One more edit after loading: Cancel has to go back to the state at opening, not to the last
    // loaded file.
    f.cbBehuzas->setCurrentIndex(0);
    f.btnMegse->click();
    QCOMPARE(r, TBeallRec{});
    QCOMPARE(f.result(), int(QDialog::Rejected));
    // Loading renames only the dialog's own file; the program's file name stays untouched when the
    // dialog is cancelled.
    QCOMPARE(hely.AktBeallFajl, eredetiHely.AktBeallFajl);
  }

  void loadSetsTheDialogsFileOrKeepsTheRecord() {
    QTemporaryDir d;
    const QString jo = d.filePath("jo.dta");
    const QString rossz = d.filePath("rossz.dta");
    QVERIFY(BeallitasIras(Ut(jo), nullptr, Egyedi()));
    QFile rf(rossz);
    QVERIFY(rf.open(QIODevice::WriteOnly));
    rf.write("tul rovid");
    rf.close();
    QString valasztott;
    QString kapottMappa;
    TBeallRec r;
    TBeallitasHely hely = Hely();
    TBeallitKapcsolat k;
    k.FajlValasztas = [&](bool mentes, const QString& mappa, const QString& szuro) {
      // QVERIFY leaves its function with a plain return, which does not compile in a lambda that
      // returns a QString. The checks therefore sit in an inner lambda without a result, called on
      // the spot.
      [&] {
        QVERIFY(!mentes);
        QVERIFY(szuro.startsWith(QStringLiteral("Beállítás fájlok (*.dta")));
      }();
      kapottMappa = mappa;
      // Captured by reference, so the test changes the answer between clicks by assigning to the
      // variable.
      return valasztott;
    };
    TBeallitForm f(r, hely, k);

    valasztott = rossz;
    // An unsaved edit is made first: row 3 stores an indentation of 4, and the failed load must
    // leave exactly that in the record.
    f.cbBehuzas->setCurrentIndex(3);
    f.btnBetoltes->click();
    QCOMPARE(kapottMappa, QFileInfo(hely.AktBeallFajl).absolutePath());
    QCOMPARE(uzenetek_.size(), 1);
    QVERIFY(uzenetek_[0].startsWith(QStringLiteral("A beállítások beolvasása sikertelen!\n")));
    TBeallRec vart;
    vart.Behuzas = 4;
    QCOMPARE(r, vart);
    QCOMPARE(f.windowTitle(), QStringLiteral("Beállítások - AlapBeallitasok.dta"));

    valasztott = jo;
    f.btnBetoltes->click();
    QCOMPARE(r, Egyedi());
    QCOMPARE(f.ItteniAktBeallFajl(), jo);
    QCOMPARE(f.windowTitle(), QStringLiteral("Beállítások - jo.dta"));
    QCOMPARE(f.cbBehuzas->currentText(), QStringLiteral("3"));

    valasztott.clear();  // cancelled file dialog
    f.btnBetoltes->click();
    QCOMPARE(f.ItteniAktBeallFajl(), jo);
  }

  void saveAsAppendsTheExtensionAndSavesTheWindowSizes() {
    QTemporaryDir d;
    const struct {
      const char* Valasztott;
      // The extension is added only when it is missing, and the test for it ignores case: "beall"
      // becomes "beall.dta", while "beall.DTA" keeps its spelling.
      const char* Irt;
    } esetek[] = {{"beall", "beall.dta"}, {"beall.DTA", "beall.DTA"}, {"mas.dta", "mas.dta"}};
    for (const auto& e : esetek) {
      TBeallRec r = Egyedi();
      TBeallitasHely hely = Hely();
      TBeallitKapcsolat k;
      k.FajlValasztas = [&](bool mentes, const QString&, const QString&) {
        return mentes ? d.filePath(QString::fromLatin1(e.Valasztott)) : QString();
      };
      // The sizes are put into the record that is about to be written, as the unchanged r below
      // shows. The file holds 900 by 700 while the open record keeps its own sizes.
      k.MeretBeallitRekordba = [](TBeallRec& m) { MeretBeallitRekordba({QSize(900, 700), 150, 160, 170}, m); };
      TBeallitForm f(r, hely, k);
      f.btnMentesMaskent->click();
      const QString irt = d.filePath(QString::fromLatin1(e.Irt));
      QVERIFY2(QFileInfo::exists(irt), e.Irt);
      TBeallRec vart = Egyedi();
      MeretBeallitRekordba({QSize(900, 700), 150, 160, 170}, vart);
      QCOMPARE(Olvas(irt), vart);
      // The record itself keeps its sizes; the dialog now names the new file.
      QCOMPARE(r, Egyedi());
      QCOMPARE(f.ItteniAktBeallFajl(), irt);
      QCOMPARE(f.windowTitle(), QStringLiteral("Beállítások - ") + QString::fromLatin1(e.Irt));
    }
  }

  void saveWritesTheDialogsFile() {
    TBeallRec r = Egyedi();
    TBeallitasHely hely = Hely();
    TBeallitKapcsolat k;
    // A single recognisable value, 77, shows that Save also asks for the current sizes before
    // writing. No file chooser is supplied, since Save goes straight to the dialog's file.
    k.MeretBeallitRekordba = [](TBeallRec& m) { m.IOMagassag = 77; };
    TBeallitForm f(r, hely, k);
    f.btnMentes->click();
    TBeallRec vart = Egyedi();
    vart.IOMagassag = 77;
    QCOMPARE(Olvas(hely.AktBeallFajl), vart);
  }

  void defaultsButtonResetsRecordAndControls() {
    TBeallRec r = Egyedi();
    TBeallitasHely hely = Hely();
    TBeallitForm f(r, hely, {});
    f.btnAlapbeallitasok->click();
    QCOMPARE(r, TBeallRec{});
    QCOMPARE(f.cbMeret->currentText(), QStringLiteral("10"));
    QCOMPARE(f.cbBehuzas->currentText(), QStringLiteral("2"));
    QCOMPARE(f.cbVeremmelyseg->currentText(), QStringLiteral("25"));
    QVERIFY(f.cbTizedesjegyek->isEnabled());
    for (int k = 0; k < 10; ++k) QCOMPARE(f.chbJelolok[k]->isChecked(), TBeallRec{}.JeloloNegyzetek[k]);
    QVERIFY(f.isVisible() == false);  // nothing closed or opened the dialog
  }

  void okAppliesOnlyWhatChanged() {
    struct TEset {
      const char* Nev;
      std::function<void(TBeallitForm&)> Valtoztat;
      // The expected calls in order. "Meret" closes every list, because the sizes are applied on
      // OK even when nothing was edited.
      QStringList Hivasok;
    };
    const TEset esetek[] = {
        {"nothing", [](TBeallitForm&) {}, {"Meret"}},
        {"comment colour",
         [](TBeallitForm& f) {
           f.lbSzinek->setCurrentRow(ssMegjegyzes);
           f.cbKarakterszin->setCurrentIndex(f.cbKarakterszin->findData(0x0000FFu));
         },
         {"KarBeall", "Meret"}},
        {"indentation only", [](TBeallitForm& f) { f.cbBehuzas->setCurrentIndex(3); }, {"Meret"}},
        {"stack depth", [](TBeallitForm& f) { f.cbVeremmelyseg->setCurrentIndex(4); }, {"Verem 5", "Meret"}},
        {"size", [](TBeallitForm& f) { f.cbMeret->setCurrentIndex(0); }, {"KarBeall", "Meret"}},
        {"icons and toolbar",
         [](TBeallitForm& f) {
           f.chbJelolok[jnMenuIkonok - 1]->setChecked(false);
           f.chbJelolok[jnEszkoztar - 1]->setChecked(false);
         },
         {"Ikonok 0", "Eszkoztar 0", "Meret"}},
        {"automatic check", [](TBeallitForm& f) { f.chbJelolok[jnAutoSzintEll - 1]->setChecked(true); },
         {"MenuBeallit", "Meret"}},
    };
    for (const TEset& e : esetek) {
      QStringList hivasok;
      TBeallitKapcsolat k;
      // Each callback logs its name and argument, so the comparison covers which calls came, their
      // order and their values. Row 4 of the stack depth is logged as "Verem 5", and a cleared box
      // as 0.
      k.VeremMelysegBeallit = [&](int m) { hivasok << QStringLiteral("Verem %1").arg(m); };
      k.KarBeall = [&] { hivasok << "KarBeall"; };
      k.MenuIkonok = [&](bool b) { hivasok << QStringLiteral("Ikonok %1").arg(b); };
      k.EszkoztarLathato = [&](bool b) { hivasok << QStringLiteral("Eszkoztar %1").arg(b); };
      k.MenuBeallit = [&] { hivasok << "MenuBeallit"; };
      k.MeretBeallitRekordbol = [&](const TBeallRec&) { hivasok << "Meret"; };
      TBeallRec r;
      TBeallitasHely hely = Hely();
      hely.AktBeallFajl = konfig_.filePath("regi.dta");
      QVERIFY(BeallitasIras(Ut(hely.AktBeallFajl), nullptr, r));
      TBeallitForm f(r, hely, k);
      e.Valtoztat(f);
      // Copied after the edit and before OK, to show that OK itself leaves the record alone.
      const TBeallRec szerkesztett = r;
      f.btnOK->click();
      QVERIFY2(hivasok == e.Hivasok, qPrintable(QString::fromLatin1(e.Nev) + ": " + hivasok.join(", ")));
      // An indentation change counts as a change although it triggers no call of its own, so it is
      // named separately. QByteArray makes the comparison by content; two char pointers would be
      // compared by address.
      QCOMPARE(f.Valtozas, e.Hivasok.size() > 1 || QByteArray(e.Nev) == "indentation only");
      QCOMPARE(f.result(), int(QDialog::Accepted));
      QCOMPARE(r, szerkesztett);
      QCOMPARE(hely.AktBeallFajl, konfig_.filePath("regi.dta"));
      QVERIFY(hely.VanAktBeallFajl);
    }
  }

  void okWithoutAFileKeepsTheValuesButAppliesNothing() {
    QTemporaryDir munka;
    TBeallRec r;
    TBeallitasHely hely;
    hely.AktDir = munka.path();
    // Without a current file the dialog makes up a name from the working folder and the default
    // file name, but does not treat it as an existing file.
    hely.VanAktBeallFajl = false;
    bool hivott = false;
    TBeallitKapcsolat k;
    k.KarBeall = [&] { hivott = true; };
    k.MeretBeallitRekordbol = [&](const TBeallRec&) { hivott = true; };
    TBeallitForm f(r, hely, k);
    QCOMPARE(f.ItteniAktBeallFajl(), munka.filePath("AlapBeallitasok.dta"));
    QVERIFY(!f.VanItteniAktBeallFajl());
    // A size change would normally call KarBeall, so the silent callbacks below prove that the
    // missing file is what holds them back.
    f.cbMeret->setCurrentIndex(0);
    f.btnMentes->click();  // no file: nothing written
    QVERIFY(!QFileInfo::exists(f.ItteniAktBeallFajl()));
    f.btnOK->click();
    QCOMPARE(r.KarMeretInd, 1);
    QVERIFY(!hivott);
    QVERIFY(!hely.VanAktBeallFajl);
    QCOMPARE(f.result(), int(QDialog::Accepted));
  }

  void okTakesTheFileChosenInTheDialog() {
    QTemporaryDir d;
    TBeallRec r;
    TBeallitasHely hely = Hely();
    TBeallitKapcsolat k;
    // The name has no extension; the dialog adds it, and the program has to receive the completed
    // "uj.dta".
    k.FajlValasztas = [&](bool, const QString&, const QString&) { return d.filePath("uj"); };
    TBeallitForm f(r, hely, k);
    f.btnMentesMaskent->click();
    f.btnOK->click();
    QCOMPARE(hely.AktBeallFajl, d.filePath("uj.dta"));
    QVERIFY(hely.VanAktBeallFajl);
  }

 private:
  // A program whose settings file is in the configuration folder.
  TBeallitasHely Hely() {
    TBeallitasHely h;
    h.ExeDir = h.AktDir = konfig_.path();
    h.AktBeallFajl = konfig_.filePath("AlapBeallitasok.dta");
    // Set by hand: no file is written here, so a test that needs one on disk has to create it.
    h.VanAktBeallFajl = true;
    return h;
  }

  QTemporaryDir konfig_;
  QTemporaryDir allapot_;
  QStringList uzenetek_;
};

// Creates the application object that widgets need and runs the private slots in the order they
// are declared. The moc file is included below because a Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(BeallitTest)
#include "Beallit_test.moc"
