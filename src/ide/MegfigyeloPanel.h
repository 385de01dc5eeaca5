#pragma once
// The watch panel "MegfigyPanel": the pages "Konstansok" (tree KonstFa) and
// "Változók" (tree ValtFa). Each view mirrors a TFigyeloFa of the core: after
// a structural change it is rebuilt, otherwise only the items whose text
// changed are touched, so a refresh during a run stays cheap.
#include <QTabWidget>
#include <vector>

#include "futtatas/FigyeloFa.h"

class QTreeWidget;
class QTreeWidgetItem;

class TMegfigyeloPanel : public QTabWidget {
  Q_OBJECT

 public:
  explicit TMegfigyeloPanel(QWidget* parent = nullptr);

  // The models; the window builds and refreshes them with the core's functions
  // and then calls Tukrozes.
  TFigyeloFa KonstModell;
  TFigyeloFa ValtModell;

  QTreeWidget* KonstFa;
  QTreeWidget* ValtFa;

  // Brings the views in line with their models.
  void KonstTukrozes();
  void ValtTukrozes();

 private:
  // The view's items by node index.
  struct TNezet {
    QTreeWidget* Fa;
    std::vector<QTreeWidgetItem*> Elemek;
  };
  static void Tukrozes(TFigyeloFa& modell, TNezet& n);

  TNezet konst_;
  TNezet valt_;
};
