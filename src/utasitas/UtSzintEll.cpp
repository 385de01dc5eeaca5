/*
 * Turns one prepared source line into one statement object, or into the text of the first error
 * found; an empty text means success. UtSzintEll checks the module index, clears the shared list
 * p.FValtHiv and hands the line to a TUtFordito, whose Forditas picks a branch by the leading
 * keyword. The branches cut the line into views, have KifKiertFuttatas analyse the parts for their
 * types, and build the statement after the last check has passed. Lists of variable references go
 * through ValtHivListaEll, which also reads p.FValtHiv, so that list must be cleared before a line
 * is analysed. Positions from the text helpers count from 1, while string views count from 0,
 * hence the many corrections by one.
 */
#include "utasitas/UtSzintEll.h"

#include <cstdlib>

#include "adat/FajlValtozo.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "kifejezes/FajlFgv.h"
#include "adat/KonstansFelismeres.h"
#include "kifejezes/Muveletek.h"
#include "kifejezes/UKifKiert.h"
#include "kifejezes/ValtozoHivatkozas.h"
#include "nyelv/Azonosito.h"
#include "adat/TipusLeiras.h"
#include "nyelv/USeged.h"
#include "kifejezes/Kornyezet.h"

namespace {

// substr cuts the length at the end of s, so a line shorter than the prefix simply compares
// unequal and needs no length test.
bool Kezdodik(std::string_view s, std::string_view eleje) { return s.substr(0, eleje.size()) == eleje; }

// Brackets pair up outside strings. The whole line was checked when it was
// prepared, but an assignment is cut at every "<-", also inside brackets.
bool ZarojelekParban(std::string_view s) {
  // Holds the brackets still open, innermost last.
  std::string verem;
  bool sztring = false;
  for (char c : s) {
    // The character \1 delimits a string on both sides, so one flag is enough; brackets between
    // two of them are skipped.
    if (c == '\1') sztring = !sztring;
    else if (sztring) continue;
    else if (c == '(' || c == '[') verem.push_back(c);
    else if (c == ')' || c == ']') {
      // A closing bracket must match the innermost open one: in "(a]" the stack ends with '('
      // while ']' needs '[', so the text fails. The empty test has to come first, because back()
      // on an empty stack is undefined.
      if (verem.empty() || verem.back() != (c == ')' ? '(' : '[')) return false;
      verem.pop_back();
    }
  }
  // Brackets left open fail too, as in "t[a", the first piece of "t[a<-b]".
  return verem.empty();
}

// The messages, converted once.
enum TUz {
  // The order is the contract: each value is the index of its text in the table of Uz, and uzDb,
  // kept last, is its size. A value added without its text at the same place shifts the messages
  // after it, and leaves an empty last text, which callers would take for success.
  uzHianyzoValtozolista, uzHianyzoKifejezeslista, uzHianyzoLogikai, uzElseUtan, uzHianyzoCiklusvaltozo,
  uzRepeatUtan, uzHianyzoKifejezes, uzNemKulcsszo, uzHivNemAzonosito, uzNemletezoValtozo, uzNemEgyetlen,
  uzHivatkozasNemEgyetlen, uzValtHivTipus1, uzValtHivTipus2, uzHianyzoVesszo, uzHianyzoValtHiv,
  uzFajlElotte1, uzFajlElotte2, uzKettospont1, uzKettospont2, uzKiiroTipus, uzKiiroTipusN, uzNemLogikai,
  uzCvNemSzubrutine, uzHianyzoErtekadasJel, uzCvTipus, uzHianyzoKezdoertek, uzHianyzoVegertek,
  uzFeleslegesAdat, uzKezdoertekTipus, uzVegertekTipus, uzLepeskozTipus, uzLepeskozNulla, uzFoprogramReturn,
  uzHibasFejsoru, uzFuggvenyEljaraskent, uzHianyzikParameter, uzHianyzoParameterek, uzZarojelek,
  uzFelesleges, uzParameterSzam, uzParameterTipus, uzNemEgesz, uzKonstansAzon, uzTipusAzon, uzMezoAzon,
  uzHianyzoValtozoAzon, uzNemTipus, uzHianyzoValtozoAzon2, uzNemAzonnalKezdodik, uzNemlezeto, uzTipuskeveredes,
  uzFajlTipus, uzFiktivElemtipusNelkul, uzNemValtozoErtekadas, uzDb
};

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Texts with %s or %d are meant for Fmt; those ending in 1 and 2 are halves that callers
// join around a name.
const std::string& Uz(TUz i) {
  static const std::string k[uzDb] = {
      B("Hiányzó változólista!"),
      B("Hiányzó kifejezéslista!"),
      B("Hiányzó logikai kifejezés!"),
      B("Nem megengedett rész az else után!"),
      B("Hiányzó ciklusváltozó!"),
      B("Nem megengedett rész a repeat után!"),
      B("Hiányzó kifejezés!"),
      B("Nem kulcsszóval és nem is azonosítóval kezdődő utasítás!"),
      B("Egy változóhivatkozás nem egy változó azonosítójával kezdődik!"),
      B("Nemlétező változó (%s)!"),
      B("Nem egyetlen változóhivatkozás (%s)!"),
      B("A hivatkozás (%s) nem egyetlen változóhivatkozás (%s)!"),
      B("A változóhivatkozás ("),
      B(") típusa nem megfelelő!"),
      B("Hiányzó vessző!"),
      B("Hiányzó változóhivatkozás!"),
      B("A fájlváltozó ("),
      B(") előtt felesleges karakterek vannak!"),
      B("A fájlváltozót ("),
      B(") nem kettőspont követi!"),
      B("A kiíró utasítás kifejezése nem megfelelő típusú!"),
      B("A kiíró utasítás (%d.) kifejezése nem megfelelő típusú!"),
      B("A kifejezés nem logikai típusú!"),
      B("A ciklusváltozó nem a szubrutin változója!"),
      B("Hiányzó értékadás műveleti jel (<-)!"),
      B("A ciklusváltozó nem egész vagy valós típusú!"),
      B("Hiányzó kezdőérték!"),
      B("Hiányzó végérték!"),
      B("Felesleges adat (%s)!"),
      B("A kezdőérték nem megfelelő típusú!"),
      B("A végérték nem megfelelő típusú!"),
      B("A lépésköz nem megfelelő típusú!"),
      B("A lépésköz 0!"),
      B("A főprogramban nem lehet return utasítás!"),
      B("Egy hibás fejsorú eljárás (%s) hívása nem értelmezhető!"),
      B("A függvényt (%s) eljárásként hívjuk!"),
      B("Az eljáráshívásnak (%s) hiányzik a paramétere!"),
      B("Az eljáráshívásnak (%s) hiányoznak a paraméterei!"),
      B("Az eljáráshívás zárójelei nem megfelelők!"),
      B("A szubrutin neve utáni rész (%s) felesleges!"),
      B("Az aktuális paraméterek száma nem megfelelő!"),
      B("Az aktuális paraméterlista %d. elemének típusa nem megfelelő!"),
      B("A paraméter nem egész típusú!"),
      B("Egy konstans azonosítójával (%s) nem kezdődhet utasítás!"),
      B("Egy típus azonosítójával (%s) nem kezdődhet utasítás!"),
      B("Egy rekordmező azonosítójával (%s) nem kezdődhet utasítás!"),
      B("Hiányzó változóazonosító!"),
      B("Nem megengedett típusú változóhivatkozás!"),
      B("Hiányzó változó azonosító!"),
      B("A változóhivatkozás nem a változó azonosítójával (%s) kezdődik!"),
      B("Nemlézető változó azonosító (%s)!"),
      B("Típuskeveredés!"),
      B("Hibás a fájlváltozó típusa!"),
      B("Fiktív változóhivatkozás (%s) elemtípus nélkül!"),
      B("Az értékadás (%s) nem ismert változóval kezdődik!"),
  };
  return k[i];
}

// The types a console or text-file statement reads and writes.
bool KonzolTipus(int t) { return t == tsEgesz || t == tsValos || t == tsKarakter || t == tsSztring || t == tsRovidSztring; }
// Narrower than KonzolTipus: text parameters of the built-in procedures take a character or a
// string, but not tsRovidSztring or a number.
bool SzovegTipus(int t) { return t == tsKarakter || t == tsSztring; }

// The built-in procedures and what they take.
enum class TBeepitett { Nincs, NormalIr, InverzIr, KepernyoTorles, Varakozas, Ir, Kiiras, KarSzin, RandomSeed,
                        Nyit, Zar, Pozicional };

// Compares the whole name, letter case included, so "KIIRAS" is not taken for "IR". Nincs tells
// the caller to go on looking elsewhere.
TBeepitett BeepitettEljaras(std::string_view nev) {
  static const struct {
    const char* Nev;
    TBeepitett F;
  } k[] = {{"NORMALIR", TBeepitett::NormalIr},   {"INVERZIR", TBeepitett::InverzIr},
           {"KEPTORLES", TBeepitett::KepernyoTorles}, {"VARAKOZAS", TBeepitett::Varakozas},
           {"IR", TBeepitett::Ir},               {"KIIRAS", TBeepitett::Kiiras},
           {"KARSZIN", TBeepitett::KarSzin},     {"RANDOMSEED", TBeepitett::RandomSeed},
           {"NYIT", TBeepitett::Nyit},           {"ZAR", TBeepitett::Zar},
           {"POZICIONAL", TBeepitett::Pozicional}};
  for (const auto& e : k)
    if (nev == e.Nev) return e.F;
  return TBeepitett::Nincs;
}

// Compiles one line; every check returns at its first failure.
class TUtFordito {
 public:
  TUtFordito(TKornyezet& p, int kodIndex, int sor) : P(p), KodIndex(kodIndex), Sor(sor) {}

  std::string Forditas(std::string_view s, std::unique_ptr<TUtasitas>& ut);

  // Splits and analyses an expression list; tipusok gets the ordinals.
  std::string KifejezesLista(std::string_view lista, bool zaroVesszoLehet, bool& zaroVesszo,
                             std::vector<std::string>& elemek, std::vector<int>& tipusok);

 private:
  // er receives the type ordinal and type description of the result. kifKelle is true where a
  // value is wanted, and false where the text must be a variable reference, as for assignment
  // targets and record sources.
  std::string Kifejezes(std::string_view kif, TKifEredmenyRek& er, bool kifKelle) {
    return KifKiertFuttatas(P, kif, false, true, er, KodIndex, kifKelle);
  }
  bool Valtozo(std::string_view azon) const { return P.ValtozoKeres(azon, KodIndex).has_value(); }

  std::string KonzolBeolvasas(std::string_view lista, std::unique_ptr<TUtasitas>& ut);
  std::string FajlValtozoResz(std::string_view s, TFajlValtozo*& fv, std::string_view& lista);
  std::string FajlBeolvasas(std::string_view s, std::unique_ptr<TUtasitas>& ut);
  std::string KiiroLista(std::string_view lista, bool& zaroVesszo, std::vector<std::string>& elemek);
  std::string FajlKiiras(std::string_view s, std::unique_ptr<TUtasitas>& ut);
  template <class T>
  std::string Feltetel(std::string_view kif, std::unique_ptr<TUtasitas>& ut);
  std::string For(std::string_view s, std::unique_ptr<TUtasitas>& ut);
  std::string Return(std::string_view s, std::unique_ptr<TUtasitas>& ut);
  std::string AzonositovalKezdodo(std::string_view s, std::unique_ptr<TUtasitas>& ut);
  std::string EljarasHivas(std::string_view s, std::string_view azon, int modul, std::unique_ptr<TUtasitas>& ut);
  std::string Beepitett(std::string_view s, std::string_view azon, TBeepitett f, std::unique_ptr<TUtasitas>& ut);
  std::string ErtUtSzintEll(std::string_view s, std::unique_ptr<TUtasitas>& ut);

  TKornyezet& P;
  // Module whose variables are in scope; 0 is the main program and subroutine k of the list is
  // module k + 1.
  int KodIndex;
  // Stored in the statements built here, and used by Return as the index into the module's line
  // errors.
  int Sor;
};

// The bare keyword is tested before the keyword with a blank, so that a missing operand gets its
// own message. The blank in the prefix keeps identifiers apart: "ifj<-1" does not start with "if "
// and falls through to AzonositovalKezdodo. On success ut holds the new statement.
std::string TUtFordito::Forditas(std::string_view s, std::unique_ptr<TUtasitas>& ut) {
  if (s == "Be:") return Uz(uzHianyzoValtozolista);
  if (Kezdodik(s, "Be:")) return KonzolBeolvasas(s.substr(3), ut);
  if (Kezdodik(s, "Be ")) return FajlBeolvasas(s, ut);
  if (s == "Ki:") return Uz(uzHianyzoKifejezeslista);
  if (Kezdodik(s, "Ki:")) {
    bool zaroVesszo = false;
    std::vector<std::string> elemek;
    std::string hiba = KiiroLista(s.substr(3), zaroVesszo, elemek);
    // A comma at the end of the list is legal here and reaches the statement as false in the last
    // argument.
    if (hiba.empty()) ut = std::make_unique<TKiiroUtasitas>(Sor, elemek, !zaroVesszo);
    return hiba;
  }
  if (Kezdodik(s, "Ki ")) return FajlKiiras(s, ut);
  if (s == "if") return Uz(uzHianyzoLogikai);
  if (Kezdodik(s, "if ")) return Feltetel<TIfUtasitas>(s.substr(3), ut);
  if (s == "else if") return Uz(uzHianyzoLogikai);
  // The eight characters of "else if " are dropped, so "else if a>b" passes on "a>b". Both "else
  // if" tests must stay above the plain "else" test, whose prefix would catch them and report text
  // after the else.
  if (Kezdodik(s, "else if ")) return Feltetel<TElseIfUtasitas>(s.substr(8), ut);
  if (Kezdodik(s, "else")) {
    if (s.size() != 4) return Uz(uzElseUtan);
    ut = std::make_unique<TElseUtasitas>(Sor);
    return {};
  }
  if (s == "while") return Uz(uzHianyzoLogikai);
  if (Kezdodik(s, "while ")) return Feltetel<TWhileUtasitas>(s.substr(6), ut);
  if (s == "for") return Uz(uzHianyzoCiklusvaltozo);
  if (Kezdodik(s, "for ")) return For(s.substr(4), ut);
  if (Kezdodik(s, "repeat")) {
    if (s.size() != 6) return Uz(uzRepeatUtan);
    ut = std::make_unique<TRepeatUtasitas>(Sor);
    return {};
  }
  if (s == "until") return Uz(uzHianyzoLogikai);
  if (Kezdodik(s, "until ")) return Feltetel<TUntilUtasitas>(s.substr(6), ut);
  if (s == "return") return Uz(uzHianyzoKifejezes);
  if (Kezdodik(s, "return ")) return Return(s, ut);
  return AzonositovalKezdodo(s, ut);
}

// ---- reads -----------------------------------------------------------------------------

std::string TUtFordito::KonzolBeolvasas(std::string_view lista, std::unique_ptr<TUtasitas>& ut) {
  // The empty element type makes ValtHivListaEll accept the console types, and the false after it
  // forbids a closing comma.
  TDinamikusKifRekTomb valtHiv;
  bool zaroVesszo = false;
  std::string hiba = ValtHivListaEll(P, lista, KodIndex, {}, false, valtHiv, zaroVesszo);
  if (hiba.empty()) ut = std::make_unique<TBeolvasoUtasitas>(Sor, std::move(valtHiv));
  return hiba;
}

// "Be F:..." / "Ki F:...": the file variable right after the blank, then ":".
std::string TUtFordito::FajlValtozoResz(std::string_view s, TFajlValtozo*& fv, std::string_view& lista) {
  fv = nullptr;
  int poz = 0;
  // "Be " and "Ki " are both three characters long, so the name must start at position 4. Anything
  // in front of it moves poz further and gives the message about superfluous characters.
  std::string azon = ElsoAzonosito(s, 4, poz);
  if (poz != 4) return Uz(uzFajlElotte1) + azon + Uz(uzFajlElotte2);
  std::string hiba = FajlValtozoKeres(P, azon, KodIndex, fv);
  if (!hiba.empty()) return hiba;
  // Turns the 1-based position into the index just after the name. For "Be F:a" poz is 4, utana is
  // 3 + 1 = 4, s[4] is the colon and the list is "a".
  size_t utana = static_cast<size_t>(poz - 1) + azon.size();
  if (utana >= s.size() || s[utana] != ':') return Uz(uzKettospont1) + azon + Uz(uzKettospont2);
  lista = s.substr(utana + 1);
  return {};
}

// The element type description of a typed file variable; empty for a text file.
std::string_view FajlElemtipus(const TFajlValtozo* fv, int& tip) {
  // tip ends as 0 when the variable has no type, or is a typed file without a known element type;
  // callers then take their error branch. The returned view points into the type's own
  // description, so it must not outlive that type.
  tip = fv->Tipus ? fv->Tipus->AlapTipSsz : 0;
  if (tip == tsTipFajl) {
    auto* t = dynamic_cast<const TTipFajlValtozo*>(fv);
    if (t != nullptr && t->Elemtipus != nullptr) return t->Elemtipus->TipusLeiras;
    tip = 0;
  }
  return {};
}

// Checks in the order file variable, colon, empty list, file type. The file type decides which
// references the list may hold.
std::string TUtFordito::FajlBeolvasas(std::string_view s, std::unique_ptr<TUtasitas>& ut) {
  TFajlValtozo* fv = nullptr;
  std::string_view lista;
  std::string hiba = FajlValtozoResz(s, fv, lista);
  if (!hiba.empty()) return hiba;
  if (lista.empty()) return Uz(uzHianyzoValtozolista);
  int tip = 0;
  std::string_view elemTipus = FajlElemtipus(fv, tip);
  TDinamikusKifRekTomb valtHiv;
  bool zaroVesszo = false;
  if (tip == tsSzovFajl) {
    hiba = ValtHivListaEll(P, lista, KodIndex, {}, true, valtHiv, zaroVesszo);
    // A text file read allows a closing comma and passes its absence on as true. The typed file
    // branch below forbids it, and asks that the references have exactly the element type's
    // description.
    if (hiba.empty()) ut = std::make_unique<TSzovFajlBeolvasoUtasitas>(Sor, fv, std::move(valtHiv), !zaroVesszo);
  } else if (tip == tsTipFajl) {
    hiba = ValtHivListaEll(P, lista, KodIndex, elemTipus, false, valtHiv, zaroVesszo);
    if (hiba.empty()) ut = std::make_unique<TTipFajlBeolvasoUtasitas>(Sor, fv, std::move(valtHiv));
  } else {
    Ejnye(Uz(uzFajlTipus));
    hiba = Uz(uzFajlTipus);
  }
  return hiba;
}

// ---- writes -------------------------------------------------------------------------------

std::string TUtFordito::KifejezesLista(std::string_view lista, bool zaroVesszoLehet, bool& zaroVesszo,
                                       std::vector<std::string>& elemek, std::vector<int>& tipusok) {
  // elemek and tipusok run in parallel, but after a failure tipusok can be shorter than elemek, so
  // both are usable only when the returned text is empty.
  tipusok.clear();
  std::string hiba = ListaFelbontas(lista, zaroVesszoLehet, zaroVesszo, elemek);
  if (!hiba.empty()) return hiba;
  tipusok.reserve(elemek.size());
  for (const auto& e : elemek) {
    TKifEredmenyRek er;
    hiba = Kifejezes(e, er, true);
    if (!hiba.empty()) return hiba;
    tipusok.push_back(er.erTipSsz);
  }
  return {};
}

// The list of "Ki:" and of a text-file write.
std::string TUtFordito::KiiroLista(std::string_view lista, bool& zaroVesszo, std::vector<std::string>& elemek) {
  std::vector<int> tipusok;
  std::string hiba = KifejezesLista(lista, true, zaroVesszo, elemek, tipusok);
  if (!hiba.empty()) return hiba;
  if (elemek.empty()) return Uz(uzHianyzoKifejezeslista);
  // The first unsuitable type ends the check. A lone expression gets the message without a number;
  // otherwise the number counts from 1, so a wrong third item (i = 2) is reported as 3.
  for (size_t i = 0; i < tipusok.size(); ++i) {
    if (KonzolTipus(tipusok[i])) continue;
    if (tipusok.size() == 1) return Uz(uzKiiroTipus);
    return Fmt(Uz(uzKiiroTipusN), static_cast<int>(i + 1));
  }
  return {};
}

std::string TUtFordito::FajlKiiras(std::string_view s, std::unique_ptr<TUtasitas>& ut) {
  TFajlValtozo* fv = nullptr;
  std::string_view lista;
  std::string hiba = FajlValtozoResz(s, fv, lista);
  if (!hiba.empty()) return hiba;
  int tip = 0;
  std::string_view elemTipus = FajlElemtipus(fv, tip);
  if (tip == tsSzovFajl) {
    bool zaroVesszo = false;
    std::vector<std::string> elemek;
    hiba = KiiroLista(lista, zaroVesszo, elemek);
    if (hiba.empty()) ut = std::make_unique<TSzovFajlKiiroUtasitas>(Sor, fv, elemek, !zaroVesszo);
  } else if (tip == tsTipFajl) {
    // A typed file is written from variables, not from expressions, so the list is checked like
    // that of a read, against the element type. The text file branch leaves the empty list to
    // KiiroLista.
    if (lista.empty()) return Uz(uzHianyzoValtozolista);
    TDinamikusKifRekTomb valtHiv;
    bool zaroVesszo = false;
    hiba = ValtHivListaEll(P, lista, KodIndex, elemTipus, false, valtHiv, zaroVesszo);
    if (hiba.empty()) ut = std::make_unique<TTipFajlKiiroUtasitas>(Sor, fv, std::move(valtHiv));
  } else {
    Ejnye(Uz(uzFajlTipus));
    hiba = Uz(uzFajlTipus);
  }
  return hiba;
}

// ---- conditions, loops, return ------------------------------------------------------------------

template <class T>
std::string TUtFordito::Feltetel(std::string_view kif, std::unique_ptr<TUtasitas>& ut) {
  // Shared by if, else if, while and until, which differ only in the class built. The analysis
  // serves to check the type; the statement itself receives the condition as text.
  TKifEredmenyRek er;
  std::string hiba = Kifejezes(kif, er, true);
  if (!hiba.empty()) return hiba;
  if (er.erTipSsz != tsLogikai) return Uz(uzNemLogikai);
  ut = std::make_unique<T>(Sor, std::string(kif));
  return {};
}

// A constant step of value 0. A step that is not a constant expression is
// left to the run time.
bool NullaLepeskoz(TKornyezet& p, const std::string& le) {
  TKonstansFelismeres e;
  KonstansFelismeres(le, e, false, p.KonstKifKiert);
  // Anything but a numeric constant answers false, which means "not known to be zero", not an
  // error.
  if (!e.Hiba.empty() || (e.Tipus != tsEgesz && e.Tipus != tsValos)) return false;
  char* veg = nullptr;
  double d = std::strtod(e.Szoveg.c_str(), &veg);
  // If strtod consumed nothing, its 0 result means no number was read, so the pointer is compared
  // first. "0.0" and "-0" both count as zero.
  return veg != e.Szoveg.c_str() && d == 0.0;
}

std::string TUtFordito::For(std::string_view s, std::unique_ptr<TUtasitas>& ut) {
  int poz = 0;
  std::string azon = ElsoAzonosito(s, 1, poz);
  // The name must stand at the very front, because the text after it is later cut off by its
  // length alone.
  if (azon.empty() || poz != 1) return Uz(uzHianyzoCiklusvaltozo);
  if (!Valtozo(azon)) return Fmt(Uz(uzNemletezoValtozo), azon);
  // The name may be visible here and still belong elsewhere, so the loop variable is looked up
  // again among the module's own variables. The pointer found goes into the statement, which
  // therefore depends on that variable staying in place.
  TValtozo* cv = P.ModulValtozok(KodIndex).Keres(azon);
  if (cv == nullptr) return Uz(uzCvNemSzubrutine);
  std::string_view utana = s.substr(azon.size());
  if (!Kezdodik(utana, "<-")) return Uz(uzHianyzoErtekadasJel);
  const int cvTip = cv->Tipus ? cv->Tipus->AlapTipSsz : 0;
  if (cvTip != tsEgesz && cvTip != tsValos) return Uz(uzCvTipus);

  bool zaroVesszo = false;
  std::vector<std::string> elemek;
  std::vector<int> tipusok;
  std::string hiba = KifejezesLista(utana.substr(2), false, zaroVesszo, elemek, tipusok);
  if (!hiba.empty()) return hiba;
  if (elemek.empty()) return Uz(uzHianyzoKezdoertek);
  if (elemek.size() == 1) return Uz(uzHianyzoVegertek);
  // Names the first item too many: "i<-1,10,2,5" reports "5".
  if (elemek.size() >= 4) return Fmt(Uz(uzFeleslegesAdat), elemek[3]);
  if (elemek.size() == 2) {
    // A missing step becomes the integer constant 1, so "i<-1,10" is handled as "i<-1,10,1". It is
    // added before the type check, which reads exactly three entries.
    elemek.push_back("1");
    tipusok.push_back(tsEgesz);
  }
  static const TUz tipusHibak[3] = {uzKezdoertekTipus, uzVegertekTipus, uzLepeskozTipus};
  for (int i = 0; i < 3; ++i) {
    // An integer loop variable needs three integers, while a real one takes integers and reals
    // mixed. With the values 0,1,0.25 a real variable passes, but an integer one fails at i = 2
    // with the step's message.
    bool jo = cvTip == tsEgesz ? tipusok[i] == tsEgesz : (tipusok[i] == tsEgesz || tipusok[i] == tsValos);
    if (!jo) return Uz(tipusHibak[i]);
  }
  if (NullaLepeskoz(P, elemek[2])) return Uz(uzLepeskozNulla);
  if (cvTip == tsEgesz)
    ut = std::make_unique<TForEgeszUtasitas>(Sor, elemek[0], elemek[1], elemek[2], cv);
  else
    ut = std::make_unique<TForValosUtasitas>(Sor, elemek[0], elemek[1], elemek[2], cv);
  return {};
}

// The result expression was analysed when the functions were typed; its
// message waits on the line.
std::string TUtFordito::Return(std::string_view s, std::unique_ptr<TUtasitas>& ut) {
  if (KodIndex == 0) return Uz(uzFoprogramReturn);
  auto& utHibak = P.ModulUtHibak(KodIndex);
  // The list may have no entry for this line, so the index is checked before it is used.
  if (Sor >= 0 && Sor < static_cast<int>(utHibak.size()) && !utHibak[Sor].empty()) {
    std::string hiba = std::move(utHibak[Sor]);
    // The message is handed over once. A moved-from string has no defined content, so it is
    // emptied explicitly, otherwise the line might still appear to have an error.
    utHibak[Sor].clear();
    return hiba;
  }
  // Return gets the whole line, unlike the other keyword branches, so the seven characters of
  // "return " are dropped here.
  ut = std::make_unique<TReturnUtasitas>(Sor, std::string(s.substr(7)));
  return {};
}

// ---- identifier-led statements --------------------------------------------------------------------

std::string TUtFordito::AzonositovalKezdodo(std::string_view s, std::unique_ptr<TUtasitas>& ut) {
  // The order of the lookups is the precedence: a variable hides a subroutine of the same name,
  // and both hide a built-in procedure. The lookups after the built-in ones can no longer give a
  // statement; they just choose the most telling message.
  int poz = 0;
  std::string azon = ElsoAzonosito(s, 1, poz);
  if (azon.empty() || poz != 1) return Uz(uzNemKulcsszo);
  if (Valtozo(azon)) return ErtUtSzintEll(s, ut);
  // The list of subroutines counts from 0 and module 0 is the main program, hence the + 1 in the
  // call.
  int k = P.Szubrutinok.IndexOf(azon);
  if (k >= 0) return EljarasHivas(s, azon, k + 1, ut);
  TBeepitett f = BeepitettEljaras(azon);
  if (f != TBeepitett::Nincs) return Beepitett(s, azon, f, ut);
  if (P.Konstansok.Tartalmaz(azon)) return Fmt(Uz(uzKonstansAzon), azon);
  if (P.Tipusok.Tartalmaz(azon)) return Fmt(Uz(uzTipusAzon), azon);
  if (RekordMezoNev(P, azon, false)) return Fmt(Uz(uzMezoAzon), azon);
  return IsmeretlenAzonositoUzenet(azon);
}

// "(a,b)" after a name: the parameter texts, or the bracket message.
std::string ZarojelesParameterek(std::string_view r, std::vector<std::string>& par) {
  par.clear();
  // The length test protects front() and back() from an empty text, and also rejects a single "(".
  // A built-in procedure that needs parameters but has nothing after its name ends here too.
  if (r.size() < 2 || r.front() != '(' || r.back() != ')') return Uz(uzZarojelek);
  bool zaroVesszo = false;
  return ListaFelbontas(r.substr(1, r.size() - 2), false, zaroVesszo, par);
}

std::string TUtFordito::EljarasHivas(std::string_view s, std::string_view azon, int modul,
                                     std::unique_ptr<TUtasitas>& ut) {
  // The header is fetched only after VanJoSzubFej has accepted it; a subroutine with a faulty
  // header cannot be called, since its parameters are unknown.
  TSzubrutinFejRec* fej = VanJoSzubFej(P, modul) ? SzubrutinFej(P, modul) : nullptr;
  if (fej == nullptr) return Fmt(Uz(uzHibasFejsoru), azon);
  if (!fej->Eljaras) return Fmt(Uz(uzFuggvenyEljaraskent), azon);
  std::string_view r = s.substr(azon.size());
  std::vector<std::string> par;
  // A call without brackets is accepted just for a procedure without formal parameters, and par
  // then stays empty. With brackets, the list must first be split before AktualisParameterEll can
  // compare it with the header.
  if (r.empty()) {
    if (fej->FormPar.size() == 1) return Fmt(Uz(uzHianyzikParameter), azon);
    if (fej->FormPar.size() > 1) return Fmt(Uz(uzHianyzoParameterek), azon);
  } else {
    std::string hiba = ZarojelesParameterek(r, par);
    if (hiba.empty()) hiba = AktualisParameterEll(P, KodIndex, modul, par, *fej);
    if (!hiba.empty()) return hiba;
  }
  ut = std::make_unique<TEljarasHivasUtasitas>(Sor, std::string(azon), par);
  return {};
}

std::string TUtFordito::Beepitett(std::string_view s, std::string_view azon, TBeepitett f,
                                  std::unique_ptr<TUtasitas>& ut) {
  std::string_view r = s.substr(azon.size());
  switch (f) {
    case TBeepitett::NormalIr:
    case TBeepitett::InverzIr:
    case TBeepitett::KepernyoTorles:
    case TBeepitett::Varakozas:
      // These four take no parameters, so any text after the name is refused and quoted, even
      // "()". They return from this switch, and the code below deals with the procedures that have
      // parameters.
      if (!r.empty()) return Fmt(Uz(uzFelesleges), r);
      if (f == TBeepitett::KepernyoTorles)
        ut = std::make_unique<TKepernyoTorlesUtasitas>(Sor);
      else if (f == TBeepitett::Varakozas)
        ut = std::make_unique<TVarakozasUtasitas>(Sor);
      else
        ut = std::make_unique<TSzinAllitoUtasitas>(Sor, f == TBeepitett::NormalIr);
      return {};
    default:
      break;
  }

  // Per parameter: 0 a file variable, otherwise the accepted ordinals.
  enum TPar { pFajl, pSzoveg, pEgesz };
  // One entry per expected parameter, in order. No pattern has more than one file variable, which
  // is why a single fv is enough later.
  std::vector<TPar> minta;
  switch (f) {
    case TBeepitett::Ir: minta = {pSzoveg, pEgesz, pEgesz}; break;
    case TBeepitett::Kiiras: minta = {pSzoveg, pEgesz, pEgesz, pEgesz}; break;
    case TBeepitett::KarSzin:
    case TBeepitett::RandomSeed: minta = {pEgesz}; break;
    case TBeepitett::Nyit: minta = {pFajl, pSzoveg, pSzoveg}; break;
    case TBeepitett::Zar: minta = {pFajl}; break;
    // The default stands for Pozicional, here and in the last switch. A new built-in procedure
    // with parameters needs a case in both, or it would be checked and built as Pozicional.
    default: minta = {pFajl, pEgesz}; break;
  }
  std::vector<std::string> par;
  std::string hiba = ZarojelesParameterek(r, par);
  if (!hiba.empty()) return hiba;
  // Must precede the loop, which indexes minta by the position in par.
  if (par.size() != minta.size()) return Uz(uzParameterSzam);
  const bool egyEgesz = f == TBeepitett::KarSzin || f == TBeepitett::RandomSeed;
  TFajlValtozo* fv = nullptr;
  for (size_t i = 0; i < par.size(); ++i) {
    if (minta[i] == pFajl) {
      hiba = FajlValtozoKeres(P, par[i], KodIndex, fv);
      if (!hiba.empty()) return hiba;
      continue;
    }
    TKifEredmenyRek er;
    hiba = Kifejezes(par[i], er, true);
    if (!hiba.empty()) return hiba;
    bool jo = minta[i] == pEgesz ? er.erTipSsz == tsEgesz : SzovegTipus(er.erTipSsz);
    // KARSZIN and RANDOMSEED have one parameter, so their message carries no number; for the
    // others the position is counted from 1.
    if (!jo) return egyEgesz ? Uz(uzNemEgesz) : Fmt(Uz(uzParameterTipus), static_cast<int>(i + 1));
  }
  std::string nev(azon);
  switch (f) {
    case TBeepitett::Ir: ut = std::make_unique<TIrUtasitas>(Sor, par); break;
    case TBeepitett::Kiiras: ut = std::make_unique<TKiirasUtasitas>(Sor, par); break;
    case TBeepitett::KarSzin: ut = std::make_unique<TSzinIndexAllitoUtasitas>(Sor, par[0]); break;
    case TBeepitett::RandomSeed: ut = std::make_unique<TRandomSeedUtasitas>(Sor, par[0]); break;
    case TBeepitett::Nyit: ut = std::make_unique<TNyitUtasitas>(Sor, nev, fv, par); break;
    case TBeepitett::Zar: ut = std::make_unique<TZarUtasitas>(Sor, nev, fv, par); break;
    default: ut = std::make_unique<TPozicionalUtasitas>(Sor, nev, fv, par); break;
  }
  return {};
}

// ---- assignment -----------------------------------------------------------------------------------

std::string TUtFordito::ErtUtSzintEll(std::string_view s, std::unique_ptr<TUtasitas>& ut) {
  std::vector<std::string_view> darabok;
  // kezd is the 1-based start of the current piece. In "a<-b<-5" the operators are at 2 and 5, so
  // the pieces start at 1, 4 and 7 and are "a", "b" and "5". The views point into s and are copied
  // to strings when the statement is built.
  for (int kezd = 1;;) {
    int poz = PosKivul("<-", s, kezd);
    if (poz == 0) {
      darabok.push_back(s.substr(static_cast<size_t>(kezd - 1)));
      break;
    }
    darabok.push_back(s.substr(static_cast<size_t>(kezd - 1), static_cast<size_t>(poz - kezd)));
    kezd = poz + 2;
  }
  if (darabok.size() < 2) return Uz(uzHianyzoErtekadasJel);
  // The last piece is the source and is left out here and in the bracket check; the pieces before
  // it are targets.
  for (size_t i = 0; i + 1 < darabok.size(); ++i) {
    int poz = 0;
    if (ElsoAzonosito(darabok[i], 1, poz).empty()) return Uz(uzHianyzoValtozoAzon);
  }
  // A target cut inside its brackets is no reference; the analyser would
  // only find its missing bracket as an internal inconsistency.
  for (size_t i = 0; i + 1 < darabok.size(); ++i)
    if (!ZarojelekParban(darabok[i])) return Fmt(Uz(uzNemEgyetlen), darabok[i]);
  {
    int poz = 0;
    std::string elso = ElsoAzonosito(darabok[0], 1, poz);
    // The caller has already found a variable at the front of the line, so a mismatch is an
    // internal inconsistency: it is reported and the analysis goes on.
    if (poz != 1 || !Valtozo(elso)) Ejnye(Fmt(Uz(uzNemValtozoErtekadas), s));
  }

  TKifEredmenyRek er;
  std::string hiba = Kifejezes(darabok[0], er, false);
  if (!hiba.empty()) return hiba;
  // The first target sets the type for the whole chain. Its ordinal and description are saved now
  // because er is overwritten by the later analyses.
  const int t1 = er.erTipSsz;
  const std::string d1 = er.erTipLeir;
  const bool rekord = t1 == tsRekord;
  if (!(KeszTip(t1) || t1 == tsRekord || t1 == tsRovidSztring || t1 == tsSztringElem || t1 == tsUreshalmaz))
    return Uz(uzNemTipus);

  const size_t n = darabok.size() - 1;  // number of targets
  // For a record the loop also covers the source, which must be a variable reference like the
  // targets. In "r<-q<-p" n is 2: records check pieces 1 and 2 here, other types check piece 1 and
  // leave piece 2 to the expression check below.
  for (size_t k = 1; k < n + (rekord ? 1 : 0); ++k) {
    int poz = 0;
    std::string azon = ElsoAzonosito(darabok[k], 1, poz);
    if (azon.empty()) return Uz(uzHianyzoValtozoAzon2);
    if (poz != 1) return Fmt(Uz(uzNemAzonnalKezdodik), azon);
    if (!Valtozo(azon)) return Fmt(Uz(uzNemlezeto), azon);
    hiba = Kifejezes(darabok[k], er, false);
    if (!hiba.empty()) return hiba;
    // Records must have the same type description, letter for letter. Other types are compared
    // with the first target, not with their neighbour in the chain.
    bool jo = rekord ? er.erTipSsz == tsRekord && er.erTipLeir == d1 : TipusKompatibilis(t1, er.erTipSsz, true);
    if (!jo) return Uz(uzTipuskeveredes);
  }
  if (!rekord) {
    hiba = Kifejezes(darabok[n], er, true);
    if (!hiba.empty()) return hiba;
    if (!TipusKompatibilis(t1, er.erTipSsz, true)) return Uz(uzTipuskeveredes);
  }

  TDinamikusKifRekTomb celok;
  celok.reserve(n);
  for (size_t k = 0; k < n; ++k) celok.push_back(KifRekLetrehozas(std::string(darabok[k])));
  // The source text is passed twice for a record; for other types the last argument is empty.
  ut = std::make_unique<TErtekadoUtasitas>(Sor, std::move(celok), rekord, std::string(darabok[n]),
                                           rekord ? std::string(darabok[n]) : std::string());
  return {};
}

}  // namespace

std::string UtSzintEll(TKornyezet& p, std::string_view sor, int kodIndex, int sorIndex,
                       std::unique_ptr<TUtasitas>& ut) {
  // The list may hold entries from the line before, and ValtHivListaEll judges by its last entry,
  // so it starts empty for each line.
  p.FValtHiv.Clear();
  ut.reset();
  // A wrong module index is a fault of the caller: it is reported through Ejnye, and the line
  // still gets a message so that it does not pass for compiled.
  if (kodIndex < 0 || kodIndex >= p.ModulDb()) {
    Ejnye(Fmt(B("Nem létező modul (%d) az UtSzintEll-ben!"), kodIndex));
    return Uz(uzNemKulcsszo);
  }
  TUtFordito f(p, kodIndex, sorIndex);
  std::string hiba = f.Forditas(sor, ut);
  // Keeps the rule callers can rely on: with an error message there is no statement.
  if (!hiba.empty()) ut.reset();
  return hiba;
}

std::string ValtHivListaEll(TKornyezet& p, std::string_view lista, int kodIndex, std::string_view elemTipus,
                            bool zaroVesszoLehet, TDinamikusKifRekTomb& valtHiv, bool& zaroVesszo) {
  // Filled as the list is read, so after a failure it may hold the references before the faulty
  // one; the callers here then build no statement from it.
  valtHiv.clear();
  zaroVesszo = false;
  const int n = static_cast<int>(lista.size());
  // 1-based start of the current reference, while vegPoz serves as the 0-based index just after
  // it. For "a,b" the first reference ends with vegPoz 1, lista[1] is the comma, and akt becomes
  // 3, the position of "b".
  int akt = 1;
  for (;;) {
    int poz = 0;
    std::string azon = ElsoAzonosito(lista, akt, poz);
    // A name found further on means the reference starts with something else, as in "(a"; no name
    // at all means the reference is missing.
    if (!azon.empty() && poz != akt) return Uz(uzHivNemAzonosito);
    if (azon.empty()) return Uz(uzHianyzoValtHiv);
    if (ValtozoKeresObj(p, azon, kodIndex) == nullptr) return Fmt(Uz(uzNemletezoValtozo), azon);

    std::string_view hiv;
    int vegPoz = 0;
    std::string hiba = ValtHivKiszed(lista, azon, poz, hiv, vegPoz);
    // An empty reference without a message: the cut itself failed (reported).
    if (!hiba.empty() || hiv.empty())
      return Fmt(Uz(uzNemEgyetlen), hiv.empty() ? lista.substr(static_cast<size_t>(poz - 1)) : hiv);
    std::string egyHiba;
    // The reference was just cut out as a single one, so a refusal here is reported as an internal
    // inconsistency and does not stop the check.
    if (!EgyValtozoHivatkozas(p, hiv, kodIndex, egyHiba)) Ejnye(Fmt(Uz(uzHivatkozasNemEgyetlen), hiv, egyHiba));

    TKifEredmenyRek er;
    hiba = KifKiertFuttatas(p, hiv, false, true, er, kodIndex, false);
    if (!hiba.empty()) return hiba;
    bool jo;
    if (!elemTipus.empty()) {
      // With an element type given, the descriptions must be equal; compatible types are not
      // enough. If the result is marked erFiktValt, the last variable in p.FValtHiv, when there is
      // one, must have that type as well.
      jo = er.erTipLeir == elemTipus;
      if (jo && er.erFiktValt && !p.FValtHiv.Ures()) {
        const TValtozo* f = p.FValtHiv.Obj(p.FValtHiv.Count() - 1);
        jo = f != nullptr && f->Tipus != nullptr && f->Tipus->TipusLeiras == elemTipus;
      }
    } else {
      if (er.erFiktValt) Ejnye(Fmt(Uz(uzFiktivElemtipusNelkul), hiv));
      jo = KonzolTipus(er.erTipSsz);
    }
    if (!jo) return Uz(uzValtHivTipus1) + std::string(hiv) + Uz(uzValtHivTipus2);
    valtHiv.push_back(KifRekLetrehozas(std::string(hiv)));

    if (vegPoz >= n) return {};
    if (lista[static_cast<size_t>(vegPoz)] != ',') return Uz(uzHianyzoVesszo);
    // The comma is the last character: "a," has n = 2 and vegPoz = 1. It is accepted where the
    // caller allows it, and otherwise means that a reference is missing after it.
    if (vegPoz + 1 == n) {
      if (zaroVesszoLehet) {
        zaroVesszo = true;
        return {};
      }
      return Uz(uzHianyzoValtHiv);
    }
    akt = vegPoz + 2;
  }
}
