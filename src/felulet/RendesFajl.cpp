/*
 * Opens files as descriptors first, so that their kind can be checked before a stream is made or
 * anything is truncated. Windows and POSIX each supply helpers with the same names, and the
 * functions after them build on these. RendesFajlMegnyitas and RendesFajlBeolvasas accept regular
 * files only; KimenetMegnyitas and OlvasasNemVarva also take devices and pipes, but no folders.
 * Opening errors travel in errno, so cleanup must not disturb it before the caller has read it.
 */
#include "felulet/RendesFajl.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#include "felulet/WindowsApi.h"

#include "felulet/Utvonal.h"
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
using TOlvasott = int;
int Olvasas(int fd, char* p, size_t n) { return ::_read(fd, p, static_cast<unsigned>(n)); }
int Lezaras(int fd) { return ::_close(fd); }
int64_t Meret(int fd) {
  struct _stat64 st {};
  // A result of -1 means the size could not be found; RendesFajlBeolvasas treats it as a read
  // error.
  return ::_fstat64(fd, &st) == 0 ? st.st_size : -1;
}

bool Lemez(int fd) { return GetFileType(reinterpret_cast<HANDLE>(::_get_osfhandle(fd))) == FILE_TYPE_DISK; }

bool MappaE(const std::string& utvonal) {
  const DWORD a = GetFileAttributesW(Utvonal(utvonal).c_str());
  // The value for a failed query has every bit set, so without the first test a missing path would
  // pass for a folder.
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int Nyitas(const std::string& utvonal, int jelzok) {
  int fd = -1;
  // Binary mode keeps CR LF bytes unchanged, child processes do not inherit the descriptor, and
  // other programs may keep the file open meanwhile.
  if (::_wsopen_s(&fd, Utvonal(utvonal).c_str(), jelzok | _O_BINARY | _O_NOINHERIT, _SH_DENYNO,
                  _S_IREAD | _S_IWRITE) != 0)
    return -1;
  return fd;
}

// Keeps the descriptor only for a file on a disk (not a console, NUL or a pipe).
int RendesMegnyitas(const std::string& utvonal, int jelzok) {
  // Asked before opening, because the C runtime reports a folder as a plain access error, not as
  // EISDIR.
  if (MappaE(utvonal)) {
    errno = EISDIR;
    return -1;
  }
  const int fd = Nyitas(utvonal, jelzok);
  if (fd < 0) return -1;
  if (!Lemez(fd)) {
    ::_close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

bool Csonkitas(int fd) { return ::_chsize_s(fd, 0) == 0; }

constexpr int kOlvas = _O_RDONLY, kIr = _O_WRONLY, kIrOlvas = _O_RDWR, kLetrehoz = _O_CREAT, kHozzafuz = _O_APPEND;

std::FILE* Adatfolyam(int fd, const char* mod) { return ::_fdopen(fd, mod); }

bool Azonossag(HANDLE h, TFajlAzonossag& a) {
  BY_HANDLE_FILE_INFORMATION i {};
  // A process without a console can have a null standard handle, so both invalid forms are
  // refused.
  if (h == INVALID_HANDLE_VALUE || h == nullptr || !GetFileInformationByHandle(h, &i)) return false;
  a.Eszkoz = i.dwVolumeSerialNumber;
  // Joins the two halves of the file index: high 1 and low 5 give 0x100000005.
  a.Sorszam = (static_cast<uint64_t>(i.nFileIndexHigh) << 32) | i.nFileIndexLow;
  a.Fajta = (i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? TFajlFajta::Mappa
            : GetFileType(h) == FILE_TYPE_DISK           ? TFajlFajta::Rendes
                                                         : TFajlFajta::Egyeb;
  return true;
}
#else
using TOlvasott = ssize_t;
ssize_t Olvasas(int fd, char* p, size_t n) { return ::read(fd, p, n); }
int Lezaras(int fd) { return ::close(fd); }
int64_t Meret(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

// Opens without blocking and keeps the descriptor only for a regular file.
int RendesMegnyitas(const std::string& utvonal, int jelzok) {
  int fd = ::open(utvonal.c_str(), jelzok | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // st starts zeroed, so a failed fstat is not taken for a folder and gives EINVAL. The code is
    // kept aside because close may change errno.
    int hiba = (S_ISDIR(st.st_mode)) ? EISDIR : EINVAL;
    ::close(fd);
    errno = hiba;
    return -1;
  }
  // Reads and writes of the regular file block as usual from now on.
  int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

bool Csonkitas(int fd) { return ::ftruncate(fd, 0) == 0; }

constexpr int kOlvas = O_RDONLY, kIr = O_WRONLY, kIrOlvas = O_RDWR, kLetrehoz = O_CREAT, kHozzafuz = O_APPEND;

std::FILE* Adatfolyam(int fd, const char* mod) { return ::fdopen(fd, mod); }

// Pipes and sockets share one kind, Cso; a terminal or another device becomes Egyeb.
TFajlAzonossag Azonossag(const struct stat& s) {
  TFajlAzonossag a;
  a.Eszkoz = static_cast<uint64_t>(s.st_dev);
  a.Sorszam = static_cast<uint64_t>(s.st_ino);
  a.Fajta = S_ISREG(s.st_mode)                          ? TFajlFajta::Rendes
            : S_ISDIR(s.st_mode)                        ? TFajlFajta::Mappa
            : S_ISFIFO(s.st_mode) || S_ISSOCK(s.st_mode) ? TFajlFajta::Cso
                                                        : TFajlFajta::Egyeb;
  return a;
}
#endif

}  // namespace

std::FILE* RendesFajlMegnyitas(const std::string& utvonal, const char* mod) {
  int jelzok = 0;
  // Truncation is kept out of the open flags and done only after RendesMegnyitas has accepted the
  // file, so a refused target is never emptied.
  bool csonkitas = false;
  // The mode must match exactly: "w" or "rb+" is refused with EINVAL.
  const std::string m = mod;
  if (m == "rb") jelzok = kOlvas;
  else if (m == "wb") { jelzok = kIr | kLetrehoz; csonkitas = true; }
  else if (m == "ab") jelzok = kIr | kLetrehoz | kHozzafuz;
  else if (m == "r+b") jelzok = kIrOlvas;
  else if (m == "w+b") { jelzok = kIrOlvas | kLetrehoz; csonkitas = true; }
  else {
    errno = EINVAL;
    return nullptr;
  }
  int fd = RendesMegnyitas(utvonal, jelzok);
  if (fd < 0) return nullptr;
  if (csonkitas && !Csonkitas(fd)) {
    int hiba = errno;
    Lezaras(fd);
    errno = hiba;
    return nullptr;
  }
  // From here the stream owns the descriptor, and fclose closes both. Only when no stream could be
  // made is the descriptor closed here.
  std::FILE* f = Adatfolyam(fd, mod);
  if (!f) {
    int hiba = errno;
    Lezaras(fd);
    errno = hiba;
  }
  return f;
}

std::FILE* KimenetMegnyitas(const std::string& utvonal, const char* mod) {
  const std::string m = mod;
  if (m != "wb" && m != "ab") {
    errno = EINVAL;
    return nullptr;
  }
#ifdef _WIN32
  if (MappaE(utvonal)) {
    errno = EISDIR;
    return nullptr;
  }
  const int fd = Nyitas(utvonal, _O_WRONLY | _O_CREAT | (m == "ab" ? _O_APPEND : 0));
  if (fd < 0) return nullptr;
  bool jo = true;
  // A console or a pipe has no content to cut, so it is accepted as it is; only a disk file is
  // emptied.
  if (m == "wb" && Lemez(fd)) jo = Csonkitas(fd);
#else
  // With O_NONBLOCK, opening a FIFO that has no reader fails at once and does not wait for one.
  int fd = ::open(utvonal.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | (m == "ab" ? O_APPEND : 0), 0666);
  if (fd < 0) return nullptr;
  struct stat st {};
  bool jo = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  // Devices and pipes skip the truncation, which would fail on them and turn a usable output into
  // an error.
  if (jo && m == "wb" && S_ISREG(st.st_mode)) jo = Csonkitas(fd);
  int fl = jo ? ::fcntl(fd, F_GETFL) : -1;
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
#endif
  std::FILE* f = jo ? Adatfolyam(fd, mod) : nullptr;
  if (!f) {
    int hiba = errno;
    Lezaras(fd);
    errno = hiba;
  }
  return f;
}

// A null result with mappa true means a folder; with mappa false it stands for any other failure.
std::FILE* OlvasasNemVarva(const std::string& utvonal, bool& mappa) {
  mappa = false;
#ifdef _WIN32
  if (MappaE(utvonal)) {
    mappa = true;
    return nullptr;
  }
  const int fd = Nyitas(utvonal, _O_RDONLY);
  if (fd < 0) return nullptr;
#else
  // O_NONBLOCK: a FIFO opens at once, without waiting for a writer.
  int fd = ::open(utvonal.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    mappa = S_ISDIR(st.st_mode);
    ::close(fd);
    return nullptr;
  }
  // Reads wait as usual (a blocked one ends at the time limit or a signal).
  int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
#endif
  std::FILE* f = Adatfolyam(fd, "rb");
  if (!f) Lezaras(fd);
  return f;
}

int64_t NyitottFajlMerete(std::FILE* f) {
#ifdef _WIN32
  return Meret(::_fileno(f));
#else
  return Meret(fileno(f));
#endif
}

bool FajlAzonossag(const std::string& utvonal, TFajlAzonossag& a) {
#ifdef _WIN32
  // No access rights are requested, which is enough to query the identity and works on files that
  // may not be read. The backup flag is what lets a folder be opened.
  HANDLE h = CreateFileW(Utvonal(utvonal).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const bool jo = Azonossag(h, a);
  CloseHandle(h);
  return jo;
#else
  struct stat s {};
  // stat follows symbolic links, so a link and its target give the same identity.
  if (::stat(utvonal.c_str(), &s) != 0) return false;
  a = Azonossag(s);
  return true;
#endif
}

bool SzabvanyosAzonossag(int fd, TFajlAzonossag& a) {
#ifdef _WIN32
  // Any number other than 2 means standard output here. The handle belongs to the process and is
  // not closed.
  return Azonossag(GetStdHandle(fd == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE), a);
#else
  struct stat s {};
  if (::fstat(fd, &s) != 0) return false;
  a = Azonossag(s);
  return true;
#endif
}

TBeolvasas RendesFajlBeolvasas(const std::string& utvonal, int64_t maxBajt, std::string& tartalom,
                               bool csakEleje) {
  tartalom.clear();
  int fd = RendesMegnyitas(utvonal, kOlvas);
  // errno must be read before any other call. EINVAL is how RendesMegnyitas marks a file of the
  // wrong kind; a folder gives EISDIR and so counts as NemNyithato.
  if (fd < 0) return errno == EINVAL ? TBeolvasas::NemRendes : TBeolvasas::NemNyithato;
  const int64_t meret = Meret(fd);
  if (meret < 0) {
    Lezaras(fd);
    return TBeolvasas::OlvasasiHiba;
  }
  // Refuses by size before reading anything, unless the caller wants just the beginning.
  if (meret > maxBajt && !csakEleje) {
    Lezaras(fd);
    return TBeolvasas::TulNagy;
  }
  // Capped at the limit, so taking the beginning of a huge file does not reserve its whole size.
  tartalom.reserve(static_cast<size_t>(std::min<int64_t>(meret, maxBajt)));
  char blokk[1 << 16];
  for (;;) {
    const TOlvasott n = Olvasas(fd, blokk, sizeof blokk);
    // A signal interrupted the read before any data arrived; this is no error, so it is tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Lezaras(fd);
      // A partial text is thrown away, so tartalom has content only when the result is Rendben.
      tartalom.clear();
      return TBeolvasas::OlvasasiHiba;
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (static_cast<int64_t>(tartalom.size()) + n > maxBajt) {
      // With a limit of 112 and a first block of 500 bytes, 112 are appended and reading stops. A
      // file of exactly the limit does not get here: its sum equals maxBajt and the next read
      // returns 0.
      if (csakEleje) {
        tartalom.append(blokk, static_cast<size_t>(maxBajt - static_cast<int64_t>(tartalom.size())));
        break;
      }
      Lezaras(fd);
      tartalom.clear();
      return TBeolvasas::TulNagy;
    }
    tartalom.append(blokk, static_cast<size_t>(n));
  }
  Lezaras(fd);
  return TBeolvasas::Rendben;
}
