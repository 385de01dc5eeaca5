/*
 * Carries out opening, reading, writing and closing for the file variables of a running program,
 * with text and typed files built on one common part. An open sets the mode FNyMod in the file
 * record, and later reads, writes and queries test it through NyitottEll, which also clears the
 * last error. Failures of the file are left as messages in FHiba, misuse by the caller goes to
 * Ejnye. Text input runs through a buffer: Nez looks ahead, Karakter decodes, SorbanLep consumes
 * and counts. Typed files use FajlMut as a record index, and Pozicioba brings the stream to it
 * before a transfer.
 */
#include "adat/FajlValtozo.h"

#include <array>
#include <cctype>
#include <cerrno>

#include "adat/TipusLeiras.h"
#include "felulet/Cp1250Fajl.h"
#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/RendesFajl.h"
#include "felulet/SzovegKodolas.h"
#include "felulet/Uzenetek.h"
#include "felulet/Utvonal.h"
#include "adat/Literal.h"

namespace {

// Code page 1250 byte -> internal code, or -1 when the character it stands
// for has no internal code (such as Š).
const std::array<int16_t, 256>& OlvasoTabla() {
  // Built once, at the first call. The entries are 16 bits wide so that -1 stays distinct from the
  // codes 0 to 255.
  static const std::array<int16_t, 256> t = [] {
    std::array<int16_t, 256> r{};
    for (int b = 0; b < 256; ++b) {
      auto k = BelsoKod(Cp1250ToUnicode(static_cast<unsigned char>(b)));
      r[b] = k ? static_cast<int16_t>(*k) : int16_t(-1);
    }
    return r;
  }();
  return t;
}

// Internal code -> code page 1250 byte.
const std::array<char, 256>& IroTabla() {
  static const std::array<char, 256> t = [] {
    std::array<char, 256> r{};
    for (int c = 0; c < 256; ++c) r[c] = Cp1250Bajt(MegjelenitoKod(static_cast<unsigned char>(c)));
    return r;
  }();
  return t;
}

// Tests the character alone, not its place: "1-2" is collected whole, and the conversion decides
// whether it is a number. The exponent letter and the decimal point count for reals only.
bool SzamKarakter(int c, bool valos) {
  if ((c >= '0' && c <= '9') || c == '+' || c == '-') return true;
  return valos && (c == '.' || c == 'E' || c == 'e');
}

// Takes an int, so the -1 that Nez gives at the end of the file is simply no separator.
bool Elvalaszto(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

const std::string& NemNyitott() {
  static const std::string s = B("A fájl nincs megnyitva!");
  return s;
}
const std::string& IOHiba() {
  static const std::string s = B("Fájl I/O hiba!");
  return s;
}

std::string NincsMegnyitva(const TFajlRek& r) { return B("A fájl (") + r.FajlSpec + B(") nincs megnyitva!"); }
std::string NemOlvashato(const TFajlRek& r) { return B("A fájl (") + r.FajlSpec + B(") nem olvasható!"); }
std::string NemIrhato(const TFajlRek& r) { return B("A fájl (") + r.FajlSpec + B(") nem írható!"); }

constexpr size_t kOlvasasBlokk = 1 << 16;

std::string IrasiHiba(const TFajlRek& r) { return B("Fájl (") + r.FajlSpec + B(") írási hiba!"); }
// A count of records or characters that an integer cannot hold.
std::string TartomanyHiba(const TFajlRek& r) {
  return Fmt(B("A fájl (%s) mérete meghaladja az egész számok tartományát!"), r.FajlSpec);
}

}  // namespace

// The length is compared first, so a mode that is the beginning of another one cannot match it.
// Upper and lower case are equal in st alone; the pattern is taken as it stands. No match gives
// fnymNone.
TFajlNyitasiMod NyitasiModIndex(std::string_view st) {
  static constexpr TFajlNyitasiMod kModok[] = {fnymInput, fnymOutput, fnymAppend, fnymInputPlusz,
                                               fnymOutputPlusz};
  for (TFajlNyitasiMod m : kModok) {
    std::string_view minta = FajlNyitasiModSt(m);
    if (minta.size() != st.size()) continue;
    bool egyezik = true;
    for (size_t i = 0; i < st.size() && egyezik; ++i)
      egyezik = std::toupper(static_cast<unsigned char>(st[i])) == static_cast<unsigned char>(minta[i]);
    if (egyezik) return m;
  }
  return fnymNone;
}

// ---- common part ---------------------------------------------------------------

TFajlValtozo::~TFajlValtozo() {
  // Last resort for a file still open: a failure of this close is not reported, unlike in Zaras.
  if (fajl_) std::fclose(fajl_);
}

// Null removes the binding. Both pointers are borrowed, so the target and its Adat must outlive
// the binding or be bound again.
void TFajlValtozo::KulsoFajlBeallit(TFajlValtozo* cel) {
  // Bound to the end of the chain, so a parameter passed on refers to the
  // file itself; never to itself.
  if (cel) cel = cel->Cel();
  // A chain that ends at this variable would otherwise become a ring, and the loop in Cel would
  // not end.
  if (cel == this) cel = nullptr;
  kulsoFajl_ = cel;
  KulsoAdat = cel ? cel->Adat.get() : nullptr;
}

// Gives the variable itself when it is unbound. The loop is needed although bindings are made to
// the end of a chain, because that end may be bound further later.
TFajlValtozo* TFajlValtozo::Cel() {
  TFajlValtozo* v = this;
  while (v->kulsoFajl_) v = v->kulsoFajl_;
  return v;
}

// Null when Adat is missing or is no file value; callers test for it or have passed NyitottEll,
// which does.
TFajlRek* TFajlValtozo::FajlRek() const {
  auto* f = dynamic_cast<TFajlAdat*>(Adat.get());
  return f ? &f->FajlRek : nullptr;
}

void TFajlValtozo::Hiba(std::string uzenet) {
  if (TFajlRek* r = FajlRek()) r->FHiba = std::move(uzenet);
}

// Clears the error of the previous operation, so after a true result anything in FHiba comes from
// the current one. An empty uzenet selects the message that names the file.
bool TFajlValtozo::NyitottEll(std::string_view uzenet) {
  TFajlRek* r = FajlRek();
  if (!r) {
    Ejnye(B("A fájlváltozónak (") + Azon + B(") nincs fájlrekordja!"));
    return false;
  }
  r->FHiba.clear();
  if (r->FNyMod != fnymNone) return true;
  r->FHiba = uzenet.empty() ? NincsMegnyitva(*r) : std::string(uzenet);
  return false;
}

// Closes a handle left from an earlier open before trying the new file. It sets neither FNyMod nor
// an error text; the caller does both from the result.
bool TFajlValtozo::PlatformNyitas(std::string_view fspec, const char* mod) {
  if (fajl_) {
    std::fclose(fajl_);
    fajl_ = nullptr;
  }
  if (fspec.empty()) return false;
  std::string ut = BelsoToUtf8(fspec);
  ut = UtvonalHozza(AlapMappa, ut);
  // Regular files only: a FIFO or a device (/dev/zero) would block the run or
  // never end, beyond the reach of the time limit and the stop request.
  fajl_ = RendesFajlMegnyitas(ut, mod);
  return fajl_ != nullptr;
}

void TFajlValtozo::Zaras() {
  TFajlRek* r = FajlRek();
  if (!r) return;
  r->FHiba.clear();
  if (!fajl_) {
    r->FHiba = B("Fájl (") + r->FajlSpec + B(") bezárási hiba!");
    return;
  }
  // What is still buffered is written now; a full disk shows here.
  const bool kiirva = std::fflush(fajl_) == 0;
  const bool jo = std::fclose(fajl_) == 0;
  fajl_ = nullptr;
  // A failed flush means lost data and is reported as a write error, even if the close fails too;
  // the closing error is for a close that fails alone.
  if (!kiirva || !jo) r->FHiba = kiirva ? B("Fájl (") + r->FajlSpec + B(") bezárási hiba!") : IrasiHiba(*r);
  // The handle is gone either way: the file counts as closed, so the end of
  // the run does not try it again.
  r->FNyMod = fnymNone;
}

// ---- text files ------------------------------------------------------------------

TSzovFajlValtozo::TSzovFajlValtozo(const TDeklaraciok& p, std::string azon)
    : TFajlValtozo(p, std::move(azon), B("Szövegfájl"), true) {}

void TSzovFajlValtozo::Nyitas(std::string_view fspec, TFajlNyitasiMod nym) {
  TFajlRek* r = FajlRek();
  if (!r) return;
  r->FHiba.clear();
  // The modes are binary so that the platform translates no line ends: FKi writes both bytes
  // itself, and SorVegHossz must see them as they are in the file.
  const char* mod = nullptr;
  switch (nym) {
    case fnymNone:
      Ejnye(B("Nyitás fnymNone móddal!"));
      return;
    case fnymInput: mod = "rb"; break;
    case fnymOutput: mod = "wb"; break;
    case fnymAppend: mod = "ab"; break;
    default:
      r->FHiba = Fmt(B("Nem megengedett nyitási mód (%s)!"), FajlNyitasiModSt(nym));
      return;
  }
  // Bytes buffered from an earlier file would otherwise be read as the beginning of this one, and
  // an old read error would block it.
  puffer_.clear();
  olvPoz_ = 0;
  ioHiba_ = false;
  sorKar_ = 0;
  if (!PlatformNyitas(fspec, mod)) {
    // Uses fspec, since FajlSpec is not set until the open has succeeded.
    r->FHiba = B("Fájl (") + std::string(fspec) + B(") megnyitási hiba!");
    return;
  }
  r->FNyMod = nym;
  r->FajlSpec = std::string(fspec);
  utf8_ = tobbBajtos_ = bom_ = false;
  if (nym == fnymInput) KodolasFelismeres();
}

void TSzovFajlValtozo::KodolasFelismeres() {
  // The rule looks at the whole file, so it is read once before the first
  // value; a read error shows at the first read as before.
  TUtf8Vizsgalo v;
  std::string blokk(kOlvasasBlokk, '\0');
  size_t n = 0;
  while ((n = std::fread(blokk.data(), 1, blokk.size(), fajl_)) > 0) v.Hozzaad(std::string_view(blokk).substr(0, n));
  v.Vege();
  // Must be taken before clearerr, which wipes the error flag together with the end-of-file flag
  // set by reading to the end.
  const bool hiba = std::ferror(fajl_) != 0;
  std::clearerr(fajl_);
  if (hiba || std::fseek(fajl_, 0, SEEK_SET) != 0) {
    ioHiba_ = true;
    return;
  }
  utf8_ = Utf8Kodolas(v.Kodolas());
  tobbBajtos_ = v.TobbBajtos();
  bom_ = v.Bomos();
  // Nez(2) makes sure that the three bytes of the mark are in the buffer, then they are skipped.
  // Lep is used directly, so the mark counts neither as a character read nor towards the length of
  // the first line.
  if (bom_ && Nez(kUtf8Bom.size() - 1) >= 0) Lep(kUtf8Bom.size());
}

std::string TSzovFajlValtozo::KodolasiTipp(int kod) const { return AdatfajlKodolasiTipp(utf8_, tobbBajtos_, bom_, kod); }

void TSzovFajlValtozo::Zaras() {
  puffer_.clear();
  olvPoz_ = 0;
  TFajlValtozo::Zaras();
}

// Gives the byte k places after the read position without consuming it, or -1. The end of the file
// and a read error both give -1; ioHiba_ tells them apart, so it has to be checked before a value
// is accepted.
int TSzovFajlValtozo::Nez(size_t k) {
  if (olvPoz_ + k >= puffer_.size()) {
    if (!fajl_ || ioHiba_) return -1;
    // Drops the consumed bytes before reading more, so the buffer does not grow with the file.
    puffer_.erase(puffer_.begin(), puffer_.begin() + static_cast<std::ptrdiff_t>(olvPoz_));
    olvPoz_ = 0;
    // A loop, because one fread may bring fewer bytes than k needs. When nothing more comes, the
    // bytes already held stay readable: at a last '\r', Nez(1) is -1 but Nez() still gives it.
    while (k >= puffer_.size()) {
      size_t regi = puffer_.size();
      puffer_.resize(regi + kOlvasasBlokk);
      size_t n = std::fread(puffer_.data() + regi, 1, kOlvasasBlokk, fajl_);
      puffer_.resize(regi + n);
      if (n == 0) {
        if (std::ferror(fajl_)) ioHiba_ = true;
        return -1;
      }
    }
  }
  return puffer_[olvPoz_ + k];
}

// Length in bytes of the line end at the read position, 0 for none. A '\r' without '\n' after it
// is an ordinary character.
int TSzovFajlValtozo::SorVegHossz() {
  int c = Nez();
  if (c == '\n') return 1;
  if (c == '\r' && Nez(1) == '\n') return 2;
  return 0;
}

bool TSzovFajlValtozo::SorbanLep(size_t bajtDb) {
  // A line end read as a character (stream mode) starts a new line too.
  if (Nez() == '\n') sorKar_ = -1;
  // After a '\n' the count goes from -1 to 0, so the next character is the first of its line. A
  // line of exactly kMaxSzovegSor characters passes; one more fails and is not consumed.
  if (++sorKar_ > kMaxSzovegSor) {
    TFajlRek* r = FajlRek();
    Hiba(Fmt(B("A fájl (%s) egyik sora túl hosszú (legfeljebb %d karakter lehet)!"), r ? r->FajlSpec : std::string(),
             static_cast<int>(kMaxSzovegSor)));
    return false;
  }
  Lep(bajtDb);
  // Counts characters, not bytes: a two-byte UTF-8 letter moves the buffer by 2 but adds 1 here.
  ++fogyasztott_;
  return true;
}

// Gives the internal code of the next character and consumes it, or -1. Callers in FBe test Nez()
// >= 0 first, so for them -1 means an error already stored in FHiba.
int TSzovFajlValtozo::Karakter() {
  int b = Nez();
  if (b < 0) return -1;
  if (utf8_ && b >= 0x80) {
    // One character of several bytes; a byte that starts no valid sequence
    // (in a file with the mark) is U+FFFD, which has no internal code.
    char bajtok[4] = {static_cast<char>(b), 0, 0, 0};
    size_t db = 1;
    // Collects continuation bytes (10xxxxxx) up to four bytes in all. For C3 A9 61 it stops at 61
    // with db = 2, as 61 & C0 is 40.
    while (db < 4 && Nez(db) >= 0 && (Nez(db) & 0xC0) == 0x80) {
      bajtok[db] = static_cast<char>(Nez(db));
      ++db;
    }
    char32_t cp = 0xFFFD;
    int n = Utf8Sorozat(std::string_view(bajtok, db), 0, cp);
    if (n == 0) cp = 0xFFFD;
    auto k = BelsoKod(cp);
    if (!k) {
      Hiba(Fmt(B("Nem megengedett karakter (#%d)!"), static_cast<int>(cp)));
      return -1;
    }
    // Advances by the length of the decoded sequence, not by db, which may include stray
    // continuation bytes after it.
    if (!SorbanLep(n == 0 ? 1 : static_cast<size_t>(n))) return -1;
    return *k;
  }
  int k = OlvasoTabla()[static_cast<size_t>(b)];
  if (k < 0) {
    // The message gives the Unicode number, not the byte: byte 8A (Š) is reported as #352.
    Hiba(Fmt(B("Nem megengedett karakter (#%d)!"), static_cast<int>(Cp1250ToUnicode(static_cast<unsigned char>(b)))));
    return -1;
  }
  if (!SorbanLep()) return -1;
  return k;
}

bool TSzovFajlValtozo::FajlVege() {
  if (!NyitottEll({})) return false;
  // A file open for writing is at its end by definition. A false result may also mean an error, so
  // FHiba has to be looked at with it.
  if (FajlRek()->FNyMod != fnymInput) return true;
  const bool vege = Nez() < 0;
  if (ioHiba_ || !fajl_) Hiba(IOHiba());
  return vege;
}

bool TSzovFajlValtozo::Olvasando() {
  if (!NyitottEll(NemNyitott())) return false;
  TFajlRek* r = FajlRek();
  if (r->FNyMod != fnymInput) {
    r->FHiba = NemOlvashato(*r);
    return false;
  }
  return true;
}

// With Soremeles a read takes one value and discards the rest of the line; without it the read
// stops after the value and the next one goes on from there. Hova is set at the very end, so a
// failed read leaves its old value.
void TSzovFajlValtozo::FBe(TAdat* Hova, bool Soremeles) {
  if (!Olvasando()) return;
  TFajlRek* r = FajlRek();
  if (!fajl_) {
    r->FHiba = IOHiba();
    return;
  }
  const int tip = AdatTipSsz(Hova);
  // Refused before anything is consumed. The cast to TSztringAdat further down relies on this
  // list, since what remains after numbers and characters is a string.
  if (tip != tsEgesz && tip != tsValos && tip != tsKarakter && tip != tsSztring && tip != tsRovidSztring) {
    Ejnye(Fmt(B("Szövegfájlból nem olvasható ilyen típusú (%d) adat!"), tip));
    return;
  }
  fogyasztott_ = 0;
  // Consumes the line end at the read position; false when there is none.
  auto sorVeg = [this]() {
    int h = SorVegHossz();
    if (h == 0) return false;
    Lep(static_cast<size_t>(h));
    // Adds 2 for a lone '\n' as well, so both styles of line end move FajlMut equally.
    fogyasztott_ += 2;
    sorKar_ = 0;
    return true;
  };
  // Line mode: the rest of the line and its line end.
  auto sorMaradek = [&]() {
    // The discarded part is still decoded, so a character that is not allowed or an overlong line
    // fails the read even behind a good value.
    while (Nez() >= 0 && SorVegHossz() == 0)
      if (Karakter() < 0) return false;
    sorVeg();
    return true;
  };
  auto hibaVolt = [&]() { return !r->FHiba.empty(); };

  std::string ertSt;
  if (tip == tsEgesz || tip == tsValos) {
    const bool valos = tip == tsValos;
    std::string token;
    if (Soremeles) {
      for (;;) {  // skip to the first number character, over lines
        if (Nez() < 0) break;
        if (sorVeg()) continue;
        if (SzamKarakter(Nez(), valos)) break;
        if (Karakter() < 0) return;
      }
      // From "ab 12 cd" the token is "12": the space ends it and is consumed. In "12x" the x is
      // added before the loop stops, so the conversion sees "12x" and not a plausible 12.
      while (Nez() >= 0 && SorVegHossz() == 0) {
        int c = Karakter();
        if (c < 0) return;
        if (Elvalaszto(c)) break;
        token.push_back(static_cast<char>(c));
        if (!SzamKarakter(c, valos)) break;
      }
      if (!sorMaradek()) return;
    } else {
      // Unlike line mode, only separators and line ends are skipped here; any other character
      // begins the token, so "abc" passes "a" to the conversion.
      for (;;) {  // skip separators, over lines
        if (Nez() < 0) break;
        if (sorVeg()) continue;
        if (!Elvalaszto(Nez())) break;
        if (!SorbanLep()) return;
      }
      if (Nez() >= 0) {
        int c = Karakter();
        if (c < 0) return;
        token.push_back(static_cast<char>(c));
        if (SzamKarakter(c, valos)) {
          // The separator behind the number is consumed, a line end is not. From "12 34" and a
          // line end, the first read takes "12 ", the second "34", and the line end waits for the
          // next read.
          while (Nez() >= 0 && SorVegHossz() == 0) {
            int d = Karakter();
            if (d < 0) return;
            if (Elvalaszto(d)) break;
            token.push_back(static_cast<char>(d));
            if (!SzamKarakter(d, valos)) break;
          }
        }
      }
    }
    if (hibaVolt()) return;
    // The file ended before a number began; the value is then zero, not an error.
    if (token.empty()) {
      ertSt = valos ? ValosToStr(0.0) : "0";
    } else if (valos) {
      double v = 0;
      if (!ValosKonvertal(token, v)) {
        r->FHiba = Fmt(B("Nem megfelelő valós adat (%s)!"), token);
        return;
      }
      ertSt = ValosToStr(v);
    } else {
      int32_t v = 0;
      if (!EgeszKonvertal(token, v)) {
        r->FHiba = Fmt(B("Nem megfelelő egész adat (%s)!"), token);
        return;
      }
      ertSt = EgeszToStr(v);
    }
  } else if (tip == tsKarakter) {
    // Stands for "no character": the result is CHR(13) for an empty line in line mode and at the
    // end of the file in both modes.
    int c = 13;
    if (Soremeles) {
      if (Nez() >= 0 && SorVegHossz() == 0) {
        c = Karakter();
        if (c < 0) return;
      }
      if (!sorMaradek()) return;
    } else if (Nez() >= 0) {
      // Line-end characters count as characters here.
      c = Karakter();
      if (c < 0) return;
    }
    ertSt = KarakterToStr(static_cast<unsigned char>(c));
  } else {
    const size_t maxHossz = static_cast<size_t>(static_cast<TSztringAdat*>(Hova)->MaxHossz);
    std::string s;
    // With MaxHossz 5 and the line ABCDEFG, line mode keeps ABCDE and drops FG, while stream mode
    // leaves FG for the next read. Stream mode also stops in front of a line end and leaves it
    // there.
    while (Nez() >= 0 && SorVegHossz() == 0 && (Soremeles || s.size() < maxHossz)) {
      int c = Karakter();
      if (c < 0) return;
      if (s.size() < maxHossz) s.push_back(static_cast<char>(c));
    }
    if (hibaVolt()) return;
    if (Soremeles) sorVeg();
    if (s.find('\x01') != std::string::npos) {
      r->FHiba = B("Egy sztring nam tartalmazhatja a CHR(1) karaktert!");
      return;
    }
    ertSt = SztringToStr(s);
  }
  // Nez shows a read error as an end of file, so a cut-off token could look like a good value;
  // this check must come before Hova is set.
  if (ioHiba_) {
    r->FHiba = IOHiba();
    return;
  }
  // Subtracting in 64 bits avoids overflow in the test itself. With FajlMut at 2147483640, 7 more
  // characters fit and 8 are refused.
  if (fogyasztott_ > INT32_MAX - static_cast<int64_t>(r->FajlMut)) {
    r->FHiba = TartomanyHiba(*r);
    return;
  }
  Hova->AdatBeallitas(ertSt);
  r->FajlMut += static_cast<int>(fogyasztott_);
}

void TSzovFajlValtozo::FKi(std::string_view Sor, bool Soremeles) {
  if (!NyitottEll(NemNyitott())) return;
  TFajlRek* r = FajlRek();
  if (r->FNyMod != fnymOutput && r->FNyMod != fnymAppend) {
    r->FHiba = NemIrhato(*r);
    return;
  }
  if (!fajl_) {
    r->FHiba = IOHiba();
    return;
  }
  // A line end counts as one here although two bytes are written, and the text counts in
  // characters even when it goes out as UTF-8.
  const int64_t hossz = static_cast<int64_t>(Sor.size()) + (Soremeles ? 1 : 0);
  if (hossz > INT32_MAX - static_cast<int64_t>(r->FajlMut)) {
    r->FHiba = TartomanyHiba(*r);
    return;
  }
  const auto& tabla = IroTabla();
  std::string bajtok;
  bajtok.reserve(Sor.size() + 2);
  if (Utf8Iras) bajtok = BelsoToUtf8(Sor);
  else
    for (char c : Sor) bajtok.push_back(tabla[static_cast<unsigned char>(c)]);
  if (Soremeles) bajtok += "\r\n";
  bool jo = std::fwrite(bajtok.data(), 1, bajtok.size(), fajl_) == bajtok.size();
  // Output without a line end is flushed at once, so its write error shows here. Whole lines may
  // stay in the stream's buffer, and their failure may not appear until a later write or Zaras.
  if (jo && !Soremeles) jo = std::fflush(fajl_) == 0;
  if (!jo) {
    r->FHiba = IrasiHiba(*r);
    return;
  }
  r->FajlMut += static_cast<int>(hossz);
}

// ---- typed files ---------------------------------------------------------------

TTipFajlValtozo::TTipFajlValtozo(const TDeklaraciok& p, std::string azon, std::string_view megadottTipusLeiras,
                                 std::string_view elemtipusSt)
    : TFajlValtozo(p, std::move(azon), megadottTipusLeiras, true),
      Elemtipus(std::make_unique<TTipus>(p, Azon + "_TIPUS", std::string(elemtipusSt))) {}

// FajlMut starts at 0, except in append mode, where it starts at the number of whole records. The
// record is filled in after every step has succeeded.
void TTipFajlValtozo::Nyitas(std::string_view fspec, TFajlNyitasiMod nym) {
  TFajlRek* r = FajlRek();
  if (!r) return;
  r->FHiba.clear();
  utolsoMuvelet_ = 0;
  bool jo = false;
  int mut = 0;
  switch (nym) {
    case fnymNone:
      Ejnye(B("Nyitás fnymNone móddal!"));
      return;
    case fnymInput: jo = PlatformNyitas(fspec, "rb"); break;
    case fnymOutput: jo = PlatformNyitas(fspec, "wb"); break;
    case fnymInputPlusz: jo = PlatformNyitas(fspec, "r+b"); break;
    case fnymOutputPlusz: jo = PlatformNyitas(fspec, "w+b"); break;
    case fnymAppend:
      // Positioning stays possible in this mode, so not the platform's append.
      jo = PlatformNyitas(fspec, "r+b") || (errno == ENOENT && PlatformNyitas(fspec, "w+b"));
      if (jo) {
        int64_t meret = BajtMeret();
        jo = meret >= 0 && RekordHossz() > 0;
        if (jo && meret / RekordHossz() > INT32_MAX) {
          std::fclose(fajl_);
          fajl_ = nullptr;
          // A temporary record carries the new name into the message, because r still holds the
          // name of the earlier file.
          TFajlRek nev;
          nev.FajlSpec = std::string(fspec);
          r->FHiba = TartomanyHiba(nev);
          return;
        }
        // An incomplete last record is not counted: 25 bytes with records of 10 give 2, so the
        // next write starts at byte 20.
        if (jo) mut = static_cast<int>(meret / RekordHossz());
      }
      break;
  }
  if (!jo) {
    // The file may have opened and failed later, at its size; the handle must not stay behind
    // without a mode.
    if (fajl_) {
      std::fclose(fajl_);
      fajl_ = nullptr;
    }
    r->FHiba = B("Fájl (") + std::string(fspec) + B(") megnyitási hiba!");
    return;
  }
  utolsoMuvelet_ = 0;
  r->FNyMod = nym;
  r->FajlSpec = std::string(fspec);
  r->FajlMut = mut;
}

// Returns the size in bytes, -1 when it cannot be found, or -2 when flushing failed; callers turn
// the last into a write error.
int64_t TTipFajlValtozo::BajtMeret() {
  if (!fajl_) return -1;
  // Records still in the stream's buffer count; an input stream has none.
  // Their write failing (a full disk) is a write error of the file: -2.
  if (utolsoMuvelet_ == 'w' && std::fflush(fajl_) != 0) return -2;
  return NyitottFajlMerete(fajl_);
}

bool TTipFajlValtozo::FajlVege() {
  if (!NyitottEll({})) return false;
  int64_t meret = BajtMeret();
  if (meret < 0) {
    Hiba(meret == -2 ? IrasiHiba(*FajlRek()) : IOHiba());
    return false;
  }
  // Multiplied in 64 bits. With 25 bytes and records of 10, position 2 is not yet the end (20 <
  // 25), and reading there gives an I/O error for the incomplete record.
  return static_cast<int64_t>(FajlRek()->FajlMut) * RekordHossz() >= meret;
}

int TTipFajlValtozo::FajlMeret() {
  if (!NyitottEll({})) return -1;
  int64_t meret = BajtMeret();
  if (meret < 0 || RekordHossz() <= 0) {
    Hiba(meret == -2 ? IrasiHiba(*FajlRek()) : B("Fájl méret lekérdezési hiba!"));
    return -1;
  }
  if (meret / RekordHossz() > INT32_MAX) {
    Hiba(TartomanyHiba(*FajlRek()));
    return -1;
  }
  return static_cast<int>(meret / RekordHossz());
}

int TTipFajlValtozo::Pozicio() {
  if (!NyitottEll({})) return -1;
  return FajlRek()->FajlMut;
}

// Moves the stream to record FajlMut for reading ('r') or writing ('w'). FajlMut is what counts:
// after a failed transfer the stream may stand elsewhere, and the comparison with ftello then
// forces a seek.
bool TTipFajlValtozo::Pozicioba(char muvelet) {
  const int64_t bajt = static_cast<int64_t>(FajlRek()->FajlMut) * RekordHossz();
  if (bajt < 0 || !fajl_) return false;
  // Sequential transfers of one kind keep the stream's buffer; a change of
  // direction needs a seek anyway.
  if (muvelet == utolsoMuvelet_ && static_cast<int64_t>(ftello(fajl_)) == bajt) return true;
  utolsoMuvelet_ = muvelet;
  return fseeko(fajl_, static_cast<off_t>(bajt), SEEK_SET) == 0;
}

void TTipFajlValtozo::Pozicional(int Poz) {
  if (!NyitottEll({})) return;
  TFajlRek* r = FajlRek();
  // Checked before seeking: reading needs an existing record; writing may
  // add one at the end but never leave a gap (a huge position would make a
  // sparse file of gigabytes).
  int meret = FajlMeret();
  if (meret < 0) return;
  // With 3 records, positions 0 to 2 are accepted for input and 0 to 3 in the other modes.
  if (Poz > meret || (r->FNyMod == fnymInput && Poz == meret)) {
    r->FHiba = B("Rossz (túl nagy) pozíció!");
    return;
  }
  const int64_t bajt = static_cast<int64_t>(Poz) * RekordHossz();
  // Forces a seek at the next transfer. It must come after FajlMeret, which relies on the old
  // value to know that written records need flushing.
  utolsoMuvelet_ = 0;
  // A negative position passes the size test above and is caught here, before the seek is tried.
  if (Poz < 0 || !fajl_ || fseeko(fajl_, static_cast<off_t>(bajt), SEEK_SET) != 0) {
    r->FHiba = B("Fájl pozícionálási hiba!");
    return;
  }
  r->FajlMut = Poz;
}

void TTipFajlValtozo::FBe(TAdat* Hova, int bajtdb) {
  if (!NyitottEll(NemNyitott())) return;
  TFajlRek* r = FajlRek();
  if (r->FNyMod != fnymInput && r->FNyMod != fnymInputPlusz && r->FNyMod != fnymOutputPlusz) {
    r->FHiba = NemOlvashato(*r);
    return;
  }
  // The image of the value must fit in the record, since it is taken from a buffer of bajtdb
  // bytes.
  if (bajtdb <= 0 || bajtdb > 65536 || AdatBajtDb(Hova) > bajtdb) {
    Ejnye(Fmt(B("Hibás rekordméret (%d) típusos fájl olvasásakor!"), bajtdb));
    return;
  }
  // Checked before the transfer, as the increment after it would overflow.
  if (r->FajlMut == INT32_MAX) {
    r->FHiba = TartomanyHiba(*r);
    return;
  }
  atvitel_.assign(static_cast<size_t>(bajtdb), 0);
  if (!Pozicioba('r') || std::fread(atvitel_.data(), 1, atvitel_.size(), fajl_) != atvitel_.size()) {
    r->FHiba = IOHiba();
    return;
  }
  // Bytes that are no value of the type (written by another program) are the
  // file's fault; the variable keeps its value.
  if (std::string ok = AdatBajtokHibaja(atvitel_, Hova); !ok.empty()) {
    // FajlMut counts from 0, the message from 1.
    r->FHiba = Fmt(B("A fájl (%s) %d. rekordja hibás adatot tartalmaz (%s)!"), r->FajlSpec, r->FajlMut + 1, ok);
    return;
  }
  int poz = 1;
  AdatBajtokbol(atvitel_, Hova, poz);
  // Reached on success alone, so after an error the position is unchanged and a repeated read
  // tries the same record.
  ++r->FajlMut;
}

void TTipFajlValtozo::FKi(const TAdat* Honnan, int bajtdb) {
  if (!NyitottEll(NemNyitott())) return;
  TFajlRek* r = FajlRek();
  // Every other open mode may write, append included.
  if (r->FNyMod == fnymInput) {
    r->FHiba = NemIrhato(*r);
    return;
  }
  if (bajtdb <= 0 || bajtdb > 65536 || AdatBajtDb(Honnan) > bajtdb) {
    Ejnye(Fmt(B("Hibás rekordméret (%d) típusos fájl írásakor!"), bajtdb));
    return;
  }
  if (r->FajlMut == INT32_MAX) {
    r->FHiba = TartomanyHiba(*r);
    return;
  }
  // The bytes after the image (one per Sztring) are written as zeros.
  atvitel_.assign(static_cast<size_t>(bajtdb), 0);
  int poz = 1;
  AdatBajtokba(Honnan, atvitel_, poz);
  if (!Pozicioba('w')) {
    r->FHiba = IOHiba();
    return;
  }
  // Success means that the stream took the bytes. A full disk may show later, when BajtMeret or
  // Zaras flushes them.
  if (std::fwrite(atvitel_.data(), 1, atvitel_.size(), fajl_) != atvitel_.size()) {
    r->FHiba = IrasiHiba(*r);
    return;
  }
  ++r->FajlMut;
}
