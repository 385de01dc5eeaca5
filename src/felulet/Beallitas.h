#pragma once
// The settings record, held once for the program. Its byte layout (112 bytes,
// little-endian) is that of the settings file; reading and writing live beside it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Indices of the text styles in TBeallRec::Szinek.
enum TSzinStilus {
  ssNormal = 0, ssHibasSor = 1, ssNyomkovetes = 2, ssTorespont = 3,
  ssMegjegyzes = 4, ssOutputNormal = 5, ssOutputInverz = 6
};

// Numbers of the check boxes (1-based, as their tags).
enum TJeloloNegyzet {
  jnMentesFigyelmeztetes = 1, jnIOTorles = 2, jnAutoSzintEll = 3,
  jnSzintEllUzenet = 4, jnFutasVegeUzenet = 5, jnMenuIkonok = 6,
  jnEszkoztar = 7, jnMegfigyeloIndulaskor = 8, jnMeretMentes = 9,
  jnNormalalak = 10
};

struct TBeallRec {
  std::string KarKeszlet = "Courier New";  // internal codes, at most 30 characters
  int32_t KarMeretInd = 2;
  std::array<uint32_t, 7> Szinek = {0x000000, 0x0000FF, 0xFF0000, 0xFF00FF,
                                    0x008000, 0x000000, 0xFF00FF};
  int32_t Behuzas = 2;
  int32_t TizJegyek = 2;
  int32_t VeremMelyseg = 25;
  std::array<bool, 10> JeloloNegyzetek = {true, true, false, true, true,
                                          true, true, false, true, false};
  int32_t KeretMeretX = 720;
  int32_t KeretMeretY = 470;
  bool KeretMeretDefinialt = true;
  int32_t AdatszerkezetMagassag = 100;
  int32_t IOMagassag = 100;
  int32_t MegfigySzelesseg = 163;
  // Two switches of our own live in the padding after the check boxes
  // (offsets 86 and 87), which settings files of every origin hold as 0:
  // only a byte of exactly 1 sets them, so an older or foreign file keeps
  // the old behaviour, and the record stays 112 bytes.
  bool UjProjektUtf8 = false;  // 86: a new project is saved in UTF-8, not code page 1250
  bool Tippek = true;          // 87 (1 = off): hints follow the messages

  bool Jelolo(TJeloloNegyzet n) const { return JeloloNegyzetek[n - 1]; }
  bool operator==(const TBeallRec&) const = default;
};

inline constexpr int kBeallRecMeret = 112;
inline constexpr const char* kAlapBeallitasFajl = "AlapBeallitasok.dta";

// The record's byte image in a settings file (little-endian, with its padding).
std::string BeallRecBajtokba(const TBeallRec& r);
// Fills r from a 112-byte image.
void BeallRecBajtokbol(std::string_view bajtok, TBeallRec& r);

class TFelulet;

// Reads the settings file into r in place (a record that fails the content
// check keeps the bytes read). With a user interface given, a failure is shown;
// reszlet, when given, receives the failure's detail. True on success.
bool BeallitasOlvasas(const std::string& utvonal, TFelulet* mutat, TBeallRec& r,
                      std::string* reszlet = nullptr);
// Writes r to the settings file; the previous file is replaced only once the
// new one is completely written.
bool BeallitasIras(const std::string& utvonal, TFelulet* mutat, const TBeallRec& r,
                   std::string* reszlet = nullptr);
