/*
 * Answers file function calls directly from the expression text: the name between the brackets is
 * cut out, looked up among the module's variables, checked to be a file, and the file behind it is
 * queried. A non-empty returned string is a message that ends the work, and the result then stays
 * empty with type 0. Where only the syntax and types are checked, the argument is still resolved
 * but no file is queried.
 */
#include "kifejezes/FajlFgv.h"

#include "adat/FajlValtozo.h"
#include "adat/TipusLeiras.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/Literal.h"
#include "kifejezes/Kornyezet.h"

bool FajlFgvNev(std::string_view nev) { return nev == "FAJLVEGE" || nev == "POZICIO" || nev == "FAJLMERET"; }

std::string FajlValtozoKeres(const TKornyezet& p, std::string_view azon, int m, TFajlValtozo*& valt) {
  valt = nullptr;
  TValtozo* v = nullptr;
  if (m >= 0 && m < p.ModulDb()) v = p.ModulValtozok(m).Keres(azon);
  if (!v) return Fmt(B("Nincs ilyen változó (%s) a %s változói között!"), azon, m == 0 ? B("főprogram") : B("szubrutin"));
  // The declared type decides; without one the value object's type is used, and a variable with
  // neither gets 0.
  const int tip = v->Tipus ? v->Tipus->AlapTipSsz : (v->Adat ? AdatTipSsz(v->Adat.get()) : 0);
  if (tip != tsSzovFajl && tip != tsTipFajl) return B("A fájlváltozó típusa nem megfelelő!");
  valt = dynamic_cast<TFajlValtozo*>(v);
  // A file-typed variable is always created as a file variable object.
  if (!valt) Ejnye(Fmt(B("A változó (%s) nem fájlváltozó objektum!"), azon));
  return {};
}

std::string FajlParameter(const TFgvKornyezet& k, std::string_view kif, std::string_view nev, int nyitoPoz,
                          int csukoPoz, TFajlValtozo*& valt) {
  valt = nullptr;
  const int n = static_cast<int>(kif.size());
  if (nyitoPoz < 1 || nyitoPoz > n || kif[nyitoPoz - 1] != '(') {
    Ejnye(Fmt(B("A függvény (%s) neve után nem kerek nyitózárójel áll!"), nev));
    return {};
  }
  if (csukoPoz <= nyitoPoz || csukoPoz > n || kif[csukoPoz - 1] != ')') {
    Ejnye(Fmt(B("A függvény (%s) paramétere után nem kerek csukózárójel áll!"), nev));
    return {};
  }
  // Positions are 1-based, so nyitoPoz is also the 0-based index just after the bracket: in
  // FAJLVEGE(F) they are 9 and 11, and substr(9, 1) gives F.
  std::string_view azon = kif.substr(nyitoPoz, csukoPoz - nyitoPoz - 1);
  while (!azon.empty() && azon.front() == ' ') azon.remove_prefix(1);
  while (!azon.empty() && azon.back() == ' ') azon.remove_suffix(1);
  return FajlValtozoKeres(k.p, azon, k.KodIndex, valt);
}

std::string FajlFuggvenyKiertekeles(const TFgvKornyezet& k, std::string_view kif, std::string_view nev,
                                    int nyitoPoz, int csukoPoz, std::string& ert, int& tip) {
  ert.clear();
  tip = 0;
  if (k.KonstKifIn) return Fmt(B("Ez a függvény (%s) itt nem használható!"), nev);
  TFajlValtozo* valt = nullptr;
  std::string hiba = FajlParameter(k, kif, nev, nyitoPoz, csukoPoz, valt);
  if (!hiba.empty() || !valt) return hiba;
  const bool vege = nev == "FAJLVEGE";
  // The check needs only a literal of the right type to go on with, so a fixed one stands in for
  // the file's answer.
  if (k.SzintEll) {
    ert = vege ? "igaz" : "1";
    tip = vege ? 4 : 1;
    return {};
  }
  // A file parameter stands for its caller's file.
  valt = valt->Cel();
  if (vege) {
    const bool b = valt->FajlVege();
    if (const TFajlRek* r = valt->FajlRek(); r && !r->FHiba.empty()) return r->FHiba;
    ert = LogikaiToStr(b);
    tip = 4;
    return {};
  }
  auto* tf = dynamic_cast<TTipFajlValtozo*>(valt);
  if (!tf) return Fmt(B("Ez a függvény (%s) csak típusos fájlra értelmezett!"), nev);
  const int ertek = nev == "POZICIO" ? tf->Pozicio() : tf->FajlMeret();
  // FHiba is read after the query, so a fault recorded there wins over the number obtained.
  if (const TFajlRek* r = tf->FajlRek(); r && !r->FHiba.empty()) return r->FHiba;
  ert = EgeszToStr(ertek);
  tip = 1;
  return {};
}
