#include "projekt/Projekt.h"

#include "adat/Konstans.h"
#include "adat/Tipus.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "kifejezes/GyorsKif.h"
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

// ---- TTablazat ---------------------------------------------------------------

TTablazat::TTablazat() { Alaphelyzet(); }

void TTablazat::Alaphelyzet() {
  Sorok.clear();
  Sorok.push_back({"Funkció", "Azonosító", "Típus", "Jelleg", "Hiba"});
  Sorok.push_back({});
  HibaOszlop = false;
}

bool TTablazat::UresSor(int sor) const {
  for (int o = toFunkcio; o <= toJelleg; ++o)
    if (!Sorok[sor][o].empty()) return false;
  return true;
}

void TTablazat::UresSorBiztositas() {
  if (Sorok.size() < 2 || !UresSor(RowCount() - 1)) Sorok.push_back({});
}

// ---- TModul ---------------------------------------------------------------------

TModul::TModul() = default;
TModul::~TModul() = default;
TModul::TModul(TModul&&) noexcept = default;
TModul& TModul::operator=(TModul&&) noexcept = default;

void TModul::ListakTorlese() {
  Valtozok.Clear();
  ValtHibak.clear();
  UtHibak.clear();
  UtUzenetek.clear();
  Utasitasok.Clear();
}

// ---- TProjekt -------------------------------------------------------------------

TProjekt::TProjekt(TFelulet& felulet, TBeallRec beall) : TKornyezet(felulet, std::move(beall)) {
  Modulok.emplace_back();
  KonstansokAlaphelyzet();
  KonstKifKiertekeloTelepites(*this);
  GyorsKif = std::make_unique<TGyorsKiertekelo>();
}

TProjekt::~TProjekt() = default;

TSzubrutinFejRec* TProjekt::SzubrutinFejRec(int k) const { return SzubrutinFejUtasitas(k); }

TSzubrutinFejUtasitas* TProjekt::SzubrutinFejUtasitas(int k) const {
  if (k <= 0 || k >= ModulDb()) return nullptr;
  const TLista<TUtasitas>& u = Modulok[k].Utasitasok;
  if (u.Ures()) return nullptr;
  return dynamic_cast<TSzubrutinFejUtasitas*>(u.Obj(0));
}

std::string TProjekt::ModulNev(int m) const {
  if (m == 0) return "Főprogram";
  return BelsoToUtf8(Szubrutinok.Kulcs(m - 1));
}

void TProjekt::KonstansokAlaphelyzet() {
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

bool TProjekt::DinTombHosszEgyezes() const {
  // The five lists live in one record per module, so their counts agree by
  // construction; what can still go wrong is the module count itself.
  return !Modulok.empty();
}

void TProjekt::ModulListakTorlese() {
  for (auto& m : Modulok) m.ListakTorlese();
}

void TProjekt::ModulokSzamaBeallit(int n, bool torol) {
  if (!DinTombHosszEgyezes())
    Ejnye(B("A dinamikus tömbök nem egyforma méretűek (DinTombHosszEgyezes)!"));
  if (n < 1) n = 1;
  while (ModulDb() < n) Modulok.emplace_back();
  while (ModulDb() > n) Modulok.pop_back();
  if (torol) ModulListakTorlese();
}

void TProjekt::ModulTorles(int k, bool torol) {
  if (!DinTombHosszEgyezes())
    Ejnye(B("A dinamikus tömbök nem egyforma méretűek (DinTombHosszEgyezes)!"));
  if (k >= 0 && k < ModulDb() && ModulDb() > 1) Modulok.erase(Modulok.begin() + k);
  if (torol) ModulListakTorlese();
}

void TProjekt::ModositasJelzes(bool modositott) {
  VoltMod = modositott;
  VoltSzintEll = false;
  VoltSzintHiba = false;
  Felulet.AllapotValtozott();
}

void TProjekt::HibakiemelesTorles() {
  VoltSzintEll = false;
  VoltSzintHiba = false;
  for (auto& m : Modulok) m.Tablazat.HibaOszlop = false;
  Felulet.AllapotValtozott();
}

void TProjekt::EllenorzesKiemelesTorles() {
  VoltUzenet = false;
  HibakiemelesTorles();
}

bool TProjekt::UtasitasKezdodik(int m, int sor) const {
  if (m < 0 || m >= ModulDb() || sor < 0) return false;
  return Modulok[m].Utasitasok.Keres(std::to_string(sor)) != nullptr;
}

std::optional<bool> TProjekt::TorespontValtas(int m, int sor) {
  if (m < 0 || m >= ModulDb() || sor < 0) return std::nullopt;
  TUtasitas* u = Modulok[m].Utasitasok.Keres(std::to_string(sor));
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

void TProjekt::TorespontokAlkalmazasa() {
  for (int m = 0; m < ModulDb(); ++m)
    for (auto& e : Modulok[m].Utasitasok)
      if (e.Obj) e.Obj->Torespont = Torespontok.Van(m, e.Obj->Sor);
}

void TProjekt::ProjektKezdes() {
  if (VoltSzintHiba) HibakiemelesTorles();
  KonstansSzoveg.clear();
  TipusSzoveg.clear();
  Fo().Kod.clear();
  Fo().Tablazat.Alaphelyzet();
  while (ModulDb() > 1) SzubrutinTorles(ModulDb() - 1);
  if (ModulDb() != 1 || Szubrutinok.Count() != 0)
    Ejnye(Fmt(B("A projekt kezdésekor nem egy modul maradt (%d)!"), ModulDb()));
  KonstansokAlaphelyzet();
  Tipusok.Clear();
  Fo().Valtozok.Clear();
  ModositasJelzes(false);
}

void TProjekt::UjProjekt(bool kerdez) {
  if (kerdez && MentesKerdes(*this) == TValasz::Megse) return;
  ++ProjektDb;
  AktProjekt = "Projekt" + std::to_string(ProjektDb);
  ProjektKezdes();
}

void TProjekt::UjSzubrutin(const std::string& azon, bool dialogbol) {
  Szubrutinok.Add(azon);
  ModulokSzamaBeallit(ModulDb() + 1, true);
  if (dialogbol) Modulok.back().Kod = {BelsoToUtf8(azon) + "()"};
  ModositasJelzes(true);
}

void TProjekt::SzubrutinTorles(int k) {
  // The module numbers of the breakpoints would shift.
  if (VoltSzintEll) TorespontokTorlese();
  if (k < 1 || k > Szubrutinok.Count()) {
    Ejnye(Fmt(B("Rossz a törlendő szubrutin sorszáma (%d)!"), k));
    return;
  }
  Szubrutinok.Delete(k - 1);
  ModulTorles(k, true);
  ModositasJelzes(true);
}

void TProjekt::SzubrutinokSorrendje(const std::vector<std::string>& uj) {
  std::vector<std::string> regi;
  for (const auto& e : Szubrutinok) regi.push_back(e.Kulcs);
  if (uj.size() != regi.size()) {
    ValtozokIgazit(regi, uj);  // reports the count mismatch
    return;
  }
  // Move the texts (the pages) to the new order, then the variable lists.
  std::vector<TModul> ujModulok;
  ujModulok.emplace_back(std::move(Modulok[0]));
  for (const auto& azon : uj) {
    int i = Szubrutinok.IndexOf(azon);
    TModul m;
    if (i >= 0) {
      m.Tablazat = std::move(Modulok[i + 1].Tablazat);
      m.Kod = std::move(Modulok[i + 1].Kod);
    }
    ujModulok.push_back(std::move(m));
  }
  // The variable lists stay in place here; ValtozokIgazit moves them.
  for (int i = 0; i < static_cast<int>(ujModulok.size()); ++i) {
    if (i > 0) ujModulok[i].Valtozok = std::move(Modulok[i].Valtozok);
  }
  Modulok = std::move(ujModulok);
  Szubrutinok.Clear();
  for (const auto& azon : uj) Szubrutinok.Add(azon);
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
  std::vector<TLista<TValtozo>> regiListak;
  for (auto& m : Modulok) regiListak.push_back(std::move(m.Valtozok));
  for (int j = 0; j <= c; ++j) Modulok[j].Valtozok = std::move(regiListak[p[j]]);
}

