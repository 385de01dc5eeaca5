#include "cli/Parancssor.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "cli/CliFelulet.h"
#include "felulet/Beallitas.h"
#include "felulet/Uzenetek.h"
#include "projekt/Projekt.h"
#include "projekt/ProjektFajl.h"

namespace {

std::optional<double> Masodpercek(const std::string& s) {
  double v = 0;
  auto [vege, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || vege != s.data() + s.size() || !std::isfinite(v) || v <= 0) return std::nullopt;
  return v;
}

}  // namespace

const char* HasznalatSzoveg() {
  return "Használat:\n"
         "  brevio-cli check PROJEKT.txt [--settings FÁJL.dta] [--debug-log FÁJL]\n"
         "  brevio-cli run   PROJEKT.txt [--settings FÁJL.dta] [--debug-log FÁJL]\n"
         "                   [--screen FÁJL] [--time-limit MÁSODPERC]\n";
}

std::string ParancssorElemzes(const std::vector<std::string>& args, TCliOpciok& o) {
  o = TCliOpciok();
  if (args.empty()) return "Hiányzik a parancs (check vagy run).";
  if (args[0] == "-h" || args[0] == "--help") {
    o.Sugo = true;
    return {};
  }
  if (args[0] == "check") o.Parancs = TCliParancs::Check;
  else if (args[0] == "run") o.Parancs = TCliParancs::Run;
  else return "Ismeretlen parancs (" + args[0] + ").";

  bool vanProjekt = false, vanIdo = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() < 2 || a[0] != '-') {
      if (vanProjekt) return "Felesleges argumentum (" + a + ").";
      o.Projekt = a;
      vanProjekt = true;
      continue;
    }
    size_t egyenlo = a.find('=');
    std::string nev = a.substr(0, egyenlo);
    std::string* cel = nullptr;
    bool csakRun = false;
    if (nev == "--settings") cel = &o.Beallitasok;
    else if (nev == "--debug-log") cel = &o.DebugLog;
    else if (nev == "--screen") { cel = &o.Kepernyo; csakRun = true; }
    else if (nev == "--time-limit") csakRun = true;
    else return "Ismeretlen kapcsoló (" + nev + ").";
    if (csakRun && o.Parancs != TCliParancs::Run)
      return "A(z) " + nev + " kapcsoló csak a run paranccsal használható.";
    std::string ertek;
    if (egyenlo != std::string::npos) {
      ertek = a.substr(egyenlo + 1);
    } else {
      if (i + 1 >= args.size()) return "Hiányzik a(z) " + nev + " kapcsoló értéke.";
      ertek = args[++i];
    }
    if (ertek.empty()) return "Üres a(z) " + nev + " kapcsoló értéke.";
    if (cel) {
      if (!cel->empty()) return "A(z) " + nev + " kapcsoló többször szerepel.";
      *cel = ertek;
    } else {
      if (vanIdo) return "A(z) " + nev + " kapcsoló többször szerepel.";
      o.IdoKorlat = Masodpercek(ertek);
      if (!o.IdoKorlat) return "Hibás időkorlát (" + ertek + ").";
      vanIdo = true;
    }
  }
  if (!vanProjekt) return "Hiányzik a projektfájl.";
  return {};
}

std::string ProjektOsszegzes(const TProjekt& p) {
  auto sorok = [](int n) { return std::to_string(n) + " sor"; };
  std::string s = "Projekt: " + p.AktProjekt + "\n";
  s += "Konstansok: " + sorok(static_cast<int>(p.KonstansSzoveg.size())) + "\n";
  s += "Típusok: " + sorok(static_cast<int>(p.TipusSzoveg.size())) + "\n";
  for (int m = 0; m < p.ModulDb(); ++m) {
    const TTablazat& t = p.Modulok[m].Tablazat;
    int valtozok = 0;
    for (int r = 1; r < t.RowCount(); ++r)
      if (!t.UresSor(r)) ++valtozok;
    s += p.ModulNev(m) + ": " + std::to_string(valtozok) + " táblázatsor, " +
         std::to_string(p.Modulok[m].Kod.size()) + " kódsor\n";
  }
  return s;
}

int CliFo(const std::vector<std::string>& args, std::FILE* ki, std::FILE* hiba) {
  TCliOpciok o;
  std::string hasznalatHiba = ParancssorElemzes(args, o);
  if (o.Sugo) {
    std::fputs(HasznalatSzoveg(), ki);
    return kKilepesRendben;
  }
  if (!hasznalatHiba.empty()) {
    std::fprintf(hiba, "brevio-cli: %s\n%s", hasznalatHiba.c_str(), HasznalatSzoveg());
    return kKilepesMegnyitas;
  }

  TCliFelulet felulet(hiba);
  TBelsoHibaCel belsoHibak(felulet);
  TBeallRec beall;
  if (!o.Beallitasok.empty() && !BeallitasOlvasas(o.Beallitasok, &felulet, beall)) return kKilepesMegnyitas;

  TProjekt p(felulet, beall);
  std::error_code ec;
  std::string mappa = std::filesystem::current_path(ec).string();
  if (!ec && !mappa.empty() && mappa.back() != '/') mappa += '/';
  p.AktDir = p.ExeDir = ec ? std::string() : mappa;
  p.DebugFajl = o.DebugLog;
  if (!Megnyitas(p, o.Projekt)) return kKilepesMegnyitas;

  // The check and the run come here; until then both report what was read.
  std::fputs(ProjektOsszegzes(p).c_str(), ki);
  std::fflush(ki);
  return kKilepesRendben;
}
