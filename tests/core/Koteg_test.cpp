/*
 * Checks how the results of a batch are put into words and into JSON. Results built by hand go to
 * EredmenySzoveg, whose wording follows both the command and the result's fields, and to
 * KotegJson, which adds a summary after the list. No project is opened here, so the expected texts
 * depend on those fields alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Koteg.h"

namespace {

TCliEredmeny Eredmeny(std::string projekt, int kod, bool megnyitva, int hibak, std::string uzenet, bool idokorlat = false) {
  TCliEredmeny e;
  e.Projekt = std::move(projekt);
  e.Kod = kod;
  e.Megnyitva = megnyitva;
  e.Hibak = hibak;
  e.Uzenet = std::move(uzenet);
  e.Idokorlat = idokorlat;
  return e;
}

TEST(KotegTest, EachResultInWords) {
  const struct {
    TCliEredmeny E;
    TCliParancs Parancs;
    const char* Szoveg;
  } esetek[] = {
      {Eredmeny("a.txt", 0, true, 0, ""), TCliParancs::Check, "szintaktikailag helyes"},
      {Eredmeny("a.txt", 1, true, 2, "Hiányzó kifejezés!"), TCliParancs::Check,
       "szintaktikailag hibás, 2 hiba: Hiányzó kifejezés!"},
      {Eredmeny("a.txt", 2, false, 0, "Nincs ilyen fájl (a.txt)!"), TCliParancs::Run,
       "nem nyitható meg, kilépési kód 2: Nincs ilyen fájl (a.txt)!"},
      {Eredmeny("a.txt", 0, true, 0, ""), TCliParancs::Run, "lefutott, kilépési kód 0"},
      {Eredmeny("a.txt", 3, true, 0, "Futás leállítás!", true), TCliParancs::Run,
       "leállítva (időkorlát), kilépési kód 3: Futás leállítás!"},
  };
  for (const auto& e : esetek) EXPECT_EQ(EredmenySzoveg(e.E, e.Parancs), e.Szoveg);
}

TEST(KotegTest, JsonEscapesNamesAndMessages) {
  const std::vector<TCliEredmeny> e = {Eredmeny("a\"b\\c.txt", 1, true, 1, "Nem megfelelő karakter (\")!\nsor\t\x01")};
  const std::string json = KotegJson(e, TCliParancs::Check);
  EXPECT_NE(json.find(R"("projekt": "a\"b\\c.txt")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("uzenet": "Nem megfelelő karakter (\")!\nsor\t\u0001")"), std::string::npos) << json;
  // Exit code 1 puts the only project in the count of those not in order.
  EXPECT_NE(json.find(R"("osszesites": {"projektek": 1, "rendben": 0, "nem_rendben": 1})"), std::string::npos) << json;
}

TEST(KotegTest, AnEmptyBatchIsStillADocument) {
  // The text is compared whole, so its spacing and final newline count too.
  EXPECT_EQ(KotegJson({}, TCliParancs::Run),
            "{\n  \"parancs\": \"run\",\n  \"projektek\": [],\n"
            "  \"osszesites\": {\"projektek\": 0, \"rendben\": 0, \"nem_rendben\": 0}\n}\n");
}

}  // namespace
