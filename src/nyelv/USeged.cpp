#include "nyelv/USeged.h"
// Placeholder bodies; replaced by the implementation.
std::string_view TrimRight(std::string_view s) { return s; }
std::string_view TrimLeft(std::string_view s) { return s; }
std::string_view Trim(std::string_view s) { return s; }
bool Ures(std::string_view s) { return s.empty(); }
int VezetoSzokozok(std::string_view) { return 0; }
std::string SzokozokTorlese(std::string_view s) { return std::string(s); }
int PosKivul(std::string_view, std::string_view, int) { return 0; }
int ElofordulasDb(std::string_view, std::string_view) { return 0; }
bool VanMegjegyzesJel(std::string_view) { return false; }
char CsukoPar(char) { return ' '; }
char NyitoPar(char) { return ' '; }
int ParosCsuko(std::string_view) { return 0; }
std::string SzogletesResz(std::string_view, int, int& csukoPoz) { csukoPoz = 0; return {}; }
std::string ElsoKisbetusSzo(std::string_view) { return {}; }
bool MagyarKisbetu(char32_t) { return false; }
bool MagyarNagybetu(char32_t) { return false; }
bool MagyarBetu(char32_t) { return false; }
bool Nyomtathato(int) { return false; }
char32_t BetuAtalakitas(char32_t c, bool) { return c; }
std::string NagyKezdobetus(std::string_view s) { return std::string(s); }
std::string NagyKezdobetusBelso(std::string_view s) { return std::string(s); }
std::string BelsoKodokra(std::u32string_view) { return {}; }
std::u32string MegjelenitoKodokra(std::string_view) { return {}; }
TKarakterHalmaz KarakterTartomany(int, int) { return {}; }
const TKarakterHalmaz& ForrasSorHalmaz() { static TKarakterHalmaz h; return h; }
const TKarakterHalmaz& ProjektFajlHalmaz() { static TKarakterHalmaz h; return h; }
std::optional<char32_t> VanRosszKarakter(std::u32string_view, const TKarakterHalmaz&, std::u32string_view) { return std::nullopt; }
int RosszKarakterPoz(std::u32string_view, const TKarakterHalmaz&, std::u32string_view) { return 0; }
