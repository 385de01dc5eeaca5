#pragma once
// The file commands of the main window: "Új projekt", "Megnyitás...",
// "Mentés", "Mentés másként..." and the save question before closing. The file
// dialogs start in the project's folder with the filter "Szövegfájlok"
// (*.txt); the checks and the reading and writing are the core's.
//
// Two rules keep a student's work safe: a save that failed after the save
// question stops the command that asked (closing, a new project, opening), so
// the unsaved project stays on screen; and "Mentés" writes the file the project
// was opened from or saved as, whatever the case of its name, not a new file
// under the capitalised project name.
#include <QString>
#include <functional>

class QMenu;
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
// Opens the file in place of the open project, after the save question (the
// command line, the recent projects); false when it did not happen.
bool ProjektCsere(TKeretForm& k, const QString& utvonal);
// "Legutóbbi projektek": the submenu lists the recent projects when it opens;
// choosing one opens it after the save question (a file that is gone is
// said and leaves the list).
void LegutobbiMenuBekotes(TKeretForm& k, QMenu& menu);
bool LegutobbiMegnyitas(TKeretForm& k, const QString& utvonal);
void MentesParancs(TKeretForm& k);
void MentesMaskentParancs(TKeretForm& k);
// The one save question before anything replaces the open project (a new
// project, opening, the examples, the recent projects, the command line,
// closing): false when the answer was "Mégse" or the save that "Igen" asked
// for failed. "Igen" writes MentesiFajl.
bool ProjektCsereEngedelyezett(TKeretForm& k);
// The file "Mentés" writes: the project's own file while the project keeps the
// name it was opened or saved under, else AktProjekt + ".txt" in AktDir.
QString MentesiFajl(TKeretForm& k);
