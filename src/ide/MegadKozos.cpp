/*
 * Converts text between the internal character codes and widgets, and supplies the parts the
 * declaration dialogs are built from. A chooser fills its entries once in its constructor, and
 * later calls work by entry index, so the boundary between its two groups of entries must match
 * that fill order. In the dialog frame, "OK" leads to OkKattintas, which accepts only if the
 * derived dialog's Ellenorzes returns true. DialogusFuttatas gives the hook the first chance to
 * answer before it opens the dialog.
 */
#include "ide/MegadKozos.h"

#include <QFocusEvent>
#include <QShowEvent>
#include <algorithm>
#include <QHBoxLayout>
#include <QValidator>
#include <QVBoxLayout>

#include "adat/Konstans.h"
#include "adat/Tipus.h"
#include "felulet/DebugNaplo.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "nyelv/Azonosito.h"
#include "adat/TipusLeiras.h"
#include "projekt/Projekt.h"

QString BelsoQ(std::string_view belso) { return QString::fromStdString(BelsoToUtf8(belso)); }
std::string QBelso(const QString& s) { return Utf8ToBelso(s.toStdString()); }

void MegadHiba(TProjekt& p, std::string_view belso) { UzenetMutat(p.Felulet, uzHiba, belso); }

namespace {
// Shows what is typed in upper case (the validator may rewrite its input).
class TNagybetuValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    // QLineEdit takes over the rewritten input, and since the state is Acceptable whatever was
    // typed, this validator changes letters but blocks none.
    input = input.toUpper();
    return Acceptable;
  }
};
}  // namespace

void AzonositoMezo(QLineEdit* ed) {
  ed->setMaxLength(kAzonositoMaxHossz);
  ed->setValidator(new TNagybetuValidator(ed));
}

// ---- type chooser ------------------------------------------------------------

TTipusValaszto::TTipusValaszto(TProjekt& p, int mod, QWidget* parent) : QComboBox(parent), p_(p) {
  setObjectName("cbTipus");
  for (const std::string& s : TipusValasztek(p.Program, mod)) {
    // alapDb_ grows only while it equals the number of entries already added. After three base
    // names and one declared type, count() is 4 and alapDb_ stays 3, so a later name with an
    // ordinal cannot move the boundary.
    int t = TipusNevSorszam(s);
    // Base names come first; the first name that is not one starts the declared types.
    if (t >= 1 && count() == alapDb_) ++alapDb_;
    addItem(BelsoQ(s));
  }
}

// Gives tsNincs for an index out of range, including the -1 of an empty selection. A declared name
// missing from Tipusok gets its ordinal from TipusSorszam instead.
int TTipusValaszto::TipSsz(int i) const {
  if (i < 0 || i >= count()) return tsNincs;
  std::string s = Szoveg(i);
  if (!SajatTip(i)) return TipusNevSorszam(s);
  const TTipus* t = p_.Program.Tipusok.Keres(s);
  return t ? t->AlapTipSsz : TipusSorszam(p_.Program, s);
}

// Declared types are refused even when their base is an array or record. An index past the end
// also counts as declared, so it gives false.
bool TTipusValaszto::Osszetett(int i) const {
  if (i < 0 || SajatTip(i)) return false;
  int t = TipSsz(i);
  return t == tsTomb || t == tsRekord || t == tsRovidSztring || t == tsTipFajl;
}

int TTipusValaszto::Keres(std::string_view belso) const {
  for (int i = 0; i < count(); ++i)
    if (Szoveg(i) == belso) return i;
  return -1;
}

// Searches the base names only, because a declared type can report the same ordinal through
// TipSsz.
int TTipusValaszto::AlapIndex(int tipSsz) const {
  for (int i = 0; i < alapDb_; ++i)
    if (TipSsz(i) == tipSsz) return i;
  return -1;
}

// ---- frame ---------------------------------------------------------------------

TMegadAlap::TMegadAlap(TProjekt& p, const QString& felirat, QWidget* parent)
    : QDialog(parent), p_(p) {
  setWindowTitle(felirat);
  setModal(true);
  auto* fo = new QVBoxLayout(this);
  urlap_ = new QFormLayout;
  fo->addLayout(urlap_);
  auto* gombok = new QHBoxLayout;
  gombok->addStretch();
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnMegse = new QPushButton("Mégse", this);
  btnMegse->setObjectName("btnMegse");
  gombok->addWidget(btnOK);
  gombok->addWidget(btnMegse);
  fo->addLayout(gombok);
  connect(btnOK, &QPushButton::clicked, this, &TMegadAlap::OkKattintas);
  connect(btnMegse, &QPushButton::clicked, this, &QDialog::reject);
}

void TMegadAlap::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The focus is placed once, so showing the dialog again keeps the user's position. It cannot
  // happen in the constructor: derived dialogs add their fields later, and isVisible needs a shown
  // window.
  if (elsoMegjelenes_) return;
  elsoMegjelenes_ = true;
  QWidget* elso = nullptr;
  QWidget* utolso = nullptr;
  for (int i = 0; i < urlap_->rowCount(); ++i) {
    QLayoutItem* it = urlap_->itemAt(i, QFormLayout::FieldRole);
    QWidget* w = it ? it->widget() : nullptr;
    if (!w) continue;
    // A field may be a row of several controls; its first focusable one counts.
    if (!(w->focusPolicy() & Qt::TabFocus)) {
      const auto gyerekek = w->findChildren<QWidget*>();
      auto f = std::find_if(gyerekek.begin(), gyerekek.end(), [](QWidget* g) {
        return (g->focusPolicy() & Qt::TabFocus) && g->isEnabled() && g->isVisible();
      });
      if (f == gyerekek.end()) continue;
      w = *f;
    }
    if (!w->isEnabled() || !w->isVisible()) continue;
    // A read-only line edit is passed over for the initial focus but still counts as the last
    // field, so the buttons follow it in the tab order.
    if (!elso && !(qobject_cast<QLineEdit*>(w) && qobject_cast<QLineEdit*>(w)->isReadOnly())) elso = w;
    utolso = w;
  }
  if (utolso) {
    QWidget::setTabOrder(utolso, btnOK);
    QWidget::setTabOrder(btnOK, btnMegse);
  }
  if (elso) elso->setFocus(Qt::OtherFocusReason);
}

void TMegadAlap::OkKattintas() {
  if (Ellenorzes()) accept();
}

std::function<bool(QDialog*)>& DialogusHorog() {
  // One hook serves the whole program. It starts empty, which tests as false, and callers set it
  // through the returned reference.
  static std::function<bool(QDialog*)> horog;
  return horog;
}

int DialogusFuttatas(QDialog& d) {
  if (auto& h = DialogusHorog(); h && h(&d)) return d.result();
  return d.exec();
}

// ---- sizes ------------------------------------------------------------------------

std::vector<std::pair<std::string, int>> EgeszKonstansok(const TProjekt& p, int max) {
  std::vector<std::pair<std::string, int>> v;
  for (int i = kKulcsKonstansDb; i < p.Program.Konstansok.Count(); ++i) {
    const TKonstans* k = p.Program.Konstansok.Obj(i);
    if (!k || k->TipSsz() != tsEgesz) continue;
    const auto* e = dynamic_cast<const TEgeszAdat*>(k->Adat());
    // With max 20, a constant of 10 is listed, while 0 and 21 are left out.
    if (e && e->Adat >= 1 && e->Adat <= max) v.emplace_back(p.Program.Konstansok.Kulcs(i), e->Adat);
  }
  return v;
}

TMeretValaszto::TMeretValaszto(const TProjekt& p, int max, QWidget* parent) : QComboBox(parent), max_(max) {
  QStringList elemek;
  for (int i = 1; i <= max; ++i) elemek << QString::number(i);
  for (auto& [nev, ertek] : EgeszKonstansok(p, max)) {
    elemek << BelsoQ(nev);
    // Values are stored in the order the names are added, so entry max_ + k belongs to
    // ertekek_[k].
    ertekek_.push_back(ertek);
  }
  addItems(elemek);
  setMaxVisibleItems(20);
}

// With max_ 20, index 4 gives 5 and index 21 gives ertekek_[1]. No selection gives 0, which no
// entry has as its value. The index must be below count().
int TMeretValaszto::Ertek(int i) const {
  if (i < 0) return 0;
  return NevVan(i) ? ertekek_[i - max_] : i + 1;
}

int TMeretValaszto::Keres(std::string_view belso) const {
  for (int i = 0; i < count(); ++i)
    if (Szoveg(i) == belso) return i;
  return -1;
}

bool ElhagyasFokusz(const QFocusEvent* e) {
  Qt::FocusReason r = e->reason();
  return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
         r == Qt::ShortcutFocusReason || r == Qt::OtherFocusReason;
}

std::string PopupNaploSor(const char* nev, int tag) {
  return std::string(nev) + " (mp:" + std::to_string(tag) + ")";
}

void PopupNaplo(TProjekt& p, const char* nev, int tag) {
  if (!p.DebugFajl.empty()) DebugNaploIras(p.Felulet, p.DebugFajl, PopupNaploSor(nev, tag));
}
