#include "ide/KepernyokepKeszito.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "futtatas/Futtato.h"
#include "ide/Dialogusok.h"
#include "ide/FajlMuveletek.h"
#include "ide/FutasVezerlo.h"
#include "ide/HibaLista.h"
#include "ide/HivasiVerem.h"
#include "ide/Kepernyo4080.h"
#include "ide/KifLepesekPanel.h"
#include "ide/NyomkovetesPanel.h"
#include "ide/MegfigyeloPanel.h"
#include "ide/Keret.h"
#include "ide/StruktogramPanel.h"
#include "ide/Szerkeszto.h"
#include "ide/Tema.h"
#include "ide/UBeallit.h"
#include "felulet/Kodolas.h"
#include "projekt/Projekt.h"

namespace {

void Var(int ms) {
  QEventLoop l;
  QTimer::singleShot(ms, &l, &QEventLoop::quit);
  l.exec();
}

bool Mentes(QWidget* w, const QString& mappa, const char* nev) {
  Var(150);
  const QString ut = QDir(mappa).filePath(QString::fromLatin1(nev));
  const bool ok = w->grab().save(ut);
  std::fprintf(stderr, "%s %s\n", ok ? "saved" : "FAILED", qPrintable(ut));
  return ok;
}

void Parancs(TKeretForm& k, const char* nev) { k.Parancs(QString::fromLatin1(nev))->trigger(); }

// Waits while a continuous run goes on.
void Vegig(TKeretForm& k) {
  QElapsedTimer t;
  t.start();
  while (k.Futtato().Fut && !k.Futtato().LepesenkentFut && t.elapsed() < 10000) Var(10);
}

// The line of the main program's third statement (or of its first).
int TorespontSor(TKeretForm& k) {
  const auto& u = k.P().Program.Fo().Utasitasok;
  if (u.Count() > 2) return std::stoi(u.Kulcs(2));
  return u.Count() ? std::stoi(u.Kulcs(0)) : 0;
}

// Opens the project, checks it, sets a breakpoint on the main program's
// third statement, runs to it and takes one step.
void TorespontigFuttatas(TKeretForm& k, const QString& projekt) {
  ProjektMegnyitas(k, projekt);
  Parancs(k, "mpSzintaktikaiEllenorzes");
  const int sor = TorespontSor(k);
  k.AktivVezerloBeallit(k.Kod(0));
  k.Kod(0)->setTextCursor(QTextCursor(k.Kod(0)->document()->findBlockByNumber(sor)));
  k.MenuBeallit();
  Parancs(k, "mpTorespont");
  Parancs(k, "mpFuttatas");
  Vegig(k);
  Parancs(k, "mpLepFuttatas");
}

// The recursive factorial: Ki:F(4), F(N) calling F(N - 1).
void Faktorialis(TKeretForm& k) {
  TProjekt& p = k.P();
  p.ProjektKezdes();
  p.Forras.Fo().Kod = {"Ki:F(4)"};
  p.UjSzubrutin(B("F"));
  TTablazat& t = p.Forras.Modulok[1].Tablazat;
  t.Sorok.insert(t.Sorok.end() - 1, TTablazat::TSor{"szám", "N", "Egész", "I", ""});
  t.Sorok.insert(t.Sorok.end() - 1, TTablazat::TSor{"eredmény", "ER", "Egész", "O", ""});
  p.Forras.Modulok[1].Kod = {"F(N)", "if N > 1", "  ER <- N * F(N - 1)", "else", "  ER <- 1", "return ER"};
  k.NezetFelepites();
}

// Beginner mistakes at the default window size: the error list shows each
// message with its hint under it.
int TippKep(TKeretForm& k, const QString& mappa) {
  TProjekt& p = k.P();
  p.ProjektKezdes();
  TTablazat& t = p.Forras.Fo().Tablazat;
  t.Sorok.insert(t.Sorok.end() - 1, TTablazat::TSor{"darab", "N", "Egész", "M", ""});
  t.Sorok.insert(t.Sorok.end() - 1, TTablazat::TSor{"számláló", "SZAMLALO", "Egész", "M", ""});
  p.Forras.Fo().Kod = {"Ki \"Szia!\"", "N = 0", "SZAMLALO <- 1", "if N > 0 AND N < 10", "  Ki: SZAMLAL"};
  k.NezetFelepites();
  Parancs(k, "mpSzintaktikaiEllenorzes");
  k.HibaListaPanel->Lista->setCurrentItem(k.HibaListaPanel->Lista->topLevelItem(0));
  Var(100);
  const int hibak = !Mentes(&k, mappa, "hibalista_tippek.png");
  Parancs(k, "mpHibakTorlese");
  return hibak;
}

// The same recursion with N and ER of F in the trace table: the expression
// steps when F(2) takes the result of F(1), and the table a few steps later.
int TanitoKepek(TKeretForm& k, const QString& mappa) {
  int hibak = 0;
  k.HivasiVeremPanel->hide();
  k.NyomkovetesPanel->JelolesValtas(1, "N");
  k.NyomkovetesPanel->JelolesValtas(1, "ER");
  auto eredmenyVar = [&k] {
    const QTreeWidget* fa = k.KifLepesekPanel->Fa;
    return fa->topLevelItemCount() > 0 && fa->topLevelItem(0)->childCount() > 0 &&
           fa->topLevelItem(0)->child(0)->text(0).contains(QStringLiteral("eredménye"));
  };
  Parancs(k, "mpLepFuttatas");
  for (int i = 0; i < 200 && k.Futtato().Fut && !eredmenyVar(); ++i) Parancs(k, "mpLepFuttatas");
  hibak += !Mentes(&k, mappa, "09_kifejezes_lepesei.png");
  for (int i = 0; i < 3 && k.Futtato().Fut; ++i) Parancs(k, "mpLepFuttatas");
  hibak += !Mentes(&k, mappa, "10_nyomkovetesi_tabla.png");
  Parancs(k, "mpFutasLeallitasa");
  Parancs(k, "mpHibakTorlese");
  return hibak;
}

// The window at its default size, the error list after a failed check, and
// step mode inside a recursive call with the call stack and the watch tree.
int FutasKepek(const QString& mappa, const QString& projekt, const QString& hibasProjekt) {
  int hibak = 0;
  TKeretForm k;
  k.resize(720, 470);
  k.show();
  Var(200);
  if (!ProjektMegnyitas(k, projekt)) ++hibak;
  hibak += !Mentes(&k, mappa, "06_alapmeret.png");
  hibak += TippKep(k, mappa);

  if (!hibasProjekt.isEmpty()) {
    k.resize(1000, 700);
    ProjektMegnyitas(k, hibasProjekt);
    Parancs(k, "mpSzintaktikaiEllenorzes");
    k.HibaListaPanel->Lista->setCurrentItem(k.HibaListaPanel->Lista->topLevelItem(0));
    hibak += !Mentes(&k, mappa, "07_hibalista.png");
    Parancs(k, "mpHibakTorlese");
  }

  k.resize(1000, 700);
  if (!k.Parancs("mpWatch")->isChecked()) Parancs(k, "mpWatch");
  k.KozepSplitter->setSizes({700, 300});
  Faktorialis(k);
  Parancs(k, "mpSzintaktikaiEllenorzes");
  // Steps until F(4), F(3) and F(2) wait for F(1).
  for (int i = 0; i < 200 && k.HivasiVeremPanel->Kepek().size() < 5; ++i) {
    Parancs(k, "mpLepFuttatas");
    if (!k.Futtato().Fut) break;
  }
  k.MegfigyPanel->ValtFa->expandAll();
  hibak += !Mentes(&k, mappa, "08_rekurzio.png");
  // The same moment with the structogram of the running call, its block lit.
  if (QAction* s = k.findChild<QAction*>(QStringLiteral("StruktogramMutatas")); s && !s->isChecked()) s->trigger();
  // F(1) goes on to its else branch.
  for (int i = 0; i < 5 && k.Futtato().Fut && k.StruktogramPanel->KiemeltSor() != 4; ++i) Parancs(k, "mpLepFuttatas");
  hibak += !Mentes(&k, mappa, "struktogram_rekurzio.png");
  // And as a flowchart, in the tab beside it.
  if (QAction* f = k.findChild<QAction*>(QStringLiteral("FolyamatabraMutatas")); f && !f->isChecked()) f->trigger();
  Var(50);
  k.FolyamatabraPanel->raise();
  Var(100);
  hibak += !Mentes(&k, mappa, "folyamatabra_lepesenkent.png");
  Parancs(k, "mpFutasLeallitasa");
  Parancs(k, "mpHibakTorlese");
  hibak += TanitoKepek(k, mappa);
  return hibak;
}

// The window at its default size as a student first meets it: after a check
// with errors (the list open) and in step mode on a breakpoint, and after the
// run with the layout it had before. utotag names the theme ("" or "_sotet").
int AlapmeretKepek(const QString& mappa, const QString& projekt, const QString& hibasProjekt, const QString& utotag) {
  int hibak = 0;
  TKeretForm k;
  k.resize(720, 470);
  k.show();
  Var(200);
  auto ment = [&](const char* nev) {
    return Mentes(&k, mappa, QStringLiteral("%1%2.png").arg(QLatin1String(nev), utotag).toLatin1().constData());
  };
  if (!ProjektMegnyitas(k, projekt)) ++hibak;
  hibak += !ment("11_alapmeret");
  if (!hibasProjekt.isEmpty()) {
    ProjektMegnyitas(k, hibasProjekt);
    Parancs(k, "mpSzintaktikaiEllenorzes");
    k.HibaListaPanel->Lista->setCurrentItem(k.HibaListaPanel->Lista->topLevelItem(0));
    hibak += !ment("12_alapmeret_hibas");
    Parancs(k, "mpHibakTorlese");
  }
  TorespontigFuttatas(k, projekt);
  hibak += !ment("13_alapmeret_lepesenkent");
  Parancs(k, "mpFutasLeallitasa");
  Parancs(k, "mpHibakTorlese");
  hibak += !ment("14_alapmeret_futas_utan");

  // The watch tree and the trace table of N beside the code, in step mode.
  if (!k.Parancs("mpWatch")->isChecked()) Parancs(k, "mpWatch");
  k.NyomkovetesPanel->JelolesValtas(0, "N");
  Parancs(k, "mpLepFuttatas");
  for (int i = 0; i < 3 && k.Futtato().Fut; ++i) Parancs(k, "mpLepFuttatas");
  k.MegfigyPanel->ValtFa->expandAll();
  hibak += !ment("15_alapmeret_megfigyeles");
  Parancs(k, "mpFutasLeallitasa");
  Parancs(k, "mpHibakTorlese");
  return hibak;
}

}  // namespace

int KepernyokepekKeszitese(const QString& mappa, const QString& projekt, const QString& hibasProjekt,
                           const QString& tema) {
  QDir().mkpath(mappa);
  // Boxes are not shown: the pictures are of the window itself.
  TDialogusHorgok& h = DialogusHorgok();
  h.Uzenet = [](TUzenetFajta, const QString& s) { std::fprintf(stderr, "  message: %s\n", qPrintable(s)); };
  h.Kerdes = [](const QString&) { return TValasz::Nem; };
  int bemenet = 0;
  h.Adatbekeres = [&bemenet](int, const std::string&) -> std::optional<std::string> {
    static const char* const valaszok[] = {"4", "2,5", "3", "7,5", "1"};
    return std::string(valaszok[bemenet++ % 5]);
  };

  int hibak = 0;
  if (tema == QLatin1String("sotet") && !SotetTema()) {
    // No dark desktop theme to follow (offscreen, or no GTK platform theme):
    // Fusion with a dark palette stands in for it.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(238, 238, 236));
    p.setColor(QPalette::Base, QColor(36, 36, 36));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::Text, QColor(238, 238, 236));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    p.setColor(QPalette::Highlight, QColor(53, 132, 228));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    p.setColor(QPalette::ToolTipText, QColor(238, 238, 236));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(130, 130, 130));
    QApplication::setPalette(p);
  }
  if (!tema.isEmpty()) {
    // Another theme: only the pictures at the default size, named after it.
    hibak = AlapmeretKepek(mappa, projekt, hibasProjekt, QLatin1Char('_') + tema);
    DialogusHorgok() = TDialogusHorgok();
    return hibak == 0 ? 0 : 1;
  }
  hibak += AlapmeretKepek(mappa, projekt, hibasProjekt, QString());
  TKeretForm k;
  k.resize(1200, 780);
  k.show();
  if (!k.Parancs("mpWatch")->isChecked()) Parancs(k, "mpWatch");
  k.FoPanel->setSizes({170, 330, 170});
  k.KozepSplitter->setSizes({880, 320});
  Var(200);

  // 1. After opening.
  if (!ProjektMegnyitas(k, projekt)) ++hibak;
  k.Adatszerkezet->setCurrentIndex(2);
  hibak += !Mentes(&k, mappa, "01_megnyitas.png");

  // 2. After a check with errors.
  if (!hibasProjekt.isEmpty()) {
    ProjektMegnyitas(k, hibasProjekt);
    Parancs(k, "mpSzintaktikaiEllenorzes");
    k.Adatszerkezet->setCurrentIndex(2);
    hibak += !Mentes(&k, mappa, "02_hibas_ellenorzes.png");
    Parancs(k, "mpHibakTorlese");
  }

  // 3. Step mode, stopped on a breakpoint.
  TorespontigFuttatas(k, projekt);
  k.Adatszerkezet->setCurrentIndex(2);
  hibak += !Mentes(&k, mappa, "03_lepesenkent.png");
  Parancs(k, "mpFutasLeallitasa");
  Parancs(k, "mpHibakTorlese");

  // 4. The 40x80 screen after a coloured IR program.
  TProjekt& p = k.P();
  p.Program.Beall.JeloloNegyzetek[jnAutoSzintEll - 1] = true;
  p.ProjektKezdes();
  TTablazat& t = p.Forras.Fo().Tablazat;
  t.Sorok.insert(t.Sorok.end() - 1, TTablazat::TSor{"Ciklusváltozó", "I", "Egész", "M", ""});
  p.Forras.Fo().Kod = {"KEPTORLES",
                "for I <- 1, 14",
                "  KARSZIN(I)",
                "  IR(\"Brevio - színes karakteres képernyő\", 2 * I, I + 1)",
                "KARSZIN(12)",
                "IR(\"40 sor, 80 oszlop\", 30, 20)",
                "INVERZIR",
                "IR(\" Inverz írás \", 32, 22)"};
  k.NezetFelepites();
  Parancs(k, "mpFuttatas");
  Vegig(k);
  k.FoPanel->setSizes({70, 120, 600});
  k.IO->setCurrentWidget(k.Output4080);
  k.Output4080->moveCursor(QTextCursor::Start);
  hibak += !Mentes(&k, mappa, "04_kepernyo4080.png");

  // 5. The settings dialog.
  TBeallitForm d(p.Program.Beall, k.Hely(), TBeallitKapcsolat(), &k);
  d.show();
  hibak += !Mentes(&d, mappa, "05_beallitasok.png");
  d.pcLapok->setCurrentIndex(1);
  hibak += !Mentes(&d, mappa, "05_beallitasok_egyeb.png");
  d.close();

  hibak += FutasKepek(mappa, projekt, hibasProjekt);

  DialogusHorgok() = TDialogusHorgok();
  return hibak == 0 ? 0 : 1;
}
