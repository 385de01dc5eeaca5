/*
 * Renders a finished TErtekeles as a text table, CSV and JSON, and derives the exit status from
 * it. ErtekelesJelentesek drives the rest: it builds the JSON once for both standard output and
 * the file, writes the requested reports and then judges the points. The renderers pair
 * p.Tesztek[i] with Feladat.Tesztek[i], so both vectors must have the same length and order. None
 * of them changes the evaluation.
 */
#include "cli/ErtekelesJelentes.h"

#include <algorithm>
#include <cmath>

#include "cli/HtmlJelentes.h"
#include "cli/KotegJson.h"
#include "felulet/RendesFajl.h"

using nlohmann::ordered_json;

namespace {

// Each mark is one character wide, and the legend at the end of ErtekelesTabla has to list the
// same marks.
const char* TesztJel(TTesztAllapot a) {
  switch (a) {
    case TTesztAllapot::Jo: return "+";
    case TTesztAllapot::Rossz: return "-";
    case TTesztAllapot::FutasiHiba: return "H";
    case TTesztAllapot::Idokorlat: return "I";
    case TTesztAllapot::NemFutott: return ".";
  }
  return ".";
}

}  // namespace

// Works from the word of EllenorzesKulcs, so the table and the machine-readable reports agree. A
// word not listed here falls through to "megszakadt", so a new one needs its own line.
std::string EllenorzesSzoveg(const TProjektErtekeles& p) {
  const std::string k = EllenorzesKulcs(p);
  if (k == "helyes") return "helyes";
  if (k == "hibas") return "hibás (" + std::to_string(p.Ellenorzes.Hibak) + ")";
  if (k == "figyelmeztetes") return "figyelmeztetés";
  if (k == "megnyitasi_hiba") return "nem nyitható meg";
  return "megszakadt";
}

namespace {

// Characters on a terminal: UTF-8 lead bytes.
size_t Szelesseg(const std::string& s) {
  // Continuation bytes (10xxxxxx) are skipped, so "hibás", 6 bytes long, counts as 5.
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A text wider than w is returned uncut; the comparison keeps the unsigned subtraction from
// wrapping round.
std::string Kitoltve(const std::string& s, size_t w) { return s + std::string(w > Szelesseg(s) ? w - Szelesseg(s) : 0, ' '); }

// Quotes a field only if it holds a comma, a quote or a line break, and doubles the quotes inside:
// a"b becomes "a""b".
std::string CsvMezo(const std::string& s) {
  const std::string t = JavitottUtf8(s);
  if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
  std::string r = "\"";
  for (char c : t) r += c == '"' ? std::string("\"\"") : std::string(1, c);
  return r + "\"";
}

bool FajlIras(const std::string& ut, const std::string& szoveg) {
  std::FILE* f = KimenetMegnyitas(ut, "wb");
  if (!f) return false;
  bool jo = std::fwrite(szoveg.data(), 1, szoveg.size(), f) == szoveg.size();
  // Buffered data may fail to reach the disk only at the flush or the close, so both results
  // count, and the file is closed whatever happened before.
  jo = std::fflush(f) == 0 && jo;
  return std::fclose(f) == 0 && jo;
}

// t and ft must come from the same index; the name and the maximum are taken from the test, the
// rest from the result.
ordered_json TesztJson(const TTesztEredmeny& t, const TFeladatTeszt& ft) {
  ordered_json j;
  j["nev"] = ft.Nev;
  j["eredmeny"] = TesztAllapotKulcs(t.Allapot);
  j["pont"] = t.Pont;
  j["max_pont"] = ft.Pont;
  j["ido_ms"] = t.IdoMs;
  j["kimenet"] = t.Kimenet;
  j["kimenet_bajt"] = t.KimenetBajt;
  // True when fewer bytes were kept than the program printed.
  j["kimenet_csonkitva"] = t.KimenetBajt > static_cast<long long>(t.Kimenet.size());
  // The key is present in either case, null unless the output was wrong, so readers find the same
  // fields for every test.
  if (t.Allapot == TTesztAllapot::Rossz)
    j["elteres"] = {{"sor", t.Elteres.Sor}, {"elvart", t.Elteres.Elvart}, {"kapott", t.Elteres.Kapott}};
  else
    j["elteres"] = nullptr;
  j["uzenet"] = t.Uzenet;
  j["hibalista"] = HibakJson(t.Hibak);
  return j;
}

}  // namespace

// Rounds to two decimals and drops what is not needed: 2.50 gives "2.5" and 3.00 gives "3".
// Removal of zeros stops at the point, so 10.00 gives "10".
std::string PontSzoveg(double pont) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", pont);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string ErtekelesTabla(const TErtekeles& e) {
  const TFeladat& f = e.Feladat;
  std::string s = "Feladat: " + f.Cim + " (" + std::to_string(f.Tesztek.size()) + " teszt, " + PontSzoveg(f.MaxPont()) +
                  " pont, időkorlát " + PontSzoveg(e.IdoKorlat) + " s)\n";
  // The widths are measured over the headings and all rows before anything is printed, otherwise a
  // later long name would break the columns.
  size_t wp = Szelesseg("Projekt"), we = Szelesseg("Ellenőrzés");
  for (const auto& p : e.Projektek) {
    wp = std::max(wp, Szelesseg(p.Ellenorzes.Projekt));
    we = std::max(we, Szelesseg(EllenorzesSzoveg(p)));
  }
  s += Kitoltve("Projekt", wp) + "  " + Kitoltve("Ellenőrzés", we) + " ";
  // A column is at least 2 wide and grows with the test's name: "t10" makes it 3, and the rows
  // below use the same rule for their marks.
  for (const auto& t : f.Tesztek) s.append(" ").append(Kitoltve(t.Nev, 2));
  s += "  Pont\n";
  for (const auto& p : e.Projektek) {
    s += Kitoltve(p.Ellenorzes.Projekt, wp) + "  " + Kitoltve(EllenorzesSzoveg(p), we) + " ";
    for (size_t i = 0; i < f.Tesztek.size(); ++i)
      s.append(" ").append(Kitoltve(TesztJel(p.Tesztek[i].Allapot), std::max<size_t>(2, Szelesseg(f.Tesztek[i].Nev))));
    s.append("  ").append(PontSzoveg(p.Pont)).append("/").append(PontSzoveg(f.MaxPont())).append("\n");
  }
  s += "Jelek: + jó, - rossz kimenet, H futási hiba, I időkorlát, . nem futott\n";
  return s;
}

std::string ErtekelesCsv(const TErtekeles& e) {
  std::string s = "projekt,ellenorzes";
  for (const auto& t : e.Feladat.Tesztek) s.append(",").append(CsvMezo(t.Nev));
  s += ",pont\r\n";
  for (const auto& p : e.Projektek) {
    s += CsvMezo(p.Ellenorzes.Projekt) + "," + EllenorzesKulcs(p);
    // Tests that did not run are written as 0, so each row has as many fields as the heading.
    for (const auto& t : p.Tesztek) s.append(",").append(PontSzoveg(t.Pont));
    s.append(",").append(PontSzoveg(p.Pont)).append("\r\n");
  }
  return s;
}

std::string ErtekelesJson(const TErtekeles& e) {
  const TFeladat& f = e.Feladat;
  // ordered_json keeps insertion order, so the order of the assignments below is the order of the
  // keys in the report.
  ordered_json d;
  d["schema"] = kKotegSemaVerzio;
  d["parancs"] = "grade";
  ordered_json fj;
  fj["mappa"] = f.Mappa;
  fj["cim"] = f.Cim;
  fj["idokorlat"] = e.IdoKorlat;
  fj["max_pont"] = f.MaxPont();
  fj["tesztek"] = ordered_json::array();
  for (const auto& t : f.Tesztek)
    fj["tesztek"].push_back({{"nev", t.Nev},
                             {"pont", t.Pont},
                             {"rejtett", t.Rejtett},
                             {"osszevetes", OsszevetesModNev(t.Osszevetes.Mod)},
                             {"tures", t.Osszevetes.Tures},
                             {"elvart", t.Elvart}});
  d["feladat"] = std::move(fj);
  d["projektek"] = ordered_json::array();
  // Counts for each test how many projects passed it; filled in the project loop and written in
  // the summary.
  std::vector<int> sikeres(f.Tesztek.size(), 0);
  int teljes = 0;
  double osszes = 0;
  for (const auto& p : e.Projektek) {
    ordered_json pj;
    ProjektNevMezok(pj, p.Ellenorzes.Projekt);
    pj["ellenorzes"] = EllenorzesKulcs(p);
    pj["hibak"] = p.Ellenorzes.Hibak;
    pj["figyelmeztetesek"] = p.Ellenorzes.Figyelmeztetesek;
    pj["uzenet"] = p.Ellenorzes.Uzenet;
    pj["hibalista"] = HibakJson(p.Ellenorzes.HibaLista);
    pj["pont"] = p.Pont;
    pj["max_pont"] = f.MaxPont();
    pj["tesztek"] = ordered_json::array();
    for (size_t i = 0; i < f.Tesztek.size(); ++i) {
      pj["tesztek"].push_back(TesztJson(p.Tesztek[i], f.Tesztek[i]));
      if (p.Tesztek[i].Allapot == TTesztAllapot::Jo) ++sikeres[i];
    }
    if (p.Pont == f.MaxPont()) ++teljes;
    osszes += p.Pont;
    d["projektek"].push_back(std::move(pj));
  }
  ordered_json o;
  o["projektek"] = e.Projektek.size();
  o["teljes_pontszam"] = teljes;
  // Rounded to two decimals: 10 points over 3 projects give round(333.33) / 100 = 3.33. Without
  // projects the average is 0 instead of a division by zero.
  o["atlag_pont"] = e.Projektek.empty() ? 0.0 : std::round(100 * osszes / static_cast<double>(e.Projektek.size())) / 100;
  o["tesztek"] = ordered_json::array();
  for (size_t i = 0; i < f.Tesztek.size(); ++i) o["tesztek"].push_back({{"nev", f.Tesztek[i].Nev}, {"sikeres", sikeres[i]}});
  d["osszesites"] = std::move(o);
  return JsonSzoveg(d);
}

int ErtekelesJelentesek(const TErtekeles& e, const TCliOpciok& o, std::FILE* ki, std::FILE* hiba) {
  const std::string json = ErtekelesJson(e);
  // The temporary table text lives until the end of this statement, so its c_str() is valid for
  // fputs.
  std::fputs(o.Json ? json.c_str() : ErtekelesTabla(e).c_str(), ki);
  int kod = kKilepesRendben;
  // A failed standard output is remembered but does not stop the report files from being written.
  if (std::fflush(ki) != 0 || std::ferror(ki)) {
    std::fprintf(hiba, "Hiba: A standard kimenet írása sikertelen!\n");
    kod = kKilepesMegnyitas;
  }
  // Ut refers to the strings in o, and a report's text is built only if its path was given.
  const struct {
    const std::string& Ut;
    std::string Szoveg;
  } fajlok[] = {{o.CsvFajl, o.CsvFajl.empty() ? "" : ErtekelesCsv(e)},
                {o.JsonFajl, o.JsonFajl.empty() ? "" : json},
                {o.HtmlFajl, o.HtmlFajl.empty() ? "" : HtmlJelentes(e)}};
  // One file that cannot be written does not hold back the others.
  for (const auto& f : fajlok)
    if (!f.Ut.empty() && !FajlIras(f.Ut, f.Szoveg)) {
      std::fprintf(hiba, "Hiba: Fájl (%s) írási hiba!\n", f.Ut.c_str());
      kod = kKilepesMegnyitas;
    }
  // A write failure takes precedence over the grading result in the exit status.
  if (kod != kKilepesRendben) return kod;
  const bool mind = std::all_of(e.Projektek.begin(), e.Projektek.end(),
                                [&](const TProjektErtekeles& p) { return p.Pont == e.Feladat.MaxPont(); });
  return mind ? kKilepesRendben : kKilepesSzintHiba;
}
