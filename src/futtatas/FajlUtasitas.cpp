/*
 * Runs the file statements of a program. A statement function first finds the file variable,
 * evaluates the parameters or references it has, and then calls the file object, whose error text
 * it reads back from the file record. An empty return without Ugras leaves the run on the same
 * statement, and the next call goes on from AktIndex, which the statement object keeps between
 * calls. Errors of the running program are returned as text, while inconsistencies of the system
 * go to Ejnye and the statement is skipped. The last functions close whatever files are still open
 * when a run ends.
 */
#include "futtatas/FajlUtasitas.h"

#include <filesystem>
#include <memory>

#include "adat/FajlValtozo.h"
#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/MappaKorlat.h"
#include "felulet/Utvonal.h"
#include "felulet/Uzenetek.h"
#include "futtatas/Futtato.h"
#include "futtatas/KiirasForma.h"
#include "futtatas/UtasitasHaladas.h"
#include "adat/Literal.h"
#include "nyelv/USeged.h"
#include "projekt/Projekt.h"
#include "nyelv/TLista.h"
#include "utasitas/Utasitas.h"

namespace {

// The variable that holds the statement's file (a file parameter stands for
// the caller's); a missing one is reported and the run moves on.
TFajlValtozo* FajlValtozoCel(TFuttato& f, TFajlValtozo* fv, const std::string& azon, int kovUtSsz) {
  if (fv) return fv->Cel();
  Ejnye(Fmt(B("A fájlutasítás fájlváltozója (%s) nem található!"), azon));
  // The callers return an empty text on nullptr, so without this jump the run would stay on the
  // same statement and report it again and again.
  f.Ugras(kovUtSsz);
  return nullptr;
}

std::string FHiba(TFajlValtozo& fv) {
  // A variable without a file record counts as having no error.
  const TFajlRek* r = fv.FajlRek();
  return r ? r->FHiba : std::string();
}

// Evaluates the parameters from AktIndex on, one per dispatcher call, as
// values. True when the last one has just completed.
bool ParameterekKiertekelese(TFuttato& f, TEljarasHivasUtasitas& u, std::string& hiba) {
  // AktIndex is 1-based. With three parameters it starts at 2: the call that completes the second
  // leaves it at 3 and gives false, the call that completes the third leaves it at 4 and gives
  // true. False with an empty hiba therefore means "call again", not failure.
  const int n = static_cast<int>(u.AktPar.size());
  if (u.AktIndex <= n && !RekordKiertekeles(f, u.AktPar, u.AktIndex, true, hiba)) return false;
  return u.AktIndex > n;
}

// On arrival the records after the file parameter are reset; the evaluation
// starts at the second parameter.
void ElsoParameterUtan(TEljarasHivasUtasitas& u) {
  // subspan(1) of an empty span is undefined, so an empty list is passed on as it is.
  std::span<TKifRek> parameterek(u.AktPar);
  if (Erkezes(u, parameterek.empty() ? parameterek : parameterek.subspan(1))) u.AktIndex = 2;
}

// The text of a character or string value; false for another type.
bool SzovegErtek(const TKifRek& r, std::string& szoveg) {
  // A character becomes a text of one byte, so callers handle both types as a string.
  if (r.KifejezesTip == tsKarakter) {
    unsigned char k = 0;
    if (!KarakterKonvertal(r.KifejezesErt, k)) return false;
    szoveg.assign(1, static_cast<char>(k));
    return true;
  }
  if (r.KifejezesTip == tsSztring || r.KifejezesTip == tsRovidSztring) return SztringKonvertal(r.KifejezesErt, szoveg);
  return false;
}

// The display form of a character or string value (watch-tree form).
std::string MegjelenitoForma(const TKifRek& r) {
  // Short strings are shown as ordinary strings too. If no data object can be made, the raw
  // expression text is used, so an error message still has something to show.
  std::unique_ptr<TAdat> a = EgyszeruAdatLetrehozas(r.KifejezesErt, r.KifejezesTip == tsKarakter ? tsKarakter : tsSztring);
  return a ? AdatToStr(a.get(), 3) : r.KifejezesErt;
}


// Resets the references and AktIndex on arrival.
void BeolvasoKezdes(TBeolvasoUtasitas& u) {
  // Between two calls of the same execution the index must survive, or items already transferred
  // would be transferred again.
  Erkezes(u, u.ValtHiv, &u.AktIndex);
}

}  // namespace

// NYIT: evaluates the file name and the mode over several calls, checks both, then opens the file
// relative to the project's folder.
std::string NyitVegrehajtas(TFuttato& f, TNyitUtasitas& u) {
  TFajlValtozo* const fv = FajlValtozoCel(f, u.FValt, u.fvAzonSzintEll, u.KovUtSsz);
  if (!fv) return {};
  ElsoParameterUtan(u);
  std::string hiba;
  // hiba is empty here while a parameter is still waiting; the run then comes back to this
  // statement.
  if (!ParameterekKiertekelese(f, u, hiba)) return hiba;
  // With a single record the evaluation reports completion at once (AktIndex 2 > 1), so the size
  // has to be tested before records 1 and 2 are used.
  if (u.AktPar.size() < 3) {
    Ejnye(B("A NYIT utasításnak nincs három paramétere!"));
    f.Ugras(u.KovUtSsz);
    return {};
  }
  const TKifRek& specRek = u.AktPar[1];
  const TKifRek& modRek = u.AktPar[2];
  std::string fajlNev, modSt;
  if (!SzovegErtek(specRek, fajlNev) || !SzovegErtek(modRek, modSt)) {
    Ejnye(B("A NYIT fájlspecifikációja vagy nyitási módja nem karakter vagy sztring!"));
    f.Ugras(u.KovUtSsz);
    return {};
  }
  const TFajlNyitasiMod nym = NyitasiModIndex(modSt);
  if (nym == fnymNone) return Fmt(B("Hibás nyitási mód (%s)!"), MegjelenitoForma(modRek));
  // The two "plus" modes are refused for text files before anything is opened.
  if ((nym == fnymInputPlusz || nym == fnymOutputPlusz) && dynamic_cast<TSzovFajlValtozo*>(fv))
    return Fmt(B("Szövegfájlokra nem megengedett nyitási mód (%s)!"), MegjelenitoForma(modRek));
  // Relative file names are taken in the project's folder; the process's
  // current folder is left alone.
  if (!f.P.Program.AktDir.empty()) {
    // The error_code form does not throw; a folder that cannot be examined gives false and ends in
    // the same error.
    std::error_code ec;
    if (!std::filesystem::is_directory(Utvonal(f.P.Program.AktDir), ec)) return B("Az aktuális mappát nem sikerült beállítani!");
  }
  // The system would take the name only up to a CHR(0): another file.
  if (fajlNev.find('\0') != std::string::npos) return Fmt(B("A fájlnév (%s) CHR(0) karaktert tartalmaz!"), fajlNev);
  // An empty name skips this test and is left to Nyitas.
  if (f.P.Program.MappaKorlat && !fajlNev.empty() && !MappanBelul(BelsoToUtf8(fajlNev), f.P.Program.AktDir))
    return MappanKivul(fajlNev);
  // The base folder and the text encoding must be set before Nyitas, which is called with the bare
  // name and the mode.
  fv->AlapMappa = f.P.Program.AktDir;
  if (auto* szf = dynamic_cast<TSzovFajlValtozo*>(fv)) szf->Utf8Iras = Utf8Kodolas(f.P.Forras.Kodolas);
  fv->Nyitas(fajlNev, nym);
  hiba = FHiba(*fv);
  // After a failed opening the run stays on NYIT, so the error is marked at this statement's line.
  if (hiba.empty()) f.Ugras(u.KovUtSsz);
  return hiba;
}

std::string ZarVegrehajtas(TFuttato& f, TZarUtasitas& u) {
  // ZAR has no parameters to wait for and finishes in one call, so it clears the arrival flag
  // itself instead of going through Erkezes.
  u.ElsoVegrehajtas = false;
  TFajlValtozo* const fv = FajlValtozoCel(f, u.FValt, u.fvAzonSzintEll, u.KovUtSsz);
  if (!fv) return {};
  fv->Zaras();
  // The error is read before the record is reset, as the reset would wipe it. After a failed close
  // the record keeps its contents.
  std::string hiba = FHiba(*fv);
  if (!hiba.empty()) return hiba;
  if (TFajlRek* r = fv->FajlRek()) *r = TFajlRek{};
  f.Ugras(u.KovUtSsz);
  return {};
}

std::string PozicionalVegrehajtas(TFuttato& f, TPozicionalUtasitas& u) {
  TFajlValtozo* const fv = FajlValtozoCel(f, u.FValt, u.fvAzonSzintEll, u.KovUtSsz);
  if (!fv) return {};
  ElsoParameterUtan(u);
  std::string hiba;
  if (!ParameterekKiertekelese(f, u, hiba)) return hiba;
  int32_t poz = 0;
  // The size is tested first, which keeps AktPar[1] from being read in a list that has no second
  // record.
  if (u.AktPar.size() < 2 || u.AktPar[1].KifejezesTip != tsEgesz || !EgeszKonvertal(u.AktPar[1].KifejezesErt, poz)) {
    Ejnye(B("A POZICIONAL pozíciója nem egész szám!"));
    f.Ugras(u.KovUtSsz);
    return {};
  }
  // Zero is accepted; a negative position is an error of the running program, unlike a wrong type
  // above, which is an internal inconsistency.
  if (poz < 0) return B("A pozíció nem lehet negatív!");
  auto* tf = dynamic_cast<TTipFajlValtozo*>(fv);
  if (!tf) return Fmt(B("Ez a függvény (%s) csak típusos fájlra értelmezett!"), "POZICIONAL");
  tf->Pozicional(poz);
  hiba = FHiba(*tf);
  if (hiba.empty()) f.Ugras(u.KovUtSsz);
  return hiba;
}

// Reads the references one after the other within one call, leaving early when an evaluation fails
// or is not finished.
std::string SzovFajlBeolvasas(TFuttato& f, TSzovFajlBeolvasoUtasitas& u) {
  TFajlValtozo* const fv = FajlValtozoCel(f, u.FValt, u.fvAzonSzintEll, u.KovUtSsz);
  if (!fv) return {};
  auto* sf = dynamic_cast<TSzovFajlValtozo*>(fv);
  if (!sf) {
    Ejnye(Fmt(B("A fájlváltozó (%s) nem szövegfájl!"), u.fvAzonSzintEll));
    f.Ugras(u.KovUtSsz);
    return {};
  }
  BeolvasoKezdes(u);
  const int n = static_cast<int>(u.ValtHiv.size());
  while (u.AktIndex <= n) {
    TKifRek& r = u.ValtHiv[u.AktIndex - 1];
    std::string hiba = f.KifRekKiertekeles(false, r);
    // An unfinished reference returns an empty text with AktIndex unchanged: the next call resumes
    // at this item, and those before it are not read twice.
    if (!hiba.empty() || !r.Kiertekelt) return hiba;
    // The line end goes with the last item: for three references the flag is false, false, true.
    // With no references nothing is read, whatever SorEmeles says.
    const bool soremeles = u.SorEmeles && u.AktIndex == n;
    if (r.KifejezesTip == tsSztringElem) {
      // One character of a string: read a character, then store it in place.
      TKarakterAdat kar;
      sf->FBe(&kar, soremeles);
      if (hiba = FHiba(*sf); !hiba.empty()) return hiba;
      hiba = f.ErtekadasCelba(53, 3, r.KarInd, kar.AdatSt(), &kar, r.VHivAdat);
      if (!hiba.empty()) return hiba;
    } else {
      sf->FBe(r.VHivAdat, soremeles);
      if (hiba = FHiba(*sf); !hiba.empty()) return hiba;
    }
    ++u.AktIndex;
  }
  f.Ugras(u.KovUtSsz);
  return {};
}

namespace {
// Reading and writing typed files differ in a single call, which Olvas selects at compile time;
// arrival, resumption and error handling are shared.
template <bool Olvas, class U>
std::string TipFajlAtvitel(TFuttato& f, U& u) {
  TFajlValtozo* const fv = FajlValtozoCel(f, u.FValt, u.fvAzonSzintEll, u.KovUtSsz);
  if (!fv) return {};
  auto* tf = dynamic_cast<TTipFajlValtozo*>(fv);
  if (!tf) {
    Ejnye(Fmt(B("A fájlváltozó (%s) nem típusos fájl!"), u.fvAzonSzintEll));
    f.Ugras(u.KovUtSsz);
    return {};
  }
  BeolvasoKezdes(u);
  // The byte size of one element goes with every transfer; it is 0 when the file has no element
  // type.
  const int bajtdb = tf->Elemtipus ? tf->Elemtipus->Helyigeny : 0;
  const int n = static_cast<int>(u.ValtHiv.size());
  while (u.AktIndex <= n) {
    TKifRek& r = u.ValtHiv[u.AktIndex - 1];
    std::string hiba = f.KifRekKiertekeles(false, r);
    if (!hiba.empty() || !r.Kiertekelt) return hiba;
    if constexpr (Olvas) tf->FBe(r.VHivAdat, bajtdb);
    else tf->FKi(r.VHivAdat, bajtdb);
    if (hiba = FHiba(*tf); !hiba.empty()) return hiba;
    // Moving on after the error test means that a finished item is not transferred again when a
    // later reference needs another call.
    ++u.AktIndex;
  }
  f.Ugras(u.KovUtSsz);
  return {};
}
}  // namespace

std::string TipFajlBeolvasas(TFuttato& f, TTipFajlBeolvasoUtasitas& u) { return TipFajlAtvitel<true>(f, u); }
std::string TipFajlKiiras(TFuttato& f, TTipFajlKiiroUtasitas& u) { return TipFajlAtvitel<false>(f, u); }

// Evaluates all expressions first and writes once, so an error in a later expression leaves
// nothing of this statement in the file.
std::string SzovFajlKiiras(TFuttato& f, TSzovFajlKiiroUtasitas& u) {
  TFajlValtozo* const fv = FajlValtozoCel(f, u.FValt, u.fvAzonSzintEll, u.KovUtSsz);
  if (!fv) return {};
  auto* sf = dynamic_cast<TSzovFajlValtozo*>(fv);
  if (!sf) {
    Ejnye(Fmt(B("A fájlváltozó (%s) nem szövegfájl!"), u.fvAzonSzintEll));
    f.Ugras(u.KovUtSsz);
    return {};
  }
  Erkezes(u, u.KifRekTomb, &u.AktIndex);
  const int n = static_cast<int>(u.KifRekTomb.size());
  if (u.AktIndex <= n) {
    std::string hiba;
    if (!RekordKiertekeles(f, u.KifRekTomb, u.AktIndex, true, hiba)) return hiba;
    // The write comes in the call that finished the last expression.
    if (u.AktIndex <= n) return {};
  }
  // With no expressions the text stays empty, yet FKi is still called and can put out a bare line
  // end.
  std::string ki;
  for (int i = 0; i < n; ++i) {
    const TKifRek& r = u.KifRekTomb[i];
    // Keeps neighbouring numbers apart: 12 followed by 34 gives "12 34", not "1234".
    if ((r.KifejezesTip == tsEgesz || r.KifejezesTip == tsValos) && i > 0 && SzamraVegzodik(ki)) ki += ' ';
    KiirasForma(f.P, r.KifejezesTip, r.KifejezesErt, ki);
  }
  sf->FKi(ki, u.SorEmeles);
  std::string hiba = FHiba(*sf);
  if (hiba.empty()) f.Ugras(u.KovUtSsz);
  return hiba;
}

// n counts the files found open, m those closed without error: three open files with one failure
// give 3 and 2. elsoHiba is filled just while it is empty, so it must come in empty to receive the
// first error.
std::string NyitottFajlokZarasa(TProgram& p, std::string* elsoHiba) {
  int n = 0, m = 0;
  for (auto& modul : p.Modulok) {
    for (int i = 0; i < modul.Valtozok.Count(); ++i) {
      auto* fv = dynamic_cast<TFajlValtozo*>(modul.Valtozok.Obj(i));
      // A bound file parameter's file is its caller's, counted there.
      if (!fv || fv->KulsoFajl()) continue;
      TFajlRek* r = fv->FajlRek();
      // Variables without a record or with no opening mode are not open and do not count.
      if (!r || r->FNyMod == fnymNone) continue;
      ++n;
      fv->Zaras();
      if (r->FHiba.empty()) ++m;
      else if (elsoHiba && elsoHiba->empty()) *elsoHiba = r->FHiba;
    }
  }
  if (n == 0) return {};
  return Fmt(B("A nyitva maradt fájlok száma: %d\rA rendszer által sikeresen bezárt fájlok száma: %d"), n, m);
}

std::string NyitottFajlokZarasa(TFuttato& f, std::string* elsoHiba) { return NyitottFajlokZarasa(f.P.Program, elsoHiba); }
