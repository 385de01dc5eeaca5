#pragma once
// The sign column at the left of an editor: an error line, a breakpoint and
// the statement about to run get a sign as well as their colour, so the marks
// do not rest on colour alone.
#include <QWidget>

class TSzerkeszto;

// The sign of a line.
enum class TSorJel { Nincs, Hiba, Torespont, Nyomkovetes };

class TJelSav : public QWidget {
  Q_OBJECT
 public:
  explicit TJelSav(TSzerkeszto& szerkeszto);
  // The width the editor leaves for the column.
  int Szelesseg() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TSzerkeszto& sz_;
};
