#pragma once
// The native calls' own view of the modules (used by NativHivas.cpp, which
// runs them, and NativModulVizsgalat.cpp, which examines and compiles them):
// each module's statements as compiled, its simple variables' slots, its
// arrays and output parameters, the undo records of a call, and the object
// that runs the calls of one run.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "adat/ElemTar.h"
#include "kifejezes/KodKif.h"
#include "utasitas/Utasitas.h"

class TFuttato;
class TProgram;
class TRekordAdat;

// An actual parameter of a procedure's call in a body.
struct TNArg {
  enum TFajta : uint8_t {
    Ertek,     // Kod's value
    Tomb,      // the array V, copied into the parameter
    Kimeno,    // the storage V stands for (an output parameter of the caller's)
    LokKimeno, // the caller's variable V in slot Hely
    Elem,      // the element Kod names (of an output parameter's array)
  };
  TFajta Fajta = Ertek;
  std::shared_ptr<const TKodKif> Kod;
  const TValtozo* V = nullptr;
  int Hely = -1;
};

// A statement in the native form.
struct TNUt {
  TUtFajta Fajta = TUtFajta::Repeat;
  const TUtasitas* U = nullptr;
  std::shared_ptr<const TKodKif> Kif;     // value, condition, result
  std::shared_ptr<const TKodKif> Cel;     // assignment target
  std::shared_ptr<const TKodKif> Ke, Ve, Le;
  int CelHely = -1;                       // a simple target's slot
  const TValtozo* CelValt = nullptr;      // a procedure's simple output parameter as the target
  int CvHely = -1;                        // the for loop's variable's slot
  int Kov = -1, KovHamis = -1, Melyseg = 0;
  int ForIndex = -1;                      // the slot of a for loop's state
  bool CelKulso = false;                  // the target element is of an output parameter's array
  bool RekordMasolas = false;             // a whole record (Kif) into another (Cel)
  int Modul = -1;                         // a procedure call: the callee
  std::vector<TNArg> Argok;               // and its actuals
};

using TMentett = TLokalis;

// An array element's content before a write, to be put back.
struct TNaploBejegyzes {
  THely H;
  TMentett M;
};

// A store's contents before its first write since the mark was set.
struct TTarMentes {
  TElemTar* T = nullptr;
  std::vector<uint8_t> Ertek, Allapot;
};

struct TNModul {
  int Allapot = 0;  // 0 not examined, 1 being examined, 2 native, 3 not native
  bool KimenoVan = false;                // Kimenok is not empty
  bool Eljaras = false;                  // a procedure (called as a statement)
  std::vector<TValtozo*> Kimenok;  // a procedure's output parameters: bound to the caller's storage
  std::vector<TNUt> Ut;
  std::shared_ptr<const TKodKif> Torzs;  // the body, run by KodKifTorzsFuttatas
  std::vector<TAdat*> Valtozok;  // the simple variables' values
  std::vector<const TValtozo*> HelyValtozok;  // the same variables: slot i is HelyValtozok[i]'s
  std::vector<TAdatFajta> Fajtak;             // their kinds
  std::vector<int> MaxHosszak;                // a string's declared length
  std::vector<TLokalis> Sor;                  // the slots while an evaluation runs
  // The slots of its innermost activation (Sor, or a row of TSorVerem when
  // it is active more than once), and its activations in progress.
  TLokalis* AktSor = nullptr;
  int Aktiv = 0;
  std::vector<char> Eleri;                    // module i can be called again from a call of this one
  // The arrays (of simple elements) and records (of simple fields), its
  // array and record parameters too.
  std::vector<TAdat*> Tombok;
  std::vector<int> Hivottak;     // the modules its expressions call
  std::vector<int> Parameterek;  // the formal parameters' slots, in order (-1: an array or record, -2: an output)
  std::vector<TAdat*> TombParameterek;  // the array or record of each parameter that is one (else null)
  std::vector<TValtozo*> KimenoParameterek;  // each output parameter (else null)
  // The procedures its body calls with a variable of its slots as an
  // output: such a callee must not reach this module again (Ervenyes).
  std::vector<int> LokKimenoHivottak;
  int Ervenyes = 0;  // 0: not validated yet, 1: valid
  // The bindings of its output parameters when the evaluation began.
  std::vector<TAdat*> KotesMentes;
  // The same, set once the module is native, for its calls: the number of
  // parameters, whether one is an array, the slots in a row.
  int ParamDb = 0;
  bool TombParam = false;
  // Every parameter is an integer or a real taken by value: ParamTip[i] is
  // the kind of value the i-th stores without a conversion.
  bool SzamParamok = false;
  std::vector<uint8_t> ParamTip;
  size_t SorDb = 0;
  // The slots a recursive activation's row takes from the activation before
  // (the parameters are written by the call anyway).
  std::vector<int> Orokolt;
  int ForDb = 0;
  // The array elements written since the module's innermost call in progress
  // (or since the start of the evaluation): the interpreter would give that
  // activation its own values back when the call returns.
  std::vector<TNaploBejegyzes> Naplo;
  // A native store with many elements written is kept whole (a copy of a
  // few bytes per element) instead of a record per element. The first
  // TarDb entries are in use; the buffers stay for the next ones.
  std::vector<TTarMentes> TarNaplo;
  size_t TarDb = 0;
  uint32_t Szakasz = 0;  // the mark of that call; 0: nothing is recorded
};

// The rows of slots of activations of a function already active (a
// recursive call): taken and given back in the order of the calls, in
// blocks that never move.
class TSorVerem {
 public:
  // n slots; darab and hely mark where the rows in use ended before.
  TLokalis* Foglalas(size_t n, size_t& darab, size_t& hely) {
    darab = darab_;
    hely = hely_;
    if (hely_ + n <= kap_) {
      TLokalis* p = akt_ + hely_;
      hely_ += n;
      return p;
    }
    return UjBlokk(n);
  }
  void Visszaadas(size_t darab, size_t hely) {
    if (darab != darab_) {
      darab_ = darab;
      Aktualis();
    }
    hely_ = hely;
  }
  void Uritas() {
    darab_ = hely_ = 0;
    Aktualis();
  }

 private:
  TLokalis* UjBlokk(size_t n);
  void Aktualis() {
    const bool van = darab_ < blokkok_.size();
    akt_ = van ? blokkok_[darab_].data() : nullptr;
    kap_ = van ? blokkok_[darab_].size() : 0;
  }
  std::vector<std::vector<TLokalis>> blokkok_;
  size_t darab_ = 0, hely_ = 0;  // the block in use and its slots taken
  TLokalis* akt_ = nullptr;      // that block's slots
  size_t kap_ = 0;               // and their number
};

// What the native calls know about the modules of the current run.
class TNativHivasok final : public TKodKifHivo {
 public:
  explicit TNativHivasok(TFuttato& f);

  bool Kiertekeles(const TKodKif& k, TErtek& e);
  bool EljarasHivas(TEljarasHivasUtasitas& u);
  bool Nativ(int c);

  bool Tiltva = false;  // a call ran too long for the IDE: the rest of the run goes the usual way

  bool Belepes(int modul, const TErtek* arg, int db, TKodKifHivas& h) override;
  void Kilepes(const TKodKifHivas& h) override;
  void ElemIras(const THely& h) override { ElemIras(AktModul, h); }
  void KulsoIras(const THely& h) override { NaploIras(Kulso, h); }
  TAdat* KimenoKotes(const TLokalis& s, const TValtozo* v) override;
  void KimenoVissza(TLokalis& s, const TValtozo* v) override;
  bool Megszakitas() override { return Idokorlat(); }

  // Before an array element of module c is written.
  void ElemIras(int c, const THely& h);
  void NaploIras(TNModul& m, const THely& h);
  // Before the store t of module m is written whole: kept to be put back
  // (false: it is kept already, or nothing is kept for m).
  bool TarMentes(TNModul& m, TElemTar& t);
  // An array or record argument e copied into the parameter cel of module
  // m, as the text path copies it; false when that path must do it.
  bool TombAtadas(TNModul& m, TAdat* cel, const TErtek& e);
  bool RekordAtadas(TNModul& m, const TRekordAdat* forras, TRekordAdat* cel);

 private:
  bool Vizsgalat(int c);
  // A procedure call of module c's body.
  bool EljarasForditas(int c, TNModul& m, const TEljarasHivasUtasitas& u, TNUt& n);
  // The modules c's calls reach keep the rule of LokKimenoHivottak; a
  // module that breaks it is not native, nor any that can call it.
  bool Ervenyes(int c);
  void Lefokozas(int c);
  bool Lefokozva = false;  // a module was found not native after all: ErintettTar is stale
  // The parameters of a call (Belepes) from the kezdo-th on; SzamParameterek
  // for a module of SzamParamok, EljarasParameterek for a procedure's.
  [[gnu::noinline]] bool Parameterek(TNModul& cm, TLokalis* keret, const TErtek* arg, int db, int kezdo);
  bool SzamParameterek(TNModul& cm, TLokalis* keret, const TErtek* arg, int db);
  bool EljarasParameterek(TNModul& cm, TLokalis* keret, const TErtek* arg, int db);
  // A recursive activation of a module with arrays: its own undo mark.
  bool UjSzakasz(TNModul& cm, TKodKifHivas& h);
  // The module's statements as one program (TNModul::Torzs).
  bool TorzsEpites(TNModul& m);
  // Every module the calls of k can reach (to be put back if the evaluation
  // gives up), once per program; null when one of them cannot run natively.
  const std::vector<int>* Erintettek(const TKodKif& k);
  bool UtasitasForditas(int c, TNModul& m, const TUtasitas& u, TNUt& n);
  bool SajatCel(const TNModul& m, const TKodKif& k) const;
  // The modules a call of c can reach (itself when it recurses), by index.
  const std::vector<char>& Eleri(int c) {
    const TNModul& m = Modulok[static_cast<size_t>(c)];
    return m.Eleri.empty() ? EleriSzamitas(c) : m.Eleri;
  }
  const std::vector<char>& EleriSzamitas(int c);
  bool Idokorlat();

  TFuttato& F;
  TProgram& P;
  std::vector<TNModul> Modulok;
  size_t ModulDb = 0;
  TSorVerem Sorok;
  // Writes into storage bound to output parameters, kept to be put back if
  // the evaluation gives up (its own undo mark, never undone otherwise).
  TNModul Kulso;
  // The caller's output bindings of the calls in progress (TKodKifHivas::KotesAlap).
  std::vector<TAdat*> HivoKotesek;
  [[gnu::noinline]] void HivoKotesMentes(TKodKifHivas& h);
  [[gnu::noinline]] void HivoKotesVissza(const TKodKifHivas& h);
  std::unordered_map<const TKodKif*, std::optional<std::vector<int>>> ErintettTar;
  // A procedure call's actual parameters, compiled in the caller's module
  // (a reference for an output or a referenced input, else a value); null
  // when the call is the text path's.
  struct TAktualisok {
    int Modul = -1;
    std::vector<std::shared_ptr<const TKodKif>> Kod;  // null: the whole variable Valt
    std::vector<const TValtozo*> Valt;
    std::vector<char> Hivatkozas;
    std::vector<const TValtozo*> Gyoker;  // a reference's variable (the array of an element)
  };
  std::unordered_map<const TEljarasHivasUtasitas*, std::unique_ptr<TAktualisok>> AktualisTar;
  // The actuals of u, a statement of module hivo.
  const TAktualisok* Aktualisok(TEljarasHivasUtasitas& u, int hivo);
  // The value a is a variable or an array of one of modulok (in a slot, or
  // kept to be put back, while they run).
  bool Betoltott(const std::vector<int>& modulok, const TAdat* a) const;
  // Loads the slots of module c and of every module its calls reach; marks
  // their array writes for undoing.
  bool Betoltes(const std::vector<int>& modulok);
  // Their end: the slots become the values (siker), or the arrays written
  // are put back.
  void Lezaras(const std::vector<int>& modulok, bool siker);
  int AktModul = 0;
  // AktModul, and the undo mark its body's element stores go by.
  // AktModul has output parameters (their bindings are kept around its calls).
  bool AktKimenoVan = false;
  static constexpr size_t kNincsKotes = SIZE_MAX;  // TKodKifHivas::KotesAlap: none kept
  void AktModulBeallit(int c) {
    AktModul = c;
    AktKimenoVan = c >= 0 && c < static_cast<int>(Modulok.size()) && Modulok[static_cast<size_t>(c)].KimenoVan;
    NaploJelBeallit(c > 0 && c < static_cast<int>(Modulok.size()) ? Modulok[static_cast<size_t>(c)].Szakasz : 0);
  }
  void NaploJelBeallit(uint32_t jel) {
    AktJel = jel;
    KodKifNaploJel(jel);
  }
  uint32_t AktJel = 0;
  int Melyseg = 0;
  // The interpreter's stack holds the calls in progress; native ones count
  // too: at most MelysegKorlat of them (set as an evaluation begins).
  int MelysegKorlat = 0;
  void MelysegKorlatBeallit();
  std::chrono::steady_clock::time_point Kezdet, UtolsoEletjel;
};
