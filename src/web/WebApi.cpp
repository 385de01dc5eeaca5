// The core's operations for the browser version, called by the worker
// (web/src/worker.ts) through the module's ccall. One project and one run
// live here, as in one IDE window. Results that are more than a number come
// back as JSON texts, valid until the next call.
//
// The data files of a run live in the in-memory folder kMappa, which the
// page can fill and read (upload, download).
#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/NevUtkozes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "felulet/Beallitas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "kifejezes/KifLepesek.h"
#include "futtatas/FigyeloFa.h"
#include "futtatas/Futtato.h"
#include "futtatas/HivasiVeremKep.h"
#include "futtatas/LepesElonezet.h"
#include "futtatas/Verem.h"
#include "futtatas/UCrt.h"
#include "projekt/Projekt.h"
#include "projekt/ProjektFajl.h"
#include "struktogram/Folyamatabra.h"
#include "struktogram/Struktogram.h"
#include "struktogram/StruktogramSvg.h"
#include "utasitas/Utasitas.h"
#include "web/WebFelulet.h"

namespace {

constexpr const char* kMappa = "/projekt/";

struct TAllapot {
  TWebFelulet Felulet;
  std::unique_ptr<TProjekt> P;
  std::unique_ptr<TFuttato> F;
  std::string Valasz;  // the last JSON or text answer
};

TAllapot& A() {
  static TAllapot a;
  if (!a.P) {
    a.P = std::make_unique<TProjekt>(a.Felulet);
    a.P->Program.AktDir = a.P->ExeDir = kMappa;
  }
  return a;
}

TFuttato& Futtato() {
  TAllapot& a = A();
  if (!a.F) {
    a.F = std::make_unique<TFuttato>(*a.P);
    // As in brevio-cli: nothing waits on the worker's slice, so a native call
    // is not given up for its length (a stop still ends it).
    a.F->NativTurelem = std::chrono::hours(24 * 365);
  }
  return *a.F;
}

void Json(std::string& ki, std::string_view s) {
  ki += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': ki += "\\\""; break;
      case '\\': ki += "\\\\"; break;
      case '\n': ki += "\\n"; break;
      case '\r': ki += "\\r"; break;
      case '\t': ki += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          ki += buf;
        } else {
          ki += static_cast<char>(c);
        }
    }
  }
  ki += '"';
}

void JsonLista(std::string& ki, const std::vector<std::string>& l) {
  ki += '[';
  for (size_t i = 0; i < l.size(); ++i) {
    if (i) ki += ',';
    Json(ki, l[i]);
  }
  ki += ']';
}

// Splits at sep (the last piece may be empty).
std::vector<std::string> Darabol(std::string_view s, char sep) {
  std::vector<std::string> v;
  size_t a = 0;
  for (;;) {
    const size_t b = s.find(sep, a);
    v.emplace_back(s.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a));
    if (b == std::string_view::npos) return v;
    a = b + 1;
  }
}

const char* Valasz(std::string s) {
  A().Valasz = std::move(s);
  return A().Valasz.c_str();
}

// The run is given up before the project changes under it.
void FutasElengedese() {
  TAllapot& a = A();
  if (a.F && a.F->Fut) a.F->FutasBefejezes(false);
}

}  // namespace

extern "C" {

// Opens the project file at ut (in the module's file system); 1 on success.
// Failures are said by a message box.
EMSCRIPTEN_KEEPALIVE int bw_megnyitas(const char* ut) {
  FutasElengedese();
  A().F.reset();
  return Megnyitas(*A().P, ut) ? 1 : 0;
}

// Saves the project into the file at ut; 1 on success.
EMSCRIPTEN_KEEPALIVE int bw_mentes(const char* ut) { return MentesMaskent(*A().P, ut) ? 1 : 0; }

// The source as JSON: {nev, kodolas, konstansok, tipusok, modulok: [{nev,
// tablazat: [[funkció, azonosító, típus, jelleg]...], kod}]}.
EMSCRIPTEN_KEEPALIVE const char* bw_forras() {
  const TProjekt& p = *A().P;
  const TForras& f = p.Forras;
  std::string ki = "{\"nev\":";
  Json(ki, f.AktProjekt);
  ki += ",\"kodolas\":";
  ki += f.Kodolas == TKodolas::Cp1250 ? "\"cp1250\"" : f.Kodolas == TKodolas::Utf8 ? "\"utf8\"" : "\"utf8bom\"";
  ki += ",\"konstansok\":";
  JsonLista(ki, f.KonstansSzoveg);
  ki += ",\"tipusok\":";
  JsonLista(ki, f.TipusSzoveg);
  ki += ",\"modulok\":[";
  for (int m = 0; m < f.ModulDb(); ++m) {
    if (m) ki += ',';
    ki += "{\"nev\":";
    Json(ki, p.ModulNev(m));
    ki += ",\"tablazat\":[";
    const TTablazat& t = f.Modulok[m].Tablazat;
    bool elso = true;
    // Row 0 is the header, the last row is always empty.
    for (int r = 1; r + 1 < t.RowCount(); ++r) {
      if (!elso) ki += ',';
      elso = false;
      JsonLista(ki, {t.Cella(r, toFunkcio), t.Cella(r, toAzonosito), t.Cella(r, toTipus), t.Cella(r, toJelleg)});
    }
    ki += "],\"kod\":";
    JsonLista(ki, f.Modulok[m].Kod);
    ki += '}';
  }
  ki += "]}";
  return Valasz(std::move(ki));
}

// Replaces the source by the one the page holds. The text is records
// separated by \x1e, each starting with its kind: "P" name \x1f encoding
// ("cp1250", "utf8" or "utf8bom"), "K" the constants, "T" the types (lines joined by
// \n), "M" a module's name (the first is the main program), "R" a table row
// of the last module (four cells joined by \x1f), "C" its code lines.
EMSCRIPTEN_KEEPALIVE void bw_forras_beallitas(const char* szoveg) {
  FutasElengedese();
  TProjekt& p = *A().P;
  TForras f;
  f.Modulok.clear();
  std::vector<std::string> szubrutinok;
  for (const std::string& r : Darabol(szoveg, '\x1e')) {
    if (r.empty()) continue;
    const std::string_view t = std::string_view(r).substr(1);
    switch (r[0]) {
      case 'P': {
        const auto d = Darabol(t, '\x1f');
        f.AktProjekt = d[0].empty() ? "Projekt1" : d[0];
        const std::string k = d.size() > 1 ? d[1] : std::string();
        f.Kodolas = k == "utf8" ? TKodolas::Utf8 : k == "utf8bom" ? TKodolas::Utf8Bom : TKodolas::Cp1250;
        break;
      }
      case 'K': f.KonstansSzoveg = Darabol(t, '\n'); break;
      case 'T': f.TipusSzoveg = Darabol(t, '\n'); break;
      case 'M':
        if (!f.Modulok.empty()) szubrutinok.emplace_back(t);
        f.Modulok.emplace_back();
        break;
      case 'R': {
        if (f.Modulok.empty()) break;
        auto d = Darabol(t, '\x1f');
        d.resize(4);
        TTablazat& tb = f.Modulok.back().Tablazat;
        tb.Sorok.insert(tb.Sorok.end() - 1, TTablazat::TSor{d[0], d[1], d[2], d[3], ""});
        break;
      }
      case 'C':
        if (!f.Modulok.empty()) f.Modulok.back().Kod = Darabol(t, '\n');
        break;
      default: break;
    }
  }
  if (f.Modulok.empty()) f.Modulok.emplace_back();
  const std::string nev = f.AktProjekt;
  p.ProjektKezdes();
  p.ForrasAtvetel(std::move(f), szubrutinok);
  p.Forras.AktProjekt = nev;
  A().F.reset();
}

// "Szintaktikai ellenőrzés": {helyes, eredmeny, attekintes, hibak: [{hol,
// modul, sor, szoveg, figy}]}; hol is "konstansok", "tipusok", "tablazat" or
// "kod"; lines are 0-based, table rows 1-based as the grid counts them.
EMSCRIPTEN_KEEPALIVE const char* bw_ellenorzes() {
  FutasElengedese();
  TProjekt& p = *A().P;
  std::optional<TSzintEllEredmeny> eredmeny;
  SzintaktikaiEllenorzes(p, false, &eredmeny);
  std::string ki = "{\"helyes\":";
  ki += p.Program.VoltSzintHiba ? "false" : "true";
  ki += ",\"eredmeny\":";
  Json(ki, eredmeny ? MegjelenitoSzoveg(eredmeny->Szoveg) : std::string());
  ki += ",\"attekintes\":";
  Json(ki, p.Program.VoltSzintHiba ? MegjelenitoSzoveg(HibaAttekintes(p)) : std::string());
  ki += ",\"hibak\":[";
  bool elso = true;
  auto bejegyzes = [&](const char* hol, int m, size_t sor, const std::string& sz, bool figy) {
    if (sz.empty()) return;
    if (!elso) ki += ',';
    elso = false;
    ki += "{\"hol\":\"";
    ki += hol;
    ki += "\",\"modul\":" + std::to_string(m) + ",\"sor\":" + std::to_string(sor) + ",\"szoveg\":";
    Json(ki, MegjelenitoSzoveg(sz));
    ki += figy ? ",\"figy\":true}" : ",\"figy\":false}";
  };
  for (size_t i = 0; i < p.Program.KonstHibak.size(); ++i) bejegyzes("konstansok", 0, i, p.Program.KonstHibak[i], false);
  for (size_t i = 0; i < p.Program.TipusHibak.size(); ++i) bejegyzes("tipusok", 0, i, p.Program.TipusHibak[i], false);
  for (int m = 0; m < p.ModulDb(); ++m) {
    const TModulProgram& mod = p.Program.Modulok[m];
    for (size_t i = 1; i < mod.ValtHibak.size(); ++i) bejegyzes("tablazat", m, i, mod.ValtHibak[i], false);
    for (size_t i = 0; i < std::max(mod.UtHibak.size(), mod.UtUzenetek.size()); ++i) {
      const bool hiba = i < mod.UtHibak.size() && !mod.UtHibak[i].empty();
      if (hiba) bejegyzes("kod", m, i, mod.UtHibak[i], false);
      else if (i < mod.UtUzenetek.size()) bejegyzes("kod", m, i, mod.UtUzenetek[i], true);
    }
  }
  ki += "]}";
  return Valasz(std::move(ki));
}

// Starts a run (F9 with lepesenkent 0, F8 with 1), or goes on as F9 / F8 do
// during one. 1 when the page should now drive bw_szelet.
EMSCRIPTEN_KEEPALIVE int bw_futtatas(int lepesenkent) {
  TFuttato& f = Futtato();
  A().Felulet.Leallitas = false;
  if (lepesenkent) {
    f.LepesenkentiFuttatas();
    return 0;
  }
  return f.Futtatas() ? 1 : 0;
}

// One slice of a continuous run of at most ms milliseconds: 0 the run ended,
// 1 it switched to step mode, 2 the slice is over and the run goes on.
EMSCRIPTEN_KEEPALIVE int bw_szelet(int ms) {
  TFuttato& f = Futtato();
  if (!f.Fut) return 0;
  if (A().Felulet.LeallitasKerve()) f.FutasLeallitas();
  const auto m = f.FutasSzelet(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms));
  return m == TMegallas::Befejezodott ? 0 : m == TMegallas::Lepesenkent ? 1 : 2;
}

// "Futás leállítása".
EMSCRIPTEN_KEEPALIVE void bw_leallitas() {
  A().Felulet.Leallitas = true;
  if (A().F && A().F->Fut) A().F->FutasLeallitas();
}

// "Hibakiemelések törlése" after a run that ended by an error or a stop.
EMSCRIPTEN_KEEPALIVE void bw_hibak_torlese() {
  if (A().F) A().F->FutasiHibaTorles();
}

// {fut, lepesenkent, modul, sor, vege, hiba, hibaModul, hibaSor, lepesek}:
// the current statement's module and 0-based code line (-1 when none).
EMSCRIPTEN_KEEPALIVE const char* bw_allapot() {
  TAllapot& a = A();
  std::string ki = "{";
  if (!a.F) return Valasz("{\"fut\":false,\"lepesenkent\":false,\"modul\":-1,\"sor\":-1,\"vege\":0,\"hiba\":\"\"}");
  const TFuttato& f = *a.F;
  int sor = -1;
  if (const TUtasitas* u = f.AktUtasitas()) sor = u->Sor;
  int hibaSor = -1;
  if (f.FutHibaKodIndex >= 0 && f.FutHibaKodIndex < a.P->ModulDb()) {
    const auto& l = a.P->Program.Modulok[f.FutHibaKodIndex].Utasitasok;
    if (f.FutHibaUtIndex >= 0 && f.FutHibaUtIndex < l.Count() && l.Obj(f.FutHibaUtIndex))
      hibaSor = l.Obj(f.FutHibaUtIndex)->Sor;
  }
  ki += "\"fut\":" + std::string(f.Fut ? "true" : "false");
  ki += ",\"lepesenkent\":" + std::string(f.LepesenkentFut ? "true" : "false");
  ki += ",\"modul\":" + std::to_string(f.Fut ? f.AktUtKodIndex : -1);
  ki += ",\"sor\":" + std::to_string(f.Fut ? sor : -1);
  ki += ",\"vege\":" + std::to_string(static_cast<int>(f.Vege));
  ki += ",\"hibaModul\":" + std::to_string(f.FutHibaKodIndex) + ",\"hibaSor\":" + std::to_string(hibaSor);
  ki += ",\"lepesek\":" + std::to_string(f.LepesDb);
  ki += ",\"hiba\":";
  Json(ki, MegjelenitoSzoveg(f.FutasiHiba));
  ki += '}';
  return Valasz(std::move(ki));
}

// The variables' watch tree: [[depth, text], ...] in depth-first order.
EMSCRIPTEN_KEEPALIVE const char* bw_valtozok() {
  TFigyeloFa fa;
  ValtFaKeszit(*A().P, fa);
  std::string ki = "[";
  for (int i = 0; i < fa.Count(); ++i) {
    if (i) ki += ',';
    ki += '[' + std::to_string(fa.Szint(i)) + ',';
    Json(ki, fa.Szoveg(i));
    ki += ']';
  }
  ki += ']';
  return Valasz(std::move(ki));
}

// Toggles the breakpoint on code line sor of module m: 1 set, 0 cleared, -1
// no statement begins there (or the project is not checked).
EMSCRIPTEN_KEEPALIVE int bw_torespont(int m, int sor) {
  const std::optional<bool> v = A().P->TorespontValtas(m, sor);
  return v ? (*v ? 1 : 0) : -1;
}

// The structogram (abra 0) or the flowchart (1) of module m as SVG, the
// current statement lit.
EMSCRIPTEN_KEEPALIVE const char* bw_abra(int m, int abra) {
  TAllapot& a = A();
  const TStruktogram s = StruktogramEpites(*a.P, m);
  const TElrendezes e = abra ? FolyamatabraElrendezes(s, SvgMertek()) : StruktogramElrendezes(s, SvgMertek());
  int sor = -1;
  if (a.F && a.F->Fut && a.F->LepesenkentFut && a.F->AktUtKodIndex == m)
    if (const TUtasitas* u = a.F->AktUtasitas()) sor = u->Sor;
  return Valasz(StruktogramSvg(e, a.P->ModulNev(m), m, sor));
}

// "Hívási verem" of a paused step-mode run: [{modul, nev, sor, parameterek}]
// from the innermost call outward (sor 0-based, -1 unknown); [] otherwise.
EMSCRIPTEN_KEEPALIVE const char* bw_hivasi_verem() {
  TAllapot& a = A();
  std::string ki = "[";
  if (a.F && a.F->Fut && a.F->LepesenkentFut) {
    bool elso = true;
    for (const THivasAdat& h : HivasiVeremAdatai(*a.F)) {
      if (!elso) ki += ',';
      elso = false;
      ki += "{\"modul\":" + std::to_string(h.Modul) + ",\"sor\":" + std::to_string(h.Sor) + ",\"nev\":";
      Json(ki, h.ModulNev);
      ki += ",\"parameterek\":";
      Json(ki, h.Parameterek);
      ki += '}';
    }
  }
  ki += ']';
  return Valasz(std::move(ki));
}

}  // extern "C"

namespace {

// [{kif, lepesek: [[fajta, szoveg]...]}] with fajta 0 a rewrite, 1 an
// own-function call, 2 the message that ended the evaluation.
void KifLepesekJson(std::string& ki, const std::vector<TKifLepesSor>& sorok) {
  ki += '[';
  bool elso = true;
  for (const TKifLepesSor& k : sorok) {
    if (k.Lepesek.Sorok().empty()) continue;
    if (!elso) ki += ',';
    elso = false;
    ki += "{\"kif\":";
    Json(ki, k.Kifejezes);
    ki += ",\"lepesek\":[";
    const auto& l = k.Lepesek.Sorok();
    for (size_t i = 0; i < l.size(); ++i) {
      if (i) ki += ',';
      ki += '[' + std::to_string(static_cast<int>(l[i].Fajta)) + ',';
      Json(ki, l[i].Szoveg);
      ki += ']';
    }
    ki += "]}";
  }
  ki += ']';
}

}  // namespace

extern "C" {

// "Kifejezés lépései" of a paused step-mode run: {cim, kifejezesek} with the
// title "MODUL, n. sor: statement" and how the next step evaluates each
// expression of the current statement; {cim: "", kifejezesek: []} otherwise.
EMSCRIPTEN_KEEPALIVE const char* bw_kif_lepesek() {
  TAllapot& a = A();
  const TUtasitas* u = a.F && a.F->Fut && a.F->LepesenkentFut ? a.F->AktUtasitas() : nullptr;
  if (!u) return Valasz("{\"cim\":\"\",\"kifejezesek\":[]}");
  TFuttato& f = *a.F;
  std::string cim = a.P->ModulNev(f.AktUtKodIndex) + ", " + std::to_string(u->Sor + 1) + ". sor";
  const auto& kod = a.P->Forras.Modulok[f.AktUtKodIndex].Kod;
  if (u->Sor >= 0 && u->Sor < static_cast<int>(kod.size())) {
    const std::string& s = kod[u->Sor];
    const size_t e = s.find_first_not_of(" \t"), v = s.find_last_not_of(" \t\r");
    if (e != std::string::npos) cim += ": " + s.substr(e, v - e + 1);
  }
  const auto sorok = AktUtasitasKifLepesei(f);
  if (sorok.empty()) cim += "\n(nincs kiértékelendő kifejezés)";
  std::string ki = "{\"cim\":";
  Json(ki, cim);
  ki += ",\"kifejezesek\":";
  KifLepesekJson(ki, sorok);
  ki += '}';
  return Valasz(std::move(ki));
}

// The steps of an expression selected in module m's code, with the current
// values: {cim, kifejezesek} as above.
EMSCRIPTEN_KEEPALIVE const char* bw_kif_kijelolt(int m, const char* kif) {
  TAllapot& a = A();
  if (m < 0 || m >= a.P->ModulDb()) return Valasz("{\"cim\":\"\",\"kifejezesek\":[]}");
  std::string ki = "{\"cim\":";
  Json(ki, "Kijelölt kifejezés (" + a.P->ModulNev(m) + ")");
  ki += ",\"kifejezesek\":";
  KifLepesekJson(ki, {KijeloltKifLepesei(Futtato(), m, kif)});
  ki += '}';
  return Valasz(std::move(ki));
}

// The checks of a new subroutine's identifier (UTF-8), as the desktop's
// identifier dialog makes them against the project the worker holds: "" when
// it may be taken, otherwise the message.
EMSCRIPTEN_KEEPALIVE const char* bw_szubrutin_azonosito(const char* azon) {
  std::string hiba;
  if (DeklaraltAzonositoEll(A().P->Program, Utf8ToBelso(azon), true, 4, 0, hiba)) hiba.clear();
  else if (hiba.empty()) hiba = "Hibás azonosító!";
  else hiba = MegjelenitoSzoveg(hiba);
  return Valasz(std::move(hiba));
}

// The settings the browser version honours, as the desktop's "Beállítások"
// stores them: "Behúzás" (1-4), "Tizedesjegyek száma" (1-16), the normal
// form of reals, "Veremmélység" (1-25). Values out of range are left as they were.
EMSCRIPTEN_KEEPALIVE void bw_beallitasok(int behuzas, int tizJegyek, int normalalak, int veremMelyseg) {
  TBeallRec& b = A().P->Program.Beall;
  if (behuzas >= 1 && behuzas <= 4) b.Behuzas = behuzas;
  if (tizJegyek >= 1 && tizJegyek <= 16) b.TizJegyek = tizJegyek;
  b.JeloloNegyzetek[jnNormalalak - 1] = normalalak != 0;
  if (veremMelyseg >= 1 && veremMelyseg <= TVerem::kMaxMelyseg) b.VeremMelyseg = veremMelyseg;
}

// The 40 rows of the character screen, each 80 characters and "\n".
EMSCRIPTEN_KEEPALIVE const char* bw_kepernyo_szoveg() { return Valasz(Futtato().Kepernyo->SzovegUtf8()); }

}  // extern "C"
