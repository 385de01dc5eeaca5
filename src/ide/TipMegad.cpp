/*
 * Lets the user choose a type for a type declaration, an array element, a record field or a
 * variable. A simple choice fills the description at once, while a composite one clears it and
 * enables the button, whose dialog supplies the text. The type number stored by the choice
 * handling decides which dialog opens. TipusUj runs the form for a new type, registers the
 * accepted result in the program and returns its source lines.
 */
#include "ide/TipMegad.h"

#include <QFocusEvent>
#include <QHBoxLayout>

#include "adat/Tipus.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "ide/RekMegad.h"
#include "ide/StrMegad.h"
#include "ide/TipFMegad.h"
#include "ide/TombMegad.h"
#include "ellenorzes/NevUtkozes.h"
#include "nyelv/Azonosito.h"
#include "adat/TipusLeiras.h"

void TipusValasztasKezeles(TTipusValaszto* cb, QLineEdit* azon, QLineEdit* leiras, QPushButton* gomb,
                           int& tipSsz, bool& sajatTip) {
  int i = cb->currentIndex();
  tipSsz = cb->TipSsz(i);
  sajatTip = cb->SajatTip(i);
  // A composite type's dialog is given the identifier, so the button stays disabled while that is
  // blank. With the description cleared, Ellenorzes fails until the dialog has delivered a new
  // one.
  if (cb->Osszetett(i)) {
    leiras->clear();
    gomb->setEnabled(!azon->text().trimmed().isEmpty());
  } else {
    leiras->setText(cb->currentText());
    gomb->setEnabled(false);
  }
}

// An empty result means no error. The two file types return before the storage check and so are
// exempt from it.
std::string LeirasHelyigenyHiba(const TProjekt& p, const std::string& leiras) {
  int t = TipusSorszam(p.Program, leiras);
  if (t == tsSzovFajl || t == tsTipFajl) return {};
  return HelyigenyEllenorzes(p.Program, leiras);
}

namespace {
QString Felirat(int mit) {
  switch (mit) {
    case 2: return "Tömb elemtípus";
    case 3: return "Rekord mező";
    case 4: return "Változó";
    default: return "Típus";
  }
}
}  // namespace

TTipMegadForm::TTipMegadForm(TProjekt& p, const QString& azon, const QString& tipusLeiras, bool uj, int mit,
                             QWidget* parent)
    : TMegadAlap(p, Felirat(mit), parent), Mit(mit), RekordotIsLehet(mit == 1) {
  setObjectName("TipMegadForm");
  // Types are only ever created; a modification request is a caller's fault.
  if (mit == 1 && !uj) Ejnye(B("TTipMegadForm: típus nem módosítható!"));
  edAzonosito = new QLineEdit(azon, this);
  edAzonosito->setObjectName("edAzonosito");
  AzonositoMezo(edAzonosito);
  // The identifier can be typed only for a new type or a new record field (mit 1 or 3). In the
  // other cases the one passed in stands.
  edAzonosito->setReadOnly(!(uj && (mit == 1 || mit == 3)));
  cbTipus = new TTipusValaszto(p, mit, this);
  btnTipus = new QPushButton("...", this);
  btnTipus->setObjectName("btnTipus");
  btnTipus->setAutoDefault(false);
  btnTipus->setFixedWidth(32);
  auto* sor = new QHBoxLayout;
  sor->addWidget(cbTipus, 1);
  sor->addWidget(btnTipus);
  edTipusleiras = new QLineEdit(this);
  edTipusleiras->setObjectName("edTipusleiras");
  edTipusleiras->setReadOnly(true);
  edTipusleiras->setMinimumWidth(360);
  urlap_->addRow("Azonosító", edAzonosito);
  urlap_->addRow("Típus", sor);
  urlap_->addRow("Típusleírás", edTipusleiras);

  std::string leiras = QBelso(tipusLeiras);
  // A new or listed description goes through the normal choice handling. An unlisted one that can
  // still be read must be an array, record or short string: its base item is selected and its own
  // text kept. An unreadable one sets Hiba, which TipusUj looks at before it runs the form.
  int i = uj ? -1 : cbTipus->Keres(leiras);
  if (uj || i >= 0) {
    cbTipus->setCurrentIndex(i < 0 ? 0 : i);
    TipusValasztas();
  } else {
    int t = TipusSorszam(p.Program, leiras);
    if (t < 0) {
      Hiba = B("A korábban helyes, de jelenleg hibás típus hibája nem itt,\r"
               "hanem a pszeudokód megfelelő helyén javítandó!!");
    } else {
      if (t != tsTomb && t != tsRekord && t != tsRovidSztring)
        Ejnye(B("TTipMegadForm: váratlan típussorszám (") + std::to_string(t) + ")!");
      int a = cbTipus->AlapIndex(t);
      cbTipus->setCurrentIndex(a < 0 ? 0 : a);
      // Set by hand because TipusValasztas would clear the description of a composite type. The
      // chooser's signal is connected further down for the same reason, so the selection above
      // does not trigger it.
      TipSsz = t;
      SajatTip = false;
      btnTipus->setEnabled(cbTipus->Osszetett(cbTipus->currentIndex()) &&
                           !edAzonosito->text().trimmed().isEmpty());
    }
    edTipusleiras->setText(tipusLeiras);
  }
  connect(cbTipus, &QComboBox::currentIndexChanged, this, &TTipMegadForm::TipusValasztas);
  connect(btnTipus, &QPushButton::clicked, this, &TTipMegadForm::OsszetettMegadas);
  // textEdited reports typing but not setText. While the user types, the button comes back only if
  // the description is still empty; with one present, that waits until the field is left.
  connect(edAzonosito, &QLineEdit::textEdited, this, [this](const QString& s) {
    azonValtozott_ = true;
    if (s.trimmed().isEmpty()) btnTipus->setEnabled(false);
    else if (cbTipus->Osszetett(cbTipus->currentIndex()) && edTipusleiras->text().isEmpty())
      btnTipus->setEnabled(true);
  });
  edAzonosito->installEventFilter(this);
}

void TTipMegadForm::TipusValasztas() {
  TipusValasztasKezeles(cbTipus, edAzonosito, edTipusleiras, btnTipus, TipSsz, SajatTip);
}

bool TTipMegadForm::eventFilter(QObject* o, QEvent* e) {
  // Leaving an edited identifier repeats the choice handling.
  if (o == edAzonosito && e->type() == QEvent::FocusOut && azonValtozott_ &&
      ElhagyasFokusz(static_cast<QFocusEvent*>(e))) {
    // Cleared first, so one edit leads to one repeat. For a composite type the repeat empties the
    // description, which matters for a record because its text begins with the identifier and
    // would keep the old name.
    azonValtozott_ = false;
    if (edAzonosito->text().trimmed().isEmpty()) btnTipus->setEnabled(false);
    else TipusValasztas();
  }
  return TMegadAlap::eventFilter(o, e);
}

// Opens the dialog that belongs to TipSsz, handing it the present description. For arrays, records
// and typed files an empty description asks for a new one. Cancelling leaves the field as it was.
void TTipMegadForm::OsszetettMegadas() {
  QString azon = edAzonosito->text().trimmed();
  QString leiras = edTipusleiras->text();
  QString eredmeny;
  bool ok = false;
  switch (TipSsz) {
    case tsTomb: {
      TTombMegadForm d(p_, azon, leiras, leiras.isEmpty(), 1, this);
      ok = DialogusFuttatas(d) == QDialog::Accepted;
      eredmeny = d.edTipusleiras->text();
      break;
    }
    case tsRekord: {
      if (!RekordotIsLehet) {
        Ejnye(B("TTipMegadForm: itt nem adható meg rekord!"));
        return;
      }
      TRekMegadForm d(p_, azon, leiras, leiras.isEmpty(), this);
      ok = DialogusFuttatas(d) == QDialog::Accepted;
      eredmeny = d.erTipusLeiras;
      break;
    }
    case tsRovidSztring: {
      // On first use the description is empty, so "Sztring[1]" is passed as the starting value.
      TStrMegadForm d(p_, azon, leiras.isEmpty() ? QString("Sztring[1]") : leiras, false, this);
      ok = DialogusFuttatas(d) == QDialog::Accepted;
      eredmeny = d.erTipusLeiras;
      break;
    }
    case tsTipFajl: {
      TTipFMegadForm d(p_, azon, leiras, leiras.isEmpty(), this);
      ok = DialogusFuttatas(d) == QDialog::Accepted;
      eredmeny = d.edTipusleiras->text();
      break;
    }
    default:
      Ejnye(B("TTipMegadForm: a típussorszámhoz (") + std::to_string(TipSsz) + B(") nincs megadó ablak!"));
      return;
  }
  if (!ok) return;
  edTipusleiras->setText(eredmeny);
  if (!eredmeny.isEmpty()) btnOK->setFocus();
}

bool TTipMegadForm::Ellenorzes() {
  std::string hiba;
  if (!DeklaraltAzonositoEll(p_.Program, QBelso(edAzonosito->text().trimmed()), true, afTipus, 0, hiba)) {
    MegadHiba(p_, hiba);
    return false;
  }
  std::string leiras = QBelso(edTipusleiras->text());
  if (leiras.empty()) {
    MegadHiba(p_, B("A típusleírás üres!"));
    return false;
  }
  // Comes last because it needs a description that is not empty. The first check to fail shows its
  // message and ends the validation.
  if (std::string h = LeirasHelyigenyHiba(p_, leiras); !h.empty()) {
    MegadHiba(p_, h);
    return false;
  }
  return true;
}

// Gives nullopt when the form could not be set up or was cancelled, and the project is then
// unchanged.
std::optional<std::vector<std::string>> TipusUj(TProjekt& p, QWidget* parent) {
  TTipMegadForm d(p, {}, {}, true, 1, parent);
  if (!d.Hiba.empty()) {
    Ejnye(d.Hiba);
    return std::nullopt;
  }
  if (DialogusFuttatas(d) != QDialog::Accepted) return std::nullopt;
  const std::string azon = QBelso(d.edAzonosito->text().trimmed());
  const std::string leiras = QBelso(d.edTipusleiras->text());
  std::vector<std::string> sorok;
  // A record takes one line per part, the first at the margin and the rest indented: with Behuzas
  // 2, a second part "A Egész" becomes "  A Egész". A negative setting counts as 0, since the cast
  // to size_t would turn it into a huge length. Another type gives a single line, identifier
  // first.
  if (TipusSorszam(p.Program, leiras) == tsRekord) {
    // The description already starts with the identifier: "AZON Rekord;A Egész;...".
    const std::string behuzas(static_cast<size_t>(std::max(0, p.Program.Beall.Behuzas)), ' ');
    std::vector<std::string> reszek = RekordMezok(leiras);
    for (size_t i = 0; i < reszek.size(); ++i) sorok.push_back((i ? behuzas : std::string()) + BelsoToUtf8(reszek[i]));
  } else {
    sorok.push_back(BelsoToUtf8(azon + ' ' + leiras));
  }
  // The program stores the identifier and description in the internal encoding, while the returned
  // lines are UTF-8.
  p.Program.Tipusok.Add(azon, std::make_unique<TTipus>(p.Program, azon, leiras));
  p.ModositasJelzes(true);
  return sorok;
}
