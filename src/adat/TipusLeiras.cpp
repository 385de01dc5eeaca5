/*
 * Turns the text of a type description into an ordinal, parsed parts, a size in bytes and error
 * messages. The functions first resolve declared names to the description behind them, then
 * classify that by the words in its head, and only then parse sizes, elements or fields. Checks
 * return their message as text, empty on success, while breaches that validation should have
 * caught earlier go to Ejnye. Validation runs the parse before the size calculation, because the
 * latter takes a well-formed description for granted. The declared types and constants in
 * TDeklaraciok are only read here.
 */
#include "adat/TipusLeiras.h"

#include <array>
#include <unordered_map>
#include <utility>

#include "adat/Konstans.h"
#include "adat/Tipus.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/Literal.h"
#include "nyelv/Azonosito.h"
#include "adat/Deklaraciok.h"

namespace {

// Names of the ordinals 1..12, internal-coded (index = ordinal).
const std::array<std::string, 13>& Nevek() {
  // The position in the table is the ordinal, so the order must follow the ts constants. Entry 0
  // is empty and doubles as the answer for an unknown ordinal.
  static const std::array<std::string, 13> nevek = {
      "",           B("Egész"),          B("Valós"),   B("Karakter"),      B("Logikai"),
      "Sztring",    B("Egészhalmaz"),    B("Karakterhalmaz"), B("Tömb"), "Rekord",
      B("Rövid sztring"), B("Szövegfájl"), B("Típusos fájl")};
  return nevek;
}

// Bytes outside a..z pass unchanged, so an accented letter in a different case does not match.
unsigned char AsciiNagy(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

// Whether s contains minta, ASCII letters compared as capitals (accented
// letters compare exactly).
bool TartalmazNagybetusen(std::string_view s, std::string_view minta) {
  if (minta.size() > s.size()) return false;
  for (size_t i = 0; i + minta.size() <= s.size(); ++i) {
    size_t j = 0;
    while (j < minta.size() &&
           AsciiNagy(static_cast<unsigned char>(s[i + j])) == AsciiNagy(static_cast<unsigned char>(minta[j])))
      ++j;
    if (j == minta.size()) return true;
  }
  return false;
}

const std::string kSztring = "Sztring";

// A declared type's entry, or null.
const TTipus* DeklaraltTipus(const TDeklaraciok& p, std::string_view nev) { return p.Tipusok.Keres(nev); }

int64_t HelyigenyMelyseggel(const TDeklaraciok& p, std::string_view leiras, int melyseg);

}  // namespace

// ---- names -----------------------------------------------------------------------

const std::string& TipusNev(int tipSsz) {
  const auto& n = Nevek();
  // Any ordinal outside 1..12, such as the -1 of a failed classification, gives the empty name.
  // The reference points into a static table and stays valid.
  return (tipSsz >= tsEgesz && tipSsz <= tsTipFajl) ? n[tipSsz] : n[0];
}

int TipusNevSorszam(std::string_view nev) {
  const auto& n = Nevek();
  for (int i = tsEgesz; i <= tsTipFajl; ++i)
    if (n[i] == nev) return i;
  return -1;
}

int KeszTipusNevSorszam(std::string_view nev) {
  const auto& n = Nevek();
  // Stops at ordinal 7: the later names need a size, an element or fields, or are files, so the
  // bare word is not a type ready for use. "Sztring" gives 5, "Tömb" gives -1.
  for (int i = tsEgesz; i <= tsKarakterhalmaz; ++i)
    if (n[i] == nev) return i;
  return -1;
}

// ---- resolution and classification -------------------------------------------------

std::string_view TipusFeloldasNezet(const TDeklaraciok& p, std::string_view leiras) {
  // The result is a view into either the caller's text or the TipusLeiras of a declared type, so
  // it must not outlive them. A text that is no declared name comes back as it is.
  std::string_view s = leiras;
  // Each step follows an entry to one declared before it, so a chain longer
  // than the list can only be a cycle.
  for (int lepes = 0;; ++lepes) {
    const TTipus* t = DeklaraltTipus(p, s);
    if (!t) return s;
    // With 2 entries the lookups at steps 0 and 1 may succeed; a third success must have met an
    // entry twice. The report is followed by a return, so the caller gets the name reached instead
    // of an endless loop.
    if (lepes >= p.Tipusok.Count()) {
      Ejnye(Fmt(B("Körkörös típusnév-lánc a TipusFeloldas-ban (%s)!"), leiras));
      return s;
    }
    s = t->TipusLeiras;
  }
}

std::string TipusFeloldas(const TDeklaraciok& p, std::string_view leiras) {
  return std::string(TipusFeloldasNezet(p, leiras));
}

// Expects a description already resolved; a declared name would normally give -1 here.
// TipusSorszam does both steps.
int FeloldottTipusSorszam(std::string_view leiras) {
  int k = KeszTipusNevSorszam(leiras);
  if (k > 0) return k;
  static const std::string kTomb = B("tömb");
  static const std::string kTipFajl = B("típusos fájl");
  static const std::string kSzovFajl = B("Szövegfájl");
  // Only the part before the first ';' decides, otherwise the array or string type of a record's
  // field would classify the whole record.
  std::string_view fej = leiras.substr(0, leiras.find(';'));
  // The order matters, as a head can hold several of the words. "Egydimenziós Sztring tömb[10]"
  // contains both "tömb" and "Sztring" and must be an array, so the string test comes after the
  // array and typed file tests. Bare "Sztring" was already taken above as ordinal 5, which leaves
  // the sized form, "Sztring[20]", for tsRovidSztring.
  if (TartalmazNagybetusen(fej, kTomb)) return tsTomb;
  if (TartalmazNagybetusen(fej, kTipFajl)) return tsTipFajl;
  if (TartalmazNagybetusen(fej, "Rekord")) return tsRekord;
  if (TartalmazNagybetusen(fej, kSztring)) return tsRovidSztring;
  if (TartalmazNagybetusen(fej, kSzovFajl)) return tsSzovFajl;
  return -1;
}

int TipusSorszam(const TDeklaraciok& p, std::string_view leiras) {
  return FeloldottTipusSorszam(TipusFeloldasNezet(p, leiras));
}

// ---- size parts ---------------------------------------------------------------------

std::string MeretEllenorzes(const TDeklaraciok& p, std::string_view meretResz, int korlat, int& ertek) {
  // Stays 0 on every error return, so a caller never sees a size that failed the check.
  ertek = 0;
  // Two characters are at most "[]", so the shortest text that can hold a size is three long, such
  // as "[5]".
  if (meretResz.size() <= 2) return Fmt(B("Rossz méret (%s)!"), meretResz);
  if (meretResz.front() != '[' || meretResz.back() != ']') return B("Hiányzó szögletes zárójelek!");
  std::string_view belso = meretResz.substr(1, meretResz.size() - 2);

  int poz = 0;
  std::string azon = ElsoAzonosito(belso, 1, poz);
  if (!azon.empty()) {
    // A named size must be the constant's name alone: if the identifier found is not the whole
    // content between the brackets, the size is refused, even if the expression could be computed.
    if (belso != azon) return B("A méretet nem egy konstans adja meg!");
    const TKonstans* k = p.Konstansok.Keres(azon);
    if (!k) return Fmt(B("Nemlétező konstans azonosító (%s)!"), azon);
    // A constant of another type and an integer constant with no data get the same message; the
    // null test has to come before Adat is read.
    const auto* ek = dynamic_cast<const TEgeszKonstans*>(k);
    if (!ek || !ek->EgeszAdat) return Fmt(B("A konstans (%s) nem egész típusú!"), azon);
    int32_t v = ek->EgeszAdat->Adat;
    if (v > korlat) return Fmt(B("A konstans (%s) értéke (%d) nagyobb a megengedettnél (%d)"), azon, v, korlat);
    if (v < 1) return Fmt(B("A konstans (%s) értéke (%d) kisebb 1-nél!"), azon, v);
    ertek = v;
    return {};
  }

  // Without an identifier the content is taken as a constant value or expression. Both the
  // recognised type and the conversion of its text must agree on an integer before the range
  // 1..korlat is tested.
  TKonstansFelismeres e;
  KonstansFelismeres(belso, e, false, p.KonstKifKiert);
  if (!e.Hiba.empty()) return e.Hiba;
  int32_t v = 0;
  if (e.Tipus != tsEgesz || !EgeszKonvertal(e.Szoveg, v)) return B("A méret nem egész típusú!");
  if (v < 1 || v > korlat) return Fmt(B("A méret (%d) nem megfelelő (1-%d)!"), v, korlat);
  ertek = v;
  return {};
}

// ---- parses ---------------------------------------------------------------------------

std::string TombTipusElemzes(const TDeklaraciok& p, std::string_view leiras, TTombLeiras& t) {
  // Cleared first, then filled as the parse advances, so after an error the fields hold only what
  // was reached.
  t = TTombLeiras{};
  static const std::string kEgy = B("Egydimenziós");
  static const std::string kKet = B("Kétdimenziós");
  std::string_view d = TipusFeloldasNezet(p, leiras);

  size_t szoHossz = 0;
  if (d.starts_with(kEgy)) {
    t.Dimenzio = 1;
    szoHossz = kEgy.size();
  } else if (d.starts_with(kKet)) {
    t.Dimenzio = 2;
    szoHossz = kKet.size();
  } else {
    return B("Rossz tömbdimenzió!");
  }

  size_t szokoz = d.find(' ');
  if (szokoz == std::string_view::npos) return B("Hiányzó szóköz (a tömbdimenzió után)!");
  // The prefix test alone would accept a longer word that merely begins with the dimension; the
  // first space must stand exactly where the word ends.
  if (szokoz != szoHossz) return B("A tömbdimenziót nem szóköz követi!");

  size_t elemVege = d.find(' ', szokoz + 1);
  std::string_view elem = d.substr(szokoz + 1, elemVege == std::string_view::npos ? std::string_view::npos
                                                                                   : elemVege - szokoz - 1);
  t.ElemTipus = std::string(elem);
  int k = KeszTipusNevSorszam(elem);
  // An element that is not a ready type must be a declared name, of any ordinal from 1 to 10, so
  // arrays and records are allowed but files are not. A short string can therefore be an element
  // only through a declared name.
  if (k < 0) {
    const TTipus* dt = DeklaraltTipus(p, elem);
    if (dt && dt->AlapTipSsz >= tsEgesz && dt->AlapTipSsz <= tsRovidSztring) k = dt->AlapTipSsz;
  }
  if (k < 0) return B("Nem megfelelő elemtípus (") + t.ElemTipus + ")!";
  t.ElemTipSsz = k;

  size_t nyito = d.find('[');
  if (nyito == std::string_view::npos) return B("Hiányzó tömbméret!");
  // Runs to the end of the description, so text left after the closing bracket makes
  // MeretEllenorzes refuse it.
  std::string_view meretResz = d.substr(nyito);
  if (t.Dimenzio == 1) {
    t.MeretSt1 = std::string(meretResz);
    return MeretEllenorzes(p, t.MeretSt1, kTombDimMax, t.Meret1);
  }
  // "[s1,s2]" is checked as "[s1]" and "[s2]"; without a comma the first is "[]".
  std::string_view belso = meretResz.substr(1);
  // For "[3,4]" the parts are "3" and "4]", giving "[3]" and "[4]". The second part keeps the
  // text's own last character, so a missing closing bracket is still noticed.
  size_t vesszo = belso.find(',');
  std::string_view elso = vesszo == std::string_view::npos ? std::string_view() : belso.substr(0, vesszo);
  std::string_view masodik = vesszo == std::string_view::npos ? belso : belso.substr(vesszo + 1);
  t.MeretSt1.assign(1, '[').append(elso).push_back(']');
  t.MeretSt2.assign(1, '[').append(masodik);
  std::string hiba = MeretEllenorzes(p, t.MeretSt1, kTombDimMax, t.Meret1);
  if (!hiba.empty()) return hiba;
  return MeretEllenorzes(p, t.MeretSt2, kTombDimMax, t.Meret2);
}

std::string SztringTipusElemzes(const TDeklaraciok& p, std::string_view leiras, int& maxHossz) {
  maxHossz = 0;
  std::string_view d = TipusFeloldasNezet(p, leiras);
  if (!d.starts_with(kSztring)) return B("A sztringtípus deklaráció kezdete nem Sztring!");
  // The bare word means the longest string; anything after it must be a bracketed size, so
  // "Sztring[20]" gives 20.
  if (d.size() == kSztring.size()) {
    maxHossz = kSztringMaxHossz;
    return {};
  }
  return MeretEllenorzes(p, d.substr(kSztring.size()), kSztringMaxHossz, maxHossz);
}

std::string TipFajlTipusElemzes(const TDeklaraciok& p, std::string_view leiras, std::string& elemTipus,
                                int& elemTipSsz) {
  elemTipSsz = 0;
  std::string_view d = TipusFeloldasNezet(p, leiras);
  // The element is the text before the first space. It is handed back even when the check fails,
  // while elemTipSsz is then 0.
  std::string_view elem = d.substr(0, d.find(' '));
  elemTipus = std::string(elem);
  const TTipus* dt = DeklaraltTipus(p, elem);
  if (dt && dt->AlapTipSsz >= tsEgesz && dt->AlapTipSsz <= tsRovidSztring) {
    elemTipSsz = dt->AlapTipSsz;
    return {};
  }
  int k = TipusSorszam(p, elem);
  if (KeszTip(k)) {
    elemTipSsz = k;
    return {};
  }
  if (k == tsRovidSztring) {
    // A short string written directly must be a valid one, or its size would
    // only fail later, when the element's size is needed.
    int n = 0;
    std::string hiba = SztringTipusElemzes(p, elem, n);
    if (hiba.empty()) elemTipSsz = k;
    return hiba;
  }
  return B("Nem megfelelő elemtípus (") + elemTipus + ")!";
}

std::vector<std::string> RekordMezok(std::string_view leiras) {
  // Part 0 is the head and the fields start at 1: "Rekord;a Egész;b Valós" gives three parts.
  // Empty parts are kept, so a stray ';' shows up as an empty field instead of vanishing and
  // shifting the field numbers.
  std::vector<std::string> v;
  size_t kezd = 0;
  for (;;) {
    size_t pv = leiras.find(';', kezd);
    v.emplace_back(leiras.substr(kezd, pv == std::string_view::npos ? std::string_view::npos : pv - kezd));
    if (pv == std::string_view::npos) break;
    kezd = pv + 1;
  }
  return v;
}

// ---- validation -----------------------------------------------------------------------------

TTipusEllenorzes RekordEllenorzes(const TDeklaraciok& p, std::string_view leiras) {
  TTipusEllenorzes e;
  std::vector<std::string> reszek = RekordMezok(leiras);
  if (reszek.size() < 2) {
    e.Hiba = B("Hiányzó rekordmező(k) vagy rossz tagolás!");
    e.MezoIndex = -1;
    return e;
  }
  // These are views into the strings of reszek, which must stay unchanged until the repeat search
  // is done.
  std::vector<std::string_view> nevek;
  nevek.reserve(reszek.size() - 1);
  for (size_t i = 1; i < reszek.size(); ++i) {
    std::string_view resz = reszek[i];
    // Set before the checks so that each early return below points at the faulty field. The value
    // -1 means the record as a whole and 0 means no fault.
    e.MezoIndex = static_cast<int>(i);
    size_t szokoz = resz.find(' ');
    std::string_view nev, tipus;
    if (szokoz != std::string_view::npos) {
      nev = resz.substr(0, szokoz);
      tipus = resz.substr(szokoz + 1);
    } else if (resz.find('=') != std::string_view::npos) {
      e.Hiba = B("A mező azonosítója után típusleírásnak kell állnia!");
      return e;
    } else {
      nev = resz;
    }
    if (nev.empty() || tipus.empty()) {
      e.Hiba = B("Hiányzó mezőazonosító és/vagy típusleírás!");
      return e;
    }
    std::string azonHiba;
    // A type text that passes as an identifier must name a declared type, and a declared record is
    // accepted. Any other text is checked as a description written in place, with records and
    // files refused, so the check cannot nest into another record.
    if (AzonositoEll(tipus, true, azonHiba)) {
      const TTipus* dt = DeklaraltTipus(p, tipus);
      if (!dt) {
        e.Hiba = Fmt(B("Ismeretlen típus (%s)!"), tipus);
        return e;
      }
      if (dt->AlapTipSsz == tsSzovFajl || dt->AlapTipSsz == tsTipFajl) {
        e.Hiba = B("Nem megengedett típusú rekordmező!");
        return e;
      }
    } else {
      TTipusEllenorzes me = TipusLeirasEllenorzes(p, tipus, false, false);
      if (!me.Jo()) {
        e.Hiba = std::move(me.Hiba);
        return e;
      }
    }
    nevek.push_back(nev);
  }
  // The repeat reported is the second occurrence of the name that occurs
  // first among the repeated ones, as comparing each name with every later
  // one would find it, in one pass.
  std::unordered_map<std::string_view, std::pair<size_t, size_t>> helyek;  // first and second occurrence
  // A second position of 0 can mean "none", since a repeat is at index 1 or later. For the names
  // a, b, b, a the entries are a: (0, 3) and b: (1, 2).
  for (size_t j = 0; j < nevek.size(); ++j) {
    auto [it, uj] = helyek.try_emplace(nevek[j], j, 0);
    if (!uj && it->second.second == 0) it->second.second = j;
  }
  // Taking the smallest first position makes the result independent of the map's iteration order.
  // In the example a wins, and its repeat at index 3 is field 4, because nevek starts from part 1.
  size_t elso = nevek.size(), ismetles = 0;
  for (const auto& [nev, h] : helyek)
    if (h.second != 0 && h.first < elso) elso = h.first, ismetles = h.second;
  if (elso < nevek.size()) {
    e.Hiba = B("Ismétlődő mezőazonosító!");
    e.MezoIndex = static_cast<int>(ismetles) + 1;
    return e;
  }
  e.MezoIndex = 0;
  return e;
}

TTipusEllenorzes TipusLeirasEllenorzes(const TDeklaraciok& p, std::string_view leiras, bool rekordLehet,
                                       bool fajlLehet) {
  TTipusEllenorzes e;
  std::string_view d = TipusFeloldasNezet(p, leiras);
  int k = FeloldottTipusSorszam(d);
  switch (k) {
    case tsEgesz: case tsValos: case tsKarakter: case tsLogikai: case tsSztring: case tsEgeszhalmaz:
    case tsKarakterhalmaz:
      break;
    case tsTomb: {
      TTombLeiras t;
      e.Hiba = TombTipusElemzes(p, d, t);
      break;
    }
    case tsRekord:
      if (rekordLehet) {
        e = RekordEllenorzes(p, d);
      } else {
        e.Hiba = B("Itt nem lehet rekordtípus!");
        e.MezoIndex = -1;
      }
      break;
    case tsRovidSztring: {
      int n = 0;
      e.Hiba = SztringTipusElemzes(p, d, n);
      break;
    }
    // File types return at once and skip the size limit below; their size counts as 0.
    case tsSzovFajl:
      if (!fajlLehet) e.Hiba = B("Itt nem lehet fájltípus!");
      return e;
    case tsTipFajl:
      if (fajlLehet) {
        std::string elem;
        int elemTip = 0;
        e.Hiba = TipFajlTipusElemzes(p, d, elem, elemTip);
      } else {
        e.Hiba = B("Itt nem lehet fájltípus!");
      }
      return e;
    default:
      e.Hiba = B("Rossz típusleírás (") + std::string(leiras) + ")!";
      return e;
  }
  // Only a description that passed its own parse is measured, since the size calculation reports a
  // malformed one as an internal error. An oversized record is no single field's fault, hence the
  // index -1.
  if (e.Jo()) {
    e.Hiba = HelyigenyEllenorzes(p, d);
    if (!e.Jo() && k == tsRekord) e.MezoIndex = -1;
  }
  return e;
}

// ---- sizes ------------------------------------------------------------------------------------

namespace {

// Element and field types are declared before the types that use them, and
// a declared type's size is taken from its entry, so a size is computed
// without walking (or building) what nests inside; the walk below sees one
// description's own levels only. Sizes saturate far above the limit, so no
// product can overflow.
constexpr int kMaxMelyseg = 64;
// Each product is clamped before the next factor, so it is at most 2^40 times one dimension. That
// fits in 64 bits as long as kTombDimMax stays below 2^23.
constexpr int64_t kTelitett = int64_t(1) << 40;

int64_t Telites(int64_t h) { return h > kTelitett ? kTelitett : h; }

int64_t HelyigenyMelyseggel(const TDeklaraciok& p, std::string_view leiras, int melyseg) {
  // A declared type ends the walk here with its stored size, whatever the depth. The result -1 is
  // kept for nesting too deep and is passed up unchanged, apart from 0, which is a valid size.
  if (const TTipus* t = DeklaraltTipus(p, leiras)) return t->Helyigeny;
  std::string_view d = TipusFeloldasNezet(p, leiras);
  if (melyseg > kMaxMelyseg) return -1;
  switch (FeloldottTipusSorszam(d)) {
    case tsEgesz: return 4;
    case tsValos: return 8;
    case tsKarakter: case tsLogikai: return 1;
    case tsSztring: return 256;
    case tsEgeszhalmaz: case tsKarakterhalmaz: return 32;
    case tsTomb: {
      TTombLeiras t;
      if (!TombTipusElemzes(p, d, t).empty()) {
        Ejnye(Fmt(B("Nem jó tömbtípus leiras (%s)!"), d));
        return 0;
      }
      int64_t elem = HelyigenyMelyseggel(p, t.ElemTipus, melyseg + 1);
      if (elem < 0) return -1;
      // For "Kétdimenziós Egész tömb[3,4]" this is 4 * 3 = 12, then 12 * 4 = 48 bytes.
      return Telites(Telites(elem * t.Meret1) * (t.Dimenzio == 2 ? t.Meret2 : 1));
    }
    case tsRekord: {
      std::vector<std::string> reszek = RekordMezok(d);
      // Fields are summed with no padding: an Egész, a Valós and a Karakter take 4 + 8 + 1 = 13
      // bytes.
      int64_t osszeg = 0;
      for (size_t i = 1; i < reszek.size(); ++i) {
        size_t szokoz = reszek[i].find(' ');
        std::string_view tipus =
            szokoz == std::string::npos ? std::string_view() : std::string_view(reszek[i]).substr(szokoz + 1);
        int64_t h = HelyigenyMelyseggel(p, tipus, melyseg + 1);
        if (h < 0) return -1;
        osszeg = Telites(osszeg + h);
      }
      return osszeg;
    }
    case tsRovidSztring: {
      int n = 0;
      if (!SztringTipusElemzes(p, d, n).empty()) {
        Ejnye(Fmt(B("Nem jó sztringtípus leiras (%s)!"), d));
        return 0;
      }
      // One byte for each character of the declared length and nothing more, so "Sztring[20]"
      // takes 20, whereas the bare Sztring has the fixed size 256.
      return n;
    }
    case tsSzovFajl: case tsTipFajl: return 0;
    default:
      Ejnye(Fmt(B("Ismeretlen típusleírás a helyigény számításában (%s)!"), d));
      return 0;
  }
}

}  // namespace

int64_t Helyigeny(const TDeklaraciok& p, std::string_view leiras) {
  int64_t h = HelyigenyMelyseggel(p, leiras, 0);
  // Nesting too deep counts as the saturated size, 2^40. That does not fit an int, so the limit
  // has to be checked before the result is narrowed.
  return h < 0 ? kTelitett : h;
}

std::string HelyigenyEllenorzes(const TDeklaraciok& p, std::string_view leiras) {
  int64_t h = HelyigenyMelyseggel(p, leiras, 0);
  // Depth is tested first because -1 would otherwise pass as a size below the limit. A size
  // exactly at the limit is accepted.
  if (h < 0) return Fmt(B("Túl mélyen egymásba ágyazott típus (%s)!"), TipusFeloldasNezet(p, leiras));
  if (h <= kTipusMaxHelyigeny) return {};
  static const std::string kUzenet = B("A típus helyigénye (%d) meghaladja a megengedett korlátot (%d)!");
  return Fmt(kUzenet, h, kTipusMaxHelyigeny);
}

// ---- choice lists and totals ---------------------------------------------------------------

std::vector<std::string> TipusValasztek(const TDeklaraciok& p, int kornyezet) {
  std::vector<std::string> v;
  auto beepitett = [&](int tol, int ig) {
    for (int i = tol; i <= ig; ++i) v.push_back(TipusNev(i));
  };
  // When set, every declared name is offered, files and entries without an object included;
  // otherwise only those with ordinals 1..10.
  bool mindenDeklaralt = false;
  switch (kornyezet) {
    case 1: beepitett(tsEgesz, tsTipFajl); mindenDeklaralt = true; break;
    case 2: case 5: beepitett(tsEgesz, tsKarakterhalmaz); break;
    case 3: beepitett(tsEgesz, tsTomb); beepitett(tsRovidSztring, tsRovidSztring); break;
    // Leaves out only the bare "Rekord" from the built-in names, though declared records are still
    // listed. An unknown kornyezet gives an empty list, without the declared names.
    case 4: beepitett(tsEgesz, tsTomb); beepitett(tsRovidSztring, tsTipFajl); mindenDeklaralt = true; break;
    default: return v;
  }
  for (const auto& e : p.Tipusok) {
    int k = e.Obj ? e.Obj->AlapTipSsz : -1;
    if (mindenDeklaralt || (k >= tsEgesz && k <= tsRovidSztring)) v.push_back(e.Kulcs);
  }
  return v;
}
