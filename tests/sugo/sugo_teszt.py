#!/usr/bin/env python3
"""Checks the built-in help (docs/sugo) against its sources and the program.

1. Nothing is lost in the help window: every page read by a real HTML parser
   (html.parser) has the same words, anchors and links as the same page
   rendered by the help window's engine (QTextDocument, printed as JSON by
   RENDERER); nothing stands after the "Kezdőlap" footer; every page is in
   the contents.
2. Every message of the core and of the IDE has an entry: the message texts
   are collected from the C++ sources by a small lexer (comments skipped,
   escapes decoded, adjacent literals joined) as the string literals given to
   B(...) or QStringLiteral(...) that read as a message (ending in "!" or "?")
   or as a piece of one built around a name (ending in "(" or starting with
   ")"); each must stand inside one message heading (<span class="uzenet">)
   of the message pages. Texts handed to Ejnye or joined to kEjnye (the
   internal-consistency reports) are covered by the help's general entry.
   Placeholders (%s, %d, %1) are written "…" in the help. Hints ("Tipp: …")
   follow a message and explain it: they need no entry of their own.
3. Every link resolves to an existing page and anchor.
4. Every reserved word (standard functions, procedures, operators) and every
   key-name constant has an anchor "kw-<word>" for F1 on the word, as have the
   statement keywords.
Usage: sugo_teszt.py SOURCE_ROOT [RENDERER]
"""
import difflib
import glob
import json
import os
import re
import subprocess
import sys
from html.parser import HTMLParser

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
megjelenito = sys.argv[2] if len(sys.argv) > 2 else None
sugo = os.path.join(root, 'docs', 'sugo')
hibak = []


class Oldal(HTMLParser):
    """A page as a browser sees it: visible text, anchors, links, message headings."""
    REJTETT = {'head', 'title', 'style', 'script'}
    # Tags that end a line or a cell: words on their two sides never join.
    BLOKK = {'p', 'br', 'hr', 'div', 'li', 'ul', 'ol', 'dl', 'dt', 'dd', 'table', 'tr', 'td', 'th', 'pre',
             'h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'body', 'blockquote'}

    def __init__(self, forras):
        super().__init__(convert_charrefs=True)
        self.darabok, self.nevek, self.linkek, self.uzenetek = [], [], [], []
        self._rejtett = 0
        self._uzenet = None
        self._labjegy = None      # the number of text pieces before the footer
        self._hr = False
        self.feed(forras)
        self.close()

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag in self.BLOKK:
            self.darabok.append(' ')
        if tag in self.REJTETT:
            self._rejtett += 1
        if tag == 'a':
            if a.get('name'):
                self.nevek.append(a['name'])
            if a.get('href'):
                self.linkek.append(a['href'])
                if self._hr and a['href'] == 'index.html' and self._labjegy is None:
                    self._labjegy = len(self.darabok)
        if a.get('id'):
            self.nevek.append(a['id'])
        if tag == 'span' and 'uzenet' in a.get('class', '').split():
            self._uzenet = []
        self._hr = tag == 'hr' or (self._hr and tag == 'p')

    def handle_endtag(self, tag):
        if tag in self.BLOKK:
            self.darabok.append(' ')
        if tag in self.REJTETT:
            self._rejtett -= 1
        if tag == 'span' and self._uzenet is not None:
            self.uzenetek.append(norm(''.join(self._uzenet)))
            self._uzenet = None

    def handle_data(self, data):
        if self._rejtett:
            return
        self.darabok.append(data)
        if self._uzenet is not None:
            self._uzenet.append(data)
        if data.strip():
            self._hr = False if self._labjegy is None and not self._hr else self._hr

    def szavak(self):
        return ''.join(self.darabok).split()

    def labjegy_utan(self):
        """Words after the footer link's text (none on a well-formed page)."""
        if self._labjegy is None:
            return None
        return ''.join(self.darabok[self._labjegy + 1:]).split()


def norm(s):
    s = s.replace('\\"', '"').replace('\\r', ' ').replace('\\n', ' ').replace('\\\\', '\\')
    s = re.sub(r'%(?:[sdcu]|\d)', '…', s)
    return re.sub(r'\s+', ' ', s).strip()


oldalak = {os.path.basename(f): Oldal(open(f, encoding='utf-8').read())
           for f in glob.glob(os.path.join(sugo, '*.html'))}
if 'index.html' not in oldalak:
    sys.exit('no help pages in ' + sugo)

# 1. the help window shows every page whole
for f, o in sorted(oldalak.items()):
    utan = o.labjegy_utan()
    if utan is None:
        hibak.append(f'{f}: no "Kezdőlap" footer')
    elif utan:
        hibak.append(f'{f}: text after the footer: "{" ".join(utan[:8])} …"')
if megjelenito:
    kep = json.loads(subprocess.run([megjelenito], capture_output=True, check=True).stdout)
    for f, o in sorted(oldalak.items()):
        m = kep['pages'].get(f)
        if m is None:
            hibak.append(f'{f}: not compiled into the help')
            continue
        if f not in kep['contents']:
            hibak.append(f'{f}: not in the help\'s contents (no link from index.html)')
        forras, latszik = o.szavak(), m['text'].split()
        if forras != latszik:
            sm = difflib.SequenceMatcher(None, forras, latszik, autojunk=False)
            for op, i1, i2, j1, j2 in sm.get_opcodes():
                if op != 'equal':
                    hibak.append(f'{f}: the help window shows "{" ".join(latszik[j1:j2][:12])}" '
                                 f'for "{" ".join(forras[max(0, i1 - 3):i2][:15])}"')
                    break
        if sorted(o.nevek) != sorted(m['names']):
            hibak.append(f'{f}: anchors lost in the help window: {sorted(set(o.nevek) - set(m["names"]))}')
        if sorted(o.linkek) != sorted(m['hrefs']):
            hibak.append(f'{f}: links lost in the help window: {sorted(set(o.linkek) - set(m["hrefs"]))}')


# 2. messages
def literalok(forras):
    """(line, kind, value) tokens of C++ source: 'id', 'str', 'p' (punctuation)."""
    i, n, sor = 0, len(forras), 1
    while i < n:
        c = forras[i]
        if c == '\n':
            sor += 1
            i += 1
        elif c.isspace():
            i += 1
        elif forras.startswith('//', i):
            i = forras.find('\n', i) if '\n' in forras[i:] else n
        elif forras.startswith('/*', i):
            j = forras.find('*/', i + 2)
            j = n if j < 0 else j + 2
            sor += forras.count('\n', i, j)
            i = j
        elif c == 'R' and forras.startswith('R"', i):
            d = forras[i + 2:forras.index('(', i)]
            j = forras.index(')' + d + '"', i)
            yield sor, 'str', forras[forras.index('(', i) + 1:j]
            sor += forras.count('\n', i, j)
            i = j + len(d) + 2
        elif c in '"\'':
            j = i + 1
            while forras[j] != c:
                j += 2 if forras[j] == '\\' else 1
            if c == '"':
                yield sor, 'str', forras[i + 1:j]
            i = j + 1
        elif c.isdigit():
            # A number, with its digit separators (1'000) and suffixes.
            j = i
            while j < n and (forras[j].isalnum() or forras[j] in "._'"):
                j += 1
            yield sor, 'num', forras[i:j]
            i = j
        elif c.isalpha() or c == '_':
            j = i
            while j < n and (forras[j].isalnum() or forras[j] in '_:'):
                j += 1
            yield sor, 'id', forras[i:j]
            i = j
        else:
            yield sor, 'p', c
            i += 1


CSOMAGOLO = {'B', 'QStringLiteral'}


def uzenet_szovegek(forras):
    """(line, text, internal) for every wrapped literal of a source file."""
    tok = list(literalok(forras))
    verem = []           # per open parenthesis: [callee, saw kEjnye at this level]
    for k, (sor, fajta, ertek) in enumerate(tok):
        if fajta == 'p' and ertek == '(':
            elozo = tok[k - 1] if k else None
            verem.append([elozo[2] if elozo and elozo[1] == 'id' else '', False])
        elif fajta == 'p' and ertek == ')':
            if verem:
                verem.pop()
        elif fajta == 'id' and ertek == 'kEjnye' and verem:
            # B(kEjnye) + ...: the report is the call's whole argument.
            szint = next((v for v in reversed(verem) if v[0] not in CSOMAGOLO), verem[-1])
            szint[1] = True
        elif fajta == 'str' and verem and verem[-1][0] in CSOMAGOLO and tok[k - 1][2] == '(':
            szoveg, j = '', k
            while j < len(tok) and tok[j][1] == 'str':
                szoveg += tok[j][2]
                j += 1
            if j < len(tok) and tok[j][2] == ')':
                belso = any(h == 'Ejnye' or e for h, e in verem[:-1])
                yield sor, szoveg, belso


def osszetett_uzenetek(forras, tabla):
    """Messages put together from the analyser's table: Uz(kaX) + *Fogalom + "tail",
    once with each concept word (the table's entries kaXxxSzo)."""
    fogalmak = [v for k, v in tabla.items() if k.endswith('Szo')]
    minta = re.compile(r'(\w+)\(\s*Fmt\(\s*Uz\((ka\w+)\)\s*\+\s*\*Fogalom\s*\+\s*"((?:[^"\\]|\\.)*)"'
                       r'|Uz\((ka\w+)\)\s*\+\s*\*Fogalom\s*\+\s*"((?:[^"\\]|\\.)*)"')
    for m in minta.finditer(forras):
        hivo, eleje, vege = (m.group(1), m.group(2), m.group(3)) if m.group(2) else ('', m.group(4), m.group(5))
        if hivo == 'Ejnye' or forras[max(0, m.start() - 12):m.start()].rstrip().endswith('Ejnye('):
            continue
        sor = forras.count('\n', 0, m.start()) + 1
        for fog in fogalmak:
            yield sor, tabla[eleje] + fog + vege


# The analyser's message table: each entry with the name in its comment.
uz = open(os.path.join(root, 'src', 'kifejezes', 'KifKiertUzenetek.cpp'), encoding='utf-8').read()
tabla = {nev: ertek for ertek, nev in re.findall(r'B\("((?:[^"\\]|\\.)*)"\),\s*//\s*(ka\w+)', uz)}
if len(tabla) < 15 or 'kaKifejezesSzo' not in tabla:
    hibak.append('the analyser\'s message table (KifKiertUzenetek.cpp) could not be read')

bejegyzesek = [u for f, o in oldalak.items() if f.startswith('uzenetek') for u in o.uzenetek]
osszes_bejegyzes = '\n'.join(bejegyzesek)
forrasok = sorted(f for f in glob.glob(os.path.join(root, 'src', '**', '*.*'), recursive=True)
                  if f.endswith(('.cpp', '.h')) and os.sep + 'cli' + os.sep not in f)
uzenetszam = 0
for f in forrasok:
    forras = open(f, encoding='utf-8').read()
    for sor, szoveg in osszetett_uzenetek(forras, tabla):
        uzenetszam += 1
        if norm(szoveg) not in osszes_bejegyzes:
            hibak.append(f'{os.path.relpath(f, root)}:{sor}: no help entry for "{norm(szoveg)}"')
    for sor, lit, belso in uzenet_szovegek(forras):
        n = norm(lit)
        # A hint ("Tipp: ...") follows a message and explains it; it is no message itself.
        if belso or n.startswith('Tipp:') or not (n.endswith(('!', '?', '(')) or n.startswith(')')):
            continue
        uzenetszam += 1
        if n not in osszes_bejegyzes:
            hibak.append(f'{os.path.relpath(f, root)}:{sor}: no help entry for "{n}"')
if uzenetszam < 300:
    hibak.append(f'only {uzenetszam} message texts found in the sources: the extraction is broken')

# 3. links
for f, o in oldalak.items():
    for href in o.linkek:
        if re.match(r'[a-z]+:', href):
            continue
        cel, _, horgony = href.partition('#')
        cel = cel or f
        if cel not in oldalak:
            hibak.append(f'{f}: link to a missing page "{href}"')
        elif horgony and horgony not in oldalak[cel].nevek:
            hibak.append(f'{f}: link to a missing anchor "{href}"')
osszes = {n for o in oldalak.values() for n in o.nevek}

# 4. context help
azon = open(os.path.join(root, 'src', 'nyelv', 'Azonosito.cpp'), encoding='utf-8').read()
foglalt = re.search(r'kFoglaltSzavak\s*=\s*\{(.*?)\};', azon, re.S).group(1)
szavak = re.findall(r'"([A-Z]+)"', foglalt)
projekt = open(os.path.join(root, 'src', 'projekt', 'Projekt.cpp'), encoding='utf-8').read()
szavak += re.findall(r'\{"([A-Z0-9]+)", \d+\}', projekt)
szavak += ['if', 'else', 'while', 'for', 'repeat', 'until', 'return', 'Be', 'Ki', 'igaz', 'hamis']
for sz in szavak:
    if sz == 'E':
        continue  # the exponent letter is no word to look up
    if 'kw-' + sz.lower() not in osszes:
        hibak.append(f'no help anchor "kw-{sz.lower()}" for F1 on {sz}')

for h in hibak:
    print(h)
print(f'{len(oldalak)} help pages and {uzenetszam} message texts checked'
      f'{"" if megjelenito else " (without the help window engine)"}, {len(hibak)} problem(s)')
sys.exit(1 if hibak else 0)
