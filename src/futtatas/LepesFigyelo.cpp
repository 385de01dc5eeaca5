/*
 * Brackets a dispatcher call with its observers and tells whether the statement it worked on is
 * done.
 */
#include "futtatas/LepesFigyelo.h"

#include "futtatas/Futtato.h"
#include "futtatas/Verem.h"

bool UtasitasBefejezodott(const TFuttato& f, int modul, int ut) {
  if (!f.Fut) return true;
  if (f.AktUtKodIndex == modul && f.AktUtIndex == ut) return false;
  const TVeremElem* t = f.Verem ? f.Verem->Teteje() : nullptr;
  // Index 0 in the callee means that it was only just entered.
  const bool felfuggesztve = t && t->SFgv && !t->Befejezett && t->HivoKodIndex == modul && t->HivoUtIndex == ut &&
                             f.AktUtKodIndex == t->HivottKodIndex && f.AktUtIndex == 0;
  return !felfuggesztve;
}

std::string TFuttato::FigyeltLepes() {
  // Saved first, since the call may move on to another statement.
  const int modul = AktUtKodIndex, ut = AktUtIndex;
  for (TLepesFigyelo* l : LepesFigyelok) l->Elotte(*this);
  std::string hiba = UtasitasVegrehajtas();
  for (TLepesFigyelo* l : LepesFigyelok) l->Utana(*this, modul, ut, !hiba.empty());
  return hiba;
}
