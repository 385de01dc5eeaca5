#pragma once
// The dockable pane "Nyomkövetési tábla": the trace table of the run (the
// core's TNyomkovetesiTabla, owned here and installed into the interpreter
// while any variable is marked), with clear, copy and save as CSV or HTML.
// Variables are marked from the watch tree's and the data tables' popups.
#include <QAbstractTableModel>
#include <QDockWidget>

#include "futtatas/NyomkovetesiTabla.h"

class QLabel;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class TFuttato;

// The table as a Qt model; Frissites reports the rows added since the last call.
class TNyomkovetesModell : public QAbstractTableModel {
  Q_OBJECT

 public:
  TNyomkovetesModell(const TNyomkovetesiTabla& t, const TProjekt& p, QObject* parent);
  int rowCount(const QModelIndex& szulo = {}) const override;
  int columnCount(const QModelIndex& szulo = {}) const override;
  QVariant data(const QModelIndex& i, int szerep) const override;
  QVariant headerData(int szakasz, Qt::Orientation o, int szerep) const override;
  void Frissites();

 private:
  const TNyomkovetesiTabla& t_;
  const TProjekt& p_;
  std::vector<std::string> fejlec_;
  int sorok_ = 0;
};

class TNyomkovetesPanel : public QDockWidget {
  Q_OBJECT

 public:
  TNyomkovetesPanel(TFuttato& f, QWidget* parent = nullptr);
  ~TNyomkovetesPanel() override;

  TFuttato& f_;
  TNyomkovetesiTabla Tabla;
  QTableView* Nezet;
  QLabel* Jeloltek;

  // Marks the variable, or unmarks it when it is marked; shows the pane.
  void JelolesValtas(int modul, const std::string& nevBelso);
  // The view catches up with the rows the run added.
  void Frissites();
  // The watch tree's popup gets "Nyomkövetésbe".
  void FaMenuBekotes(QTreeWidget* valtFa);
  // Module and name (internal-coded) of the variable a watch-tree item belongs to.
  bool FaElemValtozo(const QTreeWidget* fa, const QTreeWidgetItem* e, int& modul, std::string& nev) const;

  void Torles();
  // Another project: no marked variables and no rows.
  void JelolesekTorlese();
  void Masolas();
  // Writes the table as CSV (csv true) or HTML to the file; the message box on failure.
  bool Mentes(const QString& fajl, bool csv);

 private:
  void Mentes(bool csv);
  void JeloltekFrissitese();
  void OszlopSzelessegek();

  TNyomkovetesModell* modell_;
};
