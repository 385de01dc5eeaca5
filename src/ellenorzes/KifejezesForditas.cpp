/*
 * Walks the statements of each module and stores compiled code in their expression records, with a
 * separate form for records that call own functions. The choice reads SajatFgvDb, so those counts
 * must be set before this runs.
 */
#include "ellenorzes/KifejezesForditas.h"

#include "kifejezes/KodKif.h"
#include "kifejezes/UKifKiert.h"
#include "projekt/Program.h"
#include "utasitas/Utasitas.h"

void KifejezesekForditasa(TProgram& p) {
  for (int m = 0; m < static_cast<int>(p.Modulok.size()); ++m) {
    auto& lista = p.Modulok[static_cast<size_t>(m)].Utasitasok;
    for (int i = 0; i < lista.Count(); ++i) {
      TUtasitas* u = lista.Obj(i);
      if (!u) continue;
      if (auto* e = Mint<TErtekadoUtasitas>(u); e && e->RekordErtekadas) {
        // ValtHiv may be empty, so its first element is taken only when present, and the null is
        // skipped.
        for (TKifRek* r : {&e->KifRek, e->ValtHiv.empty() ? nullptr : &e->ValtHiv[0]}) {
          if (!r) continue;
          r->KodRekord = KodKifRekordForditas(p, r->Kifejezes, m);
          r->KodRekordForditva = true;
        }
      }
      KifRekekBejarasa(*u, [&](TKifRek& r) {
        if (r.Kifejezes.empty()) return;
        // An expression with own-function calls runs only with them.
        if (r.SajatFgvDb > 0) {
          r.KodHivasos = KodKifForditasHivasokkal(p, r.Kifejezes, m);
          r.KodHivasosForditva = true;
        } else {
          r.Kod = KodKifForditas(p, r.Kifejezes, m);
          r.KodForditva = true;
        }
      });
    }
  }
}
