#pragma once
// The icons of the commands: from the desktop's icon theme (freedesktop names;
// scripts/install-deps installs the Adwaita theme, which is used when the
// current theme has none of them), with Qt's standard icons where the theme
// lacks one. The run commands and the breakpoint are drawn here in colour:
// the themes' media icons are light grey and read as disabled.
#include <QIcon>
#include <QString>

class QStyle;

// Picks an icon theme that has the command icons; call once before ParancsIkon.
void IkonTemaBeallitas();
// The icon of a command by its item name (mpUjProjekt ...); null when none fits.
QIcon ParancsIkon(const QString& nev, const QStyle* stilus);
