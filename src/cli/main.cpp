#include <cstdio>

int main(int argc, char** argv) {
  (void)argv;
  if (argc < 2) {
    std::fprintf(stderr, "Használat: brevio-cli PROJEKT.txt\n");
    return 2;
  }
  return 0;
}
