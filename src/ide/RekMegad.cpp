/*
 * Edits the fields of a record in a two-column table and joins them into the record's type
 * description. The constructor splits an existing description into rows; the popup menu, the
 * double click and the keys all end in the same slots, which open a type dialog and write its
 * result into the row. A row counts as a field when its name cell is not empty, and the blank last
 * row is where the next field goes. Every slot works on the current row, and Ellenorzes turns the
 * rows back into text.
 */
#include "ide/RekMegad.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "ide/MenuMegjelenes.h"
#include "ide/StrMegad.h"
#include "ide/TipMegad.h"
#include "ide/TombMegad.h"
#include "adat/TipusLeiras.h"
#include "nyelv/TLista.h"

TRekMegadForm::TRekMegadForm(TProjekt& p, const QString& stAzon, const QString& stTipusleiras, bool uj,
                             QWidget* parent)
    : TMegadAlap(p, "Rekord", parent) {
  setObjectName("RekMegadForm");
  setSizeGripEnabled(true);
  setMinimumSize(207, 275);
  edAzonosito = new QLineEdit(stAzon, this);
  edAzonosito->setObjectName("edAzonosito");
  edAzonosito->setReadOnly(true);
  urlap_->addRow("Azonosító", edAzonosito);

  sgMezok = new QTableWidget(0, 2, this);
  sgMezok->setObjectName("sgMezok");
  sgMezok->setHorizontalHeaderLabels({"Azonosító", "Típus"});
  sgMezok->setColumnWidth(0, 100);
  sgMezok->setColumnWidth(1, 200);
  sgMezok->horizontalHeader()->setStretchLastSection(true);
  sgMezok->verticalHeader()->hide();
  sgMezok->verticalHeader()->setDefaultSectionSize(20);
  sgMezok->setFont(QFont("Courier New", 10));
  // Cells change only through the slots, so a type text is one that a dialog produced or the
  // constructor read.
  sgMezok->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgMezok->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgMezok->setSelectionMode(QAbstractItemView::SingleSelection);
  sgMezok->setMinimumWidth(320);
  urlap_->addRow(sgMezok);
  // Key presses go to the focused table, not to the dialog, so they have to be caught by a filter.
  sgMezok->installEventFilter(this);

  pmMezok = new QMenu(this);
  pmMezok->setObjectName("pmMezok");
  auto pont = [this](const char* nev, int tag, const QString& felirat, void (TRekMegadForm::*slot)()) {
    QAction* a = pmMezok->addAction(felirat);
    a->setObjectName(nev);
    a->setData(tag);
    // nev is captured as a bare pointer, so pont must be given string literals, which outlive the
    // connection.
    connect(a, &QAction::triggered, this, [this, nev, tag, slot] {
      PopupNaplo(p_, nev, tag);
      (this->*slot)();
    });
    return a;
  };
  pmMezokUj = pont("pmMezokUj", 1, "Új", &TRekMegadForm::Uj);
  pmMezokModositas = pont("pmMezokModositas", 2, "Módosítás", &TRekMegadForm::Modositas);
  pmMezokTorles = pont("pmMezokTorles", 3, "Törlés", &TRekMegadForm::Torles);
  pmMezokFel = pont("pmMezokFel", 4, "Előrébb léptetés", &TRekMegadForm::Elorebb);
  pmMezokLe = pont("pmMezokLe", 5, "Hátrébb léptetés", &TRekMegadForm::Hatrebb);
  GyorsbetukMenuben(*pmMezok);
  sgMezok->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(sgMezok, &QWidget::customContextMenuRequested, this, [this](const QPoint& hol) {
    MenuAllapotBeallit();
    pmMezok->popup(sgMezok->viewport()->mapToGlobal(hol));
  });
  // Covers openings of the menu that do not come through the context menu request.
  connect(pmMezok, &QMenu::aboutToShow, this, &TRekMegadForm::MenuAllapotBeallit);
  connect(sgMezok, &QTableWidget::cellDoubleClicked, this, [this](int sor, int oszlop) {
    // The slots take their row from the current cell, so it is set before one of them is called.
    sgMezok->setCurrentCell(sor, oszlop);
    if (MezoVan(AktSor())) Modositas(); else Uj();
  });

  if (!uj) {
    std::vector<std::string> mezok = RekordMezok(QBelso(stTipusleiras));
    for (size_t i = 1; i < mezok.size(); ++i) {
      const std::string& m = mezok[i];
      // Only the first space separates name and type, since a type may contain spaces itself: "X
      // Rövid sztring" gives "X" and "Rövid sztring". Without a space the whole entry is the name
      // and the type stays empty.
      size_t sz = m.find(' ');
      std::string nev = m.substr(0, sz);
      std::string tipus = sz == std::string::npos ? std::string() : m.substr(sz + 1);
      int sor = sgMezok->rowCount();
      sgMezok->insertRow(sor);
      SorBeallit(sor, BelsoQ(nev), BelsoQ(tipus));
    }
  }
  // Also gives a new record its first row, which the next line makes current.
  UresSorHozzaadas();
  sgMezok->setCurrentCell(0, 0);
  MenuAllapotBeallit();
}

void TRekMegadForm::SorBeallit(int sor, const QString& nev, const QString& tipus) {
  sgMezok->setItem(sor, 0, new QTableWidgetItem(nev));
  sgMezok->setItem(sor, 1, new QTableWidgetItem(tipus));
}

void TRekMegadForm::UresSorHozzaadas() {
  int n = sgMezok->rowCount();
  sgMezok->insertRow(n);
  SorBeallit(n, {}, {});
}

// A row outside the table or a cell without an item reads as empty, so callers may ask about row s
// + 1 without checking the range.
QString TRekMegadForm::MezoNev(int sor) const {
  const QTableWidgetItem* it = sor >= 0 && sor < sgMezok->rowCount() ? sgMezok->item(sor, 0) : nullptr;
  return it ? it->text() : QString();
}

QString TRekMegadForm::MezoTipus(int sor) const {
  const QTableWidgetItem* it = sor >= 0 && sor < sgMezok->rowCount() ? sgMezok->item(sor, 1) : nullptr;
  return it ? it->text() : QString();
}

bool TRekMegadForm::MezoVan(int sor) const { return !MezoNev(sor).isEmpty(); }

// With no current cell Qt reports -1; row 0 stands in for it.
int TRekMegadForm::AktSor() const {
  int s = sgMezok->currentRow();
  return s < 0 ? 0 : s;
}

void TRekMegadForm::MenuAllapotBeallit() {
  int s = AktSor();
  bool van = MezoVan(s);
  pmMezokUj->setEnabled(true);
  pmMezokModositas->setEnabled(van);
  pmMezokTorles->setEnabled(van);
  pmMezokFel->setEnabled(van && s > 0);
  // A field may not change places with the blank last row. With fields in rows 0 and 1 and row 2
  // blank, row 1 can move up but not down.
  pmMezokLe->setEnabled(van && MezoVan(s + 1));
}

// A new field goes to the end whichever row is current: with fields in rows 0 and 1 it fills the
// blank row 2, and a new blank row 3 is added. Cancelling the dialog leaves the table untouched.
void TRekMegadForm::Uj() {
  TTipMegadForm d(p_, {}, {}, true, 3, this);
  if (DialogusFuttatas(d) != QDialog::Accepted) return;
  int s = AktSor();
  int utolso = sgMezok->rowCount() - 1;
  if (MezoVan(s) && MezoVan(utolso)) UresSorHozzaadas();
  s = sgMezok->rowCount() - 1;
  sgMezok->setCurrentCell(s, 0);
  SorBeallit(s, d.edAzonosito->text().trimmed(), d.edTipusleiras->text());
  if (s == sgMezok->rowCount() - 1) UresSorHozzaadas();
}

void TRekMegadForm::Modositas() {
  int s = AktSor();
  if (!MezoVan(s)) {
    Ejnye(B("TRekMegadForm.Modositas: üres sor!"));
    return;
  }
  QString nev = MezoNev(s), tipus = MezoTipus(s);
  // A field that has a name but no type yet is handed to the dialog as a new one.
  bool uj = tipus.isEmpty();
  QString eredmeny;
  switch (TipusSorszam(p_.Program, QBelso(tipus))) {
    case tsTomb: {
      TTombMegadForm d(p_, nev, tipus, uj, 3, this);
      // Hiba is looked at before the dialog runs; when it is set, the message replaces the dialog
      // and the row keeps its type.
      if (!d.Hiba.empty()) {
        MegadHiba(p_, d.Hiba);
        return;
      }
      if (DialogusFuttatas(d) != QDialog::Accepted) return;
      eredmeny = d.edTipusleiras->text();
      break;
    }
    case tsRovidSztring: {
      TStrMegadForm d(p_, nev, tipus, uj, this);
      if (DialogusFuttatas(d) != QDialog::Accepted) return;
      eredmeny = d.erTipusLeiras;
      break;
    }
    default: {
      TTipMegadForm d(p_, nev, tipus, uj, 3, this);
      if (!d.Hiba.empty()) {
        MegadHiba(p_, d.Hiba);
        return;
      }
      if (DialogusFuttatas(d) != QDialog::Accepted) return;
      eredmeny = d.edTipusleiras->text();
    }
  }
  // Only the type column takes the dialog's result; the name is the one read at the start.
  SorBeallit(s, nev, eredmeny);
}

void TRekMegadForm::Torles() {
  int s = AktSor();
  if (!MezoVan(s)) {
    Ejnye(B("TRekMegadForm.Torles: üres sor!"));
    return;
  }
  if (KerdesMutat(p_.Felulet, B("Töröljük a mezőt?")) != TValasz::Igen) return;
  if (sgMezok->rowCount() == 1)
    SorBeallit(0, {}, {});
  else
    sgMezok->removeRow(s);
  // The following row has moved up to index s, so the selection stays in place; the minimum keeps
  // it inside the table.
  sgMezok->setCurrentCell(std::min(s, sgMezok->rowCount() - 1), 0);
}

void TRekMegadForm::SorCsere(int a, int b) {
  // takeItem hands the item over without deleting it, while setItem deletes the item it replaces.
  // Row a is therefore emptied first, before the items of row b are put there.
  QTableWidgetItem* a0 = sgMezok->takeItem(a, 0);
  QTableWidgetItem* a1 = sgMezok->takeItem(a, 1);
  sgMezok->setItem(a, 0, sgMezok->takeItem(b, 0));
  sgMezok->setItem(a, 1, sgMezok->takeItem(b, 1));
  sgMezok->setItem(b, 0, a0);
  sgMezok->setItem(b, 1, a1);
  // The selection follows the moved field, so repeated steps carry the same field along.
  sgMezok->setCurrentCell(b, sgMezok->currentColumn() < 0 ? 0 : sgMezok->currentColumn());
}

void TRekMegadForm::Elorebb() {
  int s = AktSor();
  if (MezoVan(s) && s > 0) SorCsere(s, s - 1);
}

void TRekMegadForm::Hatrebb() {
  int s = AktSor();
  if (MezoVan(s) && MezoVan(s + 1)) SorCsere(s, s + 1);
}

bool TRekMegadForm::eventFilter(QObject* o, QEvent* e) {
  if (o == sgMezok) {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (MezoVan(AktSor())) Modositas(); else Uj();
        // Returning true consumes the key; otherwise Enter could go on to the dialog and press its
        // default button.
        return true;
      }
    } else if (e->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(e);
      // Auto-repeat releases are passed over, so holding Delete down does not ask about one field
      // after another.
      if (k->key() == Qt::Key_Delete && !k->isAutoRepeat() && MezoVan(AktSor())) {
        Torles();
        return true;
      }
    }
  }
  return TMegadAlap::eventFilter(o, e);
}

// Skips blank rows, refuses names that AzonosKulcs finds equal, and requires at least one field.
// Identifier P with the fields X Egész and Y Valós gives "P Rekord;X Egész;Y Valós". On false
// erTipusLeiras keeps its former value.
bool TRekMegadForm::Ellenorzes() {
  std::vector<std::string> nevek;
  std::string leiras = QBelso(edAzonosito->text().trimmed()) + " Rekord";
  for (int s = 0; s < sgMezok->rowCount(); ++s) {
    if (!MezoVan(s)) continue;
    std::string nev = QBelso(MezoNev(s));
    for (const std::string& n : nevek)
      if (AzonosKulcs(n, nev)) {
        MegadHiba(p_, B("A mezőnevek nem különbözők!"));
        return false;
      }
    nevek.push_back(nev);
    leiras += ';' + nev + ' ' + QBelso(MezoTipus(s));
  }
  if (nevek.empty()) {
    MegadHiba(p_, B("Legalább egy mezőt meg kell adni!"));
    return false;
  }
  erTipusLeiras = BelsoQ(leiras);
  return true;
}
