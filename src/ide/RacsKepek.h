#pragma once
// Pictures of the data structure grid for the documentation: the grid with its
// popup menu open, and the variable dialog with the array dialog open over it.
#include <QString>
#include <QStringList>

class TProjekt;

// Writes "pmValtozok.png" and "ValtMegad_Tomb.png" into the folder mappa
// (which must exist). The sample rows belong to no module, so p is not
// changed; its declared types and constants fill the choosers. Returns the
// paths written; a picture that could not be saved is missing from the list.
QStringList RacsKepekKeszitese(const QString& mappa, TProjekt& p);
