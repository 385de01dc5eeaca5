/*
 * Writes a data structure table as aligned text lines and reads such lines back into a table. The
 * writer pads cells so that each column starts at the same character position; the reader takes
 * these positions from the titles in the header line and cuts every row there. Positions are
 * characters while the lines are UTF-8 bytes, so KarakterDb and BajtPoz convert between the two.
 */
#include "projekt/TablazatSzoveg.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "felulet/Formazas.h"
#include "felulet/Kodolas.h"
#include "nyelv/Jelleg.h"
#include "nyelv/USeged.h"
#include "projekt/Forras.h"

namespace {

// Least column widths in characters, before the gap of two is added; a longer cell widens its
// column.
constexpr std::array<int, 4> kMinSzelesseg = {30, 12, 30, 6};

// Characters in a UTF-8 text: every byte that does not continue a sequence.
int KarakterDb(std::string_view s) {
  int n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Byte offset of the 0-based character index k (s.size() when the text is shorter).
size_t BajtPoz(std::string_view s, int k) {
  // Continuation bytes are skipped without counting: in "éa", k = 1 gives byte 2.
  size_t i = 0;
  for (; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (k-- == 0) return i;
  }
  return s.size();
}

// The titles in column order, which the reader requires of the header as well.
const std::array<std::string, 4>& Cimek() {
  static const std::array<std::string, 4> c = {"Funkció", "Azonosító", "Típus", "Jelleg"};
  return c;
}

}  // namespace

void TablazatSzovegbe(const TTablazat& t, std::vector<std::string>& sorok) {
  std::array<int, 4> w = kMinSzelesseg;
  for (int r = 0; r < t.RowCount(); ++r)
    for (int o = 0; o < 4; ++o) w[o] = std::max(w[o], KarakterDb(t.Cella(r, o)));
  int teljes = 0;
  // Adds the gap to each width and sums them up. With the least widths the columns take 32, 14, 32
  // and 8, so the underline is 86 long and the titles stand at 1, 33, 47 and 79.
  for (int& x : w) teljes += x += 2;

  for (int r = 0; r < t.RowCount(); ++r) {
    std::string sor;
    sor.reserve(static_cast<size_t>(teljes) + 8);
    for (int o = 0; o < 4; ++o) {
      const std::string& cella = t.Cella(r, o);
      sor += cella;
      // append counts bytes, so the padding is worked out from characters; w[o] is at least two
      // more than any cell's length, so it cannot be negative.
      sor.append(static_cast<size_t>(w[o] - KarakterDb(cella)), ' ');
    }
    sorok.push_back(std::move(sor));
    if (r == 0) sorok.push_back(std::string(static_cast<size_t>(teljes), '_'));
  }
  sorok.emplace_back();
}

TTablazatOlvasas TablazatSzovegbol(const std::vector<std::string>& sorok, TTablazat& t, int s,
                                   bool hozzafuz) {
  const int n = static_cast<int>(sorok.size());
  if (s < 0 || s >= n) return {B("Hibás az adatszerkezeti táblázat fejlécsorának 1. eleme!"), s};

  // Titles are searched in the internal-coded header (one byte a character),
  // so the positions found are character positions.
  std::string fejlec = Utf8ToBelso(sorok[s]);
  // One byte for one byte, so the title positions do not shift.
  std::replace(fejlec.begin(), fejlec.end(), '"', '\1');
  std::array<int, 4> p{};
  for (int k = 0; k < 4; ++k) {
    p[k] = PosKivul(B(Cimek()[k]), fejlec, 1);
    if (p[k] == 0 || (k > 0 && p[k] <= p[k - 1]))
      return {Fmt(B("Hibás az adatszerkezeti táblázat fejlécsorának %d. eleme!"), k + 1), s};
  }
  if (s == n - 1) return {B("Az adatszerkezeti táblázatnak csak a fejlécsora van meg!"), s};
  if (sorok[s + 1].empty() || sorok[s + 1][0] != '_')
    return {B("A sor nem alulvonás karakterrel kezdődik!"), s + 1};

  // Done only after the header and the underline have passed, so lines that are no table leave t
  // unchanged.
  if (!hozzafuz) t.Alaphelyzet();
  int i = s + 2;
  for (; i < n && !Ures(sorok[i]); ++i) {
    const std::string& sor = sorok[i];
    std::array<size_t, 5> b{};
    // Worked out anew for each row, as accented letters shift the bytes. A row too short for a
    // column gets sor.size() there, hence an empty cell, which is reported as missing data.
    for (int k = 0; k < 4; ++k) b[k] = BajtPoz(sor, p[k] - 1);
    b[4] = sor.size();
    std::array<std::string, 4> cella;
    bool hianyos = false;
    for (int k = 0; k < 4; ++k) {
      std::string_view v(sor);
      v = v.substr(b[k], b[k + 1] - b[k]);
      cella[k] = std::string(Trim(v));
      if (cella[k].empty()) hianyos = true;
    }
    // The first row is at i = s + 2 and so has number 1.
    int sorszam = i - s - 1;
    std::string hiba;
    if (hianyos) hiba = Fmt(B("A(z) %d. változónak nincs meg minden adata!"), sorszam);
    else if (!JellegEll(cella[toJelleg])) hiba = Fmt(B("A(z) %d. változónak hibás a jelleg adata!"), sorszam);
    if (!hiba.empty()) {
      t.UresSorBiztositas();  // the rows read so far stay, and the grid keeps its empty last row
      return {std::move(hiba), i};
    }
    cella[toJelleg] = JellegNormalalak(cella[toJelleg]);
    // Makes sure that the last row is an empty one to fill, both after a reset and when appending.
    t.UresSorBiztositas();
    auto& cel = t.Sorok.back();
    for (int k = 0; k < 4; ++k) cel[k] = std::move(cella[k]);
    cel[toHiba].clear();
  }
  t.UresSorBiztositas();
  return {std::string(), i};
}
