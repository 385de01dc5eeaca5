/*
 * Reads the text of one expression into a tree of typed TExpKif nodes and offers helpers to walk
 * that tree. The reader is a recursive descent: Teljes starts at Relacio, and the levels go down
 * through Vagy, Es, Nem, Additiv, Multiplikativ and Elojeles to Elemi, which takes literals,
 * names, calls and sets. The levels share the position i_ and the first error hiba_, and a null
 * node carries a failure upwards. Types are worked out from the bottom up, from the operands and
 * the lookups in TExpNevek. The functions before the reader resolve array and record descriptions
 * for its index and field nodes.
 */
#include "exportalas/ExportKifejezes.h"

#include <cctype>

#include "adat/Deklaraciok.h"
#include "adat/Halmaz.h"
#include "adat/Literal.h"
#include "adat/TipusLeiras.h"

// The type number is taken from the resolved description, so the resolving has to come first.
TExpTipus TipusLeirasbol(const TExpNevek& n, const std::string& leiras) {
  TExpTipus t;
  t.Leiras = TipusFeloldas(*n.Dekl, leiras);
  t.Ssz = FeloldottTipusSorszam(t.Leiras);
  return t;
}

// Returns the number of dimensions, or 0 when leiras does not parse as an array. In that case elem
// and the sizes stay untouched, so the caller must initialise them.
int TombElem(const TExpNevek& n, const std::string& leiras, TExpTipus& elem, int& meret1, int& meret2) {
  TTombLeiras t;
  if (!TombTipusElemzes(*n.Dekl, leiras, t).empty()) return 0;
  elem = TipusLeirasbol(n, t.ElemTipus);
  meret1 = t.Meret1;
  meret2 = t.Meret2;
  return t.Dimenzio;
}

// Splits the entries at their first blank into a name and a type description. Entry 0 is skipped,
// an entry without a blank is dropped, and the order of the fields is kept.
std::vector<std::pair<std::string, TExpTipus>> RekordMezoi(const TExpNevek& n, const std::string& leiras) {
  std::vector<std::pair<std::string, TExpTipus>> ki;
  const std::vector<std::string> m = RekordMezok(leiras);
  for (size_t i = 1; i < m.size(); ++i) {
    const size_t b = m[i].find(' ');
    if (b == std::string::npos) continue;
    ki.emplace_back(m[i].substr(0, b), TipusLeirasbol(n, m[i].substr(b + 1)));
  }
  return ki;
}

// A field the record does not have gives a default TExpTipus rather than an error.
TExpTipus MezoTipus(const TExpNevek& n, const std::string& leiras, const std::string& mezo) {
  for (auto& [azon, t] : RekordMezoi(n, leiras))
    if (azon == mezo) return t;
  return {};
}

namespace {

// Stands at both ends of a string literal in the text read. There is no escape for it, so a
// literal ends at the next one.
constexpr char kIdezo = '\x01';

bool Nagybetu(char c) { return c >= 'A' && c <= 'Z'; }
bool AzonKar(char c) { return Nagybetu(c) || (c >= '0' && c <= '9') || c == '_'; }
bool Szamjegy(char c) { return c >= '0' && c <= '9'; }

using PKif = std::unique_ptr<TExpKif>;

PKif Csomo(TExpFajta f, std::string sz = {}) {
  auto k = std::make_unique<TExpKif>();
  k->Fajta = f;
  k->Szoveg = std::move(sz);
  return k;
}

bool Szam(int t) { return t == tsEgesz || t == tsValos; }
// A character counts as text too, which is why adding two characters gives a string in
// Ketoperandusu.
bool Szoveges(int t) { return t == tsKarakter || t == tsSztring || t == tsRovidSztring || t == tsSztringElem; }
bool Halmaz(int t) { return t == tsEgeszhalmaz || t == tsKarakterhalmaz || t == tsUreshalmaz; }

// The standard functions' result types (VAL's is the check's: real).
int StandardTipus(const std::string& f, const std::vector<PKif>& a) {
  // Without arguments t0 is 0, so ABS and SQR are integer only for a first argument known to be an
  // integer, and real otherwise.
  const int t0 = a.empty() ? 0 : a[0]->Tipus.Ssz;
  if (f == "ABS" || f == "SQR") return t0 == tsEgesz ? tsEgesz : tsValos;
  if (f == "EXP" || f == "LOG" || f == "SIN" || f == "COS" || f == "SQRT" || f == "VAL") return tsValos;
  if (f == "RANDOM" || f == "ASC" || f == "LENGTH" || f == "POS" || f == "INT" || f == "ROUND" ||
      f == "POZICIO" || f == "FAJLMERET")
    return tsEgesz;
  if (f == "CHR" || f == "BILLBE" || f == "JELBE") return tsKarakter;
  if (f == "COPY" || f == "JOBBTOLT" || f == "BALTOLT" || f == "JOBBTOLTCH" || f == "BALTOLTCH" || f == "STR" ||
      f == "VSTR")
    return tsSztring;
  if (f == "FAJLVAN" || f == "FAJLVEGE") return tsLogikai;
  return 0;
}

// Decides whether a call becomes a Fuggveny or a SajatFgv node. Keep the names in step with
// StandardTipus: one listed only here would get type 0, and one listed only there would be looked
// up as a function of the program.
bool StandardFuggveny(const std::string& f) {
  static const char* const nevek[] = {"ABS",     "EXP",        "LOG",     "SIN",       "COS",       "SQR",
                                      "SQRT",    "RANDOM",     "ASC",     "CHR",       "STR",       "VAL",
                                      "VSTR",    "INT",        "ROUND",   "LENGTH",    "COPY",      "POS",
                                      "JOBBTOLT", "JOBBTOLTCH", "BALTOLT", "BALTOLTCH", "FAJLVAN",   "FAJLVEGE",
                                      "FAJLMERET", "POZICIO",   "BILLBE",  "JELBE"};
  for (const char* n : nevek)
    if (f == n) return true;
  return false;
}

class TOlvaso {
 public:
  TOlvaso(const std::string& s, const TExpNevek& n) : s_(s), n_(n) {}

  // The whole text must be used up. Some methods record an error and still return a node, so the
  // tree is handed out only when hiba_ is empty.
  PKif Teljes(std::string& hiba) {
    PKif k = Relacio();
    Ures();
    if (k && i_ < s_.size()) Hiba("felesleges rész: " + s_.substr(i_));
    hiba = hiba_;
    return hiba_.empty() ? std::move(k) : nullptr;
  }

 private:
  // Keeps the first error, since later ones tend to follow from it.
  void Hiba(const std::string& h) {
    if (hiba_.empty()) hiba_ = h;
  }
  void Ures() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  // Skips blanks even when the sign does not match, and moves past the sign only on a match, so
  // callers can try several signs in turn.
  bool Jel(std::string_view j) {
    Ures();
    if (s_.compare(i_, j.size(), j) != 0) return false;
    // A word operator stands alone.
    if (Nagybetu(j[0]) && i_ + j.size() < s_.size() && AzonKar(s_[i_ + j.size()])) return false;
    i_ += j.size();
    return true;
  }
  bool Kovetkezo(std::string_view j) {
    const size_t r = i_;
    const bool van = Jel(j);
    i_ = r;
    return van;
  }

  // Builds the node and takes over both operands. The operator alone gives the type of logical,
  // comparing and dividing operations: 7 / 2 is real, 7 DIV 2 an integer. For the rest the
  // operands decide: 7 + 2.5 is real, and an empty set takes the type of the other set.
  PKif Ketoperandusu(std::string op, PKif a, PKif b) {
    if (!a || !b) return nullptr;
    const int ta = a->Tipus.Ssz, tb = b->Tipus.Ssz;
    int t = 0;
    if (op == "AND" || op == "OR") t = tsLogikai;
    else if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=" || op == "IN")
      t = tsLogikai;
    else if (op == "/") t = tsValos;
    else if (op == "DIV" || op == "//" || op == "MOD" || op == "%") t = tsEgesz;
    else if (Szam(ta) && Szam(tb)) t = (ta == tsValos || tb == tsValos) ? tsValos : tsEgesz;
    else if (Szoveges(ta) && Szoveges(tb)) t = tsSztring;
    else if (Halmaz(ta) && Halmaz(tb)) t = ta == tsUreshalmaz ? tb : ta;
    // The node is still built after this error; Teljes discards the tree.
    if (t == 0) Hiba("ismeretlen művelet: " + op);
    auto k = Csomo(TExpFajta::Muvelet, std::move(op));
    k->Tipus.Ssz = t;
    k->Gyerekek.push_back(std::move(a));
    k->Gyerekek.push_back(std::move(b));
    return k;
  }

  // Comparisons bind loosest, so A = B OR C is read as A = (B OR C). The loop groups from the
  // left.
  PKif Relacio() {
    PKif a = Vagy();
    for (;;) {
      // The two-character signs are tried first; otherwise A <= B would match "<" and leave "="
      // where an operand is expected.
      std::string op;
      for (const char* o : {"<>", "<=", ">=", "=", "<", ">", "IN"})
        if (Jel(o)) {
          op = o;
          break;
        }
      if (op.empty()) return a;
      a = Ketoperandusu(op, std::move(a), Vagy());
    }
  }
  PKif Vagy() {
    PKif a = Es();
    while (Jel("OR")) a = Ketoperandusu("OR", std::move(a), Es());
    return a;
  }
  PKif Es() {
    PKif a = Nem();
    while (Jel("AND")) a = Ketoperandusu("AND", std::move(a), Nem());
    return a;
  }
  // NOT binds looser than arithmetic and tighter than AND and the comparisons: NOT A + B is NOT (A
  // + B), but NOT A = B is (NOT A) = B.
  PKif Nem() {
    if (Jel("NOT")) {
      PKif b = Nem();
      if (!b) return nullptr;
      auto k = Csomo(TExpFajta::Nem);
      k->Tipus.Ssz = tsLogikai;
      k->Gyerekek.push_back(std::move(b));
      return k;
    }
    return Additiv();
  }
  // Groups from the left: 10 - 3 - 2 becomes (10 - 3) - 2.
  PKif Additiv() {
    PKif a = Multiplikativ();
    for (;;) {
      if (Jel("+")) a = Ketoperandusu("+", std::move(a), Multiplikativ());
      else if (Jel("-")) a = Ketoperandusu("-", std::move(a), Multiplikativ());
      else return a;
    }
  }
  PKif Multiplikativ() {
    PKif a = Elojeles();
    for (;;) {
      // "//" has to be tried before "/", or it would be read as a real division with its second
      // slash left over.
      std::string op;
      for (const char* o : {"*", "//", "/", "DIV", "MOD", "%"})
        if (Jel(o)) {
          op = o;
          break;
        }
      if (op.empty()) return a;
      a = Ketoperandusu(op, std::move(a), Elojeles());
    }
  }
  PKif Elojeles() {
    Ures();
    if (i_ < s_.size() && (s_[i_] == '-' || s_[i_] == '+')) {
      const std::string jel(1, s_[i_++]);
      PKif b = Elojeles();
      if (!b) return nullptr;
      // A sign and a number literal are one literal.
      if (jel == "-" && (b->Fajta == TExpFajta::Egesz || b->Fajta == TExpFajta::Valos) && b->Szoveg[0] != '-') {
        // The check for a leading minus keeps the text from becoming "--5": in - -5 the inner sign
        // gives the literal -5 and the outer one an Elojel node above it.
        b->Szoveg = "-" + b->Szoveg;
        return b;
      }
      if (jel == "+" && (b->Fajta == TExpFajta::Egesz || b->Fajta == TExpFajta::Valos)) return b;
      auto k = Csomo(TExpFajta::Elojel, jel);
      k->Tipus = b->Tipus;
      k->Gyerekek.push_back(std::move(b));
      return k;
    }
    return Elemi();
  }

  // Reads up to and including zaro. A failed element also gives an empty list, so callers must
  // look at hiba_ to tell it from an empty pair of brackets.
  std::vector<PKif> Lista(char zaro) {
    std::vector<PKif> ki;
    if (Jel(std::string(1, zaro))) return ki;
    for (;;) {
      PKif e = Relacio();
      if (!e) return {};
      ki.push_back(std::move(e));
      if (Jel(",")) continue;
      if (!Jel(std::string(1, zaro))) Hiba(std::string("hiányzó ") + zaro);
      return ki;
    }
  }

  // The "]" closing the "[" before position i (nested brackets counted), or npos.
  size_t ZaroSzogletes(size_t i) const {
    // The opening bracket is already read, hence 1.
    int mely = 1;
    bool idezet = false;
    for (; i < s_.size(); ++i) {
      // Brackets inside a string literal are not counted.
      if (s_[i] == kIdezo) idezet = !idezet;
      if (idezet) continue;
      if (s_[i] == '[') ++mely;
      if (s_[i] == ']' && --mely == 0) return i;
    }
    return std::string::npos;
  }

  // A set whose members are computed: [A], [C, 'x'..D].
  PKif Halmazkifejezes() {
    auto k = Csomo(TExpFajta::HalmazKif);
    if (Jel("]")) {
      k->Tipus.Ssz = tsUreshalmaz;
      return k;
    }
    for (;;) {
      PKif e = Additiv();
      if (!e) return nullptr;
      if (Jel("..")) {
        PKif f = Additiv();
        if (!f) return nullptr;
        auto t = Csomo(TExpFajta::Tartomany);
        // The range takes the type of its lower bound, copied before e is moved away, so the test
        // of the first member below works for ranges too.
        t->Tipus = e->Tipus;
        t->Gyerekek.push_back(std::move(e));
        t->Gyerekek.push_back(std::move(f));
        e = std::move(t);
      }
      // The first member settles the type of the whole set.
      if (k->Tipus.Ssz == 0) k->Tipus.Ssz = e->Tipus.Ssz == tsKarakter ? tsKarakterhalmaz : tsEgeszhalmaz;
      k->Gyerekek.push_back(std::move(e));
      if (Jel(",")) continue;
      if (!Jel("]")) Hiba("hiányzó ]");
      return k;
    }
  }

  PKif Halmazkonstans() {
    // "[" already read: elements and intervals of literals, or else of expressions.
    const size_t veg = ZaroSzogletes(i_);
    if (veg == std::string::npos) {
      Hiba("hiányzó ]");
      return nullptr;
    }
    std::string szoveg = "[";
    // Named constants among the members stand for their values.
    for (size_t j = i_; j < veg;) {
      if (!Nagybetu(s_[j])) {
        szoveg += s_[j++];
        continue;
      }
      size_t v = j;
      while (v < veg && AzonKar(s_[v])) ++v;
      const std::string azon = s_.substr(j, v - j);
      // Without a lookup or a value the name stays in the text as it is.
      const std::string ertek = n_.KonstansErtek ? n_.KonstansErtek(azon) : std::string();
      szoveg += ertek.empty() ? azon : ertek;
      j = v;
    }
    szoveg += "]";
    THalmazKonstans h;
    // i_ still stands just after the "[", so the members can be read again from there as
    // expressions.
    if (!JoHalmazKonstans(szoveg, h)) return Halmazkifejezes();
    i_ = veg + 1;
    auto k = Csomo(TExpFajta::Halmaz);
    k->Tipus.Ssz = h.Tipus;
    const THalmaz& t = h.Tipus == tsKarakterhalmaz ? h.KarHalmaz : h.EgeszHalmaz;
    // Collects runs of neighbouring members. Three or more become an interval, shorter runs single
    // elements: 1, 2, 5, 6, 7 gives Elemek 1 and 2 and the interval 5..7.
    for (int a = 0; a < 256;) {
      if (!t.test(static_cast<size_t>(a))) {
        ++a;
        continue;
      }
      int b = a;
      while (b + 1 < 256 && t.test(static_cast<size_t>(b + 1))) ++b;
      if (b - a >= 2) k->Tartomanyok.emplace_back(a, b);
      else
        for (int x = a; x <= b; ++x) k->Elemek.push_back(x);
      a = b + 1;
    }
    return k;
  }

  PKif Szamliteral() {
    const size_t e = i_;
    bool valos = false;
    while (i_ < s_.size() && Szamjegy(s_[i_])) ++i_;
    // A point followed by another point is left alone, so that 1..5 gives the integer 1 and then
    // "..". A point at the end, as in "2.", makes a real.
    if (i_ + 1 < s_.size() && s_[i_] == '.' && Szamjegy(s_[i_ + 1])) {
      valos = true;
      ++i_;
      while (i_ < s_.size() && Szamjegy(s_[i_])) ++i_;
    } else if (i_ < s_.size() && s_[i_] == '.' && (i_ + 1 == s_.size() || s_[i_ + 1] != '.')) {
      valos = true;
      ++i_;
    }
    if (i_ < s_.size() && (s_[i_] == 'E' || s_[i_] == 'e')) {
      // Looks ahead with j, so an E without digits after it stays unread and the number ends
      // before it.
      size_t j = i_ + 1;
      if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
      if (j < s_.size() && Szamjegy(s_[j])) {
        valos = true;
        i_ = j;
        while (i_ < s_.size() && Szamjegy(s_[i_])) ++i_;
      }
    }
    std::string sz = s_.substr(e, i_ - e);
    int32_t v = 0;
    if (!valos && !EgeszKonvertal(sz, v)) valos = true;  // beyond 32 bits: a real
    auto k = Csomo(valos ? TExpFajta::Valos : TExpFajta::Egesz, sz);
    k->Tipus.Ssz = valos ? tsValos : tsEgesz;
    return k;
  }

  PKif Elemi() {
    Ures();
    if (i_ >= s_.size()) {
      Hiba("hiányzó operandus");
      return nullptr;
    }
    const char c = s_[i_];
    if (c == '(') {
      ++i_;
      // Parentheses leave no node; the shape of the tree alone keeps the grouping.
      PKif k = Relacio();
      if (!Jel(")")) Hiba("hiányzó )");
      return k;
    }
    if (c == '[') {
      ++i_;
      return Halmazkonstans();
    }
    if (c == kIdezo) {
      const size_t veg = s_.find(kIdezo, i_ + 1);
      if (veg == std::string::npos) {
        Hiba("lezáratlan sztring");
        return nullptr;
      }
      auto k = Csomo(TExpFajta::Sztring, s_.substr(i_ + 1, veg - i_ - 1));
      k->Tipus.Ssz = tsSztring;
      i_ = veg + 1;
      return k;
    }
    if (c == '#') {
      size_t j = i_ + 1;
      while (j < s_.size() && Szamjegy(s_[j])) ++j;
      unsigned char kod = 0;
      if (!KarakterKonvertal(s_.substr(i_, j - i_), kod)) {
        Hiba("rossz karakter");
        return nullptr;
      }
      i_ = j;
      auto k = Csomo(TExpFajta::Karakter);
      k->Kod = kod;
      k->Tipus.Ssz = tsKarakter;
      return k;
    }
    if (Szamjegy(c)) return Szamliteral();
    // These words are in small letters, so they must be tested before the check below, which turns
    // away whatever does not start with a capital.
    if (s_.compare(i_, 4, "igaz") == 0 || s_.compare(i_, 5, "hamis") == 0) {
      const bool igaz = s_[i_] == 'i';
      i_ += igaz ? 4 : 5;
      auto k = Csomo(TExpFajta::Logikai);
      k->Kod = igaz;
      k->Tipus.Ssz = tsLogikai;
      return k;
    }
    if (!Nagybetu(c)) {
      Hiba(std::string("ismeretlen jel: ") + c);
      return nullptr;
    }
    size_t j = i_;
    while (j < s_.size() && AzonKar(s_[j])) ++j;
    const std::string azon = s_.substr(i_, j - i_);
    i_ = j;
    // The parenthesis must follow the name without a blank to make a call.
    if (i_ < s_.size() && s_[i_] == '(') {
      ++i_;
      std::vector<PKif> arg;
      // Standard names win: a function of the program with such a name is not looked up.
      const bool sajat = !StandardFuggveny(azon);
      // The file functions name a file variable, the keyboard ones take sets.
      arg = Lista(')');
      if (!hiba_.empty()) return nullptr;
      auto k = Csomo(sajat ? TExpFajta::SajatFgv : TExpFajta::Fuggveny, azon);
      if (sajat) {
        auto t = n_.Fuggveny(azon);
        if (!t) {
          Hiba("ismeretlen függvény: " + azon);
          return nullptr;
        }
        k->Tipus = *t;
      } else {
        k->Tipus.Ssz = StandardTipus(azon, arg);
      }
      k->Gyerekek = std::move(arg);
      return k;
    }
    PKif k;
    // A variable hides a constant of the same name.
    if (auto t = n_.Valtozo(azon)) {
      k = Csomo(TExpFajta::Valtozo, azon);
      k->Tipus = *t;
    } else if (auto kt = n_.Konstans(azon)) {
      k = Csomo(TExpFajta::Konstans, azon);
      k->Tipus = *kt;
    } else {
      Hiba("ismeretlen azonosító: " + azon);
      return nullptr;
    }
    return Kivalasztok(std::move(k));
  }

  // Wraps the tree so far in a new node for each index or field, with the base as child 0: A[1].B
  // becomes Mezo over Index over Valtozo. GyokerValtozo relies on that place.
  PKif Kivalasztok(PKif k) {
    for (;;) {
      if (i_ < s_.size() && s_[i_] == '[') {
        ++i_;
        std::vector<PKif> ind = Lista(']');
        if (!hiba_.empty() || ind.empty()) return nullptr;
        auto x = Csomo(TExpFajta::Index);
        // Copied because k is moved into the new node further down.
        const TExpTipus alap = k->Tipus;
        if (alap.Ssz == tsSztring || alap.Ssz == tsRovidSztring) {
          x->Tipus.Ssz = tsSztringElem;
        } else if (alap.Ssz == tsTomb && k->Fajta == TExpFajta::Konstans) {
          // The element type of a constant array comes from its name, not from a type description.
          x->Tipus = n_.KonstansElem(k->Szoveg);
        } else if (alap.Ssz == tsTomb) {
          int m1 = 0, m2 = 0;
          TombElem(n_, alap.Leiras, x->Tipus, m1, m2);
        } else {
          Hiba("nem indexelhető");
          return nullptr;
        }
        x->Gyerekek.push_back(std::move(k));
        // The indexes follow the base, so A[1,2] has three children: A, 1 and 2.
        for (auto& e : ind) x->Gyerekek.push_back(std::move(e));
        k = std::move(x);
      } else if (i_ + 1 < s_.size() && s_[i_] == '.' && Nagybetu(s_[i_ + 1])) {
        // Steps over the point. The capital required after it keeps the ".." of an interval from
        // being taken for a field.
        size_t j = ++i_;
        while (j < s_.size() && AzonKar(s_[j])) ++j;
        auto x = Csomo(TExpFajta::Mezo, s_.substr(i_, j - i_));
        i_ = j;
        x->Tipus = MezoTipus(n_, k->Tipus.Leiras, x->Szoveg);
        x->Gyerekek.push_back(std::move(k));
        k = std::move(x);
      } else {
        return k;
      }
    }
  }

  // The text and the lookups are held by reference and must outlive the reader. i_ and hiba_ are
  // not reset, so one object reads one text.
  const std::string& s_;
  const TExpNevek& n_;
  size_t i_ = 0;
  std::string hiba_;
};

}  // namespace

// On success hiba is set to empty. KonstansErtek may be unset, as it is tested before use; the
// other lookups and Dekl are used untested and must be there.
std::unique_ptr<TExpKif> KifejezesOlvasas(const std::string& szoveg, const TExpNevek& n, std::string& hiba) {
  TOlvaso o(szoveg, n);
  return o.Teljes(hiba);
}

// Visits a node before its children, and these from left to right. No child may be null.
void KifBejaras(const TExpKif& k, const std::function<void(const TExpKif&)>& f) {
  f(k);
  for (auto& g : k.Gyerekek) KifBejaras(*g, f);
}

std::string GyokerValtozo(const TExpKif& k) {
  const TExpKif* x = &k;
  while ((x->Fajta == TExpFajta::Index || x->Fajta == TExpFajta::Mezo) && !x->Gyerekek.empty())
    x = x->Gyerekek[0].get();
  return x->Fajta == TExpFajta::Valtozo ? x->Szoveg : std::string();
}
