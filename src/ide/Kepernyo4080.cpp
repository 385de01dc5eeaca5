/*
 * Holds the character screen twice: as arrays of characters and colours, and as the text document
 * the user sees. Writing and caret calls change only the arrays and the pending state, then start
 * a timer; its timeout copies the marked rows into the document and sets the caret. Clearing is
 * the exception and updates the document at once. The query methods read the arrays, so they also
 * see writes not yet displayed.
 */
#include "ide/Kepernyo4080.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

#include "futtatas/UCrt.h"
#include "ide/Beallitasok.h"
#include "ide/MenuMegjelenes.h"

TKepernyo4080::TKepernyo4080(QWidget* parent) : QTextEdit(parent) {
  setObjectName("Output4080");
  // The program's colours are made for a light screen: it stays light in a dark theme.
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::NoWrap);
  setAcceptRichText(false);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // A single shot with interval 0 fires once when control is back in the event loop.
  kesleltetes_.setSingleShot(true);
  kesleltetes_.setInterval(0);
  connect(&kesleltetes_, &QTimer::timeout, this, &TKepernyo4080::Kiiras);
  // ures_ is still false here, so this call takes the long path: it fills sorok_ and creates the
  // text blocks that Kiiras later finds by number.
  Torles();
}

void TKepernyo4080::Torles() {
  // Pending rows and caret are dropped, or a timer already running would bring them back after the
  // clearing.
  fuggo_.reset();
  kurzorSor_ = kurzorOszlop_ = 0;
  // Done even when the screen is already blank, because spaces may have been written in a colour.
  for (auto& sor : szinek_) sor.fill(0);
  if (ures_) {
    moveCursor(QTextCursor::Start);
    return;
  }
  for (QString& sor : sorok_) sor = QString(KepMaxOszl, QLatin1Char(' '));
  QStringList sorok(sorok_.begin(), sorok_.end());
  setPlainText(sorok.join(QLatin1Char('\n')));
  QTextCursor c(document());
  c.select(QTextCursor::Document);
  QTextCharFormat f;
  f.setForeground(QColor(Qt::black));
  c.mergeCharFormat(f);
  c.movePosition(QTextCursor::Start);
  setTextCursor(c);
  ures_ = true;
}

void TKepernyo4080::Iras(int sor, int oszlop, const QString& szoveg, unsigned szin) {
  if (sor < 1 || sor > KepMaxSor || oszlop < 1 || oszlop > KepMaxOszl) return;
  // From column 78 there is room for 80 - 78 + 1 = 3 characters.
  const int n = std::min<int>(szoveg.size(), KepMaxOszl - oszlop + 1);
  if (n <= 0) return;
  // Spaces of any colour leave the screen looking clear.
  const QStringView irt = QStringView(szoveg).left(n);
  if (ures_) ures_ = std::all_of(irt.begin(), irt.end(), [](QChar k) { return k == QLatin1Char(' '); });
  const size_t s = static_cast<size_t>(sor - 1);
  // Exactly n characters replace n others, so the row keeps its full length and its indexes stay
  // in step with szinek_.
  sorok_[s].replace(oszlop - 1, n, irt.toString());
  std::fill_n(szinek_[s].begin() + (oszlop - 1), n, szin);
  fuggo_.set(s);
  Utemezes();
}

void TKepernyo4080::KurzorBeallit(int sor, int oszlop) {
  kurzorSor_ = std::clamp(sor, 1, KepMaxSor);
  kurzorOszlop_ = std::clamp(oszlop, 1, KepMaxOszl + 1);
  Utemezes();
}

void TKepernyo4080::Utemezes() {
  // A running timer is not restarted, so a burst of writes shares one Kiiras.
  if (!kesleltetes_.isActive()) kesleltetes_.start();
}

void TKepernyo4080::Kiiras() {
  if (fuggo_.any()) {
    // One edit: the pane is laid out once for all the rows.
    QTextCursor c(document());
    c.beginEditBlock();
    for (int s = 0; s < KepMaxSor; ++s)
      if (fuggo_.test(static_cast<size_t>(s))) SorKiiras(c, s);
    c.endEditBlock();
    fuggo_.reset();
  }
  if (kurzorSor_ > 0) {
    QTextBlock b = document()->findBlockByNumber(kurzorSor_ - 1);
    if (b.isValid()) {
      QTextCursor c(b);
      // b.length() counts the block separator, so it is 81 for a full row. Column 81 gives offset
      // 80, behind the last character; column 1 gives offset 0.
      c.setPosition(b.position() + std::min(kurzorOszlop_, b.length()) - 1);
      setTextCursor(c);
    }
    // The caret request is used up, so a later Kiiras without a new one leaves the user's caret
    // and selection alone.
    kurzorSor_ = kurzorOszlop_ = 0;
  }
}

// Row s (0-based) replaced by its characters, a run of cells of one colour at a time.
void TKepernyo4080::SorKiiras(QTextCursor& c, int s) {
  QTextBlock b = document()->findBlockByNumber(s);
  if (!b.isValid()) return;
  c.setPosition(b.position());
  // The separator at the end stays out of the selection; removing it would merge this row with the
  // next and shift all later block numbers.
  c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  const auto& szin = szinek_[static_cast<size_t>(s)];
  // With colours 0, 0, 5, 5 at the start, the first run is cells 0 to 1 (veg = 2) and the next
  // begins at cell 2.
  for (int kezd = 0; kezd < KepMaxOszl;) {
    int veg = kezd + 1;
    while (veg < KepMaxOszl && szin[static_cast<size_t>(veg)] == szin[static_cast<size_t>(kezd)]) ++veg;
    QTextCharFormat f;
    f.setForeground(SzinQ(szin[static_cast<size_t>(kezd)]));
    c.insertText(sorok_[static_cast<size_t>(s)].mid(kezd, veg - kezd), f);
    kezd = veg;
  }
}

QString TKepernyo4080::Sor(int sor) const {
  return sor >= 1 && sor <= KepMaxSor ? sorok_[static_cast<size_t>(sor - 1)] : QString();
}

QColor TKepernyo4080::CellaSzin(int sor, int oszlop) const {
  if (sor < 1 || sor > KepMaxSor || oszlop < 1 || oszlop > KepMaxOszl) return {};
  return SzinQ(szinek_[static_cast<size_t>(sor - 1)][static_cast<size_t>(oszlop - 1)]);
}

bool TKepernyo4080::VanTartalom() const {
  return std::any_of(sorok_.begin(), sorok_.end(), [](const QString& s) { return !s.trimmed().isEmpty(); });
}

// The menu is built on the first call and owned by the pane. The enabled state of its item is
// worked out anew on every call, so the menu should be fetched through here each time it is shown.
QMenu* TKepernyo4080::PopupMenu() {
  if (!menu_) {
    menu_ = new QMenu(this);
    menu_->setObjectName("pmOutput4080");
    QAction* a = menu_->addAction(QStringLiteral("Tartalom törlés"));
    a->setObjectName("pmOutput4080Torles");
    connect(a, &QAction::triggered, this, [this] { emit TorlesKell(QStringLiteral("pmOutput4080Torles (mp:1)")); });
    GyorsbetukMenuben(*menu_);
  }
  menu_->actions().first()->setEnabled(document()->blockCount() == KepMaxSor && VanTartalom());
  return menu_;
}

void TKepernyo4080::contextMenuEvent(QContextMenuEvent* e) { PopupMenu()->exec(e->globalPos()); }
