#include <cstdio>
#include <string>
#include <vector>

#include "cli/Parancssor.h"

int main(int argc, char** argv) {
  return CliFo(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
