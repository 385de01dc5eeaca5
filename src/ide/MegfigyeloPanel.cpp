#include "ide/MegfigyeloPanel.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

namespace {

QTreeWidget* UjFa(const char* nev, QWidget* parent) {
  auto* fa = new QTreeWidget(parent);
  fa->setObjectName(nev);
  fa->setHeaderHidden(true);
  fa->setColumnCount(1);
  fa->setUniformRowHeights(true);
  fa->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return fa;
}

}  // namespace

TMegfigyeloPanel::TMegfigyeloPanel(QWidget* parent) : QTabWidget(parent) {
  setObjectName("MegfigyPanel");
  KonstFa = UjFa("KonstFa", this);
  ValtFa = UjFa("ValtFa", this);
  addTab(KonstFa, QStringLiteral("Konstansok"));
  addTab(ValtFa, QStringLiteral("Változók"));
  konst_.Fa = KonstFa;
  valt_.Fa = ValtFa;
  // Both tab captions whole: the panel is never narrower than they are.
  tabBar()->setElideMode(Qt::ElideNone);
  setMinimumWidth(std::max(140, tabBar()->sizeHint().width() + 8));
  // Both page names stay visible in a narrow panel.
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideRight);
}

void TMegfigyeloPanel::KonstTukrozes() { Tukrozes(KonstModell, konst_); }
void TMegfigyeloPanel::ValtTukrozes() { Tukrozes(ValtModell, valt_); }

void TMegfigyeloPanel::Tukrozes(TFigyeloFa& modell, TNezet& n) {
  // The size check also catches a view not yet filled, where Elemek is empty although the model
  // has nodes.
  if (modell.SzerkezetValtozott() || static_cast<int>(n.Elemek.size()) != modell.Count()) {
    // Expanded branches are remembered by their path of texts before the
    // label's ": ", so a rebuilt tree opens where the user had it open.
    QSet<QString> nyitott;
    for (size_t i = 0; i < n.Elemek.size(); ++i) {
      QTreeWidgetItem* e = n.Elemek[i];
      if (!e->isExpanded()) continue;
      QString ut;
      // Walking up to the root builds a path such as "A/B/" from the labels "A" and "B: 5", so a
      // changed value does not lose the open state.
      for (QTreeWidgetItem* x = e; x; x = x->parent()) ut.prepend(x->text(0).section(QStringLiteral(": "), 0, 0) + '/');
      nyitott.insert(ut);
    }
    const bool elso = n.Elemek.empty();
    n.Fa->setUpdatesEnabled(false);
    // clear deletes the items Elemek points to, so the open paths must be collected before this.
    n.Fa->clear();
    n.Elemek.assign(modell.Count(), nullptr);
    std::vector<QString> utak(modell.Count());
    std::vector<QTreeWidgetItem*> kinyitando;
    for (int i = 0; i < modell.Count(); ++i) {
      const QString szoveg = QString::fromStdString(modell.Szoveg(i));
      const int sz = modell.Szulo(i);
      // A parent needs a lower index than its children, because its item and its path are looked
      // up while the loop is still running.
      QTreeWidgetItem* e = sz < 0 ? new QTreeWidgetItem(n.Fa) : new QTreeWidgetItem(n.Elemek[sz]);
      e->setText(0, szoveg);
      n.Elemek[i] = e;
      utak[i] = (sz < 0 ? QString() : utak[sz]) + szoveg.section(QStringLiteral(": "), 0, 0) + '/';
      // Roots start open; deeper branches as the user left them.
      if (sz < 0 ? (elso || nyitott.contains(utak[i]) || nyitott.isEmpty()) : nyitott.contains(utak[i]))
        kinyitando.push_back(e);
    }
    for (QTreeWidgetItem* e : kinyitando) e->setExpanded(true);
    n.Fa->setUpdatesEnabled(true);
  } else {
    for (int i : modell.ValtozottSzovegek())
      if (i >= 0 && i < static_cast<int>(n.Elemek.size())) n.Elemek[i]->setText(0, QString::fromStdString(modell.Szoveg(i)));
  }
  // Comes last, since both branches depend on the changes the model still reports.
  modell.ValtozasokNyugtazasa();
}
