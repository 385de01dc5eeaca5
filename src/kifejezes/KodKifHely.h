#pragma once
// Where the values compiled programs read and write live: array elements
// (native or objects), fields of records, the objects a reference through
// records passes, and reading a value object. Shared by the evaluator
// (KodKif.cpp) and the compiler (for constants' values).
#include <cstddef>
#include <cstdint>
#include <string>

#include "adat/ElemTar.h"
#include "adat/TipusLeiras.h"
#include "adat/UType.h"
#include "adat/ValosKerekites.h"
#include "adat/Valtozo.h"
#include "kifejezes/KodKifProgram.h"

// A simple value or a set as the analyser would substitute it; false:
// undefined, of another kind, or a value the analyser's texts treat their
// own way (the integer range's lower end too: its text reads back as a real
// once its sign is taken for an operator). Out of line: the evaluator reads
// the common kinds itself.
[[gnu::noinline]] inline bool KodKifOlvasas(const TAdat* a, TErtek& e) {
  if (!a || !a->Definialt) return false;
  switch (a->Fajta()) {
    case TAdatFajta::Egesz:
      e.Tip = tsEgesz;
      e.I = static_cast<const TEgeszAdat*>(a)->Adat;
      return e.I != kLegkisebb;
    case TAdatFajta::Valos: {
      e.Tip = tsValos;
      const auto* v = static_cast<const TValosAdat*>(a);
      if (!v->Kerek) return Valos15(v->Adat, e.R);
      e.R = v->Adat;
      return true;
    }
    case TAdatFajta::Logikai:
      e.Tip = tsLogikai;
      e.I = static_cast<const TLogikaiAdat*>(a)->Adat ? 1 : 0;
      return true;
    // CHR(1) is the strings' delimiter in the analyser's texts: a value
    // holding it is the analyser's to handle.
    case TAdatFajta::Karakter:
      e.Tip = tsKarakter;
      e.I = static_cast<const TKarakterAdat*>(a)->Adat;
      return e.I <= 255 && e.I != 1;
    case TAdatFajta::Sztring:
      e.Tip = tsSztring;
      e.S = static_cast<const TSztringAdat*>(a)->Adat;
      return e.S.find('\1') == std::string::npos;
    case TAdatFajta::Egeszhalmaz:
    case TAdatFajta::Karakterhalmaz: {
      // Typed as the analyser types its text: an empty set is "[]".
      const bool egesz = a->Fajta() == TAdatFajta::Egeszhalmaz;
      const THalmaz& h = egesz ? static_cast<const TEgeszhalmazAdat*>(a)->Adat : static_cast<const TKarakterhalmazAdat*>(a)->Adat;
      HalmazBeallitas(e, h.none() ? tsUreshalmaz : (egesz ? tsEgeszhalmaz : tsKarakterhalmaz), h, false);
      return true;
    }
    default:
      return false;
  }
}

namespace kodkif {

// Where element i of a store lives.
inline THely Hely(TElemTar& t, size_t i) {
  if (t.Allapot(i) == TElemTar::kObjektum) return THely{t.Elem(i), nullptr, 0};
  return THely{nullptr, &t, i};
}

inline THely Elem(TAdat* a, int64_t i1, int64_t i2, bool ketdim) {
  if (!a || i1 < 1 || i2 < 1) return {};
  if (!ketdim) {
    if (a->Fajta() != TAdatFajta::Egydimtomb) return {};
    TElemTar& t = static_cast<TEgydimtombAdat*>(a)->Adat;
    return static_cast<uint64_t>(i1) <= t.size() ? Hely(t, static_cast<size_t>(i1 - 1)) : THely{};
  }
  if (a->Fajta() != TAdatFajta::Ketdimtomb) return {};
  auto* t = static_cast<TKetdimtombAdat*>(a);
  if (static_cast<uint64_t>(i1) > static_cast<uint64_t>(t->SorDb) ||
      static_cast<uint64_t>(i2) > static_cast<uint64_t>(t->OszlopDb))
    return {};
  return Hely(t->Adat, static_cast<size_t>(i1 - 1) * static_cast<size_t>(t->OszlopDb) + static_cast<size_t>(i2 - 1));
}

// The object a kObjHivatkozas value names (null for any other value).
inline TAdat* Obj(const TErtek& e) {
  return e.Tip == kObjHivatkozas ? HivatkozottAdat(e) : nullptr;
}

// Field i of the record object o names.
inline TAdat* Mezo(const TErtek& o, int i) {
  TAdat* a = Obj(o);
  if (!a || a->Fajta() != TAdatFajta::Rekord) return nullptr;
  auto& mezok = static_cast<TRekordAdat*>(a)->Mezok;
  return i >= 0 && static_cast<size_t>(i) < mezok.size() && mezok[static_cast<size_t>(i)]
             ? mezok[static_cast<size_t>(i)]->Ertek()
             : nullptr;
}

// The element of the array object o at the indexes idx (one or two).
inline THely ObjElemHely(const TErtek& o, const TErtek* idx, bool ketdim) {
  const TErtek& i1 = idx[0];
  const TErtek& i2 = ketdim ? idx[1] : i1;
  if (i1.Tip != tsEgesz || i2.Tip != tsEgesz) return {};
  return Elem(Obj(o), i1.I, ketdim ? i2.I : 1, ketdim);
}

// Reads a value where it lives, as KodKifOlvasas reads an object.
inline bool HelyOlvasas(const THely& h, TErtek& e) {
  if (h.A || !h.T) return KodKifOlvasas(h.A, e);
  const TElemTar& t = *h.T;
  if (t.Allapot(h.I) != TElemTar::kErtek) return false;
  switch (t.ElemFajta()) {
    case TAdatFajta::Egesz:
      e.Tip = tsEgesz;
      e.I = t.Egesz(h.I);
      return e.I != kLegkisebb;
    case TAdatFajta::Valos:  // native reals are kept rounded
      e.Tip = tsValos;
      e.R = t.Valos(h.I);
      return true;
    case TAdatFajta::Logikai:
      e.Tip = tsLogikai;
      e.I = t.Bajt(h.I) ? 1 : 0;
      return true;
    default:
      e.Tip = tsKarakter;
      e.I = t.Bajt(h.I);
      return e.I != 1;
  }
}

// e IN the set h (of integers or characters), into e as the analyser decides
// it: an integer set takes integers, a character set characters, an empty
// set either (and holds neither). False for an undefined set or operands of
// other kinds (the analyser's message).
inline bool HalmazEleme(const THalmaz& h, bool egesz, TErtek& e) {
  bool van = false;
  if (h.none()) {
    if (e.Tip != tsEgesz && e.Tip != tsKarakter) return false;
  } else if (egesz) {
    if (e.Tip != tsEgesz) return false;
    van = e.I >= 0 && e.I <= 255 && h.test(static_cast<size_t>(e.I));
  } else {
    if (e.Tip != tsKarakter) return false;
    van = h.test(static_cast<size_t>(e.I));
  }
  e.Tip = tsLogikai;
  e.I = van ? 1 : 0;
  return true;
}

inline bool Eleme(const TAdat* a, TErtek& e) {
  if (!a || !a->Definialt) return false;
  const bool egesz = a->Fajta() == TAdatFajta::Egeszhalmaz;
  if (!egesz && a->Fajta() != TAdatFajta::Karakterhalmaz) return false;
  return HalmazEleme(egesz ? static_cast<const TEgeszhalmazAdat*>(a)->Adat : static_cast<const TKarakterhalmazAdat*>(a)->Adat,
                     egesz, e);
}

// The set of db members (all integers or all characters, 0..255) into ki,
// which may be the first of them: as read as it stands (its text is the one
// the analyser writes with the members' values in it). False when the
// analyser must answer (another kind, a mix, a member out of range: its
// message).
inline bool HalmazTagokbol(const TErtek* tagok, int db, TErtek& ki) {
  if (db <= 0) return false;
  const uint8_t tip = tagok[0].Tip;
  if (tip != tsEgesz && tip != tsKarakter) return false;
  THalmaz h;
  for (int i = 0; i < db; ++i) {
    const TErtek& t = tagok[i];
    if (t.Tip != tip || t.I < 0 || t.I > 255) return false;
    h.set(static_cast<size_t>(t.I));
  }
  HalmazBeallitas(ki, tip == tsEgesz ? static_cast<uint8_t>(tsEgeszhalmaz) : static_cast<uint8_t>(tsKarakterhalmaz), h,
                  false);
  return true;
}

// The same for a set constant: k.Tip its kind (6 integers, 7 characters, 67
// empty), k.S its members' bits.
inline bool KonstansEleme(const TErtek& k, TErtek& e) { return HalmazEleme(HalmazBitek(k), k.Tip == tsEgeszhalmaz, e); }

}  // namespace kodkif
