// The statement dispatcher and the statements executed here: assignment,
// conditionals, loops, console read and write, RANDOMSEED. A statement keeps
// its progress in its own run-time fields across dispatcher calls (an
// own-function call suspends it in the middle of an expression) and names its
// successor only when it is complete.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/TFelulet.h"
#include "felulet/Uzenetek.h"
#include "futtatas/FajlUtasitas.h"
#include "futtatas/Futtato.h"
#include "futtatas/KiirasForma.h"
#include "futtatas/NativVegrehajtas.h"
#include "futtatas/SzubrutinHivas.h"
#include "futtatas/UCrt.h"
#include "futtatas/UtasitasHaladas.h"
#include "kifejezes/EgeszSzabaly.h"
#include "adat/Literal.h"
#include "nyelv/USeged.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

// Decides whether the statement at ide starts afresh or goes on with the progress it kept. A
// negative honnan, a Repeat and a SzubrutinFej count as a fresh arrival; other statements outside
// the for loops do so unless the jump is from the statement to itself. A negative ide names no
// statement, so nothing is marked.
void TFuttato::ElsoVegrehajtasBeallit(int modul, int ide, int honnan) {
  if (ide < 0) return;
  const auto& lista = P.Program.Modulok[modul].Utasitasok;
  if (ide >= lista.Count()) {
    Ejnye(B("Nemlétező utasításra lépne a futás (ElsoVegrehajtasBeallit)!"));
    return;
  }
  TUtasitas* a = lista.Obj(ide);
  if (honnan < 0 || a->Fajta == TUtFajta::Repeat || a->Fajta == TUtFajta::SzubrutinFej) {
    a->ElsoVegrehajtas = true;
  } else if (Ez<TForUtasitas>(a)) {
    // A for loop is reached both from outside, where it must evaluate its bounds again, and from
    // its own body, where it must only step. Positions and nesting depths tell the two apart; a
    // honnan past the list's end has no depth and takes the loop's own.
    const int honnanMelyseg = honnan < lista.Count() ? lista.Obj(honnan)->Melyseg : a->Melyseg;
    a->ElsoVegrehajtas = ForUjraKezdodik(ide, a->Melyseg, honnan, honnanMelyseg);
  } else {
    a->ElsoVegrehajtas = ide != honnan;
  }
}

// The old index has to be read before it is overwritten, because the arrival flag depends on where
// control came from. The module index stays as it is, so this moves only within the current
// module.
void TFuttato::Ugras(int ide) {
  int honnan = AktUtIndex;
  AktUtIndex = ide;
  ElsoVegrehajtasBeallit(AktUtKodIndex, ide, honnan);
}

namespace {


void KonzolIras(TFelulet& f, const std::string& belso, bool sorEmeles) {
  f.KonzolHozzafuz(BelsoToUtf8(belso));
  if (sorEmeles) f.KonzolUjSor();
}

// The right side is evaluated once, then stored into each target in turn. An empty error text with
// Kiertekelt still false means that an own function is running: the call returns without a jump,
// and the next one resumes from VanJobbOldal and AktIndex.
std::string Ertekadas(TFuttato& f, TErtekadoUtasitas& u) {
  if (NativErtekadas(f, u)) return {};
  if (Erkezes(u, u.ValtHiv, &u.AktIndex)) {
    // The right side's record is not among the ValtHiv records that Erkezes resets, so it needs
    // its own reset; otherwise a second pass through the statement would meet the previous pass's
    // result.
    KifRekAlaphelyzet(u.KifRek);
    u.VanJobbOldal = false;
  }
  std::string hiba;
  if (!u.VanJobbOldal) {
    hiba = f.KifRekKiertekeles(!u.RekordErtekadas, u.KifRek);
    if (!hiba.empty() || !u.KifRek.Kiertekelt) return hiba;
    // From here on a target that suspends, say for a function call in its index, cannot cause the
    // right side and its side effects to run again.
    u.VanJobbOldal = true;
  }
  const int n = static_cast<int>(u.ValtHiv.size());
  while (u.AktIndex <= n) {
    TKifRek& cel = u.ValtHiv[u.AktIndex - 1];
    hiba = f.KifRekKiertekeles(false, cel);
    if (!hiba.empty() || !cel.Kiertekelt) return hiba;
    // A record has no value text to hand over, so its data object is passed as the source; any
    // other value travels as text, with KarInd as the target's character position.
    if (u.RekordErtekadas)
      hiba = f.ErtekadasCelba(cel.KifejezesTip, u.KifRek.KifejezesTip, 0, {}, u.KifRek.VHivAdat, cel.VHivAdat);
    else
      hiba = f.ErtekadasCelba(cel.KifejezesTip, u.KifRek.KifejezesTip, cel.KarInd, u.KifRek.KifejezesErt, nullptr,
                              cel.VHivAdat);
    if (!hiba.empty()) return hiba;
    // Moved on only after the store, so when target 2 suspends, target 1 is not written a second
    // time on resuming.
    ++u.AktIndex;
  }
  f.Ugras(u.KovUtSsz);
  return {};
}

// Shared by If, ElseIf, Else, While and Until: they differ only in the two successor indices set
// for them. The truth value is the text "igaz"; any other text takes the KovUtSszHamis branch.
std::string Feltetel(TFuttato& f, TFeltetelesUtasitas& u) {
  if (NativFeltetel(f, u)) return {};
  Erkezes(u, {&u.FeltRek, 1});
  std::string hiba = f.KifRekKiertekeles(true, u.FeltRek);
  if (!hiba.empty() || !u.FeltRek.Kiertekelt) return hiba;
  f.Ugras(u.FeltRek.KifejezesErt == "igaz" ? u.KovUtSsz : u.KovUtSszHamis);
  return {};
}

// The step text of an integer loop whose step is the smallest integer
// ("I-2147483648") has a real operand, so its sum reads as a real: exact, as
// both operands are integers. In the range it is the integer step; outside it
// the integer rules' overflow, as the native step reports it (false), and the
// variable keeps its value.
bool EgeszLepesSzoveg(TKifEredmenyRek& er) {
  double x = 0;
  // The conversion comes first, so x is tested only once it holds a value. The range test also
  // makes the cast below well defined: 5 with step -2147483648 gives -2147483643 and passes, while
  // -1 gives -2147483649 and is refused.
  if (er.erTipSsz != tsValos || !ValosKonvertal(er.erErt, x) || x != std::trunc(x) ||
      x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max())
    return false;
  er.erErt = std::to_string(static_cast<int32_t>(x));
  er.erTipSsz = tsEgesz;
  return true;
}

// The first three records (start, end, step) take at least one call each; the call after them sets
// the variable and tests the condition. When the body jumps back, AktIndex is still 4 and Indul is
// false, so that call goes straight to stepping.
std::string ForCiklus(TFuttato& f, TForUtasitas& u) {
  if (Erkezes(u, u.KifRekTomb, &u.AktIndex)) u.Indul = true;
  if (u.AktIndex <= 3) {
    std::string hiba;
    // The return value is not needed: a finished record has moved AktIndex on, a suspended one has
    // not, and hiba is empty in both cases.
    RekordKiertekeles(f, u.KifRekTomb, u.AktIndex, true, hiba);
    return hiba;
  }
  if (!u.cv) {
    Ejnye(B("Nincs ciklusváltozója a for utasításnak!"));
    f.Ugras(u.KovUtSszHamis);
    return {};
  }
  TKifEredmenyRek er;
  std::string hiba;
  // The three values are copied as text on the first pass, so later changes to variables used in
  // the bounds do not alter a running loop.
  if (u.Indul) {
    u.ke = u.KifRekTomb[0].KifejezesErt;
    u.ve = u.KifRekTomb[1].KifejezesErt;
    u.le = u.KifRekTomb[2].KifejezesErt;
    u.Indul = false;
    bool nulla = false;
    if (u.KifRekTomb[2].KifejezesTip == tsValos) {
      double v = 0;
      nulla = ValosKonvertal(u.le, v) && v == 0;
    } else {
      int32_t v = 0;
      nulla = EgeszKonvertal(u.le, v) && v == 0;
    }
    // Checked before the variable is assigned, so a zero step stops the program with the loop
    // variable still unchanged.
    if (nulla) return B("A for ciklus lépésköze 0!");
    u.cv->Ertekadas(u.ke);
    // The direction comes from the sign of the step's text. With variable I, end 10 and step 2 the
    // condition is "I<=10"; with step -2 it is "I>=10".
    u.Novekvo = u.le.empty() || u.le[0] != '-';
    u.FeltRek.Kifejezes = u.cv->Azon + (u.Novekvo ? "<=" : ">=") + u.ve;
    // The integer shortcut needs both the end and the step as 32-bit integers; if either does not
    // convert, the loop runs through the expression texts below.
    u.EgeszHatarok = u.Fajta == TUtFajta::ForEgesz && EgeszKonvertal(u.ve, u.veI) && EgeszKonvertal(u.le, u.leI);
    if (EgeszFeltetel(f, u)) return {};
  } else if (TEgeszHiba h = TEgeszHiba::Nincs; EgeszLeptetes(f, u, h)) {
    return h == TEgeszHiba::Nincs ? std::string() : EgeszHibaUzenet(h);
  } else {
    // A negative step brings its own sign, so it is appended without a plus: "I+2", but "I-2".
    std::string leptetes = u.Novekvo ? u.cv->Azon + "+" + u.le : u.cv->Azon + u.le;
    hiba = KifKiertFuttatas(f.P.Program, leptetes, false, false, er, f.AktUtKodIndex, true);
    if (!hiba.empty()) return hiba;
    if (u.Fajta == TUtFajta::ForEgesz && er.erTipSsz != tsEgesz && !EgeszLepesSzoveg(er)) return EgeszHibaUzenet(TEgeszHiba::Tulcsordulas);
    u.cv->Ertekadas(er.erErt);
  }
  hiba = KifKiertFuttatas(f.P.Program, u.FeltRek.Kifejezes, false, false, er, f.AktUtKodIndex, true);
  if (!hiba.empty()) return hiba;
  f.Ugras(er.erErt == "igaz" ? u.KovUtSsz : u.KovUtSszHamis);
  return {};
}

// With n expressions the statement takes at least n + 1 calls, and nothing is written until all
// have their values. Output made by a function called in an expression therefore comes before this
// line, never in the middle of it.
std::string KonzolKiiras(TFuttato& f, TKiiroUtasitas& u) {
  Erkezes(u, u.KifRekTomb, &u.AktIndex);
  const int n = static_cast<int>(u.KifRekTomb.size());
  if (u.AktIndex <= n) {
    std::string hiba;
    RekordKiertekeles(f, u.KifRekTomb, u.AktIndex, true, hiba);
    return hiba;
  }
  std::string ki;
  for (int i = 0; i < n; ++i) {
    const TKifRek& r = u.KifRekTomb[i];
    // Separates a number from a preceding one, so that 12 and 5 come out as "12 5" and not "125".
    // The first item never gets a space.
    if ((r.KifejezesTip == tsEgesz || r.KifejezesTip == tsValos) && i > 0 && SzamraVegzodik(ki)) ki += ' ';
    KiirasForma(f.P, r.KifejezesTip, r.KifejezesErt, ki);
  }
  KonzolIras(f.F, ki, u.SorEmeles);
  f.Ugras(u.KovUtSsz);
  return {};
}

// The refusals of one request that are shown: endless wrong input (a
// script's `yes`) must not flood the messages.
constexpr int kMutatottElutasitasok = 100;

// The input dialog: asks until a text passes "OK"; nullopt on "Mégse" and
// when a stop was asked for.
std::optional<std::string> Adatmegadas(TFelulet& fel, int tip, const std::string& tipLeir) {
  const std::string leirUtf8 = BelsoToUtf8(tipLeir);
  for (int elutasitva = 0;; ++elutasitva) {
    // Asked before every request, so a stop also gets out of a long run of refused inputs.
    if (fel.LeallitasKerve()) return std::nullopt;
    std::optional<std::string> bevitel = fel.Adatbekeres(tip, leirUtf8);
    if (!bevitel) return std::nullopt;
    std::string erSt;
    std::string uzenet = AdatMegadasEllenorzes(tip, *bevitel, erSt);
    if (uzenet.empty()) return erSt;
    // elutasitva is 0 at the first refusal: refusals 1 to 100 show their own message, the 101st
    // shows the warning, and later ones are silent while asking goes on.
    if (elutasitva < kMutatottElutasitasok) UzenetMutat(fel, uzHiba, uzenet);
    else if (elutasitva == kMutatottElutasitasok)
      UzenetMutat(fel, uzFigy, B("Túl sok elutasított bemenet: a további hibaüzenetek elmaradnak!"));
  }
}

// Each target is evaluated before its value is asked for, since its type decides what the dialog
// accepts. Several variables can be read in one call; only a running own function splits the work.
std::string KonzolBeolvasas(TFuttato& f, TBeolvasoUtasitas& u) {
  Erkezes(u, u.ValtHiv, &u.AktIndex);
  const int n = static_cast<int>(u.ValtHiv.size());
  while (u.AktIndex <= n) {
    TKifRek& r = u.ValtHiv[u.AktIndex - 1];
    std::string hiba = f.KifRekKiertekeles(false, r);
    if (!hiba.empty() || !r.Kiertekelt) return hiba;
    // One character of a string is asked as a character.
    const int tip = r.KifejezesTip == tsSztringElem ? tsKarakter : r.KifejezesTip;
    std::optional<std::string> ert = Adatmegadas(f.F, tip, r.KifejezesTipLeir);
    if (!ert) return B("Adatmegadás megszakítás!");
    // The target keeps its own type while the value has the asked one, so a character typed for a
    // string element goes to position KarInd of that string.
    hiba = f.ErtekadasCelba(r.KifejezesTip, tip, r.KarInd, *ert, nullptr, r.VHivAdat);
    if (!hiba.empty()) return hiba;
    std::string visszhang = u.AktIndex > 1 ? " " : "";
    // A real is echoed as entered.
    KiirasForma(f.P, tip == tsValos ? 0 : tip, *ert, visszhang);
    f.F.KonzolVisszhang(BelsoToUtf8(visszhang), u.AktIndex == n);
    // Counted only after the store and the echo, so a later target that suspends does not make the
    // user enter this value again.
    ++u.AktIndex;
  }
  f.Ugras(u.KovUtSsz);
  return {};
}

std::string RandomSeed(TFuttato& f, TRandomSeedUtasitas& u) {
  Erkezes(u, {&u.KifRek, 1});
  std::string hiba = f.KifRekKiertekeles(true, u.KifRek);
  if (!hiba.empty() || !u.KifRek.Kiertekelt) return hiba;
  int32_t mag = 0;
  // A value that is not an integer is only reported; the seeding and the jump still take place, so
  // the program runs on.
  if (!EgeszKonvertal(u.KifRek.KifejezesErt, mag))
    Ejnye(Fmt(B("Nem egész szám (%s) a RANDOMSEED paramétere!"), u.KifRek.KifejezesErt));
  f.Veletlen().Mag(mag);
  f.Ugras(u.KovUtSsz);
  return {};
}

}  // namespace

// Runs one step and returns the run-time error text. An empty text means either that the statement
// is complete or that it must be called again; only the current index tells which.
std::string TFuttato::UtasitasVegrehajtas() {
  TUtasitas* u = AktUtasitas();
  if (!u) {
    Ejnye(B("Futás közben nincs aktuális utasítás!"));
    // Ending the module keeps the run loop from spinning on nothing.
    AktUtIndex = -1;
    return {};
  }
  // The casts are unchecked, so Fajta must match the object's real class. A new kind needs a case
  // here, or it ends in the report below the switch.
  switch (u->Fajta) {
    case TUtFajta::Ertekado: return Ertekadas(*this, static_cast<TErtekadoUtasitas&>(*u));
    case TUtFajta::TipFajlBeolvaso: return TipFajlBeolvasas(*this, static_cast<TTipFajlBeolvasoUtasitas&>(*u));
    case TUtFajta::TipFajlKiiro: return TipFajlKiiras(*this, static_cast<TTipFajlKiiroUtasitas&>(*u));
    case TUtFajta::SzovFajlBeolvaso:
      return SzovFajlBeolvasas(*this, static_cast<TSzovFajlBeolvasoUtasitas&>(*u));
    case TUtFajta::SzovFajlKiiro: return SzovFajlKiiras(*this, static_cast<TSzovFajlKiiroUtasitas&>(*u));
    case TUtFajta::Beolvaso: return KonzolBeolvasas(*this, static_cast<TBeolvasoUtasitas&>(*u));
    case TUtFajta::Ir:
    case TUtFajta::Kiiras: return IrKiirasVegrehajtas(*this, static_cast<TKiiroUtasitas&>(*u));
    case TUtFajta::Kiiro: return KonzolKiiras(*this, static_cast<TKiiroUtasitas&>(*u));
    case TUtFajta::If:
    case TUtFajta::ElseIf:
    case TUtFajta::Else:
    case TUtFajta::While:
    case TUtFajta::Until: return Feltetel(*this, static_cast<TFeltetelesUtasitas&>(*u));
    case TUtFajta::Repeat:
    case TUtFajta::SzubrutinFej: Ugras(u->KovUtSsz); return {};
    case TUtFajta::ForValos:
    case TUtFajta::ForEgesz: return ForCiklus(*this, static_cast<TForUtasitas&>(*u));
    case TUtFajta::Nyit: return NyitVegrehajtas(*this, static_cast<TNyitUtasitas&>(*u));
    case TUtFajta::Zar: return ZarVegrehajtas(*this, static_cast<TZarUtasitas&>(*u));
    case TUtFajta::Pozicional: return PozicionalVegrehajtas(*this, static_cast<TPozicionalUtasitas&>(*u));
    case TUtFajta::EljarasHivas: return EljarasHivasVegrehajtas(*this, static_cast<TEljarasHivasUtasitas&>(*u));
    case TUtFajta::Return: return ReturnVegrehajtas(*this, static_cast<TReturnUtasitas&>(*u));
    case TUtFajta::SzinIndexAllito:
    case TUtFajta::SzinAllito:
    case TUtFajta::KepernyoTorles:
    case TUtFajta::Varakozas: return BeepitettEljarasVegrehajtas(*this, *u);
    case TUtFajta::RandomSeed: return RandomSeed(*this, static_cast<TRandomSeedUtasitas&>(*u));
  }
  Ejnye(B("Ismeretlen típusú utasítás futtatáskor!"));
  // Jumping on after the report keeps the run loop from meeting the same statement for ever.
  Ugras(u->KovUtSsz);
  return {};
}
