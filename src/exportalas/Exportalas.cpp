/*
 * Translates a checked project into the source text of one Python or C++ program. KodExportalas
 * creates a writer and runs its Iras, which translates the subroutines, then the main program,
 * then the constants, and last puts headers, helpers and record definitions in front. That order
 * matters, because translating the bodies fills the shared sets that say which helpers, imports,
 * records, globals and predefined constants the program needs. Statements append finished lines to
 * a common buffer, while expressions are returned as text with the level of their outermost
 * operator, so that the enclosing operator can decide on brackets. A form that cannot be
 * translated throws, and the exception ends in the error text of the result.
 */
#include "exportalas/Exportalas.h"

#include <cctype>
#include <map>
#include <set>

#include "adat/Konstans.h"
#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "exportalas/ExportKifejezes.h"
#include "exportalas/KodSegedek.h"
#include "felulet/Kodolas.h"
#include "felulet/SzovegKodolas.h"
#include "nyelv/USeged.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {

using PKif = std::unique_ptr<TExpKif>;

// Thrown inside the writer only: a form the export cannot yet translate.
struct TNemForditható {
  // A phrase without a closing full stop: KodExportalas puts it into a longer sentence and adds
  // the stop itself.
  std::string Ok;
};

// Looked up with the identifier already in lower case, so an entry with a capital letter would
// never match. The whole list applies whichever language is written: a pseudocode variable named
// after a Python keyword gets its underscore in the C++ text too. A helper or generated name that
// could meet a user's identifier has to be entered here.
const std::set<std::string> kFoglaltNevek = {
    // Python
    "and", "as", "assert", "break", "class", "continue", "def", "del", "elif", "else", "except", "finally", "for",
    "from", "global", "if", "import", "in", "is", "lambda", "nonlocal", "not", "or", "pass", "raise", "return", "try",
    "while", "with", "yield", "print", "input", "len", "str", "int", "float", "list", "set", "abs", "round", "min",
    "max", "sum", "range", "chr", "ord", "math", "sys", "random", "copy", "main", "type", "id", "dataclass", "field",
    "ki", "div", "mod", "pos", "val", "valos", "decimal", "object", "bool", "open", "file", "format", "map", "next",
    "iter", "all", "any", "vars", "dir", "hash", "exit",
    // C++
    "auto", "bool", "case", "char", "const", "default", "delete", "do", "double", "enum", "extern", "float", "goto",
    "inline", "long", "new", "operator", "private", "protected", "public", "register", "short", "signed", "sizeof",
    "static", "struct", "switch", "template", "this", "throw", "typedef", "union", "unsigned", "using", "virtual",
    "void", "volatile", "std", "string", "array", "length", "halmaz", "eleme", "jobbtolt", "baltolt", "sqr",
    "normal_alak", "fixpontos", "exp", "log", "sin", "cos", "sqrt", "trunc", "errno", "assert", "true", "false",
    "not_eq", "xor", "bitand", "bitor", "compl", "or_eq", "and_eq", "xor_eq", "catch", "friend", "mutable",
    "namespace", "typename", "explicit", "export", "concept", "requires",
    // the helpers and the names the export itself declares
    "szoveg", "ir", "kiiras", "kar", "utf8", "belso", "unicode", "megjelenes", "karszin", "billbe", "jelbe",
    "varakozas", "keptorles", "normalir", "inverzir", "szam", "veg", "lepes", "be_sor", "vagott", "kiirhato",
    "leutesek", "utf8_e", "utf8_hozzafuz", "str_", "copy_", "random_", "reszhalmaz", "tizedesjegyek", "randomseed",
    "veletlen_generator"};

// Turns a pseudocode identifier into the target's name. FOR becomes for_, HIVAS12 becomes
// hivas12_, while HIVAS alone stays hivas because no digits follow. Declarations and uses must
// both go through this function, or the two spellings would part.
std::string Kisbetus(const std::string& azon) {
  std::string s;
  // The cast to unsigned char is needed because std::tolower has undefined behaviour for a
  // negative char, which an accented internal code can be.
  for (char c : azon) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // hivas1, hivas2...: the C++ lines of lifted calls.
  const bool hivas = s.size() > 5 && s.compare(0, 5, "hivas") == 0 &&
                     s.find_first_not_of("0123456789", 5) == std::string::npos;
  if (kFoglaltNevek.count(s) || hivas) s += "_";
  return s;
}
// Builds on Kisbetus, so the underscore for a reserved word is kept: LIST gives list_ and then
// List_.
std::string TipusNevbol(const std::string& azon) {
  std::string s = Kisbetus(azon);
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

// Precedences of the target operators (higher binds tighter).
// The comparisons and the bitwise operators (set union and intersection) are
// the two languages' difference: Python binds | and & tighter than a
// comparison, C++ looser.
enum : int { pVagy = 1, pEs = 2, pNem = 3, pAdd = 10, pMul = 11, pElojel = 12, pElemi = 20 };

// A piece of target text together with the level of its outermost operator. pElemi marks text that
// can stand anywhere without brackets, such as a name, a literal or a call.
struct TResz {
  std::string Sz;
  int P = pElemi;
};

// One object serves one export. The current module, its statement list, the output buffer, the
// comment position, the global names and the result type belong to the module being written and
// are set again by Szubrutin and Fo. The helper, import, record, prototype and constant
// collections grow over the whole run and are read by Iras at the end.
class TIro {
 public:
  // The three levels passed here hold the difference between the languages. In Python a comparison
  // (4) is looser than | (5) and & (6), in C++ it is tighter (6) than & (4) and | (3). The project
  // is held by reference, so it has to outlive the writer.
  TIro(const TProjekt& p, TExportNyelv ny)
      : p_(p), py_(ny == TExportNyelv::Python), pHas_(py_ ? 4 : 6), pBitVagy_(py_ ? 5 : 3), pBitEs_(py_ ? 6 : 4) {
    nevek_.Dekl = &p.Program;
  }

  std::string Iras();

 private:
  // ---- names and types ----------------------------------------------------------
  const TValtozo* Valtozo(int m, const std::string& azon) const {
    // The module's own variable hides one of the same name in the main program, which is module 0.
    // A null result means that neither has it.
    if (TValtozo* v = p_.Program.Modulok[m].Valtozok.Keres(azon)) return v;
    if (m != 0) return p_.Program.Modulok[0].Valtozok.Keres(azon);
    return nullptr;
  }
  // True when the name, used in subroutine m, reaches a variable of the main program. For the main
  // program itself it is false.
  bool FoValtozo(int m, const std::string& azon) const {
    return m != 0 && !p_.Program.Modulok[m].Valtozok.Tartalmaz(azon) &&
           p_.Program.Modulok[0].Valtozok.Tartalmaz(azon);
  }
  // Connects the expression reader to module m. The variable lookup reads m_ at the time of the
  // call, so this has to run before an expression of another module is parsed, otherwise its names
  // would be resolved in the previous module.
  void NevekModulra(int m) {
    m_ = m;
    nevek_.Valtozo = [this](const std::string& a) -> std::optional<TExpTipus> {
      const TValtozo* v = Valtozo(m_, a);
      if (!v || !v->Tipus) return std::nullopt;
      return TExpTipus{v->Tipus->AlapTipSsz, v->Tipus->TipusLeiras};
    };
    nevek_.Konstans = [this](const std::string& a) -> std::optional<TExpTipus> {
      const TKonstans* k = p_.Program.Konstansok.Keres(a);
      if (!k) return std::nullopt;
      // The lookup has a side effect: a name among the first kKulcsKonstansDb constants is noted
      // as used, and Konstansok later writes just the noted ones of that range.
      if (p_.Program.Konstansok.IndexOf(a) < kKulcsKonstansDb) kulcsok_.insert(a);
      return TExpTipus{k->TipSsz(), {}};
    };
    nevek_.KonstansErtek = [this](const std::string& a) -> std::string {
      const TKonstans* k = p_.Program.Konstansok.Keres(a);
      // An array constant has no single value text, so it gives an empty one, as an unknown name
      // does.
      if (!k || k->TipSsz() == tsTomb) return {};
      if (p_.Program.Konstansok.IndexOf(a) < kKulcsKonstansDb) kulcsok_.insert(a);
      return k->KifErt;
    };
    nevek_.KonstansElem = [this](const std::string& a) -> TExpTipus {
      const TKonstans* k = p_.Program.Konstansok.Keres(a);
      // A dynamic_cast of a null pointer gives null, so an unknown name passes both tests and ends
      // in the empty type with ordinal 0.
      if (auto e = dynamic_cast<const TEgydimtombKonstans*>(k)) return TExpTipus{e->ElemTip, {}};
      if (auto e = dynamic_cast<const TKetdimtombKonstans*>(k)) return TExpTipus{e->ElemTip, {}};
      return {};
    };
    nevek_.Fuggveny = [this](const std::string& a) -> std::optional<TExpTipus> {
      const int k = p_.Program.Szubrutinok.IndexOf(a);
      if (k < 0) return std::nullopt;
      // Subroutine k is module k + 1, because module 0 is the main program. The same shift appears
      // wherever a header is looked up by its name's index.
      const TSzubrutinFejUtasitas* f = p_.Program.SzubrutinFejUtasitas(k + 1);
      if (!f || f->Eljaras) return std::nullopt;
      return TExpTipus{f->FgvErtTip, {}};
    };
  }
  PKif Kif(const std::string& szoveg) {
    std::string hiba;
    PKif k = KifejezesOlvasas(szoveg, nevek_, hiba);
    // A text the reader refuses becomes an exception here, so the callers may use the returned
    // tree without testing it.
    if (!k) throw TNemForditható{"a kifejezés (" + BelsoToUtf8(szoveg) + ") nem fordítható: " + hiba};
    return k;
  }

  // Asking for a name also registers the helpers the type needs. Some callers therefore call this
  // just for that effect and drop the result.
  std::string TipusNev(const TExpTipus& t) {
    switch (t.Ssz) {
      case tsEgesz: return py_ ? "int" : "int";
      case tsValos: return py_ ? "float" : "double";
      case tsKarakter: return py_ ? "str" : "char";
      case tsLogikai: return py_ ? "bool" : "bool";
      case tsSztring:
      case tsRovidSztring: return py_ ? "str" : "std::string";
      case tsEgeszhalmaz:
      case tsKarakterhalmaz:
      case tsUreshalmaz: kell_.insert("halmaz"); return py_ ? "set" : "Halmaz";
      case tsTomb: {
        TExpTipus e;
        int m1 = 0, m2 = 0;
        const int d = TombElem(nevek_, t.Leiras, e, m1, m2);
        if (py_) return "list";
        std::string elem = TipusNev(e);
        // The sizes are one larger than declared because slot 0 stays unused and the 1-based
        // indexes are kept. A 3 by 4 integer array becomes std::array<std::array<int, 5>, 4>: the
        // inner size comes from the second dimension.
        if (d == 2) return "std::array<std::array<" + elem + ", " + std::to_string(m2 + 1) + ">, " + std::to_string(m1 + 1) + ">";
        return "std::array<" + elem + ", " + std::to_string(m1 + 1) + ">";
      }
      case tsRekord: return RekordNev(t.Leiras);
      case tsSzovFajl: kell_.insert("szovegfajl"); kell_.insert("ki"); kell_.insert("kiirhato"); kell_.insert("valos");
        return "Szovegfajl";
      default: throw TNemForditható{"a típusos fájlok exportálása még nem készült el"};
    }
  }
  // Gives the class name of a record and writes its definition on the first request. The map is
  // keyed by the full description, so later requests for the same description return the stored
  // name without a second definition.
  std::string RekordNev(const std::string& leiras) {
    const std::vector<std::string> m = RekordMezok(leiras);
    std::string fej = m.empty() ? std::string("REKORD") : m[0].substr(0, m[0].find(' '));
    std::string nev = TipusNevbol(fej);
    if (!rekordok_.count(leiras)) {
      // Stored before the fields are translated, so the entry already exists while the field types
      // are being resolved.
      rekordok_[leiras] = nev;
      // Fields first: a record may hold another record.
      std::string def;
      std::vector<std::pair<std::string, TExpTipus>> mezok = RekordMezoi(nevek_, leiras);
      std::vector<std::string> sorok;
      for (auto& [azon, tip] : mezok)
        sorok.push_back(py_ ? "    " + Kisbetus(azon) + ": " + TipusNev(tip) + " = " + Kezdoertek(tip, true)
                            : "    " + TipusNev(tip) + " " + Kisbetus(azon) + Kezdoertek(tip, false) + ";");
      if (py_) {
        def = "@dataclass\nclass " + nev + ":\n";
        for (auto& s : sorok) def += s + "\n";
      } else {
        def = "struct " + nev + " {\n";
        for (auto& s : sorok) def += s + "\n";
        def += "};\n";
      }
      // Appended only after the field types were resolved. A nested record has by then added its
      // own definition to rekordDef_, so it stands before the record that holds it, as both
      // languages require.
      rekordDef_ += def + (py_ ? "\n\n" : "\n");
    }
    return rekordok_[leiras];
  }
  // The zero value of a type: Python's initial value, C++'s initializer.
  std::string Kezdoertek(const TExpTipus& t, bool mezo) {
    // The C++ result is meant to follow the variable's name directly, as in " = 0" with its
    // leading blank or "{}" without one. The Python result further down is a bare value, and the
    // caller writes the equals sign.
    if (!py_) {
      // Called for its side effect: it registers the text file helpers.
      if (t.Ssz == tsSzovFajl) TipusNev(t);
      if (t.Ssz == tsSzovFajl || t.Ssz == tsTomb || t.Ssz == tsRekord || t.Ssz == tsSztring || t.Ssz == tsRovidSztring || t.Ssz == tsEgeszhalmaz ||
          t.Ssz == tsKarakterhalmaz)
        return "{}";
      if (t.Ssz == tsValos) return " = 0.0";
      if (t.Ssz == tsKarakter) return " = ' '";
      if (t.Ssz == tsLogikai) return " = false";
      return " = 0";
    }
    switch (t.Ssz) {
      case tsEgesz: return "0";
      case tsValos: return "0.0";
      case tsKarakter: return "\" \"";
      case tsLogikai: return "False";
      case tsSztring:
      case tsRovidSztring: return "\"\"";
      case tsEgeszhalmaz:
      // A dataclass refuses a set or a list as a plain default, because the instances would share
      // it. A field therefore gets a factory that makes a new object for each instance, while an
      // ordinary variable takes the value directly.
      case tsKarakterhalmaz: return mezo ? "field(default_factory=set)" : "set()";
      case tsRekord: {
        std::string n = RekordNev(t.Leiras);
        return mezo ? "field(default_factory=" + n + ")" : n + "()";
      }
      case tsTomb: {
        TExpTipus e;
        int m1 = 0, m2 = 0;
        const int d = TombElem(nevek_, t.Leiras, e, m1, m2);
        std::string elem = Kezdoertek(e, false);
        // Repeating a list with * copies references. That is harmless for numbers and strings,
        // which cannot change, but records and sets would all be one object, so they are created
        // anew by a comprehension.
        const bool egyszeru = e.Ssz != tsRekord && e.Ssz != tsEgeszhalmaz && e.Ssz != tsKarakterhalmaz;
        std::string sor = egyszeru ? "[" + elem + "] * " + std::to_string(m2 + 1)
                                   : "[" + elem + " for _ in range(" + std::to_string(m2 + 1) + ")]";
        std::string s;
        // The outer list of a two-dimensional array is a comprehension even for simple elements,
        // since repeated rows would be one shared list. A 2 by 3 integer array gives [[0] * 4 for
        // _ in range(3)].
        if (d == 2) s = "[" + sor + " for _ in range(" + std::to_string(m1 + 1) + ")]";
        else s = egyszeru ? "[" + elem + "] * " + std::to_string(m1 + 1)
                          : "[" + elem + " for _ in range(" + std::to_string(m1 + 1) + ")]";
        return mezo ? "field(default_factory=lambda: " + s + ")" : s;
      }
      case tsSzovFajl: return TipusNev(t) + "()";
      default: throw TNemForditható{"a típusos fájlok exportálása még nem készült el"};
    }
  }

  // ---- expressions ------------------------------------------------------------------
  std::string Sztringliteral(const std::string& belso) {
    bool ekezetes = false;
    for (unsigned char c : belso) ekezetes = ekezetes || c >= 0x80;
    // C++ keeps a character in one byte: a literal with accents is converted from its UTF-8.
    const std::string utotag = !py_ && ekezetes ? (kell_.insert("kodolas"), "_sz") : "";
    std::string s = "\"";
    for (unsigned char c : belso) {
      if (c == '"' || c == '\\') s += '\\', s += static_cast<char>(c);
      else if (c < 0x20 || c == 0x7F) {
        char b[8];
        std::snprintf(b, sizeof b, "\\x%02x", c);
        s += b;
      } else s += BelsoToUtf8(std::string(1, static_cast<char>(c)));
    }
    return s + "\"" + utotag;
  }
  std::string Karakterliteral(int kod) {
    // From code 128 up the character takes more than one byte in UTF-8 source, so a plain C++ char
    // literal cannot hold it. It is written as a U literal handed to the kar helper.
    if (!py_ && kod >= 128) {
      kell_.insert("kodolas");
      return "kar(U'" + BelsoToUtf8(std::string(1, static_cast<char>(kod))) + "')";
    }
    if (kod == '\'' || kod == '\\') return std::string("'\\") + static_cast<char>(kod) + "'";
    if (kod < 0x20 || kod == 0x7F) {
      char b[16];
      // Line feed, code 10, becomes chr(10) in Python and '\x0a' in C++.
      std::snprintf(b, sizeof b, py_ ? "chr(%d)" : "'\\x%02x'", kod);
      return b;
    }
    return "'" + BelsoToUtf8(std::string(1, static_cast<char>(kod))) + "'";
  }
  // Adds brackets when r binds looser than the place demands. For a place that needs 11, "a + b"
  // with level 10 becomes "(a + b)", while "a * b" with level 11 stays as it is.
  static std::string Zar(const TResz& r, int kell) { return r.P < kell ? "(" + r.Sz + ")" : r.Sz; }
  // For places that delimit the text themselves, such as an argument or a whole right side, where
  // no brackets are needed.
  std::string E(const TExpKif& k) { return K(k).Sz; }

  // A value converted to the type of a target (real to integer truncates,
  // integer to real widens, a character becomes a string).
  std::string Atalakitva(const TExpKif& k, int cel) {
    const int t = k.Tipus.Ssz;
    if (cel == tsEgesz && t == tsValos) return py_ ? "int(" + E(k) + ")" : "static_cast<int>(" + E(k) + ")";
    if (cel == tsValos && t == tsEgesz) {
      // Adding the fraction to the literal avoids a conversion call: 5 becomes 5.0. Other integers
      // are left to C++, which widens them by itself, but Python would keep an int in the
      // variable, so there float() is written.
      if (k.Fajta == TExpFajta::Egesz) return k.Szoveg + ".0";
      return py_ ? "float(" + E(k) + ")" : E(k);
    }
    if ((cel == tsSztring || cel == tsRovidSztring) && t == tsKarakter && !py_) return "std::string(1, " + E(k) + ")";
    return E(k);
  }

  // C++ only: makes sure that an operand is a std::string. Without it two characters would be
  // added as integers, and two literals could not be joined at all.
  TResz Sztringkent(const TExpKif& k, TResz r) {
    if (py_) return r;
    if (k.Tipus.Ssz == tsKarakter) return {"std::string(1, " + r.Sz + ")", pElemi};
    // A literal that ends in its quote gets the s suffix. One with accents already ends in _sz and
    // is left alone.
    if (k.Fajta == TExpFajta::Sztring && r.Sz.back() == '"') return {r.Sz + "s", pElemi};
    return r;
  }

  // The heart of the expression writer: it calls itself for the children and brackets them by
  // their levels. While kiemel_ is set, a visit to an own-function call also queues a line, so a
  // tree must then be translated just once per statement, or the call would be made twice.
  TResz K(const TExpKif& k) {
    switch (k.Fajta) {
      case TExpFajta::Egesz:
      // A negative literal counts as a signed expression. Squaring -5 in Python therefore gives
      // (-5) ** 2, where the version without brackets would be -25.
      case TExpFajta::Valos: return {k.Szoveg, k.Szoveg[0] == '-' ? pElojel : pElemi};
      case TExpFajta::Karakter: return {Karakterliteral(k.Kod), pElemi};
      case TExpFajta::Logikai: return {py_ ? (k.Kod ? "True" : "False") : (k.Kod ? "true" : "false"), pElemi};
      case TExpFajta::Sztring: return {Sztringliteral(k.Szoveg), pElemi};
      case TExpFajta::Halmaz: return {Halmazliteral(k), pElemi};
      case TExpFajta::HalmazKif: return Halmazkifejezes(k);
      case TExpFajta::Tartomany: return {E(*k.Gyerekek[0]) + ".." + E(*k.Gyerekek[1]), pElemi};
      // Constants keep the spelling under which Konstansok declares them, unlike variables, which
      // are changed to lower case.
      case TExpFajta::Konstans: return {k.Szoveg, pElemi};
      case TExpFajta::Valtozo: return {Kisbetus(k.Szoveg), pElemi};
      case TExpFajta::Mezo: return {Zar(K(*k.Gyerekek[0]), pElemi) + "." + Kisbetus(k.Szoveg), pElemi};
      case TExpFajta::Index: {
        std::string s = Zar(K(*k.Gyerekek[0]), pElemi);
        // Strings are 0-based in both targets, so the index is shifted: S[3] becomes s[2]. Array
        // indexes stay as they are, since arrays carry an unused slot 0.
        if (k.Tipus.Ssz == tsSztringElem) return {s + "[" + Index0(*k.Gyerekek[1]) + "]", pElemi};
        for (size_t i = 1; i < k.Gyerekek.size(); ++i) s += "[" + E(*k.Gyerekek[i]) + "]";
        return {s, pElemi};
      }
      case TExpFajta::SajatFgv: {
        // The arguments are translated before this call takes its own number, so inner calls are
        // queued first. With lifting on, F(G(1)) + H(2) gives hivas1 for g(1), hivas2 for
        // f(hivas1) and hivas3 for h(2). The counter is never set back, which keeps the names
        // unique in the program.
        std::string h = Hivas(k.Szoveg, k.Gyerekek);
        if (!kiemel_) return {h, pElemi};
        // C++ leaves the order of operands unspecified: each call gets its own
        // line, in the order the pseudocode makes them.
        const std::string nev = "hivas" + std::to_string(++kiemeltDb_);
        kiemelt_.push_back("const " + TipusNev(k.Tipus) + " " + nev + " = " + h + ";");
        return {nev, pElemi};
      }
      case TExpFajta::Fuggveny: return Standard(k);
      case TExpFajta::Elojel: return {k.Szoveg + Zar(K(*k.Gyerekek[0]), pElojel), pElojel};
      // Python's not is looser than a comparison, so "not a == b" needs no brackets. The C++ ! is
      // tighter than any binary operator, so the same operand becomes !(a == b).
      case TExpFajta::Nem: return py_ ? TResz{"not " + Zar(K(*k.Gyerekek[0]), pNem), pNem}
                                     : TResz{"!" + Zar(K(*k.Gyerekek[0]), pElojel), pElojel};
      case TExpFajta::Muvelet: return Muvelet(k);
    }
    return {};
  }
  // A 1-based index as a 0-based one (string characters).
  std::string Index0(const TExpKif& k) {
    // A literal index is computed at once, 3 giving 2. Other indexes get " - 1" appended, with
    // brackets around a sum: (i + 1) - 1.
    if (k.Fajta == TExpFajta::Egesz) return std::to_string(std::stoi(k.Szoveg) - 1);
    return Zar(K(k), pAdd + 1) + " - 1";
  }
  std::string Halmazliteral(const TExpKif& k) {
    if (py_) {
      // Empty braces would be a dictionary in Python, so the empty set needs its own form.
      if (k.Elemek.empty() && k.Tartomanyok.empty()) return "set()";
      std::string s;
      auto elem = [&](int x) { return k.Tipus.Ssz == tsKarakterhalmaz ? Karakterliteral(x) : std::to_string(x); };
      std::vector<std::string> r;
      // Intervals as ranges, the single members after them.
      for (auto [a, b] : k.Tartomanyok)
        r.push_back(k.Tipus.Ssz == tsKarakterhalmaz
                        ? "set(map(chr, range(" + std::to_string(a) + ", " + std::to_string(b + 1) + ")))"
                        : "set(range(" + std::to_string(a) + ", " + std::to_string(b + 1) + "))");
      if (!k.Elemek.empty()) {
        s = "{";
        for (size_t i = 0; i < k.Elemek.size(); ++i) s += (i ? ", " : "") + elem(k.Elemek[i]);
        r.push_back(s + "}");
      }
      s.clear();
      for (size_t i = 0; i < r.size(); ++i) s += (i ? " | " : "") + r[i];
      // K reports a set literal as elementary, so a union of several parts has to bring its own
      // brackets. Member 1 with the interval 5..8 gives (set(range(5, 9)) | {1}), the upper bound
      // raised by one because range leaves out its end.
      return r.size() > 1 ? "(" + s + ")" : s;
    }
    kell_.insert("halmaz");
    // The first braces hold the single members and the second the pairs of interval ends: member 1
    // with 5..8 is written halmaz({1}, {{5, 8}}). The second argument is left out when there are
    // no intervals.
    std::string s = "halmaz({";
    for (size_t i = 0; i < k.Elemek.size(); ++i)
      s += (i ? ", " : "") + HalmazElem(k, k.Elemek[i]);
    s += "}";
    if (!k.Tartomanyok.empty()) {
      s += ", {";
      for (size_t i = 0; i < k.Tartomanyok.size(); ++i)
        s += (i ? ", " : "") + std::string("{") + HalmazElem(k, k.Tartomanyok[i].first) + ", " +
             HalmazElem(k, k.Tartomanyok[i].second) + "}";
      s += "}";
    }
    return s + ")";
  }

  // A set of computed members.
  TResz Halmazkifejezes(const TExpKif& k) {
    // The members are expressions here, so the bounds of intervals are computed when the exported
    // program runs. With A..B and C as members, Python gets set(range(a, b + 1)) | {c}.
    const bool kar = k.Tipus.Ssz == tsKarakterhalmaz;
    std::vector<std::string> egyes;
    std::vector<std::pair<std::string, std::string>> tart;
    for (const auto& g : k.Gyerekek) {
      if (g->Fajta == TExpFajta::Tartomany) tart.emplace_back(E(*g->Gyerekek[0]), E(*g->Gyerekek[1]));
      else egyes.push_back(E(*g));
    }
    if (py_) {
      std::vector<std::string> r;
      for (auto& [a, b] : tart)
        r.push_back(kar ? "set(map(chr, range(ord(" + a + "), ord(" + b + ") + 1)))" : "set(range(" + a + ", " + b + " + 1))");
      if (!egyes.empty()) {
        std::string x = "{";
        for (size_t i = 0; i < egyes.size(); ++i) x += (i ? ", " : "") + egyes[i];
        r.push_back(x + "}");
      }
      if (r.empty()) return {"set()", pElemi};
      std::string x;
      for (size_t i = 0; i < r.size(); ++i) x += (i ? " | " : "") + r[i];
      // Unlike Halmazliteral this adds no brackets but reports the level of |, and the enclosing
      // operator decides.
      return {x, r.size() > 1 ? pBitVagy_ : pElemi};
    }
    kell_.insert("halmaz");
    // A character is a member by its code 0..255.
    auto kod = [&](const std::string& e) { return kar ? "static_cast<unsigned char>(" + e + ")" : e; };
    std::string x = "halmaz({";
    for (size_t i = 0; i < egyes.size(); ++i) x += (i ? ", " : "") + kod(egyes[i]);
    x += "}";
    if (!tart.empty()) {
      x += ", {";
      for (size_t i = 0; i < tart.size(); ++i)
        x += (i ? ", " : "") + std::string("{") + kod(tart[i].first) + ", " + kod(tart[i].second) + "}";
      x += "}";
    }
    return {x + ")", pElemi};
  }

  // A member of a set literal: a character as a character literal where it can be one.
  std::string HalmazElem(const TExpKif& k, int x) {
    // From 128 up Karakterliteral would give C++ a call of kar and not a literal, so the member is
    // written as its code number.
    if (k.Tipus.Ssz == tsKarakterhalmaz && (py_ || x < 128)) return Karakterliteral(x);
    return std::to_string(x);
  }

  TResz Muvelet(const TExpKif& k) {
    const std::string& op = k.Szoveg;
    const TExpKif& a = *k.Gyerekek[0];
    const TExpKif& b = *k.Gyerekek[1];
    const int ta = a.Tipus.Ssz, tb = b.Tipus.Ssz;
    // Judged by the left operand alone. The type of the empty set counts too, so an empty literal
    // on the left still selects the set operators.
    const bool halmaz = ta == tsEgeszhalmaz || ta == tsKarakterhalmaz || ta == tsUreshalmaz;
    // Two characters count as text just for "+", where they are joined. Comparing two characters
    // stays a comparison of characters.
    const bool szoveg = ta == tsSztring || ta == tsRovidSztring || tb == tsSztring || tb == tsRovidSztring ||
                        (ta == tsKarakter && tb == tsKarakter && op == "+");
    // The operands are written in order (a call lifted out of them keeps its place).
    const TResz ka = K(a);
    const TResz kb = K(b);
    auto ket = [&](const std::string& jel, int p, TResz l, TResz r, bool hasonlitas = false) {
      // The operators group from the left, so an equal level is accepted on the left and bracketed
      // on the right: a - b - c stays bare, a - (b - c) keeps its brackets. A comparison brackets
      // an equal level on both sides, because Python would read a < b < c as a chain.
      int bal = hasonlitas ? p + 1 : p, jobb = p + 1;
      // C++ warns of a comparison or a mixed operand beside | and & without brackets.
      if (!py_ && (jel == "&" || jel == "|")) bal = jobb = pAdd;
      return TResz{Zar(l, bal) + " " + jel + " " + Zar(r, jobb), p};
    };
    if (op == "IN") {
      if (py_) return ket("in", pHas_, ka, kb, true);
      kell_.insert("halmaz");
      return {"eleme(" + ka.Sz + ", " + kb.Sz + ")", pElemi};
    }
    // "and" and "&&" skip the right side once the left decides, so a function call there could be
    // lost. The bitwise operators on logical values evaluate both sides: A>0 AND F(B) becomes (a >
    // 0) & f(b).
    if ((op == "AND" || op == "OR") && HivasTartalmaz(b)) {
      // The pseudocode calls the functions of both sides whatever the first gives.
      megj_.insert("mindkét oldal kiértékelődik, ahogy a pszeudokódban");
      return op == "AND" ? ket("&", pBitEs_, ka, kb) : ket("|", pBitVagy_, ka, kb);
    }
    if (op == "AND") return ket(py_ ? "and" : "&&", pEs, ka, kb);
    if (op == "OR") return ket(py_ ? "or" : "||", pVagy, ka, kb);
    if (halmaz) {
      if (op == "+") return ket("|", pBitVagy_, ka, kb);
      if (op == "*") return ket("&", pBitEs_, ka, kb);
      if (op == "-") {
        if (py_) return ket("-", pAdd, ka, kb);
        // C++ gets the difference as an intersection with the complement: A - B becomes a & ~b.
        return {Zar(ka, pBitEs_) + " & ~" + Zar(kb, pElojel), pBitEs_};
      }
      if (op == "=" || op == "<>") return ket(op == "=" ? "==" : "!=", pHas_, ka, kb, true);
      if (py_) return ket(op, pHas_, ka, kb, true);
      kell_.insert("halmaz");
      if (op == "<=") return {"reszhalmaz(" + ka.Sz + ", " + kb.Sz + ")", pElemi};
      // A >= B asks whether B is contained in A, so the operands change places.
      return {"reszhalmaz(" + kb.Sz + ", " + ka.Sz + ")", pElemi};
    }
    if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
      const std::string jel = op == "=" ? "==" : op == "<>" ? "!=" : op;
      // Comparing two C++ literals would compare addresses. Once the left one is a std::string, a
      // literal on the right is compared by its contents and may stay as it is; a character has to
      // be converted on either side.
      if (szoveg && !py_) {
        // A character compared with a string is a one-character string.
        TResz l = ta == tsKarakter || a.Fajta == TExpFajta::Sztring ? Sztringkent(a, ka) : ka;
        TResz r = tb == tsKarakter ? Sztringkent(b, kb) : kb;
        return ket(jel, pHas_, l, r, true);
      }
      return ket(jel, pHas_, ka, kb, true);
    }
    if (op == "+" && szoveg) {
      megj_.insert(py_ ? "a pszeudokódban a sztring legfeljebb 255 karakteres, az összefűzés ott csonkít"
                       : "a pszeudokódban a sztring legfeljebb 255 karakteres, az összefűzés ott csonkít");
      // Converting the left operand is enough, because std::string has a + that accepts a
      // character or a literal on its right.
      return ket("+", pAdd, Sztringkent(a, ka), kb);
    }
    if (op == "+" || op == "-" || op == "*") {
      if (ta == tsEgesz && tb == tsEgesz && op == "*")
        megj_.insert(py_ ? "a pszeudokódban a 32 bites egész túlcsordulása futási hiba, a Pythonban nincs korlát"
                         : "a pszeudokódban a 32 bites egész túlcsordulása futási hiba, itt nem");
      return ket(op, op == "*" ? pMul : pAdd, ka, kb);
    }
    if (op == "/") {
      // Dividing two integers truncates in C++, while "/" gives a real result in the pseudocode,
      // so the left side is made real: 7/2 becomes 7.0 / 2, and X/Y becomes static_cast<double>(x)
      // / y.
      if (!py_ && ta == tsEgesz && tb == tsEgesz)
        return {(a.Fajta == TExpFajta::Egesz ? a.Szoveg + ".0" : "static_cast<double>(" + ka.Sz + ")") + " / " +
                    Zar(kb, pMul + 1),
                pMul};
      return ket("/", pMul, ka, kb);
    }
    if (op == "DIV" || op == "//") {
      // Python's // rounds down, so -7 // 2 is -4, where C++ division gives -3; % differs in the
      // same way. Python therefore goes through the div and mod helpers, and C++ uses its own
      // operators.
      if (py_) {
        kell_.insert("div");
        return {"div(" + ka.Sz + ", " + kb.Sz + ")", pElemi};
      }
      return ket("/", pMul, ka, kb);
    }
    if (op == "MOD" || op == "%") {
      if (py_) {
        kell_.insert("div");
        return {"mod(" + ka.Sz + ", " + kb.Sz + ")", pElemi};
      }
      return ket("%", pMul, ka, kb);
    }
    throw TNemForditható{"ismeretlen művelet: " + op};
  }

  TResz Standard(const TExpKif& k) {
    const std::string& f = k.Szoveg;
    // The arguments are written in order (a call lifted out of them keeps its place).
    std::vector<TResz> ar;
    // The branches below pick finished texts from ar. Translating an argument again there could
    // queue its lifted calls a second time.
    for (auto& g : k.Gyerekek) ar.push_back(K(*g));
    auto arg = [&](size_t i) { return ar.at(i).Sz; };
    auto szoveg0 = [&](size_t i) { return Szoveg0(*k.Gyerekek.at(i), ar.at(i).Sz); };
    auto egy = [&](const std::string& nev) { return TResz{nev + "(" + arg(0) + ")", pElemi}; };
    const std::string m = py_ ? "math." : "std::";
    if (f == "ABS") return egy(py_ ? "abs" : "std::abs");
    if (f == "SQR") {
      // ** binds tighter than a sign, so anything that is not elementary is bracketed before it is
      // squared.
      if (py_) return {Zar(ar[0], pElemi) + " ** 2", pMul};
      const TExpKif& x = *k.Gyerekek[0];
      // A plain variable can be written twice without effect. Any other argument goes through the
      // sqr helper, so that it is evaluated just once.
      if (x.Fajta == TExpFajta::Valtozo) return {ar[0].Sz + " * " + ar[0].Sz, pMul};
      kell_.insert("sqr");
      return {"sqr(" + arg(0) + ")", pElemi};
    }
    if (f == "EXP" || f == "LOG" || f == "SIN" || f == "COS" || f == "SQRT") {
      std::string n = f;
      for (auto& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      import_.insert("math");
      // An integer literal is made real: SQRT(2) becomes std::sqrt(2.0) or math.sqrt(2.0). The
      // import is registered for both languages, but Iras reads the list only when it writes
      // Python.
      return {m + n + "(" + (k.Gyerekek[0]->Fajta == TExpFajta::Egesz ? ar[0].Sz + ".0" : ar[0].Sz) + ")", pElemi};
    }
    if (f == "RANDOM") {
      veletlen_ = true;
      kell_.insert("random");
      return egy("random_");
    }
    // A plain char may be signed in C++, and then an accented character would give a negative
    // code. The cast keeps the result within 0..255.
    if (f == "ASC") return py_ ? egy("ord") : TResz{"static_cast<unsigned char>(" + arg(0) + ")", pElemi};
    if (f == "CHR") return py_ ? egy("chr") : TResz{"static_cast<char>(" + arg(0) + ")", pElemi};
    if (f == "LENGTH") {
      if (py_) return egy("len");
      kell_.insert("length");
      return egy("length");
    }
    if (f == "COPY") {
      kell_.insert("copy");
      // In Python the helper is called copy_, because copy is the module that supplies deepcopy.
      return {std::string(py_ ? "copy_(" : "copy(") + szoveg0(0) + ", " + arg(1) + ", " + arg(2) + ")", pElemi};
    }
    if (f == "POS") {
      kell_.insert("pos");
      return {"pos(" + szoveg0(0) + ", " + szoveg0(1) + ")", pElemi};
    }
    if (f == "JOBBTOLT" || f == "BALTOLT") {
      if (py_) return {Zar(ar[0], pElemi) + (f == "JOBBTOLT" ? ".ljust(" : ".rjust(") + arg(1) + ")", pElemi};
      kell_.insert("tolt");
      return {std::string(f == "JOBBTOLT" ? "jobbtolt(" : "baltolt(") + szoveg0(0) + ", " + arg(1) + ")", pElemi};
    }
    if (f == "JOBBTOLTCH" || f == "BALTOLTCH") {
      // The pseudocode gives the fill character before the width, the targets want the width
      // first. JOBBTOLTCH(S,'*',10) becomes s.ljust(10, '*'), so arguments 2 and 1 change places.
      if (py_)
        return {Zar(ar[0], pElemi) + (f == "JOBBTOLTCH" ? ".ljust(" : ".rjust(") + arg(2) + ", " + arg(1) + ")",
                pElemi};
      kell_.insert("tolt");
      return {std::string(f == "JOBBTOLTCH" ? "jobbtolt(" : "baltolt(") + szoveg0(0) + ", " + arg(2) + ", " +
                  arg(1) + ")",
              pElemi};
    }
    if (f == "INT") return py_ ? egy("int") : TResz{"static_cast<int>(" + arg(0) + ")", pElemi};
    if (f == "ROUND") {
      // Python's round and the default rounding mode both send a tie to the even neighbour.
      if (py_) return egy("round");
      return {"static_cast<int>(std::nearbyint(" + arg(0) + "))", pElemi};
    }
    if (f == "STR") {
      if (k.Gyerekek[0]->Tipus.Ssz == tsEgesz) return py_ ? egy("str") : egy("std::to_string");
      kell_.insert("valos");
      kell_.insert("str");
      return egy(py_ ? "str_" : "str");
    }
    if (f == "VSTR") {
      kell_.insert("valos");
      return {"fixpontos(" + arg(0) + ", " + arg(1) + ")", pElemi};
    }
    if (f == "VAL") {
      if (py_) {
        kell_.insert("val");
        return egy("val");
      }
      return {"std::stod(" + arg(0) + ")", pElemi};
    }
    if (f == "JELBE") {
      Billentyu();
      return {"jelbe(" + arg(0) + ")", pElemi};
    }
    if (f == "BILLBE") {
      Billentyu();
      // Python returns the flag beside the character: only a whole assignment can take both.
      if (py_) throw TNemForditható{"a BILLBE Pythonban csak egy értékadás teljes jobb oldala lehet"};
      return {"billbe(" + arg(0) + ", " + arg(1) + ", " + arg(2) + ")", pElemi};
    }
    if (f == "FAJLVEGE") {
      // The argument is the file variable's name.
      return {FajlNev(k.Gyerekek.at(0)->Szoveg) + ".vege()", pElemi};
    }
    if (f == "FAJLMERET" || f == "POZICIO") throw TNemForditható{"a típusos fájlok exportálása még nem készült el"};
    if (f == "FAJLVAN") {
      if (py_) {
        import_.insert("os");
        return egy("os.path.exists");
      }
      kell_.insert("kodolas");
      return {"std::filesystem::exists(utf8(" + arg(0) + "))", pElemi};
    }
    throw TNemForditható{"a(z) " + f + " függvény exportálása még nem készült el"};
  }
  // A string argument (a character argument is a one-character string).
  std::string Szoveg0(const TExpKif& k, const std::string& szoveg) {
    if (!py_ && k.Tipus.Ssz == tsKarakter) return "std::string(1, " + szoveg + ")";
    return szoveg;
  }

  std::string Hivas(const std::string& nev, const std::vector<PKif>& arg) {
    const int k = p_.Program.Szubrutinok.IndexOf(nev);
    const TSzubrutinFejUtasitas* f = p_.Program.SzubrutinFejUtasitas(k + 1);
    // Python hands output parameters back through the return statement. A function already uses
    // that for its own result, so one with output parameters is refused.
    if (py_ && f && !f->Eljaras)
      for (bool o : f->FormParOut)
        if (o) throw TNemForditható{"kimenő paraméteres függvény Pythonban"};
    std::string s = Kisbetus(nev) + "(";
    for (size_t i = 0; i < arg.size(); ++i) {
      // Each argument is converted to the type of its formal parameter, so an integer passed for a
      // real becomes float(n) in Python. A 0 means that the formal type is not known, and the
      // argument is written unchanged.
      int cel = f && i < f->FormPar.size() && f->FormPar[i]->Tipus ? f->FormPar[i]->Tipus->AlapTipSsz : 0;
      s += (i ? ", " : "") + (cel ? Atalakitva(*arg[i], cel) : E(*arg[i]));
    }
    return s + ")";
  }

  // ---- statements -------------------------------------------------------------------
  std::string Behuz(int d) const { return std::string(static_cast<size_t>(4 * d), ' '); }
  // Whether the order of the own-function calls of these expressions is left
  // open by C++: two of them are operands (or arguments) side by side.
  static bool HivasTartalmaz(const TExpKif& k) {
    // True when an own function occurs anywhere in the tree, the root included. Standard functions
    // do not count.
    bool van = false;
    KifBejaras(k, [&](const TExpKif& x) { van = van || x.Fajta == TExpFajta::SajatFgv; });
    return van;
  }
  // Calls are unordered when two of the expressions contain one, or when some node has two
  // children with calls in them. F(1)+G(2) qualifies through its operator node; F(G(1)) does not,
  // because the inner call has to finish before the outer one starts.
  static bool RendezetlenHivasok(const std::vector<const TExpKif*>& kifek) {
    int db = 0;
    for (const TExpKif* k : kifek) db += HivasTartalmaz(*k);
    if (db >= 2) return true;
    bool van = false;
    for (const TExpKif* k : kifek)
      KifBejaras(*k, [&](const TExpKif& x) {
        int g = 0;
        for (auto& c : x.Gyerekek) g += HivasTartalmaz(*c);
        van = van || g >= 2;
      });
    return van;
  }
  // Starts a statement whose calls may have to be lifted out (C++ only).
  void KiemelesKezdes(const std::vector<const TExpKif*>& kifek) {
    // Belongs between parsing and translating: K consults the flag while it builds the text. The
    // next Sor clears it, so it covers one output line.
    kiemel_ = !py_ && RendezetlenHivasok(kifek);
  }

  void Sor(int d, const std::string& s) {
    // The text s was built before this call and may already name hivas1 and its like. Their
    // declarations are therefore written first, at the same indentation, and then the notes and
    // the statement itself.
    if (!kiemelt_.empty()) {
      std::vector<std::string> k = std::move(kiemelt_);
      kiemelt_.clear();
      for (const std::string& x : k) ki_ += Behuz(d) + x + "\n";
    }
    kiemel_ = false;
    std::string megj;
    // The notes were gathered while the expression was translated. megj_ is a set, so a note
    // raised several times in one statement appears once. Clearing it afterwards keeps the note
    // away from the next line.
    for (const std::string& x : megj_) megj += (megj.empty() ? "" : "; ") + x;
    megj_.clear();
    if (!megj.empty()) ki_ += Behuz(d) + (py_ ? "# Megjegyzés: " : "// Megjegyzés: ") + megj + "\n";
    ki_ += Behuz(d) + s + "\n";
  }
  // The comments of code line sor (/* ... */) as lines of the target language.
  void Megjegyzesek(int d, int sor) {
    // Takes the comments from the original source line of the current module, since the checked
    // statements are reached separately through ut_. A line number outside the source is ignored.
    const auto& kod = p_.Forras.Modulok[m_].Kod;
    if (sor < 0 || sor >= static_cast<int>(kod.size())) return;
    const std::string& s = kod[sor];
    // Tracks string quotes, so that a comment mark inside a string is not taken for a comment.
    bool idezet = false;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
      if (s[i] == '"') idezet = !idezet;
      if (idezet || s[i] != '/' || s[i + 1] != '*') continue;
      size_t v = s.find("*/", i + 2);
      std::string t = s.substr(i + 2, v == std::string::npos ? std::string::npos : v - i - 2);
      while (!t.empty() && t.front() == ' ') t.erase(0, 1);
      while (!t.empty() && t.back() == ' ') t.pop_back();
      if (!t.empty()) ki_ += Behuz(d) + (py_ ? "# " : "// ") + t + "\n";
      if (v == std::string::npos) break;
      // Goes to the slash of the closing mark, and the loop's own step moves past it, so several
      // comments on one line are found. A comment that is not closed takes the rest of the line
      // and ends the scan.
      i = v + 1;
    }
  }
  void MegjegyzesekIg(int d, int sor) {
    while (megjSor_ < sor) Megjegyzesek(d, megjSor_++);
    // megjSor_ is the first source line whose comments are still to be written. The maximum keeps
    // it from moving back.
    megjSor_ = std::max(megjSor_, sor + 1);
    Megjegyzesek(d, sor);
  }

  // Statement list of module m from i at depth melyseg, written at indentation d.
  void Blokk(size_t& i, int melyseg, int d) {
    // The statements form a flat list in which Melyseg gives the nesting. The loop consumes
    // statements until a shallower one appears, and i, passed by reference, then stands on that
    // one for the caller. Comparing the buffer length shows whether anything was written: both
    // languages get a filler for an empty body.
    const size_t elott = ki_.size();
    while (i < ut_.size() && ut_[i]->Melyseg >= melyseg) {
      // A deeper statement is consumed by the compound statement that owns it. One that turns up
      // here has no owner, so the nesting cannot be reproduced.
      if (ut_[i]->Melyseg > melyseg) throw TNemForditható{"a behúzás nem követhető"};
      Utasitas(i, d);
    }
    if (ki_.size() == elott) Sor(d, py_ ? "pass" : ";");
  }

  // Gives the text of a target and, on request, its tree, which Globalis needs to find the
  // variable at the root.
  std::string Cel(const std::string& szoveg, PKif* ki = nullptr) {
    PKif k = Kif(szoveg);
    std::string s = E(*k);
    if (ki) *ki = std::move(k);
    return s;
  }

  void Ertekadas(const TErtekadoUtasitas& u, int d) {
    if (u.RekordErtekadas) {
      // Assigning a record in Python would only give the same object a second name, so each target
      // gets its own deep copy. In C++ plain assignment already copies a struct.
      std::string forras = Cel(u.RekordValtHiv.Kifejezes);
      for (const TKifRek& c : u.ValtHiv) {
        PKif ck;
        std::string cel = Cel(c.Kifejezes, &ck);
        Globalis(*ck);
        if (py_) {
          import_.insert("copy");
          Sor(d, cel + " = copy.deepcopy(" + forras + ")");
        } else {
          Sor(d, cel + " = " + forras + ";");
        }
      }
      return;
    }
    PKif e = Kif(u.KifRek.Kifejezes);
    // The Python helper returns the character and the flag together. The third argument of BILLBE
    // is therefore not passed in but becomes the second target: c, flag = billbe(a, b).
    if (py_ && e->Fajta == TExpFajta::Fuggveny && e->Szoveg == "BILLBE" && u.ValtHiv.size() == 1) {
      PKif c = Kif(u.ValtHiv[0].Kifejezes);
      Globalis(*c);
      Globalis(*e->Gyerekek[2]);
      Billentyu();
      Sor(d, E(*c) + ", " + E(*e->Gyerekek[2]) + " = billbe(" + E(*e->Gyerekek[0]) + ", " + E(*e->Gyerekek[1]) + ")");
      return;
    }
    std::vector<PKif> celok;
    for (const TKifRek& c : u.ValtHiv) {
      celok.push_back(Kif(c.Kifejezes));
      Globalis(*celok.back());
    }
    // The targets from the last to the first, each from the value (the
    // pseudocode gives every target the same value, leftmost first).
    if (celok.size() > 1 && HivasTartalmaz(*e)) throw TNemForditható{"többszörös értékadás függvényhívásból"};
    KiemelesKezdes({e.get()});
    // The value is written out anew for each target and converted to that target's type, so a 5
    // may appear as 5 in one line and 5.0 in the next. A call in it would run once per target,
    // which is why that case was refused above.
    for (const PKif& c : celok) {
      const int t = c->Tipus.Ssz;
      std::string ertek = Atalakitva(*e, t);
      // A short string holds at most n characters, read from its type description. With n = 10
      // Python gets the slice [:10] and C++ substr(0, 10); both leave a shorter text whole. The
      // std::string around the C++ value lets a bare literal have substr too.
      if (t == tsRovidSztring) {
        int n = 255;
        SztringTipusElemzes(p_.Program, c->Tipus.Leiras, n);
        ertek = py_ ? Zar(K(*e), pElemi) + "[:" + std::to_string(n) + "]"
                    : "std::string(" + ertek + ").substr(0, " + std::to_string(n) + ")";
      }
      if (c->Fajta == TExpFajta::Index && c->Tipus.Ssz == tsSztringElem && py_) {
        // Python strings are immutable: the character is replaced by slicing.
        const std::string s = E(*c->Gyerekek[0]);
        const TExpKif& ind = *c->Gyerekek[1];
        const std::string i = Zar(K(ind), pAdd + 1);
        // S[3] = C becomes s = s[:2] + c + s[3:]. The part before ends at the 0-based position,
        // and the part after starts at the 1-based one, which skips exactly the replaced
        // character.
        const std::string elotte = ind.Fajta == TExpFajta::Egesz ? Index0(ind) : i + " - 1";
        Sor(d, s + " = " + s + "[:" + elotte + "] + " + Zar(K(*e), pAdd + 1) + " + " + s + "[" + i + ":]");
        continue;
      }
      Sor(d, E(*c) + " = " + ertek + (py_ ? "" : ";"));
    }
  }

  void Beolvasas(const TBeolvasoUtasitas& u, int d) {
    const size_t n = u.ValtHiv.size();
    for (size_t j = 0; j < n; ++j) {
      PKif c = Kif(u.ValtHiv[j].Kifejezes);
      Globalis(*c);
      int t = c->Tipus.Ssz;
      std::string fv;
      std::string extra;
      if (t == tsEgesz) fv = "be_egesz";
      else if (t == tsValos) fv = "be_valos";
      else if (t == tsKarakter || t == tsSztringElem) fv = "be_karakter";
      else {
        fv = "be_sztring";
        if (t == tsRovidSztring) {
          int h = 255;
          SztringTipusElemzes(p_.Program, c->Tipus.Leiras, h);
          extra = std::to_string(h);
        }
      }
      kell_.insert("be");
      kell_.insert("kiirhato");
      std::string arg;
      // Each target gets its own reading call, and the arguments make the calls behave as one
      // input line. For A and B, Python writes be_egesz(vege="") and then be_egesz(elotte=" ");
      // C++ passes "" and "", then " " and "\n". A single target without a length limit needs no
      // arguments.
      const bool elso = j == 0, utolso = j + 1 == n;
      if (py_) {
        if (!elso) arg += "elotte=\" \"";
        if (!utolso) arg += std::string(arg.empty() ? "" : ", ") + "vege=\"\"";
        if (!extra.empty()) arg += std::string(arg.empty() ? "" : ", ") + "max_hossz=" + extra;
      } else if (!elso || !utolso || !extra.empty()) {
        arg = std::string(elso ? "\"\"" : "\" \"") + ", " + (utolso ? "\"\\n\"" : "\"\"");
        if (!extra.empty()) arg += ", " + extra;
      }
      // A Python string cannot be changed in place, so an element of it cannot stand on the left
      // of the reading call.
      if (t == tsSztringElem) {
        if (py_) throw TNemForditható{"sztring karakterének beolvasása Pythonban"};
      }
      Sor(d, E(*c) + " = " + fv + "(" + arg + ")" + (py_ ? "" : ";"));
    }
  }

  // The expressions of a statement, read; their calls are lifted out where C++ needs it.
  std::vector<PKif> Kifejezesek(const TDinamikusKifRekTomb& rekordok) {
    std::vector<PKif> kifek;
    std::vector<const TExpKif*> mind;
    for (const TKifRek& r : rekordok) {
      kifek.push_back(Kif(r.Kifejezes));
      mind.push_back(kifek.back().get());
    }
    // Decided after the whole list is read, because calls in two different expressions of it are
    // unordered as well once they are arguments of one C++ call. The caller has to translate the
    // list before its next Sor.
    KiemelesKezdes(mind);
    return kifek;
  }
  std::string Vesszovel(const std::vector<PKif>& kifek) {
    std::string s;
    for (const PKif& k : kifek) s += (s.empty() ? "" : ", ") + E(*k);
    return s;
  }

  // A file variable's name; it must be a text file.
  std::string FajlNev(const std::string& azon) {
    const TValtozo* v = Valtozo(m_, azon);
    if (!v || !v->Tipus || v->Tipus->AlapTipSsz != tsSzovFajl)
      throw TNemForditható{"a típusos fájlok exportálása még nem készült el"};
    // The returned name is dropped; the call registers the helpers of the text file class.
    TipusNev(TExpTipus{tsSzovFajl, {}});
    return Kisbetus(azon);
  }
  std::string Szoveg0(const TExpKif& k) { return Szoveg0(k, E(k)); }

  void FajlBeolvasas(const TSzovFajlBeolvasoUtasitas& u, int d) {
    const std::string f = FajlNev(u.fvAzonSzintEll);
    const size_t n = u.ValtHiv.size();
    for (size_t j = 0; j < n; ++j) {
      PKif c = Kif(u.ValtHiv[j].Kifejezes);
      Globalis(*c);
      const int t = c->Tipus.Ssz;
      // The last one of a list without a trailing comma reads its line to the end.
      const bool sorvege = u.SorEmeles && j + 1 == n;
      std::string fv = t == tsEgesz ? "be_egesz" : t == tsValos ? "be_valos"
                       : t == tsKarakter || t == tsSztringElem ? "be_karakter" : "be_sztring";
      std::string arg = sorvege ? "" : (py_ ? "sorvege=False" : "false");
      // The length limit is the second positional argument in C++, so the line-end flag before it
      // is written even when it is true. Python names its arguments and can leave the flag out.
      if (t == tsRovidSztring) {
        int h = 255;
        SztringTipusElemzes(p_.Program, c->Tipus.Leiras, h);
        arg = py_ ? (sorvege ? "" : "sorvege=False, ") + std::string("max_hossz=") + std::to_string(h)
                  : std::string(sorvege ? "true" : "false") + ", " + std::to_string(h);
      }
      if (t == tsSztringElem && py_) throw TNemForditható{"sztring karakterének beolvasása Pythonban"};
      Sor(d, E(*c) + " = " + f + "." + fv + "(" + arg + ")" + (py_ ? "" : ";"));
    }
  }

  void FajlKiiras(const TSzovFajlKiiroUtasitas& u, int d) {
    const std::string f = FajlNev(u.fvAzonSzintEll);
    const std::string s = Vesszovel(Kifejezesek(u.KifRekTomb));
    // The comma before sorvege is written only when values precede it, so an empty list without a
    // line end gives f.ki(sorvege=False).
    if (py_) Sor(d, f + ".ki(" + s + (u.SorEmeles ? "" : std::string(s.empty() ? "" : ", ") + "sorvege=False") + ")");
    else Sor(d, f + (u.SorEmeles ? ".ki(" : ".ki_folytatva(") + s + ");");
  }

  void Kiiras(const TKiiroUtasitas& u, int d) {
    kell_.insert("ki");
    kell_.insert("kiirhato");
    const std::vector<PKif> kifek = Kifejezesek(u.KifRekTomb);
    for (const PKif& k : kifek)
      if (k->Tipus.Ssz == tsValos) kell_.insert("valos");
    const std::string s = Vesszovel(kifek);
    if (py_) Sor(d, "ki(" + s + (u.SorEmeles ? "" : ", sorvege=False") + ")");
    else {
      // valos() is needed by the writer of reals in any case.
      kell_.insert("valos");
      Sor(d, std::string(u.SorEmeles ? "ki(" : "ki_folytatva(") + s + ");");
    }
  }

  // Python: a function that assigns a main-program variable declares it global.
  void Globalis(const TExpKif& cel) {
    // Only a whole variable as target counts. Changing an element of a list or a field of a record
    // alters the object in place, and Python needs no global statement for that. In the main
    // program it concerns the variables in foGlobalis_, because main is a function as well.
    const std::string g = GyokerValtozo(cel);
    if (!g.empty() && (m_ == 0 ? foGlobalis_.count(g) > 0 : FoValtozo(m_, g)) &&
        cel.Fajta == TExpFajta::Valtozo)
      globalok_.insert(Kisbetus(g));
  }

  void For(const TForUtasitas& u, size_t& i, int d) {
    const std::string v = Kisbetus(u.cv->Azon);
    PKif ke = Kif(u.KifRekTomb[0].Kifejezes), ve = Kif(u.KifRekTomb[1].Kifejezes), le = Kif(u.KifRekTomb[2].Kifejezes);
    // The loop header itself assigns the variable, without going through Globalis, so a shared
    // loop variable is registered here.
    if (m_ == 0 && foGlobalis_.count(u.cv->Azon)) globalok_.insert(v);
    const bool egesz = u.Fajta == TUtFajta::ForEgesz;
    const bool konstLepes = le->Fajta == TExpFajta::Egesz;
    const int lepes = konstLepes ? std::stoi(le->Szoveg) : 0;
    const int melyseg = u.Melyseg;
    // Keeps the header's position for Allando, which scans the body from there, while i moves on
    // to the first statement of the body.
    const size_t fej = i++;
    if (!py_) {
      // With a literal step the direction is known now: from 10 down to 1 by -2 gives for (i = 10;
      // i >= 1; i -= 2).
      std::string fel = konstLepes ? (lepes > 0 ? v + " <= " : v + " >= ") + Zar(K(*ve), pHas_ + 1) : "";
      std::string lep = konstLepes ? (lepes == 1 ? "++" + v : lepes == -1 ? "--" + v
                                                                : v + (lepes > 0 ? " += " : " -= ") +
                                                                      std::to_string(lepes > 0 ? lepes : -lepes))
                                   : "";
      // C++ evaluates the loop condition on each pass, so an end value that may change is stored
      // first. The extra braces give veg and lepes a scope of their own, and nested loops can
      // reuse the names. Both are reserved in kFoglaltNevek, so no variable of the user collides
      // with them.
      if (!konstLepes || !Allando(*ve, fej)) {
        // The end value and the step are evaluated once, on entry.
        Sor(d, "{");
        Sor(d + 1, std::string(egesz ? "const int" : "const double") + " veg = " + Atalakitva(*ve, egesz ? tsEgesz : tsValos) + ";");
        if (!konstLepes) Sor(d + 1, std::string(egesz ? "const int" : "const double") + " lepes = " + E(*le) + ";");
        // The sign of a computed step is known only when the program runs, so the condition tests
        // both directions.
        fel = konstLepes ? v + (lepes > 0 ? " <= veg" : " >= veg") : "(lepes >= 0 ? " + v + " <= veg : " + v + " >= veg)";
        if (!konstLepes) lep = v + " += lepes";
        Sor(d + 1, "for (" + v + " = " + Atalakitva(*ke, egesz ? tsEgesz : tsValos) + "; " + fel + "; " + lep + ") {");
        Blokk(i, melyseg + 1, d + 2);
        Sor(d + 1, "}");
        Sor(d, "}");
        return;
      }
      Sor(d, "for (" + v + " = " + Atalakitva(*ke, egesz ? tsEgesz : tsValos) + "; " + fel + "; " + lep + ") {");
      Blokk(i, melyseg + 1, d + 1);
      Sor(d, "}");
      return;
    }
    // Python: range when the loop variable is not read after the loop.
    if (egesz && konstLepes && !HasznaltUtana(u)) {
      std::string veg;
      // The pseudocode includes the end value and range does not, so it moves one further in the
      // step's direction: 1 to 10 gives range(1, 11), and 10 down to 1 gives range(10, 0, -1).
      if (ve->Fajta == TExpFajta::Egesz) veg = std::to_string(std::stoi(ve->Szoveg) + (lepes > 0 ? 1 : -1));
      else veg = Zar(K(*ve), pAdd + 1) + (lepes > 0 ? " + 1" : " - 1");
      std::string r = "range(" + E(*ke) + ", " + veg + (lepes == 1 ? "" : ", " + std::to_string(lepes)) + ")";
      if (E(*ke) == "0" && lepes == 1) r = "range(" + veg + ")";
      Sor(d, "for " + v + " in " + r + ":");
      Blokk(i, melyseg + 1, d + 1);
      return;
    }
    // Otherwise the loop as the pseudocode runs it: the variable keeps the first value that failed.
    Sor(d, v + " = " + Atalakitva(*ke, egesz ? tsEgesz : tsValos));
    std::string veg = E(*ve), lep = E(*le);
    // The while condition is evaluated on each pass, so an end value that may change is saved on
    // entry. The saved name begins with the loop variable, which keeps nested loops over different
    // variables apart.
    if (!Allando(*ve, fej)) {
      Sor(d, v + "_veg = " + veg);
      veg = v + "_veg";
    }
    if (!konstLepes) {
      Sor(d, v + "_lepes = " + lep);
      lep = v + "_lepes";
    }
    std::string fel = konstLepes ? v + (lepes > 0 ? " <= " : " >= ") + veg
                                 : "(" + v + " <= " + veg + " if " + lep + " >= 0 else " + v + " >= " + veg + ")";
    Sor(d, "while " + fel + ":");
    Blokk(i, melyseg + 1, d + 1);
    // The step is the last line of the body. A literal negative step is written as a subtraction,
    // -2 giving i -= 2.
    if (konstLepes && lepes < 0) Sor(d + 1, v + " -= " + std::to_string(-lepes));
    else Sor(d + 1, v + " += " + lep);
  }
  // The end value cannot change while the loop of statement fej runs: a
  // literal, a constant, or a variable that no statement of the body assigns
  // or reads into, in a body that calls no subroutine.
  bool Allando(const TExpKif& k, size_t fej) {
    if (k.Fajta == TExpFajta::Egesz || k.Fajta == TExpFajta::Valos || k.Fajta == TExpFajta::Konstans) return true;
    if (k.Fajta != TExpFajta::Valtozo) return false;
    // The body consists of the statements after the header that are deeper than it.
    for (size_t j = fej + 1; j < ut_.size() && ut_[j]->Melyseg > ut_[fej]->Melyseg; ++j) {
      const TUtasitas* x = ut_[j];
      if (Ez<TEljarasHivasUtasitas>(x)) return false;
      for (const std::string& s : Szovegek(*x)) {
        // A search by text: an assignment that merely reads the variable counts as a change too.
        // The error is on the cautious side and costs just a stored copy of the end value.
        if (Tartalmaz(s, k.Szoveg) && (Ez<TErtekadoUtasitas>(x) || Ez<TBeolvasoUtasitas>(x))) return false;
        // A function may assign a main-program variable, so the name of any subroutine in the body
        // makes the end value uncertain.
        for (int m = 0; m < p_.Program.Szubrutinok.Count(); ++m)
          if (Tartalmaz(s, p_.Program.Szubrutinok.Kulcs(m))) return false;
      }
    }
    return true;
  }
  // Whether the loop variable of u is read by a statement of the module outside a for over it.
  bool HasznaltUtana(const TForUtasitas& u) {
    const std::string& v = u.cv->Azon;
    // A variable shared with subroutines may be read from there, which this scan of one module
    // would not see, so it counts as used.
    if (m_ == 0 && foGlobalis_.count(v)) return true;
    int kulsoMelyseg = -1;  // inside a for over v while >= 0
    for (const TUtasitas* x : ut_) {
      // Statements inside a loop over the same variable are passed over, because that loop sets
      // the variable itself. The stretch ends at the first statement no deeper than the loop's
      // header. A mention before the loop counts as well; that merely selects the longer while
      // form.
      if (kulsoMelyseg >= 0 && x->Melyseg <= kulsoMelyseg) kulsoMelyseg = -1;
      if (kulsoMelyseg >= 0) continue;
      if (auto f = Mint<TForUtasitas>(x); f && f->cv == u.cv) {
        kulsoMelyseg = x->Melyseg;
        continue;
      }
      for (const std::string& s : Szovegek(*x))
        if (Tartalmaz(s, v)) return true;
    }
    return false;
  }
  static bool Tartalmaz(const std::string& s, const std::string& azon) {
    for (size_t i = s.find(azon); i != std::string::npos; i = s.find(azon, i + 1)) {
      const bool bal = i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_');
      const size_t j = i + azon.size();
      const bool jobb = j >= s.size() || !(std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_');
      if (bal && jobb) return true;
    }
    return false;
  }
  static std::vector<std::string> Szovegek(const TUtasitas& u) {
    // The expression texts of a statement, on which the searches in Hasznalt, Allando,
    // HasznaltUtana and FoGlobalisok rest. A kind that matches no branch gives an empty list, and
    // names in it stay invisible to them.
    std::vector<std::string> s;
    if (auto a = Mint<TErtekadoUtasitas>(&u)) {
      s.push_back(a->KifRek.Kifejezes);
      for (auto& r : a->ValtHiv) s.push_back(r.Kifejezes);
      if (a->RekordErtekadas) s.push_back(a->RekordValtHiv.Kifejezes);
    } else if (auto b = Mint<TBeolvasoUtasitas>(&u)) {
      for (auto& r : b->ValtHiv) s.push_back(r.Kifejezes);
    } else if (auto k = Mint<TKiiroUtasitas>(&u)) {
      for (auto& r : k->KifRekTomb) s.push_back(r.Kifejezes);
    } else if (auto f = Mint<TForUtasitas>(&u)) {
      for (auto& r : f->KifRekTomb) s.push_back(r.Kifejezes);
    } else if (auto c = Mint<TFeltetelesUtasitas>(&u)) {
      s.push_back(c->FeltRek.Kifejezes);
    } else if (auto e = Mint<TEljarasHivasUtasitas>(&u)) {
      for (auto& r : e->AktPar) s.push_back(r.Kifejezes);
    } else if (auto r = Mint<TReturnUtasitas>(&u)) {
      s.push_back(r->KifRek.Kifejezes);
    } else if (auto q = Mint<TRandomSeedUtasitas>(&u)) {
      s.push_back(q->KifRek.Kifejezes);
    }
    return s;
  }

  void EljarasHivas(const TEljarasHivasUtasitas& u, int d) {
    // Opening and closing become methods of the file object. The first parameter is the file
    // variable and the other two are passed to nyit as strings.
    if (u.Fajta == TUtFajta::Nyit || u.Fajta == TUtFajta::Zar) {
      const std::string f = FajlNev(u.AktPar[0].Kifejezes);
      if (u.Fajta == TUtFajta::Zar) Sor(d, f + ".zar()" + (py_ ? "" : ";"));
      else Sor(d, f + ".nyit(" + Szoveg0(*Kif(u.AktPar[1].Kifejezes)) + ", " + Szoveg0(*Kif(u.AktPar[2].Kifejezes)) + ")" +
                    (py_ ? "" : ";"));
      return;
    }
    if (u.Fajta != TUtFajta::EljarasHivas) throw TNemForditható{"a típusos fájlok exportálása még nem készült el"};
    const int k = p_.Program.Szubrutinok.IndexOf(u.szAzon);
    const TSzubrutinFejUtasitas* f = p_.Program.SzubrutinFejUtasitas(k + 1);
    const std::vector<PKif> arg = Kifejezesek(u.AktPar);
    std::string hivas = Hivas(u.szAzon, arg);
    if (!py_) {
      Sor(d, hivas + ";");
      return;
    }
    // Output parameters come back as the return value, in the order of the parameters: a call of
    // CSERE with A and B gives a, b = csere(a, b). Files are left out because the object itself
    // was passed. Szubrutin leaves them out of its return line too, and the two must agree.
    std::vector<std::string> kimenok;
    for (size_t j = 0; f && j < f->FormParOut.size() && j < arg.size(); ++j)
      if (f->FormParOut[j] && arg[j]->Tipus.Ssz != tsSzovFajl) {
        Globalis(*arg[j]);
        kimenok.push_back(E(*arg[j]));
      }
    std::string bal;
    for (size_t j = 0; j < kimenok.size(); ++j) bal += (j ? ", " : "") + kimenok[j];
    Sor(d, bal.empty() ? hivas : bal + " = " + hivas);
  }

  void Utasitas(size_t& i, int d) {
    // Writes the statement at i and moves i past it, together with its body and, for an if, its
    // further branches. Source comments up to the statement's line are written first.
    const TUtasitas* u = ut_[i];
    MegjegyzesekIg(d, u->Sor);
    const int melyseg = u->Melyseg;
    if (auto a = Mint<TErtekadoUtasitas>(u)) {
      Ertekadas(*a, d);
      ++i;
    } else if (auto fb = Mint<TSzovFajlBeolvasoUtasitas>(u)) {
      FajlBeolvasas(*fb, d);
      ++i;
    } else if (auto fk = Mint<TSzovFajlKiiroUtasitas>(u)) {
      FajlKiiras(*fk, d);
      ++i;
    } else if (Ez<TTipFajlBeolvasoUtasitas>(u) || Ez<TTipFajlKiiroUtasitas>(u)) {
      throw TNemForditható{"a típusos fájlok exportálása még nem készült el"};
    } else if (Ez<TIrUtasitas>(u) || Ez<TKiirasUtasitas>(u)) {
      // Both kinds are read here as a TKiiroUtasitas, so this test has to stand ahead of the
      // general output branch, which could otherwise take them.
      const auto* k = static_cast<const TKiiroUtasitas*>(u);
      const std::string s = Vesszovel(Kifejezesek(k->KifRekTomb));
      Kepernyo();
      Sor(d, std::string(Ez<TIrUtasitas>(u) ? "ir(" : "kiiras(") + s + ")" + (py_ ? "" : ";"));
      ++i;
    } else if (auto sz = Mint<TSzinIndexAllitoUtasitas>(u)) {
      Kepernyo();
      Sor(d, "karszin(" + E(*Kif(sz->KifRek.Kifejezes)) + ")" + (py_ ? "" : ";"));
      ++i;
    } else if (auto n = Mint<TSzinAllitoUtasitas>(u)) {
      Kepernyo();
      Sor(d, std::string(n->Normal ? "normalir()" : "inverzir()") + (py_ ? "" : ";"));
      ++i;
    } else if (Ez<TKepernyoTorlesUtasitas>(u)) {
      Kepernyo();
      Sor(d, py_ ? "keptorles()" : "keptorles();");
      ++i;
    } else if (Ez<TVarakozasUtasitas>(u)) {
      Billentyu();
      Sor(d, py_ ? "varakozas()" : "varakozas();");
      ++i;
    } else if (auto b = Mint<TBeolvasoUtasitas>(u)) {
      Beolvasas(*b, d);
      ++i;
    } else if (auto k = Mint<TKiiroUtasitas>(u)) {
      Kiiras(*k, d);
      ++i;
    } else if (auto f = Mint<TForUtasitas>(u)) {
      For(*f, i, d);
    } else if (Ez<TIfUtasitas>(u)) {
      // if, then its else-if and else members at the same depth.
      bool elso = true;
      // The branches are separate list members at the same depth. Only the first pass accepts an
      // if, so a second if right after the chain ends the loop and becomes a statement of its own.
      while (i < ut_.size() && ut_[i]->Melyseg == melyseg &&
             (elso ? Ez<TIfUtasitas>(ut_[i]) : (Ez<TElseIfUtasitas>(ut_[i]) || Ez<TElseUtasitas>(ut_[i])))) {
        const TUtasitas* x = ut_[i];
        if (!elso) MegjegyzesekIg(d, x->Sor);
        if (Ez<TElseUtasitas>(x)) Sor(d, py_ ? "else:" : "} else {");
        else {
          std::string c = Feltetel(static_cast<const TFeltetelesUtasitas*>(x)->FeltRek.Kifejezes);
          if (py_) Sor(d, (elso ? "if " : "elif ") + c + ":");
          else Sor(d, std::string(elso ? "if (" : "} else if (") + c + ") {");
        }
        ++i;
        Blokk(i, melyseg + 1, d + 1);
        elso = false;
        if (Ez<TElseUtasitas>(x)) break;
      }
      if (!py_) Sor(d, "}");
    } else if (auto w = Mint<TWhileUtasitas>(u)) {
      std::string c = Feltetel(w->FeltRek.Kifejezes);
      Sor(d, py_ ? "while " + c + ":" : "while (" + c + ") {");
      ++i;
      Blokk(i, melyseg + 1, d + 1);
      if (!py_) Sor(d, "}");
    } else if (Ez<TRepeatUtasitas>(u)) {
      Sor(d, py_ ? "while True:" : "do {");
      ++i;
      Blokk(i, melyseg + 1, d + 1);
      // The body ended at the first shallower statement, and that has to be the matching until.
      if (i >= ut_.size() || !Ez<TUntilUtasitas>(ut_[i])) throw TNemForditható{"repeat until nélkül"};
      MegjegyzesekIg(d + 1, ut_[i]->Sor);
      PKif c = Kif(static_cast<const TUntilUtasitas*>(ut_[i])->FeltRek.Kifejezes);
      if (py_) {
        // Python has no loop that tests at the end, so an endless loop leaves through a break in
        // its last lines. C++ repeats while the condition is false: until A>5 gives while (!(a >
        // 5)).
        Sor(d + 1, "if " + E(*c) + ":");
        Sor(d + 2, "break");
      } else {
        Sor(d, "} while (!" + Zar(K(*c), pElojel) + ");");
      }
      ++i;
    } else if (auto e = Mint<TEljarasHivasUtasitas>(u)) {
      EljarasHivas(*e, d);
      ++i;
    } else if (auto r = Mint<TReturnUtasitas>(u)) {
      PKif k = Kif(r->KifRek.Kifejezes);
      KiemelesKezdes({k.get()});
      // The value is converted to the function's declared result type, so an integer returned from
      // a real function becomes real.
      Sor(d, "return " + Atalakitva(*k, eredmenyTip_) + (py_ ? "" : ";"));
      ++i;
    } else if (auto q = Mint<TRandomSeedUtasitas>(u)) {
      veletlen_ = true;
      PKif k = Kif(q->KifRek.Kifejezes);
      kell_.insert("random");
      Sor(d, py_ ? "randomseed(" + E(*k) + ")" : "veletlen_generator.seed(static_cast<unsigned>(" + E(*k) + "));");
      ++i;
    } else if (Ez<TSzubrutinFejUtasitas>(u)) {
      ++i;
    } else {
      throw TNemForditható{"ismeretlen utasítás"};
    }
  }
  // The terminal stand-in of the 40x80 screen, and the keyboard functions.
  void Kepernyo() {
    kell_.insert("kepernyo");
    kell_.insert("kiirhato");
  }
  void Billentyu() {
    // The keyboard code is always requested together with the input and set helpers and the Python
    // os module.
    kell_.insert("billentyu");
    kell_.insert("be");
    kell_.insert("halmaz");
    import_.insert("os");
  }
  std::string Feltetel(const std::string& s) { return E(*Kif(s)); }

  // ---- modules ----------------------------------------------------------------------
  struct TValtozoSor {
    std::string Azon, Funkcio, Jelleg;
  };
  std::vector<TValtozoSor> Tablazat(int m) const {
    std::vector<TValtozoSor> ki;
    const TTablazat& t = p_.Forras.Modulok[m].Tablazat;
    // Row 0 and rows without an identifier are skipped. The identifier is converted to internal
    // codes so that it can be compared with the names of the checked program; the other cells stay
    // in UTF-8, ready to be written out.
    for (int r = 1; r < t.RowCount(); ++r)
      if (!t.Cella(r, toAzonosito).empty())
        ki.push_back({Utf8ToBelso(t.Cella(r, toAzonosito)), t.Cella(r, toFunkcio), t.Cella(r, toJelleg)});
    return ki;
  }
  std::string Funkcio(int m, const std::string& azon) const {
    for (auto& s : Tablazat(m))
      if (AzonosKulcs(s.Azon, azon)) return s.Funkcio;
    return {};
  }
  static const char* PythonTipusNev(int t) {
    switch (t) {
      case tsEgesz: return "egész";
      case tsValos: return "valós";
      case tsKarakter: return "karakter";
      case tsLogikai: return "logikai";
      case tsEgeszhalmaz: return "egészhalmaz";
      case tsKarakterhalmaz: return "karakterhalmaz";
      case tsRovidSztring: return "rövid sztring";
      default: return "sztring";
    }
  }
  // Whether azon is (the root of) an actual parameter of an output parameter in module m.
  bool KimenoParameterben(int m, const std::string& azon) const {
    for (const TUtasitas* x : Utasitasok(m)) {
      const auto* e = Mint<TEljarasHivasUtasitas>(x);
      if (!e || e->Fajta != TUtFajta::EljarasHivas) continue;
      const TSzubrutinFejUtasitas* f = p_.Program.SzubrutinFejUtasitas(p_.Program.Szubrutinok.IndexOf(e->szAzon) + 1);
      for (size_t j = 0; f && j < e->AktPar.size() && j < f->FormParOut.size(); ++j)
        if (f->FormParOut[j] && AzonosKulcs(e->AktPar[j].Kifejezes, azon)) return true;
    }
    return false;
  }
  bool Hasznalt(int m, const std::string& azon) const {
    for (const TUtasitas* x : Utasitasok(m))
      for (const std::string& s : Szovegek(*x))
        if (Tartalmaz(s, azon)) return true;
    if (m == 0) return foGlobalis_.count(azon) > 0;
    return false;
  }
  // Gives a complete line, or an empty text when nothing is to be written. The role from the
  // variable table becomes a comment: C++ appends it to the declaration, while a simple Python
  // variable leaves just a line such as # n: role (egész).
  std::string Deklaracio(const TValtozo& v, int m, int d) {
    // A variable the code never names is left out (C++ would warn of it).
    if (!Hasznalt(m, v.Azon)) return {};
    const TExpTipus t{v.Tipus->AlapTipSsz, v.Tipus->TipusLeiras};
    const std::string f = Funkcio(m, v.Azon);
    const std::string megj = f.empty() ? "" : std::string(py_ ? "  # " : "  // ") + f;
    if (py_) {
      // Python needs no declaration of a simple variable: its role stays as a comment.
      // One handed to an output parameter is passed in too, so it gets its zero value.
      if (t.Ssz != tsTomb && t.Ssz != tsRekord && t.Ssz != tsSzovFajl && !KimenoParameterben(m, v.Azon)) {
        if (f.empty()) return {};
        return Behuz(d) + "# " + Kisbetus(v.Azon) + ": " + f + " (" + PythonTipusNev(t.Ssz) + ")\n";
      }
      return Behuz(d) + Kisbetus(v.Azon) + " = " + Kezdoertek(t, false) + megj + "\n";
    }
    return Behuz(d) + TipusNev(t) + " " + Kisbetus(v.Azon) + Kezdoertek(t, false) + ";" + megj + "\n";
  }

  std::vector<const TUtasitas*> Utasitasok(int m) const {
    std::vector<const TUtasitas*> ut;
    const auto& l = p_.Program.Modulok[m].Utasitasok;
    for (int i = 0; i < l.Count(); ++i) ut.push_back(l.Obj(i));
    return ut;
  }

  // A subroutine: its header, its own variables, its body.
  std::string Szubrutin(int m) {
    // Everything that belongs to one module is set again before an expression is read. Left-over
    // global names would end up in the global statement of the wrong function.
    NevekModulra(m);
    ut_ = Utasitasok(m);
    megjSor_ = 0;
    globalok_.clear();
    const TSzubrutinFejUtasitas* f = p_.Program.SzubrutinFejUtasitas(m);
    if (!f) throw TNemForditható{"hibás fejsor"};
    eredmenyTip_ = f->Eljaras ? 0 : f->FgvErtTip;
    // The parameters are also among the module's variables. This set keeps them from being
    // declared a second time as locals.
    std::set<const TValtozo*> parameterek(f->FormPar.begin(), f->FormPar.end());
    // Input arrays and records the body changes are copied first: the pseudocode passes them by value.
    std::set<std::string> valtoztatott;
    for (const TUtasitas* x : ut_) {
      std::vector<std::string> celok;
      if (auto a = Mint<TErtekadoUtasitas>(x))
        for (auto& r : a->ValtHiv) celok.push_back(r.Kifejezes);
      if (auto b = Mint<TBeolvasoUtasitas>(x))
        for (auto& r : b->ValtHiv) celok.push_back(r.Kifejezes);
      if (auto e = Mint<TEljarasHivasUtasitas>(x)) {
        const int k = p_.Program.Szubrutinok.IndexOf(e->szAzon);
        const TSzubrutinFejUtasitas* g = p_.Program.SzubrutinFejUtasitas(k + 1);
        for (size_t j = 0; g && j < e->AktPar.size() && j < g->FormParOut.size(); ++j)
          if (g->FormParOut[j]) celok.push_back(e->AktPar[j].Kifejezes);
      }
      for (auto& c : celok) {
        // Cuts a target down to the variable at its root: A[I].X gives A, since the bracket is the
        // first character that cannot belong to a name.
        size_t j = 0;
        while (j < c.size() && (std::isalnum(static_cast<unsigned char>(c[j])) || c[j] == '_')) ++j;
        valtoztatott.insert(c.substr(0, j));
      }
    }
    std::string fej, masolatok;
    std::vector<std::string> kimenok;
    for (size_t j = 0; j < f->FormPar.size(); ++j) {
      const TValtozo* v = f->FormPar[j];
      const TExpTipus t{v->Tipus->AlapTipSsz, v->Tipus->TipusLeiras};
      const bool ki = f->FormParOut[j];
      const bool osszetett = t.Ssz == tsTomb || t.Ssz == tsRekord;
      const std::string n = Kisbetus(v->Azon);
      if (py_) {
        fej += (j ? ", " : "") + n;
        // An output parameter is never copied, because its changes are meant to reach the caller.
        // An array or record passed by value is copied only if the body changes it, as Python
        // passes the object itself.
        if (ki && t.Ssz != tsSzovFajl) kimenok.push_back(n);
        else if (osszetett && valtoztatott.count(v->Azon)) {
          import_.insert("copy");
          masolatok += Behuz(1) + n + " = copy.deepcopy(" + n + ")  # érték szerinti paraméter\n";
        }
      } else {
        // Outputs become references (int& n), unchanged arrays, records and strings constant
        // references (const std::string& s), and the rest are passed by value. A large value that
        // the body changes falls into the last group, and C++ copies it.
        std::string tn = TipusNev(t);
        // A file is the caller's own: always a reference.
        if (ki || t.Ssz == tsSzovFajl) fej += (j ? ", " : "") + tn + "& " + n;
        else if ((osszetett || t.Ssz == tsSztring || t.Ssz == tsRovidSztring) && !valtoztatott.count(v->Azon))
          fej += (j ? ", " : "") + std::string("const ") + tn + "& " + n;
        else fej += (j ? ", " : "") + tn + " " + n;
      }
    }
    std::string lok;
    for (int j = 0; j < p_.Program.Modulok[m].Valtozok.Count(); ++j) {
      const TValtozo* v = p_.Program.Modulok[m].Valtozok.Obj(j);
      if (!v || !v->Tipus || parameterek.count(v)) continue;
      lok += Deklaracio(*v, m, 1);
    }
    ki_.clear();
    // The header is statement 0; the body follows at the same depth.
    megjSor_ = f->Sor + 1;
    size_t i = 1;
    Blokk(i, 0, 1);
    if (i < ut_.size()) throw TNemForditható{"a szubrutin törzse nem követhető"};
    // Writes the comments that follow the last statement, down to the end of the module's source.
    MegjegyzesekIg(1, static_cast<int>(p_.Forras.Modulok[m].Kod.size()) - 1);
    std::string torzs = ki_;
    const std::string nev = Kisbetus(f->szAzon);
    std::string ki;
    const std::string leiras = p_.Forras.Modulok[m].Kod.empty() ? "" : p_.Forras.Modulok[m].Kod[0];
    if (py_) {
      ki = "def " + nev + "(" + fej + "):\n";
      // The names became known while the body was translated, yet Python wants the statement
      // before their first use. The function is therefore put together after its body is finished.
      if (!globalok_.empty()) {
        std::string g;
        for (auto& x : globalok_) g += (g.empty() ? "" : ", ") + x;
        ki += Behuz(1) + "global " + g + "\n";
      }
      ki += masolatok + lok + torzs;
      // Hands the output parameters back at the end of the body, in the order in which
      // EljarasHivas unpacks them.
      if (!kimenok.empty()) {
        std::string r;
        for (auto& x : kimenok) r += (r.empty() ? "" : ", ") + x;
        ki += Behuz(1) + "return " + r + "\n";
      }
      return ki + "\n\n";
    }
    const std::string ert = f->Eljaras ? "void" : TipusNev(TExpTipus{f->FgvErtTip, {}});
    // With all prototypes ahead of the definitions, C++ subroutines can call one another whatever
    // their order.
    prototipusok_ += ert + " " + nev + "(" + fej + ");\n";
    return ert + " " + nev + "(" + fej + ") {\n" + lok + torzs + "}\n\n";
  }

  std::string Fo() {
    NevekModulra(0);
    ut_ = Utasitasok(0);
    megjSor_ = 0;
    globalok_.clear();
    eredmenyTip_ = 0;
    std::string lok;
    for (int j = 0; j < p_.Program.Fo().Valtozok.Count(); ++j) {
      const TValtozo* v = p_.Program.Fo().Valtozok.Obj(j);
      // Variables that subroutines share are left out here, because Iras declares them at the top
      // of the file.
      if (!v || !v->Tipus || foGlobalis_.count(v->Azon)) continue;
      lok += Deklaracio(*v, 0, 1);
    }
    ki_.clear();
    size_t i = 0;
    Blokk(i, 0, 1);
    if (i < ut_.size()) throw TNemForditható{"a főprogram nem követhető"};
    MegjegyzesekIg(1, static_cast<int>(p_.Forras.Modulok[0].Kod.size()) - 1);
    // The Python main program is a function too, so it needs a global statement for the shared
    // variables it assigns.
    if (py_) {
      std::string g;
      for (auto& x : globalok_) g += (g.empty() ? "" : ", ") + x;
      return "def main():\n" + (g.empty() ? "" : Behuz(1) + "global " + g + "\n") + lok + ki_ + "\n\n";
    }
    return "int main() {\n" + lok + ki_ + "    return 0;\n}\n";
  }

  // Main-program variables a subroutine uses live at the top of the file.
  void FoGlobalisok() {
    for (int m = 1; m < p_.ModulDb(); ++m)
      for (const TUtasitas* x : Utasitasok(m))
        for (const std::string& s : Szovegek(*x))
          for (int j = 0; j < p_.Program.Fo().Valtozok.Count(); ++j) {
            const std::string& a = p_.Program.Fo().Valtozok.Kulcs(j);
            // A variable of the same name in the subroutine hides the main one, so such a mention
            // does not count.
            if (!p_.Program.Modulok[m].Valtozok.Tartalmaz(a) && Tartalmaz(s, a)) foGlobalis_.insert(a);
          }
  }

  std::string Konstansok() {
    std::string ki;
    const auto& l = p_.Program.Konstansok;
    for (int j = 0; j < l.Count(); ++j) {
      const TKonstans* k = l.Obj(j);
      if (!k) continue;
      // The first kKulcsKonstansDb entries are written only if a lookup noted them. This works
      // because the constants are produced after the code that uses them has been translated.
      if (j < kKulcsKonstansDb && !kulcsok_.count(k->Azon)) continue;
      const int t = k->TipSsz();
      if (t == tsTomb) {
        ki += Tombkonstans(*k);
        continue;
      }
      PKif e = Kif(k->KifErt);
      std::string tn;
      if (!py_) {
        tn = t == tsEgesz ? "constexpr int" : t == tsValos ? "constexpr double" : t == tsKarakter ? "constexpr char"
             : t == tsLogikai ? "constexpr bool" : t == tsSztring ? "const std::string" : "const Halmaz";
      }
      ki += py_ ? k->Azon + " = " + E(*e) + "\n" : tn + " " + k->Azon + " = " + E(*e) + ";\n";
    }
    return ki;
  }

  // An array constant; index 0 (and row 0) holds a placeholder, so the
  // pseudocode's 1-based indices stay.
  std::string Tombkonstans(const TKonstans& k) {
    const TExpTipus elem = nevek_.KonstansElem(k.Azon);
    // Splits a bracketed list at its outer commas, dropping the first and last character.
    // "(1,2,3)" gives three numbers; "((1,2),(3,4))" gives the rows "(1,2)" and "(3,4)", because
    // commas at a deeper level do not split.
    auto darabol = [](const std::string& s) {
      std::vector<std::string> r;
      int mely = 0;
      bool idezet = false;
      std::string akt;
      for (size_t i = 1; i + 1 < s.size(); ++i) {
        const char c = s[i];
        // CHR(1) encloses strings in the prepared text, so commas and brackets between two of them
        // belong to the string.
        if (c == '\x01') idezet = !idezet;
        if (!idezet && (c == '(' || c == '[')) ++mely;
        if (!idezet && (c == ')' || c == ']')) --mely;
        if (!idezet && mely == 0 && c == ',') {
          r.push_back(akt);
          akt.clear();
        } else akt += c;
      }
      r.push_back(akt);
      return r;
    };
    // Kezdoertek gives C++ an initializer with an equals sign, which cannot stand inside a list,
    // so the C++ placeholder is chosen here.
    const std::string nulla = py_ ? Kezdoertek(elem, false) : (elem.Ssz == tsValos ? "0.0" : elem.Ssz == tsKarakter ? "' '" : elem.Ssz == tsSztring ? "\"\"" : elem.Ssz == tsLogikai ? "false" : "0");
    // Translates one row and reports its length without the placeholder. For integers "(1,2,3)"
    // gives {0, 1, 2, 3} with db = 3, hence the n + 1 in the array type. Elements are converted to
    // the declared type, so a 1 among reals becomes 1.0.
    auto sor = [&](const std::string& s, size_t& db) {
      std::vector<std::string> e = darabol(s);
      db = e.size();
      std::string r = (py_ ? "[" : "{") + nulla;
      for (auto& x : e) r += ", " + Atalakitva(*Kif(x), elem.Ssz);
      return r + (py_ ? "]" : "}");
    };
    size_t n = 0, m = 0;
    const bool ketdim = k.KifErt.rfind("((", 0) == 0;
    std::string ertek, tipus;
    if (!ketdim) {
      ertek = sor(k.KifErt, n);
      tipus = "std::array<" + TipusNev(elem) + ", " + std::to_string(n + 1) + ">";
    } else {
      std::vector<std::string> sorok = darabol(k.KifErt);
      std::string ures = sor(sorok[0], m);
      // Opens the outer list with an unused row 0. The rows (1,2) and (3,4) give [None, [0, 1, 2],
      // [0, 3, 4]] in Python; C++ has an empty row in the place of None.
      ertek = py_ ? "[None" : "{{}";
      for (auto& x : sorok) ertek += ", " + sor(x, m);
      ertek += py_ ? "]" : "}";
      tipus = "std::array<std::array<" + TipusNev(elem) + ", " + std::to_string(m + 1) + ">, " +
              std::to_string(sorok.size() + 1) + ">";
    }
    return py_ ? k.Azon + " = " + ertek + "\n" : "const " + tipus + " " + k.Azon + " = {" + ertek + "};\n";
  }

  const TProjekt& p_;
  bool py_;
  // Initialized from py_, so these must stay declared after it: members are initialized in the
  // order of declaration, not in the order of the constructor's list.
  const int pHas_, pBitVagy_, pBitEs_;
  TExpNevek nevek_;
  int m_ = 0;
  // The statements of the current module; the pointers are borrowed from the project and not
  // owned.
  std::vector<const TUtasitas*> ut_;
  std::string ki_;
  int megjSor_ = 0;
  int eredmenyTip_ = 0;
  // kell_ holds the helpers to include, import_ the Python modules, globalok_ the target names the
  // current module assigns, foGlobalis_ the shared main variables in their pseudocode spelling,
  // kulcsok_ the predefined constants in use, and megj_ the notes waiting for the next Sor. Being
  // sorted sets, they give the same output for the same project.
  std::set<std::string> kell_, import_, globalok_, foGlobalis_, kulcsok_, megj_;
  // From a record's full description to its class name in the target.
  std::map<std::string, std::string> rekordok_;
  std::string rekordDef_, prototipusok_;
  bool veletlen_ = false;
  bool kiemel_ = false;            // own-function calls go to lines of their own
  int kiemeltDb_ = 0;
  std::vector<std::string> kiemelt_;  // those lines, before the statement's
};

std::string TIro::Iras() {
  // Has to come first: translating the bodies already asks foGlobalis_ where a variable lives and
  // whether a loop variable is shared.
  FoGlobalisok();
  std::string szub;
  for (int m = 1; m < p_.ModulDb(); ++m) szub += Szubrutin(m);
  const std::string fo = Fo();
  NevekModulra(0);
  std::string glob;
  for (int j = 0; j < p_.Program.Fo().Valtozok.Count(); ++j) {
    const TValtozo* v = p_.Program.Fo().Valtozok.Obj(j);
    if (v && v->Tipus && foGlobalis_.count(v->Azon)) glob += Deklaracio(*v, 0, 0);
  }
  // Translated after the code but before the headers are put together, because a constant can
  // itself request helpers, such as the set or encoding ones.
  const std::string konst = Konstansok();
  const std::string cim = p_.Forras.AktProjekt;
  std::string ki;
  if (py_) {
    ki = "#!/usr/bin/env python3\n\"\"\"" + cim + ": a Brevio exportálta a pszeudokódból.\"\"\"\n\n";
    std::set<std::string> imp = import_;
    if (kell_.count("be")) imp.insert("sys");
    if (!rekordDef_.empty()) ki += "from dataclasses import dataclass, field\n";
    if (kell_.count("valos")) ki += "from decimal import Context, Decimal, ROUND_HALF_UP\n";
    for (auto& i : imp) ki += "import " + i + "\n";
    ki += "\n\n";
    if (kell_.count("szovegfajl"))
      ki += std::string("FAJL_KODOLAS = \"") + (Utf8Kodolas(p_.Forras.Kodolas) ? "utf-8" : "cp1250") +
            "\"  # az írt szövegfájlok kódolása\n";
    // Python runs the file from top to bottom, so the order of the parts counts: helpers,
    // constants, record classes, then the globals that create instances of them. The functions
    // follow, and main is called at the very end.
    ki += PythonSegedek(kell_, p_.Program.Beall.TizJegyek, p_.Program.Beall.Jelolo(jnNormalalak));
    if (!konst.empty()) ki += konst + "\n";
    ki += rekordDef_;
    if (!glob.empty()) ki += "# A főprogram változói, amelyeket a szubrutinok is látnak.\n" + glob + "\n\n";
    ki += szub + fo + "if __name__ == \"__main__\":\n    main()\n";
    return ki;
  }
  ki = "// " + cim + ": a Brevio exportálta a pszeudokódból.\n";
  ki += "#include <array>\n#include <bitset>\n#include <cerrno>\n#include <climits>\n#include <cmath>\n#include <cstdio>\n"
        "#include <cstdlib>\n#include <cstring>\n#include <cctype>\n#include <filesystem>\n#include <iostream>\n"
        "#include <random>\n#include <string>\n#include <utility>\n";
  if (kell_.count("szovegfajl")) ki += "#include <fstream>\n#include <iterator>\n";
  if (kell_.count("kepernyo") || kell_.count("billentyu")) ki += "#include <algorithm>\n#include <map>\n#include <vector>\n";
  // The keyboard of a terminal is reached through POSIX.
  if (kell_.count("billentyu")) ki += "#include <termios.h>\n#include <unistd.h>\n";
  // Makes the s suffix available that Sztringkent puts on string literals.
  ki += "\n"
        "using namespace std::string_literals;\n\n";
  // These helpers bring in the encoding helper as well. The set has to be complete before
  // CppSegedek reads it.
  for (const char* k : {"ki", "be", "szovegfajl", "kepernyo", "billentyu"})
    if (kell_.count(k)) kell_.insert("kodolas");
  if (kell_.count("szovegfajl"))
    ki += std::string("constexpr bool FAJL_KODOLAS_UTF8 = ") + (Utf8Kodolas(p_.Forras.Kodolas) ? "true" : "false") +
          ";  // az írt szövegfájlok kódolása (különben 1250-es kódlap)\n";
  ki += CppSegedek(kell_, p_.Program.Beall.TizJegyek, p_.Program.Beall.Jelolo(jnNormalalak));
  if (!konst.empty()) ki += konst + "\n";
  ki += rekordDef_;
  if (!glob.empty()) ki += "// A főprogram változói, amelyeket a szubrutinok is látnak.\n" + glob + "\n";
  // Placed after the records, whose names the parameter lists may contain, and before the first
  // function body.
  if (!prototipusok_.empty()) ki += prototipusok_ + "\n";
  ki += szub + fo;
  return ki;
}

}  // namespace

TExportEredmeny KodExportalas(const TProjekt& p, TExportNyelv nyelv) {
  TExportEredmeny e;
  // The writer relies on resolved types and prepared expression texts, so a project that was not
  // checked, or failed the check, is turned away with a message and empty code.
  if (!p.Program.VoltSzintEll || p.Program.VoltSzintHiba) {
    e.Hiba = "A projekt csak hibátlan szintaktikai ellenőrzés után exportálható.";
    return e;
  }
  try {
    TIro iro(p, nyelv);
    // Assigned only when Iras has returned, so after a refusal the result holds the error and no
    // half-finished program.
    e.Kod = iro.Iras();
  } catch (const TNemForditható& n) {
    e.Hiba = "A projekt nem exportálható: " + n.Ok + ".";
  }
  return e;
}
