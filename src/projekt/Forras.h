#pragma once
// The source: what the user edits and what the project file holds. The
// constants and types texts, per module a data structure table and the code
// lines (UTF-8 as typed), the project's name and the modified flag. Nothing
// here is derived; the check reads it and builds the program (Program.h).
//
// Who may call it: the editors and the project file read and write it
// freely; adding, deleting or reordering modules goes through the project
// (Projekt.h), which keeps the source's and the program's module lists in
// step.
#include <array>
#include <string>
#include <vector>

#include "felulet/SzovegKodolas.h"

// Columns of a data structure table.
enum TTablaOszlop { toFunkcio = 0, toAzonosito = 1, toTipus = 2, toJelleg = 3, toHiba = 4 };

// A data structure table: row 0 is the header, the last row is always empty.
class TTablazat {
 public:
  using TSor = std::array<std::string, 5>;

  TTablazat();
  // Header row and one empty row.
  void Alaphelyzet();
  int RowCount() const { return static_cast<int>(Sorok.size()); }
  std::string& Cella(int sor, int oszlop) { return Sorok[sor][oszlop]; }
  const std::string& Cella(int sor, int oszlop) const { return Sorok[sor][oszlop]; }
  bool UresSor(int sor) const;
  // Appends an empty row when the last row is not empty.
  void UresSorBiztositas();

  std::vector<TSor> Sorok;
  bool HibaOszlop = false;  // the "Hiba" column is shown
};

// The texts of one module: the main program (index 0) or a subroutine.
struct TModulForras {
  TTablazat Tablazat;
  std::vector<std::string> Kod;  // code lines, UTF-8
};

class TForras {
 public:
  TForras();

  std::vector<std::string> KonstansSzoveg;  // UTF-8 lines
  std::vector<std::string> TipusSzoveg;     // UTF-8 lines
  // Modulok[0] is the main program; the project changes the count.
  std::vector<TModulForras> Modulok;
  std::string AktProjekt = "Projekt1";  // UTF-8
  int ProjektDb = 1;
  bool VoltMod = false;  // changed since the last save or open
  // The project file's encoding: the one it was opened in, for a new project
  // the settings' choice. Saving writes it, and the program's text files too.
  TKodolas Kodolas = TKodolas::Cp1250;

  int ModulDb() const { return static_cast<int>(Modulok.size()); }
  TModulForras& Fo() { return Modulok[0]; }
  const TModulForras& Fo() const { return Modulok[0]; }
  // Empty texts and an empty main table (the module count is the project's).
  void SzovegekTorlese();
  // Hides the "Hiba" column of every table.
  void HibaOszlopokElrejtese();
};
