/*
 * Routes the system's stop and timer events to two plain callbacks kept in globals, because
 * neither a signal handler nor a Windows callback here carries an argument of its own. Installing
 * stores the callbacks and then hooks the handlers; restoring stops the timer, puts the earlier
 * handling back and only then clears the callbacks. The timer calls the second callback, so it is
 * of use only between the two.
 */
#include "felulet/RendszerJelzes.h"

#include <csignal>

#ifdef _WIN32
#include "felulet/WindowsApi.h"
#else
#include <signal.h>
#include <sys/time.h>
#endif

namespace {

// Each handler copies the pointer once before testing it, so a reset to null between the test and
// the call does no harm.
TJelzesFgv volatile gLeallitas = nullptr;
TJelzesFgv volatile gIdozito = nullptr;

#ifdef _WIN32
HANDLE gSzal = nullptr;  // the installing thread, whose blocked read a signal ends
HANDLE gIdozitoH = nullptr;

void OlvasasMegszakitasa() {
  if (gSzal) CancelSynchronousIo(gSzal);
}

BOOL WINAPI KonzolKezelo(DWORD esemeny) {
  // FALSE hands the event to the next handler in the chain.
  if (esemeny != CTRL_C_EVENT && esemeny != CTRL_BREAK_EVENT && esemeny != CTRL_CLOSE_EVENT) return FALSE;
  if (TJelzesFgv f = gLeallitas) f();
  OlvasasMegszakitasa();
  return TRUE;
}

VOID CALLBACK IdozitoKezelo(PVOID, BOOLEAN) {
  if (TJelzesFgv f = gIdozito) f();
  OlvasasMegszakitasa();
}
#else
struct sigaction gRegiInt, gRegiTerm, gRegiAlrm, gRegiXfsz;

extern "C" void LeallitasJel(int) {
  if (TJelzesFgv f = gLeallitas) f();
}
extern "C" void IdozitoJel(int) {
  if (TJelzesFgv f = gIdozito) f();
}

void Beallit(int jel, void (*kezelo)(int), struct sigaction* regi) {
  struct sigaction sa {};
  sa.sa_handler = kezelo;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a blocked read returns with EINTR
  sigaction(jel, &sa, regi);
}
#endif

}  // namespace

void JelzesekTelepitese(TJelzesFgv leallitas, TJelzesFgv idozito) {
  gLeallitas = leallitas;
  gIdozito = idozito;
#ifdef _WIN32
  // GetCurrentThread gives a pseudo handle that means whichever thread uses it; the handlers run
  // on other threads, so they need this real one.
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &gSzal, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  SetConsoleCtrlHandler(KonzolKezelo, TRUE);
#else
  Beallit(SIGINT, LeallitasJel, &gRegiInt);
  Beallit(SIGTERM, LeallitasJel, &gRegiTerm);
  Beallit(SIGXFSZ, SIG_IGN, &gRegiXfsz);
  Beallit(SIGALRM, IdozitoJel, &gRegiAlrm);
#endif
}

void JelzesekVisszaallitasa() {
  // The timer goes first: a SIGALRM arriving once its default action is back would end the
  // process.
  IdozitoLeallitasa();
#ifdef _WIN32
  SetConsoleCtrlHandler(KonzolKezelo, FALSE);
  if (gSzal) CloseHandle(gSzal);
  gSzal = nullptr;
#else
  sigaction(SIGINT, &gRegiInt, nullptr);
  sigaction(SIGTERM, &gRegiTerm, nullptr);
  sigaction(SIGXFSZ, &gRegiXfsz, nullptr);
  sigaction(SIGALRM, &gRegiAlrm, nullptr);
#endif
  gLeallitas = nullptr;
  gIdozito = nullptr;
}

void IdozitoInditasa(std::chrono::microseconds elso, std::chrono::microseconds ismetles) {
  // A first delay of zero would disarm setitimer instead of firing at once.
  const long long us = elso.count() < 1 ? 1 : elso.count();
#ifdef _WIN32
  IdozitoLeallitasa();
  // Rounds up, so 1500 µs becomes 2 ms and a period of 1 µs does not become 0, which would fire
  // only once.
  const auto ms = [](long long u) { return static_cast<DWORD>(u / 1000 + (u % 1000 != 0 ? 1 : 0)); };
  CreateTimerQueueTimer(&gIdozitoH, nullptr, IdozitoKezelo, nullptr, ms(us), ms(ismetles.count()),
                        WT_EXECUTEDEFAULT);
#else
  itimerval t {};
  // tv_usec must stay below a million: 1500000 µs is 1 s and 500000 µs.
  t.it_value.tv_sec = static_cast<time_t>(us / 1000000);
  t.it_value.tv_usec = static_cast<suseconds_t>(us % 1000000);
  t.it_interval.tv_sec = static_cast<time_t>(ismetles.count() / 1000000);
  t.it_interval.tv_usec = static_cast<suseconds_t>(ismetles.count() % 1000000);
  setitimer(ITIMER_REAL, &t, nullptr);
#endif
}

void IdozitoLeallitasa() {
#ifdef _WIN32
  // INVALID_HANDLE_VALUE: waits for a callback under way to end.
  if (gIdozitoH) DeleteTimerQueueTimer(nullptr, gIdozitoH, INVALID_HANDLE_VALUE);
  gIdozitoH = nullptr;
#else
  itimerval t {};
  setitimer(ITIMER_REAL, &t, nullptr);
#endif
}

TFajlMeretJelzesNelkul::TFajlMeretJelzesNelkul() {
#ifdef SIGXFSZ
  regi_ = std::signal(SIGXFSZ, SIG_IGN);
#endif
}

TFajlMeretJelzesNelkul::~TFajlMeretJelzesNelkul() {
#ifdef SIGXFSZ
  // After a failed signal() there is no earlier handler to put back.
  if (regi_ != SIG_ERR) std::signal(SIGXFSZ, regi_);
#endif
}
