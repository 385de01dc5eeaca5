/*
 * Builds the grading report as one string, from the page head to the closing tags. The section
 * functions append to that string in page order: results table, success rate per test, bar chart,
 * then the details of what failed. They only read the evaluation, and they pair the results of a
 * project with the tests of the assignment by index, so both lists must have the same length and
 * order. Text from projects, tests and messages goes through H before it reaches the markup.
 */
#include "cli/HtmlJelentes.h"

#include <cmath>

#include "cli/ErtekelesJelentes.h"
#include "cli/KotegJson.h"

namespace {

// A diff shows at most this many lines of each output.
constexpr size_t kDiffSorok = 400;

// Text for the page: valid UTF-8, the XML specials escaped, and control
// characters (not allowed in XML) shown as U+FFFD.
std::string H(const std::string& s) {
  // The cast matters: where char is signed, the bytes of an accented letter are negative and would
  // count as control characters. Newline and tab stay; a carriage return is replaced like the
  // other controls.
  std::string r;
  for (char c : JavitottUtf8(s)) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') r += "\xEF\xBF\xBD";
        else r += c;
    }
  }
  return r;
}

const char* AllapotSzoveg(TTesztAllapot a) {
  switch (a) {
    case TTesztAllapot::Jo: return "jó";
    case TTesztAllapot::Rossz: return "rossz kimenet";
    case TTesztAllapot::FutasiHiba: return "futási hiba";
    case TTesztAllapot::Idokorlat: return "időkorlát";
    case TTesztAllapot::NemFutott: return "nem futott";
  }
  return "";
}

// Rounds to a whole percent: 2 of 3 gives 67. With no projects the answer is 0, which avoids
// dividing by zero.
std::string Szazalek(int db, size_t ossz) {
  return ossz == 0 ? std::string("0") : std::to_string(static_cast<int>(std::lround(100.0 * db / static_cast<double>(ossz))));
}

// Goes into the page unescaped, so it must stay free of < and &, or the page is no longer
// well-formed XML. Eredmenytabla uses TesztAllapotKulcs as the class of a cell, so a td colour
// applies only where its name equals such a key.
const char* kStilus = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.5em; } h2 { font-size: 1.2em; margin-top: 1.6em; } h3 { font-size: 1em; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #bbb; padding: 0.25em 0.6em; text-align: left; }
th { background: #eee; }
td.jo { background: #d9f2d9; } td.rossz_kimenet { background: #f8d7d7; }
td.futasi_hiba { background: #f9e2c4; } td.idokorlat { background: #f3e7a6; } td.nem_futott { background: #eee; color: #777; }
td.szam { text-align: right; }
.sav { display: inline-block; height: 0.8em; background: #4a78c2; vertical-align: middle; }
pre.diff { background: #f7f7f7; border: 1px solid #ccc; padding: 0.4em; overflow-x: auto; }
pre.diff span { display: block; }
span.elvart { background: #fdd; } span.kapott { background: #dfd; }
.megj { color: #555; font-size: 0.9em; }
)";

void Eredmenytabla(const TErtekeles& e, std::string& s) {
  const TFeladat& f = e.Feladat;
  s += "<h2>Eredmények</h2>\n<table>\n<tr><th>Projekt</th><th>Ellenőrzés</th>";
  for (const auto& t : f.Tesztek) s += "<th>" + H(t.Nev) + (t.Rejtett ? " (rejtett)" : "") + "</th>";
  s += "<th>Pont</th></tr>\n";
  for (const auto& p : e.Projektek) {
    s += "<tr><td>" + H(p.Ellenorzes.Projekt) + "</td><td>" + H(EllenorzesSzoveg(p)) + "</td>";
    // The header cells come from the assignment and these from the project, so a missing result
    // would shift the rest of the row to the left.
    for (const auto& t : p.Tesztek)
      s += std::string("<td class=\"") + TesztAllapotKulcs(t.Allapot) + "\">" + AllapotSzoveg(t.Allapot) + "</td>";
    s += "<td class=\"szam\">" + PontSzoveg(p.Pont) + " / " + PontSzoveg(f.MaxPont()) + "</td></tr>\n";
  }
  s += "</table>\n";
}

void Atmenesiarany(const TErtekeles& e, std::string& s) {
  s += "<h2>Tesztek sikeressége</h2>\n<table>\n<tr><th>Teszt</th><th>Pont</th><th>Sikeres</th><th></th></tr>\n";
  for (size_t i = 0; i < e.Feladat.Tesztek.size(); ++i) {
    int db = 0;
    // Each comparison adds 1 or 0. The index is not checked, so every project needs a result for
    // every test, including projects whose tests did not run.
    for (const auto& p : e.Projektek) db += p.Tesztek[i].Allapot == TTesztAllapot::Jo;
    // The same number is printed as the percentage and used as the bar's width in pixels, so a
    // full bar is 100 pixels long.
    const std::string sz = Szazalek(db, e.Projektek.size());
    s += "<tr><td>" + H(e.Feladat.Tesztek[i].Nev) + "</td><td class=\"szam\">" + PontSzoveg(e.Feladat.Tesztek[i].Pont) +
         "</td><td class=\"szam\">" + std::to_string(db) + " / " + std::to_string(e.Projektek.size()) + " (" + sz +
         "%)</td><td><span class=\"sav\" style=\"width: " + sz + "px\"></span></td></tr>\n";
  }
  s += "</table>\n";
}

void Oszlopdiagram(const TErtekeles& e, std::string& s) {
  const double max = e.Feladat.MaxPont();
  // Row height, then the width kept for the names, then the length of a full bar. A further 80 is
  // added for the points, which makes the drawing 700 wide; three projects make it 3 * 22 + 10 =
  // 76 high.
  const int sor = 22, bal = 220, szeles = 400;
  const int magas = static_cast<int>(e.Projektek.size()) * sor + 10;
  s += "<h2>Pontszámok</h2>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(bal + szeles + 80) +
       "\" height=\"" + std::to_string(magas) + "\" role=\"img\" aria-label=\"A projektek pontszámai\">\n";
  for (size_t i = 0; i < e.Projektek.size(); ++i) {
    const auto& p = e.Projektek[i];
    const int y = static_cast<int>(i) * sor + 5;
    // The bar is proportional to the points: 7 of 10 gives 280 of the 400. When the whole
    // assignment is worth 0 points the bar stays empty instead of dividing by zero.
    const int w = max > 0 ? static_cast<int>(std::lround(szeles * p.Pont / max)) : 0;
    s += "<text x=\"" + std::to_string(bal - 8) + "\" y=\"" + std::to_string(y + 15) +
         "\" text-anchor=\"end\" font-size=\"13\">" + H(p.Ellenorzes.Projekt) + "</text>";
    s += "<rect x=\"" + std::to_string(bal) + "\" y=\"" + std::to_string(y + 2) + "\" width=\"" + std::to_string(szeles) +
         "\" height=\"16\" fill=\"#eee\"/>";
    // Drawn after the grey full-length bar, because later SVG elements cover earlier ones.
    s += "<rect x=\"" + std::to_string(bal) + "\" y=\"" + std::to_string(y + 2) + "\" width=\"" + std::to_string(w) +
         "\" height=\"16\" fill=\"#4a78c2\"/>";
    s += "<text x=\"" + std::to_string(bal + szeles + 8) + "\" y=\"" + std::to_string(y + 15) + "\" font-size=\"13\">" +
         PontSzoveg(p.Pont) + " / " + PontSzoveg(max) + "</text>\n";
  }
  s += "</svg>\n";
}

void Diff(const std::string& elvart, const TTesztEredmeny& t, std::string& s) {
  bool csonka = false;
  const auto sorok = SorDiff(elvart, t.Kimenet, kDiffSorok, &csonka);
  s += "<pre class=\"diff\">";
  for (const TDiffSor& d : sorok) {
    const char* osztaly = d.Tipus == TDiffSor::Elvart ? "elvart" : d.Tipus == TDiffSor::Kapott ? "kapott" : "azonos";
    // Each mark is two characters wide, so the texts stay aligned. No newline is added after a
    // line, since the style sheet shows every span as a block.
    const char* jel = d.Tipus == TDiffSor::Elvart ? "- " : d.Tipus == TDiffSor::Kapott ? "+ " : "  ";
    s += std::string("<span class=\"") + osztaly + "\">" + jel + H(d.Szoveg) + "</span>";
  }
  s += "</pre>\n";
  // The note is needed in two cases: the diff was cut, or the program wrote more bytes than were
  // kept in Kimenet.
  if (csonka || t.KimenetBajt > static_cast<long long>(t.Kimenet.size()))
    s += "<p class=\"megj\">A kimenetnek csak az eleje látszik.</p>\n";
}

void Reszletek(const TErtekeles& e, std::string& s) {
  s += "<h2>Hibás tesztek</h2>\n<p class=\"megj\">A különbségben „-” jelöli az elvárt, „+” a program kimenetének "
       "sorait.</p>\n";
  bool volt = false;
  for (const auto& p : e.Projektek) {
    const std::string kulcs = EllenorzesKulcs(p);
    // A project that did not pass the check gets only its errors; the continue below skips its
    // tests, which would add nothing but noise.
    if (kulcs != "helyes") {
      volt = true;
      s += "<h3>" + H(p.Ellenorzes.Projekt) + ": " + H(EllenorzesSzoveg(p)) + "</h3>\n<p>" + H(p.Ellenorzes.Uzenet) + "</p>\n";
      // Entries without a module are left out: EllenorzesEredmeny records errors of constants and
      // types that way, and the sentence needs a module and a line.
      for (const TCliHiba& h : p.Ellenorzes.HibaLista)
        if (!h.Modul.empty())
          s += "<p class=\"megj\">" + H(h.Modul) + ", " + std::to_string(h.Sor) + ". sor: " + H(h.Uzenet) + "</p>\n";
      continue;
    }
    for (size_t i = 0; i < p.Tesztek.size(); ++i) {
      const TTesztEredmeny& t = p.Tesztek[i];
      if (t.Allapot == TTesztAllapot::Jo) continue;
      volt = true;
      s += "<h3>" + H(p.Ellenorzes.Projekt) + ", " + H(e.Feladat.Tesztek[i].Nev) + ". teszt: " + AllapotSzoveg(t.Allapot) +
           "</h3>\n";
      if (!t.Uzenet.empty()) s += "<p>" + H(t.Uzenet) + "</p>\n";
      // Only the place is printed here, as the reason already stands in the paragraph above.
      for (const TCliHiba& h : t.Hibak)
        if (!h.Modul.empty()) s += "<p class=\"megj\">" + H(h.Modul) + ", " + std::to_string(h.Sor) + ". sor</p>\n";
      Diff(e.Feladat.Tesztek[i].Elvart, t, s);
    }
  }
  // Also shown when there are no projects at all.
  if (!volt) s += "<p>Minden projekt minden tesztje sikeres.</p>\n";
}

}  // namespace

std::string HtmlJelentes(const TErtekeles& e) {
  std::string s = "<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>Értékelés: " +
                  H(e.Feladat.Cim) + "</title>\n<style>" + kStilus + "</style>\n</head>\n<body>\n";
  s += "<h1>Értékelés: " + H(e.Feladat.Cim) + "</h1>\n<p>" + std::to_string(e.Projektek.size()) + " projekt, " +
       std::to_string(e.Feladat.Tesztek.size()) + " teszt, legfeljebb " + PontSzoveg(e.Feladat.MaxPont()) +
       " pont; időkorlát tesztenként " + PontSzoveg(e.IdoKorlat) + " másodperc.</p>\n";
  Eredmenytabla(e, s);
  Atmenesiarany(e, s);
  Oszlopdiagram(e, s);
  Reszletek(e, s);
  s += "</body>\n</html>\n";
  return s;
}
