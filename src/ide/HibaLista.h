#pragma once
// The dockable pane "Hibák": every error and warning of the last syntax check
// (and a run-time error) in one list, with its place; a click on an entry
// shows that line or table row. It is filled from the project's error lists,
// so it always agrees with the highlighted lines.
#include <QDockWidget>
#include <vector>

#include <string>

#include "ellenorzes/Tipp.h"

class QTreeWidget;
class TKeretForm;
class TProjekt;
class TFuttato;

// Where an entry points.
struct THibaHely {
  enum TFajta { Konstansok, Tipusok, Racs, Kod } Fajta = Kod;
  int Modul = 0;  // Racs, Kod: the module (0 main program)
  int Sor = 0;    // Konstansok, Tipusok, Kod: 0-based line; Racs: 1-based grid row
  bool operator==(const THibaHely&) const = default;
};

class THibaLista : public QDockWidget {
  Q_OBJECT

 public:
  explicit THibaLista(QWidget* parent = nullptr);

  // The entries of the project's current check (none while no check stands),
  // each with its hint under it (unless the settings turn hints off); f, when
  // given, supplies the run-time error's hint. The view is rebuilt only when
  // they changed.
  void Feltoltes(TProjekt& p, const TFuttato* f = nullptr);
  int Db() const { return static_cast<int>(bejegyzesek_.size()); }
  const THibaHely& Hely(int i) const { return bejegyzesek_[static_cast<size_t>(i)].Hely; }
  const QString& Uzenet(int i) const { return bejegyzesek_[static_cast<size_t>(i)].Szoveg; }
  const QString& Tipp(int i) const { return bejegyzesek_[static_cast<size_t>(i)].Tipp; }

  QTreeWidget* Lista;

 signals:
  // An entry was clicked (or chosen with Enter).
  void Ugras(const THibaHely& hely);
  // F1 or the popup's "Súgó" on an entry: the help of its message is wanted.
  void SugoKell(const QString& uzenet);

 private:
  struct TBejegyzes {
    THibaHely Hely;
    QString Modul, Szoveg, Tipp;
    bool Figyelmeztetes = false;
    bool operator==(const TBejegyzes&) const = default;
  };
  bool eventFilter(QObject* o, QEvent* e) override;
  // Breaks the hint rows into lines that fit the description's column (again
  // when the list's width changes).
  void TippTordeles();
  int tordelesSzelesseg_ = 0;
  bool ujTippek_ = false;

  std::vector<TBejegyzes> bejegyzesek_;
};

// The hint of a message at its place (internal-coded, empty when none): none
// while hints are off or a run is going on (the analyser belongs to the run
// then); the run-time error's hint is the one its run formed (f).
std::string IdeTipp(TProjekt& p, const TFuttato* f, TTippHely hely, int modul, int sor, const std::string& uzenet);

// Shows the place of an entry in the window: the line of a text or code
// editor (its page brought to the front), or the row of a grid.
void HibaHelyMutatas(TKeretForm& k, const THibaHely& h);
