#pragma once
// The file commands of the main window: "Új projekt", "Megnyitás...",
// "Mentés", "Mentés másként..." and the save question before closing. The file
// dialogs start in the project's folder with the filter "Szövegfájlok"
// (*.txt); the checks and the reading and writing are the core's.
#include <QString>
#include <functional>

class QWidget;
class TKeretForm;

// The file dialog (mentes: the save dialog): the chosen path, empty when
// cancelled. Tests and the screenshot tool replace it through the hook.
QString ProjektFajlValasztas(QWidget* szulo, bool mentes, const QString& mappa, const QString& javasolt);
std::function<QString(bool mentes, const QString& mappa, const QString& javasolt)>& ProjektFajlHorog();

void UjProjektParancs(TKeretForm& k);
void MegnyitasParancs(TKeretForm& k);
// Opens the file without a dialog (after the save question); false when it failed.
bool ProjektMegnyitas(TKeretForm& k, const QString& utvonal);
void MentesParancs(TKeretForm& k);
void MentesMaskentParancs(TKeretForm& k);
// The save question before closing: false when the answer was "Mégse".
bool BezarasEngedelyezett(TKeretForm& k);
