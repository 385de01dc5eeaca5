#!/usr/bin/env python3
"""Checks the built-in help (docs/sugo) against the sources.

1. Every message text the core can produce has a help entry: the texts are
   found as the literals of the internal-code helper B("...") in the core's
   sources (everything outside src/ide and src/cli) that read as a message or a
   piece of one: ending with "!", or ending with "(" / starting with ")" (the
   pieces of messages built around a name). Literals handed straight to Ejnye
   (internal-consistency reports) are covered by the help's general entry.
   Placeholders (%s, %d) are written "…" in the help.
2. Every link between help pages resolves to an existing page and anchor.
3. Every reserved word (standard functions, procedures, operators) and every
   key-name constant has an anchor "kw-<word>" for F1 on the word, as have the
   statement keywords.
Usage: sugo_teszt.py SOURCE_ROOT
"""
import glob
import html
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
sugo = os.path.join(root, 'docs', 'sugo')
hibak = []

pages = {os.path.basename(f): open(f, encoding='utf-8').read() for f in glob.glob(os.path.join(sugo, '*.html'))}
if 'index.html' not in pages:
    sys.exit('no help pages in ' + sugo)


def plain(s):
    return html.unescape(re.sub(r'<[^>]+>', '', s))


def norm(s):
    s = s.replace('\\"', '"').replace('\\r', '').replace('\\\\', '\\')
    s = re.sub(r'%[sdcu]', '…', s)
    return re.sub(r'\s+', ' ', s).strip()


# 1. messages
szoveg = norm(' '.join(plain(t) for f, t in pages.items() if f.startswith('uzenetek')))
literal = re.compile(r'\bB\("((?:[^"\\]|\\.)*)"\)')
ejnye = re.compile(r'Ejnye\(\s*(?:Fmt\()?\s*B\("((?:[^"\\]|\\.)*)"\)')
for f in sorted(glob.glob(os.path.join(root, 'src', '**', '*.*'), recursive=True)):
    if not f.endswith(('.cpp', '.h')) or os.sep + 'ide' + os.sep in f or os.sep + 'cli' + os.sep in f:
        continue
    forras = open(f, encoding='utf-8').read()
    belso = set(ejnye.findall(forras))
    for m in literal.finditer(forras):
        lit = m.group(1)
        if lit in belso:
            continue
        n = norm(lit)
        if not (n.endswith('!') or n.endswith('(') or n.startswith(')')):
            continue
        if n not in szoveg:
            sor = forras.count('\n', 0, m.start()) + 1
            hibak.append(f'{os.path.relpath(f, root)}:{sor}: no help entry for "{n}"')

# 2. links
nevek = {f: set(re.findall(r'<a name="([^"]+)"', t)) for f, t in pages.items()}
for f, t in pages.items():
    for href in re.findall(r'href="([^"]+)"', t):
        if re.match(r'[a-z]+:', href):
            continue
        cel, _, horgony = href.partition('#')
        cel = cel or f
        if cel not in pages:
            hibak.append(f'{f}: link to a missing page "{href}"')
        elif horgony and horgony not in nevek[cel]:
            hibak.append(f'{f}: link to a missing anchor "{href}"')
osszes = set().union(*nevek.values())

# 3. context help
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
print(f'{len(pages)} help pages checked, {len(hibak)} problem(s)')
sys.exit(1 if hibak else 0)
