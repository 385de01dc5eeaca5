#pragma once
// The undo history of an editor, in steps a person expects: the characters of
// one typed word, a run of deletions, a line break, or one command (paste,
// cut, a block command) are one step each. The text document's own history
// cannot give that: the highlighting of every key is an edit of its own and
// breaks the merging of typed characters. Steps hold the plain text and the
// caret; the editor highlights a restored text again.
#include <QString>
#include <optional>
#include <vector>

// What a key press is about to do to the text.
enum class TSzerkesztesFajta { Egyeb, Gepeles, Torles, Ujsor };

struct TSzovegAllapot {
  QString Szoveg;
  int Kurzor = 0;
};

class TVisszavonasTar {
 public:
  // A loaded text: no history.
  void Alaphelyzet(const QString& szoveg);
  // A key is about to change the text at caret position kurzor; jel is the
  // typed character (Gepeles).
  void Elotte(TSzerkesztesFajta fajta, QChar jel, int kurzor);
  // The text changed (format-only changes are ignored); the caret is after the change.
  void Valtozas(const QString& uj, int kurzor);
  bool VanVissza() const { return !vissza_.empty(); }
  bool VanElore() const { return !elore_.empty(); }
  // The state to show, nullopt when there is none.
  std::optional<TSzovegAllapot> Vissza();
  std::optional<TSzovegAllapot> Elore();

  static constexpr size_t kMaxLepes = 1000;

 private:
  TSzovegAllapot akt_;
  std::vector<TSzovegAllapot> vissza_, elore_;
  TSzerkesztesFajta fajta_ = TSzerkesztesFajta::Egyeb;  // of the change to come
  QChar jel_;
  TSzerkesztesFajta elozoFajta_ = TSzerkesztesFajta::Egyeb;
  QChar elozoJel_;
  int elozoVeg_ = -1;  // caret after the previous change
};
