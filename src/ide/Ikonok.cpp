/*
 * Supplies command icons from three sources tried in turn: a drawing made here, the desktop's icon
 * theme, then Qt's standard icon. The table links each command name to its theme name and its
 * fallback. The theme has to be settled before icons are requested, because the lookup asks
 * whichever theme is current at that moment. A command that no source covers gets a null icon.
 */
#include "ide/Ikonok.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <iterator>

namespace {

struct TIkonLeiras {
  const char* Nev;
  const char* Tema;                 // freedesktop icon name
  QStyle::StandardPixmap Tartalek;  // Qt's standard icon
  bool VanTartalek;
};

// Rows are searched by name from the top. Where VanTartalek is false, SP_CustomBase merely fills
// the field and is not passed to the style.
const TIkonLeiras kIkonok[] = {
    {"mpUjProjekt", "document-new", QStyle::SP_FileIcon, true},
    {"mpMegnyitas", "document-open", QStyle::SP_DialogOpenButton, true},
    {"mpMentes", "document-save", QStyle::SP_DialogSaveButton, true},
    {"mpMentesMaskent", "document-save-as", QStyle::SP_DialogSaveButton, true},
    {"mpKilepes", "application-exit", QStyle::SP_DialogCloseButton, true},
    {"mpVisszavonas", "edit-undo", QStyle::SP_ArrowBack, true},
    {"mpMegis", "edit-redo", QStyle::SP_ArrowForward, true},
    {"mpKereses", "edit-find", QStyle::SP_FileDialogContentsView, true},
    {"mpKivagas", "edit-cut", QStyle::SP_CustomBase, false},
    {"mpMasolas", "edit-copy", QStyle::SP_CustomBase, false},
    {"mpBeillesztes", "edit-paste", QStyle::SP_CustomBase, false},
    {"mpTorles", "edit-delete", QStyle::SP_TrashIcon, true},
    {"mpMindentKijelol", "edit-select-all", QStyle::SP_CustomBase, false},
    {"mpJobbraLeptet", "format-indent-more", QStyle::SP_ArrowRight, true},
    {"mpBalraLeptet", "format-indent-less", QStyle::SP_ArrowLeft, true},
    {"mpNagyitas", "zoom-in", QStyle::SP_CustomBase, false},
    {"mpKicsinyites", "zoom-out", QStyle::SP_CustomBase, false},
    {"mpSzintaktikaiEllenorzes", "tools-check-spelling", QStyle::SP_DialogApplyButton, true},
    {"mpHibakTorlese", "edit-clear", QStyle::SP_DialogResetButton, true},
    {"mpHibakMegtekintese", "dialog-warning", QStyle::SP_MessageBoxWarning, true},
    {"mpUjSzubrutin", "list-add", QStyle::SP_FileDialogNewFolder, true},
    {"mpSzubrutintorlese", "list-remove", QStyle::SP_TrashIcon, true},
    {"mpSzubSorrend", "view-sort-ascending", QStyle::SP_ArrowUp, true},
    {"mpBeallitasok", "preferences-system", QStyle::SP_FileDialogDetailedView, true},
    {"mpFuttatas", "media-playback-start", QStyle::SP_MediaPlay, true},
    {"mpLepFuttatas", "media-skip-forward", QStyle::SP_MediaSkipForward, true},
    {"mpFutasLeallitasa", "media-playback-stop", QStyle::SP_MediaStop, true},
    {"mpWatch", "system-search", QStyle::SP_FileDialogInfoView, true},
    {"mpTorespont", "media-record", QStyle::SP_DialogNoButton, true},
    {"mpSugo1", "help-browser", QStyle::SP_DialogHelpButton, true},
    {"mpNevjegy", "help-about", QStyle::SP_MessageBoxInformation, true},
};

// The run commands and "Hibakiemelések törlése" in colour: the themes draw
// their media and clear icons light grey, and an enabled command must not look
// like a disabled one.
QIcon FutasIkon(const QString& nev) {
  // One pixmap is drawn for each size, so QIcon can pick a near match instead of scaling a single
  // picture.
  QIcon ikon;
  for (int m : {16, 22, 24, 32, 48}) {
    QPixmap px(m, m);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // All shapes below use a 16 by 16 grid. At m = 32 the factor is 2, so the 10-unit stop square
    // covers 20 pixels and the 0.8 pen becomes 1.6 wide.
    p.scale(m / 16.0, m / 16.0);
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    if (nev == QLatin1String("mpFuttatas")) {
      p.setBrush(QColor(30, 160, 60));
      p.drawPolygon(QPolygonF({{4, 2.5}, {13.5, 8}, {4, 13.5}}));
    } else if (nev == QLatin1String("mpLepFuttatas")) {
      p.setBrush(QColor(40, 110, 210));
      p.drawPolygon(QPolygonF({{2.5, 2.5}, {10, 8}, {2.5, 13.5}}));
      p.drawRect(QRectF(11, 2.5, 2.5, 11));
    } else if (nev == QLatin1String("mpFutasLeallitasa")) {
      p.setBrush(QColor(210, 40, 40));
      p.drawRoundedRect(QRectF(3, 3, 10, 10), 1.5, 1.5);
    } else if (nev == QLatin1String("mpHibakTorlese")) {
      // A red error underline and an eraser over it.
      p.setPen(QPen(QColor(210, 40, 40), 1.6));
      // The y values alternate between 13 and 11.5, which gives the zigzag of an error underline.
      p.drawPolyline(QPolygonF({{1.5, 13}, {3.5, 11.5}, {5.5, 13}, {7.5, 11.5}, {9.5, 13}, {11.5, 11.5}, {14, 13}}));
      p.setPen(QPen(QColor(40, 40, 40), 0.8));
      // The origin moves to (9, 6) and the axes turn 35 degrees anticlockwise, so the eraser can
      // be given as two upright rectangles. They meet at x = 1: the pink part runs from -5 to 1,
      // the blue one from 1 to 5.
      p.translate(9, 6);
      p.rotate(-35);
      p.setBrush(QColor(240, 120, 150));
      p.drawRect(QRectF(-5, -2.5, 6, 5));
      p.setBrush(QColor(70, 120, 220));
      p.drawRect(QRectF(1, -2.5, 4, 5));
    } else if (nev == QLatin1String("mpTorespont")) {
      p.setBrush(QColor(200, 0, 200));
      p.drawEllipse(QRectF(3, 3, 10, 10));
    } else {
      // The null icon tells ParancsIkon to go on to the theme. The first pass of the loop already
      // ends here for a name without a drawing.
      return {};
    }
    // Painting ends before the pixmap is handed over, so the icon does not take a copy of a pixmap
    // still being painted on.
    p.end();
    ikon.addPixmap(px);
  }
  return ikon;
}

}  // namespace

// A theme counts as usable only when it has all three sample icons. The current theme is tested
// after the search paths are extended, since the added folders alone may make it complete.
void IkonTemaBeallitas() {
  static const char* const kProba[] = {"document-new", "media-playback-start", "edit-copy"};
  auto teljes = [] {
    for (const char* n : kProba)
      if (!QIcon::hasThemeIcon(QString::fromLatin1(n))) return false;
    return true;
  };
  // Without a desktop (a bare window manager, offscreen) Qt knows no icon
  // folders; the freedesktop ones are added.
  QStringList utak = QIcon::themeSearchPaths();
  // Folders are appended, so those Qt already knows keep their precedence. Ones already listed or
  // not existing are skipped.
  for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    if (const QString u = QDir(d).filePath(QStringLiteral("icons")); !utak.contains(u) && QFileInfo(u).isDir()) utak << u;
  QIcon::setThemeSearchPaths(utak);
  if (teljes()) return;
  const QString regi = QIcon::themeName();
  QIcon::setThemeName(QStringLiteral("Adwaita"));
  // If Adwaita is incomplete too, the earlier theme name is put back, so a failed attempt does not
  // change the theme.
  if (!teljes()) QIcon::setThemeName(regi);
}

// The drawn icon is tried first, so a theme cannot override it. With stilus null the standard-icon
// step is skipped and the result is a null icon.
QIcon ParancsIkon(const QString& nev, const QStyle* stilus) {
  if (QIcon sajat = FutasIkon(nev); !sajat.isNull()) return sajat;
  for (const TIkonLeiras& i : kIkonok) {
    if (nev != QLatin1String(i.Nev)) continue;
    const QString tema = QString::fromLatin1(i.Tema);
    if (QIcon::hasThemeIcon(tema)) return QIcon::fromTheme(tema);
    return i.VanTartalek && stilus ? stilus->standardIcon(i.Tartalek) : QIcon();
  }
  return {};
}
