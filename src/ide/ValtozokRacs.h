#pragma once
// The data structure grid of one module: row 0 is the header, the last row is
// always empty, and every change goes through the variable dialog, so the
// cells are never edited in place. The grid keeps the module's TTablazat in
// the project in step after each of its own operations; the window loads it
// with Betoltes (after a check, an open, a new project) and may read it back
// with Kiolvasas at any time.
#include <QTableWidget>
#include <functional>
#include <string>

#include "projekt/Projekt.h"

class QMenu;
class QAction;

class TValtozokRacs : public QTableWidget {
  Q_OBJECT

 public:
  // What the grid needs from the window that holds it.
  struct TKornyezet {
    // The window's "editable" condition: not running, no run-time error shown,
    // not checked with errors. Unset means always editable.
    std::function<bool()> Szerkesztheto;
    // Appends one internal-coded line to the debug log. Unset: the project's
    // debug file (TProjekt::DebugFajl) is written directly.
    std::function<void(const std::string&)> Naplo;
    // "Nyomkövetésbe": marks the row's variable (module, internal-coded name)
    // for the trace table. Unset: the item stays disabled.
    std::function<void(int, const std::string&)> Nyomkovetes;
    // Whether the variable (module, internal-coded name) is marked for the trace table.
    std::function<bool(int, const std::string&)> NyomkovetesJelolt;
  };

  // modul: the module's index (0 = main program); see ModulBeallit.
  TValtozokRacs(TProjekt& p, int modul, QWidget* parent = nullptr);
  ~TValtozokRacs() override;

  void KornyezetBeallit(TKornyezet k);
  // The module's index changes when subroutines are reordered or deleted.
  void ModulBeallit(int modul) { modul_ = modul; }
  int Modul() const { return modul_; }

  // Fills the grid from t (the "Hiba" column shown by t.HibaOszlop).
  void Betoltes(const TTablazat& t);
  // Writes the grid's rows back into t (header, rows, last empty row).
  void Kiolvasas(TTablazat& t) const;
  // Shows or hides the "Hiba" column.
  void HibaOszlopMutat(bool mutat);
  bool HibaOszlopLathato() const { return columnCount() == 5; }

  // Data rows 1 .. rowCount()-1; a row is empty when its "Funkció" is empty.
  bool UresSor(int sor) const;
  QString Cella(int sor, int oszlop) const;
  // The selected row (1-based data rows; 0 is never selected).
  int AktSor() const;
  void AktSorBeallit(int sor);

  // The popup menu "pmValtozok"; its actions are named pmValtozokUj,
  // pmValtozokModositas, pmValtozokTorles, pmValtozokHiba, pmValtozokFel,
  // pmValtozokLe, pmValtozokCopy, pmValtozokPaste.
  QMenu* PopupMenu() const { return menu_; }
  // Recomputes the enabling of the popup items from the selected row and the
  // window's state (done before the menu pops up; public for tests and W).
  void MenuAllapotBeallit();

  // The variable dialog and the question run modally; tests answer the
  // dialog through DialogusHorog (ide/MegadKozos.h) and the question through
  // the project's TFelulet.

 public slots:
  void Uj();
  void Modositas();
  void Torles();
  void HibaMegtekintes();
  void Elorebb();
  void Hatrebb();
  void VagolapraMasolas();
  void VagolaprolBeillesztes();
  void NyomkovetesbeVetel();

 signals:
  // A user operation changed the table (the project is already marked modified).
  void Modosult();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  bool Szerkesztheto() const;
  void Naplo(const char* nev, int tag);
  void UjVagyModositas(bool uj);
  void SorCsere(int a, int b);
  void UresSorHozzaadas();
  void OszlopSzelessegek();
  void Valtozott();
  QAction* MenuPont(const char* nev, int tag, const char* felirat, void (TValtozokRacs::*slot)());

  TProjekt& p_;
  int modul_;
  TKornyezet k_;
  QMenu* menu_ = nullptr;
};
