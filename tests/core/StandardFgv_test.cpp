/*
 * Exercises StandardFuggvenyKiertekeles, which evaluates the language's built-in functions,
 * together with the keyboard argument check and the padding helpers. The fixture fills a project's
 * main module with variables; its Hivas cuts a call text into a name and bracket positions,
 * evaluates it in one of three modes and hands back message, value and type code. The tests drive
 * tables of such calls through run time, check time and constant expressions. Two error channels
 * are kept apart: a fault in the user's program is the returned message, while an internal
 * inconsistency lands in the fake interface's BelsoHibak list.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FakeFelulet.h"
#include "adat/FajlValtozo.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "kifejezes/FuttatoSzolgaltatas.h"
#include "kifejezes/Veletlen.h"
#include "adat/Literal.h"
#include "kifejezes/StandardFgv.h"
#include "projekt/Projekt.h"

namespace {

// Prepared text from UTF-8 with '"' standing for the string delimiter CHR(1).
std::string E(std::string_view utf8) {
  std::string s = B(utf8);
  // The replacement takes in every quote, so a test text can mark the ends of a string but cannot
  // hold a quote character as content.
  for (char& c : s)
    if (c == '"') c = '\1';
  return s;
}

// A string literal of the given UTF-8 content.
std::string Sz(std::string_view utf8) { return SztringToStr(B(utf8)); }

// Hivas turns the mode into two flags of TFgvKornyezet: mFutas gives false and false, mEll true
// and false, mKonst true and true. Constant evaluation therefore also carries the check flag, yet
// it computes real values, which plain checking does not.
enum TMod { mFutas, mEll, mKonst };

// A text file whose end-of-file test reports a scripted state and error, so
// the function's side is seen apart from the platform file.
class TProbaSzovFajl : public TSzovFajlValtozo {
 public:
  using TSzovFajlValtozo::TSzovFajlValtozo;
  bool FajlVege() override {
    // The error is overwritten on each call, so emptying Hiba also wipes what the previous call
    // left in the file record.
    FajlRek()->FHiba = Hiba;
    return Vege;
  }
  bool Vege = false;
  std::string Hiba;
};

// The fake environment is a base class and the project a member, so Felulet exists before p is
// built from it and outlives it.
class StandardFgvTest : public TFakeKornyezet, public ::testing::Test {
 protected:
  StandardFgvTest() {
    // The tables refer to these variables by name and rely on their values: V is the character c,
    // found at position 3 of S; UR is the empty string; H holds a decimal comma, which VAL
    // refuses.
    Valtozo("S", "Sztring", "\"abcdef\"");
    Valtozo("T", "Sztring", "\"ab\"");
    Valtozo("U", "Sztring", "\"7\"");
    Valtozo("V", "Karakter", "#99");
    Valtozo("UR", "Sztring", "\"\"");
    Valtozo("H", "Sztring", "\"1,5\"");
    Valtozo("I", "Egész", "12");
    Valtozo("L", "Logikai", "igaz");
    auto f = std::make_unique<TProbaSzovFajl>(p.Program, "F");
    // The raw pointer is taken before the move, because f is empty afterwards. The module's
    // variable table owns the object, and F may be used only while that entry lives.
    F = f.get();
    p.Program.Modulok[0].Valtozok.Add("F", std::move(f));
    // G is the typed file and F the text file, so a function meant for typed files alone can be
    // tried on both.
    auto g = std::make_unique<TTipFajlValtozo>(p.Program, "G", B("Egész típusú adatokból álló típusos fájl"), B("Egész"));
    G = g.get();
    p.Program.Modulok[0].Valtozok.Add("G", std::move(g));
  }

  void Valtozo(const std::string& azon, std::string_view leiras, std::string_view ertek) {
    auto v = std::make_unique<TValtozo>(p.Program, azon, B(leiras), true);
    // The value is written as a literal and goes through E first, so a quoted 7 becomes a
    // one-character string while a bare 12 stays an integer.
    v->Ertekadas(E(ertek));
    p.Program.Modulok[0].Valtozok.Add(azon, std::move(v));
  }

  // Evaluates the call that begins at the first capital letter of hivas and
  // ends at its last character; the text may carry operands around it.
  std::string Hivas(std::string_view hivas, TMod mod, std::string& ert, int& tip, int kodIndex = 0) {
    const std::string kif = E(hivas);
    // Since the name is taken to start at the first capital, operands in front of the call must
    // contain none.
    const size_t kezd = kif.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const size_t nyito = kif.find('(', kezd);
    // The last bracket of the whole text closes the call. This lets brackets stand inside string
    // arguments, but nothing with a closing bracket may follow the call.
    const size_t csuko = kif.rfind(')');
    const std::string nev = kif.substr(kezd, nyito - kezd);
    TFgvKornyezet k{p.Program, mod != mFutas, mod == mKonst, kodIndex};
    // The evaluator counts positions from 1, while find counts from 0. In ABS(1) the brackets are
    // found at 3 and 5 and are passed as 4 and 6.
    return StandardFuggvenyKiertekeles(k, kif, nev, static_cast<int>(nyito) + 1, static_cast<int>(csuko) + 1, ert, tip);
  }

  TProjekt p{Felulet};
  TProbaSzovFajl* F = nullptr;
  TTipFajlValtozo* G = nullptr;
};

// Hivas is still raw and gets prepared by the fixture, whereas Ert is compared as it stands. The
// type codes in the tables are 1 integer, 2 real, 3 character, 4 logical and 5 string; 0 means
// that no value was produced.
struct TErtekEset {
  const char* Hivas;
  std::string Ert;  // expected literal (prepared form)
  int Tip;
};

// Expected reals go through the same formatter as computed ones, so the text comparison does not
// depend on how a real is spelled.
std::string R(double x) { return ValosToStr(x); }

// SQR(46341) is 2147488281, which less 2^32 gives -2147479015. ROUND takes ties to the even
// neighbour (2.5 to 2, 3.5 to 4), while VSTR takes them away from zero (2.5 to 3).
// 0.49999999999999994 must give 0: adding a half and truncating would give 1, because the sum
// rounds up to 1.0 in a double. VAL picks its type from the text, and 3000000000 becomes a real
// because it does not fit 32 bits.
TEST_F(StandardFgvTest, ComputesTheValueAtRunTime) {
  const TErtekEset esetek[] = {
      {"ABS(-5)", "5", 1},
      {"ABS(-2.5)", R(2.5), 2},
      {"ABS(2147483647)", "2147483647", 1},
      {"SQR(3)", "9", 1},
      {"SQR(1.5)", R(2.25), 2},
      {"SQR(65536)", "0", 1},                // only the low 32 bits of the product stay
      {"SQR(46341)", "-2147479015", 1},
      {"EXP(0)", R(1), 2},
      {"LOG(1)", R(0), 2},
      {"SIN(0)", R(0), 2},
      {"COS(0)", R(1), 2},
      {"SQRT(4)", R(2), 2},
      {"SQRT(2.25)", R(1.5), 2},
      {"RANDOM(1)", "0", 1},
      {"CHR(65)", "#65", 3},
      {"CHR(0)", "#0", 3},
      {"ASC(#200)", "200", 1},
      {"COPY(S,2,3)", Sz("bcd"), 5},
      {"COPY(S,7,2)", Sz(""), 5},
      {"COPY(S,5,100)", Sz("ef"), 5},
      {"COPY(S,1,0)", Sz(""), 5},
      {"COPY(V,1,1)", Sz("c"), 5},          // a character stands for a one-character string
      {"JOBBTOLT(T,4)", Sz("ab  "), 5},
      {"BALTOLT(T,4)", Sz("  ab"), 5},
      {"JOBBTOLT(S,4)", Sz("abcdef"), 5},
      {"BALTOLT(S,0)", Sz("abcdef"), 5},
      {"BALTOLTCH(U,#48,3)", Sz("007"), 5},
      {"JOBBTOLTCH(UR,#46,3)", Sz("..."), 5},
      {"LENGTH(UR)", "0", 1},
      {"LENGTH(V)", "1", 1},
      {"LENGTH(S)", "6", 1},
      {"POS(V,S)", "3", 1},
      {"POS(T,V)", "0", 1},
      {"POS(UR,S)", "0", 1},
      {"POS(\"cd\",\"abcdcd\")", "3", 1},
      {"VAL(\"12\")", "12", 1},
      {"VAL(\"-7\")", "-7", 1},
      {"VAL(\"1.5\")", R(1.5), 2},
      {"VAL(\"3000000000\")", R(3e9), 2},
      {"INT(-2.7)", "-2", 1},
      {"INT(7)", "7", 1},
      {"INT(3000000000.5)", "3000000000", 1},  // beyond 32 bits: read as a real where it is used
      {"ROUND(2.5)", "2", 1},
      {"ROUND(3.5)", "4", 1},
      {"ROUND(-2.5)", "-2", 1},
      {"ROUND(-2.7)", "-3", 1},
      {"ROUND(0.49999999999999994)", "0", 1},
      {"STR(5)", Sz("5"), 5},
      {"STR(1.50)", Sz("1.50"), 5},              // a written real keeps its spelling
      {"STR(I)", Sz("12"), 5},
      {"VSTR(3.14159,2)", Sz("3.14"), 5},
      {"VSTR(2.5,0)", Sz("3"), 5},
      {"VSTR(-2.5,0)", Sz("-3"), 5},
      {"VSTR(0.125,16)", Sz("0.1250000000000000"), 5},
      {"FAJLVAN(\"nincs_ilyen_fajl.xyz\")", "hamis", 4},
      {"FAJLVAN(\"\")", "hamis", 4},
      {"FAJLVAN(\"" BREVIO_TEST_DATA "\")", "hamis", 4},  // a folder is not a file
      {"FAJLVEGE(F)", "hamis", 4},
      {"POZICIO(G)", "4", 1},
  };
  // The typed file is put into the open state by hand, without a file on disk. POZICIO(G) then
  // reads the position 4 set here; without the open mode it would answer that the file is not
  // open.
  G->FajlRek()->FNyMod = fnymInput;
  G->FajlRek()->FajlMut = 4;
  for (const auto& e : esetek) {
    std::string ert;
    // No valid type code is -1, so a call that leaves the output untouched fails the comparison.
    int tip = -1;
    EXPECT_EQ(Hivas(e.Hivas, mFutas, ert, tip), "") << e.Hivas;
    EXPECT_EQ(ert, e.Ert) << e.Hivas;
    EXPECT_EQ(tip, e.Tip) << e.Hivas;
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(StandardFgvTest, FajlvanFindsAnExistingFile) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time from deleting each
  // other's file.
  const fs::path nev = fs::temp_directory_path() / ("brevio_fajlvan_" + std::to_string(::getpid()) + ".txt");
  { std::ofstream(nev) << "x"; }
  std::string ert;
  int tip = 0;
  EXPECT_EQ(Hivas("FAJLVAN(\"" + nev.string() + "\")", mFutas, ert, tip), "");
  // The call above is checked with EXPECT, which does not leave the test, so the file is removed
  // even when that check fails.
  fs::remove(nev);
  EXPECT_EQ(ert, "igaz");
  EXPECT_EQ(tip, 4);
}

TEST_F(StandardFgvTest, RandomDrawsFromTheInterpretersGenerator) {
  struct TFutas : TFuttatoSzolgaltatas {
    std::string BillKezFgvFuttatas(std::string_view, int, std::string&) override { return {}; }
    TVeletlen& Veletlen() override { return Gen; }
    TVeletlen Gen;
  } futas;
  p.Program.Futtato = &futas;
  // Unset before futas goes, however the test ends: a failed assertion must
  // not leave the environment pointing at a service that is gone.
  struct TVisszaallitas {
    // A reference to the pointer itself, so that the destructor clears the project's own field.
    // The guard is declared after futas and is therefore destroyed before it.
    TFuttatoSzolgaltatas*& Mut;
    ~TVisszaallitas() { Mut = nullptr; }
  } visszaallitas{p.Program.Futtato};
  // Both generators get the same seed and must then yield the same sequence. The five draws are
  // compared in step, so one extra or missing draw inside RANDOM would shift the rest.
  futas.Gen.Mag(42);
  TVeletlen minta;
  minta.Mag(42);
  for (int i = 0; i < 5; ++i) {
    std::string ert;
    int tip = 0;
    ASSERT_EQ(Hivas("RANDOM(1000)", mFutas, ert, tip), "");
    EXPECT_EQ(ert, std::to_string(minta.Huzas(1000)));
  }
}

// The string argument holds both a comma and a closing bracket, and neither may split the call.
// Characters 3 and 4 of "a,b)c" are b and the bracket.
TEST_F(StandardFgvTest, CallInsideALongerTextUsesItsOwnBrackets) {
  std::string ert;
  int tip = 0;
  EXPECT_EQ(Hivas("3*COPY(\"a,b)c\",3,2)", mFutas, ert, tip), "");
  EXPECT_EQ(ert, Sz("b)"));
}

// Uzenet is compared after the returned message has been converted back to UTF-8.
struct THibaEset {
  const char* Hivas;
  const char* Uzenet;  // UTF-8
};

// Faults are reported in argument order: COPY(S,0,-1) names the second parameter although the
// third is wrong too. The limits sit just beyond accepted values: VSTR takes 16 decimals but not
// 17, and 2147483648 no longer fits a signed 32-bit integer. INT fails at 1.0E19 yet accepts
// 3000000000.5, so its range is wider than 32 bits.
TEST_F(StandardFgvTest, ValueErrorsAtRunTime) {
  const THibaEset esetek[] = {
      {"LOG(0)", "A függvény (LOG) paraméterének nem megfelelő az értéke!"},
      {"LOG(-1.5)", "A függvény (LOG) paraméterének nem megfelelő az értéke!"},
      {"SQRT(-1)", "A függvény (SQRT) paraméterének nem megfelelő az értéke!"},
      {"CHR(256)", "A függvény (CHR) paraméterének nem megfelelő az értéke!"},
      {"CHR(-1)", "A függvény (CHR) paraméterének nem megfelelő az értéke!"},
      {"RANDOM(0)", "A függvény (RANDOM) paraméterének nem megfelelő az értéke!"},
      {"COPY(S,0,1)", "A függvény (COPY) 2. paraméterének nem megfelelő az értéke!"},
      {"COPY(S,1,-1)", "A függvény (COPY) 3. paraméterének nem megfelelő az értéke!"},
      {"COPY(S,0,-1)", "A függvény (COPY) 2. paraméterének nem megfelelő az értéke!"},
      {"JOBBTOLT(T,-1)", "A függvény (JOBBTOLT) 2. paraméterének nem megfelelő az értéke!"},
      {"BALTOLTCH(T,#48,-1)", "A függvény (BALTOLTCH) 3. paraméterének nem megfelelő az értéke!"},
      // A result longer than a string may be is refused on the length.
      {"BALTOLT(T,256)", "A függvény (BALTOLT) 2. paraméterének nem megfelelő az értéke!"},
      {"VAL(H)", "A függvény (VAL) paraméterének nem megfelelő az értéke!"},
      {"VAL(UR)", "A függvény (VAL) paraméterének nem megfelelő az értéke!"},
      {"VSTR(1.0,17)", "A függvény (VSTR) második paraméterének nem megfelelő az értéke!"},
      {"VSTR(1.0,-1)", "A függvény (VSTR) második paraméterének nem megfelelő az értéke!"},
      // Arithmetic faults take the operators' messages.
      {"ABS(-2147483648)", "Egész szám túlcsordulás!"},
      {"INT(1.0E19)", "Egész szám túlcsordulás!"},
      {"ROUND(-1.0E19)", "Egész szám túlcsordulás!"},
      {"EXP(1000)", "Valós szám túlcsordulás!"},
      {"SQR(1.0E200)", "Valós szám túlcsordulás!"},
      {"POZICIO(F)", "Ez a függvény (POZICIO) csak típusos fájlra értelmezett!"},
      {"FAJLMERET(F)", "Ez a függvény (FAJLMERET) csak típusos fájlra értelmezett!"},
      {"POZICIO(G)", "A fájl () nincs megnyitva!"},
  };
  for (const auto& e : esetek) {
    // The outputs start with junk to prove that a failing call clears them: the value must become
    // empty and the type 0.
    std::string ert = "x";
    int tip = -1;
    EXPECT_EQ(BelsoToUtf8(Hivas(e.Hivas, mFutas, ert, tip)), e.Uzenet) << e.Hivas;
    EXPECT_EQ(ert, "") << e.Hivas;
    EXPECT_EQ(tip, 0) << e.Hivas;
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(StandardFgvTest, FileFunctionTakesTheFileErrorText) {
  // The file reports its end and an error together, and the error must win. Once Hiba is emptied,
  // the same state gives igaz.
  F->Vege = true;
  F->Hiba = B("A fájl (a.txt) nincs megnyitva!");
  std::string ert;
  int tip = 0;
  EXPECT_EQ(BelsoToUtf8(Hivas("FAJLVEGE(F)", mFutas, ert, tip)), "A fájl (a.txt) nincs megnyitva!");
  EXPECT_EQ(tip, 0);
  F->Hiba.clear();
  EXPECT_EQ(Hivas("FAJLVEGE(F)", mFutas, ert, tip), "");
  EXPECT_EQ(ert, "igaz");
}

// Argument faults are the same at check time and at run time.
TEST_F(StandardFgvTest, ArgumentErrors) {
  // Arguments are judged from left to right, each one completely before the next, so COPY(1,X,1)
  // complains of the first one's type and never gets to the unknown X. Messages carry the
  // parameter's number only for functions that take more than one.
  const THibaEset esetek[] = {
      {"SQRT(4,1)", "A függvénynek (SQRT) több paramétere van a kelleténél!"},
      {"COPY(S,1)", "A függvénynek (COPY) kevesebb paramétere van a kelleténél!"},
      {"RANDOM()", "A függvénynek (RANDOM) kevesebb paramétere van a kelleténél!"},
      {"CHR(1.5)", "A függvény (CHR) paraméterének nem megfelelő a típusa!"},
      {"LENGTH(5)", "A függvény (LENGTH) paraméterének nem megfelelő a típusa!"},
      {"ASC(\"a\")", "A függvény (ASC) paraméterének nem megfelelő a típusa!"},
      {"ABS(igaz)", "A függvény (ABS) paraméterének nem megfelelő a típusa!"},
      {"VSTR(2,1)", "A függvény (VSTR) 1. paraméterének nem megfelelő a típusa!"},
      {"VSTR(2.0,1.0)", "A függvény (VSTR) 2. paraméterének nem megfelelő a típusa!"},
      {"COPY(1,1,1)", "A függvény (COPY) 1. paraméterének nem megfelelő a típusa!"},
      {"COPY(S,1.0,1)", "A függvény (COPY) 2. paraméterének nem megfelelő a típusa!"},
      {"JOBBTOLTCH(S,\"0\",3)", "A függvény (JOBBTOLTCH) 2. paraméterének nem megfelelő a típusa!"},
      // A set is one argument: its type is the fault, not its comma.
      {"POS(S,[1,2])", "A függvény (POS) 2. paraméterének nem megfelelő a típusa!"},
      // The first fault counts: the second argument is read before the count is known.
      {"SQRT(4,X)", "A függvény (SQRT) paramétere hibás! Ismeretlen azonosító (X)!"},
      {"ABS(X)", "A függvény (ABS) paramétere hibás! Ismeretlen azonosító (X)!"},
      {"COPY(S,X,1)", "A függvény (COPY) 2. paramétere hibás! Ismeretlen azonosító (X)!"},
      {"COPY(1,X,1)", "A függvény (COPY) 1. paraméterének nem megfelelő a típusa!"},
  };
  for (TMod mod : {mFutas, mEll}) {
    for (const auto& e : esetek) {
      std::string ert = "x";
      int tip = -1;
      EXPECT_EQ(BelsoToUtf8(Hivas(e.Hivas, mod, ert, tip)), e.Uzenet) << e.Hivas << " mode " << mod;
      EXPECT_EQ(tip, 0) << e.Hivas;
    }
  }
}

TEST_F(StandardFgvTest, MissingClosingBracket) {
  // The evaluator is called directly, because Hivas would search in vain for a closing bracket.
  // Position 5 is the digit, the last character of the text.
  const std::string kif = "ABS(1";
  std::string ert;
  int tip = 0;
  TFgvKornyezet k{p.Program, false, false, 0};
  EXPECT_EQ(BelsoToUtf8(StandardFuggvenyKiertekeles(k, kif, "ABS", 4, 5, ert, tip)),
            "Nincs meg a függvény (ABS) csukózárójele!");
}

TEST_F(StandardFgvTest, CheckTimeGivesTheRepresentativeLiteral) {
  const TErtekEset esetek[] = {
      {"ABS(-5)", "1", 1},          {"ABS(-2.5)", "1.0", 2},     {"SQR(I)", "1", 1},
      {"SQR(1.5)", "1.0", 2},       {"EXP(1)", "1.0", 2},        {"LOG(0)", "1.0", 2},  // no values yet
      {"SIN(1)", "1.0", 2},         {"COS(1)", "1.0", 2},        {"SQRT(-1)", "1.0", 2},
      {"RANDOM(0)", "1", 1},        {"CHR(300)", "#97", 3},      {"ASC(V)", "1", 1},
      {"COPY(S,0,1)", Sz("A"), 5},  {"JOBBTOLT(S,2)", Sz("A"), 5}, {"BALTOLT(S,2)", Sz("A"), 5},
      {"JOBBTOLTCH(S,V,2)", Sz("A"), 5}, {"BALTOLTCH(S,V,2)", Sz("A"), 5},
      {"LENGTH(S)", "1", 1},        {"POS(V,S)", "1", 1},        {"VAL(\"12\")", "1.0", 2},
      {"INT(2.5)", "1", 1},         {"ROUND(2.5)", "1", 1},      {"STR(2)", Sz("A"), 5},
      {"VSTR(1.0,17)", Sz("A"), 5}, {"FAJLVAN(S)", "igaz", 4},   {"FAJLVEGE(F)", "igaz", 4},
      {"POZICIO(F)", "1", 1},       {"FAJLMERET(G)", "1", 1},
  };
  for (const auto& e : esetek) {
    std::string ert;
    int tip = -1;
    EXPECT_EQ(Hivas(e.Hivas, mEll, ert, tip), "") << e.Hivas;
    EXPECT_EQ(ert, e.Ert) << e.Hivas;
    EXPECT_EQ(tip, e.Tip) << e.Hivas;
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

// The calls pass -1 as module index, where the other tests pass a module of the program. Functions
// of literals are computed and value faults are reported as at run time, but functions that depend
// on files, the keyboard or the random generator are refused.
TEST_F(StandardFgvTest, ConstantExpressionsComputeOrRefuse) {
  const TErtekEset ertekek[] = {
      {"ABS(-5)", "5", 1},
      {"CHR(65)", "#65", 3},
      {"COPY(\"abcdef\",2,3)", Sz("bcd"), 5},
      {"VSTR(3.14159,2)", Sz("3.14"), 5},
      {"ROUND(3.5)", "4", 1},
  };
  for (const auto& e : ertekek) {
    std::string ert;
    int tip = -1;
    EXPECT_EQ(Hivas(e.Hivas, mKonst, ert, tip, -1), "") << e.Hivas;
    EXPECT_EQ(ert, e.Ert) << e.Hivas;
    EXPECT_EQ(tip, e.Tip) << e.Hivas;
  }
  const THibaEset hibak[] = {
      {"RANDOM(5)", "Ez a függvény (RANDOM) itt nem használható!"},
      {"RANDOM(X)", "Ez a függvény (RANDOM) itt nem használható!"},  // before the arguments
      {"FAJLVEGE(F)", "Ez a függvény (FAJLVEGE) itt nem használható!"},
      {"POZICIO(G)", "Ez a függvény (POZICIO) itt nem használható!"},
      {"FAJLMERET(G)", "Ez a függvény (FAJLMERET) itt nem használható!"},
      {"FAJLVAN(\"a.txt\")", "Ez a függvény (FAJLVAN) itt nem használható!"},
      {"FAJLVAN(1)", "A függvény (FAJLVAN) paraméterének nem megfelelő a típusa!"},  // after them
      {"JELBE([#97])", "Ez a függvény (JELBE) itt nem használható!"},
      {"LOG(0)", "A függvény (LOG) paraméterének nem megfelelő az értéke!"},
      {"VSTR(2,1)", "A függvény (VSTR) 1. paraméterének nem megfelelő a típusa!"},
  };
  for (const auto& e : hibak) {
    std::string ert;
    int tip = -1;
    EXPECT_EQ(BelsoToUtf8(Hivas(e.Hivas, mKonst, ert, tip, -1)), e.Uzenet) << e.Hivas;
    EXPECT_EQ(tip, 0) << e.Hivas;
  }
}

TEST_F(StandardFgvTest, FileParameterIsAFileVariableOfTheModule) {
  // The new module gets index 1; the main program is 0. The index decides both where the file
  // variable is looked up and which of the two wordings the message takes.
  p.Program.Modulok.emplace_back();  // a subroutine without variables: the main program's F is not seen
  const struct {
    const char* Hivas;
    int Modul;
    const char* Uzenet;
  } esetek[] = {
      {"FAJLVEGE(X)", 0, "Nincs ilyen változó (X) a főprogram változói között!"},
      {"FAJLVEGE(F)", 1, "Nincs ilyen változó (F) a szubrutin változói között!"},
      {"POZICIO(I)", 0, "A fájlváltozó típusa nem megfelelő!"},
      {"FAJLMERET(S)", 0, "A fájlváltozó típusa nem megfelelő!"},
  };
  for (TMod mod : {mFutas, mEll}) {
    for (const auto& e : esetek) {
      std::string ert;
      int tip = -1;
      EXPECT_EQ(BelsoToUtf8(Hivas(e.Hivas, mod, ert, tip, e.Modul)), e.Uzenet) << e.Hivas;
      EXPECT_EQ(tip, 0) << e.Hivas;
    }
  }
}

// Kind 1 takes two character sets and a logical value, kind 2 a single character set. An empty set
// fits either, but a bare character is no set. The count is judged first, and only the
// three-parameter kind numbers the faulty element.
TEST_F(StandardFgvTest, KeyboardFunctionArguments) {
  const struct {
    int Fajta;
    std::vector<const char*> Param;
    const char* Uzenet;
  } esetek[] = {
      {1, {"[#97]", "[]", "L"}, ""},
      {2, {"[#97..#122]"}, ""},
      {2, {"[]"}, ""},
      {1, {"[#97]", "[]"}, "Az aktuális paraméterek száma nem megfelelő!"},
      {2, {"[#97]", "[#98]"}, "Az aktuális paraméterek száma nem megfelelő!"},
      {2, {}, "Az aktuális paraméterek száma nem megfelelő!"},
      {2, {"[1]"}, "Az aktuális paraméter típusa nem megfelelő!"},
      {2, {"#97"}, "Az aktuális paraméter típusa nem megfelelő!"},
      {1, {"[1]", "[]", "L"}, "Az aktuális paraméterlista 1. elemének típusa nem megfelelő!"},
      {1, {"[#97]", "[1]", "L"}, "Az aktuális paraméterlista 2. elemének típusa nem megfelelő!"},
      {1, {"[#97]", "[]", "I"}, "Az aktuális paraméterlista 3. elemének típusa nem megfelelő!"},
      {2, {"X"}, "Ismeretlen azonosító (X)!"},
  };
  TFgvKornyezet k{p.Program, true, false, 0};
  for (const auto& e : esetek) {
    std::vector<std::string> param;
    for (const char* s : e.Param) param.push_back(E(s));
    // An empty message means that the arguments were accepted. The conditional in the failure text
    // keeps the row without parameters from reading a first element that does not exist.
    EXPECT_EQ(BelsoToUtf8(BillKezParameterEll(k, e.Fajta, param)), e.Uzenet)
        << e.Fajta << " " << (e.Param.empty() ? "" : e.Param[0]);
  }
  // The arguments are valid here, so the refusal can come only from the constant flag.
  TFgvKornyezet konst{p.Program, true, true, 0};
  EXPECT_EQ(BelsoToUtf8(BillKezParameterEll(konst, 1, {"[]", "[]", "L"})),
            "Ez a függvény (BILLBE) itt nem használható!");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

// The returned message is empty here too, so a caller can tell this from success only by the type
// 0 or by the internal report.
TEST_F(StandardFgvTest, UnknownFunctionIsAnInternalInconsistency) {
  std::string ert;
  int tip = -1;
  EXPECT_EQ(Hivas("NINCS(1)", mFutas, ert, tip), "");
  EXPECT_EQ(tip, 0);
  // ASSERT ends the test when the list is empty, so that the next line does not index into
  // nothing.
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! Ismeretlen függvény (NINCS)!");
}

// Positions count from 1, so 0 lies before the text and 99 and 40 lie past its end; none of them
// may be used to read a character. In "ABS 1" position 4 is the space, and in "POZICIO(G" position
// 9 is the G.
TEST_F(StandardFgvTest, BrokenCallPositionsAreReportedNotFollowed) {
  const struct {
    std::string Kif;
    const char* Nev;
    int Nyito, Csuko;
    const char* Jelentes;
  } esetek[] = {
      {"ABS 1", "ABS", 4, 5, "A függvény (ABS) neve után nem kerek nyitózárójel áll!"},
      {"ABS(1)", "ABS", 0, 6, "A függvény (ABS) neve után nem kerek nyitózárójel áll!"},
      {"ABS(1)", "ABS", 99, 6, "A függvény (ABS) neve után nem kerek nyitózárójel áll!"},
      {"POZICIO(G", "POZICIO", 8, 9, "A függvény (POZICIO) paramétere után nem kerek csukózárójel áll!"},
      {"POZICIO(G)", "POZICIO", 8, 40, "A függvény (POZICIO) paramétere után nem kerek csukózárójel áll!"},
  };
  TFgvKornyezet k{p.Program, false, false, 0};
  for (const auto& e : esetek) {
    // Reports pile up in the fake interface, so they are cleared for each row to make the count of
    // exactly one meaningful.
    Felulet.Uzenetek.clear();
    std::string ert;
    int tip = -1;
    EXPECT_EQ(StandardFuggvenyKiertekeles(k, e.Kif, e.Nev, e.Nyito, e.Csuko, ert, tip), "") << e.Kif;
    EXPECT_EQ(tip, 0) << e.Kif;
    ASSERT_EQ(Felulet.BelsoHibak().size(), 1u) << e.Kif;
    EXPECT_EQ(Felulet.BelsoHibak()[0], std::string("Ejnye mi a szösz! ") + e.Jelentes) << e.Kif;
  }
}

// Both helpers cut from the end, so "abcdef" at length 3 keeps "abc" whichever side is padded, and
// a negative length counts as 0. The language's JOBBTOLT and BALTOLT differ: they leave a text
// that is already too long whole.
TEST(JobbraBalraTolt, CutThenPad) {
  EXPECT_EQ(JobbraTolt("ab", '*', 4), "ab**");
  EXPECT_EQ(BalraTolt("ab", '*', 4), "**ab");
  EXPECT_EQ(JobbraTolt("abcdef", '*', 3), "abc");
  EXPECT_EQ(BalraTolt("abcdef", '*', 3), "abc");
  EXPECT_EQ(JobbraTolt("ab", '*', 2), "ab");
  EXPECT_EQ(BalraTolt("ab", '*', 0), "");
  EXPECT_EQ(JobbraTolt("ab", '*', -3), "");
}

}  // namespace

