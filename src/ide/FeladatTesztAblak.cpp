/*
 * Has brevio-cli grade the saved project file against an assignment folder and shows the outcome
 * of each test. FeladatTesztelesParancs saves the project, asks for the folder and opens the form,
 * whose constructor already starts the first run through Inditas. When the process ends or cannot
 * start, Eredmeny parses its JSON into dokumentum_, fills the table and selects a row. That
 * selection, like a later click, calls TesztMutatas, which reads the details from dokumentum_
 * again. kesz_ keeps one run from being evaluated twice.
 */
#include "ide/FeladatTesztAblak.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "ide/FajlMuveletek.h"
#include "ide/IdeFelulet.h"
#include "ide/Keret.h"
#include "ide/MegadKozos.h"
#include "projekt/Projekt.h"

namespace {

// Turns a result key of the JSON into the displayed word. An unknown key, or the empty text of a
// missing field, reads as "nem futott".
QString EredmenySzoveg(const QString& kulcs) {
  if (kulcs == QLatin1String("jo")) return QStringLiteral("jó");
  if (kulcs == QLatin1String("rossz_kimenet")) return QStringLiteral("rossz kimenet");
  if (kulcs == QLatin1String("futasi_hiba")) return QStringLiteral("futási hiba");
  if (kulcs == QLatin1String("idokorlat")) return QStringLiteral("időkorlát");
  return QStringLiteral("nem futott");
}

// Six significant digits without trailing zeros: 2.0 is shown as "2", 2.5 as "2.5".
QString PontSzoveg(double p) { return QString::number(p, 'g', 6); }

// Without wrapping, each line on screen is one line of output, so the line number in the
// difference message can be counted; the fixed-width font keeps columns aligned.
QPlainTextEdit* Kimenet(QWidget* szulo, const char* nev) {
  auto* ed = new QPlainTextEdit(szulo);
  ed->setObjectName(QLatin1String(nev));
  ed->setReadOnly(true);
  ed->setLineWrapMode(QPlainTextEdit::NoWrap);
  ed->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return ed;
}

// Adding w to the layout moves it under the new box, whatever parent it was created with, so the
// box owns both the caption and the widget.
QWidget* Cimkezett(const QString& cim, QWidget* w, QWidget* szulo) {
  auto* doboz = new QWidget(szulo);
  auto* l = new QVBoxLayout(doboz);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(cim, doboz));
  l->addWidget(w);
  return doboz;
}

}  // namespace

// A copy beside the application wins over one on the search path. The result is empty when neither
// is found, and Inditas tests for that.
QString BrevioCliUtvonal() {
  const QString mellette = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brevio-cli"));
  if (QFileInfo(mellette).isExecutable()) return mellette;
  return QStandardPaths::findExecutable(QStringLiteral("brevio-cli"));
}

TFeladatTesztForm::TFeladatTesztForm(const QString& feladatMappa, const QString& projektFajl, QWidget* szulo)
    : QDialog(szulo), feladat_(feladatMappa), projekt_(projektFajl) {
  setObjectName("FeladatTesztForm");
  setWindowTitle(QStringLiteral("Feladat tesztelése"));
  auto* l = new QVBoxLayout(this);
  lbOsszegzes = new QLabel(this);
  lbOsszegzes->setObjectName("lbOsszegzes");
  lbOsszegzes->setWordWrap(true);
  l->addWidget(lbOsszegzes);
  auto* osztas = new QSplitter(Qt::Vertical, this);
  twTesztek = new QTableWidget(0, 3, osztas);
  twTesztek->setObjectName("twTesztek");
  twTesztek->setHorizontalHeaderLabels({QStringLiteral("Teszt"), QStringLiteral("Eredmény"), QStringLiteral("Pont")});
  twTesztek->horizontalHeader()->setStretchLastSection(true);
  twTesztek->verticalHeader()->hide();
  twTesztek->setSelectionBehavior(QAbstractItemView::SelectRows);
  twTesztek->setSelectionMode(QAbstractItemView::SingleSelection);
  twTesztek->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* also = new QWidget(osztas);
  auto* al = new QVBoxLayout(also);
  al->setContentsMargins(0, 0, 0, 0);
  lbUzenet = new QLabel(also);
  lbUzenet->setObjectName("lbUzenet");
  lbUzenet->setWordWrap(true);
  lbUzenet->setTextInteractionFlags(Qt::TextSelectableByMouse);
  al->addWidget(lbUzenet);
  auto* egymasMellett = new QSplitter(Qt::Horizontal, also);
  edElvart = Kimenet(egymasMellett, "edElvart");
  edKapott = Kimenet(egymasMellett, "edKapott");
  egymasMellett->addWidget(Cimkezett(QStringLiteral("Elvárt kimenet"), edElvart, egymasMellett));
  egymasMellett->addWidget(Cimkezett(QStringLiteral("A program kimenete"), edKapott, egymasMellett));
  al->addWidget(egymasMellett, 1);
  osztas->addWidget(twTesztek);
  osztas->addWidget(also);
  // Extra height goes to the lower half, where the two outputs are compared.
  osztas->setStretchFactor(1, 2);
  l->addWidget(osztas, 1);
  auto* gombok = new QDialogButtonBox(this);
  // A button with the action role neither accepts nor rejects the dialog, so the form stays open
  // and the click needs its own connection below.
  btnUjra = gombok->addButton(QStringLiteral("Újra"), QDialogButtonBox::ActionRole);
  btnUjra->setObjectName("btnUjra");
  gombok->addButton(QStringLiteral("Bezárás"), QDialogButtonBox::RejectRole)->setObjectName("btnBezaras");
  connect(gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(btnUjra, &QPushButton::clicked, this, &TFeladatTesztForm::Inditas);
  // Of the signal's arguments just the new row is used. It is -1 when no cell is current, which
  // TesztMutatas ignores.
  connect(twTesztek, &QTableWidget::currentCellChanged, this, [this](int sor) { TesztMutatas(sor); });
  l->addWidget(gombok);
  resize(860, 600);
  // Must stay last, because Inditas writes to the labels, the table, the text boxes and the button
  // created above.
  Inditas();
}

TFeladatTesztForm::~TFeladatTesztForm() {
  // A run still going ends with the dialog.
  if (folyamat_ && folyamat_->state() != QProcess::NotRunning) {
    folyamat_->kill();
    // kill() does not wait for the process to end. Up to two seconds are allowed for that before
    // the QProcess is destroyed as a child of the form.
    folyamat_->waitForFinished(2000);
  }
}

void TFeladatTesztForm::Inditas() {
  // One run at a time: a call during a run changes nothing and leaves the results of that run to
  // arrive.
  if (folyamat_ && folyamat_->state() != QProcess::NotRunning) return;
  // Has to be reset before the start, since Eredmeny returns at once while it is true.
  kesz_ = false;
  // Emptying the table can change the current cell and so call TesztMutatas; the text boxes are
  // cleared after it, so nothing of the previous run remains in them.
  twTesztek->setRowCount(0);
  edElvart->clear();
  edKapott->clear();
  lbUzenet->clear();
  btnUjra->setEnabled(false);
  lbOsszegzes->setText(QStringLiteral("Tesztelés folyamatban… (%1)").arg(QDir::toNativeSeparators(feladat_)));
  const QString cli = BrevioCliUtvonal();
  if (cli.isEmpty()) {
    lbOsszegzes->setText(QStringLiteral("Nem található a brevio-cli program, amely a teszteket futtatja."));
    // Ends like a completed run, with the flag, the button and the signal, so whoever waits for
    // Befejezodott is not left waiting.
    kesz_ = true;
    btnUjra->setEnabled(true);
    emit Befejezodott();
    return;
  }
  // The process object is reused by "Újra". Its signals are connected just once, or a second run
  // would call Eredmeny twice.
  if (!folyamat_) {
    folyamat_ = new QProcess(this);
    connect(folyamat_, &QProcess::finished, this, &TFeladatTesztForm::Eredmeny);
    connect(folyamat_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError h) {
      // QProcess sends no finished signal when the program could not be started, so this case is
      // passed on here. After a crash finished does come, and the other errors are left to it.
      if (h == QProcess::FailedToStart) Eredmeny();
    });
  }
  // The grading runs in the project's folder, which holds what it reads.
  folyamat_->setWorkingDirectory(QFileInfo(projekt_).absolutePath());
  // The arguments go as a list, not as one command line, so spaces in the folder or file name need
  // no quoting.
  folyamat_->start(cli, {QStringLiteral("grade"), feladat_, projekt_, QStringLiteral("--visible-only"),
                         QStringLiteral("--format"), QStringLiteral("json")});
}

void TFeladatTesztForm::Eredmeny() {
  if (kesz_) return;
  kesz_ = true;
  btnUjra->setEnabled(true);
  // Empty or malformed output gives a null document and from it an empty object. A failed start
  // therefore takes the same branch below as an assignment that could not be used.
  const QJsonDocument d = QJsonDocument::fromJson(folyamat_->readAllStandardOutput());
  dokumentum_ = d.object();
  const QJsonArray projektek = dokumentum_.value(QStringLiteral("projektek")).toArray();
  if (projektek.isEmpty()) {
    // The assignment could not be used: brevio-cli said why.
    QString ok = QString::fromUtf8(folyamat_->readAllStandardError()).trimmed();
    // The program's own prefix is dropped, because the text is put into a sentence of the summary.
    ok.remove(QStringLiteral("brevio-cli: "));
    lbOsszegzes->setText(QStringLiteral("A tesztelés nem sikerült. %1").arg(ok));
    emit Befejezodott();
    return;
  }
  // One project was passed on the command line, so the first element is the one to show.
  const QJsonObject p = projektek.first().toObject();
  const QJsonObject feladat = dokumentum_.value(QStringLiteral("feladat")).toObject();
  const QJsonArray tesztek = p.value(QStringLiteral("tesztek")).toArray();
  int jo = 0;
  // The rows must exist before setItem can fill them. Row i is test i of the JSON, and
  // TesztMutatas relies on this, so sorting the table would show the wrong details.
  twTesztek->setRowCount(static_cast<int>(tesztek.size()));
  for (int i = 0; i < tesztek.size(); ++i) {
    const QJsonObject t = tesztek[i].toObject();
    const QString kulcs = t.value(QStringLiteral("eredmeny")).toString();
    if (kulcs == QLatin1String("jo")) ++jo;
    auto* nev = new QTableWidgetItem(t.value(QStringLiteral("nev")).toString());
    auto* eredmeny = new QTableWidgetItem(EredmenySzoveg(kulcs));
    eredmeny->setForeground(kulcs == QLatin1String("jo") ? QColor(0, 110, 0) : QColor(170, 0, 0));
    // Earned and available points together, for example "1.5 / 2".
    auto* pont = new QTableWidgetItem(PontSzoveg(t.value(QStringLiteral("pont")).toDouble()) + QStringLiteral(" / ") +
                                      PontSzoveg(t.value(QStringLiteral("max_pont")).toDouble()));
    twTesztek->setItem(i, 0, nev);
    twTesztek->setItem(i, 1, eredmeny);
    twTesztek->setItem(i, 2, pont);
  }
  QString cim = feladat.value(QStringLiteral("cim")).toString();
  // Any value but "helyes" replaces the score with the reason the project cannot run; the table
  // keeps the rows filled above.
  if (p.value(QStringLiteral("ellenorzes")).toString() != QLatin1String("helyes")) {
    lbOsszegzes->setText(QStringLiteral("%1: a projekt nem futtatható (%2).")
                             .arg(cim, p.value(QStringLiteral("uzenet")).toString()));
  } else {
    // Five tests of which three have the key "jo" give "5 tesztből 3 sikeres". The points come
    // from the project's own totals and are not added up here.
    lbOsszegzes->setText(QStringLiteral("%1: %2 tesztből %3 sikeres, %4 / %5 pont.")
                             .arg(cim)
                             .arg(tesztek.size())
                             .arg(jo)
                             .arg(PontSzoveg(p.value(QStringLiteral("pont")).toDouble()),
                                  PontSzoveg(p.value(QStringLiteral("max_pont")).toDouble())));
  }
  // The first failed test is shown, else the first.
  int elso = 0;
  // Stops at the first key other than "jo"; when there is none, elso stays 0.
  for (int i = 0; i < tesztek.size(); ++i)
    if (tesztek[i].toObject().value(QStringLiteral("eredmeny")).toString() != QLatin1String("jo")) {
      elso = i;
      break;
    }
  // The change of cell calls TesztMutatas through the signal, so dokumentum_ must be filled by
  // now. Without tests nothing is selected.
  if (!tesztek.isEmpty()) twTesztek->setCurrentCell(elso, 0);
  emit Befejezodott();
}

void TFeladatTesztForm::TesztMutatas(int sor) {
  const QJsonArray projektek = dokumentum_.value(QStringLiteral("projektek")).toArray();
  if (projektek.isEmpty() || sor < 0) return;
  // The same index is used in two arrays: the project's tests hold what the program printed, the
  // assignment's tests what was expected. An index past the end of either gives an empty object
  // and so empty texts.
  const QJsonObject t = projektek.first().toObject().value(QStringLiteral("tesztek")).toArray().at(sor).toObject();
  const QJsonObject ft = dokumentum_.value(QStringLiteral("feladat")).toObject().value(QStringLiteral("tesztek"))
                             .toArray().at(sor).toObject();
  edElvart->setPlainText(ft.value(QStringLiteral("elvart")).toString());
  edKapott->setPlainText(t.value(QStringLiteral("kimenet")).toString());
  QString uzenet;
  const QString kulcs = t.value(QStringLiteral("eredmeny")).toString();
  if (kulcs == QLatin1String("rossz_kimenet")) {
    const QJsonObject e = t.value(QStringLiteral("elteres")).toObject();
    uzenet = QStringLiteral("Az első eltérés a(z) %1. sorban: elvárt „%2”, kapott „%3”.")
                 .arg(e.value(QStringLiteral("sor")).toInt())
                 .arg(e.value(QStringLiteral("elvart")).toString(), e.value(QStringLiteral("kapott")).toString());
  } else if (!t.value(QStringLiteral("uzenet")).toString().isEmpty()) {
    uzenet = t.value(QStringLiteral("uzenet")).toString();
    for (const QJsonValue& h : t.value(QStringLiteral("hibalista")).toArray()) {
      const QJsonObject ho = h.toObject();
      if (!ho.value(QStringLiteral("modul")).toString().isEmpty())
        uzenet += QStringLiteral(" (%1, %2. sor)").arg(ho.value(QStringLiteral("modul")).toString()).arg(ho.value(QStringLiteral("sor")).toInt());
    }
  } else if (kulcs == QLatin1String("jo")) {
    // Reached only when the test brought no message of its own, since a non-empty "uzenet" is
    // shown first.
    uzenet = QStringLiteral("A kimenet megegyezik az elvárttal.");
  }
  // Added after any of the messages above, and also when there was none.
  if (t.value(QStringLiteral("kimenet_csonkitva")).toBool()) uzenet += QStringLiteral(" A kimenetnek csak az eleje látszik.");
  lbUzenet->setText(uzenet);
}

// While a function is set here, FeladatMappaValasztas returns its answer and opens no dialog.
std::function<QString(const QString&)>& FeladatMappaHorog() {
  static std::function<QString(const QString&)> horog;
  return horog;
}

// Returns an empty text when cancelled, which the command takes as a request to stop.
QString FeladatMappaValasztas(QWidget* szulo, const QString& kezdo) {
  if (FeladatMappaHorog()) return FeladatMappaHorog()(kezdo);
  QFileDialog d(szulo, QStringLiteral("A feladat mappája (a tesztekkel)"), kezdo);
  d.setObjectName("FeladatMappaDialog");
  d.setFileMode(QFileDialog::Directory);
  d.setOption(QFileDialog::ShowDirsOnly);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().first();
}

void FeladatTesztelesParancs(TKeretForm& k) {
  // The tests run the project's file: what is on screen is saved first.
  if (k.P().Forras.VoltMod || k.ProjektFajl.isEmpty()) MentesParancs(k);
  // MentesParancs returns no result, so the flag is what tells: if the project still counts as
  // modified, the command stops rather than grade an older file.
  if (k.P().Forras.VoltMod) return;
  // Saving does not fill ProjektFajl for a project that had no file, so the path is asked from
  // MentesiFajl, which is also where "Mentés" writes.
  const QString projekt = MentesiFajl(k);
  if (!QFileInfo(projekt).isFile()) return;
  // A copied example keeps its tests in feladatok/NAME beside it.
  const QDir mappa = QFileInfo(projekt).absoluteDir();
  // For osszeg.txt this is feladatok/osszeg in the same folder. Only the last extension is cut, so
  // a.b.txt looks for a.b.
  const QString sajat = mappa.filePath(QStringLiteral("feladatok/") + QFileInfo(projekt).completeBaseName());
  // Without such a folder the choice starts in the project's own folder.
  const QString feladat = FeladatMappaValasztas(&k, QFileInfo(sajat).isDir() ? sajat : mappa.path());
  if (feladat.isEmpty()) return;
  // The run starts during construction, before the dialog is shown; leaving this function destroys
  // the form and ends a run still going.
  TFeladatTesztForm f(feladat, projekt, &k);
  DialogusFuttatas(f);
}
