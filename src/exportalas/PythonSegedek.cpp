#include "exportalas/KodSegedTabla.h"

// Python. Each entry is one helper; "valos" is needed by every output of reals.
const std::vector<TSeged> kPythonSegedek = {
    {"valos", R"(def _jegyek18(x):
    """x rounded to 18 significant digits, half away from zero."""
    return Context(prec=18, rounding=ROUND_HALF_UP).plus(Decimal(x))


def normal_alak(x):
    """The 15-digit scientific form of a real: 1.50000000000000E+0000."""
    if x == 0:
        return "0.00000000000000E+0000"
    d = Context(prec=15, rounding=ROUND_HALF_UP).plus(_jegyek18(x))
    jegyek, kitevo = f"{abs(d):.14E}".split("E")
    return ("-" if x < 0 else "") + jegyek + "E" + ("-" if int(kitevo) < 0 else "+") + f"{abs(int(kitevo)):04d}"


def fixpontos(x, tizedes):
    """x with the given decimals, rounded half away from zero."""
    if abs(x) > 6.64613997892457936e35:
        return normal_alak(x)
    d = _jegyek18(x).quantize(Decimal(1).scaleb(-tizedes), rounding=ROUND_HALF_UP, context=Context(prec=400))
    if d == 0:
        d = abs(d)
    return f"{d:f}"


def valos(x):
    """How the pseudocode prints a real."""
    return normal_alak(x) if NORMALALAK else fixpontos(x, TIZEDESJEGYEK)
)"},
    {"kiirhato", R"(def _kiirhato(s):
    """A text as the console shows it: a character that cannot be shown as "#" and its code."""
    return "".join(c if " " <= c <= "~" or c in "ÁÉÍÓÖŐÚÜŰÕÛáéíóöőúüűõû" else f"#{ord(c)}" for c in s)
)"},
    {"ki", R"(def szoveg(*ertekek):
    """The values as Ki: writes them: two numbers get a blank between them."""
    sor = ""
    for e in ertekek:
        if isinstance(e, bool):
            raise TypeError("logikai értéket nem lehet kiírni")
        if isinstance(e, (int, float)):
            szam = valos(e) if isinstance(e, float) else str(e)
            if sor[-1:].isdigit():
                sor += " "
            sor += szam
        else:
            sor += _kiirhato(e)
    return sor


def ki(*ertekek, sorvege=True):
    """Ki: on the console; sorvege=False leaves the line open."""
    print(szoveg(*ertekek), end="\n" if sorvege else "")
)"},
    {"be", R"(def _sor():
    """A line of standard input, in UTF-8 or in code page 1250."""
    sor = sys.stdin.buffer.readline()
    if not sor:
        sys.exit("Futási hiba! Adatmegadás megszakítás!")
    try:
        szoveg = sor.decode("utf-8")
    except UnicodeDecodeError:
        szoveg = sor.decode("cp1250")
    return szoveg.removeprefix("\ufeff").rstrip("\n").rstrip("\r")


def _visszhang(szoveg, elotte, vege):
    print(elotte + szoveg, end=vege)


def be_egesz(elotte="", vege="\n"):
    """Be: an integer; the value is echoed as the console shows it."""
    while True:
        sor = _sor().strip()
        try:
            ertek = int(sor)
        except ValueError:
            print("Hiba: A megadott adat nem alakítható egész számmá!", file=sys.stderr)
            continue
        _visszhang(str(ertek), elotte, vege)
        return ertek


def be_valos(elotte="", vege="\n"):
    """Be: a real, echoed as entered."""
    while True:
        sor = _sor().strip()
        try:
            ertek = float(sor)
        except ValueError:
            print("Hiba: A megadott adat nem alakítható valós számmá!", file=sys.stderr)
            continue
        _visszhang(sor, elotte, vege)
        return ertek


def be_karakter(elotte="", vege="\n"):
    """Be: one character."""
    while True:
        sor = _sor()
        if len(sor) != 1:
            print("Hiba: Nem adott meg adatot!", file=sys.stderr)
            continue
        _visszhang(_kiirhato(sor), elotte, vege)
        return sor


def be_sztring(elotte="", vege="\n", max_hossz=255):
    """Be: a string of at most max_hossz characters."""
    sor = _sor()[:max_hossz]
    _visszhang(_kiirhato(sor), elotte, vege)
    return sor
)"},
    {"div", R"(def div(a, b):
    """DIV: the quotient truncated toward zero (Python's // floors)."""
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


def mod(a, b):
    """MOD: the remainder with the sign of the dividend."""
    return a - div(a, b) * b
)"},
    {"copy", R"(def copy_(s, kezdet, db):
    """COPY: at most db characters of s from position kezdet (1-based)."""
    return s[kezdet - 1:kezdet - 1 + db]
)"},
    {"pos", R"(def pos(minta, s):
    """POS: the 1-based position of minta in s, 0 when it is not there."""
    return s.find(minta) + 1 if minta else 0
)"},
    {"str", R"(def str_(x):
    """STR: an integer in decimal, a real in its 15-digit form."""
    return normal_alak(x) if isinstance(x, float) else str(x)
)"},
    {"val", R"(def val(s):
    """VAL: an integer or a real from a text."""
    try:
        return int(s)
    except ValueError:
        return float(s)
)"},
    {"szovegfajl", R"(class Szovegfajl:
    """A text file: read in UTF-8 or in code page 1250, written in FAJL_KODOLAS with CR LF line ends."""

    SZAMJEGYEK = "+-0123456789"
    ELVALASZTOK = " \t\r\n"

    def __init__(self):
        self._iro = None
        self._szoveg = ""
        self._poz = 0
        self._olvas = False

    def nyit(self, nev, mod):
        """NYIT: mode I reads, O writes anew, A appends."""
        mod = mod.upper()
        if mod == "I":
            with open(nev, "rb") as f:
                adat = f.read()
            try:
                self._szoveg = adat.decode("utf-8-sig")
            except UnicodeDecodeError:
                self._szoveg = adat.decode("cp1250")
            self._poz, self._olvas = 0, True
        else:
            self._iro = open(nev, "w" if mod == "O" else "a", encoding=FAJL_KODOLAS, newline="")

    def zar(self):
        """ZAR."""
        if self._iro:
            self._iro.close()
        self._iro, self._szoveg, self._olvas = None, "", False

    def vege(self):
        """FAJLVEGE."""
        return not self._olvas or self._poz >= len(self._szoveg)

    def ki(self, *ertekek, sorvege=True):
        """Ki F: as Ki: on the console."""
        self._iro.write(szoveg(*ertekek) + ("\r\n" if sorvege else ""))

    def _nez(self):
        return self._szoveg[self._poz:self._poz + 1]

    def _sorvegen(self):
        return self._nez() == "\n" or self._szoveg.startswith("\r\n", self._poz)

    def _sorveg(self):
        """Steps over a line end; False when there is none."""
        if not self._sorvegen():
            return False
        self._poz += 2 if self._nez() == "\r" else 1
        return True

    def _kovetkezo(self):
        c = self._nez()
        self._poz += 1
        return c

    def _sor_maradeka(self):
        while self._nez() and not self._sorvegen():
            self._poz += 1
        self._sorveg()

    def _szam(self, szamjegyek, sorvege):
        """The text of a number: in line mode the first number on the lines, then the rest of its line is skipped."""
        token = ""
        if sorvege:
            while self._nez():
                if self._sorveg():
                    continue
                if self._nez() in szamjegyek:
                    break
                self._poz += 1
            while self._nez() and not self._sorvegen():
                c = self._kovetkezo()
                if c in self.ELVALASZTOK:
                    break
                token += c
                if c not in szamjegyek:
                    break
            self._sor_maradeka()
            return token
        while self._nez():
            if self._sorveg():
                continue
            if self._nez() not in self.ELVALASZTOK:
                break
            self._poz += 1
        if self._nez():
            token = self._kovetkezo()
            while token[-1] in szamjegyek and self._nez() and not self._sorvegen():
                c = self._kovetkezo()
                if c in self.ELVALASZTOK:
                    break
                token += c
        return token

    def be_egesz(self, sorvege=True):
        """Be F: an integer (0 at the end of the file)."""
        token = self._szam(self.SZAMJEGYEK, sorvege)
        try:
            return int(token) if token else 0
        except ValueError:
            sys.exit(f"Futási hiba! Nem megfelelő egész adat ({token})!")

    def be_valos(self, sorvege=True):
        """Be F: a real (0.0 at the end of the file)."""
        token = self._szam(self.SZAMJEGYEK + ".Ee", sorvege)
        try:
            return float(token) if token else 0.0
        except ValueError:
            sys.exit(f"Futási hiba! Nem megfelelő valós adat ({token})!")

    def be_karakter(self, sorvege=True):
        """Be F: a character; an empty line or the end of the file gives CR."""
        if not sorvege:
            return self._kovetkezo() or "\r"
        c = self._kovetkezo() if self._nez() and not self._sorvegen() else "\r"
        self._sor_maradeka()
        return c

    def be_sztring(self, sorvege=True, max_hossz=255):
        """Be F: the rest of the line (in line mode), at most max_hossz characters kept."""
        s = ""
        while self._nez() and not self._sorvegen() and (sorvege or len(s) < max_hossz):
            c = self._kovetkezo()
            if len(s) < max_hossz:
                s += c
        if sorvege:
            self._sorveg()
        return s
)"},
    {"random", R"(class _MersenneTwister:
    """RANDOM's generator: the 32-bit Mersenne Twister (std::mt19937) with its standard seeding,
    drawn as the interpreter draws, so a seed gives the pseudocode's sequence."""

    def __init__(self, mag=5489):
        self.seed(mag)

    def seed(self, mag):
        self._mt = [mag & 0xFFFFFFFF]
        for i in range(1, 624):
            elozo = self._mt[-1]
            self._mt.append((1812433253 * (elozo ^ (elozo >> 30)) + i) & 0xFFFFFFFF)
        self._i = 624

    def kovetkezo(self):
        if self._i >= 624:
            mt = self._mt
            for k in range(624):
                y = (mt[k] & 0x80000000) | (mt[(k + 1) % 624] & 0x7FFFFFFF)
                mt[k] = mt[(k + 397) % 624] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            self._i = 0
        y = self._mt[self._i]
        self._i += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        return y ^ (y >> 18)


_veletlen = _MersenneTwister()


def random_(n):
    """RANDOM(n): an integer 0..n-1."""
    return _veletlen.kovetkezo() % n


def randomseed(mag):
    """RANDOMSEED."""
    _veletlen.seed(mag)
)"},
    {"kepernyo", R"(# The 40x80 screen on an ANSI terminal: rows and columns from 1, KARSZIN's 15 colours.
_SZINEK = [30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93]
_szin = ""  # the escape sequence of the writing colour; "" is the terminal's own


def keptorles():
    """KEPTORLES: clears the screen."""
    print("\033[0m\033[2J\033[H", end="", flush=True)


def kiiras(szoveg, oszlop, sor, kurzor):
    """KIIRAS: the text from column oszlop of row sor, the cursor after its kurzor-th character."""
    szoveg = _kiirhato(szoveg)[:81 - oszlop]
    print(f"\033[{sor};{oszlop}H{_szin}{szoveg}\033[0m\033[{sor};{oszlop + kurzor}H", end="", flush=True)


def ir(szoveg, oszlop, sor):
    """IR: as KIIRAS, the cursor after the text."""
    kiiras(szoveg, oszlop, sor, min(len(_kiirhato(szoveg)), 81 - oszlop))


def karszin(index):
    """KARSZIN: the writing colour 0..14."""
    global _szin
    _szin = f"\033[{_SZINEK[index]}m"


def normalir():
    global _szin
    _szin = ""


def inverzir():
    global _szin
    _szin = "\033[7m"
)"},
    {"billentyu", R"(# The keys by their codes (the key-name constants): escape sequences of a terminal, names of input lines.
_SOROZATOK = {"\033[A": 38, "\033[B": 40, "\033[C": 39, "\033[D": 37, "\033[H": 36, "\033[F": 35, "\033[5~": 33,
              "\033[6~": 34, "\033[2~": 45, "\033[3~": 46, "\033OP": 112, "\033OQ": 113, "\033OR": 114,
              "\033OS": 115, "\033[15~": 116, "\033[17~": 117, "\033[18~": 118, "\033[19~": 119, "\033[20~": 120,
              "\033[21~": 121, "\033[23~": 122, "\033[24~": 123}
_NEVEK = {"HOME": 36, "END": 35, "UP": 38, "DOWN": 40, "LEFT": 37, "RIGHT": 39, "PGUP": 33, "PGDN": 34, "ESC": 27,
          "KILEP": 27, "ENTER": 13, "ADATVEG": 13, "TOROL": 8, "BSP": 8, "INSERT": 45, "DELETE": 46,
          **{f"F{i}": 111 + i for i in range(1, 13)}}


def _leutesek():
    """One key press as candidates (character, special key): Enter, Esc and Backspace are both."""
    if sys.stdin.isatty():
        import termios
        import tty
        regi = termios.tcgetattr(sys.stdin)
        try:
            tty.setraw(sys.stdin)
            c = os.read(sys.stdin.fileno(), 8).decode(errors="replace")
        finally:
            termios.tcsetattr(sys.stdin, termios.TCSADRAIN, regi)
        if c in _SOROZATOK:
            return [(chr(_SOROZATOK[c]), True)]
        kod = {"\r": 13, "\033": 27, "\x7f": 8}.get(c)
        return [(chr(kod), True), (chr(kod), False)] if kod else [(c[:1], False)]
    # Without a terminal a line is a press: {F1} names a key, other text types its characters.
    sor = _sor()
    if sor[:1] == "{" and sor[-1:] == "}" and sor[1:-1].upper() in _NEVEK:
        kod = _NEVEK[sor[1:-1].upper()]
        return [(chr(kod), True)] + ([(chr(kod), False)] if kod in (13, 27, 8) else [])
    return [(c, False) for c in sor]


def billbe(karakterek, billentyuk):
    """BILLBE: waits for a character of karakterek or a key of billentyuk; (the character, it was a key)."""
    while True:
        for c, kulonleges in _leutesek():
            if c in (billentyuk if kulonleges else karakterek):
                return c, kulonleges


def jelbe(karakterek):
    """JELBE: waits for a character of karakterek."""
    return billbe(karakterek, set())[0]


def varakozas():
    """VARAKOZAS: waits for the space bar."""
    jelbe({" "})
)"},
};
