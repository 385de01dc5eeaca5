#pragma once
// The system's part of a safe save (TBiztonsagosIras): an exclusive new
// file, the old file's permissions, the flush to the disk and the atomic
// replacement. POSIX: O_EXCL, fchown/fchmod, fsync, rename and the folder's
// fsync. Windows: _O_EXCL, FlushFileBuffers, ReplaceFileW over an existing
// target (which keeps its attributes and access rights) or MoveFileExW,
// both writing through. Paths are texts as in felulet/Utvonal.h.
#include <cstdio>
#include <string>

enum class TMentesCel { Nincs, Irhato, Tilos };

// What the target is: missing, a regular file that may be replaced, or
// something not to replace (not a regular file, read-only even for a user
// whom the system would let write).
TMentesCel MentesCel(const std::string& cel);

// Creates the file, never taking over an existing one; null on failure,
// letezik tells a name clash.
std::FILE* KizarolagosLetrehozas(const std::string& utvonal, bool& letezik);

// Gives f the permissions (and, where allowed, the owner) of cel when that
// is a regular file, flushes it to the disk and closes it; false on any
// failure (f is closed all the same).
bool MentesLezarasa(std::FILE* f, const std::string& cel);

// A new folder of this user's own in the temporary folder, named elotag and
// six random characters (mkdtemp); false when none can be made.
bool IdeiglenesMappa(const std::string& elotag, std::string& mappa);

// Puts ideiglenes in cel's place in one step, on the disk when it returns.
bool MentesCsere(const std::string& ideiglenes, const std::string& cel);
