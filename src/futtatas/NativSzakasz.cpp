#include "futtatas/NativSzakasz.h"

#include <memory>
#include <vector>

#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "futtatas/Futtato.h"
#include "futtatas/NativVegrehajtas.h"
#include "kifejezes/KodKif.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {

enum class TSzFajta : uint8_t { Nincs, Ertekadas, Feltetel, Else, Repeat, ForLepes };

// A statement as a stretch runs it.
struct TSzUt {
  TSzFajta Fajta = TSzFajta::Nincs;
  TUtasitas* U = nullptr;
  const TKodKif* Kif = nullptr;  // the value or the condition (null: the logical literal Logikai)
  const TKodKif* Cel = nullptr;  // the assignment's target
  bool Logikai = false;
  int Kov = -1, KovHamis = -1;
};

bool LogikaiLiteral(const TKifRek& r, bool& ertek) {
  if (r.SajatFgvDb > 0 || (r.Kifejezes != "igaz" && r.Kifejezes != "hamis")) return false;
  ertek = r.Kifejezes == "igaz";
  return true;
}

TSzUt Elokeszites(TFuttato& f, TUtasitas& u) {
  TSzUt s;
  s.U = &u;
  s.Kov = u.KovUtSsz;
  switch (u.Fajta) {
    case TUtFajta::Ertekado: {
      auto& e = static_cast<TErtekadoUtasitas&>(u);
      if (e.RekordErtekadas || e.ValtHiv.size() != 1) break;
      s.Cel = KifRekKod(f, e.ValtHiv[0]);
      s.Kif = KifRekKod(f, e.KifRek);
      if (s.Cel && (s.Kif || LogikaiLiteral(e.KifRek, s.Logikai))) s.Fajta = TSzFajta::Ertekadas;
      break;
    }
    case TUtFajta::If:
    case TUtFajta::ElseIf:
    case TUtFajta::While:
    case TUtFajta::Until: {
      auto& c = static_cast<TFeltetelesUtasitas&>(u);
      s.KovHamis = c.KovUtSszHamis;
      s.Kif = KifRekKod(f, c.FeltRek);
      if (s.Kif) s.Fajta = TSzFajta::Feltetel;
      break;
    }
    case TUtFajta::Else: s.Fajta = TSzFajta::Else; break;
    case TUtFajta::Repeat: s.Fajta = TSzFajta::Repeat; break;
    case TUtFajta::ForEgesz: s.Fajta = TSzFajta::ForLepes; break;
    default: break;
  }
  return s;
}

}  // namespace

class TNativSzakaszok {
 public:
  // The table of module m, prepared at its first use.
  const std::vector<TSzUt>& Tabla(TFuttato& f, int m) {
    if (Modulok.size() <= static_cast<size_t>(m)) Modulok.resize(static_cast<size_t>(m) + 1);
    auto& t = Modulok[static_cast<size_t>(m)];
    if (!t) {
      t = std::make_unique<std::vector<TSzUt>>();
      const auto& lista = f.P.Modulok[static_cast<size_t>(m)].Utasitasok;
      t->reserve(static_cast<size_t>(lista.Count()));
      for (int i = 0; i < lista.Count(); ++i) t->push_back(Elokeszites(f, *lista.Obj(i)));
    }
    return *t;
  }

 private:
  std::vector<std::unique_ptr<std::vector<TSzUt>>> Modulok;
};

namespace {

// Arriving at for statement ide from honnan starts it afresh (as the
// dispatcher's jump decides) rather than continuing it.
bool ForUjra(const std::vector<TSzUt>& t, int ide, int honnan) {
  if (honnan < ide) return true;
  if (honnan > ide) return !(t[static_cast<size_t>(honnan)].U->Melyseg > t[static_cast<size_t>(ide)].U->Melyseg);
  return false;
}

// Runs statement i; kov is where control goes. False when it must be left
// to the dispatcher (nothing changed then). friss: control has just arrived.
bool Vegrehajtas(const std::vector<TSzUt>& t, int i, int honnan, TErtek& e, int& kov) {
  const TSzUt& s = t[static_cast<size_t>(i)];
  TUtasitas& u = *s.U;
  // The first statement of a stretch is the dispatcher's; it must be fresh.
  const bool friss = honnan >= 0 || u.ElsoVegrehajtas;
  switch (s.Fajta) {
    case TSzFajta::Ertekadas: {
      if (!friss) return false;
      if (s.Kif) {
        if (!KodKifErtek(*s.Kif, e)) return false;
      } else {
        e.Tip = tsLogikai;
        e.I = s.Logikai ? 1 : 0;
      }
      if (!NativTarolas(KodKifHivatkozas(*s.Cel), e)) return false;
      auto& a = static_cast<TErtekadoUtasitas&>(u);
      a.ElsoVegrehajtas = false;
      a.AktIndex = 2;
      a.VanJobbOldal = true;
      kov = s.Kov;
      return true;
    }
    case TSzFajta::Feltetel:
      if (!friss || !KodKifErtek(*s.Kif, e) || e.Tip != tsLogikai) return false;
      u.ElsoVegrehajtas = false;
      kov = e.I != 0 ? s.Kov : s.KovHamis;
      return true;
    case TSzFajta::Else:
      if (!friss) return false;
      u.ElsoVegrehajtas = false;
      kov = s.Kov;
      return true;
    case TSzFajta::Repeat:
      kov = s.Kov;
      return true;
    case TSzFajta::ForLepes: {
      // Only a loop under way continued from the end of its own body.
      if (honnan >= 0 ? ForUjra(t, i, honnan) : u.ElsoVegrehajtas) return false;
      auto& fu = static_cast<TForUtasitas&>(u);
      if (fu.AktIndex <= 3 || fu.Indul || !fu.cv) return false;
      TEgeszHiba h = TEgeszHiba::Nincs;
      return EgeszLepes(fu, h, kov) && h == TEgeszHiba::Nincs;
    }
    default:
      return false;
  }
}

}  // namespace

long NativSzakasz(TFuttato& f, long maxLepes) {
  const int m = f.AktUtKodIndex;
  if (m < 0 || m >= f.P.ModulDb()) return 0;
  if (!f.NativSzakaszok) f.NativSzakaszok = std::make_shared<TNativSzakaszok>();
  const std::vector<TSzUt>& t = f.NativSzakaszok->Tabla(f, m);
  const int db = static_cast<int>(t.size());
  thread_local TErtek e;
  long n = 0;
  int i = f.AktUtIndex, honnan = -1;
  while (n < maxLepes && i >= 0 && i < db) {
    int kov = -1;
    if (!Vegrehajtas(t, i, honnan, e, kov)) break;
    ++n;
    ++f.LepesDb;
    honnan = i;
    i = kov;
    // What the run loop does between steps is its own: a stop request, the
    // module's end, a breakpoint ahead.
    if (f.FutasLeallitasKell || i < 0 || i >= db || t[static_cast<size_t>(i)].U->Torespont) break;
  }
  if (n > 0) {
    // Control arrives where the stretch stopped, as the dispatcher's jump
    // from the last statement run would bring it.
    f.AktUtIndex = honnan;
    f.Ugras(i);
  }
  return n;
}

void NativSzakaszAlaphelyzet(TFuttato& f) { f.NativSzakaszok.reset(); }
