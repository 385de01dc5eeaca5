#include "ide/FutasVezerlo.h"

#include <QCoreApplication>
#include <algorithm>

#include "futtatas/Futtato.h"
#include "ide/VektorAllapot.h"

TFutasVezerlo::TFutasVezerlo(TFuttato& f, QObject* parent) : QObject(parent), f_(f) {
  idozito_.setInterval(0);
  connect(&idozito_, &QTimer::timeout, this, &TFutasVezerlo::Szelet);
  // A native call may outlast a slice: the window is kept alive meanwhile
  // (the commands that could change the project are off during a run; the
  // stop command is honoured at once, closing when the slice has returned),
  // and no call is given up for its length.
  f_.NativEletjel = [] {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    VektorAllapotTisztitas();
  };
}

void TFutasVezerlo::Futtatas() {
  if (szeletben_) return;
  szeletVege_ = {};
  if (f_.Futtatas()) {
    idozito_.start();
  } else {
    emit SzeletVege();
    emit Megallt();
  }
}

void TFutasVezerlo::Lepes() {
  if (szeletben_ || idozito_.isActive()) return;
  szeletben_ = true;
  f_.LepesenkentiFuttatas();
  szeletben_ = false;
  emit SzeletVege();
  emit Megallt();
}

void TFutasVezerlo::Leallitas() {
  if (!f_.Fut) return;
  const bool lepesenkent = f_.LepesenkentFut;
  f_.FutasLeallitas();
  // A continuous run stops in its next slice; step mode has stopped already.
  if (lepesenkent) {
    emit SzeletVege();
    emit Megallt();
  } else if (!idozito_.isActive() && !szeletben_) {
    idozito_.start();
  }
}

void TFutasVezerlo::Megallitas() { idozito_.stop(); }

void TFutasVezerlo::Szelet() {
  if (szeletben_) return;
  if (!f_.Fut || f_.LepesenkentFut) {
    idozito_.stop();
    emit SzeletVege();
    emit Megallt();
    return;
  }
  // Not fired while the slice runs (a modal dialog would spin it).
  idozito_.stop();
  szeletben_ = true;
  ++szeletSzam_;
  using Ora = std::chrono::steady_clock;
  const Ora::time_point kezdet = Ora::now();
  Ora::duration hossz = SzeletHossz;
  if (szeletVege_ != Ora::time_point{}) hossz = std::clamp<Ora::duration>(kSzorzo * (kezdet - szeletVege_), SzeletHossz, MaxSzeletHossz);
  VektorAllapotTisztitas();  // the event loop ran the window's work
  TMegallas m = f_.FutasSzelet(kezdet + hossz);
  szeletVege_ = Ora::now();
  szeletben_ = false;
  if (m == TMegallas::Hatarido) idozito_.start();
  emit SzeletVege();
  if (m != TMegallas::Hatarido) emit Megallt();
}
