#include "futtatas/UCrt.h"

// Placeholder bodies; the screen comes next.
TKepernyo::TKepernyo(TFelulet& f) : F(f), Sorok(KepMaxSor, std::string(KepMaxOszl, ' ')) {}
void TKepernyo::KepernyoBeallit(bool) {}
void TKepernyo::Kiiras(std::string_view, int, uint32_t, int, int) {}
void TKepernyo::SorSzinezes(int) {}
void TKepernyo::KepernyoSzinezes() {}
const std::string& TKepernyo::Sor(int sor) const { return Sorok[static_cast<size_t>(sor < 1 || sor > KepMaxSor ? 0 : sor - 1)]; }
uint32_t TKepernyo::Szin(int, int) const { return 0; }
std::string TKepernyo::SzovegUtf8() const { return {}; }
bool KepernyoSzoveg(int, std::string_view, std::string&) { return false; }
std::string IrKiirasVegrehajtas(TFuttato&, TKiiroUtasitas&) { return {}; }
std::string BeepitettEljarasVegrehajtas(TFuttato&, TUtasitas&) { return {}; }
