/*
 * A plain-text editor on QTextEdit that puts its highlighting and line marks into the document as
 * formats. Typing, pasting and block commands each change the text, highlight the lines they
 * touched and then report through Modosult. Formatting makes QTextEdit send textChanged too, so a
 * TEsemenyTiltas on FEsemenyek mutes the editor's own signals while it works. Undo is not Qt's:
 * FVisszavonasTar receives whole texts from textChanged, and AllapotVisszaallitas puts them back.
 * Breakpoints, errors and menu actions come through the callbacks in FKapcsolat, which may be
 * unset and are tested before each call.
 */
#include "ide/Szerkeszto.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "ide/Kiemeles.h"
#include "ide/MenuMegjelenes.h"
#include "ide/Tema.h"

namespace {

// Point sizes for KarMeretInd, which counts from 1: 3 gives 12. The constructor clamps other
// values, so 0 gives 8 and 9 gives 16.
constexpr int BetuMeretek[5] = {8, 10, 12, 14, 16};

// The clipboard text as lines, as a multi-line text box splits it: CR LF, CR
// and LF all end a line, and a final line break opens no further line.
QStringList SorokraBont(QString szoveg) {
  // CR LF has to go first; otherwise its CR would become a line break of its own and "a\r\nb"
  // would gain an empty line.
  szoveg.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  szoveg.replace(u'\r', u'\n');
  if (szoveg.isEmpty()) return {};
  QStringList sorok = szoveg.split(u'\n');
  // "a\nb\n" splits into "a", "b" and an empty string, which is dropped here. A lone "\n" still
  // yields one empty line.
  if (szoveg.endsWith(u'\n')) sorok.removeLast();
  return sorok;
}

}  // namespace

TSzerkeszto::TSzerkeszto(TSzerkesztoMod mod, const TBeallRec& beall, QWidget* parent)
    : QTextEdit(parent), FMod(mod), FBeall(beall) {
  setAcceptRichText(false);
  setLineWrapMode(QTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  QFont betu(QString::fromStdString(BelsoToUtf8(beall.KarKeszlet)));
  betu.setStyleHint(QFont::TypeWriter);
  betu.setPointSize(BetuMeretek[std::clamp(beall.KarMeretInd, 1, 5) - 1]);
  setFont(betu);
  document()->setDefaultFont(betu);

  // The editor keeps its own history in whole steps (Visszavonas.h).
  document()->setUndoRedoEnabled(false);
  FVisszavonasTar.Alaphelyzet(QString());
  // Qt calls slots in the order of connection, so the history gets the text before SzovegValtozas
  // highlights it. FVisszavonas keeps loaded and restored texts from being recorded as new edits.
  // The event guard is not asked here, so muted pastes and block commands reach the history as
  // well.
  connect(this, &QTextEdit::textChanged, this, [this] {
    if (!FVisszavonas) FVisszavonasTar.Valtozas(toPlainText(), textCursor().position());
  });
  connect(this, &QTextEdit::textChanged, this, &TSzerkeszto::SzovegValtozas);
  // Created after setFont above, whose FontChange event can already reach JelSavIgazitas; that is
  // why the column's pointer is tested there.
  FJelSav = new TJelSav(*this);
  JelSavIgazitas();
  connect(verticalScrollBar(), &QScrollBar::valueChanged, FJelSav, qOverload<>(&QWidget::update));
  connect(document(), &QTextDocument::contentsChanged, FJelSav, qOverload<>(&QWidget::update));
  connect(this, &QTextEdit::selectionChanged, this, &TSzerkeszto::KijelolesValtozas);
  connect(this, &QTextEdit::cursorPositionChanged, this, &TSzerkeszto::KijelolesValtozas);
}

int TSzerkeszto::KiemelesHogy() const {
  return FMod == TSzerkesztoMod::Kod ? kmMinden : kmMegjegyzes;
}

// ---- lines ---------------------------------------------------------------------

void TSzerkeszto::Sorok(const std::vector<std::string>& utf8Sorok) {
  QStringList sorok;
  sorok.reserve(static_cast<qsizetype>(utf8Sorok.size()));
  for (const auto& s : utf8Sorok) sorok << QString::fromStdString(s);
  SzovegMegjelenites(sorok.join(u'\n'));
  FVisszavonasTar.Alaphelyzet(toPlainText());
  // The highlighting above erased the marks of the lines the new text has; this drops those left
  // beyond its end.
  FJelek.clear();
  NyomSavBeallit(-1);
  setTextCursor(QTextCursor(document()));
}

void TSzerkeszto::SzovegMegjelenites(const QString& szoveg) {
  TEsemenyTiltas tiltas(FEsemenyek);
  // The flag has to be up before setPlainText, which sends textChanged at once. The old value is
  // put back instead of false, so a nested call can't end the state of an outer one.
  const bool regi = FVisszavonas;
  FVisszavonas = true;
  setPlainText(szoveg);
  TeljesKiemeles();
  FVisszavonas = regi;
}

void TSzerkeszto::AllapotVisszaallitas(const TSzovegAllapot& a) {
  SzovegMegjelenites(a.Szoveg);
  // SzovegMegjelenites highlighted every line and thereby erased the marks, so the breakpoints are
  // coloured again.
  TorespontSzinezes();
  QTextCursor c(document());
  // characterCount includes the closing paragraph mark, so the last valid position is one less; an
  // empty document has 1 and gives 0.
  c.setPosition(std::clamp(a.Kurzor, 0, static_cast<int>(document()->characterCount()) - 1));
  setTextCursor(c);
  // A step back is an edit like any other: the window takes the text again.
  if (Esemenyek()) emit Modosult();
}

// Returns whether a step was taken: false in a read-only editor and when the history has nothing
// earlier.
bool TSzerkeszto::Visszavonas() {
  if (isReadOnly()) return false;
  auto a = FVisszavonasTar.Vissza();
  if (a) AllapotVisszaallitas(*a);
  return a.has_value();
}

bool TSzerkeszto::Ujra() {
  if (isReadOnly()) return false;
  auto a = FVisszavonasTar.Elore();
  if (a) AllapotVisszaallitas(*a);
  return a.has_value();
}

// An empty document still has one block. The bound from SorDb makes it yield no lines instead of
// one empty line.
std::vector<std::string> TSzerkeszto::Sorok() const {
  std::vector<std::string> sorok;
  const int db = SorDb();
  sorok.reserve(static_cast<size_t>(db));
  for (QTextBlock b = document()->begin(); b.isValid() && static_cast<int>(sorok.size()) < db; b = b.next())
    sorok.push_back(b.text().toStdString());
  return sorok;
}

// Zero lines and a single empty line look the same here, as both leave the document empty. A lone
// line break makes two blocks and counts as 2.
int TSzerkeszto::SorDb() const {
  return document()->isEmpty() ? 0 : document()->blockCount();
}

// A line that doesn't exist reads as an empty one, so callers that test isEmpty() treat both
// alike.
QString TSzerkeszto::Sor(int n) const {
  const QTextBlock b = document()->findBlockByNumber(n);
  return b.isValid() ? b.text() : QString();
}

int TSzerkeszto::SorPozicio(int n) const {
  const QTextBlock b = document()->findBlockByNumber(n);
  return b.isValid() ? b.position() : -1;
}

int TSzerkeszto::KurzorSor() const { return textCursor().blockNumber(); }

int TSzerkeszto::KurzorOszlop() const { return textCursor().positionInBlock(); }

int TSzerkeszto::KijelolesHossz() const {
  const QTextCursor c = textCursor();
  return c.selectionEnd() - c.selectionStart();
}

// A missing line puts the caret at the start of the text. The inner scope mutes the signals of the
// single steps; after it ends, KijelolesValtozott goes out once.
void TSzerkeszto::KurzorSorra(int sor) {
  {
    TEsemenyTiltas tiltas(FEsemenyek);
    const QTextBlock b = document()->findBlockByNumber(sor);
    QTextCursor c(document());
    if (b.isValid()) c.setPosition(b.position());
    setTextCursor(c);
    ensureCursorVisible();
    setFocus();
  }
  if (Esemenyek()) emit KijelolesValtozott();
}

// ---- line operations --------------------------------------------------------------
// The formats are applied through a cursor of their own, so the editor's caret and
// selection stay where they are; "not kept" drops the selection afterwards.

namespace {
// clearSelection leaves the caret where it stands and drops the other end.
void KijelolesElengedes(QTextEdit* e) {
  QTextCursor c = e->textCursor();
  if (!c.hasSelection()) return;
  c.clearSelection();
  e->setTextCursor(c);
}
}  // namespace

// Colours the line and records the mark in FJelek, from which SorJel answers. An index outside the
// colour table changes neither.
void TSzerkeszto::SorSzinez(int sor, int szinIndex, bool kijelolesMarad) {
  TEsemenyTiltas tiltas(FEsemenyek);
  if (szinIndex < 0 || szinIndex >= static_cast<int>(FBeall.Szinek.size())) return;
  FJelek[sor] = szinIndex;
  if (FJelSav) FJelSav->update();
  SorSzinezes(document(), sor, KiemelesSzin(FBeall.Szinek[static_cast<size_t>(szinIndex)]));
  if (!kijelolesMarad) KijelolesElengedes(this);
}

void TSzerkeszto::SorAlaphelyzet(int sor, bool kijelolesMarad) {
  TEsemenyTiltas tiltas(FEsemenyek);
  if (FJelek.erase(sor) > 0 && FJelSav) FJelSav->update();
  SorAlapStilus(document(), sor, FBeall);
  if (!kijelolesMarad) KijelolesElengedes(this);
}

// Plain highlighting and a mark exclude each other: the line loses its entry in FJelek along with
// the colour.
void TSzerkeszto::SorKiemeles(int sor, int mod, bool kijelolesMarad) {
  TEsemenyTiltas tiltas(FEsemenyek);
  if (FJelek.erase(sor) > 0 && FJelSav) FJelSav->update();
  SorKiemelese(document(), sor, mod, FBeall);
  if (!kijelolesMarad) KijelolesElengedes(this);
}

void TSzerkeszto::TartomanyKiemeles(int elso, int utolso, bool kijelolesMarad, int mod) {
  TEsemenyTiltas tiltas(FEsemenyek);
  // upper_bound makes utolso part of the range. elso must not lie beyond utolso, as erase needs a
  // range that runs forwards.
  FJelek.erase(FJelek.lower_bound(elso), FJelek.upper_bound(utolso));
  if (FJelSav) FJelSav->update();
  QTextCursor blokk(document());
  // One edit block makes the document report the whole range as one change instead of one per
  // line.
  blokk.beginEditBlock();
  for (int i = std::max(elso, 0); i <= utolso && i < document()->blockCount(); ++i)
    SorKiemelese(document(), i, mod, FBeall);
  blokk.endEditBlock();
  if (!kijelolesMarad) KijelolesElengedes(this);
}

// A negative mod stands for the editor's own highlighting, chosen by KiemelesHogy.
void TSzerkeszto::TeljesKiemeles(int mod) {
  TartomanyKiemeles(0, document()->blockCount() - 1, true, mod < 0 ? KiemelesHogy() : mod);
}

// The merge changes the font of the text already there; setFont and setDefaultFont cover what
// comes later.
void TSzerkeszto::BetuBeallit(const QFont& betu) {
  TEsemenyTiltas tiltas(FEsemenyek);
  QTextCursor c(document());
  c.select(QTextCursor::Document);
  QTextCharFormat f;
  f.setFontFamilies(betu.families().isEmpty() ? QStringList{betu.family()} : betu.families());
  f.setFontPointSize(betu.pointSizeF());
  c.mergeCharFormat(f);
  setFont(betu);
  document()->setDefaultFont(betu);
  // Highlighting everything erases the marks, so the breakpoints have to be coloured after it.
  TeljesKiemeles();
  TorespontSzinezes();
}

// ---- marks ----------------------------------------------------------------------

bool TSzerkeszto::Torespont(int sor) const {
  // Outside code mode, or without the callback, no line has a breakpoint.
  return FMod == TSzerkesztoMod::Kod && FKapcsolat.Torespont && FKapcsolat.Torespont(sor);
}

// Marking another line leaves the bar alone, but any other mark on the bar's own line takes it
// away.
void TSzerkeszto::SorJeloles(int sor, TSorJeloles jel) {
  // The statement about to be executed also gets a bar across the editor,
  // so it stands out whatever its text's colours.
  if (jel == TSorJeloles::Nyomkovetes) NyomSavBeallit(sor);
  else if (sor == FNyomSor) NyomSavBeallit(-1);
  switch (jel) {
    case TSorJeloles::Hiba: SorSzinez(sor, ssHibasSor, true); break;
    case TSorJeloles::Nyomkovetes: SorSzinez(sor, ssNyomkovetes, false); break;
    case TSorJeloles::Torespont: SorSzinez(sor, ssTorespont, true); break;
    case TSorJeloles::Normal: SorKiemeles(sor, KiemelesHogy(), true); break;
  }
}

TSorJel TSzerkeszto::SorJel(int sor) const {
  // The bar goes before FJelek, so a breakpoint line that is about to be executed answers
  // Nyomkovetes.
  if (sor == FNyomSor) return TSorJel::Nyomkovetes;
  const auto it = FJelek.find(sor);
  if (it == FJelek.end()) return TSorJel::Nincs;
  if (it->second == ssHibasSor) return TSorJel::Hiba;
  if (it->second == ssTorespont) return TSorJel::Torespont;
  return it->second == ssNyomkovetes ? TSorJel::Nyomkovetes : TSorJel::Nincs;
}

void TSzerkeszto::JelSavIgazitas() {
  if (!FJelSav) return;
  const int sz = FJelSav->Szelesseg();
  // The margin moves the text to the right and frees a strip of the same width, into which the
  // column is laid.
  setViewportMargins(sz, 0, 0, 0);
  const QRect r = contentsRect();
  FJelSav->setGeometry(r.left(), r.top(), sz, r.height());
  FJelSav->update();
}

void TSzerkeszto::resizeEvent(QResizeEvent* e) {
  QTextEdit::resizeEvent(e);
  JelSavIgazitas();
}

void TSzerkeszto::changeEvent(QEvent* e) {
  QTextEdit::changeEvent(e);
  // The column is as wide as a line is high.
  if (e->type() == QEvent::FontChange) JelSavIgazitas();
}

// A line outside the text counts as no line and removes the bar. The bar is an extra selection
// drawn over the text, not a format in the document, so moving it sends no textChanged and leaves
// the history alone.
void TSzerkeszto::NyomSavBeallit(int sor) {
  FNyomSor = sor >= 0 && sor < SorDb() ? sor : -1;
  if (FJelSav) FJelSav->update();
  QList<QTextEdit::ExtraSelection> l;
  if (FNyomSor >= 0) {
    const QColor c = KiemelesSzin(FBeall.Szinek[ssNyomkovetes]);
    QTextEdit::ExtraSelection sav;
    sav.format.setBackground(TemaSavHatter(c));
    sav.format.setProperty(QTextFormat::FullWidthSelection, true);
    sav.cursor = QTextCursor(document()->findBlockByNumber(FNyomSor));
    l << sav;
  }
  // Replaces the whole list, so an empty one clears the previous bar.
  setExtraSelections(l);
}

// Brings a line back to its resting look, which for a line with a breakpoint is the breakpoint's
// colour.
void TSzerkeszto::SorNormalizalas(int sor) {
  if (Torespont(sor)) SorSzinez(sor, ssTorespont, true);
  else SorKiemeles(sor, KiemelesHogy(), true);
}

// Takes off just the colour and the mark. FKapcsolat still reports the breakpoints, and
// TorespontSzinezes brings the colours back.
void TSzerkeszto::TorespontJelolesekTorlese() {
  for (int i = 0; i < SorDb(); ++i)
    if (Torespont(i)) SorKiemeles(i, KiemelesHogy(), true);
}

void TSzerkeszto::TorespontSzinezes() {
  for (int i = 0; i < SorDb(); ++i)
    if (Torespont(i)) SorSzinez(i, ssTorespont, true);
}

// Erases the marks of every line, those of breakpoints included, and makes the editor writable
// again.
void TSzerkeszto::HibakiemelesTorles() {
  TeljesKiemeles();
  setReadOnly(false);
}

// ---- breakpoints ----------------------------------------------------------------

bool TSzerkeszto::TorespontEngedelyezett() const {
  if (FMod != TSzerkesztoMod::Kod) return false;
  if (!FKapcsolat.TorespontAllapot || !FKapcsolat.TorespontAllapot()) return false;
  const int k = KurzorSor();
  // A missing UtasitasKezdodik refuses the breakpoint, while a missing Vegrehajtando below means
  // that no statement is waiting to run.
  if (Sor(k).isEmpty() || !FKapcsolat.UtasitasKezdodik || !FKapcsolat.UtasitasKezdodik(k)) return false;
  return !(FKapcsolat.Vegrehajtando && FKapcsolat.Vegrehajtando(k));
}

bool TSzerkeszto::TorespontValtas() {
  const int k = KurzorSor();
  // The callback does the switching and returns the new state: true for set, false for removed. No
  // value means that nothing was switched, which is also the case outside code mode or without the
  // callback.
  const std::optional<bool> t =
      FMod == TSzerkesztoMod::Kod && FKapcsolat.TorespontValtas ? FKapcsolat.TorespontValtas(k) : std::nullopt;
  if (!t) {
    Ejnye(Fmt(B("Nem kezdődik utasítás a(z) %d. sorban (TorespontValtas)!"), k + 1));
    return false;
  }
  // The breakpoint has already changed by now; the line keeps the colours of the statement to be
  // executed, and a message is shown instead.
  if (FKapcsolat.Vegrehajtando && FKapcsolat.Vegrehajtando(k))
    Ejnye(B("A végrehajtandó utasítás töréspontja változott (TorespontValtas)!"));
  else if (*t)
    SorSzinez(k, ssTorespont, true);
  else
    SorKiemeles(k, KiemelesHogy(), true);
  emit TorespontValtozott();
  return true;
}

// ---- whole-line selection and block commands ------------------------------------------

bool TSzerkeszto::EgeszSorKijeloles(int& esor, int& usor) const {
  const QTextCursor c = textCursor();
  const int kezd = c.selectionStart();
  const int hossz = c.selectionEnd() - kezd;
  if (hossz <= 0) return false;
  const QTextBlock elso = document()->findBlock(kezd);
  if (!elso.isValid() || elso.position() != kezd) return false;
  int osszeg = 0;
  for (QTextBlock b = elso; b.isValid(); b = b.next()) {
    osszeg += b.length();  // the line and its line break
    // The last line has no line break after it: a selection to the text's end
    // covers it as a whole too.
    if (osszeg == hossz || (!b.next().isValid() && osszeg - 1 == hossz)) {
      esor = elso.blockNumber();
      usor = b.blockNumber();
      return true;
    }
    if (osszeg > hossz) return false;
  }
  return false;
}

// One unfit line refuses the command for the whole selection, so a block never moves or loses its
// comment marks in part.
bool TSzerkeszto::BlokkParancsLehet(TBlokkParancs p) const {
  int esor = 0, usor = 0;
  if (!EgeszSorKijeloles(esor, usor)) return false;
  for (int i = esor; i <= usor; ++i) {
    const QString s = Sor(i);
    if (p == TBlokkParancs::BalraLeptet && !s.startsWith(u' ')) return false;
    if (p == TBlokkParancs::Megjegyzesbol &&
        (s.size() < 4 || !s.startsWith(u"/*") || !s.endsWith(u"*/")))
      return false;
  }
  return true;
}

bool TSzerkeszto::BlokkVegrehajtas(TBlokkParancs p) {
  if (isReadOnly() || !BlokkParancsLehet(p)) return false;
  int esor = 0, usor = 0;
  // The result needs no test: BlokkParancsLehet has just found whole lines in the same selection.
  EgeszSorKijeloles(esor, usor);
  const QTextCursor regi = textCursor();
  const int kezd = regi.selectionStart();
  const int hossz = regi.selectionEnd() - kezd;
  int valtozas = 0;
  {
    TEsemenyTiltas tiltas(FEsemenyek);
    QTextCursor c(document());
    c.beginEditBlock();
    for (int i = esor; i <= usor; ++i) {
      const QTextBlock b = document()->findBlockByNumber(i);
      const int eleje = b.position();
      // A block's length includes its line break, so this is the position just after the last
      // character. It is worked out anew for each line, since the edits above have shifted the
      // text.
      const int vege = eleje + b.length() - 1;
      switch (p) {
        case TBlokkParancs::JobbraLeptet:
          c.setPosition(eleje);
          c.insertText(QStringLiteral(" "));
          break;
        case TBlokkParancs::BalraLeptet:
          c.setPosition(eleje);
          c.deleteChar();
          break;
        case TBlokkParancs::Megjegyzesbe:
          // The end is edited before the start, because an insertion at the start would shift
          // vege. Removing the marks follows the same order.
          c.setPosition(vege);
          c.insertText(QStringLiteral("*/"));
          c.setPosition(eleje);
          c.insertText(QStringLiteral("/*"));
          break;
        case TBlokkParancs::Megjegyzesbol:
          c.setPosition(vege - 2);
          c.setPosition(vege, QTextCursor::KeepAnchor);
          c.removeSelectedText();
          c.setPosition(eleje);
          c.setPosition(eleje + 2, QTextCursor::KeepAnchor);
          c.removeSelectedText();
          break;
      }
    }
    c.endEditBlock();
    const int sorDb = usor - esor + 1;
    // What the text grew or shrank by: one blank or four comment characters per line.
    switch (p) {
      case TBlokkParancs::JobbraLeptet: valtozas = sorDb; break;
      case TBlokkParancs::BalraLeptet: valtozas = -sorDb; break;
      case TBlokkParancs::Megjegyzesbe: valtozas = 4 * sorDb; break;
      case TBlokkParancs::Megjegyzesbol: valtozas = -4 * sorDb; break;
    }
    // Selects the same lines again, so the next block command can follow at once. Commenting
    // "ab\ncd" turns the selection 0–5 into 0–13: 5 characters plus 4 for each of two lines.
    QTextCursor uj(document());
    uj.setPosition(kezd);
    uj.setPosition(kezd + hossz + valtozas, QTextCursor::KeepAnchor);
    setTextCursor(uj);
    TartomanyKiemeles(esor, usor, true, KiemelesHogy());
  }
  if (Esemenyek()) {
    emit Modosult();
    emit KijelolesValtozott();
  }
  return true;
}

bool TSzerkeszto::JobbraLeptet() { return BlokkVegrehajtas(TBlokkParancs::JobbraLeptet); }
bool TSzerkeszto::BalraLeptet() { return BlokkVegrehajtas(TBlokkParancs::BalraLeptet); }
bool TSzerkeszto::Megjegyzesbe() { return BlokkVegrehajtas(TBlokkParancs::Megjegyzesbe); }
bool TSzerkeszto::Megjegyzesbol() { return BlokkVegrehajtas(TBlokkParancs::Megjegyzesbol); }

// ---- paste ----------------------------------------------------------------------------

void TSzerkeszto::Beillesztes() {
  if (const QClipboard* vl = QApplication::clipboard()) SzovegBeillesztes(vl->text());
}

// SorokraBont drops a final line break, so copying one whole line and pasting it inserts its text
// at the caret without opening a new line.
void TSzerkeszto::SzovegBeillesztes(const QString& szoveg) {
  if (isReadOnly()) return;
  const QStringList sorok = SorokraBont(szoveg);
  if (sorok.isEmpty()) return;
  {
    TEsemenyTiltas tiltas(FEsemenyek);
    QTextCursor c = textCursor();
    c.beginEditBlock();
    // The selection goes first, as the line and column read below have to be those of the place
    // where the text will stand.
    if (c.hasSelection()) c.removeSelectedText();
    const int n = c.blockNumber();
    const int oszlop = c.positionInBlock();
    int utolso = n;
    int celSor = n, celOszlop = oszlop;
    if (sorok.size() == 1) {
      // The empty format keeps the pasted text from taking over the colours of its surroundings;
      // the highlighting below gives it its own.
      c.insertText(sorok.front(), QTextCharFormat());
      celOszlop = oszlop + static_cast<int>(sorok.front().size());
    } else {
      // Splitting line n at the caret and putting the lines between its halves is
      // the same as inserting them, each with its line break, at the caret.
      c.insertText(sorok.join(u'\n') + u'\n', QTextCharFormat());
      // Pasting "X" and "Y" at column 2 of "abcd" gives "abX", "Y" and "cd". This reaches the line
      // of "Y", and the next step adds that of "cd".
      utolso = n + static_cast<int>(sorok.size()) - 1;
      // The rest of a split line moved to a line of its own: it is highlighted too.
      if (oszlop > 0) ++utolso;
      const QTextBlock b = document()->findBlockByNumber(n);
      // After several lines the caret returns to where the paste began, not to its end; min keeps
      // it within the line.
      c.setPosition(b.position() + std::min(oszlop, b.length() - 1));
    }
    c.endEditBlock();
    setTextCursor(c);
    if (KurzorSor() != celSor || KurzorOszlop() != celOszlop)
      Ejnye(Fmt(B("A kurzor a(z) %d. sor %d. oszlopában van a(z) %d. sor %d. oszlopa helyett (Beillesztes)!"),
                KurzorSor() + 1, KurzorOszlop() + 1, celSor + 1, celOszlop + 1));
    TartomanyKiemeles(n, utolso, true, KiemelesHogy());
    ensureCursorVisible();
  }
  if (Esemenyek()) {
    emit Modosult();
    emit KijelolesValtozott();
  }
}

// QTextEdit calls this for its own paste and for drops, so these take the same path as
// Beillesztes.
void TSzerkeszto::insertFromMimeData(const QMimeData* source) {
  if (source && source->hasText()) SzovegBeillesztes(source->text());
}

bool TSzerkeszto::canInsertFromMimeData(const QMimeData* source) const {
  return source && source->hasText();
}

// ---- keys and changes -------------------------------------------------------------------

void TSzerkeszto::BeszurasModBeallit(int mod) {
  // Any value other than 1 means insert mode. The signal goes out even if the mode stays the same.
  FBeszurasMod = mod == 1 ? 1 : 0;
  setOverwriteMode(FBeszurasMod == 1);
  emit BeszurasModValtozott(FBeszurasMod);
}

void TSzerkeszto::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Insert) {
    if (!(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
      BeszurasModBeallit(1 - FBeszurasMod);
    e->accept();
    return;
  }
  // Undo and redo are taken before QTextEdit sees the keys, as the document's own history is
  // switched off. In a read-only editor they do nothing.
  if (e->matches(QKeySequence::Undo)) {
    Visszavonas();
    e->accept();
    return;
  }
  if (e->matches(QKeySequence::Redo) ||
      (e->key() == Qt::Key_Y && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)) {
    Ujra();
    e->accept();
    return;
  }
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  // Enter leaves two halves of a line behind, so SorValtozasKiemeles has to do the line above the
  // caret as well.
  FElozoSortFrissit = enter;
  // The key still goes to QTextEdit, which handles moving and copying. The signal reports just
  // those keys that would have changed the text, such as a letter without Ctrl or Alt.
  if (isReadOnly()) {
    const bool vezerlo = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool szerkesztene = enter || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete ||
                              e->key() == Qt::Key_Tab || (!e->text().isEmpty() && e->text()[0].isPrint());
    if (szerkesztene && !vezerlo) emit SzerkesztesElutasitva();
    QTextEdit::keyPressEvent(e);
    return;
  }
  const bool vezerloBill = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && !vezerloBill) {
    // The check refuses tab characters: Tab indents by the indentation unit.
    Behuzas(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
    e->accept();
    return;
  }
  {
    // What the key will do decides whether it starts a new undo step.
    const bool kijeloles = textCursor().hasSelection();
    const bool vezerlo = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString t = e->text();
    // Anything unclear counts as Egyeb, for instance typing over a selection: that both removes
    // and inserts.
    TSzerkesztesFajta f = TSzerkesztesFajta::Egyeb;
    if (enter) f = TSzerkesztesFajta::Ujsor;
    else if (!kijeloles && !vezerlo && (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete))
      f = TSzerkesztesFajta::Torles;
    else if (!kijeloles && !vezerlo && t.size() == 1 && t[0].isPrint())
      f = TSzerkesztesFajta::Gepeles;
    // Has to come before the edit, since the history's textChanged slot runs during it.
    FVisszavonasTar.Elotte(f, t.isEmpty() ? QChar() : t[0], textCursor().position());
  }
  // The key's edit and the highlighting it brings are one undo step: the change
  // handler leaves the highlighting to this handler, which joins it to the edit.
  const int revizio = document()->revision();
  // While this is up, SzovegValtozas still sends Modosult but leaves out the highlighting.
  FKiemelesKesz = true;
  const std::optional<QString> ujBehuzas = enter ? UjSorBehuzas() : std::nullopt;
  if (ujBehuzas) {
    // The new line keeps the indentation (one unit more after a block
    // opener); blanks after the caret give way to it. One edit, one step.
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    while (document()->characterAt(c.position()) == QLatin1Char(' ')) c.deleteChar();
    c.insertBlock();
    c.insertText(*ujBehuzas);
    c.endEditBlock();
    setTextCursor(c);
    e->accept();
  } else if (enter) {
    // Shift+Enter would start a soft line inside the paragraph; every Enter is a line break.
    QKeyEvent sima(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(),
                   e->isAutoRepeat(), static_cast<ushort>(e->count()));
    QTextEdit::keyPressEvent(&sima);
    e->setAccepted(sima.isAccepted());
  } else {
    QTextEdit::keyPressEvent(e);
  }
  FKiemelesKesz = false;
  if (document()->revision() == revizio) return;
  TEsemenyTiltas tiltas(FEsemenyek);
  QTextCursor blokk(document());
  blokk.joinPreviousEditBlock();
  if (const int k = KurzorSor(); enter && k > 0) {
    const QTextBlock felette = document()->findBlockByNumber(k - 1);
    if (felette.text().endsWith(QChar(11))) {
      QTextCursor c(document());
      // The block's length counts its line break, so the last character stands at length - 2: for
      // "ab" and character 11 the length is 4 and the offset 2.
      c.setPosition(felette.position() + felette.length() - 2);
      c.deleteChar();
    }
  }
  if (tiltas.Regebben()) SorValtozasKiemeles();
  blokk.endEditBlock();
}

// Gives the blanks for the line that Enter opens, or nothing when a plain line break will do. It
// has to be asked before the edit, as it reads the line still unsplit.
std::optional<QString> TSzerkeszto::UjSorBehuzas() const {
  const QTextCursor c = textCursor();
  const QString sor = c.block().text();
  const int oszlop = c.selectionStart() - c.block().position();
  int elol = 0;
  while (elol < sor.size() && sor[elol] == QLatin1Char(' ')) ++elol;
  // Enter inside the leading blanks moves the line down as it is.
  if (oszlop < elol || (elol == sor.size() && oszlop < sor.size())) return std::nullopt;
  QString behuzas(elol, QLatin1Char(' '));
  if (FMod == TSzerkesztoMod::Kod) {
    // Just the text before the caret decides; a keyword behind it moves down to the new line and
    // opens nothing on this one.
    const QString eleje = sor.left(oszlop);
    const auto [hol, hossz] = KulcsszoHely(eleje);
    const QString kulcs = eleje.mid(hol, hossz);
    static const QStringList kNyitok{QStringLiteral("if"), QStringLiteral("else if"), QStringLiteral("else"),
                                     QStringLiteral("while"), QStringLiteral("for"), QStringLiteral("repeat")};
    // With an indentation setting of 0 or less, a block opener still adds one blank. A line with
    // four blanks, an opening "if" and a setting of 2 gives six.
    if (hossz > 0 && kNyitok.contains(kulcs)) behuzas += QString(std::max(1, FBeall.Behuzas), QLatin1Char(' '));
  }
  return behuzas;
}

// With whole lines selected this is the block command; otherwise Tab inserts at the caret and
// Shift+Tab shortens the caret's line. No guard is set, so the textChanged slots record, highlight
// and report the change.
void TSzerkeszto::Behuzas(bool jobbra) {
  if (int es = 0, us = 0; textCursor().hasSelection() && EgeszSorKijeloles(es, us)) {
    if (jobbra) JobbraLeptet();
    else BalraLeptet();
    return;
  }
  const int egyseg = std::max(1, FBeall.Behuzas);
  QTextCursor c = textCursor();
  if (jobbra) {
    FVisszavonasTar.Elotte(TSzerkesztesFajta::Egyeb, QChar(), c.position());
    // insertText replaces a selection inside a line with the blanks.
    c.insertText(QString(egyseg, QLatin1Char(' ')));
    setTextCursor(c);
    return;
  }
  // Shift+Tab takes up to one unit of the line's leading blanks.
  const QString sor = c.block().text();
  int db = 0;
  while (db < egyseg && db < sor.size() && sor[db] == QLatin1Char(' ')) ++db;
  // With nothing to remove, it returns before the history is told of an edit.
  if (db == 0) return;
  FVisszavonasTar.Elotte(TSzerkesztesFajta::Egyeb, QChar(), c.position());
  // A cursor of its own does the removal, so the editor's caret just moves along with the text.
  // With a unit of 4 and two leading blanks, two are taken.
  QTextCursor t(c.block());
  t.setPosition(c.block().position() + db, QTextCursor::KeepAnchor);
  t.removeSelectedText();
}

// Calls SorKiemelese directly and so leaves FJelek alone: typing in a marked line redoes its
// colours, but the mark column keeps the mark.
void TSzerkeszto::SorValtozasKiemeles() {
  const int k = KurzorSor();
  if (FElozoSortFrissit && k > 0) SorKiemelese(document(), k - 1, KiemelesHogy(), FBeall);
  SorKiemelese(document(), k, KiemelesHogy(), FBeall);
}

// Runs after edits made by the user. The highlighting sends textChanged again; the guard makes
// that inner call return at once, which prevents endless recursion.
void TSzerkeszto::SzovegValtozas() {
  if (isReadOnly() || !Esemenyek()) return;
  // Undo and redo bring the formats back with the text; highlighting again would
  // add a step, and the history could never be walked back.
  if (!FVisszavonas && !FKiemelesKesz) {
    TEsemenyTiltas tiltas(FEsemenyek);
    SorValtozasKiemeles();
  }
  emit Modosult();
}

void TSzerkeszto::KijelolesValtozas() {
  if (Esemenyek()) emit KijelolesValtozott();
}

// ---- popup menus ----------------------------------------------------------------------

void TSzerkeszto::PopupKeszit() {
  FPopup = new QMenu(this);
  auto tetel = [this](const char* nev, int tag, const QString& felirat) {
    QAction* a = FPopup->addAction(felirat);
    // PopupEngedelyez and PopupValasztas recognise the items by these names, by the endings "Uj"
    // and "Hiba" in particular, so a renamed item would lose its state and action.
    a->setObjectName(QString::fromLatin1(nev));
    a->setData(tag);
    return a;
  };
  switch (FMod) {
    case TSzerkesztoMod::Kod:
      FPopup->setObjectName(QStringLiteral("pmKod"));
      tetel("pmKodHiba", 1, QStringLiteral("Hiba megtekintés"));
      tetel("pmKodTorespont", 3, QStringLiteral("Töréspont"));
      tetel("pmKodKifLepesei", 4, QStringLiteral("Kifejezés lépései"));
      break;
    case TSzerkesztoMod::Konstansok:
      FPopup->setObjectName(QStringLiteral("pmKonstansok"));
      tetel("pmKonstansokUj", 1, QStringLiteral("Új"));
      tetel("pmKonstansokHiba", 2, QStringLiteral("Hiba megtekintés"));
      break;
    case TSzerkesztoMod::Tipusok:
      FPopup->setObjectName(QStringLiteral("pmTipusok"));
      tetel("pmTipusokUj", 1, QStringLiteral("Új"));
      tetel("pmTipusokHiba", 2, QStringLiteral("Hiba megtekintés"));
      break;
  }
  GyorsbetukMenuben(*FPopup);
  connect(FPopup, &QMenu::triggered, this, &TSzerkeszto::PopupValasztas);
}

// Depends on the caret's line, the selection and the callbacks, so it runs again each time the
// menu is asked for. An item whose callback is missing is disabled.
void TSzerkeszto::PopupEngedelyez() {
  const int k = KurzorSor();
  const bool vanSor = !Sor(k).isEmpty();
  for (QAction* a : FPopup->actions()) {
    const QString nev = a->objectName();
    if (nev.endsWith(QLatin1String("Uj")))
      a->setEnabled(FKapcsolat.Szerkesztheto && FKapcsolat.Szerkesztheto());
    else if (nev.endsWith(QLatin1String("Hiba")))
      a->setEnabled(vanSor && FKapcsolat.VoltSzintEll && FKapcsolat.VoltSzintEll() &&
                    FKapcsolat.SorHiba && !FKapcsolat.SorHiba(k).empty());
    else if (nev == QLatin1String("pmKodTorespont"))
      a->setEnabled(TorespontEngedelyezett());
    else if (nev == QLatin1String("pmKodKifLepesei"))
      a->setEnabled(textCursor().hasSelection() && FKapcsolat.KifLepesei && FKapcsolat.KifLepeseiLehet &&
                    FKapcsolat.KifLepeseiLehet());
  }
}

// The menu is built at the first request and then kept; the editor owns it as its parent.
QMenu* TSzerkeszto::PopupMenu() {
  if (!FPopup) PopupKeszit();
  PopupEngedelyez();
  return FPopup;
}

void TSzerkeszto::PopupValasztas(QAction* a) {
  if (!a) return;
  const QString nev = a->objectName();
  if (FKapcsolat.Naplo)
    FKapcsolat.Naplo(Fmt("%s (mp:%d)", nev.toStdString(), a->data().toInt()));
  if (nev == QLatin1String("pmKodKifLepesei")) {
    // A selection over several lines is read as one line.
    QString kif = textCursor().selectedText();
    // selectedText marks line ends with U+2029, not with a newline.
    kif.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    if (FKapcsolat.KifLepesei) FKapcsolat.KifLepesei(kif);
    return;
  }
  const int k = KurzorSor();
  // In code mode the remaining items need a line with text. The expression steps were handled
  // above, as they work on the selection.
  if (FMod == TSzerkesztoMod::Kod && Sor(k).isEmpty()) {
    Ejnye(Fmt(B("Üres sorban választott menüpont (%s)!"), nev.toStdString()));
    return;
  }
  if (nev.endsWith(QLatin1String("Uj"))) {
    if (FKapcsolat.Uj) FKapcsolat.Uj();
  } else if (nev.endsWith(QLatin1String("Hiba"))) {
    if (FKapcsolat.SorHiba && FKapcsolat.HibaMutat) FKapcsolat.HibaMutat(FKapcsolat.SorHiba(k));
  } else if (nev == QLatin1String("pmKodTorespont")) {
    TorespontValtas();
  }
}

void TSzerkeszto::contextMenuEvent(QContextMenuEvent* e) {
  // The popup acts on the clicked line: a click outside the selection moves
  // the caret there (a click inside keeps the selection for the expression
  // steps); the menu key leaves the caret where it is.
  if (e->reason() == QContextMenuEvent::Mouse) {
    // cursorForPosition expects viewport coordinates, while the event's position used here is a
    // global one.
    const QTextCursor hol = cursorForPosition(viewport()->mapFromGlobal(e->globalPos()));
    const QTextCursor c = textCursor();
    if (!c.hasSelection() || hol.position() < c.selectionStart() || hol.position() > c.selectionEnd())
      setTextCursor(hol);
  }
  // The caret has to be in place by now, as PopupMenu enables the items by its line. exec returns
  // once the menu is closed, and PopupValasztas has then already run for a chosen item.
  PopupMenu()->exec(e->globalPos());
  e->accept();
}
