#pragma once
// Layout of a structogram: the blocks become a flat list of shapes with their
// rectangles, computed for the width of one character and the height of one
// line of a monospaced font. The SVG writer and the IDE's pane draw the same
// list, so both show the same picture.
//
// Each shape is drawn by its outline, its lines and its texts; parents come
// before their children, and a child's rectangle lies inside its parent's.
#include <string>
#include <vector>

#include "struktogram/Struktogram.h"

struct TMertek {
  double KarSzel = 8.0;   // width of one character
  double SorMag = 16.0;   // height of one line of text
  double Alapvonal = 12.0;// from the top of a line to the text's baseline
};

struct TTeglalap {
  double X = 0, Y = 0, W = 0, H = 0;
  double Jobb() const { return X + W; }
  double Also() const { return Y + H; }
};

enum class TAlakFajta {
  Cim,          // the title box (bold, shaded)
  Utasitas,     // a plain box
  Hivas,        // box with a double bar on each side
  Visszateres,  // box with an arrow pointing out to the left
  Elagazas,     // the if's header: a triangle, igen left, nem right
  ElolTesztelo, // L frame: header on top, bar on the left
  HatulTesztelo,// L frame: bar on the left, footer at the bottom
  Ures,         // an empty branch or loop body
  Hiany,        // where drawing stops (dashed)
  Megjegyzes,   // a line of text below the diagram, no outline
  // Flowchart shapes
  Kezdet,       // the start oval: the module's title
  Veg,          // an end oval: a return, or the module's end
  BeKi,         // a parallelogram: console or file input and output
  Feltetel,     // a diamond: a condition
  El,           // the edges between shapes, with their arrowheads
  Cimke,        // a branch's label ("igaz", "hamis"), no outline
};

struct TPont {
  double X, Y;
};

// A line to draw; coordinates absolute.
struct TVonal {
  double X1, Y1, X2, Y2;
};

// A text to draw, left aligned at X, its baseline at Y.
struct TFelirat {
  double X, Y;
  std::string Szoveg;  // UTF-8
  bool Felkover = false;
};

struct TAlakzat {
  TAlakFajta Fajta = TAlakFajta::Utasitas;
  TTeglalap R;                    // the whole block
  std::vector<TVonal> Vonalak;    // inner lines beside the outline
  std::vector<TFelirat> Feliratok;
  bool Keret = true;              // outline R
  bool Szaggatott = false;        // dashed outline
  bool Arnyekolt = false;         // shaded background
  std::vector<TPont> Sokszog;     // when not empty, the outline is this polygon instead of R
  double Kerekites = 0;           // corner radius of R's outline (the ends of an oval)
  std::vector<std::vector<TPont>> Nyilhegyek;  // filled triangles
  int Modul = 0;
  int Sor = -1;                   // the code line the shape stands for
  // Parts that light up when the run is at a line: the header of a loop for
  // its own line, the footer for its until, the triangle for an else.
  struct TKiemeles {
    int Sor;
    std::vector<TTeglalap> Teruletek;
  };
  std::vector<TKiemeles> Kiemelesek;
};

struct TElrendezes {
  std::string Fajta = "Struktogram";  // the kind of diagram, for a title
  std::vector<TAlakzat> Alakzatok;
  double Szelesseg = 0, Magassag = 0;  // the whole picture, margins included
};

// Lays out s. The reason of a partial drawing is set under the diagram.
TElrendezes StruktogramElrendezes(const TStruktogram& s, const TMertek& mertek);

// Puts the reason of a partial drawing under the picture e as a line of text.
void MegjegyzesHozzaadas(TElrendezes& e, int modul, const std::string& ok, const TMertek& mertek);

// The areas to fill when the run is at code line sor of module m (empty when
// the picture has no shape for it).
std::vector<TTeglalap> KiemeltTeruletek(const TElrendezes& e, int m, int sor);

// The number of characters (code points) of a UTF-8 text.
size_t KarakterSzam(const std::string& utf8);
