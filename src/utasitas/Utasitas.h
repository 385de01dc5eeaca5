#pragma once
// Compiled statements. The statement compiler (UtSzintEll) builds one object
// per code line; the block-structure checker links them and the interpreter
// executes them. Expressions stay texts in TKifRek records, evaluated afresh
// at every execution.
//
// Every object carries its kind (Fajta). The kinds are numbered so that each
// class's own kind and those of its subclasses form one contiguous range;
// Ez<T>(u) is then the class-membership test "u is a T, subclasses included"
// and Mint<T>(u) the checked downcast, both two comparisons.
//
// Module utasitas, above kifejezes: owns the statement classes, their
// compiler (UtSzintEll, which works in a TKornyezet) and the block links
// (UKovUtBeall). It does not know the project or the run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kifejezes/SzubrutinFejRec.h"
#include "kifejezes/UKifKiert.h"

class TValtozo;
class TFajlValtozo;

using TDinamikusKifRekTomb = std::vector<TKifRek>;

enum class TUtFajta : std::uint8_t {
  Ertekado,
  // TBeolvasoUtasitas and its subclasses
  Beolvaso,
  SzovFajlBeolvaso,
  TipFajlBeolvaso,
  TipFajlKiiro,
  // TKiiroUtasitas and its subclasses
  Kiiro,
  Ir,
  Kiiras,
  SzovFajlKiiro,
  // TFeltetelesUtasitas and its subclasses (the two for kinds last)
  If,
  ElseIf,
  While,
  Until,
  Else,
  ForValos,
  ForEgesz,
  Repeat,
  SzubrutinFej,
  // TEljarasHivasUtasitas and its subclasses
  EljarasHivas,
  Nyit,
  Zar,
  Pozicional,
  Return,
  SzinIndexAllito,
  SzinAllito,
  RandomSeed,
  KepernyoTorles,
  Varakozas,
};

#define BREVIO_UT_FAJTAK(elso, utolso)                                  \
  static constexpr bool FajtaTartozik(TUtFajta f) {                    \
    return f >= TUtFajta::elso && f <= TUtFajta::utolso;               \
  }

// A prepared-expression record holding kif, reset.
TKifRek KifRekLetrehozas(std::string kif);
TDinamikusKifRekTomb KifRekTombLetrehozas(const std::vector<std::string>& kifek);

class TUtasitas {
 public:
  TUtasitas(TUtFajta fajta, int sor) : Fajta(fajta), Sor(sor) {}
  virtual ~TUtasitas() = default;
  TUtasitas(const TUtasitas&) = delete;
  TUtasitas& operator=(const TUtasitas&) = delete;

  void KovUtSszBeallit(int k) { KovUtSsz = k; }

  const TUtFajta Fajta;
  int Sor;                       // 0-based code-line index in the module
  int Melyseg = 0;               // indentation level
  bool Torespont = false;
  bool ElsoVegrehajtas = false;  // run time: control has just arrived here
  int KovUtSsz = -1;             // next statement; -1 end of module, -2 being linked
};

// Control arriving at a for loop (statement ide of its module, at depth
// ideMelyseg) from statement honnan (-1: none, else at depth honnanMelyseg)
// enters it afresh: from above, or from a statement that is not inside its
// own body. The end of its own body only continues it.
inline bool ForUjraKezdodik(int ide, int ideMelyseg, int honnan, int honnanMelyseg) {
  if (honnan < ide) return true;
  if (honnan > ide) return !(honnanMelyseg > ideMelyseg);
  return false;
}

// u is a T (subclasses included); null is nothing.
template <class T>
bool Ez(const TUtasitas* u) {
  return u != nullptr && T::FajtaTartozik(u->Fajta);
}
template <class T>
T* Mint(TUtasitas* u) {
  return Ez<T>(u) ? static_cast<T*>(u) : nullptr;
}
template <class T>
const T* Mint(const TUtasitas* u) {
  return Ez<T>(u) ? static_cast<const T*>(u) : nullptr;
}

// ---- assignment ---------------------------------------------------------------
class TErtekadoUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(Ertekado, Ertekado)
  // valtHiv: the targets, leftmost first; rekordValtHiv is kept only in the
  // whole-record form.
  TErtekadoUtasitas(int sor, TDinamikusKifRekTomb valtHiv, bool rekordErtekadas, std::string kifejezes,
                    std::string rekordValtHiv);

  TKifRek KifRek;
  TDinamikusKifRekTomb ValtHiv;
  bool VanJobbOldal = false;  // run time
  int AktIndex = 0;           // run time, 1-based next target
  bool RekordErtekadas = false;
  TKifRek RekordValtHiv;
};

// ---- reads (and the typed-file write, which also holds references) ------------
class TBeolvasoUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(Beolvaso, TipFajlKiiro)
  TBeolvasoUtasitas(int sor, TDinamikusKifRekTomb valtHiv) : TBeolvasoUtasitas(TUtFajta::Beolvaso, sor, std::move(valtHiv)) {}

  TDinamikusKifRekTomb ValtHiv;
  int AktIndex = 0;  // run time

 protected:
  TBeolvasoUtasitas(TUtFajta fajta, int sor, TDinamikusKifRekTomb valtHiv);
};

class TSzovFajlBeolvasoUtasitas : public TBeolvasoUtasitas {
 public:
  BREVIO_UT_FAJTAK(SzovFajlBeolvaso, SzovFajlBeolvaso)
  TSzovFajlBeolvasoUtasitas(int sor, TFajlValtozo* fValt, TDinamikusKifRekTomb valtHiv, bool sorEmeles);

  TFajlValtozo* FValt;  // rebound at run time
  bool SorEmeles;
  std::string fvAzonSzintEll;
};

class TTipFajlBeolvasoUtasitas : public TBeolvasoUtasitas {
 public:
  BREVIO_UT_FAJTAK(TipFajlBeolvaso, TipFajlBeolvaso)
  TTipFajlBeolvasoUtasitas(int sor, TFajlValtozo* fValt, TDinamikusKifRekTomb valtHiv);

  TFajlValtozo* FValt;
  std::string fvAzonSzintEll;
};

class TTipFajlKiiroUtasitas : public TBeolvasoUtasitas {
 public:
  BREVIO_UT_FAJTAK(TipFajlKiiro, TipFajlKiiro)
  TTipFajlKiiroUtasitas(int sor, TFajlValtozo* fValt, TDinamikusKifRekTomb valtHiv);

  TFajlValtozo* FValt;
  std::string fvAzonSzintEll;
};

// ---- writes -----------------------------------------------------------------------
class TKiiroUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(Kiiro, SzovFajlKiiro)
  TKiiroUtasitas(int sor, const std::vector<std::string>& kifejezesek, bool sorEmeles)
      : TKiiroUtasitas(TUtFajta::Kiiro, sor, kifejezesek, sorEmeles) {}

  TDinamikusKifRekTomb KifRekTomb;
  int AktIndex = 0;  // run time
  bool SorEmeles;

 protected:
  TKiiroUtasitas(TUtFajta fajta, int sor, const std::vector<std::string>& kifejezesek, bool sorEmeles);
};

// IR(text, column, row)
class TIrUtasitas : public TKiiroUtasitas {
 public:
  BREVIO_UT_FAJTAK(Ir, Ir)
  TIrUtasitas(int sor, const std::vector<std::string>& kifejezesek);
};

// KIIRAS(text, column, row, cursor)
class TKiirasUtasitas : public TKiiroUtasitas {
 public:
  BREVIO_UT_FAJTAK(Kiiras, Kiiras)
  TKiirasUtasitas(int sor, const std::vector<std::string>& kifejezesek);
};

class TSzovFajlKiiroUtasitas : public TKiiroUtasitas {
 public:
  BREVIO_UT_FAJTAK(SzovFajlKiiro, SzovFajlKiiro)
  TSzovFajlKiiroUtasitas(int sor, TFajlValtozo* fValt, const std::vector<std::string>& kifejezesek,
                         bool sorEmeles);

  TFajlValtozo* FValt;
  std::string fvAzonSzintEll;
};

// ---- conditionals -------------------------------------------------------------------
class TFeltetelesUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(If, ForEgesz)
  void KovUtSszHamisBeallit(int k) { KovUtSszHamis = k; }

  TKifRek FeltRek;
  int KovUtSszHamis = -2;

 protected:
  TFeltetelesUtasitas(TUtFajta fajta, int sor, std::string feltetel);
};

#define BREVIO_FELTETELES(Osztaly, fajta)                                                  \
  class Osztaly : public TFeltetelesUtasitas {                                             \
   public:                                                                                 \
    BREVIO_UT_FAJTAK(fajta, fajta)                                                         \
    Osztaly(int sor, std::string feltetel)                                                 \
        : TFeltetelesUtasitas(TUtFajta::fajta, sor, std::move(feltetel)) {}                \
  };
BREVIO_FELTETELES(TIfUtasitas, If)
BREVIO_FELTETELES(TElseIfUtasitas, ElseIf)
BREVIO_FELTETELES(TWhileUtasitas, While)
BREVIO_FELTETELES(TUntilUtasitas, Until)
#undef BREVIO_FELTETELES

// Its condition is the constant "igaz".
class TElseUtasitas : public TFeltetelesUtasitas {
 public:
  BREVIO_UT_FAJTAK(Else, Else)
  explicit TElseUtasitas(int sor) : TFeltetelesUtasitas(TUtFajta::Else, sor, "igaz") {}
};

// The condition text is empty when compiled and built at run time from the
// loop variable, the end value and the direction.
class TForUtasitas : public TFeltetelesUtasitas {
 public:
  BREVIO_UT_FAJTAK(ForValos, ForEgesz)

  TDinamikusKifRekTomb KifRekTomb;  // start, end, step
  int AktIndex = 0;                 // run time
  std::string ke, ve, le;           // run time: start, end and step values
  int32_t veI = 0, leI = 0;         // run time: end and step of an integer loop
  bool EgeszHatarok = false;        // run time: veI and leI hold ve and le
  TValtozo* cv;                     // the loop variable (not owned)
  bool Novekvo = false;             // run time: the step is not negative
  bool Indul = false;               // run time: start, end and step are for a fresh entry

 protected:
  TForUtasitas(TUtFajta fajta, int sor, std::string keKif, std::string veKif, std::string leKif, TValtozo* cv);
};

class TForValosUtasitas : public TForUtasitas {
 public:
  BREVIO_UT_FAJTAK(ForValos, ForValos)
  TForValosUtasitas(int sor, std::string keKif, std::string veKif, std::string leKif, TValtozo* cv)
      : TForUtasitas(TUtFajta::ForValos, sor, std::move(keKif), std::move(veKif), std::move(leKif), cv) {}
};

class TForEgeszUtasitas : public TForUtasitas {
 public:
  BREVIO_UT_FAJTAK(ForEgesz, ForEgesz)
  TForEgeszUtasitas(int sor, std::string keKif, std::string veKif, std::string leKif, TValtozo* cv)
      : TForUtasitas(TUtFajta::ForEgesz, sor, std::move(keKif), std::move(veKif), std::move(leKif), cv) {}
};

class TRepeatUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(Repeat, Repeat)
  explicit TRepeatUtasitas(int sor) : TUtasitas(TUtFajta::Repeat, sor) {}
};

// ---- subroutines ------------------------------------------------------------------------
// The first statement of a subroutine module: its name, formal parameters
// (the module's variables, not owned) with their output flags, and whether
// it is a procedure or a function of result ordinal FgvErtTip.
// The header line of a subroutine; its record is what the analyser reads.
class TSzubrutinFejUtasitas : public TUtasitas, public TSzubrutinFejRec {
 public:
  BREVIO_UT_FAJTAK(SzubrutinFej, SzubrutinFej)
  explicit TSzubrutinFejUtasitas(int sor = 0, std::string szAzon = {}, int kodIndex = 0,
                                 TFormParTomb formPar = {}, TDinamikusLogikaiTomb formParOut = {});
};

class TEljarasHivasUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(EljarasHivas, Pozicional)
  TEljarasHivasUtasitas(int sor, std::string szAzon, const std::vector<std::string>& aktPar)
      : TEljarasHivasUtasitas(TUtFajta::EljarasHivas, sor, std::move(szAzon), aktPar) {}

  std::string szAzon;
  TDinamikusKifRekTomb AktPar;
  int AktIndex = 0;  // run time

 protected:
  TEljarasHivasUtasitas(TUtFajta fajta, int sor, std::string szAzon, const std::vector<std::string>& aktPar);
};

// NYIT, ZAR and POZICIONAL: built-in procedures on a file variable. AktPar[0]
// is the file variable's name.
class TFajlEljarasUtasitas : public TEljarasHivasUtasitas {
 public:
  BREVIO_UT_FAJTAK(Nyit, Pozicional)

  TFajlValtozo* FValt;  // rebound at run time
  std::string fvAzonSzintEll;

 protected:
  TFajlEljarasUtasitas(TUtFajta fajta, int sor, std::string szAzon, TFajlValtozo* fValt,
                       const std::vector<std::string>& aktPar, const char* elvartNev, size_t elvartDb);
};

class TNyitUtasitas : public TFajlEljarasUtasitas {
 public:
  BREVIO_UT_FAJTAK(Nyit, Nyit)
  TNyitUtasitas(int sor, std::string szAzon, TFajlValtozo* fValt, const std::vector<std::string>& aktPar)
      : TFajlEljarasUtasitas(TUtFajta::Nyit, sor, std::move(szAzon), fValt, aktPar, "NYIT", 3) {}
};

class TZarUtasitas : public TFajlEljarasUtasitas {
 public:
  BREVIO_UT_FAJTAK(Zar, Zar)
  TZarUtasitas(int sor, std::string szAzon, TFajlValtozo* fValt, const std::vector<std::string>& aktPar)
      : TFajlEljarasUtasitas(TUtFajta::Zar, sor, std::move(szAzon), fValt, aktPar, "ZAR", 1) {}
};

class TPozicionalUtasitas : public TFajlEljarasUtasitas {
 public:
  BREVIO_UT_FAJTAK(Pozicional, Pozicional)
  TPozicionalUtasitas(int sor, std::string szAzon, TFajlValtozo* fValt, const std::vector<std::string>& aktPar)
      : TFajlEljarasUtasitas(TUtFajta::Pozicional, sor, std::move(szAzon), fValt, aktPar, "POZICIONAL", 2) {}
};

class TReturnUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(Return, Return)
  TReturnUtasitas(int sor, std::string kifejezes);
  TKifRek KifRek;
};

// ---- screen and random generator -----------------------------------------------------------
// KARSZIN(index)
class TSzinIndexAllitoUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(SzinIndexAllito, SzinIndexAllito)
  TSzinIndexAllitoUtasitas(int sor, std::string kifejezes);
  TKifRek KifRek;
};

// NORMALIR (Normal) and INVERZIR
class TSzinAllitoUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(SzinAllito, SzinAllito)
  TSzinAllitoUtasitas(int sor, bool normal) : TUtasitas(TUtFajta::SzinAllito, sor), Normal(normal) {}
  bool Normal;
};

class TRandomSeedUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(RandomSeed, RandomSeed)
  TRandomSeedUtasitas(int sor, std::string kifejezes);
  TKifRek KifRek;
};

class TKepernyoTorlesUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(KepernyoTorles, KepernyoTorles)
  explicit TKepernyoTorlesUtasitas(int sor) : TUtasitas(TUtFajta::KepernyoTorles, sor) {}
};

class TVarakozasUtasitas : public TUtasitas {
 public:
  BREVIO_UT_FAJTAK(Varakozas, Varakozas)
  explicit TVarakozasUtasitas(int sor) : TUtasitas(TUtFajta::Varakozas, sor) {}
};

#undef BREVIO_UT_FAJTAK

// ---- predicates of the block structure and the interpreter --------------------------------
// Opens no block.
bool EgyszeruUtasitas(const TUtasitas* u);
// while, repeat and the two for kinds (until closes a loop but heads none).
bool CiklusFej(const TUtasitas* u);
// if, else if, else.
bool SzelekcioUtasitas(const TUtasitas* u);
// NYIT, ZAR, POZICIONAL and the file reads and writes.
bool FajlUtasitas(const TUtasitas* u);

// Calls f for every expression record of the statement that holds an
// expression or a variable reference: the right side and the targets of an
// assignment, the references of a read (typed-file write included), every
// expression of a write, the condition of if, else if, while and until, the
// three of a for, every actual parameter of a call, and the expression of
// return, KARSZIN and RANDOMSEED. else, repeat, the header and the screen
// switches have none.
void KifRekekBejarasa(TUtasitas& u, const std::function<void(TKifRek&)>& f);
