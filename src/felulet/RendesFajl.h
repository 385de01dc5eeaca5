#pragma once
// Opening files that a user or a program names: only regular files are
// opened. A FIFO, a device (/dev/zero, a terminal) or a socket would block
// or never end, so it is refused before anything is read, written or
// truncated; the open itself never waits for a writer or reader.
#include <cstdint>
#include <cstdio>
#include <string>

// (On Windows no FIFO blocks an open; a console, NUL or a pipe is what is not
// regular there. Paths are UTF-8 texts there, see felulet/Utvonal.h.)

// stdio-style open of a regular file; mod is one of "rb", "wb", "ab", "r+b",
// "w+b". Truncation ("w") happens only after the file proved regular. Null on
// failure with errno set (ENOENT for a missing file, EINVAL for a file that is
// not regular, EISDIR for a folder).
std::FILE* RendesFajlMegnyitas(const std::string& utvonal, const char* mod);

// An output the user names (the screen file, the debug log): any file but a
// folder, so /dev/stdout works, yet never waiting for a FIFO's reader (one
// without a reader fails at once). mod is "wb" or "ab"; only a regular file is
// truncated.
std::FILE* KimenetMegnyitas(const std::string& utvonal, const char* mod);

enum class TBeolvasas { Rendben, NemNyithato, NemRendes, TulNagy, OlvasasiHiba };

// Opens for reading any file but a folder, a FIFO without waiting for its
// writer (with none, the input is empty). Null on failure; mappa tells a
// folder.
std::FILE* OlvasasNemVarva(const std::string& utvonal, bool& mappa);

// The size of an open file in bytes; -1 when it cannot be told.
int64_t NyitottFajlMerete(std::FILE* f);

enum class TFajlFajta { Rendes, Mappa, Cso, Egyeb };  // Cso: a FIFO or a socket

// Which file a path names (links followed): equal for two paths of one file.
struct TFajlAzonossag {
  uint64_t Eszkoz = 0, Sorszam = 0;
  TFajlFajta Fajta = TFajlFajta::Egyeb;
  bool operator==(const TFajlAzonossag& o) const { return Eszkoz == o.Eszkoz && Sorszam == o.Sorszam; }
};
// False when the path names nothing that exists.
bool FajlAzonossag(const std::string& utvonal, TFajlAzonossag& a);
// The same for standard output (1) or standard error (2); false for a
// console or when it is closed.
bool SzabvanyosAzonossag(int fd, TFajlAzonossag& a);

// Reads a whole regular file of at most maxBajt bytes (a larger one is
// TulNagy); with csakEleje, the first maxBajt bytes of any regular file.
TBeolvasas RendesFajlBeolvasas(const std::string& utvonal, int64_t maxBajt, std::string& tartalom,
                               bool csakEleje = false);
