/*
 * Lets the user choose the size of a short string and turns the choice into a type description.
 * The constructor reads the size back from an existing description and selects its entry;
 * Ellenorzes builds the text from the selected one.
 */
#include "ide/StrMegad.h"

#include <charconv>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "nyelv/Azonosito.h"
#include "adat/TipusLeiras.h"

TStrMegadForm::TStrMegadForm(TProjekt& p, const QString& stAzon, const QString& stTipusLeiras, bool uj,
                             QWidget* parent)
    : TMegadAlap(p, "Rövid sztring", parent) {
  setObjectName("StrMegadForm");
  edAzonosito = new QLineEdit(stAzon, this);
  edAzonosito->setObjectName("edAzonosito");
  AzonositoMezo(edAzonosito);
  edAzonosito->setReadOnly(!uj);
  cbMeret = new TMeretValaszto(p, kSztringMaxHossz, this);
  cbMeret->setObjectName("cbMeret");
  urlap_->addRow("Azonosító", edAzonosito);
  urlap_->addRow("Méret", cbMeret);

  // The first entry remains chosen whenever the description below gives no usable size.
  cbMeret->setCurrentIndex(0);
  std::string leiras = QBelso(stTipusLeiras);
  if (uj || leiras.empty()) return;
  // Takes what stands between '[' and the last character: in "Sztring[20]" the bracket is at 7 and
  // the length 11, so two characters from 8 give "20".
  size_t nyito = leiras.find('[');
  std::string meret = nyito == std::string::npos || leiras.size() < nyito + 2
                          ? std::string()
                          : leiras.substr(nyito + 1, leiras.size() - nyito - 2);
  if (meret.empty()) {
    Ejnye(B("TStrMegadForm: a rövid sztring típusleírásában nincs méret!"));
    return;
  }
  if (NagyBetuKar(meret[0])) {
    // A constant no longer listed leaves the first entry chosen.
    if (int i = cbMeret->Keres(meret); i >= 0) cbMeret->setCurrentIndex(i);
    return;
  }
  int n = 0;
  auto [vege, hiba] = std::from_chars(meret.data(), meret.data() + meret.size(), n);
  // The whole text must be a number, so "12a" is refused.
  if (hiba != std::errc() || vege != meret.data() + meret.size() || n < 1 || n > kSztringMaxHossz) {
    Ejnye(B("TStrMegadForm: a rövid sztring mérete (") + meret + B(") nem olvasható!"));
    return;
  }
  // Sizes start at 1 and entries at 0: size 20 is entry 19.
  cbMeret->setCurrentIndex(n - 1);
}

bool TStrMegadForm::Ellenorzes() {
  erTipusLeiras = "Sztring[" + cbMeret->currentText() + "]";
  return true;
}
