#pragma once
// A structogram or a flowchart as an SVG document (UTF-8 text), drawn from its layout.
#include <string>

#include "struktogram/StruktogramElrendezes.h"

// The metric the SVG is laid out with: a 14-pixel monospaced font.
TMertek SvgMertek();

// The document of layout e with the title cim (UTF-8); the areas of code line
// kiemeltSor of module kiemeltModul are filled as the current statement.
std::string StruktogramSvg(const TElrendezes& e, const std::string& cim, int kiemeltModul = -1,
                           int kiemeltSor = -1);

// s laid out with SvgMertek, titled by its module's caption cim.
std::string StruktogramSvg(const TStruktogram& s, const std::string& cim);

// The flowchart of s laid out with SvgMertek, titled by its module's caption cim.
std::string FolyamatabraSvg(const TStruktogram& s, const std::string& cim);

// Writes the text into the file utvonal (any file but a folder or a FIFO
// without a reader); false when any part failed.
bool SvgFajlIras(const std::string& utvonal, const std::string& svg);

// Text with &, <, >, " and ' escaped for XML.
std::string XmlSzoveg(const std::string& s);
