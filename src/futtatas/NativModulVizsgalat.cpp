/*
 * Decides which subroutines can run natively and turns the statements of each such module into one
 * body program. Nativ examines a module at the first demand: Vizsgalat sorts its variables into
 * slots, composites and output parameters, UtasitasForditas and EljarasForditas compile its
 * statements into TNUt records, and TorzsEpites joins these into Torzs. That order is needed
 * because the statements are compiled against the finished slot list. Erintettek and Ervenyes then
 * walk the call graph held in Hivottak, and Lefokozas takes the native state back from a module
 * and its callers. The answers are kept in Modulok, ErintettTar and AktualisTar, refusals
 * included.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "futtatas/Futtato.h"
#include "futtatas/NativHivasok.h"
#include "kifejezes/KodKif.h"
#include "kifejezes/KodKifProgram.h"
#include "kifejezes/KodTorzs.h"
#include "kifejezes/UKifKiert.h"
#include "kifejezes/ValtozoHivatkozas.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

// Which modules run natively, and their statements compiled into one body
// program each.

namespace {

// An array whose elements are all simple values.
bool EgyszeruTomb(const TAdat* a) {
  if (!a) return false;
  const TElemTar* t = nullptr;
  if (a->Fajta() == TAdatFajta::Egydimtomb) t = &static_cast<const TEgydimtombAdat*>(a)->Adat;
  else if (a->Fajta() == TAdatFajta::Ketdimtomb) t = &static_cast<const TKetdimtombAdat*>(a)->Adat;
  else return false;
  // A native store is accepted without looking at its elements; one of objects is checked element
  // by element, and passes when it is empty.
  if (t->Nativ()) return true;
  for (size_t i = 0; i < t->size(); ++i) {
    const TAdat* e = t->Objektum(i);
    // Relies on the order of TAdatFajta: the kinds up to Sztring are the simple ones. A new
    // composite kind placed before Sztring would be let through here.
    if (!e || e->Fajta() > TAdatFajta::Sztring) return false;
  }
  return true;
}

// Decides whether a value can live in a slot: these five kinds can, while null and every other
// kind cannot.
bool Egyszeru(const TAdat* a) {
  if (!a) return false;
  switch (a->Fajta()) {
    case TAdatFajta::Egesz: case TAdatFajta::Valos: case TAdatFajta::Karakter:
    case TAdatFajta::Logikai: case TAdatFajta::Sztring: return true;
    default: return false;
  }
}

bool EgyszeruRekord(const TAdat* a) {
  if (!a || a->Fajta() != TAdatFajta::Rekord) return false;
  // One null or composite field rejects the whole record, so records nested in records stay with
  // the text path.
  for (const auto& m : static_cast<const TRekordAdat*>(a)->Mezok)
    if (!m || !Egyszeru(m->Ertek())) return false;
  return true;
}

// An array whose elements are records of simple fields.
bool RekordTomb(const TAdat* a) {
  const TElemTar* t = nullptr;
  if (a && a->Fajta() == TAdatFajta::Egydimtomb) t = &static_cast<const TEgydimtombAdat*>(a)->Adat;
  else if (a && a->Fajta() == TAdatFajta::Ketdimtomb) t = &static_cast<const TKetdimtombAdat*>(a)->Adat;
  // A native store holds no record objects to look at, and an empty one shows no element to judge
  // by, so both are refused here; EgyszeruTomb accepts them.
  if (!t || t->Nativ() || t->empty()) return false;
  for (size_t i = 0; i < t->size(); ++i)
    if (!EgyszeruRekord(t->Objektum(i))) return false;
  return true;
}

// An array of simple elements, a record of simple fields or an array of
// such records: kept whole where it is (its writes kept to undo, field by
// field or element by element), never in slots.
bool EgyszeruOsszetett(const TAdat* a) { return EgyszeruTomb(a) || EgyszeruRekord(a) || RekordTomb(a); }

bool Osszetett(TAdatFajta f) {
  return f == TAdatFajta::Egydimtomb || f == TAdatFajta::Ketdimtomb || f == TAdatFajta::Rekord;
}

// The slots (of the first 64) that the body may read before it has written
// them: only those carry a value from the activation before into a
// recursive call's row; any other is written first on every path.
uint64_t ElsoOlvasasok(const TNModul& m) {
  const std::vector<TKLepes>& l = m.Torzs->Lepesek;
  const size_t n = l.size();
  // Slots outside 0..63 get an empty mask, so the negative marks in Parameterek (-1, -2) drop out
  // by themselves. Slots from 64 up are not tracked here, and Vizsgalat lets a recursive row
  // inherit them unconditionally.
  auto bit = [](int hely) { return hely >= 0 && hely < 64 ? uint64_t{1} << hely : 0; };
  auto olvas = [&](const TKLepes& s) -> uint64_t {
    switch (s.Op) {
      case TKOp::Lok: case TKOp::LokKonst: case TKOp::LokElem: case TKOp::MuvLok: case TKOp::ForLep:
      case TKOp::LokKimeno: case TKOp::LokKonstUgrik: case TKOp::MuvLokUgrik: return bit(s.Hely);
      default: return 0;
    }
  };
  auto ir = [&](const TKLepes& s) -> uint64_t {
    // ForLep is in both lists: it reads the loop variable and then stores the stepped one. A read
    // is tested against what was written before the step, so its own write does not hide its read.
    return s.Op == TKOp::LokTarol || s.Op == TKOp::ForKezd || s.Op == TKOp::ForLep || s.Op == TKOp::LokVissza
               ? bit(s.Hely)
               : 0;
  };
  // Written on every path to a step (all ones: not reached yet).
  std::vector<uint64_t> irt(n, ~uint64_t{0});
  uint64_t parameterek = 0;
  for (int p : m.Parameterek) parameterek |= bit(p);
  // The call itself writes the parameters, so they count as written at entry. With Parameterek {0,
  // -1, 1} the mask is binary 11.
  if (n > 0) irt[0] = parameterek;
  // Runs to a fixed point: where paths meet, only the slots written on all of them survive. If one
  // branch of a condition writes slot 2 and the other does not, the AND at the join clears bit 2.
  // Bits are only ever cleared, so the loop ends.
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (size_t i = 0; i < n; ++i) {
      const uint64_t ki = irt[i] | ir(l[i]);
      auto tovabb = [&](size_t j) {
        if (j < n && (irt[j] & ki) != irt[j]) {
          irt[j] &= ki;
          valtozott = true;
        }
      };
      const TKOp op = l[i].Op;
      if (op == TKOp::Vissza || op == TKOp::Felad || op == TKOp::Vege) continue;
      if (Ugro(op)) tovabb(static_cast<size_t>(l[i].Cel));
      // A conditional jump hands its state both to its target and to the step after it; the plain
      // jump Ugrik has no step after it in the flow.
      if (op != TKOp::Ugrik) tovabb(i + 1);
    }
  }
  uint64_t elso = 0;
  // A step that was never reached still has all ones in irt, so its reads add nothing.
  for (size_t i = 0; i < n; ++i) elso |= olvas(l[i]) & ~irt[i];
  return elso;
}

// v is one of m's output parameters.
bool Kimeno(const TNModul& m, const TValtozo* v) {
  return std::find(m.Kimenok.begin(), m.Kimenok.end(), v) != m.Kimenok.end();
}

// The slot of the variable whose value is a (-1: none).
int HelyKeres(const TNModul& m, const TAdat* a) {
  // Matches by the address of the value object, not by variable or name. Vizsgalat puts no null
  // into Valtozok, so a null argument gives -1.
  for (size_t i = 0; i < m.Valtozok.size(); ++i)
    if (m.Valtozok[i] == a) return static_cast<int>(i);
  return -1;
}

}  // namespace

bool TNativHivasok::SajatCel(const TNModul& m, const TKodKif& k) const {
  // Tells whether an assignment target belongs to the module: the last variable KodKifValtozok
  // lists is taken as the one written. Output parameters are compared as variables, because their
  // value is whatever storage is bound at the moment; slots and composites are compared by their
  // value objects. Anything else, such as a main program variable, is refused, since nothing here
  // would put it back.
  std::vector<const TValtozo*> v;
  KodKifValtozok(k, v);
  if (v.empty()) return false;
  for (const TValtozo* k : m.Kimenok)
    if (k == v.back()) return true;
  const TAdat* a = v.back()->Ertek();
  for (const TAdat* s : m.Valtozok)
    if (s == a) return true;
  for (const TAdat* s : m.Tombok)
    if (s == a) return true;
  return false;
}

// Fills n from the statement u, or returns false, which makes the whole module not native.
// Expressions are first compiled for module c and then rewritten by helyi so that its simple
// variables refer to slots; HelyValtozok must therefore be complete before the first call.
bool TNativHivasok::UtasitasForditas(int c, TNModul& m, const TUtasitas& u, TNUt& n) {
  n.Fajta = u.Fajta;
  n.U = &u;
  n.Kov = u.KovUtSsz;
  n.Melyseg = u.Melyseg;
  auto helyi = [&](const std::shared_ptr<const TKodKif>& k) {
    return k ? KodKifLokalisan(*k, m.HelyValtozok) : nullptr;
  };
  auto kif = [&](const TKifRek& r) { return helyi(KodKifForditasHivasokkal(P, r.Kifejezes, c)); };
  switch (u.Fajta) {
    case TUtFajta::SzubrutinFej:
    case TUtFajta::Repeat:
    // These produce no code of their own; TorzsEpites only gives them a breakpoint check and,
    // where needed, a jump to Kov.
    case TUtFajta::Else: return true;  // an else's condition is the literal true
    case TUtFajta::Ertekado: {
      const auto& e = static_cast<const TErtekadoUtasitas&>(u);
      // Only a single target is handled, and not one whose own text calls a subroutine.
      if (e.ValtHiv.size() != 1 || e.ValtHiv[0].SajatFgvDb > 0) return false;
      if (e.RekordErtekadas) {
        const auto forras = KodKifRekordForditas(P, e.KifRek.Kifejezes, c);
        const auto cel = KodKifRekordForditas(P, e.ValtHiv[0].Kifejezes, c);
        if (!forras || !cel || !SajatCel(m, *cel)) return false;
        std::vector<const TValtozo*> v;
        KodKifValtozok(*cel, v);
        n.Kif = helyi(forras);
        n.Cel = helyi(cel);
        n.RekordMasolas = true;
        // Marks a write that goes into the caller's storage. Such writes are undone separately
        // from those into the module's own composites, so the builder must know which kind it
        // emits.
        n.CelKulso = Kimeno(m, v.back());
        return n.Kif && n.Cel;
      }
      n.Kif = kif(e.KifRek);
      const std::shared_ptr<const TKodKif> cel = KodKifForditas(P, e.ValtHiv[0].Kifejezes, c);
      if (!n.Kif || !cel || !SajatCel(m, *cel)) return false;
      std::vector<const TValtozo*> v;
      KodKifValtozok(*cel, v);
      // The check in SajatCel comes first: it refuses an empty variable list, so v.back() exists
      // here.
      const TAdat* a = v.back()->Ertek();
      if (Osszetett(a->Fajta())) {
        // An element or a field; a whole array or record is the text path's.
        n.Cel = helyi(cel);
        n.CelKulso = Kimeno(m, v.back());
        return n.Cel && (KodKifElemHivatkozas(*cel) || KodKifMezoHivatkozas(*cel));
      }
      if (!KodKifEgyValtozo(*cel)) return false;
      // A simple target is either a slot or an output parameter. The latter never has a slot,
      // because Vizsgalat leaves output parameters out of Valtozok, so a miss here falls to
      // CelValt.
      n.CelHely = HelyKeres(m, a);
      if (n.CelHely < 0) n.CelValt = std::find(m.Kimenok.begin(), m.Kimenok.end(), v.back()) != m.Kimenok.end() ? v.back() : nullptr;
      return n.CelHely >= 0 || n.CelValt != nullptr;
    }
    case TUtFajta::If:
    case TUtFajta::ElseIf:
    case TUtFajta::While:
    case TUtFajta::Until: {
      const auto& f = static_cast<const TFeltetelesUtasitas&>(u);
      n.KovHamis = f.KovUtSszHamis;
      n.Kif = kif(f.FeltRek);
      return n.Kif != nullptr;
    }
    case TUtFajta::ForEgesz: {
      const auto& f = static_cast<const TForUtasitas&>(u);
      n.KovHamis = f.KovUtSszHamis;
      if (f.KifRekTomb.size() != 3 || !f.cv) return false;
      n.Ke = kif(f.KifRekTomb[0]);
      n.Ve = kif(f.KifRekTomb[1]);
      n.Le = kif(f.KifRekTomb[2]);
      n.CvHely = HelyKeres(m, f.cv->Ertek());
      // Each for loop of the module gets its own state slot, numbered from 0; TorzsEpites reserves
      // ForDb of them, so this count must be final before the body is built.
      n.ForIndex = m.ForDb++;
      return n.Ke && n.Ve && n.Le && n.CvHely >= 0 &&
             m.Fajtak[static_cast<size_t>(n.CvHely)] == TAdatFajta::Egesz;
    }
    case TUtFajta::Return: {
      n.Kif = kif(static_cast<const TReturnUtasitas&>(u).KifRek);
      // A return that has a following statement is refused: TorzsEpites emits no jump after a
      // return.
      return n.Kif != nullptr && u.KovUtSsz == -1;
    }
    case TUtFajta::EljarasHivas: return EljarasForditas(c, m, static_cast<const TEljarasHivasUtasitas&>(u), n);
    default: return false;
  }
}

// Compiles a procedure call made inside a body: each actual parameter becomes a TNArg whose kind
// tells TorzsEpites how to push it. Returning false leaves the calling module to the text path.
bool TNativHivasok::EljarasForditas(int c, TNModul& m, const TEljarasHivasUtasitas& u, TNUt& n) {
  // Module numbers are one above the index in Szubrutinok: index 2 is module 3. A name that is not
  // found gives -1 + 1 = 0, which the h > 0 test rejects.
  const int h = P.Szubrutinok.IndexOf(u.szAzon) + 1;
  const TSzubrutinFejRec* fej = h > 0 && VanJoSzubFej(P, h) ? SzubrutinFej(P, h) : nullptr;
  if (!fej || !fej->Eljaras || fej->FormPar.size() != u.AktPar.size()) return false;
  n.Modul = h;
  for (size_t i = 0; i < u.AktPar.size(); ++i) {
    const TKifRek& r = u.AktPar[i];
    const TValtozo* f = fej->FormPar[i];
    if (!f || !f->Adat) return false;
    const bool ki = i < fej->FormParOut.size() && fej->FormParOut[i];
    std::string formaiHiba;
    const bool hivatkozas = EgyValtozoHivatkozas(P, r.Kifejezes, c, formaiHiba);
    // An output needs something that can be written to, so a plain value is refused for it.
    if (!formaiHiba.empty() || (ki && !hivatkozas)) return false;
    TNArg& a = n.Argok.emplace_back();
    const TAdatFajta ff = f->Adat->Fajta();
    const bool tombFormalis = Osszetett(ff);
    std::shared_ptr<const TKodKif> kod = KodKifForditas(P, r.Kifejezes, c);
    if (!kod && hivatkozas) {
      // A whole array or record: an input is copied, an output must be the caller's
      // own output's (its own arrays' writes are undone with its activation).
      const auto hely = P.ValtozoKeres(r.Kifejezes, c);
      const TValtozo* v = hely ? P.ModulValtozok(hely->Modul).Obj(hely->Index) : nullptr;
      if (!v || !tombFormalis) return false;
      a.V = v;
      if (!ki) {
        a.Fajta = TNArg::Tomb;
        continue;
      }
      // An output of the caller passed on as a whole needs no copy: the callee works on the same
      // bound storage.
      if (!Kimeno(m, v)) return false;
      a.Fajta = TNArg::Kimeno;
      continue;
    }
    if (!ki) {
      if (tombFormalis) return false;
      // A value may contain calls, so it is compiled again in the form that allows them; kod being
      // null is no obstacle for an input.
      const std::shared_ptr<const TKodKif> ertek = KodKifForditasHivasokkal(P, r.Kifejezes, c);
      a.Kod = ertek ? KodKifLokalisan(*ertek, m.HelyValtozok) : nullptr;
      if (!a.Kod) return false;
      continue;
    }
    if (!kod) return false;
    std::vector<const TValtozo*> v;
    KodKifValtozok(*kod, v);
    if (v.empty()) return false;
    a.V = v.back();
    if (KodKifEgyValtozo(*kod)) {
      if (Kimeno(m, a.V)) {
        a.Fajta = TNArg::Kimeno;
        continue;
      }
      a.Hely = HelyKeres(m, a.V->Ertek());
      if (a.Hely < 0) return false;  // not the caller's: the main program's
      a.Fajta = TNArg::LokKimeno;
      // Recorded for Ervenyes, which later checks that this callee cannot come back to the calling
      // module. It cannot be checked here, as the callee may not have been examined yet.
      m.LokKimenoHivottak.push_back(h);
      continue;
    }
    // An element of the caller's output array; of its own arrays (undone
    // with its activation) or the main program's it is the text path's.
    if (!KodKifElemHivatkozas(*kod) || !Kimeno(m, a.V)) return false;
    a.Kod = KodKifLokalisan(*kod, m.HelyValtozok);
    if (!a.Kod) return false;
    a.Fajta = TNArg::Elem;
  }
  return true;
}

// Examines module c and fills its TNModul; false at the first thing the native form cannot do.
// What was filled in until then stays, but Nativ marks the module 3, so it is not used. The
// reference m must stay valid through the nested Nativ calls, so Modulok must not be resized
// meanwhile.
bool TNativHivasok::Vizsgalat(int c) {
  TNModul& m = Modulok[static_cast<size_t>(c)];
  const TSzubrutinFejRec* fej = VanJoSzubFej(P, c) ? SzubrutinFej(P, c) : nullptr;
  if (!fej) return false;
  m.Eljaras = fej->Eljaras;
  auto kimeno = [&](const TValtozo* v) {
    // FormParOut may be shorter than FormPar; a parameter beyond its end counts as an input.
    for (size_t i = 0; i < fej->FormPar.size(); ++i)
      if (fej->FormPar[i] == v && i < fej->FormParOut.size() && fej->FormParOut[i]) return true;
    return false;
  };
  for (const auto& v : P.Modulok[static_cast<size_t>(c)].Valtozok) {
    if (v.Obj && kimeno(v.Obj.get())) {
      // A function's output parameters are the text path's; a procedure's
      // stand for the caller's storage during each call.
      const TAdat* sajat = v.Obj->Adat.get();
      // The variable's own Adat is judged, not Ertek(), which may stand for storage bound by a
      // call.
      if (!m.Eljaras || !sajat || (!Egyszeru(sajat) && !EgyszeruOsszetett(sajat))) return false;
      m.Kimenok.push_back(v.Obj.get());
      continue;
    }
    TAdat* a = v.Obj ? v.Obj->Ertek() : nullptr;
    // A variable already standing for storage elsewhere cannot have a slot, since its value is not
    // the module's own.
    if (!a || v.Obj->KulsoAdat) return false;
    if (Egyszeru(a)) {
      // These four lists are parallel: position i in each describes slot i. Pushing to one without
      // the others would shift the declared string lengths and kinds against the values.
      m.Valtozok.push_back(a);
      m.HelyValtozok.push_back(v.Obj.get());
      m.Fajtak.push_back(a->Fajta());
      m.MaxHosszak.push_back(a->Fajta() == TAdatFajta::Sztring ? static_cast<TSztringAdat*>(a)->MaxHossz : 0);
      continue;
    }
    // A function's array parameter is one of its arrays: each call copies
    // the argument into it.
    if (!EgyszeruOsszetett(a)) return false;
    m.Tombok.push_back(a);
  }
  m.Sor.resize(m.Valtozok.size());
  // The parameters as a call from a body passes them (a procedure called
  // by a statement the interpreter runs has them bound by EljarasHivas).
  for (TValtozo* f : fej->FormPar) {
    // Three parallel lists get one entry per formal parameter. For a simple value, an array and an
    // output, Parameterek becomes {slot, -1, -2}, TombParameterek holds only the array and
    // KimenoParameterek only the output.
    if (f && Kimeno(m, f)) {
      m.Parameterek.push_back(-2);
      m.TombParameterek.push_back(nullptr);
      m.KimenoParameterek.push_back(f);
      continue;
    }
    TAdat* a = f ? f->Ertek() : nullptr;
    const int h = HelyKeres(m, a);
    const bool tomb = h < 0 && a && std::find(m.Tombok.begin(), m.Tombok.end(), a) != m.Tombok.end();
    if (h < 0 && !tomb) return false;
    // A call copies an array parameter natively only when its elements are
    // native values.
    if (tomb && RekordTomb(a)) return false;
    m.Parameterek.push_back(h);
    m.TombParameterek.push_back(tomb ? a : nullptr);
    m.KimenoParameterek.push_back(nullptr);
  }
  const auto& lista = P.Modulok[static_cast<size_t>(c)].Utasitasok;
  // Ut keeps the numbering of Utasitasok, because Kov and KovHamis are indexes into it.
  m.Ut.resize(static_cast<size_t>(lista.Count()));
  for (int i = 0; i < lista.Count(); ++i) {
    TNUt& n = m.Ut[static_cast<size_t>(i)];
    if (!UtasitasForditas(c, m, *lista.Obj(i), n)) return false;
    for (const auto* k : {n.Kif.get(), n.Ke.get(), n.Ve.get(), n.Le.get()})
      if (k) KodKifHivottak(*k, m.Hivottak);
    for (const TNArg& a : n.Argok)
      if (a.Kod) KodKifHivottak(*a.Kod, m.Hivottak);
    // A procedure call is an edge of the call graph just as a function call in an expression is;
    // left out, the callee's slots would be missing from the set Erintettek collects.
    if (n.Modul > 0) m.Hivottak.push_back(n.Modul);
  }
  if (!TorzsEpites(m)) return false;
  // This can recurse into Vizsgalat for the callees. A callee still being examined answers true,
  // which is what lets recursive subroutines through and ends the recursion.
  for (int h : m.Hivottak)
    if (!Nativ(h)) return false;
  m.ParamDb = static_cast<int>(m.Parameterek.size());
  m.KimenoVan = !m.Kimenok.empty();
  // True for output parameters (-2) as well as for arrays and records (-1).
  m.TombParam = std::find_if(m.Parameterek.begin(), m.Parameterek.end(), [](int p) { return p < 0; }) != m.Parameterek.end();
  m.SorDb = m.Sor.size();
  m.SzamParamok = !m.TombParam;
  m.ParamTip.clear();
  for (const int p : m.Parameterek) {
    // A parameter without a slot is given an array kind here merely so that SzamParamok turns
    // false.
    const TAdatFajta f = p >= 0 ? m.Fajtak[static_cast<size_t>(p)] : TAdatFajta::Egydimtomb;
    m.SzamParamok = m.SzamParamok && (f == TAdatFajta::Egesz || f == TAdatFajta::Valos);
    // Everything but an integer is entered as tsValos, so ParamTip means something only while
    // SzamParamok is true.
    m.ParamTip.push_back(f == TAdatFajta::Egesz ? tsEgesz : tsValos);
  }
  // Collects the slots a recursive activation must copy from the one before. With three slots,
  // parameter 0 and a mask of binary 100, Orokolt is {2}: slot 1 is written before it is read and
  // needs no copy. This needs Torzs, so it comes after TorzsEpites.
  const uint64_t olvasott = ElsoOlvasasok(m);
  for (int i = 0; i < static_cast<int>(m.SorDb); ++i)
    if (std::find(m.Parameterek.begin(), m.Parameterek.end(), i) == m.Parameterek.end() &&
        (i >= 64 || (olvasott >> i & 1) != 0))
      m.Orokolt.push_back(i);
  return true;
}

// Emits the code of the statements in order into one program. Jump targets may lie ahead, so each
// jump is noted as step, target statement and origin, and filled in once every statement's
// position is known.
bool TNativHivasok::TorzsEpites(TNModul& m) {
  const int n = static_cast<int>(m.Ut.size());
  TKodTorzsEpito b;
  b.Foglalas(m.ForDb);
  std::vector<int> kezdet(static_cast<size_t>(n), -1), folytatas(static_cast<size_t>(n), -1);
  struct TJavitas {
    int Lepes, Cel, Honnan;
  };
  std::vector<TJavitas> javitasok;
  auto ugras = [&](int lepes, int cel, int honnan) { javitasok.push_back({lepes, cel, honnan}); };
  for (int i = 0; i < n; ++i) {
    const TNUt& s = m.Ut[static_cast<size_t>(i)];
    kezdet[static_cast<size_t>(i)] = b.Hely();
    // Every statement begins with this check, and so does each further round of a for loop. Pont
    // is given the address of the flag, not its present value.
    b.Pont(&s.U->Torespont);
    switch (s.Fajta) {
      case TUtFajta::Ertekado:
        // The value goes before the target, and the store that follows takes them in that order.
        b.Kifejezes(*s.Kif);
        if (s.RekordMasolas) {
          b.Kifejezes(*s.Cel);
          b.RekordMasolas(s.CelKulso);
        } else if (s.CelHely >= 0) {
          const size_t h = static_cast<size_t>(s.CelHely);
          b.LokTarolas(s.CelHely, m.Fajtak[h], m.MaxHosszak[h]);
        } else if (s.CelValt) {
          b.Tarolas(s.CelValt);
        } else {
          b.ElemTarolas(*s.Cel, s.CelKulso);
        }
        break;
      case TUtFajta::EljarasHivas:
        for (const TNArg& a : s.Argok) {
          switch (a.Fajta) {
            case TNArg::Ertek: b.Kifejezes(*a.Kod); break;
            case TNArg::Tomb: b.TombHivatkozas(a.V); break;
            case TNArg::Kimeno: b.KimenoHivatkozas(a.V); break;
            case TNArg::LokKimeno: b.LokKimeno(a.Hely, a.V); break;
            case TNArg::Elem: b.ElemHivatkozas(*a.Kod); break;
          }
        }
        // The arguments were pushed in the order of the formal parameters. A procedure's body also
        // ends with a value, which Eldobas removes, so that nothing is left over from the
        // statement.
        b.Hivas(s.Modul, static_cast<int>(s.Argok.size()));
        b.Eldobas();
        // The callee wrote to the variable's value object, while this body reads the slot, so the
        // slot is loaded again after the call. Without this the caller would go on with the old
        // value.
        for (const TNArg& a : s.Argok)
          if (a.Fajta == TNArg::LokKimeno) b.LokVissza(a.Hely, a.V);
        break;
      case TUtFajta::If:
      case TUtFajta::ElseIf:
      case TUtFajta::While:
      case TUtFajta::Until:
        b.Kifejezes(*s.Kif);
        // Only the false branch needs a jump here. For a condition at 3 with Kov 4 and KovHamis 7,
        // this jump goes to statement 7, and the true case runs on into 4 with no jump.
        ugras(b.HamisUgras(), s.KovHamis, i);
        break;
      case TUtFajta::ForEgesz:
        b.Kifejezes(*s.Ke);
        b.Kifejezes(*s.Ve);
        b.Kifejezes(*s.Le);
        // The loop has two entries. From the first, the three expressions are evaluated and
        // ForKezdes either leaves for KovHamis or goes on to the jump into the body, which skips
        // the stepping code below. The second, kept in folytatas, only steps the variable, so the
        // bounds are not evaluated again in each round.
        ugras(b.ForKezdes(s.CvHely, s.ForIndex), s.KovHamis, i);
        ugras(b.Ugras(), s.Kov, i);
        // Continued from the end of its own body.
        folytatas[static_cast<size_t>(i)] = b.Hely();
        b.Pont(&s.U->Torespont);
        ugras(b.ForLepes(s.CvHely, s.ForIndex), s.KovHamis, i);
        break;
      case TUtFajta::Return:
        b.Kifejezes(*s.Kif);
        b.Visszateres();
        // Skips the common jump below: control does not go on after a return.
        continue;
      default:
        break;
    }
    // The next statement's code follows: no jump to it.
    if (s.Kov != i + 1) ugras(b.Ugras(), s.Kov, i);
  }
  // Past the last statement: a function ends with its return, a procedure
  // simply ends.
  const int vege = b.Hely();
  if (m.Eljaras) {
    // Reaching the end is a normal finish for a procedure; the value true is there because a
    // return needs one, and the caller drops it.
    b.Kifejezes(KodKifLogikai(true));
    b.Visszateres();
  } else {
    // A function that runs off its end has no result, so the native run gives up and the
    // interpreter deals with it.
    b.Feladas();
  }
  for (const TJavitas& j : javitasok) {
    // A target outside 0..n-1, such as -1 for no next statement, leads to the closing code.
    int cel = vege;
    if (j.Cel >= 0 && j.Cel < n) {
      const TNUt& t = m.Ut[static_cast<size_t>(j.Cel)];
      cel = kezdet[static_cast<size_t>(j.Cel)];
      if (t.Fajta == TUtFajta::ForEgesz) {
        // A jump to a for statement means either starting the loop or taking its next round.
        // ForUjraKezdodik decides from the positions and depths of both statements; using kezdet
        // for a jump from the loop's own body would start the loop over for ever.
        if (!ForUjraKezdodik(j.Cel, t.Melyseg, j.Honnan, m.Ut[static_cast<size_t>(j.Honnan)].Melyseg))
          cel = folytatas[static_cast<size_t>(j.Cel)];
      }
    }
    b.Javitas(j.Lepes, cel);
  }
  m.Torzs = b.Kesz();
  return m.Torzs != nullptr;
}

bool TNativHivasok::Nativ(int c) {
  // Module 0 and numbers out of range are never native.
  if (c <= 0 || c >= static_cast<int>(Modulok.size())) return false;
  TNModul& m = Modulok[static_cast<size_t>(c)];
  if (m.Allapot == 0) {
    m.Allapot = 1;  // a recursive call is taken as native while its module is examined
    m.Allapot = Vizsgalat(c) ? 2 : 3;
  }
  // State 1 also answers true, so during an examination the answer is provisional; Ervenyes
  // insists on state 2.
  return m.Allapot != 3;
}

// Walks the call graph from the callees of c, not from c itself, so c is marked only when some
// chain of calls leads back to it. With 1 calling 2 and 2 calling 1, both are marked for 1. The
// result is kept, so Hivottak must be complete for every module on the way before the first call.
const std::vector<char>& TNativHivasok::EleriSzamitas(int c) {
  TNModul& m = Modulok[static_cast<size_t>(c)];
  m.Eleri.assign(Modulok.size(), 0);
  std::vector<int> sor = m.Hivottak;
  while (!sor.empty()) {
    const int h = sor.back();
    sor.pop_back();
    if (m.Eleri[static_cast<size_t>(h)]) continue;
    m.Eleri[static_cast<size_t>(h)] = 1;
    for (int k : Modulok[static_cast<size_t>(h)].Hivottak) sor.push_back(k);
  }
  return m.Eleri;
}

const std::vector<int>* TNativHivasok::Erintettek(const TKodKif& k) {
  // A demotion may have made stored sets wrong, so all are dropped. A pointer returned earlier
  // does not survive this.
  if (Lefokozva) {
    ErintettTar.clear();
    Lefokozva = false;
  }
  // The new entry starts out empty, so any return of null below also stores the refusal for later
  // calls. The key is the address of the expression, so an entry holds only while that expression
  // lives.
  auto [it, uj] = ErintettTar.try_emplace(&k);
  if (!uj) return it->second ? &*it->second : nullptr;
  std::vector<int> hivottak;
  KodKifHivottak(k, hivottak);
  // All callees are examined before any is validated, because Ervenyes needs their finished call
  // lists.
  for (int c : hivottak)
    if (!Nativ(c)) return nullptr;
  for (int c : hivottak)
    if (!Ervenyes(c)) return nullptr;
  std::vector<int>& erintett = it->second.emplace();
  std::vector<char> latott(Modulok.size(), 0);
  while (!hivottak.empty()) {
    const int c = hivottak.back();
    hivottak.pop_back();
    // A module reached by several chains, or by recursion, is listed once.
    if (latott[static_cast<size_t>(c)]) continue;
    latott[static_cast<size_t>(c)] = 1;
    erintett.push_back(c);
    for (int h : Modulok[static_cast<size_t>(c)].Hivottak) hivottak.push_back(h);
  }
  return &erintett;
}

const TNativHivasok::TAktualisok* TNativHivasok::Aktualisok(TEljarasHivasUtasitas& u, int hivo) {
  // As in Erintettek, an early return leaves a null entry, and the refusal is remembered. The key
  // is the statement alone: hivo counts only the first time u is seen.
  auto [it, uj] = AktualisTar.try_emplace(&u);
  if (!uj) return it->second.get();
  const int c = P.Szubrutinok.IndexOf(u.szAzon) + 1;
  const TSzubrutinFejRec* fej = c > 0 && Nativ(c) && Modulok[static_cast<size_t>(c)].Eljaras ? SzubrutinFej(P, c) : nullptr;
  if (!fej || fej->FormPar.size() != u.AktPar.size()) return nullptr;
  auto a = std::make_unique<TAktualisok>();
  a->Modul = c;
  for (size_t i = 0; i < u.AktPar.size(); ++i) {
    const TKifRek& r = u.AktPar[i];
    const TValtozo* f = fej->FormPar[i];
    if (!f || !f->Adat || r.SajatFgvDb > 0) return nullptr;
    const bool ki = i < fej->FormParOut.size() && fej->FormParOut[i];
    std::string formaiHiba;
    const bool hivatkozas = EgyValtozoHivatkozas(P, r.Kifejezes, hivo, formaiHiba);
    if (!formaiHiba.empty() || (ki && !hivatkozas)) return nullptr;
    // Not rewritten to slots, unlike the arguments in EljarasForditas: this caller is run by the
    // interpreter, and its variables are in their value objects.
    auto kod = KodKifForditas(P, r.Kifejezes, hivo);
    const TValtozo* valt = nullptr;
    if (!kod && hivatkozas) {
      // A whole array or record: the variable itself.
      const auto hely = P.ValtozoKeres(r.Kifejezes, hivo);
      if (hely) valt = P.ModulValtozok(hely->Modul).Obj(hely->Index);
      if (!valt) return nullptr;
    }
    // A referenced input is copied, text and all; a string's character is
    // the text path's.
    if (!valt && (!kod || (hivatkozas && !KodKifEgyValtozo(*kod) && !KodKifElemHivatkozas(*kod)))) return nullptr;
    const TValtozo* gyoker = valt;
    if (!gyoker && hivatkozas) {
      std::vector<const TValtozo*> v;
      KodKifValtozok(*kod, v);
      if (v.empty()) return nullptr;
      gyoker = v.back();
    }
    // The four lists run parallel to the formal parameters. For each one exactly one of Kod and
    // Valt is set, and Gyoker is null when the actual is a plain value.
    a->Kod.push_back(std::move(kod));
    a->Valt.push_back(valt);
    a->Hivatkozas.push_back(hivatkozas ? 1 : 0);
    a->Gyoker.push_back(gyoker);
  }
  // Stored only when every parameter has been compiled, so no half-filled record is ever found in
  // the table.
  it->second = std::move(a);
  return it->second.get();
}

bool TNativHivasok::Betoltott(const std::vector<int>& modulok, const TAdat* a) const {
  for (int c : modulok) {
    const TNModul& m = Modulok[static_cast<size_t>(c)];
    // Compares addresses of value objects; what is bound to output parameters is not looked at.
    if (std::find(m.Valtozok.begin(), m.Valtozok.end(), a) != m.Valtozok.end() ||
        std::find(m.Tombok.begin(), m.Tombok.end(), a) != m.Tombok.end())
      return true;
  }
  return false;
}

bool TNativHivasok::Ervenyes(int c) {
  TNModul& m = Modulok[static_cast<size_t>(c)];
  if (m.Allapot != 2) return false;
  if (m.Ervenyes) return true;
  // A callee given a variable of the caller's slots as an output has its
  // value object for storage; a new activation of the caller would read
  // the slots instead, so the callee must not reach the caller.
  for (int h : m.LokKimenoHivottak) {
    // Catches direct recursion (h == c) and a way back through others: if 1 passes a slot variable
    // to 2, and 2 calls 3, which calls 1, then Eleri(2)[1] is set and module 1 is demoted.
    if (h == c || Eleri(h)[static_cast<size_t>(c)]) {
      Lefokozas(c);
      return false;
    }
  }
  // Set before the callees are visited, so that a cycle ends: with 1 and 2 calling each other, the
  // visit to 2 finds 1 already marked and returns.
  m.Ervenyes = 1;
  for (size_t h = 0; h < ModulDb; ++h)
    if (Eleri(c)[h] && !Ervenyes(static_cast<int>(h))) return false;
  return true;
}

void TNativHivasok::Lefokozas(int c) {
  Modulok[static_cast<size_t>(c)].Allapot = 3;
  // Whoever can call it is not native either; what was learnt of the
  // modules' reach goes.
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (TNModul& m : Modulok) {
      if (m.Allapot != 2) continue;
      for (int h : m.Hivottak) {
        if (Modulok[static_cast<size_t>(h)].Allapot == 3) {
          m.Allapot = 3;
          valtozott = true;
          break;
        }
      }
    }
  }
  // Only noted here, and ErintettTar is cleared at the next Erintettek call: this can run inside
  // Erintettek, which is still holding an entry of that table.
  Lefokozva = true;
}
