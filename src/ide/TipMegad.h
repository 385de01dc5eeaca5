#pragma once
// The type dialog: an identifier and a type chosen in mode 1..4; a composite
// choice (array, record, short string, typed file) is built with "...".
#include <optional>
#include <string>
#include <vector>

#include "ide/MegadKozos.h"

class TTipMegadForm : public TMegadAlap {
  Q_OBJECT
 public:
  // Mit: 1 type, 2 element type, 3 record field, 4 variable.
  TTipMegadForm(TProjekt& p, const QString& Azon, const QString& TipusLeiras, bool uj, int Mit,
                QWidget* parent = nullptr);

  QLineEdit* edAzonosito;
  TTipusValaszto* cbTipus;
  QPushButton* btnTipus;  // "..."
  QLineEdit* edTipusleiras;

  int Mit;
  bool RekordotIsLehet;
  int TipSsz = 0;
  bool SajatTip = false;
  std::string Hiba;  // set at creation when the description is no longer valid

 public slots:
  void TipusValasztas();
  void OsszetettMegadas();

 protected:
  bool Ellenorzes() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool azonValtozott_ = false;
};

// The choice handling the type and variable dialogs share: TipSsz, SajatTip,
// the description and the "..." button from the chosen entry.
void TipusValasztasKezeles(TTipusValaszto* cb, QLineEdit* azon, QLineEdit* leiras, QPushButton* gomb,
                           int& tipSsz, bool& sajatTip);
// The size limit of a description ("files are not measured"); empty when it fits.
std::string LeirasHelyigenyHiba(const TProjekt& p, const std::string& leiras);

// The types text's "Új": runs the type dialog for a new type; on "OK" the
// type joins the project's types, the project is marked modified, and the
// lines to append to the types text are returned (UTF-8): a record as its
// header and one indented line per field, any other type as one line.
std::optional<std::vector<std::string>> TipusUj(TProjekt& p, QWidget* parent = nullptr);
