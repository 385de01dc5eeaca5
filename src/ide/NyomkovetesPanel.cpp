/*
 * Shows the core's trace table in a dock pane and lets variables be marked, copied out and saved.
 * The model keeps its own header and row count and reads cell texts straight from the table, so
 * the view learns of new rows only when the panel's refresh runs. Marking a variable changes the
 * table first, then its entry in the interpreter's list of step observers, then the view. The
 * destructor takes that entry out again.
 */
#include "ide/NyomkovetesPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "ide/MenuMegjelenes.h"
#include "ide/Tema.h"
#include "projekt/Projekt.h"

// ---- model -----------------------------------------------------------------------

TNyomkovetesModell::TNyomkovetesModell(const TNyomkovetesiTabla& t, const TProjekt& p, QObject* parent)
    : QAbstractTableModel(parent), t_(t), p_(p) {}

// The count last announced to the view, not the table's live one: Qt needs rows to appear only
// between the begin and end calls in Frissites.
int TNyomkovetesModell::rowCount(const QModelIndex& szulo) const { return szulo.isValid() ? 0 : sorok_; }

int TNyomkovetesModell::columnCount(const QModelIndex& szulo) const {
  return szulo.isValid() ? 0 : static_cast<int>(fejlec_.size());
}

QVariant TNyomkovetesModell::data(const QModelIndex& i, int szerep) const {
  // Checked against the live table, because it may have been emptied since sorok_ was last set.
  if (!i.isValid() || i.row() >= static_cast<int>(t_.Sorok().size())) return {};
  const TNyomkovetesiSor& s = t_.Sorok()[static_cast<size_t>(i.row())];
  if (szerep == Qt::ForegroundRole && !s.Megjegyzes.empty()) return TemaSzin(QColor(Qt::darkRed));
  if (szerep != Qt::DisplayRole && szerep != Qt::ToolTipRole) return {};
  // A note row spans the whole table (the panel sets the span): its text is in the first cell.
  if (!s.Megjegyzes.empty()) return i.column() == 0 ? QString::fromStdString(s.Megjegyzes) : QVariant();
  switch (i.column()) {
    case 0: return QString::number(s.Lepes);
    case 1: return QString::fromStdString(t_.Modul(s));
    case 2: return s.Sor;
    case 3: return QString::fromStdString(t_.Utasitas(s));
  }
  // Four fixed columns come first, so column 4 shows Ertekek[0]. A row with fewer values than the
  // header has columns leaves the remaining cells blank.
  const size_t k = static_cast<size_t>(i.column() - 4);
  return k < s.Ertekek.size() ? QString::fromStdString(s.Ertekek[k]) : QVariant();
}

QVariant TNyomkovetesModell::headerData(int szakasz, Qt::Orientation o, int szerep) const {
  if (o != Qt::Horizontal || szerep != Qt::DisplayRole || szakasz < 0 ||
      szakasz >= static_cast<int>(fejlec_.size()))
    return QAbstractTableModel::headerData(szakasz, o, szerep);
  return QString::fromStdString(fejlec_[static_cast<size_t>(szakasz)]);
}

// Compares the table with the cached state and tells the view the smallest change that covers it.
// A different header or fewer rows needs a full reset, since columns or existing rows are gone.
void TNyomkovetesModell::Frissites() {
  const int uj = static_cast<int>(t_.Sorok().size());
  std::vector<std::string> fejlec = t_.Fejlec(p_);
  if (fejlec != fejlec_ || uj < sorok_) {
    beginResetModel();
    fejlec_ = std::move(fejlec);
    sorok_ = uj;
    endResetModel();
  } else if (uj > sorok_) {
    // With 10 rows known and 13 in the table, rows 10 to 12 are announced; the last index is
    // inclusive.
    beginInsertRows({}, sorok_, uj - 1);
    sorok_ = uj;
    endInsertRows();
  } else if (uj > 0) {
    // The last rows may have been rewritten by a new run of the same length.
    emit dataChanged(index(0, 0), index(uj - 1, columnCount() - 1));
  }
}

// ---- pane -------------------------------------------------------------------------

TNyomkovetesPanel::TNyomkovetesPanel(TFuttato& f, QWidget* parent)
    : QDockWidget(QStringLiteral("Nyomkövetési tábla"), parent), f_(f), Tabla(f.P) {
  setObjectName("NyomkovetesPanel");
  modell_ = new TNyomkovetesModell(Tabla, f.P, this);
  auto* doboz = new QWidget(this);
  auto* elrendezes = new QVBoxLayout(doboz);
  elrendezes->setContentsMargins(2, 2, 2, 2);
  elrendezes->setSpacing(2);
  auto* sav = new QHBoxLayout;
  // Returns the button so that each call below can chain its tooltip.
  auto gomb = [&](const char* nev, const QString& felirat, auto slot) {
    auto* b = new QToolButton(doboz);
    b->setObjectName(nev);
    b->setText(felirat);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(b, &QToolButton::clicked, this, slot);
    sav->addWidget(b);
    return b;
  };
  // Short captions, so the row fits a narrow window; the hints say it all.
  gomb("btnNyomkovetesTorles", QStringLiteral("&Törlés"), [this] { Torles(); })->setToolTip(QStringLiteral("A tábla sorainak törlése"));
  gomb("btnNyomkovetesMasolas", QStringLiteral("&Másolás"), [this] { Masolas(); })->setToolTip(QStringLiteral("A tábla vágólapra másolása"));
  gomb("btnNyomkovetesCsv", QStringLiteral("&CSV..."), [this] { Mentes(true); })->setToolTip(QStringLiteral("Mentés CSV-be"));
  gomb("btnNyomkovetesHtml", QStringLiteral("&HTML..."), [this] { Mentes(false); })->setToolTip(QStringLiteral("Mentés HTML-be"));
  Jeloltek = new QLabel(doboz);
  Jeloltek->setObjectName("lbNyomkovetesJeloltek");
  sav->addWidget(Jeloltek, 1);
  elrendezes->addLayout(sav);
  Nezet = new QTableView(doboz);
  Nezet->setObjectName("NyomkovetesTabla");
  Nezet->setModel(modell_);
  Nezet->verticalHeader()->hide();
  Nezet->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Nezet->setSelectionBehavior(QAbstractItemView::SelectRows);
  Nezet->horizontalHeader()->setStretchLastSection(false);
  Nezet->verticalHeader()->setDefaultSectionSize(Nezet->fontMetrics().height() + 4);
  elrendezes->addWidget(Nezet, 1);
  setWidget(doboz);
  // The model has no columns until its first Frissites, and the widths can only be set on existing
  // columns, so this order matters.
  JeloltekFrissitese();
  modell_->Frissites();
  OszlopSzelessegek();
}

TNyomkovetesPanel::~TNyomkovetesPanel() {
  // The interpreter's list holds a plain pointer to Tabla, which must be gone before the member is
  // destroyed. This also means that the TFuttato has to outlive the panel.
  auto& l = f_.LepesFigyelok;
  l.erase(std::remove(l.begin(), l.end(), &Tabla), l.end());
}

void TNyomkovetesPanel::JeloltekFrissitese() {
  // The table observes the run only while something is marked.
  auto& l = f_.LepesFigyelok;
  // Removing before adding keeps the table in the list at most once, however often this runs.
  l.erase(std::remove(l.begin(), l.end(), &Tabla), l.end());
  if (!Tabla.NincsJelolt()) l.push_back(&Tabla);
  QStringList nevek;
  const auto fejlec = Tabla.Fejlec(f_.P);
  // The header from index 4 on holds the marked variables' names.
  for (size_t i = 4; i < fejlec.size(); ++i) nevek << QString::fromStdString(fejlec[i]);
  Jeloltek->setText(nevek.isEmpty() ? QStringLiteral("Nincs megjelölt változó (a megfigyelési ablak vagy az "
                                                     "adatszerkezeti táblázat helyi menüjéből jelölhető meg).")
                                    : QStringLiteral("Megjelölt változók: ") + nevek.join(QStringLiteral(", ")));
  // The label may be cut off in a narrow pane; the hint still gives the whole list.
  Jeloltek->setToolTip(Jeloltek->text());
}

void TNyomkovetesPanel::JelolesValtas(int modul, const std::string& nevBelso) {
  if (Tabla.Jelolt(modul, nevBelso)) Tabla.JelolesTorles(modul, nevBelso);
  else Tabla.Jeloles(modul, nevBelso);
  JeloltekFrissitese();
  Frissites();
  OszlopSzelessegek();
  // Only a hidden pane is given a height, so one that is already open keeps the size the user
  // chose.
  if (isHidden()) {
    show();
    // Tall enough for a few rows of the table under its buttons.
    if (auto* w = qobject_cast<QMainWindow*>(parentWidget())) w->resizeDocks({this}, {190}, Qt::Vertical);
  }
  raise();
}

void TNyomkovetesPanel::OszlopSzelessegek() {
  // Measured from the font, not from the rows: a long table stays cheap.
  QHeaderView* h = Nezet->horizontalHeader();
  const QFontMetrics fm = Nezet->fontMetrics();
  const int n = modell_->columnCount();
  // The statement column takes the spare width; the others can be dragged by the user.
  for (int i = 0; i < n; ++i) h->setSectionResizeMode(i, i == 3 ? QHeaderView::Stretch : QHeaderView::Interactive);
  if (n < 4) return;
  const int tobblet = 16;
  h->resizeSection(0, fm.horizontalAdvance(QStringLiteral("Lépés 99999")) + tobblet);
  h->resizeSection(1, fm.horizontalAdvance(QStringLiteral("Főprogram")) + tobblet);
  h->resizeSection(2, fm.horizontalAdvance(QStringLiteral("Sor 999")) + tobblet);
  for (int i = 4; i < n; ++i) {
    const QString fej = modell_->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    // A value column has room for the longest 32-bit integer, or for its own heading when that is
    // wider.
    h->resizeSection(i, std::max(fm.horizontalAdvance(QStringLiteral("-2147483648")), fm.horizontalAdvance(fej)) + tobblet);
  }
}

void TNyomkovetesPanel::Frissites() {
  // Both counts are taken before the model refresh, to tell afterwards which rows are new.
  const int oszlopok = modell_->columnCount();
  const int elotte = modell_->rowCount();
  modell_->Frissites();
  if (modell_->columnCount() != oszlopok) OszlopSzelessegek();
  // The note (the row limit reached) reads across every column.
  const auto& sorok = Tabla.Sorok();
  // When rows were only added, spans are set for the new ones alone: going from 10 to 13 rows
  // starts at row 10. Otherwise the old spans may sit on the wrong rows or have the wrong width,
  // so they are all dropped and set again from row 0.
  int tol = elotte;
  if (modell_->columnCount() != oszlopok || modell_->rowCount() <= elotte) {
    Nezet->clearSpans();
    tol = 0;
  }
  for (int r = tol; r < modell_->rowCount() && r < static_cast<int>(sorok.size()); ++r)
    if (!sorok[static_cast<size_t>(r)].Megjegyzes.empty() && modell_->columnCount() > 1)
      Nezet->setSpan(r, 0, 1, modell_->columnCount());
  // Keeps the latest step in view while the program runs.
  if (modell_->rowCount() > 0) Nezet->scrollToBottom();
}

void TNyomkovetesPanel::JelolesekTorlese() {
  // The loop walks a copy, so unmarking cannot disturb the list it is reading.
  const std::vector<TJeloltValtozo> jeloltek = Tabla.Jeloltek();
  for (const TJeloltValtozo& j : jeloltek) Tabla.JelolesTorles(j.Modul, j.Nev);
  Tabla.Torles();
  JeloltekFrissitese();
  Frissites();
  OszlopSzelessegek();
}

void TNyomkovetesPanel::Torles() {
  // The marks stay, so the columns remain and the next run is still recorded.
  Tabla.Torles();
  Frissites();
}

void TNyomkovetesPanel::Masolas() {
  QApplication::clipboard()->setText(QString::fromStdString(Tabla.Szoveg(f_.P)));
}

bool TNyomkovetesPanel::Mentes(const QString& fajl, bool csv) {
  const std::string s = csv ? Tabla.Csv(f_.P) : Tabla.Html(f_.P);
  QFile k(fajl);
  // Success needs the open, a write of the full length and the flush. QFile buffers its writes, so
  // a full disk may show only at the flush. Opening truncates, so an existing file's old content
  // is lost even when the write then fails.
  const bool jo = k.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  k.write(s.data(), static_cast<qint64>(s.size())) == static_cast<qint64>(s.size()) && k.flush();
  k.close();
  if (!jo)
    QMessageBox::critical(this, QStringLiteral("Hiba"), QStringLiteral("Fájl (%1) írási hiba!").arg(fajl));
  return jo;
}

void TNyomkovetesPanel::Mentes(bool csv) {
  const QString fajl = QFileDialog::getSaveFileName(
      this, QStringLiteral("A nyomkövetési tábla mentése"),
      QString::fromStdString(f_.P.Program.AktDir) + (csv ? QStringLiteral("nyomkovetes.csv") : QStringLiteral("nyomkovetes.html")),
      csv ? QStringLiteral("CSV fájl (*.csv)") : QStringLiteral("HTML fájl (*.html *.htm)"));
  // The name is empty when the user cancels; nothing is written then.
  if (!fajl.isEmpty()) Mentes(fajl, csv);
}

bool TNyomkovetesPanel::FaElemValtozo(const QTreeWidget* fa, const QTreeWidgetItem* e, int& modul,
                                      std::string& nev) const {
  // A click on the empty area below the items gives no item.
  if (!e) return false;
  // The variable is the item right under its module's root item.
  while (e->parent() && e->parent()->parent()) e = e->parent();
  // A root item stands for a module, not a variable, and is refused here.
  const QTreeWidgetItem* gyoker = e->parent();
  if (!gyoker) return false;
  // The root's position serves as the module index, so the tree must list its roots in the order
  // of Program.Modulok.
  modul = fa->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(gyoker));
  if (modul < 0 || modul >= f_.P.ModulDb()) return false;
  // The label "x: 5" gives the name "x"; the lookup below needs it in the internal coding. Both
  // outputs may already be set when the result is false, so callers must go by the result.
  const QString cimke = e->text(0).section(QStringLiteral(": "), 0, 0);
  nev = Utf8ToBelso(cimke.toStdString());
  return f_.P.Program.Modulok[modul].Valtozok.Keres(nev) != nullptr;
}

void TNyomkovetesPanel::FaMenuBekotes(QTreeWidget* valtFa) {
  valtFa->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(valtFa, &QTreeWidget::customContextMenuRequested, this, [this, valtFa](const QPoint& hely) {
    int modul = 0;
    std::string nev;
    const bool van = FaElemValtozo(valtFa, valtFa->itemAt(hely), modul, nev);
    QMenu m(valtFa);
    m.setObjectName("pmValtFa");
    QAction* a = m.addAction(QStringLiteral("Nyomkövetésbe"));
    a->setObjectName("pmValtFaNyomkovetes");
    a->setCheckable(true);
    a->setChecked(van && Tabla.Jelolt(modul, nev));
    a->setEnabled(van);
    GyorsbetukMenuben(m);
    // The item is disabled when no variable was found, so it cannot be chosen and modul and nev
    // are valid here. exec returns null when the menu is dismissed.
    if (m.exec(valtFa->viewport()->mapToGlobal(hely)) == a) JelolesValtas(modul, nev);
  });
}
