#pragma once
// The project's ordered lists: entries of a key text and an optional owned
// object. Lookups compare whole keys ignoring ASCII letter case and return the
// first match (keys are identifiers, which are ASCII).
#include <memory>
#include <string>
#include <string_view>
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
    elemek_.push_back({std::move(kulcs), std::move(obj)});
    return elemek_.back().Obj.get();
  }
  void Insert(int i, std::string kulcs, std::unique_ptr<T> obj = nullptr) {
    elemek_.insert(elemek_.begin() + i, TElem{std::move(kulcs), std::move(obj)});
  }
  // Index of the first entry whose key equals kulcs ignoring case, or -1.
  int IndexOf(std::string_view kulcs) const {
    for (size_t i = 0; i < elemek_.size(); ++i)
      if (AzonosKulcs(elemek_[i].Kulcs, kulcs)) return static_cast<int>(i);
    return -1;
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

  void Delete(int i) { elemek_.erase(elemek_.begin() + i); }
  void Clear() { elemek_.clear(); }
  // Keep the first n entries.
  void Csonkit(int n) {
    if (n < Count()) elemek_.erase(elemek_.begin() + n, elemek_.end());
  }

  auto begin() { return elemek_.begin(); }
  auto end() { return elemek_.end(); }
  auto begin() const { return elemek_.begin(); }
  auto end() const { return elemek_.end(); }

 private:
  std::vector<TElem> elemek_;
};

// A list of keys only (subroutine identifiers and the like).
struct TNincsObj {};
using TSzovegLista = TLista<TNincsObj>;
