/*
 * Holds the results of a check in one record per module and answers lookups into them. The
 * constructor creates the main module before anything indexes it and loads the key-name constants.
 * Module numbers count the main program as 0, so subroutine k has its name at Szubrutinok index k
 * - 1, and statements are found by their code-line number as text.
 */
#include "projekt/Program.h"

#include "adat/Konstans.h"
#include "adat/Tipus.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "kifejezes/UKifKiert.h"
#include "utasitas/Utasitas.h"

const std::array<TKulcsKonstans, 28> kKulcsKonstansok = {{
    {"HOME", 36}, {"END", 35},     {"UP", 38},     {"DOWN", 40},    {"LEFT", 37},
    {"RIGHT", 39}, {"PGUP", 33},   {"PGDN", 34},   {"ESC", 27},     {"KILEP", 27},
    {"ENTER", 13}, {"ADATVEG", 13}, {"BSP", 8},    {"TOROL", 8},    {"INSERT", 45},
    {"DELETE", 46}, {"F1", 112},   {"F2", 113},    {"F3", 114},     {"F4", 115},
    {"F5", 116},   {"F6", 117},    {"F7", 118},    {"F8", 119},     {"F9", 120},
    {"F10", 121},  {"F11", 122},   {"F12", 123},
}};

// ---- TModulProgram --------------------------------------------------------------

TModulProgram::TModulProgram() = default;
// Defined here, where the element headers are included, because destroying the owned objects needs
// their complete types.
TModulProgram::~TModulProgram() = default;
TModulProgram::TModulProgram(TModulProgram&&) noexcept = default;
TModulProgram& TModulProgram::operator=(TModulProgram&&) noexcept = default;

void TModulProgram::ListakTorlese() {
  Valtozok.Clear();
  ValtHibak.clear();
  UtHibak.clear();
  UtUzenetek.clear();
  Utasitasok.Clear();
}

// ---- TProgram -------------------------------------------------------------------

TProgram::TProgram(TFelulet& felulet, TBeallRec beall) : TKornyezet(felulet, std::move(beall)) {
  Modulok.emplace_back();
  KonstansokAlaphelyzet();
  KonstKifKiertekeloTelepites(*this);
}

TProgram::~TProgram() = default;

TSzubrutinFejRec* TProgram::SzubrutinFejRec(int k) const { return SzubrutinFejUtasitas(k); }

TSzubrutinFejUtasitas* TProgram::SzubrutinFejUtasitas(int k) const {
  if (k <= 0 || k >= ModulDb()) return nullptr;
  const TLista<TUtasitas>& u = Modulok[k].Utasitasok;
  if (u.Ures()) return nullptr;
  // The header is expected as the first statement; when something else stands there, the cast
  // gives null.
  return dynamic_cast<TSzubrutinFejUtasitas*>(u.Obj(0));
}

std::string TProgram::ModulNev(int m) const {
  if (m == 0) return "Főprogram";
  return BelsoToUtf8(Szubrutinok.Kulcs(m - 1));
}

bool TProgram::UtasitasKezdodik(int m, int sor) const {
  if (m < 0 || m >= ModulDb() || sor < 0) return false;
  return Modulok[m].Utasitasok.Keres(std::to_string(sor)) != nullptr;
}

void TProgram::ModulListakTorlese() {
  for (auto& m : Modulok) m.ListakTorlese();
}

void TProgram::KonstansokAlaphelyzet() {
  // When the entry at index 27 is still F12, the block is taken as intact and only what follows is
  // cut off, which keeps the existing key objects; otherwise the list is rebuilt.
  if (Konstansok.Count() >= kKulcsKonstansDb &&
      AzonosKulcs(Konstansok.Kulcs(kKulcsKonstansDb - 1), kKulcsKonstansok.back().Azon)) {
    Konstansok.Csonkit(kKulcsKonstansDb);
    return;
  }
  Konstansok.Clear();
  for (const auto& k : kKulcsKonstansok) {
    std::string ertek = Fmt("#%d", k.Kod);
    Konstansok.Add(k.Azon, std::make_unique<TKarakterKonstans>(k.Azon, ertek, ertek));
  }
}
