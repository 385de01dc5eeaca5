#pragma once
// Keyword and comment highlighting of editor lines, and the line colouring the
// check and the run use. Formats go straight onto the document's characters,
// so any QTextDocument (the editors, the console, the screen) can take them.
#include <QColor>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "felulet/Beallitas.h"

class QTextDocument;
class TSzerkeszto;

// Windows colour value 0x00BBGGRR as a QColor, in the current theme (Tema.h).
QColor KiemelesSzin(uint32_t bgr);

// The block keyword a line begins with (after its leading blanks), as its start
// and length in the line; length 0 when the line gets no bold keyword.
std::pair<int, int> KulcsszoHely(QStringView sor);

// The comment runs of a line, "/*" through the next "*/", each as start and length.
std::vector<std::pair<int, int>> MegjegyzesHelyek(QStringView sor);

// Line operations on a document (line n is block n). Out-of-range lines are ignored.
// The whole line takes the colour; its bold and italic runs stay.
void SorSzinezes(QTextDocument* doc, int sor, const QColor& szin);
// Regular style (neither bold nor italic) and colour 0.
void SorAlapStilus(QTextDocument* doc, int sor, const TBeallRec& beall);
// Reset, then keywords (modes 2 and 3) in bold and comments (modes 1 and 3)
// in italic with colour 4.
void SorKiemelese(QTextDocument* doc, int sor, int mod, const TBeallRec& beall);

// Colours every line of the editor whose entry in the parallel list is not
// empty, and makes the editor read-only. A list of another length gives an
// internal-consistency report and colours nothing; returns false then.
bool SzinKiemeles(TSzerkeszto& szerk, const std::vector<std::string>& lista, int szinIndex);
