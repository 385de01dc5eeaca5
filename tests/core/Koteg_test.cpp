/*
 * Builds batch results by hand and checks how they are reported, as a sentence and as a JSON
 * document. No project is opened or run: Eredmeny fills a TCliEredmeny, which goes to
 * EredmenySzoveg or KotegJson. The JSON is parsed back before its fields are compared, so the
 * tests fix keys and values but not layout or the form of the escapes. ErvenyesUtf8 is tested on
 * its own and also applied to a whole document. The tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Koteg.h"
#include "cli/KotegJson.h"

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
  // An unopened project and a time limit have wording of their own, whatever the exit code says,
  // and a message that is not empty follows after a colon.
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
  const auto json = nlohmann::json::parse(KotegJson(e, TCliParancs::Check));
  EXPECT_EQ(json["schema"], kKotegSemaVerzio);
  EXPECT_EQ(json["projektek"][0]["projekt"], "a\"b\\c.txt");
  EXPECT_EQ(json["projektek"][0]["uzenet"], "Nem megfelelő karakter (\")!\nsor\t\x01");
  // The raw name is written only when the name is not valid UTF-8; a quote or a backslash does not
  // call for it.
  EXPECT_FALSE(json["projektek"][0].contains("projekt_nyers"));
  EXPECT_EQ(json["osszesites"], nlohmann::json({{"projektek", 1}, {"rendben", 0}, {"nem_rendben", 1}}));
}

// A file name from an archive made on Windows (code page 1250) must not make
// the document invalid: the name is read with U+FFFD, and its bytes are kept
// escaped beside it.
TEST(KotegTest, JsonOfANameThatIsNotUtf8IsStillUtf8) {
  // 0xE9 would start a three-byte sequence but a plain letter follows, and 0xF5 starts none, so
  // each becomes one U+FFFD.
  TCliEredmeny e = Eredmeny("b\xE9la_\xF5.txt", 2, false, 0, "Nincs ilyen fájl (b\xE9la_\xF5.txt)!");
  const std::string szoveg = KotegJson({e}, TCliParancs::Check);
  EXPECT_TRUE(ErvenyesUtf8(szoveg));
  const auto json = nlohmann::json::parse(szoveg);
  EXPECT_EQ(json["projektek"][0]["projekt"], "b\xEF\xBF\xBDla_\xEF\xBF\xBD.txt");
  EXPECT_EQ(json["projektek"][0]["projekt_nyers"], "b\\xE9la_\\xF5.txt");
  EXPECT_EQ(json["projektek"][0]["uzenet"], "Nincs ilyen fájl (b\xEF\xBF\xBDla_\xEF\xBF\xBD.txt)!");
}

TEST(KotegTest, Utf8Validity) {
  // A lone 0xC3 lacks its second byte, and the last row would be U+110000, one past the highest
  // code point.
  const struct {
    const char* S;
    bool Jo;
  } esetek[] = {{"", true}, {"árvíztűrő", true}, {"\xF0\x9F\x98\x80", true}, {"\xC3", false},
                {"\xC0\xAF", false} /* overlong */, {"\xED\xA0\x80", false} /* surrogate */, {"\xF4\x90\x80\x80", false}};
  for (const auto& e : esetek) EXPECT_EQ(ErvenyesUtf8(e.S), e.Jo) << e.S;
}

TEST(KotegTest, JsonCarriesTheOutputAndEveryErrorWithItsPlace) {
  // Hibak stays 0 although the list below has an entry: the run-time error must appear even so.
  TCliEredmeny e = Eredmeny("a.txt", 3, true, 0, "Futási hiba! 0-val való osztás!");
  e.HibaLista = {{"futasi", "OSZT", 2, "Futási hiba! 0-val való osztás!"}};
  e.Kimenet = std::string(10, 'x');
  // Ten bytes are kept of a million, and this difference is what must set kimenet_csonkitva.
  e.KimenetBajt = 1000000;
  const auto j = nlohmann::json::parse(KotegJson({e}, TCliParancs::Run))["projektek"][0];
  EXPECT_EQ(j["hibalista"], nlohmann::json::parse(R"([{"fajta": "futasi", "modul": "OSZT", "sor": 2,
                                                      "uzenet": "Futási hiba! 0-val való osztás!"}])"));
  EXPECT_EQ(j["kimenet"], "xxxxxxxxxx");
  EXPECT_EQ(j["kimenet_bajt"], 1000000);
  EXPECT_EQ(j["kimenet_csonkitva"], true);
}

TEST(KotegTest, AnEmptyBatchIsStillADocument) {
  const auto json = nlohmann::json::parse(KotegJson({}, TCliParancs::Run));
  EXPECT_EQ(json["parancs"], "run");
  // A JSON value that nothing was added to would be null, so an empty list has to be made an array
  // explicitly.
  EXPECT_TRUE(json["projektek"].is_array() && json["projektek"].empty());
  EXPECT_EQ(json["osszesites"]["projektek"], 0);
}

}  // namespace
