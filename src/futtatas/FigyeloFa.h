#pragma once
// The watch trees: the constants tree and the variables tree as plain trees of
// UTF-8 display texts, built after a syntax check and refreshed in place while
// a program runs. The IDE mirrors a TFigyeloFa in its tree view; after each
// build or refresh it asks what changed and updates only those items.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TAdat;
class TFelulet;
class TKonstans;
class TProjekt;

// Nodes are kept in depth-first order, each with its depth, so a node's
// absolute index is its position in that order and a refresh is a single walk
// over consecutive indices.
class TFigyeloFa {
 public:
  int Count() const { return static_cast<int>(csomopontok_.size()); }
  bool Ures() const { return csomopontok_.empty(); }
  bool ErvenyesIndex(int i) const { return i >= 0 && i < Count(); }
  const std::string& Szoveg(int i) const { return csomopontok_[i].Szoveg; }
  // 0 for a root node.
  int Szint(int i) const { return csomopontok_[i].Szint; }
  // The parent's index, -1 for a root.
  int Szulo(int i) const;
  // One past the last node of i's subtree.
  int ReszfaVege(int i) const;
  // Indices of i's children (of the roots for -1), in order.
  std::vector<int> Gyerekek(int i) const;

  // ---- structure --------------------------------------------------------
  void Torles();
  // Keeps the first n nodes in depth-first order (the rest are whole subtrees
  // of the last kept branches, so the tree stays well formed).
  void Csonkit(int n);
  // Adds a node as the last child of szulo (-1: a new last root). Returns its
  // index, or -1 when szulo is not a node.
  int Hozzaad(int szulo, std::string szoveg);

  // ---- texts --------------------------------------------------------------
  // Sets node i's text; true when it differed. Unchanged texts are not touched.
  bool SzovegBeallit(int i, std::string_view szoveg);

  // ---- change tracking for the view ---------------------------------------
  // Nodes were added or removed since the last acknowledgement: the view
  // rebuilds itself, and no text changes are listed meanwhile.
  bool SzerkezetValtozott() const { return szerkezetValtozott_; }
  // Nodes whose text changed since the last acknowledgement, each once, in
  // the order of their first change.
  const std::vector<int>& ValtozottSzovegek() const { return valtozott_; }
  void ValtozasokNyugtazasa();

 private:
  struct TCsomopont {
    std::string Szoveg;
    int Szint = 0;
    bool Valtozott = false;  // listed in valtozott_
  };
  void SzerkezetValtozas();
  void JobbAgSzamitas();

  std::vector<TCsomopont> csomopontok_;
  // The rightmost path: jobbAg_[d] is its node at depth d. Adding under one of
  // these is an append, which keeps building a large array linear.
  std::vector<int> jobbAg_;
  std::vector<int> valtozott_;
  bool szerkezetValtozott_ = false;
};

// The constants tree: "Standard" with the 28 key-name constants, then "Saját"
// (node kSajatIndex) with the project's own constants.
inline constexpr int kKonstFaAlapDb = 30;
inline constexpr int kSajatIndex = 29;
// The variables tree is built under a progress window from this many bytes.
inline constexpr int64_t kValtFaFolyamatKuszob = 3073;

// The progress bar of a long build: advanced by byte sizes, it passes its
// position to the interface only when it has moved by a visible amount.
class TFolyamatJelzo {
 public:
  TFolyamatJelzo(TFelulet& f, int64_t max);
  void Lepes(int64_t meret);
  // Shows the position reached, if not shown yet.
  void Vegallapot();
  int64_t Pozicio() const { return pozicio_; }

 private:
  TFelulet& felulet_;
  int64_t max_;
  int64_t pozicio_ = 0;
  int64_t jelzett_ = 0;
  int64_t lepeskoz_;
};

// Builds (felrak) the subtree of a value labelled cimke (internal-coded) as
// the last child of node ind, db = the nodes added; or refreshes (not felrak)
// the texts of the existing subtree starting at node ind itself, db = the
// nodes walked. tipleir is the value's type description (diagnostics);
// AktMeret its byte size, consumed only by the progress bar.
void AdatToFa(std::string_view cimke, const TAdat* adat, TFigyeloFa& fa, int& db, std::string_view tipleir,
              int ind, int64_t AktMeret, bool felrak, TFolyamatJelzo* folyamat = nullptr);

// Hogy 1: build from nothing; 2: add the project's own constants under
// "Saját" (the tree trimmed to its first 30 nodes); 3: add the last constant.
void KonstFaKeszit(const TProjekt& p, TFigyeloFa& fa, int Hogy);
// Adds one constant under node sInd.
void EgyKonstFelvesz(const TKonstans& k, TFigyeloFa& fa, int sInd);

// Rebuilds the variables tree (empty after a check with errors).
void ValtFaKeszit(const TProjekt& p, TFigyeloFa& fa);
// Refreshes its texts in place after a check without errors.
void ValtFaFrissit(const TProjekt& p, TFigyeloFa& fa);
