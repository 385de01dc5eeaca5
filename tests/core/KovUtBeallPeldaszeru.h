/*
 * Checks a module's statement list for indentation and pairing errors, then links each statement
 * to the one that runs next. Ellenorzes drives four stages over the list and M, the depths copied
 * from it at construction. The stages report through HibaBeir, which also raises VanHiba, and the
 * last two run only while that flag is down. The linking searches lean on this: they expect the
 * block shape that the first two stages have confirmed.
 */
#pragma once
// The block-structure rules walked out statement by statement, as they read:
// every search scans the neighbouring statements again. Quadratic and worse
// in the nesting depth, so only the tests use it, as the reference the
// linear TKovUtBeall must agree with on every module.
#include <string>
#include <string_view>
#include <vector>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "nyelv/TLista.h"
#include "nyelv/USeged.h"
#include "adat/Valtozo.h"
#include "utasitas/Utasitas.h"

namespace peldaszeru {

inline bool IfVagyElseIf(const TUtasitas* u) { return Ez<TIfUtasitas>(u) || Ez<TElseIfUtasitas>(u); }
inline bool ElseAg(const TUtasitas* u) { return Ez<TElseIfUtasitas>(u) || Ez<TElseUtasitas>(u); }
inline bool ElolTesztelo(const TUtasitas* u) { return Ez<TWhileUtasitas>(u) || Ez<TForUtasitas>(u); }
inline const std::string* CiklusValtozoNev(const TUtasitas* u) {
  const TForUtasitas* f = Mint<TForUtasitas>(u);
  return f && f->cv ? &f->cv->Azon : nullptr;
}

class TKovUtBeallPeldaszeru {
 public:
  // Depths are taken once, with 0 for an empty slot; changing the list afterwards would leave M
  // out of step with Ut.
  TKovUtBeallPeldaszeru(TLista<TUtasitas>& ut, std::vector<std::string>& hibak) : Ut(ut), Hibak(hibak) {
    for (const auto& e : Ut) M.push_back(e.Obj ? e.Obj->Melyseg : 0);
  }
  // True means that an error was found. An empty list skips every stage, which TagolasEll needs
  // because it reads M[0] unchecked.
  bool Ellenorzes() {
    VanHiba = false;
    if (N() > 0) {
      TagolasEll();
      ParositasEll();
      if (!VanHiba) ForValtozoEll();
      if (!VanHiba) KovUtSszBeallitas();
    }
    return VanHiba;
  }

 private:
  TUtasitas* U(int i) const { return Ut.Obj(i); }
  int N() const { return static_cast<int>(M.size()); }
  void HibaBeir(std::string_view szoveg, int i);
  void TagolasEll();
  void ParositasEll();
  void ForValtozoEll();
  void KovUtSszBeallitas();
  int KovAzonosSzint(int i);
  int MibenUtInd(int i);
  int BlokkUtan(int i);
  int SzelekcioUtan(int s);
  int RepeatKeres(int i) const;
  int UntilKeres(int i) const;

  TLista<TUtasitas>& Ut;
  std::vector<std::string>& Hibak;
  std::vector<int> M;
  bool VanHiba = false;
};

// The first message on a source row stays and later ones are dropped. A null statement or a Sor
// outside Hibak is skipped without raising VanHiba.
inline void TKovUtBeallPeldaszeru::HibaBeir(std::string_view szoveg, int i) {
  const TUtasitas* u = U(i);
  if (!u || u->Sor < 0 || static_cast<size_t>(u->Sor) >= Hibak.size()) return;
  std::string& hely = Hibak[u->Sor];
  if (!Ures(hely)) return;
  hely = szoveg;
  VanHiba = true;
}


// ---- indentation --------------------------------------------------------------------

inline void TKovUtBeallPeldaszeru::TagolasEll() {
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
    // A header must be followed by a statement exactly one level deeper. With a while at depth 0
    // and the next statement at 2, kTulNagy is written first and the kCiklusmag of this branch is
    // dropped, since both aim at row i.
    if (M[i] != M[i - 1] + 1) {
      if (CiklusFej(p)) HibaBeir(kCiklusmag, i);
      else if (SzelekcioUtasitas(p)) HibaBeir(kAg, i);
    }
    if (Ez<TReturnUtasitas>(p)) HibaBeir(kReturnUtolso, i - 1);
  }
  // The loop sees each statement only as the predecessor of another, so the last one is checked
  // here: a return must stand at depth 0, and a header has no body left to follow.
  const int l = n - 1;
  const TUtasitas* u = U(l);
  if (Ez<TReturnUtasitas>(u) && M[l] > 0) HibaBeir(kReturnBeljebb, l);
  else if (CiklusFej(u)) HibaBeir(kCiklusmag, l);
  else if (SzelekcioUtasitas(u)) HibaBeir(kAg, l);
}

// ---- pairing ----------------------------------------------------------------------------

inline int TKovUtBeallPeldaszeru::UntilKeres(int i) const {
  // The first until at the same depth wins; deeper statements are passed over, and a shallower one
  // means that the block ended without it.
  for (int j = i + 1; j < N(); ++j) {
    if (M[j] < M[i]) return -1;
    if (M[j] == M[i] && Ez<TUntilUtasitas>(U(j))) return j;
  }
  return -1;
}

inline int TKovUtBeallPeldaszeru::RepeatKeres(int i) const {
  for (int j = i - 1; j >= 0; --j) {
    if (M[j] < M[i]) return -1;
    if (M[j] == M[i] && Ez<TRepeatUtasitas>(U(j))) return j;
  }
  return -1;
}

inline void TKovUtBeallPeldaszeru::ParositasEll() {
  static const std::string kNincsUntil = B("Nincs meg a hozzá tartozó until utasítás!");
  static const std::string kNincsRepeat = B("Nincs meg a hozzá tartozó repeat utasítás!");
  static const std::string kKetElse = B("Egy if utasításnak nem lehet két else ága!");
  static const std::string kVanElse = B("Van előtte else ág!");
  static const std::string kNincsIf = B("Nincs előtte if utasítás!");

  for (int i = 0; i < N(); ++i) {
    const TUtasitas* u = U(i);
    if (Ez<TRepeatUtasitas>(u)) {
      if (UntilKeres(i) == -1) HibaBeir(kNincsUntil, i);
    } else if (Ez<TUntilUtasitas>(u)) {
      if (RepeatKeres(i) == -1) HibaBeir(kNincsRepeat, i);
    } else if (ElseAg(u)) {
      bool megvan = false;
      // Walks back over the previous branch. With if, statement, else at depths 0, 1, 0, the
      // statement matches no test and the if ends the search.
      for (int j = i - 1; j >= 0; --j) {
        const TUtasitas* e = U(j);
        // An else if at any depth ends the search successfully: the chain it
        // belongs to was checked when it was met.
        if ((Ez<TIfUtasitas>(e) && M[j] == M[i]) || Ez<TElseIfUtasitas>(e)) {
          megvan = true;
          break;
        }
        if (M[j] < M[i]) break;
        // megvan stays false here, so kNincsIf is tried below as well, but the row already holds a
        // message and keeps it.
        if (M[j] == M[i] && Ez<TElseUtasitas>(e)) {
          HibaBeir(Ez<TElseUtasitas>(u) ? kKetElse : kVanElse, i);
          break;
        }
      }
      if (!megvan) HibaBeir(kNincsIf, i);
    }
  }
}

// ---- loop variables --------------------------------------------------------------------------

inline void TKovUtBeallPeldaszeru::ForValtozoEll() {
  static const std::string kModosit = B("Egy for ciklus változója nem módosítható!");
  static const std::string kMasikFor = B("A ciklusváltozó egy másik for ciklus változója!");

  for (int i = 0; i < N(); ++i) {
    const std::string* cv = CiklusValtozoNev(U(i));
    if (!cv) continue;
    // The body is the run of deeper statements after the for; the first one that is not deeper
    // ends the scan.
    for (int j = i + 1; j < N() && M[j] > M[i]; ++j) {
      const TUtasitas* u = U(j);
      if (const auto* e = Mint<TErtekadoUtasitas>(u)) {
        for (const TKifRek& cel : e->ValtHiv)
          if (cel.Kifejezes == *cv) {
            HibaBeir(kModosit, j);
            break;
          }
      } else if (const std::string* belso = CiklusValtozoNev(u); belso && *belso == *cv) {
        HibaBeir(kMasikFor, j);
      }
    }
  }
}

// ---- linking ----------------------------------------------------------------------------------

inline int TKovUtBeallPeldaszeru::KovAzonosSzint(int i) {
  // Looks ahead for a sibling; without one, the flow leaves the enclosing block through BlokkUtan,
  // or ends with -1 at depth 0. BlokkUtan can come back here only with a statement one level up,
  // so the recursion is bounded by the depth.
  for (int j = i + 1; j < N(); ++j) {
    if (M[j] == M[i]) return j;
    if (M[j] < M[i]) break;
  }
  return M[i] == 0 ? -1 : BlokkUtan(i);
}

inline int TKovUtBeallPeldaszeru::MibenUtInd(int i) {
  bool jelzett = false;
  // A skipped level is reported once and the search goes on. The caller must pass a depth above 0,
  // as depth 0 has no parent.
  for (int j = i - 1; j >= 0; --j) {
    if (M[j] == M[i] - 1) return j;
    if (M[j] < M[i] - 1 && !jelzett) {
      Ejnye(B("Egynél nagyobb mélységi szint ugrás (TKovUtBeall.MibenUtInd)!"));
      jelzett = true;
    }
  }
  Ejnye(B("Nincs meg a Miben utasítás (TKovUtBeall.MibenUtInd)!"));
  return -1;
}

inline int TKovUtBeallPeldaszeru::BlokkUtan(int i) {
  const int m = MibenUtInd(i);
  if (m < 0) return -1;
  const TUtasitas* miben = U(m);
  // The end of a while or for body returns to the header to test again, a repeat body goes on to
  // its until, and a branch leaves the whole if chain.
  if (ElolTesztelo(miben)) return m;
  if (Ez<TRepeatUtasitas>(miben)) return UntilKeres(m);
  if (SzelekcioUtasitas(miben)) return SzelekcioUtan(m);
  Ejnye(B("A blokkot nem ciklus és nem elágazás tartalmazza (TKovUtBeall.BlokkUtan)!"));
  return -1;
}

// Steps over the remaining branches. For if, x, else, y, z at depths 0, 1, 0, 1, 0, the call for x
// starts at 0, meets the else at 2, moves on and returns 4.
inline int TKovUtBeallPeldaszeru::SzelekcioUtan(int s) {
  for (;;) {
    const int b = KovAzonosSzint(s);
    if (b >= 0 && ElseAg(U(b))) {
      s = b;
      continue;
    }
    return b;
  }
}

inline void TKovUtBeallPeldaszeru::KovUtSszBeallitas() {
  for (int i = 0; i < N(); ++i) {
    TUtasitas* u = U(i);
    if (!u) continue;
    TFeltetelesUtasitas* f = Mint<TFeltetelesUtasitas>(u);
    // -2 marks a link as not set, as distinct from -1, where nothing follows.
    u->KovUtSszBeallit(-2);
    if (f) f->KovUtSszHamisBeallit(-2);
    const int a = KovAzonosSzint(i);
    if (EgyszeruUtasitas(u)) {
      u->KovUtSszBeallit(a);
    } else if (ElolTesztelo(u) || IfVagyElseIf(u)) {
      // TagolasEll rejects a header without a body, so i + 1 is its first statement. For while, x,
      // z at depths 0, 1, 0 the while gets 1 and, when false, 2; x links back to 0.
      u->KovUtSszBeallit(i + 1);
      f->KovUtSszHamisBeallit(a);
    } else if (Ez<TRepeatUtasitas>(u) || Ez<TElseUtasitas>(u)) {
      u->KovUtSszBeallit(i + 1);
    } else if (Ez<TUntilUtasitas>(u)) {
      u->KovUtSszBeallit(a);
      // A false condition goes back to the statement after the repeat. Without a partner the sum
      // would be 0, the first statement, which is why pairing is checked before linking.
      f->KovUtSszHamisBeallit(RepeatKeres(i) + 1);
    } else {
      Ejnye(B("Ismeretlen utasításfajta (TKovUtBeall.KovUtSszBeallitas)!"));
    }
  }
}

}  // namespace peldaszeru
