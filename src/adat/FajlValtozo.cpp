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
