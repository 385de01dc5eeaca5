#pragma once
// The "Output 40x80" pane: 40 rows of exactly 80 characters, each character in
// the colour of its cell. It only draws; the model (TKepernyo in the core)
// decides what is written where.
#include <QTextEdit>
#include <QTimer>
#include <array>
#include <bitset>

#include "futtatas/UCrt.h"

class QMenu;

class TKepernyo4080 : public QTextEdit {
  Q_OBJECT

 public:
  explicit TKepernyo4080(QWidget* parent = nullptr);

  // 40 rows of 80 blanks, every cell black, caret at the start.
  void Torles();
  // Writes szoveg into row sor from column oszlop (1-based) in colour szin
  // (0x00BBGGRR); characters past column 80 are dropped. The pane's text
  // follows in Kiiras, or when the event loop next runs: a program drawing in
  // a loop would otherwise spend its time laying the pane out.
  void Iras(int sor, int oszlop, const QString& szoveg, unsigned szin);
  // Caret before cell (sor, oszlop); oszlop 81 is the end of the row (also
  // at Kiiras).
  void KurzorBeallit(int sor, int oszlop);
  // The rows written since the last Kiiras, and the caret, into the pane.
  void Kiiras();
  // Row sor and the colour of a cell as written (whether or not in the pane yet).
  QString Sor(int sor) const;
  QColor CellaSzin(int sor, int oszlop) const;
  // At least one row is not all blanks.
  bool VanTartalom() const;

  // "pmOutput4080" with "pmOutput4080Torles" (tag 1).
  QMenu* PopupMenu();

 signals:
  // "Tartalom törlés" was chosen (the window clears the model, which clears
  // this pane); naploSor is the debug-log line.
  void TorlesKell(const QString& naploSor);

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void SorKiiras(QTextCursor& c, int sor);
  void Utemezes();
  QMenu* menu_ = nullptr;
  // Only spaces were written since the last clearing: clearing again (every
  // run starts with it) has nothing to do.
  bool ures_ = false;
  // What the rows hold: their characters and each cell's colour, and the
  // rows not yet in the pane.
  std::array<QString, KepMaxSor> sorok_;
  std::array<std::array<unsigned, KepMaxOszl>, KepMaxSor> szinek_{};
  std::bitset<KepMaxSor> fuggo_;
  int kurzorSor_ = 0, kurzorOszlop_ = 0;  // the caret still to be set (0: none)
  QTimer kesleltetes_;                    // Kiiras when the event loop next runs
};
