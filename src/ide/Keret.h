#pragma once
// The main window. It assembles the panes, holds the window's state and routes
// every command; the work lives in the core (project, check, interpreter) and
// in small controllers beside it (run slices, file commands, dialogs).
//
// Layout: a menu and a toolbar on top, the status bar below; in the centre
// three tab sets stacked by splitters (Adatszerkezet: constants, types and one
// grid per module; Algoritmus: one code editor per module; IO: the console and
// the 40x80 screen); on the right the watch panel.
//
// Module ide, a front end on top of the core (beside cli, never including
// it): the Qt IDE. It may call any core module; it edits the project's source
// (texts and tables) and leaves check and run state to the core's operations.
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "felulet/TFelulet.h"
#include "ide/Beallitasok.h"
#include "ide/SzovegPanel.h"

class QAction;
class QDockWidget;
class QLabel;
class QSplitter;
class QTabWidget;
class QTextEdit;
class TBelsoHibaCel;
class TFutasVezerlo;
class THibaLista;
class THivasiVerem;
class TKifLepesekPanel;
class TNyomkovetesPanel;
class TPanelElrendezes;
class TFuttato;
class TIdeFelulet;
class TKepernyo4080;
class TKeresesForm;
class TKonzol;
class TMegfigyeloPanel;
class TProjekt;
class TStruktogramPanel;
class TSzerkeszto;
class TValtozokRacs;

class TKeretForm : public QMainWindow {
  Q_OBJECT

 public:
  // args: the command-line arguments after the program name; the first one,
  // when it names an existing folder, becomes the folder for opening and saving.
  explicit TKeretForm(const QStringList& args = {}, QWidget* parent = nullptr);
  ~TKeretForm() override;

  TProjekt& P() { return *projekt_; }
  TFuttato& Futtato() { return *futtato_; }
  TFutasVezerlo& Vezerlo() { return *vezerlo_; }
  TIdeFelulet& Felulet() { return *felulet_; }
  TBeallitasHely& Hely() { return hely_; }

  // ---- panes ---------------------------------------------------------------
  QTabWidget* Adatszerkezet = nullptr;
  QTabWidget* Algoritmus = nullptr;
  QTabWidget* IO = nullptr;
  QSplitter* FoPanel = nullptr;      // the three tab sets
  QSplitter* KozepSplitter = nullptr;  // centre | watch panel
  TSzerkeszto* KonstansLeirasok = nullptr;
  TSzerkeszto* TipusLeirasok = nullptr;
  TKonzol* InpOut = nullptr;
  TKepernyo4080* Output4080 = nullptr;
  TMegfigyeloPanel* MegfigyPanel = nullptr;
  QLabel* AllapotPanel0 = nullptr;
  QLabel* AllapotPanel1 = nullptr;
  QLabel* AllapotUzenet = nullptr;  // messages: the caret line's error, confirmations
  THibaLista* HibaListaPanel = nullptr;      // "Hibák"
  THivasiVerem* HivasiVeremPanel = nullptr;  // "Hívási verem"
  TStruktogramPanel* StruktogramPanel = nullptr;  // "Struktogram"
  TStruktogramPanel* FolyamatabraPanel = nullptr; // "Folyamatábra"
  TKifLepesekPanel* KifLepesekPanel = nullptr;    // "Kifejezés lépései"
  TNyomkovetesPanel* NyomkovetesPanel = nullptr;  // "Nyomkövetési tábla"
  // Module m's code editor and grid (nullptr outside 0 .. modules-1).
  TSzerkeszto* Kod(int m) const;
  TValtozokRacs* ValtozokRacs(int m) const;
  // The grid of the declaration tab shown last.
  TValtozokRacs* AktValtozokRacs() const;
  // The command of this item name (mpUjProjekt ...).
  QAction* Parancs(const QString& nev) const;

  // ---- state -----------------------------------------------------------------
  int Esor = -1, USor = -1;
  bool VanSugo = false;
  QString SugoFajl;  // the help file found at start-up
  // The file the project was opened from or saved as, and the project name it
  // had then (FajlMuveletek.h: "Mentés" writes this file while the name holds).
  QString ProjektFajl, ProjektFajlNev;
  // Not running, no run-time error shown, and not checked with errors.
  bool Szerkesztheto() const;
  // A run ended by an error or a stop and its line is still marked.
  bool FutasiHibaLathato() const;
  // Check errors, warnings or a run-time error are shown.
  bool KiemelesekLathatok() const;
  // Why the editors refuse typing now, and how to go on (status bar text).
  QString SzerkesztesTiltasOka() const;
  // The control whose commands the Edit menu acts on (the last focused pane).
  QWidget* AktivVezerlo() const { return aktiv_; }
  void AktivVezerloBeallit(QWidget* w);

  // ---- commands --------------------------------------------------------------
  void mpKezelo(QAction* sender);
  void MenuBeallit();
  // 1 writable, 0 read-only, 2 writable exactly when editable.
  void ModosithatosagBeallit(int Hogyan);
  void FeliratFrissites();
  // A text in the status bar's message field (empty: clears it).
  void AllapotUzenetMutatas(const QString& s);
  // Brings module m's code page to the front with the caret on the line.
  void KodSorMutatas(int modul, int sor);
  void AllapotSorFrissit(QWidget* sender);
  // Applies the settings' font and colours to every pane.
  void KarBeall();
  // "Megfigyelési ablak": toggles (valt) or only aligns the panel with the check mark.
  void MegfigyeloAllitas(bool valt);
  // "Hibakiemelések törlése"; uzenet: confirm with the information box.
  void HibakiemelesTorles(bool uzenet);
  // Breakpoint lines back to normal, then the project's breakpoints go.
  void TorespontJelolesekTorlese();
  // Rebuilds every page from the project (after opening, a new project, a
  // deleted or reordered subroutine).
  void NezetFelepites();
  // Another project took the open one's place: the trace table's marks, the
  // console's output and the status message of the previous one go.
  void ProjektValtas();
  // Sizes into / out of the settings record.
  void MeretBeallitRekordba(TBeallRec& r) const;
  void MeretBeallitRekordbol(const TBeallRec& r);
  // Appends an internal-coded line to the debug log.
  void Naplo(const std::string& belsoSor);

  // ---- from the user-interface seam ---------------------------------------------
  void KonzolMutatas();
  void KepernyoMutatas(int sor, int oszlop);
  void AktualisUtasitas(int modul, int kodSor);
  void SorJeloles(int modul, int kodSor, TSorJeloles jel);
  void FigyeloFaFrissites(TFaFrissites mit);
  // A message box, question, input or keyboard dialog is about to open.
  void ModalisElott();
  // The project's state changed: enabling, read-only state, caption, and the
  // marks of a check that has just finished.
  void AllapotValtozas();

  // Milliseconds from the window's creation to its first paint (start-up time).
  qint64 ElsoMegjelenesMs() const { return elsoMegjelenesMs_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  // The desktop switched between a light and a dark theme: the editors take
  // the colours of the new one (marks of a check or a run stay as they are).
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  // The smallest size of the main panes.
  static constexpr int kMinSzelesseg = 140;
  static constexpr int kMinMagassag = 70;
  // The height a pane below the others opens with.
  static constexpr int kAlsoPanelMagassag = 110;

  void NaploLetrehozas();
  void AkadalymentesNevek();
  void ParancsokLetrehozasa();
  void PanelekLetrehozasa();
  void DokkPanelekLetrehozasa();
  void TanitoPanelekLetrehozasa();
  // Shows a hidden dock pane at a modest size.
  void DokkMutatas(QDockWidget* d);
  // When the pane below opens, the code pane stays the largest.
  void KodElolBekotes(QDockWidget* d);
  void ModulOldalLetrehozas(int m);
  void SzerkesztoBekotes(TSzerkeszto* sz, int modul);  // modul -1: constants or types
  void SzerkesztoModosult(TSzerkeszto* sz);
  // "Új" of the constants or types popup: the dialog, then the new line(s).
  void DeklaracioUj(bool konstans);
  void EllenorzesMegjelenites();
  void HibaListaMegorzes(bool megorzes);
  void Kereses();
  void KeresesKovetkezo();
  void UjSzubrutin();
  void SzubrutinTorlesKerdes();
  void SzubrutinokSorrendje();
  // A tab of t was dragged: the subroutines take the order of its tabs.
  void LapAthelyezes(QTabWidget* t);
  void Beallitasok();
  void Nagyitas(int irany);
  void SzeletVege();
  void FutasMegallt();
  // The call stack, expression-steps and trace panes follow the run.
  void LepesPanelekFrissites();
  void ValtFaFrissitesMost();
  // The structogram pane follows the module shown and the run's current statement.
  void StruktogramFrissites();
  // "Exportálás": the project as a Python 3 or C++ program.
  QMenu* ExportMenu();
  TSzovegPanel AktivSzovegPanel() const;
  int KodModul(const QObject* sz) const;

  TBeallitasHely hely_;
  std::unique_ptr<TIdeFelulet> felulet_;
  std::unique_ptr<TBelsoHibaCel> belsoHibaCel_;
  std::unique_ptr<TProjekt> projekt_;
  std::unique_ptr<TFuttato> futtato_;
  TFutasVezerlo* vezerlo_ = nullptr;
  std::unique_ptr<TPanelElrendezes> elrendezes_;

  std::vector<TSzerkeszto*> kodok_;
  std::vector<TValtozokRacs*> racsok_;
  std::map<QString, QAction*> parancsok_;
  std::vector<QAction*> eszkoztarParancsok_;
  QPointer<QWidget> aktiv_;
  QPointer<TValtozokRacs> aktRacs_;
  QPointer<TKeresesForm> kereses_;

  bool esemenyek_ = false;         // the events-enabled flag of the editors
  bool szerkezetValtozik_ = false; // pages are being rebuilt: notifications wait
  bool ellenorzesMegjelenitve_ = false;
  bool hibaListaMagatol_ = false;
  bool hibaListaMegorzes_ = false; // the list keeps the entries of a check whose highlights were cleared  // "Hibák" was opened by a check, not by the user
  bool veremMutatva_ = false;      // the call stack pane was shown for this step-mode run
  bool bezarasKert_ = false;       // closing was asked for inside a slice: done when it returns
  bool faEsedekes_ = false;        // a variables-tree refresh was noted during a slice
  qint64 elsoMegjelenesMs_ = -1;
  qint64 letrehozasIdo_ = 0;
};
