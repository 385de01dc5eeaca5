#pragma once
// The settings dialog "Beállítások - <file>": two pages ("Megjelenés",
// "Egyéb"), every control writing into the settings record at once, and the
// buttons OK, Mégse, Betöltés, Mentés, Mentés másként, Alapbeállítások.
#include <QDialog>
#include <functional>

#include "felulet/Beallitas.h"
#include "ide/Beallitasok.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

// What the dialog needs from the main window. Unset functions are skipped.
struct TBeallitKapcsolat {
  // MeretBeallitRekordba: the window's current sizes into r (for saving).
  std::function<void(TBeallRec& r)> MeretBeallitRekordba;
  // Applied by OK, in this order, each only when its part changed:
  std::function<void(int melyseg)> VeremMelysegBeallit;  // call-stack depth
  std::function<void()> KarBeall;                        // fonts and colours
  std::function<void(bool)> MenuIkonok;                  // box 6
  std::function<void(bool)> EszkoztarLathato;            // box 7
  std::function<void()> MenuBeallit;                     // box 3: command enabling
  std::function<void()> TippekValtozott;                 // hints on or off: the error list
  // ... and always at the end of OK (with a current file):
  std::function<void(const TBeallRec& r)> MeretBeallitRekordbol;
  // Modal file dialogs; tests replace them. mentes: save dialog. Returns the
  // chosen path, empty when cancelled. Unset: QFileDialog.
  std::function<QString(bool mentes, const QString& mappa, const QString& szuro)> FajlValasztas;
};

class TBeallitForm : public QDialog {
  Q_OBJECT
 public:
  // r is the program's record, edited in place (Mégse restores it); hely holds
  // the current settings file, which OK replaces by the dialog's.
  TBeallitForm(TBeallRec& r, TBeallitasHely& hely, TBeallitKapcsolat kapcsolat, QWidget* szulo = nullptr);

  // The dialog's own current file.
  const QString& ItteniAktBeallFajl() const { return itteniAktBeallFajl_; }
  bool VanItteniAktBeallFajl() const { return vanItteniAktBeallFajl_; }
  // Set by OK.
  bool Valtozas = false;
  bool KarJellValtozas = false;

  // Fills every control from the record.
  void VezerlokKitoltese();

  // "Megjelenés"
  QTabWidget* pcLapok;
  QComboBox* cbKarakterkeszlet;
  QComboBox* cbMeret;
  QListWidget* lbSzinek;       // the seven text styles
  QComboBox* cbKarakterszin;   // the colour picker
  QLabel* lbMinta;             // sample "áéíóöőüű"
  // "Egyéb"
  QComboBox* cbBehuzas;
  QComboBox* cbTizedesjegyek;
  QComboBox* cbVeremmelyseg;
  QCheckBox* chbJelolok[10];   // by tag 1..10 at index tag-1
  QCheckBox* chbSikerAllapotsor;  // success confirmations in the status bar (not in the record)
  QCheckBox* chbUjProjektUtf8;    // TBeallRec::UjProjektUtf8
  QCheckBox* chbTippek;           // TBeallRec::Tippek
  // Buttons
  QPushButton* btnOK;
  QPushButton* btnMegse;
  QPushButton* btnBetoltes;
  QPushButton* btnMentes;
  QPushButton* btnMentesMaskent;
  QPushButton* btnAlapbeallitasok;

 public slots:
  void OK();
  void Megse();
  void Betoltes();
  void Mentes();
  void MentesMaskent();
  void Alapbeallitasok();
  // Closing without OK is "Mégse": the record is restored.
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FeliratFrissites();
  void MintaFrissites();
  QString FajlValasztas(bool mentes);

  TBeallRec& r_;
  TBeallRec kezdBeallRec_;
  TBeallitasHely& hely_;
  TBeallitKapcsolat kapcsolat_;
  QString itteniAktBeallFajl_;
  bool vanItteniAktBeallFajl_ = false;
  bool kitoltes_ = false;  // the controls are being filled: handlers do not store
};

// The filter of the settings file dialogs.
QString BeallitasSzuro();
// Opens the dialog modally (command "Beállítások...").
void BeallitasokAblak(TBeallRec& r, TBeallitasHely& hely, TBeallitKapcsolat kapcsolat, QWidget* szulo = nullptr);
