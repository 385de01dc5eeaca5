/*
 * Builds a body or a stretch of statements by appending steps to one program while following, step
 * by step, the height its evaluation stack will have. Expressions compiled elsewhere are copied
 * in, their effect on the height taken from Hatas; the builder's own steps state theirs to Uj.
 * Jumps are appended without a target and return their index, which Javitas needs later. Kesz
 * hands the program out only if the greatest height fits and each jump has a target within the
 * steps.
 */
#include "kifejezes/KodTorzs.h"

#include <algorithm>

#include "kifejezes/KodKifProgram.h"

namespace {

// How a value program's step changes the stack's height.
int Hatas(const TKLepes& l) {
  // A kind of step not named here counts as 0, so a new one that moves the height must be added,
  // or Kesz judges a lower stack than the evaluator uses. Hivas takes its arguments and leaves one
  // result: three arguments give -2, none gives +1.
  switch (l.Op) {
    case TKOp::Ertek:
    case TKOp::Valt:
    case TKOp::ValtKonst:
    case TKOp::Lok:
    case TKOp::LokKonst:
    case TKOp::ElemValt:
    case TKOp::LokElem:
    case TKOp::TombRef:
    case TKOp::KimenoRef:
    case TKOp::LokKimeno:
    case TKOp::ObjValt: return 1;
    case TKOp::ElemRef1:
    case TKOp::LokVissza:
    case TKOp::ObjMezo:
    case TKOp::MezoOlvas:
    case TKOp::InValt: return 0;
    case TKOp::ElemRef2:
    case TKOp::Eldob:
    case TKOp::ObjElem1:
    case TKOp::ObjElemOlvas1: return -1;
    case TKOp::ObjElem2:
    case TKOp::ObjElemOlvas2: return -2;
    case TKOp::MuvLok:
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

TKLepes& TKodTorzsEpito::Uj(TKOp op, int hatas) {
  TKLepes& l = k_->Lepesek.emplace_back();
  l.Op = op;
  Lep(hatas);
  return l;
}

// Two entries a loop, so 3 loops hold 6. They stay below the values of every statement, which is
// why Pont goes back to this height and not to 0.
void TKodTorzsEpito::Foglalas(int forDb) {
  foglalt_ = 2 * forDb;
  Uj(TKOp::Foglal, foglalt_).ArgDb = foglalt_;
}

void TKodTorzsEpito::Pont(const bool* torespont) {
  Uj(TKOp::Pont).Torespont = torespont;
  mely_ = foglalt_;
}

// The closing Vege of k is left out, since it would end the evaluation in the middle of the body.
void TKodTorzsEpito::Kifejezes(const TKodKif& k) {
  const size_t n = KodKifLepesDb(k);
  for (size_t i = 0; i < n; ++i) {
    k_->Lepesek.push_back(k.Lepesek[i]);
    Lep(Hatas(k.Lepesek[i]));
  }
  if (k.Elojeles) Uj(TKOp::Elojel);
}

void TKodTorzsEpito::LokTarolas(int hely, TAdatFajta fajta, int maxHossz) {
  TKLepes& l = Uj(TKOp::LokTarol, -1);
  l.Hely = hely;
  l.Fajta = static_cast<uint8_t>(fajta);
  l.MaxHossz = maxHossz;
}

void TKodTorzsEpito::Indexek(const TKodKif& cel) {
  const size_t n = KodKifLepesDb(cel);
  // Stops before the last step, which would read the element: for two indexes and Elem2 just the
  // indexes are copied, and the caller adds a step of its own for the access.
  for (size_t i = 0; i + 1 < n; ++i) {
    k_->Lepesek.push_back(cel.Lepesek[i]);
    Lep(Hatas(cel.Lepesek[i]));
  }
}

// The value must already be on the stack, below the indexes pushed here. The store takes it too,
// hence -3 for two indexes and -2 for one index or a record's object.
void TKodTorzsEpito::ElemTarolas(const TKodKif& cel, bool kulso) {
  Indexek(cel);
  const TKLepes& utolso = cel.Lepesek[KodKifLepesDb(cel) - 1];
  if (utolso.Op == TKOp::MezoOlvas) {
    // A field: the record's object is on top.
    Uj(kulso ? TKOp::KMezoTarol : TKOp::MezoTarol, -2).Hely = utolso.Hely;
    return;
  }
  const bool ketdim = utolso.Op == TKOp::Elem2;
  const TKOp op = kulso ? (ketdim ? TKOp::KElemTarol2 : TKOp::KElemTarol1) : (ketdim ? TKOp::ElemTarol2 : TKOp::ElemTarol1);
  Uj(op, ketdim ? -3 : -2).V = utolso.V;
}

void TKodTorzsEpito::KimenoHivatkozas(const TValtozo* v) { Uj(TKOp::KimenoRef, 1).V = v; }

void TKodTorzsEpito::LokKimeno(int hely, const TValtozo* v) {
  TKLepes& l = Uj(TKOp::LokKimeno, 1);
  l.Hely = hely;
  l.V = v;
}

void TKodTorzsEpito::LokVissza(int hely, const TValtozo* v) {
  TKLepes& l = Uj(TKOp::LokVissza);
  l.Hely = hely;
  l.V = v;
}

void TKodTorzsEpito::ElemHivatkozas(const TKodKif& cel) {
  Indexek(cel);
  const TKLepes& utolso = cel.Lepesek[KodKifLepesDb(cel) - 1];
  const bool ketdim = utolso.Op == TKOp::Elem2;
  Uj(ketdim ? TKOp::ElemRef2 : TKOp::ElemRef1, ketdim ? -1 : 0).V = utolso.V;
}

void TKodTorzsEpito::TombHivatkozas(const TValtozo* v) { Uj(TKOp::TombRef, 1).V = v; }

void TKodTorzsEpito::Hivas(int modul, int argDb) {
  TKLepes& l = Uj(TKOp::Hivas, 1 - argDb);
  l.Modul = modul;
  l.ArgDb = argDb;
}

void TKodTorzsEpito::Eldobas() { Uj(TKOp::Eldob, -1); }

void TKodTorzsEpito::RekordMasolas(bool kulso) { Uj(TKOp::RekordMasol, -2).Fajta = kulso ? 1 : 0; }

int TKodTorzsEpito::Ugras() {
  Uj(TKOp::Ugrik);
  return Hely() - 1;
}

int TKodTorzsEpito::HamisUgras() {
  // A comparison just before makes one step with the jump: a condition's
  // code ends right here, and no jump lands between the two.
  if (!k_->Lepesek.empty()) {
    TKLepes& l = k_->Lepesek.back();
    TKOp uj = TKOp::HamisUgrik;
    if (Relacio(l.Op)) {
      // The relation moves to Op2 before Op is overwritten, as RelUgrik looks for it there; the
      // other fused jumps already have theirs in Op2.
      l.Op2 = l.Op;
      uj = TKOp::RelUgrik;
    } else if (Relacio(l.Op2)) {
      switch (l.Op) {
        case TKOp::LokKonst: uj = TKOp::LokKonstUgrik; break;
        case TKOp::ValtKonst: uj = TKOp::ValtKonstUgrik; break;
        case TKOp::MuvLok: uj = TKOp::MuvLokUgrik; break;
        case TKOp::MuvValt: uj = TKOp::MuvValtUgrik; break;
        case TKOp::MuvKonst: uj = TKOp::MuvKonstUgrik; break;
        default: break;
      }
    }
    if (uj != TKOp::HamisUgrik) {
      l.Op = uj;
      // The step's earlier effect is already counted, so only the popped logical value is added:
      // LokKonst gave +1, and LokKonstUgrik ends at 0; a plain relation gave -1, and RelUgrik ends
      // at -2.
      Lep(-1);
      return Hely() - 1;
    }
  }
  Uj(TKOp::HamisUgrik, -1);
  return Hely() - 1;
}

int TKodTorzsEpito::ForKezdes(int hely, int forIndex) {
  TKLepes& l = Uj(TKOp::ForKezd, -3);
  l.Hely = hely;
  l.ArgDb = forIndex;
  return Hely() - 1;
}

int TKodTorzsEpito::ForLepes(int hely, int forIndex) {
  TKLepes& l = Uj(TKOp::ForLep);
  l.Hely = hely;
  l.ArgDb = forIndex;
  return Hely() - 1;
}

void TKodTorzsEpito::Visszateres() { Uj(TKOp::Vissza); }

void TKodTorzsEpito::Feladas() { Uj(TKOp::Felad); }

void TKodTorzsEpito::SzakaszPont(int utasitas, const bool* torespont) {
  TKLepes& l = Uj(TKOp::SzPont);
  l.Hely = utasitas;
  l.Torespont = torespont;
  // A stretch's statement starts from an empty stack, with no loop bounds below it.
  mely_ = 0;
}

void TKodTorzsEpito::Kilepes(int utasitas) { Uj(TKOp::Kilep).Hely = utasitas; }

void TKodTorzsEpito::Tarolas(const TValtozo* v) { Uj(TKOp::Tarol, -1).V = v; }

int TKodTorzsEpito::Kulso(int (*fgv)(void*), void* adat) {
  TKLepes& l = Uj(TKOp::Kulso);
  l.Fgv = fgv;
  l.Adat = adat;
  return Hely() - 1;
}

void TKodTorzsEpito::Javitas(int lepes, int cel) { k_->Lepesek[static_cast<size_t>(lepes)].Cel = cel; }

std::shared_ptr<const TKodKif> TKodTorzsEpito::Kesz() {
  // A stretch of the evaluation store holds kMaxVerem + 1 values.
  if (legmelyebb_ > static_cast<int>(kMaxVerem) + 1) return nullptr;
  // A jump never given to Javitas still has -1 and is refused here. Vege is not yet appended, so a
  // jump to the end of the steps is refused as well.
  for (const TKLepes& l : k_->Lepesek)
    if (Ugro(l.Op) && (l.Cel < 0 || l.Cel >= Hely()))
      return nullptr;
  // The caller gets the builder's own program, not a copy: steps added after this would land
  // behind Vege and change what was handed out.
  KodKifLezaras(*k_);
  return k_;
}
