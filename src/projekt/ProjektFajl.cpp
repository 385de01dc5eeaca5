#include "projekt/ProjektFajl.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "felulet/Cp1250Fajl.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/SzovegKodolas.h"
#include "felulet/Uzenetek.h"
#include "felulet/Utvonal.h"
#include "nyelv/Azonosito.h"
#include "nyelv/TLista.h"
#include "nyelv/USeged.h"
#include "projekt/Projekt.h"
#include "projekt/TablazatSzoveg.h"

namespace fs = std::filesystem;

namespace {

// First column title of a table, and so the mark by which the reader finds where a table starts
// and the code before it ends.
constexpr std::string_view kFunkcio = "Funkció";

// "A(z) N. sor hibás! " + text, N the 1-based line number in the file.
std::string SorHiba(int index, const std::string& hiba) {
  return Fmt(B("A(z) %d. sor hibás! "), index + 1) + hiba;
}

bool VanNemUresSor(const std::vector<std::string>& sorok) {
  for (const auto& s : sorok)
    if (!Ures(s)) return true;
  return false;
}

// Checks a text section line by line for a character a project file cannot
// hold, and appends the lines.
std::string SzakaszSorokba(const std::vector<std::string>& szoveg, std::string_view nev,
                           std::vector<std::string>& sorok) {
  for (size_t i = 0; i < szoveg.size(); ++i) {
    // On an error the lines before the faulty one are already in sorok, so the caller must not use
    // the list then.
    const std::string& sor = szoveg[i];
    // An ASCII line needs no decoding: every such character is allowed.
    bool ascii = true;
    for (char b : sor) ascii = ascii && static_cast<unsigned char>(b) < 0x80;
    if (!ascii) {
      std::u32string u = Utf8ToUnicode(sor);
      for (size_t k = 0; k < u.size(); ++k)
        if (!BelsoKod(u[k]))
          return Fmt(B("Nem megengedett karakter (#%d, modul:%s, sor:%d, pozíció:%d)!"),
                     static_cast<int>(u[k]), std::string(nev), static_cast<int>(i) + 1,
                     static_cast<int>(k) + 1);
    }
    sorok.push_back(sor);
  }
  return {};
}

// The file name extension (after the last "."), compared ignoring case.
bool TxtKiterjesztes(const std::string& utvonal) {
  size_t p = utvonal.rfind('.');
  std::string_view k = p == std::string::npos ? std::string_view() : std::string_view(utvonal).substr(p + 1);
  // Setting bit 0x20 turns an ASCII capital into its small letter, so "TXT" and "Txt" pass as
  // well.
  return k.size() == 3 && (k[0] | 0x20) == 't' && (k[1] | 0x20) == 'x' && (k[2] | 0x20) == 't';
}

// The file name without its folder, cut before its first ".".
std::string ProjektNev(const std::string& utvonal) {
  size_t p = UtolsoElvalaszto(utvonal);
  std::string nev = p == std::string::npos ? utvonal : utvonal.substr(p + 1);
  return nev.substr(0, nev.find('.'));
}

// Whole-line comparison ignoring letter case, accented letters included.
bool CimSor(std::string_view sor, std::u32string_view cim) {
  // A UTF-8 character takes at most 4 bytes, so a longer line cannot match and need not be
  // decoded: for "Konstans" the limit is 32 bytes.
  if (sor.size() > cim.size() * 4) return false;
  std::u32string u = Utf8ToUnicode(sor);
  if (u.size() != cim.size()) return false;
  auto nagy = [](char32_t c) { return c >= 'a' && c <= 'z' ? c - 32 : BetuAtalakitas(c, true); };
  for (size_t i = 0; i < u.size(); ++i)
    if (nagy(u[i]) != nagy(cim[i])) return false;
  return true;
}

// Lines i .. j-1 without the blank lines at both ends.
std::vector<std::string> Tartomany(const std::vector<std::string>& sorok, int i, int j) {
  while (i < j && Ures(sorok[i])) ++i;
  while (j > i && Ures(sorok[j - 1])) --j;
  return std::vector<std::string>(sorok.begin() + i, sorok.begin() + j);
}

// Index of the first line from i on that has kFunkcio anywhere in it, case-sensitive, or n when
// there is none. Callers compare with n to tell whether another table follows.
int KovFunkcio(const std::vector<std::string>& sorok, int i) {
  const int n = static_cast<int>(sorok.size());
  while (i < n && sorok[i].find(kFunkcio) == std::string::npos) ++i;
  return i;
}

// Reads the texts into f (a fresh source) and the subroutine identifiers, in
// module order, into nevek; szubDb counts the subroutines found. The result is
// the error report, empty when all was read; what was read before an error stays.
std::string Elemzes(TForras& f, std::vector<std::string>& nevek, const std::vector<std::string>& sorok,
                    int& szubDb) {
  const int n = static_cast<int>(sorok.size());
  int a = KovFunkcio(sorok, 0);
  if (a == n) return B("Hiányzó Adatszerkezeti táblázat!");
  // Section titles count only before the first table; after it they are code.
  int b = -1, c = -1;
  for (int i = 0; i < a; ++i) {
    if (b < 0 && CimSor(sorok[i], U"Konstans")) b = i;
    if (c < 0 && CimSor(sorok[i], U"Típus")) c = i;
  }
  if (b >= 0 && c >= 0 && c < b) return B("Konstans, Típus, Adatszerkezeti táblázat sorrend hiba!");
  if (b >= 0) f.KonstansSzoveg = Tartomany(sorok, b + 1, c >= 0 ? c : a);
  if (c >= 0) f.TipusSzoveg = Tartomany(sorok, c + 1, a);

  TTablazatOlvasas t = TablazatSzovegbol(sorok, f.Fo().Tablazat, a);
  if (!t.Hiba.empty()) return SorHiba(t.Index, t.Hiba);
  int i = std::min(t.Index + 1, n);
  int k = KovFunkcio(sorok, i);
  if (k < n) ++szubDb;
  f.Fo().Kod = Tartomany(sorok, i, k);
  i = k;

  std::unordered_set<std::string, TKulcsHash, TKulcsEgyenlo> latott(nevek.begin(), nevek.end());
  while (i < n) {
    TFejsor h = SzubrutinFejsorKeres(sorok, i);
    if (!h.Hiba.empty()) {
      --szubDb;
      return SorHiba(h.Sor >= 0 ? h.Sor : i - 1, h.Hiba);
    }
    if (!latott.insert(h.Azon).second) {
      --szubDb;
      return SorHiba(h.Sor, Fmt(B("Van már ilyen szubrutin (%s)!"), h.Azon));
    }
    nevek.push_back(h.Azon);
    f.Modulok.emplace_back();
    t = TablazatSzovegbol(sorok, f.Modulok.back().Tablazat, i);
    if (!t.Hiba.empty()) return SorHiba(t.Index, t.Hiba);
    i = std::min(t.Index + 1, n);
    while (i < n && Ures(sorok[i])) ++i;
    k = KovFunkcio(sorok, i);
    if (k < n) ++szubDb;
    f.Modulok.back().Kod = Tartomany(sorok, i, k);
    i = k;
  }
  return {};
}

}  // namespace

// ---- writing ---------------------------------------------------------------------

std::string ProjektSorokba(const TForras& f, const TSzovegLista& szubrutinok, std::vector<std::string>& sorok) {
  sorok.clear();
  std::string hiba;
  auto szakasz = [&](const char* cim, const std::vector<std::string>& szoveg) {
    // A blank text gets no title either; the reader then finds no such title and leaves that text
    // of its fresh source alone.
    if (!VanNemUresSor(szoveg)) return;
    sorok.emplace_back(cim);
    sorok.emplace_back();
    // The title goes into the file as UTF-8, but into a possible error message internal-coded.
    hiba = SzakaszSorokba(szoveg, B(cim), sorok);
    if (hiba.empty()) sorok.emplace_back();
  };
  szakasz("Konstans", f.KonstansSzoveg);
  if (!hiba.empty()) return hiba;
  szakasz("Típus", f.TipusSzoveg);
  if (!hiba.empty()) return hiba;
  TablazatSzovegbe(f.Fo().Tablazat, sorok);
  hiba = SzakaszSorokba(f.Fo().Kod, B("Főprogram"), sorok);
  if (!hiba.empty()) return hiba;
  if (f.ModulDb() > 1) sorok.emplace_back();
  for (int m = 1; m < f.ModulDb(); ++m) {
    TablazatSzovegbe(f.Modulok[m].Tablazat, sorok);
    // Module m is subroutine m - 1 in the list, since the main program has no entry there. A
    // missing entry only leaves the name in the message empty.
    hiba = SzakaszSorokba(f.Modulok[m].Kod, m - 1 < szubrutinok.Count() ? szubrutinok.Kulcs(m - 1) : std::string(),
                          sorok);
    if (!hiba.empty()) return hiba;
    sorok.emplace_back();
  }
  return {};
}

bool Mentes(TProjekt& p, const std::string& fajlnev, bool mutat) {
  std::string nev = UtolsoElvalaszto(fajlnev) == std::string::npos ? p.Program.AktDir + fajlnev : fajlnev;
  std::string ok;
  // Everything goes to a temporary file first: a failed save never costs the
  // user the previous version of the file.
  TBiztonsagosIras iro(nev);
  std::vector<std::string> sorok;
  if (!iro.Megnyitas()) {
    ok = B("Fájl (") + Utf8ToBelso(nev) + B(") megnyitási hiba!");
  } else if (ok = ProjektSorokba(p.Forras, p.Program.Szubrutinok, sorok); ok.empty()) {
    const TKodolas k = p.Forras.Kodolas;
    if (k == TKodolas::Utf8Bom) iro.Iras(kUtf8Bom);
    for (const auto& s : sorok) iro.SorIras(Utf8Kodolas(k) ? s : Utf8ToCp1250(s));
    if (!iro.Befejezes()) ok = B("Fáj (") + Utf8ToBelso(nev) + B(") írási hiba!");
  }
  if (!ok.empty()) {
    iro.Elvetes();
    UzenetMutat(p.Felulet, uzHiba, B("A mentés sikertelen!\r") + ok);
    return false;
  }
  p.Forras.VoltMod = false;
  p.Felulet.AllapotValtozott();
  if (mutat) UzenetMutat(p.Felulet, uzInf, B("A mentés megtörtént!"));
  return true;
}

bool MentesMaskent(TProjekt& p, const std::string& utvonal) {
  if (!TxtKiterjesztes(utvonal)) {
    UzenetMutat(p.Felulet, uzHiba, B("A kiterjesztés nem 'txt'!"));
    return false;
  }
  size_t per = UtolsoElvalaszto(utvonal);
  std::string mappa = per == std::string::npos ? p.Program.AktDir : utvonal.substr(0, per + 1);
  std::string teljes = per == std::string::npos ? p.Program.AktDir + utvonal : utvonal;
  std::error_code ec;
  if (!fs::is_directory(Utvonal(mappa.empty() ? std::string(".") : mappa), ec)) {
    std::string kiirt = mappa.size() > 1 && ElvalasztoraVegzodik(mappa) ? mappa.substr(0, mappa.size() - 1) : mappa;
    UzenetMutat(p.Felulet, uzHiba, Fmt(B("Nemlétező mappa (%s)!"), Utf8ToBelso(kiirt)));
    return false;
  }
  p.Program.AktDir = mappa;
  if (!Mentes(p, teljes, false)) return false;
  p.Forras.AktProjekt = ProjektNev(teljes);
  p.Felulet.AllapotValtozott();  // the caption shows the new name
  UzenetMutat(p.Felulet, uzInf, B("A mentés megtörtént!"));
  return true;
}

// ---- reading ---------------------------------------------------------------------

std::string ProjektFajlOlvasas(const std::string& fajlnev, std::vector<std::string>& sorok, TKodolas* kodolas,
                               std::string* tipp) {
  std::vector<std::string> nyers;
  sorok.clear();
  TBeolvasas e = TBeolvasas::Rendben;
  if (!FajlSorokOlvasasa(fajlnev, nyers, &e)) {
    // A FIFO or a device would block or never end; a huge file would only
    // exhaust the memory.
    if (e == TBeolvasas::NemRendes) return Fmt(B("A fájl (%s) nem közönséges fájl!"), Utf8ToBelso(fajlnev));
    if (e == TBeolvasas::TulNagy)
      return Fmt(B("A fájl (%s) túl nagy (legfeljebb %d bájt lehet)!"), Utf8ToBelso(fajlnev),
                 static_cast<int>(kMaxBeolvasottFajl));
    return B("Hibás fájl (") + Utf8ToBelso(fajlnev) + ")!";
  }
  const TKodolas k = SorokKodolasa(nyers);
  if (kodolas) *kodolas = k;
  sorok.reserve(nyers.size());
  for (size_t i = 0; i < nyers.size(); ++i) {
    std::string_view nyersSor = nyers[i];
    if (i == 0 && k == TKodolas::Utf8Bom) nyersSor.remove_prefix(kUtf8Bom.size());
    std::string utf8;
    utf8.reserve(nyersSor.size() + 8);
    int poz = 0;
    // Positions count characters, whatever their bytes in the file.
    for (char32_t c : SorUnicodeba(nyersSor, k)) {
      ++poz;
      if (!BelsoKod(c)) {
        sorok.clear();
        std::string hiba = Fmt(B("Nem megengedett karakter (#%d, sor:%d, pozíció:%d)!"), static_cast<int>(c),
                               static_cast<int>(i) + 1, poz);
        if (tipp) *tipp = KodolasiTipp(nyers, k);
        if (tipp && tipp->empty() && !KarakterTipp(c).empty()) *tipp = B("Tipp: " + KarakterTipp(c));
        return hiba;
      }
      UnicodeHozzafuz(utf8, c);
    }
    sorok.push_back(std::move(utf8));
  }
  return {};
}

TFejsor SzubrutinFejsorKeres(const std::vector<std::string>& sorok, int kezdet) {
  const int n = static_cast<int>(sorok.size());
  static const std::string kNincsFejsor =
      B("Egy (meglévő) adatszerkezeti táblázat után hiányzik a (hozzá tartozó) szubrutin fejsora!");
  TFejsor e;
  // Passes over the table itself, up to its closing blank line; the search for the header starts
  // after that line.
  int i = std::max(kezdet, 0);
  while (i < n && !Ures(sorok[i])) ++i;
  for (++i; i < n; ++i) {
    // Comment mode ignores the indentation unit.
    TElokeszitettSor el = ForrasKodSorElokeszites(sorok[i], true, false, false, 1);
    if (Ures(el.Sor)) continue;
    e.Sor = i;
    // The identifier is looked for in the line as it stands in the file, so Poz counts its
    // indentation: two leading blanks give 3, which is refused below.
    e.Azon = ElsoAzonosito(Utf8ToBelso(sorok[i]), 1, e.Poz);
    if (e.Poz == 0) e.Hiba = B("A szubrutinnak hiányzik az azonosítója!");
    else if (e.Poz != 1) e.Hiba = B("A szubrutin azonosítója nem a fejsor elején áll!");
    else e.Hiba = el.Hiba;
    return e;
  }
  e.Hiba = kNincsFejsor;
  return e;
}

bool Megnyitas(TProjekt& p, const std::string& utvonal) {
  if (!TxtKiterjesztes(utvonal)) {
    UzenetMutat(p.Felulet, uzHiba, B("A kiterjesztés nem 'txt'!"));
    return false;
  }
  std::error_code ec;
  if (fs::is_directory(Utvonal(utvonal), ec)) {
    UzenetMutat(p.Felulet, uzHiba, Fmt(B("A(z) %s mappa, nem fájl!"), Utf8ToBelso(utvonal)));
    return false;
  }
  if (!fs::exists(Utvonal(utvonal), ec)) {
    UzenetMutat(p.Felulet, uzHiba, Fmt(B("Nincs ilyen fájl (%s)!"), Utf8ToBelso(utvonal)));
    return false;
  }
  std::vector<std::string> sorok;
  TKodolas kodolas = TKodolas::Cp1250;
  std::string tipp;
  std::string hiba = ProjektFajlOlvasas(utvonal, sorok, &kodolas, &tipp);
  if (!hiba.empty()) {
    // The hint (when the file looks like another encoding) follows the
    // message on a line of its own; the message stays as it is.
    UzenetMutat(p.Felulet, uzHiba, B("A megnyitás sikertelen!\r") + hiba + (tipp.empty() ? "" : "\r" + tipp));
    return false;
  }

  fs::path mappa = fs::absolute(Utvonal(utvonal), ec).parent_path();
  p.Program.AktDir = ec ? std::string() : UtvonalSzoveg(mappa);
  if (!p.Program.AktDir.empty() && !ElvalasztoraVegzodik(p.Program.AktDir)) p.Program.AktDir += '/';
  p.ProjektKezdes();
  p.Forras.AktProjekt = NagyKezdobetus(ProjektNev(utvonal));
  int szubDb = 0;
  TForras olvasott;
  std::vector<std::string> nevek;
  hiba = Elemzes(olvasott, nevek, sorok, szubDb);
  p.ForrasAtvetel(std::move(olvasott), nevek);
  // Saved again in the encoding it came in.
  p.Forras.Kodolas = kodolas;
  if (szubDb < 0) {
    Ejnye(Fmt(B("A beolvasott szubrutinok száma negatív (%d)!"), szubDb));
    szubDb = 0;
  }
  p.ModulokSzamaBeallit(szubDb + 1, true);
  p.ModositasJelzes(false);
  if (!hiba.empty()) {
    UzenetMutat(p.Felulet, uzHiba, B("A megnyitás sikertelen!\r") + hiba);
    return false;
  }
  return true;
}

// ---- the save question -----------------------------------------------------------

TValasz MentesKerdes(TProjekt& p) {
  if (!p.Forras.VoltMod || !p.Program.Beall.Jelolo(jnMentesFigyelmeztetes)) return TValasz::Nem;
  TValasz v = KerdesMutat(p.Felulet, B("Mentsük az aktuális projektet?"));
  // A failed save counts as "Mégse": the caller stops and the work stays.
  if (v == TValasz::Igen && !Mentes(p, p.Forras.AktProjekt + ".txt", true)) return TValasz::Megse;
  return v;
}
