#include "exportalas/KodSegedTabla.h"

// C++. Each entry is one helper.
const std::vector<TSeged> kCppSegedek = {
    {"kodolas", R"(// Text is one byte per character, as in the pseudocode: Latin-1, with Ő, Ű, ő, ű in the places
// of Õ, Û, õ, û. The terminal gets UTF-8; files UTF-8 or code page 1250.
char kar(char32_t c) {
    switch (c) {
        case U'Ő': return '\xD5';
        case U'Ű': return '\xDB';
        case U'ő': return '\xF5';
        case U'ű': return '\xFB';
        default: return c < 256 ? static_cast<char>(c) : '?';
    }
}

char32_t unicode(char c) {
    switch (static_cast<unsigned char>(c)) {
        case 0xD5: return U'Ő';
        case 0xDB: return U'Ű';
        case 0xF5: return U'ő';
        case 0xFB: return U'ű';
        default: return static_cast<unsigned char>(c);
    }
}

// Code page 1250's upper half in Unicode (0xFFFD: unused).
const char32_t CP1250[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164,
    0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122, 0x0161, 0x203A,
    0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9,
    0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139,
    0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1,
    0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD,
    0x0163, 0x02D9};

void utf8_hozzafuz(std::string& s, char32_t c) {
    if (c < 0x80) s += static_cast<char>(c);
    else if (c < 0x800) s += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    else s += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
}

// Whether the bytes are valid UTF-8 (ASCII is).
bool utf8_e(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t j = 1; j < n; ++j)
            if ((static_cast<unsigned char>(s[i + j]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// The text of UTF-8 (or, when it is no valid UTF-8, of code page 1250) bytes.
std::string belso(std::string_view bajtok) {
    std::string ki;
    if (!utf8_e(std::string(bajtok))) {
        for (char b : bajtok) {
            const auto k = static_cast<unsigned char>(b);
            ki += k < 0x80 ? b : kar(CP1250[k - 0x80]);
        }
        return ki;
    }
    for (size_t i = 0; i < bajtok.size();) {
        const auto b = static_cast<unsigned char>(bajtok[i]);
        const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        for (size_t j = 1; j < n; ++j) c = (c << 6) | (static_cast<unsigned char>(bajtok[i + j]) & 0x3F);
        ki += kar(c);
        i += n;
    }
    return ki;
}

std::string utf8(std::string_view s) {
    std::string ki;
    for (char c : s) utf8_hozzafuz(ki, unicode(c));
    return ki;
}

// A string literal with accented letters: "árvíztűrő"_sz.
std::string operator""_sz(const char* s, size_t n) { return belso(std::string_view(s, n)); }

// What the console shows as it is; anything else it writes as "#" and the code.
bool kiirhato(char c) {
    const auto k = static_cast<unsigned char>(c);
    static const std::string magyar = "\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB";
    return (k >= 32 && k <= 126) || (k > 126 && magyar.find(c) != std::string::npos);
}

std::string megjelenes(const std::string& s) {
    std::string ki;
    for (char c : s) ki += kiirhato(c) ? std::string(1, c) : "#" + std::to_string(static_cast<unsigned char>(c));
    return ki;
}
)"},
    {"valos", R"(// x rounded to 18 significant digits: the digits and the decimal exponent.
std::string jegyek18(double x, int& kitevo) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(x));
    std::string jegyek = std::string(1, buf[0]) + std::string(buf + 2, 17);
    kitevo = std::atoi(std::strchr(buf, 'e') + 1);
    return jegyek;
}

// Rounds the digit string d (d[0] is at 10^kitevo) half away from zero, keeping n digits.
void kerekites(std::string& d, int& kitevo, int n) {
    if (n < 0) { d = "0"; return; }
    if (n >= static_cast<int>(d.size())) return;
    bool felfele = d[n] >= '5';
    d.resize(n);
    if (felfele) {
        int i = n - 1;
        while (i >= 0 && d[i] == '9') d[i--] = '0';
        if (i >= 0) ++d[i];
        else { d.insert(d.begin(), '1'); ++kitevo; d.pop_back(); if (n == 0) d = "1"; }
    }
    if (d.empty()) d = "0";
}

// The 15-digit scientific form of a real: 1.50000000000000E+0000.
std::string normal_alak(double x) {
    if (x == 0) return "0.00000000000000E+0000";
    int e = 0;
    std::string d = jegyek18(x, e);
    kerekites(d, e, 15);
    char k[16];
    std::snprintf(k, sizeof k, "%c%04d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    return (x < 0 ? "-" : "") + d.substr(0, 1) + "." + d.substr(1) + "E" + k;
}

// x with the given decimals, rounded half away from zero.
std::string fixpontos(double x, int tizedes) {
    if (std::fabs(x) > 6.64613997892457936e35) return normal_alak(x);
    std::string ki;
    int e = 0;
    std::string d = x == 0 ? std::string("0") : jegyek18(x, e);
    int db = e + 1 + tizedes;  // digits kept
    if (db < 0) { d = "0"; e = 0; }
    else if (db == 0) {
        if (d[0] >= '5') { d = "1"; e = -tizedes; } else { d = "0"; e = 0; }
    } else kerekites(d, e, db);
    bool nulla = d.find_first_not_of('0') == std::string::npos;
    auto jegy = [&](int p) { int i = e - p; return i >= 0 && i < static_cast<int>(d.size()) ? d[i] : '0'; };
    if (x < 0 && !nulla) ki += '-';
    for (int p = e > 0 ? e : 0; p >= 0; --p) ki += jegy(p);
    if (tizedes > 0) {
        ki += '.';
        for (int p = -1; p >= -tizedes; --p) ki += jegy(p);
    }
    return ki;
}

// How the pseudocode prints a real.
std::string valos(double x) { return NORMALALAK ? normal_alak(x) : fixpontos(x, TIZEDESJEGYEK); }
)"},
    {"ki", R"(// Ki: the values one after the other; two numbers get a blank between them.
struct Kiiras {
    std::string sor;
    void szam(const std::string& s) {
        if (!sor.empty() && std::isdigit(static_cast<unsigned char>(sor.back()))) sor += ' ';
        sor += s;
    }
    void tesz(int x) { szam(std::to_string(x)); }
    void tesz(double x) { szam(valos(x)); }
    void tesz(char c) { sor += megjelenes(std::string(1, c)); }
    void tesz(const std::string& s) { sor += megjelenes(s); }
    void tesz(const char* s) { sor += megjelenes(s); }
};

template <class... T>
std::string szoveg(const T&... ertekek) {
    Kiiras k;
    (k.tesz(ertekek), ...);
    return k.sor;
}

template <class... T>
void ki(const T&... ertekek) { std::cout << utf8(szoveg(ertekek...)) << '\n'; }

// Ki: with a trailing comma: the line stays open.
template <class... T>
void ki_folytatva(const T&... ertekek) { std::cout << utf8(szoveg(ertekek...)) << std::flush; }
)"},
    {"be", R"(// A line of standard input, in UTF-8 or in code page 1250.
std::string be_sor() {
    static bool elso = true;
    std::string sor;
    if (!std::getline(std::cin, sor)) {
        std::cerr << "Futási hiba! Adatmegadás megszakítás!\n";
        std::exit(3);
    }
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    if (elso && sor.rfind("\xEF\xBB\xBF", 0) == 0) sor.erase(0, 3);
    elso = false;
    return belso(sor);
}

std::string vagott(const std::string& s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Be: an integer; the value is echoed as the console shows it.
int be_egesz(const char* elotte = "", const char* vege = "\n") {
    for (;;) {
        std::string s = vagott(be_sor());
        char* v = nullptr;
        errno = 0;
        long long x = std::strtoll(s.c_str(), &v, 10);
        if (s.empty() || *v != '\0' || errno != 0 || x < INT_MIN || x > INT_MAX) {
            std::cerr << "Hiba: A megadott adat nem alakítható egész számmá!\n";
            continue;
        }
        std::cout << elotte << x << vege;
        return static_cast<int>(x);
    }
}

// Be: a real, echoed as entered.
double be_valos(const char* elotte = "", const char* vege = "\n") {
    for (;;) {
        std::string s = vagott(be_sor());
        char* v = nullptr;
        double x = std::strtod(s.c_str(), &v);
        if (s.empty() || *v != '\0') {
            std::cerr << "Hiba: A megadott adat nem alakítható valós számmá!\n";
            continue;
        }
        std::cout << elotte << s << vege;
        return x;
    }
}

// Be: one character.
char be_karakter(const char* elotte = "", const char* vege = "\n") {
    for (;;) {
        std::string s = be_sor();
        if (s.size() != 1) {
            std::cerr << "Hiba: Nem adott meg adatot!\n";
            continue;
        }
        std::cout << elotte << utf8(megjelenes(s)) << vege;
        return s[0];
    }
}

// Be: a string of at most max_hossz characters.
std::string be_sztring(const char* elotte = "", const char* vege = "\n", size_t max_hossz = 255) {
    std::string s = be_sor().substr(0, max_hossz);
    std::cout << elotte << utf8(megjelenes(s)) << vege;
    return s;
}
)"},
    {"copy", R"(// COPY: at most db characters of s from position kezdet (1-based).
std::string copy(const std::string& s, int kezdet, int db) {
    if (kezdet - 1 >= static_cast<int>(s.size())) return "";
    return s.substr(kezdet - 1, db);
}
)"},
    {"pos", R"(// POS: the 1-based position of minta in s, 0 when it is not there.
int pos(const std::string& minta, const std::string& s) {
    if (minta.empty()) return 0;
    size_t i = s.find(minta);
    return i == std::string::npos ? 0 : static_cast<int>(i) + 1;
}
)"},
    {"length", R"(// LENGTH: the number of characters.
int length(const std::string& s) { return static_cast<int>(s.size()); }
int length(char) { return 1; }
)"},
    {"tolt", R"(// JOBBTOLT, BALTOLT and their CH forms: s padded to n characters.
std::string jobbtolt(const std::string& s, int n, char c = ' ') {
    return static_cast<int>(s.size()) >= n ? s : s + std::string(n - s.size(), c);
}
std::string baltolt(const std::string& s, int n, char c = ' ') {
    return static_cast<int>(s.size()) >= n ? s : std::string(n - s.size(), c) + s;
}
)"},
    {"str", R"(// STR: a real in its 15-digit form.
std::string str(double x) { return normal_alak(x); }
std::string str(int x) { return std::to_string(x); }
)"},
    {"halmaz", R"(using Halmaz = std::bitset<256>;

// A set of the listed members and of the intervals lo..hi.
Halmaz halmaz(std::initializer_list<int> elemek, std::initializer_list<std::pair<int, int>> tartomanyok = {}) {
    Halmaz h;
    for (int e : elemek) h.set(static_cast<size_t>(e));
    for (auto [a, b] : tartomanyok)
        for (int e = a; e <= b; ++e) h.set(static_cast<size_t>(e));
    return h;
}

// IN: an integer outside 0..255 is never a member.
bool eleme(int x, const Halmaz& h) { return x >= 0 && x < 256 && h.test(static_cast<size_t>(x)); }
bool eleme(char c, const Halmaz& h) { return h.test(static_cast<unsigned char>(c)); }
bool reszhalmaz(const Halmaz& a, const Halmaz& b) { return (a & ~b).none(); }
)"},
    {"sqr", R"(// SQR: the square, of the argument's type.
template <class T>
T sqr(T x) { return x * x; }
)"},
    {"szovegfajl", R"(// A text file: read in UTF-8 or in code page 1250, written in FAJL_KODOLAS with CR LF line ends.
class Szovegfajl {
public:
    // NYIT: mode I reads, O writes anew, A appends.
    void nyit(const std::string& nev, std::string mod) {
        for (char& c : mod) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (mod == "I") {
            std::ifstream f(utf8(nev), std::ios::binary);
            std::string adat((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            if (!f && !f.eof()) hiba("Fájl (" + nev + ") megnyitási hiba!");
            szoveg_ = belso(utf8_e(adat) && adat.rfind("\xEF\xBB\xBF", 0) == 0 ? adat.substr(3) : adat);
            poz_ = 0;
            olvas_ = true;
        } else {
            iro_.open(utf8(nev), std::ios::binary | (mod == "O" ? std::ios::trunc : std::ios::app));
            if (!iro_) hiba("Fájl (" + nev + ") megnyitási hiba!");
        }
    }
    // ZAR.
    void zar() {
        if (iro_.is_open()) iro_.close();
        szoveg_.clear();
        olvas_ = false;
    }
    // FAJLVEGE.
    bool vege() const { return !olvas_ || poz_ >= szoveg_.size(); }

    // Ki F: as Ki: on the console; ki_folytatva leaves the line open.
    template <class... T>
    void ki(const T&... ertekek) { iras(szoveg(ertekek...) + "\r\n"); }
    template <class... T>
    void ki_folytatva(const T&... ertekek) { iras(szoveg(ertekek...)); }

    // Be F: an integer (0 at the end of the file); sorvege false reads on in the line.
    int be_egesz(bool sorvege = true) {
        const std::string t = szam(SZAMJEGYEK, sorvege);
        if (t.empty()) return 0;
        char* v = nullptr;
        errno = 0;
        const long long x = std::strtoll(t.c_str(), &v, 10);
        if (*v != '\0' || errno != 0 || x < INT_MIN || x > INT_MAX) hiba("Nem megfelelő egész adat (" + t + ")!");
        return static_cast<int>(x);
    }
    // Be F: a real (0.0 at the end of the file).
    double be_valos(bool sorvege = true) {
        const std::string t = szam(SZAMJEGYEK + ".Ee", sorvege);
        if (t.empty()) return 0.0;
        char* v = nullptr;
        const double x = std::strtod(t.c_str(), &v);
        if (*v != '\0') hiba("Nem megfelelő valós adat (" + t + ")!");
        return x;
    }
    // Be F: a character; an empty line or the end of the file gives CR.
    char be_karakter(bool sorvege = true) {
        if (!sorvege) return poz_ < szoveg_.size() ? szoveg_[poz_++] : '\r';
        const char c = poz_ < szoveg_.size() && !sorvegen() ? szoveg_[poz_++] : '\r';
        sor_maradeka();
        return c;
    }
    // Be F: the rest of the line (in line mode), at most max_hossz characters kept.
    std::string be_sztring(bool sorvege = true, size_t max_hossz = 255) {
        std::string s;
        while (poz_ < szoveg_.size() && !sorvegen() && (sorvege || s.size() < max_hossz)) {
            const char c = szoveg_[poz_++];
            if (s.size() < max_hossz) s += c;
        }
        if (sorvege) sorveg();
        return s;
    }

private:
    inline static const std::string SZAMJEGYEK = "+-0123456789";

    [[noreturn]] static void hiba(const std::string& uzenet) {
        std::cerr << "Futási hiba! " << uzenet << '\n';
        std::exit(3);
    }
    void iras(const std::string& s) {
        if (FAJL_KODOLAS_UTF8) {
            iro_ << utf8(s);
            return;
        }
        std::string ki;
        for (char c : s) {
            const char32_t u = unicode(c);
            char bajt = '?';
            if (u < 0x80) bajt = static_cast<char>(u);
            else
                for (int k = 0; k < 128; ++k)
                    if (CP1250[k] == u) bajt = static_cast<char>(0x80 + k);
            ki += bajt;
        }
        iro_ << ki;
    }
    bool sorvegen() const { return szoveg_.compare(poz_, 1, "\n") == 0 || szoveg_.compare(poz_, 2, "\r\n") == 0; }
    bool sorveg() {
        if (!sorvegen()) return false;
        poz_ += szoveg_[poz_] == '\r' ? 2 : 1;
        return true;
    }
    void sor_maradeka() {
        while (poz_ < szoveg_.size() && !sorvegen()) ++poz_;
        sorveg();
    }
    static bool elvalaszto(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    // The text of a number: in line mode the first number on the lines, then the rest of its line is skipped.
    std::string szam(const std::string& jegyek, bool sorvege) {
        std::string t;
        auto jegy = [&](char c) { return jegyek.find(c) != std::string::npos; };
        if (sorvege) {
            while (poz_ < szoveg_.size()) {
                if (sorveg()) continue;
                if (jegy(szoveg_[poz_])) break;
                ++poz_;
            }
            while (poz_ < szoveg_.size() && !sorvegen()) {
                const char c = szoveg_[poz_++];
                if (elvalaszto(c)) break;
                t += c;
                if (!jegy(c)) break;
            }
            sor_maradeka();
            return t;
        }
        while (poz_ < szoveg_.size()) {
            if (sorveg()) continue;
            if (!elvalaszto(szoveg_[poz_])) break;
            ++poz_;
        }
        if (poz_ < szoveg_.size()) {
            t += szoveg_[poz_++];
            while (jegy(t.back()) && poz_ < szoveg_.size() && !sorvegen()) {
                const char c = szoveg_[poz_++];
                if (elvalaszto(c)) break;
                t += c;
            }
        }
        return t;
    }

    std::string szoveg_;
    size_t poz_ = 0;
    bool olvas_ = false;
    std::ofstream iro_;
};
)"},
    {"kepernyo", R"(// The 40x80 screen on an ANSI terminal: rows and columns from 1, KARSZIN's 15 colours.
std::string kepernyo_szin;  // the escape sequence of the writing colour; empty is the terminal's own

// KEPTORLES: clears the screen.
void keptorles() { std::cout << "\033[0m\033[2J\033[H" << std::flush; }

// KIIRAS: the text from column oszlop of row sor, the cursor after its kurzor-th character.
void kiiras(const std::string& szoveg, int oszlop, int sor, int kurzor) {
    std::cout << "\033[" << sor << ';' << oszlop << 'H' << kepernyo_szin << utf8(megjelenes(szoveg).substr(0, 81 - oszlop)) << "\033[0m\033["
              << sor << ';' << oszlop + kurzor << 'H' << std::flush;
}
void kiiras(char c, int oszlop, int sor, int kurzor) { kiiras(std::string(1, c), oszlop, sor, kurzor); }

// IR: as KIIRAS, the cursor after the text.
void ir(const std::string& szoveg, int oszlop, int sor) {
    kiiras(szoveg, oszlop, sor, std::min(static_cast<int>(megjelenes(szoveg).size()), 81 - oszlop));
}
void ir(char c, int oszlop, int sor) { ir(std::string(1, c), oszlop, sor); }

// KARSZIN: the writing colour 0..14.
void karszin(int index) {
    static const int szinek[] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93};
    kepernyo_szin = "\033[" + std::to_string(szinek[index]) + "m";
}
void normalir() { kepernyo_szin.clear(); }
void inverzir() { kepernyo_szin = "\033[7m"; }
)"},
    {"billentyu", R"(// One key press as candidates (character, special key): Enter, Esc and Backspace are both.
// From a terminal its escape sequence; without one a line: {F1} names a key, other text types its characters.
std::vector<std::pair<char, bool>> leutesek() {
    static const std::map<std::string, int> sorozatok = {
        {"\033[A", 38}, {"\033[B", 40}, {"\033[C", 39}, {"\033[D", 37}, {"\033[H", 36}, {"\033[F", 35},
        {"\033[5~", 33}, {"\033[6~", 34}, {"\033[2~", 45}, {"\033[3~", 46}, {"\033OP", 112}, {"\033OQ", 113},
        {"\033OR", 114}, {"\033OS", 115}, {"\033[15~", 116}, {"\033[17~", 117}, {"\033[18~", 118},
        {"\033[19~", 119}, {"\033[20~", 120}, {"\033[21~", 121}, {"\033[23~", 122}, {"\033[24~", 123}};
    static const std::map<std::string, int> nevek = {
        {"HOME", 36}, {"END", 35}, {"UP", 38}, {"DOWN", 40}, {"LEFT", 37}, {"RIGHT", 39}, {"PGUP", 33},
        {"PGDN", 34}, {"ESC", 27}, {"KILEP", 27}, {"ENTER", 13}, {"ADATVEG", 13}, {"TOROL", 8}, {"BSP", 8},
        {"INSERT", 45}, {"DELETE", 46}, {"F1", 112}, {"F2", 113}, {"F3", 114}, {"F4", 115}, {"F5", 116},
        {"F6", 117}, {"F7", 118}, {"F8", 119}, {"F9", 120}, {"F10", 121}, {"F11", 122}, {"F12", 123}};
    auto kettos = [](int kod) -> std::vector<std::pair<char, bool>> {
        if (kod == 13 || kod == 27 || kod == 8) return {{static_cast<char>(kod), true}, {static_cast<char>(kod), false}};
        return {{static_cast<char>(kod), true}};
    };
    if (isatty(STDIN_FILENO)) {
        termios regi{};
        tcgetattr(STDIN_FILENO, &regi);
        termios nyers = regi;
        cfmakeraw(&nyers);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &nyers);
        char buf[8];
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &regi);
        const std::string c(buf, n > 0 ? static_cast<size_t>(n) : 0);
        if (auto i = sorozatok.find(c); i != sorozatok.end()) return kettos(i->second);
        if (c == "\r" || c == "\033" || c == "\x7f") return kettos(c == "\r" ? 13 : c == "\033" ? 27 : 8);
        return {{c.empty() ? '\0' : c[0], false}};
    }
    std::string sor = be_sor();
    if (sor.size() > 2 && sor.front() == '{' && sor.back() == '}') {
        std::string nev = sor.substr(1, sor.size() - 2);
        for (char& ch : nev) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (auto i = nevek.find(nev); i != nevek.end()) return kettos(i->second);
    }
    std::vector<std::pair<char, bool>> r;
    for (char ch : sor) r.push_back({ch, false});
    return r;
}

// BILLBE: waits for a character of karakterek or a key of billentyuk; kulonleges tells which.
char billbe(const Halmaz& karakterek, const Halmaz& billentyuk, bool& kulonleges) {
    for (;;)
        for (auto [c, k] : leutesek())
            if ((k ? billentyuk : karakterek).test(static_cast<unsigned char>(c))) {
                kulonleges = k;
                return c;
            }
}

// JELBE: waits for a character of karakterek.
char jelbe(const Halmaz& karakterek) {
    bool kulonleges = false;
    return billbe(karakterek, Halmaz(), kulonleges);
}

// VARAKOZAS: waits for the space bar.
void varakozas() { jelbe(halmaz({' '})); }
)"},
    {"random", R"(// RANDOM's generator: the 32-bit Mersenne Twister with its standard seed, drawn as the
// interpreter draws, so a seed gives the pseudocode's sequence.
std::mt19937 veletlen_generator{5489u};

// RANDOM(n): an integer 0..n-1.
int random_(int n) { return static_cast<int>(veletlen_generator() % static_cast<unsigned>(n)); }
)"},
};
