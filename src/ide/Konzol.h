#pragma once
// The Input/Output console "InpOut": a read-only text pane that grows line by
// line as the running program writes and echoes its input.
#include <QTextEdit>

class QMenu;

class TKonzol : public QTextEdit {
  Q_OBJECT

 public:
  explicit TKonzol(QWidget* parent = nullptr);

  // Appends to the last line (an empty pane first gets its one empty line).
  void Hozzafuz(const QString& szoveg);
  // Starts a new empty line.
  void UjSor();
  void Torles();
  // The pane's lines (an empty pane has none).
  QStringList Sorok() const;

  // "pmInpOut" with "pmInpOutTorles" (tag 1), enabled when there is a line.
  QMenu* PopupMenu();

 signals:
  // A popup item was chosen: its debug-log line, e.g. "pmInpOutTorles (mp:1)".
  void PopupValasztas(const QString& naploSor);

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  QMenu* menu_ = nullptr;
  bool ures_ = true;  // QTextEdit always holds one block; this tells "no line yet"
};
