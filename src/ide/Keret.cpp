#include "ide/Keret.h"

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

namespace {

// One row of the command table.
struct TParancsLeiras {
  const char* Nev;
  const char* Menu;
  const char* Felirat;
  const char* Gyorsbillentyu;  // "" when none
  bool Eszkoztar;              // has a toolbar button
};

constexpr int kMinSzelesseg = 140;
constexpr int kMinMagassag = 70;

// The command table: item name, menu, caption, shortcut, toolbar button.
const TParancsLeiras kParancsok[] = {
    {"mpUjProjekt", "Fájl", "Új projekt", "Ctrl+N", true},
    {"mpMegnyitas", "Fájl", "Megnyitás...", "Ctrl+O", true},
    {"mpMentes", "Fájl", "Mentés", "Ctrl+S", true},
    {"mpMentesMaskent", "Fájl", "Mentés másként...", "", false},
    {"mpPeldak", "Fájl", "Példák...", "", false},
    {"mpKilepes", "Fájl", "Kilépés", "", false},
    {"mpKereses", "Szerkesztés", "Keresés", "Ctrl+F", false},
    {"mpKivagas", "Szerkesztés", "Kivágás", "Ctrl+X", true},
    {"mpMasolas", "Szerkesztés", "Másolás", "Ctrl+C", true},
    {"mpBeillesztes", "Szerkesztés", "Beillesztés", "Ctrl+V", true},
    {"mpTorles", "Szerkesztés", "Törlés", "Ctrl+Del", false},
    {"mpMindentKijelol", "Szerkesztés", "Mindent kijelöl", "Ctrl+A", false},
    {"mpJobbraLeptet", "Szerkesztés", "Jobbra léptet", "Ctrl+I", false},
    {"mpBalraLeptet", "Szerkesztés", "Balra léptet", "Ctrl+U", false},
    {"mpMegjegyzesbe", "Szerkesztés", "Megjegyzésbe tesz", "Ctrl+R", false},
    {"mpMegjegyzesbol", "Szerkesztés", "Megjegyzésből kivesz", "Ctrl+E", false},
    {"mpNagyitas", "Szerkesztés", "Betűméret nagyítás", "Ctrl+G", false},
    {"mpKicsinyites", "Szerkesztés", "Betűméret kicsinyítés", "Ctrl+K", false},
    {"mpSzintaktikaiEllenorzes", "Projekt", "Szintaktikai ellenőrzés", "Ctrl+F9", true},
    {"mpHibakTorlese", "Projekt", "Hibakiemelések törlése", "Ctrl+F10", true},
    {"mpHibakMegtekintese", "Projekt", "Hibák megtekintése", "", false},
    {"mpUjSzubrutin", "Projekt", "Új szubrutin", "", false},
    {"mpSzubrutintorlese", "Projekt", "Szubrutin törlése", "", false},
    {"mpSzubSorrend", "Projekt", "Szubrutinok sorrendje", "", false},
    {"mpBeallitasok", "Projekt", "Beállítások...", "Ctrl+B", false},
    {"mpFuttatas", "Végrehajtás", "Futtatás", "F9", true},
    {"mpLepFuttatas", "Végrehajtás", "Lépésenkénti futtatás", "F8", true},
    {"mpFutasLeallitasa", "Végrehajtás", "Futás leállítása", "Ctrl+F2", true},
    {"mpWatch", "Végrehajtás", "Megfigyelési ablak", "Ctrl+M", false},
    {"mpTorespont", "Végrehajtás", "Töréspont", "Ctrl+T", false},
    {"mpSugo1", "Súgó", "Súgó", "F1", true},
    {"mpNevjegy", "Súgó", "Névjegy", "", false},
};

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

std::vector<std::string> SzerkesztoSorok(const TSzerkeszto* sz) { return sz->Sorok(); }

}  // namespace

// ---- construction ---------------------------------------------------------------------------------

TKeretForm::TKeretForm(const QStringList& args, QWidget* parent) : QMainWindow(parent) {
  letrehozasIdo_ = QDateTime::currentMSecsSinceEpoch();
  setObjectName("KeretForm");

  // 1. Folders and the settings record; the debug log is created empty.
  felulet_ = std::make_unique<TIdeFelulet>(*this);
  belsoHibaCel_ = std::make_unique<TBelsoHibaCel>(*felulet_);
  TBeallRec beall;
  BeallitasIndulas(QCoreApplication::applicationDirPath(), args.isEmpty() ? QString() : args.first(), hely_, beall);
  projekt_ = std::make_unique<TProjekt>(*felulet_, beall);
  auto perrel = [](QString s) {
    if (!s.isEmpty() && !s.endsWith('/')) s += '/';
    return s.toStdString();
  };
  projekt_->ExeDir = perrel(hely_.ExeDir);
  projekt_->Program.AktDir = perrel(hely_.AktDir);
  projekt_->DebugFajl = hely_.DebugNaplo.toStdString();
  DebugNaploLetrehozas(*felulet_, projekt_->DebugFajl);
  // The help file lives beside the program or in the per-user data folder.
  for (const QString& d : {hely_.ExeDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                           QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)}) {
    const QString f = QDir(d).filePath(QStringLiteral("Brevio.chm"));
    if (!d.isEmpty() && QFileInfo::exists(f)) {
      SugoFajl = f;
      break;
    }
  }
  VanSugo = !SugoFajl.isEmpty();

  // 3. Name and title (the project starts as "Projekt1").
  QApplication::setApplicationName(QStringLiteral("Brevio"));

  // 2., 4., 5. Commands and panes.
  ParancsokLetrehozasa();
  PanelekLetrehozasa();
  MenuMegjelenesBeallitas(*this, *findChild<QToolBar*>("Eszkoztar"), projekt_->Program.Beall.Jelolo(jnMenuIkonok),
                          projekt_->Program.Beall.Jelolo(jnEszkoztar));
  setMinimumWidth(360);

  // 6. The clipboard starts empty, so "Beillesztés" starts disabled.
  QApplication::clipboard()->clear();

  // 7. The interpreter (call stack, files, screen) and the constants tree.
  futtato_ = std::make_unique<TFuttato>(*projekt_);
  vezerlo_ = new TFutasVezerlo(*futtato_, this);
  connect(vezerlo_, &TFutasVezerlo::SzeletVege, this, &TKeretForm::SzeletVege);
  connect(vezerlo_, &TFutasVezerlo::Megallt, this, &TKeretForm::FutasMegallt);
  futtato_->Kepernyo->KepernyoBeallit(false);
  TanitoPanelekLetrehozasa();
  KonstFaKeszit(*projekt_, MegfigyPanel->KonstModell, 1);
  MegfigyPanel->KonstTukrozes();
  FeliratFrissites();

  // 8. Sizes, fonts, enabling; then the editors' handlers may act.
  if (projekt_->Program.Beall.Jelolo(jnMeretMentes)) MeretBeallitRekordbol(projekt_->Program.Beall);
  else resize(720, 470);
  KarBeall();
  esemenyek_ = true;
  AktivVezerloBeallit(Kod(0));
  MenuBeallit();

  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* uj) {
    if (!uj || !isAncestorOf(uj)) return;
    AktivVezerloBeallit(uj);
    MenuBeallit();
  });
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { MenuBeallit(); });
}

TKeretForm::~TKeretForm() {
  // Focus and clipboard changes during the teardown must not reach the panes.
  disconnect(qApp, nullptr, this, nullptr);
  disconnect(QApplication::clipboard(), nullptr, this, nullptr);
  if (vezerlo_) vezerlo_->Megallitas();
  // Panes go before the project and the run they point into: the central
  // widget and the docked panes (the trace table's unregisters itself from
  // the run).
  esemenyek_ = false;
  delete centralWidget();
  qDeleteAll(findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void TKeretForm::ParancsokLetrehozasa() {
  const int db = static_cast<int>(std::size(kParancsok));
  const TParancsLeiras* t = kParancsok;
  std::map<QString, QMenu*> menuk;
  QToolBar* eszkoztar = addToolBar(QStringLiteral("Eszköztár"));
  eszkoztar->setObjectName("Eszkoztar");
  eszkoztar->setMovable(false);
  eszkoztar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QString elozoMenu;
  for (int i = 0; i < db; ++i) {
    const QString menuNev = QString::fromUtf8(t[i].Menu);
    QMenu*& menu = menuk[menuNev];
    if (!menu) {
      menu = menuBar()->addMenu(menuNev);
    }
    auto* a = new QAction(QString::fromUtf8(t[i].Felirat), this);
    a->setObjectName(t[i].Nev);
    QString hint = QString::fromUtf8(t[i].Felirat);
    if (*t[i].Gyorsbillentyu) {
      a->setShortcut(QKeySequence(QString::fromLatin1(t[i].Gyorsbillentyu)));
      a->setShortcutContext(Qt::WindowShortcut);
      hint += QStringLiteral(" (") + QString::fromLatin1(t[i].Gyorsbillentyu) + ')';
    }
    a->setToolTip(hint);
    a->setStatusTip(hint);
    if (QByteArrayView(t[i].Nev) == "mpWatch") a->setCheckable(true);
    menu->addAction(a);
    connect(a, &QAction::triggered, this, [this, a] { mpKezelo(a); });
    parancsok_[a->objectName()] = a;
    if (t[i].Eszkoztar) {
      if (!elozoMenu.isEmpty() && elozoMenu != menuNev) eszkoztar->addSeparator();
      eszkoztar->addAction(a);
      eszkoztarParancsok_.push_back(a);
      elozoMenu = menuNev;
    }
  }
  // Separators between the groups of the menus, as the table groups them.
  menuk[QStringLiteral("Fájl")]->insertSeparator(Parancs("mpKilepes"));
  menuk[QStringLiteral("Szerkesztés")]->insertSeparator(Parancs("mpKivagas"));
  menuk[QStringLiteral("Szerkesztés")]->insertSeparator(Parancs("mpJobbraLeptet"));
  menuk[QStringLiteral("Szerkesztés")]->insertSeparator(Parancs("mpNagyitas"));
  menuk[QStringLiteral("Projekt")]->insertSeparator(Parancs("mpUjSzubrutin"));
  menuk[QStringLiteral("Projekt")]->insertSeparator(Parancs("mpBeallitasok"));
  menuk[QStringLiteral("Végrehajtás")]->insertSeparator(Parancs("mpWatch"));
}

void TKeretForm::PanelekLetrehozasa() {
  auto* kozep = new QWidget(this);
  auto* lay = new QVBoxLayout(kozep);
  lay->setContentsMargins(0, 0, 0, 0);
  KozepSplitter = new QSplitter(Qt::Horizontal, kozep);
  KozepSplitter->setObjectName("MegfigySplitter");
  KozepSplitter->setChildrenCollapsible(false);
  lay->addWidget(KozepSplitter);
  setCentralWidget(kozep);

  FoPanel = new QSplitter(Qt::Vertical, KozepSplitter);
  FoPanel->setObjectName("FoPanel");
  FoPanel->setChildrenCollapsible(false);
  FoPanel->setMinimumWidth(kMinSzelesseg);

  Adatszerkezet = new QTabWidget(FoPanel);
  Adatszerkezet->setObjectName("Adatszerkezet");
  Algoritmus = new QTabWidget(FoPanel);
  Algoritmus->setObjectName("Algoritmus");
  IO = new QTabWidget(FoPanel);
  IO->setObjectName("IO");
  for (QTabWidget* t : {Adatszerkezet, Algoritmus, IO}) {
    t->setMinimumHeight(kMinMagassag);
    t->setDocumentMode(true);
  }

  TProjekt& p = *projekt_;
  KonstansLeirasok = new TSzerkeszto(TSzerkesztoMod::Konstansok, p.Program.Beall, Adatszerkezet);
  KonstansLeirasok->setObjectName("KonstansLeirasok");
  SzerkesztoBekotes(KonstansLeirasok, -1);
  TipusLeirasok = new TSzerkeszto(TSzerkesztoMod::Tipusok, p.Program.Beall, Adatszerkezet);
  TipusLeirasok->setObjectName("TipusLeirasok");
  SzerkesztoBekotes(TipusLeirasok, -1);
  Adatszerkezet->addTab(KonstansLeirasok, QStringLiteral("Konstansok"));
  Adatszerkezet->addTab(TipusLeirasok, QStringLiteral("Típusok"));

  InpOut = new TKonzol(IO);
  Output4080 = new TKepernyo4080(IO);
  IO->addTab(InpOut, QStringLiteral("Input/Output"));
  IO->addTab(Output4080, QStringLiteral("Output 40x80"));
  connect(InpOut, &TKonzol::PopupValasztas, this, [this](const QString& s) { Naplo(Utf8ToBelso(s.toStdString())); });
  connect(Output4080, &TKepernyo4080::TorlesKell, this, [this](const QString& s) {
    Naplo(Utf8ToBelso(s.toStdString()));
    futtato_->Kepernyo->KepernyoBeallit(false);
  });

  ModulOldalLetrehozas(0);

  MegfigyPanel = new TMegfigyeloPanel(KozepSplitter);
  MegfigyPanel->setCurrentIndex(1);  // "Változók"
  KozepSplitter->setStretchFactor(0, 1);
  KozepSplitter->setStretchFactor(1, 0);
  FoPanel->setStretchFactor(0, 0);
  FoPanel->setStretchFactor(1, 1);
  FoPanel->setStretchFactor(2, 0);
  Adatszerkezet->setCurrentIndex(0);
  Algoritmus->setCurrentIndex(0);
  IO->setCurrentIndex(0);

  // Choosing a tab focuses its control and refreshes the status bar and commands.
  auto lapValasztas = [this](QTabWidget* t) {
    connect(t, &QTabWidget::currentChanged, this, [this, t](int i) {
      if (szerkezetValtozik_ || i < 0) return;
      QWidget* w = t->widget(i);
      if (t == Adatszerkezet && i >= 2) {
        if (auto* r = w->findChild<TValtozokRacs*>()) {
          aktRacs_ = r;
          w = r;
        }
      } else if (t == Algoritmus) {
        if (auto* sz = w->findChild<TSzerkeszto*>()) w = sz;
      }
      if (isVisible()) w->setFocus();
      AktivVezerloBeallit(w);
      MenuBeallit();
    });
  };
  lapValasztas(Adatszerkezet);
  lapValasztas(Algoritmus);
  lapValasztas(IO);

  // Subroutine tabs may be dragged; the new order is taken once the drag has
  // ended (pages cannot be rebuilt inside the tab bar's own handler).
  new TLapHuzasSzuro(Adatszerkezet->tabBar(), 3);
  new TLapHuzasSzuro(Algoritmus->tabBar(), 1);
  for (QTabWidget* t : {Adatszerkezet, Algoritmus})
    connect(t->tabBar(), &QTabBar::tabMoved, this, [this, t](int, int) {
      if (!szerkezetValtozik_) QTimer::singleShot(0, this, [this, t] { LapAthelyezes(t); });
    });

  // The status bar "stbAllapotsor" with its two panels.
  // The panels are 100 and 50 pixels wide or, with a larger font, as wide as
  // their longest text ("Felülírás"), so nothing is cut.
  AllapotPanel0 = new QLabel(this);
  AllapotPanel0->setObjectName("stbAllapotsor0");
  const QFontMetrics fm(AllapotPanel0->font());
  AllapotPanel0->setFixedWidth(std::max(100, fm.horizontalAdvance(QStringLiteral("99999:99999")) + 12));
  AllapotPanel1 = new QLabel(this);
  AllapotPanel1->setObjectName("stbAllapotsor1");
  AllapotPanel1->setFixedWidth(std::max({50, fm.horizontalAdvance(QStringLiteral("Beszúrás")) + 12,
                                         fm.horizontalAdvance(QStringLiteral("Felülírás")) + 12}));
  statusBar()->setObjectName("stbAllapotsor");
  statusBar()->addWidget(AllapotPanel0);
  statusBar()->addWidget(AllapotPanel1);
  AllapotUzenet = new QLabel(this);
  AllapotUzenet->setObjectName("stbAllapotsorUzenet");
  statusBar()->addWidget(AllapotUzenet, 1);

  DokkPanelekLetrehozasa();
}

void TKeretForm::DokkPanelekLetrehozasa() {
  // "Hibák" below the panes and "Hívási verem" on the right, hidden until a
  // check finds errors or a step-mode run begins; "Végrehajtás" can show them.
  HibaListaPanel = new THibaLista(this);
  addDockWidget(Qt::BottomDockWidgetArea, HibaListaPanel);
  HivasiVeremPanel = new THivasiVerem(this);
  addDockWidget(Qt::RightDockWidgetArea, HivasiVeremPanel);
  HibaListaPanel->hide();
  HivasiVeremPanel->hide();
  connect(HibaListaPanel, &THibaLista::Ugras, this, [this](const THibaHely& h) { HibaHelyMutatas(*this, h); });
  connect(HibaListaPanel, &THibaLista::SugoKell, this,
          [this](const QString& uzenet) { SugoMutat(this, {}, SugoFajl, uzenet); });
  connect(HivasiVeremPanel, &THivasiVerem::Ugras, this, &TKeretForm::KodSorMutatas);
  StruktogramPanel = new TStruktogramPanel(this);
  addDockWidget(Qt::RightDockWidgetArea, StruktogramPanel);
  StruktogramPanel->hide();
  connect(Algoritmus, &QTabWidget::currentChanged, this, &TKeretForm::StruktogramFrissites);
  connect(StruktogramPanel, &TStruktogramPanel::Ugras, this, &TKeretForm::KodSorMutatas);
  for (QAction* ma : menuBar()->actions())
    if (QMenu* m = ma->menu(); m && m->actions().contains(Parancs("mpWatch"))) {
      QAction* h = HibaListaPanel->toggleViewAction();
      h->setObjectName("HibaListaMutatas");
      QAction* v = HivasiVeremPanel->toggleViewAction();
      v->setObjectName("HivasiVeremMutatas");
      QAction* s = StruktogramPanel->toggleViewAction();
      s->setObjectName("StruktogramMutatas");
      connect(s, &QAction::toggled, this, [this](bool be) {
        if (!be) return;
        StruktogramFrissites();
        // Room for a diagram beside a call stack that shares the right side.
        resizeDocks({StruktogramPanel}, {std::max(320, width() / 3)}, Qt::Horizontal);
        if (!HivasiVeremPanel->isHidden()) resizeDocks({StruktogramPanel}, {height() * 3 / 5}, Qt::Vertical);
      });
      m->insertActions(Parancs("mpTorespont"), {h, v, s});
    }
}

void TKeretForm::TanitoPanelekLetrehozasa() {
  // "Kifejezés lépései" opens with step mode; "Nyomkövetési tábla" when a
  // variable is marked. Both can be shown from the menu of the other panes.
  KifLepesekPanel = new TKifLepesekPanel(this);
  NyomkovetesPanel = new TNyomkovetesPanel(*futtato_, this);
  addDockWidget(Qt::RightDockWidgetArea, KifLepesekPanel);
  addDockWidget(Qt::BottomDockWidgetArea, NyomkovetesPanel);
  KifLepesekPanel->hide();
  NyomkovetesPanel->hide();
  NyomkovetesPanel->FaMenuBekotes(MegfigyPanel->ValtFa);
  QAction* v = Parancs("mpWatch");
  for (QAction* ma : menuBar()->actions())
    if (QMenu* m = ma->menu(); m && m->actions().contains(v)) {
      QAction* k = KifLepesekPanel->toggleViewAction();
      k->setObjectName("KifLepesekMutatas");
      QAction* n = NyomkovetesPanel->toggleViewAction();
      n->setObjectName("NyomkovetesMutatas");
      m->insertActions(Parancs("mpTorespont"), {k, n});
      GyorsbetukMenuben(*m);
    }
}

void TKeretForm::DokkMutatas(QDockWidget* d) {
  if (!d->isHidden()) return;
  d->show();
  d->raise();
  // Small, so the code keeps most of a laptop's screen.
  const bool also = dockWidgetArea(d) == Qt::BottomDockWidgetArea || dockWidgetArea(d) == Qt::TopDockWidgetArea;
  resizeDocks({d}, {also ? 110 : 230}, also ? Qt::Vertical : Qt::Horizontal);
}

void TKeretForm::KodSorMutatas(int modul, int sor) {
  TSzerkeszto* k = Kod(modul);
  if (!k || sor < 0 || sor >= k->SorDb()) return;
  if (Algoritmus->currentIndex() != modul) Algoritmus->setCurrentIndex(modul);
  {
    // The trace and error colours stay; only the caret moves.
    TEsemenyTiltas tiltas(&esemenyek_);
    k->KurzorSorra(sor);
  }
  AktivVezerloBeallit(k);
  MenuBeallit();
}

void TKeretForm::AllapotUzenetMutatas(const QString& s) {
  if (AllapotUzenet) AllapotUzenet->setText(s);
}

void TKeretForm::ModulOldalLetrehozas(int m) {
  TProjekt& p = *projekt_;
  const QString nev = Q(p.ModulNev(m));

  auto* racs = new TValtozokRacs(p, m);
  TValtozokRacs::TKornyezet k;
  k.Szerkesztheto = [this] { return Szerkesztheto(); };
  k.Naplo = [this](const std::string& s) { Naplo(s); };
  k.Nyomkovetes = [this](int modul, const std::string& nev) { NyomkovetesPanel->JelolesValtas(modul, nev); };
  racs->KornyezetBeallit(std::move(k));
  racs->Betoltes(p.Forras.Modulok[m].Tablazat);
  connect(racs, &TValtozokRacs::Modosult, this, [this] {
    // The grid keeps the project's table and marks it modified; breakpoints
    // belonged to the statements the next check rebuilds.
    AllapotValtozas();
  });

  auto* kod = new TSzerkeszto(TSzerkesztoMod::Kod, p.Program.Beall);
  SzerkesztoBekotes(kod, m);
  {
    TEsemenyTiltas tiltas(&esemenyek_);
    kod->Sorok(p.Forras.Modulok[m].Kod);
  }
  if (m == 0) {
    racs->setObjectName("ValtozokRacs");
    kod->setObjectName("Kod");
    racs->setParent(Adatszerkezet);
    kod->setParent(Algoritmus);
    Adatszerkezet->addTab(racs, QStringLiteral("Változók"));
    Algoritmus->addTab(kod, QStringLiteral("Főprogram"));
  } else {
    racs->setObjectName(QStringLiteral("ValtozokRacs_") + nev);
    kod->setObjectName(QStringLiteral("Kod_") + nev);
    auto* rlap = new QWidget(Adatszerkezet);
    rlap->setObjectName(QStringLiteral("ValtozokLap_") + nev);
    auto* rl = new QVBoxLayout(rlap);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(racs);
    auto* klap = new QWidget(Algoritmus);
    klap->setObjectName(nev);
    auto* kl = new QVBoxLayout(klap);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->addWidget(kod);
    Adatszerkezet->addTab(rlap, nev);
    Algoritmus->addTab(klap, nev);
  }
  if (static_cast<int>(kodok_.size()) <= m) {
    kodok_.resize(m + 1, nullptr);
    racsok_.resize(m + 1, nullptr);
  }
  kodok_[m] = kod;
  racsok_[m] = racs;
  kod->setFont(KarBeallBetu(p.Program.Beall));
}

void TKeretForm::SzerkesztoBekotes(TSzerkeszto* sz, int modul) {
  sz->EsemenyJelzo(&esemenyek_);
  TSzerkesztoKapcsolat k;
  k.Szerkesztheto = [this] { return Szerkesztheto(); };
  k.VoltSzintEll = [this] { return projekt_->Program.VoltSzintEll; };
  k.TorespontAllapot = [this] {
    return projekt_->Program.VoltSzintEll && !projekt_->Program.VoltSzintHiba && !FutasiHibaLathato();
  };
  k.HibaMutat = [this](const std::string& h) { UzenetMutat(*felulet_, uzHiba, h); };
  k.Naplo = [this](const std::string& s) { Naplo(Utf8ToBelso(s)); };
  if (modul < 0) {
    const bool konst = sz->Mod() == TSzerkesztoMod::Konstansok;
    k.Uj = [this, konst] { DeklaracioUj(konst); };
    k.SorHiba = [this, konst](int sor) {
      const auto& l = konst ? projekt_->Program.KonstHibak : projekt_->Program.TipusHibak;
      return sor >= 0 && sor < static_cast<int>(l.size()) ? l[sor] : std::string();
    };
  } else {
    // The module of an editor is its position among the code editors, which
    // every structural change rebuilds.
    k.SorHiba = [this, sz](int sor) {
      const int m = KodModul(sz);
      if (m < 0) return std::string();
      const TModulProgram& mod = projekt_->Program.Modulok[m];
      if (sor >= 0 && sor < static_cast<int>(mod.UtHibak.size()) && !mod.UtHibak[sor].empty()) return mod.UtHibak[sor];
      if (sor >= 0 && sor < static_cast<int>(mod.UtUzenetek.size())) return mod.UtUzenetek[sor];
      return std::string();
    };
    // The statements stay until the next check, also after an edit.
    k.UtasitasKezdodik = [this, sz](int sor) { return projekt_->Program.UtasitasKezdodik(KodModul(sz), sor); };
    k.Torespont = [this, sz](int sor) { return projekt_->Torespont(KodModul(sz), sor); };
    k.TorespontValtas = [this, sz](int sor) { return projekt_->TorespontValtas(KodModul(sz), sor); };
    // Only in step mode: in a continuous run the statement "about to be executed"
    // is whatever a slice ended on, and a tight loop's body would never take a breakpoint.
    k.KifLepeseiLehet = [this] { return futtato_ && futtato_->Fut && futtato_->LepesenkentFut; };
    k.KifLepesei = [this, sz](const QString& kif) {
      DokkMutatas(KifLepesekPanel);
      KifLepesekPanel->KijeloltMutatas(*futtato_, KodModul(sz), kif);
    };
    k.Vegrehajtando = [this, sz](int sor) {
      const TUtasitas* u = futtato_ && futtato_->Fut && futtato_->LepesenkentFut ? futtato_->AktUtasitas() : nullptr;
      return u && futtato_->AktUtKodIndex == KodModul(sz) && u->Sor == sor;
    };
  }
  sz->Kapcsolat(std::move(k));
  new THibaTipp(sz, [this](const QString& s) { AllapotUzenetMutatas(s); });
  connect(sz, &TSzerkeszto::Modosult, this, [this, sz] { SzerkesztoModosult(sz); });
  connect(sz, &TSzerkeszto::KijelolesValtozott, this, [this, sz] {
    if (aktiv_ == sz) AllapotSorFrissit(sz);
    MenuBeallit();
  });
  connect(sz, &TSzerkeszto::BeszurasModValtozott, this, [this, sz] { AllapotSorFrissit(sz); });
  connect(sz, &TSzerkeszto::TorespontValtozott, this, [this] { MenuBeallit(); });
}

void TKeretForm::DeklaracioUj(bool konstans) {
  TProjekt& p = *projekt_;
  std::vector<std::string> ujSorok;
  if (konstans) {
    if (auto sor = KonstansUj(p, this)) ujSorok.push_back(*sor);
  } else if (auto sorok = TipusUj(p, this)) {
    ujSorok = *sorok;
  }
  if (ujSorok.empty()) return;
  if (p.Program.VoltSzintEll) TorespontJelolesekTorlese();
  auto& szoveg = konstans ? p.Forras.KonstansSzoveg : p.Forras.TipusSzoveg;
  szoveg.insert(szoveg.end(), ujSorok.begin(), ujSorok.end());
  {
    TEsemenyTiltas tiltas(&esemenyek_);
    (konstans ? KonstansLeirasok : TipusLeirasok)->Sorok(szoveg);
  }
  if (konstans) {
    KonstFaKeszit(p, MegfigyPanel->KonstModell, 3);
    MegfigyPanel->KonstTukrozes();
  }
  p.ModositasJelzes(true);
}

int TKeretForm::KodModul(const QObject* sz) const {
  for (size_t i = 0; i < kodok_.size(); ++i)
    if (kodok_[i] == sz) return static_cast<int>(i);
  return -1;
}

void TKeretForm::SzerkesztoModosult(TSzerkeszto* sz) {
  TProjekt& p = *projekt_;
  // An edit after a check: the breakpoints' statements are gone with it.
  if (p.Program.VoltSzintEll) TorespontJelolesekTorlese();
  if (sz == KonstansLeirasok) p.Forras.KonstansSzoveg = SzerkesztoSorok(sz);
  else if (sz == TipusLeirasok) p.Forras.TipusSzoveg = SzerkesztoSorok(sz);
  else if (int m = KodModul(sz); m >= 0) p.Forras.Modulok[m].Kod = SzerkesztoSorok(sz);
  p.ModositasJelzes(true);
}

TSzerkeszto* TKeretForm::Kod(int m) const {
  return m >= 0 && m < static_cast<int>(kodok_.size()) ? kodok_[m] : nullptr;
}

TValtozokRacs* TKeretForm::ValtozokRacs(int m) const {
  return m >= 0 && m < static_cast<int>(racsok_.size()) ? racsok_[m] : nullptr;
}

TValtozokRacs* TKeretForm::AktValtozokRacs() const { return aktRacs_ ? aktRacs_.data() : ValtozokRacs(0); }

QAction* TKeretForm::Parancs(const QString& nev) const {
  auto it = parancsok_.find(nev);
  return it == parancsok_.end() ? nullptr : it->second;
}

// ---- state ----------------------------------------------------------------------------------------

bool TKeretForm::Szerkesztheto() const {
  const TProjekt& p = *projekt_;
  const bool fut = futtato_ && futtato_->Fut;
  return !(p.Program.VoltSzintEll && p.Program.VoltSzintHiba) && !FutasiHibaLathato() && !fut;
}

bool TKeretForm::FutasiHibaLathato() const { return futtato_ && !futtato_->FutasiHiba.empty(); }

bool TKeretForm::KiemelesekLathatok() const {
  const TProjekt& p = *projekt_;
  return p.Program.VoltSzintEll && (p.Program.VoltSzintHiba || p.Program.VoltUzenet || FutasiHibaLathato());
}

void TKeretForm::AktivVezerloBeallit(QWidget* w) {
  aktiv_ = w;
  AllapotSorFrissit(w);
}

QTextEdit* TKeretForm::AktivSzovegPanel() const {
  QWidget* w = aktiv_;
  if (!w) return nullptr;
  if (auto* sz = qobject_cast<TSzerkeszto*>(w)) return sz;
  if (w == InpOut || w == Output4080) return static_cast<QTextEdit*>(w);
  return nullptr;
}

void TKeretForm::Naplo(const std::string& belsoSor) { DebugNaploIras(*felulet_, projekt_->DebugFajl, belsoSor); }

// ---- the dispatcher ---------------------------------------------------------------------------------

void TKeretForm::mpKezelo(QAction* sender) {
  QTextEdit* szovegPanel = AktivSzovegPanel();
  auto* sz = qobject_cast<TSzerkeszto*>(szovegPanel);
  if (!sender || sender->objectName().isEmpty()) {
    Ejnye(B("Az mpKezelo-t nem menüpont hívta!"));
    return;
  }
  const QString nev = sender->objectName();
  Naplo(nev.toStdString());
  TProjekt& p = *projekt_;

  if (nev == "mpUjProjekt") UjProjektParancs(*this);
  else if (nev == "mpMegnyitas") MegnyitasParancs(*this);
  else if (nev == "mpMentes") MentesParancs(*this);
  else if (nev == "mpMentesMaskent") MentesMaskentParancs(*this);
  else if (nev == "mpPeldak") PeldakParancs(*this);
  else if (nev == "mpKilepes") close();
  else if (nev == "mpKereses") {
    if (szovegPanel) Kereses();
  } else if (nev == "mpKivagas") {
    if (szovegPanel) szovegPanel->cut();
  } else if (nev == "mpMasolas") {
    if (szovegPanel) szovegPanel->copy();
  } else if (nev == "mpBeillesztes") {
    if (sz) sz->Beillesztes();
    else if (szovegPanel == InpOut) Ejnye(B("Beillesztés a konzolba (mpBeillesztes)!"));
  } else if (nev == "mpTorles") {
    if (sz && Szerkesztheto()) sz->textCursor().removeSelectedText();
  } else if (nev == "mpMindentKijelol") {
    if (szovegPanel) szovegPanel->selectAll();
  } else if (nev == "mpJobbraLeptet") {
    if (sz) sz->JobbraLeptet();
  } else if (nev == "mpBalraLeptet") {
    if (sz) sz->BalraLeptet();
  } else if (nev == "mpMegjegyzesbe") {
    if (sz) sz->Megjegyzesbe();
  } else if (nev == "mpMegjegyzesbol") {
    if (sz) sz->Megjegyzesbol();
  } else if (nev == "mpNagyitas") Nagyitas(1);
  else if (nev == "mpKicsinyites") Nagyitas(-1);
  else if (nev == "mpSzintaktikaiEllenorzes") SzintaktikaiEllenorzes(p, false);
  else if (nev == "mpHibakTorlese") HibakiemelesTorles(true);
  else if (nev == "mpHibakMegtekintese") HibakMegtekintese(p);
  else if (nev == "mpUjSzubrutin") UjSzubrutin();
  else if (nev == "mpSzubrutintorlese") SzubrutinTorlesKerdes();
  else if (nev == "mpSzubSorrend") SzubrutinokSorrendje();
  else if (nev == "mpBeallitasok") Beallitasok();
  else if (nev == "mpFuttatas") {
    Parancs("mpFuttatas")->setEnabled(false);
    Parancs("mpLepFuttatas")->setEnabled(false);
    vezerlo_->Futtatas();
  } else if (nev == "mpLepFuttatas") vezerlo_->Lepes();
  else if (nev == "mpFutasLeallitasa") vezerlo_->Leallitas();
  else if (nev == "mpWatch") MegfigyeloAllitas(false);  // the checkable action has toggled itself
  else if (nev == "mpTorespont") {
    if (sz && sz->Mod() == TSzerkesztoMod::Kod) sz->TorespontValtas();
  } else if (nev == "mpSugo1") {
    // The built-in help, at the message of the caret's line or the page of the word under the caret.
    const int m = sz ? KodModul(sz) : -1;
    SugoMutat(this, sz ? SugoKulcsszo(*sz) : QString(), SugoFajl,
              m >= 0 ? SugoSorUzenet(p, m, sz->textCursor().blockNumber()) : QString());
  } else if (nev == "mpNevjegy") NevjegyAblak(this);
  else UzenetMutat(*felulet_, uzInf, B(kEjnye) + Fmt(B("A funkció (%s) még nincs megvalósítva!"), nev.toStdString()));
  MenuBeallit();
}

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
  e("mpMentesMaskent", !fut);
  e("mpKilepes", !fut);
  e("mpMentes", p.Forras.VoltMod && !fut);

  // 3. Editing commands by the active control.
  static const char* const kSzerkesztes[] = {"mpKereses", "mpKivagas", "mpMasolas", "mpBeillesztes",
                                             "mpTorles", "mpMindentKijelol", "mpJobbraLeptet", "mpBalraLeptet",
                                             "mpMegjegyzesbe", "mpMegjegyzesbol"};
  for (const char* n : kSzerkesztes) e(n, false);
  QTextEdit* panel = AktivSzovegPanel();
  if (auto* sz = qobject_cast<TSzerkeszto*>(panel)) {
    const bool kijeloles = sz->textCursor().hasSelection();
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
    const bool kijeloles = panel->textCursor().hasSelection();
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
  auto* sz = qobject_cast<TSzerkeszto*>(panel);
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
}

void TKeretForm::FeliratFrissites() {
  QString cim = QStringLiteral("Brevio - ") + Q(projekt_->Forras.AktProjekt);
  if (futtato_ && futtato_->Fut)
    cim += futtato_->LepesenkentFut ? QStringLiteral(" - Lépésenkénti futtatás") : QStringLiteral(" - Futtatás");
  if (windowTitle() != cim) setWindowTitle(cim);
}

void TKeretForm::AllapotSorFrissit(QWidget* sender) {
  if (!AllapotPanel0) return;
  QString p0, p1;
  QTextEdit* te = nullptr;
  if (auto* sz = qobject_cast<TSzerkeszto*>(sender)) {
    te = sz;
    p1 = sz->BeszurasMod() == 0 ? QStringLiteral("Beszúrás") : QStringLiteral("Felülírás");
  } else if (sender && (sender == InpOut || sender == Output4080)) {
    te = static_cast<QTextEdit*>(sender);
  }
  if (te) {
    QTextCursor c = te->textCursor();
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
  HibaListaPanel->Feltoltes(p);
  // A list that opened by itself closes by itself once its errors are gone.
  if (HibaListaPanel->Db() == 0 && hibaListaMagatol_) {
    HibaListaPanel->hide();
    hibaListaMagatol_ = false;
  }
  if (!p.Program.VoltSzintEll) AllapotUzenetMutatas(QString());
  StruktogramFrissites();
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
  HibaListaPanel->Feltoltes(p);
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
  // A statement's box or dialog opens inside a slice: the tree must show the
  // values of that moment, not those of the last slice boundary.
  if (futtato_ && futtato_->Fut && Parancs("mpWatch")->isChecked()) ValtFaFrissitesMost();
}

void TKeretForm::SzeletVege() {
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
  // Step mode shows its calls; the pane opens when a step-mode run begins.
  const bool lepes = futtato_->Fut && futtato_->LepesenkentFut;
  if (lepes && !veremMutatva_) {
    DokkMutatas(HivasiVeremPanel);
    DokkMutatas(KifLepesekPanel);
    // A few calls are listed at once; the steps need the room.
    resizeDocks({HivasiVeremPanel, KifLepesekPanel}, {height() / 4, height() / 2}, Qt::Vertical);
  }
  veremMutatva_ = lepes;
  HivasiVeremPanel->Frissites(*futtato_);
  KifLepesekPanel->Frissites(*futtato_);
  NyomkovetesPanel->Frissites();
  AllapotValtozas();
}

void TKeretForm::StruktogramFrissites() {
  if (StruktogramPanel && projekt_ && !szerkezetValtozik_)
    StruktogramPanel->Frissites(*projekt_, futtato_.get(), std::max(0, Algoritmus->currentIndex()));
}

// ---- commands ------------------------------------------------------------------------------------

void TKeretForm::TorespontJelolesekTorlese() {
  TEsemenyTiltas tiltas(&esemenyek_);
  // The marks are drawn from the core's set, so they go first.
  for (TSzerkeszto* k : kodok_)
    if (k) k->TorespontJelolesekTorlese();
  projekt_->TorespontokTorlese();
}

void TKeretForm::HibakiemelesTorles(bool uzenet) {
  TProjekt& p = *projekt_;
  TFuttato& f = *futtato_;
  TEsemenyTiltas tiltas(&esemenyek_);
  if (FutasiHibaLathato()) {
    // The run-time error: its line and its entry go.
    const TKodSor hely = f.FutasiHibaTorles();
    if (TSzerkeszto* k = hely.Modul >= 0 ? Kod(hely.Modul) : nullptr; k && hely.Sor < k->SorDb())
      k->SorNormalizalas(hely.Sor);
    AllapotValtozas();
  } else if (p.Program.VoltSzintEll && (p.Program.VoltSzintHiba || p.Program.VoltUzenet)) {
    // Check errors, or only warnings: both leave the editors as they were typed.
    KonstansLeirasok->HibakiemelesTorles();
    TipusLeirasok->HibakiemelesTorles();
    for (TSzerkeszto* k : kodok_)
      if (k) k->HibakiemelesTorles();
    p.EllenorzesKiemelesTorles();
    for (int m = 0; m < p.ModulDb() && m < static_cast<int>(racsok_.size()); ++m)
      if (racsok_[m]) racsok_[m]->Betoltes(p.Forras.Modulok[m].Tablazat);
  }
  ModosithatosagBeallit(2);
  MenuBeallit();
  AllapotSorFrissit(aktiv_);
  if (uzenet) UzenetMutat(*felulet_, uzInf, B("A hibakiemelések törlése megtörtént!"));
}

void TKeretForm::NezetFelepites() {
  TProjekt& p = *projekt_;
  {
    TEsemenyTiltas tiltas(&esemenyek_);
    szerkezetValtozik_ = true;
    aktRacs_ = nullptr;
    // The subroutine pages go; the fixed ones return to the front (a drag may have moved them).
    auto rendez = [](QTabWidget* t, const std::vector<std::pair<QWidget*, QString>>& alland) {
      for (int i = t->count() - 1; i >= 0; --i) {
        QWidget* w = t->widget(i);
        if (std::none_of(alland.begin(), alland.end(), [w](const auto& a) { return a.first == w; })) delete w;
      }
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
  AktivVezerloBeallit(kodok_[0]);
  AllapotValtozas();
}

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

void TKeretForm::KeresesKovetkezo() {
  QTextEdit* panel = AktivSzovegPanel();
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
  if ((irany > 0 && r.KarMeretInd >= 5) || (irany < 0 && r.KarMeretInd <= 1)) {
    Ejnye(Fmt(B("Betűméret határon (KarMeretInd: %d)!"), r.KarMeretInd));
    return;
  }
  r.KarMeretInd += irany;
  InpOut->Torles();
  KarBeall();
  futtato_->Kepernyo->KepernyoBeallit(false);
}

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

void TKeretForm::MegfigyeloAllitas(bool valt) {
  QAction* a = Parancs("mpWatch");
  if (valt) a->setChecked(!a->isChecked());
  const bool lathato = a->isChecked();
  MegfigyPanel->setVisible(lathato);
  if (lathato) {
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
  m.MegfigySzelesseg = MegfigyPanel->isVisible() ? MegfigyPanel->width() : projekt_->Program.Beall.MegfigySzelesseg;
  ::MeretBeallitRekordba(m, r);
}

void TKeretForm::MeretBeallitRekordbol(const TBeallRec& r) {
  TMeretAlkalmazas a = ::MeretBeallitRekordbol(r);
  if (a.MeretekAlkalmazasa) {
    resize(a.Meretek.Keret);
    const int h = std::max(3 * kMinMagassag, a.Meretek.Keret.height() - 80);
    const int kozep = std::max(kMinMagassag, h - a.Meretek.AdatszerkezetMagassag - a.Meretek.IOMagassag);
    FoPanel->setSizes({a.Meretek.AdatszerkezetMagassag, kozep, a.Meretek.IOMagassag});
    const int w = a.Meretek.Keret.width();
    KozepSplitter->setSizes({std::max(kMinSzelesseg, w - a.Meretek.MegfigySzelesseg), a.Meretek.MegfigySzelesseg});
  }
  QAction* w = Parancs("mpWatch");
  if (w->isChecked() != a.MegfigyeloLathato) w->setChecked(a.MegfigyeloLathato);
  MegfigyeloAllitas(false);
}

void TKeretForm::UjSzubrutin() {
  TProjekt& p = *projekt_;
  TAzMegadForm d(p, QStringLiteral("Új szubrutin"), 4, 0, this);
  if (DialogusFuttatas(d) != QDialog::Accepted) return;
  const std::string azon = QBelso(d.edAzonosito->text().trimmed());
  if (azon.empty()) return;
  if (p.Program.VoltSzintEll) TorespontJelolesekTorlese();
  szerkezetValtozik_ = true;
  p.UjSzubrutin(azon, true);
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
  for (const auto& e : p.Program.Szubrutinok) l << Q(BelsoToUtf8(e.Kulcs));
  const int i = ValasztAblak(l, QStringLiteral("Szubrutin választás"), this);
  if (i < 0 || i >= l.size()) return;
  if (KerdesMutat(*felulet_, Fmt(B("Töröljük a szubrutint (%s)?"), p.Program.Szubrutinok.Kulcs(i))) != TValasz::Igen) return;
  if (p.Program.VoltSzintEll) TorespontJelolesekTorlese();
  szerkezetValtozik_ = true;
  p.SzubrutinTorles(i + 1);
  szerkezetValtozik_ = false;
  NezetFelepites();
}

void TKeretForm::SzubrutinokSorrendje() {
  TProjekt& p = *projekt_;
  QStringList l;
  for (const auto& e : p.Program.Szubrutinok) l << Q(BelsoToUtf8(e.Kulcs));
  TSorrendForm d(l, QStringLiteral("Szubrutinok sorrendje"), this);
  if (DialogusFuttatas(d) != QDialog::Accepted) return;
  const QStringList uj = d.Sorrend();
  if (uj == l) return;
  if (p.Program.VoltSzintEll) TorespontJelolesekTorlese();
  std::vector<std::string> v;
  for (const QString& s : uj) v.push_back(Utf8ToBelso(s.toStdString()));
  szerkezetValtozik_ = true;
  p.SzubrutinokSorrendje(v);
  szerkezetValtozik_ = false;
  NezetFelepites();
}

void TKeretForm::LapAthelyezes(QTabWidget* t) {
  TProjekt& p = *projekt_;
  const int elso = t == Algoritmus ? 1 : 3;  // the first subroutine tab
  std::vector<std::string> uj;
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
  k.MeretBeallitRekordbol = [this](const TBeallRec& r) { MeretBeallitRekordbol(r); };
  BeallitasokAblak(projekt_->Program.Beall, hely_, std::move(k), this);
}

// ---- window events -------------------------------------------------------------------------------

void TKeretForm::paintEvent(QPaintEvent* e) {
  if (elsoMegjelenesMs_ < 0) elsoMegjelenesMs_ = QDateTime::currentMSecsSinceEpoch() - letrehozasIdo_;
  QMainWindow::paintEvent(e);
}

void TKeretForm::closeEvent(QCloseEvent* e) {
  // Inside a slice (a long native call keeps the window alive) the run is
  // asked to stop; the window closes once the slice has returned.
  if (vezerlo_->Szeletben()) {
    bezarasKert_ = true;
    vezerlo_->Leallitas();
    e->ignore();
    return;
  }
  if (!BezarasEngedelyezett(*this)) {
    e->ignore();
    return;
  }
  vezerlo_->Megallitas();
  // Only the sizes are written back: the file is read again and they go into it.
  if (hely_.VanAktBeallFajl) {
    TBeallRec r;
    hely_.VanAktBeallFajl = BeallitasOlvasas(hely_.AktBeallFajl.toStdString(), nullptr, r);
    if (hely_.VanAktBeallFajl && projekt_->Program.Beall.Jelolo(jnMeretMentes)) {
      MeretBeallitRekordba(r);
      if (!BeallitasIras(hely_.AktBeallFajl.toStdString(), nullptr, r)) {
        Ejnye(B("Az aktuális beállításfájl  betöltése ment, de az elmentése nem!"));
        hely_.VanAktBeallFajl = false;
      }
    }
  }
  e->accept();
}
