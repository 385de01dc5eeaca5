#pragma once
// The steps of one evaluation by the rewriting analyser, one row per rewrite
// of the whole expression text: the text as written, the values substituted,
// every operation applied, own-function results as they arrive, the result;
// or a message where the evaluation stopped. The analyser reports into a
// TKifLepesek only when one is attached, so evaluations without it pay a null
// test and nothing more.
#include <string>
#include <string_view>
#include <vector>

enum class TKifLepesFajta {
  Atiras,  // the expression text after a rewrite
  Hivas,   // an own-function call: its result arrives later, or not here
  Hiba,    // the message that ended the evaluation
};

struct TKifLepes {
  TKifLepesFajta Fajta = TKifLepesFajta::Atiras;
  std::string Szoveg;  // UTF-8, CHR(1) shown as a double quote
};

class TKifLepesek {
 public:
  // The texts given here are internal-coded; the rows hold them for display.
  // A text equal to the last row adds nothing.
  void Atiras(std::string_view belso);
  // Replaces the last row (a bracket group reduced to one literal is shown
  // with its brackets gone), or adds it when nothing was added since db.
  void AtirasCsere(std::string_view belso, size_t db);
  void Hivas(std::string_view belso);
  void Hiba(std::string_view belso);

  size_t Db() const { return sorok_.size(); }
  const std::vector<TKifLepes>& Sorok() const { return sorok_; }
  bool VanHiba() const { return !sorok_.empty() && sorok_.back().Fajta == TKifLepesFajta::Hiba; }

 private:
  std::vector<TKifLepes> sorok_;
};

// The steps of one expression of a statement, with its place.
struct TKifLepesSor {
  std::string Kifejezes;  // UTF-8, as written in the statement (prepared form)
  TKifLepesek Lepesek;
};
