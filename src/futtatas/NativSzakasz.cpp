#include "futtatas/NativSzakasz.h"

#include <memory>
#include <vector>

#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "futtatas/Futtato.h"
#include "futtatas/NativHivas.h"
#include "futtatas/NativVegrehajtas.h"
#include "kifejezes/KodKif.h"
#include "kifejezes/KodTorzs.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {

enum class TSzFajta : uint8_t { Nincs, Ertekadas, Feltetel, Else, Repeat, ForLepes, Eljaras };

// A statement as a stretch runs it.
struct TSzUt {
  TSzFajta Fajta = TSzFajta::Nincs;
  const TKodKif* Kif = nullptr;  // the value or the condition (null: the logical literal Logikai)
  const TKodKif* Cel = nullptr;  // the assignment's target
  bool Logikai = false;
};

bool LogikaiLiteral(const TKifRek& r, bool& ertek) {
  if (r.SajatFgvDb > 0 || (r.Kifejezes != "igaz" && r.Kifejezes != "hamis")) return false;
  ertek = r.Kifejezes == "igaz";
  return true;
}

TSzUt Elokeszites(TFuttato& f, TUtasitas& u) {
  TSzUt s;
  switch (u.Fajta) {
    case TUtFajta::Ertekado: {
      auto& e = static_cast<TErtekadoUtasitas&>(u);
      if (e.RekordErtekadas || e.ValtHiv.size() != 1) break;
      s.Cel = KifRekKod(f, e.ValtHiv[0]);
      s.Kif = KifRekKod(f, e.KifRek);
      if (s.Cel && (KodKifEgyValtozo(*s.Cel) || KodKifElemHivatkozas(*s.Cel)) &&
          (s.Kif || LogikaiLiteral(e.KifRek, s.Logikai)))
        s.Fajta = TSzFajta::Ertekadas;
      break;
    }
    case TUtFajta::If:
    case TUtFajta::ElseIf:
    case TUtFajta::While:
    case TUtFajta::Until:
      s.Kif = KifRekKod(f, static_cast<TFeltetelesUtasitas&>(u).FeltRek);
      if (s.Kif) s.Fajta = TSzFajta::Feltetel;
      break;
    case TUtFajta::Else: s.Fajta = TSzFajta::Else; break;
    case TUtFajta::Repeat: s.Fajta = TSzFajta::Repeat; break;
    case TUtFajta::ForEgesz: s.Fajta = TSzFajta::ForLepes; break;
    case TUtFajta::EljarasHivas: s.Fajta = TSzFajta::Eljaras; break;
    default: break;
  }
  return s;
}

// A procedure call of a stretch: the run and the statement.
struct TEljarasAdat {
  TFuttato* F;
  TEljarasHivasUtasitas* U;
};

// 1 when the call was made natively, 0 when the dispatcher must make it.
int EljarasHivas(void* adat) {
  auto* a = static_cast<TEljarasAdat*>(adat);
  return NativEljarasHivas(*a->F, *a->U) ? 1 : 0;
}

// The step of an integer for loop under way (adat: its statement): 1 when
// it goes on into its body, 2 when it is over, 0 when the dispatcher must
// take it.
int ForFolytatas(void* adat) {
  auto& u = *static_cast<TForUtasitas*>(adat);
  int kov = -1;
  if (!FolyoForLepes(u, kov)) return 0;
  return kov == u.KovUtSsz ? 1 : 2;
}

}  // namespace

// A module's statements as one program: each native statement's code begins
// with its statement point; a jump to anything else ends the stretch there.
struct TSzakaszProgram {
  std::shared_ptr<const TKodKif> Program;
  std::vector<TSzFajta> Fajtak;
  std::vector<int> Kezdet;     // a statement's code
  std::vector<int> Folytatas;  // a for loop's step
  std::vector<std::unique_ptr<TEljarasAdat>> Eljarasok;
};

namespace {

std::unique_ptr<TSzakaszProgram> Forditas(TFuttato& f, int m) {
  auto& lista = f.P.Program.Modulok[static_cast<size_t>(m)].Utasitasok;
  const int n = lista.Count();
  auto sz = std::make_unique<TSzakaszProgram>();
  sz->Fajtak.resize(static_cast<size_t>(n));
  sz->Kezdet.assign(static_cast<size_t>(n), -1);
  sz->Folytatas.assign(static_cast<size_t>(n), -1);
  TKodTorzsEpito b;
  struct TJavitas {
    int Lepes, Cel, Honnan;
  };
  std::vector<TJavitas> javitasok;
  auto ugras = [&](int lepes, int cel, int honnan) { javitasok.push_back({lepes, cel, honnan}); };
  std::vector<int> kilepes(static_cast<size_t>(n) + 1, -1);  // the exit to statement i (index n: the end)
  auto kilepesHely = [&](int i) {
    int& k = kilepes[i < 0 || i >= n ? static_cast<size_t>(n) : static_cast<size_t>(i)];
    if (k < 0) {
      k = b.Hely();
      b.Kilepes(i < 0 || i >= n ? -1 : i);
    }
    return k;
  };
  std::vector<TSzUt> utasitasok;
  utasitasok.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) utasitasok.push_back(Elokeszites(f, *lista.Obj(i)));
  for (int i = 0; i < n; ++i) {
    TUtasitas& u = *lista.Obj(i);
    const TSzUt& s = utasitasok[static_cast<size_t>(i)];
    sz->Fajtak[static_cast<size_t>(i)] = s.Fajta;
    if (s.Fajta == TSzFajta::Nincs) continue;
    int& kezdet = s.Fajta == TSzFajta::ForLepes ? sz->Folytatas[static_cast<size_t>(i)] : sz->Kezdet[static_cast<size_t>(i)];
    kezdet = b.Hely();
    b.SzakaszPont(i, &u.Torespont);
    switch (s.Fajta) {
      case TSzFajta::Ertekadas:
        if (s.Kif) {
          b.Kifejezes(*s.Kif);
        } else {
          // The logical literal as a one-step value program.
          b.Kifejezes(KodKifLogikai(s.Logikai));
        }
        if (KodKifEgyValtozo(*s.Cel)) b.Tarolas(KodKifValtozo(*s.Cel));
        else b.ElemTarolas(*s.Cel);
        break;
      case TSzFajta::Feltetel:
        b.Kifejezes(*s.Kif);
        ugras(b.HamisUgras(), static_cast<TFeltetelesUtasitas&>(u).KovUtSszHamis, i);
        break;
      case TSzFajta::ForLepes:
        ugras(b.Kulso(&ForFolytatas, &u), static_cast<TForUtasitas&>(u).KovUtSszHamis, i);
        break;
      case TSzFajta::Eljaras: {
        auto& adat = sz->Eljarasok.emplace_back(
            std::make_unique<TEljarasAdat>(TEljarasAdat{&f, &static_cast<TEljarasHivasUtasitas&>(u)}));
        // Done or left to the dispatcher: never a jump.
        const int lepes = b.Kulso(&EljarasHivas, adat.get());
        b.Javitas(lepes, lepes + 1);
        break;
      }
      default:
        break;
    }
    // The next statement's code follows (a for loop is entered by the
    // dispatcher): no jump to it.
    const bool kovetkezik = u.KovUtSsz == i + 1 && i + 1 < n &&
                            utasitasok[static_cast<size_t>(i) + 1].Fajta != TSzFajta::Nincs &&
                            utasitasok[static_cast<size_t>(i) + 1].Fajta != TSzFajta::ForLepes;
    if (!kovetkezik) ugras(b.Ugras(), u.KovUtSsz, i);
  }
  for (const TJavitas& j : javitasok) {
    int cel = -1;
    if (j.Cel >= 0 && j.Cel < n) {
      const size_t c = static_cast<size_t>(j.Cel);
      if (sz->Fajtak[c] == TSzFajta::ForLepes) {
        if (!ForUjraKezdodik(j.Cel, lista.Obj(j.Cel)->Melyseg, j.Honnan, lista.Obj(j.Honnan)->Melyseg))
          cel = sz->Folytatas[c];
      } else {
        cel = sz->Kezdet[c];
      }
    }
    b.Javitas(j.Lepes, cel >= 0 ? cel : kilepesHely(j.Cel));
  }
  sz->Program = b.Kesz();
  return sz;
}

}  // namespace

class TNativSzakaszok {
 public:
  // The program of module m, made at its first use.
  const TSzakaszProgram& Program(TFuttato& f, int m) {
    if (Modulok.size() <= static_cast<size_t>(m)) Modulok.resize(static_cast<size_t>(m) + 1);
    auto& p = Modulok[static_cast<size_t>(m)];
    if (!p) p = Forditas(f, m);
    return *p;
  }

 private:
  std::vector<std::unique_ptr<TSzakaszProgram>> Modulok;
};

long NativSzakasz(TFuttato& f, long maxLepes) {
  const int m = f.AktUtKodIndex;
  const int i = f.AktUtIndex;
  if (m < 0 || m >= f.P.ModulDb() || maxLepes <= 0) return 0;
  if (!f.NativSzakaszok) f.NativSzakaszok = std::make_shared<TNativSzakaszok>();
  const TSzakaszProgram& sz = f.NativSzakaszok->Program(f, m);
  if (!sz.Program || i < 0 || i >= static_cast<int>(sz.Fajtak.size())) return 0;
  // The first statement is the dispatcher's: it must be fresh, or a for
  // loop under way.
  const TSzFajta fajta = sz.Fajtak[static_cast<size_t>(i)];
  const TUtasitas& u = *f.P.Program.Modulok[static_cast<size_t>(m)].Utasitasok.Obj(i);
  int kezdet = -1;
  switch (fajta) {
    case TSzFajta::Nincs: return 0;
    case TSzFajta::Repeat: kezdet = sz.Kezdet[static_cast<size_t>(i)]; break;
    case TSzFajta::ForLepes:
      if (u.ElsoVegrehajtas) return 0;
      kezdet = sz.Folytatas[static_cast<size_t>(i)];
      break;
    default:
      if (!u.ElsoVegrehajtas) return 0;
      kezdet = sz.Kezdet[static_cast<size_t>(i)];
      break;
  }
  TSzakaszAllapot a;
  a.Max = maxLepes;
  a.Leallitas = &f.FutasLeallitasKell;
  KodKifSzakaszFuttatas(*sz.Program, kezdet, a);
  if (a.Db > 0) {
    // Control arrives where the stretch stopped, as the dispatcher's jump
    // from the last statement run would bring it.
    f.LepesDb += a.Db;
    const bool kilepett = a.Kilep >= -1;
    f.AktUtIndex = kilepett ? a.Honnan : a.Elozo;
    f.Ugras(kilepett ? a.Kilep : a.Akt);
  }
  return a.Db;
}

void NativSzakaszAlaphelyzet(TFuttato& f) { f.NativSzakaszok.reset(); }
