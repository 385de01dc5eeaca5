#pragma once
// File variables: a variable of type "Szövegfájl" or of a typed-file type.
// The variable owns the platform file handle; its value is the file record
// (TSzovFajlAdat, TTipFajlAdat). Every operation clears the record's FHiba
// first and leaves its error text there; callers take FHiba as the
// statement's run-time error.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adat/Valtozo.h"

// Index of a mode text ("I", "o", "I+" ... without regard to case); fnymNone
// for the empty text and every other text.
TFajlNyitasiMod NyitasiModIndex(std::string_view st);

class TSzovFajlValtozo;

class TFajlValtozo : public TValtozo {
 public:
  using TValtozo::TValtozo;
  ~TFajlValtozo() override;

  virtual void Nyitas(std::string_view fspec, TFajlNyitasiMod nym) = 0;
  // Closes the file; closing a file that is not open is a failure, as the
  // platform's close is.
  virtual void Zaras();
  virtual bool FajlVege() = 0;
  // This variable as a text file, else null: a virtual call instead of a
  // dynamic_cast in the statements that run once per line.
  virtual TSzovFajlValtozo* SzovegFajl() { return nullptr; }

  // The value's file record (the value is always a TFajlAdat).
  TFajlRek* FajlRek() const;
  bool Nyitott() const { return fajl_ != nullptr; }

  // Folder against which a relative file name is opened (with trailing
  // '/'); empty: the process's current folder. The NYIT statement sets it.
  std::string AlapMappa;

  // A file parameter during a call stands for the caller's file variable
  // (not owned): the file operations go to Cel(), and the value seen through
  // Ertek() is the caller's file record. Null: the variable is itself.
  void KulsoFajlBeallit(TFajlValtozo* cel);
  TFajlValtozo* KulsoFajl() const { return kulsoFajl_; }
  // The variable that holds the file: the end of the parameter chain.
  TFajlValtozo* Cel();

 protected:
  // Opens the platform file (UTF-8 path of fspec under AlapMappa) with the
  // stdio mode; a folder is refused. Any open handle is closed first.
  bool PlatformNyitas(std::string_view fspec, const char* mod);
  // Clears FHiba; sets it and gives false when the file is not open.
  bool NyitottEll(std::string_view uzenet);
  void Hiba(std::string uzenet);
  std::FILE* fajl_ = nullptr;

 private:
  TFajlValtozo* kulsoFajl_ = nullptr;
};

class TSzovFajlValtozo : public TFajlValtozo {
 public:
  // A variable of declared type "Szövegfájl" with a fresh file record.
  TSzovFajlValtozo(const TDeklaraciok& p, std::string azon);
  // Text files allow I, O and A only.
  void Nyitas(std::string_view fspec, TFajlNyitasiMod nym) override;
  void Zaras() override;
  // Mode I: no byte left; the write modes are always at the end.
  bool FajlVege() override;
  TSzovFajlValtozo* SzovegFajl() override { return this; }

  // Reads one value of Hova's type (1, 2, 3, 5, 10) by the text-file rules:
  // line mode (Soremeles) consumes the rest of the line, stream mode stops
  // right after the value.
  void FBe(TAdat* Hova, bool Soremeles);
  // Writes an internal-coded text in code page 1250 (in UTF-8 with
  // Utf8Iras), then CR LF when Soremeles.
  void FKi(std::string_view Sor, bool Soremeles);

  // The project's encoding for the files the program writes; the NYIT
  // statement sets it. A file opened for reading is read in its own encoding.
  bool Utf8Iras = false;
  // The hint for an invalid character (code kod) met in the file being read,
  // when the file looks like another encoding than it was read in; else empty.
  std::string KodolasiTipp(int kod) const;

 private:
  // Byte k ahead of the read position, -1 at the end of the file. Inline for
  // the buffered case: it runs several times per character read.
  int Nez(size_t k = 0) { return olvPoz_ + k < puffer_.size() ? puffer_[olvPoz_ + k] : Toltes(k); }
  // Nez past the buffered bytes: reads on from the file.
  int Toltes(size_t k);
  void Lep(size_t n) { olvPoz_ += n; }
  // Bytes of a line end at the read position: 2 for CR LF, 1 for LF, else 0.
  int SorVegHossz();
  // Consumes one character (not a line end) as an internal code; -1 and the
  // error set when it is not an accepted character.
  int Karakter();
  bool Olvasando();

  // One more character of the current line; false (and the error set) past
  // the longest line a text file may have.
  bool SorbanLep(size_t bajtDb = 1);
  // The encoding of the file opened for reading (read once at the opening).
  void KodolasFelismeres();

  std::vector<unsigned char> puffer_;
  size_t olvPoz_ = 0;
  bool ioHiba_ = false;
  int64_t fogyasztott_ = 0;  // characters consumed by the read in progress
  int64_t sorKar_ = 0;       // characters read of the current line
  bool utf8_ = false;        // the file being read is UTF-8
  bool tobbBajtos_ = false;  // it holds valid multi-byte UTF-8 sequences
  bool bom_ = false;         // it starts with the UTF-8 mark
};

// The longest line of a text file that a program may read; a longer one is a
// run-time error (a file without line ends would otherwise be one endless
// line).
inline constexpr int64_t kMaxSzovegSor = int64_t(1) << 20;

class TTipFajlValtozo : public TFajlValtozo {
 public:
  // Elemtipus is named azon + "_TIPUS" and described by elemtipusSt.
  TTipFajlValtozo(const TDeklaraciok& p, std::string azon, std::string_view megadottTipusLeiras,
                  std::string_view elemtipusSt);
  void Nyitas(std::string_view fspec, TFajlNyitasiMod nym) override;
  // The next record is at or beyond the end of the file.
  bool FajlVege() override;
  // Record count of the open file; not open: FHiba set and -1.
  int FajlMeret();
  // Index of the next record (0 = the first); not open: FHiba set and -1.
  int Pozicio();
  void Pozicional(int Poz);
  // One record of bajtdb bytes into Hova / from Honnan's byte image.
  void FBe(TAdat* Hova, int bajtdb);
  void FKi(const TAdat* Honnan, int bajtdb);

  std::unique_ptr<TTipus> Elemtipus;

 private:
  int RekordHossz() const { return Elemtipus ? Elemtipus->Helyigeny : 0; }
  // Size of the open file in bytes; -1 on failure, -2 when writing out the
  // buffered records failed.
  int64_t BajtMeret();
  // The platform position := FajlMut records, before a read ('r') or a write ('w').
  bool Pozicioba(char muvelet);
  char utolsoMuvelet_ = 0;

  std::vector<uint8_t> atvitel_;  // the transfer buffer of one record
};
