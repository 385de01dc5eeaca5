/*
 * Builds the statement objects of a compiled program, classifies them by kind and walks their
 * expression records. Each constructor passes its kind to TUtasitas, turns expression texts into
 * reset TKifRek records and takes over reference lists that are already built. A wrong list
 * length, procedure name or null file variable is reported through Ejnye with the finished member
 * as evidence. The predicates and KifRekekBejarasa rest on the kind ranges behind Ez and Mint, so
 * a new kind must stand at the right place in TUtFajta and be weighed in each of them.
 */
#include "utasitas/Utasitas.h"

#include "adat/FajlValtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"

TKifRek KifRekLetrehozas(std::string kif) {
  TKifRek r;
  // The text goes in before the reset, so KifRekAlaphelyzet works on a record that already holds
  // its expression.
  r.Kifejezes = std::move(kif);
  KifRekAlaphelyzet(r);
  return r;
}

TDinamikusKifRekTomb KifRekTombLetrehozas(const std::vector<std::string>& kifek) {
  TDinamikusKifRekTomb t;
  t.reserve(kifek.size());
  // Order is kept: record i belongs to text i, which callers rely on when a position has a
  // meaning, such as the three parts of a for or AktPar[0] of a file procedure.
  for (const auto& k : kifek) t.push_back(KifRekLetrehozas(k));
  return t;
}

namespace {
// Runs inside the member initialisers of the file statements, so a null pointer must be caught
// here before Azon is read. It is reported and gives an empty name.
std::string FajlValtozoAzon(const TFajlValtozo* v) {
  if (v == nullptr) {
    Ejnye(B("Nincs fájlváltozója a fájlkezelő utasításnak!"));
    return {};
  }
  // Returned as a string of its own: the statement keeps the compile-time name even after FValt is
  // rebound at run time.
  return v->Azon;
}
}  // namespace

TErtekadoUtasitas::TErtekadoUtasitas(int sor, TDinamikusKifRekTomb valtHiv, bool rekordErtekadas,
                                     std::string kifejezes, std::string rekordValtHiv)
    : TUtasitas(TUtFajta::Ertekado, sor),
      KifRek(KifRekLetrehozas(std::move(kifejezes))),
      ValtHiv(std::move(valtHiv)),
      RekordErtekadas(rekordErtekadas) {
  // In the other form RekordValtHiv stays as default-constructed, and KifRekekBejarasa skips it by
  // the same flag.
  if (rekordErtekadas) RekordValtHiv = KifRekLetrehozas(std::move(rekordValtHiv));
}

TBeolvasoUtasitas::TBeolvasoUtasitas(TUtFajta fajta, int sor, TDinamikusKifRekTomb valtHiv)
    : TUtasitas(fajta, sor), ValtHiv(std::move(valtHiv)) {
  // Tests the member ValtHiv, not the parameter valtHiv, whose contents have been moved away by
  // now.
  if (ValtHiv.empty()) Ejnye(B("Nincs változóhivatkozás a beolvasó utasításban (TBeolvasoUtasitas.Create)!"));
}

// The name is taken from the parameter fValt, so it does not depend on the order in which the
// members are initialised.
TSzovFajlBeolvasoUtasitas::TSzovFajlBeolvasoUtasitas(int sor, TFajlValtozo* fValt, TDinamikusKifRekTomb valtHiv,
                                                     bool sorEmeles)
    : TBeolvasoUtasitas(TUtFajta::SzovFajlBeolvaso, sor, std::move(valtHiv)),
      FValt(fValt),
      SorEmeles(sorEmeles),
      fvAzonSzintEll(FajlValtozoAzon(fValt)) {}

TTipFajlBeolvasoUtasitas::TTipFajlBeolvasoUtasitas(int sor, TFajlValtozo* fValt, TDinamikusKifRekTomb valtHiv)
    : TBeolvasoUtasitas(TUtFajta::TipFajlBeolvaso, sor, std::move(valtHiv)),
      FValt(fValt),
      fvAzonSzintEll(FajlValtozoAzon(fValt)) {}

// Its kind closes the range Beolvaso to TipFajlKiiro, so Ez<TBeolvasoUtasitas> is true for it
// although it writes. Code that means reads alone must exclude it.
TTipFajlKiiroUtasitas::TTipFajlKiiroUtasitas(int sor, TFajlValtozo* fValt, TDinamikusKifRekTomb valtHiv)
    : TBeolvasoUtasitas(TUtFajta::TipFajlKiiro, sor, std::move(valtHiv)),
      FValt(fValt),
      fvAzonSzintEll(FajlValtozoAzon(fValt)) {}

TKiiroUtasitas::TKiiroUtasitas(TUtFajta fajta, int sor, const std::vector<std::string>& kifejezesek, bool sorEmeles)
    : TUtasitas(fajta, sor), KifRekTomb(KifRekTombLetrehozas(kifejezesek)), SorEmeles(sorEmeles) {
  if (KifRekTomb.empty()) Ejnye(B("Nincs kifejezés a kiíró utasításban (TKiiroUtasitas.Create)!"));
}

// The line-advance flag is fixed to true here, as in TKiirasUtasitas; the caller has no say in it.
TIrUtasitas::TIrUtasitas(int sor, const std::vector<std::string>& kifejezesek)
    : TKiiroUtasitas(TUtFajta::Ir, sor, kifejezesek, true) {
  // The base class accepts one or more expressions; the exact count is checked here. Text, column
  // and row make 3, while KIIRAS adds the cursor and needs 4.
  if (KifRekTomb.size() != 3)
    Ejnye(Fmt(B("Az IR utasításnak %d kifejezése van 3 helyett (TIrUtasitas.Create)!"),
              static_cast<int>(KifRekTomb.size())));
}

TKiirasUtasitas::TKiirasUtasitas(int sor, const std::vector<std::string>& kifejezesek)
    : TKiiroUtasitas(TUtFajta::Kiiras, sor, kifejezesek, true) {
  if (KifRekTomb.size() != 4)
    Ejnye(Fmt(B("A KIIRAS utasításnak %d kifejezése van 4 helyett (TKiirasUtasitas.Create)!"),
              static_cast<int>(KifRekTomb.size())));
}

TSzovFajlKiiroUtasitas::TSzovFajlKiiroUtasitas(int sor, TFajlValtozo* fValt,
                                               const std::vector<std::string>& kifejezesek, bool sorEmeles)
    : TKiiroUtasitas(TUtFajta::SzovFajlKiiro, sor, kifejezesek, sorEmeles),
      FValt(fValt),
      fvAzonSzintEll(FajlValtozoAzon(fValt)) {}

TFeltetelesUtasitas::TFeltetelesUtasitas(TUtFajta fajta, int sor, std::string feltetel)
    : TUtasitas(fajta, sor), FeltRek(KifRekLetrehozas(std::move(feltetel))) {}

// The base gets an empty condition text, since a for builds its condition at run time. The three
// source expressions live in KifRekTomb instead.
TForUtasitas::TForUtasitas(TUtFajta fajta, int sor, std::string keKif, std::string veKif, std::string leKif,
                           TValtozo* cv_)
    : TFeltetelesUtasitas(fajta, sor, std::string()), cv(cv_) {
  KifRekTomb.reserve(3);
  // The order is fixed: index 0 is the start, 1 the end, 2 the step.
  KifRekTomb.push_back(KifRekLetrehozas(std::move(keKif)));
  KifRekTomb.push_back(KifRekLetrehozas(std::move(veKif)));
  KifRekTomb.push_back(KifRekLetrehozas(std::move(leKif)));
}

TSzubrutinFejUtasitas::TSzubrutinFejUtasitas(int sor, std::string szAzon_, int kodIndex,
                                             TFormParTomb formPar, TDinamikusLogikaiTomb formParOut)
    : TUtasitas(TUtFajta::SzubrutinFej, sor),
      TSzubrutinFejRec{std::move(szAzon_), kodIndex, std::move(formPar), std::move(formParOut)} {
  // The two lists run in parallel, one output flag for each parameter. A default-made header has
  // both empty, and 0 against 0 passes.
  if (FormPar.size() != FormParOut.size())
    Ejnye(B("Nem egyezik a formális paraméterek és kimenő jelzőik száma (TSzubrutinFejUtasitas.Create)!"));
}

TEljarasHivasUtasitas::TEljarasHivasUtasitas(TUtFajta fajta, int sor, std::string szAzon_,
                                             const std::vector<std::string>& aktPar)
    : TUtasitas(fajta, sor), szAzon(std::move(szAzon_)), AktPar(KifRekTombLetrehozas(aktPar)) {}

// Shared by NYIT, ZAR and POZICIONAL, which supply the expected name and count. The count includes
// the file variable itself: ZAR expects 1, so the variable alone, and POZICIONAL 2, the variable
// and one more.
TFajlEljarasUtasitas::TFajlEljarasUtasitas(TUtFajta fajta, int sor, std::string szAzon_, TFajlValtozo* fValt,
                                           const std::vector<std::string>& aktPar, const char* elvartNev,
                                           size_t elvartDb)
    : TEljarasHivasUtasitas(fajta, sor, std::move(szAzon_), aktPar),
      FValt(fValt),
      fvAzonSzintEll(FajlValtozoAzon(fValt)) {
  if (szAzon != elvartNev || AktPar.size() != elvartDb)
    Ejnye(Fmt(B("Hibás a %s utasítás: %s, %d paraméter!"), elvartNev, szAzon, static_cast<int>(AktPar.size())));
}

TReturnUtasitas::TReturnUtasitas(int sor, std::string kifejezes)
    : TUtasitas(TUtFajta::Return, sor), KifRek(KifRekLetrehozas(std::move(kifejezes))) {}

TSzinIndexAllitoUtasitas::TSzinIndexAllitoUtasitas(int sor, std::string kifejezes)
    : TUtasitas(TUtFajta::SzinIndexAllito, sor), KifRek(KifRekLetrehozas(std::move(kifejezes))) {}

TRandomSeedUtasitas::TRandomSeedUtasitas(int sor, std::string kifejezes)
    : TUtasitas(TUtFajta::RandomSeed, sor), KifRek(KifRekLetrehozas(std::move(kifejezes))) {}

// ---- predicates ---------------------------------------------------------------------

bool EgyszeruUtasitas(const TUtasitas* u) {
  // The base classes stand for their subclasses: a file procedure passes as TEljarasHivasUtasitas,
  // a typed-file write as TBeolvasoUtasitas. Conditionals, until and else among them, and repeat
  // give false, as does null.
  return Ez<TErtekadoUtasitas>(u) || Ez<TBeolvasoUtasitas>(u) || Ez<TKiiroUtasitas>(u) ||
         Ez<TEljarasHivasUtasitas>(u) || Ez<TSzubrutinFejUtasitas>(u) || Ez<TReturnUtasitas>(u) ||
         Ez<TSzinAllitoUtasitas>(u) || Ez<TSzinIndexAllitoUtasitas>(u) || Ez<TKepernyoTorlesUtasitas>(u) ||
         Ez<TVarakozasUtasitas>(u) || Ez<TRandomSeedUtasitas>(u);
}

bool CiklusFej(const TUtasitas* u) {
  return Ez<TWhileUtasitas>(u) || Ez<TRepeatUtasitas>(u) || Ez<TForValosUtasitas>(u) ||
         Ez<TForEgeszUtasitas>(u);
}

bool SzelekcioUtasitas(const TUtasitas* u) {
  return Ez<TIfUtasitas>(u) || Ez<TElseIfUtasitas>(u) || Ez<TElseUtasitas>(u);
}

bool FajlUtasitas(const TUtasitas* u) {
  // The file reads and writes are named one by one because their base classes also cover the
  // statements without a file. TFajlEljarasUtasitas begins at Nyit, so an ordinary call stays out.
  return Ez<TFajlEljarasUtasitas>(u) || Ez<TSzovFajlBeolvasoUtasitas>(u) || Ez<TTipFajlBeolvasoUtasitas>(u) ||
         Ez<TSzovFajlKiiroUtasitas>(u) || Ez<TTipFajlKiiroUtasitas>(u);
}

// The records are passed by reference, so f may change them in place. The kinds with no branch
// here fall through without a call.
void KifRekekBejarasa(TUtasitas& u, const std::function<void(TKifRek&)>& f) {
  if (auto* e = Mint<TErtekadoUtasitas>(&u)) {
    // The right side comes first, then the targets from left to right, then the whole-record
    // reference if there is one.
    f(e->KifRek);
    for (auto& r : e->ValtHiv) f(r);
    if (e->RekordErtekadas) f(e->RekordValtHiv);
  } else if (auto* b = Mint<TBeolvasoUtasitas>(&u)) {
    for (auto& r : b->ValtHiv) f(r);
  } else if (auto* k = Mint<TKiiroUtasitas>(&u)) {
    for (auto& r : k->KifRekTomb) f(r);
  } else if (auto* fo = Mint<TForUtasitas>(&u)) {
    // A for is also a TFeltetelesUtasitas, so this branch must stay before that one; otherwise f
    // would get the run-time condition and miss start, end and step.
    for (auto& r : fo->KifRekTomb) f(r);
  } else if (auto* c = Mint<TFeltetelesUtasitas>(&u)) {
    // else carries a constant condition, which is not an expression of the source line.
    if (!Ez<TElseUtasitas>(c)) f(c->FeltRek);
  } else if (auto* h = Mint<TEljarasHivasUtasitas>(&u)) {
    // For a file procedure this includes AktPar[0], the name of the file variable, so f must cope
    // with a record that holds no ordinary value.
    for (auto& r : h->AktPar) f(r);
  } else if (auto* r = Mint<TReturnUtasitas>(&u)) {
    f(r->KifRek);
  } else if (auto* s = Mint<TSzinIndexAllitoUtasitas>(&u)) {
    f(s->KifRek);
  } else if (auto* rs = Mint<TRandomSeedUtasitas>(&u)) {
    f(rs->KifRek);
  }
}
