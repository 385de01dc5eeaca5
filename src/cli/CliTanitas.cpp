/*
 * Turns option texts into step observers of an interpreter run. Elokeszites must be called before
 * the run: it resolves the names against the project and puts this object and the trace table into
 * f.LepesFigyelok as raw pointers, so both must outlive their use by f. Elotte then prints
 * expression steps during the run, and Befejezes saves the table after it.
 */
#include "cli/CliTanitas.h"

#include <charconv>

#include "cli/Parancssor.h"
#include "felulet/Kodolas.h"
#include "felulet/RendesFajl.h"
#include "futtatas/Futtato.h"
#include "futtatas/LepesElonezet.h"
#include "futtatas/NyomkovetesiTabla.h"
#include "projekt/Projekt.h"
#include "utasitas/Utasitas.h"

namespace {

// "LINE" (the main program) or "MODULE:LINE", the line 1-based.
std::string SorFeloldas(const TProjekt& p, const std::string& leiras, int& modul, int& sor) {
  const size_t kettospont = leiras.rfind(':');
  std::string modulNev = kettospont == std::string::npos ? std::string() : leiras.substr(0, kettospont);
  std::string szam = kettospont == std::string::npos ? leiras : leiras.substr(kettospont + 1);
  int n = 0;
  auto [vege, ec] = std::from_chars(szam.data(), szam.data() + szam.size(), n);
  // The number must use up the whole text, so "7x", an empty number, an overflowing one and 0 all
  // end here.
  if (ec != std::errc() || vege != szam.data() + szam.size() || n < 1)
    return "Hibás sorszám a(z) --explain kapcsolóban (" + leiras + ").";
  modul = 0;
  if (kettospont != std::string::npos) {
    modul = -1;
    for (int m = 0; m < p.ModulDb(); ++m)
      if (AzonosKulcs(Utf8ToBelso(p.ModulNev(m)), Utf8ToBelso(modulNev))) modul = m;
    if (modul < 0) return "Nincs ilyen modul (" + modulNev + ").";
  }
  // Statements hold 0-based lines, so "7" is searched as 6. A line without a statement is refused,
  // as Elotte would have nothing to print for it.
  sor = n - 1;
  for (const auto& e : p.Program.Modulok[modul].Utasitasok)
    if (e.Obj && e.Obj->Sor == sor) return {};
  return "A(z) " + p.ModulNev(modul) + " " + std::to_string(n) + ". sorában nincs utasítás.";
}

}  // namespace

TCliTanitas::TCliTanitas(TProjekt& p, const TCliOpciok& o, std::FILE* hiba) : p_(p), o_(o), hiba_(hiba) {}
TCliTanitas::~TCliTanitas() = default;

std::string TCliTanitas::Elokeszites(TFuttato& f) {
  if (!o_.Magyarazat.empty()) {
    std::string uz = SorFeloldas(p_, o_.Magyarazat, modul_, sor_);
    if (!uz.empty()) return uz;
    f.LepesFigyelok.push_back(this);
  }
  if (!o_.Nyomkovetes.empty()) {
    tabla_ = std::make_unique<TNyomkovetesiTabla>(p_);
    size_t kezd = 0;
    for (;;) {
      const size_t vesszo = o_.Nyomkovetes.find(',', kezd);
      const std::string nev = o_.Nyomkovetes.substr(kezd, vesszo == std::string::npos ? std::string::npos : vesszo - kezd);
      TJeloltValtozo j;
      // An empty piece, as in "a,,b", is passed to the resolver like any other name, and the first
      // bad name ends the setup.
      std::string uz = JeloltValtozoFeloldas(p_, nev, j);
      if (!uz.empty()) return uz;
      tabla_->Jeloles(j.Modul, j.Nev);
      if (vesszo == std::string::npos) break;
      kezd = vesszo + 1;
    }
    f.LepesFigyelok.push_back(tabla_.get());
  }
  return {};
}

void TCliTanitas::Elotte(TFuttato& f) {
  const int modul = f.AktUtKodIndex, ut = f.AktUtIndex;
  // A repeated call for the same statement is not an arrival, so its steps are not printed again.
  // The previous position is stored before the early return below, so leaving the line and coming
  // back counts as new.
  const bool erkezett = modul != elozoModul_ || ut != elozoUt_ || f.LepesDb == 1;
  elozoModul_ = modul;
  elozoUt_ = ut;
  const TUtasitas* u = f.AktUtasitas();
  if (!erkezett || modul != modul_ || !u || u->Sor != sor_) return;
  std::string ki = "Kifejezés lépései (" + p_.ModulNev(modul) + ", " + std::to_string(sor_ + 1) + ". sor)";
  const auto& kod = p_.Forras.Modulok[modul].Kod;
  if (sor_ < static_cast<int>(kod.size())) {
    const size_t eleje = kod[sor_].find_first_not_of(" \t");
    if (eleje != std::string::npos) ki += ": " + kod[sor_].substr(eleje);
  }
  ki += '\n';
  const auto lepesek = AktUtasitasKifLepesei(f);
  if (lepesek.empty()) ki += "  (nincs kiértékelendő kifejezés)\n";
  for (const auto& k : lepesek) {
    bool elso = true;
    for (const auto& s : k.Lepesek.Sorok()) {
      switch (s.Fajta) {
        case TKifLepesFajta::Atiras: ki += elso ? "  " : "    → "; break;
        case TKifLepesFajta::Hivas: ki += "    ↳ "; break;
        case TKifLepesFajta::Hiba: ki += "    Hiba: "; break;
      }
      ki += s.Szoveg + '\n';
      elso = false;
    }
  }
  std::fputs(ki.c_str(), hiba_);
}

bool TCliTanitas::Befejezes() {
  if (!tabla_ || o_.NyomkovetesFajl.empty()) return true;
  std::FILE* k = KimenetMegnyitas(o_.NyomkovetesFajl, "wb");
  // Row by row: the table is never all in memory twice.
  bool jo = k && tabla_->CsvIras(p_, [k](std::string_view d) { return std::fwrite(d.data(), 1, d.size(), k) == d.size(); });
  if (k) {
    // The call stands before "&& jo" so that the file is flushed and closed even after a failed
    // write.
    jo = std::fflush(k) == 0 && jo;
    jo = std::fclose(k) == 0 && jo;
  }
  if (!jo) std::fprintf(hiba_, "Hiba: Fájl (%s) írási hiba!\n", o_.NyomkovetesFajl.c_str());
  return jo;
}
