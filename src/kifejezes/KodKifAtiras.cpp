#include "kifejezes/KodKif.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "adat/TipusLeiras.h"
#include "kifejezes/KodKifProgram.h"

// Compiled programs rewritten (steps fused, reads taken from a function's
// slots) and the questions their users ask of them.

// "I+1", "K<3" and alike, the most common steps of loops and conditions,
// become one step: a variable, an integer constant and one of + - * or a
// relation (the operator takes exactly those two values).
void Osszevonas(std::vector<TKLepes>& v) {
  auto muvelet = [](TKOp op) {
    return op == TKOp::Plusz || op == TKOp::Minusz || op == TKOp::Szor || Relacio(op);
  };
  std::vector<TKLepes> ki;
  ki.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    if (i + 2 < v.size() && v[i].Op == TKOp::Valt && v[i + 1].Op == TKOp::Ertek && v[i + 1].E.Tip == tsEgesz &&
        muvelet(v[i + 2].Op)) {
      TKLepes l = v[i];
      l.Op = TKOp::ValtKonst;
      l.Op2 = v[i + 2].Op;
      l.E = v[i + 1].E;
      ki.push_back(std::move(l));
      i += 2;
      continue;
    }
    ki.push_back(std::move(v[i]));
  }
  v = std::move(ki);
}

// In a value program, a variable read as an index, and a variable or a
// constant as the right operand of an operator, fuse with the step they
// feed: one step less to dispatch, one value less on the stack.
void Tomorites(std::vector<TKLepes>& v) {
  std::vector<TKLepes> ki;
  ki.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    const bool van = i + 1 < v.size();
    if (van && v[i].Op == TKOp::Valt && v[i + 1].Op == TKOp::Elem1) {
      TKLepes l = v[i + 1];
      l.Op = TKOp::ElemValt;
      l.V2 = v[i].V;
      ki.push_back(std::move(l));
      ++i;
      continue;
    }
    if (van && Binaris(v[i + 1].Op) &&
        (v[i].Op == TKOp::Valt || (v[i].Op == TKOp::Ertek && v[i].E.Tip != tsSztring))) {
      TKLepes l = v[i];
      l.Op = v[i].Op == TKOp::Valt ? TKOp::MuvValt : TKOp::MuvKonst;
      l.Op2 = v[i + 1].Op;
      ki.push_back(std::move(l));
      ++i;
      continue;
    }
    ki.push_back(std::move(v[i]));
  }
  v = std::move(ki);
}

std::shared_ptr<const TKodKif> KodKifLokalisan(const TKodKif& k, const std::vector<const TValtozo*>& valtozok) {
  auto ki = std::make_shared<TKodKif>(k);
  auto lokalis = [&](const TValtozo* v) { return std::find(valtozok.begin(), valtozok.end(), v) != valtozok.end(); };
  auto hely = [&](const TValtozo* v) { return static_cast<int>(std::find(valtozok.begin(), valtozok.end(), v) - valtozok.begin()); };
  // A fused read of a slot's variable reads the slot. A character of a
  // slot's string is not read from a slot: such a program is not taken.
  for (TKLepes& l : ki->Lepesek) {
    if (l.Op == TKOp::SzKar && lokalis(l.V)) return nullptr;
    if (l.Op == TKOp::ElemValt && lokalis(l.V2)) {
      l.Op = TKOp::LokElem;
      l.Hely = hely(l.V2);
    } else if (l.Op == TKOp::MuvValt && lokalis(l.V)) {
      l.Op = TKOp::MuvLok;
      l.Hely = hely(l.V);
    }
  }
  for (TKLepes& l : ki->Lepesek) {
    if (l.Op != TKOp::Valt && l.Op != TKOp::ValtKonst) continue;
    const auto it = std::find(valtozok.begin(), valtozok.end(), l.V);
    if (it == valtozok.end()) continue;
    l.Hely = static_cast<int>(it - valtozok.begin());
    l.Op = l.Op == TKOp::Valt ? TKOp::Lok : TKOp::LokKonst;
  }
  KodKifCimek(*ki);
  return ki;
}

bool KodKifEgyValtozo(const TKodKif& k) { return KodKifLepesDb(k) == 1 && k.Lepesek[0].Op == TKOp::Valt; }

const TValtozo* KodKifValtozo(const TKodKif& k) { return k.Lepesek.front().V; }

namespace {

TKodKif LogikaiProgram(bool ertek) {
  TKodKif k;
  TKLepes l;
  l.E.Tip = tsLogikai;
  l.E.I = ertek ? 1 : 0;
  k.Lepesek.push_back(l);
  KodKifLezaras(k);
  return k;
}

}  // namespace

const TKodKif& KodKifLogikai(bool ertek) {
  static const TKodKif kHamis = LogikaiProgram(false), kIgaz = LogikaiProgram(true);
  return ertek ? kIgaz : kHamis;
}

bool KodKifMezoHivatkozas(const TKodKif& k) {
  const size_t n = KodKifLepesDb(k);
  return k.EgyHiv && n > 0 && k.Lepesek[n - 1].Op == TKOp::MezoOlvas;
}

bool KodKifElemHivatkozas(const TKodKif& k) {
  const size_t n = KodKifLepesDb(k);
  return k.EgyHiv && n > 0 && (k.Lepesek[n - 1].Op == TKOp::Elem1 || k.Lepesek[n - 1].Op == TKOp::Elem2);
}

void KodKifHivottak(const TKodKif& k, std::vector<int>& modulok) {
  for (const TKLepes& l : k.Lepesek)
    if (l.Op == TKOp::Hivas) modulok.push_back(l.Modul);
}

void KodKifValtozok(const TKodKif& k, std::vector<const TValtozo*>& valtozok) {
  for (const TKLepes& l : k.Lepesek) {
    if (l.V2) valtozok.push_back(l.V2);
    if (l.V) valtozok.push_back(l.V);
  }
}
