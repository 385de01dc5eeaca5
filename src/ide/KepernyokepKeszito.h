#pragma once
// The screenshots of the documentation: drives a main window through a sample
// project (open, a check with errors, step mode on a breakpoint, a coloured
// screen, the settings dialog) and saves each view as a PNG.
#include <QString>

// Returns the process exit status (0 when every picture was written).
// hibasProjekt (optional) is checked for the picture of a check with errors.
// tema (optional) names the theme the program runs in: then only the pictures
// at the default size are taken, their names ending in "_" + tema. "sotet"
// without a dark desktop theme puts Fusion with a dark palette in its place.
int KepernyokepekKeszitese(const QString& mappa, const QString& projekt, const QString& hibasProjekt = QString(),
                           const QString& tema = QString());
