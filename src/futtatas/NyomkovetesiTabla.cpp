/*
 * Records a run step by step and turns the record into CSV, HTML or tab-separated text. Elotte
 * starts a fresh table at a run's first step, and Utana passes finished statements to
 * SorHozzaadas, which compares the display text of the marked variables with the last one seen.
 * The marks, the last texts and the cells of a row share one index, so changing the marks empties
 * the table. The three exports all format the grid built by Cellak.
 */
#include "futtatas/NyomkovetesiTabla.h"

#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "futtatas/Futtato.h"
#include "nyelv/USeged.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {

// Quotes only where needed: a"b becomes "a""b", while plain text passes unchanged.
std::string CsvMezo(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string k = "\"";
  for (char c : s) {
    if (c == '"') k += '"';
    k += c;
  }
  return k + '"';
}

std::string HtmlSzoveg(const std::string& s) {
  std::string k;
  for (char c : s) {
    switch (c) {
      case '&': k += "&amp;"; break;
      case '<': k += "&lt;"; break;
      case '>': k += "&gt;"; break;
      case '"': k += "&quot;"; break;
      case '\'': k += "&#39;"; break;
      default: k += c;
    }
  }
  return k;
}

std::string KorlatUzenet(size_t korlat) {
  return "A nyomkövetési tábla elérte a " + std::to_string(korlat) +
         " soros korlátot, további sorok nem kerülnek bele.";
}

}  // namespace

// Looked up by name at each call, so the answer follows the current order of the subroutines.
// Module 0 is the main program, hence list index 2 is module 3.
int TNyomkovetesiTabla::ModulIndex(const TJeloltValtozo& j) const {
  if (j.Szubrutin.empty()) return 0;
  const int k = p_.Program.Szubrutinok.IndexOf(j.Szubrutin);
  return k < 0 ? -1 : k + 1;
}

bool TNyomkovetesiTabla::Jelolt(int modul, std::string_view nev) const {
  for (const auto& j : jeloltek_)
    if (ModulIndex(j) == modul && AzonosKulcs(j.Nev, nev)) return true;
  return false;
}

bool TNyomkovetesiTabla::Jeloles(int modul, std::string_view nev) {
  // The range test comes first because the subroutine's name is read at modul - 1 below.
  if (modul < 0 || modul >= p_.ModulDb() || Jelolt(modul, nev)) return false;
  jeloltek_.push_back({modul, std::string(nev), modul > 0 ? p_.Program.Szubrutinok.Kulcs(modul - 1) : std::string()});
  Torles();
  return true;
}

void TNyomkovetesiTabla::JelolesTorles(int modul, std::string_view nev) {
  for (size_t i = 0; i < jeloltek_.size(); ++i) {
    if (ModulIndex(jeloltek_[i]) == modul && AzonosKulcs(jeloltek_[i].Nev, nev)) {
      // Jeloles refuses duplicates, so there is at most one match and the loop can stop after the
      // erase.
      jeloltek_.erase(jeloltek_.begin() + static_cast<std::ptrdiff_t>(i));
      Torles();
      return;
    }
  }
}

void TNyomkovetesiTabla::Torles() {
  sorok_.clear();
  // Keeps one entry per mark, as UjFutas writes to it by index. The marks and the row limit
  // survive clearing.
  utolso_.assign(jeloltek_.size(), std::string());
  lepes_ = 0;
  korlatElerve_ = false;
}

// A vanished subroutine or variable gives an empty text instead of an error, so a stale mark is
// harmless to the row.
std::string TNyomkovetesiTabla::ErtekSzoveg(const TProgram& p, const TJeloltValtozo& j) const {
  const int m = ModulIndex(j);
  if (m < 0 || m >= p.ModulDb()) return {};
  const TValtozo* v = p.Modulok[m].Valtozok.Keres(j.Nev);
  if (!v) return {};
  return MegjelenitoSzoveg(AdatToStr(v->Ertek(), 3));
}

void TNyomkovetesiTabla::UjFutas(const TProjekt& p) {
  Torles();
  // These starting texts are the baseline: the first row shows only what the first statement
  // changed.
  for (size_t i = 0; i < jeloltek_.size(); ++i) utolso_[i] = ErtekSzoveg(p.Program, jeloltek_[i]);
}

void TNyomkovetesiTabla::SorHozzaadas(const TProjekt& p, int modul, int ut) {
  if (korlatElerve_ || modul < 0 || modul >= p.ModulDb()) return;
  // With a limit of 3, the fourth call adds the note as a fourth entry and sets the flag; later
  // calls return above.
  if (sorok_.size() >= korlat_) {
    korlatElerve_ = true;
    TNyomkovetesiSor m;
    m.Megjegyzes = KorlatUzenet(korlat_);
    sorok_.push_back(std::move(m));
    return;
  }
  const TModulProgram& m = p.Program.Modulok[modul];
  const TModulForras& forras = p.Forras.Modulok[modul];
  const TUtasitas* u = ut >= 0 && ut < m.Utasitasok.Count() ? m.Utasitasok.Obj(ut) : nullptr;
  // Leaves before the counter moves, so step numbers stay without gaps.
  if (!u) return;
  TNyomkovetesiSor s;
  s.Lepes = ++lepes_;
  s.Modul = p.ModulNev(modul);
  s.Sor = u->Sor + 1;
  if (u->Sor >= 0 && u->Sor < static_cast<int>(forras.Kod.size())) {
    const std::string& kod = forras.Kod[u->Sor];
    // Drops the indentation. A blank line gives npos, which substr would reject with an exception.
    const size_t eleje = kod.find_first_not_of(" \t");
    s.Utasitas = eleje == std::string::npos ? std::string() : kod.substr(eleje);
  }
  s.Ertekek.resize(jeloltek_.size());
  utolso_.resize(jeloltek_.size());
  for (size_t i = 0; i < jeloltek_.size(); ++i) {
    std::string e = ErtekSzoveg(p.Program, jeloltek_[i]);
    // Compares texts, not assignments: storing 5 over 5 leaves the cell empty, and so does a
    // change to an empty text.
    if (e != utolso_[i]) {
      s.Ertekek[i] = e;
      utolso_[i] = std::move(e);
    }
  }
  sorok_.push_back(std::move(s));
}

void TNyomkovetesiTabla::Elotte(TFuttato& f) {
  // The first dispatcher call of a run.
  if (f.LepesDb == 1) UjFutas(f.P);
}

void TNyomkovetesiTabla::Utana(TFuttato& f, int modul, int ut, bool hibas) {
  // A failed statement gets no row and no step number.
  if (jeloltek_.empty() || hibas || korlatElerve_) return;
  if (UtasitasBefejezodott(f, modul, ut)) SorHozzaadas(f.P, modul, ut);
}

std::vector<std::string> TNyomkovetesiTabla::Fejlec(const TProjekt&) const {
  std::vector<std::string> f = {"Lépés", "Modul", "Sor", "Utasítás"};
  for (const auto& j : jeloltek_) {
    std::string nev = BelsoToUtf8(j.Nev);
    f.push_back(j.Szubrutin.empty() ? nev : BelsoToUtf8(j.Szubrutin) + ":" + nev);
  }
  return f;
}

std::vector<std::vector<std::string>> TNyomkovetesiTabla::Cellak(const TProjekt& p) const {
  std::vector<std::vector<std::string>> t;
  t.reserve(sorok_.size() + 1);
  t.push_back(Fejlec(p));
  for (const auto& s : sorok_) {
    if (!s.Megjegyzes.empty()) {
      t.push_back({s.Megjegyzes});
      continue;
    }
    // The order of these four cells must match the captions in Fejlec, with the variables after
    // them.
    std::vector<std::string> c = {std::to_string(s.Lepes), s.Modul, std::to_string(s.Sor), s.Utasitas};
    c.insert(c.end(), s.Ertekek.begin(), s.Ertekek.end());
    t.push_back(std::move(c));
  }
  return t;
}

std::string TNyomkovetesiTabla::Csv(const TProjekt& p) const {
  std::string k;
  for (const auto& sor : Cellak(p)) {
    for (size_t i = 0; i < sor.size(); ++i) {
      if (i) k += ',';
      k += CsvMezo(sor[i]);
    }
    k += "\r\n";
  }
  return k;
}

std::string TNyomkovetesiTabla::Html(const TProjekt& p) const {
  const auto cellak = Cellak(p);
  // Cellak puts the header in first, so front() exists even with no rows.
  const size_t oszlopok = cellak.front().size();
  std::string k =
      "<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Nyomkövetési tábla</title>\n</head>\n<body>\n<table border=\"1\">\n";
  for (size_t r = 0; r < cellak.size(); ++r) {
    const char* cella = r == 0 ? "th" : "td";
    k += "<tr>";
    // The header has at least four cells, so a single-cell row is a note; with two marks it spans
    // 6 columns.
    if (r > 0 && cellak[r].size() == 1 && oszlopok > 1) {
      k += "<td colspan=\"" + std::to_string(oszlopok) + "\">" + HtmlSzoveg(cellak[r][0]) + "</td>";
    } else {
      for (const auto& c : cellak[r]) k += std::string("<") + cella + ">" + HtmlSzoveg(c) + "</" + cella + ">";
    }
    k += "</tr>\n";
  }
  return k + "</table>\n</body>\n</html>\n";
}

std::string TNyomkovetesiTabla::Szoveg(const TProjekt& p) const {
  std::string k;
  for (const auto& sor : Cellak(p)) {
    for (size_t i = 0; i < sor.size(); ++i) {
      if (i) k += '\t';
      k += sor[i];
    }
    k += '\n';
  }
  return k;
}

// Splits at the first colon; without one the name is sought in the main program. On failure j is
// left untouched.
std::string JeloltValtozoFeloldas(const TProjekt& p, std::string_view leiras, TJeloltValtozo& j) {
  std::string_view modulNev, nev = leiras;
  const size_t kettospont = leiras.find(':');
  int modul = 0;
  if (kettospont != std::string_view::npos) {
    modulNev = leiras.substr(0, kettospont);
    nev = leiras.substr(kettospont + 1);
    modul = -1;
    for (int m = 0; m < p.ModulDb(); ++m)
      if (AzonosKulcs(Utf8ToBelso(p.ModulNev(m)), Utf8ToBelso(modulNev))) modul = m;
    if (modul < 0) return "Nincs ilyen modul (" + std::string(modulNev) + ").";
  }
  const std::string belso = Utf8ToBelso(nev);
  const TValtozo* v = p.Program.Modulok[modul].Valtozok.Keres(belso);
  if (belso.empty() || !v) return "Nincs ilyen változó (" + std::string(leiras) + ").";
  j.Modul = modul;
  // Takes the spelling of the declaration, not the one typed in leiras.
  j.Nev = v->Azon;
  return {};
}
