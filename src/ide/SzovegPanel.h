#pragma once
// A text pane the editing commands work on: a code editor or the 40x80 screen
// (QTextEdit), or the console (QPlainTextEdit, whose layout keeps up with a
// program that prints a great deal). Empty when the active control is none
// of them.
#include <QTextCursor>

class QPlainTextEdit;
class QTextDocument;
class QTextEdit;
class QWidget;

class TSzovegPanel {
 public:
  TSzovegPanel() = default;
  explicit TSzovegPanel(QTextEdit* e) : e_(e) {}
  explicit TSzovegPanel(QPlainTextEdit* p) : p_(p) {}

  explicit operator bool() const { return e_ != nullptr || p_ != nullptr; }
  QWidget* Vezerlo() const;
  QTextDocument* Dokumentum() const;
  QTextCursor Kurzor() const;
  void KurzorBeallitas(const QTextCursor& c);
  void Masolas();
  void Kivagas();
  void MindentKijelol();
  void Fokusz();

 private:
  QTextEdit* e_ = nullptr;
  QPlainTextEdit* p_ = nullptr;
};
