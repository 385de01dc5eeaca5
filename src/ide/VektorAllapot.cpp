#include "ide/VektorAllapot.h"

#if defined(__x86_64__)
namespace {
const bool kAvx = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx") != 0;
}();
}  // namespace

// vzeroupper leaves the low halves (all that SSE code uses) as they are.
void VektorAllapotTisztitas() {
  if (kAvx) asm volatile("vzeroupper");
}
#else
void VektorAllapotTisztitas() {}
#endif
