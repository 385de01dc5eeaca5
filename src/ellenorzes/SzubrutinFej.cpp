/*
 * Turns the first meaningful line of each subroutine into a header statement, decides which
 * subroutines are functions and what they return, and compares the variable tables with the
 * parameter lists. The three stages pass their results on through the project: the first stores
 * the header record, the second sets its result type and clears Eljaras, the third reads both. The
 * line searches work on prepared text and hand back a TTalaltSor, whose Hiba must be looked at
 * before its text is used. ValtozoMasolatok stands apart from the stages and builds the fresh
 * variables a subroutine call needs.
 */
#include "ellenorzes/SzubrutinFej.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <queue>

#include "adat/Valtozo.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "kifejezes/UKifKiert.h"
#include "ellenorzes/NevUtkozes.h"
#include "nyelv/Azonosito.h"
#include "nyelv/Jelleg.h"
#include "adat/TipusLeiras.h"
#include "nyelv/HivasKereso.h"
#include "nyelv/USeged.h"

namespace {

// Uses the same switches as the code-line stage, so header and return lines get the same text and
// indentation level there and here.
TElokeszitettSor Elokeszit(const std::string& sor, int behuzasEgyseg) {
  return ForrasKodSorElokeszites(sor, false, true, true, behuzasEgyseg);
}

// Records an error of the functions stage: these overwrite the line's entry.
void FelulirtHiba(TModulProgram& modul, int sor, const std::string& hiba, TSzintEllJelzok& jelzok) {
  if (sor < 0 || sor >= static_cast<int>(modul.UtHibak.size())) {
    Ejnye(Fmt(B("Nem létező sor (%d) az utasítás hibák között!"), sor));
    return;
  }
  modul.UtHibak[sor] = hiba;
  jelzok.Hiba = true;
}

// The table row of module m with identifier azon (1 .. RowCount-2), or 0.
int TablazatSor(const TTablazat& t, std::string_view azon) {
  // Row 0 is not examined, which is why 0 can mean that there is no such row.
  for (int r = 1; r < t.RowCount() - 1; ++r)
    if (AzonosKulcs(Utf8ToBelso(t.Cella(r, toAzonosito)), azon)) return r;
  return 0;
}

// Header check of module m; on success the statement is built.
std::string FejsorEllenorzes(TProjekt& p, int m, const TTalaltSor& fs, std::unique_ptr<TSzubrutinFejUtasitas>& fej) {
  // A line that failed to prepare is reported with that error first, as its text is no basis for
  // the checks below. They return at the first failure, so one header line yields one message.
  if (!fs.Hiba.empty()) return fs.Hiba;
  int poz = 0;
  std::string x = ElsoAzonosito(fs.Sor, 1, poz);
  if (x.empty()) return B("Hiányzó szubrutin azonosító!");
  if (poz != 1) return B("A szubrutin fejsora nem a szubrutin azonosítójával kezdődik!");
  if (fs.Szint != 0) return B("Egy szubrutin fejsorának a sor elején kell kezdődnie!");
  int k = p.Program.Szubrutinok.IndexOf(x);
  if (k < 0) return B("Nincs ilyen azonosítójú szubrutin!");
  const std::string& felirat = p.Program.Szubrutinok.Kulcs(m - 1);
  // Being the name of some subroutine is not enough: the header in module 3 must carry the name of
  // entry 2 of Szubrutinok.
  if (!AzonosKulcs(x, felirat))
    return B("A szubrutin azonosítója (") + x + B(" nem egyezik meg a moduljának az azonosítójával (") + felirat +
           ")!";
  if (k != m - 1) Ejnye(B("A szubrutin rossz modulban van!"));
  std::string uzenet;
  if (MarLetezo(p.Program, x, afValtozo, 0, false, uzenet)) return uzenet;
  TFormParTomb formPar;
  TDinamikusLogikaiTomb formParOut;
  std::string hiba = FormalisParameterLista(p, fs.Sor, x, m, formPar, formParOut);
  if (!hiba.empty()) return hiba;
  // fej is filled only after the last check has passed, so the caller gets a statement exactly
  // when the returned text is empty.
  fej = std::make_unique<TSzubrutinFejUtasitas>(fs.Index, x, m, std::move(formPar), std::move(formParOut));
  return {};
}

// A subroutine that ends in a return line. Return keeps the prepared text, so the ordering and the
// typing below need not search for the line again.
struct TFuggveny {
  int Modul;
  TTalaltSor Return;
};

}  // namespace

TTalaltSor FejsorKereses(const std::vector<std::string>& kod, int behuzasEgyseg) {
  for (size_t i = 0; i < kod.size(); ++i) {
    TElokeszitettSor e = Elokeszit(kod[i], behuzasEgyseg);
    if (!e.Hiba.empty() || !e.Sor.empty()) return {static_cast<int>(i), std::move(e.Sor), e.Szint, std::move(e.Hiba)};
  }
  return {};
}

std::string FormalisParameterLista(const TProjekt& p, std::string_view h, std::string_view x, int m,
                                   TFormParTomb& formPar, TDinamikusLogikaiTomb& formParOut) {
  formPar.clear();
  formParOut.clear();
  // x is cut off by its length, not compared again, so h has to begin with it. "F(A,B)" leaves
  // "(A,B)"; a bare "F" and "F()" both mean an empty list.
  std::string_view maradek = h.substr(std::min(x.size(), h.size()));
  if (maradek.empty() || maradek == "()") return {};
  if (maradek.front() != '(' || h.back() != ')' || maradek.size() < 2)
    return Fmt(B("A szubrutin azonosítóját (%s) nem megfelelő formális paraméterlista követi!"), x);
  // The test above guarantees at least two characters, so size() - 2 cannot wrap around.
  std::string_view belul = maradek.substr(1, maradek.size() - 2);
  for (const char* zj : {"(", ")", "[", "]"})
    if (PosKivul(zj, belul) > 0) return B("Nem megfelelő zárójelezés!");

  const TModulProgram& modul = p.Program.Modulok[m];
  const TModulForras& forras = p.Forras.Modulok[m];
  const int n = static_cast<int>(h.size());
  // Positions count from 1. In "F(AB,C)" the start is 3; AB ends before position 5, where the
  // comma stands, so the next start is 6. C is followed by position 7, the last one, and the
  // closing bracket there ends the loop.
  int akt = static_cast<int>(x.size()) + 2;  // 1-based, just after "("
  for (;;) {
    int poz = 0;
    std::string azon = ElsoAzonosito(h, akt, poz);
    if (azon.empty()) return B("Hiányzó változó azonosító!");
    // The identifier search may move past other characters, so a position beyond akt means that
    // something stands in front of the name.
    if (poz != akt) return B("Egy formális paraméter (") + azon + B(") nem az azonosítóval kezdődik!");
    int r = TablazatSor(forras.Tablazat, azon);
    if (r == 0) return B("Nincs ilyen (") + azon + B(") változója a szubrutinnak!");
    const std::string& jelleg = forras.Tablazat.Cella(r, toJelleg);
    if (!JellegInput(jelleg) && !JellegOutput(jelleg)) return B("A változó (") + azon + B(") nem I vagy O jellegű!");
    TValtozo* v = modul.Valtozok.Keres(azon);
    if (v == nullptr) return B("A változó (") + azon + B(") szintaktikailag hibás!");
    if (FormalisParameter(azon, formPar))
      return B("A formális paraméterlistán egy változó (") + azon + B(") többször is szerepel!");
    // The pointer is borrowed from the module's Valtozok, which stays the owner; the header record
    // is valid only as long as that list is not rebuilt.
    formPar.push_back(v);
    formParOut.push_back(JellegOutput(jelleg));

    int utana = poz + static_cast<int>(azon.size());  // 1-based position after the identifier
    if (utana > n) return B("Hiányzó csukó zárójel!");
    char c = h[utana - 1];
    if (utana == n) {
      if (c == ')') return {};
      return B("Hiányzó csukó zárójel!");
    }
    // A comma cannot be the last character here: the form check above
    // requires the closing bracket.
    if (c != ',') return B("Hiányzó vessző!");
    akt = utana + 1;
  }
}

// Walks upwards and stops at the first line that prepares to something. With "return R" followed
// by "Ki: N" it stops at the Ki line and returns Index -1, so that subroutine is not treated as a
// function.
TTalaltSor UtolsoReturnSor(const std::vector<std::string>& kod, int behuzasEgyseg) {
  for (int i = static_cast<int>(kod.size()) - 1; i >= 1; --i) {
    TElokeszitettSor e = Elokeszit(kod[i], behuzasEgyseg);
    if (!e.Hiba.empty()) return {i, std::move(e.Sor), e.Szint, std::move(e.Hiba)};
    if (e.Sor.empty()) continue;
    int poz = PosKivul("return", e.Sor);
    if (poz == 1) return {i, std::move(e.Sor), e.Szint, {}};
    // The index is given together with the error, so the caller can put the message on this very
    // line.
    if (poz > 1) return {i, std::move(e.Sor), e.Szint, B("Egy return utasítás csak a sor elején kezdődhet!")};
    return {};
  }
  return {};
}

// A "return" in the middle of a line counts as well, since each position above 0 is a hit.
int KorabbiReturnSor(const TProjekt& p, int m, int utolso) {
  const auto& kod = p.Forras.Modulok[m].Kod;
  for (int i = 1; i < utolso && i < static_cast<int>(kod.size()); ++i) {
    TElokeszitettSor e = ForrasKodSorElokeszites(kod[i], true, false, false, p.Program.Beall.Behuzas);
    if (e.Hiba.empty() && PosKivul("return", e.Sor) > 0) return i;
  }
  return -1;
}

bool FormalisParameter(std::string_view azon, const TFormParTomb& formPar) {
  for (const TValtozo* v : formPar)
    if (v != nullptr && AzonosKulcs(v->Azon, azon)) return true;
  return false;
}

// Relies on statement lists emptied beforehand and on UtHibak having one entry for each code line.
// A refused header leaves its module without a header statement, and the later stages then pass
// over it.
void SzubFejekSzintEll(TProjekt& p, TSzintEllJelzok& jelzok) {
  for (int m = 1; m < p.ModulDb(); ++m) {
    TModulProgram& modul = p.Program.Modulok[m];
    TModulForras& forras = p.Forras.Modulok[m];
    if (!modul.Utasitasok.Ures()) Ejnye(B("Van már felvéve utasítás a szubrutin moduljában!"));
    if (m - 1 >= p.Program.Szubrutinok.Count()) {
      Ejnye(B("Nem stimmel a modulok száma!"));
      return;
    }
    TTalaltSor fs = FejsorKereses(forras.Kod, p.Program.Beall.Behuzas);
    if (fs.Index < 0) {
      // An empty subroutine gets the header its page would start with.
      forras.Kod.insert(forras.Kod.begin(), BelsoToUtf8(p.Program.Szubrutinok.Kulcs(m - 1)) + "()");
      // The new code line shifts the others down by one, so both text lists get an entry at the
      // same place; otherwise later messages would land one line too high.
      modul.UtHibak.insert(modul.UtHibak.begin(), std::string());
      modul.UtUzenetek.insert(modul.UtUzenetek.begin(), std::string());
      p.Felulet.SorJeloles(m, 0, TSorJeloles::Normal);
      // Searched again so that fs describes the inserted line instead of the failed search.
      fs = FejsorKereses(forras.Kod, p.Program.Beall.Behuzas);
    }
    std::unique_ptr<TSzubrutinFejUtasitas> fej;
    std::string hiba = FejsorEllenorzes(p, m, fs, fej);
    if (!hiba.empty()) {
      HibaRogzites(modul.UtHibak, fs.Index, hiba, jelzok);
      jelzok.Hiba = true;
    } else {
      // Keyed by line index as text, the same scheme the code-line stage uses for its statements.
      modul.Utasitasok.Add(std::to_string(fs.Index), std::move(fej));
    }
  }
}

// Works in three steps: collect the subroutines that end in a return, order them by who calls
// whom, then analyse the return expressions in that order. Errors go on the return line and leave
// the header untyped.
void SajatFuggvenyekTipusMeghatarozasa(TProjekt& p, TSzintEllJelzok& jelzok) {
  if (p.ModulDb() != p.Program.Szubrutinok.Count() + 1) {
    Ejnye(B("Nem stimmel a modulok száma!"));
    return;
  }
  std::vector<TFuggveny> fgvek;
  for (int m = 1; m < p.ModulDb(); ++m) {
    if (!VanJoSzubFej(p.Program, m)) continue;
    TModulProgram& modul = p.Program.Modulok[m];
    TModulForras& forras = p.Forras.Modulok[m];
    TTalaltSor rs = UtolsoReturnSor(forras.Kod, p.Program.Beall.Behuzas);
    if (!rs.Hiba.empty()) {
      if (rs.Index >= 0) FelulirtHiba(modul, rs.Index, rs.Hiba, jelzok);
      jelzok.Hiba = true;
      continue;
    }
    // Without a closing return the subroutine is no function, and its header record stays as the
    // header stage made it.
    if (rs.Index < 0) continue;
    int korabbi = KorabbiReturnSor(p, m, rs.Index);
    // The extra return is reported, but the function is still collected and typed, so other
    // functions that call it do not fail because of this error.
    if (korabbi >= 0) FelulirtHiba(modul, korabbi, B("Egy függvényben csak egy darab return utasítás lehet!"), jelzok);
    fgvek.push_back({m, std::move(rs)});
  }

  // Dependency order: a function is typed after every function its result
  // expression calls, so their result types are known by then.
  const size_t n = fgvek.size();
  std::vector<size_t> sorrend;
  if (n == 1) {
    sorrend.push_back(0);
  } else if (n > 1) {
    // Repeatedly the first function in module order whose callees are all
    // typed: a heap of the free ones, and per function the callees left.
    std::vector<std::string> nevek;
    // Names are added in the order of fgvek, so the numbers the search returns are indexes into
    // fgvek.
    for (const TFuggveny& f : fgvek) nevek.push_back(p.Program.Szubrutinok.Kulcs(f.Modul - 1));
    const THivasKereso kereso(std::move(nevek));
    std::vector<std::vector<size_t>> hivok(n);
    std::vector<size_t> hatra(n, 0);
    // The smallest index comes out first, which keeps module order among functions that are free
    // at the same time.
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> szabad;
    for (size_t i = 0; i < n; ++i) {
      std::vector<int> h = kereso.Hivottak(fgvek[i].Return.Sor);
      std::sort(h.begin(), h.end());
      h.erase(std::unique(h.begin(), h.end()), h.end());
      for (int k : h) hivok[static_cast<size_t>(k)].push_back(i);
      // With F as "return G(N)" and G as "return N", hatra is 1 and 0. Only G starts in the heap;
      // taking it out lowers F to 0, so the order becomes G, F.
      hatra[i] = h.size();
      if (h.empty()) szabad.push(i);
    }
    std::vector<bool> rendezett(n, false);
    while (!szabad.empty()) {
      const size_t v = szabad.top();
      szabad.pop();
      rendezett[v] = true;
      sorrend.push_back(v);
      for (size_t i : hivok[v])
        if (--hatra[i] == 0) szabad.push(i);
    }
    // What was never freed is on a circle of calls or calls into one. With F returning G(N) and G
    // returning F(N) both counts stay at 1, so both lines get the error and neither is typed.
    for (size_t i = 0; i < n; ++i)
      if (!rendezett[i])
        FelulirtHiba(p.Program.Modulok[fgvek[i].Modul], fgvek[i].Return.Index, B("Körkörös hivatkozás!"), jelzok);
  }

  for (size_t i : sorrend) {
    const TFuggveny& f = fgvek[i];
    TModulProgram& modul = p.Program.Modulok[f.Modul];
    // "return " is 7 characters long. The limit covers a bare "return" of 6, which gives an empty
    // expression instead of a start beyond the text.
    std::string_view kif = std::string_view(f.Return.Sor).substr(std::min<size_t>(7, f.Return.Sor.size()));
    TKifEredmenyRek er;
    std::string hiba = KifKiertFuttatas(p.Program, kif, false, true, er, f.Modul, true);
    if (hiba.empty() && !FgvErtTipus(er.erTipSsz)) hiba = B("Nem megengedett eredménytípus!");
    if (!hiba.empty()) {
      FelulirtHiba(modul, f.Return.Index, hiba, jelzok);
      continue;
    }
    // "return$R": no return statement, the statement compiler reports the
    // line; the subroutine is then left untyped, as after a faulty result.
    if (f.Return.Sor.compare(0, 7, "return ") != 0) continue;
    TSzubrutinFejRec* fej = SzubrutinFej(p.Program, f.Modul);
    // Takes effect at once: functions later in the order see this result type when their own
    // expressions are analysed.
    fej->FgvErtTip = er.erTipSsz;
    fej->Eljaras = false;
  }
}

void SzubValtJellegEll(TProjekt& p, int m, const TSzubrutinFejRec& fej, TSzintEllJelzok& jelzok) {
  if (m == 0) {
    Ejnye(B("KodIndex=0 a SzubValtJellegEll-ban!"));
    return;
  }
  TModulProgram& modul = p.Program.Modulok[m];
  TModulForras& forras = p.Forras.Modulok[m];
  // Stays empty for a procedure, so no row can then count as the result. "return R" makes R the
  // result, while "return A+1" gives a text that matches no identifier.
  std::string eredmenyNev;
  if (!fej.Eljaras) {
    TTalaltSor rs = UtolsoReturnSor(forras.Kod, p.Program.Beall.Behuzas);
    bool hibas = rs.Index < 0 || !rs.Hiba.empty() || rs.Sor.compare(0, 7, "return ") != 0 ||
                 (rs.Index < static_cast<int>(modul.UtHibak.size()) && !modul.UtHibak[rs.Index].empty());
    if (hibas)
      Ejnye(Fmt(B("A függvény (%s) return sora nem található (SzubValtJellegEll)!"), fej.szAzon));
    else
      eredmenyNev = rs.Sor.substr(7);
  }
  bool volt = false;
  const TTablazat& t = forras.Tablazat;
  for (int r = 1; r < t.RowCount() - 1 && r < static_cast<int>(modul.ValtHibak.size()); ++r) {
    // A row that already has an error from the variables stage keeps that message.
    if (!modul.ValtHibak[r].empty()) continue;
    std::string azon = Utf8ToBelso(t.Cella(r, toAzonosito));
    const std::string& jelleg = t.Cella(r, toJelleg);
    const bool in = JellegInput(jelleg), out = JellegOutput(jelleg);
    const bool formalis = FormalisParameter(azon, fej.FormPar);
    const bool eredmeny = !eredmenyNev.empty() && AzonosKulcs(azon, eredmenyNev);
    auto hiba = [&](const char* uz) {
      modul.ValtHibak[r] = B(uz);
      jelzok.Hiba = true;
      volt = true;
    };
    if ((in || out) && !formalis) {
      if (in)
        hiba("A változó I jellegű, de nem szerepel a szubrutin formális paraméterlistáján!");
      else if (!eredmeny)
        hiba("A változó O jellegű, de nem szerepel a szubrutin formális paraméterlistáján!");
    }
    if (!in && !out && formalis) hiba("A változó M jellegű de szerepel a szubrutin formális paraméterlistáján!");
    // Tested last, so for a variable that breaks this rule and the one before it, this message is
    // the one that remains.
    if (!out && eredmeny) hiba("A változó nem O jellegű de ez a függvény értéke!");
  }
  if (volt) TablazatJeloles(forras.Tablazat, modul.ValtHibak);
}

void SzubValtJellegEllMind(TProjekt& p, TSzintEllJelzok& jelzok) {
  for (int m = 1; m < p.ModulDb(); ++m)
    if (const TSzubrutinFejRec* fej = SzubrutinFej(p.Program, m)) SzubValtJellegEll(p, m, *fej, jelzok);
}

// The returned list owns its variables, separately from the module's. For a module number outside
// 1 to ModulDb() - 1 it is empty, which covers the main program.
TLista<TValtozo> ValtozoMasolatok(const TProjekt& p, int m) {
  TLista<TValtozo> masolat;
  if (m <= 0 || m >= p.ModulDb()) return masolat;
  for (const auto& e : p.Program.Modulok[m].Valtozok) {
    const TValtozo* v = e.Obj.get();
    // An incomplete variable is left out, so the copy can be shorter than the module's list.
    if (v == nullptr || v->Tipus == nullptr) {
      Ejnye(Fmt(B("Hiányos változó (%s) másoláskor!"), e.Kulcs));
      continue;
    }
    const int k = v->Tipus->AlapTipSsz;
    TValtozo* uj = nullptr;
    if (k >= 1 && k <= 7 && k != 5) {
      // A simple kind: the type object is the one a fresh declaration from the
      // resolved description would give, so it is copied instead of parsed
      // again (this runs at every call).
      auto m = std::make_unique<TValtozo>(v->Azon);
      m->Tipus = std::make_unique<TTipus>(*v->Tipus);
      m->Tipus->MegadottTipusLeiras = v->Tipus->TipusLeiras;
      m->Adat = EgyszeruAdatLetrehozas({}, k);
      uj = masolat.Add(v->Azon, std::move(m));
    } else {
      uj = ValtozoLetrehozas(p, masolat, v->Azon, v->Tipus->TipusLeiras, -1, k);
    }
    // A value is carried over only when both sides have a data object; otherwise the new variable
    // keeps the state it was created with.
    if (uj != nullptr && v->Adat != nullptr && uj->Adat != nullptr) AdatAtrak(v->Adat.get(), uj->Adat.get());
  }
  return masolat;
}
