/*
 * Runs the settings dialog directly on the caller's record: the controls bound to it store their
 * value there as soon as they change. VezerlokKitoltese goes the other way, from record to
 * controls, on opening, loading and resetting. A copy taken at construction lets cancelling put
 * the record back and lets OK work out which callbacks to call. The dialog keeps a current file of
 * its own, which reaches the shared hely_ only through OK.
 */
#include "ide/UBeallit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ide/Dialogusok.h"
#include "ide/IdeBeallitas.h"

namespace {

// Row i of the style list edits Szinek[i], so the order here is tied to the record's array.
const char* const kStilusNevek[7] = {"Pszeudokód normál", "Hibás sor", "Nyomkövetés", "Töréspont",
                                     "Megjegyzés", "Output 40x80 normál", "Output 40x80 inverz"};

// Captions of the check boxes by tag.
const char* const kJeloloFeliratok[10] = {
    "A módosítások mentésére való figyelmeztető üzenet",
    "Az input output képernyők törlése a futás elején",
    "Automatikus szintaktikus ellenőrzés futtatáskor",
    "A szintaktikai ellenőrzés eredményességéről tájékoztató üzenet",
    "A futás befejezéséről tájékoztató üzenet",
    "Ikonok a menüben",
    "Eszköztársor",
    "A megfigyelési ablak megjelenítése a program indulásakor",
    "A kezdőablak méretének automatikus mentése és betöltése",
    "Valós számok kiírásakor a normálalak használata"};

// The colour picker's list: the sixteen basic colours (0x00BBGGRR).
struct TSzinNev {
  uint32_t Szin;
  const char* Nev;
};
// The low byte is red: 0x000080 is a dark red and 0x800000 a dark blue.
const TSzinNev kSzinek[] = {
    {0x000000, "Fekete"},      {0x000080, "Gesztenyebarna"}, {0x008000, "Zöld"},     {0x008080, "Olajzöld"},
    {0x800000, "Tengerészkék"}, {0x800080, "Bíbor"},          {0x808000, "Kékeszöld"}, {0x808080, "Szürke"},
    {0xC0C0C0, "Ezüst"},       {0x0000FF, "Piros"},          {0x00FF00, "Citromzöld"}, {0x00FFFF, "Sárga"},
    {0xFF0000, "Kék"},         {0xFF00FF, "Ciklámen"},       {0xFFFF00, "Vízkék"},   {0xFFFFFF, "Fehér"}};

QIcon SzinMinta(uint32_t szin) {
  QPixmap p(16, 16);
  p.fill(SzinQ(szin));
  QPainter f(&p);
  f.setPen(Qt::gray);
  // A one-pixel outline of width 15 covers pixels 0 to 15, the whole edge of the 16x16 swatch;
  // without it white would vanish on a light list.
  f.drawRect(0, 0, 15, 15);
  return QIcon(p);
}

// Both ends are included. The callers start at 1, so row i shows i + 1, which is the value the
// handlers store.
void SzamLista(QComboBox* cb, int tol, int ig) {
  for (int i = tol; i <= ig; ++i) cb->addItem(QString::number(i));
}

QComboBox* Lenyilo(QWidget* szulo, const char* nev) {
  auto* cb = new QComboBox(szulo);
  cb->setObjectName(nev);
  return cb;
}

QPushButton* Gomb(QWidget* szulo, const QString& felirat, const char* nev) {
  auto* b = new QPushButton(felirat, szulo);
  b->setObjectName(nev);
  return b;
}

// A combo position as the record stores it (position + 1), kept in range.
void IndexBeallit(QComboBox* cb, int ertek) {
  // In a list of 16, the value 3 selects row 2, while 0 or 17 selects nothing; the handlers ignore
  // row -1, so an unlisted value stays in the record.
  cb->setCurrentIndex(ertek >= 1 && ertek <= cb->count() ? ertek - 1 : -1);
}

}  // namespace

// Both spellings are listed, since a file dialog that matches case would hide the other one.
QString BeallitasSzuro() { return QStringLiteral("Beállítás fájlok (*.dta *.DTA)"); }

// r and hely are held by reference and must outlive the dialog. kezdBeallRec_ is copied before any
// control exists, so it holds the values as they were on opening.
TBeallitForm::TBeallitForm(TBeallRec& r, TBeallitasHely& hely, TBeallitKapcsolat kapcsolat, QWidget* szulo)
    : QDialog(szulo), r_(r), kezdBeallRec_(r), hely_(hely), kapcsolat_(std::move(kapcsolat)) {
  setObjectName("BeallitForm");
  pcLapok = new QTabWidget(this);
  pcLapok->setObjectName("pcLapok");

  // ---- "Megjelenés"
  auto* megjelenes = new QWidget;
  megjelenes->setObjectName("tsMegjelenes");
  cbKarakterkeszlet = Lenyilo(megjelenes, "cbKarakterkeszlet");
  cbKarakterkeszlet->addItems(KarakterkeszletJeloltek());
  cbMeret = Lenyilo(megjelenes, "cbMeret");
  // The record holds the index 1 to 5, not the point size; the list shows the points that
  // KarMeretPont gives for it.
  for (int i = 1; i <= 5; ++i) cbMeret->addItem(QString::number(KarMeretPont(i)));
  lbSzinek = new QListWidget(megjelenes);
  lbSzinek->setObjectName("lbSzinek");
  for (const char* n : kStilusNevek) lbSzinek->addItem(QString::fromUtf8(n));
  // Exactly seven rows plus the frame above and below, so the list needs no scrolling. The rows
  // must be in already, as an empty list has no row height to report.
  lbSzinek->setFixedHeight(lbSzinek->sizeHintForRow(0) * 7 + 2 * lbSzinek->frameWidth());
  cbKarakterszin = Lenyilo(megjelenes, "cbKarakterszin");
  // The raw colour goes in as the item's data; the handlers below look colours up and read them
  // back by it, not by name.
  for (const TSzinNev& s : kSzinek) cbKarakterszin->addItem(SzinMinta(s.Szin), QString::fromUtf8(s.Nev), s.Szin);
  lbMinta = new QLabel(QStringLiteral("áéíóöőüű"), megjelenes);
  lbMinta->setObjectName("lbMinta");
  lbMinta->setAlignment(Qt::AlignCenter);
  lbMinta->setMinimumHeight(40);
  // The boxes are made without a parent and get one when a page's layout takes them: two on this
  // page, the other eight on "Egyéb". Tags start at 1, array indexes at 0.
  for (int i = 0; i < 10; ++i) {
    chbJelolok[i] = new QCheckBox(QString::fromUtf8(kJeloloFeliratok[i]));
    chbJelolok[i]->setObjectName(QStringLiteral("chbJelolo%1").arg(i + 1));
  }
  {
    auto* l = new QVBoxLayout(megjelenes);
    auto* betu = new QFormLayout;
    betu->addRow(QStringLiteral("Karakterkészlet"), cbKarakterkeszlet);
    betu->addRow(QStringLiteral("Méret"), cbMeret);
    l->addLayout(betu);
    auto* szinek = new QGroupBox(QStringLiteral("Színek"));
    auto* sl = new QVBoxLayout(szinek);
    sl->addWidget(lbSzinek);
    auto* szin = new QFormLayout;
    szin->addRow(QStringLiteral("Karakterszín"), cbKarakterszin);
    sl->addLayout(szin);
    l->addWidget(szinek);
    auto* minta = new QGroupBox(QStringLiteral("Minta"));
    auto* ml = new QVBoxLayout(minta);
    ml->addWidget(lbMinta);
    l->addWidget(minta);
    l->addWidget(chbJelolok[jnMenuIkonok - 1]);
    l->addWidget(chbJelolok[jnEszkoztar - 1]);
    l->addStretch();
  }
  pcLapok->addTab(megjelenes, QStringLiteral("Megjelenés"));

  // ---- "Egyéb"
  auto* egyeb = new QWidget;
  egyeb->setObjectName("tsEgyeb");
  cbBehuzas = Lenyilo(egyeb, "cbBehuzas");
  SzamLista(cbBehuzas, 1, 4);
  cbTizedesjegyek = Lenyilo(egyeb, "cbTizedesjegyek");
  SzamLista(cbTizedesjegyek, 1, 16);
  cbVeremmelyseg = Lenyilo(egyeb, "cbVeremmelyseg");
  SzamLista(cbVeremmelyseg, 1, 25);
  {
    auto* l = new QVBoxLayout(egyeb);
    auto* szamok = new QFormLayout;
    szamok->addRow(QStringLiteral("Behúzás"), cbBehuzas);
    szamok->addRow(QStringLiteral("Tizedesjegyek száma"), cbTizedesjegyek);
    szamok->addRow(QStringLiteral("Veremmélység"), cbVeremmelyseg);
    l->addLayout(szamok);
    for (int tag : {1, 2, 3, 4, 5}) l->addWidget(chbJelolok[tag - 1]);
    // Kept outside the record (IdeBeallitas.h); taken by "OK".
    chbSikerAllapotsor = new QCheckBox(QStringLiteral("A sikeres ellenőrzés és futás üzenete az állapotsorban"));
    chbSikerAllapotsor->setObjectName("chbSikerAllapotsor");
    // This box is read here once and is not touched by VezerlokKitoltese, so loading a settings
    // file leaves it as it is.
    chbSikerAllapotsor->setChecked(SikerUzenetAllapotsorban());
    l->addWidget(chbSikerAllapotsor);
    chbTippek = new QCheckBox(QStringLiteral("Tippek a hibaüzenetek alatt (a hiba valószínű oka és javítása)"));
    chbTippek->setObjectName("chbTippek");
    l->addWidget(chbTippek);
    chbUjProjektUtf8 = new QCheckBox(QStringLiteral("Új projektek mentése UTF-8 kódolással (1250-es kódlap helyett)"));
    chbUjProjektUtf8->setObjectName("chbUjProjektUtf8");
    l->addWidget(chbUjProjektUtf8);
    for (int tag : {8, 9, 10}) l->addWidget(chbJelolok[tag - 1]);
    l->addStretch();
  }
  pcLapok->addTab(egyeb, QStringLiteral("Egyéb"));

  // ---- buttons
  btnOK = Gomb(this, QStringLiteral("OK"), "btnOK");
  btnOK->setDefault(true);
  btnMegse = Gomb(this, QStringLiteral("Mégse"), "btnMegse");
  btnBetoltes = Gomb(this, QStringLiteral("Betöltés"), "btnBetoltes");
  btnMentes = Gomb(this, QStringLiteral("Mentés"), "btnMentes");
  btnMentesMaskent = Gomb(this, QStringLiteral("Mentés másként"), "btnMentesMaskent");
  btnAlapbeallitasok = Gomb(this, QStringLiteral("Alapbeállítások"), "btnAlapbeallitasok");
  {
    auto* l = new QVBoxLayout(this);
    l->addWidget(pcLapok);
    auto* fajl = new QHBoxLayout;
    fajl->addWidget(btnBetoltes);
    fajl->addWidget(btnMentes);
    fajl->addWidget(btnMentesMaskent);
    fajl->addWidget(btnAlapbeallitasok);
    l->addLayout(fajl);
    auto* zaro = new QHBoxLayout;
    zaro->addStretch();
    zaro->addWidget(btnOK);
    zaro->addWidget(btnMegse);
    l->addLayout(zaro);
  }
  connect(btnOK, &QPushButton::clicked, this, &TBeallitForm::OK);
  connect(btnMegse, &QPushButton::clicked, this, &TBeallitForm::Megse);
  connect(btnBetoltes, &QPushButton::clicked, this, &TBeallitForm::Betoltes);
  connect(btnMentes, &QPushButton::clicked, this, &TBeallitForm::Mentes);
  connect(btnMentesMaskent, &QPushButton::clicked, this, &TBeallitForm::MentesMaskent);
  connect(btnAlapbeallitasok, &QPushButton::clicked, this, &TBeallitForm::Alapbeallitasok);

  // ---- every control writes into the record at once
  connect(cbKarakterkeszlet, &QComboBox::currentIndexChanged, this, [this](int i) {
    // With no listed font selected the record keeps its name (the sample shows
    // the font the editors would fall back to).
    if (i >= 0) r_.KarKeszlet = QBelsobe(cbKarakterkeszlet->itemText(i).left(30));
    MintaFrissites();
  });
  // The handlers are connected only after the lists are filled: a combo selects its first added
  // item by itself, and with the handler in place that would overwrite the record.
  connect(cbMeret, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) r_.KarMeretInd = i + 1;
    MintaFrissites();
  });
  // Choosing a style moves the colour picker to that style's colour. This in turn runs the
  // picker's handler, which writes the same colour back to the same style, so the record does not
  // change.
  connect(lbSzinek, &QListWidget::currentRowChanged, this, [this](int i) {
    if (i < 0 || i > 6) return;
    const uint32_t szin = r_.Szinek[i];
    int hol = cbKarakterszin->findData(szin);
    if (hol < 0) {
      // A colour from a file that is not in the basic list gets an entry of its own.
      cbKarakterszin->addItem(SzinMinta(szin), SzinQ(szin).name(), szin);
      hol = cbKarakterszin->count() - 1;
    }
    cbKarakterszin->setCurrentIndex(hol);
    // Needed even after the picker was set: two styles of the same colour leave its index
    // unchanged, and then its handler does not run.
    MintaFrissites();
  });
  connect(cbKarakterszin, &QComboBox::currentIndexChanged, this, [this](int i) {
    const int stilus = lbSzinek->currentRow();
    // The colour belongs to the style selected at this moment; with no row selected nothing is
    // stored.
    if (i >= 0 && stilus >= 0 && stilus <= 6) r_.Szinek[stilus] = cbKarakterszin->itemData(i).toUInt();
    MintaFrissites();
  });
  connect(cbBehuzas, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) r_.Behuzas = i + 1;
  });
  connect(cbTizedesjegyek, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) r_.TizJegyek = i + 1;
  });
  connect(cbVeremmelyseg, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) r_.VeremMelyseg = i + 1;
  });
  // k is captured by value because the handlers run long after the loop has ended.
  for (int k = 0; k < 10; ++k)
    connect(chbJelolok[k], &QCheckBox::toggled, this, [this, k](bool be) {
      r_.JeloloNegyzetek[k] = be;
      // The number of decimals can be chosen only while the normal form is off.
      if (k == jnNormalalak - 1) cbTizedesjegyek->setEnabled(!be);
    });

  connect(chbTippek, &QCheckBox::toggled, this, [this](bool be) { r_.Tippek = be; });
  connect(chbUjProjektUtf8, &QCheckBox::toggled, this, [this](bool be) { r_.UjProjektUtf8 = be; });

  // The file name is copied, so loading or saving under another name inside the dialog does not
  // affect hely_ if the user cancels.
  if (hely_.VanAktBeallFajl) {
    itteniAktBeallFajl_ = hely_.AktBeallFajl;
    vanItteniAktBeallFajl_ = true;
  } else {
    // With no current file the default name serves only for the title and the starting folder of
    // the file dialogs; the flag stays false, which keeps "Mentés" and the callbacks of OK from
    // acting.
    itteniAktBeallFajl_ = QDir(hely_.AktDir).filePath(QString::fromLatin1(kAlapBeallitasFajl));
    vanItteniAktBeallFajl_ = false;
  }
  FeliratFrissites();
  // Must come after the connections: the colour picker is filled through the style list's handler.
  VezerlokKitoltese();
}

void TBeallitForm::VezerlokKitoltese() {
  // Fill from a copy: each control stores into r_ as it is set.
  const TBeallRec r = r_;
  {
    const QSignalBlocker b(cbKarakterkeszlet);
    // The match ignores case. A font that is not in the list gives -1 and an empty combo, and the
    // record keeps its name.
    cbKarakterkeszlet->setCurrentIndex(cbKarakterkeszlet->findText(BelsobolQ(r.KarKeszlet), Qt::MatchFixedString));
  }
  IndexBeallit(cbBehuzas, r.Behuzas);
  IndexBeallit(cbTizedesjegyek, r.TizJegyek);
  IndexBeallit(cbVeremmelyseg, r.VeremMelyseg);
  for (int k = 0; k < 10; ++k) chbJelolok[k]->setChecked(r.JeloloNegyzetek[k]);
  chbTippek->setChecked(r.Tippek);
  chbUjProjektUtf8->setChecked(r.UjProjektUtf8);
  // Set directly as well, because a box that already has the right state sends no toggled signal.
  cbTizedesjegyek->setEnabled(!r.Jelolo(jnNormalalak));
  {
    const QSignalBlocker b(lbSzinek);
    // Dropping the selection silently makes the later choice of row 0 a real change. If row 0 were
    // still selected, its handler would not run and the picker would go on showing the colour from
    // before a load or reset.
    lbSzinek->setCurrentRow(-1);
  }
  IndexBeallit(cbMeret, r.KarMeretInd);
  // The first style is selected, so the picker shows its colour.
  lbSzinek->setCurrentRow(0);
  // Whatever the handlers stored during the filling is discarded, so the record leaves this method
  // exactly as it came in.
  r_ = r;
  MintaFrissites();
}

void TBeallitForm::MintaFrissites() {
  // A copy, so that trying out a font for the sample does not alter the record.
  TBeallRec minta = r_;
  if (cbKarakterkeszlet->currentIndex() >= 0) minta.KarKeszlet = QBelsobe(cbKarakterkeszlet->currentText());
  lbMinta->setFont(KarBeallBetu(minta));
  // While the controls are being refilled no row is selected, and the sample then takes the first
  // style's colour.
  const int stilus = std::max(0, lbSzinek->currentRow());
  QPalette p = lbMinta->palette();
  p.setColor(QPalette::WindowText, SzinQ(r_.Szinek[std::min(stilus, 6)]));
  lbMinta->setPalette(p);
}

void TBeallitForm::FeliratFrissites() {
  // Only the name without its folder is shown, and the default name appears even when no file is
  // current.
  setWindowTitle(QStringLiteral("Beállítások - ") + QFileInfo(itteniAktBeallFajl_).fileName());
}

void TBeallitForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Each showing starts on the first page with the style list focused, whatever page was left
  // open.
  pcLapok->setCurrentIndex(0);
  lbSzinek->setFocus();
}

QString TBeallitForm::FajlValasztas(bool mentes) {
  const QString mappa = QFileInfo(itteniAktBeallFajl_).absolutePath();
  // A callback, when given, replaces the system's file dialog. In both cases an empty result means
  // the user cancelled, and the callers then stop.
  if (kapcsolat_.FajlValasztas) return kapcsolat_.FajlValasztas(mentes, mappa, BeallitasSzuro());
  return mentes ? QFileDialog::getSaveFileName(this, QStringLiteral("Mentés másként"), mappa, BeallitasSzuro())
                : QFileDialog::getOpenFileName(this, QStringLiteral("Betöltés"), mappa, BeallitasSzuro());
}

void TBeallitForm::Betoltes() {
  const QString ut = FajlValasztas(false);
  if (ut.isEmpty()) return;
  // The reader gets r_ itself to fill, so the earlier values are put back if it fails; the current
  // file and the controls are then left alone.
  const TBeallRec elotte = r_;
  TDialogusFelulet f(this);
  if (!BeallitasOlvasas(ut.toStdString(), &f, r_)) {
    r_ = elotte;
    return;
  }
  itteniAktBeallFajl_ = ut;
  vanItteniAktBeallFajl_ = true;
  VezerlokKitoltese();
  FeliratFrissites();
}

void TBeallitForm::Mentes() {
  // The flag becomes true only through a load, a save under a name, or a current file on opening.
  if (!vanItteniAktBeallFajl_) return;
  // The callback works on a copy, so what it adds goes to the file and not into the edited record.
  // The file is written at once, and cancelling the dialog later does not undo that.
  TBeallRec m = r_;
  if (kapcsolat_.MeretBeallitRekordba) kapcsolat_.MeretBeallitRekordba(m);
  TDialogusFelulet f(this);
  BeallitasIras(itteniAktBeallFajl_.toStdString(), &f, m);
}

void TBeallitForm::MentesMaskent() {
  QString ut = FajlValasztas(true);
  if (ut.isEmpty()) return;
  // "sajat" becomes "sajat.dta" and "sajat.txt" becomes "sajat.txt.dta", while "SAJAT.DTA" is
  // kept.
  if (ut.right(3).compare(QStringLiteral("dta"), Qt::CaseInsensitive) != 0) ut += QStringLiteral(".dta");
  TBeallRec m = r_;
  if (kapcsolat_.MeretBeallitRekordba) kapcsolat_.MeretBeallitRekordba(m);
  TDialogusFelulet f(this);
  // A failed write leaves the dialog on its previous file.
  if (!BeallitasIras(ut.toStdString(), &f, m)) return;
  itteniAktBeallFajl_ = ut;
  vanItteniAktBeallFajl_ = true;
  FeliratFrissites();
}

void TBeallitForm::Alapbeallitasok() {
  // Only the values go back to their defaults; the current file stays, and nothing is written to
  // it here.
  r_ = TBeallRec{};
  // This setting lives outside the record, so it has to be reset separately. It takes effect only
  // with OK.
  chbSikerAllapotsor->setChecked(false);
  VezerlokKitoltese();
}

void TBeallitForm::Megse() { reject(); }

// Escape and closing the window arrive here too, as well as "Mégse", so the restoring belongs
// here. r_ is the caller's record and would otherwise keep the abandoned edits.
void TBeallitForm::reject() {
  r_ = kezdBeallRec_;
  QDialog::reject();
}

void TBeallitForm::OK() {
  // Stored before the file is considered, so it is taken even when no file is current.
  SikerUzenetAllapotsorbanBeallit(chbSikerAllapotsor->isChecked());
  // Without a current file the edited values stay in the record, but nothing
  // is applied (there is no file the window's sizes could later go to).
  if (vanItteniAktBeallFajl_) {
    hely_.AktBeallFajl = itteniAktBeallFajl_;
    hely_.VanAktBeallFajl = true;
    const TBeallRec& k = kezdBeallRec_;
    // Compared with the values on opening, not with the last load: a setting changed and then
    // changed back counts as unchanged.
    KarJellValtozas = r_.KarKeszlet != k.KarKeszlet || r_.KarMeretInd != k.KarMeretInd || r_.Szinek != k.Szinek;
    Valtozas = KarJellValtozas || r_.JeloloNegyzetek != k.JeloloNegyzetek || r_.Behuzas != k.Behuzas ||
               r_.TizJegyek != k.TizJegyek || r_.VeremMelyseg != k.VeremMelyseg || r_.Tippek != k.Tippek;
    if (Valtozas) {
      auto valtozott = [&](TJeloloNegyzet n) { return r_.Jelolo(n) != k.Jelolo(n); };
      // Each callback is optional and runs only when its own setting differs from the opening
      // value, so changing just the stack depth does not reapply the fonts.
      if (r_.VeremMelyseg != k.VeremMelyseg && kapcsolat_.VeremMelysegBeallit)
        kapcsolat_.VeremMelysegBeallit(r_.VeremMelyseg);
      if (KarJellValtozas && kapcsolat_.KarBeall) kapcsolat_.KarBeall();
      if (valtozott(jnMenuIkonok) && kapcsolat_.MenuIkonok) kapcsolat_.MenuIkonok(r_.Jelolo(jnMenuIkonok));
      if (valtozott(jnEszkoztar) && kapcsolat_.EszkoztarLathato)
        kapcsolat_.EszkoztarLathato(r_.Jelolo(jnEszkoztar));
      if (valtozott(jnAutoSzintEll) && kapcsolat_.MenuBeallit) kapcsolat_.MenuBeallit();
      if (r_.Tippek != k.Tippek && kapcsolat_.TippekValtozott) kapcsolat_.TippekValtozott();
    }
    // Outside the test for changes: it runs at every OK with a current file, even if no compared
    // setting differs.
    if (kapcsolat_.MeretBeallitRekordbol) kapcsolat_.MeretBeallitRekordbol(r_);
  }
  accept();
}

// Returns only when the dialog is closed; r then holds the edited values after OK, or the original
// ones after cancelling.
void BeallitasokAblak(TBeallRec& r, TBeallitasHely& hely, TBeallitKapcsolat kapcsolat, QWidget* szulo) {
  TBeallitForm f(r, hely, std::move(kapcsolat), szulo);
  f.exec();
}
