#pragma once
// The process's stop request and a timer, by system. POSIX: SIGINT and
// SIGTERM, SIGALRM from setitimer, without SA_RESTART so that a blocked read
// returns (EINTR); a write past a file size limit (SIGXFSZ) is an ordinary
// write error. Windows: Ctrl+C, Ctrl+Break and closing the console, a timer
// queue timer; both cancel a read blocked on the installing thread.
// The handlers must only set flags (they may run in a signal or on another
// thread).
#include <chrono>

using TJelzesFgv = void (*)();

// Installs the handlers, keeping the previous ones.
void JelzesekTelepitese(TJelzesFgv leallitas, TJelzesFgv idozito);
// Puts the previous handlers back.
void JelzesekVisszaallitasa();
// The timer fires after elso, then every ismetles; a new start replaces it.
void IdozitoInditasa(std::chrono::microseconds elso, std::chrono::microseconds ismetles);
void IdozitoLeallitasa();

// While one lives, a write past a file size limit fails as a write error
// instead of ending the process.
class TFajlMeretJelzesNelkul {
 public:
  TFajlMeretJelzesNelkul();
  ~TFajlMeretJelzesNelkul();
  TFajlMeretJelzesNelkul(const TFajlMeretJelzesNelkul&) = delete;
  TFajlMeretJelzesNelkul& operator=(const TFajlMeretJelzesNelkul&) = delete;

 private:
  void (*regi_)(int) = nullptr;
};
