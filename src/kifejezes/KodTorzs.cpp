#include "kifejezes/KodTorzs.h"

#include <algorithm>

#include "kifejezes/KodKifProgram.h"

namespace {

// How a value program's step changes the stack's height.
int Hatas(const TKLepes& l) {
  switch (l.Op) {
    case TKOp::Ertek:
    case TKOp::Valt:
    case TKOp::ValtKonst:
    case TKOp::Lok:
    case TKOp::LokKonst:
    case TKOp::ElemValt: return 1;
    case TKOp::MuvValt:
    case TKOp::MuvKonst: return 0;
    case TKOp::Elem2:
    case TKOp::Pos: return -1;
    case TKOp::Copy: return -2;
    case TKOp::Hivas: return 1 - l.ArgDb;
    default: return Relacio(l.Op) || (l.Op >= TKOp::Szor && l.Op <= TKOp::Or) ? -1 : 0;
  }
}

}  // namespace

TKodTorzsEpito::TKodTorzsEpito() : k_(std::make_shared<TKodKif>()) {}
TKodTorzsEpito::~TKodTorzsEpito() = default;

int TKodTorzsEpito::Hely() const { return static_cast<int>(k_->Lepesek.size()); }

void TKodTorzsEpito::Lep(int hatas) {
  mely_ += hatas;
  legmelyebb_ = std::max(legmelyebb_, mely_);
}

void TKodTorzsEpito::Foglalas(int forDb) {
  TKLepes l;
  l.Op = TKOp::Foglal;
  l.ArgDb = 2 * forDb;
  k_->Lepesek.push_back(l);
  foglalt_ = 2 * forDb;
  Lep(foglalt_);
}

void TKodTorzsEpito::Pont(const bool* torespont) {
  TKLepes l;
  l.Op = TKOp::Pont;
  l.Torespont = torespont;
  k_->Lepesek.push_back(l);
  mely_ = foglalt_;
}

void TKodTorzsEpito::Kifejezes(const TKodKif& k) {
  for (const TKLepes& l : k.Lepesek) {
    k_->Lepesek.push_back(l);
    Lep(Hatas(l));
  }
  if (k.Elojeles) {
    TKLepes l;
    l.Op = TKOp::Elojel;
    k_->Lepesek.push_back(l);
  }
}

void TKodTorzsEpito::LokTarolas(int hely, TAdatFajta fajta, int maxHossz) {
  TKLepes l;
  l.Op = TKOp::LokTarol;
  l.Hely = hely;
  l.Fajta = static_cast<uint8_t>(fajta);
  l.MaxHossz = maxHossz;
  k_->Lepesek.push_back(l);
  Lep(-1);
}

void TKodTorzsEpito::ElemTarolas(const TKodKif& cel) {
  const size_t n = cel.Lepesek.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    k_->Lepesek.push_back(cel.Lepesek[i]);
    Lep(Hatas(cel.Lepesek[i]));
  }
  TKLepes l;
  l.V = cel.Lepesek[n - 1].V;
  l.Op = cel.Lepesek[n - 1].Op == TKOp::Elem2 ? TKOp::ElemTarol2 : TKOp::ElemTarol1;
  k_->Lepesek.push_back(l);
  Lep(l.Op == TKOp::ElemTarol2 ? -3 : -2);
}

int TKodTorzsEpito::Ugras() {
  TKLepes l;
  l.Op = TKOp::Ugrik;
  k_->Lepesek.push_back(l);
  return Hely() - 1;
}

int TKodTorzsEpito::HamisUgras() {
  TKLepes l;
  l.Op = TKOp::HamisUgrik;
  k_->Lepesek.push_back(l);
  Lep(-1);
  return Hely() - 1;
}

int TKodTorzsEpito::ForKezdes(int hely, int forIndex) {
  TKLepes l;
  l.Op = TKOp::ForKezd;
  l.Hely = hely;
  l.ArgDb = forIndex;
  k_->Lepesek.push_back(l);
  Lep(-3);
  return Hely() - 1;
}

int TKodTorzsEpito::ForLepes(int hely, int forIndex) {
  TKLepes l;
  l.Op = TKOp::ForLep;
  l.Hely = hely;
  l.ArgDb = forIndex;
  k_->Lepesek.push_back(l);
  return Hely() - 1;
}

void TKodTorzsEpito::Visszateres() {
  TKLepes l;
  l.Op = TKOp::Vissza;
  k_->Lepesek.push_back(l);
}

void TKodTorzsEpito::Feladas() {
  TKLepes l;
  l.Op = TKOp::Felad;
  k_->Lepesek.push_back(l);
}

void TKodTorzsEpito::SzakaszPont(int utasitas, const bool* torespont) {
  TKLepes l;
  l.Op = TKOp::SzPont;
  l.Hely = utasitas;
  l.Torespont = torespont;
  k_->Lepesek.push_back(l);
  mely_ = 0;
}

void TKodTorzsEpito::Kilepes(int utasitas) {
  TKLepes l;
  l.Op = TKOp::Kilep;
  l.Hely = utasitas;
  k_->Lepesek.push_back(l);
}

void TKodTorzsEpito::Tarolas(const TValtozo* v) {
  TKLepes l;
  l.Op = TKOp::Tarol;
  l.V = v;
  k_->Lepesek.push_back(l);
  Lep(-1);
}

int TKodTorzsEpito::Kulso(int (*fgv)(void*), void* adat) {
  TKLepes l;
  l.Op = TKOp::Kulso;
  l.Fgv = fgv;
  l.Adat = adat;
  k_->Lepesek.push_back(l);
  return Hely() - 1;
}

void TKodTorzsEpito::Javitas(int lepes, int cel) { k_->Lepesek[static_cast<size_t>(lepes)].Cel = cel; }

std::shared_ptr<const TKodKif> TKodTorzsEpito::Kesz() {
  // A stretch of the evaluation store holds kMaxVerem + 1 values.
  if (legmelyebb_ > static_cast<int>(kMaxVerem) + 1) return nullptr;
  for (const TKLepes& l : k_->Lepesek)
    if ((l.Op == TKOp::Ugrik || l.Op == TKOp::HamisUgrik || l.Op == TKOp::ForKezd || l.Op == TKOp::ForLep ||
         l.Op == TKOp::Kulso) &&
        (l.Cel < 0 || l.Cel >= Hely()))
      return nullptr;
  return k_;
}
