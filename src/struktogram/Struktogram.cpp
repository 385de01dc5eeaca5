#include "struktogram/Struktogram.h"

#include <cstdio>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "nyelv/SorElokeszites.h"
#include "projekt/Projekt.h"
#include "nyelv/TLista.h"
#include "utasitas/Utasitas.h"

namespace {

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// The text after a leading keyword ("if", "else if") and its blank, letter
// case ignored; the whole text when it does not start so.
std::string KulcsszoUtan(const std::string& s, std::string_view kulcsszo) {
  if (s.size() <= kulcsszo.size() || !AzonosKulcs(std::string_view(s).substr(0, kulcsszo.size()), kulcsszo) ||
      s[kulcsszo.size()] != ' ')
    return s;
  return Trim(s.substr(kulcsszo.size()));
}

// Deeper blocks would not fit on any page; the drawing stops there.
constexpr int kMaxMelyseg = 60;

std::string Formaz(const char* minta, int n, const std::string& s = {}) {
  char buf[256];
  std::snprintf(buf, sizeof buf, minta, n);
  return buf + s;
}

// Builds the blocks of one module from its statements (in line order) by
// their depths. The first statement that does not fit the block rules stops
// the building; Hibasor then holds its line.
class TEpito {
 public:
  // csonka: the list stops before a faulty line, so a block may end unclosed.
  TEpito(const TProjekt& p, int m, std::vector<const TUtasitas*> ut, bool csonka)
      : p_(p), m_(m), ut_(std::move(ut)), csonka_(csonka) {}

  TBlokk Modul() {
    TBlokk s;
    if (!ut_.empty() && ut_[0]->Melyseg != 0) {
      Hibasor = ut_[0]->Sor;
      return s;
    }
    Sorozat(0, s);
    if (Hibasor < 0 && i_ < ut_.size()) Hibasor = ut_[i_]->Sor;
    return s;
  }

  int Hibasor = -1;
  bool TulMely = false;  // Hibasor is where the nesting got too deep

 private:
  const TUtasitas* Akt() const { return i_ < ut_.size() ? ut_[i_] : nullptr; }

  // u does not fit the block rules (null: the list ended inside a block).
  void Hiba(const TUtasitas* u, const TUtasitas* nyito) {
    if (Hibasor >= 0 || (!u && csonka_)) return;
    Hibasor = (u ? u : nyito)->Sor;
  }
  void Hiba(const TUtasitas* u) { Hiba(u, u); }
  void TulMelyHiba(const TUtasitas* u) {
    TulMely = Hibasor < 0;
    Hiba(u);
  }

  TBlokk Level(TBlokkFajta f, const TUtasitas* u, std::string szoveg) {
    TBlokk b;
    b.Fajta = f;
    b.Szoveg = std::move(szoveg);
    b.Modul = m_;
    b.Sor = u->Sor;
    return b;
  }

  std::string Szoveg(const TUtasitas* u) const { return UtasitasSzovege(p_, m_, u->Sor); }

  // The blocks at depth szint, appended to s, until a shallower statement.
  void Sorozat(int szint, TBlokk& s) {
    while (Hibasor < 0) {
      const TUtasitas* u = Akt();
      if (!u || u->Melyseg < szint) return;
      if (u->Melyseg > szint) return Hiba(u);
      if (szint + lanc_ > kMaxMelyseg) return TulMelyHiba(u);
      // An else or an until belongs to the block before it; met here it has none.
      if (Ez<TElseIfUtasitas>(u) || Ez<TElseUtasitas>(u) || Ez<TUntilUtasitas>(u)) return Hiba(u);
      s.Gyerekek.push_back(Elem());
    }
  }

  // The body of the block opened by u: at least one statement one level deeper.
  TBlokk Mag(const TUtasitas* u) {
    TBlokk s;
    const TUtasitas* k = Akt();
    if (!k || k->Melyseg != u->Melyseg + 1) Hiba(k, u);
    else Sorozat(u->Melyseg + 1, s);
    return s;
  }

  TBlokk Elem() {
    const TUtasitas* u = ut_[i_++];
    const std::string sz = Szoveg(u);
    if (Ez<TIfUtasitas>(u) || Ez<TElseIfUtasitas>(u)) return Elagazas(u, sz);
    if (Ez<TWhileUtasitas>(u) || Ez<TForUtasitas>(u)) {
      TBlokk b = Level(TBlokkFajta::ElolTesztelo, u, sz);
      b.Gyerekek.push_back(Mag(u));
      return b;
    }
    if (Ez<TRepeatUtasitas>(u)) return HatulTesztelo(u, sz);
    if (Ez<TSzubrutinFejUtasitas>(u)) return Level(TBlokkFajta::Fej, u, sz);
    if (Ez<TReturnUtasitas>(u)) return Level(TBlokkFajta::Visszateres, u, sz);
    if (Ez<TEljarasHivasUtasitas>(u) && !Ez<TFajlEljarasUtasitas>(u)) return Level(TBlokkFajta::Hivas, u, sz);
    TBlokk b = Level(TBlokkFajta::Utasitas, u, sz);
    // Screen writes (IR, KIIRAS) are procedures, not input or output.
    b.BeKi = Ez<TBeolvasoUtasitas>(u) ||
             (Ez<TKiiroUtasitas>(u) && !Ez<TIrUtasitas>(u) && !Ez<TKiirasUtasitas>(u));
    return b;
  }

  // if or else if u with its branch; the rest of the chain is its nem-ág.
  TBlokk Elagazas(const TUtasitas* u, const std::string& sz) {
    TBlokk b = Level(TBlokkFajta::Elagazas, u, KulcsszoUtan(KulcsszoUtan(sz, "else"), "if"));
    b.Gyerekek.push_back(Mag(u));
    TBlokk nem;
    const TUtasitas* k = Akt();
    if (Hibasor < 0 && k && k->Melyseg == u->Melyseg) {
      if (Ez<TElseIfUtasitas>(k)) {
        // Each else if is drawn one level further in: it counts as nesting.
        if (k->Melyseg + lanc_ + 1 > kMaxMelyseg) {
          TulMelyHiba(k);
        } else {
          ++i_;
          ++lanc_;
          nem.Gyerekek.push_back(Elagazas(k, Szoveg(k)));
          --lanc_;
        }
      } else if (Ez<TElseUtasitas>(k)) {
        ++i_;
        nem = Mag(k);
        nem.Sor = k->Sor;
        b.ZaroSor = k->Sor;
      }
    }
    nem.Modul = m_;
    b.Gyerekek.push_back(std::move(nem));
    return b;
  }

  TBlokk HatulTesztelo(const TUtasitas* u, const std::string& sz) {
    TBlokk b = Level(TBlokkFajta::HatulTesztelo, u, sz);
    TBlokk mag = Mag(u);
    // Statements at the repeat's own depth before its until are passed over
    // by the run but stand inside the loop's text: they are drawn there.
    while (Hibasor < 0 && Akt() && Akt()->Melyseg == u->Melyseg && !Ez<TUntilUtasitas>(Akt())) {
      if (Ez<TElseIfUtasitas>(Akt()) || Ez<TElseUtasitas>(Akt())) {
        Hiba(Akt());
        break;
      }
      mag.Gyerekek.push_back(Elem());
    }
    const TUtasitas* k = Akt();
    if (Hibasor < 0) {
      if (k && Ez<TUntilUtasitas>(k) && k->Melyseg == u->Melyseg) {
        ++i_;
        b.ZaroSor = k->Sor;
        b.ZaroSzoveg = Szoveg(k);
      } else {
        Hiba(k, u);
      }
    }
    b.Gyerekek.push_back(std::move(mag));
    return b;
  }

  const TProjekt& p_;
  int m_;
  std::vector<const TUtasitas*> ut_;
  bool csonka_;
  size_t i_ = 0;
  int lanc_ = 0;  // else-if levels open around the current block
};

}  // namespace

std::string UtasitasSzovege(const TProjekt& p, int m, int sor) {
  if (m < 0 || m >= p.ModulDb() || sor < 0 || sor >= static_cast<int>(p.Forras.Modulok[m].Kod.size())) return {};
  const std::string& eredeti = p.Forras.Modulok[m].Kod[static_cast<size_t>(sor)];
  TElokeszitettSor e = ForrasKodSorElokeszites(eredeti, true, false, false, p.Program.Beall.Behuzas);
  return Trim(e.Hiba.empty() ? MegjelenitoSzoveg(e.Sor) : eredeti);
}

int StruktogramModul(const TProjekt& p, const std::string& nev) {
  const std::string belso = Utf8ToBelso(nev);
  if (AzonosKulcs(belso, Utf8ToBelso(p.ModulNev(0)))) return 0;
  for (int m = 1; m < p.ModulDb(); ++m)
    if (m - 1 < p.Program.Szubrutinok.Count() && AzonosKulcs(belso, p.Program.Szubrutinok.Kulcs(m - 1))) return m;
  return -1;
}

TStruktogram StruktogramEpites(const TProjekt& p, int m) {
  TStruktogram s;
  s.Modul = m;
  s.Gyoker.Modul = m;
  if (m < 0 || m >= p.ModulDb()) {
    s.Ok = "Nincs ilyen modul.";
    return s;
  }
  const TModulProgram& mod = p.Program.Modulok[m];
  TBlokk cim;
  cim.Fajta = TBlokkFajta::Fej;
  cim.Modul = m;
  cim.Szoveg = p.ModulNev(m);
  if (!p.Program.VoltSzintEll) {
    s.Gyoker.Gyerekek.push_back(cim);
    s.Ok = "A struktogram a szintaktikai ellenőrzés után rajzolható meg.";
    return s;
  }

  // Faulty lines have no statement; the drawing stops at the first one.
  int hibasSor = -1;
  for (size_t i = 0; i < mod.UtHibak.size() && hibasSor < 0; ++i)
    if (!Trim(mod.UtHibak[i]).empty()) hibasSor = static_cast<int>(i);
  std::vector<const TUtasitas*> ut;
  for (int i = 0; i < mod.Utasitasok.Count(); ++i) {
    const TUtasitas* u = mod.Utasitasok.Obj(i);
    if (u && (hibasSor < 0 || u->Sor < hibasSor)) ut.push_back(u);
  }
  TEpito e(p, m, std::move(ut), hibasSor >= 0);
  TBlokk test = e.Modul();

  // A subroutine's header is its title.
  if (!test.Gyerekek.empty() && test.Gyerekek.front().Fajta == TBlokkFajta::Fej) {
    cim = std::move(test.Gyerekek.front());
    test.Gyerekek.erase(test.Gyerekek.begin());
  }
  s.Gyoker.Gyerekek.push_back(std::move(cim));
  for (TBlokk& b : test.Gyerekek) s.Gyoker.Gyerekek.push_back(std::move(b));

  int hol = hibasSor;
  if (e.Hibasor >= 0 && (hol < 0 || e.Hibasor < hol)) {
    hol = e.Hibasor;
    s.Ok = Formaz(e.TulMely ? "A struktogram csak részben rajzolható meg: a(z) %d. sornál túl mély a blokkok egymásba ágyazása."
                            : "A struktogram csak részben rajzolható meg: a(z) %d. sor tagolása hibás.",
                  hol + 1);
  } else if (hibasSor >= 0) {
    s.Ok = Formaz("A struktogram csak részben rajzolható meg: a(z) %d. sorban hiba van (", hibasSor + 1,
                  MegjelenitoSzoveg(Trim(mod.UtHibak[static_cast<size_t>(hibasSor)])) + ").");
  }
  if (hol >= 0) {
    TBlokk h;
    h.Fajta = TBlokkFajta::Hiany;
    h.Modul = m;
    h.Sor = hol;
    h.Szoveg = Formaz("… a(z) %d. sortól nem rajzolható", hol + 1);
    s.Gyoker.Gyerekek.push_back(std::move(h));
  }
  return s;
}
