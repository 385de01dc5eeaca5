#include "web/WebFelulet.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

// The worker defines globalThis.BrevioWorker; every call forwards to it.
// Texts cross as UTF-8 C strings; a text the worker returns is allocated
// with _malloc and freed here.

EM_JS(void, bw_js_uzenet, (int fajta, const char* szoveg), {
  globalThis.BrevioWorker.uzenet(fajta, UTF8ToString(szoveg));
});

EM_JS(void, bw_js_konzol, (int mit, const char* szoveg), {
  globalThis.BrevioWorker.konzol(mit, UTF8ToString(szoveg));
});

EM_JS(void, bw_js_kepernyo, (int sor, int oszlop, const char* szoveg, unsigned szin), {
  globalThis.BrevioWorker.kepernyo(sor, oszlop, UTF8ToString(szoveg), szin);
});

EM_JS(void, bw_js_jeloles, (int mit, int modul, int sor, int jel), {
  globalThis.BrevioWorker.jeloles(mit, modul, sor, jel);
});

EM_JS(int, bw_js_leallitas, (), { return globalThis.BrevioWorker.leallitasKerve() ? 1 : 0; });

// The waiting requests: each suspends the run until the page answers.
EM_ASYNC_JS(char*, bw_js_adatbekeres, (int tip, const char* felirat), {
  const v = await globalThis.BrevioWorker.adatbekeres(tip, UTF8ToString(felirat));
  if (v === null || v === undefined) return 0;
  const n = lengthBytesUTF8(v) + 1;
  const p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

EM_ASYNC_JS(int, bw_js_kerdes, (const char* szoveg), {
  return await globalThis.BrevioWorker.kerdes(UTF8ToString(szoveg));
});

// Returns the key as duplae * 65536 + code, or -1 when the request was closed.
EM_ASYNC_JS(int, bw_js_billentyu, (int fajta, const char* normal, const char* dupla), {
  return await globalThis.BrevioWorker.billentyu(fajta, UTF8ToString(normal), UTF8ToString(dupla));
});

namespace {

// The 256 flags as 64 hexadecimal digits, code 0 first (4 codes a digit).
std::string Hex(const std::bitset<256>& b) {
  static const char* const kJegy = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 256; i += 4)
    s += kJegy[(b[i] ? 1 : 0) | (b[i + 1] ? 2 : 0) | (b[i + 2] ? 4 : 0) | (b[i + 3] ? 8 : 0)];
  return s;
}

}  // namespace

void TWebFelulet::Uzenet(TUzenetFajta fajta, const std::string& szoveg) { bw_js_uzenet(fajta, szoveg.c_str()); }

TValasz TWebFelulet::Kerdes(const std::string& szoveg) {
  switch (bw_js_kerdes(szoveg.c_str())) {
    case 0: return TValasz::Igen;
    case 1: return TValasz::Nem;
    default: return TValasz::Megse;
  }
}

std::optional<std::string> TWebFelulet::Adatbekeres(int tipSsz, const std::string& tipusLeiras) {
  char* v = bw_js_adatbekeres(tipSsz, tipusLeiras.c_str());
  if (!v) return std::nullopt;
  std::string s(v);
  std::free(v);
  return s;
}

std::optional<TBillValasz> TWebFelulet::Billentyuzet(const TBillKerdes& kerdes) {
  const int v = bw_js_billentyu(kerdes.Fajta, Hex(kerdes.JoJelNormal).c_str(), Hex(kerdes.JoJelDupla).c_str());
  if (v < 0) return std::nullopt;
  return TBillValasz{(v >> 16) != 0, v & 0xffff};
}

bool TWebFelulet::LeallitasKerve() const { return Leallitas || bw_js_leallitas() != 0; }

void TWebFelulet::KonzolHozzafuz(const std::string& szoveg) { bw_js_konzol(0, szoveg.c_str()); }
void TWebFelulet::KonzolUjSor() { bw_js_konzol(1, ""); }
void TWebFelulet::KonzolTorles() { bw_js_konzol(2, ""); }

void TWebFelulet::KepernyoIras(int sor, int oszlop, const std::string& szoveg, unsigned szin) {
  bw_js_kepernyo(sor, oszlop, szoveg.c_str(), szin);
}
void TWebFelulet::KepernyoTorles() { bw_js_kepernyo(0, 0, "", 0); }
void TWebFelulet::KepernyoFokusz(int sor, int oszlop) { bw_js_jeloles(3, 0, sor, oszlop); }

void TWebFelulet::AktualisUtasitas(int modul, int kodSor) { bw_js_jeloles(0, modul, kodSor, 0); }
void TWebFelulet::SorJeloles(int modul, int kodSor, TSorJeloles jel) {
  bw_js_jeloles(1, modul, kodSor, static_cast<int>(jel));
}
void TWebFelulet::AllapotValtozott() { bw_js_jeloles(2, 0, 0, 0); }
