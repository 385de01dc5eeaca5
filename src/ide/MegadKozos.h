#pragma once
// What the declaration dialogs share: text conversion at the widget edge,
// the identifier field, the type chooser of a mode, the dialog frame with
// "OK" (only through the dialog's own checks) and "Mégse", and the way a
// dialog is run modally (with a hook that tests and the screenshot tool use).
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "projekt/Projekt.h"

// Internal character codes <-> widget text.
QString BelsoQ(std::string_view belso);
std::string QBelso(const QString& s);

// Error box with an internal-coded text.
void MegadHiba(TProjekt& p, std::string_view belso);

// Upper case only, at most 12 characters.
void AzonositoMezo(QLineEdit* ed);

// A type chooser filled in mode 1..5: the base names allowed, then the
// declared type names allowed.
class TTipusValaszto : public QComboBox {
  Q_OBJECT
 public:
  TTipusValaszto(TProjekt& p, int mod, QWidget* parent = nullptr);
  int AlapDb() const { return alapDb_; }
  // Ordinal of entry i: a base name's, or the declared type's base ordinal.
  int TipSsz(int i) const;
  bool SajatTip(int i) const { return i >= alapDb_; }
  // The base names Tömb, Rekord, Rövid sztring, Típusos fájl need a description built.
  bool Osszetett(int i) const;
  // Index of the entry with this (internal-coded) text, or -1.
  int Keres(std::string_view belso) const;
  // Index of the base name of an ordinal, or -1.
  int AlapIndex(int tipSsz) const;
  std::string Szoveg(int i) const { return QBelso(itemText(i)); }

 private:
  TProjekt& p_;
  int alapDb_ = 0;
};

// The frame: a form layout for the fields, "OK" and "Mégse" below it.
class TMegadAlap : public QDialog {
  Q_OBJECT
 public:
  TMegadAlap(TProjekt& p, const QString& felirat, QWidget* parent);
  QPushButton* btnOK;
  QPushButton* btnMegse;

 public slots:
  // Runs the dialog's checks; closes with "OK" only when they pass.
  void OkKattintas();

 protected:
  // The dialog's "OK" checks; shows its message and returns false on refusal.
  virtual bool Ellenorzes() = 0;
  // On the first show the first field that takes the focus gets it, and the
  // buttons come last in the tab order: typing goes into the dialog at once.
  void showEvent(QShowEvent* e) override;
  TProjekt& p_;
  QFormLayout* urlap_;

 private:
  bool elsoMegjelenes_ = false;
};

// Runs d modally. When the hook is set and returns true it has answered the
// dialog (typically by filling it and calling OkKattintas or reject) and
// d.result() is returned without showing it.
int DialogusFuttatas(QDialog& d);
std::function<bool(QDialog*)>& DialogusHorog();

// The declared integer constants (not the key-name constants) whose value is
// 1..max, in list order: (name, value).
std::vector<std::pair<std::string, int>> EgeszKonstansok(const TProjekt& p, int max);

// A size chooser: the numbers 1..max, then the names of EgeszKonstansok(max).
class TMeretValaszto : public QComboBox {
  Q_OBJECT
 public:
  TMeretValaszto(const TProjekt& p, int max, QWidget* parent = nullptr);
  int Max() const { return max_; }
  bool NevVan(int i) const { return i >= max_; }
  int Ertek(int i) const;
  std::string Szoveg(int i) const { return QBelso(itemText(i)); }
  // Index of a number 1..max or of a listed constant name; -1 when neither.
  int Keres(std::string_view belso) const;

 private:
  int max_;
  std::vector<int> ertekek_;  // values of the constant names
};

class QFocusEvent;
// The user moved on from a field (not a popup or a window switch).
bool ElhagyasFokusz(const QFocusEvent* e);

// The debug log line of a chosen popup item: name + " (mp:" + tag + ")",
// written to the project's debug file (nothing when it has none).
std::string PopupNaploSor(const char* nev, int tag);
void PopupNaplo(TProjekt& p, const char* nev, int tag);
