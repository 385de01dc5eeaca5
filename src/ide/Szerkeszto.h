#pragma once
// The rich-text editor used for the constants text, the types text and every
// module's code. It knows lines, colours, marks and the block commands; what it
// needs of the project (statements, breakpoint flags, error texts, the window's
// state) comes in through TSzerkesztoKapcsolat, so it stays free of the project
// model.
#include <QTextEdit>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "felulet/Beallitas.h"
#include "felulet/TFelulet.h"
#include "ide/JelSav.h"
#include "ide/Visszavonas.h"

class QMenu;
class QAction;

enum class TSzerkesztoMod { Konstansok, Tipusok, Kod };

// Highlighting modes of a line (KiemelesHogyBeallit).
enum TKiemelesMod { kmNincs = 0, kmMegjegyzes = 1, kmKulcsszo = 2, kmMinden = 3 };

// The four whole-line block commands.
enum class TBlokkParancs { JobbraLeptet, BalraLeptet, Megjegyzesbe, Megjegyzesbol };

// What the editor asks of the window. Every member may be left empty; an empty
// callback answers "no" (or does nothing).
struct TSzerkesztoKapcsolat {
  // The derived condition *editable* of the window.
  std::function<bool()> Szerkesztheto;
  // A syntax check was made and nothing changed since (VoltSzintEll).
  std::function<bool()> VoltSzintEll;
  // The window's part of the breakpoint rule: a check without errors stands
  // and no run-time error is shown.
  std::function<bool()> TorespontAllapot;
  // The error text (internal codes) of a line after a check; empty when none.
  std::function<std::string(int sor)> SorHiba;
  // The hint that follows that error text (internal codes); empty when none.
  std::function<std::string(int sor)> SorTipp;
  // Code editors: a statement begins on the line; the line has a breakpoint;
  // toggling it in the core (the new state, nullopt when no statement begins there).
  std::function<bool(int sor)> UtasitasKezdodik;
  std::function<bool(int sor)> Torespont;
  std::function<std::optional<bool>(int sor)> TorespontValtas;
  // During a run: the statement beginning on the line is the one about to be executed.
  std::function<bool(int sor)> Vegrehajtando;
  // Shows an error text (internal codes) in an error box.
  std::function<void(const std::string& hiba)> HibaMutat;
  // "Új" of the constants or types popup (the window opens the dialog).
  std::function<void()> Uj;
  // "Kifejezés lépései" of the code popup: whether it is available (a run is
  // paused), and showing the steps of the selected text.
  std::function<bool()> KifLepeseiLehet;
  std::function<void(const QString& kifejezes)> KifLepesei;
  // Debug-log line of a chosen popup item, e.g. "pmKodHiba (mp:1)".
  std::function<void(const std::string& sor)> Naplo;
};

// Clears the events-enabled flag for its lifetime and restores it afterwards.
class TEsemenyTiltas {
 public:
  explicit TEsemenyTiltas(bool* jelzo) : Jelzo(jelzo), Regi(jelzo ? *jelzo : false) {
    if (Jelzo) *Jelzo = false;
  }
  ~TEsemenyTiltas() { if (Jelzo) *Jelzo = Regi; }
  // The flag as it was before.
  bool Regebben() const { return Regi; }
  TEsemenyTiltas(const TEsemenyTiltas&) = delete;
  TEsemenyTiltas& operator=(const TEsemenyTiltas&) = delete;

 private:
  bool* Jelzo;
  bool Regi;
};

class TSzerkeszto : public QTextEdit {
  Q_OBJECT

 public:
  // beall must outlive the editor (the project's settings record); colours and
  // the indentation unit are read from it on every use.
  TSzerkeszto(TSzerkesztoMod mod, const TBeallRec& beall, QWidget* parent = nullptr);

  TSzerkesztoMod Mod() const { return FMod; }
  // kmMinden for a code editor, kmMegjegyzes for the constants and types texts.
  int KiemelesHogy() const;

  void Kapcsolat(TSzerkesztoKapcsolat k) { FKapcsolat = std::move(k); }
  const TSzerkesztoKapcsolat& Kapcsolat() const { return FKapcsolat; }
  // The window's events-enabled flag (default: a flag of the editor's own, set).
  void EsemenyJelzo(bool* jelzo) { FEsemenyek = jelzo ? jelzo : &FSajatEsemenyek; }
  bool* EsemenyJelzo() const { return FEsemenyek; }

  // ---- lines (UTF-8 text, 0-based line numbers) ----------------------------
  // Loads the lines and highlights them; not a user edit (no Modosult).
  void Sorok(const std::vector<std::string>& utf8Sorok);
  // An empty editor has no lines.
  std::vector<std::string> Sorok() const;
  int SorDb() const;
  QString Sor(int n) const;
  int SorPozicio(int n) const;  // character position of the line's start
  int KurzorSor() const;
  int KurzorOszlop() const;
  int KijelolesHossz() const;
  // Caret to the line's start without selection, and the focus.
  void KurzorSorra(int sor);

  // ---- line operations ------------------------------------------------------
  void SorSzinez(int sor, int szinIndex, bool kijelolesMarad = true);
  void SorAlaphelyzet(int sor, bool kijelolesMarad = true);
  void SorKiemeles(int sor, int mod, bool kijelolesMarad = true);
  void TartomanyKiemeles(int elso, int utolso, bool kijelolesMarad, int mod);
  // Every line in the given mode (the editor's own when mod < 0); caret and
  // selection are kept.
  void TeljesKiemeles(int mod = -1);
  // The whole text and the editor take the font; then the whole editor is
  // highlighted again and the breakpoint lines get their colour back.
  void BetuBeallit(const QFont& betu);

  // ---- marks ----------------------------------------------------------------
  // Marks of the check and of a run: Hiba colour 1, Nyomkovetes colour 2,
  // Torespont colour 3, Normal highlights the line in the editor's mode.
  void SorJeloles(int sor, TSorJeloles jel);
  // The line's normal look: breakpoint colour when its statement has a
  // breakpoint, else highlighted in the editor's mode.
  void SorNormalizalas(int sor);
  // The line with the trace bar (the statement about to be executed), -1: none.
  int NyomkovetoSor() const { return FNyomSor; }
  // The sign of the line in the sign column (JelSav.h): the trace bar first,
  // then an error or breakpoint colour.
  TSorJel SorJel(int sor) const;
  const TBeallRec& Beallitasok() const { return FBeall; }
  // Every breakpoint line is highlighted again (before the window clears them).
  void TorespontJelolesekTorlese();
  // Every breakpoint line gets the breakpoint colour (after fonts or colours change).
  void TorespontSzinezes();
  // The editor's side of "Hibakiemelések törlése" after check errors: the whole
  // editor highlighted again and made writable.
  void HibakiemelesTorles();

  // ---- breakpoints ----------------------------------------------------------
  // The editor's side of the breakpoint rule (the window adds "the active
  // control is a code editor").
  bool TorespontEngedelyezett() const;

  // ---- whole-line selection and block commands --------------------------------
  // True when the selection covers whole lines; esor and usor receive them.
  bool EgeszSorKijeloles(int& esor, int& usor) const;
  // Whether the command may run on the current selection (not counting *editable*).
  bool BlokkParancsLehet(TBlokkParancs p) const;

  // ---- insert mode -------------------------------------------------------------
  int BeszurasMod() const { return FBeszurasMod; }  // 0 "Beszúrás", 1 "Felülírás"
  void BeszurasModBeallit(int mod);
  // The last typed key was Enter.
  bool ElozoSortFrissit() const { return FElozoSortFrissit; }

  // The popup menus (pmKod, pmKonstansok, pmTipusok), their enabling refreshed.
  QMenu* PopupMenu();

 public slots:
  // Each returns false (and changes nothing) when refused.
  bool JobbraLeptet();
  bool BalraLeptet();
  bool Megjegyzesbe();
  bool Megjegyzesbol();
  // "Beillesztés": the clipboard's text by the editor's line rules.
  void Beillesztes();
  // Pastes the given text as "Beillesztés" does.
  void SzovegBeillesztes(const QString& szoveg);
  // Breakpoint toggle of the caret's line; false when nothing changed.
  bool TorespontValtas();
  // Undo and redo by whole steps (a typed word, a command); false when there
  // is nothing to undo or redo, or the editor is read-only.
  bool Visszavonas();
  bool Ujra();

 public:
  bool VisszavonasLehet() const { return FVisszavonasTar.VanVissza(); }
  bool UjraLehet() const { return FVisszavonasTar.VanElore(); }

 signals:
  // A user edit (typing, block command, paste) while writable and events enabled.
  void Modosult();
  // Selection or caret moved while events enabled (status bar, commands).
  void KijelolesValtozott();
  void BeszurasModValtozott(int mod);
  // A breakpoint was toggled (the window recomputes its commands).
  void TorespontValtozott();
  // A key that would edit the text was refused because the editor is read-only
  // (the window says why and how to go on).
  void SzerkesztesElutasitva();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;

 private:
  bool Esemenyek() const { return *FEsemenyek; }
  void SzovegValtozas();
  void SorValtozasKiemeles();
  // The indentation Enter gives the new line; nullopt when Enter is plain
  // (the caret inside the leading blanks).
  std::optional<QString> UjSorBehuzas() const;
  // Tab (jobbra) or Shift+Tab: whole lines shift, else one unit at the caret
  // or off the line's start.
  void Behuzas(bool jobbra);
  void KijelolesValtozas();
  bool BlokkVegrehajtas(TBlokkParancs p);
  void PopupKeszit();
  void PopupEngedelyez();
  void PopupValasztas(QAction* a);
  bool Torespont(int sor) const;
  void SzovegMegjelenites(const QString& szoveg);
  void AllapotVisszaallitas(const TSzovegAllapot& a);
  void NyomSavBeallit(int sor);

  TSzerkesztoMod FMod;
  const TBeallRec& FBeall;
  TSzerkesztoKapcsolat FKapcsolat;
  bool FSajatEsemenyek = true;
  bool* FEsemenyek = &FSajatEsemenyek;
  int FBeszurasMod = 0;
  bool FElozoSortFrissit = false;
  bool FVisszavonas = false;   // an undo or redo is under way
  bool FKiemelesKesz = false;  // the key handler highlights its own change
  QMenu* FPopup = nullptr;
  TVisszavonasTar FVisszavonasTar;
  int FNyomSor = -1;
  // The colour index each marked line took (SorSzinez), for its sign.
  std::map<int, int> FJelek;
  TJelSav* FJelSav = nullptr;
  void JelSavIgazitas();
};
