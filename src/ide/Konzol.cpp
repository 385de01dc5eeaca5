/*
 * Gathers console output in fuggo_ and inserts it into the pane in batches. The delayed calls add
 * to that buffer and Utemezes decides whether Kiiras runs at once or from the timer. Hozzafuz and
 * UjSor go through the same buffer, so mixing them with the delayed calls keeps the text in order.
 */
#include "ide/Konzol.h"

#include "ide/MenuMegjelenes.h"
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

TKonzol::TKonzol(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName("InpOut");
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setMaximumBlockCount(kMaxSorok);
  // Read-only panes still show where the caret is, so selections can be made by keyboard.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  kesleltetes_.setSingleShot(true);
  kesleltetes_.setInterval(0);
  connect(&kesleltetes_, &QTimer::timeout, this, &TKonzol::Kiiras);
}

void TKonzol::Hozzafuz(const QString& szoveg) {
  HozzafuzKesve(szoveg);
  Kiiras();
}

void TKonzol::UjSor() {
  UjSorKesve();
  Kiiras();
}

void TKonzol::HozzafuzKesve(const QString& szoveg) {
  fuggo_ += szoveg;
  // Even an empty text ends the "no line yet" state: Sorok then returns one empty line.
  ures_ = false;
  Utemezes();
}

void TKonzol::UjSorKesve() {
  fuggo_ += QLatin1Char('\n');
  ures_ = false;
  ++fuggoSorok_;
  Utemezes();
}

void TKonzol::Utemezes() {
  // A program printing without end must not outrun the pane: a large batch
  // goes in at once, and the time it takes is the program's.
  if (fuggoSorok_ >= kKotegSorok || fuggo_.size() >= kKotegHossz) {
    // Reached at the 500th waiting newline, or at 32768 waiting characters even without a newline.
    Kiiras();
    return;
  }
  // Starting an active timer again would restart its wait, so a pending one is left alone.
  if (!kesleltetes_.isActive()) kesleltetes_.start();
}

void TKonzol::Kiiras() {
  // A direct call may have emptied the buffer before the timer fires; the timeout then does
  // nothing.
  if (fuggo_.isEmpty()) return;
  QTextCursor c(document());
  c.movePosition(QTextCursor::End);
  // Each '\n' becomes a new block.
  c.insertText(fuggo_, QTextCharFormat());
  fuggo_.clear();
  fuggoSorok_ = 0;
  setTextCursor(c);
  ensureCursorVisible();
}

void TKonzol::Torles() {
  // Waiting text must go too, or a pending timeout would write it into the cleared pane.
  fuggo_.clear();
  fuggoSorok_ = 0;
  clear();
  ures_ = true;
}

QStringList TKonzol::Sorok() const {
  QStringList l;
  if (ures_) return l;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) l << b.text();
  if (!fuggo_.isEmpty()) {
    const QStringList uj = fuggo_.split(QLatin1Char('\n'));
    // The first waiting piece continues the last line: "ab" in the pane and "c\nd" waiting give
    // "abc" and "d".
    l.back() += uj.front();
    l.append(uj.mid(1));
  }
  return l;
}

QMenu* TKonzol::PopupMenu() {
  if (!menu_) {
    menu_ = new QMenu(this);
    menu_->setObjectName("pmInpOut");
    QAction* a = menu_->addAction(QStringLiteral("Tartalom törlés"));
    a->setObjectName("pmInpOutTorles");
    connect(a, &QAction::triggered, this, [this] {
      emit PopupValasztas(QStringLiteral("pmInpOutTorles (mp:1)"));
      Torles();
    });
    GyorsbetukMenuben(*menu_);
  }
  // The menu is built once, but this state is refreshed at every call.
  menu_->actions().first()->setEnabled(!ures_);
  return menu_;
}

void TKonzol::contextMenuEvent(QContextMenuEvent* e) { PopupMenu()->exec(e->globalPos()); }
