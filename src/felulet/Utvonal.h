#pragma once
// File paths as texts and as std::filesystem::path, the same on every
// system: a path text is the file system's own bytes on POSIX and UTF-8 on
// Windows (where std::filesystem would read a narrow text in the ANSI code
// page), and both '/' and '\' separate folders there, after an optional
// drive ("C:") or server ("\\server\share").
#include <filesystem>
#include <string>
#include <string_view>

std::filesystem::path Utvonal(std::string_view szoveg);
std::string UtvonalSzoveg(const std::filesystem::path& p);

// The position of the last folder separator (or of a drive's ':'), npos when
// there is none.
size_t UtolsoElvalaszto(std::string_view utvonal);
// Whether a folder separator ends the text.
bool ElvalasztoraVegzodik(std::string_view utvonal);
// A file named relative to mappa (a folder text, ending in a separator or
// empty); a name that is absolute, or has a root or a drive of its own,
// stays as it is.
std::string UtvonalHozza(const std::string& mappa, const std::string& nev);

// The file that takes any output and gives no input.
const char* NullEszkoz();
