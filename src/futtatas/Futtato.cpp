/*
 * Ties a run object to its project, stores evaluated values into variables and validates what the
 * user types at an input request. Values travel as text: an assignment takes the source's literal
 * form, fits it to the target's type and hands it to the target's data object. The returned string
 * carries a run-time error for the user, empty meaning none, while inconsistent internal state
 * goes to Ejnye instead. The dialog functions are free functions without run state; the text they
 * accept has the same literal form as an evaluated value.
 */
#include "futtatas/Futtato.h"

#include <cmath>
#include <cstdint>

#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/TFelulet.h"
#include "felulet/Uzenetek.h"
#include "futtatas/Billentyu.h"
#include "futtatas/UCrt.h"
#include "futtatas/Verem.h"
#include "kifejezes/GyorsKif.h"
#include "adat/Literal.h"
#include "nyelv/USeged.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

TFuttato::TFuttato(TProjekt& p)
    : P(p),
      F(p.Felulet),
      Verem(std::make_unique<TVerem>()),
      Kepernyo(std::make_unique<TKepernyo>(p.Felulet)),
      BillKez(std::make_unique<TBillKezRec>()) {}

TFuttato::~TFuttato() {
  // The program may already point to another service object, so the pointer is cleared only when
  // it still names this run.
  if (P.Program.Futtato == this) P.Program.Futtato = nullptr;
}

TUtasitas* TFuttato::AktUtasitas() const {
  // An index of -1 means the module has ended, so null is an ordinary answer here and callers must
  // test for it.
  if (AktUtKodIndex < 0 || AktUtKodIndex >= P.ModulDb() || AktUtIndex < 0) return nullptr;
  const auto& ut = P.Program.Modulok[AktUtKodIndex].Utasitasok;
  return AktUtIndex < ut.Count() ? ut.Obj(AktUtIndex) : nullptr;
}

std::string TFuttato::BillKezFgvFuttatas(std::string_view hivas, int kodIndex, std::string& hiba) {
  // The leading :: selects the free function; the bare name would find this member.
  return ::BillKezFgvFuttatas(*this, hivas, kodIndex, hiba);
}

std::string TFuttato::ErtekadasCelba(int celTip, int forrasTip, int karInd, std::string_view forrasErt,
                                     TAdat* forrasAdat, TAdat* celAdat) {
  if (!celAdat) {
    Ejnye(B("Nincs célváltozó az értékadáskor (ErtekadasCelba)!"));
    return {};
  }
  if (celTip == tsRekord) {
    AdatAtrak(forrasAdat, celAdat);
    return {};
  }
  if (celTip == tsSztringElem) {
    auto* sz = dynamic_cast<TSztringAdat*>(celAdat);
    if (!sz) {
      Ejnye(B("A sztring karakterének célja nem sztring (ErtekadasCelba)!"));
      return {};
    }
    // karInd counts from 1: for a string of 5 characters, 5 writes Adat[4], while 0 and 6 return
    // the error and leave the string unchanged.
    if (karInd < 1 || karInd > static_cast<int>(sz->Adat.size())) {
      static const std::string minta =
          B("Index alul- vagy túlcsordulás! A sztringnek (%s) nincs ennyiedik (%d) karaktere)!");
      return Fmt(minta, sz->Adat, karInd);
    }
    unsigned char kod = 0;
    if (!KarakterKonvertal(forrasErt, kod)) {
      // A one-character string literal is a character too.
      std::string tartalom;
      if (!SztringKonvertal(forrasErt, tartalom) || tartalom.size() != 1) {
        Ejnye(Fmt(B("Nem karakter (%s) kerül a sztring karakterébe!"), forrasErt));
        return {};
      }
      kod = static_cast<unsigned char>(tartalom[0]);
    }
    sz->Adat[karInd - 1] = static_cast<char>(kod);
    // The literal text is rebuilt from the whole content, so this must follow the byte change
    // above.
    sz->AdatStBeallit(SztringToStr(sz->Adat));
    sz->Definialt = true;
    return {};
  }
  const int celSzam = celAdat->Fajta() == TAdatFajta::Egesz ? tsEgesz
                      : celAdat->Fajta() == TAdatFajta::Valos ? tsValos
                                                              : 0;
  // celSzam is 0 for targets that are not numbers, which skips the conversion. On overflow the
  // function returns before AdatBeallitas, so the target keeps its old value.
  if (celSzam != 0 && forrasTip != celSzam) {
    std::string ert(forrasErt);
    std::string hiba = SzamTarolas(celSzam, forrasTip, ert);
    if (!hiba.empty()) return hiba;
    celAdat->AdatBeallitas(ert);
    return {};
  }
  celAdat->AdatBeallitas(forrasErt);
  return {};
}

std::string SzamTarolas(int celTip, int forrasTip, std::string& ert) {
  if (celTip == tsEgesz && forrasTip == tsValos) {
    double v = 0;
    if (!ValosKonvertal(ert, v)) {
      Ejnye(Fmt(B("Nem valós szám (%s) az egészre kerekítéskor!"), ert));
      return {};
    }
    double t = std::trunc(v);
    // The range is tested after truncation, so 2147483647.9 still fits as 2147483647. The negated
    // form also catches NaN, for which both comparisons are false, and keeps the cast below well
    // defined.
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) return B("Túlcsordulás!");
    ert = EgeszToStr(static_cast<int64_t>(t));
  } else if (celTip == tsValos && forrasTip == tsEgesz) {
    int32_t v = 0;
    // Text that does not convert to a 32-bit integer is passed on as it stands, without an error.
    if (EgeszKonvertal(ert, v)) ert = EgeszToStr(v);
  }
  return {};
}

// ---- the input dialog's rules ----------------------------------------------------------

namespace {

// The characters the dialog takes besides " ".."~", as Unicode code points.
constexpr std::u32string_view kEkezetesek = U"ÁÉÍÓÖŐÚÜŰÕÛáéíóöőúüűõû";

// The internal code of an accepted character, or -1.
int MegengedettKarakter(char32_t c) {
  // ASCII characters keep their own code; others must be in the list and also have an internal
  // code.
  if (c >= U' ' && c <= U'~') return static_cast<int>(c);
  if (kEkezetesek.find(c) == std::u32string_view::npos) return -1;
  auto k = BelsoKod(c);
  return k ? *k : -1;
}

// The message shows the decimal code point: the euro sign, U+20AC, appears as #8364.
std::string NemMegengedett(char32_t c) {
  static const std::string minta = B("Nem megengedett karakter (#%d)!");
  return Fmt(minta, static_cast<int>(c));
}

}  // namespace

std::string AdatMegadasFelirat(int tip) {
  switch (tip) {
    case 1: return "Egész szám";
    case 2: return "Valós szám";
    case 3: return "Karakter";
    case 5: return "Sztring";
    case 10: return "Rövid sztring";
  }
  return {};
}

int AdatMegadasMezoHossz(int tip, std::string_view tipLeir) {
  if (tip == tsKarakter) return 1;
  if (tip == tsSztring) return 255;
  if (tip != tsRovidSztring) return 0;
  // "Sztring[n]": the declared length.
  size_t k = tipLeir.find('[');
  size_t v = tipLeir.rfind(']');
  int32_t n = 0;
  // Requiring v > k keeps the unsigned length from wrapping around. "Sztring[20]" gives 20;
  // "Sztring[300]" falls back to 255.
  if (k != std::string_view::npos && v != std::string_view::npos && v > k &&
      EgeszKonvertal(Trim(tipLeir.substr(k + 1, v - k - 1)), n) && n >= 1 && n <= 255)
    return n;
  return 255;
}

std::string AdatMegadasEllenorzes(int tip, std::string_view bevitel, std::string& erSt) {
  // Cleared first, so a refused input leaves no earlier result behind.
  erSt.clear();
  switch (tip) {
    case 1: {
      std::string_view s = Trim(bevitel);
      if (s.empty()) return B("Nem adott meg adatot!");
      int32_t n = 0;
      if (!EgeszKonvertal(s, n)) return B("A megadott adat nem alakítható egész számmá!");
      erSt = EgeszToStr(n);
      return {};
    }
    case 2: {
      std::string s = SzokozokTorlese(bevitel);
      if (s.empty()) return B("Nem adott meg adatot!");
      double v = 0;
      if (!ValosKonvertal(s, v) || !std::isfinite(v)) return B("A megadott adat nem alakítható valós számmá!");
      // The typed digits are kept rather than a reformatted v, so nothing is lost to rounding
      // here.
      erSt = s;
      return {};
    }
    case 3: {
      std::u32string u = Utf8ToUnicode(bevitel);
      if (u.empty()) return B("Nem adott meg adatot!");
      // Characters are checked before the length, so a forbidden one is named even in a text that
      // is too long. The input is not trimmed, which makes a single blank a valid character.
      for (char32_t c : u)
        if (MegengedettKarakter(c) < 0) return NemMegengedett(c);
      if (u.size() != 1) return B("A megadott adat nem megfelelő típusú!");
      erSt = KarakterToStr(static_cast<unsigned char>(MegengedettKarakter(u[0])));
      return {};
    }
    case 5:
    case 10: {
      // Empty input is accepted here, unlike in the cases above, and yields the literal of an
      // empty string.
      std::u32string u = Utf8ToUnicode(bevitel);
      std::string tartalom;
      tartalom.reserve(u.size());
      for (char32_t c : u) {
        int k = MegengedettKarakter(c);
        if (k < 0) return NemMegengedett(c);
        tartalom += static_cast<char>(k);
      }
      erSt = SztringToStr(tartalom);
      return {};
    }
  }
  return B("A megadott adat nem megfelelő típusú!");
}
