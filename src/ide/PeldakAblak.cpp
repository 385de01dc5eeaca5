#include "ide/PeldakAblak.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QString PeldaLeiras(const QString& projektFajl) {
  QFile f(projektFajl);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // The main program's code follows its table; its first comment describes it.
  bool tablaUtan = false;
  while (!f.atEnd()) {
    const std::string sor = f.readLine(4096).toStdString();
    const QString s = QString::fromStdString(Cp1250ToUtf8(sor)).trimmed();
    if (s.startsWith(QStringLiteral("Funkci"))) tablaUtan = true;
    if (tablaUtan && s.startsWith(QStringLiteral("/*"))) {
      QString t = s.mid(2);
      if (t.endsWith(QStringLiteral("*/"))) t.chop(2);
      return t.trimmed();
    }
  }
  return {};
}

QString PeldaMasolas(const QString& mappa, const QString& nev, const QString& cel, QString* hiba) {
  auto hibas = [&](const QString& s) {
    if (hiba) *hiba = s;
    return QString();
  };
  if (!QDir().mkpath(cel)) return hibas(QStringLiteral("Nemlétező mappa (%1)!").arg(cel));
  const QString alap = QFileInfo(nev).completeBaseName();
  QString celNev = nev;
  for (int i = 2; QFileInfo::exists(QDir(cel).filePath(celNev)); ++i)
    celNev = QStringLiteral("%1_%2.txt").arg(alap).arg(i);
  const QString ut = QDir(cel).filePath(celNev);
  if (!QFile::copy(QDir(mappa).filePath(nev), ut)) return hibas(QStringLiteral("Fájl (%1) írási hiba!").arg(ut));
  // Installed files are read-only; the copy belongs to the user.
  QFile::setPermissions(ut, QFile::permissions(ut) | QFile::WriteOwner | QFile::ReadOwner);
  for (const QString& adat : QDir(mappa).entryList(QDir::Files)) {
    if (adat.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) continue;
    const QString adatCel = QDir(cel).filePath(adat);
    if (QFileInfo::exists(adatCel)) continue;
    if (QFile::copy(QDir(mappa).filePath(adat), adatCel))
      QFile::setPermissions(adatCel, QFile::permissions(adatCel) | QFile::WriteOwner);
  }
  return ut;
}

TPeldakForm::TPeldakForm(const QString& mappa, QWidget* szulo) : QDialog(szulo), mappa_(mappa) {
  setObjectName("PeldakForm");
  setWindowTitle(QStringLiteral("Példák"));
  auto* l = new QVBoxLayout(this);
  QString cel = PeldaCelMappa();
  if (cel.startsWith(QDir::homePath() + '/')) cel = QStringLiteral("~") + cel.mid(QDir::homePath().size());
  l->addWidget(new QLabel(QStringLiteral("A kiválasztott példa másolata nyílik meg (%1).").arg(cel), this));
  lbPeldak = new QListWidget(this);
  lbPeldak->setObjectName("lbPeldak");
  for (const QString& nev : PeldaProjektek(mappa)) {
    auto* elem = new QListWidgetItem(QFileInfo(nev).completeBaseName(), lbPeldak);
    elem->setData(Qt::UserRole, nev);
    elem->setToolTip(PeldaLeiras(QDir(mappa).filePath(nev)));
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
    lbLeiras->setText(e ? e->toolTip() : QString());
  });
  connect(lbPeldak, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  l->addWidget(gombok);
  if (lbPeldak->count() > 0) lbPeldak->setCurrentRow(0);
  resize(520, 420);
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
  if (!ProjektCsereEngedelyezett(k)) return;
  QString hiba;
  const QString masolat = PeldaMasolas(mappa, f.Valasztott(), PeldaCelMappa(), &hiba);
  if (masolat.isEmpty()) {
    UzenetMutat(k.Felulet(), uzHiba, B("A példa másolása sikertelen!\r") + Utf8ToBelso(hiba.toStdString()));
    return;
  }
  ProjektMegnyitas(k, masolat);
}
