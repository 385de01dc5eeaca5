/*
 * Asks for a variable's purpose, identifier, type and Jelleg, and accepts them only when all pass.
 * A listed type fills in the description by itself through TipusValasztas, while an array, short
 * string or typed file needs the "..." button, where OsszetettMegadas runs the matching dialog and
 * takes over its text. TipSsz carries the choice between the two, so it must be set before the
 * button is used. Ellenorzes checks the fields from the top down and stops at the first error.
 */
#include "ide/ValtMegad.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QValidator>

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "ide/StrMegad.h"
#include "ide/TipFMegad.h"
#include "ide/TipMegad.h"
#include "ide/TombMegad.h"
#include "ellenorzes/NevUtkozes.h"
#include "nyelv/Azonosito.h"
#include "nyelv/Jelleg.h"
#include "adat/TipusLeiras.h"

namespace {

// Rejects nothing: it rewrites the typed text in capitals and accepts it, leaving the real check
// to JellegEll.
class TNagybetu : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = input.toUpper();
    return Acceptable;
  }
};

// Besides printable ASCII, the Hungarian accented letters (and the
// look-alikes with tilde and circumflex that older texts carry).
bool FunkcioKar(char32_t c) {
  // The table is searched by whole code points, so each accented letter is one element of it.
  static const std::u32string kEkezetes = U"ÁÉÍÓÖŐÚÜŰÕÛáéíóöőúüűõû";
  return (c >= 32 && c <= 126) || kEkezetes.find(c) != std::u32string::npos;
}

}  // namespace

TValtMegadForm::TValtMegadForm(TProjekt& p, const QString& stFunkc, const QString& stAzon,
                               const QString& stTipusleiras, const QString& stJelleg, bool uj, int hol,
                               QWidget* parent)
    : TMegadAlap(p, "Változó", parent), Hol(hol) {
  setObjectName("ValtMegadForm");
  QString leirasQ = stTipusleiras;
  // An existing variable whose type fails the check gets a new type under its old name: the
  // description is cleared and uj turns true. RosszHelyettUj records that the variable itself is
  // not new.
  if (!uj && !TipusLeirasEllenorzes(p.Program, QBelso(leirasQ), true, true).Jo()) {
    MegadHiba(p, B("A módosítandó változó típusa vagy hibás, vagy még nem történt meg a használatához "
                   "szükséges szintaktikai ellenőrzés!\rAdja meg a típust újra, vagy végezzen el egy "
                   "szintaktikai ellenőrzést!"));
    leirasQ.clear();
    uj = true;
    RosszHelyettUj = true;
  }

  edFunkcio = new QLineEdit(stFunkc, this);
  edFunkcio->setObjectName("edFunkcio");
  edFunkcio->setMinimumWidth(360);
  edAzonosito = new QLineEdit(stAzon, this);
  edAzonosito->setObjectName("edAzonosito");
  AzonositoMezo(edAzonosito);
  // Only a variable that was new from the start can be named. After a rejected description uj is
  // true as well, but RosszHelyettUj keeps the name locked.
  edAzonosito->setReadOnly(!(uj && !RosszHelyettUj));
  cbTipus = new TTipusValaszto(p, 4, this);
  btnTipus = new QPushButton("...", this);
  btnTipus->setObjectName("btnTipus");
  // Keeps Enter in a field from pressing this button instead of the default one.
  btnTipus->setAutoDefault(false);
  btnTipus->setFixedWidth(32);
  auto* sor = new QHBoxLayout;
  sor->addWidget(cbTipus, 1);
  sor->addWidget(btnTipus);
  edTipusleiras = new QLineEdit(this);
  edTipusleiras->setObjectName("edTipusleiras");
  edTipusleiras->setReadOnly(true);
  edJelleg = new QLineEdit(stJelleg, this);
  edJelleg->setObjectName("edJelleg");
  edJelleg->setMaxLength(5);
  edJelleg->setValidator(new TNagybetu(edJelleg));
  urlap_->addRow("Funkció", edFunkcio);
  urlap_->addRow("Azonosító", edAzonosito);
  urlap_->addRow("Típus", sor);
  urlap_->addRow("Típusleírás", edTipusleiras);
  urlap_->addRow("Jelleg", edJelleg);

  std::string leiras = QBelso(leirasQ);
  // A negative index for an existing variable means its description is not a listed type, so it
  // has to be a composite one.
  int i = uj ? -1 : cbTipus->Keres(leiras);
  if (uj || i >= 0) {
    cbTipus->setCurrentIndex(i < 0 ? 0 : i);
    // Called directly because the list's signal is not connected yet.
    TipusValasztas();
  } else {
    int t = TipusSorszam(p.Program, leiras);
    if (t != tsTomb && t != tsRovidSztring && t != tsTipFajl)
      Ejnye(B("TValtMegadForm: váratlan típussorszám (") + std::to_string(t) + ")!");
    // The general entry of the composite type is selected, and the state is set by hand.
    // TipusValasztas would derive the description from that entry, while here the variable's own
    // text must be kept.
    int a = cbTipus->AlapIndex(t);
    cbTipus->setCurrentIndex(a < 0 ? 0 : a);
    TipSsz = t;
    SajatTip = false;
    btnTipus->setEnabled(cbTipus->Osszetett(cbTipus->currentIndex()) && !edAzonosito->text().trimmed().isEmpty());
    edTipusleiras->setText(leirasQ);
  }
  connect(cbTipus, &QComboBox::currentIndexChanged, this, &TValtMegadForm::TipusValasztas);
  connect(btnTipus, &QPushButton::clicked, this, &TValtMegadForm::OsszetettMegadas);
  // textEdited reports typing only, not setText. The button follows the name at once: a blank name
  // disables it, and a composite type still lacking a description enables it.
  connect(edAzonosito, &QLineEdit::textEdited, this, [this](const QString& s) {
    azonValtozott_ = true;
    if (s.trimmed().isEmpty()) btnTipus->setEnabled(false);
    else if (cbTipus->Osszetett(cbTipus->currentIndex()) && edTipusleiras->text().isEmpty())
      btnTipus->setEnabled(true);
  });
  edAzonosito->installEventFilter(this);
}

void TValtMegadForm::TipusValasztas() {
  TipusValasztasKezeles(cbTipus, edAzonosito, edTipusleiras, btnTipus, TipSsz, SajatTip);
}

bool TValtMegadForm::eventFilter(QObject* o, QEvent* e) {
  if (o == edAzonosito && e->type() == QEvent::FocusOut && azonValtozott_ &&
      ElhagyasFokusz(static_cast<QFocusEvent*>(e))) {
    // The choice is handled again once per changed name, when the focus leaves the field; the flag
    // keeps a mere pass through the field from doing so.
    azonValtozott_ = false;
    if (edAzonosito->text().trimmed().isEmpty()) btnTipus->setEnabled(false);
    else TipusValasztas();
  }
  return TMegadAlap::eventFilter(o, e);
}

void TValtMegadForm::OsszetettMegadas() {
  QString azon = edAzonosito->text().trimmed();
  QString leiras = edTipusleiras->text();
  QString eredmeny;
  bool ok = false;
  switch (TipSsz) {
    case tsTomb: {
      // An empty description tells the inner dialog to start a new one; 4 is the mode for a
      // variable.
      TTombMegadForm d(p_, azon, leiras, leiras.isEmpty(), 4, this);
      // Looked at before running: a description the dialog could not read is reported and the
      // dialog is not opened.
      if (!d.Hiba.empty()) {
        MegadHiba(p_, d.Hiba);
        return;
      }
      ok = DialogusFuttatas(d) == QDialog::Accepted;
      eredmeny = d.edTipusleiras->text();
      break;
    }
    case tsRovidSztring: {
      TStrMegadForm d(p_, azon, leiras, leiras.isEmpty(), this);
      ok = DialogusFuttatas(d) == QDialog::Accepted;
      eredmeny = d.erTipusLeiras;
      break;
    }
    case tsTipFajl: {
      TTipFMegadForm d(p_, azon, leiras, leiras.isEmpty(), this);
      if (!d.Hiba.empty()) {
        MegadHiba(p_, d.Hiba);
        return;
      }
      ok = DialogusFuttatas(d) == QDialog::Accepted;
      eredmeny = d.edTipusleiras->text();
      break;
    }
    default:
      // A record variable takes a declared record type; "Rekord" is never offered here.
      Ejnye(B("TValtMegadForm: a típussorszámhoz (") + std::to_string(TipSsz) + B(") nincs megadó ablak!"));
      return;
  }
  // Cancelling the inner dialog leaves the former description in place.
  if (!ok) return;
  edTipusleiras->setText(eredmeny);
  if (!eredmeny.isEmpty()) btnOK->setFocus();
}

bool TValtMegadForm::Ellenorzes() {
  QString funkcio = edFunkcio->text();
  if (funkcio.trimmed().isEmpty()) {
    MegadHiba(p_, B("A funkció leírás üres!"));
    return false;
  }
  // Going by code points makes the number in the message the character's Unicode value: a euro
  // sign is reported as #8364.
  for (char32_t c : funkcio.toStdU32String())
    if (!FunkcioKar(c)) {
      MegadHiba(p_, Fmt(B("Nem megengedett karakter (#%d) a funkció leírásában!"), static_cast<long>(c)));
      return false;
    }
  // A locked name belongs to an existing variable and cannot have changed here, so it is not
  // checked.
  if (!edAzonosito->isReadOnly()) {
    std::string hiba;
    if (!DeklaraltAzonositoEll(p_.Program, QBelso(edAzonosito->text().trimmed()), true, afValtozo, Hol, hiba)) {
      MegadHiba(p_, hiba);
      return false;
    }
  }
  // Spaces do not count, so they are removed before the check.
  QString jelleg = edJelleg->text().remove(' ');
  if (!JellegEll(jelleg.toStdString())) {
    MegadHiba(p_, B("A jelleg adat nem megfelelő!"));
    return false;
  }
  std::string leiras = QBelso(edTipusleiras->text());
  if (leiras.empty()) {
    MegadHiba(p_, B("A típusleírás üres!"));
    return false;
  }
  if (std::string h = LeirasHelyigenyHiba(p_, leiras); !h.empty()) {
    MegadHiba(p_, h);
    return false;
  }
  // The normal form replaces the typed text only after every check has passed; a failed attempt
  // leaves the field as typed.
  edJelleg->setText(QString::fromStdString(JellegNormalalak(jelleg.toStdString())));
  return true;
}
