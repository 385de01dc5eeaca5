#pragma once
// The 40x80 character screen of a running program: its text, a colour per
// cell and the current writing colour, and the screen statements IR, KIIRAS,
// KARSZIN, NORMALIR, INVERZIR, KEPTORLES and VARAKOZAS. The model is the
// source of truth; every change is mirrored to the user interface
// (TFelulet::KepernyoIras / KepernyoTorles), which only draws.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TFelulet;
class TFuttato;
class TKiiroUtasitas;
class TUtasitas;

inline constexpr int KepMaxSor = 40;
inline constexpr int KepMaxOszl = 80;

// The colours KARSZIN selects, by index (0x00BBGGRR).
inline constexpr std::array<uint32_t, 15> KarSzinPaletta = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF};

class TKepernyo {
 public:
  // A cleared screen; nothing is sent to f yet.
  explicit TKepernyo(TFelulet& f);

  // Clears the screen (40 rows of blanks, every cell black); with fokusz the
  // screen page is brought to the front.
  void KepernyoBeallit(bool fokusz);
  // Writes szoveg (internal codes) into row sor from column oszlop in colour
  // szin and puts the caret after its kurzor-th character. The callers keep
  // 1 <= sor <= 40, 1 <= oszlop <= 80, 0 <= kurzor <= length; anything else is
  // an internal-consistency report and nothing is written. Characters past
  // column 80 are dropped.
  void Kiiras(std::string_view szoveg, int sor, uint32_t szin, int kurzor, int oszlop);

  // Sends row sor (or every row) to the user interface again, one
  // KepernyoIras per run of equal colour; for a view rebuilt from scratch.
  void SorSzinezes(int sor);
  void KepernyoSzinezes();

  // Row sor (1..40): 80 internal-coded characters.
  const std::string& Sor(int sor) const;
  // Colour of the cell (1-based); 0 outside the screen.
  uint32_t Szin(int sor, int oszlop) const;
  // The 40 rows as UTF-8, each of 80 characters and "\n".
  std::string SzovegUtf8() const;

  uint32_t AktSzin = 0;  // the current writing colour, set at every run start
  int KurzorSor = 1;     // the caret: before this cell
  int KurzorOszlop = 1;

 private:
  TFelulet& F;
  std::vector<std::string> Sorok;
  std::array<std::array<uint32_t, KepMaxOszl>, KepMaxSor> KepernyoSzinek{};
};

// The display form of a character (3) or string (5) value text: printable
// characters as they are, every other as "#" and its code. false (with an
// internal-consistency report) for any other type.
bool KepernyoSzoveg(int tip, std::string_view ert, std::string& szoveg);

// IR and KIIRAS: one dispatcher step (one expression per call, the write in
// the call after the last). Returns the run-time error text, empty if none;
// moves to KovUtSsz when complete.
std::string IrKiirasVegrehajtas(TFuttato& f, TKiiroUtasitas& u);

// KARSZIN (TSzinIndexAllitoUtasitas), NORMALIR and INVERZIR
// (TSzinAllitoUtasitas), KEPTORLES (TKepernyoTorlesUtasitas) and VARAKOZAS
// (TVarakozasUtasitas): one dispatcher step. These classes have no common
// base below TUtasitas, hence the parameter type. Any other statement is an
// internal-consistency report.
std::string BeepitettEljarasVegrehajtas(TFuttato& f, TUtasitas& u);
