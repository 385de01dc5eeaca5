// Declarations: the constants, types and tables stages with their error
// lists, the recording rule and the split of a declaration line.
#include "ellenorzes/Deklaracio.h"

#include <gtest/gtest.h>

#include <map>

#include "FakeFelulet.h"
#include "adat/FajlValtozo.h"
#include "adat/Konstans.h"
#include "adat/Tipus.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "kifejezes/UKifKiert.h"
#include "projekt/Projekt.h"

namespace {

// Turns internal text into UTF-8, the encoding of the expected messages below.
std::string U(const std::string& belso) { return BelsoToUtf8(belso); }

// Holds one project for each test and a short call for each stage. A helper replaces the source
// text of its stage, runs the check and returns the flags, while the created entries and error
// lists stay in p.Program. Stages can therefore be run one after another on the same project when
// a later one uses names from an earlier one.
class DeklaracioTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  // Installed before any stage runs, because constant lines hold expressions such as N*2 whose
  // value the tests read.
  DeklaracioTest() { KonstKifKiertekeloTelepites(p.Program); }

  TSzintEllJelzok Konstansok(std::vector<std::string> sorok) {
    p.Forras.KonstansSzoveg = std::move(sorok);
    // Fresh flags for every call, so what is returned concerns this run alone.
    TSzintEllJelzok j;
    KonstansokEllenorzese(p, j);
    return j;
  }
  TSzintEllJelzok Tipusok(std::vector<std::string> sorok) {
    p.Forras.TipusSzoveg = std::move(sorok);
    TSzintEllJelzok j;
    TipusokEllenorzese(p, j);
    return j;
  }
  // Fills module m's table with the rows (Funkció, Azonosító, Típus, Jelleg)
  // and the closing empty row.
  void Tablazat(int m, const std::vector<std::array<std::string, 4>>& sorok) {
    TTablazat& t = p.Forras.Modulok[m].Tablazat;
    t.Alaphelyzet();
    // Takes off the closing empty row of the reset table, which is put back after the given rows.
    // Row 0 is the header, so the first given row gets index 1, and two given rows make a table of
    // four.
    t.Sorok.pop_back();
    for (const auto& s : sorok) t.Sorok.push_back({s[0], s[1], s[2], s[3], ""});
    t.Sorok.push_back({});
  }
  TSzintEllJelzok Valtozok() {
    TSzintEllJelzok j;
    ValtozokEllenorzese(p, j);
    return j;
  }
  // A constant given directly, so a test does not depend on the analyser.
  void KonstansAd(const std::string& azon, const std::string& ertek, int tipSsz) {
    p.Program.Konstansok.Add(azon, KonstansLetrehozas(azon, ertek, ertek, tipSsz));
  }
  // Converts a whole error list, so that one comparison checks both the messages and the lines
  // they stand on.
  static std::vector<std::string> Utf8(const std::vector<std::string>& hibak) {
    std::vector<std::string> v;
    for (const auto& h : hibak) v.push_back(U(h));
    return v;
  }

  // Keeps to the Felulet of the TFakeKornyezet base, which is constructed before this member.
  TProjekt p{Felulet};
};

// ---- recording rule and split ----------------------------------------------------

TEST_F(DeklaracioTest, FirstErrorOfAnEntryStaysAndEveryRecordingSetsTheFlag) {
  std::vector<std::string> lista(3);
  TSzintEllJelzok j;
  HibaRogzites(lista, 1, "elso", j);
  EXPECT_TRUE(j.Hiba);
  // Cleared by hand to see that the next recording sets it again, although its text is dropped
  // because entry 1 already holds "elso".
  j.Hiba = false;
  HibaRogzites(lista, 1, "masodik", j);
  EXPECT_TRUE(j.Hiba);
  EXPECT_EQ(lista, (std::vector<std::string>{"", "elso", ""}));
  EXPECT_TRUE(VanHiba(lista));
  EXPECT_EQ(HibaDb(lista), 1);
  EXPECT_FALSE(VanHiba(std::vector<std::string>(2)));
  EXPECT_TRUE(Felulet.BelsoHibak().empty());

  // The list has entries 0 to 2, so index 3 is outside it: this is reported as an internal
  // inconsistency and the list keeps its single error.
  HibaRogzites(lista, 3, "kivul", j);
  EXPECT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_EQ(HibaDb(lista), 1);
}

// A space outside strings is looked for first, and "=" only when there is none: "A=B C" is cut
// into "A=B" and "C", while "T=(1,2)" has no space and is cut at "=". Egyenloseg tells that the
// cut was made at "=". The byte \1 stands at both ends of a string in internal text.
TEST(DeklaracioFelbontas, SplitsAtSpaceThenAtEquals) {
  struct Eset {
    std::string sor, azon, maradek;
    bool egyenloseg;
  } esetek[] = {
      {"N 10", "N", "10", false},
      {"PONT   Rekord  ", "PONT", "Rekord", false},
      {"T=(1,2)", "T", "(1,2)", true},
      {"A=B C", "A=B", "C", false},
      {"K", "K", "", false},
      {"T=(\1a b\1,\1c\1)", "T", "(\1a b\1,\1c\1)", true},  // spaces in strings do not split
      {"S\1a=b\1", "S\1a=b\1", "", false},                  // nor does "=" in a string
  };
  for (const auto& e : esetek) {
    TDeklaracioReszek d = DeklaracioFelbontas(e.sor);
    EXPECT_EQ(d.Azon, e.azon) << e.sor;
    EXPECT_EQ(d.Maradek, e.maradek) << e.sor;
    EXPECT_EQ(d.Egyenloseg, e.egyenloseg) << e.sor;
  }
}

// ---- constants ------------------------------------------------------------------------

struct KonstansEset {
  std::string sor;     // declared after "N 10"
  std::string hiba;    // UTF-8; empty: the constant is created
  // Compared only for a created constant, so the failing cases leave it out.
  int tipSsz = 0;
  std::string kifErt = {};  // internal text; empty: not compared
  // The value as written, in internal form, where kifErt is the evaluated one: for "N*2" they are
  // "N*2" and "20". It is compared for every created constant.
  std::string stErtek = {};
};

TEST_F(DeklaracioTest, ConstantLines) {
  // Evaluation also normalises: 'x' becomes #120 from its character code, and the set [3,1..2] is
  // ordered and joined into [1..3]. One leading space is no whole indentation level, while two are
  // a level that a constant may not have, hence the two different messages. The identifier limit
  // is tried from both sides: HOSSZU_NEVEK has exactly 12 characters and is accepted,
  // TUL_HOSSZU_NEV has 14 and is refused.
  const KonstansEset esetek[] = {
      {"N2 N*2", "", 1, "20", "N*2"},
      {"X -1", "", 1, "-1", "-1"},  // only the rest is compacted: the space stays
      {"R 3.5", "", 2, "", "3.5"},
      {"C 'x'", "", 3, "#120", "#120"},
      {"L igaz", "", 4, "igaz", "igaz"},
      {"S \"a b\"", "", 5, "\1a b\1", "\1a b\1"},
      {"H [3,1..2]", "", 6, "[1..3]", "[3,1..2]"},
      {"U []", "", 67, "[]", "[]"},
      {"T=(1,2,3)", "", 8, "(1,2,3)", "(1,2,3)"},
      {"T = (1, 2, 3)", "", 8, "(1,2,3)", "(1,2,3)"},
      {"M=((1,2),(3,4))", "", 8, "((1,2),(3,4))", "((1,2),(3,4))"},
      {"Q=(\"a b\",\"c\")", "", 8, "(\1a b\1,\1c\1)", "(\1a b\1,\1c\1)"},
      {"  K 5", "Egy konstans deklarálása nem lehet behúzva!"},
      {" K 5", "Nem megfelelő behúzás!"},
      {"5 K", "A deklaráció nem azonosítóval kezdődik!"},
      {"K", "Hiányzó érték!"},
      {"K   /* nincs érték */", "Hiányzó érték!"},
      {"k 5", "Hiányzó azonosító!"},
      {"A =5", "A tömbkonstans csak 1 db karaktert tartalmaz!"},
      {"T=(1)", "Az egydimenziós tömbkonstans elemeinek száma 1!"},
      {"T=(1,'a')", "A tömbelemek típusa nem kompatibilis!"},
      {"ESC 1", "Már létező azonosító (ESC)!"},
      {"N 11", "Már létező azonosító (N)!"},
      {"SIN 1", "Foglalt azonosító (SIN)!"},
      {"HOSSZU_NEVEK 1", "", 1, "1", "1"},
      {"TUL_HOSSZU_NEV 1", "Hibás azonosító! Nem megfelelő (1-12) hossz!"},
      {"X 1 */", "Megjegyzés befejezés előtt nincs megjegyzés kezdés!"},
      {"D 1 DIV 0", "0-val való osztás!"},
  };
  for (const auto& e : esetek) {
    // N is given again in every case, because each check drops the constants of the one before it.
    TSzintEllJelzok j = Konstansok({"N 10", e.sor});
    ASSERT_EQ(p.Program.KonstHibak.size(), 2u);
    // The line of N stays free of errors whatever follows it.
    EXPECT_EQ(U(p.Program.KonstHibak[0]), "") << e.sor;
    EXPECT_EQ(U(p.Program.KonstHibak[1]), e.hiba) << e.sor;
    EXPECT_EQ(j.Hiba, !e.hiba.empty()) << e.sor;
    if (!e.hiba.empty()) {
      // The key constants come first and N after them, so a refused line leaves just one entry
      // beyond the keys.
      EXPECT_EQ(p.Program.Konstansok.Count(), kKulcsKonstansDb + 1) << e.sor;
      continue;
    }
    ASSERT_EQ(p.Program.Konstansok.Count(), kKulcsKonstansDb + 2) << e.sor;
    // Positions count from 0: the keys end at kKulcsKonstansDb - 1, N is at kKulcsKonstansDb and
    // the new constant comes right after it.
    const TKonstans* k = p.Program.Konstansok.Obj(kKulcsKonstansDb + 1);
    ASSERT_NE(k, nullptr) << e.sor;
    EXPECT_EQ(k->TipSsz(), e.tipSsz) << e.sor;
    EXPECT_EQ(k->stErtek, e.stErtek) << e.sor;
    if (!e.kifErt.empty()) {
      EXPECT_EQ(k->KifErt, e.kifErt) << e.sor;
    }
  }
  // A mistake in the user's text is an ordinary error and must not show up as an internal
  // inconsistency.
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(DeklaracioTest, ArrayConstantsCarryDimensionAndElementOrdinal) {
  TSzintEllJelzok j = Konstansok({"T=(1,2.5)", "M=((\"a\",\"b\"),(\"c\",\"d\"))"});
  EXPECT_FALSE(j.Hiba);
  // The cast gives null for any other class, so it proves that one level of brackets made the
  // one-dimensional kind; the two levels of M must make the other.
  const auto* t = dynamic_cast<const TEgydimtombKonstans*>(p.Program.Konstansok.Keres("T"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->ElemTip, 2);  // an integer then a real: a real array
  EXPECT_EQ(t->Azon, "T");
  const auto* m = dynamic_cast<const TKetdimtombKonstans*>(p.Program.Konstansok.Keres("M"));
  ASSERT_NE(m, nullptr);
  // Double quotes make a string, ordinal 5, even around a single character; in single quotes it
  // would be a character, ordinal 3.
  EXPECT_EQ(m->ElemTip, 5);
  EXPECT_EQ(m->KifErt, "((\1a\1,\1b\1),(\1c\1,\1d\1))");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(DeklaracioTest, BlankAndCommentLinesAreSkippedAndEveryCheckStartsFromTheKeyNames) {
  TSzintEllJelzok j = Konstansok({"", "   ", "/* csak megjegyzés */", "C 'a'", "  /* behúzott megjegyzés */"});
  EXPECT_FALSE(j.Hiba);
  // A skipped line still has its own empty entry, so an index in KonstHibak is also the index of
  // the source line.
  EXPECT_EQ(p.Program.KonstHibak, std::vector<std::string>(5));
  EXPECT_EQ(p.Program.Konstansok.Count(), kKulcsKonstansDb + 1);

  // A second check sees none of the first one's constants.
  j = Konstansok({"C 'b'"});
  EXPECT_FALSE(j.Hiba);
  ASSERT_EQ(p.Program.Konstansok.Count(), kKulcsKonstansDb + 1);
  // The first position after the keys holds the new C: 'b' has the code 98, whereas a C left from
  // the first check would give #97.
  EXPECT_EQ(p.Program.Konstansok.Obj(kKulcsKonstansDb)->KifErt, "#98");
  EXPECT_EQ(p.Program.Konstansok.Kulcs(kKulcsKonstansDb - 1), "F12");
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(DeklaracioTest, EveryWrongLineIsRecordedAndTheOthersStillDeclared) {
  Konstansok({"A 1", "A 2", "B", "C 3"});
  EXPECT_EQ(Utf8(p.Program.KonstHibak),
            (std::vector<std::string>{"", "Már létező azonosító (A)!", "Hiányzó érték!", ""}));
  // The two failing lines before it do not stop the check, so C on the last line is still created.
  EXPECT_TRUE(p.Program.Konstansok.Tartalmaz("C"));
  EXPECT_FALSE(p.Program.Konstansok.Tartalmaz("B"));
}

// ---- types --------------------------------------------------------------------------------

struct TipusEset {
  std::vector<std::string> sorok;
  // A line that is not listed must have no error.
  std::map<int, std::string> hibak;  // line index -> UTF-8 message
  std::vector<std::string> tipusok;  // the types created, in order
};

TEST_F(DeklaracioTest, TypeLines) {
  // A field line is indented by one level, two spaces; four spaces are refused. A record with an
  // error is not created, but the next line without indentation is checked as a type of its own,
  // so Q exists after the wrong P. When the header is not taken for a record, as with "Rekordok",
  // the indented lines are no fields and each gets its own error. A type may refer only to types
  // above it: "T1 T2" fails because T2 is declared one line later. An array size may be a
  // constant, as in tömb[N].
  const TipusEset esetek[] = {
      {{"PONT Rekord", "  X Egész", "  Y Egész"}, {}, {"PONT"}},
      {{"PONT Rekord", "    X Egész", "    Y Egész"}, {{1, "A mező nem egy szinttel beljebb tagolt!"}}, {}},
      {{"PONT Rekord", "  X Egész", "    Y Egész"}, {{2, "A mező nem egy szinttel beljebb tagolt!"}}, {}},
      {{"PONT Rekord"}, {{0, "Hiányzó rekordmező(k) vagy rossz tagolás!"}}, {}},
      {{"PONT Rekord", "Q Egész"}, {{0, "Hiányzó rekordmező(k) vagy rossz tagolás!"}}, {"Q"}},
      {{"PONT Rekordok", "  X Egész", "  Y Egész"},
       {{0, "Az azonosítót (PONT) nem a Rekord szó követi!"},
        {1, "Egy típus deklarálása nem lehet behúzva!"},
        {2, "Egy típus deklarálása nem lehet behúzva!"}},
       {}},
      // Field k's error belongs to the k-th field line that is not empty.
      {{"P Rekord", "  X Egész", "  /* megjegyzés */", "  Y NINCS"}, {{3, "Ismeretlen típus (NINCS)!"}}, {}},
      {{"P Rekord", "  X Egész", "  X Valós"}, {{2, "Ismétlődő mezőazonosító!"}}, {}},
      {{"P Rekord", "  X 'ab'", "  Y Egész"}, {{1, "Rossz karakterkonstans!"}}, {}},
      {{"P Rekord", "  X Egész", "  Y Egész 3 /*"}, {{2, "Hiányzó megjegyzés befejezés!"}}, {}},
      // A wrong header identifier still takes its field lines along.
      {{"ESC Rekord", "  X Egész", "Q Egész"}, {{0, "Már létező azonosító (ESC)!"}}, {"Q"}},
      {{"P Rekord", "  X Egész", "", "Q Egész"}, {}, {"P", "Q"}},
      {{"PONT Rekord", "  X Egész", "SZAKASZ Rekord", "  A PONT", "  B PONT"}, {}, {"PONT", "SZAKASZ"}},
      {{"T1 T2", "T2 Egész"}, {{0, "Rossz típusleírás (T2)!"}}, {"T2"}},
      {{"T1 T1"}, {{0, "Rossz típusleírás (T1)!"}}, {}},
      {{"T=Egész"}, {{0, "Az azonosítót (T) nem típusleírás követi!"}}, {}},
      {{"T = Egész"}, {{0, "Az azonosítót (T) nem típusleírás követi!"}}, {}},
      {{"EG Egész", "EG Valós"}, {{1, "Már létező azonosító (EG)!"}}, {"EG"}},
      {{"E Egész"}, {{0, "Foglalt azonosító (E)!"}}, {}},
      {{"  T Egész"}, {{0, "Egy típus deklarálása nem lehet behúzva!"}}, {}},
      {{"T Egész", "  X Valós"}, {{1, "Egy típus deklarálása nem lehet behúzva!"}}, {"T"}},
      {{"T"}, {{0, "Rossz típusleírás ()!"}}, {}},
      {{"SZ Sztring[80]", "SZ2 SZ"}, {}, {"SZ", "SZ2"}},
      {{"TT Egydimenziós Egész típusú adatokból álló tömb[N]"}, {}, {"TT"}},
      {{"TT Egydimenziós Egész típusú adatokból álló tömb[301]"}, {{0, "A méret (301) nem megfelelő (1-300)!"}}, {}},
      {{"F Szövegfájl", "TF Egész típusú adatokból álló típusos fájl"}, {}, {"F", "TF"}},
      {{"", "   ", "/* megjegyzés */"}, {}, {}},
  };
  for (const auto& e : esetek) {
    std::string nev = e.sorok.empty() ? "" : e.sorok[0];
    // Goes back to the starting constants, so that every case has the same single N with the value
    // 10 for its array sizes.
    p.Program.KonstansokAlaphelyzet();
    KonstansAd("N", "10", 1);
    TSzintEllJelzok j = Tipusok(e.sorok);
    // Every line is expected to be free of errors unless the case lists it. Comparing the whole
    // list also catches an error on the wrong line or one too many.
    std::vector<std::string> vart(e.sorok.size());
    for (const auto& [i, h] : e.hibak) vart[i] = h;
    EXPECT_EQ(Utf8(p.Program.TipusHibak), vart) << nev;
    EXPECT_EQ(j.Hiba, !e.hibak.empty()) << nev;
    std::vector<std::string> tipusok;
    for (const auto& t : p.Program.Tipusok) tipusok.push_back(t.Kulcs);
    EXPECT_EQ(tipusok, e.tipusok) << nev;
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(DeklaracioTest, RecordDescriptionGathersItsFieldLines) {
  TSzintEllJelzok j = Tipusok({"PONT Rekord", "  X   Egész /* első */", "", "SZ Sztring[80]"});
  EXPECT_FALSE(j.Hiba);
  const TTipus* t = p.Program.Tipusok.Keres("PONT");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(U(t->TipusLeiras), "PONT Rekord;X Egész");
  EXPECT_EQ(t->AlapTipSsz, 9);
  const TTipus* sz = p.Program.Tipusok.Keres("SZ");
  ASSERT_NE(sz, nullptr);
  // A string type with a given length has the ordinal 10, not the 5 of a string constant.
  EXPECT_EQ(sz->AlapTipSsz, 10);
}

// A field line holding ";" gives several fields; an error of any of them is
// the error of that line.
TEST_F(DeklaracioTest, AFieldErrorInALineOfSeveralFieldsIsOnThatLine) {
  TSzintEllJelzok j = Tipusok({"P Rekord", "  X Egész;Y NINCS", "  Z Egész"});
  EXPECT_TRUE(j.Hiba);
  EXPECT_EQ(Utf8(p.Program.TipusHibak), (std::vector<std::string>{"", "Ismeretlen típus (NINCS)!", ""}));
  // Z is the third field but stands on the second field line, so its error belongs to index 2.
  // Counting fields instead of lines would give index 3, past the end of this three-line list.
  j = Tipusok({"P Rekord", "  X Egész;Y Egész", "  Z NINCS"});
  EXPECT_EQ(Utf8(p.Program.TipusHibak), (std::vector<std::string>{"", "", "Ismeretlen típus (NINCS)!"}));
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

// ---- tables -----------------------------------------------------------------------------

class ValtozoDeklaracioTest : public DeklaracioTest {
 protected:
  // The types are declared before any table is checked, because the rows name PONT and SZ; the
  // table checks leave them in place.
  ValtozoDeklaracioTest() {
    Tipusok({"PONT Rekord", "  X Egész", "  Y Egész", "SZ Sztring[80]"});
  }
};

struct SorEset {
  std::array<std::string, 4> cellak;
  std::string hiba;  // UTF-8
};

TEST_F(ValtozoDeklaracioTest, TableRows) {
  const SorEset esetek[] = {
      {{"x", "B", "Egész", "M"}, ""},
      {{"x", "B", "PONT", "O,I"}, ""},
      {{"x", "B", "Szövegfájl", "I,O"}, ""},
      {{"x", "B", "Egész típusú adatokból álló típusos fájl", "M,I,O"}, ""},
      {{"x", "b", "Egész", "M"}, "Hibás azonosító! Nem angol nagybetűvel kezdődik!"},
      {{"x", "", "Egész", "M"}, "Hibás azonosító! Nem megfelelő (1-12) hossz!"},
      {{"x", " B", "Egész", "M"}, "Hibás azonosító! Nem angol nagybetűvel kezdődik!"},  // used as typed
      {{"x", "A", "Valós", "M"}, "Már létező azonosító (A)!"},
      {{"x", "ESC", "Egész", "M"}, "Már létező azonosító (ESC)!"},
      {{"x", "PONT", "Egész", "M"}, "Már létező azonosító (PONT)!"},
      {{"x", "SIN", "Egész", "M"}, "Foglalt azonosító (SIN)!"},
      {{"x", "B", "Egesz", "M"}, "Rossz típusleírás (Egesz)!"},
      {{"x", "B", "", "M"}, "Rossz típusleírás ()!"},
      {{"x", "B", "Egydimenziós Egész típusú adatokból álló tömb[301]", "M"},
       "A méret (301) nem megfelelő (1-300)!"},
      {{"x", "B", "Egész", "I,I"}, "A jelleg adat nem megfelelő!"},
      {{"x", "B", "Egész", "I;O"}, "A jelleg adat nem megfelelő!"},
      {{"x", "B", "Egész", ""}, "A jelleg adat nem megfelelő!"},
      {{"x", "b", "Egesz", "I,I"}, "Hibás azonosító! Nem angol nagybetűvel kezdődik!"},  // first step wins
      {{"x", "B", "Egesz", "I,I"}, "Rossz típusleírás (Egesz)!"},
  };
  for (const auto& e : esetek) {
    const std::string& nev = e.cellak[1] + " " + e.cellak[2] + " " + e.cellak[3];
    // The first row declares A in every case, so that the row under test can clash with it.
    Tablazat(0, {{"első", "A", "Egész", "M"}, e.cellak});
    TSzintEllJelzok j = Valtozok();
    const TModulProgram& fo = p.Program.Fo();
    // The four entries are the header, the row of A, the row under test and the closing empty row.
    EXPECT_EQ(Utf8(fo.ValtHibak), (std::vector<std::string>{"", "", e.hiba, ""})) << nev;
    EXPECT_EQ(j.Hiba, !e.hiba.empty()) << nev;
    // A is always created, so a refused row leaves a count of 1.
    EXPECT_EQ(fo.Valtozok.Count(), e.hiba.empty() ? 2 : 1) << nev;
    // HibaOszlop is set exactly when the table has a wrong row.
    EXPECT_EQ(p.Forras.Fo().Tablazat.HibaOszlop, !e.hiba.empty()) << nev;
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(ValtozoDeklaracioTest, VariablesGetTheirTypesAndValues) {
  Tablazat(0, {{"rövid", "S", "SZ", "M"},
               {"pont", "P", "PONT", "M"},
               {"szöveg", "F", "Szövegfájl", "M"},
               {"adatok", "G", "Valós típusú adatokból álló típusos fájl", "M"},
               {"tömb", "T", "Kétdimenziós Egész típusú adatokból álló tömb[2,3]", "M"}});
  TSzintEllJelzok j = Valtozok();
  EXPECT_FALSE(j.Hiba);
  const TLista<TValtozo>& v = p.Program.Fo().Valtozok;
  // Stops the test here if a variable is absent, since the lines below read positions 0 to 4.
  ASSERT_EQ(v.Count(), 5);

  const auto* s = dynamic_cast<const TSztringAdat*>(v.Obj(0)->Adat.get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->MaxHossz, 80);
  // The type is named after the variable, not after the SZ it was declared with.
  EXPECT_EQ(v.Obj(0)->Tipus->Azon, "S_TIPUS");

  // A type name's description is in both description fields.
  const TTipus* pt = v.Obj(1)->Tipus.get();
  EXPECT_EQ(U(pt->MegadottTipusLeiras), "PONT Rekord;X Egész;Y Egész");
  EXPECT_EQ(pt->TipusLeiras, pt->MegadottTipusLeiras);
  EXPECT_NE(dynamic_cast<const TRekordAdat*>(v.Obj(1)->Adat.get()), nullptr);

  // The two file kinds are told apart by the class of the variable itself, the other kinds by the
  // class of its Adat.
  EXPECT_NE(dynamic_cast<const TSzovFajlValtozo*>(v.Obj(2)), nullptr);
  const auto* g = dynamic_cast<const TTipFajlValtozo*>(v.Obj(3));
  ASSERT_NE(g, nullptr);
  // The element type is taken out of the longer description: "Valós típusú adatokból álló típusos
  // fájl" leaves "Valós".
  EXPECT_EQ(U(g->Elemtipus->TipusLeiras), "Valós");
  EXPECT_NE(dynamic_cast<const TKetdimtombAdat*>(v.Obj(4)->Adat.get()), nullptr);

  EXPECT_FALSE(p.Forras.Fo().Tablazat.HibaOszlop);
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

TEST_F(ValtozoDeklaracioTest, WrongRowsAreMarkedInTheirTable) {
  // Adds a second module, which has index 1 both in p.Forras and in p.Program.
  p.UjSzubrutin("ELJ");
  Tablazat(0, {{"a", "A", "Egész", "M"}, {"b", "A", "Valós", "M"}, {"c", "C", "Nincs", "M"}, {"d", "D", "Egész", "M"}});
  Tablazat(1, {{"a", "A", "Egész", "I"}});  // the same identifier in another module is fine
  TSzintEllJelzok j = Valtozok();
  EXPECT_TRUE(j.Hiba);
  const TModulProgram& fo = p.Program.Modulok[0];
  EXPECT_EQ(Utf8(fo.ValtHibak),
            (std::vector<std::string>{"", "", "Már létező azonosító (A)!", "Rossz típusleírás (Nincs)!", "", ""}));
  const TTablazat& foTabla = p.Forras.Modulok[0].Tablazat;
  EXPECT_TRUE(foTabla.HibaOszlop);
  std::vector<std::string> jelek;
  // Starts at 1 to pass over the header, which leaves five marks: four for the rows and one for
  // the closing empty row.
  for (int r = 1; r < foTabla.RowCount(); ++r) jelek.push_back(foTabla.Cella(r, toHiba));
  EXPECT_EQ(jelek, (std::vector<std::string>{"", "Hiba", "Hiba", "", ""}));
  // Only A and D are created: the second A is a duplicate and C has an unknown type, yet neither
  // keeps D from being declared.
  EXPECT_EQ(fo.Valtozok.Count(), 2);

  const TModulProgram& elj = p.Program.Modulok[1];
  EXPECT_EQ(elj.ValtHibak, std::vector<std::string>(3));
  EXPECT_FALSE(p.Forras.Modulok[1].Tablazat.HibaOszlop);
  EXPECT_EQ(elj.Valtozok.Count(), 1);
}

TEST_F(ValtozoDeklaracioTest, EmptyRowBeforeTheLastIsReportedAndSkipped) {
  // The middle row counts as empty because its first cell is empty, although the other three are
  // filled, so B is not declared.
  Tablazat(0, {{"a", "A", "Egész", "M"}, {"", "B", "Egész", "M"}, {"c", "C", "Egész", "M"}});
  TSzintEllJelzok j = Valtozok();
  // The empty row is reported as an internal inconsistency, not recorded as an error of the table,
  // so the flag stays clear.
  EXPECT_FALSE(j.Hiba);
  EXPECT_EQ(p.Program.Fo().Valtozok.Count(), 2);
  EXPECT_EQ(Felulet.BelsoHibak(), (std::vector<std::string>{"Ejnye mi a szösz! Üres a sor és nem az utolsó!"}));
}

TEST_F(ValtozoDeklaracioTest, EveryCheckRebuildsTheVariables) {
  Tablazat(0, {{"a", "A", "Egész", "M"}});
  Valtozok();
  // The table is unchanged, so if the variables of the first run were still there, A would now
  // clash with itself.
  TSzintEllJelzok j = Valtozok();
  EXPECT_FALSE(j.Hiba);
  EXPECT_EQ(p.Program.Fo().Valtozok.Count(), 1);
  EXPECT_EQ(p.Program.Fo().ValtHibak, std::vector<std::string>(3));
}

TEST_F(ValtozoDeklaracioTest, VariableCreationAtAPositionReplacesThatEntry) {
  TLista<TValtozo> lista;
  // Position -1 appends to the list, while a position from 0 up replaces the entry there: C takes
  // the place of A, and B keeps its position.
  ValtozoLetrehozas(p, lista, "A", B("Egész"), -1, 1);
  ValtozoLetrehozas(p, lista, "B", B("Egész"), -1, 1);
  TValtozo* v = ValtozoLetrehozas(p, lista, "C", B("Valós"), 0, 2);
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Kulcs(0), "C");
  // The returned pointer is the very object held in the list, not a copy.
  EXPECT_EQ(lista.Obj(0), v);
  EXPECT_EQ(lista.Kulcs(1), "B");

  // The element type NINCS does not exist, so the call returns null, adds nothing to the list and
  // reports one internal inconsistency.
  EXPECT_EQ(ValtozoLetrehozas(p, lista, "D", B("NINCS típusú adatokból álló típusos fájl"), -1, 12), nullptr);
  EXPECT_EQ(lista.Count(), 2);
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_EQ(Felulet.BelsoHibak()[0], "Ejnye mi a szösz! Hibás típusos fájl leírás (NINCS típusú adatokból álló típusos fájl)!");
}

}  // namespace
