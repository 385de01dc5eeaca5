/*
 * Checks how the settings record TBeallRec is written to its 112-byte file and read back, and what
 * is reported when either fails. Each test works in a folder of its own, made before it and
 * removed after it, and the inherited TFakeKornyezet supplies Felulet, whose Uzenetek collects the
 * messages. Some tests go through the disk with BeallitasIras and BeallitasOlvasas, others look
 * only at the bytes with BeallRecBajtokba and BeallRecBajtokbol. Both file functions also take a
 * null front end; a failed read then gives its detail through the string argument.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "FakeFelulet.h"
#include "felulet/Beallitas.h"
#include "felulet/Kodolas.h"

namespace {

namespace fs = std::filesystem;

class BeallitasTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  void SetUp() override {
    // The process id and the test's name keep the folders apart when several test processes run at
    // once.
    dir_ = fs::temp_directory_path() / ("brevio_beall_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Ut(const char* nev) const { return (dir_ / nev).string(); }
  void Ir(const std::string& ut, const std::string& bajtok) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the test reads it.
    std::ofstream(ut, std::ios::binary) << bajtok;
  }
  fs::path dir_;
};

TEST_F(BeallitasTest, DefaultsRoundTripThroughA112ByteFile) {
  TBeallRec r;
  ASSERT_TRUE(BeallitasIras(Ut("a.dta"), &Felulet, r));
  EXPECT_EQ(fs::file_size(Ut("a.dta")), 112u);
  TBeallRec olvasott;
  // Differs from the default 2, so the equality below proves that the read overwrote it.
  olvasott.Behuzas = 4;
  ASSERT_TRUE(BeallitasOlvasas(Ut("a.dta"), &Felulet, olvasott));
  EXPECT_EQ(olvasott, r);
  EXPECT_TRUE(Felulet.Uzenetek.empty());
  EXPECT_FALSE(fs::exists(Ut("a.dta.tmp")));
}

TEST_F(BeallitasTest, ByteLayoutOfTheDefaults) {
  std::string b = BeallRecBajtokba(TBeallRec{});
  ASSERT_EQ(b.size(), 112u);
  // Byte 0 is the length of the text that starts at byte 1: "Courier New" has 11 characters.
  EXPECT_EQ(b[0], 11);
  EXPECT_EQ(b.substr(1, 11), "Courier New");
  EXPECT_EQ(b[32], 2);                                  // KarMeretInd
  EXPECT_EQ(static_cast<unsigned char>(b[36 + 4]), 0xFFu);  // red: 0x0000FF
  EXPECT_EQ(b[64], 2);                                  // Behuzas
  EXPECT_EQ(b[72], 25);                                 // VeremMelyseg
  // The explicit length 10 is needed because the literal holds zeros: without it the string would
  // end after two bytes.
  EXPECT_EQ(b.substr(76, 10), std::string("\1\1\0\1\1\1\1\0\1\0", 10));
  // Low byte first: 720 = 2 * 256 + 208, so byte 88 holds 208 and byte 89 holds 2. The cast is
  // there because a signed char would give 208 as a negative number.
  EXPECT_EQ(static_cast<unsigned char>(b[88]), 720 % 256);
  EXPECT_EQ(b[89], 720 / 256);
  EXPECT_EQ(static_cast<unsigned char>(b[108]), 163);
}

// The two switches of our own sit in the padding at 86 and 87: the defaults
// write zeros there as before, and only a byte of 1 turns a switch.
TEST_F(BeallitasTest, TheEncodingAndHintSwitchesInThePadding) {
  const std::string alap = BeallRecBajtokba(TBeallRec{});
  EXPECT_EQ(alap.substr(86, 2), std::string("\0\0", 2));
  TBeallRec r;
  r.UjProjektUtf8 = true;
  // Tippek is stored inverted: its default true gives 0 and false gives 1, while UjProjektUtf8
  // stores true as 1.
  r.Tippek = false;
  std::string b = BeallRecBajtokba(r);
  EXPECT_EQ(b.substr(86, 2), "\1\1");
  EXPECT_EQ(b.substr(0, 86), alap.substr(0, 86));
  EXPECT_EQ(b.substr(88), alap.substr(88));
  TBeallRec o;
  BeallRecBajtokbol(b, o);
  EXPECT_EQ(o, r);
  // Another value in the padding (a foreign file's stray bytes) keeps the defaults.
  b[86] = b[87] = '\xCC';
  // The record still holds the switched values of the read above, so this read must set both
  // fields back, not leave them alone.
  BeallRecBajtokbol(b, o);
  EXPECT_FALSE(o.UjProjektUtf8);
  EXPECT_TRUE(o.Tippek);
}

TEST_F(BeallitasTest, FailuresGiveTheirDetails) {
  std::string jo = BeallRecBajtokba(TBeallRec{});
  struct Eset {
    const char* nev;
    std::string tartalom;  // empty: no file
    const char* reszletEleje;
  };
  // Changes one byte of a good record, so only that field can cause the refusal.
  auto modosit = [&](size_t poz, char v) {
    std::string b = jo;
    b[poz] = v;
    return b;
  };
  const Eset esetek[] = {
      {"nincs.dta", "", "Fájl ("},
      {"rovid.dta", jo.substr(0, 111), "Fáj ("},
      {"verem0.dta", modosit(72, 0), "Hibás tartalmú fájl ("},
      {"verem26.dta", modosit(72, 26), "Hibás tartalmú fájl ("},
      {"meret6.dta", modosit(32, 6), "Hibás tartalmú fájl ("},
      {"io.dta", modosit(105, 10), "Hibás tartalmú fájl ("},  // 2660 > 470
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    if (!e.tartalom.empty()) Ir(Ut(e.nev), e.tartalom);
    Felulet.Uzenetek.clear();
    TBeallRec r;
    EXPECT_FALSE(BeallitasOlvasas(Ut(e.nev), &Felulet, r));
    ASSERT_EQ(Felulet.Uzenetek.size(), 1u);
    EXPECT_EQ(Felulet.Uzenetek[0].Fajta, uzHiba);
    std::string vart = std::string("A beállítások beolvasása sikertelen!\r") + e.reszletEleje + Ut(e.nev);
    EXPECT_EQ(Felulet.Uzenetek[0].Szoveg.substr(0, vart.size()), vart);
  }
}

TEST_F(BeallitasTest, AnOldTemporaryLinkIsNotFollowed) {
  Ir(Ut("cel"), "erintetlen");
  std::error_code ec;
  fs::create_symlink(Ut("cel"), Ut("a.dta.tmp"), ec);
  if (ec) GTEST_SKIP() << "no symbolic links here";
  ASSERT_TRUE(BeallitasIras(Ut("a.dta"), &Felulet, TBeallRec{}));
  std::ifstream f(Ut("cel"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()), "erintetlen");
  TBeallRec r;
  EXPECT_TRUE(BeallitasOlvasas(Ut("a.dta"), &Felulet, r));
}

TEST_F(BeallitasTest, OnlyARegularFileIsRead) {
#ifdef __EMSCRIPTEN__
  // node's file system has no FIFO to refuse: mkfifo makes an ordinary file there.
  GTEST_SKIP();
#endif
#ifdef _WIN32
  GTEST_SKIP() << "no FIFO in a Windows folder";
#else
  ASSERT_EQ(::mkfifo(Ut("cso.dta").c_str(), 0600), 0);
#endif
  TBeallRec r;
  std::string reszlet;
  // Would block for ever if the FIFO were opened for reading as a file.
  EXPECT_FALSE(BeallitasOlvasas(Ut("cso.dta"), nullptr, r, &reszlet));
  // The detail comes in the internal encoding and is converted before the comparison.
  EXPECT_EQ(BelsoToUtf8(reszlet), "Fájl (" + Ut("cso.dta") + ") megnyitási hiba!");
}

TEST_F(BeallitasTest, SilentReadReportsNothing) {
  TBeallRec r;
  std::string reszlet;
  EXPECT_FALSE(BeallitasOlvasas(Ut("nincs.dta"), nullptr, r, &reszlet));
  EXPECT_TRUE(Felulet.Uzenetek.empty());
  EXPECT_FALSE(reszlet.empty());
}

TEST_F(BeallitasTest, FailedWriteKeepsThePreviousFile) {
  TBeallRec r;
  r.Behuzas = 3;
  ASSERT_TRUE(BeallitasIras(Ut("a.dta"), nullptr, r));
  // The folder nincs was never created, so this write cannot succeed and must give one message.
  EXPECT_FALSE(BeallitasIras((dir_ / "nincs" / "b.dta").string(), &Felulet, r));
  EXPECT_EQ(Felulet.Uzenetek.size(), 1u);
  TBeallRec olvasott;
  ASSERT_TRUE(BeallitasOlvasas(Ut("a.dta"), nullptr, olvasott));
  EXPECT_EQ(olvasott.Behuzas, 3);
}

}  // namespace
