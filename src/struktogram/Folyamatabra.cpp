#include "struktogram/Folyamatabra.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

constexpr const char* kIgaz = "igaz";
constexpr const char* kHamis = "hamis";

// A piece of the chart in its own coordinates: the flow enters at (T, 0) and,
// when Ki, leaves at (T, H).
struct TDarab {
  std::vector<TAlakzat> A;
  double W = 0, H = 0, T = 0;
  bool Ki = true;
  bool NyilBe = true;  // the edge into the piece ends with an arrowhead
};

void Eltol(TAlakzat& a, double dx, double dy) {
  a.R.X += dx;
  a.R.Y += dy;
  for (TVonal& v : a.Vonalak) {
    v.X1 += dx;
    v.X2 += dx;
    v.Y1 += dy;
    v.Y2 += dy;
  }
  for (TFelirat& f : a.Feliratok) {
    f.X += dx;
    f.Y += dy;
  }
  for (TPont& p : a.Sokszog) p = {p.X + dx, p.Y + dy};
  for (auto& h : a.Nyilhegyek)
    for (TPont& p : h) p = {p.X + dx, p.Y + dy};
  for (auto& k : a.Kiemelesek)
    for (TTeglalap& r : k.Teruletek) {
      r.X += dx;
      r.Y += dy;
    }
}

// Moves the shapes of d into ki, d's axis at x = tengely and its top at y.
void Beilleszt(std::vector<TAlakzat>& ki, TDarab& d, double tengely, double y) {
  const double dx = tengely - d.T;
  for (TAlakzat& a : d.A) {
    Eltol(a, dx, y);
    ki.push_back(std::move(a));
  }
  d.A.clear();
}

// The text after a leading keyword and its blank, letter case ignored; the
// whole text when it does not start so. A diamond shows the condition alone.
std::string KulcsszoNelkul(const std::string& s, std::string_view kulcsszo) {
  if (s.size() <= kulcsszo.size() || s[kulcsszo.size()] != ' ') return s;
  for (size_t i = 0; i < kulcsszo.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != kulcsszo[i]) return s;
  const size_t a = s.find_first_not_of(' ', kulcsszo.size());
  return a == std::string::npos ? s : s.substr(a);
}

class TRajzolo {
 public:
  TRajzolo(const TMertek& m, int modul)
      : k_(m.KarSzel), l_(m.SorMag), alap_(m.Alapvonal), pad_(m.KarSzel * 0.75), vpad_(m.SorMag * 0.3), m_(modul) {}

  double Margo() const { return k_ * 1.5; }

  // The module: its blocks, then an end oval where the flow runs off the end.
  TDarab Modul(const TBlokk& gyoker) {
    std::vector<TDarab> ds;
    for (const TBlokk& g : gyoker.Gyerekek) ds.push_back(Blokk(g));
    if (ds.empty() || ds.back().Ki) {
      TBlokk veg;
      veg.Modul = m_;
      ds.push_back(Csomopont(TAlakFajta::Veg, veg, kFolyamatVege));
    }
    return Sorozat(std::move(ds));
  }

 private:
  double Doboz() const { return l_ + 2 * vpad_; }  // height of a one-line box
  double Koz() const { return l_ * 1.25; }         // the gap an edge crosses
  double Oldal() const { return k_ * 2; }          // how far a loop's edges pass beside its body
  double SzovegSzel(const std::string& s) const { return static_cast<double>(KarakterSzam(s)) * k_; }

  TDarab Blokk(const TBlokk& b) {
    switch (b.Fajta) {
      case TBlokkFajta::Sorozat: {
        std::vector<TDarab> ds;
        for (const TBlokk& g : b.Gyerekek) ds.push_back(Blokk(g));
        return Sorozat(std::move(ds));
      }
      case TBlokkFajta::Elagazas: return Elagazas(b);
      case TBlokkFajta::ElolTesztelo: return ElolTesztelo(b);
      case TBlokkFajta::HatulTesztelo: return HatulTesztelo(b);
      case TBlokkFajta::Fej: return Csomopont(TAlakFajta::Kezdet, b, b.Szoveg);
      case TBlokkFajta::Visszateres: return Csomopont(TAlakFajta::Veg, b, b.Szoveg);
      case TBlokkFajta::Hivas: return Csomopont(TAlakFajta::Hivas, b, b.Szoveg);
      case TBlokkFajta::Hiany: return Csomopont(TAlakFajta::Hiany, b, b.Szoveg);
      case TBlokkFajta::Utasitas: break;
    }
    return Csomopont(b.BeKi ? TAlakFajta::BeKi : TAlakFajta::Utasitas, b, b.Szoveg);
  }

  TAlakzat Alap(TAlakFajta f, int sor) const {
    TAlakzat a;
    a.Fajta = f;
    a.Modul = m_;
    a.Sor = sor;
    return a;
  }

  // A one-line shape around szoveg.
  TDarab Csomopont(TAlakFajta f, const TBlokk& b, const std::string& szoveg) const {
    const double t = SzovegSzel(szoveg), h = Doboz();
    double w = t + 2 * pad_, x = pad_;
    TAlakzat a = Alap(f, b.Sor);
    bool egesz = true;  // the highlight fills the whole box
    switch (f) {
      case TAlakFajta::Kezdet:
      case TAlakFajta::Veg:
        w += h;
        x += h / 2;
        a.Kerekites = h / 2;
        egesz = false;
        break;
      case TAlakFajta::BeKi: {
        const double ferde = h * 0.4;
        w += 2 * ferde;
        x += ferde;
        a.Sokszog = {{ferde, 0}, {w, 0}, {w - ferde, h}, {0, h}};
        egesz = false;
        break;
      }
      case TAlakFajta::Hivas: {
        const double s = k_ * 0.6;
        w += 2 * s;
        x += s;
        a.Vonalak = {{s, 0, s, h}, {w - s, 0, w - s, h}};
        break;
      }
      case TAlakFajta::Hiany: a.Szaggatott = true; break;
      default: break;
    }
    a.R = {0, 0, w, h};
    a.Feliratok.push_back({x, vpad_ + alap_, szoveg, f == TAlakFajta::Kezdet});
    if (b.Sor >= 0) a.Kiemelesek.push_back({b.Sor, {egesz ? a.R : TTeglalap{x - pad_ / 2, 0, t + pad_, h}}});
    TDarab d;
    d.W = w;
    d.H = h;
    d.T = w / 2;
    d.Ki = f != TAlakFajta::Veg && f != TAlakFajta::Hiany;
    d.A.push_back(std::move(a));
    return d;
  }

  // A diamond around szoveg standing for code line sor, its top corner at
  // (w / 2, 0).
  TAlakzat Rombusz(const std::string& szoveg, int sor, double& w, double& h) const {
    const double t = SzovegSzel(szoveg);
    h = 2 * Doboz();
    const double fel = h / 2;
    // The text's box fits inside: |x| / a + |y| / fel <= 1 at its corners.
    const double a = (t / 2 + pad_) / (1 - (l_ / 2) / fel);
    w = 2 * a;
    TAlakzat r = Alap(TAlakFajta::Feltetel, sor);
    r.R = {0, 0, w, h};
    r.Sokszog = {{a, 0}, {w, fel}, {a, h}, {0, fel}};
    const double y = fel - l_ / 2;
    r.Feliratok.push_back({a - t / 2, y + alap_, szoveg, false});
    if (sor >= 0) r.Kiemelesek.push_back({sor, {{a - t / 2 - pad_ / 2, y, t + pad_, l_}}});
    return r;
  }

  std::vector<TPont> Hegy(TPont a, TPont b) const {
    const double dx = b.X - a.X, dy = b.Y - a.Y, n = std::hypot(dx, dy);
    if (n == 0) return {};
    const double ux = dx / n, uy = dy / n, z = k_ * 0.8;
    return {b, {b.X - ux * z - uy * z / 2, b.Y - uy * z + ux * z / 2}, {b.X - ux * z + uy * z / 2, b.Y - uy * z - ux * z / 2}};
  }

  // An edge through the points, with an arrowhead at its end when nyil.
  TAlakzat El(std::vector<TPont> p, bool nyil) const {
    TAlakzat a = Alap(TAlakFajta::El, -1);
    a.Keret = false;
    p.erase(std::unique(p.begin(), p.end(), [](TPont u, TPont v) { return u.X == v.X && u.Y == v.Y; }), p.end());
    for (size_t i = 1; i < p.size(); ++i) a.Vonalak.push_back({p[i - 1].X, p[i - 1].Y, p[i].X, p[i].Y});
    if (nyil && p.size() >= 2) a.Nyilhegyek.push_back(Hegy(p[p.size() - 2], p.back()));
    return a;
  }

  // A branch's label with its text's top left corner at (x, y).
  TAlakzat Cimke(double x, double y, const char* szoveg) const {
    TAlakzat a = Alap(TAlakFajta::Cimke, -1);
    a.Keret = false;
    a.R = {x, y, SzovegSzel(szoveg), l_};
    a.Feliratok.push_back({x, y + alap_, szoveg, false});
    return a;
  }

  // Pieces one below the other on one axis, joined by edges.
  TDarab Sorozat(std::vector<TDarab> ds) const {
    TDarab s;
    if (ds.empty()) {
      s.NyilBe = false;  // an empty branch: the edge just passes through
      return s;
    }
    for (const TDarab& d : ds) {
      s.T = std::max(s.T, d.T);
      s.W = std::max(s.W, d.W - d.T);
    }
    s.W += s.T;
    s.NyilBe = ds.front().NyilBe;
    double y = 0;
    for (size_t i = 0; i < ds.size(); ++i) {
      if (i > 0) {
        if (ds[i - 1].Ki) s.A.push_back(El({{s.T, y}, {s.T, y + Koz()}}, ds[i].NyilBe));
        y += Koz();
      }
      const double h = ds[i].H;
      Beilleszt(s.A, ds[i], s.T, y);
      y += h;
    }
    s.H = y;
    s.Ki = ds.back().Ki;
    return s;
  }

  // if / else if: the igaz branch on the left, the hamis branch (an else, or
  // the rest of the chain) on the right, joined again below.
  TDarab Elagazas(const TBlokk& b) {
    double dw = 0, dh = 0;
    TAlakzat rombusz = Rombusz(b.Szoveg, b.Sor, dw, dh);
    const double a = dw / 2, fel = dh / 2;
    TDarab igen = Blokk(b.Gyerekek.at(0)), nem = Blokk(b.Gyerekek.at(1));
    // The branches' axes, measured from the diamond's.
    const double xi = std::max(a, Oldal() / 2 + (igen.W - igen.T));
    const double xh = std::max(a, Oldal() / 2 + nem.T);
    TDarab d;
    d.T = std::max(xi + igen.T, a + SzovegSzel(kIgaz) + k_);
    d.W = d.T + std::max(xh + nem.W - nem.T, a + SzovegSzel(kHamis) + k_);
    const double x = d.T, agY = dh + Koz();
    Eltol(rombusz, x - a, 0);
    d.A.push_back(std::move(rombusz));
    d.A.push_back(El({{x - a, fel}, {x - xi, fel}, {x - xi, agY}}, igen.NyilBe));
    d.A.push_back(El({{x + a, fel}, {x + xh, fel}, {x + xh, agY}}, nem.NyilBe));
    d.A.push_back(Cimke(x - a - SzovegSzel(kIgaz) - k_ / 4, fel - l_, kIgaz));
    TAlakzat hamis = Cimke(x + a + k_ / 4, fel - l_, kHamis);
    // An else's line lights the hamis side.
    if (b.ZaroSor >= 0) hamis.Kiemelesek.push_back({b.ZaroSor, {hamis.R}});
    d.A.push_back(std::move(hamis));
    const double also = agY + std::max(igen.H, nem.H) + Koz() / 2;
    if (igen.Ki) d.A.push_back(El({{x - xi, agY + igen.H}, {x - xi, also}, {x, also}}, false));
    if (nem.Ki) d.A.push_back(El({{x + xh, agY + nem.H}, {x + xh, also}, {x, also}}, false));
    d.Ki = igen.Ki || nem.Ki;
    d.H = d.Ki ? also : agY + std::max(igen.H, nem.H);
    Beilleszt(d.A, igen, x - xi, agY);
    Beilleszt(d.A, nem, x + xh, agY);
    return d;
  }

  // while and for: the condition on top; the body on its igaz side, with the
  // back edge on the left; the hamis side leaves on the right.
  TDarab ElolTesztelo(const TBlokk& b) {
    double dw = 0, dh = 0;
    TAlakzat rombusz = Rombusz(KulcsszoNelkul(b.Szoveg, "while"), b.Sor, dw, dh);
    const double a = dw / 2, fel = dh / 2, s = Oldal();
    TDarab mag = Blokk(b.Gyerekek.at(0));
    TDarab d;
    d.T = std::max(a, mag.T) + s;
    const double jobb = std::max(a + SzovegSzel(kHamis) + k_, mag.W - mag.T + s);
    d.W = d.T + jobb;
    d.NyilBe = false;
    const double x = d.T, bej = Koz();
    d.A.push_back(El({{x, 0}, {x, bej}}, true));
    Eltol(rombusz, x - a, bej);
    d.A.push_back(std::move(rombusz));
    const double magY = bej + dh + Koz();
    d.A.push_back(El({{x, bej + dh}, {x, magY}}, mag.NyilBe));
    d.A.push_back(Cimke(x + k_ / 2, bej + dh + (Koz() - l_) / 2, kIgaz));
    const double magVeg = magY + mag.H;
    if (mag.Ki)
      d.A.push_back(El({{x, magVeg}, {x, magVeg + Koz() / 2}, {x - d.T, magVeg + Koz() / 2}, {x - d.T, bej / 2}, {x, bej / 2}},
                       true));
    const double ki = magVeg + Koz();
    d.A.push_back(El({{x + a, bej + fel}, {x + jobb, bej + fel}, {x + jobb, ki}, {x, ki}}, false));
    d.A.push_back(Cimke(x + a + k_ / 4, bej + fel - l_, kHamis));
    Beilleszt(d.A, mag, x, magY);
    d.H = ki;
    return d;
  }

  // repeat ... until: the body first, then the condition; its hamis side goes
  // back to the body's top on the left, its igaz side leaves below.
  TDarab HatulTesztelo(const TBlokk& b) {
    double dw = 0, dh = 0;
    TAlakzat rombusz = Rombusz(KulcsszoNelkul(b.ZaroSzoveg, "until"), b.ZaroSor, dw, dh);
    const double a = dw / 2, fel = dh / 2, s = Oldal();
    TDarab mag = Blokk(b.Gyerekek.at(0));
    TDarab d;
    d.T = std::max(a + SzovegSzel(kHamis) + k_, mag.T + s);
    d.W = d.T + std::max(a, mag.W - mag.T);
    d.NyilBe = false;
    const double x = d.T, bej = Koz();
    // The repeat line itself is where the back edge comes in.
    TAlakzat be = El({{x, 0}, {x, bej}}, mag.NyilBe);
    be.Sor = b.Sor;
    be.R = {x - k_, 0, 2 * k_, bej};
    be.Kiemelesek.push_back({b.Sor, {be.R}});
    d.A.push_back(std::move(be));
    Beilleszt(d.A, mag, x, bej);
    const double magVeg = bej + mag.H, dy = magVeg + Koz();
    if (mag.Ki) d.A.push_back(El({{x, magVeg}, {x, dy}}, true));
    Eltol(rombusz, x - a, dy);
    d.A.push_back(std::move(rombusz));
    d.A.push_back(El({{x - a, dy + fel}, {x - d.T, dy + fel}, {x - d.T, bej / 2}, {x, bej / 2}}, true));
    d.A.push_back(Cimke(x - a - SzovegSzel(kHamis) - k_ / 4, dy + fel - l_, kHamis));
    d.A.push_back(El({{x, dy + dh}, {x, dy + dh + Koz()}}, false));
    d.A.push_back(Cimke(x + k_ / 2, dy + dh + (Koz() - l_) / 2, kIgaz));
    d.H = dy + dh + Koz();
    return d;
  }

  double k_, l_, alap_, pad_, vpad_;
  int m_;
};

}  // namespace

std::string FolyamatabraOka(const TStruktogram& s) {
  static constexpr std::string_view kMinta = "A struktogram";
  if (s.Ok.compare(0, kMinta.size(), kMinta) != 0) return s.Ok;
  return "A folyamatábra" + s.Ok.substr(kMinta.size());
}

TElrendezes FolyamatabraElrendezes(const TStruktogram& s, const TMertek& mertek) {
  TRajzolo r(mertek, s.Modul);
  TDarab d = r.Modul(s.Gyoker);
  TElrendezes ki;
  ki.Fajta = "Folyamatábra";
  const double m = r.Margo();
  const double w = d.W, h = d.H;
  Beilleszt(ki.Alakzatok, d, m + d.T, m);
  ki.Szelesseg = w + 2 * m;
  ki.Magassag = h + 2 * m;
  if (!s.Ok.empty()) MegjegyzesHozzaadas(ki, s.Modul, FolyamatabraOka(s), mertek);
  return ki;
}
