/*
 * Shows one module of the program as a diagram in a dock pane and exports or prints it. Frissites
 * notes the project, the run and the module; Ujraepites turns them into a diagram and its layouts;
 * Megjelenites passes the screen layout, the lit areas and the zoom to the drawing surface.
 * StruktogramRajzolas paints for the screen, the PNG and the printer alike, while the SVG has its
 * own writer. The pane keeps plain pointers to the project and the run, so both must stay alive
 * while it may use them.
 */
#include "ide/StruktogramPanel.h"

#include <QFileDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "ide/Dialogusok.h"
#include "ide/Tema.h"
#include "projekt/Projekt.h"
#include "struktogram/Folyamatabra.h"
#include "struktogram/StruktogramSvg.h"
#include "utasitas/Utasitas.h"

namespace {

constexpr double kNagyitasLepes = 1.25;
constexpr double kMinNagyitas = 0.4;
constexpr double kMaxNagyitas = 4.0;

const QColor kVonal(0x20, 0x20, 0x20);
const QColor kCim(0xe4, 0xec, 0xf7);
const QColor kKiemeles(0xff, 0xe2, 0x7a);
const QColor kHiany(0xa0, 0x00, 0x00);

QRectF Q(const TTeglalap& r) { return QRectF(r.X, r.Y, r.W, r.H); }

QPolygonF Sokszog(const std::vector<TPont>& pontok) {
  QPolygonF v;
  for (const TPont& p : pontok) v << QPointF(p.X, p.Y);
  return v;
}

// The run's current code line when it is paused in module m, else -1.
int AktualisSor(const TProjekt& p, const TFuttato* f, int m) {
  // m is checked before it indexes Modulok, since the cast would turn -1 into a huge index.
  if (!f || !f->Fut || !f->LepesenkentFut || f->AktUtKodIndex != m || m < 0 || m >= p.ModulDb()) return -1;
  const auto& l = p.Program.Modulok[static_cast<size_t>(m)].Utasitasok;
  const int i = f->AktUtIndex;
  return i >= 0 && i < l.Count() && l.Obj(i) ? l.Obj(i)->Sor : -1;
}

}  // namespace

// Painted in layers: background, shaded areas, highlights, lines, and text last. With a separate
// pass for each, the highlight of a block cannot hide the lines or text of blocks inside it.
void StruktogramRajzolas(QPainter& p, const TElrendezes& e, const QFont& betu,
                         const std::vector<TTeglalap>& kiemeles) {
  p.save();
  p.fillRect(QRectF(0, 0, e.Szelesseg, e.Magassag), Qt::white);
  for (const TAlakzat& a : e.Alakzatok)
    if (a.Arnyekolt) p.fillRect(Q(a.R), kCim);
  for (const TTeglalap& r : kiemeles) p.fillRect(Q(r), kKiemeles);

  QPen toll(kVonal, 1);
  // A cosmetic pen stays one device pixel wide at any zoom.
  toll.setCosmetic(true);
  QPen szaggatott(kHiany, 1, Qt::DashLine);
  szaggatott.setCosmetic(true);
  p.setBrush(Qt::NoBrush);
  for (const TAlakzat& a : e.Alakzatok) {
    p.setPen(a.Szaggatott ? szaggatott : toll);
    if (a.Keret && !a.Sokszog.empty()) p.drawPolygon(Sokszog(a.Sokszog));
    else if (a.Keret && a.Kerekites > 0) p.drawRoundedRect(Q(a.R), a.Kerekites, a.Kerekites);
    else if (a.Keret) p.drawRect(Q(a.R));
    p.setPen(toll);
    for (const TVonal& v : a.Vonalak) p.drawLine(QPointF(v.X1, v.Y1), QPointF(v.X2, v.Y2));
    if (a.Nyilhegyek.empty()) continue;
    p.setBrush(kVonal);
    for (const auto& h : a.Nyilhegyek) p.drawPolygon(Sokszog(h));
    // Frames are drawn unfilled to keep the highlight visible, so the arrowheads' brush is taken
    // off again.
    p.setBrush(Qt::NoBrush);
  }
  QFont felkover = betu;
  felkover.setBold(true);
  for (const TAlakzat& a : e.Alakzatok) {
    const bool piros = a.Fajta == TAlakFajta::Hiany || a.Fajta == TAlakFajta::Megjegyzes;
    p.setPen(piros ? kHiany : kVonal);
    for (const TFelirat& f : a.Feliratok) {
      p.setFont(f.Felkover ? felkover : betu);
      p.drawText(QPointF(f.X, f.Y), QString::fromStdString(f.Szoveg));
    }
  }
  p.restore();
}

// ---- the drawing surface --------------------------------------------------------------------------

TStruktogramRajz::TStruktogramRajz(QWidget* parent) : QWidget(parent) {
  setObjectName("StruktogramRajz");
  setAutoFillBackground(false);
}

void TStruktogramRajz::Beallit(const TElrendezes& e, std::vector<TTeglalap> kiemeles, double nagyitas) {
  e_ = e;
  kiemeles_ = std::move(kiemeles);
  nagyitas_ = nagyitas;
  // The scroll area does not resize its widget, so the new size is set here and gives the scroll
  // range.
  resize(sizeHint());
  updateGeometry();
  update();
}

QSize TStruktogramRajz::sizeHint() const {
  return QSize(static_cast<int>(std::ceil(e_.Szelesseg * nagyitas_)), static_cast<int>(std::ceil(e_.Magassag * nagyitas_)));
}

void TStruktogramRajz::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(nagyitas_, nagyitas_);
  // The layout was measured with this same font; another could let text run out of its frame.
  StruktogramRajzolas(p, e_, TStruktogramPanel::Betu(), kiemeles_);
}

int TStruktogramRajz::SorItt(const QPoint& hol) const {
  // Undoes the zoom: at 2.0 a click at pixel 100 is 50 in the layout.
  const QPointF p(hol.x() / nagyitas_, hol.y() / nagyitas_);
  // Children come after their parents: the last hit is the innermost block.
  for (auto a = e_.Alakzatok.rbegin(); a != e_.Alakzatok.rend(); ++a)
    if (a->Sor >= 0 && Q(a->R).contains(p)) return a->Sor;
  return -1;
}

void TStruktogramRajz::mousePressEvent(QMouseEvent* e) {
  const int sor = e->button() == Qt::LeftButton ? SorItt(e->pos()) : -1;
  if (sor >= 0) emit Kattintas(sor);
  QWidget::mousePressEvent(e);
}

void TStruktogramRajz::wheelEvent(QWheelEvent* e) {
  if (!(e->modifiers() & Qt::ControlModifier)) {
    e->ignore();  // the scroll area scrolls
    return;
  }
  const int d = e->angleDelta().y();
  // The sign alone counts, so one wheel event is one step whatever its size.
  if (d != 0) emit Gorgetes(d > 0 ? 1 : -1);
  e->accept();
}

// ---- the pane -------------------------------------------------------------------------------------

TStruktogramPanel::TStruktogramPanel(QWidget* parent, TDiagramFajta fajta) : QDockWidget(parent), fajta_(fajta) {
  setWindowTitle(Nev());
  // QMainWindow saves and restores docks by object name, so the two kinds need different names.
  setObjectName(fajta == TDiagramFajta::Struktogram ? "StruktogramPanel" : "FolyamatabraPanel");
  auto* belso = new QWidget(this);
  auto* oszlop = new QVBoxLayout(belso);
  oszlop->setContentsMargins(2, 2, 2, 2);
  oszlop->setSpacing(2);

  // Two rows of plain buttons, zoom above and output below: they fit the
  // narrow default dock, where a toolbar would fold them behind its
  // extension arrow.
  auto* nagyitasSor = new QHBoxLayout;
  auto* kimenetSor = new QHBoxLayout;
  auto gomb = [&](QHBoxLayout* sor, const char* nev, const QString& felirat, const QString& tipp) {
    auto* b = new QToolButton(belso);
    b->setObjectName(QString::fromLatin1(nev));
    b->setText(felirat);
    b->setToolTip(tipp);
    b->setAccessibleName(tipp);
    b->setAutoRaise(true);
    sor->addWidget(b);
    return b;
  };
  btnNagyit = gomb(nagyitasSor, "btnNagyit", QStringLiteral("+"), QStringLiteral("Nagyítás (Ctrl+görgetés)"));
  btnKicsinyit = gomb(nagyitasSor, "btnKicsinyit", QStringLiteral("−"), QStringLiteral("Kicsinyítés (Ctrl+görgetés)"));
  btnEredeti = gomb(nagyitasSor, "btnEredeti", QStringLiteral("Eredeti"), QStringLiteral("Eredeti méret (100%)"));
  btnIgazit = gomb(nagyitasSor, "btnIgazit", QStringLiteral("Szélesség"), QStringLiteral("A teljes szélesség látszik"));
  btnSvg = gomb(kimenetSor, "btnSvg", QStringLiteral("SVG..."), QStringLiteral("Mentés SVG-képként"));
  btnPng = gomb(kimenetSor, "btnPng", QStringLiteral("PNG..."), QStringLiteral("Mentés PNG-képként"));
  btnNyomtat = gomb(kimenetSor, "btnNyomtat", QStringLiteral("Nyomtatás..."), QStringLiteral("A %1 nyomtatása").arg(Nev().toLower()));
  nagyitasSor->addStretch(1);
  kimenetSor->addStretch(1);
  oszlop->addLayout(nagyitasSor);
  oszlop->addLayout(kimenetSor);

  Ok = new QLabel(belso);
  Ok->setObjectName("lbStruktogramOk");
  Ok->setWordWrap(true);
  Ok->setStyleSheet(QStringLiteral("color: %1").arg(TemaSzin(QColor(0xa0, 0, 0)).name()));
  Ok->hide();
  oszlop->addWidget(Ok);

  gorgeto_ = new QScrollArea(belso);
  gorgeto_->setObjectName("StruktogramGorgeto");
  gorgeto_->setAccessibleName(Nev());
  gorgeto_->setBackgroundRole(QPalette::Base);
  // Made without a parent: setWidget below hands it to the scroll area, which then owns it.
  Rajz = new TStruktogramRajz;
  Rajz->setAccessibleName(Nev() + QStringLiteral(" rajza"));
  gorgeto_->setWidget(Rajz);
  gorgeto_->setWidgetResizable(false);
  oszlop->addWidget(gorgeto_, 1);
  setWidget(belso);

  connect(btnNagyit, &QToolButton::clicked, this, [this] { Nagyitas(1); });
  connect(btnKicsinyit, &QToolButton::clicked, this, [this] { Nagyitas(-1); });
  connect(btnEredeti, &QToolButton::clicked, this, [this] { Nagyitas(0); });
  connect(btnIgazit, &QToolButton::clicked, this, &TStruktogramPanel::Igazitas);
  connect(Rajz, &TStruktogramRajz::Gorgetes, this, &TStruktogramPanel::Nagyitas);
  // The surface knows just the line; the module is added here, as it stands at the click.
  connect(Rajz, &TStruktogramRajz::Kattintas, this, [this](int sor) { emit Ugras(modul_, sor); });
  connect(btnSvg, &QToolButton::clicked, this, &TStruktogramPanel::SvgMentesKerdez);
  connect(btnPng, &QToolButton::clicked, this, &TStruktogramPanel::PngMentesKerdez);
  connect(btnNyomtat, &QToolButton::clicked, this, &TStruktogramPanel::NyomtatasKerdez);
}

QFont TStruktogramPanel::Betu() {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  // In pixels, so the drawing scales as one on the screen, in a PNG and on paper.
  f.setPixelSize(13);
  return f;
}

TMertek TStruktogramPanel::Mertek(const QFont& betu) {
  QFontMetricsF fm(betu);
  QFont felkover = betu;
  felkover.setBold(true);
  // Bold must fit too: the wider of the two advances.
  const double kar = std::max(fm.horizontalAdvance(QChar('M')), QFontMetricsF(felkover).horizontalAdvance(QChar('M')));
  return {kar, fm.height(), fm.ascent()};
}

// Chooses between a full rebuild and moving the highlight. A rebuild during a run sets
// futasAlatt_, and later calls in that run for the same project and module take the short way. A
// call while the pane is hidden sets esedekes_, which forces a rebuild once it is shown.
void TStruktogramPanel::Frissites(const TProjekt& p, const TFuttato* f, int m) {
  // A run changes no statement: within it only the lit block moves.
  const bool csakKiemeles = !esedekes_ && futasAlatt_ && f && f->Fut && p_ == &p && m == modul_;
  // Overwritten after the test above, which needs the previous project and module.
  p_ = &p;
  f_ = f;
  modul_ = m;
  if (!isVisible()) {
    esedekes_ = true;
    return;
  }
  if (csakKiemeles) KiemelesFrissites();
  else Ujraepites();
}

void TStruktogramPanel::KiemelesFrissites() {
  const int sor = AktualisSor(*p_, f_, modul_);
  // An unchanged line needs no repaint, and a view the user has scrolled away stays put.
  if (sor == kiemeltSor_) return;
  kiemeltSor_ = sor;
  Megjelenites();
}

// Does the work Frissites put off; p_ is null if that was never called.
void TStruktogramPanel::showEvent(QShowEvent* e) {
  QDockWidget::showEvent(e);
  if (esedekes_ && p_) Ujraepites();
}

// Builds the diagram and two layouts of it: e_ with the note, for PNG and print, and kepernyo_
// without it, for the pane. The lit line is read before Megjelenites, which uses it.
void TStruktogramPanel::Ujraepites() {
  esedekes_ = false;
  if (!p_) return;
  futasAlatt_ = f_ && f_->Fut;
  s_ = StruktogramEpites(*p_, modul_);
  e_ = Elrendezes(s_, Mertek(Betu()));
  // The pane says why the drawing is partial in its own wrapped label; the
  // drawing shows the diagram alone (the exports keep the note).
  TStruktogram rajzolt = s_;
  rajzolt.Ok.clear();
  kepernyo_ = Elrendezes(rajzolt, Mertek(Betu()));
  kiemeltSor_ = AktualisSor(*p_, f_, modul_);
  Ok->setText(QString::fromStdString(fajta_ == TDiagramFajta::Struktogram ? s_.Ok : FolyamatabraOka(s_)));
  // The flowchart takes its wording from FolyamatabraOka, but whether the label shows depends on
  // s_.Ok for both kinds.
  Ok->setVisible(!s_.Ok.empty());
  // A screen reader reads the drawing as its texts, block by block.
  QStringList szovegek;
  for (const TAlakzat& a : kepernyo_.Alakzatok)
    for (const TFelirat& f : a.Feliratok) szovegek << QString::fromStdString(f.Szoveg);
  if (!Ok->text().isEmpty()) szovegek << Ok->text();
  Rajz->setAccessibleDescription(szovegek.join(QLatin1Char('\n')));
  Megjelenites();
}

TElrendezes TStruktogramPanel::Elrendezes(const TStruktogram& s, const TMertek& m) const {
  return fajta_ == TDiagramFajta::Struktogram ? StruktogramElrendezes(s, m) : FolyamatabraElrendezes(s, m);
}

QString TStruktogramPanel::Nev() const {
  return fajta_ == TDiagramFajta::Struktogram ? QStringLiteral("Struktogram") : QStringLiteral("Folyamatábra");
}

void TStruktogramPanel::Megjelenites() {
  const auto kiemeles = KiemeltTeruletek(kepernyo_, modul_, kiemeltSor_);
  // The surface must have its new size before the scrolling below, as the scroll range follows
  // from it.
  Rajz->Beallit(kepernyo_, kiemeles, nagyitas_);
  if (!kiemeles.empty()) {
    // The lit block is brought into view.
    const TTeglalap& r = kiemeles.front();
    // Aims at the middle of the block's left edge, with half its height plus 20 pixels as margin.
    // With Y 100, H 40 and zoom 2 that is pixel 240 and margin 60, so a tall enough view shows 180
    // to 300 around a block at 200 to 280.
    gorgeto_->ensureVisible(static_cast<int>(r.X * nagyitas_), static_cast<int>((r.Y + r.H / 2) * nagyitas_), 20,
                            static_cast<int>(r.H * nagyitas_ / 2) + 20);
  }
}

void TStruktogramPanel::Nagyitas(int irany) {
  NagyitasBeallit(irany == 0 ? 1.0 : nagyitas_ * (irany > 0 ? kNagyitasLepes : 1 / kNagyitasLepes));
}

void TStruktogramPanel::Igazitas() {
  if (kepernyo_.Szelesseg <= 0) return;
  // Two pixels are held back, more than sizeHint can add by rounding up. A viewport of 602 and a
  // drawing 800 wide give 600 / 800 = 0.75. The lower zoom limit still applies, so a very wide
  // drawing may need scrolling.
  const int hely = gorgeto_->viewport()->width() - 2;
  NagyitasBeallit(std::min(1.0, hely / kepernyo_.Szelesseg));
}

// Keeps the zoom within the limits and lets the buttons follow. From 1.0 six steps in give about
// 3.81; the seventh would be 4.77, is cut to 4.0 and disables the button.
void TStruktogramPanel::NagyitasBeallit(double uj) {
  uj = std::clamp(uj, kMinNagyitas, kMaxNagyitas);
  // Rounding errors of repeated steps are removed near 100 %, so 1.0 is met exactly.
  if (std::abs(uj - 1.0) < 0.01) uj = 1.0;
  nagyitas_ = uj;
  btnNagyit->setEnabled(nagyitas_ < kMaxNagyitas);
  btnKicsinyit->setEnabled(nagyitas_ > kMinNagyitas);
  Megjelenites();
}

bool TStruktogramPanel::SvgMentes(const QString& utvonal) const {
  const std::string cim = p_ ? p_->ModulNev(modul_) : std::string();
  // Laid out anew with the SVG's own metric, so neither the pane's font nor its zoom affects the
  // file.
  return SvgFajlIras(utvonal.toStdString(), StruktogramSvg(Elrendezes(s_, SvgMertek()), cim));
}

bool TStruktogramPanel::PngMentes(const QString& utvonal) const {
  const double n = nagyitas_;
  // The image takes the current zoom: a width of 300.5 at 1.25 gives 375.625, rounded up to 376.
  // The minimum of 1 keeps an empty layout from making a null image.
  QImage kep(std::max(1, static_cast<int>(std::ceil(e_.Szelesseg * n))),
             std::max(1, static_cast<int>(std::ceil(e_.Magassag * n))), QImage::Format_RGB32);
  kep.fill(Qt::white);
  {
    QPainter p(&kep);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(n, n);
    StruktogramRajzolas(p, e_, Betu(), {});
  }
  return kep.save(utvonal, "PNG");
}

namespace {

// "Projekt1_HANOI.svg" in the project's folder.
QString AlapNev(const TProjekt* p, int m, const char* kiterjesztes) {
  if (!p) return {};
  QString nev = QString::fromStdString(p->Forras.AktProjekt) + QLatin1Char('_') + QString::fromStdString(p->ModulNev(m)) +
                QLatin1String(kiterjesztes);
  // No separator is inserted, so AktDir has to end with one.
  return QString::fromStdString(p->Program.AktDir) + nev;
}

}  // namespace

void TStruktogramPanel::SvgMentesKerdez() {
  const QString ut = QFileDialog::getSaveFileName(this, QStringLiteral("%1 mentése SVG-képként").arg(Nev()),
                                                  AlapNev(p_, modul_, ".svg"), QStringLiteral("SVG-kép (*.svg)"));
  if (ut.isEmpty()) return;
  if (!SvgMentes(ut)) UzenetAblak(QStringLiteral("Fájl (%1) írási hiba!").arg(ut), uzHiba, this);
}

void TStruktogramPanel::PngMentesKerdez() {
  const QString ut = QFileDialog::getSaveFileName(this, QStringLiteral("%1 mentése PNG-képként").arg(Nev()),
                                                  AlapNev(p_, modul_, ".png"), QStringLiteral("PNG-kép (*.png)"));
  if (ut.isEmpty()) return;
  if (!PngMentes(ut)) UzenetAblak(QStringLiteral("Fájl (%1) írási hiba!").arg(ut), uzHiba, this);
}

void TStruktogramPanel::NyomtatasKerdez() {
  QPrinter nyomtato(QPrinter::HighResolution);
  QPrintDialog d(&nyomtato, this);
  d.setWindowTitle(QStringLiteral("%1 nyomtatása").arg(Nev()));
  if (d.exec() != QDialog::Accepted) return;
  if (!Nyomtatas(nyomtato)) UzenetAblak(QStringLiteral("A nyomtatás nem indítható el!"), uzHiba, this);
}

bool TStruktogramPanel::Nyomtatas(QPrinter& nyomtato) const {
  // An empty layout has nothing to print and would divide by zero below.
  if (e_.Szelesseg <= 0 || e_.Magassag <= 0) return false;
  QPainter p;
  if (!p.begin(&nyomtato)) return false;
  // Fitted to the page, never larger than on a 96 dpi screen.
  const QRectF lap = nyomtato.pageLayout().paintRectPixels(nyomtato.resolution());
  // The smallest of three limits wins. At 600 dpi the last is 6.25; a drawing 800 wide on a page
  // 4800 wide gives 6, so the width decides if the height allows more.
  const double n = std::min({lap.width() / e_.Szelesseg, lap.height() / e_.Magassag, nyomtato.resolution() / 96.0});
  p.scale(n, n);
  StruktogramRajzolas(p, e_, Betu(), {});
  return p.end();
}
