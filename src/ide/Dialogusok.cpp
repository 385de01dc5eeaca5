/*
 * Builds small fixed-size windows from hand-placed pixel coordinates and answers the core's modal
 * requests with them. A message or question enters through TDialogusFelulet, which converts the
 * text and calls a free function; that function returns the hook's answer if a hook is set, else
 * runs a dialog on the stack and reads its result. The constructors create and fill the children
 * first, then measure them, place the buttons, fix the size and centre the window, and each step
 * needs the one before. The progress window differs: it is shown without waiting, and halad_ keeps
 * it for the next operation.
 */
#include "ide/Dialogusok.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "ide/AdatbekeresForm.h"
#include "ide/BillentyuForm.h"

namespace {

// The layout sums below depend on this button size. A new height also needs a new kAlapMagassag,
// because 96 - 15 - 25 is what puts the button at 56.
constexpr int kGombSzel = 65;
constexpr int kGombMag = 25;
// Client height of the message and question boxes when the text fits in
// 40 pixels: the button then sits at 56.
constexpr int kAlapMagassag = 96;
// Messages of more lines are shown as a scrollable list.
constexpr int kMaxCimkeSor = 20;

QIcon FajtaIkon(const QWidget* w, QStyle::StandardPixmap p) { return w->style()->standardIcon(p); }

// The 32 pixel picture is centred in a 36 pixel label that ends at x = 48, which leaves 16 pixels
// before the text at 64. The parent owns the label.
QLabel* IkonCimke(QWidget* szulo, const QIcon& ikon) {
  auto* l = new QLabel(szulo);
  l->setObjectName("imIkon");
  l->setGeometry(12, 12, 36, 36);
  l->setPixmap(ikon.pixmap(32, 32));
  l->setAlignment(Qt::AlignCenter);
  return l;
}

// Sets the size but no position, since most callers can place a button only after measuring the
// text. The parent widget deletes it.
QPushButton* Gomb(QWidget* szulo, const QString& felirat, const char* nev) {
  auto* b = new QPushButton(felirat, szulo);
  b->setObjectName(nev);
  b->resize(kGombSzel, kGombMag);
  return b;
}

// A core message as a label shows it: CHR(1) is a double quote, "\r" a line break.
QString CimkeSzoveg(QString s) {
  s.replace(QChar(1), QLatin1Char('"'));
  // The pair must go before the single "\r": otherwise "a\r\nb" would turn into two line breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QLabel* SzovegCimke(QWidget* szulo, const QString& szoveg, const char* nev) {
  auto* l = new QLabel(CimkeSzoveg(szoveg), szulo);
  l->setObjectName(nev);
  // Plain text keeps Qt from reading a message that contains tags or "<" as rich text.
  l->setTextFormat(Qt::PlainText);
  l->move(64, 12);
  // The label takes the size of its text here, because the constructors compute the window from
  // its width and height before any layout or display happens.
  l->adjustSize();
  return l;
}

// The width a window needs to show its caption whole: the text in the title
// bar's font, the window icon and the title bar's buttons.
int FeliratSzelesseg(const QString& felirat) {
  // The title bar has its own font, so the dialog's font would give a wrong width. A caption 100
  // pixels wide asks for 230, more than the 197 that the choice list needs for itself.
  const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
  return fm.horizontalAdvance(felirat) + 130;
}

// Call it after the size is fixed, since half the width and height are subtracted from the centre.
// The available area leaves out the taskbar; with no screen at all the window stays where it is.
void KepernyoKozepre(QWidget* w) {
  QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect g = s->availableGeometry();
  w->move(g.center() - QPoint(w->width() / 2, w->height() / 2));
}

}  // namespace

QString UzenetFelirat(TUzenetFajta fajta) {
  switch (fajta) {
    case uzFigy: return QStringLiteral("Figyelmeztetés");
    case uzHiba: return QStringLiteral("Hiba");
    case uzInf: return QStringLiteral("Információ");
  }
  // A value outside the three cases ends up here and is captioned as an error.
  return QStringLiteral("Hiba");
}

TDialogusHorgok& DialogusHorgok() {
  // Created at the first call and shared by the whole program, so a hook stays in force until it
  // is emptied again.
  static TDialogusHorgok h;
  return h;
}

void UzenetAblak(const QString& stUzen, TUzenetFajta fajta, QWidget* szulo) {
  // The hook gets the text after CimkeSzoveg, so it sees the same quotes and line breaks as the
  // label would show.
  if (DialogusHorgok().Uzenet) return DialogusHorgok().Uzenet(fajta, CimkeSzoveg(stUzen));
  TUzenForm f(stUzen, fajta, szulo);
  f.exec();
}

TValasz JovahagyAblak(const QString& stKerdes, QWidget* szulo) {
  if (DialogusHorgok().Kerdes) return DialogusHorgok().Kerdes(CimkeSzoveg(stKerdes));
  TJovahagyForm f(stKerdes, szulo);
  // The result of exec() is not enough here: Igen and Nem both accept the dialog, so the answer is
  // taken from Valasz().
  f.exec();
  return f.Valasz();
}

int ValasztAblak(const QStringList& valasztek, const QString& fejlec, QWidget* szulo) {
  if (DialogusHorgok().Valaszt) return DialogusHorgok().Valaszt(valasztek, fejlec);
  TValasztForm f(valasztek, fejlec, szulo);
  // The row counts only after OK. The first entry is selected from the start, so reading it after
  // a cancel would give 0 instead of -1.
  return f.exec() == QDialog::Accepted ? f.Valasztott() : -1;
}

// ---- message box -------------------------------------------------------------------------------

TUzenForm::TUzenForm(const QString& stUzen, TUzenetFajta fajta, QWidget* szulo) : QDialog(szulo) {
  setObjectName("UzenForm");
  setWindowTitle(UzenetFelirat(fajta));
  const QStyle::StandardPixmap ikon = fajta == uzFigy   ? QStyle::SP_MessageBoxWarning
                                      : fajta == uzHiba ? QStyle::SP_MessageBoxCritical
                                                        : QStyle::SP_MessageBoxInformation;
  IkonCimke(this, FajtaIkon(this, ikon));
  lbUzenet = SzovegCimke(this, stUzen, "lbUzenet");
  btnOK = Gomb(this, QStringLiteral("OK"), "btnOK");
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  // A long text (the error overview of a large project) would make the window
  // taller than a school laptop's screen: it becomes a scrollable list of its lines.
  QWidget* szoveg = lbUzenet;
  // SzovegCimke has already turned every kind of line break into "\n", so one separator is enough.
  // 20 lines still stay in the label, 21 go to the list.
  if (const QStringList sorok = lbUzenet->text().split(QLatin1Char('\n')); sorok.size() > kMaxCimkeSor) {
    lbUzenet->hide();
    lbLista = new QListWidget(this);
    lbLista->setObjectName("lbUzenetLista");
    lbLista->addItems(sorok);
    const QFontMetrics fm(lbLista->font());
    int szelesseg = 0;
    for (const QString& s : sorok) szelesseg = std::max(szelesseg, fm.horizontalAdvance(s));
    // sizeHintForRow gives -1 when it has no row to measure; the lower limit keeps the height
    // positive.
    const int sorMag = std::max(1, lbLista->sizeHintForRow(0));
    // With a longest line of 300 pixels and rows of 16 the list is 340 wide and 326 high. Longer
    // lines stop at 900 and are scrolled.
    lbLista->setGeometry(64, 12, std::min(szelesseg + 40, 900), sorMag * kMaxCimkeSor + 6);
    szoveg = lbLista;
  }

  // A label of 200 by 60 gives a width of 64 + 200 + 22 = 286 and a height of 12 + 60 + 25 + 30 =
  // 127. The button's top is then at 87, 15 pixels below the text.
  const int szel = szoveg->x() + szoveg->width() + 22;
  int mag = kAlapMagassag;
  // A text taller than the icon makes the window taller, "OK" 15 pixels above the bottom.
  if (szoveg->height() > 40) mag = szoveg->y() + szoveg->height() + kGombMag + 30;
  btnOK->move((szel - kGombSzel) / 2, mag - 15 - kGombMag);
  setFixedSize(szel, mag);
  KepernyoKozepre(this);
}

// ---- question box ------------------------------------------------------------------------------

TJovahagyForm::TJovahagyForm(const QString& stKerdes, QWidget* szulo) : QDialog(szulo) {
  setObjectName("JovahagyForm");
  setWindowTitle(QStringLiteral("Jóváhagyás"));
  IkonCimke(this, FajtaIkon(this, QStyle::SP_MessageBoxQuestion));
  lbKerdes = SzovegCimke(this, stKerdes, "lbKerdes");
  btnIgen = Gomb(this, QStringLiteral("&Igen"), "btnIgen");
  btnNem = Gomb(this, QStringLiteral("&Nem"), "btnNem");
  btnMegse = Gomb(this, QStringLiteral("&Mégse"), "btnMegse");
  btnIgen->setDefault(true);
  connect(btnIgen, &QPushButton::clicked, this, [this] {
    // accept() looks the same to exec() for Igen and Nem, so each handler stores its own answer.
    valasz_ = TValasz::Igen;
    accept();
  });
  connect(btnNem, &QPushButton::clicked, this, [this] {
    valasz_ = TValasz::Nem;
    accept();
  });
  // Esc and closing the window also go through reject(), so the override covers all three ways of
  // cancelling.
  connect(btnMegse, &QPushButton::clicked, this, &TJovahagyForm::reject);

  const int a = lbKerdes->x() + lbKerdes->width();
  const int b = btnIgen->width() + btnNem->width() + 72;
  // The wider of the button row and the text wins. The row needs 65 + 65 + 72 + 65 = 267; a label
  // 250 wide ends at 314 and makes the window 332.
  const int szel = b + btnMegse->width() < a + 18 ? a + 18 : b + btnMegse->width();
  const int gombTeteje = std::max(56, lbKerdes->y() + lbKerdes->height() + 15);
  btnIgen->move(18, gombTeteje);
  btnNem->move(btnIgen->x() + btnIgen->width() + 16, gombTeteje);
  btnMegse->move(btnNem->x() + btnNem->width() + 16, gombTeteje);
  setFixedSize(szel, gombTeteje + kGombMag + 15);
  KepernyoKozepre(this);
}

void TJovahagyForm::reject() {
  valasz_ = TValasz::Megse;
  QDialog::reject();
}

// ---- choice and ordering lists -----------------------------------------------------------------

namespace {

QListWidget* Lista(QDialog* d, const QStringList& valasztek) {
  auto* l = new QListWidget(d);
  l->setObjectName("lbValasztek");
  l->setGeometry(16, 16, 165, 97);
  l->addItems(valasztek);
  // An empty list keeps row -1, which Valasztott() passes on and which leaves both ordering
  // buttons disabled.
  if (l->count() > 0) l->setCurrentRow(0);
  return l;
}

// Fills the caller's own pointers through the references. With the list's bottom at 113 the
// buttons start at 128.
void OKMegse(QDialog* d, QPushButton*& ok, QPushButton*& megse, int listaAlja) {
  ok = Gomb(d, QStringLiteral("OK"), "btnOK");
  megse = Gomb(d, QStringLiteral("Mégse"), "btnMegse");
  ok->move(16, listaAlja + 15);
  megse->move(116, listaAlja + 15);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
  QObject::connect(megse, &QPushButton::clicked, d, &QDialog::reject);
}

}  // namespace

TValasztForm::TValasztForm(const QStringList& valasztek, const QString& fejlec, QWidget* szulo) : QDialog(szulo) {
  setObjectName("ValasztForm");
  setWindowTitle(fejlec);
  lbValasztek = Lista(this, valasztek);
  OKMegse(this, btnOK, btnMegse, 16 + 97);
  btnOK->setEnabled(lbValasztek->count() > 0);
  // A double-click needs an entry under it, so an empty list cannot be confirmed this way either.
  connect(lbValasztek, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  // Wide enough for its caption beside the title bar's buttons.
  setFixedSize(std::max(16 + 165 + 16, FeliratSzelesseg(fejlec)), 16 + 97 + 15 + kGombMag + 15);
  KepernyoKozepre(this);
}

int TValasztForm::Valasztott() const { return lbValasztek->currentRow(); }

TSorrendForm::TSorrendForm(const QStringList& valasztek, const QString& fejlec, QWidget* szulo) : QDialog(szulo) {
  setObjectName("SorrendForm");
  setWindowTitle(fejlec);
  lbValasztek = Lista(this, valasztek);
  btnFel = new QPushButton(QString(QChar(0x25B2)), this);
  btnFel->setObjectName("btnFel");
  btnFel->setGeometry(200, 31, 33, 25);
  btnLe = new QPushButton(QString(QChar(0x25BC)), this);
  btnLe->setObjectName("btnLe");
  btnLe->setGeometry(200, 62, 33, 25);
  OKMegse(this, btnOK, btnMegse, 16 + 97);
  btnOK->setEnabled(lbValasztek->count() > 0);
  // Any change of the selection (a click, a key, a move) updates the buttons.
  connect(lbValasztek, &QListWidget::currentRowChanged, this, &TSorrendForm::GombAllapot);
  connect(btnFel, &QPushButton::clicked, this, &TSorrendForm::Fel);
  connect(btnLe, &QPushButton::clicked, this, &TSorrendForm::Le);
  // Lista selected the first row before the signal was connected, so the initial state has to be
  // set by hand.
  GombAllapot();
  setFixedSize(std::max(200 + 33 + 16, FeliratSzelesseg(fejlec)), 16 + 97 + 15 + kGombMag + 15);
  KepernyoKozepre(this);
}

// The order is returned as texts, not as original indexes, so two equal entries cannot be told
// apart in the result.
QStringList TSorrendForm::Sorrend() const {
  QStringList l;
  for (int i = 0; i < lbValasztek->count(); ++i) l << lbValasztek->item(i)->text();
  return l;
}

void TSorrendForm::Fel() {
  const int i = lbValasztek->currentRow();
  if (i > 0) {
    // takeItem removes the entry without deleting it and insertItem takes it over. With A B C and
    // i = 2, C is taken and put at 1, giving A C B. The row must be set again afterwards, because
    // the removal moves the selection.
    lbValasztek->insertItem(i - 1, lbValasztek->takeItem(i));
    lbValasztek->setCurrentRow(i - 1);
  } else if (lbValasztek->count() > 0) {
    lbValasztek->setCurrentRow(0);
  }
  GombAllapot();
}

void TSorrendForm::Le() {
  const int i = lbValasztek->currentRow();
  const int n = lbValasztek->count();
  if (i >= 0 && i < n - 1) {
    // The target index counts in the list already shortened by one: with A B C and i = 0, B C
    // remains and A goes to 1, giving B A C.
    lbValasztek->insertItem(i + 1, lbValasztek->takeItem(i));
    lbValasztek->setCurrentRow(i + 1);
  } else if (n > 0) {
    lbValasztek->setCurrentRow(n - 1);
  }
  GombAllapot();
}

// With one entry both conditions fail (0 > 0 and 0 < 0), so neither button can be pressed.
void TSorrendForm::GombAllapot() {
  const int i = lbValasztek->currentRow();
  btnFel->setEnabled(i > 0);
  btnLe->setEnabled(i >= 0 && i < lbValasztek->count() - 1);
}

// ---- progress ----------------------------------------------------------------------------------

THaladForm::THaladForm(const QString& fejlec, QWidget* szulo) : QDialog(szulo) {
  setObjectName("HaladForm");
  setWindowTitle(fejlec);
  pbHalad = new QProgressBar(this);
  pbHalad->setObjectName("pbHalad");
  pbHalad->setGeometry(0, 0, 331, 17);
  pbHalad->setTextVisible(false);
  setFixedSize(331, 17);
  KepernyoKozepre(this);
}

void THaladForm::Kezdes(int max) {
  // A negative max is treated as 0, and a range of 0..0 makes Qt show a busy indicator instead of
  // a position.
  pbHalad->setRange(0, std::max(0, max));
  pbHalad->setValue(0);
  // Returns at once, unlike exec(), so the operation that reports its progress can go on.
  show();
}

// Goes through Pozicio for its limits, because QProgressBar ignores a value out of range: at 98 of
// 100 a step of 5 shows 100 instead of staying at 98.
void THaladForm::Lepes(int delta) { Pozicio(pbHalad->value() + delta); }

// QProgressBar repaints by itself when the shown position changes, so the bar
// moves during a long operation that keeps the event loop busy.
void THaladForm::Pozicio(int poz) { pbHalad->setValue(std::clamp(poz, pbHalad->minimum(), pbHalad->maximum())); }

void THaladForm::Elrejtes() { hide(); }

// ---- the modal half of the interface -----------------------------------------------------------

TDialogusFelulet::~TDialogusFelulet() { delete halad_.data(); }

void TDialogusFelulet::Uzenet(TUzenetFajta fajta, const std::string& szoveg) {
  UzenetAblak(QString::fromStdString(szoveg), fajta, szulo_);
}

TValasz TDialogusFelulet::Kerdes(const std::string& szoveg) {
  return JovahagyAblak(QString::fromStdString(szoveg), szulo_);
}

std::optional<std::string> TDialogusFelulet::Adatbekeres(int tipSsz, const std::string& tipusLeiras) {
  return AdatbekeresAblak(tipSsz, tipusLeiras, szulo_);
}

std::optional<TBillValasz> TDialogusFelulet::Billentyuzet(const TBillKerdes& kerdes) {
  // VARAKOZAS shows its dialog without an owner.
  return BillentyuAblak(kerdes, kerdes.Fajta == 3 ? nullptr : szulo_);
}

void TDialogusFelulet::FolyamatKezdes(const std::string& cim, int max) {
  // The pointer is null before the first operation and again after the parent window has destroyed
  // the progress window. In both cases a new one is made; otherwise the old one gets the new
  // caption and range.
  if (!halad_) halad_ = new THaladForm(QString::fromStdString(cim), szulo_);
  halad_->setWindowTitle(QString::fromStdString(cim));
  halad_->Kezdes(max);
}

void TDialogusFelulet::FolyamatLepes(int pozicio) {
  // A step with no existing window is ignored.
  if (halad_) halad_->Pozicio(pozicio);
}

void TDialogusFelulet::FolyamatVege() {
  if (halad_) halad_->Elrejtes();
}
