#pragma once
// The expression analyser. An expression (or a single variable reference) is
// evaluated by rewriting its prepared text: constants and variables are
// replaced by their value texts, the innermost bracket by its result literal,
// operators level by level by theirs, until one literal is left. The same
// machinery runs at check time (on representative literals) and at run time
// (on the current values), so the type found by the check is the run-time
// type. Texts are internal-coded.
//
// Module kifejezes, above adat: owns the analyser, operators, standard
// and file functions, variable references, the compiled expressions and
// TKornyezet, the environment it evaluates in (declarations, each module's
// variables and header record, fictitious variables, evaluators, run services).
// It never includes the statements or the project; the project provides the
// environment, the interpreter provides TFuttatoSzolgaltatas.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adat/KonstansFelismeres.h"
#include "kifejezes/Parameterlista.h"
#include "kifejezes/ZarojelKereses.h"

class TKornyezet;
class TAdat;
class TValtozo;
struct TSzubrutinFejRec;
class TKonstans;
class TKodKif;
class TKifLepesek;

// The outcome of one analysis.
struct TKifEredmenyRek {
  std::string erErt;           // result literal, or the referenced value's AdatSt
  int erTipSsz = 0;            // type ordinal (53: one character of a string)
  std::string erTipLeir;       // type name (1..7) or the reference's resolved description
  bool erFiktValt = false;     // the whole text is a fictitious variable's name
  std::string erSajatFgvHivas; // run time: the own-function call the analysis stopped at
  std::string erModKif;        // run time: the working text at that stop (empty with a
                               // continuation when it is the analysed text unchanged)
  bool erEgyValtHiv = false;   // the text is one variable reference
  TAdat* erAdat = nullptr;     // the referenced value object (not owned)
  int erKarInd = 0;            // 1-based character position for a character of a string
};

// Run time: a text the analyser stopped in at an own-function call, kept
// with the statement's record so that the analysis after the call's result
// goes on where it stopped instead of reading the whole text again.
struct TKifFolytatas {
  // The text is one the analyser stopped in (its constants are substituted;
  // the results written in since hold none).
  bool Van = false;
  // The call's bracket group, and where the next search resumes once the
  // result has replaced it.
  TZarojelKereso Zarojelek;
};

// A prepared expression as a statement holds it.
struct TKifRek {
  std::string Kifejezes;        // as compiled
  std::string AktKifejezes;     // run time: current, partly reduced text
  bool ElsoKiertekeles = true;  // run time: next analysis is the first of this execution
  bool EgyValtHiv = false;
  int KarInd = 0;
  bool Kiertekelt = false;
  TAdat* VHivAdat = nullptr;    // not owned
  std::string KifejezesErt;
  int KifejezesTip = 0;
  std::string KifejezesTipLeir;
  int SajatFgvDb = 0;           // own-function calls in Kifejezes
  int KiertSajatFgvHivasDb = 0; // run time: own-function calls already evaluated
  TKifFolytatas Folytatas;      // run time: how AktKifejezes was left by the analyser
  bool SzovegHivasban = false;  // run time: AktKifejezes went with the call it waits for
  bool Frissit = false;         // run time: reset before the next analysis
  // The compiled form of Kifejezes (null: the analyser evaluates it), made
  // when the check passes (else at its first evaluation).
  std::shared_ptr<const TKodKif> Kod;
  bool KodForditva = false;
  // The compiled form with its own-function calls (continuous runs), made
  // the same way.
  std::shared_ptr<const TKodKif> KodHivasos;
  bool KodHivasosForditva = false;
  // A whole record's reference (the two sides of a record assignment)
  // compiled to name its object (KodKifRekordForditas), made the same way.
  std::shared_ptr<const TKodKif> KodRekord;
  bool KodRekordForditva = false;
};

// Resets a record before an execution of its statement (Kifejezes and
// SajatFgvDb stay).
void KifRekAlaphelyzet(TKifRek& r);

// The single entry of the analyser. Returns the error text (empty: success);
// on error every field of er is cleared. kodIndex: the module whose
// variables are visible (-1: none). kifKelle false: the text must be one
// variable reference and the referenced value object is the result.
// hivasraVar: kif is a checked expression reduced by earlier own-function
// calls and still holding one. The compiled path would decline it only after
// compiling all of it, and its brackets nest no deeper than the checked
// text's, so both are skipped: otherwise every call of a long expression
// would cost its whole length twice more. folytatas (run time): kif's state
// when the analyser stopped in it before (see TKifFolytatas); it is updated
// for the next analysis when this one stops at a call too, and kif must stay
// unchanged while the analysis runs.
std::string KifKiertFuttatas(TKornyezet& p, std::string_view kif, bool konstKifIn, bool szintEll,
                             TKifEredmenyRek& er, int kodIndex, bool kifKelle, bool hivasraVar = false,
                             TKifFolytatas* folytatas = nullptr);

// KifKiertFuttatas in run mode for a value, always by the analyser, with
// every rewrite of the text recorded in lepesek (the first row is kif itself;
// the caller adds the result or the message). A stop at an own-function call
// is reported as in KifKiertFuttatas; nested analyses (arguments of standard
// functions, indices) are not recorded, their results arrive as one rewrite.
std::string KifKiertLepesekkel(TKornyezet& p, std::string_view kif, TKifEredmenyRek& er, int kodIndex,
                               TKifLepesek& lepesek);

// Module k has a valid subroutine header as its first statement.
// k = 0 is an internal inconsistency.
bool VanJoSzubFej(const TKornyezet& p, int k);
// The header statement of module k, or null.
TSzubrutinFejRec* SzubrutinFej(const TKornyezet& p, int k);

// Creates the fictitious variable "VVVVVVVVVVVV" + (count + 1) standing for
// the given value object (not owned) with the given type description, appends
// it to p.FValtHiv and returns its name.
std::string FiktivValtozoLetrehozas(TKornyezet& p, std::string_view tipusLeiras, TAdat* adat);

// The constant-expression evaluator every project uses (check time, main
// program context, value wanted).
class TKifKonstKiertekelo final : public TKonstKifKiertekelo {
 public:
  explicit TKifKonstKiertekelo(TKornyezet& p) : P(p) {}
  void KonstKifKiert(std::string_view kif, TKonstansFelismeres& e) override;

 private:
  TKornyezet& P;
};

// Installs a project-owned constant-expression evaluator into p.KonstKifKiert.
void KonstKifKiertekeloTelepites(TKornyezet& p);

// One analysis: created, run once by Ellenorzes, then dropped. Use
// KifKiertFuttatas unless the fields are needed.
class TKifKiert {
 public:
  // Create.
  TKifKiert(TKornyezet& p, std::string_view eredetiKif, bool konstKifIn, bool szintEll, bool kifKelle,
            int kodIndex, TKifFolytatas* folytatas = nullptr);
  TKifKiert(const TKifKiert&) = delete;
  TKifKiert& operator=(const TKifKiert&) = delete;

  void Ellenorzes();

  TKifEredmenyRek KifEredmenyRek;
  std::string Hiba;
  // Receives every rewrite when set (see KifLepesek.h); null on the hot path.
  TKifLepesek* Lepesek = nullptr;

 private:
  // ---- the analyser (UKifKiert.cpp) ----
  bool Helyes() const { return SzintEll ? SzintHelyes : SzemHelyes; }
  // Marks failure; the first message stays.
  void Hibas(std::string_view uzenet);
  void SzintEllTorzs();
  void FutasTorzs();
  bool KellMegVizsgalat(std::string_view t) const;
  // References must stay objects inside calls that need them (read from
  // EredetiKif when first asked: most analyses never ask).
  bool KellFiktValtHivKez();
  TZarojelKereso& Zarojelek();
  // The working text: Kif, or EredetiKif while Kif is not copied yet.
  std::string_view Szoveg() const { return KifKesleltetve_ ? EredetiKif : std::string_view(Kif); }
  void ZarojelFeldolgozas();
  void FuggvenyHivas(std::string_view i, size_t azonKezd, size_t nyito, size_t csuko);
  void SzakaszKiertekeles(std::string& t, std::string& ert, int& tip);
  void EgyszeruValtozoBehelyettesites(std::string& t, int modul);
  void FiktivValtozoBehelyettesites(std::string& t);
  void MaradekAzonositoEllenorzes(std::string_view t);
  void EredmenyRekordKitoltes();
  // Value text of a simple variable's value (check time: its example literal);
  // false when undefined at run time.
  bool ValtozoErtekSzoveg(const TAdat* a, int tip, std::string& ert) const;
  void ErAdatTorles();
  // The working text t (Kif, or a bracket group's content between LepesElo
  // and LepesUto) to the step recorder.
  void LepesJel(std::string_view t);

  // ---- variable references (ValtozoHivatkozas.cpp) ----
  void IndexZarojel(size_t nyito, size_t csuko);
  void ValtozoHivatkozasFeloldas(std::string_view t, std::string_view i, size_t poz, size_t& veg);
  void TombIndexeles(std::string_view t, size_t& veg);
  void MezoKivalasztas(std::string_view t, size_t& veg);
  bool SztringKarakter(std::string_view tartalom, int index, std::string& literal);
  bool RekordHivatkozasEleje(std::string_view t, std::string_view mezo, size_t poz, size_t& kezd);
  bool IndexKiertekeles(std::string_view c, int& dim, bool& mindKonst, int& index2, int& index1);
  bool IndexErtek(std::string_view s, int& ertek);
  void IndexeltKonstans(std::string_view t, const TKonstans& k, int dim, int index1, int index2, int& tip,
                        std::string& literal, size_t& veg);
  void ValtozoHivatkozasBehelyettesites(std::string& t);

  TKornyezet& P;
  // The text analysed: the caller's own while it stays put (a record's text
  // with Folytatas_), a copy otherwise.
  std::string EredetiKifTar_;
  std::string_view EredetiKif;
  std::string Kif;
  bool KonstKifIn;
  bool SzintEll;
  bool SzintHelyes = true;
  bool SzemHelyes = true;
  int KodIndex;
  const std::string* Fogalom = nullptr;
  bool KifKelle;
  std::string KezdoValtAzon;
  std::string KifErt;
  int KifTipSsz = 0;
  bool FiktValt = false;
  // Check time: a variable or a call stands in the text, so its value is a
  // representative literal and arithmetic faults are the run's to report.
  bool PeldaErtekes = false;
  std::string SajatFgvHivas;
  std::string ModKif;
  bool EgyValtHivKif = false;
  TAdat* erAdat = nullptr;
  std::string erAdatSt;
  int erAdatTipSsz = 0;
  std::string erAdatTipLeir;
  int karInd = 0;
  std::string LepesElo, LepesUto;
  signed char KellFiktValtHivKez_ = -1;  // -1: not read yet
  // Run time: the state the analysis starts from and leaves (null: none).
  TKifFolytatas* Folytatas_ = nullptr;
  TZarojelKereso SajatZarojelek_;  // the search's state without Folytatas_
  bool KifKesleltetve_ = false;     // Kif is EredetiKif, not copied yet
};
