/*
 * Turns the help's HTML pages into a table of titles, headings, anchors and plain text, and shows
 * it in a window with a contents tree, an index and a full-text search beside the page itself. The
 * table is built on first use and shared; the window fills its tree and index from it once and
 * asks it again at every search. Entries that lead somewhere carry their target as a QUrl in
 * Qt::UserRole, which Megnyitas opens. SugoMutat is the way in: it finds or creates the window
 * under its parent, then looks up the message first and the keyword second.
 */
#include "ide/SugoAblak.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "ide/Szerkeszto.h"
#include "ide/Tema.h"
#include "projekt/Projekt.h"

namespace {

// The folder as QFile reads it. Url() spells the same folder as qrc:/sugo/ for the browser, so the
// two have to change together.
const QString kGyoker = QStringLiteral(":/sugo/");
const QString kKezdolap = QStringLiteral("index.html");

// A file that can't be opened and an empty file both give an empty string; OldalOlvasas skips the
// page in either case.
QString Olvasas(const QString& ut) {
  QFile f(ut);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// Lets Qt parse the markup, so tags vanish and entities are resolved: "a &lt; b" becomes "a < b".
// Titles and searches thus work on what the reader sees.
QString SimaSzoveg(const QString& html) {
  QTextDocument d;
  d.setHtml(html);
  return d.toPlainText();
}

}  // namespace

// ---- contents -------------------------------------------------------------------------------------

const TSugoTartalom& TSugoTartalom::Peldany() {
  static const TSugoTartalom t(kGyoker);
  return t;
}

// Follows the links of the start page alone, not those inside the other pages. The pattern takes
// bare lower-case file names, so a link with a scheme or a folder in it is passed over.
TSugoTartalom::TSugoTartalom(const QString& gyoker) {
  OldalOlvasas(gyoker, kKezdolap);
  // The start page's links give the order of the other pages.
  static const QRegularExpression link(QStringLiteral(R"re(href="([a-z0-9_]+\.html)(#[^"]*)?")re"));
  const QString kezdo = Olvasas(gyoker + kKezdolap);
  for (auto it = link.globalMatch(kezdo); it.hasNext();) {
    // Group 1 leaves out the fragment, so links to "a.html" and "a.html#b" name the same page, and
    // the check below loads it once.
    const QString fajl = it.next().captured(1);
    if (std::none_of(Oldalak.begin(), Oldalak.end(), [&](const TOldal& o) { return o.Fajl == fajl; }))
      OldalOlvasas(gyoker, fajl);
  }
}

void TSugoTartalom::OldalOlvasas(const QString& gyoker, const QString& fajl) {
  const QString html = Olvasas(gyoker + fajl);
  if (html.isEmpty()) return;
  TOldal o;
  o.Fajl = fajl;
  // Without an <h1> the capture is empty, and the page is kept with an empty title.
  static const QRegularExpression cim(QStringLiteral(R"re(<h1>(.*?)</h1>)re"), QRegularExpression::DotMatchesEverythingOption);
  o.Cim = SimaSzoveg(cim.match(html).captured(1)).trimmed();
  // A heading counts only if one or more anchors stand right after its tag; others appear neither
  // in the tree nor in the index. The \1 makes the closing level equal the opening one. With two
  // anchors, "a" then "b", the entry's Horgony is "a".
  static const QRegularExpression fejezet(QStringLiteral(R"re(<h([23])>((?:<a name="[^"]+"></a>)+)(.*?)</h\1>)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression nev(QStringLiteral(R"re(<a name="([^"]+)">)re"));
  for (auto it = fejezet.globalMatch(html); it.hasNext();) {
    auto m = it.next();
    TFejezet f;
    f.Szint = m.captured(1).toInt();
    f.Horgony = nev.match(m.captured(2)).captured(1);
    f.Cim = SimaSzoveg(m.captured(3)).trimmed();
    o.Fejezetek.push_back(f);
  }
  // Takes the anchors of the whole page, also those outside headings and the second ones inside
  // them. emplace keeps an existing key, so an anchor used on two pages leads to the page loaded
  // first.
  for (auto it = nev.globalMatch(html); it.hasNext();) HorgonyOldal.emplace(it.next().captured(1), fajl);
  o.Szoveg = SimaSzoveg(html);
  Oldalak.push_back(std::move(o));
}

QUrl TSugoTartalom::Url(const QString& fajl, const QString& horgony) {
  QUrl u(QStringLiteral("qrc:/sugo/") + fajl);
  if (!horgony.isEmpty()) u.setFragment(horgony);
  return u;
}

QUrl TSugoTartalom::Kulcsszo(const QString& szo) const {
  if (szo.isEmpty()) return {};
  // The keyword anchor goes first, in lower case, then the word exactly as given: "While" tries
  // "kw-while" and after it "While".
  for (const QString& h : {QStringLiteral("kw-") + szo.toLower(), szo}) {
    auto it = HorgonyOldal.find(h);
    if (it != HorgonyOldal.end()) return Url(it->second, h);
  }
  return {};
}

QUrl TSugoTartalom::Uzenet(const QString& szoveg) const {
  // Line breaks and runs of blanks become one blank, as "." in the patterns below would not match
  // a line break. A trailing blank goes too, so a bare "Futási hiba!" lacks the prefix and is
  // looked up as it is.
  QString t = szoveg.simplified();
  // A run-time error is shown after this prefix; its entry is the cause's.
  static const QString kFutasi = QStringLiteral("Futási hiba! ");
  if (t.startsWith(kFutasi) && t.size() > kFutasi.size()) t = t.mid(kFutasi.size());
  if (t.isEmpty()) return {};
  for (const TOldal& o : Oldalak) {
    if (!o.Fajl.startsWith(QStringLiteral("uzenetek"))) continue;
    for (const TFejezet& f : o.Fejezetek) {
      if (f.Szint != 3) continue;
      // "…" stands for a name or a number.
      QStringList reszek = f.Cim.split(QStringLiteral("…"));
      // The parts are escaped before they are joined, so brackets and dots of the title stay
      // literal while the joints become ".*". The title "x(…)" gives x\(.*\), which matches
      // "x(12)".
      for (QString& r : reszek) r = QRegularExpression::escape(r);
      const QString minta = reszek.join(QStringLiteral(".*"));
      // The whole message has to match, not a part of it. The first fitting title wins, so a
      // narrow entry has to stand before a broader one that would match the same text.
      if (QRegularExpression(QRegularExpression::anchoredPattern(minta)).match(t).hasMatch()) return Url(o.Fajl, f.Horgony);
    }
  }
  return {};
}

// The pointers lead into Oldalak and hold as long as that vector is neither changed nor destroyed.
std::vector<std::pair<const TSugoTartalom::TOldal*, int>> TSugoTartalom::Kereses(const QString& s) const {
  std::vector<std::pair<const TOldal*, int>> r;
  const QString t = s.trimmed();
  if (t.isEmpty()) return r;
  for (const TOldal& o : Oldalak) {
    // QString::count also counts overlapping hits: "aa" occurs twice in "aaa".
    const int db = static_cast<int>(o.Szoveg.count(t, Qt::CaseInsensitive));
    if (db > 0) r.emplace_back(&o, db);
  }
  // Most hits first; the stable sort leaves pages with equal counts in the order of the help.
  std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return r;
}

std::vector<std::pair<QString, QUrl>> TSugoTartalom::Targymutato() const {
  std::vector<std::pair<QString, QUrl>> r;
  for (const TOldal& o : Oldalak)
    for (const TFejezet& f : o.Fejezetek) r.emplace_back(f.Cim, Url(o.Fajl, f.Horgony));
  std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
  return r;
}

// ---- window --------------------------------------------------------------------------------------

TSugoAblak::TSugoAblak(QWidget* szulo) : QWidget(szulo, Qt::Window) {
  // SugoMutat finds an existing window by this name.
  setObjectName("SugoAblak");
  setWindowTitle(QStringLiteral("Súgó – Brevio"));
  const TSugoTartalom& t = TSugoTartalom::Peldany();

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* eszkoztar = new QToolBar(this);
  l->addWidget(eszkoztar);
  auto* oszto = new QSplitter(this);
  l->addWidget(oszto, 1);

  auto* lapok = new QTabWidget(oszto);
  lapok->setObjectName("pcSugo");
  tvTartalom = new QTreeWidget(lapok);
  tvTartalom->setObjectName("tvTartalom");
  tvTartalom->setHeaderHidden(true);
  for (const auto& o : t.Oldalak) {
    auto* oldal = new QTreeWidgetItem(tvTartalom, {o.Cim});
    oldal->setData(0, Qt::UserRole, TSugoTartalom::Url(o.Fajl));
    // The item that level 3 headings hang under: the latest level 2 heading, or the page itself
    // until one has come.
    QTreeWidgetItem* szulo2 = oldal;
    for (const auto& f : o.Fejezetek) {
      auto* e = new QTreeWidgetItem(f.Szint == 2 ? oldal : szulo2, {f.Cim});
      e->setData(0, Qt::UserRole, TSugoTartalom::Url(o.Fajl, f.Horgony));
      if (f.Szint == 2) szulo2 = e;
    }
  }
  connect(tvTartalom, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* e) { Megnyitas(e->data(0, Qt::UserRole).toUrl()); });
  lapok->addTab(tvTartalom, QStringLiteral("Tartalom"));

  auto* targy = new QWidget(lapok);
  auto* tl = new QVBoxLayout(targy);
  edTargymutato = new QLineEdit(targy);
  edTargymutato->setObjectName("edTargymutato");
  edTargymutato->setPlaceholderText(QStringLiteral("Keresett címszó"));
  lbTargymutato = new QListWidget(targy);
  lbTargymutato->setObjectName("lbTargymutato");
  // Long entries wrap instead of running off the narrow list.
  lbTargymutato->setWordWrap(true);
  lbTargymutato->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lbTargymutato->setResizeMode(QListView::Adjust);
  for (const auto& [cim, url] : t.Targymutato()) {
    auto* e = new QListWidgetItem(cim, lbTargymutato);
    e->setData(Qt::UserRole, url);
    e->setToolTip(cim);
  }
  connect(edTargymutato, &QLineEdit::textChanged, this, &TSugoAblak::TargymutatoSzures);
  // Enter in the filter opens the selected entry, else the first one shown.
  connect(edTargymutato, &QLineEdit::returnPressed, this, [this] {
    QListWidgetItem* e = lbTargymutato->currentItem();
    // The selected entry may have been hidden by the filter since, so the search starts from the
    // top if it is. When the filter hides everything, the loop ends on a hidden entry, hence the
    // second check below.
    for (int i = 0; (!e || e->isHidden()) && i < lbTargymutato->count(); ++i) e = lbTargymutato->item(i);
    if (e && !e->isHidden()) Megnyitas(e->data(Qt::UserRole).toUrl());
  });
  connect(lbTargymutato, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* e) { Megnyitas(e->data(Qt::UserRole).toUrl()); });
  connect(lbTargymutato, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* e) { Megnyitas(e->data(Qt::UserRole).toUrl()); });
  tl->addWidget(edTargymutato);
  tl->addWidget(lbTargymutato);
  lapok->addTab(targy, QStringLiteral("Tárgymutató"));

  auto* kereso = new QWidget(lapok);
  auto* kl = new QVBoxLayout(kereso);
  auto* sor = new QHBoxLayout;
  edKereses = new QLineEdit(kereso);
  edKereses->setObjectName("edKereses");
  edKereses->setPlaceholderText(QStringLiteral("Keresett szöveg"));
  auto* gomb = new QPushButton(QStringLiteral("Keresés"), kereso);
  gomb->setObjectName("btnKereses");
  sor->addWidget(edKereses, 1);
  sor->addWidget(gomb);
  lbKereses = new QListWidget(kereso);
  lbKereses->setObjectName("lbKereses");
  connect(gomb, &QPushButton::clicked, this, [this] { Kereses(edKereses->text()); });
  connect(edKereses, &QLineEdit::returnPressed, this, [this] { Kereses(edKereses->text()); });
  // The "Nincs találat." row has no target, so Megnyitas leaves the page as it is.
  connect(lbKereses, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
    Megnyitas(e->data(Qt::UserRole).toUrl());
    // The first hit is selected, so it shows.
    Bongeszo->moveCursor(QTextCursor::Start);
    // Looks for the text of the last search, not for what the input line holds now, which may have
    // been edited since the list was made.
    Bongeszo->find(keresett_);
  });
  kl->addLayout(sor);
  kl->addWidget(lbKereses);
  lapok->addTab(kereso, QStringLiteral("Keresés"));

  Bongeszo = new QTextBrowser(oszto);
  Bongeszo->setObjectName("Bongeszo");
  Bongeszo->setOpenExternalLinks(true);
  // Colours from the palette: a dark theme keeps the examples readable.
  Bongeszo->document()->setDefaultStyleSheet(SugoStilus(Bongeszo->palette()));
  lapok->setMinimumWidth(280);
  oszto->addWidget(lapok);
  oszto->addWidget(Bongeszo);
  // Index 1 is the browser: extra width goes to the page, not to the lists.
  oszto->setStretchFactor(1, 1);
  oszto->setSizes({300, 600});

  QAction* vissza = eszkoztar->addAction(QStringLiteral("Vissza"), Bongeszo, &QTextBrowser::backward);
  vissza->setObjectName("acVissza");
  vissza->setEnabled(false);
  QAction* elore = eszkoztar->addAction(QStringLiteral("Előre"), Bongeszo, &QTextBrowser::forward);
  elore->setObjectName("acElore");
  elore->setEnabled(false);
  eszkoztar->addAction(QStringLiteral("Kezdőlap"), this, [this] { Megnyitas(TSugoTartalom::Url(kKezdolap)); })
      ->setObjectName("acKezdolap");
  connect(Bongeszo, &QTextBrowser::backwardAvailable, vissza, &QAction::setEnabled);
  connect(Bongeszo, &QTextBrowser::forwardAvailable, elore, &QAction::setEnabled);
  // The path is read at the click, so ChmBeallitas can change it later; it also shows or hides the
  // button.
  auto* chm = eszkoztar->addAction(QStringLiteral("Brevio.chm"), this, [this] {
    QDesktopServices::openUrl(QUrl::fromLocalFile(chm_));
  });
  chm->setObjectName("acChm");
  chm->setVisible(false);

  // Closing just hides the window, as no WA_DeleteOnClose is set here. SugoMutat can show it again
  // with its page and search results.
  auto* bezar = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(bezar, &QShortcut::activated, this, &QWidget::close);

  resize(900, 620);
}

void TSugoAblak::ChmBeallitas(const QString& chm) {
  chm_ = chm;
  if (auto* a = findChild<QAction*>(QStringLiteral("acChm"))) a->setVisible(!chm.isEmpty());
}

// The lookups return an empty URL for "not found"; passing it on here is allowed and changes
// nothing.
void TSugoAblak::Megnyitas(const QUrl& cel) {
  if (!cel.isValid() || cel.isEmpty()) return;
  Bongeszo->setSource(cel);
  if (cel.hasFragment()) Bongeszo->scrollToAnchor(cel.fragment());
}

// Also writes the text into the input line, so a search started from code looks like a typed one.
// keresett_ is the trimmed form, which both the count and the later find() in the page use.
void TSugoAblak::Kereses(const QString& s) {
  keresett_ = s.trimmed();
  edKereses->setText(s);
  lbKereses->clear();
  const auto talalatok = TSugoTartalom::Peldany().Kereses(keresett_);
  for (const auto& [oldal, db] : talalatok) {
    auto* e = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(oldal->Cim).arg(db), lbKereses);
    e->setData(Qt::UserRole, TSugoTartalom::Url(oldal->Fajl));
  }
  if (talalatok.empty()) new QListWidgetItem(QStringLiteral("Nincs találat."), lbKereses);
}

// Entries are hidden rather than removed, which keeps their order and targets. An empty filter is
// contained in every title and so shows them all.
void TSugoAblak::TargymutatoSzures(const QString& s) {
  for (int i = 0; i < lbTargymutato->count(); ++i) {
    QListWidgetItem* e = lbTargymutato->item(i);
    e->setHidden(!e->text().contains(s.trimmed(), Qt::CaseInsensitive));
  }
}

QString SugoKulcsszo(const TSzerkeszto& sz) {
  QTextCursor c = sz.textCursor();
  const QString sor = c.block().text();
  int p = c.positionInBlock();
  // Answers false outside the line, so the loops below stop at both ends. In "x = abs(y)" with the
  // caret at 7, before the bracket, p steps back to 6, the loops find 4 and 6, and mid(4, 3) gives
  // "abs".
  auto betu = [&](int i) { return i >= 0 && i < sor.size() && (sor[i].isLetterOrNumber() || sor[i] == '_'); };
  // The caret may stand just after the word.
  if (!betu(p) && betu(p - 1)) --p;
  if (!betu(p)) return {};
  int eleje = p, vege = p;
  while (betu(eleje - 1)) --eleje;
  while (betu(vege + 1)) ++vege;
  return sor.mid(eleje, vege - eleje + 1);
}

QString SugoSorUzenet(const TProjekt& p, int m, int sor) {
  if (m < 0 || m >= p.ModulDb() || sor < 0) return {};
  const TModulProgram& modul = p.Program.Modulok[m];
  // The errors come first, so a line's error hides its other message. Either list may be shorter
  // than the line number, hence the size check.
  for (const auto* lista : {&modul.UtHibak, &modul.UtUzenetek})
    if (sor < static_cast<int>(lista->size()) && !(*lista)[sor].empty())
      return QString::fromStdString(MegjelenitoSzoveg((*lista)[sor]));
  return {};
}

TSugoAblak* SugoMutat(QWidget* szulo, const QString& kulcsszo, const QString& chm, const QString& uzenet) {
  // Without a parent nothing is searched: a new window is made at every call, and the caller has
  // to delete it.
  auto* a = szulo ? szulo->findChild<TSugoAblak*>(QStringLiteral("SugoAblak"), Qt::FindDirectChildrenOnly) : nullptr;
  const bool uj = !a;
  if (uj) a = new TSugoAblak(szulo);
  a->ChmBeallitas(chm);
  QUrl cel = TSugoTartalom::Peldany().Uzenet(uzenet);
  if (cel.isEmpty()) cel = TSugoTartalom::Peldany().Kulcsszo(kulcsszo);
  // A window that already exists keeps its page when neither lookup finds anything.
  if (!cel.isEmpty()) a->Megnyitas(cel);
  else if (uj) a->Megnyitas(TSugoTartalom::Url(kKezdolap));
  a->show();
  a->raise();
  a->activateWindow();
  return a;
}
