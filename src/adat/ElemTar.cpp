/*
 * Stores array elements either as packed native bytes with a state byte each, or as value objects.
 * Reading goes through Nezet, which wraps native bytes in a temporary; Elem turns an element into
 * a lasting object, and Atvetel puts a value back in native form when nothing visible is lost. The
 * state byte decides which form counts, so the bytes of an element that became an object are
 * stale. Copying and undo move native data in bulk and treat the objects separately.
 */
#include "adat/ElemTar.h"

#include "adat/UType.h"
#include "adat/ValosKerekites.h"

namespace {

// The type number EgyszeruAdatLetrehozas expects; the default is the Boolean, the only other kind
// stored natively.
int TipSsz(TAdatFajta f) {
  switch (f) {
    case TAdatFajta::Egesz: return 1;
    case TAdatFajta::Valos: return 2;
    case TAdatFajta::Karakter: return 3;
    default: return 4;
  }
}

}  // namespace

TElemTar::TElemTar() = default;
TElemTar::~TElemTar() = default;

void TElemTar::NativLetrehozas(TAdatFajta f, size_t n) {
  clear();
  n_ = n;
  nativ_ = true;
  fajta_ = f;
  // 1000 reals take 8000 value bytes and 1000 state bytes.
  szel_ = f == TAdatFajta::Egesz ? 4 : (f == TAdatFajta::Valos ? 8 : 1);
  ertek_.assign(n * szel_, 0);
  allapot_.assign(n, kUres);
}

void TElemTar::ObjektumLetrehozas(std::vector<std::unique_ptr<TAdat>> elemek) {
  clear();
  n_ = elemek.size();
  obj_ = std::move(elemek);
}

void TElemTar::clear() {
  n_ = 0;
  nativ_ = false;
  szel_ = 0;
  ertek_ = {};
  allapot_ = {};
  // An explicit empty vector, since plain {} would select the assignment from an initializer list,
  // which needs copyable elements.
  obj_ = std::vector<std::unique_ptr<TAdat>>();
  lapok_ = std::vector<TLap>();
  objDb_ = 0;
  jel_ = {};
}

std::unique_ptr<TAdat>& TElemTar::Hely(size_t i) {
  // 130 elements need 3 page slots; element 129 is slot 1 of page 2. The pages themselves are made
  // later, one at a time.
  if (lapok_.empty()) lapok_.resize((n_ + kLap - 1) / kLap);
  TLap& lap = lapok_[i / kLap];
  if (!lap) lap = std::make_unique<std::unique_ptr<TAdat>[]>(kLap);
  return lap[i % kLap];
}

TAdat* TElemTar::Elem(size_t i) {
  if (!nativ_) return obj_[i].get();
  std::unique_ptr<TAdat>& hely = Hely(i);
  if (allapot_[i] == kObjektum) return hely.get();
  // Nezet fills the slot with a new object. The state changes only afterwards, because for
  // kObjektum Nezet would return the still empty slot.
  Nezet(i, hely);
  allapot_[i] = kObjektum;
  ++objDb_;
  return hely.get();
}

void TElemTar::PillanatkepVissza(const std::vector<uint8_t>& ertek, const std::vector<uint8_t>& allapot) {
  // A snapshot of a store with another shape is ignored.
  if (!nativ_ || ertek.size() != ertek_.size() || allapot.size() != allapot_.size()) return;
  if (objDb_ == 0) {  // objects never turn back: there were none then either
    std::memcpy(ertek_.data(), ertek.data(), ertek.size());
    std::memcpy(allapot_.data(), allapot.data(), allapot.size());
    return;
  }
  for (size_t i = 0; i < n_; ++i) {
    if (allapot[i] == kObjektum) continue;
    const uint8_t* b = ertek.data() + i * szel_;
    if (allapot_[i] != kObjektum) {
      std::memcpy(ertek_.data() + i * szel_, b, szel_);
      allapot_[i] = allapot[i];
      continue;
    }
    TAdat* o = Hely(i).get();
    // The object stays and only loses its value, so pointers to it remain usable.
    if (allapot[i] == kUres) {
      o->Definialt = false;
      o->AdatStBeallit({});
      continue;
    }
    switch (fajta_) {
      case TAdatFajta::Egesz: {
        int32_t v;
        std::memcpy(&v, b, 4);
        static_cast<TEgeszAdat*>(o)->Beallit(v);
        break;
      }
      case TAdatFajta::Valos: {
        double v;
        std::memcpy(&v, b, 8);
        static_cast<TValosAdat*>(o)->Beallit(v);
        break;
      }
      case TAdatFajta::Karakter: static_cast<TKarakterAdat*>(o)->Beallit(*b); break;
      default: static_cast<TLogikaiAdat*>(o)->Beallit(*b != 0); break;
    }
  }
}

// For a native element the result lives only as long as ideiglenes, and changing it does not
// change the store.
const TAdat* TElemTar::Nezet(size_t i, std::unique_ptr<TAdat>& ideiglenes) const {
  if (!nativ_ || allapot_[i] == kObjektum) return Objektum(i);
  ideiglenes = UjElem();
  if (allapot_[i] == kErtek) {
    switch (fajta_) {
      case TAdatFajta::Egesz: static_cast<TEgeszAdat*>(ideiglenes.get())->Beallit(Egesz(i)); break;
      case TAdatFajta::Valos: static_cast<TValosAdat*>(ideiglenes.get())->Beallit(Valos(i)); break;
      case TAdatFajta::Karakter: static_cast<TKarakterAdat*>(ideiglenes.get())->Beallit(Bajt(i)); break;
      default: static_cast<TLogikaiAdat*>(ideiglenes.get())->Beallit(Bajt(i) != 0); break;
    }
  }
  return ideiglenes.get();
}

std::unique_ptr<TAdat> TElemTar::UjElem() const { return EgyszeruAdatLetrehozas({}, TipSsz(fajta_)); }

// Tries the native form first, then compares the texts; a value that fails either step becomes an
// object.
void TElemTar::Atvetel(size_t i, std::unique_ptr<TAdat> v) {
  if (!v) return;
  if (nativ_ && allapot_[i] != kObjektum && v->Fajta() == fajta_) {
    bool jo = true;
    const TAllapot elozo = static_cast<TAllapot>(allapot_[i]);
    if (!v->Definialt) {
      allapot_[i] = kUres;
    } else {
      switch (fajta_) {
        case TAdatFajta::Egesz: EgeszBeallit(i, static_cast<const TEgeszAdat&>(*v).Adat); break;
        case TAdatFajta::Valos: {
          // Native reals are kept rounded to their 15 digits.
          const double x = static_cast<const TValosAdat&>(*v).Adat;
          double y = 0;
          // Compares bits, so -0.0 differs from 0.0. The sum 0.1 + 0.2 is not the double nearest
          // to 0.3, so it is kept as an object.
          jo = Valos15(x, y) && std::memcmp(&x, &y, sizeof x) == 0;
          if (jo) ValosBeallit(i, x);
          break;
        }
        case TAdatFajta::Karakter: {
          const uint16_t k = static_cast<const TKarakterAdat&>(*v).Adat;
          jo = k <= 255;
          if (jo) BajtBeallit(i, static_cast<uint8_t>(k));
          break;
        }
        default: BajtBeallit(i, static_cast<const TLogikaiAdat&>(*v).Adat ? 1 : 0); break;
      }
    }
    if (jo) {
      std::unique_ptr<TAdat> ideiglenes;
      if (Nezet(i, ideiglenes)->AdatSt() == v->AdatSt()) return;
    }
    allapot_[i] = elozo;
  }
  if (!nativ_) {
    obj_[i] = std::move(v);
    return;
  }
  // Counts an element once, however often its object is replaced.
  if (allapot_[i] != kObjektum) ++objDb_;
  allapot_[i] = kObjektum;
  Hely(i) = std::move(v);
}

void TElemTar::ObjektumMasolas(const TElemTar& f, size_t i) {
  std::unique_ptr<TAdat> ideiglenes;
  const TAdat* forras = f.Nezet(i, ideiglenes);
  if (nativ_ && allapot_[i] != kObjektum && forras && forras->Fajta() == fajta_) {
    // The copy an object would get, kept natively when its text allows.
    auto uj = UjElem();
    AdatAtrak(forras, uj.get());
    Atvetel(i, std::move(uj));
  } else {
    AdatAtrak(forras, Elem(i));
  }
}

void TElemTar::Masolas(const TElemTar& f) {
  if (!(nativ_ && f.nativ_ && fajta_ == f.fajta_ && n_ == f.n_)) {
    for (size_t i = 0; i < n_ && i < f.n_; ++i) ObjektumMasolas(f, i);
    return;
  }
  // The native values in bulk; then the elements that are objects on
  // either side, found through their pages.
  ertek_ = f.ertek_;
  // This also copies f's kObjektum marks, for which this store may have no object yet; the two
  // loops below must put each of them right.
  allapot_ = f.allapot_;
  if (objDb_ == 0 && f.objDb_ == 0) return;
  for (size_t l = 0; l < lapok_.size(); ++l)
    if (lapok_[l])
      for (size_t i = l * kLap; i < n_ && i < (l + 1) * kLap; ++i)
        if (lapok_[l][i - l * kLap]) {
          // f's state has overwritten the mark of this store's own object, so it is restored
          // before the copy.
          allapot_[i] = kObjektum;
          ObjektumMasolas(f, i);
        }
  for (size_t l = 0; l < f.lapok_.size(); ++l)
    if (f.lapok_[l])
      for (size_t i = l * kLap; i < n_ && i < (l + 1) * kLap; ++i)
        if (f.lapok_[l][i - l * kLap] && !(l < lapok_.size() && lapok_[l] && lapok_[l][i - l * kLap])) {
          // Made native again, so that the copy can stay native or create the object and count it.
          allapot_[i] = kUres;
          ObjektumMasolas(f, i);
        }
}

void TElemTar::MindTorles() {
  for (size_t i = 0; i < n_; ++i) {
    if (nativ_ && allapot_[i] != kObjektum)
      allapot_[i] = kUres;
    else
      DefinialtTorles(Elem(i));
  }
}

// Marks start at 0, and a store refilled after clear gets new ones.
uint32_t& TElemTar::Jel(size_t i) {
  if (jel_.size() != n_) jel_.assign(n_, 0);
  return jel_[i];
}
