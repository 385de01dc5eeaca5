// The text forms of values: the internal value text (hogy 1) and the display
// text of the watch trees (hogy 3).
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/Literal.h"
#include "nyelv/USeged.h"

namespace {

// Elements are appended only while the text is shorter than this; the whole
// is then cut by SzovegRovidites, so showing a large array stays cheap.
constexpr size_t kMegjelenitesKorlat = 128;

// Writes the decimal code: 13 becomes #13.
void KodHozzafuz(std::string& s, unsigned char c) {
  s += '#';
  s += std::to_string(c);
}

// A printable character is shown as 'A', any other one by its code alone.
std::string KarakterMegjelenites(unsigned char c) {
  std::string s;
  if (Nyomtathato(c)) {
    s += '\'';
    s += static_cast<char>(c);
    s += '\'';
  } else {
    KodHozzafuz(s, c);
  }
  return s;
}

// Runs of printable characters in double quotes, the others as "#" codes; a
// lone printable character before a code, or last after other pieces, in
// apostrophes.
std::string SztringMegjelenites(std::string_view t) {
  // Needed because the loop below would write no quotes at all for an empty string.
  if (t.empty()) return "\"\"";
  std::string s;
  s.reserve(t.size() + 4);
  size_t i = 0;
  while (i < t.size()) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    if (!Nyomtathato(c)) {
      KodHozzafuz(s, c);
      ++i;
      continue;
    }
    // Finds the end j of the printable run starting at i; j is at least i + 1, so the loop moves
    // on.
    size_t j = i;
    while (j < t.size() && Nyomtathato(static_cast<unsigned char>(t[j]))) ++j;
    // "AB" followed by code 13 gives "AB"#13, while A, code 13, B gives 'A'#13'B'. A string that
    // is just A meets neither condition and is shown as "A", which sets it apart from a single
    // character.
    bool aposztrof = j - i == 1 && (j < t.size() || !s.empty());
    char jel = aposztrof ? '\'' : '"';
    s += jel;
    s.append(t.substr(i, j - i));
    s += jel;
    i = j;
  }
  return s;
}

// Elements elso..elso+db-1 of a store.
void ElemekHozzafuzese(std::string& s, const TElemTar& elemek, size_t elso, size_t db, int hogy) {
  for (size_t i = 0; i < db; ++i) {
    // Stopping here still marks the cut: the text already has 128 characters, and the caller's
    // closing bracket makes it 129, which SzovegRovidites shortens.
    if (s.size() >= kMegjelenitesKorlat) break;
    std::unique_ptr<TAdat> ideiglenes;
    s += AdatToStr(elemek.Nezet(elso + i, ideiglenes), hogy);
    if (i + 1 < db) s += ',';
  }
}

std::string FajlSzoveg(const TFajlAdat& f, int hogy) {
  // Reports the wrong use but goes on, so the caller gets the display text in either case.
  if (hogy != 3) Ejnye(Fmt(B("Fájladat szövege nem megjelenítésre (Hogy:%d) az AdatToStr-ben!"), hogy));
  const TFajlRek& r = f.FajlRek;
  std::string s = "(\"";
  s += r.FajlSpec;
  s += "\",\"";
  s += FajlNyitasiModSt(r.FNyMod);
  s += "\",";
  s += std::to_string(r.FajlMut);
  s += ')';
  return SzovegRovidites(std::move(s));
}

}  // namespace

std::string SzovegRovidites(std::string st) {
  // A text of 128 characters stays whole; one of 129 becomes its first 125 characters and three
  // dots, 128 again.
  if (st.size() <= kMegjelenitesKorlat) return st;
  st.resize(kMegjelenitesKorlat - 3);
  st += "...";
  return st;
}

// Composites are handled before the Definialt test and ask each part in turn, so three undefined
// elements give (,,) rather than an empty text. The length limit holds for them whatever hogy is,
// so a long array's text does not list all its elements.
std::string AdatToStr(const TAdat* a, int hogy) {
  if (!a) return {};
  switch (a->Fajta()) {
    case TAdatFajta::Egydimtomb: {
      std::string s = "(";
      const TElemTar& t = static_cast<const TEgydimtombAdat*>(a)->Adat;
      ElemekHozzafuzese(s, t, 0, t.size(), hogy);
      s += ')';
      return SzovegRovidites(std::move(s));
    }
    case TAdatFajta::Ketdimtomb: {
      const auto* t = static_cast<const TKetdimtombAdat*>(a);
      const size_t sorDb = static_cast<size_t>(t->SorDb), oszlopDb = static_cast<size_t>(t->OszlopDb);
      std::string s = "(";
      for (size_t r = 0; r < sorDb; ++r) {
        if (s.size() >= kMegjelenitesKorlat) break;
        s += '(';
        // Rows lie one after another in the store: with 4 columns, row 2 starts at element 8.
        ElemekHozzafuzese(s, t->Adat, r * oszlopDb, oszlopDb, hogy);
        s += ')';
        if (r + 1 < sorDb) s += ',';
        // Cut after each row: a text grown to 140 drops to 128, the next pass stops, and the last
        // bracket and cut give the same 125 characters and dots again.
        s = SzovegRovidites(std::move(s));
      }
      s += ')';
      return SzovegRovidites(std::move(s));
    }
    case TAdatFajta::Rekord: {
      const auto& mezok = static_cast<const TRekordAdat*>(a)->Mezok;
      std::string s = "(";
      for (size_t i = 0; i < mezok.size(); ++i) {
        if (s.size() >= kMegjelenitesKorlat) break;
        // A missing field gives an empty text but keeps its comma, so later fields stay in their
        // places.
        s += AdatToStr(mezok[i] ? mezok[i]->Adat.get() : nullptr, hogy);
        if (i + 1 < mezok.size()) s += ',';
      }
      s += ')';
      return SzovegRovidites(std::move(s));
    }
    case TAdatFajta::SzovFajl:
    case TAdatFajta::TipFajl:
      return FajlSzoveg(static_cast<const TFajlAdat&>(*a), hogy);
    default:
      break;
  }
  // Simple values without a value have an empty text, which keeps them apart from 0, false or an
  // empty string.
  if (!a->Definialt) return {};
  switch (a->Fajta()) {
    case TAdatFajta::Egesz: return EgeszToStr(static_cast<const TEgeszAdat*>(a)->Adat);
    case TAdatFajta::Valos: return ValosToStr(static_cast<const TValosAdat*>(a)->Adat);
    case TAdatFajta::Karakter: {
      auto c = static_cast<unsigned char>(static_cast<const TKarakterAdat*>(a)->Adat);
      return hogy == 3 ? KarakterMegjelenites(c) : KarakterToStr(c);
    }
    case TAdatFajta::Logikai: return std::string(LogikaiToStr(static_cast<const TLogikaiAdat*>(a)->Adat));
    case TAdatFajta::Sztring: {
      const std::string& t = static_cast<const TSztringAdat*>(a)->Adat;
      return hogy == 3 ? SztringMegjelenites(t) : SztringToStr(t);
    }
    case TAdatFajta::Egeszhalmaz: return EgeszhalmazToStr(static_cast<const TEgeszhalmazAdat*>(a)->Adat);
    case TAdatFajta::Karakterhalmaz:
      return KarakterhalmazToStr(static_cast<const TKarakterhalmazAdat*>(a)->Adat);
    // Returned as stored, since there is no value here to build a text from.
    case TAdatFajta::Ureshalmaz: return a->AdatSt();
    default: return {};
  }
}
