// Type descriptions: classification, validation messages, parses, sizes,
// declared-type resolution and the dialogs' type lists.
#include "adat/TipusLeiras.h"

#include <gtest/gtest.h>

#include "FakeFelulet.h"
#include "adat/Konstans.h"
#include "adat/Tipus.h"
#include "adat/Valtozo.h"
#include "ellenorzes/Deklaracio.h"
#include "felulet/Kodolas.h"
#include "adat/KonstansFelismeres.h"
#include "projekt/Projekt.h"

namespace {

// The pieces bring their own blanks, so an element type goes between them bare: kEgy + "Egész" +
// kTomb + "[10]".
const std::string kEgy = "Egydimenziós ";
const std::string kKet = "Kétdimenziós ";
const std::string kTomb = " típusú adatokból álló tömb";
const std::string kTipFajl = " típusú adatokból álló típusos fájl";

// Gives each test a fresh program with the same few constants and declared types, put straight
// into its lists without the declaration check.
class TipusLeirasTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  TipusLeirasTest() {
    // The values sit around the size limits: N and M fit everywhere, R is no integer, NAGY is over
    // the string limit of 255 but just on the array limit of 300, and NULLA is below the smallest
    // size, 1.
    Konstans("N", "20", 1);
    Konstans("M", "30", 1);
    Konstans("R", "2.5", 2);
    Konstans("NAGY", "300", 1);
    Konstans("NULLA", "0", 1);
    Tipus("T1", "Egész");
    // T2 names T1, and a later test expects its description to be resolved to Egész already, so
    // keep T1 ahead of it.
    Tipus("T2", "T1");
    Tipus("SZ10", "Sztring[10]");
    Tipus("F", "Szövegfájl");
    Tipus("PONT", "PONT Rekord;X Egész;Y Egész");
  }
  void Konstans(const std::string& azon, const std::string& ertek, int tipSsz) {
    p.Program.Konstansok.Add(azon, KonstansLetrehozas(azon, ertek, ertek, tipSsz));
  }
  void Tipus(const std::string& azon, const std::string& leirasUtf8) {
    p.Program.Tipusok.Add(azon, std::make_unique<TTipus>(p.Program, azon, B(leirasUtf8)));
  }
  // Allows records and files unless told otherwise, so a test that passes false is about that
  // refusal alone.
  TTipusEllenorzes Ell(const std::string& utf8, bool rekord = true, bool fajl = true) {
    return TipusLeirasEllenorzes(p.Program, B(utf8), rekord, fajl);
  }

  TProjekt p{Felulet};
};

struct TJoEset {
  std::string Leiras;  // UTF-8
  int TipSsz;
  // Files count as 0, and a short string counts as its declared length, while a plain Sztring
  // takes 256.
  int64_t Helyigeny;
};

TEST_F(TipusLeirasTest, ValidDescriptionsHaveTheirOrdinalAndSize) {
  // An array takes its element size times its sizes: [N,M] of Egész is 4 * 20 * 30 = 2400 and
  // PONT[N] is 8 * 20 = 160. A record is the sum of its fields, so KOR is 8 + 8 + 20 = 36. The
  // [256,256] array of Karakter comes to 65536, exactly the limit, and is still accepted.
  const TJoEset esetek[] = {
      {"Egész", 1, 4},
      {"Valós", 2, 8},
      {"Karakter", 3, 1},
      {"Logikai", 4, 1},
      {"Sztring", 5, 256},
      {"Egészhalmaz", 6, 32},
      {"Karakterhalmaz", 7, 32},
      {"Sztring[255]", 10, 255},
      {"Sztring[N]", 10, 20},
      {"Sztring[0x10]", 10, 16},
      {kEgy + "Egész" + kTomb + "[10]", 8, 40},
      {kKet + "Karakter" + kTomb + "[256,256]", 8, 65536},
      {kKet + "Egész" + kTomb + "[N,M]", 8, 4 * 20 * 30},
      {kEgy + "SZ10" + kTomb + "[3]", 8, 30},
      {kEgy + "PONT" + kTomb + "[N]", 8, 160},
      {kEgy + "Sztring" + kTomb + "[2]", 8, 512},
      {"PONT Rekord;X Egész;Y Egész", 9, 8},
      {"KOR Rekord;K PONT;R Valós;NEV Sztring[N]", 9, 8 + 8 + 20},
      {"Szövegfájl", 11, 0},
      {"Egész" + kTipFajl, 12, 0},
      {"Sztring[10]" + kTipFajl, 12, 0},
      {"PONT" + kTipFajl, 12, 0},
      {"T2", 1, 4},
  };
  // The validation, the ordinal and the size come from three separate calls, so each row also
  // shows that they agree on the same text.
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Leiras);
    TTipusEllenorzes r = Ell(e.Leiras);
    EXPECT_EQ(BelsoToUtf8(r.Hiba), "");
    EXPECT_EQ(TipusSorszam(p.Program, B(e.Leiras)), e.TipSsz);
    EXPECT_EQ(Helyigeny(p.Program, B(e.Leiras)), e.Helyigeny);
  }
  // The size calculation reports an internal error when it meets a text it cannot parse, so an
  // empty list means that no size came from a failed parse.
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

struct THibasEset {
  std::string Leiras;  // UTF-8
  std::string Hiba;    // UTF-8
  // Number of the faulty field counted from 1, -1 when the record as a whole is at fault, and 0
  // when the error belongs to no field or there is none.
  int MezoIndex = 0;
};

TEST_F(TipusLeirasTest, InvalidDescriptionsGiveTheirMessage) {
  // The same constant can pass in one place and fail in another: NAGY is too large for
  // Sztring[NAGY] but good as an array size. Size limits hold for the total as well: 100 * 100 * 8
  // = 80000 is refused, and NAGYR fails with 65536 + 4 = 65540 although each of its fields would
  // pass alone, hence its -1.
  const THibasEset esetek[] = {
      {"Sztring[256]", "A méret (256) nem megfelelő (1-255)!"},
      {"Sztring[0]", "A méret (0) nem megfelelő (1-255)!"},
      {"Sztring[R]", "A konstans (R) nem egész típusú!"},
      {"Sztring[N+1]", "A méretet nem egy konstans adja meg!"},
      {"Sztring[2E5]", "A méretet nem egy konstans adja meg!"},
      {"Sztring[NAGY]", "A konstans (NAGY) értéke (300) nagyobb a megengedettnél (255)"},
      {"Sztring[NULLA]", "A konstans (NULLA) értéke (0) kisebb 1-nél!"},
      {"Sztring[X]", "Nemlétező konstans azonosító (X)!"},
      {"Sztring[]", "Rossz méret ([])!"},
      {"Sztring(5)", "Hiányzó szögletes zárójelek!"},
      {"Sztring[2.5]", "A méret nem egész típusú!"},
      {"Sztring[#65]", "A méret nem egész típusú!"},
      {"Rövid sztring", "A sztringtípus deklaráció kezdete nem Sztring!"},
      {kKet + "Valós" + kTomb + "[100,100]",
       "A típus helyigénye (80000) meghaladja a megengedett korlátot (65536)!"},
      {kEgy + "Egész" + kTomb + "[301]", "A méret (301) nem megfelelő (1-300)!"},
      {kEgy + "Egész" + kTomb + "[NAGY]", ""},  // 300 is the array limit itself
      {kEgy + "Szövegfájl" + kTomb + "[3]", "Nem megfelelő elemtípus (Szövegfájl)!"},
      {kEgy + "Sztring[10]" + kTomb + "[3]", "Nem megfelelő elemtípus (Sztring[10])!"},
      {kEgy + "F" + kTomb + "[3]", "Nem megfelelő elemtípus (F)!"},
      {kEgy + "Egész" + kTomb, "Hiányzó tömbméret!"},
      {"Tömb", "Rossz tömbdimenzió!"},
      {"Egydimenziós_tömb[3]", "Hiányzó szóköz (a tömbdimenzió után)!"},
      {"Egydimenziósak Egész" + kTomb + "[3]", "A tömbdimenziót nem szóköz követi!"},
      {kKet + "Egész" + kTomb + "[10]", "Rossz méret ([])!"},
      {kKet + "Egész" + kTomb + "[10,0]", "A méret (0) nem megfelelő (1-300)!"},
      // Table cells are not compacted: the blank makes the second size no constant.
      {kKet + "Egész" + kTomb + "[N, M]", "A méretet nem egy konstans adja meg!"},
      {"PONT Rekord;X Egész;X Valós", "Ismétlődő mezőazonosító!", 2},
      {"PONT Rekord;X Egész;Y Valós;Z Egész;Y Egész", "Ismétlődő mezőazonosító!", 4},
      // The first name that repeats decides, not the first repeat.
      {"PONT Rekord;A Egész;B Egész;B Egész;A Egész", "Ismétlődő mezőazonosító!", 4},
      {"PONT Rekord", "Hiányzó rekordmező(k) vagy rossz tagolás!", -1},
      {"PONT Rekord;X=Egész", "A mező azonosítója után típusleírásnak kell állnia!", 1},
      {"PONT Rekord;X Egész;Y", "Hiányzó mezőazonosító és/vagy típusleírás!", 2},
      {"PONT Rekord;;Y Egész", "Hiányzó mezőazonosító és/vagy típusleírás!", 1},
      {"PONT Rekord;X Egész; Y Egész", "Hiányzó mezőazonosító és/vagy típusleírás!", 2},
      {"PONT Rekord;X ISMERETLEN", "Ismeretlen típus (ISMERETLEN)!", 1},
      {"PONT Rekord;X F", "Nem megengedett típusú rekordmező!", 1},
      {"PONT Rekord;X Szövegfájl", "Itt nem lehet fájltípus!", 1},
      {"PONT Rekord;X Egész" + kTipFajl, "Itt nem lehet fájltípus!", 1},
      {"PONT Rekord;X Sztring[300]", "A méret (300) nem megfelelő (1-255)!", 1},
      {"NAGYR Rekord;A " + kKet + "Karakter" + kTomb + "[256,256];B Egész",
       "A típus helyigénye (65540) meghaladja a megengedett korlátot (65536)!", -1},
      {"Szövegfájl" + kTipFajl, "Nem megfelelő elemtípus (Szövegfájl)!"},
      {"Rekord" + kTipFajl, "Nem megfelelő elemtípus (Rekord)!"},
      {"Tömb" + kTipFajl, "Rossz tömbdimenzió!"},  // "tömb" is looked for first
      {"Sztring[999]" + kTipFajl, "A méret (999) nem megfelelő (1-255)!"},
      {"Valami", "Rossz típusleírás (Valami)!"},
      {"", "Rossz típusleírás ()!"},
      {"T3", "Rossz típusleírás (T3)!"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Leiras);
    TTipusEllenorzes r = Ell(e.Leiras);
    EXPECT_EQ(BelsoToUtf8(r.Hiba), e.Hiba);
    // A right message with a wrong field number would still point the user at the wrong row, so
    // both are compared.
    EXPECT_EQ(r.MezoIndex, e.MezoIndex);
  }
  EXPECT_TRUE(Felulet.BelsoHibak().empty());
}

// Declared names are followed to what they stand for: PONT is refused like a written-out record
// and F like Szövegfájl, so an alias is no way round the ban.
TEST_F(TipusLeirasTest, RecordsAndFilesAreRefusedWhereNotAllowed) {
  EXPECT_EQ(BelsoToUtf8(Ell("PONT Rekord;X Egész", false, true).Hiba), "Itt nem lehet rekordtípus!");
  EXPECT_EQ(BelsoToUtf8(Ell("PONT", false, true).Hiba), "Itt nem lehet rekordtípus!");
  EXPECT_EQ(BelsoToUtf8(Ell("Szövegfájl", true, false).Hiba), "Itt nem lehet fájltípus!");
  EXPECT_EQ(BelsoToUtf8(Ell("F", true, false).Hiba), "Itt nem lehet fájltípus!");
  EXPECT_EQ(BelsoToUtf8(Ell("Egész" + kTipFajl, true, false).Hiba), "Itt nem lehet fájltípus!");
}

TEST_F(TipusLeirasTest, ClassificationLooksAtTheHeadOnlyAndInOrder) {
  // Only the kind is decided here, with no check that the rest of the text is right. The record
  // with an array field gives 9 and not 8, because the word for array stands after the first
  // semicolon. REKORD is known in capitals since plain letters compare without case.
  const std::pair<std::string, int> esetek[] = {
      {"Sztring", 5},
      {"sztring", 10},  // only the exact name is 5
      {"Sztring[3]", 10},
      {kEgy + "Sztring[3]" + kTomb + "[3]", 8},  // "tömb" is tested first
      {"TÖMB", -1},                               // accented letters compare exactly
      {"R Rekord;A " + kEgy + "Egész" + kTomb + "[3]", 9},
      {"REKORD", 9},
      {"Szövegfájl", 11},
      {"Egydimenziós", -1},
      {"PONT", 9},
  };
  for (const auto& [leiras, k] : esetek) EXPECT_EQ(TipusSorszam(p.Program, B(leiras)), k) << leiras;
}

TEST_F(TipusLeirasTest, ArrayParseGivesItsParts) {
  TTombLeiras t;
  // An empty return value means success, and only then are the parts in t worth reading. The
  // element type keeps its name as written, T2, while its ordinal is that of the resolved type, 1.
  // The common "[N,7]" is split into two bracketed texts, and N is looked up to give 20.
  ASSERT_EQ(TombTipusElemzes(p.Program, B(kKet + "T2" + kTomb + "[N,7]"), t), "");
  EXPECT_EQ(t.Dimenzio, 2);
  EXPECT_EQ(t.ElemTipus, "T2");
  EXPECT_EQ(t.ElemTipSsz, 1);
  EXPECT_EQ(t.MeretSt1, "[N]");
  EXPECT_EQ(t.MeretSt2, "[7]");
  EXPECT_EQ(t.Meret1, 20);
  EXPECT_EQ(t.Meret2, 7);

  std::string elem;
  int elemTip = 0;
  // The element name is again returned as written, with the ordinal of what it stands for, 10 for
  // a short string.
  ASSERT_EQ(TipFajlTipusElemzes(p.Program, B("SZ10" + kTipFajl), elem, elemTip), "");
  EXPECT_EQ(elem, "SZ10");
  EXPECT_EQ(elemTip, 10);

  int n = 0;
  ASSERT_EQ(SztringTipusElemzes(p.Program, "SZ10", n), "");
  EXPECT_EQ(n, 10);
  // A plain Sztring counts as 255 characters here, one less than the 256 it takes in the size
  // calculation.
  ASSERT_EQ(SztringTipusElemzes(p.Program, "Sztring", n), "");
  EXPECT_EQ(n, 255);
}

TEST_F(TipusLeirasTest, DeclaredNamesResolveThroughChains) {
  const TTipus* t2 = p.Program.Tipusok.Keres("T2");
  ASSERT_NE(t2, nullptr);
  // The declared text and the resolved one are kept side by side, so the T1 that the user wrote is
  // not lost when the description becomes Egész.
  EXPECT_EQ(t2->MegadottTipusLeiras, "T1");
  EXPECT_EQ(t2->TipusLeiras, B("Egész"));
  EXPECT_EQ(t2->AlapTipSsz, 1);
  EXPECT_EQ(t2->Helyigeny, 4);
  EXPECT_EQ(TipusFeloldas(p.Program, "t2"), B("Egész"));  // list lookups ignore case
  // An unknown name comes back unchanged, so the result alone does not tell a caller that nothing
  // was found.
  EXPECT_EQ(TipusFeloldas(p.Program, "T9"), "T9");

  // A variable gets a type object of its own, named after it with _TIPUS added, and the
  // description in it is resolved to the end of the chain.
  TValtozo v(p.Program, "A", "T2", true);
  EXPECT_EQ(v.Tipus->Azon, "A_TIPUS");
  EXPECT_EQ(v.Tipus->TipusLeiras, B("Egész"));
  EXPECT_EQ(v.Tipus->AlapTipSsz, 1);
}

TEST_F(TipusLeirasTest, ACycleOfNamesIsReportedAndCut) {
  // A list the declaration check never builds.
  p.Program.Tipusok.Keres("T1")->TipusLeiras = "T2";
  // T1 and T2 now name each other, so following the names without a stop would go on for ever.
  p.Program.Tipusok.Keres("T2")->TipusLeiras = "T1";
  std::string s = TipusFeloldas(p.Program, "T1");
  // Where the chain is cut is left open, so either name is accepted; what counts is that the call
  // returns and reports once.
  EXPECT_TRUE(s == "T1" || s == "T2") << s;
  ASSERT_EQ(Felulet.BelsoHibak().size(), 1u);
  EXPECT_NE(Felulet.BelsoHibak()[0].find("TipusFeloldas"), std::string::npos);
}

TEST_F(TipusLeirasTest, OversizedOrUnparsableTypesReachingTheSizeAreReported) {
  // The type is too large, yet it is still created with its true size, 100 * 100 * 8; the limit is
  // only reported.
  TTipus t(p.Program, "X", B(kKet + "Valós" + kTomb + "[100,100]"));
  EXPECT_EQ(t.Helyigeny, 80000);
  // Texts that cannot be parsed have no size to give, so the result is 0 along with a report.
  EXPECT_EQ(Helyigeny(p.Program, B(kEgy + "Egész" + kTomb)), 0);
  EXPECT_EQ(Helyigeny(p.Program, "Sztring[0]"), 0);
  // One report for each of the three calls above, in the order of the calls, since the vectors are
  // compared element by element.
  const std::vector<std::string> vart = {
      "Ejnye mi a szösz! A típus helyigénye (80000) meghaladja a megengedett korlátot (65536)!",
      "Ejnye mi a szösz! Nem jó tömbtípus leiras (" + kEgy + "Egész" + kTomb + ")!",
      "Ejnye mi a szösz! Nem jó sztringtípus leiras (Sztring[0])!",
  };
  EXPECT_EQ(Felulet.BelsoHibak(), vart);
}

// Stands in for the analyser: evaluates "2*5" only.
class TKetszerOt : public TKonstKifKiertekelo {
 public:
  // Type 0 marks a failure, and then Hiba carries the message; type 1 is an integer whose digits
  // are in Szoveg.
  void KonstKifKiert(std::string_view kif, TKonstansFelismeres& e) override {
    if (kif == "2*5") {
      e.Tipus = 1;
      e.Szoveg = "10";
    } else {
      e.Tipus = 0;
      e.Hiba = "?";
    }
  }
};

TEST_F(TipusLeirasTest, ExpressionSizesGoThroughTheProjectsEvaluator) {
  // With no evaluator an expression cannot be worked out, so it is refused with the same message
  // as a size of the wrong type.
  p.Program.KonstKifKiert = nullptr;  // every project has the analyser's; without one:
  EXPECT_EQ(BelsoToUtf8(Ell("Sztring[2*5]").Hiba), "A méret nem egész típusú!");
  TKetszerOt kiert;
  p.Program.KonstKifKiert = &kiert;
  EXPECT_EQ(BelsoToUtf8(Ell("Sztring[2*5]").Hiba), "");
  // The size calculation asks the evaluator as well, not just the validation; otherwise a size
  // that passed the check would give 0 here.
  EXPECT_EQ(Helyigeny(p.Program, "Sztring[2*5]"), 10);
  // The evaluator's own message reaches the caller unchanged.
  EXPECT_EQ(BelsoToUtf8(Ell("Sztring[2*6]").Hiba), "?");
}

TEST_F(TipusLeirasTest, NamesAndOrdinals) {
  // The first function also knows the kinds that need further details, such as Tömb;
  // KeszTipusNevSorszam takes only ready types and gives -1 for it. Names have to match exactly,
  // so "egész" in small letters is not found.
  EXPECT_EQ(TipusNevSorszam(B("Tömb")), 8);
  EXPECT_EQ(TipusNevSorszam(B("Típusos fájl")), 12);
  EXPECT_EQ(TipusNevSorszam(B("egész")), -1);
  EXPECT_EQ(KeszTipusNevSorszam(B("Karakterhalmaz")), 7);
  EXPECT_EQ(KeszTipusNevSorszam(B("Tömb")), -1);
  EXPECT_EQ(BelsoToUtf8(TipusNev(10)), "Rövid sztring");
  // An ordinal outside the table gives an empty name and no error.
  EXPECT_EQ(TipusNev(67), "");
}

TEST_F(TipusLeirasTest, TypeChoiceListsOfferBuiltInsThenFittingDeclaredTypes) {
  // k picks one of the lists, numbered from 1 to 5, and has nothing to do with the type ordinals.
  auto lista = [&](int k) {
    std::vector<std::string> v;
    for (const auto& s : TipusValasztek(p.Program, k)) v.push_back(BelsoToUtf8(s));
    return v;
  };
  const std::vector<std::string> egyszeru = {"Egész",   "Valós",       "Karakter",      "Logikai",
                                             "Sztring", "Egészhalmaz", "Karakterhalmaz"};
  // Takes v by value, so egyszeru stays as it is for the next comparison.
  auto plusz = [](std::vector<std::string> v, std::initializer_list<const char*> tobb) {
    v.insert(v.end(), tobb.begin(), tobb.end());
    return v;
  };
  // The order is checked too: ready types, then the kinds to be filled in, then declared types in
  // the order they were added. The declared file type F turns up only in lists 1 and 4, the two
  // that also offer file kinds.
  EXPECT_EQ(lista(1), plusz(egyszeru, {"Tömb", "Rekord", "Rövid sztring", "Szövegfájl", "Típusos fájl", "T1",
                                       "T2", "SZ10", "F", "PONT"}));
  EXPECT_EQ(lista(2), plusz(egyszeru, {"T1", "T2", "SZ10", "PONT"}));
  EXPECT_EQ(lista(3), plusz(egyszeru, {"Tömb", "Rövid sztring", "T1", "T2", "SZ10", "PONT"}));
  EXPECT_EQ(lista(4), plusz(egyszeru, {"Tömb", "Rövid sztring", "Szövegfájl", "Típusos fájl", "T1", "T2",
                                       "SZ10", "F", "PONT"}));
  EXPECT_EQ(lista(5), lista(2));
  // A number without a list gives an empty result.
  EXPECT_TRUE(lista(6).empty());
}

TEST_F(TipusLeirasTest, TotalVariableSizeSumsEveryModule) {
  // Adds a module so that index 1 exists for S.
  p.Program.Modulok.emplace_back();
  p.Program.Modulok[0].Valtozok.Add("A", std::make_unique<TValtozo>(p.Program, "A", "PONT", true));
  p.Program.Modulok[0].Valtozok.Add("F", std::make_unique<TValtozo>(p.Program, "F", "F", true));
  p.Program.Modulok[1].Valtozok.Add("S", std::make_unique<TValtozo>(p.Program, "S", "Sztring", true));
  // PONT takes 8, the text file 0 and the string 256, together 264; leaving out the second module
  // would give 8.
  EXPECT_EQ(ValtozokHelyigenye(p.Program), 8 + 0 + 256);
}

}  // namespace
