#pragma once
// Block structure. The pseudocode has no block delimiters: blocks are given by
// the statements' depths alone. TKovUtBeall checks the indentation and pairing
// rules of one module and, when they hold, links every statement to the one
// that follows it (KovUtSsz) and every conditional to the one that follows
// when its condition is false (KovUtSszHamis). The interpreter follows these
// links and nothing else.
//
// Link values: a statement index of the module, -1 for the end of the module,
// -2 while linking (an else keeps it as its false link, which is never used).
#include <string>
#include <string_view>
#include <vector>

#include "nyelv/TLista.h"

class TUtasitas;

class TKovUtBeall {
 public:
  // ut: the module's statements in line order; hibak and uzenetek: its
  // line-error and line-warning lists, indexed by code line.
  TKovUtBeall(TLista<TUtasitas>& ut, std::vector<std::string>& hibak, std::vector<std::string>& uzenetek);

  // Checks the rules, recording each violation on its line, and links the
  // statements when none was found. vanuzenet is always false: no rule here
  // produces a warning.
  void Ellenorzes(bool& vanhiba, bool& vanuzenet);

 private:
  TUtasitas* U(int i) const;
  int N() const { return static_cast<int>(M.size()); }
  // Records the message on statement i's line unless that line has one.
  void HibaBeir(std::string_view szoveg, int i);

  // The neighbours every rule asks for, found in one pass each, so that the
  // check stays linear however deep the blocks nest.
  void SzomszedokKeresese();

  void TagolasEll();
  void ParositasEll();
  bool ElottIf(int i);
  void ForValtozoEll();
  void KovUtSszBeallitas();

  int MibenUtInd(int i) const;
  int BlokkUtan(int i) const;

  TLista<TUtasitas>& Ut;
  std::vector<std::string>& Hibak;
  std::vector<std::string>& Uzenetek;
  std::vector<int> M;  // depth of each statement
  // Per statement, -1 when there is none: the next and the previous one of
  // the same depth with nothing shallower between (KovAzonos, ElozoAzonos),
  // the nearest earlier one that is shallower (ElozoSekelyebb), the nearest
  // earlier one exactly one level up (EgySzinttelFeljebb), the until that
  // closes a repeat (UntilHely) and the repeat that an until closes
  // (RepeatHely).
  std::vector<int> KovAzonos, ElozoAzonos, ElozoSekelyebb, EgySzinttelFeljebb, UntilHely, RepeatHely;
  std::vector<int> ElseIfElott;  // else-if statements before each index
  // The link to the statement after i's block or chain (KovAzonosSzint) and
  // where a selection chain starting at i continues (SzelekcioUtan).
  std::vector<int> Kov, SzelekcioVege;
  bool VanHiba = false;
  bool VanUzenet = false;
};
