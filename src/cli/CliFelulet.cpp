#include "cli/CliFelulet.h"

#include <cerrno>
#include <string_view>

#include "cli/Jelzesek.h"
#include "felulet/Kodolas.h"
#include "felulet/SzovegKodolas.h"
#include "felulet/Uzenetek.h"
#include "futtatas/Billentyu.h"
#include "futtatas/Futtato.h"
#include "projekt/Projekt.h"
#include "nyelv/TLista.h"

namespace {
// The longest line kept for a number field or a keyboard request.
constexpr size_t kMaxSzamSor = 4096;
}  // namespace

std::string LathatoVezerlok(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
      const char32_t jel = c == 0x7F ? U'\u2421' : U'\u2400' + c;
      r += static_cast<char>(0xE0 | (jel >> 12));
      r += static_cast<char>(0x80 | ((jel >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (jel & 0x3F));
    } else {
      r += ch;
    }
  }
  return r;
}

const char* TCliFelulet::Felirat(TUzenetFajta fajta) {
  switch (fajta) {
    case uzFigy: return "Figyelmeztetés";
    case uzHiba: return "Hiba";
    case uzInf: return "Információ";
  }
  return "Hiba";
}

void TCliFelulet::Uzenet(TUzenetFajta fajta, const std::string& szoveg) {
  std::string s = szoveg;
  // A "\r" in a message is a line break.
  for (auto& c : s)
    if (c == '\r') c = '\n';
  // The console may hold an open line; what the user sees must be in order.
  std::fflush(ki_);
  std::fprintf(hiba_, "%s: %s\n", Felirat(fajta), LathatoVezerlok(s).c_str());
  std::fflush(hiba_);
}

void TCliFelulet::FutasiTipp(const std::string& tipp) {
  UtolsoTipp = tipp;
  if (!Tippek) return;
  std::fprintf(hiba_, "%s\n", MegjelenitoSzoveg(tipp).c_str());
  std::fflush(hiba_);
}

TValasz TCliFelulet::Kerdes(const std::string& szoveg) {
  (void)szoveg;
  return TValasz::Nem;
}

bool TCliFelulet::LeallitasKerve() const { return TJelzesKezeles::Megszakitando(); }

std::optional<std::string> TCliFelulet::Sor(size_t maxBajt) {
  std::fflush(ki_);
  // Endless input that is never accepted must not outlast the limit.
  if (TJelzesKezeles::Megszakitando()) return std::nullopt;
  std::string s;
  int c = 0;
  bool volt = false;
  size_t eldobott = 0;
  for (;;) {
    c = std::fgetc(be_);
    if (c == EOF) {
      // A signal (a stop, the time limit) interrupted a blocked read.
      if (std::ferror(be_) && errno == EINTR && !TJelzesKezeles::Megszakitando()) {
        std::clearerr(be_);
        continue;
      }
      break;
    }
    volt = true;
    if (c == '\n') break;
    if (s.size() < maxBajt + 1) {  // one more, for a CR before the line end
      s.push_back(static_cast<char>(c));
    } else if ((++eldobott & 0xFFFF) == 0 && TJelzesKezeles::Megszakitando()) {
      return std::nullopt;
    }
  }
  if (!volt || (c == EOF && std::ferror(be_) && TJelzesKezeles::Megszakitando())) {
    std::clearerr(be_);
    return std::nullopt;
  }
  if (!s.empty() && s.back() == '\r') s.pop_back();
  // Standard input may come in UTF-8 or in code page 1250.
  s = BemenetiSorUtf8(s, elsoSor_);
  elsoSor_ = false;
  if (s.size() > maxBajt) s.resize(maxBajt);
  return s;
}

std::optional<std::string> TCliFelulet::Adatbekeres(int tipSsz, const std::string& tipusLeiras) {
  int hossz = AdatMegadasMezoHossz(tipSsz, Utf8ToBelso(tipusLeiras));
  // Enough bytes for the field's characters in UTF-8 (a number field has no
  // length: a longer line is no number anyway).
  std::optional<std::string> s = Sor(hossz > 0 ? 4 * static_cast<size_t>(hossz) + 4 : kMaxSzamSor);
  if (!s) return s;
  if (hossz > 0) {
    // Cut after hossz characters (UTF-8 lead bytes start a character).
    int db = 0;
    for (size_t i = 0; i < s->size(); ++i) {
      if ((static_cast<unsigned char>((*s)[i]) & 0xC0) == 0x80) continue;
      if (db++ == hossz) {
        s->resize(i);
        break;
      }
    }
  }
  return s;
}

std::optional<TBillValasz> TCliFelulet::Billentyuzet(const TBillKerdes& kerdes) {
  for (;;) {
    std::optional<std::string> s = Sor(kMaxSzamSor);
    if (!s) return std::nullopt;
    TBillValasz v;
    std::string_view sv = *s;
    if (sv.size() > 2 && sv.front() == '{' && sv.back() == '}') {
      std::string_view nev = sv.substr(1, sv.size() - 2);
      int kod = -1;
      for (const auto& k : kKulcsKonstansok)
        if (AzonosKulcs(k.Azon, nev)) {
          kod = k.Kod;
          break;
        }
      if (kod >= 0) {
        if (BillKezBillentyuLenyomas(kerdes, kod, v)) return v;
        // Enter, Esc and Backspace also type their character.
        if ((kod == 13 || kod == 27 || kod == 8) && BillKezKarakterLeutes(kerdes, kod, v)) return v;
        continue;
      }
    }
    for (unsigned char c : Utf8ToBelso(sv))
      if (BillKezKarakterLeutes(kerdes, c, v)) return v;
  }
}

// The program's own output, every byte of it (a NUL too).
void TCliFelulet::KonzolHozzafuz(const std::string& szoveg) {
  std::fwrite(szoveg.data(), 1, szoveg.size(), ki_);
  if (!szoveg.empty()) sorNyitva_ = true;
}

void TCliFelulet::KonzolUjSor() {
  std::fputc('\n', ki_);
  sorNyitva_ = false;
}

void TCliFelulet::KonzolVisszhang(const std::string& szoveg, bool sorEmeles) {
  if (!VisszhangNelkul) return TFelulet::KonzolVisszhang(szoveg, sorEmeles);
  if (sorEmeles && sorNyitva_) KonzolUjSor();
}
