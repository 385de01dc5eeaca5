#pragma once
// The dockable panes "Struktogram" and "Folyamatábra": the current module
// drawn as a Nassi-Shneiderman diagram or as a flowchart from the last
// check's statements, with the block
// of the current statement lit while a step-mode run is paused; a click on a
// block shows its line in the code. Zoom (buttons
// and Ctrl+wheel), export as SVG (the core's writer) or PNG, and printing.
// The layout comes from the core, so the pane, the SVG and brevio-cli agree.
#include <QDockWidget>
#include <QFont>
#include <QWidget>

#include "struktogram/StruktogramElrendezes.h"

class QLabel;
class QPainter;
class QPrinter;
class QScrollArea;
class QToolButton;
class TFuttato;
class TProjekt;

// Draws a layout with QPainter; the painter's scale is the zoom.
void StruktogramRajzolas(QPainter& p, const TElrendezes& e, const QFont& betu, const std::vector<TTeglalap>& kiemeles);

// The drawing surface inside the pane's scroll area.
class TStruktogramRajz : public QWidget {
  Q_OBJECT
 public:
  explicit TStruktogramRajz(QWidget* parent = nullptr);
  void Beallit(const TElrendezes& e, std::vector<TTeglalap> kiemeles, double nagyitas);
  QSize sizeHint() const override;
  // The code line of the innermost block at a point of the widget, -1 for none.
  int SorItt(const QPoint& hol) const;

 signals:
  void Gorgetes(int irany);  // Ctrl+wheel: +1 in, -1 out
  void Kattintas(int sor);   // a block was clicked

 protected:
  void paintEvent(QPaintEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  TElrendezes e_;
  std::vector<TTeglalap> kiemeles_;
  double nagyitas_ = 1.0;
};

enum class TDiagramFajta { Struktogram, Folyamatabra };

class TStruktogramPanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit TStruktogramPanel(QWidget* parent = nullptr, TDiagramFajta fajta = TDiagramFajta::Struktogram);
  TDiagramFajta Fajta() const { return fajta_; }

  // Module m of p is to be shown; with f running in step mode and paused in
  // m, its current statement is lit. A hidden pane only notes it.
  void Frissites(const TProjekt& p, const TFuttato* f, int m);
  // +1 zoom in, -1 zoom out, 0 back to 100 %.
  void Nagyitas(int irany);
  // The zoom at which the whole width fits the pane (at most 100 %).
  void Igazitas();
  double Nagyitasi() const { return nagyitas_; }

  // Exports without any dialog; false when the file could not be written.
  bool SvgMentes(const QString& utvonal) const;
  bool PngMentes(const QString& utvonal) const;
  // Prints on a printer already set up (the dialog's, or a PDF file).
  bool Nyomtatas(QPrinter& nyomtato) const;

  // The font the pane lays out with, and its metric.
  static QFont Betu();
  static TMertek Mertek(const QFont& betu);

  const TStruktogram& Struktogram() const { return s_; }
  int Modul() const { return modul_; }
  const TElrendezes& Elrendezes() const { return e_; }
  int KiemeltSor() const { return kiemeltSor_; }

  TStruktogramRajz* Rajz;
  QLabel* Ok;  // why the drawing is partial
  QToolButton* btnNagyit;
  QToolButton* btnKicsinyit;
  QToolButton* btnEredeti;
  QToolButton* btnIgazit;
  QToolButton* btnSvg;
  QToolButton* btnPng;
  QToolButton* btnNyomtat;

 signals:
  // A click on a block: its line is to be shown in the code.
  void Ugras(int modul, int sor);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Ujraepites();
  TElrendezes Elrendezes(const TStruktogram& s, const TMertek& m) const;
  QString Nev() const;  // "Struktogram" or "Folyamatábra"
  void KiemelesFrissites();
  void Megjelenites();
  void NagyitasBeallit(double uj);
  void SvgMentesKerdez();
  void PngMentesKerdez();
  void NyomtatasKerdez();

  TDiagramFajta fajta_;
  const TProjekt* p_ = nullptr;
  const TFuttato* f_ = nullptr;
  int modul_ = 0;
  bool esedekes_ = false;
  bool futasAlatt_ = false;  // built during the run that still goes on
  TStruktogram s_;
  TElrendezes e_;
  TElrendezes kepernyo_;  // e_ without the note the label shows
  int kiemeltSor_ = -1;
  double nagyitas_ = 1.0;
  QScrollArea* gorgeto_;
};
