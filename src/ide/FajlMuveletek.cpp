#include "ide/FajlMuveletek.h"

#include <QFileDialog>

#include "ide/Keret.h"
#include "projekt/Projekt.h"
#include "projekt/ProjektFajl.h"

std::function<QString(bool, const QString&, const QString&)>& ProjektFajlHorog() {
  static std::function<QString(bool, const QString&, const QString&)> horog;
  return horog;
}

QString ProjektFajlValasztas(QWidget* szulo, bool mentes, const QString& mappa, const QString& javasolt) {
  if (ProjektFajlHorog()) return ProjektFajlHorog()(mentes, mappa, javasolt);
  QFileDialog d(szulo, mentes ? QStringLiteral("Mentés másként") : QStringLiteral("Megnyitás"), mappa,
                QStringLiteral("Szövegfájlok (*.txt)"));
  d.setObjectName(mentes ? "SaveDialog" : "OpenDialog");
  d.setAcceptMode(mentes ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The extension is checked afterwards with its own message, so any file may be chosen.
  d.setFileMode(mentes ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setDefaultSuffix(QStringLiteral("txt"));
  if (mentes) d.selectFile(javasolt);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().first();
}

namespace {

QString Mappa(TKeretForm& k) { return QString::fromStdString(k.P().AktDir); }

}  // namespace

void UjProjektParancs(TKeretForm& k) {
  const int elozo = k.P().ProjektDb;
  k.P().UjProjekt(true);
  if (k.P().ProjektDb != elozo) k.NezetFelepites();
}

bool ProjektMegnyitas(TKeretForm& k, const QString& utvonal) {
  bool ok = Megnyitas(k.P(), utvonal.toStdString());
  // A parsing error leaves what was read in place, so the pages follow the project either way.
  k.NezetFelepites();
  return ok;
}

void MegnyitasParancs(TKeretForm& k) {
  if (MentesKerdes(k.P()) == TValasz::Megse) return;
  QString ut = ProjektFajlValasztas(&k, false, Mappa(k), QString());
  if (ut.isEmpty()) return;
  ProjektMegnyitas(k, ut);
}

void MentesParancs(TKeretForm& k) {
  Mentes(k.P(), k.P().AktProjekt + ".txt", true);
  k.AllapotValtozas();
}

void MentesMaskentParancs(TKeretForm& k) {
  QString ut = ProjektFajlValasztas(&k, true, Mappa(k), QString::fromStdString(k.P().AktProjekt + ".txt"));
  if (ut.isEmpty()) return;
  MentesMaskent(k.P(), ut.toStdString());
  k.AllapotValtozas();
}

bool BezarasEngedelyezett(TKeretForm& k) { return MentesKerdes(k.P()) != TValasz::Megse; }
