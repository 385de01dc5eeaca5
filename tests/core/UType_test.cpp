// Value objects: setting from internal texts, text forms, copying, creation
// from type descriptions and the byte image of typed-file records.
#include "adat/UType.h"

#include <gtest/gtest.h>

#include "FakeFelulet.h"
#include "adat/FajlValtozo.h"
#include "adat/Konstans.h"
#include "adat/Tipus.h"
#include "adat/Valtozo.h"
#include "felulet/Kodolas.h"
#include "adat/TipusLeiras.h"
#include "projekt/Projekt.h"

namespace {

const std::string S1 = "\1";  // string delimiter
// Wraps a text in the delimiter so that the value classes read it as a string. Without it a plain
// abc is refused, as the kind 5 rows of the setting table show.
std::string Sz(const std::string& tartalom) { return S1 + tartalom + S1; }

const std::string kEgy = "Egydimenziós ";
const std::string kKet = "Kétdimenziós ";
// Descriptions are glued from these pieces: kEgy + "Egész" + kTomb + "[3]" describes a
// one-dimensional array of three integers.
const std::string kTomb = " típusú adatokból álló tömb";

// Each test gets a fresh project p and reads the internal reports collected by Felulet, the same
// object that p is built with. A test that expects no fault ends by checking that the report count
// has not moved.
class UTypeTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  UTypeTest() {
    // N is 3 in this fixture. Descriptions with [N] take it from here, so Sztring[N] holds 3
    // characters and an array [2,N] has 3 columns.
    p.Program.Konstansok.Add("N", KonstansLetrehozas("N", "3", "3", 1));
    // PONT and NEVES differ in field count and byte size (8 and 14), which the copying and byte
    // image tests rely on.
    Tipus("PONT", "PONT Rekord;X Egész;Y Egész");
    Tipus("NEVES", "NEVES Rekord;NEV Sztring[10];KOD Egész");
  }
  // Descriptions are written here in UTF-8 and go through B into the internal one-byte code before
  // the type is built.
  void Tipus(const std::string& azon, const std::string& leirasUtf8) {
    p.Program.Tipusok.Add(azon, std::make_unique<TTipus>(p.Program, azon, B(leirasUtf8)));
  }
  // With an empty st the value is created but stays undefined. A non-empty st also sets it, and
  // for an array the text then decides the length. The result is null when no value can be made
  // from the description.
  std::unique_ptr<TAdat> Uj(const std::string& leirasUtf8, const std::string& st = {}) {
    return AdatLetrehozas(p.Program, st, B(leirasUtf8));
  }
  // Reports pile up during a test, so tests compare this count with an earlier one instead of
  // expecting a fixed number after each step.
  size_t Jelentesek() const { return Felulet.BelsoHibak().size(); }
  // Gives an empty text when nothing was reported, since back() must not be called on an empty
  // vector.
  std::string UtolsoJelentes() const {
    auto v = Felulet.BelsoHibak();
    return v.empty() ? std::string() : v.back();
  }

  TProjekt p{Felulet};
};

// ---- setting from text ---------------------------------------------------------------

struct TBeallitasEset {
  // Kind number of the value: 1 integer, 2 real, 3 character, 4 logical, 5 string, 6 integer set,
  // 7 character set. Later tests add 8 and 9 for arrays and records, 10 for a string with a given
  // length, 11 and 12 for files and 67 for the empty set.
  int TipSsz;
  std::string St;       // internal text
  std::string Szoveg;   // AdatToStr(1) afterwards
  // This may differ from Szoveg: the value can keep the text it was set from, while AdatToStr
  // builds a new one from the data.
  std::string AdatSt;   // AdatSt afterwards
  bool Jelentes;        // an internal-consistency report is expected
};

TEST_F(UTypeTest, SimpleValuesAreSetFromTheirInternalTexts) {
  // An integer is cut towards zero, so 3.9 gives 3 and -3.9 gives -3, and the kept text changes
  // with it, while 0x1F is kept as written. 2147483648 is one above the largest 32-bit integer and
  // is refused. A real rewrites its text with 15 significant digits even after a refusal. Set
  // members are sorted and neighbours joined: [3,1..2,5] shows as [1..3,5].
  const TBeallitasEset esetek[] = {
      {1, "42", "42", "42", false},
      {1, "-7", "-7", "-7", false},
      {1, "0x1F", "31", "0x1F", false},
      {1, "3.9", "3", "3", false},
      {1, "-3.9", "-3", "-3", false},
      {1, "2147483648", "0", "2147483648", true},
      {1, "$10", "0", "$10", true},
      {2, "1.5", "1.50000000000000E+0000", "1.50000000000000E+0000", false},
      {2, "7", "7.00000000000000E+0000", "7.00000000000000E+0000", false},
      {2, "-0.05", "-5.00000000000000E-0002", "-5.00000000000000E-0002", false},
      {2, "x", "0.00000000000000E+0000", "0.00000000000000E+0000", true},
      {3, "#65", "#65", "#65", false},
      {3, "'''", "#39", "'''", false},
      {3, "#256", "#0", "#256", true},
      {4, "igaz", "igaz", "igaz", false},
      {4, "hamis", "hamis", "hamis", false},
      {4, "IGAZ", "hamis", "IGAZ", true},
      {5, Sz("abc"), Sz("abc"), Sz("abc"), false},
      {5, Sz(""), Sz(""), Sz(""), false},
      {5, "#65", Sz("A"), "#65", false},
      {5, "'a'", Sz("a"), "'a'", false},
      {5, "abc", Sz(""), "abc", true},
      {6, "[3,1..2,5]", "[1..3,5]", "[3,1..2,5]", false},
      {6, "[1,2]", "[1..2]", "[1,2]", false},
      {6, "[]", "[]", "[]", false},
      {6, "[#97]", "[]", "[#97]", true},
      {7, "[#97..#99]", "[#97..#99]", "[#97..#99]", false},
      {7, "['a',#98,#99,#101]", "[#97..#99,#101]", "['a',#98,#99,#101]", false},
      {7, "[1]", "[]", "[1]", true},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(BelsoToUtf8(e.St));
    // The count is taken before creation because the constructor itself sets the value and may
    // report.
    size_t elotte = Jelentesek();
    auto a = EgyszeruAdatLetrehozas(e.St, e.TipSsz);
    ASSERT_NE(a, nullptr);
    // Holds for the refused rows too: an attempt to set the value marks it as set.
    EXPECT_TRUE(a->Definialt);
    EXPECT_EQ(a->AdatSt(), e.AdatSt);
    // A failed conversion leaves the fresh data, which the value then shows.
    EXPECT_EQ(AdatToStr(a.get(), 1), e.Szoveg);
    // A refused text must give exactly one report, not one from each layer it passes through.
    EXPECT_EQ(Jelentesek() - elotte, e.Jelentes ? 1u : 0u);
  }
}

// A refusal changes the kept text and the flag but not the data, so AdatSt and Adat can disagree
// afterwards: here "$10" against 5.
TEST_F(UTypeTest, AFailedConversionKeepsTheOldDataButMarksTheValueSet) {
  TEgeszAdat a("5");
  // The constructor has already set the flag, so it is cleared by hand to show that the refused
  // text sets it again.
  a.Definialt = false;
  a.AdatBeallitas("$10");
  EXPECT_EQ(a.Adat, 5);
  EXPECT_TRUE(a.Definialt);
  EXPECT_EQ(a.AdatSt(), "$10");
  EXPECT_EQ(UtolsoJelentes(), "Ejnye mi a szösz! Hibás adatszöveg ($10) a(z) TEgeszAdat.AdatBeallitas-ban!");

  TKarakterAdat c("#66");
  // 256 is one above the largest character code, so the earlier 66 must stay.
  c.AdatBeallitas("#256");
  EXPECT_EQ(c.Adat, 66);

  // An empty text has a message of its own, different from the one for an unreadable text.
  a.AdatBeallitas("");
  EXPECT_EQ(UtolsoJelentes(), "Ejnye mi a szösz! Üres adatszöveg a(z) TEgeszAdat.AdatBeallitas-ban!");
  EXPECT_EQ(a.Adat, 5);
}

TEST_F(UTypeTest, AFreshValueIsUndefinedAndZero) {
  TEgeszAdat e;
  TSztringAdat s;
  TEgeszhalmazAdat h;
  TSzovFajlAdat f;
  EXPECT_FALSE(e.Definialt);
  EXPECT_EQ(e.AdatSt(), "");
  EXPECT_EQ(e.Adat, 0);
  EXPECT_EQ(s.Adat, "");
  // A string without a given length is limited to 255 characters, which is also its size in the
  // byte image.
  EXPECT_EQ(s.MaxHossz, 255);
  EXPECT_TRUE(h.Adat.none());
  EXPECT_EQ(f.FajlRek.FNyMod, fnymNone);
  // The undefined flag decides the output, not the data: the integer holds 0 but shows as an empty
  // text.
  EXPECT_EQ(AdatToStr(&e, 1), "");
  EXPECT_EQ(AdatToStr(&s, 3), "");
}

TEST_F(UTypeTest, AShortStringIsCutToItsMaximumLength) {
  // With a limit of 5 the text abcdefg becomes abcde, and the kept text is rewritten to match the
  // cut data.
  TSztringAdat s(Sz("abcdefg"), 5);
  EXPECT_EQ(s.Adat, "abcde");
  EXPECT_EQ(s.AdatSt(), Sz("abcde"));
  // Nothing is cut here, so the kept text stays #65 although the data is A.
  s.AdatBeallitas("#65");
  EXPECT_EQ(s.Adat, "A");
  EXPECT_EQ(s.AdatSt(), "#65");

  // A length of 0 is reported but the object still exists. The limit stays in force, so a later ab
  // is cut to nothing.
  TSztringAdat hibas("", 0);
  EXPECT_EQ(UtolsoJelentes(), "Ejnye mi a szösz! Nem pozitív sztringhossz (0) a TSztringAdat.Create-ben!");
  hibas.AdatBeallitas(Sz("ab"));
  EXPECT_EQ(hibas.Adat, "");
}

TEST_F(UTypeTest, EmptySetAndFileValuesAcceptOnlyTheirTexts) {
  TUreshalmazAdat u("[]");
  EXPECT_EQ(AdatToStr(&u, 1), "[]");
  EXPECT_EQ(Jelentesek(), 0u);
  // The empty set value accepts only [], so even a valid integer set is refused.
  u.AdatBeallitas("[1]");
  EXPECT_EQ(Jelentesek(), 1u);

  TTipFajlAdat f;
  f.FajlRek.FajlSpec = "x.dat";
  // A file value takes no text but the empty one. The refusal leaves its record as it was.
  f.AdatBeallitas("x");
  EXPECT_EQ(f.FajlRek.FajlSpec, "x.dat");
  EXPECT_EQ(Jelentesek(), 2u);
  // For a file the empty text is a reset: it clears the record and is not reported, unlike for the
  // integer above.
  f.AdatBeallitas("");
  EXPECT_EQ(f.FajlRek.FajlSpec, "");
  EXPECT_EQ(Jelentesek(), 2u);
}

// ---- arrays from text --------------------------------------------------------------

TEST_F(UTypeTest, ArraysTakeTheirLengthAndKindFromTheText) {
  // One real among the elements makes the whole array real, so 1 and 3 are stored as reals too and
  // the kind of the first element is 2.
  TEgydimtombAdat a("(1,2.5,3)");
  ASSERT_EQ(a.Adat.size(), 3u);
  EXPECT_EQ(AdatTipSsz(a.Adat.Elem(0)), 2);
  EXPECT_EQ(AdatToStr(&a, 1), "(1.00000000000000E+0000,2.50000000000000E+0000,3.00000000000000E+0000)");
  // An array made from text alone knows its values but no element type description.
  EXPECT_EQ(a.ElemTipusLeiras, "");

  TEgydimtombAdat egy("(7)");  // a value of one element is valid
  ASSERT_EQ(egy.Adat.size(), 1u);

  TKetdimtombAdat k("((1,2),(3,4))");
  EXPECT_EQ(AdatToStr(&k, 1), "((1,2),(3,4))");
  TKetdimtombAdat sor("((1,2))");
  EXPECT_EQ(AdatToStr(&sor, 1), "((1,2))");
  EXPECT_EQ(Jelentesek(), 0u);

  // In order: two dimensions given to one, one given to two, sets as elements, mixed element
  // kinds, and an empty list.
  const std::pair<std::string, std::string> rosszak[] = {
      {"((1,2),(3,4))", "1"}, {"(1,2)", "2"}, {"([],[])", "1"}, {"(1,igaz)", "1"}, {"()", "1"}};
  for (const auto& [st, dim] : rosszak) {
    SCOPED_TRACE(st);
    size_t elotte = Jelentesek();
    if (dim == "1") {
      // The array starts with a valid value so that the check after the refusal can show that the
      // old elements are kept.
      TEgydimtombAdat x("(9)");
      x.AdatBeallitas(st);
      EXPECT_EQ(AdatToStr(&x, 1), "(9)");
    } else {
      TKetdimtombAdat x("((9))");
      x.AdatBeallitas(st);
      EXPECT_EQ(AdatToStr(&x, 1), "((9))");
    }
    EXPECT_EQ(Jelentesek() - elotte, 1u);
  }
}

// ---- text forms ------------------------------------------------------------------------

struct TMegjelenitesEset {
  int TipSsz;
  std::string St;        // internal text
  std::string Belso;     // AdatToStr(1)
  std::string Mutatott;  // AdatToStr(3), internal codes
};

// Form 3 is for reading. A string of printable characters stands in double quotes, even when it
// has one character. When control codes break it up, each code becomes #n, a one-character piece
// gets single quotes and a longer piece double quotes: a, line feed gives 'a'#10.
TEST_F(UTypeTest, DisplayTextsShowCharactersAndStringsReadably) {
  // In the internal code this letter is the single byte 245, which is why the row for #245 shows
  // it between quotes.
  const std::string o = B("ő");
  const TMegjelenitesEset esetek[] = {
      {1, "-12", "-12", "-12"},
      {2, "0.1", "1.00000000000000E-0001", "1.00000000000000E-0001"},
      {3, "#65", "#65", "'A'"},
      {3, "#10", "#10", "#10"},
      {3, "#39", "#39", "'''"},
      {3, "#245", "#245", "'" + o + "'"},
      {3, "#128", "#128", "#128"},
      {4, "igaz", "igaz", "igaz"},
      {5, Sz("abc"), Sz("abc"), "\"abc\""},
      {5, Sz("a"), Sz("a"), "\"a\""},
      {5, Sz(""), Sz(""), "\"\""},
      {5, Sz("a\n"), Sz("a\n"), "'a'#10"},
      {5, Sz("\nx"), Sz("\nx"), "#10'x'"},
      {5, Sz("ab\ncd"), Sz("ab\ncd"), "\"ab\"#10\"cd\""},
      {5, Sz("\n\r"), Sz("\n\r"), "#10#13"},
      {5, Sz("x\ny"), Sz("x\ny"), "'x'#10'y'"},
      {5, Sz("a'b\"" + o), Sz("a'b\"" + o), "\"a'b\"" + o + "\""},
      {6, "[1,2,3,5]", "[1..3,5]", "[1..3,5]"},
      {7, "[#97,#98,#99]", "[#97..#99]", "[#97..#99]"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(BelsoToUtf8(e.St));
    auto a = EgyszeruAdatLetrehozas(e.St, e.TipSsz);
    EXPECT_EQ(AdatToStr(a.get(), 1), e.Belso);
    EXPECT_EQ(AdatToStr(a.get(), 3), e.Mutatott);
  }
  EXPECT_EQ(Jelentesek(), 0u);
}

TEST_F(UTypeTest, ArrayAndRecordTextsAreCutAt128Characters) {
  auto harom = Uj(kEgy + "Egész" + kTomb + "[3]");
  // Undefined elements show as nothing between the commas, so three of them give just two commas
  // in brackets.
  EXPECT_EQ(AdatToStr(harom.get(), 1), "(,,)");

  auto sok = Uj(kEgy + "Egész" + kTomb + "[200]");
  auto& elemek = static_cast<TEgydimtombAdat&>(*sok).Adat;
  // Four digits each make the full text 1001 characters long: 800 digits, 199 commas and 2
  // brackets, well over the limit.
  for (size_t i = 0; i < elemek.size(); ++i) elemek.Elem(i)->AdatBeallitas(std::to_string(1000 + i));
  std::string s = AdatToStr(sok.get(), 1);
  EXPECT_EQ(s.size(), 128u);
  EXPECT_EQ(s.substr(0, 11), "(1000,1001,");
  // The cut keeps 125 characters and adds three dots, so the length is exactly 128 and the closing
  // bracket is lost.
  EXPECT_EQ(s.substr(125), "...");

  auto ketdim = Uj(kKet + "Egész" + kTomb + "[30,30]");
  // The elements of a two-dimensional array can also be reached by one running index through Adat,
  // not only by row and column.
  auto& ketdimElemek = static_cast<TKetdimtombAdat&>(*ketdim).Adat;
  for (size_t i = 0; i < ketdimElemek.size(); ++i) ketdimElemek.Elem(i)->AdatBeallitas("12345");
  s = AdatToStr(ketdim.get(), 1);
  EXPECT_EQ(s.size(), 128u);
  EXPECT_EQ(s.substr(0, 14), "((12345,12345,");
  EXPECT_EQ(s.substr(125), "...");

  auto pont = Uj("PONT");
  static_cast<TRekordAdat&>(*pont).Mezok[0]->Ertekadas("1");
  EXPECT_EQ(AdatToStr(pont.get(), 1), "(1,)");
  EXPECT_EQ(AdatToStr(pont.get(), 3), "(1,)");
}

TEST_F(UTypeTest, FileValuesShowTheirRecord) {
  TSzovFajlAdat f;
  f.FajlRek.FajlSpec = "adat.txt";
  f.FajlRek.FNyMod = fnymInput;
  EXPECT_EQ(AdatToStr(&f, 3), "(\"adat.txt\",\"I\",0)");
  EXPECT_EQ(Jelentesek(), 0u);
  // Form 1 gives the same text for a file but also makes a report, while form 3 does not.
  EXPECT_EQ(AdatToStr(&f, 1), "(\"adat.txt\",\"I\",0)");
  EXPECT_EQ(Jelentesek(), 1u);
  // The texts are indexed by the mode's number, so their order must follow the enum, starting from
  // fnymNone at 0.
  const std::string_view modok[] = {"", "I", "O", "A", "I+", "O+"};
  for (int m = fnymNone; m <= fnymOutputPlusz; ++m)
    EXPECT_EQ(FajlNyitasiModSt(static_cast<TFajlNyitasiMod>(m)), modok[m]);
}

TEST_F(UTypeTest, SzovegRoviditesKeeps128Characters) {
  EXPECT_EQ(SzovegRovidites(std::string(128, 'x')), std::string(128, 'x'));
  // 129 characters is the first length that is cut: 125 are kept and the dots bring it back to
  // 128.
  EXPECT_EQ(SzovegRovidites(std::string(129, 'x')), std::string(125, 'x') + "...");
  EXPECT_EQ(SzovegRovidites(""), "");
}

// ---- kinds and creation ------------------------------------------------------------------

TEST_F(UTypeTest, KindsFollowTheValueClass) {
  struct TEset {
    std::string Leiras;
    int TipSsz;
    bool Egyadatos;
  };
  // A string with a length is kind 10 and one without is kind 5. The difference matters because
  // AdatAtrak refuses to copy between them.
  const TEset esetek[] = {
      {"Egész", 1, true},        {"Valós", 2, true},
      {"Karakter", 3, true},     {"Logikai", 4, true},
      {"Sztring", 5, false},     {"Egészhalmaz", 6, true},
      {"Karakterhalmaz", 7, true}, {kEgy + "Egész" + kTomb + "[N]", 8, false},
      {kKet + "Valós" + kTomb + "[2,N]", 8, false}, {"PONT", 9, false},
      {"Sztring[N]", 10, false},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Leiras);
    auto a = Uj(e.Leiras);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(AdatTipSsz(a.get()), e.TipSsz);
    EXPECT_EQ(Egyadatos(a.get()), e.Egyadatos);
  }
  TUreshalmazAdat u;
  TSzovFajlAdat sf;
  TTipFajlAdat tf;
  EXPECT_EQ(AdatTipSsz(u), 67);
  EXPECT_EQ(AdatTipSsz(sf), 11);
  EXPECT_EQ(AdatTipSsz(tf), 12);
  // The empty set does not count as single data, although integer and character sets do.
  EXPECT_FALSE(Egyadatos(&u));
  EXPECT_EQ(Jelentesek(), 0u);
  // A null pointer gives kind 0 and one report instead of a crash.
  EXPECT_EQ(AdatTipSsz(static_cast<const TAdat*>(nullptr)), 0);
  EXPECT_EQ(Jelentesek(), 1u);
}

TEST_F(UTypeTest, CreationFollowsTheDescription) {
  // A string with a length cannot stand directly as an element type. It must first be given a
  // name, as SZN is below.
  auto t = Uj(kKet + "Sztring[N]" + kTomb + "[2,N]");
  ASSERT_EQ(Jelentesek(), 1u);  // "Sztring[N]" is no element word
  EXPECT_EQ(t, nullptr);
  EXPECT_NE(UtolsoJelentes().find("\rHiba: Nem megfelelő elemtípus (Sztring[N])!"), std::string::npos);

  Tipus("SZN", "Sztring[N]");
  t = Uj(kKet + "SZN" + kTomb + "[2,N]");
  auto& k = static_cast<TKetdimtombAdat&>(*t);
  ASSERT_EQ(k.SorDb, 2);
  ASSERT_EQ(k.OszlopDb, 3);
  // The element description holds what SZN stands for, not the name itself.
  EXPECT_EQ(k.ElemTipusLeiras, "Sztring[N]");
  // Rows and columns count from 0, so (1, 2) is the last element of the 2 by 3 array. Its limit of
  // 3 comes from N.
  EXPECT_EQ(static_cast<TSztringAdat&>(*k.Elem(1, 2)).MaxHossz, 3);

  auto r = Uj("NEVES");
  auto& rek = static_cast<TRekordAdat&>(*r);
  EXPECT_EQ(rek.TipusLeiras, B("NEVES Rekord;NEV Sztring[10];KOD Egész"));
  ASSERT_EQ(rek.Mezok.size(), 2u);
  EXPECT_EQ(rek.Mezok[0]->Azon, "NEV");
  // Each field has a type object of its own, named after the field with _TIPUS added.
  EXPECT_EQ(rek.Mezok[0]->Tipus->Azon, "NEV_TIPUS");
  EXPECT_EQ(AdatTipSsz(rek.Mezok[0]->Adat.get()), 10);
  EXPECT_EQ(MezoIndex("KOD", rek), 1);
  // Field names are matched with case, and -1 means that there is no such field.
  EXPECT_EQ(MezoIndex("kod", rek), -1);

  // The description asks for N = 3 elements but the text has two, and the text wins. The element
  // description then stays empty.
  auto tomb = Uj(kEgy + "Egész" + kTomb + "[N]", "(4,5)");  // a text decides the length
  EXPECT_EQ(static_cast<TEgydimtombAdat&>(*tomb).Adat.size(), 2u);
  EXPECT_EQ(static_cast<TEgydimtombAdat&>(*tomb).ElemTipusLeiras, "");

  // A text file description and an unknown name both give null here. File values are made through
  // the variable classes instead.
  EXPECT_EQ(Uj("Szövegfájl"), nullptr);
  EXPECT_EQ(Uj("Valami"), nullptr);
  EXPECT_EQ(Uj("Egész", "7")->AdatSt(), "7");
  size_t elotte = Jelentesek();
  // Kind 8 is an array and so not a simple value: the result is null with one report.
  EXPECT_EQ(EgyszeruAdatLetrehozas("", 8), nullptr);
  EXPECT_EQ(Jelentesek(), elotte + 1);
}

TEST_F(UTypeTest, BadSizesAndRecordsAtCreationAreReported) {
  TEgydimtombAdat a(p.Program, "", "Egész", 0);
  // Two rows are acceptable but -1 columns are not, so the report names -1.
  TKetdimtombAdat b(p.Program, "", "Egész", 2, -1);
  TRekordAdat r(p.Program, "R Rekord", true);
  EXPECT_TRUE(a.Adat.empty());
  EXPECT_TRUE(b.Adat.empty());
  EXPECT_TRUE(r.Mezok.empty());
  const std::vector<std::string> vart = {
      "Ejnye mi a szösz! Nem pozitív tömbméret (0) a(z) TEgydimtombAdat.Create-ben!",
      "Ejnye mi a szösz! Nem pozitív tömbméret (-1) a(z) TKetdimtombAdat.Create-ben!",
      "Ejnye mi a szösz! A rekord típusleírásában (R Rekord) nincs mező!",
  };
  // The whole list is compared, so the order and the number of the reports are checked along with
  // their texts.
  EXPECT_EQ(Felulet.BelsoHibak(), vart);
}

// ---- copying ---------------------------------------------------------------------------------

TEST_F(UTypeTest, AdatAtrakCopiesThroughTheSourceText) {
  TSztringAdat hosszu(Sz("abcdefghijklmno"), 20);
  TSztringAdat rovid("", 10);
  // Both are kind 10, so copying is allowed. The target keeps its own limit of 10 and cuts the 15
  // letters to it.
  AdatAtrak(&hosszu, &rovid);
  EXPECT_EQ(rovid.Adat, "abcdefghij");
  EXPECT_EQ(rovid.AdatSt(), Sz("abcdefghij"));

  TSztringAdat sima(Sz("x"));
  AdatAtrak(&sima, &rovid);
  // The message names the target's kind first: 10 for rovid, then 5 for sima. The target is left
  // unchanged.
  EXPECT_EQ(UtolsoJelentes(), "Ejnye mi a szösz! Eltérő adattípusok (10,5) az AdatAtrak-ban!");
  EXPECT_EQ(rovid.Adat, "abcdefghij");

  TValosAdat v("0.333333333333333333");
  TValosAdat w;
  AdatAtrak(&v, &w);
  // The copy goes through a text of 15 significant digits, so the further digits of the source are
  // lost on the way.
  EXPECT_EQ(w.AdatSt(), "3.33333333333333E-0001");
  EXPECT_DOUBLE_EQ(w.Adat, 0.333333333333333);

  TEgeszAdat ures;
  TEgeszAdat cel("9");
  // Copying an undefined value clears the target's flag and text but leaves its old data 9 in
  // place. This is not a fault, so no report follows.
  AdatAtrak(&ures, &cel);
  EXPECT_FALSE(cel.Definialt);
  EXPECT_EQ(cel.AdatSt(), "");
  EXPECT_EQ(cel.Adat, 9);
  EXPECT_EQ(Jelentesek(), 1u);
}

TEST_F(UTypeTest, AdatAtrakCopiesArraysAndRecordsElementWise) {
  auto a = Uj(kEgy + "Egész" + kTomb + "[N]");
  auto b = Uj(kEgy + "Egész" + kTomb + "[N]");
  static_cast<TEgydimtombAdat&>(*a).Adat.Elem(1)->AdatBeallitas("5");
  AdatAtrak(a.get(), b.get());
  // Undefined elements stay undefined in the copy. Only the middle one was set, so only it shows.
  EXPECT_EQ(AdatToStr(b.get(), 1), "(,5,)");

  auto k1 = Uj(kKet + "Egész" + kTomb + "[2,2]");
  auto k2 = Uj(kKet + "Egész" + kTomb + "[2,2]");
  static_cast<TKetdimtombAdat&>(*k1).Elem(1, 0)->AdatBeallitas("7");
  AdatAtrak(k1.get(), k2.get());
  EXPECT_EQ(AdatToStr(k2.get(), 1), "((,),(7,))");

  auto r1 = Uj("PONT");
  auto r2 = Uj("PONT");
  static_cast<TRekordAdat&>(*r1).Mezok[1]->Ertekadas("2");
  AdatAtrak(r1.get(), r2.get());
  EXPECT_EQ(AdatToStr(r2.get(), 1), "(,2)");
  static_cast<TRekordAdat&>(*r1).Mezok[0]->Ertekadas("8");
  // The record's own method does the same field by field copy as AdatAtrak, but a mismatch is
  // reported under its own name.
  static_cast<TRekordAdat&>(*r2).AdatBeallitas(*r1);
  EXPECT_EQ(AdatToStr(r2.get(), 1), "(8,2)");
  EXPECT_EQ(Jelentesek(), 0u);

  struct TRossz {
    std::unique_ptr<TAdat> Forras, Cel;
  };
  // Each pair breaks one condition: length, element type, number of dimensions, row count, record
  // type. The last pair has equal types, but empty sets cannot be copied at all.
  TRossz rosszak[] = {
      {Uj(kEgy + "Egész" + kTomb + "[2]"), Uj(kEgy + "Egész" + kTomb + "[3]")},
      {Uj(kEgy + "Egész" + kTomb + "[2]"), Uj(kEgy + "PONT" + kTomb + "[2]")},
      {Uj(kEgy + "Egész" + kTomb + "[2]"), Uj(kKet + "Egész" + kTomb + "[2,2]")},
      {Uj(kKet + "Egész" + kTomb + "[3,2]"), Uj(kKet + "Egész" + kTomb + "[2,2]")},
      {Uj("PONT"), Uj("NEVES")},
      {std::make_unique<TUreshalmazAdat>("[]"), std::make_unique<TUreshalmazAdat>()},
  };
  for (auto& r : rosszak) {
    size_t elotte = Jelentesek();
    AdatAtrak(r.Forras.get(), r.Cel.get());
    EXPECT_EQ(Jelentesek(), elotte + 1);
  }
  // The temporary record lives until the end of the full expression, so the reference passed to
  // the method stays valid during the call.
  static_cast<TRekordAdat&>(*r2).AdatBeallitas(*Uj("NEVES"));
  EXPECT_NE(UtolsoJelentes().find("TRekordAdat.AdatBeallitas"), std::string::npos);
}

TEST_F(UTypeTest, DefinialtTorlesKeepsDataAndTexts) {
  auto r = Uj("NEVES");
  auto& rek = static_cast<TRekordAdat&>(*r);
  rek.Mezok[0]->Ertekadas(Sz("ab"));
  rek.Mezok[1]->Ertekadas("3");
  // The call goes down into the fields and clears only their flags, so the data and text of each
  // field can still be read directly.
  DefinialtTorles(r.get());
  EXPECT_FALSE(rek.Mezok[0]->Adat->Definialt);
  EXPECT_FALSE(rek.Mezok[1]->Adat->Definialt);
  EXPECT_EQ(rek.Mezok[1]->Adat->AdatSt(), "3");
  EXPECT_EQ(static_cast<TEgeszAdat&>(*rek.Mezok[1]->Adat).Adat, 3);
  EXPECT_EQ(AdatToStr(r.get(), 1), "(,)");
}

// ---- byte image ---------------------------------------------------------------------------------

TEST_F(UTypeTest, ByteImageOfARecordHasNoPadding) {
  auto r = Uj("NEVES");
  auto& rek = static_cast<TRekordAdat&>(*r);
  rek.Mezok[0]->Ertekadas(Sz("ab"));
  rek.Mezok[1]->Ertekadas("1");
  // The filler 0xEE makes any byte written outside the image visible.
  std::vector<uint8_t> puffer(20, 0xEE);
  // The position counts from 1. After 14 bytes it stands at 15, the place of the next value.
  int poz = 1;
  AdatBajtokba(r.get(), puffer, poz);
  EXPECT_EQ(poz, 15);
  EXPECT_EQ(AdatBajtDb(r.get()), 14);
  // Ten bytes of string filled up with zeros, then the integer 1 in four bytes with the lowest
  // first, then one untouched filler byte.
  const std::vector<uint8_t> vart = {0x61, 0x62, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0xEE};
  EXPECT_EQ(std::vector<uint8_t>(puffer.begin(), puffer.begin() + 15), vart);

  auto vissza = Uj("NEVES");
  poz = 1;
  AdatBajtokbol(puffer, vissza.get(), poz);
  EXPECT_EQ(poz, 15);
  EXPECT_TRUE(vissza->Definialt);
  EXPECT_EQ(vissza->AdatSt(), "(" + Sz("ab") + ",1)");
  EXPECT_EQ(static_cast<TRekordAdat&>(*vissza).Mezok[0]->Adat->AdatSt(), Sz("ab"));
  EXPECT_EQ(Jelentesek(), 0u);
}

TEST_F(UTypeTest, ByteImagesRoundTripEveryKind) {
  const std::pair<std::string, std::string> esetek[] = {
      {"Egész", "-2"},
      {"Valós", "-1.25"},
      {"Karakter", "#213"},
      {"Logikai", "igaz"},
      {"Sztring", Sz("hello")},
      {"Egészhalmaz", "[0,7..9,255]"},
      {"Karakterhalmaz", "[#1,#128]"},
      {kEgy + "Egész" + kTomb + "[N]", "(1,2,3)"},
      {kKet + "Karakter" + kTomb + "[2,2]", "((#65,#66),(#67,#68))"},
  };
  for (const auto& [leiras, st] : esetek) {
    SCOPED_TRACE(leiras);
    auto a = Uj(leiras, st);
    // The buffer has exactly the size that AdatBajtDb gives, so a wrong size would show as a
    // report or a wrong end position.
    std::vector<uint8_t> puffer(AdatBajtDb(a.get()));
    int poz = 1;
    AdatBajtokba(a.get(), puffer, poz);
    EXPECT_EQ(poz, static_cast<int>(puffer.size()) + 1);
    auto b = Uj(leiras);
    poz = 1;
    AdatBajtokbol(puffer, b.get(), poz);
    EXPECT_EQ(AdatToStr(b.get(), 1), AdatToStr(a.get(), 1));
  }
  EXPECT_EQ(AdatBajtDb(Uj("Sztring").get()), 255);
  EXPECT_EQ(Jelentesek(), 0u);
}

TEST_F(UTypeTest, ByteLayoutsOfScalarsAndSets) {
  // 32 bytes hold the largest value tested here, a set with one bit for each of 256 possible
  // members.
  std::vector<uint8_t> puffer(32);
  int poz = 1;
  AdatBajtokba(Uj("Egész", "-2").get(), puffer, poz);
  EXPECT_EQ(std::vector<uint8_t>(puffer.begin(), puffer.begin() + 4), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
  poz = 1;
  AdatBajtokba(Uj("Valós", "1").get(), puffer, poz);
  EXPECT_EQ(std::vector<uint8_t>(puffer.begin(), puffer.begin() + 8),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  poz = 1;
  AdatBajtokba(Uj("Egészhalmaz", "[0,9,255]").get(), puffer, poz);
  // Member n is bit n mod 8 of byte n div 8: 0 sets bit 0 of byte 0, 9 sets bit 1 of byte 1
  // (0x02), and 255 sets bit 7 of byte 31 (0x80).
  EXPECT_EQ(puffer[0], 0x01);
  EXPECT_EQ(puffer[1], 0x02);
  EXPECT_EQ(puffer[31], 0x80);
}

TEST_F(UTypeTest, ReadingAStringDropsZeroBytes) {
  // Zero bytes are dropped wherever they stand, not only at the end, so 61 00 62 reads as ab. The
  // position still moves on by all five bytes.
  const std::vector<uint8_t> puffer = {0x61, 0x00, 0x62, 0x00, 0x00};
  TSztringAdat s("", 5);
  int poz = 1;
  AdatBajtokbol(puffer, &s, poz);
  EXPECT_EQ(s.Adat, "ab");
  EXPECT_EQ(s.AdatSt(), Sz("ab"));
  EXPECT_EQ(poz, 6);
  TLogikaiAdat l;
  // Any non-zero byte is read as true, and the kept text is then igaz, not the number.
  const std::vector<uint8_t> ketto = {2};
  poz = 1;
  AdatBajtokbol(ketto, &l, poz);
  EXPECT_TRUE(l.Adat);
  EXPECT_EQ(l.AdatSt(), "igaz");
}

TEST_F(UTypeTest, ByteImageFaultsAreReportedOnce) {
  std::vector<uint8_t> kicsi(10);
  int poz = 1;
  AdatBajtokba(Uj("PONT").get(), kicsi, poz);  // 8 bytes fit
  EXPECT_EQ(poz, 9);
  // Writing from position 9 would need bytes 9 to 16 of a 10-byte buffer. The record has two
  // fields but the fault is reported once.
  AdatBajtokba(Uj("PONT").get(), kicsi, poz);  // the next 8 do not
  EXPECT_EQ(Jelentesek(), 1u);
  auto r = Uj("PONT");
  // From position 7 the first field would just fit in bytes 7 to 10 and the second would not. The
  // record as a whole stays undefined.
  poz = 7;
  AdatBajtokbol(kicsi, r.get(), poz);
  EXPECT_EQ(Jelentesek(), 2u);
  EXPECT_FALSE(r->Definialt);

  TUreshalmazAdat u("[]");
  poz = 1;
  // The empty set has no byte image, so the position must not move.
  AdatBajtokba(&u, kicsi, poz);
  EXPECT_EQ(poz, 1);
  EXPECT_EQ(Jelentesek(), 3u);
}

// ---- variables and constants ----------------------------------------------------------------

TEST_F(UTypeTest, VariablesCreateTheirValueByKind) {
  Tipus("SZ", "Sztring[80]");
  // The last argument decides whether the value is created at once. With false, as for X below,
  // Adat stays null and nothing is reported.
  TValtozo v(p.Program, "NEV", "SZ", true);
  EXPECT_EQ(v.Tipus->Azon, "NEV_TIPUS");
  EXPECT_EQ(v.Tipus->MegadottTipusLeiras, "SZ");
  EXPECT_EQ(static_cast<TSztringAdat&>(*v.Adat).MaxHossz, 80);
  EXPECT_FALSE(v.Adat->Definialt);
  v.Ertekadas(Sz("x"));
  EXPECT_EQ(AdatToStr(v.Adat.get(), 1), Sz("x"));

  // A variable can hold a typed file, although AdatLetrehozas makes no value from a file
  // description.
  TValtozo tipusos(p.Program, "T", B("Egész típusú adatokból álló típusos fájl"), true);
  EXPECT_EQ(AdatTipSsz(tipusos.Adat.get()), 12);
  TValtozo nincs(p.Program, "X", "PONT", false);
  EXPECT_EQ(nincs.Adat, nullptr);
  EXPECT_EQ(Jelentesek(), 0u);

  TValtozo rossz(p.Program, "Y", "Valami", true);
  EXPECT_EQ(rossz.Adat, nullptr);
  EXPECT_EQ(UtolsoJelentes(), "Ejnye mi a szösz! A változó típusa nem beazonosított (TipSsz:-1)!");
}

TEST_F(UTypeTest, FileVariablesHoldAFileRecord) {
  TSzovFajlValtozo sz(p.Program, "F");
  EXPECT_EQ(sz.Tipus->AlapTipSsz, 11);
  ASSERT_NE(sz.FajlRek(), nullptr);
  EXPECT_EQ(sz.FajlRek()->FNyMod, fnymNone);

  // The element type is passed separately and becomes a type object of its own. Its size of 8 is
  // two integers of 4 bytes.
  TTipFajlValtozo t(p.Program, "G", "PONT" + B(" típusú adatokból álló típusos fájl"), "PONT");
  EXPECT_EQ(t.Elemtipus->Azon, "G_TIPUS");
  EXPECT_EQ(t.Elemtipus->Helyigeny, 8);
  EXPECT_EQ(AdatTipSsz(t.Adat.get()), 12);
}

TEST_F(UTypeTest, ConstantsHoldTheirValue) {
  // The constant keeps both the expression as written, 2*5, and the value worked out from it, 10.
  auto n = KonstansLetrehozas("K", "2*5", "10", 1);
  EXPECT_EQ(static_cast<TEgeszKonstans&>(*n).EgeszAdat->Adat, 10);
  EXPECT_EQ(n->stErtek, "2*5");
  EXPECT_EQ(n->TipSsz(), 1);
  EXPECT_EQ(KonstansLetrehozas("U", "[]", "[]", 67)->TipSsz(), 67);
  EXPECT_EQ(KonstansLetrehozas("S", "x", Sz("x"), 5)->TipSsz(), 5);

  TEgydimtombKonstans t("T", "(1,2,3)", "(1,2,3)", 1);
  EXPECT_EQ(t.TipSsz(), 8);
  // The element kind passed to the constructor fills in the description that an array made from
  // text alone lacks.
  EXPECT_EQ(t.EgydimtombAdat->ElemTipusLeiras, B("Egész"));
  EXPECT_EQ(AdatToStr(t.Adat(), 1), "(1,2,3)");
  // The written text and the value text may differ. The stored value comes from the second one, so
  // the codes 65 to 68 show as the letters A to D.
  TKetdimtombKonstans m("M", "((1,2),(3,4))", "((#65,#66),(#67,#68))", 3);
  EXPECT_EQ(AdatToStr(m.Adat(), 3), "(('A','B'),('C','D'))");
  EXPECT_EQ(Jelentesek(), 0u);

  TEgydimtombKonstans rossz("T", "(1,2)", "(1,2)", 9);
  EXPECT_EQ(UtolsoJelentes(), "Ejnye mi a szösz! Nem jó tömbkonstans elemtípus (9)!");
  // Kind 8 is refused by the general function. Array constants are made directly through their own
  // classes, as above.
  EXPECT_EQ(KonstansLetrehozas("A", "x", "x", 8), nullptr);
  EXPECT_EQ(UtolsoJelentes(), "Ejnye mi a szösz! A konstans nem kész típusú (8)!");

  // The key-name constants of every project.
  const auto* home = dynamic_cast<const TKarakterKonstans*>(p.Program.Konstansok.Keres("HOME"));
  // The cast gives null when the name is missing or the constant is of another class, so it must
  // be checked before use.
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->KarakterAdat->Adat, 36);
}

}  // namespace
