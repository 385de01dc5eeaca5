#pragma once
// Comparing a program's output with the expected output of a test case, as
// the grading of assignments does, and the line diff shown for a failed
// test.
//
// Module ertekeles, above the run: owns the rules by which an output passes.
// It works on UTF-8 texts only and includes nothing but felulet.
#include <string>
#include <string_view>
#include <vector>

enum class TOsszevetesMod {
  Pontos,      // every line exactly (line ends CR LF or LF and a final line end aside)
  Szokozturo,  // runs of white space count as one; leading and trailing white space and empty lines do not count
  Valos,       // as Szokozturo, and two numbers are equal within the tolerance
};

// "pontos", "szokoz", "valos"; false for any other text.
bool OsszevetesModNevbol(std::string_view nev, TOsszevetesMod& mod);
const char* OsszevetesModNev(TOsszevetesMod mod);

struct TOsszevetes {
  TOsszevetesMod Mod = TOsszevetesMod::Szokozturo;
  // Valos: |kapott - elvart| <= Tures * max(1, |elvart|), so the tolerance is
  // absolute for small numbers and relative for large ones.
  double Tures = 1e-6;
};

struct TOsszevetesEredmeny {
  bool Egyezik = false;
  // The first line that differs (1-based, counted in the compared lines of
  // the expected output) and the two lines as they stand; an empty line
  // past the end of a text.
  int Sor = 0;
  std::string Elvart;
  std::string Kapott;
};

TOsszevetesEredmeny KimenetOsszevetes(std::string_view elvart, std::string_view kapott, const TOsszevetes& o);

// One line of a line diff: in both texts, only in the expected one, or only
// in the actual one.
struct TDiffSor {
  enum Fajta { Azonos, Elvart, Kapott } Tipus = Azonos;
  std::string Szoveg;
};

// The shortest line diff of the two texts (by exact lines) over their first
// maxSor lines each; csonkitva tells when a text had more.
std::vector<TDiffSor> SorDiff(std::string_view elvart, std::string_view kapott, size_t maxSor, bool* csonkitva = nullptr);
