#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/Parancssor.h"
#include "felulet/RendszerIndulas.h"

int main(int argc, char** argv) {
  SzabvanyosAdatfolyamok();
  try {
    return CliFo(ProgramArgumentumok(argc, argv), stdout, stderr);
  } catch (const std::bad_alloc&) {
    // Whatever the command had, the reason is said, not an abort.
    std::fflush(stdout);
    std::fputs("Hiba: Nincs elég memória a parancs végrehajtásához!\n", stderr);
    return kKilepesFutasiHiba;
  }
}
