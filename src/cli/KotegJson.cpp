/*
 * Builds the JSON of batch results and keeps its text valid UTF-8 whatever bytes come in.
 * Utf8Hossz decides what a valid sequence is; ErvenyesUtf8 and, through Atiras, both rewriting
 * functions rest on it, so they agree on every byte. KotegJson collects one ProjektJson object per
 * result and counts the good ones on the way. The ordered JSON type keeps fields in the order of
 * assignment, so moving an assignment changes the output.
 */
#include "cli/KotegJson.h"

#include <cstdio>

namespace {

// The length of the valid UTF-8 sequence at s[i], 0 when there is none.
size_t Utf8Hossz(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  size_t n = 0;
  char32_t kod = 0, min = 0;
  // min is the smallest code point that needs n bytes: C0 80 decodes to 0, which is below 0x80,
  // and is refused at the end.
  if ((c & 0xE0) == 0xC0) n = 2, kod = c & 0x1F, min = 0x80;
  else if ((c & 0xF0) == 0xE0) n = 3, kod = c & 0x0F, min = 0x800;
  else if ((c & 0xF8) == 0xF0) n = 4, kod = c & 0x07, min = 0x10000;
  else return 0;
  // A sequence cut off by the end of s is invalid; this also keeps the loop below from reading
  // past the end.
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    kod = (kod << 6) | (b(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and code points past Unicode are not UTF-8.
  if (kod < min || (kod >= 0xD800 && kod <= 0xDFFF) || kod > 0x10FFFF) return 0;
  return n;
}

// s with each byte outside valid UTF-8 written by csere.
template <class F>
std::string Atiras(std::string_view s, F csere) {
  std::string r;
  for (size_t i = 0; i < s.size();) {
    if (const size_t n = Utf8Hossz(s, i); n > 0) {
      r.append(s.substr(i, n));
      i += n;
    } else {
      // Only one byte is consumed, so a good character right after a bad byte survives: in C3 41
      // the C3 goes to csere and the 41 stays "A".
      csere(r, static_cast<unsigned char>(s[i++]));
    }
  }
  return r;
}

}  // namespace

std::string JsonSzoveg(const nlohmann::ordered_json& dokumentum) {
  return dokumentum.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool ErvenyesUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const size_t n = Utf8Hossz(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string JavitottUtf8(std::string_view s) {
  return Atiras(s, [](std::string& r, unsigned char) { r += "\xEF\xBF\xBD"; });
}

std::string NyersNev(std::string_view s) {
  return Atiras(s, [](std::string& r, unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02X", c);
    r += buf;
  });
}

void ProjektNevMezok(nlohmann::ordered_json& j, const std::string& projekt) {
  j["projekt"] = projekt;
  if (!ErvenyesUtf8(projekt)) j["projekt_nyers"] = NyersNev(projekt);
}

nlohmann::ordered_json HibakJson(const std::vector<TCliHiba>& hibak) {
  nlohmann::ordered_json lista = nlohmann::ordered_json::array();
  for (const TCliHiba& h : hibak) {
    nlohmann::ordered_json j;
    j["fajta"] = h.Fajta;
    // A default-constructed value is null, so an error without a module gives null, not an empty
    // string.
    j["modul"] = h.Modul.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(h.Modul);
    j["sor"] = h.Sor;
    j["uzenet"] = h.Uzenet;
    lista.push_back(std::move(j));
  }
  return lista;
}

nlohmann::ordered_json ProjektJson(const TCliEredmeny& e, TCliParancs parancs) {
  nlohmann::ordered_json j;
  ProjektNevMezok(j, e.Projekt);
  j["eredmeny"] = EredmenyKulcs(e, parancs);
  j["kilepesi_kod"] = e.Kod;
  j["hibak"] = e.Hibak;
  j["figyelmeztetesek"] = e.Figyelmeztetesek;
  j["uzenet"] = e.Uzenet;
  j["tipp"] = e.Tipp;
  j["hibalista"] = HibakJson(e.HibaLista);
  j["kimenet"] = e.Kimenet;
  j["kimenet_bajt"] = e.KimenetBajt;
  // With 100000 bytes written and 65536 kept this is true; equal lengths mean nothing was cut.
  j["kimenet_csonkitva"] = e.KimenetBajt > static_cast<long long>(e.Kimenet.size());
  return j;
}

std::string KotegJson(const std::vector<TCliEredmeny>& eredmenyek, TCliParancs parancs) {
  nlohmann::ordered_json d;
  d["schema"] = kKotegSemaVerzio;
  d["parancs"] = parancs == TCliParancs::Check ? "check" : "run";
  d["projektek"] = nlohmann::ordered_json::array();
  int rendben = 0;
  for (const TCliEredmeny& e : eredmenyek) {
    if (e.Kod == kKilepesRendben) ++rendben;
    d["projektek"].push_back(ProjektJson(e, parancs));
  }
  const int db = static_cast<int>(eredmenyek.size());
  // Exit statuses 0, 1 and 3 give projektek 3, rendben 1, nem_rendben 2.
  d["osszesites"] = {{"projektek", db}, {"rendben", rendben}, {"nem_rendben", db - rendben}};
  return JsonSzoveg(d);
}
