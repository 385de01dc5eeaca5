/*
 * Builds a trace table of a run: a row for each statement that finishes without a fault, holding
 * the marked variables' values where they changed, and renders it as CSV, HTML or tab-separated
 * text. Elotte takes the starting values at a run's first step, then Utana appends rows through
 * SorHozzaadas, which compares each value with the last one in utolso_. That list runs parallel to
 * jeloltek_, so a change of marks clears the recorded rows too. Rows keep indices into shared
 * tables of module names and statement texts. At the row or byte limit a single note row closes
 * the table until the next clearing.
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

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the inner
// quotes: a"b becomes "a""b".
std::string CsvMezo(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string k = "\"";
  for (char c : s) {
    if (c == '"') k += '"';
    k += c;
  }
  return k + '"';
}

// Replaces in one pass over the source, so the ampersands of the entities it writes are not
// escaped again.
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

std::string BajtKorlatUzenet(size_t korlat) {
  // Whole megabytes only: 2097152 is told as 2 MB, 1500000 as plain bytes.
  const bool mb = korlat >= (size_t{1} << 20) && korlat % (size_t{1} << 20) == 0;
  return "A nyomkövetési tábla elérte a " + (mb ? std::to_string(korlat >> 20) + " MB-os" : std::to_string(korlat) + " bájtos") +
         " méretkorlátot, további sorok nem kerülnek bele.";
}

// What a row costs besides its texts: its own fields and one cell per column.
constexpr size_t kSorAlapBajt = sizeof(TNyomkovetesiSor) + 16;

// Lets the lookups that return a reference answer an index out of range without referring to a
// temporary.
const std::string kUres;

}  // namespace

// Resolves the mark by its subroutine's name at each call rather than by the stored Modul, so it
// follows a subroutine whose position changes. Module 0 has no subroutine name; subroutine k is
// module k + 1, and -1 means the name is no longer found.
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
  if (modul < 0 || modul >= p_.ModulDb() || Jelolt(modul, nev)) return false;
  jeloltek_.push_back({modul, std::string(nev), modul > 0 ? p_.Program.Szubrutinok.Kulcs(modul - 1) : std::string()});
  // Rows already recorded have no cell for the new column, so they are dropped.
  Torles();
  return true;
}

void TNyomkovetesiTabla::JelolesTorles(int modul, std::string_view nev) {
  for (size_t i = 0; i < jeloltek_.size(); ++i) {
    if (ModulIndex(jeloltek_[i]) == modul && AzonosKulcs(jeloltek_[i].Nev, nev)) {
      jeloltek_.erase(jeloltek_.begin() + static_cast<std::ptrdiff_t>(i));
      Torles();
      return;
    }
  }
}

// Empties the rows together with the tables they index, but keeps the marks; utolso_ gets one
// empty text per mark.
void TNyomkovetesiTabla::Torles() {
  sorok_.clear();
  sorok_.shrink_to_fit();
  modulNevek_.clear();
  utasitasok_.clear();
  utasitasIndex_.clear();
  bajtok_ = 0;
  utolso_.assign(jeloltek_.size(), std::string());
  lepes_ = 0;
  korlatElerve_ = false;
}

const std::string& TNyomkovetesiTabla::Modul(const TNyomkovetesiSor& s) const {
  return s.Modul >= 0 && s.Modul < static_cast<int>(modulNevek_.size()) ? modulNevek_[static_cast<size_t>(s.Modul)]
                                                                        : kUres;
}

const std::string& TNyomkovetesiTabla::Utasitas(const TNyomkovetesiSor& s) const {
  return s.Utasitas < utasitasok_.size() ? utasitasok_[s.Utasitas] : kUres;
}

unsigned TNyomkovetesiTabla::UtasitasIndex(const TProjekt& p, int modul, int sor) {
  const long long kulcs = (static_cast<long long>(modul) << 32) | static_cast<unsigned>(sor);
  // The index is promised before the text exists, so each new key must push exactly one text
  // below, even an empty one, or later indices would shift.
  auto [it, uj] = utasitasIndex_.try_emplace(kulcs, static_cast<unsigned>(utasitasok_.size()));
  if (uj) {
    const auto& kod = p.Forras.Modulok[modul].Kod;
    std::string szoveg;
    if (sor >= 0 && sor < static_cast<int>(kod.size())) {
      const size_t eleje = kod[sor].find_first_not_of(" \t");
      if (eleje != std::string::npos) szoveg = kod[sor].substr(eleje);
    }
    utasitasok_.push_back(std::move(szoveg));
  }
  return it->second;
}

void TNyomkovetesiTabla::Lezaras(std::string megjegyzes) {
  korlatElerve_ = true;
  TNyomkovetesiSor m;
  // The size is counted before the text is moved away.
  bajtok_ += kSorAlapBajt + megjegyzes.size();
  m.Megjegyzes = std::move(megjegyzes);
  sorok_.push_back(std::move(m));
}

std::string TNyomkovetesiTabla::ErtekSzoveg(const TProgram& p, const TJeloltValtozo& j) const {
  const int m = ModulIndex(j);
  if (m < 0 || m >= p.ModulDb()) return {};
  const TValtozo* v = p.Modulok[m].Valtozok.Keres(j.Nev);
  if (!v) return {};
  return MegjelenitoSzoveg(AdatToStr(v->Ertek(), 3));
}

void TNyomkovetesiTabla::UjFutas(const TProjekt& p) {
  // Must come before the values are read: it sizes utolso_ and would wipe them afterwards. A
  // variable that starts as "0" then shows nothing until it differs from "0".
  Torles();
  for (size_t i = 0; i < jeloltek_.size(); ++i) utolso_[i] = ErtekSzoveg(p.Program, jeloltek_[i]);
}

void TNyomkovetesiTabla::SorHozzaadas(const TProjekt& p, int modul, int ut) {
  if (korlatElerve_ || modul < 0 || modul >= p.ModulDb()) return;
  // The note comes on top of the limit: with a limit of 100, 100 statement rows are followed by
  // the note as row 101.
  if (sorok_.size() >= korlat_) {
    Lezaras(KorlatUzenet(korlat_));
    return;
  }
  const TModulProgram& m = p.Program.Modulok[modul];
  const TUtasitas* u = ut >= 0 && ut < m.Utasitasok.Count() ? m.Utasitasok.Obj(ut) : nullptr;
  if (!u) return;
  TNyomkovetesiSor s;
  s.Modul = modul;
  if (modulNevek_.size() <= static_cast<size_t>(modul)) modulNevek_.resize(static_cast<size_t>(modul) + 1);
  if (modulNevek_[static_cast<size_t>(modul)].empty()) modulNevek_[static_cast<size_t>(modul)] = p.ModulNev(modul);
  // The statement's line counts from zero, as the source index does; the table shows it from one.
  s.Sor = u->Sor + 1;
  s.Utasitas = UtasitasIndex(p, modul, u->Sor);
  const size_t n = jeloltek_.size();
  // The shared module name and statement text are charged to every row, though each is stored
  // once, so the sum errs upwards for them.
  size_t bajt = kSorAlapBajt + n * sizeof(std::string) + Modul(s).size() + Utasitas(s).size();
  s.Ertekek.resize(n);
  utolso_.resize(n);
  std::vector<char> valtozott(n, 0);
  for (size_t i = 0; i < n; ++i) {
    std::string e = ErtekSzoveg(p.Program, jeloltek_[i]);
    // An unchanged value leaves its cell empty and costs no text bytes.
    if (e != utolso_[i]) {
      bajt += e.size();
      s.Ertekek[i] = std::move(e);
      valtozott[i] = 1;
    }
  }
  // The note must still fit: the table never grows past its byte limit.
  if (bajtok_ + bajt + kSorAlapBajt + 128 > bajtKorlat_) {
    Lezaras(BajtKorlatUzenet(bajtKorlat_));
    return;
  }
  for (size_t i = 0; i < n; ++i)
    if (valtozott[i]) utolso_[i] = s.Ertekek[i];
  // Numbered only once the row has passed both limits, so the numbers run without gaps.
  s.Lepes = ++lepes_;
  bajtok_ += bajt;
  sorok_.push_back(std::move(s));
}

void TNyomkovetesiTabla::Elotte(TFuttato& f) {
  // The first dispatcher call of a run.
  if (f.LepesDb == 1) UjFutas(f.P);
}

void TNyomkovetesiTabla::Utana(TFuttato& f, int modul, int ut, bool hibas) {
  if (jeloltek_.empty() || hibas || korlatElerve_) return;
  // A statement may still be under way after a dispatcher call; it gets its row only when it is
  // finished.
  if (UtasitasBefejezodott(f, modul, ut)) SorHozzaadas(f.P, modul, ut);
}

// The first four titles and the order of the marks must match the cells CellaSor makes.
std::vector<std::string> TNyomkovetesiTabla::Fejlec(const TProjekt&) const {
  std::vector<std::string> f = {"Lépés", "Modul", "Sor", "Utasítás"};
  for (const auto& j : jeloltek_) {
    std::string nev = BelsoToUtf8(j.Nev);
    f.push_back(j.Szubrutin.empty() ? nev : BelsoToUtf8(j.Szubrutin) + ":" + nev);
  }
  return f;
}

std::vector<std::string> TNyomkovetesiTabla::CellaSor(const TNyomkovetesiSor& s) const {
  // The note is a row of one cell, by which Html recognises it.
  if (!s.Megjegyzes.empty()) return {s.Megjegyzes};
  std::vector<std::string> c = {std::to_string(s.Lepes), Modul(s), std::to_string(s.Sor), Utasitas(s)};
  c.insert(c.end(), s.Ertekek.begin(), s.Ertekek.end());
  return c;
}

std::vector<std::vector<std::string>> TNyomkovetesiTabla::Cellak(const TProjekt& p) const {
  std::vector<std::vector<std::string>> t;
  t.reserve(sorok_.size() + 1);
  t.push_back(Fejlec(p));
  for (const auto& s : sorok_) t.push_back(CellaSor(s));
  return t;
}

// Hands over one line at a time from a reused buffer, so ir must use or copy the text before it
// returns. A false from ir stops the writing and is passed on.
bool TNyomkovetesiTabla::CsvIras(const TProjekt& p, const std::function<bool(std::string_view)>& ir) const {
  std::string k;
  auto sorIras = [&](const std::vector<std::string>& sor) {
    k.clear();
    for (size_t i = 0; i < sor.size(); ++i) {
      if (i) k += ',';
      k += CsvMezo(sor[i]);
    }
    k += "\r\n";
    return ir(k);
  };
  if (!sorIras(Fejlec(p))) return false;
  for (const auto& s : sorok_)
    if (!sorIras(CellaSor(s))) return false;
  return true;
}

std::string TNyomkovetesiTabla::Csv(const TProjekt& p) const {
  std::string k;
  CsvIras(p, [&](std::string_view d) {
    k += d;
    return true;
  });
  return k;
}

std::string TNyomkovetesiTabla::Html(const TProjekt& p) const {
  const auto cellak = Cellak(p);
  const size_t oszlopok = cellak.front().size();
  std::string k =
      "<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Nyomkövetési tábla</title>\n</head>\n<body>\n<table border=\"1\">\n";
  for (size_t r = 0; r < cellak.size(); ++r) {
    const char* cella = r == 0 ? "th" : "td";
    k += "<tr>";
    // The note spans the whole width: with two marked variables the header has six columns, so
    // colspan is 6.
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

// Takes "name" for module 0 or "module:name" for another; returns an empty text on success, else
// the message, leaving j untouched.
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
  // Stores the name as the variable itself holds it, not as it was typed.
  j.Nev = v->Azon;
  return {};
}
