#pragma once
// "Exportálás" → "Python 3..." / "C++...": the checked project as a program
// of a real language, saved where the user chooses.
#include "exportalas/Exportalas.h"

class QWidget;
class TProjekt;

// p was checked without errors. Exports it, asks for the file (beside the
// project, named after it) and writes it; a failure is shown in a message box.
void KodExportMentes(QWidget* szulo, const TProjekt& p, TExportNyelv nyelv);
