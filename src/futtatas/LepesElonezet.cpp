#include "futtatas/LepesElonezet.h"

#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "futtatas/Futtato.h"
#include "futtatas/SzubrutinHivas.h"
#include "futtatas/Verem.h"
#include "kifejezes/Operandus.h"
#include "kifejezes/UKifKiert.h"
#include "kifejezes/ValtozoHivatkozas.h"
#include "nyelv/Azonosito.h"
#include "nyelv/SorElokeszites.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {

// What an evaluation may change besides its result: the run's random
// generator (RANDOM draws), the fictitious variables it makes, and the
// keyboard functions, which would wait for a key. While previewing, the
// analyser's run is this stand-in: RANDOM draws from a copy of the run's
// generator (the preview shows the number the step will draw, and the run's
// sequence does not move), there is no fast path, and the keyboard functions
// are refused with the analyser's own message. Everything is put back
// afterwards.
class TElonezetVedelem final : public TFuttatoSzolgaltatas {
 public:
  explicit TElonezetVedelem(TProjekt& p)
      : p_(p), fiktivDb_(p.Program.FValtHiv.Count()), futtato_(p.Program.Futtato) {
    if (futtato_) veletlen_ = futtato_->Veletlen();
    p_.Program.Futtato = this;
  }
  ~TElonezetVedelem() override {
    p_.Program.FValtHiv.Csonkit(fiktivDb_);
    p_.Program.Futtato = futtato_;
  }
  TElonezetVedelem(const TElonezetVedelem&) = delete;
  TElonezetVedelem& operator=(const TElonezetVedelem&) = delete;

  bool BillentyuzetElerheto() const override { return false; }
  std::string BillKezFgvFuttatas(std::string_view hivas, int, std::string& hiba) override {
    // Unreachable: the analyser asks BillentyuzetElerheto first.
    Ejnye(Fmt(B("A billentyűzetfüggvény (%s) nem futtatható!"), hivas));
    hiba = std::string(hivas);
    return {};
  }
  TVeletlen& Veletlen() override { return veletlen_; }

 private:
  TProjekt& p_;
  TVeletlen veletlen_;
  int fiktivDb_;
  TFuttatoSzolgaltatas* futtato_;
};

// The innermost call (the bracket group the analyser stopped at and the name
// before it) replaced by a result literal, as the interpreter does it.
bool HivasHelyere(std::string& kif, std::string_view ert, int tip) {
  size_t kezd = 0, veg = 0;
  if (!LegbelsoZarojelesResz(kif, kezd, veg) || kif[kezd] != '(') return false;
  const std::string_view nev = ElozoAzonositoResz(kif, kezd);
  if (nev.empty()) return false;
  EredmenyBeiras(kif, static_cast<int>(kezd - nev.size()) + 1, static_cast<int>(veg) + 1, tip, ert);
  return true;
}

// Evaluates kif until a result, a message or an own-function call; hivasUzenet
// says what happens at a call (its %s is the call text).
void Kiertekeles(TProjekt& p, std::string kif, int modul, TKifLepesek& l, const std::string& hivasUzenet) {
  TKifEredmenyRek er;
  std::string hiba = KifKiertLepesekkel(p.Program, kif, er, modul, l);
  if (!hiba.empty()) {
    l.Hiba(hiba);
  } else if (!er.erSajatFgvHivas.empty()) {
    l.Hivas(Fmt(hivasUzenet, er.erSajatFgvHivas));
  } else {
    l.Atiras(er.erErt);
  }
}

const std::string& KovetkezoHivas() {
  static const std::string s = B("%s hívása következik: a függvény lefutása után folytatódik a kiértékelés.");
  return s;
}

// Which of a statement's records are evaluated for a value, in order.
std::vector<TKifRek*> ErtekRekordok(TProjekt& p, int modul, TUtasitas& u) {
  std::vector<TKifRek*> v;
  if (auto* e = Mint<TErtekadoUtasitas>(&u)) {
    if (!e->RekordErtekadas) v.push_back(&e->KifRek);
  } else if (Ez<TBeolvasoUtasitas>(&u)) {
    // references only
  } else if (auto* h = Mint<TEljarasHivasUtasitas>(&u)) {
    for (auto& r : h->AktPar) {
      std::string hiba;
      if (!EgyValtozoHivatkozas(p.Program, r.Kifejezes, modul, hiba)) v.push_back(&r);
    }
  } else {
    KifRekekBejarasa(u, [&](TKifRek& r) { v.push_back(&r); });
  }
  return v;
}

// A for loop past its first step: the loop variable steps, then the test.
void ForFolytatas(TProjekt& p, int modul, TForUtasitas& u, std::vector<TKifLepesSor>& eredmeny) {
  if (!u.cv) return;
  const std::string azon = u.cv->Azon;
  const std::string leptetes = u.Novekvo ? azon + "+" + u.le : azon + u.le;
  TKifLepesSor lep;
  lep.Kifejezes = MegjelenitoSzoveg(leptetes);
  TKifEredmenyRek er;
  std::string hiba = KifKiertLepesekkel(p.Program, leptetes, er, modul, lep.Lepesek);
  if (!hiba.empty()) lep.Lepesek.Hiba(hiba);
  else lep.Lepesek.Atiras(er.erErt);
  eredmeny.push_back(std::move(lep));
  if (!hiba.empty()) return;

  TKifLepesSor felt;
  felt.Kifejezes = MegjelenitoSzoveg(u.FeltRek.Kifejezes);
  felt.Lepesek.Atiras(u.FeltRek.Kifejezes);
  Kiertekeles(p, er.erErt + (u.Novekvo ? "<=" : ">=") + u.ve, modul, felt.Lepesek, KovetkezoHivas());
  eredmeny.push_back(std::move(felt));
}

}  // namespace

std::vector<TKifLepesSor> AktUtasitasKifLepesei(TFuttato& f) {
  std::vector<TKifLepesSor> eredmeny;
  TUtasitas* u = f.Fut ? f.AktUtasitas() : nullptr;
  if (!u) return eredmeny;
  TProjekt& p = f.P;
  const int modul = f.AktUtKodIndex;
  TElonezetVedelem vedelem(p);

  const bool friss = u->ElsoVegrehajtas;
  if (auto* fo = Mint<TForUtasitas>(u); fo && !friss && fo->AktIndex > 3 && !fo->Indul) {
    ForFolytatas(p, modul, *fo, eredmeny);
    return eredmeny;
  }

  // A function result waits for this statement's expression in progress.
  const TVeremElem* teteje = f.Verem ? f.Verem->Teteje() : nullptr;
  std::string varoErt;
  int varoTip = 0;
  bool varo = !friss && teteje && teteje->HivoKodIndex == modul && teteje->HivoUtIndex == f.AktUtIndex &&
              SajatFgvEredmeny(f, varoErt, varoTip);

  // Under recursion the statement's own records may hold what an inner
  // activation left; the record in progress is the one the call saved.
  const std::vector<TKifRek*> rekordok = ErtekRekordok(p, modul, *u);
  size_t varoIndex = rekordok.size();
  if (varo)
    for (size_t i = 0; i < rekordok.size() && varoIndex == rekordok.size(); ++i)
      if (rekordok[i]->Kifejezes == teteje->SFgvRec.KifRek.Kifejezes) varoIndex = i;
  if (varoIndex == rekordok.size()) varo = false;

  for (size_t i = 0; i < rekordok.size(); ++i) {
    TKifRek* r = rekordok[i];
    TKifLepesSor sor;
    sor.Kifejezes = MegjelenitoSzoveg(r->Kifejezes);
    const bool kesz = varo ? i < varoIndex : !friss && r->Kiertekelt;
    if (kesz) {
      sor.Lepesek.Atiras(r->Kifejezes);
      sor.Lepesek.Atiras(r->KifejezesErt);
    } else if (varo && i == varoIndex) {
      // Where the interpreter resumes: the text saved at the call, the
      // result in place of the call.
      std::string kif = teteje->SFgvRec.KifRek.AktKifejezes;
      sor.Lepesek.Atiras(kif);
      static const std::string eredmenye = B("%s eredménye: %s");
      sor.Lepesek.Hivas(Fmt(eredmenye, teteje->SFgvRec.SajatFgvHivas, varoErt));
      if (HivasHelyere(kif, varoErt, varoTip)) Kiertekeles(p, kif, modul, sor.Lepesek, KovetkezoHivas());
    } else {
      const bool folyamatban = !friss && !varo && r->SajatFgvDb > 0 && !r->ElsoKiertekeles;
      Kiertekeles(p, folyamatban ? r->AktKifejezes : r->Kifejezes, modul, sor.Lepesek, KovetkezoHivas());
    }
    const bool megallt = !sor.Lepesek.Sorok().empty() && sor.Lepesek.Sorok().back().Fajta != TKifLepesFajta::Atiras;
    eredmeny.push_back(std::move(sor));
    // Nothing after a stop is evaluated by the next step.
    if (megallt) break;
  }
  return eredmeny;
}

TKifLepesSor KijeloltKifLepesei(TFuttato& f, int modul, std::string_view kifUtf8) {
  TKifLepesSor sor;
  TProjekt& p = f.P;
  TElokeszitettSor e = ForrasKodSorElokeszites(kifUtf8, false, false, true, p.Program.Beall.Behuzas);
  sor.Kifejezes = MegjelenitoSzoveg(e.Sor);
  if (!e.Hiba.empty()) {
    sor.Lepesek.Hiba(e.Hiba);
    return sor;
  }
  if (!f.Fut || modul < 0 || modul >= p.ModulDb()) {
    sor.Lepesek.Hiba(B("A kifejezés lépései csak megállított futás közben láthatók!"));
    return sor;
  }
  TElonezetVedelem vedelem(p);
  // First as the check sees it, so a text that is no expression gets the
  // check's message rather than a run-time one.
  TKifEredmenyRek er;
  std::string hiba = KifKiertFuttatas(p.Program, e.Sor, false, true, er, modul, true);
  if (!hiba.empty()) {
    sor.Lepesek.Atiras(e.Sor);
    sor.Lepesek.Hiba(hiba);
    return sor;
  }
  // An own function is not run for display: it may change variables, read
  // input or write output, and its activation would have to be undone. Its
  // steps end at the call with this explanation.
  static const std::string nemFut =
      B("%s: a saját függvényt a megjelenítés kedvéért nem futtatjuk (változókat módosíthat, adatot kérhet be).");
  Kiertekeles(p, e.Sor, modul, sor.Lepesek, nemFut);
  return sor;
}
