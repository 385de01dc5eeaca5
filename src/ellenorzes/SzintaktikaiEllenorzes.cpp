/*
 * Runs the whole check of a project as one fixed sequence, from the constants to the code lines of
 * the last module. The stages share one TSzintEllJelzok: after an error the later ones still run
 * and record their own errors, but block linking, name collection and expression compilation are
 * left out. The order carries data: the variables must exist before the headers that refer to
 * them, and function result types must be set before code lines that call the functions are
 * compiled. SzintaktikaiEllenorzes is the way in and also handles running out of memory.
 */
#include "ellenorzes/SzintaktikaiEllenorzes.h"

#include <memory>
#include <new>
#include <string_view>

#include "adat/Valtozo.h"
#include "felulet/DebugNaplo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "kifejezes/UKifKiert.h"
#include "ellenorzes/Deklaracio.h"
#include "ellenorzes/KifejezesForditas.h"
#include "ellenorzes/SzubrutinFej.h"
#include "nyelv/HivasKereso.h"
#include "nyelv/USeged.h"
#include "projekt/Projekt.h"
#include "utasitas/UKovUtBeall.h"
#include "utasitas/UtSzintEll.h"
#include "utasitas/Utasitas.h"

namespace {

// Serves a single check. Nothing in this class clears Jelzok, so a second Futtatas on the same
// object would start with the errors of the first.
class TSzintEll {
 public:
  TSzintEll(TProjekt& p, bool automatikus) : P(p), Automatikus(automatikus) {}
  void Futtatas(std::optional<TSzintEllEredmeny>* eredmeny);

 private:
  void Naplo(std::string_view utf8) { DebugNaploIras(P.Felulet, P.DebugFajl, B(utf8)); }
  void ListakKezdoerteke();
  void ForraskodEllenorzes(int m);
  int ElsoForditandoSor(int m);
  void ValtAzonKigyujt();

  TProjekt& P;
  bool Automatikus;
  TSzintEllJelzok Jelzok;
  THivasKereso SajatFgvek;
};

void TSzintEll::Futtatas(std::optional<TSzintEllEredmeny>* eredmeny) {
  Naplo("SzintEll - Begin");
  // The flag still holds the outcome of the previous check here; it is overwritten only after the
  // last module is done.
  if (P.Program.VoltSzintHiba)
    Ejnye(B("Hibakiemelések mellett indult a szintaktikai ellenőrzés (SzintaktikaiEllenorzes)!"));

  // The marks of an earlier check go; the stages below set them anew.
  P.Forras.HibaOszlopokElrejtese();
  Naplo("SzintEll - HibaKiemelesekLevetele kész");

  KonstansokEllenorzese(P, Jelzok);
  Naplo("SzintEll - Konstansok ellenőrzése kész");
  // The editors colour the lines with an entry in KonstHibak and TipusHibak
  // themselves once the check has finished (AllapotValtozott).
  Naplo("SzintEll - SzinKiemeles kész");
  P.Felulet.FigyeloFaFrissites(TFaFrissites::KonstFaKeszit);
  Naplo("SzintEll - KonstFaKeszit kész");

  TipusokEllenorzese(P, Jelzok);
  Naplo("SzintEll - Típusok ellenőrzése kész");
  Naplo("SzintEll - SzinKiemeles kész");

  ValtozokEllenorzese(P, Jelzok);
  Naplo("SzintEll - Változók ellenőrzése kész");

  // Breakpoints belong to statements, which are rebuilt below.
  P.TorespontokTorlese();
  Naplo("SzintEll - TorespontKiemLeveszMind kész");

  // Must run before the header stage, which adds the header statements to these lists and writes
  // its errors by line index.
  ListakKezdoerteke();
  Naplo("SzintEll - A listák kezdőértékei kész");

  SzubFejekSzintEll(P, Jelzok);
  Naplo("SzintEll - SzubFejekSzintEll kész");
  // Needs the header statements of the stage before it, and settles Eljaras in them, which the
  // kind check after it branches on.
  SajatFuggvenyekTipusMeghatarozasa(P, Jelzok);
  Naplo("SzintEll - SajatFuggvenyekTipusMeghatarozasa kész");
  SzubValtJellegEllMind(P, Jelzok);
  Naplo("SzintEll - SzubValtJellegEllMind kész");

  // Built only now because SajatFgvMintak picks functions by Eljaras, which the typing stage has
  // just settled.
  SajatFgvek = THivasKereso(SajatFgvMintak(P));
  for (int m = 0; m < P.ModulDb(); ++m) ForraskodEllenorzes(m);
  Naplo("SzintEll - Forráskódok ellenőrzése kész");
  P.TorespontokAlkalmazasa();

  P.Program.VoltSzintEll = true;
  P.Program.VoltSzintHiba = Jelzok.Hiba;
  P.Program.VoltUzenet = Jelzok.Uzenet;

  ValtAzonKigyujt();
  Naplo("SzintEll - ValtAzonKigyujtMind kész");
  if (!Jelzok.Hiba) KifejezesekForditasa(P.Program);
  P.Felulet.FigyeloFaFrissites(TFaFrissites::ValtFaKeszit);
  Naplo("SzintEll - ValtFaKeszit kész");
  // The editors' read-only state and the commands follow the new state.
  P.Felulet.AllapotValtozott();
  Naplo("SzintEll - ModosithatosagBeallit kész");

  // Errors are reported in either mode. Warnings or success are reported only for a check the user
  // started with the jnSzintEllUzenet setting on; otherwise *eredmeny stays as the caller left it.
  if (Jelzok.Hiba || (!Automatikus && P.Program.Beall.Jelolo(jnSzintEllUzenet))) {
    TSzintEllEredmeny e = SzintEllEredmeny(P, Jelzok.Hiba, Jelzok.Uzenet);
    if (eredmeny) *eredmeny = std::move(e);
    else UzenetMutat(P.Felulet, e.Fajta, e.Szoveg);
  }
  Naplo("SzintEll - End");
}

// Both text lists get one empty entry for each source line, so a line index addresses them
// directly: 12 lines give entries 0 to 11.
void TSzintEll::ListakKezdoerteke() {
  for (int i = 0; i < P.ModulDb(); ++i) {
    TModulProgram& m = P.Program.Modulok[i];
    const size_t sorDb = P.Forras.Modulok[i].Kod.size();
    m.Utasitasok.Clear();
    m.UtHibak.assign(sorDb, std::string());
    m.UtUzenetek.assign(sorDb, std::string());
  }
}

// Line 0 in the main program; in a subroutine the line after its header.
int TSzintEll::ElsoForditandoSor(int m) {
  // Module 0 is the main program and has no header; module m above it belongs to entry m - 1 of
  // Szubrutinok.
  if (m == 0) return 0;
  if (const TSzubrutinFejUtasitas* fej = P.Program.SzubrutinFejUtasitas(m)) return fej->Sor + 1;
  // A faulty header has no statement; its line is found the same way the
  // headers stage found it.
  TTalaltSor fejsor = FejsorKereses(P.Forras.Modulok[m].Kod, P.Program.Beall.Behuzas);
  if (fejsor.Index < 0) {
    Ejnye(Fmt(B("A szubrutinnak (%s) nincs meg a fejsora!"), P.Program.Szubrutinok.Kulcs(m - 1)));
    return 0;
  }
  return fejsor.Index + 1;
}

void TSzintEll::ForraskodEllenorzes(int m) {
  TModulProgram& modul = P.Program.Modulok[m];
  TModulForras& forras = P.Forras.Modulok[m];
  const int n = static_cast<int>(forras.Kod.size());
  for (int i = ElsoForditandoSor(m); i < n; ++i) {
    if (forras.Kod[i].empty()) continue;
    TElokeszitettSor e = ForrasKodSorElokeszites(forras.Kod[i], false, true, true, P.Program.Beall.Behuzas);
    if (!e.Hiba.empty()) {
      HibaRogzites(modul.UtHibak, i, e.Hiba, Jelzok);
      continue;
    }
    if (e.Sor.empty()) continue;
    std::unique_ptr<TUtasitas> ut;
    std::string hiba = UtSzintEll(P.Program, e.Sor, m, i, ut);
    if (!hiba.empty()) {
      HibaRogzites(modul.UtHibak, i, hiba, Jelzok);
      continue;
    }
    if (!ut) {
      Ejnye(B("Nem jött létre utasítás (SzintaktikaiEllenorzes)!"));
      continue;
    }
    // UtSzintEll received only the prepared text, so the indentation level is attached here,
    // before the block stage works on the list.
    ut->Melyseg = e.Szint;
    SajatFgvDbBeallitas(SajatFgvek, *ut);
    modul.Utasitasok.Add(std::to_string(i), std::move(ut));
  }

  // Blocks are examined only while the whole check is free of errors.
  bool modulUzenet = false;
  // Jelzok covers the whole check: a first error in a line of module 2 leaves modules 0 and 1
  // linked, but skips the linking of module 2 and of those after it.
  if (!Jelzok.Hiba && !modul.Utasitasok.Ures()) {
    bool vanhiba = false;
    TKovUtBeall(modul.Utasitasok, modul.UtHibak, modul.UtUzenetek).Ellenorzes(vanhiba, modulUzenet);
    if (vanhiba) Jelzok.Hiba = true;
    if (modulUzenet) Jelzok.Uzenet = true;
  }

  // The header and function stages wrote into the same UtHibak, so their errors are marked here
  // too.
  if (Jelzok.Hiba)
    for (int i = 0; i < static_cast<int>(modul.UtHibak.size()); ++i)
      if (!modul.UtHibak[i].empty()) P.Felulet.SorJeloles(m, i, TSorJeloles::Hiba);
  if (modulUzenet)
    for (int i = 0; i < static_cast<int>(modul.UtUzenetek.size()); ++i)
      if (!modul.UtUzenetek[i].empty()) P.Felulet.SorJeloles(m, i, TSorJeloles::Torespont);
}

// After an error ValtAzon is empty, without even an entry for module 0; it may be indexed by
// module only after an error-free check.
void TSzintEll::ValtAzonKigyujt() {
  P.Program.ValtAzon.clear();
  if (Jelzok.Hiba) return;
  P.Program.ValtAzon.resize(P.Program.Modulok.size());
  for (int m = 0; m < P.ModulDb(); ++m)
    for (const auto& v : P.Program.Modulok[m].Valtozok) P.Program.ValtAzon[m].push_back(v.Kulcs);
}

}  // namespace

void SzintaktikaiEllenorzes(TProjekt& p, bool automatikus, std::optional<TSzintEllEredmeny>* eredmeny) {
  // Only std::bad_alloc is handled here; other exceptions pass on to the caller.
  try {
    TSzintEll(p, automatikus).Futtatas(eredmeny);
  } catch (const std::bad_alloc&) {
    // The derived lists may be half built: they go, the texts stay, and the
    // project counts as checked with errors until the next check.
    p.Program.ModulListakTorlese();
    p.Program.Tipusok.Clear();
    p.Program.KonstansokAlaphelyzet();
    p.Program.ValtAzon.clear();
    p.Program.VoltSzintEll = true;
    p.Program.VoltSzintHiba = true;
    UzenetMutat(p.Felulet, uzHiba, B("Nincs elég memória a szintaktikai ellenőrzéshez!"));
  }
}

// Starts at 1 because the main program has no header. A subroutine whose header was refused has no
// record and is left out.
std::vector<std::string> SajatFgvMintak(const TProjekt& p) {
  std::vector<std::string> mintak;
  for (int k = 1; k < p.ModulDb(); ++k) {
    const TSzubrutinFejRec* fej = SzubrutinFej(p.Program, k);
    if (fej && !fej->Eljaras) mintak.push_back(fej->szAzon);
  }
  return mintak;
}

void SajatFgvDbBeallitas(const THivasKereso& fgvek, TUtasitas& u) {
  KifRekekBejarasa(u, [&](TKifRek& r) { r.SajatFgvDb = r.Kifejezes.empty() ? 0 : fgvek.Db(r.Kifejezes); });
}
