#!/usr/bin/env python3
"""The examples as a course: examples/tananyag.json lists every example
project exactly once, in course order and in groups; each has an assignment
in examples/feladatok/NAME/ with a title and test cases, and passes every
one of its tests under brevio-cli grade.
Usage: peldak_teszt.py BREVIO_CLI EXAMPLES_DIR
"""
import json
import os
import subprocess
import sys

cli, peldak = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
hibak = []
tananyag = json.load(open(os.path.join(peldak, 'tananyag.json'), encoding='utf-8'))
sorrend = [p for cs in tananyag['csoportok'] for p in cs['peldak']]
projektek = sorted(f[:-4] for f in os.listdir(peldak) if f.endswith('.txt'))
if sorted(sorrend) != projektek:
    hibak.append(f'the course lists {sorted(sorrend)}, the folder holds {projektek}')
for cs in tananyag['csoportok']:
    if not cs.get('cim') or not cs.get('peldak'):
        hibak.append(f'a group without a title or examples: {cs}')
for nev in sorrend:
    feladat = os.path.join(peldak, 'feladatok', nev)
    leiro = os.path.join(feladat, 'feladat.json')
    if not os.path.isfile(leiro) or not json.load(open(leiro, encoding='utf-8')).get('cim'):
        hibak.append(f'{nev}: no assignment with a title ({leiro})')
        continue
    r = subprocess.run([cli, 'grade', feladat, os.path.join(peldak, nev + '.txt'), '--format', 'json'],
                       capture_output=True, timeout=300)
    try:
        d = json.loads(r.stdout.decode('utf-8'))
        p = d['projektek'][0]
        rossz = [t['nev'] + ': ' + t['eredmeny'] for t in p['tesztek'] if t['eredmeny'] != 'jo']
        if r.returncode != 0 or rossz or not p['tesztek']:
            hibak.append(f'{nev}: exit {r.returncode}, failed tests {rossz}, {p["uzenet"]}')
    except (ValueError, KeyError, IndexError) as e:
        hibak.append(f'{nev}: no grading result ({e}): {r.stderr.decode(errors="replace")}')
for h in hibak:
    print('FAIL', h)
if hibak:
    sys.exit(1)
print(f'{len(sorrend)} examples pass their tests')
