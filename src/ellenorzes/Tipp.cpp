/*
 * Looks for the likely beginner's mistake behind an error message and explains it in a sentence or
 * two. Tipp gathers the message, the source line and the question into a TKornyezetAdat and asks
 * the rules one after the other; the first non-empty answer is the hint. The rules recognise
 * messages by their Hungarian wording, so a message reworded elsewhere loses its hint without any
 * sign of it. ProjektTippek runs this over the errors and warnings a check has recorded, and
 * TippHelySzoveg names the place of an entry for display.
 */
#include "ellenorzes/Tipp.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <optional>

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/SzovegKodolas.h"
#include "kifejezes/UKifKiert.h"
#include "adat/Valtozo.h"
#include "kifejezes/ValtozoKereses.h"
#include "nyelv/SorElokeszites.h"
#include "projekt/Projekt.h"

// The rules work on UTF-8 texts (the message, the line as written) and give
// the hint in UTF-8; Tipp converts it to internal codes at the end. Each rule
// looks at one message and says nothing when the line does not show the
// mistake it knows.

namespace {

using std::string;
using std::string_view;

bool Kezdodik(string_view s, string_view eleje) { return s.substr(0, eleje.size()) == eleje; }
bool Tartalmaz(string_view s, string_view r) { return s.find(r) != string_view::npos; }

string Trim(string_view s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t");
  return string(s.substr(a, b - a + 1));
}

// The text between "(" and the ")!" closing a message such as
// "Ismeretlen azonosító (N)!", after the given beginning.
std::optional<string> Zarojeles(string_view u, string_view eleje) {
  if (!Kezdodik(u, eleje)) return std::nullopt;
  // Searched from the end, so brackets inside the quoted part survive: for "(A(1))!" the result is
  // "A(1)".
  size_t z = u.rfind(")!");
  // The closing mark must lie after the beginning, otherwise the length computed below would wrap
  // around.
  if (z == string_view::npos || z < eleje.size()) return std::nullopt;
  return string(u.substr(eleje.size(), z - eleje.size()));
}

// The line's first word (letters, digits, "_", accented letters).
string ElsoSzo(string_view sor) {
  // Bytes from 0x80 up are taken as they come, so an accented letter in UTF-8 is never cut in
  // half. A line that starts with a sign or a space gives an empty word, which callers have to
  // expect.
  size_t i = 0;
  while (i < sor.size() && (std::isalnum(static_cast<unsigned char>(sor[i])) || sor[i] == '_' ||
                            static_cast<unsigned char>(sor[i]) >= 0x80))
    ++i;
  return string(sor.substr(0, i));
}

string Kisbetus(string_view s) {
  string k(s);
  // Works byte by byte. In the default C locale only the ASCII letters change, and the bytes of
  // accented letters stay as they are.
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}

string Nagybetus(string_view s) {
  string k(s);
  for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return k;
}

// Edit distance of two short names (letters as bytes; names are ASCII).
int Tavolsag(string_view a, string_view b) {
  // Two rows of the usual edit-distance table are enough, because a cell depends only on its own
  // row and the one above. OSZEG and OSSZEG are 1 apart; swapped neighbours, as in AB and BA,
  // count as 2.
  std::vector<int> elozo(b.size() + 1), akt(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) elozo[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    akt[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); ++j)
      akt[j] = std::min({elozo[j] + 1, akt[j - 1] + 1, elozo[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
    // The finished row becomes the previous one, so the result is in elozo after the loop, also
    // when a is empty.
    std::swap(elozo, akt);
  }
  return elozo[b.size()];
}

// This table and the three word lists below are compared with the lower-case form of a word, so
// their entries have to be lower case.
constexpr std::array<string_view, 8> kKulcsszavak = {"if", "else", "while", "repeat", "until", "for", "return", "elseif"};
constexpr std::array<string_view, 10> kKiiroSzavak = {"print", "println", "write", "writeln", "printf", "cout",
                                                       "echo", "kiir", "kiír", "output"};
constexpr std::array<string_view, 7> kBeolvasoSzavak = {"input", "read", "readln", "scanf", "cin", "beolvas", "get"};
constexpr std::array<string_view, 11> kBlokkVegek = {"end", "endif", "fi", "next", "wend", "endwhile", "done",
                                                      "endfor", "vége", "vege", "loop"};

template <size_t N>
bool Benne(const std::array<string_view, N>& t, string_view s) {
  return std::find(t.begin(), t.end(), s) != t.end();
}

// Everything a rule may look at.
struct TKornyezetAdat {
  // Not const, because KifejezesTipusa lets the expression analyser work on the project's program.
  TProjekt& P;
  const TTippKerdes& K;
  string Uzenet;  // UTF-8, without "Futási hiba! "
  string Sor;     // UTF-8, the line as written, without comments, trimmed
};

// The names the module sees: its variables, the main program's, the
// constants and the subroutines (internal codes are ASCII for names).
std::vector<string> LathatoNevek(const TKornyezetAdat& a) {
  // The module's own names come first, then those of the main program, the constants and the
  // subroutines. Names with a built variable occur twice, once from the list and once from the
  // table, which does no harm to callers that look for the first or nearest match.
  std::vector<string> v;
  const auto& pr = a.P.Program;
  auto valtozok = [&](int m) {
    if (m < 0 || m >= pr.ModulDb()) return;
    for (int i = 0; i < pr.Modulok[m].Valtozok.Count(); ++i) v.push_back(pr.Modulok[m].Valtozok.Kulcs(i));
    // Names whose table row has an error are not in the list yet, but the user wrote them.
    const auto& t = a.P.Forras.Modulok[m].Tablazat;
    // The table holds the user's UTF-8 while the lists hold internal codes, so the cell is
    // converted to match them.
    for (int i = 1; i < t.RowCount(); ++i)
      if (!t.Cella(i, 1).empty()) v.push_back(Utf8ToBelso(Trim(t.Cella(i, 1))));
  };
  valtozok(a.K.Modul);
  if (a.K.Modul != 0) valtozok(0);
  // Entries 0 to 27 of Konstansok are not offered as names.
  for (int i = 28; i < pr.Konstansok.Count(); ++i) v.push_back(pr.Konstansok.Kulcs(i));
  for (int i = 0; i < pr.Szubrutinok.Count(); ++i) v.push_back(pr.Szubrutinok.Kulcs(i));
  return v;
}

// The table row of the module that names nev, with an error; -1 when none.
int HibasTablazatSor(const TKornyezetAdat& a, string_view nev) {
  // The own module is searched before the main program, matching the order in which LathatoNevek
  // lists them. Only rows with a recorded error count, and the length of hibak limits the loop
  // because it need not match the table.
  for (int m : {a.K.Modul, 0}) {
    if (m < 0 || m >= a.P.ModulDb()) continue;
    const auto& t = a.P.Forras.Modulok[m].Tablazat;
    const auto& hibak = a.P.Program.Modulok[m].ValtHibak;
    for (int i = 1; i < t.RowCount() && i < static_cast<int>(hibak.size()); ++i)
      if (!hibak[i].empty() && Trim(t.Cella(i, 1)) == nev) return i;
  }
  return -1;
}

// ---- the rules -------------------------------------------------------------------------

using TSzabaly = std::function<string(const TKornyezetAdat&)>;

// Without the colon the name after Ki or Be is read as a file variable, so the message speaks of
// files although the user only wanted to print or read. The rule answers only when the line starts
// with Ki or Be and has no colon in third place.
string KiBeKettospont(const TKornyezetAdat& a) {
  const bool fajlElotte = a.Uzenet == "A fájlváltozó () előtt felesleges karakterek vannak!";
  const bool fajlTipus = a.Uzenet == "A fájlváltozó típusa nem megfelelő!" ||
                         Kezdodik(a.Uzenet, "Nem létező fájlváltozó") || Kezdodik(a.Uzenet, "Ismeretlen fájlváltozó");
  if (!fajlElotte && !fajlTipus) return {};
  for (string_view kw : {"Ki", "Be"}) {
    if (!Kezdodik(a.Sor, kw) || a.Sor.size() <= 2 || a.Sor[2] == ':') continue;
    const string maradek = Trim(string_view(a.Sor).substr(2));
    // Only the part before the first quotation mark is searched, since a text may contain a colon
    // itself. In Ki "A: ", N that part is empty and the hint is given; in Ki F: N the colon is
    // found and the rule stays silent.
    if (Tartalmaz(string_view(maradek).substr(0, maradek.find('"')), ":")) return {};  // Ki F: ... is a file write
    return Fmt("a %s után kettőspont kell: %s: %s. Kettőspont nélkül a %s után álló név fájlváltozó volna "
               "(%s F: ... fájlba ír vagy fájlból olvas).",
               string(kw), string(kw), maradek, string(kw), string(kw));
  }
  return {};
}

// Three causes are told apart: a keyword written with capitals, a wrong assignment sign, and a
// line with a name but no sign at all.
string ErtekadasJel(const TKornyezetAdat& a) {
  if (a.Uzenet != "Hiányzó értékadás műveleti jel (<-)!") return {};
  const string szo = ElsoSzo(a.Sor);
  // Comes before the search for signs, because a line such as IF N = 1 also contains an equals
  // sign and would otherwise be explained as a faulty assignment.
  if (Benne(kKulcsszavak, Kisbetus(szo)) && szo != Kisbetus(szo))
    return Fmt("a kulcsszavakat kisbetűvel kell írni: %s, nem %s. A nagybetűs szót a rendszer változónévnek "
               "nézi, és értékadást vár utána.",
               Kisbetus(szo), szo);
  // The longer sign is tried first: with "=" alone, N := 0 would be split into "N :" and "0". For
  // N = 5 the second search gives N and 5, and the hint proposes N <- 5.
  size_t p = a.Sor.find(":=");
  string jel = ":=";
  if (p == string::npos) {
    p = a.Sor.find('=');
    jel = "=";
  }
  if (p != string::npos && p > 0) {
    const string bal = Trim(string_view(a.Sor).substr(0, p));
    const string jobb = Trim(string_view(a.Sor).substr(p + jel.size()));
    return Fmt("az értékadás jele a <- (kisebb jel és kötőjel), nem a %s. Helyesen: %s <- %s. Az = "
               "összehasonlítás, feltételekben használható (if %s = %s).",
               jel, bal, jobb, bal, jobb);
  }
  return Fmt("a sor egy nagybetűs névvel (%s) kezdődik, ezért értékadásnak látszik: a név után <- és egy "
             "kifejezés kell (%s <- 0). Eljáráshívásnál a név után zárójelben állnak a paraméterek.",
             szo, szo);
}

// Goes from the most certain reading to the vaguest: Ki or Be in the wrong case, words known from
// other languages, block-closing words, a name typed in small letters, and last a general
// description of how a statement begins.
string NemKulcsszo(const TKornyezetAdat& a) {
  if (a.Uzenet != "Nem kulcsszóval és nem is azonosítóval kezdődő utasítás!") return {};
  const string szo = ElsoSzo(a.Sor);
  const string kis = Kisbetus(szo);
  if (kis == "ki" || kis == "be") {
    const string jo = kis == "ki" ? "Ki" : "Be";
    return Fmt("a %s utasítás nagy kezdőbetűvel írandó: %s:, nem %s:.", jo, jo, szo);
  }
  if (Benne(kKiiroSzavak, kis)) return "kiírni a Ki: utasítással lehet, például Ki: N vagy Ki: \"szöveg\", N.";
  if (Benne(kBeolvasoSzavak, kis)) return "beolvasni a Be: utasítással lehet, például Be: N.";
  if (Benne(kBlokkVegek, kis))
    return "a ciklusok és elágazások végét nem kell jelölni: a törzsükhöz tartozó sorok beljebb kezdődnek, és "
           "a behúzás megszűnése zárja le őket. Törölje ezt a sort.";
  // Reached when the word contains a small letter. If its upper-case form is a visible name, as
  // with osszeg and OSSZEG, that name is proposed; otherwise the difference between keywords and
  // names is explained.
  if (!szo.empty() && szo != Nagybetus(szo)) {
    const string nagy = Nagybetus(szo);
    for (const string& n : LathatoNevek(a))
      if (n == nagy)
        return Fmt("a nevek csupa nagybetűsek: %s, nem %s. A kisbetűs szavak a kulcsszavak (if, while, for, "
                   "return).",
                   nagy, szo);
    return Fmt("a kulcsszavak kisbetűsek (if, else, while, repeat, until, for, return), a változók, konstansok "
               "és szubrutinok nevei nagybetűsek. A(z) \"%s\" egyik sem.",
               szo);
  }
  // Left for lines whose first word has no small ASCII letter, or which do not begin with a word
  // at all, for example with a digit.
  return "egy utasítás kulcsszóval (if, while, for, return), Be:/Ki:-vel vagy egy nagybetűs névvel (változó, "
         "eljárás) kezdődik.";
}

// The message quotes the refused word, and that word alone decides the answer; the source line is
// not consulted. A word that is not listed here gives no hint.
string IdegenOperator(const TKornyezetAdat& a) {
  auto szo = Zarojeles(a.Uzenet, "Nem megengedett karaktersorozat (");
  if (!szo) return {};
  const string k = Kisbetus(*szo);
  if (k == "and" || k == "or")
    return Fmt("a logikai műveletek jele nagybetűs: %s. Az összehasonlításokat zárójelbe kell tenni: "
               "(N > 0) %s (N < 10).",
               Nagybetus(k), Nagybetus(k));
  if (k == "not") return "a tagadás jele nagybetűs: NOT L, összehasonlítás előtt zárójellel: NOT (N > 0).";
  if (k == "div" || k == "mod" || k == "in") return Fmt("a műveleti jelek nagybetűsek: %s.", Nagybetus(k));
  if (k == "then") return "az if után nem kell then: if N > 0, a következő sorban beljebb kezdve az ág.";
  if (k == "do") return "a while után nem kell do: while N < 10, a következő sorokban beljebb kezdve a törzs.";
  if (k == "to" || k == "step" || k == "downto")
    return "a for ciklus formája for I <- 1, 10 (kezdő- és végérték vesszővel; lépésköz harmadikként: "
           "for I <- 10, 1, -1).";
  if (k == "és" || k == "vagy" || k == "nem")
    return "a logikai műveletek jele AND, OR és NOT: (N > 0) AND (N < 10).";
  return {};
}

string LogikaiAllando(const TKornyezetAdat& a) {
  auto nev = Zarojeles(a.Uzenet, "Ismeretlen azonosító (");
  if (!nev) return {};
  if (*nev == "HAMIS" || *nev == "IGAZ")
    return Fmt("a logikai értékek kisbetűvel írandók: %s. A nagybetűs %s egy (nem létező) változó neve volna.",
               Kisbetus(*nev), *nev);
  return {};
}

string NagyKulcsszo(const TKornyezetAdat& a) {
  auto nev = Zarojeles(a.Uzenet, "Ismeretlen azonosító (");
  if (!nev || nev->size() != 1) return {};
  const string szo = ElsoSzo(a.Sor);
  // The word must be longer than the letter, so a line that starts with a real one-letter name is
  // left to the rules after this one.
  if (szo.empty() || szo[0] != (*nev)[0] || szo.size() < 2) return {};
  if (Benne(kKulcsszavak, Kisbetus(szo)))
    return Fmt("a kulcsszavakat kisbetűvel kell írni: %s, nem %s.", Kisbetus(szo), szo);
  if (szo == "Ki" || szo == "Be") return Fmt("a %s után kettőspont kell, zárójel nélkül: %s: N.", szo, szo);
  return {};
}

// The name counts as unknown only because its table row was refused, so the hint points to that
// row instead of advising a second declaration.
string HibasDeklaracio(const TKornyezetAdat& a) {
  auto nev = Zarojeles(a.Uzenet, "Ismeretlen azonosító (");
  if (!nev) return {};
  const int sor = HibasTablazatSor(a, *nev);
  if (sor < 0) return {};
  return Fmt("a(z) %s a változók táblázatának hibás sorában áll (%d. sor), ezért nem jött létre. Előbb azt a "
             "sort javítsa ki.",
             *nev, sor);
}

string MasikModul(const TKornyezetAdat& a) {
  auto nev = Zarojeles(a.Uzenet, "Ismeretlen azonosító (");
  if (!nev) return {};
  const string belso = Utf8ToBelso(*nev);
  for (int m = 0; m < a.P.Program.ModulDb(); ++m) {
    // The module itself and, for a subroutine, the main program are passed over because their
    // variables are visible there. What remains are variables of other subroutines.
    if (m == a.K.Modul || (m == 0 && a.K.Modul != 0)) continue;
    if (!a.P.Program.Modulok[m].Valtozok.Keres(belso)) continue;
    const string hol = m == 0 ? string("a Főprogram") : "a(z) " + a.P.ModulNev(m) + " szubrutin";
    return Fmt("a(z) %s %s változója, itt nem látszik: minden modul csak a saját táblázatának (és egy "
               "szubrutin a Főprogramnak) a változóit látja. Vegye fel ebben a modulban is, vagy adja át "
               "paraméterként.",
               *nev, hol);
  }
  return {};
}

// Proposes the nearest visible name. One-letter names are excluded, since a change of one letter
// would turn them into any other.
string Elgepeles(const TKornyezetAdat& a) {
  auto nev = Zarojeles(a.Uzenet, "Ismeretlen azonosító (");
  if (!nev) nev = Zarojeles(a.Uzenet, "Nemlézető változó azonosító (");
  if (!nev || nev->size() < 2) return {};
  string legjobb;
  int legkisebb = 3;
  for (const string& n : LathatoNevek(a)) {
    if (n == *nev) continue;
    const int t = Tavolsag(*nev, n);
    // The distance may be at most 2 and at most half of the shorter name: AB accepts one change,
    // OSZEG against OSSZEG has 1 where 2 are allowed. The strict comparison keeps the first of
    // equally near names, so the module's own variables win.
    if (t < legkisebb && t <= static_cast<int>(std::min(nev->size(), n.size())) / 2) {
      legkisebb = t;
      legjobb = n;
    }
  }
  if (legjobb.empty()) return {};
  return Fmt("nincs %s nevű változó vagy konstans. Erre gondolt: %s? A név minden betűje számít.", *nev,
             BelsoToUtf8(legjobb));
}

string IsmeretlenNev(const TKornyezetAdat& a) {
  auto nev = Zarojeles(a.Uzenet, "Ismeretlen azonosító (");
  if (!nev) return {};
  return Fmt("a(z) %s nincs deklarálva. A változókat a modul adatszerkezeti táblázatába kell felvenni "
             "(azonosító, típus, jelleg), a konstansokat a Konstans részbe.",
             *nev);
}

// Type names without their accents, as a keyboard without Hungarian letters gives them.
string Ekezetlen(string_view s) {
  static const std::array<std::pair<string_view, string_view>, 9> t = {
      {{"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ö", "o"}, {"ő", "o"}, {"ú", "u"}, {"ü", "u"}, {"ű", "u"}}};
  string k = Kisbetus(s);
  // The loop ends because the replacements are plain ASCII and cannot contain an accented letter
  // again.
  for (const auto& [ek, e] : t)
    for (size_t p; (p = k.find(ek)) != string::npos;) k.replace(p, ek.size(), e);
  return k;
}

// Tries the built-in type names first, then the types declared in the project, and finally lists
// what is possible.
string TipusNev(const TKornyezetAdat& a) {
  auto nev = Zarojeles(a.Uzenet, "Rossz típusleírás (");
  if (!nev) return {};
  static const std::array<string_view, 8> tipusok = {"Egész", "Valós", "Karakter", "Logikai", "Sztring",
                                                     "Egészhalmaz", "Karakterhalmaz", "Szövegfájl"};
  // Only the first word is compared, so for sztring[20] the length in brackets does not disturb
  // the match.
  const string szo = ElsoSzo(*nev);
  for (string_view t : tipusok)
    if (Ekezetlen(szo) == Ekezetlen(t) && szo != t)
      return Fmt("a típus neve pontosan így írandó: %s (nagy kezdőbetűvel, ékezettel).", string(t));
  for (int i = 0; i < a.P.Program.Tipusok.Count(); ++i) {
    const string t = BelsoToUtf8(a.P.Program.Tipusok.Kulcs(i));
    // The typed word is put in capitals before the comparison, so a declared type written in small
    // letters has distance 0 and is found.
    if (Tavolsag(Nagybetus(szo), t) <= 2) return Fmt("erre a típusra gondolt: %s?", t);
  }
  return "a típus lehet Egész, Valós, Karakter, Logikai, Sztring, Sztring[n] vagy a Típus részben megadott "
         "típus neve.";
}

// A quotation mark in the line shows that a text is involved. In a Ki line the advice is then the
// comma, which prints text and number side by side without joining them.
string SzovegPluszSzam(const TKornyezetAdat& a) {
  if (a.Uzenet != "A művelet (+) operandusainak típusa nem megfelelő!") return {};
  if (!Tartalmaz(a.Sor, "\"")) return "a + két számot ad össze vagy két sztringet fűz össze; a két oldal típusa egyezzen.";
  if (Kezdodik(a.Sor, "Ki"))
    return "szöveg és szám nem adható össze. Kiírásnál vesszővel válassza el őket: Ki: \"N = \", N.";
  return "szöveg és szám nem adható össze: a + mindkét oldalán szám, vagy mindkét oldalán sztring álljon.";
}

// In N > 0 AND N < 10 the operator AND takes 0 and N first, which are numbers; this is how a
// seemingly correct condition leads to this message.
string Precedencia(const TKornyezetAdat& a) {
  if (!Kezdodik(a.Uzenet, "Nem logikai típusú adat (")) return {};
  if (Tartalmaz(a.Sor, "AND") || Tartalmaz(a.Sor, "OR") || Tartalmaz(a.Sor, "NOT"))
    return "az AND, OR és NOT erősebben köt, mint a <, >, =, ezért előbb a mellettük álló számokat kapcsolná "
           "össze. Tegye zárójelbe az összehasonlításokat: (N > 0) AND (N < 10).";
  return "ide feltétel kell: igaz vagy hamis értékű kifejezés, például N > 0.";
}

string Karakter(const TKornyezetAdat& a) {
  // The comma or bracket after the 9 belongs to the comparison, so codes that merely begin with 9,
  // such as #91, are not taken for a tabulator.
  if (Kezdodik(a.Uzenet, "Nem megengedett karakter (#9,") || a.Uzenet == "Nem megengedett karakter (#9)!")
    return "a sorban tabulátor van. A behúzáshoz szóközt használjon (a beállításokban megadott számú szóközt "
           "szintenként).";
  if (a.K.Ertekek && !a.K.Ertekek->KodolasiTipp.empty()) return {};  // the encoding's hint stands alone
  if (Kezdodik(a.Uzenet, "Nem megengedett karakter (#"))
    if (const string t = KarakterTipp(static_cast<char32_t>(std::atol(a.Uzenet.c_str() + 27))); !t.empty()) return t;
  // Reached when KarakterTipp had nothing specific to say about the code.
  if (Kezdodik(a.Uzenet, "Nem megengedett karakter (#"))
    return "ez a karakter nem használható (a program a magyar ábécé és a nyugat-európai betűk karaktereit "
           "ismeri); cserélje le vagy törölje.";
  return {};
}

string Idezojel(const TKornyezetAdat& a) {
  if (a.Uzenet == "Rossz karakterkonstans!" && Tartalmaz(a.Sor, "'"))
    return "aposztrófok között csak egyetlen karakter állhat ('a'); a szöveget tegye idézőjelbe: \"alma\".";
  auto k = Zarojeles(a.Uzenet, "Nem megfelelő karakter (");
  if (!k) return {};
  if (*k == ";") return "a sor végére nem kell pontosvessző: minden utasítás a saját sorában áll.";
  if (*k == ",") return "a tizedesjel a pont: 3.5, nem 3,5. Vessző a listák elemeit választja el.";
  return {};
}

// Doubled signs from other languages are looked for in the line, because they leave an operator
// without a value beside it, as in N == 1.
string HianyzoOperandus(const TKornyezetAdat& a) {
  if (a.Uzenet != "Hiányzó operandus!") return {};
  if (Tartalmaz(a.Sor, "==")) return "az egyenlőség jele egyetlen egyenlőségjel: if N = 1.";
  if (Tartalmaz(a.Sor, "!=")) return "a nem egyenlő jele <>: if N <> 1.";
  if (Tartalmaz(a.Sor, "&&") || Tartalmaz(a.Sor, "||")) return "a logikai műveletek jele AND és OR.";
  return "egy műveleti jel egyik oldaláról hiányzik az érték (például N + után).";
}

// The formal parameters of subroutine m: the names in its header's brackets.
int FormalisDb(const TProjekt& p, int m) {
  // Reads the header as written, so it also works when the check refused that header. The first
  // line that is neither blank nor begins with a comment decides: F(A, B) has one comma and gives
  // 2, while F and F( ) give 0.
  for (const string& sor : p.Forras.Modulok[m].Kod) {
    const string s = Trim(sor);
    if (s.empty() || Kezdodik(s, "/*")) continue;
    size_t n = s.find('('), z = s.rfind(')');
    if (n == string::npos || z == string::npos || z < n) return 0;
    const string belul = Trim(string_view(s).substr(n + 1, z - n - 1));
    return belul.empty() ? 0 : static_cast<int>(std::count(belul.begin(), belul.end(), ',')) + 1;
  }
  return 0;
}

// The arguments of the call of nev in the line: -1 when it is not called there.
int AktualisDb(string_view sor, string_view nev) {
  // Goes on from one occurrence to the next until the name stands alone and is followed by a
  // bracket. T is therefore not found in SQRT(, nor AB in ABC(.
  for (size_t p = sor.find(nev); p != string_view::npos; p = sor.find(nev, p + 1)) {
    const bool eleje = p == 0 || !(std::isalnum(static_cast<unsigned char>(sor[p - 1])) || sor[p - 1] == '_');
    size_t i = p + nev.size();
    while (i < sor.size() && sor[i] == ' ') ++i;
    if (!eleje || i >= sor.size() || sor[i] != '(') continue;
    // Only commas at depth 0 and outside quotation marks separate arguments. In F(G(1, 2), "a,b")
    // the comma inside G( has depth 1 and the one in the text is skipped, so the result is 2.
    int melyseg = 0, db = 1;
    bool ures = true, idezet = false;
    for (++i; i < sor.size(); ++i) {
      const char c = sor[i];
      if (c == '"') idezet = !idezet;
      if (idezet) {
        ures = false;
        continue;
      }
      if (c == '(' || c == '[') ++melyseg;
      // The depth is compared before it is lowered: a closing bracket at depth 0 ends the call
      // itself. With nothing but spaces before it the count is 0, not 1.
      if ((c == ')' || c == ']') && melyseg-- == 0) return ures ? 0 : db;
      if (c == ',' && melyseg == 0) ++db;
      if (c != ' ') ures = false;
    }
    // The line ended without closing the call; the arguments seen so far are counted.
    return ures ? 0 : db;
  }
  return -1;
}

// The message does not name the subroutine, so the first one is taken whose call in this line has
// a different number of arguments than its header has parameters.
string ParameterSzam(const TKornyezetAdat& a) {
  if (a.Uzenet != "Az aktuális és formális paraméterek száma nem egyezik!" &&
      a.Uzenet != "Az aktuális paraméterek száma nem megfelelő!")
    return {};
  const auto& sz = a.P.Program.Szubrutinok;
  for (int i = 0; i < sz.Count(); ++i) {
    const string nev = BelsoToUtf8(sz.Kulcs(i));
    const int akt = AktualisDb(a.Sor, nev);
    // Entry i of Szubrutinok has its code in module i + 1, which must exist before its header can
    // be read.
    if (akt < 0 || i + 1 >= a.P.ModulDb()) continue;
    const int form = FormalisDb(a.P, i + 1);
    if (akt == form) continue;
    return Fmt("a(z) %s szubrutinnak %d paramétere van (fejsora: %s), a hívásban %d szerepel. Minden formális "
               "paraméterhez pontosan egy aktuális paraméter kell.",
               nev, form, Trim(a.P.Forras.Modulok[i + 1].Kod.empty() ? "" : a.P.Forras.Modulok[i + 1].Kod[0]),
               akt);
  }
  // No call in the line differs from its header, so only the general rule can be stated.
  return "a hívásban annyi paramétert adjon meg, ahány a szubrutin fejsorában áll.";
}

// The type of a prepared expression in module m, as the check sees it (its
// description), empty when the analyser refuses it.
string KifejezesTipusa(TProjekt& p, int m, string_view kifUtf8) {
  TElokeszitettSor e = ForrasKodSorElokeszites(kifUtf8, false, false, true, p.Program.Beall.Behuzas);
  if (!e.Hiba.empty() || e.Sor.empty()) return {};
  // The analysis may add entries to FValtHiv. The length is noted here and the list is cut back to
  // it afterwards, so that asking for a hint leaves no entries behind.
  const int fiktiv = p.Program.FValtHiv.Count();
  TKifEredmenyRek er;
  string hiba = KifKiertFuttatas(p.Program, e.Sor, false, true, er, m, true);
  p.Program.FValtHiv.Csonkit(fiktiv);
  return hiba.empty() ? BelsoToUtf8(er.erTipLeir) : string();
}

// Names the types of both sides by analysing them separately. Only code lines qualify, as an
// assignment is looked for in the text.
string Tipuskeveredes(const TKornyezetAdat& a) {
  if (a.Uzenet != "Típuskeveredés!" || a.K.Hely != TTippHely::Kod) return {};
  const size_t p = a.Sor.rfind("<-");
  if (p == string::npos) return {};
  // The left side ends at the first arrow and the right side starts after the last. For A <- B <-
  // 1.5 the types of A and 1.5 are compared.
  const string bal = Trim(string_view(a.Sor).substr(0, a.Sor.find("<-")));
  const string jobb = Trim(string_view(a.Sor).substr(p + 2));
  const string balTipus = KifejezesTipusa(a.P, a.K.Modul, bal);
  const string jobbTipus = KifejezesTipusa(a.P, a.K.Modul, jobb);
  // If either side cannot be analysed on its own, the hint falls back to the general rule without
  // naming types.
  if (balTipus.empty() || jobbTipus.empty())
    return "az értékadás két oldalának típusa nem illik össze: a változó csak a saját típusának megfelelő "
           "értéket kaphat.";
  return Fmt("a bal oldal (%s) típusa %s, a jobb oldalé (%s) %s: ilyen értéket nem kaphat. A két oldal "
             "típusa egyezzen: szám és szöveg, szám és logikai érték nem keverhető.",
             bal, balTipus, jobb, jobbTipus);
}

string Foglalt(const TKornyezetAdat& a) {
  auto nev = Zarojeles(a.Uzenet, "Foglalt azonosító (");
  if (!nev) return {};
  return Fmt("a(z) %s foglalt név (a nyelv műveleti jele, függvénye vagy állandója, mint az E, a PI, a DIV), "
             "változónak nem adható. Válasszon más nevet, például %s1.",
             *nev, *nev);
}

// With the values of the run at hand the hint gives the index and its limit; without them, or when
// no listed index is out of range, it gives general advice.
string IndexHatar(const TKornyezetAdat& a) {
  if (!Kezdodik(a.Uzenet, "Index túlcsordulás") && a.Uzenet != "Index alulcsordulás!") return {};
  const TTippErtekek* e = a.K.Ertekek;
  if (e && !e->Nev.empty()) {
    const string nev = BelsoToUtf8(e->Nev);
    // Indexek and Felso run in parallel, one entry for each dimension, with 1 as the lower limit.
    // For indexes 2 and 7 with limits 3 and 5 the first passes, and the second is reported as a
    // column index of 7 where 1 to 5 is allowed.
    for (size_t i = 0; i < e->Indexek.size() && i < e->Felso.size(); ++i) {
      if (e->Indexek[i] >= 1 && e->Indexek[i] <= e->Felso[i]) continue;
      if (e->Sztring)
        return Fmt("a(z) %s sztring %d karakter hosszú, a(z) %d. karaktere nem létezik (az index 1 és %d között "
                   "lehet).",
                   nev, static_cast<int>(e->Felso[i]), static_cast<int>(e->Indexek[i]),
                   static_cast<int>(e->Felso[i]));
      const string melyik = e->Indexek.size() == 1 ? string("indexe") : i == 0 ? string("sorindexe") : string("oszlopindexe");
      return Fmt("a(z) %s tömb %s %d, de csak 1 és %d között lehet. Nézze meg a ciklus határait vagy az index "
                 "kiszámítását.",
                 nev, melyik, static_cast<int>(e->Indexek[i]), static_cast<int>(e->Felso[i]));
    }
  }
  return "az index kívül esett a határokon (1 és a tömb mérete, sztringnél a hossza között lehet): nézze meg a "
         "ciklus határait vagy az index kiszámítását.";
}

// Run-time messages arrive here without their "Futási hiba" beginning, which Tipp has removed; the
// exact comparisons depend on that.
string FutasiHibak(const TKornyezetAdat& a) {
  const string& u = a.Uzenet;
  if (u == "0-val való osztás!")
    return "az osztó értéke 0. Ha ez előfordulhat, osztás előtt vizsgálja meg egy elágazással (if ... <> 0).";
  if (auto nev = Zarojeles(u, "Definiálatlan értékű változó ("))
    return Fmt("a(z) %s még nem kapott értéket, amikor ez a sor futott. Adjon neki kezdőértéket (%s <- 0), vagy "
               "olvassa be előbb (Be: %s).",
               *nev, *nev, *nev);
  if (u == "Veremtúlcsordulás!")
    return Fmt("túl sok egymásba ágyazott hívás (legfeljebb %d). A rekurzív függvénynek hiányzik a megállási "
               "feltétele, vagy soha nem teljesül (például if N = 0 ... else ... F(N - 1)).",
               a.P.Program.Beall.VeremMelyseg);
  if (u == "A fájl nincs megnyitva!" || (Kezdodik(u, "A fájl (") && Tartalmaz(u, ") nincs megnyitva!")))
    return "fájlból olvasás vagy fájlba írás előtt nyissa meg: NYIT(F, \"adat.txt\", \"I\") (írásra \"O\"), a "
           "végén zárja be: ZAR(F).";
  return {};
}

string Szerkezet(const TKornyezetAdat& a) {
  const string& u = a.Uzenet;
  if (u == "Hiányzik a feltételhez tartozó ág vagy hibás tagolás!")
    return Fmt("az if, a while és a for törzsét a következő sorban beljebb kell kezdeni (%d szóközzel).",
               a.P.Program.Beall.Behuzas);
  if (u == "Hiányzó kifejezéslista!") return "a Ki: után adja meg, mit kell kiírni: Ki: N vagy Ki: \"szöveg\".";
  if (u == "Nem megengedett rész az else után!" && Tartalmaz(Kisbetus(a.Sor), "elseif"))
    return "az else if két szó: else if N < 0.";
  if (u == "Egy for ciklus változója nem módosítható!")
    return "a for ciklus maga lépteti a változóját. Más lépésközhöz adja meg harmadikként (for I <- 1, 10, 2), "
           "vagy használjon while ciklust.";
  // The beginning takes 13 bytes and the ending 17, as ü and é are two bytes each in UTF-8. A
  // length above 30 therefore leaves at least one byte for the name: for F the message has 31
  // bytes and the middle part is "F".
  if (Kezdodik(u, "A szubrutin (") && u.size() > 30 && u.substr(u.size() - 17) == ") nem függvény!")
    return Fmt("a(z) %s eljárás, mert utolsó sora nem return: kifejezésben csak függvény hívható. A függvény "
               "utolsó sora adja vissza az eredményt: return R.",
               u.substr(13, u.size() - 17 - 13));
  if (u == "Szintaktikailag hibás kifejezés!")
    return "a kifejezés felépítése hibás: nézze meg a zárójelek párjait, és hogy minden műveleti jel két oldalán "
           "áll-e érték.";
  return {};
}

// The order decides the outcome. IsmeretlenNev answers each unknown identifier, so the five rules
// for special cases of that message must stand before it. Among them, an exact name in another
// module is tried before a merely similar name. A new rule belongs before the more general ones
// that match the same message.
const std::vector<TSzabaly>& Szabalyok() {
  // The first rule with something to say gives the hint: specific rules first.
  static const std::vector<TSzabaly> s = {KiBeKettospont, ErtekadasJel,   NemKulcsszo,     IdegenOperator,
                                          LogikaiAllando, NagyKulcsszo,   HibasDeklaracio, MasikModul,      Elgepeles,
                                          IsmeretlenNev,  TipusNev,       SzovegPluszSzam, Precedencia,
                                          Karakter,       Idezojel,       HianyzoOperandus, ParameterSzam,
                                          Tipuskeveredes, Foglalt,        IndexHatar,      FutasiHibak,
                                          Szerkezet};
  return s;
}

// The line the message belongs to, as written (UTF-8), without comments.
string ForrasSor(const TProjekt& p, const TTippKerdes& k) {
  const std::vector<string>* szoveg = nullptr;
  if (k.Modul >= 0 && k.Modul < p.ModulDb()) {
    if (k.Hely == TTippHely::Kod) szoveg = &p.Forras.Modulok[k.Modul].Kod;
    if (k.Hely == TTippHely::Tablazat) {
      const auto& t = p.Forras.Modulok[k.Modul].Tablazat;
      // A table row has no code text, so its name and type cells are joined into one line. Row 0
      // is refused, as are numbers beyond the table.
      return k.Sor > 0 && k.Sor < t.RowCount() ? Trim(t.Cella(k.Sor, 1)) + " " + Trim(t.Cella(k.Sor, 2)) : string();
    }
  }
  if (k.Hely == TTippHely::Konstans) szoveg = &p.Forras.KonstansSzoveg;
  if (k.Hely == TTippHely::Tipus) szoveg = &p.Forras.TipusSzoveg;
  // An unknown module or a line number outside the text gives an empty line; rules that need only
  // the message can still answer.
  if (!szoveg || k.Sor < 0 || k.Sor >= static_cast<int>(szoveg->size())) return {};
  const string& sor = (*szoveg)[static_cast<size_t>(k.Sor)];
  TElokeszitettSor e = ForrasKodSorElokeszites(sor, true, false, false, 1);
  // A line that cannot be prepared is used as typed, because it may show the very mistake the
  // message is about.
  if (!e.Hiba.empty()) return Trim(sor);
  string u = BelsoToUtf8(e.Sor);
  // The rules look for a plain quotation mark, so the internal sign is turned back into one.
  std::replace(u.begin(), u.end(), '\x01', '"');
  return Trim(u);
}

}  // namespace

std::string Tipp(TProjekt& p, const TTippKerdes& k) {
  TKornyezetAdat a{p, k, BelsoToUtf8(k.Uzenet), ForrasSor(p, k)};
  // Removing the beginning lets one set of rules serve both the check and the run.
  for (const char* elotag : {"Futási hiba! ", "Futási hiba: "})
    if (Kezdodik(a.Uzenet, elotag)) a.Uzenet.erase(0, std::string_view(elotag).size());
  std::replace(a.Uzenet.begin(), a.Uzenet.end(), '\x01', '"');
  // A hint about the encoding takes precedence over the rules and is returned as it was given,
  // without the "Tipp: " beginning.
  if (k.Ertekek && !k.Ertekek->KodolasiTipp.empty()) return k.Ertekek->KodolasiTipp;
  for (const TSzabaly& sz : Szabalyok()) {
    std::string t = sz(a);
    if (!t.empty()) return B("Tipp: " + t);
  }
  return {};
}

// Collects the errors first, in the order constants, types, then table and code of one module
// after another; the warnings of the modules follow at the end. The hints are filled in
// afterwards, with no run-time values because nothing has been run.
std::vector<TTippBejegyzes> ProjektTippek(TProjekt& p) {
  std::vector<TTippBejegyzes> v;
  auto lista = [&](const std::vector<std::string>& l, TTippHely h, int m, size_t kezd) {
    for (size_t i = kezd; i < l.size(); ++i)
      if (!l[i].empty()) v.push_back({h, m, static_cast<int>(i), l[i], {}});
  };
  lista(p.Program.KonstHibak, TTippHely::Konstans, 0, 0);
  lista(p.Program.TipusHibak, TTippHely::Tipus, 0, 0);
  for (int m = 0; m < p.ModulDb(); ++m) {
    // Starts at 1 because row 0 of a table is its heading.
    lista(p.Program.Modulok[m].ValtHibak, TTippHely::Tablazat, m, 1);
    lista(p.Program.Modulok[m].UtHibak, TTippHely::Kod, m, 0);
  }
  for (int m = 0; m < p.ModulDb(); ++m) lista(p.Program.Modulok[m].UtUzenetek, TTippHely::Kod, m, 0);
  for (TTippBejegyzes& b : v) b.Tipp = Tipp(p, {b.Uzenet, b.Hely, b.Modul, b.Sor, nullptr});
  return v;
}

std::string TippHelySzoveg(const TProjekt& p, const TTippBejegyzes& b) {
  switch (b.Hely) {
    case TTippHely::Konstans: return Fmt("Konstansok, %d. sor", b.Sor + 1);
    case TTippHely::Tipus: return Fmt("Típusok, %d. sor", b.Sor + 1);
    case TTippHely::Tablazat: return Fmt("Változók (%s), %d. sor", p.ModulNev(b.Modul), b.Sor);
    case TTippHely::Kod: break;
  }
  return Fmt("%s, %d. sor", p.ModulNev(b.Modul), b.Sor + 1);
}
