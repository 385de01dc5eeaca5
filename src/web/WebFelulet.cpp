#include "web/WebFelulet.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "felulet/Uzenetek.h"
#include "futtatas/Billentyu.h"
#include "futtatas/Futtato.h"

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

// One key pressed on the page while a keyboard request waits: its virtual
// key code (-1 for none) * 512 + the internal code of the character it typed
// (+ 256, or 0 for none); -1 when the request was closed (a stop).
EM_ASYNC_JS(int, bw_js_billentyu, (int fajta, const char* felirat), {
  return await globalThis.BrevioWorker.billentyu(fajta, UTF8ToString(felirat));
});

void TWebFelulet::Uzenet(TUzenetFajta fajta, const std::string& szoveg) { bw_js_uzenet(fajta, szoveg.c_str()); }

TValasz TWebFelulet::Kerdes(const std::string& szoveg) {
  switch (bw_js_kerdes(szoveg.c_str())) {
    case 0: return TValasz::Igen;
    case 1: return TValasz::Nem;
    default: return TValasz::Megse;
  }
}

std::optional<std::string> TWebFelulet::Adatbekeres(int tipSsz, const std::string& tipusLeiras) {
  // The console's input line shows the dialog's label and holds what its field holds.
  const std::string kerdes = AdatMegadasFelirat(tipSsz) + "\x1f" +
                             std::to_string(AdatMegadasMezoHossz(tipSsz, tipusLeiras));
  char* v = bw_js_adatbekeres(tipSsz, kerdes.c_str());
  if (!v) return std::nullopt;
  std::string s(v);
  std::free(v);
  return s;
}

std::optional<TBillValasz> TWebFelulet::Billentyuzet(const TBillKerdes& kerdes) {
  const TBillKezFeliratok f = BillKezFeliratok(kerdes);
  std::string felirat = f.Cim;
  for (const std::string& c : f.Cimkek) felirat += "\n" + c;
  // As the desktop's dialog: keys the request does not accept are passed over.
  for (;;) {
    const int v = bw_js_billentyu(kerdes.Fajta, felirat.c_str());
    if (v < 0) return std::nullopt;
    const int vk = v / 512 - 1, kar = v % 512 - 1;
    TBillValasz valasz;
    if (vk >= 0 && BillKezBillentyuLenyomas(kerdes, vk, valasz)) return valasz;
    if (kar >= 0 && BillKezKarakterLeutes(kerdes, kar, valasz)) return valasz;
  }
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
