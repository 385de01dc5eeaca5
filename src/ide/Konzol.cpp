#include "ide/Konzol.h"

#include "ide/MenuMegjelenes.h"
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

TKonzol::TKonzol(QWidget* parent) : QTextEdit(parent) {
  setObjectName("InpOut");
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::NoWrap);
  setAcceptRichText(false);
  // Read-only panes still show where the caret is, so selections can be made by keyboard.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TKonzol::Hozzafuz(const QString& szoveg) {
  QTextCursor c(document());
  c.movePosition(QTextCursor::End);
  c.insertText(szoveg, QTextCharFormat());
  ures_ = false;
  setTextCursor(c);
  ensureCursorVisible();
}

void TKonzol::UjSor() {
  QTextCursor c(document());
  c.movePosition(QTextCursor::End);
  c.insertBlock();
  ures_ = false;
  setTextCursor(c);
  ensureCursorVisible();
}

void TKonzol::Torles() {
  clear();
  ures_ = true;
}

QStringList TKonzol::Sorok() const {
  QStringList l;
  if (ures_) return l;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) l << b.text();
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
  menu_->actions().first()->setEnabled(!ures_);
  return menu_;
}

void TKonzol::contextMenuEvent(QContextMenuEvent* e) { PopupMenu()->exec(e->globalPos()); }
