#pragma once
// What type descriptions and value objects need of a program: its declared
// constants and types, and the evaluator of constant expressions that array
// and string sizes may use. The project is one (through the analyser's
// environment); this layer never sees more of it.
#include "nyelv/TLista.h"

class TKonstans;
class TTipus;
class TKonstKifKiertekelo;

class TDeklaraciok {
 public:
  TDeklaraciok();
  virtual ~TDeklaraciok();
  TDeklaraciok(const TDeklaraciok&) = delete;
  TDeklaraciok& operator=(const TDeklaraciok&) = delete;

  TLista<TKonstans> Konstansok;
  TLista<TTipus> Tipusok;
  // Evaluates constant expressions (array and string sizes in type
  // descriptions); installed by the expression analyser, null until then
  // (then only literal sizes and constant names are understood).
  TKonstKifKiertekelo* KonstKifKiert = nullptr;
};
