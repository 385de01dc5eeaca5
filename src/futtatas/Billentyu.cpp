/*
 * Asks the user for a key and hands the answer to the running program. BillKezFgvFuttatas takes
 * the call text apart, evaluates the parameters and fills the request record f.BillKez;
 * BillKezAblak shows it, checks the answer against the two dialog rules and writes the result into
 * the same record. Fajta marks an open request: the rules refuse everything while it is 0, and
 * BillKezAblak sets it back to 0 when done. Errors travel back as text in hiba, internal
 * inconsistencies go to Ejnye.
 */
#include "futtatas/Billentyu.h"

#include "adat/UType.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "futtatas/Futtato.h"
#include "adat/Literal.h"
#include "kifejezes/UKifKiert.h"
#include "projekt/Projekt.h"

// ---- the dialog's rules ------------------------------------------------------------------

bool BillKezBillentyuLenyomas(const TBillKerdes& k, int kod, TBillValasz& v) {
  // A key that types an accepted character is left to the character event.
  if (k.Fajta == 0 || kod < 0 || kod > 255) return false;
  // The range test above must come first: test() throws for an index of 256 or more, and a
  // negative code would turn into a huge one.
  const auto i = static_cast<size_t>(kod);
  if (k.JoJelNormal.test(i) || !k.JoJelDupla.test(i)) return false;
  v = {true, kod};
  return true;
}

bool BillKezKarakterLeutes(const TBillKerdes& k, int kod, TBillValasz& v) {
  if (k.Fajta == 0 || kod < 0 || kod > 255 || !k.JoJelNormal.test(static_cast<size_t>(kod))) return false;
  v = {false, kod};
  return true;
}

TBillKezFeliratok BillKezFeliratok(const TBillKerdes& k) {
  TBillKezFeliratok f;
  const std::string karakterek = "Az elfogadható karakterek száma:  " + std::to_string(k.JoJelNormal.count());
  switch (k.Fajta) {
    case 1:
      f.Cim = "BILLBE";
      f.Cimkek = {"Üssön le egy megfelelő billentyűt, vagy adjon meg egy megfelelő karaktert!", karakterek,
                  "Az elfogadható funkcióbillentyűk száma:  " + std::to_string(k.JoJelDupla.count())};
      break;
    case 2:
      f.Cim = "JELBE";
      f.Cimkek = {"Üssön le egy megfelelő billentyűt, vagy adjon meg egy megfelelő karaktert!", karakterek};
      f.Eltolas = 18;
      break;
    case 3:
      f.Cim = "VARAKOZAS";
      f.Cimkek = {"A folytatáshoz üsse le a szóköz billentyűt!"};
      f.Eltolas = 35;
      break;
    default:
      break;
  }
  return f;
}

bool BillKezAblak(TFelulet& f, TBillKezRec& r) {
  r.VanEredmeny = false;
  r.EredmenyKarakter.clear();
  const TBillKerdes k{r.Fajta, r.JoJelNormal, r.JoJelDupla};
  const std::optional<TBillValasz> v = f.Billentyuzet(k);
  bool ok = false;
  if (v) {
    // The interface should only answer what the rules accept.
    TBillValasz ell;
    // The answer is replayed through the rule for its kind. A JELBE request has an empty
    // JoJelDupla, so a key-code answer to it is refused here.
    const bool elfogadott =
        v->Duplae ? BillKezBillentyuLenyomas(k, v->Kod, ell) : BillKezKarakterLeutes(k, v->Kod, ell);
    if (!elfogadott) {
      Ejnye(Fmt(B("A billentyűzet-ablak el nem fogadható választ adott (%d)!"), v->Kod));
    } else {
      ok = true;
      r.VanEredmeny = true;
      r.EredmenyKarakter = KarakterToStr(static_cast<unsigned char>(v->Kod));
      if (v->Duplae) {
        r.Duplae = true;
        if (r.DuplaeAdat) r.DuplaeAdat->AdatBeallitas("igaz");
      } else if (r.Fajta == 1) {
        // A typed character resets Duplae for BILLBE alone; a JELBE or VARAKOZAS answer leaves the
        // field as it was.
        r.Duplae = false;
        if (r.DuplaeAdat) r.DuplaeAdat->AdatBeallitas("hamis");
      }
    }
  }
  // Closes the request on every path, cancelled and refused ones included. It has to follow the
  // block above, which still reads r.Fajta.
  r.Fajta = 0;
  return ok;
}

// ---- BILLBE and JELBE at run time -------------------------------------------------------------

namespace {

// Names compare ignoring letter case; the two names are plain ASCII.
bool NevEgyezik(std::string_view nev, std::string_view minta) {
  // Only nev is folded to upper case, so minta must be given in capitals.
  if (nev.size() != minta.size()) return false;
  for (size_t i = 0; i < nev.size(); ++i) {
    const char c = nev[i] >= 'a' && nev[i] <= 'z' ? static_cast<char>(nev[i] - 'a' + 'A') : nev[i];
    if (c != minta[i]) return false;
  }
  return true;
}

// Evaluates a set parameter; false with hiba set on an evaluation error.
bool HalmazParameter(TProjekt& p, const std::string& par, int kodIndex, THalmaz& h, std::string& hiba) {
  // An evaluation error is the one case that stops the caller; the two inconsistencies below are
  // reported and still return true with hiba empty.
  TKifEredmenyRek er;
  hiba = KifKiertFuttatas(p.Program, par, false, false, er, kodIndex, true);
  if (!hiba.empty()) return false;
  if (!er.erSajatFgvHivas.empty()) {
    Ejnye(Fmt(B("Függvényhívás van egy paraméterben (%s)!"), par));
    return true;
  }
  if (!KarakterhalmazKonvertal(er.erErt, h)) Ejnye(Fmt(B("Nem karakterhalmaz a paraméter értéke (%s)!"), er.erErt));
  return true;
}

}  // namespace

std::string BillKezFgvFuttatas(TFuttato& f, std::string_view hivas, int kodIndex, std::string& hiba) {
  hiba.clear();
  if (!f.Fut) Ejnye(Fmt(B("A BillKezFgvFuttatas futáson kívül hívódott meg (%s)!"), hivas));
  const size_t nyito = hivas.find('(');
  const std::string_view nev = hivas.substr(0, nyito);
  const bool jelbe = NevEgyezik(nev, "JELBE");
  if (!jelbe && !NevEgyezik(nev, "BILLBE"))
    Ejnye(Fmt(B("A BillKezFgvFuttatas hívása nem a függvény nevével kezdődik (%s)!"), hivas));

  std::vector<std::string> par;
  std::string uz;
  if (nyito == std::string_view::npos || hivas.back() != ')') {
    uz = B("Hiányzó zárójel!");
  } else {
    bool zaroVesszo = false;
    // The text between the outer brackets: for "JELBE(H)" nyito is 5 and the size 8, so one
    // character is taken from position 6, "H".
    uz = ListaFelbontas(hivas.substr(nyito + 1, hivas.size() - nyito - 2), false, zaroVesszo, par);
  }
  const size_t kell = jelbe ? 1 : 3;
  if (uz.empty() && par.size() != kell) uz = B("Az aktuális paraméterek száma nem megfelelő!");
  if (!uz.empty()) {
    Ejnye(Fmt(B("A billentyűzetfüggvény paraméterei nem bonthatók fel (%s): %s"), hivas, uz));
    hiba = uz;
    return {};
  }

  // The request is filled only once every parameter is known: it lives
  // while its dialog is open.
  THalmaz normal, dupla;
  TLogikaiAdat* duplaeAdat = nullptr;
  if (!HalmazParameter(f.P, par[0], kodIndex, normal, hiba)) return {};
  if (!jelbe) {
    if (!HalmazParameter(f.P, par[1], kodIndex, dupla, hiba)) return {};
    TKifEredmenyRek er;
    // The third parameter is wanted as the variable itself, because the answer is later written
    // into it.
    hiba = KifKiertFuttatas(f.P.Program, par[2], false, false, er, kodIndex, false);
    if (!hiba.empty()) return {};
    if (er.erAdat && er.erAdat->Fajta() == TAdatFajta::Logikai)
      duplaeAdat = static_cast<TLogikaiAdat*>(er.erAdat);
    else
      Ejnye(Fmt(B("A BILLBE 3. paramétere nem logikai változó (%s)!"), par[2]));
  }
  TBillKezRec& r = *f.BillKez;
  r.Fajta = jelbe ? 2 : 1;
  r.JoJelNormal = normal;
  r.JoJelDupla = dupla;
  r.DuplaeAdat = duplaeAdat;
  if (!BillKezAblak(f.F, r)) {
    hiba = B("Adatmegadás megszakítás!");
    return {};
  }
  return r.EredmenyKarakter;
}
