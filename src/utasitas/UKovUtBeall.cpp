#include "utasitas/UKovUtBeall.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "nyelv/USeged.h"
#include "adat/Valtozo.h"
#include "utasitas/Utasitas.h"

namespace {

bool IfVagyElseIf(const TUtasitas* u) { return Ez<TIfUtasitas>(u) || Ez<TElseIfUtasitas>(u); }
bool ElseAg(const TUtasitas* u) { return Ez<TElseIfUtasitas>(u) || Ez<TElseUtasitas>(u); }
// Loops whose body leads back to the head.
bool ElolTesztelo(const TUtasitas* u) { return Ez<TWhileUtasitas>(u) || Ez<TForUtasitas>(u); }

const std::string* CiklusValtozoNev(const TUtasitas* u) {
  // Null for anything but a for, and for a for without a variable. The pointer refers into the
  // statement, so it is valid only as long as that is.
  const TForUtasitas* f = Mint<TForUtasitas>(u);
  return f && f->cv ? &f->cv->Azon : nullptr;
}

}  // namespace

TKovUtBeall::TKovUtBeall(TLista<TUtasitas>& ut, std::vector<std::string>& hibak,
                         std::vector<std::string>& uzenetek)
    : Ut(ut), Hibak(hibak), Uzenetek(uzenetek) {
  if (Ut.Ures() || Hibak.size() < static_cast<size_t>(Ut.Count()) || Hibak.size() != Uzenetek.size())
    Ejnye(B("Nem jó méretek (TKovUtBeall.Create)!"));
  M.reserve(Ut.Count());
  // An empty entry gets level 0 so that indices in M and Ut stay the same.
  for (const auto& e : Ut) M.push_back(e.Obj ? e.Obj->Melyseg : 0);
}

TUtasitas* TKovUtBeall::U(int i) const { return Ut.Obj(i); }

// The message goes to the code line of statement i, not to index i. A line that already has a
// message keeps it, so the order of the checks decides which one the user sees.
void TKovUtBeall::HibaBeir(std::string_view szoveg, int i) {
  const TUtasitas* u = U(i);
  if (!u || u->Sor < 0 || static_cast<size_t>(u->Sor) >= Hibak.size()) return;
  std::string& hely = Hibak[u->Sor];
  if (!Ures(hely)) return;
  hely = szoveg;
  VanHiba = true;
}

void TKovUtBeall::Ellenorzes(bool& vanhiba, bool& vanuzenet) {
  VanHiba = false;
  VanUzenet = false;
  if (N() > 0) {
    SzomszedokKeresese();
    TagolasEll();
    ParositasEll();
    if (!VanHiba) ForValtozoEll();
    if (!VanHiba) KovUtSszBeallitas();
  }
  vanhiba = VanHiba;
  vanuzenet = VanUzenet;
}

// ---- neighbours -------------------------------------------------------------------------

void TKovUtBeall::SzomszedokKeresese() {
  const int n = N();
  for (auto* v : {&KovAzonos, &ElozoAzonos, &ElozoSekelyebb, &EgySzinttelFeljebb, &UntilHely, &RepeatHely})
    v->assign(static_cast<size_t>(n), -1);
  ElseIfElott.assign(static_cast<size_t>(n) + 1, 0);
  int legmelyebb = 0;
  for (int m : M) legmelyebb = std::max(legmelyebb, m);
  std::vector<int> utolsoSzinten(static_cast<size_t>(legmelyebb) + 1, -1);
  // The open statements, shallower to deeper: each is waiting for its next
  // one of the same depth.
  std::vector<int> nyitott;
  for (int i = 0; i < n; ++i) {
    while (!nyitott.empty() && M[nyitott.back()] > M[i]) nyitott.pop_back();
    if (!nyitott.empty() && M[nyitott.back()] == M[i]) {
      ElozoAzonos[i] = nyitott.back();
      KovAzonos[nyitott.back()] = i;
      nyitott.pop_back();
    }
    ElozoSekelyebb[i] = nyitott.empty() ? -1 : nyitott.back();
    nyitott.push_back(i);
    if (M[i] >= 1) EgySzinttelFeljebb[i] = utolsoSzinten[M[i] - 1];
    utolsoSzinten[std::max(M[i], 0)] = i;
    ElseIfElott[i + 1] = ElseIfElott[i] + (Ez<TElseIfUtasitas>(U(i)) ? 1 : 0);
    if (const int e = ElozoAzonos[i]; e >= 0) RepeatHely[i] = Ez<TRepeatUtasitas>(U(e)) ? e : RepeatHely[e];
  }
  for (int i = n - 1; i >= 0; --i)
    if (const int k = KovAzonos[i]; k >= 0) UntilHely[i] = Ez<TUntilUtasitas>(U(k)) ? k : UntilHely[k];
}

// ---- indentation --------------------------------------------------------------------

void TKovUtBeall::TagolasEll() {
  static const std::string kElso = B("Az első utasítás nem lehet beljebb!");
  static const std::string kTulNagy = B("Túl nagy behúzás!");
  static const std::string kNemBeljebb = B("Az előző utasításhoz képest nem lehet beljebb!");
  static const std::string kCiklusmag = B("Hiányzik a ciklusmag vagy hibás tagolás!");
  static const std::string kAg = B("Hiányzik a feltételhez tartozó ág vagy hibás tagolás!");
  static const std::string kReturnUtolso = B("A return utasítás csak az utolsó utasítás lehet!");
  static const std::string kReturnBeljebb = B("A return utasítás nem lehet beljebb!");

  const int n = N();
  if (M[0] > 0) HibaBeir(kElso, 0);
  for (int i = 1; i < n; ++i) {
    const TUtasitas* p = U(i - 1);
    if (M[i] > M[i - 1] + 1) HibaBeir(kTulNagy, i);
    // An until closes its loop and opens nothing: a deeper statement after it
    // has no block to stand in (the links would find none).
    if (M[i] == M[i - 1] + 1 && (EgyszeruUtasitas(p) || Ez<TUntilUtasitas>(p))) HibaBeir(kNemBeljebb, i);
    if (M[i] != M[i - 1] + 1) {
      if (CiklusFej(p)) HibaBeir(kCiklusmag, i);
      else if (SzelekcioUtasitas(p)) HibaBeir(kAg, i);
    }
    if (Ez<TReturnUtasitas>(p)) HibaBeir(kReturnUtolso, i - 1);
  }
  const int l = n - 1;
  const TUtasitas* u = U(l);
  if (Ez<TReturnUtasitas>(u) && M[l] > 0) HibaBeir(kReturnBeljebb, l);
  else if (CiklusFej(u)) HibaBeir(kCiklusmag, l);
  else if (SzelekcioUtasitas(u)) HibaBeir(kAg, l);
}

// ---- pairing ----------------------------------------------------------------------------

// Whether the else branch i has its if before it: the same answer as
// walking back from i, where an if of i's depth or an else if at any depth
// ends the walk successfully, a shallower statement or an else of i's depth
// unsuccessfully (the latter with its own message). The walk steps from one
// statement of i's depth to the previous one, counting the else ifs between.
bool TKovUtBeall::ElottIf(int i) {
  static const std::string kKetElse = B("Egy if utasításnak nem lehet két else ága!");
  static const std::string kVanElse = B("Van előtte else ág!");
  for (int k = i;;) {
    const int e = ElozoAzonos[k];
    const int also = e >= 0 ? e : ElozoSekelyebb[k];
    if (ElseIfElott[k] > ElseIfElott[also + 1]) return true;
    if (e < 0) return also >= 0 && Ez<TElseIfUtasitas>(U(also));
    const TUtasitas* u = U(e);
    if (Ez<TIfUtasitas>(u) || Ez<TElseIfUtasitas>(u)) return true;
    if (Ez<TElseUtasitas>(u)) {
      HibaBeir(Ez<TElseUtasitas>(U(i)) ? kKetElse : kVanElse, i);
      return false;
    }
    k = e;
  }
}

void TKovUtBeall::ParositasEll() {
  static const std::string kNincsUntil = B("Nincs meg a hozzá tartozó until utasítás!");
  static const std::string kNincsRepeat = B("Nincs meg a hozzá tartozó repeat utasítás!");
  static const std::string kNincsIf = B("Nincs előtte if utasítás!");

  for (int i = 0; i < N(); ++i) {
    const TUtasitas* u = U(i);
    if (Ez<TRepeatUtasitas>(u)) {
      if (UntilHely[i] == -1) HibaBeir(kNincsUntil, i);
    } else if (Ez<TUntilUtasitas>(u)) {
      if (RepeatHely[i] == -1) HibaBeir(kNincsRepeat, i);
    } else if (ElseAg(u)) {
      if (!ElottIf(i)) HibaBeir(kNincsIf, i);
    }
  }
}

// ---- loop variables --------------------------------------------------------------------------

void TKovUtBeall::ForValtozoEll() {
  static const std::string kModosit = B("Egy for ciklus változója nem módosítható!");
  static const std::string kMasikFor = B("A ciklusváltozó egy másik for ciklus változója!");

  // The for loops whose bodies hold statement j, and how many of them use
  // each loop variable.
  std::vector<std::pair<int, const std::string*>> korulotte;
  std::unordered_map<std::string_view, int> valtozok;
  for (int j = 0; j < N(); ++j) {
    while (!korulotte.empty() && korulotte.back().first >= M[j]) {
      if (--valtozok[*korulotte.back().second] == 0) valtozok.erase(*korulotte.back().second);
      korulotte.pop_back();
    }
    const TUtasitas* u = U(j);
    const std::string* cv = CiklusValtozoNev(u);
    if (const auto* e = Mint<TErtekadoUtasitas>(u)) {
      for (const TKifRek& cel : e->ValtHiv)
        if (valtozok.contains(cel.Kifejezes)) {
          HibaBeir(kModosit, j);
          break;
        }
    } else if (cv && valtozok.contains(*cv)) {
      HibaBeir(kMasikFor, j);
    }
    if (cv) {
      korulotte.emplace_back(M[j], cv);
      ++valtozok[*cv];
    }
  }
}

// ---- linking ----------------------------------------------------------------------------------

int TKovUtBeall::MibenUtInd(int i) const {
  // Walking back from i, the first shallower statement is the container
  // unless the depth jumps there by more than one.
  if (const int s = ElozoSekelyebb[i]; s >= 0 && M[s] < M[i] - 1)
    Ejnye(B("Egynél nagyobb mélységi szint ugrás (TKovUtBeall.MibenUtInd)!"));
  const int m = EgySzinttelFeljebb[i];
  if (m < 0) Ejnye(B("Nincs meg a Miben utasítás (TKovUtBeall.MibenUtInd)!"));
  return m;
}

// Statement i is the last of a block; the container's links are known, as
// containers are linked a level earlier.
int TKovUtBeall::BlokkUtan(int i) const {
  const int m = MibenUtInd(i);
  if (m < 0) return -1;
  const TUtasitas* miben = U(m);
  if (ElolTesztelo(miben)) return m;
  if (Ez<TRepeatUtasitas>(miben)) return UntilHely[m];
  if (SzelekcioUtasitas(miben)) return SzelekcioVege[m];
  Ejnye(B("A blokkot nem ciklus és nem elágazás tartalmazza (TKovUtBeall.BlokkUtan)!"));
  return -1;
}

void TKovUtBeall::KovUtSszBeallitas() {
  const int n = N();
  // Level by level from the top: a block's last statement continues where
  // its container does, and a selection chain ends where its last branch
  // continues (taken right to left within a level).
  std::vector<std::vector<int>> szintek;
  for (int i = 0; i < n; ++i) {
    const size_t d = static_cast<size_t>(std::max(M[i], 0));
    if (szintek.size() <= d) szintek.resize(d + 1);
    szintek[d].push_back(i);
  }
  Kov.assign(static_cast<size_t>(n), -1);
  SzelekcioVege.assign(static_cast<size_t>(n), -1);
  for (const std::vector<int>& szint : szintek) {
    for (int i : szint) Kov[i] = KovAzonos[i] >= 0 ? KovAzonos[i] : M[i] == 0 ? -1 : BlokkUtan(i);
    for (auto it = szint.rbegin(); it != szint.rend(); ++it) {
      const int k = Kov[*it];
      SzelekcioVege[*it] = k >= 0 && ElseAg(U(k)) ? SzelekcioVege[k] : k;
    }
  }

  for (int i = 0; i < n; ++i) {
    TUtasitas* u = U(i);
    if (!u) continue;
    TFeltetelesUtasitas* f = Mint<TFeltetelesUtasitas>(u);
    u->KovUtSszBeallit(-2);
    if (f) f->KovUtSszHamisBeallit(-2);
    const int a = Kov[i];
    if (EgyszeruUtasitas(u)) {
      u->KovUtSszBeallit(a);
    } else if (ElolTesztelo(u) || IfVagyElseIf(u)) {
      u->KovUtSszBeallit(i + 1);
      f->KovUtSszHamisBeallit(a);
    } else if (Ez<TRepeatUtasitas>(u) || Ez<TElseUtasitas>(u)) {
      u->KovUtSszBeallit(i + 1);
    } else if (Ez<TUntilUtasitas>(u)) {
      u->KovUtSszBeallit(a);
      f->KovUtSszHamisBeallit(RepeatHely[i] + 1);
    } else {
      Ejnye(B("Ismeretlen utasításfajta (TKovUtBeall.KovUtSszBeallitas)!"));
    }
  }
}
