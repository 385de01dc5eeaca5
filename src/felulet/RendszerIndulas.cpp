/*
 * Gives both systems one way to start a program: on Windows the arguments are rebuilt from the
 * process's wide command line and the console is switched over, elsewhere argv is copied and the
 * streams stay as they are.
 */
#include "felulet/RendszerIndulas.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include "felulet/WindowsApi.h"
// After windows.h, which it needs.
#include <shellapi.h>

std::vector<std::string> ProgramArgumentumok(int argc, char** argv) {
  int db = 0;
  LPWSTR* w = CommandLineToArgvW(GetCommandLineW(), &db);
  // The name in argv[0] is left out; with argc 0 the range is empty.
  if (!w) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> ki;
  for (int i = 1; i < db; ++i) {
    // With -1 the length counts the closing zero: "ab" gives n = 3 and a two-byte string.
    const int n = WideCharToMultiByte(CP_UTF8, 0, w[i], -1, nullptr, 0, nullptr, nullptr);
    std::string s(n > 0 ? static_cast<size_t>(n - 1) : 0, '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, w[i], -1, s.data(), n, nullptr, nullptr);
    ki.push_back(std::move(s));
  }
  LocalFree(w);
  return ki;
}

void SzabvanyosAdatfolyamok() {
  SetConsoleOutputCP(CP_UTF8);
  SetConsoleCP(CP_UTF8);
  ::_setmode(::_fileno(stdin), _O_BINARY);
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
}
#else
std::vector<std::string> ProgramArgumentumok(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void SzabvanyosAdatfolyamok() {}
#endif
