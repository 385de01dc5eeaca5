#include "kifejezes/KodKif.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adat/FajlValtozo.h"
#include "adat/Halmaz.h"
#include "kifejezes/FajlFgv.h"
#include "adat/Konstans.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "kifejezes/KodKifHely.h"
#include "kifejezes/KodKifProgram.h"
#include "adat/Literal.h"
#include "kifejezes/UKifKiert.h"
#include "kifejezes/ValtozoHivatkozas.h"
#include "nyelv/Azonosito.h"
#include "adat/TipusLeiras.h"
#include "kifejezes/Kornyezet.h"
#include "kifejezes/SzubrutinFejRec.h"

namespace {

// ---- compiling ----------------------------------------------------------------------------

enum class TTok : uint8_t {
  Vege, Rossz, Egesz, Valos, Logikai, Sztring, Karakter, Azon, Muvelet, Nyito, Csuko, SzNyito, SzCsuko, Vesszo, Pont
};

struct TToken {
  TTok Fajta = TTok::Rossz;
  TKOp Op = TKOp::Ertek;
  TErtek E;
  std::string_view Nev;
};

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }
bool NagyBetu(char c) { return c >= 'A' && c <= 'Z'; }
bool AzonKarakter(char c) { return NagyBetu(c) || Szamjegy(c) || c == '_'; }

class TFordito {
 public:
  // hivasok: the program's own functions are compiled too; rekord: the
  // text is a whole record's reference, compiled to leave its object.
  TFordito(const TKornyezet& p, std::string_view t, int kod, TKodKif& ki, bool hivasok, bool rekord = false)
      : p_(p), t_(t), kod_(kod), ki_(ki), hivasok_(hivasok), rekord_(rekord) {
    Lep();
  }

  bool Forditas() {
    if (t_.empty() || t_.front() == ' ' || t_.back() == ' ') return false;
    if (rekord_) {
      // The variable and its selections alone.
      int fajta = 0;
      if (tok_.Fajta != TTok::Azon) return false;
      const TValtozo* v = ValtozoKeresObj(p_, tok_.Nev, kod_);
      if (!v || v->Azon.size() > 12 || StandardFgvNev(tok_.Nev) || p_.Konstansok.Keres(tok_.Nev)) return false;
      Lep();
      if (!RekordUt(v, fajta, true) || fajta != 1 || tok_.Fajta != TTok::Vege) return false;
      const TKOp utolso = ki_.Lepesek.empty() ? TKOp::Vege : ki_.Lepesek.back().Op;
      ki_.EgyHiv = true;
      return (utolso == TKOp::ObjValt || utolso == TKOp::ObjElem1 || utolso == TKOp::ObjElem2 || utolso == TKOp::ObjMezo) &&
             melyseg_ <= kMaxVerem;
    }
    int fajta = 0;
    if (!Relacios(fajta) || tok_.Fajta != TTok::Vege) return false;
    ki_.EgyHiv = fajta == 1;
    ki_.Elojeles = fajta == 5;
    // A lone real or logical literal keeps the form it was written in. Code
    // with calls stores its values natively, where a logical one's text is
    // the same either way; a string's is always (its content between the
    // delimiters).
    const bool egyLiteral = ki_.Lepesek.size() == 1 && ki_.Lepesek[0].Op == TKOp::Ertek;
    if (fajta == 3 && !(egyLiteral && ki_.Lepesek[0].E.Tip == tsSztring) &&
        !(hivasok_ && egyLiteral && ki_.Lepesek[0].E.Tip == tsLogikai))
      return false;
    return melyseg_ <= kMaxVerem;
  }

 private:
  void Lep() { tok_ = Olvas(); }

  TToken Olvas() {
    if (i_ < t_.size() && t_[i_] == ' ') ++i_;  // one blank beside a word operator or "%"
    TToken k;
    if (i_ >= t_.size()) {
      k.Fajta = TTok::Vege;
      return k;
    }
    const char c = t_[i_];
    if (Szamjegy(c)) return SzamOlvas();
    if (NagyBetu(c)) return AzonOlvas();
    if (c >= 'a' && c <= 'z') return LogikaiOlvas();
    if (c == '\1') return SztringOlvas();
    if (c == '#') return KarakterOlvas();
    ++i_;
    const char d = i_ < t_.size() ? t_[i_] : '\0';
    k.Fajta = TTok::Muvelet;
    switch (c) {
      case '*': k.Op = TKOp::Szor; break;
      case '%': k.Op = TKOp::Mod; break;
      case '+': k.Op = TKOp::Plusz; break;
      case '-': k.Op = TKOp::Minusz; break;
      case '=': k.Op = TKOp::Egyenlo; break;
      case '/':
        if (d == '/') ++i_, k.Op = TKOp::Div;
        else k.Op = TKOp::Per;
        break;
      case '<':
        if (d == '>') ++i_, k.Op = TKOp::NemEgyenlo;
        else if (d == '=') ++i_, k.Op = TKOp::KisebbEgyenlo;
        else if (d == '-') return TToken{};  // the assignment arrow
        else k.Op = TKOp::Kisebb;
        break;
      case '>':
        if (d == '=') ++i_, k.Op = TKOp::NagyobbEgyenlo;
        else k.Op = TKOp::Nagyobb;
        break;
      case '(': k.Fajta = TTok::Nyito; break;
      case ')': k.Fajta = TTok::Csuko; break;
      case '[': k.Fajta = TTok::SzNyito; break;
      case ']': k.Fajta = TTok::SzCsuko; break;
      case ',': k.Fajta = TTok::Vesszo; break;
      case '.': k.Fajta = TTok::Pont; break;
      default: return TToken{};
    }
    return k;
  }

  // Integers without leading zeros that fit in 32 bits (above the lower end);
  // reals of at most 15 significant digits, with "." and digits on both
  // sides and, optionally, "E", a sign and four digits. Anything else is left
  // to the analyser, whose operand scanner reads such texts its own way.
  TToken SzamOlvas() {
    const size_t kezd = i_;
    while (i_ < t_.size() && Szamjegy(t_[i_])) ++i_;
    bool valos = false;
    if (i_ < t_.size() && t_[i_] == '.') {
      valos = true;
      ++i_;
      const size_t tortKezd = i_;
      while (i_ < t_.size() && Szamjegy(t_[i_])) ++i_;
      if (i_ == tortKezd) return TToken{};
      if (i_ < t_.size() && t_[i_] == 'E') {
        if (i_ + 6 > t_.size() || (t_[i_ + 1] != '+' && t_[i_ + 1] != '-')) return TToken{};
        for (size_t j = i_ + 2; j < i_ + 6; ++j)
          if (!Szamjegy(t_[j])) return TToken{};
        i_ += 6;
      }
    }
    if (i_ < t_.size() && (AzonKarakter(t_[i_]) || t_[i_] == '.')) return TToken{};
    const std::string_view s = t_.substr(kezd, i_ - kezd);
    TToken k;
    if (!valos) {
      if (s.size() > 1 && s[0] == '0') return TToken{};
      int32_t v = 0;
      if (!EgeszKonvertal(s, v)) return TToken{};
      k.Fajta = TTok::Egesz;
      k.E.Tip = tsEgesz;
      k.E.I = v;
      return k;
    }
    int jegyek = 0;
    bool elso = false;
    for (size_t j = 0; j < s.size() && s[j] != 'E'; ++j) {
      if (!Szamjegy(s[j])) continue;
      if (s[j] != '0') elso = true;
      if (elso) ++jegyek;
    }
    double v = 0;
    if (jegyek > 15 || !ValosKonvertal(s, v)) return TToken{};
    k.Fajta = TTok::Valos;
    k.E.Tip = tsValos;
    k.E.R = v;
    return k;
  }

  TToken SztringOlvas() {
    const size_t vege = t_.find('\1', i_ + 1);
    if (vege == std::string_view::npos || vege - i_ - 1 > kSztringMax) return TToken{};
    TToken k;
    k.Fajta = TTok::Sztring;
    k.E.Tip = tsSztring;
    k.E.S.assign(t_.substr(i_ + 1, vege - i_ - 1));
    i_ = vege + 1;
    return k;
  }

  TToken KarakterOlvas() {
    size_t j = i_ + 1;
    while (j < t_.size() && Szamjegy(t_[j])) ++j;
    const std::string_view s = t_.substr(i_, j - i_);
    unsigned char kod = 0;
    if (j == i_ + 1 || (j < t_.size() && AzonKarakter(t_[j])) || !KarakterKonvertal(s, kod) || kod == 1)
      return TToken{};
    i_ = j;
    TToken k;
    k.Fajta = TTok::Karakter;
    k.E.Tip = tsKarakter;
    k.E.I = kod;
    return k;
  }

  TToken AzonOlvas() {
    const size_t kezd = i_;
    while (i_ < t_.size() && AzonKarakter(t_[i_])) ++i_;
    TToken k;
    k.Nev = t_.substr(kezd, i_ - kezd);
    k.Fajta = TTok::Azon;
    if (k.Nev == "DIV") k.Fajta = TTok::Muvelet, k.Op = TKOp::Div;
    else if (k.Nev == "MOD") k.Fajta = TTok::Muvelet, k.Op = TKOp::Mod;
    else if (k.Nev == "AND") k.Fajta = TTok::Muvelet, k.Op = TKOp::And;
    else if (k.Nev == "OR") k.Fajta = TTok::Muvelet, k.Op = TKOp::Or;
    else if (k.Nev == "NOT") k.Fajta = TTok::Muvelet, k.Op = TKOp::Not;
    else if (k.Nev == "IN") k.Fajta = TTok::Muvelet, k.Op = TKOp::InValt;
    return k;
  }

  TToken LogikaiOlvas() {
    const size_t kezd = i_;
    while (i_ < t_.size() && t_[i_] >= 'a' && t_[i_] <= 'z') ++i_;
    const std::string_view s = t_.substr(kezd, i_ - kezd);
    if (i_ < t_.size() && AzonKarakter(t_[i_])) return TToken{};
    TToken k;
    if (s != "igaz" && s != "hamis") return TToken{};
    k.E.Tip = tsLogikai;
    k.E.I = s == "igaz" ? 1 : 0;
    k.Fajta = TTok::Logikai;
    return k;
  }

  bool MuveletE(TKOp op) const { return tok_.Fajta == TTok::Muvelet && tok_.Op == op; }

  void Kiad(TKOp op, int hatas) {
    TKLepes l;
    l.Op = op;
    ki_.Lepesek.push_back(l);
    verem_ += hatas;
    melyseg_ = std::max(melyseg_, static_cast<size_t>(verem_ < 0 ? 0 : verem_));
  }
  void KiadErtek(const TErtek& e) {
    TKLepes l;
    l.E = e;
    ki_.Lepesek.push_back(l);
    ++verem_;
    melyseg_ = std::max(melyseg_, static_cast<size_t>(verem_));
  }

  // fajta: 1 one reference, 2 one integer literal, 3 one other literal (kept
  // as written), 5 a sign before an operand, 0 anything else.
  bool Relacios(int& fajta) {
    if (!Vagy(fajta)) return false;
    while (tok_.Fajta == TTok::Muvelet && (Relacio(tok_.Op) || tok_.Op == TKOp::InValt)) {
      const TKOp op = tok_.Op;
      Lep();
      if (op == TKOp::InValt) {
        // Its right operand is a set variable, named alone, or a set constant.
        if (!HalmazValtozo()) return false;
        fajta = 0;
        continue;
      }
      int f = 0;
      if (!Vagy(f)) return false;
      Kiad(op, -1);
      fajta = 0;
    }
    return true;
  }
  bool Vagy(int& fajta) {
    if (!Es(fajta)) return false;
    while (MuveletE(TKOp::Or)) {
      Lep();
      int f = 0;
      if (!Es(f)) return false;
      Kiad(TKOp::Or, -1);
      fajta = 0;
    }
    return true;
  }
  bool Es(int& fajta) {
    if (!Nem(fajta)) return false;
    while (MuveletE(TKOp::And)) {
      Lep();
      int f = 0;
      if (!Nem(f)) return false;
      Kiad(TKOp::And, -1);
      fajta = 0;
    }
    return true;
  }
  bool Nem(int& fajta) {
    if (!MuveletE(TKOp::Not)) return Additiv(fajta);
    Lep();
    int f = 0;
    if (!Additiv(f)) return false;
    Kiad(TKOp::Not, 0);
    fajta = 0;
    return true;
  }
  bool Additiv(int& fajta) {
    if (!Multiplikativ(fajta)) return false;
    while (MuveletE(TKOp::Plusz) || MuveletE(TKOp::Minusz)) {
      const TKOp op = tok_.Op;
      Lep();
      int f = 0;
      if (!Multiplikativ(f)) return false;
      Kiad(op, -1);
      fajta = 0;
    }
    return true;
  }
  bool Multiplikativ(int& fajta) {
    if (!Elojeles(fajta)) return false;
    while (MuveletE(TKOp::Szor) || MuveletE(TKOp::Per) || MuveletE(TKOp::Div) || MuveletE(TKOp::Mod)) {
      const TKOp op = tok_.Op;
      Lep();
      int f = 0;
      if (!Elojeles(f)) return false;
      Kiad(op, -1);
      fajta = 0;
    }
    return true;
  }
  bool Elojeles(int& fajta) {
    if (!MuveletE(TKOp::Minusz)) return Tenyezo(fajta);
    Lep();
    if (tok_.Fajta == TTok::Muvelet) return false;  // a sign before a sign
    int f = 0;
    if (!Tenyezo(f)) return false;
    Kiad(TKOp::Neg, 0);
    // The sign stays in front of the operand's text: a real literal keeps
    // its written digits.
    fajta = f == 3 ? 3 : 5;
    return true;
  }

  bool Tenyezo(int& fajta) {
    fajta = 0;
    switch (tok_.Fajta) {
      case TTok::Egesz:
      case TTok::Valos:
      case TTok::Logikai:
      case TTok::Sztring:
      case TTok::Karakter:
        fajta = tok_.Fajta == TTok::Egesz ? 2 : 3;
        KiadErtek(tok_.E);
        Lep();
        return true;
      case TTok::Nyito: {
        Lep();
        int f = 0;
        if (!Relacios(f) || tok_.Fajta != TTok::Csuko) return false;
        Lep();
        // A bracket around a literal or a sign leaves its text as it was.
        fajta = f == 1 ? 0 : f;
        return true;
      }
      case TTok::Azon: return Nev(fajta);
      case TTok::SzNyito:
        // A set written out: kept as written when alone.
        fajta = 3;
        return HalmazKonstans(TKOp::Ertek);
      default: return false;
    }
  }

  // A bracketed list of db arguments after a function's name, each taken
  // by argumentum(i).
  template <typename F>
  bool Argumentumok(int db, F&& argumentum) {
    Lep();
    if (tok_.Fajta != TTok::Nyito) return false;
    Lep();
    for (int i = 0; i < db; ++i) {
      if (i > 0) {
        if (tok_.Fajta != TTok::Vesszo) return false;
        Lep();
      }
      if (!argumentum(i)) return false;
    }
    if (tok_.Fajta != TTok::Csuko) return false;
    Lep();
    return true;
  }

  // FAJLVEGE of a file variable of the module. Not in code with calls: a
  // native call does not bind a file parameter to its caller's file.
  bool FajlVegeFgv() {
    if (hivasok_) return false;
    Lep();
    if (tok_.Fajta != TTok::Nyito) return false;
    Lep();
    if (tok_.Fajta != TTok::Azon) return false;
    TFajlValtozo* f = nullptr;
    if (!FajlValtozoKeres(p_, tok_.Nev, kod_, f).empty() || !f) return false;
    Lep();
    if (tok_.Fajta != TTok::Csuko) return false;
    Lep();
    Kiad(TKOp::FajlVege, 1);
    ki_.Lepesek.back().V = f;
    return true;
  }

  // A standard function of db arguments; its result replaces them.
  bool Fuggveny(TKOp op, int db = 1) {
    if (!Argumentumok(db, [this](int) {
          int f = 0;
          return Relacios(f);
        }))
      return false;
    Kiad(op, 1 - db);
    return true;
  }

  bool Nev(int& fajta) {
    const std::string_view nev = tok_.Nev;
    if (nev == "ABS") return Fuggveny(TKOp::Abs);
    if (nev == "SQR") return Fuggveny(TKOp::Sqr);
    if (nev == "SQRT") return Fuggveny(TKOp::Sqrt);
    if (nev == "INT") return Fuggveny(TKOp::Int);
    if (nev == "ROUND") return Fuggveny(TKOp::Round);
    if (nev == "EXP") return Fuggveny(TKOp::Exp);
    if (nev == "LOG") return Fuggveny(TKOp::Log);
    if (nev == "SIN") return Fuggveny(TKOp::Sin);
    if (nev == "COS") return Fuggveny(TKOp::Cos);
    if (nev == "CHR") return Fuggveny(TKOp::Chr);
    if (nev == "ASC") return Fuggveny(TKOp::Asc);
    if (nev == "LENGTH") return Fuggveny(TKOp::Length);
    if (nev == "STR") return Fuggveny(TKOp::Str);
    if (nev == "FAJLVEGE") return FajlVegeFgv();
    if (nev == "JOBBTOLT") return Fuggveny(TKOp::JobbTolt, 2);
    if (nev == "BALTOLT") return Fuggveny(TKOp::BalTolt, 2);
    if (nev == "JOBBTOLTCH") return Fuggveny(TKOp::JobbToltCh, 3);
    if (nev == "BALTOLTCH") return Fuggveny(TKOp::BalToltCh, 3);
    if (nev == "VAL") return Fuggveny(TKOp::Val);
    if (nev == "COPY") return Fuggveny(TKOp::Copy, 3);
    if (nev == "POS") return Fuggveny(TKOp::Pos, 2);
    if (nev.size() > 12 || nev == "E") return false;
    if (const int c = p_.Szubrutinok.IndexOf(nev) + 1; c > 0) return hivasok_ && SajatFuggveny(c);
    if (StandardFgvNev(nev)) return false;
    if (const TKonstans* k = p_.Konstansok.Keres(nev)) {
      TErtek e;
      if (!KodKifOlvasas(k->Adat(), e)) return false;
      KiadErtek(e);
      Lep();
      // Its text in the analyser is the value's own, the form computed values have.
      fajta = 0;
      return true;
    }
    const TValtozo* v = ValtozoKeresObj(p_, nev, kod_);
    if (!v || v->Azon.size() > 12) return false;
    Lep();
    if (Osszetett(v->Ertek())) return RekordUt(v, fajta, false);
    const int vtip = ValtozoTipSsz(*v);
    if (tok_.Fajta == TTok::SzNyito && (vtip == tsSztring || vtip == tsRovidSztring)) {
      // One character of a string, as a value.
      Lep();
      int f = 0;
      if (!Relacios(f) || tok_.Fajta != TTok::SzCsuko) return false;
      Lep();
      TKLepes l;
      l.Op = TKOp::SzKar;
      l.V = v;
      ki_.Lepesek.push_back(l);
      fajta = 1;
      return true;
    }
    if (tok_.Fajta != TTok::SzNyito) {
      const int tip = vtip;
      if (tip != tsEgesz && tip != tsValos && tip != tsKarakter && tip != tsLogikai && tip != tsSztring &&
          tip != tsRovidSztring && tip != tsEgeszhalmaz && tip != tsKarakterhalmaz)
        return false;
      TKLepes l;
      l.Op = TKOp::Valt;
      l.V = v;
      ki_.Lepesek.push_back(l);
      ++verem_;
      melyseg_ = std::max(melyseg_, static_cast<size_t>(verem_));
      fajta = 1;
      return true;
    }
    if (ValtozoTipSsz(*v) != 8) return false;
    Lep();
    int f = 0;
    if (!Relacios(f)) return false;
    bool ketdim = false;
    if (tok_.Fajta == TTok::Vesszo) {
      Lep();
      if (!Relacios(f)) return false;
      ketdim = true;
    }
    if (tok_.Fajta != TTok::SzCsuko) return false;
    Lep();
    TKLepes l;
    l.Op = ketdim ? TKOp::Elem2 : TKOp::Elem1;
    l.V = v;
    ki_.Lepesek.push_back(l);
    if (ketdim) --verem_;
    fajta = 1;
    return true;
  }

  // A set constant written out after IN: its text up to the closing
  // bracket read as the analyser reads a set.
  bool HalmazKonstans(TKOp op = TKOp::InKonst) {
    TErtek e;
    if (!HalmazOlvasas(e)) return op == TKOp::Ertek && SzamoltHalmaz();
    if (op == TKOp::Ertek) {
      KiadErtek(e);
      return true;
    }
    TKLepes l;
    l.Op = op;
    l.E = std::move(e);
    ki_.Lepesek.push_back(std::move(l));
    return true;
  }
  // A set whose members are computed ("[J]", "[T[I]*2,(K+1)]"; no ranges):
  // its members' values, then the step that makes them a set. The analyser
  // works out the multiplicative operators and the operands (brackets,
  // variables, elements, fields, function calls) first, then reads the set
  // constant with the values in place: "[I-2]" and "[-I]" are left to it.
  bool SzamoltHalmaz() {
    Lep();
    int db = 0;
    for (;;) {
      int f = 0;
      if (!Tenyezo(f)) return false;
      while (MuveletE(TKOp::Szor) || MuveletE(TKOp::Div) || MuveletE(TKOp::Mod)) {
        const TKOp op = tok_.Op;
        Lep();
        if (!Tenyezo(f)) return false;
        Kiad(op, -1);
      }
      ++db;
      if (tok_.Fajta == TTok::SzCsuko) break;
      if (tok_.Fajta != TTok::Vesszo) return false;
      Lep();
    }
    Lep();
    Kiad(TKOp::HalmazEpit, 1 - db);
    ki_.Lepesek.back().ArgDb = db;
    return true;
  }

  // The set constant from the "[" just read to its closing bracket, as a
  // value read as it stands (I 0).
  bool HalmazOlvasas(TErtek& e) {
    const size_t kezd = i_ - 1;
    const size_t veg = t_.find(']', i_);
    if (veg == std::string_view::npos) return false;
    const std::string_view szoveg = t_.substr(kezd, veg - kezd + 1);
    if (szoveg.find('\1') != std::string_view::npos) return false;
    THalmazKonstans h;
    if (!JoHalmazKonstans(szoveg, h)) return false;
    HalmazBeallitas(e, static_cast<uint8_t>(h.Tipus), h.Tipus == 7 ? h.KarHalmaz : h.EgeszHalmaz, false);
    i_ = veg + 1;
    Lep();
    return true;
  }

  // A set variable after IN, as the step that decides the relation.
  bool HalmazValtozo() {
    if (tok_.Fajta == TTok::SzNyito) return HalmazKonstans();
    if (tok_.Fajta != TTok::Azon) return false;
    const std::string_view nev = tok_.Nev;
    if (nev.size() > 12 || StandardFgvNev(nev) || p_.Szubrutinok.IndexOf(nev) >= 0 || p_.Konstansok.Keres(nev))
      return false;
    const TValtozo* v = ValtozoKeresObj(p_, nev, kod_);
    const TAdat* a = v ? v->Ertek() : nullptr;
    if (!a || (a->Fajta() != TAdatFajta::Egeszhalmaz && a->Fajta() != TAdatFajta::Karakterhalmaz)) return false;
    Lep();
    if (tok_.Fajta == TTok::SzNyito || tok_.Fajta == TTok::Pont) return false;
    Kiad(TKOp::InValt, 0);
    ki_.Lepesek.back().V = v;
    return true;
  }

  // A record, or an array of records or arrays: its fields and elements
  // are reached through their objects (RekordUt).
  bool Osszetett(const TAdat* a) {
    if (!a) return false;
    if (a->Fajta() == TAdatFajta::Rekord) return true;
    const TElemTar* t = Tar(a);
    if (!t || t->Nativ()) return false;
    // Elements that are records or arrays; of an output parameter's own
    // array (none made) its element type tells.
    const TAdat* e = t->size() > 0 ? t->Objektum(0) : nullptr;
    if (!e) e = Sablon(a->Fajta() == TAdatFajta::Ketdimtomb ? static_cast<const TKetdimtombAdat*>(a)->ElemTipusLeiras
                                                            : static_cast<const TEgydimtombAdat*>(a)->ElemTipusLeiras);
    return e && e->Fajta() >= TAdatFajta::Egydimtomb && e->Fajta() <= TAdatFajta::Rekord;
  }
  static const TElemTar* Tar(const TAdat* a) {
    if (a->Fajta() == TAdatFajta::Egydimtomb) return &static_cast<const TEgydimtombAdat*>(a)->Adat;
    if (a->Fajta() == TAdatFajta::Ketdimtomb) return &static_cast<const TKetdimtombAdat*>(a)->Adat;
    return nullptr;
  }
  static bool EgyszeruTip(int tip) {
    return tip == tsEgesz || tip == tsValos || tip == tsKarakter || tip == tsLogikai || tip == tsSztring ||
           tip == tsRovidSztring;
  }

  // A value of the type described, standing for an element whose object
  // is not there: an output parameter's own array is never filled (its
  // calls bind it to the caller's).
  const TAdat* Sablon(const std::string& leiras) {
    std::unique_ptr<TAdat> a = AdatLetrehozas(p_, "", leiras);
    if (!a) return nullptr;
    sablonok_.push_back(std::move(a));
    return sablonok_.back().get();
  }
  std::vector<std::unique_ptr<TAdat>> sablonok_;

  // A reference through records: the variable's object, then each index or
  // field takes the next object (the values the program's own variables
  // hold are the templates of its types); the last one reads a simple
  // value. A whole record or array, and a string's character, are the
  // analyser's.
  // egesz: the whole record at the path's end is wanted (its object stays
  // on the stack), not a simple value.
  bool RekordUt(const TValtozo* v, int& fajta, bool egesz) {
    const TAdat* a = v->Ertek();
    Kiad(TKOp::ObjValt, 1);
    ki_.Lepesek.back().V = v;
    for (;;) {
      if (tok_.Fajta == TTok::SzNyito) {
        const TElemTar* t = a ? Tar(a) : nullptr;
        if (!t) return false;
        const bool ketdim = a->Fajta() == TAdatFajta::Ketdimtomb;
        const std::string& elemTip = ketdim ? static_cast<const TKetdimtombAdat*>(a)->ElemTipusLeiras
                                            : static_cast<const TEgydimtombAdat*>(a)->ElemTipusLeiras;
        Lep();
        int f = 0;
        if (!Relacios(f)) return false;
        if (ketdim) {
          if (tok_.Fajta != TTok::Vesszo) return false;
          Lep();
          if (!Relacios(f)) return false;
        }
        if (tok_.Fajta != TTok::SzCsuko) return false;
        Lep();
        if (tok_.Fajta != TTok::Pont && tok_.Fajta != TTok::SzNyito && !egesz) {
          // The element's value: elements of a simple kind.
          const TAdat* e = t->Nativ() ? nullptr : t->Objektum(0);
          if (!t->Nativ() && !e) e = Sablon(elemTip);
          if (!t->Nativ() && (!e || e->Fajta() > TAdatFajta::Sztring)) return false;
          Kiad(ketdim ? TKOp::ObjElemOlvas2 : TKOp::ObjElemOlvas1, ketdim ? -2 : -1);
          ki_.Lepesek.back().V = v;
          tipLeir_ = TipusFeloldas(p_, elemTip);
          szoveges_ = false;
          fajta = 1;
          return true;
        }
        a = t->Nativ() ? nullptr : t->Objektum(0);
        if (!a) a = Sablon(elemTip);
        if (!a) return false;
        Kiad(ketdim ? TKOp::ObjElem2 : TKOp::ObjElem1, ketdim ? -2 : -1);
        ki_.Lepesek.back().V = v;  // the variable the reference names
      } else if (tok_.Fajta == TTok::Pont) {
        if (!a || a->Fajta() != TAdatFajta::Rekord) return false;
        Lep();
        if (tok_.Fajta != TTok::Azon) return false;
        const auto* r = static_cast<const TRekordAdat*>(a);
        const int mi = MezoIndex(tok_.Nev, *r);
        if (mi < 0 || !r->Mezok[static_cast<size_t>(mi)]) return false;
        const TValtozo& m = *r->Mezok[static_cast<size_t>(mi)];
        Lep();
        if (tok_.Fajta != TTok::Pont && tok_.Fajta != TTok::SzNyito && !egesz) {
          const int mtip = ValtozoTipSsz(m);
          if (!EgyszeruTip(mtip)) return false;
          Kiad(TKOp::MezoOlvas, 0);
          ki_.Lepesek.back().V = v;
          ki_.Lepesek.back().Hely = mi;
          tipLeir_ = m.Tipus ? TipusFeloldas(p_, m.Tipus->TipusLeiras) : std::string();
          szoveges_ = mtip != tsEgesz && mtip != tsValos && mtip != tsLogikai;
          fajta = 1;
          return true;
        }
        a = m.Ertek();
        if (!a || a->Fajta() < TAdatFajta::Egydimtomb || a->Fajta() > TAdatFajta::Rekord) return false;
        Kiad(TKOp::ObjMezo, 0);
        ki_.Lepesek.back().Hely = mi;
        ki_.Lepesek.back().V = v;
      } else {
        // The end of a whole record's reference.
        if (!egesz || !a || a->Fajta() != TAdatFajta::Rekord) return false;
        fajta = 1;
        return true;
      }
    }
  }

 public:
  // A reference through records: its type description and whether its
  // object is the analyser's to give (see TKodKif), set by RekordUt.
  std::string tipLeir_;
  bool szoveges_ = false;

 private:
  // A call of own function c with its arguments, when c is a function with
  // a simple result and only input parameters.
  // An array or record parameter takes a whole variable of its kind, named
  // alone; the call copies it (its shape is checked then).
  bool SajatFuggveny(int c) {
    const TSzubrutinFejRec* fej = VanJoSzubFej(p_, c) ? SzubrutinFej(p_, c) : nullptr;
    if (!fej || fej->Eljaras || fej->FgvErtTip < 1 || fej->FgvErtTip > 5) return false;
    for (size_t i = 0; i < fej->FormParOut.size(); ++i)
      if (fej->FormParOut[i]) return false;
    const int db = static_cast<int>(fej->FormPar.size());
    if (!Argumentumok(db, [&](int i) {
          const TValtozo* f = fej->FormPar[static_cast<size_t>(i)];
          int fajta = 0;
          const int tip = f ? ValtozoTipSsz(*f) : 0;
          return tip == tsTomb || tip == tsRekord ? TombParameter(tip) : Relacios(fajta);
        }))
      return false;
    Kiad(TKOp::Hivas, 1 - db);
    ki_.Lepesek.back().Modul = c;
    ki_.Lepesek.back().ArgDb = db;
    return true;
  }

  // An array or a record (tip), named alone.
  bool TombParameter(int tip) {
    if (tok_.Fajta != TTok::Azon) return false;
    const TValtozo* v = ValtozoKeresObj(p_, tok_.Nev, kod_);
    if (!v || ValtozoTipSsz(*v) != tip) return false;
    Lep();
    if (tok_.Fajta != TTok::Vesszo && tok_.Fajta != TTok::Csuko) return false;
    Kiad(TKOp::TombRef, 1);
    ki_.Lepesek.back().V = v;
    return true;
  }

  const TKornyezet& p_;
  std::string_view t_;
  int kod_;
  TKodKif& ki_;
  bool hivasok_;
  bool rekord_;
  size_t i_ = 0;
  TToken tok_;
  int verem_ = 0;
  size_t melyseg_ = 0;
};

// The resolved type description of the referenced value (the element type's
// for an array element), as the analyser reports it.
std::string HivatkozasTipLeir(const TKornyezet& p, const TKLepes& l) {
  if (!l.V) return {};
  if (l.Op == TKOp::Valt) return l.V->Tipus ? TipusFeloldas(p, l.V->Tipus->TipusLeiras) : std::string();
  const TAdat* a = l.V->Ertek();
  if (a && a->Fajta() == TAdatFajta::Egydimtomb)
    return TipusFeloldas(p, static_cast<const TEgydimtombAdat*>(a)->ElemTipusLeiras);
  if (a && a->Fajta() == TAdatFajta::Ketdimtomb)
    return TipusFeloldas(p, static_cast<const TKetdimtombAdat*>(a)->ElemTipusLeiras);
  return {};
}

}  // namespace

namespace {

std::shared_ptr<const TKodKif> Forditas(const TKornyezet& p, std::string_view kif, int kodIndex, bool hivasok) {
  if (kodIndex < 0 || kodIndex >= p.ModulDb()) return nullptr;
  auto k = std::make_shared<TKodKif>();
  TFordito f(p, kif, kodIndex, *k, hivasok);
  if (!f.Forditas()) return nullptr;
  Osszevonas(k->Lepesek);
  if (!k->EgyHiv) Tomorites(k->Lepesek);
  if (k->EgyHiv) {
    const TKLepes& l = k->Lepesek.back();
    if (l.Op == TKOp::MezoOlvas || l.Op == TKOp::ObjElemOlvas1 || l.Op == TKOp::ObjElemOlvas2) {
      k->TipLeir = f.tipLeir_;
      k->Szoveges = f.szoveges_;
    } else {
      k->TipLeir = HivatkozasTipLeir(p, l);
      const int tip = l.V ? ValtozoTipSsz(*l.V) : 0;
      k->Szoveges = l.Op != TKOp::Valt || (tip != tsEgesz && tip != tsValos && tip != tsLogikai);
      if (l.Op == TKOp::Elem1 || l.Op == TKOp::Elem2) k->Szoveges = false;
    }
  }
  KodKifLezaras(*k);
  return k;
}

}  // namespace

std::shared_ptr<const TKodKif> KodKifForditas(const TKornyezet& p, std::string_view kif, int kodIndex) {
  return Forditas(p, kif, kodIndex, false);
}

std::shared_ptr<const TKodKif> KodKifRekordForditas(const TKornyezet& p, std::string_view kif, int kodIndex) {
  if (kodIndex < 0 || kodIndex >= p.ModulDb()) return nullptr;
  auto k = std::make_shared<TKodKif>();
  TFordito f(p, kif, kodIndex, *k, false, true);
  if (!f.Forditas()) return nullptr;
  KodKifLezaras(*k);
  return k;
}

std::shared_ptr<const TKodKif> KodKifForditasHivasokkal(const TKornyezet& p, std::string_view kif, int kodIndex) {
  return Forditas(p, kif, kodIndex, true);
}
