#include "cli/Jelzesek.h"

#include <signal.h>
#include <sys/time.h>

#include <algorithm>

namespace {

volatile sig_atomic_t gLeallitas = 0;
volatile sig_atomic_t gLejart = 0;
std::chrono::steady_clock::time_point gHatarido = std::chrono::steady_clock::time_point::max();

extern "C" void LeallitasKezelo(int) { gLeallitas = 1; }
extern "C" void IdozitoKezelo(int) { gLejart = 1; }

struct sigaction gRegiInt, gRegiTerm, gRegiAlrm, gRegiXfsz;
// A batch holds one for all its runs, each run its own inside it: only the
// outermost installs and restores the handlers, so a signal between two runs
// is kept and the process's own handlers come back at the end.
int gMelyseg = 0;

void Beallit(int jel, void (*kezelo)(int), struct sigaction* regi) {
  struct sigaction sa {};
  sa.sa_handler = kezelo;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a blocked read returns with EINTR
  sigaction(jel, &sa, regi);
}

}  // namespace

TJelzesKezeles::TJelzesKezeles(std::chrono::steady_clock::time_point hatarido) {
  gLejart = 0;
  gHatarido = hatarido;
  if (gMelyseg++ == 0) {
    gLeallitas = 0;
    Beallit(SIGINT, LeallitasKezelo, &gRegiInt);
    Beallit(SIGTERM, LeallitasKezelo, &gRegiTerm);
    Beallit(SIGXFSZ, SIG_IGN, &gRegiXfsz);
    Beallit(SIGALRM, IdozitoKezelo, &gRegiAlrm);
  }
  if (hatarido != std::chrono::steady_clock::time_point::max()) {
    auto hatra = std::chrono::duration_cast<std::chrono::microseconds>(hatarido - std::chrono::steady_clock::now());
    long long us = std::max<long long>(hatra.count(), 1);
    itimerval t {};
    t.it_value.tv_sec = static_cast<time_t>(us / 1000000);
    t.it_value.tv_usec = static_cast<suseconds_t>(us % 1000000);
    // Repeats, so that a read started after the first alarm is also ended.
    t.it_interval.tv_usec = 200000;
    setitimer(ITIMER_REAL, &t, nullptr);
  }
}

TJelzesKezeles::~TJelzesKezeles() {
  itimerval t {};
  setitimer(ITIMER_REAL, &t, nullptr);
  gLejart = 0;
  gHatarido = std::chrono::steady_clock::time_point::max();
  if (--gMelyseg > 0) return;
  sigaction(SIGINT, &gRegiInt, nullptr);
  sigaction(SIGTERM, &gRegiTerm, nullptr);
  sigaction(SIGXFSZ, &gRegiXfsz, nullptr);
  sigaction(SIGALRM, &gRegiAlrm, nullptr);
}

bool TJelzesKezeles::LeallitasKerve() { return gLeallitas != 0; }

bool TJelzesKezeles::Megszakitando() {
  return gLeallitas != 0 || gLejart != 0 || std::chrono::steady_clock::now() >= gHatarido;
}
