#pragma once
// The main window. It assembles the panes and routes the commands; the work
// lives in the core and in small controllers beside it.
#include <QMainWindow>

class TKeretForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TKeretForm(QWidget* parent = nullptr);

  // "Brevio - " + project name (+ run suffix while a program runs).
  void FeliratBeallit(const QString& projekt, const QString& futas = QString());
};
