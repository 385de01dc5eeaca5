#pragma once
// "Feladat tesztelése": the current project, saved, is run on the visible
// tests of an assignment folder by brevio-cli grade (the same grading as the
// teacher's, in a copy of the project's folder), and the dialog shows each
// test's result with the expected and the actual output side by side.
#include <QDialog>
#include <QJsonObject>
#include <QString>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QProcess;
class QPushButton;
class QTableWidget;
class TKeretForm;

// brevio-cli beside the IDE's executable, else on the PATH; empty when none.
QString BrevioCliUtvonal();

class TFeladatTesztForm : public QDialog {
  Q_OBJECT
 public:
  TFeladatTesztForm(const QString& feladatMappa, const QString& projektFajl, QWidget* szulo = nullptr);
  ~TFeladatTesztForm() override;

  QLabel* lbOsszegzes = nullptr;
  QTableWidget* twTesztek = nullptr;
  QLabel* lbUzenet = nullptr;
  QPlainTextEdit* edElvart = nullptr;
  QPlainTextEdit* edKapott = nullptr;
  QPushButton* btnUjra = nullptr;

  // The grading has finished (its results, or why there are none, are shown).
  bool Kesz() const { return kesz_; }
  // Starts the grading again (the project may have been saved since).
  void Inditas();

 signals:
  void Befejezodott();

 private:
  void Eredmeny();
  void TesztMutatas(int sor);

  QString feladat_, projekt_;
  QProcess* folyamat_ = nullptr;
  QJsonObject dokumentum_;
  bool kesz_ = false;
};

// The assignment folder chooser, starting in kezdo; empty when cancelled.
// Tests replace it through the hook.
QString FeladatMappaValasztas(QWidget* szulo, const QString& kezdo);
std::function<QString(const QString& kezdo)>& FeladatMappaHorog();

// The command: save when needed, choose the folder, show the dialog.
void FeladatTesztelesParancs(TKeretForm& k);
