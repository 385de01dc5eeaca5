#pragma once
// The project text file: writing (Mentes, MentesMaskent) and reading
// (Megnyitas). The file is code page 1250 or UTF-8 (kept as it was opened:
// TForras::Kodolas) with CR LF line ends:
//   "Konstans", "", constants text, ""      (when the text is not blank)
//   "Típus", "", types text, ""             (likewise)
//   main table (table text form), main code
//   "" and, per subroutine, its table, its code and ""
// The IDE shows its file dialogs and then calls these core functions.
#include <string>
#include <vector>

#include "felulet/SzovegKodolas.h"
#include "nyelv/TLista.h"

class TProjekt;
class TForras;

// Saves the project; true when the file was written completely. A name
// without a folder is taken in AktDir. The previous file is replaced only by
// a complete new one.
bool Mentes(TProjekt& p, const std::string& fajlnev, bool mutat);

// "Mentés másként" once its dialog chose utvonal (UTF-8): the extension and
// folder checks, the save, then the project takes the file's name.
bool MentesMaskent(TProjekt& p, const std::string& utvonal);

// Opening once the save question was answered and the dialog chose utvonal:
// checks, reads and parses the file into p. False when it failed (the
// message was shown); a parsing error leaves what was read in place.
bool Megnyitas(TProjekt& p, const std::string& utvonal);

// Reads the file's lines as UTF-8, the file being code page 1250 or UTF-8
// (SorokKodolasa); kodolas receives which. The error text (internal-coded) is
// empty on success; tipp, when given, receives the hint that follows an
// invalid character's message when the file looks like another encoding.
std::string ProjektFajlOlvasas(const std::string& fajlnev, std::vector<std::string>& sorok,
                               TKodolas* kodolas = nullptr, std::string* tipp = nullptr);

struct TFejsor {
  int Sor = -1;      // index of the header line in sorok, -1 when none was found
  std::string Azon;  // the subroutine identifier
  int Poz = 0;       // its 1-based position in the line
  std::string Hiba;  // internal-coded, empty when the header is usable
};

// The header line of the subroutine whose table starts at sorok[kezdet]: the
// first line after the table's closing blank line that is not empty once
// comments are removed.
TFejsor SzubrutinFejsorKeres(const std::vector<std::string>& sorok, int kezdet);

// The lines the source is written as (UTF-8), or the reason it cannot be: the
// first character a project file cannot hold (internal-coded error).
// szubrutinok names modules 1.. in the message.
std::string ProjektSorokba(const TForras& f, const TSzovegLista& szubrutinok, std::vector<std::string>& sorok);
