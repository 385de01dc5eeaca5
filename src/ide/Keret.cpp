/*
 * Builds the main window of the IDE and joins its editors, variable grids, output tabs, docked
 * panes, menus and toolbar to one project and one interpreter. A table of commands becomes actions
 * whose trigger goes to mpKezelo, which picks the work by the action's object name and lets it act
 * on the pane kept in aktiv_. Edits flow back from the editors into the project's source record,
 * while the editors ask the project and the run about errors, breakpoints and the current
 * statement through callbacks. Construction has a fixed order: settings, project, log, commands,
 * panes, interpreter, then the panes that need the interpreter. On destruction the panes go first,
 * because they point into the project and the run.
 */
#include "ide/Keret.h"

#include <QAction>
#include <tuple>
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
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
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
#include "ide/KodExport.h"
#include "ide/StruktogramPanel.h"
#include "ide/KifLepesekPanel.h"
#include "ide/NyomkovetesPanel.h"
#include "ide/PanelElrendezes.h"
#include "ide/KonstMegad.h"
#include "ide/LapHuzas.h"
#include "ide/MenuMegjelenes.h"
#include "ide/Konzol.h"
#include "ide/MegadKozos.h"
#include "ide/MegfigyeloPanel.h"
#include "ide/Nevjegy.h"
#include "ide/FeladatTesztAblak.h"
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

// Brings a dock to the front of the tab group it shares (raise() alone does
// not switch the group's tab on every platform).
void DokkElore(QMainWindow& ablak, QDockWidget* d) {
  // The tab bars of dock groups are direct children of the main window, so the direct-children
  // search leaves the bars of the tab widgets in the middle alone. A tab is recognised by its
  // text, so two docks must not share a window title.
  d->raise();
  for (QTabBar* t : ablak.findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
    for (int i = 0; i < t->count(); ++i)
      if (t->tabText(i) == d->windowTitle()) t->setCurrentIndex(i);
}

// One row of the command table.
struct TParancsLeiras {
  // Becomes the object name of the action, its key in parancsok_ and the text that mpKezelo
  // compares. A new row therefore needs a branch there too, or the command ends in the "még nincs
  // megvalósítva" message.
  const char* Nev;
  // A menu is created by the first row that names it, so the order of the rows sets both the order
  // of the menus and the order of the items inside them.
  const char* Menu;
  const char* Felirat;
  const char* Gyorsbillentyu;  // "" when none
  bool Eszkoztar;              // has a toolbar button
};

// Second shortcuts: every F-key command has one without an F-key (desktops
// take Ctrl+F1...F12 for workspaces, Chromebooks have no F-keys), and the
// zoom keys of other programs stand beside the settings' own.
const std::pair<const char*, const char*> kMasodikGyorsbillentyuk[] = {
    {"mpMegis", "Ctrl+Shift+Z"},
    {"mpNagyitas", "Ctrl++"},
    {"mpNagyitas", "Ctrl+="},
    {"mpKicsinyites", "Ctrl+-"},
    {"mpSzintaktikaiEllenorzes", "Ctrl+Shift+E"},
    {"mpHibakTorlese", "Ctrl+Shift+H"},
    {"mpFuttatas", "Ctrl+Shift+F"},
    {"mpLepFuttatas", "Ctrl+Shift+L"},
    {"mpFutasLeallitasa", "Ctrl+Shift+A"},
    {"mpSugo1", "Ctrl+H"},
};

// The command table: item name, menu, caption, shortcut, toolbar button.
const TParancsLeiras kParancsok[] = {
    {"mpUjProjekt", "Fájl", "Új projekt", "Ctrl+N", true},
    {"mpMegnyitas", "Fájl", "Megnyitás...", "Ctrl+O", true},
    {"mpMentes", "Fájl", "Mentés", "Ctrl+S", true},
    {"mpMentesMaskent", "Fájl", "Mentés másként...", "Ctrl+Shift+S", false},
    {"mpPeldak", "Fájl", "Példák...", "", false},
    {"mpKilepes", "Fájl", "Kilépés", "Ctrl+Q", false},
    {"mpVisszavonas", "Szerkesztés", "Visszavonás", "Ctrl+Z", false},
    {"mpMegis", "Szerkesztés", "Mégis", "Ctrl+Y", false},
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
    {"mpFeladatTesztelese", "Végrehajtás", "Feladat tesztelése...", "", false},
    {"mpSugo1", "Súgó", "Súgó", "F1", true},
    {"mpNevjegy", "Súgó", "Névjegy", "", false},
};

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

std::vector<std::string> SzerkesztoSorok(const TSzerkeszto* sz) { return sz->Sorok(); }

}  // namespace

// ---- construction ---------------------------------------------------------------------------------

TKeretForm::TKeretForm(const QStringList& args, QWidget* parent) : QMainWindow(parent) {
  // Taken before any other work, so that the time to the first paint, worked out in paintEvent,
  // includes the whole construction.
  letrehozasIdo_ = QDateTime::currentMSecsSinceEpoch();
  setObjectName("KeretForm");

  // 1. Folders and the settings record; the debug log is created empty.
  felulet_ = std::make_unique<TIdeFelulet>(*this);
  belsoHibaCel_ = std::make_unique<TBelsoHibaCel>(*felulet_);
  TBeallRec beall;
  // Fills both the places of the files and the settings record, so it must come before the
  // project, which is built from that record. With no argument the second parameter is an empty
  // string.
  BeallitasIndulas(QCoreApplication::applicationDirPath(), args.isEmpty() ? QString() : args.first(), hely_, beall);
  projekt_ = std::make_unique<TProjekt>(*felulet_, beall);
  // Makes a folder name ready for a file name to be appended: "/a/b" becomes "/a/b/" and "/a/b/"
  // stays as it is. An empty name stays empty, since a lone "/" would mean the root folder.
  auto perrel = [](QString s) {
    if (!s.isEmpty() && !s.endsWith('/')) s += '/';
    return s.toStdString();
  };
  projekt_->ExeDir = perrel(hely_.ExeDir);
  projekt_->Program.AktDir = perrel(hely_.AktDir);
  // Needs projekt_, because the name of the log is stored there, and comes before the commands and
  // panes, whose handlers write to the log.
  NaploLetrehozas();
  // The help file lives beside the program or in the per-user data folder.
  for (const QString& d : {hely_.ExeDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                           QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)}) {
    const QString f = QDir(d).filePath(QStringLiteral("Brevio.chm"));
    // The first folder that has the file wins, so a copy beside the program goes before the
    // per-user ones. An empty folder name is refused because QDir would take it as the current
    // directory.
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
  // Must follow the commands: the docked panes look up "mpWatch" and "mpTorespont" to find the
  // menu and the place for their own items.
  PanelekLetrehozasa();
  MenuMegjelenesBeallitas(*this, *findChild<QToolBar*>("Eszkoztar"), projekt_->Program.Beall.Jelolo(jnMenuIkonok),
                          projekt_->Program.Beall.Jelolo(jnEszkoztar));
  setMinimumWidth(360);

  // 6. The clipboard starts empty, so "Beillesztés" starts disabled.
  QApplication::clipboard()->clear();

  // 7. The interpreter (call stack, files, screen) and the constants tree.
  futtato_ = std::make_unique<TFuttato>(*projekt_);
  // The panes were built before the interpreter, which is why Szerkesztheto, FutasiHibaLathato and
  // several editor callbacks test futtato_ for null. The trace table takes the interpreter by
  // reference, so its pane is made a few lines below and not together with the other docks.
  vezerlo_ = new TFutasVezerlo(*futtato_, this);
  connect(vezerlo_, &TFutasVezerlo::SzeletVege, this, &TKeretForm::SzeletVege);
  connect(vezerlo_, &TFutasVezerlo::Megallt, this, &TKeretForm::FutasMegallt);
  futtato_->Kepernyo->KepernyoBeallit(false);
  TanitoPanelekLetrehozasa();
  // Reads members of the panes made on the line above as well as of the earlier ones, so it can
  // run only when all of them exist.
  AkadalymentesNevek();
  KonstFaKeszit(*projekt_, MegfigyPanel->KonstModell, 1);
  MegfigyPanel->KonstTukrozes();
  FeliratFrissites();

  // 8. Sizes, fonts, enabling; then the editors' handlers may act.
  if (projekt_->Program.Beall.Jelolo(jnMeretMentes)) MeretBeallitRekordbol(projekt_->Program.Beall);
  else resize(720, 470);
  KarBeall();
  // Each editor was given the address of this flag in SzerkesztoBekotes, so this one assignment
  // switches all of them on. TEsemenyTiltas works on the same flag where the program itself
  // changes a text or moves the caret.
  esemenyek_ = true;
  AktivVezerloBeallit(Kod(0));
  MenuBeallit();

  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* uj) {
    // The new widget is null when the application loses the focus, and a dialog counts as a window
    // of its own. In both cases aktiv_ keeps the last pane, so a command such as search still
    // knows which text it is for.
    if (!uj || !isAncestorOf(uj)) return;
    // The menu bar takes the focus when opened from the keyboard (F10,
    // Alt+letter); its commands act on the pane that had it before.
    if (qobject_cast<QMenuBar*>(uj) || qobject_cast<QMenu*>(uj)) return;
    AktivVezerloBeallit(uj);
    MenuBeallit();
  });
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { MenuBeallit(); });
}

TKeretForm::~TKeretForm() {
  // Focus and clipboard changes during the teardown must not reach the panes.
  disconnect(qApp, nullptr, this, nullptr);
  disconnect(QApplication::clipboard(), nullptr, this, nullptr);
  // The controller drives futtato_, so it is halted before the panes that show the run are taken
  // down.
  if (vezerlo_) vezerlo_->Megallitas();
  // Panes go before the project and the run they point into: the central
  // widget and the docked panes (the trace table's unregisters itself from
  // the run).
  esemenyek_ = false;
  // Child widgets would otherwise be deleted by the base class, which happens after the members of
  // this class, projekt_ and futtato_ among them, are already gone. Deleting them by hand turns
  // that order round.
  delete centralWidget();
  qDeleteAll(findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// Works in three passes. The first makes an action for each row of the table and files it in
// parancsok_; the second adds the further shortcuts; the last puts in the recent projects and the
// separators. The later passes find their actions through Parancs, so they cannot be moved before
// the first.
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
    // A reference to the slot in the map, so the assignment below stores the new menu for the
    // following rows. The map is sorted by name, but the menu bar is not: it shows the menus in
    // the order addMenu was called.
    QMenu*& menu = menuk[menuNev];
    if (!menu) {
      menu = menuBar()->addMenu(menuNev);
    }
    auto* a = new QAction(QString::fromUtf8(t[i].Felirat), this);
    a->setObjectName(t[i].Nev);
    // The tip is the caption with the shortcut after it, as in "Mentés (Ctrl+S)", or the bare
    // caption when the row has no shortcut.
    QString hint = QString::fromUtf8(t[i].Felirat);
    if (*t[i].Gyorsbillentyu) {
      a->setShortcut(QKeySequence(QString::fromLatin1(t[i].Gyorsbillentyu)));
      a->setShortcutContext(Qt::WindowShortcut);
      hint += QStringLiteral(" (") + QString::fromLatin1(t[i].Gyorsbillentyu) + ')';
    }
    a->setToolTip(hint);
    a->setStatusTip(hint);
    // The view compares the characters; comparing the two char pointers directly would compare
    // addresses. Qt flips a checkable action before it emits triggered, and mpKezelo counts on
    // that.
    if (QByteArrayView(t[i].Nev) == "mpWatch") a->setCheckable(true);
    menu->addAction(a);
    connect(a, &QAction::triggered, this, [this, a] { mpKezelo(a); });
    parancsok_[a->objectName()] = a;
    if (t[i].Eszkoztar) {
      // A separator goes in where the menu changes between two commands that have a button; rows
      // without a button do not count. With the present table the twelve buttons fall into groups
      // of 3, 3, 2, 3 and 1, with four separators between them.
      if (!elozoMenu.isEmpty() && elozoMenu != menuNev) eszkoztar->addSeparator();
      eszkoztar->addAction(a);
      eszkoztarParancsok_.push_back(a);
      elozoMenu = menuNev;
    }
  }
  for (const auto& [nev, billentyu] : kMasodikGyorsbillentyuk) {
    QAction* a = Parancs(QString::fromLatin1(nev));
    // The list is read back from the action for each row, so several rows may extend one command
    // and the table's own shortcut stays first. After its two rows "mpNagyitas" has the tip
    // "Betűméret nagyítás (Ctrl+G, Ctrl++, Ctrl+=)". Each name used here must also stand in
    // kParancsok, as Parancs gives null for an unknown one.
    QList<QKeySequence> l = a->shortcuts();
    l << QKeySequence(QString::fromLatin1(billentyu));
    a->setShortcuts(l);
    QStringList nevek;
    for (const QKeySequence& k : l) nevek << k.toString(QKeySequence::PortableText);
    const QString hint = a->text().remove(QLatin1Char('&')) + QStringLiteral(" (") + nevek.join(QStringLiteral(", ")) + ')';
    a->setToolTip(hint);
    a->setStatusTip(hint);
  }
  // The recent projects after "Példák...".
  auto* legutobbi = new QMenu(QStringLiteral("Legutóbbi projektek"), this);
  legutobbi->setObjectName("LegutobbiProjektek");
  legutobbi->menuAction()->setObjectName("LegutobbiProjektekMenu");
  // This menu and the separator below are both inserted before "Kilépés", so the later one lands
  // nearer to it: Példák, Legutóbbi projektek, separator, Kilépés.
  menuk[QStringLiteral("Fájl")]->insertMenu(Parancs("mpKilepes"), legutobbi);
  LegutobbiMenuBekotes(*this, *legutobbi);
  // Separators between the groups of the menus, as the table groups them.
  menuk[QStringLiteral("Fájl")]->insertSeparator(Parancs("mpKilepes"));
  menuk[QStringLiteral("Szerkesztés")]->insertSeparator(Parancs("mpKereses"));
  menuk[QStringLiteral("Szerkesztés")]->insertSeparator(Parancs("mpKivagas"));
  menuk[QStringLiteral("Szerkesztés")]->insertSeparator(Parancs("mpJobbraLeptet"));
  menuk[QStringLiteral("Szerkesztés")]->insertSeparator(Parancs("mpNagyitas"));
  menuk[QStringLiteral("Projekt")]->insertSeparator(Parancs("mpUjSzubrutin"));
  menuk[QStringLiteral("Projekt")]->insertSeparator(Parancs("mpBeallitasok"));
  menuk[QStringLiteral("Végrehajtás")]->insertSeparator(Parancs("mpWatch"));
}

// A horizontal splitter holds FoPanel and the watch pane; FoPanel stacks the declarations, the
// code and the output. The position of a tab carries meaning: in Adatszerkezet 0 is the constants,
// 1 the types and 2 + m the variables of module m, while in Algoritmus tab m is the code of module
// m. For module 1 these are tabs 3 and 1. Code that adds or moves tabs has to keep the two in
// step.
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
  // A negative module marks a declaration editor; the mode of the editor then tells constants from
  // types.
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

  // Comes after the two declaration tabs, so that the variables of the main program get index 2,
  // the first index the tab handler below treats as a page of variables.
  ModulOldalLetrehozas(0);

  MegfigyPanel = new TMegfigyeloPanel(KozepSplitter);
  MegfigyPanel->setCurrentIndex(1);  // "Változók"
  // Extra width goes to FoPanel and extra height to the code, whose stretch factors are 1; the
  // panes with factor 0 are left out of the growth.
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
      // Adding and removing tabs also changes the current index, so the signal is ignored while
      // the structure is being rebuilt, when the pages and the module lists may not match. The
      // index is -1 when the last tab has gone.
      if (szerkezetValtozik_ || i < 0) return;
      QWidget* w = t->widget(i);
      if (t == Adatszerkezet && i >= 2) {
        if (auto* r = w->findChild<TValtozokRacs*>()) {
          aktRacs_ = r;
          w = r;
        }
      } else if (t == Algoritmus) {
        // The page of a subroutine is a plain widget around the editor, so the editor is looked up
        // inside it. The page of the main program is the editor itself; the search finds nothing
        // in it and w stays as it is.
        if (auto* sz = w->findChild<TSzerkeszto*>()) w = sz;
      }
      // The active pane is set by hand below as well, because a hidden window gets no change of
      // focus that could do it.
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
  // The numbers are the index of the first subroutine tab in each group: Konstansok, Típusok and
  // Változók stand before it in the one, Főprogram in the other.
  new TLapHuzasSzuro(Algoritmus->tabBar(), 1);
  for (QTabWidget* t : {Adatszerkezet, Algoritmus})
    connect(t->tabBar(), &QTabBar::tabMoved, this, [this, t](int, int) {
      if (!szerkezetValtozik_) QTimer::singleShot(0, this, [this, t] { LapAthelyezes(t); });
    });

  // The status bar "stbAllapotsor" with its two panels.
  // The panels are 100 and 50 pixels wide or, with a larger font, as wide as
  // their longest text ("Csak olvasható"), so nothing is cut.
  AllapotPanel0 = new QLabel(this);
  AllapotPanel0->setObjectName("stbAllapotsor0");
  const QFontMetrics fm(AllapotPanel0->font());
  // With a text 80 pixels wide the sum is 92 and the panel stays at 100; with a larger font and
  // 120 pixels it becomes 132.
  AllapotPanel0->setFixedWidth(std::max(100, fm.horizontalAdvance(QStringLiteral("99999:99999")) + 12));
  AllapotPanel1 = new QLabel(this);
  AllapotPanel1->setObjectName("stbAllapotsor1");
  AllapotPanel1->setFixedWidth(std::max({50, fm.horizontalAdvance(QStringLiteral("Beszúrás")) + 12,
                                         fm.horizontalAdvance(QStringLiteral("Felülírás")) + 12,
                                         fm.horizontalAdvance(QStringLiteral("Csak olvasható")) + 12}));
  statusBar()->setObjectName("stbAllapotsor");
  statusBar()->addWidget(AllapotPanel0);
  statusBar()->addWidget(AllapotPanel1);
  AllapotUzenet = new QLabel(this);
  AllapotUzenet->setObjectName("stbAllapotsorUzenet");
  statusBar()->addWidget(AllapotUzenet, 1);

  // Made before the docks, because the handlers and sizes of the docked panes go through
  // elrendezes_.
  elrendezes_ = std::make_unique<TPanelElrendezes>(*this, *FoPanel);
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
  KodElolBekotes(HibaListaPanel);
  connect(HibaListaPanel, &THibaLista::Ugras, this, [this](const THibaHely& h) { HibaHelyMutatas(*this, h); });
  connect(HibaListaPanel, &THibaLista::SugoKell, this,
          [this](const QString& uzenet) { SugoMutat(this, {}, SugoFajl, uzenet); });
  connect(HivasiVeremPanel, &THivasiVerem::Ugras, this, &TKeretForm::KodSorMutatas);
  StruktogramPanel = new TStruktogramPanel(this);
  FolyamatabraPanel = new TStruktogramPanel(this, TDiagramFajta::Folyamatabra);
  addDockWidget(Qt::RightDockWidgetArea, StruktogramPanel);
  // The two diagrams share one place, as tabs.
  tabifyDockWidget(StruktogramPanel, FolyamatabraPanel);
  connect(Algoritmus, &QTabWidget::currentChanged, this, &TKeretForm::StruktogramFrissites);
  for (TStruktogramPanel* d : {StruktogramPanel, FolyamatabraPanel}) {
    d->hide();
    connect(d, &TStruktogramPanel::Ugras, this, &TKeretForm::KodSorMutatas);
  }
  // The menu is found by an action it contains and not by its caption, so the caption in the table
  // may change without touching this code.
  for (QAction* ma : menuBar()->actions())
    if (QMenu* m = ma->menu(); m && m->actions().contains(Parancs("mpWatch"))) {
      QAction* h = HibaListaPanel->toggleViewAction();
      h->setObjectName("HibaListaMutatas");
      QAction* v = HivasiVeremPanel->toggleViewAction();
      v->setObjectName("HivasiVeremMutatas");
      QList<QAction*> mutatok{h, v};
      for (TStruktogramPanel* d : {StruktogramPanel, FolyamatabraPanel}) {
        QAction* s = d->toggleViewAction();
        s->setObjectName(d == StruktogramPanel ? "StruktogramMutatas" : "FolyamatabraMutatas");
        // The diagram is refreshed when its pane is switched on, so it does not open with the
        // state of an earlier code. It gets a third of the window but at least 320 pixels: 400 in
        // a window 1200 wide, 320 in one 720 wide. If the call stack is open too, the diagram
        // takes three fifths of the height, 480 out of 800.
        connect(s, &QAction::toggled, this, [this, d](bool be) {
          if (!be) return;
          StruktogramFrissites();
          // The tab group takes the dock in when it is shown: after this event.
          QTimer::singleShot(0, d, [this, d] { DokkElore(*this, d); });
          // Room for a diagram beside a call stack that shares the right side.
          resizeDocks({d}, {std::max(320, width() / 3)}, Qt::Horizontal);
          if (!HivasiVeremPanel->isHidden()) resizeDocks({d}, {height() * 3 / 5}, Qt::Vertical);
        });
        mutatok << s;
      }
      // Everything here goes in before "Töréspont", so the items follow "Megfigyelési ablak" in
      // the order of this list, with the export menu after them. TanitoPanelekLetrehozasa later
      // inserts at the same place and so lands below the export menu.
      m->insertActions(Parancs("mpTorespont"), mutatok);
      m->insertMenu(Parancs("mpTorespont"), ExportMenu());
    }
}

QMenu* TKeretForm::ExportMenu() {
  auto* menu = new QMenu(QStringLiteral("Exportálás"), this);
  menu->setObjectName("mpExportalas");
  for (auto [nev, felirat, nyelv] : {std::tuple{"mpExportPython", "Python 3...", TExportNyelv::Python},
                                     std::tuple{"mpExportCpp", "C++...", TExportNyelv::Cpp}}) {
    QAction* a = menu->addAction(QString::fromUtf8(felirat));
    a->setObjectName(nev);
    // nev is captured as a pointer, which is fine because it points to a string literal that lives
    // as long as the program.
    connect(a, &QAction::triggered, this, [this, nev, nyelv] {
      Naplo(nev);
      if (futtato_->Fut) return;
      // As a run does: an unchecked project is checked first, and its outcome shown.
      if (!projekt_->Program.VoltSzintEll) Parancs("mpSzintaktikaiEllenorzes")->trigger();
      // trigger() runs mpKezelo before it returns, so the flags already show the outcome of the
      // check. The export is refused both when the check did not complete and when it found
      // errors.
      if (!projekt_->Program.VoltSzintEll || projekt_->Program.VoltSzintHiba) {
        UzenetAblak(QStringLiteral("A projekt csak hibátlan szintaktikai ellenőrzés után exportálható."), uzFigy, this);
        return;
      }
      KodExportMentes(this, *projekt_, nyelv);
    });
  }
  return menu;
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
  KodElolBekotes(NyomkovetesPanel);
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

void TKeretForm::KodElolBekotes(QDockWidget* d) {
  // Once the pane has taken its height, the code pane gets back what it lost.
  connect(d, &QDockWidget::visibilityChanged, this, [this, d](bool lathato) {
    if (!lathato) return;
    QTimer::singleShot(0, this, [this, d] {
      // Only a pane that is too tall is cut back; one that is already lower keeps its height. The
      // code pane is seen to after that, when the dock has its final size.
      if (d->height() > kAlsoPanelMagassag) resizeDocks({d}, {kAlsoPanelMagassag}, Qt::Vertical);
      elrendezes_->KodElol();
    });
  });
}

// Does nothing for a pane that is already open, so a size the user has set is not undone each time
// step mode or a check asks for the pane.
void TKeretForm::DokkMutatas(QDockWidget* d) {
  if (!d->isHidden()) return;
  d->show();
  d->raise();
  // Small, so the code keeps most of a laptop's screen.
  const bool also = dockWidgetArea(d) == Qt::BottomDockWidgetArea || dockWidgetArea(d) == Qt::TopDockWidgetArea;
  // A dock at the top or bottom is sized by its height, one at the side by its width, since the
  // other measure follows from the window.
  resizeDocks({d}, {also ? kAlsoPanelMagassag : elrendezes_->OldalSzelesseg()}, also ? Qt::Vertical : Qt::Horizontal);
}

// The common target of jumps from the call stack and the diagrams. Lines count from 0, and a
// module or line that does not exist is ignored, as a pane may still list a place that an edit has
// since removed.
void TKeretForm::KodSorMutatas(int modul, int sor) {
  TSzerkeszto* k = Kod(modul);
  if (!k || sor < 0 || sor >= k->SorDb()) return;
  if (Algoritmus->currentIndex() != modul) Algoritmus->setCurrentIndex(modul);
  {
    // The trace and error colours stay; only the caret moves.
    TEsemenyTiltas tiltas(&esemenyek_);
    k->KurzorSorra(sor);
  }
  // Set here too, because the tab handler runs only if the tab really changed; a jump inside the
  // module already shown would otherwise leave another pane active.
  AktivVezerloBeallit(k);
  MenuBeallit();
}

void TKeretForm::AllapotUzenetMutatas(const QString& s) {
  if (AllapotUzenet) AllapotUzenet->setText(s);
}

// Makes the grid of variables and the code editor of one module and adds them as the last tabs, so
// modules must be added in rising order for tab and module to match. Module 0 puts the two
// controls straight in as pages; a subroutine wraps each in a page, and its name goes into the
// object names.
void TKeretForm::ModulOldalLetrehozas(int m) {
  TProjekt& p = *projekt_;
  const QString nev = Q(p.ModulNev(m));

  auto* racs = new TValtozokRacs(p, m);
  TValtozokRacs::TKornyezet k;
  k.Szerkesztheto = [this] { return Szerkesztheto(); };
  k.Naplo = [this](const std::string& s) { Naplo(s); };
  // The panel is reached through this at the time of the call. For the main program these
  // callbacks are set up before NyomkovetesPanel has been created, so its pointer must not be
  // copied here.
  k.Nyomkovetes = [this](int modul, const std::string& nev) { NyomkovetesPanel->JelolesValtas(modul, nev); };
  k.NyomkovetesJelolt = [this](int modul, const std::string& nev) { return NyomkovetesPanel->Tabla.Jelolt(modul, nev); };
  racs->KornyezetBeallit(std::move(k));
  racs->Betoltes(p.Forras.Modulok[m].Tablazat);
  connect(racs, &TValtozokRacs::Modosult, this, [this] {
    // The grid keeps the project's table and marks it modified; breakpoints
    // belonged to the statements the next check rebuilds.
    AllapotValtozas();
  });

  auto* kod = new TSzerkeszto(TSzerkesztoMod::Kod, p.Program.Beall);
  kod->setAccessibleName(nev + QStringLiteral(" kódja"));
  racs->setAccessibleName(nev + QStringLiteral(" változói"));
  SzerkesztoBekotes(kod, m);
  {
    // The text comes from the project, so putting it into the editor must not be taken for an edit
    // by the user, which would mark the project as modified.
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
  // Both lists grow together and the new slots hold null: with m = 2 and one module so far the
  // size becomes 3 and slot 1 is empty until it is filled. Until the editor is entered below,
  // KodModul gives -1 for it and its line callbacks find no message.
  if (static_cast<int>(kodok_.size()) <= m) {
    kodok_.resize(m + 1, nullptr);
    racsok_.resize(m + 1, nullptr);
  }
  kodok_[m] = kod;
  racsok_[m] = racs;
  kod->setFont(KarBeallBetu(p.Program.Beall));
}

// Gives the editor its view of the project and the run as a set of callbacks, so the state is
// asked for at the moment of use and no copy can go stale. Declaration editors get the callback
// for a new entry; code editors get those for statements, breakpoints and steps.
void TKeretForm::SzerkesztoBekotes(TSzerkeszto* sz, int modul) {
  sz->EsemenyJelzo(&esemenyek_);
  TSzerkesztoKapcsolat k;
  k.Szerkesztheto = [this] { return Szerkesztheto(); };
  k.VoltSzintEll = [this] { return projekt_->Program.VoltSzintEll; };
  // Breakpoints belong to checked statements, so they need a completed check without errors and no
  // runtime error on display.
  k.TorespontAllapot = [this] {
    return projekt_->Program.VoltSzintEll && !projekt_->Program.VoltSzintHiba && !FutasiHibaLathato();
  };
  k.HibaMutat = [this](const std::string& h) { UzenetMutat(*felulet_, uzHiba, h); };
  k.Naplo = [this](const std::string& s) { Naplo(Utf8ToBelso(s)); };
  if (modul < 0) {
    const bool konst = sz->Mod() == TSzerkesztoMod::Konstansok;
    k.Uj = [this, konst] { DeklaracioUj(konst); };
    // The list belongs to the last check and may be shorter than the text now is, so a line beyond
    // its end simply has no message.
    k.SorHiba = [this, konst](int sor) {
      const auto& l = konst ? projekt_->Program.KonstHibak : projekt_->Program.TipusHibak;
      return sor >= 0 && sor < static_cast<int>(l.size()) ? l[sor] : std::string();
    };
    // The function is copied into the capture, because k is moved away further down and a
    // reference to its member would be left dangling.
    k.SorTipp = [this, konst, hiba = k.SorHiba](int sor) {
      return IdeTipp(*projekt_, nullptr, konst ? TTippHely::Konstans : TTippHely::Tipus, 0, sor, hiba(sor));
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
    k.SorTipp = [this, sz, hiba = k.SorHiba](int sor) {
      return IdeTipp(*projekt_, futtato_.get(), TTippHely::Kod, KodModul(sz), sor, hiba(sor));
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
    // The status bar describes the active pane, so a selection that changes in another editor must
    // not overwrite it.
    if (aktiv_ == sz) AllapotSorFrissit(sz);
    MenuBeallit();
  });
  connect(sz, &TSzerkeszto::BeszurasModValtozott, this, [this, sz] { AllapotSorFrissit(sz); });
  connect(sz, &TSzerkeszto::SzerkesztesElutasitva, this, [this] { AllapotUzenetMutatas(SzerkesztesTiltasOka()); });
  connect(sz, &TSzerkeszto::TorespontValtozott, this, [this] { MenuBeallit(); });
}

// Adds what the dialog returned to the end of the declarations. A dialog that gives nothing back
// leaves the text, the breakpoints and the modified flag untouched.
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
  // The project's text is extended first and the whole of it is then written into the editor, so
  // the two agree. The editor's events are held back during this, which is why the breakpoints are
  // cleared and the project is marked as modified by hand here.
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

// Searches by address, so the answer stays right after subroutines are added, removed or
// reordered. Declaration editors are not in the list and give -1.
int TKeretForm::KodModul(const QObject* sz) const {
  for (size_t i = 0; i < kodok_.size(); ++i)
    if (kodok_[i] == sz) return static_cast<int>(i);
  return -1;
}

void TKeretForm::SzerkesztoModosult(TSzerkeszto* sz) {
  TProjekt& p = *projekt_;
  // An edit after a check: the breakpoints' statements are gone with it.
  if (p.Program.VoltSzintEll) TorespontJelolesekTorlese();
  // The whole text is copied back after each change, which keeps the project's source equal to
  // what the editors show. An editor that has no module copies nothing.
  if (sz == KonstansLeirasok) p.Forras.KonstansSzoveg = SzerkesztoSorok(sz);
  else if (sz == TipusLeirasok) p.Forras.TipusSzoveg = SzerkesztoSorok(sz);
  else if (int m = KodModul(sz); m >= 0) p.Forras.Modulok[m].Kod = SzerkesztoSorok(sz);
  p.ModositasJelzes(true);
}

// Null for an index out of range, including the -1 of KodModul, so callers can pass such a value
// on and test the result.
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
  // Three things lock the text: the errors of a check, a runtime error on display and a run in
  // progress. An error flag counts only together with a completed check, so a project that has not
  // been checked can be edited.
  const TProjekt& p = *projekt_;
  const bool fut = futtato_ && futtato_->Fut;
  return !(p.Program.VoltSzintEll && p.Program.VoltSzintHiba) && !FutasiHibaLathato() && !fut;
}

bool TKeretForm::FutasiHibaLathato() const { return futtato_ && !futtato_->FutasiHiba.empty(); }

// Wider than the lock in Szerkesztheto: a check that left just messages has highlights too, yet
// the text stays editable.
bool TKeretForm::KiemelesekLathatok() const {
  const TProjekt& p = *projekt_;
  return p.Program.VoltSzintEll && (p.Program.VoltSzintHiba || p.Program.VoltUzenet || FutasiHibaLathato());
}

void TKeretForm::AktivVezerloBeallit(QWidget* w) {
  aktiv_ = w;
  AllapotSorFrissit(w);
}

// Turns the active widget into something the clipboard, search and selection commands can use.
// Grids and trees give an empty panel, and mpKezelo then skips those commands.
TSzovegPanel TKeretForm::AktivSzovegPanel() const {
  QWidget* w = aktiv_;
  if (!w) return {};
  if (auto* sz = qobject_cast<TSzerkeszto*>(w)) return TSzovegPanel(sz);
  if (w == InpOut) return TSzovegPanel(InpOut);
  if (w == Output4080) return TSzovegPanel(Output4080);
  return {};
}

namespace {

// Keeps the messages of a step that runs before the window can show a box.
struct TUzenetGyujto : TFelulet {
  std::vector<std::string> Uzenetek;
  void Uzenet(TUzenetFajta, const std::string& szoveg) override { Uzenetek.push_back(szoveg); }
  // Nobody can be asked at this stage, so each question counts as answered with no.
  TValasz Kerdes(const std::string&) override { return TValasz::Nem; }
};

}  // namespace

void TKeretForm::AkadalymentesNevek() {
  // What a screen reader says for each pane (buttons and labels have their text).
  const std::pair<QWidget*, const char*> nevek[] = {
      {Adatszerkezet, "Adatszerkezet"},
      {KonstansLeirasok, "Konstansok"},
      {TipusLeirasok, "Típusok"},
      {Algoritmus, "Algoritmus"},
      {IO, "Kimenet"},
      {InpOut, "Input/Output"},
      {Output4080, "Output 40x80, karakteres képernyő"},
      {MegfigyPanel, "Megfigyelési ablak"},
      {MegfigyPanel->KonstFa, "Konstansok megfigyelése"},
      {MegfigyPanel->ValtFa, "Változók megfigyelése"},
      {HibaListaPanel->Lista, "Hibák"},
      {HivasiVeremPanel->Lista, "Hívási verem"},
      {KifLepesekPanel->Fa, "Kifejezés lépései"},
      {NyomkovetesPanel->Nezet, "Nyomkövetési tábla"},
  };
  for (const auto& [w, nev] : nevek)
    if (w) w->setAccessibleName(QString::fromUtf8(nev));
}

void TKeretForm::NaploLetrehozas() {
  // A log that cannot be created (no configuration folder: a read-only home,
  // a file in its place) is said once, when the window is up; the program
  // then works without a log instead of failing on every line.
  TUzenetGyujto gyujto;
  if (DebugNaploLetrehozas(gyujto, hely_.DebugNaplo.toStdString())) {
    projekt_->DebugFajl = hely_.DebugNaplo.toStdString();
    return;
  }
  projekt_->DebugFajl.clear();
  // Just the first message collected is shown, followed by the sentence about working without a
  // log. With a usable settings file it ends in a full stop; without one it goes on to say that
  // the settings cannot be saved either.
  std::string szoveg = gyujto.Uzenetek.empty() ? std::string() : gyujto.Uzenetek.front();
  szoveg += "\rA Brevio napló nélkül működik";
  szoveg += hely_.VanAktBeallFajl ? "." : ", és a beállításait sem tudja menteni.";
  // The text is captured by value, because this method has returned by the time the event loop
  // runs the timer.
  QTimer::singleShot(0, this, [this, szoveg] { felulet_->Uzenet(uzHiba, szoveg); });
}

void TKeretForm::Naplo(const std::string& belsoSor) { DebugNaploIras(*felulet_, projekt_->DebugFajl, belsoSor); }

// ---- the dispatcher ---------------------------------------------------------------------------------

void TKeretForm::mpKezelo(QAction* sender) {
  // The pane is taken before the command runs, as a command may open a dialog or change the tabs.
  // sz is null unless that pane is an editor, so the editing commands below do nothing in the
  // console or on the 40x80 screen.
  TSzovegPanel szovegPanel = AktivSzovegPanel();
  auto* sz = qobject_cast<TSzerkeszto*>(szovegPanel.Vezerlo());
  if (!sender || sender->objectName().isEmpty()) {
    Ejnye(B("Az mpKezelo-t nem menüpont hívta!"));
    return;
  }
  const QString nev = sender->objectName();
  // Logged before the command starts, so the log names the command even if it does not come to an
  // end.
  Naplo(nev.toStdString());
  TProjekt& p = *projekt_;
  // A new run: the previous one's confirmation leaves the status bar.
  if ((nev == "mpFuttatas" || nev == "mpLepFuttatas") && !futtato_->Fut) AllapotUzenetMutatas(QString());

  if (nev == "mpUjProjekt") UjProjektParancs(*this);
  else if (nev == "mpMegnyitas") MegnyitasParancs(*this);
  else if (nev == "mpMentes") MentesParancs(*this);
  else if (nev == "mpMentesMaskent") MentesMaskentParancs(*this);
  else if (nev == "mpPeldak") PeldakParancs(*this);
  else if (nev == "mpFeladatTesztelese") FeladatTesztelesParancs(*this);
  else if (nev == "mpKilepes") close();
  else if (nev == "mpKereses") {
    if (szovegPanel) Kereses();
  } else if (nev == "mpKivagas") {
    if (szovegPanel) szovegPanel.Kivagas();
  } else if (nev == "mpMasolas") {
    if (szovegPanel) szovegPanel.Masolas();
  } else if (nev == "mpBeillesztes") {
    if (sz) sz->Beillesztes();
    else if (szovegPanel.Vezerlo() == InpOut) Ejnye(B("Beillesztés a konzolba (mpBeillesztes)!"));
  } else if (nev == "mpTorles") {
    // The cursor changes the document directly and would do so in a read-only editor too, so the
    // lock has to be tested here.
    if (sz && Szerkesztheto()) sz->textCursor().removeSelectedText();
  } else if (nev == "mpVisszavonas") {
    if (sz) sz->Visszavonas();
  } else if (nev == "mpMegis") {
    if (sz) sz->Ujra();
  } else if (nev == "mpMindentKijelol") {
    if (szovegPanel) szovegPanel.MindentKijelol();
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
    // Both start commands are switched off before the run begins, so neither can be triggered
    // again while Futtatas is still working. MenuBeallit at the end of this method settles their
    // state again.
    Parancs("mpFuttatas")->setEnabled(false);
    Parancs("mpLepFuttatas")->setEnabled(false);
    vezerlo_->Futtatas();
  } else if (nev == "mpLepFuttatas") vezerlo_->Lepes();
  else if (nev == "mpFutasLeallitasa") vezerlo_->Leallitas();
  else if (nev == "mpWatch") MegfigyeloAllitas(false);  // the checkable action has toggled itself
  else if (nev == "mpTorespont") {
    // Declaration editors have no statements, so the command has an effect in code editors only.
    if (sz && sz->Mod() == TSzerkesztoMod::Kod) sz->TorespontValtas();
  } else if (nev == "mpSugo1") {
    // The built-in help, at the message of the caret's line or the page of the word under the caret.
    const int m = sz ? KodModul(sz) : -1;
    SugoMutat(this, sz ? SugoKulcsszo(*sz) : QString(), SugoFajl,
              m >= 0 ? SugoSorUzenet(p, m, sz->textCursor().blockNumber()) : QString());
  } else if (nev == "mpNevjegy") NevjegyAblak(this);
  else UzenetMutat(*felulet_, uzInf, B(kEjnye) + Fmt(B("A funkció (%s) még nincs megvalósítva!"), nev.toStdString()));
  // Runs after each command, including one the user cancelled, since almost any of them may change
  // what is possible next.
  MenuBeallit();
}

// ---- window events -------------------------------------------------------------------------------

void TKeretForm::paintEvent(QPaintEvent* e) {
  // A negative value means not yet painted, so later paints leave the result alone. A window
  // created at 1000 ms and first painted at 1350 ms gives 350.
  if (elsoMegjelenesMs_ < 0) elsoMegjelenesMs_ = QDateTime::currentMSecsSinceEpoch() - letrehozasIdo_;
  QMainWindow::paintEvent(e);
}

void TKeretForm::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // A new palette needs the fonts and colours set again, but not while a run or highlights are on
  // show. The null test covers palette events that arrive before the interpreter exists.
  if (e->type() == QEvent::PaletteChange && futtato_ && !futtato_->Fut && !KiemelesekLathatok()) KarBeall();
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
  if (!ProjektCsereEngedelyezett(*this)) {
    e->ignore();
    return;
  }
  // Comes after the question about the project, so a user who decides to stay does not lose a
  // paused run.
  vezerlo_->Megallitas();
  // Only the sizes are written back: the file is read again and they go into it.
  if (hely_.VanAktBeallFajl) {
    TBeallRec r;
    // If the file cannot be read any more, the flag turns false and nothing is written, so a
    // default record cannot replace the user's settings. A failed write is reported, but it does
    // not keep the window open.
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
