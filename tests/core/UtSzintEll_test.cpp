// The statement compiler: recognition of every statement form, its checks
// with their messages, and the statement objects with their fields.
#include "utasitas/UtSzintEll.h"

#include <gtest/gtest.h>

#include <array>

#include "FakeFelulet.h"
#include "adat/FajlValtozo.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "kifejezes/UKifKiert.h"
#include "ellenorzes/Deklaracio.h"
#include "nyelv/SorElokeszites.h"
#include "ellenorzes/SzubrutinFej.h"
#include "projekt/Projekt.h"

namespace {

using TSor = std::array<std::string, 4>;  // Funkció, Azonosító, Típus, Jelleg

// Module indices of the fixture.
constexpr int kFo = 0, kSub = 6;

// Builds a small project the way a user would write it, as constant and type texts, variable
// tables and subroutine code, then runs the declaration checks on it. Only after these can
// Forditas look up names and types. Each test starts with a newly built project, so changes made
// by one test do not reach another.
class UtSzintEllTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  UtSzintEllTest() {
    KonstKifKiertekeloTelepites(p.Program);
    // N is 10 here, which makes the loop step N-10 work out to 0 in the for table.
    p.Forras.KonstansSzoveg = {"N 10"};
    // PONT and KOR have the same fields on purpose: assigning one to the other must still be
    // refused, because the type itself counts. VONAL nests PONT, which gives references such as
    // V.KEZD.Y.
    p.Forras.TipusSzoveg = {"PONT Rekord", "  X Egész", "  Y Egész",
                     "KOR Rekord", "  X Egész", "  Y Egész",
                     "VONAL Rekord", "  KEZD PONT", "  VEG PONT"};
    // J and SF are left out because only SUB has them. The tests use this to show that names are
    // looked up in the module being compiled.
    Tablazat(0, {{"", "A", "Egész", "M"},
                 {"", "B", "Egész", "M"},
                 {"", "X", "Valós", "M"},
                 {"", "C", "Karakter", "M"},
                 {"", "L", "Logikai", "M"},
                 {"", "S", "Sztring", "M"},
                 {"", "RS", "Sztring[5]", "M"},
                 {"", "H", "Egészhalmaz", "M"},
                 {"", "KH", "Karakterhalmaz", "M"},
                 {"", "T", "Egydimenziós Egész típusú adatokból álló tömb[10]", "M"},
                 {"", "P", "PONT", "M"},
                 {"", "Q", "PONT", "M"},
                 {"", "K", "KOR", "M"},
                 {"", "V", "VONAL", "M"},
                 {"", "F", "Szövegfájl", "M"},
                 {"", "TF", "Egész típusú adatokból álló típusos fájl", "M"},
                 {"", "TP", "PONT típusú adatokból álló típusos fájl", "M"}});
    // Each call appends a module, so the order here fixes the module numbers. SUB must stay the
    // sixth to match kSub; a new subroutine belongs after it or the constant must change.
    Szubrutin("ELJ", {"ELJ(E1)"}, {{"", "E1", "Egész", "I"}});                                    // 1
    Szubrutin("ELJ2", {"ELJ2(E1,E2)"}, {{"", "E1", "Egész", "I"}, {"", "E2", "Egész", "O"}});      // 2
    Szubrutin("ELJ0", {"ELJ0"}, {});                                                                // 3
    // The return line is what makes this a function, so calling it as a procedure is refused.
    Szubrutin("FGV", {"FGV(N1)", "return N1*2"}, {{"", "N1", "Egész", "I"}});                      // 4
    // The parameter Z has no row in the table, which makes the header faulty. Calls to it must
    // then be refused without looking at their parameters.
    Szubrutin("ROSSZ", {"ROSSZ(Z)"}, {});                                                           // 5
    Szubrutin("SUB", {"SUB"}, {{"", "J", "Egész", "M"}, {"", "SF", "Szövegfájl", "M"}});           // 6

    TSzintEllJelzok j;
    // The order follows the dependencies: types such as PONT must be known before the variables
    // declared with them, and the headers need the variables of their module.
    KonstansokEllenorzese(p, j);
    TipusokEllenorzese(p, j);
    ValtozokEllenorzese(p, j);
    for (int m = 0; m < p.ModulDb(); ++m) {
      TModulProgram& modul = p.Program.Modulok[m];
      const size_t sorDb = p.Forras.Modulok[m].Kod.size();
      modul.UtHibak.assign(sorDb + 10, {});
      modul.UtUzenetek.assign(sorDb + 10, {});
    }
    SzubFejekSzintEll(p, j);
    // Runs after the headers are checked and the message lists have their size, since typing a
    // function can leave a message on its return line.
    SajatFuggvenyekTipusMeghatarozasa(p, j);
  }

  void Tablazat(int m, const std::vector<TSor>& sorok) {
    TTablazat& t = p.Forras.Modulok[m].Tablazat;
    t.Alaphelyzet();
    // The reset table ends with a row that is removed here. The new rows follow what remains, and
    // an empty closing row is put back after them.
    t.Sorok.pop_back();
    // An empty first cell is replaced by x, so the row lists can leave that column blank.
    for (const auto& s : sorok) t.Sorok.push_back({s[0].empty() ? "x" : s[0], s[1], s[2], s[3], ""});
    t.Sorok.push_back({});
  }
  void Szubrutin(const std::string& azon, std::vector<std::string> kod, const std::vector<TSor>& sorok) {
    p.UjSzubrutin(azon);
    // The new subroutine is the last module, so back() and ModulDb() - 1 both point to it.
    p.Forras.Modulok.back().Kod = std::move(kod);
    Tablazat(p.ModulDb() - 1, sorok);
  }

  // Prepares the user's line as the check does and compiles it as line 5.
  std::string Forditas(int m, const std::string& sor) {
    // The compiler expects a prepared line, so spaces and quotes are handled here first. A fault
    // at this stage means a badly written test line, and so it fails the test itself.
    TElokeszitettSor e = ForrasKodSorElokeszites(sor, false, true, true, p.Program.Beall.Behuzas);
    EXPECT_EQ(e.Hiba, "") << sor;
    // Returns the message in UTF-8, empty on success, and leaves the built statement in ut, or
    // null after a message.
    return BelsoToUtf8(UtSzintEll(p.Program, e.Sor, m, 5, ut));
  }
  // Gives the last statement as the class T. The pointer belongs to ut, so it must not be used
  // after the next Forditas; the tests fetch it again each time.
  template <class T>
  T* Ut() {
    T* u = Mint<T>(ut.get());
    // EXPECT is used because the ASSERT macros only work in functions that return void.
    EXPECT_NE(u, nullptr);
    return u;
  }
  // Collects the expression texts of the records in order, so that a whole list can be compared at
  // once.
  static std::vector<std::string> Szovegek(const TDinamikusKifRekTomb& t) {
    std::vector<std::string> v;
    for (const auto& r : t) v.push_back(BelsoToUtf8(r.Kifejezes));
    return v;
  }

  TProjekt p{Felulet};
  std::unique_ptr<TUtasitas> ut;
};

// ---- the table: line, module, resulting kind or message ---------------------------------

struct Eset {
  int Modul;
  const char* Sor;
  TUtFajta Fajta;    // when Hiba is empty
  // An empty text means that the line must compile. With a message, Fajta is not looked at.
  const char* Hiba;  // UTF-8
};

Eset Jo(const char* sor, TUtFajta f, int m = kFo) { return {m, sor, f, ""}; }
// The kind given here only fills the field and is not compared for a line that must be refused.
Eset Rossz(const char* sor, const char* hiba, int m = kFo) { return {m, sor, TUtFajta::Ertekado, hiba}; }

// Joins the fixture with the table rows, so every row is compiled in a project of its own.
class UtSzintEllEsetTest : public UtSzintEllTest, public ::testing::WithParamInterface<Eset> {};

TEST_P(UtSzintEllEsetTest, Forditas) {
  const Eset& e = GetParam();
  std::string hiba = Forditas(e.Modul, e.Sor);
  EXPECT_EQ(hiba, e.Hiba) << e.Sor;
  if (*e.Hiba == '\0') {
    ASSERT_NE(ut, nullptr) << e.Sor;
    // Compared as numbers so that a mismatch prints readable values.
    EXPECT_EQ(static_cast<int>(ut->Fajta), static_cast<int>(e.Fajta)) << e.Sor;
    EXPECT_EQ(ut->Sor, 5);
    // Compiling one line does not link it to a following statement, so the number stays at -1.
    EXPECT_EQ(ut->KovUtSsz, -1);
    EXPECT_FALSE(ut->Torespont);
  } else {
    // A refused line must leave no statement behind along with its message.
    EXPECT_EQ(ut, nullptr) << e.Sor;
  }
  // Faults in the user's line belong in the returned message and must not show up as internal
  // reports.
  EXPECT_TRUE(Felulet.BelsoHibak().empty()) << e.Sor;
}

using F = TUtFajta;

// Reading from the keyboard takes numbers, characters and strings, but no logical value or whole
// array. A file variable is looked up only among the current module's own variables, so F is
// unknown inside SUB. A typed file takes only references of its element type: TP accepts P and
// V.VEG but not K, whose type is KOR.
INSTANTIATE_TEST_SUITE_P(
    Beolvasas, UtSzintEllEsetTest,
    ::testing::Values(
        Rossz("Be:", "Hiányzó változólista!"),
        Jo("Be:A,B", F::Beolvaso),
        Jo("Be: T[2], S, RS, X, C, P.X, V.KEZD.Y", F::Beolvaso),
        Rossz("Be:A,", "Hiányzó változóhivatkozás!"),
        Rossz("Be:A B", "Hiányzó vessző!"),
        Rossz("Be:A+1", "Hiányzó vessző!"),
        Rossz("Be:A,,B", "Egy változóhivatkozás nem egy változó azonosítójával kezdődik!"),
        Rossz("Be:Z", "Nemlétező változó (Z)!"),
        Rossz("Be:1", "Hiányzó változóhivatkozás!"),
        Rossz("Be:L", "A változóhivatkozás (L) típusa nem megfelelő!"),
        Rossz("Be:A,T", "A változóhivatkozás (T) típusa nem megfelelő!"),
        Rossz("Be:P.", "Nem egyetlen változóhivatkozás (P.)!"),
        Jo("Be F:A,S", F::SzovFajlBeolvaso),
        Rossz("Be F:", "Hiányzó változólista!"),
        Rossz("Be F A", "A fájlváltozót (F) nem kettőspont követi!"),
        Rossz("Be 1F:A", "A fájlváltozó (F) előtt felesleges karakterek vannak!"),
        Rossz("Be A:B", "A fájlváltozó típusa nem megfelelő!"),
        Rossz("Be Z:B", "Nincs ilyen változó (Z) a főprogram változói között!"),
        Rossz("Be F:A", "Nincs ilyen változó (F) a szubrutin változói között!", kSub),
        Jo("Be SF:J", F::SzovFajlBeolvaso, kSub),
        Jo("Be TF:A,B", F::TipFajlBeolvaso),
        Jo("Be TP:P,Q,V.VEG", F::TipFajlBeolvaso),
        Rossz("Be TF:X", "A változóhivatkozás (X) típusa nem megfelelő!"),
        Rossz("Be TP:K", "A változóhivatkozás (K) típusa nem megfelelő!"),
        Rossz("Be TF:A,", "Hiányzó változóhivatkozás!")));

// Screen and text file output take expressions, while a typed file needs variable references, so
// Ki TF:5 is refused. The position is named only when the list has more than one element. For L,1
// DIV 0 the division is reported although L comes first, so the expressions are worked through
// before their types are judged.
INSTANTIATE_TEST_SUITE_P(
    Kiiras, UtSzintEllEsetTest,
    ::testing::Values(
        Rossz("Ki:", "Hiányzó kifejezéslista!"),
        Jo("Ki:A,X*2,\"s\",C,RS,S[1]", F::Kiiro),
        Rossz("Ki:,", "Hiányzó listaelem!"),
        Rossz("Ki:L", "A kiíró utasítás kifejezése nem megfelelő típusú!"),
        Rossz("Ki:A,L", "A kiíró utasítás (2.) kifejezése nem megfelelő típusú!"),
        Rossz("Ki:L,1 DIV 0", "0-val való osztás!"),
        Jo("Ki F:A,S", F::SzovFajlKiiro),
        Rossz("Ki F:A,H", "A kiíró utasítás (2.) kifejezése nem megfelelő típusú!"),
        Jo("Ki TF:A,T[1]", F::TipFajlKiiro),
        Rossz("Ki TF:", "Hiányzó változólista!"),
        Rossz("Ki TF:5", "Hiányzó változóhivatkozás!"),
        Rossz("Ki TF:A,X", "A változóhivatkozás (X) típusa nem megfelelő!"),
        Rossz("Ki 1F:A", "A fájlváltozó (F) előtt felesleges karakterek vannak!")));

// A keyword needs a separator after it: while(A>0) is not seen as a while statement at all. An
// else with letters joined to it is still taken as else, but its rest is refused. A return is
// accepted only inside a subroutine.
INSTANTIATE_TEST_SUITE_P(
    Vezerles, UtSzintEllEsetTest,
    ::testing::Values(
        Rossz("if", "Hiányzó logikai kifejezés!"),
        Jo("if A > 0", F::If),
        Rossz("if A", "A kifejezés nem logikai típusú!"),
        Rossz("else if", "Hiányzó logikai kifejezés!"),
        Jo("else if (A=0) OR L", F::ElseIf),
        Jo("else", F::Else),
        Rossz("elsex", "Nem megengedett rész az else után!"),
        Rossz("else A", "Nem megengedett rész az else után!"),
        Rossz("while", "Hiányzó logikai kifejezés!"),
        Jo("while L", F::While),
        Rossz("while(A>0)", "Nem kulcsszóval és nem is azonosítóval kezdődő utasítás!"),
        Jo("repeat", F::Repeat),
        Rossz("repeat A", "Nem megengedett rész a repeat után!"),
        Rossz("until", "Hiányzó logikai kifejezés!"),
        Jo("until NOT L", F::Until),
        Rossz("until X", "A kifejezés nem logikai típusú!"),
        Rossz("return", "Hiányzó kifejezés!"),
        Rossz("return A", "A főprogramban nem lehet return utasítás!"),
        Jo("return J", F::Return, kSub)));

// The loop variable must be a plain integer or real of the current module. A real loop also takes
// integer bounds, but an integer loop takes no real ones. A step that can be worked out in advance
// is tested by its value, so N-10 is refused with N = 10, while the variable B is accepted.
INSTANTIATE_TEST_SUITE_P(
    For, UtSzintEllEsetTest,
    ::testing::Values(
        Rossz("for", "Hiányzó ciklusváltozó!"),
        Jo("for A<-1,10", F::ForEgesz),
        Jo("for A <- 10, 1, -1", F::ForEgesz),
        Jo("for A<-1,N,B", F::ForEgesz),
        Jo("for X<-1,2.5,A", F::ForValos),
        Jo("for J<-1,N", F::ForEgesz, kSub),
        Rossz("for 1<-1,2", "Hiányzó ciklusváltozó!"),
        Rossz("for Z<-1,2", "Nemlétező változó (Z)!"),
        Rossz("for A<-1,2", "A ciklusváltozó nem a szubrutin változója!", kSub),
        Rossz("for A=1,2", "Hiányzó értékadás műveleti jel (<-)!"),
        Rossz("for T[1]<-1,2", "Hiányzó értékadás műveleti jel (<-)!"),
        Rossz("for C<-1,2", "A ciklusváltozó nem egész vagy valós típusú!"),
        Rossz("for A<-1", "Hiányzó végérték!"),
        Rossz("for A<-1,10,2,3", "Felesleges adat (3)!"),
        Rossz("for A<-1.5,3", "A kezdőérték nem megfelelő típusú!"),
        Rossz("for A<-1,3.5", "A végérték nem megfelelő típusú!"),
        Rossz("for A<-1,3,X", "A lépésköz nem megfelelő típusú!"),
        Rossz("for X<-1,L", "A végérték nem megfelelő típusú!"),
        Rossz("for A<-1,10,0", "A lépésköz 0!"),
        Rossz("for X<-1,10,0.0", "A lépésköz 0!"),
        Rossz("for A<-1,10,N-10", "A lépésköz 0!"),
        Rossz("for A<-1,10,", "Hiányzó elem a lista végén!"),
        Rossz("for A<-1,,10", "Hiányzó listaelem!")));

// The parameter count is checked before the types: IR(X,1) is reported for its count, although X
// is not a text either. Built-in subroutines without parameters accept nothing after the name, not
// even empty brackets. Those that take a file look it up in the current module, as reading and
// writing do.
INSTANTIATE_TEST_SUITE_P(
    Hivas, UtSzintEllEsetTest,
    ::testing::Values(
        Jo("ELJ(A+1)", F::EljarasHivas),
        Jo("ELJ0", F::EljarasHivas),
        Jo("ELJ2(1,B)", F::EljarasHivas),
        Rossz("ELJ", "Az eljáráshívásnak (ELJ) hiányzik a paramétere!"),
        Rossz("ELJ2", "Az eljáráshívásnak (ELJ2) hiányoznak a paraméterei!"),
        Rossz("ELJ A", "Az eljáráshívás zárójelei nem megfelelők!"),
        Rossz("ELJ()x", "Az eljáráshívás zárójelei nem megfelelők!"),
        Rossz("FGV(A)", "A függvényt (FGV) eljárásként hívjuk!"),
        Rossz("ROSSZ(A)", "Egy hibás fejsorú eljárás (ROSSZ) hívása nem értelmezhető!"),
        Rossz("ELJ(A,)", "Hiányzó elem a lista végén!"),
        Jo("KEPTORLES", F::KepernyoTorles),
        Rossz("KEPTORLES()", "A szubrutin neve utáni rész (()) felesleges!"),
        Jo("NORMALIR", F::SzinAllito),
        Jo("INVERZIR", F::SzinAllito),
        Jo("VARAKOZAS", F::Varakozas),
        Rossz("VARAKOZAS 1", "A szubrutin neve utáni rész ( 1) felesleges!"),
        Jo("IR(\"x\",1,2)", F::Ir),
        Jo("IR(C,A,B)", F::Ir),
        Rossz("IR(X,1)", "Az aktuális paraméterek száma nem megfelelő!"),
        Rossz("IR", "Az eljáráshívás zárójelei nem megfelelők!"),
        Rossz("IR(A,1,2)", "Az aktuális paraméterlista 1. elemének típusa nem megfelelő!"),
        Rossz("IR(S,1,X)", "Az aktuális paraméterlista 3. elemének típusa nem megfelelő!"),
        Jo("KIIRAS(S,1,2,0)", F::Kiiras),
        Rossz("KIIRAS(S,1,2)", "Az aktuális paraméterek száma nem megfelelő!"),
        Jo("KARSZIN(3)", F::SzinIndexAllito),
        Rossz("KARSZIN(X)", "A paraméter nem egész típusú!"),
        Rossz("KARSZIN(1,2)", "Az aktuális paraméterek száma nem megfelelő!"),
        Jo("RANDOMSEED(A*2)", F::RandomSeed),
        Rossz("RANDOMSEED(\"a\")", "A paraméter nem egész típusú!"),
        Jo("NYIT(F,\"a.txt\",'r')", F::Nyit),
        Rossz("NYIT(F,1,\"r\")", "Az aktuális paraméterlista 2. elemének típusa nem megfelelő!"),
        Rossz("NYIT(A,\"a\",\"r\")", "A fájlváltozó típusa nem megfelelő!"),
        Jo("ZAR(SF)", F::Zar, kSub),
        Rossz("ZAR(F)", "Nincs ilyen változó (F) a szubrutin változói között!", kSub),
        Rossz("ZAR(F,1)", "Az aktuális paraméterek száma nem megfelelő!"),
        Jo("POZICIONAL(TF,A)", F::Pozicional),
        Rossz("POZICIONAL(TF,X)", "Az aktuális paraméterlista 2. elemének típusa nem megfelelő!")));

// A name known as something other than a variable or subroutine gets a message saying what it is.
// J exists only in SUB, so to the main program it is simply unknown.
INSTANTIATE_TEST_SUITE_P(
    Azonosito, UtSzintEllEsetTest,
    ::testing::Values(
        Rossz("N<-1", "Egy konstans azonosítójával (N) nem kezdődhet utasítás!"),
        Rossz("PONT", "Egy típus azonosítójával (PONT) nem kezdődhet utasítás!"),
        Rossz("KEZD<-1", "Egy rekordmező azonosítójával (KEZD) nem kezdődhet utasítás!"),
        Rossz("ZZZ(1)", "Ismeretlen azonosító (ZZZ)!"),
        Rossz("1+A", "Nem kulcsszóval és nem is azonosítóval kezdődő utasítás!"),
        Rossz("(A)<-1", "Nem kulcsszóval és nem is azonosítóval kezdődő utasítás!"),
        Rossz("J<-1", "Ismeretlen azonosító (J)!")));

// Several targets may be chained, and each must fit the value: A<-L<-1 fails on L. Integers and
// reals mix both ways, and a character goes into a string but not the reverse. Whole arrays and
// files cannot be assigned. A record takes only a variable reference of the same type, so neither
// a number, a constant nor a bracketed variable will do.
INSTANTIATE_TEST_SUITE_P(
    Ertekadas, UtSzintEllEsetTest,
    ::testing::Values(
        Jo("A<-1", F::Ertekado),
        Jo("A <- B <- X", F::Ertekado),
        Jo("X<-A", F::Ertekado),
        Jo("C<-'a'", F::Ertekado),
        Jo("S<-C", F::Ertekado),
        Jo("RS<-S+\"x\"", F::Ertekado),
        Jo("S[1]<-'x'", F::Ertekado),
        Jo("H<-[]", F::Ertekado),
        Jo("KH<-['a'..'c']", F::Ertekado),
        Jo("T[A]<-B", F::Ertekado),
        Jo("P.X<-A", F::Ertekado),
        Jo("A<-J", F::Ertekado, kSub),
        Jo("P<-Q", F::Ertekado),
        Jo("P<-Q<-V.KEZD", F::Ertekado),
        Rossz("A", "Hiányzó értékadás műveleti jel (<-)!"),
        Rossz("A=1", "Hiányzó értékadás műveleti jel (<-)!"),
        Rossz("A<-1<-B", "Hiányzó változóazonosító!"),
        Rossz("A+1<-2", "Nem egyetlen változóhivatkozás (A+1)!"),
        Rossz("T<-T", "Nem megengedett típusú változóhivatkozás!"),
        Rossz("F<-F", "Nem megengedett típusú változóhivatkozás!"),
        Rossz("A<-L", "Típuskeveredés!"),
        Rossz("C<-S", "Típuskeveredés!"),
        Rossz("KH<-H", "Típuskeveredés!"),
        Rossz("A<-L<-1", "Típuskeveredés!"),
        Rossz("A<-Z<-1", "Nemlézető változó azonosító (Z)!"),
        Rossz("A<-(B)<-1", "A változóhivatkozás nem a változó azonosítójával (B) kezdődik!"),
        Rossz("A<-2*Z", "Ismeretlen azonosító (Z)!"),
        Rossz("P<-K", "Típuskeveredés!"),
        Rossz("P<-P.X", "Típuskeveredés!"),
        Rossz("P<-Q<-K", "Típuskeveredés!"),
        Rossz("P<-1", "Hiányzó változó azonosító!"),
        Rossz("P<-N", "Nemlézető változó azonosító (N)!"),
        Rossz("P<-(Q)", "A változóhivatkozás nem a változó azonosítójával (Q) kezdődik!")));

// ---- the objects built ---------------------------------------------------------------------

TEST_F(UtSzintEllTest, BeolvasoHivatkozasai) {
  ASSERT_EQ(Forditas(kFo, "Be: T[A+1], P.X"), "");
  auto* u = Ut<TBeolvasoUtasitas>();
  // The space after the comma in the user's line is gone, because the references are stored from
  // the prepared line.
  EXPECT_EQ(Szovegek(u->ValtHiv), (std::vector<std::string>{"T[A+1]", "P.X"}));
  // The current text starts out equal to the stored expression.
  EXPECT_EQ(u->ValtHiv[0].AktKifejezes, "T[A+1]");
  EXPECT_FALSE(FajlUtasitas(u));
  EXPECT_TRUE(EgyszeruUtasitas(u));
}

TEST_F(UtSzintEllTest, FajlBeolvasoSorEmelese) {
  // For a text file the closing comma is allowed and turns the line step off. In keyboard reading
  // the same comma is an error, as the table above shows.
  ASSERT_EQ(Forditas(kFo, "Be F:A,"), "");
  auto* u = Ut<TSzovFajlBeolvasoUtasitas>();
  EXPECT_FALSE(u->SorEmeles);
  // The statement points to the project's own variable object, which therefore must outlive it.
  EXPECT_EQ(u->FValt, p.Program.Fo().Valtozok.Keres("F"));
  EXPECT_EQ(u->fvAzonSzintEll, "F");
  EXPECT_EQ(Szovegek(u->ValtHiv), std::vector<std::string>{"A"});
  EXPECT_TRUE(FajlUtasitas(u));
  // The file statement derives from the plain reading one, so code that handles references can
  // treat both alike.
  EXPECT_TRUE(Ez<TBeolvasoUtasitas>(u));

  ASSERT_EQ(Forditas(kFo, "Be F:A"), "");
  EXPECT_TRUE(Ut<TSzovFajlBeolvasoUtasitas>()->SorEmeles);
}

TEST_F(UtSzintEllTest, KiiroSorEmelese) {
  ASSERT_EQ(Forditas(kFo, "Ki: A, \"x,y\","), "");
  auto* u = Ut<TKiiroUtasitas>();
  EXPECT_FALSE(u->SorEmeles);
  // The comma inside the quotes does not split the list. The quotes themselves are stored as the
  // internal delimiter 1.
  EXPECT_EQ(Szovegek(u->KifRekTomb), (std::vector<std::string>{"A", "\x01x,y\x01"}));

  ASSERT_EQ(Forditas(kFo, "Ki F:A"), "");
  auto* f = Ut<TSzovFajlKiiroUtasitas>();
  EXPECT_TRUE(f->SorEmeles);
  EXPECT_EQ(f->fvAzonSzintEll, "F");

  ASSERT_EQ(Forditas(kFo, "Ki TP:P"), "");
  auto* t = Ut<TTipFajlKiiroUtasitas>();
  EXPECT_TRUE(Ez<TBeolvasoUtasitas>(t));  // a typed-file write holds references
  EXPECT_FALSE(Ez<TKiiroUtasitas>(t));
  EXPECT_EQ(Szovegek(t->ValtHiv), std::vector<std::string>{"P"});
}

TEST_F(UtSzintEllTest, ForLepeskozeEsValtozoja) {
  ASSERT_EQ(Forditas(kFo, "for A<-1,10"), "");
  auto* u = Ut<TForEgeszUtasitas>();
  // When no step is written, a 1 is added as the third expression, so code that runs the loop can
  // count on having start, end and step.
  EXPECT_EQ(Szovegek(u->KifRekTomb), (std::vector<std::string>{"1", "10", "1"}));
  EXPECT_EQ(u->cv, p.Program.Fo().Valtozok.Keres("A"));
  // The condition text stays empty although the for classes derive from the conditional one,
  // because a for has no written condition.
  EXPECT_EQ(u->FeltRek.Kifejezes, "");
  // The jump for a false condition is not known while a single line is compiled, and -2 marks it
  // as not yet set.
  EXPECT_EQ(u->KovUtSszHamis, -2);
  EXPECT_TRUE(CiklusFej(u));

  ASSERT_EQ(Forditas(kFo, "for X<-A,B,-0.5"), "");
  auto* v = Ut<TForValosUtasitas>();
  EXPECT_EQ(Szovegek(v->KifRekTomb), (std::vector<std::string>{"A", "B", "-0.5"}));
  EXPECT_TRUE(Ez<TForUtasitas>(v));
  EXPECT_TRUE(Ez<TFeltetelesUtasitas>(v));
}

TEST_F(UtSzintEllTest, ErtekadasCeljai) {
  ASSERT_EQ(Forditas(kFo, "A<-T[2]<-X+1"), "");
  auto* u = Ut<TErtekadoUtasitas>();
  // Everything before the last arrow is a target, in the written order. The part after it is the
  // single expression whose value they all receive.
  EXPECT_EQ(Szovegek(u->ValtHiv), (std::vector<std::string>{"A", "T[2]"}));
  EXPECT_EQ(u->KifRek.Kifejezes, "X+1");
  EXPECT_FALSE(u->RekordErtekadas);
  EXPECT_EQ(u->RekordValtHiv.Kifejezes, "");

  ASSERT_EQ(Forditas(kFo, "P<-V.VEG"), "");
  auto* r = Ut<TErtekadoUtasitas>();
  // A record source is a reference, so it is kept in RekordValtHiv. The same text also stands in
  // KifRek, so both must agree if one is ever changed.
  EXPECT_TRUE(r->RekordErtekadas);
  EXPECT_EQ(r->RekordValtHiv.Kifejezes, "V.VEG");
  EXPECT_EQ(r->KifRek.Kifejezes, "V.VEG");
}

TEST_F(UtSzintEllTest, AssignmentInStringKeepsArrowInQuotes) {
  // The arrow inside the quotes must not count as a further assignment, so there is only one
  // target.
  ASSERT_EQ(Forditas(kFo, "S<-\"a<-b\""), "");
  auto* u = Ut<TErtekadoUtasitas>();
  EXPECT_EQ(u->ValtHiv.size(), 1u);
  // The literal is written in two parts because the letter a is a hexadecimal digit and would
  // otherwise be read as part of the \x01 escape.
  EXPECT_EQ(u->KifRek.Kifejezes, "\x01" "a<-b\x01");
}

TEST_F(UtSzintEllTest, HivasParameterei) {
  ASSERT_EQ(Forditas(kFo, "ELJ2(T[1], B)"), "");
  auto* u = Ut<TEljarasHivasUtasitas>();
  EXPECT_EQ(u->szAzon, "ELJ2");
  // The parameters are split at the commas outside brackets and stored without spaces, ready to be
  // matched with the header by position.
  EXPECT_EQ(Szovegek(u->AktPar), (std::vector<std::string>{"T[1]", "B"}));

  ASSERT_EQ(Forditas(kFo, "NYIT(F, \"a.txt\", \"r\")"), "");
  auto* n = Ut<TNyitUtasitas>();
  EXPECT_EQ(n->szAzon, "NYIT");
  EXPECT_EQ(n->FValt, p.Program.Fo().Valtozok.Keres("F"));
  // The file name stays in the parameter list as its first item although the variable is also
  // resolved into FValt, so the other parameters keep their places.
  EXPECT_EQ(n->AktPar.size(), 3u);
  // Built-in calls derive from the procedure call class, so a test for that class matches them
  // too.
  EXPECT_TRUE(Ez<TEljarasHivasUtasitas>(n));
  EXPECT_TRUE(FajlUtasitas(n));

  ASSERT_EQ(Forditas(kFo, "INVERZIR"), "");
  // Both colour procedures give the same statement class, and only this flag tells them apart.
  EXPECT_FALSE(Ut<TSzinAllitoUtasitas>()->Normal);
  ASSERT_EQ(Forditas(kFo, "NORMALIR"), "");
  EXPECT_TRUE(Ut<TSzinAllitoUtasitas>()->Normal);
  ASSERT_EQ(Forditas(kFo, "IR(S,1,2)"), "");
  EXPECT_TRUE(Ut<TIrUtasitas>()->SorEmeles);
}

TEST_F(UtSzintEllTest, ReturnAtveszASorHibajat) {
  // A message the function typing left on the line becomes the statement's.
  p.Program.Modulok[kSub].UtHibak[5] = B("Nem megengedett eredménytípus!");
  EXPECT_EQ(Forditas(kSub, "return T"), "Nem megengedett eredménytípus!");
  // The message is moved, not copied. If it stayed, the correct return compiled next would be
  // refused with the old text.
  EXPECT_EQ(p.Program.Modulok[kSub].UtHibak[5], "");
  EXPECT_EQ(ut, nullptr);

  ASSERT_EQ(Forditas(kSub, "return J+1"), "");
  EXPECT_EQ(Ut<TReturnUtasitas>()->KifRek.Kifejezes, "J+1");
}

TEST_F(UtSzintEllTest, FiktivValtozokTorlese) {
  // Puts a leftover helper variable into the project, as an earlier compilation might.
  p.Program.FValtHiv.Add("VVVVVVVVVVVV1", std::make_unique<TValtozo>(p.Program, "VVVVVVVVVVVV1", "Egész", true));
  // The result does not matter here. Even a line without any expression must empty the list.
  Forditas(kFo, "else");
  EXPECT_TRUE(p.Program.FValtHiv.Ures());
}

TEST_F(UtSzintEllTest, ElseFeltetele) {
  ASSERT_EQ(Forditas(kFo, "else"), "");
  auto* u = Ut<TElseUtasitas>();
  // An else is stored with the constant condition igaz, so it can be handled like the other
  // selection branches, with a condition that holds in any case.
  EXPECT_EQ(u->FeltRek.Kifejezes, "igaz");
  EXPECT_TRUE(SzelekcioUtasitas(u));
  EXPECT_FALSE(CiklusFej(u));
}

// ---- class predicates ----------------------------------------------------------------------

TEST(UtasitasPredikatumok, OsztalyokSzerint) {
  struct Sor {
    std::unique_ptr<TUtasitas> U;
    bool Egyszeru, Ciklus, Szelekcio, Fajl;
  };
  std::vector<Sor> t;
  // The rows own their statements and can only be moved, which rules out a braced list. The flags
  // come in the order of the struct: simple, loop head, selection, file.
  auto add = [&](std::unique_ptr<TUtasitas> u, bool e, bool c, bool s, bool f) {
    t.push_back({std::move(u), e, c, s, f});
  };
  add(std::make_unique<TErtekadoUtasitas>(0, KifRekTombLetrehozas({"A"}), false, "1", ""), true, false, false, false);
  add(std::make_unique<TKiiroUtasitas>(0, std::vector<std::string>{"1"}, true), true, false, false, false);
  add(std::make_unique<TKiirasUtasitas>(0, std::vector<std::string>{"1", "1", "1", "1"}), true, false, false, false);
  add(std::make_unique<TIfUtasitas>(0, "igaz"), false, false, true, false);
  add(std::make_unique<TElseIfUtasitas>(0, "igaz"), false, false, true, false);
  add(std::make_unique<TElseUtasitas>(0), false, false, true, false);
  add(std::make_unique<TWhileUtasitas>(0, "igaz"), false, true, false, false);
  // An until has a condition but belongs to none of the four groups: the head of its loop is the
  // repeat.
  add(std::make_unique<TUntilUtasitas>(0, "igaz"), false, false, false, false);
  add(std::make_unique<TRepeatUtasitas>(0), false, true, false, false);
  add(std::make_unique<TForEgeszUtasitas>(0, "1", "2", "1", nullptr), false, true, false, false);
  add(std::make_unique<TForValosUtasitas>(0, "1", "2", "1", nullptr), false, true, false, false);
  // The subroutine header is itself a statement and counts as a simple one.
  add(std::make_unique<TSzubrutinFejUtasitas>(0, "F", 1), true, false, false, false);
  add(std::make_unique<TEljarasHivasUtasitas>(0, "ELJ", std::vector<std::string>{}), true, false, false, false);
  add(std::make_unique<TReturnUtasitas>(0, "1"), true, false, false, false);
  add(std::make_unique<TSzinAllitoUtasitas>(0, true), true, false, false, false);
  add(std::make_unique<TSzinIndexAllitoUtasitas>(0, "1"), true, false, false, false);
  add(std::make_unique<TKepernyoTorlesUtasitas>(0), true, false, false, false);
  add(std::make_unique<TVarakozasUtasitas>(0), true, false, false, false);
  add(std::make_unique<TRandomSeedUtasitas>(0, "1"), true, false, false, false);
  for (size_t i = 0; i < t.size(); ++i) {
    const TUtasitas* u = t[i].U.get();
    EXPECT_EQ(EgyszeruUtasitas(u), t[i].Egyszeru) << i;
    EXPECT_EQ(CiklusFej(u), t[i].Ciklus) << i;
    EXPECT_EQ(SzelekcioUtasitas(u), t[i].Szelekcio) << i;
    EXPECT_EQ(FajlUtasitas(u), t[i].Fajl) << i;
  }
  // The predicate accepts a null pointer and answers false.
  EXPECT_FALSE(EgyszeruUtasitas(nullptr));
  // Index 4 is the else if, by the order of the add calls above; a row inserted before it would
  // shift this. It does not derive from the if class, but both share the conditional base, so a
  // class test for if does not catch it.
  EXPECT_EQ(Mint<TIfUtasitas>(t[4].U.get()), nullptr);
  EXPECT_NE(Mint<TFeltetelesUtasitas>(t[4].U.get()), nullptr);
}

// Needs no project: the statement objects are built directly with arguments that the compiler
// would not pass on.
class UtasitasBelsoHibak : public ::testing::Test, public TFakeKornyezet {};

TEST_F(UtasitasBelsoHibak, Konstruktorok) {
  TBeolvasoUtasitas b(0, {});
  TKiiroUtasitas k(0, std::vector<std::string>{}, true);
  // IR needs three parameters and KIIRAS four, so each of these lists is one short.
  TIrUtasitas ir(0, std::vector<std::string>{"1", "2"});
  TKiirasUtasitas ki(0, std::vector<std::string>{"1", "2", "3"});
  TSzubrutinFejUtasitas f(0, "F", 1, {nullptr}, {});
  TZarUtasitas z(0, "ZAR", nullptr, std::vector<std::string>{"F", "G"});
  // With two reports from ZAR, the other five statements account for the remaining five.
  EXPECT_EQ(Felulet.BelsoHibak().size(), 7u);  // ZAR: no file variable, wrong count
}

TEST(KifRekBejaras, RekordokSorrendben) {
  std::vector<std::string> latott;
  // The visitor gets each record as a changeable reference, so the same walk can also be used to
  // alter them.
  auto gyujt = [&](TKifRek& r) { latott.push_back(r.Kifejezes); };
  TErtekadoUtasitas e(0, KifRekTombLetrehozas({"P", "Q"}), true, "R", "R");
  KifRekekBejarasa(e, gyujt);
  // Between the two R records, the expression and the record source, the targets come in their
  // written order. Code that relies on this walk sees a record source twice.
  EXPECT_EQ(latott, (std::vector<std::string>{"R", "P", "Q", "R"}));
  latott.clear();
  TElseUtasitas el(0);
  TRepeatUtasitas r(0);
  // Else holds a condition text, igaz, but the walk passes over it, and repeat has nothing to
  // visit.
  KifRekekBejarasa(el, gyujt);
  KifRekekBejarasa(r, gyujt);
  EXPECT_TRUE(latott.empty());
  TForEgeszUtasitas fo(0, "1", "N", "2", nullptr);
  KifRekekBejarasa(fo, gyujt);
  // For a loop the order is start, end, step.
  EXPECT_EQ(latott, (std::vector<std::string>{"1", "N", "2"}));
}

}  // namespace

namespace {

// Broken and truncated lines, given to the compiler as they are: each gets a
// message or a statement, never both, and nothing else happens.
TEST_F(UtSzintEllTest, ToredekSorok) {
  // The lines skip the preparation step, so they can hold things that it might not let through,
  // such as a lone string delimiter with no closing pair.
  const char* sorok[] = {"",       "Be",      "Be ",      "Be F",     "Be F:",   "Be :A",   "Ki ",     "Ki F",
                         "Ki F:,", "Ki TF:A,", "for A",   "for A<",   "for A<-", "for A<-,", "<-",      "A<-",
                         "A<-<-",  "P<-",     "P<-Q<-",   "ELJ(",     "ELJ)",    "ELJ()",   "ELJ0()",  "IR()",
                         "IR(,,)", "NYIT()",  "ZAR(1)",   "KARSZIN()", "A<-\x01", "Be:A[",   "Be:P.X.", "if \x01",
                         "returnX", "return ", "else if ", "S[<-1",   "T[1<-2",  "A<-B<-",  "Be:V.KEZD.", "ZAR()"};
  // Both modules are tried because names resolve differently in them: F exists only in the main
  // program, and a return is refused there.
  for (int m : {kFo, kSub}) {
    for (const char* s : sorok) {
      // The same ut is passed each time, so a refused line must also clear the statement left by
      // an earlier good one.
      std::string hiba = UtSzintEll(p.Program, s, m, 5, ut);
      // The two conditions must differ: an empty message needs a statement, and a message needs a
      // null pointer. Equal values would mean both or neither.
      EXPECT_NE(hiba.empty(), ut == nullptr) << s << " " << BelsoToUtf8(hiba);
    }
  }
}

}  // namespace
