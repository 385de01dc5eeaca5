// The byte image of a value in a typed-file record: fixed widths, least
// significant byte first, no padding, lengths or counts.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"

namespace {

// One image walk. After the first fault (no image, buffer too short) the
// walk stops, so a fault is reported once.
class TBajtKep {
 public:
  // Borrows the buffers and advances the caller's own poz, which counts bytes from 1. A reading
  // walk gets null for irhato, so only Olvas and ElemekOlvas may run on it.
  TBajtKep(uint8_t* irhato, const uint8_t* olvashato, size_t meret, int& poz)
      : irhato_(irhato), olvashato_(olvashato), meret_(meret), poz_(poz) {}

  void Ir(const TAdat* a);
  void Olvas(TAdat* a);
  void ElemekIr(const TElemTar& t) {
    // Nezet lends the object of an element, or builds a temporary for a native one, so writing an
    // array never turns its native elements into objects.
    for (size_t i = 0; i < t.size() && !hiba_; ++i) {
      std::unique_ptr<TAdat> ideiglenes;
      Ir(t.Nezet(i, ideiglenes));
    }
  }
  // A native element is read into a new value, then taken over.
  void ElemekOlvas(TElemTar& t) {
    for (size_t i = 0; i < t.size() && !hiba_; ++i) {
      // An element that is already an object is read in place, because pointers to that object may
      // be held elsewhere.
      if (t.Allapot(i) == TElemTar::kObjektum) {
        Olvas(t.Elem(i));
        continue;
      }
      std::unique_ptr<TAdat> uj = t.UjElem();
      Olvas(uj.get());
      // Taken over only after a full read; after a fault the native element keeps its earlier
      // value.
      if (!hiba_) t.Atvetel(i, std::move(uj));
    }
  }

 private:
  // Reserves the next n bytes at index i; false (reported) when they do not fit.
  bool Helyet(size_t n, size_t& i) {
    if (hiba_) return false;
    // poz_ is 1-based: with poz_ 5, n 4 and an 8-byte buffer, 4 + 4 = 8 still fits, i becomes 4
    // and poz_ becomes 9. The test comes before the subtraction is used as an index, so a poz_
    // below 1 cannot wrap round to a huge one.
    if (poz_ < 1 || static_cast<size_t>(poz_ - 1) + n > meret_) {
      Ejnye(Fmt(B("A bájtkép nem fér el a pufferben (pozíció %d, %d bájt)!"), poz_, n));
      hiba_ = true;
      return false;
    }
    i = static_cast<size_t>(poz_ - 1);
    poz_ += static_cast<int>(n);
    return true;
  }
  void NincsKep(const TAdat* a) {
    if (hiba_) return;
    // A null value is reported as type 0, since there is no object to ask for its number.
    Ejnye(Fmt(B("Az adatnak (típus %d) nincs bájtképe!"), a ? AdatTipSsz(a) : 0));
    hiba_ = true;
  }
  void EgeszIr(uint64_t v, size_t n) {
    size_t i;
    if (!Helyet(n, i)) return;
    // Shifts give the same order on every host: 0x12345678 with n 4 is stored as 78 56 34 12.
    for (size_t k = 0; k < n; ++k) irhato_[i + k] = static_cast<uint8_t>(v >> (8 * k));
  }
  bool EgeszOlvas(size_t n, uint64_t& v) {
    size_t i;
    if (!Helyet(n, i)) return false;
    v = 0;
    // The byte is widened before the shift; as a plain int it could not be shifted by 32 bits or
    // more, which the 8-byte reals need.
    for (size_t k = 0; k < n; ++k) v |= static_cast<uint64_t>(olvashato_[i + k]) << (8 * k);
    return true;
  }
  void HalmazIr(const THalmaz& h) {
    size_t i;
    if (!Helyet(32, i)) return;
    // Element e sits in byte e / 8 at bit e % 8: element 10 sets bit 2 of byte 1, the value 4. The
    // 32 bytes cover the elements 0 to 255.
    for (size_t b = 0; b < 32; ++b) {
      uint8_t bajt = 0;
      for (size_t bit = 0; bit < 8; ++bit)
        if (h[b * 8 + bit]) bajt |= static_cast<uint8_t>(1u << bit);
      irhato_[i + b] = bajt;
    }
  }
  bool HalmazOlvas(THalmaz& h) {
    size_t i;
    if (!Helyet(32, i)) return false;
    // Emptied only once the 32 bytes are known to fit, so a short buffer leaves the set as it was.
    h.reset();
    for (size_t b = 0; b < 32; ++b)
      for (size_t bit = 0; bit < 8; ++bit)
        if (olvashato_[i + b] & (1u << bit)) h.set(b * 8 + bit);
    return true;
  }

  uint8_t* irhato_;
  const uint8_t* olvashato_;
  size_t meret_;
  int& poz_;
  bool hiba_ = false;
};

void TBajtKep::Ir(const TAdat* a) {
  if (!a) return NincsKep(a);
  switch (a->Fajta()) {
    case TAdatFajta::Egesz:
      // Goes through uint32_t so that a negative number keeps its 32-bit two's complement pattern:
      // -2 is stored as FE FF FF FF.
      return EgeszIr(static_cast<uint32_t>(static_cast<const TEgeszAdat*>(a)->Adat), 4);
    case TAdatFajta::Valos: {
      uint64_t bitek;
      double d = static_cast<const TValosAdat*>(a)->Adat;
      // Copies the bit pattern, so the real comes back exactly, with no rounding through text.
      std::memcpy(&bitek, &d, sizeof bitek);
      return EgeszIr(bitek, 8);
    }
    case TAdatFajta::Karakter:
      return EgeszIr(static_cast<uint8_t>(static_cast<const TKarakterAdat*>(a)->Adat), 1);
    case TAdatFajta::Logikai:
      return EgeszIr(static_cast<const TLogikaiAdat*>(a)->Adat ? 1 : 0, 1);
    case TAdatFajta::Sztring: {
      const auto* s = static_cast<const TSztringAdat*>(a);
      // The width is the declared maximum, not the current length; a negative MaxHossz counts as 0
      // and takes no bytes.
      size_t n = s->MaxHossz > 0 ? static_cast<size_t>(s->MaxHossz) : 0;
      size_t i;
      if (!Helyet(n, i)) return;
      // Shorter strings are filled up with zero bytes: "AB" with MaxHossz 4 becomes 41 42 00 00. A
      // longer text would be cut at n.
      for (size_t k = 0; k < n; ++k) irhato_[i + k] = k < s->Adat.size() ? static_cast<uint8_t>(s->Adat[k]) : 0;
      return;
    }
    case TAdatFajta::Egeszhalmaz: return HalmazIr(static_cast<const TEgeszhalmazAdat*>(a)->Adat);
    case TAdatFajta::Karakterhalmaz: return HalmazIr(static_cast<const TKarakterhalmazAdat*>(a)->Adat);
    case TAdatFajta::Egydimtomb: return ElemekIr(static_cast<const TEgydimtombAdat*>(a)->Adat);
    case TAdatFajta::Ketdimtomb: return ElemekIr(static_cast<const TKetdimtombAdat*>(a)->Adat);
    case TAdatFajta::Rekord:
      // Fields follow one another in declaration order of Mezok. A missing field is passed on as
      // null, which reports a fault and so ends the walk for the fields after it.
      for (const auto& m : static_cast<const TRekordAdat*>(a)->Mezok) Ir(m ? m->Adat.get() : nullptr);
      return;
    default:
      return NincsKep(a);
  }
}

void TBajtKep::Olvas(TAdat* a) {
  if (!a) return NincsKep(a);
  uint64_t v = 0;
  switch (a->Fajta()) {
    case TAdatFajta::Egesz:
      if (!EgeszOlvas(4, v)) return;
      // Back through uint32_t to restore the sign: FE FF FF FF is 4294967294 unsigned and -2 as
      // int32_t.
      static_cast<TEgeszAdat*>(a)->Adat = static_cast<int32_t>(static_cast<uint32_t>(v));
      break;
    case TAdatFajta::Valos: {
      if (!EgeszOlvas(8, v)) return;
      double d;
      std::memcpy(&d, &v, sizeof d);
      static_cast<TValosAdat*>(a)->Adat = d;
      static_cast<TValosAdat*>(a)->Kerek = false;
      break;
    }
    case TAdatFajta::Karakter:
      if (!EgeszOlvas(1, v)) return;
      static_cast<TKarakterAdat*>(a)->Adat = static_cast<uint16_t>(v);
      break;
    case TAdatFajta::Logikai:
      // Any byte other than 0 reads as true: a Boolean holds two states only.
      if (!EgeszOlvas(1, v)) return;
      static_cast<TLogikaiAdat*>(a)->Adat = v != 0;
      break;
    case TAdatFajta::Sztring: {
      auto* s = static_cast<TSztringAdat*>(a);
      size_t n = s->MaxHossz > 0 ? static_cast<size_t>(s->MaxHossz) : 0;
      size_t i;
      if (!Helyet(n, i)) return;
      // AdatBeallitas takes the internal value text, in which a string stands between two CHR(1)
      // characters.
      std::string t(1, '\1');
      // Zero bytes are skipped wherever they stand, not only at the end, so 41 00 42 reads as
      // "AB".
      for (size_t k = 0; k < n; ++k)
        if (olvashato_[i + k] != 0) t += static_cast<char>(olvashato_[i + k]);
      t += '\1';
      s->AdatBeallitas(t);
      break;
    }
    case TAdatFajta::Egeszhalmaz:
      if (!HalmazOlvas(static_cast<TEgeszhalmazAdat*>(a)->Adat)) return;
      break;
    case TAdatFajta::Karakterhalmaz:
      if (!HalmazOlvas(static_cast<TKarakterhalmazAdat*>(a)->Adat)) return;
      break;
    case TAdatFajta::Egydimtomb:
      ElemekOlvas(static_cast<TEgydimtombAdat*>(a)->Adat);
      break;
    case TAdatFajta::Ketdimtomb:
      ElemekOlvas(static_cast<TKetdimtombAdat*>(a)->Adat);
      break;
    case TAdatFajta::Rekord:
      // Each field stores its own value and text first; the text of the record is made from them
      // afterwards.
      for (auto& m : static_cast<TRekordAdat*>(a)->Mezok) Olvas(m ? m->Adat.get() : nullptr);
      break;
    default:
      return NincsKep(a);
  }
  // Array and record walks can stop halfway and still arrive here. The composite is then not
  // marked as defined, though elements read before the fault keep their new values.
  if (hiba_) return;
  a->Definialt = true;
  // The stored text must follow the new value, since other code compares values by AdatSt, as
  // TElemTar::Atvetel does.
  a->AdatStBeallit(AdatToStr(a, 1));
}

// Walks a's shape over the image from byte i; the first value that has no
// value of its type gives the reason. An image that does not fit is left to
// the reading walk, which reports it.
std::string KepHiba(std::span<const uint8_t> p, const TAdat* a, size_t& i) {
  if (!a) return {};
  // Tells whether n more bytes are there from the 0-based index i, unlike the 1-based poz of the
  // other walks.
  auto van = [&](size_t n) { return i + n <= p.size(); };
  switch (a->Fajta()) {
    case TAdatFajta::Valos: {
      if (!van(8)) return {};
      uint64_t v = 0;
      for (size_t k = 0; k < 8; ++k) v |= static_cast<uint64_t>(p[i + k]) << (8 * k);
      i += 8;
      double d;
      std::memcpy(&d, &v, sizeof d);
      // Any 8 bytes form a double, so infinities and NaN patterns have to be refused here.
      if (!std::isfinite(d)) return B("nem véges valós szám");
      return {};
    }
    case TAdatFajta::Sztring: {
      const auto* s = static_cast<const TSztringAdat*>(a);
      size_t n = s->MaxHossz > 0 ? static_cast<size_t>(s->MaxHossz) : 0;
      if (!van(n)) return {};
      // CHR(1) would end the string early in the internal text that Olvas builds around it.
      for (size_t k = 0; k < n; ++k)
        if (p[i + k] == 1) return B("CHR(1) karakter egy sztringben");
      i += n;
      return {};
    }
    case TAdatFajta::Egydimtomb:
    case TAdatFajta::Ketdimtomb: {
      const TElemTar& t = a->Fajta() == TAdatFajta::Egydimtomb ? static_cast<const TEgydimtombAdat*>(a)->Adat
                                                               : static_cast<const TKetdimtombAdat*>(a)->Adat;
      // The shared index i runs on through the elements, so nested arrays and records are checked
      // in the same order as Olvas reads them.
      for (size_t k = 0; k < t.size(); ++k) {
        std::unique_ptr<TAdat> ideiglenes;
        if (std::string h = KepHiba(p, t.Nezet(k, ideiglenes), i); !h.empty()) return h;
      }
      return {};
    }
    case TAdatFajta::Rekord:
      for (const auto& m : static_cast<const TRekordAdat*>(a)->Mezok)
        if (std::string h = KepHiba(p, m ? m->Adat.get() : nullptr, i); !h.empty()) return h;
      return {};
    default:
      // Integers, characters, Booleans and sets accept every bit pattern, so their bytes are only
      // stepped over.
      i += static_cast<size_t>(AdatBajtDb(a));
      return {};
  }
}

}  // namespace

// Returns an empty text when nothing is wrong. Meant to be asked before AdatBajtokbol, so that a
// bad record is refused while the target still holds its old value.
std::string AdatBajtokHibaja(std::span<const uint8_t> puffer, const TAdat* a) {
  size_t i = 0;
  return KepHiba(puffer, a, i);
}

// The caller sets poz to the first byte to use, 1 for the start; afterwards it points just past
// the image. The span must hold AdatBajtDb(a) bytes from there.
void AdatBajtokba(const TAdat* a, std::span<uint8_t> puffer, int& poz) {
  TBajtKep(puffer.data(), puffer.data(), puffer.size(), poz).Ir(a);
}

void AdatBajtokbol(std::span<const uint8_t> puffer, TAdat* a, int& poz) {
  TBajtKep(nullptr, puffer.data(), puffer.size(), poz).Olvas(a);
}

// Gives the width that Ir and Olvas use for the same value, so a change of a width in one place
// must be made in all three and in KepHiba.
int AdatBajtDb(const TAdat* a) {
  if (!a) return 0;
  int n = 0;
  switch (a->Fajta()) {
    case TAdatFajta::Egesz: return 4;
    case TAdatFajta::Valos: return 8;
    case TAdatFajta::Karakter: case TAdatFajta::Logikai: return 1;
    case TAdatFajta::Sztring: return std::max(0, static_cast<const TSztringAdat*>(a)->MaxHossz);
    case TAdatFajta::Egeszhalmaz: case TAdatFajta::Karakterhalmaz: return 32;
    case TAdatFajta::Egydimtomb:
    case TAdatFajta::Ketdimtomb: {
      const TElemTar& t = a->Fajta() == TAdatFajta::Egydimtomb ? static_cast<const TEgydimtombAdat*>(a)->Adat
                                                               : static_cast<const TKetdimtombAdat*>(a)->Adat;
      // Native elements are all of one kind.
      if (t.Nativ()) return t.empty() ? 0 : static_cast<int>(t.size()) * AdatBajtDb(t.UjElem().get());
      // Object elements are added one by one, since strings or records in one array need not be
      // asked through a common kind.
      for (size_t k = 0; k < t.size(); ++k) {
        std::unique_ptr<TAdat> ideiglenes;
        n += AdatBajtDb(t.Nezet(k, ideiglenes));
      }
      return n;
    }
    case TAdatFajta::Rekord:
      for (const auto& m : static_cast<const TRekordAdat*>(a)->Mezok) n += m ? AdatBajtDb(m->Adat.get()) : 0;
      return n;
    default:
      return 0;
  }
}
