#pragma once
// The keyboard dialog of BILLBE, JELBE and VARAKOZAS. It has no buttons: an
// accepted key or character closes it with OK, closing the window cancels.
// Qt key events are turned into the Windows virtual-key codes that the 28
// key-name constants carry (F1 112, ENTER 13, UP 38 ...); typed characters into
// internal character codes. Which of them are accepted is the core's rule
// (Billentyu.h).
#include <QDialog>
#include <optional>

#include "felulet/TFelulet.h"

class QLabel;

// The Windows virtual-key code of a Qt key (letters as their capital, digits
// as themselves, keypad digits 96..105 ...); -1 when the key has none.
int VirtualisKod(int qtKey, Qt::KeyboardModifiers mod = Qt::NoModifier);
// The internal character code of a typed text of one character; -1 when it is
// not one character or has no internal code.
int BeirtKarakterKod(const QString& szoveg);

class TBillKezForm : public QDialog {
  Q_OBJECT
 public:
  TBillKezForm(const TBillKerdes& kerdes, QWidget* szulo = nullptr);
  // The answer after OK.
  std::optional<TBillValasz> Valasz() const { return valasz_; }
  // Visible labels from top to bottom (caption texts are the core's).
  QList<QLabel*> Cimkek;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  // Tab and the application's shortcuts are keys like any other here.
  bool event(QEvent* e) override;
  bool focusNextPrevChild(bool) override { return false; }

 private:
  TBillKerdes kerdes_;
  std::optional<TBillValasz> valasz_;
};

// Shows the dialog modally; nullopt when it was closed without an accepted key
// (or the test hook's answer, see Dialogusok.h). szulo is null for VARAKOZAS.
std::optional<TBillValasz> BillentyuAblak(const TBillKerdes& kerdes, QWidget* szulo = nullptr);
