/*
 * Opens files by descriptor, checks their type on the open descriptor, and then returns a stdio
 * stream or reads the contents into a string. RendesMegnyitas serves the two functions that accept
 * regular files only; KimenetMegnyitas opens for itself because it also lets devices and pipes
 * through. Failed opens leave their reason in errno, which RendesFajlBeolvasas translates into a
 * TBeolvasas value.
 */
#include "felulet/RendesFajl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Opens without blocking and keeps the descriptor only for a regular file.
int RendesMegnyitas(const std::string& utvonal, int jelzok) {
  // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before its type could
  // be checked.
  int fd = ::open(utvonal.c_str(), jelzok | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    int hiba = (S_ISDIR(st.st_mode)) ? EISDIR : EINVAL;
    ::close(fd);
    // Set after close, which may itself change errno.
    errno = hiba;
    return -1;
  }
  // Reads and writes of the regular file block as usual from now on.
  int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

}  // namespace

std::FILE* RendesFajlMegnyitas(const std::string& utvonal, const char* mod) {
  int jelzok = 0;
  bool csonkitas = false;
  const std::string m = mod;
  if (m == "rb") jelzok = O_RDONLY;
  else if (m == "wb") { jelzok = O_WRONLY | O_CREAT; csonkitas = true; }
  else if (m == "ab") jelzok = O_WRONLY | O_CREAT | O_APPEND;
  else if (m == "r+b") jelzok = O_RDWR;
  else if (m == "w+b") { jelzok = O_RDWR | O_CREAT; csonkitas = true; }
  else {
    errno = EINVAL;
    return nullptr;
  }
  int fd = RendesMegnyitas(utvonal, jelzok);
  if (fd < 0) return nullptr;
  // Truncation waits until the type check has passed; O_TRUNC in the open call would act before
  // it.
  if (csonkitas && ::ftruncate(fd, 0) != 0) {
    int hiba = errno;
    ::close(fd);
    errno = hiba;
    return nullptr;
  }
  // On success the stream owns the descriptor, and fclose closes both. With a "w" mode, fdopen
  // itself does not truncate.
  std::FILE* f = ::fdopen(fd, mod);
  if (!f) {
    int hiba = errno;
    ::close(fd);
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
  int fd = ::open(utvonal.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | (m == "ab" ? O_APPEND : 0), 0666);
  if (fd < 0) return nullptr;
  struct stat st {};
  bool jo = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  // Only a regular file is truncated; a device or pipe has no contents to cut and is used as it
  // is.
  if (jo && m == "wb" && S_ISREG(st.st_mode)) jo = ::ftruncate(fd, 0) == 0;
  int fl = jo ? ::fcntl(fd, F_GETFL) : -1;
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  std::FILE* f = jo ? ::fdopen(fd, mod) : nullptr;
  if (!f) {
    int hiba = errno;
    ::close(fd);
    errno = hiba;
  }
  return f;
}

TBeolvasas RendesFajlBeolvasas(const std::string& utvonal, int64_t maxBajt, std::string& tartalom,
                               bool csakEleje) {
  tartalom.clear();
  int fd = RendesMegnyitas(utvonal, O_RDONLY);
  // EINVAL is what a FIFO or device gives; a folder sets EISDIR and so counts as NemNyithato, like
  // a missing file.
  if (fd < 0) return errno == EINVAL ? TBeolvasas::NemRendes : TBeolvasas::NemNyithato;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return TBeolvasas::OlvasasiHiba;
  }
  if (st.st_size > maxBajt && !csakEleje) {
    ::close(fd);
    return TBeolvasas::TulNagy;
  }
  tartalom.reserve(static_cast<size_t>(std::min<int64_t>(st.st_size, maxBajt)));
  char blokk[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, blokk, sizeof blokk);
    // A signal interrupted the read before any data arrived, so it is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      tartalom.clear();
      return TBeolvasas::OlvasasiHiba;
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (static_cast<int64_t>(tartalom.size()) + n > maxBajt) {
      if (csakEleje) {
        // Takes only what still fits: with a limit of 112 and a first block of 200 bytes, 112 are
        // kept. A file of exactly maxBajt bytes does not get here.
        tartalom.append(blokk, static_cast<size_t>(maxBajt - static_cast<int64_t>(tartalom.size())));
        break;
      }
      ::close(fd);
      tartalom.clear();
      return TBeolvasas::TulNagy;
    }
    tartalom.append(blokk, static_cast<size_t>(n));
  }
  ::close(fd);
  return TBeolvasas::Rendben;
}
