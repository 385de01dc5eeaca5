#pragma once
// The trace table of a run, as a desk check is written by hand: after every
// executed statement a row with its step number, module, line and text, and
// the values of the marked variables that changed since the previous row
// (unchanged ones stay empty). The table observes the interpreter's steps; it
// is cleared at the start of every run and stops growing at its row limit
// or at its byte limit (what its rows hold when shown: a marked array that
// changes every step, or a long commented line, makes large rows). A row
// refers to its module's name and its line's text, each kept once per run.
// Texts are UTF-8.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "futtatas/LepesFigyelo.h"

class TProgram;
class TProjekt;

struct TJeloltValtozo {
  int Modul = 0;           // 0: the main program
  std::string Nev;         // internal-coded, as declared
  // The subroutine by its name (internal-coded; empty: the main program), so
  // a mark follows its subroutine when the pages are reordered.
  std::string Szubrutin;
};

struct TNyomkovetesiSor {
  long long Lepes = 0;  // 1-based number of the executed statement; 0 for a note
  int Modul = 0;        // the module's index when the row was made
  int Sor = 0;          // 1-based code line
  unsigned Utasitas = 0;  // the line's text among the table's texts (TNyomkovetesiTabla::Utasitas)
  std::vector<std::string> Ertekek;  // one per marked variable; empty when unchanged
  std::string Megjegyzes;            // a note row (a limit) has only this
};

inline constexpr size_t kNyomkovetesAlapKorlat = 100000;
// The rows' bytes as shown: far beyond any desk check, yet a bound.
inline constexpr size_t kNyomkovetesBajtKorlat = size_t{64} << 20;

class TNyomkovetesiTabla : public TLepesFigyelo {
 public:
  explicit TNyomkovetesiTabla(const TProjekt& p) : p_(p) {}

  // ---- marked variables ---------------------------------------------------
  // False when already marked. Marking or unmarking clears the rows, whose
  // columns would no longer match.
  bool Jeloles(int modul, std::string_view nev);
  void JelolesTorles(int modul, std::string_view nev);
  bool Jelolt(int modul, std::string_view nev) const;
  const std::vector<TJeloltValtozo>& Jeloltek() const { return jeloltek_; }
  bool NincsJelolt() const { return jeloltek_.empty(); }

  // ---- rows -----------------------------------------------------------------
  void Torles();
  void KorlatBeallit(size_t sorok) { korlat_ = sorok; }
  size_t Korlat() const { return korlat_; }
  void BajtKorlatBeallit(size_t bajtok) { bajtKorlat_ = bajtok; }
  // What the rows hold when shown, in bytes (the texts and values).
  size_t Bajtok() const { return bajtok_; }
  const std::vector<TNyomkovetesiSor>& Sorok() const { return sorok_; }
  // A row's module name and statement text (the line as written, without
  // its indentation).
  const std::string& Modul(const TNyomkovetesiSor& s) const;
  const std::string& Utasitas(const TNyomkovetesiSor& s) const;
  bool KorlatElerve() const { return korlatElerve_; }
  // Column captions: "Lépés", "Modul", "Sor", "Utasítás", then each marked
  // variable (NAME, or MODULE:NAME outside the main program).
  std::vector<std::string> Fejlec(const TProjekt& p) const;

  // A row for statement ut of module modul, just executed.
  void SorHozzaadas(const TProjekt& p, int modul, int ut);
  // A new run: no rows, every marked variable as it is now (undefined).
  void UjFutas(const TProjekt& p);

  // ---- export -----------------------------------------------------------------
  // Every cell of the header and the rows, in order; a note row is one cell.
  std::vector<std::vector<std::string>> Cellak(const TProjekt& p) const;
  // RFC 4180: CRLF line ends, fields with a comma, a quote or a line end in
  // quotes with quotes doubled.
  std::string Csv(const TProjekt& p) const;
  // The same, written piece by piece (the rows are never all in one text);
  // false as soon as ir fails.
  bool CsvIras(const TProjekt& p, const std::function<bool(std::string_view)>& ir) const;
  std::string Html(const TProjekt& p) const;
  // Tab-separated, for the clipboard.
  std::string Szoveg(const TProjekt& p) const;

  // ---- observer ---------------------------------------------------------------
  void Elotte(TFuttato& f) override;
  void Utana(TFuttato& f, int modul, int ut, bool hibas) override;

 private:
  std::string ErtekSzoveg(const TProgram& p, const TJeloltValtozo& j) const;
  // The note row that ends the table.
  void Lezaras(std::string megjegyzes);
  // The index of the text of module modul's code line sor (0-based), kept once.
  unsigned UtasitasIndex(const TProjekt& p, int modul, int sor);
  std::vector<std::string> CellaSor(const TNyomkovetesiSor& s) const;
  // The marked variable's module now; -1 when its subroutine is gone.
  int ModulIndex(const TJeloltValtozo& j) const;

  const TProjekt& p_;

  std::vector<TJeloltValtozo> jeloltek_;
  std::vector<TNyomkovetesiSor> sorok_;
  std::vector<std::string> modulNevek_;   // by module index, as the rows were made
  std::vector<std::string> utasitasok_;   // the lines' texts the rows refer to
  std::unordered_map<long long, unsigned> utasitasIndex_;  // (module, line) to its text
  size_t bajtok_ = 0;
  size_t bajtKorlat_ = kNyomkovetesBajtKorlat;
  std::vector<std::string> utolso_;  // last value shown per marked variable
  long long lepes_ = 0;
  size_t korlat_ = kNyomkovetesAlapKorlat;
  bool korlatElerve_ = false;
};

// "NAME" or "MODULE:NAME" (module and name compared ignoring case) to a
// marked variable; the message (UTF-8) when no such variable is declared.
std::string JeloltValtozoFeloldas(const TProjekt& p, std::string_view leiras, TJeloltValtozo& j);
