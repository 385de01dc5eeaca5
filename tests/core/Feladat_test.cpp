/*
 * Builds small assignment folders on disk, loads each with FeladatBeolvasas and checks the
 * TFeladat it fills or the error text it returns. An empty return value means success, so the
 * tests compare with "" before they look at the fields. The fixture supplies an empty folder for
 * each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli/Feladat.h"

namespace {

namespace fs = std::filesystem;

// The parent folders come first because an ofstream does not create them. Binary mode keeps the
// bytes as given, and the temporary stream closes at the end of the statement, so the loader finds
// a complete file.
void Iras(const fs::path& ut, const std::string& s) {
  fs::create_directories(ut.parent_path());
  std::ofstream(ut, std::ios::binary) << s;
}

class FeladatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests running at the same time do not share a
    // folder. Removing it first clears what an interrupted run left behind.
    mappa_ = fs::temp_directory_path() /
             ("brevio_feladat_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(mappa_);
    fs::create_directories(mappa_);
  }
  void TearDown() override { fs::remove_all(mappa_); }
  fs::path mappa_;
};

// Tests by the value of their number; without feladat.json one point each,
// whitespace-tolerant, and the folder's name as the title.
TEST_F(FeladatTest, TestsInNumericOrderWithTheDefaults) {
  // Sorting these names as text would give 01, 10, 2; by value the order is 1, 2, 10. The name
  // itself keeps its leading zero.
  for (const char* n : {"10", "2", "01"}) {
    Iras(mappa_ / (std::string(n) + ".be"), "");
    Iras(mappa_ / (std::string(n) + ".ki"), n);
  }
  Iras(mappa_ / "2" / "adat.txt", "x");
  Iras(mappa_ / "jegyzet.be.txt", "");  // not a test
  TFeladat f;
  ASSERT_EQ(FeladatBeolvasas(mappa_.string(), f), "");
  ASSERT_EQ(f.Tesztek.size(), 3u);
  EXPECT_EQ(f.Tesztek[0].Nev, "01");
  EXPECT_EQ(f.Tesztek[1].Nev, "2");
  EXPECT_EQ(f.Tesztek[2].Nev, "10");
  EXPECT_EQ(f.Tesztek[2].Elvart, "10");
  EXPECT_EQ(f.Tesztek[1].AdatMappa, f.Mappa + "2/");
  EXPECT_EQ(f.Tesztek[0].AdatMappa, "");
  EXPECT_EQ(f.MaxPont(), 3);
  EXPECT_EQ(f.Tesztek[0].Osszevetes.Mod, TOsszevetesMod::Szokozturo);
  EXPECT_FALSE(f.IdoKorlat);
  EXPECT_EQ(f.Cim, mappa_.filename().string());
}

TEST_F(FeladatTest, TheDescriptionSetsEachTest) {
  for (const char* n : {"1", "2"}) {
    Iras(mappa_ / (std::string(n) + ".be"), "");
    Iras(mappa_ / (std::string(n) + ".ki"), "");
  }
  Iras(mappa_ / "feladat.json", R"({"cim": "Átlag", "pont": 2, "osszevetes": "valos", "tures": 0.5, "idokorlat": 3,
                                   "tesztek": {"2": {"pont": 0.5, "rejtett": true, "osszevetes": "pontos"}}})");
  TFeladat f;
  ASSERT_EQ(FeladatBeolvasas(mappa_.string(), f), "");
  EXPECT_EQ(f.Cim, "Átlag");
  EXPECT_EQ(f.IdoKorlat, 3.0);
  EXPECT_EQ(f.Tesztek[0].Pont, 2);
  EXPECT_EQ(f.Tesztek[0].Osszevetes.Mod, TOsszevetesMod::Valos);
  EXPECT_EQ(f.Tesztek[0].Osszevetes.Tures, 0.5);
  EXPECT_FALSE(f.Tesztek[0].Rejtett);
  EXPECT_EQ(f.Tesztek[1].Pont, 0.5);
  EXPECT_TRUE(f.Tesztek[1].Rejtett);
  EXPECT_EQ(f.Tesztek[1].Osszevetes.Mod, TOsszevetesMod::Pontos);
  // Test 2 overrides the points and the mode only, so the tolerance is inherited. The maximum is 2
  // + 0.5 = 2.5.
  EXPECT_EQ(f.Tesztek[1].Osszevetes.Tures, 0.5);  // the assignment's
  EXPECT_EQ(f.MaxPont(), 2.5);
}

TEST_F(FeladatTest, WrongValuesAreNamed) {
  Iras(mappa_ / "1.be", "");
  Iras(mappa_ / "1.ki", "");
  // Each faulty description is paired with a fragment its message must contain. A time limit is
  // known for the whole assignment but is an unknown field inside a single test.
  const struct {
    const char* Json;
    const char* Reszlet;
  } esetek[] = {
      {R"({"pont": -1})", "\"pont\""},
      {R"({"pont": "sok"})", "\"pont\""},
      {R"({"idokorlat": 0})", "\"idokorlat\""},
      {R"({"cim": 5})", "\"cim\""},
      {R"({"tesztek": {"1": {"rejtett": 1}}})", "\"rejtett\""},
      {R"({"tesztek": {"1": {"idokorlat": 2}}})", "ismeretlen mező (idokorlat)"},
      {R"({"tesztek": []})", "\"tesztek\""},
      {R"([])", "nem JSON objektum"},
  };
  for (const auto& e : esetek) {
    Iras(mappa_ / "feladat.json", e.Json);
    TFeladat f;
    const std::string hiba = FeladatBeolvasas(mappa_.string(), f);
    EXPECT_NE(hiba.find(e.Reszlet), std::string::npos) << e.Json << ": " << hiba;
  }
}

}  // namespace
