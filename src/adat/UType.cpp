/*
 * Holds the run-time values of the language's types: a simple value or set keeps a native value
 * beside its text, and the text can be rebuilt from the value on demand. Setting goes through
 * text: the constructors pass a non-empty text to AdatBeallitas, which stores it and then converts
 * it. AdatLetrehozas picks the class from a resolved type description, and arrays and records
 * build their parts the same way. AdatAtrak copies between two existing values of one type,
 * natively where it can and otherwise through the text setter. Errors are reported with Ejnye and
 * the functions then return normally, so callers must expect null or partly unchanged results.
 */
#include "adat/UType.h"

#include <cmath>

#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "adat/Literal.h"
#include "adat/ValosKerekites.h"
#include "adat/TipusLeiras.h"

namespace {

// The message is a function-local static, so B runs on it only at the first report.
void UresSzoveg(std::string_view osztaly) {
  static const std::string kUzenet = B("Üres adatszöveg a(z) %s.AdatBeallitas-ban!");
  Ejnye(Fmt(kUzenet, osztaly));
}

// The placeholders take the text first and the class name second, the reverse of the parameter
// order.
void HibasSzoveg(std::string_view osztaly, std::string_view st) {
  static const std::string kUzenet = B("Hibás adatszöveg (%s) a(z) %s.AdatBeallitas-ban!");
  Ejnye(Fmt(kUzenet, st, osztaly));
}

// Step 1 and 2 of setting a simple value or a string: the value counts as set
// and keeps the text even when the conversion fails. False for an empty text.
bool BeallitasKezdes(TAdat& a, std::string_view st, std::string_view osztaly) {
  a.Definialt = true;
  // Stored before the conversion; a setter that alters the value, by truncating or cutting it,
  // stores a second text afterwards.
  a.AdatStBeallit(st);
  if (st.empty()) {
    UresSzoveg(osztaly);
    return false;
  }
  return true;
}

}  // namespace

// Rebuilds the text from the native value. The downcasts rely on fajta_ naming the object's real
// class, which the derived constructors pass to TAdat.
void TAdat::AdatStKeszites() const {
  switch (fajta_) {
    case TAdatFajta::Egesz: adatSt_ = EgeszToStr(static_cast<const TEgeszAdat*>(this)->Adat); break;
    case TAdatFajta::Valos: adatSt_ = ValosToStr(static_cast<const TValosAdat*>(this)->Adat); break;
    case TAdatFajta::Karakter:
      // The cast hands over the code as 0..255, whatever the signedness of the stored type.
      adatSt_ = KarakterToStr(static_cast<unsigned char>(static_cast<const TKarakterAdat*>(this)->Adat));
      break;
    case TAdatFajta::Logikai: adatSt_ = LogikaiToStr(static_cast<const TLogikaiAdat*>(this)->Adat); break;
    case TAdatFajta::Sztring: adatSt_ = SztringToStr(static_cast<const TSztringAdat*>(this)->Adat); break;
    // The canonical texts an operation's result is written with.
    case TAdatFajta::Egeszhalmaz: adatSt_ = EgeszhalmazToStr(static_cast<const TEgeszhalmazAdat*>(this)->Adat); break;
    case TAdatFajta::Karakterhalmaz:
      adatSt_ = KarakterhalmazToStr(static_cast<const TKarakterhalmazAdat*>(this)->Adat);
      break;
    default: break;  // only the simple kinds and sets are set natively
  }
  // Set in the default branch too: there the existing text simply counts as current.
  adatStFriss_ = true;
}

// Copies value and text without a conversion. False means nothing in this object was changed and
// the caller must take the text path, as AdatAtrak does; sets always go that way.
bool TAdat::NativAtvetel(const TAdat& f) {
  if (f.fajta_ != fajta_ || !f.Definialt) return false;
  switch (fajta_) {
    case TAdatFajta::Egesz:
      static_cast<TEgeszAdat*>(this)->Adat = static_cast<const TEgeszAdat&>(f).Adat;
      break;
    case TAdatFajta::Valos: {
      // The text has 15 significant digits: so does the copy.
      const auto& fv = static_cast<const TValosAdat&>(f);
      // Kerek marks a value already rounded to 15 digits, which spares the Valos15 call. For
      // example, 0.1 + 0.2 is held as 0.30000000000000004 and arrives in the copy as 0.3.
      double y = fv.Adat;
      if (!fv.Kerek && !Valos15(fv.Adat, y)) return false;
      static_cast<TValosAdat*>(this)->Adat = y;
      static_cast<TValosAdat*>(this)->Kerek = true;
      Definialt = true;
      // The source's text is not taken over here; the copy's text is made later from the rounded
      // value.
      adatStFriss_ = false;
      return true;
    }
    case TAdatFajta::Karakter:
      static_cast<TKarakterAdat*>(this)->Adat = static_cast<const TKarakterAdat&>(f).Adat;
      break;
    case TAdatFajta::Logikai:
      static_cast<TLogikaiAdat*>(this)->Adat = static_cast<const TLogikaiAdat&>(f).Adat;
      break;
    case TAdatFajta::Sztring: {
      const std::string& c = static_cast<const TSztringAdat&>(f).Adat;
      // With MaxHossz 10 a source of 10 characters is copied here, while one of 11 returns false
      // and is cut by AdatBeallitas.
      auto* cel = static_cast<TSztringAdat*>(this);
      // A longer value is cut by the text path; the delimiter is its own.
      if (cel->MaxHossz <= 0 || c.size() > static_cast<size_t>(cel->MaxHossz) || c.find('\1') != std::string::npos)
        return false;
      cel->Adat = c;
      break;
    }
    default:
      return false;
  }
  // The text goes with the value, as it was (or is made on demand).
  Definialt = true;
  // The flag is copied even when it is false; otherwise this object's old text would pass for the
  // text of the new value.
  adatStFriss_ = f.adatStFriss_;
  if (f.adatStFriss_) adatSt_ = f.adatSt_;
  return true;
}

// The shared end of the constructors. It has to be called from the derived constructor's body,
// because during TAdat's own constructor the call could not reach the derived AdatBeallitas.
void TAdat::Kezdes(std::string_view st) {
  AdatStBeallit(st);
  if (!st.empty()) AdatBeallitas(st);
}

// ---- simple kinds -------------------------------------------------------------------

TEgeszAdat::TEgeszAdat(std::string_view st) : TAdat(TAdatFajta::Egesz) { Kezdes(st); }

// Tries the text as an integer first and then as a real, so 3.7 gives 3 and -3.7 gives -3, with
// the stored text rewritten to match.
void TEgeszAdat::AdatBeallitas(std::string_view st) {
  if (!BeallitasKezdes(*this, st, "TEgeszAdat")) return;
  int32_t v = 0;
  if (EgeszKonvertal(st, v)) {
    Adat = v;
    return;
  }
  // A real text is truncated toward zero when the integer part fits.
  double d = 0;
  if (ValosKonvertal(st, d) && std::isfinite(d)) {
    double t = std::trunc(d);
    // The range is tested before the cast, since converting an out-of-range double to int32_t is
    // undefined. Truncating first lets 2147483647.9 through as 2147483647, while 2147483648 is
    // refused.
    if (t >= -2147483648.0 && t <= 2147483647.0) {
      Adat = static_cast<int32_t>(t);
      AdatStBeallit(EgeszToStr(Adat));
      return;
    }
  }
  // Adat keeps its earlier value here, although Definialt is already true and the text is the
  // refused one.
  HibasSzoveg("TEgeszAdat", st);
}

TValosAdat::TValosAdat(std::string_view st) : TAdat(TAdatFajta::Valos) { Kezdes(st); }

void TValosAdat::AdatBeallitas(std::string_view st) {
  // Cleared before any return: a value read from text is not known to be rounded, so the next
  // native copy has to round it.
  Kerek = false;
  if (!BeallitasKezdes(*this, st, "TValosAdat")) return;
  double d = 0;
  if (ValosKonvertal(st, d))
    Adat = d;
  else
    HibasSzoveg("TValosAdat", st);
  // Runs after a failed conversion as well, so the text then shows the value still held and not
  // the refused input.
  AdatStBeallit(ValosToStr(Adat));
}

TKarakterAdat::TKarakterAdat(std::string_view st) : TAdat(TAdatFajta::Karakter) { Kezdes(st); }

void TKarakterAdat::AdatBeallitas(std::string_view st) {
  if (!BeallitasKezdes(*this, st, "TKarakterAdat")) return;
  unsigned char kod = 0;
  if (KarakterKonvertal(st, kod))
    Adat = kod;
  else
    HibasSzoveg("TKarakterAdat", st);
}

TLogikaiAdat::TLogikaiAdat(std::string_view st) : TAdat(TAdatFajta::Logikai) { Kezdes(st); }

void TLogikaiAdat::AdatBeallitas(std::string_view st) {
  if (!BeallitasKezdes(*this, st, "TLogikaiAdat")) return;
  bool b = false;
  if (!LogikaiKonvertal(st, b)) HibasSzoveg("TLogikaiAdat", st);
  // Assigned even when the conversion failed, unlike the integer and character setters, which keep
  // the old value.
  Adat = b;
}

TSztringAdat::TSztringAdat(std::string_view st, int maxHossz) : TAdat(TAdatFajta::Sztring), MaxHossz(maxHossz) {
  // A non-positive length is only reported; the object is still created, and its setter then cuts
  // every string to nothing.
  if (maxHossz <= 0) {
    static const std::string kUzenet = B("Nem pozitív sztringhossz (%d) a TSztringAdat.Create-ben!");
    Ejnye(Fmt(kUzenet, maxHossz));
  }
  if (!st.empty()) AdatBeallitas(st);
}

void TSztringAdat::AdatBeallitas(std::string_view st) {
  if (!BeallitasKezdes(*this, st, "TSztringAdat")) return;
  std::string c;
  if (!SztringKonvertal(st, c)) {
    HibasSzoveg("TSztringAdat", st);
    return;
  }
  // A negative MaxHossz becomes 0 here, because casting it to size_t would give a huge limit.
  size_t max = MaxHossz > 0 ? static_cast<size_t>(MaxHossz) : 0;
  if (c.size() > max) {
    // Value and text are shortened together: with MaxHossz 3, five characters become the first
    // three and the text is made again from those.
    c.resize(max);
    AdatStBeallit(SztringToStr(c));
  }
  Adat = std::move(c);
}

TEgeszhalmazAdat::TEgeszhalmazAdat(std::string_view st) : TAdat(TAdatFajta::Egeszhalmaz) { Kezdes(st); }

void TEgeszhalmazAdat::AdatBeallitas(std::string_view st) {
  if (!BeallitasKezdes(*this, st, "TEgeszhalmazAdat")) return;
  // Converting into a local set keeps a failed conversion from leaving a half-read set in Adat.
  THalmaz h;
  if (EgeszhalmazKonvertal(st, h))
    Adat = h;
  else
    HibasSzoveg("TEgeszhalmazAdat", st);
}

TKarakterhalmazAdat::TKarakterhalmazAdat(std::string_view st) : TAdat(TAdatFajta::Karakterhalmaz) { Kezdes(st); }

void TKarakterhalmazAdat::AdatBeallitas(std::string_view st) {
  if (!BeallitasKezdes(*this, st, "TKarakterhalmazAdat")) return;
  THalmaz h;
  if (KarakterhalmazKonvertal(st, h))
    Adat = h;
  else
    HibasSzoveg("TKarakterhalmazAdat", st);
}

TUreshalmazAdat::TUreshalmazAdat(std::string_view st) : TAdat(TAdatFajta::Ureshalmaz) { Kezdes(st); }

// There is no native value to fill. The conversion only decides whether the text is reported, and
// its two outputs are not used further.
void TUreshalmazAdat::AdatBeallitas(std::string_view st) {
  if (!BeallitasKezdes(*this, st, "TUreshalmazAdat")) return;
  std::string hiba;
  bool halmazSzeru = false;
  if (!UreshalmazKonvertal(st, hiba, halmazSzeru)) HibasSzoveg("TUreshalmazAdat", st);
}

// ---- arrays --------------------------------------------------------------------------

namespace {

// Makes the undefined elements of one array type. The element kind is found
// once; integer, real, character and Boolean elements are kept natively.
class TElemGyarto {
 public:
  // Keeps a view of the description, not a copy, so the string must outlive this object. It must
  // already be resolved, since FeloldottTipusSorszam does not follow declared names.
  TElemGyarto(const TDeklaraciok& p, std::string_view leiras) : p_(p), leiras_(leiras) {
    k_ = FeloldottTipusSorszam(leiras_);
    // A short string whose length cannot be read is turned into the unknown kind, so Uj reports it
    // and builds nothing.
    if (k_ == tsRovidSztring && !SztringTipusElemzes(p, leiras_, maxHossz_).empty()) k_ = -1;
  }
  // Makes one element from an empty text, hence without a value. Kind -1 matches no branch, leaves
  // the pointer null and is reported below.
  std::unique_ptr<TAdat> Uj() const {
    std::unique_ptr<TAdat> a;
    if (KeszTip(k_))
      a = EgyszeruAdatLetrehozas({}, k_);
    else if (k_ == tsRovidSztring)
      a = std::make_unique<TSztringAdat>(std::string_view(), maxHossz_);
    else if (k_ > 0)
      a = AdatLetrehozas(p_, {}, leiras_);
    if (!a) Ejnye(Fmt(B("A tömbelem nem hozható létre (%s)!"), leiras_));
    return a;
  }
  bool Letrehozas(size_t n, TElemTar& t) const {
    // Ordinals 1 to 4 go into native storage without an object per element; strings, sets and
    // compound types need real objects.
    switch (k_) {
      case 1: t.NativLetrehozas(TAdatFajta::Egesz, n); return true;
      case 2: t.NativLetrehozas(TAdatFajta::Valos, n); return true;
      case 3: t.NativLetrehozas(TAdatFajta::Karakter, n); return true;
      case 4: t.NativLetrehozas(TAdatFajta::Logikai, n); return true;
      default: break;
    }
    TDinamikusAdatTomb v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      auto a = Uj();
      // The elements are gathered in v first, so a failure frees those already made and leaves t
      // untouched.
      if (!a) return false;
      v.push_back(std::move(a));
    }
    t.ObjektumLetrehozas(std::move(v));
    return true;
  }

 private:
  const TDeklaraciok& p_;
  std::string_view leiras_;
  int k_ = -1;
  int maxHossz_ = 0;
};

void NemPozitivMeret(std::string_view hol, int meret) {
  Ejnye(Fmt(B("Nem pozitív tömbméret (%d) a(z) %s.Create-ben!"), meret, hol));
}

// Reads an array value text; false (after a report) when it does not fit.
bool TombSzovegOlvasas(std::string_view st, int dimenzio, std::string_view osztaly, TTombKonstans& t) {
  // The null evaluator means that constant expressions are not available in the elements; the
  // final true admits arrays with a single element or row.
  if (!TombKonstans(st, t, nullptr, true) || t.Dimenzio != dimenzio) {
    HibasSzoveg(osztaly, st);
    return false;
  }
  // EgyszeruAdatLetrehozas, which builds the elements later, knows only ordinals 1 to 7.
  if (!KeszTip(t.ElemTipus)) {
    Ejnye(Fmt(B("Nem megfelelő tömbelemtípus (%d) a(z) %s.AdatBeallitas-ban!"), t.ElemTipus, osztaly));
    return false;
  }
  return true;
}

}  // namespace

TEgydimtombAdat::TEgydimtombAdat(const TDeklaraciok& p, std::string_view st, std::string_view elemTipusLeiras,
                                 int meret)
    : TAdat(TAdatFajta::Egydimtomb) {
  std::string feloldott = TipusFeloldas(p, elemTipusLeiras);
  Kezdes(st);
  // With a text given, the size and the element type come from the text: meret is not looked at
  // and ElemTipusLeiras is not set.
  if (!st.empty()) return;
  ElemTipusLeiras = std::move(feloldott);
  if (meret <= 0) {
    NemPozitivMeret("TEgydimtombAdat", meret);
    return;
  }
  // The member is passed because feloldott has been moved from, and the factory keeps a view of
  // what it gets.
  TElemGyarto(p, ElemTipusLeiras).Letrehozas(static_cast<size_t>(meret), Adat);
}

TEgydimtombAdat::TEgydimtombAdat(std::string_view st) : TAdat(TAdatFajta::Egydimtomb) { Kezdes(st); }

// Does not set Definialt on the array itself; the elements carry their own state.
void TEgydimtombAdat::AdatBeallitas(std::string_view st) {
  AdatStBeallit(st);
  if (st.empty()) {
    UresSzoveg("TEgydimtombAdat");
    return;
  }
  TTombKonstans t;
  if (!TombSzovegOlvasas(st, 1, "TEgydimtombAdat", t)) return;
  if (t.ElemDb != static_cast<int>(t.Elemek.size()) || t.ElemDb <= 0) {
    Ejnye(Fmt(B("Nem megfelelő elemszám (%d) a(z) TEgydimtombAdat.AdatBeallitas-ban!"), t.ElemDb));
    return;
  }
  TDinamikusAdatTomb v;
  v.reserve(t.Elemek.size());
  // Each element is built with the common element type. In a real array an element written as the
  // integer 1 still has integer text here, and TValosAdat converts it.
  for (const std::string& e : t.Elemek) v.push_back(EgyszeruAdatLetrehozas(e, t.ElemTipus));
  Adat.ObjektumLetrehozas(std::move(v));
}

TKetdimtombAdat::TKetdimtombAdat(const TDeklaraciok& p, std::string_view st, std::string_view elemTipusLeiras,
                                 int meret1, int meret2)
    : TAdat(TAdatFajta::Ketdimtomb) {
  std::string feloldott = TipusFeloldas(p, elemTipusLeiras);
  Kezdes(st);
  if (!st.empty()) return;
  ElemTipusLeiras = std::move(feloldott);
  if (meret1 <= 0 || meret2 <= 0) {
    NemPozitivMeret("TKetdimtombAdat", meret1 <= 0 ? meret1 : meret2);
    return;
  }
  // All elements lie in one run, row by row. With 3 rows and 4 columns there are 12, and the
  // zero-based element (2,1) is at 2 * 4 + 1 = 9. The product is formed in size_t so that it
  // cannot overflow int, and the dimensions are set only once the elements exist.
  if (TElemGyarto(p, ElemTipusLeiras).Letrehozas(static_cast<size_t>(meret1) * static_cast<size_t>(meret2), Adat)) {
    SorDb = meret1;
    OszlopDb = meret2;
  }
}

TKetdimtombAdat::TKetdimtombAdat(std::string_view st) : TAdat(TAdatFajta::Ketdimtomb) { Kezdes(st); }

void TKetdimtombAdat::AdatBeallitas(std::string_view st) {
  AdatStBeallit(st);
  if (st.empty()) {
    UresSzoveg("TKetdimtombAdat");
    return;
  }
  TTombKonstans t;
  if (!TombSzovegOlvasas(st, 2, "TKetdimtombAdat", t)) return;
  // The row and column counts must account for every element, since the index i * OszlopDb + j
  // depends on it.
  if (t.SorDb <= 0 || t.OszlopDb <= 0 ||
      static_cast<size_t>(t.SorDb) * static_cast<size_t>(t.OszlopDb) != t.Elemek.size()) {
    Ejnye(Fmt(B("Nem megfelelő sor- vagy oszlopszám (%d,%d) a(z) TKetdimtombAdat.AdatBeallitas-ban!"), t.SorDb,
              t.OszlopDb));
    return;
  }
  TDinamikusAdatTomb v;
  v.reserve(t.Elemek.size());
  for (const std::string& e : t.Elemek) v.push_back(EgyszeruAdatLetrehozas(e, t.ElemTipus));
  Adat.ObjektumLetrehozas(std::move(v));
  // The shape changes only after the new elements are in place, so a refused text leaves the old
  // elements with their old dimensions.
  SorDb = t.SorDb;
  OszlopDb = t.OszlopDb;
}

// ---- records ---------------------------------------------------------------------------

TRekordAdat::TRekordAdat(const TDeklaraciok& p, std::string_view tipusLeiras, bool kellAdatLetrehozas)
    : TAdat(TAdatFajta::Rekord), TipusLeiras(TipusFeloldas(p, tipusLeiras)) {
  std::vector<std::string> reszek = RekordMezok(TipusLeiras);
  // Element 0 is the head of the description, so fewer than two parts means there is no field.
  if (reszek.size() < 2) {
    Ejnye(Fmt(B("A rekord típusleírásában (%s) nincs mező!"), TipusLeiras));
    return;
  }
  Mezok.reserve(reszek.size() - 1);
  for (size_t i = 1; i < reszek.size(); ++i) {
    std::string_view resz = reszek[i];
    // Only the first blank separates name from type: "x Sztring[10]" gives "x" and "Sztring[10]",
    // and later blanks stay in the type. Without a blank the whole part becomes the name and the
    // type is empty.
    size_t szokoz = resz.find(' ');
    std::string_view nev = resz.substr(0, szokoz);
    std::string_view tipus = szokoz == std::string_view::npos ? std::string_view() : resz.substr(szokoz + 1);
    Mezok.push_back(std::make_unique<TValtozo>(p, std::string(nev), tipus, kellAdatLetrehozas));
  }
}

TRekordAdat::~TRekordAdat() = default;

void TRekordAdat::AdatBeallitas(std::string_view st) {
  Ejnye(Fmt(B("Rekordadat szövegből nem állítható be (%s)!"), st));
}

// Copies field by field from another record. A refused source leaves this record as it was.
void TRekordAdat::AdatBeallitas(const TAdat& fAdat) {
  if (fAdat.Fajta() != TAdatFajta::Rekord) {
    Ejnye(Fmt(B("Nem rekordadat (%d) a TRekordAdat.AdatBeallitas-ban!"), AdatTipSsz(fAdat)));
    return;
  }
  const auto& f = static_cast<const TRekordAdat&>(fAdat);
  // Both sides are resolved descriptions compared as text, so two declared names for the same
  // description match, while a difference in spelling is a different type.
  if (f.TipusLeiras != TipusLeiras) {
    Ejnye(Fmt(B("Eltérő rekordtípusok (%s,%s) a TRekordAdat.AdatBeallitas-ban!"), TipusLeiras, f.TipusLeiras));
    return;
  }
  // Equal descriptions give the same field list, so the fields pair up by index. AdatAtrak handles
  // nested records and passes on undefined fields.
  for (size_t i = 0; i < f.Mezok.size() && i < Mezok.size(); ++i)
    AdatAtrak(f.Mezok[i]->Adat.get(), Mezok[i]->Adat.get());
}

// Returns the zero-based position of the first exact match, or -1; TTipusEllenorzes::MezoIndex, by
// contrast, counts from 1.
int MezoIndex(std::string_view nev, const TRekordAdat& rekord) {
  for (size_t i = 0; i < rekord.Mezok.size(); ++i)
    if (rekord.Mezok[i] && rekord.Mezok[i]->Azon == nev) return static_cast<int>(i);
  return -1;
}

// ---- files -------------------------------------------------------------------------------

std::string_view FajlNyitasiModSt(TFajlNyitasiMod m) {
  // Indexed by the enum's value, so the order must follow TFajlNyitasiMod. Any other value gives
  // an empty view.
  static constexpr std::string_view kSt[] = {"", "I", "O", "A", "I+", "O+"};
  int i = static_cast<int>(m);
  return (i >= 0 && i <= 5) ? kSt[i] : std::string_view();
}

// An empty text resets the file record. Kezdes does not pass empty texts on, so a constructor gets
// here only with a text that is refused.
void TFajlAdat::AdatBeallitas(std::string_view st) {
  if (!st.empty()) {
    Ejnye(Fmt(B("Fájladat csak üres szöveggel állítható be (%s)!"), st));
    return;
  }
  FajlRek = TFajlRek{};
}

TSzovFajlAdat::TSzovFajlAdat(std::string_view st) : TFajlAdat(TAdatFajta::SzovFajl) { Kezdes(st); }
TTipFajlAdat::TTipFajlAdat(std::string_view st) : TFajlAdat(TAdatFajta::TipFajl) { Kezdes(st); }

// ---- kinds, creation, copying ---------------------------------------------------------------

int AdatTipSszHiba(const TAdat* a) {
  if (!a)
    Ejnye(B("Hiányzó adat az AdatTipSsz-ben!"));
  else
    Ejnye(Fmt(B("Ismeretlen adatosztály (%d) az AdatTipSsz-ben!"), static_cast<int>(a->Fajta())));
  // This is tsNincs, which is not the ordinal of a real type.
  return 0;
}

// Strings are left out, so this is not the same set as KeszTip, which includes ordinal 5. A null
// pointer gives false.
bool Egyadatos(const TAdat* a) {
  if (!a) return false;
  switch (a->Fajta()) {
    case TAdatFajta::Egesz: case TAdatFajta::Valos: case TAdatFajta::Karakter: case TAdatFajta::Logikai:
    case TAdatFajta::Egeszhalmaz: case TAdatFajta::Karakterhalmaz:
      return true;
    default:
      return false;
  }
}

std::unique_ptr<TAdat> EgyszeruAdatLetrehozas(std::string_view st, int tipSsz) {
  switch (tipSsz) {
    case 1: return std::make_unique<TEgeszAdat>(st);
    case 2: return std::make_unique<TValosAdat>(st);
    case 3: return std::make_unique<TKarakterAdat>(st);
    case 4: return std::make_unique<TLogikaiAdat>(st);
    // The plain string type has the full 255 characters; a declared shorter length is handled in
    // AdatLetrehozas.
    case 5: return std::make_unique<TSztringAdat>(st, kSztringMaxHossz);
    case 6: return std::make_unique<TEgeszhalmazAdat>(st);
    case 7: return std::make_unique<TKarakterhalmazAdat>(st);
    default:
      // The result is null after this report, so callers with an unchecked ordinal must test it.
      Ejnye(Fmt(B("Nem egyszerű típus (%d) az EgyszeruAdatLetrehozas-ban!"), tipSsz));
      return nullptr;
  }
}

// Resolves declared names first, so the switch sees a built-in form. The parse errors of arrays
// and short strings are reported with their reason and give null.
std::unique_ptr<TAdat> AdatLetrehozas(const TDeklaraciok& p, std::string_view st, std::string_view tipusLeiras) {
  std::string d = TipusFeloldas(p, tipusLeiras);
  int k = FeloldottTipusSorszam(d);
  if (KeszTip(k)) return EgyszeruAdatLetrehozas(st, k);
  switch (k) {
    case tsTomb: {
      TTombLeiras t;
      std::string hiba = TombTipusElemzes(p, d, t);
      if (!hiba.empty()) {
        Ejnye(Fmt(B("Nem jó tömbtípus leírás az AdatLetrehozas-ban (%s)!"), d) + "\r" + B("Hiba: ") + hiba);
        return nullptr;
      }
      // A successful parse gives dimension 1 or 2. The element type is passed as written and
      // resolved by the array's constructor; for an array of records TElemGyarto::Uj then comes
      // back here once per element.
      if (t.Dimenzio == 1) return std::make_unique<TEgydimtombAdat>(p, st, t.ElemTipus, t.Meret1);
      return std::make_unique<TKetdimtombAdat>(p, st, t.ElemTipus, t.Meret1, t.Meret2);
    }
    case tsRekord:
      return std::make_unique<TRekordAdat>(p, d, true);
    case tsRovidSztring: {
      int n = 0;
      std::string hiba = SztringTipusElemzes(p, d, n);
      if (!hiba.empty()) {
        Ejnye(Fmt(B("Nem jó sztringtípus leírás az AdatLetrehozas-ban (%s)!"), d) + "\r" + B("Hiba: ") + hiba);
        return nullptr;
      }
      return std::make_unique<TSztringAdat>(std::string_view(), n);
    }
    default:
      // File types (11 and 12) and unrecognised descriptions (-1) end here without a report, so
      // the caller must check for null, as TElemGyarto::Uj does.
      return nullptr;
  }
}

namespace {

// Returns void, which lets AdatAtrak report and leave in a single return statement.
void AtrakHiba(std::string_view mi) { Ejnye(B(mi) + B(" az AdatAtrak-ban!")); }

}  // namespace

// Copies a value into an existing object of the same type ordinal. The destination keeps its own
// limits and shape; a mismatch is reported and that value is left unchanged.
void AdatAtrak(const TAdat* forras, TAdat* cel) {
  if (!forras || !cel) {
    AtrakHiba("Hiányzó adat");
    return;
  }
  // Copying a value onto itself would otherwise feed the setter its own text.
  if (forras == cel) return;
  int d = AdatTipSsz(cel);
  int s = AdatTipSsz(forras);
  if (d != s) {
    static const std::string kUzenet = B("Eltérő adattípusok (%d,%d) az AdatAtrak-ban!");
    Ejnye(Fmt(kUzenet, d, s));
    return;
  }
  switch (d) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 10:
      // Through the source's text: a short string is cut to the destination's
      // length, a real keeps its 15 significant digits.
      if (forras->Definialt) {
        // NativAtvetel refuses sets, over-long strings and strings containing the delimiter; those
        // are set again from the source's text.
        if (!cel->NativAtvetel(*forras)) cel->AdatBeallitas(forras->AdatSt());
      } else {
        // An undefined source makes the destination undefined too. Its text is emptied, while the
        // old native value stays but no longer counts.
        cel->Definialt = false;
        cel->AdatStBeallit({});
      }
      return;
    case 67:
      AtrakHiba("Üreshalmaz nem másolható");
      return;
    // Ordinal 8 covers both array classes, so the casts find out which one each side is; a mixed
    // pair ends in the dimension error.
    case 8: {
      auto* f1 = dynamic_cast<const TEgydimtombAdat*>(forras);
      auto* c1 = dynamic_cast<TEgydimtombAdat*>(cel);
      auto* f2 = dynamic_cast<const TKetdimtombAdat*>(forras);
      auto* c2 = dynamic_cast<TKetdimtombAdat*>(cel);
      if (f1 && c1) {
        // Size and element type are checked before Masolas, so a refused copy changes no element.
        if (f1->Adat.size() != c1->Adat.size()) return AtrakHiba("Eltérő tömbméretek");
        if (f1->ElemTipusLeiras != c1->ElemTipusLeiras) return AtrakHiba("Eltérő tömbelemtípusok");
        c1->Adat.Masolas(f1->Adat);
      } else if (f2 && c2) {
        if (f2->SorDb != c2->SorDb) return AtrakHiba("Eltérő sorszámok");
        if (f2->ElemTipusLeiras != c2->ElemTipusLeiras) return AtrakHiba("Eltérő tömbelemtípusok");
        // All rows of an array share one length, so a differing column count already shows in row
        // 1, which is the row the message names.
        if (f2->OszlopDb != c2->OszlopDb || f2->Adat.size() != c2->Adat.size()) {
          Ejnye(Fmt(B("Eltérő sorhosszak (%d. sor) az AdatAtrak-ban!"), 1));
          return;
        }
        c2->Adat.Masolas(f2->Adat);
      } else {
        AtrakHiba("Eltérő tömbdimenziók");
      }
      return;
    }
    case 9: {
      const auto& f = static_cast<const TRekordAdat&>(*forras);
      auto& c = static_cast<TRekordAdat&>(*cel);
      if (f.TipusLeiras != c.TipusLeiras) return AtrakHiba("Eltérő rekordtípusok");
      // Recurses per field, so a field that fails is reported on its own and the remaining fields
      // are still copied.
      for (size_t i = 0; i < f.Mezok.size() && i < c.Mezok.size(); ++i)
        AdatAtrak(f.Mezok[i]->Adat.get(), c.Mezok[i]->Adat.get());
      return;
    }
    default:  // files: nothing to copy
      return;
  }
}

// Makes a value undefined without freeing or resizing it. Null is accepted.
void DefinialtTorles(TAdat* a) {
  if (!a) return;
  switch (a->Fajta()) {
    case TAdatFajta::Egydimtomb:
      static_cast<TEgydimtombAdat*>(a)->Adat.MindTorles();
      return;
    case TAdatFajta::Ketdimtomb:
      static_cast<TKetdimtombAdat*>(a)->Adat.MindTorles();
      return;
    case TAdatFajta::Rekord:
      // Recursion reaches arrays and records nested in the fields.
      for (auto& m : static_cast<TRekordAdat*>(a)->Mezok)
        if (m) DefinialtTorles(m->Adat.get());
      return;
    default:
      // Only the flag changes; value and text stay behind, whereas AdatAtrak from an undefined
      // source also empties the text.
      a->Definialt = false;
  }
}
