/*
 * Finds the example projects installed with the program, offers them grouped as a course and opens
 * a copy of the chosen one. PeldakParancs drives the steps in order: folder lookup, dialog, save
 * question, copy, open; one that fails or is refused ends the command. Groups and titles come from
 * JSON files in the examples folder, descriptions from the project text itself. The dialog stores
 * a file name on its example rows, and that name is what the copying receives.
 */
#include "ide/PeldakAblak.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <string>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "ide/FajlMuveletek.h"
#include "ide/IdeFelulet.h"
#include "ide/Keret.h"
#include "ide/MegadKozos.h"
#include "projekt/Projekt.h"

QString PeldaMappa() {
  const QString j = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/brevio/examples"));
  // The test comes first because canonicalPath gives an empty string for a path that does not
  // exist. For an existing folder it resolves links and the ".." part.
  return QFileInfo(j).isDir() ? QDir(j).canonicalPath() : QString();
}

QString PeldaCelMappa() {
  QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (d.isEmpty()) d = QDir::homePath();
  return QDir(d).filePath(QStringLiteral("Brevio"));
}

QStringList PeldaProjektek(const QString& mappa) {
  return QDir(mappa).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

namespace {

QJsonObject JsonObjektum(const QString& ut) {
  QFile f(ut);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // At most 1 MiB is read. A missing file, broken JSON or a top level that is not an object gives
  // an empty object, so callers can chain value() without checks.
  return QJsonDocument::fromJson(f.read(1 << 20)).object();
}

}  // namespace

QString PeldaCim(const QString& mappa, const QString& projektFajl) {
  const QString alap = QFileInfo(projektFajl).completeBaseName();
  const QString cim = JsonObjektum(QDir(mappa).filePath(QStringLiteral("feladatok/%1/feladat.json").arg(alap)))
                          .value(QStringLiteral("cim"))
                          .toString();
  return cim.isEmpty() ? alap : cim;
}

QList<TPeldaCsoport> PeldaTananyag(const QString& mappa) {
  QList<TPeldaCsoport> csoportok;
  QStringList maradek = PeldaProjektek(mappa);
  const QJsonArray lista = JsonObjektum(QDir(mappa).filePath(QStringLiteral("tananyag.json")))
                               .value(QStringLiteral("csoportok"))
                               .toArray();
  for (const QJsonValue& cs : lista) {
    TPeldaCsoport c;
    c.Cim = cs.toObject().value(QStringLiteral("cim")).toString();
    for (const QJsonValue& p : cs.toObject().value(QStringLiteral("peldak")).toArray()) {
      const QString fajl = p.toString() + QStringLiteral(".txt");
      // removeAll both tests that the file exists and takes it off the list, so a project appears
      // once. With a.txt and b.txt in the folder and a course naming a, a, c, the group gets
      // a.txt, c is dropped and b.txt is left over.
      if (maradek.removeAll(fajl) > 0) c.Fajlok << fajl;
    }
    if (!c.Fajlok.isEmpty()) csoportok << c;
  }
  // A project the course does not list is still offered, after the course.
  if (!maradek.isEmpty()) csoportok << TPeldaCsoport{QStringLiteral("Egyéb"), maradek};
  return csoportok;
}

QString PeldaLeiras(const QString& projektFajl) {
  QFile f(projektFajl);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // The main program's code lies between the first and the second table
  // ("Funkció ..."); its first comment, with the comment lines right after
  // it and every line of a comment that spans lines, describes the project.
  int tablak = 0;
  bool megjegyzesben = false;
  QStringList reszek;
  while (!f.atEnd() && tablak < 2) {
    // The text is decoded from CP1250 before the comparisons, as the words looked for contain
    // accented letters. A line over 4096 bytes arrives in pieces, handled as separate lines.
    const std::string sor = f.readLine(4096).toStdString();
    const QString s = QString::fromStdString(Cp1250ToUtf8(sor)).trimmed();
    // A table's header; a variable's description may start with "Funkci" too.
    if (!megjegyzesben && s.startsWith(QStringLiteral("Funkció ")) && s.contains(QStringLiteral("Azonosító"))) {
      ++tablak;
      continue;
    }
    if (tablak != 1) continue;
    if (!megjegyzesben && !s.startsWith(QStringLiteral("/*"))) {
      if (!reszek.isEmpty()) break;
      continue;
    }
    QString t = megjegyzesben ? s : s.mid(2);
    // The flag carries over to the next line until one ends with the closing mark. An opening line
    // with the text Hanoi and a closing line with tornyai are joined below as "Hanoi tornyai".
    megjegyzesben = !t.endsWith(QStringLiteral("*/"));
    if (!megjegyzesben) t.chop(2);
    if (!t.trimmed().isEmpty()) reszek << t.trimmed();
  }
  return reszek.join(QLatin1Char(' '));
}

// The project copy decides the result: if it fails, nothing else is copied. The data files and the
// test folder follow as extras, and a failure there is not reported.
QString PeldaMasolas(const QString& mappa, const QString& nev, const QString& cel, QString* hiba) {
  auto hibas = [&](const QString& s) {
    if (hiba) *hiba = s;
    return QString();
  };
  if (!QDir().mkpath(cel)) return hibas(QStringLiteral("Nemlétező mappa (%1)!").arg(cel));
  const QString alap = QFileInfo(nev).completeBaseName();
  QString celNev = nev;
  // Counting starts at 2 because the plain name counts as the first: with HANOI.txt and
  // HANOI_2.txt present the copy becomes HANOI_3.txt. QFile::copy does not overwrite, so a free
  // name is required.
  for (int i = 2; QFileInfo::exists(QDir(cel).filePath(celNev)); ++i)
    celNev = QStringLiteral("%1_%2.txt").arg(alap).arg(i);
  const QString ut = QDir(cel).filePath(celNev);
  if (!QFile::copy(QDir(mappa).filePath(nev), ut)) return hibas(QStringLiteral("Fájl (%1) írási hiba!").arg(ut));
  // Installed files are read-only; the copy belongs to the user.
  QFile::setPermissions(ut, QFile::permissions(ut) | QFile::WriteOwner | QFile::ReadOwner);
  for (const QString& adat : QDir(mappa).entryList(QDir::Files)) {
    if (adat.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) || adat == QStringLiteral("tananyag.json")) continue;
    const QString adatCel = QDir(cel).filePath(adat);
    if (QFileInfo::exists(adatCel)) continue;
    if (QFile::copy(QDir(mappa).filePath(adat), adatCel))
      QFile::setPermissions(adatCel, QFile::permissions(adatCel) | QFile::WriteOwner);
  }
  // The example's test cases come along, so that "Feladat tesztelése" finds them.
  const QString feladat = QDir(mappa).filePath(QStringLiteral("feladatok/") + alap);
  const QString feladatCel = QDir(cel).filePath(QStringLiteral("feladatok/") + alap);
  // mkpath comes last, so the target folder is made just when there is something to copy and none
  // exists yet. An existing one is left as it is, not merged into.
  if (QFileInfo(feladat).isDir() && !QFileInfo::exists(feladatCel) && QDir().mkpath(feladatCel)) {
    QDirIterator it(feladat, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString honnan = it.next();
      const QString hova = QDir(feladatCel).filePath(QDir(feladat).relativeFilePath(honnan));
      if (it.fileInfo().isDir()) {
        // QFile::copy creates no folders, so a subfolder must be made before its files arrive; the
        // iterator hands out a folder ahead of its contents.
        QDir().mkpath(hova);
      } else if (QFile::copy(honnan, hova)) {
        QFile::setPermissions(hova, QFile::permissions(hova) | QFile::WriteOwner);
      }
    }
  }
  return ut;
}

TPeldakForm::TPeldakForm(const QString& mappa, QWidget* szulo) : QDialog(szulo), mappa_(mappa) {
  setObjectName("PeldakForm");
  setWindowTitle(QStringLiteral("Példák"));
  auto* l = new QVBoxLayout(this);
  QString cel = PeldaCelMappa();
  // Shortened for display alone; the slash in the test keeps /home/anna from matching a home of
  // /home/an.
  if (cel.startsWith(QDir::homePath() + '/')) cel = QStringLiteral("~") + cel.mid(QDir::homePath().size());
  l->addWidget(new QLabel(QStringLiteral("A kiválasztott példa másolata nyílik meg (%1).").arg(cel), this));
  lbPeldak = new QListWidget(this);
  lbPeldak->setObjectName("lbPeldak");
  // The course: a heading per group, then its examples in course order.
  for (const TPeldaCsoport& cs : PeldaTananyag(mappa)) {
    auto* fejlec = new QListWidgetItem(cs.Cim, lbPeldak);
    QFont betu = fejlec->font();
    betu.setBold(true);
    fejlec->setFont(betu);
    // Without flags a heading cannot be selected. It then counts as disabled, hence the text
    // colour set explicitly below.
    fejlec->setFlags(Qt::NoItemFlags);
    fejlec->setForeground(palette().color(QPalette::WindowText));
    for (const QString& nev : cs.Fajlok) {
      auto* elem = new QListWidgetItem(QStringLiteral("    ") + PeldaCim(mappa, nev), lbPeldak);
      elem->setData(Qt::UserRole, nev);
      elem->setToolTip(PeldaLeiras(QDir(mappa).filePath(nev)));
    }
  }
  l->addWidget(lbPeldak);
  lbLeiras = new QLabel(this);
  lbLeiras->setObjectName("lbLeiras");
  lbLeiras->setWordWrap(true);
  lbLeiras->setMinimumHeight(40);
  l->addWidget(lbLeiras);
  auto* gombok = new QDialogButtonBox(this);
  auto* ok = gombok->addButton(QStringLiteral("Megnyitás"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("btnOK");
  gombok->addButton(QStringLiteral("Mégse"), QDialogButtonBox::RejectRole)->setObjectName("btnMegse");
  connect(gombok, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lbPeldak, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* e) {
    // The two-argument arg replaces both places in one pass, so a percent sign in a description is
    // not taken for a placeholder.
    lbLeiras->setText(e ? QStringLiteral("%1 (%2)").arg(e->toolTip(), e->data(Qt::UserRole).toString()) : QString());
  });
  connect(lbPeldak, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  l->addWidget(gombok);
  // Row 0 is a heading, and groups without files are left out by PeldaTananyag, so row 1 is an
  // example.
  if (lbPeldak->count() > 1) lbPeldak->setCurrentRow(1);
  resize(520, 420);
}

bool TPeldakForm::Kivalasztas(const QString& fajl) {
  for (int i = 0; i < lbPeldak->count(); ++i)
    if (lbPeldak->item(i)->data(Qt::UserRole).toString() == fajl) {
      lbPeldak->setCurrentRow(i);
      return true;
    }
  return false;
}

QString TPeldakForm::Valasztott() const {
  const QListWidgetItem* e = lbPeldak->currentItem();
  return e ? e->data(Qt::UserRole).toString() : QString();
}

void PeldakParancs(TKeretForm& k) {
  const QString mappa = PeldaMappa();
  if (mappa.isEmpty()) {
    UzenetMutat(k.Felulet(), uzHiba, B("Nem található a példák mappája!"));
    return;
  }
  TPeldakForm f(mappa, &k);
  if (DialogusFuttatas(f) != QDialog::Accepted || f.Valasztott().isEmpty()) return;
  // Asked before copying, so a refusal leaves no stray file in the user's folder.
  if (!ProjektCsereEngedelyezett(k)) return;
  QString hiba;
  const QString masolat = PeldaMasolas(mappa, f.Valasztott(), PeldaCelMappa(), &hiba);
  if (masolat.isEmpty()) {
    UzenetMutat(k.Felulet(), uzHiba, B("A példa másolása sikertelen!\r") + Utf8ToBelso(hiba.toStdString()));
    return;
  }
  ProjektMegnyitas(k, masolat);
}
