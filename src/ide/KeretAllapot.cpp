#include "ide/Keret.h"

// The main window's state shown: which commands are enabled, what can be
// edited, the title and status bar, and what the core reports while it
// checks and runs.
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
#include "ide/PanelElrendezes.h"
#include "ide/Szerkeszto.h"
#include "ide/TipMegad.h"
#include "ide/UBeallit.h"
#include "ide/ValtozokRacs.h"
#include "projekt/Projekt.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "utasitas/Utasitas.h"

// ---- enabling -----------------------------------------------------------------------------------

void TKeretForm::MenuBeallit() {
  if (parancsok_.empty() || !projekt_ || !futtato_) return;
  const TProjekt& p = *projekt_;
  const TFuttato& f = *futtato_;
  auto e = [this](const char* nev, bool b) {
    if (QAction* a = Parancs(QString::fromLatin1(nev))) a->setEnabled(b);
  };
  const bool fut = f.Fut;
  const bool szerk = Szerkesztheto();

  // 2. File commands.
  e("mpUjProjekt", !fut);
  e("mpMegnyitas", !fut);
  e("mpPeldak", !fut);
  if (auto* l = findChild<QMenu*>(QStringLiteral("LegutobbiProjektek"))) l->menuAction()->setEnabled(!fut);
  e("mpFeladatTesztelese", !fut);
  e("mpMentesMaskent", !fut);
  e("mpKilepes", !fut);
  e("mpMentes", p.Forras.VoltMod && !fut);

  // 3. Editing commands by the active control.
  static const char* const kSzerkesztes[] = {"mpVisszavonas", "mpMegis", "mpKereses", "mpKivagas", "mpMasolas", "mpBeillesztes",
                                             "mpTorles", "mpMindentKijelol", "mpJobbraLeptet", "mpBalraLeptet",
                                             "mpMegjegyzesbe", "mpMegjegyzesbol"};
  for (const char* n : kSzerkesztes) e(n, false);
  const TSzovegPanel panel = AktivSzovegPanel();
  if (auto* sz = qobject_cast<TSzerkeszto*>(panel.Vezerlo())) {
    const bool kijeloles = sz->textCursor().hasSelection();
    e("mpVisszavonas", !sz->isReadOnly() && sz->VisszavonasLehet());
    e("mpMegis", !sz->isReadOnly() && sz->UjraLehet());
    e("mpKereses", true);
    e("mpMindentKijelol", true);
    e("mpMasolas", kijeloles);
    e("mpKivagas", szerk && kijeloles);
    e("mpTorles", szerk && kijeloles);
    e("mpBeillesztes", szerk && !QApplication::clipboard()->text().isEmpty());
    Esor = USor = -1;
    const bool egesz = sz->EgeszSorKijeloles(Esor, USor);
    e("mpJobbraLeptet", szerk && egesz);
    e("mpMegjegyzesbe", szerk && egesz);
    e("mpBalraLeptet", szerk && egesz && sz->BlokkParancsLehet(TBlokkParancs::BalraLeptet));
    e("mpMegjegyzesbol", szerk && egesz && sz->BlokkParancsLehet(TBlokkParancs::Megjegyzesbol));
  } else if (panel) {
    const bool kijeloles = panel.Kurzor().hasSelection();
    e("mpKereses", true);
    e("mpMindentKijelol", true);
    e("mpMasolas", kijeloles);
    e("mpKivagas", szerk && kijeloles);
  }

  // 4. Zoom.
  e("mpNagyitas", szerk && p.Program.Beall.KarMeretInd < 5);
  e("mpKicsinyites", szerk && p.Program.Beall.KarMeretInd > 1);

  // 5.-7. Check, highlights, subroutines, settings.
  e("mpSzintaktikaiEllenorzes", !fut && !p.Program.VoltSzintEll);
  const bool kiemelve = KiemelesekLathatok();
  e("mpHibakTorlese", kiemelve);
  e("mpHibakMegtekintese", kiemelve);
  e("mpUjSzubrutin", !kiemelve && !fut);
  e("mpBeallitasok", !kiemelve && !fut);
  e("mpSzubrutintorlese", !kiemelve && !fut && p.Program.Szubrutinok.Count() >= 1);
  e("mpSzubSorrend", !kiemelve && !fut && p.Program.Szubrutinok.Count() >= 2);
  // Dragging subroutine tabs: only while editable with two subroutines.
  const bool huzhato = szerk && p.Program.Szubrutinok.Count() >= 2;
  Adatszerkezet->setMovable(huzhato);
  Algoritmus->setMovable(huzhato);

  // 8. Run commands: while running they follow the run (F8 in step mode, F9
  // there unless the current statement is a breakpoint).
  if (fut) {
    const TUtasitas* u = f.AktUtasitas();
    e("mpFuttatas", f.LepesenkentFut && !(u && p.Torespont(f.AktUtKodIndex, u->Sor)));
    e("mpLepFuttatas", f.LepesenkentFut);
  } else {
    bool futhat;
    if (p.Program.Beall.Jelolo(jnAutoSzintEll)) futhat = !kiemelve;
    else
      futhat = p.Program.VoltSzintEll && !p.Program.VoltSzintHiba && !p.Program.VoltUzenet && !p.Program.Modulok[0].Utasitasok.Ures() &&
               !FutasiHibaLathato();
    e("mpFuttatas", futhat);
    e("mpLepFuttatas", futhat);
  }

  // 9.
  e("mpFutasLeallitasa", fut);
  e("mpWatch", true);
  auto* sz = qobject_cast<TSzerkeszto*>(panel.Vezerlo());
  e("mpTorespont", sz && sz->Mod() == TSzerkesztoMod::Kod && sz->TorespontEngedelyezett());
  e("mpSugo1", true);
  e("mpNevjegy", true);
  FeliratFrissites();
}

void TKeretForm::ModosithatosagBeallit(int Hogyan) {
  const bool irhato = Hogyan == 1 || (Hogyan == 2 && Szerkesztheto());
  KonstansLeirasok->setReadOnly(!irhato);
  TipusLeirasok->setReadOnly(!irhato);
  for (TSzerkeszto* k : kodok_)
    if (k) k->setReadOnly(!irhato);
  if (Hogyan == 2 && irhato && projekt_->Program.VoltSzintEll && projekt_->Program.VoltUzenet) {
    // Editors showing warnings stay read-only until the highlights are removed.
    for (int m = 0; m < static_cast<int>(kodok_.size()); ++m) {
      const auto& u = projekt_->Program.Modulok[m].UtUzenetek;
      if (std::any_of(u.begin(), u.end(), [](const std::string& s) { return !s.empty(); }))
        kodok_[m]->setReadOnly(true);
    }
  }
  AllapotSorFrissit(aktiv_);
}

QString TKeretForm::SzerkesztesTiltasOka() const {
  if (futtato_ && futtato_->Fut)
    return QStringLiteral("Futás közben a szöveg nem módosítható; a „Futás leállítása” (Ctrl+F2) után szerkeszthető.");
  if (KiemelesekLathatok())
    return QStringLiteral(
        "A hibák kiemelése alatt a szöveg nem módosítható; a „Hibakiemelések törlése” (Ctrl+F10) után javítható.");
  return QStringLiteral("A szöveg most nem módosítható.");
}

void TKeretForm::FeliratFrissites() {
  QString cim = QStringLiteral("Brevio - ") + QString::fromStdString(projekt_->Forras.AktProjekt);
  if (futtato_ && futtato_->Fut)
    cim += futtato_->LepesenkentFut ? QStringLiteral(" - Lépésenkénti futtatás") : QStringLiteral(" - Futtatás");
  if (windowTitle() != cim) setWindowTitle(cim);
}

void TKeretForm::AllapotSorFrissit(QWidget* sender) {
  if (!AllapotPanel0) return;
  QString p0, p1;
  TSzovegPanel te;
  if (auto* sz = qobject_cast<TSzerkeszto*>(sender)) {
    te = TSzovegPanel(sz);
    p1 = sz->isReadOnly()          ? QStringLiteral("Csak olvasható")
         : sz->BeszurasMod() == 0 ? QStringLiteral("Beszúrás")
                                  : QStringLiteral("Felülírás");
  } else if (sender && sender == InpOut) {
    te = TSzovegPanel(InpOut);
  } else if (sender && sender == Output4080) {
    te = TSzovegPanel(Output4080);
  }
  if (te) {
    QTextCursor c = te.Kurzor();
    if (c.hasSelection())
      p0 = QString::asprintf("%5d", static_cast<int>(c.selectionEnd() - c.selectionStart()));
    else
      p0 = QString::asprintf("%5d:%5d", c.blockNumber() + 1, c.positionInBlock() + 1);
  }
  AllapotPanel0->setText(p0);
  AllapotPanel1->setText(p1);
}

// ---- notifications from the core ------------------------------------------------------------------

void TKeretForm::AllapotValtozas() {
  if (szerkezetValtozik_ || !futtato_) return;
  const TProjekt& p = *projekt_;
  if (p.Program.VoltSzintEll && !ellenorzesMegjelenitve_) {
    ellenorzesMegjelenitve_ = true;
    EllenorzesMegjelenites();
  } else if (!p.Program.VoltSzintEll) {
    ellenorzesMegjelenitve_ = false;
    // A table edit after a check: its breakpoints went with it.
    if (!p.Torespontok.Ures()) TorespontJelolesekTorlese();
  }
  ModosithatosagBeallit(2);
  MenuBeallit();
  // After "Hibakiemelések törlése" the list keeps the last check's entries
  // while the student mends them, until the next check or another project.
  if (p.Program.VoltSzintEll) HibaListaMegorzes(false);
  if (!hibaListaMegorzes_) HibaListaPanel->Feltoltes(*projekt_, futtato_.get());
  // A list that opened by itself closes by itself once its errors are gone.
  if (HibaListaPanel->Db() == 0 && hibaListaMagatol_) {
    HibaListaPanel->hide();
    hibaListaMagatol_ = false;
  }
  if (!p.Program.VoltSzintEll) AllapotUzenetMutatas(QString());
  StruktogramFrissites();
}

void TKeretForm::HibaListaMegorzes(bool megorzes) {
  hibaListaMegorzes_ = megorzes;
  HibaListaPanel->setWindowTitle(megorzes ? QStringLiteral("Hibák (a legutóbbi ellenőrzésé)") : QStringLiteral("Hibák"));
}

void TKeretForm::EllenorzesMegjelenites() {
  TProjekt& p = *projekt_;
  if (p.Program.VoltSzintHiba) {
    auto vanHiba = [](const std::vector<std::string>& l) {
      return std::any_of(l.begin(), l.end(), [](const std::string& s) { return !s.empty(); });
    };
    TEsemenyTiltas tiltas(&esemenyek_);
    if (vanHiba(p.Program.KonstHibak) && static_cast<int>(p.Program.KonstHibak.size()) == KonstansLeirasok->SorDb())
      SzinKiemeles(*KonstansLeirasok, p.Program.KonstHibak, ssHibasSor);
    if (vanHiba(p.Program.TipusHibak) && static_cast<int>(p.Program.TipusHibak.size()) == TipusLeirasok->SorDb())
      SzinKiemeles(*TipusLeirasok, p.Program.TipusHibak, ssHibasSor);
  }
  // Tables with errors show their "Hiba" column.
  for (int m = 0; m < p.ModulDb() && m < static_cast<int>(racsok_.size()); ++m)
    if (racsok_[m]) racsok_[m]->Betoltes(p.Forras.Modulok[m].Tablazat);
  HibaListaPanel->Feltoltes(*projekt_, futtato_.get());
  if (HibaListaPanel->Db() > 0 && HibaListaPanel->isHidden()) {
    DokkMutatas(HibaListaPanel);
    hibaListaMagatol_ = true;
  }
  if (auto* sz = qobject_cast<TSzerkeszto*>(aktiv_.data()))
    if (auto* t = sz->findChild<THibaTipp*>()) t->KurzorFrissites();
}

void TKeretForm::KonzolMutatas() {
  if (IO->currentWidget() != InpOut) IO->setCurrentWidget(InpOut);
  if (aktiv_ != InpOut) {
    if (isVisible()) InpOut->setFocus();
    AktivVezerloBeallit(InpOut);
  }
}

void TKeretForm::KepernyoMutatas(int sor, int oszlop) {
  if (IO->currentWidget() != Output4080) IO->setCurrentWidget(Output4080);
  Output4080->KurzorBeallit(sor, oszlop);
  if (aktiv_ != Output4080) {
    if (isVisible()) Output4080->setFocus();
    AktivVezerloBeallit(Output4080);
  }
}

void TKeretForm::AktualisUtasitas(int modul, int kodSor) {
  TSzerkeszto* k = Kod(modul);
  if (!k) return;
  if (Algoritmus->currentIndex() != modul) Algoritmus->setCurrentIndex(modul);
  TEsemenyTiltas tiltas(&esemenyek_);
  k->KurzorSorra(kodSor);
  AktivVezerloBeallit(k);
}

void TKeretForm::SorJeloles(int modul, int kodSor, TSorJeloles jel) {
  TSzerkeszto* k = Kod(modul);
  if (!k || kodSor < 0 || kodSor >= k->SorDb()) return;
  // A stop marks its line before the variables are cleared: the last values first.
  if (jel == TSorJeloles::Hiba) ModalisElott();
  TEsemenyTiltas tiltas(&esemenyek_);
  k->SorJeloles(kodSor, jel);
}

void TKeretForm::FigyeloFaFrissites(TFaFrissites mit) {
  TProjekt& p = *projekt_;
  switch (mit) {
    case TFaFrissites::KonstFaKeszit: {
      TFigyeloFa& fa = MegfigyPanel->KonstModell;
      if (fa.Count() > kKonstFaAlapDb) fa.Csonkit(kKonstFaAlapDb);
      KonstFaKeszit(p, fa, 2);
      MegfigyPanel->KonstTukrozes();
      break;
    }
    case TFaFrissites::ValtFaKeszit:
      ValtFaKeszit(p, MegfigyPanel->ValtModell);
      MegfigyPanel->ValtTukrozes();
      break;
    case TFaFrissites::ValtFaVege:
      // The last values, at once: the core clears the variables next.
      if (Parancs("mpWatch")->isChecked()) ValtFaFrissitesMost();
      break;
    case TFaFrissites::ValtFaFrissit:
      // Hidden: never refreshed. During a slice: once, when the slice returns.
      // After the end of a run the values it ended with stay visible (the
      // core has already made the variables undefined by then).
      if (!Parancs("mpWatch")->isChecked() || !futtato_->Fut) break;
      if (vezerlo_ && vezerlo_->Szeletben() && futtato_->Fut && !futtato_->LepesenkentFut) faEsedekes_ = true;
      else ValtFaFrissitesMost();
      break;
  }
}

void TKeretForm::ValtFaFrissitesMost() {
  faEsedekes_ = false;
  // Outside a run the variables are undefined: the tree keeps what the last run showed.
  if (!projekt_->Program.VoltSzintEll || projekt_->Program.VoltSzintHiba || !futtato_->Fut) return;
  ValtFaFrissit(*projekt_, MegfigyPanel->ValtModell);
  MegfigyPanel->ValtTukrozes();
}

void TKeretForm::ModalisElott() {
  // A box may open while the window is still being built.
  if (!InpOut || !Output4080 || !futtato_) return;
  InpOut->Kiiras();
  Output4080->Kiiras();
  // A statement's box or dialog opens inside a slice: the tree must show the
  // values of that moment, not those of the last slice boundary.
  if (futtato_ && futtato_->Fut && Parancs("mpWatch")->isChecked()) ValtFaFrissitesMost();
  // A breakpoint's box opens as a continuous run turns into step mode: the
  // step-mode panes show that moment, not the last slice's.
  if (futtato_->Fut && futtato_->LepesenkentFut && !veremMutatva_) LepesPanelekFrissites();
}

void TKeretForm::SzeletVege() {
  InpOut->Kiiras();
  Output4080->Kiiras();
  if (faEsedekes_) ValtFaFrissitesMost();
  NyomkovetesPanel->Frissites();
  if (bezarasKert_) {
    bezarasKert_ = false;
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

void TKeretForm::FutasMegallt() {
  faEsedekes_ = false;
  if (futtato_->Fut && Parancs("mpWatch")->isChecked()) ValtFaFrissitesMost();
  LepesPanelekFrissites();
  AllapotValtozas();
}

void TKeretForm::LepesPanelekFrissites() {
  // Step mode shows its calls; the pane opens when a step-mode run begins.
  const bool lepes = futtato_->Fut && futtato_->LepesenkentFut;
  if (lepes && !veremMutatva_) {
    // The panes step mode opens by itself close again when the run ends.
    elrendezes_->FutasNyitja(HivasiVeremPanel);
    elrendezes_->FutasNyitja(KifLepesekPanel);
    DokkMutatas(HivasiVeremPanel);
    DokkMutatas(KifLepesekPanel);
    // A few calls are listed at once; the steps need the room.
    resizeDocks({HivasiVeremPanel, KifLepesekPanel}, {height() / 4, height() / 2}, Qt::Vertical);
  }
  if (!futtato_->Fut) elrendezes_->FutasVege();
  veremMutatva_ = lepes;
  HivasiVeremPanel->Frissites(*futtato_);
  KifLepesekPanel->Frissites(*futtato_);
  NyomkovetesPanel->Frissites();
}

void TKeretForm::StruktogramFrissites() {
  if (!StruktogramPanel || !projekt_ || szerkezetValtozik_) return;
  for (TStruktogramPanel* d : {StruktogramPanel, FolyamatabraPanel})
    d->Frissites(*projekt_, futtato_.get(), std::max(0, Algoritmus->currentIndex()));
}
