/*
 * Finds the character ranges of keywords and comments in a line's text and puts formats on them in
 * the document. KulcsszoHely and MegjegyzesHelyek only read text; SorKiemelese resets a line and
 * then applies their ranges through Formaz, which leaves the clipping to Kijelol. Formats are
 * merged, so each step changes just the properties it sets.
 */
#include "ide/Kiemeles.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

#include "felulet/Kodolas.h"
#include "felulet/Uzenetek.h"
#include "ide/Szerkeszto.h"
#include "ide/Tema.h"
#include "nyelv/USeged.h"

// Red is in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255 before the theme is
// applied.
QColor KiemelesSzin(uint32_t bgr) {
  return TemaSzin(QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                         static_cast<int>((bgr >> 16) & 0xFF)));
}

namespace {

// The block keywords, in table order ("else if" is found from "else").
constexpr std::array<std::u16string_view, 8> BlokkKulcsszavak = {
    u"if", u"else if", u"else", u"while", u"repeat", u"until", u"for", u"return"};

// The comparison is exact and case-sensitive, so "If" is not a keyword.
bool BlokkKulcsszo(QStringView szo) {
  for (auto k : BlokkKulcsszavak)
    if (szo == QStringView(k.data(), static_cast<qsizetype>(k.size()))) return true;
  return false;
}

// Selects the characters [tol, tol + hossz) of line sor; false when there are none.
bool Kijelol(QTextCursor& c, const QTextBlock& b, int tol, int hossz) {
  // A block's length includes its closing separator, so "abcd" has length 5 and 4 usable
  // characters. A range from 2 with length 9 is cut to 2, which keeps the selection out of the
  // next line.
  const int sorHossz = b.length() - 1;
  if (tol < 0 || hossz <= 0 || tol >= sorHossz) return false;
  if (tol + hossz > sorHossz) hossz = sorHossz - tol;
  c.setPosition(b.position() + tol);
  c.setPosition(b.position() + tol + hossz, QTextCursor::KeepAnchor);
  return true;
}

void Formaz(QTextDocument* doc, const QTextBlock& b, int tol, int hossz, const QTextCharFormat& f) {
  QTextCursor c(doc);
  if (Kijelol(c, b, tol, hossz)) c.mergeCharFormat(f);
}

}  // namespace

std::pair<int, int> KulcsszoHely(QStringView sor) {
  int f = 0;
  while (f < sor.size() && sor[f] == u' ') ++f;
  const QStringView t = sor.mid(f);
  if (t.isEmpty()) return {0, 0};

  // The first word ends at the first blank outside quoted text.
  TIdezetAllapot idezet;
  qsizetype veg = 0;
  for (; veg < t.size(); ++veg) {
    const char16_t c = t[veg].unicode();
    if (c == u' ' && idezet.Kivul()) break;
    // Wider characters are not passed on, because the cast would turn them into others: U+0122
    // would become a double quote and upset the quote state.
    if (c < 256) idezet.Lep(static_cast<char>(c));
  }
  const QStringView elsoSzo = t.left(veg);
  if (!BlokkKulcsszo(elsoSzo)) return {0, 0};

  QStringView kulcs = elsoSzo;
  if (elsoSzo == u"else" && t.mid(4).startsWith(u" if")) kulcs = t.left(7);
  // The keyword must end at a blank or at the line's end. "  else if x" gives start 2 and length
  // 7, while "else iffy" fails here and gets no bold at all.
  if (t.size() == kulcs.size() || (t.size() > kulcs.size() && t[kulcs.size()] == u' '))
    return {f, static_cast<int>(kulcs.size())};
  return {0, 0};
}

std::vector<std::pair<int, int>> MegjegyzesHelyek(QStringView sor) {
  std::vector<std::pair<int, int>> helyek;
  qsizetype tol = 0;
  for (;;) {
    const qsizetype nyito = sor.indexOf(u"/*", tol);
    if (nyito < 0) break;
    const qsizetype zaro = sor.indexOf(u"*/", nyito + 2);
    if (zaro < 0) break;
    helyek.emplace_back(static_cast<int>(nyito), static_cast<int>(zaro + 2 - nyito));
    tol = zaro + 2;
  }
  return helyek;
}

void SorSzinezes(QTextDocument* doc, int sor, const QColor& szin) {
  const QTextBlock b = doc->findBlockByNumber(sor);
  if (!b.isValid()) return;
  QTextCharFormat f;
  f.setForeground(szin);
  Formaz(doc, b, 0, b.length() - 1, f);
}

void SorAlapStilus(QTextDocument* doc, int sor, const TBeallRec& beall) {
  const QTextBlock b = doc->findBlockByNumber(sor);
  if (!b.isValid()) return;
  QTextCharFormat f;
  f.setFontWeight(QFont::Normal);
  f.setFontItalic(false);
  f.setForeground(KiemelesSzin(beall.Szinek[ssNormal]));
  Formaz(doc, b, 0, b.length() - 1, f);
}

void SorKiemelese(QTextDocument* doc, int sor, int mod, const TBeallRec& beall) {
  const QTextBlock b = doc->findBlockByNumber(sor);
  if (!b.isValid()) return;
  // Without the reset, merging would keep bold or italic left over from the line's earlier text.
  SorAlapStilus(doc, sor, beall);
  const QString szoveg = b.text();
  if (szoveg.isEmpty()) return;

  if (mod == kmKulcsszo || mod == kmMinden) {
    const auto [tol, hossz] = KulcsszoHely(szoveg);
    if (hossz > 0) {
      QTextCharFormat f;
      f.setFontWeight(QFont::Bold);
      Formaz(doc, b, tol, hossz, f);
    }
  }
  if (mod == kmMegjegyzes || mod == kmMinden) {
    QTextCharFormat f;
    f.setFontItalic(true);
    f.setFontWeight(QFont::Normal);
    f.setForeground(KiemelesSzin(beall.Szinek[ssMegjegyzes]));
    for (const auto& [tol, hossz] : MegjegyzesHelyek(szoveg)) Formaz(doc, b, tol, hossz, f);
  }
}

bool SzinKiemeles(TSzerkeszto& szerk, const std::vector<std::string>& lista, int szinIndex) {
  // Entry i belongs to line i, so differing lengths would colour the wrong lines.
  if (szerk.SorDb() != static_cast<int>(lista.size())) {
    Ejnye(B("A két lista eltérő elemszámú (SzinKiemeles)!"));
    return false;
  }
  {
    TEsemenyTiltas tiltas(szerk.EsemenyJelzo());
    for (int i = 0; i < static_cast<int>(lista.size()); ++i)
      if (!lista[i].empty()) szerk.SorSzinez(i, szinIndex, true);
  }
  // Set even when every entry was empty.
  szerk.setReadOnly(true);
  return true;
}
