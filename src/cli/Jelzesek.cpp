#include "cli/Jelzesek.h"

#include <algorithm>
#include <csignal>

#include "felulet/RendszerJelzes.h"

namespace {

volatile sig_atomic_t gLeallitas = 0;
volatile sig_atomic_t gLejart = 0;
std::chrono::steady_clock::time_point gHatarido = std::chrono::steady_clock::time_point::max();

void LeallitasKezelo() { gLeallitas = 1; }
void IdozitoKezelo() { gLejart = 1; }

// A batch holds one for all its runs, each run its own inside it: only the
// outermost installs and restores the handlers, so a signal between two runs
// is kept and the process's own handlers come back at the end.
int gMelyseg = 0;

}  // namespace

TJelzesKezeles::TJelzesKezeles(std::chrono::steady_clock::time_point hatarido) {
  gLejart = 0;
  gHatarido = hatarido;
  if (gMelyseg++ == 0) {
    gLeallitas = 0;
    JelzesekTelepitese(LeallitasKezelo, IdozitoKezelo);
  }
  if (hatarido != std::chrono::steady_clock::time_point::max()) {
    auto hatra = std::chrono::duration_cast<std::chrono::microseconds>(hatarido - std::chrono::steady_clock::now());
    // Repeats, so that a read started after the first alarm is also ended.
    IdozitoInditasa(std::max(hatra, std::chrono::microseconds(1)), std::chrono::milliseconds(200));
  }
}

TJelzesKezeles::~TJelzesKezeles() {
  IdozitoLeallitasa();
  gLejart = 0;
  gHatarido = std::chrono::steady_clock::time_point::max();
  if (--gMelyseg > 0) return;
  JelzesekVisszaallitasa();
}

bool TJelzesKezeles::LeallitasKerve() { return gLeallitas != 0; }

bool TJelzesKezeles::Megszakitando() {
  // Asking the clock too gives the answer even when no alarm has been delivered yet.
  return gLeallitas != 0 || gLejart != 0 || std::chrono::steady_clock::now() >= gHatarido;
}
