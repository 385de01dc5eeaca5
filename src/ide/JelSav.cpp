/*
 * Paints one sign beside each marked line that is in view. The column stores no marks of its own:
 * every repaint asks the editor for the scroll position, the mark of each line and the colours. It
 * therefore has to be repainted whenever one of these changes.
 */
#include "ide/JelSav.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>

#include "ide/Kiemeles.h"
#include "ide/Szerkeszto.h"

TJelSav::TJelSav(TSzerkeszto& szerkeszto) : QWidget(&szerkeszto), sz_(szerkeszto) {
  setObjectName("JelSav");
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// The width follows the editor's font: a height of 16 pixels gives a column of 20.
int TJelSav::Szelesseg() const { return sz_.fontMetrics().height() + 4; }

void TJelSav::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  p.setRenderHint(QPainter::Antialiasing);
  const QTextDocument* doc = sz_.document();
  QAbstractTextDocumentLayout* l = doc->documentLayout();
  const int eltolas = sz_.verticalScrollBar()->value();
  // Both y values are relative to the editor, so the difference is the viewport's top in this
  // widget's coordinates.
  const int fent = sz_.viewport()->y() - y();
  const TBeallRec& beall = sz_.Beallitasok();
  // From the first line in view: a long program costs only what shows.
  for (QTextBlock b = sz_.cursorForPosition(QPoint(0, 0)).block(); b.isValid(); b = b.next()) {
    // From document to widget coordinates: a block at 500 with the scroll bar at 480 and fent 0 is
    // drawn at 20.
    const QRectF r = l->blockBoundingRect(b).translated(0, fent - eltolas);
    if (r.bottom() < 0) continue;
    if (r.top() > height()) break;
    const TSorJel jel = sz_.SorJel(b.blockNumber());
    if (jel == TSorJel::Nincs) continue;
    // A square of the line's height, centred in the column.
    const double m = std::min<double>(r.height(), width()) - 4;
    // With a line height of 16 and a width of 20, m is 12: the sign starts 4 pixels from the left
    // and 2 below the line's top.
    const QRectF n((width() - m) / 2, r.top() + (r.height() - m) / 2, m, m);
    switch (jel) {
      case TSorJel::Hiba: {
        // A red disc with an exclamation mark.
        p.setPen(Qt::NoPen);
        p.setBrush(KiemelesSzin(beall.Szinek[ssHibasSor]));
        p.drawEllipse(n);
        // The stroke grows with the sign but stays at least 1.5 wide: m = 14 gives 2.
        p.setPen(QPen(Qt::white, std::max(1.5, m / 7)));
        p.drawLine(QPointF(n.center().x(), n.top() + m * 0.22), QPointF(n.center().x(), n.top() + m * 0.58));
        p.drawPoint(QPointF(n.center().x(), n.top() + m * 0.76));
        break;
      }
      case TSorJel::Torespont:
        // The breakpoint's dot.
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.setBrush(KiemelesSzin(beall.Szinek[ssTorespont]));
        // Shrunk by a pixel on each side so that the outline stays inside the square.
        p.drawEllipse(n.adjusted(1, 1, -1, -1));
        break;
      case TSorJel::Nyomkovetes: {
        // An arrow at the statement about to run.
        QPainterPath nyil;
        // The shaft takes the middle 40 percent of the height; the head spans the full height from
        // the centre to the right edge.
        nyil.moveTo(n.left() + 1, n.top() + m * 0.3);
        nyil.lineTo(n.center().x(), n.top() + m * 0.3);
        nyil.lineTo(n.center().x(), n.top());
        nyil.lineTo(n.right(), n.center().y());
        nyil.lineTo(n.center().x(), n.bottom());
        nyil.lineTo(n.center().x(), n.top() + m * 0.7);
        nyil.lineTo(n.left() + 1, n.top() + m * 0.7);
        nyil.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(KiemelesSzin(beall.Szinek[ssNyomkovetes]));
        p.drawPath(nyil);
        break;
      }
      case TSorJel::Nincs: break;
    }
  }
}
