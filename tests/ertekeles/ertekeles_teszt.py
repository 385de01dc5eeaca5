#!/usr/bin/env python3
"""brevio-cli grade on a class folder, and the batch JSON of check and run.

A class folder of projects (correct, wrong output, run-time error, endless,
uncheckable, unopenable, a file name in code page 1250) is graded on an
assignment with points, a hidden test and whitespace-tolerant comparison; the
CSV must be exactly the expected one, the JSON and the HTML report must say
the same, the HTML must be well-formed, and the class folder must be
unchanged. A second assignment gives each test its data files and shows that
in grading no file name may lead out of the project's copy (while a plain run
of the same project still writes where it is told).
An assignment, a class folder, a project and the temporary folder with
accented names are graded as plain ones.
Usage: ertekeles_teszt.py BREVIO_CLI [--windows]
--windows: the CLI is a Windows build (under wine), where file names are
Unicode: no name that is not UTF-8, and no POSIX signals.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CLI = os.path.abspath(sys.argv[1])
WINDOWS = '--windows' in sys.argv[2:]
hibak = []


def hiba(szoveg):
    hibak.append(szoveg)
    print('FAIL', szoveg)


def projekt(*modulok):
    """A project file: each module is (variables, code lines); a variable is
    (function, name, type, kind)."""
    sorok = []
    for i, (valtozok, kod) in enumerate(modulok):
        if i:
            sorok.append('')
        sorok.append('Funkció'.ljust(32) + 'Azonosító'.ljust(14) + 'Típus'.ljust(32) + 'Jelleg'.ljust(8))
        sorok.append('_' * 86)
        for f, n, t, j in valtozok:
            sorok.append(f.ljust(32) + n.ljust(14) + t.ljust(32) + j.ljust(8))
        sorok.append(' ' * 86)
        sorok.append('')
        sorok.extend(kod)
    return ('\r\n'.join(sorok) + '\r\n').encode('cp1250')


def egyszeru(kod, *valtozok):
    return projekt((list(valtozok) or [('adat', 'A', 'Egész', 'M'), ('adat', 'B', 'Egész', 'M')], kod))


def iras(ut, tartalom):
    os.makedirs(os.path.dirname(ut), exist_ok=True)
    with open(ut, 'wb') as f:
        f.write(tartalom if isinstance(tartalom, bytes) else tartalom.encode('utf-8'))


def pillanatkep(mappa):
    kep = {}
    for gyoker, mappak, fajlok in os.walk(os.fsencode(mappa)):
        for nev in mappak + fajlok:
            ut = os.path.join(gyoker, nev)
            kep[ut] = hashlib.sha256(open(ut, 'rb').read()).hexdigest() if os.path.isfile(ut) else 'mappa'
    return kep


def cli(*args, cwd, timeout=120, env=None):
    return subprocess.run([CLI, *args], cwd=cwd, capture_output=True, timeout=timeout, env=env)


def szigoru_json(bajtok, mit):
    try:
        return json.loads(bajtok.decode('utf-8', errors='strict'))
    except (UnicodeDecodeError, ValueError) as e:
        hiba(f'{mit}: not valid UTF-8 JSON ({e})')
        return {}


BELA = b'b\xe9la.txt'  # "béla.txt" as a Windows archive names it


def osztaly(tmp):
    """The class folder and the assignment of adding two numbers."""
    osz = os.path.join(tmp, 'beadott')
    iras(os.path.join(osz, 'jo.txt'), egyszeru(['Be:A', 'Be:B', 'Ki:A+B']))
    iras(os.path.join(osz, 'rossz.txt'), egyszeru(['Be:A', 'Be:B', 'Ki:A-B']))
    iras(os.path.join(osz, 'futasi.txt'), egyszeru(['Be:A', 'Be:B', 'Ki:(A+B) DIV (A-A)']))
    iras(os.path.join(osz, 'vegtelen.txt'), egyszeru(['Be:A', 'Be:B', 'while 1 = 1', '  A <- 1 - A']))
    iras(os.path.join(osz, 'hibas.txt'), egyszeru(['Be:A', 'Be:B', 'Ki:A+']))
    iras(os.path.join(osz, 'nyithatatlan.txt'), b'ez nem projekt\r\n')
    with open(os.path.join(os.fsencode(osz), BELA), 'wb') as f:
        f.write(egyszeru(['Be:A', 'Be:B', 'Ki:B+A']))
    fel = os.path.join(tmp, 'osszeadas')
    iras(os.path.join(fel, 'feladat.json'), json.dumps(
        {'cim': 'Két szám összege', 'osszevetes': 'szokoz', 'tesztek': {'03': {'pont': 2, 'rejtett': True}}}))
    for nev, be, ki in [('01', '2\n3\n', '5\n'), ('02', '10\n-4\n', '  6  \n\n'), ('03', '7\n0\n', '7\n')]:
        iras(os.path.join(fel, nev + '.be'), be)
        iras(os.path.join(fel, nev + '.ki'), ki)
    return osz, fel


VART_CSV = (b'projekt,ellenorzes,01,02,03,pont\r\n'
            b'jo.txt,helyes,1,1,2,4\r\n'
            b'rossz.txt,helyes,0,0,2,2\r\n'
            b'futasi.txt,helyes,0,0,0,0\r\n'
            b'vegtelen.txt,helyes,0,0,0,0\r\n'
            b'hibas.txt,hibas,0,0,0,0\r\n'
            b'nyithatatlan.txt,megnyitasi_hiba,0,0,0,0\r\n'
            b'b\xef\xbf\xbdla.txt,helyes,1,1,2,4\r\n')

VART_TESZTEK = {
    'jo.txt': ['jo', 'jo', 'jo'],
    'rossz.txt': ['rossz_kimenet', 'rossz_kimenet', 'jo'],
    'futasi.txt': ['futasi_hiba'] * 3,
    'vegtelen.txt': ['idokorlat'] * 3,
    'hibas.txt': ['nem_futott'] * 3,
    'nyithatatlan.txt': ['nem_futott'] * 3,
    'b\ufffdla.txt': ['jo', 'jo', 'jo'],
}


def osztaly_ertekelese(tmp):
    osz, fel = osztaly(tmp)
    elotte = pillanatkep(osz)
    jel = os.path.join(tmp, 'jelentes')
    os.makedirs(jel)
    nevek = [b'jo.txt', b'rossz.txt', b'futasi.txt', b'vegtelen.txt', b'hibas.txt', b'nyithatatlan.txt', BELA]
    r = cli('grade', os.fsencode(fel), *nevek, '--time-limit', '1', '-j', '4', '--csv', os.path.join(jel, 'e.csv'),
            '--json', os.path.join(jel, 'e.json'), '--html', os.path.join(jel, 'e.html'), cwd=osz)
    if r.returncode != 1:
        hiba(f'grade: exit {r.returncode}, expected 1 (not everyone got every point)\n{r.stderr.decode(errors="replace")}')
    tabla = r.stdout.decode('utf-8', errors='replace')
    for sor in ['jo.txt ', 'rossz.txt ', 'Pont', '4/4', '2/4', '0/4']:
        if sor not in tabla:
            hiba(f'grade table lacks {sor!r}:\n{tabla}')
    csv = open(os.path.join(jel, 'e.csv'), 'rb').read()
    if csv != VART_CSV:
        hiba(f'grade CSV:\n{csv.decode(errors="replace")}\nexpected:\n{VART_CSV.decode()}')
    d = szigoru_json(open(os.path.join(jel, 'e.json'), 'rb').read(), 'grade JSON')
    if d:
        if d.get('schema') != 2 or d.get('parancs') != 'grade':
            hiba('grade JSON: schema or command')
        if [t['rejtett'] for t in d['feladat']['tesztek']] != [False, False, True] or d['feladat']['max_pont'] != 4:
            hiba('grade JSON: the tests of the assignment')
        kapott = {p['projekt']: [t['eredmeny'] for t in p['tesztek']] for p in d['projektek']}
        if kapott != VART_TESZTEK:
            hiba(f'grade JSON results: {kapott}')
        p = {x['projekt']: x for x in d['projektek']}
        bela = p.get('b\ufffdla.txt', {})
        # Windows names are Unicode: a raw name exists only on POSIX.
        if not WINDOWS and bela.get('projekt_nyers') != 'b\\xE9la.txt':
            hiba(f'grade JSON: the raw name is {bela.get("projekt_nyers")!r}')
        rossz = p['rossz.txt']['tesztek'][0]
        if rossz['kimenet'] != '-1\n' or rossz['elteres'] != {'sor': 1, 'elvart': '5', 'kapott': '-1'}:
            hiba(f'grade JSON: the wrong output and its first difference: {rossz}')
        if p['jo.txt']['tesztek'][1]['kimenet'] != '6\n':
            hiba('grade JSON: the echo of the input is part of the output')
        futasi = p['futasi.txt']['tesztek'][0]
        if futasi['hibalista'] != [{'fajta': 'futasi', 'modul': 'Főprogram', 'sor': 3,
                                    'uzenet': 'Futási hiba! 0-val való osztás!'}]:
            hiba(f'grade JSON: the run-time error without its place: {futasi}')
        if 'Hiányzó Adatszerkezeti táblázat!' not in p['nyithatatlan.txt']['uzenet']:
            hiba(f'grade JSON: the opening reason: {p["nyithatatlan.txt"]["uzenet"]!r}')
        if [t['sikeres'] for t in d['osszesites']['tesztek']] != [2, 2, 3]:
            hiba(f'grade JSON: pass counts {d["osszesites"]["tesztek"]}')
    html = open(os.path.join(jel, 'e.html'), 'rb').read()
    try:
        gyoker = ET.fromstring(html)
        szoveg = ''.join(gyoker.itertext())
        if len(gyoker.findall('.//table')) < 2 or gyoker.find('.//{http://www.w3.org/2000/svg}svg') is None:
            hiba('HTML report: no results table, pass-rate table or bar chart')
        for resz in ['Két szám összege', 'rossz.txt, 01. teszt: rossz kimenet', '- 5', '+ -1', 'vegtelen.txt, 01. teszt: időkorlát',
                     'Főprogram, 3. sor']:
            if resz not in szoveg:
                hiba(f'HTML report lacks {resz!r}')
    except ET.ParseError as e:
        hiba(f'HTML report is not well-formed: {e}')
    if pillanatkep(osz) != elotte:
        hiba('the class folder changed during grading')
    # Only the visible tests, as the IDE runs them.
    r = cli('grade', fel, 'jo.txt', '--visible-only', '--format', 'json', cwd=osz)
    d = szigoru_json(r.stdout, 'grade --visible-only')
    if r.returncode != 0 or [t['nev'] for t in d.get('feladat', {}).get('tesztek', [])] != ['01', '02']:
        hiba(f'grade --visible-only: exit {r.returncode}, {r.stderr.decode(errors="replace")}')
    return osz


def koteg_json(osz):
    """check and run over the class folder: output, module and line, the
    opening reason, a name that is not UTF-8."""
    nevek = [b'jo.txt', b'futasi.txt', b'nyithatatlan.txt', BELA]
    r = cli('check', *nevek, '--format', 'json', cwd=osz)
    d = szigoru_json(r.stdout, 'check --format json')
    if d:
        p = d['projektek']
        nyers = None if WINDOWS else 'b\\xE9la.txt'  # no raw names on Windows
        if d.get('schema') != 2 or p[3].get('projekt_nyers') != nyers or p[3]['projekt'] != 'b\ufffdla.txt':
            hiba(f'check JSON: schema or the raw name: {p[3] if len(p) > 3 else d}')
        if p[2]['uzenet'] != 'A megnyitás sikertelen!\nHiányzó Adatszerkezeti táblázat!':
            hiba(f'check JSON: the opening reason {p[2]["uzenet"]!r}')
    bemenet = os.path.join(osz, '..', 'bemenet.txt')
    iras(bemenet, '2\n3\n')
    r = cli('run', *nevek, '--format', 'json', '--input', bemenet, cwd=osz)
    d = szigoru_json(r.stdout, 'run --format json')
    if d:
        p = d['projektek']
        if p[0]['kimenet'] != '2\n3\n5\n' or p[0]['kimenet_csonkitva']:
            hiba(f'run JSON: the output {p[0]["kimenet"]!r}')
        if p[1]['hibalista'] != [{'fajta': 'futasi', 'modul': 'Főprogram', 'sor': 3, 'uzenet': 'Futási hiba! 0-val való osztás!'}]:
            hiba(f'run JSON: the run-time error {p[1]["hibalista"]}')


def adatfajlok(tmp):
    """Data files per test, and the confinement to the project's copy."""
    be = os.path.join(tmp, 'fajlos')
    kint = os.path.join(tmp, 'kint.txt')
    iras(kint, 'érintetlen')
    fajl = [('fájl', 'F', 'Szövegfájl', 'M'), ('szám', 'N', 'Egész', 'M')]
    iras(os.path.join(be, 'jo.txt'), egyszeru(
        ['NYIT(F,"adat.txt","I")', 'Be F:N', 'ZAR(F)', 'NYIT(F,"eredmenyek.dat","O")', 'Ki F:N', 'ZAR(F)', 'Ki:N*2'], *fajl))
    iras(os.path.join(be, 'abszolut.txt'), egyszeru([f'NYIT(F,"{kint}","O")', 'Ki F:1', 'ZAR(F)', 'Ki:42'], *fajl))
    iras(os.path.join(be, 'fel.txt'), egyszeru(['NYIT(F,"../../kint.txt","O")', 'Ki:42'], *fajl))
    iras(os.path.join(be, 'fajlvan.txt'), egyszeru(['if FAJLVAN("/etc/hostname")', '  Ki:1', 'Ki:42'], *fajl))
    fel = os.path.join(tmp, 'duplazas')
    iras(os.path.join(fel, '01.be'), '')
    iras(os.path.join(fel, '01.ki'), '42\n')
    iras(os.path.join(fel, '01', 'adat.txt'), '21\r\n')
    iras(os.path.join(fel, '2.be'), '')
    iras(os.path.join(fel, '2.ki'), '-10\n')
    iras(os.path.join(fel, '2', 'adat.txt'), '-5\r\n')
    elotte = pillanatkep(be)
    r = cli('grade', fel, 'jo.txt', 'abszolut.txt', 'fel.txt', 'fajlvan.txt', '--format', 'json', cwd=be)
    d = szigoru_json(r.stdout, 'grade of the data-file assignment')
    if d:
        p = {x['projekt']: x for x in d['projektek']}
        if [t['eredmeny'] for t in p['jo.txt']['tesztek']] != ['jo', 'jo']:
            hiba(f'data files per test: {p["jo.txt"]["tesztek"]}')
        for nev in ['abszolut.txt', 'fel.txt', 'fajlvan.txt']:
            t = p[nev]['tesztek'][0]
            if t['eredmeny'] != 'futasi_hiba' or 'a projekt mappáján kívül van: értékeléskor nem használható!' not in t['uzenet'] \
                    or t['hibalista'][0]['sor'] != 1:
                hiba(f'{nev}: a file name out of the copy is not refused: {t}')
    if open(kint, encoding='utf-8').read() != 'érintetlen':
        hiba('a graded program wrote outside its copy')
    if pillanatkep(be) != elotte:
        hiba('the submissions folder changed during grading (eredmenyek.dat?)')
    # Outside grading the same project does what it says: the confinement is
    # grading's alone.
    masolat = os.path.join(tmp, 'sima')
    os.makedirs(masolat)
    shutil.copy(os.path.join(be, 'abszolut.txt'), masolat)
    r = cli('run', 'abszolut.txt', cwd=masolat)
    if r.returncode != 0 or open(kint, encoding='utf-8').read().strip() != '1':
        hiba(f'a plain run no longer writes where it is told: exit {r.returncode}')


def visszhang(tmp):
    """The echo of input is no output; a prompt's line still ends where the
    echo ended it, and two values read in one statement leave no trace."""
    mappa = os.path.join(tmp, 'kerdezo')
    iras(os.path.join(mappa, 'p.txt'), egyszeru(['Ki:"A = ",', 'Be:A', 'Be:A, B', 'Ki:"Összeg: ", A + B']))
    fel = os.path.join(tmp, 'kerdes')
    iras(os.path.join(fel, '01.be'), '1\n2\n3\n')
    iras(os.path.join(fel, '01.ki'), 'A = \nÖsszeg: 5\n')
    iras(os.path.join(fel, 'feladat.json'), '{"osszevetes": "pontos"}')
    r = cli('grade', fel, 'p.txt', '--format', 'json', cwd=mappa)
    d = szigoru_json(r.stdout, 'grade with prompts')
    t = d['projektek'][0]['tesztek'][0] if d else {}
    if t.get('eredmeny') != 'jo' or t.get('kimenet') != 'A = \nÖsszeg: 5\n':
        hiba(f'the echo in grading: {t.get("eredmeny")}, {t.get("kimenet")!r}')
    # A plain run still shows the echo.
    r = subprocess.run([CLI, 'run', 'p.txt'], cwd=mappa, input=b'1\n2\n3\n', capture_output=True)
    if r.stdout.decode() != 'A = 1\n2 3\nÖsszeg: 5\n':
        hiba(f'the echo of a plain run: {r.stdout!r}')


def rossz_feladatok(tmp):
    """An assignment that cannot be used is said so, exit 2."""
    esetek = [({}, 'nincs teszt'),
              ({'01.be': ''}, '01.ki'),
              ({'01.be': '', '01.ki': '', 'feladat.json': '{"pontok": 3}'}, 'ismeretlen mező (pontok)'),
              ({'01.be': '', '01.ki': '', 'feladat.json': '{"tesztek": {"02": {}}}'}, 'nincs ilyen teszt (02.be)'),
              ({'01.be': '', '01.ki': '', 'feladat.json': '{"osszevetes": "laza"}'}, '"osszevetes"'),
              ({'01.be': '', '01.ki': '', 'feladat.json': '[1'}, 'nem JSON')]
    for i, (fajlok, vart) in enumerate(esetek):
        fel = os.path.join(tmp, f'rossz{i}')
        os.makedirs(fel)
        for nev, tartalom in fajlok.items():
            iras(os.path.join(fel, nev), tartalom)
        iras(os.path.join(tmp, 'p.txt'), egyszeru(['Ki:1']))
        r = cli('grade', fel, 'p.txt', cwd=tmp)
        if r.returncode != 2 or vart not in r.stderr.decode():
            hiba(f'assignment {fajlok}: exit {r.returncode}, {r.stderr.decode()!r}')
    # A report may not overwrite what it reports on.
    fel = os.path.join(tmp, 'rossz1')
    iras(os.path.join(fel, '01.ki'), '5\n')
    for jelentes, fajl in [('--csv', 'p.txt'), ('--html', os.path.join(fel, '01.ki')), ('--json', fel)]:
        r = cli('grade', fel, 'p.txt', jelentes, fajl, cwd=tmp)
        if r.returncode != 2 or b'Funk' not in open(os.path.join(tmp, 'p.txt'), 'rb').read() \
                or open(os.path.join(fel, '01.ki')).read() != '5\n':
            hiba(f'{jelentes} {fajl}: exit {r.returncode}, {r.stderr.decode(errors="replace")}')


def leallitas_es_korlatok(tmp):
    """An endless printer is bounded and fails; SIGTERM ends a grading of
    endless projects at once, leaving no child and no temporary folder."""
    mappa = os.path.join(tmp, 'vegtelenek')
    iras(os.path.join(mappa, 'iro.txt'), egyszeru(['while 1 = 1', '  Ki:"sok sok sok sok sok sok sok sok"']))
    for i in range(4):
        iras(os.path.join(mappa, f'v{i}.txt'), egyszeru(['A <- 0', 'while 1 = 1', '  A <- 1 - A']))
    fel = os.path.join(tmp, 'egyteszt')
    iras(os.path.join(fel, '01.be'), '')
    iras(os.path.join(fel, '01.ki'), 'sok\n')
    r = cli('grade', fel, 'iro.txt', '--time-limit', '1', '--format', 'json', cwd=mappa)
    d = szigoru_json(r.stdout, 'grade of an endless printer')
    t = d['projektek'][0]['tesztek'][0] if d else {}
    if t.get('eredmeny') not in ('idokorlat', 'futasi_hiba') or t.get('kimenet_bajt', 0) > 64 * 1024 * 1024 \
            or len(t.get('kimenet', '')) > 64 * 1024:
        hiba(f'an endless printer: {t.get("eredmeny")}, {t.get("kimenet_bajt")} bytes')
    if WINDOWS:
        return  # no SIGTERM there (Ctrl+C is a console event wine cannot send from here)
    # Its own temporary folder, so that nothing else's counts.
    sajat_tmp = os.path.join(tmp, 'atmeneti')
    os.makedirs(sajat_tmp)
    p = subprocess.Popen([CLI, 'grade', fel] + [f'v{i}.txt' for i in range(4)] + ['--time-limit', '60', '-j', '4'],
                         cwd=mappa, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=dict(os.environ, TMPDIR=sajat_tmp))
    import time
    time.sleep(1.5)
    p.send_signal(15)
    try:
        _, err = p.communicate(timeout=20)
        if p.returncode != 3 or 'Az értékelés megszakítva!' not in err.decode():
            hiba(f'SIGTERM: exit {p.returncode}, {err.decode(errors="replace")!r}')
    except subprocess.TimeoutExpired:
        p.kill()
        hiba('SIGTERM did not end the grading')
    maradt = os.listdir(sajat_tmp)
    if maradt:
        hiba(f'temporary folders left behind: {maradt}')


def ekezetes_utvonalak(tmp):
    """Accented names everywhere a path goes: on Windows these must reach the
    file system as Unicode, not through the ANSI code page."""
    fel = os.path.join(tmp, 'Összeadás')
    osz = os.path.join(tmp, 'Béla munkái')
    atmeneti = os.path.join(tmp, 'átmeneti')
    os.makedirs(atmeneti)
    iras(os.path.join(osz, 'megoldás.txt'), egyszeru(['Be:A', 'Be:B', 'Ki:A+B']))
    iras(os.path.join(fel, '01.be'), '2\n3\n')
    iras(os.path.join(fel, '01.ki'), '5\n')
    iras(os.path.join(fel, 'adatok.txt'), '')  # not a test: only NN.be files are
    csv = os.path.join(tmp, 'ékezetes.csv')
    # wine keeps its own files in TMPDIR: the Windows program reads TMP and TEMP.
    env = dict(os.environ, TMP=atmeneti, TEMP=atmeneti) if WINDOWS else dict(os.environ, TMPDIR=atmeneti)
    r = cli('grade', fel, 'megoldás.txt', '--csv', csv, cwd=osz, env=env)
    kapott = open(csv, 'rb').read() if os.path.exists(csv) else b''
    if r.returncode != 0 or kapott != 'projekt,ellenorzes,01,pont\r\nmegoldás.txt,helyes,1,1\r\n'.encode():
        hiba(f'accented paths: exit {r.returncode}, {kapott!r}, {r.stderr.decode(errors="replace")}')
    if 'Feladat: Összeadás' not in r.stdout.decode(errors='replace'):
        hiba(f'accented paths: the title {r.stdout.decode(errors="replace")!r}')
    if os.listdir(atmeneti):
        hiba(f'accented paths: left in the temporary folder: {os.listdir(atmeneti)}')


def main():
    with tempfile.TemporaryDirectory() as tmp:
        osz = osztaly_ertekelese(tmp)
        koteg_json(osz)
        adatfajlok(tmp)
        visszhang(tmp)
        rossz_feladatok(tmp)
        leallitas_es_korlatok(tmp)
        ekezetes_utvonalak(tmp)
    if hibak:
        sys.exit(f'{len(hibak)} failures')
    print('grading: all cases passed')


main()
