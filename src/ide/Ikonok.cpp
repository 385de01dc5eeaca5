#include "ide/Ikonok.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStyle>
#include <iterator>

namespace {

struct TIkonLeiras {
  const char* Nev;
  const char* Tema;                 // freedesktop icon name
  QStyle::StandardPixmap Tartalek;  // Qt's standard icon
  bool VanTartalek;
};

const TIkonLeiras kIkonok[] = {
    {"mpUjProjekt", "document-new", QStyle::SP_FileIcon, true},
    {"mpMegnyitas", "document-open", QStyle::SP_DialogOpenButton, true},
    {"mpMentes", "document-save", QStyle::SP_DialogSaveButton, true},
    {"mpMentesMaskent", "document-save-as", QStyle::SP_DialogSaveButton, true},
    {"mpKilepes", "application-exit", QStyle::SP_DialogCloseButton, true},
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

}  // namespace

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
  for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    if (const QString u = QDir(d).filePath(QStringLiteral("icons")); !utak.contains(u) && QFileInfo(u).isDir()) utak << u;
  QIcon::setThemeSearchPaths(utak);
  if (teljes()) return;
  const QString regi = QIcon::themeName();
  QIcon::setThemeName(QStringLiteral("Adwaita"));
  if (!teljes()) QIcon::setThemeName(regi);
}

QIcon ParancsIkon(const QString& nev, const QStyle* stilus) {
  for (const TIkonLeiras& i : kIkonok) {
    if (nev != QLatin1String(i.Nev)) continue;
    const QString tema = QString::fromLatin1(i.Tema);
    if (QIcon::hasThemeIcon(tema)) return QIcon::fromTheme(tema);
    return i.VanTartalek && stilus ? stilus->standardIcon(i.Tartalek) : QIcon();
  }
  return {};
}
