#pragma once
// The input dialog "Adatmegadás" of the console read: one field for one value
// of type ordinal 1, 2, 3, 5 or 10. "OK" validates with the same core rule the
// command-line front end relies on (AdatMegadasEllenorzes) and keeps the dialog
// open with an error box on a refusal.
#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TAdatMegadForm : public QDialog {
  Q_OBJECT
 public:
  // tipusLeiras is the type description (UTF-8), e.g. "Sztring[5]"; it sets
  // the field's length for type 10.
  TAdatMegadForm(int tip, const std::string& tipusLeiras, QWidget* szulo = nullptr);

  // The typed text (UTF-8), as the console read expects it.
  std::string Bevitel() const;
  // The accepted result text in internal codes (valid after "OK").
  const std::string& erSt() const { return erSt_; }

  QLabel* lbTipus;
  QLineEdit* edAdat;
  QPushButton* btnOK;
  QPushButton* btnMegse;

 public slots:
  void accept() override;

 private:
  int tip_;
  std::string erSt_;
};

// Shows the dialog modally: the typed text after an accepted "OK", nullopt
// after "Mégse" (or the test hook's answer, see Dialogusok.h).
std::optional<std::string> AdatbekeresAblak(int tip, const std::string& tipusLeiras, QWidget* szulo = nullptr);
