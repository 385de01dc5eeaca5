#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/Parancssor.h"

int main(int argc, char** argv) {
  try {
    return CliFo(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
  } catch (const std::bad_alloc&) {
    // Whatever the command had, the reason is said, not an abort.
    std::fflush(stdout);
    std::fputs("Hiba: Nincs elég memória a parancs végrehajtásához!\n", stderr);
    return kKilepesFutasiHiba;
  }
}
