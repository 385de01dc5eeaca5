#pragma once
// Drives the interpreter from the window's event loop. A continuous run is a
// series of time slices: a zero-interval timer calls TFuttato::FutasSzelet
// for a while and returns to the event loop, so the window repaints and the
// stop command is honoured after the step in progress. A slice lasts at
// least SzeletHossz; when what the window does between slices (refreshing
// the panes, painting) takes longer, the slices grow with it, up to
// MaxSzeletHossz, so that a run spends no more than about a hundredth of its
// time outside the program. Step mode performs one step per F8 and returns
// at once.
#include <QObject>
#include <QTimer>
#include <chrono>

class TFuttato;

class TFutasVezerlo : public QObject {
  Q_OBJECT

 public:
  explicit TFutasVezerlo(TFuttato& f, QObject* parent = nullptr);

  // F9: starts a run or leaves step mode, then runs in slices.
  void Futtatas();
  // F8: starts a step-mode run or performs one step.
  void Lepes();
  // "Futás leállítása": at once in step mode, after the current step otherwise.
  void Leallitas();
  // Ends the slices without touching the run (the window is closing).
  void Megallitas();

  // A slice is being executed (a modal dialog of a statement may be open).
  bool Szeletben() const { return szeletben_; }
  // Slices are scheduled or one is running.
  bool Folyamatos() const { return idozito_.isActive() || szeletben_; }
  int SzeletSzam() const { return szeletSzam_; }

  // 20 ms: the window still shows a run's progress 50 times a second.
  std::chrono::milliseconds SzeletHossz{20};
  std::chrono::milliseconds MaxSzeletHossz{150};
  static constexpr int kSzorzo = 100;  // a slice at least this many times the pause before it

 signals:
  // A slice returned; while it ran, refreshes were only noted.
  void SzeletVege();
  // The run paused (step mode) or ended.
  void Megallt();

 private slots:
  void Szelet();

 private:
  TFuttato& f_;
  QTimer idozito_;
  bool szeletben_ = false;
  int szeletSzam_ = 0;
  // When the last slice of the run in progress ended (none yet: the epoch).
  std::chrono::steady_clock::time_point szeletVege_{};
};
