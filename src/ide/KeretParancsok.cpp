/*
 * The commands change the project in projekt_ and then bring the editors, grids and trees in line
 * with it. Index 0 of kodok_ and racsok_ is the main program and index m is module m, so these
 * vectors must follow the project's module order. A change to the set or order of subroutines runs
 * between setting and clearing szerkezetValtozik_. Deleting and reordering then rebuild the pages
 * through NezetFelepites, while a new subroutine just gets one more page at the end.
 */
#include "ide/Keret.h"

// The main window's commands that do more than call another part: breakpoints
// and error marks, rebuilding the view, search, zoom, the watch pane, sizes,
// subroutines and the settings.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include "felulet/DebugNaplo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "futtatas/FigyeloFa.h"
#include "futtatas/Futtato.h"
#include "futtatas/UCrt.h"
#include "ide/AzMegad.h"
#include "ide/Dialogusok.h"
#include "ide/FajlMuveletek.h"
#include "ide/FutasVezerlo.h"
#include "ide/IdeFelulet.h"
#include "ide/Kepernyo4080.h"
#include "ide/Kereses.h"
#include "ide/Kiemeles.h"
#include "ide/HibaLista.h"
#include "ide/HibaTipp.h"
#include "ide/HivasiVerem.h"
#include "ide/StruktogramPanel.h"
#include "ide/KifLepesekPanel.h"
#include "ide/NyomkovetesPanel.h"
#include "ide/KonstMegad.h"
#include "ide/LapHuzas.h"
#include "ide/MenuMegjelenes.h"
#include "ide/Konzol.h"
#include "ide/MegadKozos.h"
#include "ide/MegfigyeloPanel.h"
#include "ide/Nevjegy.h"
#include "ide/PeldakAblak.h"
#include "ide/SugoAblak.h"
#include "ide/Szerkeszto.h"
#include "ide/TipMegad.h"
#include "ide/UBeallit.h"
#include "ide/ValtozokRacs.h"
#include "projekt/Projekt.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "utasitas/Utasitas.h"

// ---- commands ------------------------------------------------------------------------------------

void TKeretForm::TorespontJelolesekTorlese() {
  // The guard lives to the end of the function, so the repainting of the editors and the emptying
  // of the core's set both happen under it.
  TEsemenyTiltas tiltas(&esemenyek_);
  // The marks are drawn from the core's set, so they go first.
  for (TSzerkeszto* k : kodok_)
    if (k) k->TorespontJelolesekTorlese();
  projekt_->TorespontokTorlese();
}

// A visible run-time error takes precedence: only that error is cleared then, and the marks of a
// check are left alone. With uzenet false the clearing is done without the closing message.
void TKeretForm::HibakiemelesTorles(bool uzenet) {
  TProjekt& p = *projekt_;
  TFuttato& f = *futtato_;
  TEsemenyTiltas tiltas(&esemenyek_);
  if (FutasiHibaLathato()) {
    // The run-time error: its line and its entry go.
    const TKodSor hely = f.FutasiHibaTorles();
    // The clearing call itself hands back where the error was. A negative Modul means there is no
    // editor to repair, and a line beyond the editor's end is skipped.
    if (TSzerkeszto* k = hely.Modul >= 0 ? Kod(hely.Modul) : nullptr; k && hely.Sor < k->SorDb())
      k->SorNormalizalas(hely.Sor);
    AllapotValtozas();
  } else if (p.Program.VoltSzintEll && (p.Program.VoltSzintHiba || p.Program.VoltUzenet)) {
    // Check errors, or only warnings: both leave the editors as they were typed.
    KonstansLeirasok->HibakiemelesTorles();
    TipusLeirasok->HibakiemelesTorles();
    for (TSzerkeszto* k : kodok_)
      if (k) k->HibakiemelesTorles();
    // The list's state is passed on before the project drops its check marks in the next step.
    HibaListaMegorzes(HibaListaPanel->Db() > 0);
    p.EllenorzesKiemelesTorles();
    // The grids are refilled after the project has cleared its marks, so they show the tables as
    // that call left them. The second bound guards against having fewer grids than modules.
    for (int m = 0; m < p.ModulDb() && m < static_cast<int>(racsok_.size()); ++m)
      if (racsok_[m]) racsok_[m]->Betoltes(p.Forras.Modulok[m].Tablazat);
  }
  // From here on the steps run in every case, even when there was no mark to clear.
  ModosithatosagBeallit(2);
  MenuBeallit();
  AllapotSorFrissit(aktiv_);
  if (uzenet) UzenetMutat(*felulet_, uzInf, B("A hibakiemelések törlése megtörtént!"));
}

void TKeretForm::ProjektValtas() {
  NyomkovetesPanel->JelolesekTorlese();
  InpOut->Torles();
  AllapotUzenetMutatas(QString());
}

// Rebuilds all pages from the project. The editors of the constants, the types and the main
// program and the first grid are reused with new contents; the subroutine pages are deleted and
// created again, so no pointer to one of them may be kept across this call.
void TKeretForm::NezetFelepites() {
  TProjekt& p = *projekt_;
  if (HibaListaPanel) HibaListaMegorzes(false);
  {
    TEsemenyTiltas tiltas(&esemenyek_);
    szerkezetValtozik_ = true;
    // The active grid may be one of the pages deleted below, so the pointer is dropped first.
    aktRacs_ = nullptr;
    // The subroutine pages go; the fixed ones return to the front (a drag may have moved them).
    auto rendez = [](QTabWidget* t, const std::vector<std::pair<QWidget*, QString>>& alland) {
      // Deleting a page also removes its tab and shifts the later ones down; going backwards keeps
      // the indices still to be visited valid.
      for (int i = t->count() - 1; i >= 0; --i) {
        QWidget* w = t->widget(i);
        if (std::none_of(alland.begin(), alland.end(), [w](const auto& a) { return a.first == w; })) delete w;
      }
      // Positions are settled from left to right. With the order Típusok, Konstansok, Változók,
      // step 0 moves Konstansok from 1 to 0, after which the other two are already in place.
      // removeTab does not delete the page, so it can be inserted again.
      for (int j = 0; j < static_cast<int>(alland.size()); ++j) {
        const int i = t->indexOf(alland[j].first);
        if (i == j) continue;
        t->removeTab(i);
        t->insertTab(j, alland[j].first, alland[j].second);
      }
    };
    rendez(Algoritmus, {{kodok_[0], QStringLiteral("Főprogram")}});
    rendez(Adatszerkezet, {{KonstansLeirasok, QStringLiteral("Konstansok")},
                           {TipusLeirasok, QStringLiteral("Típusok")},
                           {racsok_[0], QStringLiteral("Változók")}});
    // Entries from 1 up now point to deleted pages and must go before anything walks these
    // vectors. The loop below creates the pages in ascending module order, which restores the rule
    // that index m is module m.
    kodok_.resize(1);
    racsok_.resize(1);
    KonstansLeirasok->Sorok(p.Forras.KonstansSzoveg);
    TipusLeirasok->Sorok(p.Forras.TipusSzoveg);
    KonstansLeirasok->HibakiemelesTorles();
    TipusLeirasok->HibakiemelesTorles();
    racsok_[0]->ModulBeallit(0);
    racsok_[0]->Betoltes(p.Forras.Fo().Tablazat);
    kodok_[0]->Sorok(p.Forras.Fo().Kod);
    kodok_[0]->HibakiemelesTorles();
    for (int m = 1; m < p.ModulDb(); ++m) ModulOldalLetrehozas(m);
    // The font is set after the loop, so that the newly created editors get it too.
    const QFont betu = KarBeallBetu(p.Program.Beall);
    for (TSzerkeszto* k : kodok_) k->BetuBeallit(betu);
    for (TSzerkeszto* k : {KonstansLeirasok, TipusLeirasok, kodok_[0]}) k->moveCursor(QTextCursor::Start);
    Adatszerkezet->setCurrentIndex(0);
    Algoritmus->setCurrentIndex(0);
    szerkezetValtozik_ = false;
    futtato_->FutasiHibaTorles(false);
  }
  // The trees describe the project that was replaced.
  if (MegfigyPanel->KonstModell.Count() > kKonstFaAlapDb) MegfigyPanel->KonstModell.Csonkit(kKonstFaAlapDb);
  MegfigyPanel->KonstTukrozes();
  MegfigyPanel->ValtModell.Torles();
  MegfigyPanel->ValtTukrozes();
  ellenorzesMegjelenitve_ = false;
  // The guard's block has ended, so choosing the active editor and reporting the change run
  // without it.
  AktivVezerloBeallit(kodok_[0]);
  AllapotValtozas();
}

// The search window is created at the first call and kept. The signal is connected in the same
// branch, because connecting it at each call would run every search several times.
void TKeretForm::Kereses() {
  if (!kereses_) {
    kereses_ = new TKeresesForm(this);
    connect(kereses_, &TKeresesForm::KovetkezoKeres, this, &TKeretForm::KeresesKovetkezo);
  }
  kereses_->move(QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry().topLeft()
                                                  : QPoint(0, 0));
  kereses_->show();
  kereses_->raise();
}

// Uses kereses_ without a null check, so Kereses must have created the window before. Each refusal
// has its own message, and the text is searched only when a text panel is active and the direction
// is downwards.
void TKeretForm::KeresesKovetkezo() {
  TSzovegPanel panel = AktivSzovegPanel();
  if (!panel) {
    UzenetMutat(*felulet_, uzInf, B("Csak szövegszerkesztő vezérlőkben kereshetünk!"));
    return;
  }
  if (!kereses_->Lefele()) {
    UzenetMutat(*felulet_, uzInf, B("Vissza irányban nem kereshetünk!"));
    return;
  }
  if (!KovetkezoTalalat(panel, kereses_->Szoveg(), kereses_->KisNagy(), kereses_->EgeszSzo()))
    UzenetMutat(*felulet_, uzInf, B("Nincs találat!"));
}

void TKeretForm::Nagyitas(int irany) {
  TBeallRec& r = projekt_->Program.Beall;
  // KarMeretInd stays between 1 and 5. The limit is tested before irany is added, so irany must be
  // 1 or -1: from 4 a step of 1 gives 5, and the next one is refused.
  if ((irany > 0 && r.KarMeretInd >= 5) || (irany < 0 && r.KarMeretInd <= 1)) {
    Ejnye(Fmt(B("Betűméret határon (KarMeretInd: %d)!"), r.KarMeretInd));
    return;
  }
  r.KarMeretInd += irany;
  InpOut->Torles();
  KarBeall();
  // This comes after KarBeall, when Output4080 already has the new font.
  futtato_->Kepernyo->KepernyoBeallit(false);
}

// Applies the record's font settings to the editors and both outputs. The grids only get a row
// height computed from the same record. The runner may still be null here, the project may not.
void TKeretForm::KarBeall() {
  const QFont betu = KarBeallBetu(projekt_->Program.Beall);
  TEsemenyTiltas tiltas(&esemenyek_);
  KonstansLeirasok->BetuBeallit(betu);
  TipusLeirasok->BetuBeallit(betu);
  for (TSzerkeszto* k : kodok_)
    if (k) k->BetuBeallit(betu);
  InpOut->setFont(betu);
  InpOut->document()->setDefaultFont(betu);
  Output4080->setFont(betu);
  Output4080->document()->setDefaultFont(betu);
  // The screen's cells take their colours again (the normal colour may have changed).
  if (futtato_) futtato_->Kepernyo->KepernyoSzinezes();
  for (TValtozokRacs* r : racsok_)
    if (r) r->verticalHeader()->setDefaultSectionSize(RacsSorMagassag(projekt_->Program.Beall));
}

// The menu action's checked state is what decides visibility. With valt true it is flipped first;
// with false the pane is only brought in line with it, as MeretBeallitRekordbol needs.
void TKeretForm::MegfigyeloAllitas(bool valt) {
  QAction* a = Parancs("mpWatch");
  if (valt) a->setChecked(!a->isChecked());
  const bool lathato = a->isChecked();
  MegfigyPanel->setVisible(lathato);
  if (lathato) {
    // A pane that is too narrow takes its missing width from its neighbour. Sizes of 800 and 0
    // become 800 - kMinSzelesseg and kMinSzelesseg, provided that the left side keeps at least the
    // minimum itself.
    if (MegfigyPanel->width() < kMinSzelesseg) {
      QList<int> m = KozepSplitter->sizes();
      if (m.size() == 2) {
        m[0] = std::max(kMinSzelesseg, m[0] + m[1] - kMinSzelesseg);
        m[1] = kMinSzelesseg;
        KozepSplitter->setSizes(m);
      }
    }
    ValtFaFrissitesMost();
  }
}

void TKeretForm::MeretBeallitRekordba(TBeallRec& r) const {
  TMeretek m;
  m.Keret = size();
  m.AdatszerkezetMagassag = Adatszerkezet->height();
  m.IOMagassag = IO->height();
  // A hidden pane has no useful width of its own, so the stored one is kept and returns when the
  // pane is shown again.
  m.MegfigySzelesseg = MegfigyPanel->isVisible() ? MegfigyPanel->width() : projekt_->Program.Beall.MegfigySzelesseg;
  ::MeretBeallitRekordba(m, r);
}

void TKeretForm::MeretBeallitRekordbol(const TBeallRec& r) {
  TMeretAlkalmazas a = ::MeretBeallitRekordbol(r);
  if (a.MeretekAlkalmazasa) {
    resize(a.Meretek.Keret);
    // The middle part gets what the upper and lower parts leave. For a window height of 800 with
    // stored heights of 200 and 150, h is 720 and the middle 370, as long as the minimums are
    // smaller. QSplitter then scales the three to the real space.
    const int h = std::max(3 * kMinMagassag, a.Meretek.Keret.height() - 80);
    const int kozep = std::max(kMinMagassag, h - a.Meretek.AdatszerkezetMagassag - a.Meretek.IOMagassag);
    FoPanel->setSizes({a.Meretek.AdatszerkezetMagassag, kozep, a.Meretek.IOMagassag});
    const int w = a.Meretek.Keret.width();
    KozepSplitter->setSizes({std::max(kMinSzelesseg, w - a.Meretek.MegfigySzelesseg), a.Meretek.MegfigySzelesseg});
  }
  QAction* w = Parancs("mpWatch");
  // The action is set first, since the call below reads the pane's visibility from it. This
  // happens even when no sizes were applied.
  if (w->isChecked() != a.MegfigyeloLathato) w->setChecked(a.MegfigyeloLathato);
  MegfigyeloAllitas(false);
}

void TKeretForm::UjSzubrutin() {
  TProjekt& p = *projekt_;
  TAzMegadForm d(p, QStringLiteral("Új szubrutin"), 4, 0, this);
  if (DialogusFuttatas(d) != QDialog::Accepted) return;
  const std::string azon = QBelso(d.edAzonosito->text().trimmed());
  if (azon.empty()) return;
  // The marks are cleared while the editors still match the project's modules.
  if (p.Program.VoltSzintEll) TorespontJelolesekTorlese();
  szerkezetValtozik_ = true;
  p.UjSzubrutin(azon, true);
  // The new module is the last one, so appending its page keeps the indices right and no rebuild
  // is needed.
  ModulOldalLetrehozas(p.ModulDb() - 1);
  kodok_.back()->BetuBeallit(KarBeallBetu(p.Program.Beall));
  szerkezetValtozik_ = false;
  Adatszerkezet->setCurrentIndex(Adatszerkezet->count() - 1);
  Algoritmus->setCurrentIndex(Algoritmus->count() - 1);
  AllapotValtozas();
}

void TKeretForm::SzubrutinTorlesKerdes() {
  TProjekt& p = *projekt_;
  QStringList l;
  for (const auto& e : p.Program.Szubrutinok) l << QString::fromStdString(BelsoToUtf8(e.Kulcs));
  const int i = ValasztAblak(l, QStringLiteral("Szubrutin választás"), this);
  if (i < 0 || i >= l.size()) return;
  if (KerdesMutat(*felulet_, Fmt(B("Töröljük a szubrutint (%s)?"), p.Program.Szubrutinok.Kulcs(i))) != TValasz::Igen) return;
  if (p.Program.VoltSzintEll) TorespontJelolesekTorlese();
  szerkezetValtozik_ = true;
  // Module 0 is the main program, so entry i of the list is module i + 1: choosing the second name
  // (i = 1) deletes module 2.
  p.SzubrutinTorles(i + 1);
  szerkezetValtozik_ = false;
  NezetFelepites();
}

void TKeretForm::SzubrutinokSorrendje() {
  TProjekt& p = *projekt_;
  QStringList l;
  for (const auto& e : p.Program.Szubrutinok) l << QString::fromStdString(BelsoToUtf8(e.Kulcs));
  TSorrendForm d(l, QStringLiteral("Szubrutinok sorrendje"), this);
  if (DialogusFuttatas(d) != QDialog::Accepted) return;
  const QStringList uj = d.Sorrend();
  // An unchanged order returns before the breakpoints are cleared, so they survive.
  if (uj == l) return;
  if (p.Program.VoltSzintEll) TorespontJelolesekTorlese();
  std::vector<std::string> v;
  // The names were converted to UTF-8 for display; the project needs them in its internal encoding
  // again.
  for (const QString& s : uj) v.push_back(Utf8ToBelso(s.toStdString()));
  szerkezetValtozik_ = true;
  p.SzubrutinokSorrendje(v);
  szerkezetValtozik_ = false;
  NezetFelepites();
}

// Takes over the order of the tabs in t after a move, if it is acceptable. The view is rebuilt in
// any case, which also puts the other tab widget into the same order.
void TKeretForm::LapAthelyezes(QTabWidget* t) {
  TProjekt& p = *projekt_;
  const int elso = t == Algoritmus ? 1 : 3;  // the first subroutine tab
  std::vector<std::string> uj;
  // With two subroutines ModulDb is 3, so Algoritmus must have 3 tabs and the other widget 5.
  bool jo = t->count() == p.ModulDb() - 1 + elso;
  // The fixed tabs must have stayed in front.
  static const char* const kAlland[] = {"Konstansok", "Típusok", "Változók"};
  if (t == Algoritmus) jo = jo && t->tabText(0) == QStringLiteral("Főprogram");
  else
    for (int i = 0; i < 3 && jo; ++i) jo = t->tabText(i) == QString::fromUtf8(kAlland[i]);
  for (int i = elso; jo && i < t->count(); ++i) uj.push_back(Utf8ToBelso(t->tabText(i).toStdString()));
  std::vector<std::string> regi;
  for (const auto& e : p.Program.Szubrutinok) regi.push_back(e.Kulcs);
  if (jo && uj != regi) {
    if (p.Program.VoltSzintEll) TorespontJelolesekTorlese();
    szerkezetValtozik_ = true;
    p.SzubrutinokSorrendje(uj);
    szerkezetValtozik_ = false;
  }
  // The pages follow the project's order (a refused move goes back).
  const int mutatott = t->currentIndex();
  NezetFelepites();
  t->setCurrentIndex(mutatott);
}

void TKeretForm::Beallitasok() {
  // The settings window gets the project's own record, and these callbacks carry its changes over
  // to the main window. They capture this, so they must not outlive the form.
  TBeallitKapcsolat k;
  k.MeretBeallitRekordba = [this](TBeallRec& r) { MeretBeallitRekordba(r); };
  k.VeremMelysegBeallit = [](int) {
    // The call stack takes the record's depth at the start of every run.
  };
  k.KarBeall = [this] { KarBeall(); };
  k.MenuIkonok = [this](bool b) { ::MenuIkonok(*this, b); };
  k.EszkoztarLathato = [this](bool b) {
    if (auto* t = findChild<QToolBar*>("Eszkoztar")) t->setVisible(b);
  };
  k.MenuBeallit = [this] { MenuBeallit(); };
  k.TippekValtozott = [this] { AllapotValtozas(); };
  k.MeretBeallitRekordbol = [this](const TBeallRec& r) { MeretBeallitRekordbol(r); };
  BeallitasokAblak(projekt_->Program.Beall, hely_, std::move(k), this);
}
