#pragma once
// The elements of an array value. Elements of an integer, real, character or
// Boolean array are kept natively, a few bytes each with a state byte, so a
// large array costs little more than its data. Any element can also be asked
// for as a value object (Elem): from then on that object holds the element,
// and the pointer stays valid as long as the array. Arrays of strings, sets
// and records, and arrays set from a value text, keep objects only.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

class TAdat;
enum class TAdatFajta : uint8_t;

class TElemTar {
 public:
  enum TAllapot : uint8_t { kUres = 0, kErtek = 1, kObjektum = 2 };

  TElemTar();
  ~TElemTar();
  TElemTar(const TElemTar&) = delete;
  TElemTar& operator=(const TElemTar&) = delete;

  // n undefined native elements of kind f (integer, real, character, Boolean).
  void NativLetrehozas(TAdatFajta f, size_t n);
  // The elements as objects.
  void ObjektumLetrehozas(std::vector<std::unique_ptr<TAdat>> elemek);
  void clear();

  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  // Native storage: the elements' kind is ElemFajta, each has a state.
  bool Nativ() const { return nativ_; }
  // Native storage with no element turned into an object.
  bool CsakErtekek() const { return nativ_ && objDb_ == 0; }
  TAdatFajta ElemFajta() const { return fajta_; }
  [[gnu::always_inline]] TAllapot Allapot(size_t i) const { return nativ_ ? static_cast<TAllapot>(allapot_[i]) : kObjektum; }

  // The native value of element i (state kErtek, of the matching kind).
  [[gnu::always_inline]] int32_t Egesz(size_t i) const {
    int32_t v;
    std::memcpy(&v, ertek_.data() + i * 4, 4);
    return v;
  }
  [[gnu::always_inline]] double Valos(size_t i) const {
    double v;
    std::memcpy(&v, ertek_.data() + i * 8, 8);
    return v;
  }
  [[gnu::always_inline]] uint8_t Bajt(size_t i) const { return ertek_[i]; }  // character code, or Boolean 0/1

  // Set element i natively (it must not be an object).
  [[gnu::always_inline]] void EgeszBeallit(size_t i, int32_t v) {
    std::memcpy(ertek_.data() + i * 4, &v, 4);
    allapot_[i] = kErtek;
  }
  [[gnu::always_inline]] void ValosBeallit(size_t i, double v) {
    std::memcpy(ertek_.data() + i * 8, &v, 8);
    allapot_[i] = kErtek;
  }
  [[gnu::always_inline]] void BajtBeallit(size_t i, uint8_t v) {
    ertek_[i] = v;
    allapot_[i] = kErtek;
  }
  void Torles(size_t i) { allapot_[i] = kUres; }

  // Element i as an object; a native element becomes one for good.
  TAdat* Elem(size_t i);
  // The object of element i, null when it is kept natively.
  const TAdat* Objektum(size_t i) const {
    if (!nativ_) return obj_[i].get();
    return allapot_[i] == kObjektum ? lapok_[i / kLap][i % kLap].get() : nullptr;
  }
  // Element i to read: its object, or a new one holding its native value
  // (its text made on demand, as for a value set natively).
  const TAdat* Nezet(size_t i, std::unique_ptr<TAdat>& ideiglenes) const;
  // A new undefined value of the native elements' kind.
  std::unique_ptr<TAdat> UjElem() const;
  // Takes v as element i: natively when v's text is the one its value would
  // make (so nothing visible changes), otherwise as the element's object.
  void Atvetel(size_t i, std::unique_ptr<TAdat> v);

  // Copies another store of the same size element by element, as AdatAtrak
  // copies values.
  void Masolas(const TElemTar& f);
  // Every element undefined.
  void MindTorles();

  // The native calls' undo marks of the native elements (see TAdat::NaploJel),
  // made on first use.
  uint32_t& Jel(size_t i);

  // The native calls' undo of a whole store, once many of its elements are
  // written: the mark it counts for, the snapshot of the native values and
  // states, and putting it back (before the records of the elements written
  // earlier, which hold the older values). An
  // element that was an object keeps its own undo; one that has become an
  // object since gets the value back in its object.
  uint32_t TarJel = 0;
  int32_t TarIrasDb = 0;  // elements recorded since the mark; -1: kept whole
  void Pillanatkep(std::vector<uint8_t>& ertek, std::vector<uint8_t>& allapot) const {
    ertek = ertek_;
    allapot = allapot_;
  }
  void PillanatkepVissza(const std::vector<uint8_t>& ertek, const std::vector<uint8_t>& allapot);

 private:
  // Element i of f copied where one of the two is an object.
  void ObjektumMasolas(const TElemTar& f, size_t i);
  // The object slot of native element i (its page made on demand).
  std::unique_ptr<TAdat>& Hely(size_t i);

  // The objects of native elements sit in pages of kLap, made when one of
  // their elements becomes an object: a few such elements cost little.
  static constexpr size_t kLap = 64;
  using TLap = std::unique_ptr<std::unique_ptr<TAdat>[]>;

  size_t n_ = 0;
  bool nativ_ = false;
  TAdatFajta fajta_{};
  uint8_t szel_ = 0;                 // bytes of a native value
  std::vector<uint8_t> ertek_;       // n_ * szel_ bytes
  std::vector<uint8_t> allapot_;     // TAllapot per element (native storage)
  std::vector<std::unique_ptr<TAdat>> obj_;  // per element, when not native
  std::vector<TLap> lapok_;                   // native storage: n_/kLap pages, made on demand
  size_t objDb_ = 0;                          // native elements that became objects
  std::vector<uint32_t> jel_;
};

// Where a value lives: an object, or a native element of a store.
struct THely {
  TAdat* A = nullptr;
  TElemTar* T = nullptr;
  size_t I = 0;
  bool Ures() const { return A == nullptr && T == nullptr; }
  // The object; a native element becomes one.
  TAdat* Objektum() const { return A ? A : (T ? T->Elem(I) : nullptr); }
};
