/*
 * An editable grid holds one module's variables, changed through a popup menu, keys and double
 * clicks. Betoltes fills the cells from a table and Kiolvasas reads them back; in between, the
 * cells are the working copy. An edit changes the cells first and then calls Valtozott, which
 * writes them into the project, marks it modified and emits Modosult. Adding, modifying and
 * deleting also update the module's variable list in p_.Program before that call, while moving and
 * pasting touch only the table. A blank last row is kept as the place where the next new variable
 * goes.
 */
#include "ide/ValtozokRacs.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

#include "adat/Valtozo.h"
#include "felulet/DebugNaplo.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "ide/MegadKozos.h"
#include "ide/MenuMegjelenes.h"
#include "ide/ValtMegad.h"
#include "ellenorzes/Deklaracio.h"
#include "adat/TipusLeiras.h"
#include "projekt/TablazatSzoveg.h"

// Grid row r (0-based, below the header) is table row r + 1.

TValtozokRacs::TValtozokRacs(TProjekt& p, int modul, QWidget* parent)
    : QTableWidget(parent), p_(p), modul_(modul), menu_(new QMenu(this)) {
  setObjectName("ValtozokRacs");
  setColumnCount(4);
  setHorizontalHeaderLabels({"Funkció", "Azonosító", "Típus", "Jelleg"});
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  menu_->setObjectName("pmValtozok");
  MenuPont("pmValtozokUj", 1, "Új", &TValtozokRacs::Uj);
  MenuPont("pmValtozokModositas", 2, "Módosítás", &TValtozokRacs::Modositas);
  MenuPont("pmValtozokTorles", 3, "Törlés", &TValtozokRacs::Torles);
  MenuPont("pmValtozokHiba", 4, "Hiba megtekintés", &TValtozokRacs::HibaMegtekintes);
  MenuPont("pmValtozokFel", 5, "Előrébb léptetés", &TValtozokRacs::Elorebb);
  MenuPont("pmValtozokLe", 6, "Hátrébb léptetés", &TValtozokRacs::Hatrebb);
  MenuPont("pmValtozokCopy", 7, "A táblázat vágólapra másolása", &TValtozokRacs::VagolapraMasolas);
  MenuPont("pmValtozokPaste", 8, "A vágólap tartalmának beillesztése", &TValtozokRacs::VagolaprolBeillesztes);
  MenuPont("pmValtozokNyomkovetes", 9, "Nyomkövetésbe", &TValtozokRacs::NyomkovetesbeVetel);
  GyorsbetukMenuben(*menu_);
  connect(menu_, &QMenu::aboutToShow, this, &TValtozokRacs::MenuAllapotBeallit);

  // Loading an empty table is what gives a fresh grid its one blank row.
  TTablazat ures;
  Betoltes(ures);
}

TValtozokRacs::~TValtozokRacs() = default;

// The lambda keeps nev as a bare pointer, so the name must outlive the action; the string literals
// passed by the constructor do. The choice is logged before its slot runs, so the entry exists
// even while the slot is waiting in a dialog.
QAction* TValtozokRacs::MenuPont(const char* nev, int tag, const char* felirat, void (TValtozokRacs::*slot)()) {
  QAction* a = menu_->addAction(QString::fromUtf8(felirat));
  a->setObjectName(nev);
  a->setData(tag);
  connect(a, &QAction::triggered, this, [this, nev, tag, slot] {
    Naplo(nev, tag);
    (this->*slot)();
  });
  return a;
}

void TValtozokRacs::KornyezetBeallit(TKornyezet k) { k_ = std::move(k); }

// With no callback set the grid counts as editable.
bool TValtozokRacs::Szerkesztheto() const { return !k_.Szerkesztheto || k_.Szerkesztheto(); }

// A Naplo callback takes precedence; without one the line goes to the project's debug file, and
// with no file name set it is dropped.
void TValtozokRacs::Naplo(const char* nev, int tag) {
  std::string sor = PopupNaploSor(nev, tag);
  if (k_.Naplo) k_.Naplo(sor);
  else if (!p_.DebugFajl.empty()) DebugNaploIras(p_.Felulet, p_.DebugFajl, sor);
}

// ---- contents ----------------------------------------------------------------------

void TValtozokRacs::Betoltes(const TTablazat& t) {
  // The current row must be read before setRowCount(0) discards it; the end of the method restores
  // it, limited to the new row count.
  int regi = AktSor();
  // Table row 0 is the header, so a RowCount of 4 gives 3 grid rows, while 1 or 0 still gives one
  // blank row.
  int n = std::max(1, t.RowCount() - 1);
  setRowCount(0);
  HibaOszlopMutat(t.HibaOszlop);
  setRowCount(n);
  for (int r = 0; r < n; ++r)
    for (int o = toFunkcio; o < columnCount(); ++o) {
      const std::string cella = r + 1 < t.RowCount() ? t.Cella(r + 1, o) : std::string();
      setItem(r, o, new QTableWidgetItem(QString::fromStdString(cella)));
    }
  if (!UresSor(rowCount())) UresSorHozzaadas();
  AktSorBeallit(std::min(regi, rowCount()));
}

void TValtozokRacs::Kiolvasas(TTablazat& t) const {
  // The table is reset and sized before cells are written, with one extra row for the header.
  // While the error column is hidden, Cella returns an empty string for it, so no error texts are
  // carried over.
  t.Alaphelyzet();
  t.Sorok.resize(static_cast<size_t>(rowCount()) + 1);
  for (int r = 0; r < rowCount(); ++r)
    for (int o = toFunkcio; o <= toHiba; ++o) t.Cella(r + 1, o) = Cella(r + 1, o).toStdString();
  t.HibaOszlop = HibaOszlopLathato();
  t.UresSorBiztositas();
}

void TValtozokRacs::HibaOszlopMutat(bool mutat) {
  if (mutat == HibaOszlopLathato()) return;
  if (mutat) {
    setColumnCount(5);
    setHorizontalHeaderItem(toHiba, new QTableWidgetItem("Hiba"));
    // A new column starts without items. They are created here because Torles calls setText on the
    // item of every column without a null check.
    for (int r = 0; r < rowCount(); ++r)
      if (!item(r, toHiba)) setItem(r, toHiba, new QTableWidgetItem);
  } else {
    setColumnCount(4);
  }
  OszlopSzelessegek();
}

// sor is 1-based and oszlop 0-based. Out-of-range positions and missing items give an empty
// string, so UresSor can be asked about a row past the end and answers true.
QString TValtozokRacs::Cella(int sor, int oszlop) const {
  if (sor < 1 || sor > rowCount() || oszlop < 0 || oszlop >= columnCount()) return {};
  const QTableWidgetItem* it = item(sor - 1, oszlop);
  return it ? it->text() : QString();
}

// Only the "Funkció" cell decides: a row without it counts as blank even when its other cells hold
// text.
bool TValtozokRacs::UresSor(int sor) const { return Cella(sor, toFunkcio).isEmpty(); }

// Returns 1 when no row is current, so callers always get a row number they can pass to Cella.
int TValtozokRacs::AktSor() const {
  int r = currentRow();
  return r < 0 ? 1 : r + 1;
}

void TValtozokRacs::AktSorBeallit(int sor) {
  if (sor < 1 || sor > rowCount()) return;
  setCurrentCell(sor - 1, std::max(0, currentColumn()));
}

// Every cell gets an item, since UjVagyModositas and Torles write through item() directly. Before
// the header has a height, the first row's height is used.
void TValtozokRacs::UresSorHozzaadas() {
  int n = rowCount();
  insertRow(n);
  for (int o = 0; o < columnCount(); ++o) setItem(n, o, new QTableWidgetItem);
  setRowHeight(n, horizontalHeader()->height() > 0 ? horizontalHeader()->height() : rowHeight(0));
}

// a is the row being moved and b its destination: SorCsere(3, 2) lifts row 3 and leaves row 2
// current. The items are taken out before being set, because setItem deletes an item it replaces.
void TValtozokRacs::SorCsere(int a, int b) {
  for (int o = 0; o < columnCount(); ++o) {
    QTableWidgetItem* x = takeItem(a - 1, o);
    setItem(a - 1, o, takeItem(b - 1, o));
    setItem(b - 1, o, x);
  }
  AktSorBeallit(b);
}

// The table is stored before Modosult is emitted, so receivers of the signal already find the new
// contents in the project.
void TValtozokRacs::Valtozott() {
  if (modul_ >= 0 && modul_ < p_.ModulDb()) Kiolvasas(p_.Forras.Modulok[modul_].Tablazat);
  p_.ModositasJelzes(true);
  emit Modosult();
}

// ---- popup menu --------------------------------------------------------------------

void TValtozokRacs::MenuAllapotBeallit() {
  const bool szerk = Szerkesztheto();
  const int s = AktSor();
  const bool van = !UresSor(s);
  auto beallit = [this](const char* nev, bool b) {
    if (QAction* a = menu_->findChild<QAction*>(nev)) a->setEnabled(b);
  };
  bool hiba = false;
  // ValtHibak is consulted only after a check has run. It is indexed by the 1-based table row and
  // may be shorter than the grid, hence the size test.
  if (van && p_.Program.VoltSzintEll && modul_ >= 0 && modul_ < p_.ModulDb()) {
    const auto& h = p_.Program.Modulok[modul_].ValtHibak;
    hiba = s < static_cast<int>(h.size()) && !h[s].empty();
  }
  const QMimeData* md = QApplication::clipboard()->mimeData();
  beallit("pmValtozokUj", szerk);
  beallit("pmValtozokModositas", szerk && van);
  beallit("pmValtozokTorles", szerk && van);
  beallit("pmValtozokHiba", hiba);
  beallit("pmValtozokFel", szerk && van && s > 1);
  // Moving down needs a filled row below; otherwise the blank last row would end up in the middle.
  beallit("pmValtozokLe", szerk && van && s < rowCount() && !UresSor(s + 1));
  beallit("pmValtozokCopy", szerk);
  beallit("pmValtozokPaste", szerk && md && md->hasText());
  // A variable the last clean check created.
  const bool valtozo = van && modul_ >= 0 && modul_ < p_.ModulDb() && p_.Program.VoltSzintEll && !p_.Program.VoltSzintHiba &&
                       p_.Program.Modulok[modul_].Valtozok.Keres(Utf8ToBelso(Cella(s, toAzonosito).trimmed().toStdString()));
  beallit("pmValtozokNyomkovetes", valtozo && static_cast<bool>(k_.Nyomkovetes));
  if (QAction* a = menu_->findChild<QAction*>("pmValtozokNyomkovetes")) {
    a->setCheckable(true);
    a->setChecked(van && k_.NyomkovetesJelolt &&
                  k_.NyomkovetesJelolt(modul_, Utf8ToBelso(Cella(s, toAzonosito).trimmed().toStdString())));
  }
}

void TValtozokRacs::contextMenuEvent(QContextMenuEvent* e) {
  // A right click selects the row under the mouse first, so the menu acts on it. Below the last
  // row rowAt gives -1 and the current row stays, as it does when the menu is opened from the
  // keyboard.
  int r = rowAt(e->pos().y());
  if (e->reason() == QContextMenuEvent::Mouse && r >= 0) AktSorBeallit(r + 1);
  MenuAllapotBeallit();
  menu_->popup(e->globalPos());
}

// ---- actions -----------------------------------------------------------------------

void TValtozokRacs::Uj() { UjVagyModositas(true); }

void TValtozokRacs::NyomkovetesbeVetel() {
  if (k_.Nyomkovetes && !UresSor(AktSor()))
    k_.Nyomkovetes(modul_, Utf8ToBelso(Cella(AktSor(), toAzonosito).trimmed().toStdString()));
}

void TValtozokRacs::Modositas() {
  if (UresSor(AktSor())) {
    Ejnye(B("TValtozokRacs.Modositas: üres sor!"));
    return;
  }
  UjVagyModositas(false);
}

void TValtozokRacs::UjVagyModositas(bool uj) {
  int s = AktSor();
  auto cella = [&](int o) { return uj ? QString() : Cella(s, o); };
  TValtMegadForm d(p_, cella(toFunkcio), cella(toAzonosito), cella(toTipus), cella(toJelleg), uj, modul_,
                   window());
  // The form can report an error right after construction; it is then shown instead of the dialog
  // and the grid stays untouched.
  if (!d.Hiba.empty()) {
    MegadHiba(p_, d.Hiba);
    return;
  }
  if (DialogusFuttatas(d) != QDialog::Accepted) return;

  if (uj) {
    // A new variable goes into the last row wherever the cursor stands. With rows 1 to 3 filled,
    // row 4 blank and row 2 current, s becomes 4, and a blank row 5 is appended once row 4 is
    // filled.
    if (!UresSor(s) && !UresSor(rowCount())) UresSorHozzaadas();
    s = rowCount();
    AktSorBeallit(s);
  }
  item(s - 1, toFunkcio)->setText(d.edFunkcio->text());
  item(s - 1, toTipus)->setText(d.edTipusleiras->text());
  item(s - 1, toJelleg)->setText(d.edJelleg->text());
  // A modification leaves the identifier cell as it was, whatever the dialog's field contains.
  if (uj) item(s - 1, toAzonosito)->setText(d.edAzonosito->text().trimmed());
  if (s == rowCount()) UresSorHozzaadas();

  if (modul_ >= 0 && modul_ < p_.ModulDb()) {
    std::string azon = Utf8ToBelso(Cella(s, toAzonosito).toStdString());
    std::string leiras = TipusFeloldas(p_.Program, Utf8ToBelso(Cella(s, toTipus).toStdString()));
    TLista<TValtozo>& lista = p_.Program.Modulok[modul_].Valtozok;
    // IndexOf tells whether the identifier is already in the module's list; a negative result
    // means it is not.
    ValtozoLetrehozas(p_, lista, azon, leiras, lista.IndexOf(azon), FeloldottTipusSorszam(leiras));
  }
  Valtozott();
}

void TValtozokRacs::Torles() {
  int s = AktSor();
  if (UresSor(s)) {
    Ejnye(B("TValtozokRacs.Torles: üres sor!"));
    return;
  }
  if (KerdesMutat(p_.Felulet, B("Töröljük a változót?")) != TValasz::Igen) return;
  // The identifier is read before the row goes, because afterwards row s holds the next variable.
  std::string azon = Utf8ToBelso(Cella(s, toAzonosito).toStdString());
  // The only row is cleared rather than removed, so the grid never runs out of rows.
  if (rowCount() == 1) {
    for (int o = 0; o < columnCount(); ++o) item(0, o)->setText({});
  } else {
    removeRow(s - 1);
  }
  AktSorBeallit(std::min(s, rowCount()));
  if (modul_ >= 0 && modul_ < p_.ModulDb()) {
    TLista<TValtozo>& lista = p_.Program.Modulok[modul_].Valtozok;
    if (int i = lista.IndexOf(azon); i >= 0) lista.Delete(i);
  }
  Valtozott();
}

void TValtozokRacs::HibaMegtekintes() {
  int s = AktSor();
  if (UresSor(s) || modul_ < 0 || modul_ >= p_.ModulDb()) return;
  const auto& h = p_.Program.Modulok[modul_].ValtHibak;
  if (s < static_cast<int>(h.size()) && !h[s].empty()) UzenetMutat(p_.Felulet, uzHiba, h[s]);
}

void TValtozokRacs::Elorebb() {
  int s = AktSor();
  if (UresSor(s) || s <= 1) return;
  SorCsere(s, s - 1);
  Valtozott();
}

void TValtozokRacs::Hatrebb() {
  int s = AktSor();
  if (UresSor(s) || s >= rowCount() || UresSor(s + 1)) return;
  SorCsere(s, s + 1);
  Valtozott();
}

void TValtozokRacs::VagolapraMasolas() {
  TTablazat t;
  Kiolvasas(t);
  std::vector<std::string> sorok;
  TablazatSzovegbe(t, sorok);
  QString s;
  for (const std::string& sor : sorok) s += QString::fromStdString(sor) + '\n';
  QApplication::clipboard()->setText(s);
}

void TValtozokRacs::VagolaprolBeillesztes() {
  QString szoveg = QApplication::clipboard()->text();
  std::vector<std::string> sorok;
  for (QString sor : szoveg.split('\n')) {
    // Lines ending in CR LF keep their CR after the split at LF, so it is cut off here.
    if (sor.endsWith('\r')) sor.chop(1);
    sorok.push_back(sor.toStdString());
  }
  // Text copied from elsewhere may start with blank lines before the header.
  int eleje = 0;
  // The search stops at the last line at the latest, so eleje is a valid index even when all the
  // text is blank. For two blank lines followed by the header it is 2.
  while (eleje + 1 < static_cast<int>(sorok.size()) && QString::fromStdString(sorok[eleje]).trimmed().isEmpty())
    ++eleje;
  TTablazat t;
  Kiolvasas(t);
  TTablazatOlvasas r = TablazatSzovegbol(sorok, t, eleje, true);
  Betoltes(t);
  if (!r.Hiba.empty())
    UzenetMutat(p_.Felulet, uzHiba, B("A vágólapon lévő adatszerkezeti táblázat nem illeszthető be!\r") + r.Hiba);
  Valtozott();
}

// ---- keys and mouse ----------------------------------------------------------------------

void TValtozokRacs::keyPressEvent(QKeyEvent* e) {
  if (!Szerkesztheto()) {
    QTableWidget::keyPressEvent(e);
    return;
  }
  const int s = AktSor();
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (UresSor(s)) Uj(); else Modositas();
      return;
    case Qt::Key_Up:
      if (ctrl) {
        // The last row is excluded so that the blank row keeps its place. Ctrl+Up is consumed even
        // when nothing moves, so it does not shift the selection.
        if (s > 1 && s < rowCount()) {
          SorCsere(s, s - 1);
          Valtozott();
        }
        return;
      }
      break;
    case Qt::Key_Down:
      if (ctrl) {
        // Neither row of the swap may be the last one: with 5 rows, row 3 can move down but row 4
        // cannot.
        if (s < rowCount() && s + 1 < rowCount()) {
          SorCsere(s, s + 1);
          Valtozott();
        }
        return;
      }
      break;
    default:
      break;
  }
  QTableWidget::keyPressEvent(e);
}

void TValtozokRacs::keyReleaseEvent(QKeyEvent* e) {
  // Auto-repeated releases are skipped, so holding the key down does not ask for deletion again
  // and again.
  if (e->key() == Qt::Key_Delete && !e->isAutoRepeat() && Szerkesztheto() && !UresSor(AktSor())) {
    Torles();
    return;
  }
  QTableWidget::keyReleaseEvent(e);
}

void TValtozokRacs::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableWidget::mouseDoubleClickEvent(e);
  if (!Szerkesztheto()) return;
  if (UresSor(AktSor())) Uj(); else Modositas();
}

// ---- geometry ----------------------------------------------------------------------

void TValtozokRacs::OszlopSzelessegek() {
  static constexpr int kArany[5] = {30, 15, 40, 10, 10};
  const int n = columnCount();
  const int teljes = std::max(0, width() - 26);
  int hasznalt = 0;
  // No column narrower than its header, so "Azonosító" stays whole.
  auto fejlec = [this](int o) {
    const QTableWidgetItem* f = horizontalHeaderItem(o);
    return f ? horizontalHeader()->fontMetrics().horizontalAdvance(f->text()) + 14 : 20;
  };
  for (int o = 0; o < n; ++o) {
    // The last column takes the remaining width, the others their percentage. At a width of 626
    // teljes is 600, so the first three get 180, 90 and 240 unless a header needs more. In a
    // narrow grid the header minimum also covers a negative remainder, and the scroll bar appears.
    int w = std::max(fejlec(o), o == n - 1 ? viewport()->width() - hasznalt : teljes * kArany[o] / 100);
    setColumnWidth(o, w);
    hasznalt += w;
  }
  // Twice the point size but at least 16: a 12 point font gives 24, a 7 point font 16.
  verticalHeader()->setDefaultSectionSize(std::max(16, 2 * font().pointSize()));
}

void TValtozokRacs::resizeEvent(QResizeEvent* e) {
  QTableWidget::resizeEvent(e);
  OszlopSzelessegek();
}

void TValtozokRacs::changeEvent(QEvent* e) {
  QTableWidget::changeEvent(e);
  // The row height follows the settings' font, which the window sets.
  if (e->type() == QEvent::FontChange) {
    // This has to run first, since it sets the default height that the loop then applies to the
    // existing rows.
    OszlopSzelessegek();
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, verticalHeader()->defaultSectionSize());
  }
}
