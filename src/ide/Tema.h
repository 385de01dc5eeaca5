#pragma once
// The colours of the editors, their marks and the help in the system's theme.
// The settings' colours are made for a light background and are used as they
// are in a light theme; in a dark theme (the palette's base is dark) each is
// mapped to a light tone of the same hue, so the code, the keywords, the
// error and breakpoint lines stay readable and keep their meaning.
#include <QColor>
#include <QPalette>
#include <QString>

// The palette's text background is dark.
bool SotetTema(const QPalette& p);
bool SotetTema();  // the application's palette

// A text colour of the settings in the current theme.
QColor TemaSzin(const QColor& vilagosSzin);
// The trace bar behind the statement about to run, in the hue of szin.
QColor TemaSavHatter(const QColor& szin);
// The help pages' style sheet for the palette.
QString SugoStilus(const QPalette& p);
