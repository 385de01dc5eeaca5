// Compiled expressions must give exactly what the rewriting analyser gives,
// or decline. Random expressions over the analyser fixture (integers, reals,
// logical values, arrays, signs, brackets, ABS, SQR, SQRT, INT, ROUND, EXP,
// LOG, SIN, COS) are evaluated both ways and every field of the result is
// compared.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "KifKiertFixture.h"
#include "kifejezes/GyorsKif.h"
#include "kifejezes/KodKif.h"

namespace {

// A text and whether compiled code answers it.
struct TKodEset {
  const char* kif;
  bool kod;
};

class KodKifTest : public ::testing::Test, public TKifKiertProjekt {
 protected:
  // The analyser alone (without a run there is no fast path).
  std::string Lassu(const std::string& kif, int modul, bool kifKelle, TKifEredmenyRek& er) {
    return KifKiertFuttatas(p.Program, kif, false, false, er, modul, kifKelle);
  }

  // Compares both ways; true when the compiled code answered.
  bool Egyezik(const std::string& kif, int modul = 0, bool kifKelle = true) {
    auto k = KodKifForditas(p.Program, kif, modul);
    TKifEredmenyRek lassu, gyors;
    if (!k || !KodKifKiertekeles(*k, p.Program, kifKelle, gyors)) return false;
    const std::string hiba = Lassu(kif, modul, kifKelle, lassu);
    EXPECT_EQ(hiba, "") << kif;
    EredmenyekEgyeznek(lassu, gyors, kif);
    return true;
  }

  // Each text compiled and evaluated answers or declines as kod says; an
  // answer is the analyser's.
  template <size_t N>
  void Esetek(const TKodEset (&esetek)[N]) {
    for (const TKodEset& e : esetek) {
      auto k = KodKifForditas(p.Program, Kod(e.kif), 0);
      TKifEredmenyRek er;
      EXPECT_EQ(k && KodKifKiertekeles(*k, p.Program, true, er), e.kod) << e.kif;
      if (e.kod) {
        EXPECT_TRUE(Egyezik(Kod(e.kif))) << e.kif;
      }
    }
  }

  std::mt19937 rnd{20261215};
  int Vel(int n) { return static_cast<int>(rnd() % static_cast<unsigned>(n)); }

  std::string Atom(int melyseg) {
    static const char* atomok[] = {"0",   "1",    "2",     "7",   "13",    "I",          "J",      "X",
                                   "PI",  "N",    "1.5",   "0.1", "2.25",  "2147483647", "100000", "L",
                                   "igaz", "hamis", "U",  "3.0E+0002", "1.23456789012345"};
    switch (melyseg >= 2 ? 9 : Vel(9)) {
      case 1: return "T[" + Kif(melyseg + 1, false) + "]";
      case 2: return "M[" + Kif(melyseg + 1, false) + "," + Kif(melyseg + 1, false) + "]";
      case 3: return "(" + Kif(melyseg + 1, Vel(4) == 0) + ")";
      case 4: {
        static const char* fgv[] = {"ABS(", "SQR(", "SQRT(", "INT(", "ROUND(", "EXP(", "LOG(", "SIN(", "COS("};
        return std::string(fgv[Vel(9)]) + Kif(melyseg + 1, false) + ")";
      }
      case 5: return "-" + Atom(melyseg + 1);
      default: return atomok[Vel(Vel(4) == 0 ? 21 : 13)];
    }
  }

  std::string Kif(int melyseg, bool relacio) {
    static const char* muveletek[] = {"*", "+", "-", "/", " DIV ", " MOD ", "%", "//", " AND ", " OR "};
    static const char* relaciok[] = {"<", ">", "=", "<>", "<=", ">="};
    std::string s = (Vel(10) == 0 ? "NOT " : "") + Atom(melyseg);
    for (int n = Vel(melyseg > 0 ? 2 : 4); n > 0; --n) s += muveletek[Vel(Vel(6) == 0 ? 10 : 8)] + Atom(melyseg);
    if (relacio) s += std::string(relaciok[Vel(6)]) + Kif(melyseg + 1, false);
    return s;
  }
};

TEST_F(KodKifTest, AgreesWithTheAnalyserOnRandomExpressions) {
  int valaszolt = 0;
  for (int kor = 0; kor < 8000; ++kor) {
    static const char* egeszek[] = {"3", "-7", "5", "12", "1", "-2", "0", "-2147483648", "46341"};
    static const char* valosak[] = {"1.5", "-0.1", "3.14159265358979", "1E+0300", "0", "-2.5", "1E-0300", "7"};
    Ertek("I", egeszek[Vel(Vel(6) == 0 ? 9 : 6)]);
    Ertek("J", egeszek[Vel(Vel(6) == 0 ? 9 : 6)]);
    Ertek("X", valosak[Vel(8)]);
    Ertek("L", Vel(2) ? "igaz" : "hamis");
    const std::string kif = Kif(0, Vel(3) == 0);
    if (Egyezik(kif, Vel(4) == 0 ? 1 : 0)) ++valaszolt;
    // Single references, as values and as objects.
    const std::string hiv = Atom(1);
    if (Egyezik(hiv, 0, true)) ++valaszolt;
    if (Egyezik(hiv, Vel(4) == 0 ? 1 : 0, false)) ++valaszolt;
  }
  // Many texts above are within the compiled code's reach.
  EXPECT_GT(valaszolt, 3000);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(KodKifTest, AgreesWithTheAnalyserOnRandomStringExpressions) {
  auto szoveg = [&](int melyseg, auto& onmaga) -> std::string {
    static const char* atomok[] = {"S", "C", "RS", "\"ab\"", "\"\"", "#65", "#0", "S[I]", "S[1]", "\"xyz\""};
    switch (melyseg >= 2 ? 9 : Vel(8)) {
      case 0: return "COPY(" + onmaga(melyseg + 1, onmaga) + "," + Atom(2) + "," + Atom(2) + ")";
      case 1: return "CHR(" + std::string(Vel(2) ? "65+I" : Atom(2)) + ")";
      case 2: return "(" + onmaga(melyseg + 1, onmaga) + ")";
      default: return atomok[Vel(10)];
    }
  };
  int valaszolt = 0;
  for (int kor = 0; kor < 6000; ++kor) {
    static const char* sztringek[] = {"\"abc\"", "\"\"", "\"b\"", "\"Hello world\""};
    static const char* karakterek[] = {"#97", "#65", "#0", "#255"};
    Ertek("S", Kod(sztringek[Vel(4)]));
    Ertek("RS", Kod(sztringek[Vel(3)]));
    Ertek("C", karakterek[Vel(4)]);
    Ertek("I", std::to_string(Vel(6) - 1));
    std::string kif = szoveg(0, szoveg);
    for (int n = Vel(3); n > 0; --n) {
      kif += '+';
      kif += szoveg(1, szoveg);
    }
    switch (Vel(4)) {
      case 0: kif = "LENGTH(" + kif + ")"; break;
      case 1: kif = "POS(" + szoveg(1, szoveg) + "," + kif + ")"; break;
      case 2: kif += std::string(Vel(2) ? "<" : "=") + szoveg(1, szoveg); break;
      default: break;
    }
    if (Vel(5) == 0) kif = "ASC(" + szoveg(2, szoveg) + ")";
    if (Egyezik(Kod(kif), Vel(4) == 0 ? 1 : 0)) ++valaszolt;
  }
  EXPECT_GT(valaszolt, 2000);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(KodKifTest, DeclinesWhatTheAnalyserMustAnswer) {
  static const TKodEset esetek[] = {
      {"I+J", true},          {"X*2+PI", true},       {"I/J", true},          {"(I<J) AND L", true},
      {"NOT L", true},        {"-X", true},           {"SQRT(X)", true},      {"T[I]", true},
      {"X", true},            {"42", true},           {" 42", false},         {"1.5", false},
      {"I DIV 0", false},     {"U+1", false},         {"T[11]+1", false},     {"S+I", false},
      {"FGV(I)+1", false},    {"C=C", true},         {"I IN H", true},      {"2147483647+1", false},
      {"X/0", false},         {"007+I", false},       {"--I", false},         {"SQRT(-1)", false},
      {"0.1234567890123456*X", false},
      {"S+\"x\"", true},     {"LENGTH(S)", true},    {"COPY(S,2,1)", true},  {"S[1]=#97", true},
      {"CHR(1)+S", false},    {"COPY(S,0,1)", false}, {"S[9]", false},        {"\"ab\"", true},
      {"INT(X)+INT(I)", true}, {"ROUND(2.5)", true},  {"ROUND(X)*2", true},   {"EXP(1)", true},
      {"LOG(X)", true},        {"LOG(0)", false},     {"SIN(X)+COS(X)", true}, {"INT(1.0E+0010)", false},
      {"ROUND(L)", false},     {"EXP(1000)", false},
      {"STR(I)", true},        {"STR(I*-2)+S", true},  {"LENGTH(STR(T[I]))", true}, {"STR(X)", false},
      {"STR(I-3)", false},     {"STR(-(I-3))", false},
      {"STR(S)", false},       {"VAL(\"12\")+I", true}, {"INT(VAL(STR(I)))", true}, {"VAL(S)", false},
      {"VAL(\"1.5\")", false}, {"VAL(\"036\")*2", true}, {"VAL(C)", false},      {"VAL(\"-7\")", true},
      {"JOBBTOLT(S,6)", true},  {"BALTOLT(S,2)+S", true}, {"JOBBTOLTCH(S,#42,5)", true}, {"BALTOLTCH(C,#48,3)", true},
      {"BALTOLT(C,0)", true},   {"JOBBTOLT(S,-1)", false}, {"JOBBTOLT(S,300)", false},  {"BALTOLT(X,3)", false},
      {"JOBBTOLTCH(S,S,5)", false},
  };
  Esetek(esetek);
}

// Sets with computed members in an operation are compiled; what the analyser
// must answer (a member out of 0..255, of another kind or mixed, one with an
// additive operator, which it refuses, a range, a computed set alone, whose
// text is the one written with the values in it) is declined.
TEST_F(KodKifTest, SetsWithComputedMembers) {
  static const TKodEset esetek[] = {
      {"H-[I]", true},         {"H+[I,J*2]", true},     {"[I]+H", true},          {"H*[T[1]]", true},
      {"KH+[C]", true},        {"KH-[S[1],C]", true},   {"[I]=[3]", true},        {"H=H+[(I-2)]", true},
      {"H+[ABS(I)]", true},    {"H+[I MOD 2]", true},   {"H+[I*2]", true},        {"H+[I+1]", false},
      {"H+[I-2]", false},      {"H+[(I)+1]", false},    {"H+[2*I+1]", false},
      {"H-[I*1000]", false},   {"H+[-I]", false},       {"[I]", false},           {"H+[X]", false},
      {"H+[I,C]", false},      {"H+[I..J]", false},     {"KH+[I]", false},        {"H+[1..3,I]", false},
  };
  Esetek(esetek);
}

// Fields of records, alone or as elements of an array, read as values and
// named as references; what the analyser must answer (an undefined field,
// an index out of range, no such field, a whole record, a character of a
// field) is declined.
TEST_F(KodKifTest, RecordFieldsAsTheAnalyserReadsThem) {
  static const TKodEset esetek[] = {
      {"P.X+P.Y", true},           {"SZT[2].KOR*2", true},  {"SZT[I-1].KOR", true},   {"SZT[2].NEV+\"x\"", true},
      {"P.X<SZT[2].KOR", true},   {"Q.X", false},          {"SZT[4].KOR", false},    {"SZT[1].KOR", false},
      {"P.Z", false},              {"P", false},            {"SZT[2]", false},        {"SZT[2].NEV[1]", false},
      {"P.X.Y", false},            {"SZT.KOR", false},
  };
  Esetek(esetek);
  // A whole record's reference names the record's own object.
  struct TRekordEset {
    const char* kif;
    TAdat* rekord;
  };
  auto* szt = static_cast<TEgydimtombAdat*>(V("SZT").Adat.get());
  const TRekordEset rekordok[] = {
      {"P", V("P").Adat.get()}, {"SZT[2]", szt->Adat.Elem(1)}, {"SZT[I-1]", szt->Adat.Elem(1)}, {"SZT[4]", nullptr}};
  for (const TRekordEset& e : rekordok) {
    auto k = KodKifRekordForditas(p.Program, e.kif, 0);
    ASSERT_TRUE(k) << e.kif;
    EXPECT_EQ(KodKifRekord(*k), e.rekord) << e.kif;
  }
  for (const char* kif : {"P.X", "T", "SZT", "I", "SZT[2].NEV", "P+1"}) EXPECT_FALSE(KodKifRekordForditas(p.Program, kif, 0)) << kif;
  // As references: the field's own object, as the analyser names it.
  for (const char* kif : {"P.X", "SZT[2].KOR", "SZT[J-2].KOR"}) {
    EXPECT_TRUE(Egyezik(kif, 0, false)) << kif;
    auto k = KodKifForditas(p.Program, kif, 0);
    ASSERT_TRUE(k);
    TKifEredmenyRek er;
    ASSERT_EQ(KifKiertFuttatas(p.Program, kif, false, false, er, 0, false), "");
    EXPECT_EQ(KodKifHivatkozas(*k).Objektum(), er.erAdat) << kif;
  }
}

// Membership in a set variable or a set constant, a relation: integers in
// an integer set, characters in a character set, either in an empty one;
// anything else, a set expression or an undefined set is the analyser's.
TEST_F(KodKifTest, MembershipInASetVariable) {
  static const TKodEset esetek[] = {
      {"I IN H", true},        {"J IN H", true},       {"C IN KH", true},      {"#97 IN KH", true},
      {"I+1 IN H", true},     {"I IN H=L", true},     {"NOT I IN H", false},   {"I IN KH", false},
      {"C IN H", false},       {"X IN H", false},      {"I IN H OR L", false}, {"I IN [1..3]", true},
      {"C IN [#65..#90]", true}, {"I+9 IN [2,5..13]", true}, {"I IN []", true},  {"C IN []", true},
      {"I IN [#97]", false},   {"C IN [1]", false},    {"I IN [1..N]", false}, {"I IN [1..3] OR L", false},
      {"I IN U", false},       {"I IN H[1]", false},   {"300 IN H", true},     {"0-1 IN H", true},
  };
  Esetek(esetek);
  Ertek("H", "[]");
  for (const char* kif : {"I IN H", "C IN H"}) EXPECT_TRUE(Egyezik(kif)) << kif;
  V("H").Adat->Definialt = false;
  auto k = KodKifForditas(p.Program, "I IN H", 0);
  TKifEredmenyRek er;
  EXPECT_FALSE(k && KodKifKiertekeles(*k, p.Program, true, er));
}

// Sets as values: union, intersection and difference typed by their
// operands, the comparisons the analyser takes; a set as it stands, alone,
// keeps its own text and is the analyser's.
TEST_F(KodKifTest, SetOperationsAsTheAnalyserComputesThem) {
  static const TKodEset esetek[] = {
      {"H+[5]", true},      {"H*[2..9]", true},   {"H-[1]", true},         {"H-H", true},
      {"H=[1..3]", true},   {"H<>[1]", true},     {"H<=[1..5]", true},     {"H>=[2]", true},
      {"KH+[#98]", true},   {"[]+KH", true},      {"(H+[4])*[4]", true},   {"H+[]", true},
      {"H+KH", false},      {"H<[5]", false},     {"H", false},            {"[1,2]", false},
      {"H+1", false},       {"H AND L", false},   {"-H", false},           {"[]", false},
  };
  Esetek(esetek);
}

TEST_F(KodKifTest, ReadsTheVariablesAtEveryEvaluation) {
  auto k = KodKifForditas(p.Program, "I+J", 0);
  ASSERT_TRUE(k);
  TKifEredmenyRek er;
  ASSERT_TRUE(KodKifKiertekeles(*k, p.Program, true, er));
  EXPECT_EQ(er.erErt, "7");
  Ertek("I", "10");
  ASSERT_TRUE(KodKifKiertekeles(*k, p.Program, true, er));
  EXPECT_EQ(er.erErt, "14");
}

// A real read from a typed file's bytes may hold more than 15 digits: read
// into an expression it is rounded as its text would be, while one stored by
// compiled code is known to be rounded already.
TEST_F(KodKifTest, ARealIsRoundedOnReadUnlessStoredRounded) {
  auto k = KodKifForditas(p.Program, "X=0.3", 0);
  ASSERT_TRUE(k);
  auto& x = static_cast<TValosAdat&>(*V("X").Adat);
  x.Beallit(1.5);
  const double nyers = 0.1 + 0.2;  // 0.30000000000000004
  uint8_t bajtok[8];
  std::memcpy(bajtok, &nyers, sizeof bajtok);
  int poz = 1;
  AdatBajtokbol(bajtok, &x, poz);
  EXPECT_EQ(x.Adat, nyers);
  TKifEredmenyRek er;
  ASSERT_TRUE(KodKifKiertekeles(*k, p.Program, true, er));
  EXPECT_EQ(er.erErt, "igaz");
  EXPECT_TRUE(Egyezik("X=0.3"));
  x.Beallit(0.3);
  ASSERT_TRUE(KodKifKiertekeles(*k, p.Program, true, er));
  EXPECT_EQ(er.erErt, "igaz");
}

}  // namespace
