#pragma once
// Native values stored into variables, array elements and native calls'
// slots as the text path's assignment would store them; each store returns
// false, with nothing changed, for any pair of kinds it leaves to the text
// path.
#include <cstdint>

class TAdat;
struct THely;
struct TErtek;
struct TLokalis;
enum class TAdatFajta : uint8_t;

bool NativTarolas(TAdat* cel, const TErtek& e);
bool NativTarolas(const THely& cel, const TErtek& e);
// Into a native call's slot standing for a variable of kind fajta
// (maxHossz: a string's declared length).
bool NativTarolas(TLokalis& cel, TAdatFajta fajta, int maxHossz, const TErtek& e);
