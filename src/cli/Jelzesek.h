#pragma once
// Signals during a run of brevio-cli: SIGINT and SIGTERM ask the run to stop
// as "Futás leállítása" does (files closed and flushed, exit 3); the time
// limit arms SIGALRM so that a read blocked on standard input ends too. A
// write past a file size limit (SIGXFSZ) is an ordinary write error.
#include <chrono>

class TJelzesKezeles {
 public:
  // Installs the handlers (without SA_RESTART, so a blocked read returns);
  // hatarido is the time limit, time_point::max() for none. One may live
  // inside another (a batch around its runs): the inner one sets the time
  // limit, a stop asked for stays asked for until the outermost ends.
  explicit TJelzesKezeles(std::chrono::steady_clock::time_point hatarido);
  // Restores the previous handlers and disarms the timer.
  ~TJelzesKezeles();
  TJelzesKezeles(const TJelzesKezeles&) = delete;
  TJelzesKezeles& operator=(const TJelzesKezeles&) = delete;

  // A stop was asked for by SIGINT or SIGTERM.
  static bool LeallitasKerve();
  // A stop was asked for, or the time limit passed.
  static bool Megszakitando();
};
