/*
 * Resolves variable references such as T[2].N inside the analyser's text and writes a literal in
 * their place, or the name of a fictitious variable where the object itself must stay reachable.
 * IndexZarojel handles a bracket that follows an identifier, and ValtozoHivatkozasBehelyettesites
 * scans a text for names; both go through ValtozoHivatkozasFeloldas, which walks the chain with
 * TombIndexeles and MezoKivalasztas. The walk leaves its current object, value text, type and type
 * description in the erAdat fields, so a caller must use them before ErAdatTorles clears them. At
 * check time indices mostly count as 1 and values are example literals, while at run time the real
 * ones are read. After a call that can fail, Helyes() or the bool result has to be tested before
 * going on.
 */
#include "kifejezes/ValtozoHivatkozas.h"

#include <array>

#include "adat/Konstans.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/KonstansFelismeres.h"
#include "adat/Literal.h"
#include "kifejezes/Operandus.h"
#include "kifejezes/UKifKiert.h"
#include "nyelv/Azonosito.h"
#include "adat/TipusLeiras.h"
#include "nyelv/USeged.h"
#include "kifejezes/Kornyezet.h"

namespace {

// The messages of variable references; each name says which text it picks.
enum TVhUz : int {
  // These values index the text table in Uz, so a new name must be inserted at the same place in
  // both lists. vhUzDb stays last because it gives the table its size.
  vhHianyzoMezoazonosito, vhIndexElottNemAzonosito, vhTobbfeleJelentes, vhKonstansNemIndexelheto,
  vhKonstansKifbenValtozo, vhValtozoNemIndexelheto, vhMezoNemIndexelheto, vhSzubrutinUtanSzogletes,
  vhHianyzoIndex, vhDefinialatlan, vhSztringkonstansIndexben, vhIndexkifDimenzio,
  vhIndexNemKonstans, vhIndexNemEgesz, vhIndexAlulcsordulas, vhNemletezoValtozo,
  vhHianyzoValtozohivatkozas, vhPontElottNincsRekord, vhIndexhivDimenzio, vhNemEgydimenzios,
  vhNemKetdimenzios, vhIndexTulcsordulas, vhSorindexTulcsordulas, vhOszlopindexTulcsordulas,
  vhIndexDbNemEgy, vhPontUtanNincsMezo, vhPontUtanNemMezo, vhPontElottNemRekord,
  vhNincsIlyenMezo, vhMezoElottNemPont, vhNemValtozoAzonosito, vhNemRekord,
  vhValtozoNemRekord, vhTombkonstans, vhKonstanskifbenValtozo, vhKonstanskifbenValtozoNyito,
  vhDefinialatlanNeves, vhKarakter, vhNincsCsukoSzogletes, vhIndexkifejezesben,
  vhUzDb
};

const std::string& Uz(TVhUz i) {
  // Built at the first call and kept until the program ends, so the returned references stay
  // valid. A text left out would not stop compilation: the later ones would shift by one and the
  // last entry would be empty.
  static const std::array<std::string, vhUzDb> k = {
      B("Hiányzó mezőazonosító!"),                                              // vhHianyzoMezoazonosito
      B("Az indexkifejezés (%s) előtt nem azonosító (%s) áll!"),                // vhIndexElottNemAzonosito
      B("Többféle jelentéssel rendelkező azonosító ("),                         // vhTobbfeleJelentes
      B("A konstans (%s) nem indexelhető!"),                                    // vhKonstansNemIndexelheto
      B("Egy konstansokból álló kifejezésben nem lehet változó!"),              // vhKonstansKifbenValtozo
      B("A változó (%s) nem indexelhető!"),                                     // vhValtozoNemIndexelheto
      B("A rekordmező (%s) nem indexelhető!"),                                  // vhMezoNemIndexelheto
      B("A szubrutin azonosítóját (%s) szögletes zárójel követi!"),             // vhSzubrutinUtanSzogletes
      B("Hiányzó index(ek)!"),                                                  // vhHianyzoIndex
      B("Definiálatlan értékű változóhivatkozás!"),                             // vhDefinialatlan
      B("Sztringkonstans van az indexkifejezésben!"),                           // vhSztringkonstansIndexben
      B("Az indexkifejezés nem egy- vagy kétdimenziós!"),                       // vhIndexkifDimenzio
      B("Az index(ek) nem konstansokból álló kifejezéssel adott(ak)!"),         // vhIndexNemKonstans
      B("Az indexkifejezés nem egész típusú!"),                                 // vhIndexNemEgesz
      B("Index alulcsordulás!"),                                                // vhIndexAlulcsordulas
      B("Nemlétező változó (%s)!"),                                             // vhNemletezoValtozo
      B("Hiányzó változóhivatkozás!"),                                          // vhHianyzoValtozohivatkozas
      B("A mezőképző pont operátor előtt nincs rekordhivatkozás!"),             // vhPontElottNincsRekord
      B("Az indexhivatkozás nem egy- vagy kétdimenziós!"),                      // vhIndexhivDimenzio
      B("Az indexhivatkozás nem egydimenziós!"),                                // vhNemEgydimenzios
      B("Az indexhivatkozás nem kétdimenziós!"),                                // vhNemKetdimenzios
      B("Index túlcsordulás!"),                                                 // vhIndexTulcsordulas
      B("Index túlcsordulás (sorindex)!"),                                      // vhSorindexTulcsordulas
      B("Index túlcsordulás (oszlopindex)!"),                                   // vhOszlopindexTulcsordulas
      B("Az indexek száma nem 1!"),                                             // vhIndexDbNemEgy
      B("A mezőképző pont operátor után nincs mezőhivatkozás!"),                // vhPontUtanNincsMezo
      B("A mezőképző pont operátor után nem mezőhivatkozás áll!"),              // vhPontUtanNemMezo
      B("A mezőképző pont operátor előtt nem rekordhivatkozás áll!"),           // vhPontElottNemRekord
      B("A rekordnak nincs ilyen mezője (%s)!"),                                // vhNincsIlyenMezo
      B("A rekordmező (%s) előtt nem '.' áll!"),                                // vhMezoElottNemPont
      B("Az azonosító (%s) nem változó azonosítója!"),                          // vhNemValtozoAzonosito
      B("A változó nem rekord típusú!"),                                        // vhNemRekord
      B("A változó (%s) nem rekord típusú!"),                                   // vhValtozoNemRekord
      B("A kifejezésben tömbkonstans szerepel!"),                               // vhTombkonstans
      B("Egy konstanskifejezésben nem lehet változó!"),                         // vhKonstanskifbenValtozo
      B("Egy konstanskifejezésben nem lehet változó ("),                        // vhKonstanskifbenValtozoNyito
      B("Definiálatlan értékű változóhivatkozás (%s)!"),                        // vhDefinialatlanNeves
      B("Karakter"),                                                            // vhKarakter
      B("Nincs meg egy nyitó szögletes zárójel csukó párja (%s)!"),             // vhNincsCsukoSzogletes
      B("Az indexkifejezésben ("),                                              // vhIndexkifejezesben
  };
  return k[i];
}


// The message AzonositoEll writes into h is dropped, because the caller reports the name with a
// text of its own. Operator words have the form of an identifier and are therefore excluded
// separately.
bool ErvenyesAzon(std::string_view i) {
  std::string h;
  return !i.empty() && AzonositoEll(i, false, h) && !OperatorSzo(i);
}

// The value text of a value that has one (simple kinds and strings); empty
// when undefined.
std::string ErtekSzoveg(const TAdat* a) {
  // Callers read an empty text at run time as an undefined value, so nothing else may be returned
  // for that case.
  if (!a || !a->Definialt) return {};
  return AdatToStr(a, 1);
}

bool SzimplaKonstansTipus(int t) {
  return (t >= tsEgesz && t <= tsLogikai) || t == tsEgeszhalmaz || t == tsKarakterhalmaz || t == tsUreshalmaz;
}

// The null test comes first, which lets MezoKivalasztas pass a field's value pointer without
// checking it.
bool SzovegesVagyEgyszeru(const TAdat* a) { return a && (Egyadatos(a) || a->Fajta() == TAdatFajta::Sztring); }


}  // namespace

// ---- free-standing tests ------------------------------------------------------------------

std::string ValtHivKiszed(std::string_view t, std::string_view azon, int poz, std::string_view& hivatkozas,
                          int& vegPoz) {
  // Measures a reference by its form alone, without looking up any name. With t = "A[1].M+2", azon
  // = "A" and poz = 1 it gives "A[1].M" and vegPoz = 6. The view points into t, so t must outlive
  // it. After an internal fault the returned message is empty too, and only vegPoz = 0 shows the
  // failure.
  hivatkozas = {};
  vegPoz = 0;
  if (t.empty() || azon.empty() || poz < 1 || static_cast<size_t>(poz) > t.size()) {
    Ejnye(Fmt(B("Üres szöveg vagy azonosító a ValtHivKiszed-ben (%s, %s)!"), t, azon));
    return {};
  }
  const size_t kezd = static_cast<size_t>(poz) - 1;
  size_t i = std::min(t.size(), kezd + azon.size());
  while (i < t.size() && (t[i] == '[' || t[i] == '.')) {
    if (t[i] == '[') {
      int cs = ParosCsuko(t.substr(i));
      if (cs == 0) {
        Ejnye(Fmt(Uz(vhNincsCsukoSzogletes), t));
        return {};
      }
      // ParosCsuko counts from 1 within the part starting at "[", so adding its result steps just
      // past the closing bracket, whatever is nested between.
      i += static_cast<size_t>(cs);
    } else {
      if (i + 1 >= t.size() || !NagyBetuKar(t[i + 1])) return Uz(vhHianyzoMezoazonosito);
      ++i;
      while (i < t.size() && AzonKar(t[i])) ++i;
    }
  }
  // i is the 0-based index after the reference, which equals the 1-based position of its last
  // character; that is why it can be handed out unchanged.
  hivatkozas = t.substr(kezd, i - kezd);
  vegPoz = static_cast<int>(i);
  return {};
}

// False with an empty hiba means that the text is something other than one reference; a filled
// hiba means that a reference was begun but is malformed. The lookup runs before the text is cut,
// so an unknown name gives no message here.
bool EgyValtozoHivatkozas(const TKornyezet& p, std::string_view t, int modul, std::string& hiba) {
  hiba.clear();
  // Read only when the text starts with an identifier: a long expression
  // must not be read to its first one.
  if (t.empty() || !NagyBetuKar(t[0])) return false;
  size_t poz = 0, hossz = 0;
  if (!KovetkezoAzonosito(t, 0, poz, hossz) || poz != 0) return false;
  std::string_view azon = t.substr(0, hossz);
  // A fictitious name is accepted only when it is the whole text; with an index or a field after
  // it the answer is false.
  if (FiktivValtozo(p, azon)) return t.size() == hossz;
  if (!p.ValtozoKeres(azon, modul)) return false;
  std::string_view hiv;
  int veg = 0;
  hiba = ValtHivKiszed(t, azon, 1, hiv, veg);
  // veg > 0 is needed besides the empty message, because ValtHivKiszed returns no text for its
  // internal faults.
  return hiba.empty() && veg > 0 && static_cast<size_t>(veg) == t.size();
}

// ---- resolution inside the analyser ------------------------------------------------------------

void TKifKiert::IndexZarojel(size_t nyito, size_t csuko) {
  // Works on Kif directly, so Kif must already hold the working text. The name is copied because
  // Kif is rewritten further down while i is still in use.
  const std::string i(ElozoAzonositoResz(Kif, nyito));
  if (i.empty()) {
    Ejnye(Fmt(B("Nincs azonosító az indexzárójel (%s) előtt!"), Kif));
    Hibas({});
    return;
  }
  const size_t iKezd = nyito - i.size();
  if (!ErvenyesAzon(i)) {
    Hibas(Fmt(Uz(vhIndexElottNemAzonosito), std::string_view(Kif).substr(nyito, csuko - nyito + 1), i));
    return;
  }
  // The classes as the branches below treat them: 0 unknown, 1 constant, 2 variable, 3 record
  // field, 4 subroutine, 5 a name with several meanings. Only 1, 2 and 3 get past the switch.
  const int osztaly = AzonositoBesorolas(P, Kif, i, static_cast<int>(iKezd) + 1, KodIndex);
  const TKonstans* konst = nullptr;
  switch (osztaly) {
    case 0:
      Hibas(IsmeretlenAzonositoUzenet(i));
      return;
    case 5:
      Hibas(Uz(vhTobbfeleJelentes) + i + ")!");
      return;
    case 1:
      konst = P.Konstansok.Keres(i);
      if (!konst || (konst->TipSsz() != tsSztring && konst->TipSsz() != tsTomb)) {
        Hibas(Fmt(Uz(vhKonstansNemIndexelheto), i));
        return;
      }
      break;
    case 2:
    case 3:
      if (KonstKifIn) {
        Hibas(Uz(vhKonstansKifbenValtozo));
        return;
      }
      if (osztaly == 2) {
        // Only the variable's own type is tested here. For a field just the name is checked, since
        // its record is not known until the whole reference is resolved.
        bool fikt = false;
        int t = ValtozoTipus(P, i, KodIndex, fikt);
        if (t != 5 && t != 8 && t != 10) {
          Hibas(Fmt(Uz(vhValtozoNemIndexelheto), i));
          return;
        }
      } else if (!RekordMezoNev(P, i, true)) {
        Hibas(Fmt(Uz(vhMezoNemIndexelheto), i));
        return;
      }
      break;
    case 4:
      Hibas(Fmt(Uz(vhSzubrutinUtanSzogletes), i));
      return;
    default:
      break;
  }

  std::string c(Kif, nyito + 1, csuko - nyito - 1);
  if (c.empty()) {
    Hibas(Uz(vhHianyzoIndex));
    return;
  }
  // In a constant expression the content is left as it is, and IndexKiertekeles refuses whatever
  // is not a constant integer.
  if (!KonstKifIn) {
    ValtozoHivatkozasBehelyettesites(c);
    if (!Helyes()) return;
  }
  int dim = 0, index1 = 0, index2 = 0;
  bool mindKonst = true;
  if (!IndexKiertekeles(c, dim, mindKonst, index2, index1)) return;
  std::string uj = "[" + std::to_string(index1);
  if (dim == 2) uj += "," + std::to_string(index2);
  uj += ']';
  // The bracket is rewritten with plain numbers, so TombIndexeles later finds them ready. With I =
  // 2, "T[I+1]" becomes "T[3]"; the closing bracket moves from 5 to 3, and csuko has to follow
  // because the end of the reference is computed from it.
  if (std::string_view(Kif).substr(nyito, csuko - nyito + 1) != uj) {
    Kif.replace(nyito, csuko - nyito + 1, uj);
    csuko = nyito + uj.size() - 1;
  }

  if (osztaly == 1) {
    int tip = 0;
    std::string literal;
    size_t veg = csuko + 1;
    // veg goes in as the position after the first bracket and may come back further on, when a
    // second bracket picks a character of a string element. The replacement must therefore use the
    // returned value.
    IndexeltKonstans(Kif, *konst, dim, index1, index2, tip, literal, veg);
    if (!Helyes()) return;
    EredmenyBeiras(Kif, static_cast<int>(iKezd) + 1, static_cast<int>(veg), tip, literal);
    return;
  }

  size_t kezd = iKezd;
  std::string valtAzon = i;
  // A field cannot be resolved alone, so the start moves back to the record variable. In "R.T[2]"
  // the bracket belongs to T at index 2, but resolution begins with R at index 0.
  if (osztaly == 3) {
    if (!RekordHivatkozasEleje(Kif, i, iKezd, kezd)) return;
    size_t poz = 0, hossz = 0;
    if (!KovetkezoAzonosito(Kif, kezd, poz, hossz) || poz != kezd) {
      Ejnye(Fmt(B("A rekordhivatkozás eleje (%s) nem azonosító!"), Kif));
      Hibas({});
      return;
    }
    valtAzon.assign(Kif, poz, hossz);
  }
  size_t veg = 0;
  ValtozoHivatkozasFeloldas(Kif, valtAzon, kezd, veg);
  if (!Helyes()) return;

  const bool egesz = kezd == 0 && veg == Kif.size();
  const int tip = erAdatTipSsz;
  // The object is kept reachable through a fictitious variable when an enclosing call needs the
  // reference, and also for arrays and records, which have no literal. Files and single characters
  // of a string are not wrapped for a call's sake.
  if ((tip != tsSzovFajl && tip != tsTipFajl && tip != tsSztringElem && KellFiktValtHivKez()) || tip == tsTomb ||
      tip == tsRekord) {
    std::string nev = FiktivValtozoLetrehozas(P, erAdatTipLeir, erAdat);
    EredmenyBeiras(Kif, static_cast<int>(kezd) + 1, static_cast<int>(veg), tip, nev, true);
    // The object fields survive only if this reference is the very result the caller asked for;
    // otherwise they would describe a mere part of the expression.
    if (!(egesz && !KifKelle)) ErAdatTorles();
    return;
  }
  // The reference itself is wanted, so Kif keeps its text and the result stays in the erAdat
  // fields.
  if (egesz && !KifKelle) {
    if (!erAdat) {
      Ejnye(Fmt(B("A változóhivatkozás (%s) nem adott adatot!"), Kif));
      Hibas({});
    }
    return;
  }
  std::string literal;
  int ltip = tip;
  // SztringKarakter has already made a literal, in check mode as well, so it is taken over; just
  // the type changes, from string element to character (3).
  if (tip == tsSztringElem) {
    literal = erAdatSt;
    ltip = 3;
  } else if (SzintEll) {
    if (!KeszTip(tip) && tip != tsRovidSztring) {
      Ejnye(Fmt(B("A változóhivatkozás (%s) típusa: %d!"), Kif.substr(kezd, veg - kezd), tip));
      Hibas({});
      return;
    }
    literal = PeldaErtek(tip == tsRovidSztring ? tsSztring : tip);
    if (tip == tsRovidSztring) ltip = tsSztring;
  } else {
    // ErtekSzoveg gives an empty text for an undefined value, which becomes the user's error here.
    if (erAdatSt.empty()) {
      Hibas(Uz(vhDefinialatlan));
      return;
    }
    literal = erAdatSt;
  }
  EredmenyBeiras(Kif, static_cast<int>(kezd) + 1, static_cast<int>(veg), ltip, literal);
  ErAdatTorles();
}

// poz is the 0-based start of the reference in t, and veg returns the 0-based index just after it.
// Old results are cleared first, so a failed lookup cannot leave the object of an earlier
// reference behind.
void TKifKiert::ValtozoHivatkozasFeloldas(std::string_view t, std::string_view i, size_t poz, size_t& veg) {
  ErAdatTorles();
  veg = poz + i.size();
  if (i.empty()) {
    Hibas(Uz(vhHianyzoValtozohivatkozas));
    return;
  }
  TValtozo* v = ValtozoKeresObj(P, i, KodIndex);
  if (!v) {
    Hibas(Fmt(Uz(vhNemletezoValtozo), i));
    return;
  }
  erAdat = v->Ertek();
  erAdatTipSsz = ValtozoTipSsz(*v);
  if (v->Tipus) erAdatTipLeir = v->Tipus->TipusLeiras;
  if (!erAdat) {
    Ejnye(Fmt(B("A változónak (%s) nincs adata!"), i));
    Hibas({});
    return;
  }
  const bool szogletes = veg < t.size() && t[veg] == '[';
  const bool sztring = erAdat->Fajta() == TAdatFajta::Sztring;
  // Single data and unindexed strings end here with veg right after the name; whatever follows in
  // the text is left to the caller. A string followed by "[" goes on to the loop, where one
  // character is picked.
  if (Egyadatos(erAdat) || (sztring && !szogletes)) {
    if (SzintEll) erAdatSt = PeldaErtek(erAdatTipSsz == tsRovidSztring ? tsSztring : erAdatTipSsz);
    else erAdatSt = ErtekSzoveg(erAdat);
    return;
  }
  // Files have no value text: the object and its type are the whole result, and erAdatSt stays as
  // ErAdatTorles left it.
  if (erAdatTipSsz == tsSzovFajl || erAdatTipSsz == tsTipFajl) return;
  const TAdatFajta f = erAdat->Fajta();
  if (!sztring && f != TAdatFajta::Egydimtomb && f != TAdatFajta::Ketdimtomb && f != TAdatFajta::Rekord) {
    Ejnye(Fmt(B("A változó (%s) adata nem sztring, tömb vagy rekord!"), i));
  }
  // Each pass takes one "[...]" or ".field" and replaces erAdat with the part selected. The
  // helpers either move veg forward or call Hibas, so the loop cannot stand still.
  while (Helyes() && veg < t.size()) {
    if (t[veg] == '[') {
      // An element that is a single datum or a record (T[1][1]), or one
      // character of a string, has nothing to index.
      const TAdatFajta ef = erAdat ? erAdat->Fajta() : TAdatFajta::Egesz;
      if (erAdatTipSsz == tsSztringElem ||
          (ef != TAdatFajta::Sztring && ef != TAdatFajta::Egydimtomb && ef != TAdatFajta::Ketdimtomb)) {
        Hibas(Fmt(Uz(vhValtozoNemIndexelheto), t.substr(poz, veg - poz)));
        break;
      }
      TombIndexeles(t, veg);
    } else if (t[veg] == '.') {
      if (!erAdat) Hibas(Uz(vhPontElottNincsRekord));
      else MezoKivalasztas(t, veg);
    } else {
      break;
    }
  }
  if (Helyes() && erAdatTipSsz == tsNincs)
    Ejnye(B("A változóhivatkozás (") + std::string(t.substr(poz, veg - poz)) + B(") nem beazonosítható!"));
}

// Takes one bracket step: veg points at "[" on entry and after "]" on success. For "T[2,3]" with
// veg = 1, ParosCsuko gives 5, the list is the 3 characters "2,3" and veg becomes 6.
void TKifKiert::TombIndexeles(std::string_view t, size_t& veg) {
  const int cs = ParosCsuko(t.substr(veg));
  if (cs == 0) {
    Ejnye(Fmt(Uz(vhNincsCsukoSzogletes), t));
    Hibas({});
    return;
  }
  std::string_view lista = t.substr(veg + 1, static_cast<size_t>(cs) - 2);
  std::vector<std::string> elemek;
  bool zv = false;
  std::string uz = ListaFelbontas(lista, false, zv, elemek);
  if (!uz.empty()) {
    Hibas(uz);
    return;
  }
  if (elemek.empty() || elemek.size() > 2) {
    Hibas(Uz(vhIndexhivDimenzio));
    return;
  }
  int index[2] = {1, 1};
  for (size_t n = 0; n < elemek.size(); ++n) {
    TKifEredmenyRek er;
    // Each index is evaluated by a separate analysis that wants a value. Such an analysis may stop
    // at an own-function call, but this method has no way to resume it, so a stop is treated as an
    // internal fault.
    uz = KifKiertFuttatas(P, elemek[n], false, SzintEll, er, KodIndex, true);
    if (!uz.empty()) {
      Hibas(uz);
      return;
    }
    if (!er.erSajatFgvHivas.empty()) {
      Ejnye(Fmt(B("Az indexkifejezés (%s) sajátfüggvény hívást (%s) tartalmaz!"), elemek[n], er.erSajatFgvHivas));
      Hibas({});
      return;
    }
    if (er.erTipSsz != tsEgesz) {
      Hibas(Uz(vhIndexNemEgesz));
      return;
    }
    int32_t x = 0;
    if (!EgeszKonvertal(er.erErt, x)) {
      Ejnye(Fmt(B("Nem egész szám (%s)!"), er.erErt));
      Hibas({});
      return;
    }
    // Must precede the conversions to size_t below, where a negative index would turn into a huge
    // positive one.
    if (x < 1) {
      Hibas(Uz(vhIndexAlulcsordulas));
      return;
    }
    index[n] = x;
  }
  const size_t db = elemek.size();
  TAdat* a = erAdat;
  if (a->Fajta() == TAdatFajta::Sztring) {
    if (db != 1) {
      Hibas(Uz(vhNemEgydimenzios));
      return;
    }
    std::string literal;
    // erAdat goes on pointing at the whole string. At run time the character is identified by that
    // object together with karInd, which SztringKarakter sets.
    if (!SztringKarakter(static_cast<TSztringAdat*>(a)->Adat, index[0], literal)) return;
    erAdatSt = std::move(literal);
    erAdatTipSsz = 53;
    erAdatTipLeir = Uz(vhKarakter);
    veg += static_cast<size_t>(cs);
    return;
  }
  TAdat* elem = nullptr;
  const std::string* elemLeiras = nullptr;
  if (a->Fajta() == TAdatFajta::Egydimtomb) {
    auto* tomb = static_cast<TEgydimtombAdat*>(a);
    if (db != 1) {
      Hibas(Uz(vhNemEgydimenzios));
      return;
    }
    // The index value at check time is only an example, so the first element stands for all of
    // them. The number of indices is still checked, and so is that the array has a first element.
    const size_t k = SzintEll ? 1 : static_cast<size_t>(index[0]);
    if (k > tomb->Adat.size()) {
      Hibas(Uz(vhIndexTulcsordulas));
      return;
    }
    elem = tomb->Adat.Elem(k - 1);
    elemLeiras = &tomb->ElemTipusLeiras;
  } else if (a->Fajta() == TAdatFajta::Ketdimtomb) {
    auto* tomb = static_cast<TKetdimtombAdat*>(a);
    if (db != 2) {
      Hibas(Uz(vhNemKetdimenzios));
      return;
    }
    const size_t s = SzintEll ? 1 : static_cast<size_t>(index[0]);
    const size_t o = SzintEll ? 1 : static_cast<size_t>(index[1]);
    if (s > static_cast<size_t>(tomb->SorDb)) {
      Hibas(Uz(vhSorindexTulcsordulas));
      return;
    }
    if (o > static_cast<size_t>(tomb->OszlopDb)) {
      Hibas(Uz(vhOszlopindexTulcsordulas));
      return;
    }
    // Elements lie row by row in one sequence. With 4 columns, [2,3] gives 1 * 4 + 2 = 6, counted
    // from 0; both bounds are tested before this because a column too large would silently land in
    // the next row.
    elem = tomb->Adat.Elem((s - 1) * static_cast<size_t>(tomb->OszlopDb) + (o - 1));
    elemLeiras = &tomb->ElemTipusLeiras;
  } else {
    Ejnye(Fmt(B("Nem tömb típusleírás (%s)!"), erAdatTipLeir));
    Hibas({});
    return;
  }
  if (!elem) {
    Ejnye(Fmt(B("Hiányzó tömbelem (%s)!"), t));
    Hibas({});
    return;
  }
  erAdat = elem;
  erAdatTipSsz = AdatTipSsz(elem);
  // The array normally carries its element's description. When that is empty, it is worked out
  // from the array's own description, which erAdatTipLeir still holds at this point; if that parse
  // fails, the array's description remains.
  if (!elemLeiras->empty()) {
    erAdatTipLeir = *elemLeiras;
  } else {
    TTombLeiras tl;
    if (TombTipusElemzes(P, erAdatTipLeir, tl).empty()) erAdatTipLeir = TipusFeloldas(P, tl.ElemTipus);
  }
  if (SzovegesVagyEgyszeru(elem)) erAdatSt = SzintEll ? std::string(PeldaErtek(erAdatTipSsz)) : ErtekSzoveg(elem);
  else erAdatSt = elem->AdatSt();
  veg += static_cast<size_t>(cs);
}

// index is 1-based. Outside constant expressions the check returns an example character without
// looking at the index or setting karInd. Inside them the real character is needed even at check
// time, so the bounds are tested.
bool TKifKiert::SztringKarakter(std::string_view tartalom, int index, std::string& literal) {
  if (SzintEll && !KonstKifIn) {
    literal = PeldaErtek(3);
    return true;
  }
  if (index < 1 || static_cast<size_t>(index) > tartalom.size()) {
    Hibas(index < 1 ? Uz(vhIndexAlulcsordulas) : Uz(vhIndexTulcsordulas));
    return false;
  }
  // The cast keeps character codes above 127 from becoming negative where char is signed.
  literal = KarakterToStr(static_cast<unsigned char>(tartalom[static_cast<size_t>(index) - 1]));
  karInd = index;
  return true;
}

// veg is the 0-based index of the point, so the field name has to start at 1-based position veg +
// 2. In "R.N" the point is at 1, N is at position 3, and veg ends as 3. A name found further on
// means that something else follows the point.
void TKifKiert::MezoKivalasztas(std::string_view t, size_t& veg) {
  int poz = 0;
  std::string azon = ElsoAzonosito(t, static_cast<int>(veg) + 2, poz);
  if (poz == 0) {
    Hibas(Uz(vhPontUtanNincsMezo));
    return;
  }
  if (static_cast<size_t>(poz) != veg + 2) {
    Hibas(Uz(vhPontUtanNemMezo));
    return;
  }
  const TRekordAdat* r = erAdat && erAdat->Fajta() == TAdatFajta::Rekord ? static_cast<const TRekordAdat*>(erAdat) : nullptr;
  const int mi = r ? MezoIndex(azon, *r) : -1;
  if (mi < 0) {
    Hibas(r ? Fmt(Uz(vhNincsIlyenMezo), azon) : Uz(vhPontElottNemRekord));
    return;
  }
  // A field is a variable of its own, so its value, type and description replace the record's, and
  // the next step of the chain starts from them.
  const TValtozo& m = *r->Mezok[static_cast<size_t>(mi)];
  erAdat = m.Ertek();
  erAdatTipSsz = ValtozoTipSsz(m);
  erAdatTipLeir = m.Tipus ? m.Tipus->TipusLeiras : std::string();
  if (SzovegesVagyEgyszeru(erAdat))
    erAdatSt = SzintEll ? std::string(PeldaErtek(erAdatTipSsz == tsRovidSztring ? tsSztring : erAdatTipSsz)) : ErtekSzoveg(erAdat);
  else erAdatSt = erAdat ? erAdat->AdatSt() : std::string();
  veg = static_cast<size_t>(poz) - 1 + azon.size();
}

// Walks backwards from a field over the points until a record variable is reached. For "R.S.T[1]"
// it starts with T at 4, finds the field S at 2, then the variable R at 0, and kezd becomes 0.
// Only plain names are stepped over, and kezd is set only on success.
bool TKifKiert::RekordHivatkozasEleje(std::string_view t, std::string_view mezo, size_t poz, size_t& kezd) {
  std::string azon(mezo);
  size_t p = poz;
  for (;;) {
    if (p == 0 || t[p - 1] != '.') {
      Hibas(Fmt(Uz(vhMezoElottNemPont), azon));
      return false;
    }
    std::string_view elozo = ElozoAzonositoResz(t, p - 1);
    std::string h;
    if (!AzonositoEll(elozo, false, h)) {
      Hibas(h);
      return false;
    }
    const size_t ep = p - 1 - elozo.size();
    if (RekordMezoNev(P, elozo, false)) {
      azon.assign(elozo);
      p = ep;
      continue;
    }
    bool fikt = false;
    const int tip = ValtozoTipus(P, elozo, KodIndex, fikt);
    if (tip == tsNincs) {
      Hibas(Fmt(Uz(vhNemValtozoAzonosito), elozo));
      return false;
    }
    if (tip != tsRekord) {
      Hibas(fikt ? Uz(vhNemRekord) : Fmt(Uz(vhValtozoNemRekord), elozo));
      return false;
    }
    kezd = ep;
    return true;
  }
}

// index2 comes before index1 in the parameter list; both are int references, so swapping them
// compiles and exchanges row and column. For one dimension index2 stays 0.
bool TKifKiert::IndexKiertekeles(std::string_view c, int& dim, bool& mindKonst, int& index2, int& index1) {
  dim = 0;
  index1 = index2 = 0;
  mindKonst = true;
  // '\1' marks a string constant in the prepared text, and such a constant can never be part of an
  // index.
  if (c.find('\1') != std::string_view::npos) {
    Hibas(Uz(vhSztringkonstansIndexben));
    return false;
  }
  // Inner brackets are gone by now; one left is a set literal ("T[[1]]").
  if (c.find_first_of("()[]") != std::string_view::npos) {
    Hibas(Uz(vhIndexNemEgesz));
    return false;
  }
  std::array<std::string_view, 2> e;
  const size_t v1 = c.find(',');
  if (v1 == std::string_view::npos) {
    e[0] = c;
    dim = 1;
  } else {
    if (c.find(',', v1 + 1) != std::string_view::npos) {
      Hibas(Uz(vhIndexkifDimenzio));
      return false;
    }
    e[0] = c.substr(0, v1);
    e[1] = c.substr(v1 + 1);
    dim = 2;
  }
  int* index[2] = {&index1, &index2};
  for (int n = 0; n < dim; ++n) {
    TKonstansFelismeres fe;
    // A plain constant is tried first, which spares a full analysis for indices such as 3.
    // Anything else is analysed, except in a constant expression, where it is an error.
    KonstansFelismeres(e[n], fe, false, P.KonstKifKiert);
    if (!fe.Hiba.empty() || fe.Tipus != tsEgesz) {
      mindKonst = false;
      if (KonstKifIn) {
        Hibas(Uz(vhIndexNemKonstans));
        return false;
      }
      TKifEredmenyRek er;
      std::string uz = KifKiertFuttatas(P, e[n], KonstKifIn, SzintEll, er, KodIndex, true);
      if (!uz.empty()) {
        Hibas(uz);
        return false;
      }
      if (!er.erSajatFgvHivas.empty()) {
        Ejnye(Uz(vhIndexkifejezesben) + std::string(e[n]) + B(") sajátfüggvény hívás (") + er.erSajatFgvHivas + ") van!");
        Hibas({});
        return false;
      }
      if (er.erTipSsz != tsEgesz) {
        Hibas(Uz(vhIndexNemEgesz));
        return false;
      }
      // The result of a check-time analysis is an example literal, so its value says nothing about
      // the range and 1 is used. Constant indices get 1 as well unless the whole expression is
      // constant, so the 0 in T[0] is reported from here at run time.
      if (SzintEll) *index[n] = 1;
      else if (!IndexErtek(er.erErt, *index[n])) return false;
    } else if (KonstKifIn || !SzintEll) {
      if (!IndexErtek(fe.Szoveg, *index[n])) return false;
    } else {
      *index[n] = 1;
    }
  }
  return true;
}

// Writes ertek only on success, and only a value of at least 1; the upper bound is left to the
// code that knows the array or string.
bool TKifKiert::IndexErtek(std::string_view s, int& ertek) {
  std::string tmp;
  // The index may have been reduced to a fictitious variable's name, in which case its current
  // value is read. tmp must live as long as s, because s is turned into a view of it.
  if (TValtozo* f = FiktivValtozo(P, s)) {
    if (ValtozoTipSsz(*f) == tsEgesz) {
      tmp = ErtekSzoveg(f->Ertek());
      s = tmp;
    } else {
      Ejnye(Fmt(B("A fiktív változó (%s) nem egész típusú!"), s));
    }
  }
  int32_t x = 0;
  if (!EgeszKonvertal(s, x)) {
    Ejnye(Fmt(B("Nem egész szám (%s)!"), s));
    Hibas({});
    return false;
  }
  if (x <= 0) {
    Hibas(Uz(vhIndexAlulcsordulas));
    return false;
  }
  ertek = x;
  return true;
}

// Delivers the element as a literal with its type, and expects veg just after the first bracket.
// On error tip stays 0 or literal is unset, so the caller has to test Helyes() before using
// either.
void TKifKiert::IndexeltKonstans(std::string_view t, const TKonstans& k, int dim, int index1, int index2, int& tip,
                                 std::string& literal, size_t& veg) {
  tip = 0;
  const int kt = k.TipSsz();
  if (SzimplaKonstansTipus(kt)) Ejnye(Fmt(B("Egyszerű konstans (%s) indexelése!"), k.Azon));
  if (kt != 5 && kt != 8) {
    Hibas(Fmt(Uz(vhKonstansNemIndexelheto), k.Azon));
    return;
  }
  const bool mindegy = SzintEll && !KonstKifIn;  // check time: every index counts as 1
  // A string element indexed again: the second bracket joins the reference.
  auto ujraIndexeles = [&](const TAdat* elem) -> bool {
    // False means that no second bracket applies and the element is taken whole. True means that
    // the case is settled, by a character or by an error. In K[2][3], with string elements, the
    // third character of the second element results and veg moves past "[3]".
    if (!elem || elem->Fajta() != TAdatFajta::Sztring || veg >= t.size() || t[veg] != '[') return false;
    const int cs = ParosCsuko(t.substr(veg));
    if (cs == 0) return false;
    int d = 0, j1 = 0, j2 = 0;
    bool mk = true;
    std::string c(t.substr(veg + 1, static_cast<size_t>(cs) - 2));
    if (!KonstKifIn) {
      ValtozoHivatkozasBehelyettesites(c);
      if (!Helyes()) return true;
    }
    if (!IndexKiertekeles(c, d, mk, j2, j1)) return true;
    if (d != 1) {
      Hibas(Uz(vhIndexDbNemEgy));
      return true;
    }
    if (!SztringKarakter(static_cast<const TSztringAdat*>(elem)->Adat, j1, literal)) return true;
    tip = 3;
    veg += static_cast<size_t>(cs);
    return true;
  };
  if (kt == 5) {
    if (dim != 1) {
      Hibas(Uz(vhIndexDbNemEgy));
      return;
    }
    const auto* s = static_cast<const TSztringAdat*>(k.Adat());
    if (SztringKarakter(s->Adat, index1, literal)) tip = 3;
    return;
  }
  const TAdat* elem = nullptr;
  int elemTip = 0;
  if (const auto* k1 = dynamic_cast<const TEgydimtombKonstans*>(&k)) {
    if (dim != 1) {
      Hibas(Uz(vhNemEgydimenzios));
      return;
    }
    const size_t i1 = mindegy ? 1 : static_cast<size_t>(index1);
    if (i1 > k1->EgydimtombAdat->Adat.size()) {
      Hibas(Uz(vhIndexTulcsordulas));
      return;
    }
    // Indices are 1-based and the storage is 0-based, hence the subtraction; the size test above
    // guarantees that the position exists.
    elem = k1->EgydimtombAdat->Adat.Objektum(i1 - 1);  // a constant's elements are objects
    elemTip = k1->ElemTip;
  } else if (const auto* k2 = dynamic_cast<const TKetdimtombKonstans*>(&k)) {
    if (dim != 2) {
      Hibas(Uz(vhNemKetdimenzios));
      return;
    }
    const size_t i1 = mindegy ? 1 : static_cast<size_t>(index1);
    const size_t i2 = mindegy ? 1 : static_cast<size_t>(index2);
    // This t hides the text parameter inside the branch. The lambda above was written against the
    // text and keeps using it.
    const auto& t = *k2->KetdimtombAdat;
    if (i1 > static_cast<size_t>(t.SorDb)) {
      Hibas(Uz(vhSorindexTulcsordulas));
      return;
    }
    if (i2 > static_cast<size_t>(t.OszlopDb)) {
      Hibas(Uz(vhOszlopindexTulcsordulas));
      return;
    }
    elem = t.Adat.Objektum((i1 - 1) * static_cast<size_t>(t.OszlopDb) + (i2 - 1));
    elemTip = k2->ElemTip;
  } else {
    Hibas(Fmt(Uz(vhKonstansNemIndexelheto), k.Azon));
    return;
  }
  // Returns after an error as well as after a picked character; otherwise the code below would
  // overwrite literal and tip with the whole element.
  if (ujraIndexeles(elem)) return;
  literal = AdatToStr(elem, 1);
  tip = elemTip;
  if (!(KeszTip(tip) || tip == tsRovidSztring || tip == tsUreshalmaz)) Ejnye(Fmt(B("Rossz eredménytípus (%d)!"), tip));
}

// Goes through t from left to right, replacing each variable reference with its value text. t may
// be the whole working text or just the content of an index bracket, and it changes length on the
// way, so positions are taken anew after each replacement.
void TKifKiert::ValtozoHivatkozasBehelyettesites(std::string& t) {
  size_t poz = 0, hossz = 0;
  for (size_t i = 0; Helyes() && KovetkezoAzonosito(t, i, poz, hossz);) {
    i = poz + hossz;
    // A copy, because t is rewritten below and a view into it would not survive that.
    const std::string azon(t, poz, hossz);
    if (OperatorVagyE(azon)) continue;
    if (const TKonstans* k = P.Konstansok.Keres(azon)) {
      if (k->TipSsz() == tsTomb) {
        Hibas(Uz(vhTombkonstans));
      } else if (poz > 0 && t[poz - 1] == '.') {
        // Constants are not replaced in a field's place (X.N, S+.N): the
        // point has no record before it.
        const bool elotte = poz > 1 && std::string_view(" +-*/%(,<>=").find(t[poz - 2]) == std::string_view::npos;
        // The character before the point picks the message. In "X.N" it is X, so something stands
        // there that is not a record; in "S+.N" it is "+", and in ".N" there is nothing, so the
        // record is missing.
        Hibas(elotte ? Uz(vhPontElottNemRekord) : Uz(vhPontElottNincsRekord));
        return;
      } else {
        Ejnye(Fmt(B("A kifejezésben konstans (%s) maradt!"), azon));
      }
      continue;
    }
    bool fikt = false;
    if (ValtozoTipus(P, azon, KodIndex, fikt) == tsNincs) {
      Hibas(IsmeretlenAzonositoUzenet(azon));
      return;
    }
    if (KonstKifIn) {
      Hibas(fikt ? Uz(vhKonstanskifbenValtozo) : Uz(vhKonstanskifbenValtozoNyito) + azon + ")!");
      return;
    }
    // The name already stands for an object, so it stays in the text for the operators and
    // functions that read it.
    if (fikt) continue;
    size_t veg = 0;
    ValtozoHivatkozasFeloldas(t, azon, poz, veg);
    if (!Helyes()) return;
    i = veg;
    // Comparing with Kif tells the whole working text from an index's content. The text is left
    // alone, and the erAdat fields stay filled as the result.
    if (!KifKelle && poz == 0 && veg == t.size() && Kif == t) return;  // the wanted reference itself
    const int tip = erAdatTipSsz;
    if (tip == tsSzovFajl || tip == tsTipFajl) continue;  // files stay for the later checks
    std::string ert;
    int ltip = tip;
    bool fiktiv = false;
    if (tip == tsTomb || tip == tsRekord) {
      // Arrays and records have no literal: a fictitious variable stands for them.
      ert = FiktivValtozoLetrehozas(P, erAdatTipLeir, erAdat);
      fiktiv = true;
    } else if (SzintEll) {
      if (tip == tsRovidSztring) {
        ert = PeldaErtek(5);
        ltip = 5;
      } else if (tip == tsSztringElem) {
        ert = PeldaErtek(3);
        ltip = 3;
      } else if (KeszTip(tip)) {
        ert = PeldaErtek(tip);
      } else {
        Ejnye(Fmt(B("A változóhivatkozás (%s) típusa: %d!"), t.substr(poz, veg - poz), tip));
        continue;
      }
    } else {
      if (erAdatSt.empty()) {
        Hibas(Fmt(Uz(vhDefinialatlanNeves), t.substr(poz, veg - poz)));
        return;
      }
      ert = erAdatSt;
      if (tip == tsSztringElem) ltip = tsKarakter;
    }
    // The old veg no longer fits the changed text, so scanning resumes from the position
    // EredmenyBeiras returns, reduced by one because i counts from 0. For a fictitious variable
    // the length of its name is added, so that the scan passes over it.
    i = static_cast<size_t>(EredmenyBeiras(t, static_cast<int>(poz) + 1, static_cast<int>(veg), ltip, ert, fiktiv)) - 1;
    if (fiktiv) i += ert.size();
    ErAdatTorles();
  }
}
