#include "ide/FajlMuveletek.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include "felulet/Beallitas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "ide/IdeFelulet.h"
#include "ide/Keret.h"
#include "ide/IdeBeallitas.h"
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

QString Mappa(TKeretForm& k) { return QString::fromStdString(k.P().Program.AktDir); }

// The project now belongs to this file (empty: to none).
void FajlhozKotes(TKeretForm& k, const QString& utvonal) {
  k.ProjektFajl = utvonal.isEmpty() ? QString() : QFileInfo(utvonal).absoluteFilePath();
  k.ProjektFajlNev = QString::fromStdString(k.P().Forras.AktProjekt);
  if (!utvonal.isEmpty()) {
    UtolsoMappaMentes(Mappa(k));
    LegutobbiProjektHozzaadas(k.ProjektFajl);
  }
}

bool ProjektMentes(TKeretForm& k) {
  const bool ok = ::Mentes(k.P(), MentesiFajl(k).toStdString(), true);
  k.AllapotValtozas();
  return ok;
}

}  // namespace

bool ProjektCsereEngedelyezett(TKeretForm& k) {
  TProjekt& p = k.P();
  if (!p.Forras.VoltMod || !p.Program.Beall.Jelolo(jnMentesFigyelmeztetes)) return true;
  const TValasz v = KerdesMutat(k.Felulet(), B("Mentsük az aktuális projektet?"));
  if (v == TValasz::Megse) return false;
  // A failed save counts as "Mégse": the caller stops and the work stays open.
  return v == TValasz::Nem || ProjektMentes(k);
}

QString MentesiFajl(TKeretForm& k) {
  const TProjekt& p = k.P();
  if (!k.ProjektFajl.isEmpty() && k.ProjektFajlNev == QString::fromStdString(p.Forras.AktProjekt)) return k.ProjektFajl;
  return QString::fromStdString(p.Program.AktDir + p.Forras.AktProjekt + ".txt");
}

void UjProjektParancs(TKeretForm& k) {
  if (!ProjektCsereEngedelyezett(k)) return;
  k.P().UjProjekt(false);
  FajlhozKotes(k, QString());
  k.ProjektValtas();
  k.NezetFelepites();
}

bool ProjektMegnyitas(TKeretForm& k, const QString& utvonal) {
  const std::string elozoNev = k.P().Forras.AktProjekt;
  bool ok = Megnyitas(k.P(), utvonal.toStdString());
  // A parsing error leaves what was read in place, named after the file; a
  // file that could not be read leaves the previous project and its file.
  if (ok || k.P().Forras.AktProjekt != elozoNev) {
    FajlhozKotes(k, utvonal);
    k.ProjektValtas();
  }
  // The pages follow the project either way.
  k.NezetFelepites();
  return ok;
}

bool ProjektCsere(TKeretForm& k, const QString& utvonal) {
  return ProjektCsereEngedelyezett(k) && ProjektMegnyitas(k, utvonal);
}

void MegnyitasParancs(TKeretForm& k) {
  if (!ProjektCsereEngedelyezett(k)) return;
  QString ut = ProjektFajlValasztas(&k, false, Mappa(k), QString());
  if (ut.isEmpty()) return;
  ProjektMegnyitas(k, ut);
}

void LegutobbiMenuBekotes(TKeretForm& k, QMenu& menu) {
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&k, &menu] {
    menu.clear();
    const QStringList l = LegutobbiProjektek();
    for (int i = 0; i < l.size(); ++i) {
      const QString ut = l[i];
      // "&1 osszeg.txt": the number is the mnemonic, the hint the folder.
      QAction* a = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(ut).fileName()));
      a->setObjectName(QStringLiteral("LegutobbiProjekt%1").arg(i + 1));
      a->setToolTip(ut);
      a->setStatusTip(ut);
      QObject::connect(a, &QAction::triggered, &k, [&k, ut] { LegutobbiMegnyitas(k, ut); });
    }
    if (l.isEmpty()) menu.addAction(QStringLiteral("(nincs)"))->setEnabled(false);
  });
}

bool LegutobbiMegnyitas(TKeretForm& k, const QString& utvonal) {
  if (!QFileInfo::exists(utvonal)) {
    // A file moved or deleted since: said, and it leaves the list.
    UzenetMutat(k.Felulet(), uzHiba, B("Nincs ilyen fájl (") + Utf8ToBelso(utvonal.toStdString()) + B(")!"));
    LegutobbiProjektTorles(utvonal);
    return false;
  }
  return ProjektCsere(k, utvonal);
}

void MentesParancs(TKeretForm& k) { ProjektMentes(k); }

void MentesMaskentParancs(TKeretForm& k) {
  QString ut = ProjektFajlValasztas(&k, true, Mappa(k), QString::fromStdString(k.P().Forras.AktProjekt + ".txt"));
  if (ut.isEmpty()) return;
  if (MentesMaskent(k.P(), ut.toStdString())) FajlhozKotes(k, ut);
  k.AllapotValtozas();
}

