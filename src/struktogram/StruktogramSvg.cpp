/*
 * Turns a finished layout into the text of an SVG document and writes such text to a file. The two
 * functions that take a structogram only choose a layout, structogram or flowchart, compute it
 * with SvgMertek and pass it to the one drawing function. That function appends to a single string
 * in painting order: background, shading, highlight, outlines and lines, then texts, since later
 * SVG elements cover earlier ones.
 */
#include "struktogram/StruktogramSvg.h"

#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "felulet/RendesFajl.h"
#include "struktogram/EgyTizedes.h"
#include "struktogram/Folyamatabra.h"

namespace {

constexpr const char* kVonalSzin = "#202020";
constexpr const char* kCimSzin = "#e4ecf7";
constexpr const char* kKiemelesSzin = "#ffe27a";
constexpr const char* kHianySzin = "#a00000";

std::string Sz(double v) { return EgyTizedes(v); }

// Appends the pieces (one call, no temporaries chained by +).
void Ir(std::string& ki, std::initializer_list<std::string_view> darabok) {
  // The views may point into temporary strings made in the caller's argument list, as these live
  // until the call to Ir ends. Nothing here may keep a view longer.
  for (std::string_view d : darabok) ki += d;
}

void Teglalap(std::string& ki, const TTeglalap& r, const char* kitoltes, const char* vonal, bool szaggatott,
              double kerekites = 0) {
  Ir(ki, {"<rect x=\"", Sz(r.X), "\" y=\"", Sz(r.Y), "\" width=\"", Sz(r.W), "\" height=\"", Sz(r.H), "\" fill=\"",
          kitoltes, "\""});
  if (kerekites > 0) Ir(ki, {" rx=\"", Sz(kerekites), "\""});
  // Without its own stroke the rectangle inherits that of the enclosing group; the fills are
  // written before any group, so they get no outline.
  if (vonal) Ir(ki, {" stroke=\"", vonal, "\""});
  if (szaggatott) ki += " stroke-dasharray=\"4 3\"";
  ki += "/>\n";
}

void Sokszog(std::string& ki, const std::vector<TPont>& p, const char* kitoltes) {
  ki += "<polygon points=\"";
  for (size_t i = 0; i < p.size(); ++i) Ir(ki, {i ? " " : "", Sz(p[i].X), ",", Sz(p[i].Y)});
  Ir(ki, {"\" fill=\"", kitoltes, "\"/>\n"});
}

}  // namespace

std::string XmlSzoveg(const std::string& s) {
  std::string ki;
  ki.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': ki += "&amp;"; break;
      case '<': ki += "&lt;"; break;
      case '>': ki += "&gt;"; break;
      case '"': ki += "&quot;"; break;
      case '\'': ki += "&apos;"; break;
      // Bytes of multibyte UTF-8 characters are 0x80 or above and must pass unchanged. Where char
      // is signed they are negative, so without the cast they would count as control characters
      // and become spaces.
      default:
        // Control characters are not allowed in XML 1.0.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') ki += ' ';
        else ki += c;
    }
  }
  return ki;
}

// The width is 14 * 0.602 = 8.43 and the line height 14 * 1.3 = 18.2, so these must change
// together with the font-size written in StruktogramSvg.
TMertek SvgMertek() {
  // DejaVu Sans Mono at 14 px: 0.602 em advance; the line box 1.3 em.
  return {8.43, 18.2, 13.6};
}

std::string StruktogramSvg(const TElrendezes& e, const std::string& cim, int kiemeltModul, int kiemeltSor) {
  std::string ki = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  Ir(ki, {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", Sz(e.Szelesseg), "\" height=\"", Sz(e.Magassag),
          "\" viewBox=\"0 0 ", Sz(e.Szelesseg), " ", Sz(e.Magassag), "\""});
  ki += " font-family=\"DejaVu Sans Mono, Liberation Mono, monospace\" font-size=\"14\">\n";
  Ir(ki, {"<title>", XmlSzoveg(e.Fajta), ": ", XmlSzoveg(cim), "</title>\n"});
  ki += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  // Fills first, so no outline is covered.
  for (const TAlakzat& a : e.Alakzatok)
    if (a.Arnyekolt) Teglalap(ki, a.R, kCimSzin, nullptr, false);
  // Comes after the shading, so a highlighted area stays visible on a shaded shape.
  for (const TTeglalap& r : KiemeltTeruletek(e, kiemeltModul, kiemeltSor)) Teglalap(ki, r, kKiemelesSzin, nullptr, false);
  Ir(ki, {"<g stroke=\"", kVonalSzin, "\" stroke-width=\"1\" fill=\"none\">\n"});
  for (const TAlakzat& a : e.Alakzatok) {
    if (a.Keret && !a.Sokszog.empty()) Sokszog(ki, a.Sokszog, "none");
    else if (a.Keret) Teglalap(ki, a.R, "none", a.Szaggatott ? kHianySzin : nullptr, a.Szaggatott, a.Kerekites);
    for (const auto& h : a.Nyilhegyek) Sokszog(ki, h, kVonalSzin);
    for (const TVonal& v : a.Vonalak)
      Ir(ki, {"<line x1=\"", Sz(v.X1), "\" y1=\"", Sz(v.Y1), "\" x2=\"", Sz(v.X2), "\" y2=\"", Sz(v.Y2), "\"/>\n"});
  }
  // Preserving spaces keeps runs of blanks in a text, which XML viewers would otherwise collapse,
  // shifting the characters off their columns.
  Ir(ki, {"</g>\n<g fill=\"", kVonalSzin, "\" xml:space=\"preserve\">\n"});
  for (const TAlakzat& a : e.Alakzatok)
    for (const TFelirat& f : a.Feliratok) {
      if (f.Szoveg.empty()) continue;
      Ir(ki, {"<text x=\"", Sz(f.X), "\" y=\"", Sz(f.Y), "\""});
      if (f.Felkover) ki += " font-weight=\"bold\"";
      if (a.Fajta == TAlakFajta::Hiany || a.Fajta == TAlakFajta::Megjegyzes)
        Ir(ki, {" fill=\"", kHianySzin, "\""});
      Ir(ki, {">", XmlSzoveg(f.Szoveg), "</text>\n"});
    }
  ki += "</g>\n</svg>\n";
  return ki;
}

std::string StruktogramSvg(const TStruktogram& s, const std::string& cim) {
  return StruktogramSvg(StruktogramElrendezes(s, SvgMertek()), cim);
}

bool SvgFajlIras(const std::string& utvonal, const std::string& svg) {
  std::FILE* f = KimenetMegnyitas(utvonal, "wb");
  if (!f) return false;
  bool jo = std::fwrite(svg.data(), 1, svg.size(), f) == svg.size();
  // The call stands left of && so that it runs even after a short write; likewise fclose below,
  // which releases the file in every case. Buffered data may fail only at these steps, so their
  // results count too.
  jo = std::fflush(f) == 0 && jo;
  return std::fclose(f) == 0 && jo;
}

std::string FolyamatabraSvg(const TStruktogram& s, const std::string& cim) {
  return StruktogramSvg(FolyamatabraElrendezes(s, SvgMertek()), cim);
}
