#pragma once
// Array constants: "(" elements ")" or "(" rows ")", each row "(" elements ")".
#include <string>
#include <string_view>
#include <vector>

#include "adat/KonstansFelismeres.h"

inline constexpr int kTombMaxMeret = 300;  // elements per dimension

// Outputs of TombKonstans.
struct TTombKonstans {
  std::string Hiba;    // the first message met, internal-coded; empty on success
  int Dimenzio = 0;    // 1 or 2
  int ElemTipus = 0;   // element ordinal (1..7 or 67 during reading; never 67 on success)
  int ElemDb = 0;      // one dimension: the element count
  int SorDb = 0;       // two dimensions: rows
  int OszlopDb = 0;    // two dimensions: columns
  // The elements' normalised texts, row by row for two dimensions
  // (element (i,j) is Elemek[i * OszlopDb + j]). Not converted to ElemTipus:
  // an integer element of a real array keeps its integer text.
  std::vector<std::string> Elemek;
};

// Reads an array constant; elements are recognised by KonstansFelismeres and,
// when kiert is given, may be constant expressions. egyElemuLehet drops the
// rules that refuse one element or one row (array values may have size 1).
bool TombKonstans(std::string_view st, TTombKonstans& e, TKonstKifKiertekelo* kiert = nullptr,
                  bool egyElemuLehet = false);
bool EgydimTombKonstans(std::string_view st, TTombKonstans& e, TKonstKifKiertekelo* kiert = nullptr,
                        bool egyElemuLehet = false);
bool KetdimTombKonstans(std::string_view st, TTombKonstans& e, TKonstKifKiertekelo* kiert = nullptr,
                        bool egyElemuLehet = false);
