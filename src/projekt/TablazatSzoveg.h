#pragma once
// The text form of a data structure table, used by the project file and by
// the table's clipboard commands: a header line with the column titles, a line
// of underscores, one line per grid row with the four cells padded to their
// column widths, and an empty line. Lines are UTF-8; widths count characters.
#include <string>
#include <vector>

class TTablazat;

// Appends the table text form of t to sorok.
void TablazatSzovegbe(const TTablazat& t, std::vector<std::string>& sorok);

struct TTablazatOlvasas {
  std::string Hiba;  // internal-coded, empty when the table was read
  // The first line after the table (its closing blank line, or sorok.size()
  // when the table runs to the end); on error the offending line.
  int Index = 0;
};

// Reads the table whose header line is sorok[s] into t. The table is reset
// first unless hozzafuz is set (the clipboard paste appends to the rows there
// are). Rows read before an error stay in the table.
TTablazatOlvasas TablazatSzovegbol(const std::vector<std::string>& sorok, TTablazat& t, int s,
                                   bool hozzafuz = false);
