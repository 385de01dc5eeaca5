/*
 * Builds the description of an array from four lists: dimension, two sizes and element type. The
 * constructor either reads an existing description into the lists or starts from their first
 * entries, and connects them only afterwards. From then on each changed choice runs
 * LeirasKeszites, which refreshes the public fields and composes the text in edTipusleiras, the
 * dialog's result. Ellenorzes judges that finished text, not the separate choices. Hiba has to be
 * looked at before the dialog is run, because it is set when a description passes the first check
 * but cannot be taken apart.
 */
#include "ide/TombMegad.h"

#include <QFocusEvent>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/TipusLeiras.h"

namespace {

// The purpose as it follows "Tömb" in the caption and in the error text.
QString Cel(int mit) {
  // Each piece carries its own separator, as the comma takes no space before it: mode 4 gives
  // "Tömb változó", mode 2 gives "Tömb, mint elemtípus".
  switch (mit) {
    case 1: return " típus";
    case 2: return ", mint elemtípus";
    case 3: return ", mint rekordmező";
    case 4: return " változó";
    default: return {};
  }
}

// "[s]" or "s" to s.
std::string MeretSzoveg(std::string_view s) {
  // The two brackets are dropped independently, so "[12]", "12]" and "12" all give "12"; an empty
  // text stays empty.
  if (!s.empty() && s.front() == '[') s.remove_prefix(1);
  if (!s.empty() && s.back() == ']') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

TTombMegadForm::TTombMegadForm(TProjekt& p, const QString& stAzon, const QString& stTipusleiras, bool uj,
                               int mit, QWidget* parent)
    : TMegadAlap(p, "Tömb" + Cel(mit), parent), Mit(mit) {
  setObjectName("TombMegadForm");
  if (mit < 1 || mit > 4) Ejnye(B("TTombMegadForm: ismeretlen rendeltetés (") + std::to_string(mit) + ")!");
  edAzonosito = new QLineEdit(stAzon, this);
  edAzonosito->setObjectName("edAzonosito");
  edAzonosito->setReadOnly(true);
  cbDimenzio = new QComboBox(this);
  cbDimenzio->setObjectName("cbDimenzio");
  cbDimenzio->addItems({"Egydimenziós", "Kétdimenziós"});
  cbMeret1 = new TMeretValaszto(p, kTombDimMax, this);
  cbMeret1->setObjectName("cbMeret1");
  cbMeret2 = new TMeretValaszto(p, kTombDimMax, this);
  cbMeret2->setObjectName("cbMeret2");
  cbElemtipus = new TTipusValaszto(p, 2, this);
  cbElemtipus->setObjectName("cbElemtipus");
  edTipusleiras = new QLineEdit(this);
  edTipusleiras->setObjectName("edTipusleiras");
  edTipusleiras->setReadOnly(true);
  edTipusleiras->setMinimumWidth(360);
  urlap_->addRow("Azonosító", edAzonosito);
  urlap_->addRow("Dimenzió", cbDimenzio);
  urlap_->addRow("Méret1", cbMeret1);
  urlap_->addRow("Méret2", cbMeret2);
  urlap_->addRow("Elemtípus", cbElemtipus);
  urlap_->addRow("Típusleírás", edTipusleiras);

  std::string leiras = QBelso(stTipusleiras);
  // A description that fails the check is reported and then handled as a new one: uj changes here,
  // and the old text is not used again.
  if (!uj && !TipusLeirasEllenorzes(p.Program, leiras, false, false).Jo()) {
    MegadHiba(p, B("Egy hibás típusleírás nem módosítható! Adja meg a típust újra!"));
    uj = true;
  }
  cbDimenzio->setCurrentIndex(0);
  cbMeret1->setCurrentIndex(0);
  cbMeret2->setCurrentIndex(0);
  cbMeret2->setEnabled(false);
  cbElemtipus->setCurrentIndex(0);
  if (!uj) {
    TTombLeiras t;
    if (TombTipusElemzes(p.Program, leiras, t).empty()) {
      auto meret = [](TMeretValaszto* cb, const std::string& st) {
        // Keres answers a missing entry with a negative index, which is turned into the first
        // entry.
        int i = cb->Keres(MeretSzoveg(st));
        cb->setCurrentIndex(i < 0 ? 0 : i);
      };
      Dimenzio = t.Dimenzio;
      // Position 0 means one dimension, so dimension 2 selects position 1.
      cbDimenzio->setCurrentIndex(t.Dimenzio - 1);
      meret(cbMeret1, t.MeretSt1);
      if (t.Dimenzio == 2) {
        meret(cbMeret2, t.MeretSt2);
        cbMeret2->setEnabled(true);
      } else {
        cbMeret2->setCurrentIndex(kTombDimMax - 1);
      }
      int e = cbElemtipus->Keres(t.ElemTipus);
      if (e < 0) Ejnye(B("TTombMegadForm: az elemtípus (") + t.ElemTipus + B(") nem választható!"));
      cbElemtipus->setCurrentIndex(e < 0 ? 0 : e);
      Meret1 = cbMeret1->Ertek(cbMeret1->currentIndex());
      Meret2 = cbMeret2->Ertek(cbMeret2->currentIndex());
      ElemTipusAzon = cbElemtipus->Szoveg(cbElemtipus->currentIndex());
      // The text is shown as it was received, not composed again from the lists.
      edTipusleiras->setText(stTipusleiras);
    } else {
      Hiba = B("A korábban helyes, de jelenleg hibás tömb") + QBelso(Cel(mit)) +
             B(" hibája nem itt,\rhanem a pszeudokód megfelelő helyén javítandó!");
    }
  }
  // Connected only after the filling above; earlier, each setCurrentIndex would compose a
  // description from half-filled lists.
  for (QComboBox* cb : {cbDimenzio, static_cast<QComboBox*>(cbMeret1), static_cast<QComboBox*>(cbMeret2),
                        static_cast<QComboBox*>(cbElemtipus)})
    connect(cb, &QComboBox::currentIndexChanged, this, &TTombMegadForm::LeirasKeszites);
  cbElemtipus->installEventFilter(this);
  // A new description starts from the initial choices, so "OK" alone gives one.
  if (uj) LeirasKeszites();
}

void TTombMegadForm::LeirasKeszites() {
  Dimenzio = cbDimenzio->currentIndex() + 1;
  cbMeret2->setEnabled(Dimenzio == 2);
  auto meret = [](TMeretValaszto* cb, int& ertek, std::string& azon) {
    int i = cb->currentIndex();
    ertek = cb->Ertek(i);
    // A size chosen as a number clears the name, so the name of an earlier choice does not linger.
    azon = cb->NevVan(i) ? cb->Szoveg(i) : std::string();
  };
  meret(cbMeret1, Meret1, Meret1Azon);
  meret(cbMeret2, Meret2, Meret2Azon);
  int e = cbElemtipus->currentIndex();
  int t = cbElemtipus->TipSsz(e);
  // Own types are accepted by number, 1 to 10, the others by KeszTip. A refused type returns
  // before the text is set, so the former description stays.
  if (!(cbElemtipus->SajatTip(e) ? t >= 1 && t <= 10 : KeszTip(t))) {
    Ejnye(B("TTombMegadForm: nem megengedett elemtípus (") + cbElemtipus->Szoveg(e) + ")!");
    return;
  }
  ElemTipusAzon = cbElemtipus->Szoveg(e);
  // With "Kétdimenziós", an element type T and the sizes 3 and 4 this gives "Kétdimenziós T típusú
  // adatokból álló tömb[3,4]". With one dimension the second size is left out, although Meret2 has
  // been filled.
  QString s = cbDimenzio->currentText() + " " + cbElemtipus->currentText() + " típusú adatokból álló tömb[" +
              cbMeret1->currentText();
  if (Dimenzio == 2) s += "," + cbMeret2->currentText();
  edTipusleiras->setText(s + "]");
}

bool TTombMegadForm::eventFilter(QObject* o, QEvent* e) {
  // While there is no description, leaving the element type list puts the focus back on it.
  if (o == cbElemtipus && e->type() == QEvent::FocusOut && edTipusleiras->text().isEmpty() &&
      ElhagyasFokusz(static_cast<QFocusEvent*>(e)))
    cbElemtipus->setFocus();
  return TMegadAlap::eventFilter(o, e);
}

bool TTombMegadForm::Ellenorzes() {
  std::string leiras = QBelso(edTipusleiras->text());
  if (leiras.empty()) {
    MegadHiba(p_, B("A típusleírás üres!"));
    return false;
  }
  // The check returns the text of the error; an empty text means the array fits.
  if (std::string h = HelyigenyEllenorzes(p_.Program, leiras); !h.empty()) {
    MegadHiba(p_, h);
    return false;
  }
  return true;
}
