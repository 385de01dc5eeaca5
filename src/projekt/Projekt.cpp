/*
 * Keeps the source's and the program's module lists parallel while modules are added, deleted,
 * filled or reordered, and drops check results that a change outdates. Module 0 is the main
 * program and module k belongs to entry k - 1 of Program.Szubrutinok, so operations on subroutines
 * update that name list too. ModulokSzamaBeallit and ModulTorles touch only the module lists; the
 * names and the call of ModositasJelzes are their callers' task. Breakpoints live twice, in the
 * set Torespontok and as flags on the statements; TorespontokAlkalmazasa copies the set to the
 * flags.
 */
#include "projekt/Projekt.h"

#include "adat/Tipus.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "utasitas/Utasitas.h"

// beall is moved into Program, so the encoding choice is read back from Program.Beall.
TProjekt::TProjekt(TFelulet& felulet, TBeallRec beall) : Felulet(felulet), Program(felulet, std::move(beall)) {
  // The first project is a new one too.
  Forras.Kodolas = Program.Beall.UjProjektUtf8 ? TKodolas::Utf8 : TKodolas::Cp1250;
}

TProjekt::~TProjekt() = default;

bool TProjekt::DinTombHosszEgyezes() const {
  // Each side keeps its per-module lists in one record, so what can still go
  // wrong is the module count of the two sides.
  return !Program.Modulok.empty() && Forras.ModulDb() == Program.ModulDb();
}

// Grows and shrinks at the end of the lists, so the modules that stay keep their index and texts.
// torol clears the program's lists only.
void TProjekt::ModulokSzamaBeallit(int n, bool torol) {
  if (!DinTombHosszEgyezes())
    Ejnye(B("A dinamikus tömbök nem egyforma méretűek (DinTombHosszEgyezes)!"));
  // Fo() indexes module 0 unchecked, so n = 0 still leaves one module.
  if (n < 1) n = 1;
  while (Program.ModulDb() < n) Program.Modulok.emplace_back();
  while (Program.ModulDb() > n) Program.Modulok.pop_back();
  while (Forras.ModulDb() < n) Forras.Modulok.emplace_back();
  while (Forras.ModulDb() > n) Forras.Modulok.pop_back();
  if (torol) Program.ModulListakTorlese();
}

void TProjekt::ModulTorles(int k, bool torol) {
  if (!DinTombHosszEgyezes())
    Ejnye(B("A dinamikus tömbök nem egyforma méretűek (DinTombHosszEgyezes)!"));
  // The last remaining module is not erased. A k out of range erases nothing, but torol still
  // takes effect below.
  if (k >= 0 && k < ModulDb() && ModulDb() > 1) {
    Program.Modulok.erase(Program.Modulok.begin() + k);
    if (k < Forras.ModulDb()) Forras.Modulok.erase(Forras.Modulok.begin() + k);
  }
  if (torol) Program.ModulListakTorlese();
}

// Passing false also discards the check's result: a freshly opened project is unmodified but
// unchecked.
void TProjekt::ModositasJelzes(bool modositott) {
  Forras.VoltMod = modositott;
  Program.VoltSzintEll = false;
  Program.VoltSzintHiba = false;
  Felulet.AllapotValtozott();
}

// VoltMod stays as it is, since hiding the highlighting is not an edit.
void TProjekt::HibakiemelesTorles() {
  Program.VoltSzintEll = false;
  Program.VoltSzintHiba = false;
  Forras.HibaOszlopokElrejtese();
  Felulet.AllapotValtozott();
}

void TProjekt::EllenorzesKiemelesTorles() {
  Program.VoltUzenet = false;
  HibakiemelesTorles();
}

std::optional<bool> TProjekt::TorespontValtas(int m, int sor) {
  if (m < 0 || m >= ModulDb() || sor < 0) return std::nullopt;
  TUtasitas* u = Program.Modulok[m].Utasitasok.Keres(std::to_string(sor));
  if (!u) return std::nullopt;
  const bool be = !Torespontok.Van(m, sor);
  Torespontok.Beallit(m, sor, be);
  u->Torespont = be;
  return be;
}

void TProjekt::TorespontokTorlese() {
  Torespontok.Torles();
  TorespontokAlkalmazasa();
}

// Overwrites the flags in both directions, so after the set is emptied this call clears them.
void TProjekt::TorespontokAlkalmazasa() {
  for (int m = 0; m < ModulDb(); ++m)
    for (auto& e : Program.Modulok[m].Utasitasok)
      if (e.Obj) e.Obj->Torespont = Torespontok.Van(m, e.Obj->Sor);
}

void TProjekt::ProjektKezdes() {
  if (Program.VoltSzintHiba) HibakiemelesTorles();
  Forras.SzovegekTorlese();
  Forras.Kodolas = Program.Beall.UjProjektUtf8 ? TKodolas::Utf8 : TKodolas::Cp1250;
  while (ModulDb() > 1) SzubrutinTorles(ModulDb() - 1);
  if (ModulDb() != 1 || Program.Szubrutinok.Count() != 0)
    Ejnye(Fmt(B("A projekt kezdésekor nem egy modul maradt (%d)!"), ModulDb()));
  Program.KonstansokAlaphelyzet();
  Program.Tipusok.Clear();
  Program.Fo().Valtozok.Clear();
  // Must come last: each SzubrutinTorles above marks the project modified.
  ModositasJelzes(false);
}

void TProjekt::UjProjekt(bool kerdez) {
  // Megse leaves before the counter or the texts change; the other answers go on.
  if (kerdez && MentesKerdes(*this) == TValasz::Megse) return;
  // ProjektDb starts at 1, so the first new project is "Projekt2".
  ++Forras.ProjektDb;
  Forras.AktProjekt = "Projekt" + std::to_string(Forras.ProjektDb);
  ProjektKezdes();
}

void TProjekt::UjSzubrutin(const std::string& azon, bool dialogbol) {
  Program.Szubrutinok.Add(azon);
  ModulokSzamaBeallit(ModulDb() + 1, true);
  if (dialogbol) Forras.Modulok.back().Kod = {BelsoToUtf8(azon) + "()"};
  ModositasJelzes(true);
}

// k is a module number: k = 2 deletes name 1 and module 2. The main program, k = 0, is refused.
void TProjekt::SzubrutinTorles(int k) {
  // The module numbers of the breakpoints would shift.
  if (Program.VoltSzintEll) TorespontokTorlese();
  if (k < 1 || k > Program.Szubrutinok.Count()) {
    Ejnye(Fmt(B("Rossz a törlendő szubrutin sorszáma (%d)!"), k));
    return;
  }
  Program.Szubrutinok.Delete(k - 1);
  ModulTorles(k, true);
  ModositasJelzes(true);
}

// Counts on a single module at the start: three names then give modules 0 to 3, and f's module m
// lands at the same index. f's other fields, such as Kodolas, are not taken over.
void TProjekt::ForrasAtvetel(TForras&& f, const std::vector<std::string>& szubrutinok) {
  // As UjSzubrutin for each, with the module lists cleared once, not once
  // per subroutine.
  for (const auto& azon : szubrutinok) Program.Szubrutinok.Add(azon);
  ModulokSzamaBeallit(ModulDb() + static_cast<int>(szubrutinok.size()), true);
  if (!szubrutinok.empty()) ModositasJelzes(true);
  Forras.KonstansSzoveg = std::move(f.KonstansSzoveg);
  Forras.TipusSzoveg = std::move(f.TipusSzoveg);
  for (int m = 0; m < ModulDb() && m < f.ModulDb(); ++m) Forras.Modulok[m] = std::move(f.Modulok[m]);
}

void TProjekt::SzubrutinokSorrendje(const std::vector<std::string>& uj) {
  std::vector<std::string> regi;
  for (const auto& e : Program.Szubrutinok) regi.push_back(e.Kulcs);
  if (uj.size() != regi.size()) {
    ValtozokIgazit(regi, uj);  // reports the count mismatch
    return;
  }
  // Move the texts (the pages) to the new order, then the variable lists.
  std::vector<TModulForras> ujForras;
  ujForras.push_back(std::move(Forras.Modulok[0]));
  for (const auto& azon : uj) {
    // Searches the old name list, so Szubrutinok may be cleared only after this loop. A name found
    // at index 1 brings Modulok[2]; an unknown one gets an empty page.
    int i = Program.Szubrutinok.IndexOf(azon);
    ujForras.push_back(i >= 0 ? std::move(Forras.Modulok[i + 1]) : TModulForras{});
  }
  Forras.Modulok = std::move(ujForras);
  // The program's other lists are rebuilt by the next check; ValtozokIgazit
  // moves the variable lists.
  std::vector<TModulProgram> ujProgram;
  ujProgram.push_back(std::move(Program.Modulok[0]));
  // The variable lists keep their old order here, because ValtozokIgazit expects them in the order
  // of regi.
  for (int i = 1; i < ModulDb(); ++i) {
    ujProgram.emplace_back();
    ujProgram.back().Valtozok = std::move(Program.Modulok[i].Valtozok);
  }
  Program.Modulok = std::move(ujProgram);
  Program.Szubrutinok.Clear();
  for (const auto& azon : uj) Program.Szubrutinok.Add(azon);
  ValtozokIgazit(regi, uj);
  ModositasJelzes(true);
}

void TProjekt::ValtozokIgazit(const std::vector<std::string>& regi, const std::vector<std::string>& uj) {
  int c = static_cast<int>(regi.size());
  if (regi.size() != uj.size() || c + 1 != ModulDb()) {
    Ejnye(Fmt(B("A ValtozokIgazit-ban nem jók a darabszámok (%d,%d,%d)!"), static_cast<int>(regi.size()),
              static_cast<int>(uj.size()), ModulDb()));
    return;
  }
  // p[i] is the old module whose variables go to new module i. With regi A, B, C and uj C, A, B it
  // becomes 0, 3, 1, 2; p[0] stays 0 for the main program. uj must hold each name once, as a list
  // can be moved only once.
  std::vector<int> p(c + 1, 0);
  for (int i = 1; i <= c; ++i) {
    int j = -1;
    for (int k = 0; k < c; ++k)
      if (AzonosKulcs(regi[k], uj[i - 1])) { j = k; break; }
    if (j < 0) {
      Ejnye(Fmt(B("A ValtozokIgazit-ban hiányzik az azonosító (%s)!"), uj[i - 1]));
      return;
    }
    p[i] = j + 1;
  }
  // All lists are set aside first; moving them directly would overwrite some not yet placed. The
  // returns above come before this, so a reported error leaves the lists untouched.
  std::vector<TLista<TValtozo>> regiListak;
  for (auto& m : Program.Modulok) regiListak.push_back(std::move(m.Valtozok));
  for (int j = 0; j <= c; ++j) Program.Modulok[j].Valtozok = std::move(regiListak[p[j]]);
}
