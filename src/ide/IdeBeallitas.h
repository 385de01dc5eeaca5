#pragma once
// The IDE's own preferences that the settings record (a fixed 112-byte file
// format) has no room for. They live in "Brevio.ini" in the per-user
// configuration folder.
//
// The folder the open and save dialogs start in: an installed program's
// folder is not writable and holds no projects of the user's, so it is never
// offered. The folder named on the command line wins, else the folder used
// last, else the user's documents folder.
#include <QString>
#include <QStringList>

// The start folder; elsoArg is the first command-line argument (used when it
// names an existing folder).
QString KezdoMappa(const QString& elsoArg);
// Remembers the folder of the last opened or saved project for the next start.
void UtolsoMappaMentes(const QString& mappa);

// The recent projects of "Fájl → Legutóbbi projektek", the last opened or
// saved first, at most kLegutobbiDb of them (absolute paths).
inline constexpr int kLegutobbiDb = 8;
QStringList LegutobbiProjektek();
void LegutobbiProjektHozzaadas(const QString& fajl);
void LegutobbiProjektTorles(const QString& fajl);

// Messages that only confirm success ("Szintaktikailag helyes a projekt!",
// "A futás befejeződött!") go to the status bar instead of a box. Off by default.
bool SikerUzenetAllapotsorban();
void SikerUzenetAllapotsorbanBeallit(bool be);
// Whether a message (UTF-8 display text) is one of those confirmations.
bool SikerUzenet(const QString& szoveg);
