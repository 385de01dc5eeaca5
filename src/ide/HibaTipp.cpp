/*
 * Shows a line's error and hint both as a tooltip and in the status bar. SorSzoveg forms the text
 * for both, so they agree; caret moves lead to KurzorFrissites and the viewport's tooltip events
 * to eventFilter.
 */
#include "ide/HibaTipp.h"

#include <QHelpEvent>
#include <QTextBlock>
#include <QToolTip>

#include "felulet/Kodolas.h"
#include "ide/Szerkeszto.h"

THibaTipp::THibaTipp(TSzerkeszto* sz, std::function<void(const QString&)> uzenet)
    : QObject(sz), sz_(sz), nezet_(sz->viewport()), uzenet_(std::move(uzenet)) {
  nezet_->installEventFilter(this);
  connect(sz, &QTextEdit::cursorPositionChanged, this, &THibaTipp::KurzorFrissites);
}

QString THibaTipp::SorSzoveg(int sor) const {
  const auto& k = sz_->Kapcsolat();
  if (!k.SorHiba || !k.VoltSzintEll || !k.VoltSzintEll() || sor < 0 || sor >= sz_->SorDb()) return {};
  QString s = QString::fromStdString(BelsoToUtf8(k.SorHiba(sor)));
  if (!s.isEmpty() && k.SorTipp)
    if (const std::string t = k.SorTipp(sor); !t.empty()) s += QLatin1Char('\r') + QString::fromStdString(BelsoToUtf8(t));
  s.replace(QChar(1), QLatin1Char('"'));
  // CR LF must go first, or each pair would become two line breaks. The single CR set before the
  // hint above turns into its line break here.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

void THibaTipp::KurzorFrissites() {
  const QString s = SorSzoveg(sz_->KurzorSor());
  // The status bar is cleared only if this object filled it, so moving over faultless lines leaves
  // other texts there alone.
  if (s.isEmpty() && !mutat_) return;
  mutat_ = !s.isEmpty();
  if (uzenet_) uzenet_(QString(s).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

bool THibaTipp::eventFilter(QObject* o, QEvent* e) {
  // The type first: while the editor is being destroyed its viewport still
  // sends events, and the editor must not be asked anything then.
  if (e->type() != QEvent::ToolTip || o != nezet_) return false;
  auto* h = static_cast<QHelpEvent*>(e);
  const int sor = sz_->cursorForPosition(h->pos()).blockNumber();
  const QString s = SorSzoveg(sor);
  if (s.isEmpty()) {
    QToolTip::hideText();
    e->ignore();
  } else {
    QToolTip::showText(h->globalPos(), s, nezet_);
  }
  return true;
}
