#pragma once
// The project's ordered lists: entries of a key text and an optional owned
// object. Lookups compare whole keys ignoring ASCII letter case and return the
// first match (keys are identifiers, which are ASCII).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

inline bool AzonosKulcs(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// Hash and equality of keys ignoring ASCII letter case, for lookups by view.
struct TKulcsHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const {
    uint64_t h = 14695981039346656037ull;
    for (char c : s) {
      unsigned char x = static_cast<unsigned char>(c);
      if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
      h = (h ^ x) * 1099511628211ull;
    }
    return static_cast<size_t>(h);
  }
};
struct TKulcsEgyenlo {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return AzonosKulcs(a, b); }
};

template <class T>
class TLista {
 public:
  struct TElem {
    std::string Kulcs;
    std::unique_ptr<T> Obj;
  };

  int Count() const { return static_cast<int>(elemek_.size()); }
  bool Ures() const { return elemek_.empty(); }

  T* Add(std::string kulcs, std::unique_ptr<T> obj = nullptr) {
    if (indexKesz_) index_.try_emplace(kulcs, static_cast<int>(elemek_.size()));  // an earlier equal key stays first
    elemek_.push_back({std::move(kulcs), std::move(obj)});
    return elemek_.back().Obj.get();
  }
  void Insert(int i, std::string kulcs, std::unique_ptr<T> obj = nullptr) {
    elemek_.insert(elemek_.begin() + i, TElem{std::move(kulcs), std::move(obj)});
    IndexEldobas();
  }
  // Index of the first entry whose key equals kulcs ignoring case, or -1.
  // A long list answers from a hash index of the keys, built at its first
  // lookup and kept in step by Add (the others rebuild it when asked next).
  int IndexOf(std::string_view kulcs) const {
    if (elemek_.size() <= kIndexNelkul) {
      for (size_t i = 0; i < elemek_.size(); ++i)
        if (AzonosKulcs(elemek_[i].Kulcs, kulcs)) return static_cast<int>(i);
      return -1;
    }
    if (!indexKesz_) {
      index_.clear();
      index_.reserve(elemek_.size());
      for (size_t i = 0; i < elemek_.size(); ++i) index_.try_emplace(elemek_[i].Kulcs, static_cast<int>(i));
      indexKesz_ = true;
    }
    auto it = index_.find(kulcs);
    return it == index_.end() ? -1 : it->second;
  }
  bool Tartalmaz(std::string_view kulcs) const { return IndexOf(kulcs) >= 0; }
  T* Keres(std::string_view kulcs) const {
    int i = IndexOf(kulcs);
    return i < 0 ? nullptr : elemek_[i].Obj.get();
  }

  const std::string& Kulcs(int i) const { return elemek_[i].Kulcs; }
  T* Obj(int i) const { return elemek_[i].Obj.get(); }
  void ObjBeallit(int i, std::unique_ptr<T> obj) { elemek_[i].Obj = std::move(obj); }
  std::unique_ptr<T> ObjKivesz(int i) { return std::move(elemek_[i].Obj); }

  void Delete(int i) {
    elemek_.erase(elemek_.begin() + i);
    IndexEldobas();
  }
  void Clear() {
    elemek_.clear();
    IndexEldobas();
  }
  // Keep the first n entries.
  void Csonkit(int n) {
    if (n < Count()) elemek_.erase(elemek_.begin() + n, elemek_.end());
    IndexEldobas();
  }

  // The keys are read only through these: the index relies on it.
  auto begin() const { return elemek_.cbegin(); }
  auto end() const { return elemek_.cend(); }

 private:
  // Lists up to this long are scanned: most hold a module's few variables,
  // and a scan of them costs less than hashing the key.
  static constexpr size_t kIndexNelkul = 16;
  void IndexEldobas() {
    if (!indexKesz_) return;
    indexKesz_ = false;
    index_ = {};
  }

  std::vector<TElem> elemek_;
  mutable std::unordered_map<std::string, int, TKulcsHash, TKulcsEgyenlo> index_;
  mutable bool indexKesz_ = false;
};

// A list of keys only (subroutine identifiers and the like).
struct TNincsObj {};
using TSzovegLista = TLista<TNincsObj>;
