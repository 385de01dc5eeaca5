#pragma once
// The settings record, held once for the program. Its byte layout (112 bytes,
// little-endian) is that of the settings file; reading and writing live beside it.
#include <array>
#include <cstdint>
#include <string>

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

  bool Jelolo(TJeloloNegyzet n) const { return JeloloNegyzetek[n - 1]; }
};
