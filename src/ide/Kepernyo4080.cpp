#include "ide/Kepernyo4080.h"

#include <QContextMenuEvent>
#include <algorithm>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>

#include "futtatas/UCrt.h"
#include "ide/Beallitasok.h"
#include "ide/MenuMegjelenes.h"

TKepernyo4080::TKepernyo4080(QWidget* parent) : QTextEdit(parent) {
  setObjectName("Output4080");
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::NoWrap);
  setAcceptRichText(false);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Torles();
}

void TKepernyo4080::Torles() {
  if (ures_) {
    moveCursor(QTextCursor::Start);
    return;
  }
  const QString ures(KepMaxOszl, QLatin1Char(' '));
  QStringList sorok;
  for (int i = 0; i < KepMaxSor; ++i) sorok << ures;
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
  QTextBlock b = document()->findBlockByNumber(sor - 1);
  if (!b.isValid()) return;
  const int n = std::min<int>(szoveg.size(), KepMaxOszl - oszlop + 1);
  if (n <= 0) return;
  // Spaces of any colour leave the screen looking clear.
  const QStringView irt = QStringView(szoveg).left(n);
  if (ures_) ures_ = std::all_of(irt.begin(), irt.end(), [](QChar k) { return k == QLatin1Char(' '); });
  QTextCursor c(b);
  c.setPosition(b.position() + oszlop - 1);
  c.setPosition(std::min(b.position() + oszlop - 1 + n, b.position() + b.length() - 1), QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setForeground(SzinQ(szin));
  c.insertText(irt.toString(), f);
}

void TKepernyo4080::KurzorBeallit(int sor, int oszlop) {
  QTextBlock b = document()->findBlockByNumber(std::clamp(sor, 1, KepMaxSor) - 1);
  if (!b.isValid()) return;
  QTextCursor c(b);
  c.setPosition(b.position() + std::clamp(oszlop, 1, b.length()) - 1);
  setTextCursor(c);
}

QString TKepernyo4080::Sor(int sor) const {
  QTextBlock b = document()->findBlockByNumber(sor - 1);
  return b.isValid() ? b.text() : QString();
}

QColor TKepernyo4080::CellaSzin(int sor, int oszlop) const {
  QTextBlock b = document()->findBlockByNumber(sor - 1);
  if (!b.isValid()) return {};
  QTextCursor c(b);
  c.setPosition(b.position() + oszlop);  // the format of the character before the position
  return c.charFormat().foreground().color();
}

bool TKepernyo4080::VanTartalom() const {
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    if (!b.text().trimmed().isEmpty()) return true;
  return false;
}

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
