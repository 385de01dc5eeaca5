#include "adat/FajlValtozo.h"

#include "felulet/Kodolas.h"

TFajlRek* TFajlValtozo::FajlRek() const {
  auto* f = dynamic_cast<TFajlAdat*>(Adat.get());
  return f ? &f->FajlRek : nullptr;
}

TSzovFajlValtozo::TSzovFajlValtozo(const TProjekt& p, std::string azon)
    : TFajlValtozo(p, std::move(azon), B("Szövegfájl"), true) {}

void TSzovFajlValtozo::Nyitas(std::string_view, TFajlNyitasiMod) {}
void TSzovFajlValtozo::Zaras() {}
bool TSzovFajlValtozo::FajlVege() { return true; }

TTipFajlValtozo::TTipFajlValtozo(const TProjekt& p, std::string azon, std::string_view megadottTipusLeiras,
                                 std::string_view elemtipusSt)
    : TFajlValtozo(p, std::move(azon), megadottTipusLeiras, true),
      Elemtipus(std::make_unique<TTipus>(p, Azon + "_TIPUS", std::string(elemtipusSt))) {}

void TTipFajlValtozo::Nyitas(std::string_view, TFajlNyitasiMod) {}
void TTipFajlValtozo::Zaras() {}
bool TTipFajlValtozo::FajlVege() { return true; }

namespace {
// Clears the record's error; when the file is not open, sets the error and gives false.
bool NyitottFajl(TFajlRek* r) {
  if (!r) return false;
  r->FHiba.clear();
  if (r->FNyMod != fnymNone) return true;
  r->FHiba = B("A fájl (") + r->FajlSpec + B(") nincs megnyitva!");
  return false;
}
}  // namespace

// The size query needs the platform handle, which comes with the run-time file support.
int TTipFajlValtozo::FajlMeret() { return NyitottFajl(FajlRek()) ? 0 : -1; }

int TTipFajlValtozo::Pozicio() {
  TFajlRek* r = FajlRek();
  return NyitottFajl(r) ? r->FajlMut : -1;
}
