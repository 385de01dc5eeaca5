/*
 * Shows the chain of calls while a run stands in step mode and asks the window to show a call's
 * line when its row is chosen. Frissites stores a snapshot in kepek_ and builds the rows in the
 * same order, so a row's index finds its call without asking the interpreter again.
 */
#include "ide/HivasiVerem.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "futtatas/Futtato.h"
#include "futtatas/HivasiVeremKep.h"

std::vector<THivasKep> HivasiVeremKepe(const TFuttato& f) {
  std::vector<THivasKep> v;
  for (const THivasAdat& h : HivasiVeremAdatai(f))
    v.push_back({h.Modul, h.Sor, QString::fromStdString(h.ModulNev), QString::fromStdString(h.Parameterek)});
  return v;
}

THivasiVerem::THivasiVerem(QWidget* parent) : QDockWidget(QStringLiteral("Hívási verem"), parent) {
  setObjectName("HivasiVerem");
  Lista = new QTreeWidget(this);
  Lista->setObjectName("HivasiVeremFa");
  Lista->setRootIsDecorated(false);
  Lista->setColumnCount(3);
  Lista->setHeaderLabels({QStringLiteral("Modul"), QStringLiteral("Sor"), QStringLiteral("Paraméterek")});
  Lista->header()->setStretchLastSection(true);
  setWidget(Lista);
  auto valasztas = [this](QTreeWidgetItem* it) {
    const int i = it ? Lista->indexOfTopLevelItem(it) : -1;
    // A call with a negative Sor has no line to show: its cell stays empty and choosing it does
    // nothing.
    if (i >= 0 && i < static_cast<int>(kepek_.size()) && kepek_[static_cast<size_t>(i)].Sor >= 0)
      emit Ugras(kepek_[static_cast<size_t>(i)].Modul, kepek_[static_cast<size_t>(i)].Sor);
  };
  connect(Lista, &QTreeWidget::itemClicked, this, valasztas);
  connect(Lista, &QTreeWidget::itemActivated, this, valasztas);
}

void THivasiVerem::Frissites(const TFuttato& f) {
  // Outside step mode the snapshot is empty, which also clears rows left from an earlier pause.
  kepek_ = f.Fut && f.LepesenkentFut ? HivasiVeremKepe(f) : std::vector<THivasKep>{};
  Lista->clear();
  QList<QTreeWidgetItem*> elemek;
  for (const THivasKep& k : kepek_) {
    elemek << new QTreeWidgetItem({k.ModulNev, k.Sor >= 0 ? QString::number(k.Sor + 1) : QString(), k.Parameterek});
    elemek.back()->setToolTip(2, k.Parameterek);  // an array's values run long
  }
  Lista->addTopLevelItems(elemek);
  // Making a row current emits neither itemClicked nor itemActivated, so a refresh causes no jump.
  if (!elemek.isEmpty()) Lista->setCurrentItem(elemek.first());
  Lista->resizeColumnToContents(0);
  Lista->resizeColumnToContents(1);
}
