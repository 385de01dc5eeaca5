/*
 * Resets a statement's records on arrival and evaluates them one by one, moving the index on only
 * when a record has its value.
 */
#include "futtatas/UtasitasHaladas.h"

#include "futtatas/Futtato.h"
#include "utasitas/Utasitas.h"

bool Erkezes(TUtasitas& u, std::span<TKifRek> rekordok, int* aktIndex) {
  if (!u.ElsoVegrehajtas) return false;
  u.ElsoVegrehajtas = false;
  for (TKifRek& r : rekordok) KifRekAlaphelyzet(r);
  if (aktIndex) *aktIndex = 1;
  return true;
}

bool RekordKiertekeles(TFuttato& f, std::span<TKifRek> rekordok, int& aktIndex, bool kifKelle, std::string& hiba) {
  // Callers keep aktIndex within 1 and rekordok.size().
  TKifRek& r = rekordok[static_cast<size_t>(aktIndex - 1)];
  hiba = f.KifRekKiertekeles(kifKelle, r);
  if (!hiba.empty() || !r.Kiertekelt) return false;
  ++aktIndex;
  return true;
}
