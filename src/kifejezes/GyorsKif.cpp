#include "kifejezes/GyorsKif.h"

#include <charconv>
#include <limits>

#include "adat/Konstans.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "kifejezes/EgeszSzabaly.h"
#include "kifejezes/Literal.h"
#include "kifejezes/UKifKiert.h"
#include "nyelv/Azonosito.h"
#include "nyelv/TipusLeiras.h"
#include "projekt/Projekt.h"

namespace {

enum class TGyOp : uint8_t {
  Szam, Valtozo, Elem1, Elem2,
  Szor, Div, Mod, SzoDiv, SzoMod, Plusz, Minusz,
  NemEgyenlo, KisebbEgyenlo, NagyobbEgyenlo, Egyenlo, Kisebb, Nagyobb
};

struct TGyLepes {
  TGyOp Op;
  int32_t Ertek = 0;  // Szam: the literal
  int32_t Modul = 0;  // variables: the module whose list holds it
  int32_t Index = 0;  // and its position there
};

constexpr int kMaxVerem = 32;
// More compiled texts than this (texts partly reduced by own-function calls
// are all different) and the store starts again.
constexpr size_t kMaxProgram = 20000;
// Nor more text than this: thousands of calls in one long line leave as many
// long texts behind.
constexpr size_t kMaxTarBajt = size_t(8) << 20;

bool Relacio(TGyOp op) { return op >= TGyOp::NemEgyenlo; }

// Tokens of the accepted forms; anything else is Rossz and the text is left
// to the analyser.
enum class TTok : uint8_t { Vege, Rossz, Szam, Azon, Muvelet, Nyito, Csuko, SzNyito, SzCsuko, Vesszo };

struct TToken {
  TTok Fajta = TTok::Rossz;
  TGyOp Op = TGyOp::Szam;
  int32_t Ertek = 0;
  std::string_view Nev;
};

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }

class TFordito {
 public:
  TFordito(const TProjekt& p, std::string_view t, int kod, std::vector<TGyLepes>& ki)
      : p_(p), t_(t), kod_(kod), ki_(ki) {
    Lep();
  }

  // True when the whole text compiled; logikai: it ends in a comparison;
  // egyHiv: the text is one variable reference.
  bool Forditas(bool& logikai, bool& egyHiv) {
    if (!Additiv()) return false;
    logikai = false;
    egyHiv = !kulsoMuvelet_ && t_[0] >= 'A' && t_[0] <= 'Z' && !ki_.empty() && ki_.back().Op != TGyOp::Szam &&
             ki_.back().Op <= TGyOp::Elem2;
    if (tok_.Fajta == TTok::Muvelet && Relacio(tok_.Op)) {
      const TGyOp op = tok_.Op;
      Lep();
      if (!Additiv()) return false;
      Kiad({op});
      logikai = true;
      egyHiv = false;
    }
    // A lone literal is a value too.
    const bool literal =
        ki_.size() == 1 && ki_[0].Op == TGyOp::Szam && (Szamjegy(t_[0]) || (t_[0] >= 'A' && t_[0] <= 'Z'));
    return tok_.Fajta == TTok::Vege && (kulsoMuvelet_ || egyHiv || literal);
  }

 private:
  void Lep() { tok_ = Olvas(); }

  TToken Olvas() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
    TToken k;
    if (i_ >= t_.size()) {
      k.Fajta = TTok::Vege;
      return k;
    }
    const char c = t_[i_];
    if (Szamjegy(c)) return SzamOlvas();
    if (c >= 'A' && c <= 'Z') return AzonOlvas();
    ++i_;
    const char d = i_ < t_.size() ? t_[i_] : '\0';
    k.Fajta = TTok::Muvelet;
    switch (c) {
      case '*': k.Op = TGyOp::Szor; break;
      case '%': k.Op = TGyOp::Mod; break;
      case '+': k.Op = TGyOp::Plusz; break;
      case '-': k.Op = TGyOp::Minusz; break;
      case '=': k.Op = TGyOp::Egyenlo; break;
      case '/':
        if (d != '/') return TToken{};  // "/" gives a real
        ++i_;
        k.Op = TGyOp::Div;
        break;
      case '<':
        if (d == '>') ++i_, k.Op = TGyOp::NemEgyenlo;
        else if (d == '=') ++i_, k.Op = TGyOp::KisebbEgyenlo;
        else k.Op = TGyOp::Kisebb;
        break;
      case '>':
        if (d == '=') ++i_, k.Op = TGyOp::NagyobbEgyenlo;
        else k.Op = TGyOp::Nagyobb;
        break;
      case '(': k.Fajta = TTok::Nyito; break;
      case ')': k.Fajta = TTok::Csuko; break;
      case '[': k.Fajta = TTok::SzNyito; break;
      case ']': k.Fajta = TTok::SzCsuko; break;
      case ',': k.Fajta = TTok::Vesszo; break;
      default: return TToken{};
    }
    return k;
  }

  // Plain decimal integers only: no sign, no leading zero, no real or
  // hexadecimal form, within the integer range.
  TToken SzamOlvas() {
    const size_t kezd = i_;
    int64_t v = 0;
    while (i_ < t_.size() && Szamjegy(t_[i_])) {
      v = v * 10 + (t_[i_] - '0');
      if (v > std::numeric_limits<int32_t>::max()) return TToken{};
      ++i_;
    }
    if (t_[kezd] == '0' && i_ - kezd > 1) return TToken{};
    if (i_ < t_.size() && (AzonKar(t_[i_]) || t_[i_] == '.' || t_[i_] == '\'' || t_[i_] == '\1'))
      return TToken{};
    TToken k;
    k.Fajta = TTok::Szam;
    k.Ertek = static_cast<int32_t>(v);
    return k;
  }

  TToken AzonOlvas() {
    const size_t kezd = i_;
    while (i_ < t_.size() && AzonKar(t_[i_])) ++i_;
    if (i_ < t_.size() && (t_[i_] == '.' || t_[i_] == '(' || t_[i_] == '\'' || t_[i_] == '\1' ||
                           static_cast<unsigned char>(t_[i_]) >= 128 || (t_[i_] >= 'a' && t_[i_] <= 'z')))
      return TToken{};
    TToken k;
    k.Nev = t_.substr(kezd, i_ - kezd);
    if (k.Nev == "DIV" || k.Nev == "MOD") {
      k.Fajta = TTok::Muvelet;
      k.Op = k.Nev == "DIV" ? TGyOp::SzoDiv : TGyOp::SzoMod;
      return k;
    }
    if (OperatorSzo(k.Nev) || k.Nev == "E") return TToken{};
    k.Fajta = TTok::Azon;
    return k;
  }

  void Kiad(TGyLepes l) {
    if (l.Op <= TGyOp::Valtozo) {
      if (++melyseg_ > kMaxVerem) jo_ = false;
    } else if (l.Op >= TGyOp::Szor) {
      --melyseg_;
      if (indexben_ == 0) kulsoMuvelet_ = true;
    } else if (l.Op == TGyOp::Elem2) {
      --melyseg_;  // two indices give one element
    }
    ki_.push_back(l);
  }

  bool Additiv() {
    if (!Multiplikativ()) return false;
    while (tok_.Fajta == TTok::Muvelet && (tok_.Op == TGyOp::Plusz || tok_.Op == TGyOp::Minusz)) {
      const TGyOp op = tok_.Op;
      Lep();
      if (!Multiplikativ()) return false;
      Kiad({op});
    }
    return jo_;
  }

  bool Multiplikativ() {
    if (!Elsodleges()) return false;
    while (tok_.Fajta == TTok::Muvelet &&
           (tok_.Op >= TGyOp::Szor && tok_.Op <= TGyOp::SzoMod)) {
      const TGyOp op = tok_.Op;
      Lep();
      if (!Elsodleges()) return false;
      Kiad({op});
    }
    return jo_;
  }

  bool Elsodleges() {
    switch (tok_.Fajta) {
      case TTok::Szam:
        Kiad({TGyOp::Szam, tok_.Ertek});
        Lep();
        return true;
      case TTok::Nyito:
        Lep();
        if (!Additiv() || tok_.Fajta != TTok::Csuko) return false;
        Lep();
        return true;
      case TTok::Azon: return Hivatkozas();
      default: return false;
    }
  }

  // A constant, a simple variable or an array element, found where the
  // analyser finds it: constants first, then the module's variables, then
  // the main program's.
  bool Hivatkozas() {
    const std::string_view nev = tok_.Nev;
    Lep();
    const bool index = tok_.Fajta == TTok::SzNyito;
    if (nev.starts_with("VVVVVVVVVVVV") || p_.Szubrutinok.IndexOf(nev) >= 0) return false;
    if (const TKonstans* k = p_.Konstansok.Keres(nev)) {
      const TAdat* a = k->Adat();
      if (index || !a || a->Fajta() != TAdatFajta::Egesz || !a->Definialt) return false;
      Kiad({TGyOp::Szam, static_cast<const TEgeszAdat*>(a)->Adat});
      return true;
    }
    int modul = kod_;
    int hely = p_.Modulok[modul].Valtozok.IndexOf(nev);
    if (hely < 0 && modul > 0) hely = p_.Modulok[modul = 0].Valtozok.IndexOf(nev);
    if (hely < 0) return false;
    if (!index) {
      Kiad({TGyOp::Valtozo, 0, modul, hely});
      return true;
    }
    Lep();
    ++indexben_;
    if (!Additiv()) return false;
    TGyOp op = TGyOp::Elem1;
    if (tok_.Fajta == TTok::Vesszo) {
      Lep();
      if (!Additiv()) return false;
      op = TGyOp::Elem2;
    }
    if (tok_.Fajta != TTok::SzCsuko) return false;
    --indexben_;
    Lep();
    Kiad({op, 0, modul, hely});
    return jo_;
  }

  const TProjekt& p_;
  std::string_view t_;
  size_t i_ = 0;
  int kod_;
  std::vector<TGyLepes>& ki_;
  TToken tok_;
  int melyseg_ = 0;
  int indexben_ = 0;
  bool kulsoMuvelet_ = false;
  bool jo_ = true;
};

// The value object of a compiled variable, looked up afresh: during a call a
// list entry may hold another object.
TAdat* Adat(const TProjekt& p, const TGyLepes& l) {
  const TValtozo* v = p.Modulok[static_cast<size_t>(l.Modul)].Valtozok.Obj(l.Index);
  return v ? v->Ertek() : nullptr;
}

// The smallest integer is left to the analyser: its text reads back as a
// real once the sign is taken for an operator.
constexpr int64_t kLegkisebb = std::numeric_limits<int32_t>::min();

bool EgeszErtek(const TAdat* a, int64_t& x) {
  if (!a || a->Fajta() != TAdatFajta::Egesz || !a->Definialt) return false;
  x = static_cast<const TEgeszAdat*>(a)->Adat;
  return x != kLegkisebb;
}

TAdat* Elem(const TAdat* a, int64_t i1, int64_t i2, bool ketdim) {
  if (!a || i1 < 1 || i2 < 1) return nullptr;
  if (!ketdim) {
    if (a->Fajta() != TAdatFajta::Egydimtomb) return nullptr;
    const auto& t = static_cast<const TEgydimtombAdat*>(a)->Adat;
    return static_cast<uint64_t>(i1) <= t.size() ? t[static_cast<size_t>(i1 - 1)].get() : nullptr;
  }
  if (a->Fajta() != TAdatFajta::Ketdimtomb) return nullptr;
  const auto& t = static_cast<const TKetdimtombAdat*>(a)->Adat;
  if (static_cast<uint64_t>(i1) > t.size()) return nullptr;
  const auto& sor = t[static_cast<size_t>(i1 - 1)];
  return static_cast<uint64_t>(i2) <= sor.size() ? sor[static_cast<size_t>(i2 - 1)].get() : nullptr;
}

// One operator as the analyser computes it on integers; false where the
// analyser gives a message (the caller then declines).
bool Muvelet(TGyOp op, int64_t a, int64_t b, int64_t& r) {
  TEgeszMuvelet m = TEgeszMuvelet::Szor;
  switch (op) {
    case TGyOp::Szor: m = TEgeszMuvelet::Szor; break;
    case TGyOp::Plusz: m = TEgeszMuvelet::Plusz; break;
    case TGyOp::Minusz: m = TEgeszMuvelet::Minusz; break;
    case TGyOp::SzoDiv:
    case TGyOp::Div: m = TEgeszMuvelet::Div; break;
    case TGyOp::SzoMod:
    case TGyOp::Mod: m = TEgeszMuvelet::Mod; break;
    case TGyOp::NemEgyenlo: r = a != b; return true;
    case TGyOp::KisebbEgyenlo: r = a <= b; return true;
    case TGyOp::NagyobbEgyenlo: r = a >= b; return true;
    case TGyOp::Egyenlo: r = a == b; return true;
    case TGyOp::Kisebb: r = a < b; return true;
    case TGyOp::Nagyobb: r = a > b; return true;
    default: return false;
  }
  return EgeszSzamitas(m, a, b, r) == TEgeszHiba::Nincs && r != kLegkisebb;
}

}  // namespace

struct TGyorsKiertekelo::TProgram {
  bool Jo = false;
  bool Logikai = false;
  bool EgyHiv = false;
  std::string TipLeir;  // a reference's resolved type description
  std::vector<TGyLepes> Lepesek;
};

namespace {

// The resolved description of the referenced variable's type (of its
// elements for an array element), as the analyser reports it.
std::string HivatkozasTipLeir(const TProjekt& p, const TGyLepes& l) {
  const TValtozo* v = p.Modulok[static_cast<size_t>(l.Modul)].Valtozok.Obj(l.Index);
  if (!v) return {};
  if (l.Op == TGyOp::Valtozo) return v->Tipus ? TipusFeloldas(p, v->Tipus->TipusLeiras) : std::string();
  const TAdat* a = v->Ertek();
  if (a && a->Fajta() == TAdatFajta::Egydimtomb)
    return TipusFeloldas(p, static_cast<const TEgydimtombAdat*>(a)->ElemTipusLeiras);
  if (a && a->Fajta() == TAdatFajta::Ketdimtomb)
    return TipusFeloldas(p, static_cast<const TKetdimtombAdat*>(a)->ElemTipusLeiras);
  return {};
}

}  // namespace

TGyorsKiertekelo::TGyorsKiertekelo() = default;
TGyorsKiertekelo::~TGyorsKiertekelo() = default;

void TGyorsKiertekelo::Torles() {
  tar_.clear();
  db_ = 0;
  bajt_ = 0;
}

const TGyorsKiertekelo::TProgram& TGyorsKiertekelo::Program(TProjekt& p, std::string_view kif, int kodIndex) {
  if (tar_.size() != static_cast<size_t>(p.ModulDb())) Torles();
  if (tar_.empty()) tar_.resize(static_cast<size_t>(p.ModulDb()));
  TTar& tar = tar_[static_cast<size_t>(kodIndex)];
  if (auto it = tar.find(kif); it != tar.end()) return *it->second;
  bajt_ += kif.size();
  if (++db_ > kMaxProgram || bajt_ > kMaxTarBajt) {
    for (TTar& t : tar_) t.clear();
    db_ = 1;
    bajt_ = kif.size();
  }
  auto prog = std::make_unique<TProgram>();
  if (!kif.empty()) {
    TFordito f(p, kif, kodIndex, prog->Lepesek);
    prog->Jo = f.Forditas(prog->Logikai, prog->EgyHiv);
  }
  if (!prog->Jo) {
    prog->Lepesek.clear();
    prog->EgyHiv = false;
  }
  if (prog->EgyHiv) prog->TipLeir = HivatkozasTipLeir(p, prog->Lepesek.back());
  return *tar.emplace(std::string(kif), std::move(prog)).first->second;
}

bool TGyorsKiertekelo::Kiertekeles(TProjekt& p, std::string_view kif, int kodIndex, bool kifKelle,
                                   TKifEredmenyRek& er) {
  if (kodIndex < 0 || kodIndex >= p.ModulDb()) return false;
  const TProgram& prog = Program(p, kif, kodIndex);
  if (!prog.Jo || (!kifKelle && !prog.EgyHiv)) return false;
  int64_t verem[kMaxVerem + 1];
  int sp = 0;
  TAdat* utolso = nullptr;  // the last value object read
  for (const TGyLepes& l : prog.Lepesek) {
    switch (l.Op) {
      case TGyOp::Szam: verem[sp++] = l.Ertek; break;
      case TGyOp::Valtozo:
        utolso = Adat(p, l);
        if (!EgeszErtek(utolso, verem[sp])) return false;
        ++sp;
        break;
      case TGyOp::Elem1:
        utolso = Elem(Adat(p, l), verem[sp - 1], 1, false);
        if (!EgeszErtek(utolso, verem[sp - 1])) return false;
        break;
      case TGyOp::Elem2:
        --sp;
        utolso = Elem(Adat(p, l), verem[sp - 1], verem[sp], true);
        if (!EgeszErtek(utolso, verem[sp - 1])) return false;
        break;
      default:
        --sp;
        if (!Muvelet(l.Op, verem[sp - 1], verem[sp], verem[sp - 1])) return false;
    }
  }
  er = TKifEredmenyRek{};
  if (!kifKelle) {
    // The referenced object itself is the result.
    er.erEgyValtHiv = true;
    er.erAdat = utolso;
    er.erErt = utolso->AdatSt;
    er.erTipSsz = 1;
    er.erTipLeir = prog.TipLeir;
    return true;
  }
  er.erEgyValtHiv = prog.EgyHiv;
  if (prog.Logikai) {
    er.erErt = LogikaiToStr(verem[0] != 0);
    er.erTipSsz = 4;
  } else {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, verem[0]);
    er.erErt.assign(buf, r.ptr);
    er.erTipSsz = 1;
  }
  er.erTipLeir = TipusNev(er.erTipSsz);
  return true;
}
