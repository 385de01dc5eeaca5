#!/usr/bin/env python3
"""Fails when a source module includes a module above it, or when modules
include each other in a cycle. The order is the one the README's layout
section gives; a module may include itself and anything below it."""
import os
import re
import sys

# Lowest first. cli, ide and web are the front ends; none includes another.
RETEGEK = [
    ["felulet"],
    ["nyelv"],
    ["adat"],
    ["kifejezes"],
    ["utasitas"],
    ["projekt"],
    ["ellenorzes"],
    ["futtatas"],
    ["struktogram"],
    ["exportalas"],
    ["ertekeles"],
    ["cli", "ide", "web"],
]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([A-Za-z0-9_]+)/[^"]+"')


def main(src):
    szint = {m: i for i, reteg in enumerate(RETEGEK) for m in reteg}
    hibak = []
    elek = {}
    for modul in sorted(os.listdir(src)):
        mappa = os.path.join(src, modul)
        if not os.path.isdir(mappa):
            continue
        if modul not in szint:
            hibak.append(f"{modul}/: a module missing from the layer order")
            continue
        for gyoker, _, fajlok in os.walk(mappa):
            for nev in sorted(fajlok):
                ut = os.path.join(gyoker, nev)
                with open(ut, encoding="utf-8", errors="replace") as f:
                    for sorszam, sor in enumerate(f, 1):
                        t = INCLUDE.match(sor)
                        if not t or t.group(1) == modul:
                            continue
                        cel = t.group(1)
                        if cel not in szint:
                            if os.path.isdir(os.path.join(src, cel)):
                                hibak.append(f"{os.path.relpath(ut, src)}:{sorszam}: {cel}/ is missing from the layer order")
                            continue
                        elek.setdefault(modul, set()).add(cel)
                        if szint[cel] >= szint[modul]:
                            hibak.append(f"{os.path.relpath(ut, src)}:{sorszam}: {modul}/ includes {cel}/, "
                                         f"which is not below it")
    # A cycle is impossible while every edge goes down, but say so explicitly:
    # the order above could be edited into one.
    allapot = {}

    def bejar(m, ut):
        allapot[m] = 1
        for c in sorted(elek.get(m, ())):
            if allapot.get(c) == 1:
                hibak.append("include cycle: " + " -> ".join(ut + [m, c]))
            elif c not in allapot:
                bejar(c, ut + [m])
        allapot[m] = 2

    for m in sorted(elek):
        if m not in allapot:
            bejar(m, [])
    for h in hibak:
        print(h)
    return 1 if hibak else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")))
