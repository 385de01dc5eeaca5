/*
 * Turns a structogram's block tree into a flat list of shapes with absolute coordinates, in two
 * recursive passes. Meret works upward and finds the least size each block needs; Elhelyez then
 * works downward, dividing the rectangle it is given among the children. Sizes are not stored
 * between the passes, so the placing measures again and relies on the same width and height
 * helpers. An if or a loop is appended to the list before the blocks inside it. The note about a
 * partial drawing goes below the finished layout, once its size is known.
 */
#include "struktogram/StruktogramElrendezes.h"

#include <algorithm>

namespace {

constexpr const char* kIgen = "igen";
constexpr const char* kNem = "nem";

// The least size of a block; the rectangle it is placed in may be larger.
struct TMeret {
  double W = 0, H = 0;
};

class TElrendezo {
 public:
  explicit TElrendezo(const TMertek& m)
      : k_(m.KarSzel), l_(m.SorMag), alap_(m.Alapvonal), pad_(m.KarSzel * 0.75), vpad_(m.SorMag * 0.3) {}

  double Margo() const { return k_ * 1.5; }
  double Doboz() const { return l_ + 2 * vpad_; }  // height of a one-line box
  double Sav() const { return k_ * 2; }             // the bar of a loop
  double HivasSav() const { return k_ * 0.6; }      // the inner bars of a call
  double Nyil() const { return Doboz() / 2; }       // the arrow of a return
  // Two text rows: the condition above, the branch labels below. With SorMag 20, vpad_ is 6 and
  // the head is 52 high, so Szukules is 26 / 52 = 0.5.
  double ElagFej() const { return 2 * l_ + 2 * vpad_; }
  // The condition's line ends this far down the triangle: it fits in the
  // part of the width that is still open there.
  double Szukules() const { return (vpad_ + l_) / ElagFej(); }
  double SzovegSzel(const std::string& s) const { return static_cast<double>(KarakterSzam(s)) * k_; }
  double Alapvonal(double y) const { return y + vpad_ + alap_; }

  TMeret Meret(const TBlokk& b) const {
    switch (b.Fajta) {
      case TBlokkFajta::Sorozat: {
        // An empty sequence still takes up a box, so that an empty branch stays visible.
        if (b.Gyerekek.empty()) return {k_ * 3 + 2 * pad_, Doboz()};
        TMeret m;
        for (const TBlokk& g : b.Gyerekek) {
          TMeret gm = Meret(g);
          m.W = std::max(m.W, gm.W);
          m.H += gm.H;
        }
        return m;
      }
      case TBlokkFajta::Elagazas: {
        TMeret bal = Ag(b, 0), jobb = Ag(b, 1);
        // At the foot of the condition's line only 1 - Szukules of the width is open between the
        // diagonals, so the text's need is scaled up: 92 units of text and padding ask for 184.
        double w = std::max(bal.W + jobb.W, (SzovegSzel(b.Szoveg) + 2 * pad_) / (1 - Szukules()));
        return {w, ElagFej() + std::max(bal.H, jobb.H)};
      }
      case TBlokkFajta::ElolTesztelo:
      case TBlokkFajta::HatulTesztelo: {
        TMeret mag = Meret(b.Gyerekek.at(0));
        // A post-test loop shows its until line, so that text sets the width and not the opening
        // line's.
        const std::string& sz = b.Fajta == TBlokkFajta::ElolTesztelo ? b.Szoveg : b.ZaroSzoveg;
        return {std::max(SzovegSzel(sz) + 2 * pad_, Sav() + mag.W), Doboz() + mag.H};
      }
      case TBlokkFajta::Hivas:
        return {SzovegSzel(b.Szoveg) + 2 * pad_ + 2 * HivasSav(), Doboz()};
      case TBlokkFajta::Visszateres:
        return {SzovegSzel(b.Szoveg) + 2 * pad_ + Nyil(), Doboz()};
      default:
        return {SzovegSzel(b.Szoveg) + 2 * pad_, Doboz()};
    }
  }

  // Branch i of an if, wide enough for its label under the triangle.
  TMeret Ag(const TBlokk& b, size_t i) const {
    // The label stands below the diagonal, which at the label's top has crossed half of the
    // branch. With KarSzel 8, "igen" needs 32 + 6 = 38, so the branch is at least 76 wide.
    TMeret m = Meret(b.Gyerekek.at(i));
    const double cimke = SzovegSzel(i == 0 ? kIgen : kNem) + pad_;
    m.W = std::max(m.W, cimke / (1 - Szukules()));
    return m;
  }

  // Expects r to be no smaller than Meret(b); extra space is passed on to the inner blocks.
  void Elhelyez(const TBlokk& b, const TTeglalap& r, std::vector<TAlakzat>& ki) const {
    switch (b.Fajta) {
      case TBlokkFajta::Sorozat: return SorozatElhelyez(b, r, ki);
      case TBlokkFajta::Elagazas: return ElagazasElhelyez(b, r, ki);
      case TBlokkFajta::ElolTesztelo:
      case TBlokkFajta::HatulTesztelo: return CiklusElhelyez(b, r, ki);
      default: return LevelElhelyez(b, r, ki);
    }
  }

 private:
  static TAlakzat Alak(TAlakFajta f, const TBlokk& b, const TTeglalap& r) {
    TAlakzat a;
    a.Fajta = f;
    a.R = r;
    a.Modul = b.Modul;
    a.Sor = b.Sor;
    if (b.Sor >= 0) a.Kiemelesek.push_back({b.Sor, {r}});
    return a;
  }

  void SorozatElhelyez(const TBlokk& b, const TTeglalap& r, std::vector<TAlakzat>& ki) const {
    if (b.Gyerekek.empty()) {
      // Only an empty sequence has a shape of its own; otherwise its children cover the whole of
      // r.
      ki.push_back(Alak(TAlakFajta::Ures, b, r));
      return;
    }
    double y = r.Y;
    for (size_t i = 0; i < b.Gyerekek.size(); ++i) {
      const TBlokk& g = b.Gyerekek[i];
      // The last block takes what the sequence has to spare below.
      const double h = i + 1 == b.Gyerekek.size() ? r.Also() - y : Meret(g).H;
      Elhelyez(g, {r.X, y, r.W, h}, ki);
      y += h;
    }
  }

  void LevelElhelyez(const TBlokk& b, const TTeglalap& r, std::vector<TAlakzat>& ki) const {
    TAlakFajta f = TAlakFajta::Utasitas;
    double x = r.X + pad_;
    bool felkover = false;
    TAlakzat a;
    switch (b.Fajta) {
      case TBlokkFajta::Fej: f = TAlakFajta::Cim; felkover = true; break;
      case TBlokkFajta::Hiany: f = TAlakFajta::Hiany; break;
      case TBlokkFajta::Hivas: f = TAlakFajta::Hivas; x += HivasSav(); break;
      case TBlokkFajta::Visszateres: f = TAlakFajta::Visszateres; x += Nyil(); break;
      default: break;
    }
    // This assignment replaces all of a, so shading, lines and captions have to be added after it.
    a = Alak(f, b, r);
    if (f == TAlakFajta::Cim) a.Arnyekolt = true;
    if (f == TAlakFajta::Hiany) a.Szaggatott = true;
    if (f == TAlakFajta::Hivas) {
      const double s = HivasSav();
      a.Vonalak.push_back({r.X + s, r.Y, r.X + s, r.Also()});
      a.Vonalak.push_back({r.Jobb() - s, r.Y, r.Jobb() - s, r.Also()});
    }
    if (f == TAlakFajta::Visszateres) {
      // An arrow leaving the block to the left: the module ends here.
      const double n = Nyil(), kozep = r.Y + Doboz() / 2;
      a.Vonalak.push_back({r.X + n, r.Y, r.X, kozep});
      a.Vonalak.push_back({r.X, kozep, r.X + n, r.Y + Doboz()});
    }
    // The caption is tied to the top of r, so it stays in the first row when the block is
    // stretched downward.
    a.Feliratok.push_back({x, Alapvonal(r.Y), b.Szoveg, felkover});
    ki.push_back(std::move(a));
  }

  void ElagazasElhelyez(const TBlokk& b, const TTeglalap& r, std::vector<TAlakzat>& ki) const {
    const double fej = ElagFej();
    const TMeret bal = Ag(b, 0), jobb = Ag(b, 1);
    // The spare width goes to the branches in proportion to their own.
    const double balW = bal.W + (r.W - bal.W - jobb.W) * bal.W / (bal.W + jobb.W);
    // For branches of 100 and 60 in a width of 200, the spare 40 splits into 25 and 15, and csucs
    // lies 125 from the left edge.
    const double csucs = r.X + balW;
    // Made with the head's rectangle first so that the highlight covers the head alone; R is then
    // widened to the whole block.
    TAlakzat a = Alak(TAlakFajta::Elagazas, b, {r.X, r.Y, r.W, fej});
    a.R = r;
    a.Vonalak.push_back({r.X, r.Y + fej, r.Jobb(), r.Y + fej});
    a.Vonalak.push_back({r.X, r.Y, csucs, r.Y + fej});
    a.Vonalak.push_back({r.Jobb(), r.Y, csucs, r.Y + fej});
    // The condition in the open middle of the triangle at its line's foot.
    const double t = Szukules();
    const double nyitBal = r.X + (csucs - r.X) * t, nyitJobb = r.Jobb() - (r.Jobb() - csucs) * t;
    const double felt = SzovegSzel(b.Szoveg);
    // Centred in the opening, but kept inside the padding. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp requires.
    const double fx = std::clamp((nyitBal + nyitJobb - felt) / 2, r.X + pad_, std::max(r.X + pad_, r.Jobb() - pad_ - felt));
    a.Feliratok.push_back({fx, Alapvonal(r.Y), b.Szoveg, false});
    const double cimkeY = Alapvonal(r.Y + fej - Doboz());
    a.Feliratok.push_back({r.X + pad_, cimkeY, kIgen, false});
    a.Feliratok.push_back({r.Jobb() - pad_ - SzovegSzel(kNem), cimkeY, kNem, false});
    // The else line lights the part of the head above its own branch.
    if (b.ZaroSor >= 0) a.Kiemelesek.push_back({b.ZaroSor, {{csucs, r.Y, r.Jobb() - csucs, fej}}});
    ki.push_back(std::move(a));
    // Both branches get the same height; the last block of the shorter one fills the difference.
    const double h = r.H - fej;
    Elhelyez(b.Gyerekek.at(0), {r.X, r.Y + fej, balW, h}, ki);
    Elhelyez(b.Gyerekek.at(1), {csucs, r.Y + fej, r.Jobb() - csucs, h}, ki);
  }

  void CiklusElhelyez(const TBlokk& b, const TTeglalap& r, std::vector<TAlakzat>& ki) const {
    const bool elol = b.Fajta == TBlokkFajta::ElolTesztelo;
    const double d = Doboz(), s = Sav();
    // Not built with Alak, which would highlight all of r, body included.
    TAlakzat a;
    a.Fajta = elol ? TAlakFajta::ElolTesztelo : TAlakFajta::HatulTesztelo;
    a.R = r;
    a.Modul = b.Modul;
    a.Sor = b.Sor;
    TTeglalap mag;
    if (elol) {
      mag = {r.X + s, r.Y + d, r.W - s, r.H - d};
      a.Feliratok.push_back({r.X + pad_, Alapvonal(r.Y), b.Szoveg, false});
      // The condition row and the side bar form an L around the body, hence two rectangles for one
      // line.
      a.Kiemelesek.push_back({b.Sor, {{r.X, r.Y, r.W, d}, {r.X, r.Y + d, s, r.H - d}}});
    } else {
      mag = {r.X + s, r.Y, r.W - s, r.H - d};
      a.Feliratok.push_back({r.X + pad_, Alapvonal(r.Also() - d), b.ZaroSzoveg, false});
      // The repeat line lights the bar, the until line the row at the foot.
      a.Kiemelesek.push_back({b.Sor, {{r.X, r.Y, s, r.H - d}}});
      if (b.ZaroSor >= 0) a.Kiemelesek.push_back({b.ZaroSor, {{r.X, r.Also() - d, r.W, d}}});
    }
    ki.push_back(std::move(a));
    Elhelyez(b.Gyerekek.at(0), mag, ki);
  }

  double k_, l_, alap_, pad_, vpad_;
};

}  // namespace

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "Főprogram" has 10 bytes and
// gives 9.
size_t KarakterSzam(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

TElrendezes StruktogramElrendezes(const TStruktogram& s, const TMertek& mertek) {
  TElrendezo e(mertek);
  TElrendezes ki;
  const double m = e.Margo();
  const TMeret meret = e.Meret(s.Gyoker);
  e.Elhelyez(s.Gyoker, {m, m, meret.W, meret.H}, ki.Alakzatok);
  ki.Szelesseg = meret.W + 2 * m;
  ki.Magassag = meret.H + 2 * m;
  if (!s.Ok.empty()) MegjegyzesHozzaadas(ki, s.Modul, s.Ok, mertek);
  return ki;
}

// Needs e's width and height already set with their margins; the flowchart layout calls it too.
void MegjegyzesHozzaadas(TElrendezes& e, int modul, const std::string& ok, const TMertek& mertek) {
  const TElrendezo el(mertek);
  const double m = el.Margo();
  TAlakzat a;
  a.Fajta = TAlakFajta::Megjegyzes;
  a.Keret = false;
  a.Modul = modul;
  // Magassag includes the bottom margin, so the note starts half a margin below the drawing: with
  // m = 12 and Magassag = 124, the drawing ends at 112 and the note begins at 118.
  a.R = {m, e.Magassag - m / 2, el.SzovegSzel(ok), el.Doboz()};
  a.Feliratok.push_back({m, el.Alapvonal(a.R.Y), ok, false});
  e.Magassag = a.R.Also() + m;
  e.Szelesseg = std::max(e.Szelesseg, a.R.Jobb() + m);
  e.Alakzatok.push_back(std::move(a));
}

// Collects from all shapes, since one line may light several areas. Line numbers repeat between
// modules, so the module must match as well; a negative sor gives an empty list.
std::vector<TTeglalap> KiemeltTeruletek(const TElrendezes& e, int m, int sor) {
  std::vector<TTeglalap> v;
  if (sor < 0) return v;
  for (const TAlakzat& a : e.Alakzatok) {
    if (a.Modul != m) continue;
    for (const auto& k : a.Kiemelesek)
      if (k.Sor == sor) v.insert(v.end(), k.Teruletek.begin(), k.Teruletek.end());
  }
  return v;
}
