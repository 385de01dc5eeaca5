#!/usr/bin/env python3
"""Checks the package's own files before they are packed.

1. The changelog's latest entry names the project version and the release date
   that the AppStream metadata gets.
2. The man pages are not hyphenated: rendered narrow, every line that ends in
   a hyphen ends in one the source has (as in "SVG-fájl").
3. The shared-mime-info type: with a private MIME database built from
   packaging/hu.brevio.Brevio.xml, every example and test project is
   text/x-brevio-project (also re-encoded as UTF-8, with and without a
   byte-order mark) and other text files stay text/plain.
Usage: csomag_teszt.py SOURCE_ROOT VERSION RELEASE_DATE
"""
import email.utils
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

root, verzio, datum = sys.argv[1:4]
pk = os.path.join(root, 'packaging')
hibak = []

# 1. changelog
elso = open(os.path.join(pk, 'changelog'), encoding='utf-8').read()
m = re.match(r'brevio \(([^)]+)\) ', elso)
if not m or m.group(1) != verzio:
    hibak.append(f'changelog: the latest entry is not version {verzio}')
alairas = re.search(r'^ -- .+?  (.+)$', elso, re.M)
nap = email.utils.parsedate_to_datetime(alairas.group(1)).date().isoformat() if alairas else None
if nap != datum:
    hibak.append(f'changelog: the latest entry is dated {nap}, the AppStream release {datum}')

# 2. man pages
for lap in sorted(glob.glob(os.path.join(pk, '*.1'))):
    forras = open(lap, encoding='utf-8').read()
    sima = re.sub(r'\\-', '-', forras)
    ki = subprocess.run(['groff', '-K', 'utf8', '-man', '-Tutf8', '-rLL=40n', '-P-cbou', lap],
                        capture_output=True, text=True, check=True).stdout
    sorok = ki.splitlines()
    for i, s in enumerate(sorok[:-1]):
        v = re.search(r'(\w+)[-\u2010]$', s)
        if not v:
            continue
        kov = re.match(r'\s*(\w+)', sorok[i + 1])
        szo = v.group(1) + '-' + (kov.group(1) if kov else '')
        if szo not in sima:
            hibak.append(f'{os.path.basename(lap)}: hyphenated "{szo}"')

# 3. MIME type
# Data files of the test programs are named PROGRAM.NAME.txt.
pelda = sorted(f for f in glob.glob(os.path.join(root, 'examples', '*.txt')) +
               glob.glob(os.path.join(root, 'tests', 'programs', '*.txt')) if os.path.basename(f).count('.') == 1)
with tempfile.TemporaryDirectory() as tmp:
    csomagok = os.path.join(tmp, 'mime', 'packages')
    os.makedirs(csomagok)
    shutil.copy(os.path.join(pk, 'hu.brevio.Brevio.xml'), csomagok)
    subprocess.run(['update-mime-database', os.path.join(tmp, 'mime')], check=True, capture_output=True)
    env = dict(os.environ, XDG_DATA_DIRS=tmp + ':/usr/share', XDG_DATA_HOME=os.path.join(tmp, 'nincs'))
    proba = os.path.join(tmp, 'proba')
    os.makedirs(proba)
    vart = {}
    for i, f in enumerate(pelda):
        adat = open(f, 'rb').read()
        vart[f] = 'text/x-brevio-project'
        for nev, tartalom in ((f'u{i}.txt', adat.decode('cp1250').encode('utf-8')),
                              (f'b{i}.txt', b'\xef\xbb\xbf' + adat.decode('cp1250').encode('utf-8'))):
            ut = os.path.join(proba, nev)
            open(ut, 'wb').write(tartalom)
            vart[ut] = 'text/x-brevio-project'
    for nev, tartalom in (('sima.txt', b'Hello\n'), ('konst.txt', b'Konstansok\n'),
                          ('bom.txt', b'\xef\xbb\xbfFunkcio\n')):
        ut = os.path.join(proba, nev)
        open(ut, 'wb').write(tartalom)
        vart[ut] = 'text/plain'
    fajlok = list(vart)
    ki = subprocess.run(['gio', 'info', '-a', 'standard::content-type'] + fajlok,
                        capture_output=True, text=True, env=env, check=True).stdout
    kapott = re.findall(r'standard::content-type: (\S+)', ki)
    if len(kapott) != len(fajlok):
        hibak.append('gio info answered for fewer files than asked')
    for f, t in zip(fajlok, kapott):
        if t != vart[f]:
            hibak.append(f'{os.path.relpath(f, root) if f.startswith(root) else os.path.basename(f)}: '
                         f'MIME type {t}, expected {vart[f]}')

for h in hibak:
    print(h)
print(f'{len(pelda)} projects and {len(glob.glob(os.path.join(pk, "*.1")))} man pages checked, {len(hibak)} problem(s)')
sys.exit(1 if hibak else 0)
