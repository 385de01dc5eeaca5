/*
 * Passes editing commands to whichever of the two text widgets the pane holds, the QTextEdit being
 * tested first. With neither set, the queries give null or a default cursor and the commands do
 * nothing.
 */
#include "ide/SzovegPanel.h"

#include <QPlainTextEdit>
#include <QTextEdit>

QWidget* TSzovegPanel::Vezerlo() const {
  if (e_) return e_;
  return p_;
}

QTextDocument* TSzovegPanel::Dokumentum() const {
  if (e_) return e_->document();
  return p_ ? p_->document() : nullptr;
}

// Qt hands out a copy, so a moved position or selection shows in the widget only after
// KurzorBeallitas.
QTextCursor TSzovegPanel::Kurzor() const {
  if (e_) return e_->textCursor();
  return p_ ? p_->textCursor() : QTextCursor();
}

void TSzovegPanel::KurzorBeallitas(const QTextCursor& c) {
  if (e_) e_->setTextCursor(c);
  else if (p_) p_->setTextCursor(c);
}

void TSzovegPanel::Masolas() {
  if (e_) e_->copy();
  else if (p_) p_->copy();
}

void TSzovegPanel::Kivagas() {
  if (e_) e_->cut();
  else if (p_) p_->cut();
}

void TSzovegPanel::MindentKijelol() {
  if (e_) e_->selectAll();
  else if (p_) p_->selectAll();
}

void TSzovegPanel::Fokusz() {
  if (QWidget* w = Vezerlo()) w->setFocus();
}
