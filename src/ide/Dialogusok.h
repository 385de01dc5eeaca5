#pragma once
// The small modal windows every part of the IDE reports through: the message
// box, the Igen/Nem/Mégse question, the choice list, the ordering list and the
// progress bar. Each sizes itself from its text as the boxes always did; all
// are centred on the screen with fixed borders.
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "felulet/TFelulet.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// Caption of a message kind: "Figyelmeztetés", "Hiba", "Információ".
QString UzenetFelirat(TUzenetFajta fajta);

// Shows the message box modally and waits for "OK". CHR(1) in the text shows
// as a double quote; "\r" is a line break.
void UzenetAblak(const QString& stUzen, TUzenetFajta fajta, QWidget* szulo = nullptr);
// The question "Jóváhagyás": Igen (also Enter), Nem, Mégse (also Esc and closing).
TValasz JovahagyAblak(const QString& stKerdes, QWidget* szulo = nullptr);
// The choice list: the index of the chosen entry, or -1 after "Mégse".
int ValasztAblak(const QStringList& valasztek, const QString& fejlec, QWidget* szulo = nullptr);

// Test hooks: when a hook is set, the matching function above does not show
// its window but returns the hook's answer (and the message hook records).
// Tests of the windows themselves leave them empty.
struct TDialogusHorgok {
  std::function<void(TUzenetFajta, const QString&)> Uzenet;
  std::function<TValasz(const QString&)> Kerdes;
  std::function<int(const QStringList&, const QString&)> Valaszt;
  // Answers AdatbekeresAblak (AdatbekeresForm.h) and BillentyuAblak (BillentyuForm.h).
  std::function<std::optional<std::string>(int, const std::string&)> Adatbekeres;
  std::function<std::optional<TBillValasz>(const TBillKerdes&)> Billentyuzet;
};
TDialogusHorgok& DialogusHorgok();

// Message box "TUzenForm": icon at (12, 12), the label at (64, 12), "OK" centred.
class TUzenForm : public QDialog {
  Q_OBJECT
 public:
  TUzenForm(const QString& stUzen, TUzenetFajta fajta, QWidget* szulo = nullptr);
  QLabel* lbUzenet;
  QListWidget* lbLista = nullptr;  // instead of the label for a text of many lines
  QPushButton* btnOK;
};

// Question box "TJovahagyForm".
class TJovahagyForm : public QDialog {
  Q_OBJECT
 public:
  explicit TJovahagyForm(const QString& stKerdes, QWidget* szulo = nullptr);
  TValasz Valasz() const { return valasz_; }
  QLabel* lbKerdes;
  QPushButton* btnIgen;
  QPushButton* btnNem;
  QPushButton* btnMegse;

 public slots:
  void reject() override;

 private:
  TValasz valasz_ = TValasz::Megse;
};

// Choice list "TValasztForm": the first entry is selected; an empty list
// cannot be confirmed.
class TValasztForm : public QDialog {
  Q_OBJECT
 public:
  TValasztForm(const QStringList& valasztek, const QString& fejlec, QWidget* szulo = nullptr);
  // Index of the selected entry, -1 when none.
  int Valasztott() const;
  QListWidget* lbValasztek;
  QPushButton* btnOK;
  QPushButton* btnMegse;
};

// Ordering list "TSorrendForm": the selected entry moves up or down.
class TSorrendForm : public QDialog {
  Q_OBJECT
 public:
  TSorrendForm(const QStringList& valasztek, const QString& fejlec, QWidget* szulo = nullptr);
  // The entries in their current order (read after "OK").
  QStringList Sorrend() const;
  QListWidget* lbValasztek;
  QPushButton* btnFel;
  QPushButton* btnLe;
  QPushButton* btnOK;
  QPushButton* btnMegse;

 public slots:
  void Fel();
  void Le();

 private:
  void GombAllapot();
};

// Progress window "THaladForm": a bar filling the window.
class THaladForm : public QDialog {
  Q_OBJECT
 public:
  explicit THaladForm(const QString& fejlec, QWidget* szulo = nullptr);
  // Shows the window; the bar runs 0..max, position 0.
  void Kezdes(int max);
  void Lepes(int delta);
  void Pozicio(int poz);
  void Elrejtes();
  QProgressBar* pbHalad;
};

// The modal half of TFelulet answered with these windows, the input dialog and
// the keyboard dialog; the IDE's interface may derive from it and add the
// console, the screen and the notifications.
class TDialogusFelulet : public TFelulet {
 public:
  explicit TDialogusFelulet(QWidget* szulo = nullptr) : szulo_(szulo) {}
  ~TDialogusFelulet() override;
  void Uzenet(TUzenetFajta fajta, const std::string& szoveg) override;
  TValasz Kerdes(const std::string& szoveg) override;
  std::optional<std::string> Adatbekeres(int tipSsz, const std::string& tipusLeiras) override;
  std::optional<TBillValasz> Billentyuzet(const TBillKerdes& kerdes) override;
  // The progress window, created on start and hidden at the end.
  void FolyamatKezdes(const std::string& cim, int max) override;
  void FolyamatLepes(int pozicio) override;
  void FolyamatVege() override;

 protected:
  QWidget* szulo_;

 private:
  QPointer<THaladForm> halad_;  // may go with its parent window
};
