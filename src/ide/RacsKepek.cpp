/*
 * Builds real widgets off a project, shows them, pumps the event loop and grabs their pixels into
 * pixmaps saved as PNG. The first picture sets an open popup menu over a filled sample grid. The
 * second is taken from within a dialog hook, because the array dialog exists only while the click
 * that opens it is being handled.
 */
#include "ide/RacsKepek.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>

#include "ide/MegadKozos.h"
#include "ide/TombMegad.h"
#include "ide/ValtMegad.h"
#include "ide/ValtozokRacs.h"
#include "projekt/Projekt.h"

namespace {

bool Ment(const QPixmap& kep, const QString& utvonal, QStringList& kesz) {
  if (kep.isNull() || !kep.save(utvonal, "PNG")) return false;
  kesz << utvonal;
  return true;
}

// Offscreen there is no window manager: draw a plain frame with the caption.
QPixmap Keretezett(QWidget& ablak) {
  const QPixmap belso = ablak.grab();
  constexpr int kCim = 24;
  // The caption strip takes the top 24 pixels and a one-pixel frame the other sides: a 300x200
  // widget gives 302x225, its content starting at (1, 24).
  QPixmap kep(belso.width() + 2, belso.height() + kCim + 1);
  kep.fill(QColor(210, 214, 222));
  QPainter f(&kep);
  f.drawPixmap(1, kCim, belso);
  f.setPen(QColor(90, 90, 90));
  f.drawRect(0, 0, kep.width() - 1, kep.height() - 1);
  f.setPen(Qt::black);
  f.drawText(QRect(8, 0, kep.width() - 16, kCim), Qt::AlignVCenter | Qt::AlignLeft, ablak.windowTitle());
  return kep;
}

// Handling show and layout events can post further ones, so a single pass may leave the widgets
// unpainted when they are grabbed.
void Varakozas() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace

QStringList RacsKepekKeszitese(const QString& mappa, TProjekt& p) {
  QStringList kesz;
  const QDir dir(mappa);

  {
    // Module -1: the sample grid belongs to no module, so the project's tables stay as they are.
    TValtozokRacs racs(p, -1);
    TTablazat t;
    t.Sorok.resize(1);
    t.Sorok.push_back({"a számok darabszáma", "N", "Egész", "I", ""});
    t.Sorok.push_back({"a számok", "X", "Egydimenziós Valós típusú adatokból álló tömb[100]", "I", ""});
    t.Sorok.push_back({"az összeg", "S", "Valós", "O", ""});
    t.UresSorBiztositas();
    racs.Betoltes(t);
    racs.resize(560, 150);
    racs.show();
    racs.AktSorBeallit(2);
    Varakozas();
    QMenu* menu = racs.PopupMenu();
    racs.MenuAllapotBeallit();
    menu->popup(racs.mapToGlobal(racs.visualItemRect(racs.item(1, 1)).center()));
    Varakozas();
    // The menu is a window of its own: draw it over the grid.
    QPixmap alap = racs.grab();
    QPixmap menuKep = menu->grab();
    // The canvas grows when the menu sticks out: a 560 wide grid and a 400 wide menu placed at x =
    // 200 give 600.
    QPixmap kep(std::max(alap.width(), 200 + menuKep.width()), std::max(alap.height(), 60 + menuKep.height()));
    kep.fill(Qt::white);
    {
      QPainter f(&kep);
      f.drawPixmap(0, 0, alap);
      f.drawPixmap(200, 60, menuKep);
    }
    menu->hide();
    Ment(kep, dir.filePath("pmValtozok.png"), kesz);
  }

  {
    TValtMegadForm valt(p, "a számok", "X", "", "I", true, -1);
    valt.show();
    int i = valt.cbTipus->findText("Tömb");
    if (i >= 0) valt.cbTipus->setCurrentIndex(i);
    Varakozas();
    auto regi = DialogusHorog();
    // The lambda refers to this block's locals, so the former hook must be back in place before
    // the block ends.
    DialogusHorog() = [&](QDialog* d) {
      auto* tomb = qobject_cast<TTombMegadForm*>(d);
      if (!tomb) return false;
      tomb->cbMeret1->setCurrentIndex(99);
      tomb->show();
      Varakozas();
      QPixmap alap = Keretezett(valt);
      QPixmap felso = Keretezett(*tomb);
      QPixmap kep(std::max(alap.width(), 60 + felso.width()), std::max(alap.height(), 60 + felso.height()));
      kep.fill(Qt::white);
      {
        QPainter f(&kep);
        f.drawPixmap(0, 0, alap);
        f.drawPixmap(60, 60, felso);
      }
      Ment(kep, dir.filePath("ValtMegad_Tomb.png"), kesz);
      tomb->reject();
      return true;
    };
    valt.btnTipus->click();
    DialogusHorog() = regi;
    valt.reject();
  }
  return kesz;
}
