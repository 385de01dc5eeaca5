#!/usr/bin/env python3
"""Differential test of the code export: every project of tests/programs and
every example that checks correctly, runs to a normal end and uses no screen
or keyboard function is exported to Python and to C++; the Python runs under
python3, the C++ is compiled with g++ -std=c++20 -Wall -Werror (in parallel)
and runs; each must print exactly what brevio-cli run prints for the same
standard input and data files. A project that uses the screen or the keyboard
writes terminal codes instead of the 40x80 pane, so for those the two programs
must only compile and run to a normal end on the same input.

usage: export_diff.py BREVIO_CLI TESTS_PROGRAMS_DIR EXAMPLES_DIR
"""
import concurrent.futures
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Projects the export cannot yet translate exactly, with the reason.
# A name alone is left out for both languages; "NAME:C++" for one of them.
NEM_PONTOS = {
    "tipusos_fajl": "typed files are not exported yet",
    "hivasok_egy_sorban": "the analyser's order of own-function calls within one line is not reproduced",
}

KEPERNYO = re.compile(r"\b(IR|KIIRAS|KARSZIN|NORMALIR|INVERZIR|KEPTORLES|VARAKOZAS|BILLBE|JELBE)\b")
IDO = 20


def projekt_szoveg(ut):
    with open(ut, "rb") as f:
        adat = f.read()
    try:
        return adat.decode("utf-8")
    except UnicodeDecodeError:
        return adat.decode("cp1250", errors="replace")


def kodresz(szoveg):
    """The text without comments and string literals (a screen word in them does not count)."""
    szoveg = re.sub(r"/\*.*?\*/", "", szoveg, flags=re.S)
    return re.sub(r'"[^"\n]*"', '""', szoveg)


def esetek(programok, peldak):
    """(name, project, input file, data files, settings, expected written files) of every candidate."""
    ki = []
    for ut in sorted(glob.glob(os.path.join(programok, "*.txt"))):
        nev = os.path.basename(ut)[:-4]
        args = ""
        if os.path.exists(os.path.join(programok, nev + ".args")):
            with open(os.path.join(programok, nev + ".args"), encoding="utf-8") as f:
                args = f.read().split()
        beall = None
        if "--settings" in args:
            beall = os.path.join(programok, args[args.index("--settings") + 1])
        bemenet = os.path.join(programok, nev + ".in")
        adatok = {f[len(os.path.join(programok, nev + ".fajl.")):]: f
                  for f in glob.glob(os.path.join(programok, nev + ".fajl.*"))}
        # Files the program writes (not those brevio-cli writes, named on its command line).
        kesz = {f[len(os.path.join(programok, nev + ".kesz.")):]: f
                for f in glob.glob(os.path.join(programok, nev + ".kesz.*"))}
        kesz = {cel: f for cel, f in kesz.items() if cel not in args}
        ki.append((nev, ut, bemenet if os.path.exists(bemenet) else None, adatok, beall, kesz))
    varhato = os.path.join(programok, "peldak")
    for ut in sorted(glob.glob(os.path.join(peldak, "*.txt"))):
        nev = os.path.basename(ut)[:-4]
        bemenet = os.path.join(varhato, nev + ".in")
        adatok = {os.path.basename(f): f for f in glob.glob(os.path.join(peldak, "*")) if not f.endswith(".txt")}
        ki.append(("példa " + nev, ut, bemenet if os.path.exists(bemenet) else None, adatok, None, {}))
    return ki


def futtat(parancs, mappa, bemenet):
    with open(bemenet or os.devnull, "rb") as be:
        try:
            r = subprocess.run(parancs, cwd=mappa, stdin=be, capture_output=True, timeout=IDO)
        except subprocess.TimeoutExpired:
            return None, b"", b"idokorlat"
    return r.returncode, r.stdout, r.stderr


def elokeszit(tmp, i, eset):
    nev, ut, bemenet, adatok, beall, _ = eset
    mappa = os.path.join(tmp, str(i))
    os.makedirs(mappa)
    shutil.copy(ut, os.path.join(mappa, "projekt.txt"))
    for cel, forras in adatok.items():
        # The examples' folder also holds the assignments' folders.
        if os.path.isfile(forras):
            shutil.copy(forras, os.path.join(mappa, cel))
    return mappa


def main():
    cli, programok, peldak = (os.path.abspath(a) for a in sys.argv[1:4])
    hibak = []
    futtatott = 0
    with tempfile.TemporaryDirectory() as tmp:
        jeloltek = []
        for i, eset in enumerate(esetek(programok, peldak)):
            nev, ut, bemenet, adatok, beall, _ = eset
            rovid = nev.replace("példa ", "")
            kepernyos = bool(KEPERNYO.search(kodresz(projekt_szoveg(ut))))
            opciok = ["--settings", beall] if beall else []
            mappa = elokeszit(tmp, i, eset)
            kod, _, _ = futtat([cli, "check", "projekt.txt"] + opciok, mappa, None)
            if kod != 0:
                continue
            # Data files as the program found them: the reference run gets a fresh copy.
            ref = elokeszit(tmp, f"{i}r", eset)
            kod, varhato, _ = futtat([cli, "run", "projekt.txt"] + opciok, ref, bemenet)
            if kod != 0:
                continue
            if rovid in NEM_PONTOS:
                print(f"SKIP {nev}: {NEM_PONTOS[rovid]}")
                continue
            for nyelv in ("C++", "Python"):
                if f"{rovid}:{nyelv}" in NEM_PONTOS:
                    print(f"SKIP {nev} ({nyelv}): {NEM_PONTOS[rovid + ':' + nyelv]}")
            jeloltek.append((nev, mappa, bemenet, None if kepernyos else varhato, opciok, eset, i))

        def export(j):
            nev, mappa, bemenet, varhato, opciok, eset, i = j
            hibaszoveg = []
            for kapcsolo, fajl in (("--python", "prog.py"), ("--cpp", "prog.cpp")):
                kod, _, err = futtat([cli, "export", "projekt.txt", kapcsolo, fajl] + opciok, mappa, None)
                if kod != 0:
                    hibaszoveg.append(f"export {kapcsolo}: {err.decode(errors='replace').strip()}")
            if hibaszoveg:
                return hibaszoveg
            r = subprocess.run(["g++", "-std=c++20", "-Wall", "-Werror", "-O1", "-o", "prog", "prog.cpp"], cwd=mappa,
                               capture_output=True)
            if r.returncode != 0:
                return ["g++: " + r.stderr.decode(errors="replace")[:1500]]
            rovid = nev.replace("példa ", "")
            for nyelv, parancs in (("Python", [sys.executable, "prog.py"]), ("C++", ["./prog"])):
                if f"{rovid}:{nyelv}" in NEM_PONTOS:
                    continue
                futo = elokeszit(tmp, f"{i}{nyelv}", eset)
                shutil.copy(os.path.join(mappa, parancs[-1].lstrip("./")), futo)
                kod, kimenet, err = futtat(parancs, futo, bemenet)
                if varhato is None:
                    if kod != 0:
                        hibaszoveg.append(f"{nyelv}: a képernyős program kilépési kódja {kod}\n"
                                          f"{err.decode(errors='replace')[:800]}")
                    continue
                # The files the program writes must come out as brevio-cli writes them.
                for cel, vart in eset[5].items():
                    with open(vart, "rb") as f1:
                        jo = f1.read()
                    ut = os.path.join(futo, cel)
                    if not os.path.exists(ut) or open(ut, "rb").read() != jo:
                        hibaszoveg.append(f"{nyelv}: a(z) {cel} fájl tartalma eltér")
                if kimenet != varhato:
                    hibaszoveg.append(f"{nyelv}: a kimenet eltér (kilépési kód {kod})\n--- brevio-cli\n"
                                      f"{varhato.decode(errors='replace')[:800]}\n--- {nyelv}\n"
                                      f"{kimenet.decode(errors='replace')[:800]}\n{err.decode(errors='replace')[:800]}")
            return hibaszoveg

        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as ex:
            for j, h in zip(jeloltek, ex.map(export, jeloltek)):
                futtatott += 1
                for x in h:
                    hibak.append(f"FAIL {j[0]}: {x}")
    for h in hibak:
        print(h)
    print(f"{futtatott} project(s) exported to Python and C++ and compared")
    return 1 if hibak else 0


if __name__ == "__main__":
    sys.exit(main())
