#pragma once
// What the tests of the two diagram panes share: the item that shows a pane
// and a pixel of its drawing.
#include <QAction>
#include <QImage>

#include "ide/Keret.h"
#include "ide/StruktogramPanel.h"

// The item of "Végrehajtás" of the given object name that shows a pane.
inline QAction* DiagramMutatas(TKeretForm& k, const char* nev) {
  QAction* a = k.findChild<QAction*>(QString::fromLatin1(nev));
  if (!a) qFatal("no %s", nev);
  return a;
}

// The pixel of the pane's drawing at a layout point, at the current zoom.
inline QColor DiagramKepont(TStruktogramPanel* s, double x, double y) {
  const QImage kep = s->Rajz->grab().toImage();
  const double n = s->Nagyitasi() * kep.devicePixelRatio();
  return kep.pixelColor(static_cast<int>(x * n), static_cast<int>(y * n));
}
