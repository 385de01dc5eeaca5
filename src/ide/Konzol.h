#pragma once
// The Input/Output console "InpOut": a read-only text pane that grows line by
// line as the running program writes and echoes its input. It keeps the last
// kMaxSorok lines: a program printing without end (a loop that never stops
// is a common mistake) would otherwise take all the memory within minutes.
#include <QPlainTextEdit>
#include <QTimer>

class QMenu;

class TKonzol : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TKonzol(QWidget* parent = nullptr);

  static constexpr int kMaxSorok = 100000;

  // Appends to the last line (an empty pane first gets its one empty line).
  void Hozzafuz(const QString& szoveg);
  // Starts a new empty line.
  void UjSor();
  // The same for a running program: the text waits, with all that follows it
  // until Kiiras (or until the event loop next runs), and goes into the pane
  // in one insertion. A pane laid out again per line would cost a program
  // that prints in a loop more than its own statements.
  void HozzafuzKesve(const QString& szoveg);
  void UjSorKesve();
  void Kiiras();
  void Torles();
  // The pane's lines (an empty pane has none), the waiting text included.
  QStringList Sorok() const;

  // "pmInpOut" with "pmInpOutTorles" (tag 1), enabled when there is a line.
  QMenu* PopupMenu();

 signals:
  // A popup item was chosen: its debug-log line, e.g. "pmInpOutTorles (mp:1)".
  void PopupValasztas(const QString& naploSor);

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void Utemezes();
  QMenu* menu_ = nullptr;
  bool ures_ = true;  // QTextEdit always holds one block; this tells "no line yet"
  QString fuggo_;     // the text not yet in the pane ('\n' starts a line)
  int fuggoSorok_ = 0;  // its lines begun
  static constexpr int kKotegSorok = 500;
  static constexpr qsizetype kKotegHossz = 32768;
  QTimer kesleltetes_;  // Kiiras when the event loop next runs
};
