/*
 * Runs small programs with a trace table listening to the interpreter and compares the rows, CSV
 * and HTML it yields. The usual path is that Projekt builds and checks a program and attaches the
 * table, Jeloles marks variables, F runs, and the table is read back. Projekt must come first,
 * because marks are resolved against the modules it creates. The expectations cover which cells
 * are filled, both size limits, and how marks outlive a run or a new module order.
 */
#include "futtatas/NyomkovetesiTabla.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeFelulet.h"
#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "projekt/Projekt.h"
#include "ellenorzes/HibaAttekintes.h"
#include "ellenorzes/SzintaktikaiEllenorzes.h"

namespace {

struct TSor {
  const char* Azon;
  const char* Tipus;
  const char* Jelleg;
};

// Index 0 of a module list is the main program; for the others, Kod starts with the header line.
struct TModulLeiras {
  std::vector<TSor> Tabla;
  std::vector<std::string> Kod;
};

using TCellak = std::vector<std::vector<std::string>>;

class NyomkovetesiTablaTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  void Projekt(const std::vector<TModulLeiras>& modulok) {
    // The subroutines have to exist before the second loop fills Forras.Modulok by index. The name
    // is the header up to its bracket, DUPLA for DUPLA(N).
    for (size_t m = 1; m < modulok.size(); ++m) {
      const std::string& fej = modulok[m].Kod.at(0);
      P.UjSzubrutin(fej.substr(0, fej.find('(')));
    }
    for (size_t m = 0; m < modulok.size(); ++m) {
      auto& sorok = P.Forras.Modulok[m].Tablazat.Sorok;
      // Inserting before the last row keeps that row last and the variables in their given order.
      for (const auto& s : modulok[m].Tabla)
        sorok.insert(sorok.end() - 1, TTablazat::TSor{"adat", s.Azon, s.Tipus, s.Jelleg, ""});
      P.Forras.Modulok[m].Kod = modulok[m].Kod;
    }
    SzintaktikaiEllenorzes(P, false);
    ASSERT_FALSE(P.Program.VoltSzintHiba) << BelsoToUtf8(HibaAttekintes(P));
    F.LepesFigyelok.push_back(&T);
  }
  void Jeloles(const std::string& leiras) {
    TJeloltValtozo j;
    // Resolving ignores case and gives the stored spelling, b becoming B; T.Jeloles itself
    // compares case.
    ASSERT_EQ(JeloltValtozoFeloldas(P, leiras, j), "");
    T.Jeloles(j.Modul, j.Nev);
  }

  // P stands before F and T because both are built from it and members are constructed in this
  // order.
  TProjekt P{Felulet};
  TFuttato F{P};
  TNyomkovetesiTabla T{P};
};

TEST_F(NyomkovetesiTablaTest, EachStatementARowWithTheChangedValuesOnly) {
  Projekt({{{{"A", "Egész", "M"}, {"B", "Egész", "M"}, {"C", "Egész", "M"}},
            {"A<-1", "B<-2", "while A<3", "  A<-A+1", "C<-B", "Ki:A"}}});
  Jeloles("A");
  Jeloles("b");
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  // A goes 1, 2, 3, so the while is tested in steps 3, 5 and 7. A cell is filled only in the row
  // whose statement changed the value; C changes in step 8 but is not marked, so it has no column.
  const TCellak vart = {
      {"Lépés", "Modul", "Sor", "Utasítás", "A", "B"},
      {"1", "Főprogram", "1", "A<-1", "1", ""},
      {"2", "Főprogram", "2", "B<-2", "", "2"},
      {"3", "Főprogram", "3", "while A<3", "", ""},
      {"4", "Főprogram", "4", "A<-A+1", "2", ""},
      {"5", "Főprogram", "3", "while A<3", "", ""},
      {"6", "Főprogram", "4", "A<-A+1", "3", ""},
      {"7", "Főprogram", "3", "while A<3", "", ""},
      {"8", "Főprogram", "5", "C<-B", "", ""},
      {"9", "Főprogram", "6", "Ki:A", "", ""},
  };
  EXPECT_EQ(T.Cellak(P), vart);
}

TEST_F(NyomkovetesiTablaTest, CallingStatementRowComesWhenItsFunctionHasReturned) {
  Projekt({{{{"X", "Egész", "M"}}, {"X<-DUPLA(2)+1", "Ki:X"}},
           {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}}, {"DUPLA(N)", "ER<-N*2", "return ER"}}});
  Jeloles("X");
  Jeloles("DUPLA:N");
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  // N is 2 on entry, ER becomes 4 and X gets 4+1=5. The three rows of the call come first, and the
  // calling assignment takes number 4 once its value is known.
  const TCellak vart = {
      {"Lépés", "Modul", "Sor", "Utasítás", "X", "DUPLA:N"},
      {"1", "DUPLA", "1", "DUPLA(N)", "", "2"},
      {"2", "DUPLA", "2", "ER<-N*2", "", ""},
      {"3", "DUPLA", "3", "return ER", "", ""},
      {"4", "Főprogram", "1", "X<-DUPLA(2)+1", "5", ""},
      {"5", "Főprogram", "2", "Ki:X", "", ""},
  };
  EXPECT_EQ(T.Cellak(P), vart);
}

TEST_F(NyomkovetesiTablaTest, RowLimitEndsWithANoteAndNothingAfterIt) {
  Projekt({{{{"I", "Egész", "M"}}, {"for I<-1,50", "  Ki:I,"}}});
  Jeloles("I");
  T.KorlatBeallit(3);
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  const TCellak cellak = T.Cellak(P);
  // One header, three steps and the note. The third step is the for again after Ki:I, hence the 2
  // for I; the limit cuts the table, not the run.
  ASSERT_EQ(cellak.size(), 5u);
  EXPECT_EQ(cellak[3], (std::vector<std::string>{"3", "Főprogram", "1", "for I<-1,50", "2"}));
  EXPECT_EQ(cellak[4], std::vector<std::string>{
                           "A nyomkövetési tábla elérte a 3 soros korlátot, további sorok nem kerülnek bele."});
  EXPECT_TRUE(T.KorlatElerve());
  // The next run starts a fresh table.
  F.FutasiHibaTorles();
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  EXPECT_EQ(T.Cellak(P).size(), 5u);
  EXPECT_EQ(T.Cellak(P)[1][4], "1");
}

// A long commented line is kept once, however often it runs, yet counts in
// every row it shows in: the rows stop at the byte limit with a note.
TEST_F(NyomkovetesiTablaTest, ByteLimitEndsWithANoteAndALineIsKeptOnce) {
  // Without its indent the line has 2011 bytes, so at most nine of its rows fit into 20000.
  const std::string sor = "  I<-I+1 /*" + std::string(2000, 'x') + "*/";
  Projekt({{{{"I", "Egész", "M"}, {"J", "Egész", "M"}}, {"I<-0", "for J<-1,1000", sor}}});
  Jeloles("I");
  T.BajtKorlatBeallit(20000);
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  const auto& sorok = T.Sorok();
  ASSERT_GE(sorok.size(), 6u);
  ASSERT_LT(sorok.size(), 20u);
  EXPECT_EQ(sorok.back().Megjegyzes,
            "A nyomkövetési tábla elérte a 20000 bájtos méretkorlátot, további sorok nem kerülnek bele.");
  EXPECT_LE(T.Bajtok(), 20000u);
  EXPECT_EQ(T.Utasitas(sorok[2]), sor.substr(2));
  // Rows 2 and 4 are two runs of that line; equal addresses show that they share one stored text.
  EXPECT_EQ(&T.Utasitas(sorok[2]), &T.Utasitas(sorok[4]));
  EXPECT_TRUE(T.KorlatElerve());
  const std::string csv = T.Csv(P);
  EXPECT_LT(csv.size(), 20000u);
  // A fresh run starts from nothing.
  F.FutasiHibaTorles();
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  EXPECT_EQ(T.Sorok().size(), sorok.size());
}

// A marked array that changes every step makes every row large.
TEST_F(NyomkovetesiTablaTest, LargeValuesCountTowardsTheByteLimit) {
  // J*1000000 peaks at 300000000, within 32 bits, so the run reaches its end and only the table is
  // cut.
  Projekt({{{{"T", "Egydimenziós Egész típusú adatokból álló tömb[300]", "M"}, {"J", "Egész", "M"}},
            {"for J<-1,300", "  T[J]<-J*1000000"}}});
  Jeloles("T");
  T.BajtKorlatBeallit(50000);
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  EXPECT_LE(T.Bajtok(), 50000u);
  EXPECT_NE(T.Sorok().back().Megjegyzes.find("méretkorlátot"), std::string::npos);
}

// The CSV goes out row by row, the same bytes as the whole text; a failed
// write ends it.
TEST_F(NyomkovetesiTablaTest, CsvIsWrittenRowByRowAndStopsAtAFailure) {
  Projekt({{{{"I", "Egész", "M"}}, {"for I<-1,5", "  Ki:I,"}}});
  Jeloles("I");
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  std::string k;
  int darab = 0;
  EXPECT_TRUE(T.CsvIras(P, [&](std::string_view d) {
    k += d;
    ++darab;
    return true;
  }));
  EXPECT_EQ(k, T.Csv(P));
  EXPECT_EQ(darab, static_cast<int>(T.Sorok().size()) + 1);
  int hivasok = 0;
  // The third call reports failure, and the count staying at 3 shows that no row is offered after
  // it.
  EXPECT_FALSE(T.CsvIras(P, [&](std::string_view) { return ++hivasok < 3; }));
  EXPECT_EQ(hivasok, 3);
}

TEST_F(NyomkovetesiTablaTest, NothingMarkedNoRows) {
  Projekt({{{{"A", "Egész", "M"}}, {"A<-1", "Ki:A"}}});
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  EXPECT_TRUE(T.Sorok().empty());
}

TEST_F(NyomkovetesiTablaTest, CsvAndHtmlEscapeTheirSpecialCharacters) {
  Projekt({{{{"S", "Sztring", "M"}}, {"S<-\"a,\"+\"<b>&\"", "Ki:S"}}});
  Jeloles("S");
  EXPECT_EQ(F.FolyamatosFutas(), TMegallas::Befejezodott);
  const std::string csv = T.Csv(P);
  // A cell with a comma or a quote is wrapped in quotes and its own quotes are doubled; Ki:S needs
  // neither. The string value is shown with its quotes, so these are doubled too.
  EXPECT_EQ(csv,
            "Lépés,Modul,Sor,Utasítás,S\r\n"
            "1,Főprogram,1,\"S<-\"\"a,\"\"+\"\"<b>&\"\"\",\"\"\"a,<b>&\"\"\"\r\n"
            "2,Főprogram,2,Ki:S,\r\n");
  const std::string html = T.Html(P);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("<td>S&lt;-&quot;a,&quot;+&quot;&lt;b&gt;&amp;&quot;</td>"), std::string::npos) << html;
  EXPECT_EQ(html.find("<b>"), std::string::npos);
}

TEST_F(NyomkovetesiTablaTest, MarkingNamesAreResolvedOrRefused) {
  Projekt({{{{"A", "Egész", "M"}}, {"A<-DUPLA(1)"}},
           {{{"N", "Egész", "I"}, {"ER", "Egész", "O"}}, {"DUPLA(N)", "ER<-N*2", "return ER"}}});
  TJeloltValtozo j;
  EXPECT_EQ(JeloltValtozoFeloldas(P, "dupla:er", j), "");
  EXPECT_EQ(j.Modul, 1);
  EXPECT_EQ(j.Nev, "ER");
  // N belongs to DUPLA; without a module prefix the name is looked up in the main program, which
  // has no N.
  EXPECT_EQ(JeloltValtozoFeloldas(P, "N", j), "Nincs ilyen változó (N).");
  EXPECT_EQ(JeloltValtozoFeloldas(P, "F:N", j), "Nincs ilyen modul (F).");
  EXPECT_EQ(JeloltValtozoFeloldas(P, "", j), "Nincs ilyen változó ().");
  EXPECT_TRUE(T.Jeloles(0, "A"));
  EXPECT_FALSE(T.Jeloles(0, "a"));
  T.JelolesTorles(0, "A");
  EXPECT_TRUE(T.NincsJelolt());
  // A mark follows its subroutine to another page.
  EXPECT_TRUE(T.Jeloles(1, "ER"));
  P.UjSzubrutin("ELSO");
  // ELSO moves ahead of DUPLA, whose index goes from 1 to 2 and takes the mark along.
  P.SzubrutinokSorrendje({"ELSO", "DUPLA"});
  EXPECT_TRUE(T.Jelolt(2, "ER"));
  EXPECT_FALSE(T.Jelolt(1, "ER"));
  EXPECT_EQ(T.Fejlec(P).back(), "DUPLA:ER");
}

}  // namespace
