#include "futtatas/FutasiTipp.h"

#include <charconv>

#include "adat/FajlValtozo.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "ellenorzes/Tipp.h"
#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "futtatas/LepesElonezet.h"
#include "kifejezes/ValtozoKereses.h"
#include "nyelv/SorElokeszites.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {

bool AzonKar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// The value of an index expression with the current values; nothing when it
// is no integer or cannot be evaluated for display (an own function in it).
std::optional<int64_t> IndexErtek(TFuttato& f, int modul, std::string kif) {
  for (char& c : kif)
    if (c == '\x01') c = '"';
  TKifLepesSor s = KijeloltKifLepesei(f, modul, BelsoToUtf8(kif));
  if (s.Lepesek.VanHiba() || s.Lepesek.Db() == 0) return std::nullopt;
  const std::string& ert = s.Lepesek.Sorok().back().Szoveg;
  int64_t v = 0;
  auto [vege, ec] = std::from_chars(ert.data(), ert.data() + ert.size(), v);
  if (ec != std::errc() || vege != ert.data() + ert.size()) return std::nullopt;
  return v;
}

// The index texts of the bracket group opening at sor[nyito]: split at the
// top-level commas; vege receives the position after the closing bracket.
std::vector<std::string> IndexSzovegek(const std::string& sor, size_t nyito, size_t& vege) {
  std::vector<std::string> v(1);
  int melyseg = 0;
  bool idezet = false;
  for (size_t i = nyito + 1; i < sor.size(); ++i) {
    const char c = sor[i];
    if (c == '\x01') idezet = !idezet;
    if (!idezet) {
      if (c == '[' || c == '(') ++melyseg;
      if ((c == ']' || c == ')') && melyseg-- == 0) {
        vege = i + 1;
        return v;
      }
      if (c == ',' && melyseg == 0) {
        v.emplace_back();
        continue;
      }
    }
    v.back().push_back(c);
  }
  vege = sor.size();
  return {};
}

// The bounds of an indexed value: the array's sizes, a string's length.
bool Hatarok(const TAdat* a, TTippErtekek& e) {
  switch (a->Fajta()) {
    case TAdatFajta::Sztring:
      e.Sztring = true;
      e.Felso = {static_cast<int64_t>(static_cast<const TSztringAdat*>(a)->Adat.size())};
      return true;
    case TAdatFajta::Egydimtomb:
      e.Felso = {static_cast<int64_t>(static_cast<const TEgydimtombAdat*>(a)->Adat.size())};
      return true;
    case TAdatFajta::Ketdimtomb: {
      const auto* t = static_cast<const TKetdimtombAdat*>(a);
      e.Felso = {t->SorDb, t->OszlopDb};
      return true;
    }
    default: return false;
  }
}

// The first indexed reference of the line whose index is out of its bounds.
TTippErtekek IndexErtekek(TFuttato& f, int modul, const std::string& kodSor) {
  TProjekt& p = f.P;
  TElokeszitettSor el = ForrasKodSorElokeszites(kodSor, false, false, true, p.Program.Beall.Behuzas);
  const std::string& s = el.Sor;
  bool idezet = false;
  for (size_t i = 0; el.Hiba.empty() && i < s.size(); ++i) {
    if (s[i] == '\x01') idezet = !idezet;
    if (idezet || s[i] != '[') continue;
    size_t k = i;
    while (k > 0 && AzonKar(s[k - 1])) --k;
    const std::string nev = s.substr(k, i - k);
    TValtozo* v = nev.empty() || (k > 0 && s[k - 1] == '.') ? nullptr : ValtozoKeresObj(p.Program, nev, modul);
    TTippErtekek e;
    if (!v || !v->Ertek() || !Hatarok(v->Ertek(), e)) continue;
    size_t vege = i;
    std::vector<std::string> indexek = IndexSzovegek(s, i, vege);
    if (indexek.size() != e.Felso.size()) continue;
    bool kivul = false, mind = true;
    for (size_t n = 0; n < indexek.size() && mind; ++n) {
      auto x = IndexErtek(f, modul, indexek[n]);
      mind = x.has_value();
      if (x) {
        e.Indexek.push_back(*x);
        kivul = kivul || *x < 1 || *x > e.Felso[n];
      }
    }
    if (mind && kivul) {
      e.Nev = nev;
      return e;
    }
  }
  return {};
}

// The text file a read statement reads from, at the end of its parameter chain.
TSzovFajlValtozo* OlvasottFajl(const TUtasitas* u) {
  auto* b = dynamic_cast<const TSzovFajlBeolvasoUtasitas*>(u);
  if (!b || !b->FValt) return nullptr;
  return dynamic_cast<TSzovFajlValtozo*>(b->FValt->Cel());
}

}  // namespace

std::string FutasiHibaTipp(TFuttato& f, const std::string& hiba) {
  const TUtasitas* u = f.AktUtasitas();
  const int modul = f.AktUtKodIndex;
  if (!u || modul < 0 || modul >= f.P.ModulDb()) return {};
  const auto& kod = f.P.Forras.Modulok[modul].Kod;
  if (u->Sor < 0 || u->Sor >= static_cast<int>(kod.size())) return {};
  TTippErtekek e;
  const std::string u8 = BelsoToUtf8(hiba);
  if (u8.rfind("Index ", 0) == 0) e = IndexErtekek(f, modul, kod[static_cast<size_t>(u->Sor)]);
  if (u8.rfind("Nem megengedett karakter (#", 0) == 0)
    if (TSzovFajlValtozo* fv = OlvasottFajl(u)) {
      int c = 0;
      std::from_chars(u8.data() + 27, u8.data() + u8.size(), c);
      e.KodolasiTipp = fv->KodolasiTipp(c);
    }
  return Tipp(f.P, {hiba, TTippHely::Kod, modul, u->Sor, &e});
}
