/*
 * Evaluates an expression by rewriting its text: each round takes one bracket group and puts a
 * result in its place, and the bracket-free rest then gives the value, or the variable's object
 * when a reference is wanted. KifKiertFuttatas tries the compiled evaluator where the mode allows
 * it, bounds the text, then builds one TKifKiert, runs Ellenorzes and moves the result record out.
 * The steps share Kif, the text being reduced, and report trouble through Hibas, whose flag
 * Helyes() reads, so later steps test it before they go on. At run time a call of an own function
 * ends the analysis early, with the call and the working text left in the record for a later
 * analysis.
 */
#include "kifejezes/UKifKiert.h"

#include <array>
#include <memory>

#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "kifejezes/FuttatoSzolgaltatas.h"
#include "kifejezes/GyorsKif.h"
#include "kifejezes/KifKiertUzenetek.h"
#include "kifejezes/KifLepesek.h"
#include "adat/Literal.h"
#include "kifejezes/Muveletek.h"
#include "kifejezes/Operandus.h"
#include "kifejezes/StandardFgv.h"
#include "kifejezes/ValtozoHivatkozas.h"
#include "nyelv/Azonosito.h"
#include "adat/TipusLeiras.h"
#include "nyelv/USeged.h"
#include "kifejezes/Kornyezet.h"
#include "kifejezes/SzubrutinFejRec.h"

using namespace kifkiert;

namespace {

// A call needs a name that is an identifier; the operator words are not
// (NOT(A) is a negation of a bracket).
bool HivhatoAzonosito(std::string_view i) {
  // AzonositoEll without its message, which this hot test never shows.
  if (i.empty() || !NagyBetuKar(i[0])) return false;
  for (char c : i.substr(1))
    if (!AzonKar(c)) return false;
  return !OperatorSzo(i);
}

// The character '\1' opens and closes a string, so capitals between two of them do not count.
// SzakaszKiertekeles skips all name handling when this is false, as for "3+4".
bool VanNagyBetuKivul(std::string_view t) {
  bool sztring = false;
  for (char c : t) {
    if (c == '\1') sztring = !sztring;
    else if (!sztring && NagyBetuKar(c)) return true;
  }
  return false;
}

bool VanKerekZarojelKivul(std::string_view t) {
  bool sztring = false;
  for (char c : t) {
    if (c == '\1') sztring = !sztring;
    else if (!sztring && c == '(') return true;
  }
  return false;
}

// Whether t (constants already substituted) names anything whose value is
// not known before the run: a variable, an own function or a fictitious
// variable. Operator words and standard functions do not count; letters inside
// numeric and hexadecimal literals are no identifiers.
bool VanValtozoVagyHivas(std::string_view t) {
  TIdezetAllapot q;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    // A name can only start where no identifier character and no '$' stands before it. In "$FF"
    // the first F is refused because of the '$', the second because of the F before it.
    if (q.Kivul() && NagyBetuKar(c) && (i == 0 || (!AzonKar(t[i - 1]) && t[i - 1] != '$'))) {
      size_t j = i;
      while (j < t.size() && AzonKar(t[j])) ++j;
      const std::string_view azon = t.substr(i, j - i);
      if (!OperatorSzo(azon) && !StandardFgvNev(azon)) return true;
      // The loop's own ++i then lands on j, the first character after the name.
      i = j - 1;
      continue;
    }
    q.Lep(c);
  }
  return false;
}

// Whether t may be a literal at all: no literal holds a "(" outside a string
// or character literal (at most 257 characters) or a set. Saves copying a long
// expression only to find it is none.
bool LiteralLehet(std::string_view t) {
  if (t.size() <= 257 || t.find('(') == std::string_view::npos) return true;
  const size_t eleje = t.find_first_not_of(' ');
  return eleje != std::string_view::npos && t[eleje] == '[';
}

// Types whose value text can replace the name wherever it stands. Strings are missing on purpose:
// the callers accept them only when no '[' follows the name.
bool SzimplaTipus(int t) { return (t >= tsEgesz && t <= tsLogikai) || t == tsEgeszhalmaz || t == tsKarakterhalmaz; }

// Check-time analyses of arguments and indices started inside an analysis that
// works on stand-in values see stand-ins too, though their own text may by then
// hold only literals (ABS(ABS(C)//0) analyses "1//0").
thread_local int tPeldaErtekesMelyseg = 0;

// Raises the thread's depth counter for the life of the object, and only if aktiv. SzintEllTorzs
// reads the counter, so an analysis started within this scope counts as working on example values
// too. A copy would lower the counter twice, hence no copying.
class TPeldaErtekesHatokor {
 public:
  explicit TPeldaErtekesHatokor(bool aktiv) : aktiv_(aktiv) {
    if (aktiv_) ++tPeldaErtekesMelyseg;
  }
  ~TPeldaErtekesHatokor() {
    if (aktiv_) --tPeldaErtekesMelyseg;
  }
  TPeldaErtekesHatokor(const TPeldaErtekesHatokor&) = delete;
  TPeldaErtekesHatokor& operator=(const TPeldaErtekesHatokor&) = delete;

 private:
  bool aktiv_;
};

}  // namespace

// ---- records ----------------------------------------------------------------------------

void KifRekAlaphelyzet(TKifRek& r) {
  r.AktKifejezes = r.Kifejezes;
  r.ElsoKiertekeles = true;
  r.EgyValtHiv = false;
  r.VHivAdat = nullptr;
  r.KarInd = 0;
  r.Kiertekelt = false;
  r.KifejezesErt.clear();
  r.KifejezesTip = tsNincs;
  r.KifejezesTipLeir.clear();
  r.KiertSajatFgvHivasDb = 0;
  r.Frissit = false;
  // Must be reset together with AktKifejezes: if Van stayed true, FutasTorzs would skip the
  // constant substitution in the fresh text.
  r.Folytatas = TKifFolytatas{};
  r.SzovegHivasban = false;
}

// ---- subroutine headers -------------------------------------------------------------------

TSzubrutinFejRec* SzubrutinFej(const TKornyezet& p, int k) { return p.SzubrutinFejRec(k); }

bool VanJoSzubFej(const TKornyezet& p, int k) {
  if (k == 0) {
    Ejnye(B("A KodIndex=0 (VanJoSzubFej)!"));
    return false;
  }
  return SzubrutinFej(p, k) != nullptr;
}

// ---- fictitious variables -----------------------------------------------------------------

std::string FiktivValtozoLetrehozas(TKornyezet& p, std::string_view tipusLeiras, TAdat* adat) {
  // The number comes from the list's length before the new entry is added: with two entries
  // present the name ends in 3.
  std::string nev = "VVVVVVVVVVVV" + std::to_string(p.FValtHiv.Count() + 1);
  auto v = std::make_unique<TValtozo>(p, nev, tipusLeiras, false);
  v->KulsoAdat = adat;
  p.FValtHiv.Add(nev, std::move(v));
  return nev;
}

// ---- constant-expression evaluator --------------------------------------------------------

void TKifKonstKiertekelo::KonstKifKiert(std::string_view kif, TKonstansFelismeres& e) {
  // er is filled only on success, so after an error e receives type 0 and an empty text besides
  // the message. Module 0 is the one whose variables are visible.
  TKifEredmenyRek er;
  e.Hiba = KifKiertFuttatas(P, kif, true, true, er, 0, true);
  e.Tipus = er.erTipSsz;
  e.Szoveg = std::move(er.erErt);
}

void KonstKifKiertekeloTelepites(TKornyezet& p) {
  // A repeated call keeps the existing evaluator. KonstKifKiertTulaj owns it; KonstKifKiert is
  // only a pointer to the same object.
  if (!p.KonstKifKiertTulaj) p.KonstKifKiertTulaj = std::make_unique<TKifKonstKiertekelo>(p);
  p.KonstKifKiert = p.KonstKifKiertTulaj.get();
}

// ---- the entry ----------------------------------------------------------------------------

std::string KifKiertFuttatas(TKornyezet& p, std::string_view kif, bool konstKifIn, bool szintEll,
                             TKifEredmenyRek& er, int kodIndex, bool kifKelle, bool hivasraVar,
                             TKifFolytatas* folytatas) {
  // Clearing comes before kif is read, so kif must not be a view into a string of er.
  er = TKifEredmenyRek{};
  // *folytatas stays empty unless this analysis stops at a call too.
  TKifFolytatas elozo;
  if (folytatas) std::swap(elozo, *folytatas);
  TGyorsKiertekelo* gyors = p.Futtato ? p.Futtato->GyorsKif() : nullptr;
  // Only a plain run-time evaluation is offered to the compiled path. When it returns false, the
  // analyser below does the work.
  if (!hivasraVar && !konstKifIn && !szintEll && gyors && gyors->Kiertekeles(p, kif, kodIndex, kifKelle, er))
    return {};
  if (Trim(kif).empty()) return Uz(kaHianyzoKifejezes);
  // The parsers recurse per bracket level; every text gets here first.
  if (!hivasraVar && kif.size() > kMaxZarojelMelyseg && ZarojelMelyseg(kif) > kMaxZarojelMelyseg)
    return TulMelyZarojelezes();
  // Source texts (table cells included) are bounded at check time; at run
  // time substituted values may lengthen a checked text.
  if ((szintEll || konstKifIn) && kif.size() > static_cast<size_t>(kMaxForrasSorHossz)) return TulHosszuSor();
  // A text that is no single reference is refused before the analyser is built. Here h is dropped;
  // the constructor repeats the test and keeps its message.
  if (!kifKelle) {
    std::string h;
    if (!EgyValtozoHivatkozas(p, kif, kodIndex, h)) return Fmt(Uz(kaNemEgyValtozohivatkozas), kif);
  }
  TKifKiert k(p, kif, konstKifIn, szintEll, kifKelle, kodIndex, folytatas ? &elozo : nullptr);
  if (k.Hiba.empty()) k.Ellenorzes();
  if (!k.Hiba.empty()) return std::move(k.Hiba);
  er = std::move(k.KifEredmenyRek);
  // The analyser worked on elozo, so the caller's state is written back only when another call
  // remains. After an error or a finished value it stays empty, and the next analysis starts from
  // scratch.
  if (folytatas && !er.erSajatFgvHivas.empty()) *folytatas = std::move(elozo);
  return {};
}

std::string KifKiertLepesekkel(TKornyezet& p, std::string_view kif, TKifEredmenyRek& er, int kodIndex,
                               TKifLepesek& lepesek) {
  er = TKifEredmenyRek{};
  lepesek.Atiras(kif);
  if (Trim(kif).empty()) return Uz(kaHianyzoKifejezes);
  if (kif.size() > kMaxZarojelMelyseg && ZarojelMelyseg(kif) > kMaxZarojelMelyseg) return TulMelyZarojelezes();
  TKifKiert k(p, kif, false, false, true, kodIndex);
  // Must be set before Ellenorzes runs: it decides there whether Kif is copied at once, and the
  // rows are built from Kif.
  k.Lepesek = &lepesek;
  if (k.Hiba.empty()) k.Ellenorzes();
  if (!k.Hiba.empty()) return std::move(k.Hiba);
  er = std::move(k.KifEredmenyRek);
  return {};
}

// ---- the analyser ---------------------------------------------------------------------------

TKifKiert::TKifKiert(TKornyezet& p, std::string_view eredetiKif, bool konstKifIn, bool szintEll, bool kifKelle,
                     int kodIndex, TKifFolytatas* folytatas)
    : P(p), KonstKifIn(konstKifIn), SzintEll(szintEll), KodIndex(kodIndex), Fogalom(&Uz(kaKifejezesSzo)), KifKelle(kifKelle),
      Folytatas_(folytatas) {
  // With a continuation only a view of the caller's text is kept. Otherwise the view points into
  // this object's own EredetiKifTar_, so a copied object would still look into the first one.
  if (Folytatas_) {
    EredetiKif = eredetiKif;
  } else {
    EredetiKifTar_.assign(eredetiKif);
    EredetiKif = EredetiKifTar_;
  }
  std::string h;
  EgyValtHivKif = EgyValtozoHivatkozas(P, EredetiKif, KodIndex, h);
  // Ellenorzes clears Hiba at its start, so a caller must look at Hiba right after construction;
  // running on regardless would lose this message.
  if (!h.empty()) {
    Hiba = std::move(h);
    return;
  }
  if (KonstKifIn && !KifKelle) Ejnye(Fmt(B("Konstanskifejezés változóhivatkozásként (%s)!"), EredetiKif));
  if (!KifKelle && !EgyValtHivKif) Ejnye(Fmt(B("Nem egyetlen változóhivatkozás (%s) a TKifKiert.Create-ben!"), EredetiKif));
  if (EgyValtHivKif) {
    Fogalom = &Uz(kaValtozohivatkozasSzo);
    int poz = 0;
    KezdoValtAzon = ElsoAzonosito(EredetiKif, 1, poz);
    if (poz != 1) Ejnye(Fmt(B("A változóhivatkozás (%s) nem azonosítóval kezdődik!"), EredetiKif));
  }
}

// The answer holds for the whole original text and is worked out once: -1 means not asked yet,
// then 0 or 1. Without a round bracket outside strings there is no call, so the headers are not
// searched.
bool TKifKiert::KellFiktValtHivKez() {
  if (KellFiktValtHivKez_ >= 0) return KellFiktValtHivKez_ > 0;
  // The keyboard functions and own functions with an output, array or record
  // parameter.
  bool kell = false;
  if (VanKerekZarojelKivul(EredetiKif)) {
    kell = PosKivul("BILLBE", EredetiKif) > 0;
    for (int k = 1; !kell && k < P.ModulDb(); ++k) {
      const TSzubrutinFejRec* fej = SzubrutinFej(P, k);
      if (!fej || fej->Eljaras) continue;
      bool van = false;
      for (size_t j = 0; j < fej->FormPar.size() && !van; ++j) {
        if (j < fej->FormParOut.size() && fej->FormParOut[j]) van = true;
        else if (fej->FormPar[j]) {
          int t = ValtozoTipSsz(*fej->FormPar[j]);
          van = t == tsTomb || t == tsRekord;
        }
      }
      // Module k belongs to entry k - 1 of Szubrutinok, because module 0 has no entry there.
      // FuggvenyHivas relies on the same shift.
      if (van && k - 1 < P.Szubrutinok.Count() && PosKivul(P.Szubrutinok.Kulcs(k - 1), EredetiKif) > 0) kell = true;
    }
  }
  KellFiktValtHivKez_ = kell ? 1 : 0;
  return kell;
}

// With a continuation the search state outlives this analyser, so the next analysis resumes at the
// stopped call. It is valid only for the text it was built on, which is why each bracket result is
// reported to it through Csere.
TZarojelKereso& TKifKiert::Zarojelek() { return Folytatas_ ? Folytatas_->Zarojelek : SajatZarojelek_; }

// An empty message marks the failure only; Ellenorzes then supplies the general syntax message if
// no other has arrived by the end.
void TKifKiert::Hibas(std::string_view uzenet) {
  if (Hiba.empty()) Hiba.assign(uzenet.data(), uzenet.size());
  if (SzintEll) SzintHelyes = false;
  else SzemHelyes = false;
}

// While a bracket's content is being reduced, t is only that content and the two outer parts
// complete the row. For "2*(3+4)" they are "2*(" and ")", so the content "7" is shown as "2*(7)".
void TKifKiert::LepesJel(std::string_view t) {
  if (!Lepesek) return;
  std::string sor = LepesElo;
  sor += t;
  sor += LepesUto;
  Lepesek->Atiras(sor);
}

void TKifKiert::ErAdatTorles() {
  erAdat = nullptr;
  erAdatSt.clear();
  erAdatTipSsz = tsNincs;
  erAdatTipLeir.clear();
}

// At check time the type alone decides and a is not looked at, so null is fine there. At run time
// a null object, an undefined value and an empty text all give false, which callers that need a
// value turn into the undefined-variable message.
bool TKifKiert::ValtozoErtekSzoveg(const TAdat* a, int tip, std::string& ert) const {
  if (SzintEll) {
    ert = PeldaErtek(tip == tsRovidSztring ? tsSztring : tip);
    return true;
  }
  if (!a || !a->Definialt) return false;
  ert = AdatToStr(a, 1);
  return !ert.empty();
}

// Settles the forms that need no rewriting first: a whole literal, a lone fictitious variable,
// then a variable of type 11 or 12. Only what remains goes to the check-time or run-time body. The
// result record is filled only if no message was left.
void TKifKiert::Ellenorzes() {
  Hiba.clear();
  SajatFgvHivas.clear();
  KifTipSsz = tsNincs;
  KifErt.clear();
  FiktValt = false;
  ModKif.clear();
  ErAdatTorles();
  // A text stopped in before is copied only when the analysis changes it
  // (see ZarojelFeldolgozas); until then Kif is EredetiKif.
  KifKesleltetve_ = !SzintEll && Folytatas_ && Folytatas_->Van && !Lepesek;
  if (KifKesleltetve_) Kif.clear();
  else Kif = EredetiKif;

  TKonstansFelismeres e;
  TValtozo* v = nullptr;
  if (LiteralLehet(EredetiKif) && KonstansFelismeres(EredetiKif, e) > 0) {
    KifTipSsz = e.Tipus;
    KifErt = std::move(e.Szoveg);
    SzintHelyes = SzemHelyes = true;
  } else if ((v = FiktivValtozo(P, EredetiKif))) {
    if (KonstKifIn) {
      Hibas(Uz(kaKonstKifbenValtozo));
    } else {
      FiktValt = true;
      // When a value is wanted, the result text is the fictitious variable's name, not its
      // content; erFiktValt tells the caller so.
      if (KifKelle) {
        KifErt = EredetiKif;
        KifTipSsz = ValtozoTipSsz(*v);
      } else {
        erAdat = v->Ertek();
        erAdatTipSsz = ValtozoTipSsz(*v);
        if (v->Tipus) erAdatTipLeir = v->Tipus->TipusLeiras;
      }
    }
  } else if (KodIndex >= 0 && KodIndex < P.ModulDb() && HivhatoAzonosito(EredetiKif) &&
             (v = P.ModulValtozok(KodIndex).Keres(EredetiKif)) && (ValtozoTipSsz(*v) == 11 || ValtozoTipSsz(*v) == 12)) {
    // The object is handed over even when a value was asked for: KifErt stays empty and KifTipSsz
    // stays tsNincs, while EredmenyRekordKitoltes copies erAdat in both modes.
    erAdat = v->Ertek();
    erAdatTipSsz = ValtozoTipSsz(*v);
    if (v->Tipus) erAdatTipLeir = v->Tipus->TipusLeiras;
  } else if (SzintEll) {
    SzintEllTorzs();
  } else {
    FutasTorzs();
  }
  // A failure reported only as an internal inconsistency still needs a message.
  if (!Helyes() && Hiba.empty()) Hiba = Fmt(Uz(kaSzintaktikailagHibas) + *Fogalom + " (%s)!", EredetiKif);
  if (Hiba.empty()) EredmenyRekordKitoltes();
}

void TKifKiert::SzintEllTorzs() {
  Kif = EredetiKif;
  SzintHelyes = true;
  if (!KonstansBehelyettesites(P, Kif)) {
    Hibas({});
    return;
  }
  // Has to follow the constant substitution, so that a named constant does not count as a
  // variable: with C = 2, "C+1" is "2+1" by now and its arithmetic faults are real ones.
  PeldaErtekes = !KonstKifIn && (tPeldaErtekesMelyseg > 0 || VanValtozoVagyHivas(Kif));
  // Must be a named object living to the end of the method, since the nested analyses start inside
  // ZarojelFeldolgozas.
  TPeldaErtekesHatokor hatokor(PeldaErtekes);
  std::string r = ElsoKisbetusSzo(Kif);
  if (!r.empty()) {
    Hibas(Uz(kaNemMegengedettKarsor) + r + ")!");
    return;
  }
  ZarojelFeldolgozas();
  if (!SzintHelyes) return;
  // A wanted value is proved by its type, a wanted reference by its object; reaching the end
  // without it means the text was no valid expression.
  const bool rossz = KifKelle ? KifTipSsz == tsNincs : erAdat == nullptr;
  if (rossz) {
    Hibas(Fmt(Uz(kaSzintaktikailagHibas) + *Fogalom + " (%s)!", EredetiKif));
  } else if (!Hiba.empty()) {
    Ejnye(Fmt(Uz(kaSzintaktikailagHelyes) + *Fogalom + ", de van hiba (%s)!", EredetiKif));
  }
}

void TKifKiert::FutasTorzs() {
  // Kif is EredetiKif still (Ellenorzes set it and only read it since).
  SzemHelyes = true;
  // A text stopped in before had its constants substituted then.
  if (!(Folytatas_ && Folytatas_->Van) && !KonstansBehelyettesites(P, Kif)) {
    Hibas({});
    return;
  }
  if (Lepesek) LepesJel(Kif);
  ZarojelFeldolgozas();
}

// False only when a reference is wanted, its object is found and t is the whole working text.
// Further steps would then replace the name by a value. A shorter piece, such as a bracket's
// content, still needs evaluating.
bool TKifKiert::KellMegVizsgalat(std::string_view t) const {
  return KifKelle || erAdat == nullptr || Kif != t;
}

// Each round handles the group the search delivers: a round bracket after a callable name is a
// call, any other round bracket is a section to evaluate, and a square one goes to IndexZarojel.
// When no group is left, the rest is evaluated as the last section. A failure or an own-function
// call leaves no value behind.
void TKifKiert::ZarojelFeldolgozas() {
  size_t ny = 0, cs = 0;
  TZarojelKereso& zarojelek = Zarojelek();
  bool megvan = false;  // the first group is found already
  if (KifKesleltetve_) {
    // A text stopped in before mostly stops at its next group, another own
    // function's call, unchanged: then it is not copied at all.
    if (Helyes() && (KifKelle || erAdat == nullptr) && zarojelek.Kovetkezo(EredetiKif, ny, cs)) {
      // The search has already moved on to this group, so the loop below must take it over instead
      // of asking for the next one.
      megvan = true;
      const std::string_view i = EredetiKif[ny] == '(' ? ElozoAzonositoResz(EredetiKif, ny) : std::string_view();
      if (HivhatoAzonosito(i) && P.Szubrutinok.IndexOf(i) >= 0) {
        FuggvenyHivas(std::string(i), ny - i.size(), ny, cs);
        if (!Helyes() || !SajatFgvHivas.empty()) {
          KifErt.clear();
          KifTipSsz = tsNincs;
          return;
        }
      }
    }
    // From here on the text will change, so it needs its own copy. ny and cs stay valid because
    // the copy is identical.
    Kif.assign(EredetiKif);
    KifKesleltetve_ = false;
  }
  // Every round removes a group, fails, or stops; the bound only guards
  // against a state the steps exclude.
  size_t korlat = Kif.size() + 16;
  while (Helyes() && SajatFgvHivas.empty() && KellMegVizsgalat(Kif) &&
         (megvan || zarojelek.Kovetkezo(Kif, ny, cs))) {
    megvan = false;
    if (korlat-- == 0) {
      Ejnye(Fmt(B("A zárójelek feldolgozása nem halad (%s)!"), Kif));
      Hibas({});
      break;
    }
    if (Kif[ny] == '(') {
      std::string_view i = ElozoAzonositoResz(Kif, ny);
      if (HivhatoAzonosito(i)) {
        // Taken before the rewrite, because Csere needs the old length along with the new text.
        const size_t hossz = Kif.size();
        // The name is passed as a copy: i is a view into Kif, which the call rewrites or moves
        // away.
        FuggvenyHivas(std::string(i), ny - i.size(), ny, cs);
        // Replaced by its value unless the analysis stops at it.
        if (Helyes() && SajatFgvHivas.empty()) zarojelek.Csere(Kif, hossz);
        if (Lepesek && Helyes()) LepesJel(Kif);
        continue;
      }
      // ny and cs are 0-based. In "2*(3+4)" they are 2 and 6, so t is "3+4"; the write-back below
      // uses the 1-based range 3 to 7, brackets included, and the 7 takes their place.
      std::string t(Kif, ny + 1, cs - ny - 1);
      std::string ert;
      int tip = tsNincs;
      const size_t lepesDb = Lepesek ? Lepesek->Db() : 0;
      if (Lepesek) {
        LepesElo.assign(Kif, 0, ny + 1);
        LepesUto.assign(Kif, cs);
      }
      SzakaszKiertekeles(t, ert, tip);
      if (Lepesek) {
        LepesElo.clear();
        LepesUto.clear();
      }
      if (!Helyes()) break;
      if (tip == tsNincs) {
        Ejnye(Fmt(B("A zárójeles rész (%s) eredménytípusa 0!"), t));
        Hibas({});
        break;
      }
      const size_t hossz = Kif.size();
      EredmenyBeiras(Kif, static_cast<int>(ny) + 1, static_cast<int>(cs) + 1, tip, ert,
                     FiktivValtozo(P, ert) != nullptr);
      zarojelek.Csere(Kif, hossz);
      if (Lepesek) Lepesek->AtirasCsere(Kif, lepesDb);
    } else {
      // A reference may be replaced beyond the bracket: the next search
      // reads the whole text.
      IndexZarojel(ny, cs);
      if (Lepesek && Helyes()) LepesJel(Kif);
    }
  }
  if (!Helyes() || !SajatFgvHivas.empty()) {
    KifErt.clear();
    KifTipSsz = tsNincs;
    return;
  }
  if (KellMegVizsgalat(Kif)) {
    std::string ert;
    int tip = tsNincs;
    SzakaszKiertekeles(Kif, ert, tip);
    if (Helyes()) {
      KifErt = std::move(ert);
      KifTipSsz = tip;
    }
  } else if (!erAdat) {
    Ejnye(Fmt(B("A változóhivatkozás (%s) eredménye nincs meg!"), EredetiKif));
  }
}

// Own functions are looked up first, so one of them hides a standard function of the same name.
// The incoming positions are 0-based, tol and ig are 1-based and inclusive: in "1+ABS(2)" the name
// starts at 2 and the bracket closes at 7, giving 3 and 8.
void TKifKiert::FuggvenyHivas(std::string_view i, size_t azonKezd, size_t nyito, size_t csuko) {
  const int tol = static_cast<int>(azonKezd) + 1;
  const int ig = static_cast<int>(csuko) + 1;
  // Reads through Szoveg() because Kif is still empty when an unchanged text stops at its next
  // call. False means the error is recorded already.
  auto argumentumok = [&](std::vector<std::string>& elemek) {
    bool zv = false;
    std::string uz = ListaFelbontas(Szoveg().substr(nyito + 1, csuko - nyito - 1), false, zv, elemek);
    if (!uz.empty()) Hibas(uz);
    return uz.empty();
  };
  std::vector<std::string> elemek;

  // Turns the list index into the module number; an unknown name has a negative index and so gives
  // no positive k.
  const int k = P.Szubrutinok.IndexOf(i) + 1;
  if (k > 0) {
    if (!VanJoSzubFej(P, k)) {
      Hibas(Fmt(Uz(kaHibasFejsoruFgv), i));
      return;
    }
    const TSzubrutinFejRec& fej = *SzubrutinFej(P, k);
    if (fej.Eljaras) {
      Hibas(Fmt(Uz(kaNemFuggveny), i));
      return;
    }
    // At run time only the split's error matters here; the elements themselves are used by the
    // parameter check.
    if (!argumentumok(elemek)) return;
    if (SzintEll) {
      std::string uz = AktualisParameterEll(P, KodIndex, k, elemek, fej);
      if (!uz.empty()) {
        Hibas(uz);
        return;
      }
      // The check never runs the function: a representative literal of its return type replaces
      // the call, so the surrounding operators can be checked for types.
      const int t = fej.FgvErtTip;
      EredmenyBeiras(Kif, tol, ig, t, t == tsUreshalmaz ? std::string_view("[]") : PeldaErtek(t));
    } else {
      // The call is handed back; the interpreter runs the function and
      // analyses the text again with the result in place of the call.
      SajatFgvHivas.assign(Szoveg().substr(azonKezd, csuko + 1 - azonKezd));
      // Marks the constants as substituted, so the next analysis skips that step and can put off
      // copying the text.
      if (Folytatas_) Folytatas_->Van = true;
      KifTipSsz = tsNincs;
      KifErt.clear();
      // The loop stops here; only the steps display reads Kif afterwards.
      // Not copied yet: the text stopped in is the one given.
      if (KifKesleltetve_) ModKif.clear();
      else if (Lepesek) ModKif = Kif;
      else ModKif = std::move(Kif);
    }
    return;
  }

  if (i == "BILLBE" || i == "JELBE") {
    // At check time a keyboard function becomes an example character, and inside a constant
    // expression it is refused. At run time the run service executes it and its literal goes into
    // the text.
    if (!argumentumok(elemek)) return;
    if (SzintEll) {
      if (KonstKifIn) {
        Hibas(Fmt(Uz(kaFgvIttNemHasznalhato), i));
        return;
      }
      TFgvKornyezet kk{P, SzintEll, KonstKifIn, KodIndex};
      std::string uz = BillKezParameterEll(kk, i == "BILLBE" ? 1 : 2, elemek);
      if (!uz.empty()) {
        Hibas(uz);
        return;
      }
      EredmenyBeiras(Kif, tol, ig, tsKarakter, PeldaErtek(tsKarakter));
    } else {
      // Kif can be read directly here: while it is not yet copied, this method is entered only for
      // names found in Szubrutinok, which were dealt with above.
      std::string hivas(Kif, azonKezd, csuko + 1 - azonKezd);
      if (!P.Futtato || !P.Futtato->BillentyuzetElerheto()) {
        Hibas(Fmt(Uz(kaBillentyuzetNemErheto), hivas));
        return;
      }
      std::string h;
      std::string lit = P.Futtato->BillKezFgvFuttatas(hivas, KodIndex, h);
      if (!h.empty()) {
        Hibas(h);
        return;
      }
      EredmenyBeiras(Kif, tol, ig, tsKarakter, lit);
    }
    return;
  }

  if (StandardFgvNev(i)) {
    if (!argumentumok(elemek)) return;
    TFgvKornyezet kk{P, SzintEll, KonstKifIn, KodIndex};
    std::string ert;
    int tip = tsNincs;
    // The argument list was split only to catch a malformed one. The evaluator receives the whole
    // text and the bracket's 1-based position, not the elements.
    std::string uz = StandardFuggvenyKiertekeles(kk, Kif, i, static_cast<int>(nyito) + 1, ig, ert, tip);
    if (!uz.empty()) {
      Hibas(uz);
      return;
    }
    if (tip == tsNincs) {
      Ejnye(Fmt(B("A standard függvény (%s) eredménytípusa 0!"), i));
      Hibas({});
      return;
    }
    EredmenyBeiras(Kif, tol, ig, tip, ert);
    return;
  }
  Hibas(Fmt(Uz(kaNemletezoFgv), i));
}

// Reduces a piece without brackets, rewriting t in place: plain variables, fictitious variables,
// indexed or field references, then the operators. What remains must be one literal or one
// fictitious variable. The order matters, because the operators need value texts as operands.
void TKifKiert::SzakaszKiertekeles(std::string& t, std::string& ert, int& tip) {
  ert.clear();
  tip = tsNincs;
  if (VanNagyBetuKivul(t)) {
    if (!KonstKifIn) {
      EgyszeruValtozoBehelyettesites(t, KodIndex);
      // The subroutine's own module has been searched by now; the main program's variables follow.
      // With KodIndex 0 they were covered by the first pass.
      if (Helyes() && KodIndex > 0 && KellMegVizsgalat(t)) EgyszeruValtozoBehelyettesites(t, 0);
      if (!Helyes()) return;
    }
    if (KellMegVizsgalat(t)) FiktivValtozoBehelyettesites(t);
    if (!Helyes()) return;
    if (KellMegVizsgalat(t)) ValtozoHivatkozasBehelyettesites(t);
    if (!Helyes()) return;
    if (Lepesek) LepesJel(t);
    if (KellMegVizsgalat(t)) MaradekAzonositoEllenorzes(t);
    if (!Helyes()) return;
  }
  // The wanted object is in erAdat already, so ert and tip stay empty and the name is left as it
  // is.
  if (!KellMegVizsgalat(t)) return;

  std::string uz;
  if (Lepesek) {
    // Shown steps are previews: a warning box would interrupt them.
    const std::function<void(const std::string&)> lepes = [this](const std::string& s) { LepesJel(s); };
    uz = MuveletSzintek(t, nullptr, false, &lepes);
  } else {
    // At check time variables of equal type get the same example literal, so in "1/(A-B)" the
    // divisor becomes 0 though the run may give another value. Such a fault must not fail the
    // check.
    uz = MuveletSzintek(t, &P.Felulet, SzintEll && PeldaErtekes);
  }
  if (!uz.empty()) {
    Hibas(uz);
    return;
  }

  if (TValtozo* f = FiktivValtozo(P, t)) {
    tip = ValtozoTipSsz(*f);
    // Other types, such as arrays and records, have no value text here; their result stays the
    // fictitious variable's name.
    if (KeszTip(tip)) {
      std::string s;
      if (ValtozoErtekSzoveg(f->Ertek(), tip, s)) {
        t = std::move(s);
      } else if (!KifKelle && Kif == t) {
        // An undefined variable is acceptable when only its object is wanted and its name is the
        // whole text.
        erAdat = f->Ertek();
        erAdatTipSsz = tip;
        if (f->Tipus) erAdatTipLeir = f->Tipus->TipusLeiras;
      } else {
        Hibas(Fmt(Uz(kaDefinialatlanValtozo), t));
        return;
      }
    }
    ert = t;
    return;
  }

  TKonstansFelismeres e;
  if (KonstansFelismeres(t, e) > 0) {
    tip = e.Tipus;
    ert = std::move(e.Szoveg);
    return;
  }
  if (!e.Hiba.empty()) {
    Hibas(e.Hiba);
    return;
  }
  size_t poz = 0, hossz = 0;
  // No literal came out, so the analysis fails in any case; the rest only picks the most telling
  // message: a call without its bracket, an unknown name, an unsuitable character, and last the
  // general one.
  for (size_t i = 0; KovetkezoAzonosito(t, i, poz, hossz); i = poz + hossz) {
    std::string_view azon = std::string_view(t).substr(poz, hossz);
    if (P.Szubrutinok.IndexOf(azon) >= 0) {
      Hibas(Uz(kaHianyzoHivasZarojel));
      return;
    }
    if (azon != "E") {
      Hibas(IsmeretlenAzonositoUzenet(azon));
      return;
    }
  }
  bool sztring = false;
  const std::string& ekezetes = Uz(kaEkezetesBetuk);
  for (char c : t) {
    if (c == '\1') sztring = !sztring;
    else if (!sztring && (c == ',' || c == ';' || c == '!' || ekezetes.find(c) != std::string::npos)) {
      Hibas(Fmt(Uz(kaNemMegfeleloKarakter), c));
      return;
    }
  }
  Hibas(Uz(kaSzintaktikailagHibas) + *Fogalom + "!");
}

// Replaces the names of one module's variables by their value texts, from left to right. A module
// number out of range, such as -1 for no module, changes nothing.
void TKifKiert::EgyszeruValtozoBehelyettesites(std::string& t, int modul) {
  if (modul < 0 || modul >= P.ModulDb()) return;
  const TLista<TValtozo>& valtozok = P.ModulValtozok(modul);
  size_t poz = 0, hossz = 0;
  std::string ert;
  for (size_t i = 0; Helyes() && KovetkezoAzonosito(t, i, poz, hossz);) {
    const size_t utana = poz + hossz;
    i = utana;
    // A name after a point is a field: in "R.X" a variable called X must not be put in.
    if (poz > 0 && t[poz - 1] == '.') continue;
    std::string_view azon = std::string_view(t).substr(poz, hossz);
    if (hossz > static_cast<size_t>(kAzonositoMaxHossz) || OperatorVagyE(azon)) continue;
    TValtozo* v = valtozok.Keres(azon);
    if (!v) continue;
    // A subroutine's own variable of any kind hides the main program's.
    if (modul != KodIndex && KodIndex > 0 && P.ModulValtozok(KodIndex).Keres(azon)) continue;
    const int tip = ValtozoTipSsz(*v);
    const bool szogletes = utana < t.size() && t[utana] == '[';
    // Arrays, records and a string with an index, such as "S[2]", stay in the text for
    // ValtozoHivatkozasBehelyettesites.
    if (!SzimplaTipus(tip) && !((tip == tsSztring || tip == tsRovidSztring) && !szogletes)) continue;
    if (!KifKelle && t.size() == hossz && Kif == t) {
      // The whole text is this variable and its object is wanted.
      erAdat = v->Ertek();
      erAdatTipSsz = tip;
      if (v->Tipus) erAdatTipLeir = v->Tipus->TipusLeiras;
      // The return value is ignored because a variable without a value can still be referred to.
      ValtozoErtekSzoveg(erAdat, tip, erAdatSt);
      return;
    }
    if (!ValtozoErtekSzoveg(v->Ertek(), tip, ert)) {
      Hibas(Fmt(Uz(kaDefinialatlanValtozo), v->Azon));
      return;
    }
    // The rewrite can change the length of t, so utana and azon are stale afterwards. The search
    // goes on at the returned 1-based position, converted to 0-based.
    i = static_cast<size_t>(EredmenyBeiras(t, static_cast<int>(poz) + 1, static_cast<int>(utana),
                                           tip == tsRovidSztring ? tsSztring : tip, ert)) - 1;
  }
}

void TKifKiert::FiktivValtozoBehelyettesites(std::string& t) {
  size_t poz = 0, hossz = 0;
  std::string ert;
  for (size_t i = 0; Helyes() && KovetkezoAzonosito(t, i, poz, hossz);) {
    const size_t utana = poz + hossz;
    i = utana;
    TValtozo* f = FiktivValtozo(P, std::string_view(t).substr(poz, hossz));
    if (!f) continue;
    const int tip = ValtozoTipSsz(*f);
    const bool szogletes = utana < t.size() && t[utana] == '[';
    if (!SzimplaTipus(tip) && !((tip == tsSztring || tip == tsRovidSztring) && !szogletes)) continue;
    // Ellenorzes answers a text that is just a fictitious name before any substitution, so meeting
    // one here is reported as an internal inconsistency.
    if (!KifKelle && t.size() == hossz && Kif == t) {
      Ejnye(Fmt(B("A kifejezés (%s) egyetlen fiktív változó azonosítója!"), t));
      continue;
    }
    if (!ValtozoErtekSzoveg(f->Ertek(), tip, ert)) {
      Hibas(Fmt(Uz(kaDefinialatlanValtozo), f->Azon));
      return;
    }
    i = static_cast<size_t>(EredmenyBeiras(t, static_cast<int>(poz) + 1, static_cast<int>(utana),
                                           tip == tsRovidSztring ? tsSztring : tip, ert)) - 1;
  }
  // A bracket left here follows no function name (such as ")X(" after a
  // call): the text is no expression.
  if (Helyes() && VanKerekZarojelKivul(t)) Hibas(Fmt(Uz(kaSzintaktikailagHibas) + *Fogalom + " (%s)!", EredetiKif));
}

// Judges only the first name left that is neither an operator word nor E, then returns. Variables
// that could be replaced are gone by now, so an unknown name is an error.
void TKifKiert::MaradekAzonositoEllenorzes(std::string_view t) {
  size_t poz = 0, hossz = 0;
  for (size_t i = 0; KovetkezoAzonosito(t, i, poz, hossz); i = poz + hossz) {
    std::string_view azon = t.substr(poz, hossz);
    if (OperatorVagyE(azon)) continue;
    if (TValtozo* f = FiktivValtozo(P, azon)) {
      // Alone, the fictitious variable is a valid result; with anything beside it, an array or
      // record would be an operand, which is refused.
      if (t.size() != hossz) {
        const int tip = ValtozoTipSsz(*f);
        if (tip == tsTomb || tip == tsRekord) Hibas(Uz(kaTombRekordHivatkozas));
        else Ejnye(Fmt(B("A kifejezésben %d típussorszámú fiktív változó szerepel!"), tip));
      }
    } else if (TValtozo* v = ValtozoKeresObj(P, azon, KodIndex)) {
      // Variables of other types raise no message here and are left to the steps that follow.
      const int tip = ValtozoTipSsz(*v);
      if (tip == tsSzovFajl || tip == tsTipFajl) Hibas(Uz(kaFajlvaltozoEleje) + std::string(azon) + Uz(kaFajlvaltozoVege));
    } else {
      Hibas(IsmeretlenAzonositoUzenet(azon));
    }
    return;
  }
}

// Runs only when no message was recorded. A value result carries its text and type; a reference
// result takes its text, type and description from erAdat.
void TKifKiert::EredmenyRekordKitoltes() {
  TKifEredmenyRek& r = KifEredmenyRek;
  r.erEgyValtHiv = EgyValtHivKif;
  r.erFiktValt = FiktValt;
  r.erSajatFgvHivas = SajatFgvHivas;
  r.erModKif = std::move(ModKif);  // the analyser is done with it; it can be as long as the text
  r.erAdat = erAdat;
  if (KifKelle) {
    r.erErt = KifErt;
    r.erTipSsz = KifTipSsz;
    if (KeszTip(KifTipSsz)) r.erTipLeir = TipusNev(KifTipSsz);
    return;
  }
  // A reference that stopped at a call has no object yet, so type 0 and an empty text go out with
  // the call.
  if (!SajatFgvHivas.empty()) {
    if (SzintEll) Ejnye(Fmt(B("Szintaktikai ellenőrzéskor sajátfüggvény-hívás (%s)!"), SajatFgvHivas));
    r.erErt.clear();
    r.erTipSsz = 0;
    return;
  }
  if (!erAdat) {
    Ejnye(Fmt(B("A változóhivatkozásnak (%s) nincs adata!"), EredetiKif));
  } else {
    r.erErt = erAdat->AdatSt();
  }
  r.erTipSsz = erAdatTipSsz;
  // A single character of a string has no object of its own: for "S[3]" erAdat is the whole string
  // and erKarInd must carry the 3.
  const bool sztringben = erAdat && erAdat->Fajta() == TAdatFajta::Sztring;
  if (erAdatTipSsz == tsSztringElem || (erAdatTipSsz == tsKarakter && sztringben)) {
    r.erKarInd = karInd;
  } else if (erAdat && erAdatTipSsz != tsRovidSztring && AdatTipSsz(erAdat) != erAdatTipSsz) {
    Ejnye(Fmt(Uz(kaElteroTipusok), AdatTipSsz(erAdat), erAdatTipSsz));
  }
  r.erTipLeir = TipusFeloldas(P, erAdatTipLeir);
}
