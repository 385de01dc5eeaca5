#pragma once
// Value objects: every run-time datum of a program (a constant's value, a
// variable's, a record field's, an array element's, a file variable's record)
// is an object of the TAdat family. Each knows its kind, holds its data in
// native form and keeps AdatSt, the internal text it was last set from.
//
// Values travel between the analyser, the statements and these objects as
// internal value texts (internal-coded; CHR(1) delimits strings). Every
// failure here is an internal-consistency report (Ejnye); processing goes on.
//
// Module adat, above nyelv: owns values and their text forms (literals,
// sets, 15-digit reals, array constants), type descriptions, and the
// constant, type and variable objects. It sees a program only as
// TDeklaraciok (the declared constants and types and the size evaluator).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "adat/ElemTar.h"
#include "adat/Halmaz.h"

class TDeklaraciok;
class TValtozo;

// The concrete value classes; the type ordinal follows from it (AdatTipSsz).
enum class TAdatFajta : uint8_t {
  Egesz, Valos, Karakter, Logikai, Sztring, Egeszhalmaz, Karakterhalmaz, Ureshalmaz,
  Egydimtomb, Ketdimtomb, Rekord, SzovFajl, TipFajl
};

class TAdat {
 public:
  virtual ~TAdat() = default;
  TAdat(const TAdat&) = delete;
  TAdat& operator=(const TAdat&) = delete;

  // Sets the value from an internal value text (per class).
  virtual void AdatBeallitas(std::string_view st) = 0;

  TAdatFajta Fajta() const { return fajta_; }

  // The text the value was last set from. A value set natively (the
  // Beallit functions of the simple kinds) makes its text only when it is
  // asked for, with the formatter the analyser's result would have used.
  const std::string& AdatSt() const {
    if (!adatStFriss_) AdatStKeszites();
    return adatSt_;
  }
  void AdatStBeallit(std::string_view st) {
    adatSt_.assign(st.data(), st.size());
    adatStFriss_ = true;
  }

  bool Definialt = false;  // holds a value (consulted for simple kinds and strings)

  // Takes a defined simple value of the same kind as setting it from f's text
  // would, without the text; false (nothing changed) when only the text
  // path gives that result.
  bool NativAtvetel(const TAdat& f);

 protected:
  explicit TAdat(TAdatFajta f) : fajta_(f) {}
  // The common constructor rule: AdatSt := st, then set from a non-empty st.
  // Called by each concrete constructor, once the virtual call reaches it.
  void Kezdes(std::string_view st);
  // A native store: the value is set, its text is made on demand.
  void NativBeallitva() {
    Definialt = true;
    adatStFriss_ = false;
  }

 private:
  void AdatStKeszites() const;

  TAdatFajta fajta_;
  mutable bool adatStFriss_ = true;

 public:
  // The native calls' mark (futtatas/NativHivas.cpp): the undo record this
  // value's old content was last saved for. Fits beside the flags.
  uint32_t NaploJel = 0;

 private:
  mutable std::string adatSt_;
};

using TDinamikusAdatTomb = std::vector<std::unique_ptr<TAdat>>;
using TDinamikusAdatTomb2 = std::vector<TDinamikusAdatTomb>;
using TDinamikusValtozoTomb = std::vector<std::unique_ptr<TValtozo>>;
using TCharHalmaz = THalmaz;

class TEgeszAdat final : public TAdat {
 public:
  explicit TEgeszAdat(std::string_view st = {});
  void AdatBeallitas(std::string_view st) override;
  void Beallit(int32_t v) {
    Adat = v;
    NativBeallitva();
  }
  int32_t Adat = 0;
};

class TValosAdat final : public TAdat {
 public:
  explicit TValosAdat(std::string_view st = {});
  void AdatBeallitas(std::string_view st) override;
  // v must already be rounded to 15 significant digits (Valos15).
  void Beallit(double v) {
    Adat = v;
    Kerek = true;
    NativBeallitva();
  }
  double Adat = 0.0;
  // Adat is known to be its own 15-digit value (set through Beallit), so
  // a read need not round it again.
  bool Kerek = false;
};

class TKarakterAdat final : public TAdat {
 public:
  explicit TKarakterAdat(std::string_view st = {});
  void AdatBeallitas(std::string_view st) override;
  void Beallit(unsigned char v) {
    Adat = v;
    NativBeallitva();
  }
  uint16_t Adat = 0;  // internal character code 0..255
};

class TLogikaiAdat final : public TAdat {
 public:
  explicit TLogikaiAdat(std::string_view st = {});
  void AdatBeallitas(std::string_view st) override;
  void Beallit(bool v) {
    Adat = v;
    NativBeallitva();
  }
  bool Adat = false;
};

// "Sztring" (MaxHossz 255, ordinal 5) and "Sztring[n]" (MaxHossz n, ordinal 10).
class TSztringAdat final : public TAdat {
 public:
  explicit TSztringAdat(std::string_view st = {}, int maxHossz = 255);
  void AdatBeallitas(std::string_view st) override;
  // v holds no delimiter and fits MaxHossz.
  void Beallit(std::string_view v) {
    Adat.assign(v.data(), v.size());
    NativBeallitva();
  }
  std::string Adat;  // content, without the delimiters
  int MaxHossz = 255;
};

class TEgeszhalmazAdat final : public TAdat {
 public:
  explicit TEgeszhalmazAdat(std::string_view st = {});
  void AdatBeallitas(std::string_view st) override;
  void Beallit(const THalmaz& h) {
    Adat = h;
    NativBeallitva();
  }
  THalmaz Adat;
};

class TKarakterhalmazAdat final : public TAdat {
 public:
  explicit TKarakterhalmazAdat(std::string_view st = {});
  void AdatBeallitas(std::string_view st) override;
  void Beallit(const TCharHalmaz& h) {
    Adat = h;
    NativBeallitva();
  }
  TCharHalmaz Adat;
};

class TUreshalmazAdat final : public TAdat {
 public:
  explicit TUreshalmazAdat(std::string_view st = {});
  void AdatBeallitas(std::string_view st) override;
};

class TEgydimtombAdat final : public TAdat {
 public:
  // Create: with an empty st, meret undefined elements of the element type
  // (resolved through the declared types); otherwise size and element kind
  // come from the text and ElemTipusLeiras stays empty.
  TEgydimtombAdat(const TDeklaraciok& p, std::string_view st, std::string_view elemTipusLeiras, int meret);
  // From a value text alone (the non-empty st case of Create).
  explicit TEgydimtombAdat(std::string_view st);
  void AdatBeallitas(std::string_view st) override;
  TElemTar Adat;  // element k of the program is Adat.Elem(k-1)
  std::string MeretKonstAzon;
  std::string ElemTipusLeiras;
};

class TKetdimtombAdat final : public TAdat {
 public:
  TKetdimtombAdat(const TDeklaraciok& p, std::string_view st, std::string_view elemTipusLeiras, int meret1,
                  int meret2);
  explicit TKetdimtombAdat(std::string_view st);
  void AdatBeallitas(std::string_view st) override;
  // Row-major: element (r,c) of the program is Adat.Elem((r-1)*OszlopDb + c-1).
  TElemTar Adat;
  int SorDb = 0;
  int OszlopDb = 0;
  // Element (r+1, c+1) as an object.
  TAdat* Elem(size_t r, size_t c) { return Adat.Elem(r * static_cast<size_t>(OszlopDb) + c); }
  std::string MeretKonstAzon1;
  std::string MeretKonstAzon2;
  std::string ElemTipusLeiras;
};

class TRekordAdat final : public TAdat {
 public:
  // Resolves and stores the description; one field variable per field item,
  // whose values are created when kellAdatLetrehozas.
  TRekordAdat(const TDeklaraciok& p, std::string_view tipusLeiras, bool kellAdatLetrehozas);
  ~TRekordAdat() override;
  // A record has no text form: a report, nothing changes.
  void AdatBeallitas(std::string_view st) override;
  // Copies another record value of the same record type field by field.
  void AdatBeallitas(const TAdat& fAdat);
  std::string TipusLeiras;
  TDinamikusValtozoTomb Mezok;  // field name: Mezok[i]->Azon, value: Mezok[i]->Adat
};

enum TFajlNyitasiMod { fnymNone, fnymInput, fnymOutput, fnymAppend, fnymInputPlusz, fnymOutputPlusz };
// "", "I", "O", "A", "I+", "O+".
std::string_view FajlNyitasiModSt(TFajlNyitasiMod m);

struct TFajlRek {
  std::string FajlSpec;
  TFajlNyitasiMod FNyMod = fnymNone;
  int FajlMut = 0;
  std::string FHiba;
};

class TFajlAdat : public TAdat {
 public:
  // Only the empty text, which resets the file record.
  void AdatBeallitas(std::string_view st) override;
  TFajlRek FajlRek;

 protected:
  explicit TFajlAdat(TAdatFajta f) : TAdat(f) {}
};

class TSzovFajlAdat final : public TFajlAdat {
 public:
  explicit TSzovFajlAdat(std::string_view st = {});
};

class TTipFajlAdat final : public TFajlAdat {
 public:
  explicit TTipFajlAdat(std::string_view st = {});
};

// ---- operations on values --------------------------------------------------

// The type ordinal of the value's class; a null value is reported and gives 0.
int AdatTipSszHiba(const TAdat* a);
inline int AdatTipSsz(const TAdat* a) {
  if (!a) return AdatTipSszHiba(a);
  switch (a->Fajta()) {
    case TAdatFajta::Egesz: return 1;
    case TAdatFajta::Valos: return 2;
    case TAdatFajta::Karakter: return 3;
    case TAdatFajta::Logikai: return 4;
    case TAdatFajta::Sztring: return static_cast<const TSztringAdat*>(a)->MaxHossz == 255 ? 5 : 10;
    case TAdatFajta::Egeszhalmaz: return 6;
    case TAdatFajta::Karakterhalmaz: return 7;
    case TAdatFajta::Ureshalmaz: return 67;
    case TAdatFajta::Egydimtomb:
    case TAdatFajta::Ketdimtomb: return 8;
    case TAdatFajta::Rekord: return 9;
    case TAdatFajta::SzovFajl: return 11;
    case TAdatFajta::TipFajl: return 12;
  }
  return AdatTipSszHiba(a);
}
inline int AdatTipSsz(const TAdat& a) { return AdatTipSsz(&a); }

// Integer, real, character, boolean, integer set, character set.
bool Egyadatos(const TAdat* a);

// A new value of kind 1..7 (5 with MaxHossz 255); other ordinals are reported.
std::unique_ptr<TAdat> EgyszeruAdatLetrehozas(std::string_view st, int tipSsz);
// A new value of the type described (declared names resolved); files, the
// empty set and unknown descriptions give no value.
std::unique_ptr<TAdat> AdatLetrehozas(const TDeklaraciok& p, std::string_view st, std::string_view tipusLeiras);

// Copies a value into another of the same kind.
void AdatAtrak(const TAdat* forras, TAdat* cel);

// The internal text (hogy 1) or the display text of the watch trees (hogy 3).
std::string AdatToStr(const TAdat* a, int hogy);

// The byte image of a typed-file record. poz is the 1-based position of the
// next byte and is advanced past the bytes used.
void AdatBajtokba(const TAdat* a, std::span<uint8_t> puffer, int& poz);
void AdatBajtokbol(std::span<const uint8_t> puffer, TAdat* a, int& poz);
// Why the image at the start of puffer holds no value of a's type (a real
// that is infinite or NaN, a string holding CHR(1)); empty when it does.
std::string AdatBajtokHibaja(std::span<const uint8_t> puffer, const TAdat* a);
// Bytes of a value's image (a "Sztring" takes 255, not its 256 of space).
int AdatBajtDb(const TAdat* a);

// Every value inside that is neither an array nor a record becomes undefined.
void DefinialtTorles(TAdat* a);

// 0-based index of the field named exactly nev, or -1.
int MezoIndex(std::string_view nev, const TRekordAdat& rekord);

// At most 128 characters: longer texts become their first 125 and "...".
std::string SzovegRovidites(std::string st);
