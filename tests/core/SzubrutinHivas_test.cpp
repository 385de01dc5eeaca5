/*
 * Checks how subroutine calls run, from the call stack up to whole programs. Programs are given as
 * module tables with the main program first, and run by the interpreter, natively, or both ways;
 * console text, run error, final variables and step counts are compared. A long native call can be
 * given up or kept going by a callback, and a breakpoint inside one hands the call back to the
 * interpreter. The last tests call ParameterAtadas directly or step into a call, to look at the
 * binding of parameters while it lasts.
 */
#include "futtatas/SzubrutinHivas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "SzubrutinProgram.h"
#include "adat/FajlValtozo.h"
#include "adat/UType.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "futtatas/Verem.h"
#include "kifejezes/KodKif.h"
#include "projekt/Projekt.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"
#include "utasitas/Utasitas.h"

namespace {

// ---- the stack itself -------------------------------------------------------------------------

class VeremTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  // The elements differ only in hivoUt, which can be read back as HivoUtIndex, so a test can tell
  // which one is on top. The variable list is empty because these tests look at no saved values.
  std::unique_ptr<TVeremElem> Elem(int hivoUt) {
    return std::make_unique<TVeremElem>(P, 0, hivoUt, 1, TLista<TValtozo>{});
  }
  TProjekt P{Felulet};
  TVerem V;
};

// Push and Pop report through their result, an empty string meaning success. The refused fourth
// element must leave the count at 3 and element 2 on top; the pops that follow rely on this when
// they expect 2, 1, 0.
TEST_F(VeremTest, PushesUpToTheDepthThenOverflows) {
  V.VeremMelysegBeallit(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(V.Push(Elem(i)), "");
  EXPECT_EQ(V.VeremMut, 3);
  EXPECT_EQ(BelsoToUtf8(V.Push(Elem(3))), "Veremtúlcsordulás!");
  EXPECT_EQ(V.VeremMut, 3);
  EXPECT_EQ(V.Teteje()->HivoUtIndex, 2);

  std::unique_ptr<TVeremElem> e;
  for (int i = 2; i >= 0; --i) {
    EXPECT_EQ(V.Pop(e), "");
    EXPECT_EQ(e->HivoUtIndex, i);
  }
  EXPECT_EQ(BelsoToUtf8(V.Pop(e)), "Üres a verem!");
  EXPECT_EQ(V.Teteje(), nullptr);
}

TEST_F(VeremTest, DepthAboveTheLimitIsRefused) {
  V.VeremMelysegBeallit(5);
  // 25 is the highest depth accepted: 26 leaves the earlier 5 in force and records an internal
  // error, while 25 is taken over and holds exactly 25 elements.
  V.VeremMelysegBeallit(26);
  EXPECT_EQ(V.VeremMelyseg, 5);
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! A veremmélység meghaladja a megengedett korlátot!");
  V.VeremMelysegBeallit(25);
  for (int i = 0; i < 25; ++i) ASSERT_EQ(V.Push(Elem(i)), "");
  EXPECT_EQ(BelsoToUtf8(V.Push(Elem(25))), "Veremtúlcsordulás!");
  // Urites is called on a full stack and must leave it as if everything had been popped: count
  // zero and no top element.
  V.Urites();
  EXPECT_EQ(V.VeremMut, 0);
  EXPECT_EQ(V.Teteje(), nullptr);
}

// ---- whole programs ---------------------------------------------------------------------------

struct TProgramEset {
  // Becomes the last part of the test's name, so it has to be unique within its table and made of
  // letters, digits and underscores.
  const char* Nev;
  // The first entry is the main program, the others its subroutines. Each gives its variable rows
  // (name, type, role) and then its code lines, which in a subroutine begin with the header.
  std::vector<TModulLeiras> Modulok;
  std::string Konzol;  // lines joined by "\n"
  // When it is set, Konzol holds just what was written before the error, which may be nothing.
  std::string Hiba;    // the run-time error, empty for a normal end
  int VeremMelyseg = 25;
  std::vector<std::string> Tipusok = {};  // the types' text
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name;
// without it the struct would be dumped as raw bytes.
void PrintTo(const TProgramEset& e, std::ostream* os) { *os << e.Nev; }

class HivasProgramTest : public SzubrutinHivasTest, public ::testing::WithParamInterface<TProgramEset> {};

TEST_P(HivasProgramTest, RunsToItsOutput) {
  const TProgramEset& e = GetParam();
  // The depth limit is a project setting, so a row can lower it to test overflow: with 3, FAKT(3)
  // still fits and FAKT(4) does not.
  P.Program.Beall.VeremMelyseg = e.VeremMelyseg;
  Projekt(e.Modulok, e.Tipusok);
  // A run-time error ends in Befejezodott too; FutasiHiba tells it from a normal end. Either way
  // the stack has to be empty again, even when the error came from deep inside a recursion.
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  EXPECT_EQ(Konzol(), e.Konzol);
  EXPECT_EQ(BelsoToUtf8(F.FutasiHiba), e.Hiba);
  EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Uzenetek();
  EXPECT_EQ(F.Verem->VeremMut, 0);
}

// return hands over the value of ER, an ordinary variable of the function marked as output.
// FAKT(3) opens activations for 3, 2 and 1 and gives 3*2*1 = 6; a caller needs its own N back
// after the inner call to finish the product.
const TModulLeiras kFakt = {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}},
                            {"FAKT(N)", "if N<=1", "  ER<-1", "else", "  ER<-N*FAKT(N-1)", "return ER"}};
// Two calls in one expression: when FIB(N-1) returns, its result has to be kept and N restored
// before the argument of FIB(N-2) is computed.
const TModulLeiras kFib = {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}},
                           {"FIB(N)", "if N<2", "  ER<-N", "else", "  ER<-FIB(N-1)+FIB(N-2)", "return ER"}};

// The expected texts show order and binding. In TwoCallsLeftFirst F(1) prints 1, F(2) prints 2,
// and 10+20 gives 30, hence 1230. In NestedCallsInnermostFirst F(2) gives 20, so the outer call
// gets 21 and gives 210. FunctionWithAnOutputParameter takes A from 1 to 2 and then 3, so B is 2+3
// = 5. ForLoopOverAnOutputParameter leaves the counter at 4, one past the limit, in the caller's
// A. Real literals are cut towards zero: 2147483647.9 still fits an integer parameter, 2147483648
// overflows.
const TProgramEset kProgramok[] = {
    {"InputCopiedOutputBound",
     {{{{"A", "Egész", "M"}, {"B", "Egész", "M"}}, {"A<-5", "NOVEL(A,B)", "Ki:A,B"}},
      {{{"X", "Egész", "I"}, {"Y", "Egész", "O"}}, {"NOVEL(X,Y)", "Y<-X+1", "X<-0"}}},
     "5 6\n", ""},
    {"OutputToAnArrayElement",
     {{{{"T", "Egydimenziós Egész típusú adatokból álló tömb[3]", "M"}, {"I", "Egész", "M"}},
       {"T[1]<-1", "T[2]<-2", "T[3]<-3", "I<-2", "HETES(T[I])", "Ki:T[1],T[2],T[3]"}},
      {{{"ER", "Egész", "O"}}, {"HETES(ER)", "ER<-7"}}},
     "1 7 3\n", ""},
    {"MainProgramVariableChangedDirectlyStays",
     {{{{"G", "Egész", "M"}}, {"G<-1", "ALLIT()", "Ki:G"}}, {{}, {"ALLIT()", "G<-G+41"}}},
     "42\n", ""},
    {"ForLoopOverAnOutputParameter",
     {{{{"A", "Egész", "M"}}, {"A<-0", "SZAMLAL(A)", "Ki:\"|\",A"}},
      {{{"I", "Egész", "O"}}, {"SZAMLAL(I)", "for I<-1,3", "  Ki:I,"}}},
     "123|4\n", ""},
    {"FunctionInAnExpression",
     {{{}, {"Ki:DUPLA(3)+1"}}, {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}}, {"DUPLA(N)", "ER<-N*2", "return ER"}}},
     "7\n", ""},
    {"TwoCallsLeftFirst",
     {{{}, {"Ki:F(1)+F(2)"}},
      {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}}, {"F(N)", "Ki:N,", "ER<-N*10", "return ER"}}},
     "1230\n", ""},
    {"NestedCallsInnermostFirst",
     {{{}, {"Ki:F(F(2)+1)"}},
      {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}}, {"F(N)", "Ki:N,\" \",", "ER<-N*10", "return ER"}}},
     "2 21 210\n", ""},
    {"NegativeResultAfterAMinus",
     {{{}, {"Ki:3-NEG(2)"}}, {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}}, {"NEG(N)", "ER<--N", "return ER"}}},
     "5\n", ""},
    {"StringFunction",
     {{{{"S", "Sztring", "M"}}, {"S<-KETSZER(\"ab\")", "Ki:S,\"|\",KETSZER(S)"}},
      {{{"X", "Sztring", "I"}, {"ER", "Sztring", "O"}}, {"KETSZER(X)", "ER<-X+X", "return ER"}}},
     "abab|abababab\n", ""},
    {"CallInTheIndexOfATarget",
     {{{{"T", "Egydimenziós Egész típusú adatokból álló tömb[3]", "M"}},
       {"T[1]<-0", "T[2]<-0", "T[3]<-0", "T[KETTO()]<-5", "Ki:T[1],T[2],T[3]"}},
      {{{"ER", "Egész", "O"}}, {"KETTO()", "ER<-2", "return ER"}}},
     "0 5 0\n", ""},
    {"WhileConditionCallsAfreshEveryTest",
     {{{{"I", "Egész", "M"}}, {"I<-0", "while KISEBB(I,3)", "  I<-I+1", "Ki:I"}},
      {{{"A", "Egész", "I"}, {"B", "Egész", "I"}, {"ER", "Logikai", "O"}},
       {"KISEBB(A,B)", "Ki:A,", "ER<-A<B", "return ER"}}},
     "01233\n", ""},
    {"ProcedureArgumentWithAFunctionCall",
     {{{{"A", "Egész", "M"}}, {"NOVEL(DUPLA(2)+1,A)", "Ki:A"}},
      {{{"X", "Egész", "I"}, {"Y", "Egész", "O"}}, {"NOVEL(X,Y)", "Y<-X+1"}},
      {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}}, {"DUPLA(N)", "ER<-N*2", "return ER"}}},
     "6\n", ""},
    {"FactorialRecursion", {{{}, {"Ki:FAKT(1),FAKT(5),FAKT(10)"}}, kFakt}, "1 120 3628800\n", ""},
    {"FibonacciOfTen", {{{}, {"Ki:FIB(10)"}}, kFib}, "55\n", ""},
    {"FactorialWithinASmallDepth", {{{}, {"Ki:FAKT(3)"}}, kFakt}, "6\n", "", 3},
    {"RecursionInsideACondition",
     {{{}, {"if PAROS(4) AND NOT PAROS(3)", "  Ki:\"ok\""}},
      {{{"N", "Egész", "I"}, {"ER", "Logikai", "O"}},
       {"PAROS(N)", "if N=0", "  ER<-igaz", "else if PAROS(N-1)", "  ER<-hamis", "else", "  ER<-igaz", "return ER"}}},
     "ok\n", ""},
    {"FourthNestedCallOverflows", {{{}, {"Ki:FAKT(4)"}}, kFakt}, "", "Veremtúlcsordulás!", 3},
    {"RecursiveProcedureRestoresItsVariables",
     {{{}, {"LE(3)"}},
      {{{"N", "Egész", "I"}, {"L", "Egész", "M"}}, {"LE(N)", "L<-N*10", "if N>0", "  LE(N-1)", "Ki:N,\":\",L,\" \","}}},
     "0:0 1:10 2:20 3:30 ", ""},
    {"OutputSurvivesTheRestoringOfItsOwnCaller",
     {{{}, {"KULSO()"}},
      {{{"X", "Egész", "M"}}, {"KULSO()", "X<-1", "BELSO(X)", "Ki:X"}},
      {{{"Y", "Egész", "O"}}, {"BELSO(Y)", "Y<-99"}}},
     "99\n", ""},
    {"RecursiveOutputParameterKeepsItsBinding",
     {{{{"A", "Egész", "M"}}, {"A<-0", "SZAMOL(3,A)", "Ki:A"}},
      {{{"N", "Egész", "I"}, {"R", "Egész", "O"}, {"T", "Egész", "M"}},
       {"SZAMOL(N,R)", "if N>0", "  SZAMOL(N-1,T)", "  R<-T+N", "else", "  R<-0"}}},
     "6\n", ""},
    {"FunctionWithAnOutputParameter",
     {{{{"A", "Egész", "M"}, {"B", "Egész", "M"}}, {"A<-1", "B<-LEP(A)+LEP(A)", "Ki:A,B"}},
      {{{"X", "Egész", "O"}, {"ER", "Egész", "O"}}, {"LEP(X)", "X<-X+1", "ER<-X", "return ER"}}},
     "3 5\n", ""},
    {"FunctionOutputToAnArrayElement",
     {{{{"T", "Egydimenziós Egész típusú adatokból álló tömb[2]", "M"}, {"B", "Egész", "M"}},
       {"T[1]<-1", "T[2]<-10", "B<-LEP(T[2])*2", "Ki:T[1],T[2],B"}},
      {{{"X", "Egész", "O"}, {"ER", "Egész", "O"}}, {"LEP(X)", "X<-X+1", "ER<-X", "return ER"}}},
     "1 11 22\n", ""},
    // A character of a function's own string: read where the function keeps
    // the string while it runs.
    {"CharacterOfALocalString",
     {{{}, {"Ki:F(1)*1000+F(2)"}},
      {{{"K", "Egész", "I"}, {"S", "Sztring", "M"}, {"R", "Egész", "O"}},
       {"F(K)", "S<-CHR(96+K)+CHR(97+K)", "R<-ASC(S[2])", "return R"}}},
     "98099\n", ""},
    // A number literal of the other kind converts as an assignment converts
    // it: the integer range is the parameter's, the 0x form is a number.
    {"RealLiteralPastTheIntegerRangeOverflowsAnIntegerParameter",
     {{{{"I", "Egész", "M"}}, {"I<-F(2147483648)", "Ki:I"}},
      {{{"X", "Egész", "I"}, {"R", "Egész", "O"}}, {"F(X)", "R<-X", "return R"}}},
     "", "Túlcsordulás!"},
    {"RealLiteralIsCutForAnIntegerParameter",
     {{{}, {"Ki:F(-2.5),F(2147483647.9)"}},
      {{{"X", "Egész", "I"}, {"R", "Egész", "O"}}, {"F(X)", "R<-X", "return R"}}},
     "-2 2147483647\n", ""},
    {"HexLiteralIntoARealParameterAndVariable",
     {{{{"Y", "Valós", "M"}}, {"Y<-0X5", "Ki:Y,G(0X1F)"}},
      {{{"X", "Valós", "I"}, {"R", "Valós", "O"}}, {"G(X)", "R<-X", "return R"}}},
     "5.00 31.00\n", ""},
    {"RealLiteralPastTheIntegerRangeIntoAnIntegerVariable",
     {{{{"I", "Egész", "M"}}, {"I<-99999999999"}}}, "", "Túlcsordulás!"},
};

INSTANTIATE_TEST_SUITE_P(SzubrutinHivas, HivasProgramTest, ::testing::ValuesIn(kProgramok),
                         [](const auto& i) { return std::string(i.param.Nev); });

// Own functions run natively keep the interpreter's rules: a callee's
// variables keep their values from call to call, a call gives its caller's
// values (arrays included) back, errors end the run with the same message.
const TProgramEset kNativProgramok[] = {
    {"LocalKeepsItsValueBetweenCalls",
     {{{}, {"Ki:F(0),F(1),F(2)"}},
      {{{"N", "Egész", "I"}, {"L", "Egész", "M"}, {"ER", "Egész", "O"}},
       {"F(N)", "if N=0", "  L<-5", "else", "  L<-L+N", "ER<-L", "return ER"}}},
     "5 6 8\n", ""},
    {"ResultLeftFromTheCallBefore",
     {{{}, {"Ki:F(1)+F(0)"}},
      {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}}, {"F(N)", "if N>0", "  ER<-1", "return ER"}}},
     "2\n", ""},
    {"MutualRecursion",
     {{{}, {"if PAROS(10) AND NOT PAROS(7)", "  Ki:\"ok\""}},
      {{{"N", "Egész", "I"}, {"ER", "Logikai", "O"}},
       {"PAROS(N)", "if N=0", "  ER<-igaz", "else", "  ER<-PARATLAN(N-1)", "return ER"}},
      {{{"N", "Egész", "I"}, {"ER", "Logikai", "O"}},
       {"PARATLAN(N)", "if N=0", "  ER<-hamis", "else", "  ER<-PAROS(N-1)", "return ER"}}},
     "ok\n", ""},
    {"ArrayOfARecursiveFunctionComesBack",
     {{{}, {"Ki:R(3)"}},
      {{{"N", "Egész", "I"}, {"T", "Egydimenziós Egész típusú adatokból álló tömb[2]", "M"}, {"ER", "Egész", "O"}},
       {"R(N)", "T[1]<-N", "if N>0", "  ER<-R(N-1)+T[1]", "else", "  ER<-0", "return ER"}}},
     "6\n", ""},
    {"MainProgramVariableRead",
     {{{{"G", "Egész", "M"}}, {"G<-7", "Ki:PLUSZG(1)"}},
      {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}}, {"PLUSZG(N)", "ER<-N+G", "return ER"}}},
     "8\n", ""},
    {"RealLocalsAndLoops",
     {{{}, {"Ki:OSSZEG(4)*2"}},
      {{{"N", "Egész", "I"}, {"I", "Egész", "M"}, {"X", "Valós", "M"}, {"ER", "Valós", "O"}},
       {"OSSZEG(N)", "X<-0", "for I<-1,N", "  X<-X+1/I", "ER<-X", "return ER"}}},
     "4.17\n", ""},
    {"ProcedureWithArrayParameters",
     {{{{"A", "Egydimenziós Egész típusú adatokból álló tömb[3]", "M"}, {"B", "Egydimenziós Egész típusú adatokból álló tömb[3]", "M"}, {"I", "Egész", "M"}},
       {"for I<-1,3", "  A[I]<-I", "FELTOLT(A,10,B)", "NOVEL(B,2)", "Ki:B[1],B[2],B[3],A[1]"}},
      {{{"U", "Egydimenziós Egész típusú adatokból álló tömb[3]", "I"}, {"D", "Egész", "I"}, {"V", "Egydimenziós Egész típusú adatokból álló tömb[3]", "O"}, {"J", "Egész", "M"}},
       {"FELTOLT(U,D,V)", "for J<-1,3", "  V[J]<-U[J]+D", "U[1]<-0"}},
      {{{"W", "Egydimenziós Egész típusú adatokból álló tömb[3]", "I,O"}, {"D", "Egész", "I"}, {"J", "Egész", "M"}},
       {"NOVEL(W,D)", "for J<-1,3,D", "  W[J]<-W[J]*D"}}},
     "22 12 26 1\n", ""},
    {"ProcedureOutputAndItsOwnVariable",
     {{{{"A", "Egész", "M"}}, {"ALLIT(0,A)", "Ki:A", "ALLIT(2+3,A)", "Ki:A"}},
      {{{"X", "Egész", "I"}, {"Y", "Egész", "O"}, {"L", "Egész", "M"}},
       {"ALLIT(X,Y)", "if X=0", "  L<-100", "Y<-X+L", "L<-L+1"}}},
     "100\n106\n", ""},
    {"FunctionWithArrayParameters",
     {{{{"A", "Egydimenziós Egész típusú adatokból álló tömb[3]", "M"}, {"M", "Kétdimenziós Egész típusú adatokból álló tömb[2,2]", "M"}, {"I", "Egész", "M"}},
       {"for I<-1,3", "  A[I]<-I", "M[1,1]<-1", "M[1,2]<-2", "M[2,1]<-3", "M[2,2]<-4",
        "Ki:OSSZ(A)+OSSZ(A),\" \",RDUP(A,3),\" \",A[1],\" \",SAROK(M)"}},
      {{{"X", "Egydimenziós Egész típusú adatokból álló tömb[3]", "I"}, {"J", "Egész", "M"}, {"ER", "Egész", "O"}},
       {"OSSZ(X)", "ER<-0", "for J<-1,3", "  ER<-ER+X[J]", "X[1]<-99", "return ER"}},
      {{{"X", "Egydimenziós Egész típusú adatokból álló tömb[3]", "I"}, {"N", "Egész", "I"}, {"ER", "Egész", "O"}},
       {"RDUP(X,N)", "if N=0", "  ER<-0", "else", "  X[N]<-X[N]*2", "  ER<-RDUP(X,N-1)+X[N]", "return ER"}},
      {{{"Q", "Kétdimenziós Egész típusú adatokból álló tömb[2,2]", "I"}, {"ER", "Egész", "O"}},
       {"SAROK(Q)", "ER<-Q[1,1]*10+Q[2,2]", "return ER"}}},
     "12 12 1 14\n", ""},
    {"RecursiveCallsInheritTheLocalsTheyReadFirst",
     {{{}, {"Ki:F(3),\" \",G(5)"}},
      {{{"N", "Egész", "I"}, {"L", "Egész", "M"}, {"ER", "Egész", "O"}},
       {"F(N)", "if N=3", "  L<-0", "L<-L+1", "if N>0", "  ER<-F(N-1)*10+L", "else", "  ER<-L", "return ER"}},
      {{{"N", "Egész", "I"}, {"M", "Egész", "M"}, {"ER", "Egész", "O"}},
       {"G(N)", "if N=5", "  M<-7", "if N>0", "  ER<-G(N-1)+M", "else", "  ER<-M", "return ER"}}},
     "4321 42\n", ""},
    {"ProcedureCalledFromASubroutine",
     {{{{"A", "Egész", "M"}, {"T", "Egydimenziós Egész típusú adatokból álló tömb[3]", "M"}}, {"SZAMOL(A,T)", "Ki:A,\" \",T[2]"}},
      {{{"R", "Egész", "O"}, {"V", "Egydimenziós Egész típusú adatokból álló tömb[3]", "O"}, {"L", "Egész", "M"}},
       {"SZAMOL(R,V)", "Ki:\"be\"", "DUPLA(4,L)", "DUPLA(L,R)", "DUPLA(R+1,V[2])", "Ki:L"}},
      {{{"X", "Egész", "I"}, {"Y", "Egész", "O"}}, {"DUPLA(X,Y)", "Y<-X*2"}}},
     "be\n8\n16 34\n", ""},
    {"ProcedureCalledFromARecursiveSubroutine",
     {{{}, {"P(2)"}},
      {{{"N", "Egész", "I"}, {"L", "Egész", "M"}}, {"P(N)", "DUPLA(N,L)", "if N>0", "  P(N-1)", "Ki:L"}},
      {{{"X", "Egész", "I"}, {"Y", "Egész", "O"}}, {"DUPLA(X,Y)", "Y<-X*2"}}},
     "0\n2\n4\n", ""},
    {"RecursiveProcedurePassingItsOutputOn",
     {{{{"F", "Egész", "M"}}, {"FAKT(5,F)", "Ki:F"}},
      {{{"N", "Egész", "I"}, {"R", "Egész", "O"}},
       {"FAKT(N,R)", "if N=0", "  R<-1", "else", "  FAKT(N-1,R)", "  R<-R*N"}}},
     "120\n", ""},
    {"RecursiveProcedureSwappingItsOutputs",
     {{{{"X", "Egész", "M"}, {"Y", "Egész", "M"}}, {"P(2,X,Y)", "Ki:X,\" \",Y"}},
      {{{"N", "Egész", "I"}, {"A", "Egész", "O"}, {"B", "Egész", "O"}},
       {"P(N,A,B)", "if N=0", "  A<-1", "  B<-2", "else", "  P(N-1,B,A)", "  A<-A+N*10"}}},
     "21 12\n", ""},
    {"ProcedureGivenALocalOfAFunction",
     {{{}, {"Ki:SZUM(4),\" \",SZUM(2)"}},
      {{{"N", "Egész", "I"}, {"I", "Egész", "M"}, {"T", "Egész", "M"}, {"ER", "Egész", "O"}},
       {"SZUM(N)", "ER<-0", "for I<-1,N", "  NEGYZET(I,T)", "  ER<-ER+T", "return ER"}},
      {{{"X", "Egész", "I"}, {"Y", "Egész", "O"}}, {"NEGYZET(X,Y)", "Y<-X*X"}}},
     "30 5\n", ""},
    {"RecursiveSortSwappingElementsOfItsOutput",
     {{{{"A", "Egydimenziós Egész típusú adatokból álló tömb[5]", "M"}},
       {"A[1]<-4", "A[2]<-1", "A[3]<-5", "A[4]<-2", "A[5]<-3", "RENDEZ(A,5)", "Ki:A[1],A[2],A[3],A[4],A[5]"}},
      {{{"V", "Egydimenziós Egész típusú adatokból álló tömb[5]", "I,O"}, {"N", "Egész", "I"}, {"I", "Egész", "M"}},
       {"RENDEZ(V,N)", "if N>1", "  for I<-1,N-1", "    if V[I]>V[I+1]", "      CSERE(V[I],V[I+1])", "  RENDEZ(V,N-1)"}},
      {{{"X", "Egész", "I,O"}, {"Y", "Egész", "I,O"}, {"T", "Egész", "M"}},
       {"CSERE(X,Y)", "T<-X", "X<-Y", "Y<-T"}}},
     "1 2 3 4 5\n", ""},
    {"RecursiveProcedureWithALocalAsItsOwnOutput",
     {{{{"X", "Egész", "M"}, {"Y", "Egész", "M"}}, {"P(1,X)", "NEGYZET(X,Y)", "Ki:X,\" \",Y"}},
      // The inner call's output is the outer one's T, the same variable as
      // its own T: it reads back what it wrote.
      {{{"N", "Egész", "I"}, {"R", "Egész", "O"}, {"T", "Egész", "M"}},
       {"P(N,R)", "if N=0", "  R<-5", "  R<-T+1", "else", "  T<-10", "  P(N-1,T)", "  R<-T"}},
      {{{"X", "Egész", "I"}, {"Y", "Egész", "O"}}, {"NEGYZET(X,Y)", "Y<-X*X"}}},
     "6 36\n", ""},
    {"ProcedureGivenALocalArrayOfAFunction",
     {{{}, {"Ki:F(3)"}},
      {{{"N", "Egész", "I"}, {"L", "Egydimenziós Egész típusú adatokból álló tömb[3]", "M"}, {"S", "Egész", "M"}, {"ER", "Egész", "O"}},
       {"F(N)", "L[1]<-N", "L[2]<-N*2", "L[3]<-N*3", "OSSZEG(L,S)", "ER<-S+L[1]", "return ER"}},
      {{{"T", "Egydimenziós Egész típusú adatokból álló tömb[3]", "I"}, {"R", "Egész", "O"}, {"J", "Egész", "M"}},
       {"OSSZEG(T,R)", "R<-0", "for J<-1,3", "  R<-R+T[J]", "T[1]<-0"}}},
     "21\n", ""},
    {"ErrorAfterANestedProcedureWroteItsOutput",
     {{{{"A", "Egész", "M"}}, {"A<-7", "P(3,A)", "Ki:A"}},
      {{{"N", "Egész", "I"}, {"R", "Egész", "O"}, {"T", "Egész", "M"}},
       {"P(N,R)", "R<-R+1", "Q(N,T)", "Q(T+R,R)", "R<-R DIV (N-3)"}},
      {{{"X", "Egész", "I"}, {"Y", "Egész", "O"}}, {"Q(X,Y)", "Y<-X+1"}}},
     "", "0-val való osztás!"},
    {"RecordsOfFunctionsAndProcedures",
     {{{{"P", "PONT", "M"}, {"Q", "PONT", "M"}},
       {"P.X<-3", "P.Y<-4", "TUKROZ(P,Q)", "Ki:TAV(P),\" \",Q.X,Q.Y,\" \",R(3),\" \",P.X,\" \",S(P,2)"}},
      {{{"A", "PONT", "I"}, {"ER", "Egész", "O"}}, {"TAV(A)", "ER<-A.X*A.X+A.Y*A.Y", "A.X<-0", "return ER"}},
      {{{"A", "PONT", "I"}, {"B", "PONT", "O"}}, {"TUKROZ(A,B)", "B.X<-A.Y", "B.Y<-A.X"}},
      // The local record of each activation comes back when the call returns.
      {{{"N", "Egész", "I"}, {"L", "PONT", "M"}, {"ER", "Egész", "O"}},
       {"R(N)", "L.X<-N", "if N>0", "  ER<-R(N-1)+L.X", "else", "  ER<-0", "return ER"}},
      // So does its record parameter, overwritten by the call's copy.
      {{{"A", "PONT", "I"}, {"N", "Egész", "I"}, {"ER", "Egész", "O"}},
       {"S(A,N)", "A.X<-A.X*2+N", "if N=0", "  ER<-A.X", "else", "  ER<-S(P,N-1)+A.X", "return ER"}}},
     "25 4 3 6 3 21\n", "", 25, {"PONT Rekord", "  X Egész", "  Y Egész"}},
    {"ArraysOfRecordsInSubroutines",
     {{{{"A", "PONTOK", "M"}}, {"TOLT(A,3)", "Ki:A[1].X,A[2].X,A[3].X,\" \",OSSZ(3)"}},
      {{{"V", "PONTOK", "O"}, {"N", "Egész", "I"}, {"I", "Egész", "M"}},
       {"TOLT(V,N)", "for I<-1,N", "  V[I].X<-I*I", "  V[I].Y<-0"}},
      // Each activation's element comes back when its call returns.
      {{{"N", "Egész", "I"}, {"L", "PONTOK", "M"}, {"ER", "Egész", "O"}},
       {"OSSZ(N)", "L[1].X<-N", "if N>1", "  ER<-OSSZ(N-1)+L[1].X", "else", "  ER<-L[1].X", "return ER"}}},
     "1 4 9 6\n", "", 25,
     {"PONT Rekord", "  X Egész", "  Y Egész", "PONTOK Egydimenziós PONT típusú adatokból álló tömb[3]"}},
    {"SortingRecordsByAField",
     {{{{"A", "PONTOK", "M"}, {"B", "PONT", "M"}, {"I", "Egész", "M"}},
       {"for I<-1,3", "  A[I].X<-10-I*I", "  A[I].Y<-I", "RENDEZ(A,3)", "B<-A[1]", "A[1]<-A[3]",
        "Ki:A[1].Y,A[2].Y,A[3].Y,\" \",B.X,B.Y,\" \",ELSO(A),\" \",G(3)"}},
      {{{"V", "PONTOK", "I,O"}, {"N", "Egész", "I"}, {"I", "Egész", "M"}, {"J", "Egész", "M"}, {"T", "PONT", "M"}},
       {"RENDEZ(V,N)", "for I<-1,N-1", "  for J<-1,N-I", "    if V[J].X>V[J+1].X", "      T<-V[J]", "      V[J]<-V[J+1]",
        "      V[J+1]<-T"}},
      {{{"W", "PONTOK", "I"}, {"L", "PONT", "M"}, {"ER", "Egész", "O"}},
       {"ELSO(W)", "L<-W[2]", "ER<-L.X*100+L.Y", "return ER"}},
      // A record copied whole in each activation comes back when its call returns.
      {{{"N", "Egész", "I"}, {"L", "PONT", "M"}, {"M", "PONT", "M"}, {"ER", "Egész", "O"}},
       {"G(N)", "L.X<-N", "L.Y<-0", "M<-L", "if N>1", "  ER<-G(N-1)+M.X", "else", "  ER<-M.X", "return ER"}}},
     "1 2 1 1 3 602 6\n", "", 25,
     {"PONT Rekord", "  X Egész", "  Y Egész", "PONTOK Egydimenziós PONT típusú adatokból álló tömb[3]"}},
    {"ConditionsComparingLocals",
     {{{}, {"Ki:LNKO(12,18),\" \",LNKO(7,5),\" \",LNKO(4,4)"}},
      {{{"A", "Egész", "I"}, {"B", "Egész", "I"}, {"X", "Egész", "M"}, {"Y", "Egész", "M"}, {"ER", "Egész", "O"}},
       {"LNKO(A,B)", "X<-A", "Y<-B", "while X<>Y", "  if X>Y", "    X<-X-Y", "  else", "    Y<-Y-X", "ER<-X",
        "return ER"}}},
     "6 1 4\n", ""},
    {"ErrorInsideACall",
     {{{}, {"Ki:OSZT(5)+OSZT(0)"}},
      {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}}, {"OSZT(N)", "ER<-10 DIV N", "return ER"}}},
     "", "0-val való osztás!"},
    {"ErrorInsideAProcedure",
     {{{{"A", "Egydimenziós Egész típusú adatokból álló tömb[3]", "M"}}, {"NULLAZ(A,4)", "Ki:A[1]"}},
      {{{"V", "Egydimenziós Egész típusú adatokból álló tömb[3]", "O"}, {"N", "Egész", "I"}, {"J", "Egész", "M"}},
       {"NULLAZ(V,N)", "for J<-1,N", "  V[J]<-0"}}},
     "", "Index túlcsordulás!"},
};

// Several rows of this table depend on values left in a callee's variables. In
// LocalKeepsItsValueBetweenCalls F(0) sets L to 5, F(1) makes it 6 and F(2) 8. In
// ProcedureOutputAndItsOwnVariable the first call leaves L at 101, so the second gives 5+101 =
// 106. In RecursiveCallsInheritTheLocalsTheyReadFirst each deeper call of F starts from its
// caller's L, 1 to 4 going down, and the results 4, 43, 432, 4321 build up on the way back because
// each caller gets its own L again.
INSTANTIATE_TEST_SUITE_P(NativHivas, HivasProgramTest, ::testing::ValuesIn(kNativProgramok),
                         [](const auto& i) { return std::string(i.param.Nev); });

// Every program of both tables, run with own functions native and by the
// interpreter alone: the output, the run error and the final values of all
// variables are the same.
class NativHivasTest : public SzubrutinHivasTest, public ::testing::WithParamInterface<TProgramEset> {};

TEST_P(NativHivasTest, SameAsTheInterpreter) {
  P.Program.Beall.VeremMelyseg = GetParam().VeremMelyseg;
  Projekt(GetParam().Modulok, GetParam().Tipusok);
  // The interpreter's run comes first and its text is the yardstick. As the final variables are
  // part of that text, a caller's value that was not given back shows up even where the console
  // output is right.
  const std::string szoveges = Futas(false);
  EXPECT_EQ(Futas(true), szoveges);
}

// The two tables go in under different prefixes because GoogleTest needs a prefix to be unique
// within a suite; Nev then has to be unique only inside its own table.
INSTANTIATE_TEST_SUITE_P(Hivasok, NativHivasTest, ::testing::ValuesIn(kProgramok),
                         [](const auto& i) { return std::string(i.param.Nev); });
INSTANTIATE_TEST_SUITE_P(NativHivas, NativHivasTest, ::testing::ValuesIn(kNativProgramok),
                         [](const auto& i) { return std::string(i.param.Nev); });

// Those that end normally really run their calls natively: a native call
// takes no dispatcher step.
class NativLepesTest : public NativHivasTest {};

TEST_P(NativLepesTest, CallsTakeNoSteps) {
  Projekt(GetParam().Modulok, GetParam().Tipusok);
  Futas(false);
  // Each run leaves its own count in Lepesek, so the interpreter's has to be saved before the
  // native run replaces it.
  const long long szoveges = Lepesek;
  Futas(true);
  // A silent fallback to the interpreter gives the right output too, so comparing results cannot
  // reveal it; the lower step count does.
  EXPECT_LT(Lepesek, szoveges);
}

// Rows that end in a run error are left out, since fewer steps are claimed only for normal ends.
// The vector is a temporary at the instantiation below, which works because ValuesIn copies the
// elements.
std::vector<TProgramEset> HibatlanNativProgramok() {
  std::vector<TProgramEset> v;
  for (const auto& e : kNativProgramok)
    if (e.Hiba.empty()) v.push_back(e);
  return v;
}

INSTANTIATE_TEST_SUITE_P(NativHivas, NativLepesTest, ::testing::ValuesIn(HibatlanNativProgramok()),
                         [](const auto& i) { return std::string(i.param.Nev); });

// A native evaluation longer than the caller may wait is given up, and the
// interpreter makes the call; a window that keeps itself alive meanwhile
// (called back while the call runs) lets it run natively to its end, and
// may stop the run from there.
class NativTurelemTest : public NativHivasTest {
 protected:
  void SetUp() override {
    // FIB(15) is 610. That value is added up from 610 activations that return 1, which takes 609
    // more to sum them, so a single statement of the main program causes 1219 activations.
    Projekt({{{{"N", "Egész", "M"}}, {"N<-FIB(15)", "Ki:N"}},
             {{{"K", "Egész", "I"}, {"R", "Egész", "O"}},
              {"FIB(K)", "if K<3", "  R<-1", "else", "  R<-FIB(K-1)+FIB(K-2)", "return R"}}});
    // Zero patience makes a native evaluation count as too long at once, and a zero interval lets
    // the callback come at every opportunity, so the tests do not depend on the speed of the
    // machine. The fixture inherits a parameter interface, but its tests are TEST_F, so GetParam
    // must not be called in them.
    F.NativTurelem = std::chrono::steady_clock::duration::zero();
    F.NativEletjelIdokoz = std::chrono::steady_clock::duration::zero();
  }
};

TEST_F(NativTurelemTest, AWindowKeptAliveLetsALongCallRunNatively) {
  // No callback is set yet, so in this run the native attempt is given up and the interpreter
  // makes the call. Its text and step count are the measure for the second run.
  const std::string szoveges = Futas(true);
  const long long lepesek = Lepesek;
  EXPECT_EQ(Konzol(), "610\n");
  int jelek = 0;
  F.NativEletjel = [&] { ++jelek; };
  EXPECT_EQ(Futas(true), szoveges);
  EXPECT_GT(jelek, 0);
  // The patience is still zero, so the drop in steps is due to the callback alone: it kept the
  // call native.
  EXPECT_LT(Lepesek, lepesek);
}

// What the window evaluates meanwhile goes the analyser's way: the waiting
// evaluation's values stay as they were.
TEST_F(NativTurelemTest, AnEvaluationWhileTheCallWaitsLeavesItAlone) {
  // Compiled before the run, so the callback does nothing but evaluate. While the native call
  // waits KodKifErtek refuses, and valaszolt stays 0 however often the callback comes. After the
  // run the same compiled code answers 6+4 = 10, so the refusal lasts only as long as the call.
  const auto kod = KodKifForditas(P.Program, "2*3+4", 0);
  ASSERT_TRUE(kod);
  int valaszolt = 0, jelek = 0;
  F.NativEletjel = [&] {
    ++jelek;
    TErtek e;
    if (KodKifErtek(*kod, e)) ++valaszolt;
  };
  Futas(true);
  EXPECT_GT(jelek, 0);
  EXPECT_EQ(valaszolt, 0);
  EXPECT_EQ(Konzol(), "610\n");
  TErtek e;
  ASSERT_TRUE(KodKifErtek(*kod, e));
  EXPECT_EQ(e.I, 10);
}

TEST_F(NativTurelemTest, TheWindowStopsTheRunFromInsideALongCall) {
  // The stop is requested while the first statement is still waiting for FIB, so Ki:N is never
  // reached and the console stays empty. Vege tells this stop from a normal end.
  F.NativEletjel = [&] { F.FutasLeallitas(); };
  Futas(true);
  EXPECT_EQ(F.Vege, TFutasVege::Leallitas);
  EXPECT_EQ(Konzol(), "");
}

// A breakpoint inside a procedure that the run makes natively: what the
// native call wrote before reaching it is undone, the call is made afresh
// the usual way, and the run stops there with the values the interpreter
// alone would have; going on, it ends as usual.
class NativToresTest : public SzubrutinHivasTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NativToresTest, BreakpointInsideAProcedureStopsWithTheInterpretersValues) {
  const char* tomb = "Egydimenziós Egész típusú adatokból álló tömb[3]";
  Projekt({{{{"A", tomb, "M"}}, {"A[1]<-0", "A[2]<-0", "A[3]<-0", "TOLT(A)", "Ki:A[1],A[2],A[3]"}},
           {{{"V", tomb, "O"}, {"J", "Egész", "M"}, {"L", "Egész", "M"}},
            {"TOLT(V)", "for J<-1,3", "  V[J]<-J*10", "  if J=2", "    L<-J"}}});
  F.NativHivasEngedve = GetParam();
  ASSERT_EQ(P.TorespontValtas(1, 4), std::optional<bool>(true));
  F.Futtatas();
  // The deadline lies at the end of time, so a slice is not cut short by the clock. The limit of
  // 100 slices keeps the test from hanging if the run neither ends nor stops.
  for (int i = 0; i < 100 && F.Fut && !F.LepesenkentFut; ++i)
    F.FutasSzelet(std::chrono::steady_clock::time_point::max());
  ASSERT_TRUE(F.LepesenkentFut);
  EXPECT_EQ(F.AktUtKodIndex, 1);
  ASSERT_NE(F.AktUtasitas(), nullptr);
  EXPECT_EQ(F.AktUtasitas()->Sor, 4);
  // V is bound to A during the call, so what the callee has written so far is read through the
  // main program's variable. The cast relies on the one-dimensional array type given in tomb.
  auto* a = static_cast<TEgydimtombAdat*>(P.Program.Fo().Valtozok.Keres("A")->Ertek());
  // One holder serves all three Nezet calls, so each view is read at once, before the next call
  // can replace what the holder keeps.
  std::unique_ptr<TAdat> ideiglenes;
  EXPECT_EQ(a->Adat.Nezet(0, ideiglenes)->AdatSt(), "10");
  EXPECT_EQ(a->Adat.Nezet(1, ideiglenes)->AdatSt(), "20");
  EXPECT_EQ(a->Adat.Nezet(2, ideiglenes)->AdatSt(), "0");
  // Off the breakpoint by one step, then on to the end.
  F.LepesenkentiFuttatas();
  EXPECT_TRUE(F.Futtatas());
  for (int i = 0; i < 100 && F.Fut && !F.LepesenkentFut; ++i)
    F.FutasSzelet(std::chrono::steady_clock::time_point::max());
  EXPECT_FALSE(F.Fut);
  EXPECT_EQ(Konzol(), "10 20 30\n");
}

// With false the interpreter works alone, with true native calls are allowed. Holding both to the
// same expectations is what shows that the stop looks the same either way.
INSTANTIATE_TEST_SUITE_P(NativHivas, NativToresTest, ::testing::Bool());

// One assignment with many own-function calls, stepped: every call suspends
// the assignment once, the calls run left to right, and each result (a long
// string here, so the calling text grows with every call) is substituted
// before the sum is taken.
TEST_F(SzubrutinHivasTest, ManyCallsInOneExpressionStepOneCallAtATime) {
  constexpr int n = 600;
  // Builds I<-LENGTH(F(1))+LENGTH(F(2)) and so on up to F(600). LENGTH keeps the sum an integer
  // although each call gives back a string.
  std::string kif = "I<-";
  for (int k = 1; k <= n; ++k) {
    if (k > 1) kif += '+';
    kif += "LENGTH(F(";
    kif += std::to_string(k);
    kif += "))";
  }
  const std::string hosszu(200, 'a');
  // The Ki in F ends with a comma, so the arguments run on in one line of the console and show the
  // order of the calls.
  Projekt({{{{"I", "Egész", "M"}}, {kif, "Ki:I"}},
           {{{"X", "Egész", "I"}, {"R", "Sztring", "O"}}, {"F(X)", "Ki:X,", "R<-\"" + hosszu + "\"", "return R"}}});
  int lepes = 0, visszateres = 0;
  // This call starts the run and is not counted; lepes covers the steps made from here on.
  F.LepesenkentiFuttatas();
  while (F.Fut) {
    // Read before the step, because the step may leave the function: a move from module 1 back to
    // module 0 is one return.
    const bool aFuggvenyben = F.AktUtKodIndex == 1;
    F.LepesenkentiFuttatas();
    ++lepes;
    if (aFuggvenyben && F.AktUtKodIndex == 0) ++visszateres;
  }
  std::string vart;
  for (int k = 1; k <= n; ++k) vart += std::to_string(k);
  // 600 results of 200 characters each give a sum of 120000.
  vart += std::to_string(200 * n);  // Ki:I goes on in the line the calls wrote
  vart += '\n';
  EXPECT_EQ(Konzol(), vart);
  EXPECT_EQ(visszateres, n);
  // Five steps per call: the one that reaches the call (the result of the
  // previous call taken in it) and the function's four lines; then the
  // assignment ends and Ki:I runs.
  EXPECT_EQ(lepes, 5 * n + 2);
  EXPECT_TRUE(Felulet.BelsoHibak().empty()) << Uzenetek();
}

// ---- the parameter transfer on its own ----------------------------------------------------------

TEST_F(SzubrutinHivasTest, OutputParameterNeedsAReference) {
  Projekt({{{{"X", "Egész", "M"}}, {"X<-1"}}, {{{"Y", "Egész", "O"}}, {"P(Y)", "Y<-2"}}});
  const TSzubrutinFejRec* fej = SzubrutinFej(P.Program, 1);
  ASSERT_NE(fej, nullptr);
  // X has a value, so "X+1" could be computed: the refusal below is due to its being an expression
  // and not to an undefined X. An output parameter has nowhere to write unless the actual one
  // names a variable.
  P.Program.Fo().Valtozok.Keres("X")->Ertekadas("1");
  TVeremElem e(P, 0, 0, 1, {});
  EXPECT_EQ(BelsoToUtf8(ParameterAtadas(P, 0, *fej, {"X+1"}, e)),
            "Az aktuális paraméterlista 1. eleme nem változóhivatkozás!");
  EXPECT_EQ(ParameterAtadas(P, 0, *fej, {"X"}, e), "");
  // This compares addresses, not values: the parameter's Ertek leads to the caller's own data, so
  // a write in the callee lands in X directly.
  EXPECT_EQ(fej->FormPar[0]->Ertek(), P.Program.Fo().Valtozok.Keres("X")->Adat.get());
}

TEST_F(SzubrutinHivasTest, InputParametersGetCopiesAndValues) {
  Projekt({{{{"T", "Egydimenziós Egész típusú adatokból álló tömb[2]", "M"}, {"S", "Sztring", "M"}}, {"S<-\"x\""}},
           {{{"U", "Egydimenziós Egész típusú adatokból álló tömb[2]", "I"}, {"V", "Valós", "I"}, {"C", "Karakter", "I"}},
            {"P(U,V,C)", "V<-0"}}});
  const TSzubrutinFejRec* fej = SzubrutinFej(P.Program, 1);
  ASSERT_NE(fej, nullptr);
  auto* t = static_cast<TEgydimtombAdat*>(P.Program.Fo().Valtozok.Keres("T")->Adat.get());
  // Elem counts from zero, so Elem(0) is T[1] and Elem(1) is T[2].
  t->Adat.Elem(0)->AdatBeallitas("4");
  t->Adat.Elem(1)->AdatBeallitas("5");
  // The \1 at both ends delimits the stored string and does not count as one of its characters:
  // S[2] is b, which reads back as #98.
  P.Program.Fo().Valtozok.Keres("S")->Ertekadas(B("\1abc\1"));
  TVeremElem e(P, 0, 0, 1, {});
  // The actuals are a whole array, an expression and a character of a string. 2+1 is computed as
  // the integer 3 and converted to the real type of V, hence the exponent form expected below.
  ASSERT_EQ(ParameterAtadas(P, 0, *fej, {"T", "2+1", "S[2]"}, e), "");
  auto* u = static_cast<TEgydimtombAdat*>(fej->FormPar[0]->Ertek());
  EXPECT_NE(u, t);
  EXPECT_EQ(u->Adat.Elem(1)->AdatSt(), "5");
  EXPECT_EQ(AdatToStr(fej->FormPar[1]->Ertek(), 1), "3.00000000000000E+0000");
  EXPECT_EQ(fej->FormPar[2]->Ertek()->AdatSt(), "#98");
  // A copy: the caller's array does not follow the parameter.
  u->Adat.Elem(1)->AdatBeallitas("9");
  EXPECT_EQ(t->Adat.Elem(1)->AdatSt(), "5");
}

TEST_F(SzubrutinHivasTest, AnalyserErrorOfAnActualEndsTheCall) {
  Projekt({{{{"X", "Egész", "M"}}, {"X<-1"}}, {{{"Y", "Egész", "I"}}, {"P(Y)", "Y<-2"}}});
  // With X undefined, computing X+1 fails, and the evaluation's message comes back as the result
  // of ParameterAtadas. The bare X needs no computing, so the transfer succeeds and the undefined
  // state passes on to Y.
  DefinialtTorles(P.Program.Fo().Valtozok.Keres("X")->Adat.get());
  TVeremElem e(P, 0, 0, 1, {});
  EXPECT_EQ(BelsoToUtf8(ParameterAtadas(P, 0, *SzubrutinFej(P.Program, 1), {"X+1"}, e)), "Definiálatlan értékű változó (X)!");
  // A reference is handed over as it is, undefined or not.
  EXPECT_EQ(ParameterAtadas(P, 0, *SzubrutinFej(P.Program, 1), {"X"}, e), "");
  EXPECT_FALSE(SzubrutinFej(P.Program, 1)->FormPar[0]->Ertek()->Definialt);
}

// ---- file parameters ----------------------------------------------------------------------------

class FajlParameterTest : public SzubrutinHivasTest, public ::testing::WithParamInterface<const char*> {};

// The callee's file parameter stands for the caller's file variable for the
// call, and its file statements reach that file through it; afterwards, also
// after a run-time error inside the callee, the parameter is itself again.
TEST_P(FajlParameterTest, CallersFileIsLentForTheCall) {
  Projekt({{{{"F", "Szövegfájl", "M"}, {"N", "Egész", "M"}}, {"N<-0", "P(F)", "Ki:N"}},
           {{{"G", "Szövegfájl", "I"}}, {"P(G)", GetParam(), "if N>5", "  ZAR(G)"}}});
  // Both variables are remembered by address before the run, so the checks during and after the
  // call can compare identity.
  TValtozo* sajat = P.Program.Modulok[1].Valtozok.Keres("G");
  TValtozo* hivo = P.Program.Fo().Valtozok.Keres("F");
  // Statement 3 is ZAR(G); the header, the parameter line and the if come before it.
  auto* zar = Mint<TFajlEljarasUtasitas>(P.Program.Modulok[1].Utasitasok.Obj(3));
  ASSERT_NE(zar, nullptr);

  F.LepesenkentiFuttatas();  // starts on N<-0
  F.LepesenkentiFuttatas();  // to the call
  F.LepesenkentiFuttatas();  // into the header of P
  ASSERT_EQ(F.AktUtKodIndex, 1);
  // The variable table is left alone, and Keres still finds P's own G. The lending shows in the
  // target that the file statement reaches through FValt and in the variable's Ertek, so both are
  // checked here and both again after the call.
  EXPECT_EQ(P.Program.Modulok[1].Valtozok.Keres("G"), sajat);
  EXPECT_EQ(static_cast<TValtozo*>(zar->FValt->Cel()), hivo);
  EXPECT_EQ(sajat->Ertek(), hivo->Ertek());

  // Goes on from the stepped position to the end, in one variant through the error. The parameter
  // has to be restored on both ways out, or G would stay tied to the main program's F after the
  // call is over.
  F.FolyamatosFutas();
  EXPECT_FALSE(F.Fut);
  EXPECT_EQ(P.Program.Modulok[1].Valtozok.Keres("G"), sajat);
  EXPECT_EQ(static_cast<TValtozo*>(zar->FValt->Cel()), sajat);
  EXPECT_EQ(sajat->Ertek(), sajat->Adat.get());
  EXPECT_EQ(F.Verem->VeremMut, 0);
}

INSTANTIATE_TEST_SUITE_P(SzubrutinHivas, FajlParameterTest, ::testing::Values("N<-N+1", "N<-1 DIV N"));

}  // namespace
