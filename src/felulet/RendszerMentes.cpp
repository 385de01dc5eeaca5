#include "felulet/RendszerMentes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "felulet/Utvonal.h"

#ifdef _WIN32
#include <io.h>
#include <share.h>
#include "felulet/WindowsApi.h"
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

#ifdef _WIN32
TMentesCel MentesCel(const std::string& cel) {
  const DWORD a = GetFileAttributesW(Utvonal(cel).c_str());
  if (a == INVALID_FILE_ATTRIBUTES) return TMentesCel::Nincs;
  if (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE)) return TMentesCel::Tilos;
  return TMentesCel::Irhato;
}

std::FILE* KizarolagosLetrehozas(const std::string& utvonal, bool& letezik) {
  int fd = -1;
  letezik = false;
  if (::_wsopen_s(&fd, Utvonal(utvonal).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _SH_DENYNO, _S_IREAD | _S_IWRITE) != 0) {
    letezik = errno == EEXIST;
    return nullptr;
  }
  std::FILE* f = ::_fdopen(fd, "wb");
  if (!f) ::_close(fd);
  return f;
}

bool MentesLezarasa(std::FILE* f, const std::string&) {
  // The replaced file's attributes and rights come with ReplaceFileW.
  bool jo = std::fflush(f) == 0 && FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(f))));
  if (std::fclose(f) != 0) jo = false;
  return jo;
}

bool IdeiglenesMappa(const std::string& elotag, std::string& mappa) {
  std::error_code ec;
  const fs::path tmp = fs::temp_directory_path(ec);
  if (ec) return false;
  std::random_device rd;
  for (int proba = 0; proba < 32; ++proba) {
    char utotag[16];
    std::snprintf(utotag, sizeof utotag, "%06x", static_cast<unsigned>(rd()) & 0xFFFFFF);
    const fs::path p = tmp / Utvonal(elotag + utotag);
    // Fails on an existing name: the folder is ours alone.
    if (CreateDirectoryW(p.c_str(), nullptr)) {
      mappa = UtvonalSzoveg(p);
      return true;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

bool MentesCsere(const std::string& ideiglenes, const std::string& cel) {
  const fs::path uj = Utvonal(ideiglenes), regi = Utvonal(cel);
  if (GetFileAttributesW(regi.c_str()) != INVALID_FILE_ATTRIBUTES &&
      ReplaceFileW(regi.c_str(), uj.c_str(), nullptr, REPLACEFILE_WRITE_THROUGH, nullptr, nullptr))
    return true;
  // No target yet (or one that ReplaceFileW cannot take, as on some network
  // drives): a move that replaces it, written through.
  return MoveFileExW(uj.c_str(), regi.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
#else
TMentesCel MentesCel(const std::string& cel) {
  struct stat st {};
  if (::stat(cel.c_str(), &st) != 0) return TMentesCel::Nincs;
  // Only a regular file is replaced; a read-only one stays (the mode bits
  // count also for a user whom access() would let through).
  if (!S_ISREG(st.st_mode)) return TMentesCel::Tilos;
  if (::access(cel.c_str(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return TMentesCel::Tilos;
  return TMentesCel::Irhato;
}

std::FILE* KizarolagosLetrehozas(const std::string& utvonal, bool& letezik) {
  letezik = false;
  const int fd = ::open(utvonal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    letezik = errno == EEXIST;
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) ::close(fd);
  return f;
}

bool MentesLezarasa(std::FILE* f, const std::string& cel) {
  bool jo = std::fflush(f) == 0 && !std::ferror(f);
  const int fd = fileno(f);
  struct stat st {};
  if (jo && ::stat(cel.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    // The old file's owner (where allowed) and permissions.
    // A user who may not give a file away keeps it as their own.
    const int atadas = ::fchown(fd, st.st_uid, st.st_gid);
    (void)atadas;
    if (::fchmod(fd, st.st_mode & 07777) != 0) jo = false;
  }
  if (jo && ::fsync(fd) != 0) jo = false;
  if (std::fclose(f) != 0) jo = false;
  return jo;
}

bool IdeiglenesMappa(const std::string& elotag, std::string& mappa) {
  std::error_code ec;
  std::string minta = (fs::temp_directory_path(ec) / (elotag + "XXXXXX")).string();
  if (ec || !mkdtemp(minta.data())) return false;
  mappa = minta;
  return true;
}

bool MentesCsere(const std::string& ideiglenes, const std::string& cel) {
  std::error_code ec;
  fs::rename(ideiglenes, cel, ec);
  if (ec) return false;
  // The rename itself reaches the disk with the folder.
  const std::string mappa = fs::path(cel).parent_path().string();
  const int dfd = ::open(mappa.empty() ? "." : mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}
#endif
