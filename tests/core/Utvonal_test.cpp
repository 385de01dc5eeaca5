// Path texts on this system: where a folder ends, how a name joins a folder,
// and that a name in any script survives the way to std::filesystem.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "felulet/RendesFajl.h"
#include "felulet/Utvonal.h"

namespace {

namespace fs = std::filesystem;

// Checks the path helpers first as plain text, then against real files. The first two tests
// compare only positions and strings, with more cases compiled in for Windows drives and shares.
// The third writes and reads back a file in a temporary folder of its own, and the last opens the
// null device.
TEST(UtvonalTest, TheLastSeparator) {
  struct TEset {
    const char* Utvonal;
    size_t Poz;
  };
  // Positions count from 0: in "/a/b/p.txt" the separators stand at 0, 2 and 4, so 4 is expected.
  // In "C:p.txt" the colon ends the folder part.
  const TEset esetek[] = {
      {"p.txt", std::string::npos}, {"a/p.txt", 1}, {"/a/b/p.txt", 4}, {"a/", 1},
#ifdef _WIN32
      {"C:\\Munka\\p.txt", 8}, {"C:p.txt", 1}, {"a\\b/p.txt", 3}, {"\\\\gep\\mappa\\p.txt", 11},
#else
      {"a\\b.txt", std::string::npos},  // a backslash is part of a POSIX name
#endif
  };
  for (const auto& e : esetek) EXPECT_EQ(UtolsoElvalaszto(e.Utvonal), e.Poz) << e.Utvonal;
  EXPECT_TRUE(ElvalasztoraVegzodik("a/"));
  EXPECT_FALSE(ElvalasztoraVegzodik("a"));
}

TEST(UtvonalTest, ANameJoinsTheFolderUnlessItHasARootOfItsOwn) {
  EXPECT_EQ(UtvonalHozza("mappa/", "p.txt"), "mappa/p.txt");
  // An empty folder must not add a separator, or a relative name would become "/p.txt".
  EXPECT_EQ(UtvonalHozza("", "p.txt"), "p.txt");
  EXPECT_EQ(UtvonalHozza("mappa/", "/abs/p.txt"), "/abs/p.txt");
#ifdef _WIN32
  EXPECT_EQ(UtvonalHozza("C:\\Munka\\", "D:\\p.txt"), "D:\\p.txt");
  EXPECT_EQ(UtvonalHozza("C:\\Munka\\", "\\\\gep\\mappa\\p.txt"), "\\\\gep\\mappa\\p.txt");
  // A drive without a root folder is enough to drop the folder.
  EXPECT_EQ(UtvonalHozza("C:\\Munka\\", "D:p.txt"), "D:p.txt");
  EXPECT_EQ(UtvonalHozza("C:\\Munka\\", "al\\p.txt"), "C:\\Munka\\al\\p.txt");
#endif
}

TEST(UtvonalTest, ANameInAnyScriptReachesTheFile) {
  std::random_device rd;
  // The random number keeps concurrent runs apart, since the test deletes the whole folder at its
  // end.
  const fs::path mappa = fs::temp_directory_path() / ("brevio_utvonal_" + std::to_string(rd()));
  fs::create_directories(mappa);
  const std::string nev = UtvonalSzoveg(mappa) + "/Árvíztűrő tükörfúrógép ΑΒΓ.txt";
  EXPECT_EQ(UtvonalSzoveg(Utvonal(nev)), nev);
  std::FILE* f = RendesFajlMegnyitas(nev, "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("x", f);
  std::fclose(f);
  EXPECT_TRUE(fs::is_regular_file(Utvonal(nev)));
  std::string tartalom;
  EXPECT_EQ(RendesFajlBeolvasas(nev, 10, tartalom), TBeolvasas::Rendben);
  EXPECT_EQ(tartalom, "x");
  fs::remove_all(mappa);
}

TEST(UtvonalTest, TheNullDeviceTakesOutputAndGivesNoInput) {
  std::FILE* ki = KimenetMegnyitas(NullEszkoz(), "wb");
  ASSERT_NE(ki, nullptr);
  EXPECT_GE(std::fputs("semmi", ki), 0);
  // The text may still sit in the stream's buffer after fputs, so a failed write can show up only
  // at the close.
  EXPECT_EQ(std::fclose(ki), 0);
  std::FILE* be = std::fopen(NullEszkoz(), "rb");
  ASSERT_NE(be, nullptr);
  EXPECT_EQ(std::fgetc(be), EOF);
  std::fclose(be);
  // Not a regular file: a program's own file operations refuse it.
  EXPECT_EQ(RendesFajlMegnyitas(NullEszkoz(), "rb"), nullptr);
}

}  // namespace
