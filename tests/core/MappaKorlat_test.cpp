#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "felulet/MappaKorlat.h"

namespace {

namespace fs = std::filesystem;

// The folder a graded run is confined to, with a link out of it and one
// that stays inside.
class MappaKorlatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gyoker_ = fs::temp_directory_path() / ("brevio_mappa_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(gyoker_);
    fs::create_directories(gyoker_ / "masolat" / "adat");
    fs::create_directories(gyoker_ / "kint");
    // Where there are no symbolic links (wine), the cases without them still run.
    std::error_code ec1, ec2;
    fs::create_directory_symlink(gyoker_ / "kint", gyoker_ / "masolat" / "ki", ec1);
    fs::create_directory_symlink(gyoker_ / "masolat" / "adat", gyoker_ / "masolat" / "be", ec2);
    linkek_ = !ec1 && !ec2;
    mappa_ = (gyoker_ / "masolat").string() + "/";
  }
  void TearDown() override { fs::remove_all(gyoker_); }
  fs::path gyoker_;
  std::string mappa_;
  bool linkek_ = false;
};

TEST_F(MappaKorlatTest, OnlyNamesThatStayInTheFolder) {
  const struct {
    std::string Ut;
    bool Belul;
  } esetek[] = {
      {"eredmenyek.dat", true},
      {"adat/szamok.txt", true},
      {"adat/../szamok.txt", true},
      {"be/szamok.txt", true},  // a link that stays inside
      {"./x.txt", true},
      {"../kint/x.txt", false},
      {"adat/../../x.txt", false},
      {"ki/x.txt", false},  // a link that leads out
      {"/etc/passwd", false},
      {"/tmp/x.txt", false},
      {".", false},  // the folder itself is no file
      {"", false},
  };
  for (const auto& e : esetek) {
    if (!linkek_ && (e.Ut.rfind("be/", 0) == 0 || e.Ut.rfind("ki/", 0) == 0)) continue;
    EXPECT_EQ(MappanBelul(e.Ut, mappa_), e.Belul) << e.Ut;
  }
  EXPECT_TRUE(MappanBelul(mappa_ + "x.txt", mappa_));  // absolute, but inside
  EXPECT_FALSE(MappanBelul("x.txt", (gyoker_ / "nincs").string() + "/"));
}

}  // namespace
