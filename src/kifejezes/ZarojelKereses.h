#pragma once
// The bracket group the analyser reduces next: the leftmost of the deepest
// groups that count ("(" always, "[" only right after an identifier or digit:
// an index, not a set). A text is reduced one group at a time, and after each
// step the next group is usually close behind the last: the search resumes
// there instead of reading the whole text again, so reducing a long text
// costs time in proportion to its length, not to its length times its groups.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The innermost bracket group of t. Positions 0-based; false when there is
// none. When the analyser stops at an own-function call, this is the call's
// bracket.
bool LegbelsoZarojelesResz(std::string_view t, size_t& nyito, size_t& csuko);

// Finds the innermost group of a text again and again while the text is
// reduced. Every answer is the one LegbelsoZarojelesResz gives for the same
// text; the kept state only saves reading the text before the last group.
class TZarojelKereso {
 public:
  // The innermost group of t. Resumes after the last group when Csere has
  // accepted its replacement, otherwise reads all of t.
  bool Kovetkezo(std::string_view t, size_t& nyito, size_t& csuko);

  // The group found last (positions in the text it was found in); false when
  // there is none.
  bool Talalt(size_t& nyito, size_t& csuko) const;

  // The group found last and the word before it (a name, a reference, one
  // sign) were replaced by a literal, and nothing else of the text changed:
  // t is the new text, regiHossz the length of the old one. The next search
  // resumes at the replacement when what follows it reads as before;
  // otherwise it reads the whole text again.
  void Csere(std::string_view t, size_t regiHossz);

  struct TNyitott {
    uint32_t Poz;
    bool Szamit;
  };

 private:
  enum class TAllapot : uint8_t { Ures, Talalt, Folytathato };
  bool TeljesKereses(std::string_view t, size_t& nyito, size_t& csuko);
  bool Folytatas(std::string_view t, size_t& nyito, size_t& csuko);
  void Rogzites(std::string_view t, size_t nyito, size_t csuko, int melyseg);

  TAllapot allapot_ = TAllapot::Ures;
  // The open brackets before the group found last (and before the resume
  // point), outermost first.
  std::vector<TNyitott> kulso_;
  int melyseg_ = 0;  // depth of the group found last: no group is deeper
  size_t nyito_ = 0, csuko_ = 0;
  // Start of the text a replacement of the group found last may change: the
  // text before it stays, and no deepest group starts in it.
  size_t elotag_ = 0;
  std::vector<TNyitott> munka_;  // the stack of a search, kept for its storage
};
