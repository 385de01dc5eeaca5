#pragma once
// Text files in code page 1250: reading a whole file as lines, converting
// between UTF-8 and code page 1250, and writing a file so that the previous
// version is replaced only once the new one is complete.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "felulet/RendesFajl.h"

// Largest project or text file read whole (a sane bound; a real project is
// a few kilobytes).
inline constexpr int64_t kMaxBeolvasottFajl = int64_t(32) << 20;

// Reads the file and splits it into lines at CR LF and at LF; a final line
// without a line end is kept, trailing spaces are kept, a lone CR stays in its
// line. The lines are the file's bytes (code page 1250). False when the file
// cannot be opened or read (a folder, missing permission, an I/O error), is
// no regular file or is larger than kMaxBeolvasottFajl; eredmeny, when given,
// tells which.
bool FajlSorokOlvasasa(const std::string& utvonal, std::vector<std::string>& sorok,
                       TBeolvasas* eredmeny = nullptr);

// Code page 1250 byte of a code point. A code point up to 255 that code page
// 1250 lacks (such as Õ U+00D5) is written as its own value, which is its
// internal code: the internal codes give Õ and Ő the same byte 213, so Õ reads
// back as Ő, the letter it stands for in the language. Anything else has no
// byte and becomes '?'; callers that must refuse such characters check first.
char Cp1250Bajt(char32_t c);
std::string Utf8ToCp1250(std::string_view utf8);

// Writes a file through a temporary file in the same folder, renamed over the
// target by Befejezes. Until then the target is untouched; a writer that is
// destroyed without a successful Befejezes removes its temporary file. The
// temporary file is created exclusively under a fresh name ("." + target name
// + "." + 8 hex digits + ".tmp"); left-overs of that pattern (from a save that
// was killed) are removed by the next successful save. A target that exists
// but is read-only is refused, the saved file keeps the target's permissions
// and owner, and it reaches the disk (fsync) before it replaces the target.
class TBiztonsagosIras {
 public:
  explicit TBiztonsagosIras(std::string utvonal);
  ~TBiztonsagosIras();
  TBiztonsagosIras(const TBiztonsagosIras&) = delete;
  TBiztonsagosIras& operator=(const TBiztonsagosIras&) = delete;

  // Creates the temporary file; false when it cannot be created, or the
  // target is a folder, not a regular file, or read-only.
  bool Megnyitas();
  void Iras(std::string_view bajtok);
  // The bytes followed by CR LF.
  void SorIras(std::string_view bajtok);
  // Writes out what is buffered, closes the temporary file and renames it
  // over the target (keeping the old file's permissions). False on any
  // failure since Megnyitas; the temporary file is then removed.
  bool Befejezes();
  // Gives up: the temporary file is removed, the target stays as it was.
  void Elvetes();

  const std::string& IdeiglenesNev() const { return ideiglenes_; }

 private:
  bool Kiurites();
  // Removes the temporary files of earlier saves of the same target.
  void RegiIdeiglenesekTorlese() const;

  std::string cel_;
  std::string ideiglenes_;
  std::string puffer_;
  std::FILE* f_ = nullptr;
  bool hiba_ = false;
};

// Writes the lines, each followed by CR LF, through TBiztonsagosIras.
bool SorokIrasa(const std::string& utvonal, const std::vector<std::string>& sorok);
